// The ledgers whose balance runs against the nature of their group: a credit balance in a group
// of debit nature, a debit balance in any other. The period's statement reads the ledgers' day
// totals (counted postings only); the balance as on a day counts every posting, so it reads the
// journal.
#include "companydb/steps/Steps.h"
#include "reports/accounts/LedgerTotals.h"
#include "reports/accounts/Registers.h"
#include "reports/engine/GridOps.h"

#include <algorithm>

namespace reports::accounts {

namespace {

constexpr sd::MsgIcon kIcon = sd::MsgIcon::Exclamation;
// The query in NegativeBalance names the same two ids in its own text, so a change here has to be
// made there too.
constexpr qint64 kNeverListed[] = {6, 7};

bool listable(qint64 lid) { return std::find(std::begin(kNeverListed), std::end(kNeverListed), lid) == std::end(kNeverListed); }

// Upper-cases the nature before the lookup, so case does not matter. A nature outside the list, an
// empty one included, is treated as a credit nature.
bool debitNature(const QString& nature)
{
    static const QStringList debit{QStringLiteral("CURRENT ASSET"), QStringLiteral("CUSTOMER"), QStringLiteral("DIRECT EXPENSE"),
                                   QStringLiteral("INDIRECT EXPENSE"), QStringLiteral("FIXED ASSET")};
    return debit.contains(nature.toUpper());
}

// A balance of 0 is never against the nature. At -50 a CUSTOMER ledger is listed and at 50 it is
// not; for a nature outside the debit list it is the other way round.
bool againstNature(double balance, const QString& nature) { return debitNature(nature) ? balance < 0 : balance > 0; }

// Names as the statements order them: without regard to case, equal names by their id.
template <typename T>
void sortByName(std::vector<T>& v, const std::function<QString(const T&)>& name, const std::function<qint64(const T&)>& id)
{
    std::sort(v.begin(), v.end(), [&](const T& a, const T& b) {
        const int c = QString::compare(name(a), name(b), Qt::CaseInsensitive);
        if (c != 0)
            return c < 0;
        const int exact = QString::compare(name(a), name(b), Qt::CaseSensitive);
        return exact != 0 ? exact < 0 : id(a) < id(b);
    });
}

// A ledger's row: its balance in Debit or Credit, added to that side's total.
void ledgerRow(ReportTable& t, qint64 lid, const QString& alias, const QString& nature, double balance, Total& debit,
               Total& credit)
{
    // Fills the table's last row and adds a fresh one at the end, so the next writer, be it a
    // group heading or another ledger, again finds an empty last row.
    const int row = t.rowCount() - 1;
    t.setText(row, 0, QStringLiteral("     ") + ShownName(alias));
    const QString amount = Amount(std::abs(balance));
    if (balance > 0) {
        t.setText(row, 1, amount);
        // The total takes the value of the formatted text rather than the balance itself, so it
        // adds up from the figures the column shows.
        debit.add(CellValue(amount));
    } else {
        t.setText(row, 2, amount);
        credit.add(CellValue(amount));
    }
    t.setText(row, 3, QString::number(lid));
    t.setText(row, 4, nature);
    t.addRow();
}

struct Group {
    QString name, nature;
    qint64 id = 0;
};

}  // namespace

// Lists the groups with postings in the period and, unless groupsOnly is set, the ledgers against
// their nature under each. A group keeps its heading even when no ledger below it qualifies. With
// groupsOnly no ledger row is written, so nothing is added to the two totals.
Statement FillNegativeBalance(sd::Db& db, const QDate& from, const QDate& to, bool groupsOnly)
{
    Statement s;
    s.from = from;
    s.to = to;
    s.toolbar.dayBook = s.toolbar.refresh = false;
    s.toolbar.detail = true;
    ReportTable& t = s.table;
    t.kind = QLatin1String(kNegativeLedger);
    t.title = QStringLiteral("Negative balance from :") + DateText(from) + QStringLiteral("  To   ") + DateText(to);
    SetupTrialGrid(t);

    std::vector<LedgerTotal> totals;
    Step(kIcon, [&] { totals = ReadLedgerTotals(db, {{from, to}}); });
    // The groups with postings in the period, by the group name their ledgers carry.
    std::vector<Group> groups;
    for (const LedgerTotal& l : totals) {
        // Without a group row there is no nature to judge the balance by.
        if (!l.hasGroup)
            continue;
        const bool known = std::any_of(groups.begin(), groups.end(), [&](const Group& g) {
            return g.id == l.groupId && g.name == l.groupText && g.nature == l.nature;
        });
        if (!known)
            groups.push_back({l.groupText, l.nature, l.groupId});
    }
    // The type is named because a lambda cannot be matched to the std::function parameters by
    // deduction.
    sortByName<Group>(groups, [](const Group& g) { return g.name; }, [](const Group& g) { return g.id; });

    Total debit, credit;
    for (const Group& g : groups) {
        const int row = t.rowCount() - 1;
        if (!groupsOnly)
            for (int c = 0; c <= 2; ++c)
                SetCellFont(t, row, c);
        t.setText(row, 0, ShownName(g.name.isEmpty() ? QStringLiteral("NONE") : g.name));
        t.setText(row, 3, QString::number(g.id));
        // Column 4 tells the rows apart: GROUP on a heading, the nature on a ledger row. The
        // heading's own nature goes to column 5 instead.
        t.setText(row, 4, QStringLiteral("GROUP"));
        t.setText(row, 5, g.nature);
        t.addRow();
        if (groupsOnly)
            continue;
        std::vector<const LedgerTotal*> ledgers;
        // The totals were read for one span, so front() is the period's sum. A ledger can be
        // posted and still sum to 0, hence the test.
        for (const LedgerTotal& l : totals)
            if (l.ledgerGroupId == g.id && listable(l.lid) && l.units.front() != 0)
                ledgers.push_back(&l);
        // Sorts pointers into totals, which must stay unchanged while they are in use.
        sortByName<const LedgerTotal*>(
            ledgers, [](const LedgerTotal* l) { return l->alias; }, [](const LedgerTotal* l) { return l->lid; });
        for (const LedgerTotal* l : ledgers) {
            const double balance = FromUnits(l->units.front());
            if (againstNature(balance, g.nature))
                ledgerRow(t, l->lid, l->alias, g.nature, balance, debit, credit);
        }
    }
    CloseWithTotals(t, 1, debit, credit);
    FillStyletoFlexGrid(t, GridStyle::Accounts);
    return s;
}

// Judges the balance from the first posting up to and including the day, with no opening date, and
// writes its rows through the same ledgerRow as the period's statement, without group headings.
Statement NegativeBalance(sd::Db& db, const QDate& to)
{
    Statement s;
    s.from = s.to = to;
    s.helpContext = 145;
    s.toolbar.dayBook = false;
    s.toolbar.refresh = s.toolbar.detail = true;
    ReportTable& t = s.table;
    t.kind = QLatin1String(kNegativeBalance);
    t.title = QStringLiteral("Negative balance as On :") + DateText(to);
    SetupTrialGrid(t);
    // Replaces the headings SetupTrialGrid left. Column 3 gets width 0 below, although ledgerRow
    // puts the ledger id there, while the nature in column 4 is given room.
    t.setFormatString(QStringLiteral("<Particulars|>Debit  |>Credit  |>VchNo  |Nature||>Debit  |>Credit|||"));
    MangeColumnWidth(t, true, {0.5, 0.2, 0.2, 0, 0.2, 0, 0, 0, 0, 0});

    Total debit, credit;
    Step(kIcon, [&] {
        const QString units = companydb::steps::journalUnits(QStringLiteral("v"));
        // Grouping by LID as well as alias keeps two ledgers of the same alias on separate rows.
        // HAVING repeats the sum because standard SQL does not know the select aliases there. The
        // order comes from the database here, not from sortByName.
        const QString sql =
            QStringLiteral("SELECT l.LID AS LID, l.LAliasName AS LAliasName, g.Nature AS Nature, CAST(SUM(%1) AS BIGINT) AS Units "
                           "FROM tblVoucher v JOIN tblLedger l ON v.DrLID = l.LID JOIN tblAccountGroup g ON "
                           "l.AccountGroupID = g.AccountGroupID WHERE l.LID NOT IN (6, 7) AND v.TrDate <= ? "
                           "GROUP BY l.LAliasName, l.LID, g.Nature HAVING SUM(%1) <> 0 ORDER BY l.LAliasName, l.LID")
                .arg(units);
        for (const sd::Row& r : db.rows(sql, {to})) {
            const double balance = FromUnits(r.value(QStringLiteral("Units")).toLongLong());
            const QString nature = r.text(QStringLiteral("Nature"));
            if (againstNature(balance, nature))
                ledgerRow(t, r.value(QStringLiteral("LID")).toLongLong(), r.text(QStringLiteral("LAliasName")), nature, balance,
                          debit, credit);
        }
    });
    CloseWithTotals(t, 1, debit, credit);
    FillStyletoFlexGrid(t, GridStyle::Accounts);
    return s;
}

}  // namespace reports::accounts
