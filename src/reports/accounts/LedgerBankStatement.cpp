// The bank reconciliation statement over every bank ledger: the books' balance on the last day,
// the entries the bank had not cleared by then, and the bank's balance they give.
#include "books/Accounts.h"
#include "core/AppState.h"
#include "reports/accounts/LedgerStatements.h"
#include "reports/accounts/Statement.h"
#include "reports/engine/GridOps.h"

namespace reports::accounts {

namespace {

// The bank rows the bank had not cleared by the last day: dated up to it (earlier periods too,
// since they still stand between the two balances), of every kind the reconciliation window
// clears (all but the openings), without a clearing date on or before the last day. The bank
// credited in the books (cheques issued, not yet presented) named by the other ledger; the bank
// debited (deposits not yet credited) named by the bank itself.
QVector<sd::Row> uncleared(sd::Db& db, const QDate& to, bool bankCredited)
{
    const QString side = bankCredited ? QStringLiteral("AmountC") : QStringLiteral("AmountD");
    const QString join = bankCredited ? QStringLiteral("CrLID") : QStringLiteral("DrLID");
    return db.rows(QStringLiteral("SELECT v.Optional AS Optional, l.LName AS LedgerName, v.TrType AS TrType, v.TrDate AS TrDate, "
                                  "v.Particulars AS VchID, v.UserNarration AS UserNarration, v.%1 AS Amount FROM tblVoucher v "
                                  "JOIN tblLedger l ON v.%2 = l.LID WHERE v.TrDate <= ? AND v.Optional = 0 "
                                  "AND v.TrType <> 'Opening' AND v.%1 <> 0 "
                                  "AND v.DrLID IN (SELECT b.LID FROM tblLedger b WHERE b.AccountGroupID = 16) "
                                  "AND NOT (COALESCE(v.Reconciled, 0) = 1 AND v.ReconcileDate IS NOT NULL AND v.ReconcileDate <= ?) "
                                  "ORDER BY v.TrDate, v.MainID")
                       .arg(side, join),
                   {to, to});
}

void bankHeading(ReportTable& t, int row, const QString& text, bool underline)
{
    t.setText(row, 0, text);
    auto look = t.style(row, 0);
    look.bold = true;
    look.underline = underline;
    look.italic = false;
}

double bankLines(ReportTable& t, const QVector<sd::Row>& rows)
{
    Total sum;
    for (const sd::Row& r : rows) {
        const int row = t.rowCount() - 1;
        const QString amount = Amount(r.num(QStringLiteral("Amount")));
        t.setText(row, 0, QStringLiteral("      ") + r.text(QStringLiteral("LedgerName")));
        t.setText(row, 1, r.text(QStringLiteral("TrType")));
        t.setText(row, 2, r.date(QStringLiteral("TrDate")).toString(AppState.gstrDateFormat));
        t.setText(row, 3, r.text(QStringLiteral("VchID")));
        t.setText(row, 4, r.text(QStringLiteral("UserNarration")));
        t.setText(row, 5, r.num(QStringLiteral("Optional")) == 1 ? QStringLiteral("Pending") : QStringLiteral("Posted"));
        t.setText(row, 6, amount);
        sum.add(CellValue(amount));
        t.addRow();
    }
    return sum.value();
}

}  // namespace

ReportTable BankReconciliation(sd::Db& db, const QDate& from, const QDate& to)
{
    ReportTable t;
    t.kind = QLatin1String(kBankReconciliation);
    t.title = QStringLiteral("Bank Reconciliation statement as between ") + DateText(from) + QStringLiteral(" and ") + DateText(to);
    t.setFormatString(QStringLiteral("<Particulars |<VchType  |<VchDate |3|<Narration|<Status|>Amount"));
    MangeColumnWidth(t, true, {0.30, 0.10, 0.10, 0, 0.20, 0.10, 0.10});

    // The banks' balance in the books as on the last day; the bank's own balance differs from it
    // by what it had not cleared by then: cheques issued raise it, deposits lower it.
    Total books;
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT LID FROM tblLedger WHERE AccountGroupID = 16 ORDER BY LID")))
        books.add(mdlAccounts::LedgerBalance(db, r.value(QStringLiteral("LID")).toLongLong(), to));
    const QVector<sd::Row> increases = uncleared(db, to, true);
    const QVector<sd::Row> decreases = uncleared(db, to, false);

    t.setRowCount(2);
    t.fixedRows = 1;
    bankHeading(t, 1, QStringLiteral("Closing Balance as per Books "), true);
    t.setText(1, 6, Amount(books.value()));
    bankHeading(t, t.addRow(), QStringLiteral("Entries that increases Bank Balance "), false);
    t.addRow();
    t.addRow();
    const double up = bankLines(t, increases);
    const int decreaseHeading = t.addRow();
    if (!decreases.isEmpty())
        bankHeading(t, decreaseHeading, QStringLiteral("Entries that Decreases Bank Balance "), false);
    t.addRow();
    t.addRow();
    const double down = bankLines(t, decreases);
    t.addRow();
    const int rule = t.addRow();
    t.setText(rule, 0, QString(67, u'_'));
    for (int c = 1; c <= 6; ++c)
        t.setText(rule, c, QString(49, u'_'));
    const int bank = t.addRow();
    bankHeading(t, bank, QStringLiteral("Bank Balance"), false);
    t.setText(bank, 6, Amount(books.value() + up - down));
    t.setText(t.addRow(), 6, QStringLiteral("==============================================="));
    return t;
}

}  // namespace reports::accounts
