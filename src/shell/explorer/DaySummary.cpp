/*
 * Works out one day's cash position from the company database. ComputeDaySummary walks a fixed
 * table of queries, one per figure, and stores each result as a number and as formatted text. The
 * figures whose entry has a prefix also add a line to the day-end text. The daily and total cash
 * balances are then worked out from the formatted texts, so they can only be computed after the
 * loop. The query table, the captions and the figure numbers share one order, so a figure added or
 * moved must change in all three.
 */
#include "shell/explorer/DaySummary.h"

#include "core/Helpers.h"
#include "reports/engine/PendingCopies.h"

#include <cmath>

namespace shell {

namespace {

// One entry per figure, found by position. The prefix has three cases: nullptr writes no day-end
// line, an empty string writes the amount alone, and other text goes before the amount.
struct Query {
    const char* table;
    const char* sql;     // two '?': the day and the day after (a date-time column counts the whole day)
    const char* prefix;  // nullptr: no day-end line
    const reports::PendingCopies* copies = nullptr;  // bills copied in: those not yet posted are left out
};

// Sales and purchase kinds summed are fixed (counter bills count with the sales bills, as the
// books do); user types are not counted.
const Query kQueries[kDayFigureCount] = {
    {"tblVoucher", "SELECT SUM(AmountD - AmountC) AS Amount FROM tblVoucher WHERE DrLID = 3 AND TrDate < ?", "OPCash "},
    {"tblSales",
     "SELECT SUM(SaleAmount) AS Amount FROM tblSales WHERE MOP = 'CASH' AND VchType IN ('Sales', 'PettySales', 'Petty Sales', 'POS Billing') "
     "AND cancelled = 0 AND InvDate >= ? AND InvDate < ?",
     "", &reports::kPendingSales},
    {"tblSales",
     "SELECT SUM(SaleAmount) AS Amount FROM tblSales WHERE MOP <> 'CASH' AND VchType IN ('Sales', 'PettySales', 'Petty Sales', 'POS Billing') "
     "AND cancelled = 0 AND InvDate >= ? AND InvDate < ?",
     "CRS ", &reports::kPendingSales},
    {"tblPurchase",
     "SELECT SUM(BillAmount) AS Amount FROM tblPurchase WHERE MOP = 'CASH' AND VchType IN ('Purchase', 'Local Purchase', "
     "'Purchase Cash', 'Purchase Credit') AND StockDate >= ? AND StockDate < ?",
     "CHP ", &reports::kPendingPurchases},
    {"tblPurchase",
     "SELECT SUM(BillAmount) AS Amount FROM tblPurchase WHERE MOP <> 'CASH' AND VchType IN ('Purchase', 'Local Purchase', "
     "'Purchase Cash', 'Purchase Credit') AND StockDate >= ? AND StockDate < ?",
     "CRP ", &reports::kPendingPurchases},
    {"tblStockJournal",
     "SELECT SUM(NetAmount) AS Amount FROM tblStockJournal WHERE MOP = 'CASH' AND VchType IN ('Purchase Return') "
     "AND VchDate >= ? AND VchDate < ?",
     nullptr},
    {"tblStockJournal",
     "SELECT SUM(NetAmount) AS Amount FROM tblStockJournal WHERE MOP = 'CASH' AND VchType IN ('Sales Return') "
     "AND VchDate >= ? AND VchDate < ?",
     nullptr},
    {"tblVoucher",
     "SELECT SUM(AmountD - AmountC) AS Amount FROM tblVoucher WHERE DrLID = 3 AND TrType IN ('Receipt', 'Payment', "
     "'Journal', 'Contra', 'Debit Note', 'Credit Note') AND AmountD > 0 AND TrDate >= ? AND TrDate < ?",
     "RCPT "},
    {"tblVoucher",
     "SELECT SUM(AmountD - AmountC) AS Amount FROM tblVoucher WHERE CrLID = 3 AND TrType IN ('Receipt', 'Payment', "
     "'Journal', 'Contra', 'Debit Note', 'Credit Note') AND AmountD > 0 AND TrDate >= ? AND TrDate < ?",
     "PMT "},
    // A receipt repeats its net on each of its lines: counted once.
    {"tblService",
     "SELECT SUM(Net) AS Amount FROM (SELECT MAX(NetAmount) AS Net FROM tblService WHERE MOP = 'CASH' AND VchDate >= ? "
     "AND VchDate < ? GROUP BY VchId) r",
     nullptr},
    // Counted in ComputeDaySummary: the sales of the day and the purchases taken in that day.
    {"tblSales", nullptr, nullptr},
};

// The day's copies waiting to be posted (four '?': the day and the day after, twice).
QString copiesPendingSql()
{
    // The two counts add up to one number: 3 sales copies and 2 purchase copies give 5. The dates
    // must be bound in the order sales, then purchases.
    return QStringLiteral("SELECT (SELECT COUNT(*) FROM tblSales WHERE %1 AND InvDate >= ? AND InvDate < ?) + "
                          "(SELECT COUNT(*) FROM tblPurchase WHERE %2 AND StockDate >= ? AND StockDate < ?) AS Copies")
        .arg(reports::kPendingSales.pending(), reports::kPendingPurchases.pending());
}

// A figure's text as a number; an empty text counts 0.
double leadingNumber(const QString& text)
{
    return mdlMain::ParseNumber(text).value_or(0);
}

QString plainNumber(double v)
{
    // Rounding to 6 places drops binary residue, so 0.1 + 0.2 gives 0.3 and not
    // 0.30000000000000004.
    return mdlMain::NumberText(mdlMain::RoundTo(v, 6));
}

}  // namespace

QString DayFigureCaption(int figure)
{
    static const char* captions[kDayFigureCount] = {"Opening Cash",         "Cash Sales",        "Credit Sales",
                                                    "Cash Purchase",        "Credit Purchase",   "Purchase Return Cash",
                                                    "Sales Return Cash",    "Cash in (Receipts)", "Cash Out (Payments)",
                                                    "Service Receipt",      "Copies Pending"};
    // A number outside the figures gives an empty caption.
    return figure >= 0 && figure < kDayFigureCount ? QString::fromLatin1(captions[figure]) : QString();
}

DaySummary ComputeDaySummary(sd::Db& db, const QDate& day, const QString& amountFormat,
                             const std::function<void(const QString&)>& onError)
{
    DaySummary s;
    for (int f = 0; f < kDayFigureCount; ++f) {
        const Query& q = kQueries[f];
        // Errors are caught per figure, so one failing query leaves its own figure blank and the
        // others are still computed.
        try {
            // This entry has no SQL of its own, so it must branch off before the general path. One
            // statement reads both tables, hence both must exist. A count of 0 leaves the text
            // empty.
            if (f == CopiesPending) {
                // A count of bills, in no balance.
                if (db.tableExists(QStringLiteral("tblSales")) && db.tableExists(QStringLiteral("tblPurchase")))
                    if (const int copies = db.scalar(copiesPendingSql(), {day, day.addDays(1), day, day.addDays(1)}).toInt())
                        s.texts[f] = QString::number(copies);
                continue;
            }
            // A missing table leaves the figure blank without calling onError.
            if (db.tableExists(QString::fromLatin1(q.table))) {
                QString sql = QString::fromLatin1(q.sql);
                // The condition is appended at the very end, so an entry with copies must end
                // inside its WHERE clause, with no GROUP BY or outer query after it.
                if (q.copies)
                    sql += QStringLiteral(" AND ") + q.copies->posted();
                // Opening cash has a single '?' and sums everything before the day. The others
                // take a half-open range: for 5 March, from 5 March up to but not including 6
                // March.
                const sd::Params params = sql.count(QLatin1Char('?')) == 1 ? sd::Params{day} : sd::Params{day, day.addDays(1)};
                const QVariant v = db.scalar(sql, params);
                // SUM over no rows is NULL, which leaves the figure unset, unlike a real sum of 0.
                if (v.isValid() && !v.isNull())
                    s.figures[f] = v.toDouble();
            }
        } catch (const sd::DbError& e) {
            if (onError)
                onError(e.message());
        }
        if (s.figures[f])
            s.texts[f] = mdlMain::FormatNumber(*s.figures[f], amountFormat);
        // An unset figure still gets its line here, with the prefix and no amount.
        if (q.prefix)
            s.dayEndText += QStringLiteral("\r\n") + QString::fromLatin1(q.prefix) + s.texts[f];
    }
    // Reading the texts back makes the balances agree with the amounts as shown: with a
    // two-decimal format, 10.004 counts as 10.00.
    auto val = [&](int f) { return leadingNumber(s.texts[f]); };
    // Credit sales and credit purchases move no cash and stay out. Cash sales 500, receipts 200,
    // payments 150 and cash purchases 100 give 700 - 250 = 450; with opening cash 1000 the total
    // is 1450.
    const double daily = val(CashSales) + val(ServiceReceipt) + val(PurchaseReturnCash) + val(CashIn) -
                         (val(CashOut) + val(SalesReturnCash) + val(CashPurchase));
    s.dailyCashBalance = plainNumber(daily);
    const double total = val(OpeningCash) + leadingNumber(s.dailyCashBalance);
    s.totalCashBalance = plainNumber(total);
    s.dayEndText += QStringLiteral("\r\nNCB ") + mdlMain::FormatNumber(leadingNumber(s.totalCashBalance), amountFormat);
    return s;
}

}  // namespace shell
