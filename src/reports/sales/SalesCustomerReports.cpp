// The bills of one customer in the period, and the cash desk's tender records of the period's bills.
#include "reports/engine/PendingCopies.h"
#include "reports/sales/SalesReportKit.h"
#include "reports/sales/SalesReports.h"

namespace reports::sales {

namespace {

// Builds the customer day book and the cash desk grids, each from a query with its bound values
// and a GridLayout, and hands both to LaidOut. The customer query and title also serve the printed
// form, so a change to either reaches grid and paper alike. Layouts address columns by position: a
// column added to a SELECT shifts the headings, widths, totals and dates after it. Values are
// bound by position too, so each must enter the params in the order its question mark has in the
// text.
ReportQuery customerQuery(const ReportRequest& r)
{
    ReportQuery q;
    q.sql = QStringLiteral("SELECT 'OpenTrans' AS \"opentype\", s.InvID AS \"invid\", s.VchType AS \"vchtype\", s.InvDate AS \"InvDate\", ") +
            kPendingSales.number(QStringLiteral("s")) + QStringLiteral(" AS \"InvNo\", s.SalesMan AS \"SalesMan\", s.ItemDiscountTotal AS \"ItemDiscountTotal\", "
                           "s.Discount AS \"Discount\", s.GrossAmt AS \"GrossAmount\", s.Taxable AS \"Taxable\", s.NonTaxable AS \"NonTaxable\", "
                           "s.TaxAmt AS \"TaxAmount\", s.CessOnTax AS \"CessOnTax\", s.NetAmount AS \"NetAmount\", "
                           "s.OtherExpense AS \"OtherExpense\", s.CashDiscount AS \"CashDiscount\", s.RoundOff AS \"RoundOff\", "
                           "s.SaleAmount AS \"SaleAmount\", s.BillAmt AS \"Amount\", s.AutoNum AS \"Autonum\" FROM tblSales s "
                           "WHERE s.cancelled = 0 AND ") +
            r.vchTypes.condition(QStringLiteral("s.VchType"), q.params) +
            QStringLiteral("s.LedgerID = ? AND s.InvDate BETWEEN ? AND ? ORDER BY s.InvDate, s.AutoNum, s.InvNo");
    // The voucher type condition bound its values while the text above was put together, so the
    // customer and the two dates come after them. An empty id list gives 0 here, which asks for
    // the bills of ledger 0, not for those of all customers.
    q.params << r.ids.value(0) << r.from << r.to;
    return q;
}

QString customerTitle(const ReportRequest& r)
{
    return QStringLiteral("Sales DayBook  Customer wise from ").toUpper() + Period(r) + QStringLiteral("\n Customer : ") +
           Text(r, kOptBoxText);
}

ReportTable customerDayBook(sd::Db& db, const ReportRequest& r, const RowsArrived& onRows)
{
    GridLayout g;
    // The first three headings are empty because columns 0 to 2 hold the tag, the bill's id and
    // its type. Autonum, column 19, has no heading either.
    g.format = QStringLiteral("|||<InvDate|<InvNo|>SalesMan|>ItemDiscountTotal|>Discount|>GrossAmount|>Taxable|>NonTaxable|"
                              ">TaxAmount|>CessOnTax|>NetAmount|>OtherExpense|>CashDiscount|>RoundOff|>SaleAmount|>BillAmount");
    g.widths = {0, 0, 0};
    g.totals = Columns(6, 18);
    g.dates = QStringLiteral("3");
    // Must name the column that customerQuery fills through kPendingSales.number.
    g.pendingNumber = QStringLiteral("InvNo");
    return LaidOut(db, customerQuery(r), r, customerTitle(r), g, onRows);
}

// A tender record belongs to the bill of its type and id: the counter's bills keep theirs in the
// same table under their own ids.
ReportTable cashDesk(sd::Db& db, const ReportRequest& r, const RowsArrived& onRows, bool bySalesMan)
{
    ReportQuery q;
    q.sql = QStringLiteral("SELECT c.InvID AS \"InvID\", s.InvNo AS \"InvNo\", s.InvDate AS \"InvDate\", s.VchType AS \"vchType\", ");
    // The extra column goes in at position 4, before the customer's name: later columns move up by
    // one, while InvDate stays at 2 in both forms.
    if (bySalesMan)
        q.sql += QStringLiteral("s.SalesMan AS \"SalesMan\", ");
    q.sql += QStringLiteral("s.Party AS \"CustomerName\", c.cardNUmber AS \"CardNumber\", c.CardAmount AS \"CardAmount\", "
                            "c.ChequeAmount AS \"ChequeAmount\", c.ParkingAmount AS \"ParkingAmount\", c.MiscAmount AS \"MiscAmount\", "
                            "c.GiftAmount AS \"GiftAmount\", c.CashValueTotal AS \"CashValueTotal\", c.BillAmount AS \"BillAmount\", "
                            "c.PaidTotal AS \"PaidTotal\", c.BalanceCash AS \"BalanceCash\" FROM tblCashDesk c "
                            "JOIN tblSales s ON c.InvID = s.InvId AND c.VchType = s.VchType WHERE s.InvDate BETWEEN ? AND ?");
    // The dates are bound before the salesman filter because their question marks come first.
    q.params << r.from << r.to;
    if (bySalesMan)
        q.sql += TextFilter(r, kOptSalesMan, QStringLiteral("s.SalesMan"), q.params) +
                 QStringLiteral(" ORDER BY s.SalesMan, s.InvDate, s.InvNo, c.InvID");
    else
        q.sql += QStringLiteral(" ORDER BY s.InvDate, s.InvNo, c.InvID");
    GridLayout g;
    // Position of BalanceCash, the last column.
    const int last = bySalesMan ? 15 : 14;
    g.format = bySalesMan ? QStringLiteral(">InvID|>InvNo|<InvDate|<vchType|<SalesMan|<CustomerName|>CardNumber|>CardAmount|"
                                           ">ChequeAmount|>ParkingAmount|>MiscAmount|>GiftAmount|>CashValueTotal|>BillAmount|"
                                           ">PaidTotal|>BalanceCash")
                          : QStringLiteral(">InvID|>InvNo|<InvDate|<vchType|<CustomerName|>CardNumber|>CardAmount|>ChequeAmount|"
                                           ">ParkingAmount|>MiscAmount|>GiftAmount|>CashValueTotal|>BillAmount|>PaidTotal|"
                                           ">BalanceCash");
    g.widths = {0};
    for (int c = 1; c <= last; ++c)
        g.widths.push_back(0.2);
    // The nine amounts from CardAmount to BalanceCash: 6 to 14 without the salesman, 7 to 15 with
    // him.
    g.totals = Columns(last - 8, last);
    g.dates = QStringLiteral("2");
    const QString words = QLatin1String(bySalesMan ? kCashDeskSalesMan : kCashDesk);
    return LaidOut(db, q, r, (words + QStringLiteral(" : ") + Period(r) + u' ' + Text(r, kOptBoxText)).toUpper(), g, onRows);
}

}  // namespace

void RegisterSalesCustomerReports()
{
    DefineSalesReport(kCustomerDayBook, customerDayBook);
    // Both cash desk reports share one function; the lambdas only fix its last argument.
    DefineSalesReport(kCashDesk, [](sd::Db& db, const ReportRequest& r, const RowsArrived& onRows) { return cashDesk(db, r, onRows, false); });
    DefineSalesReport(kCashDeskSalesMan,
                      [](sd::Db& db, const ReportRequest& r, const RowsArrived& onRows) { return cashDesk(db, r, onRows, true); });
}

std::optional<SalesPaper> CustomerPaper(const ReportRequest& r)
{
    // An empty result tells the caller that this kind has no paper here.
    if (r.kind != KindOf(QLatin1String(kCustomerDayBook)))
        return std::nullopt;
    return SalesPaper{QStringLiteral("rptSalesCustomer"), customerTitle(r), customerQuery(r), false, {}, {}};
}

}  // namespace reports::sales
