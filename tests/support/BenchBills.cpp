/*
 * Generates repeatable sales and purchase bills inside the database: recursive queries count out
 * bill and line numbers, and arithmetic on them gives amounts, rates, dates and parties.
 * AddBenchBills goes first, because the other fillers update its bills or derive rows from them.
 * Bulk writes mostly go through WriteInChunks, which commits one range of bill numbers at a time.
 * AddBenchGroups also needs the employees that AddBenchDesk adds, and it sets the category of
 * items 1 and 2 just as AddBenchPurchaseItems does, so the later call wins.
 */
#include "support/BenchBills.h"

#include <algorithm>

namespace sdtest {

namespace {

// Sales have 3 lines a bill and purchases 5, so a full chunk writes 75,000 or 125,000 item rows.
constexpr qint64 kChunk = 25000;  // bills a statement

// The day of the year (from ?) that `days` days after it is; the bills spread in number order.
QString dayOf(const sd::Db& db, const QString& days)
{
    // Either form holds one ? for the start date, to be bound once for each place the text
    // appears. SQLite needs the brackets round %1 because || binds tighter than * and / there.
    return db.isPostgres() ? QStringLiteral("CAST(? AS DATE) + CAST(%1 AS INTEGER)").arg(days)
                           : QStringLiteral("date(?, '+' || (%1) || ' days')").arg(days);
}

// Line y of a bill (from 0): its rate, and its taxable value in whole cents.
const QString kRate = QStringLiteral("(CASE (b + y) % 5 WHEN 0 THEN 0 WHEN 1 THEN 5 WHEN 2 THEN 12 WHEN 3 THEN 18 ELSE 28 END)");
const QString kCents = QStringLiteral("(1000 + ((b * 5 + y) * 37) % 99000)");

// "WITH RECURSIVE n(b, y)": bills first..last, lines 0..lines-1 of each.
QString series(int lines)
{
    return QStringLiteral("WITH RECURSIVE n(b, y) AS (SELECT CAST(? AS INTEGER), 0 UNION ALL SELECT CASE WHEN y = %1 "
                          "THEN b + 1 ELSE b END, CASE WHEN y = %1 THEN 0 ELSE y + 1 END FROM n WHERE b < ? OR y < %1) ")
        .arg(lines - 1);
}

}  // namespace

// Calls write with inclusive ranges from 1: 60,000 rows in chunks of 25,000 give 1-25000,
// 25001-50000 and 50001-60000. Zero rows give no call, and chunk must be above zero for the loop
// to advance. Chunks committed before a failure stay in the database.
void WriteInChunks(sd::Db& db, qint64 rows, qint64 chunk, const std::function<void(qint64, qint64)>& write)
{
    for (qint64 at = 1; at <= rows; at += chunk) {
        sd::Transaction tx(db);
        write(at, std::min(rows, at + chunk - 1));
        tx.commit();
    }
}

// Writes item lines first and then sums them into the bill headers, so header totals agree with
// their lines. Bills are numbered from 1.
void AddBenchBills(sd::Db& db, const QDate& fyStart, qint64 sales, qint64 purchases)
{
    // 365 or 366, depending on whether the year from fyStart holds a 29 February.
    const qint64 days = fyStart.daysTo(fyStart.addYears(1));
    // Integer division drops the fraction of a cent: 1185 at 5 percent gives 59, not 59.25.
    const QString taxCents = QStringLiteral("(%1 * %2 / 100)").arg(kCents, kRate);
    WriteInChunks(db, sales, kChunk, [&](qint64 first, qint64 last) {
        // Quantity is 1, so rate and Amount are equal, and Amount excludes tax here. The
        // four-argument arg fills all markers in one pass.
        db.exec(QStringLiteral("INSERT INTO tblSalesItem (slno, InvID, ItemId, Qty, rate, TaxPer, TaxAmount, Amount, "
                               "iTaxableAmount, iNetAmt) %1 SELECT y + 1, b, 1 + y, 1, %2 / 100.0, %3, %4 / 100.0, %2 / 100.0, "
                               "%2 / 100.0, (%2 + %4) / 100.0 FROM n")
                    .arg(series(3), kCents, kRate, taxCents),
                {first, last});
        // Bill 1 falls on day 0. With 1000 bills in 365 days, bill 1000 gets 999 * 365 / 1000 =
        // 364, so no bill leaves the year.
        const QString day = dayOf(db, QStringLiteral("(InvID - 1) * %1 / %2").arg(days).arg(sales));
        // Every fourth bill is on credit to the bench customer and every 97th is cancelled. The
        // date's ? stands in the select list, ahead of the range, so fyStart is bound first.
        db.exec(QStringLiteral("INSERT INTO tblSales (InvId, InvNo, AutoNum, SortNUmber, InvDate, VchType, MOP, LedgerId, "
                               "Party, TaxType, Taxable, NonTaxable, TaxAmt, BillAmt, Cancelled) SELECT InvID, CAST(InvID "
                               "AS TEXT), InvID, InvID, %1, 'Sales', CASE WHEN InvID % 4 = 0 THEN 'Credit' ELSE 'Cash' END, "
                               "CASE WHEN InvID % 4 = 0 THEN %2 ELSE 100 END, CASE WHEN InvID % 4 = 0 THEN 'BENCH CUSTOMER' "
                               "ELSE '<GENERAL CUSTOMER>' END, 'VAT', SUM(CASE WHEN TaxPer > 0 THEN Amount ELSE 0 END), "
                               "SUM(CASE WHEN TaxPer > 0 THEN 0 ELSE Amount END), SUM(TaxAmount), SUM(Amount + TaxAmount), "
                               "CASE WHEN InvID % 97 = 0 THEN 1 ELSE 0 END FROM tblSalesItem WHERE InvID BETWEEN ? AND ? "
                               "GROUP BY InvID")
                    .arg(day)
                    .arg(kBenchCustomer),
                {fyStart, first, last});
    });
    WriteInChunks(db, purchases, kChunk, [&](qint64 first, qint64 last) {
        // Unlike in sales, Amount includes tax. Five consecutive lines take each of the five rates
        // once. The taxable amount is NULL on the first line of every tenth bill.
        db.exec(QStringLiteral("INSERT INTO tblPurchaseItem (SLNO, InvID, ItemId, Qty, Prate, TaxPer, TaxAmount, Amount, "
                               "ItaxableAmount, NetAmount) %1 SELECT y + 1, b, 1 + y, 1, %2 / 100.0, %3, %4 / 100.0, "
                               "(%2 + %4) / 100.0, CASE WHEN (b * 5 + y) % 50 = 0 THEN NULL ELSE %2 / 100.0 END, "
                               "(%2 + %4) / 100.0 FROM n")
                    .arg(series(5), kCents, kRate, taxCents),
                {first, last});
        const QString day = dayOf(db, QStringLiteral("(InvID - 1) * %1 / %2").arg(days).arg(purchases));
        // Tax is taken back out of Amount for the taxable sum, and BillAmount is the plain sum of
        // Amount. The date fills both InvDate and StockDate, hence fyStart twice.
        db.exec(QStringLiteral("INSERT INTO tblPurchase (InvId, InvNo, AutoNumber, SortNumber, InvDate, StockDate, VchType, "
                               "MOP, LedgerId, Party, refNo, TaxTYpe, TaxableAmount, NonTaxableAmount, TAx, CessOnTax, "
                               "RoundOff, BillAmount, Discount, ItemDiscountTotal, Accounts, CashDiscount, OtherExpense) "
                               "SELECT InvID, 'P-' || CAST(InvID AS TEXT), InvID, InvID, %1, %1, 'Purchase', 'Credit', %2, "
                               "'BENCH SUPPLIER', CAST(InvID AS TEXT), 'VAT', SUM(CASE WHEN TaxPer > 0 THEN Amount - "
                               "TaxAmount ELSE 0 END), SUM(CASE WHEN TaxPer > 0 THEN 0 ELSE Amount END), SUM(TaxAmount), 0, "
                               "0, SUM(Amount), 0, 0, 0, 0, 0 FROM tblPurchaseItem WHERE InvID BETWEEN ? AND ? GROUP BY InvID")
                    .arg(day)
                    .arg(kBenchSupplier),
                {fyStart, fyStart, first, last});
    });
}

// Needs the sales bills in place, as it joins their lines to their headers; cancelled bills get
// movements too.
void AddBenchBillMovements(sd::Db& db, qint64 sales)
{
    WriteInChunks(db, sales, kChunk, [&](qint64 first, qint64 last) {
        db.exec(QStringLiteral("INSERT INTO tblStockHistory (StockHisId, VchDate, VchType, RefId, AdnlRefID, ItemID, QtyIN, QtyOut, "
                               "PvalueIN, PvalueOut, SValueIN, SValueOut, MrpValueIN, MrpValueOut, Prate, Srate, MRP, BatchUnique) "
                               "SELECT i.InvID * 10 + i.slno, b.InvDate, b.VchType, b.InvID, '0', i.ItemId, 0, i.Qty, 0, "
                               "i.Amount * 0.8, 0, i.Amount, 0, i.Amount * 1.1, i.rate * 0.8, i.rate, i.rate * 1.1, '' "
                               "FROM tblSalesItem i JOIN tblSales b ON b.InvID = i.InvID WHERE i.InvID BETWEEN ? AND ?"),
                {first, last});
    });
}

void AddBenchDesk(sd::Db& db, qint64 sales)
{
    const QString upTo = QStringLiteral("WITH RECURSIVE k(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM k WHERE x < %1) ");
    {
        sd::Transaction tx(db);
        db.exec(upTo.arg(20) + QStringLiteral("INSERT INTO tblEmployeeMaster (EmpID, EmpCode, EmpName) SELECT 100 + x, "
                                              "'SM' || CAST(x AS TEXT), 'SALESMAN ' || CAST(x AS TEXT) FROM k"));
        db.exec(upTo.arg(10) + QStringLiteral("INSERT INTO tblUserMaster (UserID, UserName) SELECT 100 + x, "
                                              "'COUNTER ' || CAST(x AS TEXT) FROM k"));
        // Skips ids already present, since other fillers add the same items.
        db.exec(upTo.arg(3) + QStringLiteral("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName) SELECT x, 'B' || CAST(x AS TEXT), "
                                             "'BENCH ITEM ' || CAST(x AS TEXT) FROM k WHERE NOT EXISTS (SELECT 1 FROM tblItemMaster "
                                             "i WHERE i.ItemID = k.x)"));
        tx.commit();
    }
    WriteInChunks(db, sales, kChunk, [&](qint64 first, qint64 last) {
        // Id and code must name the same employee: bill 25 gets 101 + 5 = 106 and 'SM6', matching
        // the row for x = 6.
        db.exec(QStringLiteral("UPDATE tblSales SET SalesManID = 101 + InvId % 20, SalesMan = 'SM' || CAST(1 + InvId % 20 AS TEXT), "
                               "UserID = 101 + InvId % 10, ComputerName = 'TILL-' || CAST(InvId % 4 AS TEXT) "
                               "WHERE InvId BETWEEN ? AND ?"),
                {first, last});
        // Every fifth bill gets no desk row. Of the rest, multiples of 3 are paid by card and the
        // others in cash, so bill 12 has card 'XXXX1012'. SalesMan and till are not read here, but
        // the bill amounts are. Another arg after this one would take the %08 in the printf text
        // for a marker.
        db.exec(QStringLiteral("INSERT INTO tblCashDesk (GuidcashDesk, ID, SlNo, VchType, VchTypeID, InvID, CashValueTotal, cardNUmber, "
                               "CardAmount, BillAmount, PaidTotal, BalanceCash, ChequeAmount, ParkingAmount, GiftAmount, MiscAmount) "
                               "SELECT %1, InvId, 0, VchType, 0, InvId, CASE WHEN InvId % 3 = 0 THEN 0 ELSE BillAmt END, "
                               "CASE WHEN InvId % 3 = 0 THEN 'XXXX' || CAST(1000 + InvId % 9000 AS TEXT) ELSE '' END, "
                               "CASE WHEN InvId % 3 = 0 THEN BillAmt ELSE 0 END, BillAmt, BillAmt, 0, 0, 0, 0, 0 FROM tblSales "
                               "WHERE InvId BETWEEN ? AND ? AND InvId % 5 <> 0")
                    .arg(db.isPostgres() ? QStringLiteral("md5(CAST(InvId AS TEXT))")
                                         : QStringLiteral("printf('%08d-0000-0000-0000-000000000000', InvId)")),
                {first, last});
    });
}

void AddBenchPurchaseItems(sd::Db& db, qint64 purchases)
{
    {
        sd::Transaction tx(db);
        db.exec(QStringLiteral("INSERT INTO tblCategories (CategoryID, Category) SELECT 901, 'BENCH GROCERY' WHERE NOT EXISTS "
                               "(SELECT 1 FROM tblCategories WHERE CategoryID = 901)"));
        db.exec(QStringLiteral("INSERT INTO tblCategories (CategoryID, Category) SELECT 902, 'BENCH TOILETRIES' WHERE NOT EXISTS "
                               "(SELECT 1 FROM tblCategories WHERE CategoryID = 902)"));
        db.exec(QStringLiteral("WITH RECURSIVE k(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM k WHERE x < 5) "
                               "INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName) SELECT x, 'B' || CAST(x AS TEXT), "
                               "'BENCH ITEM ' || CAST(x AS TEXT) FROM k WHERE NOT EXISTS (SELECT 1 FROM tblItemMaster i "
                               "WHERE i.ItemID = k.x)"));
        // Overwrites items that were already there. Item 5 keeps no manufacturer, which gives
        // reports a NULL to group.
        db.exec(QStringLiteral("UPDATE tblItemMaster SET CategoryID = 901 + ItemID % 2, Manufacturer = CASE WHEN ItemID = 5 THEN "
                               "NULL ELSE 'MAKER ' || CAST(ItemID % 3 AS TEXT) END WHERE ItemID BETWEEN 1 AND 5"));
        tx.commit();
    }
    WriteInChunks(db, purchases, kChunk, [&](qint64 first, qint64 last) {
        db.exec(QStringLiteral("UPDATE tblPurchase SET TaxTYpe = 'CST' WHERE InvId % 10 = 0 AND InvId BETWEEN ? AND ?"),
                {first, last});
    });
}

// Expects items 1 and 2, the employees and the sales bills to exist; updates simply match nothing
// where they don't.
void AddBenchGroups(sd::Db& db)
{
    sd::Transaction tx(db);
    db.exec(QStringLiteral("INSERT INTO tblCategories (CategoryID, Category) VALUES (11, 'BENCH CARE'), (12, 'BENCH FOOD')"));
    db.exec(QStringLiteral("UPDATE tblItemMaster SET CategoryID = 10 + ItemID, Manufacturer = 'MAKER ' || CAST(ItemID AS TEXT) "
                           "WHERE ItemID IN (1, 2)"));
    db.exec(QStringLiteral("UPDATE tblEmployeeMaster SET TargetAmount = 100000, CommissionPer = 1 WHERE EmpID BETWEEN 101 AND 120"));
    db.exec(QStringLiteral("INSERT INTO tblAgent (AgentID, AgentCode, AgentName, Commission) VALUES (201, 'AG1', 'AGENT 1', 1), "
                           "(202, 'AG2', 'AGENT 2', 1), (203, 'AG3', 'AGENT 3', 1), (204, 'AG4', 'AGENT 4', 1), (205, 'AG5', 'AGENT 5', 1)"));
    // Runs over all sales in one transaction. Multiples of 4 get agent 0; bill 7 gets 201 + 2 =
    // 203, within the five agents above.
    db.exec(QStringLiteral("UPDATE tblSales SET AgentID = CASE WHEN InvId % 4 = 0 THEN 0 ELSE 201 + InvId % 5 END"));
    tx.commit();
}

// Spreads sales lines over items 1 to items, which must be at least 1 because it is the divisor
// below. Purchase lines keep their items.
void AddBenchItemSpread(sd::Db& db, qint64 items, qint64 sales)
{
    const QString upTo = QStringLiteral("WITH RECURSIVE k(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM k WHERE x < %1) ");
    {
        sd::Transaction tx(db);
        db.exec(upTo.arg(items) + QStringLiteral("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, CategoryID) SELECT x, "
                                                 "'B' || CAST(x AS TEXT), 'BENCH ITEM ' || CAST(x AS TEXT), CASE WHEN x % 10 = 0 "
                                                 "THEN 1 ELSE 0 END FROM k WHERE NOT EXISTS (SELECT 1 FROM tblItemMaster i "
                                                 "WHERE i.ItemID = k.x)"));
        tx.commit();
    }
    WriteInChunks(db, sales, kChunk, [&](qint64 first, qint64 last) {
        db.exec(QStringLiteral("UPDATE tblSalesItem SET ItemId = 1 + (InvID * 3 + slno) % ? WHERE InvID BETWEEN ? AND ?"),
                {items, first, last});
        db.exec(QStringLiteral("UPDATE tblStockHistory SET ItemID = 1 + ((StockHisId / 10) * 3 + StockHisId % 10) % ? "
                               "WHERE RefId BETWEEN ? AND ?"),
                {items, first, last});
    });
}

}  // namespace sdtest

