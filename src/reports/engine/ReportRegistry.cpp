/*
 * Keeps report definitions in one process-wide table by kind and runs them on request.
 * RegisterReport fills the table; ComputeReport and RerunRequest look a kind up and call its
 * functions, so a kind has to be registered before either is used. QueryReport makes a definition
 * out of a function that turns a request into a query.
 */
#include "reports/engine/ReportRegistry.h"

#include "reports/engine/GridOps.h"

#include <QHash>
#include <stdexcept>

namespace reports {

namespace {
QHash<QString, ReportDefinition>& registry()
{
    static QHash<QString, ReportDefinition> r;
    return r;
}
}  // namespace

void RegisterReport(ReportDefinition definition)
{
    // A copy of its own, so the key does not depend on what the move leaves in definition.
    const QString kind = definition.kind;
    registry().insert(kind, std::move(definition));
}

void UnregisterReport(const QString& kind) { registry().remove(kind); }

const ReportDefinition* FindReport(const QString& kind)
{
    // The pointer returned leads into the table and is good only until the next registration or
    // removal.
    const auto it = registry().constFind(kind);
    return it == registry().constEnd() ? nullptr : &*it;
}

QStringList RegisteredKinds()
{
    QStringList kinds = registry().keys();
    kinds.sort();
    return kinds;
}

ReportTable ComputeReport(sd::Db& db, const ReportRequest& request, const RowsArrived& onRows)
{
    const ReportDefinition* def = FindReport(request.kind);
    if (!def || !def->compute)
        throw std::invalid_argument(QStringLiteral("No report of the kind \"%1\".").arg(request.kind).toStdString());
    if (const QString refused = mdlMain::ReportPeriodRefusal(request.from, request.to); !refused.isEmpty())
        throw std::invalid_argument(refused.toStdString());
    ReportTable t = def->compute(db, request, onRows);
    // A kind may hand over to another (a statement shown in its vertical form, say).
    if (t.kind.isEmpty())
        t.kind = request.kind;
    if (t.title.isEmpty())
        t.title = request.title;
    return t;
}

std::optional<ReportRequest> RerunRequest(const ReportRequest& shown, const QDate& from, const QDate& to)
{
    const ReportDefinition* def = FindReport(shown.kind);
    if (!def || !def->rerun)
        return std::nullopt;
    return def->rerun(shown, from, to);
}

ReportDefinition QueryReport(const QString& kind, std::function<ReportQuery(const ReportRequest&)> query)
{
    ReportDefinition d;
    d.kind = kind;
    // query is captured by value and lives as long as the definition. Pages reach onRows while
    // ReadQuery runs, before the title, kind and styling are set here.
    d.compute = [query](sd::Db& db, const ReportRequest& r, const RowsArrived& onRows) {
        ReportTable t = ReadQuery(db, query(r), false, onRows);
        t.title = r.title;
        t.kind = r.kind;
        FillStyletoFlexGrid(t);
        return t;
    };
    d.rerun = [](const ReportRequest& shown, const QDate& from, const QDate& to) {
        ReportRequest again = shown;
        again.from = from;
        again.to = to;
        return std::optional<ReportRequest>(again);
    };
    return d;
}

}  // namespace reports
