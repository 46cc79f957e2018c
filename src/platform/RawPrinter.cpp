/*
 * Sends bytes to a CUPS queue as a raw job, or collects them for an installed Capture. A Job goes
 * through open, write and close: open creates the CUPS job and starts its one document on a
 * private connection, write streams into that request, and close finishes it and drops the
 * connection. The printer queries ask the capture first in the same way. The capture slot is
 * shared by the whole program and guarded by a mutex, while each Job keeps its own copy.
 */
#include "platform/RawPrinter.h"

#include <QDebug>
#include <QMutex>
#include <cups/cups.h>

namespace sd::rawprint {

namespace {

QMutex& captureMutex()
{
    static QMutex m;
    return m;
}

std::optional<Capture>& captureSlot()
{
    static std::optional<Capture> c;
    return c;
}

// Returns a copy, so the lock is held just for the copying and onJob later runs without it; a
// callback may therefore call setCapture without a deadlock.
std::optional<Capture> currentCapture()
{
    QMutexLocker lock(&captureMutex());
    return captureSlot();
}

Result failed(Status s, const QString& why) { return Result{s, why}; }

QString cupsError() { return QString::fromUtf8(cupsLastErrorString()); }

// A connection of the job's own, so that other CUPS calls made while a job is being written
// (a printer check, another window's job) cannot interleave with its request.
http_t* connectToCups()
{
    // The 1 asks for a blocking connection and 30000 is the connect limit in milliseconds, so an
    // unreachable server holds the caller for a bounded time.
    return httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 30000, nullptr);
}

}  // namespace

std::optional<Capture> setCapture(std::optional<Capture> capture)
{
    QMutexLocker lock(&captureMutex());
    std::optional<Capture> previous = std::move(captureSlot());
    captureSlot() = std::move(capture);
    return previous;
}

QStringList printers()
{
    if (const auto c = currentCapture())
        return c->printers;
    cups_dest_t* dests = nullptr;
    const int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    QStringList out;
    // A destination with an instance is a saved set of options for a queue, under the same name;
    // skipping it keeps one entry for each queue.
    for (int i = 0; i < n; ++i)
        if (!dests[i].instance)
            out << QString::fromUtf8(dests[i].name);
    cupsFreeDests(n, dests);
    return out;
}

QString defaultPrinter()
{
    if (const auto c = currentCapture())
        return c->defaultPrinter;
    // A null name asks CUPS for the default destination; without one the result is null and the
    // name stays empty.
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    const QString name = dest ? QString::fromUtf8(dest->name) : QString();
    cupsFreeDests(dest ? 1 : 0, dest);
    return name;
}

bool printerExists(const QString& name)
{
    if (name.trimmed().isEmpty())
        return false;
    if (const auto c = currentCapture())
        return c->printers.contains(name, Qt::CaseInsensitive);
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.toUtf8().constData(), nullptr);
    cupsFreeDests(dest ? 1 : 0, dest);
    return dest != nullptr;
}

struct Job::State {
    bool open = false;
    QString printer;
    QString jobName;
    std::optional<Capture> capture;
    QByteArray captured;  // a captured job is handed over whole at close
    http_t* http = nullptr;
    int jobId = 0;

    // Can be called repeatedly: the null pointer left behind turns a second call, such as the
    // destructor's after close, into a no-op.
    void dropConnection()
    {
        if (http)
            httpClose(http);
        http = nullptr;
        jobId = 0;
    }
};

Job::Job() : d_(std::make_unique<State>()) {}

Job::~Job()
{
    // A destructor has no caller to return an error to, so a failed close goes to the log.
    if (d_->open) {
        const Result r = close();
        if (!r.ok())
            qWarning() << "raw print job" << d_->jobName << "on" << d_->printer << "not finished:" << r.error;
    }
    d_->dropConnection();
}

bool Job::isOpen() const { return d_->open; }

Result Job::open(const QString& printer, const QString& jobName)
{
    if (d_->open)
        return failed(Status::Failed, QStringLiteral("A print job is already open."));
    if (!printerExists(printer))
        return failed(Status::UnknownPrinter, QStringLiteral("The printer \"%1\" is not known.").arg(printer));
    d_->printer = printer;
    d_->jobName = jobName;
    d_->captured.clear();
    // The capture is fixed for the life of the job, so changing it between open and close cannot
    // split one job between the test and CUPS.
    d_->capture = currentCapture();
    if (!d_->capture) {
        d_->http = connectToCups();
        if (!d_->http)
            return failed(Status::Failed, QStringLiteral("The print service cannot be reached."));
        const QByteArray dest = printer.toUtf8();
        const QByteArray title = jobName.toUtf8();
        d_->jobId = cupsCreateJob(d_->http, dest.constData(), title.constData(), 0, nullptr);
        if (d_->jobId <= 0) {
            // The text is fetched before the connection is dropped, because CUPS keeps just its
            // last error and a later call may replace it.
            const QString why = cupsError();
            d_->dropConnection();
            return failed(Status::Failed, why);
        }
        // Raw: CUPS passes the bytes to the printer without any filter.
        if (cupsStartDocument(d_->http, dest.constData(), d_->jobId, title.constData(), CUPS_FORMAT_RAW, 1)
            != HTTP_STATUS_CONTINUE) {
            const QString why = cupsError();
            // The job already exists in the queue at this point; without the cancel it would stay
            // there with no document.
            cupsCancelJob2(CUPS_HTTP_DEFAULT, dest.constData(), d_->jobId, 0);
            d_->dropConnection();
            return failed(Status::Failed, why);
        }
    }
    // Set only when every step has succeeded, so after a failed open the object can be opened
    // again.
    d_->open = true;
    return {};
}

Result Job::write(const QByteArray& bytes)
{
    if (!d_->open)
        return failed(Status::Failed, QStringLiteral("No print job is open."));
    if (d_->capture) {
        d_->captured.append(bytes);
        return {};
    }
    if (!bytes.isEmpty() && cupsWriteRequestData(d_->http, bytes.constData(), size_t(bytes.size())) != HTTP_STATUS_CONTINUE)
        return failed(Status::Failed, cupsError());
    return {};
}

Result Job::close()
{
    if (!d_->open)
        return failed(Status::Failed, QStringLiteral("No print job is open."));
    // Cleared before finishing, so the job counts as closed even when CUPS reports an error and
    // the destructor does not try again.
    d_->open = false;
    if (d_->capture) {
        if (d_->capture->onJob)
            d_->capture->onJob(d_->printer, d_->jobName, d_->captured);
        d_->captured.clear();
        d_->capture.reset();
        return {};
    }
    const ipp_status_t st = cupsFinishDocument(d_->http, d_->printer.toUtf8().constData());
    const QString why = cupsError();
    d_->dropConnection();
    // This is the last of the IPP success codes; lower ones, such as success with ignored
    // attributes, count as printed too.
    if (st > IPP_STATUS_OK_EVENTS_COMPLETE)
        return failed(Status::Failed, why);
    return {};
}

Result printRaw(const QString& printer, const QString& jobName, const QByteArray& bytes)
{
    Job job;
    Result r = job.open(printer, jobName);
    if (!r.ok())
        return r;
    r = job.write(bytes);
    // The job is closed even after a failed write, and the write's error is the one returned,
    // being the earlier cause.
    const Result closed = job.close();
    return r.ok() ? closed : r;
}

}  // namespace sd::rawprint
