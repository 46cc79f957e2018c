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
    if (!std::isfinite(v))
        return QStringLiteral("0");
    QString s = QString::number(v, 'f', 6);
    while (s.contains(u'.') && (s.endsWith(u'0') || s.endsWith(u'.')))
        s.chop(1);
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

double value(const QString& text)
{
    static const QRegularExpression lead(QStringLiteral("^\\s*([-+]?(\\d+\\.?\\d*|\\.\\d+))"));
    QString t = text;
    t.remove(u',');
    const auto m = lead.match(t);
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

bool parse(const QString& text, double& out, bool blankIsZero)
{
    static const QRegularExpression whole(QStringLiteral("^[-+]?(\\d+\\.?\\d*|\\.\\d+)$"));
    QString t = text.trimmed();
    t.remove(u',');
    if (t.isEmpty()) {
        out = 0;
        return blankIsZero;
    }
    if (!whole.match(t).hasMatch())
        return false;
    out = t.toDouble();
    return std::isfinite(out);
}

}  // namespace books::fig
