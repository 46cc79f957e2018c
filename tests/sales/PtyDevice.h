#pragma once
#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace salestest {

// A pseudo-terminal standing in for a serial device: the program opens the slave by its name,
// the test reads and writes the master.
struct Pty {
    int master = -1, slave = -1;
    QString slaveName;
    Pty()
    {
        char name[128] = {};
        if (openpty(&master, &slave, name, nullptr, nullptr) == 0)
            slaveName = QString::fromLocal8Bit(name);
    }
    ~Pty()
    {
        for (int fd : {master, slave})
            if (fd >= 0)
                ::close(fd);
    }
    // What the device received: bytes until n arrived or the limit passed.
    QByteArray read(int n, int limitMs = 3000)
    {
        QByteArray got;
        QElapsedTimer t;
        t.start();
        while (got.size() < n && t.elapsed() < limitMs) {
            pollfd p{master, POLLIN, 0};
            if (::poll(&p, 1, 50) > 0 && (p.revents & POLLIN)) {
                char buf[256];
                const ssize_t k = ::read(master, buf, sizeof buf);
                if (k > 0)
                    got.append(buf, int(k));
            }
        }
        return got;
    }
    void write(const QByteArray& b) { ASSERT_EQ(::write(master, b.constData(), size_t(b.size())), b.size()); }
    termios settings() const
    {
        termios t{};
        tcgetattr(slave, &t);  // the line's settings as the program set them
        return t;
    }
};


}  // namespace salestest
