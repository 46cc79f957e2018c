#pragma once
// The default period of the reports, which the user chooses in the Date Period window and the
// report selectors open with: the registry value "ReportPeriod" (section "Settings" under the
// application name): 0 the working date, 1 the month to the working date, 2 the financial year to
// the working date. A missing value is what the window reading it takes it for: 2 for the
// accounts reports, 0 for the sales, purchase, stock and analysis selectors; one that is no
// number 0; any other number leaves the windows' date pickers at their designed dates.

#include <QDate>
#include <QString>
#include <optional>

namespace mdlMain {

// Both engines hold the dates of the years 1 to 9999. A report reads the day before its period
// (the balance brought forward) and bounds its last day by the day after it, whatever time a
// voucher carries, so a period's dates lie a day inside those years.
inline constexpr char kReportDatesRefused[] = "Please enter dates from 02-Jan-0001 to 30-Dec-9999.";
// Empty when every report can read the period from to to; else the message that refuses it.
// A date left unset (an open end) passes.
QString ReportPeriodRefusal(const QDate& from, const QDate& to);

int ReportPeriod(int missing = 2);

struct Period {
    QDate from, to;
};
// The dates of a period choice; none for a choice other than 0, 1 and 2.
std::optional<Period> ReportPeriodDates(int period, const QDate& appDate, const QDate& fyStart);

}  // namespace mdlMain
