#include "core/reports/RateCode.h"

#include "core/Helpers.h"
#include "platform/AppPaths.h"
#include "platform/Messages.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace mdlReports {

namespace {
// The letters of the digits 0 to 9 when the shop keeps no table of its own. Labels printed with
// them are on the shelves: they stay.
constexpr char kDefault[] = "XABCDEFGHI";

QString tableFile()
{
    return sd::paths::resources() + QStringLiteral("/EncryptPrate.ini");
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

QString failed(const QString& why)
{
    sd::MsgBox(why, sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    return QString();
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
    if (QFile::exists(tableFile())) {
        // One line per digit, whatever ends the lines; a digit's code is its line's last character.
        static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
        const QStringList lines = mdlSalesPrint::ReadWriteTextFile(tableFile(), true).split(lineEnd);
        QString out;
        for (const QChar ch : RateText) {
            if (!isDigit(ch)) {
                out += ch;
                continue;
            }
            const int d = ch.digitValue();
            // A digit without a code stops the whole code: printing the digit itself would put
            // the real rate on the label.
            if (d >= lines.size() || lines[d].isEmpty())
                return failed(QStringLiteral("The rate code table %1 has no code for the digit %2.").arg(tableFile()).arg(d));
            out += lines[d].back();
        }
        return out;
    }
    if (!mdlMain::ParseNumber(RateText))
        return failed(QStringLiteral("The rate \"%1\" is not a number.").arg(RateText));
    // The whole part, backwards.
    QString whole = RateText.trimmed();
    const qsizetype point = whole.indexOf(u'.');
    if (point >= 0)
        whole.truncate(point);
    QString out;
    for (auto it = whole.crbegin(); it != whole.crend(); ++it)
        if (isDigit(*it))
            out += QLatin1Char(kDefault[it->digitValue()]);
    return out;
}

}  // namespace mdlReports
