// The day books of the tax returns: the bills with their tax columns by tax mode, one row per
// bill and tax rate, and the VAT bills alone.
#include "reports/engine/PendingCopies.h"
#include "reports/sales/SalesReportKit.h"
#include "reports/sales/SalesReports.h"

namespace reports::sales {

namespace {

// The mode's words come from kOptTaxModeText, while the rows are filtered by kOptTaxMode, so a
// request has to carry both in step. The whole title is raised to capitals, months too: "SALES
// DAYBOOK VAT FROM 01-APR-2024 TO 30-APR-2024".
QString taxTitle(const ReportRequest& r)
{
    return (QStringLiteral("Sales DayBook ") + Text(r, kOptTaxModeText) + QStringLiteral(" from ") + Period(r)).toUpper();
}

// One row per bill, for both the grid and the printed form. taxType addresses these columns by
// position (InvDate is 3, Taxable 7, Amount 14), so a column added or moved here needs its
// captions, widths, totals and dates changed as well.
ReportQuery taxTypeQuery(const ReportRequest& r)
{
    ReportQuery q;
    // COALESCE keeps the name when the address is NULL, as joining text with NULL gives NULL. The
    // inner join leaves out a bill whose ledger is not found.
    q.sql = QStringLiteral("SELECT 'OpenTrans' AS \"opentype\", s.InvID AS \"InvID\", s.VchType AS \"Vchtype\", s.InvDate AS \"InvDate\", ") +
            kPendingSales.number(QStringLiteral("s")) + QStringLiteral(" AS \"VchNo\", COALESCE(s.Party, '') || ' ' || COALESCE(l.Address, '') AS \"Supplier\", l.Fax AS \"Fax\", "
                           "s.Taxable AS \"Taxable\", s.NonTaxable AS \"NonTaxable\", s.TaxAmt AS \"Tax\", s.CessOnTax AS \"CessOnTax\", "
                           "s.OtherExpense AS \"OtherExpense\", s.CashDiscount AS \"CashDiscount\", s.RoundOff AS \"RoundOff\", "
                           "s.BillAmt AS \"Amount\", s.InvNo AS \"InvoiceNo\", s.AutoNum AS \"AutoNum\" "
                           "FROM tblSales s JOIN tblLedger l ON s.LedgerId = l.LID WHERE s.cancelled = 0");
    // Two statements: the tax mode's value is bound before the voucher types'.
    q.sql += TextFilter(r, kOptTaxMode, QStringLiteral("s.TaxType"), q.params) + QStringLiteral(" AND ");
    // The voucher condition has to bring its own closing AND, or be empty, since the date test
    // follows it directly.
    q.sql += r.vchTypes.condition(QStringLiteral("s.VchType"), q.params) +
             QStringLiteral("s.InvDate BETWEEN ? AND ? ORDER BY s.InvDate, s.AutoNum, s.InvNo");
    q.params << r.from << r.to;
    return q;
}

ReportTable taxType(sd::Db& db, const ReportRequest& r, const RowsArrived& onRows)
{
    GridLayout g;
    g.format = QStringLiteral("|||<InvDate|<Vchno|<Party|<TaxRegNo|>Taxable|>NonTaxable|>Tax|>CessOnTax|>OtherExpense|"
                              ">CashDiscount|>RoundOff|>Amount||");
    // Six leading widths, nine tenths for columns 6 to 14 and two trailing zeros make 17, one per
    // query column; the zeros hide the ids in front and InvoiceNo and AutoNum at the end.
    g.widths = Widths({0, 0, 0, 0.1, 0.1, 0.2}, 6, 14, {0, 0});
    g.totals = Columns(7, 14);
    g.dates = QStringLiteral("3");
    g.pendingNumber = QStringLiteral("VchNo");
    return LaidOut(db, taxTypeQuery(r), r, taxTitle(r), g, onRows);
}

// One row per bill and tax rate, summed from the bill's lines: a bill with lines at 5, 5 and 12
// gives two rows. With no format set, the query's column names are the captions.
ReportTable taxSplitRows(sd::Db& db, const ReportRequest& r, const RowsArrived& onRows)
{
    ReportQuery q;
    q.sql = QStringLiteral(
        "SELECT 'OpenTrans' AS \"opentype\", s.InvID AS \"InvID\", s.VchType AS \"Vchtype\", ") + kPendingSales.number(QStringLiteral("s")) + QStringLiteral(" AS \"InvNo\", s.InvDate AS \"InvDate\", "
        "s.Party AS \"Party\", l.Fax AS \"TinNo\", l.Area AS \"Area\", si.TaxPer AS \"TaxPer\", SUM(si.iTaxableAmount) AS \"iTaxableAmount\", "
        "SUM(si.TaxAmount) AS \"TaxAmount\", SUM(si.iCessOnTax) AS \"iCessOnTax\", "
        "SUM(si.iTaxableAmount) + SUM(si.TaxAmount) + SUM(si.iCessOnTax) AS \"ItemWiseNetAmount\", SUM(si.iNetAmt) AS \"BillAmount\" "
        "FROM tblSalesItem si JOIN tblSales s ON si.InvID = s.InvId JOIN tblLedger l ON s.LedgerId = l.LID WHERE s.cancelled = 0");
    // Two statements: the tax mode's value is bound before the voucher types'.
    q.sql += TextFilter(r, kOptTaxMode, QStringLiteral("s.TaxType"), q.params) + QStringLiteral(" AND ");
    // InvID in the grouping keeps apart two bills that share a number, date and party; in the
    // order it keeps a bill's rates together, lowest first.
    q.sql += r.vchTypes.condition(QStringLiteral("s.VchType"), q.params) +
             QStringLiteral("s.InvDate BETWEEN ? AND ? GROUP BY s.InvNo, s.InvDate, s.Party, l.Fax, l.Area, si.TaxPer, "
                            "s.SortNumber, s.InvID, s.VchType, s.WRate ORDER BY s.SortNumber, s.InvID, si.TaxPer");
    q.params << r.from << r.to;
    GridLayout g;
    g.widths = Widths({0, 0, 0, 0.1, 0.1, 0.2}, 6, 13, {});
    // The sums start at 9, as column 8 is the rate itself, which means nothing added up.
    g.totals = Columns(9, 13);
    g.dates = QStringLiteral("4");
    g.pendingNumber = QStringLiteral("InvNo");
    return LaidOut(db, q, r, taxTitle(r), g, onRows);
}

// The bills of two fixed tax modes, whatever kOptTaxMode holds. Tax here is TaxAmt and Astamt
// together, each counted as 0 when NULL so that one missing does not blank the other.
ReportQuery vatQuery(const ReportRequest& r)
{
    ReportQuery q;
    q.sql = QStringLiteral("SELECT 'OpenTrans' AS \"opentype\", s.InvID AS \"invid\", s.VchType AS \"vchtype\", s.InvDate AS \"InvDate\", ") +
            kPendingSales.number(QStringLiteral("s")) + QStringLiteral(" AS \"VchNo\", COALESCE(s.Party, '') || ' ' || COALESCE(l.Address, '') AS \"Supplier\", l.Fax AS \"Fax\", "
                           "s.Taxable AS \"Taxable\", COALESCE(s.TaxAmt, 0) + COALESCE(s.Astamt, 0) AS \"Tax\", s.CessOnTax AS \"CessOnTax\", "
                           "s.BillAmt AS \"Amount\", s.InvNo AS \"InvoiceNo\" FROM tblSales s JOIN tblLedger l ON s.LedgerId = l.LID "
                           "WHERE s.cancelled = 0 AND s.TaxType IN (?, ?) AND ");
    // Bound before the voucher condition adds its own values, as the IN marks stand first in the
    // text; the two dates come last for the same reason.
    q.params << QStringLiteral("VAT ExDuty") << QStringLiteral("VAT");
    q.sql += r.vchTypes.condition(QStringLiteral("s.VchType"), q.params) +
             QStringLiteral("s.InvDate BETWEEN ? AND ? ORDER BY s.InvDate, s.InvNo, s.InvID");
    q.params << r.from << r.to;
    return q;
}

QString vatTitle(const ReportRequest& r) { return (QStringLiteral("Sales DayBook VAT from ") + Period(r)).toUpper(); }

ReportTable vatSales(sd::Db& db, const ReportRequest& r, const RowsArrived& onRows)
{
    GridLayout g;
    g.format = QStringLiteral("|||<InvDate|<VchNo|<Supplier|<TaxRegNo|>Taxable|>Tax|>CessOnTax|>Amount");
    // Twelve widths for twelve columns: six leading, five tenths for 6 to 10, and a zero hiding
    // InvoiceNo, which the format gives no caption.
    g.widths = Widths({0, 0, 0, 0.1, 0.1, 0.2}, 6, 10, {0});
    g.totals = Columns(7, 10);
    g.dates = QStringLiteral("3");
    g.pendingNumber = QStringLiteral("VchNo");
    return LaidOut(db, vatQuery(r), r, vatTitle(r), g, onRows);
}

}  // namespace

void RegisterSalesTaxDayBooks()
{
    DefineSalesReport(kTaxTypeDayBook, taxType);
    DefineSalesReport(kTaxSplitRows, taxSplitRows);
    DefineSalesReport(kVatSales, vatSales);
}

// Both printed forms share one banded report and differ in heading and query, so the two queries
// have to keep the column names that report reads. The row-wise tax split gives none.
std::optional<SalesPaper> TaxDayBookPaper(const ReportRequest& r)
{
    if (r.kind == KindOf(QLatin1String(kTaxTypeDayBook)))
        return SalesPaper{QStringLiteral("rptVATReport"), taxTitle(r), taxTypeQuery(r), false, {}, {}};
    if (r.kind == KindOf(QLatin1String(kVatSales)))
        return SalesPaper{QStringLiteral("rptVATReport"), vatTitle(r), vatQuery(r), false, {}, {}};
    return std::nullopt;
}

}  // namespace reports::sales
