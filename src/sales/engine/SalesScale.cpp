// Scale bills: the lines a networked weighing scale logged for a bill it printed itself, pulled
// into the sales bill when that bill's barcode is scanned.
#include "books/Stock.h"
#include "core/Figures.h"
#include "core/db/Db.h"
#include "platform/Messages.h"
#include "sales/engine/SalesCalc.h"
#include "sales/engine/SalesLines.h"
#include "sales/engine/WeighingScale.h"

namespace sales {

// Parses the scanned code into machine, bill and date, reads that bill's logged lines and writes
// them into the grid from row r downward, then returns the row of the last one. A code that does
// not parse, a failed read or an empty log returns 0 and leaves the grid as it was.
int SalesLines::FillItemsFromSQLInjection(int r, const QString& BarCode, const QString& Pattern)
{
    // Cleared before parsing, so that a refusal left by an earlier scan is not taken for this
    // one's.
    ScaleLabelRefused.clear();
    const auto code = ParseScaleBillCode(BarCode.trimmed(), Pattern, &ScaleLabelRefused);
    if (!code)
        return 0;
    QVector<sd::Row> logged;
    // The date test is a half-open range, from midnight of the bill's date up to but not including
    // the next midnight: a line logged at 23:59:59 still counts, one at 00:00 the day after does
    // not.
    try {
        // The day's lines of that machine and bill, in the order the scale logged them.
        logged = db_.rows(QStringLiteral("SELECT ItemCode, barCode, Qty FROM KPRT_Logs WHERE MachineNo = ? AND BillNo = ? "
                                         "AND BillDate >= ? AND BillDate < ? ORDER BY ID"),
                          {code->machine, code->bill, QDateTime(code->date, QTime(0, 0)),
                           QDateTime(code->date.addDays(1), QTime(0, 0))});
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
        return 0;
    }
    if (logged.isEmpty())
        return 0;
    ItemGrid& g = b_.msg;
    // t is the row being filled. With r = 5 and three logged lines, rows 5, 6 and 7 are filled and
    // 7 is returned; whatever stood at row 6 and below moves down by two.
    int t = r;
    int last = 0;
    for (int k = 0; k < logged.size(); ++k) {
        const sd::Row& line = logged[k];
        // Lines after the first go under it, never over a line already on the bill.
        if (k > 0 && t < g.rows())
            g.insertRow(t);
        else if (k > 0)
            g.addRow();
        // Row r may hold earlier cells, so every column but the first is emptied and the item id
        // reset before the new item is looked up.
        for (int c = 1; c < g.columns(); ++c)
            g.setText(t, c, QString());
        g.setRowData(t, 0);
        // Caught per line: a failed lookup shows its warning and the loop goes on with the next
        // logged line.
        try {
            const auto m = db_.first(QStringLiteral("SELECT * FROM vwStockQty WHERE active = 1 AND ItemCode = ?"),
                                     {line.text(QStringLiteral("ItemCode")).trimmed()});
            if (m) {
                const auto num = [&](const char* col) { return m->num(QLatin1String(col)); };
                g.setText(t, colItemName, m->text(QStringLiteral("ItemName")));
                g.setText(t, g.colItemCode, m->text(QStringLiteral("ItemCode")));
                g.setText(t, colROL, fig::text(num("ROL")));
                g.setText(t, colUnit, m->text(QStringLiteral("Unit")));
                g.setText(t, colPRate, fig::text(num("Prate")));
                g.setText(t, colMRP, fig::amount(num("MRP")));
                g.setText(t, colOriginalMRP, fig::amount(num("MRP")));
                // The batch's dates, in the form the save and the print read them.
                for (auto [col, field] : {std::pair{int(colExpiry), "ExpiryDate"}, std::pair{int(colMfgDate), "MfgDate"}}) {
                    const QDate d = m->date(QLatin1String(field));
                    g.setText(t, col, d.isValid() ? d.toString(QStringLiteral("dd/MMM/yyyy")) : QString());
                }
                g.setText(t, colIsExpiryApplicable, fig::text(num("BlnExpiry")));
                // Quantity and batch code come from the scale's log; the item's other details come
                // from the stock row.
                g.setText(t, colQty, fig::text(line.num(QStringLiteral("Qty"))));
                g.setText(t, colAgentCommPer, fig::text(num("AgentCommPer")));
                g.setText(t, colBatchKey, line.text(QStringLiteral("barCode")));
                g.setText(t, g.colBatchCode, line.text(QStringLiteral("barCode")));
                g.setText(t, colRate, fig::text(num("SRate")));
                g.setRowData(t, m->id(QStringLiteral("ItemID")));
                setTax(t, num("GstPer"), num("CstPer"));
                g.setText(t, colRateInclusive, num("RateInclusive") == 1 ? QStringLiteral("YES") : QStringLiteral("NO"));
                if (!m->isNull(QStringLiteral("ScheduleNo")))
                    g.setText(t, colScheduleNo, m->text(QStringLiteral("ScheduleNo")));
                g.setText(t, colCostRate, fig::text(num("CRate")));
                g.setText(t, colBlnCessOnTax, m->isNull(QStringLiteral("BlnTaxOnMRP")) ? QStringLiteral("0") : QStringLiteral("1"));
                // Runs after the stock row's values are in the line, so none of them overwrites
                // what the price list sets.
                applyPriceListToLine(t, nullptr);
            }
        } catch (const sd::DbError& e) {
            sd::ShowWarning(e.message());
        }
        last = t;
        ++t;
    }
    g.ensureEntryRow();
    // The bill is calculated once, when all the lines are in.
    SalesCalc(b_, vch_).CalcAmounts();
    return last;
}

}  // namespace sales
