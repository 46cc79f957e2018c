// The purchase window's in-place lookup on Enter over 200,000 items and 50,000 stock batches:
// an exact item code, a one-word name prefix, and a two-word search by name and MRP.
#include "core/AppState.h"
#include "purchase/engine/PurchaseLookup.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Times FillItemInteli, the search run on Enter, for three typed texts on each engine. The company
// function builds one filled Company per engine on first use and hands the same one to later runs,
// so the bulk inserts happen once and outside the timed loop. BM_Lookup then searches that
// database over and over with one voucher, emptied between searches.
constexpr int kItems = 200000, kBatches = 50000;

struct Company {
    explicit Company(sd::Engine e) : scratch(e)
    {
        sd::Db& db = scratch.db();
        sd::Transaction tx(db);
        // Rows go in 500 to a statement. Each row binds four values and writes the other three as
        // literals, so a full statement carries 2,000 parameters.
        for (int first = 1; first <= kItems; first += 500) {
            QStringList rows;
            sd::Params p;
            for (int i = first; i < first + 500 && i <= kItems; ++i) {
                rows << QStringLiteral("(?, ?, ?, 10, 12, ?, 5)");
                // The code is padded to six digits, so item 123456 gets C123456, the exact code
                // searched for. MRP is the ID modulo 997, so items 500 and 1497 both carry 500,
                // which gives "Tea 500" several matches.
                p << i << QString("C%1").arg(i, 6, 10, QChar('0')) << QString("Product %1 Tea").arg(i) << double(i % 997);
            }
            db.exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Prate, Srate, MRP, PSTPER) VALUES " +
                        rows.join(','),
                    p);
        }
        for (int first = 1; first <= kBatches; first += 500) {
            QStringList rows;
            sd::Params p;
            for (int i = first; i < first + 500 && i <= kBatches; ++i) {
                rows << QStringLiteral("(?, ?, ?, ?, 10, 12, 15)");
                p << i << QString("B%1").arg(i) << QString("B%1").arg(i) << QString("B%1@15").arg(i);
            }
            db.exec("INSERT INTO tblStock (ItemID, BAtch, BatchCode, BatchUnique, pRate, SRate, Mrp) VALUES " + rows.join(','),
                    p);
        }
        tx.commit();
    }
    sdtest::ScratchDb scratch;
};

std::unique_ptr<Company>& company(sd::Engine e)
{
    // Static, so a filled company outlives the benchmark call that built it; slot 0 is SQLite,
    // slot 1 PostgreSQL.
    static std::unique_ptr<Company> co[2];
    auto& c = co[e == sd::Engine::SQLite ? 0 : 1];
    if (!c)
        c = std::make_unique<Company>(e);
    return c;
}

void BM_Lookup(benchmark::State& state)
{
    const auto engine = static_cast<sd::Engine>(state.range(0));
    if (engine == sd::Engine::PostgreSQL && !sdtest::pgAvailable()) {
        state.SkipWithError("PostgreSQL is not running");
        return;
    }
    static const char* const texts[] = {"C123456", "Product", "Tea 500"};
    const QString typed = QString::fromLatin1(texts[state.range(1)]);
    sdtest::resetAppState();
    sd::Db& db = company(engine)->scratch.db();
    VchTypeClass vch;
    purchase::PurchaseVoucher v;
    // The item texts are read into memory at login; the first search here stands for that.
    purchase::PurchaseLookup(db, v, vch).FillItemInteli(1, typed);
    for (auto _ : state) {
        state.PauseTiming();
        // The search works on this voucher, so it is emptied first, with the clock paused, to give
        // each pass the same start.
        v.clear();
        state.ResumeTiming();
        if (!purchase::PurchaseLookup(db, v, vch).FillItemInteli(1, typed)) {
            state.SkipWithError("not found");
            break;
        }
    }
    state.SetLabel((engine == sd::Engine::SQLite ? "SQLite " : "PostgreSQL ") + std::string(texts[state.range(1)]));
}

BENCHMARK(BM_Lookup)
    ->ArgsProduct({{int(sd::Engine::SQLite), int(sd::Engine::PostgreSQL)}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
