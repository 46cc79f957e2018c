/*
 * Reads the figures an old period closes with and compares them with those a newly made company
 * opens with. ReadOldClosing gathers the expected side first; ProveAgreement then reads the new
 * database and lists the differences without correcting them. Both sides go through ReadSheet and
 * ClosingStockByBatch, so like is compared with like.
 */
#include "period/engine/SplitProof.h"

#include "books/Accounts.h"
#include "books/engine/BooksCheck.h"
#include "core/Figures.h"
#include "reports/accounts/FinalAccounts.h"

#include <cmath>

namespace period {

namespace {
// Half a hundredth, so amounts apart only by floating-point noise agree: 100.00 and 100.004 match,
// 100.00 and 100.01 do not.
constexpr double kCent = 0.005;

bool differs(double a, double b) { return std::fabs(a - b) >= kCent; }

QString amount(double v) { return fig::text(v, 2); }

// A figure as the statement shows it, thousands grouped.
double figure(const QString& text) { return reports::accounts::CellValue(QString(text).remove(u',')); }

// The separator keeps item 1 with batch 23 apart from item 12 with batch 3, and ProveAgreement
// splits the key at it again.
QString key(qint64 item, const QString& batch) { return QString::number(item) + u'\x1f' + batch; }
}  // namespace

SheetFigures ReadSheet(sd::Db& db, const QDate& from, const QDate& to)
{
    using namespace reports::accounts;
    const reports::ReportTable t = BalanceSheet(db, from, to, false).table;
    SheetFigures f;
    for (int r = 1; r < t.rowCount(); ++r)
        for (int c = 1; c < t.columnCount(); ++c) {
            const QString text = t.text(r, c);
            if (text == QLatin1String("CLOSINGSTOCK"))
                f.closingStock = figure(t.text(r, c - 1));
            // In the two-sided form a text beginning with = in column 2 stands under the totals,
            // so they are read one row up, from columns 2 and 7. The column count keeps column 7
            // inside the table.
            if (c == 2 && text.startsWith(u'=') && r > 1 && t.columnCount() > 7) {
                f.liabilities = figure(t.text(r - 1, 2));
                f.assets = figure(t.text(r - 1, 7));
            }
        }
    // The vertical form names its totals.
    for (int r = 1; r < t.rowCount(); ++r) {
        if (t.text(r, 0) == QLatin1String("TOTAL ASSETS :"))
            f.assets = figure(t.text(r, 2));
        if (t.text(r, 0) == QLatin1String("TOTAL LIABILITIES AND NET WORTH :"))
            f.liabilities = figure(t.text(r, 2));
    }
    return f;
}

OldClosing ReadOldClosing(sd::Db& old, const QDate& periodStart, const QDate& lastDay, qint64 capitalLedger)
{
    OldClosing c;
    c.profit = reports::accounts::PandLAccount(old, periodStart, lastDay, false, false).result;
    // Debits are positive: with capital at -1000, a profit of 500 makes the expected opening -1500
    // and a loss of -200 makes it -800. A capital ledger absent from the balances starts at 0, so
    // it is checked too.
    c.openings = SheetBalances(old, lastDay);
    // A profit is owed to the owner: a credit on the capital ledger.
    c.openings[capitalLedger] -= c.profit;
    const QHash<qint64, bool> ledgers = LedgersOfIncome(old);
    for (auto it = ledgers.begin(); it != ledgers.end(); ++it)
        if (it.value())
            c.income << it.key();
    c.stock = ClosingStockByBatch(old, lastDay);
    c.sheet = ReadSheet(old, periodStart, lastDay);
    return c;
}

SheetFigures NewSheet(sd::Db& created, const QDate& start) { return ReadSheet(created, start, start); }

QStringList ProveAgreement(sd::Db& created, const OldClosing& closing, const QDate& start)
{
    QStringList out;
    auto ledgerLine = [&](qint64 lid, double expected) {
        const double opening = mdlAccounts::LedgerBalance(created, lid, start);
        if (differs(opening, expected))
            out << QStringLiteral("Ledger %1: opens at %2, the old closing is %3")
                       .arg(mdlAccounts::GetLedgerName(created, lid), amount(opening), amount(expected));
    };
    // A QHash has no fixed order; sorted ids keep the lines in the same order from run to run.
    QList<qint64> ids = closing.openings.keys();
    std::sort(ids.begin(), ids.end());
    for (const qint64 lid : ids)
        ledgerLine(lid, closing.openings.value(lid));
    // These ledgers must open at zero, since their result is already in the capital ledger's
    // expected opening.
    for (const qint64 lid : closing.income)
        ledgerLine(lid, 0);

    QHash<QString, double> now;
    for (const BatchClosing& b : ClosingStockByBatch(created, start))
        now.insert(key(b.item, b.batchUnique), b.qty);
    // take removes what it finds, so what remains in now after this loop has no old counterpart. A
    // batch missing from the new company yields 0 and is reported unless the old quantity was zero
    // too.
    for (const BatchClosing& b : closing.stock) {
        const double qty = now.take(key(b.item, b.batchUnique));
        if (std::fabs(qty - b.qty) > 1e-6)
            out << QStringLiteral("Item %1 batch %2: %3 in stock, the old closing is %4")
                       .arg(b.itemCode, b.batchCode, fig::text(qty), fig::text(b.qty));
    }
    for (auto it = now.begin(); it != now.end(); ++it)
        out << QStringLiteral("Item %1 batch %2: %3 in stock, none in the old closing")
                   .arg(it.key().section(u'\x1f', 0, 0), it.key().section(u'\x1f', 1), fig::text(it.value()));

    const SheetFigures sheet = NewSheet(created, start);
    if (differs(sheet.closingStock, closing.sheet.closingStock))
        out << QStringLiteral("The opening stock is worth %1, the old closing stock %2")
                   .arg(amount(sheet.closingStock), amount(closing.sheet.closingStock));
    if (differs(sheet.liabilities, closing.sheet.liabilities) || differs(sheet.assets, closing.sheet.assets))
        out << QStringLiteral("The balance sheet totals %1 and %2, the old one %3 and %4")
                   .arg(amount(sheet.liabilities), amount(sheet.assets), amount(closing.sheet.liabilities),
                        amount(closing.sheet.assets));
    const books::BooksCheck check = books::CheckBooks(created);
    if (!check.clean())
        out << QStringLiteral("The new company's books: ") + check.report();
    return out;
}

}  // namespace period
