#pragma once
// Numbers as the books windows show and read them: amounts in the company's format, fixed
// decimals, and the value of a typed cell, through the program's one number-to-text helper and
// one parser (mdlMain::NumberText, mdlMain::ParseNumber). Never in exponent form.

#include <QString>

namespace books::fig {

QString amount(double v);               // gstrAmountFormat ("#0.00")
QString fixed(double v, int decimals);  // "#0.000" and the like
QString plain(double v);                // as many decimals as it has, no exponent ("1200", "300.5")
// The value a cell's text begins with, as the voucher grids take it ("12.5x" 12.5; "" and
// "abc" 0); grouping commas are ignored.
double value(const QString& text);
// The whole text as a number; false for anything that is not one (blank text is 0 when
// blankIsZero).
bool parse(const QString& text, double& out, bool blankIsZero = true);

}  // namespace books::fig
