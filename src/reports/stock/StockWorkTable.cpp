/*
 * Fills tblReportTemp, a temporary table of this connection with one row per item, holding stock,
 * sales, purchases and other movements of a period. Each step upserts its own columns, so an
 * item's row is made by whichever step meets it first and completed by the later ones. The period
 * is written to tmpReportTempPeriod last, and PrepareStockWorkTable reads that mark to decide
 * whether to build. The installed progress callback is shared by the whole process behind a mutex.
 */
#include "reports/stock/StockWorkTable.h"

#include "books/Stock.h"
#include "books/ValuationRates.h"
#include "companydb/MovementKinds.h"
#include "core/db/Dialect.h"
#include "reports/accounts/StockValues.h"
#include "reports/stock/StockReportKit.h"

#include <mutex>

namespace reports::stock {

namespace kinds = companydb::kinds;

namespace {

std::mutex& progressLock()
{
    static std::mutex m;
    return m;
}

BuildProgress& installedProgress()
{
    static BuildProgress p;
    return p;
}

// The steps name these columns in their upserts, so a column added to a step has to be added here
// as well.
const QStringList kValueColumns = {"BalanceQty",  "BalanceValue", "OpeningQty",  "OpeningValue", "SalesQty",    "SalesFreeQty",
                                   "SalesValue",  "PurchaseQty",  "PurchaseFreeQty", "PurchaseValue", "SRetQty",  "SRetValue",
                                   "PretQty",     "PretValue",    "RecNoteQty",  "RecnoteVal",   "DeliNoteQty", "DeliNoteVal",
                                   "OtherQtyIN",  "OtherOUTVal",  "OtherINVal",  "OtherQtyOut"};

// The item's row added, or the columns filled in on the row an earlier step made.
QString upsert(const QStringList& columns, const QString& select)
{
    // excluded is the row the insert tried to add. Only the listed columns are overwritten, so
    // earlier steps' figures stay, and a column no step fills for an item stays NULL. The select
    // must return ItemID, CategoryID and Manufacturer, then the columns in the same order.
    QStringList set = {QStringLiteral("CategoryID = excluded.CategoryID"), QStringLiteral("Manufacturer = excluded.Manufacturer")};
    for (const QString& c : columns)
        set << QStringLiteral("%1 = excluded.%1").arg(c);
    return QStringLiteral("INSERT INTO tblReportTemp (ItemID, CategoryID, Manufacturer, %1) %2 ON CONFLICT (ItemID) DO UPDATE SET %3")
        .arg(columns.join(QStringLiteral(", ")), select, set.join(QStringLiteral(", ")));
}

// Closing (upTo) or opening stock with its value at the connection's rate.
void balanceStep(sd::Db& db, const QDate& from, const QDate& to, bool closing)
{
    sd::Params p;
    // With from on 1 Apr, the opening figure counts movements up to 31 Mar and the closing one
    // those up to and including to.
    const Figure f{QStringLiteral("Qty"), closing ? Figure::Span::UpTo : Figure::Span::Before, Figure::Side::InLessOut, {}, {}, {}};
    const QString figures = FiguresSql({f}, from, to, 0, p);
    // Items without a manufacturer are left out, here and in periodStep. A NULL quantity means no
    // movement in the span, and such an item gets no row from this step.
    const QString select = QStringLiteral("SELECT i.ItemID, i.CategoryID, i.Manufacturer, f.Qty, f.Qty * %1 FROM tblItemMaster i%2 "
                                          "JOIN (%3) f ON f.ItemID = i.ItemID WHERE i.Manufacturer IS NOT NULL AND f.Qty IS NOT NULL")
                               .arg(mdlStock::ValuationRate(), mdlStock::ValuationRateJoin(), figures);
    db.exec(upsert(closing ? QStringList{"BalanceQty", "BalanceValue"} : QStringList{"OpeningQty", "OpeningValue"}, select), p);
}

// The period's movements of the kinds, summed per item into the columns.
void periodStep(sd::Db& db, const QDate& from, const QDate& to, const QStringList& kindNames,
                const QList<std::pair<QString, QString>>& columns)
{
    // Each pair is a target column and the sum that fills it; splitting them in one loop keeps
    // both lists in step.
    QStringList names, sums;
    for (const auto& [name, sum] : columns) {
        names << name;
        sums << sum;
    }
    const QString select = QStringLiteral("SELECT i.ItemID, i.CategoryID, i.Manufacturer, %1 FROM tblStockHistory h "
                                          "JOIN tblItemMaster i ON i.ItemID = h.ItemID WHERE h.VchDate >= ? AND h.VchDate <= ? "
                                          "AND h.VchType IN (%2) AND i.Manufacturer IS NOT NULL "
                                          "GROUP BY i.ItemID, i.CategoryID, i.Manufacturer")
                               .arg(sums.join(QStringLiteral(", ")), kinds::sqlList(kindNames));
    db.exec(upsert(names, select), {from, to});
}

// The mark table is looked for first, because selecting from a table that does not exist would
// fail.
bool holdsPeriodMark(sd::Db& db)
{
    return sd::dialect::tempTableExists(db, QStringLiteral("tmpReportTempPeriod"));
}

}  // namespace

// The order must match the numbers given to tell in BuildStockWorkTable: step 3 reads entry 2,
// "Loading Sales ".
const QStringList& WorkTableSteps()
{
    static const QStringList steps = {"Loading balanceStock ",    "Loading Opening Stock ", "Loading Sales ",
                                      "Loading Purchase ",        "Loading Sales Return ",  "Loading Purchase return ",
                                      "Loading REceipt Note ",    "Loading Delivery Note ", "Loading Adjustments "};
    return steps;
}

// The previous callback is returned so that a caller can put it back afterwards.
BuildProgress setWorkTableProgress(BuildProgress progress)
{
    std::lock_guard<std::mutex> g(progressLock());
    BuildProgress old = std::move(installedProgress());
    installedProgress() = std::move(progress);
    return old;
}

void BuildStockWorkTable(sd::Db& db, const QDate& from, const QDate& to, const BuildProgress& progress)
{
    // The callback is copied under the lock and called outside it, so it may itself call
    // setWorkTableProgress without locking the mutex twice.
    BuildProgress installed;
    {
        std::lock_guard<std::mutex> g(progressLock());
        installed = installedProgress();
    }
    auto tell = [&](int step) {
        const QString& text = WorkTableSteps().at(step - 1);
        if (progress)
            progress(step, text);
        if (installed)
            installed(step, text);
    };
    // The balance steps multiply by these rates, so they have to be there first. Rates the
    // connection already holds are used as they are.
    if (!mdlStock::HoldsValuationRates(db))
        accounts::CompanyValuationRates(db);

    QStringList columns = {QStringLiteral("ItemID {INT} NOT NULL PRIMARY KEY"), QStringLiteral("CategoryID {INT}"),
                           QStringLiteral("Manufacturer {TEXT}")};
    for (const QString& c : kValueColumns)
        columns << c + QStringLiteral(" {FLOAT}");
    sd::Transaction tx(db);
    // Only a table this connection made is dropped.
    db.execDdl(QStringLiteral("DROP TABLE IF EXISTS ") + sd::dialect::tempTable(db.engine(), QStringLiteral("tblReportTemp")));
    db.execDdl(QStringLiteral("CREATE TEMP TABLE tblReportTemp (%1)").arg(columns.join(QStringLiteral(", "))));
    // Unlike tblReportTemp, the mark table is kept between builds and only emptied, so it holds no
    // period while the steps run.
    db.execDdl(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS tmpReportTempPeriod (FromDate {DATE}, ToDate {DATE})"));
    db.exec(QStringLiteral("DELETE FROM tmpReportTempPeriod"));

    tell(1);
    balanceStep(db, from, to, true);
    tell(2);
    balanceStep(db, from, to, false);
    tell(3);
    // The free quantity is split off: 12 out with 2 free gives SalesQty 10 and SalesFreeQty 2.
    periodStep(db, from, to, kinds::kSales + kinds::kPettySales,
               {{"SalesQty", "SUM(h.QtyOut - h.FreeQtyOut)"}, {"SalesFreeQty", "SUM(h.FreeQtyOut)"}, {"SalesValue", "SUM(h.SValueOut)"}});
    tell(4);
    // QtyIN is summed as it stands here: 12 in with 2 free gives PurchaseQty 12 and
    // PurchaseFreeQty 2.
    periodStep(db, from, to, kinds::kPurchase,
               {{"PurchaseQty", "SUM(h.QtyIN)"}, {"PurchaseValue", "SUM(h.PvalueIN)"}, {"PurchaseFreeQty", "SUM(h.FreeQtyIn)"}});
    tell(5);
    periodStep(db, from, to, kinds::kSalesReturn, {{"SRetQty", "SUM(h.QtyIN)"}, {"SRetValue", "SUM(h.SValueIN)"}});
    tell(6);
    periodStep(db, from, to, kinds::kPurchaseReturn, {{"PretQty", "SUM(h.QtyOut)"}, {"PretValue", "SUM(h.PvalueOut)"}});
    tell(7);
    periodStep(db, from, to, kinds::kReceiptNote, {{"RecNoteQty", "SUM(h.QtyIN)"}, {"RecnoteVal", "SUM(h.PvalueIN)"}});
    tell(8);
    periodStep(db, from, to, kinds::kDeliveryNote, {{"DeliNoteQty", "SUM(h.QtyOut)"}, {"DeliNoteVal", "SUM(h.PvalueOut)"}});
    tell(9);
    // Adjustments in and out go to separate columns and are not set off against each other.
    periodStep(db, from, to, kinds::kAdjustments,
               {{"OtherQtyOut", "SUM(h.QtyOut)"},
                {"OtherQtyIN", "SUM(h.QtyIN)"},
                {"OtherINVal", "SUM(h.PvalueIN)"},
                {"OtherOUTVal", "SUM(h.PvalueOut)"}});
    // Written after the last step, so a recorded period stands for a table that went through all
    // nine.
    db.exec(QStringLiteral("INSERT INTO tmpReportTempPeriod (FromDate, ToDate) VALUES (?, ?)"), {from, to});
    tx.commit();
}

// Both a missing mark table and an empty one give no period.
std::optional<std::pair<QDate, QDate>> StockWorkTablePeriod(sd::Db& db)
{
    if (!holdsPeriodMark(db))
        return std::nullopt;
    const auto r = db.first(QStringLiteral("SELECT FromDate, ToDate FROM tmpReportTempPeriod"));
    if (!r)
        return std::nullopt;
    return std::make_pair(r->date(QStringLiteral("FromDate")), r->date(QStringLiteral("ToDate")));
}

// Only the presence of a period is checked, not its dates: with a table built for April, a request
// for May without refresh keeps April's figures.
void PrepareStockWorkTable(sd::Db& db, const QDate& from, const QDate& to, bool refresh)
{
    if (refresh || !StockWorkTablePeriod(db))
        BuildStockWorkTable(db, from, to);
}

}  // namespace reports::stock
