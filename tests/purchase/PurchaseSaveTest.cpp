/*
 * Saves purchases through PurchaseSave on a test database and reads the tables back to see what
 * was written. The tests share the voucher v and its type vch: newVoucher or useType prepares
 * them, typeLine fills the grid, and save() then posts voucher, stock and books and puts the id
 * and number drawn back into v. The rows are judged with count, onHand, pair and journalImbalance,
 * which should come to nothing after a good save. Refused and failed saves are judged by the
 * messages recorded, the focus asked for and the absence of rows. One test covers the item lookup
 * that fills a grid row.
 */
#include "PurchaseFixture.h"

#include "books/Stock.h"
#include "core/users/Permission.h"
#include "purchase/engine/PurchaseLookup.h"
#include "support/SavingAtOnce.h"

using namespace purchasetest;
using Result = PurchaseSave::Result;

class PurchaseSaveTest : public PurchaseDbTest {};
SD_DB_TEST_SUITE(PurchaseSaveTest);

// Six units bought and one free at 40 make a bill of 240 and seven units of stock; the free unit
// costs nothing itself but lowers the cost of the others.
TEST_P(PurchaseSaveTest, CashPurchaseWritesVoucherLineStockPostingsLogAndTakesTheNextNumber)
{
    // The number after v is the item's id, not a grid row: a call adds the next line. The texts
    // that follow the name are quantity, free quantity and rate, with a tax percentage as an
    // optional last one.
    typeLine(v, 1, "Item 1", "6", "1", "40");
    ASSERT_EQ(save(), Result::Saved);

    auto p = db().first("SELECT * FROM tblPurchase");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->id("InvId"), 1);
    EXPECT_EQ(p->id("AutoNumber"), 1);
    EXPECT_EQ(p->text("InvNo"), "1");  // "Automatic Locked": the running number, whatever was typed
    EXPECT_EQ(p->text("VchType"), "Purchase");
    EXPECT_EQ(p->text("MOP"), "Cash");
    EXPECT_EQ(p->date("InvDate"), QDate(2026, 6, 15));
    EXPECT_EQ(p->date("StockDate"), QDate(2026, 6, 15));
    EXPECT_DOUBLE_EQ(p->num("BillAmount"), 240);
    EXPECT_EQ(p->id("LedgerId"), 200);
    EXPECT_EQ(p->id("VchTypeID"), 2);
    auto line = db().first("SELECT * FROM tblPurchaseItem WHERE InvID = 1");
    ASSERT_TRUE(line);
    EXPECT_DOUBLE_EQ(line->num("Qty"), 6);
    EXPECT_DOUBLE_EQ(line->num("FreeQty"), 1);
    EXPECT_DOUBLE_EQ(line->num("Prate"), 40);
    EXPECT_NEAR(line->num("CostRate"), 34.29, 1e-9);  // 240 over 7 units
    EXPECT_DOUBLE_EQ(line->num("NetAmount"), 240);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchaseItem"), 1);
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 7);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblItemRates WHERE ItemID = 1 AND RefID = 1"), 1);
    EXPECT_NEAR(journalImbalance(), 0, 1e-9);
    EXPECT_DOUBLE_EQ(pair(2, 3), 240);
    // A cash purchase names ledger 200 on the voucher but posts nothing to it; the whole 240 lies
    // between ledgers 2 and 3.
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher WHERE DrLID = 200 OR CrLID = 200"), 0);
    auto log = db().first("SELECT * FROM tblUserLog WHERE FormName = 'frmPurchase'");
    ASSERT_TRUE(log);
    EXPECT_EQ(log->text("Action"), "Purchase");
    EXPECT_EQ(log->text("RefID"), "1");
    EXPECT_TRUE(log->text("NewData").startsWith("VchNo : 1,Party : SUPPLIER A , Date : 15/Jun/2026 , BillAmt : 240.00"));

    // The batch received is marked with the number drawn, not the one that was on screen.
    EXPECT_EQ(db().scalar("SELECT LastEnteredVchNo FROM tblStock WHERE ItemID = 1").toString(), "1");

    // A line with the maker's batch code and one without post together.
    newVoucher();
    // Item 2 is typed first, so it stands on row 1 and the maker's batch code set below belongs to
    // it, while item 1 on row 2 has none.
    typeLine(v, 2, "Item 2", "2", "0", "10");
    typeLine(v, 1, "Item 1", "3", "0", "40");
    v.msg.setText(1, colMnfBatch, "1");
    ASSERT_EQ(save(), Result::Saved);
    EXPECT_EQ(v.InvID, 2);
    EXPECT_EQ(v.VchNo, "2");
    // 7 units from the first voucher and 3 from this one.
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 10);
    EXPECT_DOUBLE_EQ(onHand(db(), 2), 2);
    EXPECT_EQ(db().scalar("SELECT LastEnteredVchNo FROM tblStock WHERE ItemID = 2").toString(), "2");
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockHistory WHERE RefId = 2"), 2);
}

// The bill is the same in both modes: 10 x 60 = 600, plus 10% tax 60, plus entry tax 15, less cash
// discount 5, less round off 0.40, gives 669.60. Only the way it is split over the ledgers
// differs.
TEST_P(PurchaseSaveTest, DetailedPostingsSplitRoundOffAndCashDiscountSimpleOnesKeepThemInside)
{
    for (int mode : {2, 1}) {
        SCOPED_TRACE(mode);
        // Clears the first pass's postings so that the amounts read below belong to one voucher.
        db().exec("DELETE FROM tblVoucher");
        // Has to come before the posting mode and the charges are set, as it loads the voucher
        // type afresh.
        useType(VchKind::Purchase);
        vch.IntAccountsPosting = mode;
        v.TaxModeIdx = TaxCST;
        typeLine(v, 1, "Item 1", "10", "0", "60", "10");
        v.EntryTax = 15;
        v.CashDisc = 5;
        v.RoundOff = -0.40;
        ASSERT_EQ(save(), Result::Saved);
        EXPECT_DOUBLE_EQ(v.Balance, 669.60);
        EXPECT_NEAR(journalImbalance(), 0, 1e-9);
        QString narration;
        // Mode 2 posts the full 600 and gives round off and discount rows of their own; mode 1
        // posts the net 600 - 5 - 0.40 = 594.60 and leaves those two rows out.
        EXPECT_DOUBLE_EQ(pair(2, 3), mode == 2 ? 600 : 594.60);
        EXPECT_DOUBLE_EQ(pair(37, 3), 60);
        EXPECT_DOUBLE_EQ(pair(41, 3), 15);
        EXPECT_DOUBLE_EQ(pair(3, 20, &narration), mode == 2 ? 0.40 : 0);
        if (mode == 2) {
            EXPECT_EQ(narration, "Being Round off posted ");
        }
        EXPECT_DOUBLE_EQ(pair(3, 12, &narration), mode == 2 ? 5 : 0);
        if (mode == 2) {
            EXPECT_EQ(narration, "Being Cash discount posted ");
        }
        EXPECT_EQ(db().scalar("SELECT MIN(TrDate) FROM tblVoucher").toDate(), v.StockDate);
    }
}

TEST_P(PurchaseSaveTest, CreditPurchasePostsAgainstTheSupplierAndKeepsItsAgeingRow)
{
    // Bill-wise ageing is switched on for the ageing row that the credit purchase is expected to
    // leave.
    AppState.gblnBillwiseAgeing = true;
    useType(VchKind::PurchaseCredit);
    v.MOP = MopCredit;
    typeLine(v, 1, "Item 1", "10", "0", "100", "5");
    ASSERT_EQ(save(), Result::Saved);
    // On credit the supplier's ledger 200 takes the place that ledger 3 has in a cash purchase:
    // 1000 for the goods and 5% of it, 50, for the tax.
    EXPECT_DOUBLE_EQ(pair(2, 200), 1000);
    EXPECT_DOUBLE_EQ(pair(38, 200), 50);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblAgeingSettlement WHERE LedgerID = 200"), 1);
    // Deleting it takes the voucher, stock, postings and the ageing row.
    ASSERT_TRUE(PurchaseSave::DeleteEntry(db(), vch, v));
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchase"), 0);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchaseItem"), 0);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher"), 0);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblAgeingSettlement"), 0);
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 0);
}

TEST_P(PurchaseSaveTest, EveryPurchaseKindSavesUnderItsOwnNameAndNumbers)
{
    // A purchase kind defined by the user, with a parent of Purchase and a prefix of its own, so
    // its first number reads FP1.
    db().exec("INSERT INTO tblVchType (VchTypeID, VchType, ParentID, Description, numberingCode, Prefix, "
              "IntAccountsPosting, IntStockPosting, ActiveStatus) VALUES (1101, 'Farm Purchase', 'Purchase', "
              "'Farm', 0, 'FP', 1, 1, 1)");
    for (int id : {2, 13, 52, 53, 1101}) {
        useType(id);
        SCOPED_TRACE(vch.VchType.toStdString());
        if (id == 53) {
            v.MOP = MopCredit;
        }
        typeLine(v, 1, "Item 1", "1", "0", "10");
        ASSERT_EQ(save(), Result::Saved);
        // Running numbers are counted per kind, so every kind starts at 1 even though the others
        // have already saved.
        EXPECT_EQ(v.VchNo, vch.Prefix + "1");
        EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchase WHERE VchType = ? AND VchTypeID = ? AND AutoNumber = 1",
                        {vch.VchType, id}),
                  1);
        EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockHistory WHERE VchType = ? AND RefId = ?",
                        {vch.VchType, v.InvID}),
                  1);
    }
    // Ids, unlike the running numbers, are shared by all kinds: five vouchers need five different
    // ids, or their rows in the common tables would mix.
    EXPECT_EQ(count(db(), "SELECT COUNT(DISTINCT InvId) FROM tblPurchase"), 5);
    EXPECT_NEAR(journalImbalance(), 0, 1e-9);
}

TEST_P(PurchaseSaveTest, RefusalsWriteNothingAndSayWhy)
{
    // Batches and expiry dates are switched on for the cases that leave the batch blank or type an
    // expiry that is no date.
    AppState.gblnBatchCode = true;
    AppState.gblnExpiry = true;
    struct Refusal {
        const char* name;
        // Spoils one thing on a voucher that is otherwise good, so the message and focus expected
        // belong to that one fault.
        std::function<void(PurchaseVoucher&)> set;
        const char* message;
        QString focus;
    };
    const Refusal cases[] = {
        {"no mode of payment", [](PurchaseVoucher& x) { x.MOP = MopNone; }, "Please Select the Mode of Payment ",
         "cboMOP"},
        {"blank invoice number", [](PurchaseVoucher& x) { x.VchNo = "  "; }, "Please enter the Invoice Number",
         "txtVchNo"},
        {"credit to the default supplier", [](PurchaseVoucher& x) { x.MOP = MopCredit; x.PartyID = 101; },
         "Please select a party for the Credit Transaction", "cboParty"},
        {"blank batch", [](PurchaseVoucher& x) { x.msg.setText(1, colBatchCode, " "); },
         "Please Select or Enter a valid BarCode to proceed", "msg"},
        {"expiry item without a date",
         [](PurchaseVoucher& x) { x.msg.setText(1, colExpiryFlag, "1"); x.msg.setText(1, colExpiry, "soon"); },
         "The item [Item 1] is an expiry applicable item. Please enter expiry date in a valid format", "msg"},
        {"no rate", [](PurchaseVoucher& x) { x.msg.setText(1, colPRate, "0"); },
         "Please Correct or remove this invalid Entry", "msg"},
        {"bill too big", [](PurchaseVoucher& x) { x.msg.setText(1, colQty, "100000000"); },
         "Unable to process values above  ", ""},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        newVoucher();
        typeLine(v, 1, "Item 1", "5", "0", "20");
        // Gives the line a batch so that a blank one is not what stops the other cases.
        v.msg.setText(1, colBatchCode, "B1");
        c.set(v);
        // Without this a message from an earlier case could satisfy the check of this one.
        msgs().clear();
        EXPECT_EQ(save(), Result::Stopped);
        EXPECT_TRUE(msgs().saw(c.message)) << msgs().last().toStdString();
        EXPECT_EQ(lastFocus, c.focus);
        EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchase"), 0);
        EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockHistory"), 0);
        EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher"), 0);
    }
    // Reads the messages of the last case, which must therefore stay the one with the bill too
    // big: 100000000 x 20 is 2000000000, and this is the end of the text it is told.
    EXPECT_TRUE(msgs().saw(" . please split the bill to two bills."));

    // One item and batch at two sales rates: asked; Yes goes back to line 1, No saves.
    newVoucher();
    // Both calls name item 1, so rows 1 and 2 hold the same item at 20 and at 30.
    typeLine(v, 1, "Item 1", "1", "0", "20");
    typeLine(v, 1, "Item 1", "1", "0", "30");
    // b1 and B1 count as one batch: the comparison ignores case and the question shows the batch
    // in capitals.
    v.msg.setText(1, colBatchCode, "b1");
    v.msg.setText(2, colBatchCode, "B1");
    msgs().answers = {sd::MsgResult::Yes};
    EXPECT_EQ(save(), Result::Stopped);
    EXPECT_TRUE(msgs().saw("The Item ITEM 1 with batch B1 has been repeated with diffrent Rates (1 and 2 Positions) . "
                           "Do you want Correct it now "));
    EXPECT_EQ(lastRow, 1);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchase"), 0);
    // The same voucher is saved again without retyping, so the stop must have left its lines in
    // place.
    msgs().answers = {sd::MsgResult::No};
    EXPECT_EQ(save(), Result::Saved);
}

TEST_P(PurchaseSaveTest, MonthAndYearExpiryIsTheLastDayOfTheMonth)
{
    AppState.gblnBatchCode = true;
    AppState.gblnExpiry = true;
    typeLine(v, 1, "Item 1", "1", "0", "20");
    v.msg.setText(1, colBatchCode, "B1");
    v.msg.setText(1, colExpiryFlag, "1");
    v.msg.setText(1, colExpiry, "Jun/2027");
    ASSERT_EQ(save(), Result::Saved);
    EXPECT_EQ(db().scalar("SELECT expirydate FROM tblPurchaseItem").toDate(), QDate(2027, 6, 30));
    // The flag tells whether the text has a day: false reads month and year, by name or by number,
    // and gives the month's last day; true reads the full date. Text that fits neither gives an
    // invalid QDate rather than an error.
    EXPECT_EQ(PurchaseSave::lineDate("06/2027", false), QDate(2027, 6, 30));
    EXPECT_EQ(PurchaseSave::lineDate("12/Jun/2027", true), QDate(2027, 6, 12));
    EXPECT_FALSE(PurchaseSave::lineDate("x;DROP", false).isValid());
}

TEST_P(PurchaseSaveTest, FailureAfterTheLinesLeavesNothingAndTheVoucherOnScreen)
{
    typeLine(v, 1, "Item 1", "3", "0", "20");
    const QString shown = v.VchNo;
    // The callback throws inside the save, after the lines are in, so the rollback has real rows
    // to remove. The id and number given to v must go back as well, or the next save would start
    // from values that were never stored.
    EXPECT_EQ(save([] { throw books::BooksError("forced"); }), Result::Failed);
    EXPECT_EQ(v.VchNo, shown);
    EXPECT_EQ(v.InvID, 0);
    EXPECT_EQ(v.lastLine(), 1);
    EXPECT_TRUE(msgs().saw("forced"));
    for (const char* t : {"tblPurchase", "tblPurchaseItem", "tblStockHistory", "tblItemRates", "tblVoucher", "tblUserLog"})
        EXPECT_EQ(count(db(), QString("SELECT COUNT(*) FROM %1").arg(t)), 0) << t;

    // Inside a caller's unit of work the caller's rollback takes everything away.
    {
        sd::Transaction outer(db());
        PurchaseSave s(db(), v, vch);
        // Tells the save to work inside the transaction already open here; outer is never
        // committed, so leaving the block rolls it back. The count of 1 is seen only because it is
        // read on the same connection.
        s.bLNsUPRESSbEGINTRANS = true;
        ASSERT_EQ(s.cmdSave(), Result::Saved);
        EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchase"), 1);
    }
    for (const char* t : {"tblPurchase", "tblPurchaseItem", "tblStockHistory", "tblVoucher", "tblUserLog"})
        EXPECT_EQ(count(db(), QString("SELECT COUNT(*) FROM %1").arg(t)), 0) << t;
}

TEST_P(PurchaseSaveTest, SavingAnEditKeepsIdAndNumberAndReplacesStockAndBooks)
{
    typeLine(v, 1, "Item 1", "5", "0", "20");
    typeLine(v, 2, "Item 2", "2", "0", "10");
    ASSERT_EQ(save(), Result::Saved);
    newVoucher();
    typeLine(v, 2, "Item 2", "1", "0", "10");
    ASSERT_EQ(save(), Result::Saved);  // voucher 2, untouched by the edit

    // The first voucher as reopening leaves it, edited: line 1 dropped, line 2 now 4 units.
    newVoucher();
    vch.blnEditMode = true;
    // Id, running number and shown number are filled in by hand as a reopened voucher carries
    // them; the save uses them to replace voucher 1 instead of drawing new ones.
    v.InvID = 1;
    v.AutoNumber = 1;
    v.VchNo = "1";
    typeLine(v, 2, "Item 2", "4", "0", "10");
    ASSERT_EQ(save(), Result::Saved);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchase"), 2);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchase WHERE InvId = 1 AND AutoNumber = 1 AND InvNo = '1'"), 1);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchaseItem WHERE InvID = 1"), 1);
    // The old 5 units of item 1 are taken back and no line replaces them. Item 2 holds 4 from the
    // edit and 1 from voucher 2; the 2 first received are gone.
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 0);
    EXPECT_DOUBLE_EQ(onHand(db(), 2), 5);
    EXPECT_NEAR(journalImbalance(), 0, 1e-9);
    // Only the new 4 x 10 stands under number 1; the old postings of 5 x 20 + 2 x 10 = 120 must
    // not remain beside it.
    EXPECT_DOUBLE_EQ(db().scalar("SELECT SUM(AmountD) FROM tblVoucher WHERE DrLID = 2 AND Particulars = '1'").toDouble(),
                     40);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblUserLog WHERE TypeofAction = ?", {mdlMain::ActionTypeWord(1)}), 1);
}

// Computers saving at once: each voucher gets its own id and running number, whole.
TEST_P(PurchaseSaveTest, ComputersSavingAtOnceNeverShareAnIdOrNumber)
{
    typeLine(v, 1, "Item 1", "1", "0", "10");
    const PurchaseVoucher prepared = v;
    const sdtest::SavingAtOnce run{voucher::kPurchaseNumbers, false};
    const auto saved = sdtest::expectSavedAtOnce(scratch(), db(), run, [&](sd::Db& conn) {
        // The save writes the id and number into the voucher it is given, so every save needs its
        // own copy of voucher and type. An empty SavedVoucher reports a save that did not succeed.
        PurchaseVoucher p = prepared;  // the supplier's invoice number typed the same on each
        VchTypeClass type = vch;
        return PurchaseSave(conn, p, type).cmdSave() == Result::Saved ? sdtest::SavedVoucher{p.InvID, p.VchNo}
                                                                      : sdtest::SavedVoucher{};
    });
    // One line of one unit per voucher, so lines and stock must both equal the number of vouchers;
    // an update lost between two computers would show as too little stock.
    const int all = run.computers * run.each;
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchaseItem"), all);
    EXPECT_DOUBLE_EQ(onHand(db(), 1), all);
}

// On the server a voucher of 50 lines is saved in as few messages as one of 5, and in at most 3.
TEST_P(PurchaseSaveTest, AVoucherOfFiftyLinesTakesAsFewRoundTripsAsOneOfFive)
{
    expectRoundTripsAtAnyLength([&](int lines) {
        // Starts afresh so that a run holds just the number of lines asked for. The items
        // alternate between 1 and 2, so many lines meet on the same stock.
        newVoucher();
        for (int i = 0; i < lines; ++i)
            typeLine(v, 1 + i % 2, "Item", "1", "0", "10");
        EXPECT_EQ(save(), Result::Saved) << msgs().last().toStdString();
    });
}

TEST_P(PurchaseSaveTest, LookupTakesTheExactBarcodeFirstAndNameWithMrpOnlyForANumber)
{
    db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Prate, Srate, MRP, PSTPER, mfgBarcode) VALUES "
              "(10, '8901234', 'Biscuit', 10, 12, 15, 5, NULL), (11, 'BX', 'Butter', 30, 35, 40, 12, '890'), "
              "(12, 'GT1', 'Green Tea', 200, 230, 250, 5, NULL), (13, 'GT2', 'Green Tea Large', 300, 330, 350, 5, NULL)");
    // Works on v itself, so the vouchers started in the loop below are the ones it fills.
    PurchaseLookup look(db(), v, vch);
    struct Case {
        const char* typed;
        qint64 item;  // 0: nothing found
    } cases[] = {{"890", 11},        {"8901234", 10}, {"TEA 250", 12}, {"tea 350", 13}, {"TEA X;DELETE", 0},
                 {"nothing", 0},     {"bisc", 10},    {"uTTe", 11},    {"%", 0},        {"_", 0}};
    // 890 is the maker's barcode of item 11 and also the start of item 10's code; the exact match
    // wins. TEA 250 is split into a name and an MRP because its last word is a number. Part of a
    // name matches in any case, while % and _ are plain characters, not wildcards.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        newVoucher();
        v.msg.setText(1, colItemCode, c.typed);
        EXPECT_EQ(look.FillItemInteli(1, c.typed), c.item != 0);
        EXPECT_EQ(v.msg.rowData(1), c.item);
        if (c.item == 0) {
            EXPECT_EQ(v.msg.text(1, colItemCode), "");
        }
    }
    // Four items inserted here and two from the fixture: no typed text was run as SQL.
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblItemMaster"), 6);
    // The found item fills the row with its rates and purchase tax.
    newVoucher();
    ASSERT_TRUE(look.FillItemInteli(1, "GT1"));
    EXPECT_EQ(v.msg.text(1, colItemName), "Green Tea");
    EXPECT_EQ(v.msg.text(1, colPRate), "200.00");
    EXPECT_EQ(v.msg.text(1, colMRP), "250.00");
    EXPECT_EQ(v.msg.text(1, colTaxPer), "5");
}

// The connection lost while the commit is on its way: the purchase is told saved or not by what
// the server holds, so F5 never stores it twice.
TEST_P(PurchaseSaveTest, APurchaseWhoseCommitAnswerIsLostIsToldByWhatTheServerHolds)
{
    typeLine(v, 1, "Item 1", "6", "1", "40");
    // Dropped before sending, the commit never reaches the server, so nothing is stored and the
    // save is told as failed.
    sd::Db::dropConnectionAtNextCommit(sd::Db::CommitDrop::BeforeSending);
    EXPECT_EQ(save(), Result::Failed);
    EXPECT_TRUE(msgs().saw("The purchase was not saved")) << msgs().last().toStdString();
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchase"), 0);

    msgs().clear();
    // Dropped after sending, the server has committed and only its answer is lost. The save must
    // find that out and report Saved without a message; one purchase and 7 units show that it was
    // stored once.
    sd::Db::dropConnectionAtNextCommit(sd::Db::CommitDrop::AfterSending);
    EXPECT_EQ(save(), Result::Saved);
    EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchase"), 1);
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 7);
    EXPECT_NEAR(journalImbalance(), 0, 1e-9);
}

// A credit purchase a payment settled 600 of, reopened: saved for less than that it is refused;
// for more it keeps its ageing row and the settlement.
TEST_P(PurchaseSaveTest, AnEditedCreditPurchaseKeepsWhatWasSettledAgainstIt)
{
    AppState.gblnBillwiseAgeing = true;
    useType(VchKind::PurchaseCredit);
    v.MOP = MopCredit;
    typeLine(v, 1, "Item 1", "10", "0", "100");
    ASSERT_EQ(save(), Result::Saved);
    // Kept aside because newVoucher replaces v before every edit.
    const qint64 invId = v.InvID, autoNumber = v.AutoNumber;
    const QString number = v.VchNo;
    const qint64 ageingId = db().scalar("SELECT AgeingID FROM tblAgeingSettlement WHERE InvID = ?", {invId}).toLongLong();
    ASSERT_GT(ageingId, 0);
    mdlAccounts::SettleBill(db(), ageingId, 77, 8, 600, "P1", AppState.gdtAppDate);
    struct Case {
        const char* qty;
        Result result;
        double billed;
    };
    // 5 x 100 = 500 is below the 600 settled and is refused, leaving the bill at 1000 and the
    // stock at 10. 12 x 100 = 1200 is accepted. The refusal comes first, so the second edit also
    // shows that it did no harm.
    for (const Case& c : {Case{"5", Result::Failed, 1000}, Case{"12", Result::Saved, 1200}}) {
        SCOPED_TRACE(c.qty);
        newVoucher();
        vch.blnEditMode = true;
        v.MOP = MopCredit;
        v.InvID = invId;
        v.AutoNumber = autoNumber;
        v.VchNo = number;
        typeLine(v, 1, "Item 1", c.qty, "0", "100");
        msgs().clear();
        EXPECT_EQ(save(), c.result);
        EXPECT_EQ(msgs().saw("settled by Payment P1 for 600.00. It cannot be saved for less than that"),
                  c.result == Result::Failed);
        // Looked up by the id read before the edits: the row must be updated in place, since the
        // settlement refers to it and a new row would lose it.
        EXPECT_DOUBLE_EQ(db().scalar("SELECT BIllAmount FROM tblAgeingSettlement WHERE AgeingID = ?", {ageingId}).toDouble(),
                         c.billed);
        EXPECT_DOUBLE_EQ(onHand(db(), 1), c.billed / 100);
    }
    EXPECT_NEAR(journalImbalance(), 0, 1e-9);
}
