// The profit and loss account in two sides: the trading part (stock, direct expenses and
// incomes, the gross result) and below it the indirect expenses and incomes with the net result.
#include "books/Stock.h"
#include "core/AppState.h"
#include "core/Helpers.h"
#include "core/Settings.h"
#include "reports/accounts/FinalAccounts.h"
#include "reports/accounts/LedgerTotals.h"
#include "reports/accounts/StockValues.h"
#include "reports/accounts/TwoSided.h"
#include "reports/engine/GridOps.h"

namespace reports::accounts {

namespace {

// Builds the profit and loss account as one table, with expenses in columns 0 to 4 and incomes in
// 5 to 9. PandL reads the ledger totals, or takes those the caller gives, and fills the table
// downwards: opening stock, direct sections, closing stock, gross result, indirect sections, net
// result. That order matters, because the gross result is summed from cells already written. Both
// PandLAccount forms lead into PandL, which hands over to PandLAccountVertical when the vertical
// form is wanted for display.
constexpr auto kPandLIcon = sd::MsgIcon::None;

Statement PandL(sd::Db& db, const QDate& FromDate, const QDate& Todate, bool BlnDetail, bool blnShowOnly,
                std::optional<std::vector<LedgerTotal>> given)
{
    // With a year start of 1 April, a period from 1 April reads postings from 31 March and one
    // from 2 April reads from 2 April. The title and the stock below keep FromDate.
    const QDate queryStart = PandLQueryStart(FromDate);
    // Set before its Step, like costing and totals below, so the code that follows has a value
    // even if the Step does not reach the assignment.
    bool vertical = false;
    Step(kPandLIcon, [&] { vertical = VerticalWanted(db); });
    // The vertical account gets queryStart as its first date and reads its own ledger totals, so
    // totals given by the caller are not used on this path.
    if (vertical && blnShowOnly) {
        Statement v = PandLAccountVertical(db, queryStart, Todate, BlnDetail);
        v.helpContext = 152;
        return v;
    }

    Statement s;
    s.from = FromDate;
    s.to = Todate;
    s.helpContext = 152;
    s.toolbar.dayBook = false;
    s.toolbar.refresh = s.toolbar.detail = true;
    ReportTable& t = s.table;
    t.kind = QStringLiteral("PandLAccount");
    t.title = QStringLiteral("Profit and Loss Account from :") + DateText(FromDate) + QStringLiteral("  To   ") + DateText(Todate);
    twosided::Setup(t, QStringLiteral("<Particulars|>  |>Debit  |>VchNo  |SkipX|<Particulars|> |>Credit|||"));

    int costing = 0;
    Step(kPandLIcon, [&] { costing = CostingId(db); });
    const QString rate = BatchRateColumn(costing);
    std::vector<LedgerTotal> totals;
    // An empty vector still counts as given: nothing is read, and the sections have no ledgers to
    // show.
    if (given)
        totals = std::move(*given);
    else
        Step(kPandLIcon, [&] { totals = ReadLedgerTotals(db, {{queryStart, Todate}}); });

    // Opening stock: near the year start the opening vouchers and what came before, else the
    // stock before the period at today's rates.
    Step(kPandLIcon, [&] {
        StockQuery q;
        q.date = FromDate;
        const bool near = NearYearStart(FromDate);
        if (AppState.gblnBatchCode) {
            q.valuation = Valuation::BatchRate;
            q.rateColumn = near ? rate : QStringLiteral("Crate");
            q.movements = near ? Movements::BeforeOrOpening : Movements::Before;
        } else if (near) {
            q.valuation = Valuation::PurchaseValues;
            q.movements = Movements::BeforeOrOpening;
        } else {
            // Calculated right before the query that uses them; the closing stock calculates again
            // with another last argument, so neither step leans on the other's rates.
            mdlStock::CalcStockValuationRates(db, costing, Todate, true);
            q.valuation = Valuation::ValuationRate;
            q.movements = Movements::Before;
        }
        const double value = StockValue(db, q).value_or(0);
        t.setText(1, 0, QStringLiteral("OpeningStock"));
        t.setText(1, 2, Amount(value));
        t.setText(1, 3, QStringLiteral("OPENINGSTOCK"));
        // The category amounts go one field before the main amount, into the detail column, so the
        // stock counts once when column 2 is summed. A total of 0 lists no categories.
        if (BlnDetail && value != 0)
            for (const CategoryValue& c : StockValueByCategory(db, q))
                twosided::AppendLeft(t, {QStringLiteral("     ") + c.name, Amount(c.value), {}, QStringLiteral("OPENINGSTOCK"),
                                         QString::number(c.id)});
    });
    Step(kPandLIcon, [&] { twosided::AddSection(t, totals, {.nature = QStringLiteral("Direct Expense"), .detail = BlnDetail}); });
    Step(kPandLIcon, [&] { twosided::AddSection(t, totals, {.nature = QStringLiteral("Direct Income"), .left = false, .credits = true, .detail = BlnDetail}); });
    Step(kPandLIcon, [&] {
        StockQuery q;
        q.date = Todate;
        q.movements = Movements::UpTo;
        if (AppState.gblnBatchCode) {
            q.valuation = Valuation::BatchRate;
            q.rateColumn = rate;
        } else {
            mdlStock::CalcStockValuationRates(db, costing, Todate, false);
            q.valuation = Valuation::ValuationRate;
        }
        const double value = StockValue(db, q).value_or(0);
        twosided::PutRight(t, {QStringLiteral("CLOSING STOCK"), {}, Amount(value), QStringLiteral("CLOSINGSTOCK"), {}});
        if (BlnDetail && value != 0)
            for (const CategoryValue& c : StockValueByCategory(db, q))
                twosided::PutRight(t, {QStringLiteral("     ") + (c.name.trimmed().isEmpty() ? QStringLiteral("<NONE>") : c.name),
                                       Amount(c.value), {}, QStringLiteral("CLOSINGSTOCK"), QString::number(c.id)});
    });
    // Done before the row numbers below are taken, since removing rows afterwards would shift
    // them.
    twosided::TrimBlankRows(t, 0);

    // The trading part balanced by the gross result, brought down below it.
    const int A = t.addRow();
    // Summed while row A is still blank; the gross result is written there afterwards and would
    // otherwise count in its own total.
    const double T1 = ColumnTotal(t, 2, 1, A), T2 = ColumnTotal(t, 7, 1, A);
    const int B = t.addRow();
    t.setText(B, 2, QString(20, u'_'));
    t.setText(B, 7, QString(20, u'_'));
    const int C = t.addRow();
    // With 800 on the left and 1000 on the right the gross is 200: it goes on the left of A, both
    // sides of C show 1000, and E brings 200 down on the right. The other way round it is -200,
    // shown as a positive loss on the opposite sides. Equal sides get no line.
    Total gross;
    gross.add(T2);
    gross.add(-T1);
    const double larger = T2 > T1 ? T2 : T1;
    t.setText(C, 2, Amount(larger));
    t.setText(C, 7, Amount(larger));
    if (T2 > T1) {
        t.setText(A, 0, QStringLiteral("Gross Profit"));
        t.setText(A, 2, Amount(gross.value()));
    } else if (T1 != T2) {
        t.setText(A, 5, QStringLiteral("Gross Loss"));
        t.setText(A, 7, Amount(-gross.value()));
    }
    const int D = t.addRow();
    t.setText(D, 0, QStringLiteral("."));
    t.setText(D, 5, QStringLiteral("."));
    t.setText(D, 2, QString(23, u'='));
    t.setText(D, 7, QString(23, u'='));
    // The lower part starts here: Balance is given E as its row, so the net result takes in the
    // gross brought down and not the trading totals above.
    const int E = t.addRow();
    if (T2 > T1) {
        t.setText(E, 5, QStringLiteral("Gross Profit"));
        t.setText(E, 7, Amount(gross.value()));
    } else if (T1 != T2) {
        t.setText(E, 0, QStringLiteral("Gross Loss"));
        t.setText(E, 2, Amount(-gross.value()));
    }
    // Parsed back from the shown text, so the stored figure agrees with the printed one to the
    // last decimal.
    s.grossProfit = mdlMain::ParseNumber(Amount(gross.value())).value_or(0);

    // The indirect sections come after E is written, so they stand below the gross result.
    Step(kPandLIcon, [&] { twosided::AddSection(t, totals, {.nature = QStringLiteral("InDirect Expense"), .detail = BlnDetail, .ledgersAtNextFree = true}); });
    Step(kPandLIcon, [&] { twosided::AddSection(t, totals, {.nature = QStringLiteral("InDirect Income"), .left = false, .credits = true, .detail = BlnDetail}); });
    // Needs both indirect sections in place, as it closes the lower part.
    s.result = twosided::Balance(t, E, {QStringLiteral("Net Profit"), QStringLiteral("Net Loss"), false});
    twosided::Finish(t);
    return s;
}

}  // namespace

// Postings of the day before the year start (the openings) count when the period starts there.
QDate PandLQueryStart(const QDate& from) { return from <= AppState.gdtFYStart ? from.addDays(-1) : from; }

// Leaves the totals empty, so PandL reads them itself from PandLQueryStart(from) to the end date.
Statement PandLAccount(sd::Db& db, const QDate& from, const QDate& to, bool detail, bool showOnly)
{
    return PandL(db, from, to, detail, showOnly, std::nullopt);
}

// For a caller that already holds the totals. They have to cover PandLQueryStart(from) to the end
// date, as nothing here checks them against the period.
Statement PandLAccount(sd::Db& db, const QDate& from, const QDate& to, bool detail, bool showOnly, std::vector<LedgerTotal> totals)
{
    return PandL(db, from, to, detail, showOnly, std::move(totals));
}

}  // namespace reports::accounts
