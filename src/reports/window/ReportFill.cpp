#include "reports/window/ReportFill.h"

#include "reports/window/ReportModel.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace reportwin {

// What a worker and its window share. owner is read and cleared on the window thread only.
struct ReportFill::Job {
    std::atomic<bool> abandoned{false};
    std::atomic<int> wanted{ReportModel::kPage};
    ReportFill* owner = nullptr;
};

namespace {

// The workers under way. Kept for the whole run: a worker may end after every window has gone.
struct Workers {
    std::mutex m;
    std::condition_variable cv;
    int running = 0;
    bool closing = false;  // the program is ending: nothing more is handed to the window thread
};

Workers& workers()
{
    static auto* w = new Workers;
    return *w;
}

// At the program's end the workers hand nothing more back; each stops at its next page, and the
// end waits a little for them (a statement the server is still working on is not waited for).
void closeDown()
{
    Workers& w = workers();
    std::unique_lock<std::mutex> g(w.m);
    w.closing = true;
    w.cv.wait_for(g, std::chrono::seconds(5), [&] { return w.running == 0; });
}

void toWindowThread(std::function<void()> fn)
{
    Workers& w = workers();
    std::lock_guard<std::mutex> g(w.m);
    if (!w.closing)
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(fn), Qt::QueuedConnection);
}

void compute(const std::shared_ptr<ReportFill::Job>& job, const reports::ReportRequest& request,
             const sd::ConnectionConfig& cfg, const ReportFill::Handlers& h);

}  // namespace

ReportFill::ReportFill(Handlers handlers, QObject* parent) : QObject(parent), handlers_(std::move(handlers)) {}

ReportFill::~ReportFill() { abandon(); }

void ReportFill::abandon()
{
    if (!job_)
        return;
    job_->abandoned = true;
    job_->owner = nullptr;
    job_.reset();
}

void ReportFill::want(int rows)
{
    if (job_ && rows > job_->wanted)
        job_->wanted = rows;
}

void ReportFill::start(const reports::ReportRequest& request, const sd::ConnectionConfig& cfg)
{
    abandon();
    auto job = std::make_shared<Job>();
    job->owner = this;
    job_ = job;
    // What comes back goes to the window only while this job is its fill.
    Handlers back;
    auto mine = [job]() -> ReportFill* { return job->abandoned ? nullptr : job->owner; };
    back.firstPage = [mine](std::shared_ptr<reports::ReportTable> t) {
        if (ReportFill* f = mine())
            f->handlers_.firstPage(std::move(t));
    };
    back.morePages = [mine](std::vector<reports::Row> rows) {
        if (ReportFill* f = mine())
            f->handlers_.morePages(std::move(rows));
    };
    back.finished = [mine, job](std::shared_ptr<reports::ReportTable> t) {
        if (ReportFill* f = mine()) {
            f->job_.reset();
            job->owner = nullptr;
            f->handlers_.finished(std::move(t));
        }
    };
    back.failed = [mine, job](const QString& message) {
        if (ReportFill* f = mine()) {
            f->job_.reset();
            job->owner = nullptr;
            f->handlers_.failed(message);
        }
    };
    {
        static std::once_flag once;
        std::call_once(once, [] { qAddPostRoutine(closeDown); });
        std::lock_guard<std::mutex> g(workers().m);
        ++workers().running;
    }
    std::thread([job, request, cfg, back] { compute(job, request, cfg, back); }).detach();
}

namespace {

void compute(const std::shared_ptr<ReportFill::Job>& job, const reports::ReportRequest& request,
             const sd::ConnectionConfig& cfg, const ReportFill::Handlers& h)
{
    std::shared_ptr<reports::ReportTable> table;
    QString error;
    try {
        // The worker's own connection, opened and closed on it.
        const std::unique_ptr<sd::Db> db = sd::Db::open(cfg);
        int handed = 0;
        reports::ReportTable t = reports::ComputeReport(*db, request, [&](const reports::ReportTable& read, int) {
            if (job->abandoned)
                return false;
            const int have = read.rowCount() - 1;
            if (handed == 0 && have > 0) {
                auto first = std::make_shared<reports::ReportTable>(read);
                toWindowThread([first, f = h.firstPage] { f(first); });
                handed = have;
            } else if (have > handed && handed < job->wanted) {
                auto rows = std::make_shared<std::vector<reports::Row>>();
                rows->reserve(static_cast<size_t>(have - handed));
                for (int r = handed + 1; r <= have; ++r)
                    rows->push_back(read.row(r));
                toWindowThread([rows, f = h.morePages] { f(std::move(*rows)); });
                handed = have;
            }
            return true;
        });
        table = std::make_shared<reports::ReportTable>(std::move(t));
    } catch (const sd::DbError& e) {
        error = e.message();
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    if (!job->abandoned) {
        if (table)
            toWindowThread([table, f = h.finished] { f(table); });
        else
            toWindowThread([error, f = h.failed] { f(error); });
    }
    Workers& w = workers();
    std::lock_guard<std::mutex> g(w.m);
    --w.running;
    w.cv.notify_all();
}

}  // namespace

bool WaitForFills(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    Workers& w = workers();
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        std::unique_lock<std::mutex> g(w.m);
        if (w.running == 0)
            break;
        if (deadline.hasExpired())
            return false;
        w.cv.wait_for(g, std::chrono::milliseconds(10));
    }
    // What the last of them handed back.
    QCoreApplication::sendPostedEvents();
    return true;
}

}  // namespace reportwin
