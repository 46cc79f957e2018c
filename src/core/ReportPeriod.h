#pragma once
// The default period of the reports, which the user chooses in the Date Period window and the
// report selectors open with: the registry value "ReportPeriod" (section "Settings" under the
// application name): 0 the working date, 1 the month to the working date, 2 the financial year to
// the working date. A missing value is 2 (every report window opens on the same period); one that
// is no number 0; any other number leaves the windows' date pickers at their designed dates.

#include <QDate>
#include <optional>

namespace mdlMain {

int ReportPeriod();

struct Period {
    QDate from, to;
};
// The dates of a period choice; none for a choice other than 0, 1 and 2.
std::optional<Period> ReportPeriodDates(int period, const QDate& appDate, const QDate& fyStart);

}  // namespace mdlMain
