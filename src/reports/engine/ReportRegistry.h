#pragma once
// Every report is a definition registered by its kind: how it is computed into a report table
// (no window needed: it runs under QCoreApplication), how the display re-runs it with the
// period of its pickers, and what a row opens when the user drills down. The report windows
// show whatever kind they are handed; later report issues register their kinds here.

#include "core/ReportPeriod.h"
#include "core/db/Db.h"
#include "core/reports/ReportTable.h"
#include "reports/engine/ReportQuery.h"
#include "reports/engine/VoucherTypeFilter.h"

#include <QDate>
#include <QVariantMap>
#include <QVector>
#include <functional>
#include <optional>

namespace reports {

struct ReportRequest {
    QString kind;   // compared exactly
    QString title;  // the caption; may hold line breaks
    QDate from, to;
    QVector<qint64> ids;  // ledgers, items, parties ... as the kind reads them
    VoucherTypeFilter vchTypes;
    bool detail = false;
    QVariantMap options;  // what else a kind takes, by name
};

struct ReportDefinition {
    QString kind;
    // The report's rows; onRows (may be empty) receives them page by page as they are read. The
    // display computes on a worker thread with a connection of its own: compute reads only db and
    // tells a failure by throwing.
    std::function<ReportTable(sd::Db& db, const ReportRequest& request, const RowsArrived& onRows)> compute;
    // The request DayBook, Refresh and Detail run for the shown one with the pickers' period (the
    // shown request carries the Detail button's state as detail and the Advanced button's as the
    // option "Advanced"); none: they run nothing and Detail only changes its caption.
    std::function<std::optional<ReportRequest>(const ReportRequest& shown, const QDate& from, const QDate& to)> rerun;
    // Opens what the row names; false when it names nothing.
    std::function<bool(const ReportTable& table, int row, const ReportRequest& shown)> drillDown;
    // The display's toolbar buttons the report offers beside Print, Export and Fit to Screen
    // ("DayBook", "Refresh", "Detail", "Advanced"). DayBook, Refresh and the period's pickers
    // show only for a report with a re-run.
    QStringList toolbar;
};

// Registers (or replaces) the definition of its kind.
void RegisterReport(ReportDefinition definition);
void UnregisterReport(const QString& kind);
const ReportDefinition* FindReport(const QString& kind);
QStringList RegisteredKinds();

// A request's option: a report without rows shows its empty grid and says nothing of it.
inline constexpr char kOptQuietWhenEmpty[] = "QuietWhenEmpty";

// Computes the request's kind; throws std::invalid_argument for a kind nobody registered or
// a period mdlMain::ReportPeriodRefusal refuses.
ReportTable ComputeReport(sd::Db& db, const ReportRequest& request, const RowsArrived& onRows = {});
// The request a re-run makes (none when the kind has no re-run).
std::optional<ReportRequest> RerunRequest(const ReportRequest& shown, const QDate& from, const QDate& to);

// A definition whose rows are one report query built from the request, flattened and styled as
// the generic filler does; re-run with the new period.
ReportDefinition QueryReport(const QString& kind, std::function<ReportQuery(const ReportRequest&)> query);

}  // namespace reports

// A request travels whole to a display window as its open request's option "ReportRequest".
Q_DECLARE_METATYPE(reports::ReportRequest)
