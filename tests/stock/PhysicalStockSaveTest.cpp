/*
 * Checks what saving, reopening, deleting and stepping through physical stock counts do to the
 * database. Tests post stock by adjustments, start a count with newCount(), fill the shared
 * voucher c through CountLines and save it with saveCount(). They then read the journal header,
 * its detail lines, the stock movements and the user log. A difference is the count less the book
 * at the count date, and only lines with a difference are stored. The refusal and failure tests
 * compare stored() before and after to show that nothing of the count was left behind or lost.
 */
#include "PhysicalStockFixture.h"

#include "core/VoucherChecks.h"
#include "core/users/Permission.h"

using namespace stocktest;
using Result = voucher::SaveResult;


class PhysicalStockSaveTest : public CountDbTest {
protected:
    // Adds the count headers and the count movements into one figure to compare before and after a
    // step. Stock adjustments are left out by their type. Detail lines are not part of it, so a
    // test that cares about them has to query them itself.
    int stored()
    {
        return count(db(), "SELECT (SELECT COUNT(*) FROM tblStockJournal WHERE VchType = 'PhysicalStock') + (SELECT COUNT(*) "
                           "FROM tblStockHistory WHERE VchType = 'PhysicalStock')");
    }
    // Item 1 batch B5: 20 in before the count date, 4 out after it (stock adjustments 1 and 2).
    void batchB5()
    {
        // The two adjustments take the voucher ids 1 and 2, which is why the tests expect the
        // count under id 3. The batch stands at 20 on the count date and at 16 after the later
        // movement.
        AppState.gblnBatchCode = true;
        move(1, "B5", 20, kCountDate.addDays(-5));
        move(1, "B5", -4, kCountDate.addDays(3));
    }
};
SD_DB_TEST_SUITE(PhysicalStockSaveTest);

TEST_P(PhysicalStockSaveTest, ABatchChosenFromTheListCountsItsBookAtTheDateAndTheSavePostsTheSurplusInto)
{
    batchB5();
    newCount();
    // The number starts at 1 although the id is 3: counts are numbered apart from the stock
    // adjustments, while both draw their ids from the same journal.
    EXPECT_EQ(c.VchNo, "1");
    EXPECT_EQ(c.VchID, 3);
    lines().ItemChosen(1, 1);
    EXPECT_TRUE(c.msg.text(1, pcQOH).isEmpty());  // the book waits for the batch
    EXPECT_EQ(lines().BatchKeys(1), QStringList{"B5"});
    lines().BatchChosen(1, "B5");
    // The 4 pieces that leave three days later do not lower the book. The count starts out equal
    // to it, so a line nobody changes has no difference.
    EXPECT_DOUBLE_EQ(c.msg.num(1, pcQOH), 20);
    EXPECT_DOUBLE_EQ(c.msg.num(1, pcActual), 20);
    lines().SetActual(1, "23");
    // 23 - 20 = 3 pieces, worth 120 at the purchase rate of 40.
    EXPECT_DOUBLE_EQ(c.msg.num(1, pcDiff), 3);
    EXPECT_DOUBLE_EQ(c.msg.num(1, pcAmount), 120);

    ASSERT_EQ(saveCount(), Result::Saved) << msgs().last().toStdString();
    auto h = db().first("SELECT * FROM tblStockJournal WHERE VchID = 3");
    ASSERT_TRUE(h);
    EXPECT_EQ(h->text("VchType"), "PhysicalStock");
    EXPECT_EQ(h->id("VchTypeID"), 41);
    EXPECT_EQ(h->id("LedgerID"), 101);
    EXPECT_EQ(h->text("MOP"), "CASH");
    EXPECT_EQ(h->text("TaxType"), "<None>");
    // The header's amount stays 0 even though the line is worth 120, and no row is written to
    // tblVoucher: the count changes stock, not the accounts.
    EXPECT_DOUBLE_EQ(h->num("Amount"), 0);
    EXPECT_EQ(h->id("SalesManID"), 7);
    EXPECT_EQ(h->text("VchNo"), "1");
    EXPECT_EQ(h->id("AutoNum"), 1);
    const auto l = db().rows("SELECT * FROM tblStockJournalDetail WHERE VchID = 3");
    ASSERT_EQ(l.size(), 1);
    EXPECT_DOUBLE_EQ(l[0].num("QOH"), 20);
    EXPECT_DOUBLE_EQ(l[0].num("Actual"), 23);
    EXPECT_DOUBLE_EQ(l[0].num("QtyIN"), 3);
    EXPECT_DOUBLE_EQ(l[0].num("QtyOut"), 0);
    // The movement holds the difference, not the count, and refers to the header's id through
    // RefId. It bears the count date, so balances at that date include it.
    const auto m = db().rows("SELECT * FROM tblStockHistory WHERE VchType = 'PhysicalStock' AND RefId = 3");
    ASSERT_EQ(m.size(), 1);
    EXPECT_DOUBLE_EQ(m[0].num("QtyIN"), 3);
    EXPECT_EQ(m[0].text("BatchUnique"), "B5");
    EXPECT_EQ(m[0].date("VchDate"), kCountDate);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher"), 0);
    EXPECT_TRUE(db().first("SELECT 1 FROM tblUserLog WHERE FormName = 'frmPhysicalStock' AND RefID = '3'"));
    // The window goes on to a new count.
    EXPECT_EQ(c.VchNo, "1");
    newCount();
    EXPECT_EQ(c.VchNo, "2");
}

// Item 1 is left at its book of 10 and item 2 is counted as 3 against 5. Only item 2 is posted, as
// 2 out, which leaves 5 + 7 - 2 = 10 on hand with the later receipt.
TEST_P(PhysicalStockSaveTest, WithoutBatchesAnItemShowsItsBalanceAtTheDateAndOnlyDifferencesArePosted)
{
    move(1, "", 10, kCountDate.addDays(-1));
    move(2, "", 5, kCountDate.addDays(-1));
    move(2, "", 7, kCountDate.addDays(1));
    newCount();
    lines().ItemChosen(1, 1);
    lines().ItemChosen(2, 2);
    EXPECT_DOUBLE_EQ(c.msg.num(1, pcQOH), 10);
    EXPECT_DOUBLE_EQ(c.msg.num(1, pcActual), 10);
    EXPECT_EQ(c.msg.text(1, pcDiff), "");
    EXPECT_DOUBLE_EQ(c.msg.num(2, pcQOH), 5);  // the later receipt is not counted
    lines().SetActual(2, "3");
    ASSERT_EQ(saveCount(), Result::Saved) << msgs().last().toStdString();
    // The count was saved last, so the highest id is its own. Its single detail line shows that
    // item 1, which had no difference, was not stored.
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockJournalDetail WHERE VchID = ?", {db().scalar(
                                                                                           "SELECT MAX(VchID) FROM "
                                                                                           "tblStockJournal")}),
              1);
    EXPECT_DOUBLE_EQ(onHand(db(), 2), 10);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT QtyOut FROM tblStockHistory WHERE VchType = 'PhysicalStock'").toDouble(), 2);
}

TEST_P(PhysicalStockSaveTest, RefusalsWriteNothing)
{
    struct Case {
        const char* name;
        std::function<void(CountVoucher&, CountLines&)> set;
        QString message;
    };
    // Each case changes one thing in a count that would otherwise be saved, 21 against a book of
    // 20, so the message can only come from that change.
    const Case cases[] = {
        {"blank number", [](CountVoucher& c, CountLines&) { c.VchNo = "  "; }, "Please enter the VoucherNumber"},
        {"no salesman", [](CountVoucher& c, CountLines&) { c.SalesManID = 0; }, "Select Sales man"},
        {"only zero differences", [](CountVoucher&, CountLines& l) { l.SetActual(1, "20"); },
         "Please enter items to save the voucher"},
        {"a shortage without batch", [](CountVoucher& c, CountLines& l) {
             // The batch is cleared after it was chosen, so the line keeps its book of 20 and 18
             // is a real shortage. Without a difference the save would stop at the missing items
             // instead.
             c.msg.setText(1, pcBatch, "");
             l.SetActual(1, "18");
         },
         "Please Select or Enter a valid BarCode to proceed"},
        {"a surplus without batch", [](CountVoucher& c, CountLines& l) {
             // A single blank counts as no batch, just like an empty text.
             c.msg.setText(1, pcBatch, " ");
             l.SetActual(1, "22");
         },
         "Please Select or Enter a valid BarCode to proceed"},
        {"a count above the ceiling", [](CountVoucher&, CountLines& l) { l.SetActual(1, "1000000000000000"); },
         "Line 1: " + mdlMain::AmountLimitText("unable to process values above  ")},
        {"a count that is no number", [](CountVoucher& c, CountLines&) { c.msg.setText(1, pcActual, "1e15"); },
         "Line 1: \"1e15\" is not a number. Please enter the count in digits, with a point for decimals (12.50)."},
        {"a negative count", [](CountVoucher&, CountLines& l) { l.SetActual(1, "-3"); },
         "Line 1: the count cannot be negative."},
        {"a date outside the year", [](CountVoucher& c, CountLines&) { c.VchDate = QDate(2027, 6, 15); },
         "The transaction date must be between the accounting period,Please check the date"},
    };
    batchB5();
    const int before = stored();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        newCount();
        lines().ItemChosen(1, 1);
        lines().BatchChosen(1, "B5");
        lines().SetActual(1, "21");
        // Needs a name of its own: the case takes a CountLines&, which cannot bind to the
        // temporary that lines() returns. It works on the same voucher c that is saved below.
        CountLines l = lines();
        k.set(c, l);
        msgs().clear();
        // Stopped is the result of a refusal by the checks; a save that breaks off while writing
        // gives Failed.
        EXPECT_EQ(saveCount(), Result::Stopped);
        EXPECT_EQ(msgs().last(), k.message);
        EXPECT_EQ(stored(), before);
    }
}

// The 50 pieces added afterwards are dated before the count, so a book worked out anew would be
// 70. The reopened count shows the stored 20, and a new count of 18 is measured against that.
TEST_P(PhysicalStockSaveTest, AReopenedCountKeepsItsStoredQuantitiesAndSavesAgainUnderItsIdAndNumber)
{
    batchB5();
    newCount();
    lines().ItemChosen(1, 1);
    lines().BatchChosen(1, "B5");
    lines().SetActual(1, "23");
    ASSERT_EQ(saveCount(), Result::Saved);
    // Later stock does not change what the count stored.
    move(1, "B5", 50, kCountDate.addDays(-2));

    // Starts from an empty voucher, so that everything checked below was read from the database
    // and not left over from the first save.
    c = CountVoucher();
    CountLoad load(db(), c);
    ASSERT_TRUE(load.open(3, 1));
    EXPECT_EQ(load.selectedRow, 1);
    EXPECT_TRUE(c.EditMode);
    EXPECT_EQ(c.SalesManID, 7);
    EXPECT_EQ(c.msg.text(1, pcBatch), "B5");
    EXPECT_DOUBLE_EQ(c.msg.num(1, pcQOH), 20);
    EXPECT_DOUBLE_EQ(c.msg.num(1, pcActual), 23);
    EXPECT_DOUBLE_EQ(c.msg.num(1, pcDiff), 3);
    lines().SetActual(1, "18");
    ASSERT_EQ(saveCount(), Result::Saved) << msgs().last().toStdString();
    EXPECT_EQ(c.VchID, 3);
    EXPECT_EQ(db().scalar("SELECT VchNo FROM tblStockJournal WHERE VchID = 3").toString(), "1");
    const auto m = db().rows("SELECT * FROM tblStockHistory WHERE VchType = 'PhysicalStock'");
    // The second save replaces the first movement: the 3 in is gone and a single row with 20 - 18
    // = 2 out remains. The user log is not replaced and gains a row with each save.
    ASSERT_EQ(m.size(), 1);
    EXPECT_DOUBLE_EQ(m[0].num("QtyOut"), 2);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblUserLog WHERE FormName = 'frmPhysicalStock'"), 2);
}

TEST_P(PhysicalStockSaveTest, DeleteNeedsTheRightRunsInOneUnitAndLogsTheCountAsItWas)
{
    batchB5();
    newCount();
    lines().ItemChosen(1, 1);
    lines().BatchChosen(1, "B5");
    lines().SetActual(1, "23");
    ASSERT_EQ(saveCount(), Result::Saved);
    c = CountVoucher();
    ASSERT_TRUE(CountLoad(db(), c).open(3));
    // One header and one movement, so 2.
    const int before = stored();

    AppState.gblnAdminUser = false;
    AppState.gstrUserName = "CLERK";
    // The prompt answers that nobody authorises, so a missing right ends in a refusal and not in a
    // dialog. The former prompt is kept to be put back at the end.
    const auto previous = mdlControlManager::setAuthorisePrompt([](const QString&) { return std::nullopt; });
    // The two rights texts differ only in their third digit: with 0 the delete is refused, with 1
    // it goes ahead.
    AppState.gstrUserRights = "PHYSICALSTOCK=110011100;";
    EXPECT_FALSE(DeleteEntry(db(), c));
    EXPECT_TRUE(msgs().saw("User Permission denied"));
    EXPECT_EQ(stored(), before);

    AppState.gstrUserRights = "PHYSICALSTOCK=111011100;";
    // With its table renamed away the log cannot be written, so the delete fails partway. The
    // header, movement and detail line must all still be there, which holds only if the log and
    // the deletion are undone together. The name is put back before the results are read.
    db().execDdl("ALTER TABLE tblUserLog RENAME TO tblUserLogAway");
    EXPECT_FALSE(DeleteEntry(db(), c));
    db().execDdl("ALTER TABLE tblUserLogAway RENAME TO tblUserLog");
    EXPECT_EQ(msgs().last(), "Entry deletion terminated abnormally");
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockJournalDetail WHERE VchID = 3"), 1);

    EXPECT_TRUE(DeleteEntry(db(), c));
    EXPECT_EQ(stored(), 0);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockJournalDetail WHERE VchID = 3"), 0);
    const auto log = db().first("SELECT * FROM tblUserLog WHERE FormName = 'frmPhysicalStock' AND TypeofAction = ?",
                                {mdlMain::ActionTypeWord(4)});
    // The log row is written under the word for action 4 and keeps the count's old number and
    // date, which can no longer be read from the deleted header.
    ASSERT_TRUE(log);
    EXPECT_TRUE(log->text("OldData").startsWith("VchNo : 1 , Date : 15/Jun/2026")) << log->text("OldData").toStdString();
    mdlControlManager::setAuthorisePrompt(previous);
}

TEST_P(PhysicalStockSaveTest, AnIdTakenMeanwhileRollsBackAndSaysTheServerIsBusy)
{
    batchB5();
    newCount();
    lines().ItemChosen(1, 1);
    lines().BatchChosen(1, "B5");
    lines().SetActual(1, "23");
    const int before = stored();
    // The hook runs inside the save and plants a header under the id the count is about to use, so
    // the save cannot store its own. The planted row is of another type, so stored() would not
    // count it; the comparison below speaks for the count's own rows.
    EXPECT_EQ(saveCount([this] {
                  db().exec("INSERT INTO tblStockJournal (VchID, VchNo, VchType) VALUES (?, 'X', 'Stock Adjustment')",
                            {c.VchID});
              }),
              Result::Failed);
    EXPECT_EQ(msgs().last(), "Database server is busy. Please save again to  proceed");
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(c.VchID, 3);  // the offer shown again
    // Runs without the hook. The voucher kept its lines through the failure, so the user can save
    // again without entering anything anew.
    ASSERT_EQ(saveCount(), Result::Saved);
}

TEST_P(PhysicalStockSaveTest, TheListAndSteppingGoThroughTheCountsOfTheType)
{
    move(1, "", 10, kCountDate.addDays(-1));
    // The figures have to fall: the first count takes the book from 10 to 9, so a second count of
    // 9 would have no difference and be refused.
    for (const char* counted : {"9", "8"}) {
        newCount();
        lines().ItemChosen(1, 1);
        lines().SetActual(1, counted);
        ASSERT_EQ(saveCount(), Result::Saved) << msgs().last().toStdString();
    }
    newCount();
    const auto list = CountLoad(db(), c).list();
    // The two counts and the "<New>" entry with id 0 make three; the stock adjustment that
    // supplied the stock is not listed. The counts run from the newest to the oldest.
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].text, "<New>");
    EXPECT_EQ(list[0].id, 0);
    EXPECT_EQ(list[1].text, "2");
    EXPECT_EQ(list[2].text, "1");
    // From a new count down is the newest; up from the oldest the next higher one; past the newest nothing.
    EXPECT_EQ(CountLoad(db(), c).step(false), std::optional<qint64>(list[1].id));
    // Stepping starts from the count held in c, so each open() moves the starting point for the
    // step after it.
    ASSERT_TRUE(CountLoad(db(), c).open(list[2].id));
    EXPECT_EQ(CountLoad(db(), c).step(true), std::optional<qint64>(list[1].id));
    ASSERT_TRUE(CountLoad(db(), c).open(list[1].id));
    EXPECT_EQ(CountLoad(db(), c).step(true), std::nullopt);
}
