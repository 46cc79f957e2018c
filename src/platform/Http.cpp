/*
 * Fetches a web address with libcurl in one blocking call and turns the result into a Response.
 * keep collects the body up to the caller's limit; the status and error flags are set after the
 * transfer. An HTTP error status still counts as answered, as the flags describe transfers that
 * failed.
 */
#include "platform/Http.h"

#include <algorithm>
#include <curl/curl.h>

namespace sd::http {

namespace {

struct Sink {
    QByteArray data;
    qsizetype max = 0;
};

// With max 10 and 8 bytes held, a piece of 5 adds 2 and still returns 5; a smaller number would
// make curl abort the transfer.
size_t keep(char* ptr, size_t size, size_t nmemb, void* userp)
{
    auto* s = static_cast<Sink*>(userp);
    const qsizetype n = qsizetype(size * nmemb);
    const qsizetype room = std::max<qsizetype>(0, s->max - s->data.size());
    s->data.append(ptr, std::min(n, room));
    return size * nmemb;  // a long answer is cut, not failed
}

}  // namespace

// The static makes the global start run once, even when several threads ask at the same time.
bool CurlReady()
{
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

Response Get(const QString& url, int timeoutSeconds, qsizetype maxBody)
{
    Response r;
    CURL* curl = CurlReady() ? curl_easy_init() : nullptr;
    if (!curl) {
        r.error = QStringLiteral("The web client could not be started.");
        return r;
    }
    const QByteArray target = url.trimmed().toUtf8();
    // At least 1, because curl does not read 0 as a short limit; a long, because curl_easy_setopt
    // takes one from its variable arguments.
    const long limit = std::max(1, timeoutSeconds);
    Sink sink;
    sink.max = maxBody;
    char errbuf[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, target.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, keep);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, limit);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, limit);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 0L);  // the request carries the gateway's key

    const CURLcode rc = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    r.body = sink.data;
    r.status = int(status);
    if (rc == CURLE_OK) {
        r.answered = status > 0;
        return r;
    }
    r.timedOut = rc == CURLE_OPERATION_TIMEDOUT;
    r.hostNotFound = rc == CURLE_COULDNT_RESOLVE_HOST || rc == CURLE_COULDNT_RESOLVE_PROXY;
    r.unreachable = rc == CURLE_COULDNT_CONNECT || r.hostNotFound;
    r.badAddress = rc == CURLE_URL_MALFORMAT || rc == CURLE_UNSUPPORTED_PROTOCOL;
    // curl may leave the buffer empty; the general text for the result code is used then.
    r.error = QString::fromUtf8(errbuf).trimmed();
    if (r.error.isEmpty())
        r.error = QString::fromUtf8(curl_easy_strerror(rc));
    return r;
}

QString ShownHost(const QString& host)
{
    constexpr qsizetype kMost = 48;
    const QString h = host.trimmed();
    // A host of 60 characters shows its first 32, three dots and its last 13, which makes 48.
    return h.size() > kMost ? h.left(kMost - 16) + QStringLiteral("...") + h.right(13) : h;
}

}  // namespace sd::http
