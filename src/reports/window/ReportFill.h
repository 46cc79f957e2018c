#pragma once
// A report computed on a worker thread with a connection of its own, so that the windows (and
// the login's connection) stay free while a long statement is read; the thread keeps its
// connection a while for the next report. What the worker reads comes
// back to the window thread: the first page as soon as the engine's stream has it, further pages
// only as far as the view has asked for them, then the whole table (or the failure). A fill that
// is abandoned (the window closed, Skip, a new fill) hands nothing more back and stops at its
// next page.

#include "core/db/Db.h"
#include "reports/engine/ReportRegistry.h"

#include <QObject>
#include <functional>
#include <memory>

namespace reportwin {

class ReportFill : public QObject {
    Q_OBJECT
public:
    struct Handlers {
        // The heading and the rows read so far (the first page).
        std::function<void(std::shared_ptr<reports::ReportTable>)> firstPage;
        // Rows read since the last page: a table of the report's heading and those rows.
        std::function<void(std::shared_ptr<reports::ReportTable>)> morePages;
        std::function<void(std::shared_ptr<reports::ReportTable>)> finished;
        std::function<void(const QString& message)> failed;
    };

    explicit ReportFill(Handlers handlers, QObject* parent = nullptr);
    ~ReportFill() override;

    // Computes the request on a worker reading through a connection opened with cfg; a fill
    // under way is abandoned first.
    void start(const reports::ReportRequest& request, const sd::ConnectionConfig& cfg);
    void abandon();
    bool running() const { return static_cast<bool>(job_); }
    // The view would show this many rows: pages up to there are handed back as they are read.
    void want(int rows);

    struct Job;

private:
    Handlers handlers_;
    std::shared_ptr<Job> job_;
};

// Waits, letting the window thread's events run, until every fill has ended and the idle workers
// have closed their connections (at most timeoutMs); false when one still runs.
bool WaitForFills(int timeoutMs);

}  // namespace reportwin
