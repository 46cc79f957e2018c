#pragma once
// A date as a clerk types it into a date box, digits first: "15122026", "151226", "15/12/2026",
// "15-12-26", "15.12.2026", "15 Dec 2026", "15/Dec/26". Two-digit years are of this century.
// Four digits alone are day and month of the box's year ("1512"); one or two digits alone are the
// part of the box's date the typing began in (its day, month or year). Text that is no date gives
// nothing.

#include <QDate>
#include <QString>
#include <optional>

namespace sd {

enum class DatePart { Day, Month, Year };

std::optional<QDate> TypedDate(const QString& text, const QDate& base, DatePart typedIn = DatePart::Day);

}  // namespace sd
