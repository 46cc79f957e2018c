// The bill-wise outstanding statement of the accounts report selector: each customer's (or
// supplier's) bills as on a date that the payments, taken oldest bill first, have not covered,
// with the delay in days, the part paid and a running balance; optionally only the bills of
// chosen age periods, or only the parties owing at least an amount.
#include "reports/accounts/LedgerTotals.h"
#include "reports/engine/CellText.h"
#include "reports/engine/GridOps.h"
#include "reports/statements/PartyStatements.h"
#include "reports/statements/StatementKit.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace reports::statements {

namespace {

constexpr qint64 kHeadingGrey = 12632256;
constexpr qint64 kPeriodOrange = 8438015;
constexpr int kCols = 11;

struct Party {
    qint64 id = 0;
    QString name, alias, address, limit;
};

void bold(ReportTable& t, int row, std::initializer_list<int> cols)
{
    for (const int c : cols)
        t.style(row, c).bold = true;
}

void colour(ReportTable& t, int row, qint64 back)
{
    for (int c = 0; c < t.columnCount(); ++c) {
        t.style(row, c).backColor = back;
        t.style(row, c).foreColor = 0;
    }
}

void copyRow(const ReportTable& from, int fromRow, ReportTable& to, int toRow)
{
    // A row's settings are its own; its texts and looks are the table's cells.
    to.row(toRow) = from.row(fromRow);
    for (int c = 0; c < std::min(from.columnCount(), to.columnCount()); ++c) {
        to.setText(toRow, c, from.textView(fromRow, c));
        to.setStyle(toRow, c, from.style(fromRow, c));
    }
}

// The bills of chosen age periods ("0-45", "180-More": bounds in days, both taken in).
ReportTable agedView(const ReportTable& t, const QStringList& periods)
{
    ReportTable v = t;
    v.setRowCount(std::min(t.rowCount(), 4));
    if (v.rowCount() > 3)
        colour(v, 3, kHeadingGrey);
    for (const QString& period : periods) {
        if (period.trimmed().isEmpty())
            continue;
        const double low = period.section(u'-', 0, 0).toDouble();
        const double high = low >= 180 ? 1000000 : period.section(u'-', 1, 1).toDouble();
        int row = v.addRow();
        v.setText(row, 0, QStringLiteral("Period ") + period);
        colour(v, row, kPeriodOrange);
        row = v.addRow();
        for (int r = 1; r < t.rowCount(); ++r) {
            const QString days = t.text(r, 5).trimmed();
            bool ok = false;
            const double d = days.toDouble(&ok);
            if (!ok || d <= 0 || d < low || d > high)
                continue;
            copyRow(t, r, v, row);
            row = v.addRow();
        }
    }
    return v;
}

// Only the parties whose balance reaches the limit: a block whose Total is below it goes with the
// rule above it; the grand total, which no longer adds up, goes too.
void limitAmounts(ReportTable& t, double limit)
{
    int r = t.rowCount() - 3;
    while (r >= 1) {
        if (t.text(r, 0) == QLatin1String("Total") && LeadingNumber(t.text(r, 8)) < limit) {
            for (int x = r; x >= 1; --x) {
                const bool rule = t.text(x, 1).contains(u'_');
                t.removeRow(x);
                if (rule)
                    break;
            }
            r = t.rowCount() - 3;
            continue;
        }
        --r;
    }
    if (t.rowCount() > 1)
        t.removeRow(t.rowCount() - 1);
}

// A bill row of the statement as the connection's table keeps it: the figures as the row shows them.
struct Kept {
    qint64 party = 0;
    QString number, type;
    QDate day;
    double amount = 0, paid = 0, delay = 0;
};

// The statement's bills older than the as-on date, each with its own balance, in the connection's
// own table: another computer running the statement keeps its rows apart.
void writeBills(sd::Db& db, const std::deque<Kept>& rows)
{
    db.execDdl(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS tblOutStandingForReport (LedgerID {INT}, BillNo {TEXT}, "
                              "Vchtype {TEXT}, Vchdate {DATE}, Amount {FLOAT}, paidamount {FLOAT}, Balance {FLOAT}, "
                              "DelayDays {FLOAT})"));
    sd::Transaction tx(db);
    db.write(QStringLiteral("DELETE FROM tblOutStandingForReport"));
    db.insertRowsOf(QStringLiteral("tblOutStandingForReport"),
                    {QStringLiteral("LedgerID"), QStringLiteral("BillNo"), QStringLiteral("Vchtype"), QStringLiteral("Vchdate"),
                     QStringLiteral("Amount"), QStringLiteral("paidamount"), QStringLiteral("Balance"), QStringLiteral("DelayDays")},
                    int(rows.size()), [&](int i, sd::Params& p) {
                        const Kept& k = rows[size_t(i)];
                        p << k.party << k.number << k.type << k.day << k.amount << k.paid << k.amount - k.paid << k.delay;
                    });
    tx.commit();
}

struct Bill {
    QDate day;
    double amount = 0;
    QString type, number, particulars;
};

// What the statement reads of a run of parties' postings up to the as-on date.
struct PartyPostings {
    QHash<qint64, QVector<Bill>> billsOf;
    QHash<qint64, double> paidOf;
    QHash<qint64, QString> lastOf;  // the latest payment as its text
};

struct Ask {
    bool supplier = false, old = false;
    qint64 salesMan = 0;
    QDate asOn;
};

// The bills, payments and last payment of the parties [from, to) in three set reads, so that a
// statement of thousands of parties reads a few runs and the first run's rows go out at once.
PartyPostings readPostings(sd::Db& db, const Ask& ask, const QVector<Party>& parties, qsizetype from, qsizetype to)
{
    sd::Params sp;
    QString where = QStringLiteral(" FROM tblVoucher v WHERE v.Optional = 0 AND v.CrLID IN (");
    for (qsizetype i = from; i < to; ++i) {
        where += i == from ? QStringLiteral("?") : QStringLiteral(",?");
        sp << parties[i].id;
    }
    where += u')';
    if (ask.salesMan != 0) {
        where += QStringLiteral(" AND v.SalesManID = ?");
        sp << ask.salesMan;
    }
    where += QStringLiteral(" AND v.TrDate <= ? AND ");
    sp << ask.asOn;
    // A bill is a posting that debits a customer (credits a supplier); a payment the other side.
    const QString billSide = ask.supplier ? QStringLiteral("v.AmountD > 0") : QStringLiteral("v.AmountC > 0");
    const QString paySide = ask.supplier ? QStringLiteral("v.AmountC > 0") : QStringLiteral("v.AmountD > 0");
    const QString narration = ask.supplier || ask.old ? QStringLiteral(", v.UserNarration") : QString();
    PartyPostings out;
    // Columns by place: a run reads thousands of rows. Grouped in the order the rows are wanted
    // (one sort, not two), bills of one day, type and place by their number.
    db.each(QStringLiteral("SELECT v.CrLID AS Party, v.Particulars, v.SortOrder, v.TrDate, v.Narration, v.TrType, "
                           "SUM(v.AmountC) + SUM(v.AmountD) AS Amount") +
                where + billSide +
                QStringLiteral(" GROUP BY v.CrLID, v.TrDate, v.TrType, v.SortOrder, v.Particulars, v.Narration") + narration +
                QStringLiteral(" ORDER BY v.CrLID, v.TrDate, v.TrType, v.SortOrder, v.Particulars, v.Narration") + narration,
            sp, [&](const sd::Row& b) {
                out.billsOf[qint64(b.num(0))].push_back({b.date(3), b.num(6), b.text(5), b.text(4), b.text(1)});
                return true;
            });
    // The payments of a party by day, latest first: their sum is what it paid, the first of them
    // its last payment.
    db.each(QStringLiteral("SELECT v.CrLID AS Party, v.TrDate, v.TrType, v.Particulars, SUM(v.AmountD + v.AmountC) AS Amount, "
                           "COALESCE(SUM(v.AmountC), 0) + COALESCE(SUM(v.AmountD), 0) AS Paid") +
                where + paySide +
                QStringLiteral(" GROUP BY v.CrLID, v.TrDate, v.Particulars, v.TrType ORDER BY v.CrLID, v.TrDate DESC, v.Particulars, v.TrType"),
            sp, [&](const sd::Row& r) {
                const qint64 party = qint64(r.num(0));
                out.paidOf[party] += r.num(5);
                if (!out.lastOf.contains(party))
                    out.lastOf.insert(party, r.text(2) + QStringLiteral("  ") + r.text(3) + QStringLiteral(" Dated :  ") +
                                                 CellText(r.date(1)) + QStringLiteral(" Amt :: ") + Amount(r.num(4)));
                return true;
            });
    return out;
}

// The parties of the side (one, or those of an area) whose balance of all time is not nil, in the
// statement's order, with their balance as on the date; both balances from the ledgers' day totals.
QVector<Party> readParties(sd::Db& db, const Ask& ask, qint64 partyId, const QString& area)
{
    const qint64 group = ask.supplier ? 11 : 10;
    QHash<qint64, double> balances;
    for (const accounts::LedgerTotal& l : accounts::ReadLedgerTotals(db, {{QDate(), ask.asOn}, {QDate(), QDate(9999, 12, 31)}}, group,
                                                                     partyId != 0 ? std::optional<qint64>(partyId) : std::nullopt))
        if (std::abs(accounts::FromUnits(l.units[1])) >= 0.5)
            balances.insert(l.lid, accounts::FromUnits(l.units[0]));
    sd::Params p{group};
    QString filter;
    if (partyId != 0) {
        filter += QStringLiteral(" AND l.LID = ?");
        p << partyId;
    }
    if (!area.isEmpty()) {
        filter += QStringLiteral(" AND l.Area = ?");
        p << area;
    }
    QVector<Party> parties;
    db.each(QStringLiteral("SELECT l.LID, l.LName, l.LAliasName, l.CreditDays, l.TargetAmt, l.Address FROM tblLedger l "
                           "WHERE l.AccountGroupID = ? AND l.LID NOT IN (45, 46, 47, 48)%1 ORDER BY l.LAliasName, l.LID")
                .arg(filter),
            p, [&](const sd::Row& r) {
                Party party;
                party.id = qint64(r.num(0));
                const auto balance = balances.constFind(party.id);
                // A party nil as on the date has no bills to show.
                if (balance == balances.constEnd() || std::round(*balance * 100) == 0)
                    return true;
                party.name = r.text(1);
                party.alias = r.text(2);
                party.address = r.text(5).replace(QStringLiteral("\r\n"), QStringLiteral(","));
                party.limit = ask.supplier ? QStringLiteral("Cr Days: ") + mdlMain::NumberText(r.num(3))
                                           : QStringLiteral("Cr Limit: ") + mdlMain::NumberText(r.num(4));
                parties << party;
                return true;
            });
    return parties;
}

}  // namespace

ReportTable OutstandingBills(sd::Db& db, const ReportRequest& request, const RowsArrived& onRows)
{
    const QVariantMap& o = request.options;
    Ask ask;
    ask.supplier = o.value(QLatin1String(kOptSupplier)).toBool();
    ask.salesMan = o.value(QLatin1String(kOptSalesMan)).toLongLong();
    ask.asOn = request.to;
    // The older form: a customer's bill is one per voucher and narration, as a supplier's; its
    // rows carry no party and the bills are written nowhere.
    ask.old = o.value(QLatin1String(kOptOldForm)).toBool();
    const bool supplier = ask.supplier, old = ask.old;
    const QDate asOn = ask.asOn;
    ReportTable t;
    t.kind = QLatin1String(kOutstandingBills);
    t.title = QStringLiteral("Customer OutStanding :") + o.value(QLatin1String(kOptCriteria)).toString() +
              QStringLiteral("  as on   ") + asOn.toString(QStringLiteral("dd/MMM/yyyy"));
    t.setColumnCount(kCols);
    const char* const captions[kCols] = {"VchDate", "Particulars", "VchType", "VchNo", "", "DelayDays",
                                         "Amount",  "Paid",        "Balance", "",      "Last Transaction Details"};
    const QChar aligns[kCols] = {u'<', u'<', u'<', u'>', u'<', u'^', u'>', u'>', u'>', u'<', u'<'};
    for (int c = 0; c < kCols; ++c) {
        t.setCaption(c, QString::fromLatin1(captions[c]));
        t.column(c).align = aligns[c];
    }
    MangeColumnWidth(t, true, {0.2, 0, 0.1, 0.12, 0, 0.12, 0.1, 0.1, 0.1, 0, 0.2});
    try {
        const QVector<Party> parties = readParties(db, ask, o.value(QLatin1String(kOptLedger)).toLongLong(),
                                                   o.value(QLatin1String(kOptArea)).toString().trimmed());
        std::deque<Kept> kept;  // grows without moving what it holds
        double sumAmount = 0, sumPaid = 0, sumBalance = 0;
        Pager pager(onRows, 1);
        t.addRow();  // the blank row under the heading
        PartyPostings read;
        qsizetype readTo = 0, run = 50;
        for (qsizetype at = 0; at < parties.size(); ++at) {
            if (at == readTo) {
                // The first run is short so that its rows show at once; the later ones longer.
                readTo = std::min(parties.size(), at + run);
                read = readPostings(db, ask, parties, at, readTo);
                run = std::min<qsizetype>(run * 4, 2000);
            }
            const Party& party = parties[at];
            const QVector<Bill> bills = read.billsOf.value(party.id);
            // First in, first out: the payments cover the oldest bills; the bills up to the last
            // run of them the payments cover in full leave the statement.
            double paid = read.paidOf.value(party.id), running = 0;
            qsizetype open = 0;
            for (qsizetype i = 0; i < bills.size(); ++i) {
                running += bills[i].amount;
                if (running <= paid + 1e-9) {
                    paid -= running;
                    running = 0;
                    open = i + 1;
                }
            }

            int row = t.addRow();
            t.setText(row, 0, party.name + QStringLiteral(" [") + party.alias + u']');
            t.setText(row, 2, party.address);
            t.setText(row, 3, party.limit);
            t.row(row).rowData = party.id;
            bold(t, row, {0, 2, 3});
            row = t.addRow();
            for (int c = 0; c < kCols; ++c)
                t.setText(row, c, t.caption(c));
            t.row(row).rowData = -100;
            colour(t, row, kHeadingGrey);
            const int firstOpen = t.rowCount();
            const QString paidText = Amount(paid);
            double owed = 0;
            for (qsizetype i = open; i < bills.size(); ++i) {
                const Bill& b = bills[i];
                row = t.addRow();
                const qint64 days = b.day.daysTo(asOn);
                const QString amount = Amount(b.amount);
                t.setText(row, 0, CellText(b.day));
                t.setText(row, 1, (supplier ? QStringLiteral("By ") : QStringLiteral("To ")) + party.alias);
                t.setText(row, 2, b.type);
                t.setText(row, 3, b.number);
                t.setText(row, 4, b.particulars);
                t.setText(row, 5, QString::number(days));
                t.setText(row, 6, amount);
                t.row(row).rowData = old ? 0 : party.id;
                if (i == open)
                    t.setText(row, 7, paidText);
                owed += b.amount;
                t.setText(row, 8, Amount(owed - paid));
                if (!old && days > 0)
                    kept.push_back({party.id, b.number, b.type, b.day, LeadingNumber(amount), i == open ? LeadingNumber(paidText) : 0,
                                    double(days)});
            }
            row = t.addRow();
            if (const auto last = read.lastOf.constFind(party.id); last != read.lastOf.constEnd())
                t.setText(firstOpen, 10, *last);
            t.setText(row, 0, QStringLiteral("Total"));
            t.setText(row, 6, Amount(running));
            t.setText(row, 7, paidText);
            t.setText(row, 8, Amount(running - paid));
            t.row(row).rowData = -200;
            bold(t, row, {0, 1, 3, 6, 7, 8});
            t.style(row, 8).underline = true;
            sumAmount += running;
            sumPaid += paid;
            sumBalance += running - paid;
            if (running + paid != 0) {
                row = t.addRow();
                DrawLineOnGrid(t, row, 0);
                t.row(row).rowData = -200;
            } else {
                // Bills and payments that cancel exactly leave no trace.
                for (int i = 0; i < 3; ++i)
                    t.removeRow(t.rowCount() - 1);
            }
            if (!pager.added(t))
                return t;
        }
        const int total = t.addRow();
        t.setText(total, 6, Amount(sumAmount));
        t.setText(total, 7, Amount(sumPaid));
        t.setText(total, 8, Amount(sumBalance));
        if (o.contains(QLatin1String(kOptPeriods)))
            t = agedView(t, o.value(QLatin1String(kOptPeriods)).toStringList());
        else if (o.value(QLatin1String(kOptAmountLimit)).toDouble() > 0)
            limitAmounts(t, o.value(QLatin1String(kOptAmountLimit)).toDouble());
        FillStyletoFlexGrid(t);
        pager.end(t);
        // Nothing reads the table back while the statement is on view: it is written after its rows went out.
        if (!old)
            writeBills(db, kept);
    } catch (const std::exception& e) {
        Tell(e);
    }
    return t;
}

}  // namespace reports::statements
