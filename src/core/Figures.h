#pragma once
// Figures as text and back, the one way the program does both. Text becomes a number when it is
// wholly one: an optional sign, digits and at most one decimal point, blanks around it ignored
// ("12abc", "1e5", "12,50" and "NaN" are none). A number becomes plain decimals, never exponent
// form (mdlMain::NumberText).

#include <QString>
#include <optional>

namespace fig {

std::optional<double> parse(const QString& text);
// The same into out; false for a text that is no number (a blank text is 0 when blankIsZero).
bool parse(const QString& text, double& out, bool blankIsZero = true);
// The number, or 0 for a text that is none: a line counts as its total counts it.
double value(const QString& text);

QString text(double value);                // trailing zeros dropped
QString text(double value, int decimals);  // exactly decimals decimals
QString amount(double value);              // in the company's amount format

}  // namespace fig
