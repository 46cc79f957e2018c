#pragma once
// What the stock reports share: the item filters of the request (item classes, local items), the
// titles' dates, and each item's movement figures (balance, opening, the period's quantities by
// class of voucher kinds) read from the item month totals for the whole months and from the
// movements for the days at either end, so that a month's statement of every item reads a month
// of movements, not all of them.

#include "core/db/Db.h"
#include "reports/engine/ReportRegistry.h"
#include "reports/sales/SalesReportKit.h"

#include <QStringList>
#include <vector>

namespace reports::stock {

// " AND <column> IN (?, ...)" of the ticked item classes ("-1": none ticked, so no item).
QString ItemClassFilter(const ReportRequest& r, const QString& column, sd::Params& params);
// " AND <column> = ?" when the request keeps to local items (1) or to the others (0), else empty.
QString LocalFilter(const ReportRequest& r, const QString& column, sd::Params& params);
// The date as the titles show it (dd-MMM-yyyy).
QString Dated(const QDate& d);

// A figure of an item's movements.
struct Figure {
    enum class Span { UpTo, Before, Period, Days };  // on or before to, before from, from to to, lo to hi
    enum class Side { InLessOut, OutLessIn, In, Out };
    QString name;
    Span span;
    Side side;
    // The classes of the item month totals it counts (companydb::kinds::movementClasses columns);
    // empty: every movement.
    QStringList classes;
    // Span::Days: the movements from lo to hi, both days included; an invalid lo or hi leaves
    // that end open.
    QDate lo, hi;
};

// SELECT ItemID, <each figure by name> FROM ...: a row for each item with a movement at any date
// (of itemId alone when it is above 0); a figure without a movement of its days and classes is
// NULL. Whole months are read from the item month totals, the days at either end from the
// movements. Quantities exact to the fifth decimal, as the totals count them.
QString FiguresSql(const std::vector<Figure>& figures, const QDate& from, const QDate& to, qint64 itemId, sd::Params& params);

// The query's rows laid out under the title, its totals added, a figure the query left empty (no
// movement, no stock, no rate) staying an empty cell above them.
ReportTable LaidOutKeepingEmpty(sd::Db& db, const ReportQuery& q, const ReportRequest& r, const QString& title,
                                sales::GridLayout layout);

// The ten figures of the movement statements, as the statements name them.
const std::vector<Figure>& MovementFigures();

}  // namespace reports::stock
