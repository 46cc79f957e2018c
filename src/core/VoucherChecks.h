#pragma once
// Checks every voucher's save makes before anything is written, each with the message the user
// is given when it refuses.

#include <QDate>
#include <QString>

namespace mdlMain {

// The largest amount a voucher may carry.
inline constexpr double kMaxVoucherAmount = 999999999;
inline const QString kAmountLimitLead = QStringLiteral("Unable to process values above  ");

// Whether amount (either sign) is within the limit. Above it: lead, the limit in words (lakhs and
// crores, no currency names) and " . please split the bill to two bills." (error icon).
bool AmountWithinLimit(double amount, const QString& lead = kAmountLimitLead);

// Whether a voucher may be dated date: a day of the financial year, or the date a saved voucher
// already had (kept; invalid for a new one). Otherwise "The transaction date must be between the
// accounting period,Please check the date" (warning icon).
bool DateInYear(const QDate& date, const QDate& kept = QDate());

}  // namespace mdlMain
