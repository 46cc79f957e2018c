/*
 * Supplies the SQL fragments, figure formatting, running totals and paging that the statements
 * share. The fragments agree on two aliases, "b" for the bill and "i" for its line, so a caller's
 * FROM clause must use both. Values are bound by position: a helper that takes a params list
 * appends its values there, and the caller must place the returned text in the same order among
 * its placeholders. Paging keeps its place between calls, so one pager serves one run of a
 * statement.
 */
#include "reports/statements/StatementKit.h"

#include "core/AppState.h"
#include "core/Helpers.h"
#include "core/db/DistinctValues.h"
#include "core/db/KeySpan.h"
#include "reports/engine/GridOps.h"
#include "reports/engine/PendingCopies.h"

#include <cmath>

namespace reports::statements {

QString Amount(double value) { return mdlMain::FormatNumber(value, AppState.gstrAmountFormat); }

QString Percent(double value) { return mdlMain::NumberText(value); }

// byStockDate matters for purchases only; sales are dated by InvDate either way.
TaxSide TaxSide::of(bool purchase, bool byStockDate)
{
    TaxSide s;
    s.purchase = purchase;
    if (purchase) {
        s.bills = QStringLiteral("tblPurchase b");
        s.linesTable = QStringLiteral("tblPurchaseItem");
        s.lines = QStringLiteral("tblPurchaseItem i");
        s.date = byStockDate ? QStringLiteral("b.StockDate") : QStringLiteral("b.InvDate");
        s.billAmount = QStringLiteral("b.BillAmount");
        s.nonTaxable = QStringLiteral("b.NonTaxableAmount");
        s.taxable = QStringLiteral("b.TaxableAmount");
        s.lineTaxable = QStringLiteral("COALESCE(i.ItaxableAmount, i.Amount)");
        s.counted = u' ' + kPendingPurchases.posted(QStringLiteral("b")) + QStringLiteral(" AND ");
    } else {
        s.bills = QStringLiteral("tblSales b");
        s.linesTable = QStringLiteral("tblSalesItem");
        s.lines = QStringLiteral("tblSalesItem i");
        s.date = QStringLiteral("b.InvDate");
        s.billAmount = QStringLiteral("b.BillAmt");
        s.nonTaxable = QStringLiteral("b.NonTaxable");
        s.taxable = QStringLiteral("b.Taxable");
        s.lineTaxable = QStringLiteral("i.Amount");
        // The text ends in AND, as for purchases, so a further condition must follow it; callers
        // with nothing to add close with 1 = 1.
        s.counted = QStringLiteral(" b.Cancelled = 0 AND ") + kPendingSales.posted(QStringLiteral("b")) + QStringLiteral(" AND ");
    }
    return s;
}

QString LinesOfPeriod(sd::Db& db, const QString& bills, const QString& dateColumn, const QDate& from, const QDate& to,
                      sd::Params& params)
{
    return sd::KeySpan(db, QStringLiteral("i.InvID"), bills, QStringLiteral("b.InvID"), dateColumn + QStringLiteral(" BETWEEN ? AND ?"),
                       {from, to}, params);
}

QString BillsOfSpan(const sd::Params& span, sd::Params& params)
{
    if (span.isEmpty())
        return QStringLiteral(" 1 = 1");
    // The two placeholders need exactly two values in span, the lowest id first.
    params << span;
    return QStringLiteral(" b.InvID BETWEEN ? AND ?");
}

QVector<double> RatesOfLines(sd::Db& db, const TaxSide& side, const QString& where, const sd::Params& params)
{
    QVector<double> rates;
    for (const QVariant& rate : sd::DistinctValues(db, QStringLiteral("i.TaxPer"), side.linesTable,
                                                   QStringLiteral("%1 JOIN %2 ON i.InvID = b.InvID").arg(side.lines, side.bills), where,
                                                   params))
        rates << rate.toDouble();
    return rates;
}

QString TaxTypeCondition(const QString& taxType, const QString& column, sd::Params& params)
{
    // The match is case-sensitive: "<all>" would be bound as a tax type, so CustomerTax clears
    // other spellings beforehand.
    if (taxType.isEmpty() || taxType == QLatin1String("<ALL>"))
        return {};
    params << taxType;
    return QStringLiteral(" %1 = ? AND ").arg(column);
}

void ColumnTotals::put(ReportTable& t, int row, int col, const QString& text)
{
    t.setText(row, col, text);
    // With two decimals, 1.254 put twice as "1.25" totals 2.50, not 2.51. A blank text still
    // creates the column's entry, so its total is then 0 rather than none.
    sums_[col] += LeadingNumber(text);
}

std::optional<double> ColumnTotals::total(int col) const
{
    const auto it = sums_.find(col);
    if (it == sums_.end())
        return std::nullopt;
    return it->second;
}

QString ColumnTotals::text(int col, const QString& format) const
{
    const auto sum = total(col);
    return sum ? mdlMain::FormatNumber(*sum, format) : QString();
}

void SpreadWidths(ReportTable& t, int firstCol)
{
    const int n = t.columnCount();
    if (n == 0)
        return;
    // Seven columns get 0.14 each, 0.98 together; above 200 columns the share rounds to 0.
    const double share = std::round(100.0 / n) / 100.0;
    // Columns before firstCol keep -1.
    std::vector<double> widths(static_cast<size_t>(n), -1);
    for (int c = std::max(firstCol, 0); c < n; ++c)
        widths[static_cast<size_t>(c)] = t.caption(c).trimmed().isEmpty() ? 0 : share;
    MangeColumnWidth(t, true, widths);
}

Pager::Pager(const RowsArrived& onRows, int firstRow, int pageRows)
    : onRows_(onRows), pageStart_(firstRow), pageRows_(pageRows)
{
}

bool Pager::added(const ReportTable& t)
{
    if (!onRows_ || stopped_)
        return !stopped_;
    // Starting at row 1 with pages of 200, the first page goes out once the table holds 201 rows.
    if (t.rowCount() - pageStart_ >= pageRows_) {
        stopped_ = !onRows_(t, pageStart_);
        pageStart_ = t.rowCount();
    }
    return !stopped_;
}

void Pager::end(const ReportTable& t)
{
    // An empty table has fewer rows than a first row of 1, so the start is capped at the row
    // count.
    if (onRows_ && !stopped_)
        onRows_(t, std::min(pageStart_, t.rowCount()));
}

void Tell(const std::exception& e, sd::MsgIcon icon)
{
    // The cast gives null for any other exception, whose what() is read in the local 8-bit
    // encoding.
    const auto* db = dynamic_cast<const sd::DbError*>(&e);
    sd::MsgBox(db ? db->message() : QString::fromLocal8Bit(e.what()), sd::MsgButtons::Ok, icon);
}

}  // namespace reports::statements
