// The income and expenditure account: the profit and loss account's groups of all four natures
// in one two-sided account, without stock, balanced by the excess.
#include "core/AppState.h"
#include "reports/accounts/FinalAccounts.h"
#include "reports/accounts/LedgerTotals.h"
#include "reports/accounts/TwoSided.h"

namespace reports::accounts {

namespace {

constexpr auto kIncomeIcon = sd::MsgIcon::None;
const QString kTo = QStringLiteral("     To ");
const QString kBy = QStringLiteral("     By ");

}  // namespace

Statement IncomeExpenditure(sd::Db& db, const QDate& FromDate, const QDate& Todate, bool detail)
{
    Statement s;
    s.from = FromDate;
    s.to = Todate;
    s.helpContext = 136;
    s.toolbar.dayBook = false;
    s.toolbar.refresh = s.toolbar.detail = true;
    ReportTable& t = s.table;
    t.kind = QStringLiteral("IncomeExpenditure");
    t.title = QStringLiteral("Income and Expenditure Account from :") + DateText(FromDate) + QStringLiteral("  To   ") +
              DateText(Todate);
    twosided::Setup(t, QStringLiteral("<Expenses|>  |>Debit  |>VchNo  |SkipX|<Incomes|> |>Credit|||"));
    // Row 1 stays open on the debit side: the expenses are appended below it.
    t.addRow();

    std::vector<LedgerTotal> totals;
    Step(kIncomeIcon, [&] { totals = ReadLedgerTotals(db, {{FromDate, Todate}}); });
    Step(kIncomeIcon, [&] { twosided::AddSection(t, totals, {.nature = QStringLiteral("Direct Expense"), .left = true, .credits = false, .detail = detail, .ledgersAtNextFree = false, .ledgerPrefix = kTo}); });
    Step(kIncomeIcon, [&] { twosided::AddSection(t, totals, {.nature = QStringLiteral("Direct Income"), .left = false, .credits = true, .detail = detail, .ledgersAtNextFree = false, .ledgerPrefix = kBy}); });
    twosided::TrimBlankRows(t, 1);
    // Appended at the end, the indirect expenses start below the longer side of the direct groups.
    Step(kIncomeIcon, [&] { twosided::AddSection(t, totals, {.nature = QStringLiteral("InDirect Expense"), .left = true, .credits = false, .detail = detail, .ledgersAtNextFree = true, .ledgerPrefix = kTo}); });
    Step(kIncomeIcon, [&] { twosided::AddSection(t, totals, {.nature = QStringLiteral("InDirect Income"), .left = false, .credits = true, .detail = detail, .ledgersAtNextFree = false, .ledgerPrefix = kBy}); });
    s.result = twosided::Balance(t, 1, {QStringLiteral("Excess of Income over Expense"), QStringLiteral("Excess of Expense over Income"),
                                        true});
    twosided::Finish(t);
    return s;
}

}  // namespace reports::accounts
