// The account group summary a group row of a statement opens: the group's movement in a period
// and each of its ledgers that moved, with the ledgers' totals.
#include "core/Helpers.h"
#include "reports/accounts/FinalAccounts.h"
#include "reports/accounts/LedgerTotals.h"
#include "reports/engine/GridOps.h"

#include <QHash>
#include <cmath>

namespace reports::accounts {

// Nets the posted ledgers of one account group over a single period and writes them as a trial
// grid: a group row, its ledger rows, then a ruled total line. Both levels come from the same
// totals read at the start. Only ledger rows enter the debit and credit sums, so the group's net
// is not counted twice. The detail flag changes only whether group rows are bold; ledgers are
// listed either way.
Statement FillAccountGroup(sd::Db& db, qint64 groupId, const QDate& from, const QDate& to, const QString& groupName, bool detail)
{
    constexpr auto icon = sd::MsgIcon::Exclamation;
    Statement s;
    s.from = from;
    s.to = to;
    s.toolbar.dayBook = false;
    s.toolbar.refresh = s.toolbar.detail = true;
    ReportTable& t = s.table;
    t.kind = QStringLiteral("AccountGroup");

    std::vector<LedgerTotal> totals;
    Step(icon, [&] { totals = ReadLedgerTotals(db, {{from, to}}, groupId); });
    // The group as its ledgers name it (a ledger without a name of its group: "NONE").
    struct GroupRow {
        QString name;
        qint64 units = 0;
    };
    std::vector<GroupRow> groups;
    QHash<QString, size_t> at;
    for (const LedgerTotal& l : totals) {
        // Index 0 is the one period asked for. If no ledger was posted in it, the grid shows just
        // the title, headings and total lines.
        if (l.ledgerGroupId != groupId || !l.posted[0])
            continue;
        const QString name = l.groupText.isEmpty() ? QStringLiteral("NONE") : l.groupText;
        // Names differing only in case share a row under the spelling met first: "Cash" with 500
        // units and "CASH" with -200 give "Cash" with 300. The hash keeps indexes because
        // push_back may move the elements.
        auto it = at.constFind(name.toUpper());
        if (it == at.constEnd())
            it = at.insert(name.toUpper(), (groups.push_back({name, 0}), groups.size() - 1));
        groups[*it].units += l.units[0];
    }
    std::sort(groups.begin(), groups.end(), [](const GroupRow& a, const GroupRow& b) {
        return QString::compare(a.name, b.name, Qt::CaseInsensitive) < 0;
    });

    t.title = QStringLiteral("Accountgroup from :") + groupName + QStringLiteral("   ") + DateText(from) + QStringLiteral("  To   ") +
              DateText(to);
    SetupTrialGrid(t);

    Total debit, credit;
    for (const GroupRow& g : groups) {
        // The last row is the blank one waiting to be filled; the addRow after each entry keeps
        // this true.
        const int row = t.rowCount() - 1;
        if (!detail)
            for (int c = 0; c <= 2; ++c)
                t.style(row, c).bold = true;
        const double balance = FromUnits(g.units);
        t.setText(row, 0, ShownName(g.name));
        // Positive balances go to debit, and the sign is dropped. A zero balance lands in the
        // credit column.
        t.setText(row, balance > 0 ? 1 : 2, Amount(std::fabs(balance)));
        t.setText(row, 3, QString::number(groupId));
        t.setText(row, 4, QStringLiteral("GROUP"));
        t.addRow();
        for (const Line& l : ByLedger(totals, 0, InGroup(groupId), [](const LedgerTotal& x) { return x.alias; })) {
            // A ledger whose postings cancel out gets no row.
            if (l.units == 0)
                continue;
            const int lr = t.rowCount() - 1;
            const double lb = l.debit();
            // The sum below reads this text back, so the totals add up the figures as shown.
            const QString amount = Amount(std::fabs(lb));
            t.setText(lr, 0, QStringLiteral("     ") + ShownName(l.name));
            t.setText(lr, lb > 0 ? 1 : 2, amount);
            (lb > 0 ? debit : credit).add(CellValue(amount));
            t.setText(lr, 3, QString::number(l.id));
            t.setText(lr, 4, QStringLiteral("LEDGER"));
            t.addRow();
        }
    }
    t.addRow();
    DrawLineOnGrid(t, t.addRow(), 1, GridStyle::Accounts);
    const int row = t.addRow();
    t.setText(row, 1, mdlMain::NumberText(debit.value()));
    t.setText(row, 2, mdlMain::NumberText(credit.value()));
    DrawLineOnGrid(t, t.addRow(), 1, GridStyle::Accounts);
    FillStyletoFlexGrid(t, GridStyle::Accounts);
    return s;
}

}  // namespace reports::accounts
