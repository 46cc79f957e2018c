#pragma once
// The weighing scale of a sales window: a scale on a serial port whose weight the quantity cell
// takes, and the bill barcodes of a networked scale whose lines it logs in KPRT_Logs.

#include <QDate>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <optional>

namespace sales {

class WeighingScale : public QObject {
public:
    explicit WeighingScale(QObject* parent = nullptr);
    // Opens the port from this computer's settings PORTNAME_W, Parity_W, BITSPERSECOND_W and
    // DataBits_W (defaults COM1, 2, 3, 3). A failure is told in the tray ("Weighing Machine " and
    // the reason) and leaves the port closed.
    bool OpenWeighingMachine();
    // The scale's next reading with every "K" removed, or "" when the port is closed (told in the
    // tray), the wait is ended by cancelScan, or nothing came within limitMs. The window's events
    // go on while it waits.
    QString ScanValue(int limitMs = 15000);
    void cancelScan();
    bool scanWaiting() const { return mblnScanWait; }
    bool isOpen() const { return pComm.isOpen(); }
    void close();
    QSerialPort& port() { return pComm; }

private:
    QSerialPort pComm;
    bool mblnScanWait = false;
};

// The quantity a reading gives, as the quantity editor takes it: line feeds dropped, the reading
// split at carriage returns and, for a scale that reads barcodes too (weighingMachine), the
// next-to-last piece taken; then "+", "k" and "K" removed; nothing above 0 on a new bill is 1.
QString ScaleQuantityText(const QString& reading, const QString& current, bool weighingMachine, bool editMode);

// A scale bill's barcode read by the pattern "prefix=P,machine=M,bill=B,date=D" (lengths in
// that order): the machine, the bill number and the day (ddmmyy). Nothing when the pattern has
// fewer than four parts, the barcode is shorter than their sum, or the date is no date.
struct ScaleBillCode {
    QString machine;
    qint64 bill = 0;
    QDate date;
};
// why hears, for the cashier, which label was not read and why.
std::optional<ScaleBillCode> ParseScaleBillCode(const QString& barcode, const QString& pattern, QString* why = nullptr);
// An item label that starts with a prefix of the item-label pattern ("222/111,Bcode=4,Weight=5,
// Rate=6") but is shorter than the pattern's fields: which label and why it is not read. Empty
// for any other text.
QString ShortScaleLabel(const QString& label, const QString& pattern);
// Whether a batch cell's text is a scale bill barcode: it starts with the pattern's prefix (the
// first two characters of the pattern).
bool IsScaleBillCode(const QString& text, const QString& pattern);

}  // namespace sales
