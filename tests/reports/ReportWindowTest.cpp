// The display windows as a user meets them over a shown report: column widths kept per kind and
// computer, the search, the toolbar's re-run, Detail and Fit to Screen, the drill-down, and the
// report printed, written as PDF, exported and mailed.
#include "ReportWindowFixture.h"

#include "core/Settings.h"
#include "core/print/GridPrintService.h"
#include "core/ui/Controls.h"
#include "core/ui/WindowRegistry.h"
#include "platform/Dialogs.h"
#include "platform/Screen.h"
#include "printing/graphical/GridPrintRun.h"
#include "support/XlsxReader.h"

#include <QDateEdit>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QToolButton>

using reportwin::frmReportsDisplay;
using reportwintest::ReportWindowTest;

namespace {

// The widths the grid shows, in twips, 0 for a hidden column.
QStringList widthsOf(frmReportsDisplay* w)
{
    QStringList out;
    const QHeaderView* h = w->msgDetails->horizontalHeader();
    // Widths are rounded to whole twips so they compare as text: at 15 twips a pixel, a section of
    // 134 pixels reads as 2010.
    for (int c = 0; c < h->count(); ++c)
        out << QString::number(h->isSectionHidden(c) ? 0 : qRound(sd::screen::PixelsToTwips(h->sectionSize(c))));
    return out;
}

// Sets widths from column 0 on, as a user dragging the headings would. A 0 hides the column,
// another width shows it, and columns past the end of the list are left alone.
void setWidths(frmReportsDisplay* w, const QList<int>& twips)
{
    QHeaderView* h = w->msgDetails->horizontalHeader();
    for (int c = 0; c < twips.size(); ++c) {
        h->setSectionHidden(c, twips[c] == 0);
        if (twips[c] > 0)
            h->resizeSection(c, sd::screen::TwipsToPixels(twips[c]));
    }
}

// The lone dash sends the text to standard output, and -layout keeps each printed row on one line.
// If the tool cannot run, the result is empty and the callers' contains checks fail.
QString pdfText(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Grid prints kept instead of printed: the table's widths and the job's titles.
struct PrintsKept {
    PrintsKept()
    {
        // The handler holds a pointer to this object, so the destructor must put the previous one
        // back before the object goes. Returning true reports the job as done.
        previous = sd::gridprint::setHandler([this](const sd::gridprint::GridPrintJob& j) {
            titles << j.reportTitle + u'|' + j.subHeadings;
            return true;
        });
    }
    ~PrintsKept() { sd::gridprint::setHandler(previous); }
    QStringList titles;
    sd::gridprint::GridPrintHandler previous;
};

// Documents the window would open (its workbooks) kept instead of opened.
struct DocumentsOpened {
    DocumentsOpened()
    {
        // Just openDocument is filled in; the sink's other members keep their defaults while this
        // object lives. The destructor restores the sink that was there before.
        sd::DialogSink sink;
        sink.openDocument = [this](const QString& path) {
            paths.push_back(path);
            return true;
        };
        previous = sd::setDialogSink(sink);
    }
    ~DocumentsOpened() { sd::setDialogSink(previous); }
    std::vector<QString> paths;
    sd::DialogSink previous;
};

}  // namespace

SD_DB_TEST_SUITE(ReportWindowTest);

// Adds a second kind, a copy of ROWS under the name FillLedger, because saved layouts are keyed by
// kind and these tests look at the stored setting itself.
class ReportLayoutTest : public ReportWindowTest {
protected:
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        // A skip or a fatal failure in the base SetUp ends just that function. Without this check
        // the code would go on and dereference a ROWS definition that may not be registered.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The copy keeps the base fixture's compute and drill-down, so its runs land in the same
        // lists. register_ also notes the kind, and TearDown unregisters it.
        reports::ReportDefinition ledger = *reports::FindReport("ROWS");
        ledger.kind = "FillLedger";
        register_(ledger);
    }
    // The key is the program name, the kind and the grid's name run together,
    // TESTCOFillLedgermsgDetails, and the row belongs to one computer. A null result means that no
    // layout is stored.
    QVariant stored()
    {
        return db().scalar("SELECT ValueName FROM tblSettings WHERE KeyName = ? AND SystemName = ?",
                           {QString("TESTCO") + "FillLedger" + "msgDetails", "TESTPC"});
    }
    // With extra at 2 the report has 8 columns: three hidden keys, Party, Amount, Note and two
    // empty ones 1050 twips wide.
    reports::ReportRequest ledger(int extra = 0)
    {
        reports::ReportRequest r = rows(20, "FillLedger");
        r.options.insert("Extra", extra);
        return r;
    }
};
SD_DB_TEST_SUITE(ReportLayoutTest);

TEST_P(ReportLayoutTest, ClosingKeepsTheKindsWidthsForThisComputer)
{
    frmReportsDisplay* w = show(ledger());
    EXPECT_EQ(widthsOf(w), QStringList({"0", "0", "0", "2010", "1200", "3000"})) << "the report's own widths";
    // These widths are whole pixels, 100, 60 and 160 at 15 twips each, so they come back from the
    // grid and from the setting without rounding.
    setWidths(w, {0, 0, 0, 1500, 900, 2400});
    w->close();
    // Closing the window is what writes the layout: a colon before each width, and 0 for a hidden
    // column.
    EXPECT_EQ(stored().toString(), ":0:0:0:1500:900:2400");

    // Shown again, the report has the widths it was closed with.
    frmReportsDisplay* again = show(ledger());
    EXPECT_EQ(widthsOf(again), QStringList({"0", "0", "0", "1500", "900", "2400"}));
}

TEST_P(ReportLayoutTest, ALayoutSetsTheColumnsItHasAndLeavesTheRest)
{
    struct Case {
        const char* stored;
        QStringList shown;  // on a report of 8 columns
    };
    // Six stored widths on 8 columns leave the last two at the report's 1050. Of ten stored widths
    // the last two are ignored, and the 600 in second place shows a key column the report hides.
    // An empty layout changes nothing.
    const Case cases[] = {
        {":0:0:0:1500:900:2400", {"0", "0", "0", "1500", "900", "2400", "1050", "1050"}},
        {":0:600:0:1500:900:2400:300:450:750:1050", {"0", "600", "0", "1500", "900", "2400", "300", "450"}},
        {"", {"0", "0", "0", "2010", "1200", "3000", "1050", "1050"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        mdlMain::SystemSetting(db(), QString("TESTCO") + "FillLedger" + "msgDetails", true, c.stored);
        frmReportsDisplay* w = show(ledger(2));
        EXPECT_EQ(widthsOf(w), c.shown);
        // Deleted at once so the next case starts without this window. The fixture keeps it by
        // QPointer, which turns null here, so TearDown does not delete it twice.
        delete w;
    }
}

TEST_P(ReportLayoutTest, TheRightButtonGoesBackToTheReportsOwnWidthsFromItsNextShowing)
{
    frmReportsDisplay* w = show(ledger());
    setWidths(w, {0, 0, 0, 1500, 900, 2400});
    // No: nothing changes, and closing still keeps the widths.
    msgs().answers = {sd::MsgResult::No};
    QTest::mouseClick(w->msgDetails->viewport(), Qt::RightButton);
    EXPECT_EQ(seenTexts(), QStringList({"Are you sure to restore Column width to Default"}));
    w->close();
    EXPECT_EQ(stored().toString(), ":0:0:0:1500:900:2400");

    // No answer is queued this time; the second message and the deleted setting show that the
    // question then counts as agreed.
    msgs().clear();
    PrintsKept prints;
    w = show(ledger());
    QTest::mouseClick(w->msgDetails->viewport(), Qt::RightButton);
    EXPECT_EQ(seenTexts(), QStringList({"Are you sure to restore Column width to Default",
                                        "Please reopen the report to set column width to default."}));
    EXPECT_TRUE(stored().isNull()) << "the saved layout is gone";
    // New widths are set after the reset, so if Print or closing did save a layout, stored() would
    // no longer be null.
    setWidths(w, {0, 0, 0, 600, 600, 600});
    w->cmdPrint->click();
    // Shows that the print really ran; otherwise the null setting on the next line would prove
    // nothing about Print.
    EXPECT_EQ(prints.titles.size(), 1);
    EXPECT_TRUE(stored().isNull()) << "Print keeps no widths after the reset";
    w->close();
    EXPECT_TRUE(stored().isNull()) << "nor does closing";
    EXPECT_EQ(widthsOf(show(ledger())), QStringList({"0", "0", "0", "2010", "1200", "3000"}));
}

TEST_P(ReportWindowTest, SearchMarksEachMatchGreenInTurnAndStartsOverAfterClose)
{
    reports::ReportRequest r = rows(12);
    r.options.insert("Note3", "a needle here");
    r.options.insert("Note7", "NEEDLE again");
    frmReportsDisplay* w = show(r);
    // Model rows count from 0 below the heading, so the note of row 3 is found at row 2, column 5.
    auto current = [w] { return w->msgDetails->currentIndex(); };
    // Takes the table's own row number, where row 0 is the heading, and asks the model one row
    // higher. The colour is read from the Note column, where both matches stand.
    auto green = [w](int tableRow) {
        return w->model()->data(w->model()->index(tableRow - 1, 5), Qt::BackgroundRole).value<QColor>() == QColor(0, 255, 0);
    };
    QTest::keyClick(w->msgDetails, Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(w->Search->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), w->txtSearch);
    QTest::keyClicks(w->txtSearch, "needle");
    QTest::keyClick(w->txtSearch, Qt::Key_Return);
    EXPECT_EQ(current().row(), 2);
    EXPECT_EQ(current().column(), 5);
    EXPECT_TRUE(green(3));
    // In the search box Ctrl+F goes on to the next match, just as Return does; the search also
    // ignores case, since row 7 holds NEEDLE.
    QTest::keyClick(w->txtSearch, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(current().row(), 6);
    EXPECT_TRUE(green(7));
    EXPECT_TRUE(green(3)) << "a mark stays";
    EXPECT_FALSE(green(5));
    // Past the last match the search finds it again.
    QTest::keyClick(w->txtSearch, Qt::Key_Return);
    EXPECT_EQ(current().row(), 6);

    w->cmdClose->click();
    EXPECT_FALSE(w->Search->isVisible());
    EXPECT_TRUE(w->isVisible());
    QTest::keyClick(w->msgDetails, Qt::Key_F, Qt::ControlModifier);
    // The word is not typed again: the box still holds it from before, and the search begins at
    // the top because closing it dropped its place.
    QTest::keyClick(w->txtSearch, Qt::Key_Return);
    EXPECT_EQ(current().row(), 2) << "a closed search starts over at the top";

    // The hidden key columns hold nothing the user could be shown.
    w->cmdClose->click();
    // Puts the current cell at a known place, so the check below can tell that the failed search
    // did not move it. OpenTrans stands in hidden column 0 of each row.
    w->msgDetails->setCurrentIndex(w->model()->index(0, 3));
    QTest::keyClick(w->msgDetails, Qt::Key_F, Qt::ControlModifier);
    w->txtSearch->setText("OpenTrans");
    QTest::keyClick(w->txtSearch, Qt::Key_Return);
    EXPECT_EQ(current(), w->model()->index(0, 3));
    EXPECT_FALSE(w->model()->data(w->model()->index(0, 0), Qt::BackgroundRole).value<QColor>() == QColor(0, 255, 0));
}

// Both displays from the keyboard: Tab reaches the grid (drill-down by Enter needs no click) and
// Ctrl+F opens the search box, in the accounts display too.
TEST_P(ReportWindowTest, TabReachesTheGridAndCtrlFOpensTheSearchInBothDisplays)
{
    for (const bool accounts : {false, true}) {
        SCOPED_TRACE(accounts ? "accounts display" : "report display");
        frmReportsDisplay* w = show(rows(5), accounts);
        EXPECT_EQ(QApplication::focusWidget(), w->msgDetails) << "the report shown, its rows take the keys";
        EXPECT_TRUE(w->msgDetails->currentIndex().isValid());
        w->dtpFrom->setFocus();
        QStringList walked;
        // The limit of 30 steps ends the walk when Tab cannot reach the grid. The names collected
        // on the way go into the failure message and show where the focus went.
        for (int i = 0; i < 30 && QApplication::focusWidget() != w->msgDetails; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("nothing"));
        }
        EXPECT_EQ(QApplication::focusWidget(), w->msgDetails) << walked.join(", ").toStdString();
        EXPECT_TRUE(w->msgDetails->currentIndex().isValid()) << "a row to open at once";
        QTest::keyClick(w->msgDetails, Qt::Key_F, Qt::ControlModifier);
        EXPECT_TRUE(w->Search->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), w->txtSearch);
    }
}

TEST_P(ReportWindowTest, RefreshReRunsWithThePickersPeriodAndDetailTurnsToCondensed)
{
    frmReportsDisplay* w = show(rows(5));
    EXPECT_TRUE(w->cmdRefresh->isVisibleTo(w));
    EXPECT_TRUE(w->dtpFrom->isVisibleTo(w));
    EXPECT_FALSE(w->cmdDayBook->isVisibleTo(w)) << "the report offers no day book";
    EXPECT_EQ(w->dtpFrom->date(), QDate(2026, 4, 1));
    w->dtpFrom->setDate(QDate(2026, 5, 1));
    // Detail re-runs the report too, and with the dates now in the pickers: the start moves to 1
    // May while the end stays at 15 June.
    w->cmdDetail->click();
    filled(w);
    // One run for the first showing and one for Detail. The count is read after filled(), as the
    // report may still be in the making when click() returns.
    ASSERT_EQ(computed().size(), 2u);
    EXPECT_EQ(computed().back().from, QDate(2026, 5, 1));
    EXPECT_EQ(computed().back().to, QDate(2026, 6, 15));
    EXPECT_TRUE(computed().back().detail);
    // The button names what the next click gives, so a detailed report offers Condensed. The
    // ampersand that marks the Alt letter is taken out before comparing.
    EXPECT_EQ(w->cmdDetail->text().remove('&'), "Condensed");
    w->cmdDetail->click();
    filled(w);
    EXPECT_FALSE(computed().back().detail);
    EXPECT_EQ(w->cmdDetail->text().remove('&'), "Detail");

    // A kind without a re-run: Refresh runs nothing, Detail only changes its caption.
    reports::ReportDefinition once = *reports::FindReport("ROWS");
    once.kind = "ONCE";
    once.rerun = nullptr;
    register_(once);
    frmReportsDisplay* other = show(rows(5, "ONCE"));
    // Taken after the window's first run, so that an equal count below means neither command
    // started another.
    const size_t before = computed().size();
    // The command is called by name because the Refresh button is not shown for such a report and
    // a user could not click it.
    other->tlbMainButtonClick("Refresh");
    other->tlbMainButtonClick("Detail");
    EXPECT_FALSE(other->isFilling());
    EXPECT_EQ(computed().size(), before);
    EXPECT_EQ(other->cmdDetail->text().remove('&'), "Detail");
    EXPECT_FALSE(other->cmdRefresh->isVisibleTo(other)) << "as a report of a report window shows";
    EXPECT_FALSE(other->dtpFrom->isVisibleTo(other));
}

TEST_P(ReportWindowTest, EnterAndDoubleClickOpenTheRowThroughTheKindsRouter)
{
    frmReportsDisplay* w = show(rows(5));
    w->msgDetails->setCurrentIndex(w->model()->index(2, 3));
    QTest::keyClick(w->msgDetails, Qt::Key_Return);
    const QRect cell = w->msgDetails->visualRect(w->model()->index(4, 3));
    // A real double click begins with a single one. That first click must open nothing, which the
    // list below proves by holding 1005 once.
    QTest::mouseClick(w->msgDetails->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(w->msgDetails->viewport(), Qt::LeftButton, {}, cell.center());
    // Column 1 holds 1000 plus the row's number: model row 2 is the third report row, 1003, and
    // model row 4 the fifth, 1005.
    EXPECT_EQ(opened_, QStringList({"1003", "1005"}));
    EXPECT_TRUE(w->isVisible());
}

TEST_P(ReportWindowTest, FitToScreenFillsTheGridWithTheShownColumns)
{
    frmReportsDisplay* w = show(rows(5));
    w->cmdFittoscreen->click();
    const QHeaderView* h = w->msgDetails->horizontalHeader();
    int sum = 0;
    for (int c = 0; c < h->count(); ++c)
        if (!h->isSectionHidden(c))
            sum += h->sectionSize(c);
    // The fit leaves 400 twips free, about 27 pixels. Each shown column gets a whole number of
    // pixels, so the sum may miss the room by a few, hence the tolerance of 3.
    const int room = w->msgDetails->viewport()->width() - sd::screen::TwipsToPixels(400);
    EXPECT_NEAR(sum, room, 3);
    EXPECT_TRUE(h->isSectionHidden(1)) << "hidden columns stay hidden";
}

TEST_P(ReportWindowTest, EscapeClosesAndInsertOpensTheFromDateToOldYears)
{
    frmReportsDisplay* w = show(rows(3));
    // A later minimum is set first so that Insert has something to change; without it, a date
    // already open to 1900 would pass unnoticed.
    w->dtpFrom->setMinimumDate(QDate(2020, 1, 1));
    QTest::keyClick(w->dtpFrom, Qt::Key_Insert);
    EXPECT_EQ(w->dtpFrom->minimumDate(), QDate(1900, 1, 1));
    QPointer<frmReportsDisplay> gone = w;
    QTest::keyClick(w->msgDetails, Qt::Key_Escape);
    // A deleteLater is carried out by an event loop, so the pending deletion is delivered by hand
    // here. The QPointer then shows that closing also destroyed the window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
}

TEST_P(ReportWindowTest, PrintAndPdfGiveTheReportWithTheCompanyAndCaption)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    // With no printers to list, printing falls back to a saved PDF and names its path in a
    // message, which gives the test a file to read on any computer.
    printing::PrinterPlatform none;
    none.printers = [] { return QStringList(); };
    none.defaultPrinter = [] { return QString(); };
    const printing::PrinterPlatform previous = printing::setPrinterPlatform(none);
    // Sends the window's print jobs through the real printing code. The handler and the platform
    // that were there before are put back at the end, since both outlive this test.
    const auto handler = sd::gridprint::setHandler([](const sd::gridprint::GridPrintJob& j) { return printing::PrintGridJob(j); });
    reports::ReportRequest r = rows(60);
    r.title = "Sales Register\nFrom 01-Apr-2026";
    for (const bool accounts : {false, true}) {
        SCOPED_TRACE(accounts ? "accounts display" : "report display");
        frmReportsDisplay* w = show(r, accounts);
        QStringList paths;
        msgs().clear();
        w->cmdPrint->click();
        // What follows this wording in the message is the file's path, so mid() cuts it out for
        // the checks below.
        const QString printed = "No printer is installed. The report was saved as ";
        ASSERT_TRUE(msgs().last().startsWith(printed)) << msgs().last().toStdString();
        paths << msgs().last().mid(printed.size());
        if (accounts) {
            ASSERT_TRUE(w->mnuPDF);
            w->mnuPDF->trigger();
            const QString saved = "The report was saved as ";
            ASSERT_TRUE(msgs().last().startsWith(saved)) << msgs().last().toStdString();
            paths << msgs().last().mid(saved.size());
            EXPECT_FALSE(seenTexts().join('\n').contains("PDFCreator"));
        }
        for (const QString& path : paths) {
            SCOPED_TRACE(path.toStdString());
            EXPECT_TRUE(QFileInfo(path).absolutePath().startsWith(QFileInfo(qEnvironmentVariable("STOREDESK_HOME")).absoluteFilePath()));
            const QString text = pdfText(path);
            EXPECT_TRUE(text.contains("Test Company"));
            EXPECT_TRUE(text.contains("Sales Register"));
            EXPECT_TRUE(text.contains("From 01-Apr-2026"));
            // The space after the number matters: without it PARTY 1 would also be found in PARTY
            // 10, and a missing row could go unnoticed.
            for (int i = 1; i <= 60; ++i)
                EXPECT_TRUE(text.contains(QStringLiteral("PARTY %1 ").arg(i))) << i;
            EXPECT_FALSE(text.contains("OpenTrans")) << "the key columns are not printed";
        }
    }
    sd::gridprint::setHandler(handler);
    printing::setPrinterPlatform(previous);
}

TEST_P(ReportWindowTest, ExcelWritesTheWorkbookUnderTheCompanyAndCaption)
{
    DocumentsOpened documents;
    std::vector<QString>& opened = documents.paths;
    reports::ReportRequest r = rows(8);
    r.title = "Day Book";
    for (const bool accounts : {false, true}) {
        SCOPED_TRACE(accounts ? "accounts display" : "report display");
        // Emptied for each display, so that the single path expected below is the one this
        // window's export opened.
        opened.clear();
        frmReportsDisplay* w = show(r, accounts);
        if (accounts)
            w->mnuExcel->trigger();
        else
            w->cmdExcel->click();
        ASSERT_EQ(opened.size(), 1u);
        const sdtest::Sheet s = sdtest::ReadXlsx(opened.front());
        ASSERT_TRUE(s.ok);
        EXPECT_EQ(s.cells.value("A1"), "Test Company");
        EXPECT_EQ(s.cells.value("A2"), "Day Book");
        // The columns the window shows, from A: the key columns stay out.
        EXPECT_EQ(s.cells.value("A4"), "Party");
        // Rows 1 and 2 hold the company and the caption, row 4 the headings, and the data starts
        // at row 5, so the eighth party is in A12.
        EXPECT_EQ(s.cells.value("A12"), "PARTY 8");
        EXPECT_EQ(s.cells.value("B4"), "Amount");
        EXPECT_FALSE(s.cells.values().contains("OpenTrans"));
        // Named after the report, as its PDF is.
        EXPECT_TRUE(QFileInfo(opened.front()).fileName().startsWith("Day Book_")) << opened.front().toStdString();
    }
}

TEST_P(ReportWindowTest, EmailWaitsForTheMailServiceAndHandsItTheReport)
{
    frmReportsDisplay* w = show(rows(4));
    EXPECT_FALSE(w->cmdEmail->isEnabled()) << "no mail service in this version";
    std::vector<sd::OpenRequest> asked;
    sd::registerWindow("SendReportEmail", [&](const sd::OpenRequest& r) -> QWidget* {
        asked.push_back(r);
        return nullptr;
    });
    // A second window is opened after the service is registered, and this one must offer Email,
    // while the window shown before had it disabled.
    w = show(rows(4));
    ASSERT_TRUE(w->cmdEmail->isEnabled());
    w->cmdEmail->click();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].options.value("Title").toString(), "Numbered Rows");
    EXPECT_EQ(asked[0].options.value("ReportKind").toString(), "ROWS");
    // Four report rows and the heading row, which the table counts as a row of its own.
    EXPECT_EQ(asked[0].options.value("Table").value<reports::ReportTable>().rowCount(), 5);
    EXPECT_TRUE(w->cmdEmail->isEnabled());
}

TEST_P(ReportWindowTest, TheTwoWindowsDifferInTheirToolbars)
{
    frmReportsDisplay* reportsDisplay = show(rows(2));
    frmReportsDisplay* accounts = show(rows(2), true);
    EXPECT_EQ(reportsDisplay->objectName(), "frmReportsDisplay");
    EXPECT_EQ(accounts->objectName(), "frmAccDisplay");
    for (frmReportsDisplay* w : {reportsDisplay, accounts})
        EXPECT_EQ(w->windowTitle(), "Numbered Rows");
    EXPECT_EQ(reportsDisplay->cmdExcel->text().remove('&'), "Excel   ");
    EXPECT_EQ(accounts->cmdExcel->text().remove('&'), "Export");
    ASSERT_TRUE(accounts->mnuExport);
    QStringList menu;
    for (QAction* a : accounts->mnuExport->actions())
        menu << a->text().remove('&');
    EXPECT_EQ(menu, QStringList({"Excel", "Mail", "PDF"}));
    // The export menu belongs to the accounts display; in the report display its pointer stays
    // null, so code using it has to check first.
    EXPECT_FALSE(reportsDisplay->mnuExport);
    EXPECT_TRUE(reportsDisplay->cmdSearchShow->isVisibleTo(reportsDisplay));
    EXPECT_FALSE(accounts->cmdSearchShow->isVisibleTo(accounts));
    EXPECT_FALSE(accounts->cmdEmail->isVisibleTo(accounts));
    // Mail in the accounts menu does nothing; Ctrl+F there opens the search without a button.
    msgs().clear();
    accounts->mnuMail->trigger();
    EXPECT_TRUE(msgs().messages.empty());
    // The accounts window is made active and its grid focused before the key is sent, since two
    // windows are open and a shortcut works in the active one.
    QApplication::setActiveWindow(accounts);
    accounts->msgDetails->setFocus();
    QTest::keyClick(accounts->msgDetails, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(accounts->Search->isVisible());
}

// One letter a button, shown on its caption: no two of the window's captions share one, and Alt
// with it from the grid (as the main window hands a letter to the window in front) runs that
// button. E is Email's; the workbook is X.
TEST_P(ReportWindowTest, EachButtonShowsALetterOfItsOwnAndAltWithItRunsThatButtonFromTheGrid)
{
    int mailed = 0;
    sd::registerWindow("SendReportEmail", [&](const sd::OpenRequest&) -> QWidget* {
        ++mailed;
        return nullptr;
    });
    DocumentsOpened documents;
    std::vector<QString>& opened = documents.paths;
    for (const bool accounts : {false, true}) {
        SCOPED_TRACE(accounts ? "accounts display" : "report display");
        frmReportsDisplay* w = show(rows(4), accounts);
        // A fresh map for each window, from letter to caption: the same letter may serve in both
        // displays but not twice in one.
        QMap<QString, QString> owners;
        const auto letter = [&](const QString& caption) {
            // mnemonic() gives an empty sequence for a caption without a marked letter, and
            // otherwise text such as Alt+E, which serves as the key of the map.
            const QString key = QKeySequence::mnemonic(caption).toString(QKeySequence::PortableText);
            EXPECT_FALSE(key.isEmpty()) << "\"" << caption.toStdString() << "\" shows no letter";
            EXPECT_FALSE(owners.contains(key)) << key.toStdString() << " is both \"" << owners.value(key).toStdString()
                                               << "\" and \"" << caption.toStdString() << "\"";
            owners.insert(key, caption);
        };
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (b->isVisibleTo(w))
                letter(b->text());
        // A label with a buddy takes an Alt letter as well, to send the focus to its field, so it
        // could clash with a button.
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->buddy() && l->isVisibleTo(w))
                letter(l->text());
        // For the accounts display the letters are just checked for clashes; the runs below use
        // Email and Excel, which are buttons of the report display.
        if (accounts)
            continue;
        EXPECT_EQ(owners.value("Alt+E").remove('&'), "Email");
        EXPECT_EQ(owners.value("Alt+X").remove('&'), "Excel   ");
        w->msgDetails->setFocus();
        ASSERT_TRUE(mdlControlManager::RunMnemonic(w, Qt::Key_E));
        // Waits for the result, since the button's action may run after RunMnemonic has returned.
        EXPECT_TRUE(QTest::qWaitFor([&] { return mailed == 1; }, 5000));
        EXPECT_TRUE(opened.empty()) << "Alt+E wrote a workbook";
        w->msgDetails->setFocus();
        ASSERT_TRUE(mdlControlManager::RunMnemonic(w, Qt::Key_X));
        EXPECT_TRUE(QTest::qWaitFor([&] { return opened.size() == 1; }, 5000));
        // Still one mail, so Alt+X wrote the workbook without setting off Email as well.
        EXPECT_EQ(mailed, 1);
    }
}
