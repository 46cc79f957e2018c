#pragma once
// The default period of the reports, which the user chooses in the Date Period window and the
// report selectors open with: the registry value "ReportPeriod" (section "Settings" under the
// application name): 0 the working date, 1 the month to the working date, 2 the financial year to
// the working date. A missing value is 2; one that is no number 0.

#include <QDate>

namespace mdlMain {

int ReportPeriod();

struct Period {
    QDate from, to;
};
// The dates of a period choice; a choice other than 0 and 1 is the financial year to date.
Period ReportPeriodDates(int period, const QDate& appDate, const QDate& fyStart);

}  // namespace mdlMain
