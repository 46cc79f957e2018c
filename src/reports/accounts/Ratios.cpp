// Ratio analysis: twelve ratios of a period from its profit and loss account, its sales, its
// stock and the groups' balances.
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

// Each group's balance of the nature (of the ledgers kept) as a positive figure, summed.
double groupsAbsolute(const std::vector<LedgerTotal>& totals, const LedgerFilter& keep, bool credits)
{
    // The absolute value is taken group by group before adding, so groups of opposite sign do not
    // cancel: balances of 500 and -200 give 700, not 300. Total does the adding, as in the other
    // statements here.
    Total sum;
    for (const Line& g : ByGroup(totals, 0, keep))
        sum.add(std::fabs(credits ? g.credit() : g.debit()));
    return sum.value();
}

// Takes the ledgers of one nature and leaves out one named group of it. The group name is compared
// without regard to case, so "Supplier" and "SUPPLIER" are the same group.
LedgerFilter natureBut(const QString& nature, const QString& group)
{
    return Both(OfNature(nature), [group](const LedgerTotal& t) { return QString::compare(t.group, group, Qt::CaseInsensitive) != 0; });
}

// One line of the sheet. `worked` may stay empty, which leaves the Values cell blank, and the
// value itself is divided out only when the row is written, so a zero denominator can be stored
// here.
struct Ratio {
    const char* name;
    const char* formula;
    QString worked;
    double numerator, denominator;
    const char* after;  // what follows the value
};

}  // namespace

Statement FillRatioz(sd::Db& db, const QDate& from, const QDate& to)
{
    Statement s;
    s.from = from;
    s.to = to;
    ReportTable& t = s.table;
    t.title = QStringLiteral("Ratio Analysis");
    t.kind = QStringLiteral("RatioAnalysis");
    s.helpContext = 158;
    s.toolbar.dayBook = s.toolbar.refresh = s.toolbar.detail = false;
    // A failure is told and ends the statement; what was drawn stays.
    Step(sd::MsgIcon::Exclamation, [&] {
        // The two flags are those ComputeStatement passes as `detail` and "blnShowOnly". Only the
        // two profit figures are taken from this statement; its table is dropped.
        const Statement pl = PandLAccount(db, from, to, false, false);
        const double netProfit = pl.result, grossProfit = pl.grossProfit;
        // Turns a figure into its display text and reads it back, so the ratios work with the
        // stock value as it would be shown. Text that does not parse counts as 0.
        auto roundedAmount = [](double v) { return mdlMain::ParseNumber(Amount(v)).value_or(0); };

        // Opening stock is asked for as at `from` with Movements::BeforeOrOpening, while the
        // closing query below runs up to `to`. Without batch codes the two also differ in
        // valuation: PurchaseValues here, ValuationRate there.
        StockQuery opening;
        opening.date = from;
        opening.movements = Movements::BeforeOrOpening;
        opening.valuation = AppState.gblnBatchCode ? Valuation::BatchRate : Valuation::PurchaseValues;
        opening.rateColumn = QStringLiteral("Crate");
        const double openingStock = roundedAmount(StockValue(db, opening).value_or(0));
        StockQuery closing;
        closing.date = to;
        closing.movements = Movements::UpTo;
        closing.valuation = Valuation::BatchRate;
        closing.rateColumn = QStringLiteral("Crate");
        if (!AppState.gblnBatchCode) {
            // This has to run before StockValue is called for `closing`, which is then asked for
            // Valuation::ValuationRate. With batch codes on, the step is skipped and the batch
            // rates serve for both ends of the period.
            mdlStock::CalcStockValuationRates(db, CostingId(db), to, false);
            closing.valuation = Valuation::ValuationRate;
        }
        const double closingStock = roundedAmount(StockValue(db, closing).value_or(0));
        // Quotations and cancelled bills are no sales.
        const double sales = std::fabs(db.scalar(QStringLiteral("SELECT COALESCE(SUM(BillAmt), 0) FROM tblSales WHERE "
                                                                "VchType <> 'Quotation' AND cancelled = 0 AND InvDate BETWEEN ? AND ?"),
                                                 {from, to})
                                           .toDouble());
        // Expenses belong to the period, so they are read between the two dates. Assets and
        // liabilities are standing balances, so `asOn` is read with an empty start date up to
        // `to`.
        const std::vector<LedgerTotal> period = ReadLedgerTotals(db, {{from, to}});
        const std::vector<LedgerTotal> asOn = ReadLedgerTotals(db, {{QDate(), to}});
        const double direct = groupsAbsolute(period, OfNature(QStringLiteral("Direct Expense")), false);
        const double indirect = groupsAbsolute(period, OfNature(QStringLiteral("InDirect Expense")), false);
        const double operating = direct + indirect;
        const double administrative = indirect;
        // Suppliers are left out of the current liabilities, and customers out of the current
        // assets below, so the ratios built on these two figures cover the remaining groups of
        // each nature.
        const double currentLiabilities =
            groupsAbsolute(asOn, natureBut(QStringLiteral("Current Liability"), QStringLiteral("SUPPLIER")), true);
        const double currentAssets = groupsAbsolute(asOn, natureBut(QStringLiteral("Current Asset"), QStringLiteral("CUSTOMER")), false);
        const double fixedAssets = groupsAbsolute(asOn, OfNature(QStringLiteral("Fixed Asset")), false);
        // With no current assets the liquid figure is 0 instead of minus the stock. Otherwise
        // assets of 80000 with a closing stock of 30000 leave 50000. Both the liquidity and the
        // acid test ratio use it.
        const double liquid = currentAssets != 0 ? currentAssets - closingStock : 0;
        // With sales of 200000 and a gross profit of 50000 the goods cost 150000. Against an
        // average stock of (20000 + 30000) / 2 = 25000, the inventory turnover comes to 6.
        const double costOfGoodsSold = sales - grossProfit;
        const double averageStock = (closingStock + openingStock) / 2;
        using mdlMain::NumberText;

        // Percentages carry the factor 100 in the numerator: a gross profit of 50000 on sales of
        // 200000 is 5000000 / 200000 = 25. The order of the entries is the order and numbering on
        // the sheet.
        const Ratio ratios[] = {
            {"GROSS PROFIT RATIO", "Gross Profit x 100 / sales ",
             NumberText(grossProfit) + QStringLiteral("/ ") + NumberText(sales) + QStringLiteral(" * ") + NumberText(100),
             grossProfit * 100, sales, " % "},
            {"OPERATING COST RATIO", "(Operating Cost x 100) / Sales",
             u'(' + NumberText(operating) + QStringLiteral(" * 100 / )") + NumberText(sales), operating * 100, sales, " % "},
            {"DIRECT EXPENSE RATIO", "(Direct Exp. x 100) / Sales", {}, direct * 100, sales, " % "},
            {"STOCK TURN OVER RATIO", "Sales * 100/ Closing Stock ", {}, sales * 100, closingStock, " % "},
            {"ADMINISTATIVE EXP. RATIO", "(Administative Exp. x 100) / Sales", {}, administrative * 100, sales, " % "},
            {"NET PROFIT RATIO", "(Net Profit x 100) / Sales", {}, netProfit * 100, sales, " % "},
            {"FIXED ASSETS TURNOVER RATIO", "Sales / Fixed Asset  ", {}, sales, fixedAssets, " "},
            {"CURRENT RATIO", "Current Assets  / Current Liabilities", {}, currentAssets, currentLiabilities, "  "},
            {"LIQUIDITY RATIO", "Liquid Assets   / Current Liabilities", {}, liquid, currentLiabilities, " "},
            {"FIXED ASSETS RATIO", "Fixed Assets / Sales", {}, fixedAssets, sales, "  "},
            {"ACID TEST RATIO", "Quick Assets  / Current Liabilities", {}, liquid, currentLiabilities, "  "},
            {"INVENTORY TURN OVER RATIO", "Cost Of Goods Sold  / Average Stock Value", {}, std::fabs(costOfGoodsSold),
             averageStock, "  "},
        };

        // The table gets its rows only after every figure has been read, so a failed query leaves
        // a titled table without ratio lines. Two rows are the heading and one blank row to write
        // into.
        t.setRowCount(2);
        t.fixedRows = 1;
        t.setFormatString(QStringLiteral("|Ratio Name|<Formula|>Values|>Analysis View"));
        MangeColumnWidth(t, false, {500, 4500, 4300, 2300, 1300});
        int n = 0;
        for (const Ratio& r : ratios) {
            // Each ratio fills the blank last row and then appends a new one, so the twelve ratios
            // end at row 12 and a blank row 13 closes the table.
            const int row = t.rowCount() - 1;
            t.setText(row, 0, QString::number(++n));
            t.setText(row, 1, QString::fromLatin1(r.name));
            t.setText(row, 2, QString::fromLatin1(r.formula));
            t.setText(row, 3, r.worked);
            // A zero denominator, such as no sales in the period or no fixed assets, leaves the
            // Analysis View cell empty; name and formula are still shown.
            if (r.denominator != 0)
                t.setText(row, 4, Amount(r.numerator / r.denominator) + QString::fromLatin1(r.after));
            t.addRow();
        }
    });
    return s;
}

}  // namespace reports::accounts
