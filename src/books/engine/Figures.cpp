#include "books/engine/Figures.h"

#include "core/AppState.h"
#include "core/Helpers.h"

#include <QRegularExpression>
#include <cmath>

namespace books::fig {

QString amount(double v) { return mdlMain::FormatNumber(std::isfinite(v) ? v : 0, AppState.gstrAmountFormat); }

QString fixed(double v, int decimals)
{
    return mdlMain::FormatNumber(std::isfinite(v) ? v : 0, QStringLiteral("#0.") + QString(qMax(0, decimals), u'0'));
}

QString plain(double v)
{
    return mdlMain::NumberText(std::isfinite(v) ? mdlMain::RoundTo(v, 6) : 0);
}

double value(const QString& text)
{
    static const QRegularExpression lead(QStringLiteral("^\\s*([-+]?(\\d+\\.?\\d*|\\.\\d+))"));
    QString t = text;
    t.remove(u',');
    const auto m = lead.match(t);
    return m.hasMatch() ? mdlMain::ParseNumber(m.captured(1)).value_or(0) : 0.0;
}

bool parse(const QString& text, double& out, bool blankIsZero)
{
    QString t = text.trimmed();
    t.remove(u',');
    if (t.isEmpty()) {
        out = 0;
        return blankIsZero;
    }
    const auto number = mdlMain::ParseNumber(t);
    if (number)
        out = *number;
    return number.has_value();
}

}  // namespace books::fig
