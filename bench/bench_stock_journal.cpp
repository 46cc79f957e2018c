// Stock journal vouchers: a 50-line sales return with its postings and a 500-line opening stock
// saved on SQLite and PostgreSQL, each beside the raw replay of the rows its save wrote (one
// multi-row INSERT per table in one unit); the calculation of 500 lines; the typed lookup over
// 200,000 items.
//
//   SD_BENCH_ROUNDS / SD_BENCH_ROUND_BILLS: rounds of the save beside raw (15 of 20 each).
#include "BenchKit.h"
#include "books/Stock.h"
#include "books/engine/BooksCheck.h"
#include "core/AppState.h"
#include "stock/engine/StockJournalCalc.h"
#include "stock/engine/StockJournalLines.h"
#include "stock/engine/StockJournalLoad.h"
#include "stock/engine/StockJournalSave.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

using namespace stock;
// fill() cycles through item ids 1 to 100, so 500 lines name each item five times and 50 lines use
// ids 1 to 50. The company must hold at least this many items.
constexpr int kItems = 100;

// Each batch of up to 500 items goes in as one INSERT, and all batches share one transaction. The
// placeholders and the bound values are built side by side: four values a row (id, code, name,
// MRP), in the order of the question marks.
void itemsCompany(sd::Db& db, int items)
{
    sd::Transaction tx(db);
    for (int first = 1; first <= items; first += 500) {
        QStringList rows;
        sd::Params p;
        // The second bound cuts the last batch short: 100 items make one batch of 100 rows, not
        // 500.
        for (int i = first; i < first + 500 && i <= items; ++i) {
            rows << QStringLiteral("(?, ?, ?, 5, 10, ?, 12, 5, 1)");
            // The code is padded to six digits, so item 42 becomes C000042 and item 123456 becomes
            // C123456, the code BM_TypedLookup types.
            p << i << QString("C%1").arg(i, 6, 10, QChar('0')) << QString("Product %1 Tea").arg(i) << double(i % 997);
        }
        db.exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Prate, Srate, MRP, PSTPER, GstPer, ActiveStatus) "
                "VALUES " + rows.join(','),
                p);
    }
    tx.commit();
}

// Rebuilds the voucher from scratch, so one object can serve every round. Each line is written
// into the grid's last row and then a new row is added, which leaves an empty row after the last
// line. Needs AppState's dates set and at least one row in the cleared grid.
void fill(StockJournalVoucher& v, int lines)
{
    v.clear();
    // Opening stock is dated the day before the financial year starts; the other modes take the
    // application date.
    v.VchDate = v.mode == ModeOpeningStock ? AppState.gdtFYStart.addDays(-1) : AppState.gdtAppDate;
    v.VchNo = v.ProposedVchNo = QStringLiteral("1");
    v.PartyID = 100;
    v.Party = QStringLiteral("<GEN CUSTOMER>");
    v.TaxModeIdx = TaxVAT;
    voucher::ItemGrid& g = v.msg;
    for (int i = 0; i < lines; ++i) {
        const int r = g.rows() - 1;
        g.setRowData(r, i % kItems + 1);
        g.setText(r, colQtyIn, QStringLiteral("10"));
        g.setText(r, colPRate, QStringLiteral("5"));
        g.setText(r, colSRate, QStringLiteral("10"));
        g.setText(r, colMRP, QStringLiteral("12"));
        g.setText(r, colTaxPer, QStringLiteral("5"));
        g.setText(r, colRateInclusive, QStringLiteral("NO"));
        g.addRow();
    }
}

// Saves beside the raw replay of the rows the last save wrote (header, lines, stock movements,
// cost layers, postings and the user-log row; one multi-row INSERT per table in one unit), as the
// other save benchmarks compare them: rounds alternating which goes first, their median ratio.
void saveBesideReplay()
{
    // Returns before any scratch company is made, so with no rounds wanted the process goes
    // straight to the registered benchmarks.
    if (benchkit::roundsWanted() <= 0)
        return;
    sdtest::resetAppState();
    sdtest::MessageRecorder quiet;
    struct Shape {
        int mode, lines;
        const char* name;
    };
    // Each shape and engine gets its own new company, so no pair saves on top of another's rows.
    for (const Shape shape : {Shape{ModeSalesReturn, 50, "sales return"}, Shape{ModeOpeningStock, 500, "opening stock"}})
        for (const sd::Engine engine : {sd::Engine::SQLite, sd::Engine::PostgreSQL}) {
            if (engine == sd::Engine::PostgreSQL && !sdtest::pgAvailable()) {
                std::printf("%s beside raw: PostgreSQL is not running\n", shape.name);
                continue;
            }
            sdtest::ScratchDb co(engine);
            sd::Db& db = co.db();
            itemsCompany(db, kItems);
            VchTypeClass vch;
            vch.VchTypeID = kindOf(shape.mode)->vchTypeID;
            mdlStock::FillVchTypeClass(db, vch.VchTypeID, vch);
            StockJournalVoucher v(shape.mode);
            const QString t = vch.VchType;
            benchkit::saveBesideItsReplay(
                db, co.config(), QString("%1 of %2 lines").arg(shape.name).arg(shape.lines),
                [&] {
                    fill(v, shape.lines);
                    // Has to follow fill(), which puts the number back to 1.
                    v.VchNo = v.ProposedVchNo = QString::number(v.AutoNum + 1);
                },
                [&]() -> qint64 {
                    // The id returned here is what the next callback uses to find the saved rows;
                    // 0 stands for any result other than Saved.
                    return StockJournalSave(db, v, vch).cmdSave() == StockJournalSave::Result::Saved ? v.VchID : 0;
                },
                [&](qint64 id) {
                    // Header and lines are found by the voucher's id alone, stock history and item
                    // rates by type and id together. The postings and the user log are matched
                    // with the id as text. A table missing here would be missing from the raw side
                    // and flatter it.
                    return QVector<benchkit::RowsOf>{
                        {"tblStockJournal", "VchID = ?", {id}},
                        {"tblStockJournalDetail", "VchID = ?", {id}},
                        {"tblStockHistory", "VchType = ? AND RefId = ?", {t, id}},
                        {"tblItemRates", "VchType = ? AND RefID = ?", {t, id}},
                        {"tblVoucher", "TrType = ? AND Particulars = ?", {t, QString::number(id)}},
                        {"tblUserLog", "FormName = 'frmStockJournal' AND RefID = ?", {QString::number(id)}}};
                },
                "RawStockJournal");
            // Runs once after all rounds of a pair and only prints its result; the exit code stays
            // 0 either way.
            const books::BooksCheck check = books::CheckBooks(db);
            std::printf("    books %s\n", check.clean() ? "clean" : qPrintable("NOT clean:\n" + check.report()));
            std::fflush(stdout);
        }
}

// The voucher is filled once outside the timed loop, so every iteration recalculates the same 500
// lines with default voucher type settings and no database.
void BM_CalcAmounts(benchmark::State& state)
{
    sdtest::resetAppState();
    StockJournalVoucher v(ModeSalesReturn);
    fill(v, 500);
    VchTypeClass vch;
    for (auto _ : state)
        StockJournalCalc(v, vch).CalcAmounts();
}

void BM_TypedLookup(benchmark::State& state)
{
    sdtest::resetAppState();
    // The library may call this function several times for each argument; the static keeps the
    // 200,000 items from being inserted again.
    static std::unique_ptr<sdtest::ScratchDb> co;
    if (!co) {
        co = std::make_unique<sdtest::ScratchDb>(sd::Engine::SQLite);
        itemsCompany(co->db(), 200000);
    }
    StockJournalVoucher v(ModeSalesReturn);
    VchTypeClass vch;
    // Three ways of typing: a whole code, the start of a name, and words in another case and order
    // than in "Product 500 Tea". The benchmark's argument is the index, so DenseRange below must
    // cover exactly these entries.
    const char* typed[] = {"C123456", "Product 19", "tea 500"};
    for (auto _ : state) {
        // Clears the line the previous iteration found, so each lookup starts from an empty grid.
        v.msg.clearLines();
        if (!StockJournalLines(co->db(), v, vch).FillItemInteli(1, QString::fromLatin1(typed[state.range(0)]))) {
            state.SkipWithError("nothing found");
            break;
        }
    }
}

BENCHMARK(BM_CalcAmounts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypedLookup)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    // Comes before the library reads its arguments, so a benchmark filter does not hold this part
    // back; the rounds setting does.
    saveBesideReplay();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
