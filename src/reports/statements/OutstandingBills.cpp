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

// The statement's bills older than the as-on date, each with its own balance, in the connection's
// own table: another computer running the statement keeps its rows apart.
void writeBills(sd::Db& db, const ReportTable& t)
{
    db.execDdl(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS tblOutStandingForReport (LedgerID {INT}, BillNo {TEXT}, "
                              "Vchtype {TEXT}, Vchdate {DATE}, Amount {FLOAT}, paidamount {FLOAT}, Balance {FLOAT}, "
                              "DelayDays {FLOAT})"));
    std::vector<int> rows;
    for (int r = 1; r < t.rowCount(); ++r)
        if (LeadingNumber(t.text(r, 5)) > 0)
            rows.push_back(r);
    sd::Transaction tx(db);
    db.write(QStringLiteral("DELETE FROM tblOutStandingForReport"));
    db.insertRowsOf(QStringLiteral("tblOutStandingForReport"),
                    {QStringLiteral("LedgerID"), QStringLiteral("BillNo"), QStringLiteral("Vchtype"), QStringLiteral("Vchdate"),
                     QStringLiteral("Amount"), QStringLiteral("paidamount"), QStringLiteral("Balance"), QStringLiteral("DelayDays")},
                    int(rows.size()), [&](int i, sd::Params& p) {
                        const int r = rows[size_t(i)];
                        const double amount = LeadingNumber(t.text(r, 6)), paid = LeadingNumber(t.text(r, 7));
                        p << t.row(r).rowData.toLongLong() << t.text(r, 3) << t.text(r, 2)
                          << QVariant(ParseDateText(t.text(r, 0))) << amount << paid << amount - paid
                          << LeadingNumber(t.text(r, 5));
                    });
    tx.commit();
}

}  // namespace

ReportTable OutstandingBills(sd::Db& db, const ReportRequest& request, const RowsArrived& onRows)
{
    const QVariantMap& o = request.options;
    const bool supplier = o.value(QLatin1String(kOptSupplier)).toBool();
    const qint64 partyId = o.value(QLatin1String(kOptLedger)).toLongLong();
    const QString area = o.value(QLatin1String(kOptArea)).toString().trimmed();
    const qint64 salesMan = o.value(QLatin1String(kOptSalesMan)).toLongLong();
    const QDate asOn = request.to;
    // The older form: a customer's bill is one per voucher and narration, as a supplier's; its
    // rows carry no party and the bills are written nowhere.
    const bool old = o.value(QLatin1String(kOptOldForm)).toBool();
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
        sd::Params p{supplier ? 11 : 10};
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
        for (const sd::Row& r : db.rows(
                 QStringLiteral("SELECT l.LID, l.LName, l.LAliasName, l.CreditDays, l.TargetAmt, l.Address FROM tblLedger l "
                                "JOIN tblVoucher v ON v.DrLID = l.LID AND v.Optional = 0 WHERE l.AccountGroupID = ? "
                                "AND l.LID NOT IN (45, 46, 47, 48)%1 GROUP BY l.LID, l.LName, l.LAliasName, l.CreditDays, "
                                "l.TargetAmt, l.Address HAVING ABS(SUM(v.AmountD - v.AmountC)) >= 0.5 ORDER BY l.LAliasName, l.LID")
                     .arg(filter),
                 p)) {
            Party party;
            party.id = r.id(QStringLiteral("LID"));
            party.name = r.text(QStringLiteral("LName"));
            party.alias = r.text(QStringLiteral("LAliasName"));
            party.address = r.text(QStringLiteral("Address")).replace(QStringLiteral("\r\n"), QStringLiteral(","));
            party.limit = supplier ? QStringLiteral("Cr Days: ") + mdlMain::NumberText(r.num(QStringLiteral("CreditDays")))
                                   : QStringLiteral("Cr Limit: ") + mdlMain::NumberText(r.num(QStringLiteral("TargetAmt")));
            parties << party;
        }
        // A bill is a posting that debits a customer (credits a supplier); a payment the other side.
        const QString billSide = supplier ? QStringLiteral("v.AmountD > 0") : QStringLiteral("v.AmountC > 0");
        const QString paySide = supplier ? QStringLiteral("v.AmountC > 0") : QStringLiteral("v.AmountD > 0");
        // Every party's bills, payments and last payment in three reads, each in the parties' key order.
        sd::Params sp{supplier ? 11 : 10};
        QString where = QStringLiteral(" FROM tblVoucher v JOIN tblLedger l ON l.LID = v.CrLID WHERE v.Optional = 0 AND "
                                       "l.AccountGroupID = ?") +
                        filter;
        sp << p.mid(1);
        if (partyId != 0) {
            // Said of the journal's own column too, so that one party's rows are found by its index.
            where += QStringLiteral(" AND v.CrLID = ?");
            sp << partyId;
        }
        if (salesMan != 0) {
            where += QStringLiteral(" AND v.SalesManID = ?");
            sp << salesMan;
        }
        where += QStringLiteral(" AND v.TrDate <= ? AND ");
        sp << asOn;
        const QString narration = supplier || old ? QStringLiteral(", v.UserNarration") : QString();
        struct Bill {
            QDate day;
            double amount = 0;
            QString type, number, particulars;
        };
        QHash<qint64, QVector<Bill>> billsOf;
        db.each(QStringLiteral("SELECT v.CrLID AS Party, v.Particulars, v.SortOrder, v.TrDate, v.Narration, v.TrType, "
                               "SUM(v.AmountC) + SUM(v.AmountD) AS Amount") +
                    where + billSide +
                    QStringLiteral(" GROUP BY v.CrLID, v.Particulars, v.SortOrder, v.TrDate, v.Narration, v.TrType") + narration +
                    QStringLiteral(" ORDER BY v.CrLID, v.TrDate, v.TrType, v.SortOrder"),
                sp, [&](const sd::Row& b) {
                    billsOf[b.id(QStringLiteral("Party"))].push_back({b.date(QStringLiteral("TrDate")), b.num(QStringLiteral("Amount")),
                                                                      b.text(QStringLiteral("TrType")), b.text(QStringLiteral("Narration")),
                                                                      b.text(QStringLiteral("Particulars"))});
                    return true;
                });
        QHash<qint64, double> paidOf;
        db.each(QStringLiteral("SELECT v.CrLID AS Party, COALESCE(SUM(v.AmountC), 0) + COALESCE(SUM(v.AmountD), 0) AS Paid") + where +
                    paySide + QStringLiteral(" GROUP BY v.CrLID"),
                sp, [&](const sd::Row& r) {
                    paidOf.insert(r.id(QStringLiteral("Party")), r.num(QStringLiteral("Paid")));
                    return true;
                });
        QHash<qint64, QString> lastOf;  // the latest payment as its text
        db.each(QStringLiteral("SELECT v.CrLID AS Party, v.TrDate, v.TrType, v.Particulars, SUM(v.AmountD + v.AmountC) AS Amount") +
                    where + paySide +
                    QStringLiteral(" GROUP BY v.CrLID, v.TrDate, v.TrType, v.Particulars ORDER BY v.CrLID, v.TrDate DESC, v.Particulars"),
                sp, [&](const sd::Row& r) {
                    const qint64 party = r.id(QStringLiteral("Party"));
                    if (!lastOf.contains(party))
                        lastOf.insert(party, r.text(QStringLiteral("TrType")) + QStringLiteral("  ") + r.text(QStringLiteral("Particulars")) +
                                                 QStringLiteral(" Dated :  ") + CellText(r.date(QStringLiteral("TrDate"))) +
                                                 QStringLiteral(" Amt :: ") + Amount(r.num(QStringLiteral("Amount"))));
                    return true;
                });
        // Each party's balance as on the date, from the ledgers' day totals of its side in one read.
        QHash<qint64, double> balances;
        for (const accounts::LedgerTotal& l :
             accounts::ReadLedgerTotals(db, {{QDate(), asOn}}, supplier ? 11 : 10,
                                        partyId != 0 ? std::optional<qint64>(partyId) : std::nullopt))
            balances.insert(l.lid, accounts::Line{l.lid, {}, l.units.front(), true}.debit());
        double sumAmount = 0, sumPaid = 0, sumBalance = 0;
        Pager pager(onRows, 1);
        t.addRow();  // the blank row under the heading
        for (const Party& party : parties) {
            if (std::round(balances.value(party.id) * 100) == 0)
                continue;
            const QVector<Bill> bills = billsOf.value(party.id);
            double paid = paidOf.value(party.id);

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
            const int firstOpen = t.addRow();
            double running = 0;
            for (const Bill& b : bills) {
                row = t.rowCount() - 1;
                const QDate day = b.day;
                const double amount = b.amount;
                t.setText(row, 0, CellText(day));
                t.setText(row, 1, (supplier ? QStringLiteral("By ") : QStringLiteral("To ")) + party.alias);
                t.setText(row, 2, b.type);
                t.setText(row, 3, b.number);
                t.setText(row, 4, b.particulars);
                t.setText(row, 5, QString::number(day.daysTo(asOn)));
                t.setText(row, 6, Amount(amount));
                t.row(row).rowData = old ? 0 : party.id;
                t.setText(firstOpen, 7, Amount(paid));
                running += amount;
                t.setText(row, 8, Amount(running - paid));
                if (running <= paid + 1e-9) {
                    // Covered: the bills so far leave the statement.
                    paid -= running;
                    running = 0;
                    while (t.rowCount() > firstOpen)
                        t.removeRow(t.rowCount() - 1);
                }
                t.addRow();
            }
            if (const auto last = lastOf.constFind(party.id); last != lastOf.constEnd())
                t.setText(firstOpen, 10, *last);
            row = t.rowCount() - 1;
            t.setText(row, 0, QStringLiteral("Total"));
            t.setText(row, 6, Amount(running));
            t.setText(row, 7, Amount(paid));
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
        if (!old)
            writeBills(db, t);
        if (o.contains(QLatin1String(kOptPeriods)))
            t = agedView(t, o.value(QLatin1String(kOptPeriods)).toStringList());
        else if (o.value(QLatin1String(kOptAmountLimit)).toDouble() > 0)
            limitAmounts(t, o.value(QLatin1String(kOptAmountLimit)).toDouble());
        FillStyletoFlexGrid(t);
        pager.end(t);
    } catch (const std::exception& e) {
        Tell(e);
    }
    return t;
}

}  // namespace reports::statements
