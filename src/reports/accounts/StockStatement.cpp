// The item-wise stock value statements behind the opening and closing stock rows of the final
// accounts, in the accounts display's form (costing setting and batches followed) and the
// report display's (the items' valuation rates).
#include "books/Stock.h"
#include "books/ValuationRates.h"
#include "core/AppState.h"
#include "reports/accounts/FinalAccounts.h"
#include "reports/accounts/StockValues.h"
#include "reports/engine/GridOps.h"

namespace reports::accounts {

namespace {

// The order of these columns is fixed by fill, which captions, sizes and totals the grid by
// position: 0 to 2 are hidden, 3 is the name, 4 the code, 5 the rack or batch, 6 the quantity, 7
// the cost and 8 the value.
const QString kItemColumns = QStringLiteral("SELECT 'OpenHistory' AS opentype, i.ItemID AS ItemID, '' AS vchtype, "
                                            "i.ItemName AS ItemName, i.ItemCode AS ItemCode, ");
// A null side counts as 0 in each row: without COALESCE, 5 in and null out would make the
// difference null, and SUM would pass over the 5.
const QString kQty = QStringLiteral("SUM(COALESCE(h.QtyIN, 0) - COALESCE(h.QtyOut, 0))");
// Drops groups whose ins and outs cancel; the tolerance also catches the tiny remainders of
// floating-point sums. It has to stand between GROUP BY and ORDER BY.
const QString kHasQty = QStringLiteral(" HAVING ABS(SUM(COALESCE(h.QtyIN, 0)) - SUM(COALESCE(h.QtyOut, 0))) > 0.0000001");
// This connection's valuation rate of the row's item (StockFrom joins the rates).
const QString kValuationRate = mdlStock::ValuationRate();

// The statement's query: the item columns, the rack or batch, quantity, rate and value over the
// movements of q, grouped and ordered as given.
ReportQuery statementQuery(const StockQuery& q, const QString& rack, const QString& rate, const QString& value,
                           const QString& extraCondition, const sd::Params& extraParams, const QString& groupAndOrder)
{
    ReportQuery rq;
    rq.sql = kItemColumns + rack + QStringLiteral(" AS Rack, ") + kQty + QStringLiteral(" AS Qty, ") + rate +
             QStringLiteral(" AS Cost, ") + value + QStringLiteral(" AS Value") + StockFrom(q, rq.params) + extraCondition +
             groupAndOrder;
    // Parameters bind by position: StockFrom has put its own in while the text was built, and the
    // extra condition stands after it in the text, so its values come last.
    rq.params << extraParams;
    return rq;
}

FillResult fill(sd::Db& db, const ReportQuery& q, const StockStatementCaller& caller, const QString& title, const QString& kind,
                bool batchCaption, const std::vector<int>& totals)
{
    FillRequest r;
    r.title = title;
    r.kind = caller.caption + kind;
    r.from = caller.from;
    r.to = caller.to;
    FillResult out = FillExcelReport(db, q, r);
    ReportTable& t = out.table;
    // The query gives nine columns, but the widths below and the closing statement's totals reach
    // column 9, so there must be a tenth.
    if (t.columnCount() < 10)
        t.setColumnCount(10);
    t.setFormatString(batchCaption ? QStringLiteral("|||<ItemName|<ItemCode|<Rack/Batch|>Qty|>Cost|>Value")
                                   : QStringLiteral("|||<ItemName|<ItemCode|<Rack|>Qty|>Cost|>Value"));
    MangeColumnWidth(t, true, {0, 0, 0, 0.2, 0.2, 0.1, 0.1, 0.1, 0.1, 0});
    // Only a filled table gets totals; a failed one still gets its captions and widths.
    if (out.ok)
        SumupCols(t, 1, totals);
    return out;
}

QString closingTitle(const QDate& to)
{
    return (QStringLiteral("Stock Value Statement  as on ") + DateText(to)).toUpper();
}

// Opening stock for the accounts display, by three routes: without batches, recorded purchase
// values near the year's start and computed valuation rates otherwise; with batches, a rate column
// of the batch. Items whose quantity comes to zero stay listed, since kHasQty isn't used here.
FillResult accountsOpening(sd::Db& db, const StockStatementCaller& c)
{
    const int costing = CostingId(db);
    const bool near = NearYearStart(c.from);
    StockQuery q;
    q.date = c.from;
    q.movements = near ? Movements::BeforeOrOpening : Movements::Before;
    const QString item = QStringLiteral(" GROUP BY i.ItemID, i.ItemName, i.ItemCode, i.Rack");
    const QString order = QStringLiteral(" ORDER BY i.ItemName, i.ItemID");
    ReportQuery rq;
    if (!AppState.gblnBatchCode) {
        if (near) {
            q.valuation = Valuation::PurchaseValues;
            rq = statementQuery(q, QStringLiteral("i.Rack"), QStringLiteral("0"), QStringLiteral("SUM(%1)").arg(StockValueExpr(q)),
                                {}, {}, item + order);
        } else {
            // Has to run before fill sends the query, which reads the rates held on this
            // connection.
            mdlStock::CalcStockValuationRates(db, costing, c.to, true);
            q.valuation = Valuation::ValuationRate;
            rq = statementQuery(q, QStringLiteral("i.Rack"), kValuationRate, QStringLiteral("SUM(%1)").arg(StockValueExpr(q)), {}, {},
                                item + QStringLiteral(", ") + kValuationRate + order);
        }
    } else {
        q.valuation = Valuation::BatchRate;
        // Near the year's start, costing 2 reads s.Prate and costing 6 the column
        // BatchRateColumn(6) names; otherwise s.Crate is read whatever the costing.
        q.rateColumn = near ? (costing < 5 ? QStringLiteral("Prate") : BatchRateColumn(costing)) : QStringLiteral("Crate");
        const QString rate = QStringLiteral("s.") + q.rateColumn;
        // The rate is part of the grouping, so an item with batches at 10 and 12 takes two rows,
        // while its batches at the same rate share one.
        rq = statementQuery(q, QStringLiteral("i.Rack"), rate, QStringLiteral("SUM(%1)").arg(StockValueExpr(q)), {}, {},
                            item + QStringLiteral(", ") + rate + order);
    }
    return fill(db, rq, c, QStringLiteral("OPENING STOCK STATEMENT"), QStringLiteral("DrillDown"), false, {6, 7, 8});
}

FillResult accountsClosing(sd::Db& db, const StockStatementCaller& c)
{
    StockQuery q;
    q.date = c.to;
    q.movements = Movements::UpTo;
    // A cell holding no number gives 0, and then no category condition is added, so items of every
    // category are listed.
    const qint64 category = static_cast<qint64>(LeadingNumber(c.categoryCell));
    QString where;
    sd::Params params;
    if (category > 0) {
        where = QStringLiteral(" AND i.CategoryID = ?");
        params << category;
    }
    const QString order = QStringLiteral(" ORDER BY i.ItemName, i.ItemID");
    ReportQuery rq;
    if (!AppState.gblnBatchCode) {
        // The rates of the statement that shows the closing stock: the company's costing as on
        // the date, computed on this connection unless it holds them already.
        mdlStock::CalcStockValuationRates(db, CostingId(db), c.to, false);
        q.valuation = Valuation::ValuationRate;
        rq = statementQuery(q, QStringLiteral("i.Rack"), kValuationRate, QStringLiteral("SUM(%1)").arg(StockValueExpr(q)), where, params,
                            QStringLiteral(" GROUP BY ") + kValuationRate + QStringLiteral(", i.ItemID, i.ItemName, i.Rack, i.ItemCode") + kHasQty +
                                order);
    } else {
        // A batch row each: its code in place of the rack.
        const int costing = CostingId(db);
        q.valuation = Valuation::BatchRate;
        // A picked category reads s.Crate whatever the costing; otherwise costing 0 is looked up
        // as 6.
        q.rateColumn = category > 0 ? QStringLiteral("Crate") : BatchRateColumn(costing == 0 ? 6 : costing);
        const QString rate = QStringLiteral("s.") + q.rateColumn;
        // Rows are grouped by batch even when a category is picked and the rack is shown, so an
        // item with three batches in stock takes three rows. The rate isn't in the GROUP BY, so it
        // has to go through AVG.
        rq = statementQuery(q, category > 0 ? QStringLiteral("i.Rack") : QStringLiteral("s.BatchCode"),
                            QStringLiteral("AVG(%1)").arg(rate), QStringLiteral("SUM(%1)").arg(StockValueExpr(q)), where, params,
                            QStringLiteral(" GROUP BY s.StockID, s.BatchCode, i.ItemID, i.ItemName, i.Rack, i.ItemCode") + kHasQty +
                                QStringLiteral(" ORDER BY i.ItemName, s.BatchCode, s.StockID"));
    }
    return fill(db, rq, c, closingTitle(c.to), QStringLiteral("STOCK DRILL DOWN"), true, {6, 7, 8, 9});
}

// Passes costing 0 for its rates in both branches, where the accounts statements ask CostingId,
// and doesn't look at gblnBatchCode.
FillResult reportDisplay(sd::Db& db, bool opening, const StockStatementCaller& c)
{
    StockQuery q;
    const QString order = QStringLiteral(" ORDER BY i.ItemName, i.ItemID");
    if (opening && c.from == AppState.gdtFYStart) {
        // Recorded values, beside the rates this copy values by (the purchase rates as on the date).
        mdlStock::CalcStockValuationRates(db, 0, c.from, false);
        q.valuation = Valuation::PurchaseValues;
        q.movements = Movements::OpeningOnly;
        // The value comes from recorded amounts, but the cost column still names kValuationRate,
        // so the query needs the rates joined as well.
        q.showsRates = true;
        const ReportQuery rq = statementQuery(q, QStringLiteral("i.Rack"), kValuationRate, QStringLiteral("SUM(%1)").arg(StockValueExpr(q)), {},
                                              {}, QStringLiteral(" GROUP BY i.ItemID, i.ItemName, i.ItemCode, ") + kValuationRate +
                                                      QStringLiteral(", i.Rack") + order);
        return fill(db, rq, c, QStringLiteral("OPENING STOCK STATEMENT"), QStringLiteral("DrillDown"), false, {6, 7, 8});
    }
    mdlStock::CalcStockValuationRates(db, 0, opening ? c.from : c.to, false);
    q.valuation = Valuation::ValuationRate;
    q.movements = Movements::UpTo;
    q.date = c.to;
    const ReportQuery rq = statementQuery(q, QStringLiteral("i.Rack"), kValuationRate, QStringLiteral("SUM(%1)").arg(StockValueExpr(q)), {}, {},
                                          QStringLiteral(" GROUP BY ") + kValuationRate + QStringLiteral(", i.ItemID, i.ItemName, i.Rack, i.ItemCode") +
                                              kHasQty + order);
    return fill(db, rq, c, closingTitle(c.to), QStringLiteral("STOCK DEILLDOWN"), false, {6, 7, 8});
}

}  // namespace

// Picks the statement by the caller's copy first, then by opening or closing. out is assigned only
// when that statement returns, so after a failure Step shows the message and the caller gets a
// default FillResult.
FillResult ShowStockStatement(sd::Db& db, bool opening, const StockStatementCaller& caller)
{
    FillResult out;
    Step(sd::MsgIcon::Exclamation, [&] {
        if (caller.copy == StockStatementCopy::ReportDisplay)
            out = reportDisplay(db, opening, caller);
        else
            out = opening ? accountsOpening(db, caller) : accountsClosing(db, caller);
    });
    return out;
}

}  // namespace reports::accounts
