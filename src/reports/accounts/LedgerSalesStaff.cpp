// The salesman ledger: the postings that carry one sales staff member's id, seen from the customer
// or supplier of each, with a running balance, the totals and the closing balance.
#include "core/Figures.h"
#include "reports/accounts/LedgerLines.h"
#include "reports/accounts/LedgerStatements.h"
#include "reports/accounts/Statement.h"
#include "reports/engine/GridOps.h"

namespace reports::accounts {

namespace {

void staffRule(ReportTable& t, int row) { DrawLineOnGrid(t, row, 0, GridStyle::Accounts); }

// Credits less debits below zero is a debit balance.
QString staffClosing(qint64 debit, qint64 credit)
{
    // A debit of 1500000 and a credit of 1000000 units give -500000, shown as 50.00Dr. Zero counts
    // as a credit balance.
    const qint64 cr = credit - debit;
    return fig::text(UnitsAmount(std::abs(cr)), 2) + (cr < 0 ? QStringLiteral("Dr") : QStringLiteral("Cr"));
}

}  // namespace

// Sums rows alike in date, both ledgers, voucher number, kind and narration into one line. The
// joins are inner ones, so a posting that lacks either ledger is left out. Without postings the
// rules, totals and balance are still drawn.
ReportTable FillSalesStaffLedger(sd::Db& db, qint64 staffId, const QDate& from, const QDate& to, const QString& staffName)
{
    ReportTable t;
    t.kind = QLatin1String(kSalesStaffLedger);
    t.title = QStringLiteral("TRANSACTION DETAILS OF SALES STAFF  :[ ") + staffName + QStringLiteral(" ] ") +
              from.toString(QStringLiteral("dd/MMM/yyyy")) + QStringLiteral("  To   ") + to.toString(QStringLiteral("dd/MMM/yyyy"));
    t.setFormatString(QStringLiteral("<VchDate|<DRLedger  |>CRledger  |>VchNo  |SkipX||VchType|>>Narration   |> Debit  |>Credit|>Balance ||"));
    t.setColumnCount(13);
    // Columns 4 and 5 get no width, and no text is written to them below; the column numbers there
    // count them all the same.
    MangeColumnWidth(t, true, {0.09, 0.10, 0.10, 0.09, 0, 0, 0.09, 0.09, 0.09, 0.09, 0.09, -1, -1});
    // Row 0 is the fixed heading; row 1 is the empty row the first posting goes into.
    t.setRowCount(2);
    t.fixedRows = 1;

    // Each amount is rounded to whole units before the sum, so that adding fractions cannot drift:
    // 12.34 becomes 123400. The inner %1 takes the column name, and a Null amount counts 0.
    const QString units = QStringLiteral("CAST(SUM(CAST(ROUND(COALESCE(v.%1, 0) * 10000) AS BIGINT)) AS BIGINT)");
    // The row of each posting whose debit ledger is the customer or supplier; the period limits
    // the rows as the caption says.
    const QVector<sd::Row> rows = db.rows(
        QStringLiteral("SELECT v.TrDate AS TrDate, v.Narration AS VchNo, v.TrType AS TrType, v.CrLID AS CrLID, v.DrLID AS DrLID, "
                       "v.UserNarration AS UserNarration, %1 AS AmountD, %2 AS AmountC, d.LAliasName AS DrLedger, "
                       "c.LAliasName AS CrLedger, d.AccountGroupID AS DrAID, c.AccountGroupID AS CrAID "
                       "FROM tblVoucher v JOIN tblLedger d ON d.LID = v.DrLID JOIN tblLedger c ON c.LID = v.CrLID "
                       "WHERE v.SalesManID = ? AND v.Optional = 0 AND v.TrDate BETWEEN ? AND ? AND d.AccountGroupID IN (10, 11) "
                       "GROUP BY v.TrDate, v.CrLID, v.DrLID, v.UserNarration, d.LAliasName, c.LAliasName, v.Narration, v.TrType, "
                       "d.AccountGroupID, c.AccountGroupID ORDER BY v.TrDate, v.TrType, v.Narration, MIN(v.MainID)")
            .arg(units.arg(QStringLiteral("AmountD")), units.arg(QStringLiteral("AmountC"))),
        {staffId, from, to});
    // Period totals in units, which also serve as the running balance; they start from zero, as no
    // opening is read.
    qint64 debit = 0, credit = 0;
    for (const sd::Row& r : rows) {
        // The last row is always the empty one, because each pass ends by adding another.
        const int row = t.rowCount() - 1;
        const qint64 d = r.value(QStringLiteral("AmountD")).toLongLong(), c = r.value(QStringLiteral("AmountC")).toLongLong();
        t.setText(row, 0, DateText(r.date(QStringLiteral("TrDate"))));
        t.setText(row, 1, r.text(QStringLiteral("DrLedger")));
        t.setText(row, 2, r.text(QStringLiteral("CrLedger")));
        t.setText(row, 3, r.text(QStringLiteral("VchNo")));
        t.setText(row, 6, r.text(QStringLiteral("TrType")));
        t.setText(row, 7, r.text(QStringLiteral("UserNarration")));
        debit += d;
        credit += c;
        // Taken after this row's amounts are added, so the line shows the balance including
        // itself. After a debit of 100 and a credit of 150 it reads 50 with Cr.
        const qint64 cr = credit - debit;
        t.setText(row, 10, fig::amount(UnitsAmount(std::abs(cr))) + (cr < 0 ? QStringLiteral(" Dr") : QStringLiteral(" Cr")));
        t.setText(row, 8, fig::amount(UnitsAmount(d)));
        t.setText(row, 9, fig::amount(UnitsAmount(c)));
        t.addRow();
    }
    // The rule goes into the empty row the loop left over, so no blank line stands between the
    // postings and the rule.
    staffRule(t, t.rowCount() - 1);
    t.addRow();
    const int totals = t.addRow();
    // The totals are text with two decimals, unlike the lines above, which go through fig::amount.
    t.setText(totals, 8, fig::text(UnitsAmount(debit), 2));
    t.setText(totals, 9, fig::text(UnitsAmount(credit), 2));
    staffRule(t, t.addRow());
    const int balance = t.addRow();
    t.setText(balance, 9, QStringLiteral("Balance"));
    t.style(balance, 9).bold = true;
    // Worked out from the same two totals, so it agrees with the last line's running balance.
    t.setText(balance, 10, staffClosing(debit, credit));
    t.style(balance, 10).bold = true;
    t.style(balance, 10).underline = true;
    staffRule(t, t.addRow());
    return t;
}

}  // namespace reports::accounts
