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
    sd::MsgBox(lead + AmountInWords::ToWords(kMaxVoucherAmount, true, QString(), QString()) +
                   QStringLiteral(" . please split the bill to two bills."),
               sd::MsgButtons::Ok, sd::MsgIcon::Critical);
    return false;
}

bool DateInYear(const QDate& date, const QDate& kept)
{
    const bool inYear = date.isValid() && !(AppState.gdtFYStart.isValid() && date < AppState.gdtFYStart) &&
                        !(AppState.gdtFYEnd.isValid() && date > AppState.gdtFYEnd);
    if (inYear || (kept.isValid() && date == kept))
        return true;
    sd::MsgBox(QStringLiteral("The transaction date must be between the accounting period,Please check the date"),
               sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    return false;
}

}  // namespace mdlMain
