#pragma once
// What every test program shares: a private data folder, recorded message boxes, and fresh
// company databases on SQLite and on PostgreSQL.

#include "companydb/Companies.h"
#include "core/db/Db.h"
#include "platform/Messages.h"

#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace sd {
inline void PrintTo(Engine e, std::ostream* os) { *os << (e == Engine::SQLite ? "SQLite" : "PostgreSQL"); }
}  // namespace sd

namespace sdtest {

namespace company {
struct PgCopy;
}

// Records every message box and answers from a script (then with the first button).
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    std::vector<sd::Message> messages;
    std::deque<sd::MsgResult> answers;
    bool saw(const QString& textPart) const;
    QString last() const;
    void clear() { messages.clear(); }

private:
    sd::MessageSink previous_;
};

// The PostgreSQL server of the tests: STOREDESK_TEST_PG, else the local socket's storedesk_test.
QString pgConnInfo();
// True when the server answers; otherwise why not.
bool pgAvailable(QString* why = nullptr);
// With STOREDESK_REQUIRE_PG=1 (as `make test` sets) a missing server fails the tests instead of skipping them.
bool pgRequired();

// The company of the database tests: TESTCO, "Test Company", financial year from 1-Apr-2026.
companydb::NewCompany testCompany();

// A throw-away database: a SQLite file in a temporary folder, or on the server a schema (a
// database of its own when it is a company, copied from a template made once).
class ScratchDb {
public:
    explicit ScratchDb(sd::Engine engine, bool asCompany = true);
    ~ScratchDb();
    sd::Db& db() { return *db_; }
    std::unique_ptr<sd::Db> take() { return std::move(db_); }  // the scratch keeps dropping it at the end
    const sd::ConnectionConfig& config() const { return cfg_; }
    std::unique_ptr<sd::Db> openAnother() const;
    // Benchmarks: the database outlives the scratch, named in the file `note` so that a later run
    // can measure it again without filling it (KeptBenchDb).
    void keep(const QString& note);

private:
    bool kept_ = false;
    sd::ConnectionConfig cfg_;
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<sd::Db> db_;
    std::unique_ptr<company::PgCopy> pgCopy_;
};

// A database an earlier benchmark kept under the note `note`; nullptr when there is none or it
// does not open.
std::unique_ptr<sd::Db> KeptBenchDb(const QString& note, sd::ConnectionConfig* config = nullptr);

// Sets AppState to a known login: user ADMIN on computer TESTPC, working date 15-Jun-2026,
// financial year 1-Apr-2026 to 31-Mar-2027, two decimals.
void resetAppState();

// A test that runs once per engine on a fresh company database, which is gcnCompany.
class DbTest : public ::testing::TestWithParam<sd::Engine> {
protected:
    void SetUp() override;
    void TearDown() override;
    sd::Db& db();  // gcnCompany
    ScratchDb& scratch() { return *scratch_; }
    MessageRecorder& msgs() { return *msgs_; }
    bool isPostgres() const { return GetParam() == sd::Engine::PostgreSQL; }
    // The books as every save must leave them (books::CheckBooks): any problem but the journal's
    // imbalance fails the test here; the imbalance is the caller's to compare.
    double journalImbalance();
    // Set by the fixtures of voucher saves: the books are checked whole once more as the test
    // ends. A test that puts them out of order on purpose clears it.
    bool checkBooksAtEnd = false;
    // save(lines) saves a new voucher of that many lines. On the server one of 50 lines takes as
    // many round trips as one of 5, and no more than `most`; each size is saved once before it
    // counts (a statement text is prepared on its first use on the connection).
    void expectRoundTripsAtAnyLength(const std::function<void(int lines)>& save, qint64 most = 3);

private:
    std::unique_ptr<ScratchDb> scratch_;
    std::unique_ptr<MessageRecorder> msgs_;
};

std::string engineName(const ::testing::TestParamInfo<sd::Engine>& info);

// The rows of a read as text, one string a row (its cells joined by "|", NULL as "NULL"), in the
// read's order: two states of the books compared line by line.
QStringList RowsAsText(sd::Db& db, const QString& sql, const sd::Params& p = {});

// Runs body(counter) for counters 0..n-1 on threads of their own that start it together, as
// counters pressing F5 at the same moment, and waits for them all; returns the text of what
// each body threw.
QStringList runTogether(int n, const std::function<void(int counter)>& body);

// PostgreSQL: waits (a minute at most) until `sessions` sessions of the scratch database wait for a
// lock another holds; true once they do. Watched from a connection of its own that holds no
// transaction (the server freezes a session's view of the activity list for the rest of one).
bool seenWaitingForLocks(ScratchDb& scratch, int sessions = 1);

// Keeps the text of every message told from any thread (counters saving at once, none expected to
// ask anything) until stop(), which puts back the sink before it and gives the texts; going
// without stop() puts it back too.
class MessagesTold {
public:
    MessagesTold();
    ~MessagesTold();
    MessagesTold(const MessagesTold&) = delete;
    MessagesTold& operator=(const MessagesTold&) = delete;
    QStringList stop();

private:
    std::mutex m_;
    QStringList texts_;
    std::optional<sd::MessageSink> previous_;
};

}  // namespace sdtest

#define SD_DB_TEST_SUITE(Suite)                                                                                   \
    INSTANTIATE_TEST_SUITE_P(Db, Suite, ::testing::Values(sd::Engine::SQLite, sd::Engine::PostgreSQL),             \
                             sdtest::engineName)

// Skips (or fails, when the server is required) a test that needs PostgreSQL.
#define SD_REQUIRE_ENGINE(engine)                                                                                  \
    do {                                                                                                           \
        QString why_;                                                                                              \
        if ((engine) == sd::Engine::PostgreSQL && !sdtest::pgAvailable(&why_)) {                                   \
            if (sdtest::pgRequired())                                                                              \
                FAIL() << "PostgreSQL is required but unreachable: " << why_.toStdString();                        \
            GTEST_SKIP() << "PostgreSQL unreachable: " << why_.toStdString();                                     \
        }                                                                                                          \
    } while (0)
