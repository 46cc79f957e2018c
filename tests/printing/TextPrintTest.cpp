/*
 * Drives the text-mode bill printing from the filled print record to the finished output, checking
 * exact job bytes, preview text and the designer window's behaviour. A test first fills the global
 * BillPrintRecord, then prints by scheme name through sd::print::Run or works directly on a
 * PrintDesigner or frmPrintDesigner. The fixture puts a capture in place of the raw printers, so
 * each job sent lands in the jobs vector with its printer, name and bytes. The record has to be
 * filled before the engine or window loads a template, because the expected text comes from its
 * values. Templates saved in one step are read back by later steps of the same test.
 */
#include "TextFixture.h"

#include "core/print/PrintService.h"
#include "platform/AppPaths.h"
#include "platform/RawPrinter.h"
#include "printing/graphical/frmWindowsPrint.h"
#include "printing/text/frmPrintDesigner.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTest>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QTreeWidget>

using namespace printing;
using namespace printtest;

namespace {

// One captured print job. The member order matters: the capture callback fills it by position as
// printer, name, bytes.
struct Job {
    QString printer, name;
    QByteArray bytes;
};

// A two-line counter bill as the sales window fills the record.
void FillCounterBill()
{
    // The two-line base bill comes first, then the receipt's extra fields are laid over it. The
    // loop below covers indexes 0 and 1, so a larger line count here would leave later lines
    // without these values.
    FillBill(2);
    auto& r = BillPrintRecord;
    r.PartyPhone = "9847012345";
    r.CashBill = "CASH BILL";
    r.InvTime = "10:30";
    r.InvDate = "15/06/2026";
    for (int i = 0; i < 2; ++i) {
        r.RateInc[i] = "11.80";
        r.MRP[i] = "12.00";
        r.TaxPer[i] = "18";
        r.TaxAmt[i] = "1.80";
        r.Total[i] = "23.60";
    }
    // The amounts agree with each other: two lines of 23.60 give 47.20, two tax amounts of 1.80
    // give 3.60, and 47.20 less 0.20 gives the bill amount 47.00.
    r.NetAmount = "47.20";
    r.TaxAmount = "3.60";
    r.RoundOff = "-0.20";
    r.BillAmount = "47.00";
    r.Inwords = "Forty Seven Only";
    r.SalesMan = "RAJU";
}

}  // namespace

// Fixture that swaps the global print handler and raw printer capture for its own and puts both
// back afterwards. Tests start with the printers "Counter" and "Office", "Counter" being the
// default.
class TextPrintTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        // The swap returns the handler that was in force. It is taken before InstallPrintEngines
        // so that TearDown restores the state from before this fixture touched anything.
        previous_ = sd::print::setHandler({});
        InstallPrintEngines();
        sd::rawprint::Capture c;
        c.printers = {"Counter", "Office"};
        c.defaultPrinter = "Counter";
        // The callback holds this fixture's address, so the capture has to be replaced before the
        // fixture is destroyed; TearDown does that.
        c.onJob = [this](const QString& p, const QString& n, const QByteArray& b) { jobs.push_back({p, n, b}); };
        previousCapture_ = sd::rawprint::setCapture(c);
    }
    void TearDown() override
    {
        // A window's own top-level children (combo lists) go with it: keep only what still lives.
        QList<QPointer<QWidget>> windows;
        // The windows are gathered before the first delete, since deleting changes the set of
        // top-level widgets. They are destroyed while this test's capture and handler are still
        // installed.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmPrintDesigner*>(w))
                windows << w;
        for (const QPointer<QWidget>& w : windows)
            delete w.data();
        sd::rawprint::setCapture(previousCapture_);
        sd::print::setHandler(previous_);
        sdtest::DbTest::TearDown();
    }
    // Runs a Sales job by template name and returns what Run reports. Printing and previewing are
    // exclusive here: preview true turns printNow off.
    bool print(const QString& scheme, bool preview = false)
    {
        sd::print::PrintJob job;
        job.formType = "Sales";
        job.schemeName = scheme;
        job.vchType = "Sales";
        job.engine = sd::print::EngineKind::TextMode;
        job.printNow = !preview;
        job.preview = preview;
        return sd::print::Run(job);
    }
    void setPrinters(const QStringList& printers, const QString& defaultPrinter)
    {
        // Reading the current capture means swapping it out, so none is installed until the
        // setCapture call below; nothing may print in between. The dereference needs a capture to
        // be present, which SetUp provides. Working on the copy keeps onJob, so jobs are still
        // recorded.
        sd::rawprint::Capture c = *sd::rawprint::setCapture(std::nullopt);
        c.printers = printers;
        c.defaultPrinter = defaultPrinter;
        sd::rawprint::setCapture(c);
    }
    // Jobs in the order they were sent. They add up over a test, so a step that counts its own
    // jobs clears this first.
    std::vector<Job> jobs;

private:
    sd::print::PrintHandler previous_;
    std::optional<sd::rawprint::Capture> previousCapture_;
};
SD_DB_TEST_SUITE(TextPrintTest);

TEST_P(TextPrintTest, RetailFastPrintsTheThermalReceiptAndItsCopies)
{
    FillCounterBill();
    ASSERT_TRUE(print("RETAIL -FAST"));
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].printer, "Counter");  // "Printer=0": the default printer
    EXPECT_EQ(jobs[0].name, "SDBill");

    const QByteArray big = Bytes({0x1B, 0x21, 0x20}), normal = Bytes({0x1B, 0x21, 0x00});
    const QByteArray dashes(40, '-');
    // Trailing blanks count, because fields are padded to a fixed width. Longer values are cut:
    // "15/06/2026" appears as "15/06/202". Each item takes two printed lines, the name and
    // quantity first and the amounts below.
    const QList<QByteArray> lines = {
        big + "SAMPLE BILL" + normal,
        "   THE KERALA VALUE ADDED TAX RULES",
        "   2005FORM NO.8B [See rule 58(10)]             RETAIL INVOICE",
        "Customer :Anu Stores            ",
        "             ",
        "9847012345  ",
        "                CASH BILL   Time:10:30    ",
        "Inv No:125                  Date:15/06/202",
        QByteArray(40, '_'),
        "No ItemName                         Qty",
        "  Rate      MRP  TaxPer  TaxAmt   Total",
        dashes + " ",
        "1   Item001 Soap                    2",
        "      11.80  12.00   18   1.80  23.60",
        "2   Item002 Soap                    2",
        "      11.80  12.00   18   1.80  23.60",
        dashes,
        "Total                       47.20        ",
        dashes,
        "                      Discount:          ",
        "                    Tax Amount: 3.60 ",
        "                      RoundOff: -0.20     ",
        "         Bill Amount : " + big + "47.00       " + normal,
        "Forty Seven Only                       ",
        "SM : RAJU      ",
        "                Authorised Signatory",
        Bytes({0x1B, 0x70, 0x30, 0x37, 0xF8})};
    const QByteArray margin(11, ' ');
    QByteArray expected = Bytes({0x1B, 0x40, 0x1B, 0x21, 0x08});  // condensed
    // The line break goes before every line but the first, so there is none after the last one.
    // The margin is put before each line, even the final one that holds control bytes alone.
    for (int i = 0; i < lines.size(); ++i)
        expected += (i ? QByteArray("\r\n") : QByteArray()) + margin + lines[i];
    expected += QByteArray("\r\n").repeated(10) + Bytes({0x1B, 0x69, 0x1B, 0x70, 0x20, 0x30, 0x48, 0x48});
    EXPECT_EQ(jobs[0].bytes, expected);

    // Two copies stored with the template: two jobs of the same bytes.
    PrintDesigner d;
    // The template is loaded before the copy count is changed, so the save keeps its other
    // settings. The job built by print() carries only names, so the count of 2 can reach it only
    // through what was saved.
    ASSERT_TRUE(d.setFormType("Sales", "RETAIL -FAST", "Sales"));
    d.settings.txtPrintCopies = "2";
    ASSERT_TRUE(d.cmdSave_Click());
    jobs.clear();
    ASSERT_TRUE(print("RETAIL -FAST"));
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].bytes, expected);
    EXPECT_EQ(jobs[1].bytes, expected);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty() ||
                !std::any_of(QApplication::topLevelWidgets().cbegin(), QApplication::topLevelWidgets().cend(),
                             [](QWidget* w) { return qobject_cast<frmPrintDesigner*>(w) && w->isVisible(); }));
}

TEST_P(TextPrintTest, CopiesPrintersAndTheDotMatrixCopyFile)
{
    FillBill(3);
    PrintDesigner d;
    ASSERT_TRUE(d.setFormType("Sales", "WHOLESALE -FAST", "Sales"));
    // Zero copies still prints one bill, and the setting itself is rewritten to "1".
    d.settings.txtPrintCopies = "0";
    ASSERT_TRUE(d.cmdPrint_Click());
    EXPECT_EQ(d.settings.txtPrintCopies, "1");
    ASSERT_EQ(jobs.size(), 1u);
    // Besides the job, this print leaves a copy file in the home folder that must match the sent
    // bytes exactly.
    QFile copy(QDir(sd::paths::home()).filePath("BillTest.txt"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), jobs[0].bytes);
    copy.close();
    EXPECT_TRUE(jobs[0].bytes.contains("Item002 Soap"));
    EXPECT_TRUE(jobs[0].bytes.startsWith(Bytes({0x1B, 0x6A, 0xFC, 0x1B, 0x6A, 0x6C, 0x1B, 0x40, 0x1B, 0x74, 0x01})));

    jobs.clear();
    d.settings.txtPrintCopies = "3";
    d.settings.cboPrinters = "Office";
    ASSERT_TRUE(d.cmdPrint_Click());
    ASSERT_EQ(jobs.size(), 3u);
    EXPECT_EQ(jobs[2].printer, "Office");

    // A printer that is not installed: told, nothing sent.
    jobs.clear();
    d.settings.cboPrinters = "Left Desk";
    // Emptied so that the last message can only come from the print that follows.
    msgs().clear();
    EXPECT_FALSE(d.cmdPrint_Click());
    EXPECT_TRUE(jobs.empty());
    EXPECT_EQ(msgs().last(), "The Printer configured is not recognized by SD Brevane.");

    // No printer on this computer: each copy is kept as a job file and the user told where.
    setPrinters({}, QString());
    // Replaces the "Left Desk" left from the step above. "0" asks for the default printer, and
    // there is none now.
    d.settings.cboPrinters = "0";
    d.settings.txtPrintCopies = "2";
    msgs().clear();
    ASSERT_TRUE(d.cmdPrint_Click());
    EXPECT_TRUE(jobs.empty());
    ASSERT_FALSE(d.lastJobFile.isEmpty());
    EXPECT_TRUE(d.lastJobFile.startsWith(sd::paths::home()));
    EXPECT_TRUE(msgs().last().startsWith("No printer is installed. The bill was saved as "));
    EXPECT_TRUE(msgs().last().contains(d.lastJobFile));
    // Two copies mean two job files, both named in the one message; lastJobFile is one of them.
    EXPECT_EQ(msgs().last().count(".prn"), 2);
    QFile saved(d.lastJobFile);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains("Item003 Soap"));
}

TEST_P(TextPrintTest, PreviewWindowShowsTheBillAndPrintsOnF6)
{
    // The angle brackets and ampersand check that a value from the record is shown as plain text,
    // not taken for a template tag or markup.
    FillBill(2, "<Anu> & Sons");
    ASSERT_TRUE(print("RETAIL -FAST", true));
    frmPrintDesigner* w = nullptr;
    // print() returns only success or failure, so the preview window it opened has to be looked up
    // among the top-level widgets.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<frmPrintDesigner*>(top))
            w = f;
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(jobs.empty());
    EXPECT_EQ(w->windowTitle(), "PrintDesignerDos-RETAIL -FAST(Sales)");
    EXPECT_TRUE(w->txtPreview->isVisible());
    EXPECT_TRUE(w->txtPreview->toPlainText().contains("Customer :<Anu> & Sons          \n"));
    QTest::keyClick(w, Qt::Key_F6);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_TRUE(jobs[0].bytes.contains("Customer :<Anu> & Sons"));

    // The design tab edits the template; the preview expands it again.
    w->tabMain->setCurrentIndex(0);
    EXPECT_TRUE(w->txtDesign->isVisible());
    w->txtDesign->setPlainText("Hello <PartyName>\n<TABLE>\nSlNo>\n");
    w->tabMain->setCurrentIndex(1);
    // The tag <PartyName> is 11 characters wide and "<Anu> & Sons" is 12, so the final "s" is
    // dropped. The row under <TABLE> is repeated for each of the two items.
    EXPECT_EQ(w->txtPreview->toPlainText(), "Hello <Anu> & Son\n \n1   \n2   \n");  // the field is its tag's width
    // Escape makes the window delete itself, possibly only once events run, hence the wait. The
    // QPointer turns null at that moment, while w would be left dangling.
    QPointer<frmPrintDesigner> alive(w);
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, 5000));
}

namespace {
// A click in the design box just before character position at.
void clickAt(QPlainTextEdit* box, int at)
{
    // This cursor is separate from the box's own and serves only to find the spot. cursorRect
    // gives viewport coordinates, which is why the click goes to the viewport; the real caret
    // moves through the click.
    QTextCursor c(box->document());
    c.setPosition(at);
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->cursorRect(c).center());
}

// A click on the tree node of key; a double click when insert.
void clickTag(frmPrintDesigner* w, const QString& key, bool insert = true)
{
    // The wildcard with the recursive flag lists nodes at every depth. The match is then made on
    // the key stored in the item's user data, not on its visible text.
    const auto found = w->trvPrint->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive);
    for (QTreeWidgetItem* item : found)
        if (item->data(0, Qt::UserRole).toString() == key) {
            // The node has to be scrolled into view before its rectangle is taken, or the click
            // could fall outside the viewport.
            w->trvPrint->scrollToItem(item);
            const QPoint at = w->trvPrint->visualItemRect(item).center();
            QTest::mouseClick(w->trvPrint->viewport(), Qt::LeftButton, {}, at);
            if (insert)
                QTest::mouseDClick(w->trvPrint->viewport(), Qt::LeftButton, {}, at);
            return;
        }
    // An unknown key marks the test as failed but does not stop it, so later checks may fail as a
    // consequence.
    ADD_FAILURE() << "no tag " << key.toStdString();
}
}  // namespace

TEST_P(TextPrintTest, DesignerPutsTagsAtTheCaretShowsSpacesAndSavesBlanks)
{
    FillCounterBill();
    BillPrintRecord.PartyCode = "C042";
    auto* w = new frmPrintDesigner;
    ASSERT_TRUE(w->setFormType("Sales", "RETAIL -FAST", "Sales"));
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    // The preview comes first: print there, the design tools only with the Design tab.
    EXPECT_TRUE(w->cmdPrint->isVisible());
    EXPECT_FALSE(w->chkDotted->isVisible());
    EXPECT_FALSE(w->tabPrint->isVisible());
    w->tabMain->setCurrentIndex(0);
    EXPECT_FALSE(w->cmdPrint->isVisible());
    const std::initializer_list<QWidget*> designTools = {w->chkDotted, w->tabPrint, w->cmdSave, w->cmdRestore,
                                                         w->cmdSaveas};
    for (QWidget* tool : designTools)
        EXPECT_TRUE(tool->isVisible()) << tool->objectName().toStdString();

    // The tag overwrites blanks instead of pushing them along: the five after "Code" vanish under
    // the 11-character <PartyCode>, and "Z" stays directly behind it. The caret moves from 4 to 4
    // + 11 = 15. The second tag meets no blanks, so it shifts "Z" right and leaves the caret at 15
    // + 7 = 22.
    w->txtDesign->setPlainText("Code     Z  end\n<TABLE>\nSlNo>\n");
    clickAt(w->txtDesign, 4);
    clickTag(w, "PartyCode");
    EXPECT_EQ(w->txtDesign->toPlainText(), "Code<PartyCode>Z  end\n<TABLE>\nSlNo>\n");
    EXPECT_EQ(w->txtDesign->textCursor().position(), 15);
    EXPECT_TRUE(w->txtDesign->hasFocus());
    clickTag(w, "ReportFooter");  // a heading inserts nothing
    // A click at the very start keeps the remembered caret: the next tag follows the first.
    clickAt(w->txtDesign, 0);
    clickTag(w, "TxblT");
    EXPECT_EQ(w->txtDesign->toPlainText(), "Code<PartyCode><TxblT>Z  end\n<TABLE>\nSlNo>\n");

    // Spaces shown as "º", a blank typed meanwhile too; saved and previewed as blanks.
    QTest::mouseClick(w->chkDotted, Qt::LeftButton);
    const QString shown = QString(QChar(kShownBlankChar));
    EXPECT_EQ(w->txtDesign->toPlainText(), "Code<PartyCode><TxblT>Z" + shown.repeated(2) + "end\n<TABLE>\nSlNo>\n");
    EXPECT_EQ(w->txtDesign->textCursor().position(), 22);  // back at the remembered caret
    QTest::keyClicks(w->txtDesign, " !");
    EXPECT_EQ(w->txtDesign->toPlainText(),
              "Code<PartyCode><TxblT>" + shown + "!Z" + shown.repeated(2) + "end\n<TABLE>\nSlNo>\n");
    // Saved while the blanks are still shown as marks, so the reopened window at the end proves
    // that the marks were turned back before storing.
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    QTest::mouseClick(w->chkDotted, Qt::LeftButton);
    EXPECT_EQ(w->txtDesign->toPlainText(), "Code<PartyCode><TxblT> !Z  end\n<TABLE>\nSlNo>\n");

    // Width paints its columns of the ruler green, over the ruler's first ones.
    EXPECT_TRUE(w->lblRuler->text().startsWith("''''!''''1"));
    // Read before 60 is typed, and that typing comes after the save, so this is the width a
    // reopened window should show.
    const QString savedWidth = w->txtWidth->text();
    w->txtWidth->selectAll();
    QTest::keyClicks(w->txtWidth, "60");
    EXPECT_EQ(w->lblRulerSelect->text(), w->lblRuler->text().left(60));
    // The green label must be exactly as wide as the ruler's first 60 characters in its own font,
    // and at the same position, for the two texts to coincide.
    EXPECT_EQ(w->lblRulerSelect->width(),
              w->lblRulerSelect->fontMetrics().horizontalAdvance(w->lblRuler->text().left(60)));
    EXPECT_EQ(w->lblRulerSelect->pos(), w->lblRuler->pos());
    EXPECT_EQ(w->lblRulerSelect->palette().color(QPalette::Window), QColor(Qt::green));

    // "InheritedTags" shows its panel under the selected node's section, and hides it again.
    clickTag(w, "TaxAmt", false);
    QTest::mouseClick(w->cmdCreateNewTag, Qt::LeftButton);
    EXPECT_TRUE(w->franewTags->isVisible());
    EXPECT_EQ(w->txtUnder->text(), "ItemDetails");
    QTest::mouseClick(w->cmdCreateNewTag, Qt::LeftButton);
    EXPECT_FALSE(w->franewTags->isVisible());

    // Reopened, the saved template gives back the same text and the same preview.
    w->tabMain->setCurrentIndex(1);
    const QString preview = w->txtPreview->toPlainText();
    EXPECT_TRUE(preview.startsWith("CodeC042")) << preview.toStdString();
    EXPECT_FALSE(preview.contains(QChar(kShownBlankChar)));
    // The first window goes before the second is made, so the text and preview below can come only
    // from the saved template.
    delete w;
    auto* again = new frmPrintDesigner;
    ASSERT_TRUE(again->setFormType("Sales", "RETAIL -FAST", "Sales"));
    EXPECT_EQ(again->txtPreview->toPlainText(), preview);
    again->tabMain->setCurrentIndex(0);
    EXPECT_EQ(again->txtDesign->toPlainText(), "Code<PartyCode><TxblT> !Z  end\n<TABLE>\nSlNo>\n");
    EXPECT_EQ(again->txtWidth->text(), savedWidth);  // the width typed after Save was not saved
}

TEST_P(TextPrintTest, DesignerKeysWorkWhereverTheFocusIs)
{
    FillCounterBill();
    auto* w = new frmPrintDesigner;
    ASSERT_TRUE(w->setFormType("Sales", "RETAIL -FAST", "Sales"));
    w->show();
    w->activateWindow();
    // Qt reports a focus widget only for the active window, so the focus checks below depend on
    // this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->tabMain->setCurrentIndex(0);
    w->tabPrint->setCurrentIndex(1);
    // Enter and Shift+Enter walk the settings boxes.
    w->txtLeft->setFocus();
    QTest::keyClick(w->txtLeft, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->txtNoOfLines);
    QTest::keyClick(w->txtNoOfLines, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), w->txtLeft);
    // F6 prints the preview from a settings box; Esc in the design box closes.
    QTest::keyClick(w->txtLeft, Qt::Key_F6);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_TRUE(jobs[0].bytes.contains("Item001 Soap"));
    QPointer<frmPrintDesigner> alive(w);
    w->txtDesign->setFocus();
    QTest::keyClick(w->txtDesign, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, 5000));
}
