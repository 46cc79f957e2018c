// The sales window's bill list over 100,000 bills of a year, four counters: F3 (this computer's
// bills from the bill date), Shift+F3 (every computer's) and one keystroke of the typed search
// by bill number; on SQLite and on PostgreSQL.
#include "support/TestEnv.h"

#include "core/AppState.h"
#include "sales/engine/SalesSearch.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>

namespace {

// Times the listing and searching of bills in a large made-up company, on each database engine.
// registerAll names one benchmark per engine and case, and the bodies billList and keystroke fetch
// their company through company(), which builds and fills it on first use and keeps it for the
// later cases. The cases only read, so they can share it. main drops the scratch databases once
// all have run.
constexpr int kBills = 100000;
constexpr int kDays = 365;
const QDate kLastDay(2026, 6, 30);

// db points into scratch and stays null until the company is first asked for.
struct Company {
    std::unique_ptr<sdtest::ScratchDb> scratch;
    sd::Db* db = nullptr;
};

// An engine not seen before gets an empty entry; map references stay valid when others are added.
Company& companyOf(sd::Engine engine)
{
    static std::map<sd::Engine, Company> companies;
    return companies[engine];
}

// Of the 100,000 bills, 90,000 are Sales, the numbers not ending in 0; 20,000 of those belong to
// TESTPC, being divisible by 4 but not by 20.
void fill(sd::Db& db)
{
    sd::Transaction tx(db);
    // Rounded up so that the days suffice: 100000 / 365 + 1 = 274 a day, which leaves 264 bills
    // for the last day.
    const int perDay = kBills / kDays + 1;
    int next = 1;
    // Runs from the oldest day, 1 July 2025, to kLastDay, so bill numbers rise with the date.
    for (int d = kDays - 1; d >= 0 && next <= kBills; --d) {
        const int last = std::min(kBills, next + perDay - 1);
        // One in ten a petty sale; the bills shared by four counters.
        db.exec(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT CAST(? AS INTEGER) UNION ALL SELECT x + 1 FROM n WHERE x < CAST(? AS INTEGER)) "
                               "INSERT INTO tblSales (InvId, InvNo, AutoNum, InvDate, VchType, Party, BillAmt, ComputerName, "
                               "SortNUmber) SELECT x, CAST(x AS TEXT), x, ?, CASE WHEN x % 10 = 0 THEN 'Petty Sales' ELSE "
                               "'Sales' END, 'CUSTOMER ' || CAST(x % 700 AS TEXT), x % 900 + 0.5, "
                               "CASE x % 4 WHEN 0 THEN 'TESTPC' ELSE 'COUNTER' || CAST(x % 4 AS TEXT) END, x FROM n"),
                {next, last, kLastDay.addDays(-d)});
        next = last + 1;
    }
    tx.commit();
    // Gives the query planner statistics on the filled table before anything is timed.
    db.exec(QStringLiteral("ANALYZE"));
}

sd::Db* company(sd::Engine engine)
{
    auto& c = companyOf(engine);
    if (!c.db) {
        c.scratch = std::make_unique<sdtest::ScratchDb>(engine);
        c.db = &c.scratch->db();
        fill(*c.db);
    }
    return c.db;
}

// Called before company(), so an unreachable server is reported as a skipped case and no database
// is tried on it.
bool ready(benchmark::State& state, sd::Engine engine)
{
    if (engine == sd::Engine::PostgreSQL && !sdtest::pgAvailable()) {
        state.SkipWithError("PostgreSQL unreachable");
        return false;
    }
    return true;
}

void billList(benchmark::State& state, sd::Engine engine, int daysBack, bool allComputers)
{
    if (!ready(state, engine))
        return;
    // The first case of an engine fills the company here, outside the timed loop.
    sd::Db& db = *company(engine);
    qint64 rows = 0;
    for (auto _ : state) {
        const auto list = sales::search::FillBillList(db, QStringLiteral("Sales"), kLastDay.addDays(-daysBack),
                                                      allComputers ? QString() : QStringLiteral("TESTPC"));
        rows = list.size();
        benchmark::DoNotOptimize(list);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void keystroke(benchmark::State& state, sd::Engine engine, QString typed)
{
    if (!ready(state, engine))
        return;
    sd::Db& db = *company(engine);
    qint64 rows = 0;
    for (auto _ : state) {
        const auto list = sales::search::SearchBills(db, QStringLiteral("Sales"), typed);
        rows = list.size();
        benchmark::DoNotOptimize(list);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void registerAll()
{
    for (auto engine : {sd::Engine::SQLite, sd::Engine::PostgreSQL}) {
        const std::string e = engine == sd::Engine::SQLite ? "SQLite/" : "PostgreSQL/";
        auto list = [&](const std::string& name, int days, bool all) {
            // Gives names such as BillList/SQLite/F3_today, which the library's filter option can
            // select.
            benchmark::RegisterBenchmark(("BillList/" + e + name).c_str(), billList, engine, days, all)
                ->Unit(benchmark::kMillisecond);
        };
        list("F3_today", 0, false);
        list("F3_from_a_month_back", 30, false);
        list("ShiftF3_today", 0, true);
        // 365 days back is 30 June 2025, a day before the first bill, so the whole year falls
        // inside.
        list("ShiftF3_whole_year", kDays, true);
        auto typed = [&](const std::string& name, QString text) {
            benchmark::RegisterBenchmark(("BillSearch/" + e + name).c_str(), keystroke, engine, text)
                ->Unit(benchmark::kMillisecond);
        };
        typed("first_digit", QStringLiteral("7"));      // tens of thousands hold it
        typed("five_digits", QStringLiteral("54321"));  // a bill or two
        typed("none", QStringLiteral("X"));             // no number holds it: every bill read
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("STOREDESK_HOME", home.path().toUtf8());
    QCoreApplication app(argc, argv);
    sdtest::resetAppState();
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The map is static and would outlive app, so the databases are released here; an engine that
    // was skipped has a null scratch, and reset does nothing.
    for (auto engine : {sd::Engine::SQLite, sd::Engine::PostgreSQL})
        companyOf(engine).scratch.reset();
    return 0;
}
