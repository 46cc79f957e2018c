#pragma once
// Each area of the program keeps its tables' steps in its own file here; ModelCompany.cpp
// puts the lists in build order. Add a new area's list there with one line.

#include "companydb/SchemaStep.h"

namespace companydb::steps {

SchemaSteps core();       // settings, users, user log, company, voucher types, account groups, ledgers, ...
SchemaSteps books();      // stock, postings, ageing, extra accounts, customer points
SchemaSteps masters();    // items, group items, price lists, ledgers' and groups' widening
SchemaSteps shell();      // main window, launcher, pickers
SchemaSteps sales();      // sales bills
SchemaSteps purchase();   // purchase vouchers
SchemaSteps orders();     // sales and purchase orders
SchemaSteps statements(); // views the report statements read
SchemaSteps voucher();    // what every voucher kind's save shares
SchemaSteps counter();    // the counter's cash desk
SchemaSteps stock();      // stock journal vouchers
SchemaSteps service();    // service receipts
SchemaSteps enquiry();    // sales enquiries
SchemaSteps messaging();  // SMS texts
SchemaSteps vat();        // the VAT return windows' particulars
SchemaSteps reportDesigner();  // user reports and the views they read
SchemaSteps transformation();  // the pairing of two companies that bills move between

SchemaSteps catalogue();  // the catalogue database SDStartup (not part of a company)

// Lets the engine number an existing integer key column: an identity on PostgreSQL, started
// after the largest value in the table. On SQLite an INTEGER PRIMARY KEY column is the row id,
// which the engine numbers already, so nothing changes there.
void engineNumbersColumn(sd::Db& db, const QString& table, const QString& column);

// (Re)creates the triggers that keep tblStock.Qty equal to the sum of its batch's movements,
// then recomputes every batch's quantity. Movements written in bulk without them (dropped) are
// counted so, once.
void createStockTriggers(sd::Db& db);
void dropStockTriggers(sd::Db& db);

// A journal row's debit less credit (row the table's name or alias in the SQL) in the whole
// ten-thousandths the ledger totals per day (tblLedgerDayTotal) count in; the balance routines
// read a count back as an amount with kJournalUnitsPerAmount.
constexpr double kJournalUnitsPerAmount = 10000.0;
QString journalUnits(const QString& row);

// PostgreSQL: a function that fails the statement calling it (and so its unit) with the error
// state kNumberTakenState, for a running number drawn inside a save's commit message that
// another voucher of its type holds already (its one argument: the number). Made by a step of
// its own; saves no longer call it, the type's unique number failing the bill's insert instead.
constexpr char kNumberTakenFunction[] = "fnNumberTaken";
constexpr char kNumberTakenState[] = "SDN01";
// PostgreSQL: fnNextBillNumber(lock key, voucher type) takes the numbering lock of that key
// (sd::Db::lockTableKey) and returns the type's highest running number of tblSales plus one, read
// once the lock is held.
constexpr char kNextBillNumberFunction[] = "fnNextBillNumber";
// PostgreSQL: fnNextRunningNumber(lock key, table, voucher type) takes the numbering lock of that
// key (sd::Db::lockTableKey with the type) and returns the type's highest running number in the
// table (tblsales, tblpurchase, tblorder or tblnotes, in lower case) plus one, read once the lock
// is held. A table that keeps no running number fails the statement.
constexpr char kNextRunningNumberFunction[] = "fnNextRunningNumber";

// PostgreSQL: a function that fails the statement calling it (and so its unit) with the error
// state kStockShortState, for a voucher whose batch rows, locked in its commit message, no longer
// hold what it takes out (another counter took the stock after the voucher read it). Its one
// argument: the item.
constexpr char kStockShortFunction[] = "fnStockShort";
constexpr char kStockShortState[] = "SDS01";

// PostgreSQL: (re)makes a trigger function that runs body (statements without their last ";")
// and returns nothing. The rows of a statement trigger (old_rows, new_rows) and of a row trigger's
// update (OLD and NEW), each with its sign in sgn, for a body that adds them up.
void triggerFunction(sd::Db& db, const QString& name, const QString& body);
inline QString oldTriggerRows() { return QStringLiteral("(SELECT o.*, -1 AS sgn FROM old_rows o)"); }
inline QString newTriggerRows() { return QStringLiteral("(SELECT n.*, 1 AS sgn FROM new_rows n)"); }
inline QString updatedTriggerRow() { return QStringLiteral("(SELECT (OLD).*, -1 AS sgn UNION ALL SELECT (NEW).*, 1 AS sgn)"); }

// Item movement totals per month (tblItemMonthTotal): the step that makes them, and a
// re-making of their triggers that also refills them from the movements (after movements were
// written with the triggers off, as a benchmark's generator does). Quantities count there in
// whole hundred-thousandths: stockUnits(column) is a quantity column in those units.
void itemMonthTotals(sd::Db& db);
void createItemMonthTotals(sd::Db& db);
void dropItemMonthTotalTriggers(sd::Db& db);
constexpr double kStockUnitsPerQty = 100000.0;
QString stockUnits(const QString& column);
// The items and months whose totals differ from their movements: ItemID, MonthStart and each
// total column's difference (in units), nothing where they agree.
QString itemMonthTotalsOff(const sd::Db& db);

// Where the stock stands for a reader that keeps what it computed from it (the valuation
// rates): one row, At and Running, read as the first statement of the computation. Later,
// stockChangedSince (its values added to params) is true once any movement was written,
// changed or removed since that mark.
QString stockChangeMarkSql(const sd::Db& db);
QString stockChangedSince(const sd::Db& db, qint64 at, const QString& running, sd::Params& params);

// Where a reader of item changes stands, read in the same statement as the changes: the next
// read takes the rows of tblItemMaster and tblItemDeleted whose ChangeStamp is at or above the
// mark or one of the running stamps (a list of numbers with commas, empty or null when none).
QString itemChangeMark(const sd::Db& db);
QString itemChangesRunning(const sd::Db& db);

// The day book's order of voucher kinds within a date: receipts, sales, openings and purchase
// returns first (0), every other kind after them (1); column names the kind's column. The day
// book sorts by it and the journal's day-order index keeps it, in the same words, so the server
// can hand a busy date's first rows from the index.
QString dayBookKindRank(const QString& column);

}  // namespace companydb::steps

namespace companydb::steps {

// A party as the party-wise tax statement heads and orders it (name, address, fax), of the
// ledger row named alias ("l", or empty for the table's own columns in an index).
QString partyTaxLabel(const QString& alias);

}  // namespace companydb::steps
