/*
 * Drives the registered repacking window by keyboard and clicks against a test database, then
 * compares its grids, boxes, messages and stock with worked figures. Tests open the window through
 * the registry into the fixture's w, choose items through pick(), type figures through typeCell()
 * and save with F5 or leave with Esc. Results are read from the window and again from the tables,
 * so a figure shown but not written is noticed. Ownership of w is the rule to keep: TearDown
 * deletes whatever it points to, so a test whose window has gone by another way must clear or
 * replace it.
 */
#include "RepackingFixture.h"
#include "support/CloseQuestion.h"
#include "support/Notices.h"

#include "core/grid/GridCellEditor.h"
#include "core/ui/WindowRegistry.h"
#include "printing/PrintedWindowFixture.h"
#include "stock/window/frmRepacking.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace repacktest {

class RepackingWindowTest : public RepackingDbTest {
protected:
    // The base may skip the test, and then nothing is registered. The registration has to come
    // before open(), which finds the window by its name.
    void SetUp() override
    {
        RepackingDbTest::SetUp();
        if (IsSkipped())
            return;
        repack::registerWindows();
    }
    void TearDown() override
    {
        // Still null when the test was skipped or has given its window up. The packed lines are
        // emptied first so that the window goes without a half-entered voucher, and it goes before
        // the base fixture is torn down.
        if (w) {
            w->voucher().packed.clearLines();
            delete w;
        }
        RepackingDbTest::TearDown();
    }
    // Leaves the window in w instead of returning it, as ASSERT_TRUE can stand only in a function
    // returning void. The zero wait lets events already queued by showing and activating run
    // before the first key is sent.
    void open()
    {
        w = qobject_cast<frmRepacking*>(sd::openRegisteredWindow({"frmRepacking", "Repacking", false, 0, {}}));
        ASSERT_TRUE(w);
        w->show();
        QApplication::setActiveWindow(w);
        QTest::qWait(0);
    }
    // Null when no editor is shown or the shown one is no line edit, so callers check it before
    // typing.
    QLineEdit* editor(QTableWidget* grid) const { return qobject_cast<QLineEdit*>(GridCellEditor::ShownEditor(grid)); }
    // The picker's choice handed back to the item box, as the picker gives it the focus again.
    void pick(QLineEdit* box, qint64 item)
    {
        // The choice must be in place before the event: sendEvent delivers at once, and the box
        // has dealt with the focus by the time it returns.
        gcolSelectedItem = choice(db(), item);
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(box, &in);
    }
    void typeCell(QTableWidget* grid, const QString& text)
    {
        QLineEdit* e = editor(grid);
        ASSERT_TRUE(e) << "an editor is shown at column " << grid->currentColumn();
        // What the cell held is selected so that the keys replace it; otherwise an 8 typed into a
        // cell could be joined to the old figure. Return then leaves the cell.
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
    }
    frmRepacking* w = nullptr;
};
SD_DB_TEST_SUITE(RepackingWindowTest);

TEST_P(RepackingWindowTest, AGroupItemPackedFromTheKeyboardFillsItsMaterialsAndSavesWithF5)
{
    stockRawMaterials();
    open();
    EXPECT_EQ(w->lblInvNo->text(), "Inv &No:");
    EXPECT_EQ(w->txtVchNo->text(), "2");
    w->chkFillMaterials->setChecked(true);
    QTest::keyClick(w, Qt::Key_F9);
    ASSERT_EQ(editor(w->msgPacked), w->cbo);
    pick(w->cbo, 10);
    EXPECT_EQ(w->msgPacked->item(1, repack::colItemName)->text(), "Item G");
    EXPECT_EQ(w->msgPacked->item(1, repack::colItemCode)->background().color(), QColor(Qt::yellow));
    EXPECT_EQ(w->msgPacked->currentColumn(), int(repack::colQty));
    typeCell(w->msgPacked, "8");
    // Row 0 is no voucher line, so four rows are that one, two materials and the empty line below.
    // For 8 packed they take 2 and 16, that is 0.25 and 2 for each one packed.
    ASSERT_EQ(w->msgRaw->rowCount(), 4);
    EXPECT_EQ(w->msgRaw->item(1, repack::colQty)->text(), "2.0000");
    EXPECT_EQ(w->msgRaw->item(2, repack::colQty)->text(), "16.0000");
    EXPECT_EQ(w->txtEsAmount->text(), "56.00");
    EXPECT_EQ(w->txtBillAmt->text(), "160.00");
    sdtest::Notices notices;
    // The key goes to the cell editor when one is still open, as it would from a real keyboard,
    // else to the window. The casts give both arms of the choice one type.
    QTest::keyClick(editor(w->msgPacked) ? static_cast<QWidget*>(editor(w->msgPacked)) : w, Qt::Key_F5);
    EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    EXPECT_DOUBLE_EQ(onHand(db(), 10), 8);
    EXPECT_DOUBLE_EQ(onHand(db(), 32), 4);
    EXPECT_EQ(notices.seen, QStringList({"Saved: Repacking 2 saved."}));
    EXPECT_EQ(w->txtVchNo->text(), "3");
    // Row 0 and one empty line: the saved voucher's lines have gone.
    EXPECT_EQ(w->msgPacked->rowCount(), 2);
    // No editor of the saved voucher stays; the cursor waits in the next voucher's first item
    // cell, where the next code typed goes (on to the item picker).
    ASSERT_EQ(editor(w->msgPacked), w->cbo);
    EXPECT_EQ(QApplication::focusWidget(), w->cbo);
    EXPECT_EQ(w->cbo->text(), "");
    EXPECT_EQ(w->msgPacked->currentRow(), 1);
    EXPECT_EQ(w->msgPacked->currentColumn(), int(repack::colItemCode));
    for (QWidget* e : {static_cast<QWidget*>(w->txtFloat), static_cast<QWidget*>(w->txtfloat2), static_cast<QWidget*>(w->cbo2)})
        EXPECT_FALSE(e->isVisible()) << e->objectName().toStdString();
}

TEST_P(RepackingWindowTest, PrintF7OnANewVoucherAndEscWithAPackedLineAsk)
{
    open();
    // Counted before the click so that a refused print can be shown to leave no entry in the user
    // log.
    const int logged = count(db(), "SELECT COUNT(*) FROM tblUserLog");
    w->cmdPrint->click();
    EXPECT_TRUE(msgs().saw("There is no items to print"));
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblUserLog"), logged);
    QTest::keyClick(w, Qt::Key_F7);
    EXPECT_TRUE(msgs().saw("Please select an existing Repacking"));
    QTest::keyClick(w, Qt::Key_F9);
    pick(w->cbo, 1);
    typeCell(w->msgPacked, "2");
    msgs().clear();
    // Queued before the key, because the question is asked and answered while Esc is still being
    // handled. No has to leave the window open.
    msgs().answers.push_back(sd::MsgResult::No);
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_TRUE(msgs().saw("You are in the middle of a transaction. are you sure to close it now"));
    EXPECT_TRUE(w->isVisible());
}

TEST_P(RepackingWindowTest, AnEditedVoucherSavesUnderItsOwnIdAndTheWindowCloses)
{
    packed(1, "4", "5");
    ASSERT_EQ(save(), RepackingSave::Result::Saved);
    const qint64 id = db().scalar("SELECT InvId FROM tblPurchase").toLongLong();
    // True and the id ask for the saved voucher to be edited, where open() passes false and 0 for
    // a new one.
    w = qobject_cast<frmRepacking*>(sd::openRegisteredWindow({"frmRepacking", "Repacking", true, id, {}}));
    ASSERT_TRUE(w);
    w->show();
    QApplication::setActiveWindow(w);
    EXPECT_EQ(w->msgPacked->item(1, repack::colQty)->text(), fig::qty(4));
    w->msgPacked->setFocus();
    w->msgPacked->setCurrentCell(1, repack::colQty);
    typeCell(w->msgPacked, "6");
    // Saving closes the window, which may also delete it. The QPointer turns null in that case,
    // and w is set from it afterwards so that TearDown neither touches a dead window nor forgets a
    // hidden one.
    QPointer<frmRepacking> alive = w;
    QTest::keyClick(w, Qt::Key_F5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return alive.isNull() || !alive->isVisible(); }, 5000));
    w = alive.data();
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchase WHERE InvId = ? AND AutoNumber = 1", {id}), 1);
    // 6 and not 10: the edit replaces the 4 first saved instead of adding to it. The number 1
    // under the same id shows that no second voucher was made.
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 6);
}

// A reopened voucher left as it came goes at once; one changed, in a cell or still in the cell's
// editor, is asked about first, and No keeps it with the change.
TEST_P(RepackingWindowTest, AReopenedVoucherAsksBeforeItsChangesAreDropped)
{
    packed(1, "4", "5");
    ASSERT_EQ(save(), RepackingSave::Result::Saved);
    const qint64 id = db().scalar("SELECT InvId FROM tblPurchase").toLongLong();
    const auto reopen = [&] {
        w = qobject_cast<frmRepacking*>(sd::openRegisteredWindow({"frmRepacking", "Repacking", true, id, {}}));
        ASSERT_TRUE(w);
        w->show();
        QApplication::setActiveWindow(w);
    };
    reopen();
    msgs().clear();
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(msgs().saw("You are in the middle of a transaction. are you sure to close it now"));
    EXPECT_FALSE(w->isVisible());
    // Esc has hidden the window but not deleted it, so it is deleted here before reopen() puts a
    // new one in w.
    delete w;

    for (const bool leaveCell : {true, false}) {
        reopen();
        w->msgPacked->setFocus();
        w->msgPacked->setCurrentCell(1, repack::colQty);
        QLineEdit* e = editor(w->msgPacked);
        ASSERT_TRUE(e);
        e->selectAll();
        QTest::keyClicks(e, "6");
        // In the first pass Return puts the 6 into the cell; in the second it is still just text
        // in the open editor, and must count as a change all the same.
        if (leaveCell)
            QTest::keyClick(e, Qt::Key_Return);
        sdtest::EscAsksNoKeepsYesCloses(w, msgs(), leaveCell ? "left the cell" : "still in the cell");
        w->voucher().packed.clearLines();
        delete w;
        // Cleared after the delete, since TearDown would otherwise delete the last pass's window
        // again.
        w = nullptr;
    }
    // The 6 typed in both passes was dropped with its window, so the stock is still the 4 saved at
    // the start.
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 4);
}

}  // namespace repacktest

namespace repacktest {

// A repacking voucher printed in the main window: the window stays in front of the main window's
// frames, the preview above it, headed with the voucher's own name.
TEST_P(RepackingWindowTest, APrintKeepsTheWindowInFrontAndThePreviewAboveItUnderItsOwnName)
{
    // Being local, it goes at the end of the test body, before TearDown, and takes the repacking
    // window with it. That is why w has to be null by then.
    printtest::PrintedWindow screen;
    open();
    QMdiSubWindow* sub = screen.show(w);
    QTest::keyClick(w, Qt::Key_F9);
    pick(w->cbo, 1);
    typeCell(w->msgPacked, "2");
    QApplication::setActiveWindow(screen.main.get());
    w->cmdPrint->click();
    EXPECT_EQ(screen.front(), sub);
    EXPECT_TRUE(w->isEnabled());
    auto* preview = qobject_cast<printing::frmWindowsPrint*>(printtest::PrintedWindow::preview());
    ASSERT_TRUE(preview);
    // Activation comes through the event loop, so it is waited for, up to five seconds, instead of
    // being read at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == preview; }, 5000));
    const int header = preview->engine.trvPrint.indexOf(QStringLiteral("InvoiceHeader"));
    // indexOf gives -1 when there is no such node, so the index is checked before it is used to
    // read the header.
    ASSERT_GE(header, 0);
    EXPECT_EQ(printing::PrintObjectRecord(preview->engine.trvPrint.node(header).tag).fields().value(printing::fCaption),
              "Repacking");
    w = nullptr;  // closed with the main window
}

}  // namespace repacktest
