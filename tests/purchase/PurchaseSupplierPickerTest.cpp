// The party picker as the purchase window's supplier box opens it: what is typed goes on in one
// search box, and Enter at once takes the first supplier shown.
#include "PurchaseWindowFixture.h"

#include "core/PickerChoices.h"
#include "shell/pickers/frmLedgerSubWindow.h"

#include <QFrame>
#include <QTreeWidget>

namespace {

using namespace purchasetest;

class PurchaseSupplierPickerTest : public PurchaseWindowDbTest {
protected:
    void SetUp() override
    {
        PurchaseWindowDbTest::SetUp();
        if (IsSkipped())
            return;
        frmLedgerSubWindow::destroy();
        gcolSelectedParty.reset();
        db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID, GroupName) VALUES "
                  "(201, 'Abc Stores', 'ABC', 11, 'SUNDRY CREDITORS'), (202, 'Acme Traders', 'ACME', 11, 'SUNDRY CREDITORS')");
        picker().cmdRefresh_Click();
        open();
        w->cboParty->setFocus();
    }
    void TearDown() override
    {
        frmLedgerSubWindow::destroy();
        PurchaseWindowDbTest::TearDown();
    }
    frmLedgerSubWindow& picker() { return frmLedgerSubWindow::instance(); }
    // Where the picker sends the user's next keys.
    QWidget* pickerKeys() { return picker().focusWidget(); }
    // The picker has handed the focus back: the supplier box takes the choice.
    void backInTheBox()
    {
        QApplication::setActiveWindow(w);
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(w->cboParty, &in);
    }
};
SD_DB_TEST_SUITE(PurchaseSupplierPickerTest);

TEST_P(PurchaseSupplierPickerTest, ALetterAndTheKeysAfterItGoWholeIntoOneSearchBox)
{
    QTest::keyClick(w->cboParty, Qt::Key_A);
    ASSERT_TRUE(picker().isVisible());
    ASSERT_TRUE(pickerKeys());
    QTest::keyClicks(pickerKeys(), "CM");
    EXPECT_EQ(picker().txtItem->text(), "ACM");
    EXPECT_EQ(picker().txtPartyName->text(), "");
    ASSERT_TRUE(picker().shownList()->currentItem());
    EXPECT_EQ(picker().shownList()->currentItem()->text(0), "ACME");
    QTest::keyClick(pickerKeys(), Qt::Key_Return);
    backInTheBox();
    EXPECT_EQ(w->cboParty->text(), "Acme Traders");
}

TEST_P(PurchaseSupplierPickerTest, EnterAtOnceTakesTheFirstSupplierTheListShows)
{
    QTest::keyClick(w->cboParty, Qt::Key_F12);
    ASSERT_TRUE(picker().isVisible());
    QTreeWidget* list = picker().shownList();
    ASSERT_GT(list->topLevelItemCount(), 0);
    // The row the pointer outlines is the first one, and it is the one chosen.
    EXPECT_EQ(list->currentItem(), list->topLevelItem(0));
    EXPECT_TRUE(list->topLevelItem(0)->isSelected());
    EXPECT_TRUE(picker().fraPointer->isVisibleTo(&picker()));
    const QString first = list->topLevelItem(0)->text(1);
    QTest::keyClick(pickerKeys(), Qt::Key_Return);
    ASSERT_TRUE(gcolSelectedParty);
    backInTheBox();
    EXPECT_EQ(w->cboParty->text(), first);
}

}  // namespace
