/*
 * Thin layer between the windows' text and the number routines of mdlMain, which do the parsing,
 * rounding and writing. What it adds is the company's choice of decimals, taken from the format
 * strings in AppState at each call, so a company switch takes effect at once.
 */
#include "core/Figures.h"

#include "core/AppState.h"
#include "core/Helpers.h"

#include <cmath>

namespace fig {

namespace {
int decimalsOf(const QString& format)
{
    // For "#0.00" the point is at 2 and the size is 5, so 5 - 2 - 1 = 2 decimals; "#0" has no
    // point and gives 0.
    const qsizetype dot = format.indexOf(u'.');
    return dot < 0 ? 0 : static_cast<int>(format.size() - dot - 1);
}
}  // namespace

std::optional<double> parse(const QString& text)
{
    return mdlMain::ParseNumber(text);
}

bool parse(const QString& text, double& out, bool blankIsZero)
{
    if (text.trimmed().isEmpty()) {
        // Blank text sets out to 0 even when the result is false, whereas text that is no number
        // leaves out untouched.
        out = 0;
        return blankIsZero;
    }
    const auto number = mdlMain::ParseNumber(text);
    if (number)
        out = *number;
    return number.has_value();
}

double value(const QString& text)
{
    return mdlMain::ParseNumber(text).value_or(0);
}

QString notANumber(const QString& text, const QString& what)
{
    return QStringLiteral("\"") + text.trimmed() + QStringLiteral("\" is not a number. Please enter ") + what +
           QStringLiteral(" in digits, with a point for decimals (12.50).");
}

QString text(double value)
{
    return mdlMain::NumberText(value);
}

QString text(double value, int decimals)
{
    return mdlMain::NumberText(value, decimals);
}

QString textUpTo(double value, int decimals)
{
    // Rounding comes first, then the shortest text: 2.3456 to 2 decimals gives "2.35", and 12.5
    // stays "12.5".
    return mdlMain::NumberText(std::isfinite(value) ? mdlMain::RoundTo(value, decimals) : 0);
}

QString amount(double value)
{
    return mdlMain::FormatNumber(value, AppState.gstrAmountFormat);
}

QString qty(double value)
{
    return mdlMain::FormatNumber(value, AppState.gstrQtyFormat);
}

QString rate(double value)
{
    return mdlMain::FormatNumber(value, AppState.gstrRateFormat);
}

QString amount(double value, double* readBack)
{
    // readBack is written on every path, so it must point to a double.
    return mdlMain::NumberText(value, amountDecimals(), readBack);
}

QString qty(double value, double* readBack)
{
    return mdlMain::NumberText(value, decimalsOf(AppState.gstrQtyFormat), readBack);
}

int amountDecimals()
{
    return decimalsOf(AppState.gstrAmountFormat);
}

int rateDecimals()
{
    return decimalsOf(AppState.gstrRateFormat);
}

// RoundTo adds a tiny allowance before cutting, so 1.005, held as slightly less, still becomes
// 1.01 at two decimals, and -1.005 becomes -1.01.
double roundAmount(double value)
{
    // A figure that is no number (a tax of -100 % inside an inclusive rate) counts as 0 rather
    // than reaching a total or a saved column as "nan" or "inf".
    return mdlMain::RoundTo(std::isfinite(value) ? value : 0, amountDecimals());
}

}  // namespace fig
