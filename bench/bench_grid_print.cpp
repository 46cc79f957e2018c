// The grid print at scale: the page count of a 200,000-row table read from the reports
// benchmark's journal, beside reading the same rows by raw SQL in the same run; and a
// 20,000-row, 12-column table printed to a PDF file, its peak memory beside the table's.
// SD_BENCH_GRID_ROWS (default 200000) and SD_BENCH_GRID_PDF_ROWS (default 20000) set the sizes;
// SD_BENCH_ENGINE=sqlite or postgresql runs one engine.

#include "core/AppState.h"
#include "printing/graphical/GridPrintRun.h"
#include "support/BenchJournal.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Unset, non-numeric, zero and negative values all give the fallback: ok stays false when the text
// is missing or does not parse, and v > 0 drops the rest. "5000" gives 5000, while "5k" gives the
// fallback.
int envInt(const char* name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v > 0 ? v : fallback;
}

// pageCount depends on this column order: it copies columns 0 to 6 into table columns of the same
// index and tests column 3, Particulars, while counting. The limit is bound to the wanted row
// count because the journal is made slightly larger: 200000 / 6 + 1 is 33334 vouchers, or 200004
// rows, of which 200000 are read.
const char* const kSql = "SELECT TrID, TrType, TrDate, Particulars, Narration, AmountD, AmountC FROM tblVoucher ORDER BY TrID LIMIT ?";

void pageCount(sd::Engine engine)
{
    const char* name = engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL";
    const int rows = envInt("SD_BENCH_GRID_ROWS", 200000);
    try {
        sdtest::ScratchDb scratch(engine);
        sd::Db& db = scratch.db();
        sdtest::AddBenchLedgers(db);
        // A voucher of the journal is six rows.
        sdtest::FillJournal(db, sdtest::BenchJournal(QDate(2026, 4, 1), rows / 6 + 1), [&] { return scratch.openAnother(); });
        sdtest::AnalyzeTables(db, {"tblVoucher"});
        const QString sql = QString::fromLatin1(kSql);
        qint64 read = 0;
        const double raw = sdtest::timed(3, [&] {
                               // The count starts again inside the timed body, so it describes one
                               // pass even when the body runs several times.
                               read = 0;
                               db.eachValues(sql, {rows}, [&](const QSqlQuery& q) {
                                   // The comparison adds 1 for a row with text in Particulars and
                                   // 0 for one without, so the printed row count is of rows with
                                   // that text. It also makes the raw side convert a value from
                                   // each row instead of merely stepping over it.
                                   read += q.value(3).toString().size() > 0;
                                   return true;
                               });
                           }).first;
        reports::ReportTable t;
        // Seven captions, in the order of kSql's columns. The fill below writes indexes 0 to 6, so
        // a column added to one must be added to the other and to that loop.
        t.setFormatString(QStringLiteral(">No|<Type|<Date|<Particulars|<Narration|>Debit|>Credit"));
        // The two text columns are twice as wide as the other five, which makes 5 x 1200 + 2 x
        // 2400 = 10800 in all. Changing a width can change the page count being reported.
        for (int c = 0; c < t.columnCount(); ++c)
            t.column(c).width = c == 3 || c == 4 ? 2400 : 1200;
        // The fill runs the same query again, so its time includes the read as well as the
        // building of the table; compare it with the raw figure to see what the table adds.
        const double fill = sdtest::ms([&] {
            db.eachValues(sql, {rows}, [&](const QSqlQuery& q) {
                const int r = t.addRow();
                for (int c = 0; c < 7; ++c)
                    t.setText(r, c, q.value(c).toString());
                return true;
            });
        });
        // Read after the fill and before any layout exists, so the resident figure reflects the
        // filled table and not the page counting.
        const double tableMb = sdtest::StatusMb("VmRSS:");
        int pages = 0;
        const double count = sdtest::timed(3, [&] {
                                 // Metrics and layout are built inside the timed body, so a pass
                                 // pays for a complete layout and reuses nothing from the pass
                                 // before. Widths and heights are set before the pages are
                                 // counted, and the two page numbers are read last.
                                 const auto metrics = printing::PrinterPaperMetrics(QString());
                                 printing::GridPageLayout l(t, *metrics);
                                 l.interactive = false;
                                 l.title = QStringLiteral("BENCH TRADERS");
                                 l.subHeadings = QStringLiteral("Journal");
                                 l.columnWidthSet();
                                 l.rowHeightSet();
                                 l.countPages();
                                 // The total is pages across times pages down: a table 2 pages
                                 // wide and 3000 high counts as 6000.
                                 pages = l.pagesWideNeeded() * l.pagesHighNeeded();
                             }).first;
        std::printf("%s: page count of %lld journal rows: %.0f ms (%d pages), raw SQL read of the same rows %.0f ms, "
                    "table filled in %.0f ms; resident %.0f MB, peak %.0f MB; load %s\n",
                    name, static_cast<long long>(read), count, pages, raw, fill, tableMb, sdtest::PeakResidentMb(),
                    qPrintable(sdtest::LoadText()));
    } catch (const std::exception& e) {
        // An exception ends this engine's measurement with a printed message and goes no further,
        // so a caller can carry on and the exit code stays 0.
        std::printf("%s: the page count benchmark failed: %s\n", name, e.what());
    }
    std::fflush(stdout);
}

void pdf()
{
    const int rows = envInt("SD_BENCH_GRID_PDF_ROWS", 20000);
    reports::ReportTable t;
    t.setColumnCount(12);
    for (int c = 0; c < 12; ++c) {
        t.column(c).width = 900;
        // Columns 8 to 11 hold the numbers and are right-aligned; the first eight hold text. The
        // same test, c >= 8, picks the cell contents below, where the first row's column 8 is 1 x
        // 9 x 1.25 = 11.25.
        t.column(c).align = c >= 8 ? u'>' : u'<';
        t.setCaption(c, QStringLiteral("Column %1").arg(c + 1));
    }
    for (int r = 0; r < rows; ++r) {
        const int row = t.addRow();
        for (int c = 0; c < 12; ++c)
            t.setText(row, c, c >= 8 ? QString::number((r + 1) * (c + 1) * 1.25, 'f', 2) : QStringLiteral("R%1 C%2").arg(r + 1).arg(c + 1));
    }
    // Taken once the table is full, so the growth from here to the "after" figure belongs to the
    // print and not to the table.
    const double before = sdtest::StatusMb("VmRSS:");
    // The folder and the PDF in it are deleted when this function returns, so the file size has to
    // be read before then.
    QTemporaryDir dir;
    printing::GridPrintRun run(t, printing::PrinterPaperMetrics(QString()));
    run.pdfPath = dir.filePath(QStringLiteral("grid.pdf"));
    // The mask clears the lowest bit of 1951 and leaves the other bits alone, giving 1950.
    printing::ApplySettingsWord(run.members, 1951 & ~1, 1, run.layout().gridFont);
    run.members.reportTitle = QStringLiteral("BENCH TRADERS");
    run.members.subHeadings = QStringLiteral("Twelve columns");
    bool ok = false;
    // A false result does not stop the report: the line then says FAILED, and a file that was
    // never created shows a size of 0.
    const double took = sdtest::ms([&] { ok = run.run(); });
    std::printf("PDF of %d rows x 12 columns: %s in %.0f ms, %d pages, %.1f MB file; resident before %.0f MB, after %.0f MB, "
                "peak %.0f MB; load %s\n",
                rows, ok ? "written" : "FAILED", took, run.pagesPrinted(), QFileInfo(run.pdfPath).size() / 1048576.0, before,
                sdtest::StatusMb("VmRSS:"), sdtest::PeakResidentMb(), qPrintable(sdtest::LoadText()));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    // Qt chooses its platform plugin while QApplication is being constructed, so this must come
    // first for the benchmark to run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    sdtest::resetAppState();
    // SD_BENCH_PART=count or pdf runs one part.
    const QByteArray part = qgetenv("SD_BENCH_PART");
    // The PDF part goes first, so its "before" figure is taken without the journal table having
    // been loaded. Any other non-empty value of SD_BENCH_PART runs neither part and still returns
    // 0.
    if (part.isEmpty() || part == "pdf")
        pdf();
    if (part.isEmpty() || part == "count")
        sdtest::ForEachBenchEngine(pageCount);
    return 0;
}
