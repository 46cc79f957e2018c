// Accounts vouchers: saving a payment of 2 and of 40 lines on SQLite and PostgreSQL (rows,
// postings and the log row in one transaction), and the reconciliation statement of a bank with
// 20,000 postings.
#include "books/Accounts.h"
#include "books/engine/BankReconciliation.h"
#include "core/AppState.h"
#include "core/db/Connections.h"
#include "support/TestEnv.h"
#include "voucher/AccountsSave.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

// Times voucher saving and the bank statement per engine. Each benchmark takes the engine from its
// first argument, leaves early if that engine cannot be used, resets the application state and
// then makes a Company. That object puts its scratch connection in gcnCompany, so it has to
// outlive all work on the db reference taken from there. Filling is done before the measuring
// loop.
constexpr qint64 kCash = 3, kBank = 4, kFirstExpense = 300;
constexpr int kExpenses = 40;

// On false the state already carries the skip error, so the caller has to return without entering
// its loop. SQLite needs no server and is not probed.
bool engineAvailable(sd::Engine e, benchmark::State& state)
{
    if (e == sd::Engine::PostgreSQL && !sdtest::pgAvailable()) {
        state.SkipWithError("PostgreSQL is not running");
        return false;
    }
    return true;
}

// A company whose connection is gcnCompany (the save writes its log row there), with expenses.
struct Company {
    explicit Company(sd::Engine e) : scratch(e)
    {
        sd::setCompanyConnection(scratch.take());
        sd::Db& db = sd::gcnCompany();
        sd::Transaction tx(db);
        // Makes ledgers 300 to 339, the accounts that the payment lines and the bank postings draw
        // on.
        for (int i = 0; i < kExpenses; ++i)
            db.exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID) VALUES (?, ?, ?, 9)",
                    {kFirstExpense + i, QString("EXPENSE %1").arg(i), QString("EXP%1").arg(i)});
        tx.commit();
    }
    // The body runs before the member scratch is destroyed, so gcnCompany has let go of the
    // connection by the time the scratch database goes.
    ~Company() { sd::setCompanyConnection(nullptr); }
    sdtest::ScratchDb scratch;
};

void BM_SavePayment(benchmark::State& state)
{
    const auto engine = static_cast<sd::Engine>(state.range(0));
    if (!engineAvailable(engine, state))
        return;
    const int lines = static_cast<int>(state.range(1));
    sdtest::resetAppState();
    sdtest::MessageRecorder quiet;
    Company co(engine);
    sd::Db& db = sd::gcnCompany();
    VchTypeClass vch;
    vch.VchTypeID = 8;
    mdlStock::FillVchTypeClass(db, 8, vch);
    qint64 next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        books::AccountsVoucher v;
        // The number moves on with each pass, so no two saves of a run share one.
        v.VchNo = v.LoadedVchNo = QString::number(++next);
        v.VchDate = AppState.gdtAppDate;
        v.ChequeDate = AppState.gdtAppDate;
        v.DrCr = books::kCr;
        v.LedgerID = kCash;
        v.SalesManID = 1;
        // With 2 lines only ledgers 300 and 301 are used; with 40 each expense ledger is used
        // once, for 500.00 in all.
        for (int i = 0; i < lines; ++i)
            v.Lines.push_back({kFirstExpense + i % kExpenses, QString("EXP%1").arg(i % kExpenses), "12.50"});
        vch.blnEditMode = false;
        state.ResumeTiming();
        // The timer is running again here, so making the AccountsSave is measured along with Save.
        books::AccountsSave save(db, v, vch);
        if (save.Save() != books::AccountsSave::Result::Saved) {
            state.SkipWithError("save failed");
            break;
        }
    }
    state.SetLabel(engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL");
}

// 20,000 vouchers through the bank over the year, half receipts, half payments.
void fillBank(sd::Db& db, int vouchers)
{
    sd::Transaction tx(db);
    const QString one = "(?, ?, ?, ?, ?, ?, ?, ?, ?, 0)";
    // 200 vouchers of two rows with nine values each give 3,600 bound values per statement, and
    // 100 statements for 20,000 vouchers.
    constexpr int kPerStatement = 200;
    for (int from = 0; from < vouchers; from += kPerStatement) {
        QStringList marks;
        sd::Params p;
        for (int i = from; i < std::min(vouchers, from + kPerStatement); ++i) {
            const bool receipt = i % 2 == 0;
            const QString type = receipt ? "Receipt" : "Payment";
            const QDate date = AppState.gdtFYStart.addDays(i % 75);
            const qint64 other = kFirstExpense + i % kExpenses;
            // Voucher 1 is a payment: ledger 301 is debited and bank 4 credited with 11.
            const qint64 dr = receipt ? kBank : other, cr = receipt ? other : kBank;
            const double amount = 10 + i % 90;
            // Two rows per voucher, the second with the ledgers swapped and the amount on the
            // other side, so the bank stands in DrLID exactly once per voucher.
            marks << one << one;
            p << i << type << date << dr << cr << QString::number(i) << QString::number(i) << amount << 0.0;
            p << i << type << date << cr << dr << QString::number(i) << QString::number(i) << 0.0 << amount;
        }
        db.exec("INSERT INTO tblVoucher (TrID, TrType, TrDate, DrLID, CrLID, Particulars, Narration, AmountD, AmountC, "
                "Optional) VALUES " + marks.join(", "),
                p);
    }
    tx.commit();
}

void BM_BankStatement(benchmark::State& state)
{
    const auto engine = static_cast<sd::Engine>(state.range(0));
    if (!engineAvailable(engine, state))
        return;
    sdtest::resetAppState();
    Company co(engine);
    sd::Db& db = sd::gcnCompany();
    fillBank(db, 20000);
    // Kept outside the loop so that the label can show the row count of the last pass.
    size_t lines = 0;
    for (auto _ : state)
        lines = books::bankrec::FillLedger(db, kBank, AppState.gdtFYStart, AppState.gdtAppDate, 0).size();
    state.SetLabel(QString("%1, %2 rows").arg(engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL").arg(lines).toStdString());
}

// The order of the pair matters: BM_SavePayment reads the engine as range(0) and the line count as
// range(1).
void saveArgs(benchmark::internal::Benchmark* b)
{
    for (int e : {int(sd::Engine::SQLite), int(sd::Engine::PostgreSQL)})
        for (int lines : {2, 40})
            b->Args({e, lines});
}

BENCHMARK(BM_SavePayment)->Apply(saveArgs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BankStatement)->Arg(int(sd::Engine::SQLite))->Arg(int(sd::Engine::PostgreSQL))->Unit(benchmark::kMillisecond);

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
