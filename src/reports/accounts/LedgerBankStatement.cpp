// The bank reconciliation statement over every bank ledger: the books' balance, the period's bank
// entries that raise it and those that lower it, and the bank balance they give.
#include "books/Accounts.h"
#include "core/AppState.h"
#include "reports/accounts/LedgerStatements.h"
#include "reports/accounts/Statement.h"
#include "reports/engine/GridOps.h"

namespace reports::accounts {

namespace {

// The period's bank rows of the listed kinds: decreases by the bank's own rows (its name),
// increases by the other ledger's rows (the payer's name).
QVector<sd::Row> bankEntries(sd::Db& db, const QDate& from, const QDate& to, bool increases)
{
    const QString side = increases ? QStringLiteral("AmountD") : QStringLiteral("AmountC");
    const QString join = increases ? QStringLiteral("CrLID") : QStringLiteral("DrLID");
    return db.rows(QStringLiteral("SELECT v.Optional AS Optional, l.LName AS LedgerName, v.TrType AS TrType, v.TrDate AS TrDate, "
                                  "v.Particulars AS VchID, v.UserNarration AS UserNarration, v.%1 AS Amount FROM tblVoucher v "
                                  "JOIN tblLedger l ON v.%2 = l.LID WHERE v.TrDate BETWEEN ? AND ? AND v.Optional = 0 "
                                  "AND v.TrType IN ('Payment', 'Receipt', 'Contra', 'Journal', 'Debit Note', 'Credit Note') "
                                  "AND v.%1 <> 0 AND v.DrLID IN (SELECT b.LID FROM tblLedger b WHERE b.AccountGroupID = 16) "
                                  "ORDER BY v.TrDate, v.MainID")
                       .arg(side, join),
                   {from, to});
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

    // The banks' balance of every date, as the books keep each ledger's.
    Total books;
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT LID FROM tblLedger WHERE AccountGroupID = 16 ORDER BY LID")))
        books.add(mdlAccounts::LedgerBalance(db, r.value(QStringLiteral("LID")).toLongLong()));
    const QVector<sd::Row> decreases = bankEntries(db, from, to, false);
    const QVector<sd::Row> increases = bankEntries(db, from, to, true);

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
