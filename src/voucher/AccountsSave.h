#pragma once
// Saving and deleting an accounts voucher, on the voucher save (voucher/VoucherSave.h). The checks
// come first, in their order, and every question before anything is written; then one unit of
// work holds the removal of the old voucher (or the new one's ids, from the engine), one tblNotes
// row and one posting pair per line, the number (drawn under the type's lock, which covers only
// the number and the commit), the bill-wise ageing, the cheque's collected date and the user-log
// row. Any failure rolls all of it back with one message and leaves the voucher as it was.

#include "books/engine/AccountsVoucher.h"
#include "voucher/VoucherSave.h"

#include <QHash>
#include <functional>
#include <optional>

namespace books {

class AccountsSave : public voucher::VoucherSave {
public:
    AccountsSave(sd::Db& db, AccountsVoucher& v, VchTypeClass& vch);

    // Runs after the lines are written, before the postings (tests force a failure through it).
    std::function<void()> afterLinesHook;
    // Writes the save's user-log row inside its transaction; the window supplies its snapshot.
    // Without it the row is written with an empty snapshot.
    std::function<void(const AccountsVoucher&)> writeLogRow;
    // What stopped the save: focusHint names the control ("txtVchNo", "cboLedger", "cboSalesMan",
    // "dtpVchDate", "dtpAccDate", "msg") and focusLine the line (index into Lines) where it concerns one.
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
    void keep() override;
    void restore() override;
    QVector<VoucherDate> dates() const override;
    bool checks() override;
    bool editing() const override { return vch_.blnEditMode; }
    void removeOld() override;
    void drawIds() override;
    void writeRows() override;
    void logRow() override;
    Proof proof() const override;
    bool numberOnServer() const override { return takesNext(); }
    void afterCommit() override;

    // The ledgers of the lines looked up (telling what is wrong, asking the first number); the
    // lookup's statement; taking its rows, which quiet does without telling, asking or reading
    // (false where it would).
    bool ledgersKnown();
    QString lookupSql(sd::Params& p) const;
    bool takeLookup(const QVector<sd::Row>& found, bool quiet);
    bool ageingChecks(bool quiet);
    // A new voucher whose number is left as offered takes the type's next number (as the save began).
    bool takesNext() const { return takesNext_; }
    // The voucher's tblNotes rows and posting pairs, one each per line.
    void buildLines();
    // Ids of the rows and postings, drawn with the unit's next message.
    void drawAhead();

    AccountsVoucher& v_;
    VchTypeClass& vch_;
    std::optional<qint64> startingNumber_;
    QHash<qint64, int> groups_;  // account group of every ledger of the voucher
    qint64 billParty_ = 0;  // the party the voucher is a bill of (0: none), as the checks found it
    qint64 settlementParty_ = 0;
    bool madeOwnBill_ = false;
    bool wasNew_ = false;
    bool takesNext_ = false;
    bool lookupDeferred_ = false;
    qint64 oldId_ = 0, oldVersion_ = 0;
    QString oldNo_;
    std::optional<mdlAccounts::AgeingBillState> ownBill_;  // an edited voucher's own bill row, as found
    QVector<sd::Params> rows_;                            // its tblNotes rows, the number's columns apart
    QVector<mdlAccounts::Posting> postings_;
    qint64 firstRowId_ = 0;
};

// The bill-wise side of one line: the party it names and whether it makes the voucher a bill.
struct LineParty {
    qint64 party = 0;  // 0: the line names no customer or supplier
    bool makesBill = false;
};
// groupOf: the account group of a ledger.
LineParty PartyOfLine(qint64 drLID, qint64 crLID, const std::function<int(qint64)>& groupOf);

}  // namespace books
