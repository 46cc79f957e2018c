#include "PhysicalStockFixture.h"

#include "core/PickerChoices.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/WindowRegistry.h"
#include "stock/window/frmPhysicalStock.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

using namespace stocktest;

namespace {

class PhysicalStockWindowTest : public CountDbTest {
protected:
    void SetUp() override
    {
        CountDbTest::SetUp();
        if (IsSkipped())
            return;
        physical::registerWindows();
    }
    void TearDown() override
    {
        if (w) {
            w->voucher().clear();
            delete w;
        }
        CountDbTest::TearDown();
    }
    void open()
    {
        w = qobject_cast<frmPhysicalStock*>(sd::openRegisteredWindow({"frmPhysicalStock", "PhysicalStock", false, 0, {}}));
        ASSERT_TRUE(w);
        w->show();
        QApplication::setActiveWindow(w);
        QTest::qWait(0);
    }
    QWidget* editor() const { return GridCellEditor::ShownEditor(w->msg); }
    void typeCell(const QString& text)
    {
        auto* e = qobject_cast<QLineEdit*>(editor());
        if (auto* combo = qobject_cast<QComboBox*>(editor()))
            e = combo->lineEdit();
        ASSERT_TRUE(e) << "an editor is shown at column " << w->msg->currentColumn();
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
        gcolSelectedItem = c;
        w->cbo->setFocus();
        QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(w->cbo, &in);
    }
    frmPhysicalStock* w = nullptr;
};
SD_DB_TEST_SUITE(PhysicalStockWindowTest);

TEST_P(PhysicalStockWindowTest, ACountTypedFromTheKeyboardIsSavedWithF5AndTheNextNumberOffered)
{
    AppState.gblnBatchCode = true;
    move(1, "B5", 20, kCountDate.addDays(-5));
    open();
    EXPECT_EQ(w->lblInvNo->text(), "Vch &No:");
    EXPECT_EQ(w->txtVchNo->text(), "1");
    QTest::keyClick(w, Qt::Key_F9);
    ASSERT_TRUE(editor());
    chooseItem1();
    EXPECT_EQ(w->msg->item(1, pcItemName)->text(), "Item 1");
    ASSERT_EQ(w->msg->currentColumn(), int(pcBatch));
    typeCell("B5");
    EXPECT_EQ(w->msg->item(1, pcQOH)->text(), "20.00");
    EXPECT_EQ(w->msg->item(1, pcActual)->text(), "20.00");
    ASSERT_EQ(w->msg->currentColumn(), int(pcActual));
    // Letters and signs do not reach the count.
    typeCell("2x-3");
    EXPECT_EQ(w->msg->item(1, pcActual)->text(), "23");
    EXPECT_EQ(w->msg->item(1, pcDiff)->text(), "3.00");
    EXPECT_EQ(w->msg->item(1, pcAmount)->text(), "120.00");

    // Esc asks before a new count with lines goes; No keeps it.
    msgs().answers = {sd::MsgResult::No};
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_EQ(msgs().last(), "You are in the middle of a transaction. are you sure to close this window");
    EXPECT_TRUE(w->isVisible());

    msgs().clear();
    QTest::keyClick(w, Qt::Key_F5);
    EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    EXPECT_DOUBLE_EQ(db().scalar("SELECT QtyIN FROM tblStockHistory WHERE VchType = 'PhysicalStock'").toDouble(), 3);
    EXPECT_EQ(w->txtVchNo->text(), "2");
    EXPECT_EQ(w->voucher().lastLine(), 0);
}

TEST_P(PhysicalStockWindowTest, AnExpiryThatIsNoDateIsRefused)
{
    AppState.gblnExpiry = true;
    AppState.gblnExpiryDateWise = true;
    db().exec("UPDATE tblItemMaster SET BlnExpiry = 1");
    open();
    QTest::keyClick(w, Qt::Key_F9);
    chooseItem1();
    w->msg->setCurrentCell(1, pcExpiry);
    ASSERT_EQ(editor(), w->mskdate);
    typeCell("31FEB25");
    EXPECT_EQ(msgs().last(), "Please enter a valid date");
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
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 7);
    msgs().answers = {sd::MsgResult::Yes};
    EXPECT_EQ(sd::deleteVoucher({"frmPhysicalStock", "PhysicalStock", true, id}), sd::DeleteOutcome::Deleted);
    EXPECT_TRUE(msgs().saw("Are you sure to delete this entry"));
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockJournal WHERE VchType = 'PhysicalStock'"), 0);
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 10);
}

}  // namespace
