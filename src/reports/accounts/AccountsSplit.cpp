// The day book with each trading document split into its accounting components (taxable value,
// tax, cess, non-taxable value, round-off, cash discount, other expense) beside the cash
// vouchers' postings, in the day book's date blocks. The components are computed for each run;
// nothing is kept in the company database. Identical components of one document count once.
#include "books/Accounts.h"
#include "reports/accounts/DayBookSheet.h"
#include "reports/accounts/DayBooks.h"
#include "reports/accounts/Statement.h"

#include <cmath>

namespace reports::accounts {

namespace {

// The mode of payment's account: cash, the bank for card bills, else the party.
const char* const kM1 = "case MOP when 'CASH' then 'Cash' when 'CARD' then 'BANK' else  Party end";
// Differs from kM1 for card bills alone: here they fall under the party's name, not under BANK.
const char* const kM2 = "case when MOP='CASH' then 'Cash' else  Party end";

// One rule for turning a document's column into a debit and credit pair. The strings are pieces of
// SQL pasted into the statement as they stand, so they must be fixed text written here, not values
// from users or data.
struct Component {
    const char* source;  // S sales, P purchases, PR purchase returns, SR sales returns
    // Follows an AND or a WHERE directly, so a condition containing OR would need its own
    // brackets. The tests against zero keep empty components out of the report.
    const char* condition;
    // Either M1 or M2, which account() expands, or a fixed name with its SQL quotes included.
    // Without the inner quotes the database would read the name as a column.
    const char* debit;
    const char* credit;
    // The sign does not reach the report, because units() drops it; the direction comes from debit
    // and credit. A sale's RoundOff of -0.40 therefore has its own entry with the two sides
    // swapped, and prints as 0.40.
    const char* amount;
};

// Sales, purchases, purchase returns and sales returns, then the cash vouchers (last).
const Component kComponents[] = {
    {"S", "Taxable<>0", "M1", "'Sales Taxable'", "Taxable"},
    {"S", "TaxAmt<>0", "M1", "'Sales Tax'", "TaxAmt"},
    {"S", "CessonTax<>0", "M1", "'Cess On Sales Tax'", "CessonTax"},
    {"S", "NonTaxable<>0", "M1", "'Sales Non Taxable'", "NonTaxable"},
    {"S", "RoundOff>0", "M2", "'RoundOff'", "RoundOff"},
    {"S", "RoundOff<0", "'RoundOff'", "M2", "RoundOff"},
    {"S", "CashDiscount<>0", "'Cash Discount'", "M1", "CashDiscount*-1"},
    {"S", "OtherExpense<>0", "M1", "'OtherExpense'", "OtherExpense"},
    {"P", "TaxableAmount<>0", "'Purchase Taxable'", "M2", "TaxableAmount"},
    {"P", "Tax<>0", "'Purchase Tax'", "M2", "Tax"},
    {"P", "CessonTax<>0", "'Cess On Purchase Tax'", "M2", "CessonTax"},
    {"P", "NonTaxableAmount<>0", "'Purchase Non Taxable'", "M2", "NonTaxableAmount"},
    {"P", "RoundOff>0", "'RoundOff'", "M2", "RoundOff"},
    {"P", "RoundOff<0", "M2", "'RoundOff'", "RoundOff"},
    {"P", "CashDiscount<>0", "M2", "'Cash Discount'", "CashDiscount*-1"},
    {"P", "OtherExpense<>0", "'OtherExpense'", "M2", "OtherExpense+EntryTax"},
    {"PR", "TaxableAmount<>0", "M2", "'Purchase Return Taxable'", "TaxableAmount"},
    {"PR", "TaxAmt<>0", "M2", "'Purchase Return Tax'", "TaxAmt"},
    {"PR", "CessonTax<>0", "M2", "'Cess On Return Purchase Tax'", "CessonTax"},
    {"PR", "NonTaxableAmount<>0", "M2", "'Purchase return Non Taxable'", "NonTaxableAmount"},
    {"PR", "OtherExp<>0", "M2", "'OtherExpense'", "OtherExp"},
    {"PR", "RoundOff>0", "M2", "'RoundOff'", "RoundOff"},
    {"PR", "RoundOff<0", "'RoundOff'", "M2", "RoundOff"},
    {"PR", "CashDiscount<>0", "'Cash Discount'", "M2", "CashDiscount*-1"},
    {"SR", "TaxableAmount<>0", "'Sales Return Taxable'", "M2", "TaxableAmount"},
    {"SR", "TaxAmt<>0", "'Sales Return Tax'", "M2", "TaxAmt"},
    {"SR", "CessonTax<>0", "'Cess On Return Sales Tax'", "M2", "CessonTax"},
    {"SR", "NonTaxableAmount<>0", "'Sales Return Non Taxable'", "M2", "NonTaxableAmount"},
    {"SR", "RoundOff<0", "M2", "'RoundOff'", "RoundOff"},
    {"SR", "RoundOff>0", "'RoundOff'", "M2", "RoundOff"},
    {"SR", "CashDiscount<>0", "M2", "'Cash Discount'", "CashDiscount*-1"},
    {"SR", "OtherExp<>0", "'Other Expense'", "M2", "OtherExp"},
};

// Anything other than exactly M1 or M2 passes through unchanged.
QString account(const char* a)
{
    if (qstrcmp(a, "M1") == 0)
        return QLatin1String(kM1);
    if (qstrcmp(a, "M2") == 0)
        return QLatin1String(kM2);
    return QLatin1String(a);
}

// Builds the SELECT for one component. The sources name their number and date columns differently,
// so these are chosen here and given common aliases for the query around them.
QString componentSelect(const Component& c)
{
    QString number = QStringLiteral("InvNo"), date = QStringLiteral("InvDate"), from;
    const QString source = QLatin1String(c.source);
    if (source == QLatin1String("S")) {
        from = QStringLiteral("tblSales WHERE cancelled=0 AND ");
    } else if (source == QLatin1String("P")) {
        // Purchases fall in the report by their stock date, not the invoice date, both for the
        // period and for the day they are listed under.
        date = QStringLiteral("StockDate");
        from = QStringLiteral("tblPurchase WHERE ");
    } else {
        number = QStringLiteral("VchNo");
        date = QStringLiteral("Vchdate");
        // Both kinds of return share one table and are told apart by Vchtype. Each text ends in
        // AND or WHERE with a space, ready for the condition that is joined on.
        from = source == QLatin1String("PR") ? QStringLiteral("tblStockJournal WHERE Vchtype='Purchase Return' AND ")
                                             : QStringLiteral("tblStockJournal WHERE Vchtype='Sales Return' AND ");
    }
    // All seven pieces go in with one arg() call, so a percent sign inside one is not taken for a
    // placeholder. The first entry ends as FROM tblSales WHERE cancelled=0 AND Taxable<>0.
    return QStringLiteral("SELECT CAST(%1 AS TEXT) AS InvNo, %2 AS InvDate, CAST(%3 AS TEXT) AS DrLedger, "
                          "CAST(%4 AS TEXT) AS CrLedger, %5 AS Amount FROM %6%7")
        .arg(number, date, account(c.debit), account(c.credit), QLatin1String(c.amount), from, QLatin1String(c.condition));
}

// Every component of every document and the debit-side rows of the cash vouchers' postings.
QString componentsSql()
{
    QStringList parts;
    for (const Component& c : kComponents)
        parts << componentSelect(c);
    // tblLedger is joined twice to name both sides, and the inner joins leave out a posting whose
    // debit or credit ledger does not exist. The columns must keep the order used in
    // componentSelect, since UNION matches them by position.
    parts << QStringLiteral(
        "SELECT CAST(tblVoucher.Particulars AS TEXT) AS InvNo, tblVoucher.TrDate AS InvDate, "
        "CAST(tblLedger.LAliasName AS TEXT) AS DrLedger, CAST(tblLedger_1.LAliasName AS TEXT) AS CrLedger, "
        "tblVoucher.AmountD - tblVoucher.AmountC AS Amount FROM tblVoucher INNER JOIN tblLedger ON tblVoucher.DrLID = "
        "tblLedger.LID INNER JOIN tblLedger tblLedger_1 ON tblVoucher.CrLID = tblLedger_1.LID WHERE tblVoucher.TrType IN "
        "('Receipt', 'Contra', 'Payment', 'Journal', 'DebitNote', 'CreditNote', 'Service Receipt') AND "
        "tblVoucher.AmountD - tblVoucher.AmountC <> 0 AND tblVoucher.AmountD <> 0");
    // Plain UNION drops rows equal in all five columns; UNION ALL would keep them and raise the
    // totals.
    return parts.join(QStringLiteral(" UNION "));
}

// Amounts are carried as whole ten-thousandths, which add up without floating-point drift. The
// sign is lost on purpose of the table above: 12.5 gives 125000 and -0.4 gives 4000.
qint64 units(double amount) { return std::llround(std::fabs(amount) * 10000); }

}  // namespace

// Sets up the grid, then feeds the sheet the opening balance and one row per component, and closes
// it before the finished table is summarised and its amount columns are handled.
ReportTable FillDayBookAccountsSplit(sd::Db& db, const QDate& from, const QDate& to, bool detail, std::optional<bool> summarise)
{
    ReportTable t;
    // The display's DayBook and Detail buttons then run the plain day book.
    t.kind = QLatin1String(detail ? kDayBookDetail : kDayBook);
    t.helpContext = 126;
    t.title = QStringLiteral("DayBook TaxSplit from :") + DateText(from) + QStringLiteral("  To   ") + DateText(to) + u' ';
    SetupDayBookGrid(t, detail);

    DayBookSheet sheet(t, from, {});
    // The balance at the end of the day before the period. It is scaled here and not through
    // units(), because an opening balance may be negative and must keep its sign.
    sheet.opening(std::llround(mdlAccounts::LedgerBalance(db, 3, from.addDays(-1)) * 10000));
    // Both dates are included. The order by date is needed because the sheet receives the rows one
    // after another and groups them by day; number and accounts then fix the order within a day.
    db.each(QStringLiteral("SELECT InvDate, InvNo, Amount, DrLedger, CrLedger FROM (") + componentsSql() +
                QStringLiteral(") d WHERE InvDate BETWEEN ? AND ? ORDER BY InvDate, InvNo, DrLedger, CrLedger"),
            {from, to}, [&](const sd::Row& r) {
                const qint64 amount = units(r.num(QStringLiteral("Amount")));
                // A cash debit goes to column 6 under the credit account's name, any other row to
                // column 7 under its debit account. A cash sale with 500 taxable shows 500 in
                // column 6 as Sales Taxable; a cash purchase shows its value in column 7 as
                // Purchase Taxable. Upper case is compared because ledger aliases may be written
                // differently from the fixed 'Cash'.
                const bool cash = r.text(QStringLiteral("DrLedger")).toUpper() == QLatin1String("CASH");
                const int line = sheet.startRow(r.date(QStringLiteral("InvDate")), cash ? amount : 0, cash ? 0 : amount);
                t.setText(line, 1, r.text(cash ? QStringLiteral("CrLedger") : QStringLiteral("DrLedger")));
                t.setText(line, cash ? 6 : 7, UnitsText(amount));
                // The detailed view names each component's document.
                if (detail)
                    t.setText(line, 3, r.text(QStringLiteral("InvNo")));
                sheet.endRow();
                return true;
            });
    sheet.close();
    // These two steps work on the whole table, so they come after close(). The rows above were
    // written to columns 6 and 7 by number, so the amount columns must not be exchanged any
    // earlier.
    SummariseDuplicates(t, summarise, SheetForm{});
    ExchangeAmountColumns(db, t, SheetForm{});
    return t;
}

}  // namespace reports::accounts
