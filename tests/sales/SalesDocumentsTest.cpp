// Bills made from delivery notes and enquiries, cancelled and deleted, and found again.
#include "SalesFixture.h"

#include <QLocale>
#include "core/users/Permission.h"
#include "sales/engine/CashDesk.h"
#include "sales/engine/SalesConversions.h"
#include "sales/engine/SalesDelete.h"
#include "sales/engine/SalesOrders.h"
#include "sales/engine/SalesSearch.h"

using namespace salestest;
using sales::SalesSave;

// Adds hand-written delivery notes to the sales fixture, turns them into the current bill and
// builds the request to delete or cancel it. The helpers share the fixture's bill: convert() sets
// its party and note ids, save() stores it, and request() reads the result, so request() belongs
// after the save.
class SalesDocumentsTest : public SalesDbTest {
protected:
    // A delivery note of PARTY A: its lines (item, qty, rate) leave stock as the note's own
    // movements, and it posts one amount of its own.
    void note(qint64 id, const QString& no, const QDate& date, const QVector<std::tuple<qint64, double, double>>& lines,
              const QVariant& otherExp = QVariant())
    {
        // The note's own charge goes in OtherExp and may be null; the tests convert notes with and
        // without one.
        db().exec("INSERT INTO tblStockJournal (VchID, VchNo, VchDate, VchType, LedgerID, TaxType, OtherExp, Narration) "
                  "VALUES (?, ?, ?, 'Delivery Note', 200, 'VAT', ?, NULL)",
                  {id, no, date, otherExp});
        for (const auto& [item, qty, rate] : lines) {
            db().exec("INSERT INTO tblStockJournalDetail (VchID, ItemID, QtyOut, Srate, mrp, TaxPer) VALUES (?, ?, ?, ?, 20, 0)",
                      {id, item, qty, rate});
            // Each line posts its stock in a transaction of its own, committed before the next, so
            // the stock is already down when a test reads it.
            sd::Transaction tx(db());
            StockItemClass l;
            l.ItemID = item;
            l.Qty = qty;
            l.SRate = rate;
            l.VchNo = no;
            mdlStock::PostStockEntry(db(), "Delivery Note", mdlStock::StockOut, id, QString(), l, date, true, false, false,
                                     false);
            tx.commit();
        }
        // Optional 0 means the posting counts in the balances. The note's id is stored as text in
        // Particulars, and adding 9000 to it gives each note a posting id of its own, such as 9001
        // for note 1.
        db().exec("INSERT INTO tblVoucher (TrID, TrType, TrDate, DrLID, CrLID, Particulars, AmountD, Optional) "
                  "VALUES (?, 'Delivery Note', ?, 200, 1, ?, 50, 0)",
                  {9000 + id, date, QString::number(id)});
    }
    // Takes the note ids as text separated by commas, such as "1,2". They stay in bill.NoteIDs,
    // from which request() later names the notes to be freed.
    bool convert(const QString& ids)
    {
        bill.PartyID = 200;
        bill.Party = "PARTY A";
        bill.NoteIDs = ids;
        return sales::convert::ConvertDeliveryNote(db(), bill, vch);
    }
    // With cancel true the bill's rows stay and are marked cancelled; with false they are removed.
    // In both cases the request names the notes and enquiries the bill was made from, so that they
    // can be opened again.
    sales::DeleteRequest request(bool cancel)
    {
        sales::DeleteRequest r;
        r.InvID = bill.InvID;
        r.CancelOnly = cancel;
        r.BillDate = bill.VchDate;
        r.DeliveryNotes = sales::IdList(bill.NoteIDs);
        r.Enquiries = sales::IdList(bill.EnqIds);
        r.Description = bill.LogSummary("dd/MMM/yyyy");
        return r;
    }
    int openNotes() { return static_cast<int>(sales::convert::OpenDeliveryNotes(db(), 200).size()); }
    // Each note has one posting, so the sum is the number of notes whose postings are left out of
    // the balances: 0 while the notes are open, 2 once both are billed.
    double noteOptional() { return db().scalar("SELECT SUM(Optional) FROM tblVoucher WHERE TrType = 'Delivery Note'").toDouble(); }
};
SD_DB_TEST_SUITE(SalesDocumentsTest);

TEST_P(SalesDocumentsTest, NotesMergeIntoOneBillThatMovesNoStockOfTheirsAndFreesThemWhenDeleted)
{
    checkBooksAtEnd = false;  // its notes are written by hand, posted on one side
    // Item 1 is on both notes, 2 and 3 pieces at the same rate, and must become one line of 5.
    // Only the first note has a charge, so the total must cope with a null.
    note(1, "D1", QDate(2026, 6, 5), {{1, 2, 10}}, 10);
    note(2, "D2", QDate(2026, 6, 6), {{1, 3, 10}, {2, 1, 7}});
    ASSERT_EQ(openNotes(), 2);
    EXPECT_EQ(sales::convert::OpenDeliveryNotes(db(), 200).first().text, "D1 - 5 / 6 / 2026");
    // Read after the notes have taken their stock. Equal figures after the save therefore mean
    // that the bill took nothing a second time.
    const double stockX = onHand(db(), 1), stockY = onHand(db(), 2);

    ASSERT_TRUE(convert("1,2"));
    ASSERT_EQ(bill.msg.lineCount(), 2);  // X 5 and Y 1, by name
    EXPECT_EQ(bill.msg.rowData(1), 1);
    EXPECT_DOUBLE_EQ(bill.msg.num(1, sales::colQty), 5);
    EXPECT_EQ(bill.msg.rowData(2), 2);
    EXPECT_DOUBLE_EQ(bill.msg.num(2, sales::colQty), 1);
    EXPECT_DOUBLE_EQ(bill.OtherExp, 10);  // 10 and none
    // Each note adds a text that ends with a comma and a line break, the last one included.
    EXPECT_EQ(bill.DeliveryNote, "Date : 05-Jun-2026 - VchNo: D1,\r\nDate : 06-Jun-2026 - VchNo: D2,\r\n");
    EXPECT_TRUE(vch.blnFromDeliveryNote);

    ASSERT_EQ(save(), SalesSave::Result::Saved);
    EXPECT_DOUBLE_EQ(onHand(db(), 1), stockX);
    EXPECT_DOUBLE_EQ(onHand(db(), 2), stockY);
    EXPECT_EQ(openNotes(), 0);
    EXPECT_DOUBLE_EQ(noteOptional(), 2);  // the notes' postings leave the balances

    ASSERT_TRUE(sales::SalesDelete::DeleteEntry(db(), vch, request(false)));
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 0);
    // Deleting the bill opens both notes again and puts their postings back in the balances. The
    // stock stays down, because it was the notes that took it.
    EXPECT_EQ(openNotes(), 2);
    EXPECT_DOUBLE_EQ(noteOptional(), 0);
    EXPECT_DOUBLE_EQ(onHand(db(), 1), stockX);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblUserLog WHERE TypeofAction = ?", {mdlMain::ActionTypeWord(4)}), 1);
}

TEST_P(SalesDocumentsTest, WhatABillSellsBeyondItsNotesLeavesStockWithTheBill)
{
    checkBooksAtEnd = false;  // its notes are written by hand, posted on one side
    note(1, "D1", QDate(2026, 6, 5), {{1, 2, 10}});
    ASSERT_TRUE(convert("1"));
    bill.msg.setText(1, sales::colQty, "3");  // one more than the note
    type("B2", "4");                          // a line of its own
    // The note's 2 pieces are already gone here, so only the bill's own part is still to leave: 3
    // - 2 = 1 of item 1, and all 4 of item 2.
    const double stockX = onHand(db(), 1), stockY = onHand(db(), 2);
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    EXPECT_DOUBLE_EQ(onHand(db(), 1), stockX - 1);
    EXPECT_DOUBLE_EQ(onHand(db(), 2), stockY - 4);
    // Cancelled, the bill gives back only what it took itself.
    ASSERT_TRUE(sales::SalesDelete::DeleteEntry(db(), vch, request(true)));
    // One piece and four pieces come back. The note's 2 stay out, since the note is open again and
    // still holds them.
    EXPECT_DOUBLE_EQ(onHand(db(), 1), stockX);
    EXPECT_DOUBLE_EQ(onHand(db(), 2), stockY);
    EXPECT_EQ(openNotes(), 1);
}

TEST_P(SalesDocumentsTest, CancelKeepsTheNumberAndTakesBackPostingsAgeingAndCharges)
{
    // Both switches are needed for this bill to write ageing and extra account rows. The credit
    // sale to a named party below gives the ageing a ledger to settle against.
    AppState.gblnBillwiseAgeing = true;
    vch.blnExtraAccounts = true;
    db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID) VALUES (400, 'FREIGHT', 'FREIGHT', 6)");
    bill.MOP = sales::MopCredit;
    bill.PartyID = 200;
    bill.Party = "PARTY A";
    type("A1", "2");
    // A charge of 40 typed by hand and added to the bill; its ledger was inserted above, so the
    // posting has an account to go to.
    mdlAccounts::ExtraAccountLine freight;
    freight.LedgerID = 400;
    freight.LedgerName = "FREIGHT";
    freight.ApplyOn = "<Custom>";
    freight.AddSub = "+";
    freight.Amount = 40;
    bill.Accounts = {freight};
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    // These checks make sure the rows exist first; otherwise the zeros after the cancel would
    // prove nothing.
    ASSERT_GT(count(db(), "SELECT COUNT(*) FROM tblVoucher"), 0);
    ASSERT_EQ(count(db(), "SELECT COUNT(*) FROM tblExtraAccounts"), 1);
    ASSERT_EQ(count(db(), "SELECT COUNT(*) FROM tblAgeingSettlement"), 1);
    // Taken after the sale, so the cancel must bring it up by the 2 pieces sold.
    const double stock = onHand(db(), 1);

    ASSERT_TRUE(sales::SalesDelete::DeleteEntry(db(), vch, request(true)));
    // The cancelled bill keeps its header, number 1 and its item line, while its postings, charges
    // and ageing rows are gone.
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales WHERE Cancelled = 1 AND InvNo = '1'"), 1);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSalesItem"), 1);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher"), 0);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblExtraAccounts"), 0);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblAgeingSettlement"), 0);
    EXPECT_DOUBLE_EQ(onHand(db(), 1), stock + 2);
    // A cancel is logged under action word 3 and a deletion under 4, so the log tells them apart.
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblUserLog WHERE TypeofAction = ?", {mdlMain::ActionTypeWord(3)}), 1);
}

TEST_P(SalesDocumentsTest, AFailedDeletionLeavesEverythingAsItWas)
{
    checkBooksAtEnd = false;  // its notes are written by hand, posted on one side
    note(1, "D1", QDate(2026, 6, 5), {{1, 2, 10}});
    ASSERT_TRUE(convert("1"));
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    // Counted after the save, so it covers the bill's postings as well as the note's.
    const int journal = count(db(), "SELECT COUNT(*) FROM tblVoucher");
    // The hook throws in the middle of the deletion, after rows have been removed, so that the
    // rollback has something to bring back.
    sales::SalesDelete::afterRowsHook = [] { throw sd::DbError(sd::DbError::Kind::Other, "forced"); };
    const bool done = sales::SalesDelete::DeleteEntry(db(), vch, request(false));
    // The hook is static and would make later deletions fail too. It is cleared before the first
    // check, so that nothing can leave the test with it still set.
    sales::SalesDelete::afterRowsHook = nullptr;
    EXPECT_FALSE(done);
    // DeleteEntry catches the error itself: the caller gets false and the user a message, not an
    // exception.
    EXPECT_TRUE(msgs().saw("Entry deletion terminated abnormally"));
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 1);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSalesItem"), 1);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher"), journal);
    // The note is still taken by the bill and no deletion is logged, so the freeing of notes and
    // the log entry are undone with the rest.
    EXPECT_EQ(openNotes(), 0);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblUserLog WHERE TypeofAction = ?", {mdlMain::ActionTypeWord(4)}), 0);
}

TEST_P(SalesDocumentsTest, AnEnquiryBecomesAOneTimeCustomersBillAndIsFreedByTheCancel)
{
    // The address ends in a blank on purpose; it must be trimmed before the phone numbers are put
    // under it.
    db().exec("INSERT INTO tblEnquiry (EnqID, EnqNo, EnqDate, CustomerName, CustAddress, LandPhone, MObilePhone, Status) "
              "VALUES (5, 12, ?, 'RAVI', 'Hill st ', '0471', '9895', 'To Be Processed')",
              {QDate(2026, 6, 7)});
    db().exec("INSERT INTO tblEnquiryItem (EnqID, SlNo, ItemID, Qty, Rate) VALUES (5, 1, 1, 2, 90), (5, 2, 2, 1, 45)");
    // A closed enquiry must not be offered, so the list below holds one entry although two are
    // stored.
    db().exec("INSERT INTO tblEnquiry (EnqID, EnqNo, EnqDate, CustomerName, Status) VALUES (6, 13, ?, 'OLD', 'Closed')",
              {QDate(2026, 6, 7)});
    const auto open = sales::convert::OpenEnquiries(db());
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(open.first().text, "12 [ 7 / 6 / 2026 ] RAVI");

    sales::convert::FillFromEnquiry(db(), bill, vch, 5);
    // The bill goes to ledger 100, while the Party text carries the enquirer's own name.
    EXPECT_EQ(bill.PartyID, 100);
    EXPECT_EQ(bill.Party, "RAVI");
    // Address, land phone and mobile on lines of their own, never run together.
    EXPECT_EQ(bill.PartyAddress, "Hill st\r\n0471\r\n9895");
    ASSERT_EQ(bill.msg.lineCount(), 2);
    EXPECT_DOUBLE_EQ(bill.msg.num(1, sales::colRate), 90);
    // Item 1 brings its 18 percent tax although the enquiry stores none: 2 x 90 = 180 becomes
    // 212.40, and the untaxed 45 makes 257.40.
    EXPECT_DOUBLE_EQ(bill.NetAmt, 180 * 1.18 + 45);
    // The test names the enquiry on the bill itself. The save closes what is named here, and
    // request() passes it on so that the cancel opens it again.
    bill.EnqIds = "5";
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    EXPECT_TRUE(sales::convert::OpenEnquiries(db()).isEmpty());
    ASSERT_TRUE(sales::SalesDelete::DeleteEntry(db(), vch, request(true)));
    EXPECT_EQ(sales::convert::OpenEnquiries(db()).size(), 1);
}

TEST_P(SalesDocumentsTest, BillListFromADateOfThisComputerOrAllAndTheTypedSearch)
{
    checkBooksAtEnd = false;  // its bills are written by hand, without lines
    const QString here = AppState.gstrSystemName;
    // The rows get ids 1 to 4 in this order. A null computer means this one, and the numbers with
    // a quote and a percent sign are there for the searches below.
    const struct {
        const char* no;
        QDate date;
        const char* computer;
    } bills[] = {{"7", QDate(2026, 6, 9), "OTHER"}, {"8", QDate(2026, 6, 10), nullptr}, {"A'1", QDate(2026, 6, 11), nullptr},
                 {"9%", QDate(2026, 6, 12), nullptr}};
    qint64 id = 0;
    for (const auto& b : bills)
        db().exec("INSERT INTO tblSales (InvId, InvNo, InvDate, VchType, Party, BillAmt, ComputerName) "
                  "VALUES (?, ?, ?, 'Sales', 'CASH', 250.5, ?)",
                  {++id, b.no, b.date, b.computer ? QString::fromLatin1(b.computer) : here});
    // A bill of another voucher type with the highest id. It must not show up in the lists or in
    // the walk from bill to bill.
    db().exec("INSERT INTO tblSales (InvId, InvNo, InvDate, VchType, BillAmt, ComputerName) VALUES (9, '1', ?, 'Petty Sales', 1, ?)",
              {QDate(2026, 6, 12), here});

    auto texts = [](const QVector<sales::ListEntry>& l) {
        QStringList t;
        for (const auto& e : l)
            t << e.text;
        return t;
    };
    // Bill 7 is left out, being a day too early and from another computer. The order is by number
    // as text, downwards; by date, 9% would come before A'1.
    EXPECT_EQ(texts(sales::search::FillBillList(db(), "Sales", QDate(2026, 6, 10), here)),
              QStringList({"A'1 - CASH - 250.5", "9% - CASH - 250.5", "8 - CASH - 250.5"}));
    // With no computer name given, the other computer's bill is listed too, which makes four.
    EXPECT_EQ(sales::search::FillBillList(db(), "Sales", QDate(2026, 6, 1), QString()).size(), 4);
    // What the user types is plain text: a quote does not break the query, and a percent sign is
    // no wildcard, or it would find all four bills.
    EXPECT_EQ(texts(sales::search::SearchBills(db(), "Sales", "'")), QStringList({"A'1 - CASH - 250.5"}));
    EXPECT_EQ(texts(sales::search::SearchBills(db(), "Sales", "%")), QStringList({"9% - CASH - 250.5"}));
    // Only the number is searched; each listed text contains CASH, so a search of the party would
    // find more than one.
    EXPECT_EQ(sales::search::SearchBills(db(), "Sales", "a").size(), 1);  // case apart

    // Up and down walk the type's bills; past either end is a new bill.
    const struct {
        // Ids, with 0 for a new bill. Down from 0 goes to 4, the latest of this type and not to
        // Petty Sales bill 9; up from 4 or down from 1 leads back to 0.
        qint64 from;
        bool up;
        qint64 to;
    } steps[] = {{0, false, 4}, {0, true, 0}, {4, true, 0}, {2, false, 1}, {1, false, 0}, {2, true, 3}};
    for (const auto& s : steps)
        EXPECT_EQ(sales::search::NextInvoice(db(), "Sales", s.from, s.up), s.to) << s.from << (s.up ? " up" : " down");
}

TEST_P(SalesDocumentsTest, AnOrderGivesItsRemainingQuantitiesAndIsDoneWithOnceBilledUntilTheBillIsCancelled)
{
    checkBooksAtEnd = false;  // its orders are written by hand
    // Item 2 gets a second, smaller batch of 5, so the choice of a batch for the order line
    // further down is a real one.
    receiveBatch(db(), 2, "BX", 5, 50, 60, 950);
    // Three orders for the same party, each with its own tax type and way of payment, to check how
    // these texts are turned into the bill's settings.
    const struct {
        qint64 id;
        const char* no;
        const char* tax;
        const char* mop;
    } orders[] = {{70, "SO7", "VAT", "Credit"}, {71, "SO8", "GST", "Cash"}, {72, "SO9", "TaxOnMRP", "Mixed"}};
    for (const auto& o : orders)
        db().exec("INSERT INTO tblOrder (InvId, InvNo, AutoNum, InvDate, VchType, MOP, LedgerId, Party, TaxType, Discount, "
                  "OtherExpense) VALUES (?, ?, ?, ?, 'SalesOrder', ?, 200, 'PARTY A', ?, 5, 3)",
                  {o.id, o.no, o.id, AppState.gdtAppDate, o.mop, o.tax});
    // Only order 70 has lines. On the first, 10 were ordered and 4 are still open, so a bill that
    // took Qty instead of BalQty would show 10.
    db().exec("INSERT INTO tblOrderItem (slno, InvID, ItemId, Qty, BalQty, Rate, TaxPer, MRP, RateInclusive, HSerialNos, "
              "SerialNos) VALUES (1, 70, 1, 10, 4, 100, 18, 110, 0, NULL, NULL), "
              "(2, 70, 2, 2, 2, 50, 0, 60, 0, 'S1>^S2', 'S1,S2')");

    const auto open = sales::orders::OpenOrders(db(), 200);
    ASSERT_EQ(open.size(), 3);
    const QDate d = AppState.gdtAppDate;
    // The month name comes from the C locale, so the expected text does not depend on the language
    // of the machine.
    EXPECT_EQ(open.first().text, QString("SO7, %1/%2/%3").arg(d.day()).arg(QLocale::c().monthName(d.month())).arg(d.year()));

    ASSERT_TRUE(sales::orders::FillFromOrder(db(), bill, vch, 70));
    EXPECT_EQ(bill.PartyID, 200);
    EXPECT_EQ(bill.MOP, sales::MopCredit);
    EXPECT_EQ(bill.OrderID, 70);
    EXPECT_EQ(bill.Order, "SO7  " + d.toString("dd-MMM-yyyy"));
    EXPECT_DOUBLE_EQ(bill.OtherExp, 3);
    ASSERT_EQ(bill.msg.lineCount(), 2);
    EXPECT_DOUBLE_EQ(bill.msg.num(1, sales::colQty), 4);  // what is still to deliver
    // The stored serial numbers are shown in the grid with " : " between them, whatever separated
    // them in the order.
    EXPECT_EQ(bill.msg.text(2, bill.msg.colSerialNo), "S1 : S2");
    // Each line takes a batch of its own item, the one with the most in stock.
    EXPECT_EQ(bill.msg.text(1, bill.msg.colBatchCode), "1");
    EXPECT_EQ(bill.msg.text(2, bill.msg.colBatchCode), "2");
    bill.msg.setText(2, bill.msg.colSerialNo, "");
    ASSERT_EQ(save(), SalesSave::Result::Saved) << msgs().last().toStdString();
    // The bill took all that was open, 4 and 2, so order 70 leaves the list and two orders remain.
    EXPECT_EQ(sales::orders::OpenOrders(db(), 200).size(), 2);

    ASSERT_TRUE(sales::SalesDelete::DeleteEntry(db(), vch, request(true)));
    EXPECT_EQ(sales::orders::OpenOrders(db(), 200).size(), 3);
    // The cancel puts the open quantity back to 4, where it stood before the bill, and not to the
    // 10 ordered.
    EXPECT_DOUBLE_EQ(db().scalar("SELECT BalQty FROM tblOrderItem WHERE InvID = 70 AND slno = 1").toDouble(), 4);

    // Part of what is open delivered: the order stays open for the rest.
    newBill();
    ASSERT_TRUE(sales::orders::FillFromOrder(db(), bill, vch, 70));
    // 3 of the 4 open pieces are billed, so 1 is left, while the second line is delivered in full.
    bill.msg.setText(1, sales::colQty, "3");
    bill.msg.setText(2, bill.msg.colSerialNo, "");
    // The quantity was put straight into the grid, so the amounts are worked out again before the
    // save.
    sales::SalesCalc(bill, vch).CalcAmounts();
    ASSERT_EQ(save(), SalesSave::Result::Saved) << msgs().last().toStdString();
    EXPECT_EQ(sales::orders::OpenOrders(db(), 200).size(), 3);
    ASSERT_TRUE(sales::orders::FillFromOrder(db(), bill, vch, 70));
    // The delivered line no longer comes along, and filling the same bill again replaces its lines
    // instead of adding to them.
    ASSERT_EQ(bill.msg.lineCount(), 1);
    EXPECT_DOUBLE_EQ(bill.msg.num(1, sales::colQty), 1);

    // A tax type the bill does not know: said, and no lines.
    newBill();
    // Order 71 has the tax type GST, which the bill cannot map. The message names it, and the bill
    // stays without lines instead of getting a default tax.
    EXPECT_FALSE(sales::orders::FillFromOrder(db(), bill, vch, 71));
    EXPECT_TRUE(msgs().saw("GST"));
    EXPECT_EQ(bill.msg.lineCount(), 0);
    ASSERT_TRUE(sales::orders::FillFromOrder(db(), bill, vch, 72));
    EXPECT_EQ(bill.TaxModeIdx, sales::TaxOnMRP);
    EXPECT_EQ(bill.MOP, sales::MopMixed);
}

TEST_P(SalesDocumentsTest, AnOrderBillSavedAgainGivesBackWhatItTookAndTakesItsNewQuantities)
{
    checkBooksAtEnd = false;  // its order is written by hand
    db().exec("INSERT INTO tblOrder (InvId, InvNo, AutoNum, InvDate, VchType, MOP, LedgerId, Party, TaxType) "
              "VALUES (70, 'SO7', 70, ?, 'SalesOrder', 'Credit', 200, 'PARTY A', 'VAT')",
              {AppState.gdtAppDate});
    // The order starts with 6 and 2 open; the sums of the cases below go back to these two
    // figures.
    db().exec("INSERT INTO tblOrderItem (slno, InvID, ItemId, Qty, BalQty, Rate, TaxPer, MRP, RateInclusive) "
              "VALUES (1, 70, 1, 10, 6, 100, 18, 110, 0), (2, 70, 2, 2, 2, 50, 0, 60, 0)");
    const auto bal = [&](int slno) {
        return db().scalar("SELECT BalQty FROM tblOrderItem WHERE InvID = 70 AND slno = ?", {slno}).toDouble();
    };
    // 1 once nothing on the order is open any more, and 0 again as soon as a changed bill leaves
    // something over.
    const auto processed = [&] { return db().scalar("SELECT Processed FROM tblOrder WHERE InvId = 70").toInt(); };
    ASSERT_TRUE(sales::orders::FillFromOrder(db(), bill, vch, 70));
    bill.msg.setText(1, sales::colQty, "4");
    sales::SalesCalc(bill, vch).CalcAmounts();
    ASSERT_EQ(save(), SalesSave::Result::Saved) << msgs().last().toStdString();
    const qint64 id = bill.InvID;
    // 4 of 6 are taken, which leaves 2, and both pieces of the second line, which leaves 0.
    EXPECT_DOUBLE_EQ(bal(1), 2);
    EXPECT_DOUBLE_EQ(bal(2), 0);

    // Opened again and saved with other quantities, each time under its own number: what it took
    // before is given back first, so the order holds what is left after the bill as it is now.
    const struct {
        // Each row starts from what the one before left. First 2 + 4 = 6 is given back and 1
        // taken, leaving 5; then 5 + 1 = 6 and all 6 taken, leaving 0 and the order processed;
        // then 6 - 3 = 3 and 2 - 1 = 1, so the order is open again.
        const char *qty1, *qty2;
        double bal1, bal2;
        int processed;
    } cases[] = {{"1", "2", 5, 0, 0}, {"6", "2", 0, 0, 1}, {"3", "1", 3, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.qty1) + " and " + c.qty2);
        newBill();
        // The bill is loaded from the database into an empty one, as when a user opens it later.
        // Edit mode then makes the save replace the stored bill under its id instead of adding
        // another.
        ASSERT_TRUE(sales::SalesLines(db(), bill, vch).LoadBill(id));
        vch.blnEditMode = true;
        ASSERT_EQ(bill.msg.lineCount(), 2);
        bill.msg.setText(1, sales::colQty, c.qty1);
        bill.msg.setText(2, sales::colQty, c.qty2);
        sales::SalesCalc(bill, vch).CalcAmounts();
        ASSERT_EQ(save(), SalesSave::Result::Saved) << msgs().last().toStdString();
        EXPECT_EQ(bill.InvID, id);
        EXPECT_DOUBLE_EQ(bal(1), c.bal1);
        EXPECT_DOUBLE_EQ(bal(2), c.bal2);
        EXPECT_EQ(processed(), c.processed);
        // One delivery row for each bill line. The old rows are replaced on a save; otherwise the
        // count would grow by 2 each time.
        EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblOrderDelivery WHERE VchID = ?", {id}), 2);
    }
}

TEST_P(SalesDocumentsTest, WithBatchCodesOnAnOrderAndANoteKeepTheirLinesAndAnExpiredBatchIsSaidToBe)
{
    checkBooksAtEnd = false;  // its notes are written by hand, posted on one side
    // The items' stock was received before batch codes were switched on, as in the demo company:
    // each item has one batch, and the default expiry of a receipt without one (31 Dec 2020).
    note(1, "D1", QDate(2026, 6, 5), {{2, 2, 50}});
    // The note was written without a batch code, so it is given the code of item 2's only batch,
    // which the converted bill line must then carry.
    db().exec("UPDATE tblStockJournalDetail SET BatchCode = '2'");
    // Both switches go on only now, after the stock was received, which is the state this test is
    // about.
    AppState.gblnBatchCode = AppState.gblnExpiry = true;
    // Two orders with the same line: 70 is billed while item 1 keeps no expiry dates, 71 after it
    // does.
    for (int id : {70, 71}) {
        db().exec("INSERT INTO tblOrder (InvId, InvNo, AutoNum, InvDate, VchType, MOP, LedgerId, Party, TaxType) "
                  "VALUES (?, ?, ?, ?, 'SalesOrder', 'Cash', 200, 'PARTY A', 'VAT')",
                  {id, "SO" + QString::number(id), id, AppState.gdtAppDate});
        db().exec("INSERT INTO tblOrderItem (slno, InvID, ItemId, Qty, BalQty, Rate, TaxPer, MRP, RateInclusive) "
                  "VALUES (1, ?, 1, 4, 4, 100, 18, 110, 0)",
                  {id});
    }

    ASSERT_TRUE(sales::orders::FillFromOrder(db(), bill, vch, 70));
    // This save goes through although the batch's date has passed, because the item itself does
    // not keep expiry dates yet.
    ASSERT_EQ(save(), SalesSave::Result::Saved) << msgs().last().toStdString();
    EXPECT_FALSE(msgs().saw("seems wrong"));
    EXPECT_EQ(db().scalar("SELECT BatchCode FROM tblSalesItem WHERE InvID = ?", {bill.InvID}).toString(), "1");
    // The 4 pieces leave the item's one stock row, 20 - 4 = 16.
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Qty FROM tblStock WHERE ItemID = 1").toDouble(), 16);

    newBill();
    ASSERT_TRUE(convert("1"));
    ASSERT_EQ(save(), SalesSave::Result::Saved) << msgs().last().toStdString();
    // The note's line is still there after the save, so its batch code was accepted.
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSalesItem WHERE InvID = ?", {bill.InvID}), 1);

    // An item that keeps expiry dates: the order's line takes its batch's date, and the save
    // refuses the expired batch by name, the line still on the bill.
    db().exec("UPDATE tblItemMaster SET BlnExpiry = 1 WHERE ItemID = 1");
    newBill();
    ASSERT_TRUE(sales::orders::FillFromOrder(db(), bill, vch, 71));
    EXPECT_EQ(bill.msg.text(1, sales::colExpiry), "31/Dec/2020");
    msgs().clear();
    // Stopped means that nothing was written: the line remains on the bill for the user to change,
    // and the count below finds just the two bills saved before.
    EXPECT_EQ(save(), SalesSave::Result::Stopped);
    EXPECT_EQ(msgs().last(), " The item A1 name  Batch 1 is Expired on 31/Dec/2020 Expired Items cant be sold");
    EXPECT_EQ(bill.msg.lineCount(), 1);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 2);
}

TEST_P(SalesDocumentsTest, AnEditedBillKeepsItsCashDeskAndADeletedOneTakesItAway)
{
    type("A1", "2");
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    sales::CashDesk desk;
    desk.LoadWindow(db(), vch.VchType, false, bill.InvID);
    // The amount is handed over as text with two decimals, and the same text is used as cash, so
    // the bill is paid exactly.
    desk.billAmount = QString::number(bill.Balance, 'f', 2);
    desk.cash = desk.billAmount;
    ASSERT_EQ(desk.Save(db()), sales::CashDesk::SaveResult::Saved);
    // The number of detail rows is noted, and must not be zero, so that the check after the edit
    // compares with something real.
    const int details = count(db(), "SELECT COUNT(*) FROM tblCashDeskDetail");
    ASSERT_GT(details, 0);

    // Saved again after an edit: the money taken at the desk stays with the bill.
    vch.blnEditMode = true;
    type("A1", "1");
    ASSERT_EQ(save(), SalesSave::Result::Saved) << msgs().last().toStdString();
    // Saving an edited bill must not drop or double the desk entry: there is still one for this
    // bill, with as many detail rows as before.
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblCashDesk WHERE InvID = ?", {bill.InvID}), 1);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblCashDeskDetail"), details);

    ASSERT_TRUE(sales::SalesDelete::DeleteEntry(db(), vch, request(false)));
    // Deleting the bill clears both desk tables, so no detail rows are left without their desk
    // entry.
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblCashDesk"), 0);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblCashDeskDetail"), 0);
}
