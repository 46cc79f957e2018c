// The job-card window as a user meets it: a new card typed and saved from the keyboard, the
// search tab's lists, their copy and a card opened from them, the job sheet printed and a card
// deleted.
#include "JobCardFixture.h"

#include "core/PickerChoices.h"
#include "core/print/BillPrintRecord.h"
#include "core/print/PrintService.h"
#include "core/reports/ExportGrid.h"
#include "core/ui/WindowRegistry.h"
#include "core/users/Permission.h"
#include "service/window/frmService.h"
#include "service/window/frmServiceOutSourcing.h"
#include "support/Notices.h"
#include "support/XlsxReader.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace jobcardtest;

class JobCardWindowTest : public JobCardDbTest {
protected:
    void SetUp() override
    {
        JobCardDbTest::SetUp();
        if (IsSkipped())
            return;
        service::registerWindows();
    }
    void TearDown() override
    {
        delete window_.data();
        JobCardDbTest::TearDown();
    }
    frmServiceOutSourcing* open(qint64 id = 0)
    {
        auto* w = qobject_cast<frmServiceOutSourcing*>(
            sd::openRegisteredWindow({service::kJobCardWindow, QString(), id > 0, id}));
        if (!w)
            return nullptr;
        window_ = w;
        w->show();
        QApplication::setActiveWindow(w);
        QTest::qWait(0);
        return w;
    }
    // A card saved as the engine saves it, of this party on this day.
    qint64 saved(const QString& party, const QDate& day, const QString& advance = QString())
    {
        service::JobCard c = card();
        c.Party = party;
        c.VchDate = c.CourierDate = c.ReturnDate = c.DeliveryDate = day;
        c.Advance = advance;
        EXPECT_EQ(save(c), service::JobCardSave::Result::Saved);
        return c.VchID;
    }
    static QStringList column(QTableWidget* grid, int col)
    {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r)
            out << (grid->item(r, col) ? grid->item(r, col)->text() : QString());
        return out;
    }
    QPointer<frmServiceOutSourcing> window_;
};
SD_DB_TEST_SUITE(JobCardWindowTest);

TEST_P(JobCardWindowTest, ANewCardTypedFromTheKeyboardIsSavedPostedAndTheNextProposed)
{
    // No courier company yet: the list offers to make one.
    db().exec("DELETE FROM tblLedger WHERE LID = 320");
    frmServiceOutSourcing* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Service Outsourcing");
    EXPECT_EQ(w->tabMain->currentIndex(), 0);
    EXPECT_EQ(w->tabStages->tabText(w->tabStages->currentIndex()).remove(u'&'), "Courier");
    EXPECT_EQ(w->txtVchNo->text(), "1");
    for (QDateEdit* d : {w->dtpVchDate, w->dtpPurchaseDate, w->dtpCourierDate, w->dtpReturnDate, w->DtpDeliveryDate})
        EXPECT_EQ(d->date(), QDate(2026, 6, 15)) << d->objectName().toStdString();
    EXPECT_EQ(w->dtpEstimatedDelivery->date(), QDate(2026, 6, 22));
    EXPECT_EQ((QStringList{w->cboPriority->currentText(), w->cboWarranty->currentText(), w->cboMOP->currentText(),
                           w->cboReturnMOP->currentText(), w->cboDeliveryMop->currentText(), w->cboStatus->currentText()}),
              (QStringList{"NORMAL", "On Paid Service", "CASH", "CASH", "CASH", "Onsite Support Booked"}));
    ASSERT_EQ(w->cboCourierService->count(), 1);
    EXPECT_EQ(w->cboCourierService->currentText(), "Create a Courier company from ledger");
    EXPECT_EQ(w->cboCourierService->currentData().toLongLong(), 0);

    // The customer as the party picker hands him back when the focus returns to the box.
    w->txtParty->setFocus();
    QTest::keyClick(w->txtParty, Qt::Key_F12);
    gcolSelectedParty = PartyChoice{205, "RAVI", "RAVI KUMAR", "MG Road", "98470", ""};
    w->txtVchNo->setFocus();
    w->txtParty->setFocus();
    EXPECT_EQ(w->txtParty->text(), "RAVI KUMAR");
    EXPECT_EQ(w->txtPartyAddress->text(), "MG Road");
    EXPECT_EQ(w->txtContactNo->text(), "98470");
    EXPECT_FALSE(gcolSelectedParty);
    w->txtProduct->setText("PHONE X");
    w->cboComplaint->setEditText("No charging");
    // Letters never reach an amount; the balance follows the advance.
    w->txtAdvance->setFocus();
    QTest::keyClicks(w->txtAdvance, "2x0a0");
    EXPECT_EQ(w->txtAdvance->text(), "200");
    EXPECT_EQ(w->txtBalance->text(), "-200");
    QTest::keyClicks(w->txtFinalServicecharge, "7b50");
    EXPECT_EQ(w->txtFinalServicecharge->text(), "750");
    EXPECT_EQ(w->txtBalance->text(), "550");
    w->txtFinalServicecharge->clear();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    const auto row = db().first("SELECT VchID, AutoNum, VchNo, LedgerID, Party FROM tblServiceOutSourcing");
    ASSERT_TRUE(row);
    EXPECT_EQ((QList<qint64>{row->id("VchID"), row->id("AutoNum"), row->id("LedgerID")}), (QList<qint64>{1, 1, 205}));
    EXPECT_EQ(row->text("VchNo"), "1");
    EXPECT_EQ(postings(1), QStringList{"2026-06-15 3>205 200"});
    EXPECT_EQ(db().scalar("SELECT TypeofAction FROM tblUserLog WHERE FormName = 'frmServiceOutSourcing'").toString(),
              mdlMain::ActionTypeWord(2));
    // The next card, empty, waits at its customer.
    EXPECT_EQ(w->txtVchNo->text(), "2");
    EXPECT_EQ(w->txtParty->text(), "");
    EXPECT_EQ(w->txtAdvance->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), w->txtParty);

    // A card that refuses keeps the window as typed and writes nothing.
    w->txtParty->setText("RAVI KUMAR");
    w->txtProduct->clear();
    msgs().clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    ASSERT_EQ(msgs().messages.size(), 1u);
    EXPECT_EQ(msgs().messages[0].text, "Please enter the Product");
    EXPECT_EQ(QApplication::focusWidget(), w->txtProduct);
    EXPECT_EQ(w->txtParty->text(), "RAVI KUMAR");
    EXPECT_EQ(tally("SELECT COUNT(*) FROM tblServiceOutSourcing"), 1);

    // Enter moves on; Esc asks before what was typed is dropped.
    w->txtParty->setFocus();
    QTest::keyClick(w->txtParty, Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), w->txtParty);
    QTest::keyClicks(QApplication::focusWidget(), "98470");
    msgs().clear();
    msgs().answers = {sd::MsgResult::No};
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(msgs().messages.size(), 1u);
    EXPECT_TRUE(w->isVisible());
    msgs().answers = {sd::MsgResult::Yes};
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
}

TEST_P(JobCardWindowTest, TheSearchTabListsFindsAsTypedCopiesAndOpensTheCardOfARow)
{
    const qint64 ram = saved("Ram Kumar", {2027, 1, 2});
    saved("Kumaran", {2027, 1, 3});
    saved("D'Souza", {2026, 12, 30}, "150");
    saved("Akbar", {2027, 1, 4});
    saved("Kunal", {2027, 1, 5});
    frmServiceOutSourcing* w = open();
    ASSERT_TRUE(w);
    // Opening nothing changes nothing.
    w->txtParty->setText("typed");
    EXPECT_FALSE(w->LoadWindow(true, 0));
    EXPECT_FALSE(w->LoadWindow(true, 999));
    EXPECT_EQ(w->txtParty->text(), "typed");
    w->txtParty->clear();

    w->tabMain->setCurrentIndex(1);
    w->chkSearchDate->setChecked(false);
    // F5 on this tab finds: every card by day, the id hidden in the first column.
    w->txtSearchParty->setFocus();
    QTest::keyClick(w->txtSearchParty, Qt::Key_F5);
    EXPECT_EQ(column(w->msgItemSub, 2), (QStringList{"D'Souza", "Ram Kumar", "Kumaran", "Akbar", "Kunal"}));
    EXPECT_TRUE(w->msgItemSub->isColumnHidden(0));

    // Searching while typing: each keystroke lists again.
    w->chkInstaSearch->setChecked(true);
    QStringList seen;
    for (const char* key : {"k", "u", "m"}) {
        QTest::keyClicks(w->txtSearchParty, key);
        seen << column(w->msgItemSub, 2).join(u'+');
    }
    EXPECT_EQ(seen, (QStringList{"Ram Kumar+Kumaran+Akbar+Kunal", "Ram Kumar+Kumaran+Kunal", "Ram Kumar+Kumaran"}));
    w->txtSearchParty->setText("D'S");
    EXPECT_EQ(column(w->msgItemSub, 2), QStringList{"D'Souza"});
    w->chkInstaSearch->setChecked(false);

    // A party search on a day, copied: the subtitle tells both conditions.
    w->chkSearchDate->setChecked(true);
    w->dtpsearchVchDate->setDate({2027, 1, 2});
    w->txtSearchParty->setText("ram");
    w->cmdFind->click();
    ASSERT_EQ(column(w->msgItemSub, 0), QStringList{QString::number(ram)});
    const QString path = w->cmdExcel_Click();
    // The export's name carries the second it was made, so only the folder and title are compared.
    const QString expected = mdlReports::DefaultExportPath("Service Outsourcing Report");
    EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(expected).absolutePath());
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith("Service Outsourcing Report_")) << path.toStdString();
    const sdtest::Sheet s = sdtest::ReadXlsx(path);
    ASSERT_TRUE(s.ok);
    EXPECT_TRUE(s.cells.values().contains("Service Outsourcing Report"));
    EXPECT_TRUE(s.cells.values().contains(",VchDate ='02-Jan-2027',Party - 'ram'"));
    EXPECT_TRUE(s.cells.values().contains("Ram Kumar"));

    // A double click on the list opens its card on the first tab.
    w->msgItemSub->cellDoubleClicked(0, 2);
    EXPECT_EQ(w->tabMain->currentIndex(), 0);
    EXPECT_EQ(w->txtParty->text(), "Ram Kumar");
    EXPECT_EQ(w->card().VchID, ram);

    // So does one on the wide list: it too keeps the id in a hidden first column.
    w->tabMain->setCurrentIndex(1);
    w->chkSearchDate->setChecked(false);
    w->txtSearchParty->setText("Souza");
    w->cmdShowReport->click();
    ASSERT_EQ(w->msgItemSub->rowCount(), 1);
    EXPECT_EQ(w->msgItemSub->columnCount(), 38);
    EXPECT_TRUE(w->msgItemSub->isColumnHidden(0));
    w->msgItemSub->cellDoubleClicked(0, 3);
    EXPECT_EQ(w->txtParty->text(), "D'Souza");
    EXPECT_EQ(w->txtAdvance->text(), "150");

    // Clear unticks the day and empties the boxes.
    w->cmdClear->click();
    EXPECT_FALSE(w->chkSearchDate->isChecked());
    EXPECT_EQ(w->txtSearchParty->text(), "");
}

TEST_P(JobCardWindowTest, TheJobSheetPrintsAsChosenAndIsLogged)
{
    saved("RAVI KUMAR", {2026, 6, 15}, "200");
    frmServiceOutSourcing* w = open(1);
    ASSERT_TRUE(w);
    w->txtFinalServicecharge->setText("0");
    std::vector<sd::print::PrintJob> jobs;
    const auto engines = sd::print::setHandler([&](const sd::print::PrintJob& job) {
        jobs.push_back(job);
        return true;
    });
    // "WINDOWS PRINT" with both boxes clear: logged and laid out, not printed.
    w->chkAutoPrint->setChecked(false);
    w->chkPrintPriview->setChecked(false);
    w->cboInvScheme->setCurrentIndex(0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].formType + u'/' + jobs[0].schemeName + u'/' + jobs[0].vchType,
              "ServiceOutsourcing/WINDOWS PRINT/ServiceOutsourcing");
    EXPECT_FALSE(jobs[0].printNow);
    EXPECT_FALSE(jobs[0].preview);
    EXPECT_EQ(db().scalar("SELECT OldData FROM tblUserLog WHERE TypeofAction = ?", {mdlMain::ActionTypeWord(5)}).toString(),
              "Printed ServiceOutsourcing No : 1 Bill Amt : -200");
    EXPECT_EQ(BillPrintRecord.BillAmount, "0.00");
    EXPECT_FALSE(BillPrintRecord.Inwords.isEmpty());
    EXPECT_EQ(BillPrintRecord.ItemName[0], "PHONE X");

    // "Auto Print" prints at once, "DOS PRINT" through the text engine.
    w->chkAutoPrint->setChecked(true);
    w->cboInvScheme->setCurrentIndex(1);
    w->cmdPrint->click();
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_TRUE(jobs[1].printNow);
    EXPECT_EQ(jobs[1].engine, sd::print::EngineKind::TextMode);
    EXPECT_EQ(jobs[1].schemeName, "DOS PRINT");

    // Preview and the delivery receipt open the scheme to design, on a test line.
    w->cboInvScheme->setCurrentIndex(0);
    w->cmdPreview->click();
    w->CmdTestPrint2->click();
    ASSERT_EQ(jobs.size(), 4u);
    EXPECT_TRUE(jobs[2].design);
    EXPECT_EQ(jobs[2].vchType, "ServiceOutsourcing");
    EXPECT_TRUE(jobs[3].design);
    EXPECT_EQ(jobs[3].vchType, "ServiceOutsourcing-DELIVERY");
    EXPECT_EQ(jobs[3].formType, "ServiceOutsourcing");
    EXPECT_EQ(BillPrintRecord.ItemName[0], "TestPrint");
    EXPECT_EQ(BillPrintRecord.PartyName, "RAVI KUMAR");

    // Without the print right nothing goes to the engines.
    AppState.gblnAdminUser = false;
    AppState.gstrUserName = "CLERK";
    const auto previous = mdlControlManager::setAuthorisePrompt([](const QString&) { return std::nullopt; });
    AppState.gstrUserRights = "SERVICE OUTSOURCING=111110111;";
    w->cmdPrint->click();
    mdlControlManager::setAuthorisePrompt(previous);
    sd::print::setHandler(engines);
    EXPECT_EQ(jobs.size(), 4u);
    EXPECT_TRUE(msgs().saw("User Permission denied"));
}

TEST_P(JobCardWindowTest, DeleteAsksRemovesTheCardAndItsPostingsAndStartsANewOne)
{
    saved("RAVI KUMAR", {2026, 6, 15}, "200");
    frmServiceOutSourcing* w = open(1);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->txtVchNo->text(), "1");
    msgs().answers = {sd::MsgResult::No};
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);
    ASSERT_FALSE(msgs().messages.empty());
    EXPECT_EQ(msgs().last(), "Do you want to Delete this voucher");
    EXPECT_EQ(tally("SELECT COUNT(*) FROM tblServiceOutSourcing"), 1);

    msgs().answers = {sd::MsgResult::Yes};
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);
    EXPECT_EQ(tally("SELECT COUNT(*) FROM tblServiceOutSourcing"), 0);
    EXPECT_EQ(tally("SELECT COUNT(*) FROM tblVoucher WHERE TrType = 'ServiceOutSourcing'"), 0);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblUserLog WHERE TypeofAction = ?", {mdlMain::ActionTypeWord(4)}).toInt(), 1);
    EXPECT_EQ(w->txtVchNo->text(), "1");
    EXPECT_EQ(w->txtParty->text(), "");
    EXPECT_EQ(w->card().VchID, 0);

    // On a new card there is nothing to remove.
    saved("Kumaran", {2026, 6, 15});
    msgs().answers = {sd::MsgResult::Yes};
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);
    EXPECT_EQ(tally("SELECT COUNT(*) FROM tblServiceOutSourcing"), 1);
}

TEST_P(JobCardWindowTest, ASavedCardSaysWhatItSavedKeepsNoHintAndIsReopenedFromTheKeyboard)
{
    // No courier company: the courier list's one entry only says how to make one.
    db().exec("DELETE FROM tblLedger WHERE LID = 320");
    db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID, Address) VALUES "
              "(206, 'ANITHA', 'ANITHA', 10, 'Beach Road')");
    saved("RAVI KUMAR", {2026, 6, 14});
    sdtest::Notices notices;
    frmServiceOutSourcing* w = open();
    ASSERT_TRUE(w);

    // A customer without a number, as the party picker hands her back: the column beside her
    // address is her credit limit, 0.
    gcolSelectedParty = PartyChoice{206, "ANITHA", "ANITHA", "Beach Road", "0", ""};
    w->txtVchNo->setFocus();
    w->txtParty->setFocus();
    EXPECT_EQ(w->txtParty->text(), "ANITHA");
    EXPECT_EQ(w->txtContactNo->text(), "");
    w->txtProduct->setText("TV");
    w->cboComplaint->setEditText("No picture");
    // Closed by the clerk, though nobody has collected the product yet.
    w->cboStatus->setFocus();
    w->cboStatus->setCurrentText("Service Closed");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    const auto row = db().first("SELECT VchID, VchNo, ContactNo, CourierService, ServiceStatus FROM tblServiceOutSourcing "
                                "WHERE Party = 'ANITHA'");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text("VchNo"), "2");
    EXPECT_EQ(row->text("ContactNo"), "");
    EXPECT_EQ(row->text("CourierService"), "");
    EXPECT_EQ(row->text("ServiceStatus"), "Received From Customer");
    // The save says what it saved, and that the status chosen gave way to the stages'.
    EXPECT_TRUE(notices.seen.join(' ').contains("Job Card 2 saved.")) << notices.seen.join('|').toStdString();
    EXPECT_TRUE(msgs().saw("Job card 2 is saved with the status \"Received From Customer\" in place of \"Service Closed\""))
        << msgs().last().toStdString();
    EXPECT_EQ(w->txtVchNo->text(), "3");

    // F3 lists the cards, newest first, by number; Enter opens the one chosen.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    auto* list = w->findChild<QListWidget*>("lstBillNos");
    ASSERT_TRUE(list && list->isVisible());
    QStringList listed;
    for (int i = 0; i < list->count(); ++i)
        listed << list->item(i)->text();
    EXPECT_EQ(listed, (QStringList{"<New>", "2 - ANITHA - Received From Customer", "1 - RAVI KUMAR - Onsite Support Booked"}));
    list->setFocus();
    list->setCurrentRow(2);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(w->card().VchID, 1);
    EXPECT_EQ(w->txtParty->text(), "RAVI KUMAR");
    EXPECT_EQ(w->tabMain->currentIndex(), 0);

    // PageUp steps to the next card, then to a new one; PageDown back to the newest.
    const struct {
        Qt::Key key;
        qint64 id;  // 0: a new card
    } steps[] = {{Qt::Key_PageUp, row->id("VchID")}, {Qt::Key_PageUp, 0}, {Qt::Key_PageDown, row->id("VchID")},
                 {Qt::Key_PageDown, 1}};
    for (const auto& s : steps) {
        QTest::keyClick(QApplication::focusWidget(), s.key);
        EXPECT_EQ(w->card().EditMode ? w->card().VchID : 0, s.id);
    }
    EXPECT_EQ(w->txtVchNo->text(), "1");

    // The search tab from the keyboard: Tab from its date reaches the list, Enter opens a card.
    w->tabMain->setCurrentIndex(1);
    w->chkSearchDate->setChecked(false);
    w->cmdFind->click();
    ASSERT_EQ(w->msgItemSub->rowCount(), 2);
    w->dtpsearchVchDate->setFocus();
    for (int i = 0; i < 20 && QApplication::focusWidget() != w->msgItemSub; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w->msgItemSub);
    w->msgItemSub->setCurrentCell(1, 1);
    QTest::keyClick(w->msgItemSub, Qt::Key_Return);
    EXPECT_EQ(w->card().VchID, row->id("VchID"));
    EXPECT_EQ(w->tabMain->currentIndex(), 0);
}
