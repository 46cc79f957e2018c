/*
 * Turns doubles into text, with NaN and infinity shown as 0 and a negative number of decimals as
 * none.
 */
#include "books/engine/Figures.h"

#include "core/Helpers.h"

#include <cmath>

namespace books::fig {

QString fixed(double v, int decimals)
{
    return mdlMain::FormatNumber(std::isfinite(v) ? v : 0, QStringLiteral("#0.") + QString(qMax(0, decimals), u'0'));
}

QString plain(double v)
{
    return mdlMain::NumberText(std::isfinite(v) ? mdlMain::RoundTo(v, 6) : 0);
}

}  // namespace books::fig
