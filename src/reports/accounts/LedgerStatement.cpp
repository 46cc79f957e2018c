// The ledger statement: a title line, a heading, the opening, one line per voucher with its
// narration under it, the running balance, the totals, the closing balance and the uncleared
// postings' total; ledgers of account groups one under the other.
#include "core/Figures.h"
#include "core/reports/CellFormat.h"
#include "reports/accounts/LedgerDraw.h"
#include "reports/accounts/LedgerLines.h"
#include "reports/accounts/LedgerStatements.h"
#include "reports/accounts/Statement.h"
#include "reports/accounts/UnitsCells.h"
#include "reports/engine/GridOps.h"

namespace reports::accounts {

namespace {


QString ledgerTotalText(qint64 units) { return fig::text(UnitsAmount(units), 2); }

// Here the balance is debits less credits, the reverse of the salesman ledger's sign: above zero
// is Dr, and zero or less is Cr.
QString ledgerClosingText(qint64 balance)
{
    return fig::text(UnitsAmount(std::abs(balance)), 2) + (balance > 0 ? QStringLiteral("Dr") : QStringLiteral("Cr"));
}

void ledgerRule(ReportTable& t, int row) { DrawLineOnGrid(t, row, 0, GridStyle::Accounts); }

// Hands the rows drawn so far on, without the empty last row the next line is written into.
bool handOn(ReportTable& t, int firstNew, const RowsArrived& onRows)
{
    // With no receiver the reading simply goes on.
    if (!onRows)
        return true;
    t.removeRow(t.rowCount() - 1);
    const bool more = onRows(t, firstNew);
    // Puts the empty last row back, since writeLine writes into the last row and would otherwise
    // overwrite a line already handed on.
    t.addRow();
    return more;
}

// Needs an empty last row on entry and leaves a new one on return. A line takes one row, or two
// when it has a narration.
void writeLine(ReportTable& t, CellFormat& format, int decimals, const LedgerLine& l)
{
    const int row = t.rowCount() - 1;
    t.setText(row, 0, format.date(l.date));
    t.setText(row, 1, l.particulars);
    if (!l.opening) {
        t.setText(row, 2, l.trType);
        t.setText(row, 3, l.vchNo);
        t.setText(row, 4, l.trId);
        t.setText(row, 5, l.refNo);
    }
    // A netted line shows a plain 0 whatever its debit field holds.
    if (l.netted)
        t.setText(row, 6, QStringLiteral("0"));
    else
        SetUnits(t, row, 6, l.debit, decimals);
    SetUnits(t, row, 7, l.credit, decimals);
    // The sign is carried by the suffix alone, so the amount is made positive first; a balance of
    // zero gets Cr.
    SetUnitsWith(t, row, 8, std::abs(l.balance), decimals, l.balance > 0 ? QLatin1StringView(" Dr") : QLatin1StringView(" Cr"));
    t.addRow();
    // The opening has no voucher and so no narration row; a narration of blanks alone gets none
    // either.
    if (l.opening || l.narration.trimmed().isEmpty())
        return;
    const int narration = t.rowCount() - 1;
    t.setText(narration, 1, QStringLiteral("  ") + l.narration);
    t.row(narration).height = 200;
    auto look = t.style(narration, 1);
    look.fontSize = 8;
    look.italic = true;
    t.addRow();
}

// Appends the statement of each ledger the query lists (its column LID).
void appendLedgers(sd::Db& db, ReportTable& t, const QString& sql, const sd::Params& p, const QDate& from, const QDate& to,
                   const RowsArrived& onRows)
{
    // Append is true, so each ledger goes below the one before it, and a ledger without lines
    // takes its own rows away again.
    for (const sd::Row& r : db.rows(sql, p))
        FillLedger(db, t, r.value(QStringLiteral("LID")).toLongLong(), from, to, true, {}, onRows);
}

ReportTable twoEmptyRows()
{
    ReportTable t;
    t.setColumnCount(10);
    t.setRowCount(2);
    return t;
}

}  // namespace

// Draws one ledger at the end of the table and reports its alias, whether anything was drawn and
// the closing balance. The opening, the lines and the totals come from ReadLedgerLines; this
// method places them and adds the rules and the uncleared part.
DrawnLedger DrawLedger(sd::Db& db, ReportTable& t, qint64 ledgerId, const QDate& from, const QDate& to, bool append,
                       const QString& combination, const RowsArrived& onRows, bool withCheques)
{
    DrawnLedger out;
    QString alias, name;
    // An unknown ledger id is no error: the names stay empty and the drawing goes on.
    if (const auto l = db.first(QStringLiteral("SELECT LAliasName, LName FROM tblLedger WHERE LID = ?"), {ledgerId})) {
        alias = l->text(QStringLiteral("LAliasName"));
        name = l->text(QStringLiteral("LName"));
    }
    t.kind = QLatin1String(kFillLedger);
    t.title = QStringLiteral("LEDGER BALANCE :") + alias + QStringLiteral("[ ") + name + QStringLiteral(" ] ") +
              from.toString(QStringLiteral("dd/MMM/yyyy")) + QStringLiteral("  To   ") + to.toString(QStringLiteral("dd/MMM/yyyy"));
    // A fresh statement drops all earlier rows and styles and keeps only the title, the kind and
    // the view width. Appending leaves the rows already there alone.
    if (!append) {
        ReportTable fresh;
        fresh.title = t.title;
        fresh.kind = t.kind;
        fresh.viewWidth = t.viewWidth;
        t = std::move(fresh);
        t.setRowCount(2);
    }
    t.setColumnCount(10);
    t.fixedRows = 1;
    for (int c = 0; c < 10; ++c)
        t.setCaption(c, QString());
    MangeColumnWidth(t, true, {0.09, 0.20, 0.09, 0.10, 0, 0, 0.10, 0.10, 0.13, 0});

    const int title = t.addRow();
    t.setText(title, 0, QStringLiteral("Ledger "));
    t.setText(title, 1, alias == name ? alias : alias + QStringLiteral(" [ ") + name + QStringLiteral(" ]"));
    t.style(title, 1).bold = true;
    t.style(title, 1).underline = true;
    const int heading = t.addRow();
    const QStringList captions = {QStringLiteral("VchDate"), QStringLiteral("Particulars"), QStringLiteral("VchType"),
                                  QStringLiteral("VchNo"),   QString(),                    QString(),
                                  QStringLiteral("Debit"),   QStringLiteral("Credit"),     QStringLiteral("Balance")};
    for (int c = 0; c < captions.size(); ++c)
        t.setText(heading, c, captions[c]);
    if (withCheques)
        Stylegrid(t, 0, heading, 8, QString::number(kWhiteColor), true, false);
    // The empty row writeLine expects. Title, heading and this row are the three that go again if
    // the ledger has no line.
    t.addRow();

    LedgerRange range{ledgerId, from, to, CombinationIds(combination)};
    int handed = 0, lines = 0;
    bool more = true;
    const int firstOfLedger = title;
    CellFormat format;
    // Read once for the whole statement, so every line is written with the same number of
    // decimals.
    const int decimals = fig::amountDecimals();
    const LedgerSums sums = ReadLedgerLines(
        db, range,
        [&](const LedgerLine& l) {
            writeLine(t, format, decimals, l);
            ++lines;
        },
        [&] {
            // A slice that drew nothing hands nothing: a ledger without figures may still go.
            if (lines == handed)
                return more;
            more = handOn(t, handed == 0 ? firstOfLedger : t.rowCount() - 1, onRows);
            handed = lines;
            return more;
        });
    out.alias = alias;
    if (!sums.anyLine) {
        // Takes off the empty row, the heading and the title, in that order. No line was drawn, so
        // nothing has been handed on and these are still the last three rows.
        for (int i = 0; i < 3; ++i)
            t.removeRow(t.rowCount() - 1);
        return out;
    }
    out.drawn = true;
    // Set before the uncleared postings are added below, so the caller gets the balance of the
    // statement alone.
    out.closing = sums.balance();

    // Copies, because the uncleared total is added to them for the second closing balance.
    qint64 debit = sums.debit, credit = sums.credit;
    // The empty row behind the last line becomes the rule.
    const int firstRule = t.rowCount() - 1;
    t.addRow();
    ledgerRule(t, firstRule);
    const int totals = t.addRow();
    t.setText(totals, 6, ledgerTotalText(debit));
    t.setText(totals, 7, ledgerTotalText(credit));
    ledgerRule(t, t.addRow());
    const int balance = t.addRow();
    t.setText(balance, 7, QStringLiteral("Balance"));
    t.style(balance, 7).bold = true;
    t.setText(balance, 8, ledgerClosingText(debit - credit));
    t.style(balance, 8).bold = true;
    t.style(balance, 8).underline = true;
    // A caller that asks for cheques gets the table without the uncleared part and without the
    // styling at the end.
    if (withCheques)
        return out;
    ledgerRule(t, t.addRow());
    ledgerRule(t, t.addRow());
    const int uncleared = t.addRow();
    // A ledger without uncleared postings leaves this row blank. Otherwise the total goes to the
    // side of its sign: with debit 5000000, credit 3000000 and uncleared -500000 units, the credit
    // column shows 50.00, the credit rises to 3500000 and the balance reads 150.00Dr.
    if (const auto u = UnclearedBalance(db, ledgerId)) {
        t.setText(uncleared, 1, QStringLiteral("Total Uncleared Balance"));
        if (*u > 0) {
            t.setText(uncleared, 6, ledgerTotalText(*u));
            debit += *u;
        } else {
            t.setText(uncleared, 7, ledgerTotalText(-*u));
            credit += -*u;
        }
        t.setText(uncleared, 8, ledgerClosingText(debit - credit));
    }
    ledgerRule(t, t.addRow());
    // Ledgers drawn one under the other skip this, as it works on the whole table and not on one
    // ledger's rows.
    if (!append)
        FillStyletoFlexGrid(t, GridStyle::Accounts);
    return out;
}

// For callers that need only the alias; whether anything was drawn and the closing balance are
// dropped.
QString FillLedger(sd::Db& db, ReportTable& t, qint64 ledgerId, const QDate& from, const QDate& to, bool append,
                   const QString& combination, const RowsArrived& onRows)
{
    return DrawLedger(db, t, ledgerId, from, to, append, combination, onRows, false).alias;
}

// Groups follow each other in the order of the list and their ledgers by alias, with the id
// settling equal aliases. A group listed twice is drawn twice.
ReportTable ShowGroupLedger(sd::Db& db, const QStringList& groups, const QDate& from, const QDate& to, const RowsArrived& onRows)
{
    ReportTable t = twoEmptyRows();
    for (const QString& group : groups)
        appendLedgers(db, t, QStringLiteral("SELECT LID FROM tblLedger WHERE GroupName = ? ORDER BY LAliasName, LID"), {group}, from,
                      to, onRows);
    // Has to come after the ledgers, since DrawLedger sets the kind to that of a single ledger
    // each time.
    t.kind = QLatin1String(kGroupLedger);
    return t;
}

// Picks the ledgers by the id of their account group and lists them by ledger id, where
// ShowGroupLedger goes by group name and alias.
ReportTable ShowLedgersOnGroup(sd::Db& db, qint64 groupId, const QDate& from, const QDate& to, const RowsArrived& onRows)
{
    ReportTable t = twoEmptyRows();
    appendLedgers(db, t, QStringLiteral("SELECT LID FROM tblLedger WHERE AccountGroupID = ? ORDER BY LID"), {groupId}, from, to,
                  onRows);
    // Set last for the same reason as in ShowGroupLedger; rows handed on earlier still carried the
    // single ledger's kind.
    t.kind = QLatin1String(kLedgersOnGroup);
    return t;
}

}  // namespace reports::accounts
