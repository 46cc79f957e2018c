/*
 * Drives the physical stock window as a user would, with key presses, focus events and mouse
 * clicks, and then checks grid cells, messages and database rows. The tests with a window get it
 * from open(), which starts a new count, or by reopening a saved one. Saved counts come from
 * savedCount(), which goes through the base fixture's own voucher rather than the window. Answers
 * to questions have to be queued before the key or click that raises them. TearDown clears the
 * window's voucher and deletes the window before the base fixture is taken down.
 */
#include "PhysicalStockFixture.h"
#include "support/Notices.h"

#include "core/PickerChoices.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/WindowRegistry.h"
#include "shell/pickers/frmSerialNo.h"
#include "stock/window/frmPhysicalStock.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>

using namespace stocktest;

namespace {

class PhysicalStockWindowTest : public CountDbTest {
protected:
    void SetUp() override
    {
        CountDbTest::SetUp();
        // A skip raised in the base SetUp ends only that function, so it has to be tested again
        // here before going on.
        if (IsSkipped())
            return;
        physical::registerWindows();
    }
    void TearDown() override
    {
        frmSerialNo::CloseIfOpen();
        // w is null when a test opened no window, or has already deleted it and reset the pointer.
        if (w) {
            w->voucher().clear();
            delete w;
        }
        CountDbTest::TearDown();
    }
    void open()
    {
        // The third and fourth values choose between a new count (false, 0) and a stored one
        // (true, its id), as the reopening test below passes them.
        w = qobject_cast<frmPhysicalStock*>(sd::openRegisteredWindow({"frmPhysicalStock", "PhysicalStock", false, 0, {}}));
        // ASSERT macros work only in functions returning void. That is why open() and typeCell()
        // return nothing, while savedCount(), which returns an id, has to use EXPECT.
        ASSERT_TRUE(w);
        w->show();
        QApplication::setActiveWindow(w);
        // Lets the events already posted by showing and activating the window be handled before
        // the test sends keys.
        QTest::qWait(0);
    }
    QWidget* editor() const { return GridCellEditor::ShownEditor(w->msg); }
    void typeCell(const QString& text)
    {
        // The cell's editor may be a plain line edit or a combo box. For a combo the keys must go
        // to its inner line edit, which is null if the combo is not editable, and the assertion
        // below then stops the helper.
        auto* e = qobject_cast<QLineEdit*>(editor());
        if (auto* combo = qobject_cast<QComboBox*>(editor()))
            e = combo->lineEdit();
        ASSERT_TRUE(e) << "an editor is shown at column " << w->msg->currentColumn();
        // The typed text must replace what the cell offers. With 20.00 offered, typing 23 has to
        // give 23 and not digits added to the old text.
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
    }
    // Item 1 chosen in the picker for the line being typed.
    void chooseItem1()
    {
        ItemChoice c;
        c.ItemID = 1;
        c.ItemCode = "I1";
        c.ProductGroupIDs = "0";
        // The choice is handed over through this global, so it must be filled before the focus
        // event that makes the window take it up.
        gcolSelectedItem = c;
        w->cbo->setFocus();
        // The event is sent by hand because setFocus() delivers no FocusIn to a widget that
        // already has the focus. The reason is the one Qt gives when a window becomes active
        // again, as after a picker closes.
        QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(w->cbo, &in);
    }
    // QTableWidget returns null for a cell that was never filled; it reads as an empty string
    // here, the same as a blank one.
    QString cell(int r, int c) const { return w->msg->item(r, c) ? w->msg->item(r, c)->text() : QString(); }
    // Unlike typeCell() this selects nothing first, so the text joins whatever the box already
    // holds. The serial number test relies on that: "S" in the box and "10" typed make S10.
    static void typeAndEnter(QWidget* box, const QString& text)
    {
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    // A saved count of item 1 counted at qty.
    qint64 savedCount(const QString& qty)
    {
        // Starts a fresh voucher on each call, so two calls in one test leave two stored counts
        // with ids of their own.
        newCount();
        c.VchDate = AppState.gdtAppDate;
        lines().ItemChosen(1, 1);
        lines().SetActual(1, qty);
        EXPECT_EQ(saveCount(), voucher::SaveResult::Saved) << msgs().last().toStdString();
        return c.VchID;
    }
    // The saved count's lines (the stock adjustments share the table).
    static QString countLines(const char* columns)
    {
        // Column names cannot be bound as SQL parameters, so they are put into the text. They must
        // be literals from the tests.
        return QStringLiteral("SELECT %1 FROM tblStockJournalDetail WHERE VchID IN (SELECT VchID FROM tblStockJournal "
                              "WHERE VchType = 'PhysicalStock')")
            .arg(QLatin1String(columns));
    }
    // Owned by the fixture. Code that deletes the window early must set this back to null, or
    // TearDown would delete it a second time.
    frmPhysicalStock* w = nullptr;
};
SD_DB_TEST_SUITE(PhysicalStockWindowTest);

TEST_P(PhysicalStockWindowTest, ACountTypedFromTheKeyboardIsSavedWithF5AndTheNextNumberOffered)
{
    AppState.gblnBatchCode = true;
    // Gives batch B5 a book stock of 20, the figure that the difference and amount below are
    // worked out against.
    move(1, "B5", 20, kCountDate.addDays(-5));
    open();
    EXPECT_EQ(w->lblInvNo->text(), "Vch &No:");
    // No count is stored yet, so the first number is offered.
    EXPECT_EQ(w->txtVchNo->text(), "1");
    QTest::keyClick(w, Qt::Key_F9);
    ASSERT_TRUE(editor());
    chooseItem1();
    EXPECT_EQ(w->msg->item(1, pcItemName)->text(), "Item 1");
    ASSERT_EQ(w->msg->currentColumn(), int(pcBatch));
    typeCell("B5");
    EXPECT_EQ(w->msg->item(1, pcQOH)->text(), "20.00");
    // Entering the batch also offers its book quantity as the count, so a line left alone would
    // have a difference of zero.
    EXPECT_EQ(w->msg->item(1, pcActual)->text(), "20.00");
    ASSERT_EQ(w->msg->currentColumn(), int(pcActual));
    // Letters and signs do not reach the count.
    typeCell("2x-3");
    // The x and the minus are dropped from "2x-3", leaving 23. The difference is 23 - 20 = 3, and
    // the amount of 120.00 is those 3 pieces at 40.00.
    EXPECT_EQ(w->msg->item(1, pcActual)->text(), "23");
    EXPECT_EQ(w->msg->item(1, pcDiff)->text(), "3.00");
    EXPECT_EQ(w->msg->item(1, pcAmount)->text(), "120.00");

    // Esc asks before a new count with lines goes; No keeps it.
    msgs().answers = {sd::MsgResult::No};
    // The question is asked and answered inside this key press, so the answer is queued
    // beforehand.
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_EQ(msgs().last(), "You are in the middle of a transaction. are you sure to close this window");
    EXPECT_TRUE(w->isVisible());

    // Removes the closing question from the record, so that the check for an empty list sees just
    // what the save says.
    msgs().clear();
    // Has to exist before F5 is pressed, since the report of a finished save comes as a notice and
    // not as a message.
    sdtest::Notices notices;
    QTest::keyClick(w, Qt::Key_F5);
    EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    // The stock history receives the difference of 3, not the 23 counted.
    EXPECT_DOUBLE_EQ(db().scalar("SELECT QtyIN FROM tblStockHistory WHERE VchType = 'PhysicalStock'").toDouble(), 3);
    EXPECT_EQ(notices.seen, QStringList({"Saved: Physical Stock 1 saved."}));
    EXPECT_EQ(w->txtVchNo->text(), "2");
    EXPECT_EQ(w->voucher().lastLine(), 0);
    // The cursor waits in the next count's first item cell, where the next code typed goes (on
    // to the item picker).
    ASSERT_TRUE(editor());
    EXPECT_EQ(QApplication::focusWidget(), editor());
    EXPECT_EQ(qobject_cast<QLineEdit*>(editor())->text(), "");
    EXPECT_EQ(w->msg->currentRow(), 1);
    EXPECT_EQ(w->msg->currentColumn(), int(pcItemCode));
}

TEST_P(PhysicalStockWindowTest, AnExpiryThatIsNoDateIsRefused)
{
    AppState.gblnExpiry = true;
    AppState.gblnExpiryDateWise = true;
    // The item carries an expiry flag of its own, which is set here besides the two program-wide
    // settings.
    db().exec("UPDATE tblItemMaster SET BlnExpiry = 1");
    open();
    QTest::keyClick(w, Qt::Key_F9);
    chooseItem1();
    w->msg->setCurrentCell(1, pcExpiry);
    ASSERT_EQ(editor(), w->mskdate);
    // The text has the shape of a date, but February has no 31st, so the refusal must come from
    // checking the calendar and not the form.
    typeCell("31FEB25");
    EXPECT_EQ(msgs().last(), "Please enter a valid date");
    // The separators of the date mask may remain in a refused cell, so dashes and blanks are
    // removed before it is compared with nothing.
    EXPECT_EQ(w->msg->item(1, pcExpiry) ? w->msg->item(1, pcExpiry)->text().remove(u'-').trimmed() : QString(), "");
}

TEST_P(PhysicalStockWindowTest, TheEditWindowDeletesACountWholeAfterAsking)
{
    move(1, "", 10, kCountDate.addDays(-1));
    newCount();
    lines().ItemChosen(1, 1);
    lines().SetActual(1, "7");
    ASSERT_EQ(saveCount(), voucher::SaveResult::Saved);
    const qint64 id = c.VchID;
    msgs().answers = {sd::MsgResult::No};
    EXPECT_EQ(sd::deleteVoucher({"frmPhysicalStock", "PhysicalStock", true, id}), sd::DeleteOutcome::NotDeleted);
    // The count of 7 against a book stock of 10 moved the stock by -3. Refusing the deletion keeps
    // that movement; deleting the count below takes it back and the stock returns to 10.
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 7);
    msgs().answers = {sd::MsgResult::Yes};
    EXPECT_EQ(sd::deleteVoucher({"frmPhysicalStock", "PhysicalStock", true, id}), sd::DeleteOutcome::Deleted);
    EXPECT_TRUE(msgs().saw("Are you sure to delete this entry"));
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockJournal WHERE VchType = 'PhysicalStock'"), 0);
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 10);
}

// A reopened count left as it came goes at once; one changed, in a cell or still in the cell's
// editor, is asked about first, and No keeps it with the change.
TEST_P(PhysicalStockWindowTest, AReopenedCountAsksBeforeItsChangesAreDropped)
{
    move(1, "", 10, kCountDate.addDays(-1));
    const qint64 id = savedCount("7");
    const QString question = "You are in the middle of a transaction. are you sure to close this window";
    // Each reopening also proves that the stored count is still 7.00, so an 8 dropped in an
    // earlier round cannot have been saved.
    const auto reopen = [&] {
        w = qobject_cast<frmPhysicalStock*>(sd::openRegisteredWindow({"frmPhysicalStock", "PhysicalStock", true, id, {}}));
        ASSERT_TRUE(w);
        w->show();
        QApplication::setActiveWindow(w);
        ASSERT_EQ(cell(1, pcActual), "7.00");
    };
    // Resets w after deleting the window, so that the next reopen() starts clean and TearDown has
    // nothing to delete twice.
    const auto drop = [&] {
        w->voucher().clear();
        delete w;
        w = nullptr;
    };
    reopen();
    msgs().clear();
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(msgs().saw(question));
    // Esc hides the window without destroying it. It can therefore still be read here, and drop()
    // has to delete it.
    EXPECT_FALSE(w->isVisible());
    drop();

    // The count typed as 8, left in the cell or still in its editor.
    const auto recount = [&](bool leaveCell) {
        // With leaveCell the Return key passes the 8 into the cell; without it the 8 exists only
        // in the open editor. The window must notice both as changes.
        reopen();
        w->msg->setFocus();
        w->msg->setCurrentCell(1, pcActual);
        auto* e = qobject_cast<QLineEdit*>(editor());
        ASSERT_TRUE(e);
        e->selectAll();
        QTest::keyClicks(e, "8");
        if (leaveCell)
            QTest::keyClick(e, Qt::Key_Return);
    };
    for (const bool leaveCell : {true, false}) {
        recount(leaveCell);
        msgs().clear();
        msgs().answers = {sd::MsgResult::No};
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_TRUE(msgs().saw(question)) << leaveCell;
        EXPECT_TRUE(w->isVisible()) << leaveCell;
        // The same window is asked a second time, now with Yes, so the refusal before must have
        // left the change in place and the question ready to come again.
        msgs().answers = {sd::MsgResult::Yes};
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_FALSE(w->isVisible()) << leaveCell;
        drop();
    }
    // A choice from the list asks too, and No keeps the change.
    recount(true);
    QTest::keyClick(w, Qt::Key_F3);
    QListWidget* list = w->lstBillNos;
    ASSERT_TRUE(list->isVisible());
    msgs().clear();
    msgs().answers = {sd::MsgResult::No};
    // An item view takes mouse events on its viewport, and visualItemRect() gives positions in the
    // viewport's coordinates. Row 0 is "<New>", so accepting the click would abandon the reopened
    // count.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_TRUE(msgs().saw(question));
    EXPECT_TRUE(w->voucher().EditMode);
    // The text is the 8 as typed; a count loaded afresh would show 7.00.
    EXPECT_EQ(cell(1, pcActual), "8");
    drop();
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 7);
}

TEST_P(PhysicalStockWindowTest, TheArrowsInTheF3ListOpenEachCountTheyReachEnterPutsTheListAway)
{
    move(1, "", 10, kCountDate.addDays(-1));
    // The two counts get the numbers 1 and 2. The list shows the later one first, below "<New>",
    // which makes three rows.
    const qint64 first = savedCount("7"), second = savedCount("9");
    open();
    QTest::keyClick(w, Qt::Key_F3);
    QListWidget* list = w->lstBillNos;
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), "<New>");
    EXPECT_EQ(list->item(1)->text(), "2");
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_FALSE(w->voucher().EditMode) << "the list comes up without opening anything";

    // Down goes from "<New>" to row 1, the second count, and once more to the first. Moving the
    // row is enough to load a count, with no Enter needed.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(w->voucher().VchID, second);
    EXPECT_EQ(w->txtVchNo->text(), "2");
    EXPECT_EQ(cell(1, pcActual), "9.00");
    EXPECT_TRUE(list->hasFocus()) << "the list keeps the focus while browsing";
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(w->voucher().VchID, first);
    EXPECT_EQ(cell(1, pcActual), "7.00");
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(w->voucher().VchID, second);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(w->txtVchNo->hasFocus());
    EXPECT_EQ(w->voucher().VchID, second) << "Enter keeps the count the arrows opened";

    // A click on "<New>", where the list comes up, starts a new count.
    QTest::keyClick(w, Qt::Key_F3);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_FALSE(w->voucher().EditMode);
    // Numbers 1 and 2 are taken, so 3 is offered. The count left behind was only looked at, so no
    // question may appear.
    EXPECT_EQ(w->txtVchNo->text(), "3");
    EXPECT_EQ(w->voucher().lastLine(), 0);
    EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
}

TEST_P(PhysicalStockWindowTest, EasyStockEntryCountsScansPieceByPieceOrTypedAndTheCountIsSaved)
{
    AppState.gblnBatchCode = true;
    move(1, "B5", 20, kCountDate.addDays(-5));
    open();
    QTest::keyClick(w, Qt::Key_F12);
    ASSERT_TRUE(w->fraEasyStockEntry->isVisible());
    ASSERT_TRUE(w->txtbatchCode->hasFocus());

    // "Enter Actual Qty" unticked: every scan of the code adds one piece to the batch's line.
    for (int scan = 0; scan < 4; ++scan)
        typeAndEnter(w->txtbatchCode, "B5");
    EXPECT_EQ(w->txtItemDetails->text(), "I1 Item 1");
    EXPECT_TRUE(w->txtbatchCode->hasFocus());
    // The box must be empty and focused after a scan, because the next one is typed straight into
    // it and would otherwise join the old code.
    EXPECT_TRUE(w->txtbatchCode->text().isEmpty());
    ASSERT_EQ(w->voucher().lastLine(), 1);
    EXPECT_EQ(cell(1, pcItemCode), "I1");
    EXPECT_EQ(cell(1, pcBatch), "B5");
    EXPECT_EQ(cell(1, pcQOH), "20.00");
    // Four scans make one line with a count of 4. Against a book stock of 20 the difference is
    // -16, and at 40.00 a piece the amount is -640.00.
    EXPECT_EQ(cell(1, pcActual), "4.00");
    EXPECT_EQ(cell(1, pcDiff), "-16.00");
    EXPECT_EQ(cell(1, pcAmount), "-640.00");

    // Ticked: the book quantity is offered as the count, which must differ from it.
    w->chkEnterActualQty->setChecked(true);
    typeAndEnter(w->txtbatchCode, "B5");
    ASSERT_TRUE(w->txtQty->hasFocus());
    EXPECT_EQ(w->txtQty->text(), "20.00");
    EXPECT_EQ(w->txtQOH->text(), "20.00");
    // Return accepts the offered 20.00, which equals the book quantity, so the entry is refused
    // and the line stays as it was.
    QTest::keyClick(w->txtQty, Qt::Key_Return);
    EXPECT_EQ(msgs().last(), "Enter a diff actual Qty");
    EXPECT_EQ(w->voucher().lastLine(), 1);
    // typeAndEnter() does not select, so the offered 20.00 is selected here to be replaced.
    w->txtQty->selectAll();
    typeAndEnter(w->txtQty, "2x-1");  // no letters or signs in a count
    ASSERT_EQ(w->voucher().lastLine(), 1);
    // "2x-1" is read as 21 and added to the 4 already scanned, which gives 25. It does not replace
    // them. The difference is then 25 - 20 = 5.
    EXPECT_EQ(cell(1, pcActual), "25.00");
    EXPECT_EQ(cell(1, pcDiff), "5.00");

    // A code no batch carries offers no MRP, and Add says so.
    w->chkEnterActualQty->setChecked(false);
    typeAndEnter(w->txtbatchCode, "ZZ9");
    EXPECT_TRUE(w->cboMRP->hasFocus());
    QTest::keyClick(w->cboMRP, Qt::Key_Return);
    EXPECT_EQ(msgs().last(), "Enter MRP");

    msgs().clear();
    QTest::keyClick(w, Qt::Key_F5);
    EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    const auto line = db().first(countLines("Batch, QOH, Actual, QtyIn, QtyOut"));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text("Batch"), "B5");
    EXPECT_DOUBLE_EQ(line->num("QOH"), 20);
    EXPECT_DOUBLE_EQ(line->num("Actual"), 25);
    // A surplus is stored in QtyIn with QtyOut at 0, and the batch stock ends at the counted 25.
    EXPECT_DOUBLE_EQ(line->num("QtyIn"), 5);
    EXPECT_DOUBLE_EQ(line->num("QtyOut"), 0);
    EXPECT_DOUBLE_EQ(batchQty(1, "B5"), 25);
    EXPECT_EQ(w->voucher().lastLine(), 0);
}

TEST_P(PhysicalStockWindowTest, SerialNumbersChosenInTheSerialWindowAreTheDifferenceAndSaved)
{
    AppState.gintSerialNoMode = 1;
    move(1, "", 5, kCountDate.addDays(-1));
    // These rows carry the type Purchase, so the closing check, which looks for PhysicalStock
    // rows, counts just those written by the save.
    for (const char* no : {"S10", "S11", "S12"})
        db().exec("INSERT INTO tblStockHistorySerialNo (VchType, RefId, SerialNo, QtyIN, QtyOut, ItemID) "
                  "VALUES ('Purchase', 900, ?, 1, 0, 1)",
                  {QString::fromLatin1(no)});
    open();
    QTest::keyClick(w, Qt::Key_F9);
    chooseItem1();
    EXPECT_EQ(cell(1, pcQOH), "5.00");
    w->msg->setCurrentCell(1, pcSerialNo);
    ASSERT_EQ(editor(), w->txtSerialNo);
    QTest::keyClick(editor(), Qt::Key_S);
    ASSERT_TRUE(frmSerialNo::IsOpen());
    frmSerialNo* sw = nullptr;
    // The serial window is reached by searching the application's widgets, and hidden instances
    // are passed over.
    for (QWidget* t : QApplication::allWidgets())
        if (auto* f = qobject_cast<frmSerialNo*>(t); f && f->isVisible())
            sw = f;
    ASSERT_TRUE(sw);
    EXPECT_EQ(sw->txtSerialNo->text(), "S") << "the key typed starts the number";
    // The box already holds the S that opened the window, so "10" completes S10. The second number
    // is typed whole, because the box starts empty again.
    typeAndEnter(sw->txtSerialNo, "10");
    typeAndEnter(sw->txtSerialNo, "S12");
    // Return on an empty box ends the entry, where Return after a number takes that number.
    QTest::keyClick(sw->txtSerialNo, Qt::Key_Return);  // done
    EXPECT_FALSE(frmSerialNo::IsOpen());
    // The focus back in the serial box takes the numbers.
    QApplication::setActiveWindow(w);
    w->txtSerialNo->setFocus();
    QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(w->txtSerialNo, &in);
    EXPECT_EQ(cell(1, pcSerialNo), "S10 : S12 : ");
    // Two serial numbers make a difference of 2, which at 40.00 gives 80.00. The count itself is
    // not typed.
    EXPECT_EQ(cell(1, pcDiff), "2.00");
    EXPECT_EQ(cell(1, pcAmount), "80.00");

    QTest::keyClick(w, Qt::Key_F5);
    // The stored list ends each number with the character U+00E6, where the grid shows " : "
    // instead.
    EXPECT_EQ(db().scalar(countLines("HSerialNos")).toString(), QString::fromUtf8("S10\u00e6S12\u00e6"));
    EXPECT_DOUBLE_EQ(db().scalar(countLines("QtyIn")).toDouble(), 2);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockHistorySerialNo WHERE VchType = 'PhysicalStock' AND QtyIN = 1"), 2);
    // The book stock of 5 and the 2 serial numbers found make 7.
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 7);
}

}  // namespace
