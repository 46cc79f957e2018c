#include "PurchaseFixture.h"

#include "books/Accounts.h"
#include "core/users/Permission.h"
#include "purchase/engine/PurchaseLookup.h"

#include <QUuid>

using namespace purchasetest;

class PurchaseEntryTest : public PurchaseDbTest {};
SD_DB_TEST_SUITE(PurchaseEntryTest);

TEST_P(PurchaseEntryTest, ANewVoucherIsNumberedByTheTypesNumbering)
{
    checkBooksAtEnd = false;  // its batches are deleted by hand
    typeLine(v, 1, "Item 1", "5", "0", "40");
    ASSERT_EQ(save(), PurchaseSave::Result::Saved);  // running number 1 of "Purchase"
    struct Case {
        int numbering;
        const char* vchNo;
        bool enabled;
    } cases[] = {{0, "2", false}, {1, "2", true}, {2, "typed 9", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.numbering);
        vch.numberingCode = c.numbering;
        PurchaseVoucher fresh;
        fresh.VchNo = "typed 9";
        fresh.newNumbers(db(), vch);
        EXPECT_EQ(fresh.VchNo, c.vchNo);
        EXPECT_EQ(fresh.VchNoEnabled, c.enabled);
        EXPECT_EQ(fresh.RefNo, "2");
        EXPECT_GT(fresh.InvID, db().scalar("SELECT MAX(InvId) FROM tblPurchase").toLongLong());
    }
    // The highest batch id of stock; 99 when there is none.
    PurchaseVoucher fresh;
    fresh.newNumbers(db(), vch);
    EXPECT_EQ(fresh.LastBatchID, db().scalar("SELECT MAX(BatchID) FROM tblStock").toLongLong());
    db().exec("DELETE FROM tblStock");
    fresh.newNumbers(db(), vch);
    EXPECT_EQ(fresh.LastBatchID, 99);
}

TEST_P(PurchaseEntryTest, ScannedCodesBatchKeysAndPickerChoicesFillTheLine)
{
    db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Prate, Srate, MRP, PSTPER, mfgBarcode, "
              "BLNbOARDrATE, BlnExpiry, Expirydays, sRatePerOnMRP) VALUES "
              "(20, 'SOAP', 'Soap', 10, 12, 15, 5, '8900001', 2, 1, 30, 4)");
    db().exec("INSERT INTO tblStock (BatchID, ItemID, BAtch, BatchCode, BatchUnique, pRate, SRate, Mrp, Crate) VALUES "
              "(500, 1, 'B7', 'B7', 'B7@60', 40, 50, 60, 41), (501, 1, 'B7', 'B7', 'B7@70', 45, 55, 70, 46)");
    v.ExpiryFormat = "dd-MMM-yy";
    PurchaseLookup look(db(), v, vch);
    // Scanner: a batch of stock by its code, else an item by its manufacturer barcode as a batch.
    ASSERT_TRUE(look.FillScanned(1, "8900001"));
    EXPECT_EQ(v.msg.rowData(1), 20);
    EXPECT_EQ(v.msg.text(1, colBatchCode), "8900001");
    EXPECT_EQ(v.msg.text(1, colSRatePer), "-4");  // the sales rate 4 % below the MRP
    EXPECT_EQ(v.msg.text(1, colMfgBarcode), "8900001");
    newVoucher();
    EXPECT_FALSE(look.FillScanned(1, "NOSUCH"));
    EXPECT_EQ(v.msg.rowData(1), 0);

    // Two batches of one code at two MRPs: the unique key tells them apart, the plain code takes one.
    ASSERT_TRUE(look.FillFromBatch(1, "B7@70"));
    EXPECT_EQ(v.msg.text(1, colMRP), "70.00");
    EXPECT_EQ(v.msg.text(1, colCRate), "46.00");
    EXPECT_EQ(v.msg.text(1, colBatchHidden), "B7");
    newVoucher();
    EXPECT_FALSE(look.FillFromBatch(1, "B8"));

    // The picker's choice of an item sold by its barcode: the barcode is the line's batch code,
    // and an expiry item gets the voucher's date and its shelf life.
    newVoucher();
    v.VchDate = QDate(2026, 3, 1);
    ASSERT_TRUE(look.FillFromPicker(1, 20, 7));
    EXPECT_EQ(v.msg.text(1, colBatchCode), "8900001");
    EXPECT_EQ(v.msg.text(1, colTaxPer), "7");  // VAT: the percent the picker showed
    EXPECT_EQ(v.msg.text(1, colMfgDate), "01-Mar-26");
    EXPECT_EQ(v.msg.text(1, colExpiry), "31-Mar-26");
    EXPECT_FALSE(look.FillFromPicker(1, 999, 0));
}

TEST_P(PurchaseEntryTest, AGroupItemInsertsItsComponentsAtTheirAverageRates)
{
    checkBooksAtEnd = false;  // its purchase lines are written by hand
    // Component 31 has no category; 44 was bought before at 20, 24 and 28.
    db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Prate, Srate, MRP, PSTPER, CategoryID) VALUES "
              "(31, 'C31', 'Flour', 5, 6, 7, 5, 999), (44, 'C44', 'Sugar', 30, 33, 36, 5, NULL)");
    for (double rate : {20.0, 24.0, 28.0})
        db().exec("INSERT INTO tblPurchaseItem (GuidPurchItem, InvID, ItemId, Prate, Srate, MRP) VALUES (?, 1, 44, ?, ?, ?)",
                  {QUuid::createUuid().toString(QUuid::WithoutBraces), rate, rate + 5, rate + 10});
    typeLine(v, 1, "Item 1", "1", "0", "10");
    typeLine(v, 2, "Item 2", "2", "0", "10");
    typeLine(v, 1, "Item 1 again", "3", "0", "10");
    PurchaseLookup look(db(), v, vch);
    EXPECT_EQ(look.FillGroup(2, QString::fromUtf8("31å3£44å1.5£")), 2);
    const QStringList names = {"Item 1", "Flour", "Sugar", "Item 1 again"};
    ASSERT_EQ(v.lastLine(), 4);
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(v.msg.text(r, colItemName), names[r - 1]) << "line " << r;
    EXPECT_EQ(v.msg.text(2, colQty), "3");
    EXPECT_EQ(v.msg.text(3, colQty), "1.5");
    EXPECT_EQ(v.msg.text(2, colPRate), "5");  // never bought: the master's rate
    EXPECT_EQ(v.msg.text(3, colPRate), "24");
    EXPECT_EQ(v.msg.text(3, colMRP), "34");
    EXPECT_EQ(v.msg.text(4, colSlNo), "4");
    EXPECT_EQ(v.msg.rowData(5), 0);  // the empty entry row stays last
    EXPECT_EQ(look.FillGroup(1, "31å3"), 0);  // one piece is no group
}

TEST_P(PurchaseEntryTest, DeleteRemovesTheVoucherWholeWithItsLogRow)
{
    typeLine(v, 1, "Item 1", "5", "0", "40");
    v.CashDisc = 5;
    ASSERT_EQ(save(), PurchaseSave::Result::Saved);
    const qint64 id = db().scalar("SELECT InvId FROM tblPurchase").toLongLong();
    // A posting kept under the discount's own name goes too.
    mdlAccounts::PostAccounts(db(), "PurchaseDiscount", v.VchDate, 3, 12, QString::number(id), "INV-7", 1);
    PurchaseVoucher saved;
    ASSERT_TRUE(PurchaseSave::LoadHeader(db(), id, saved));
    EXPECT_EQ(saved.VchNo, "1");  // "Automatic Locked": the running number
    ASSERT_TRUE(PurchaseSave::DeleteEntry(db(), vch, saved, "snapshot"));
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchase"), 0);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchaseItem"), 0);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher"), 0);
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 0);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblUserLog WHERE TypeofAction = ? AND RefID = ? AND "
                          "FormName = 'frmPurchase'",
                    {mdlMain::ActionTypeWord(4), QString::number(id)}),
              1);
    EXPECT_FALSE(PurchaseSave::LoadHeader(db(), id, saved));
}

TEST_P(PurchaseEntryTest, ManyNearMatchesDoNotHideTheOneThatPasses)
{
    // A hundred and more items within a paisa of the typed MRP come first in code order; only
    // the last has it exactly.
    sd::Params p;
    QStringList rows;
    for (int i = 0; i < 120; ++i) {
        rows << "(?, ?, 'Green Tea', 10, 12, 250.004, 5)";
        p << 100 + i << QString("A%1").arg(i, 3, 10, QChar('0'));
    }
    rows << "(300, 'Z999', 'Green Tea', 10, 12, 250, 5)";
    db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Prate, Srate, MRP, PSTPER) VALUES " + rows.join(','), p);
    PurchaseLookup look(db(), v, vch);
    ASSERT_TRUE(look.FillItemInteli(1, "TEA 250"));
    EXPECT_EQ(v.msg.rowData(1), 300);
}
