#pragma once
// Numbers as the books windows show and read them: amounts in the company's format, fixed
// decimals, and the value of a typed cell, through the program's one number-to-text helper and
// one parser (mdlMain::NumberText, fig::value and fig::parse). Never in exponent form.

#include "core/Figures.h"

#include <QString>

namespace books::fig {

using ::fig::amount;                    // gstrAmountFormat ("#0.00")
QString fixed(double v, int decimals);  // "#0.000" and the like
QString plain(double v);                // as many decimals as it has, no exponent ("1200", "300.5")
// A cell's text as a number: what the total counts is what is posted ("12abc" is no number).
using ::fig::parse;
using ::fig::value;

}  // namespace books::fig
