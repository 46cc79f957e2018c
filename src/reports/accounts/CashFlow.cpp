// Cash flow and fund flow: what the cash ledgers (and, for the fund flow, the bank ledgers)
// received and paid in a period, per ledger on the other side, uncleared postings included.
#include "core/Helpers.h"
#include "reports/accounts/FinalAccounts.h"
#include "reports/accounts/LedgerTotals.h"
#include "reports/engine/GridOps.h"

#include <algorithm>
#include <cmath>

namespace reports::accounts {

namespace {

// What sets the two statements apart, so that flowStatement can draw both: the texts, the widths,
// the own ledgers' groups, and fund, which picks the layout between the halves, the sign of the
// outflow and the wording of the last line.
struct FlowKind {
    bool fund;
    const char* kind;
    const char* caption;
    const char* until;
    int helpContext;
    double widths[3];
    // Set into the query's IN list as text, not bound, so it must stay a constant list of numbers
    // parted by commas.
    const char* groups;  // the own ledgers' groups
    const char *firstHeading, *firstTotal, *secondHeading, *secondTotal;
    const char* format;
};

const FlowKind kCashFlow{false, "CashFlow", "Cash Flow Statement : ", " to ", 115, {0.5, 0.1, 0.1}, "17",
                         "IN FLOW", "Total cash Inflow", "OUT FLOW", "Total cash Outflow",
                         "<Particulars     |>SubTotal  |>Amount"};
// Ledgers of both groups count as own here, where the cash flow takes group 17 alone.
const FlowKind kFundFlow{true, "FundFlow", "Fund Flow Statement from ", " To ", 132, {0.5, 0.2, 0.2}, "16, 17",
                         "Source of Fund", "Total Fund Inflow", "Application of Fund", "Total Application of Fund",
                         "<Particulars     |>SubTotal  |>Amount "};

// One ledger on the other side with its net amount in whole ten-thousandths: 12.5 is held as
// 125000.
struct Flow {
    qint64 lid;
    QString alias;
    qint64 units;
};

// Per ledger on the other side of the own ledgers' rows in the period that hold an amount of
// the column: received (debits less credits) or paid (credits less debits), by its name.
std::vector<Flow> flows(sd::Db& db, const FlowKind& k, bool received, const QDate& from, const QDate& to)
{
    // Each posting is rounded to whole units before the sum, so adding up many rows gathers no
    // floating-point error; a null amount counts as 0.
    const QString debit = QStringLiteral("CAST(ROUND(COALESCE(v.AmountD, 0) * 10000) AS BIGINT)");
    const QString credit = QStringLiteral("CAST(ROUND(COALESCE(v.AmountC, 0) * 10000) AS BIGINT)");
    // A received row with a debit of 100 and a credit of 30 gives 1000000 - 300000 = 700000 units;
    // for the paid side the same row gives -700000.
    const QString sum = received ? debit + u'-' + credit : credit + u'-' + debit;
    std::vector<Flow> out;
    // The own ledger stands in DrLID and the listed one in CrLID. The last condition tests one
    // column only, so a row holding both amounts enters both halves with opposite signs. The group
    // of the listed ledger is not tested: a ledger of an own group is listed like the others. Both
    // days of the period are included.
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT c.LID AS LID, c.LAliasName AS Alias, CAST(SUM(%1) AS BIGINT) AS Units "
                                                   "FROM tblVoucher v JOIN tblLedger c ON c.LID = v.CrLID WHERE v.TrDate BETWEEN ? AND ? "
                                                   "AND v.DrLID IN (SELECT o.LID FROM tblLedger o WHERE o.AccountGroupID IN (%2)) "
                                                   "AND %3 <> 0 GROUP BY c.LID, c.LAliasName")
                                        .arg(sum, QString::fromLatin1(k.groups), received ? debit : credit),
                                    {from, to}))
        out.push_back({r.value(QStringLiteral("LID")).toLongLong(), r.text(QStringLiteral("Alias")),
                       r.value(QStringLiteral("Units")).toLongLong()});
    // Sorted here without regard to case; the ledger id settles equal names, so the order is the
    // same on each run.
    std::sort(out.begin(), out.end(), [](const Flow& a, const Flow& b) {
        const int c = QString::compare(a.alias, b.alias, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.lid < b.lid;
    });
    return out;
}

// Without underline the cell keeps the underlining it already has; the flag only ever turns it on.
void mark(ReportTable& t, int row, int col, bool underline)
{
    auto s = t.style(row, col);
    s.bold = true;
    if (underline)
        s.underline = true;
    s.fontName = QStringLiteral("Tahoma");
}

void heading(ReportTable& t, const char* text)
{
    const int r = t.addRow();
    t.setText(r, 0, QString::fromLatin1(text));
    mark(t, r, 0, false);
}

// The ledgers of one side, each added as written; the side's total.
double side(ReportTable& t, const std::vector<Flow>& rows, bool absolute)
{
    // Rows are written into the table's last row, which the caller must have left blank, and a new
    // blank row follows each. The sum is taken from the written text, so the total agrees with the
    // amounts a reader sees.
    Total total;
    for (const Flow& f : rows) {
        // Postings that cancel out within the period leave a ledger at 0, and it gets no row.
        if (f.units == 0)
            continue;
        const double value = absolute ? std::fabs(FromUnits(f.units)) : FromUnits(f.units);
        const int r = t.rowCount() - 1;
        const QString amount = Amount(value);
        t.setText(r, 0, f.alias);
        t.setText(r, 1, amount);
        // The ledger's id goes into a column that flowStatement gives no width.
        t.setText(r, 3, QString::number(f.lid));
        total.add(CellValue(amount));
        t.addRow();
    }
    return total.value();
}

// The total stands in column 2, one to the right of the ledgers' own amounts.
void totalRow(ReportTable& t, const char* caption, double total)
{
    const int r = t.addRow();
    t.setText(r, 0, QString::fromLatin1(caption));
    t.setText(r, 2, Amount(total));
    mark(t, r, 0, true);
    mark(t, r, 2, true);
}

void ruleRow(ReportTable& t)
{
    const int r = t.addRow();
    t.setText(r, 0, QString(128, u'_'));
    t.setText(r, 1, QString(48, u'_'));
    t.setText(r, 2, QString(32, u'_'));
}

// Draws both statements from top to bottom: inflow, its total, outflow, its total, then the net.
// Each step appends to or fills the table's last row, so the order of the calls is the layout.
Statement flowStatement(sd::Db& db, const FlowKind& k, const QDate& from, const QDate& to)
{
    Statement s;
    s.from = from;
    s.to = to;
    s.helpContext = k.helpContext;
    ReportTable& t = s.table;
    t.kind = QString::fromLatin1(k.kind);
    t.title = QString::fromLatin1(k.caption) + DateText(from) + QString::fromLatin1(k.until) + DateText(to);
    t.setColumnCount(9);
    t.setFormatString(QString::fromLatin1(k.format));
    MangeColumnWidth(t, true, {k.widths[0], k.widths[1], k.widths[2], 0, 0, 0, 0, 0, 0});
    // A failure is told and ends the statement; what was drawn stays.
    Step(sd::MsgIcon::Exclamation, [&] {
        t.addRow();
        heading(t, k.firstHeading);
        t.fixedRows = 1;
        // The blank row that side fills first; without it the first ledger would overwrite the
        // heading.
        t.addRow();
        const double inflow = side(t, flows(db, k, true, from, to), false);
        // This goes into the blank row side leaves behind, closing the cash flow's column of
        // amounts.
        if (!k.fund)
            t.setText(t.rowCount() - 1, 1, QString(36, u'_') + u'-');
        totalRow(t, k.firstTotal, inflow);
        if (k.fund) {
            t.addRow();
            t.addRow();
            heading(t, k.secondHeading);
            ruleRow(t);
            t.addRow();
            t.addRow();
        } else {
            ruleRow(t);
            t.addRow();
            heading(t, k.secondHeading);
            t.addRow();
        }
        // The cash flow shows its outflows without a sign; the fund flow keeps the sign the query
        // gave.
        const double outflow = side(t, flows(db, k, false, from, to), !k.fund);
        totalRow(t, k.secondTotal, outflow);
        t.addRow();
        const int last = t.addRow();
        Total net;
        net.add(inflow);
        net.add(-outflow);
        // The fund flow tells the direction in words and drops the sign: 1500 in and 1200 out is
        // an increase of 300, the reverse a release of 300. The cash flow keeps the sign in the
        // amount.
        if (k.fund) {
            t.setText(last, 0, net.value() > 0 ? QStringLiteral("Increase of Working Capital") : QStringLiteral("Release of Working Capital"));
            t.setText(last, 2, Amount(std::fabs(net.value())));
        } else {
            t.setText(last, 0, QStringLiteral("Net Flow   [ Inflow - Outflow ]"));
            t.setText(last, 2, Amount(net.value()));
        }
        mark(t, last, 0, true);
        mark(t, last, 2, true);
        t.setText(t.addRow(), 0, QStringLiteral(" "));
        t.setText(t.addRow(), 0, QStringLiteral(" "));
    });
    return s;
}

}  // namespace

Statement FillCashFlow(sd::Db& db, const QDate& from, const QDate& to) { return flowStatement(db, kCashFlow, from, to); }

Statement FillFundFlow(sd::Db& db, const QDate& from, const QDate& to) { return flowStatement(db, kFundFlow, from, to); }

}  // namespace reports::accounts
