#pragma once
// The ledger record (one tblLedger row as the ledger window edits it), its checks and its save
// with the opening balance, the opening ageing bill, the opening card points and the picture;
// and the account group record with its save. No widget here: frmLedger and frmAccountGroup
// fill the records and call these.

#include "core/db/Db.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace masters {

struct LedgerRecord {
    qint64 LID = 0;
    QString LName, LAliasName, GroupName;
    qint64 AccountGroupID = 0;
    QString Type = QStringLiteral("Cr");  // side of the opening balance
    double OpBalance = 0;                 // never negative
    QString Address;
    double CreditDays = 0;
    QString Phone, Fax, Email, MobileNo;
    double DiscPer = 0;
    QString Area, Notes;
    qint64 SMSSchID = 0;
    double TargetAmt = 0, InterestPer = 0;
    int BlnBank = 0;
    qint64 CustomerCardID = 0;
    int BlnCoupon = 0;
    double openingpoint = 0;
    QByteArray Picture;  // empty: none
};

namespace LedgerEngine {

inline constexpr int kCustomers = 10;
inline constexpr int kSuppliers = 11;
inline constexpr int kOpeningAgeingType = 1005;
inline constexpr double kAgentMark = -333;

// The default side of the opening balance for a group; empty for groups that leave it alone.
QString DefaultSide(qint64 AccountGroupID);
// Ledgers 100 and 101 keep name and alias inside "<" and ">".
QString WrapReserved(qint64 LID, const QString& Text);
// DummyLName as the lists show it: " - " + name (no-break blanks) where alias and name differ.
QString DummyName(const QString& Alias, const QString& Name);

std::optional<LedgerRecord> Load(sd::Db& db, qint64 LID);
// True when another ledger than LID has the alias.
bool AliasTaken(sd::Db& db, const QString& Alias, qint64 LID);

// Replaces the ledger row under its id (a new ledger takes its id inside the transaction),
// its opening postings ('Opening', dated the day before the year), its opening ageing bill,
// its opening card points and its picture, in one transaction. Name, alias, group name, side,
// address, phone and tax number are trimmed; 100 and 101 wrapped. Messages the user must see
// about ageing sides are shown (the save goes on). Returns the id; throws on failure, nothing
// written then.
qint64 Save(sd::Db& db, LedgerRecord& Ledger, bool blnEditMode);

}  // namespace LedgerEngine

struct AccountGroupRecord {
    qint64 AccountGroupID = 0;
    QString AccountGroup;
    QString Nature;
    int MaintainBudget = 0;
};

namespace AccountGroupEngine {

inline constexpr qint64 kFirstUserGroup = 20;

std::optional<AccountGroupRecord> Load(sd::Db& db, qint64 ID);
// Edit: delete and insert under the same id; new: the next id, at least 20. One transaction.
// Returns the id; throws sd::DbError (unique violation: the name is taken).
qint64 Save(sd::Db& db, AccountGroupRecord& Group, bool blnEditMode);

}  // namespace AccountGroupEngine

}  // namespace masters
