/*
 * Applies the shop's running offers to the item lines of a bill and can take them back.
 * ApplyOffers drops the free lines of an earlier run, keeps a copy of the grid in the bill, then
 * looks up one offer per item line. It writes the free quantity, rate discount or fixed price into
 * that line, or hands an offer with its own item list to applyFreeItems. RevertOffers puts the
 * kept copy back, so it has something to restore only after ApplyOffers. Both change the shared
 * bill and end with CalcAmounts to bring the totals in line with the grid.
 */
#include "sales/engine/SalesOffers.h"

#include "books/Stock.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/db/Db.h"
#include "sales/engine/SalesCalc.h"
#include "sales/engine/SalesLines.h"

#include <cmath>

namespace sales {

namespace {
bool sameMrp(double a, double b)
{
    return std::abs(a - b) < 0.005;
}
}  // namespace

double OfferFreeQty(double qty, double buyQty, double offerQty)
{
    // The guard also keeps a zero buy quantity out of the division below.
    if (buyQty <= 0 || offerQty <= 0 || qty < buyQty)
        return 0;
    // With buy 3 and offer 1, a quantity of 7.5 floors to 7, 7 / 3 floors to 2, and 2 are free.
    return std::floor(std::floor(qty) / buyQty) * offerQty;
}

int SalesOffers::checkItemRowPos(const ItemGrid& g, qint64 ItemID, const QString& BatchCode, double MRP)
{
    // Rows are searched from 1, which leaves 0 free to mean that no line matches.
    for (int r = 1; r < g.rows(); ++r)
        if (g.rowData(r) == ItemID &&
            mdlStock::GetBatchCode(g.text(r, g.colBatchCode).trimmed()).compare(BatchCode.trimmed(), Qt::CaseInsensitive) == 0 &&
            sameMrp(g.num(r, colMRP), MRP))
            return r;
    return 0;
}

void SalesOffers::RevertOffers()
{
    // Without a kept copy the lines stay as they are; the flag and the totals are still brought up
    // to date.
    if (b_.LinesBeforeOffers.rows() > 0)
        b_.msg = b_.LinesBeforeOffers;
    b_.OffersApplied = false;
    SalesCalc(b_, vch_).CalcAmounts();
}

void SalesOffers::ApplyOffers()
{
    ItemGrid& g = b_.msg;
    // Goes upwards because removing a row moves the ones below it.
    for (int r = g.rows() - 1; r >= 1; --r)
        if (g.text(r, colOfferLine).trimmed() == u"1")
            g.removeRow(r);
    g.ensureEntryRow();
    // Copied after the old offer lines are gone and before a cell changes, so a revert brings back
    // neither.
    b_.LinesBeforeOffers = g;
    const int count = g.rows();
    for (int r = 1; r < count; ++r) {
        if (g.rowData(r) <= 0)
            continue;
        // Offers are kept per batch; without batch codes a line names its item and MRP only.
        const QString batch = mdlStock::GetBatchCode(g.text(r, g.colBatchCode).trimmed());
        QString sql = QStringLiteral("SELECT OfferID, BUyQty, OfferQty, RateDiscountPer, FixedPrice, OfferItems FROM tblOffers "
                                     "WHERE ItemID = ? AND ROUND(MRP, 2) = ROUND(CAST(? AS DOUBLE PRECISION), 2) "
                                     "AND StartDate <= ? AND EndDate >= ?");
        // The bill date is bound twice, for start and end; an offer counts on both its first and
        // its last day.
        sd::Params p{g.rowData(r), g.num(r, colMRP), b_.VchDate, b_.VchDate};
        if (AppState.gblnBatchCode) {
            sql += QStringLiteral(" AND BatchCode = ?");
            p << batch;
        }
        // When several offers match a line, the one with the lowest OfferID is taken.
        const auto offer = db_.first(sql + QStringLiteral(" ORDER BY OfferID LIMIT 1"), p);
        if (!offer)
            continue;
        const double buy = offer->num(QStringLiteral("BUyQty")), get = offer->num(QStringLiteral("OfferQty"));
        const double rateDisc = offer->num(QStringLiteral("RateDiscountPer")), fixed = offer->num(QStringLiteral("FixedPrice"));
        const QString items = offer->text(QStringLiteral("OfferItems")).trimmed();
        const double qty = g.num(r, colQty);
        if (buy > qty)
            continue;
        if (!items.isEmpty()) {
            applyFreeItems(r, items, buy, get, rateDisc, fixed);
            continue;
        }
        // The three benefits are independent, so one offer can set free quantity, discount and
        // rate together.
        if (get > 0) {
            g.setText(r, colFree, fig::qty(OfferFreeQty(qty, buy, get)));
            b_.OffersApplied = true;
        }
        if (rateDisc > 0) {
            g.setText(r, colRateDiscPer, fig::text(rateDisc));
            b_.OffersApplied = true;
        }
        if (fixed > 0) {
            g.setText(r, colRate, fig::amount(fixed));
            b_.OffersApplied = true;
        }
    }
    g.ensureEntryRow();
    SalesCalc(b_, vch_).CalcAmounts();
}

void SalesOffers::applyFreeItems(int source, const QString& offerItems, double buyQty, double offerQty, double rateDisc,
                                 double fixedPrice)
{
    ItemGrid& g = b_.msg;
    SalesLines lines(db_, b_, vch_);
    const QStringList entries = offerItems.split(QStringLiteral("||"));
    // Starts at 1 because each entry follows a "||": "||12//B7//50" splits into an empty piece and
    // item 12, batch B7, MRP 50.
    for (int e = 1; e < entries.size(); ++e) {
        const QStringList part = entries[e].split(QStringLiteral("//"));
        const qint64 item = static_cast<qint64>(fig::value(part.value(0)));
        const QString batch = part.value(1).trimmed();
        const double mrp = fig::value(part.value(2));
        // A free batch sold out or removed since the offer was made gives nothing.
        const auto stock = db_.first(QStringLiteral("SELECT BatchUnique, BatchCode, BlnExpiry, ExpiryDate, MfgDate FROM vwStockQty "
                                                    "WHERE ItemID = ? AND BatchCode = ? AND ROUND(MRP, 2) = "
                                                    "ROUND(CAST(? AS DOUBLE PRECISION), 2) ORDER BY StockID LIMIT 1"),
                                     {item, batch, mrp});
        if (!stock)
            continue;
        int b = checkItemRowPos(g, item, batch, mrp);
        if (b == 0) {
            // No line has this item yet, so the empty last row takes it.
            b = g.rows() - 1;
            // Comes before the cells below are written, so that the offer's own MRP and batch have
            // the last word.
            lines.GetItemDetails(item, b, batch, fig::text(mrp));
            g.setText(b, colOfferLine, QStringLiteral("1"));
            g.setText(b, colMRP, fig::amount(mrp));
            g.setText(b, colOriginalMRP, fig::amount(mrp));
            // The free goods go out of the offer's batch.
            if (AppState.gblnBatchCode) {
                const QString key = stock->text(QStringLiteral("BatchUnique"));
                g.setText(b, g.colBatchCode, key);
                g.setText(b, colBatchKey, key);
                g.setText(b, colBatchCodePart, stock->text(QStringLiteral("BatchCode")));
                if (stock->num(QStringLiteral("BlnExpiry")) == 1) {
                    const QDate exp = stock->date(QStringLiteral("ExpiryDate")), mfg = stock->date(QStringLiteral("MfgDate"));
                    g.setText(b, colExpiry, exp.isValid() ? exp.toString(QStringLiteral("dd/MMM/yyyy")) : QString());
                    g.setText(b, colMfgDate, mfg.isValid() ? mfg.toString(QStringLiteral("dd/MMM/yyyy")) : QString());
                }
            }
            b_.OffersApplied = true;
        }
        if (offerQty > 0) {
            // Counted from the quantity of the line that earned the offer, not from the free
            // item's line.
            g.setText(b, colFree, fig::qty(OfferFreeQty(g.num(source, colQty), buyQty, offerQty)));
            b_.OffersApplied = true;
        } else {
            g.setText(b, colQty, fig::qty(1));
        }
        if (rateDisc > 0)
            g.setText(b, colRateDiscPer, fig::text(rateDisc));
        if (fixedPrice > 0)
            g.setText(b, colRate, fig::amount(fixedPrice));
        // Gives the next entry an empty last row to fill.
        g.ensureEntryRow();
    }
}

}  // namespace sales
