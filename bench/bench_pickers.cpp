// What one keystroke in a picker's search box costs with 200,000 items and 20,000 parties:
// the query and the rows it brings back, on SQLite and on PostgreSQL.
#include "BenchCompany.h"
#include "support/TestEnv.h"

#include "core/db/Connections.h"
#include "shell/pickers/ItemPickerEngine.h"
#include "shell/pickers/ItemSearchIndex.h"
#include "shell/pickers/PartyPickerEngine.h"
#include "shell/pickers/StockLookupEngine.h"
#include "shell/pickers/frmSubWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QTreeWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>

namespace {

// The sample searches in registerAll rely on these sizes: IC19999 and P19999 must exist.
constexpr int kItems = 200000;
constexpr int kParties = 20000;

// Lets the database generate the rows itself instead of sending them one at a time. Stock row x
// belongs to item x, so the item and stock inserts must cover the same range.
void fill(sd::Db& db)
{
    sd::Transaction tx(db);
    // Counts from 1 up to the number put in for %1: with 3 it yields 1, 2 and 3, as the condition
    // stops the step after 3.
    const QString series = QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < %1) ");
    // Item 8, for example, becomes IC8, "TOOTH PASTE 8" (8 % 5 = 3), with rates 8, 13 and 18,
    // MAKER 8 and IntLocal 0, since 8 is no multiple of 7.
    db.exec(QStringLiteral("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Unit, Prate, Srate, MRP, Manufacturer, "
                           "ProductTypeID, IntLocal, ActiveStatus) ") +
            series.arg(kItems) +
            QStringLiteral("SELECT x, 'IC' || CAST(x AS TEXT), "
                           "CASE x % 5 WHEN 0 THEN 'PARACETAMOL ' WHEN 1 THEN 'SOAP BAR ' WHEN 2 THEN 'RICE BAG ' "
                           "WHEN 3 THEN 'TOOTH PASTE ' ELSE 'TEA DUST ' END || CAST(x AS TEXT), 'NOS', x % 97, x % 97 + 5, "
                           "x % 97 + 10, 'MAKER ' || CAST(x % 300 AS TEXT), 0, CASE WHEN x % 7 = 0 THEN 1 ELSE 0 END, 1 FROM n"));
    db.exec(QStringLiteral("INSERT INTO tblStock (ItemID, BatchCode, BatchUnique, pRate, SRate, Mrp, Active, Qty) ") + series.arg(kItems) +
            QStringLiteral("SELECT x, 'B' || CAST(x AS TEXT), 'B' || CAST(x AS TEXT) || '@' || CAST(x % 97 + 10 AS TEXT) || '.00', "
                           "x % 97, x % 97 + 5, x % 97 + 10, 1, x % 13 FROM n"));
    // The same remainder picks the group's number and its name, so the two agree: party 7 is
    // ledger 1007 in group 11, SUNDRY CREDITORS.
    db.exec(QStringLiteral("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID, GroupName, Address, Phone, MobileNo) ") +
            series.arg(kParties) +
            QStringLiteral("SELECT x + 1000, 'PARTY NAME ' || CAST(x AS TEXT), 'P' || CAST(x AS TEXT), 10 + x % 2, "
                           "CASE x % 2 WHEN 0 THEN 'SUNDRY DEBTORS' ELSE 'SUNDRY CREDITORS' END, "
                           "'STREET ' || CAST(x % 500 AS TEXT), '0484' || CAST(x AS TEXT), '98' || CAST(x AS TEXT) FROM n"));
    tx.commit();
    // Gives the query planner figures on the rows just loaded, so that it does not plan for empty
    // tables.
    db.exec(QStringLiteral("ANALYZE"));
}

// The caller does not own the returned connection; it stays with the benchkit company.
sd::Db* company(sd::Engine engine)
{
    sd::Db* db = benchkit::filledCompany(engine, fill);
    // The item texts are read once per login; keystrokes are measured after that.
    pickers::ItemFilter any;
    any.code = QStringLiteral("I");
    // The index is one instance shared by both engines, so this search is made on every call and
    // not just once per program.
    pickers::ItemSearchIndex::instance().search(*db, any, 1);
    return db;
}

// Has to be asked before company(), which would otherwise try to open a server that is not there.
bool ready(benchmark::State& state, sd::Engine engine)
{
    if (engine == sd::Engine::PostgreSQL && !sdtest::pgAvailable()) {
        state.SkipWithError("PostgreSQL unreachable");
        return false;
    }
    return true;
}

// company() has already run a search on the index, so the loop times a repeated full load, not the
// first one.
void indexLoad(benchmark::State& state, sd::Engine engine)
{
    if (!ready(state, engine))
        return;
    sd::Db& db = *company(engine);
    for (auto _ : state)
        pickers::ItemSearchIndex::instance().reload(db);
    state.counters["items"] = pickers::ItemSearchIndex::instance().size();
}

// Runs one search per iteration and reports the rows it brought.
template <typename Search>
void measure(benchmark::State& state, sd::Engine engine, Search search)
{
    if (!ready(state, engine))
        return;
    sd::Db& db = *company(engine);
    qint64 rows = 0;
    for (auto _ : state) {
        const auto r = search(db);
        // Overwritten on each pass: the counter shows the rows of one search, not their sum.
        rows = r.size();
        // Keeps the compiler from dropping a result that nobody reads.
        benchmark::DoNotOptimize(r);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

// The lambda refers to this function's own copy of the filter, which is sound because measure
// finishes all its passes before returning.
void itemFilter(benchmark::State& state, sd::Engine engine, pickers::ItemFilter f)
{
    measure(state, engine, [&](sd::Db& db) { return pickers::FilterItems(db, f); });
}

void partyFilter(benchmark::State& state, sd::Engine engine, pickers::PartyFilter f)
{
    measure(state, engine, [&](sd::Db& db) { return pickers::FilterLedgers(db, f); });
}

void stockSearch(benchmark::State& state, sd::Engine engine, QString text, int mode)
{
    measure(state, engine, [&](sd::Db& db) { return pickers::SearchStock(db, text, mode, true); });
}

// The whole keystroke in the item picker window: the code box's search delay fires, the
// filter runs and the list is refilled.
void pickerKeystroke(benchmark::State& state, sd::Engine engine, QString code)
{
    if (!ready(state, engine))
        return;
    // Called for its effect: the company must be filled and the index loaded while the connection
    // is still in c.owned.
    company(engine);
    benchkit::FilledCompany& c = benchkit::companyOf(engine);
    // The window is not handed a database, so the connection is lent out as the company connection
    // for the run, and c.owned is empty until it is taken back.
    sd::setCompanyConnection(std::move(c.owned));
    auto& w = frmSubWindow::instance();
    w.show();
    for (auto _ : state) {
        {
            // With signals blocked, the new text cannot start a search of its own, so the direct
            // call below is the only filter run in the pass. The block ends with this scope.
            const QSignalBlocker block(w.txtItem);
            w.txtItem->setText(code);
        }
        w.FilterItems(true, 100, QString(), QString(), QString());
        benchmark::DoNotOptimize(w.lsvGlobalList->topLevelItemCount());
    }
    // Rows can land in either list, so both are counted, as the last refill left them.
    state.counters["rows"] = w.lsvGlobalList->topLevelItemCount() + w.lsvLocal->topLevelItemCount();
    w.hide();
    // Must be put back: the library may call this function several times per benchmark, and each
    // call expects to find the connection here.
    c.owned = sd::takeCompanyConnection();
}

// Registers the whole set once per engine. Arguments are copied at registration, so one filter
// object can be changed and used again for the next case.
void registerAll()
{
    for (auto engine : {sd::Engine::SQLite, sd::Engine::PostgreSQL}) {
        const std::string e = engine == sd::Engine::SQLite ? "SQLite/" : "PostgreSQL/";
        // Once per login (and on Refresh): the item texts read into memory.
        benchmark::RegisterBenchmark(("ItemIndexLoad/" + e).c_str(), indexLoad, engine)->Unit(benchmark::kMillisecond)->Iterations(2);
        auto item = [&](const std::string& name, pickers::ItemFilter f) {
            benchmark::RegisterBenchmark(("ItemFilter/" + e + name).c_str(), itemFilter, engine, f)->Unit(benchmark::kMillisecond);
        };
        pickers::ItemFilter f;
        // As the start of a code this fits 111,111 of the 200,000 items: 1, 10 to 19, 100 to 199
        // and so on up to 100000 to 199999.
        f.code = QStringLiteral("IC1");      // first keystrokes: many matches
        item("code_common", f);
        // Fits 11 items as the start of a code: 19999 and 199990 to 199999.
        f.code = QStringLiteral("IC19999");  // a full code: few matches
        item("code_rare", f);
        f.code = QStringLiteral("ZZQ");      // nothing matches: the whole table is read
        item("code_none", f);
        // Clears the code, so that the name is the only condition.
        f = {};
        // Item 77 itself is a RICE BAG (77 % 5 = 2); the text occurs in names such as TOOTH PASTE
        // 773.
        f.name = QStringLiteral("PASTE 77");
        item("name", f);
        f = {};
        f.code = QStringLiteral("IC1");
        // Together with the code this fits items such as 1229, whose maker number is 1229 % 300 =
        // 29.
        f.manufacturer = QStringLiteral("MAKER 29");
        item("code_and_manufacturer", f);

        auto party = [&](const std::string& name, pickers::PartyFilter p) {
            benchmark::RegisterBenchmark(("PartyFilter/" + e + name).c_str(), partyFilter, engine, p)->Unit(benchmark::kMillisecond);
        };
        pickers::PartyFilter p;
        p.code = QStringLiteral("P1");
        party("code_common", p);
        p.code = QStringLiteral("P19999");
        party("code_rare", p);
        p = {};
        // Mobile numbers are 98 followed by the party's number, so this is party 12345 alone.
        p.mobile = QStringLiteral("9812345");
        party("mobile", p);

        auto stock = [&](const std::string& name, QString text, int mode) {
            benchmark::RegisterBenchmark(("StockLookup/" + e + name).c_str(), stockSearch, engine, text, mode)->Unit(benchmark::kMillisecond);
        };
        stock("batch", QStringLiteral("B1234"), 0);
        // Found inside names such as TOOTH PASTE 503, not at their start.
        stock("item_anywhere_mrp", QStringLiteral("PASTE 50"), 0);
        stock("item_starting", QStringLiteral("TOOTH"), 1);

        auto keystroke = [&](const std::string& name, QString code) {
            benchmark::RegisterBenchmark(("ItemPickerKeystroke/" + e + name).c_str(), pickerKeystroke, engine, code)
                ->Unit(benchmark::kMillisecond);
        };
        keystroke("code_common", QStringLiteral("IC1"));
        keystroke("code_rare", QStringLiteral("IC19999"));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    // Set before the application object and any program code, so that the run uses a temporary
    // folder.
    qputenv("STOREDESK_HOME", home.path().toUtf8());
    // A platform chosen by the user is kept; otherwise the window is drawn off screen and no
    // display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    sdtest::resetAppState();
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Widgets have to be destroyed while the QApplication still exists.
    frmSubWindow::destroy();
    for (auto engine : {sd::Engine::SQLite, sd::Engine::PostgreSQL}) {
        // The connection goes first, then the scratch database it belongs to.
        benchkit::companyOf(engine).owned.reset();  // before the application object goes
        benchkit::companyOf(engine).scratch.reset();
    }
    return 0;
}
