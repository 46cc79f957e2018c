// The "Print Options" window over a grid print on a printer of our own (plain text measures),
// and the print from a report through it to a PDF file when no printer is installed.

#include "core/AppState.h"
#include "platform/AppPaths.h"
#include "core/reports/FastPrint.h"
#include "platform/RawPrinter.h"
#include "printing/graphical/PrintProgress.h"
#include "printing/graphical/frmPrintOptions.h"
#include "support/GridPrintFake.h"
#include "support/TestEnv.h"

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using printing::GridFont;
using gridprinttest::FakeMetrics;
using gridprinttest::grid;
using reports::ReportTable;

namespace {


// A run as the report windows start it (settings word 1951, no title), counted, on a page of
// width x height twips with no margins of its own.
struct Options {
    // The settings word goes in first and page numbering is overwritten after it, so the word
    // cannot bring the numbers back; the window is built last, over a run already counted. Waiting
    // until the window is active matters because the tests move focus and send keys. EXPECT is
    // used here because a constructor cannot hold a fatal gtest assertion.
    Options(const ReportTable& t, double width, double height) : run(t, std::make_unique<FakeMetrics>(width, height))
    {
        printing::ApplySettingsWord(run.members, 1951, 1, run.layout().gridFont);
        run.members.pageNumbering = 1;  // no numbers: the pages hold only rows
        run.applySettings();
        run.count();
        w = std::make_unique<printing::frmPrintOptions>(run);
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get(), 5000));
    }
    // Replaces the text of a box the way a user would: real key presses pass through whatever
    // refuses characters, and the Tab leaves the box, which is when the window takes the value
    // over. Refused keys leave the selected old text standing, so a box can end up unchanged.
    void type(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    }
    // Declared before the window because the window works on this run; members are destroyed in
    // reverse order, so the window goes first.
    printing::GridPrintRun run;
    std::unique_ptr<printing::frmPrintOptions> w;
};

}  // namespace

// Opens the window on a grid two sheets wide and checks its starting choices, then the question
// Print asks before squeezing the columns. The width gives one 1999.7 column to a 2100 page, and
// the height 6000 / 2300 = 2.6, so three pages.
TEST(PrintOptionsWindowTest, AGridTwoPagesWideOpensScaledToOnePageAndPrintAsksFirst)
{
    // Two columns of 1999.7 a page of 2100 across, 20 rows of 300 on 2300 down: 2 x 3 pages.
    const ReportTable t = grid(2, 1943, 17);
    Options o(t, 2100, 2300);
    ASSERT_EQ(o.run.layout().pagesWideNeeded(), 2);
    ASSERT_EQ(o.run.layout().pagesHighNeeded(), 3);
    EXPECT_EQ(o.w->windowTitle(), "Print Options");
    EXPECT_LE(o.w->width(), 1366);
    EXPECT_LE(o.w->height(), 768);
    EXPECT_EQ(o.w->tabs->tabText(o.w->tabs->currentIndex()), "Selection");
    EXPECT_EQ(o.w->tabs->count(), 6);
    EXPECT_TRUE(o.w->optScaleToFit->isChecked());
    // Scaling starts at one page across and keeps the height needed, so the status bar counts 1 x
    // 3 = 3 pages and not the 2 x 3 = 6 of full size.
    EXPECT_EQ(o.w->txtWide->text(), "1");
    EXPECT_EQ(o.w->txtHigh->text(), "3");
    EXPECT_EQ(o.w->lblSheetsWide->text(), "2 Sheets Wide");
    EXPECT_EQ(o.w->panel[1]->text(), "Pages: 3");
    EXPECT_TRUE(o.w->optJustify[0]->isChecked()) << "Left Justify";
    EXPECT_TRUE(o.w->optPlacement[2]->isChecked()) << "Print on all pages";
    EXPECT_TRUE(o.w->chkColumnHeadings->isChecked());
    EXPECT_TRUE(o.w->chkGridLines->isChecked());
    EXPECT_TRUE(o.w->chkShade->isChecked());

    // Wide above the pages needed is taken down to them on leaving the box.
    o.type(o.w->txtWide, "9");
    EXPECT_EQ(o.w->txtWide->text(), "2");
    o.type(o.w->txtWide, "1");

    sdtest::MessageRecorder msgs;
    msgs.answers = {sd::MsgResult::No};
    o.w->cmdPrint->click();
    ASSERT_EQ(msgs.messages.size(), 1u);
    EXPECT_TRUE(msgs.messages[0].text.startsWith("Number of Columns are more."));
    EXPECT_TRUE(o.w->isVisible()) << "No keeps the window open";
    msgs.answers = {sd::MsgResult::Yes};
    o.w->cmdPrint->click();
    EXPECT_EQ(o.w->result(), QDialog::Accepted);
    EXPECT_FALSE(o.run.abort);
    EXPECT_TRUE(o.run.layout().scaled);
}

TEST(PrintOptionsWindowTest, ThePagesBoxCountsItsPagesAndRefusesAListWithoutAPage)
{
    const ReportTable t = grid(2, 1943, 57);
    Options o(t, 2100, 2300);
    // At full size the pages are the product of sheets across and down; scaled to fit, the count
    // would be smaller, so full size is chosen before the total is compared.
    const QString total = QString::number(o.run.layout().pagesWideNeeded() * o.run.layout().pagesHighNeeded());
    ASSERT_GE(total.toInt(), 9);
    o.w->optFullSize->setChecked(true);
    ASSERT_EQ(o.w->panel[1]->text(), "Pages: " + total);
    o.w->optPages->setChecked(true);
    EXPECT_EQ(o.w->txtPages->text(), "1-" + total);
    // Single pages, a range and a stray space together: 2, then 4 to 6, then 9 make five pages.
    // They are read from the run, so leaving the box must already have passed them on.
    o.type(o.w->txtPages, "2,4-6, 9");
    EXPECT_EQ(o.run.selectedPages, (std::vector<int>{2, 4, 5, 6, 9}));
    EXPECT_EQ(o.w->panel[1]->text(), "Pages: 5 of " + total);
    // A range typed backwards gives its two ends, 8 and 6, without the 7 between them.
    o.type(o.w->txtPages, "8-6");
    EXPECT_EQ(o.run.selectedPages, (std::vector<int>{8, 6}));

    // Letters are refused as typed; a list of signs alone holds no page.
    o.type(o.w->txtPages, "abc");
    EXPECT_EQ(o.w->txtPages->text(), "8-6");
    sdtest::MessageRecorder msgs;
    o.type(o.w->txtPages, "-,");
    ASSERT_EQ(msgs.messages.size(), 1u);
    EXPECT_EQ(msgs.messages[0].text, "Selected page range invalid, please try again.");
    EXPECT_EQ(msgs.messages[0].title, "Selected Pages");
    EXPECT_FALSE(o.w->cmdPrint->isEnabled());
}

TEST(PrintOptionsWindowTest, OnePageGridsPrintFullSizeAndNarrowOnesOfferSections)
{
    {
        // Three rows and two columns fit one page of 10000 x 10000, so there is nothing to shrink,
        // pick or set side by side. The block ends this window before the next one needs to become
        // active.
        const ReportTable t = grid(2, 1000, 3);
        Options o(t, 10000, 10000);
        EXPECT_TRUE(o.w->optFullSize->isChecked());
        EXPECT_FALSE(o.w->optScaleToFit->isEnabled());
        EXPECT_FALSE(o.w->optPages->isEnabled());
        EXPECT_FALSE(o.w->optSections->isVisible());
    }
    const ReportTable t = grid(2, 1000, 60);
    // Each column prints 56.7 wider than given, so the two take 2 x 1056.7 = 2113.4 twips. Three
    // such sections need 6340.2 of the 8000 across and a fourth would need 8453.6, hence 3 up.
    Options o(t, 8000, 3300);
    ASSERT_TRUE(o.w->optSections->isVisible());
    EXPECT_TRUE(o.w->optSections->text().startsWith("&Print 3 up on ")) << o.w->optSections->text().toStdString();
    EXPECT_TRUE(o.w->optSections->text().endsWith(QStringLiteral(" %1 pages").arg(o.run.layout().sectionPages())));
}

TEST(PrintOptionsWindowTest, TooFewPagesToReadAreToldAndTheWindowStays)
{
    const ReportTable t = grid(2, 1943, 400);
    Options o(t, 2100, 2300);
    // 400 rows of 300 twips are 120000, which over 2300 a page is more than 52 pages. Asking for
    // one page in height therefore shrinks the text far past reading.
    ASSERT_GT(o.run.layout().pagesHighNeeded(), 40);
    o.type(o.w->txtHigh, "1");
    sdtest::MessageRecorder msgs;
    // Yes lets the print past a question on the way, so the last message shows that the refusal
    // cannot be answered away: the window stays and the result is not Accepted.
    msgs.answers = {sd::MsgResult::Yes};
    o.w->cmdPrint->click();
    ASSERT_FALSE(msgs.messages.empty());
    EXPECT_EQ(msgs.last(), "You have elected to scale the print. Unfortunately the\nnumber of pages you have chosen is too few to "
                           "allow\nthe text to be visible.\nPlease adjust the number of pages before proceeding.");
    EXPECT_EQ(msgs.messages.back().title, "Text Font Too Small To Read");
    EXPECT_TRUE(o.w->isVisible());
    EXPECT_NE(o.w->result(), QDialog::Accepted);
}

TEST(PrintOptionsWindowTest, DosPrintsTheTypedPageAsTextAndClosingKeepsTheFastBoxes)
{
    std::vector<QByteArray> jobs;
    sd::rawprint::Capture c;
    c.printers = {"Dot"};
    c.defaultPrinter = "Dot";
    c.onJob = [&](const QString&, const QString&, const QByteArray& bytes) { jobs.push_back(bytes); };
    const auto previous = sd::rawprint::setCapture(c);

    const ReportTable t = grid(2, 1943, 50);
    Options o(t, 2100, 2300);
    o.w->tabs->setCurrentIndex(5);
    o.w->optDos->setChecked(true);
    o.w->cboFastPrinter->setCurrentText("Dot");
    o.type(o.w->txtLinesPerPage, "20");
    o.type(o.w->txtFastPages, "2");
    const QString before = o.w->txtBottomMargin->text();
    o.type(o.w->txtBottomMargin, "abc");
    EXPECT_EQ(o.w->txtBottomMargin->text(), before) << "letters refused as typed";
    o.type(o.w->txtBottomMargin, "3");
    o.w->cmdPrint->click();
    // Put back before the first ASSERT, which would leave the test at once and keep a callback
    // pointing at the dead jobs vector.
    sd::rawprint::setCapture(previous);
    ASSERT_EQ(jobs.size(), 1u) << "page 2 only";
    EXPECT_TRUE(jobs[0].contains("Page No: 2")) << jobs[0].toStdString();
    // R1C0 is the first cell of the first row; at 20 lines a page it belongs to page 1, which was
    // not asked for.
    EXPECT_FALSE(jobs[0].contains("R1C0"));
    EXPECT_TRUE(o.w->isVisible()) << "the window stays open";

    o.w->close();
    EXPECT_TRUE(o.run.abort) << "closing prints nothing";
    const mdlReports::FastPrintBoxes kept = mdlReports::LoadFastPrintBoxes();
    EXPECT_EQ(kept.printerName, "Dot");
    EXPECT_EQ(kept.linesPerPage, "20");
    EXPECT_EQ(kept.bottomMargin, "3");
}

TEST(PrintOptionsWindowTest, PrintWithoutAPrinterWritesAsManyPdfPagesAsTheStatusBarCounts)
{
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty() || QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdfinfo or pdftotext is not installed";
    // Starts from the current platform and replaces just the two printer queries, so the rest
    // behaves as usual. The old one goes back as soon as the print returns, before an ASSERT in
    // the test body can leave early.
    printing::PrinterPlatform none = printing::printerPlatform();
    none.printers = [] { return QStringList(); };
    none.defaultPrinter = [] { return QString(); };
    const printing::PrinterPlatform previous = printing::setPrinterPlatform(none);
    ReportTable t = grid(3, 1500, 120);
    const sd::gridprint::GridPrintJob job = sd::gridprint::DisplayJob(t, "SUNNY TRADERS", "Trial Balance\nAs on 31-Mar-2027");
    QString status;
    sdtest::MessageRecorder msgs;
    // PrintGridJob blocks in the modal window until it closes, so the clicks are queued first; the
    // zero timer fires inside the window's own event loop, where activeModalWidget finds it.
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<printing::frmPrintOptions*>(QApplication::activeModalWidget());
        ASSERT_TRUE(w);
        status = w->panel[1]->text();
        w->cmdPrint->click();
    });
    EXPECT_TRUE(printing::PrintGridJob(job, printing::frmPrintOptions::Ask));
    printing::setPrinterPlatform(previous);
    const QString prefix = "No printer is installed. The report was saved as ";
    ASSERT_TRUE(msgs.last().startsWith(prefix)) << msgs.last().toStdString();
    const QString pdf = msgs.last().mid(prefix.size());
    EXPECT_TRUE(pdf.startsWith(sd::paths::home()));
    QProcess info;
    info.start("pdfinfo", {pdf});
    ASSERT_TRUE(info.waitForFinished(60000));
    // Takes what stands between the label and the end of its line: "Pages:   12" followed by a
    // line break gives "12".
    const QString pages = QString::fromUtf8(info.readAllStandardOutput()).section("Pages:", 1, 1).section(u'\n', 0, 0).trimmed();
    EXPECT_EQ(status, "Pages: " + pages);
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(60000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains("SUNNY TRADERS"));
    EXPECT_TRUE(printed.contains("Trial Balance"));
    EXPECT_TRUE(printed.contains("As on 31-Mar-2027"));
    // Column 2 is the last of the three, so finding it for each row shows that neither rows nor
    // the right edge were lost between pages.
    for (int r = 1; r <= 120; ++r)
        EXPECT_TRUE(printed.contains(QStringLiteral("R%1C2").arg(r))) << r;
}

TEST(PrintOptionsWindowTest, ShowPrintProgressCountsThePagesInASmallWindowThatGoesWhenThePrintEnds)
{
    printing::PrinterPlatform none = printing::printerPlatform();
    none.printers = [] { return QStringList(); };
    none.defaultPrinter = [] { return QString(); };
    const printing::PrinterPlatform previous = printing::setPrinterPlatform(none);
    ReportTable t = grid(3, 1500, 120);
    const sd::gridprint::GridPrintJob job = sd::gridprint::DisplayJob(t, "SUNNY TRADERS", "Trial Balance");
    sdtest::MessageRecorder msgs;
    QString status;
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<printing::frmPrintOptions*>(QApplication::activeModalWidget());
        ASSERT_TRUE(w);
        ASSERT_TRUE(w->chkProgress->isVisible());
        w->chkProgress->setChecked(true);
        status = w->panel[1]->text();
        w->cmdPrint->click();
    });
    // Looks the window up by name on each call, since it comes and goes during the print. The cast
    // gives both returns the type QWidget*, which a lambda without a stated return type needs.
    const auto progressWindow = [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "frmPrintProgress")
                return top;
        return static_cast<QWidget*>(nullptr);
    };
    QStringList seen;
    // Passes each call on to the real function first and then notes what is on screen, so seen
    // holds one entry per call.
    const auto progress = [&](int page, int total) {
        printing::ShowPrintProgress(page, total);
        if (QWidget* w = progressWindow()) {
            EXPECT_EQ(w->windowTitle(), "Print Progress");
            seen << w->findChild<QLabel*>("lblProgress")->text();
        } else {
            seen << "(closed)";
        }
    };
    EXPECT_TRUE(printing::PrintGridJob(job, printing::frmPrintOptions::Ask, progress));
    printing::setPrinterPlatform(previous);
    const int pages = status.section(' ', 1).toInt();
    ASSERT_GT(pages, 1) << status.toStdString();
    // The first call shows the window with an empty label, one call follows for each page, and the
    // last closes it. For three pages that is five entries.
    QStringList expected{""};
    for (int p = 1; p <= pages; ++p)
        expected << QStringLiteral("Printing Page %1 of %2").arg(p).arg(pages);
    expected << "(closed)";
    EXPECT_EQ(seen, expected);
}

TEST(PrintOptionsWindowTest, SelectedRangeIsOfferedByTheCallersRuleAndPrintsOnlyTheSelectedRows)
{
    // Rule 0 offers the selection without choosing it. Rule 2 turns away a single column but takes
    // three; 4 | 8 takes a single column and chooses it at once; 16 offers nothing here, and
    // neither does a grid with merged cells under rule 0.
    const struct {
        int rule;
        int lastCol;  // the selection: table rows 5 to 9, columns 0 to lastCol
        int merge;
        bool offered, chosen;
    } cases[] = {{0, 2, 0, true, false},  {2, 0, 0, false, false}, {2, 2, 0, true, false},
                 {4 | 8, 0, 0, true, true}, {16, 2, 0, false, false}, {0, 2, 1, false, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "rule " << k.rule << ", last column " << k.lastCol << ", merge " << k.merge);
        ReportTable t = grid(3, 1500, 120);
        t.mergeCells = k.merge;
        // Options is not used, because the selection and its rule must be in the run before it is
        // counted and the window is built on it.
        printing::GridPrintRun run(t, std::make_unique<FakeMetrics>(10000, 4000));
        printing::ApplySettingsWord(run.members, 1951, 1, run.layout().gridFont);
        run.members.pageNumbering = 1;
        run.layout().selection = {5, 0, 9, k.lastCol};
        run.hasSelection = true;
        run.selectionRule = k.rule;
        run.applySettings();
        run.count();
        printing::frmPrintOptions w(run);
        EXPECT_EQ(w.optSelectedRange->isEnabled(), k.offered);
        EXPECT_EQ(w.optSelectedRange->isChecked(), k.chosen);
        if (!k.offered)
            continue;
        const auto firstColumn = [&] {
            QStringList rows;
            for (const printing::DrawOp& op : gridprinttest::DrawPages(run.layout()))
                if (op.kind == printing::DrawOp::Text && op.text.startsWith("R") && op.text.endsWith("C0"))
                    rows << op.text;
            return rows;
        };
        w.optSelectedRange->setChecked(true);
        EXPECT_EQ(w.panel[1]->text(), "Pages: 1");
        EXPECT_EQ(firstColumn(), QStringList({"R5C0", "R6C0", "R7C0", "R8C0", "R9C0"}));
        w.optAll->setChecked(true);
        EXPECT_EQ(firstColumn().size(), 120);
    }
}

TEST(PrintOptionsWindowTest, EveryChoiceHasAKeyOfItsOwnOnItsTabAndEnterOnTheFocusedPrintPrints)
{
    const ReportTable t = grid(2, 1943, 17);
    Options o(t, 2100, 2300);
    for (int tab = 0; tab < o.w->tabs->count(); ++tab) {
        o.w->tabs->setCurrentIndex(tab);
        SCOPED_TRACE(o.w->tabs->tabText(tab).toStdString());
        QMap<QKeySequence, QString> keys;
        const auto take = [&](const QString& caption) {
            const QKeySequence key = QKeySequence::mnemonic(caption);
            EXPECT_FALSE(keys.contains(key)) << caption.toStdString() << " and " << keys.value(key).toStdString();
            keys.insert(key, caption);
        };
        for (QAbstractButton* b : o.w->findChildren<QAbstractButton*>()) {
            // isVisibleTo leaves out the pages of the other tabs but keeps whatever lies outside
            // them, which is therefore checked against each tab in turn.
            if (!b->isVisibleTo(o.w.get()) || b->text().isEmpty())
                continue;
            // Radio buttons and check boxes must have a key; other buttons may go without, yet a
            // key they do have must not clash.
            const bool choice = qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b);
            if (choice)
                EXPECT_FALSE(QKeySequence::mnemonic(b->text()).isEmpty()) << b->text().toStdString() << " has no key";
            if (!QKeySequence::mnemonic(b->text()).isEmpty())
                take(b->text());
        }
        for (QLabel* l : o.w->findChildren<QLabel*>())
            if (l->isVisibleTo(o.w.get()) && l->buddy() && !QKeySequence::mnemonic(l->text()).isEmpty())
                take(l->text());
    }
    // Alt+L turns the paper; Enter on the focused Print prints (after the question, answered Yes).
    o.w->tabs->setCurrentIndex(0);
    QTest::keyClick(o.w.get(), Qt::Key_L, Qt::AltModifier);
    QTRY_VERIFY(o.w->optLandscape->isChecked());
    EXPECT_EQ(o.run.metrics().orientation(), 2);
    sdtest::MessageRecorder msgs;
    msgs.answers = {sd::MsgResult::Yes};
    o.w->cmdPrint->setFocus();
    QTest::keyClick(o.w->cmdPrint, Qt::Key_Return);
    EXPECT_EQ(o.w->result(), QDialog::Accepted);
}

TEST(PrintOptionsWindowTest, AGridTooWideToReadOnOnePageOpensTurnedOrWiderAndFullSizeKeepsItsPages)
{
    // A4 in twips with plain text measures: the window opens where 8 points come out at 4 or
    // more on paper (the refusal stays at 2). Columns 1900 wide (1956.7 printed).
    struct Case {
        int columns;
        bool landscape;
        int wide;
    } cases[] = {{8, false, 1}, {13, true, 1}, {27, true, 2}, {40, true, 3}, {80, true, 5}};
    // Four of 8 points means a scale of at least 0.5. Eight columns take 15653.6: 11906 / 15653.6
    // = 0.76, upright on one page. Thirteen give 0.47 upright but 16838 / 25437.1 = 0.66 turned.
    // 27 give 0.32 turned on one page and 0.64 on two; 40 need three (0.65); 80 give 0.43 on four
    // and 0.54 on five.
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.columns << " columns");
        const ReportTable t = grid(k.columns, 1900, 3);
        Options o(t, 11906, 16838);
        EXPECT_EQ(o.w->optLandscape->isChecked(), k.landscape);
        EXPECT_TRUE(o.w->optScaleToFit->isChecked());
        EXPECT_EQ(o.w->txtWide->text(), QString::number(k.wide));
        sdtest::MessageRecorder msgs;
        msgs.answers = {sd::MsgResult::Yes};
        o.w->cmdPrint->click();
        EXPECT_EQ(o.w->result(), QDialog::Accepted) << msgs.last().toStdString();
        for (const sd::Message& m : msgs.messages)
            EXPECT_NE(m.title, "Text Font Too Small To Read");
    }
    // Full size chosen: no question of fitting, every page needed printed at its size.
    const ReportTable t = grid(27, 1900, 3);
    Options o(t, 11906, 16838);
    QTest::keyClick(o.w.get(), Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(o.w->optFullSize->isChecked());
    sdtest::MessageRecorder msgs;
    o.w->cmdPrint->setFocus();
    QTest::keyClick(o.w->cmdPrint, Qt::Key_Return);
    EXPECT_TRUE(msgs.messages.empty()) << msgs.last().toStdString();
    EXPECT_EQ(o.w->result(), QDialog::Accepted);
    EXPECT_FALSE(o.run.layout().scaled);
    EXPECT_EQ(o.run.layout().pagesWide, o.run.layout().pagesWideNeeded());
    EXPECT_GT(o.run.layout().pagesWide, 1);
}
