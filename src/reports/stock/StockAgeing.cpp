// The stock ageing of items or of each item's batches as on a day: the net quantity moved up to
// the day and its split by the movements' age (within 45 days, 45 to 90, 90 to 180, older),
// for one kind of voucher or all. Every kind of an item reads the whole months from the movement
// totals; a kind or a batch is read from the movements. A movement dated on a limit counts with
// the younger ones: 45 days before the day is "Within 45 Days".
#include "companydb/steps/Steps.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "reports/accounts/DrillDown.h"
#include "reports/engine/GridOps.h"
#include "reports/stock/StockReportKit.h"
#include "reports/stock/StockReports.h"

#include <cmath>

namespace reports::stock {

namespace {

// Turns one request into a table of net stock split by age, with one compute function serving both
// the item and the batch report. The request's day fixes three date limits. The statement is then
// built in one of two ways, but both give the columns Total, A45, A90, A180 and Older, so a single
// loop fills the grid and adds the totals. The parameters are positional, so a condition added to
// the SQL must append its value at the matching point. Each record's item id is kept in its row,
// where the registered drill-down reads it back.
const QString kAll = QStringLiteral("<ALL>");

ReportTable ageing(sd::Db& db, const ReportRequest& r, bool batches)
{
    const QDate d = r.to;
    // An id of 0, which an empty ids list also gives, means every category, and no category
    // condition is added.
    const qint64 category = r.ids.value(0);
    const QString kind = r.options.value(QLatin1String(kOptChoice)).toString().trimmed();
    const QString name = r.options.value(QLatin1String(kOptName)).toString();
    // A blank kind and the <ALL> entry both mean every kind. Another value narrows the movements,
    // changes the Total heading and drops the signs of the figures.
    const bool oneKind = !kind.isEmpty() && kind != kAll;

    ReportTable t;
    t.kind = QLatin1String(batches ? kStockAgeingBatch : kStockAgeing);
    t.title = QStringLiteral("Ageing Analysis Period Wise as on date: ") + Dated(d);
    if (!name.trimmed().isEmpty())
        t.title += QStringLiteral("   Category: ") + name;
    if (!r.options.value(QLatin1String(kOptChoice)).toString().trimmed().isEmpty())
        t.title += QStringLiteral("   Vchtype: ") + r.options.value(QLatin1String(kOptChoice)).toString();
    // Two leading columns for items, three for batches; five figures follow, so the grid has 7 or
    // 8 columns. The headings and widths below must keep to the same count.
    const int first = batches ? 3 : 2;  // the Total column
    t.setColumnCount(first + 5);
    t.setFormatString(QStringLiteral("<ItemName|<ItemCode|") + (batches ? QStringLiteral(">BatchCode|") : QString()) +
                      QStringLiteral(">Total ") + (oneKind ? kind : QStringLiteral("Stock")) +
                      QStringLiteral("|>Within 45 Days|>Between 45-90 Days|>Between 90-180 Days|>180 Days and Greater"));
    std::vector<double> widths = {0.3, 0.3};
    widths.insert(widths.end(), batches ? 6 : 5, 0.13);
    MangeColumnWidth(t, true, widths);
    if (batches) {
        t.mergeCells = 3;
        t.column(0).merge = t.column(1).merge = true;
    }

    // For 30 June 2024 the limits are 16 May, 1 April and 2 January. A movement of 16 May is
    // within 45 days, one of 15 May falls in 45 to 90.
    const QDate d45 = d.addDays(-45), d90 = d.addDays(-90), d180 = d.addDays(-180);
    sd::Params p;
    QString sql;
    if (!oneKind && !batches) {
        // Every kind of an item: whole months from the movement totals.
        using S = Figure::Span;
        // A null date leaves that end of the span open. A given end is part of the span, which is
        // why the older bands below stop one day before the next limit.
        const auto days = [](const char* figure, const QDate& lo, const QDate& hi) {
            return Figure{QLatin1String(figure), S::Days, Figure::Side::InLessOut, {}, lo, hi};
        };
        // Net has no dates and only decides which items are listed. FiguresSql puts its own values
        // into p and its text stands in the JOIN, so the category's value has to come after them.
        const QString figures = FiguresSql({days("Total", {}, d), days("A45", d45, d), days("A90", d90, d45.addDays(-1)),
                                            days("A180", d180, d90.addDays(-1)), days("Older", {}, d180.addDays(-1)),
                                            days("Net", {}, {})},
                                           d, d, 0, p);
        sql = QStringLiteral("SELECT i.ItemID AS ItemID, i.ItemName AS ItemName, i.ItemCode AS ItemCode, f.Total AS Total, f.A45 AS A45, "
                             "f.A90 AS A90, f.A180 AS A180, f.Older AS Older FROM tblItemMaster i JOIN (%1) f ON f.ItemID = i.ItemID "
                             "WHERE f.Net <> 0")
                  .arg(figures);
        if (category != 0) {
            sql += QStringLiteral(" AND i.CategoryID = ?");
            p << category;
        }
        sql += QStringLiteral(" ORDER BY i.ItemCode, i.ItemID");
    } else {
        using companydb::steps::stockUnits;
        const QString q = QStringLiteral("(%1 - %2)").arg(stockUnits(QStringLiteral("h.QtyIN")), stockUnits(QStringLiteral("h.QtyOut")));
        // The first argument puts a literal %1 back: the three places are replaced in one pass, so
        // the pattern keeps one open place for each column's date condition. The CASE has no ELSE,
        // so a band without movements sums to NULL, not 0.
        const QString sum = QStringLiteral("CAST(SUM(CASE WHEN %1 THEN %2 END) AS DOUBLE PRECISION) / %3")
                                .arg(QStringLiteral("%1"), q, QString::number(companydb::steps::kStockUnitsPerQty, 'f', 1));
        // One value for each ? in the order of the select list: Total takes d, A45 takes d45 and
        // d, A90 takes d90 and d45, A180 takes d180 and d90, Older takes d180.
        p = {d, d45, d, d90, d45, d180, d90, d180};
        const QString batch = batches ? QStringLiteral(", h.BatchCode") : QString();
        sql = QStringLiteral("SELECT i.ItemID AS ItemID, i.ItemName AS ItemName, i.ItemCode AS ItemCode%1, %2 AS Total, %3 AS A45, "
                             "%4 AS A90, %5 AS A180, %6 AS Older FROM tblStockHistory h JOIN tblItemMaster i ON i.ItemID = h.ItemID "
                             "WHERE 1 = 1")
                  .arg(batch, sum.arg(QStringLiteral("h.VchDate <= ?")), sum.arg(QStringLiteral("h.VchDate >= ? AND h.VchDate <= ?")),
                       sum.arg(QStringLiteral("h.VchDate >= ? AND h.VchDate < ?")),
                       sum.arg(QStringLiteral("h.VchDate >= ? AND h.VchDate < ?")), sum.arg(QStringLiteral("h.VchDate < ?")));
        // The kind and then the category follow the eight dates, because WHERE comes after the
        // select list in the text.
        if (oneKind) {
            sql += QStringLiteral(" AND h.VchType = ?");
            p << kind;
        }
        if (category != 0) {
            sql += QStringLiteral(" AND i.CategoryID = ?");
            p << category;
        }
        // Listed when its net quantity over every date is not 0.
        sql += QStringLiteral(" GROUP BY i.ItemID, i.ItemName, i.ItemCode%1 HAVING SUM(%2) <> 0 ORDER BY i.ItemCode, i.ItemID%3")
                   .arg(batch, q, batches ? QStringLiteral(", COALESCE(h.BatchCode, '')") : QString());
    }

    // The batch statement leaves its first row empty.
    int row = t.addRow();
    if (batches)
        row = t.addRow();
    double totals[5] = {0, 0, 0, 0, 0};
    const char* figures[5] = {"Total", "A45", "A90", "A180", "Older"};
    // row is the next empty line: each record fills it and adds another, so a blank line stays
    // before the rule even when nothing is found.
    db.each(sql, p, [&](const sd::Row& m) {
        t.setText(row, 0, m.text(QStringLiteral("ItemName")));
        t.setText(row, 1, m.text(QStringLiteral("ItemCode")));
        if (batches)
            t.setText(row, 2, m.text(QStringLiteral("BatchCode")));
        for (int k = 0; k < 5; ++k) {
            double v = m.num(QLatin1String(figures[k]));
            // A kind that only issues stock has a negative net: 12 sold gives -12 and shows as 12.
            // The sign is dropped before the totals are added.
            if (oneKind)
                v = std::fabs(v);
            const QString text = mdlMain::FormatNumber(v, AppState.gstrAmountFormat);
            t.setText(row, first + k, text);
            // Rounded before adding, so the total follows the lines' rounded figures and not their
            // further decimals.
            totals[k] += fig::roundAmount(v);
        }
        // The blank, rule and total lines get no id, which is how the drill-down tells them from
        // items.
        t.row(row).rowData = m.id(QStringLiteral("ItemID"));
        row = t.addRow();
        return true;
    });
    row = t.addRow();
    DrawLineOnGrid(t, row, 0);
    row = t.addRow();
    t.setText(row, 0, QStringLiteral("Total"));
    for (int k = 0; k < 5; ++k)
        t.setText(row, first + k, mdlMain::FormatNumber(totals[k], AppState.gstrAmountFormat));
    row = t.addRow();
    DrawLineOnGrid(t, row, 0);
    t.addRow();
    FillStyletoFlexGrid(t);
    return t;
}

}  // namespace

// Packs the choices where ageing reads them: the category id first in ids, the voucher kind as
// kOptChoice. The category's name goes into the title and filters nothing.
ReportRequest StockAgeingRequest(bool batchWise, const QDate& asOn, qint64 categoryId, const QString& vchKind, const QString& categoryName)
{
    ReportRequest r;
    r.kind = QLatin1String(batchWise ? kStockAgeingBatch : kStockAgeing);
    r.from = r.to = asOn;
    r.ids = {categoryId};
    r.options.insert(QLatin1String(kOptChoice), vchKind);
    r.options.insert(QLatin1String(kOptName), categoryName);
    return r;
}

void RegisterStockAgeing()
{
    // The lambdas hold their own copy of batches, since the definitions are used after the loop
    // has ended.
    for (const bool batches : {false, true}) {
        ReportDefinition d;
        d.kind = QLatin1String(batches ? kStockAgeingBatch : kStockAgeing);
        d.compute = [batches](sd::Db& db, const ReportRequest& r, const RowsArrived&) { return ageing(db, r, batches); };
        // An item's row opens its stock history; a batch's row and the totals open nothing.
        d.drillDown = [batches](const ReportTable& t, int row, const ReportRequest& shown) {
            if (batches || row < 1 || row >= t.rowCount() || t.row(row).rowData.toLongLong() == 0)
                return false;
            return accounts::AccountsDrillDown(t, row, shown);
        };
        RegisterReport(std::move(d));
    }
}

}  // namespace reports::stock
