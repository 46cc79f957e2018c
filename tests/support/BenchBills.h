#pragma once
// Sales and purchase bills of a busy shop's year for the benchmarks, written by the database itself
// (INSERT ... SELECT over a series, in chunks): the lines first, then each bill from its lines, so
// a bill's taxable, non-taxable, tax and bill amounts are the sums of its lines.
//  - sales: `sales` bills of 3 lines over the year from fyStart, in number order day by day; line
//    rates 0, 5, 12, 18 and 28 % in turn; a quarter on credit to customer kBenchCustomer; one bill
//    in 97 cancelled;
//  - purchases: `purchases` bills of 5 lines at the same rates, taken into stock the day they are
//    bought; a line's amount holds its tax; one line in 50 without a taxable value.

#include "core/db/Db.h"

#include <QDate>
#include <functional>

namespace sdtest {

inline constexpr qint64 kBenchCustomer = 1002, kBenchSupplier = 1003;

void AddBenchBills(sd::Db& db, const QDate& fyStart, qint64 sales, qint64 purchases);

// The stock movements of the sales bills 1 to `sales` written by AddBenchBills: one movement out a
// line (its item, the bill's day, type and id; values at the line's amount, purchase at 80 %, MRP at
// 110 %), so each of the lines' three items moves on every bill.
void AddBenchBillMovements(sd::Db& db, qint64 sales);

// The counter's side of the sales bills AddBenchBills wrote (bills 1 to `sales`), apart so that
// its callers' figures stay: 20 salesmen (EmpID 101 to 120) and 10 users (UserID 101 to 110) in
// turn on the bills, 4 computers, the three items the lines name, and a cash desk tender record
// for every bill but each fifth (a card part on every third of them).
void AddBenchDesk(sd::Db& db, qint64 sales);

// The groups of the sales reports over what AddBenchDesk wrote: two categories and two makers on
// the first two items (the third has neither), salesmen's targets and commissions, and five
// agents in turn on every bill but each fourth.
void AddBenchGroups(sd::Db& db);

// Runs write(first, last) over the rows 1 to rows, `chunk` of them at a time, each in a unit of
// its own.
void WriteInChunks(sd::Db& db, qint64 rows, qint64 chunk, const std::function<void(qint64 first, qint64 last)>& write);

// The items the purchase lines name (1 to 5) in two categories and three manufacturers (one
// item without), and every tenth purchase bill in the CST tax mode, so that the purchase reports
// find categories, makers and tax modes.
void AddBenchPurchaseItems(sd::Db& db, qint64 purchases);

// The analysis reports' shop of many items: `items` items (ItemID 1 on, every tenth in a
// category of its own) over which the lines and movements of the sales bills 1 to `sales` are
// spread in turn, so that each item is sold through the year.
void AddBenchItemSpread(sd::Db& db, qint64 items, qint64 sales);

}  // namespace sdtest
