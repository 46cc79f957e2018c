#include "masters/Figures.h"

#include "core/AppState.h"
#include "core/Helpers.h"

#include <QRegularExpression>
#include <cmath>

namespace masters::fig {

QString text(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    const double a = std::fabs(value);
    const int whole = a < 1 ? 1 : static_cast<int>(std::floor(std::log10(a))) + 1;
    QString s = QString::number(value, 'f', qMax(0, 15 - whole));
    if (s.contains(u'.')) {
        while (s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(u'.'))
            s.chop(1);
    }
    return s == u"-0" ? QStringLiteral("0") : s;
}

QString text(double value, int decimals)
{
    decimals = qMax(0, decimals);
    const double r = std::isfinite(value) ? mdlMain::RoundTo(value, decimals) : 0;
    return QString::number(r == 0 ? 0.0 : r, 'f', decimals);
}

QString amount(double value)
{
    return mdlMain::FormatNumber(value, AppState.gstrAmountFormat);
}

std::optional<double> parse(const QString& t)
{
    static const QRegularExpression number(QStringLiteral("^[-+]?(\\d+\\.?\\d*|\\.\\d+)$"));
    const QString s = t.trimmed();
    if (!number.match(s).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double v = s.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

}  // namespace masters::fig
