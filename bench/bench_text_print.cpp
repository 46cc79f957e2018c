// A 100-line bill on the built-in text templates: the preview expanded from the wide invoice
// (20 lines a page, 5 pages) and from the thermal receipt (one page, two lines an item), and
// the raw job bytes of each. On SQLite; the database is only read when the template loads.
#include "core/AppState.h"
#include "core/print/BillPrintRecord.h"
#include "printing/text/PrintDesigner.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Starts the global record afresh, so nothing stays from an earlier bill. The totals are fixed
// text that suits 100 lines of 20.00, or 2000.00; another line count would need other totals and
// words.
void fillBill(int lines)
{
    BillPrintRecord = BillPrintRecordType();
    // The per-line arrays must have their size before the loop writes to them by index.
    BillPrintRecord.SizeLines(lines);
    BillPrintRecord.LineCount = lines;
    for (int i = 0; i < lines; ++i) {
        BillPrintRecord.SlNo[i] = QString::number(i + 1);
        BillPrintRecord.ItemName[i] = QStringLiteral("Item %1 Bath Soap 100g").arg(i + 1);
        BillPrintRecord.Qty[i] = QStringLiteral("2");
        BillPrintRecord.Rate[i] = BillPrintRecord.RateInc[i] = QStringLiteral("10.00");
        BillPrintRecord.MRP[i] = QStringLiteral("12.00");
        BillPrintRecord.GrossVal[i] = BillPrintRecord.NetVal[i] = BillPrintRecord.TotalC[i] =
            BillPrintRecord.Total[i] = QStringLiteral("20.00");
        BillPrintRecord.TaxPer[i] = QStringLiteral("5");
        BillPrintRecord.TaxAmt[i] = QStringLiteral("1.00");
    }
    BillPrintRecord.PartyName = QStringLiteral("Anu Stores");
    BillPrintRecord.InvNo = QStringLiteral("125");
    BillPrintRecord.BillAmount = BillPrintRecord.NetAmount = QStringLiteral("2000.00");
    BillPrintRecord.Inwords = QStringLiteral("Two Thousand Only");
}

// Members are destroyed in reverse order, so the designer goes before the scratch database.
struct Setup {
    std::unique_ptr<sdtest::ScratchDb> scratch;
    std::unique_ptr<printing::PrintDesigner> engine;
};

// Connection and bill are both in place before the designer is made and loads its template.
Setup prepare(const char* scheme)
{
    sdtest::resetAppState();
    Setup s;
    s.scratch = std::make_unique<sdtest::ScratchDb>(sd::Engine::SQLite);
    // The designer is given no database of its own, so the scratch connection is handed over as
    // the company's.
    sd::setCompanyConnection(s.scratch->take());
    fillBill(100);
    s.engine = std::make_unique<printing::PrintDesigner>();
    s.engine->setFormType("Sales", scheme, "Sales");
    return s;
}

// One iteration is a preview followed by the raw job; setup and template loading stay outside the
// timing.
void BM_TextPreviewAndJob100Lines(benchmark::State& state, const char* scheme, bool thermal)
{
    Setup s = prepare(scheme);
    QByteArray job;
    for (auto _ : state) {
        s.engine->FillPreview();
        job = s.engine->RenderTextBill(thermal);
        benchmark::DoNotOptimize(job.size());
    }
    // The job is declared outside the loop so that the size of the last one can be reported here.
    state.counters["bytes"] = double(job.size());
    // Closes the company connection while the scratch database still exists; the next run sets its
    // own.
    sd::closeConnections();
}

}  // namespace

BENCHMARK_CAPTURE(BM_TextPreviewAndJob100Lines, WideInvoice, "WHOLESALE -FAST", false)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);
// The flag reaches RenderTextBill as its thermal argument and has to suit the named template.
BENCHMARK_CAPTURE(BM_TextPreviewAndJob100Lines, ThermalReceipt, "RETAIL -FAST", true)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

// The home folder and the platform are set before QApplication is constructed, as Qt picks its
// platform plugin there; offscreen lets it run without a display. The temporary folder is declared
// first, so it outlives the application.
int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("STOREDESK_HOME", home.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    sdtest::MessageRecorder quiet;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
