// The bill lists a row opens: one customer's sales bills, one supplier's purchases, and the sales
// or purchase bills of the year up to a tax-split day.
#include "core/AppState.h"
#include "reports/accounts/DrillStatements.h"
#include "reports/engine/PendingCopies.h"

namespace reports::accounts {

namespace {

// The headings and widths follow the select list of purchaseBills by position: 3 is the invoice
// date, 6 the supplier, 9 the amount. Places 0 to 2 carry what identifies the bill and have width
// 0, as do the stock date at 4 and the voucher number at 5. A column added to the query shifts
// these numbers.
const NestedLayout kPurchaseLayout{{},
                                   QStringLiteral("|||<InvDate||<VchNo|<Supplier|<TinNo|>InvNo|>Amount"),
                                   {0, 0, 0, 0.1, 0, 0, 0.3, 0.1, 0.1, 0.1, 0},
                                   {9},
                                   QStringLiteral("3,4"),
                                   5};

// The purchase day book of the period (or of the year up to a day), one supplier's or all.
ReportQuery purchaseBills(const ReportRequest& r, qint64 supplier, const QDate& from, const QDate& to)
{
    ReportQuery q;
    // VchCondition is followed directly by the next condition, so whatever text it returns must
    // bring its own closing AND. The COALESCE calls matter because joining a null with || makes
    // the whole text null, and a missing address would blank the supplier's name.
    q.sql = QStringLiteral("SELECT 'OpenTrans' AS opentype, p.InvID AS invid, p.VchType AS vchtype, p.InvDate AS invdate, "
                           "p.StockDate AS Stockdate, ") + kPendingPurchases.number(QStringLiteral("p")) + QStringLiteral(" AS VchNo, "
                           "COALESCE(l.LAliasName, '') || ' ' || COALESCE(l.Address, '') AS Supplier, l.Fax AS Fax, "
                           "p.InvNo AS InvoiceNo, p.BillAmount AS Amount FROM tblPurchase p, tblLedger l WHERE ") +
            VchCondition(r, QStringLiteral("p.VchType"), q.params) + QStringLiteral("p.LedgerID = l.LID");
    // 0 stands for all suppliers. The value is bound after those of VchCondition and before the
    // dates, in the order of the question marks.
    if (supplier != 0) {
        q.sql += QStringLiteral(" AND p.LedgerID = ?");
        q.params << supplier;
    }
    q.sql += QStringLiteral(" AND p.InvDate BETWEEN ? AND ? ORDER BY p.InvDate, p.InvID");
    q.params << from << to;
    return q;
}

QString purchaseTitle(const ReportRequest& r)
{
    return (QStringLiteral("Purchase DayBook from ") + Dated(r.from) + QStringLiteral(" To ") + Dated(r.to)).toUpper();
}

ReportTable customerBills(sd::Db& db, const ReportRequest& r)
{
    // value(0) gives 0 when the request has no ids, instead of failing.
    const qint64 customer = r.ids.value(0);
    ReportQuery q;
    // AutoNum is selected although its column has width 0, because a SELECT DISTINCT may sort only
    // by columns it returns. The discount adds the bill's own and its items' discounts, each taken
    // as 0 when null: null and 12 give 12, where a plain sum would give null.
    q.sql = QStringLiteral("SELECT DISTINCT 'OpenTrans' AS opentype, s.InvID AS invid, s.VchType AS vchtype, s.InvDate AS InvDate, ") +
            kPendingSales.number(QStringLiteral("s")) + QStringLiteral(" AS InvNo, s.SalesMan AS SalesMan, s.GrossAmt AS GrossAmount, s.OtherExpense AS OtherExpense, "
                           "COALESCE(s.Discount, 0) + COALESCE(s.ItemDiscountTotal, 0) AS Discount, s.BillAmt AS Amount, "
                           "s.AutoNum AS autonum FROM tblSales s WHERE s.cancelled = 0 AND ") +
            VchCondition(r, QStringLiteral("s.VchType"), q.params) +
            QStringLiteral("s.LedgerID = ? AND s.InvDate BETWEEN ? AND ? ORDER BY s.InvDate, s.AutoNum");
    // VchCondition got q.params while the text was being built, so its values already stand ahead
    // of these three.
    q.params << customer << r.from << r.to;
    const QString alias = db.scalar(QStringLiteral("SELECT LAliasName FROM tblLedger WHERE LID = ?"), {customer}).toString();
    // Only the fixed opening words are put in upper case; the customer's alias keeps its spelling.
    const QString title = QStringLiteral("Sales DayBook  Customer wise from ").toUpper() + Dated(r.from) + QStringLiteral(" To ") +
                          Dated(r.to) + u'\n' + QStringLiteral(" Customer : ") + alias;
    return FillNested(db, q, r, title, r.kind,
                      {{},
                       QStringLiteral("|||<InvDate|<InvNo|>SalesMan|>Gross Amount|>Other Expense|>Discount|>Amount|"),
                       {0, 0, 0, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0, 0},
                       {6, 7, 8, 9},
                       QStringLiteral("3"),
                       4});
}

// Every sales bill of the year up to the clicked day, under its date.
ReportTable taxSplitSales(sd::Db& db, const ReportRequest& r)
{
    // The rows run from the start of the financial year to this day; the request's own from and to
    // appear only in the title.
    const QDate day = r.options.value(QLatin1String(kOptRowDate)).toDate();
    ReportQuery q;
    // The outer query yields one row per day with a sale that is not cancelled; the child query
    // supplies that day's bills. Both carry the same voucher condition and period, and a filter
    // changed in one belongs in the other, or days and bills no longer agree.
    q.sql = QStringLiteral("SELECT DISTINCT InvDate FROM tblSales WHERE cancelled = 0 AND ") +
            VchCondition(r, QStringLiteral("VchType"), q.params) + QStringLiteral("InvDate BETWEEN ? AND ? ORDER BY InvDate");
    q.params << AppState.gdtFYStart << day;
    ChildQuery c;
    // The child has its own parameter list, so the voucher condition is built a second time and
    // binds into c.params. Sorting by AutoNum is enough, as the days are ordered by the outer
    // query.
    c.sql = QStringLiteral("SELECT DISTINCT 'OpenTrans' AS OpenType, s.InvID AS InvID, s.VchType AS Vchtype, s.InvDate AS InvDate, ") +
            kPendingSales.number(QStringLiteral("s")) + QStringLiteral(" AS INVNO, s.Party AS LAliasName, s.TaxAmt AS taxAmount, s.MOP AS MOP, "
                           "COALESCE(s.Discount, 0) + COALESCE(s.ItemDiscountTotal, 0) AS Discount, "
                           "COALESCE(s.TaxAmt, 0) + COALESCE(s.Astamt, 0) AS Tax, s.OtherExpense AS OtherExpense, "
                           "s.BillAmt AS BillAmt, s.AutoNum AS autonum FROM tblLedger l, tblSales s WHERE s.cancelled = 0 AND ") +
            VchCondition(r, QStringLiteral("s.VchType"), c.params) +
            QStringLiteral("l.LID = s.LedgerID AND s.InvDate BETWEEN ? AND ? ORDER BY s.AutoNum");
    c.params << AppState.gdtFYStart << day;
    // Bills are matched to their day by these names, so both queries have to return a column
    // called InvDate.
    c.parentColumns = {QStringLiteral("InvDate")};
    c.childColumns = {QStringLiteral("InvDate")};
    q.child = c;
    const QString title = QStringLiteral("Sales DayBook from ").toUpper() + Dated(r.from) + QStringLiteral(" To ") + Dated(r.to);
    // The outer query's one column moves the child's one place on: the tax amount is sixth in the
    // child, counted from 0, and stands at 7, the bill amount moves from 11 to 12. That is why the
    // amount columns are 7 and 9 to 12, with MOP at 8 left out. The child's own date at 4 has
    // width 0, since it repeats the day.
    return FillNested(db, q, r, title, r.options.value(QLatin1String(kOptCaption)).toString(),
                      {{{1, 0}, {2, 1}, {3, 2}},
                       QStringLiteral("|||<InvDate|<Invate|<Inv No|<Party|>Tax Amount|<MOP|>Discount|>Tax|>Other Expense|>Billamount"),
                       {0, 0, 0, 0.1, 0, 0.08, 0.23, 0.1, 0.08, 0.1, 0.1, 0.1, 0.1, 0},
                       {7, 9, 10, 11, 12},
                       QStringLiteral("3,4"),
                       5});
}

}  // namespace

void RegisterNestedBillStatements()
{
    DefineNested(QStringLiteral("OpenSalesDaybookDetailCustomer"), customerBills);
    // Without an id the supplier is 0, and the list then covers all suppliers in the request's
    // period.
    DefineNested(QStringLiteral("OpenSupplierDaybook"), [](sd::Db& db, const ReportRequest& r) {
        return FillNested(db, purchaseBills(r, r.ids.value(0), r.from, r.to), r, purchaseTitle(r), r.kind, kPurchaseLayout);
    });
    DefineNested(QStringLiteral("TaxSplitSalesBills"), taxSplitSales);
    DefineNested(QStringLiteral("TaxSplitPurchaseBills"), [](sd::Db& db, const ReportRequest& r) {
        // Shares query and layout with the supplier's list, but passes supplier 0 and replaces the
        // request's period with the year up to the clicked day.
        const QDate day = r.options.value(QLatin1String(kOptRowDate)).toDate();
        return FillNested(db, purchaseBills(r, 0, AppState.gdtFYStart, day), r, purchaseTitle(r),
                          r.options.value(QLatin1String(kOptCaption)).toString(), kPurchaseLayout);
    });
}

}  // namespace reports::accounts
