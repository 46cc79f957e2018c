// What a cashier waits for at the counter with 200,000 items and 20,000 customers: the typed
// search of the item cell (found by its code at once, and a text no item holds, which runs every
// try), and one keystroke of the smart customer search under the party box; on SQLite and on
// PostgreSQL.
#include "support/TestEnv.h"

#include "books/Stock.h"
#include "core/AppState.h"
#include "sales/engine/SalesLines.h"
#include "sales/engine/SalesParty.h"
#include "shell/pickers/ItemPickerEngine.h"
#include "shell/pickers/ItemSearchIndex.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>

namespace {

constexpr int kItems = 200000;
constexpr int kParties = 20000;

struct Company {
    std::unique_ptr<sdtest::ScratchDb> scratch;
    sd::Db* db = nullptr;
};

Company& companyOf(sd::Engine engine)
{
    static std::map<sd::Engine, Company> companies;
    return companies[engine];
}

void fill(sd::Db& db)
{
    sd::Transaction tx(db);
    const QString series = QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < %1) ");
    db.exec(QStringLiteral("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Unit, Prate, Srate, MRP, Manufacturer, "
                           "ProductTypeID, ActiveStatus) ") +
            series.arg(kItems) +
            QStringLiteral("SELECT x, 'IC' || CAST(x AS TEXT), "
                           "CASE x % 5 WHEN 0 THEN 'PARACETAMOL ' WHEN 1 THEN 'SOAP BAR ' WHEN 2 THEN 'RICE BAG ' "
                           "WHEN 3 THEN 'TOOTH PASTE ' ELSE 'TEA DUST ' END || CAST(x AS TEXT), 'NOS', x % 97, x % 97 + 5, "
                           "x % 97 + 10, 'MAKER ' || CAST(x % 300 AS TEXT), 0, 1 FROM n"));
    db.exec(QStringLiteral("INSERT INTO tblStock (ItemID, BatchCode, BatchUnique, pRate, SRate, Mrp, Active, Qty) ") + series.arg(kItems) +
            QStringLiteral("SELECT x, 'B' || CAST(x AS TEXT), 'B' || CAST(x AS TEXT) || '@' || CAST(x % 97 + 10 AS TEXT) || '.00', "
                           "x % 97, x % 97 + 5, x % 97 + 10, 1, x % 13 FROM n"));
    db.exec(QStringLiteral("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID, GroupName, Address, Phone, MobileNo) ") +
            series.arg(kParties) +
            QStringLiteral("SELECT x + 1000, 'PARTY NAME ' || CAST(x AS TEXT), 'P' || CAST(x AS TEXT), 10 + x % 2, "
                           "CASE x % 2 WHEN 0 THEN 'SUNDRY DEBTORS' ELSE 'SUNDRY CREDITORS' END, "
                           "'STREET ' || CAST(x % 500 AS TEXT), '0484' || CAST(x AS TEXT), '98' || CAST(x AS TEXT) FROM n"));
    tx.commit();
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
    // The item texts are read into memory once per login (bench_pickers measures that); the
    // searches are measured after it.
    pickers::ItemFilter any;
    any.code = QStringLiteral("I");
    pickers::ItemSearchIndex::instance().search(*c.db, any, 1);
    return c.db;
}

bool ready(benchmark::State& state, sd::Engine engine)
{
    if (engine == sd::Engine::PostgreSQL && !sdtest::pgAvailable()) {
        state.SkipWithError("PostgreSQL unreachable");
        return false;
    }
    return true;
}

// The typed text into line 1 of a new cash bill; the rows found are reported.
void typedSearch(benchmark::State& state, sd::Engine engine, QString text)
{
    if (!ready(state, engine))
        return;
    sd::Db& db = *company(engine);
    VchTypeClass vch;
    mdlStock::FillVchTypeClass(db, 1, vch);
    sales::SalesBill bill;
    bill.VchDate = AppState.gdtAppDate;
    bool found = false;
    for (auto _ : state) {
        bill.msg.clearLines();
        found = sales::SalesLines(db, bill, vch).FillItemInteli(1, text);
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = found ? 1 : 0;
}

void partyKeystroke(benchmark::State& state, sd::Engine engine, QString text)
{
    if (!ready(state, engine))
        return;
    sd::Db& db = *company(engine);
    qint64 rows = 0;
    for (auto _ : state) {
        const auto hits = sales::SearchParty(db, text);
        rows = hits.size();
        benchmark::DoNotOptimize(hits);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void registerAll()
{
    for (auto engine : {sd::Engine::SQLite, sd::Engine::PostgreSQL}) {
        const std::string e = engine == sd::Engine::SQLite ? "SQLite/" : "PostgreSQL/";
        auto typed = [&](const std::string& name, QString text) {
            benchmark::RegisterBenchmark(("TypedSearch/" + e + name).c_str(), typedSearch, engine, text)
                ->Unit(benchmark::kMillisecond);
        };
        typed("code_first_try", QStringLiteral("IC123456"));    // an item code: try 1
        typed("name_start_try5", QStringLiteral("TOOTH"));       // a name's start: try 5
        typed("nothing_all_nine", QStringLiteral("ZZQ"));       // no code, name or batch holds it
        typed("two_words_all_six", QStringLiteral("ZZQ 45"));   // several words, none found
        auto party = [&](const std::string& name, QString text) {
            benchmark::RegisterBenchmark(("SmartPartySearch/" + e + name).c_str(), partyKeystroke, engine, text)
                ->Unit(benchmark::kMillisecond);
        };
        party("first_keystroke", QStringLiteral("P1"));     // thousands match: the first hundred listed
        party("code", QStringLiteral("P12345"));
        party("none", QStringLiteral("ZZQ"));               // nothing matches: every customer read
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
    for (auto engine : {sd::Engine::SQLite, sd::Engine::PostgreSQL})
        companyOf(engine).scratch.reset();
    return 0;
}
