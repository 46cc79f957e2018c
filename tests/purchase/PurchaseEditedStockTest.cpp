// An edited purchase leaves in place the saved movements its new lines repeat and writes only the
// rest; it must end exactly as removing every old movement and writing every new line leaves it.
#include "PurchaseFixture.h"

#include <map>

using namespace purchasetest;
using Result = PurchaseSave::Result;

class PurchaseEditedStockTest : public PurchaseDbTest {
protected:
    // The movements, cost layers, batch quantities and item-month totals of voucher 1.
    // One line a row, so that a difference shows as the lines that differ.
    std::string books()
    {
        QStringList out = sdtest::RowsAsText(db(),
                                             "SELECT VchDate, VchType, RefId, ItemID, QtyIN, QtyOut, BAtch, PvalueIN, SValueIN, "
                                             "MrpValueIN, FreeQtyIn, BatchCode, Prate, Srate, MRP, BatchUnique, Expirydate "
                                             "FROM tblStockHistory WHERE RefId = 1 ORDER BY ItemID, QtyIN, FreeQtyIn");
        out << sdtest::RowsAsText(db(),
                                  "SELECT ItemID, Vchdate, Qty, Prate, Crate, SRate, MRP FROM tblItemRates WHERE RefID = 1 "
                                  "ORDER BY ItemID, Qty");
        out << sdtest::RowsAsText(db(),
                                  "SELECT ItemID, BatchUnique, Qty FROM tblStock ORDER BY ItemID, BatchUnique");
        std::map<QString, qint64> totals;
        for (const sd::Row& r : db().rows("SELECT ItemID, MonthStart, QtyIn, QtyOut FROM tblItemMonthTotal"))
            for (const char* col : {"QtyIn", "QtyOut"})
                totals[r.text("ItemID") + "@" + r.date("MonthStart").toString(Qt::ISODate) + " " + col] += r.value(col).toLongLong();
        for (const auto& [key, sum] : totals)
            out << key + "=" + QString::number(sum);
        return out.join(u'\n').toStdString();
    }
    void editFirst()
    {
        newVoucher();
        vch.blnEditMode = true;
        v.InvID = 1;
        v.AutoNumber = 1;
        v.VchNo = "1";
    }
};
SD_DB_TEST_SUITE(PurchaseEditedStockTest);

TEST_P(PurchaseEditedStockTest, AnEditedPurchaseEndsAsRemovingAndWritingItWhole)
{
    struct Case {
        const char* edit;
        std::function<void(PurchaseVoucher&)> lines;
        double item1, item2;  // stock after the edit
    };
    const std::vector<Case> cases = {
        {"saved again unchanged",
         [](PurchaseVoucher& v) {
             typeLine(v, 1, "Item 1", "5", "0", "20");
             typeLine(v, 1, "Item 1", "5", "0", "20");
             typeLine(v, 2, "Item 2", "2", "1", "10");
         },
         10, 3},
        {"a quantity changed",
         [](PurchaseVoucher& v) {
             typeLine(v, 1, "Item 1", "5", "0", "20");
             typeLine(v, 1, "Item 1", "5", "0", "20");
             typeLine(v, 2, "Item 2", "4", "1", "10");
         },
         10, 5},
        {"one of two equal lines removed",
         [](PurchaseVoucher& v) {
             typeLine(v, 1, "Item 1", "5", "0", "20");
             typeLine(v, 2, "Item 2", "2", "1", "10");
         },
         5, 3},
        {"a line added and a rate changed",
         [](PurchaseVoucher& v) {
             typeLine(v, 1, "Item 1", "5", "0", "20");
             typeLine(v, 1, "Item 1", "5", "0", "22");
             typeLine(v, 2, "Item 2", "2", "1", "10");
             typeLine(v, 2, "Item 2", "1", "0", "10");
         },
         10, 4},
    };
    // The voucher as saved, the same lines as the first case's.
    cases.front().lines(v);
    ASSERT_EQ(save(), Result::Saved);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        // The books with none of the old movements left to keep, in a unit rolled back.
        std::string whole;
        {
            sd::Transaction unit(db());
            db().exec("DELETE FROM tblStockHistory WHERE RefId = 1");
            editFirst();
            c.lines(v);
            ASSERT_EQ(save(), Result::Saved) << msgs().last().toStdString();
            whole = books();
        }
        editFirst();
        c.lines(v);
        ASSERT_EQ(save(), Result::Saved) << msgs().last().toStdString();
        EXPECT_EQ(books(), whole);
        EXPECT_DOUBLE_EQ(onHand(db(), 1), c.item1);
        EXPECT_DOUBLE_EQ(onHand(db(), 2), c.item2);
        EXPECT_DOUBLE_EQ(db().scalar("SELECT SUM(Qty) FROM tblStock WHERE ItemID = 2").toDouble(), c.item2);
        // Back as first saved for the next edit.
        editFirst();
        cases.front().lines(v);
        ASSERT_EQ(save(), Result::Saved);
    }
}
