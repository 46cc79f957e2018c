/*
 * Fills the count grid with lines counted as zero, so that saving the count would bring the listed
 * balances to nothing. The kind of fill and the batch setting together shape one query, whose
 * result rows become grid lines one for one. Nothing is written to the database here; the lines
 * wait in the voucher for the normal save, which posts their differences.
 */
#include "stock/engine/PhysicalStockZero.h"

#include "books/Stock.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "platform/Messages.h"
#include "stock/engine/PhysicalStockLines.h"
#include "stock/engine/StockJournalStore.h"

namespace physical {

namespace {

// The lines of the counts of the fixed kind dated on the count date.
const QString kCounted = QStringLiteral("SELECT d.%1 FROM tblStockJournalDetail d JOIN tblStockJournal j ON j.VchID = d.VchID "
                                        "WHERE j.VchType = 'PhysicalStock' AND j.VchDate = ? AND d.%1 IS NOT NULL");

// Each ? added to the text needs its value added to p at the same point, since the parameters are
// matched by position.
QString query(ZeroKind kind, bool batches, sd::Params& p, const QDate& date)
{
    const QString balance = QStringLiteral("SUM(h.QtyIN) - SUM(h.QtyOut)");
    if (batches) {
        // One row per batch row: its rates, dates and key as stored.
        QString sql = QStringLiteral("SELECT s.ItemID, i.ItemCode, i.ItemName, s.BatchCode, s.BatchUnique, s.Prate, s.Srate, "
                                     "s.MRP, s.ExpiryDateDt AS ExpiryDate, s.MfgDateDt AS MfgDate, i.BlnExpiry, ") +
                      balance +
                      QStringLiteral(" AS QOH FROM tblStockHistory h JOIN tblItemMaster i ON i.ItemID = h.ItemID JOIN "
                                     "tblStock s ON s.ItemID = h.ItemID AND s.BatchUnique = h.BatchUnique WHERE 1 = 1");
        // BalanceZero has no date limit: it sums all movements and instead leaves out what a count
        // on this date already covers. The other kinds take the balance up to and including the
        // count date.
        if (kind != ZeroKind::BalanceZero) {
            sql += QStringLiteral(" AND h.VchDate <= ?");
            p << date;
        }
        if (kind == ZeroKind::BalanceZero) {
            // A NULL batch code would make NOT IN yield NULL and lose the row, hence the COALESCE.
            // The IS NOT NULL in kCounted guards the other side, where a single NULL in the list
            // would let no row through.
            sql += QStringLiteral(" AND COALESCE(h.BatchCode, '') NOT IN (") + kCounted.arg(QStringLiteral("BatchCode")) + u')';
            p << date;
        }
        if (kind == ZeroKind::Negatives) {
            // The test is on the item's total over all dates, not on the batch, and no HAVING
            // follows for this kind. An item with batches of 2 and -5 totals -3, so both batches
            // are listed, with differences of -2 and 5.
            sql += QStringLiteral(" AND COALESCE(i.ProductTypeID, 0) = 0 AND h.ItemID IN (SELECT ItemID FROM tblStockHistory "
                                  "GROUP BY ItemID HAVING SUM(QtyIN) - SUM(QtyOut) < 0)");
        }
        sql += QStringLiteral(" GROUP BY s.StockID, s.ItemID, i.ItemCode, i.ItemName, s.BatchCode, s.BatchUnique, s.Prate, "
                              "s.Srate, s.MRP, s.ExpiryDateDt, s.MfgDateDt, i.BlnExpiry");
        if (kind != ZeroKind::Negatives)
            sql += QStringLiteral(" HAVING ") + balance + QStringLiteral(" <> 0");
        return sql + QStringLiteral(" ORDER BY i.ItemCode, s.StockID");
    }
    // Without batch codes there is one line per item, with the rates of the item master in place
    // of a batch's own.
    QString sql = QStringLiteral("SELECT h.ItemID, i.ItemCode, i.ItemName, i.Prate, i.Srate, i.MRP, i.BlnExpiry, ") + balance +
                  QStringLiteral(" AS QOH FROM tblStockHistory h JOIN tblItemMaster i ON i.ItemID = h.ItemID WHERE 1 = 1");
    if (kind != ZeroKind::BalanceZero) {
        sql += QStringLiteral(" AND h.VchDate <= ?");
        p << date;
    } else {
        sql += QStringLiteral(" AND h.ItemID NOT IN (") + kCounted.arg(QStringLiteral("ItemID")) + u')';
        p << date;
    }
    if (kind == ZeroKind::Negatives)
        sql += QStringLiteral(" AND COALESCE(i.ProductTypeID, 0) = 0");
    // Here the balance tested is the line's own, so Negatives can use a plain HAVING below zero;
    // the other kinds take a balance on either side of zero.
    sql += QStringLiteral(" GROUP BY h.ItemID, i.ItemCode, i.ItemName, i.Prate, i.Srate, i.MRP, i.BlnExpiry HAVING ") + balance +
           (kind == ZeroKind::Negatives ? QStringLiteral(" < 0") : QStringLiteral(" <> 0"));
    return sql + (kind == ZeroKind::Negatives ? QStringLiteral(" ORDER BY i.ItemName") : QStringLiteral(" ORDER BY i.ItemCode"));
}
}  // namespace

int FillZeroCounts(sd::Db& db, CountVoucher& v, ZeroKind kind)
{
    const bool batches = AppState.gblnBatchCode;
    sd::Params p;
    const QString sql = query(kind, batches, p, v.VchDate);
    const auto rows = db.rows(sql, p);
    voucher::ItemGrid& g = v.msg;
    // The old lines go only after the query has returned, so a query that throws leaves the grid
    // as it was. The voucher's header fields are not touched.
    g.clearLines();
    const QDate today = QDate::currentDate();
    for (const sd::Row& x : rows) {
        // The blank last row is filled, and addRow() at the end of the loop opens the next one.
        const int r = g.rows() - 1;
        const double qoh = x.num(QStringLiteral("QOH"));
        const double prate = x.num(QStringLiteral("Prate"));
        const bool expiry = x.num(QStringLiteral("BlnExpiry")) != 0;
        g.setRowData(r, x.id(QStringLiteral("ItemID")));
        g.setText(r, pcSlNo, QString::number(r));
        g.setText(r, pcItemCode, x.text(QStringLiteral("ItemCode")));
        g.setText(r, pcItemName, x.text(QStringLiteral("ItemName")));
        if (batches) {
            const QString code = x.text(QStringLiteral("BatchCode")).trimmed();
            // The code and MRP as one text, the same on every engine ("N09987@100").
            g.setText(r, pcBatch, code.isEmpty() ? QStringLiteral("-")
                                                 : code + u'@' + mdlMain::NumberText(x.num(QStringLiteral("MRP"))));
            g.setText(r, pcBatchHidden, mdlStock::GetBatchCode(code));
            const QDate exp = x.date(QStringLiteral("ExpiryDate"));
            // LineExpiry() prefers this cell over the visible expiry, so the line posts under the
            // batch's exact stored date even when the grid shows only the month.
            g.setText(r, pcExpiryKept, expiry ? stock::store::LineDateText(exp) : QString());
            if (expiry) {
                g.setText(r, pcExpiry, GridDate(exp));
                g.setText(r, pcMfgDate, GridDate(x.date(QStringLiteral("MfgDate"))));
            }
        } else {
            g.setText(r, pcBatch, QStringLiteral("-"));
            // No batch row supplies dates here, so Negatives puts today's date in both cells for
            // items with expiry, and the other kinds leave them empty.
            if (kind == ZeroKind::Negatives && expiry) {
                g.setText(r, pcExpiry, GridDate(today));
                g.setText(r, pcMfgDate, GridDate(today));
            }
        }
        g.setText(r, pcExpiryFlag, expiry ? QStringLiteral("1") : QStringLiteral("0"));
        g.setText(r, pcQOH, fig::qty(qoh));
        // Counted 0 makes the difference the balance with its sign turned. A book of 12 at a rate
        // of 5 gives -12 and an amount of -60, a shortage on saving; a book of -4 gives 4 and 20,
        // a surplus.
        g.setText(r, pcActual, QStringLiteral("0"));
        g.setText(r, pcDiff, fig::qty(-qoh));
        g.setText(r, pcPRate, fig::text(prate, 2));
        g.setText(r, pcSRate, fig::text(x.num(QStringLiteral("Srate")), 2));
        g.setText(r, pcMRP, fig::text(x.num(QStringLiteral("MRP")), 2));
        // Worked out from the figures as read, not from the formatted quantity and rate cells, so
        // their rounding does not enter the amount.
        g.setText(r, pcAmount, fig::amount(-qoh * prate));
        g.addRow();
    }
    return int(rows.size());
}

}  // namespace physical
