#pragma once
// Raw print jobs: bytes sent to a printer exactly as given (text-mode bills, label printers,
// cash-drawer pulses), never re-encoded or filtered, through CUPS. Tests install a capture
// that receives each finished job instead of CUPS and says which printers exist.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace sd::rawprint {

QStringList printers();                   // the printers this computer can print to
QString defaultPrinter();                 // "" when there is none
bool printerExists(const QString& name);  // false for a blank name

enum class Status { Ok, UnknownPrinter, Failed };

struct Result {
    Status status = Status::Ok;
    QString error;  // why it failed, for the user
    bool ok() const { return status == Status::Ok; }
};

// One job named jobName holding exactly these bytes.
Result printRaw(const QString& printer, const QString& jobName, const QByteArray& bytes);

// A job written in parts: open once, write any number of times, close once. All parts make
// one job. A job still open when the object goes is closed, so nothing written is lost.
class Job {
public:
    Job();
    ~Job();
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    Result open(const QString& printer, const QString& jobName);
    Result write(const QByteArray& bytes);  // fails when the job is not open
    Result close();                         // fails when the job is not open
    bool isOpen() const;

private:
    struct State;
    std::unique_ptr<State> d_;
};

// Test capture: while installed, the printer list and default come from here and every
// finished job goes to onJob instead of CUPS.
struct Capture {
    QStringList printers;
    QString defaultPrinter;
    std::function<void(const QString& printer, const QString& jobName, const QByteArray& bytes)> onJob;
};
std::optional<Capture> setCapture(std::optional<Capture> capture);  // returns the previous one

}  // namespace sd::rawprint
