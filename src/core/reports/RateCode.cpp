#include "core/reports/RateCode.h"

#include "platform/AppPaths.h"
#include "platform/Messages.h"

#include <QFile>
#include <QStringList>

namespace mdlReports {

namespace {
// The letters of the digits 0 to 9 when the shop keeps no table of its own.
constexpr char kDefault[] = "XABCDEFGHI";

QString tableFile()
{
    return sd::paths::resources() + QStringLiteral("/EncryptPrate.ini");
}
}  // namespace

QString DefaultRateCodeTable()
{
    QStringList pairs;
    for (int d = 0; d < 10; ++d)
        pairs << QString::number(d) + u'=' + QLatin1Char(kDefault[d]);
    return pairs.join(u' ');
}

QString GetPrateCode(const QString& RateText)
{
    if (RateText.isEmpty())
        return QString();
    QFile f(tableFile());
    if (f.exists()) {
        if (!f.open(QIODevice::ReadOnly)) {
            sd::MsgBox(f.errorString(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
            return QString();
        }
        // One line per digit; a table saved with CR LF or LF alone reads the same.
        QStringList codes = QString::fromLocal8Bit(f.readAll()).split(u'\r');
        for (QString& c : codes)
            c.remove(u'\n');
        QString out;
        for (const QChar ch : RateText) {
            const int d = ch.isDigit() ? ch.digitValue() : -1;
            out += d >= 0 && d < codes.size() ? codes[d] : QString(ch);
        }
        return out;
    }
    // The whole part, backwards.
    QString whole = RateText.trimmed();
    const int point = whole.indexOf(u'.');
    if (point >= 0)
        whole.truncate(point);
    QString out;
    for (auto it = whole.crbegin(); it != whole.crend(); ++it)
        if (it->isDigit() && it->digitValue() >= 0 && it->digitValue() <= 9)
            out += QLatin1Char(kDefault[it->digitValue()]);
    return out;
}

}  // namespace mdlReports
