// The voucher navigation of the order and counter windows over 200,000 vouchers each in
// tblOrder and tblSales (500 a day, four computers): the bill list of the last day for this
// computer, and one step up and one step down from a voucher in the middle; and the stock
// journal's over 100,000 stock vouchers of six kinds (200 a day): the F3 list of the last day's
// sales returns and one keystroke of the number search.
#include "voucher/BillNavigation.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

namespace nav = voucher::navigation;

// Times lookups against databases that are filled once and then only read. The first benchmark to
// ask for an engine gets a Company built in a scratch database, and later runs on that engine
// share it, so the cost of filling stays outside the timed loops. Each benchmark picks the engine,
// window and operation from its integer arguments, calls the navigation functions on that shared
// connection, and reports an error if the result is too small to be a real answer. The row counts,
// the dates and the thresholds in the loops depend on each other and must be changed together.
constexpr int kVouchers = 200000, kPerDay = 500;
// Both totals divide evenly by their daily counts, so the last day is a full one: 400 days of
// order and counter vouchers, 500 days of stock vouchers.
constexpr int kStockVouchers = 100000, kStockPerDay = 200;
const QDate kFirstDay(2025, 1, 1);

struct Company {
    explicit Company(sd::Engine e) : scratch(e)
    {
        sd::Db& db = scratch.db();
        sd::Transaction tx(db);
        // Rows go in by 500 per statement, each binding five values, so one INSERT carries 2,500
        // parameters. The values must be appended in the order of the placeholders.
        for (int first = 1; first <= kVouchers; first += 500) {
            QStringList orders, sales;
            sd::Params po, ps;
            for (int i = first; i < first + 500 && i <= kVouchers; ++i) {
                // Ids start at 1, hence the i - 1: vouchers 1 to 500 fall on the first day and 501
                // opens the second.
                const QDate d = kFirstDay.addDays((i - 1) / kPerDay);
                const QString computer = QStringLiteral("DESK%1").arg(i % 4);
                orders << QStringLiteral("(?, ?, ?, ?, 'SalesOrder', ?, 100)");
                po << i << QString::number(i) << i << d << computer;
                sales << QStringLiteral("(?, ?, ?, ?, 'POS Billing', ?, 100)");
                ps << i << QString::number(i) << i << d << computer;
            }
            db.exec("INSERT INTO tblOrder (InvId, InvNo, AutoNum, InvDate, VchType, ComputerName, BillAmt) VALUES " +
                        orders.join(','),
                    po);
            db.exec("INSERT INTO tblSales (InvId, InvNo, AutoNum, InvDate, VchType, ComputerName, BillAmt) VALUES " +
                        sales.join(','),
                    ps);
        }
        const char* const kinds[] = {"Sales Return", "Purchase Return", "Receipt Note", "Delivery Note",
                                     "Stock Adjustment", "Opening Stock"};
        for (int first = 1; first <= kStockVouchers; first += 500) {
            QStringList rows;
            sd::Params p;
            for (int i = first; i < first + 500 && i <= kStockVouchers; ++i) {
                rows << QStringLiteral("(?, ?, ?, ?, ?, 100, 123.456)");
                // Six consecutive ids share a number, one of each kind: ids 6 to 11 all get number
                // 2, and id 6 is the Sales Return because 6 % 6 is 0.
                p << i << QString::number(i / 6 + 1) << i / 6 + 1 << kFirstDay.addDays((i - 1) / kStockPerDay)
                  << QString::fromLatin1(kinds[i % 6]);
            }
            db.exec("INSERT INTO tblStockJournal (VchID, VchNo, AutoNum, VchDate, VchType, LedgerID, NetAmount) VALUES " +
                        rows.join(','),
                    p);
        }
        tx.commit();
        // PostgreSQL plans from gathered statistics, so they are refreshed after the bulk load and
        // before anything is timed.
        if (db.isPostgres())
            db.exec("ANALYZE");
    }
    sdtest::ScratchDb scratch;
};

// Made once per engine and kept to the end of the program.
Company* company(sd::Engine e)
{
    static Company* co[2] = {nullptr, nullptr};
    Company*& c = co[e == sd::Engine::SQLite ? 0 : 1];
    // The slot is set only once the constructor has finished; if filling throws, it stays null and
    // the next call tries again.
    if (!c)
        c = new Company(e);
    return c;
}

// range(0): engine; range(1): 0 order window, 1 counter window; range(2): 0 list, 1 up, 2 down.
void BM_Navigation(benchmark::State& state)
{
    const auto engine = static_cast<sd::Engine>(state.range(0));
    if (engine == sd::Engine::PostgreSQL && !sdtest::pgAvailable()) {
        state.SkipWithError("PostgreSQL is not running");
        return;
    }
    const bool order = state.range(1) == 0;
    const nav::NavigationConfig& cfg = nav::navigationFor(order ? nav::NavWindow::Order : nav::NavWindow::Counter);
    const QString type = order ? QStringLiteral("SalesOrder") : QStringLiteral("POS Billing");
    // Fetched before the loop, so a first call that has to fill the database is not timed.
    sd::Db& db = company(engine)->scratch.db();
    const QDate lastDay = kFirstDay.addDays((kVouchers - 1) / kPerDay);
    for (auto _ : state) {
        switch (state.range(2)) {
        case 0: {
            const auto list = nav::BillList(db, cfg, type, lastDay, QStringLiteral("DESK1"));
            // The last day holds ids 199501 to 200000, and DESK1 has those with i % 4 equal to 1,
            // which makes 125.
            if (list.size() < 100)
                state.SkipWithError("the day's vouchers were not listed");
            break;
        }
        default:
            // Both directions start from voucher 100000 on every iteration; the result is not
            // carried into the next step.
            if (!nav::Step(db, cfg, type, kVouchers / 2, state.range(2) == 1))
                state.SkipWithError("no voucher found");
        }
    }
    static const char* const what[] = {"day list", "step up", "step down"};
    state.SetLabel((engine == sd::Engine::SQLite ? "SQLite " : "PostgreSQL ") + std::string(order ? "tblOrder " : "tblSales ") +
                   what[state.range(2)]);
}

// The lists are in the order of range(0), range(1) and range(2), giving 2 x 2 x 3 = 12 runs.
BENCHMARK(BM_Navigation)
    ->ArgsProduct({{int(sd::Engine::SQLite), int(sd::Engine::PostgreSQL)}, {0, 1}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

// range(0): engine; range(1): 0 the F3 list of the last day, 1 a number-search keystroke.
void BM_StockJournalNavigation(benchmark::State& state)
{
    const auto engine = static_cast<sd::Engine>(state.range(0));
    if (engine == sd::Engine::PostgreSQL && !sdtest::pgAvailable()) {
        state.SkipWithError("PostgreSQL is not running");
        return;
    }
    const nav::NavigationConfig& cfg = nav::navigationFor(nav::NavWindow::StockJournal);
    sd::Db& db = company(engine)->scratch.db();
    const QDate lastDay = kFirstDay.addDays((kStockVouchers - 1) / kStockPerDay);
    const QString type = QStringLiteral("Sales Return");
    for (auto _ : state) {
        const auto list = state.range(1) == 0 ? nav::BillList(db, cfg, type, lastDay, QString())
                                              : nav::SearchByNumber(db, cfg, type, QStringLiteral("123"));
        // The last day, ids 99801 to 100000, has 33 sales returns (99804 to 99996 in steps of
        // six). The same minimum applies to the number search.
        if (list.size() < 20)
            state.SkipWithError("too few vouchers listed");
    }
    state.SetLabel((engine == sd::Engine::SQLite ? "SQLite " : "PostgreSQL ") +
                   std::string(state.range(1) == 0 ? "stock journal F3 list" : "stock journal number search"));
}

BENCHMARK(BM_StockJournalNavigation)
    ->ArgsProduct({{int(sd::Engine::SQLite), int(sd::Engine::PostgreSQL)}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

// The BENCHMARK lines only register the functions; the databases are first built inside
// RunSpecifiedBenchmarks, when the application object already exists.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
