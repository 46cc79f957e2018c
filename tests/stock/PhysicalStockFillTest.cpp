/*
 * Checks how a physical stock count is filled by means other than typing: from count files, from
 * repeated scans and from fills that bring listed stock to zero. Two plain tests give bytes to
 * SplitCountFile alone; the rest work on a test database. There a test sets the batch options it
 * needs, posts stock around kCountDate with move(), calls newCount() and lets a short-lived helper
 * fill the shared voucher c. Stock has to be moved first, because the book figures come from it,
 * and newCount() replaces c, so it has to come before the fill. Several tests then save and read
 * the posted movements back.
 */
#include "PhysicalStockFixture.h"

#include "core/VoucherChecks.h"

#include <QTemporaryDir>

using namespace stocktest;
using Result = voucher::SaveResult;


TEST(PhysicalStockFileTest, EveryLineEndIsReadAndALastLineWithoutOne)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList codes;  // "" for a line without a TAB
    };
    // A blank line still yields an entry, one without a TAB, so the split keeps the place of blank
    // lines. CR LF has to count as one line end: read as two, it would put an empty entry between
    // A and B.
    const Case cases[] = {
        {"CR LF", "A\t1\r\nB\t2\r\n", {"A", "B"}},
        {"CR", "A\t1\rB\t2\r", {"A", "B"}},
        {"LF, no end", "A\t1\nB\t2", {"A", "B"}},
        {"a blank line", "A\t1\n\nB\t2\n", {"A", "", "B"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        QStringList got;
        for (const CountFileLine& l : SplitCountFile(k.bytes))
            got << (l.hasTab ? l.code : QString());
        EXPECT_EQ(got, k.codes);
    }
}

// A count is read as the saves read figures: a plain number or nothing, never by its leading digits.
TEST(PhysicalStockFileTest, ACountIsAPlainNumberOrNoneAtAll)
{
    struct Case {
        const char* field;
        bool number;
        double qty;
    };
    const Case cases[] = {
        {" 12.5 ", true, 12.5}, {"", true, 0}, {"-2", true, -2}, {"12.5kg", false, 0},
        {"1e15", false, 0},     {"1e308", false, 0}, {"NaN", false, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.field);
        // The code keeps its blanks while the count field loses them: " N1 " stays as it is, yet "
        // 12.5 " reads as 12.5. The third field is read even when the count is refused, so
        // "12.5kg" still gives an MRP of 30.
        const auto l = SplitCountFile(QByteArray(" N1 \t") + k.field + "\t30\r\n");
        ASSERT_EQ(l.size(), 1);
        EXPECT_EQ(l[0].code, " N1 ");
        // An empty field passes as the number 0. The figure is compared only for a field that
        // passed, so qty is left open for a refused one.
        EXPECT_EQ(l[0].qtyNumber, k.number);
        if (k.number)
            EXPECT_DOUBLE_EQ(l[0].qty, k.qty);
        EXPECT_DOUBLE_EQ(l[0].mrp, 30);
    }
}

class PhysicalStockFillTest : public CountDbTest {};
SD_DB_TEST_SUITE(PhysicalStockFillTest);

// Batch R1 stands in the books at two MRPs, 5 pieces at 30 and 2 at 35. The file's third field
// picks between them: the counts 4 and 6 at 30 fold into one line of 10, and the count of 1 at 35
// gets its own line. ZZ9 belongs to no item, so it adds no line and is named in the one message.
TEST_P(PhysicalStockFillTest, V2TakesEachLinesOwnBatchUnderSeveralRatesAndNamesWhatItCouldNotCount)
{
    AppState.gblnBatchCode = true;
    AppState.gblnMultiBatchRates = true;
    move(1, "R1", 5, kCountDate.addDays(-3), 30);
    move(1, "R1", 2, kCountDate.addDays(-3), 35);
    newCount();
    msgs().clear();
    ASSERT_TRUE(CountFiles(db(), c).Load(CountFileKind::V2, QByteArray("R1\t4\t30\nR1\t6\t30\nR1\t1\t35\nZZ9\t5")));
    ASSERT_EQ(c.lastLine(), 2);
    EXPECT_EQ(c.msg.text(1, pcMRP), "30.00");
    // 4 + 6 = 10 counted against 5 in the books leaves a difference of 5.
    EXPECT_DOUBLE_EQ(c.msg.num(1, pcActual), 10);
    EXPECT_DOUBLE_EQ(c.msg.num(1, pcQOH), 5);
    EXPECT_DOUBLE_EQ(c.msg.num(1, pcDiff), 5);
    EXPECT_EQ(c.msg.text(2, pcMRP), "35.00");
    EXPECT_DOUBLE_EQ(c.msg.num(2, pcActual), 1);
    EXPECT_DOUBLE_EQ(c.msg.num(2, pcQOH), 2);
    EXPECT_EQ(msgs().messages.size(), 1u);
    EXPECT_TRUE(msgs().saw("ZZ9"));

    // A file that cannot be read leaves the grid as it was.
    msgs().clear();
    EXPECT_FALSE(CountFiles(db(), c).Load(CountFileKind::V2, QStringLiteral("/no/such/folder/count.txt")));
    EXPECT_EQ(msgs().messages.size(), 1u);
    EXPECT_EQ(c.lastLine(), 2);

    // LoadTextFile appends, at the item master's rates.
    ASSERT_TRUE(CountFiles(db(), c).Load(CountFileKind::Plain, QByteArray("R1\t3\r\n")));
    ASSERT_EQ(c.lastLine(), 3);
    EXPECT_EQ(c.msg.text(3, pcPRate), "40.00");
    EXPECT_EQ(c.msg.text(3, pcMRP), "60.00");

    // Each line posts to its own batch.
    c.msg.removeRow(3);
    ASSERT_EQ(saveCount(), Result::Saved) << msgs().last().toStdString();
    // The batch key is the code and the MRP with two decimals. The 5 in stock and the surplus of 5
    // make 10; the 2 at MRP 35 less a shortage of 1 make 1.
    EXPECT_DOUBLE_EQ(batchQty(1, "R1@30.00"), 10);
    EXPECT_DOUBLE_EQ(batchQty(1, "R1@35.00"), 1);
}

// Counts that are no plain number or above the ceiling of a voucher's figures are not loaded and
// are named, as are unknown codes: the first few of each and how many more; a binary file is
// refused whole.
TEST_P(PhysicalStockFillTest, CountsTheSavesWouldRefuseAreNamedNotLoadedAndTheMessageStaysShort)
{
    AppState.gblnBatchCode = true;
    move(1, "B1", 10, kCountDate.addDays(-3));
    for (const CountFileKind kind : {CountFileKind::Plain, CountFileKind::K}) {
        SCOPED_TRACE(int(kind));
        newCount();
        // B1 is refused three times for its spelling and taken once, as 7. B9 holds the same value
        // as "1e15" but written in digits, so it is a plain number and fails on its size instead.
        QByteArray file = "B1\t1e15\nB1\t1e308\nB1\t12.5kg\nB9\t1000000000000000\nB1\t7\n";
        // Of the 200 unknown codes U0 to U199 the message names ten and counts the other 190.
        for (int i = 0; i < 200; ++i)
            file += "U" + QByteArray::number(i) + "\t1\n";
        msgs().clear();
        ASSERT_TRUE(CountFiles(db(), c).Load(kind, file));
        ASSERT_EQ(c.lastLine(), 1);
        EXPECT_DOUBLE_EQ(c.msg.num(1, pcActual), 7);
        ASSERT_EQ(msgs().messages.size(), 1u);
        const QString told = msgs().last();
        EXPECT_TRUE(told.contains("These counts are not plain numbers; they were not loaded: B1 \"1e15\", B1 \"1e308\", "
                                  "B1 \"12.5kg\""))
            << told.toStdString();
        EXPECT_TRUE(told.contains("These counts are too large; they were not loaded: B9 (1000000000000000). " +
                                  mdlMain::AmountLimitText()))
            << told.toStdString();
        EXPECT_TRUE(told.contains("they were not loaded: U0, U1, U2, U3, U4, U5, U6, U7, U8, U9 and 190 more"))
            << told.toStdString();
        EXPECT_LT(told.size(), 1000);
    }

    msgs().clear();
    // Stepping by 7 runs through all 256 byte values, the zero byte included, since 7 and 256 have
    // no common factor.
    QByteArray binary(4096, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char(i * 7);
    EXPECT_FALSE(CountFiles(db(), c).Load(CountFileKind::Plain, binary));
    EXPECT_EQ(msgs().last(), "The file holds binary data, not counts. Nothing was loaded.");
    // The line left by the last pass of the loop is still there after the refusal. Saving it posts
    // a shortage of 3, which takes B1 from 10 to 7.
    EXPECT_EQ(c.lastLine(), 1);
    ASSERT_EQ(saveCount(), Result::Saved) << msgs().last().toStdString();
    EXPECT_DOUBLE_EQ(batchQty(1, "B1"), 7);
}

TEST_P(PhysicalStockFillTest, KStopsAtABlankLineAndMergesACodeCountedTwice)
{
    AppState.gblnBatchCode = true;
    move(1, "K1", 5, kCountDate.addDays(-3));
    newCount();
    // "K1" and "k1" count as one code, so 2 + 3 = 5 lands on one line. The 50 after the blank line
    // is never added. The total equals the book of 5, and the line stays in the grid with a
    // difference of 0.
    ASSERT_TRUE(CountFiles(db(), c).Load(CountFileKind::K, QByteArray("K1\t2\r\nk1\t3\r\n\r\nK1\t50\r\n")));
    ASSERT_EQ(c.lastLine(), 1);
    EXPECT_DOUBLE_EQ(c.msg.num(1, pcActual), 5);
    EXPECT_DOUBLE_EQ(c.msg.num(1, pcDiff), 0);
    EXPECT_EQ(c.msg.text(1, pcSlNo), "1");
}

// AddItem takes the code, the MRP, the counted quantity and the book quantity as text. Only the
// quantity of the single scan is held against the book: 3 against 3 is refused, but the third scan
// of 1 is taken although it brings the line's total to 3.
TEST_P(PhysicalStockFillTest, AddRefusesAnUnchangedCountAndFoldsRepeatedScansIntoOneLine)
{
    AppState.gblnBatchCode = true;
    move(1, "A1", 3, kCountDate.addDays(-3));
    newCount();
    const auto mrps = lines().MrpsOfCode("A1");
    ASSERT_EQ(mrps.mrps.size(), 1);
    EXPECT_EQ(mrps.itemText, "I1 Item 1");
    EXPECT_EQ(lines().QohOf("A1", 60), std::optional<double>(3));
    EXPECT_FALSE(lines().AddItem("A1", "60", "3", "3"));
    EXPECT_EQ(msgs().last(), "Enter a diff actual Qty");
    EXPECT_EQ(c.lastLine(), 0);
    for (int scan = 0; scan < 4; ++scan)
        ASSERT_TRUE(lines().AddItem("A1", "60", "1", "3"));
    ASSERT_EQ(c.lastLine(), 1);
    EXPECT_DOUBLE_EQ(c.msg.num(1, pcActual), 4);
    // The book quantity handed in with each scan is not added up: it stays 3, not 12. The
    // difference is 4 - 3 = 1, worth 40 at the purchase rate of 40.
    EXPECT_DOUBLE_EQ(c.msg.num(1, pcQOH), 3);
    EXPECT_DOUBLE_EQ(c.msg.num(1, pcDiff), 1);
    EXPECT_DOUBLE_EQ(c.msg.num(1, pcAmount), 40);
}

// Two batches are listed, each with its book at the count date. Item 2 gets 3 more pieces two days
// later; these stay out of its book of 4 and must survive the save.
TEST_P(PhysicalStockFillTest, SetStockZeroBringsEveryListedBatchToZeroWithoutANewOne)
{
    AppState.gblnBatchCode = true;
    AppState.gblnMultiBatchRates = true;
    AppState.gblnExpiry = true;
    AppState.gblnExpiryDateWise = true;
    db().exec("UPDATE tblItemMaster SET BlnExpiry = 1 WHERE ItemID = 1");
    move(1, "N09987", 5, kCountDate.addDays(-3), 100, "15/Sep/2027");
    move(2, "C2", 4, kCountDate.addDays(-3), 70);
    move(2, "C2", 3, kCountDate.addDays(2), 70);
    // Shown by month from here on: the batch still posts under the expiry it was kept with.
    AppState.gblnExpiryDateWise = false;
    // Taken after the moves, so that a batch row added by the count's save would show as a higher
    // number.
    const int batches = count(db(), "SELECT COUNT(*) FROM tblStock");
    newCount();
    ASSERT_EQ(FillZeroCounts(db(), c, ZeroKind::StockZero), 2);
    EXPECT_EQ(c.msg.text(1, pcBatch), "N09987@100");
    EXPECT_EQ(c.msg.text(1, pcBatchHidden), "N09987");
    EXPECT_EQ(c.msg.text(1, pcActual), "0");
    // A count of 0 against 5 gives -5, and at the rate of 40 an amount of -200.
    EXPECT_DOUBLE_EQ(c.msg.num(1, pcDiff), -5);
    EXPECT_DOUBLE_EQ(c.msg.num(1, pcAmount), -200);
    EXPECT_EQ(c.msg.text(1, pcExpiry), "Sep-27");
    EXPECT_DOUBLE_EQ(c.msg.num(2, pcQOH), 4);
    ASSERT_EQ(saveCount(), Result::Saved) << msgs().last().toStdString();
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStock"), batches);
    // The key ends in the full expiry date, 15/Sep/2027 as 150927, though the grid shows only
    // "Sep-27". A key built from the shown month would miss this batch.
    EXPECT_DOUBLE_EQ(batchQty(1, "N09987@100.00@150927"), 0);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT SUM(QtyIN) - SUM(QtyOut) FROM tblStockHistory WHERE ItemID = 2 AND VchDate <= ?",
                                 {kCountDate})
                         .toDouble(),
                     0);
    EXPECT_DOUBLE_EQ(onHand(db(), 2), 3);
}

// Code C is counted and saved under item 1 only, yet item 2's batch C is left out as well, because
// the day's counts are matched by code. That leaves D, whose 2 pieces arrive five days after the
// count date and still give a difference of -2.
TEST_P(PhysicalStockFillTest, SetBalanceStockZeroLeavesOutACodeCountedThatDayUnderEveryItem)
{
    AppState.gblnBatchCode = true;
    AppState.gblnMultiBatchRates = true;
    move(1, "C", 5, kCountDate.addDays(-3), 60);
    move(2, "C", 3, kCountDate.addDays(-3), 70);
    move(1, "D", 2, kCountDate.addDays(5), 60);
    newCount();
    lines().ItemChosen(1, 1);
    lines().BatchChosen(1, "C@60.00");
    lines().SetActual(1, "6");
    ASSERT_EQ(saveCount(), Result::Saved) << msgs().last().toStdString();
    ASSERT_EQ(FillZeroCounts(db(), c, ZeroKind::BalanceZero), 1);
    EXPECT_EQ(c.msg.text(1, pcBatchHidden), "D");  // a later movement counts too
    EXPECT_DOUBLE_EQ(c.msg.num(1, pcDiff), -2);
}

// Item 2 has 4 pieces and is not listed. For item 1 a count of 0 against -6 gives a difference of
// 6, which the save posts as stock in.
TEST_P(PhysicalStockFillTest, ShowNegativesListsAnItemBelowZeroAndTheSavePostsItBackToZero)
{
    move(1, "", -6, kCountDate.addDays(-3));
    move(2, "", 4, kCountDate.addDays(-3));
    newCount();
    ASSERT_EQ(FillZeroCounts(db(), c, ZeroKind::Negatives), 1);
    EXPECT_EQ(c.msg.rowData(1), 1);
    EXPECT_EQ(c.msg.text(1, pcActual), "0");
    EXPECT_DOUBLE_EQ(c.msg.num(1, pcDiff), 6);
    ASSERT_EQ(saveCount(), Result::Saved) << msgs().last().toStdString();
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 0);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT QtyIN FROM tblStockHistory WHERE VchType = 'PhysicalStock'").toDouble(), 6);
}
