// A price-updater save of 2,000 items in 3 price lists (6,000 cells) in one transaction, on SQLite
// and on PostgreSQL: every cell changed, and every cell alternately written and emptied.
#include "support/TestEnv.h"

#include "core/db/Connections.h"
#include "masters/pricing/PriceListRecord.h"
#include "masters/pricing/PriceUpdater.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>

namespace {

constexpr int kItems = 2000;

// Members are destroyed in reverse order, so the connection closes before the scratch database
// goes.
struct Company {
    std::unique_ptr<sdtest::ScratchDb> scratch;
    std::unique_ptr<sd::Db> owned;
};

// The map is static because the library may call save several times per benchmark; the filled
// company has to last between those calls.
Company& companyOf(sd::Engine engine)
{
    static std::map<sd::Engine, Company> companies;
    return companies[engine];
}

// Builds the company on first use and afterwards returns the same one. It must not be called while
// save has the connection lent out, as c.owned is then empty.
sd::Db& company(sd::Engine engine)
{
    Company& c = companyOf(engine);
    if (!c.scratch) {
        c.scratch = std::make_unique<sdtest::ScratchDb>(engine);
        c.owned = c.scratch->take();
        sd::Db& db = *c.owned;
        db.exec(QStringLiteral("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Srate, MRP) "
                               "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < %1) "
                               "SELECT x, 'IC' || CAST(x AS TEXT), 'ITEM ' || CAST(x AS TEXT), 10, 12 FROM n")
                    .arg(kItems));
        // Three lists, to match the three values per row in cells; one of them works by
        // percentage.
        for (auto [name, pct] : {std::pair{"WHOLESALE", false}, std::pair{"MEMBERS", true}, std::pair{"HOTELS", false}}) {
            masters::PriceListRecord p;
            p.PriceList = QString::fromLatin1(name);
            p.Percentage = pct;
            masters::PriceListEngine::Save(db, p, false);
        }
    }
    return *c.owned;
}

// Puts the same text in all three price cells of each item; 12 and 10 repeat the MRP and Srate the
// items were created with.
QVector<masters::PriceUpdater::RowCells> cells(const QString& value)
{
    QVector<masters::PriceUpdater::RowCells> rows;
    for (int i = 1; i <= kItems; ++i)
        rows.push_back({i, 12, 10, {value, value, value}});
    return rows;
}

void save(benchmark::State& state, sd::Engine engine, bool emptyEveryOther)
{
    if (engine == sd::Engine::PostgreSQL && !sdtest::pgAvailable()) {
        state.SkipWithError("PostgreSQL unreachable");
        return;
    }
    // Called for its effect, before the connection is moved out of c.owned.
    company(engine);
    Company& c = companyOf(engine);
    sd::setCompanyConnection(std::move(c.owned));  // the log row goes on the login's connection
    sd::Db& db = sd::gcnCompany();
    const auto lists = masters::PriceUpdater::Lists(db);
    // Both grids are made before the loop, so only saving is timed. An empty text stands for an
    // emptied cell.
    const auto a = cells(QStringLiteral("7.5")), b = cells(emptyEveryOther ? QString() : QStringLiteral("8"));
    bool flip = false;
    for (auto _ : state) {
        // Passes alternate between 7.5 and the other grid, starting with 7.5. No pass repeats the
        // values of the one before, so each save has every cell to change.
        const auto out = masters::PriceUpdater::Save(db, lists, flip ? b : a, {});
        benchmark::DoNotOptimize(out);
        flip = !flip;
    }
    // 2,000 items x 3 lists = 6,000 cells.
    state.counters["cells"] = kItems * static_cast<double>(lists.size());
    // Handed back for the next call, which would otherwise find no connection.
    c.owned = sd::takeCompanyConnection();
}

void registerAll()
{
    for (auto engine : {sd::Engine::SQLite, sd::Engine::PostgreSQL}) {
        const std::string e = engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL";
        benchmark::RegisterBenchmark(("PriceUpdaterSave/EveryCellChanged/" + e).c_str(), save, engine, false)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("PriceUpdaterSave/WrittenThenEmptied/" + e).c_str(), save, engine, true)
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    // Set before the application object and the first use of program code, so that the run works
    // in a temporary folder.
    qputenv("STOREDESK_HOME", home.path().toUtf8());
    QCoreApplication app(argc, argv);
    sdtest::resetAppState();
    sdtest::MessageRecorder messages;
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (auto engine : {sd::Engine::SQLite, sd::Engine::PostgreSQL}) {
        // The static map outlives main, so the connections and then the databases are released
        // here, while the application object still exists.
        companyOf(engine).owned.reset();
        companyOf(engine).scratch.reset();
    }
    return 0;
}
