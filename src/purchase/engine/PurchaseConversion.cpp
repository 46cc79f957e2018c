/*
 * Turns a supplier's purchase order or receipt notes into the lines and amounts of a purchase.
 * After a pick list, FillFromOrder or ConvertReceiptNote empties the grid, fills its last row from
 * each record and adds a new one, then lets CalcAmounts set the totals from the copied figures.
 * The two differ over stock: order lines get batch codes through RowColChange, while note lines
 * keep the batch they came in under and are flagged MnfNoteLine. An order's id stays on the
 * voucher, so that DeliverOrder can report the bought quantities.
 */
#include "purchase/engine/PurchaseConversion.h"

#include "books/OrderFulfilment.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "platform/Messages.h"
#include "purchase/engine/PurchaseBatchCodes.h"
#include "purchase/engine/PurchaseCalc.h"
#include "purchase/engine/PurchaseSave.h"
#include "sales/engine/SalesDelete.h"

#include <QLocale>

namespace purchase::convert {

namespace {
// Parts the serial numbers in a note's HSerialNos; ConvertReceiptNote shows it as " : ".
const QChar kSerialSep(0x00E6);

QVector<sales::ListEntry> noteEntries(const QVector<sd::Row>& rows)
{
    QVector<sales::ListEntry> out;
    for (const sd::Row& r : rows) {
        const QDate d = r.date(QStringLiteral("VchDate"));
        out.push_back({r.id(QStringLiteral("VchID")), r.text(QStringLiteral("VchNo")) + QStringLiteral(" - ") +
                                                          QString::number(d.day()) + QStringLiteral(" / ") +
                                                          QString::number(d.month()) + QStringLiteral(" / ") +
                                                          QString::number(d.year())});
    }
    return out;
}

// Ends in a space because both callers append their own "AND" condition.
const QString kNotes = QStringLiteral("SELECT VchID, VchNo, VchDate FROM tblStockJournal WHERE VchType = 'Receipt Note' ");

// The tax modes an order or a note may name; -1 for any other.
int taxModeOfDocument(const QString& type)
{
    // Case and outer spaces do not matter, and KGST is taken as VAT. Empty text gives -1 too, so
    // the callers decide what a missing tax type means.
    const QString t = type.trimmed().toUpper();
    if (t == u"<NONE>")
        return TaxNone;
    if (t == u"VAT" || t == u"KGST")
        return TaxVAT;
    if (t == u"CST")
        return TaxCST;
    if (t == u"TAXONMRP")
        return TaxOnMRP;
    return -1;
}

// A note's expiry or manufacturing date (stored as text, by day or by month) in the window's
// own form; a text that is no date stays as it is.
QString noteDate(const QString& stored, const QString& format)
{
    const QString t = stored.trimmed();
    if (t.isEmpty())
        return QString();
    const QDate d = PurchaseSave::lineDate(t, true);
    return d.isValid() ? QLocale::c().toString(d, format) : t;
}
}  // namespace

QVector<sales::ListEntry> PendingOrders(sd::Db& db, qint64 supplierId)
{
    QVector<sales::ListEntry> out;
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT InvId, InvNo, InvDate FROM tblOrder WHERE VchType = 'PurchaseOrder' "
                                                   "AND COALESCE(Processed, 0) = 0 AND COALESCE(Cancelled, 0) = 0 "
                                                   "AND LedgerId = ? ORDER BY InvId, InvDate"),
                                    {supplierId})) {
        const QDate d = r.date(QStringLiteral("InvDate"));
        out.push_back({r.id(QStringLiteral("InvId")), r.text(QStringLiteral("InvNo")) + QStringLiteral(", ") +
                                                          QString::number(d.day()) + u'/' +
                                                          QLocale::c().monthName(d.month()) + u'/' +
                                                          QString::number(d.year())});
    }
    return out;
}

// Fills v from one order and gives false when nothing was taken. The missing order and the unknown
// tax type are settled before the grid is touched, so a refused order leaves the voucher's lines
// as they were.
bool FillFromOrder(sd::Db& db, PurchaseVoucher& v, const VchTypeClass& vch, qint64 OrderID)
{
    const auto head = db.first(QStringLiteral("SELECT * FROM tblOrder WHERE InvId = ?"), {OrderID});
    if (!head) {
        v.OrderDetails.clear();
        return false;
    }
    const sd::Row& h = *head;
    const QString tax = h.text(QStringLiteral("TaxType"));
    const int mode = taxModeOfDocument(tax);
    if (mode < 0) {
        sd::MsgBox(QStringLiteral("The purchase order ") + h.text(QStringLiteral("InvNo")) + QStringLiteral(" has the tax type '") +
                       tax + QStringLiteral("', which a purchase does not know. Nothing was taken from it."),
                   sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return false;
    }
    // The lines further down count their expiry from this date, so it is set first.
    v.VchDate = h.date(QStringLiteral("InvDate"));
    const QString mop = h.text(QStringLiteral("MOP")).trimmed().toUpper();
    // Any other text, or none, leaves the mode of payment as it was.
    if (mop == u"CASH") {
        v.MOP = MopCash;
    } else if (mop == u"CREDIT") {
        v.MOP = MopCredit;
    } else if (mop == u"CARD" || mop == u"MIXED") {
        // A purchase is paid in cash or owed; what the order paid otherwise is owed to the supplier.
        v.MOP = MopCredit;
        sd::MsgBox(QStringLiteral("The purchase order was to be paid by ") + h.text(QStringLiteral("MOP")).trimmed() +
                       QStringLiteral(". The purchase is taken as Credit."),
                   sd::MsgButtons::Ok, sd::MsgIcon::Information);
    }
    v.TaxModeIdx = mode;
    v.PartyID = h.id(QStringLiteral("LedgerId"));
    v.Party = h.text(QStringLiteral("Party"));
    v.DiscPer = fig::amount(h.num(QStringLiteral("DiscPer")));
    v.DiscountAmt = fig::amount(h.num(QStringLiteral("Discount")));
    // With both boxes open CalcAmounts takes the order's percent if it is above zero and its
    // discount amount otherwise.
    v.DiscPerEnabled = v.DiscAmtEnabled = true;
    v.OtherExp = fig::roundAmount(h.num(QStringLiteral("OtherExpense")));
    if (!h.isNull(QStringLiteral("RoundOFF")))
        v.RoundOff = fig::roundAmount(h.num(QStringLiteral("RoundOFF")));
    v.OrderDetails = h.text(QStringLiteral("UserNarration"));

    voucher::ItemGrid& g = v.msg;
    // The loop writes into the last row, so it needs clearLines to leave one empty row, and each
    // pass adds the next. That leaves an entry row at the end.
    g.clearLines();
    // Only what the order has still to bring; a line delivered whole would be a line of nothing.
    const auto lines = db.rows(
        QStringLiteral("SELECT si.*, i.MRP AS IMRP, i.Srate AS ISrate, i.ItemCode, i.ItemName, i.mfgBarcode, i.BLNbOARDrATE, "
                       "i.BlnExpiry, i.Expirydays, i.sRatePerOnMRP, i.SratePer, i.MRPPer, i.BlnTaxONMRP AS IBlnTaxONMRP "
                       "FROM tblOrderItem si INNER JOIN tblItemMaster i ON i.ItemID = si.ItemId "
                       "WHERE si.InvID = ? AND si.BalQty > 0 ORDER BY si.slno"),
        {OrderID});
    int n = 0;
    for (const sd::Row& r : lines) {
        const int row = g.rows() - 1;
        g.setRowData(row, r.id(QStringLiteral("ItemId")));
        g.setText(row, colSlNo, QString::number(++n));
        g.setText(row, colItemCode, r.text(QStringLiteral("ItemCode")));
        g.setText(row, colItemName, r.text(QStringLiteral("ItemName")).isNull() ? QStringLiteral("0") : r.text(QStringLiteral("ItemName")));
        // MRP and sales rate come from the item as it is now; the purchase rate, tax percent and
        // discounts are those of the order.
        g.setText(row, colMRP, fig::amount(r.num(QStringLiteral("IMRP"))));
        g.setText(row, colSRate, fig::amount(r.num(QStringLiteral("ISrate"))));
        g.setText(row, colPRate, fig::amount(r.num(QStringLiteral("Rate"))));
        g.setText(row, colTaxPer, fig::amount(r.num(QStringLiteral("TaxPer"))));
        g.setText(row, colItemDiscPer, fig::amount(r.num(QStringLiteral("ItemDiscountPer"))));
        g.setText(row, colItemDisc, fig::amount(r.num(QStringLiteral("ItemDiscount"))));
        g.setText(row, colTaxAmt, fig::amount(r.num(QStringLiteral("TaxAmount"))));
        g.setText(row, colAmount, fig::amount(r.num(QStringLiteral("Amount"))));
        // The balance is taken, not the ordered quantity: an order of 10 with 4 received comes in
        // as 6.
        g.setText(row, colQty, fig::qty(r.num(QStringLiteral("BalQty"))));
        if (!r.isNull(QStringLiteral("Free")))
            g.setText(row, colFree, fig::qty(r.num(QStringLiteral("Free"))));
        g.setText(row, colRateInclusive, r.num(QStringLiteral("RateInclusive")) != 0 ? QStringLiteral("YES") : QStringLiteral("NO"));
        // Serial numbers are shown in readable form, with the stored separator turned into " : ".
        // A line with HSerialNos but a null SerialNos gets "0".
        if (!r.isNull(QStringLiteral("HSerialNos")))
            g.setText(row, colSerialNos, r.isNull(QStringLiteral("SerialNos"))
                                             ? QStringLiteral("0")
                                             : r.text(QStringLiteral("HSerialNos")).replace(QStringLiteral(">^"), QStringLiteral(" : ")));
        g.setText(row, colBillDisc, mdlMain::NumberText(r.num(QStringLiteral("Discount"))));
        g.setText(row, colExpiryFlag, QString::number(int(r.num(QStringLiteral("BlnExpiry")))));
        // A null or zero stands for 365 days. An item of 90 days on a voucher of 1 March is given
        // 30 May as its expiry.
        const double days = r.isNull(QStringLiteral("Expirydays")) || r.num(QStringLiteral("Expirydays")) == 0
                                ? 365
                                : r.num(QStringLiteral("Expirydays"));
        g.setText(row, colExpiryDays, mdlMain::NumberText(days));
        if (g.num(row, colExpiryFlag) > 0) {
            g.setText(row, colMfgDate, QLocale::c().toString(v.VchDate, v.ExpiryFormat));
            g.setText(row, colExpiry, QLocale::c().toString(v.VchDate.addDays(qint64(days)), v.ExpiryFormat));
        }
        const double onMrp = r.num(QStringLiteral("sRatePerOnMRP"));
        // The sign tells CalcAmounts the base: 15 on the MRP is stored as -15 and lowers the MRP,
        // while a positive SratePer is added to the purchase or cost rate.
        if (onMrp > 0) {
            g.setText(row, colSRatePer, mdlMain::NumberText(-onMrp));
        } else {
            g.setText(row, colSRatePer, mdlMain::NumberText(r.num(QStringLiteral("SratePer"))));
            g.setText(row, colMRPPer, mdlMain::NumberText(r.num(QStringLiteral("MRPPer"))));
        }
        g.setText(row, colTaxOnMRP, r.num(QStringLiteral("IBlnTaxONMRP")) == 1 ? QStringLiteral("1") : QStringLiteral("0"));
        const int board = int(r.num(QStringLiteral("BLNbOARDrATE")));
        g.setText(row, colBoardRate, QString::number(board));
        if (board == 1 || board == 2) {
            const QString barcode = r.text(QStringLiteral("mfgBarcode"));
            // With a barcode this fixes the line's code, and RowColChange below leaves it alone.
            // An empty barcode leaves the hidden cell empty, which keeps the line automatic.
            g.setText(row, colBatchHidden, barcode);
            g.setText(row, colMfgBarcode, barcode);
            g.setText(row, colBatchCode, barcode);
            // Without a barcode the line takes the automatic series, numbered as any other.
            if (!barcode.trimmed().isEmpty())
                g.setText(row, colMnfBatch, QString::number(MnfFixed));
        }
        // Called row by row, since the code depends on how many automatic lines stand above. It
        // has to follow the batch cells, which decide whether this line is one of them.
        RowColChange(db, v, row);
        g.addRow();
    }
    // Set once the lines are in, so the id of a refused order does not reach DeliverOrder.
    v.OrderID = OrderID;
    PurchaseCalc(v, vch).CalcAmounts();
    return true;
}

QVector<sales::ListEntry> OpenReceiptNotes(sd::Db& db, qint64 supplierId)
{
    return noteEntries(db.rows(kNotes + QStringLiteral("AND LedgerID = ? AND COALESCE(ProcessedToSales, 0) = 0 "
                                                       "ORDER BY VchDate, VchID"),
                               {supplierId}));
}

QVector<sales::ListEntry> ReceiptNotesOf(sd::Db& db, const QString& NoteIDs)
{
    const QVector<qint64> ids = sales::IdList(NoteIDs);
    // An empty list would make an IN with nothing between its brackets, so it ends here.
    if (ids.isEmpty())
        return {};
    sd::Params p;
    const QString in = sd::idMarks(ids, p);
    return noteEntries(db.rows(kNotes + QStringLiteral("AND VchID IN (%1) ORDER BY VchDate, VchID").arg(in), p));
}

QString ReceiptNoteRefusal(qint64 supplierId)
{
    // Ledger ids below 101 are refused with the message, so 100 is turned down and 101 gives an
    // empty text.
    return supplierId < 101
               ? QStringLiteral("Receipt note processing is not possible to a Cash/ General Supplier. Select a Supplier")
               : QString();
}

// Replaces the voucher's lines and charges with those of the notes in v.NoteIDs. With no notes it
// leaves an emptied voucher and gives true, without a recalculation. False means a tax type was
// not taken while the rest was, unlike FillFromOrder, where false means nothing came over.
bool ConvertReceiptNote(sd::Db& db, PurchaseVoucher& v, const VchTypeClass& vch)
{
    // The charges start from zero because the notes' figures are added up further down; left
    // standing, they would count twice on a second conversion.
    v.OtherExp = v.CashDisc = v.RoundOff = v.CessOnTax = 0;
    v.DiscountAmt = QStringLiteral("0");
    v.DiscPer.clear();
    v.OrderDetails.clear();
    v.msg.clearLines();
    v.FromReceiptNote = false;
    const QVector<qint64> ids = sales::IdList(v.NoteIDs);
    v.ReceiptNotes = ids;
    if (ids.isEmpty())
        return true;
    sd::Params p;
    const QString in = sd::idMarks(ids, p);
    // Lines of several notes that agree in everything but the quantity, line number included,
    // are one line; the notes' lines interleave by their numbers.
    const QString grouped = QStringLiteral(
        "i.BlnExpiry, d.ExpiryDate, d.MfgDate, i.RateInclusivePurchase, d.SerialNos, d.HSerialNos, d.Disper, "
        "d.DisAmount, d.SlNo, d.TaxPer, d.Free, d.BlnTaxONMRP, d.BatchCode, d.Srate, d.mrp, d.Prate, d.RateInclusive, "
        "i.ItemName, i.ItemCode, i.ItemID, d.iCessOnTax, d.iCessPer");
    const QString sql = QStringLiteral("SELECT %1, SUM(d.QtyOut + d.QtyIN) AS Qty FROM tblItemMaster i "
                                       "INNER JOIN tblStockJournalDetail d ON d.ItemID = i.ItemID "
                                       "INNER JOIN tblStockJournal j ON j.VchID = d.VchID "
                                       "WHERE j.VchID IN (%2) GROUP BY %1 ORDER BY d.SlNo, MIN(d.ID)")
                            .arg(grouped, in);
    voucher::ItemGrid& g = v.msg;
    for (const sd::Row& r : db.rows(sql, p)) {
        v.FromReceiptNote = true;
        const int row = g.rows() - 1;
        const QString batch = r.text(QStringLiteral("BatchCode"));
        g.setRowData(row, r.id(QStringLiteral("ItemID")));
        g.setText(row, colBatchCode, batch);
        g.setText(row, colBatchHidden, batch);
        g.setText(row, colItemCode, r.text(QStringLiteral("ItemCode")));
        g.setText(row, colExpiryFlag, QString::number(int(r.num(QStringLiteral("BlnExpiry")))));
        g.setText(row, colItemName, r.text(QStringLiteral("ItemName")));
        if (!r.isNull(QStringLiteral("HSerialNos")))
            g.setText(row, colSerialNos, r.isNull(QStringLiteral("SerialNos"))
                                             ? QStringLiteral("0")
                                             : r.text(QStringLiteral("HSerialNos")).replace(kSerialSep, QStringLiteral(" : ")));
        // The stored text is kept beside the readable one, with its separators untouched.
        g.setText(row, colHSerialNos, r.isNull(QStringLiteral("HSerialNos")) ? QStringLiteral("0") : r.text(QStringLiteral("HSerialNos")));
        g.setText(row, colMRP, fig::amount(r.num(QStringLiteral("mrp"))));
        g.setText(row, colPRate, fig::amount(r.num(QStringLiteral("Prate"))));
        g.setText(row, colCRate, fig::amount(r.num(QStringLiteral("Prate"))));
        g.setText(row, colSRate, fig::amount(r.num(QStringLiteral("Srate"))));
        g.setText(row, colTaxPer, fig::amount(r.num(QStringLiteral("TaxPer"))));
        g.setText(row, colItemDiscPer, fig::amount(r.num(QStringLiteral("Disper"))));
        g.setText(row, colItemDisc, fig::amount(r.num(QStringLiteral("DisAmount"))));
        g.setText(row, colQty, fig::qty(r.num(QStringLiteral("Qty"))));
        g.setText(row, colFree, fig::qty(r.num(QStringLiteral("Free"))));
        g.setText(row, colRateInclusive,
                  r.num(QStringLiteral("RateInclusivePurchase")) == 1 ? QStringLiteral("YES") : QStringLiteral("NO"));
        // The goods are in stock already: the line keeps its batch and posts no stock.
        g.setText(row, colMnfBatch, QString::number(MnfNoteLine));
        g.setText(row, colTaxOnMRP, mdlMain::NumberText(r.num(QStringLiteral("BlnTaxONMRP"))));
        g.setText(row, colCessAmt, mdlMain::NumberText(r.num(QStringLiteral("iCessOnTax"))));
        g.setText(row, colCessPer, mdlMain::NumberText(r.num(QStringLiteral("iCessPer"))));
        g.setText(row, colExpiry, noteDate(r.text(QStringLiteral("ExpiryDate")), v.ExpiryFormat));
        g.setText(row, colMfgDate, noteDate(r.text(QStringLiteral("MfgDate")), v.ExpiryFormat));
        g.addRow();
    }

    // The notes' charges and discounts summed; the last note with a value gives the tax mode,
    // the narration and the bill discount percent.
    sd::Params hp;
    const QString hin = sd::idMarks(ids, hp);
    double otherDisc = 0;
    bool ok = true;
    // Sorting by date makes the latest note the last one read, and with it the one whose values
    // stay.
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT VchNo, cessOntax, OtherExp, otherDisc, CashDiscount, RoundOff, TaxType, "
                                                   "Narration, USerNarration, BillDisPer FROM tblStockJournal "
                                                   "WHERE VchID IN (%1) ORDER BY VchDate, VchID")
                                        .arg(hin),
                                    hp)) {
        v.CessOnTax = fig::roundAmount(v.CessOnTax + r.num(QStringLiteral("cessOntax")));
        v.OtherExp = fig::roundAmount(v.OtherExp + r.num(QStringLiteral("OtherExp")));
        // The voucher holds its discount as text, so the sum is kept apart and written after the
        // loop.
        otherDisc += r.num(QStringLiteral("otherDisc"));
        v.CashDisc = fig::roundAmount(v.CashDisc + r.num(QStringLiteral("CashDiscount")));
        v.RoundOff = fig::roundAmount(v.RoundOff + r.num(QStringLiteral("RoundOff")));
        const QString tax = r.text(QStringLiteral("TaxType"));
        const int mode = taxModeOfDocument(tax);
        // A mode taken here gives way to that of a later note. An empty tax type passes without a
        // message, and ok limits the message to the first note that needs it.
        if (mode == TaxNone || mode == TaxVAT || mode == TaxCST) {
            v.TaxModeIdx = mode;
        } else if (!tax.trimmed().isEmpty() && ok) {
            // The tax mode stays as it was; the rest of the notes is taken.
            sd::MsgBox(QStringLiteral("The receipt note ") + r.text(QStringLiteral("VchNo")) + QStringLiteral(" has the tax type '") +
                           tax + QStringLiteral("', which a purchase does not know. The tax mode was left as it is."),
                       sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
            ok = false;
        }
        // The user's narration goes before the plain one; a note with neither leaves the text of
        // an earlier note.
        if (!r.isNull(QStringLiteral("USerNarration")))
            v.OrderDetails = r.text(QStringLiteral("USerNarration"));
        else if (!r.isNull(QStringLiteral("Narration")))
            v.OrderDetails = r.text(QStringLiteral("Narration")) + QStringLiteral(" \r\n");
        if (!r.isNull(QStringLiteral("BillDisPer")))
            v.DiscPer = QString::number(r.num(QStringLiteral("BillDisPer")), 'f', 6);
    }
    v.DiscountAmt = fig::amount(otherDisc);
    // As with an order, a percent above zero decides, and the summed discount counts if there is
    // none.
    v.DiscPerEnabled = v.DiscAmtEnabled = true;
    PurchaseCalc(v, vch).CalcAmounts();
    return ok;
}

// Reports to the order what this purchase brought. v.InvID goes with it, so the voucher must have
// its id by then.
void DeliverOrder(sd::Db& db, const PurchaseVoucher& v, const VchTypeClass& vch)
{
    if (v.OrderID <= 0)
        return;
    QVector<mdlOrders::Delivered> delivered;
    // Rows without an item or a quantity are left out, and free pieces are not counted. An item on
    // two lines is reported twice, with each line's quantity.
    for (int r = 1; r <= v.lastLine(); ++r)
        if (v.msg.rowData(r) > 0 && v.msg.num(r, colQty) > 0)
            delivered.push_back({v.msg.rowData(r), v.msg.num(r, colQty)});
    mdlOrders::Deliver(db, v.OrderID, vch.VchType, v.InvID, delivered);
}

}  // namespace purchase::convert
