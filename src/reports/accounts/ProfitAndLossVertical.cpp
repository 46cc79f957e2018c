// The profit and loss account as one column of sections: sales, the cost of sales, the gross
// result, then the income statement down to the net result; section totals at the right.
#include "books/Stock.h"
#include "core/AppState.h"
#include "core/Helpers.h"
#include "reports/accounts/FinalAccounts.h"
#include "reports/accounts/LedgerTotals.h"
#include "reports/accounts/StockValues.h"
#include "reports/engine/GridOps.h"

#include <cmath>

namespace reports::accounts {

namespace {

// Builds the profit and loss account in one column of text, with ledger amounts in column 1, group
// amounts in 2 and section results in 5, while 3 and 4 carry a row's tag and id without width.
// PandLAccountVertical reads the ledger totals once and lets Vertical append the rows section by
// section. The results run on from each other: sales less cost of sales give the gross result, and
// the indirect incomes less expenses turn it into the net result. The cost is partly summed from
// cells already written, so the rows have to be added in this order.
constexpr auto kVerticalIcon = sd::MsgIcon::None;

// A running section total carries the amount decimals only.
double rounded(double v) { return mdlMain::ParseNumber(Amount(v)).value_or(0); }

// Stock values are shown in the rate format, which can carry other decimals than Amount gives the
// group rows.
QString rateText(double v) { return mdlMain::FormatNumber(v, AppState.gstrRateFormat); }

// The text and the summary amount, the two cells that make up a section's result line.
void bold(ReportTable& t, int row)
{
    SetCellFont(t, row, 0);
    SetCellFont(t, row, 5);
}

// Holds references, so the table and the totals must outlive it; PandLAccountVertical fills its
// totals before making one.
struct Vertical {
    ReportTable& t;
    const std::vector<LedgerTotal>& totals;
    bool detail;

    // Returns the new row's number. Rows are only appended while the account is built, so a number
    // kept earlier stays right.
    int add(const QString& text = {})
    {
        const int r = t.addRow();
        t.setText(r, 0, text);
        return r;
    }
    // The groups of a nature, each with its ledgers under it; the sum of their amounts.
    double groups(const QString& nature, bool debitSide, const QString& indent, const QString& ledgerIndent)
    {
        Total sum;
        for (const Line& g : ByGroup(totals, 0, OfNature(nature))) {
            const QString amount = Amount(debitSide ? g.debit() : g.credit());
            const int r = add(indent + g.name);
            t.setText(r, 2, amount);
            t.setText(r, 3, QStringLiteral("GROUP"));
            t.setText(r, 4, QString::number(g.id));
            // Adds the amount as shown, so a section equals the sum of its printed rows: with two
            // decimals, two groups of 10.004 show 10.00 each and give 20.00, where the raw values
            // would give 20.01.
            sum.add(CellValue(amount));
            if (!detail)
                continue;
            // The ledgers are picked by the group's name, not its id. Their amounts go in column
            // 1, so a later sum over column 2 counts the group once.
            for (const Line& l : ByLedger(totals, 0, InGroupNamed(g.name), [](const LedgerTotal& x) { return x.name; })) {
                const int lr = add(ledgerIndent + l.name);
                t.setText(lr, 1, Amount(debitSide ? l.debit() : l.credit()));
                t.setText(lr, 3, QStringLiteral("LEDGER"));
                t.setText(lr, 4, QString::number(l.id));
            }
        }
        return sum.value();
    }
};

}  // namespace

Statement PandLAccountVertical(sd::Db& db, const QDate& FromDate, const QDate& Todate, bool BlnDetail)
{
    Statement s;
    s.from = FromDate;
    s.to = Todate;
    s.toolbar.dayBook = false;
    s.toolbar.refresh = s.toolbar.detail = true;
    ReportTable& t = s.table;
    t.kind = QStringLiteral("VertivalPandLAccount");
    t.title = QStringLiteral("Vertical Profit and Loss Account from :") + FromDate.toString(QStringLiteral("dd/MMM/yyyy")) +
              QStringLiteral("  To   ") + DateText(Todate);
    t.setColumnCount(6);
    // Six columns; the two unnamed ones hold the tag and id.
    t.setFormatString(QStringLiteral("Particulars            |>DetailAmount  |>Amount |||>Summary"));
    MangeColumnWidth(t, true, {0.4, 0.1, 0.1, 0, 0, 0.1});
    t.setRowCount(1);
    t.fixedRows = 1;

    int costing = 0;
    Step(kVerticalIcon, [&] { costing = CostingId(db); });
    std::vector<LedgerTotal> totals;
    Step(kVerticalIcon, [&] { totals = ReadLedgerTotals(db, {{FromDate, Todate}}); });
    Vertical v{t, totals, BlnDetail};

    bold(t, v.add(QStringLiteral("Sales Accounts")));
    double S = 0, C = 0;
    // S and C start at 0, so the account can still be finished if a Step does not reach its
    // assignment.
    Step(kVerticalIcon, [&] { S = rounded(v.groups(QStringLiteral("Direct Income"), false, QStringLiteral("     "), QStringLiteral("     "))); });
    const int salesRow = v.add(QStringLiteral("Sales+DirectIncome"));
    t.setText(salesRow, 5, Amount(S));
    bold(t, salesRow);

    // Marks where the cost of sales begins; the sum over column 2 starts from this row and so
    // leaves the sales groups above out.
    const int costRow = v.add(QStringLiteral("     Less Cost of Sales"));
    const int openingRow = v.add(QStringLiteral("        OPENING STOCK"));
    t.setText(openingRow, 3, QStringLiteral("OPSTOCK_SUMMARY"));
    Step(kVerticalIcon, [&] {
        StockQuery q;
        q.date = FromDate;
        // Holds for batch rates and purchase values; the last branch below replaces it with the
        // movements before the period alone.
        q.movements = Movements::BeforeOrOpening;
        if (AppState.gblnBatchCode) {
            q.valuation = Valuation::BatchRate;
            q.rateColumn = QStringLiteral("Crate");
        } else if (NearYearStart(FromDate)) {
            q.valuation = Valuation::PurchaseValues;
        } else {
            mdlStock::CalcStockValuationRates(db, costing, Todate, false);
            q.valuation = Valuation::ValuationRate;
            q.movements = Movements::Before;
        }
        t.setText(openingRow, 2, rateText(StockValue(db, q).value_or(0)));
    });
    v.add(QStringLiteral("        Add Purchases"));
    // The returned sum is not needed, since the cost is taken from the table, opening stock
    // included.
    Step(kVerticalIcon, [&] { v.groups(QStringLiteral("Direct Expense"), true, QString(10, u' '), QString(15, u' ')); });
    // Taken before the closing stock row exists, which is deducted separately. An opening stock of
    // 100 with groups of 400 and 50 gives 550.
    C = rounded(ColumnTotal(t, 2, costRow, t.rowCount() - 1));

    // The closing stock at the company's valuation, whatever this computer last valued by.
    const int closingRow = v.add(QStringLiteral("     Less CLOSING STOCK"));
    t.setText(closingRow, 3, QStringLiteral("CLSTOCK_SUMMARY"));
    Step(kVerticalIcon, [&] {
        // Calculated afresh even if the opening stock has just done so, and before the query that
        // reads the rates.
        mdlStock::CalcStockValuationRates(db, costing, Todate, false);
        StockQuery q;
        q.date = Todate;
        q.movements = Movements::UpTo;
        if (AppState.gblnBatchCode) {
            q.valuation = Valuation::BatchRate;
            q.rateColumn = QStringLiteral("Crate");
        } else {
            q.valuation = Valuation::ValuationRate;
            q.productTypes = {0, 5, 6};
        }
        const double value = StockValue(db, q).value_or(0);
        t.setText(closingRow, 2, rateText(value));
        // Deducts the value itself, not the text in the cell, and rounds once after: 550 less a
        // closing stock of 150 leaves 400.
        C = rounded(C - value);
    });
    const int costOfSales = v.add(QStringLiteral("CostOfSales"));
    t.setText(costOfSales, 5, mdlMain::NumberText(C));
    bold(t, costOfSales);

    Total gross;
    gross.add(S);
    gross.add(-C);
    // The wording carries the sign, so the amount beside it is made positive. A result of exactly
    // 0 takes the loss wording.
    const int grossRow = v.add((gross.value() > 0 ? QStringLiteral("Gross Profit =") : QStringLiteral("Gross Loss =")) +
                               mdlMain::NumberText(S) + QStringLiteral(" - ") + mdlMain::NumberText(C));
    t.setText(grossRow, 5, Amount(std::fabs(gross.value())));
    bold(t, grossRow);
    // Keeps the sign, unlike the cell, because the net result is worked out from it.
    const double G = rounded(gross.value());
    s.grossProfit = G;

    const QString equals(66, u'=');
    v.add(equals);
    v.add(QStringLiteral("Income Statement:"));
    double I = 0, X = 0;
    // Incomes are taken from the credit side and the expenses further down from the debit side, so
    // both normally come out positive and can be subtracted.
    Step(kVerticalIcon, [&] { I = rounded(v.groups(QStringLiteral("InDirect Income"), false, QString(), QStringLiteral("     "))); });
    const int incomeRow = v.add(QStringLiteral(" + INDIRECT INCOME"));
    t.setText(incomeRow, 5, Amount(I));
    bold(t, incomeRow);
    v.add();
    Step(kVerticalIcon, [&] { X = rounded(v.groups(QStringLiteral("InDirect Expense"), true, QString(), QStringLiteral("     "))); });
    const int expenseRow = v.add(QStringLiteral(" - INDIRECT EXPENSE"));
    t.setText(expenseRow, 5, Amount(X));
    bold(t, expenseRow);
    // Shown with its sign, as its caption names neither profit nor loss. Incomes of 50 and
    // expenses of 250 give -200.
    Total indirect;
    indirect.add(I);
    indirect.add(-X);
    t.setText(v.add(QStringLiteral("INDIRECT INCOME- INDIRECT EXPENSE")), 5, Amount(indirect.value()));
    v.add();
    v.add(equals);
    // A gross result of 600 and an indirect one of -200 make a net profit of 400. As with the
    // gross result, the caption tells profit from loss, and 0 reads as a loss.
    Total net;
    net.add(G);
    net.add(indirect.value());
    const int netRow = v.add(net.value() > 0 ? QStringLiteral("NET PROFIT") : QStringLiteral("NET LOSS"));
    t.setText(netRow, 5, Amount(std::fabs(net.value())));
    bold(t, netRow);
    return s;
}

}  // namespace reports::accounts
