/*
 * Sums the ledgers' day totals over one or more spans in a single query, then regroups the result
 * in memory. ReadLedgerTotals returns units and posted indexed in the order the spans were given,
 * and SpanOf, ByGroup and ByLedger pick from them by that index, so caller and reader must agree
 * on the span order. Sums stay integers until FromUnits turns them into amounts, which keeps the
 * adding exact. OpeningDifference and PeriodImbalance query the database on their own and need no
 * totals read first.
 */
#include "reports/accounts/LedgerTotals.h"

#include "companydb/steps/Steps.h"

#include <QHash>
#include <algorithm>

namespace reports::accounts {

namespace {

// Names in the order the statements list them: without regard to case, the same on both
// engines; equal names by their id.
bool before(const Line& a, const Line& b)
{
    // Two lines tie only when both name and id are equal. std::sort does not keep the order of
    // ties, so without the later steps "Cash" and "CASH" would stand in an order that depends on
    // the input.
    const int c = QString::compare(a.name, b.name, Qt::CaseInsensitive);
    if (c != 0)
        return c < 0;
    const int exact = QString::compare(a.name, b.name, Qt::CaseSensitive);
    return exact != 0 ? exact < 0 : a.id < b.id;
}

// Binds as many values as the returned text has question marks: one for an open span, two for a
// bounded one. ReadLedgerTotals counts on this when it repeats them.
QString spanCondition(const Span& s, sd::Params& p)
{
    if (!s.from.isValid()) {
        p << s.to;
        return QStringLiteral("TrDate <= ?");
    }
    p << s.from << s.to;
    return QStringLiteral("TrDate BETWEEN ? AND ?");
}

}  // namespace

double FromUnits(qint64 units) { return static_cast<double>(units) / companydb::steps::kJournalUnitsPerAmount; }

double Line::debit() const { return FromUnits(units); }
// Negating the integer before the conversion makes a zero sum 0 rather than a negative zero.
double Line::credit() const { return FromUnits(-units); }

// The placeholders are positional, so p is filled in the order the question marks stand in the
// final SQL: the sums span by span, then last, first, group and ledger. A clause that moves must
// take its binding along.
std::vector<LedgerTotal> ReadLedgerTotals(sd::Db& db, const std::vector<Span>& spans, std::optional<qint64> onlyGroup,
                                          std::optional<qint64> onlyLedger)
{
    // Without a span there would be no sums, and the select list would end in a comma.
    if (spans.empty())
        return {};
    sd::Params p;
    QStringList sums;
    QDate last, first = spans.front().from;
    bool bounded = true;
    for (size_t i = 0; i < spans.size(); ++i) {
        const Span& s = spans[i];
        const QString when = spanCondition(s, p);
        // The condition's values are bound twice: once for the sum, once for the rows.
        p << p.mid(p.size() - (s.from.isValid() ? 2 : 1));
        // Each span yields two columns, u0 and n0 for the first, u1 and n1 for the second. A span
        // from the 1st to the 31st therefore adds four dates to p: 1st, 31st, 1st, 31st.
        sums << QStringLiteral("CAST(SUM(CASE WHEN %1 THEN Balance ELSE 0 END) AS BIGINT) AS u%2, "
                               "CAST(SUM(CASE WHEN %1 THEN ContraRows ELSE 0 END) AS BIGINT) AS n%2")
                    .arg(when)
                    .arg(i);
        if (!last.isValid() || s.to > last)
            last = s.to;
        // One open span removes the lower limit for the whole query, since it needs the earliest
        // days. Otherwise the rows read run from the earliest from to the latest to, and days in a
        // gap between spans count as 0 through the CASE.
        if (!s.from.isValid())
            bounded = false;
        else if (s.from < first)
            first = s.from;
    }
    QString where = QStringLiteral("TrDate <= ?");
    p << last;
    if (bounded) {
        where += QStringLiteral(" AND TrDate >= ?");
        p << first;
    }
    if (onlyGroup) {
        where += QStringLiteral(" AND LedgerID IN (SELECT LID FROM tblLedger WHERE AccountGroupID = ?)");
        p << *onlyGroup;
    }
    if (onlyLedger) {
        where += QStringLiteral(" AND LedgerID = ?");
        p << *onlyLedger;
    }
    // The LEFT JOIN keeps a ledger whose group row does not exist; its GroupID is then null, which
    // becomes hasGroup false below.
    const QString sql =
        QStringLiteral("SELECT l.LID AS LID, l.LName AS LName, l.LAliasName AS LAliasName, l.GroupName AS GroupName, "
                       "l.AccountGroupID AS LedgerGroupID, g.AccountGroupID AS GroupID, g.AccountGroup AS AccountGroup, "
                       "g.Nature AS Nature, t.* FROM (SELECT LedgerID, %1 FROM tblLedgerDayTotal WHERE %2 GROUP BY LedgerID) t "
                       "JOIN tblLedger l ON l.LID = t.LedgerID LEFT JOIN tblAccountGroup g ON g.AccountGroupID = l.AccountGroupID")
            .arg(sums.join(QStringLiteral(", ")), where);
    // A statement of thousands of parties reads as many rows: by place, streamed, not by name.
    std::vector<LedgerTotal> out;
    db.each(sql, p, [&](const sd::Row& r) {
        LedgerTotal t;
        t.lid = r.value(0).toLongLong();
        t.name = r.text(1);
        t.alias = r.text(2);
        t.groupText = r.text(3);
        t.ledgerGroupId = r.value(4).toLongLong();
        t.hasGroup = !r.isNull(5);
        t.groupId = r.value(5).toLongLong();
        t.group = r.text(6);
        t.nature = r.text(7);
        bool any = false;
        t.units.reserve(spans.size());
        t.posted.reserve(spans.size());
        for (size_t i = 0; i < spans.size(); ++i) {
            // Places 0 to 7 are the named columns and 8 is the LedgerID of t.*, so span 0 reads 9
            // and 10, span 1 reads 11 and 12. A change to the select list shifts these numbers.
            const qint64 u = r.value(9 + 2 * int(i)).toLongLong();
            const qint64 n = r.value(10 + 2 * int(i)).toLongLong();
            t.units.push_back(u);
            // A ledger whose debits and credits cancel out has u = 0 but still counts as posted
            // when n is not 0.
            t.posted.push_back(u != 0 || n != 0);
            any = any || t.posted.back();
        }
        if (any)
            out.push_back(std::move(t));
        return true;
    });
    return out;
}

std::vector<LedgerTotal> SpanOf(const std::vector<LedgerTotal>& totals, size_t span)
{
    std::vector<LedgerTotal> out;
    for (const LedgerTotal& t : totals) {
        if (!t.posted.at(span))
            continue;
        LedgerTotal& one = out.emplace_back(t);
        one.units = {t.units[span]};
        one.posted = {true};
    }
    return out;
}

std::vector<Line> ByGroup(const std::vector<LedgerTotal>& totals, int span, const LedgerFilter& keep)
{
    std::vector<Line> out;
    QHash<QString, size_t> at;
    for (const LedgerTotal& t : totals) {
        if (!t.posted.at(static_cast<size_t>(span)) || (keep && !keep(t)))
            continue;
        const qint64 id = t.hasGroup ? t.groupId : 0;
        const QString name = t.hasGroup ? t.group : QStringLiteral("NONE");
        const QString key = QString::number(id) + u'\t' + name;
        auto it = at.constFind(key);
        if (it == at.constEnd()) {
            // Stores an index, not a pointer, because push_back may move the lines. It is taken
            // before the push, so it is the place the new line gets.
            it = at.insert(key, out.size());
            out.push_back(Line{id, name, 0, false});
        }
        Line& l = out[*it];
        l.units += t.units.at(static_cast<size_t>(span));
        l.posted = true;
    }
    std::sort(out.begin(), out.end(), before);
    return out;
}

std::vector<Line> ByLedger(const std::vector<LedgerTotal>& totals, int span, const LedgerFilter& keep,
                           const std::function<QString(const LedgerTotal&)>& name)
{
    std::vector<Line> out;
    for (const LedgerTotal& t : totals)
        if (t.posted.at(static_cast<size_t>(span)) && (!keep || keep(t)))
            out.push_back(Line{t.lid, name(t), t.units.at(static_cast<size_t>(span)), true});
    std::sort(out.begin(), out.end(), before);
    return out;
}

LedgerFilter OfNature(const QString& nature)
{
    return [nature](const LedgerTotal& t) { return t.hasGroup && QString::compare(t.nature, nature, Qt::CaseInsensitive) == 0; };
}

LedgerFilter InGroup(qint64 groupId)
{
    return [groupId](const LedgerTotal& t) { return t.ledgerGroupId == groupId; };
}

LedgerFilter InGroupNamed(const QString& name)
{
    return [name](const LedgerTotal& t) { return QString::compare(t.groupText, name, Qt::CaseInsensitive) == 0; };
}

LedgerFilter Both(LedgerFilter a, LedgerFilter b)
{
    // Both filters must be set: calling an empty std::function throws, and unlike keep in ByGroup
    // they are not tested first.
    return [a = std::move(a), b = std::move(b)](const LedgerTotal& t) { return a(t) && b(t); };
}

std::optional<double> OpeningDifference(sd::Db& db, const QDate& upTo)
{
    sd::Params p;
    QString when;
    if (upTo.isValid()) {
        when = QStringLiteral(" AND v.TrDate <= ?");
        p << upTo;
    }
    const QVariant units =
        db.scalar(QStringLiteral("SELECT CAST(SUM(%1) AS BIGINT) FROM tblVoucher v WHERE v.DrLID = 0 AND v.Optional = 0 "
                                 "AND v.TrType = 'Opening'%2")
                      .arg(companydb::steps::journalUnits(QStringLiteral("v")), when),
                  p);
    // SUM over no rows is null, which keeps "no opening postings" apart from postings that add up
    // to 0.
    if (units.isNull())
        return std::nullopt;
    return FromUnits(-units.toLongLong());
}

double PeriodImbalance(sd::Db& db, const QDate& from, const QDate& to)
{
    return FromUnits(db.scalar(QStringLiteral("SELECT CAST(COALESCE(SUM(Balance), 0) AS BIGINT) FROM tblLedgerDayTotal "
                                              "WHERE TrDate BETWEEN ? AND ?"),
                               {from, to})
                         .toLongLong());
}

}  // namespace reports::accounts
