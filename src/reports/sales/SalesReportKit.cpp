#include "reports/sales/SalesReportKit.h"

#include "reports/accounts/Statement.h"
#include "reports/accounts/DrillDown.h"
#include "reports/engine/GridOps.h"
#include "reports/sales/SalesReports.h"

namespace reports::sales {

ReportTable LaidOut(sd::Db& db, const ReportQuery& q, const ReportRequest& r, const QString& title, const GridLayout& layout)
{
    return LaidOut(ReadQuery(db, q), r, title, layout);
}

ReportTable LaidOut(ReportTable t, const ReportRequest& r, const QString& title, const GridLayout& layout)
{
    t.title = title;
    t.kind = r.kind;
    FillStyletoFlexGrid(t);
    for (const auto& [from, to] : layout.moves)
        t.moveColumn(from, to);
    if (t.columnCount() < static_cast<int>(layout.widths.size()))
        t.setColumnCount(static_cast<int>(layout.widths.size()));
    if (!layout.format.isEmpty())
        t.setFormatString(layout.format);
    MangeColumnWidth(t, true, layout.widths);
    if (!layout.dates.isEmpty())
        FormatDateinGrid(t, 1, layout.dates);
    // An empty report keeps its heading alone: the display says there is nothing to show.
    if (!layout.totals.empty() && t.rowCount() > 1)
        SumupCols(t, 1, layout.totals);
    return t;
}

void DefineSalesReport(const char* key, std::function<ReportTable(sd::Db&, const ReportRequest&)> compute)
{
    DefinePeriodReport(KindOf(QLatin1String(key)), std::move(compute));
}

void DefinePeriodReport(const QString& kind, std::function<ReportTable(sd::Db&, const ReportRequest&)> compute)
{
    ReportDefinition d;
    d.kind = kind;
    d.compute = [compute = std::move(compute)](sd::Db& db, const ReportRequest& r, const RowsArrived&) { return compute(db, r); };
    d.rerun = [](const ReportRequest& shown, const QDate& from, const QDate& to) {
        ReportRequest again = shown;
        again.from = from;
        again.to = to;
        return std::optional<ReportRequest>(again);
    };
    // Rows name what they open in their leading columns, as every report of the display does.
    d.drillDown = accounts::AccountsDrillDown;
    d.toolbar = {QStringLiteral("Refresh")};
    RegisterReport(std::move(d));
}

std::vector<double> Widths(std::initializer_list<double> lead, int first, int last, std::initializer_list<double> tail)
{
    std::vector<double> w(lead);
    for (int c = first; c <= last; ++c)
        w.push_back(0.1);
    w.insert(w.end(), tail);
    return w;
}

std::vector<int> Columns(int first, int last)
{
    std::vector<int> v;
    for (int c = first; c <= last; ++c)
        v.push_back(c);
    return v;
}

QString Dated(const QDate& d) { return accounts::DateText(d); }

QString Period(const ReportRequest& r) { return Dated(r.from) + QStringLiteral(" To ") + Dated(r.to); }

QString Text(const ReportRequest& r, const char* option) { return r.options.value(QLatin1String(option)).toString(); }

qint64 Id(const ReportRequest& r, const char* option) { return r.options.value(QLatin1String(option)).toLongLong(); }

QString TextFilter(const ReportRequest& r, const char* option, const QString& column, sd::Params& params)
{
    const QString v = Text(r, option);
    if (v.isEmpty())
        return {};
    params << v;
    return QStringLiteral(" AND ") + column + QStringLiteral(" = ?");
}

QString IdFilter(const ReportRequest& r, const char* option, const QString& column, sd::Params& params)
{
    const qint64 id = Id(r, option);
    if (id == 0)
        return {};
    params << id;
    return QStringLiteral(" AND ") + column + QStringLiteral(" = ?");
}

}  // namespace reports::sales
