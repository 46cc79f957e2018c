/*
 * Builds the surroundings of a database test and takes them down again. DbTest first makes sure
 * the engine can be reached, then sets the login globals, hooks the message sink, makes a scratch
 * database and installs its connection as the company connection; TearDown undoes this in an order
 * that closes the connection before the database is dropped. The message sink and the company
 * connection are shared by the whole process, so whoever replaces the sink puts the earlier one
 * back. The helpers for threads gather messages and exceptions under locks, for the test to judge
 * afterwards.
 */
#include "support/TestEnv.h"

#include <QFile>

#include "support/CompanyTemplate.h"
#include "books/engine/BooksCheck.h"
#include "core/AppState.h"
#include "core/db/Connections.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace sdtest {

MessageRecorder::MessageRecorder()
{
    // Scripted answers are used up from the front before the defaults apply: with a single No in
    // answers, two yes/no questions get No and then Yes. No lock is taken here, so this recorder
    // is for messages told from one thread; MessagesTold serves several.
    previous_ = sd::setMessageSink([this](const sd::Message& m) {
        messages.push_back(m);
        if (!answers.empty()) {
            const sd::MsgResult r = answers.front();
            answers.pop_front();
            return r;
        }
        switch (m.buttons) {
        case sd::MsgButtons::YesNo:
        case sd::MsgButtons::YesNoCancel: return sd::MsgResult::Yes;
        case sd::MsgButtons::AbortRetryIgnore: return sd::MsgResult::Abort;
        case sd::MsgButtons::RetryCancel: return sd::MsgResult::Retry;
        default: return sd::MsgResult::Ok;
        }
    });
}

// Puts back the sink found at construction, so nested recorders must end in the reverse order of
// their making.
MessageRecorder::~MessageRecorder() { sd::setMessageSink(std::move(previous_)); }

bool MessageRecorder::saw(const QString& textPart) const
{
    for (const auto& m : messages)
        if (m.text.contains(textPart))
            return true;
    return false;
}

QString MessageRecorder::last() const { return messages.empty() ? QString() : messages.back().text; }

QString pgConnInfo()
{
    const QString env = qEnvironmentVariable("STOREDESK_TEST_PG");
    return env.isEmpty() ? QStringLiteral("host=/var/run/postgresql dbname=storedesk_test") : env;
}

bool pgRequired() { return qEnvironmentVariable("STOREDESK_REQUIRE_PG") == QLatin1String("1"); }

bool pgAvailable(QString* why)
{
    // -1 means not tried yet. The first call opens a connection and its outcome stands for the
    // rest of the process, so a missing server costs one attempt and not one per test.
    static int known = -1;
    static QString reason;
    if (known < 0) {
        try {
            sd::ConnectionConfig c;
            c.engine = sd::Engine::PostgreSQL;
            c.pgConnInfo = pgConnInfo();
            c.pgSchema = QStringLiteral("public");
            auto db = sd::Db::open(c);
            known = 1;
        } catch (const sd::DbError& e) {
            known = 0;
            reason = e.message();
        }
    }
    if (why)
        *why = reason;
    return known == 1;
}

namespace {
// The process id keeps test programs running side by side apart, the counter keeps the names
// within one process apart, and the random part guards against a leftover schema of an earlier
// process with the same id.
QString uniqueName()
{
    static QAtomicInt n;
    return QStringLiteral("t_%1_%2_%3")
        .arg(QCoreApplication::applicationPid())
        .arg(n.fetchAndAddOrdered(1))
        .arg(QRandomGenerator::global()->bounded(1000000));
}
}  // namespace

companydb::NewCompany testCompany()
{
    companydb::NewCompany c;
    c.code = QStringLiteral("TESTCO");
    c.name = QStringLiteral("Test Company");
    c.fyStart = QDate(2026, 4, 1);
    return c;
}

ScratchDb::ScratchDb(sd::Engine engine, bool asCompany)
{
    cfg_.engine = engine;
    if (engine == sd::Engine::SQLite) {
        dir_ = std::make_unique<QTemporaryDir>();
        cfg_.sqliteFile = dir_->path() + QStringLiteral("/company.db");
        // When the template copy cannot be had, control falls through to the code below, which
        // creates the file and initialises the company in it.
        if (asCompany && company::copySqlite(cfg_.sqliteFile)) {
            db_ = sd::Db::open(cfg_);
            return;
        }
    } else if (asCompany) {
        pgCopy_ = std::make_unique<company::PgCopy>(company::copyPostgres());
        cfg_ = pgCopy_->company;
        // A constructor that throws never gets its destructor run, so the copied database has to
        // be dropped here before the error goes on.
        try {
            db_ = sd::Db::open(cfg_);
        } catch (...) {
            company::dropPostgres(*pgCopy_);
            throw;
        }
        return;
    } else {
        cfg_.pgConnInfo = pgConnInfo();
        cfg_.pgSchema = uniqueName();
    }
    // Reached for a SQLite file that was not copied and for a plain PostgreSQL schema; a company
    // on PostgreSQL has returned above.
    db_ = sd::Db::create(cfg_);
    if (asCompany) {
        sd::Transaction tx(*db_);
        companydb::InitialiseCompany(*db_, testCompany());
        tx.commit();
    }
}

ScratchDb::~ScratchDb()
{
    // The scratch's own connection closes before the drop. One handed out by take() or
    // openAnother() is its holder's to close first, as DbTest::TearDown does.
    db_.reset();
    if (kept_)
        return;
    // A DbError must not leave a destructor, so a failed drop is passed over.
    try {
        if (pgCopy_)
            company::dropPostgres(*pgCopy_);
        else
            sd::Db::drop(cfg_);
    } catch (const sd::DbError&) {
    }
}

std::unique_ptr<sd::Db> ScratchDb::openAnother() const { return sd::Db::open(cfg_); }

void ScratchDb::keep(const QString& note)
{
    kept_ = true;
    // Without this the QTemporaryDir would delete its folder, and the database file in it, when
    // the scratch goes.
    if (dir_)
        dir_->setAutoRemove(false);
    // Four lines in the order KeptBenchDb reads them: engine, SQLite file, connection info,
    // schema. A field the engine does not use stays as an empty line, so the count remains four.
    QFile f(note);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(QStringList({cfg_.engine == sd::Engine::SQLite ? QStringLiteral("sqlite") : QStringLiteral("postgresql"),
                             cfg_.sqliteFile, cfg_.pgConnInfo, cfg_.pgSchema})
                    .join(u'\n')
                    .toUtf8());
}

std::unique_ptr<sd::Db> KeptBenchDb(const QString& note, sd::ConnectionConfig* config)
{
    QFile f(note);
    if (!f.open(QIODevice::ReadOnly))
        return nullptr;
    const QStringList parts = QString::fromUtf8(f.readAll()).split(u'\n');
    if (parts.size() < 4)
        return nullptr;
    sd::ConnectionConfig cfg;
    cfg.engine = parts[0] == QLatin1String("sqlite") ? sd::Engine::SQLite : sd::Engine::PostgreSQL;
    cfg.sqliteFile = parts[1];
    cfg.pgConnInfo = parts[2];
    cfg.pgSchema = parts[3];
    if (cfg.engine == sd::Engine::SQLite && !QFile::exists(cfg.sqliteFile))
        return nullptr;
    try {
        auto db = sd::Db::open(cfg);
        if (config)
            *config = cfg;
        return db;
    } catch (const sd::DbError&) {
        return nullptr;
    }
}

void resetAppState()
{
    AppState = AppStateRecord{};
    AppState.gstrSystemName = QStringLiteral("TESTPC");
    AppState.gstrUserID = QStringLiteral("1");
    AppState.gstrUserName = QStringLiteral("ADMIN");
    AppState.gblnAdminUser = true;
    AppState.gstrCompanyCode = QStringLiteral("TESTCO");
    AppState.gstrCompanyName = QStringLiteral("Test Company");
    AppState.gdtAppDate = QDate(2026, 6, 15);
    AppState.gdtFYStart = QDate(2026, 4, 1);
    AppState.gdtFYEnd = QDate(2027, 3, 31);
    gstrDatabaseName = QStringLiteral("TESTCO");
    AppState.gstrAppExeName = gstrDatabaseName;
    gblnLakhsCrores = true;
}

void DbTest::SetUp()
{
    // The macro returns from SetUp when it skips or fails, which leaves scratch_ and msgs_ null;
    // TearDown runs all the same and must cope with that.
    SD_REQUIRE_ENGINE(GetParam());
    resetAppState();
    msgs_ = std::make_unique<MessageRecorder>();
    scratch_ = std::make_unique<ScratchDb>(GetParam());
    // The test's database is gcnCompany, for the routines that use the login's connection.
    sd::setCompanyConnection(scratch_->take());
}

sd::Db& DbTest::db() { return sd::gcnCompany(); }

double DbTest::journalImbalance()
{
    books::BooksCheck check = books::CheckBooks(db());
    // The imbalance is taken out and zeroed in this copy of the result, so that clean() judges the
    // remaining checks alone.
    const double off = check.journalImbalance;
    check.journalImbalance = 0;
    EXPECT_TRUE(check.clean()) << check.report().toStdString();
    return off;
}

void DbTest::expectRoundTripsAtAnyLength(const std::function<void(int lines)>& save, qint64 most)
{
    auto trips = [&](int lines) {
        const qint64 before = db().roundTrips();
        save(lines);
        return db().roundTrips() - before;
    };
    // These two runs are not counted; they let the statements be prepared. A save making one trip
    // per line and one more would then count 6 and 51 and fail the comparison, which holds on both
    // engines, while the limit applies to PostgreSQL.
    trips(5);
    trips(50);
    const qint64 five = trips(5), fifty = trips(50);
    EXPECT_EQ(fifty, five);
    if (isPostgres()) {
        EXPECT_LE(fifty, most);
    }
}

void DbTest::TearDown()
{
    // Checked first, while the company connection is still open. A null scratch_ means SetUp
    // stopped early and there are no books to read.
    if (checkBooksAtEnd && scratch_ && !IsSkipped()) {
        try {
            const books::BooksCheck check = books::CheckBooks(db());
            EXPECT_TRUE(check.clean()) << "The books as the test left them:\n" << check.report().toStdString();
        } catch (const sd::DbError& e) {
            ADD_FAILURE() << "The books could not be checked: " << e.message().toStdString();
        }
    }
    // A connection drop a failed test armed and no commit took.
    sd::Db::dropConnectionAtNextCommit(sd::Db::CommitDrop::None);
    // The company connection must go before scratch_, whose destructor drops the database under
    // it. The recorder goes last, so messages told during the teardown still reach it.
    sd::setCompanyConnection(nullptr);
    scratch_.reset();
    msgs_.reset();
}

std::string engineName(const ::testing::TestParamInfo<sd::Engine>& info)
{
    return info.param == sd::Engine::SQLite ? "SQLite" : "PostgreSQL";
}

bool seenWaitingForLocks(ScratchDb& scratch, int sessions)
{
    const auto watcher = scratch.openAnother();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
        // Asked at least once before the deadline is looked at, then again after a pause of 5 ms,
        // until enough sessions wait.
        if (watcher->scalar("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() "
                            "AND wait_event_type = 'Lock'")
                .toInt() >= sessions)
            return true;
        if (std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

QStringList runTogether(int n, const std::function<void(int counter)>& body)
{
    std::mutex lock;
    QStringList thrown;
    std::atomic<int> ready{0};
    std::vector<std::unique_ptr<QThread>> counters;
    for (int c = 0; c < n; ++c) {
        counters.emplace_back(QThread::create([&, c] {
            ++ready;
            // Every thread spins until the last one has arrived; otherwise the first could be done
            // before the last had started, and the bodies would not meet.
            while (ready.load() < n) {
            }
            try {
                body(c);
            } catch (const std::exception& e) {
                std::lock_guard<std::mutex> g(lock);
                thrown << QString::fromLocal8Bit(e.what());
            }
        }));
        counters.back()->start();
    }
    // The threads use the locals of this function by reference, so all must have ended before it
    // returns.
    for (auto& t : counters)
        t->wait();
    return thrown;
}

// The sink can be called as soon as it is set, so the mutex and the texts must exist by then; they
// do, because the class declares them before previous_.
MessagesTold::MessagesTold()
    : previous_(sd::setMessageSink([this](const sd::Message& m) {
          std::lock_guard<std::mutex> g(m_);
          texts_ << m.text;
          return sd::MsgResult::Ok;
      }))
{
}

MessagesTold::~MessagesTold() { stop(); }

QStringList MessagesTold::stop()
{
    // previous_ holds a value while this sink is installed. A second call, such as the
    // destructor's after an explicit stop(), leaves the sink alone and returns the same texts.
    if (previous_) {
        sd::setMessageSink(*previous_);
        previous_.reset();
    }
    std::lock_guard<std::mutex> g(m_);
    return texts_;
}

QStringList RowsAsText(sd::Db& db, const QString& sql, const sd::Params& p)
{
    QStringList out;
    for (const sd::Row& r : db.rows(sql, p)) {
        QStringList cells;
        // A row of 1, a null and an empty text becomes "1|NULL|", which keeps null and empty
        // apart.
        for (int i = 0; i < r.count(); ++i)
            cells << (r.isNull(i) ? QStringLiteral("NULL") : r.value(i).toString());
        out << cells.join(u'|');
    }
    return out;
}

}  // namespace sdtest
