#pragma once
// A receipt, payment, contra, journal, cheque or note voucher as the accounts voucher window
// and its engine share it: one header ledger on the side chosen in Dr/Cr, any number of lines
// (ledger and amount) on the other side, the cheque details and the posting date. Loading,
// the window's lists, the number lookups and the settled-bills text live here; saving and
// deleting are AccountsSave.

#include "books/VchTypeClass.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

namespace books {

inline constexpr int kDr = 0, kCr = 1;
inline constexpr const char* kNotReconciled = "Not Reconciled";
// A ledger as the line list shows it, upper-cased: how a line's text finds its ledger (the
// ledgers are keyed by it, so a lookup reads only the ledgers it names).
inline constexpr const char* kListedLedgerText = "UPPER(TRIM(LAliasName || '  ' || COALESCE(DummyLName, '')))";

struct AccountsLine {
    qint64 LedgerID = 0;  // the grid row's data
    QString LedgerText;   // as the line list shows it: alias, two blanks, DummyLName
    QString Amount;       // as typed or loaded
};

struct AccountsVoucher {
    qint64 VchID = 0;       // the voucher on screen; for a new one the id proposed at load
    // The saved voucher as loaded: its rows' highest ID. Every save writes the rows anew under
    // new IDs, so another computer's save since the load shows as another value.
    qint64 Version = 0;
    QString VchNo;          // the number as shown and typed (digits)
    QString LoadedVchNo;    // the number the window itself put there (the save compares with it)
    QDate VchDate;
    QDate LoadedDate;       // the date as stored; the rights checks use it
    int DrCr = kDr;         // side of the header ledger: kDr, kCr, -1 none chosen
    qint64 LedgerID = 0;    // header ledger (0: none chosen)
    QString LedgerText;
    qint64 SalesManID = 0;  // 0: none chosen
    QString RefNo, Narration;
    QString ChequeNo, BankName, ChequeStatus, Notes;
    QDate ChequeDate;
    bool PostOnDate = false;  // "Post Accounts On Date:"
    QDate AccDate;
    QDate LoadedAccDate;      // the posting date as stored (invalid: none)
    QString ColDate;          // the cheque's collected date as shown, or "Not Reconciled"
    QVector<AccountsLine> Lines;
    QString AgeingIDs;        // the ageing rows this voucher settled ("12,15,")
    QString BillWiseDetails;  // the settled bills as shown, and their allocations as the
    QString IDPassString;     // settlement dialog takes them ("12|500/")
    qint64 ConnectedSalesID = 0;
    QString OldLogText;       // the user-log summary as loaded

    double Total() const;  // the lines' amounts; texts that are no numbers count 0
    QDate PostingDate() const { return PostOnDate && AccDate.isValid() ? AccDate : VchDate; }
    // "VchNo : 12,Party : CASH  , Date : 15/Jun/2026 , BillAmt : 1500.50"
    QString LogText() const;
    // The collected date when ColDate holds one.
    QDate CollectedDate() const;
};

// Kind names the window accepts and their ids (0 for a user type's own name).
int AccountsKindId(const QString& kindName);
// The voucher type's id: the kind's, else the id of the type of that name.
int VoucherTypeIdOf(sd::Db& db, const QString& name);
// The key the window's rights are checked under: the kind, a user type's parent kind.
QString AccountsRightsKey(const VchTypeClass& vch);

struct ListEntry {
    qint64 id = 0;
    QString text;
};

namespace AccountsLists {
// Ledgers of the groups in a comma list ("16,17"; empty: every group); never 45 to 48. Text:
// alias, two blanks, DummyLName (the alias alone where there is no DummyLName).
QVector<ListEntry> Ledgers(sd::Db& db, const QString& groupIds);
QVector<ListEntry> Banks(sd::Db& db);     // banks typed in earlier vouchers
QVector<ListEntry> SalesMen(sd::Db& db, const QString& staffIds);
QVector<ListEntry> PrintSchemes(sd::Db& db, const QString& vchType);   // id: 0 graphical, 1 text-mode
QVector<ListEntry> ChequeSchemes(sd::Db& db, const QString& vchType);
QStringList ChequeStatuses(const QString& vchType);  // "<UNKNOWN>" first
QString ChequeHelp(const QString& vchType);
// A comma list of ids as numbers; parts that are not whole numbers are left out.
QVector<qint64> IdList(const QString& commaList);
}  // namespace AccountsLists

namespace AccountsEngine {

// The next voucher id over every kind and the next number of the kind.
qint64 NextVchID(sd::Db& db);
qint64 NextNumber(sd::Db& db, const QString& vchType);

// Reads saved voucher RefID of the type. False when it has no rows (a new voucher is due).
// kindArg: the kind name the window was opened with (a side left empty shows "Dr" only for
// "DebitNote").
bool Load(sd::Db& db, const VchTypeClass& vch, const QString& kindArg, qint64 RefID, AccountsVoucher& v);

// The ledger of a line's text: the list's own text form, else the alias before two blanks or
// " - ", else an alias containing it (one match; several also say "Duplicates LedgerNames
// found"). 0 when nothing matches.
qint64 getLedgerIDFromName(sd::Db& db, const QString& LedgerName);

// The saved voucher of the kind with the next higher (up) or lower id; 0 when there is none.
qint64 UpdownInvoices(sd::Db& db, const QString& vchType, qint64 currentId, bool blnUp);
// Vouchers of the kind dated on or after fromDate, highest number first.
QVector<ListEntry> VoucherList(sd::Db& db, const QString& vchType, const QDate& fromDate);
// The id of a saved voucher of the kind with that number; 0 when none.
qint64 FindNumber(sd::Db& db, const QString& vchType, const QString& vchNo);

// The bills the voucher settled (AgeingIDs "12,15,"), as shown under the cheque tab and as the
// settlement dialog's pass string ("12|500/").
struct SettledBills {
    QString text;
    QString passString;
    int bills = 0;
};
SettledBills ShowSettledBills(sd::Db& db, const QString& AgeingIDs, qint64 VchID, int VchTypeID);

}  // namespace AccountsEngine

}  // namespace books
