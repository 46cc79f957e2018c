// The cash balance: for each day of the period on which the books carry postings, the day's
// sales and purchases (bill totals) and their difference, with a totals row.
#include "reports/engine/CellText.h"
#include "reports/engine/GridOps.h"
#include "reports/engine/PendingCopies.h"
#include "reports/statements/StatementKit.h"
#include "reports/statements/Statements.h"

namespace reports::statements {

ReportTable ShowCashBalance(sd::Db& db, const ReportRequest& request, const RowsArrived& onRows)
{
    ReportTable t;
    t.kind = request.kind;
    t.title = QStringLiteral("Cash Balance from :") + CellText(request.from) + QStringLiteral("  To   ") + CellText(request.to);
    t.setFormatString(QStringLiteral("<VchDate|>Sales  |>Purchase  |>CashBalance |SkipX||>Debit  |>Credit|||"));
    MangeColumnWidth(t, true, {0.2, 0.25, 0.25, 0.25, 0, 0, 0, 0, 0, 0});
    try {
        // The days with postings are found day after day through the journal's date index (the
        // next day on from the last), each then asked for a posting that counts; a quotation is no
        // sale, a copy from the paired company not yet posted neither sale nor purchase.
        const QString sql = QStringLiteral(
            "WITH RECURSIVE days(d) AS (SELECT MIN(TrDate) FROM tblVoucher WHERE TrDate >= ? "
            "UNION ALL SELECT (SELECT MIN(v.TrDate) FROM tblVoucher v WHERE v.TrDate > days.d) FROM days "
            "WHERE days.d IS NOT NULL AND days.d <= ?) "
            "SELECT days.d AS TrDate, s.Sales AS Sales, p.Purchase AS Purchase FROM days "
            "LEFT JOIN (SELECT InvDate, SUM(BillAmt) AS Sales FROM tblSales WHERE Cancelled = 0 AND VchType <> ? AND "
            "InvDate BETWEEN ? AND ? AND %1 GROUP BY InvDate) s ON s.InvDate = days.d "
            "LEFT JOIN (SELECT InvDate, SUM(BillAmount) AS Purchase FROM tblPurchase WHERE InvDate BETWEEN ? AND ? AND %2 "
            "GROUP BY InvDate) p ON p.InvDate = days.d "
            "WHERE days.d <= ? AND EXISTS (SELECT 1 FROM tblVoucher v WHERE v.TrDate = days.d AND v.Optional = 0) "
            "ORDER BY days.d")
                                .arg(kPendingSales.posted(), kPendingPurchases.posted());
        const sd::Params p{request.from, request.to, QStringLiteral("Quotation"), request.from, request.to,
                           request.from,  request.to, request.to};
        ColumnTotals totals;
        Pager pager(onRows, 1);
        int row = t.addRow();
        db.eachAsSent(sql, p, [&](const sd::Row& r) {
            t.setText(row, 0, CellText(r.value(QStringLiteral("TrDate"))));
            totals.put(t, row, 1, Amount(r.num(QStringLiteral("Sales"))));
            totals.put(t, row, 2, Amount(r.num(QStringLiteral("Purchase"))));
            totals.put(t, row, 3, Amount(LeadingNumber(t.text(row, 1)) - LeadingNumber(t.text(row, 2))));
            row = t.addRow();
            return pager.added(t);
        });
        if (pager.stopped())
            return t;
        t.setText(row, 1, QString(41, u'-'));
        t.setText(row, 2, QString(43, u'-'));
        t.setText(row, 3, QString(47, u'-'));
        row = t.addRow();
        t.setText(row, 0, QStringLiteral("Total : "));
        for (int c = 1; c <= 3; ++c)
            t.setText(row, c, Amount(totals.total(c).value_or(0)));
        t.addRow();
        pager.end(t);
    } catch (const std::exception& e) {
        Tell(e);
    }
    return t;
}

}  // namespace reports::statements
