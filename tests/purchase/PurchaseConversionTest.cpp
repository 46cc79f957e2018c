/*
 * These tests turn a supplier's purchase order or receipt notes into a purchase and follow the
 * effect through the database. Source rows are written with plain SQL, a conversion call fills the
 * shared voucher v, and save() stores it; the tests then read back order balances, note flags and
 * stock. An order's open quantities fall with a saved purchase and rise again when it is deleted
 * or saved with less. Receipt notes have already brought their goods into stock, so the purchase
 * must link to them without adding the same goods twice. Conversion has to come before save(),
 * because both work on the same v.
 */
#include "PurchaseFixture.h"

#include "books/Stock.h"
#include "purchase/engine/PurchaseBatchCodes.h"
#include "purchase/engine/PurchaseConversion.h"

#include <QLocale>

using namespace purchasetest;
using Result = PurchaseSave::Result;
namespace conv = purchase::convert;

// The helpers here write straight to the tables that the conversion reads, so a test controls
// states such as part delivered or already processed without going through the order and note
// windows.
class PurchaseConversionTest : public PurchaseDbTest {
protected:
    // One line of a receipt note. A null expiry stands for a line without one and is stored as SQL
    // NULL rather than as an empty text.
    struct NoteLine {
        qint64 item;
        int slno;
        double qty;
        const char* batch;
        double prate;
        const char* expiry;
    };
    // A receipt note of the supplier: its lines came into stock as the note's own movements, and
    // it posts one amount of its own.
    void note(qint64 id, const QString& no, const QVector<NoteLine>& lines, const QString& tax = "VAT",
              double otherExp = 0, qint64 supplier = 200, int processed = 0)
    {
        // The id doubles as the note's age in days: note 2 is dated two days before the
        // application date, one day earlier than note 1. Tests that look at the order of notes
        // depend on this.
        db().exec("INSERT INTO tblStockJournal (VchID, VchNo, VchDate, VchType, LedgerID, TaxType, OtherExp, "
                  "ProcessedToSales, USerNarration) VALUES (?, ?, ?, 'Receipt Note', ?, ?, ?, ?, ?)",
                  {id, no, AppState.gdtAppDate.addDays(-id), supplier, tax, otherExp, processed, "from " + no});
        // Sales rate and MRP are derived from the purchase rate, so a rate of 40 gives 50 and 60.
        // Notes that repeat item, batch, rate and expiry therefore agree in these figures too,
        // which merging needs.
        for (const NoteLine& l : lines) {
            db().exec("INSERT INTO tblStockJournalDetail (VchID, ItemID, SlNo, QtyIN, BatchCode, Prate, Srate, mrp, TaxPer, "
                      "ExpiryDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 12, ?)",
                      {id, l.item, l.slno, l.qty, l.batch, l.prate, l.prate * 1.25, l.prate * 1.5,
                       l.expiry ? QVariant(QString::fromLatin1(l.expiry)) : QVariant(QMetaType(QMetaType::QString))});
            sd::Transaction tx(db());
            // The goods are posted under the type 'Receipt Note' and the note's id. They count in
            // the stock on hand from here on, while purchaseMovements, which looks for 'Purchase',
            // does not see them.
            StockItemClass s;
            s.ItemID = l.item;
            s.BatchCode = l.batch;
            s.Qty = l.qty;
            s.PRate = l.prate;
            s.VchNo = no;
            mdlStock::PostStockEntry(db(), "Receipt Note", mdlStock::StockIn, id, QString(), s, AppState.gdtAppDate, true,
                                     false, false, false);
            tx.commit();
        }
        // The note's id goes into Particulars as text, and noteState finds the posting by it.
        // Optional starts at 0 and is expected to be 1 while a purchase holds the note.
        db().exec("INSERT INTO tblVoucher (TrID, TrType, TrDate, DrLID, CrLID, Particulars, AmountD, Optional) "
                  "VALUES (?, 'Receipt Note', ?, 2, ?, ?, 50, 0)",
                  {9000 + id, AppState.gdtAppDate, supplier, QString::number(id)});
    }
    // Counts by v.InvID, so v must still be the purchase in question: call it after save() and
    // before v is cleared or replaced.
    int purchaseMovements(qint64 item)
    {
        return count(db(), "SELECT COUNT(*) FROM tblStockHistory WHERE VchType = 'Purchase' AND RefId = ? AND ItemID = ?",
                     {v.InvID, item});
    }
    // Gives the note's processed flag and its posting's Optional flag together: (1, 1) is a note
    // taken over by a purchase, (0, 0) one that is free again. Both must change together.
    std::pair<int, int> noteState(qint64 id)
    {
        return {db().scalar("SELECT ProcessedToSales FROM tblStockJournal WHERE VchID = ?", {id}).toInt(),
                db().scalar("SELECT Optional FROM tblVoucher WHERE TrType = 'Receipt Note' AND Particulars = ?",
                            {QString::number(id)})
                    .toInt()};
    }
    // Writes the order's header only; a test adds the lines itself. Supplier 200 and the date 1
    // June 2026 are fixed, and the expected dates in the tests follow from that date.
    void order(qint64 id, const QString& mop, const QString& tax)
    {
        db().exec("INSERT INTO tblOrder (InvId, InvNo, AutoNum, InvDate, VchType, MOP, LedgerId, Party, TaxType, Discount, "
                  "OtherExpense, UserNarration) VALUES (?, ?, ?, ?, 'PurchaseOrder', ?, 200, 'SUPPLIER A', ?, 5, 3, 'rush')",
                  {id, "PO" + QString::number(id), id, QDate(2026, 6, 1), mop, tax});
    }
    // The slno is the line's number in the order, not its row in the voucher. The two differ once
    // a delivered line is left out.
    double balQty(qint64 order, int slno)
    {
        return db().scalar("SELECT BalQty FROM tblOrderItem WHERE InvID = ? AND slno = ?", {order, slno}).toDouble();
    }
};
SD_DB_TEST_SUITE(PurchaseConversionTest);

TEST_P(PurchaseConversionTest, AnOrderIsDeliveredByItsPurchasesAndGivenBackWhenOneGoes)
{
    checkBooksAtEnd = false;  // its order is written by hand, part delivered
    AppState.gblnBatchCode = true;
    AppState.gstrBatchPrefix = "PB";
    // A shelf life of 0 days makes the conversion fall back to 365 days, and 10 under
    // sRatePerOnMRP comes out as a margin of -10, meaning below the MRP.
    db().exec("UPDATE tblItemMaster SET BlnExpiry = 1, Expirydays = 0, sRatePerOnMRP = 10 WHERE ItemID = 1");
    db().exec("UPDATE tblItemMaster SET BLNbOARDrATE = 1, mfgBarcode = '8902' WHERE ItemID = 2");
    order(70, "Card", "VAT");
    db().exec("INSERT INTO tblOrderItem (slno, InvID, ItemId, Qty, BalQty, Rate, TaxPer, MRP, RateInclusive, Free) VALUES "
              "(1, 70, 1, 10, 10, 40, 12, 60, 0, 1), (2, 70, 1, 3, 0, 40, 12, 60, 0, NULL), "
              "(3, 70, 2, 5, 5, 20, 12, 30, 1, NULL)");
    ASSERT_EQ(conv::PendingOrders(db(), 200).size(), 1);
    EXPECT_EQ(conv::PendingOrders(db(), 200).first().text,
              QString("PO70, 1/%1/2026").arg(QLocale::c().monthName(6)));
    EXPECT_TRUE(conv::PendingOrders(db(), 201).isEmpty());

    v.ExpiryFormat = "MMM-yy";
    // Set to cash first, so that the change to credit below can only come from the order's "Card".
    v.MOP = MopCash;
    ASSERT_TRUE(conv::FillFromOrder(db(), v, vch, 70));
    EXPECT_TRUE(msgs().saw("The purchase order was to be paid by Card. The purchase is taken as Credit."));
    EXPECT_EQ(v.MOP, MopCredit);
    EXPECT_EQ(v.VchDate, QDate(2026, 6, 1));
    EXPECT_EQ(v.OrderDetails, "rush");
    // The line delivered whole is not offered again.
    ASSERT_EQ(v.lastLine(), 2);
    const voucher::ItemGrid& g = v.msg;
    EXPECT_EQ(g.text(1, colQty), "10.00");
    EXPECT_EQ(g.text(1, colFree), "1.00");
    EXPECT_EQ(g.text(1, colMfgDate), "Jun-26");
    EXPECT_EQ(g.text(1, colExpiry), "Jun-27") << "365 days for an item without a shelf life";
    EXPECT_EQ(g.text(1, colSRatePer), "-10");
    EXPECT_EQ(g.text(1, colBatchCode), "PB100") << "the row hand-over gives the automatic code";
    EXPECT_EQ(g.text(2, colBatchCode), "8902") << "a board-rate item comes under its maker's barcode";
    EXPECT_EQ(g.text(2, colMnfBatch), "1");
    EXPECT_EQ(g.text(2, colRateInclusive), "YES");

    // Bought 6 of the 10: 4 still to come, the order still pending.
    v.msg.setText(1, colQty, "6");
    v.msg.removeRow(2);
    ASSERT_EQ(save(), Result::Saved);
    // Kept because newVoucher() replaces v, and this purchase is edited again at the end.
    const qint64 first = v.InvID;
    EXPECT_DOUBLE_EQ(balQty(70, 1), 4);
    EXPECT_EQ(conv::PendingOrders(db(), 200).size(), 1);
    EXPECT_EQ(db().scalar("SELECT OrderID FROM tblPurchase WHERE InvId = ?", {first}).toLongLong(), 70);

    // The rest: nothing left, the order processed and no longer listed.
    newVoucher();
    v.MOP = MopCredit;
    ASSERT_TRUE(conv::FillFromOrder(db(), v, vch, 70));
    // The balance is offered, not the ordered quantity: 10 - 6 = 4.
    EXPECT_EQ(v.msg.text(1, colQty), "4.00");
    ASSERT_EQ(save(), Result::Saved);
    EXPECT_DOUBLE_EQ(balQty(70, 1), 0);
    EXPECT_DOUBLE_EQ(balQty(70, 3), 0);
    EXPECT_EQ(db().scalar("SELECT Processed FROM tblOrder WHERE InvId = 70").toInt(), 1);
    EXPECT_TRUE(conv::PendingOrders(db(), 200).isEmpty());

    // Deleting that purchase lists the order again with 4.
    ASSERT_TRUE(PurchaseSave::DeleteEntry(db(), vch, v));
    EXPECT_DOUBLE_EQ(balQty(70, 1), 4);
    EXPECT_DOUBLE_EQ(balQty(70, 3), 5);
    EXPECT_EQ(conv::PendingOrders(db(), 200).size(), 1);

    // The first purchase saved again with 5 (its order read back from the voucher) gives its 6
    // back and takes 5.
    PurchaseVoucher again = v;
    v.clear();
    // The header brings back the order's id, which the save needs to settle the balance. The lines
    // are then typed anew in an emptied grid.
    ASSERT_TRUE(PurchaseSave::LoadHeader(db(), first, v));
    v.msg = again.msg;
    v.msg.clearLines();
    typeLine(v, 1, "Item 1", "5", "0", "40");
    v.msg.setText(1, colBatchCode, "B5");
    v.TaxModeIdx = TaxVAT;
    vch.blnEditMode = true;
    ASSERT_EQ(save(), Result::Saved) << msgs().last().toStdString();
    // 4 were open, the old 6 come back and the new 5 go out: 4 + 6 - 5 = 5.
    EXPECT_DOUBLE_EQ(balQty(70, 1), 5);
    EXPECT_EQ(db().scalar("SELECT OrderID FROM tblPurchase WHERE InvId = ?", {first}).toLongLong(), 70);
}

TEST_P(PurchaseConversionTest, AnOrderOfAnUnknownTaxTypeFillsNothing)
{
    order(71, "Cash", "GST");
    db().exec("INSERT INTO tblOrderItem (slno, InvID, ItemId, Qty, BalQty, Rate) VALUES (1, 71, 1, 2, 2, 40)");
    const QDate before = v.VchDate;
    // The refusal must leave the voucher as it was: no lines, the old date and no order id, so
    // that a later save cannot touch the order.
    EXPECT_FALSE(conv::FillFromOrder(db(), v, vch, 71));
    EXPECT_TRUE(msgs().saw("'GST'"));
    EXPECT_EQ(v.lastLine(), 0);
    EXPECT_EQ(v.VchDate, before);
    EXPECT_EQ(v.OrderID, 0);
}

TEST_P(PurchaseConversionTest, ReceiptNotesMergeIntoThePurchaseWhoseTypedLinesAloneBringStock)
{
    checkBooksAtEnd = false;  // its notes are written by hand, posted on one side
    EXPECT_EQ(conv::ReceiptNoteRefusal(100),
              "Receipt note processing is not possible to a Cash/ General Supplier. Select a Supplier");
    EXPECT_TRUE(conv::ReceiptNoteRefusal(200).isEmpty());
    db().exec("UPDATE tblItemMaster SET BlnExpiry = 1 WHERE ItemID = 1");
    note(1, "RN1", {{1, 1, 4, "B1", 40, "06/2027"}, {2, 2, 1, "B2", 10, nullptr}}, "CST", 10);
    note(2, "RN2", {{1, 1, 6, "B1", 40, "06/2027"}, {2, 2, 2, "B9", 10, nullptr}}, "VAT", 5);
    note(3, "RN3", {{1, 1, 1, "B1", 40, nullptr}}, "VAT", 0, 200, 1);  // taken over already
    note(4, "RN4", {{1, 1, 1, "B1", 40, nullptr}}, "VAT", 0, 201);     // another supplier's
    const auto open = conv::OpenReceiptNotes(db(), 200);
    ASSERT_EQ(open.size(), 2);
    const QDate d2 = AppState.gdtAppDate.addDays(-2);
    EXPECT_EQ(open.first().text, QString("RN2 - %1 / %2 / %3").arg(d2.day()).arg(d2.month()).arg(d2.year()));
    // Looks notes up by id whatever their state, so note 3 is found although it is processed, and
    // a blank after the comma does no harm.
    EXPECT_EQ(conv::ReceiptNotesOf(db(), "3, 1").size(), 2);

    v.ExpiryFormat = "MMM-yy";
    v.NoteIDs = "1,2";
    ASSERT_TRUE(conv::ConvertReceiptNote(db(), v, vch));
    // The lines that agree in everything are one, with the quantities summed.
    ASSERT_EQ(v.lastLine(), 3);
    const voucher::ItemGrid& g = v.msg;
    EXPECT_EQ(g.text(1, colBatchCode), "B1");
    // 4 from note 1 and 6 from note 2.
    EXPECT_EQ(g.text(1, colQty), "10.00");
    EXPECT_EQ(g.text(1, colExpiry), "Jun-27") << "a month and a year, as the window writes them";
    EXPECT_EQ(g.text(1, colMnfBatch), "2");
    EXPECT_EQ(g.text(2, colBatchCode), "B2");
    EXPECT_EQ(g.text(3, colBatchCode), "B9");
    EXPECT_DOUBLE_EQ(v.OtherExp, 15);
    // CST and the narration both come from note 1, although NoteIDs names it first; it is the
    // later dated of the two.
    EXPECT_EQ(v.TaxModeIdx, TaxCST) << "the last note decides the tax mode";
    EXPECT_EQ(v.OrderDetails, "from RN1");
    EXPECT_TRUE(v.FromReceiptNote);

    // One more line typed beside them, and the purchase saved on credit.
    typeLine(v, 2, "Item 2", "7", "0", "10");
    v.MOP = MopCredit;
    // Taken after the notes and before the save, so the notes' goods are already in these figures
    // and a second posting would show as a difference.
    const double before1 = onHand(db(), 1), before2 = onHand(db(), 2);
    ASSERT_EQ(save(), Result::Saved);
    EXPECT_EQ(purchaseMovements(1), 0) << "the notes brought these goods";
    EXPECT_DOUBLE_EQ(onHand(db(), 1), before1);
    EXPECT_EQ(purchaseMovements(2), 1) << "the typed line brings its own";
    EXPECT_DOUBLE_EQ(onHand(db(), 2), before2 + 7);
    EXPECT_EQ(db().scalar("SELECT NoteIDS FROM tblPurchase WHERE InvId = ?", {v.InvID}).toString(), "1,2");
    EXPECT_EQ(noteState(1), std::make_pair(1, 1));
    EXPECT_EQ(noteState(2), std::make_pair(1, 1));
    // The grid holds only month and year, "Jun-27"; it is saved as the last day of that month.
    EXPECT_EQ(db().scalar("SELECT expirydate FROM tblPurchaseItem WHERE InvID = ? AND SLNO = 1", {v.InvID}).toDate(),
              QDate(2027, 6, 30));
    EXPECT_TRUE(conv::OpenReceiptNotes(db(), 200).isEmpty());

    // Saved again with only note 1: note 2 is released, note 1 linked again; the typed line's
    // stock is replaced, not doubled.
    vch.blnEditMode = true;
    // LoadedNoteIDs is what the saved purchase held and NoteIDs what it is to hold now. Note 2 is
    // only in the first, so it is released.
    v.LoadedNoteIDs = "1,2";
    v.NoteIDs = "1";
    v.ReceiptNotes = {1};
    ASSERT_EQ(save(), Result::Saved);
    EXPECT_EQ(noteState(1), std::make_pair(1, 1));
    EXPECT_EQ(noteState(2), std::make_pair(0, 0));
    EXPECT_DOUBLE_EQ(onHand(db(), 2), before2 + 7);

    // Deleting the purchase releases every note it names.
    v.LoadedNoteIDs = "1";
    ASSERT_TRUE(PurchaseSave::DeleteEntry(db(), vch, v));
    EXPECT_EQ(noteState(1), std::make_pair(0, 0));
    EXPECT_EQ(conv::OpenReceiptNotes(db(), 200).size(), 2);
    // Only the typed line's 7 leave the stock. What the notes brought in stays, since their own
    // movements are not the purchase's.
    EXPECT_DOUBLE_EQ(onHand(db(), 2), before2);
}

TEST_P(PurchaseConversionTest, ANoteOfAnUnknownTaxTypeIsNamedAndLeavesTheTaxMode)
{
    checkBooksAtEnd = false;  // its notes are written by hand, posted on one side
    db().exec("UPDATE tblItemMaster SET BlnExpiry = 1 WHERE ItemID = 1");
    note(5, "RN5", {{1, 1, 2, "B1", 40, "15/Jun/2027"}}, "GST");
    AppState.gblnExpiryDateWise = true;
    v.ExpiryFormat = "dd-MMM-yy";
    v.TaxModeIdx = TaxVAT;
    v.NoteIDs = "5";
    // Unlike an order of an unknown tax type, the note still fills its line; false reports only
    // that the tax mode could not be taken from it.
    EXPECT_FALSE(conv::ConvertReceiptNote(db(), v, vch));
    EXPECT_TRUE(msgs().saw("The receipt note RN5 has the tax type 'GST'"));
    EXPECT_EQ(v.TaxModeIdx, TaxVAT);
    ASSERT_EQ(v.lastLine(), 1);
    EXPECT_EQ(v.msg.text(1, colExpiry), "15-Jun-27");
    // Nothing ticked: nothing taken.
    v.NoteIDs.clear();
    // An empty choice counts as success, and it also clears the line that the previous conversion
    // left in the grid.
    EXPECT_TRUE(conv::ConvertReceiptNote(db(), v, vch));
    EXPECT_EQ(v.lastLine(), 0);
    EXPECT_FALSE(v.FromReceiptNote);
}
