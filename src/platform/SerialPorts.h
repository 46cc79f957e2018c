#pragma once
// Serial devices at the counter (customer pole display, weighing scale): the port settings
// kept per computer as list indexes, and the port opened from them. Port names are device names
// ("/dev/ttyUSB0", "ttyS1"); a Windows name "COMn" stands for the n-th serial port, /dev/ttyS(n-1).

#include <QSerialPort>
#include <QString>

namespace sd::serial {

struct PortSettings {
    qint32 baud = 9600;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    // "9600,n,8,1": baud, parity letter, data bits and one stop bit.
    QString text() const;
};

// From the stored indexes: parity 0 even, 1 odd, 2 none, 3 mark, 4 space; baud 0 1200 ... 7
// 115200; data bits 0 five ... 3 eight. An index outside its table leaves that value as it is
// by default (9600, none, 8).
PortSettings fromIndexes(int parity, int baud, int dataBits);

QString deviceName(const QString& portName);

// Closes the port when open, then opens portName for reading and writing with the settings, one
// stop bit and no flow control. False with the reason when it cannot be opened.
bool open(QSerialPort& port, const QString& portName, const PortSettings& settings, QString* error = nullptr);

}  // namespace sd::serial
