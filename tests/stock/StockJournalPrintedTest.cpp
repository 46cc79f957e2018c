// Each stock voucher kind printed through the real engines and read back as the paper has it: the
// text engine's job bytes and the graphical engine's PDF. A stock voucher prints under its own
// name, never a sales invoice's heading, and no template tag reaches the paper as text.
#include "StockJournalWindowFixture.h"

#include "../printing/PrintFixture.h"
#include "platform/RawPrinter.h"
#include "platform/TextFile.h"
#include "printing/graphical/frmWindowsPrint.h"
#include "printing/text/frmPrintDesigner.h"

#include <QComboBox>
#include <QRegularExpression>

using namespace stocktest;

namespace {

// The print handler and the raw printer capture are hooks that outlive a test, so SetUp keeps what
// was set and TearDown puts it back. A text print arrives as bytes in `jobs`; a graphical one is
// found through the path its message names.
class StockJournalPrintedTest : public StockJournalWindowFixture {
protected:
    void SetUp() override
    {
        StockJournalWindowFixture::SetUp();
        if (IsSkipped())
            return;
        // Taken before the engines are installed, so the handler kept for TearDown is the one in
        // force before this test and not the engines' own.
        previous_ = sd::print::setHandler({});
        printing::InstallPrintEngines();
        sd::rawprint::Capture c;
        c.printers = {"Counter"};
        c.defaultPrinter = "Counter";
        // The callback writes into this fixture's `jobs` through `this`, so it must not stay set
        // once the test is over.
        c.onJob = [this](const QString&, const QString&, const QByteArray& b) { jobs << b; };
        previousCapture_ = sd::rawprint::setCapture(c);
        // Printed at once, no preview to stop at.
        db().exec("UPDATE tblVchType SET GeneralSettings = COALESCE(GeneralSettings, '') || 'BLNPRINTIMMEDIATELY;'");
    }
    void TearDown() override
    {
        closeWindow();
        // Gathered first, deleted afterwards: if deleting one window takes another with it, that
        // one's QPointer turns null, and deleting null does nothing.
        QList<QPointer<QWidget>> windows;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<printing::frmWindowsPrint*>(top) || qobject_cast<printing::frmPrintDesigner*>(top))
                windows << top;
        for (const QPointer<QWidget>& top : windows)
            delete top.data();
        sd::rawprint::setCapture(previousCapture_);
        sd::print::setHandler(previous_);
        StockJournalWindowFixture::TearDown();
    }
    void choose(const QString& scheme)
    {
        w->cboInvScheme->setCurrentIndex(w->cboInvScheme->findText(scheme));
        // findText gives -1 for a scheme that is not listed. A failing ASSERT leaves this helper
        // alone; the test that called it runs on.
        ASSERT_GE(w->cboInvScheme->currentIndex(), 0) << scheme.toStdString();
    }
    QList<QByteArray> jobs;
    sd::print::PrintHandler previous_;
    std::optional<sd::rawprint::Capture> previousCapture_;
};
SD_DB_TEST_SUITE(StockJournalPrintedTest);

// What a sales bill's print has that a stock voucher's must not, and the tags of the templates.
void expectOwnLayout(const QString& paper, const QString& title, const std::string& where)
{
    EXPECT_TRUE(paper.contains(title)) << where << "\n" << paper.toStdString();
    EXPECT_TRUE(paper.contains("Item 1")) << where;
    for (const char* sales : {"RETAIL INVOICE", "SAMPLE BILL", "VALUE ADDED TAX RULES", "<GENERAL CUSTOMER>"})
        EXPECT_FALSE(paper.contains(QLatin1String(sales))) << where << ": " << sales;
    // Matches an opening or closing tag of letters and digits without a blank, so a party such as
    // "<GEN SUPPLIER>" is no tag. "<GENERAL CUSTOMER>" has a blank too and is therefore searched
    // for by name above.
    static const QRegularExpression tag(QStringLiteral("</?[A-Z][A-Za-z0-9]*>"));
    EXPECT_FALSE(paper.contains(tag)) << where << ": " << tag.match(paper).captured().toStdString();
}

}  // namespace

TEST_P(StockJournalPrintedTest, EachKindPrintsOnItsOwnLayoutOnBothEngines)
{
    printtest::NoPrinters noPrinters;
    const struct Kind {
        int mode;
        const char* type;
        const char* title;
    } kinds[] = {{ModeStockAdjustment, "Stock Adjustment", "STOCK ADJUSTMENT"},
                 {ModeReceiptNote, "Receipt Note", "RECEIPT NOTE"},
                 {ModeDeliveryNote, "Delivery Note", "DELIVERY NOTE"},
                 {ModeSalesReturn, "Sales Return", "SALES RETURN"},
                 {ModePurchaseReturn, "Purchase Return", "PURCHASE RETURN"},
                 {ModeOpeningStock, "OpeningStock", "OPENINGSTOCK"}};
    for (const Kind& k : kinds) {
        const std::string where = k.type;
        open(k.mode, k.type);
        QTest::keyClick(w, Qt::Key_F9);
        typeCell("I1");
        typeCell("5");

        choose("DOS PRINT");
        // Emptied for each kind, so the count of one below speaks of this print and not of the
        // kinds before.
        jobs.clear();
        msgs().answers = {sd::MsgResult::Yes, sd::MsgResult::Yes};
        QTest::keyClick(w, Qt::Key_F6);
        ASSERT_EQ(jobs.size(), 1) << where << " " << msgs().last().toStdString();
        QString text = sd::textfile::decode(jobs[0]);
        // Drops the control bytes but keeps tab, line feed and carriage return, so the lines stay
        // apart. Printable characters that follow an escape byte remain in the text.
        text.remove(QRegularExpression(QStringLiteral("[\\x00-\\x08\\x0B\\x0C\\x0E-\\x1F]")));
        expectOwnLayout(text, k.title, where + " text");

        // Without the PDF tools the graphical half is left out; the text half has already been
        // checked for this kind.
        if (!printtest::HavePoppler())
            continue;
        choose("WINDOWS PRINT");
        // Older messages go first, so a path found below can't be the file of an earlier kind.
        // Should several messages name a PDF, the last one counts.
        msgs().clear();
        msgs().answers = {sd::MsgResult::Yes, sd::MsgResult::Yes};
        QTest::keyClick(w, Qt::Key_F6);
        const QRegularExpression saved(QStringLiteral("saved as (.+\\.pdf)"));
        QString pdf;
        for (const sd::Message& m : msgs().messages)
            if (const auto match = saved.match(m.text); match.hasMatch())
                pdf = match.captured(1);
        ASSERT_FALSE(pdf.isEmpty()) << where << " " << msgs().last().toStdString();
        expectOwnLayout(printtest::RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}),
                        k.title, where + " graphical");
    }
}

// F6 on a window whose number did not load prints nothing and says so.
TEST_P(StockJournalPrintedTest, F6WithNothingLoadedSaysSoAndPrintsNothing)
{
    // F9, which the other test presses before it types a line, is left out here, so the window has
    // no voucher to print.
    open(ModeStockAdjustment, "Stock Adjustment");
    choose("DOS PRINT");
    msgs().clear();
    QTest::keyClick(w, Qt::Key_F6);
    EXPECT_TRUE(jobs.isEmpty());
    EXPECT_TRUE(msgs().saw("There is nothing to print")) << msgs().last().toStdString();
    EXPECT_EQ(w->cmdPrint->property("Tag").toString(), "PRINTNOTOK");
}
