// Bill-wise ageing: party by party the bills of the period with what is settled of each, the
// balance, the party's running balance and each bill's age in days to the period's end; after
// each party its totals and its open cheques. Parties left without a bill line are taken out.
#include "books/Accounts.h"
#include "core/Figures.h"
#include "core/reports/CellFormat.h"
#include "reports/accounts/LedgerLines.h"
#include "reports/accounts/LedgerStatements.h"
#include "reports/accounts/Statement.h"
#include "reports/accounts/UnitsCells.h"
#include "reports/engine/GridOps.h"

#include <QHash>
#include <limits>

namespace reports::accounts {

namespace {

constexpr qint64 kPartyColor = 49344, kPdcTitleColor = 12632064, kPdcHeadingColor = 15709052, kPdcTotalColor = 16711935;
// Rows drawn between two hand-ons of a long statement.
constexpr int kAgeingPage = 100;

QString slotColumn(const char* column, int i) { return i == 0 ? QLatin1String(column) : QLatin1String(column) + QString::number(i); }

qint64 ageingUnits(double amount) { return std::llround(amount * 10000); }

struct AgeingParty {
    qint64 ledgerId = 0;
    QString alias;
    qint64 amount = 0, settled = 0, balance = 0, cumulative = 0;
};

// A party's open cheques, alike notes summed (or, for the last party, each note on its own),
// in the order the section lists them.
using Cheques = QVector<sd::Row>;

// The open-cheque condition of a note of the party ledger p.
const QString kOpenCheque = QStringLiteral("n.ChequeNo <> '' AND (n.CrLid = %1 OR n.DrLid = %1) AND "
                                           "(n.ChequeStatus IS NULL OR UPPER(n.ChequeStatus) NOT IN ('COLLECTED', 'PAID'))");

// The open cheques of every party the statement can list, alike notes summed per party: read
// once, so that the statement reads nothing more between its parties.
QHash<qint64, Cheques> partyCheques(sd::Db& db, const QString& parties, const sd::Params& p)
{
    QHash<qint64, Cheques> out;
    for (const sd::Row& r : db.rows(
             QStringLiteral("SELECT l.LID AS LID, n.VchNo AS VchNo, n.Vchdate AS Vchdate, n.ChequeNo AS ChequeNo, n.BankName AS BankName, "
                            "n.ChequeStatus AS ChequeStatus, n.ChequeDate AS ChequeDate, n.CrLid AS CrLid, SUM(n.amount) AS Amount "
                            "FROM tblNotes n JOIN tblLedger l ON %1 WHERE %2 GROUP BY l.LID, n.VchNo, n.Vchdate, n.ChequeNo, "
                            "n.BankName, n.ChequeStatus, n.ChequeDate, n.CrLid ORDER BY l.LID, n.ChequeDate, n.VchNo")
                 .arg(kOpenCheque.arg(QStringLiteral("l.LID")), parties),
             p))
        out[r.value(0).toLongLong()].push_back(r);
    return out;
}

// The last party's open cheques, each note on its own.
Cheques lastCheques(sd::Db& db, qint64 ledgerId)
{
    return db.rows(QStringLiteral("SELECT 0 AS LID, n.VchNo AS VchNo, n.Vchdate AS Vchdate, n.ChequeNo AS ChequeNo, n.BankName AS BankName, "
                                  "n.ChequeDate AS ChequeDate, n.amount AS Amount FROM tblNotes n WHERE %1 ORDER BY n.ChequeDate, n.ID")
                       .arg(kOpenCheque.arg(QStringLiteral("?"))),
                   {ledgerId, ledgerId});
}

// The party's totals and its open cheques.
void pdcSection(ReportTable& t, CellFormat& format, const AgeingParty& p, const Cheques& cheques)
{
    const int rule = t.rowCount() - 1;
    DrawLineOnGrid(t, rule, 5, GridStyle::Accounts);
    const int totals = t.addRow();
    t.setText(totals, 0, QStringLiteral("Total"));
    t.setText(totals, 5, format.amount(UnitsAmount(p.amount)));
    t.setText(totals, 6, format.amount(UnitsAmount(p.settled)));
    t.setText(totals, 7, format.amount(UnitsAmount(p.balance)));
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

    qint64 total = 0;
    for (const sd::Row& r : cheques) {
        const int row = t.rowCount() - 1;
        const qint64 amount = ageingUnits(r.num(QStringLiteral("Amount")));
        t.setText(row, 2, r.text(QStringLiteral("VchNo")));
        t.setText(row, 3, format.date(r.date(QStringLiteral("Vchdate"))));
        t.setText(row, 5, format.date(r.date(QStringLiteral("ChequeDate"))));
        t.setText(row, 6, r.text(QStringLiteral("BankName")));
        t.setText(row, 7, r.text(QStringLiteral("ChequeNo")));
        t.setText(row, 8, format.amount(UnitsAmount(amount)));
        total += amount;
        t.addRow();
    }
    t.removeRow(t.rowCount() - 1);
    const int sum = t.addRow();
    t.setText(sum, 8, format.amount(UnitsAmount(total)));
    Stylegrid(t, 8, sum, 8, QString::number(kPdcTotalColor), true, true);
    t.addRow();
}

}  // namespace

ReportTable ShowBillWiseAgeing(sd::Db& db, const QDate& from, const QDate& to, qint64 partyId, bool showAll, bool detail,
                               const RowsArrived& onRows)
{
    ReportTable t;
    t.kind = QLatin1String(kBillWiseAgeing);
    t.setColumnCount(11);
    t.setFormatString(QStringLiteral("AgeingID || InvNo.    |> Date    |<VchType    |>Amount  |>Adjusted    |>Balance |>Balance Cum "
                                     "|>Balance Aged Days"));
    t.setColumnCount(11);
    t.setRowCount(2);
    t.fixedRows = 2;
    for (int c : {0, 1}) {
        t.column(c).width = 0;
        t.column(c).hidden = true;
    }

    sd::Params p{from, to};
    sd::Params chequeParams;
    QString party, chequeParties;
    if (partyId == 0) {
        party = QStringLiteral(" AND l.AccountGroupID = 10");
        chequeParties = QStringLiteral("l.AccountGroupID = 10");
    } else if (partyId == -2) {
        party = QStringLiteral(" AND l.AccountGroupID = 11");
        chequeParties = QStringLiteral("l.AccountGroupID = 11");
    } else {
        party = QStringLiteral(" AND a.LedgerID = ?");
        p << partyId;
        chequeParties = QStringLiteral("l.LID = ?");
        chequeParams << partyId;
    }
    QStringList slotReads;
    if (detail)
        for (int i = 0; i < 10; ++i)
            slotReads << QStringLiteral("a.%1 AS %1, a.%2 AS %2, a.%3 AS %3, a.%4 AS %4")
                         .arg(slotColumn("SA", i), slotColumn("SInvNo", i), slotColumn("SDate", i), slotColumn("SBvchTypeID", i));
    QHash<qint64, QString> typeNames;
    if (detail)
        for (const sd::Row& r : db.rows(QStringLiteral("SELECT VchTypeID, VchType FROM tblVchType")))
            typeNames.insert(r.value(QStringLiteral("VchTypeID")).toLongLong(), r.text(QStringLiteral("VchType")));
    const QHash<qint64, Cheques> cheques = partyCheques(db, chequeParties, chequeParams);

    CellFormat format;
    const int decimals = fig::amountDecimals();
    AgeingParty current;
    bool any = false, more = true;
    // The current party's heading while no bill of it is listed yet: without one the party goes.
    int pending = -1;
    int handed = 0;
    // The rows drawn so far, all final, handed on without the empty last row the next is written into.
    const auto handOn = [&] {
        if (!onRows || !more)
            return;
        t.removeRow(t.rowCount() - 1);
        more = onRows(t, handed + 1);
        handed = t.rowCount() - 1;
        t.addRow();
    };
    const auto closeParty = [&](bool last) {
        if (pending >= 0) {
            // The heading goes; its row is the next party's (the last party's leaves none).
            while (t.rowCount() > pending + 1)
                t.removeRow(t.rowCount() - 1);
            if (last) {
                t.removeRow(pending);
            } else {
                t.setText(pending, 2, QString());
                t.setText(pending, 3, QString());
                for (int c = 1; c <= 9; ++c)
                    t.setStyle(pending, c, {});
            }
            pending = -1;
            return;
        }
        pdcSection(t, format, current, last ? lastCheques(db, current.ledgerId) : cheques.value(current.ledgerId));
        handOn();
    };
    // Every bill with what is settled of it, read as the server sends it, the parties in the
    // order of their names (ranked among themselves: sorting every bill by the case-blind name
    // costs the server seconds). The first parties are read on their own, a few more each time,
    // until a page of rows is drawn; then all the rest at once.
    enum { kLid, kInvNo, kInvDate, kVchType, kAmount, kSettled, kAgeingId, kAlias, kSlots };
    const QString ranked = QStringLiteral("(SELECT LID, LAliasName, AccountGroupID, DENSE_RANK() OVER (ORDER BY LName) AS NameRank "
                                          "FROM tblLedger WHERE AccountGroupID IN (10, 11)) l");
    const QString slotText = slotReads.isEmpty() ? QString() : QStringLiteral(", ") + slotReads.join(QStringLiteral(", "));
    const QString select =
        QStringLiteral("SELECT l.LID AS LID, a.InvNo AS InvNo, a.InvDate AS InvDate, t.VchType AS VchType, a.BIllAmount AS BIllAmount, "
                       "%1 AS Settled, a.AgeingID AS AgeingID, l.LAliasName AS LAliasName%2 FROM tblAgeingSettlement a "
                       "JOIN tblVchType t ON t.VchTypeID = a.VchTypeID ")
            .arg(mdlAccounts::SettledSql(QStringLiteral("a")), slotText);
    // SQLite finds a party by its rank by scanning every ranked party, for every bill: there the bill
    // joins its ledger by its key, the parties of the ranks wanted are a list, and their names (the
    // ranks' own order) sort the bills. Many parties at once are read in one pass over the bills
    // ('+' keeps SQLite off the party index), far cheaper than fetching them party by party.
    const auto billsOf = [&](bool many) {
        if (!db.isSQLite())
            return select + QStringLiteral("JOIN %1 ON a.LedgerID = l.LID WHERE a.InvDate BETWEEN ? AND ?%2 AND l.NameRank BETWEEN ? AND ? "
                                           "ORDER BY l.NameRank, a.InvDate, a.AgeingID")
                                .arg(ranked, party);
        return select + QStringLiteral("JOIN tblLedger l ON %1a.LedgerID = l.LID WHERE a.InvDate BETWEEN ? AND ?%2 AND l.LID IN "
                                       "(SELECT r.LID FROM (SELECT LID, DENSE_RANK() OVER (ORDER BY LName) AS NameRank FROM tblLedger "
                                       "WHERE AccountGroupID IN (10, 11)) r WHERE r.NameRank BETWEEN ? AND ?) "
                                       "ORDER BY l.LName, a.InvDate, a.AgeingID")
                            .arg(many ? QStringLiteral("+") : QString(), party);
    };
    const QString bills = billsOf(false), manyBills = billsOf(true);
    const bool oneParty = partyId != 0 && partyId != -2;
    const qint64 lastRank = oneParty ? 0 : db.scalar(QStringLiteral("SELECT MAX(l.NameRank) FROM %1").arg(ranked)).toLongLong();
    const auto take = [&](const sd::Row& r) {
        const QString alias = r.text(kAlias);
        if (!any || alias != current.alias) {
            if (any)
                closeParty(false);
            if (!more)
                return false;
            pending = t.rowCount() - 1;
            t.setText(pending, 2, QStringLiteral("Party : "));
            t.setText(pending, 3, alias);
            Stylegrid(t, 1, pending, 9, QString::number(kPartyColor), true, false);
            current = AgeingParty{};
            current.alias = alias;
            any = true;
            t.addRow();
        }
        current.ledgerId = r.value(kLid).toLongLong();
        const qint64 amount = ageingUnits(r.num(kAmount));
        const qint64 settled = ageingUnits(r.num(kSettled));
        if (amount <= 0 || (!showAll && amount - settled == 0))
            return true;
        pending = -1;
        const int row = t.rowCount() - 1;
        const QDate invDate = r.isNull(kInvDate) ? QDate::currentDate() : r.date(kInvDate);
        current.amount += amount;
        current.settled += settled;
        current.balance += amount - settled;
        current.cumulative += amount - settled;
        t.setText(row, 0, r.text(kAgeingId));
        t.setText(row, 2, r.text(kInvNo));
        t.setText(row, 3, format.date(invDate));
        t.setText(row, 4, r.text(kVchType));
        SetUnits(t, row, 5, amount, decimals);
        SetUnits(t, row, 6, settled, decimals);
        SetUnits(t, row, 7, amount - settled, decimals);
        SetUnits(t, row, 8, current.cumulative, decimals);
        t.setText(row, 9, QString::number(invDate.daysTo(to)));
        if (detail) {
            t.column(10).width = 3000;
            for (int i = 0; i < 10; ++i) {
                const int at = kSlots + 4 * i;
                const double slot = r.num(at);
                if (r.isNull(at + 1) || (i > 0 && slot == 0))
                    continue;
                t.setText(t.rowCount() - 1, 10,
                          r.text(at + 1) + QStringLiteral(", ") + format.date(r.date(at + 2)) + QStringLiteral(", ") +
                              typeNames.value(r.value(at + 3).toLongLong()) + QStringLiteral(", ") + format.amount(slot));
                t.addRow();
            }
        }
        t.addRow();
        if (t.rowCount() - 1 - handed >= kAgeingPage)
            handOn();
        return more;
    };
    if (oneParty) {
        p << 1 << std::numeric_limits<qint64>::max();
        db.eachAsSent(bills, p, take);
    }
    for (qint64 rank = 1, span = 1; rank <= lastRank && more; rank += span, span *= 4) {
        if (handed >= kAgeingPage)
            span = lastRank - rank + 1;
        sd::Params range = p;
        range << rank << rank + span - 1;
        db.eachAsSent(span > 4 || rank + span > lastRank ? manyBills : bills, range, take);
    }
    if (!more)
        return t;
    if (any) {
        closeParty(true);
    } else {
        pdcSection(t, format, current, lastCheques(db, current.ledgerId));
    }
    return t;
}

}  // namespace reports::accounts
