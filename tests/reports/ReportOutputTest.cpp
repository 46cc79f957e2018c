// One table, every output: the workbook of a report (titles, rows from sheet row 4, formats,
// widths, fonts) read back from the file, and its PDF read back as text.
#include "core/AppState.h"
#include "core/print/GridPrintService.h"
#include "core/reports/ExportGrid.h"
#include "reports/engine/GridOps.h"
#include "printing/graphical/GridPrintRun.h"
#include "support/TestEnv.h"
#include "support/XlsxReader.h"
#include "platform/AppPaths.h"

#include <QFileInfo>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using reports::ReportTable;

namespace {

// A heading and 12 rows: hidden key columns, a name, an amount, a quantity.
ReportTable statement()
{
    ReportTable t;
    t.title = "Sales Register\nFrom 01-Apr-2026 To 30-Apr-2026";
    // Each bar starts a new column, and < or > before a caption aligns it left or right. The
    // leading bar gives column 0 an empty caption, so Party is column 1 and Note column 4.
    t.setFormatString("|<Party|>Amount|>Qty|<Note");
    t.column(0).width = 0;
    t.column(0).hidden = true;
    t.column(1).width = 1500;
    t.column(2).width = 1200;
    // Six amounts dealt out twice over twelve rows: rows 1 and 7 both hold 2500.00. The 99 without
    // decimals and the 0.00 are there for the number checks on the workbook.
    const QStringList amounts = {"2500.00", "7.25", "0.00", "1250.00", "12.50", "99"};
    for (int i = 0; i < 12; ++i) {
        // The heading is row 0, so the first pass fills row 1, and i = 11 puts LAST ROW in row 12.
        const int r = t.addRow();
        t.setText(r, 0, QString::number(100 + i));
        t.setText(r, 1, i == 0 ? "  ABC  " : QStringLiteral("PARTY %1").arg(i));
        t.setText(r, 2, amounts[i % amounts.size()]);
        t.setText(r, 3, QString::number(i));
        t.setText(r, 4, i == 11 ? "LAST ROW" : "");
    }
    // Row 2 holds PARTY 1, the one cell with a font of its own; it comes out as A6 in the
    // workbook.
    t.style(2, 1).bold = true;
    t.style(2, 1).fontSize = 12;
    t.style(2, 1).foreColor = 255;  // red
    return t;
}

}  // namespace

TEST(ReportOutputTest, TheWorkbookLaysTheTableOutUnderMergedTitles)
{
    // The settings are global to the program, so they are reset and the amount format is set here
    // rather than inherited from whichever test ran before.
    sdtest::resetAppState();
    AppState.gstrAmountFormat = "#0.00";
    QTemporaryDir dir;
    const QString path = dir.filePath("r.xlsx");
    mdlReports::WriteGridWorkbook(statement(), "SUNNY TRADERS", "Sales Register", path);
    const sdtest::Sheet s = sdtest::ReadXlsx(path);
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(s.merges, QStringList({"A1:H1", "A2:H2"}));
    EXPECT_EQ(s.cells.value("A1"), "SUNNY TRADERS");
    EXPECT_EQ(s.look("A1").size, 15);
    EXPECT_TRUE(s.look("A1").bold && s.look("A1").centred);
    EXPECT_EQ(s.cells.value("A2"), "Sales Register");
    EXPECT_EQ(s.look("A2").size, 11);
    EXPECT_TRUE(s.look("A2").bold);
    EXPECT_FALSE(s.cells.contains("A3"));

    // Grid row r in sheet row r + 4: the heading in row 4, the 12 rows in 5 to 16, and only the
    // columns the grid shows: its hidden key column stays out.
    EXPECT_EQ(s.cells.value("A4"), "Party");
    EXPECT_EQ(s.cells.value("B4"), "Amount");
    EXPECT_EQ(s.cells.value("D16"), "LAST ROW");
    EXPECT_FALSE(s.cells.contains("A17"));
    // The keys run from 100 to 111; looking for the first and the last is enough to notice the
    // column.
    for (const QString& cell : s.cells.keys())
        EXPECT_FALSE(s.cells.value(cell) == "100" || s.cells.value(cell) == "111") << "a hidden key in " << cell.toStdString();
    EXPECT_EQ(s.cells.value("A5"), "ABC") << "texts are trimmed";
    // Figures with decimals are numbers in the format they are shown in, so the column adds up;
    // a whole number stays text.
    EXPECT_DOUBLE_EQ(s.numbers.value("B5", -1), 2500);
    EXPECT_EQ(s.look("B5").numberFormat, "0.00");
    EXPECT_DOUBLE_EQ(s.numbers.value("B6", -1), 7.25);
    // The default of -1 stands for a cell without a number, so a real zero is told apart from an
    // amount written as text.
    EXPECT_DOUBLE_EQ(s.numbers.value("B7", -1), 0);
    EXPECT_DOUBLE_EQ(s.numbers.value("B9", -1), 12.5);
    EXPECT_EQ(s.look("B9").numberFormat, "0.00");
    EXPECT_DOUBLE_EQ(s.numbers.value("B10", -1), 99) << "a whole figure of a column of figures";
    EXPECT_EQ(s.look("B10").numberFormat, "0.00") << "in the column's format";
    EXPECT_DOUBLE_EQ(s.numbers.value("C6", -1), 1) << "the quantities, figures too";
    EXPECT_EQ(s.look("C6").numberFormat, "0");
    // A cell without a number counts as 0 here, so a single amount left as text makes the sum fall
    // short of 2 x 3868.75 = 7737.50.
    double sum = 0;
    for (int r = 5; r <= 16; ++r)
        sum += s.numbers.value(QStringLiteral("B%1").arg(r));
    EXPECT_DOUBLE_EQ(sum, 2 * (2500 + 7.25 + 0 + 1250 + 12.5 + 99));
    // Fonts travel with their cells.
    EXPECT_TRUE(s.look("A6").bold);
    EXPECT_EQ(s.look("A6").size, 12);
    EXPECT_EQ(s.look("A6").color, "#ff0000");
    EXPECT_FALSE(s.look("A7").bold);
    // Widths: twips / 150.
    EXPECT_DOUBLE_EQ(s.widths.value(1), 10);
    // Sheet columns are counted without the hidden one: column 2 is Amount, 1200 / 150 = 8.
    EXPECT_DOUBLE_EQ(s.widths.value(2), 8);
}

// The workbook holds what the grid shows: a row the grid hides (a working row of no height) stays
// out, and a rule is a line under its row, not a text of underscores.
TEST(ReportOutputTest, TheWorkbookLeavesOutHiddenRowsAndDrawsRulesAsLines)
{
    sdtest::resetAppState();
    ReportTable t;
    t.setFormatString("<Party|>Amount");
    t.column(0).width = 1500;
    t.column(1).width = 1200;
    for (const char* party : {"ANAND", "WORKING ROW", "RAVI"}) {
        const int r = t.addRow();
        t.setText(r, 0, party);
        t.setText(r, 1, r == 2 ? "" : "10.00");
    }
    // A height of 0 is all that hides this row; no flag is set. Its amount was left empty, so the
    // total is 10 + 10 = 20.
    t.row(2).height = 0;
    // Appends a rule, the total and another rule as grid rows 4 to 6. With one hidden row left out
    // they land in sheet rows 7 to 9, not 8 to 10.
    reports::SumupCols(t, 1, {1});
    QTemporaryDir dir;
    const QString path = dir.filePath("r.xlsx");
    mdlReports::WriteGridWorkbook(t, "SUNNY TRADERS", "Parties", path);
    const sdtest::Sheet s = sdtest::ReadXlsx(path);
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(s.cells.value("A5"), "ANAND");
    EXPECT_EQ(s.cells.value("A6"), "RAVI");
    for (const QString& text : s.cells.values()) {
        EXPECT_NE(text, "WORKING ROW");
        EXPECT_FALSE(text.contains("__")) << text.toStdString();
    }
    // The rule under RAVI, the total, the rule under it.
    EXPECT_TRUE(s.look("A7").borders.contains('B') && s.look("B7").borders.contains('B'));
    EXPECT_EQ(s.cells.value("A8"), "Total:");
    EXPECT_DOUBLE_EQ(s.numbers.value("B8", -1), 20);
    EXPECT_TRUE(s.look("B9").borders.contains('B'));
}

TEST(ReportOutputTest, ThePdfHoldsTheTitleTheCaptionsLinesAndEveryRow)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    const ReportTable t = statement();
    QTemporaryDir dir;
    sd::gridprint::GridPrintJob job = sd::gridprint::DisplayJob(t, "SUNNY", t.title);
    job.pdfPath = dir.filePath("r.pdf");
    // Run() passes the job to the installed handler, so the real print engine is put in for this
    // call. The earlier handler goes back before the first ASSERT, which could leave the test
    // early.
    const auto previous = sd::gridprint::setHandler([](const sd::gridprint::GridPrintJob& j) { return printing::PrintGridJob(j); });
    sdtest::MessageRecorder msgs;
    EXPECT_TRUE(sd::gridprint::Run(job));
    sd::gridprint::setHandler(previous);
    EXPECT_TRUE(msgs.messages.empty());
    QProcess p;
    p.start("pdftotext", {"-layout", job.pdfPath, "-"});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains("SUNNY"));
    EXPECT_TRUE(text.contains("Sales Register"));
    EXPECT_TRUE(text.contains("From 01-Apr-2026 To 30-Apr-2026"));
    // Starts after the heading row. Names are trimmed because the first one has blanks around it,
    // which the text read back need not keep.
    for (int r = 1; r < t.rowCount(); ++r)
        EXPECT_TRUE(text.contains(t.text(r, 1).trimmed())) << r;
    EXPECT_TRUE(text.contains("LAST ROW"));
    // This holds only while no visible text contains 100: an amount such as 100.00 added to the
    // sample would break it.
    EXPECT_FALSE(text.contains("100")) << "hidden key columns are not printed";
}

TEST(ReportOutputTest, TheTitleIsFollowedByItsLengthInBlanksAndLaterPagesAreNumbered)
{
    ReportTable t = statement();
    // With the heading and the first 12 rows this makes 163 rows, enough to need a second page.
    for (int i = 0; i < 150; ++i)
        t.setText(t.addRow(), 1, QStringLiteral("MORE %1").arg(i));
    QTemporaryDir dir;
    sd::gridprint::GridPrintJob job = sd::gridprint::DisplayJob(t, "A1 MART", t.title);
    job.pdfPath = dir.filePath("long.pdf");
    std::vector<printing::DrawOp> log;
    // The run is driven directly instead of through the service, so that its drawing operations
    // can be collected in the log.
    printing::GridPrintRun run(t, printing::PrinterPaperMetrics(QString()));
    run.pdfPath = job.pdfPath;
    run.log = &log;
    // "A1 MART" has 7 characters, so 7 blanks follow it and the first text drawn is 14 long.
    run.members.reportTitle = "A1 MART" + QString(7, u' ');
    run.members.subHeadings = job.subHeadings;
    printing::ApplySettingsWord(run.members, job.settingsWord, 1, run.layout().gridFont);
    ASSERT_TRUE(run.run());
    const int pages = run.pagesPrinted();
    ASSERT_GE(pages, 2);
    QStringList numbers;
    int headings = 0;
    for (const printing::DrawOp& op : log) {
        if (op.kind == printing::DrawOp::Text && op.text.startsWith("Page"))
            numbers << op.text;
        // The comparison is exact and minds case, so names such as "PARTY 1" are not counted as
        // headings.
        if (op.kind == printing::DrawOp::Text && op.text == "Party")
            ++headings;
    }
    EXPECT_EQ(numbers.first(), "Page: 2") << "the first page carries no number";
    // A run of three pages draws "Page: 2" and "Page: 3", one label fewer than its pages.
    EXPECT_EQ(numbers.size(), pages - 1);
    EXPECT_EQ(headings, pages) << "the heading row on every page";
    EXPECT_EQ(log.front().text, "A1 MART       ");
    EXPECT_TRUE(log.front().bold);
    EXPECT_EQ(log.front().fontSize, 14);
}

TEST(ReportOutputTest, WithoutAPrinterTheReportIsSavedAsPdfUnderTheDataFolderAndItsPlaceTold)
{
    // A platform that lists no printer and has no default one makes the result the same on a
    // machine that does have printers. Like the handler, it is replaced for the whole process and
    // must be put back.
    printing::PrinterPlatform none;
    none.printers = [] { return QStringList(); };
    none.defaultPrinter = [] { return QString(); };
    const printing::PrinterPlatform previous = printing::setPrinterPlatform(none);
    const auto handler = sd::gridprint::setHandler([](const sd::gridprint::GridPrintJob& j) { return printing::PrintGridJob(j); });
    sdtest::MessageRecorder msgs;
    const ReportTable t = statement();
    EXPECT_TRUE(sd::gridprint::Run(sd::gridprint::DisplayJob(t, "SUNNY", "Stock of ../../etc/passwd\nToday")));
    sd::gridprint::setHandler(handler);
    printing::setPrinterPlatform(previous);
    ASSERT_EQ(msgs.messages.size(), 1u);
    const QString told = msgs.last();
    const QString prefix = "No printer is installed. The report was saved as ";
    ASSERT_TRUE(told.startsWith(prefix)) << told.toStdString();
    const QFileInfo pdf(told.mid(prefix.size()));
    EXPECT_TRUE(pdf.exists());
    EXPECT_EQ(pdf.absolutePath(), QFileInfo(sd::paths::home() + "/Exports").absoluteFilePath());
    // The title must not lead out of the Exports folder. Each dot and slash becomes an underscore:
    // "../../" turns into six of them, and the slash before passwd into one more.
    EXPECT_TRUE(pdf.fileName().startsWith("Stock of ______etc_passwd_")) << pdf.fileName().toStdString();
    EXPECT_TRUE(pdf.fileName().endsWith(".pdf"));

    // Without the print engines the service says so and prints nothing.
    const auto installed = sd::gridprint::setHandler({});
    EXPECT_FALSE(sd::gridprint::Run(sd::gridprint::DisplayJob(t, "SUNNY", "x")));
    EXPECT_EQ(msgs.last(), sd::gridprint::kNotAvailable);
    // setHandler returned the handler that was in place when the empty one went in; putting it
    // back keeps this test from changing the printing of later ones.
    sd::gridprint::setHandler(installed);
}
