// The batch chooser and the stock lookup.
#include "PickerFixture.h"

#include "platform/Registry.h"
#include "shell/pickers/StockLookupEngine.h"
#include "shell/pickers/frmSearchItem.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace pickertest;

namespace {

// A number standing last after a blank is taken out as the MRP term, and the rest loses its
// blanks. A * becomes the SQL wild card %, while a typed % or _ gets a backslash so that it
// matches itself.
TEST(StockSearchText, MrpTermsAndWildCards)
{
    struct Case {
        const char* text;
        const char* pattern;
        const char* mrp;
    } cases[] = {
        {"PARA 150", "PARA", "150"},
        {"*150Gm*", "%150Gm%", ""},
        {"AB12", "AB12", ""},             // no blank: no MRP term
        {"PARA 500 MG 500", "PARAMG", "500"},  // every " 500" goes
        {"X 12.50", "X", "12.5"},        // the typed word goes whole
        {"PARA 150.00", "PARA", "150"},
        {"50% OFF", "50\\%OFF", ""},      // a typed % is no wild card
        {"A_B 1", "A\\_B", "1"},
    };
    for (const auto& c : cases) {
        const auto s = pickers::ParseStockSearch(QString::fromLatin1(c.text));
        EXPECT_EQ(s.pattern, QString::fromLatin1(c.pattern)) << c.text;
        EXPECT_EQ(s.mrpTerm, QString::fromLatin1(c.mrp)) << c.text;
    }
}

class StockLookupTest : public PickerTest {
protected:
    void SetUp() override
    {
        PickerTest::SetUp();
        caller = std::make_unique<QWidget>();
        cell = new QLineEdit(caller.get());
        caller->show();
        item(1, "PARA1", "PARACETAMOL 500", 1, 2, 150);
        item(2, "PARA2", "PARA SYRUP", 1, 2, 60);
        item(3, "GEL1", "GEL 150Gm", 1, 2, 90);
        item(4, "O'KAY", "QUOTE ITEM", 1, 2, 10);
        // PB2 holds more than PB1 though it is added later, so an order by quantity can be told
        // from the order of entry.
        batch(1, "PB1", 150, 5);
        batch(1, "PB2", 150, 9);
        batch(2, "SB1", 60, 3);
        batch(3, "GB1", 90, 1);
        batch(4, "QB1", 10, 2);
    }
    void TearDown() override
    {
        caller.reset();
        PickerTest::TearDown();
    }
    QStringList keys(const QVector<pickers::StockRow>& rows)
    {
        QStringList out;
        for (const auto& r : rows)
            out << r.batchUnique;
        return out;
    }
    std::unique_ptr<QWidget> caller;
    QLineEdit* cell = nullptr;
};

TEST_P(StockLookupTest, SearchesWithMrpTermsWildCardsAndQuotes)
{
    // Batches by code and quantity, largest first.
    EXPECT_EQ(keys(pickers::SearchStock(db(), "PARA 150", 0, true)), (QStringList{"PB2@150.00", "PB1@150.00"}));
    // 150Gm is no bare number and stays part of the name; GEL 150Gm has an MRP of 90 and is still
    // found.
    EXPECT_EQ(keys(pickers::SearchStock(db(), "*150Gm*", 0, true)), QStringList{"GB1@90.00"});
    EXPECT_EQ(keys(pickers::SearchStock(db(), "SB", 0, false)), QStringList{"SB1@60.00"});
    EXPECT_EQ(keys(pickers::SearchStock(db(), "O'K", 1, true)), QStringList{"QB1@10.00"});
    // Read as a wild card, % would bring back the whole stock. As plain text it is in no name or
    // code here.
    EXPECT_TRUE(pickers::SearchStock(db(), "%", 0, true).isEmpty());
    // Starting mode needs the name or code to begin with the text.
    EXPECT_TRUE(pickers::SearchStock(db(), "CETAMOL", 1, true).isEmpty());
    // The two rows are the batches PB1 and PB2 of the one item PARACETAMOL 500.
    EXPECT_EQ(pickers::SearchStock(db(), "CETAMOL", 0, true).size(), 2);
    // An MRP typed with its decimals is the same MRP.
    EXPECT_EQ(keys(pickers::SearchStock(db(), "PARA 150.00", 0, true)), (QStringList{"PB2@150.00", "PB1@150.00"}));
    // A deactivated item's batches are not offered, by batch code or by name, with or without stock.
    db().exec("UPDATE tblItemMaster SET ActiveStatus = 0 WHERE ItemID = 2");
    for (const bool stock : {true, false}) {
        EXPECT_TRUE(pickers::SearchStock(db(), "SB", 0, stock).isEmpty()) << stock;
        EXPECT_TRUE(pickers::SearchStock(db(), "PARA SYRUP", 1, stock).isEmpty()) << stock;
    }
}

TEST_P(StockLookupTest, SalesCallerGetsTheBatchKeyPurchaseCallerTheCode)
{
    // The search mode is set before the window opens, so that a value stored earlier cannot decide
    // what this test finds.
    sd::registry::SaveSetting(AppState.gstrAppExeName, "Settings", "SearchModeBatch", "0");
    QPointer<frmSearchItem2> w = frmSearchItem2::Open(cell, "Sales");
    QTest::keyClicks(w->cbo, "PARA 150");
    ASSERT_EQ(w->msgItemSub->rowCount(), 3);  // two batches and the empty row
    // The list starts on PB2 with 9 in stock, so one Down reaches PB1 with 5.
    QTest::keyClick(w->cbo, Qt::Key_Down);
    QTest::keyClick(w->cbo, Qt::Key_Return);
    EXPECT_EQ(cell->text(), "PB1@150.00");
    // The window deletes itself after the choice, which turns the QPointer null; w can then take
    // the next window.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.isNull(); }, 30000));

    cell->clear();
    w = frmSearchItem2::Open(cell, "Purchase Cash");
    QTest::keyClicks(w->cbo, "GB");
    QTest::keyClick(w->cbo, Qt::Key_Return);
    // A purchase caller gets the item code as its text and the batch key in the Tag property, so
    // the exact batch is not lost.
    EXPECT_EQ(cell->text(), "GEL1");
    EXPECT_EQ(cell->property("Tag").toString(), "GB1@90.00");
}

TEST_P(StockLookupTest, DownWrapsF4StoresShowStockEscWritesNothing)
{
    QPointer<frmSearchItem2> w = frmSearchItem2::Open(cell, "Sales");
    QTest::keyClicks(w->cbo, "SB");
    ASSERT_EQ(w->msgItemSub->rowCount(), 2);
    QTest::keyClick(w->cbo, Qt::Key_Down);  // the empty row
    QTest::keyClick(w->cbo, Qt::Key_Down);  // back to the first
    EXPECT_EQ(w->msgItemSub->currentRow(), 0);
    // Column 6 follows the ShowStock setting: F4 hides it and stores 0 at once.
    EXPECT_FALSE(w->msgItemSub->isColumnHidden(6));
    QTest::keyClick(w->cbo, Qt::Key_F4);
    EXPECT_EQ(sd::registry::GetSetting(AppState.gstrAppExeName, "Settings", "ShowStock"), "0");
    EXPECT_TRUE(w->msgItemSub->isColumnHidden(6));
    // The second F4 switches the setting back, since it is stored outside the window and would
    // outlast it.
    QTest::keyClick(w->cbo, Qt::Key_F4);
    QTest::keyClick(w->cbo, Qt::Key_Escape);
    EXPECT_TRUE(cell->text().isEmpty());
}

TEST_P(StockLookupTest, BatchChooserOffersNoneForAnItemWithoutBatches)
{
    item(5, "NB1", "NO BATCH ITEM");
    QPointer<frmSearchItem> w = frmSearchItem::Open(cell);
    // isVisibleTo asks whether the box would show along with its window, so the answer does not
    // depend on the window being on screen.
    EXPECT_FALSE(w->cbocategory->isVisibleTo(w));
    const int i = w->cboItemName->findText("NO BATCH ITEM");
    ASSERT_GE(i, 0);
    w->cboItemName->setCurrentIndex(i);
    // Return on the name fills in the item code and the batches; setting the index alone is not
    // relied on for that.
    QTest::keyClick(w->cboItemName, Qt::Key_Return);
    EXPECT_EQ(w->cboItemCode->currentText(), "NB1");
    EXPECT_EQ(w->cboBatchCode->currentText(), "<NONE>");
    w->cmdOK->click();
    EXPECT_EQ(cell->text(), "<NONE>");

    w = frmSearchItem::Open(cell);
    w->cboItemName->setCurrentIndex(w->cboItemName->findText("PARACETAMOL 500"));
    QTest::keyClick(w->cboItemName, Qt::Key_Return);
    EXPECT_EQ(w->cboBatchCode->count(), 2);
    // The rate is that of the batch, 0.00 by default in batch(), not the item's 2.
    EXPECT_EQ(w->lblrateDisp->text(), "Qty : 5   , SRate : 0.00             MRP : 150.00");
    w->cmdOK->click();
    EXPECT_EQ(cell->text(), "PB1");
}

TEST_P(StockLookupTest, ManyItemsAskForTheCategoryFirst)
{
    db().exec("INSERT INTO tblCategories (CategoryID, Category) VALUES (2, 'MANY')");
    // Numbers 100 to 15096 make 14997 items, and the four from SetUp bring the count to 15001. One
    // recursive statement spares as many separate inserts.
    db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, ActiveStatus, CategoryID) "
              "WITH RECURSIVE n(x) AS (SELECT 100 UNION ALL SELECT x + 1 FROM n WHERE x < 15096) "
              "SELECT x, 'M' || CAST(x AS TEXT), 'MANY ' || CAST(x AS TEXT), 1, 2 FROM n");
    EXPECT_EQ(pickers::ActiveItemCount(db()), 15001);
    QPointer<frmSearchItem> w = frmSearchItem::Open(cell);
    EXPECT_TRUE(w->cbocategory->isVisibleTo(w));
    // With this many items the names are not loaded up front; the list stays empty while no
    // category is chosen.
    EXPECT_EQ(w->cboItemName->count(), 0);
    w->close();
}

SD_DB_TEST_SUITE(StockLookupTest);

}  // namespace
