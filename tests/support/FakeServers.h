#pragma once
// Servers of the tests' own on 127.0.0.1, each on a thread of its own: an SMTP server that
// records one mail's dialogue, and an HTTP server that answers every GET as told and records
// what was asked. Nothing a test sends leaves the machine.

#include <QByteArray>
#include <QList>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

namespace sdtest {

// Answers one SMTP dialogue (waiting at most 30 s for it) and records it. The mail's own SSL is
// left out here (it needs a certificate); the program always asks for SSL.
class FakeSmtp {
public:
    FakeSmtp();
    ~FakeSmtp();
    quint16 port() const { return port_; }
    QByteArray dialogue() { return done_.get(); }

private:
    void run(std::promise<quint16>& port);

    std::thread thread_;
    quint16 port_ = 0;
    std::promise<QByteArray> promise_;
    std::shared_future<QByteArray> done_ = promise_.get_future().share();
};

// A port on 127.0.0.1 where nothing listens.
quint16 closedPort();

class FakeHttp {
public:
    struct Answer {
        int status = 200;
        QByteArray body = "OK";
        bool silent = false;  // reads the request and never answers
    };
    FakeHttp();  // answers 200 "OK"
    explicit FakeHttp(Answer answer);
    ~FakeHttp();
    quint16 port() const { return port_; }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }
    // The request targets received so far ("/api/send.php?to=..."), as they came.
    QList<QByteArray> requests() const;
    // Waits at most 30 s for n requests in all; false when they have not come.
    bool waitForRequests(int n) const;
    // A query value of a request target, fully decoded ("" when missing).
    static QString value(const QByteArray& target, const QString& key);

private:
    void run(std::promise<quint16>& port);

    Answer answer_;
    std::thread thread_;
    quint16 port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    mutable std::condition_variable came_;
    QList<QByteArray> requests_;
};

}  // namespace sdtest
