// The accounts voucher window as a bookkeeper uses it: opened from the launcher, lines typed from
// the keyboard, F5, the receipt taken for another window, the keys and the settlement dialog.
#include "AccountsFixture.h"

#include "books/engine/BillWise.h"
#include "books/window/frmReceipt.h"
#include "books/window/frmReceiptBillWise.h"
#include "core/grid/GridCellEditor.h"
#include "core/print/BillPrintRecord.h"
#include "core/print/PrintService.h"
#include "core/ui/WindowRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace accountstest;

class AccountsWindowTest : public AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        // A skip inside the base SetUp returns from that function alone, so it has to be checked
        // here before the windows are registered.
        if (IsSkipped())
            return;
        books::registerWindows();
        // The handler keeps every job in printed and returns true, which the window takes as a job
        // that printed. It captures this, so it must be replaced before the fixture is destroyed;
        // setHandler returns the handler it replaces, and that one is kept for TearDown.
        previousPrint = sd::print::setHandler([this](const sd::print::PrintJob& j) {
            printed.push_back(j);
            return true;
        });
    }
    void TearDown() override
    {
        // The window goes first, while the handlers and the database it was opened on are still
        // there. If the test already closed it, the QPointer is null and deleting null does
        // nothing.
        delete w.data();
        sd::print::setHandler(std::move(previousPrint));
        // The settlement tests install runners that capture their own local variables by
        // reference, so a runner must not outlive its test.
        frmReceiptBillWise::setRunner(nullptr);
        AccountsDbTest::TearDown();
    }
    // Replaces the current window by one from the window registry. Deleting the old window sends
    // it no close event, so a test may call this while unsaved lines are on screen and no question
    // is asked.
    void open(const QString& kind, bool edit = false, qint64 id = 0)
    {
        delete w.data();
        sd::OpenRequest r;
        r.windowClass = "frmReceipt";
        r.vchType = kind;
        r.editMode = edit;
        r.id = id;
        // The cast gives null both when no window came back and when it is of another class, so
        // the one check after it covers both.
        w = qobject_cast<frmReceipt*>(sd::openRegisteredWindow(r));
        ASSERT_TRUE(w);
        w->show();
        // Keys and focus checks need an active window, and the zero wait lets pending show and
        // focus events run before the first key is sent.
        QApplication::setActiveWindow(w);
        QTest::qWait(0);
    }
    // The widget now open over the grid: cbo while a ledger is being entered, txtfloat while an
    // amount is. Tests compare against these two to know which cell the cursor reached.
    QWidget* editor() const { return GridCellEditor::ShownEditor(w->msg); }
    // A line typed as a bookkeeper types it: ledger, Enter, amount, Enter.
    void typeLine(const QString& ledger, const QString& amount)
    {
        // Enter on an amount already opens the ledger editor of the next row, so End is needed
        // just for the first line. This is what lets typeLine be called several times in a row.
        if (!editor())
            QTest::keyClick(w->txtNarration, Qt::Key_End);  // End: to the grid's first line
        ASSERT_EQ(editor(), w->cbo);
        QTest::keyClicks(w->cbo->lineEdit(), ledger);
        QTest::keyClick(w->cbo->lineEdit(), Qt::Key_Return);
        ASSERT_EQ(editor(), w->txtfloat);
        QTest::keyClicks(w->txtfloat, amount);
        QTest::keyClick(w->txtfloat, Qt::Key_Return);
    }
    // A window closed by the user is destroyed through a deferred delete, which Qt holds back
    // until control returns to an event loop. Sending those events by hand makes w turn null at
    // once; without this call a closed window would still look open to the checks.
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Turns null by itself when the window is destroyed, so EXPECT_FALSE(w) proves a close and
    // EXPECT_TRUE(w) proves that the window stayed.
    QPointer<frmReceipt> w;
    std::vector<sd::print::PrintJob> printed;
    sd::print::PrintHandler previousPrint;
};
SD_DB_TEST_SUITE(AccountsWindowTest);

TEST_P(AccountsWindowTest, PaymentFromTheKeyboardSavesAndOffersTheNextNumber)
{
    open("Payment");
    EXPECT_EQ(w->windowTitle(), "Payment(Payment)");
    EXPECT_EQ(w->cboDrCr->currentText(), "Cr");
    EXPECT_TRUE(w->cboDrCr->isEnabled());
    EXPECT_EQ(w->cboLedger->currentData().toLongLong(), kCash);
    EXPECT_EQ(w->txtVchNo->text(), "1");
    typeLine("RENT", "1200");
    typeLine("ELECTRICITY", "300.50");
    EXPECT_EQ(w->txtBalance->text(), "1500.50");
    EXPECT_EQ(w->msg->rowCount(), 3);  // two lines and the empty one
    // The cast gives both arms of the conditional a common type. The key goes to the amount editor
    // if it is still open, otherwise to the window.
    QTest::keyClick(w->txtfloat->isVisible() ? static_cast<QWidget*>(w->txtfloat) : w, Qt::Key_F5);

    EXPECT_EQ(count("SELECT COUNT(*) FROM tblNotes WHERE VchType = 'Payment' AND VchNo = '1' AND CrLid = 3"), 2);
    // Credits count as negative: 1200 + 300.50 paid out of cash leaves -1500.50.
    EXPECT_DOUBLE_EQ(balance(kCash), -1500.50);
    // Saving a new voucher keeps the window open, emptied and with the next number, whereas saving
    // a reopened one closes it, as the second half shows.
    ASSERT_TRUE(w);
    EXPECT_EQ(w->txtVchNo->text(), "2");
    EXPECT_EQ(w->txtBalance->text(), "0.00");
    EXPECT_EQ(w->voucher().Lines.size(), 0);

    // Reopened, ELECTRICITY becomes 350.00 and is saved: one voucher, and the window closes.
    const qint64 id = db().scalar("SELECT MIN(VchId) FROM tblNotes").toLongLong();
    open("Payment", true, id);
    EXPECT_EQ(w->msg->item(1, 2)->text(), "300.50");
    EXPECT_TRUE(w->cmdcancel->isEnabled());
    w->msg->setFocus();
    // Row 1 is the second line and column 2 the amount; making the cell current opens its editor.
    w->msg->setCurrentCell(1, 2);
    ASSERT_EQ(editor(), w->txtfloat);
    // Without the selection the typed digits would be added to 300.50 instead of replacing it.
    w->txtfloat->selectAll();
    QTest::keyClicks(w->txtfloat, "350.00");
    // No Enter comes first, so the save must take the 350.00 from the open editor, not from the
    // cell.
    QTest::keyClick(w->txtfloat, Qt::Key_F5);
    settle();
    EXPECT_FALSE(w);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT VchId) FROM tblNotes"), 1);
    // The edit replaces the earlier posting: 350, not 300.50 + 350 = 650.50.
    EXPECT_DOUBLE_EQ(balance(kElectricity), 350);
}

TEST_P(AccountsWindowTest, ReceiptIsCashOnDrLockedAndTheChequeTabFollowsTheType)
{
    open("Receipt");
    EXPECT_EQ(w->cboDrCr->currentText(), "Dr");
    // A payment leaves this box enabled; a receipt is fixed on Dr.
    EXPECT_FALSE(w->cboDrCr->isEnabled());
    EXPECT_EQ(w->cboLedger->currentData().toLongLong(), kCash);
    EXPECT_FALSE(w->SSTab1->isTabVisible(1));
    open("ReceiptCheque");
    EXPECT_EQ(w->windowTitle(), "Receipt Cheque(Receipt Cheque)");
    EXPECT_TRUE(w->SSTab1->isTabVisible(1));
    EXPECT_EQ(w->cboStatus->itemText(0), "<UNKNOWN>");
}

// The kind's first voucher asks where its numbers start: Esc there saves nothing. After a save the
// cursor waits in the next receipt's first ledger, where a name typed at once starts its line.
TEST_P(AccountsWindowTest, EscOnTheStartingNumberSavesNothingAndTheNextReceiptStartsAtItsLedger)
{
    open("Receipt");
    typeLine("RAVI", "40");
    // Replies for the input prompt are queued before the key that raises it; nullopt stands for
    // leaving the prompt with Esc.
    script->inputs = {std::nullopt};
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    EXPECT_EQ(script->prompts, std::vector<QString>{"Please enter the starting invoice no"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblNotes"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblVoucher"), 0);
    EXPECT_EQ(w->voucher().Lines.size(), 1) << "the receipt stays as typed";
    // The refused save must not use up a number, so 1 is still on offer.
    EXPECT_EQ(w->txtVchNo->text(), "1");

    script->inputs = {QStringLiteral("100")};
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblNotes WHERE VchNo = '100'"), 1);
    // The number typed at the prompt replaces the offered 1 and the series goes on from it: 100 is
    // saved, 101 comes next.
    EXPECT_EQ(w->txtVchNo->text(), "101");
    ASSERT_EQ(editor(), w->cbo);
    // cbo is editable, so the focus may rest on the combo box or on the line edit inside it.
    EXPECT_TRUE(w->cbo->hasFocus() || w->cbo->lineEdit()->hasFocus());
    EXPECT_EQ(w->msg->currentRow(), 0);
    // Sent to whatever has the focus, with no click or End before it, to prove that the cursor
    // really waits in the ledger cell.
    QTest::keyClicks(QApplication::focusWidget(), "RAVI");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(editor(), w->txtfloat);
    QTest::keyClicks(w->txtfloat, "25");
    QTest::keyClick(w->txtfloat, Qt::Key_F5);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblNotes WHERE VchNo = '101' AND CrLid = ?", {kCustomer}), 1);
}

TEST_P(AccountsWindowTest, AReceiptTakenForAnotherWindowReportsBackAndCloses)
{
    AppState.gblnBillwiseAgeing = true;
    VchTypeClass vch = type("Receipt");
    QLabel label;
    open("Receipt");
    // With objcontrol set, a save writes its result to that control and closes the window instead
    // of offering the next number: the amount becomes the text, the voucher id goes into the Tag
    // property and the background changes colour. Nothing is printed, but the save is still
    // logged.
    w->objcontrol = &label;
    typeLine("RAVI", "40");
    EXPECT_TRUE(w->cmdSaveClick());
    settle();
    EXPECT_FALSE(w);
    const qint64 id = db().scalar("SELECT MIN(VchId) FROM tblNotes").toLongLong();
    EXPECT_EQ(label.text(), "40.00");
    EXPECT_EQ(label.property("Tag").toLongLong(), id);
    EXPECT_EQ(label.palette().color(QPalette::Window), QColor(0xFF, 0x80, 0x80));
    EXPECT_TRUE(printed.empty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblUserLog WHERE FormName = 'frmReceipt'"), 1);
}

TEST_P(AccountsWindowTest, AReceiptOfASalesBillOpenedOnItsOwnCannotBeChanged)
{
    VchTypeClass vch = type("Receipt");
    auto v = fresh(vch, kCash, books::kDr, {{kCustomer, "40"}});
    ASSERT_EQ(save(v, vch), books::AccountsSave::Result::Saved);
    // The link to a sales bill is set directly in the table, since a receipt saved on its own has
    // none. It alone makes the window refuse changes while printing stays possible.
    db().exec("UPDATE tblNotes SET ConnectedSalesID = 12");
    // Messages from the save are dropped so that the check below sees what opening the voucher
    // says.
    msgs().clear();
    open("Receipt", true, v.VchID);
    EXPECT_TRUE(msgs().saw("The voucher you are trying to edit is entered from a Sales, PettySales or Quatation. Please "
                           "open the same from sales window for modification."));
    EXPECT_FALSE(w->cmdSave->isEnabled());
    EXPECT_FALSE(w->cmdcancel->isEnabled());
    EXPECT_TRUE(w->cmdPrint->isEnabled());
}

TEST_P(AccountsWindowTest, AClerkWithTheReceiptRightsOpensSavesAndPrintsAReceiptOfAUserType)
{
    db().exec("INSERT INTO tblVchType (VchTypeID, VchType, ParentID, Description, IntAccountsPosting, ActiveStatus) "
              "VALUES (2001, 'Receipt HO', 'Receipt', 'Head office', 1, 1)");
    AppState.gblnAdminUser = false;
    AppState.gstrUserName = "CLERK";
    // The rights name the parent kind RECEIPT, not Receipt HO, so the clerk gets through just when
    // the window looks them up by parent kind.
    AppState.gstrUserRights = "RECEIPT=111111100;";
    // As the launcher opens it: under the parent kind, with the type's own name beside it.
    sd::OpenRequest r;
    // open() has no way to pass options, so the request is built here. It is kept and reused below
    // to reopen the saved voucher under the same parent kind and type name.
    r.windowClass = "frmReceipt";
    r.vchType = "Receipt";
    r.options.insert("VchTypeName", "Receipt HO");
    w = qobject_cast<frmReceipt*>(sd::openRegisteredWindow(r));
    ASSERT_TRUE(w) << msgs().last().toStdString();
    w->show();
    QApplication::setActiveWindow(w);
    EXPECT_EQ(w->windowTitle(), "Receipt HO(Head office)");
    EXPECT_TRUE(w->dtpVchDate->isEnabled());
    typeLine("RAVI", "40");
    EXPECT_TRUE(w->cmdSaveClick());
    // The voucher is stored under the type's own name, although the window was opened under the
    // parent kind.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblNotes WHERE VchType = 'Receipt HO' AND CrLid = ?", {kCustomer}), 1);
    const qint64 id = db().scalar("SELECT MIN(VchId) FROM tblNotes").toLongLong();
    r.editMode = true;
    r.id = id;
    delete w.data();
    w = qobject_cast<frmReceipt*>(sd::openRegisteredWindow(r));
    ASSERT_TRUE(w);
    w->cmdPrintClick();
    EXPECT_EQ(printed.size(), 1u);
    // Messages are not cleared during this test, so this covers opening, saving, reopening and
    // printing together.
    EXPECT_FALSE(msgs().saw("User Permission denied"));
}

TEST_P(AccountsWindowTest, KeysListVouchersOfferTypedNumbersAndAskBeforeLosingALine)
{
    VchTypeClass vch = type("Payment");
    for (int i = 0; i < 3; ++i) {
        auto v = fresh(vch, kCash, books::kCr, {{kRent, "5"}});
        // Voucher 1 is dated the day before the application date, 2 on it and 3 the day after. The
        // F3 list then shows 3 and 2, newest first, and leaves out 1.
        v.VchDate = AppState.gdtAppDate.addDays(i - 1);
        ASSERT_EQ(save(v, vch), books::AccountsSave::Result::Saved);
    }
    open("Payment");
    EXPECT_EQ(w->txtVchNo->text(), "4");
    QTest::keyClick(w->txtNarration, Qt::Key_F3);
    ASSERT_TRUE(w->lstBillNos->isVisible());
    QStringList shown;
    for (int i = 0; i < w->lstBillNos->count(); ++i)
        shown << w->lstBillNos->item(i)->text();
    EXPECT_EQ(shown, (QStringList{"<New>", "3", "2"}));
    QTest::keyClick(w->lstBillNos, Qt::Key_Escape);
    EXPECT_FALSE(w->lstBillNos->isVisible());

    // Answers are queued before the step that asks, because the question is answered from this
    // list while the step is still running.
    msgs().answers.push_back(sd::MsgResult::No);
    w->txtVchNo->setFocus();
    w->txtVchNo->setText("2");
    // setText does not emit editingFinished, so the signal that starts the duplicate check is
    // raised by hand.
    emit w->txtVchNo->editingFinished();
    EXPECT_TRUE(msgs().saw("A Payment with Similar Number Already Exists. Do you want to load that Payment"));
    EXPECT_EQ(w->txtVchNo->text(), "2");
    // No leaves the typed number in place and the window on a new voucher; voucher 2 is not
    // loaded.
    EXPECT_FALSE(w->editMode());

    typeLine("RENT", "9");
    ASSERT_EQ(w->voucher().Lines.size(), 1) << w->msg->rowCount();
    msgs().answers.push_back(sd::MsgResult::No);
    QTest::keyClick(w->txtNarration, Qt::Key_Escape);
    EXPECT_TRUE(msgs().saw("You are in the middle of a transaction. are you sure to close it now"));
    // Had the window closed in spite of No, its deferred delete would run here and the next check
    // would fail.
    settle();
    EXPECT_TRUE(w);
    msgs().answers.push_back(sd::MsgResult::Yes);
    QTest::keyClick(w->txtNarration, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(w);
}

// The Close button and the window's own close ask as Esc does: a new voucher with a line, or a
// reopened one changed (in a cell or still in the cell's editor); one reopened and left as it came
// goes at once.
TEST_P(AccountsWindowTest, EveryCloseAsksBeforeAVouchersChangesAreDropped)
{
    VchTypeClass vch = type("Payment");
    auto v = fresh(vch, kCash, books::kCr, {{kRent, "5"}});
    ASSERT_EQ(save(v, vch), books::AccountsSave::Result::Saved);
    const QString question = "You are in the middle of a transaction. are you sure to close it now";
    // Tries to close the window and answers No. It returns true when the question was asked and
    // the window is still there afterwards. Messages are cleared first, so a question from an
    // earlier round cannot count, and settle() comes before the check, so a window that closed
    // anyway is already null.
    const auto closeAsked = [&](bool byButton) {
        msgs().clear();
        msgs().answers = {sd::MsgResult::No};
        if (byButton)
            w->cmdClose->click();
        else
            w->close();
        settle();
        return w && msgs().saw(question);
    };

    open("Payment", true, v.VchID);
    msgs().clear();
    w->cmdClose->click();
    settle();
    EXPECT_FALSE(w) << "an untouched voucher goes at once";
    EXPECT_FALSE(msgs().saw(question));

    // Covers six closes: by button and by close(), each with a new voucher, a change entered into
    // the cell, and a change still in the editor.
    for (const bool byButton : {true, false}) {
        open("Payment");
        typeLine("RENT", "9");
        EXPECT_TRUE(closeAsked(byButton)) << "a new voucher with a line, by button " << byButton;

        for (const bool leaveCell : {true, false}) {
            open("Payment", true, v.VchID);
            w->msg->setFocus();
            w->msg->setCurrentCell(1, 2);
            ASSERT_EQ(editor(), w->txtfloat);
            w->txtfloat->selectAll();
            QTest::keyClicks(w->txtfloat, "7");
            // Without Enter the 7 exists just in the editor, so the window must also look there to
            // notice the change.
            if (leaveCell)
                QTest::keyClick(w->txtfloat, Qt::Key_Return);
            EXPECT_TRUE(closeAsked(byButton)) << "a reopened voucher changed, by button " << byButton << ", left " << leaveCell;
        }
    }
    // Stepping to another voucher asks too, and No keeps the line.
    open("Payment");
    typeLine("RENT", "9");
    msgs().clear();
    msgs().answers = {sd::MsgResult::No};
    w->UpdownInvoices(false);
    EXPECT_TRUE(msgs().saw(question));
    EXPECT_EQ(w->voucher().Lines.size(), 1);
    EXPECT_FALSE(w->editMode());
    // The saved voucher alone counts: none of the 7s and 9s typed above reached the books.
    EXPECT_DOUBLE_EQ(balance(kRent), 5);
}

TEST_P(AccountsWindowTest, APaymentToASupplierOpensTheSettlementOfHisBills)
{
    AppState.gblnBillwiseAgeing = true;
    VchTypeClass journal = type("Journal");
    // The journal credits the supplier with 900, which becomes the pending bill that the payment
    // is settled against.
    auto bill = fresh(journal, 2, books::kDr, {{kSupplier, "900"}});
    ASSERT_EQ(save(bill, journal), books::AccountsSave::Result::Saved);

    int shown = 0;
    // The runner stands in for showing the dialog to a user: it gets the dialog during the save
    // and plays the user's part. It must be set before the save, and shown proves that it ran
    // exactly once.
    frmReceiptBillWise::setRunner([&](frmReceiptBillWise& dlg) {
        ++shown;
        ASSERT_GE(dlg.msg->rowCount(), 2);
        EXPECT_EQ(dlg.msg->item(0, 4)->text(), "900.00");
        // Nothing is allocated yet, so the dialog refuses to save and asks for a value.
        EXPECT_FALSE(dlg.SaveupdateTrans());
        EXPECT_TRUE(msgs().saw("Please Enter a value"));
        // The amount typed into the bill's cell and saved by the key its button names, from there.
        EXPECT_EQ(dlg.cmdSave->text(), "Save [F5]");
        // The grid opens the amount editor once the dialog is visible, and the keys below need
        // that editor.
        dlg.show();
        ASSERT_EQ(GridCellEditor::ShownEditor(dlg.msg), dlg.txtfloat);
        QTest::keyClicks(dlg.txtfloat, "500");
        QTest::keyClick(dlg.txtfloat, Qt::Key_F5);
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    });
    open("Payment");
    typeLine("MEGA", "500");
    EXPECT_TRUE(w->cmdSaveClick());
    EXPECT_EQ(shown, 1);
    const qint64 ageingId = db().scalar("SELECT AgeingID FROM tblAgeingSettlement").toLongLong();
    // The payment keeps the ids of the bills it settled as a list with a comma after each id, so a
    // single bill 7 gives "7,".
    EXPECT_EQ(db().scalar("SELECT MAX(AgeingIDs) FROM tblNotes WHERE VchType = 'Payment'").toString(),
              QString::number(ageingId) + ",");
    // 900 billed less 500 settled leaves 400.
    EXPECT_DOUBLE_EQ(mdlAccounts::PendingAmount(db(), ageingId), 400);
}

// Another user settles the bill while the dialog is open: the save is refused, naming the bill,
// and the dialog shows the bill as it is now with what was typed.
TEST_P(AccountsWindowTest, ABillAnotherUserSettledWhileTheDialogWasOpenIsShownAsItIsNow)
{
    AppState.gblnBillwiseAgeing = true;
    VchTypeClass journal = type("Journal");
    auto bill = fresh(journal, 2, books::kDr, {{kSupplier, "900"}});
    ASSERT_EQ(save(bill, journal), books::AccountsSave::Result::Saved);
    VchTypeClass pay = type("Payment");
    // Saved without going through the window, so no settlement is made yet and the bill still has
    // its full 900 pending when the dialog opens.
    auto theirs = fresh(pay, kCash, books::kCr, {{kSupplier, "600"}});
    ASSERT_EQ(save(theirs, pay), books::AccountsSave::Result::Saved);
    const auto otherComputer = scratch().openAnother();

    int shown = 0;
    frmReceiptBillWise::setRunner([&](frmReceiptBillWise& dlg) {
        ++shown;
        EXPECT_EQ(dlg.msg->item(0, 4)->text(), "900.00");
        // The other user works over a second connection to the same database and allocates 600 of
        // the 900, behind the back of the open dialog, which still shows 900.
        auto bills = books::BillWise::fillPendingBills(*otherComputer, kSupplier, QString());
        ASSERT_EQ(bills.size(), 1);
        bills[0].Allocated = "600";
        ASSERT_EQ(books::BillWise::SaveupdateTrans(*otherComputer, {theirs.VchNo, theirs.VchID, pay.VchTypeID, theirs.VchDate, 600},
                                                   bills),
                  books::BillWise::Result::Saved);
        dlg.msg->setItem(0, 1, new QTableWidgetItem("500"));
        // 500 would fit the 900 on screen but not the 300 that is left, so the save must check the
        // bill again in the database.
        EXPECT_FALSE(dlg.SaveupdateTrans());
        EXPECT_TRUE(msgs().saw("Another user settled the bill Journal " + bill.VchNo + " meanwhile: 300.00 is pending on it now."))
            << msgs().last().toStdString();
        ASSERT_GE(dlg.msg->rowCount(), 2);
        EXPECT_EQ(dlg.msg->item(0, 4)->text(), "300.00");
        EXPECT_EQ(dlg.msg->item(0, 1)->text(), "500");
        // 300 is exactly what remains. The other 200 of the payment needs no bill, and the save
        // goes through.
        dlg.msg->setItem(0, 1, new QTableWidgetItem("300"));
        EXPECT_TRUE(dlg.SaveupdateTrans());
    });
    open("Payment");
    typeLine("MEGA", "500");
    EXPECT_TRUE(w->cmdSaveClick());
    EXPECT_EQ(shown, 1);
    // 900 - 600 - 300 = 0.
    EXPECT_DOUBLE_EQ(mdlAccounts::PendingAmount(db(), db().scalar("SELECT AgeingID FROM tblAgeingSettlement").toLongLong()), 0);
    EXPECT_EQ(booksProblems(), "");
}

TEST_P(AccountsWindowTest, PrintingGoesThroughThePrintServiceAndLogsWhatPrinted)
{
    VchTypeClass vch = type("Payment");
    auto v = fresh(vch, kCash, books::kCr, {{kRent, "12"}, {kElectricity, "8"}});
    ASSERT_EQ(save(v, vch), books::AccountsSave::Result::Saved);
    open("Payment", true, v.VchID);
    QTest::keyClick(w->txtNarration, Qt::Key_F6);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].formType, "Accounts");
    // The print data is left in the shared BillPrintRecord, one entry per voucher line counted
    // from 0, so index 1 below is the ELECTRICITY line of 8.00.
    EXPECT_EQ(BillPrintRecord.LineCount, 2);
    EXPECT_EQ(BillPrintRecord.ItemName.value(0), "RENT");
    EXPECT_EQ(BillPrintRecord.Total.value(1), "8.00");
    EXPECT_EQ(BillPrintRecord.BillAmount, "20.00");
    EXPECT_EQ(BillPrintRecord.PartyName, "CASH");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblUserLog WHERE TypeofAction = ?", {mdlMain::ActionTypeWord(5)}), 1);

    // Without print engines the service says so and nothing is logged as printed.
    sd::print::setHandler(nullptr);
    QTest::keyClick(w->txtNarration, Qt::Key_F6);
    EXPECT_TRUE(msgs().saw("Printing is not available"));
    // Still 1, the entry of the first print: an attempt that printed nothing adds no entry.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblUserLog WHERE TypeofAction = ?", {mdlMain::ActionTypeWord(5)}), 1);
}

TEST_P(AccountsWindowTest, AnExportedVoucherComesBackToBeLookedAtNotSaved)
{
    VchTypeClass vch = type("Payment");
    auto v = fresh(vch, kCash, books::kCr, {{kRent, "12"}, {kElectricity, "8"}});
    ASSERT_EQ(save(v, vch), books::AccountsSave::Result::Saved);
    open("Payment", true, v.VchID);
    w->cmdExportClick();
    ASSERT_TRUE(msgs().saw("File uploded to "));
    // The path is known just from the message, so it is cut out after the prefix; the prefix must
    // match the window's text letter for letter.
    const QString path = msgs().last().mid(QStringLiteral("File uploded to ").size());
    EXPECT_TRUE(path.endsWith("Payment_1_" + QString::number(v.VchID) + ".tra"));

    open("Payment");
    // Answers the file dialog that the import opens.
    script->openFile = path;
    w->cmdImportClick();
    EXPECT_EQ(w->txtBalance->text(), "20.00");
    const auto shown = w->voucher();
    ASSERT_EQ(shown.Lines.size(), 2);
    EXPECT_EQ(shown.Lines[0].LedgerID, kRent);
    EXPECT_FALSE(w->cmdSave->isEnabled());
    // The disabled button is not enough, because F5 is a second way to save; the count below shows
    // that it adds no voucher either.
    QTest::keyClick(w->txtNarration, Qt::Key_F5);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT VchId) FROM tblNotes"), 1);
}

TEST_P(AccountsWindowTest, WindowsNotBuiltYetAreSaidToBeUnavailable)
{
    open("Payment");
    QTest::keyClick(w->txtNarration, Qt::Key_End);
    ASSERT_EQ(editor(), w->cbo);
    QTest::keyClicks(w->cbo->lineEdit(), "RENT");
    // F9 is pressed while the ledger name is still in the editor, so the key has to work from
    // there too.
    QTest::keyClick(w->cbo->lineEdit(), Qt::Key_F9);
    EXPECT_TRUE(msgs().saw("The Ledger Statement window is not available in this version."));
    w->cmdSearch->click();
    EXPECT_TRUE(msgs().saw("The Search window is not available in this version."));
    w->cmdEditWindow->click();
    EXPECT_TRUE(msgs().saw("The Edit Window window is not available in this version."));
}
