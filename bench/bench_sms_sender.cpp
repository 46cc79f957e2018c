// What opening the bulk SMS sender costs with 50,000 customers that have a number: the
// customers' query alone, and the whole window (made, filled, shown and laid out), on SQLite and
// on PostgreSQL. No scheme is made, so the window asks no gateway.
#include "BenchCompany.h"
#include "support/TestEnv.h"

#include "core/db/Connections.h"
#include "core/messaging/BulkSms.h"
#include "messaging/frmSmsSender.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTreeView>
#include <benchmark/benchmark.h>
#include <map>

namespace {

// Every second ledger a customer, every tenth customer without a number: 50,000 listed.
constexpr int kLedgers = 111112;

// Customers with a mobile number, a phone, both or (every tenth) neither, and as many suppliers
// beside them that the list must leave out.
void fill(sd::Db& db)
{
    sd::Transaction tx(db);
    const QString series = QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < %1) ");
    db.exec(QStringLiteral("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID, GroupName, Address, Phone, MobileNo, Email) ") +
            series.arg(kLedgers) +
            QStringLiteral("SELECT x + 1000, 'CUSTOMER ' || CAST(x AS TEXT), 'C' || CAST(x AS TEXT), "
                           "CASE WHEN x % 2 = 0 THEN 10 ELSE 11 END, "
                           "CASE WHEN x % 2 = 0 THEN 'SUNDRY DEBTORS' ELSE 'SUNDRY CREDITORS' END, "
                           "'STREET ' || CAST(x % 500 AS TEXT), "
                           "CASE WHEN x % 20 = 0 THEN '' WHEN x % 3 = 0 THEN '' ELSE '0484-' || CAST(x AS TEXT) END, "
                           "CASE WHEN x % 20 = 0 THEN '' WHEN x % 3 = 1 THEN '' ELSE '98' || CAST(x AS TEXT) END, "
                           "'c' || CAST(x AS TEXT) || '@shop.in' FROM n"));
    tx.commit();
    db.exec(QStringLiteral("ANALYZE"));
}

sd::Db* company(sd::Engine engine)
{
    sd::Db* db = benchkit::filledCompany(engine, fill);
    return db;
}

bool ready(benchmark::State& state, sd::Engine engine)
{
    if (engine == sd::Engine::PostgreSQL && !sdtest::pgAvailable()) {
        state.SkipWithError("PostgreSQL unreachable");
        return false;
    }
    return true;
}

void customersQuery(benchmark::State& state, sd::Engine engine)
{
    if (!ready(state, engine))
        return;
    sd::Db& db = *company(engine);
    qsizetype rows = 0;
    for (auto _ : state) {
        const auto r = messaging::BulkCustomers(db);
        rows = r.size();
        benchmark::DoNotOptimize(r);
    }
    state.counters["rows"] = double(rows);
}

void windowOpening(benchmark::State& state, sd::Engine engine)
{
    if (!ready(state, engine))
        return;
    company(engine);
    benchkit::FilledCompany& c = benchkit::companyOf(engine);
    sd::setCompanyConnection(std::move(c.owned));
    int rows = 0;
    for (auto _ : state) {
        auto* w = new frmSmsSender;
        w->LoadWindow();
        w->show();
        QApplication::processEvents();
        rows = w->lstCustomers->model()->rowCount();
        state.PauseTiming();
        delete w;
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
    c.owned = sd::takeCompanyConnection();
}

void registerAll()
{
    for (auto engine : {sd::Engine::SQLite, sd::Engine::PostgreSQL}) {
        const std::string e = engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL";
        benchmark::RegisterBenchmark(("BulkSmsCustomers/" + e).c_str(), customersQuery, engine)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BulkSmsSenderOpening/" + e).c_str(), windowOpening, engine)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("STOREDESK_HOME", home.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    sdtest::resetAppState();
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (auto engine : {sd::Engine::SQLite, sd::Engine::PostgreSQL}) {
        benchkit::companyOf(engine).owned.reset();  // before the application object goes
        benchkit::companyOf(engine).scratch.reset();
    }
    return 0;
}
