/*
 * Turns URL templates and stored settings into gateway requests, and gateway responses into words
 * for the user. FillUrl works in two passes, tags to markers and then markers to encoded values,
 * so that values never meet the tag search. The credits queries are built from a GatewaySettings
 * that ReadGatewaySettings has filled, with the same encoding helper. Responses are worded by
 * AnswerText, which names host and port but not the rest of the URL.
 */
#include "core/messaging/SmsGateway.h"

#include "core/Settings.h"

#include <QRegularExpression>
#include <QUrl>

namespace messaging {

namespace {

int hexDigit(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    // -1 is distinct from the valid digit 0; bytes of a multi-byte character end here too.
    return -1;
}

QString encoded(const QString& value)
{
    // The encoder writes UTF-8 bytes as escapes, so its result is plain ASCII and Latin-1 loses
    // nothing: "a&b" becomes "a%26b".
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// The place of a value in the template while the others are sought: a character of the
// private use area, which no URL holds (any there is taken out first).
QChar marker(qsizetype i)
{
    // FillUrl strips 0xE000 to 0xE0FF from the template, which covers the markers of 256 values.
    return QChar(char16_t(0xE000 + i));
}

QString withHost(QString host, const QString& pathAndQuery)
{
    host = host.trimmed();
    // An unset host has to stay empty here; otherwise the path would be returned as if it were an
    // address.
    if (host.isEmpty())
        return QString();
    if (!host.contains(QStringLiteral("://")))
        host.prepend(QStringLiteral("https://"));
    // The path begins with "/", so trailing slashes of the host would double it.
    while (host.endsWith(u'/'))
        host.chop(1);
    return host + pathAndQuery;
}

}  // namespace

QString DecodeStoredEscapes(const QString& text)
{
    if (!text.contains(u'%'))
        return text;
    // Bytes are gathered first and read as UTF-8 at the end, because one character may span
    // several escapes: "%C3%A9" is a single "é".
    QByteArray bytes;
    const QByteArray utf8 = text.toUtf8();
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (c == '%' && i + 2 < utf8.size()) {
            const int hi = hexDigit(QChar::fromLatin1(utf8[i + 1]));
            const int lo = hexDigit(QChar::fromLatin1(utf8[i + 2]));
            if (hi >= 0 && lo >= 0) {
                bytes += char(hi * 16 + lo);
                // Skips the two digits; the decoded byte is not looked at again, so "%2520" gives
                // "%20" and not a blank.
                i += 2;
                continue;
            }
        }
        bytes += c;
    }
    return QString::fromUtf8(bytes);
}

QString ConfirmationPrompt(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("%20"), QStringLiteral(" "));
    t.replace(QStringLiteral("%0"), QStringLiteral(" "));
    // Has to come last: done first, "%20" would turn into a blank followed by "20".
    t.replace(u'%', u' ');
    return t;
}

// Example: "to=NO&msg=TXT" with NO as 123 and TXT as "a&NO" first holds two markers, then becomes
// "to=123&msg=a%26NO"; the NO inside the text is left alone.
QString FillUrl(const QString& apiTemplate, const QVector<UrlValue>& values)
{
    // Line breaks and tabs are taken out as a browser takes them out of an address: the sample
    // templates are written over several lines.
    QString t = apiTemplate.trimmed();
    t.removeIf([](QChar c) {
        return c == u'\r' || c == u'\n' || c == u'\t' || (c.unicode() >= 0xE000 && c.unicode() < 0xE100);
    });
    QStringList put;
    for (const UrlValue& v : values) {
        const QChar m = marker(put.size());
        bool placed = false;
        for (const QString& tag : v.tags)
            if (!tag.isEmpty() && t.contains(tag)) {
                t.replace(tag, QString(m));
                placed = true;
                // The first tag found settles the value; its other tags, if the template holds
                // them as well, stay as text.
                break;
            }
        if (!placed && v.appendWhenMissing) {
            t += m;
            placed = true;
        }
        // An entry is added even for a value that found no place, since the size of the list
        // numbers the next marker and the loop below pairs them by index.
        put << (placed ? encoded(v.value) : QString());
    }
    for (qsizetype i = 0; i < put.size(); ++i)
        t.replace(marker(i), put[i]);
    return t;
}

QString MaskSecrets(const QString& url)
{
    // Group 1 keeps the separator and group 2 the field name, so only the value goes:
    // "?api_key=abc&to=5" reads "?api_key=****&to=5".
    static const QRegularExpression field(
        QStringLiteral("([?&;\\s]|^)([A-Za-z0-9_.\\-]*(?:key|pass|pwd|token|secret|auth|hash|sign)[A-Za-z0-9_.\\-]*)=([^&#\\s]+)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression userinfo(QStringLiteral("(://[^/:@\\s]*:)[^@/\\s]+@"));
    QString t = url;
    t.replace(field, QStringLiteral("\\1\\2=****"));
    t.replace(userinfo, QStringLiteral("\\1****@"));
    return t;
}

GatewaySettings ReadGatewaySettings(sd::Db& db)
{
    auto get = [&db](const QString& key, const QString& def = QString()) {
        return mdlMain::AppSetting(db, key, false, def);
    };
    GatewaySettings s;
    s.creditsHost = get(settingkeys::CreditsHost).trimmed();
    s.creditsUser = get(settingkeys::CreditsUser);
    s.creditsPassword = mdlMain::SecretSetting(db, settingkeys::CreditsPassword);
    s.bulkCreditsHost = get(settingkeys::BulkCreditsHost).trimmed();
    s.bulkApiKey = mdlMain::SecretSetting(db, settingkeys::BulkApiKey);
    s.providerName = get(settingkeys::ProviderName).trimmed();
    s.startPage = get(settingkeys::StartPage).trimmed();
    s.testNumber = get(settingkeys::TestNumber).trimmed();
    bool ok = false;
    const int seconds = get(settingkeys::TimeoutSeconds, QStringLiteral("30")).toInt(&ok);
    // Text, zero and negative numbers fall back to 30 seconds, and large ones are capped: 900
    // gives 600.
    s.timeoutSeconds = ok && seconds > 0 ? std::min(seconds, 600) : 30;
    return s;
}

QString CreditsUrl(const GatewaySettings& s)
{
    return withHost(s.creditsHost, QStringLiteral("/api/credits.php?username=") + encoded(s.creditsUser) +
                                       QStringLiteral("&password=") + encoded(s.creditsPassword));
}

QString BulkCreditsUrl(const GatewaySettings& s)
{
    return withHost(s.bulkCreditsHost, QStringLiteral("/api/v3/index.php?method=account.credits&api_key=") +
                                           encoded(s.bulkApiKey) + QStringLiteral("&format=XML"));
}

QString AnswerText(const sd::http::Response& r, int timeoutSeconds, const QString& url)
{
    if (r.answered) {
        const QString page = QString::fromUtf8(r.body);
        const QString head = r.ok() ? QStringLiteral("The SMS gateway answered (status %1):").arg(r.status)
                                    : QStringLiteral("The SMS gateway refused the request with status %1:").arg(r.status);
        // The page is appended rather than passed through arg, so a "%1" in it stays as it is.
        return head + QStringLiteral("\n\n") + page;
    }
    const QUrl u(url.trimmed());
    QString where = sd::http::ShownHost(u.host());
    // port() is -1 when the URL names none, and then the host stands alone.
    if (u.port() > 0)
        where += u':' + QString::number(u.port());
    if (r.timedOut)
        return QStringLiteral("The SMS gateway %1 did not answer within %2 seconds: try again later.").arg(where).arg(timeoutSeconds);
    // An empty host is caught here because the messages below would have no name to show.
    if (r.badAddress || where.isEmpty())
        return QStringLiteral("The SMS gateway's address is not a web address: it must begin with http:// or https:// "
                              "and name the gateway's host. Check the address in the SMS scheme.");
    if (r.hostNotFound)
        return QStringLiteral("The SMS gateway's host %1 could not be found: check the address in the SMS scheme and "
                              "this computer's network.")
            .arg(where);
    if (r.unreachable)
        return QStringLiteral("The SMS gateway %1 could not be reached: check the address and port in the SMS scheme, and "
                              "this computer's network.")
            .arg(where);
    return QStringLiteral("The SMS gateway %1 could not be asked: check the address in the SMS scheme.").arg(where);
}

}  // namespace messaging
