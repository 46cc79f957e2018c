// The item picker: search and filter, hand-back, duplicate lines, hidden profit, price lists.
#include "PickerFixture.h"

#include "core/ui/DataNotifier.h"
#include "shell/pickers/ItemPickerEngine.h"
#include "shell/pickers/ItemSearchIndex.h"
#include "shell/pickers/PickerSql.h"
#include "shell/pickers/frmSubWindow.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <memory>

using namespace pickertest;

namespace {

// Drives the item picker as a voucher window does: open() hands it the calling cell, the typed
// text and the items already on the bill, waits out the typing pause, and the test then sends keys
// to its boxes. A choice comes back in the global gcolSelectedItem, and the bill line of a
// duplicate in the cell's "Tag" property. Other tests skip the window and call
// pickers::FilterItems or the shared ItemSearchIndex, often after a second connection has changed
// the item table. The picker is one shared instance, so it is destroyed before and after each
// test.
class ItemPickerTest : public PickerTest {
protected:
    void SetUp() override
    {
        PickerTest::SetUp();
        // A picker left standing would bring its lists, filters and price list position into this
        // test.
        frmSubWindow::destroy();
        caller = std::make_unique<QWidget>();
        // The cell belongs to caller and goes with it; the raw pointer is not to be used after
        // caller.reset().
        cell = new QLineEdit(caller.get());
        caller->show();
    }
    void TearDown() override
    {
        // The picker goes before the caller, since it was handed the caller's cell by OpenFor.
        frmSubWindow::destroy();
        caller.reset();
        PickerTest::TearDown();
    }
    frmSubWindow& picker() { return frmSubWindow::instance(); }
    // The search that runs once the typing pause is over has run (however slow the machine).
    void searched()
    {
        // Events already waiting are handled first, so that a timer they start is seen. If the
        // timer is not running, the wait ends at once.
        QCoreApplication::processEvents();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !picker().Timer1->isActive(); }, 30000));
    }
    // Opens the picker as a voucher window does and waits for the search delay.
    void open(const QString& typed, const QString& strItems = QString(), bool local = false)
    {
        // The empty string before strItems is the list of item classes; left empty it does not
        // limit the search.
        picker().OpenFor(cell, "Sales", typed, local, QString(), strItems);
        searched();
    }
    void typeCode(const QString& text)
    {
        // Real key events are sent rather than setting the text, so the box's own key handling and
        // typing pause take part.
        QTest::keyClicks(picker().txtItem, text);
        searched();
    }
    // Reads the code column from top to bottom, so comparing with it checks the order of the rows
    // as well.
    QStringList codes(QTreeWidget* list)
    {
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            out << list->topLevelItem(i)->text(0);
        return out;
    }
    std::unique_ptr<QWidget> caller;
    QLineEdit* cell = nullptr;
};

TEST(ItemPickerRules, DuplicateLinePositionAndKeys)
{
    // Positions count from 0 between the colons: 0 is at 0, 12 at 1, 40 at 2 and 12 again at 3.
    EXPECT_EQ(pickers::ExistingItemRow(":0:12:40:12:", 12), 3);  // the last line with the item
    EXPECT_EQ(pickers::ExistingItemRow(":112:", 12), -1);         // matched between colons only
    EXPECT_FALSE(pickers::ContainsItem(":112:", 12));
    EXPECT_EQ(pickers::ExistingItemRow("", 12), -1);
    EXPECT_EQ(pickers::IdFromKey("123Key"), 123);
    // The backslash is the escape sign, so one already in the text has to be doubled along with
    // the escaping of % and _.
    EXPECT_EQ(pickers::LikeEscape("50%_a\\b"), "50\\%\\_a\\\\b");
}

TEST(ItemPickerRules, F5StepsThroughPriceListsThenNone)
{
    const QVector<qint64> cols = {1, 2, 3};  // A, B, C
    int pos = 0;
    qint64 cur = 0;
    QList<qint64> seen;
    for (int i = 0; i < 4; ++i) {
        // Each step is fed the position and list id of the step before. From position 0 it goes to
        // list 2, then 3, then 0 for no list, and round to 1.
        const auto s = pickers::SwitchRates(cols, pos, cur);
        pos = s.position;
        cur = s.plid;
        seen << cur;
    }
    EXPECT_EQ(seen, (QList<qint64>{2, 3, 0, 1}));
}

TEST_P(ItemPickerTest, ChoosingAnItemAlreadyOnTheBillAsksAndPointsAtItsLastLine)
{
    item(12, "SOAP12", "SOAP");
    item(40, "TEA40", "TEA");
    // The answer is queued before the picker opens, because the question comes up inside the
    // Return key press and is answered from this queue.
    msgs().answers.push_back(sd::MsgResult::No);
    open("SOAP", ":0:12:40:12:");
    ASSERT_EQ(picker().lsvGlobalList->topLevelItemCount(), 1);
    QTest::keyClick(picker().txtItem, Qt::Key_Return);
    EXPECT_TRUE(msgs().saw("Item is already added to the list"));
    // The tag is the zero-based place that ExistingItemRow gives. The choice is handed back as
    // well, even after a No, so the caller has both the item and the line it already stands on.
    EXPECT_EQ(cell->property("Tag").toInt(), 3);
    ASSERT_TRUE(gcolSelectedItem);
    EXPECT_EQ(gcolSelectedItem->ItemID, 12);
    EXPECT_FALSE(picker().isVisible());
    // The bill's item list is dropped with the closing, so it cannot raise the question at a later
    // opening for another bill.
    EXPECT_TRUE(picker().STRITEMS.isEmpty());
}

TEST_P(ItemPickerTest, AnIdInsideAnotherIdIsNoDuplicate)
{
    item(12, "SOAP12", "SOAP");
    open("SOAP", ":112:");
    QTest::keyClick(picker().txtItem, Qt::Key_Return);
    EXPECT_TRUE(msgs().messages.empty());
    // A property that was never set also reads as 0, so this holds whether the picker wrote 0 or
    // left the tag alone.
    EXPECT_EQ(cell->property("Tag").toInt(), 0);
    ASSERT_TRUE(gcolSelectedItem);
    EXPECT_EQ(gcolSelectedItem->ItemCode, "SOAP12");
}

TEST_P(ItemPickerTest, ChoiceHandsBackEveryKey)
{
    // The three amounts are purchase rate 40, sales rate 45.5 and MRP 50, all different so that a
    // mix-up between them would show below.
    item(7, "RICE7", "RICE BAG", 40, 45.5, 50);
    batch(7, "B1", 50, 12);
    open("RICE");
    QTest::keyClick(picker().txtItem, Qt::Key_Down);
    QTest::keyClick(picker().txtItem, Qt::Key_Return);
    ASSERT_TRUE(gcolSelectedItem);
    const ItemChoice& c = *gcolSelectedItem;
    EXPECT_EQ(c.ItemID, 7);
    EXPECT_EQ(c.ItemCode, "RICE7");
    EXPECT_EQ(c.ItemName, "RICE BAG");
    EXPECT_EQ(c.Unit, "NOS");
    EXPECT_DOUBLE_EQ(c.SRate, 45.5);
    EXPECT_DOUBLE_EQ(c.PRate, 40);
    EXPECT_DOUBLE_EQ(c.MRP, 50);
    // SRateSLECT is optional and stays empty when no price list was chosen; a caller has to test
    // it before reading it.
    EXPECT_FALSE(c.SRateSLECT);
    EXPECT_DOUBLE_EQ(c.QOH, 12);
    EXPECT_FALSE(c.IntLocal);
    EXPECT_FALSE(c.RateInclusive);
    EXPECT_EQ(c.ProductGroupIDs, "0");
}

TEST_P(ItemPickerTest, StockShownIsReadAgainAtEveryOpening)
{
    item(7, "RICE7", "RICE BAG", 40, 45.5, 50);
    batch(7, "B1", 50, 12);
    open("RICE7");
    QTest::keyClick(picker().txtItem, Qt::Key_Return);
    ASSERT_TRUE(gcolSelectedItem);
    EXPECT_DOUBLE_EQ(gcolSelectedItem->QOH, 12);
    // A bill saved meanwhile takes 5 of them; the list still stands on the same item.
    db().exec("INSERT INTO tblStockHistory (StockHisId, VchDate, VchType, RefId, ItemID, QtyIN, QtyOut, BatchCode, BatchUnique) "
              "VALUES (9001, ?, 'Sales', 1, 7, 0, 5, 'B1', 'B1@50.00')",
              {QDate(2026, 5, 2)});
    // The typed text is the same as before, so nothing in the list need change. 12 in stock less
    // the 5 sold leaves 7, which both the label and the choice must show instead of the 12 read
    // earlier.
    open("RICE7");
    EXPECT_DOUBLE_EQ(picker().lblQty->text().toDouble(), 7);
    QTest::keyClick(picker().txtItem, Qt::Key_Return);
    ASSERT_TRUE(gcolSelectedItem);
    EXPECT_DOUBLE_EQ(gcolSelectedItem->QOH, 7);
}

TEST_P(ItemPickerTest, HiddenProfitMasksTheListButNotTheResult)
{
    AppState.gblnHideProfit = true;
    // The last argument, 1, makes the item a local one, which puts it in lsvLocal rather than
    // lsvGlobalList.
    item(1, "LOC1", "LOCAL ITEM", 33.25, 40, 45, 1);
    open("LOC", QString(), true);
    QTreeWidget* local = picker().lsvLocal;
    ASSERT_EQ(local->topLevelItemCount(), 1);
    EXPECT_EQ(local->topLevelItem(0)->text(4), "$$$$$");
    // F11 opens the purchase details, which would show the hidden purchase rates, so it is refused
    // too.
    QTest::keyClick(picker().txtItem, Qt::Key_F11);
    EXPECT_TRUE(msgs().saw("Userpermission denied"));
    QTest::keyClick(picker().txtItem, Qt::Key_F12);  // the filter shows the default list; F12 the local one
    ASSERT_TRUE(local->isVisibleTo(&picker()));
    QTest::keyClick(picker().txtItem, Qt::Key_Return);
    ASSERT_TRUE(gcolSelectedItem);
    // Only the display is masked: the caller still gets the true purchase rate for its own sums.
    EXPECT_DOUBLE_EQ(gcolSelectedItem->PRate, 33.25);
    EXPECT_TRUE(gcolSelectedItem->IntLocal);
}

TEST_P(ItemPickerTest, CombinedListsPutLocalItemsInTheDefaultList)
{
    AppState.gblnShowItemCombined = true;
    item(1, "LOC1", "LOCAL ITEM", 10, 12, 15, 1);
    open("LOC");
    EXPECT_EQ(picker().lsvGlobalList->topLevelItemCount(), 1);
    EXPECT_EQ(picker().lsvLocal->topLevelItemCount(), 0);
    QTest::keyClick(picker().txtItem, Qt::Key_Return);
    ASSERT_TRUE(gcolSelectedItem);
    // With the lists combined, the choice is reported by the list it was taken from, so a local
    // item comes back as not local.
    EXPECT_FALSE(gcolSelectedItem->IntLocal);
}

TEST_P(ItemPickerTest, FilterThatFindsNothingKeepsTheRows)
{
    item(1, "AB 12X", "FIRST");
    item(2, "ZAB12", "SECOND");
    item(3, "AB13", "THIRD");
    open("AB 12");
    // Blanks do not count in a code and the text may stand anywhere in it: "AB 12" finds "AB 12X"
    // and also "ZAB12", but not "AB13".
    EXPECT_EQ(codes(picker().lsvGlobalList), (QStringList{"AB 12X", "ZAB12"}));
    typeCode("QQ");
    EXPECT_EQ(picker().lblHelp->text(), "No Items Found Matching search criteria");
    // The message alone tells that nothing matched; the two rows of the search before stay in the
    // list.
    EXPECT_EQ(picker().lsvGlobalList->topLevelItemCount(), 2);
}

TEST_P(ItemPickerTest, QuotesAndPercentFindWhatTheySay)
{
    item(1, "O'NEIL", "IRISH TEA");
    item(2, "S50P", "50% OFF SOAP");
    item(3, "S500", "500 SOAP");
    item(4, "S5X0", "5X0 SOAP");
    open("O'N");
    EXPECT_EQ(codes(picker().lsvGlobalList), QStringList{"O'NEIL"});
    // The code and name filters must both hold, so the code is cleared before the name is tried;
    // otherwise "O'N" would still rule out the soap.
    picker().txtItem->clear();
    QTest::keyClicks(picker().txtItemName, "50%");
    // The list is read right after the keys, without searched(), so typing in the name box has to
    // filter at once.
    EXPECT_EQ(codes(picker().lsvGlobalList), QStringList{"S50P"});
    picker().txtItemName->clear();
    pickers::ItemFilter f;
    // As a wild card the underscore would match both "500 SOAP" and "5X0 SOAP"; an empty result
    // shows it is compared as itself.
    f.name = "5_0";
    EXPECT_TRUE(pickers::FilterItems(db(), f).isEmpty());  // _ is no wild card
}

TEST_P(ItemPickerTest, ClassListLimitsTheFilter)
{
    item(1, "SV1", "SERVICE", 0, 0, 0, 0, 3);
    item(2, "SV2", "STOCK", 0, 0, 0, 0, 0);
    // The fifth argument lists the classes allowed. SV1 is of class 3 and falls out, SV2 is of
    // class 0 and stays.
    picker().OpenFor(cell, "Sales", "SV", false, "0,1");
    searched();
    EXPECT_EQ(codes(picker().lsvGlobalList), QStringList{"SV2"});
    pickers::ItemFilter f;
    f.code = "SV";
    f.classIds = "0, 1); DELETE FROM tblItemMaster; --";
    EXPECT_EQ(pickers::FilterItems(db(), f).size(), 1);  // the text piece is dropped, 0 kept
    // Both items are still in the table, so nothing of the dropped piece was run as a statement.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblItemMaster").toInt(), 2);
}

TEST_P(ItemPickerTest, ArrowKeysMoveAndStopAtTheEnds)
{
    item(1, "K1", "ONE");
    item(2, "K2", "TWO");
    open("K");
    QTreeWidget* l = picker().lsvGlobalList;
    // The list already stands on K1 after the search, so the first Down goes to K2. The code box
    // follows the row, and its new text must not start a search that narrows the list.
    QTest::keyClick(picker().txtItem, Qt::Key_Down);
    EXPECT_EQ(l->currentItem()->text(0), "K2");
    EXPECT_EQ(picker().txtItem->text(), "K2");
    QTest::keyClick(picker().txtItem, Qt::Key_Down);
    EXPECT_EQ(l->currentItem()->text(0), "K2");  // stays on the last row
    QTest::keyClick(picker().txtItem, Qt::Key_Up);
    EXPECT_EQ(l->currentItem()->text(0), "K1");
}

TEST_P(ItemPickerTest, EscapeLeavesTheCollectionAndEmptyListChoosesNothing)
{
    // A choice from an earlier opening is set up by hand, to tell leaving it alone from clearing
    // it.
    gcolSelectedItem = ItemChoice{};
    gcolSelectedItem->ItemID = 99;
    open("");
    QTest::keyClick(picker().txtItem, Qt::Key_Escape);
    EXPECT_FALSE(picker().isVisible());
    ASSERT_TRUE(gcolSelectedItem);
    EXPECT_EQ(gcolSelectedItem->ItemID, 99);

    open("");
    QTest::keyClick(picker().txtItem, Qt::Key_Return);
    EXPECT_TRUE(picker().isVisible());
    // Escape above kept the earlier choice through an opening, so it is the Return on an empty
    // list that clears it. A caller then finds no item instead of an old one.
    EXPECT_FALSE(gcolSelectedItem);
}

TEST_P(ItemPickerTest, PriceListsCycleWithF5AndRateIsHandedBack)
{
    item(1, "PL1", "PRICED", 10, 20, 25);
    priceList(1, "A", 1, 21);
    priceList(2, "B", 1, 22);
    priceList(3, "C", 1, 23);
    // The price lists were written just now, so the picker is told to read them before it opens.
    picker().FillPriceLists();
    open("PL");
    QList<qint64> seen;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(picker().txtItem, Qt::Key_F5);
        seen << picker().MIntPlID;
    }
    EXPECT_EQ(seen, (QList<qint64>{2, 3, 0, 1}));
    QTest::keyClick(picker().txtItem, Qt::Key_Return);
    // The fourth F5 ended on list 1, so its rate of 21 is handed back beside the item's own rate
    // and not in place of it.
    ASSERT_TRUE(gcolSelectedItem && gcolSelectedItem->SRateSLECT);
    EXPECT_DOUBLE_EQ(*gcolSelectedItem->SRateSLECT, 21);
    EXPECT_EQ(gcolSelectedItem->PLID, 1);
}

TEST_P(ItemPickerTest, ServiceChargeListsShowOnlyForLocalItems)
{
    item(1, "G1", "DEFAULT ITEM", 10, 20, 25, 0);
    item(2, "L1", "LOCAL ITEM", 10, 20, 25, 1);
    priceList(5, "SERV", 1, 30, "As Service charge");
    priceList(5, "SERV", 2, 31, "As Service charge");
    // The last argument tells whether the item is local. A service charge list has a rate for item
    // 1 too, yet nothing is returned for it because the item is not local.
    EXPECT_TRUE(pickers::ItemPriceRates(db(), 1, false).isEmpty());
    EXPECT_EQ(pickers::ItemPriceRates(db(), 2, true).value(5), 31);
}

TEST_P(ItemPickerTest, SavedAndOtherComputersItemsAreFoundAtOnce)
{
    item(1, "NEW1", "FIRST");
    open("NEW");
    EXPECT_EQ(picker().lsvGlobalList->topLevelItemCount(), 1);
    // Renamed in the item window: the save's notice patches list and search.
    db().exec("UPDATE tblItemMaster SET ItemCode = 'OLDX1', ItemName = 'RENAMED' WHERE ItemID = 1");
    // The row in the list is expected to change from this signal alone: no key is pressed and no
    // search is run before FindRow looks at it.
    emit sd::DataNotifier::instance().itemSaved(1);
    EXPECT_EQ(picker().FindRow(1)->text(1), "RENAMED");
    pickers::ItemFilter f;
    f.code = "OLDX";
    EXPECT_EQ(pickers::FilterItems(db(), f).size(), 1);
    // Added on another computer: found by the next search.
    item(2, "NEW2", "SECOND");
    // No itemSaved was sent from here for this item, so the search has to notice the new row from
    // the database.
    f.code = "NEW2";
    EXPECT_EQ(pickers::FilterItems(db(), f).size(), 1);
}

TEST_P(ItemPickerTest, ItemsAddedOnOtherComputersTakeTheirPlaceInCodeOrder)
{
    for (int i = 2; i <= 4; ++i)
        item(i, QStringLiteral("AB%1").arg(i), QStringLiteral("KNOWN %1").arg(i));
    // Searches by code with a limit of top rows; the limit matters here, as a new item must push
    // another one out and not just be added at the end.
    auto ids = [&](const QString& code, int top) {
        pickers::ItemFilter f;
        f.code = code;
        f.top = top;
        QList<qint64> out;
        for (const pickers::ItemRow& r : pickers::FilterItems(db(), f))
            out << r.itemId;
        return out;
    };
    EXPECT_EQ(ids("AB", 2), (QList<qint64>{2, 3}));
    // Another computer adds one before them in code order, one inactive and one the search does not hold.
    auto other = scratch().openAnother();
    const char* insert = "INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Manufacturer, MRP, ActiveStatus) "
                         "VALUES (?, ?, ?, ?, ?, ?)";
    other->exec(insert, {10, "AB1", "ADDED FIRST", "ACME", 7.5, 1});
    other->exec(insert, {11, "AB0", "ADDED INACTIVE", "ACME", 7.5, 0});
    other->exec(insert, {12, "ZQ1", "ADDED ELSEWHERE", "ACME", 7.5, 1});
    // AB1 sorts before AB2 and takes the first of the two places, so item 3 drops out. AB0 would
    // sort before both but is inactive.
    EXPECT_EQ(ids("AB", 2), (QList<qint64>{10, 2}));
    const auto row = pickers::FilterItems(db(), [] {
        pickers::ItemFilter f;
        f.code = "AB1";
        return f;
    }());
    ASSERT_EQ(row.size(), 1);
    EXPECT_EQ(row.first().name, "ADDED FIRST");
    // The items read beside that keystroke are in the search: by code, maker and MRP.
    pickers::ItemFilter byMaker;
    // The maker is matched without regard to case and the MRP as text. Items 10 and 12 fit both;
    // item 11 does too but is inactive.
    byMaker.manufacturer = "acme";
    byMaker.mrp = "7.5";
    QList<qint64> found;
    for (const pickers::ItemRow& r : pickers::FilterItems(db(), byMaker))
        found << r.itemId;
    EXPECT_EQ(found, (QList<qint64>{10, 12}));
    EXPECT_EQ(ids("ZQ", 100), QList<qint64>{12});
}

// What the picker finds (ids in code order) for a filter.
QList<qint64> found(sd::Db& db, const QString& code, const QString& name, const QString& maker = QString(),
                    const QString& mrp = QString(), bool all = false)
{
    pickers::ItemFilter f;
    f.code = code;
    f.name = name;
    f.manufacturer = maker;
    f.mrp = mrp;
    // Lifts the limit on the number of rows, which the tests with 1500 matches need.
    f.loadAll = all;
    QList<qint64> out;
    for (const pickers::ItemRow& r : pickers::FilterItems(db, f))
        out << r.itemId;
    return out;
}

TEST_P(ItemPickerTest, ItemsChangedOnOtherComputersAreFoundAsTheyAreNow)
{
    item(1, "CH1", "OLD NAME");
    item(2, "CH2", "SOAP", 10, 12, 15, 0, 0, "ACME");
    item(3, "CH3", "TO DEACTIVATE");
    item(4, "CH4", "TO DELETE");
    item(5, "CH5", "MOVES UP");
    item(6, "AB6", "STAYS");
    item(7, "CH7", "SAVED AGAIN");
    // This first search has to come before the changes: it makes the index hold the old texts, so
    // the cases below show that they are replaced.
    EXPECT_EQ(found(db(), "A", ""), QList<qint64>{6});  // the index is in
    auto other = scratch().openAnother();
    other->exec("UPDATE tblItemMaster SET ItemName = 'NEW NAME' WHERE ItemID = 1");
    other->exec("UPDATE tblItemMaster SET Manufacturer = 'ZENITH', MRP = 99.5 WHERE ItemID = 2");
    other->exec("UPDATE tblItemMaster SET ActiveStatus = 0 WHERE ItemID = 3");
    other->exec("DELETE FROM tblItemMaster WHERE ItemID = 4");
    other->exec("UPDATE tblItemMaster SET ItemCode = 'AA5' WHERE ItemID = 5");
    {
        // The item window's save of an edited item: the row deleted and written again.
        sd::Transaction tx(*other);
        // Deletion and new row are committed together, so the index must take item 7 as changed
        // and not as gone: its old name finds nothing, the new one finds it.
        other->write("DELETE FROM tblItemMaster WHERE ItemID = 7");
        other->write("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, ActiveStatus) VALUES (7, 'CH7', 'BACK AGAIN', 1)");
        tx.commit();
    }
    // The code cases show the changes together. "A" gives 5 before 6, because AA5 now sorts before
    // AB6. "CH" gives 1, 2 and 7: item 3 is inactive, 4 is deleted and 5 has another code.
    const struct {
        const char *code, *name, *maker, *mrp;
        QList<qint64> ids;
    } cases[] = {
        {"", "OLD NAME", "", "", {}},
        {"", "NEW NAME", "", "", {1}},
        {"", "", "ACME", "", {}},
        {"", "", "ZENITH", "", {2}},
        {"", "", "", "99.5", {2}},
        {"", "DEACTIVATE", "", "", {}},
        {"", "TO DELETE", "", "", {}},
        {"A", "", "", "", {5, 6}},
        {"CH", "", "", "", {1, 2, 7}},
        {"", "SAVED AGAIN", "", "", {}},
        {"", "BACK AGAIN", "", "", {7}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(found(db(), c.code, c.name, c.maker, c.mrp), c.ids) << c.code << "/" << c.name << "/" << c.maker << "/" << c.mrp;
    // The voucher windows' lookups see changes too; an item active again comes back.
    other->exec("UPDATE tblItemMaster SET ItemName = 'THIRD NAME' WHERE ItemID = 1");
    other->exec("UPDATE tblItemMaster SET ActiveStatus = 1 WHERE ItemID = 3");
    auto& index = pickers::ItemSearchIndex::instance();
    pickers::ItemFilter f;
    f.name = "THIRD";
    EXPECT_EQ(index.search(db(), f, 100), QList<qint64>{1});
    // Item 3 is back among the matches now that it is active again, at its place in code order;
    // the deleted item 4 stays away.
    EXPECT_EQ(index.matchCodeOrName(db(), "CH%", true), (QList<qint64>{1, 2, 3, 7}));
    EXPECT_EQ(found(db(), "", "NAME"), QList<qint64>{1});
}

TEST_P(ItemPickerTest, ChangesCommittedOnTwoComputersInEitherOrderAreBothFound)
{
    item(1, "TW1", "FIRST");
    item(2, "TW2", "SECOND");
    EXPECT_EQ(found(db(), "TW", ""), (QList<qint64>{1, 2}));
    auto a = scratch().openAnother(), b = scratch().openAnother();
    {
        // The first computer changes an item and has not committed when the second commits its
        // own change (on the server the first took its stamp first); SQLite has one writer at a time.
        sd::Transaction ta(*a);
        // This change stays open while the search runs. If the index only looked for stamps later
        // than the last it had seen, it would pass over item 1 once the second computer's later
        // stamp had been read.
        a->write("UPDATE tblItemMaster SET ItemName = 'FROM A' WHERE ItemID = 1");
        EXPECT_EQ(a->scalar("SELECT ItemName FROM tblItemMaster WHERE ItemID = 1").toString(), "FROM A");
        if (db().isPostgres()) {
            sd::Transaction tb(*b);
            b->write("UPDATE tblItemMaster SET ItemName = 'FROM B' WHERE ItemID = 2");
            tb.commit();
        }
        // Uncommitted work must not be found. On PostgreSQL the second computer's change is
        // already committed and shows; on SQLite it has not been made yet.
        EXPECT_EQ(found(db(), "", "FROM"), db().isPostgres() ? QList<qint64>{2} : QList<qint64>{});
        ta.commit();
    }
    // SQLite would not let the second connection write while the first held its transaction, so
    // its change is made only after that commit.
    if (db().isSQLite())
        b->exec("UPDATE tblItemMaster SET ItemName = 'FROM B' WHERE ItemID = 2");
    // Both are found whichever was committed first; the two old names must be gone as well, or an
    // item would be found under both names.
    EXPECT_EQ(found(db(), "", "FROM"), (QList<qint64>{1, 2}));
    EXPECT_EQ(found(db(), "", "FROM A"), QList<qint64>{1});
    EXPECT_TRUE(found(db(), "", "FIRST").isEmpty());
    EXPECT_TRUE(found(db(), "", "SECOND").isEmpty());
}

TEST_P(ItemPickerTest, ThousandsOfItemsChangedElsewhereAreFoundAtTheNextSearch)
{
    item(1, "KEEP1", "UNTOUCHED");
    EXPECT_EQ(found(db(), "KEEP", ""), QList<qint64>{1});
    // More changes than the index patches one by one: it is read again on the worker, and the
    // search that found them goes on with the index it has rather than wait for the read.
    auto& index = pickers::ItemSearchIndex::instance();
    auto other = scratch().openAnother();
    // The recursion counts x from 2 to 1501, which makes 1500 items beside the one already there.
    other->exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, ActiveStatus) "
                "WITH RECURSIVE n(x) AS (SELECT 2 UNION ALL SELECT x + 1 FROM n WHERE x < 1501) "
                "SELECT x, 'BULK' || CAST(x AS TEXT), 'FIRST ' || CAST(x AS TEXT), 1 FROM n");
    // Only fewer than all is asked for, since this search may go on with the old index. Its other
    // task is to notice the changes and start the reading.
    EXPECT_LT(found(db(), "BULK", "", "", "", true).size(), 1500);
    // Without this wait the next count would depend on how fast the worker is.
    EXPECT_TRUE(index.waitForLoad());
    EXPECT_EQ(found(db(), "BULK", "", "", "", true).size(), 1500);
    other->exec("UPDATE tblItemMaster SET ItemName = 'RENAMED' WHERE ItemID > 1");
    // The result is not used: the search is made so that the index notices the renamed items and
    // reads them again.
    found(db(), "", "FIRST", "", "", true);
    EXPECT_TRUE(index.waitForLoad());
    EXPECT_TRUE(found(db(), "", "FIRST", "", "", true).isEmpty());
    EXPECT_EQ(found(db(), "", "RENAMED", "", "", true).size(), 1500);
    // The item that was not changed must survive the full reading along with the bulk of them.
    EXPECT_EQ(found(db(), "", "UNTOUCHED"), QList<qint64>{1});
}

TEST_P(ItemPickerTest, IndexReadAtLoginIsTakenOverWithItemsSavedAndAddedMeanwhile)
{
    item(1, "LG1", "BEFORE");
    auto& index = pickers::ItemSearchIndex::instance();
    index.invalidate();
    // The function is asked for the connection when the index is taken over, so the caller can
    // answer with null if there is none by then.
    index.loadInBackground(db(), [this] { return &db(); });
    // Saved here and added elsewhere while the index is read.
    db().exec("UPDATE tblItemMaster SET ItemName = 'RENAMED' WHERE ItemID = 1");
    // The worker may have read the old name already. The patch has to outlast the takeover, or the
    // loaded index would bring "BEFORE" back.
    index.patch(db(), 1);
    scratch().openAnother()->exec(
        "INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, ActiveStatus) VALUES (2, 'LG2', 'ADDED', 1)");
    // This waits for the worker only; the finished index still has to be taken over on this
    // thread.
    index.waitForLoad();
    QCoreApplication::processEvents();  // the event loop takes the index over
    EXPECT_EQ(index.size(), 2);
    pickers::ItemFilter f;
    f.name = "RENAMED";
    const auto renamed = pickers::FilterItems(db(), f);
    ASSERT_EQ(renamed.size(), 1);
    EXPECT_EQ(renamed.first().code, "LG1");
    f.name = "ADDED";
    EXPECT_EQ(pickers::FilterItems(db(), f).size(), 1);
    // A notice for a load no longer wanted changes nothing.
    index.loadInBackground(db(), [] { return static_cast<sd::Db*>(nullptr); });
    index.invalidate();
    QCoreApplication::processEvents();
    f.name = "BEFORE";
    EXPECT_TRUE(pickers::FilterItems(db(), f).isEmpty());
    f.name = "RENAMED";
    // After the dropped load the next search still finds the saved name, so the index is made good
    // from the database.
    EXPECT_EQ(pickers::FilterItems(db(), f).size(), 1);
}

TEST_P(ItemPickerTest, IndexComingInDuringASaveLeavesTheSaveAlone)
{
    item(1, "SV1", "FIRST");
    auto& index = pickers::ItemSearchIndex::instance();
    index.invalidate();
    index.loadInBackground(db(), [this] { return &db(); });
    // The load is finished but not yet taken over, so its notice is still waiting when the save
    // below begins.
    index.waitForLoad();
    // A save whose second row clashes, with the event loop run in the middle (a question asked).
    bool clash = false;
    try {
        sd::Transaction tx(db());
        db().write("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, ActiveStatus) VALUES (2, 'SV2', 'SECOND', 1)");
        db().write("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, ActiveStatus) VALUES (1, 'SV1', 'AGAIN', 1)");
        QCoreApplication::processEvents();
        tx.commit();
    } catch (const sd::DbError& e) {
        // The clash has to arrive here as what it is, a unique violation, so that a saving window
        // can tell it from other errors.
        clash = e.isUniqueViolation();
    }
    EXPECT_TRUE(clash);
    // The error leaves the block without a commit, so tx takes back item 2 as well. A count of 2
    // would mean that half of the save had been kept.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblItemMaster").toInt(), 1);
    pickers::ItemFilter f;
    f.code = "SV";
    EXPECT_EQ(pickers::FilterItems(db(), f).size(), 1);
}

TEST_P(ItemPickerTest, ColumnWidthsAreRememberedPerLayoutKey)
{
    item(1, "W1", "WIDTH");
    open("W");
    picker().lsvGlobalList->setColumnWidth(1, 300);
    // Closing by Escape is what stores the widths. The 50 set afterwards is never stored, so
    // FixColwidth brings back 300.
    QTest::keyClick(picker().txtItem, Qt::Key_Escape);
    picker().lsvGlobalList->setColumnWidth(1, 50);
    picker().FixColwidth();
    EXPECT_EQ(picker().lsvGlobalList->columnWidth(1), 300);
}

TEST_P(ItemPickerTest, ReloadShowsTheListAskedFor)
{
    item(1, "R1", "DEFAULT");
    item(2, "R2", "LOCAL", 1, 1, 1, 1);
    // The reload takes the list to show from this flag, so it is set first; the local list then
    // holds the local item alone.
    picker().blnLocal = true;
    picker().cmdREfresh_Click();
    EXPECT_TRUE(picker().lsvLocal->isVisibleTo(&picker()));
    EXPECT_FALSE(picker().lsvGlobalList->isVisibleTo(&picker()));
    EXPECT_EQ(picker().lsvLocal->topLevelItemCount(), 1);
}

TEST_P(ItemPickerTest, NameModeShowsNamesAndCloseIsRefusedWhileKeyed)
{
    item(1, "ZZ1", "APPLE");
    item(2, "AA2", "BANANA");
    open("");
    QTest::keyClicks(picker().txtItemName, "A");
    // F2 turns the list to names. By code AA2 would come first, so APPLE on the top row shows that
    // the order is by name now.
    QTest::keyClick(picker().txtItem, Qt::Key_F2);
    EXPECT_TRUE(picker().nameMode());
    ASSERT_EQ(picker().lsvGlobalList->topLevelItemCount(), 2);
    EXPECT_EQ(picker().lsvGlobalList->topLevelItem(0)->text(1), "APPLE");
    QTest::keyClick(picker().txtItem, Qt::Key_Down);
    // In name mode the box follows the row with its name instead of its code.
    EXPECT_EQ(picker().txtItem->text(), "BANANA");
    // With text still in the name box close() is refused, so the window stays up.
    picker().close();
    EXPECT_TRUE(picker().isVisible());
}

TEST_P(ItemPickerTest, PurchaseDetailsShowTaxInclusiveRatesAndAverages)
{
    item(1, "PD1", "PURCHASED");
    party(200, "SUPP", "Supplier", 11);
    db().exec("INSERT INTO tblPurchase (InvId, InvNo, AutoNumber, InvDate, VchType, LedgerId) "
              "VALUES (1, 'P1', 1, ?, 'Purchase', 200)",
              {QDate(2026, 5, 1)});
    // The two lines differ in quantity and tax so that the sums can be told apart: 100 with 5% tax
    // is 105.00, and 80 without tax stays 80.00.
    db().exec("INSERT INTO tblPurchaseItem (InvID, ItemId, Prate, CostRate, Qty, BatchCode, TaxPer) "
              "VALUES (1, 1, 100, 100, 2, 'B1', 5), (1, 1, 80, 80, 1, 'B2', 0)");
    open("PD");
    QTest::keyClick(picker().txtItem, Qt::Key_F11);
    ASSERT_TRUE(picker().FraPurchaseDet->isVisibleTo(&picker()));
    QTableWidget* g = picker().msgPurchaseDetails;
    ASSERT_EQ(g->rowCount(), 2);
    QStringList inc;
    for (int r = 0; r < 2; ++r)
        inc << g->item(r, 10)->text();
    // The order of the two purchase lines is left open. Sorted as text, "105.00" comes before
    // "80.00".
    inc.sort();
    EXPECT_EQ(inc, (QStringList{"105.00", "80.00"}));
    // The average is (100 + 80) / 2 = 90, over the rates before tax and without weighing by
    // quantity; weighed, it would be 280 / 3 = 93.33.
    EXPECT_TRUE(picker().txtPurchaseRates->text().contains("Average Purchase Rate= 90.00")) << picker().txtPurchaseRates->text().toStdString();
    // F11 works as a switch, so the second press hides the details again.
    QTest::keyClick(picker().txtItem, Qt::Key_F11);
    EXPECT_FALSE(picker().FraPurchaseDet->isVisibleTo(&picker()));
}

TEST_P(ItemPickerTest, PreloadedListsSearchByNameThroughTheDatabase)
{
    AppState.gblnItemsPreloaded = true;
    item(1, "ZZ1", "APPLE");
    item(2, "AA2", "BAN'ANA", 1, 1, 1, 0, 0, "50% MAKER");
    item(3, "AB3", "BANDAGE", 1, 1, 1, 0, 0, "500 MAKER");
    // With preloading on, the reload fills the list with all the items before anything is typed.
    picker().cmdREfresh_Click();
    EXPECT_EQ(picker().lsvGlobalList->topLevelItemCount(), 3);
    open("");
    QTest::keyClicks(picker().txtItemName, "BAN'");
    ASSERT_TRUE(picker().lsvGlobalList->currentItem());
    EXPECT_EQ(picker().lsvGlobalList->currentItem()->text(0), "AA2");
    EXPECT_EQ(pickers::FindFirstItem(db(), "", "", "50%", "", false), 2);
    EXPECT_EQ(pickers::FindFirstItem(db(), "a", "", "", "", false), 2);  // by code, without case
    // The last argument lets the text stand anywhere: "NDA" is inside BANDAGE and finds item 3.
    // Without it the name must begin with the text, and 0 tells that no item was found.
    EXPECT_EQ(pickers::FindFirstItem(db(), "", "NDA", "", "", true), 3);
    EXPECT_EQ(pickers::FindFirstItem(db(), "", "NDA", "", "", false), 0);
    QTest::keyClick(picker().txtItemName, Qt::Key_Return);
    ASSERT_TRUE(gcolSelectedItem);
    EXPECT_EQ(gcolSelectedItem->ItemName, "BAN'ANA");
}

TEST_P(ItemPickerTest, SearchIgnoresCaseInEveryScript)
{
    item(50, QString::fromUtf8("ÉCLAIR"), QString::fromUtf8("Crème brûlée"));
    item(51, QString::fromUtf8("ЧАЙ1"), QString::fromUtf8("Чай зелёный"));
    const struct {
        const char* code;
        const char* name;
        qint64 id;
    } cases[] = {{"écl", "", 50}, {"", "CRÈME", 50}, {"чай", "", 51}, {"", "ЗЕЛЁН", 51}};
    for (const auto& c : cases) {
        // The two lookups take different ways, FindFirstItem through the database and FilterItems
        // through the index, so each case is put to both. SQLite's own LIKE ignores case for ASCII
        // letters only, which would miss these words.
        EXPECT_EQ(pickers::FindFirstItem(db(), QString::fromUtf8(c.code), QString::fromUtf8(c.name), "", "", true), c.id)
            << c.code << c.name;
        pickers::ItemFilter f;
        f.code = QString::fromUtf8(c.code);
        f.name = QString::fromUtf8(c.name);
        const auto rows = pickers::FilterItems(db(), f);
        ASSERT_EQ(rows.size(), 1) << c.code << c.name;
        EXPECT_EQ(rows.first().itemId, c.id);
    }
}

TEST_P(ItemPickerTest, SearchOverThousandsOfItemsFindsEveryMatchInCodeOrder)
{
    // Several of the index's blocks of long texts: a match at any place in them, the last item's
    // included, and texts longer than the bytes the search compares at a time.
    constexpr int kCount = 3000;
    db().exec(QStringLiteral("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, MRP, Manufacturer, ActiveStatus) "
                             "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < %1) "
                             "SELECT x, 'K' || CAST(x AS TEXT), 'ITEM NUMBER ' || CAST(x AS TEXT) || ' IN A LONG BOX', "
                             "x % 50 + 0.5, 'MAKER ' || CAST(x % 7 AS TEXT), 1 FROM n")
                  .arg(kCount));
    // These four build in C++ the same texts as the INSERT above and must be changed together with
    // it. Item 1234, for example, is K1234 with MRP 34.5 and MAKER 2.
    auto codeOf = [](int x) { return QStringLiteral("K%1").arg(x); };
    auto nameOf = [](int x) { return QStringLiteral("ITEM NUMBER %1 IN A LONG BOX").arg(x); };
    auto mrpOf = [](int x) { return QString::number(x % 50 + 0.5); };
    auto makerOf = [](int x) { return QStringLiteral("MAKER %1").arg(x % 7); };
    // What the picker must list: every item holding the texts, by code.
    auto expected = [&](const std::function<bool(int)>& matches) {
        QList<int> xs;
        for (int x = 1; x <= kCount; ++x)
            if (matches(x))
                xs << x;
        // The order is that of the code as text, so K10 comes before K2, not the order of the ids.
        std::sort(xs.begin(), xs.end(), [&](int a, int b) { return codeOf(a) < codeOf(b); });
        return QList<qint64>(xs.begin(), xs.end());
    };
    // Some cases need two filters at once: code "12" with name "2 IN" takes item 112 but not 120,
    // whose name has "120 IN". Others must find nothing: "0.25", as each MRP ends in .5, and the
    // name with "!" added, which is one sign longer than the real one.
    const struct {
        const char* code;
        const char* name;
        const char* mrp;
        const char* maker;
        int top;  // 0: every match
    } cases[] = {{"K12", "", "", "", 0},
                 {"99", "", "", "", 0},
                 {"k999", "", "", "", 0},
                 {"K2999", "", "", "", 0},
                 {"3000", "", "", "", 0},
                 {"", "NUMBER 1234 IN A LONG BOX", "", "", 0},
                 {"", "r 3000 in", "", "", 0},
                 {"", "7 IN A", "", "", 0},
                 {"", "BOX", "", "", 100},
                 {"12", "2 IN", "", "", 0},
                 {"", "ITEM NUMBER 999 IN A LONG BOX!", "", "", 0},
                 {"", "", "7.5", "", 0},
                 {"", "", ".5", "", 100},
                 {"", "", "49.5", "maker 3", 0},
                 {"", "", "", "MAKER 6", 0},
                 {"", "", "0.25", "", 0},
                 {"K1", "", "1.5", "MAKER 1", 0}};
    for (const auto& c : cases) {
        pickers::ItemFilter f;
        f.code = c.code;
        f.name = c.name;
        f.mrp = c.mrp;
        f.manufacturer = c.maker;
        // A limit of 0 in a case means no limit, which the filter expresses by loadAll and not by
        // top.
        f.loadAll = c.top == 0;
        f.top = c.top;
        QList<qint64> found;
        for (const pickers::ItemRow& r : pickers::FilterItems(db(), f))
            found << r.itemId;
        QList<qint64> want = expected([&](int x) {
            // The filters are joined by "and", and since an empty text is contained in any other,
            // a filter left empty lets every item through.
            return codeOf(x).contains(QLatin1String(c.code), Qt::CaseInsensitive) &&
                   nameOf(x).contains(QLatin1String(c.name), Qt::CaseInsensitive) && mrpOf(x).contains(QLatin1String(c.mrp)) &&
                   makerOf(x).contains(QLatin1String(c.maker), Qt::CaseInsensitive);
        });
        // The cut is made after sorting, so a limited search must give the first matches by code
        // and not just any 100 of them.
        if (c.top > 0)
            want = want.mid(0, c.top);
        EXPECT_EQ(found, want) << c.code << c.name << c.mrp << c.maker;
    }
    // The stock lookup's search from the start of a code or name (blanks left out of the name).
    for (const char* start : {"K29", "K3000", "ITEMNUMBER2999IN"}) {
        // Here the text must begin the code or the name: "K29" takes K29, K290 to K299 and K2900
        // to K2999, 111 items in all. "ITEMNUMBER2999IN" is found only because the blanks are
        // taken out of the name before comparing.
        EXPECT_EQ(pickers::ItemSearchIndex::instance().matchCodeOrName(db(), QString(start) + "%", true), expected([&](int x) {
                      return codeOf(x).startsWith(QLatin1String(start)) ||
                             nameOf(x).remove(u' ').startsWith(QLatin1String(start));
                  }))
            << start;
    }
}

SD_DB_TEST_SUITE(ItemPickerTest);

}  // namespace

TEST_P(ItemPickerTest, TheRowTheListStandsOnIsTheSelectedOne)
{
    item(1, "K1", "ONE");
    item(2, "K2", "TWO");
    item(3, "K3", "THREE");
    QTreeWidget* l = picker().lsvGlobalList;
    // A list filled by the search stands on its first row, outlined and chosen by Enter; the
    // first Down goes to the row after it.
    open("K");
    ASSERT_EQ(codes(l), (QStringList{"K1", "K2", "K3"}));
    ASSERT_TRUE(l->currentItem());
    EXPECT_EQ(l->currentItem()->text(0), "K1");
    // Current and selected are two separate things in a Qt list, so both are checked: exactly one
    // row is selected, and it is the current one.
    EXPECT_EQ(l->selectedItems(), QList<QTreeWidgetItem*>{l->currentItem()});
    EXPECT_TRUE(picker().fraPointer->isVisibleTo(&picker()));
    QTest::keyClick(picker().txtItem, Qt::Key_Down);
    EXPECT_EQ(l->currentItem()->text(0), "K2");
    // A search that finds nothing leaves no row chosen and none outlined.
    AppState.gblnItemsPreloaded = true;
    // The setting is read at the reload, which here fills the list with all three items, so that
    // the next search looks for a row and does not filter.
    picker().cmdREfresh_Click();
    open("Q");
    // The rows themselves are still there, so a selection left on one of them would let Enter
    // choose an item that does not match "Q".
    EXPECT_TRUE(l->selectedItems().isEmpty());
    EXPECT_FALSE(l->currentItem());
    EXPECT_FALSE(picker().fraPointer->isVisibleTo(&picker()));
    // The keyboard coming into the list selects the row it lands on.
    l->setCurrentItem(l->topLevelItem(2), 0, QItemSelectionModel::NoUpdate);
    // NoUpdate moves the current row without selecting it, so the selection seen here was made by
    // the list itself in answer to the move.
    EXPECT_TRUE(l->topLevelItem(2)->isSelected());
}
