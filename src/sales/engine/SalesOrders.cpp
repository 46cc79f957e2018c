/*
 * Turns a customer's open sales order into a bill. OpenOrders lists the orders a party can still
 * be billed for, and the id picked there goes to FillFromOrder, which copies the order's header
 * into the bill, empties the grid and writes one row for each order line with a balance left. The
 * header comes first because an unknown tax type stops the work before the lines are touched.
 * CalcAmounts runs last, over the finished header and lines.
 */
#include "sales/engine/SalesOrders.h"

#include "core/Figures.h"
#include "platform/Messages.h"
#include "sales/engine/SalesCalc.h"

#include <QLocale>

namespace sales::orders {

QVector<ListEntry> OpenOrders(sd::Db& db, qint64 PartyID)
{
    QVector<ListEntry> out;
    // COALESCE makes an order whose Processed or Cancelled is null count as open.
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT InvId, InvNo, InvDate FROM tblOrder WHERE VchType = 'SalesOrder' "
                                                   "AND COALESCE(Processed, 0) = 0 AND COALESCE(Cancelled, 0) = 0 "
                                                   "AND LedgerId = ? ORDER BY InvId, InvDate"),
                                    {PartyID})) {
        const QDate d = r.date(QStringLiteral("InvDate"));
        // The C locale gives English month names whatever the machine is set to, as in "SO12,
        // 5/March/2024".
        out.push_back({r.id(QStringLiteral("InvId")), r.text(QStringLiteral("InvNo")) + QStringLiteral(", ") +
                                                          QString::number(d.day()) + u'/' + QLocale::c().monthName(d.month()) +
                                                          u'/' + QString::number(d.year())});
    }
    return out;
}

bool FillFromOrder(sd::Db& db, SalesBill& b, const VchTypeClass& vch, qint64 OrderID)
{
    const auto head = db.first(QStringLiteral("SELECT * FROM tblOrder WHERE InvId = ?"), {OrderID});
    // The link to an order is cut first and set again only at the end of the header, so a refused
    // or missing order never leaves the bill tied to it.
    b.OrderID = 0;
    // A missing order only clears the order text; the rest of the header stays, the grid is still
    // emptied below and the result is true.
    if (!head) {
        b.Order.clear();
    } else {
        const sd::Row& h = *head;
        b.VchDate = h.date(QStringLiteral("InvDate"));
        const QString mop = h.text(QStringLiteral("MOP")).trimmed().toUpper();
        // A payment text other than these four gives -1, and the bill then keeps the mode it had.
        const int mopIdx = mop == u"CASH" ? MopCash : mop == u"CREDIT" ? MopCredit : mop == u"CARD" ? MopCard
                         : mop == u"MIXED" ? MopMixed : -1;
        if (mopIdx >= 0)
            b.MOP = mopIdx;
        const QString tax = h.text(QStringLiteral("TaxType")).trimmed();
        // TaxOnMRP is compared here, ahead of taxModeOfText, which handles the remaining texts; a
        // negative result means the text is unknown.
        const int mode = tax.compare(QStringLiteral("TaxOnMRP"), Qt::CaseInsensitive) == 0 ? TaxOnMRP : taxModeOfText(tax);
        if (mode < 0) {
            sd::MsgBox(QStringLiteral("The order has the tax type '") + tax + QStringLiteral("', which a bill does not know."),
                       sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
            // By now the bill has already taken the order's date and payment mode, while party,
            // discounts and lines are as before.
            return false;
        }
        b.TaxModeIdx = mode;
        b.PartyID = h.id(QStringLiteral("LedgerId"));
        b.Party = h.text(QStringLiteral("Party"));
        b.Order = h.text(QStringLiteral("InvNo")) + QStringLiteral("  ") + h.date(QStringLiteral("InvDate")).toString(QStringLiteral("dd-MMM-yyyy"));
        b.DiscPer = fig::roundAmount(h.num(QStringLiteral("DiscPer")));
        b.DiscPerTag = fig::roundAmount(h.num(QStringLiteral("CustDiscPer")));
        b.DiscountAmt = fig::roundAmount(h.num(QStringLiteral("Discount")));
        b.OtherExp = fig::roundAmount(h.num(QStringLiteral("OtherExpense")));
        // Round-off, despatch text and price list replace the bill's own only when the order has a
        // value; the other amounts are taken even when zero.
        if (!h.text(QStringLiteral("RoundOFF")).isEmpty())
            b.RoundOff = fig::roundAmount(h.num(QStringLiteral("RoundOFF")));
        if (!h.text(QStringLiteral("DespatchInfo")).isEmpty())
            b.Despatch = h.text(QStringLiteral("DespatchInfo"));
        b.Narration = h.text(QStringLiteral("UserNarration"));
        // The id goes to the bill only if the list could select it, so PriceListID does not name
        // an entry the list lacks. Agent and salesman below follow the same rule.
        if (!h.text(QStringLiteral("PLID")).isEmpty() && b.PriceLists.select(h.id(QStringLiteral("PLID"))))
            b.PriceListID = h.id(QStringLiteral("PLID"));
        // Depends on DiscPerTag set above: a customer percentage of 5 gives the customer caption,
        // 0 the invoice caption.
        b.lblDiscount = b.DiscPerTag > 0 ? QStringLiteral("Customer Discount:") : QStringLiteral("Invoice Discount:");
        if (b.Agents.select(h.id(QStringLiteral("AgentID"))))
            b.AgentID = h.id(QStringLiteral("AgentID"));
        if (b.SalesMen.select(h.id(QStringLiteral("SalesManID"))))
            b.SalesManID = h.id(QStringLiteral("SalesManID"));
        b.OrderID = OrderID;
    }

    ItemGrid& g = b.msg;
    g.clearLines();
    int n = 0;
    // Reads BalQty, not the ordered quantity: of 10 ordered with 4 still due, the bill gets 4, and
    // a line with nothing due is left out. The join also drops a line whose item is no longer in
    // the item master.
    for (const sd::Row& r :
         db.rows(QStringLiteral("SELECT si.ItemId, si.MRP, si.BalQty, si.Free, si.Rate, si.ItemDiscountPer, si.ItemDiscount, "
                                "si.Amount, si.Discount, si.TaxPer, si.TaxAmount, si.RateInclusive, si.Prate, si.HSerialNos, "
                                "si.SerialNos, i.MaxDiscPer, i.BlnExpiry, i.ItemCode, i.ItemName, i.ProductTypeID "
                                "FROM tblOrderItem si, tblItemMaster i WHERE i.ItemID = si.ItemId AND si.InvID = ? AND si.BalQty > 0 "
                                "ORDER BY si.slno"),
                 {OrderID})) {
        // The last row is the empty one; addRow at the end of each pass supplies the next.
        const int row = g.rows() - 1;
        const qint64 item = r.id(QStringLiteral("ItemId"));
        // Empty or null columns become "0", so that the cells filled this way are never blank.
        const auto or0 = [&](const char* c) {
            return r.text(QString::fromLatin1(c)).isEmpty() ? QStringLiteral("0") : r.text(QString::fromLatin1(c));
        };
        g.setText(row, colSlNo, QString::number(++n));
        g.setText(row, g.colItemCode, r.text(QStringLiteral("ItemCode")));
        g.setText(row, colItemName, or0("ItemName"));
        g.setText(row, colMRP, fig::amount(r.num(QStringLiteral("MRP"))));
        g.setText(row, colQty, fig::qty(r.num(QStringLiteral("BalQty"))));
        if (!r.text(QStringLiteral("Free")).isEmpty())
            g.setText(row, colFree, fig::qty(r.num(QStringLiteral("Free"))));
        g.setText(row, colRate, fig::amount(r.num(QStringLiteral("Rate"))));
        g.setText(row, colItemDiscPer, fig::amount(r.num(QStringLiteral("ItemDiscountPer"))));
        g.setText(row, colItemDiscAmt, fig::amount(r.num(QStringLiteral("ItemDiscount"))));
        g.setText(row, colAmount, fig::amount(r.num(QStringLiteral("Amount"))));
        g.setText(row, colBillDiscount, fig::amount(r.num(QStringLiteral("Discount"))));
        g.setText(row, colTaxPer, fig::amount(r.num(QStringLiteral("TaxPer"))));
        g.setText(row, colTaxAmt, fig::amount(r.num(QStringLiteral("TaxAmount"))));
        g.setText(row, colRateInclusive, r.num(QStringLiteral("RateInclusive")) != 0 ? QStringLiteral("YES") : QStringLiteral("NO"));
        g.setText(row, colCostRate, fig::amount(r.num(QStringLiteral("Prate"))));
        // The cell is filled only when HSerialNos has text. It shows "0" if SerialNos is empty,
        // else HSerialNos with each ">^" turned into " : ".
        if (!r.text(QStringLiteral("HSerialNos")).isEmpty())
            g.setText(row, g.colSerialNo, r.text(QStringLiteral("SerialNos")).isEmpty()
                                              ? QStringLiteral("0")
                                              : r.text(QStringLiteral("HSerialNos")).replace(QStringLiteral(">^"), QStringLiteral(" : ")));
        g.setText(row, colProductTypeID, or0("ProductTypeID"));
        g.setText(row, colIsExpiryApplicable, or0("BlnExpiry"));
        g.setText(row, colMaxDiscPer, or0("MaxDiscPer"));
        g.setText(row, colOriginalMRP, fig::amount(r.num(QStringLiteral("MRP"))));
        // The line's own item's batch: one in stock (the most on hand), else any. An expired batch
        // is taken too, with its date: the save then says it is expired.
        const auto batch = db.first(QStringLiteral("SELECT BatchCode, ExpiryDate, MfgDate FROM vwStockQty WHERE ItemID = ? "
                                                   "ORDER BY CASE WHEN QOH > 0 THEN 0 ELSE 1 END, QOH DESC, StockID"),
                                    {item});
        if (batch && !batch->text(QStringLiteral("BatchCode")).isEmpty()) {
            g.setText(row, g.colBatchCode, batch->text(QStringLiteral("BatchCode")));
            g.setText(row, colBatchKey, batch->text(QStringLiteral("BatchCode")));
            // Dates are written only for items that carry an expiry; a missing date leaves its
            // cell empty.
            if (r.num(QStringLiteral("BlnExpiry")) == 1) {
                const QDate exp = batch->date(QStringLiteral("ExpiryDate")), mfg = batch->date(QStringLiteral("MfgDate"));
                g.setText(row, colExpiry, exp.isValid() ? exp.toString(QStringLiteral("dd/MMM/yyyy")) : QString());
                g.setText(row, colMfgDate, mfg.isValid() ? mfg.toString(QStringLiteral("dd/MMM/yyyy")) : QString());
            }
        }
        // The row data holds the item id, by which the offer and print code tell an item line from
        // an empty row.
        g.setRowData(row, item);
        g.addRow();
    }
    // Amounts copied from the order belong to its full quantities, so they are worked out again
    // for what is billed now.
    SalesCalc(b, vch).CalcAmounts();
    return true;
}

}  // namespace sales::orders
