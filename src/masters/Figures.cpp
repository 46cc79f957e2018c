/*
 * Forwards number formatting and parsing to the mdlMain helpers; amount also reads the shared
 * format in AppState, so its text follows that setting.
 */
#include "masters/Figures.h"

#include "core/AppState.h"
#include "core/Helpers.h"

namespace masters::fig {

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

std::optional<double> parse(const QString& t)
{
    return mdlMain::ParseNumber(t);
}

}  // namespace masters::fig
