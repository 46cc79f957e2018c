// The detail day books: each bill of the period followed by its lines, grouped by item, by
// category or by tax rate, or one by one for a customer or a manufacturer. Bill rows carry no
// drill-down tag; line rows open their bill.
#include "core/db/JitOff.h"
#include "reports/engine/PendingCopies.h"
#include "reports/sales/SalesReportFamilies.h"
#include "reports/sales/SalesReportKit.h"
#include "reports/sales/SalesReports.h"

namespace reports::sales {

namespace {

// Builds for each request a query of bills and a child query of their lines, joined on the bill's
// id. The grids pass through ReadInParts and LaidOut, with the form of summing chosen by the
// database; the printed forms take the same queries for the whole period in one piece. Bills and
// lines are sorted by the same leading columns, so an order changed on one side has to change on
// the other. Filters add their text and their values together, and the values must follow the
// order of the question marks. Grid layouts count columns by position in the joined row, bill
// columns first.
enum class Grouped { Item, Category, TaxRate };

// Without a rate the text is empty and nothing is bound, so text and params stay in step. The test
// is for a rate being present, not for its size, so a rate of 0 still filters. For si.TaxPer and a
// rate of 5 it binds 5 and returns a condition that starts with its own AND, ready to follow
// another condition.
QString rateFilter(const ReportRequest& r, const QString& column, sd::Params& p)
{
    const std::optional<double> rate = TaxRateOption(r);
    if (!rate)
        return {};
    p << *rate;
    return QStringLiteral(" AND ") + column + QStringLiteral(" = ?");
}

// Twelve columns, a number the item and category layouts rely on for their moves and
// parentColumns; one more here shifts every line column. The COALESCE calls keep a bill's discount
// when only one of its two parts is filled, since adding NULL would make the sum NULL.
const QString kBillColumns = QStringLiteral("s.InvDate AS \"StockDate\", s.InvDate AS \"InvDate\", ") + kPendingSales.number(QStringLiteral("s")) + QStringLiteral(
    " AS \"InvNo\", l.Fax AS \"TinNo\", s.Party AS \"LAliasName\", "
    "COALESCE(s.Discount, 0) + COALESCE(s.ItemDiscountTotal, 0) AS \"Discount\", s.OtherExpense AS \"OtherExpense\", "
    "s.Accounts AS \"Accounts\", s.BillAmt AS \"BillAmount\", s.InvNo AS \"VchNo\", s.InvId AS \"InvId\", s.AutoNum AS \"Autonum\" ");

// The bills' order, which their lines repeat so that each bill goes out as its lines arrive; the
// id settles bills alike in the rest.
const QString kBillOrder = QStringLiteral("s.InvDate, s.AutoNum, s.InvNo, s.InvId");

// Lines summed per bill and the terms given, in the bills' order then those terms: grouped and
// ordered alike, one sort serves both.
QString groupedInBillOrder(const QString& terms)
{
    // A column selected without SUM has to be in the bill order or in the terms, as a grouped
    // SELECT requires. That is why callers end their terms with s.VchType and si.InvID: they are
    // selected as they stand, and split no group further, the bill's id being in the order
    // already.
    const QString all = kBillOrder + QStringLiteral(", ") + terms;
    return QStringLiteral(" GROUP BY ") + all + QStringLiteral(" ORDER BY ") + all;
}

// A bill's lines summed (tblSalesItem as si), for the per-bill form below.
const QString kLineSums = QStringLiteral(
    "SUM(si.Qty) AS Qty, SUM(si.iTaxableAmount) AS Taxable, SUM(si.TaxAmount) AS Tax, SUM(si.iCessOnTax) AS Cess, "
    "SUM(si.Discount) AS Discount, SUM(si.Amount + si.TaxAmount) AS Amount");

// Where a bill's lines alike are summed. PerBill (PostgreSQL): through the bill, by the lines'
// index, in a lateral subquery; as one join the server reads every line ever written in a hash
// join, once per part of the period, and sorts the period's lines whole. ByReader (SQLite): the
// lines come one by one in the bills' order, then the order of the terms summed by, and the
// reader adds up neighbours alike; SQLite's GROUP BY sorts the period's lines whole, where the
// order of the bills' index leaves it only each bill's few lines to sort. ByServer: a GROUP BY,
// for the printed form.
enum class Summed { ByServer, PerBill, ByReader };

// The line columns a bill's lines alike are summed in.
const QStringList kSummedColumns = {QStringLiteral("Qty"),     QStringLiteral("Taxable"),  QStringLiteral("tax"),
                                    QStringLiteral("ICessOnTax"), QStringLiteral("Discount"), QStringLiteral("Amount")};

// A line column as the form given reads it: summed by the server, or the line's own value.
QString lineValue(Summed how, const QString& value)
{
    // Only ByServer and ByReader come through here; groupedQuery writes the PerBill text itself
    // and returns before it needs these helpers.
    return how == Summed::ByReader ? value : QStringLiteral("SUM(") + value + QStringLiteral(")");
}

// A bill's line figures as the detail day books show them, in their order: summed by the server
// or the line's own, the tax as given, the cess under the name given.
QString lineFigures(Summed how, const QString& tax, const QString& cessName)
{
    // The arg call belongs to the short literal before it alone, so it fills in just the cess
    // name. TaxPer is left unsummed because it is one of the terms the lines are grouped by.
    return lineValue(how, QStringLiteral("si.Qty")) + QStringLiteral(" AS \"Qty\", si.TaxPer AS \"TaxRate\", ") +
           lineValue(how, QStringLiteral("si.iTaxableAmount")) + QStringLiteral(" AS \"Taxable\", ") + lineValue(how, tax) +
           QStringLiteral(" AS \"tax\", ") + lineValue(how, QStringLiteral("si.iCessOnTax")) + QStringLiteral(" AS \"%1\", ").arg(cessName) +
           lineValue(how, QStringLiteral("si.Discount")) + QStringLiteral(" AS \"Discount\", ") +
           lineValue(how, QStringLiteral("si.Amount + si.TaxAmount")) + QStringLiteral(" AS \"Amount\"");
}

// Lines in the bills' order then the terms given: grouped by the server, or ordered alone for the
// reader to sum.
QString linesInBillOrder(Summed how, const QString& terms)
{
    // The order is what brings lines alike next to each other for the reader. Two lines of one
    // bill with the same item and 5 percent tax, of quantities 2 and 3, arrive as neighbours and
    // can become one row of 5; with another line between them they would not be neighbours.
    if (how == Summed::ByReader)
        return QStringLiteral(" ORDER BY ") + kBillOrder + QStringLiteral(", ") + terms;
    return groupedInBillOrder(terms);
}

// Fills q with the bills and q.child with their lines. The tax rate form has its own bill list and
// returns early; item and category share the rest and differ in the columns and terms picked by
// the item flag. Within each half the PerBill text comes first and returns, and the joined text
// after it serves both ByServer and ByReader. All forms of one grouping must give the line columns
// in the same order, because one layout shows them whichever form was run.
ReportQuery groupedQuery(const ReportRequest& r, Grouped g, Summed how)
{
    const bool perBill = how == Summed::PerBill;
    ReportQuery q;
    ChildQuery c;
    // The bill's id links the two queries; each line query therefore ends with an InvID column,
    // besides the id near its start that belongs to the drill-down tag.
    c.parentColumns = {QStringLiteral("InvId")};
    c.childColumns = {QStringLiteral("InvID")};
    c.byParent = true;
    if (g == Grouped::TaxRate) {
        // Only bills with a line at the rate; their running number stands for the bill number.
        q.sql = QStringLiteral(
            "SELECT s.InvDate AS \"StockDate\", s.InvDate AS \"InvDate\", ") + kPendingSales.number(QStringLiteral("s")) + QStringLiteral(" AS \"InvNo\", s.Party AS \"LAliasName\", "
            "l.Fax AS \"TinNo\", COALESCE(s.Discount, 0) + COALESCE(s.ItemDiscountTotal, 0) AS \"Discount\", "
            "s.OtherExpense AS \"OtherExpense\", s.CessOnTax AS \"CessOnTax\", s.Accounts AS \"Accounts\", s.BillAmt AS \"BillAmount\", "
            "s.AutoNum AS \"VchNo\", s.InvId AS \"InvId\" FROM tblSales s JOIN tblLedger l ON s.LedgerId = l.LID "
            "WHERE EXISTS (SELECT 1 FROM tblSalesItem si WHERE si.InvID = s.InvId");
        // One statement per bound part: the values go in the order the text names them.
        q.sql += rateFilter(r, QStringLiteral("si.TaxPer"), q.params);
        // The bracket closes the EXISTS only after the rate, so the rate is tested on the lines
        // and not on the bill. With no rate the EXISTS still stands: a bill without lines is left
        // out here, while the item and category lists keep it.
        q.sql += QStringLiteral(") AND s.cancelled = 0");
        q.sql += TextFilter(r, kOptTaxMode, QStringLiteral("s.TaxType"), q.params);
        q.sql += TextFilter(r, kOptMop, QStringLiteral("s.MOP"), q.params);
        q.sql += QStringLiteral(" AND ");
        q.sql += r.vchTypes.condition(QStringLiteral("s.VchType"), q.params);
        q.sql += QStringLiteral("s.InvDate BETWEEN ? AND ? ORDER BY ") + kBillOrder;
        // Bound last because the dates are the last question marks of the text: rate, tax mode,
        // payment mode, types, then dates.
        q.params << r.from << r.to;
        if (perBill) {
            // The subquery runs for one bill at a time, so grouping by the rate alone is enough
            // inside it. A bill with no matching line forms no group and gives no row. The NULL
            // Category fills the place after the figures, so that InvID stays the twelfth column
            // as in the joined form.
            c.sql = QStringLiteral("SELECT 'OpenTrans' AS \"opentype\", s.InvId AS \"id\", s.VchType AS \"vchtype\", g.Qty AS \"Qty\", "
                                   "g.TaxPer AS \"TaxRate\", g.Taxable AS \"Taxable\", g.Tax AS \"tax\", g.Cess AS \"ICessOnTax\", "
                                   "g.Discount AS \"Discount\", g.Amount AS \"Amount\", NULL AS \"Category\", s.InvId AS \"InvID\" "
                                   "FROM tblSales s CROSS JOIN LATERAL (SELECT si.TaxPer AS TaxPer, ") +
                    kLineSums + QStringLiteral(" FROM tblSalesItem si WHERE si.InvID = s.InvId");
            // The rate sits inside the subquery, ahead of the outer conditions, and so is bound
            // first: rate, types, dates, payment mode. The joined form below names it after the
            // dates and binds it there: types, dates, rate, payment mode.
            c.sql += rateFilter(r, QStringLiteral("si.TaxPer"), c.params);
            c.sql += QStringLiteral(" GROUP BY si.TaxPer) g WHERE s.cancelled = 0 AND ");
            c.sql += r.vchTypes.condition(QStringLiteral("s.VchType"), c.params) + QStringLiteral("s.InvDate BETWEEN ? AND ?");
            c.params << r.from << r.to;
            c.sql += TextFilter(r, kOptMop, QStringLiteral("s.MOP"), c.params);
            c.sql += QStringLiteral(" ORDER BY ") + kBillOrder + QStringLiteral(", g.TaxPer");
            q.child = c;
            return q;
        }
        c.sql = QStringLiteral("SELECT 'OpenTrans' AS \"opentype\", s.InvId AS \"id\", s.VchType AS \"vchtype\", ") +
                lineFigures(how, QStringLiteral("si.TaxAmount"), QStringLiteral("ICessOnTax")) +
                QStringLiteral(", NULL AS \"Category\", si.InvID AS \"InvID\" FROM tblSalesItem si JOIN tblSales s ON "
                               "s.InvId = si.InvID WHERE s.cancelled = 0 AND ") +
                r.vchTypes.condition(QStringLiteral("s.VchType"), c.params) + QStringLiteral("s.InvDate BETWEEN ? AND ?");
        c.params << r.from << r.to;
        c.sql += rateFilter(r, QStringLiteral("si.TaxPer"), c.params);
        c.sql += TextFilter(r, kOptMop, QStringLiteral("s.MOP"), c.params);
        c.sql += linesInBillOrder(how, QStringLiteral("si.TaxPer, s.VchType, si.InvID"));
        // Only the ungrouped form names columns for the reader to add up; rows grouped by the
        // server arrive already summed.
        if (how == Summed::ByReader)
            c.summed = kSummedColumns;
        q.child = c;
        return q;
    }
    q.sql = QStringLiteral("SELECT ") + kBillColumns +
            QStringLiteral("FROM tblSales s JOIN tblLedger l ON s.LedgerId = l.LID WHERE s.cancelled = 0");
    // The tax mode is bound before the types, then come the dates and the payment mode, as the
    // text names them. The line queries below put the tax mode after the dates instead, so the two
    // sets of values are not interchangeable.
    q.sql += TextFilter(r, kOptTaxMode, QStringLiteral("s.TaxType"), q.params) + QStringLiteral(" AND ");
    q.sql += r.vchTypes.condition(QStringLiteral("s.VchType"), q.params) + QStringLiteral("s.InvDate BETWEEN ? AND ?");
    q.params << r.from << r.to;
    q.sql += TextFilter(r, kOptMop, QStringLiteral("s.MOP"), q.params) + QStringLiteral(" ORDER BY ") + kBillOrder;
    const bool item = g == Grouped::Item;
    // Lines follow their bill whatever its payment mode: the bill list alone is filtered by it.
    if (perBill) {
        // The item's code goes out under the name Category, ahead of the figures, so the item form
        // has one column more than the category form. For categories the tax also takes in
        // AstAmount, by replacing one sum in a copy of kLineSums. The replacement needs that exact
        // text: reword the tax sum in kLineSums and it finds nothing, without any error, and
        // AstAmount drops out. The Amount sum does not match and stays as it is.
        c.sql = QStringLiteral("SELECT 'OpenTrans' AS \"opentype\", s.InvId AS \"tempid\", s.VchType AS \"vchtype\", ") +
                (item ? QStringLiteral("g.ItemName AS \"ItemName\", g.ItemCode AS \"Category\", ")
                      : QStringLiteral("g.Category AS \"Category\", ")) +
                QStringLiteral("g.Qty AS \"Qty\", g.TaxPer AS \"TaxRate\", g.Taxable AS \"Taxable\", g.Tax AS \"tax\", g.Cess AS \"ICessOntax\", "
                               "g.Discount AS \"Discount\", g.Amount AS \"Amount\", s.InvId AS \"InvID\" FROM tblSales s CROSS JOIN LATERAL (SELECT ") +
                (item ? QStringLiteral("i.ItemCode AS ItemCode, i.ItemName AS ItemName, ") : QStringLiteral("c.Category AS Category, ")) +
                QStringLiteral("si.TaxPer AS TaxPer, ") +
                (item ? kLineSums : QString(kLineSums).replace(QStringLiteral("SUM(si.TaxAmount)"), QStringLiteral("SUM(si.TaxAmount + si.AstAmount)"))) +
                QStringLiteral(" FROM tblSalesItem si JOIN tblItemMaster i ON si.ItemId = i.ItemID ") +
                (item ? QString() : QStringLiteral("JOIN tblCategories c ON c.CategoryID = i.CategoryID ")) +
                QStringLiteral("WHERE si.InvID = s.InvId GROUP BY ") +
                (item ? QStringLiteral("i.ItemCode, i.ItemName") : QStringLiteral("c.Category")) +
                QStringLiteral(", si.TaxPer) g WHERE s.cancelled = 0 AND ") + r.vchTypes.condition(QStringLiteral("s.VchType"), c.params) +
                QStringLiteral("s.InvDate BETWEEN ? AND ?");
        c.params << r.from << r.to;
        c.sql += TextFilter(r, kOptTaxMode, QStringLiteral("s.TaxType"), c.params);
        c.sql += QStringLiteral(" ORDER BY ") + kBillOrder +
                 (item ? QStringLiteral(", g.ItemCode, g.ItemName, g.TaxPer") : QStringLiteral(", g.Category, g.TaxPer"));
        q.child = c;
        return q;
    }
    // The same columns in the same order as the lateral form above, with the category's tax again
    // including AstAmount. A change to one has to be made in the other, or the grid and the
    // printed form will differ.
    c.sql = QStringLiteral("SELECT 'OpenTrans' AS \"opentype\", si.InvID AS \"tempid\", s.VchType AS \"vchtype\", ") +
            (item ? QStringLiteral("i.ItemName AS \"ItemName\", i.ItemCode AS \"Category\", ") : QStringLiteral("c.Category AS \"Category\", ")) +
            lineFigures(how, item ? QStringLiteral("si.TaxAmount") : QStringLiteral("si.TaxAmount + si.AstAmount"),
                        QStringLiteral("ICessOntax")) +
            QStringLiteral(", si.InvID AS \"InvID\" FROM tblSalesItem si "
                           "JOIN tblSales s ON s.InvId = si.InvID JOIN tblItemMaster i ON si.ItemId = i.ItemID ") +
            (item ? QString() : QStringLiteral("JOIN tblCategories c ON c.CategoryID = i.CategoryID ")) +
            QStringLiteral("WHERE s.cancelled = 0 AND ") + r.vchTypes.condition(QStringLiteral("s.VchType"), c.params) +
            QStringLiteral("s.InvDate BETWEEN ? AND ?");
    c.params << r.from << r.to;
    c.sql += TextFilter(r, kOptTaxMode, QStringLiteral("s.TaxType"), c.params);
    c.sql += linesInBillOrder(how, item ? QStringLiteral("i.ItemCode, i.ItemName, si.TaxPer, s.VchType, si.InvID")
                                        : QStringLiteral("c.Category, si.TaxPer, s.VchType, si.InvID"));
    if (how == Summed::ByReader)
        c.summed = kSummedColumns;
    q.child = c;
    return q;
}

// Any kind other than the tax and category ones counts as Item, so callers must make sure first
// that the kind is one of the three grouped day books.
Grouped groupOf(const ReportRequest& r)
{
    if (r.kind == KindOf(QLatin1String(kDetailTax)))
        return Grouped::TaxRate;
    return r.kind == KindOf(QLatin1String(kDetailCategory)) ? Grouped::Category : Grouped::Item;
}

// Only the fixed words and the period are put in capitals; the chosen texts after the line break
// keep their own case.
QString groupedTitle(const ReportRequest& r, Grouped g)
{
    if (g == Grouped::TaxRate)
        return (QStringLiteral("Sales DayBook Detail Tax% wise from ") + Period(r)).toUpper() + QStringLiteral("\nMode of Payment : ") +
               Text(r, kOptListText) + QStringLiteral(", Tax Mode : ") + Text(r, kOptTaxModeText);
    return (QStringLiteral("Sales DayBook Detail Category wise from ") + Period(r)).toUpper() + QStringLiteral("\nMOP: ") +
           Text(r, kOptListText);
}

ReportTable grouped(sd::Db& db, const ReportRequest& r, const RowsArrived& onRows)
{
    // Kept as a named local so that it lives until LaidOut has returned; an unnamed temporary
    // would be gone before the first query ran.
    const sd::JitOff plainPlans(db);
    const Grouped g = groupOf(r);
    // The lateral form is for PostgreSQL alone, as SQLite has no LATERAL joins.
    const Summed how = db.isPostgres() ? Summed::PerBill : Summed::ByReader;
    GridLayout l;
    l.dates = QStringLiteral("3,4");
    if (g == Grouped::TaxRate) {
        // In a joined row the twelve bill columns come first, so the line's tag, id and type stand
        // at 12 to 14 and are moved to 0 to 2. The bill columns shift up by three: InvDate goes
        // from 1 to 4, BillAmount from 9 to 12. Later line columns keep their places, from Qty at
        // 15 to Amount at 21. Headings, widths, totals and dates all count in this moved order.
        l.moves = {{12, 0}, {13, 1}, {14, 2}};
        l.format = QStringLiteral("||||<InvDate|<InvNo|<Party|<TinNo|>Discount|>OtherExpense|>CessOnTax|>Accounts|>BillAmount|||>Qty|"
                                  ">TaxRate|>Taxable|>Tax|>ICessOnTax|>Discount|>Amount");
        l.widths = {0, 0, 0, 0, 0.1, 0.1, 0.2, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0, 0, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0, 0};
        l.totals = Columns(8, 12);
        for (int c : Columns(15, 21))
            l.totals.push_back(c);
        // The number of columns the bill query selects; it has to change together with that SELECT
        // and with the moves.
        l.parentColumns = 12;
        l.pendingNumber = QStringLiteral("InvNo");
        // The query is built anew from each part's request, so its dates must be read from part;
        // the title takes r and names the whole period.
        return LaidOut(db, ReadInParts(r, [g, how](const ReportRequest& part) { return groupedQuery(part, g, how); }), r,
                       groupedTitle(r, g), l, onRows);
    }
    l.moves = {{12, 0}, {13, 1}, {14, 2}};
    const bool item = g == Grouped::Item;
    l.format = item ? QStringLiteral("|||<StockDate|<Inv Date|<Inv No|<Tin No|<Party|>Discount|>Other Expense|>Accounts|>Bill Amount||||"
                                     "<ItemName|<ItemCode|>Qty|>Tax %|>Taxable|>Tax |>ICessOntax|>Discount|>Amount|")
                    : QStringLiteral("|||<StockDate|<Inv Date|<Inv No|<Tin No|<Party|>Discount|>Other Expense|>Accounts|>Bill Amount||||"
                                     "<Category|>Qty|>Tax %|>Taxable|>Tax|>IcessOntax|>Discount|>Amount|");
    l.widths = {0, 0, 0, 0, 0.08, 0.08, 0.08, 0.2, 0.08, 0.08, 0.08, 0.08, 0, 0, 0, 0.2};
    // Position of the line's Amount. The item form has both name and code before the figures, the
    // category form one column only, hence 23 against 22.
    const int last = item ? 23 : 22;
    for (int c = 16; c <= last; ++c)
        l.widths.push_back(0.08);
    // The InvID that ends each line serves the join and gets no width.
    l.widths.push_back(0);
    l.totals = Columns(8, 11);
    // The line figures start at Qty: 17 to 23 for items, 16 to 22 for categories.
    for (int c : Columns(17 - (item ? 0 : 1), last))
        l.totals.push_back(c);
    l.parentColumns = 12;
    l.pendingNumber = QStringLiteral("InvNo");
    return LaidOut(db, ReadInParts(r, [g, how](const ReportRequest& part) { return groupedQuery(part, g, how); }), r,
                   groupedTitle(r, g), l, onRows);
}

// Bills of the period with their item lines one by one; of one customer (ids[0]) and, for the
// manufacturer's day book, only bills holding that manufacturer's items, with those lines only.
ReportQuery linesQuery(const ReportRequest& r, bool manufacturer)
{
    // An empty id list gives 0, and below only an id above 0 adds a condition. So without a
    // customer both queries cover all customers.
    const qint64 customer = r.ids.value(0);
    ReportQuery q;
    q.sql = QStringLiteral(
        "SELECT s.InvDate AS \"StockDate\", s.InvDate AS \"InvDate\", ") + kPendingSales.number(QStringLiteral("s")) + QStringLiteral(" AS \"InvNo\", l.LAliasName AS \"LAliasName\", "
        "NULL AS \"ENTRYTAX\", s.Discount AS \"Discount\", s.ItemDiscountTotal AS \"ItemDiscountTotal\", s.OtherExpense AS \"OtherExpense\", "
        "s.Accounts AS \"Accounts\", s.CashDiscount AS \"CashDiscount\", s.RoundOff AS \"RoundOff\", s.BillAmt AS \"BillAmount\", "
        "s.InvNo AS \"VchNo\", s.InvId AS \"InvId\", s.AutoNum AS \"AutoNum\" FROM tblSales s JOIN tblLedger l ON s.LedgerId = l.LID "
        "WHERE s.cancelled = 0");
    // The manufacturer is bound before the types and dates here, since its condition stands
    // earlier in the text. In the line query it comes after the dates and is bound there.
    if (manufacturer)
        q.sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM tblSalesItem si JOIN tblItemMaster i ON si.ItemId = i.ItemID "
                                "WHERE si.InvID = s.InvId") +
                 TextFilter(r, kOptManufacturer, QStringLiteral("i.Manufacturer"), q.params) + QStringLiteral(")");
    q.sql += QStringLiteral(" AND ");
    q.sql += r.vchTypes.condition(QStringLiteral("s.VchType"), q.params) + QStringLiteral("s.InvDate BETWEEN ? AND ?");
    q.params << r.from << r.to;
    if (customer > 0) {
        q.sql += QStringLiteral(" AND s.LedgerID = ?");
        q.params << customer;
    }
    // The line query starts its order with these same three columns and then adds the line's
    // number and item code. Unlike kBillOrder, this order leaves out InvNo; keep the two texts
    // here alike.
    q.sql += QStringLiteral(" ORDER BY s.InvDate, s.AutoNum, s.InvId");
    ChildQuery c;
    c.parentColumns = {QStringLiteral("InvId")};
    c.childColumns = {QStringLiteral("Invid")};
    c.byParent = true;
    c.sql = QStringLiteral("SELECT 'OpenTrans' AS \"opentype\", s.InvId AS \"Invid\", s.VchType AS \"Vchtype\", s.InvDate AS \"InvDate\", "
                           "s.InvNo AS \"invNo\", si.SlNo AS \"SlNo\", i.ItemCode AS \"ItemCode\", i.ItemName AS \"ItemName\", ") +
            (manufacturer ? QStringLiteral("i.Manufacturer AS \"Manufacturer\", si.Batch AS \"batch\", si.Qty AS \"Qty\", si.Free AS \"Free\", ")
                          : QStringLiteral("si.Qty AS \"Qty\", ")) +
            QStringLiteral("si.Rate AS \"Rate\", si.MRP AS \"MRP\", si.TaxPer AS \"TaxPer\", si.iTaxableAmount AS \"TaxableAmount\", "
                           "si.TaxAmount AS \"TaxAmount\", si.iNetAmt AS \"Amount\" FROM tblSalesItem si JOIN tblSales s ON s.InvId = si.InvID "
                           "JOIN tblItemMaster i ON si.ItemId = i.ItemID WHERE s.cancelled = 0 AND ") +
            r.vchTypes.condition(QStringLiteral("s.VchType"), c.params) + QStringLiteral("s.InvDate BETWEEN ? AND ?");
    c.params << r.from << r.to;
    // Repeats the condition of the EXISTS above, so that a bill listed for one manufacturer does
    // not bring its other lines along.
    if (manufacturer)
        c.sql += TextFilter(r, kOptManufacturer, QStringLiteral("i.Manufacturer"), c.params);
    // Has to match the customer condition of the bill list, or lines of other customers' bills
    // would be read as well.
    if (customer > 0) {
        c.sql += QStringLiteral(" AND s.LedgerID = ?");
        c.params << customer;
    }
    c.sql += QStringLiteral(" ORDER BY s.InvDate, s.AutoNum, s.InvId, si.SlNo, i.ItemCode");
    q.child = c;
    return q;
}

bool isManufacturer(const ReportRequest& r) { return r.kind == KindOf(QLatin1String(kDetailManufacturer)); }

ReportTable lines(sd::Db& db, const ReportRequest& r, const RowsArrived& onRows)
{
    const sd::JitOff plainPlans(db);
    const bool manufacturer = isManufacturer(r);
    GridLayout l;
    // This bill query has fifteen columns, so the tag, id and type start at 15 and the bill
    // columns shift up by three: BillAmount goes from 11 to 14. The line's own InvDate and invNo
    // stay at 18 and 19, with no heading and no width, as the bill shows both already.
    l.moves = {{15, 0}, {16, 1}, {17, 2}};
    l.format = QStringLiteral("||||<InvDate|<InvNo|<Party||>Discount|>ItemDiscountTotal|>Other Expense|>Accounts|>CashDiscount|"
                              ">RoundOff|>Bill Amount||||||<SlNo|<ItemCode|<ItemName|") +
               (manufacturer ? QStringLiteral("<Manufacturer|<Batch|>Qty|>Free|") : QStringLiteral(">Qty|")) +
               QStringLiteral(">Rate|>MRP|>TaxPer|>TaxableAmount|>Tax Amount|>NetAmount");
    l.widths = {0, 0, 0, 0, 0.1, 0.08, 0.2, 0, 0.08, 0.08, 0.08, 0.08, 0.08, 0.08, 0.08, 0, 0, 0, 0, 0, 0.08, 0.2, 0.2, 0.2};
    // Position of the net amount. The manufacturer's form has three more columns, Manufacturer,
    // batch and Free, hence 32 against 29.
    const int last = manufacturer ? 32 : 29;
    for (int c = 24; c <= last; ++c)
        l.widths.push_back(0.08);
    l.totals = Columns(8, 14);
    // Starts at Qty, which stands at 25 after manufacturer and batch, or at 23 directly after the
    // item's name.
    for (int c : Columns(manufacturer ? 25 : 23, last))
        l.totals.push_back(c);
    l.dates = QStringLiteral("3,4");
    const QString title = manufacturer ? (QStringLiteral("Sales DayBook Detail Manufacturer from ") + Period(r)).toUpper() +
                                             QStringLiteral("MOP :") + Text(r, kOptListText) + QStringLiteral(" Manufacturer : ") +
                                             Text(r, kOptListText)
                                       : (QStringLiteral("Sales DayBook Detail Customer from ") + Period(r)).toUpper() +
                                             QStringLiteral("MOP :") + Text(r, kOptListText);
    l.parentColumns = 15;
    l.pendingNumber = QStringLiteral("InvNo");
    return LaidOut(db, ReadInParts(r, [manufacturer](const ReportRequest& part) { return linesQuery(part, manufacturer); }), r,
                   title, l, onRows);
}

}  // namespace

void RegisterSalesDetailDayBooks()
{
    // Kinds that share a function are told apart inside it by the request's kind, so a new kind
    // added here also needs a case in groupOf.
    for (const char* k : {kDetailDayBook, kDetailCategory, kDetailTax})
        DefineSalesReport(k, grouped);
    for (const char* k : {kDetailCustomer, kDetailManufacturer})
        DefineSalesReport(k, lines);
}

std::optional<SalesPaper> DetailDayBookPaper(const ReportRequest& r)
{
    for (const char* k : {kDetailDayBook, kDetailCategory, kDetailTax})
        if (r.kind == KindOf(QLatin1String(k))) {
            const Grouped g = groupOf(r);
            QString heading = groupedTitle(r, g);
            if (g == Grouped::TaxRate) {
                // The rate is printed in its short form, 5 or 12.5. With no rate chosen the
                // heading shows 0, although the query then has no rate condition.
                const std::optional<double> rate = TaxRateOption(r);
                heading += u' ' + (rate ? QString::number(*rate) : QStringLiteral("0"));
            } else {
                heading += QStringLiteral(" Tax :") + Text(r, kOptTaxModeText) + QStringLiteral("  VchType : ") + Text(r, kOptTypesText);
            }
            // ByServer delivers finished sums on either database, so this query needs no summed
            // columns set for the reader.
            return SalesPaper{QStringLiteral("rptPurchaseDaybookDetailCatwise"), heading, groupedQuery(r, g, Summed::ByServer), false, {}, {}, {}};
        }
    // Customer and manufacturer share one paper and heading; only the query differs, by the flag
    // passed to it.
    if (r.kind == KindOf(QLatin1String(kDetailCustomer)) || isManufacturer(r))
        return SalesPaper{QStringLiteral("rptPurchaseDaybookDetail"),
                          (QStringLiteral("Sales DayBook Detail from ") + Period(r)).toUpper() + QStringLiteral("MOP :") +
                              Text(r, kOptListText),
                          linesQuery(r, isManufacturer(r)), false, {}, {}, {}};
    return std::nullopt;
}

}  // namespace reports::sales
