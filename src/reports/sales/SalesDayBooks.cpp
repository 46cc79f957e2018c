// The sales day book by date (grid or printed register), the cancelled bills, the day book split
// by payment, the discounted bills and the quantities sold per item for one user or all.
#include "reports/sales/SalesReportKit.h"
#include "reports/sales/SalesReports.h"

namespace reports::sales {

namespace {

// The day book's filters of the bills: payment mode, salesman by id, and (the bills only, so a
// date keeps its group) the customers' area.
QString billFilters(const ReportRequest& r, sd::Params& p, bool area)
{
    // One statement each: the values are bound in the order the conditions are written.
    QString s = TextFilter(r, kOptMop, QStringLiteral("s.MOP"), p);
    s += IdFilter(r, kOptSalesManID, QStringLiteral("s.SalesManID"), p);
    if (area)
        s += TextFilter(r, kOptArea, QStringLiteral("l.Area"), p);
    return s;
}

// The heading of the day book and the cancelled bills: a chosen salesman on a line of its own,
// else " Summary" when ticked; the day book adds its area.
QString registerHeading(const ReportRequest& r, const QString& words, bool area)
{
    QString h = words.toUpper() + Period(r);
    if (!Text(r, kOptSalesMan).isEmpty())
        h += QStringLiteral("\nSales Staff : ") + Text(r, kOptSalesMan);
    else if (r.options.value(QLatin1String(kOptSummary)).toBool())
        h += QStringLiteral(" Summary");
    if (area)
        h += QStringLiteral("  Area : ") + Text(r, kOptAreaText);
    return h;
}

// The dates of the period's bills, and under each its bills (the register the day book prints).
ReportQuery dayBookQuery(const ReportRequest& r)
{
    ReportQuery q;
    q.sql = QStringLiteral("SELECT DISTINCT s.InvDate AS \"InvDate\" FROM tblSales s WHERE s.cancelled = 0 AND ") +
            r.vchTypes.condition(QStringLiteral("s.VchType"), q.params) + QStringLiteral("s.InvDate BETWEEN ? AND ?");
    q.params << r.from << r.to;
    q.sql += IdFilter(r, kOptUserID, QStringLiteral("s.UserID"), q.params) + billFilters(r, q.params, false) +
             QStringLiteral(" ORDER BY s.InvDate");

    ChildQuery c;
    c.sql = QStringLiteral(
                "SELECT 'OpenTrans' AS \"OpenType\", s.InvID AS \"InvID\", s.VchType AS \"Vchtype\", s.InvDate AS \"InvDate\", s.InvNo AS \"invNo\", "
                "s.VchType AS \"VoucherType\", s.Party AS \"LAliasName\", s.MOP AS \"MOP\", s.Discount AS \"Discount\", s.ItemDiscountTotal AS \"ItemDiscount\", "
                "s.Taxable AS \"Taxable\", s.NonTaxable AS \"NonTaxable\", s.TaxAmt AS \"TaxAmount\", s.OtherExpense AS \"OtherExpense\", "
                "s.ServiceTax AS \"ServiceTax\", s.CessOnTax AS \"CessOnTax\", s.ServiceAmt AS \"ServiceAmt\", s.Accounts AS \"Accounts\", "
                "s.CashDiscount AS \"CashDiscount\", s.GrossAmt AS \"GrossAmt\", s.BillAmt AS \"BillAmt\", s.SaleAmount AS \"SaleAmount\", "
                "s.RoundOff AS \"RoundOff\", s.NetAmount AS \"NetAmount\", s.UserNarration AS \"UserNarration\", "
                "s.CashPaid AS \"CashPaidViaMixed\", s.CardPaid AS \"CardPaidViaMixed\", s.CreditCardDetails AS \"CreditCardDetails\", "
                "s.CouponDenominations AS \"CouponDenominations\", s.CouponAmt AS \"CouponAmt\", s.AutoNum AS \"AutoNum\" "
                "FROM tblSales s JOIN tblLedger l ON l.LID = s.LedgerId WHERE s.cancelled = 0 AND ") +
            r.vchTypes.condition(QStringLiteral("s.VchType"), c.params) + QStringLiteral("s.InvDate BETWEEN ? AND ?");
    c.params << r.from << r.to;
    // By date first, as the parent's dates come: each bill joins its date as it is read.
    c.sql += IdFilter(r, kOptUserID, QStringLiteral("s.UserID"), c.params) + billFilters(r, c.params, true) +
             QStringLiteral(" ORDER BY s.InvDate, s.AutoNum, s.InvNo");
    c.parentColumns = {QStringLiteral("InvDate")};
    c.childColumns = {QStringLiteral("InvDate")};
    c.ordered = true;
    q.child = c;
    return q;
}

ReportTable dayBook(sd::Db& db, const ReportRequest& r, const RowsArrived& onRows)
{
    GridLayout g;
    // The group's date goes behind the three columns a row opens its bill by.
    g.moves = {{1, 0}, {2, 1}, {3, 2}};
    // Each voucher type numbers its own bills, so the type stands beside the number: a sales bill
    // and a counter bill may both be number 1.
    g.format = QStringLiteral(
        "|||<InvDate|<InvDate|>Inv No|<Vch Type|<Party|<MOP|>Discount|>ItemDiscount|>Taxable|>NonTaxable|>TaxAmount|>Other Expense|"
        ">ServiceTax|>CessOnTax|>SeriveAmt|>Accounts|>CashDiscount|>GrossAmt|>BillAmt|>SaleAmount|>RoundOff|>Net Amount|"
        "<UserNarration|>CashPaid |> CardPaid|<CreditCardDetails|<CouponDenominations|>CouponAmt");
    g.widths = {0, 0, 0, 0.1, 0, 0.08, 0.1, 0.23};
    for (int c = 8; c <= 24; ++c)
        g.widths.push_back(0.1);
    g.widths.push_back(0.2);
    for (int c = 26; c <= 30; ++c)
        g.widths.push_back(0.1);
    // AutoNum, and the empty column after it, which has no heading.
    g.widths.insert(g.widths.end(), {0, 0});
    for (int c = 9; c <= 24; ++c)
        g.totals.push_back(c);
    g.totals.insert(g.totals.end(), {26, 27, 30});
    g.dates = QStringLiteral("3,4");
    g.shownAs = {{28, CardDetailsShown}, {29, CouponsShown}};
    return LaidOut(db, dayBookQuery(r), r, registerHeading(r, QStringLiteral("Sales DayBook from "), true), g, onRows);
}

// The cancelled bills: by name of salesman, not by id, and no area.
QString cancelledFilters(const ReportRequest& r, sd::Params& p)
{
    QString s = TextFilter(r, kOptMop, QStringLiteral("s.MOP"), p);
    s += TextFilter(r, kOptSalesMan, QStringLiteral("s.SalesMan"), p);
    return s;
}

ReportTable cancelled(sd::Db& db, const ReportRequest& r, const RowsArrived& onRows)
{
    ReportQuery q;
    q.sql = QStringLiteral(
        "SELECT 'OpenTrans' AS \"Opentype\", s.InvID AS \"tempid\", s.VchType AS \"vchtype\", s.InvDate AS \"InvDate\", s.InvNo AS \"INVNO\", "
        "s.Party AS \"LAliasName\", s.TaxAmt AS \"taxAmount\", s.MOP AS \"MOP\", "
        "COALESCE(s.Discount, 0) + COALESCE(s.ItemDiscountTotal, 0) AS \"Discount\", "
        "COALESCE(s.TaxAmt, 0) + COALESCE(s.Astamt, 0) AS \"Tax\", s.OtherExpense AS \"OtherExpense\", s.BillAmt AS \"BillAmt\", "
        "s.AutoNum AS \"autonum\" FROM tblSales s WHERE s.cancelled = 1");
    q.sql += IdFilter(r, kOptUserID, QStringLiteral("s.UserID"), q.params) + QStringLiteral(" AND ") +
             r.vchTypes.condition(QStringLiteral("s.VchType"), q.params) + QStringLiteral("s.InvDate BETWEEN ? AND ?");
    q.params << r.from << r.to;
    q.sql += cancelledFilters(r, q.params) + QStringLiteral(" ORDER BY s.InvDate, s.AutoNum");
    GridLayout g;
    g.format = QStringLiteral("|||<InvDate|<InvNo|<Party|>TaxAmt|<MOP|>Discount|>Tax|>Other Expense|>Bill Amt|");
    g.widths = {0, 0, 0, 0.1, 0.1, 0.2, 0, 0.08, 0.1, 0.1, 0.1, 0.1, 0, 0};
    g.totals = {8, 9, 10, 11};
    g.dates = QStringLiteral("3");
    return LaidOut(db, q, r, registerHeading(r, QStringLiteral("Sales Cancelled Bills from "), false), g, onRows);
}

ReportTable split(sd::Db& db, const ReportRequest& r, const RowsArrived& onRows)
{
    ReportQuery q;
    q.sql = QStringLiteral("SELECT InvId AS \"InvId\", InvDate AS \"InvDate\", InvNo AS \"InvNo\", MOP AS \"MOP\", Party AS \"Party\", VchType AS \"VchType\", COUPON AS \"COUPON\", CARD AS \"CARD\", CREDIT AS \"CREDIT\", CASH AS \"CASH\", BillAmt AS \"BillAmt\" "
                           "FROM tblSalesView WHERE cancelled = 0 AND ") +
            r.vchTypes.condition(QStringLiteral("VchType"), q.params) + QStringLiteral("InvDate BETWEEN ? AND ?");
    q.params << r.from << r.to;
    q.sql += IdFilter(r, kOptUserID, QStringLiteral("UserID"), q.params) + QStringLiteral(" ORDER BY InvDate, InvId");
    GridLayout g;
    g.widths = {0, 0.1, 0.08, 0.23, 0.1, 0.08, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1};
    g.totals = {6, 7, 8, 9, 10};
    g.dates = QStringLiteral("1");
    return LaidOut(db, q, r,
                   QStringLiteral("Sales DayBook Split from ").toUpper() + Period(r) + QStringLiteral("user : ") + Text(r, kOptUserText),
                   g, onRows);
}

ReportTable discounted(sd::Db& db, const ReportRequest& r, const RowsArrived& onRows)
{
    ReportQuery q;
    q.sql = QStringLiteral(
                "SELECT 'DiscountedBills' AS \"Opentype\", s.InvId AS \"InvId\", s.VchType AS \"VchType\", s.InvDate AS \"InvDate\", s.InvNo AS \"InvNo\", "
                "s.VchType AS \"VchType\", s.ComputerName AS \"COMPUTERNAME\", u.UserName AS \"UserName\", s.Party AS \"Party\", s.Discount AS \"Discount\", "
                "s.CashDiscount AS \"CashDiscount\", s.ItemDiscountTotal AS \"ItemDiscountTotal\", s.BillAmt AS \"BillAmt\" "
                "FROM tblSales s JOIN tblUserMaster u ON s.UserID = u.UserID WHERE s.cancelled = 0 AND ") +
            r.vchTypes.condition(QStringLiteral("s.VchType"), q.params) +
            QStringLiteral("s.InvDate BETWEEN ? AND ? AND (COALESCE(s.Discount, 0) + COALESCE(s.CashDiscount, 0) + "
                           "COALESCE(s.ItemDiscountTotal, 0) <> 0) ORDER BY s.InvDate, s.InvId");
    q.params << r.from << r.to;
    GridLayout g;
    g.widths = {0, 0, 0.08, 0.08, 0.1, 0.08, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1};
    g.totals = {9, 10, 11, 12, 13};
    g.dates = QStringLiteral("3");
    return LaidOut(db, q, r, QStringLiteral("Sales Discounted from ").toUpper() + Period(r), g, onRows);
}

// Every bill counts, cancelled or not and of any type, as the counter staff count them.
ReportTable userWiseItem(sd::Db& db, const ReportRequest& r, const RowsArrived& onRows)
{
    ReportQuery q;
    q.sql = QStringLiteral("SELECT i.ItemName AS \"ItemName\", SUM(si.Qty) AS \"Qty\" FROM tblSales s "
                           "JOIN tblSalesItem si ON s.InvId = si.InvID JOIN tblItemMaster i ON si.ItemId = i.ItemID "
                           "WHERE s.InvDate BETWEEN ? AND ?");
    q.params << r.from << r.to;
    q.sql += IdFilter(r, kOptUserID, QStringLiteral("s.UserID"), q.params) +
             QStringLiteral(" GROUP BY i.ItemName ORDER BY i.ItemName");
    GridLayout g;
    g.totals = {1};
    return LaidOut(db, q, r, QStringLiteral("User Wise Item").toUpper() + Period(r) + QStringLiteral("user : ") + Text(r, kOptUserText),
                   g, onRows);
}

}  // namespace

void RegisterSalesDayBooks()
{
    DefineSalesReport(kDayBook, dayBook);
    DefineSalesReport(kCancelled, cancelled);
    DefineSalesReport(kDayBookSplit, split);
    DefineSalesReport(kDiscounted, discounted);
    DefineSalesReport(kUserWiseItem, userWiseItem);
}

std::optional<SalesPaper> DayBookPaper(const ReportRequest& r)
{
    const bool summary = r.options.value(QLatin1String(kOptSummary)).toBool();
    if (r.kind == KindOf(QLatin1String(kDayBook)))
        return SalesPaper{QStringLiteral("rptSalesDayBook"), registerHeading(r, QStringLiteral("Sales DayBook from "), true),
                          dayBookQuery(r), summary, {}, {}};
    if (r.kind != KindOf(QLatin1String(kCancelled)))
        return std::nullopt;
    // The printed register of the cancelled bills: their dates, and under each its bills (the
    // user's choice does not reach it).
    ReportQuery q;
    q.sql = QStringLiteral("SELECT DISTINCT s.InvDate AS \"InvDate\" FROM tblSales s WHERE s.cancelled = 1 AND ") +
            r.vchTypes.condition(QStringLiteral("s.VchType"), q.params) + QStringLiteral("s.InvDate BETWEEN ? AND ?");
    q.params << r.from << r.to;
    q.sql += cancelledFilters(r, q.params) + QStringLiteral(" ORDER BY s.InvDate");
    ChildQuery c;
    c.sql = QStringLiteral("SELECT s.InvDate AS \"InvDate\", s.InvNo AS \"INVNO\", s.Party AS \"LAliasName\", "
                           "s.TaxAmt AS \"taxAmount\", s.MOP AS \"MOP\", "
                           "COALESCE(s.Discount, 0) + COALESCE(s.ItemDiscountTotal, 0) AS \"Discount\", "
                           "COALESCE(s.TaxAmt, 0) + COALESCE(s.Astamt, 0) AS \"Tax\", s.OtherExpense AS \"OtherExpense\", "
                           "s.BillAmt AS \"BillAmt\", s.AutoNum AS \"autonum\" FROM tblSales s WHERE s.cancelled = 1 AND ") +
            r.vchTypes.condition(QStringLiteral("s.VchType"), c.params) + QStringLiteral("s.InvDate BETWEEN ? AND ?");
    c.params << r.from << r.to;
    c.sql += cancelledFilters(r, c.params) + QStringLiteral(" ORDER BY s.AutoNum");
    c.parentColumns = {QStringLiteral("InvDate")};
    c.childColumns = {QStringLiteral("InvDate")};
    q.child = c;
    return SalesPaper{QStringLiteral("rptSalesDayBook"), registerHeading(r, QStringLiteral("Sales Cancelled Bills from "), false), q,
                      summary, {}, {}};
}

}  // namespace reports::sales
