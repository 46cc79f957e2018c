/*
 * Tests a voucher's amount against a fixed limit and its date against the financial year held in
 * AppState. DateInYear asks DayTaken, which gets its bounds from VoucherDayRange. Only
 * AmountWithinLimit and DateInYear show a message; the others answer silently.
 */
#include "core/VoucherChecks.h"

#include "core/AmountInWords.h"
#include "core/AppState.h"
#include "platform/Messages.h"

#include <cmath>

namespace mdlMain {

bool AmountWithinLimit(double amount, const QString& lead)
{
    if (std::fabs(amount) <= kMaxVoucherAmount)
        return true;
    sd::MsgBox(AmountLimitText(lead), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
    return false;
}

QString AmountLimitText(const QString& lead)
{
    return lead + AmountInWords::ToWords(kMaxVoucherAmount, true, QString(), QString()) +
           QStringLiteral(" . please split the bill to two bills.");
}

DayRange VoucherDayRange(VoucherDays days)
{
    const QDate start = AppState.gdtFYStart;
    // A year starting 1 April gives 30 March to 1 April; without a valid start the year's own
    // bounds are used.
    if (days == VoucherDays::Opening && start.isValid())
        return {start.addDays(-2), start};
    return {start, AppState.gdtFYEnd};
}

bool DayTaken(const QDate& date, const QDate& kept, VoucherDays days)
{
    const DayRange r = VoucherDayRange(days);
    const bool inRange = date.isValid() && !(r.first.isValid() && date < r.first) && !(r.last.isValid() && date > r.last);
    // A saved voucher keeps its date even when the range does not cover it.
    return inRange || (kept.isValid() && date == kept);
}

bool DateInYear(const QDate& date, const QDate& kept, VoucherDays days)
{
    if (DayTaken(date, kept, days))
        return true;
    sd::MsgBox(QStringLiteral("The transaction date must be between the accounting period,Please check the date"),
               sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    return false;
}

}  // namespace mdlMain
