#include "PurchaseFixture.h"

#include "books/Stock.h"
#include "core/users/Permission.h"
#include "purchase/engine/PurchaseBatchCodes.h"

using namespace purchasetest;
using Result = PurchaseSave::Result;

class PurchaseBatchCodesTest : public PurchaseDbTest {
protected:
    void SetUp() override
    {
        PurchaseDbTest::SetUp();
        if (IsSkipped())
            return;
        AppState.gblnBatchCode = true;
        AppState.gstrBatchPrefix = "PB";
        AppState.gstrBatchSuffix.clear();
        // Item 2 has a batch of its own, the highest batch id of stock being 240.
        db().exec("INSERT INTO tblStock (ItemID, BatchCode, batchID, BatchUnique, pRate, SRate, Mrp, Active, Qty, "
                  "ExpiryDateDt, MfgDateDt) VALUES (2, 'M-77', 240, 'M-77', 38, 52, 65, 1, 0, ?, ?)",
                  {QDate(2027, 3, 31), QDate(2026, 1, 1)});
        v.LastBatchID = HighestBatchID(db());
    }
    QString code(int r) const { return v.msg.text(r, colBatchCode); }
};
SD_DB_TEST_SUITE(PurchaseBatchCodesTest);

TEST_P(PurchaseBatchCodesTest, AutomaticLinesNumberInOrderAndFixedLinesKeepTheirCodes)
{
    ASSERT_EQ(v.LastBatchID, 240);
    typeLine(v, 1, "Item 1", "1", "0", "10");
    RowColChange(db(), v, 1);
    typeLine(v, 1, "Item 1", "2", "0", "11");
    RowColChange(db(), v, 2);
    EXPECT_EQ(code(1), "PB241");
    EXPECT_EQ(code(2), "PB242");
    // Line 3 goes into item 2's existing batch: its key, rates and dates, flagged fixed.
    typeLine(v, 2, "Item 2", "3", "0", "40");
    v.ExpiryFormat = "MMM-yy";
    const auto batch = ExistingBatch(db(), 2, "M-77");
    ASSERT_TRUE(batch);
    EXPECT_DOUBLE_EQ(batch->SRate, 52);
    ApplyExistingBatch(v, 3, "M-77", *batch);
    RowColChange(db(), v, 3);
    EXPECT_EQ(code(3), "M-77");
    EXPECT_EQ(v.msg.text(3, colMnfBatch), "1");
    EXPECT_EQ(v.msg.text(3, colMRP), "65.00");
    EXPECT_TRUE(v.msg.text(3, colExpiry).isEmpty()) << "item 2 keeps no expiry dates";
    typeLine(v, 1, "Item 1", "4", "0", "12");
    RowColChange(db(), v, 4);
    EXPECT_EQ(code(4), "PB243");
    // A line given a code of its own without the flag keeps it: it is not renumbered as the
    // automatic line before it.
    typeLine(v, 2, "Item 2", "1", "0", "41");
    v.msg.setText(5, colBatchHidden, "OWN-5");
    v.msg.setText(5, colBatchCode, "OWN-5");
    RowColChange(db(), v, 5);
    EXPECT_EQ(code(5), "OWN-5");

    // Another computer took batch 241 meanwhile: the save numbers the automatic lines afresh.
    db().exec("INSERT INTO tblStock (ItemID, BatchCode, batchID, BatchUnique, Active, Qty) VALUES (1, 'X', 241, 'X', 1, 0)");
    ASSERT_EQ(save(), Result::Saved);
    EXPECT_EQ(code(1), "PB242");
    EXPECT_EQ(code(2), "PB243");
    EXPECT_EQ(code(3), "M-77");
    EXPECT_EQ(code(4), "PB244");
    EXPECT_EQ(code(5), "OWN-5");
    for (const char* c : {"PB242", "PB243", "PB244", "OWN-5"})
        EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchaseItem WHERE BatchCode = ?", {c}), 1) << c;
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockHistory WHERE BatchUnique = 'M-77'"), 1);
}

TEST_P(PurchaseBatchCodesTest, RowHandOverGivesBoardRateItemsTheirBarcodeAndNothingWithoutBatchCodes)
{
    typeLine(v, 1, "Item 1", "1", "0", "10");
    v.msg.setText(1, colBoardRate, "1");
    v.msg.setText(1, colMfgBarcode, "8901");
    RowColChange(db(), v, 1);
    EXPECT_EQ(code(1), "8901");
    EXPECT_EQ(v.msg.text(1, colBatchHidden), "8901");
    EXPECT_EQ(v.msg.text(1, colMnfBatch), "1");
    // Without a barcode a board-rate item takes the series; the empty entry row waits for its item.
    typeLine(v, 2, "Item 2", "1", "0", "10");
    v.msg.setText(2, colBoardRate, "2");
    RowColChange(db(), v, 2);
    RowColChange(db(), v, 3);
    EXPECT_EQ(code(2), "PB241");
    EXPECT_TRUE(code(3).isEmpty());

    AppState.gblnBatchCode = false;
    typeLine(v, 1, "Item 1", "1", "0", "10");
    RowColChange(db(), v, 3);
    EXPECT_TRUE(code(3).isEmpty());
}

TEST_P(PurchaseBatchCodesTest, MakersCodeIsRefusedInTheAutoSeriesOrWhenAnotherItemHasIt)
{
    typeLine(v, 1, "Item 1", "1", "0", "10");
    RowColChange(db(), v, 1);
    struct Case {
        const char* code;
        bool series;
    } cases[] = {{"PB2-77", true}, {"pb2x", true}, {"PB1-77", false}, {"PB", false}, {"M-77", false}};
    for (const Case& c : cases)
        EXPECT_EQ(ConflictsWithAutoSeries(v, 1, c.code), c.series) << c.code;

    EXPECT_EQ(CodeClashStatus(db(), 1, "M-77"), " Batch Code Already Exists for - I2");
    EXPECT_EQ(CodeClashStatus(db(), 2, "M-77"), "") << "the item's own batch of the code is where it goes";
    EXPECT_EQ(CodeClashStatus(db(), 1, "NEW-1"), "");
    // The item's own batch coming first does not hide another item's.
    db().exec("INSERT INTO tblStock (ItemID, BatchCode, batchID, BatchUnique, Active, Qty) VALUES (1, 'M-77', 239, 'M-77@1', 1, 0)");
    EXPECT_EQ(CodeClashStatus(db(), 1, "M-77"), " Batch Code Already Exists for - I2");

    ApplyManufacturerCode(v, 1, " NEW-1 ");
    EXPECT_EQ(code(1), "NEW-1");
    EXPECT_EQ(v.msg.text(1, colBatchHidden), "NEW-1");
    EXPECT_EQ(v.msg.text(1, colMnfBatch), "1");
}

TEST_P(PurchaseBatchCodesTest, ItemBarcodeIsWrittenWithTheSaveAndOnlyForAUserWhoMayEditItems)
{
    vch.BlnUpdateBatchtoItemMaster = true;
    db().exec("UPDATE tblItemMaster SET BLNbOARDrATE = 1, mfgBarcode = '' WHERE ItemID = 1");
    db().exec("UPDATE tblItemMaster SET BLNbOARDrATE = 1, mfgBarcode = 'OLD-2' WHERE ItemID = 2");
    typeLine(v, 1, "Item 1", "1", "0", "10");
    typeLine(v, 2, "Item 2", "1", "0", "10");
    for (int r : {1, 2})
        v.msg.setText(r, colBoardRate, "1");
    ApplyManufacturerCode(v, 1, "MFG-1");
    ApplyManufacturerCode(v, 2, "MFG-2");
    auto first = ItemBarcodeOffer(db(), v, vch, 1);
    auto second = ItemBarcodeOffer(db(), v, vch, 2);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->Current.isEmpty());
    EXPECT_EQ(second->Current, "OLD-2");
    // A code of the automatic series is never an item's barcode.
    ApplyManufacturerCode(v, 2, "PB9");
    EXPECT_FALSE(ItemBarcodeOffer(db(), v, vch, 2));
    ApplyManufacturerCode(v, 2, "MFG-2");
    v.ItemBarcodes = {{1, "MFG-1", false}, {2, "MFG-2", true}};

    // Nothing is written until the purchase is.
    EXPECT_EQ(db().scalar("SELECT mfgBarcode FROM tblItemMaster WHERE ItemID = 2").toString(), "OLD-2");
    ASSERT_EQ(save([] { throw books::BooksError("forced"); }), Result::Failed);
    EXPECT_EQ(db().scalar("SELECT mfgBarcode FROM tblItemMaster WHERE ItemID = 1").toString(), "");
    ASSERT_EQ(save(), Result::Saved);
    EXPECT_EQ(db().scalar("SELECT mfgBarcode FROM tblItemMaster WHERE ItemID = 1").toString(), "MFG-1");
    EXPECT_EQ(db().scalar("SELECT mfgBarcode FROM tblItemMaster WHERE ItemID = 2").toString(), "MFG-2");

    // A clerk without the item window's edit right is not offered it.
    AppState.gblnAdminUser = false;
    AppState.gstrUserName = "CLERK";
    AppState.gstrUserRights = "PURCHASE=111111111;ITEM=100010000;";
    const auto previous = mdlControlManager::setAuthorisePrompt([](const QString&) { return std::nullopt; });
    newVoucher();
    typeLine(v, 1, "Item 1", "1", "0", "10");
    v.msg.setText(1, colBoardRate, "1");
    ApplyManufacturerCode(v, 1, "MFG-9");
    EXPECT_FALSE(ItemBarcodeOffer(db(), v, vch, 1));
    AppState.gstrUserRights = "PURCHASE=111111111;ITEM=110010000;";
    EXPECT_TRUE(ItemBarcodeOffer(db(), v, vch, 1));
    mdlControlManager::setAuthorisePrompt(previous);
}

TEST_P(PurchaseBatchCodesTest, TheSeriesPassesOverTakenCodesAndAnAutomaticLineIsNeverAskedAbout)
{
    // Codes of the series that batches have already (typed by hand, of any item) are passed over.
    db().exec("INSERT INTO tblStock (ItemID, BatchCode, batchID, BatchUnique, Active, Qty) VALUES "
              "(1, 'PB241', -3, 'PB241', 1, 0), (2, 'pb243', -4, 'pb243', 1, 0)");
    EXPECT_EQ(FreeAutoCodes(db(), 240, 3, v.StockDate), QStringList({"PB242", "PB244", "PB245"}));
    EXPECT_TRUE(FreeAutoCodes(db(), 240, 0, v.StockDate).isEmpty());

    typeLine(v, 1, "Item 1", "1", "0", "10");
    RowColChange(db(), v, 1);
    typeLine(v, 1, "Item 1", "2", "0", "10");
    RowColChange(db(), v, 2);
    EXPECT_EQ(code(1), "PB242");
    EXPECT_EQ(code(2), "PB244");
    // Another computer takes the first line's code between the renumbering and the posting: the
    // line is given the next free code without a question (it is no maker's code to ask about).
    PurchaseSave s(db(), v, vch);
    s.ReAssignBatchCodes = [this] {
        ReAssignBatchCodes(db(), v);
        db().exec("INSERT INTO tblStock (ItemID, BatchCode, batchID, BatchUnique, Active, Qty) "
                  "VALUES (2, ?, 242, ?, 1, 0)",
                  {code(1), code(1)});
    };
    ASSERT_EQ(s.cmdSave(), Result::Saved) << msgs().last().toStdString();
    EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    EXPECT_NE(code(1), "PB242");
    EXPECT_NE(code(1), code(2));
    for (int r : {1, 2}) {
        EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStock WHERE BatchCode = ?", {code(r)}), 1) << code(r).toStdString();
        EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockHistory WHERE BatchCode = ? AND ItemID = 1", {code(r)}), 1);
    }
}
