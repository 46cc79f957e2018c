// Bill-wise ageing: party by party the bills of the period with what is settled of each, the
// balance, the party's running balance and each bill's age in days to the period's end; after
// each party its totals and its open cheques. Parties left without a bill line are taken out.
#include "books/Accounts.h"
#include "core/Figures.h"
#include "reports/accounts/LedgerLines.h"
#include "reports/accounts/LedgerStatements.h"
#include "reports/accounts/Statement.h"
#include "reports/engine/GridOps.h"

#include <QHash>

namespace reports::accounts {

namespace {

constexpr qint64 kPartyColor = 49344, kPdcTitleColor = 12632064, kPdcHeadingColor = 15709052, kPdcTotalColor = 16711935;

QString slotColumn(const char* column, int i) { return i == 0 ? QLatin1String(column) : QLatin1String(column) + QString::number(i); }

qint64 ageingUnits(double amount) { return std::llround(amount * 10000); }

struct AgeingParty {
    qint64 ledgerId = 0;
    QString alias;
    qint64 amount = 0, settled = 0, balance = 0, cumulative = 0;
};

// The party's open cheques: alike notes summed, or (the last party) each note on its own.
void pdcSection(sd::Db& db, ReportTable& t, const AgeingParty& p, bool last)
{
    const int rule = t.rowCount() - 1;
    DrawLineOnGrid(t, rule, 5, GridStyle::Accounts);
    const int totals = t.addRow();
    t.setText(totals, 0, QStringLiteral("Total"));
    t.setText(totals, 5, fig::amount(UnitsAmount(p.amount)));
    t.setText(totals, 6, fig::amount(UnitsAmount(p.settled)));
    t.setText(totals, 7, fig::amount(UnitsAmount(p.balance)));
    DrawLineOnGrid(t, t.addRow(), 5, GridStyle::Accounts);
    const int title = t.addRow();
    t.setText(title, 2, QStringLiteral("PDC details"));
    Stylegrid(t, 1, title, 2, QString::number(kPdcTitleColor), true, true);
    const int heading = t.addRow();
    const QStringList captions = {QStringLiteral("VchNo      "),     QStringLiteral("   Rec.Date  "), QStringLiteral(" "),
                                  QStringLiteral("     Chq.Date  "), QStringLiteral("  Bank Name"),  QStringLiteral("   Cheque Number"),
                                  QStringLiteral("   Chq Amount")};
    for (int i = 0; i < captions.size(); ++i)
        t.setText(heading, 2 + i, captions[i]);
    Stylegrid(t, 1, heading, 9, QString::number(kPdcHeadingColor), true, false);
    t.addRow();

    const QString open = QStringLiteral("n.ChequeNo <> '' AND (n.CrLid = ? OR n.DrLid = ?) AND "
                                        "(n.ChequeStatus IS NULL OR UPPER(n.ChequeStatus) NOT IN ('COLLECTED', 'PAID'))");
    const QString sql =
        last ? QStringLiteral("SELECT n.VchNo AS VchNo, n.Vchdate AS Vchdate, n.ChequeNo AS ChequeNo, n.BankName AS BankName, "
                              "n.ChequeDate AS ChequeDate, n.amount AS Amount FROM tblNotes n WHERE %1 ORDER BY n.ChequeDate, n.ID")
                   .arg(open)
             : QStringLiteral("SELECT n.VchNo AS VchNo, n.Vchdate AS Vchdate, n.ChequeNo AS ChequeNo, n.BankName AS BankName, "
                              "n.ChequeStatus AS ChequeStatus, n.ChequeDate AS ChequeDate, n.CrLid AS CrLid, SUM(n.amount) AS Amount "
                              "FROM tblNotes n WHERE %1 GROUP BY n.VchNo, n.Vchdate, n.ChequeNo, n.BankName, n.ChequeStatus, "
                              "n.ChequeDate, n.CrLid ORDER BY n.ChequeDate, n.VchNo")
                   .arg(open);
    qint64 total = 0;
    for (const sd::Row& r : db.rows(sql, {p.ledgerId, p.ledgerId})) {
        const int row = t.rowCount() - 1;
        const qint64 amount = ageingUnits(r.num(QStringLiteral("Amount")));
        t.setText(row, 2, r.text(QStringLiteral("VchNo")));
        t.setText(row, 3, DateText(r.date(QStringLiteral("Vchdate"))));
        t.setText(row, 5, DateText(r.date(QStringLiteral("ChequeDate"))));
        t.setText(row, 6, r.text(QStringLiteral("BankName")));
        t.setText(row, 7, r.text(QStringLiteral("ChequeNo")));
        t.setText(row, 8, fig::amount(UnitsAmount(amount)));
        total += amount;
        t.addRow();
    }
    t.removeRow(t.rowCount() - 1);
    const int sum = t.addRow();
    t.setText(sum, 8, fig::amount(UnitsAmount(total)));
    Stylegrid(t, 8, sum, 8, QString::number(kPdcTotalColor), true, true);
    t.addRow();
}

// Takes out every party whose heading is not followed by a bill line, from its heading to the
// row before the next party's heading (or the end).
void removeEmptyParties(ReportTable& t)
{
    const auto isHeading = [&](int r) { return t.text(r, 2).trimmed().toUpper() == QLatin1String("PARTY :"); };
    std::vector<bool> drop(static_cast<size_t>(t.rowCount()), false);
    for (int r = 1; r < t.rowCount(); ++r) {
        if (!isHeading(r))
            continue;
        const QString next = r + 1 < t.rowCount() ? t.text(r + 1, 5) : QString();
        if (!next.isEmpty() && !next.startsWith(u'_'))
            continue;
        for (int b = r; b < t.rowCount() && (b == r || !isHeading(b)); ++b)
            drop[static_cast<size_t>(b)] = true;
    }
    for (int r = t.rowCount() - 1; r >= 1; --r)
        if (drop[static_cast<size_t>(r)])
            t.removeRow(r);
}

}  // namespace

ReportTable ShowBillWiseAgeing(sd::Db& db, const QDate& from, const QDate& to, qint64 partyId, bool showAll, bool detail)
{
    ReportTable t;
    t.kind = QLatin1String(kBillWiseAgeing);
    t.setColumnCount(11);
    t.setFormatString(QStringLiteral("AgeingID || InvNo.    |> Date    |<VchType    |>Amount  |>Adjusted    |>Balance |>Balance Cum "
                                     "|>Balance Aged Days"));
    t.setColumnCount(11);
    t.setRowCount(2);
    t.fixedRows = 2;

    sd::Params p{from, to};
    QString party;
    if (partyId == 0) {
        party = QStringLiteral(" AND l.AccountGroupID = 10");
    } else if (partyId == -2) {
        party = QStringLiteral(" AND l.AccountGroupID = 11");
    } else {
        party = QStringLiteral(" AND a.LedgerID = ?");
        p << partyId;
    }
    QStringList slotReads;
    if (detail)
        for (int i = 0; i < 10; ++i)
            slotReads << QStringLiteral("a.%1 AS %1, a.%2 AS %2, a.%3 AS %3, a.%4 AS %4")
                         .arg(slotColumn("SA", i), slotColumn("SInvNo", i), slotColumn("SDate", i), slotColumn("SBvchTypeID", i));
    // Every bill with what is settled of it, in one read. The parties are put in name order
    // among themselves: sorting every bill by the case-blind name costs the server seconds.
    const QVector<sd::Row> bills = db.rows(
        QStringLiteral("SELECT l.LID AS LID, a.InvNo AS InvNo, a.InvDate AS InvDate, t.VchType AS VchType, a.BIllAmount AS BIllAmount, "
                       "%1 AS Settled, a.AgeingID AS AgeingID, l.LAliasName AS LAliasName%2 FROM tblAgeingSettlement a "
                       "JOIN tblVchType t ON t.VchTypeID = a.VchTypeID JOIN (SELECT LID, LAliasName, AccountGroupID, DENSE_RANK() OVER "
                       "(ORDER BY LName) AS NameRank FROM tblLedger WHERE AccountGroupID IN (10, 11)) l ON a.LedgerID = l.LID "
                       "WHERE a.InvDate BETWEEN ? AND ?%3 ORDER BY l.NameRank, a.InvDate, a.AgeingID")
            .arg(mdlAccounts::SettledSql(QStringLiteral("a")), slotReads.isEmpty() ? QString() : QStringLiteral(", ") + slotReads.join(QStringLiteral(", ")), party),
        p);
    QHash<qint64, QString> typeNames;
    if (detail)
        for (const sd::Row& r : db.rows(QStringLiteral("SELECT VchTypeID, VchType FROM tblVchType")))
            typeNames.insert(r.value(QStringLiteral("VchTypeID")).toLongLong(), r.text(QStringLiteral("VchType")));

    AgeingParty current;
    bool any = false;
    for (const sd::Row& r : bills) {
        const QString alias = r.text(QStringLiteral("LAliasName"));
        if (!any || alias != current.alias) {
            if (any)
                pdcSection(db, t, current, false);
            const int heading = t.rowCount() - 1;
            t.setText(heading, 2, QStringLiteral("Party : "));
            t.setText(heading, 3, alias);
            Stylegrid(t, 1, heading, 9, QString::number(kPartyColor), true, false);
            current = AgeingParty{};
            current.alias = alias;
            any = true;
            t.addRow();
        }
        current.ledgerId = r.value(QStringLiteral("LID")).toLongLong();
        const qint64 amount = ageingUnits(r.num(QStringLiteral("BIllAmount")));
        const qint64 settled = ageingUnits(r.num(QStringLiteral("Settled")));
        if (amount <= 0 || (!showAll && amount - settled == 0))
            continue;
        const int row = t.rowCount() - 1;
        const QDate invDate = r.isNull(QStringLiteral("InvDate")) ? QDate::currentDate() : r.date(QStringLiteral("InvDate"));
        current.amount += amount;
        current.settled += settled;
        current.balance += amount - settled;
        current.cumulative += amount - settled;
        t.setText(row, 0, r.text(QStringLiteral("AgeingID")));
        t.setText(row, 2, r.text(QStringLiteral("InvNo")));
        t.setText(row, 3, DateText(invDate));
        t.setText(row, 4, r.text(QStringLiteral("VchType")));
        t.setText(row, 5, fig::amount(UnitsAmount(amount)));
        t.setText(row, 6, fig::amount(UnitsAmount(settled)));
        t.setText(row, 7, fig::amount(UnitsAmount(amount - settled)));
        t.setText(row, 8, fig::amount(UnitsAmount(current.cumulative)));
        t.setText(row, 9, QString::number(invDate.daysTo(to)));
        if (detail) {
            t.column(10).width = 3000;
            for (int i = 0; i < 10; ++i) {
                const QString number = slotColumn("SInvNo", i);
                const double slot = r.num(slotColumn("SA", i));
                if (r.isNull(number) || (i > 0 && slot == 0))
                    continue;
                t.setText(t.rowCount() - 1, 10,
                          r.text(number) + QStringLiteral(", ") + DateText(r.date(slotColumn("SDate", i))) + QStringLiteral(", ") +
                              typeNames.value(r.value(slotColumn("SBvchTypeID", i)).toLongLong()) + QStringLiteral(", ") +
                              fig::amount(slot));
                t.addRow();
            }
        }
        t.addRow();
    }
    pdcSection(db, t, current, true);
    for (int c : {0, 1}) {
        t.column(c).width = 0;
        t.column(c).hidden = true;
    }
    removeEmptyParties(t);
    return t;
}

}  // namespace reports::accounts
