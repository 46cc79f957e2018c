/*
 * Reads weights from a scale on a serial port and interprets the labels scales print. A reading
 * goes from the opened port through ScanValue, which waits in a nested event loop, and
 * ScaleQuantityText then turns such a reading into quantity text. The port has to be open before a
 * scan, and mblnScanWait is the flag by which a running wait is called off. The free functions
 * keep no state; those for labels work from a comma-separated pattern.
 */
#include "sales/engine/WeighingScale.h"

#include "core/Figures.h"
#include "core/Settings.h"
#include "platform/SerialPorts.h"
#include "platform/Tray.h"
#include "platform/TextFile.h"
#include "sales/engine/SalesColumns.h"

#include <QEventLoop>
#include <QRegularExpression>
#include <QStringList>
#include <QTimer>

namespace sales {

namespace {
// A stored text that is no whole number ends as 0 through toInt, not as def.
int setting(const char* key, const char* def)
{
    return mdlMain::SystemSetting(QString::fromLatin1(key), false, QString::fromLatin1(def)).trimmed().toInt();
}
}  // namespace

WeighingScale::WeighingScale(QObject* parent) : QObject(parent) {}

bool WeighingScale::OpenWeighingMachine()
{
    const QString name = mdlMain::SystemSetting(QStringLiteral("PORTNAME_W"), false, QStringLiteral("COM1")).trimmed();
    const auto s = sd::serial::fromIndexes(setting("Parity_W", "2"), setting("BITSPERSECOND_W", "3"), setting("DataBits_W", "3"));
    QString why;
    if (!sd::serial::open(pComm, name, s, &why)) {
        Module2::ShowBalloon(QStringLiteral("Weighing Machine ") + why);
        return false;
    }
    return true;
}

void WeighingScale::close()
{
    // The flag falls before the port closes, so a ScanValue still waiting ends its loop without
    // reaching the closed-port message.
    cancelScan();
    if (pComm.isOpen())
        pComm.close();
}

void WeighingScale::cancelScan() { mblnScanWait = false; }

// Each round appends what has arrived and returns at the first text that is not blank; otherwise
// the nested loop sleeps until data, a port error, the lowered flag or the time limit wakes it.
QString WeighingScale::ScanValue(int limitMs)
{
    mblnScanWait = true;
    QString received;
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&pComm, &QSerialPort::readyRead, &loop, &QEventLoop::quit);
    QObject::connect(&pComm, &QSerialPort::errorOccurred, &loop, [&](QSerialPort::SerialPortError e) {
        if (e != QSerialPort::NoError && e != QSerialPort::TimeoutError)
            loop.quit();
    });
    // The wait ends from outside (the cursor left the quantity, the window closed) through the flag.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!mblnScanWait)
            loop.quit();
    });
    poll.start(50);
    // Started once for the whole wait: blank data wakes the loop but does not extend the limit.
    limit.start(limitMs);
    while (mblnScanWait) {
        // Tested in every round, because events handled inside loop.exec may have closed the port.
        if (!pComm.isOpen()) {
            Module2::ShowBalloon(QStringLiteral("Some problem with the port has been occured. Please check port status."));
            mblnScanWait = false;
            return {};
        }
        received += sd::textfile::decode(pComm.readAll());
        if (!received.trimmed().isEmpty()) {
            mblnScanWait = false;
            return received.remove(u'K');
        }
        // Comes after the read, so data that arrived together with the timeout is still taken.
        if (!limit.isActive())
            break;
        loop.exec();
        // The port keeps its last error until it is cleared; left there, it would end the next
        // scan as well.
        if (pComm.error() != QSerialPort::NoError && pComm.error() != QSerialPort::TimeoutError) {
            Module2::ShowBalloon(pComm.errorString());
            pComm.clearError();
            break;
        }
    }
    // The breaks above leave the flag raised; lowered here, scanWaiting does not report a wait
    // that is over.
    mblnScanWait = false;
    return {};
}

QString ScaleQuantityText(const QString& reading, const QString& current, bool weighingMachine, bool editMode)
{
    QString text = current;
    if (!reading.isEmpty() && weighingMachine) {
        QString r = reading;
        r.remove(QChar(10));
        const QStringList pieces = r.split(QChar(13));
        // "1.20\r1.25\r" splits into "1.20", "1.25" and "", so 1.25 is taken, the last piece
        // closed by a return. A reading without a return is one piece and leaves the current text
        // standing.
        if (pieces.size() >= 2)
            text = pieces[pieces.size() - 2];
    }
    text.remove(u'+').remove(u'k').remove(u'K');
    // The number the text begins with: a unit letter after it does not make it 0.
    static const QRegularExpression lead(QStringLiteral("^\\s*-?\\d*\\.?\\d*"));
    // Only the leading number is tested, the text itself stays whole. In edit mode a zero or
    // negative quantity is kept.
    if (fig::value(lead.match(text).captured(0)) <= 0 && !editMode)
        text = QStringLiteral("1");
    return text;
}

bool IsScaleBillCode(const QString& text, const QString& pattern)
{
    const QString prefix = pattern.left(2);
    // The size test matters: every text starts with an empty prefix, so an empty pattern would
    // otherwise match all of them.
    return prefix.size() == 2 && text.trimmed().startsWith(prefix);
}

// Cuts the barcode into consecutive fields by the pattern's four lengths. With "99=2,M=2,B=4,D=6"
// the label 99030042150324 gives machine "03", bill 42 and 15 March 2024.
std::optional<ScaleBillCode> ParseScaleBillCode(const QString& barcode, const QString& pattern, QString* why)
{
    const auto refuse = [&](const QString& reason) -> std::optional<ScaleBillCode> {
        if (why)
            *why = QStringLiteral("Scale bill label %1 not read: %2").arg(barcode, reason);
        return std::nullopt;
    };
    const QStringList parts = pattern.split(u',');
    if (parts.size() < 4)
        return refuse(QStringLiteral("its pattern \"%1\" needs four parts.").arg(pattern));
    int len[4];
    for (int i = 0; i < 4; ++i) {
        const QString p = parts[i];
        // Without "=" indexOf gives -1, so mid starts at 0 and the whole part is read as the
        // length.
        len[i] = int(fig::value(p.mid(p.indexOf(u'=') + 1)));
        if (len[i] < 0)
            return refuse(QStringLiteral("its pattern \"%1\" gives a length below 0.").arg(pattern));
    }
    const int needed = len[0] + len[1] + len[2] + len[3];
    // A longer barcode passes; characters beyond the four fields are ignored.
    if (needed > barcode.size())
        return refuse(QStringLiteral("it has %1 characters where its pattern \"%2\" needs %3.")
                          .arg(barcode.size())
                          .arg(pattern)
                          .arg(needed));
    ScaleBillCode c;
    int at = len[0];
    c.machine = barcode.mid(at, len[1]);
    at += len[1];
    c.bill = qint64(fig::value(barcode.mid(at, len[2])));
    at += len[2];
    const QString d = barcode.mid(at, len[3]);
    // Fewer than six characters leave the date null, which the validity test below refuses like an
    // impossible day. Years are taken as 2000 to 2099.
    if (d.size() >= 6)
        c.date = QDate(2000 + d.mid(4, 2).toInt(), d.mid(2, 2).toInt(), d.left(2).toInt());
    if (!c.date.isValid())
        return refuse(QStringLiteral("its date \"%1\" is no day (ddmmyy).").arg(d));
    return c;
}

QString ShortScaleLabel(const QString& label, const QString& pattern)
{
    const QStringList parts = pattern.split(u',');
    if (parts.size() < 4 || !parts[0].contains(u'/'))
        return {};
    const QString text = label.trimmed();
    int needed = 0;
    for (const QString& prefix : parts[0].split(u'/')) {
        if (prefix.trimmed().isEmpty() || !text.startsWith(prefix.trimmed(), Qt::CaseInsensitive))
            continue;
        // The first matching prefix decides. For "222/111,Bcode=4,Weight=5,Rate=6" a label
        // starting with 222 needs 3 + 4 + 5 + 6 = 18 characters, so one of 17 is reported.
        needed = int(prefix.trimmed().size());
        for (int i = 1; i < 4; ++i)
            needed += qMax(0, parts[i].mid(parts[i].indexOf(u'=') + 1).trimmed().toInt());
        break;
    }
    // A needed length of 0 means that no prefix matched: the text is not an item label of this
    // pattern.
    if (needed == 0 || text.size() >= needed)
        return {};
    return QStringLiteral("Scale label %1 not read: it has %2 characters where its pattern \"%3\" needs %4.")
        .arg(text)
        .arg(text.size())
        .arg(pattern)
        .arg(needed);
}

}  // namespace sales
