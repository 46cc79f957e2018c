// The purchase day books: every bill of the period, the bills of one tax mode, the VAT bills, and
// the suppliers by their purchases with their balances.
#include "companydb/steps/Steps.h"
#include "core/reports/BandedReport.h"
#include "reports/purchase/PurchaseReportKit.h"

namespace reports::purchase {

namespace {

// The bills of the period from their suppliers, after the kind's own condition.
QString bills(const ReportRequest& r, const QString& select, const QString& condition, sd::Params& p)
{
    // VoucherTypes and DateBetween both append to p, so they are called in separate statements.
    // Within one chain of + the order of the two calls would not be certain, and the values could
    // end up behind the wrong question marks. The full order is select, condition, types, dates,
    // so values for the first two must be in p beforehand.
    QString sql = QStringLiteral("SELECT ") + select + QStringLiteral(" FROM tblPurchase p JOIN tblLedger l ON p.LedgerId = l.LID WHERE ") +
                  condition + VoucherTypes(r, p);
    return sql + DateBetween(r, p);
}

// InvId settles the order among bills of the same date, so repeated runs list them alike.
QString order(const ReportRequest& r) { return QStringLiteral(" ORDER BY ") + DateColumn(r) + QStringLiteral(", p.InvId"); }

QString dayBookTitle(const ReportRequest& r) { return (QStringLiteral("Purchase DayBook from ") + Period(r)).toUpper(); }

// One flat row per bill, without child lines. The first three columns (opentype, invid, vchtype)
// carry what a row needs to open its bill and have zero width.
ReportTable dayBook(sd::Db& db, const ReportRequest& r, const RowsArrived& onRows)
{
    ReportQuery q;
    q.sql = bills(r,
                  QStringLiteral("'OpenTrans' AS \"opentype\", p.InvId AS \"invid\", p.VchType AS \"vchtype\", %1 AS \"InvDate\", "
                                 "p.StockDate AS \"Stockdate\", p.InvNo AS \"VchNo\", p.InvNo AS \"InvoiceNo\", p.RefNo AS \"RefNo\", "
                                 "%2 AS \"Supplier\", l.Fax AS \"TinNo\", p.MOP AS \"MOP\", p.GrossAmount AS \"GrossAmount\", "
                                 "p.Discount AS \"Discount\", p.TaxableAmount AS \"TaxableAmount\", p.NonTaxableAmount AS \"NonTaxableAmount\", "
                                 "p.TAx AS \"TaxAmount\", p.CessOnTax AS \"CessOnTax\", p.Accounts AS \"Accounts\", %3 AS \"OtherExpense\", "
                                 "p.CashDiscount AS \"CashDiscount\", p.RoundOff AS \"RoundOff\", p.BillAmount AS \"BillAmount\"")
                      .arg(DateColumn(r), QLatin1String(kSupplier), QLatin1String(kOtherExpense)),
                  {}, q.params) +
            order(r);
    GridLayout g;
    g.format = QStringLiteral(
        "|||<InvDate||<VchNo|>InvNo|>RefNo|<Supplier|<TinNo|<MOP|>GrossAmount|>Discount|>TaxableAmount|>NonTaxableAmount|>TaxAmount|"
        ">CessOnTax|>Accounts|>Other Expense|>CashDiscount|>RoundOff|>BillAmount");
    // The eleven widths cover columns 0 to 10; the run from 11 to 21 holds the amounts,
    // GrossAmount to BillAmount, which are also the columns totalled below.
    g.widths = Widths({0, 0, 0, 0.1, 0, 0, 0.1, 0.3, 0.1, 0.1, 0.1}, 11, 21, {0});
    g.totals = Columns(11, 21);
    g.dates = QStringLiteral("3,4");
    return LaidOut(db, q, r, dayBookTitle(r), g, onRows);
}

// The tax-mode and VAT day books' printed rows: the date, the supplier, taxable, tax and amount.
ReportQuery vatPaperQuery(const ReportRequest& r, const QString& condition, const sd::Params& conditionParams)
{
    ReportQuery q;
    // The condition's values must be in the list before bills() adds the types and dates, because
    // the condition comes first in the WHERE.
    q.params = conditionParams;
    q.sql = bills(r,
                  QStringLiteral("%1 AS \"InvDate\", p.StockDate AS \"Stockdate\", p.InvNo AS \"VchNo\", p.TAx AS \"Tax\", %2 AS \"Supplier\", "
                                 "p.TaxableAmount AS \"Taxable\", l.Fax AS \"Fax\", p.InvNo AS \"InvoiceNo\", p.BillAmount AS \"Amount\"")
                      .arg(DateColumn(r), QLatin1String(kSupplier)),
                  condition, q.params) +
            order(r);
    return q;
}

QString taxModeTitle(const ReportRequest& r)
{
    return (QStringLiteral("Purchase DayBook ") + Text(r, sales::kOptTaxModeText) + QStringLiteral(" from ") + Period(r)).toUpper();
}

ReportTable taxModeDayBook(sd::Db& db, const ReportRequest& r, const RowsArrived& onRows)
{
    ReportQuery q;
    // Called on its own before bills(), so that whatever values the tax mode adds to the list come
    // ahead of those for types and dates.
    const QString mode = TaxModeCondition(r, q.params);
    // Both dates are always listed here, each under its own name; the date column chosen by the
    // request still decides the sorting through order(r).
    q.sql = bills(r,
                  QStringLiteral("'OpenTrans' AS \"opentype\", p.InvId AS \"invid\", p.VchType AS \"vchtype\", p.StockDate AS \"Stockdate\", "
                                 "p.InvDate AS \"InvDate\", p.InvNo AS \"VchNo\", %1 AS \"Supplier\", l.Fax AS \"Fax\", "
                                 "p.NonTaxableAmount AS \"NonTaxableAmount\", p.TaxableAmount AS \"Taxable\", p.TAx AS \"Tax\", "
                                 "p.CessOnTax AS \"CessOnTax\", p.Discount AS \"Discount\", p.Accounts AS \"Accounts\", "
                                 "p.OtherExpense AS \"OtherExpense\", p.EntryTax AS \"EntryTax\", p.RoundOff AS \"RoundOff\", "
                                 "p.BillAmount AS \"Amount\", p.InvNo AS \"InvoiceNo\"")
                      .arg(QLatin1String(kSupplier)),
                  mode, q.params) +
            order(r);
    GridLayout g;
    g.format = QStringLiteral(
        "|||<StockDate|<InvDate|<VchNo|<Supplier|<TinNo|>NonTaxableAmount|>Taxable|>Tax|>Cess|>Discount|>Accounts|>OtherExpense|"
        ">EntryTax|>RoundOff|>Amount|");
    // Eight widths for columns 0 to 7, then the run of amounts from 8 (NonTaxableAmount) to 17
    // (Amount). The InvoiceNo at 18 repeats the number already shown as VchNo and gets zero width.
    g.widths = Widths({0, 0, 0, 0.1, 0.1, 0.1, 0.3, 0.1}, 8, 17, {0, 0});
    g.totals = Columns(8, 17);
    g.dates = QStringLiteral("2,3,4,5");
    return LaidOut(db, q, r, taxModeTitle(r), g, onRows);
}

ReportTable vatDayBook(sd::Db& db, const ReportRequest& r, const RowsArrived& onRows)
{
    ReportQuery q;
    // kVatOnly is a fixed piece of SQL that brings no values, so nothing has to be put into the
    // list before this call.
    q.sql = bills(r,
                  QStringLiteral("'OpenTrans' AS \"opentype\", p.InvId AS \"invid\", p.VchType AS \"vchtype\", p.StockDate AS \"Stockdate\", "
                                 "%1 AS \"InvDate\", p.InvNo AS \"VchNo\", %2 AS \"Supplier\", l.Fax AS \"Fax\", "
                                 "p.TaxableAmount AS \"Taxable\", p.TAx AS \"Tax\", p.CessOnTax AS \"CessOntax\", "
                                 "p.BillAmount AS \"Amount\", p.InvNo AS \"InvoiceNo\"")
                      .arg(DateColumn(r), QLatin1String(kSupplier)),
                  QLatin1String(kVatOnly), q.params) +
            order(r);
    GridLayout g;
    g.format = QStringLiteral("||||<InvDate|<VchNo|<Supplier|<TinNo||>Tax|>CessOntax|>Amount");
    // The taxable amount at 8 is read but has neither heading nor width; the visible figures are
    // tax, cess and amount at 9 to 11.
    g.widths = {0, 0, 0, 0, 0.1, 0.1, 0.3, 0.1, 0, 0.1, 0.1, 0.1, 0, 0};
    g.totals = Columns(8, 11);
    g.dates = QStringLiteral("3,4,5");
    const QString title = QStringLiteral("Purchase DayBook VAT from  \n") + Text(r, sales::kOptBoxText) + QStringLiteral("\n from ") + Period(r);
    return LaidOut(db, q, r, title.toUpper(), g, onRows);
}

// A supplier's balance as every balance of the books: credits less debits of the counted
// postings, from the ledgers' day totals; Null when the supplier has none.
QString balance(sd::Params& p)
{
    // The question mark of this text sits in the select list, ahead of those in the WHERE. The
    // caller must therefore call this before anything else fills p, and use the returned text
    // exactly once. Day totals of -500 and 200 add up to -300, which is negated to 300 and then
    // divided by the units per amount.
    p << companydb::steps::kJournalUnitsPerAmount;
    return QStringLiteral("(SELECT -SUM(d.Balance) / ? FROM tblLedgerDayTotal d WHERE d.LedgerID = p.LedgerId)");
}

QString topTitle(const ReportRequest& r) { return (QStringLiteral("Top Suppliers ") + Period(r)).toUpper(); }

// Every plain ledger column used in the select, also inside kSupplier, has to be listed here, or
// PostgreSQL refuses the statement; p.LedgerId is needed by the balance subquery too. Equal sums
// are put in order by ledger id.
const QString kTopGroups = QStringLiteral(" GROUP BY p.LedgerId, l.LAliasName, l.Address, l.Fax ORDER BY SUM(p.BillAmount) DESC, p.LedgerId");

// Starts from the purchases, so only suppliers with a bill in the period appear. The balance
// beside them has no date condition and covers all day totals of the ledger.
ReportQuery topQuery(const ReportRequest& r, bool paper)
{
    ReportQuery q;
    // First of all, since its value belongs to the first question mark; bills() adds the types and
    // dates afterwards.
    const QString bal = balance(q.params);
    // With one row per supplier the date must be an aggregate, and the greatest one is the last
    // purchase.
    const QString last = QStringLiteral("MAX(") + DateColumn(r) + QStringLiteral(") AS \"InvDate\"");
    // The printed form borrows the day book's field names: the balance travels as Amount, the
    // purchases as InvoiceNo, and Stockdate and VchNo are zeros that merely fill their fields. A
    // supplier with purchases of 900 and a balance of 250 prints InvoiceNo 900 and Amount 250,
    // which is why relabelForSuppliers changes the headings.
    const QString select =
        paper ? QStringLiteral("p.LedgerId AS \"LedgerID\", %1, 0 AS \"Stockdate\", 0 AS \"VchNo\", %2 AS \"Amount\", %3 AS \"Supplier\", "
                               "l.Fax AS \"Fax\", SUM(p.BillAmount) AS \"InvoiceNo\"")
                    .arg(last, bal, QLatin1String(kSupplier))
              : QStringLiteral("'OpenSupplierDaybook' AS \"opentype\", p.LedgerId AS \"LedgerID\", '' AS \"vchtype\", %1, %3 AS \"Supplier\", "
                               "l.Fax AS \"TinNo\", SUM(p.BillAmount) AS \"Amount\", %2 AS \"Balance\"")
                    .arg(last, bal, QLatin1String(kSupplier));
    q.sql = bills(r, select, {}, q.params) + kTopGroups;
    return q;
}

ReportTable topSuppliers(sd::Db& db, const ReportRequest& r)
{
    // The empty vchtype in the select keeps the usual three leading columns, so that the date
    // falls on 3 and the two figures on 6 and 7.
    GridLayout g;
    g.format = QStringLiteral("|||<InvDate|<Supplier|<TinNo|>Amount|>Balance");
    g.widths = {0, 0, 0, 0.1, 0.2, 0.1, 0.1, 0.1, 0};
    g.totals = {6, 7};
    g.dates = QStringLiteral("3");
    return LaidOut(db, topQuery(r, false), r, topTitle(r), g);
}

// The printed day book relabelled for suppliers: the period's purchases in the invoice number's
// place under "Amount" (right-aligned, as an amount), the balance under "Balance", the last
// purchase under "Last Purch", and the report footer totalling the purchases.
void relabelForSuppliers(BandedReport& b)
{
    // NamedControl hands back a reference, so the changes go straight into the report b; taking
    // the control by value would lose them.
    auto label = [&b](const char* name, const char* caption, QChar align) {
        BandControl& c = NamedControl(b, QLatin1String(name));
        c.caption = QLatin1String(caption);
        c.align = align;
    };
    label("lblInvNo", "Amount", u'>');
    label("lblDate", "Last Purch", u'<');
    label("lblValue", "Balance", u'>');
    // The format is looked up in a pass of its own, before anything is changed, because the
    // InvoiceNo control may come before the Amount control. Without an Amount control in the
    // detail band it stays empty, and the purchases are then given an empty format.
    QString amountFormat;
    for (const Band& band : b.bands)
        for (const BandControl& c : band.controls)
            if (band.kind == Band::Detail && c.field == QLatin1String("Amount"))
                amountFormat = c.format;
    for (Band& band : b.bands)
        for (BandControl& c : band.controls) {
            // In this report InvoiceNo holds a sum of bill amounts, so its control is aligned and
            // formatted like the Amount beside it.
            if (band.kind == Band::Detail && c.field == QLatin1String("InvoiceNo")) {
                c.align = u'>';
                c.format = amountFormat;
            }
            // Applies to every sum control of the report footer. Each is pointed at InvoiceNo,
            // because Amount carries the balances here, and is made visible in case the layout
            // hides it.
            if (band.kind == Band::ReportFooter && c.kind == BandControl::Sum) {
                c.field = QStringLiteral("InvoiceNo");
                c.visible = true;
            }
        }
}

}  // namespace

// The first three handlers pass RowsArrived on to LaidOut; topSuppliers does without it.
void RegisterPurchaseDayBooks()
{
    DefinePurchaseReport(kDayBook, dayBook);
    DefinePurchaseReport(kTaxModeDayBook, taxModeDayBook);
    DefinePurchaseReport(kVatPurchase, vatDayBook);
    DefinePurchaseReport(kTopSupplier, topSuppliers);
}

// The database is not needed to describe these papers, so its parameter has no name; the
// statements are only built here.
std::optional<SalesPaper> DayBookPaper(sd::Db&, const ReportRequest& r)
{
    // These are the field names that the printed topQuery repeats for the same layout. A field
    // added here for rptPurchaseDayBook has to be supplied there as well.
    if (IsKind(r, kDayBook)) {
        ReportQuery q;
        q.sql = bills(r,
                      QStringLiteral("%1 AS \"InvDate\", p.StockDate AS \"Stockdate\", p.InvNo AS \"VchNo\", %2 AS \"Supplier\", "
                                     "l.Fax AS \"Fax\", p.InvNo AS \"InvoiceNo\", p.BillAmount AS \"Amount\"")
                          .arg(DateColumn(r), QLatin1String(kSupplier)),
                      {}, q.params) +
                order(r);
        return SalesPaper{QStringLiteral("rptPurchaseDayBook"), dayBookTitle(r), q, false, {}, {}, {}};
    }
    if (IsKind(r, kTaxModeDayBook)) {
        // The condition's text and its values are collected together and passed on as a pair;
        // vatPaperQuery relies on p holding just the values of that condition.
        sd::Params p;
        const QString mode = TaxModeCondition(r, p);
        return SalesPaper{QStringLiteral("rptVATReport"), taxModeTitle(r), vatPaperQuery(r, mode, p), false, {}, {}, {}};
    }
    // Prints on the same layout and with the same query as the tax-mode day book, only with the
    // fixed VAT condition and therefore no values.
    if (IsKind(r, kVatPurchase))
        return SalesPaper{QStringLiteral("rptVATReport"), (QStringLiteral("Purchase DayBook VAT from ") + Period(r)).toUpper(),
                          vatPaperQuery(r, QLatin1String(kVatOnly), {}), false, {}, {}, {}};
    // relabelForSuppliers goes along with the layout name, as the day book's own headings would be
    // wrong for topQuery's fields.
    if (IsKind(r, kTopSupplier))
        return SalesPaper{QStringLiteral("rptPurchaseDayBook"), topTitle(r), topQuery(r, true), false, {}, {}, relabelForSuppliers};
    // None of the four day book kinds, so there is no paper from here.
    return std::nullopt;
}

}  // namespace reports::purchase
