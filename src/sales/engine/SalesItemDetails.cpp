// Item details for a line filled by id, the party's last rates, the bill's profit and savings.
#include "sales/engine/SalesLines.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "core/db/Db.h"

namespace sales {

// Fills the line in layers: the item master first, then the cost, then the batch and MRP cells. An
// id without a master row leaves the master columns as they were, yet the later steps still run. A
// batch code passed in is not written here; it only keeps the batch cells from being blanked.
void SalesLines::GetItemDetails(qint64 ItemID, int Row, const QString& BatchCode, const QString& MRPText)
{
    ItemGrid& g = b_.msg;
    const int r = Row;
    // An item without a category row is still an item: its line is filled all the same.
    const auto it = db_.first(QStringLiteral("SELECT i.BlnExpiry, i.ROL, i.BlnTaxONMRP, i.ItemCessPer, i.Description, "
                                             "i.ItemCode, i.Unit, i.ItemName, i.MRP, i.Srate, i.Prate, c.Category, "
                                             "i.Manufacturer, i.GstPer, i.CstPer, i.ScheduleNo, i.MaxDiscPer, "
                                             "i.RateInclusive FROM tblItemMaster i LEFT JOIN tblCategories c "
                                             "ON c.CategoryID = i.CategoryID WHERE i.ItemID = ?"),
                              {ItemID});
    // Declared outside the block because it is also the fallback for the cost below; it stays 0
    // when the item isn't found.
    double prate = 0;
    if (it) {
        prate = it->num(QStringLiteral("Prate"));
        g.setRowData(r, ItemID);
        g.setText(r, colSlNo, QString::number(r));
        g.setText(r, g.colItemCode, it->text(QStringLiteral("ItemCode")));
        g.setText(r, colRate, fig::text(it->num(QStringLiteral("Srate"))));
        g.setText(r, colPRate, fig::text(prate));
        g.setText(r, colMRP, fig::text(it->num(QStringLiteral("MRP"))));
        g.setText(r, colOriginalMRP, fig::text(it->num(QStringLiteral("MRP"))));
        g.setText(r, colItemName, it->text(QStringLiteral("ItemName")));
        setTax(r, it->num(QStringLiteral("GstPer")), it->num(QStringLiteral("CstPer")));
        g.setText(r, colRateInclusive, it->num(QStringLiteral("RateInclusive")) == 1 ? QStringLiteral("Yes")
                                                                                     : QStringLiteral("No"));
        g.setText(r, colScheduleNo, it->text(QStringLiteral("ScheduleNo")));
        g.setText(r, colUnit, it->text(QStringLiteral("Unit")));
        g.setText(r, colDescription, it->isNull(QStringLiteral("Description")) ? QStringLiteral("0")
                                                                               : it->text(QStringLiteral("Description")));
        g.setText(r, colROL, fig::text(it->num(QStringLiteral("ROL"))));
        g.setText(r, colBlnCessOnTax, fig::text(it->num(QStringLiteral("BlnTaxONMRP"))));
        g.setText(r, colIsExpiryApplicable, fig::text(it->num(QStringLiteral("BlnExpiry"))));
        g.setText(r, colMaxDiscPer, fig::text(it->num(QStringLiteral("MaxDiscPer"))));
        setCess(r, true, it->num(QStringLiteral("ItemCessPer")));
    }
    // Cost: the average cost of its purchases; an item never purchased here costs its purchase
    // rate, not nothing.
    double cost = prate;
    // The table is looked for first, since querying a missing one would fail.
    if (db_.tableExists(QStringLiteral("tblPurchaseItem"))) {
        const QVariant avg = db_.scalar(QStringLiteral("SELECT AVG(CostRate) FROM tblPurchaseItem WHERE ItemID = ?"), {ItemID});
        // AVG over no rows still returns one row holding null, and that is how an item never
        // purchased is told from one that cost 0. Every purchase line with a cost rate weighs the
        // same whatever its quantity: rates of 10 and 20 give 15.
        if (!avg.isNull())
            cost = avg.toDouble();
    }
    g.setText(r, colCostRate, fig::text(cost));
    // The code and its key are blanked together, so a line refilled without a batch doesn't keep
    // the one chosen for its previous item.
    if (BatchCode.trimmed().isEmpty()) {
        g.setText(r, g.colBatchCode, QString());
        g.setText(r, colBatchKey, QString());
    }
    if (!(fig::value(MRPText) > 0)) {
        g.setText(r, colMRP, MRPText);
        g.setText(r, colOriginalMRP, MRPText);
    }
}

// The first row returned holds the column names, so a result of one row means there is no earlier
// sale to show.
QVector<QStringList> SalesLines::FillLastRates(int r)
{
    QVector<QStringList> out{{QStringLiteral("InvID"), QStringLiteral("InvNo"), QStringLiteral("InvDate"),
                              QStringLiteral("BatchCode"), QStringLiteral("Rate"), QStringLiteral("MRP"),
                              QStringLiteral("ItemDiscountPer"), QStringLiteral("ItemDiscount"), QStringLiteral("Qty"),
                              QStringLiteral("Free")}};
    const qint64 item = b_.msg.rowData(r);
    // A line with no item yet has id 0; the caller still gets the headings.
    if (item <= 0)
        return out;
    // Every sales kind counts, cancelled bills too: what this party was charged before.
    const auto rows = db_.rows(QStringLiteral("SELECT s.InvId, s.InvNo, s.InvDate, l.BatchCode, l.rate, l.mrp, "
                                              "l.ItemDiscountPer, l.ItemDiscount, l.Qty, l.Free FROM tblSales s "
                                              "INNER JOIN tblSalesItem l ON l.InvID = s.InvId WHERE l.ItemId = ? "
                                              "AND s.LedgerId = ? ORDER BY s.InvDate DESC, s.InvId DESC, l.slno LIMIT 8"),
                               {item, b_.PartyID});
    // Newest bill first, the higher id first within a day, eight lines at most. The values must
    // follow the order of the headings above.
    for (const sd::Row& l : rows) {
        const QDate d = l.date(QStringLiteral("InvDate"));
        out << QStringList{QString::number(l.id(QStringLiteral("InvId"))), l.text(QStringLiteral("InvNo")),
                           d.isValid() ? d.toString(QStringLiteral("dd/MMM/yyyy")) : QString(),
                           l.text(QStringLiteral("BatchCode")), fig::amount(l.num(QStringLiteral("rate"))),
                           fig::amount(l.num(QStringLiteral("mrp"))),
                           fig::text(l.num(QStringLiteral("ItemDiscountPer"))),
                           fig::amount(l.num(QStringLiteral("ItemDiscount"))), fig::qty(l.num(QStringLiteral("Qty"))),
                           fig::qty(l.num(QStringLiteral("Free")))};
    }
    return out;
}

// Compares the cost of the goods with their sale value and with the bill amount. For one line of
// quantity 10 with 2 free, cost rate 50 and sale rate 70, cost is 12 x 50 = 600 and sale 10 x 70 =
// 700, a profit of 100 or about 16.67 percent. With a bill amount of 690 the second profit is 90,
// or 15 percent.
QStringList SalesLines::GetExactProfit() const
{
    const ItemGrid& g = b_.msg;
    double cost = 0, sale = 0;
    for (int r = 1; r < g.rows(); ++r) {
        const double qty = g.num(r, colQty), free = g.num(r, colFree);
        // Skips the blank entry row at the end, and also lines whose quantity and free together
        // are negative.
        if (qty + free <= 0)
            continue;
        // Free goods cost money but bring none in, so they count here and not in the sale value.
        // Each line is rounded before adding, which makes the totals the sum of the rounded line
        // amounts.
        cost += fig::roundAmount((qty + free) * g.num(r, colCostRate));
        sale += fig::roundAmount(qty * g.num(r, colSaleRate));
    }
    // Read as it stands, not recalculated here, so the bill's amounts must be up to date before
    // the call.
    const double bill = b_.Balance;
    // Without a cost value the percentage is shown as 0, not left out with the message.
    auto pct = [cost](double profit) { return fig::amount(cost == 0 ? 0 : profit / cost * 100); };
    // Both percentages are taken on cost, not on the sale value.
    return {QStringLiteral("CostValue of products : ") + fig::amount(cost),
            QStringLiteral("SaleValue of products : ") + fig::amount(sale),
            QStringLiteral("Profit (Cost Value Vs Sale Value) : ") + fig::amount(sale - cost) + QStringLiteral(" (") +
                pct(sale - cost) + QStringLiteral(")%"),
            QStringLiteral("Profit (Cost Value Vs Bill Amount): ") + fig::amount(bill - cost) + QStringLiteral(" (") +
                pct(bill - cost) + QStringLiteral(")%")};
}

// Needs nothing but the grid: it only names the quantity, MRP and rate columns, and the shared
// voucher routine works out the figure.
double SalesLines::GetSavings(const ItemGrid& msg)
{
    return voucher::GetSavings(msg, colQty, colMRP, colRate, true);
}

}  // namespace sales
