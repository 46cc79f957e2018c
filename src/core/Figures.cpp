#include "core/Figures.h"

#include "core/AppState.h"
#include "core/Helpers.h"

namespace fig {

std::optional<double> parse(const QString& text)
{
    return mdlMain::ParseNumber(text);
}

bool parse(const QString& text, double& out, bool blankIsZero)
{
    if (text.trimmed().isEmpty()) {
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

QString text(double value)
{
    return mdlMain::NumberText(value);
}

QString text(double value, int decimals)
{
    return mdlMain::NumberText(value, decimals);
}

QString amount(double value)
{
    return mdlMain::FormatNumber(value, AppState.gstrAmountFormat);
}

}  // namespace fig
