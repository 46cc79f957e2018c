// The batch combo of a bill line: its item's batch keys, and a key chosen or typed.
#include "sales/engine/SalesLines.h"

#include "books/Stock.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/db/Db.h"
#include "platform/Tray.h"
#include "sales/engine/SalesCalc.h"

#include <cmath>

namespace sales {

QStringList SalesLines::BatchKeys(int r)
{
    const qint64 item = b_.msg.rowData(r);
    if (item <= 0)
        return {};
    // A saved bill (or one from delivery notes) may hold a batch sold out since.
    const bool all = vch_.blnEditMode || vch_.blnFromDeliveryNote;
    QStringList keys;
    // Within a batch code the highest MRP comes first, and StockID settles ties so that the list
    // keeps a stable order.
    for (const sd::Row& s : db_.rows(QStringLiteral("SELECT BatchUnique FROM vwStockQty WHERE ItemID = ?") +
                                         (all ? QString() : QStringLiteral(" AND QOH > 0")) +
                                         QStringLiteral(" ORDER BY BatchCode, MRP DESC, StockID"),
                                     {item}))
        keys << s.text(QStringLiteral("BatchUnique"));
    return keys;
}

// Empties the cost and both MRP cells and leaves the totals alone; unlike ChooseBatch and
// BatchTyped it does not recalculate.
void SalesLines::ClearBatchChoice(int r)
{
    ItemGrid& g = b_.msg;
    for (int c : {int(colCostRate), int(colMRP), int(colOriginalMRP)})
        g.setText(r, c, QString());
}

// Fills the line from the stock row first, then lets the price list override MRP, rate or
// discount, and recalculates last. The order matters, because the price list works on the rates
// just written to the cells.
void SalesLines::ChooseBatch(int r, const QString& key)
{
    ItemGrid& g = b_.msg;
    g.setText(r, g.colBatchCode, key);
    const auto s = db_.first(QStringLiteral("SELECT BatchCode, QOH, Srate, CRate, MRP, Prate, BlnExpiry, ExpiryDate, MfgDate "
                                            "FROM vwStockQty WHERE BatchUnique = ?"),
                             {key});
    if (!s)
        return;
    b_.QOHText = fig::text(s->num(QStringLiteral("QOH")));
    g.setText(r, colBatchCodePart, mdlStock::GetBatchCode(s->text(QStringLiteral("BatchCode"))));
    const double mrp = s->num(QStringLiteral("MRP")), srate = s->num(QStringLiteral("Srate"));
    g.setText(r, colCostRate, fig::amount(s->num(QStringLiteral("CRate"))));
    g.setText(r, colMRP, fig::amount(mrp));
    g.setText(r, colOriginalMRP, fig::amount(mrp));
    g.setText(r, colPRate, fig::amount(s->num(QStringLiteral("Prate"))));
    // Both dates are written even when they are blank, which removes those of a batch chosen
    // earlier on this line.
    const bool expiry = s->num(QStringLiteral("BlnExpiry")) == 1;
    const QDate exp = s->date(QStringLiteral("ExpiryDate")), mfg = s->date(QStringLiteral("MfgDate"));
    g.setText(r, colExpiry, expiry && exp.isValid() ? exp.toString(QStringLiteral("dd/MMM/yyyy")) : QString());
    g.setText(r, colMfgDate, expiry && mfg.isValid() ? mfg.toString(QStringLiteral("dd/MMM/yyyy")) : QString());
    if (b_.PriceLists.chosen())
        b_.PriceListText = b_.PriceLists.text();
    // Under "MRP=AUTO" the line sells at the batch's MRP instead of its sale rate.
    const bool mrpAuto = b_.PriceListText == u"MRP=AUTO";
    g.setText(r, colRate, fig::amount(mrpAuto ? mrp : srate));
    g.setText(r, colBatchKey, key);
    // A warning only: the batch is still taken. A batch that expires on the bill's own date does
    // not warn.
    if (expiry && AppState.gblnExpiry && exp.isValid() && exp < b_.VchDate)
        Module2::ShowBalloon(QStringLiteral(" The item ") + g.text(r, colItemName) + QStringLiteral("  Batch ") +
                             g.text(r, g.colBatchCode) + QStringLiteral(" is Expired on ") + g.text(r, colExpiry));
    // The chosen price list; its MRP is what the line shows, while the original MRP keeps naming
    // the batch the goods go out of.
    if (b_.PriceLists.index < 1)
        b_.PriceLists.select(vch_.DEFPRICELISTID);
    // An index below 1, meaning nothing or the first entry, has just been sent to the default
    // list. select changes nothing when that list is missing, hence the second test; with no entry
    // chosen the bill keeps its previous price list id and text.
    if (b_.PriceLists.chosen()) {
        b_.PriceListID = b_.PriceLists.id();
        b_.PriceListText = b_.PriceLists.text();
    }
    // When the list has no row for this item, the stock prices written above stand.
    if (vch_.BLNPRICELLIST && b_.PriceListID >= 1) {
        if (const auto pl = db_.first(QStringLiteral("SELECT * FROM tblPricelist WHERE PLID = ? AND ItemID = ?"),
                                      {b_.PriceListID, g.rowData(r)})) {
            const double per = pl->num(QStringLiteral("SrPercent"));
            const double rate = g.num(r, colRate);
            // Fixed prices: a PLMRP above 0 replaces the MRP shown, and under "MRP=AUTO" it
            // becomes the rate as well; otherwise the rate is PLSrate.
            if (pl->integer(QStringLiteral("blnPercentage")) == 0) {
                const double plMrp = pl->num(QStringLiteral("PLMRP"));
                if (plMrp > 0)
                    g.setText(r, colMRP, fig::rate(plMrp));
                g.setText(r, colRate, fig::rate(mrpAuto && plMrp > 0 ? plMrp : pl->num(QStringLiteral("PLSrate"))));
            } else if (pl->integer(QStringLiteral("BlnShowAsDiscount")) == 1) {
                // The percentage goes into the discount column and the rate stays whole. The sign
                // is dropped, so -10 and 10 both give a discount of 10.
                g.setText(r, colRate, fig::rate(rate));
                g.setText(r, colItemDiscPer, fig::rate(std::abs(per)));
                // A width of 0 hides the column; it is opened so that the user sees the discount
                // the line carries.
                if (g.width(colItemDiscPer) == 0)
                    g.setWidth(colItemDiscPer, 1000);
            } else {
                // The signed percentage moves both MRP and rate. With 10 percent, MRP 250, sale
                // rate 200 and purchase rate 150, the MRP shows 275 and the rate becomes 220 on
                // the sale rate or 165 on the purchase rate. colOriginalMRP stays at 250.
                const bool onSale = pl->text(QStringLiteral("CalculationType")).trimmed().toUpper() == u"BASEDONSRATE";
                const double base = onSale ? rate : g.num(r, colPRate);
                g.setText(r, colMRP, fig::text(mrp + mrp * per / 100));
                g.setText(r, colRate, fig::rate(base + base * per / 100));
            }
        }
    }
    SalesCalc(b_, vch_).CalcAmounts();
}

void SalesLines::BatchTyped(int r, const QString& text, const QStringList& keys)
{
    ItemGrid& g = b_.msg;
    for (const QString& k : keys)
        if (k.compare(text.trimmed(), Qt::CaseInsensitive) == 0) {
            // The key as listed is passed on, not the typed text, because the stock row is looked
            // up by it and the typing may differ in case or outer blanks.
            ChooseBatch(r, k);
            return;
        }
    // Unmatched text stays as typed, while quantity, rate, amounts and dates are emptied so that
    // the line does not go on selling at the previous batch's figures.
    g.setText(r, g.colBatchCode, text);
    for (int c : {int(colMRP), int(colOriginalMRP), int(colQty), int(colRate), int(colTaxableAmt), int(colNetAmt),
                  int(colExpiry), int(colMfgDate)})
        g.setText(r, c, QString());
    SalesCalc(b_, vch_).CalcAmounts();
}

}  // namespace sales
