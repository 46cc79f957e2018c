/*
 * These tests drive the purchase window by keys and clicks through extra accounts, bill and bar
 * code printing, the print right and the choice of freight ledger. The fixture swaps the print
 * handler, the raw printer capture and the tray hook for recorders, so what would leave the
 * program lands in jobs, raw and trays. Ledgers, type settings and the template are written before
 * open(), and typeLine then enters the one purchase line most checks rest on. BillPrintRecord is
 * shared by successive prints, so a test reads it before the next print fills it again.
 */
#include "PurchaseWindowFixture.h"

#include "core/Settings.h"
#include "core/users/Permission.h"
#include "core/grid/GridCellEditor.h"
#include "core/print/BillPrintRecord.h"
#include "core/print/PrintService.h"
#include "core/ui/WindowRegistry.h"
#include "platform/AppPaths.h"
#include "platform/RawPrinter.h"
#include "platform/Tray.h"
#include "purchase/window/frmPurchase.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace purchasetest;

class PurchaseWindowPrintTest : public PurchaseWindowDbTest {
protected:
    void SetUp() override
    {
        PurchaseWindowDbTest::SetUp();
        if (IsSkipped())
            return;
        db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID, GroupName) VALUES "
                  "(400, 'LEVY', 'LEVY', 6, 'EXPENSES'), (401, 'CARRIAGE INWARD', 'CARRIAGE INWARD', 6, 'EXPENSES')");
        // The flag is appended, so the type keeps the settings it had. Search mode 1 lets typeLine
        // type the code I1 whole into the cell instead of going through the item picker.
        db().exec("UPDATE tblVchType SET GeneralSettings = GeneralSettings || 'blnExtraAccounts;', ItemSearchMode = 1 "
                  "WHERE VchTypeID = 2");
        Module2::SetTrayDisabled(true);
        previousTray = Module2::SetStatusMessageHook([this](const QString& t) { trays << t; });
        sd::rawprint::Capture c;
        c.printers = {"Office"};
        c.defaultPrinter = "Office";
        // Only the bytes are kept, so a test can compare the label text exactly.
        c.onJob = [this](const QString&, const QString&, const QByteArray& b) { raw << b; };
        previousCapture = sd::rawprint::setCapture(c);
        previousPrint = sd::print::setHandler([this](const sd::print::PrintJob& j) {
            jobs.push_back(j);
            return true;
        });
        const QString tmpl = sd::paths::resources() + "/Template.ini";
        QDir().mkpath(sd::paths::resources());
        // f is flushed and closed when it goes out of scope at the end of SetUp, before a test
        // prints with the template.
        QFile f(tmpl);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("<ItemCode>*<N>;");
        AppState.gblnTaxEnabled = true;
    }
    // The recorders capture this, so the previous ones go back before the fixture object is
    // destroyed. The base TearDown comes last because it deletes the window.
    void TearDown() override
    {
        AppState.gblnTaxEnabled = false;
        QFile::remove(sd::paths::resources() + "/Template.ini");
        sd::print::setHandler(std::move(previousPrint));
        sd::rawprint::setCapture(previousCapture);
        Module2::SetStatusMessageHook(previousTray);
        PurchaseWindowDbTest::TearDown();
    }
    // Unlike the inherited typeCell, which this one hides, it works on whichever grid is passed
    // and types into the line edit inside a combo editor, so such a combo must be editable. With
    // enter false the editor stays open, which lets a test look at what typing alone has changed.
    void typeCell(QTableWidget* grid, const QString& text, bool enter = true)
    {
        QWidget* e = GridCellEditor::ShownEditor(grid);
        ASSERT_TRUE(e) << "an editor at column " << grid->currentColumn();
        if (auto* c = qobject_cast<QComboBox*>(e))
            e = c->lineEdit();
        static_cast<QLineEdit*>(e)->selectAll();
        QTest::keyClicks(e, text);
        if (enter)
            QTest::keyClick(e, Qt::Key_Return);
    }
    // One line of item 1: 10 at 81 under 12 % tax (tax 97.20, bill 907.20).
    void typeLine()
    {
        // The tax mode is set before the line is typed. Each Enter moves to the next cell, so the
        // values go in as code, quantity, free quantity and rate: 10 x 81 = 810, plus 97.20 tax.
        w->cboTaxMode->setCurrentIndex(TaxVAT);
        QTest::keyClick(w, Qt::Key_F9);
        typeCell(w->grid(), "I1");
        typeCell(w->grid(), "10");
        typeCell(w->grid(), "0");
        typeCell(w->grid(), "81");
        w->CalcAmounts();
    }
    void account(int row, int col, const QString& text, bool enter = true)
    {
        w->msgAccounts->setCurrentCell(row, col);
        typeCell(w->msgAccounts, text, enter);
    }
    // The count runs over the whole test, so checks compare totals: one print adds two rows,
    // taking it from 0 to 2 and then to 4.
    int printLogs()
    {
        return count(db(), "SELECT COUNT(*) FROM tblUserLog WHERE FormName = 'frmPurchase' AND TypeofAction = ?",
                     {mdlMain::ActionTypeWord(5)});
    }

    QStringList trays;
    QList<QByteArray> raw;
    std::vector<sd::print::PrintJob> jobs;
    Module2::StatusMessageHook previousTray;
    std::optional<sd::rawprint::Capture> previousCapture;
    sd::print::PrintHandler previousPrint;
};
SD_DB_TEST_SUITE(PurchaseWindowPrintTest);

TEST_P(PurchaseWindowPrintTest, AnExtraAccountTypedInTheGridChangesTheBillIsSavedAndOfferedNextTime)
{
    open();
    typeLine();
    ASSERT_EQ(w->txtBalance->text(), "907.20");
    w->tabPurchase->setCurrentIndex(frmPurchase::TabAccounts);
    w->msgAccounts->setFocus();
    account(0, 1, "LEVY");
    account(0, 2, "Tax", false);  // the combo offers "Taxable": Delete takes the offer back
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    account(0, 4, "-");
    // No Enter follows the 10, so the figures below must come from the typing itself: 10 % of the
    // 97.20 tax is 9.72, taken off by the minus sign, and 907.20 - 9.72 = 897.48.
    account(0, 5, "10", false);
    EXPECT_EQ(w->msgAccounts->item(0, 6)->text(), "9.72");
    EXPECT_EQ(w->txtAccountsMinus->text(), "9.72");
    EXPECT_EQ(w->txtAccountsBalance->text(), "-9.72");
    EXPECT_EQ(w->txtBalance->text(), "897.48");

    // A computed amount does not take a typed one.
    account(0, 6, "5", false);
    // The refusal is a tray message, not a message box, and it comes while the editor is still
    // open.
    EXPECT_TRUE(trays.contains("Change Apply on to custom and remove percentage value to proceed"));
    EXPECT_EQ(w->msgAccounts->item(0, 6)->text(), "9.72");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

    w->cboMOP->setCurrentIndex(MopCash);
    QTest::keyClick(w, Qt::Key_F5);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblExtraAccounts WHERE LedgerID = 400 AND Amount = 9.72"), 1);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT BillAmount FROM tblPurchase").toDouble(), 897.48);
    const qint64 id = db().scalar("SELECT InvId FROM tblPurchase").toLongLong();
    // The next voucher starts from the same ledger and base, with nothing in it yet.
    EXPECT_EQ(w->msgAccounts->item(0, 1)->text(), "LEVY");
    EXPECT_EQ(w->msgAccounts->item(0, 2)->text(), "Tax");
    EXPECT_EQ(w->voucher().Accounts.size(), 1);
    EXPECT_DOUBLE_EQ(w->voucher().AccountsBalance, 0);

    // Reopened, the voucher shows its own lines and totals again.
    ASSERT_TRUE(w->LoadWindow("Purchase", true, id));
    EXPECT_EQ(w->msgAccounts->item(0, 1)->text(), "LEVY");
    EXPECT_EQ(w->msgAccounts->item(0, 6)->text(), "9.72");
    EXPECT_EQ(w->txtAccountsBalance->text(), "-9.72");
    EXPECT_EQ(w->txtBalance->text(), "897.48");
}

TEST_P(PurchaseWindowPrintTest, PrintingRefusesAChangedWindowAndLogsOnlyWhatWasPrinted)
{
    open();
    // Nothing to print: said, and nothing logged.
    w->voucher().Changed = false;
    // Changed was cleared first, so the refusal can only be put down to the empty voucher and not
    // to unsaved changes.
    EXPECT_FALSE(w->cmdPrintClick());
    EXPECT_TRUE(msgs().saw("There is no items to print"));
    EXPECT_EQ(printLogs(), 0);

    typeLine();
    mdlMain::AppSetting(db(), "BLNPrintUserBarCodes", true, "1");  // the line keeps the item's own batch
    w->voucher().Changed = false;  // as a voucher just saved or reopened
    w->cboInvScheme->setCurrentIndex(w->cboInvScheme->findText("BAR CODE"));
    // The answer is queued before F6, because the question is asked while the key is being
    // handled.
    msgs().answers.push_back(sd::MsgResult::Yes);  // "Make sure Printer is ready"
    QTest::keyClick(w, Qt::Key_F6);
    ASSERT_EQ(raw.size(), 1);
    // This is the template from SetUp with its fields filled: I1 for the item code and 3 for N.
    EXPECT_EQ(raw[0], "I1*3;");
    EXPECT_EQ(printLogs(), 2);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblUserLog WHERE Action LIKE 'Printed Purchase No :%'"), 1);

    // A graphical scheme goes to the print engine with the bill filled.
    w->cboInvScheme->setCurrentIndex(w->cboInvScheme->findText("Purchase Invoice"));
    EXPECT_TRUE(w->cmdPrintClick());
    // The count is 1, not 2: the bar code labels went to the raw printer and did not pass through
    // the print handler.
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].formType, "Purchase");
    EXPECT_EQ(jobs[0].schemeName, "Purchase Invoice");
    EXPECT_EQ(BillPrintRecord.ItemName[0], "Item 1");
    EXPECT_EQ(printLogs(), 4);
    // The test print shows the scheme with test names and logs nothing.
    w->cmdPreviewClick();
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_TRUE(jobs[1].design);
    EXPECT_EQ(BillPrintRecord.ItemName[0], "TestPrint");
    EXPECT_EQ(printLogs(), 4);

    // The stock date changed: refused until saved, nothing logged.
    msgs().clear();
    w->dtpStockdate->setFocus();
    // The date is changed by a key and not by setting the flag, so the window itself has to notice
    // the edit and mark the voucher changed.
    QTest::keyClick(w->dtpStockdate, Qt::Key_Up);
    EXPECT_FALSE(w->cmdPrintClick());
    EXPECT_TRUE(msgs().saw("This window has been changed. Please save the window and proceed. "));
    EXPECT_EQ(jobs.size(), 2u);
    EXPECT_EQ(printLogs(), 4);
}

TEST_P(PurchaseWindowPrintTest, EveryPurchaseKindNeedsThePrintRightTestPrintIncluded)
{
    open();
    typeLine();
    w->voucher().Changed = false;
    w->cboInvScheme->setCurrentIndex(w->cboInvScheme->findText("Purchase Invoice"));
    AppState.gblnAdminUser = false;
    AppState.gstrUserName = "CLERK";
    // The prompt for someone else's authorisation gives no answer, so the refusal stands and no
    // dialog holds up the test.
    const auto previous = mdlControlManager::setAuthorisePrompt([](const QString&) { return std::nullopt; });
    AppState.gstrUserRights = "PURCHASE=111110100;";
    EXPECT_FALSE(w->cmdPrintClick());
    w->cmdPreviewClick();
    EXPECT_TRUE(msgs().saw("User Permission denied for printing."));
    EXPECT_TRUE(jobs.empty());
    EXPECT_EQ(printLogs(), 0);
    // The checks above are EXPECTs, which carry on after a failure, so the previous prompt is
    // still put back.
    mdlControlManager::setAuthorisePrompt(previous);
}

TEST_P(PurchaseWindowPrintTest, TheFreightLedgerIsChosenFromItsCaptionForEveryLaterPurchase)
{
    open();
    QTest::mouseClick(w->lblFreightLedger, Qt::LeftButton);
    ASSERT_TRUE(w->fraLedgers->isVisible());
    EXPECT_EQ(w->cboExpense->currentData().toLongLong(), 41);  // none chosen yet: the company's freight ledger
    w->cboExpense->setCurrentIndex(w->cboExpense->findData(401));
    QTest::keyClick(w->cboExpense, Qt::Key_Return);
    EXPECT_FALSE(w->fraLedgers->isVisible());
    EXPECT_EQ(w->lblFreightLedger->text(), "CARRIAGE INWARD");
    // The read passes 41 as its default, so getting 401 shows that the choice was really stored.
    EXPECT_EQ(mdlMain::AppSetting(db(), "FreightLedger", false, "41"), "401");

    typeLine();
    w->txtOtherExp->setText("30");
    w->CalcAmounts();
    w->cboMOP->setCurrentIndex(MopCash);
    QTest::keyClick(w, Qt::Key_F5);
    // The 30 of other expense is posted to the ledger just chosen, 401, and not to the default 41.
    EXPECT_DOUBLE_EQ(pair(401, 3), 30);
}

TEST_P(PurchaseWindowPrintTest, ATypeThatPrintsOnSavePrintsTheSavedVoucherThenStartsTheNext)
{
    // The flag is added before open(), so the window is opened on a type that already has it.
    db().exec("UPDATE tblVchType SET GeneralSettings = GeneralSettings || 'BLNPRINTIMMEDIATELY;' WHERE VchTypeID = 2");
    open();
    w->cboInvScheme->setCurrentIndex(w->cboInvScheme->findText("Purchase Invoice"));
    typeLine();
    w->cboMOP->setCurrentIndex(MopCash);
    QTest::keyClick(w, Qt::Key_F5);
    ASSERT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchase"), 1);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_TRUE(jobs[0].printNow);
    // The record holds voucher 1 and its bill while the window already shows number 2, so the
    // print was filled from the saved voucher before the next one began.
    EXPECT_EQ(BillPrintRecord.InvNo, "1");
    EXPECT_EQ(BillPrintRecord.BillAmount, "907.20");
    EXPECT_EQ(printLogs(), 2);
    EXPECT_EQ(w->txtVchNo->text(), "2");
}
