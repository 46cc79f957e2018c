// Stock journal vouchers: a 50-line sales return with its postings and a 500-line opening stock
// saved on SQLite and PostgreSQL, beside the raw insert of the same rows (header, lines, stock
// movements, cost layers, postings) in one transaction; the 50-line sales return saved once more
// with the item month totals' triggers taken off (totals 0), for what the totals cost a save; the
// calculation of 500 lines; the typed lookup over 200,000 items.
#include "books/Stock.h"
#include "companydb/steps/Steps.h"
#include "core/AppState.h"
#include "stock/engine/StockJournalCalc.h"
#include "stock/engine/StockJournalLines.h"
#include "stock/engine/StockJournalLoad.h"
#include "stock/engine/StockJournalSave.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace stock;
constexpr int kItems = 100;

void itemsCompany(sd::Db& db, int items)
{
    sd::Transaction tx(db);
    for (int first = 1; first <= items; first += 500) {
        QStringList rows;
        sd::Params p;
        for (int i = first; i < first + 500 && i <= items; ++i) {
            rows << QStringLiteral("(?, ?, ?, 5, 10, ?, 12, 5, 1)");
            p << i << QString("C%1").arg(i, 6, 10, QChar('0')) << QString("Product %1 Tea").arg(i) << double(i % 997);
        }
        db.exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Prate, Srate, MRP, PSTPER, GstPer, ActiveStatus) "
                "VALUES " + rows.join(','),
                p);
    }
    tx.commit();
}

bool engineAvailable(sd::Engine e, benchmark::State& state)
{
    if (e == sd::Engine::PostgreSQL && !sdtest::pgAvailable()) {
        state.SkipWithError("PostgreSQL is not running");
        return false;
    }
    return true;
}

void fill(StockJournalVoucher& v, int lines)
{
    v.clear();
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

void BM_SaveStockVoucher(benchmark::State& state)
{
    const auto engine = static_cast<sd::Engine>(state.range(0));
    if (!engineAvailable(engine, state))
        return;
    const int mode = static_cast<int>(state.range(1)), lines = static_cast<int>(state.range(2));
    sdtest::resetAppState();
    sdtest::MessageRecorder quiet;
    sdtest::ScratchDb co(engine);
    itemsCompany(co.db(), kItems);
    if (state.range(3) == 0)
        companydb::steps::dropItemMonthTotalTriggers(co.db());
    VchTypeClass vch;
    vch.VchTypeID = kindOf(mode)->vchTypeID;
    mdlStock::FillVchTypeClass(co.db(), vch.VchTypeID, vch);
    StockJournalVoucher v(mode);
    for (auto _ : state) {
        state.PauseTiming();
        fill(v, lines);
        state.ResumeTiming();
        v.VchNo = v.ProposedVchNo = QString::number(v.AutoNum + 1);
        if (StockJournalSave(co.db(), v, vch).cmdSave() != StockJournalSave::Result::Saved) {
            state.SkipWithError("save failed");
            break;
        }
    }
    state.SetLabel(QStringLiteral("%1%2")
                       .arg(engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL",
                            state.range(3) == 0 ? ", without the month totals" : "")
                       .toStdString());
}

void BM_RawStockVoucherInsert(benchmark::State& state)
{
    const auto engine = static_cast<sd::Engine>(state.range(0));
    if (!engineAvailable(engine, state))
        return;
    const int mode = static_cast<int>(state.range(1)), lines = static_cast<int>(state.range(2));
    const QString type = mode == ModeOpeningStock ? QStringLiteral("OpeningStock") : QStringLiteral("Sales Return");
    sdtest::resetAppState();
    sdtest::ScratchDb co(engine);
    itemsCompany(co.db(), kItems);
    sd::Db& db = co.db();
    qint64 id = 1000000, his = 1000000;
    for (auto _ : state) {
        sd::Transaction tx(db);
        ++id;
        db.exec("INSERT INTO tblStockJournal (VchID, VchNo, AutoNum, VchDate, VchType, MOP, LedgerID, Amount) "
                "VALUES (?, ?, ?, ?, ?, 'Cash', 100, ?)",
                {id, QString::number(id), id, AppState.gdtAppDate, type, 52.5 * lines});
        for (int i = 0; i < lines; ++i) {
            db.exec("INSERT INTO tblStockJournalDetail (VchID, SlNo, ItemID, QtyIN, Prate, SRate, TaxPer, TaxAmount, "
                    "Amount, iNetAmount) VALUES (?, ?, ?, 10, 5, 10, 5, 5, 100, 105)",
                    {id, i + 1, i % kItems + 1});
            db.exec("INSERT INTO tblStockHistory (StockHisId, VchDate, VchType, RefId, ItemID, QtyIN, BatchUnique) "
                    "VALUES (?, ?, ?, ?, ?, 10, '')",
                    {++his, AppState.gdtAppDate, type, id, i % kItems + 1});
            db.exec("INSERT INTO tblItemRates (ItemID, Vchdate, VchType, RefID, Qty, QtyBalance, Prate, Crate) "
                    "VALUES (?, ?, ?, ?, 10, 10, 5, 5)",
                    {i % kItems + 1, AppState.gdtAppDate, type, id});
        }
        if (mode == ModeSalesReturn)
            for (int k = 0; k < 4; ++k)
                db.exec("INSERT INTO tblVoucher (TrID, TrType, TrDate, DrLID, CrLID, Particulars, AmountD, AmountC) "
                        "VALUES (?, ?, ?, 6, 3, ?, ?, 0)",
                        {id * 2 + k / 2, type, AppState.gdtAppDate, QString::number(id), 1.0});
        tx.commit();
    }
    state.SetLabel(engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL");
}

void saveArgs(benchmark::internal::Benchmark* b)
{
    for (int e : {int(sd::Engine::SQLite), int(sd::Engine::PostgreSQL)}) {
        b->Args({e, ModeSalesReturn, 50});
        b->Args({e, ModeOpeningStock, 500});
    }
}

// The saves, the 50-line sales return also without the month totals (range 3: totals kept).
void saveTotalsArgs(benchmark::internal::Benchmark* b)
{
    for (int e : {int(sd::Engine::SQLite), int(sd::Engine::PostgreSQL)}) {
        b->Args({e, ModeSalesReturn, 50, 1});
        b->Args({e, ModeSalesReturn, 50, 0});
        b->Args({e, ModeOpeningStock, 500, 1});
    }
}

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
    static std::unique_ptr<sdtest::ScratchDb> co;
    if (!co) {
        co = std::make_unique<sdtest::ScratchDb>(sd::Engine::SQLite);
        itemsCompany(co->db(), 200000);
    }
    StockJournalVoucher v(ModeSalesReturn);
    VchTypeClass vch;
    const char* typed[] = {"C123456", "Product 19", "tea 500"};
    for (auto _ : state) {
        v.msg.clearLines();
        if (!StockJournalLines(co->db(), v, vch).FillItemInteli(1, QString::fromLatin1(typed[state.range(0)]))) {
            state.SkipWithError("nothing found");
            break;
        }
    }
}

BENCHMARK(BM_SaveStockVoucher)->Apply(saveTotalsArgs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawStockVoucherInsert)->Apply(saveArgs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalcAmounts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypedLookup)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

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
