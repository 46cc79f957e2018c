/*
 * Checks how a voucher type's row in tblVchType is read into a VchTypeClass, mostly by changing
 * the row, calling mdlStock::FillVchTypeClass and looking at the record. GeneralSettings holds
 * names separated by semicolons, and a name that matches turns on its flag. Some tests fill one
 * record twice, because a load must clear the flags left by the one before. The first two tests
 * need no database.
 */
#include "books/VchTypeClass.h"
#include "core/AppState.h"
#include "support/TestEnv.h"

class VchTypeClassTest : public sdtest::DbTest {
protected:
    // Takes a QVariant so that a test can store NULL as well as text.
    void setSettings(int id, const QVariant& settings)
    {
        db().exec("UPDATE tblVchType SET GeneralSettings = ? WHERE VchTypeID = ?", {settings, id});
    }
};
SD_DB_TEST_SUITE(VchTypeClassTest);

TEST(VchTypeTokens, EightyTokensInTheLoadersOrder)
{
    const QStringList& names = VchTypeClass::tokenNames();
    ASSERT_EQ(names.size(), 80);
    EXPECT_EQ(names.first(), "BLNIGNOREEXPIRY");
    EXPECT_EQ(names.at(51), "blnSimpleInterface");
    EXPECT_EQ(names.last(), "BLNSAVEEXTRAACCOUNTS");
    VchTypeClass rec;
    // The name at position 51 is in the list but has no flag behind it, so a caller of token must
    // expect a null pointer.
    EXPECT_EQ(rec.token("blnSimpleInterface"), nullptr);
    EXPECT_EQ(rec.token("BLNFREE"), &rec.BLNFREE);
}

TEST(VchTypeTokens, KindNamesAreExactAndCaseSensitive)
{
    EXPECT_EQ(VchKind::IdOfName("Sales"), 1);
    EXPECT_EQ(VchKind::IdOfName("PettySales"), 12);
    EXPECT_EQ(VchKind::IdOfName("Debit Note"), 86);
    EXPECT_EQ(VchKind::IdOfName("CashDeposit"), 82);
    // 0 means no such kind, which a name in another case gets just like an unknown one.
    EXPECT_EQ(VchKind::IdOfName("sales"), 0);
    EXPECT_EQ(VchKind::IdOfName("My Sales"), 0);
}

TEST_P(VchTypeClassTest, TokensMatchWithoutCaseButUntrimmed)
{
    // The blank after BLNCASHDESK is part of the name, so it matches no flag, while the odd case
    // of the first name does no harm.
    setSettings(1, "bLnPrintImmediately;BLNCASHDESK ;BLNFREE");
    VchTypeClass rec;
    rec.BLNEDITSRATE = true;  // a token of an earlier load
    mdlStock::FillVchTypeClass(db(), 1, rec);
    EXPECT_TRUE(rec.blnFound);
    EXPECT_TRUE(rec.BLNPRINTIMMEDIATELY);
    EXPECT_TRUE(rec.BLNFREE);
    EXPECT_FALSE(rec.BLNCASHDESK);
    EXPECT_FALSE(rec.BLNEDITSRATE);
    EXPECT_EQ(rec.VchType, "Sales");
    EXPECT_EQ(rec.ParentID, "Sales");
    EXPECT_DOUBLE_EQ(rec.RoundOffBlock, 0.5);
    EXPECT_EQ(rec.IntAccountsPosting, 1);
    EXPECT_TRUE(rec.IntStockPosting);
    EXPECT_EQ(rec.POSCellWidth, "1500X1500");
    EXPECT_EQ(rec.ColumPerRow, 15);
    EXPECT_EQ(rec.GridColor, "0");
}

TEST_P(VchTypeClassTest, ColumnWidthsStaffAndNumberingRules)
{
    // A StaffIDS of 101 characters reads back as empty while the 100 of type 3 are kept whole, and
    // a numberingCode of -1 reads as 0.
    db().exec("UPDATE tblVchType SET Colwidthstr = '1200;800;', StaffIDS = ?, numberingCode = -1 WHERE VchTypeID = 2",
              {QString(101, u'1')});
    db().exec("UPDATE tblVchType SET StaffIDS = ? WHERE VchTypeID = 3", {QString(100, u'2')});
    VchTypeClass rec;
    mdlStock::FillVchTypeClass(db(), 2, rec);
    // A "0" stands before the split widths, so the first width is at index 1, and the closing
    // semicolon leaves an empty last entry.
    EXPECT_EQ(rec.Colwidthstr, QStringList({"0", "1200", "800", ""}));
    EXPECT_EQ(rec.StaffIDS, "");
    EXPECT_EQ(rec.numberingCode, 0);
    mdlStock::FillVchTypeClass(db(), 3, rec);
    EXPECT_EQ(rec.Colwidthstr, QStringList({"0", "0"}));
    EXPECT_EQ(rec.StaffIDS.size(), 100);
}

TEST_P(VchTypeClassTest, MissingRowClearsOnlyTheTokens)
{
    VchTypeClass rec;
    mdlStock::FillVchTypeClass(db(), 1, rec);
    ASSERT_TRUE(rec.BLNPRINTIMMEDIATELY);
    // Type 16 has no row, so the record keeps blnFound and VchType from type 1. After a second
    // fill blnFound therefore does not tell whether that load found a row.
    mdlStock::FillVchTypeClass(db(), 16, rec);
    EXPECT_TRUE(rec.blnFound);
    EXPECT_EQ(rec.VchType, "Sales");
    EXPECT_FALSE(rec.BLNPRINTIMMEDIATELY);
    EXPECT_FALSE(rec.BlnUseBatchCodeasBarCode);
}

TEST_P(VchTypeClassTest, SwitchingTypesLeavesOnlyTheNewTypesTokens)
{
    setSettings(1, "BLNCUSTOMERPOINTS;");
    setSettings(2, "BLNFREE;");
    VchTypeClass rec;
    mdlStock::FillVchTypeClass(db(), 1, rec);
    EXPECT_TRUE(rec.BLNCUSTOMERPOINTS);
    mdlStock::FillVchTypeClass(db(), 2, rec);
    EXPECT_FALSE(rec.BLNCUSTOMERPOINTS);
    EXPECT_TRUE(rec.BLNFREE);
}

TEST_P(VchTypeClassTest, BatchCodeAsBarcodeNeedsCompanyBatchCodes)
{
    setSettings(2, "BlnUseBatchCodeasBarCode;blnSimpleInterface;");
    VchTypeClass rec;
    // The setting is applied while loading, so the record has to be filled again after
    // gblnBatchCode changes.
    AppState.gblnBatchCode = false;
    mdlStock::FillVchTypeClass(db(), 2, rec);
    EXPECT_FALSE(rec.BlnUseBatchCodeasBarCode);
    AppState.gblnBatchCode = true;
    mdlStock::FillVchTypeClass(db(), 2, rec);
    EXPECT_TRUE(rec.BlnUseBatchCodeasBarCode);
}

TEST_P(VchTypeClassTest, NullSettingsAndColumnsReadAsEmpty)
{
    setSettings(4, QVariant());
    db().exec("UPDATE tblVchType SET Prefix = NULL, Description = NULL, POSCellWidth = '900X900', ColumPerRow = 6 "
              "WHERE VchTypeID = 4");
    VchTypeClass rec;
    mdlStock::FillVchTypeClass(db(), 4, rec);
    EXPECT_TRUE(rec.blnFound);
    EXPECT_EQ(rec.Prefix, "");
    EXPECT_EQ(rec.POSCellWidth, "900X900");
    EXPECT_EQ(rec.ColumPerRow, 6);
    EXPECT_FALSE(rec.BLNFREE);
}
