// What the purchase window keeps out before a save is even tried: figures pasted or set into a
// line's cells with a minus, and dates outside the financial year.
#include "PurchaseWindowFixture.h"

#include <QClipboard>
#include <QDateEdit>
#include <QGuiApplication>

using namespace purchasetest;

namespace {

class PurchaseWindowChecksTest : public PurchaseWindowDbTest {
protected:
    void SetUp() override
    {
        PurchaseWindowDbTest::SetUp();
        if (IsSkipped())
            return;
        db().exec("UPDATE tblVchType SET ItemSearchMode = 1 WHERE VchTypeID = 2");  // codes typed whole
    }
};
SD_DB_TEST_SUITE(PurchaseWindowChecksTest);

// The key filter drops a typed minus; a pasted one or one set into the editor never reaches the
// cell either, so no purchase takes stock out.
TEST_P(PurchaseWindowChecksTest, APastedOrSetNegativeFigureNeverReachesTheLine)
{
    open();
    QTest::keyClick(w, Qt::Key_F9);
    typeCell("I1");
    ASSERT_EQ(w->grid()->item(1, colItemName)->text(), "Item 1");
    ASSERT_EQ(w->grid()->currentColumn(), int(colQty));
    struct Case {
        const char* text;
        const char* cellAfter;  // the quantity cell once the editor is left
    };
    const Case pasted[] = {{"-5", "2"}, {" -5", "2"}, {"-0.5", "2"}, {"-", "2"}, {"5", "5"}};
    // Shift+Insert passes the key filter (it types no character), as does the editor's menu.
    const std::pair<const char*, std::function<void(QLineEdit*)>> ways[] = {
        {"Shift+Insert", [](QLineEdit* e) { QTest::keyClick(e, Qt::Key_Insert, Qt::ShiftModifier); }},
        {"the menu's Paste", [](QLineEdit* e) { e->paste(); }},
    };
    for (const auto& [way, paste] : ways)
        for (const Case& c : pasted) {
            SCOPED_TRACE(QString("%1 by %2").arg(c.text, way).toStdString());
            w->grid()->setCurrentCell(1, colQty);
            typeCell("2");
            w->grid()->setCurrentCell(1, colQty);
            ASSERT_TRUE(editor());
            QGuiApplication::clipboard()->setText(c.text);
            editor()->selectAll();
            paste(editor());
            QTest::keyClick(editor(), Qt::Key_Return);
            EXPECT_EQ(w->grid()->item(1, colQty)->text(), c.cellAfter);
            EXPECT_EQ(w->voucher().msg.text(1, colQty), c.cellAfter);
        }
    // Set into the editor by code: the free quantity and the rate keep what was typed.
    for (int col : {int(colFree), int(colPRate)}) {
        w->grid()->setCurrentCell(1, col);
        typeCell("4");
        w->grid()->setCurrentCell(1, col);
        ASSERT_TRUE(editor());
        editor()->setText("-4");
        QTest::keyClick(editor(), Qt::Key_Return);
        EXPECT_EQ(w->grid()->item(1, col)->text(), "4") << col;
        EXPECT_EQ(w->voucher().msg.text(1, col), "4") << col;
    }
    QTest::keyClick(w, Qt::Key_F5);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchase WHERE BillAmount = 20"), 1) << msgs().last().toStdString();
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 9);  // 5 bought and 4 free
}

TEST_P(PurchaseWindowChecksTest, BothDateBoxesKeepToTheFinancialYear)
{
    open();
    for (QDateEdit* box : {w->dtpVchDate, w->dtpStockdate}) {
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_EQ(box->minimumDate(), AppState.gdtFYStart);
        EXPECT_EQ(box->maximumDate(), AppState.gdtFYEnd);
        box->setDate(QDate(2030, 1, 1));
        EXPECT_EQ(box->date(), AppState.gdtFYEnd);
    }
}

}  // namespace
