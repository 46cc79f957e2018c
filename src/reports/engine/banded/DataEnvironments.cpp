/*
 * Holds a fixed catalogue of report queries, grouped in named environments, and turns an entry
 * into a runnable query. Small builder functions compose each command's SQL; the whole catalogue
 * is assembled once, on first use, and then only read. CommandQuery looks a command up through
 * FindCommand, refuses one that has no SQL, and copies its text, the caller's parameters and any
 * child query into a ReportQuery. Parent and child receive the same parameter list, so in a
 * command with both, the two statements need the same placeholders in the same order.
 */
#include "reports/engine/banded/DataEnvironments.h"

namespace reports {

namespace {

// A command known by name alone. Its SQL stays empty, so FindCommand finds it but CommandQuery
// throws for it.
DataCommand named(const char* name) { return {QLatin1String(name), {}, {}, {}, {}, {}}; }

// A command with a child query. The two column lists hold the output aliases of the respective
// SELECT, not the table's column names, so renaming an alias means changing the list with it.
DataCommand shaped(const char* name, const char* sql, const char* childName, const char* childSql, const QStringList& parent,
                   const QStringList& child)
{
    // Filled by position: this order has to stay that of DataCommand's fields, since swapping two
    // strings would still compile.
    return {QLatin1String(name), QLatin1String(sql), QLatin1String(childName), QLatin1String(childSql), parent, child};
}

// Sales bills of one kind in a period, by date: the days, and each day's bills.
DataCommand salesRegister()
{
    // DISTINCT makes one parent row per day: bills dated the 1st, the 1st and the 2nd give two
    // parents, with two bills and one bill under them. Both statements repeat the same period,
    // kind and cancelled conditions, so a listed day has at least one bill. The ledger is left
    // joined so that a bill without a matching ledger row still appears, with an empty name.
    return shaped("cmdsalesRegister",
                  "SELECT DISTINCT InvDate AS \"InvDate\" FROM tblSales WHERE InvDate >= ? AND InvDate <= ? AND VchType = ? "
                  "AND Cancelled = 0 ORDER BY InvDate",
                  "cmdSalesRegisterChild",
                  "SELECT s.InvDate AS \"InvDate\", s.InvNo AS \"InvNo\", l.LAliasName AS \"LAliasName\", s.MOP AS \"MOP\", "
                  "s.TaxAmt AS \"TaxAmount\", s.Discount AS \"Discount\", s.OtherExpense AS \"OtherExpense\", "
                  "s.BillAmt AS \"BillAmt\" FROM tblSales s LEFT JOIN tblLedger l ON l.LID = s.LedgerId "
                  "WHERE s.InvDate >= ? AND s.InvDate <= ? AND s.VchType = ? AND s.Cancelled = 0 ORDER BY s.InvDate, s.AutoNum, s.InvNo",
                  {QStringLiteral("InvDate")}, {QStringLiteral("InvDate")});
}

// One purchase by its id, and its lines.
DataCommand purchaseBill()
{
    // The single id parameter serves both statements. GrossValue adds the line's discount back to
    // its amount, so 95 with a discount of 5 gives 100; without COALESCE a null discount would
    // make the whole value null. The key is spelled InvId in the parent and InvID in the child,
    // and each column list follows its own query's alias.
    return shaped("cmdPurchaseRet",
                  "SELECT p.InvId AS \"InvId\", p.InvNo AS \"InvNo\", p.InvDate AS \"InvDate\", l.LAliasName AS \"LAliasName\", "
                  "l.Address AS \"Address\", p.BillAmount AS \"BillAmount\", p.Discount AS \"Discount\", p.TAx AS \"Tax\", "
                  "p.OtherExpense AS \"OtherExpense\" FROM tblPurchase p LEFT JOIN tblLedger l ON l.LID = p.LedgerId "
                  "WHERE p.InvId = ?",
                  "CmdPurchaseRetBillDetail",
                  "SELECT pi.InvID AS \"InvID\", pi.SLNO AS \"SLNo\", i.ItemName AS \"ItemName\", pi.BatchCode AS \"BatchCode\", "
                  "pi.Qty AS \"Qty\", pi.Prate AS \"Prate\", pi.Srate AS \"Srate\", pi.MRP AS \"MRP\", "
                  "pi.Amount + COALESCE(pi.Discount, 0) AS \"GrossValue\", pi.TaxPer AS \"TaxPer\", pi.Amount AS \"Amount\" "
                  "FROM tblPurchaseItem pi LEFT JOIN tblItemMaster i ON i.ItemID = pi.ItemId WHERE pi.InvID = ? "
                  "ORDER BY pi.SLNO, i.ItemCode",
                  {QStringLiteral("InvId")}, {QStringLiteral("InvID")});
}

// Items with stock, and their batches with the quantity on hand and its values.
DataCommand stockValue()
{
    // Takes no parameters. An item with several batches is listed once thanks to DISTINCT, and the
    // same Qty <> 0 test in both statements gives each listed item at least one batch. Negative
    // stock passes the test too: -2 at a purchase rate of 25 shows a value of -50.
    return shaped("cmdStockValue",
                  "SELECT DISTINCT i.ItemID AS \"ItemID\", i.ItemName AS \"ItemName\", i.ItemCode AS \"ItemCode\" "
                  "FROM tblItemMaster i JOIN tblStock s ON s.ItemID = i.ItemID WHERE s.Qty <> 0 ORDER BY i.ItemName",
                  "cmdstockValueChild",
                  "SELECT s.ItemID AS \"ItemID\", s.BatchCode AS \"Batch\", s.Qty AS \"QTY\", s.pRate AS \"PRate\", "
                  "s.Qty * s.pRate AS \"Value\", s.SRate AS \"SRate\", s.Qty * s.SRate AS \"SaleValue\" "
                  "FROM tblStock s WHERE s.Qty <> 0 ORDER BY s.ItemID, s.BatchCode",
                  {QStringLiteral("ItemID")}, {QStringLiteral("ItemID")});
}

// The sales lines of bills of one kind in a period (the sales register's parameters), with their
// items and categories.
QString salesLines(const char* select, const char* rest, const char* join = "")
{
    // The pieces are joined as select, FROM, extra join, WHERE, rest, so a join or rest passed in
    // must begin with a space or it would run into the word before it. The three placeholders are
    // start date, end date and kind, in that order; a placeholder in the extra join would come
    // before them and shift the parameters. Callers can use the aliases si, s, i and c in their
    // select.
    return QLatin1String(select) +
           QLatin1String(" FROM tblSalesItem si JOIN tblSales s ON s.InvId = si.InvID LEFT JOIN tblItemMaster i ON i.ItemID = si.ItemId"
                         " LEFT JOIN tblCategories c ON c.CategoryID = i.CategoryID") +
           QLatin1String(join) + QLatin1String(" WHERE s.InvDate >= ? AND s.InvDate <= ? AND s.VchType = ? AND s.Cancelled = 0") +
           QLatin1String(rest);
}

// Categories sold in the period, and each one's items with their quantities and amounts.
DataCommand salesCategory()
{
    // Items without a category are gathered under an empty name, and the same COALESCE stands in
    // both statements so that their keys agree. Rate is the average weighted by quantity: 2 sold
    // for 20 and 3 sold for 45 give 65 / 5 = 13. The CASE yields 0 when the quantities cancel out,
    // avoiding a division by zero.
    return {QStringLiteral("cmdSalesCategory"),
            salesLines("SELECT DISTINCT COALESCE(c.Category, '') AS \"Category\"", " ORDER BY 1"),
            QStringLiteral("cmdSalesCategoryChild"),
            salesLines("SELECT COALESCE(c.Category, '') AS \"Category\", i.ItemName AS \"ItemName\", i.ItemCode AS \"ItemCode\", "
                       "SUM(si.Qty) AS \"Qty\", CASE WHEN SUM(si.Qty) <> 0 THEN SUM(si.Amount) / SUM(si.Qty) ELSE 0 END AS \"Rate\", "
                       "SUM(si.Amount) AS \"Amount\"",
                       " GROUP BY COALESCE(c.Category, ''), i.ItemName, i.ItemCode ORDER BY 1, 2, 3"),
            {QStringLiteral("Category")},
            {QStringLiteral("Category")}};
}

// The tax rates sold at in the period, and the items sold at each: taxable amount, tax, and both.
DataCommand taxStatement()
{
    // The child selects the rate twice, as GSTPER for the link to its parent and as TaxPer for a
    // column of its own.
    return {QStringLiteral("cmdTaxStatement"),
            salesLines("SELECT DISTINCT si.TaxPer AS \"GSTPER\"", " ORDER BY 1"),
            QStringLiteral("cmdTaxStatement1"),
            salesLines("SELECT si.TaxPer AS \"GSTPER\", i.ItemName AS \"ItemName\", i.ItemCode AS \"ItemCode\", SUM(si.Qty) AS \"Qty\", "
                       "SUM(si.Amount) AS \"Amount\", SUM(si.TaxAmount) AS \"TaxAmount\", "
                       "SUM(si.Amount + si.TaxAmount) AS \"BillAmount\", si.TaxPer AS \"TaxPer\"",
                       " GROUP BY si.TaxPer, i.ItemName, i.ItemCode ORDER BY 1, 2, 3"),
            {QStringLiteral("GSTPER")},
            {QStringLiteral("GSTPER")}};
}

// Each salesman's quantity and amount in the period, and the lines he sold.
DataCommand salesManSales()
{
    // Grouping is by id, so two salesmen of the same name stay apart; MAX only lets the name be
    // selected without being grouped on. The employee join goes in through the last argument, and
    // only the parent needs it. Sorting is by name, then id.
    return {QStringLiteral("cmdSalesManSales"),
            salesLines("SELECT s.SalesManID AS \"SalesManID\", COALESCE(MAX(e.EmpName), '') AS \"SalesMan\", SUM(si.Qty) AS \"QTY\", "
                       "SUM(si.Amount) AS \"Amount\"",
                       " GROUP BY s.SalesManID ORDER BY 2, 1", " LEFT JOIN tblEmployeeMaster e ON e.EmpID = s.SalesManID"),
            QStringLiteral("cmdSalesManSalesChild"),
            salesLines("SELECT s.SalesManID AS \"SalesManID\", s.InvDate AS \"InvDate\", i.ItemName AS \"ItemName\", "
                       "i.ItemCode AS \"Itemcode\", si.Qty AS \"Qty\", si.rate AS \"Rate\", si.Amount AS \"Amount\"",
                       " ORDER BY s.SalesManID, s.InvDate, s.AutoNum, si.slno"),
            {QStringLiteral("SalesManID")},
            {QStringLiteral("SalesManID")}};
}

// Purchases of one kind in a period with their totals; each one's lines, item by item or summed
// by category and tax rate.
const char* const kPurchases =
    " FROM tblPurchase p LEFT JOIN tblLedger l ON l.LID = p.LedgerId WHERE p.InvDate >= ? AND p.InvDate <= ? AND p.VchType = ?";
// Filters on the purchase header with the same three conditions as kPurchases, so the lines
// fetched belong to the purchases the parent lists.
const char* const kPurchaseLines =
    " FROM tblPurchaseItem pi JOIN tblPurchase p ON p.InvId = pi.InvID LEFT JOIN tblItemMaster i ON i.ItemID = pi.ItemId"
    " LEFT JOIN tblCategories c ON c.CategoryID = i.CategoryID WHERE p.InvDate >= ? AND p.InvDate <= ? AND p.VchType = ?";

// Purchases run by date while their lines run by InvID, so the two results are not in step and
// only the key column ties them together.
DataCommand purchaseDetail()
{
    return {QStringLiteral("cmdPurchaseDetail"),
            QStringLiteral("SELECT p.InvId AS \"InvID\", p.InvDate AS \"InvDate\", l.LAliasName AS \"LAliasName\", p.InvNo AS \"InvNo\", "
                           "p.Discount AS \"Discount\", p.BillAmount AS \"BillAmount\"") +
                QLatin1String(kPurchases) + QLatin1String(" ORDER BY p.InvDate, p.AutoNumber, p.InvId"),
            QStringLiteral("cmdPurchaseDetailChild"),
            QStringLiteral("SELECT pi.InvID AS \"InvID\", i.ItemCode AS \"ItemCode\", i.ItemName AS \"ItemName\", pi.Qty AS \"Qty\", "
                           "pi.Prate AS \"Rate\", pi.TaxPer AS \"TaxPer\", pi.TaxAmount AS \"TaxAmount\", pi.Amount AS \"Amount\"") +
                QLatin1String(kPurchaseLines) + QLatin1String(" ORDER BY pi.InvID, pi.SLNO"),
            {QStringLiteral("InvID")},
            {QStringLiteral("InvID")}};
}

// One child row per purchase, category and tax rate: two lines of one category at 5 and one at 12
// become two rows.
DataCommand purchaseDetailCatwise()
{
    // TinNo is read from the ledger's Fax column. COALESCE on iCessOnTax matters inside the last
    // SUM: for 100 + 5 + null the line's total would be null and SUM would skip it, whereas now it
    // counts as 105.
    return {QStringLiteral("cmdPurchaseDetailCatwise"),
            QStringLiteral("SELECT p.InvId AS \"InvID\", p.InvDate AS \"InvDate\", l.LAliasName AS \"LAliasName\", "
                           "p.AutoNumber AS \"VchNo\", l.Fax AS \"TinNo\"") +
                QLatin1String(kPurchases) + QLatin1String(" ORDER BY p.InvDate, p.AutoNumber, p.InvId"),
            QStringLiteral("cmdPurchaseDetailCatwiseChild"),
            QStringLiteral("SELECT pi.InvID AS \"InvID\", COALESCE(c.Category, '') AS \"Category\", pi.TaxPer AS \"TaxRate\", "
                           "SUM(pi.Amount) AS \"Taxable\", SUM(pi.TaxAmount) AS \"Tax\", SUM(pi.Discount) AS \"Discount\", "
                           "SUM(COALESCE(pi.iCessOnTax, 0)) AS \"iCessOnTax\", "
                           "SUM(pi.Amount + pi.TaxAmount + COALESCE(pi.iCessOnTax, 0)) AS \"Amount\"") +
                QLatin1String(kPurchaseLines) + QLatin1String(" GROUP BY pi.InvID, COALESCE(c.Category, ''), pi.TaxPer ORDER BY 1, 2, 3"),
            {QStringLiteral("InvID")},
            {QStringLiteral("InvID")}};
}

std::vector<DataEnvironment> build()
{
    // Command names are unique only within an environment: Command1 occurs in two of them, so a
    // lookup needs both names.
    return {
        {QStringLiteral("DeEnterDocuments"),
         QStringLiteral("Connection1"),
         {named("cmdRoot"), named("cmdRoot1"), named("cmdMain"),
          taxStatement(),
          named("cmdDummy_Grouping"), named("Command1")}},
        {QStringLiteral("dePurchase"),
         QStringLiteral("conPurchase"),
         {named("cmdPurchaseConsoMaster"), named("cmdPurchaseSummary"), named("cmdSalesSummary"), named("cmdSalesDetail"),
          named("cmdEstimateSummary"), named("cmdSalesCustWise"), named("cmdPriceList"), named("cmdPurchasePrice"),
          salesRegister(),
          purchaseDetail(), salesCategory(),
          shaped("cmdOrders", "", "cmdOrderItem", "", {QStringLiteral("InvID")}, {QStringLiteral("InvID")}),
          purchaseDetailCatwise(),
          purchaseBill(),
          salesManSales()}},
        {QStringLiteral("DeStock"),
         QStringLiteral("ConStock"),
         {named("cmdStockVchtypeWise_Grouping"), named("cmdStock"), named("cmdBatchWise_Grouping"), named("cmdTaxreport"),
          named("cmdStockreportMfgWise"), named("cmdItemWise"), stockValue(), named("cmdSalesMFG"), named("Command1")}},
        // Over work tables the schema no longer has; nothing uses it.
        {QStringLiteral("deAccounts"),
         QStringLiteral("conAccounts"),
         {named("cmdTrailbalance"), named("cmdPL"), named("cmdBalanceSheet"), named("cmdJournal"), named("cmdLEdger"),
          named("cmdDayBook"), named("cmdbsheetTform"), named("cmdLedgerGroupPrint")}},
    };
}

}  // namespace

const std::vector<DataEnvironment>& DataEnvironments()
{
    // Built on the first call and never changed afterwards, which keeps the pointers FindCommand
    // hands out valid.
    static const std::vector<DataEnvironment> all = build();
    return all;
}

// Ignores letter case in both names and returns the first match, or null when either name is
// unknown. The result points into the shared catalogue, so the caller must not delete it.
const DataCommand* FindCommand(const QString& environment, const QString& command)
{
    for (const DataEnvironment& e : DataEnvironments())
        if (e.name.compare(environment, Qt::CaseInsensitive) == 0)
            for (const DataCommand& c : e.commands)
                if (c.name.compare(command, Qt::CaseInsensitive) == 0)
                    return &c;
    return nullptr;
}

// Throws sd::DbError for an unknown command and for one without SQL; nothing is run here. The
// parameters are not counted against the placeholders, so the caller has to supply them in the
// statement's order.
ReportQuery CommandQuery(const QString& environment, const QString& command, const sd::Params& params)
{
    const DataCommand* c = FindCommand(environment, command);
    if (!c)
        throw sd::DbError(sd::DbError::Kind::Other,
                          QStringLiteral("The data environment %1 has no command %2.").arg(environment, command));
    if (c->sql.isEmpty())
        throw sd::DbError(sd::DbError::Kind::Other,
                          QStringLiteral("The command %1 of %2 has no query of its own: the report window gives it.").arg(command, environment));
    ReportQuery q;
    q.sql = c->sql;
    q.params = params;
    // Without child SQL, q.child is left unset and the query is a flat one. Otherwise the child
    // gets the full parameter list again: a sales register's two dates and kind bind to the three
    // placeholders of each statement.
    if (!c->childSql.isEmpty()) {
        ChildQuery child;
        child.sql = c->childSql;
        child.params = params;
        child.parentColumns = c->parentColumns;
        child.childColumns = c->childColumns;
        q.child = child;
    }
    return q;
}

}  // namespace reports
