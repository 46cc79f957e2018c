// The service receipt window as a user meets it: a receipt typed from the keyboard, saved,
// found again and printed; the questions before work is lost; a receipt of a sale looked at
// from elsewhere; snapshots.
#include "ServiceFixture.h"

#include "core/Figures.h"
#include "core/grid/GridCellEditor.h"
#include "core/print/BillPrintRecord.h"
#include "core/print/PrintService.h"
#include "core/ui/WindowRegistry.h"
#include "core/PickerChoices.h"
#include "core/users/Permission.h"
#include "masters/Windows.h"
#include "masters/items/frmItem.h"
#include "platform/AppPaths.h"
#include "service/window/frmService.h"
#include "shell/pickers/frmLedgerSubWindow.h"
#include "support/Notices.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace servicetest;

// Drives real windows: open() gets one from the window registry, the tests send keys to whatever
// has the focus, and the results are read from the window's boxes and from the database. Questions
// are answered from a prepared list, so an answer has to be in place before the key or click that
// raises the question.
class ServiceWindowTest : public ServiceDbTest {
protected:
    void SetUp() override
    {
        ServiceDbTest::SetUp();
        // A skip in the base class leaves that function alone, so this one has to look for it and
        // return by itself.
        if (IsSkipped())
            return;
        // Has to come before open(), which finds frmService by its name in the registry.
        service::registerWindows();
    }
    void TearDown() override
    {
        // Windows go before the base class tears down what they work on. One that already deleted
        // itself has left a null QPointer, and deleting null does nothing.
        for (const QPointer<QWidget>& w : std::as_const(windows))
            delete w.data();
        ServiceDbTest::TearDown();
    }
    frmService* open(qint64 id = 0, const QString& type = QStringLiteral("ServiceReceipt"))
    {
        // An id above 0 opens a stored receipt, 0 a new one. The cast also covers the case where
        // no window comes back, as for a voucher that no longer exists.
        auto* w = qobject_cast<frmService*>(sd::openRegisteredWindow({"frmService", type, id > 0, id}));
        if (!w)
            return nullptr;
        windows << w;
        w->show();
        QApplication::setActiveWindow(w);
        // Lets queued events run, so that the focus has settled before a test sends its first key.
        QTest::qWait(0);
        return w;
    }
    static QWidget* focus() { return QApplication::focusWidget(); }
    // Text typed into the cell being edited, then Enter.
    static void typeCell(frmService* w, const QString& text)
    {
        // The grid shows a combo box in the service column and a plain box in the others. The text
        // goes into the line edit in both cases, replacing what was there. The ASSERT leaves this
        // helper alone, not the test that called it.
        QWidget* e = GridCellEditor::ShownEditor(w->msg);
        ASSERT_TRUE(e) << "an editor is shown";
        QLineEdit* box = qobject_cast<QLineEdit*>(e);
        if (auto* combo = qobject_cast<QComboBox*>(e))
            box = combo->lineEdit();
        box->selectAll();
        QTest::keyClicks(box, text);
        // Sent to the widget with the focus, as a user's key would be, and not to the box found
        // above.
        QTest::keyClick(focus(), Qt::Key_Return);
    }
    static QString cell(frmService* w, int row, int col)
    {
        const QTableWidgetItem* it = w->msg->item(row, col);
        // A cell without an item reads as empty, so the tests can compare any cell without
        // checking first.
        return it ? it->text() : QString();
    }
    QList<QPointer<QWidget>> windows;
};
SD_DB_TEST_SUITE(ServiceWindowTest);

TEST_P(ServiceWindowTest, ACashReceiptFromTheKeyboardIsSavedFoundAgainAndPrinted)
{
    frmService* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Service Receipt(Service Receipt)");
    EXPECT_EQ(w->txtStPer->text(), "10");
    EXPECT_EQ(w->txtcessPer->text(), "2");
    EXPECT_EQ(w->txtVchNo->text(), "1");
    EXPECT_EQ(focus(), w->dtpVchDate);

    // F9 starts the first line; the service's MRP is its amount, and an emptied service 0.
    QTest::keyClick(focus(), Qt::Key_F9);
    EXPECT_EQ(GridCellEditor::ShownEditor(w->msg), w->cbo);
    QTest::keyClicks(w->cbo->lineEdit(), "SCREEN FIX");
    QTest::keyClick(focus(), Qt::Key_Return);
    EXPECT_EQ(cell(w, 0, frmService::colAmount), "350");
    EXPECT_EQ(w->txtBalance->text(), "350.00");
    // Back to the service of the first line, to see that clearing it takes its amount and the
    // total along.
    w->msg->setCurrentCell(0, frmService::colService);
    w->cbo->lineEdit()->selectAll();
    QTest::keyClick(w->cbo->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(cell(w, 0, frmService::colAmount), "0");
    EXPECT_EQ(w->txtBalance->text(), "0.00");
    typeCell(w, "SCREEN FIX");
    typeCell(w, "back cover");
    EXPECT_EQ(GridCellEditor::ShownEditor(w->msg), w->txtfloat);
    typeCell(w, "3x0a");  // letters do not reach an amount
    // The letters are filtered out as they are typed, and the remaining 3 and 0 make 30.
    EXPECT_EQ(cell(w, 0, frmService::colAmount), "30");
    // Enter on the amount finishes the line and moves on to a new one below it.
    EXPECT_EQ(w->msg->currentRow(), 1);
    // A service of no list: Enter would make it in the item master; Alt+Right keeps it as typed.
    QTest::keyClicks(w->cbo->lineEdit(), "Home visit");
    QTest::keyClick(focus(), Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(GridCellEditor::ShownEditor(w->msg), w->txtFloatNarration);
    typeCell(w, "");
    typeCell(w, "70");
    // 30 + 70 = 100, tax 10 % = 10, cess 2 % of the tax = 0.20, together 110.20.
    EXPECT_EQ(w->txtBalance->text(), "100.00");
    EXPECT_EQ(w->txtst->text(), "10.000");
    EXPECT_EQ(w->txtCess->text(), "0.200");
    EXPECT_EQ(w->txtNetBalance->text(), "110.20");
    // Enter on the empty line ends the lines.
    QTest::keyClick(focus(), Qt::Key_Return);
    EXPECT_EQ(focus(), w->txtNarration);

    // Both the answer to the question and the collector of notices must be in place before F5,
    // which asks, saves and reports in one go.
    startingNumber = QStringLiteral("75");
    sdtest::Notices notices;
    QTest::keyClick(focus(), Qt::Key_F5);
    EXPECT_EQ(asked, QStringList{"Enter the  starting Number"});
    // The save says what it saved, as every voucher window does.
    EXPECT_TRUE(notices.seen.join(' ').contains("Service Receipt 75 saved.")) << notices.seen.join('|').toStdString();
    EXPECT_EQ(tally(db(), "SELECT COUNT(*) FROM tblService WHERE VchId = 75 AND VchNo = '75'"), 2);
    EXPECT_EQ(tally(db(), "SELECT COUNT(*) FROM tblVoucher WHERE TrType = 'ServiceReceipt' AND Particulars = '75' AND "
                          "AmountD > 0"),
              3);
    // The next receipt waits with the next number.
    EXPECT_EQ(w->txtVchNo->text(), "76");
    EXPECT_EQ(w->txtBalance->text(), "0.00");
    EXPECT_EQ(focus(), w->dtpVchDate);

    // F3 lists it; Enter opens it.
    QTest::keyClick(focus(), Qt::Key_F3);
    auto* list = w->findChild<QListWidget*>();
    ASSERT_TRUE(list && list->isVisible());
    QStringList listed;
    for (int i = 0; i < list->count(); ++i)
        listed << list->item(i)->text();
    // The entry for a new receipt comes first, so the stored 75 is row 1.
    EXPECT_EQ(listed, (QStringList{"<New>", "75"}));
    list->setCurrentRow(1);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(w->txtVchNo->text(), "75");
    EXPECT_EQ(cell(w, 1, frmService::colService), "Home visit");
    EXPECT_TRUE(w->cmdcancel->isEnabled());
    EXPECT_TRUE(w->cmdPrint->isEnabled());
    EXPECT_FALSE(w->cmdREfresh->isEnabled());

    // F6 prints through the chosen scheme and logs it.
    QStringList jobs;
    // The handler stands in for the print engines and notes what it is asked to print. It holds a
    // reference to the local jobs, so the previous handler has to be put back before this test
    // ends.
    const auto engines = sd::print::setHandler([&](const sd::print::PrintJob& job) {
        jobs << job.formType + u'/' + job.schemeName + u'/' + job.vchType + (job.preview ? "/preview" : "");
        return true;
    });
    QTest::keyClick(focus(), Qt::Key_F6);
    sd::print::setHandler(engines);
    EXPECT_EQ(jobs, QStringList{"Service/WINDOWS PRINT/ServiceReceipt/preview"});
    EXPECT_EQ(BillPrintRecord.LineCount, 2);
    // The log gives the gross of 100.00 as the bill amount, not the net of 110.20.
    EXPECT_EQ(db().scalar("SELECT OldData FROM tblUserLog WHERE TypeofAction = ?", {mdlMain::ActionTypeWord(5)}).toString(),
              "Printed ServiceReceipt No : 75 Bill Amt : 100.00");

    // Page Up from the newest asks, then gives a new receipt.
    msgs().answers = {sd::MsgResult::Yes};
    QTest::keyClick(focus(), Qt::Key_PageUp);
    EXPECT_EQ(msgs().last(), "Do you want to clear this entry and load new Transaction");
    // 76 is the number after the last one stored, and a receipt not yet stored has nothing to
    // delete.
    EXPECT_EQ(w->txtVchNo->text(), "76");
    EXPECT_FALSE(w->cmdcancel->isEnabled());
}

TEST_P(ServiceWindowTest, WorkIsNotLostWithoutAQuestion)
{
    frmService* w = open();
    ASSERT_TRUE(w);
    // A date after the working date is asked about as the date is left; No puts the working date back.
    w->dtpVchDate->setFocus();
    w->dtpVchDate->setDate(AppState.gdtAppDate.addDays(2));
    msgs().answers = {sd::MsgResult::No};
    // Moving the focus away is what raises the question, so the answer was prepared just before.
    // The wait below lets the question run before its result is checked.
    w->txtRefNo->setFocus();
    QTest::qWait(0);
    EXPECT_EQ(msgs().last(), "Voucher date is Greater than the Current date. Are you sure to Proceed with this date.");
    EXPECT_EQ(w->dtpVchDate->date(), AppState.gdtAppDate);

    // Percentages take figures only.
    for (QLineEdit* box : {w->txtStPer, w->txtcessPer}) {
        // Both boxes end up at 12, the cess too, which the net further down relies on.
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, "1a2%");
        EXPECT_EQ(box->text(), "12");
    }
    EXPECT_EQ(w->txtst->text(), "0.000");  // no lines yet

    // Two lines: Esc asks; No keeps the window.
    QTest::keyClick(focus(), Qt::Key_F9);
    for (const char* amount : {"100", "50"}) {
        QTest::keyClicks(w->cbo->lineEdit(), "Visit");
        // Alt+Right moves one cell on and keeps the typed service as it is: first to the
        // narration, then to the amount.
        QTest::keyClick(focus(), Qt::Key_Right, Qt::AltModifier);
        QTest::keyClick(focus(), Qt::Key_Right, Qt::AltModifier);
        typeCell(w, amount);
    }
    // The tax is 18.00, the cess 2.16, and 150 + 18 + 2.16 = 170.16.
    EXPECT_EQ(w->txtNetBalance->text(), "170.16");  // 150 at 12 % and 12 % of that
    // A closed window may be deleted at once. The QPointer turns null then, so the checks below
    // accept both a hidden window and a deleted one.
    QPointer<frmService> alive = w;
    msgs().answers = {sd::MsgResult::No};
    QTest::keyClick(focus(), Qt::Key_Escape);
    EXPECT_EQ(msgs().last(), "You are in the middle of a transaction. are you sure to close it now");
    EXPECT_TRUE(alive && alive->isVisible());
    msgs().answers = {sd::MsgResult::Yes};
    QTest::keyClick(focus(), Qt::Key_Escape);
    EXPECT_FALSE(alive && alive->isVisible());
    // The percentages typed are this user's next time.
    EXPECT_EQ(service::DefaultPercentages(db()).serviceTax, "12");

    // An empty receipt goes without a question.
    w = open();
    ASSERT_TRUE(w);
    // Removes the questions of the first window, or the check for no message would find those.
    msgs().clear();
    alive = w;
    QTest::keyClick(focus(), Qt::Key_Escape);
    EXPECT_TRUE(msgs().messages.empty());
    EXPECT_FALSE(alive && alive->isVisible());
}

TEST_P(ServiceWindowTest, AReceiptOfASaleIsOnlyLookedAtElsewhereAndADeleteNeedsItsRight)
{
    service::ServiceReceipt sold = receipt({"100"}), own = receipt({"60"});
    ASSERT_EQ(save(sold), service::ServiceSave::Result::Saved);
    ASSERT_EQ(save(own), service::ServiceSave::Result::Saved);
    // Receipt 1 now belongs to a sale and receipt 2 stands alone; the test needs one of each.
    db().exec("UPDATE tblService SET SalesRefID = 9 WHERE VchId = 1");

    // Opened as the search opens it.
    frmService* w = open(1, "Service Receipt");
    ASSERT_TRUE(w);
    EXPECT_TRUE(msgs().saw(service::kLockedText));
    EXPECT_FALSE(w->cmdSave->isEnabled());
    EXPECT_FALSE(w->cmdcancel->isEnabled());
    EXPECT_TRUE(w->cmdPrint->isEnabled());
    // Deleting through the registry, without the window's button, has to refuse the receipt of a
    // sale as well.
    EXPECT_EQ(sd::deleteVoucher({"frmService", "Service Receipt", true, 1}), sd::DeleteOutcome::NotDeleted);
    EXPECT_EQ(tally(db(), "SELECT COUNT(*) FROM tblService WHERE VchId = 1"), 1);

    // Gone meanwhile.
    EXPECT_EQ(open(99), nullptr);
    EXPECT_EQ(msgs().last(), "The voucher you are trying to edit Could not be located. Changing to New Mode.");

    // A user without the right keeps the receipt and the window; with it, Yes deletes it.
    w = open(2);
    ASSERT_TRUE(w);
    QPointer<frmService> alive = w;
    AppState.gblnAdminUser = false;
    AppState.gstrUserName = "CLERK";
    // No authorisation is given, so the user's own rights decide. The string below has a 0 in its
    // third digit, the one for deleting, and the later one has a 1 there.
    const auto previous = mdlControlManager::setAuthorisePrompt([](const QString&) { return std::nullopt; });
    AppState.gstrUserRights = "SERVICE RECEIPT=110111100;";
    // The refusal must leave the window open with its receipt, as the second F7 is pressed in that
    // same window.
    QTest::keyClick(focus(), Qt::Key_F7);
    EXPECT_TRUE(msgs().saw("User Permission denied"));
    EXPECT_TRUE(alive && alive->isVisible());
    EXPECT_EQ(tally(db(), "SELECT COUNT(*) FROM tblService WHERE VchId = 2"), 1);
    mdlControlManager::setAuthorisePrompt(previous);
    AppState.gstrUserRights = "SERVICE RECEIPT=111111100;";
    msgs().answers = {sd::MsgResult::Yes};
    QTest::keyClick(focus(), Qt::Key_F7);
    EXPECT_EQ(msgs().last(), "Are you sure to delete this ServiceReceipt Voucher 2");
    EXPECT_EQ(tally(db(), "SELECT COUNT(*) FROM tblService WHERE VchId = 2"), 0);
    EXPECT_EQ(tally(db(), "SELECT COUNT(*) FROM tblVoucher WHERE Particulars = '2'"), 0);
    // A window has nothing left to show once its receipt is deleted, so it closes itself.
    EXPECT_FALSE(alive && alive->isVisible());
}

TEST_P(ServiceWindowTest, ASnapshotGoesOutAndComesBackToBeLookedAtOnly)
{
    service::ServiceReceipt r = receipt({"100", "25"});
    ASSERT_EQ(save(r), service::ServiceSave::Result::Saved);
    frmService* w = open(1);
    ASSERT_TRUE(w);
    w->cmdExport->click();
    const QString told = msgs().last();
    ASSERT_TRUE(told.startsWith("File uploded to " + sd::paths::temp())) << told.toStdString();
    ASSERT_TRUE(told.endsWith("/Service Receipt_1_1.tra")) << told.toStdString();
    // The message is the one place where the path is told, so the path is what remains after the
    // fixed opening words.
    const QString path = told.mid(QStringLiteral("File uploded to ").size());
    ASSERT_TRUE(QFile::exists(path));

    w = open();
    ASSERT_TRUE(w);
    // The answer of the file dialog, which has to be set before the click that opens the dialog.
    openFile = path;
    w->cmdImport->click();
    EXPECT_EQ(cell(w, 1, frmService::colService), "Service 2");
    EXPECT_EQ(w->txtBalance->text(), "125.00");
    // A snapshot is a copy from a file: it can be printed, but saving is switched off so that it
    // does not become a second receipt.
    EXPECT_FALSE(w->cmdSave->isEnabled());
    EXPECT_TRUE(w->cmdPrint->isEnabled());

    // Anything else is refused and changes nothing.
    w = open();
    ASSERT_TRUE(w);
    const QString bad = sd::paths::temp() + QStringLiteral("/bad.tra");
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("MSG<<0<<||garbage");
    f.close();
    openFile = bad;
    w->cmdImport->click();
    EXPECT_EQ(msgs().last(), "The file " + bad + " is not a service receipt file.");
    // After a refused file the window is still an ordinary new receipt that can be filled in and
    // saved.
    EXPECT_TRUE(w->cmdSave->isEnabled());
    EXPECT_EQ(w->txtBalance->text(), "0.00");
}

TEST_P(ServiceWindowTest, AServiceNobodyMadeYetIsMadeInTheItemMasterAndComesBack)
{
    // Enter on an unknown service opens the item master through the registry, so its windows have
    // to be registered as well.
    masters::registerWindows();
    frmService* w = open();
    ASSERT_TRUE(w);
    QTest::keyClick(focus(), Qt::Key_F9);
    QTest::keyClicks(w->cbo->lineEdit(), "HOME VISIT");
    QTest::keyClick(focus(), Qt::Key_Return);
    frmItem* item = nullptr;
    // The service window opens the item master by itself and hands no pointer to the test, so it
    // is searched for among the visible widgets.
    for (QWidget* t : QApplication::allWidgets())
        if (auto* i = qobject_cast<frmItem*>(t); i && i->isVisible())
            item = i;
    ASSERT_TRUE(item);
    EXPECT_EQ(item->txtItemName->text(), "HOME VISIT");
    EXPECT_EQ(item->findChild<QComboBox*>("cboProductTYpe")->currentText(), "SERVICE");
    item->txtItemCode->setText("HV");
    item->txtMRP->setText("400");
    item->cmdSave->click();
    // Gives the service window the chance to take over the new item before its cells are read.
    QTest::qWait(0);
    const qint64 id = db().scalar("SELECT ItemID FROM tblItemMaster WHERE ItemName = 'HOME VISIT' AND ProductTypeID = 3").toLongLong();
    ASSERT_GT(id, 0);
    EXPECT_EQ(cell(w, 0, frmService::colService), "HOME VISIT");  // as the item master hands it back
    EXPECT_EQ(cell(w, 0, frmService::colAmount), "400");
    EXPECT_EQ(w->txtBalance->text(), "400.00");
    // The line has to carry the new item's id, not just its name. value(0) gives a default line if
    // there is none, so the comparison fails instead of crashing.
    EXPECT_EQ(w->receipt().Lines.value(0).ItemID, id);
}

TEST_P(ServiceWindowTest, EnterWalksEveryBoxAndEscAsksOnceAnythingIsTyped)
{
    frmService* w = open();
    ASSERT_TRUE(w);
    // From the date, Enter goes through every box of the head, the party included, into the lines.
    w->dtpVchDate->setFocus();
    // Starts with the date box itself, so five Enters make the six widgets expected below.
    QList<QWidget*> walked{focus()};
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(focus(), Qt::Key_Return);
        walked << focus();
    }
    EXPECT_EQ(walked, (QList<QWidget*>{w->dtpVchDate, w->cboMOP, w->cboSalesMan, w->txtRefNo, w->txtParty, w->cbo}))
        << (focus() ? focus()->objectName().toStdString() : "nothing");
    EXPECT_EQ(GridCellEditor::ShownEditor(w->msg), w->cbo);

    // F12 opens the party picker from any box, searching for the name typed so far.
    w->txtParty->setFocus();
    QTest::keyClicks(w->txtParty, "RA");
    // Leaves the party box on purpose: F12 must work from another box and still search for the RA
    // typed there.
    w->txtRefNo->setFocus();
    QTest::keyClick(focus(), Qt::Key_F12);
    frmLedgerSubWindow& picker = frmLedgerSubWindow::instance();
    EXPECT_TRUE(picker.isVisible());
    EXPECT_EQ(picker.txtPartyName->text(), "RA");
    picker.hide();
    // The picker is one shared instance, so it is destroyed here and does not carry its search
    // into a later test.
    frmLedgerSubWindow::destroy();

    // A party typed and nothing else: Esc asks, and No keeps the window.
    QPointer<frmService> alive = w;
    msgs().clear();
    msgs().answers = {sd::MsgResult::No};
    w->txtParty->setFocus();
    QTest::keyClick(focus(), Qt::Key_Escape);
    EXPECT_EQ(msgs().last(), "You are in the middle of a transaction. are you sure to close it now");
    ASSERT_TRUE(alive && alive->isVisible());

    // A stored receipt changed asks too; one only looked at goes at once.
    service::ServiceReceipt r = receipt({"100"});
    ASSERT_EQ(save(r), service::ServiceSave::Result::Saved);
    msgs().answers = {sd::MsgResult::Yes};
    w->LoadWindow("ServiceReceipt", true, r.VchID);
    msgs().clear();
    w->txtNarration->setFocus();
    QTest::keyClicks(w->txtNarration, "paid");
    msgs().answers = {sd::MsgResult::No};
    QTest::keyClick(focus(), Qt::Key_Escape);
    EXPECT_EQ(msgs().last(), "You are in the middle of a transaction. are you sure to close it now");
    ASSERT_TRUE(alive && alive->isVisible());
    // Loading the receipt again drops the narration typed above, so there is nothing left to lose
    // and Esc goes through without a question.
    w->LoadWindow("ServiceReceipt", true, r.VchID);
    msgs().clear();
    // No widget may hold the focus after the load, and a key sent to null would not reach
    // anything, so the window takes it then.
    QTest::keyClick(focus() ? focus() : static_cast<QWidget*>(w), Qt::Key_Escape);
    EXPECT_TRUE(msgs().messages.empty());
    EXPECT_FALSE(alive && alive->isVisible());
}

TEST_P(ServiceWindowTest, AltDownAddsNoUnnumberedLineAndAnEmptyListSaysWhatToSetUp)
{
    // No service yet: the service cell says where services are made.
    db().exec("DELETE FROM tblItemMaster WHERE ProductTypeID = 3");
    frmService* w = open();
    ASSERT_TRUE(w);
    QTest::keyClick(focus(), Qt::Key_F9);
    ASSERT_EQ(GridCellEditor::ShownEditor(w->msg), w->cbo);
    EXPECT_EQ(w->cbo->count(), 0);
    EXPECT_TRUE(w->cbo->lineEdit()->placeholderText().contains("SERVICE")) << w->cbo->lineEdit()->placeholderText().toStdString();
    EXPECT_TRUE(w->cbo->lineEdit()->placeholderText().contains("F3"));
    EXPECT_TRUE(w->cbo->currentText().isEmpty());  // a hint, never the line's text

    // A line, then Alt+Down below it and again: one empty line waits under it, numbered.
    QTest::keyClicks(w->cbo->lineEdit(), "Visit");
    QTest::keyClick(focus(), Qt::Key_Right, Qt::AltModifier);
    QTest::keyClick(focus(), Qt::Key_Right, Qt::AltModifier);
    typeCell(w, "100");
    // Back to the first line, with the empty second line already waiting. The first Alt+Down moves
    // there, and the next two must not add a third.
    w->msg->setCurrentCell(0, frmService::colService);
    QTest::keyClick(focus(), Qt::Key_Down, Qt::AltModifier);
    QTest::keyClick(focus(), Qt::Key_Down, Qt::AltModifier);
    QTest::keyClick(focus(), Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(w->msg->rowCount(), 2);
    for (int r = 0; r < w->msg->rowCount(); ++r)
        EXPECT_EQ(cell(w, r, frmService::colNo), QString::number(r + 1));
    // The empty line adds nothing: 100 + 10 + 0.20.
    EXPECT_EQ(w->txtNetBalance->text(), "110.20");
    // Nothing of the hint is saved.
    QTest::keyClick(focus(), Qt::Key_F5);
    EXPECT_EQ(tally(db(), "SELECT COUNT(*) FROM tblService WHERE Particulars = 'Visit'"), 1);
}

TEST_P(ServiceWindowTest, AnInclusiveReceiptShowsTakesAndKeepsTheAmountEntered)
{
    const struct {
        // The gross is not simply the quotient rounded. 100 / 1.102 is 90.744, but 90.74 + 9.07 +
        // 0.18 makes 99.99, so the gross takes the cent left over and becomes 90.75. For 2 it is
        // the same: 1.81 + 0.18 + 0.00 is 1.99, and the gross becomes 1.82.
        const char *amount, *tax, *cess, *gross;
    } cases[] = {{"100", "10", "2", "90.75"}, {"2", "10", "2", "1.82"}, {"8", "10", "2", "7.25"}, {"1000", "12", "3", "890.00"}};
    frmService* w = open();
    ASSERT_TRUE(w);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        // One window serves all four cases, so it starts a new receipt each time. The tick and the
        // percentages are set after this call, on the new receipt.
        w->LoadWindow("ServiceReceipt", false, 0);
        w->chkInclusive->setChecked(true);
        for (const auto& [box, text] : {std::pair{w->txtStPer, c.tax}, std::pair{w->txtcessPer, c.cess}}) {
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, text);
        }
        QTest::keyClick(focus(), Qt::Key_F9);
        QTest::keyClicks(w->cbo->lineEdit(), "Visit");
        QTest::keyClick(focus(), Qt::Key_Right, Qt::AltModifier);
        QTest::keyClick(focus(), Qt::Key_Right, Qt::AltModifier);
        typeCell(w, c.amount);
        const QString entered = fig::amount(QString(c.amount).toDouble());
        EXPECT_EQ(w->txtNetBalance->text(), entered);
        EXPECT_EQ(w->txtBalance->text(), c.gross);
        // Read before F5, as the window moves on to the next receipt once this one is saved. The
        // first save asks for a starting number and its default is the number shown, so the id
        // holds there too.
        const qint64 id = w->receipt().VchID;
        QTest::keyClick(focus(), Qt::Key_F5);
        EXPECT_EQ(fig::amount(db().scalar("SELECT MAX(NETAMOUNT) FROM tblService WHERE VchId = ?", {id}).toDouble()), entered);
        // Adds the debits in cash for gross, tax and cess. They must make exactly the amount
        // entered, like the net in the window and the net stored.
        EXPECT_EQ(fig::amount(db().scalar("SELECT SUM(AmountD) FROM tblVoucher WHERE Particulars = ? AND DrLID = 3 AND "
                                          "TrType = 'ServiceReceipt'",
                                          {QString::number(id)})
                                  .toDouble()),
                  entered);
    }
}
