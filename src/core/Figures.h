#pragma once
// Money and numbers as text and back, the one way the program does both. Text becomes a number
// when it is wholly one: an optional sign, digits and at most one decimal point, blanks around it
// ignored ("12abc", "1e5", "12,50" and "NaN" are none). A number becomes plain decimals, never
// exponent form (mdlMain::NumberText); what is no finite number is written as 0.

#include <QString>
#include <optional>

namespace fig {

std::optional<double> parse(const QString& text);
// The same into out; false for a text that is no number (a blank text is 0 when blankIsZero).
bool parse(const QString& text, double& out, bool blankIsZero = true);
// The number, or 0 for a text that is none: a line counts as its total counts it.
double value(const QString& text);
// What the user is told of a text that is no number where `what` ("the rate") wants one.
QString notANumber(const QString& text, const QString& what);

QString text(double value);                // unrounded, trailing zeros dropped
QString text(double value, int decimals);  // exactly decimals decimals ("#0.000" and the like)
QString textUpTo(double value, int decimals);  // rounded to at most decimals, trailing zeros dropped

// The company's formats (gstrAmountFormat "#0.00", gstrQtyFormat, gstrRateFormat).
QString amount(double value);
QString qty(double value);
QString rate(double value);
// The same with the number the text reads back as (what value() gives for it) in *readBack.
QString amount(double value, double* readBack);
QString qty(double value, double* readBack);

// Amounts round half away from zero to the company's amount decimals; no number counts as 0.
int amountDecimals();
int rateDecimals();
double roundAmount(double value);

}  // namespace fig
