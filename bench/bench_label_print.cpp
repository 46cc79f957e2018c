// Ten thousand labels, four a row and 14 rows a page (179 pages), each with four texts and a
// Code 128 barcode: the preview render (every page laid out and checked, the page in view
// painted) and the PDF of all pages. Peak memory of the process is reported beside the times.
// On SQLite; the database is only read for the labels a row.
#include "core/AppState.h"
#include "labels/window/LabelPreview.h"
#include "platform/AppPaths.h"
#include "printing/graphical/PrintObjectRecord.h"
#include "printing/graphical/PrintOutput.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kLabels = 10000;

// The record is global and prepare() runs for both benchmarks, so it is replaced first; otherwise
// the second run would hold 20000 labels. Its lists run in parallel: one entry goes into each of
// the five per label, and the same index in all of them means the same label.
void fillLabels()
{
    using labels::LabelPrintRecord;
    LabelPrintRecord = labels::LabelPrintRecordType();
    for (int i = 1; i <= kLabels; ++i) {
        LabelPrintRecord.CompanyName << QStringLiteral("Sree Traders");
        LabelPrintRecord.ItemName << QStringLiteral("Item %1 Bath Soap 100g").arg(i);
        // Prices repeat every 90 labels: for i = 95 the remainder is 5, giving a rate of 15.50 and
        // an MRP of 17.00. Bar codes do not repeat, running from SD100001 to SD110000.
        LabelPrintRecord.Rate << QStringLiteral("%1.50").arg(10 + i % 90);
        LabelPrintRecord.MRP << QStringLiteral("%1.00").arg(12 + i % 90);
        LabelPrintRecord.BarCode << QStringLiteral("SD%1").arg(100000 + i);
    }
}

QString scheme()
{
    // Character 0xDC ends each record, 0xC4 ends the group of records and 0xAA ends each setting.
    // All are below 0x100, so prepare() can write the text as Latin-1 with one byte a character.
    auto record = [](QStringList f) { return printing::PrintObjectRecord::compose(f) + QChar(0x00DC); };
    QString t = record({"CompanyName", "Tahoma", "8", "1", "1", "0.05", "0.1", "1.8", "0.2", "1", ""}) +
                record({"ItemName", "Tahoma", "8", "0", "1", "0.2", "0.1", "1.8", "0.2", "1", ""}) +
                record({"Rate", "Tahoma", "9", "0", "4", "0.35", "0.1", "0.9", "0.2", "1", "Rs : "}) +
                record({"MRP", "Tahoma", "7", "0", "2", "0.35", "1.0", "0.9", "0.2", "1", "MRP "}) +
                record({"BarCode", "Tahoma", "8", "0", "1", "0.5", "0.1", "1.8", "0.2", "1", ""}) + QChar(0x00C4);
    // NoOfItems gives the 14 rows a page. With four labels a row that is 56 a page, and 10000 / 56
    // rounds up to 179 pages. Fourteen rows of .8 take 11.2 of the height of 11.6.
    for (const char* s : {"LINETHICKNESS=1", "WINPRINTPAPERLEFTMARGIN=0.2", "height=11.6", "WIDTH=8.25", "NoOfItems=14",
                          "WINPRINTBLNLANDSCAPE=0", "ITEMHEIGHT=.8", "SYMBOLOGY=5"})
        t += QString::fromLatin1(s) + QChar(0x00AA);
    return t;
}

// Reads the kernel's high-water mark, given in kB, so 102400 comes back as 100. Where the file or
// its line is missing the result is 0, which means unknown.
double peakMegabytes()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

// Members are destroyed in reverse order, so the preview goes before the scratch database it was
// opened on; keep them in this order.
struct Setup {
    std::unique_ptr<sdtest::ScratchDb> scratch;
    std::unique_ptr<labels::LabelPreview> preview;
};

Setup prepare()
{
    sdtest::resetAppState();
    Setup s;
    s.scratch = std::make_unique<sdtest::ScratchDb>(sd::Engine::SQLite);
    // The connection leaves the scratch object and becomes the application's company connection,
    // which is why both benchmarks end with closeConnections() while the setup still exists.
    sd::setCompanyConnection(s.scratch->take());
    fillLabels();
    const QString file = *labels::SchemeFilePath(gstrDatabaseName, QStringLiteral("Label-Printing"));
    // Opening a file for writing does not create missing folders, so the folder must exist first.
    sd::paths::ensureDir(labels::SchemeFolder());
    QFile f(file);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(scheme().toLatin1());
    // Closing flushes the text to disk, and loadPrintTemplate below must find the complete scheme
    // there.
    f.close();
    s.preview = std::make_unique<labels::LabelPreview>();
    s.preview->loadPrintTemplate(QStringLiteral("Label-Printing"), false);
    return s;
}

void BM_PreviewRender10000Labels(benchmark::State& state)
{
    Setup s = prepare();
    for (auto _ : state) {
        s.preview->cmdApply_Click();
        benchmark::DoNotOptimize(s.preview->pageCount());
    }
    state.counters["pages"] = s.preview->pageCount();
    state.counters["peak_MB"] = peakMegabytes();
    sd::closeConnections();
}

void BM_Pdf10000Labels(benchmark::State& state)
{
    Setup s = prepare();
    // Applied once before the loop, so that the timing covers the PDF and not this first layout.
    s.preview->cmdApply_Click();
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.preview->cmdAdobe_Click());
    }
    state.counters["pages"] = s.preview->pageCount();
    // Read after the loop, so it is the size of the file from the last iteration.
    state.counters["pdf_MB"] = QFile(s.preview->lastPdf).size() / 1048576.0;
    state.counters["peak_MB"] = peakMegabytes();
    sd::closeConnections();
}

}  // namespace

// Fixed iteration counts stop the library from repeating such long runs until it is satisfied with
// the timing.
BENCHMARK(BM_PreviewRender10000Labels)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Pdf10000Labels)->Unit(benchmark::kMillisecond)->Iterations(2);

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
