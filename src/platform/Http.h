#pragma once
// One HTTP GET through libcurl, as the SMS gateways are asked: the whole answer or why there
// is none, within a time limit. Only http and https are followed, redirects included.

#include <QByteArray>
#include <QString>

namespace sd::http {

struct Response {
    bool answered = false;  // the server sent a status line
    int status = 0;         // its HTTP status
    QByteArray body;        // at most the size asked for
    bool timedOut = false;  // no whole answer within the time limit
    bool unreachable = false;  // the host could not be found or refused the connection
    bool hostNotFound = false; // of those: no such host
    bool badAddress = false;   // the URL is no http or https address
    QString error;          // libcurl's reason when there is no answer
    bool ok() const { return answered && status >= 200 && status < 300; }
};

// Asks url and waits at most timeoutSeconds for the whole answer; a body longer than maxBody
// is cut there.
Response Get(const QString& url, int timeoutSeconds, qsizetype maxBody = 1 << 20);

// A host name as a message shows it: a long one cut to its start and end.
QString ShownHost(const QString& host);

// libcurl made ready once for the whole program (mail and gateway alike); false when it cannot be.
bool CurlReady();

}  // namespace sd::http
