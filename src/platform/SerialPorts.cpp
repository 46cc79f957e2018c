/*
 * Turns stored list indexes into serial settings, and a configured port name into an open
 * QSerialPort. The usual path is fromIndexes, then open, which resolves the name through
 * deviceName.
 */
#include "platform/SerialPorts.h"

#include <QRegularExpression>

namespace sd::serial {

QString PortSettings::text() const
{
    QChar letter = u'n';
    switch (parity) {
    case QSerialPort::EvenParity: letter = u'e'; break;
    case QSerialPort::OddParity: letter = u'o'; break;
    case QSerialPort::MarkParity: letter = u'm'; break;
    case QSerialPort::SpaceParity: letter = u's'; break;
    default: break;
    }
    // The DataBits enumerators have the bit count as their value, so the cast prints 7 for Data7.
    return QStringLiteral("%1,%2,%3,1").arg(baud).arg(letter).arg(int(dataBits));
}

PortSettings fromIndexes(int parity, int baud, int dataBits)
{
    // The positions in these tables are the stored values, so reordering or inserting entries
    // would change the meaning of settings already saved. Indexes 1, 4 and 2 give odd parity,
    // 19200 baud and 7 bits, which text() shows as "19200,o,7,1".
    static const QSerialPort::Parity parities[] = {QSerialPort::EvenParity, QSerialPort::OddParity, QSerialPort::NoParity,
                                                   QSerialPort::MarkParity, QSerialPort::SpaceParity};
    static const qint32 bauds[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
    static const QSerialPort::DataBits bits[] = {QSerialPort::Data5, QSerialPort::Data6, QSerialPort::Data7,
                                                 QSerialPort::Data8};
    PortSettings s;
    if (parity >= 0 && parity < 5)
        s.parity = parities[parity];
    if (baud >= 0 && baud < 8)
        s.baud = bauds[baud];
    if (dataBits >= 0 && dataBits < 4)
        s.dataBits = bits[dataBits];
    return s;
}

QString deviceName(const QString& portName)
{
    static const QRegularExpression com(QStringLiteral("^COM(\\d+)$"), QRegularExpression::CaseInsensitiveOption);
    const QString name = portName.trimmed();
    const auto m = com.match(name);
    // "com3" gives /dev/ttyS2. COM0, or a number too large for an int, which toInt turns into 0,
    // is kept as a plain name.
    if (m.hasMatch() && m.captured(1).toInt() >= 1)
        return QStringLiteral("/dev/ttyS%1").arg(m.captured(1).toInt() - 1);
    return name;
}

bool open(QSerialPort& port, const QString& portName, const PortSettings& settings, QString* error)
{
    // QSerialPort refuses to open a port that is already open.
    if (port.isOpen())
        port.close();
    port.setPortName(deviceName(portName));
    port.setBaudRate(settings.baud);
    port.setParity(settings.parity);
    port.setDataBits(settings.dataBits);
    port.setStopBits(QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::NoFlowControl);
    // A blank name is caught before the open, since the port would have no fitting error text for
    // it.
    if (port.portName().isEmpty() || !port.open(QIODevice::ReadWrite)) {
        if (error)
            *error = port.portName().isEmpty() ? QStringLiteral("No port is set.") : port.errorString();
        return false;
    }
    return true;
}

}  // namespace sd::serial
