/*
 * Drives the customer display through one shared serial port. OpenpoleDisplay reads this
 * computer's settings, opens the port and shows the welcome note; later texts go through
 * WriteToPoleDisplay. Both end in send, which reports a failure as text that WriteToPoleDisplay
 * shows to the user. RunningText only builds a string and does not touch the port.
 */
#include "sales/engine/PoleDisplay.h"

#include "core/Figures.h"
#include "core/Helpers.h"
#include "core/Settings.h"
#include "platform/Messages.h"
#include "platform/SerialPorts.h"
#include "platform/TextFile.h"

#include <QSerialPort>

namespace sales::pole {

namespace {
// A display that takes no bytes within this time is taken as not there.
constexpr int kWriteLimitMs = 2000;

// Text that is not a whole number comes back as 0, not as the default.
int setting(const char* key, const char* def)
{
    return mdlMain::SystemSetting(QString::fromLatin1(key), false, QString::fromLatin1(def)).trimmed().toInt();
}

bool send(const QByteArray& bytes, QString* error)
{
    QSerialPort& p = port();
    if (!p.isOpen()) {
        *error = QStringLiteral("The pole display port is not open.");
        return false;
    }
    // write only queues the bytes; the loop below blocks until they have left the queue, with the
    // time limit applying to each wait and not to the whole text.
    if (p.write(bytes) != bytes.size()) {
        *error = p.errorString();
        return false;
    }
    while (p.bytesToWrite() > 0)
        if (!p.waitForBytesWritten(kWriteLimitMs)) {
            *error = p.errorString();
            return false;
        }
    return true;
}
}  // namespace

QSerialPort& port()
{
    // Created on the first call and kept until the program ends, so callers may hold the
    // reference.
    static QSerialPort p;
    return p;
}

bool isOpen() { return port().isOpen(); }

void close()
{
    if (port().isOpen())
        port().close();
}

bool OpenpoleDisplay(const QString& welcomeNote)
{
    close();
    const QString name = mdlMain::SystemSetting(QStringLiteral("PORTNAME"), false, QStringLiteral("COM1")).trimmed();
    const auto s = sd::serial::fromIndexes(setting("Parity", "2"), setting("BITSPERSECOND", "3"), setting("DataBits", "3"));
    setting("StopBits", "3");  // kept with the others; the display always runs one stop bit
    QString why;
    if (!sd::serial::open(port(), name, s, &why)) {
        sd::ShowInfo(QString::fromLatin1(kNotConnected));
        return false;
    }
    // A failed welcome note brings its own warning but does not change the result, which tells
    // whether the port opened.
    WriteToPoleDisplay(welcomeNote, false, welcomeNote);
    return true;
}

void WriteToPoleDisplay(const QString& StringTowrite, bool BlnSlidingText, const QString& welcomeNote)
{
    QString why;
    bool ok = true;
    if (BlnSlidingText) {
        // 40 blanks overwrite both lines of 20. The first failed send ends the loop, so one
        // warning appears instead of one per character.
        ok = send(QByteArray(40, ' '), &why);
        for (QChar c : StringTowrite) {
            if (!ok)
                break;
            ok = send(sd::textfile::encode(QString(c)), &why);
        }
    } else {
        const QString text = StringTowrite.isEmpty() ? welcomeNote : StringTowrite;
        ok = send(sd::textfile::encode(QStringLiteral("\r\n") + text), &why);
    }
    if (!ok)
        sd::ShowWarning(why);
}

QString RunningText(const QString& itemName, const QString& lineAmount, const QString& billAmount)
{
    if (fig::value(billAmount) == 0)
        return {};
    // An item name cut to 12, a space and an amount held to 7 make at most 20 characters.
    const QString head = itemName.trimmed().isEmpty() ? QString() : itemName.left(12);
    const QString amount = fig::value(lineAmount) == 0 ? QString() : lineAmount.left(7).leftJustified(7, u' ');
    const QString line1 = head + u' ' + amount;
    // Reached only with a 12-character name and an amount: "Basmati Rice" and "125.00" fill the
    // line exactly. "Tea" and "15.00" give 11 characters, which are padded below so that the bill
    // amount starts on the second line.
    if (line1.size() >= 20)
        return line1 + mdlMain::AlignTextLines(QStringLiteral("BillAmt : ") + billAmount, 20, 2);
    return line1.leftJustified(20, u' ') + QStringLiteral("BillAmt ") + billAmount;
}

}  // namespace sales::pole
