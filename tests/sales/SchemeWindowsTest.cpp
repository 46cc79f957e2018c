// The card-scheme and offer windows as a user drives them from the keyboard: what is written,
// what is refused and what the window shows after a save.
#include "SalesFixture.h"

#include "sales/window/frmCustomerpoints.h"
#include "sales/window/frmOffers.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

using namespace salestest;

// Sends key events to two windows and checks the outcome in the text left in the boxes, the
// messages collected by msgs() and the rows in the database. Each window is loaded, shown and
// typed into, and F5 saves. The steps within a test build on each other: a refused save leaves the
// window as typed, and the next save completes the same entry.
class SchemeWindowsTest : public SalesDbTest {
protected:
    template <class W>
    void show(W& w)
    {
        w.show();
        // Typing needs an active window, and the zero wait lets pending show events run before the
        // first key arrives.
        QApplication::setActiveWindow(&w);
        QTest::qWait(0);
    }
    // Uses key events rather than setText so that the box's own filtering of keys applies. The old
    // text is deleted first, or the new text would be added to it.
    static void typeInto(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
};
SD_DB_TEST_SUITE(SchemeWindowsTest);

TEST_P(SchemeWindowsTest, CardSchemeWindowSavesWithF5AndRefusesABlankNameOrLetters)
{
    frmCustomerpoints w;
    ASSERT_TRUE(w.LoadWindow(false, 0));
    show(w);

    // Letters are refused as typed; a blank name is refused with nothing written.
    typeInto(w.txtSalesValue, "1a0b0");
    EXPECT_EQ(w.txtSalesValue->text(), "100");
    QTest::keyClick(&w, Qt::Key_F5);
    EXPECT_TRUE(msgs().saw("Please enter a valid name to save"));
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblCustomerCard"), 0);

    // The next save is expected to leave the message list empty, so the refusal has to go first.
    // The 100 typed above is not retyped: finding it in the row shows that the refusal kept the
    // box.
    msgs().clear();
    typeInto(w.txtCardName, "Gold card");
    typeInto(w.txtPointsperSalesvalue, "2");
    typeInto(w.txtTargetpoints, "100");
    QTest::keyClick(w.txtTargetpoints, Qt::Key_F5);
    EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    const auto row = db().first("SELECT CustomerCardID, SalesValue, PointforSV, targetPoints FROM tblCustomerCard "
                                "WHERE Customercard = 'Gold card'");
    ASSERT_TRUE(row);
    // The table was empty, yet the first card gets id 5, the id the edit below opens.
    EXPECT_EQ(row->id("CustomerCardID"), 5);
    EXPECT_EQ(row->num("SalesValue"), 100);
    EXPECT_EQ(row->num("PointforSV"), 2);
    EXPECT_EQ(row->num("targetPoints"), 100);
    // Ready for the next scheme.
    EXPECT_TRUE(w.txtCardName->text().isEmpty());
    EXPECT_TRUE(w.txtSalesValue->text().isEmpty());

    // Opened on the scheme, an edit keeps its id and writes no second row.
    frmCustomerpoints edit;
    ASSERT_TRUE(edit.LoadWindow(true, 5));
    show(edit);
    EXPECT_EQ(edit.txtCardName->text(), "Gold card");
    typeInto(edit.txtTargetpoints, "150");
    QTest::keyClick(edit.txtTargetpoints, Qt::Key_F5);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblCustomerCard"), 1);
    EXPECT_EQ(db().scalar("SELECT targetPoints FROM tblCustomerCard WHERE CustomerCardID = 5").toDouble(), 150);
}

TEST_P(SchemeWindowsTest, OfferWindowFindsBatchesAndWritesTheTickedOnesWithF5)
{
    AppState.gblnBatchCode = true;
    receiveBatch(db(), 2, "OB1", 10, 45, 50, 960);
    receiveBatch(db(), 2, "OB2", 10, 45, 55, 961);
    frmOffers w;
    // Number first, flag second: the reverse of frmCustomerpoints::LoadWindow, and C++ converts
    // bool and integer silently either way.
    ASSERT_TRUE(w.LoadWindow(0, false));
    show(w);

    typeInto(w.txtOfferName, "Two plus two");
    QTest::keyClicks(w.txtSearch, "OB");
    ASSERT_EQ(w.lsvMainbuy->topLevelItemCount(), 2);
    QTreeWidgetItem* b1 = nullptr;
    // Looked up by batch code, so the order of the rows does not matter.
    for (int i = 0; i < 2; ++i)
        if (w.lsvMainbuy->topLevelItem(i)->text(2) == "OB1")
            b1 = w.lsvMainbuy->topLevelItem(i);
    ASSERT_TRUE(b1);
    b1->setCheckState(0, Qt::Checked);

    // All four numbers 0: no offer, nothing written.
    for (QLineEdit* e : {w.txtBuyQty, w.txtOfferQty, w.txtRateDiscount, w.txtRateFixed})
        typeInto(e, "0");
    QTest::keyClick(w.txtRateFixed, Qt::Key_F5);
    EXPECT_TRUE(msgs().saw("Please enter a offer"));
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblOffers"), 0);

    msgs().clear();
    // The two rates still hold the 0 typed above, so the two quantities alone are enough for an
    // offer.
    typeInto(w.txtBuyQty, "2x");
    typeInto(w.txtOfferQty, "2");
    EXPECT_EQ(w.txtBuyQty->text(), "2");
    QTest::keyClick(w.txtOfferQty, Qt::Key_F5);
    EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    const auto row = db().first("SELECT OfferName, ItemID, BatchCode, BUyQty, OfferQty FROM tblOffers");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text("OfferName"), "Two plus two");
    EXPECT_EQ(row->id("ItemID"), 2);
    // Both batches are of item 2, so only the batch code tells that the ticked one was written.
    EXPECT_EQ(row->text("BatchCode"), "OB1");
    EXPECT_EQ(row->num("BUyQty"), 2);
    EXPECT_EQ(row->num("OfferQty"), 2);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblOffers"), 1);
    // Cleared for the next offer: a second F5 writes nothing more.
    EXPECT_TRUE(w.txtOfferName->text().isEmpty());
    EXPECT_EQ(w.lsvMainbuy->topLevelItemCount(), 0);
    QTest::keyClick(w.txtOfferName, Qt::Key_F5);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblOffers"), 1);
}
