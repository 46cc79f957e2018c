#pragma once
// Numbers of the master windows as text and back: plain decimals, never exponent form, and a
// text that is no number refused (or, where the windows take it so, counted as 0).

#include <QString>
#include <optional>

namespace masters::fig {

QString text(double value);                // trailing zeros dropped
QString text(double value, int decimals);  // exactly decimals decimals
QString amount(double value);              // in the company's amount format
std::optional<double> parse(const QString& text);
inline double value(const QString& t) { return parse(t).value_or(0.0); }

}  // namespace masters::fig
