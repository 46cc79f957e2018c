/*
 * Builds SQL for the stock reports and appends the bound values in the order their marks stand in
 * the text, so a fragment must go into the statement where its values fall. FiguresSql is the
 * core: daysOf splits each figure's dates into whole months and leftover days, sideOf picks the in
 * or out expression, and rows from both sources are summed per item. LaidOutKeepingEmpty lays a
 * query's rows out and adds totals without filling cells that were empty.
 */
#include "reports/stock/StockReportKit.h"

#include "companydb/MovementKinds.h"
#include "companydb/steps/Steps.h"
#include "reports/accounts/Statement.h"
#include "reports/engine/GridOps.h"
#include "reports/stock/StockReports.h"

#include <utility>

namespace reports::stock {

namespace kinds = companydb::kinds;

// An absent option counts as "0", so class 0 alone is taken. "0,2,x" gives IN (?,?) with 0 and 2
// bound, because a part that is no number is skipped.
QString ItemClassFilter(const ReportRequest& r, const QString& column, sd::Params& params)
{
    QStringList marks;
    for (const QString& part : r.options.value(QLatin1String(kOptItemClasses), QStringLiteral("0")).toString().split(u',')) {
        bool ok = false;
        const int id = part.trimmed().toInt(&ok);
        if (!ok)
            continue;
        marks << QStringLiteral("?");
        params << id;
    }
    // An IN list needs at least one entry, so with no id left a single mark is bound to -1.
    if (marks.isEmpty()) {
        marks << QStringLiteral("?");
        params << -1;
    }
    return QStringLiteral(" AND %1 IN (%2)").arg(column, marks.join(u','));
}

// An absent or null option adds neither text nor value; otherwise 1 binds 1 and any other number
// binds 0.
QString LocalFilter(const ReportRequest& r, const QString& column, sd::Params& params)
{
    const QVariant local = r.options.value(QLatin1String(kOptLocal));
    if (!local.isValid() || local.isNull())
        return {};
    params << (local.toInt() == 1 ? 1 : 0);
    return QStringLiteral(" AND %1 = ?").arg(column);
}

QString Dated(const QDate& d) { return accounts::DateText(d); }

ReportTable LaidOutKeepingEmpty(sd::Db& db, const ReportQuery& q, const ReportRequest& r, const QString& title, sales::GridLayout layout)
{
    // The totals are taken out of the layout so that LaidOut adds none itself. The empty cells are
    // noted by row and column first, then the sum is made, then those cells are blanked again.
    const std::vector<int> totals = std::exchange(layout.totals, {});
    ReportTable t = sales::LaidOut(db, q, r, title, layout);
    if (totals.empty() || t.rowCount() < 2)
        return t;
    std::vector<std::pair<int, int>> empty;
    for (int row = 1; row < t.rowCount(); ++row)
        for (const int c : totals)
            if (c < t.columnCount() && t.text(row, c).isEmpty())
                empty.emplace_back(row, c);
    SumupCols(t, 1, totals);
    for (const auto& [row, c] : empty)
        t.setText(row, c, QString());
    return t;
}

const std::vector<Figure>& MovementFigures()
{
    using S = Figure::Span;
    using D = Figure::Side;
    // A name becomes a column of the result and, after f_, an inner alias, so names must differ
    // and be plain identifiers. From a class such as Sales, FiguresSql makes the columns SalesIn
    // and SalesOut.
    static const std::vector<Figure> f = {
        {QStringLiteral("Balance"), S::UpTo, D::InLessOut, {}, {}, {}},
        {QStringLiteral("opening"), S::Before, D::InLessOut, {}, {}, {}},
        {QStringLiteral("Sales"), S::Period, D::OutLessIn, {"Sales", "PettySales", "Pos"}, {}, {}},
        {QStringLiteral("PurchaseReturn"), S::Period, D::OutLessIn, {"PurchaseReturn"}, {}, {}},
        {QStringLiteral("DeliveryNote"), S::Period, D::OutLessIn, {"DeliveryNote"}, {}, {}},
        {QStringLiteral("QtyOut"), S::Period, D::Out, {"Adjustment"}, {}, {}},
        {QStringLiteral("Purchase"), S::Period, D::InLessOut, {"Purchase", "LocalPurchase"}, {}, {}},
        {QStringLiteral("SalesReturn"), S::Period, D::InLessOut, {"SalesReturn"}, {}, {}},
        {QStringLiteral("ReceiptNote"), S::Period, D::InLessOut, {"ReceiptNote"}, {}, {}},
        {QStringLiteral("QtyIN"), S::Period, D::In, {"Adjustment"}, {}, {}},
    };
    return f;
}

namespace {

// The brackets matter when the sides are sums: in "a + b" and out "c + d" give "(a + b) - (c +
// d)", where a bare minus would take off c alone.
QString sideOf(Figure::Side side, const QString& in, const QString& out)
{
    switch (side) {
    case Figure::Side::InLessOut:
        return QStringLiteral("(%1) - (%2)").arg(in, out);
    case Figure::Side::OutLessIn:
        return QStringLiteral("(%1) - (%2)").arg(out, in);
    case Figure::Side::In:
        return in;
    case Figure::Side::Out:
        return out;
    }
    return in;
}

QStringList kindsOf(const QStringList& classes)
{
    QStringList names;
    for (const kinds::MovementClass& c : kinds::movementClasses())
        if (classes.contains(QLatin1String(c.column)))
            names << *c.kinds;
    return names;
}

// A figure's days: the whole months in them from the totals, the rest from the movements.
struct Days {
    QDate lo, hi;          // invalid: open
    QDate first, last;     // whole months: MonthStart >= first (invalid: any) and < last (invalid: any)
    bool months = true;    // any whole month at all
    QList<std::pair<QDate, QDate>> edges;  // the movements' days, both ends included
};

QDate monthStart(const QDate& d) { return QDate(d.year(), d.month(), 1); }

// For a period of 10 Jan to 20 Mar, first is 1 Feb and last is 1 Mar: February comes from the
// totals, and the edges are 10 to 31 Jan and 1 to 20 Mar. For 10 Jan to 15 Feb both are 1 Feb, so
// no whole month is left and the stretch becomes one edge.
Days daysOf(const Figure& f, const QDate& from, const QDate& to)
{
    Days d;
    switch (f.span) {
    case Figure::Span::UpTo:
        d.hi = to;
        break;
    case Figure::Span::Before:
        d.hi = from.addDays(-1);
        break;
    case Figure::Span::Period:
        d.lo = from;
        d.hi = to;
        break;
    case Figure::Span::Days:
        d.lo = f.lo;
        d.hi = f.hi;
        break;
    }
    if (d.lo.isValid())
        d.first = d.lo.day() == 1 ? d.lo : monthStart(d.lo).addMonths(1);
    // last is exclusive: a hi of 31 Mar gives 1 Apr and leaves no days over, while 30 Mar gives 1
    // Mar and leaves 1 to 30 Mar to the movements.
    if (d.hi.isValid())
        d.last = d.hi.day() == d.hi.daysInMonth() ? monthStart(d.hi).addMonths(1) : monthStart(d.hi);
    d.months = !d.first.isValid() || !d.last.isValid() || d.first < d.last;
    if (!d.months) {
        d.edges << std::make_pair(d.lo, d.hi);
    } else {
        if (d.lo.isValid() && d.lo < d.first)
            d.edges << std::make_pair(d.lo, d.first.addDays(-1));
        if (d.hi.isValid() && d.last <= d.hi)
            d.edges << std::make_pair(d.last, d.hi);
    }
    return d;
}

}  // namespace

QString FiguresSql(const std::vector<Figure>& figures, const QDate& from, const QDate& to, qint64 itemId, sd::Params& params)
{
    using companydb::steps::stockUnits;
    std::vector<Days> days;
    for (const Figure& f : figures)
        days.push_back(daysOf(f, from, to));

    // A class is listed once even when several figures use it, since a repeated alias in the month
    // subquery would make its column ambiguous.
    QStringList classes;
    for (const Figure& f : figures)
        for (const QString& c : f.classes)
            if (!classes.contains(c))
                classes << c;

    // Whole months from the totals (their slots added up first: a slot may hold a movement's
    // removal that another slot holds the movement of).
    QStringList monthCols = {QStringLiteral("SUM(QtyIn) AS QtyIn"), QStringLiteral("SUM(QtyOut) AS QtyOut")};
    for (const QString& c : classes)
        monthCols << QStringLiteral("SUM(%1In) AS %1In, SUM(%1Out) AS %1Out").arg(c);
    QStringList totalsCols = {QStringLiteral("t.ItemID AS ItemID")};
    for (size_t k = 0; k < figures.size(); ++k) {
        const Figure& f = figures[k];
        const Days& d = days[k];
        QString in = QStringLiteral("t.QtyIn"), out = QStringLiteral("t.QtyOut");
        if (!f.classes.isEmpty()) {
            QStringList ins, outs;
            for (const QString& c : f.classes) {
                ins << QStringLiteral("t.%1In").arg(c);
                outs << QStringLiteral("t.%1Out").arg(c);
            }
            in = ins.join(QStringLiteral(" + "));
            out = outs.join(QStringLiteral(" + "));
        }
        QStringList months;
        if (!d.months) {
            months << QStringLiteral("1 = 0");
        } else {
            if (d.first.isValid()) {
                months << QStringLiteral("t.MonthStart >= ?");
                params << d.first;
            }
            if (d.last.isValid()) {
                months << QStringLiteral("t.MonthStart < ?");
                params << d.last;
            }
        }
        // A month where neither side moved falls through the CASE to NULL, and a figure of NULLs
        // alone sums to NULL. In 5 and out 5 still counts, as 0.
        months << QStringLiteral("((%1) <> 0 OR (%2) <> 0)").arg(in, out);
        totalsCols << QStringLiteral("CASE WHEN %1 THEN %2 END AS f_%3")
                          .arg(months.join(QStringLiteral(" AND ")), sideOf(f.side, in, out), f.name);
    }
    totalsCols << QStringLiteral("CASE WHEN t.QtyIn <> 0 OR t.QtyOut <> 0 THEN 1 ELSE 0 END AS Moved");
    // %1 to %3 stay open until the last line fills them in one call, so text appended before then
    // must not hold such a marker.
    QString sql = QStringLiteral("SELECT ItemID, %1 FROM (SELECT %2 FROM (SELECT ItemID, MonthStart, %3 FROM tblItemMonthTotal");
    // The id is bound after the month bounds of the select list and before the movement dates,
    // which is where its mark stands.
    if (itemId > 0) {
        sql += QStringLiteral(" WHERE ItemID = ?");
        params << itemId;
    }
    sql += QStringLiteral(" GROUP BY ItemID, MonthStart) t");

    // The days at either end from the movements, when any figure has some.
    const QString in = stockUnits(QStringLiteral("h.QtyIN")), out = stockUnits(QStringLiteral("h.QtyOut"));
    // UNION ALL pairs columns by position, so this list must follow totalsCols: the item, the
    // figures in order, then the moved flag.
    QStringList movementCols = {QStringLiteral("h.ItemID")};
    QList<std::pair<QDate, QDate>> edges;
    for (size_t k = 0; k < figures.size(); ++k) {
        const Figure& f = figures[k];
        QStringList any;
        for (const auto& [lo, hi] : days[k].edges) {
            QStringList at;
            if (lo.isValid()) {
                at << QStringLiteral("h.VchDate >= ?");
                params << lo;
            }
            at << QStringLiteral("h.VchDate <= ?");
            params << hi;
            any << QStringLiteral("(%1)").arg(at.join(QStringLiteral(" AND ")));
            edges << std::make_pair(lo, hi);
        }
        if (any.isEmpty())
            any << QStringLiteral("1 = 0");
        QString when = QStringLiteral("(%1)").arg(any.join(QStringLiteral(" OR ")));
        if (!f.classes.isEmpty())
            when += QStringLiteral(" AND h.VchType IN (%1)").arg(kinds::sqlList(kindsOf(f.classes)));
        movementCols << QStringLiteral("CASE WHEN %1 THEN %2 END").arg(when, sideOf(f.side, in, out));
    }
    movementCols << QStringLiteral("1");
    // When no figure has leftover days, tblStockHistory is not read, and the loop above has bound
    // no dates for the columns left out here.
    if (!edges.isEmpty()) {
        sql += QStringLiteral(" UNION ALL SELECT ") + movementCols.join(QStringLiteral(", ")) +
               QStringLiteral(" FROM tblStockHistory h WHERE h.ItemID IS NOT NULL");
        if (itemId > 0) {
            sql += QStringLiteral(" AND h.ItemID = ?");
            params << itemId;
        }
        // This keeps the read to days that some figure needs; each column's CASE then picks its
        // own. The dates are therefore bound a second time.
        QStringList any;
        for (const auto& [lo, hi] : edges) {
            if (lo.isValid()) {
                any << QStringLiteral("(h.VchDate >= ? AND h.VchDate <= ?)");
                params << lo << hi;
            } else {
                any << QStringLiteral("h.VchDate <= ?");
                params << hi;
            }
        }
        sql += QStringLiteral(" AND (%1)").arg(any.join(QStringLiteral(" OR ")));
    }
    // An item stays if one of its month or movement rows has moved, even when all its figures are
    // NULL.
    sql += QStringLiteral(") u GROUP BY ItemID HAVING MAX(Moved) = 1");

    // The sums are in stock units and are divided back to quantities once, after adding up, with
    // the cast keeping the fraction.
    QStringList outer;
    for (const Figure& f : figures)
        outer << QStringLiteral("CAST(SUM(f_%1) AS DOUBLE PRECISION) / %2 AS %1").arg(f.name).arg(companydb::steps::kStockUnitsPerQty, 0, 'f', 1);
    return sql.arg(outer.join(QStringLiteral(", ")), totalsCols.join(QStringLiteral(", ")), monthCols.join(QStringLiteral(", ")));
}

}  // namespace reports::stock
