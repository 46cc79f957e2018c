/*
 * Fills the item, batch, movement and cost layer tables with rows computed from a running number,
 * so the same arguments give the same stock. Order matters: items and batches go in first, then
 * the movements with the triggers off, then the cost layers read back from the movements. Only
 * after that are the triggers and month totals made, in one transaction, and the statistics taken
 * last.
 */
#include "support/BenchStock.h"

#include "companydb/steps/Steps.h"
#include "support/BenchBills.h"
#include "support/BenchJournal.h"

#include <algorithm>
#include <functional>

namespace sdtest {

namespace {

constexpr qint64 kChunk = 250000;  // rows a statement

// Its two placeholders come first in every statement built on it, so the bound values must start
// with first and last; anything else, such as fyStart, follows them.
QString series()
{
    return QStringLiteral("WITH RECURSIVE n(x) AS (SELECT CAST(? AS INTEGER) UNION ALL SELECT x + 1 FROM n WHERE x < ?) ");
}

}  // namespace

void AddBenchStock(sd::Db& db, const QDate& fyStart, qint64 items, qint64 movements)
{
    // items must be above 0. The days stay inside the year when movements is a multiple of items,
    // as k then ends at perItem - 1.
    const qint64 perItem = std::max<qint64>(1, movements / items);
    const qint64 days = fyStart.daysTo(fyStart.addYears(1));
    WriteInChunks(db, items, kChunk, [&](qint64 first, qint64 last) {
        db.exec(series() + QStringLiteral("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Prate, Srate, MRP, CategoryID, "
                                          "Manufacturer, ActiveStatus, ProductTypeID) SELECT x, 'S' || CAST(x AS TEXT), "
                                          "'STOCK ITEM ' || CAST(x AS TEXT), 5 + x % 50, (5 + x % 50) * 1.3, (5 + x % 50) * 1.5, "
                                          "1 + x % 20, 'MAKER ' || CAST(x % 200 AS TEXT), 1, 0 FROM n"),
                {first, last});
    });
    WriteInChunks(db, items * 3, kChunk, [&](qint64 first, qint64 last) {
        // Batches 1 to 3 belong to item 1, 4 to 6 to item 2 and so on; the movements work out
        // their batch names by the same rule. Qty starts at 0 because the movements have yet to
        // come.
        db.exec(series() + QStringLiteral("INSERT INTO tblStock (ItemID, BAtch, BatchCode, batchID, BatchUnique, pRate, Crate, "
                                          "SRate, Mrp, Active, Qty) SELECT (x - 1) / 3 + 1, 'B' || CAST(x AS TEXT), 'B' || "
                                          "CAST(x AS TEXT), x, 'B' || CAST(x AS TEXT), 5 + ((x - 1) / 3 + 1) % 50 + x % 3, "
                                          "5 + ((x - 1) / 3 + 1) % 50 + x % 3, (5 + ((x - 1) / 3 + 1) % 50) * 1.3, "
                                          "(5 + ((x - 1) / 3 + 1) % 50) * 1.5, 1, 0 FROM n"),
                {first, last});
    });

    // Written without the triggers, whose work is done once at the end (SQLite has no switch:
    // its triggers go, and are made anew).
    if (db.isPostgres()) {
        // USER leaves the server's internal constraint triggers on.
        db.exec(QStringLiteral("ALTER TABLE tblStockHistory DISABLE TRIGGER USER"));
    } else {
        for (const char* t : {"Trig_StockInsert", "Trig_StockDelete", "Trig_StockUpdate"})
            db.execDdl(QStringLiteral("DROP TRIGGER IF EXISTS ") + QLatin1String(t));
        companydb::steps::dropItemMonthTotalTriggers(db);
    }
    // Movement x: the k-th (from 0) of item i in the order the days go by, as a shop writes them
    // (every item's k-th on day k * days / perItem), from the item's batch k % 3. Ten kinds in
    // turn: purchases in three of them, sales in three.
    const QString k = QStringLiteral("((x - 1) / %1)").arg(items);
    const QString item = QStringLiteral("((x - 1) % %1 + 1)").arg(items);
    // Multiplied before dividing, as these are whole numbers: with 100 movements an item, k = 1
    // falls on day 1 * 365 / 100 = 3, while k / perItem taken first would be 0 throughout.
    const QString day = db.isPostgres() ? QStringLiteral("CAST(? AS DATE) + CAST(%1 * %2 / %3 AS INTEGER)").arg(k).arg(days).arg(perItem)
                                        : QStringLiteral("date(?, '+' || (%1 * %2 / %3) || ' days')").arg(k).arg(days).arg(perItem);
    const QString kind = QStringLiteral("CASE %1 % 10 WHEN 0 THEN 'Purchase' WHEN 3 THEN 'Purchase' WHEN 6 THEN 'Purchase Credit' "
                                        "WHEN 1 THEN 'Sales' WHEN 4 THEN 'Sales Cash' WHEN 7 THEN 'POS Billing' "
                                        "WHEN 2 THEN 'Sales Return' WHEN 5 THEN 'Delivery Note' WHEN 8 THEN 'Stock Adjustment' "
                                        "ELSE 'Receipt Note' END")
                             .arg(k);
    // The kinds, in and out quantities share the cases of k % 10 and must change together. Over
    // ten movements an item's stock, its batches taken together, runs 30, 21, 22, 46, 39, 36, 54,
    // 43, 41, 45, so each round starts higher than the last.
    const QString in = QStringLiteral("CASE %1 % 10 WHEN 0 THEN 30 WHEN 3 THEN 24 WHEN 6 THEN 18 WHEN 2 THEN 1 WHEN 9 THEN 4 "
                                      "ELSE 0 END")
                           .arg(k);
    const QString out = QStringLiteral("CASE %1 % 10 WHEN 1 THEN 9 WHEN 4 THEN 7 WHEN 7 THEN 11 WHEN 5 THEN 3 WHEN 8 THEN 2 "
                                       "ELSE 0 END")
                            .arg(k);
    const QString rate = QStringLiteral("(5 + %1 % 50)").arg(item);
    WriteInChunks(db, movements, kChunk, [&](qint64 first, qint64 last) {
        // The batch name matches the one in tblStock: item 2 at k = 4 gives (2 - 1) * 3 + 1 + 4 %
        // 3 = 5, batch B5.
        db.exec(series() + QStringLiteral("INSERT INTO tblStockHistory (StockHisId, VchDate, VchType, RefId, ItemID, QtyIN, "
                                          "QtyOut, BAtch, BatchCode, BatchUnique, PvalueIN, PvalueOut, SValueIN, SValueOut, "
                                          "Prate, Srate, MRP) SELECT x, %1, %2, x, %3, %4, %5, b, b, b, (%4) * %6, (%5) * %6, "
                                          "(%4) * %6 * 1.3, (%5) * %6 * 1.3, %6, %6 * 1.3, %6 * 1.5 FROM (SELECT x, 'B' || "
                                          "CAST((%3 - 1) * 3 + 1 + %7 % 3 AS TEXT) AS b FROM n) m")
                    .arg(day, kind, item, in, out, rate, k),
                {first, last, fyStart});
    });
    // StockHisId is x, so the same ranges cover every movement. Each layer starts with its full
    // quantity as balance; the outward movements use up none of it.
    WriteInChunks(db, movements, kChunk, [&](qint64 first, qint64 last) {
        db.exec(QStringLiteral("INSERT INTO tblItemRates (ItemID, Vchdate, VchType, RefID, Qty, QtyUsed, QtyBalance, Prate, Crate, "
                               "SRate, MRP) SELECT ItemID, VchDate, VchType, RefId, QtyIN, 0, QtyIN, Prate, Prate + 0.25, Srate, "
                               "MRP FROM tblStockHistory WHERE StockHisId BETWEEN ? AND ? AND QtyIN > 0"),
                {first, last});
    });
    if (db.isPostgres())
        db.exec(QStringLiteral("ALTER TABLE tblStockHistory ENABLE TRIGGER USER"));
    // The movements were numbered here: a save afterwards draws the next free numbers.
    db.restartIdentity(QStringLiteral("tblStockHistory"), QStringLiteral("StockHisId"));
    sd::Transaction tx(db);
    companydb::steps::createStockTriggers(db);
    companydb::steps::createItemMonthTotals(db);
    tx.commit();
    // After the commit, because the server's VACUUM cannot run inside a transaction.
    AnalyzeTables(db, {"tblItemMaster", "tblStock", "tblStockHistory", "tblItemRates", "tblItemMonthTotal"});
}

}  // namespace sdtest
