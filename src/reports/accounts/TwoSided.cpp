/*
 * Lays out a statement whose two sides share the rows of one grid, and balances them. Setup comes
 * first, then the entries through AddSection or the single-entry functions, then Balance for each
 * part and Finish at the end. A side's total reads its outer column alone, so group amounts go
 * there and ledger amounts go in the inner column, where they are not counted twice.
 */
#include "reports/accounts/TwoSided.h"

#include "reports/accounts/Statement.h"
#include "reports/engine/GridOps.h"

namespace reports::accounts::twosided {

namespace {

void write(ReportTable& t, int row, int firstColumn, const Entry& e)
{
    // The order is the column order within a side. Empty fields are skipped, so they don't
    // overwrite what the cell holds.
    const QString* cells[] = {&e.name, &e.inner, &e.outer, &e.tag, &e.key};
    for (int i = 0; i < 5; ++i)
        if (!cells[i]->isEmpty())
            t.setText(row, firstColumn + i, *cells[i]);
}

bool blankRow(const ReportTable& t, int r)
{
    for (const int c : {0, 1, 2, 5, 6, 7})
        if (!t.text(r, c).trimmed().isEmpty())
            return false;
    return true;
}

}  // namespace

void Setup(ReportTable& t, const QString& format)
{
    t.setColumnCount(10);
    t.setFormatString(format);
    t.setRowCount(2);
    t.fixedRows = 1;
    MangeColumnWidth(t, true, {0.25, 0.1, 0.1, 0, -1, 0.25, 0.1, 0.1, 0, 0});
    t.column(4).width = 30;
}

int AppendLeft(ReportTable& t, const Entry& e)
{
    // The row must be empty in all columns, so one that already holds a credit entry is not
    // reused. Row 0 is the caption row and never qualifies.
    int row = t.rowCount() - 1;
    bool blank = row >= 1;
    for (int c = 0; blank && c < t.columnCount(); ++c)
        blank = t.text(row, c).isEmpty();
    if (!blank)
        row = t.addRow();
    write(t, row, 0, e);
    return row;
}

int PutLeft(ReportTable& t, const Entry& e)
{
    const int row = GetNextFreeRow(t, true);
    write(t, row, 0, e);
    return row;
}

int PutRight(ReportTable& t, const Entry& e)
{
    const int row = GetNextFreeRow(t, false);
    write(t, row, 5, e);
    return row;
}

void AddSection(ReportTable& t, const std::vector<LedgerTotal>& totals, const Section& s)
{
    auto amount = [&s](const Line& l) { return Amount(s.credits ? l.credit() : l.debit()); };
    const LedgerFilter nature = s.keep ? Both(OfNature(s.nature), s.keep) : OfNature(s.nature);
    for (const Line& g : ByGroup(totals, 0, nature)) {
        const Entry group{s.groupPrefix + g.name, {}, amount(g), QStringLiteral("GROUP"), QString::number(g.id)};
        if (s.left)
            AppendLeft(t, group);
        else
            PutRight(t, group);
        if (!s.detail)
            continue;
        // The keep filter applies here again, so that ledgers left out of the group's amount are
        // not listed under it.
        const LedgerFilter ofGroup = s.keep ? Both(InGroupNamed(g.name), s.keep) : InGroupNamed(g.name);
        for (const Line& l : ByLedger(totals, 0, ofGroup, [](const LedgerTotal& x) { return x.name; })) {
            const Entry ledger{s.ledgerPrefix + l.name, amount(l), {}, s.ledgerTag, QString::number(l.id)};
            if (!s.left)
                PutRight(t, ledger);
            else if (s.ledgersAtNextFree)
                PutLeft(t, ledger);
            else
                AppendLeft(t, ledger);
        }
    }
}

void TrimBlankRows(ReportTable& t, int keepRow)
{
    while (t.rowCount() - 1 > keepRow && blankRow(t, t.rowCount() - 1))
        t.removeRow(t.rowCount() - 1);
}

double Balance(ReportTable& t, int first, const Balancing& b)
{
    // Both sides are summed before the closing rows are added, so the labels and totals below
    // never enter the sums.
    const int last = t.rowCount() - 1;
    const double debits = ColumnTotal(t, 2, first, last), credits = ColumnTotal(t, 7, first, last);
    TrimBlankRows(t, 1);
    const int label = t.addRow();
    const int rule = t.addRow();
    const int totals = t.addRow();
    for (const int c : {2, 7})
        t.setText(rule, c, QString(21, u'_'));
    // Both sides show the larger sum. Debits of 800 and credits of 1000 put 1000 in both totals
    // and 200 beside the credit-excess label, and the function returns 200.
    if (credits > debits) {
        t.setText(totals, 2, Amount(credits));
        t.setText(totals, 7, Amount(credits));
        t.setText(label, 0, b.creditExcess);
        t.setText(label, 2, Amount(credits - debits));
    } else if (debits > credits || b.labelWhenEqual) {
        t.setText(totals, 2, Amount(debits));
        t.setText(totals, 7, Amount(debits));
        // This is the last row left after trimming: with label 13, rule 14 and totals 15 it is row
        // 12. It takes the debit excess only if its credit name is blank and it is not the caption
        // row.
        const int above = totals - 3;
        const int row = above >= 1 && t.text(above, 5).trimmed().isEmpty() ? above : label;
        t.setText(row, 5, b.debitExcess);
        t.setText(row, 7, Amount(debits - credits));
    }
    const int equals = t.addRow();
    for (const int c : {2, 7})
        t.setText(equals, c, QString(25, u'='));
    Total result;
    result.add(credits);
    result.add(-debits);
    return result.value();
}

void Finish(ReportTable& t)
{
    for (int r = 1; r < t.rowCount(); ++r)
        t.style(r, 4).backColor = 0;
    FillStyletoFlexGrid(t, GridStyle::Accounts);
}

}  // namespace reports::accounts::twosided
