/*
 * Turns delivery notes and enquiries into the lines of a sales bill and lists them for picking.
 * The list functions return an id and a caption per record, either for those still open or for a
 * given set of ids. The two fill functions clear the grid, write each database row into the empty
 * last line and add a new one behind it, then have SalesCalc::CalcAmounts derive the totals.
 * Delivery notes also bring their header charges and discounts, while an enquiry brings the
 * customer's name and address.
 */
#include "sales/engine/SalesConversions.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "platform/Messages.h"
#include "sales/engine/SalesCalc.h"
#include "sales/engine/SalesDelete.h"

namespace sales::convert {

namespace {
// Day and month are not padded: the fifth of March starts "5 / 3" with the separator used here.
QString dmy(const QDate& d, const QString& sep)
{
    return QString::number(d.day()) + sep + QString::number(d.month()) + sep + QString::number(d.year());
}

QVector<ListEntry> noteEntries(const QVector<sd::Row>& rows)
{
    QVector<ListEntry> out;
    for (const sd::Row& r : rows)
        out.push_back({r.id(QStringLiteral("VchID")),
                       r.text(QStringLiteral("VchNo")) + QStringLiteral(" - ") + dmy(r.date(QStringLiteral("VchDate")), QStringLiteral(" / "))});
    return out;
}

// Ends inside the WHERE clause with a space, so that callers can append further conditions
// starting with AND.
const QString kNotes = QStringLiteral("SELECT VchID, VchNo, VchDate FROM tblStockJournal WHERE VchType = 'Delivery Note' ");
}  // namespace

// A note whose ProcessedToSales is null counts as open, just like one with 0.
QVector<ListEntry> OpenDeliveryNotes(sd::Db& db, qint64 PartyID)
{
    return noteEntries(db.rows(kNotes + QStringLiteral("AND LedgerID = ? AND COALESCE(ProcessedToSales, 0) = 0 "
                                                       "ORDER BY VchDate, VchID"),
                               {PartyID}));
}

// Does not look at ProcessedToSales, so notes already taken into a bill are still listed. An empty
// id list returns early, since an IN clause without values is not valid SQL.
QVector<ListEntry> DeliveryNotesOf(sd::Db& db, const QString& NoteIDs)
{
    const QVector<qint64> ids = IdList(NoteIDs);
    if (ids.isEmpty())
        return {};
    sd::Params p;
    const QString in = sd::idMarks(ids, p);
    return noteEntries(db.rows(kNotes + QStringLiteral("AND VchID IN (%1) ORDER BY VchDate, VchID").arg(in), p));
}

// Replaces the bill's lines and header charges with those of the notes in NoteIDs. Without ids the
// bill is left cleared and the call returns true before any totals are recalculated. False means a
// note had an unknown tax type; the lines are filled and calculated even then.
bool ConvertDeliveryNote(sd::Db& db, SalesBill& b, VchTypeClass& vch)
{
    ItemGrid& g = b.msg;
    g.clearLines();
    b.DiscPer = 0;
    b.DeliveryNote.clear();
    b.OtherExp = b.DiscountAmt = b.CashDisc = b.RoundOff = 0;
    b.Narration.clear();
    vch.blnFromDeliveryNote = false;
    const QVector<qint64> ids = IdList(b.NoteIDs);
    if (ids.isEmpty())
        return true;
    sd::Params p;
    const QString in = sd::idMarks(ids, p);
    // With batch codes off, the query returns an empty text under the same column name, so the
    // loop below can read BatchCode either way, and the batch is left out of the grouping.
    const bool batches = AppState.gblnBatchCode;
    const QString batch = batches ? QStringLiteral("d.BatchCode") : QStringLiteral("''");
    // One line per item and everything that sets its price, tax, batch and dates apart.
    const QString sql =
        QStringLiteral("SELECT d.ExpiryDate, d.MfgDate, i.RateInclusive, SUM(d.QtyOut + d.QtyIN) AS Qty, %1 AS BatchCode, "
                       "d.HSerialNos, SUM(d.Free) AS Free, i.BlnTaxONMRP, AVG(d.iCessPer) AS iCessPer, i.Unit, "
                       "i.Description, i.ProductTypeID, i.ItemName, i.ItemCode, i.ItemID, d.TaxPer, d.Prate AS Prate1, "
                       "d.Srate AS Srate1, d.mrp AS MRP1, d.Disper AS ItemDiscountPer, d.DisAmount AS ItemDiscount "
                       "FROM tblItemMaster i, tblStockJournalDetail d WHERE i.ItemID = d.ItemID AND d.VchID IN (%2) "
                       "GROUP BY d.ExpiryDate, d.MfgDate, i.RateInclusive, d.HSerialNos, d.Disper, d.DisAmount, d.TaxPer, "
                       "i.BlnTaxONMRP%3, d.Srate, d.Prate, d.mrp, d.TaxInclusive, i.Unit, i.Description, i.ProductTypeID, "
                       "i.ItemName, i.ItemCode, i.ItemID ORDER BY i.ItemName")
            .arg(batch, in, batches ? QStringLiteral(", d.BatchCode") : QString());
    const bool barcode = AppState.gblnBatchCode && vch.BlnUseBatchCodeasBarCode;
    int n = 0;
    // Rows that agree in all grouped columns arrive as one: 3 and 2 pieces of an item at the same
    // rate from two notes make a line of 5, while different rates make two lines.
    for (const sd::Row& r : db.rows(sql, p)) {
        vch.blnFromDeliveryNote = true;
        // The last row is the empty one. addRow at the end of the loop puts a new empty row behind
        // it, so the grid ends with a blank line for entry.
        const int row = g.rows() - 1;
        const QString code = r.text(QStringLiteral("BatchCode"));
        const auto num0 = [&](const char* c) { return r.text(QString::fromLatin1(c)).isEmpty() ? QStringLiteral("0") : r.text(QString::fromLatin1(c)); };
        g.setText(row, colSlNo, QString::number(++n));
        g.setText(row, g.colBatchCode, code);
        // The visible serial number cell shows " : " in place of each stored separator, while
        // colHSerialNos below keeps the stored text.
        if (!r.text(QStringLiteral("HSerialNos")).isEmpty())
            g.setText(row, g.colSerialNo, r.text(QStringLiteral("HSerialNos")).replace(QStringLiteral("æ"), QStringLiteral(" : ")));
        g.setText(row, g.colItemCode, r.text(QStringLiteral("ItemCode")));
        g.setText(row, colItemName, r.text(QStringLiteral("ItemName")));
        g.setText(row, colMRP, fig::amount(r.num(QStringLiteral("MRP1"))));
        g.setText(row, colQty, fig::qty(r.num(QStringLiteral("Qty"))));
        g.setText(row, colFree, fig::qty(r.num(QStringLiteral("Free"))));
        g.setText(row, colRate, fig::amount(r.num(QStringLiteral("Srate1"))));
        g.setText(row, colItemDiscPer, fig::amount(r.num(QStringLiteral("ItemDiscountPer"))));
        g.setText(row, colItemDiscAmt, fig::amount(r.num(QStringLiteral("ItemDiscount"))));
        g.setText(row, colTaxPer, fig::amount(r.num(QStringLiteral("TaxPer"))));
        g.setText(row, colCessPer, fig::amount(r.num(QStringLiteral("iCessPer"))));
        g.setText(row, colRateInclusive, r.num(QStringLiteral("RateInclusive")) == 1 ? QStringLiteral("YES") : QStringLiteral("NO"));
        g.setText(row, colCostRate, fig::amount(r.num(QStringLiteral("Prate1"))));
        g.setText(row, colHSerialNos, num0("HSerialNos"));
        g.setText(row, colUnit, num0("Unit"));
        g.setText(row, colDescription, num0("Description"));
        g.setText(row, colProductTypeID, num0("ProductTypeID"));
        g.setText(row, colBlnCessOnTax, num0("BlnTaxONMRP"));
        g.setText(row, colBatchKey, code);
        if (barcode)
            g.setText(row, colBatchCodePart, code);
        g.setText(row, colExpiry, r.text(QStringLiteral("ExpiryDate")));
        g.setText(row, colMfgDate, r.text(QStringLiteral("MfgDate")));
        g.setText(row, colOriginalMRP, fig::amount(r.num(QStringLiteral("MRP1"))));
        g.setRowData(row, r.id(QStringLiteral("ItemID")));
        g.addRow();
    }

    // The notes' header: each listed in the delivery-note box, their charges and discounts summed.
    sd::Params hp;
    const QString hin = sd::idMarks(ids, hp);
    // Summed unrounded over the notes and rounded once, when it becomes DiscountAmt.
    double otherDisc = 0;
    bool ok = true;
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT VchDate, VchNo, OtherExp, otherDisc, CashDiscount, RoundOff, "
                                                   "TaxType, Narration, USerNarration, SalesManID FROM tblStockJournal "
                                                   "WHERE VchID IN (%1) ORDER BY VchDate, VchID")
                                        .arg(hin),
                                    hp)) {
        b.DeliveryNote += QStringLiteral("Date : ") + r.date(QStringLiteral("VchDate")).toString(QStringLiteral("dd-MMM-yyyy")) +
                          QStringLiteral(" - VchNo: ") + r.text(QStringLiteral("VchNo")) + QStringLiteral(",\r\n");
        b.OtherExp = fig::roundAmount(b.OtherExp + r.num(QStringLiteral("OtherExp")));
        otherDisc += r.num(QStringLiteral("otherDisc"));
        b.CashDisc = fig::roundAmount(b.CashDisc + r.num(QStringLiteral("CashDiscount")));
        // In mode 4 CalcAmounts leaves RoundOff alone, so the notes' own round-off must be carried
        // over here. The other modes except 0 work it out afresh.
        if (vch.RoundOffMode == 4)
            b.RoundOff = fig::roundAmount(b.RoundOff + r.num(QStringLiteral("RoundOff")));
        // Each note sets the bill's tax mode again, so with mixed types the latest note by date
        // and id decides. An unknown type leaves the mode as it was.
        const QString tax = r.text(QStringLiteral("TaxType")).trimmed().toUpper();
        if (tax == u"VAT" || tax == u"KGST")
            b.TaxModeIdx = TaxVAT;
        else if (tax == u"<NONE>")
            b.TaxModeIdx = TaxNone;
        else if (tax == u"CST")
            b.TaxModeIdx = TaxCST;
        else if (ok) {
            sd::MsgBox(QStringLiteral("The delivery note ") + r.text(QStringLiteral("VchNo")) + QStringLiteral(" has the tax type '") +
                           r.text(QStringLiteral("TaxType")) + QStringLiteral("', which a bill does not know."),
                       sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
            // The rest of this note is still taken over before the loop stops, so its charges are
            // in the bill but those of later notes are not.
            ok = false;
        }
        if (!r.text(QStringLiteral("Narration")).isEmpty())
            b.Narration += u' ' + r.text(QStringLiteral("Narration")) + u' ' + r.text(QStringLiteral("USerNarration")) +
                           QStringLiteral("\r\n");
        // A later note's salesman replaces an earlier one, but only if the bill's list accepts the
        // id.
        if (r.id(QStringLiteral("SalesManID")) > 0 && b.SalesMen.select(r.id(QStringLiteral("SalesManID"))))
            b.SalesManID = r.id(QStringLiteral("SalesManID"));
        if (!ok)
            break;
    }
    // The notes' discount is an invoice discount given as an amount.
    b.lblDiscount = QStringLiteral("Invoice Discount:");
    // These boxes must be set before CalcAmounts, which then derives the percentage from the
    // amount: a discount of 10 on lines of 200 gives 5. DiscPerTag has to be 0, or CalcAmounts
    // would label it a customer discount and close the amount box. If the notes have no discount,
    // CalcAmounts opens both boxes again.
    b.DiscPerEnabled = false;
    b.DiscPerBold = false;
    b.DiscAmtEnabled = true;
    b.DiscPerTag = 0;
    b.DiscountAmt = fig::roundAmount(otherDisc);
    SalesCalc(b, vch).CalcAmounts();
    return ok;
}

namespace {
QVector<ListEntry> enquiryEntries(const QVector<sd::Row>& rows)
{
    QVector<ListEntry> out;
    for (const sd::Row& r : rows)
        out.push_back({r.id(QStringLiteral("EnqID")), r.text(QStringLiteral("EnqNo")) + QStringLiteral(" [ ") +
                                                          dmy(r.date(QStringLiteral("EnqDate")), QStringLiteral(" / ")) +
                                                          QStringLiteral(" ] ") + r.text(QStringLiteral("CustomerName"))});
    return out;
}
}  // namespace

// An enquiry is offered only if both its status and its processed flag say it is still open.
QVector<ListEntry> OpenEnquiries(sd::Db& db)
{
    return enquiryEntries(db.rows(QStringLiteral("SELECT EnqID, EnqNo, EnqDate, CustomerName FROM tblEnquiry WHERE "
                                                 "Status = 'To Be Processed' AND COALESCE(ProcessedToSales, 0) = 0 "
                                                 "ORDER BY EnqDate, EnqNo, EnqID")));
}

// Selects by id alone, so enquiries already processed are found too. No ids give an empty list
// without a query.
QVector<ListEntry> EnquiriesOf(sd::Db& db, const QString& EnqIds)
{
    const QVector<qint64> ids = IdList(EnqIds);
    if (ids.isEmpty())
        return {};
    sd::Params p;
    const QString in = sd::idMarks(ids, p);
    return enquiryEntries(
        db.rows(QStringLiteral("SELECT EnqID, EnqNo, EnqDate, CustomerName FROM tblEnquiry WHERE EnqID IN (%1) ORDER BY EnqDate, EnqNo, EnqID")
                    .arg(in),
                p));
}

// Replaces the bill's lines with the enquiry's items in their SlNo order. The customer's details
// come with every joined row, so the loop sets them again each time to the same values. An enquiry
// without items yields no rows: party name and address stay empty, PartyID keeps its value, and
// the totals are calculated over the cleared grid.
void FillFromEnquiry(sd::Db& db, SalesBill& b, const VchTypeClass& vch, qint64 EnqID)
{
    ItemGrid& g = b.msg;
    g.clearLines();
    b.Party.clear();
    b.PartyAddress.clear();
    const QVector<sd::Row> rows = db.rows(
        QStringLiteral("SELECT e.CustomerName, e.CustAddress, e.LandPhone, e.MObilePhone, d.ItemID, d.Qty, d.Rate, "
                       "i.ItemCode, i.ItemName, i.MRP, i.GstPer, i.RateInclusive, i.Unit, i.Description, i.ProductTypeID, "
                       "i.BlnTaxONMRP, i.BlnExpiry, i.MaxDiscPer FROM tblEnquiry e, tblEnquiryItem d, tblItemMaster i "
                       "WHERE d.ItemID = i.ItemID AND e.EnqID = d.EnqID AND e.EnqID = ? ORDER BY d.SlNo"),
        {EnqID});
    for (const sd::Row& r : rows) {
        b.PartyID = 100;
        b.Party = r.text(QStringLiteral("CustomerName"));
        // Address, land phone and mobile each on a line of their own, as a ledger's address lines print.
        QStringList lines;
        // Blank parts are skipped, so a customer without a land phone gets no empty line in the
        // address.
        for (const char* c : {"CustAddress", "LandPhone", "MObilePhone"})
            if (const QString t = r.text(QLatin1String(c)).trimmed(); !t.isEmpty())
                lines << t;
        b.PartyAddress = lines.join(QStringLiteral("\r\n"));
        const int row = g.rows() - 1;
        const auto or0 = [&](const char* c) { return r.text(QString::fromLatin1(c)).isEmpty() ? QStringLiteral("0") : r.text(QString::fromLatin1(c)); };
        g.setText(row, g.colItemCode, or0("ItemCode"));
        g.setText(row, colItemName, or0("ItemName"));
        g.setText(row, colMRP, fig::amount(r.num(QStringLiteral("MRP"))));
        g.setText(row, colOriginalMRP, fig::amount(r.num(QStringLiteral("MRP"))));
        g.setText(row, colQty, fig::qty(r.num(QStringLiteral("Qty"))));
        g.setText(row, colFree, QStringLiteral("0"));
        g.setText(row, colRate, fig::amount(r.num(QStringLiteral("Rate"))));
        g.setText(row, colTaxPer, fig::amount(r.num(QStringLiteral("GstPer"))));
        // CalcAmounts fills in the taxable, tax and cess cells afterwards. The cost rate stays 0,
        // as the query brings none, so these lines add nothing to the cost value from which the
        // profit is figured.
        for (const int c : {int(colItemDiscPer), int(colItemDiscAmt), int(colTaxableAmt), int(colTaxAmt), int(colCessAmt),
                            int(colScheduleNo), int(colCostRate), int(colHSerialNos)})
            g.setText(row, c, QStringLiteral("0"));
        // The rate is taken as the item sells: with or without tax in it.
        g.setText(row, colRateInclusive, r.num(QStringLiteral("RateInclusive")) == 1 ? QStringLiteral("YES") : QStringLiteral("NO"));
        g.setText(row, colUnit, or0("Unit"));
        g.setText(row, colDescription, or0("Description"));
        g.setText(row, colProductTypeID, or0("ProductTypeID"));
        g.setText(row, colBlnCessOnTax, or0("BlnTaxONMRP"));
        g.setText(row, colIsExpiryApplicable, or0("BlnExpiry"));
        g.setText(row, colMaxDiscPer, or0("MaxDiscPer"));
        g.setRowData(row, r.id(QStringLiteral("ItemID")));
        g.addRow();
    }
    // Runs after the loop because the invoice discount can be shared out only once all lines are
    // in the grid.
    SalesCalc(b, vch).CalcAmounts();
}

}  // namespace sales::convert
