#include "reports/window/ReportFill.h"

#include "reports/window/ReportModel.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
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

// The worker threads. Kept for the whole run: a worker may end after every window has gone. A
// thread keeps its connection a while after its fill, so that the next report (a Refresh, the
// statement a row opens) is read on a connection the server has already warmed, not a new one.
struct Workers {
    std::mutex m;
    std::condition_variable cv;
    int running = 0;  // fills under way
    int threads = 0;  // threads alive, busy or idle
    int idle = 0;
    std::deque<std::function<void(std::unique_ptr<sd::Db>&)>> queue;  // fills waiting for a thread
    bool closing = false;  // the program is ending: nothing more is handed to the window thread
    bool draining = false;  // the idle threads close their connections and end
};

Workers& workers()
{
    static auto* w = new Workers;
    return *w;
}

constexpr auto kKeepIdle = std::chrono::seconds(30);

void workerLoop()
{
    Workers& w = workers();
    std::unique_ptr<sd::Db> db;
    std::unique_lock<std::mutex> g(w.m);
    for (;;) {
        ++w.idle;
        w.cv.wait_for(g, kKeepIdle, [&] { return w.closing || w.draining || !w.queue.empty(); });
        --w.idle;
        if (w.queue.empty())
            break;
        auto fill = std::move(w.queue.front());
        w.queue.pop_front();
        g.unlock();
        fill(db);
        g.lock();
    }
    g.unlock();
    // The connection is closed on the thread that opened it, before the thread counts as ended.
    db.reset();
    g.lock();
    --w.threads;
    w.cv.notify_all();
}

void runOnWorker(std::function<void(std::unique_ptr<sd::Db>&)> fill)
{
    Workers& w = workers();
    std::lock_guard<std::mutex> g(w.m);
    ++w.running;
    w.queue.push_back(std::move(fill));
    if (w.idle < static_cast<int>(w.queue.size())) {
        ++w.threads;
        std::thread(workerLoop).detach();
    }
    w.cv.notify_all();
}

bool sameDatabase(const sd::ConnectionConfig& a, const sd::ConnectionConfig& b)
{
    return a.engine == b.engine && a.sqliteFile == b.sqliteFile && a.pgConnInfo == b.pgConnInfo && a.pgSchema == b.pgSchema &&
           a.readOnly == b.readOnly;
}

// At the program's end the workers hand nothing more back; each stops at its next page, and the
// end waits a little for them (a statement the server is still working on is not waited for).
void closeDown()
{
    Workers& w = workers();
    std::unique_lock<std::mutex> g(w.m);
    w.closing = true;
    w.cv.notify_all();
    w.cv.wait_for(g, std::chrono::seconds(5), [&] { return w.threads == 0; });
}

void toWindowThread(std::function<void()> fn)
{
    Workers& w = workers();
    std::lock_guard<std::mutex> g(w.m);
    if (!w.closing)
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(fn), Qt::QueuedConnection);
}

void compute(const std::shared_ptr<ReportFill::Job>& job, const reports::ReportRequest& request,
             const sd::ConnectionConfig& cfg, const ReportFill::Handlers& h, std::unique_ptr<sd::Db>& db);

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
    back.morePages = [mine](std::shared_ptr<reports::ReportTable> rows) {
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
    static std::once_flag once;
    std::call_once(once, [] { qAddPostRoutine(closeDown); });
    runOnWorker([job, request, cfg, back](std::unique_ptr<sd::Db>& db) { compute(job, request, cfg, back, db); });
}

namespace {

void compute(const std::shared_ptr<ReportFill::Job>& job, const reports::ReportRequest& request,
             const sd::ConnectionConfig& cfg, const ReportFill::Handlers& h, std::unique_ptr<sd::Db>& db)
{
    std::shared_ptr<reports::ReportTable> table;
    QString error;
    try {
        // The thread's own connection, opened on it (again when the company changed).
        if (!db || !sameDatabase(db->config(), cfg))
            db = sd::Db::open(cfg);
        int handed = 0;
        reports::ReportTable t = reports::ComputeReport(*db, request, [&](const reports::ReportTable& read, int) {
            if (job->abandoned)
                return false;
            // Only the rows the view would show are copied for it: the whole table comes at the end.
            const int upTo = std::min(read.rowCount() - 1, std::max<int>(handed, job->wanted));
            if (handed == 0 && upTo > 0) {
                auto first = std::make_shared<reports::ReportTable>(read.slice(1, upTo));
                toWindowThread([first, f = h.firstPage] { f(first); });
                handed = upTo;
            } else if (upTo > handed) {
                auto rows = std::make_shared<reports::ReportTable>(read.slice(handed + 1, upTo));
                toWindowThread([rows, f = h.morePages] { f(rows); });
                handed = upTo;
            }
            return true;
        });
        table = std::make_shared<reports::ReportTable>(std::move(t));
    } catch (const sd::DbError& e) {
        error = e.message();
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    // A connection that met an error is not trusted with the next report.
    if (!error.isEmpty())
        db.reset();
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
        // The idle threads close their connections too, so that the database can go.
        w.draining = w.running == 0;
        w.cv.notify_all();
        if (w.running == 0 && w.threads == 0)
            break;
        if (deadline.hasExpired()) {
            w.draining = false;
            return false;
        }
        w.cv.wait_for(g, std::chrono::milliseconds(10));
    }
    {
        std::lock_guard<std::mutex> g(w.m);
        w.draining = false;
    }
    // What the last of them handed back.
    QCoreApplication::sendPostedEvents();
    return true;
}

}  // namespace reportwin
