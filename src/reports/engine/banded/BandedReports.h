#pragma once
// The banded print reports: each a definition (its caption, bands, bound fields, sums and
// counts, and what it is bound to), set up as it starts (the company's page set-up, and the
// purchase form's own heading), and filled from an engine report query.

#include "core/db/Db.h"
#include "core/reports/BandedReport.h"
#include "reports/engine/ReportQuery.h"

#include <QStringList>
#include <optional>

namespace reports {

// The names of the defined reports (rptSalesDayBook, ...).
QStringList BandedReportNames();
// The report as designed, before it starts; nothing for a name no report has.
std::optional<BandedReport> BandedReportDefinition(const QString& name);
// The report as it starts: the definition with its start-up run (the page set-up; the purchase
// form's heading, tax and licence lines from the settings). Nothing for an unknown name.
std::optional<BandedReport> OpenBandedReport(const QString& name);

// The control a caller names as the report's design does; a name the report lacks is the
// caller's fault, told at once (std::logic_error), never passed over.
BandControl& NamedControl(BandedReport& report, const QString& name);

// The rows of a report: the query the opening window gives, or else the command the report is
// bound to with these parameters; flattened, a child's rows with their parent's values.
ReportTable FillBandedReport(sd::Db& db, const BandedReport& report, const std::optional<ReportQuery>& query,
                             const sd::Params& params = {});

}  // namespace reports
