// What it costs to list 200,000 items and 20,000 customers in the Edit Window, on SQLite and on
// PostgreSQL: the keys in list order, the whole window until its first screen of rows is drawn,
// a re-sort by a column, and a jump to the last row.
#include "support/TestEnv.h"

#include "core/db/Connections.h"
#include "shell/editwindow/EditList.h"
#include "shell/editwindow/frmEditWindow.h"

#include <QApplication>
#include <QHeaderView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>

namespace {

constexpr int kItems = 200000;
constexpr int kCustomers = 20000;

// The connection is held apart from the scratch database because the window benchmark lends it to
// the program and later takes it back.
struct Company {
    std::unique_ptr<sdtest::ScratchDb> scratch;
    std::unique_ptr<sd::Db> owned;
};

// The one place where the companies are kept, so that the benchmarks, the lending of the
// connection and the release in main all reach the same entry.
Company& companyOf(sd::Engine engine)
{
    static std::map<sd::Engine, Company> companies;
    return companies[engine];
}

void fill(sd::Db& db)
{
    sd::Transaction tx(db);
    const QString series = QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < %1) ");
    // Fifty categories, with ids 2 to 51.
    db.exec(QStringLiteral("INSERT INTO tblCategories (CategoryID, Category) ") + series.arg(50) +
            QStringLiteral("SELECT x + 1, 'CATEGORY ' || CAST(x AS TEXT) FROM n"));
    // Each column follows from x: item 22 is IC22 of MAKER 22, category 23, rack R22, and
    // inactive, as is every eleventh item.
    db.exec(QStringLiteral("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Unit, Prate, Srate, MRP, Manufacturer, "
                           "CategoryID, Rack, GstPer, TempRate, ActiveStatus) ") +
            series.arg(kItems) +
            QStringLiteral("SELECT x, 'IC' || CAST(x AS TEXT), 'ITEM NAME OF SOME LENGTH ' || CAST(x AS TEXT), 'NOS', "
                           "x % 97, x % 97 + 5, x % 97 + 10, 'MAKER ' || CAST(x % 300 AS TEXT), x % 51 + 1, "
                           "'R' || CAST(x % 40 AS TEXT), 12, x % 97, CASE WHEN x % 11 = 0 THEN 0 ELSE 1 END FROM n"));
    // Customers get ids 1001 to 21000, all in account group 10.
    db.exec(QStringLiteral("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID, GroupName, Address, Phone, MobileNo, "
                           "OpBalance) ") +
            series.arg(kCustomers) +
            QStringLiteral("SELECT x + 1000, 'CUSTOMER NAME ' || CAST(x AS TEXT), 'C' || CAST(x AS TEXT), 10, 'CUSTOMER', "
                           "'STREET ' || CAST(x % 500 AS TEXT), '0484' || CAST(x AS TEXT), '98' || CAST(x AS TEXT), x % 1000 FROM n"));
    tx.commit();
    db.exec(QStringLiteral("ANALYZE"));
}

// Fills the company at the first call only. It must not be called while the connection is lent
// out: owned is then null, though scratch shows that the company exists.
sd::Db& company(sd::Engine engine)
{
    Company& c = companyOf(engine);
    if (!c.owned && !c.scratch) {
        c.scratch = std::make_unique<sdtest::ScratchDb>(engine);
        // Takes the connection out of the scratch object, which is kept for as long as the
        // database is in use.
        c.owned = c.scratch->take();
        fill(*c.owned);
    }
    return *c.owned;
}

bool ready(benchmark::State& state, sd::Engine engine)
{
    if (engine == sd::Engine::PostgreSQL && !sdtest::pgAvailable()) {
        state.SkipWithError("PostgreSQL unreachable");
        return false;
    }
    return true;
}

// A fixed day given for both dates of the plan, so that the lists do not depend on the day of the
// run.
const QDate kDay(2026, 6, 15);

// The rows of a kind in list order (what opening the list reads before anything is shown).
void keys(benchmark::State& state, sd::Engine engine, QString kind, int sortColumn)
{
    if (!ready(state, engine))
        return;
    sd::Db& db = company(engine);
    // Made before the loop, which leaves only the reading of the keys in the time.
    const shell::editwin::ListPlan plan = shell::editwin::PlanFor(kind, kDay, kDay);
    qsizetype rows = 0;
    for (auto _ : state) {
        const auto r = shell::editwin::ListKeys(db, plan, sortColumn, false);
        rows = r.size();
        benchmark::DoNotOptimize(r);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

// The window: the kind listed and its first screen of rows drawn; or, with toEnd, the list then
// scrolled to its last row and drawn there.
void window(benchmark::State& state, sd::Engine engine, QString kind, bool toEnd)
{
    if (!ready(state, engine))
        return;
    // Called for its effect: the company must be filled before its connection is moved away below.
    company(engine);
    Company& c = companyOf(engine);
    // The window reads through the program's company connection, so ours is lent to it for the
    // length of this benchmark.
    sd::setCompanyConnection(std::move(c.owned));
    // One window serves all iterations, made and shown before the loop; the time is that of
    // listing and drawing, not of building the window.
    auto* w = new frmEditWindow;
    w->resize(1200, 800);
    w->show();
    int rows = 0;
    for (auto _ : state) {
        w->DisplayEditData(kind);
        if (toEnd)
            w->lsvMain->scrollToBottom();
        // Grabbing paints the viewport there and then, where an ordinary repaint would wait for
        // the event loop that does not run here.
        benchmark::DoNotOptimize(w->lsvMain->viewport()->grab());
        rows = w->model()->rowCount();
    }
    state.counters["rows"] = rows;
    // The window goes before the connection it reads through is taken back. The connection must
    // return to owned, as the next benchmark on this engine uses it from there.
    delete w;
    c.owned = sd::takeCompanyConnection();
}

void registerAll()
{
    for (auto engine : {sd::Engine::SQLite, sd::Engine::PostgreSQL}) {
        const std::string e = engine == sd::Engine::SQLite ? "SQLite/" : "PostgreSQL/";
        // Any arguments after the function are passed on behind the state and the engine, so one
        // helper serves both keys and window.
        auto reg = [&](const std::string& name, auto fn, auto... args) {
            benchmark::RegisterBenchmark((name + "/" + e).c_str(), fn, engine, args...)->Unit(benchmark::kMillisecond);
        };
        // Sort column -1 stands for the list's own order; the sort benchmark below passes column 1
        // instead.
        reg("EditListKeys/Items", keys, QStringLiteral("Items"), -1);
        reg("EditListKeys/Customer", keys, QStringLiteral("Customer"), -1);
        reg("EditListSortByName/Items", keys, QStringLiteral("Items"), 1);
        reg("EditWindowShown/Items", window, QStringLiteral("Items"), false);
        reg("EditWindowShown/Customer", window, QStringLiteral("Customer"), false);
        reg("EditWindowLastRow/Items", window, QStringLiteral("Items"), true);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // Declared before the application and so removed after it; the variable is set before anything
    // below could look for the home folder.
    QTemporaryDir home;
    qputenv("STOREDESK_HOME", home.path().toUtf8());
    // Set only when empty, so a platform chosen outside can show the window on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    sdtest::resetAppState();
    sdtest::MessageRecorder messages;  // nothing waits for an answer
    // The benchmarks are registered at run time, which has to happen before the library runs those
    // selected.
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Released here, while the application object still exists; the static map itself would go
    // only after main. The connection is closed before its database is given up, and an engine
    // that was not used has nothing to release.
    for (auto engine : {sd::Engine::SQLite, sd::Engine::PostgreSQL}) {
        companyOf(engine).owned.reset();
        companyOf(engine).scratch.reset();
    }
    return 0;
}
