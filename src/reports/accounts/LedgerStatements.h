#pragma once
// The ledger statements of the accounts display, each computed without a window into a report
// table and registered as a report definition of its kind: the ledger statement (one ledger, or
// every ledger of account groups one under the other), the ledger with its uncleared cheques, the
// salesman ledger, the bill-wise ageing and the bank reconciliation statement.

#include "core/db/Db.h"
#include "core/reports/ReportTable.h"
#include "reports/engine/ReportRegistry.h"

#include <QDate>
#include <QStringList>

namespace reports::accounts {

// Report kinds.
inline constexpr char kFillLedger[] = "FillLedger";
inline constexpr char kGroupLedger[] = "ShowGroupLedger";          // option kOptGroups
inline constexpr char kLedgersOnGroup[] = "ShowLedgersOnGroup";    // option kOptGroupID
inline constexpr char kLedgerUncleared[] = "FillLedgerOrvel";
inline constexpr char kSalesStaffLedger[] = "FillSalesStaffLedger";
inline constexpr char kBillWiseAgeing[] = "BILLWISE AGEING REPORT";
inline constexpr char kBankReconciliation[] = "BankReconciliation";

// Request options, by name. A ledger statement's ledger (a staff member's id, an ageing's party)
// is the request's first id.
inline constexpr char kOptCombination[] = "CombinationLID";  // "3" or "3,4": only postings against these
inline constexpr char kOptAliasName[] = "AliasName";         // the caller's name of the ledger or staff member
inline constexpr char kOptGroups[] = "Groups";               // account group names (a list)
inline constexpr char kOptGroupID[] = "GroupID";
inline constexpr char kOptShowAll[] = "blnShowAll";          // ageing: bills settled in full too

// The statement of one ledger drawn into t: a new statement (append false) empties it first;
// appended, it goes under what t shows and a ledger without figures leaves nothing. onRows (may
// be empty) receives the rows drawn so far after each month read. Returns the ledger's alias.
QString FillLedger(sd::Db& db, ReportTable& t, qint64 ledgerId, const QDate& from, const QDate& to, bool append,
                   const QString& combination = {}, const RowsArrived& onRows = {});
// Every ledger of the named account groups (by the ledgers' group name, alias order), and of one
// account group (by its id), each appended through FillLedger.
ReportTable ShowGroupLedger(sd::Db& db, const QStringList& groups, const QDate& from, const QDate& to,
                            const RowsArrived& onRows = {});
ReportTable ShowLedgersOnGroup(sd::Db& db, qint64 groupId, const QDate& from, const QDate& to, const RowsArrived& onRows = {});

// The ledger statement followed by the ledger's open cheques dated up to `to`.
ReportTable FillLedgerOrvel(sd::Db& db, qint64 ledgerId, const QDate& from, const QDate& to);
// The postings a sales staff member's id stands on, seen from the customer or supplier, in the period.
ReportTable FillSalesStaffLedger(sd::Db& db, qint64 staffId, const QDate& from, const QDate& to, const QString& staffName);
// Bill-wise ageing to `to` of the bills dated in the period: partyId 0 every customer, -2 every
// supplier, else that ledger; showAll lists settled bills too; detail adds each bill's settlements.
ReportTable ShowBillWiseAgeing(sd::Db& db, const QDate& from, const QDate& to, qint64 partyId, bool showAll, bool detail,
                               const RowsArrived& onRows = {});
// The banks' books balance, the period's bank entries that raise it and those that lower it.
ReportTable BankReconciliation(sd::Db& db, const QDate& from, const QDate& to);

QStringList LedgerStatementKinds();
// The kinds above as report definitions, with their re-runs and toolbar buttons.
void RegisterLedgerStatements();

}  // namespace reports::accounts
