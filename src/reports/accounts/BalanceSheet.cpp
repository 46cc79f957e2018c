// The balance sheet as on a day: liabilities (capital, long-term and current liabilities, the
// suppliers, the year's profit, the difference in opening balances) against assets (current
// assets, the customers, the closing stock, fixed assets), with the vertical copy when the
// company shows its final accounts so.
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

constexpr auto kSheetIcon = sd::MsgIcon::Exclamation;

// Ledger 0 stands against the ledgers' openings: its postings are the difference row's.
bool sheetLedger(const LedgerTotal& t) { return t.lid > 0; }

LedgerFilter groupNamed(const QString& name, bool named)
{
    return [name, named](const LedgerTotal& t) {
        return sheetLedger(t) && (QString::compare(t.group, name, Qt::CaseInsensitive) == 0) == named;
    };
}

// The side's rows (the captions first) copied into a five-column grid, with their looks; the
// totals row named.
void copySide(const ReportTable& from, ReportTable& to, int firstColumn, const QString& totalsLabel)
{
    for (int r = 0; r < from.rowCount(); ++r) {
        if ((from.text(r, firstColumn) + from.text(r, firstColumn + 2)).trimmed().isEmpty())
            continue;
        const int last = to.rowCount() - 1;
        for (int i = 0; i < 5; ++i) {
            to.setText(last, i, from.text(r, firstColumn + i));
            CloneCell(from, to, firstColumn + i, r, i, last);
        }
        to.addRow();
    }
    if (to.rowCount() >= 4)
        to.setText(to.rowCount() - 3, 0, totalsLabel);
}

ReportTable verticalCopy(const ReportTable& sheet)
{
    ReportTable v;
    v.title = sheet.title;
    v.kind = sheet.kind;
    v.viewWidth = sheet.viewWidth;
    v.setColumnCount(5);
    v.setRowCount(2);
    v.fixedRows = 1;
    MangeColumnWidth(v, true, {0.5, 0.2, 0.2, 0, 0});
    copySide(sheet, v, 5, QStringLiteral("TOTAL ASSETS :"));
    copySide(sheet, v, 0, QStringLiteral("TOTAL LIABILITIES AND NET WORTH :"));
    return v;
}

}  // namespace

Statement BalanceSheet(sd::Db& db, const QDate& from, const QDate& to, bool detail)
{
    Statement s;
    s.from = AppState.gdtFYStart;
    s.to = to;
    s.helpContext = 110;
    s.toolbar.dayBook = false;
    s.toolbar.refresh = s.toolbar.detail = true;
    Q_UNUSED(from);  // as on the last day; the year's profit runs from the year start

    bool vertical = false;
    Step(kSheetIcon, [&] { vertical = VerticalWanted(db); });
    const QDate yearStart = AppState.gdtFYStart;
    // The sheet's balances and the year's profit and loss come from one read of the ledger totals.
    std::vector<LedgerTotal> totals;
    Step(kSheetIcon, [&] { totals = ReadLedgerTotals(db, {{QDate(), to}, {PandLQueryStart(yearStart), to}}); });
    double netProfit = 0;
    Step(kSheetIcon, [&] { netProfit = PandLAccount(db, yearStart, to, false, false, SpanOf(totals, 1)).result; });

    ReportTable& t = s.table;
    t.kind = QStringLiteral("BalanceSheet");
    t.title = QStringLiteral("BalanceSheet as on:") + DateText(to);
    twosided::Setup(t, QStringLiteral("<Liabilities|>  |>Amount  |>VchNo  |SkipX|<Assets |>  |>Amount|||"));

    int costing = 0;
    Step(kSheetIcon, [&] { costing = CostingId(db); });

    auto liabilities = [&](const QString& nature, LedgerFilter keep, bool expands, const QString& prefix) {
        const twosided::Section sec{.nature = nature, .left = true, .credits = true, .detail = detail && expands, .groupPrefix = prefix,
                                    .ledgerPrefix = QString(7, u' '), .ledgerTag = QStringLiteral("Ledger"), .keep = std::move(keep)};
        Step(kSheetIcon, [&] { twosided::AddSection(t, totals, sec); });
    };
    liabilities(QStringLiteral("Capital"), sheetLedger, true, {});
    liabilities(QStringLiteral("longterm Liability"), sheetLedger, true, {});
    liabilities(QStringLiteral("Current Liability"), groupNamed(QStringLiteral("SUPPLIER"), false), true, {});
    liabilities(QStringLiteral("Current Liability"), groupNamed(QStringLiteral("SUPPLIER"), true), false, QStringLiteral("     "));
    if (netProfit != 0)
        twosided::PutLeft(t, {QStringLiteral("     Profit [Current Year]"), {}, Amount(netProfit), QStringLiteral("P&L"), {}});

    // The openings' difference: the opening stock and the ledgers' openings that do not agree.
    Step(kSheetIcon, [&] {
        StockQuery q;
        q.date = yearStart;
        q.movements = Movements::BeforeOrOpening;
        if (AppState.gblnBatchCode) {
            q.valuation = Valuation::BatchRate;
            q.rateColumn = BatchRateColumn(costing);
        } else {
            q.valuation = Valuation::PurchaseValues;
        }
        const double openingStock = StockValue(db, q).value_or(0);
        const std::optional<double> ledgers = OpeningDifference(db, to);
        if (!ledgers) {
            twosided::PutLeft(t, {QStringLiteral("     Difference In Opening Balance"), {}, Amount(openingStock), {}, {}});
            return;
        }
        twosided::PutLeft(t, {QStringLiteral("     Diff In Op Balance (Stock : ") + mdlMain::NumberText(openingStock) +
                                  QStringLiteral(",  Ledger :") + mdlMain::NumberText(*ledgers) + u')',
                              {}, Amount(openingStock + *ledgers), {}, {}});
    });

    auto assets = [&](const QString& nature, LedgerFilter keep, bool expands, const QString& groupPrefix,
                      const QString& ledgerPrefix) {
        const twosided::Section sec{.nature = nature, .left = false, .detail = detail && expands, .groupPrefix = groupPrefix,
                                    .ledgerPrefix = ledgerPrefix, .ledgerTag = QStringLiteral("Ledger"), .keep = std::move(keep)};
        Step(kSheetIcon, [&] { twosided::AddSection(t, totals, sec); });
    };
    assets(QStringLiteral("Current Asset"), groupNamed(QStringLiteral("CUSTOMER"), false), true, {}, QString(7, u' '));
    assets(QStringLiteral("Current Asset"), groupNamed(QStringLiteral("CUSTOMER"), true), false, QStringLiteral("     "), {});
    assets(QStringLiteral("Customer"), sheetLedger, false, {}, {});
    Step(kSheetIcon, [&] {
        const std::optional<double> value = StockValue(db, ClosingStockQuery(db, costing, to));
        twosided::PutRight(t, {QStringLiteral("     CLOSING STOCK"), {}, value ? Amount(*value) : QString(),
                               QStringLiteral("CLOSINGSTOCK"), {}});
    });
    assets(QStringLiteral("Fixed Asset"), sheetLedger, true, {}, QStringLiteral("     "));

    // Each side's groups, profit, difference and stock add up; ledger amounts never do.
    twosided::TrimBlankRows(t, 1);
    const double liabilitiesTotal = ColumnTotal(t, 2, 1, t.rowCount() - 1);
    const double assetsTotal = ColumnTotal(t, 7, 1, t.rowCount() - 1);
    for (int r = 1; r < t.rowCount(); ++r)
        t.style(r, 4).backColor = 0;
    const int rule = t.addRow();
    const int totalsRow = t.addRow();
    const int equals = t.addRow();
    for (const int c : {2, 7}) {
        t.setText(rule, c, QString(20, u'_'));
        t.setText(equals, c, QString(25, u'='));
    }
    t.setText(totalsRow, 2, ThousandsAmount(liabilitiesTotal));
    t.setText(totalsRow, 7, ThousandsAmount(assetsTotal));

    if (vertical)
        t = verticalCopy(t);
    else
        FillStyletoFlexGrid(t, GridStyle::Accounts);
    return s;
}

}  // namespace reports::accounts
