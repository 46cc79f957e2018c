// The trial balance, plain and with opening balances.
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "reports/accounts/FinalAccounts.h"
#include "reports/accounts/LedgerTotals.h"
#include "reports/engine/GridOps.h"

#include <QHash>
#include <cmath>

namespace reports::accounts {

namespace {

constexpr auto kTrialIcon = sd::MsgIcon::Exclamation;

// Row 1 holds the ledgers' opening difference when there is one: a debit (negative) in
// debitColumn, a credit in the column after it, counted in that side's total.
void differenceRow(ReportTable& t, double difference, int debitColumn, Total& debit, Total& credit)
{
    if (difference == 0)
        return;
    t.setText(1, 0, QStringLiteral("DIFFERENCE IN OPENING BALANCE"));
    if (difference < 0) {
        t.setText(1, debitColumn, mdlMain::NumberText(std::fabs(difference)));
        debit.add(std::fabs(difference));
    } else {
        t.setText(1, debitColumn + 1, mdlMain::NumberText(difference));
        credit.add(difference);
    }
    t.addRow();
}

QString drCr(double balance) { return Amount(std::fabs(balance)) + (balance > 0 ? QStringLiteral(" Dr") : QStringLiteral(" Cr")); }

// The opening difference as a row of its own, like a ledger's (credits less debits, so a
// positive difference is a credit): before the first day in the opening column, the part
// dated within the period in the movement columns and their totals, all of it up to the last
// day in the closing column. So every column adds up to what the books hold.
void openingDifferenceRow(ReportTable& t, double before, double upToEnd, Total& debit, Total& credit)
{
    if (before == 0 && upToEnd == 0)
        return;
    t.setText(1, 0, QStringLiteral("DIFFERENCE IN OPENING BALANCE"));
    if (before != 0)
        t.setText(1, 1, drCr(-before));
    const double moved = fig::roundAmount(upToEnd - before);
    if (moved < 0) {
        t.setText(1, 2, mdlMain::NumberText(-moved));
        debit.add(-moved);
    } else if (moved > 0) {
        t.setText(1, 3, mdlMain::NumberText(moved));
        credit.add(moved);
    }
    if (upToEnd != 0)
        t.setText(1, 4, drCr(-upToEnd));
    t.addRow();
}

QString caption(const QDate& from, const QDate& to)
{
    return QStringLiteral("Trial balance from :") + DateText(from) + QStringLiteral("  To   ") + DateText(to);
}

bool ofBooks(const LedgerTotal& t) { return t.lid > 0; }

// The closing rules around the totals, from column 1.
using ByKey = QHash<QString, Line>;
ByKey keyed(const std::vector<Line>& lines)
{
    ByKey out;
    for (const Line& l : lines)
        out.insert(QString::number(l.id) + u'\t' + l.name, l);
    return out;
}

}  // namespace

Statement TrialBalance(sd::Db& db, const QDate& from, const QDate& to, bool detail)
{
    Statement s;
    s.from = from;
    s.to = to;
    s.helpContext = 184;
    s.toolbar.dayBook = false;
    s.toolbar.refresh = s.toolbar.detail = s.toolbar.print = s.toolbar.advanced = true;
    ReportTable& t = s.table;
    t.kind = QStringLiteral("TrialBalance");

    // Balances as on the last day from the year start on, else the movement of the period.
    const bool cumulative = from <= AppState.gdtFYStart;
    double difference = 0;
    Step(kTrialIcon, [&] {
        difference = cumulative ? OpeningDifference(db).value_or(0) : -PeriodImbalance(db, from, to);
        difference = mdlMain::ParseNumber(Amount(difference)).value_or(0);
    });
    std::vector<LedgerTotal> totals;
    Step(kTrialIcon, [&] { totals = ReadLedgerTotals(db, {cumulative ? Span{QDate(), to} : Span{from, to}}); });

    t.title = caption(from, to);
    SetupTrialGrid(t);

    Total debit, credit;
    differenceRow(t, difference, 1, debit, credit);

    for (const Line& g : ByGroup(totals, 0, ofBooks)) {
        const int row = t.rowCount() - 1;
        if (!detail)
            for (int c = 0; c <= 2; ++c)
                t.style(row, c).bold = true;
        t.setText(row, 0, ShownName(g.name));
        t.setText(row, 4, QStringLiteral("GROUP"));
        const double balance = g.debit();
        const QString amount = Amount(std::fabs(balance));
        t.setText(row, balance > 0 ? 1 : 2, amount);
        (balance > 0 ? debit : credit).add(CellValue(amount));
        t.setText(row, 3, QString::number(g.id));
        t.addRow();
        if (!detail)
            continue;
        const auto ledgers = ByLedger(totals, 0, InGroup(g.id), [](const LedgerTotal& l) { return l.alias; });
        for (const Line& l : ledgers) {
            if (l.units == 0)
                continue;
            const int lr = t.rowCount() - 1;
            t.setText(lr, 0, QStringLiteral("     ") + ShownName(l.name));
            const double lb = l.debit();
            t.setText(lr, lb > 0 ? 1 : 2, Amount(std::fabs(lb)) + QString(20, u' '));
            t.setText(lr, 3, QString::number(l.id));
            t.setText(lr, 4, QStringLiteral("LEDGER"));
            t.addRow();
        }
    }
    CloseWithTotals(t, 1, debit, credit);
    FillStyletoFlexGrid(t, GridStyle::Accounts);
    return s;
}

Statement TrialBalanceOpening(sd::Db& db, const QDate& from, const QDate& to, bool detail)
{
    Statement s;
    s.from = from;
    s.to = to;
    s.helpContext = 186;
    s.toolbar.refresh = s.toolbar.detail = s.toolbar.excel = true;
    ReportTable& t = s.table;
    t.kind = QStringLiteral("TrialBalanceOpening");

    // The ledgers' opening difference dated before the first day stands in the opening column;
    // any dated within the period is part of its movement and of the movement's totals.
    double before = 0, upToEnd = 0;
    Step(kTrialIcon, [&] {
        before = OpeningDifference(db, from.addDays(-1)).value_or(0);
        upToEnd = OpeningDifference(db, to).value_or(0);
    });
    // Closing (up to the last day), the period's movement, and the opening (before the first day).
    enum { Closing, Period, Opening };
    std::vector<LedgerTotal> totals;
    Step(kTrialIcon, [&] { totals = ReadLedgerTotals(db, {{QDate(), to}, {from, to}, {QDate(), from.addDays(-1)}}); });

    t.title = caption(from, to);
    t.setColumnCount(10);
    t.setFormatString(QStringLiteral("<Particulars|>Opening   |>Debit  |>Credit  |>Closing |>VchNo  |SkipX||"));
    MangeColumnWidth(t, true, {0.3, 0.15, 0.15, 0.15, 0.15, 0, 0, 0, 0, 0});
    t.setRowCount(3);
    t.fixedRows = 1;

    Total debit, credit;
    openingDifferenceRow(t, before, upToEnd, debit, credit);

    const ByKey period = keyed(ByGroup(totals, Period, ofBooks));
    const ByKey opening = keyed(ByGroup(totals, Opening, ofBooks));
    const QString ledgerGap(30, u' ');
    for (const Line& g : ByGroup(totals, Closing, ofBooks)) {
        const int row = t.rowCount() - 1;
        if (detail)
            Stylegrid(t, 0, row, 9, QStringLiteral("8438015"), true, false);
        t.setText(row, 0, ShownName(g.name));
        t.setText(row, 6, QStringLiteral("GROUP"));
        t.setText(row, 4, drCr(g.debit()));
        t.setText(row, 5, QString::number(g.id));
        const QString key = QString::number(g.id) + u'\t' + g.name;
        if (period.contains(key)) {
            const double moved = period.value(key).debit();
            const QString amount = Amount(std::fabs(moved));
            t.setText(row, moved > 0 ? 2 : 3, amount);
            (moved > 0 ? debit : credit).add(CellValue(amount));
        }
        if (opening.contains(key))
            t.setText(row, 1, drCr(opening.value(key).debit()));
        t.addRow();
        if (!detail)
            continue;
        for (const Line& l : ByLedger(totals, Closing, InGroup(g.id), [](const LedgerTotal& x) { return x.alias; })) {
            if (l.units == 0)
                continue;
            const int lr = t.rowCount() - 1;
            t.setText(lr, 0, QStringLiteral("     ") + ShownName(l.name));
            t.setText(lr, 4, drCr(l.debit()) + ledgerGap);
            t.setText(lr, 5, QString::number(l.id));
            t.setText(lr, 6, QStringLiteral("LEDGER"));
            for (const LedgerTotal& x : totals) {
                if (x.lid != l.id)
                    continue;
                if (x.units[Period] != 0) {
                    const double moved = FromUnits(x.units[Period]);
                    t.setText(lr, moved > 0 ? 2 : 3, Amount(std::fabs(moved)) + ledgerGap);
                }
                if (x.units[Opening] != 0)
                    t.setText(lr, 1, drCr(FromUnits(x.units[Opening])) + ledgerGap);
            }
            t.addRow();
        }
    }
    CloseWithTotals(t, 2, debit, credit);
    return s;
}

}  // namespace reports::accounts
