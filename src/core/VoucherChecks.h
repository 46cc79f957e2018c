#pragma once
// Checks every voucher's save makes before anything is written, each with the message the user
// is given when it refuses.

#include <QDate>
#include <QString>

namespace mdlMain {

// The largest amount a voucher may carry, and the largest figure of one of its lines.
inline constexpr double kMaxVoucherAmount = 999999999;
inline const QString kAmountLimitLead = QStringLiteral("Unable to process values above  ");

// Whether amount (either sign) is within the limit. Above it: AmountLimitText(lead) (error icon).
bool AmountWithinLimit(double amount, const QString& lead = kAmountLimitLead);
// lead, the limit in words (lakhs and crores, no currency names) and " . please split the bill to
// two bills."
QString AmountLimitText(const QString& lead = kAmountLimitLead);

// The days a voucher may be dated: the financial year, or for an opening stock the days around
// the day before it begins (the day it is dated). Date boxes of voucher windows keep to the same.
enum class VoucherDays { Year, Opening };
struct DayRange {
    QDate first, last;  // either invalid: no bound on that side
};
DayRange VoucherDayRange(VoucherDays days = VoucherDays::Year);

// Whether a voucher may be dated date: a day of the range, or the date a saved voucher already had
// (kept; invalid for a new one).
bool DayTaken(const QDate& date, const QDate& kept = QDate(), VoucherDays days = VoucherDays::Year);
// The same, telling a refusal: "The transaction date must be between the accounting
// period,Please check the date" (warning icon).
bool DateInYear(const QDate& date, const QDate& kept = QDate(), VoucherDays days = VoucherDays::Year);

}  // namespace mdlMain
