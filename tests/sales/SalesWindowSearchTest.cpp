// The sales window's keys beyond the item grid: the bill list and typed search, stepping from
// bill to bill, the buttons' captions, cancel and delete, the tabs, a bill converted to another
// type, snapshot files and the extra-accounts grid.
#include "SalesWindowFixture.h"

#include "platform/AppPaths.h"
#include "platform/Dialogs.h"
#include "platform/Tray.h"
#include "sales/window/frmRecoverFiles.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

using namespace salestest;

// Sends keys and clicks to the sales window and compares its widgets, the bill in memory and the
// stored tables. threeBills() saves bills without the window, and the tests then reach them
// through the bill list, Page Down or snapshot files. Questions take their answers from msgs(), so
// an answer is queued before the key that asks. When a key makes the window close itself,
// expectClosed() has to follow, or w would be left pointing at a deleted window.
// SalesWindowAccountsTest reuses these helpers with a line already typed and the extra-accounts
// grid in front.
class SalesWindowSearchTest : public SalesWindowDbTest {
protected:
    // Bills 1 to 3 of Sales saved through the engine: 1 dated the day before, 3 on another computer.
    void threeBills()
    {
        QDir(sd::paths::temp() + "/" + gstrDatabaseName).removeRecursively();  // no snapshots of an earlier test
        for (int i = 0; i < 3; ++i) {
            newBill();
            type("A1", "1");
            ASSERT_EQ(save(), sales::SalesSave::Result::Saved);
        }
        // The two updates give each filter of the bill list one bill to leave out: the date drops
        // bill 1, the computer name drops bill 3.
        db().exec("UPDATE tblSales SET InvDate = ? WHERE InvId = 1", {AppState.gdtAppDate.addDays(-1)});
        db().exec("UPDATE tblSales SET ComputerName = 'OTHER' WHERE InvId = 3");
    }
    QStringList listed() const
    {
        QStringList t;
        auto* l = w->findChild<QListWidget*>("lstBillNos");
        // Only the part before the first " - " is kept; an entry without that separator, such as
        // <New>, comes back whole.
        for (int i = 0; i < l->count(); ++i)
            t << l->item(i)->text().section(" - ", 0, 0);
        return t;
    }
    // The key goes to the widget that has the focus, as a real one would, and to the window itself
    // when nothing has it. What a key does can therefore depend on where the test last put the
    // focus.
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QWidget* f = QApplication::focusWidget();
        QTest::keyClick(f ? f : static_cast<QWidget*>(w), k, m);
    }
    // An item and its quantity typed into the next line.
    void line(const QString& code, const QString& qty)
    {
        typeCell(code);
        // The cursor may stop at the MRP cell between code and quantity; an extra Return passes
        // it.
        if (at().y() == sales::colMRP)
            QTest::keyClick(editor(), Qt::Key_Return);
        typeCell(qty);
    }
    template <class T>
    T* child(const char* name) const
    {
        return w->findChild<T*>(QString::fromLatin1(name));
    }
    // The window closed itself: the fixture must not delete it again.
    void expectClosed()
    {
        QPointer<frmEasySales> gone = w;
        // Waiting runs the event loop, which is where a deferred deletion is carried out. The
        // 30000 ms are a limit, and the wait ends as soon as the window is gone.
        EXPECT_TRUE(QTest::qWaitFor([&] { return gone.isNull(); }, 30000));
        // If the window is still there after the wait, w keeps it so that TearDown() can delete
        // it.
        if (gone.isNull())
            w = nullptr;
    }
};
SD_DB_TEST_SUITE(SalesWindowSearchTest);

TEST_P(SalesWindowSearchTest, F3ListsThisComputersBillsFromTheDateAndTypingNarrowsIt)
{
    threeBills();
    open();
    key(Qt::Key_F3);
    ASSERT_TRUE(child<QWidget>("fraSearch")->isVisible());
    EXPECT_EQ(listed(), QStringList({"<New>", "2"}));
    key(Qt::Key_F3);  // again: the panel goes
    EXPECT_FALSE(child<QWidget>("fraSearch")->isVisible());
    key(Qt::Key_F3, Qt::ShiftModifier);  // every computer's
    // Shift lifts only the computer filter: bill 3 appears, while bill 1 is still left out by its
    // date.
    EXPECT_EQ(listed(), QStringList({"<New>", "2", "3"}));

    auto* search = child<QLineEdit>("txtSearchVchNo");
    search->setFocus();
    QTest::keyClicks(search, "3");
    EXPECT_EQ(listed(), QStringList({"3"}));
    // The box now holds 3', which matches no bill. An empty list and no message show that the
    // quote did not upset the lookup.
    QTest::keyClicks(search, "'");  // a quote is only a character to look for
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_TRUE(msgs().messages.empty());

    // A bill chosen in the list is loaded.
    key(Qt::Key_F3, Qt::ShiftModifier);  // hides
    // Showing the panel again fills the list anew, although the last search had left it empty.
    key(Qt::Key_F3, Qt::ShiftModifier);
    auto* list = child<QListWidget>("lstBillNos");
    list->setFocus();
    // The rows are <New>, 2 and 3, so row 2 is bill 3; moving the current row is enough to load
    // it.
    list->setCurrentRow(2);
    EXPECT_EQ(w->bill().InvID, 3);
    EXPECT_EQ(w->vchType().blnEditMode, true);
}

TEST_P(SalesWindowSearchTest, PageUpAndPageDownAskThenStepThroughTheTypesBills)
{
    threeBills();
    open();
    const struct {
        Qt::Key key;
        qint64 invId;  // 0: a new bill
    } steps[] = {{Qt::Key_PageDown, 3}, {Qt::Key_PageDown, 2}, {Qt::Key_PageUp, 3}, {Qt::Key_PageUp, 0}};
    // From a new bill Page Down goes to the latest, 3, and then to 2. Page Up returns to 3 and,
    // with no later bill, ends at a new one.
    for (const auto& s : steps) {
        msgs().answers.push_back(sd::MsgResult::Yes);
        // The focus goes back to the item grid before each step, because a combo would keep the
        // key for itself.
        w->grid()->setFocus();
        key(s.key);
        // Outside edit mode the bill's InvID is not looked at; 0 stands for a new bill.
        EXPECT_EQ(w->vchType().blnEditMode ? w->bill().InvID : 0, s.invId);
    }
    EXPECT_TRUE(msgs().saw("Do you want to clear this entry and load new Transaction"));
    EXPECT_TRUE(msgs().saw("Do you want to clear this entry and load previous Transaction"));
    // In a combo the keys are the combo's: nothing is asked.
    msgs().clear();
    child<QComboBox>("cboMOP")->setFocus();
    key(Qt::Key_PageDown);
    EXPECT_TRUE(msgs().messages.empty());
    // The last step ended at a new bill, and it is still there: the key in the combo loaded
    // nothing.
    EXPECT_FALSE(w->vchType().blnEditMode);
}

TEST_P(SalesWindowSearchTest, ButtonsFollowTheHeldKeysAndF7CancelsOrDeletesOnlyASavedBill)
{
    threeBills();
    open();
    auto* cancel = child<QPushButton>("cmdcancel");
    auto* saveButton = child<QPushButton>("cmdSave");
    // The window holds a new bill here, so F7 has nothing to cancel; it explains itself and the
    // three stored bills stay.
    key(Qt::Key_F7);
    EXPECT_TRUE(msgs().saw("Select the entry at edit mode and try to delete"));
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 3);

    msgs().answers.push_back(sd::MsgResult::Yes);
    key(Qt::Key_PageDown);  // bill 3
    ASSERT_EQ(w->bill().InvID, 3);
    // Press and release go to the same widget, so the caption is checked both while the key is
    // held and after it is let go.
    QWidget* f = QApplication::focusWidget() ? QApplication::focusWidget() : w;
    QTest::keyPress(f, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(saveButton->text(), "SaveAs [F5]");
    QTest::keyRelease(f, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(saveButton->text(), "Update [F5]");
    QTest::keyPress(f, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_EQ(cancel->text(), "Delete [F7]");
    QTest::keyRelease(f, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_EQ(cancel->text(), "Cancel [F7]");

    // F7 asks and cancels: the bill keeps its number, the window closes.
    msgs().answers.push_back(sd::MsgResult::Yes);
    key(Qt::Key_F7);
    EXPECT_TRUE(msgs().saw("Are you sure to Cancel this entry"));
    expectClosed();
    // Cancelling only marks the row: it is still found under InvId 3, with Cancelled set to 1.
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales WHERE InvId = 3 AND Cancelled = 1"), 1);

    // A cancelled bill offers deletion without Shift; Shift+F7 deletes.
    open();
    msgs().answers.push_back(sd::MsgResult::Yes);
    key(Qt::Key_PageDown);
    ASSERT_EQ(w->bill().InvID, 3);
    // Letting go of a plain key carries no modifier, so the caption read next comes from the
    // bill's cancelled state and not from a held Shift.
    QTest::keyRelease(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_A);
    EXPECT_EQ(cancel = child<QPushButton>("cmdcancel"), cancel);
    EXPECT_EQ(child<QPushButton>("cmdcancel")->text(), "Delete [F7]");
    msgs().answers.push_back(sd::MsgResult::Yes);
    key(Qt::Key_F7, Qt::ShiftModifier);
    EXPECT_TRUE(msgs().saw("Are you sure to delete this entry"));
    expectClosed();
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales WHERE InvId = 3"), 0);
    // Deleting has to take the item rows along with the bill's own row.
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSalesItem WHERE InvID = 3"), 0);
}

TEST_P(SalesWindowSearchTest, F4WalksTheVisibleTabsAndBackToTheFirst)
{
    open();
    auto* tabs = child<QTabWidget>("tabSales");
    QList<int> seen;
    // The walk stops once F4 is back at tab 0. The tab count is the upper bound, so a walk that
    // never returns fails the check on the last tab instead of running on.
    for (int i = 0; i < tabs->count() && (seen.isEmpty() || seen.last() != 0); ++i) {
        w->grid()->setFocus();
        key(Qt::Key_F4);
        seen << tabs->currentIndex();
    }
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen.last(), 0);
    for (int t : seen)
        EXPECT_TRUE(tabs->isTabVisible(t)) << t;
    EXPECT_FALSE(seen.contains(1));  // customer rates are off for the type
}

TEST_P(SalesWindowSearchTest, ConvertOpensASecondWindowOfTheOtherTypeWithTheSameLines)
{
    open();
    line("A1", "3");
    w->grid()->setFocus();
    key(Qt::Key_F3);
    auto* types = child<QComboBox>("cboSalesVchType");
    const int petty = types->findText("Petty Sales");
    // findText() gives -1 when the type is not in the combo, and the test stops here rather than
    // convert to no type.
    ASSERT_GE(petty, 0);
    types->setCurrentIndex(petty);
    QPointer<frmEasySales> second = w->OpenAsNewVoucher(types->currentText());
    ASSERT_TRUE(second);
    EXPECT_EQ(second->vchType().VchType, "Petty Sales");
    ASSERT_EQ(second->bill().msg.lineCount(), 1);
    EXPECT_EQ(second->bill().msg.rowData(1), 1);
    EXPECT_DOUBLE_EQ(second->bill().msg.num(1, sales::colQty), 3);
    EXPECT_DOUBLE_EQ(second->bill().Balance, w->bill().Balance);
    // The converted bill takes a number of its own type, where it is the first.
    EXPECT_EQ(second->bill().VchNo, "1");
    EXPECT_EQ(w->bill().msg.lineCount(), 1);  // the first window as it was
    // The fixture knows only w, so the second window is deleted by the test.
    delete second.data();
}

TEST_P(SalesWindowSearchTest, SnapshotsAreWrittenInTheCompanyFolderAndOnlyRealOnesReadBack)
{
    threeBills();
    open();
    msgs().answers.push_back(sd::MsgResult::Yes);
    key(Qt::Key_PageDown);
    ASSERT_EQ(w->bill().InvID, 3);
    w->cmdExportClick();
    const QString folder = sd::paths::temp() + "/" + gstrDatabaseName;
    const QString file = folder + "/Sales_3_3.tra";
    EXPECT_TRUE(msgs().saw("File uploded to " + file));
    ASSERT_TRUE(QFile::exists(file));

    // A typed number cannot lead the file out of the folder.
    w->findChild<QLineEdit*>("txtVchNo")->setText("7/../x");
    w->cmdExportClick();
    const QStringList files = QDir(folder).entryList({"*.tra"});
    // threeBills() emptied the folder, so the two files are the first snapshot and the one just
    // written under the altered number.
    EXPECT_EQ(files.size(), 2) << files.join(" ").toStdString();
    EXPECT_TRUE(QDir(sd::paths::temp()).entryList({"*.tra"}).isEmpty());

    // Read back into a new bill: the lines and their items; Save stays off.
    open();
    const QString bad = folder + "/Sales_bad.tra";
    QFile b(bad);
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    b.write("not a bill at all");
    b.close();
    // A file that cannot be read as a bill is refused with false, and the open bill is left
    // without lines.
    EXPECT_FALSE(w->ImportSnapshot(bad));
    EXPECT_EQ(w->bill().msg.lineCount(), 0);
    ASSERT_TRUE(w->ImportSnapshot(file));
    ASSERT_EQ(w->bill().msg.lineCount(), 1);
    EXPECT_EQ(w->bill().msg.rowData(1), 1);
    // One A1 at 100 plus 18 % tax makes 118.
    EXPECT_DOUBLE_EQ(w->bill().Balance, 118);
    EXPECT_FALSE(child<QPushButton>("cmdSave")->isEnabled());
}

// Prepares a bill of 1180 and the tab with the extra-accounts grid, so each test starts at the
// first account line. Status messages are collected in trays, because a refused entry is explained
// there and not in msgs().
class SalesWindowAccountsTest : public SalesWindowSearchTest {
protected:
    void SetUp() override
    {
        SalesWindowSearchTest::SetUp();
        if (IsSkipped())
            return;
        db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID) VALUES (400, 'FREIGHT', 'FREIGHT', 6)");
        // The type's settings have to be stored before open(), so that the new window is built
        // with them.
        db().exec("UPDATE tblVchType SET DEFTAXMODEID = 1, GeneralSettings = GeneralSettings || 'blnExtraAccounts;' "
                  "WHERE VchTypeID = 1");
        Module2::SetTrayDisabled(true);
        // The hook captures this fixture, so the one it replaces is kept for TearDown() to put
        // back.
        previous = Module2::SetStatusMessageHook([this](const QString& t) { trays << t; });
        open();
        line("A1", "10");  // taxable 1000, tax 180
        child<QTabWidget>("tabSales")->setCurrentIndex(6);
        accounts = child<QTableWidget>("msgAccounts");
        accounts->setFocus();
    }
    void TearDown() override
    {
        Module2::SetStatusMessageHook(previous);
        SalesWindowSearchTest::TearDown();
    }
    // Enters the cell and types into its editor, then Enter.
    void cell(int row, int col, const QString& text, bool enter = true)
    {
        accounts->setCurrentCell(row, col);
        QWidget* e = GridCellEditor::ShownEditor(accounts);
        ASSERT_TRUE(e) << col;
        // A combo cell is typed through the combo's own line edit; for the other cells the editor
        // itself is the line edit.
        if (auto* c = qobject_cast<QComboBox*>(e))
            e = c->lineEdit();
        static_cast<QLineEdit*>(e)->selectAll();
        QTest::keyClicks(e, text);
        // Without Enter the text stays in the open editor, which lets a test see what typing alone
        // has already changed.
        if (enter)
            QTest::keyClick(e, Qt::Key_Return);
    }
    QTableWidget* accounts = nullptr;
    QStringList trays;
    Module2::StatusMessageHook previous;
};
SD_DB_TEST_SUITE(SalesWindowAccountsTest);

TEST_P(SalesWindowAccountsTest, ADeductionOnTheTaxComesOffTheBill)
{
    const double before = w->bill().Balance;
    ASSERT_DOUBLE_EQ(before, 1180);
    // The columns used below are 1 for the ledger, 2 for the base, 4 for the sign, 5 for the
    // percentage and 6 for the amount.
    cell(0, 1, "FREIGHT");
    cell(0, 2, "Tax", false);  // the combo offers "Taxable": Delete takes the offer back
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    cell(0, 4, "-");
    cell(0, 5, "10", false);
    // 10 % of the 180 tax is 18.00. No Enter was sent, so the amount follows the typing.
    EXPECT_EQ(accounts->item(0, 6)->text(), "18.00");
    EXPECT_EQ(child<QLabel>("txtAccBalDisplay")->text(), "-18.00");
    // The minus sign turns the 18 into a deduction: 1180 becomes 1162.
    EXPECT_DOUBLE_EQ(w->bill().Balance, before - 18);
    ASSERT_EQ(w->bill().Accounts.size(), 1);
    EXPECT_EQ(w->bill().Accounts[0].LedgerID, 400);

    // A figure typed on a line whose base is a bill total is refused, with the reason.
    cell(0, 2, "Taxable");
    cell(0, 6, "5", false);
    EXPECT_TRUE(trays.contains("Change Apply on to custom and remove percentage value to proceed"));
    EXPECT_DOUBLE_EQ(w->bill().Accounts[0].Amount, 100);  // 10 % of 1000, not 5
    // Letters are no figures.
    cell(1, 5, "abc", false);
    // A cell that was never filled has no item in a QTableWidget, so a null item counts as empty
    // too.
    EXPECT_TRUE(accounts->item(1, 5) == nullptr || accounts->item(1, 5)->text().isEmpty());
}

TEST_P(SalesWindowAccountsTest, ALineWithoutLedgerStopsTheSave)
{
    // The line gets a base and a percentage but no ledger in column 1, which is what the save has
    // to object to.
    cell(0, 2, "Taxable");
    cell(0, 5, "10", false);
    // Moving to another cell leaves the percentage editor, which still holds the typed 10.
    accounts->setCurrentCell(0, 0);
    w->grid()->setFocus();
    key(Qt::Key_F5);
    EXPECT_TRUE(msgs().saw("Accounts details changed. please confirm it."));
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 0);
}

TEST_P(SalesWindowSearchTest, TheRecoveryWindowOpensOnlySalesSnapshotsEachInAWindowOfItsOwn)
{
    threeBills();
    open();
    msgs().answers.push_back(sd::MsgResult::Yes);
    key(Qt::Key_PageDown);
    w->cmdExportClick();
    const QString folder = sd::paths::temp() + "/" + gstrDatabaseName;
    // The copy holds a sales bill under a purchase name, so its refusal below shows that the file
    // name decides.
    QFile::copy(folder + "/Sales_3_3.tra", folder + "/Purchase_3_3.tra");
    QFile::copy(folder + "/Sales_3_3.tra", folder + "/Sales_9_9.TRA");
    QFile(folder + "/notes.txt").open(QIODevice::WriteOnly);

    // The extension matches in either case, and notes.txt is left out.
    EXPECT_EQ(frmRecoverFiles::ListRecoveryFiles(folder), QStringList({"Purchase_3_3.tra", "Sales_3_3.tra", "Sales_9_9.TRA"}));
    EXPECT_TRUE(frmRecoverFiles::ListRecoveryFiles(folder + "/none").isEmpty());
    EXPECT_EQ(frmRecoverFiles::OpenRecoveryFile("Purchase_3_3.tra"), nullptr);
    // The file does exist in the folder, but a name with a path in it is refused.
    EXPECT_EQ(frmRecoverFiles::OpenRecoveryFile("../Sales_3_3.tra"), nullptr);

    auto* recover = qobject_cast<frmRecoverFiles*>(sd::openRegisteredWindow({"frmRecoverFiles"}));
    ASSERT_TRUE(recover);
    ASSERT_EQ(recover->lsvmain->count(), 3);
    recover->lsvmain->item(0)->setCheckState(Qt::Checked);
    recover->lsvmain->item(1)->setCheckState(Qt::Checked);
    recover->lsvmain->item(2)->setCheckState(Qt::Checked);
    // The windows open before the click are remembered, so that only those the click adds are
    // counted.
    const auto before = QApplication::topLevelWidgets();
    recover->cmdOpenClick();
    QList<frmEasySales*> opened;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<frmEasySales*>(t); s && s != w && !before.contains(t))
            opened << s;
    ASSERT_EQ(opened.size(), 2);  // the two sales files, not the purchase
    for (frmEasySales* s : opened) {
        EXPECT_EQ(s->bill().msg.rowData(1), 1);
        // These windows belong to nobody in the test, so each is deleted once it has been checked.
        delete s;
    }
}

TEST_P(SalesWindowSearchTest, TheAdvancedTabFillsTheBillFromTicksOfNotesAndOfOneEnquiry)
{
    db().exec("UPDATE tblVchType SET GeneralSettings = GeneralSettings || 'BLNDELIVERYNOTE;' WHERE VchTypeID = 1");
    db().exec("INSERT INTO tblStockJournal (VchID, VchNo, VchDate, VchType, LedgerID, TaxType) VALUES "
              "(1, 'D1', ?, 'Delivery Note', 200, 'VAT'), (2, 'D2', ?, 'Delivery Note', 200, 'VAT')",
              {AppState.gdtAppDate, AppState.gdtAppDate});
    // Both notes hold item 1 at the same rate, 2 in the first and 3 in the second, so that billing
    // them together can merge them.
    db().exec("INSERT INTO tblStockJournalDetail (VchID, ItemID, QtyOut, Srate) VALUES (1, 1, 2, 10), (2, 1, 3, 10)");
    open();
    auto* notes = child<QListWidget>("lstDeliveryNote");
    auto* refresh = child<QPushButton>("cmdFill");
    ASSERT_FALSE(refresh->isHidden());  // the type takes delivery notes
    refresh->click();  // the general customer has no notes to bill
    EXPECT_TRUE(msgs().saw("Delivery note processing is not possible to a Cash/ General Customer"));
    EXPECT_EQ(notes->count(), 0);

    // The customer is set in the bill and in its box directly, without going through the party
    // picker.
    w->bill().PartyID = 200;
    w->bill().Party = "PARTY A";
    w->findChild<QLineEdit*>("txtParty")->setText("PARTY A");
    refresh->click();
    ASSERT_EQ(notes->count(), 2);
    notes->setFocus();
    notes->item(0)->setCheckState(Qt::Checked);
    notes->item(1)->setCheckState(Qt::Checked);
    ASSERT_EQ(w->bill().msg.lineCount(), 1);
    // The two notes share one line: 2 + 3 = 5.
    EXPECT_DOUBLE_EQ(w->bill().msg.num(1, sales::colQty), 5);
    EXPECT_EQ(w->bill().NoteIDs, "1,2");
    notes->item(0)->setCheckState(Qt::Unchecked);
    notes->item(1)->setCheckState(Qt::Unchecked);  // none left: an empty bill for the same customer
    EXPECT_EQ(w->bill().msg.lineCount(), 0);
    EXPECT_EQ(w->bill().PartyID, 200);
    EXPECT_EQ(notes->count(), 2);

    // Enquiries: none open is said; of two, only the last ticked stays ticked and fills the bill.
    msgs().clear();
    child<QPushButton>("cmdRefreshEnquiry")->click();
    EXPECT_TRUE(msgs().saw("No Enquiries with  'To Be Processed' Status Found"));
    EXPECT_EQ(notes->count(), 0);  // notes and enquiries exclude each other
    db().exec("INSERT INTO tblEnquiry (EnqID, EnqNo, EnqDate, CustomerName, Status) VALUES (5, 1, ?, 'RAVI', "
              "'To Be Processed'), (6, 2, ?, 'MINI', 'To Be Processed')",
              {AppState.gdtAppDate, AppState.gdtAppDate});
    db().exec("INSERT INTO tblEnquiryItem (EnqID, SlNo, ItemID, Qty, Rate) VALUES (5, 1, 1, 2, 90), (6, 1, 2, 1, 45)");
    child<QPushButton>("cmdRefreshEnquiry")->click();
    auto* enquiries = child<QListWidget>("lstSalesEnquiry");
    ASSERT_EQ(enquiries->count(), 2);
    enquiries->setFocus();
    enquiries->item(0)->setCheckState(Qt::Checked);
    enquiries->item(1)->setCheckState(Qt::Checked);
    // Ticking the second enquiry takes the tick off the first, so the bill holds only enquiry 6,
    // with its customer MINI and its one line of item 2.
    EXPECT_EQ(enquiries->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(w->bill().EnqIds, "6");
    EXPECT_EQ(w->bill().Party, "MINI");
    ASSERT_EQ(w->bill().msg.lineCount(), 1);
    EXPECT_EQ(w->bill().msg.rowData(1), 2);
}

TEST_P(SalesWindowSearchTest, ANoteOpensFromTheListForWhoMayEditNotesAndTheHeaderBoxesKeepFiveLines)
{
    db().exec("UPDATE tblVchType SET GeneralSettings = GeneralSettings || 'BLNDELIVERYNOTE;' WHERE VchTypeID = 1");
    db().exec("INSERT INTO tblStockJournal (VchID, VchNo, VchDate, VchType, LedgerID, TaxType) VALUES "
              "(7, 'D7', ?, 'Delivery Note', 200, 'VAT')",
              {AppState.gdtAppDate});
    open();
    w->bill().PartyID = 200;
    w->bill().Party = "PARTY A";
    w->findChild<QLineEdit*>("txtParty")->setText("PARTY A");
    child<QPushButton>("cmdFill")->click();
    auto* notes = child<QListWidget>("lstDeliveryNote");
    ASSERT_EQ(notes->count(), 1);
    // The page with the list has to be in front, so that the note has a place on screen to click.
    child<QTabWidget>("tabSales")->setCurrentWidget(notes->parentWidget());
    // The right button on the note, as the desktop hands it to the list.
    auto rightClick = [&] {
        // The event carries a position and no item, so it has to fall on the first note, in the
        // viewport's own coordinates.
        const QPoint at = notes->visualItemRect(notes->item(0)).center();
        QContextMenuEvent ev(QContextMenuEvent::Mouse, at, notes->viewport()->mapToGlobal(at));
        QApplication::sendEvent(notes->viewport(), &ev);
    };
    // A clerk without the delivery notes' edit right is refused; with it, the note is asked for.
    AppState.gblnAdminUser = false;
    AppState.gstrUserName = "CLERK";
    AppState.gstrUserRights = "SALES=111111100;";
    msgs().clear();
    rightClick();
    EXPECT_EQ(msgs().last(), "User Permission denied for all Activities.");
    // The only change is the added DELIVERYNOTE entry, so the different message comes from that
    // right.
    AppState.gstrUserRights = "SALES=111111100;DELIVERYNOTE=010010000;";
    msgs().clear();
    rightClick();
    EXPECT_EQ(msgs().last(), "The Delivery Note window is not available in this version.");
    // The right button must not tick the note, as a tick would bill it.
    EXPECT_EQ(notes->item(0)->checkState(), Qt::Unchecked);

    // Enter adds lines up to five, then moves on; leaving trims the trailing blanks and breaks.
    for (const char* name : {"txtDeliveryNote", "txtOrder"}) {
        SCOPED_TRACE(name);
        auto* box = child<QPlainTextEdit>(name);
        box->setFocus();
        box->clear();
        for (int i = 1; i <= 5; ++i) {
            QTest::keyClicks(box, QString("line %1  ").arg(i));
            // The first four Returns add a line each; the fifth finds five lines and moves the
            // focus on.
            QTest::keyClick(box, Qt::Key_Return);
        }
        EXPECT_FALSE(box->hasFocus());
        EXPECT_EQ(box->toPlainText(), "line 1  \nline 2  \nline 3  \nline 4  \nline 5");
    }
}
