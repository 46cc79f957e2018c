/*
 * Builds a MIME message and sends it by SMTP through libcurl. Deliver is the entry that honours a
 * replaced transport; otherwise it calls Send, which checks the input, has BuildMessage make the
 * whole text in memory, and lets libcurl pull it through readPart. Send blocks its thread until
 * the mail is taken, fails, times out or is cancelled through the shared flag, and sorts libcurl's
 * code into a SendResult kind. ParseServer and ShownServer translate between a typed server and
 * its host and port.
 */
#include "platform/Smtp.h"

#include "platform/Http.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QUuid>
#include <curl/curl.h>

namespace sd::mail {

namespace {

Transport& transport()
{
    static Transport t;
    return t;
}

// No header may be split by a line break coming from outside.
QString oneLine(const QString& s)
{
    QString t = s;
    t.replace(QRegularExpression(QStringLiteral("[\\r\\n]+")), QStringLiteral(" "));
    return t.trimmed();
}

// Plain printable ASCII goes out as it is; anything else becomes a MIME encoded word, since
// headers are ASCII. "Café" gives =?UTF-8?B?Q2Fmw6k=?=.
QByteArray headerText(const QString& s)
{
    const QString t = oneLine(s);
    bool ascii = true;
    for (QChar c : t)
        if (c.unicode() > 126 || c.unicode() < 32)
            ascii = false;
    return ascii ? t.toLatin1() : "=?UTF-8?B?" + t.toUtf8().toBase64() + "?=";
}

// MIME allows at most 76 characters in a base64 line: 100 characters become lines of 76 and 24,
// and empty input gives no line.
QByteArray wrapped(const QByteArray& base64)
{
    QByteArray out;
    for (qsizetype i = 0; i < base64.size(); i += 76)
        out += base64.mid(i, 76) + "\r\n";
    return out;
}

QByteArray contentType(const QString& fileName)
{
    const QString ext = QFileInfo(fileName).suffix().toLower();
    if (ext == u"pdf")
        return "application/pdf";
    if (ext == u"xls")
        return "application/vnd.ms-excel";
    if (ext == u"xlsx")
        return "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";
    if (ext == u"txt" || ext == u"csv")
        return "text/plain";
    return "application/octet-stream";
}

// What is still to be sent starts at pos, which readPart moves from 0 up to data.size().
struct Upload {
    QByteArray data;
    qsizetype pos = 0;
};

// libcurl calls this until it returns 0, the end of the upload. A message of 100 bytes read with
// room for 64 gives 64, then 36, then 0.
size_t readPart(char* buf, size_t size, size_t nmemb, void* userp)
{
    auto* up = static_cast<Upload*>(userp);
    const qsizetype room = qsizetype(size * nmemb);
    const qsizetype n = std::min(room, up->data.size() - up->pos);
    if (n <= 0)
        return 0;
    memcpy(buf, up->data.constData() + up->pos, size_t(n));
    up->pos += n;
    return size_t(n);
}

// Checks the shape, not whether the address exists: one @ with text on both sides, and no blank,
// quote or angle bracket, as the address is later put between < and >.
bool validAddress(const QString& a)
{
    static const QRegularExpression re(QStringLiteral("^[^@\\s<>\"]+@[^@\\s<>\"]+$"));
    return re.match(a).hasMatch();
}

}  // namespace

QStringList SplitAddresses(const QString& addresses)
{
    QStringList out;
    // "one; , two" gives "one" and "two": blank pieces are dropped and the order is kept.
    for (const QString& a : addresses.split(QRegularExpression(QStringLiteral("[;,]")), Qt::SkipEmptyParts))
        if (!a.trimmed().isEmpty())
            out << a.trimmed();
    return out;
}

// An empty result means the attachment could not be read. A built message is never empty, because
// its headers are always written, and Send relies on that to tell the two apart.
QByteArray BuildMessage(const MailMessage& msg, const QString& boundary, QString* error)
{
    QByteArray attachment;
    QString fileName;
    if (!msg.attachmentPath.isEmpty()) {
        QFile f(msg.attachmentPath);
        if (!f.open(QIODevice::ReadOnly)) {
            if (error)
                *error = QStringLiteral("The file to attach cannot be read: ") + msg.attachmentPath;
            return {};
        }
        attachment = f.readAll();
        // The name is placed inside a quoted header value, which a quote of its own would end
        // early.
        fileName = oneLine(QFileInfo(msg.attachmentPath).fileName()).remove(u'"');
    }
    const QByteArray b = boundary.toLatin1();
    QByteArray m;
    // The C locale keeps day and month names in English, as mail dates require, whatever language
    // the computer uses.
    m += "Date: " + QLocale::c().toString(QDateTime::currentDateTime(), "ddd, dd MMM yyyy HH:mm:ss t").toLatin1() + "\r\n";
    m += "From: <" + oneLine(msg.from).toUtf8() + ">\r\n";
    QStringList to;
    for (const QString& a : msg.to)
        to << QLatin1Char('<') + oneLine(a) + QLatin1Char('>');
    m += "To: " + to.join(QStringLiteral(", ")).toUtf8() + "\r\n";
    m += "Subject: " + headerText(msg.subject) + "\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += "Content-Type: multipart/mixed; boundary=\"" + b + "\"\r\n\r\n";
    m += "--" + b + "\r\n";
    m += "Content-Type: text/html; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    // Base64 keeps the lines short and in ASCII, and as its alphabet has no hyphen, no line of the
    // body can be mistaken for a boundary.
    m += wrapped(msg.htmlBody.toUtf8().toBase64());
    // Without an attachment path fileName is still empty, and the message has the HTML part alone.
    if (!fileName.isEmpty()) {
        m += "--" + b + "\r\n";
        m += "Content-Type: " + contentType(fileName) + "; name=\"" + headerText(fileName) + "\"\r\n";
        m += "Content-Transfer-Encoding: base64\r\n";
        m += "Content-Disposition: attachment; filename=\"" + headerText(fileName) + "\"\r\n\r\n";
        m += wrapped(attachment.toBase64());
    }
    // The two hyphens after the boundary mark the end of the last part.
    m += "--" + b + "--\r\n";
    return m;
}

// Returns nothing for text that is blank or malformed. "mail:587" gives host mail and port 587,
// and "mail" alone takes defaultPort.
std::optional<ServerAddress> ParseServer(const QString& text, int defaultPort)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    ServerAddress a;
    a.port = defaultPort;
    QString portText;
    bool hasPort = false;
    if (t.startsWith(u'[')) {
        // An IPv6 address keeps its colons inside the brackets.
        const qsizetype close = t.indexOf(u']');
        if (close < 0)
            return std::nullopt;
        // For "[::1]:25" the closing bracket is at 4, so the host is the three characters "::1"
        // and the rest is ":25".
        a.host = t.mid(1, close - 1);
        const QString rest = t.mid(close + 1);
        if (!rest.isEmpty()) {
            if (!rest.startsWith(u':'))
                return std::nullopt;
            portText = rest.mid(1);
            hasPort = true;
        }
    } else if (t.count(u':') == 1) {
        a.host = t.section(u':', 0, 0).trimmed();
        portText = t.section(u':', 1).trimmed();
        hasPort = true;
    } else {
        // Text with several colons and no brackets also lands here and is then refused, as the
        // host name pattern has no colon; an IPv6 address needs its brackets.
        a.host = t;
    }
    // Only what a host name or address is made of: nothing that would change the server's URL.
    static const QRegularExpression hostName(QStringLiteral("^[A-Za-z0-9._-]+$"));
    static const QRegularExpression v6(QStringLiteral("^[0-9A-Fa-f:.]+$"));
    if (!(t.startsWith(u'[') ? v6 : hostName).match(a.host).hasMatch())
        return std::nullopt;
    // A colon with nothing after it, as in "mail:", is refused here and does not fall back to the
    // default port.
    if (hasPort) {
        bool ok = false;
        const int p = portText.toInt(&ok);
        if (!ok || p <= 0 || p > 65535)
            return std::nullopt;
        a.port = p;
    }
    return a;
}

QString ShownServer(const QString& host, int port)
{
    const QString h = sd::http::ShownHost(oneLine(host));
    // A host with a colon gets its brackets back, so "::1" and 25 show as "[::1]:25" and the port
    // stays readable.
    return (h.contains(u':') ? u'[' + h + u']' : h) + u':' + QString::number(port);
}

namespace {

int mailProgress(void* clientp, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // The flag is atomic because Send blocks its own thread, so a cancel has to come from another;
    // a null pointer means the sending cannot be cancelled.
    const auto* cancel = static_cast<const std::atomic<bool>*>(clientp);
    return cancel && cancel->load() ? 1 : 0;  // non-zero makes libcurl give up
}

SendResult mailResult(SendResult::Kind kind, const QString& message, const QString& detail = QString())
{
    SendResult r;
    r.kind = kind;
    r.message = message;
    r.detail = detail;
    return r;
}

}  // namespace

SendResult Send(const SmtpConfig& cfg, const MailMessage& msg, const std::atomic<bool>* cancel)
{
    using Kind = SendResult::Kind;
    // Everything that can be checked locally comes before any libcurl handle exists, so these
    // returns have nothing to release.
    if (cfg.host.trimmed().isEmpty())
        return mailResult(Kind::NotSet, QStringLiteral("The mail server is not set."));
    if (!validAddress(oneLine(msg.from)))
        return mailResult(Kind::BadInput, QStringLiteral("The sender's e-mail address is not valid: ") + msg.from);
    if (msg.to.isEmpty())
        return mailResult(Kind::BadInput, QStringLiteral("Please give the e-mail address to send to."));
    for (const QString& a : msg.to)
        if (!validAddress(oneLine(a)))
            return mailResult(Kind::BadInput, QStringLiteral("The e-mail address is not valid: ") + a);

    QString buildError;
    Upload up;
    // A fresh UUID gives each message its own boundary.
    up.data = BuildMessage(msg, QStringLiteral("=_SD_") + QUuid::createUuid().toString(QUuid::Id128), &buildError);
    if (up.data.isEmpty())
        return mailResult(Kind::BadInput, buildError);

    CURL* curl = sd::http::CurlReady() ? curl_easy_init() : nullptr;
    if (!curl)
        return mailResult(Kind::Failed, QStringLiteral("The mail sender could not be started."));

    const QString host = cfg.host.trimmed();
    const QString where = ShownServer(host, cfg.port);
    // On port 465 TLS starts with the connection itself, which is the smtps scheme. On other ports
    // the talk starts plain and is upgraded by STARTTLS, as CURLOPT_USE_SSL asks below.
    const bool implicitSsl = cfg.ssl && cfg.port == 465;
    const QByteArray url = QStringLiteral("%1://%2:%3")
                               .arg(implicitSsl ? QStringLiteral("smtps") : QStringLiteral("smtp"),
                                    host.contains(u':') ? u'[' + host + u']' : host)
                               .arg(cfg.port)
                               .toUtf8();
    const QByteArray user = cfg.user.toUtf8();
    const QByteArray pass = cfg.password.toUtf8();
    const QByteArray from = "<" + oneLine(msg.from).toUtf8() + ">";
    curl_slist* rcpt = nullptr;
    // curl_slist_append copies the text, so the temporary may go; the list itself must live until
    // the transfer is over.
    for (const QString& a : msg.to)
        rcpt = curl_slist_append(rcpt, ("<" + oneLine(a).toUtf8() + ">").constData());

    char errbuf[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // Without a user name no login is set up, for servers that take mail without one.
    if (!user.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, pass.constData());
    }
    // CURLUSESSL_ALL makes the transfer fail when the server offers no TLS, so the password and
    // mail do not go out in plain text.
    if (cfg.ssl)
        curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, rcpt);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, readPart);
    // libcurl keeps just the pointer here, as it does for the recipient list, errbuf and cancel,
    // so all of them must outlive curl_easy_perform.
    curl_easy_setopt(curl, CURLOPT_READDATA, &up);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(up.data.size()));
    // Connecting gets at most 30 seconds of the total: a limit of 60 leaves 30 to connect, a limit
    // of 20 leaves all 20.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(std::min(cfg.timeoutSeconds, 30)));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, long(cfg.timeoutSeconds));
    // Keeps libcurl from using signals for its timeouts, which would disturb a program with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 0L);  // the dialogue carries the password
    // libcurl asks this about once a second even while the server is silent.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, mailProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, cancel);

    const CURLcode rc = curl_easy_perform(curl);
    // Released before the result is looked at, so none of the returns below has to do it; errbuf
    // is this function's own and can still be read.
    curl_slist_free_all(rcpt);
    curl_easy_cleanup(curl);
    if (rc == CURLE_OK)
        return mailResult(Kind::Sent, QString());

    // libcurl does not fill the buffer for every error, so the general text for the code stands in
    // when it is empty.
    QString detail = QString::fromUtf8(errbuf).trimmed();
    if (detail.isEmpty())
        detail = QString::fromUtf8(curl_easy_strerror(rc));
    // Must come before the log line and the results below, which both carry detail. The test for
    // empty matters, because replacing an empty string would put the stars between all characters.
    if (!pass.isEmpty())
        detail.replace(cfg.password, QStringLiteral("****"));
    qWarning().noquote() << "mail to" << where << "not sent:" << detail;
    // The message is worded for the user and detail keeps libcurl's reason. Codes with the same
    // remedy share a kind, and any code not listed ends as Failed.
    switch (rc) {
    case CURLE_ABORTED_BY_CALLBACK:
        return mailResult(Kind::Cancelled, QStringLiteral("The mail was not sent: sending was cancelled."), detail);
    case CURLE_URL_MALFORMAT:
        return mailResult(Kind::BadServer, QStringLiteral("The mail server %1 is not a valid server name.").arg(where), detail);
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        return mailResult(Kind::Unreachable, QStringLiteral("The mail server %1 could not be reached.").arg(where), detail);
    case CURLE_OPERATION_TIMEDOUT:
        return mailResult(Kind::TimedOut,
                      QStringLiteral("The mail server %1 did not answer within %2 seconds.").arg(where).arg(cfg.timeoutSeconds),
                      detail);
    case CURLE_LOGIN_DENIED:
        return mailResult(Kind::LoginRefused, QStringLiteral("The mail server refused the sender's e-mail ID or password."), detail);
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
        return mailResult(Kind::NotSecure, QStringLiteral("A secure connection to the mail server %1 could not be made.").arg(where),
                      detail);
    default:
        return mailResult(Kind::Failed, QStringLiteral("The mail server %1 did not take the mail.").arg(where), detail);
    }
}

// An empty t brings back the real sending in Deliver; the old transport is returned so that the
// caller can restore it.
Transport SetTransport(Transport t)
{
    Transport old = std::move(transport());
    transport() = std::move(t);
    return old;
}

SendResult Deliver(const SmtpConfig& cfg, const MailMessage& msg, const std::atomic<bool>* cancel)
{
    return transport() ? transport()(cfg, msg, cancel) : Send(cfg, msg, cancel);
}

}  // namespace sd::mail
