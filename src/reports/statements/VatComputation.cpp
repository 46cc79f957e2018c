// The VAT computation of the financial year (tax collected on sales against tax paid on
// purchases, month by month and rate by rate, with the month's liability) and the VAT statement
// (per VAT bill, the tax collected against the tax paid on the goods sold).
#include "core/AppState.h"
#include "core/Helpers.h"
#include "reports/engine/CellText.h"
#include "reports/engine/GridOps.h"
#include "reports/engine/PendingCopies.h"
#include "reports/statements/StatementKit.h"
#include "reports/statements/Statements.h"

#include <QLocale>
#include <map>

namespace reports::statements {

namespace {

struct RateSums {
    double amount = 0, tax = 0;
};
using MonthRates = std::vector<std::map<double, RateSums>>;

// Sums per month of the year (by the rows' dates) and rate.
void readMonths(sd::Db& db, const QString& sql, const sd::Params& params, const QDate& yearStart, MonthRates& months)
{
    db.each(sql, params, [&](const sd::Row& r) {
        const QDate d = r.date(QStringLiteral("RowDate"));
        const int m = (d.year() - yearStart.year()) * 12 + d.month() - yearStart.month();
        if (m >= 0 && m < static_cast<int>(months.size())) {
            RateSums& s = months[static_cast<size_t>(m)][r.num(QStringLiteral("Rate"))];
            s.amount += r.num(QStringLiteral("Amount"));
            s.tax += r.num(QStringLiteral("Tax"));
        }
        return true;
    });
}

QString rateText(double rate) { return QStringLiteral("     VAT ") + Percent(rate) + QStringLiteral(" %"); }

void fillRule(ReportTable& t, int row, QChar mark, const std::vector<int>& lengths, int firstCol)
{
    for (size_t k = 0; k < lengths.size(); ++k)
        t.setText(row, firstCol + static_cast<int>(k), QString(lengths[k], mark));
}

}  // namespace

ReportTable FillTaxComputation(sd::Db& db, const ReportRequest& request, const RowsArrived& onRows)
{
    ReportTable t;
    t.kind = request.kind;
    t.title = QStringLiteral("VAT COMPUTATION");
    t.setFormatString(QStringLiteral("<TaxPercentage |>Taxable Amt  |>Tax Collected |>Tax Paid |SkipX|>Balance |> TaxLiability"));
    t.setColumnCount(10);
    MangeColumnWidth(t, true, {0.2, 0.1, 0.1, 0.1, 0, 0.1, 0.1, 0, 0, 0});
    t.addRow();
    // Each month of the financial year by its own dates: a sale of the same month of another
    // year is no sale of this one.
    const QDate yearStart = AppState.gdtFYStart, yearEnd = AppState.gdtFYEnd;
    const int months = yearStart.isValid() && yearEnd.isValid()
                           ? (yearEnd.year() - yearStart.year()) * 12 + yearEnd.month() - yearStart.month() + 1
                           : 0;
    try {
        MonthRates collected(static_cast<size_t>(std::max(months, 0))), paid(collected.size());
        if (months > 0) {
            // A quotation is no sale; a copy not yet posted is in neither side, its tax read again
            // as it is posted.
            readMonths(db,
                       QStringLiteral("SELECT b.InvDate AS RowDate, i.TaxPer AS Rate, SUM(i.Amount) AS Amount, "
                                      "SUM(i.TaxAmount + COALESCE(i.AstAmount, 0)) AS Tax FROM tblSalesItem i JOIN tblSales b "
                                      "ON b.InvId = i.InvID WHERE b.Cancelled = 0 AND b.VchType <> ? AND i.TaxPer > 0 AND ") +
                           kPendingSales.posted(QStringLiteral("b")) +
                           QStringLiteral(" AND b.InvDate BETWEEN ? AND ? GROUP BY b.InvDate, i.TaxPer"),
                       {QStringLiteral("Quotation"), yearStart, yearEnd}, yearStart, collected);
            readMonths(db,
                       QStringLiteral("SELECT b.InvDate AS RowDate, i.TaxPer AS Rate, SUM(i.Amount) AS Amount, "
                                      "SUM(i.TaxAmount) AS Tax FROM tblPurchaseItem i JOIN tblPurchase b ON b.InvId = i.InvID "
                                      "WHERE i.TaxPer > 0 AND ") +
                           kPendingPurchases.posted(QStringLiteral("b")) +
                           QStringLiteral(" AND b.InvDate BETWEEN ? AND ? GROUP BY b.InvDate, i.TaxPer"),
                       {yearStart, yearEnd}, yearStart, paid);
        }
        Pager pager(onRows, 1);
        // Input tax not yet set off, carried from month to month.
        double credit = 0;
        for (int m = 0; m < months; ++m) {
            int row = t.addRow();
            t.setText(row, 0, QLocale::c().monthName(yearStart.addMonths(m).month()));
            t.style(row, 0).fontSize = 10;
            t.style(row, 0).bold = true;
            t.setText(t.addRow(), 0, QStringLiteral("VAT COLLECTED"));
            row = t.addRow();
            double collectedTax = 0, paidTax = 0;
            for (const auto& [rate, s] : collected[static_cast<size_t>(m)]) {
                t.setText(row, 0, rateText(rate));
                t.setText(row, 1, Amount(s.amount));
                t.setText(row, 2, Amount(s.tax));
                collectedTax += LeadingNumber(t.text(row, 2));
                row = t.addRow();
            }
            t.setText(t.addRow(), 0, QStringLiteral("VAT PAID"));
            row = t.addRow();
            for (const auto& [rate, s] : paid[static_cast<size_t>(m)]) {
                t.setText(row, 0, rateText(rate));
                t.setText(row, 1, Amount(s.amount - s.tax));
                t.setText(row, 3, Amount(s.tax));
                paidTax += LeadingNumber(t.text(row, 3));
                row = t.addRow();
            }
            fillRule(t, t.addRow(), u'-', {18, 19, 21, 21}, 1);
            // What is collected beyond the tax paid and the credit carried is payable; what falls
            // short is credit carried into the next month, shown as a negative liability.
            const double liability = mdlMain::RoundTo(collectedTax - paidTax - credit, AppState.gintAmountDecimals);
            credit = liability < 0 ? -liability : 0;
            row = t.addRow();
            t.setText(row, 2, Amount(collectedTax));
            t.setText(row, 3, Amount(paidTax));
            t.setText(row, 4, Amount(paidTax));
            t.setText(row, 5, Amount(collectedTax - paidTax));
            t.setText(row, 6, Amount(liability));
            fillRule(t, t.addRow(), u'=', {36, 18, 19, 21, 22}, 0);
            if (!pager.added(t))
                return t;
        }
        pager.end(t);
    } catch (const std::exception& e) {
        Tell(e, sd::MsgIcon::None);
    }
    t.setColumnCount(11);
    return t;
}

ReportTable VatStatement(sd::Db& db, const ReportRequest& request, const RowsArrived& onRows)
{
    ReportTable t;
    t.kind = request.kind;
    t.title = QStringLiteral("VAT Statement from :") + CellText(request.from) + QStringLiteral("  To   ") + CellText(request.to);
    t.setFormatString(QStringLiteral("<InvDate|<InvNo|<Party  |<VAT No  |SkipX|>TaxablAmt|>NonTaxblAmt|>BillAmt|>TaxColctd|"
                                     ">TaxPaid|>TaxPayable"));
    std::vector<double> widths(11, 0.1);
    widths[4] = 0;
    MangeColumnWidth(t, true, widths);
    double totals[6] = {};
    try {
        // The tax paid on the goods sold: the purchase rate (less its tax on a rate-inclusive
        // line) at the item's purchase tax. A bill whose party is no ledger any more is still listed.
        sd::Params p;
        const QString vch = request.vchTypes.condition(QStringLiteral("b.VchType"), p);
        p << QStringLiteral("VAT ExDuty") << QStringLiteral("VAT") << request.from << request.to;
        const QString sql =
            QStringLiteral("SELECT l.Fax AS Fax, b.InvDate AS InvDate, b.InvId AS InvID, %2 AS InvNo, b.Party AS Party, "
                           "b.Taxable AS Taxable, b.NonTaxable AS NonTaxable, COALESCE(b.TaxAmt, 0) + COALESCE(b.Astamt, 0) "
                           "AS TaxCollected, b.BillAmt AS BillAmt, (SELECT SUM(i.Qty * CASE WHEN i.RateInclusive = 0 THEN "
                           "m.Prate ELSE m.Prate / (1 + m.PSTPER / 100) END * m.PSTPER / 100) FROM tblSalesItem i JOIN "
                           "tblItemMaster m ON m.ItemID = i.ItemId WHERE i.InvID = b.InvId) AS TaxPaid FROM tblSales b "
                           "LEFT JOIN tblLedger l ON l.LID = b.LedgerId WHERE b.Cancelled = 0 AND %1 b.TaxType IN (?, ?) "
                           "AND b.InvDate BETWEEN ? AND ? ORDER BY b.InvDate, b.InvId")
                .arg(vch, kPendingSales.number(QStringLiteral("b")));
        Pager pager(onRows, 1);
        int row = t.addRow();
        db.eachAsSent(sql, p, [&](const sd::Row& r) {
            t.setText(row, 0, CellText(r.value(QStringLiteral("InvDate"))));
            t.setText(row, 1, r.text(QStringLiteral("InvNo")));
            t.setText(row, 2, r.text(QStringLiteral("Party")));
            t.setText(row, 3, r.text(QStringLiteral("Fax")));
            t.setText(row, 4, CellText(r.value(QStringLiteral("InvID"))));
            const double collected = r.num(QStringLiteral("TaxCollected")), taxPaid = r.num(QStringLiteral("TaxPaid"));
            const double figures[6] = {r.num(QStringLiteral("Taxable")), r.num(QStringLiteral("NonTaxable")),
                                       r.num(QStringLiteral("BillAmt")), collected, taxPaid, collected - taxPaid};
            // A copy not yet posted is listed as pending, in no total.
            const bool pending = IsPendingNumber(t.textView(row, 1));
            if (pending)
                ShowAsPending(t, row);
            for (int k = 0; k < 6; ++k) {
                t.setText(row, 5 + k, Amount(figures[k]));
                if (!pending)
                    totals[k] += LeadingNumber(t.text(row, 5 + k));
            }
            row = t.addRow();
            return pager.added(t);
        });
        if (pager.stopped())
            return t;
        DrawLineOnGrid(t, row, 5);
        row = t.addRow();
        for (int k = 0; k < 6; ++k)
            t.setText(row, 5 + k, mdlMain::NumberText(totals[k]));
        DrawLineOnGrid(t, t.addRow(), 5);
        pager.end(t);
    } catch (const std::exception& e) {
        Tell(e);
    }
    return t;
}

}  // namespace reports::statements
