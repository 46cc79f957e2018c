/*
 * Checks the item, price-list and group-item engines. The rule and format cases call pure
 * functions, while the fixture cases go through db(): they build a record, hand it to Save, and
 * read the result back with Load or plain SQL. Save fills in the record it is given, so a later
 * edit or query can use its ItemID. AppState holds global switches that change what Check and Save
 * do, so a test that turns one on turns it off again itself. Several cases count rows or expect
 * the first id, so they rely on starting without items.
 */
#include "core/AppState.h"
#include "masters/items/GroupItems.h"
#include "masters/items/ItemRecord.h"
#include "masters/pricing/PriceListRecord.h"
#include "support/TestEnv.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace masters;

namespace {

class ItemEngineTest : public sdtest::DbTest {
protected:
    // Only the code and name vary between tests. The rates of 10, 12 and 15 give a valid item, and
    // a test that needs a refusal or a special case changes just the fields concerned.
    ItemRecord item(const QString& code, const QString& name = QString())
    {
        ItemRecord i;
        i.ItemCode = code;
        i.ItemName = name.isEmpty() ? code + " name" : name;
        i.CategoryID = 1;
        i.Prate = 10;
        i.Srate = 12;
        i.MRP = 15;
        return i;
    }
    // The record is local and dies here, so callers keep just the id. pct chooses whether cells
    // under the list are read as percentages (true) or as amounts (false).
    qint64 priceList(const QString& name, bool pct)
    {
        PriceListRecord p;
        p.PriceList = name;
        p.Percentage = pct;
        return PriceListEngine::Save(db(), p, false);
    }
    int count(const QString& sql, const sd::Params& p = {}) { return db().scalar(sql, p).toInt(); }
};

TEST(ItemRules, ProfitAndPercentRules)
{
    // Profit is measured on the purchase rate: (12 - 10) / 10 = 20%. Measured on the sales rate it
    // would be 16.67%.
    EXPECT_EQ(ItemEngine::ProfitText(10, 12), "20.00%");
    EXPECT_EQ(ItemEngine::ProfitText(0, 12), "");  // the label keeps its text
    // Both percentages are taken of the first argument: 200 - 200 * 10 / 100 = 180, and 10 + 10 *
    // 25 / 100 = 12.5.
    EXPECT_DOUBLE_EQ(ItemEngine::LessPercent(200, 10), 180);
    EXPECT_DOUBLE_EQ(ItemEngine::AddPercent(10, 25), 12.5);
}

TEST(ItemRules, PriceListHeadingsRoundTrip)
{
    PriceListColumn c{7, "Wholesale", true, false, false};
    // After the name come [%] or [Amt], then P for BasedOnPRate or S otherwise, then D for
    // ShowAsDiscount or P otherwise. The letter P therefore has two meanings, and its position
    // decides which one holds.
    EXPECT_EQ(c.heading(), "Wholesale-[%]-S-P");
    PriceListColumn back;
    ASSERT_TRUE(ParsePriceListHeading("Dealer-[Amt]-P-D", back));
    EXPECT_EQ(back.Name, "Dealer");
    EXPECT_FALSE(back.Percentage);
    EXPECT_TRUE(back.BasedOnPRate);
    EXPECT_TRUE(back.ShowAsDiscount);
}

TEST(GroupItemsFormat, StoresAndParsesTheMemberList)
{
    const QVector<GroupMember> m{{12, "2"}, {57, "0.5"}};
    // A member is written as id, å, quantity, £. The closing £ ends the last member too, and it is
    // what lets Parse tell a complete entry from a cut one.
    EXPECT_EQ(GroupItemsEngine::Format(m), QString::fromUtf8("12å2£57å0.5£"));
    const auto back = GroupItemsEngine::Parse(QString::fromUtf8("12å2£57å0.5£99å1"));  // tail without "£" is lost
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[1].ItemID, 57);
    EXPECT_EQ(back[1].Qty, "0.5");
    // Of three closed entries, one with id 0, one with the id x and one with an empty quantity, a
    // single one is expected to survive.
    EXPECT_EQ(GroupItemsEngine::Parse(QString::fromUtf8("0å1£xå2£12å£")).size(), 1);
    // Check returns the message to show, or an empty string when the list may be saved. Duplicates
    // are judged by item id alone: 12 appears twice here with different quantities and is still
    // refused.
    EXPECT_EQ(GroupItemsEngine::Check(5, {{12, "2"}, {12, "1"}}), "Remove duplicate item.");
    EXPECT_EQ(GroupItemsEngine::Check(12, {{12, "2"}}), "Parent item appears as subitem also");
    EXPECT_EQ(GroupItemsEngine::Check(5, {}), "Enter items.");
    EXPECT_EQ(GroupItemsEngine::Check(5, {{12, "2"}, {57, "0.5"}}), "");
}

TEST_P(ItemEngineTest, SavesANewItemWithEveryColumnAndReadsItBack)
{
    // The code has outer spaces and a quote. The name mixes both kinds of quotes with Malayalam
    // and 480 more characters, so a lost escape, a narrow column or a wrong encoding would show
    // when it is read back.
    ItemRecord i = item(" A'1 ", QString::fromUtf8("Bread \"soft\" 'n' \u0D2C\u0D4D\u0D30\u0D46\u0D21\u0D4D ") + QString(480, u'x'));
    i.Malayalam = QString::fromUtf8("\u0D2C\u0D4D\u0D30\u0D46\u0D21\u0D4D'00000");
    i.Description = QString(1000, u'd');
    i.ProductType = "SERVICE";
    i.ProductTypeID = 3;
    i.Color = "Red";
    i.MaxStock = 40;
    // The flag after the record is false for a new item and true for an edit. The two empty braces
    // stand for no price-list rates and no picture.
    const qint64 id = ItemEngine::Save(db(), i, false, {}, {});
    EXPECT_EQ(id, 1);
    const auto back = ItemEngine::Load(db(), id);
    ASSERT_TRUE(back);
    // The outer spaces are trimmed from the code, while the quote inside it stays.
    EXPECT_EQ(back->ItemCode, "A'1");
    EXPECT_EQ(back->ItemName, i.ItemName);
    EXPECT_EQ(back->Malayalam, i.Malayalam);
    EXPECT_EQ(back->Description.size(), 1000);
    EXPECT_EQ(back->ProductTypeID, 3);
    EXPECT_EQ(back->Color, "Red");
    // The test sets neither LedgerID nor PLUNo, so these values don't come from its input.
    EXPECT_EQ(back->LedgerID, 101);
    EXPECT_EQ(back->PLUNo, 1);
}

TEST_P(ItemEngineTest, DuplicateCodeFailsAndLeavesTheFirstItem)
{
    ItemRecord a = item("C1", "First");
    ItemEngine::Save(db(), a, false, {}, {});
    ItemRecord b = item("C1", "Second");
    // A try block is used instead of EXPECT_THROW because the kind of error matters too: it must
    // be a unique-key violation, not just any database error. FAIL() returns from the test, so a
    // wrongly accepted save isn't followed by the checks below.
    try {
        ItemEngine::Save(db(), b, false, {}, {});
        FAIL() << "a second item with the same code was saved";
    } catch (const sd::DbError& e) {
        EXPECT_TRUE(e.isUniqueViolation());
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblItemMaster"), 1);
    EXPECT_EQ(ItemEngine::Load(db(), a.ItemID)->ItemName, "First");
    // Editing a second item onto the first one's code keeps both rows as they were.
    ItemRecord c = item("C2", "Third");
    ItemEngine::Save(db(), c, false, {}, {});
    c.ItemCode = "C1";
    // This is an edit of C2 under its own ItemID, so the unique key is hit by an update and not by
    // an insert. The changed code lives only in the record; the row must still say C2.
    EXPECT_THROW(ItemEngine::Save(db(), c, true, {}, {}), sd::DbError);
    EXPECT_EQ(ItemEngine::Load(db(), c.ItemID)->ItemCode, "C2");
}

TEST_P(ItemEngineTest, EmptyPriceListCellWritesNoRow)
{
    // Wholesale is the percentage list and the other two take amounts, so both kinds of cell are
    // covered.
    const qint64 p1 = priceList("Retail", false), p2 = priceList("Wholesale", true), p3 = priceList("Dealer", false);
    const auto cols = ItemEngine::ActivePriceLists(db());
    ASSERT_EQ(cols.size(), 3);
    QVector<ItemPriceRate> rates;
    for (const auto& c : cols)
        rates.append({c, c.PLID == p1 ? "11.5" : c.PLID == p2 ? "-5" : ""});
    ItemRecord i = item("P1");
    ItemEngine::Save(db(), i, false, rates, {});
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblPricelist WHERE ItemID = ?", {i.ItemID}), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblPricelist WHERE ItemID = ? AND PLID = ?", {i.ItemID, p3}), 0);
    // A percentage list keeps its cell in SrPercent and an amount list in PLSrate. A negative
    // percentage is a valid entry.
    EXPECT_DOUBLE_EQ(db().scalar("SELECT SrPercent FROM tblPricelist WHERE ItemID = ? AND PLID = ?", {i.ItemID, p2}).toDouble(), -5);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT PLSrate FROM tblPricelist WHERE ItemID = ? AND PLID = ?", {i.ItemID, p1}).toDouble(), 11.5);
    const auto loaded = ItemEngine::LoadRates(db(), i.ItemID);
    EXPECT_EQ(loaded.size(), 2);
    // A second save replaces the rates: emptying a cell removes its row.
    rates[0].Cell.clear();
    rates[1].Cell.clear();
    rates[2].Cell.clear();
    // The vector still names the three lists, now with empty cells, and that is what removes their
    // rows. Compare the last save of this test, where a list is missing from the vector
    // altogether.
    ItemEngine::Save(db(), i, true, rates, {});
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblPricelist WHERE ItemID = ?", {i.ItemID}), 0);
    // A rate under a list the window does not show (deactivated) outlives the item's save.
    QVector<ItemPriceRate> shown;
    // The loop does two jobs: it puts 9 under Retail in rates, and collects the other lists in
    // shown, which is what a window would pass once Retail is inactive.
    for (ItemPriceRate& r : rates) {
        if (r.List.PLID == p1)
            r.Cell = "9";
        else
            shown.append(r);
    }
    ItemEngine::Save(db(), i, true, rates, {});
    PriceListRecord off = *PriceListEngine::Load(db(), p1);
    off.Active = false;
    PriceListEngine::Save(db(), off, true);
    // Retail is inactive by now and absent from shown. If Save deleted every rate of the item
    // before writing, the 9 would be lost here.
    ItemEngine::Save(db(), i, true, shown, {});
    EXPECT_DOUBLE_EQ(db().scalar("SELECT PLSrate FROM tblPricelist WHERE ItemID = ? AND PLID = ?", {i.ItemID, p1}).toDouble(), 9);
}

TEST_P(ItemEngineTest, PictureIsStoredWithTheItemAndTooLargeIsRefused)
{
    QTemporaryDir dir;
    const QString small = dir.filePath("p.jpg"), big = dir.filePath("big.jpg");
    {
        // The inner block closes both files through the QFile destructors, so the bytes are on
        // disk before ReadPictureFile opens them.
        QFile f(small);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(1000, 'a'));
        QFile g(big);
        g.open(QIODevice::WriteOnly);
        g.write(QByteArray(int(1.6 * 1024 * 1024), 'b'));
    }
    ItemRecord i = item("PIC");
    const auto bigPic = ItemEngine::ReadPictureFile(big);
    // Check returns an empty optional when nothing is wrong, otherwise a result with the message
    // to show. It writes nothing.
    const auto refused = ItemEngine::Check(i, bigPic);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->Message, "Picture File is large sized. Please select an image upto 1.5 MB  ");
    ItemPicture exact;
    // The limit is inclusive: 1.5 * 1024 * 1024 = 1572864 bytes passes, while the 1677721 bytes of
    // the big file are refused.
    exact.Bytes = QByteArray(int(1.5 * 1024 * 1024), 'c');
    EXPECT_FALSE(ItemEngine::Check(i, exact));

    ItemEngine::Save(db(), i, false, {}, ItemEngine::ReadPictureFile(small));
    EXPECT_EQ(ItemEngine::LoadPicture(db(), "ITEM", i.ItemID), QByteArray(1000, 'a'));
    // Saved again with the loaded bytes: one row, same picture.
    ItemPicture again;
    again.Bytes = ItemEngine::LoadPicture(db(), "ITEM", i.ItemID);
    ItemEngine::Save(db(), i, true, {}, again);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblImageData WHERE SourceWindow = 'ITEM' AND TemplateID = ?", {i.ItemID}), 1);
}

TEST_P(ItemEngineTest, ChecksOfBoardRateAndBarcode)
{
    ItemRecord i = item("B1");
    // Despite its prefix, blnBoardRate is a number and not a yes/no value. With 1, and multi-batch
    // rates on, the MRP is checked before the batch code, so the second message appears only once
    // the MRP is filled.
    i.blnBoardRate = 1;
    AppState.gblnMultiBatchRates = true;
    i.MRP = 0;
    EXPECT_EQ(ItemEngine::Check(i, {})->Message, "Please enter MRP");
    i.MRP = 10;
    EXPECT_EQ(ItemEngine::Check(i, {})->Message, "Please enter batchCode");
    i.blnBoardRate = 2;
    i.mfgBarcode = "890123";
    EXPECT_FALSE(ItemEngine::Check(i, {}));
    AppState.gblnMultiBatchRates = false;
}

TEST_P(ItemEngineTest, BarcodeBecomesABatchOnlyWithBatchCodes)
{
    ItemRecord i = item("BC");
    i.blnBoardRate = 2;
    i.mfgBarcode = "8901";
    AppState.gblnBatchCode = false;
    // With batch codes off the barcode stays on the item and no stock row is made. The edit below,
    // with the switch on, creates the batch from the same barcode.
    ItemEngine::Save(db(), i, false, {}, {});
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblStock WHERE ItemID = ?", {i.ItemID}), 0);
    AppState.gblnBatchCode = true;
    ItemEngine::Save(db(), i, true, {}, {});
    AppState.gblnBatchCode = false;
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblStock WHERE ItemID = ? AND BatchCode = '8901'", {i.ItemID}), 1);
    // The batch only registers the code; it must not bring any quantity into stock.
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Qty FROM tblStock WHERE ItemID = ?", {i.ItemID}).toDouble(), 0);
    // The last argument is the item to leave out of the search. Seen from item 999 the code is
    // taken; seen from its own item it is free, which gives 0.
    EXPECT_EQ(ItemEngine::BatchCodeOwner(db(), "8901", 999), i.ItemID);
    EXPECT_EQ(ItemEngine::BatchCodeOwner(db(), "8901", i.ItemID), 0);
}

TEST_P(ItemEngineTest, ItemSaveKeepsAGroupListSavedMeanwhile)
{
    ItemRecord parent = item("G1"), a = item("A"), b = item("B");
    ItemEngine::Save(db(), parent, false, {}, {});
    ItemEngine::Save(db(), a, false, {}, {});
    ItemEngine::Save(db(), b, false, {}, {});
    const QVector<GroupMember> members{{a.ItemID, "2"}, {b.ItemID, "0.5"}};
    GroupItemsEngine::Save(db(), parent.ItemID, members);
    // The item window still holds the empty list it loaded before.
    parent.Srate = 99;
    // parent still has an empty ProductGroupIDs. If an item edit wrote that column, it would wipe
    // the members saved in between, so the new Srate must arrive and the list must stay.
    ItemEngine::Save(db(), parent, true, {}, {});
    const auto back = ItemEngine::Load(db(), parent.ItemID);
    EXPECT_EQ(back->ProductGroupIDs, GroupItemsEngine::Format(members));
    EXPECT_DOUBLE_EQ(back->Srate, 99);
}

TEST_P(ItemEngineTest, GroupListIsCutAtItsLength)
{
    ItemRecord parent = item("G2");
    ItemEngine::Save(db(), parent, false, {}, {});
    QVector<GroupMember> many;
    // Ids 1001 to 1700 with the quantity 1.25 take 10 characters each, as in 1001å1.25£, so the
    // full list would be 7000 characters long.
    for (int k = 1; k <= 700; ++k)
        many.append({k + 1000, "1.25"});
    GroupItemsEngine::Save(db(), parent.ItemID, many);
    const QString stored = ItemEngine::Load(db(), parent.ItemID)->ProductGroupIDs;
    // The cut is made by characters and not by members, so it can fall inside an entry. Parse
    // drops such an unfinished tail, and fewer than 700 members come back.
    EXPECT_EQ(stored.size(), GroupItemsEngine::kMaxListLength);
    EXPECT_LT(GroupItemsEngine::Parse(stored).size(), 700);
}

TEST_P(ItemEngineTest, PriceListSaveRulesAndServiceChargeName)
{
    PriceListRecord p;
    p.PriceList = "Hotel";
    p.CalculationType = "As Service charge";
    p.ServChargePer = 10;
    const qint64 id = PriceListEngine::Save(db(), p, false);
    // Save changes the caller's record too: the service-charge type adds the suffix to the name.
    // Saving that record again must not add it twice, and leaving the type takes it off.
    EXPECT_EQ(p.PriceList, "Hotel-ServCharge");
    PriceListEngine::Save(db(), p, true);
    EXPECT_EQ(PriceListEngine::Load(db(), id)->PriceList, "Hotel-ServCharge");
    EXPECT_TRUE(PriceListEngine::NameExists(db(), "Hotel-ServCharge"));
    p.CalculationType = "BasedonSRate";
    p.Active = false;
    PriceListEngine::Save(db(), p, true);
    const auto back = PriceListEngine::Load(db(), id);
    EXPECT_EQ(back->PriceList, "Hotel");
    EXPECT_FALSE(back->Active);
    // The list itself is one row in tblPricelist, the table that also holds the item rates. Three
    // saves must leave a single row.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblPricelist WHERE PLID = ?", {id}), 1);
    // Editing a list rewrites its item rows too.
    const qint64 w = priceList("Wholesale", true);
    ItemRecord i = item("PL");
    // Hotel was made inactive above, so the first active list is Wholesale.
    ItemEngine::Save(db(), i, false, {{ItemEngine::ActivePriceLists(db()).first(), "5"}}, {});
    PriceListRecord wl = *PriceListEngine::Load(db(), w);
    wl.Active = false;
    PriceListEngine::Save(db(), wl, true);
    // The two rows are the list's own and the rate of item PL; both must carry the new status.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblPricelist WHERE PLID = ? AND ActiveStatus = 0", {w}), 2);
    EXPECT_TRUE(ItemEngine::ActivePriceLists(db()).isEmpty());
}

SD_DB_TEST_SUITE(ItemEngineTest);

}  // namespace
