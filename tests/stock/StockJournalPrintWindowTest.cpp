#include "StockJournalWindowFixture.h"

#include "core/grid/GridCellEditor.h"
#include "core/print/BillPrintRecord.h"
#include "core/print/PrintService.h"
#include "core/ui/WindowRegistry.h"
#include "core/users/Permission.h"
#include "stock/window/frmStockJournal.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace stocktest;

namespace {

class StockJournalPrintWindowTest : public StockJournalWindowFixture {
protected:
    void SetUp() override
    {
        StockJournalWindowFixture::SetUp();
        if (IsSkipped())
            return;
        previous = sd::print::setHandler([this](const sd::print::PrintJob& j) {
            jobs.push_back(j);
            return reachesEngine;
        });
    }
    void TearDown() override
    {
        closeWindow();
        sd::print::setHandler(std::move(previous));
        StockJournalWindowFixture::TearDown();
    }
    // The bills print their items at the company's own tax.
    void prepareItems() override { db().exec("UPDATE tblItemMaster SET ActiveStatus = 1"); }
    // Item 1, 5 at 20, on a receipt note.
    void receiptNoteLine()
    {
        open(ModeReceiptNote, "Receipt Note");
        QTest::keyClick(w, Qt::Key_F9);
        typeCell("I1");
        typeCell("5");
        typeCell("20");
    }
    void choose(const QString& scheme)
    {
        w->cboInvScheme->setCurrentIndex(w->cboInvScheme->findText(scheme));
        ASSERT_GE(w->cboInvScheme->currentIndex(), 0) << scheme.toStdString();
    }
    int printLogs()
    {
        return count(db(), "SELECT COUNT(*) FROM tblUserLog WHERE FormName = 'frmStockJournal' AND TypeofAction = ?",
                     {mdlMain::ActionTypeWord(5)});
    }
    void withoutPrintRight()
    {
        AppState.gblnAdminUser = false;
        AppState.gstrUserName = "CLERK";
        prompt = mdlControlManager::setAuthorisePrompt([](const QString&) { return std::nullopt; });
        AppState.gstrUserRights = "RECEIPTNOTE=111110100;";
    }
    std::vector<sd::print::PrintJob> jobs;
    bool reachesEngine = true;
    sd::print::PrintHandler previous;
    mdlControlManager::AuthorisePrompt prompt;
};
SD_DB_TEST_SUITE(StockJournalPrintWindowTest);

// F6 hands the voucher to the graphical or the text-mode engine by the scheme's flag, with the
// voucher in the print record; the log row follows only a print that reached an engine, and a
// user without the print right prints nothing.
TEST_P(StockJournalPrintWindowTest, F6PrintsThroughTheSchemesEngineAndLogsWhatReachedIt)
{
    receiptNoteLine();
    choose("WINDOWS PRINT");
    QTest::keyClick(w, Qt::Key_F6);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].formType, "Sales");
    EXPECT_EQ(jobs[0].schemeName, "WINDOWS PRINT");
    EXPECT_EQ(jobs[0].vchType, "Receipt Note");
    EXPECT_EQ(jobs[0].engine, sd::print::EngineKind::Graphical);
    EXPECT_TRUE(jobs[0].preview);
    EXPECT_FALSE(jobs[0].printNow);
    EXPECT_FALSE(jobs[0].design);
    EXPECT_EQ(BillPrintRecord.LineCount, 1);
    EXPECT_EQ(BillPrintRecord.ItemName[0], "Item 1");
    EXPECT_EQ(BillPrintRecord.Qty[0], "5.00");
    EXPECT_EQ(BillPrintRecord.Rate[0], "20.00");
    EXPECT_EQ(BillPrintRecord.PartyName, "<GEN SUPPLIER>");
    EXPECT_EQ(BillPrintRecord.VchCaption, w->windowTitle().toUpper());
    EXPECT_EQ(w->cmdPrint->property("Tag").toString(), "PRINTOK");
    EXPECT_EQ(printLogs(), 1);
    EXPECT_FALSE(msgs().saw("later version"));

    choose("DOS PRINT");
    reachesEngine = false;  // no engine took it: nothing printed, nothing logged
    EXPECT_FALSE(w->cmdPrintClick());
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[1].engine, sd::print::EngineKind::TextMode);
    EXPECT_EQ(printLogs(), 1);

    reachesEngine = true;
    withoutPrintRight();
    BillPrintRecord.InvNo = "untouched";
    EXPECT_FALSE(w->cmdPrintClick());
    EXPECT_EQ(w->cmdPrint->property("Tag").toString(), "PRINTNOTOK");
    EXPECT_EQ(jobs.size(), 2u);
    EXPECT_EQ(BillPrintRecord.InvNo, "untouched");
    EXPECT_EQ(printLogs(), 1);
    mdlControlManager::setAuthorisePrompt(prompt);
}

// Preview is a test print of the chosen scheme: the engine opens it for design with the items
// named "TestPrint"; it asks the print right too and logs nothing.
TEST_P(StockJournalPrintWindowTest, PreviewIsATestPrintUnderThePrintRight)
{
    receiptNoteLine();
    choose("WINDOWS PRINT");
    w->cmdPreview->click();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_TRUE(jobs[0].design);
    EXPECT_TRUE(jobs[0].preview);
    EXPECT_EQ(BillPrintRecord.ItemName[0], "TestPrint");
    EXPECT_EQ(printLogs(), 0);

    withoutPrintRight();
    w->cmdPreview->click();
    EXPECT_EQ(jobs.size(), 1u);
    mdlControlManager::setAuthorisePrompt(prompt);
}

// A type's own schemes are listed with one "BAR CODE" after them; the user's choice comes back
// on F8 and when the window is opened again, a choice made by code is not kept, and Insert in the
// list adds the engines by name.
TEST_P(StockJournalPrintWindowTest, TheChosenSchemeIsRememberedPerType)
{
    db().exec("INSERT INTO tblPrintScheme (SchemeName, VchType, BlnDoS) VALUES ('A4 RETURN', 'Sales Return', 0), "
              "('DOT RETURN', 'Sales Return', 1)");
    open(ModeSalesReturn, "Sales Return");
    QComboBox* list = w->cboInvScheme;
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->itemText(0), "A4 RETURN");
    EXPECT_EQ(list->itemText(1), "DOT RETURN");
    EXPECT_EQ(list->itemData(1).toInt(), 1);
    EXPECT_EQ(list->itemText(2), "BAR CODE");
    EXPECT_EQ(list->itemData(2).toInt(), 0);
    EXPECT_EQ(list->currentIndex(), 0);

    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    ASSERT_EQ(list->currentText(), "DOT RETURN");
    list->setCurrentIndex(0);  // by code: not remembered
    QTest::keyClick(w, Qt::Key_F8);
    EXPECT_EQ(w->cboInvScheme->currentText(), "DOT RETURN");

    w->cboInvScheme->setFocus();
    QTest::keyClick(w->cboInvScheme, Qt::Key_Insert);
    ASSERT_EQ(w->cboInvScheme->count(), 6);
    EXPECT_EQ(w->cboInvScheme->itemText(3), "WINDOWS PRINT");
    EXPECT_EQ(w->cboInvScheme->itemText(4), "DOS PRINT");
    EXPECT_EQ(w->cboInvScheme->itemData(4).toInt(), 1);
    EXPECT_EQ(w->cboInvScheme->itemText(5), "BAR CODE");

    closeWindow();
    open(ModeSalesReturn, "Sales Return");
    EXPECT_EQ(w->cboInvScheme->currentText(), "DOT RETURN");
    EXPECT_EQ(w->cboInvScheme->count(), 3);
}

// A type that prints after saving prints the voucher as saved, under its number, once the user
// agrees when the type asks first.
TEST_P(StockJournalPrintWindowTest, APrintingTypePrintsTheSavedVoucher)
{
    db().exec("UPDATE tblVchType SET GeneralSettings = COALESCE(GeneralSettings, '') || "
              "'BLNPRINTIMMEDIATELY;BLNPRINTCONFIRMATION;' WHERE VchTypeID = 6");
    receiptNoteLine();
    choose("WINDOWS PRINT");
    msgs().answers = {sd::MsgResult::No};
    QTest::keyClick(w, Qt::Key_F5);
    EXPECT_TRUE(msgs().saw("Do you like to print bill."));
    EXPECT_TRUE(jobs.empty());
    EXPECT_EQ(w->txtVchNo->text(), "2");

    // The cursor waits in the next voucher's first item cell.
    typeCell("I2");
    typeCell("3");
    typeCell("10");
    choose("WINDOWS PRINT");
    msgs().answers = {sd::MsgResult::Yes};
    QTest::keyClick(w, Qt::Key_F5);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_TRUE(jobs[0].printNow);
    EXPECT_EQ(BillPrintRecord.InvNo, "2");
    EXPECT_EQ(BillPrintRecord.ItemName[0], "Item 2");
    EXPECT_EQ(BillPrintRecord.LineCount, 1);
    EXPECT_EQ(printLogs(), 1);
    const qint64 saved = db().scalar("SELECT VchID FROM tblStockJournal WHERE VchNo = '2'").toLongLong();
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblUserLog WHERE FormName = 'frmStockJournal' AND TypeofAction = ? "
                          "AND RefID = ?",
                    {mdlMain::ActionTypeWord(5), QString::number(saved)}),
              1);
    EXPECT_EQ(w->txtVchNo->text(), "3");
}

}  // namespace
