// A 100-line bill on the built-in wholesale layout (8 lines a page, 13 pages): the preview
// rendering of every page, and the same bill written as a PDF file. On SQLite; the database
// is only read when the scheme loads.
#include "core/AppState.h"
#include "core/print/BillPrintRecord.h"
#include "printing/graphical/WindowsPrint.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Times the printing of one fixed bill, first as preview pages, then as a PDF file. prepare resets
// the app state, opens a scratch SQLite company, fills the global BillPrintRecord and loads the
// layout into an engine; both benchmarks then call cmdApply_Click on that engine in every pass.
// The record and the company connection are global, so each benchmark sets them up afresh and
// closes the connections at its end.
void fillBill(int lines)
{
    BillPrintRecord = BillPrintRecordType();
    // Sizes the line arrays before the loop below writes to them by index.
    BillPrintRecord.SizeLines(lines);
    BillPrintRecord.LineCount = lines;
    for (int i = 0; i < lines; ++i) {
        BillPrintRecord.SlNo[i] = QString::number(i + 1);
        BillPrintRecord.ItemName[i] = QStringLiteral("Item %1 Bath Soap 100g").arg(i + 1);
        BillPrintRecord.ItemCode[i] = QStringLiteral("I%1").arg(i + 1);
        BillPrintRecord.Qty[i] = QStringLiteral("2");
        BillPrintRecord.Rate[i] = QStringLiteral("10.00");
        BillPrintRecord.GrossVal[i] = BillPrintRecord.NetVal[i] = BillPrintRecord.TotalC[i] = QStringLiteral("20.00");
        BillPrintRecord.TaxPer[i] = QStringLiteral("5");
        BillPrintRecord.TaxAmt[i] = QStringLiteral("1.00");
    }
    BillPrintRecord.PartyName = QStringLiteral("Anu Stores");
    BillPrintRecord.InvNo = QStringLiteral("125");
    // The sum of 100 lines at 20.00, the count prepare passes; it does not follow the lines
    // argument.
    BillPrintRecord.BillAmount = QStringLiteral("2000.00");
}

// Members are destroyed in reverse order, so the engine goes before the scratch database.
struct Setup {
    std::unique_ptr<sdtest::ScratchDb> scratch;
    std::unique_ptr<printing::WindowsPrint> engine;
};

Setup prepare()
{
    sdtest::resetAppState();
    Setup s;
    s.scratch = std::make_unique<sdtest::ScratchDb>(sd::Engine::SQLite);
    sd::setCompanyConnection(s.scratch->take());
    fillBill(100);
    s.engine = std::make_unique<printing::WindowsPrint>();
    s.engine->setFormType("Sales", "WHOLESALE -WINDOWS", "Sales");
    s.engine->loadPrintTemplate("WHOLESALE -WINDOWS", "Sales", true);
    s.engine->MblnPreview = true;
    return s;
}

void BM_PreviewRender100Lines(benchmark::State& state)
{
    Setup s = prepare();
    for (auto _ : state) {
        s.engine->cmdApply_Click();
        benchmark::DoNotOptimize(s.engine->pageCount());
    }
    state.counters["pages"] = s.engine->pageCount();
    sd::closeConnections();
}

void BM_Pdf100Lines(benchmark::State& state)
{
    Setup s = prepare();
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath("bill.pdf");
    for (auto _ : state) {
        // Timed together with the PDF, so this figure includes the preview pass.
        s.engine->cmdApply_Click();
        printing::OutputRequest r;
        r.pdfPath = file;
        r.title = "bench";
        r.paperInches = QSizeF(8.25, 5.65);
        // A new output each pass on the same path, destroyed at the end of the pass and so inside
        // the timed part.
        auto out = printing::OpenQtOutput(r);
        benchmark::DoNotOptimize(s.engine->renderToOutput(*out));
    }
    state.counters["bytes"] = double(QFileInfo(file).size());
    sd::closeConnections();
}

}  // namespace

BENCHMARK(BM_PreviewRender100Lines)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Pdf100Lines)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("STOREDESK_HOME", home.path().toUtf8());
    // Qt picks its platform plugin when QApplication is built, so this must come first; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    sdtest::MessageRecorder quiet;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
