// The daily sales sheet: every sales bill of the period (of every kind, cancelled ones too) with
// its party's balance, the cash vouchers by voucher type, and the cash summary.
#include "books/Accounts.h"
#include "core/Figures.h"
#include "reports/accounts/DayBooks.h"
#include "reports/accounts/Statement.h"
#include "reports/engine/GridOps.h"
#include "reports/engine/PendingCopies.h"
#include "reports/accounts/Registers.h"

#include <QHash>

namespace reports::accounts {

namespace {

// Filler text for the separator rows and the voucher headings. In the first three columns it sits
// where data rows keep their drill-down keys, so such a row holds no "OpenTrans".
const QString kMark = QStringLiteral("=========");

// Keeps the formatted balance of each ledger already asked for, all as on one date. A party with
// forty bills costs one balance calculation instead of forty. One object serves both the bills and
// the vouchers of a sheet, and it holds a reference to the database, so it must not outlive it.
class LedgerBalances {
public:
    LedgerBalances(sd::Db& db, const QDate& on) : db_(db), on_(on) {}
    QString text(qint64 ledger)
    {
        auto it = known_.constFind(ledger);
        // On a miss the balance is worked out, stored, and `it` is moved to the new entry, so the
        // return below serves both cases.
        if (it == known_.constEnd())
            it = known_.insert(ledger, fig::amount(mdlAccounts::LedgerBalance(db_, ledger, on_)));
        return *it;
    }

private:
    sd::Db& db_;
    QDate on_;
    QHash<qint64, QString> known_;
};

// For queries that give a single figure. The placeholders are filled in the order of `p`, so that
// order must follow the SQL text.
double sum(sd::Db& db, const QString& sql, const sd::Params& p) { return db.scalar(sql, p).toDouble(); }

// A bill row's keys for the drill-down, its date, number, party and mode of payment.
void billHead(ReportTable& t, int line, const sd::Row& r)
{
    // The first three columns have width 0 in both sheets and carry what the drill-down needs: the
    // action, the bill and its type. The fields are read by name, so both bill queries must supply
    // these names, whatever else they select.
    t.setText(line, 0, QStringLiteral("OpenTrans"));
    t.setText(line, 1, r.text(QStringLiteral("InvID")));
    t.setText(line, 2, r.text(QStringLiteral("VchType")));
    t.setText(line, 3, DateText(r.date(QStringLiteral("InvDate"))));
    t.setText(line, 4, r.text(QStringLiteral("InvNo")));
    t.setText(line, 5, r.text(QStringLiteral("Party")).toUpper());
    t.setText(line, 6, r.text(QStringLiteral("MOP")));
}

// The cash vouchers whose debit ledger is of the current assets, by voucher type, each kind under
// its heading; a row keeps its voucher for the drill-down.
void voucherLines(sd::Db& db, ReportTable& t, const QDate& from, const QDate& to, LedgerBalances& balances)
{
    // Adds nothing when the period has no such vouchers. Otherwise it starts on a new row of its
    // own and leaves one blank row at the end.
    QString type;
    bool first = true;
    // Sorting by type first is what makes a single heading per type possible. The party is the
    // ledger in CrLID, the other side of the current-asset ledger, and AmountD - AmountC gives
    // money in as plus and money out as minus: 500 received shows as 500, 200 paid as -200.
    for (const sd::Row& r : db.rows(
             QStringLiteral("SELECT v.Particulars AS InvID, v.TrType AS TrType, l.LID AS LID, l.LName AS LedgerName, "
                            "v.TrDate AS TrDate, v.UserNarration AS UserNarration, v.AmountD - v.AmountC AS Amount "
                            "FROM tblVoucher v JOIN tblLedger l ON v.CrLID = l.LID WHERE v.TrDate BETWEEN ? AND ? "
                            "AND v.Optional = 0 AND v.TrType IN ('Payment', 'Receipt', 'Contra', 'Journal', 'Debit Note', "
                            "'Credit Note') AND v.DrLID IN (SELECT LID FROM tblLedger WHERE AccountGroupID = 2) "
                            "ORDER BY v.TrType, v.TrDate, v.MainID"),
             {from, to})) {
        const QString rowType = r.text(QStringLiteral("TrType"));
        // `first` forces the heading for the first row; after that a change of type starts a new
        // one. The row added after the heading is the one the voucher is written into.
        if (first || rowType != type) {
            const int heading = t.addRow();
            t.setText(heading, 3, kMark);
            t.setText(heading, 4, kMark);
            t.setText(heading, 5, rowType);
            t.addRow();
            type = rowType;
            first = false;
        }
        const int line = t.rowCount() - 1;
        t.setText(line, 0, QStringLiteral("OpenTrans"));
        // The voucher's Particulars value serves twice: here as the hidden key and in column 4 as
        // the number shown.
        t.setText(line, 1, r.text(QStringLiteral("InvID")));
        t.setText(line, 2, rowType);
        t.setText(line, 3, DateText(r.date(QStringLiteral("TrDate"))));
        t.setText(line, 4, r.text(QStringLiteral("InvID")));
        t.setText(line, 5, r.text(QStringLiteral("LedgerName")).toUpper());
        t.setText(line, 6, rowType);
        t.setText(line, 7, r.text(QStringLiteral("UserNarration")));
        t.setText(line, 8, fig::amount(0));
        // Vouchers share the columns of the bills. They have no discount, so column 8 shows zero
        // and the amount stands in column 9.
        t.setText(line, 9, fig::amount(r.num(QStringLiteral("Amount"))));
        t.setText(line, 10, balances.text(r.value(QStringLiteral("LID")).toLongLong()));
        t.addRow();
    }
}

// The analysis window's sheet: the bills that stand (every component of the bill in its own
// column, totalled), the cash vouchers, and the card, credit and cash sales with the cash received
// and paid by real postings.
ReportTable analysisSheet(sd::Db& db, const QDate& from, const QDate& to)
{
    ReportTable t;
    t.kind = QLatin1String(kSalesCashFlow);
    t.title = QStringLiteral("Daily Sales Sheet ") + DateText(from) + QStringLiteral(" - ") + DateText(to);
    t.setColumnCount(20);
    t.setFormatString(QStringLiteral("|||<InvDate|<InvNo|<Party|^MOP|>GrossAmt|>Discount|>ItemDiscount|>CashDiscount|>Taxable|>TaxAmt|"
                                     ">NonTaxable|>CessOnTax|>Accounts|>RoundOff |>BillAmt|>LedgerBalance"));
    t.setColumnCount(20);
    MangeColumnWidth(t, true, {0, 0, 0, 0.1, 0.1, 0.2, 0.1, 0.1, 0.1, 0.1, 0.1, 0, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1});
    // One heading row and one blank row. The loop below writes into the last row and then appends
    // the next, so the table ends with a blank row even when there are no bills.
    t.setRowCount(2);
    LedgerBalances balances(db, to);
    // The table is made outside the step, so after a failure the rows written so far are still
    // returned.
    Step(sd::MsgIcon::Exclamation, [&] {
        for (const sd::Row& r : db.rows(QStringLiteral("SELECT InvID, VchType, InvDate, ") + kPendingSales.number() +
                                            QStringLiteral(" AS InvNo, LedgerID, Party, MOP, GrossAmt, Discount, "
                                                       "ItemDiscountTotal, CashDiscount, Taxable, TaxAmt, NonTaxable, CessOnTax, Accounts, "
                                                       "RoundOff, BillAmt FROM tblSales WHERE InvDate BETWEEN ? AND ? "
                                                       "AND COALESCE(Cancelled, 0) = 0 ORDER BY InvDate, InvNo, InvID"),
                                        {from, to})) {
            const int line = t.rowCount() - 1;
            billHead(t, line, r);
            // The figures from the gross amount on, each in its column; the totals format them.
            for (int c = 7; c <= 17; ++c)
                t.setText(line, c, fig::amount(r.num(c)));
            // Field 4 of the query is LedgerID, while grid column 4 is the bill number; from
            // column 3 to 6 the two orders differ.
            t.setText(line, 18, balances.text(r.value(4).toLongLong()));
            // The test reads the number just written into column 4, so it has to come after
            // billHead.
            if (IsPendingNumber(t.textView(line, 4)))
                ShowAsPending(t, line);
            t.addRow();
        }
        std::vector<int> columns;
        for (int c = 7; c <= 18; ++c)
            columns.push_back(c);
        // Totalled before the separator and the voucher lines are added. Those lines put figures
        // into columns 8 and 9 too and would otherwise be present when the columns are summed.
        SumupColsPosted(t, 1, columns, 4);
        int line = t.addRow();
        t.setText(line, 0, kMark);
        t.setText(line, 1, kMark);
        t.setText(line, 2, QString(39, u'='));
        t.setText(line, 3, kMark);
        DrawLineOnGrid(t, t.addRow(), 4);
        voucherLines(db, t, from, to, balances);

        // Sales of the bills that stand; cash in and out by the postings that count in balances.
        const QString sales = QStringLiteral("SELECT COALESCE(SUM(BillAmt), 0) FROM tblSales WHERE COALESCE(Cancelled, 0) = 0 "
                                             "AND InvDate BETWEEN ? AND ? AND MOP = ? AND ") + kPendingSales.posted();
        // One SQL text serves the three modes of payment; the mode is the third value, after the
        // two dates. The condition from kPendingSales keeps copies not yet posted out of these
        // sums.
        const double card = sum(db, sales, {from, to, QStringLiteral("CARD")});
        const double credit = sum(db, sales, {from, to, QStringLiteral("CREDIT")});
        const double cash = sum(db, sales, {from, to, QStringLiteral("CASH")});
        const double received = sum(db, QStringLiteral("SELECT COALESCE(SUM(AmountD), 0) FROM tblVoucher WHERE TrType = 'Receipt' "
                                                       "AND DrLID = 3 AND Optional = 0 AND TrDate BETWEEN ? AND ?"),
                                    {from, to});
        // Payments are read from the rows where ledger 3 stands in CrLID and receipts from those
        // where it stands in DrLID, so AmountD is a positive figure in both and the payments are
        // subtracted further down.
        const double paid = sum(db, QStringLiteral("SELECT COALESCE(SUM(AmountD), 0) FROM tblVoucher WHERE TrType = 'Payment' "
                                                   "AND CrLID = 3 AND Optional = 0 AND TrDate BETWEEN ? AND ?"),
                                {from, to});
        // Appends its own row before writing. The lambda of the same name in FillSalesCashFlow
        // writes into the last row and appends afterwards, so the two need different row handling
        // around them.
        const auto summary = [&](const QString& label, double amount) {
            const int r = t.addRow();
            t.setText(r, 8, label);
            t.setText(r, 9, fig::amount(amount));
        };
        summary(QStringLiteral("Card Sales :"), card);
        summary(QStringLiteral("Credit Sales :"), credit);
        summary(QStringLiteral("Cash Sales :"), cash);
        summary(QStringLiteral("Receipt:"), received);
        summary(QStringLiteral("Payment:"), paid);
        DrawLineOnGrid(t, t.addRow(), 7);
        t.addRow();
        // Card and credit sales are listed but are not cash, so they stay out. Cash sales of 1000,
        // receipts of 300 and payments of 200 leave 1100. It covers the period's movement alone,
        // without an opening balance.
        Total balance;
        balance.add(cash);
        balance.add(received);
        balance.add(-paid);
        summary(QStringLiteral("Cash Balance:"), balance.value());
        DrawLineOnGrid(t, t.addRow(), 7);
        t.addRow();
    });
    return t;
}

}  // namespace

// Both forms bear the same kind and title and differ in columns and in the bills they take. The
// ordinary form below has no Step around it, so an exception from a query goes to the caller and
// no table is returned.
ReportTable FillSalesCashFlow(sd::Db& db, const QDate& from, const QDate& to, bool analysisForm)
{
    if (analysisForm)
        return analysisSheet(db, from, to);
    ReportTable t;
    t.kind = QLatin1String(kSalesCashFlow);
    t.title = QStringLiteral("Daily Sales Sheet ") + DateText(from) + QStringLiteral(" - ") + DateText(to);
    t.setColumnCount(11);
    t.setFormatString(QStringLiteral("|||<InvDate|<InvNo|<Party|^MOP|>GrossAmt|>Discount|>BillAmt|>LedgerBalance"));
    MangeColumnWidth(t, true, {0, 0, 0, 0.1, 0.1, 0.2, 0.1, 0.1, 0.1, 0.1, 0.1});
    t.setRowCount(2);
    LedgerBalances balances(db, to);

    // The totals are built up from the query's numbers while the rows are written, not read back
    // from the cells.
    Total gross, discount, bill;
    // The gross amount is worked back from the bill: a BillAmt of 950 with a Discount of 30 and an
    // item discount of 20 gives 1000 gross and 50 discount. analysisSheet shows the stored
    // GrossAmt and the two discounts apart.
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT InvID, VchType, InvDate, ") + kPendingSales.number() + QStringLiteral(" AS InvNo, LedgerID, Party, MOP, "
                                                   "BillAmt + Discount + ItemDiscountTotal AS GrossAmt, "
                                                   "Discount + ItemDiscountTotal AS Discount, BillAmt FROM tblSales "
                                                   "WHERE InvDate BETWEEN ? AND ? ORDER BY InvDate, InvNo"),
                                    {from, to})) {
        const int line = t.rowCount() - 1;
        billHead(t, line, r);
        t.setText(line, 7, fig::amount(r.num(QStringLiteral("GrossAmt"))));
        t.setText(line, 8, fig::amount(r.num(QStringLiteral("Discount"))));
        t.setText(line, 9, fig::amount(r.num(QStringLiteral("BillAmt"))));
        t.setText(line, 10, balances.text(r.value(QStringLiteral("LedgerID")).toLongLong()));
        // A copy not yet posted is in none of the sheet's sums: the books hold nothing for it.
        if (IsPendingNumber(t.textView(line, 4))) {
            ShowAsPending(t, line);
        } else {
            gross.add(r.num(QStringLiteral("GrossAmt")));
            discount.add(r.num(QStringLiteral("Discount")));
            bill.add(r.num(QStringLiteral("BillAmt")));
        }
        t.addRow();
    }
    // The loop leaves a blank last row, which takes the line; the total goes into a row of its own
    // after it.
    DrawLineOnGrid(t, t.rowCount() - 1, 4, GridStyle::Accounts);
    int line = t.addRow();
    t.setText(line, 6, QStringLiteral("Total :"));
    t.setText(line, 7, fig::amount(gross.value()));
    t.setText(line, 8, fig::amount(discount.value()));
    t.setText(line, 9, fig::amount(bill.value()));
    DrawLineOnGrid(t, t.addRow(), 7, GridStyle::Accounts);
    // Separates the bills from the vouchers, with filler in the key columns in place of a bill's
    // keys.
    line = t.addRow();
    t.setText(line, 0, kMark);
    t.setText(line, 1, kMark);
    t.setText(line, 2, QString(39, u'='));
    t.setText(line, 3, kMark);
    DrawLineOnGrid(t, t.addRow(), 4, GridStyle::Accounts);
    t.addRow();

    voucherLines(db, t, from, to, balances);

    // Appended to both sales sums, so they leave out the same pending copies that the bill loop
    // kept out of its totals.
    const QString posted = QStringLiteral(" AND ") + kPendingSales.posted();
    const double credit = sum(db, QStringLiteral("SELECT COALESCE(SUM(BillAmt), 0) FROM tblSales WHERE InvDate BETWEEN ? AND ? AND MOP = 'CREDIT'") + posted, {from, to});
    const double cash = sum(db, QStringLiteral("SELECT COALESCE(SUM(BillAmt), 0) FROM tblSales WHERE InvDate BETWEEN ? AND ? AND MOP = 'CASH'") + posted, {from, to});
    const double received = sum(db, QStringLiteral("SELECT COALESCE(SUM(AmountD), 0) FROM tblVoucher WHERE TrType = 'Receipt' AND DrLID = 3 AND TrDate BETWEEN ? AND ?"), {from, to});
    const double paid = sum(db, QStringLiteral("SELECT COALESCE(SUM(AmountD), 0) FROM tblVoucher WHERE TrType = 'Payment' AND CrLID = 3 AND TrDate BETWEEN ? AND ?"), {from, to});
    // Writes into the blank last row and appends the next, which is why a blank row has to exist
    // before the first call and the lines below are drawn on the last row.
    const auto summary = [&](const QString& label, double amount) {
        const int r = t.rowCount() - 1;
        t.setText(r, 8, label);
        t.setText(r, 9, fig::amount(amount));
        t.addRow();
    };
    summary(QStringLiteral("Credit Sales :"), credit);
    summary(QStringLiteral("Cash Sales :"), cash);
    summary(QStringLiteral("Receipt:"), received);
    summary(QStringLiteral("Payment:"), paid);
    DrawLineOnGrid(t, t.rowCount() - 1, 7, GridStyle::Accounts);
    t.addRow();
    // Same sum as in the analysis form: cash sales plus receipts less payments, with the credit
    // sales above shown for information only.
    Total balance;
    balance.add(cash);
    balance.add(received);
    balance.add(-paid);
    summary(QStringLiteral("Cash Balance:"), balance.value());
    DrawLineOnGrid(t, t.rowCount() - 1, 7, GridStyle::Accounts);
    t.addRow();
    return t;
}

}  // namespace reports::accounts
