// The label grid from bills written by the purchase save, from codes typed at the desk, and its
// expansion into labels for every output.
#include "purchase/PurchaseFixture.h"

#include "core/Figures.h"
#include "core/Helpers.h"
#include "labels/engine/LabelGrid.h"
#include "purchase/engine/PurchaseBatchCodes.h"

#include <QLocale>

using namespace purchasetest;
using labels::LabelGrid;

class LabelGridTest : public PurchaseDbTest {
protected:
    void SetUp() override
    {
        PurchaseDbTest::SetUp();
        if (IsSkipped())
            return;
        checkBooksAtEnd = false;
        AppState.gblnBatchCode = true;
        db().exec("UPDATE tblItemMaster SET Unit = 'mtr', Manufacturer = 'Acme', Description = 'Cloth' WHERE ItemID = 1");
        db().exec("UPDATE tblItemMaster SET Unit = 'NOS', BlnExpiry = 1 WHERE ItemID = 2");
    }
    // A line with a batch code of its own.
    void line(qint64 item, const QString& code, const QString& qty, const QString& free = "0")
    {
        typeLine(v, item, "Item " + QString::number(item), qty, free, "10");
        const int r = v.msg.rows() - 2;
        v.msg.setText(r, colBatchHidden, code);
        v.msg.setText(r, colBatchCode, code);
        RowColChange(db(), v, r);
    }
    qint64 saved()
    {
        const auto r = save();
        EXPECT_EQ(r, PurchaseSave::Result::Saved);
        return v.InvID;
    }
};
SD_DB_TEST_SUITE(LabelGridTest);

// Lines of 9, 11 and 3 metres: a label per two metres, half to even; the free goods never count.
// The grid ends with two empty rows, which print nothing, as the grid of "None" does.
TEST_P(LabelGridTest, BillFillsOneRowPerLineWithTheMetreRule)
{
    line(1, "C9", "9", "2");
    line(1, "C11", "11");
    line(1, "C3", "3");
    line(2, "E1", "5");
    const qint64 id = saved();

    const LabelGrid g = labels::FillFromPurchase(db(), id);
    ASSERT_EQ(g.rowCount(), 1 + 4 + 2);
    EXPECT_EQ(g.columns, 23);
    EXPECT_EQ(g.cell(0, labels::colPrintQty), "PrintQty");
    const QStringList counts{g.cell(1, 4), g.cell(2, 4), g.cell(3, 4), g.cell(4, 4)};
    EXPECT_EQ(counts, QStringList({"4", "6", "2", "5"}));
    EXPECT_EQ(g.cell(1, labels::colBatchCode), "C9");
    EXPECT_EQ(g.cell(1, labels::colQty), fig::qty(9));
    EXPECT_EQ(g.cell(1, labels::colMnf), "Acme");
    EXPECT_EQ(g.cell(1, labels::colDescription), "Cloth");
    EXPECT_EQ(g.cell(1, labels::colParty), "SUPPLIER A");
    EXPECT_EQ(g.cell(1, labels::colPartyCode), "SUPPLIER A");
    EXPECT_EQ(g.cell(4, labels::colSlNo), "4");
    EXPECT_TRUE(g.cell(5, labels::colBatchCode).isEmpty());
    EXPECT_EQ(labels::ExpandLabels(g).size(), 4 + 6 + 2 + 5);

    const LabelGrid none = labels::FillFromPurchase(db(), 0);
    EXPECT_EQ(none.rowCount(), 3);
    EXPECT_TRUE(labels::ExpandLabels(none).isEmpty());
}

// "Label Printing": Qty shows the free goods too, the count the quantity alone; an expiry item
// without a manufacturing date shows today, without an expiry date the fixed one.
TEST_P(LabelGridTest, LabelPrintingShowsFreeGoodsAndDatesOfExpiryItems)
{
    line(2, "E8", "8", "3");
    const qint64 id = saved();
    const LabelGrid g = labels::FillForLabelPrinting(db(), id, false);
    EXPECT_EQ(g.columns, 14);
    EXPECT_EQ(g.cell(1, labels::colQty), fig::qty(11));
    EXPECT_EQ(g.cell(1, labels::colPrintQty), "8");
    EXPECT_EQ(g.cell(1, labels::lpMfgDate), QLocale::c().toString(QDate::currentDate(), mdlMain::ShortDateFormat()));
    EXPECT_EQ(g.cell(1, labels::lpExpiryDate), "1/jan/2025");
    EXPECT_EQ(labels::FillForLabelPrinting(db(), id, true).rowCount(), 3) << "a purchase's lines carry their stock rows";

    const auto bills = labels::ReadBillList(db(), labels::BillList::AllNewestFirst);
    ASSERT_EQ(bills.size(), 2);
    EXPECT_EQ(bills[0].text, "None");
    EXPECT_EQ(bills[1].id, id);
    EXPECT_EQ(labels::ReadBillList(db(), labels::BillList::Repacking).size(), 1);
}

// The count cell as the user types it: rounded half to even, nothing for a negative count or text.
TEST_P(LabelGridTest, CountCellsExpandHalfToEven)
{
    struct Case {
        const char* cell;
        int labels;
    };
    for (const Case& c : {Case{"4.5", 4}, Case{"5.5", 6}, Case{"2.5", 2}, Case{"3.5", 4}, Case{"-2", 0}, Case{"abc", 0},
                          Case{"", 0}, Case{"3", 3}}) {
        LabelGrid g = labels::EmptyGrid();
        g.setCell(1, labels::colPrintQty, c.cell);
        g.setCell(1, labels::colQty, "1");
        EXPECT_EQ(labels::ExpandLabels(g).size(), c.labels) << c.cell;
    }
}

// A code held by two stock rows fills the row from the second and offers both rates; a quote is
// looked up as typed; a code found nowhere empties the row but keeps the code; an emptied box
// empties the code too; with batch codes off nothing changes.
TEST_P(LabelGridTest, CodeEntryFillsFromTheStockRowsHoldingIt)
{
    db().exec("UPDATE tblItemMaster SET CommCode = 'CC', ScheduleNo = 'H1' WHERE ItemID = 2");
    const char* insert = "INSERT INTO tblStock (ItemID, BatchCode, batchID, BatchUnique, pRate, SRate, Mrp, Crate, Active, Qty) "
                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1, ?)";
    db().exec(insert, {1, "TWO", 1, "TWO@1", 10, 20, 30, 11, 7});
    db().exec(insert, {2, "TWO", 2, "TWO@2", 12, 22, 33, 13, 5});
    db().exec(insert, {1, "O'K", 3, "O'K", 10, 20, 30, 11, 6});

    LabelGrid g = labels::EmptyGrid();
    auto entry = labels::EnterCode(db(), g, 1, "TWO", true);
    EXPECT_TRUE(entry.found);
    ASSERT_EQ(entry.rates.size(), 2);
    EXPECT_TRUE(entry.offerRates());
    EXPECT_EQ(g.cell(1, labels::colItemName), "Item 2");
    EXPECT_EQ(g.cell(1, labels::colQty), "5");
    EXPECT_EQ(g.cell(1, labels::colCommCode), "CC");
    EXPECT_EQ(g.cell(1, labels::colSchNo), "H1");
    labels::TakeRate(g, 1, entry.rates[0]);
    EXPECT_EQ(g.cell(1, labels::colSRate), "20");
    EXPECT_EQ(g.cell(1, labels::colMRP), fig::amount(30));
    EXPECT_EQ(g.cell(1, labels::colPRate), "11");

    entry = labels::EnterCode(db(), g, 2, "O'K", true);
    EXPECT_TRUE(entry.found);
    EXPECT_FALSE(entry.offerRates());
    EXPECT_EQ(g.cell(2, labels::colBatchCode), "O'K");
    // Six metres on hand: three labels.
    EXPECT_EQ(g.cell(2, labels::colPrintQty), "3");

    entry = labels::EnterCode(db(), g, 2, "NOPE", true);
    EXPECT_FALSE(entry.found);
    EXPECT_EQ(g.cell(2, labels::colBatchCode), "NOPE");
    EXPECT_TRUE(g.cell(2, labels::colItemName).isEmpty());
    EXPECT_TRUE(g.cell(2, labels::colPrintQty).isEmpty());

    labels::EnterCode(db(), g, 1, "  ", true);
    EXPECT_TRUE(g.cell(1, labels::colBatchCode).isEmpty());
    EXPECT_TRUE(g.cell(1, labels::colItemName).isEmpty());

    // "Label Printing" takes the first stock row and writes the rate in the amount format.
    LabelGrid lp = labels::EmptyGrid();
    entry = labels::EnterCode(db(), lp, 1, "TWO", false);
    EXPECT_TRUE(entry.rates.isEmpty());
    EXPECT_EQ(lp.cell(1, labels::colItemName), "Item 1");
    EXPECT_EQ(lp.cell(1, labels::colSRate), fig::amount(20));

    AppState.gblnBatchCode = false;
    LabelGrid off = labels::EmptyGrid();
    labels::EnterCode(db(), off, 1, "TWO", true);
    EXPECT_TRUE(off.cell(1, labels::colBatchCode).isEmpty());
}

// Windows labels: blank positions from the starting point, one position per label, and the
// barcode window's grid giving no serial numbers, rate codes or dates.
TEST_P(LabelGridTest, WindowsLabelsFillTheRecord)
{
    line(1, "c9", "4");
    const qint64 id = saved();
    const LabelGrid g = labels::FillFromPurchase(db(), id);
    labels::LabelPrintRecordType rec;
    labels::FillLabelRecord(rec, g, {"SHOP", "2,3", "4", false, {}});
    ASSERT_EQ(rec.count(), 2) << "the starting point is \"Label Printing\"'s alone";
    EXPECT_EQ(rec.BarCode[0], "C9");
    EXPECT_EQ(rec.Mnf[0], "ACME");
    EXPECT_EQ(rec.CompanyName[1], "SHOP");
    EXPECT_TRUE(rec.SerialNo[0].isEmpty() && rec.PrateENC[0].isEmpty() && rec.ExpiryDate[0].isEmpty());
    for (const QStringList* l : rec.lists())
        EXPECT_EQ(l->size(), 2);

    const LabelGrid lp = labels::FillForLabelPrinting(db(), id, false);
    labels::FillLabelRecord(rec, lp, {"SHOP", "2,3", "4", true, {}});
    ASSERT_EQ(rec.count(), 6 + 2);
    EXPECT_TRUE(rec.isBlank(5));
    EXPECT_EQ(rec.ItemName[6], "Item 1");
    EXPECT_FALSE(rec.PrateENC[6].isEmpty());

    struct Case {
        const char* start;
        const char* perRow;
        int blanks;
    };
    for (const Case& c : {Case{"2,3", "4", 6}, Case{"4", "4", 0}, Case{"1,1", "2", 0}, Case{"3,2", "2", 5},
                          Case{"2,1", "2", 2}, Case{"0,0", "2", 0}})
        EXPECT_EQ(labels::BlankPositions(c.start, c.perRow), c.blanks) << c.start << " " << c.perRow;
}
