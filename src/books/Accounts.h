#pragma once
// Ledger posting, bill-wise ageing, extra accounts and customer points. Every routine runs in
// the caller's save transaction and throws on failure (sd::DbError or books::BooksError), so the
// caller rolls the whole voucher back and shows one message.
//
// The journal tblVoucher holds two mirrored rows per amount. A ledger's debit balance is the
// sum of AmountD - AmountC over the rows whose DrLID is the ledger, leaving Optional = 1 rows out.

#include "books/BooksError.h"

#include <QDate>
#include <QVector>
#include <functional>
#include <optional>

namespace mdlAccounts {

// Writes Amount from DrLID to CrLID as two rows under a TrID of their own (the journal's next,
// numbered by the engine: a posting rolled back leaves a gap). A negative amount swaps the
// ledgers; 0 writes nothing and returns 0. UserNarration keeps 199 characters; SalesManID 0 is
// stored as 1. Returns the MainID of the first row written.
qint64 PostAccounts(sd::Db& db, const QString& VchType, const QDate& TrDate, qint64 DrLID, qint64 CrLID,
                    const QString& Particulars, const QString& VchNo, double Amount, const QString& UserNarration = {},
                    qint64 SalesManID = 0, int Optional = 0);
qint64 PostAccounts(const QString& VchType, const QDate& TrDate, qint64 DrLID, qint64 CrLID, const QString& Particulars,
                    const QString& VchNo, double Amount, const QString& UserNarration = {}, qint64 SalesManID = 0,
                    int Optional = 0);

// One amount of a voucher for PostAccountsMany.
struct Posting {
    QDate TrDate;
    qint64 DrLID = 0;
    qint64 CrLID = 0;
    double Amount = 0;
    QString UserNarration;
    qint64 SalesManID = 0;
    int Optional = 0;
    qint64 TrID = 0;  // drawn by PostAccountsMany when 0 (see DrawTrIDs)
};
// Writes several amounts of one voucher exactly as PostAccounts writes each (two rows under a
// TrID of its own, in the order given), drawing the TrIDs once and inserting the rows in as few
// statements as the engine allows. Returns each posting's MainID (0 for a zero amount); a save
// that reads none passes blnReturnIds false, and the rows then go to the server with its next
// read or its commit (sd::Db::write), all 0.
QVector<qint64> PostAccountsMany(sd::Db& db, const QString& VchType, const QString& Particulars, const QString& VchNo,
                                 const QVector<Posting>& Postings, bool blnReturnIds = true);
// Fills in the voucher number of postings written before it was known (PostAccountsMany given
// StandIn for VchNo): their narration becomes VchNo, which may be the number the server draws
// with the commit (sd::Db::ServerNumber). Only the narration changes, so neither the ledgers'
// day totals nor their locks are touched. Postings are those written, found by their TrIDs.
void NumberPostings(sd::Db& db, const QString& VchType, const QString& Particulars, const QString& StandIn,
                    const QString& VchNo, const QVector<Posting>& Postings);
// The same update as a statement's text with its values added to params, the narration set to
// Number (SQL, its own values already in params): a save whose number is drawn by its bill's
// insert fills the narration in as part of that one statement.
QString NumberPostingsText(const QString& Number, const QString& VchType, const QString& Particulars,
                           const QString& StandIn, const QVector<Posting>& Postings, sd::Params& params);
// Gives every posting that will write rows its TrID now, so a save can draw them before it takes
// the numbering lock and write the rows once it knows the voucher number.
void DrawTrIDs(sd::Db& db, QVector<Posting>& Postings);
// The same TrIDs drawn with the save's next read instead of a message of their own (see
// sd::Db::drawIdsAhead); DrawTrIDs then hands them out.
void DrawTrIDsAhead(sd::Db& db, const QVector<Posting>& Postings);

// Removes every journal row of the voucher (TrType, Particulars), the type also matched with
// its blanks removed ("Sales Return" and "SalesReturn").
void DeleteAccounts(sd::Db& db, const QString& TrType, const QString& Particulars);
void DeleteAccounts(const QString& TrType, const QString& Particulars);

// Debit balance of a ledger (Optional = 0 rows, up to AsOnDate when valid). Read from the
// ledger's totals per day (tblLedgerDayTotal), which the database keeps from the journal's rows.
double LedgerBalance(sd::Db& db, qint64 LID, const QDate& AsOnDate = {});
// The same up to AsOnDate (no date counts nothing) less one voucher's rows: TrType ExcludeVchType,
// Particulars ExcludeVchNo (an empty number leaves out nothing).
double GetLedgerBalance(sd::Db& db, qint64 LedgerID, const QDate& AsOnDate, const QString& ExcludeVchNo,
                        const QString& ExcludeVchType);
// The balance as shown: "0.00" without rows, else the amount, two blanks and "Dr" or "Cr"; read
// from the rows the ledger is the credit ledger of (their debit ledger a ledger), by its totals.
QString GetLedgerBalanceOn(sd::Db& db, qint64 LID, const QDate& AsOnDate);
// A count of the ledger totals' ten-thousandths (companydb::steps::journalUnits) as an amount.
double FromUnits(const QVariant& units);

// The numeric part of a voucher number: the prefix removed, then every non-digit; 0 when
// nothing is left or the value is 2147483647 or more. The first form writes the number without
// its prefix back.
qint64 GetVchNumber(QString& VchNo, const QString& Prefix);
qint64 GetVchNumber(const QString& VchNo, const QString& Prefix);

QString GetLedgerName(sd::Db& db, qint64 LID);          // upper case; "" when there is none
qint64 GetVoucherMainID(sd::Db& db, const QString& TrType, const QString& Particulars);  // 0 when none
bool CheckDupAliasName(sd::Db& db, const QString& AliasName);  // true (after a message) when taken
bool CheckPeriodDate(const QDate& d);                          // always true; tells when outside the year

// Bill-wise ageing; every routine does nothing while gblnBillwiseAgeing is off.
void SaveAgeingBill(sd::Db& db, const QString& VchNo, qint64 InvID, int VchTypeID, double BillAmount, bool blnDelete,
                    qint64 LedgerID, const QDate& InvDate, int CCID, bool blnCustomer);
// Records a settlement in the slot the voucher already holds, else the first free slot; returns
// the slot (0..9). Throws when all ten slots hold other vouchers.
int SettleBill(sd::Db& db, qint64 AgeingID, qint64 SInvID, int SBVchTypeID, double Amount, const QString& SInvNo,
               const QDate& SDate);
// Empties the slots the voucher (InvID, VchTypeID) filled: in the bills listed in AgeingIDs
// ("12,15,"), or in every bill when the list is empty.
void ClearSettlements(sd::Db& db, const QString& AgeingIDs, qint64 InvID, int VchTypeID);
// Pending amount of a bill: its amount less its ten slots.
double PendingAmount(sd::Db& db, qint64 AgeingID);
// The same rule as SQL over the tblAgeingSettlement row named row (its alias): what the ten slots
// settled (a slot without an amount counts 0), and the amount less that.
QString SettledSql(const QString& row);
QString PendingSql(const QString& row);
// A voucher's own bill row as a save that changes or removes the voucher finds it, locked until
// the save ends: the party, the amount and what other vouchers settled against it.
struct AgeingBillState {
    qint64 AgeingID = 0;
    QString InvNo;
    qint64 LedgerID = 0;
    double BillAmount = 0;
    double Settled = 0;   // the slots' amounts together
    QString SettledBy;    // the first settling voucher, as "Receipt 5" ("Receipt 5 and 2 more")
};
std::optional<AgeingBillState> LockAgeingBill(sd::Db& db, qint64 InvID, int VchTypeID);
// Why a settled bill cannot become a bill of LedgerID for Amount (LedgerID 0: no bill any more,
// the voucher removed or no longer a bill): a settlement would be left against a bill that no
// longer owes it. Empty when it can.
QString BillChangeRefusal(sd::Db& db, const AgeingBillState& bill, qint64 LedgerID, double Amount);

// One row of a voucher's extra-accounts grid (row data = LedgerID; columns 1 to 6).
struct ExtraAccountLine {
    qint64 LedgerID = 0;
    QString LedgerName;
    QString ApplyOn;
    QString BaseValue;
    QString AddSub;
    double Percentage = 0;
    double Amount = 0;
};

// Replaces the voucher's tblExtraAccounts rows and posts each amount between its ledger and the
// party. PartyLID 0 takes FallbackLID, else the first line's ledger (written back). blnReverse
// (sales): "-" debits the line's ledger; otherwise "+" debits it. With Postings the amounts are
// added there for the caller to post with the voucher's other amounts, instead of posted here.
void SaveExtraAccounts(sd::Db& db, const QString& VchType, qint64 InvID, const QVector<ExtraAccountLine>& Lines,
                       qint64& PartyLID, qint64 FallbackLID, const QDate& VchDate, const QString& VchNo,
                       qint64 SalesManID, bool blnReverse, QVector<Posting>* Postings = nullptr);
QVector<ExtraAccountLine> LoadExtraAccounts(sd::Db& db, const QString& VchType, qint64 InvID);
// The extra accounts of the type's last voucher, with base value and amount 0, for a new voucher.
QVector<ExtraAccountLine> LoadLastExtraAccounts(sd::Db& db, const QString& VchType);

// The totals of the extra-accounts lines: "-" lines are taken away, all others added.
struct ExtraAccountTotals {
    double Add = 0, Minus = 0, Balance = 0;
};
// Each line's amount from its base value and percentage ("+ +": value plus the percentage of it,
// "- -": value less it, any other sign: the percentage of the value); a line with neither keeps
// the amount typed. Amounts and totals rounded by Round (the company's amount decimals).
ExtraAccountTotals CalcExtraAccounts(QVector<ExtraAccountLine>& Lines, const std::function<double(double)>& Round);
// Every line's base value from the voucher's total its ApplyOn names (BaseOf: that total as
// text, nothing for "<Custom>" and unknown bases, whose lines keep the value typed).
void FillExtraAccountBases(QVector<ExtraAccountLine>& Lines,
                           const std::function<std::optional<QString>(const QString& ApplyOn)>& BaseOf);

// Points earned (blnDr) or settled on a bill; Points 0 computes BillAmount x PointPercent / 100
// to two decimals. Returns the points (written only when above 0); empty when both are 0.
std::optional<double> PostCustomerPoints(sd::Db& db, qint64 CustomerID, qint64 CustomerCardID, bool blnDr, qint64 InvID,
                                         const QDate& InvDate, double BillAmount, double PointPercent,
                                         const QString& VchType, double Points);
double CustomerPointBalance(sd::Db& db, qint64 CustomerID);

}  // namespace mdlAccounts
