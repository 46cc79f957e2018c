// An edited bill leaves in place the saved movements its new lines repeat and writes only the
// rest. Whatever the edit, the books must end exactly as removing every old movement and writing
// every new line leaves them: the bill's movements, each batch's quantity, the item-month totals
// and the postings.
#include "SalesFixture.h"

#include <QSqlRecord>
#include <map>

using namespace salestest;
using sales::SalesSave;

class SalesEditedStockTest : public SalesDbTest {
protected:
    void SetUp() override
    {
        SalesDbTest::SetUp();
        if (IsSkipped())
            return;
        AppState.gblnBatchCode = true;
        AppState.gblnMultiBatchRates = true;
        receiveBatch(db(), 1, "B1", 10, 10, 12, 950);
        receiveBatch(db(), 1, "B2", 10, 10, 12, 951);
        receiveBatch(db(), 2, "C1", 10, 50, 60, 952);
    }
    // A line of item (1 A1, 2 B2) from one of its batches.
    void line(int r, qint64 item, const QString& batch, const QString& qty)
    {
        voucher::ItemGrid& g = bill.msg;
        while (g.rows() - 2 < r)
            g.addRow();
        const QString code = item == 1 ? "A1" : "B2";
        g.setRowData(r, item);
        g.setText(r, g.colItemCode, code);
        g.setText(r, g.colBatchCode, batch);
        g.setText(r, sales::colBatchCodePart, batch);
        g.setText(r, sales::colItemName, code + " name");
        g.setText(r, sales::colMRP, item == 1 ? "12.00" : "60.00");
        g.setText(r, sales::colOriginalMRP, item == 1 ? "12.00" : "60.00");
        g.setText(r, sales::colRate, item == 1 ? "10" : "50");
        g.setText(r, sales::colQty, qty);
        sales::SalesCalc(bill, vch).CalcAmounts();
    }
    SalesSave::Result saveInCallersUnit()
    {
        sales::SalesSave s(db(), bill, vch);
        s.mblnSupressBeginTrans = true;
        return s.SaveupdateTrans(false);
    }
    // What the edit leaves that a user sees in the books.
    // One line a row, so that a difference shows as the lines that differ.
    std::string books(qint64 invId)
    {
        QStringList out = sdtest::RowsAsText(db(),
                                     "SELECT VchDate, VchType, RefId, AdnlRefID, ItemID, QtyIN, QtyOut, BAtch, PvalueIN, "
                                     "PvalueOut, SValueIN, SValueOut, MrpValueIN, MrpValueOut, FreeQtyIn, FreeQtyOut, "
                                     "BatchCode, Prate, Srate, MRP, blnDamaged, BatchUnique, Expirydate FROM tblStockHistory "
                                     "WHERE VchType = 'Sales' AND RefId = ? ORDER BY ItemID, BatchUnique, QtyOut, QtyIN",
                                     {invId});
        out << sdtest::RowsAsText(db(), "SELECT BatchUnique, Qty FROM tblStock ORDER BY BatchUnique");
        // Each item and month whole, whatever slot a session added it in.
        std::map<QString, std::map<QString, qint64>> totals;
        for (const sd::Row& r : db().rows("SELECT * FROM tblItemMonthTotal")) {
            const QString key = r.text("ItemID") + "@" + r.date("MonthStart").toString(Qt::ISODate);
            for (int i = 0; i < r.count(); ++i) {
                const QString col = r.name(i).toLower();
                if (col != "itemid" && col != "monthstart" && col != "slot")
                    totals[key][col] += r.value(i).toLongLong();
            }
        }
        for (const auto& [key, cols] : totals)
            for (const auto& [col, sum] : cols)
                out << key + " " + col + "=" + QString::number(sum);
        out << sdtest::RowsAsText(db(),
                          "SELECT TrType, TrDate, DrLID, CrLID, AmountD, AmountC, Particulars, Narration FROM tblVoucher "
                          "WHERE Particulars = ? ORDER BY DrLID, CrLID, AmountD, AmountC, Narration",
                          {QString::number(invId)});
        return out.join(u'\n').toStdString();
    }
    double batchQty(const QString& batchUnique)
    {
        return db().scalar("SELECT Qty FROM tblStock WHERE BatchUnique = ?", {batchUnique}).toDouble();
    }
};
SD_DB_TEST_SUITE(SalesEditedStockTest);

TEST_P(SalesEditedStockTest, AnEditedBillEndsAsRemovingAndWritingItWhole)
{
    struct Case {
        const char* edit;
        std::function<void()> change;
        double b1, b2, c1;  // each batch's stock after the edit, of 10 received
    };
    const std::vector<Case> cases = {
        {"saved again unchanged", [] {}, 6, 7, 9},
        {"a quantity changed", [this] { bill.msg.setText(3, sales::colQty, "5"); }, 6, 5, 9},
        {"a line removed", [this] { bill.msg.removeRow(4); }, 6, 7, 10},
        {"a line added", [this] { line(5, 1, "B2", "1"); }, 6, 6, 9},
        {"a batch changed", [this] { line(3, 1, "B1", "3"); }, 3, 10, 9},
        {"one of two equal lines removed", [this] { bill.msg.removeRow(2); }, 8, 7, 9},
        {"a third equal line", [this] { line(5, 1, "B1", "2"); }, 4, 7, 9},
        {"the date moved to the month before", [this] { bill.VchDate = bill.VchDate.addMonths(-1); },
         6, 7, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        // The bill as saved: two equal lines of batch B1, one of B2, one of item B2's batch C1.
        newBill();
        line(1, 1, "B1", "2");
        line(2, 1, "B1", "2");
        line(3, 1, "B2", "3");
        line(4, 2, "C1", "1");
        ASSERT_EQ(save(), SalesSave::Result::Saved) << msgs().last().toStdString();
        const qint64 id = bill.InvID;

        bill = sales::SalesBill();
        ASSERT_TRUE(sales::SalesLines(db(), bill, vch).LoadBill(id));
        vch.blnEditMode = true;
        c.change();
        sales::SalesCalc(bill, vch).CalcAmounts();
        const sales::SalesBill edited = bill;
        const VchTypeClass type = vch;

        // The books with none of the old movements left to keep, in a unit rolled back.
        std::string whole;
        {
            sd::Transaction unit(db());
            db().exec("DELETE FROM tblStockHistory WHERE VchType = 'Sales' AND RefId = ?", {id});
            ASSERT_EQ(saveInCallersUnit(), SalesSave::Result::Saved) << msgs().last().toStdString();
            whole = books(id);
        }
        bill = edited;
        vch = type;
        ASSERT_EQ(save(), SalesSave::Result::Saved) << msgs().last().toStdString();
        EXPECT_EQ(books(id), whole);
        EXPECT_DOUBLE_EQ(batchQty("B1@12.00"), c.b1);
        EXPECT_DOUBLE_EQ(batchQty("B2@12.00"), c.b2);
        EXPECT_DOUBLE_EQ(batchQty("C1@60.00"), c.c1);

        // Deleted, the bill gives its stock back for the next edit.
        SalesSave::DeleteTrans(db(), vch, id, false, false);
        EXPECT_DOUBLE_EQ(batchQty("B1@12.00"), 10);
        EXPECT_DOUBLE_EQ(batchQty("B2@12.00"), 10);
    }
}

// Saved again as it was, a bill writes none of its movements anew: the maintenance console
// re-posts thousands of bills this way, and their movements are what it leaves alone.
TEST_P(SalesEditedStockTest, ABillSavedAgainUnchangedKeepsItsMovements)
{
    line(1, 1, "B1", "2");
    line(2, 1, "B1", "2");
    line(3, 2, "C1", "1");
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    const qint64 id = bill.InvID;
    auto movementIds = [&] {
        return sdtest::RowsAsText(db(), "SELECT StockHisId FROM tblStockHistory WHERE RefId = ? ORDER BY 1", {id})
            .join(u' ')
            .toStdString();
    };
    const std::string before = movementIds();
    bill = sales::SalesBill();
    ASSERT_TRUE(sales::SalesLines(db(), bill, vch).LoadBill(id));
    vch.blnEditMode = true;
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    EXPECT_EQ(movementIds(), before);
    EXPECT_EQ(QString::fromStdString(before).split(u' ').size(), 3);
    EXPECT_DOUBLE_EQ(batchQty("B1@12.00"), 6);
}
