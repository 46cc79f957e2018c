/*
 * Saves stock vouchers of the different kinds and reads back what the database then holds: header,
 * lines, stock movements, ledger postings and log rows. A test calls useMode for a fresh voucher
 * `v` and its type `vch`, types lines into the grid, changes party, tax or posting settings, and
 * calls save(). Those settings have to follow useMode, which starts the voucher anew. Reopening
 * goes through StockJournalLoad, after which the same `v` is saved again as an edit or deleted.
 * Refused and failed saves are checked by comparing written() with its value before the attempt.
 * The global AppState switches batch and expiry handling on for the tests that need it.
 */
#include "StockJournalFixture.h"

#include "core/VoucherChecks.h"
#include "core/users/Permission.h"
#include "purchase/engine/PurchaseConversion.h"
#include "support/SavingAtOnce.h"

using namespace stocktest;
using Result = StockJournalSave::Result;

class StockJournalSaveTest : public StockJournalDbTest {
protected:
    // A credit sales return to PARTY A saved (its id in `id`), then a new one of another line.
    void creditReturnThenANewOne(qint64& id)
    {
        useMode(ModeSalesReturn);
        v.MOP = MopCredit;
        v.PartyID = 200;
        v.Party = "PARTY A";
        typeLine(v, {1, "2", "", "50"});
        ASSERT_EQ(save(), Result::Saved);
        // The save fills in the id, and it must be read here, before useMode starts the next
        // voucher in the same `v`.
        id = v.VchID;
        useMode(ModeSalesReturn);
        typeLine(v, {2, "1", "", "30"});
        ASSERT_EQ(save(), Result::Saved);
    }
};
SD_DB_TEST_SUITE(StockJournalSaveTest);

TEST_P(StockJournalSaveTest, ReceiptNoteWritesHeaderLineStockLayerPostingsAndTakesTheNextNumber)
{
    useMode(ModeReceiptNote);
    EXPECT_EQ(v.Party, "<GEN SUPPLIER>");
    EXPECT_EQ(v.VchNo, "1");
    v.TaxModeIdx = TaxVAT;
    // 12 pieces at 20 make 240, and 5% tax on top adds 12: the 252 expected in the header, the
    // line and the posting.
    typeLine(v, {1, "12", "", "20", "5"});
    v.msg.setText(1, colTaxOnMRP, "1");
    ASSERT_EQ(save(), Result::Saved) << msgs().last().toStdString();

    auto h = db().first("SELECT * FROM tblStockJournal");
    ASSERT_TRUE(h);
    EXPECT_EQ(h->text("VchType"), "Receipt Note");
    EXPECT_EQ(h->id("VchTypeID"), 6);
    // The party was left at the default supplier, yet the header still carries a ledger id.
    EXPECT_EQ(h->id("LedgerID"), 101);
    EXPECT_DOUBLE_EQ(h->num("Amount"), 252);
    EXPECT_EQ(h->text("VchNo"), "1");
    EXPECT_EQ(h->id("AutoNum"), 1);
    EXPECT_EQ(h->text("TaxType"), "VAT");
    EXPECT_EQ(h->date("VchDate"), QDate(2026, 6, 15));
    auto l = db().first("SELECT * FROM tblStockJournalDetail");
    ASSERT_TRUE(l);
    EXPECT_DOUBLE_EQ(l->num("QtyIN"), 12);
    EXPECT_DOUBLE_EQ(l->num("iNetAmount"), 252);
    EXPECT_EQ(l->text("ExpiryDate"), "");
    // The purchase's conversion reads the flags under its own names.
    EXPECT_EQ(l->id("BlnTaxONMRP"), 1);
    EXPECT_EQ(l->id("blnCessOnTax"), 1);
    EXPECT_EQ(l->id("RateInclusive"), l->id("TaxInclusive"));
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 12);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Prate FROM tblItemRates WHERE ItemID = 1").toDouble(), 20);
    // Tax added on top of the rate is no part of the cost.
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Crate FROM tblItemRates WHERE ItemID = 1").toDouble(), 20);
    // pair() takes the debit ledger first and the credit ledger second. A note posts its total
    // with the tax in it as one pair, and a pair is two rows in tblVoucher, hence the count of 2.
    EXPECT_DOUBLE_EQ(pair(46, 48), 252);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher"), 2);
    auto log = db().first("SELECT * FROM tblUserLog WHERE FormName = 'frmStockJournal'");
    ASSERT_TRUE(log);
    EXPECT_EQ(log->text("RefID"), "1");

    useMode(ModeReceiptNote);
    EXPECT_EQ(v.VchNo, "2");
}

TEST_P(StockJournalSaveTest, ASuppliersReceiptNoteIsListedByThePurchaseAndConvertsWithItsTaxOnMrpFlag)
{
    useMode(ModeReceiptNote);
    // The purchase lists open notes by supplier, so the note needs a real party; the lookup below
    // asks for the same ledger 200.
    v.PartyID = 200;
    v.Party = "PARTY A";
    v.TaxModeIdx = TaxVAT;
    typeLine(v, {1, "3", "", "20", "5", "YES"});
    v.msg.setText(1, colTaxOnMRP, "1");
    ASSERT_EQ(save(), Result::Saved) << msgs().last().toStdString();
    const auto notes = purchase::convert::OpenReceiptNotes(db(), 200);
    ASSERT_EQ(notes.size(), 1);
    purchase::PurchaseVoucher p;
    VchTypeClass pv;
    pv.VchTypeID = VchKind::Purchase;
    // The purchase type's settings are loaded before the conversion, which takes them along with
    // the voucher.
    mdlStock::FillVchTypeClass(db(), pv.VchTypeID, pv);
    p.PartyID = 200;
    p.NoteIDs = QString::number(v.VchID);
    ASSERT_TRUE(purchase::convert::ConvertReceiptNote(db(), p, pv));
    // The flag has travelled from the note's grid through its stored line into the purchase's own
    // column, where a mismatch of column names would lose it.
    EXPECT_EQ(p.msg.text(1, purchase::colTaxOnMRP), "1");
    EXPECT_EQ(p.msg.num(1, purchase::colQty), 3);
}

TEST_P(StockJournalSaveTest, LineDatesAreStoredInOneTextFormAMonthAsItsLastDay)
{
    AppState.gblnExpiry = true;
    struct Case {
        bool byDay;
        const char* typed;
        // A month without a day is stored as its last day, and the year decides which that is:
        // 2028 is a leap year, so "Feb/2028" becomes the 29th. A full date keeps its day.
        const char* stored;
    } cases[] = {{false, "Mar-27", "31/Mar/2027"}, {false, "Feb/2028", "29/Feb/2028"}, {true, "05/Mar/2027", "05/Mar/2027"},
                 {true, "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        AppState.gblnExpiryDateWise = c.byDay;
        useMode(ModeReceiptNote);
        typeLine(v, {1, "1", "", "10"});
        // Marks the line's item as one with an expiry date; set by hand because the line is typed
        // straight into the grid, past the window.
        v.msg.setText(1, colExpiryFlag, "1");
        v.msg.setText(1, colExpiry, c.typed);
        ASSERT_EQ(save(), Result::Saved) << msgs().last().toStdString();
        // A missing date is empty text, as the upgrade keeps it, told apart from NULL.
        const auto line = db().first("SELECT COALESCE(ExpiryDate, 'NULL') AS Expiry, COALESCE(MfgDate, 'NULL') AS Mfg "
                                     "FROM tblStockJournalDetail WHERE VchID = ?",
                                     {v.VchID});
        ASSERT_TRUE(line);
        EXPECT_EQ(line->text("Expiry"), c.stored);
        EXPECT_EQ(line->text("Mfg"), "");
    }
}

TEST_P(StockJournalSaveTest, AdjustmentAndOpeningStockMoveStockWithoutPostings)
{
    useMode(ModeStockAdjustment);
    EXPECT_EQ(v.PartyID, 0);
    // Item 1 comes in with 3 and item 2 goes out with 2 although none is there, so its stock falls
    // to -2 and the save still passes.
    typeLine(v, {1, "3", "", "10"});
    typeLine(v, {2, "", "2", "10"});
    ASSERT_EQ(save(), Result::Saved) << msgs().last().toStdString();
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 3);
    EXPECT_DOUBLE_EQ(onHand(db(), 2), -2);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher"), 0);
    // An adjustment has party 0 in the voucher, but its header is stored under ledger 100. The
    // query needs no condition while this is the only voucher.
    EXPECT_EQ(db().scalar("SELECT LedgerID FROM tblStockJournal").toLongLong(), 100);

    // Opening stock: dated the day before the year, stored under its type's name.
    useMode(ModeOpeningStock);
    EXPECT_EQ(v.VchDate, QDate(2026, 3, 31));
    EXPECT_EQ(v.VchNo, "1");  // its own running numbers
    typeLine(v, {2, "5", "", "8"});
    ASSERT_EQ(save(), Result::Saved) << msgs().last().toStdString();
    const qint64 id = v.VchID;
    // Ids run on across the kinds while numbers start again for each: this is voucher number 1
    // with id 2.
    EXPECT_EQ(id, 2);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockJournal WHERE VchType = 'OpeningStock' AND VchDate = ?",
                    {QDate(2026, 3, 31)}),
              1);
    // The adjustment left -2, and the opening 5 bring it to 3.
    EXPECT_DOUBLE_EQ(onHand(db(), 2), 3);
    // Movements an older conversion wrote as 'Opening' go with the voucher when it is saved again.
    StockItemClass old;
    // Seven more pieces under the same voucher id but the other type name lift the stock from 3 to
    // 10. If the save removed the movements of its present type name alone, these seven would stay
    // and the last figure would be 10 instead of 3.
    old.ItemID = 2;
    old.Qty = 7;
    old.PRate = 8;
    {
        sd::Transaction tx(db());
        mdlStock::PostStockEntry(db(), "Opening", mdlStock::StockIn, id, QString(), old, QDate(2026, 3, 31), true, false,
                                 false, false);
        tx.commit();
    }
    EXPECT_DOUBLE_EQ(onHand(db(), 2), 10);
    StockJournalLoad load(db(), v, vch);
    ASSERT_TRUE(load.open(id));
    ASSERT_EQ(save(), Result::Saved) << msgs().last().toStdString();
    EXPECT_DOUBLE_EQ(onHand(db(), 2), 3);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockHistory WHERE VchType = 'Opening'"), 0);
}

TEST_P(StockJournalSaveTest, CreditPurchaseReturnPostsEachFigureOnItsLedger)
{
    // Posting mode 2 gives round off and cash discount their own ledgers; mode 1 folds both into
    // the goods, 200 - 2 + 0.30 = 198.30. Tax of 10 and other expenses of 5 stand apart in both,
    // and either way the party's total is 213.30.
    for (int mode : {2, 1}) {
        SCOPED_TRACE(mode);
        // pair() is asked by ledgers and not by voucher, so the postings of the round before must
        // go first.
        db().exec("DELETE FROM tblVoucher");
        useMode(ModePurchaseReturn);
        vch.IntAccountsPosting = mode;
        v.MOP = MopCredit;
        v.PartyID = 200;
        v.Party = "PARTY A";
        v.TaxModeIdx = TaxVAT;
        typeLine(v, {1, "", "1", "200", "5"});
        v.OtherExp = 5;
        v.CashDisc = 2;
        v.RoundOff = 0.30;
        ASSERT_EQ(save(), Result::Saved) << msgs().last().toStdString();
        EXPECT_DOUBLE_EQ(db().scalar("SELECT Amount FROM tblStockJournal WHERE VchID = ?", {v.VchID}).toDouble(), 213.30);
        EXPECT_DOUBLE_EQ(pair(200, 7), mode == 2 ? 200 : 198.30);
        EXPECT_DOUBLE_EQ(pair(200, 38), 10);
        EXPECT_DOUBLE_EQ(pair(200, 23), 5);
        QString narration;
        EXPECT_DOUBLE_EQ(pair(200, 20, &narration), mode == 2 ? 0.30 : 0);
        if (mode == 2) {
            EXPECT_EQ(narration, "Being Round off posted ");
        }
        // The discount runs the other way from the rest: its ledger is debited and the party
        // credited, as it lowers what the party owes.
        EXPECT_DOUBLE_EQ(pair(12, 200, &narration), mode == 2 ? 2 : 0);
        if (mode == 2) {
            EXPECT_EQ(narration, "Being Cash discount posted ");
        }
        // The amounts are added up as doubles, so the balance is compared within a tiny margin and
        // not for exact zero.
        EXPECT_NEAR(journalImbalance(), 0, 1e-9);
    }
}

TEST_P(StockJournalSaveTest, NotesPostTheirTotalAndReturnsPostCessWithTheTax)
{
    useMode(ModeDeliveryNote);
    // 4 at 100 with 18% tax: 400 + 72 = 472, posted as one pair like the receipt note's but on
    // ledgers of its own.
    typeLine(v, {1, "", "4", "100", "18"});
    ASSERT_EQ(save(), Result::Saved) << msgs().last().toStdString();
    EXPECT_DOUBLE_EQ(pair(47, 45), 472);

    for (int tax : {int(TaxVAT), int(TaxCST)}) {
        SCOPED_TRACE(tax);
        db().exec("DELETE FROM tblVoucher");
        useMode(ModeSalesReturn);
        v.MOP = MopCredit;
        v.PartyID = 200;
        v.Party = "PARTY A";
        v.TaxModeIdx = tax;
        // The last figure is a cess of 10%, taken on the tax: goods 100, tax 10, cess 1, together
        // 111. Tax and cess go as one posting of 11, to ledger 35 under VAT and 36 under CST.
        typeLine(v, {1, "2", "", "50", "10", "NO", "", "10"});
        ASSERT_EQ(save(), Result::Saved) << msgs().last().toStdString();
        const double amount = db().scalar("SELECT Amount FROM tblStockJournal WHERE VchID = ?", {v.VchID}).toDouble();
        EXPECT_DOUBLE_EQ(amount, 111);
        // The goods and the tax are separate postings, so the party's credit is summed over its
        // rows before it is held against the voucher's amount.
        EXPECT_DOUBLE_EQ(db().scalar("SELECT SUM(AmountD) FROM tblVoucher WHERE CrLID = 200").toDouble(), amount);
        EXPECT_DOUBLE_EQ(pair(tax == TaxVAT ? 35 : 36, 200), 11);
    }
}

TEST_P(StockJournalSaveTest, RefusalsWriteNothing)
{
    // A credit return to a one-time party: told, and the party picker is wanted.
    useMode(ModePurchaseReturn);
    // No party is chosen after useMode, so the voucher still has the default one-time party, which
    // can't buy or return on credit.
    v.MOP = MopCredit;
    typeLine(v, {1, "", "1", "10"});
    EXPECT_EQ(save(), Result::Stopped);
    EXPECT_EQ(msgs().last(), "Credit Sales can't be done to One time customer. Create a party account and select a party "
                             "for the credit sale");
    EXPECT_TRUE(pickerWanted);
    EXPECT_EQ(lastFocus, "txtParty");

    useMode(ModeSalesReturn);
    typeLine(v, {1, "1", "", "10"});
    // A number of blanks alone counts as none.
    v.VchNo = "  ";
    EXPECT_EQ(save(), Result::Stopped);
    EXPECT_EQ(msgs().last(), "Please Enter The voucher Number");

    useMode(ModeSalesReturn);
    typeLine(v, {1, "1", "", "10"});
    v.msg.setText(1, colHSerialNos, QString(5001, 'S'));
    EXPECT_EQ(save(), Result::Stopped);
    EXPECT_EQ(msgs().last(), "serial numbers are too lengthy. please split the stock to two one more entries");

    useMode(ModeSalesReturn);
    typeLine(v, {1, "", "", "10", "0", "NO", "3"});  // only a free quantity: dropped, nothing left
    EXPECT_EQ(save(), Result::Stopped);
    EXPECT_EQ(msgs().last(), "Please Enter Items to save.");

    // Switched on just before the last case, so the refusals above are met without batch or expiry
    // handling.
    AppState.gblnBatchCode = true;
    AppState.gblnExpiry = true;
    useMode(ModeReceiptNote);
    typeLine(v, {1, "1", "", "10", "0", "NO", "", "", "B1"});
    v.msg.setText(1, colExpiryFlag, "1");
    v.msg.setText(1, colExpiry, "soon");
    EXPECT_EQ(save(), Result::Stopped);
    EXPECT_EQ(msgs().last(), "The item [Item 1] is an expiry applicable item. Please enter expiry date in a valid format");
    // Checked once at the end: any of the five refusals that left a row behind would show here.
    EXPECT_EQ(written(), 0);
}

// A voucher file or any caller reaches the save past the window's editors: a line's figures are
// plain numbers, none negative (the kind says which way stock moves), within the ceiling.
TEST_P(StockJournalSaveTest, ALinesFiguresAreRefusedNegativeNotANumberOrAboveTheCeiling)
{
    const QString notNumber = "Line 1: \"%1\" is not a number. Please enter the rate in digits, with a point for "
                              "decimals (12.50).";
    struct Case {
        int mode;
        Typed line;
        int col;
        QString told;
    };
    // "1e15" and the plain 1000000000000000 are the same amount but are refused for different
    // reasons: the exponent form is not accepted as a number at all, while the plain digits are
    // read and then found above the ceiling.
    const Case cases[] = {
        {ModeSalesReturn, {1, "-5", "", "40"}, colQtyIn,
         "Line 1: a sales return takes no negative quantity, free quantity or rate."},
        {ModeDeliveryNote, {1, "", "-5", "40"}, colQtyOut,
         "Line 1: a delivery note takes no negative quantity, free quantity or rate."},
        {ModeReceiptNote, {1, "5", "", "-10"}, colPRate,
         "Line 1: a receipt note takes no negative quantity, free quantity or rate."},
        {ModeSalesReturn, {1, "5", "", "1e15"}, colPRate, notNumber.arg("1e15")},
        {ModeSalesReturn, {1, "5", "", "abc"}, colPRate, notNumber.arg("abc")},
        {ModeOpeningStock, {1, "1000000000000000", "", "5"}, colQtyIn,
         "Line 1: " + mdlMain::AmountLimitText("unable to process values above  ")},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.told.toStdString());
        useMode(k.mode);
        typeLine(v, k.line);
        EXPECT_EQ(save(), Result::Stopped);
        EXPECT_EQ(msgs().last(), k.told);
        // The refusal also points at the faulty line, putting the focus on the grid and naming its
        // row.
        EXPECT_EQ(lastFocus, "msg");
        EXPECT_EQ(lastRow, 1);
        EXPECT_EQ(written(), 0);
    }
}

// Every kind is dated within the books' year, an opening stock on the day before it begins; a
// reopened voucher keeps the date it has.
TEST_P(StockJournalSaveTest, EveryKindIsDatedInTheYearAndAnOpeningStockTheDayBefore)
{
    const QString year = "The transaction date must be between the accounting period,Please check the date";
    // An opening stock refused is told the day it is dated.
    const QString opening = "An opening stock is dated the day before the financial year begins, 31/Mar/2026; a date from "
                            "30/Mar/2026 to 01/Apr/2026 is taken.";
    struct Case {
        int mode;
        QDate date;
        bool saved;
    };
    // The dates sit on the edges: 31/Mar/2027 is the last day of the year and is taken, while
    // 31/Mar/2026 is refused for an adjustment and taken for an opening stock. 29/Mar/2026 is one
    // day outside the range an opening stock allows.
    const Case cases[] = {
        {ModeReceiptNote, QDate(2027, 6, 15), false},   {ModeStockAdjustment, QDate(2026, 3, 31), false},
        {ModeSalesReturn, QDate(2027, 3, 31), true},    {ModeOpeningStock, QDate(2026, 3, 31), true},
        {ModeOpeningStock, QDate(2026, 6, 15), false},  {ModeOpeningStock, QDate(2026, 3, 29), false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.date.toString().toStdString());
        // Some cases do save, so rows pile up over the loop and a refusal is measured against the
        // count just before it.
        const int before = written();
        useMode(k.mode);
        typeLine(v, {1, "1", "", "10"});
        v.VchDate = k.date;
        msgs().clear();
        EXPECT_EQ(save(), k.saved ? Result::Saved : Result::Stopped);
        if (k.saved) {
            EXPECT_FALSE(msgs().saw(year));
        } else {
            EXPECT_EQ(msgs().last(), k.mode == ModeOpeningStock ? opening : year);
            EXPECT_EQ(lastFocus, "dtpVchDate");
            EXPECT_EQ(written(), before);
        }
    }

    useMode(ModeReceiptNote);
    // Item 2 has not been moved by the cases above, so its stock below comes from this voucher
    // alone.
    typeLine(v, {2, "3", "", "10"});
    ASSERT_EQ(save(), Result::Saved);
    const qint64 id = v.VchID;
    // Written straight into the table, as the save itself would refuse a new voucher with a date
    // outside the year.
    db().exec("UPDATE tblStockJournal SET VchDate = ? WHERE VchID = ?", {QDate(2025, 12, 1), id});
    StockJournalLoad load(db(), v, vch);
    ASSERT_TRUE(load.open(id));
    v.msg.setText(1, colQtyIn, "4");
    EXPECT_EQ(save(), Result::Saved) << msgs().last().toStdString();
    EXPECT_DOUBLE_EQ(onHand(db(), 2), 4);
    // The old date passes while it is unchanged; moving it by one day makes it a new date, which
    // has to lie within the year.
    v.VchDate = QDate(2025, 12, 2);
    EXPECT_EQ(save(), Result::Stopped);
    EXPECT_EQ(msgs().last(), year);
}

TEST_P(StockJournalSaveTest, StockOnHandIsCheckedOnTheBatchAsPostingKeysIt)
{
    AppState.gblnBatchCode = true;
    AppState.gblnMultiBatchRates = true;
    // Batch P7 at MRP 60.00 holds 4, at MRP 75.00 holds 10.
    useMode(ModeReceiptNote);
    // The same batch name at two rates makes two separate stocks, since the MRP is part of the
    // key.
    typeLine(v, {1, "4", "", "40", "0", "NO", "", "", "P7"});
    typeLine(v, {1, "10", "", "50", "0", "NO", "", "", "P7"});
    ASSERT_EQ(save(), Result::Saved) << msgs().last().toStdString();
    const int before = written();

    useMode(ModePurchaseReturn);
    vch.NegativeBalance = 2;
    // At rate 40 this line belongs to the stock of 4. Counted by the batch name alone there would
    // be 14, and the 6 would wrongly pass.
    typeLine(v, {1, "", "6", "40", "0", "NO", "", "", "P7"});
    EXPECT_EQ(save(), Result::Stopped);
    EXPECT_EQ(msgs().last(), "The Actual Qty on hand is 4\r\n The Entered Qty is 6\r\nI1Please correct Qty to proceed");
    EXPECT_EQ(lastFocus, "msg");
    EXPECT_EQ(lastRow, 1);
    EXPECT_EQ(written(), before);

    // Warned: No stops, Yes saves.
    vch.NegativeBalance = 1;
    msgs().answers = {sd::MsgResult::No};
    EXPECT_EQ(save(), Result::Stopped);
    EXPECT_EQ(written(), before);
    msgs().answers = {sd::MsgResult::Yes};
    ASSERT_EQ(save(), Result::Saved);
    // 4 + 10 received less 6 returned leaves 8 of the item over both stocks.
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 8);
}

TEST_P(StockJournalSaveTest, EditingKeepsIdAndNumbersAndLeavesOnlyTheNewVersion)
{
    qint64 id = 0;
    // The helper's own assertions can't end this test, so a failure inside it is caught here,
    // before an id of 0 is opened.
    ASSERT_NO_FATAL_FAILURE(creditReturnThenANewOne(id));

    StockJournalLoad load(db(), v, vch);
    ASSERT_TRUE(load.open(id));
    EXPECT_EQ(v.Party, "PARTY A");
    EXPECT_EQ(v.msg.text(1, colQtyIn), "2.00");
    // The quantity falls from 2 to 1 at a rate of 50, so amount, stock and posting must all halve.
    // Had the old version's rows stayed, the stock would be 3 and the posting 150.
    v.msg.setText(1, colQtyIn, "1");
    ASSERT_EQ(save(), Result::Saved);
    EXPECT_EQ(v.VchID, id);
    auto h = db().first("SELECT * FROM tblStockJournal WHERE VchID = ?", {id});
    EXPECT_EQ(h->text("VchNo"), "1");
    EXPECT_EQ(h->id("AutoNum"), 1);
    EXPECT_DOUBLE_EQ(h->num("Amount"), 50);
    // Still the two vouchers the helper saved: the edit replaced its own header and added none.
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockJournal"), 2);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockJournalDetail WHERE VchID = ?", {id}), 1);
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 1);
    EXPECT_DOUBLE_EQ(pair(6, 200), 50);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblUserLog WHERE TypeofAction = ?", {mdlMain::ActionTypeWord(1)}), 1);
}

TEST_P(StockJournalSaveTest, NumbersAnUntouchedProposalDrawsAtSaveATypedOneStaysEvenWhenTaken)
{
    useMode(ModeSalesReturn);
    typeLine(v, {1, "1", "", "10"});
    // Both copies hold the same proposed number, like two windows opened side by side. The second
    // save finds it used and draws 2, because the number was not changed by hand.
    StockJournalVoucher meanwhile = v;  // offered number 1, saved later
    ASSERT_EQ(save(), Result::Saved);
    v = meanwhile;
    ASSERT_EQ(save(), Result::Saved);
    EXPECT_EQ(v.VchNo, "2");
    EXPECT_EQ(v.AutoNum, 2);

    useMode(ModeSalesReturn);
    typeLine(v, {1, "1", "", "10"});
    // Differs from the number the window would offer, so it counts as typed and is kept, even
    // though two vouchers then share it.
    v.VchNo = "1";  // typed, though taken
    ASSERT_EQ(save(), Result::Saved);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockJournal WHERE VchNo = '1'"), 2);
    // The type's numbers alone count: another kind starts at 1.
    useMode(ModeDeliveryNote);
    EXPECT_EQ(v.VchNo, "1");
}

TEST_P(StockJournalSaveTest, AFailureAfterTheLinesLeavesNothingAndTheVoucherAsEntered)
{
    useMode(ModeSalesReturn);
    typeLine(v, {1, "2", "", "50"});
    const QString number = v.VchNo;
    // The callback throws within the save, after rows have been written, so the whole unit must be
    // undone. The voucher in memory keeps its number and its line, with the id back at 0, and can
    // be saved again.
    EXPECT_EQ(save([] { throw sd::DbError(sd::DbError::Kind::Other, "disk full"); }), Result::Failed);
    EXPECT_EQ(written(), 0);
    EXPECT_EQ(v.VchID, 0);
    EXPECT_EQ(v.VchNo, number);
    EXPECT_EQ(v.lastLine(), 1);

    // Joined to a caller's unit: the caller's rollback takes the voucher with it.
    {
        // This transaction is never committed, so leaving the block rolls it back. The rows seen
        // inside it show that the save did write, and did not commit on its own.
        sd::Transaction tx(db());
        ASSERT_EQ(save(), Result::Saved);
        EXPECT_GT(written(), 0);
    }
    EXPECT_EQ(written(), 0);
}

TEST_P(StockJournalSaveTest, DeleteRemovesTheVoucherWholeAndAMissingOneNothing)
{
    qint64 id = 0;
    ASSERT_NO_FATAL_FAILURE(creditReturnThenANewOne(id));
    const int both = written();

    StockJournalLoad load(db(), v, vch);
    ASSERT_TRUE(load.open(id));
    // A copy with an id no voucher has: deletion must report failure and leave both saved vouchers
    // as they are.
    StockJournalVoucher gone = v;
    gone.VchID = 99;
    EXPECT_FALSE(StockJournalLoad::DeleteEntry(db(), vch, gone));
    EXPECT_EQ(msgs().last(), "Entry deletion terminated abnormally");
    EXPECT_EQ(written(), both);

    ASSERT_TRUE(StockJournalLoad::DeleteEntry(db(), vch, v));
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockJournal WHERE VchID = ?", {id}), 0);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockJournalDetail WHERE VchID = ?", {id}), 0);
    // Postings are tied to their voucher by its id, kept as text in Particulars; other tables hold
    // it in columns of their own.
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher WHERE Particulars = ?", {QString::number(id)}), 0);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblItemRates WHERE RefID = ?", {id}), 0);
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 0);
    // The second return brought in one piece of item 2, which must survive the deletion of the
    // first.
    EXPECT_DOUBLE_EQ(onHand(db(), 2), 1);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblUserLog WHERE TypeofAction = ?", {mdlMain::ActionTypeWord(4)}), 1);
}

// Computers saving at once: each voucher its own id and running number, whole.
TEST_P(StockJournalSaveTest, ComputersSavingAtOnceNeverShareAnIdOrNumber)
{
    useMode(ModeSalesReturn);
    typeLine(v, {1, "1", "", "10"});
    const StockJournalVoucher prepared = v;
    const sdtest::SavingAtOnce run{kStockJournalNumbers, true};
    // Each save works on its own copies and its own connection, since saving changes the voucher
    // and may change the type. A save that fails hands back an empty result in place of an id and
    // number.
    sdtest::expectSavedAtOnce(scratch(), db(), run, [&](sd::Db& conn) {
        StockJournalVoucher p = prepared;
        VchTypeClass type = vch;
        return StockJournalSave(conn, p, type).cmdSave() == Result::Saved ? sdtest::SavedVoucher{p.VchID, p.VchNo}
                                                                          : sdtest::SavedVoucher{};
    });
    // Each voucher brings in one piece, so the stock equals the number of saves; a lost or doubled
    // movement would show.
    EXPECT_DOUBLE_EQ(onHand(db(), 1), run.computers * run.each);
}

// On the server a voucher of 50 lines is saved in as few messages as one of 5: the right, the
// batch rows with the id, the number under its lock, the commit.
TEST_P(StockJournalSaveTest, AVoucherOfFiftyLinesTakesAsFewRoundTripsAsOneOfFive)
{
    useMode(ModeSalesReturn);
    expectRoundTripsAtAnyLength(
        [&](int lines) {
            v.clear();
            v.VchDate = AppState.gdtAppDate;
            // After clear() the date and number are set again. The number is written as the
            // proposal too, so it counts as untouched and the save draws the real one.
            v.VchNo = v.ProposedVchNo = QString::number(v.AutoNum + 1);
            // The lines alternate between items 1 and 2, so the batch rows cover more than one
            // item at either length.
            for (int i = 0; i < lines; ++i)
                typeLine(v, {1 + i % 2, "1", "", "10", "5"});
            EXPECT_EQ(save(), Result::Saved) << msgs().last().toStdString();
        },
        4);
}

// Extra accounts of a purchase return: a "-" row of half the tax lowers the voucher, is stored
// once and posted Dr its ledger, Cr the party; a "<Custom>" row keeps its typed amount; a row
// without a ledger only goes at the first save; a row on the party's own ledger saves nothing.
TEST_P(StockJournalSaveTest, ExtraAccountsFollowTheirBaseAndArePostedAgainstTheParty)
{
    db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID, TargetAmt) "
              "VALUES (300, 'RATE DIFFERENCE', 'RATE DIFFERENCE', 9, 0)");
    const auto fresh = [this] {
        useMode(ModePurchaseReturn);
        vch.blnExtraAccounts = true;
        vch.IntAccountsPosting = 2;
        v.MOP = MopCredit;
        v.PartyID = 200;
        v.Party = "PARTY A";
        v.TaxModeIdx = TaxVAT;
        typeLine(v, {1, "", "1", "200", "12"});
    };
    fresh();
    // The base value and the amount are left open for CalcAmounts to fill: the tax is 12% of 200,
    // or 24, and 50% of it is 12. The voucher comes to 200 + 24 - 12 = 212.
    v.Accounts = {{300, "RATE DIFFERENCE", "Tax", "", "-", 50, 0}};
    StockJournalCalc(v, vch).CalcAmounts();
    ASSERT_EQ(v.Accounts.size(), 1);
    EXPECT_EQ(v.Accounts[0].BaseValue, "24.00");
    EXPECT_DOUBLE_EQ(v.Accounts[0].Amount, 12);
    EXPECT_DOUBLE_EQ(v.AccountsBalance, -12);
    EXPECT_DOUBLE_EQ(v.Balance, 212);
    ASSERT_EQ(save(), Result::Saved) << msgs().last().toStdString();
    const qint64 id = db().scalar("SELECT MAX(VchID) FROM tblStockJournal").toLongLong();
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblExtraAccounts WHERE AddSub = '-' AND VchType = 'Purchase Return' "
                          "AND InvID = ? AND LedgerID = 300 AND Amount = 12",
                    {id}),
              1);
    EXPECT_DOUBLE_EQ(pair(300, 200), 12);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Accounts FROM tblStockJournal WHERE VchID = ?", {id}).toDouble(), -12);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Amount FROM tblStockJournal WHERE VchID = ?", {id}).toDouble(), 212);
    // Reopened, the row comes back and the voucher keeps its figures.
    ASSERT_TRUE(StockJournalLoad(db(), v, vch).open(id));
    ASSERT_EQ(v.Accounts.size(), 1);
    EXPECT_EQ(v.Accounts[0].LedgerID, 300);
    // Worked out again after loading, to show that the stored row gives the same 212 and its
    // deduction is not taken twice.
    StockJournalCalc(v, vch).CalcAmounts();
    EXPECT_DOUBLE_EQ(v.Balance, 212);

    fresh();
    // "<Custom>" rows have no base to work from, so the typed 7 and 3 stand as they are and add up
    // to 10.
    v.Accounts = {{300, "RATE DIFFERENCE", "<Custom>", "0", "+", 0, 7}, {0, "", "<Custom>", "0", "+", 0, 3}};
    StockJournalCalc(v, vch).CalcAmounts();
    EXPECT_DOUBLE_EQ(v.Accounts[0].Amount, 7);
    EXPECT_DOUBLE_EQ(v.AccountsBalance, 10);
    const int before = written();
    EXPECT_NE(save(), Result::Saved);  // the first save only drops the row without a ledger
    EXPECT_EQ(written(), before);
    // The refused save has still changed the voucher in memory: the row is gone and the balance
    // went from 10 to 7, which is why the same voucher saves at the second attempt.
    ASSERT_EQ(v.Accounts.size(), 1);
    EXPECT_DOUBLE_EQ(v.AccountsBalance, 7);
    ASSERT_EQ(save(), Result::Saved) << msgs().last().toStdString();
    // A "+" row is posted the other way round from a "-" row: the party is debited and the row's
    // ledger credited.
    EXPECT_DOUBLE_EQ(pair(200, 300), 7);

    fresh();
    // Ledger 200 is the party itself, so this row would debit and credit the same account.
    v.Accounts = {{200, "PARTY A", "<Custom>", "0", "+", 0, 5}};
    StockJournalCalc(v, vch).CalcAmounts();
    const int kept = written();
    EXPECT_NE(save(), Result::Saved);
    EXPECT_TRUE(msgs().saw("Ledgers nullified"));
    EXPECT_EQ(written(), kept);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblExtraAccounts WHERE LedgerID = 200"), 0);
}
