#pragma once
// Saving and deleting an accounts voucher. The checks come first, in their order, and every
// question before anything is written; then one transaction holds the removal of the old
// voucher, the id and number (drawn late, under the tblNotes lock), one tblNotes row and one
// posting pair per line, the bill-wise ageing, the cheque's collected date and the user-log row.
// Any failure rolls all of it back with one message and leaves the voucher as it was.

#include "books/engine/AccountsVoucher.h"

#include <QHash>
#include <functional>
#include <optional>

namespace books {

class AccountsSave {
public:
    enum class Result { Saved, Stopped, Failed };

    AccountsSave(sd::Db& db, AccountsVoucher& v, VchTypeClass& vch) : db_(db), v_(v), vch_(vch) {}

    // Runs after the lines are written, before the postings (tests force a failure through it).
    std::function<void()> afterLinesHook;
    // Writes the save's user-log row inside its transaction; the window supplies its snapshot.
    // Without it the row is written with an empty snapshot.
    std::function<void(const AccountsVoucher&)> writeLogRow;
    // What stopped the save: the control to focus ("txtVchNo", "cboLedger", "cboSalesMan",
    // "dtpVchDate", "dtpAccDate", "msg") and the line (index into Lines) where it concerns one.
    QString focusHint;
    int focusLine = -1;

    Result Save();

    // After a save: the party whose open bills the user may settle now (0: none) and whether the
    // voucher became a bill of its own (then nothing is settled).
    qint64 settlementParty() const { return settlementParty_; }
    bool madeOwnBill() const { return madeOwnBill_; }
    bool wasNew() const { return wasNew_; }

    // Removes the saved voucher with its postings and ageing data, and logs it: the Delete right
    // first, then confirm() (the question), then one transaction. Refused and Failed change
    // nothing (Failed after a message: also when another computer changed or deleted the voucher
    // since it was loaded, or when it is a bill other vouchers settled).
    enum class DeleteResult { Deleted, Declined, Refused, Failed };
    static DeleteResult Delete(sd::Db& db, const AccountsVoucher& v, const VchTypeClass& vch,
                               const std::function<bool()>& confirm);

    // The open-cheque flag of a line: 1 for a cheque that is neither collected nor paid.
    static int OptionalFlag(const AccountsVoucher& v);

private:
    bool checks();
    bool ageingChecks();
    void write();
    void failure(const sd::DbError& e);

    sd::Db& db_;
    AccountsVoucher& v_;
    VchTypeClass& vch_;
    std::optional<qint64> startingNumber_;
    QHash<qint64, int> groups_;  // account group of every ledger of the voucher
    qint64 billParty_ = 0;  // the party the voucher is a bill of (0: none), as the checks found it
    qint64 settlementParty_ = 0;
    bool madeOwnBill_ = false;
    bool wasNew_ = false;
};

// The bill-wise side of one line: the party it names and whether it makes the voucher a bill.
struct LineParty {
    qint64 party = 0;  // 0: the line names no customer or supplier
    bool makesBill = false;
};
// groupOf: the account group of a ledger.
LineParty PartyOfLine(qint64 drLID, qint64 crLID, const std::function<int(qint64)>& groupOf);

}  // namespace books
