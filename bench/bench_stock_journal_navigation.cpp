// The stock journal's voucher list (F3) and number search over 100,000 stock vouchers (200 a
// day, six kinds): the list of the last day's sales returns and one keystroke of the number
// search, through the shared navigation.
#include "voucher/BillNavigation.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

namespace nav = voucher::navigation;

// 100,000 vouchers at 200 a day fill 500 days exactly, so the last day is a full one.
constexpr int kVouchers = 100000, kPerDay = 200;
const QDate kFirstDay(2025, 1, 1);
// Indexed by i % 6 in Company, so the count of names and that divisor must change together.
const char* const kKinds[] = {"Sales Return", "Purchase Return", "Receipt Note", "Delivery Note", "Stock Adjustment",
                              "Opening Stock"};

// Loads all vouchers while being constructed, 500 rows to an INSERT in a single transaction, so
// whoever holds a Company has a filled database.
struct Company {
    explicit Company(sd::Engine e) : scratch(e)
    {
        sd::Db& db = scratch.db();
        sd::Transaction tx(db);
        for (int first = 1; first <= kVouchers; first += 500) {
            QStringList rows;
            sd::Params p;
            for (int i = first; i < first + 500 && i <= kVouchers; ++i) {
                rows << QStringLiteral("(?, ?, ?, ?, ?, 100, 123.456)");
                // Six consecutive ids share the quotient i / 6 but differ in kind, so a number is
                // not repeated within a kind: voucher 6 is Sales Return 2, voucher 7 is Purchase
                // Return 2. Dates count from i - 1, which puts vouchers 1 to 200 on the first day.
                p << i << QString::number(i / 6 + 1) << i / 6 + 1 << kFirstDay.addDays((i - 1) / kPerDay)
                  << QString::fromLatin1(kKinds[i % 6]);
            }
            db.exec("INSERT INTO tblStockJournal (VchID, VchNo, AutoNum, VchDate, VchType, LedgerID, NetAmount) VALUES " +
                        rows.join(','),
                    p);
        }
        tx.commit();
        // Gives PostgreSQL's planner statistics on the rows just loaded; without them its plans
        // could rest on guesses about the table.
        if (db.isPostgres())
            db.exec("ANALYZE");
    }
    sdtest::ScratchDb scratch;
};

// One company per engine, made at first use and handed out again to later runs, so the load is
// paid once and outside the timed loop.
Company* company(sd::Engine e)
{
    static Company* co[2] = {nullptr, nullptr};
    // A reference to the slot, so the assignment below is remembered for the next call.
    Company*& c = co[e == sd::Engine::SQLite ? 0 : 1];
    if (!c)
        c = new Company(e);
    return c;
}

// range(0): engine; range(1): 0 the F3 list of the last day, 1 a number-search keystroke.
void BM_StockJournalNavigation(benchmark::State& state)
{
    const auto engine = static_cast<sd::Engine>(state.range(0));
    // Checked before company() is called, which would otherwise try to create a database on a
    // server that is not there.
    if (engine == sd::Engine::PostgreSQL && !sdtest::pgAvailable()) {
        state.SkipWithError("PostgreSQL is not running");
        return;
    }
    const nav::NavigationConfig& cfg = nav::navigationFor(nav::NavWindow::StockJournal);
    sd::Db& db = company(engine)->scratch.db();
    // (100000 - 1) / 200 is 499, the date of vouchers 99801 to 100000. Of these, 33 have ids
    // divisible by 6 and so are sales returns, enough to pass the check for 20 below.
    const QDate lastDay = kFirstDay.addDays((kVouchers - 1) / kPerDay);
    for (auto _ : state) {
        const auto list = state.range(1) == 0 ? nav::BillList(db, cfg, QStringLiteral("Sales Return"), lastDay, QString())
                                              : nav::SearchByNumber(db, cfg, QStringLiteral("Sales Return"),
                                                                    QStringLiteral("123"));
        if (list.size() < 20)
            state.SkipWithError("too few vouchers listed");
    }
    state.SetLabel((engine == sd::Engine::SQLite ? "SQLite " : "PostgreSQL ") +
                   std::string(state.range(1) == 0 ? "F3 list" : "number search"));
}

// Every engine is paired with both values of the second argument, which makes four runs.
BENCHMARK(BM_StockJournalNavigation)
    ->ArgsProduct({{int(sd::Engine::SQLite), int(sd::Engine::PostgreSQL)}, {0, 1}})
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
