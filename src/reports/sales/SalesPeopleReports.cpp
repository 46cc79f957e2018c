// Who buys and who sells: the items sold per day to a customer, the customers ranked by their
// sales with their balance, and the sales of each salesman and agent, with the salesmen's
// commission and the items each sold.
#include "reports/accounts/LedgerTotals.h"
#include "reports/sales/SalesReportFamilies.h"
#include "reports/sales/SalesReportKit.h"
#include "reports/sales/SalesReports.h"

#include <unordered_map>

namespace reports::sales {

namespace {

// Values are bound in the order of the question marks: tax mode, voucher types, the two dates,
// then the customer. A filter moved in the text has to move here as well. CountedSales binds
// nothing, so it can lead. The aliases suit the purchase layout that also prints this query: the
// quantity is called VchNo and the tax percentage Qty, so go by position or expression, not by
// alias.
ReportQuery customerItemQuery(const ReportRequest& r)
{
    ReportQuery q;
    q.sql = QStringLiteral("SELECT 'OpenHistory' AS \"opentype\", i.ItemID AS \"id\", 'Sales' AS \"vchtype\", s.InvDate AS \"Stockdate\", "
                           "i.ItemName AS \"Supplier\", i.ItemCode AS \"ItemCode\", SUM(si.Qty) AS \"VchNo\", AVG(si.Rate) AS \"InvNo\", "
                           "AVG(si.TaxPer) AS \"Qty\", SUM(si.TaxAmount) AS \"Rate\", SUM(si.Amount) AS \"amount\" FROM tblSalesItem si "
                           "JOIN tblSales s ON s.InvId = si.InvID JOIN tblItemMaster i ON i.ItemID = si.ItemId WHERE ") + CountedSales();
    // One statement per bound part: the values go in the order the text names them.
    q.sql += TextFilter(r, kOptTaxMode, QStringLiteral("s.TaxType"), q.params) + QStringLiteral(" AND ");
    // The voucher type condition must be empty or end with its own AND, since the date test
    // follows it with no connective.
    q.sql += r.vchTypes.condition(QStringLiteral("s.VchType"), q.params) + QStringLiteral("s.InvDate BETWEEN ? AND ?");
    q.params << r.from << r.to;
    // An empty id list reads as 0, and 0 stands for every customer, so the ledger condition is
    // left out.
    if (const qint64 customer = r.ids.value(0); customer > 0) {
        q.sql += QStringLiteral(" AND s.LedgerID = ?");
        q.params << customer;
    }
    // One row per day and item: lines from several bills of a day come together. The rate is the
    // plain average over the lines, so 1 piece at 10 and 9 pieces at 20 show 15.
    q.sql += QStringLiteral(" GROUP BY s.InvDate, i.ItemID, i.ItemName, i.ItemCode ORDER BY s.InvDate, i.ItemName, i.ItemCode");
    return q;
}

ReportTable customerItem(sd::Db& db, const ReportRequest& r)
{
    GridLayout l;
    // The three leading columns, with width 0, carry what the row opens. Widths adds 0.1 for
    // columns 5 to 10, which makes eleven widths for the eleven selected columns.
    l.format = QStringLiteral("|||<InvDate|<ItemName|ItemCode|>Qty|<Rate|>Tax%|>Tax|>Value");
    l.widths = Widths({0, 0, 0, 0.1, 0.2}, 5, 10);
    l.dates = QStringLiteral("3");
    l.totals = {6, 8, 9, 10};
    return LaidOut(db, customerItemQuery(r), r,
                   (QStringLiteral("Sales Customer-Item ") + Text(r, kOptSecondText) + QStringLiteral(" from ") + Period(r)).toUpper(), l);
}

// Largest sales first, with the ledger ID breaking ties so that the order is stable. The balance
// is left as 0 in the first Amount column, position 10, for withBalances to fill in.
ReportQuery topCustomerQuery(const ReportRequest& r)
{
    ReportQuery q;
    q.sql = QStringLiteral("SELECT 'OpenSalesDaybookDetailCustomer' AS \"Opentype\", s.LedgerID AS \"LedgerID\", '' AS \"vchtype\", "
                           "MAX(s.InvDate) AS \"InvDate\", COALESCE(l.LAliasName, '') || ' ' || COALESCE(l.Address, '') AS \"Supplier\", "
                           "l.LName AS \"SupplierName\", l.Fax AS \"Fax\", 0 AS \"Stockdate\", 0 AS \"VchNo\", SUM(s.BillAmt) AS \"InvoiceNo\", "
                           "0 AS \"Amount\", 0 AS \"Amount\" FROM tblSales s JOIN tblLedger l ON s.LedgerId = l.LID WHERE ") +
            CountedSales() + QStringLiteral(" AND ") +
            r.vchTypes.condition(QStringLiteral("s.VchType"), q.params) +
            QStringLiteral("s.InvDate BETWEEN ? AND ? GROUP BY s.LedgerID, l.LAliasName, l.Address, l.Fax, l.LName "
                           "ORDER BY SUM(s.BillAmt) DESC, s.LedgerID");
    // The voucher type values were bound while the text was being put together, so the dates come
    // after them, as they do in the text.
    q.params << r.from << r.to;
    return q;
}

// Each customer's balance over all its days from the ledgers' day totals, which count no open or
// bounced cheque: the same balance every other statement of the books shows.
ReportTable withBalances(sd::Db& db, ReportTable t)
{
    // A single span is asked for, which is why the balance is the figure at index 0.
    std::unordered_map<qint64, double> balance;
    for (const accounts::LedgerTotal& l : accounts::ReadLedgerTotals(db, {{QDate(), QDate(9999, 12, 31)}}))
        balance[l.lid] = accounts::FromUnits(l.units.at(0));
    // Row 0 is the heading. A customer without day totals gets 0.00. Column 1 must be the ledger
    // ID and column 10 the balance, as topCustomerQuery selects them.
    for (int row = 1; row < t.rowCount(); ++row) {
        const auto it = balance.find(t.text(row, 1).toLongLong());
        t.setText(row, 10, QString::number(it == balance.end() ? 0.0 : it->second, 'f', 2));
    }
    return t;
}

QString topTitle(const ReportRequest& r) { return (QStringLiteral("Top Customers ") + Period(r)).toUpper(); }

// The balances have to be in the table before it is laid out, because LaidOut sums columns 9 and
// 10 as it finds them. So the rows are read into a table first instead of being laid out as they
// arrive.
ReportTable topCustomers(sd::Db& db, const ReportRequest& r)
{
    GridLayout l;
    l.format = QStringLiteral("|||<Last Sale|<Party|<PartyName|<Tax Reg No.|<||>BillAmount|>Balance||");
    l.widths = {0, 0, 0, 0.1, 0.35, 0.2, 0.2, 0, 0, 0.15, 0.15, 0};
    l.dates = QStringLiteral("3");
    l.totals = {9, 10};
    return LaidOut(withBalances(db, ReadQuery(db, topCustomerQuery(r))), r, topTitle(r), l);
}

// Salesmen are the bills' salesman texts; a bill without one counts under an empty name.
const QString kSalesMan = QStringLiteral("COALESCE(s.SalesMan, '')");

// Selecting and grouping on the same COALESCE puts bills with a null and with an empty salesman
// into one row. ORDER BY 2 sorts on the second selected column, the salesman.
ReportQuery salesManQuery(const ReportRequest& r)
{
    ReportQuery q;
    q.sql = QStringLiteral("SELECT 'OpenSalesManItem' AS \"opentype\", ") + kSalesMan +
            QStringLiteral(" AS \"Itemname\", '' AS \"vchtype\", SUM(s.BillAmt) AS \"Amount\", NULL AS \"VchDAte\", NULL AS \"VchNo\", "
                           "NULL AS \"cess\", NULL AS \"ServiceTax\" FROM tblSales s WHERE ") + CountedSales() + QStringLiteral(" AND ") +
            r.vchTypes.condition(QStringLiteral("s.VchType"), q.params) + QStringLiteral("s.InvDate BETWEEN ? AND ? GROUP BY ") + kSalesMan +
            QStringLiteral(" ORDER BY 2");
    q.params << r.from << r.to;
    return q;
}

// The inner join drops bills whose AgentID has no row in tblAgent, so the total can be lower than
// that of the salesmen for the same period. The number of bills travels under the alias VchDAte.
ReportQuery agentQuery(const ReportRequest& r)
{
    ReportQuery q;
    q.sql = QStringLiteral("SELECT 'OpenAgentItem' AS \"opentype\", s.AgentID AS \"Itemname\", '' AS \"vchtype\", a.AgentCode AS \"AgentCode\", "
                           "SUM(s.BillAmt) AS \"Amount\", COUNT(s.BillAmt) AS \"VchDAte\", NULL AS \"VchNo\", NULL AS \"cess\", "
                           "NULL AS \"ServiceTax\" FROM tblSales s JOIN tblAgent a ON s.AgentID = a.AgentID WHERE ") +
            CountedSales() + QStringLiteral(" AND ") +
            r.vchTypes.condition(QStringLiteral("s.VchType"), q.params) +
            QStringLiteral("s.InvDate BETWEEN ? AND ? GROUP BY s.AgentID, a.AgentCode ORDER BY s.AgentID, a.AgentCode");
    q.params << r.from << r.to;
    return q;
}

// The kinds are tested from top to bottom with the salesman sales as the fallback, so the
// commission report takes that title too.
QString peopleTitle(const ReportRequest& r)
{
    const char* words = IsKind(r, kAgentSales)       ? "Sales Agent Wise from "
                        : IsKind(r, kSalesManItem)   ? "Sales - SalesMan & Items Wise from "
                        : IsKind(r, kAgentItem)      ? "Sales - Agent & Items Wise from "
                                                 : "Sales SalesMan Wise from ";
    return (QLatin1String(words) + Period(r)).toUpper();
}

ReportTable salesMen(sd::Db& db, const ReportRequest& r)
{
    GridLayout l;
    l.format = QStringLiteral("|<SalesMan||>Amount");
    l.widths = {0, 0.5, 0, 0.2, 0, 0, 0, 0, 0};
    l.totals = {3};
    return LaidOut(db, salesManQuery(r), r, peopleTitle(r), l);
}

// The whole sales earn the commission once they pass the target; a bill whose salesman is no
// employee earns none.
ReportTable commission(sd::Db& db, const ReportRequest& r)
{
    // The sales must be greater than the target, not equal to it: with a target of 10000 and 2
    // percent, sales of 12000 earn 240 and sales of exactly 10000 earn 0. A null target makes the
    // comparison null, which falls to ELSE and earns 0. Target and percentage are part of the
    // grouping, so a salesman text shared by employees on different terms gives a row for each set
    // of terms.
    ReportQuery q;
    q.sql = QStringLiteral("SELECT 'OpenSalesManItem' AS \"opentype\", COALESCE(s.SalesMan, '') AS \"Itemname\", '' AS \"vchtype\", SUM(s.BillAmt) AS \"Amount\", "
                           "e.TargetAmount AS \"TargetAmount\", e.CommissionPer AS \"CommissionPer\", CASE WHEN SUM(s.BillAmt) > e.TargetAmount "
                           "THEN SUM(s.BillAmt) * e.CommissionPer / 100 ELSE 0 END AS \"Commission\" FROM tblSales s "
                           "JOIN tblEmployeeMaster e ON s.SalesManID = e.EmpID WHERE ") + CountedSales() + QStringLiteral(" AND ") +
            r.vchTypes.condition(QStringLiteral("s.VchType"), q.params) +
            QStringLiteral("s.InvDate BETWEEN ? AND ? GROUP BY COALESCE(s.SalesMan, ''), e.TargetAmount, e.CommissionPer ORDER BY 2");
    q.params << r.from << r.to;
    GridLayout l;
    l.format = QStringLiteral("|<SalesMan||>Amount|>TargetAmt|>CommissionPer|>Commission");
    l.widths = {0, 0.2, 0, 0.12, 0.12, 0.12, 0.12, 0};
    l.totals = Columns(3, 6);
    return LaidOut(db, q, r, peopleTitle(r), l);
}

ReportTable agents(sd::Db& db, const ReportRequest& r)
{
    GridLayout l;
    l.format = QStringLiteral("|||<Agent|>Amount|>No Of Bills");
    l.widths = {0, 0, 0, 0.5, 0.2, 0.2, 0, 0, 0, 0};
    l.totals = {4};
    return LaidOut(db, agentQuery(r), r, peopleTitle(r), l);
}

// Per salesman (or agent) its sales, then the items it sold per day: the rate is the amount over
// the quantity, or the amount itself for goods given free only.
ReportQuery itemsQuery(const ReportRequest& r, bool agent)
{
    // The same expression fills the SalesMan column of parent and child, groups both and pairs
    // them, so it is built once. If the two statements differed here, items would lose their
    // parent.
    const QString who = agent ? QStringLiteral("a.AgentCode") : kSalesMan;
    const QString join = agent ? QStringLiteral(" JOIN tblAgent a ON s.AgentID = a.AgentID") : QString();
    // The lines are reached from the period's bills, never the other way round: with a short item
    // list SQLite would otherwise read every bill of the period once an item.
    const QString lineJoins = agent ? QStringLiteral(" CROSS JOIN tblAgent a") : QString();
    ReportQuery q;
    q.sql = QStringLiteral("SELECT ") + who + QStringLiteral(" AS \"SalesMan\", SUM(s.BillAmt) AS \"Amount\", NULL AS \"QTY\" FROM tblSales s") +
            join + QStringLiteral(" WHERE ") + CountedSales() + QStringLiteral(" AND ") + r.vchTypes.condition(QStringLiteral("s.VchType"), q.params) +
            QStringLiteral("s.InvDate BETWEEN ? AND ?");
    q.params << r.from << r.to;
    // Either filter begins with its own AND and binds its value at once, so it belongs after the
    // dates and before GROUP BY. An empty salesman or an agent of 0 adds nothing.
    q.sql += agent ? IdFilter(r, kOptAgentID, QStringLiteral("s.AgentID"), q.params)
                   : TextFilter(r, kOptSalesMan, QStringLiteral("s.SalesMan"), q.params);
    q.sql += QStringLiteral(" GROUP BY ") + who + QStringLiteral(" ORDER BY 1");
    // The child has its own value list, so voucher types and dates are bound a second time in
    // c.params. It carries no salesman or agent filter: the pairing on SalesMan settles which
    // items belong to which parent.
    ChildQuery c;
    c.parentColumns = {QStringLiteral("SalesMan")};
    c.childColumns = {QStringLiteral("SalesMan")};
    // Tax is added and discount taken off. An amount of 200 with 10 tax and no discount over 20
    // pieces gives a rate of 10.5; with quantity 0 the divisor becomes 1 and the rate is 210.
    const QString amount = QStringLiteral("SUM(si.Amount + si.TaxAmount - si.Discount)");
    // SQLite keeps the written table order across CROSS JOIN, so the join conditions stand in
    // WHERE. Every joined table needs its condition there, or its rows would multiply the sums.
    c.sql = QStringLiteral("SELECT 'OpenHistory' AS \"opentype\", i.ItemID AS \"itemid\", '' AS \"vchtype\", s.InvDate AS \"InvDate\", ") + who +
            QStringLiteral(" AS \"SalesMan\", i.ItemName AS \"ItemName\", i.ItemCode AS \"Itemcode\", SUM(si.Qty) AS \"Qty\", "
                           "SUM(si.Free) AS \"Free\", ") +
            amount + QStringLiteral(" / CASE SUM(si.Qty) WHEN 0 THEN 1 ELSE SUM(si.Qty) END AS \"Rate\", ") + amount +
            QStringLiteral(" AS \"Amount\" FROM tblSales s CROSS JOIN tblSalesItem si CROSS JOIN tblItemMaster i") + lineJoins +
            QStringLiteral(" WHERE si.InvID = s.InvId AND i.ItemID = si.ItemID") + (agent ? QStringLiteral(" AND a.AgentID = s.AgentID") : QString()) +
            QStringLiteral(" AND ") + CountedSales() + QStringLiteral(" AND ") + r.vchTypes.condition(QStringLiteral("s.VchType"), c.params) +
            QStringLiteral("s.InvDate BETWEEN ? AND ? GROUP BY s.InvDate, i.ItemID, i.ItemName, i.ItemCode, ") + who +
            QStringLiteral(" ORDER BY s.InvDate, i.ItemName");
    c.params << r.from << r.to;
    q.child = c;
    return q;
}

ReportTable items(sd::Db& db, const ReportRequest& r, const RowsArrived& onRows)
{
    const bool agent = IsKind(r, kAgentItem);
    GridLayout l;
    // Read columns 0 to 2 are the parent's and the child's start at 3. The moves bring the child's
    // opentype, itemid and vchtype to the front and push the parent's three to places 3 to 5.
    // Format, widths and totals count the moved places, while parentColumns counts the columns as
    // read.
    l.moves = {{3, 0}, {4, 1}, {5, 2}};
    l.format = agent ? QStringLiteral("|||<Agent|>Amount|>Qty|<InvDate|<Agent|<itemName|<ItemCode|>Qty|>Free|>Rate|>Amount")
                     : QStringLiteral("|||<SalesMan|>Amount|>Qty|<InvDate|<SalesMan|<itemName|<ItemCode|>Qty|>Free|>Rate|>Amount");
    l.widths = {0, 0, 0, 0.1, 0, 0, 0.08, 0.1, 0.23, 0.15, 0.08, 0.08, 0.08, 0.08};
    l.totals = Columns(10, 13);
    l.parentColumns = 3;
    return LaidOut(db, itemsQuery(r, agent), r, peopleTitle(r), l, onRows);
}

}  // namespace

// The signature of the function passed picks the DefineSalesReport overload: items takes a
// RowsArrived and can hand rows on while reading, the others deliver a finished table.
void RegisterSalesPeopleReports()
{
    DefineSalesReport(kCustomerItem, customerItem);
    DefineSalesReport(kTopCustomer, topCustomers);
    DefineSalesReport(kSalesManSales, salesMen);
    DefineSalesReport(kSalesManCommission, commission);
    DefineSalesReport(kAgentSales, agents);
    DefineSalesReport(kSalesManItem, items);
    DefineSalesReport(kAgentItem, items);
}

// The paper prints from the same queries as the grid. Each branch assigns p as a whole and sets
// its touches afterwards, since the assignment would wipe touches set earlier.
std::optional<SalesPaper> PeoplePaper(const ReportRequest& r)
{
    SalesPaper p;
    if (IsKind(r, kCustomerItem)) {
        p = {QStringLiteral("rptPurchaseItemWise"),
             (QStringLiteral("Sales Customer-Item from ") + Period(r) + QStringLiteral(" Party : ") + Text(r, kOptBoxText)).toUpper(),
             customerItemQuery(r), false, {}, {}, {}};
        // The quantity stands in the voucher-number column of the purchase layout.
        p.touches.captions = {{"lblSupplier", "ItemName"}, {"lblInvNo", "Rate"}, {"lblStockrecNo", "Qty"}, {"lblQty", "Tax%"}, {"lblRate", "TaxAmt"}};
        return p;
    }
    if (IsKind(r, kTopCustomer)) {
        // The query's balances are filled by the report, as on the grid.
        p = {QStringLiteral("rptPurchaseDayBook"), topTitle(r), topCustomerQuery(r), false, {}, {}, {}};
        p.touches.captions = {{"lblParty", "Customer"}, {"lblInvNo", "Amount"}, {"lblDate", "Last Sale"}, {"lblValue", "Balance"}};
        // The bills' sum travels as InvoiceNo, hence the amount look for this control and the
        // added sum over that field.
        p.touches.amounts = {QStringLiteral("txtInvNo")};
        p.touches.sums = {{QStringLiteral("txtsumamt"), QStringLiteral("InvoiceNo")}};
        p.touches.complete = withBalances;
        return p;
    }
    if (IsKind(r, kSalesManSales) || IsKind(r, kAgentSales)) {
        // Both queries give Itemname, Amount, VchDAte, VchNo, cess and ServiceTax, so one design
        // can take either.
        p = {QStringLiteral("rptServiceConsolodated"), peopleTitle(r), IsKind(r, kAgentSales) ? agentQuery(r) : salesManQuery(r), false, {}, {}, {}};
        p.touches.hidden = {QStringLiteral("txtVchNo"), QStringLiteral("lblVchNo"), QStringLiteral("lblDate"),
                            QStringLiteral("lblServiceTax"), QStringLiteral("lblCess")};
        return p;
    }
    if (IsKind(r, kSalesManItem) || IsKind(r, kAgentItem)) {
        const bool agent = IsKind(r, kAgentItem);
        p = {QStringLiteral("rptSalesManWise"), peopleTitle(r), itemsQuery(r, agent), false, {}, {}, {}};
        if (agent)
            p.touches.captions = {{"Label2", "Agent"}};
        // A summary keeps the group headings and loses the item lines and the group footers.
        if (r.options.value(QLatin1String(kOptSummary)).toBool())
            p.touches.hiddenBands = {Band::Detail, Band::GroupFooter};
        return p;
    }
    // The commission report ends here as well, so it has no printed form from this function.
    return std::nullopt;
}

}  // namespace reports::sales
