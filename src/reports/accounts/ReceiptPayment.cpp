// The receipts and payments account of the cash ledger (3) and the bank ledger (4): opening
// balances and receipts on the left, payments and closing balances on the right.
#include "core/AppState.h"
#include "core/Helpers.h"
#include "reports/accounts/FinalAccounts.h"
#include "reports/accounts/LedgerTotals.h"
#include "reports/engine/GridOps.h"

namespace reports::accounts {

namespace {

// Rows of the journal in the totals' units, so sums of them carry no binary fraction.
QString unitsOf(const QString& column) { return QStringLiteral("CAST(ROUND(COALESCE(v.%1, 0) * 10000) AS BIGINT)").arg(column); }

// One line of the opening or closing block. `balance` is already converted from whole units to an
// amount.
struct CashLedger {
    qint64 lid;
    QString alias;
    double balance;
};

// The cash and bank ledgers' balances before `from` (the openings of any date included), or up
// to `to`; the totals give the days, the journal the openings dated later.
std::vector<CashLedger> cashBalances(sd::Db& db, const QDate& before, const QDate& upTo)
{
    std::vector<CashLedger> out;
    // Callers give one of the two dates and leave the other invalid. Opening balances for 1 April
    // are therefore read up to and including 31 March, closing balances up to and including `to`.
    const QDate last = upTo.isValid() ? upTo : before.addDays(-1);
    // The three placeholders all take `last`. Days and DayRows cover the dates up to it, Openings
    // the undated or later ones, so the two date ranges do not overlap and no opening is counted
    // twice.
    for (const sd::Row& r : db.rows(
             QStringLiteral("SELECT l.LID AS LID, l.LAliasName AS LAliasName, "
                            "(SELECT CAST(SUM(d.Balance) AS BIGINT) FROM tblLedgerDayTotal d WHERE d.LedgerID = l.LID AND d.TrDate <= ?) AS Days, "
                            "(SELECT CAST(SUM(d.ContraRows) AS BIGINT) FROM tblLedgerDayTotal d WHERE d.LedgerID = l.LID AND d.TrDate <= ?) AS DayRows, "
                            "(SELECT CAST(SUM(%1 - %2) AS BIGINT) FROM tblVoucher v WHERE v.DrLID = l.LID AND v.Optional = 0 AND "
                            "v.TrType = 'Opening' AND (v.TrDate IS NULL OR v.TrDate > ?)) AS Openings "
                            "FROM tblLedger l WHERE l.LID IN (3, 4) ORDER BY l.AccountGroupID, l.LAliasName")
                 .arg(unitsOf(QStringLiteral("AmountD")), unitsOf(QStringLiteral("AmountC"))),
             {last, last, last})) {
        const qint64 days = r.value(QStringLiteral("Days")).toLongLong();
        // A ledger is dropped only when it has no day balance, no day rows and no later opening.
        // One whose postings cancel out still appears, with a balance of 0.
        if (days == 0 && r.value(QStringLiteral("DayRows")).toLongLong() == 0 && r.isNull(QStringLiteral("Openings")))
            continue;
        // Both parts are whole units of 1/10000, so they are added as integers before the
        // conversion: 500000 from the days and 250000 of openings make 750000 units, an amount of
        // 75.
        const qint64 units = days + r.value(QStringLiteral("Openings")).toLongLong();
        out.push_back({r.value(QStringLiteral("LID")).toLongLong(), r.text(QStringLiteral("LAliasName")), FromUnits(units)});
    }
    return out;
}

}  // namespace

Statement ReceiptPayment(sd::Db& db, const QDate& from, const QDate& to)
{
    Statement s;
    s.from = from;
    s.to = to;
    s.helpContext = 160;
    ReportTable& t = s.table;
    t.kind = QStringLiteral("ReceiptandPayment");
    t.title = QStringLiteral("Receipt and Payment Account from ") + DateText(from) + QStringLiteral(" To ") + DateText(to);
    // Checked before anything is read. `drawn` is cleared so the caller can tell this result from
    // an empty statement.
    if (to < from) {
        sd::MsgBox(QStringLiteral("Fromdate is greater than todate. Please enter dates correctly"), sd::MsgButtons::Ok,
                   sd::MsgIcon::Information);
        s.drawn = false;
        return s;
    }
    // A failure is told and ends the statement; what was drawn stays.
    Step(sd::MsgIcon::Exclamation, [&] {
        t.setRowCount(2);
        t.fixedRows = 1;
        t.setColumnCount(5);
        t.setFormatString(QStringLiteral("<Receipt |>Amount |<Payment |>Amount "));
        MangeColumnWidth(t, true, {0.3, 0.15, 0.3, 0.15, 0});

        // The left side is laid out first: this heading in row 1, a row per cash or bank ledger, a
        // blank row, then the receipts. The payments are later fitted in beside these rows.
        t.setText(1, 0, QStringLiteral("Opening Balance"));
        for (const CashLedger& l : cashBalances(db, from, {})) {
            const int r = t.addRow();
            t.setText(r, 0, QStringLiteral("    ") + l.alias);
            t.setText(r, 1, Amount(l.balance));
        }
        t.addRow();

        // Money in and out per counter-ledger; transfers between cash and bank, and the
        // openings' counter-ledger, stand on neither side.
        struct Pair {
            QString alias;
            qint64 own, counter, received, paid;
        };
        std::vector<Pair> pairs;
        // The cash or bank ledger stands in DrLID of the rows read, so AmountD is money received
        // and AmountC money paid. Grouping by both ledgers gives a counter-ledger used with cash
        // and with bank two separate lines.
        for (const sd::Row& r : db.rows(QStringLiteral("SELECT v.DrLID AS Own, v.CrLID AS Counter, c.LAliasName AS Alias, CAST(SUM(%1) AS BIGINT) AS Received, "
                                                       "CAST(SUM(%2) AS BIGINT) AS Paid FROM tblVoucher v JOIN tblLedger c ON c.LID = v.CrLID "
                                                       "WHERE v.DrLID IN (3, 4) AND v.Optional = 0 AND v.TrDate BETWEEN ? AND ? "
                                                       "GROUP BY v.DrLID, v.CrLID, c.LAliasName")
                                            .arg(unitsOf(QStringLiteral("AmountD")), unitsOf(QStringLiteral("AmountC"))),
                                        {from, to})) {
            const QString alias = r.text(QStringLiteral("Alias"));
            const QString name = alias.trimmed().toUpper();
            // The test is on the alias, trimmed and upper-cased, not on the ledger number. A
            // transfer lowers one balance and raises the other by the same sum, so leaving it out
            // keeps the two sides level.
            if (name == QLatin1String("OPENING BALANCE") || name == QLatin1String("BANK") || name == QLatin1String("CASH"))
                continue;
            pairs.push_back({alias, r.value(QStringLiteral("Own")).toLongLong(), r.value(QStringLiteral("Counter")).toLongLong(), r.value(QStringLiteral("Received")).toLongLong(),
                             r.value(QStringLiteral("Paid")).toLongLong()});
        }
        // Ledger numbers break ties between equal aliases, which keeps the order the same from run
        // to run although the query itself sorts nothing.
        std::sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) {
            const int c = QString::compare(a.alias, b.alias, Qt::CaseInsensitive);
            return c != 0 ? c < 0 : a.counter != b.counter ? a.counter < b.counter : a.own < b.own;
        });
        // A pair with both receipts and payments is listed on both sides with its full sums; the
        // two are not netted.
        for (const Pair& p : pairs) {
            if (p.received == 0)
                continue;
            const int r = t.addRow();
            t.setText(r, 0, p.alias);
            t.setText(r, 1, Amount(FromUnits(p.received)));
        }
        // Payments start beside the first opening balance, in row 2, and have their own row
        // counter because the left side is already filled.
        int payment = 2;
        for (const Pair& p : pairs) {
            if (p.paid == 0)
                continue;
            // Keeps at least one blank row under the payments. With 8 rows, payments in rows 2 to
            // 6 fit as they are, and one for row 7 first adds a ninth.
            while (payment >= t.rowCount() - 1)
                t.addRow();
            t.setText(payment, 2, p.alias);
            t.setText(payment, 3, Amount(FromUnits(p.paid)));
            ++payment;
        }
        t.addRow();

        t.setText(t.rowCount() - 1, 2, QStringLiteral("Closing Balance"));
        t.addRow();
        // Each closing balance goes into the blank last row and appends the next, so a blank row
        // is left for the line drawn below.
        for (const CashLedger& l : cashBalances(db, {}, to)) {
            const int r = t.rowCount() - 1;
            t.setText(r, 2, QStringLiteral("    ") + l.alias);
            t.setText(r, 3, Amount(l.balance));
            t.addRow();
        }

        // The openings count with the receipts, the closings with the payments.
        Total receipts, payments;
        // The totals are read back from the cells, so they agree with the figures shown, and they
        // are taken before the Total row exists. Openings of 100 and receipts of 50 meet payments
        // of 30 and closings of 120: 150 on each side.
        for (int r = 1; r < t.rowCount(); ++r) {
            receipts.add(CellValue(t.text(r, 1)));
            payments.add(CellValue(t.text(r, 3)));
        }
        t.setText(t.rowCount() - 1, 3, QString());
        DrawLineOnGrid(t, t.rowCount() - 1, 0, GridStyle::Accounts);
        const int total = t.addRow();
        t.setText(total, 0, QStringLiteral("Total "));
        t.setText(total, 1, Amount(receipts.value()));
        t.setText(total, 3, Amount(payments.value()));
        DrawLineOnGrid(t, t.addRow(), 0, GridStyle::Accounts);
    });
    return s;
}

}  // namespace reports::accounts
