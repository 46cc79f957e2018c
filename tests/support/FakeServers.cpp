/*
 * Plays the far end of a mail or HTTP exchange on a thread of its own, with Qt's blocking waits,
 * so no event loop has to run. Both constructors wait on a promise until the thread listens and
 * its port is known, so a test can connect at once. The SMTP server serves one connection and then
 * hands its log over through promise_. The HTTP server serves connections one after another until
 * stop_ is set, sharing requests_ with the test under mutex_.
 */
#include "support/FakeServers.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>
#include <chrono>

namespace sdtest {

FakeSmtp::FakeSmtp()
{
    std::promise<quint16> port;
    auto portReady = port.get_future();
    thread_ = std::thread([this, p = std::move(port)]() mutable { run(p); });
    port_ = portReady.get();
}

// run() ends by itself, so joining is enough; a test that never connects waits here until the 30 s
// limit runs out.
FakeSmtp::~FakeSmtp()
{
    thread_.join();
}

void FakeSmtp::run(std::promise<quint16>& port)
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    port.set_value(server.serverPort());
    QByteArray log;
    if (server.waitForNewConnection(30000)) {
        QTcpSocket* s = server.nextPendingConnection();
        auto say = [s](const QByteArray& line) {
            s->write(line + "\r\n");
            s->waitForBytesWritten(30000);
        };
        say("220 fake ESMTP");
        bool inData = false;
        bool authPending = false;
        bool open = true;
        while (open && s->state() == QAbstractSocket::ConnectedState) {
            // Lines already buffered are taken before waiting, as no further data may come to end
            // the wait.
            if (!s->canReadLine() && !s->waitForReadyRead(30000))
                break;
            while (s->canReadLine()) {
                const QByteArray line = s->readLine();
                log += line;
                const QByteArray cmd = line.trimmed().toUpper();
                // After a bare AUTH PLAIN the next line holds the credentials and must not be read
                // as a command.
                if (authPending) {
                    authPending = false;
                    say("235 ok");
                } else if (inData) {
                    // The raw line is compared, so mail text such as " ." does not end the mail.
                    if (line == ".\r\n") {
                        inData = false;
                        say("250 queued");
                    }
                } else if (cmd.startsWith("EHLO")) {
                    say("250-fake\r\n250 AUTH PLAIN");
                } else if (cmd == "AUTH PLAIN") {
                    authPending = true;
                    say("334 ");
                } else if (cmd.startsWith("AUTH PLAIN ")) {
                    say("235 ok");
                } else if (cmd == "DATA") {
                    inData = true;
                    say("354 go on");
                } else if (cmd == "QUIT") {
                    say("221 bye");
                    open = false;
                } else {
                    say("250 ok");
                }
            }
        }
        s->disconnectFromHost();
    }
    // Set however the dialogue ended, so dialogue() returns an empty log when nobody connected.
    promise_.set_value(log);
}

quint16 closedPort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost);
    const quint16 p = s.serverPort();
    s.close();
    return p;
}

FakeHttp::FakeHttp() : FakeHttp(Answer{}) {}

FakeHttp::FakeHttp(Answer answer) : answer_(std::move(answer))
{
    std::promise<quint16> port;
    auto portReady = port.get_future();
    thread_ = std::thread([this, p = std::move(port)]() mutable { run(p); });
    port_ = portReady.get();
}

FakeHttp::~FakeHttp()
{
    // Must come before the join, since run() loops until it sees the flag.
    stop_ = true;
    thread_.join();
}

QList<QByteArray> FakeHttp::requests() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

bool FakeHttp::waitForRequests(int n) const
{
    std::unique_lock<std::mutex> lock(mutex_);
    // The count is tested under the lock first, so requests that came before the call count too.
    return came_.wait_for(lock, std::chrono::seconds(30), [&] { return requests_.size() >= n; });
}

QString FakeHttp::value(const QByteArray& target, const QString& key)
{
    const QUrl url(QStringLiteral("http://x") + QString::fromLatin1(target));
    return QUrlQuery(url).queryItemValue(key, QUrl::FullyDecoded);
}

void FakeHttp::run(std::promise<quint16>& port)
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    port.set_value(server.serverPort());
    // Short waits in a loop, each with its limit, so the server ends soon after the test.
    while (!stop_) {
        if (!server.waitForNewConnection(50))
            continue;
        QTcpSocket* s = server.nextPendingConnection();
        QByteArray head;
        // At most 600 waits of 50 ms, about 30 s, for the blank line that ends the head.
        for (int i = 0; i < 600 && !stop_ && !head.contains("\r\n\r\n"); ++i)
            if (s->bytesAvailable() > 0 || s->waitForReadyRead(50))
                head += s->readAll();
        const QList<QByteArray> first = head.left(head.indexOf("\r\n")).split(' ');
        if (first.size() >= 2) {
            std::lock_guard<std::mutex> lock(mutex_);
            // Noted before the answer goes out, so a client that has its answer finds its request
            // listed.
            requests_ << first[1];
            came_.notify_all();
        }
        if (answer_.silent) {
            while (!stop_ && s->state() == QAbstractSocket::ConnectedState)
                s->waitForReadyRead(50);
        } else {
            const QByteArray reason = answer_.status < 400 ? "OK" : "Error";
            s->write("HTTP/1.1 " + QByteArray::number(answer_.status) + ' ' + reason +
                     "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
                     QByteArray::number(answer_.body.size()) + "\r\nConnection: close\r\n\r\n" + answer_.body);
            s->waitForBytesWritten(5000);
            s->disconnectFromHost();
            if (s->state() != QAbstractSocket::UnconnectedState)
                s->waitForDisconnected(1000);
        }
        delete s;
    }
}

}  // namespace sdtest
