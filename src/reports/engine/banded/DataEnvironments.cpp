#include "reports/engine/banded/DataEnvironments.h"

namespace reports {

namespace {

DataCommand named(const char* name) { return {QLatin1String(name), {}, {}, {}, {}, {}}; }

DataCommand shaped(const char* name, const char* sql, const char* childName, const char* childSql, const QStringList& parent,
                   const QStringList& child)
{
    return {QLatin1String(name), QLatin1String(sql), QLatin1String(childName), QLatin1String(childSql), parent, child};
}

// Sales bills of one kind in a period, by date: the days, and each day's bills.
DataCommand salesRegister()
{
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
    return shaped("cmdPurchaseRet",
                  "SELECT p.InvId AS \"InvId\", p.InvNo AS \"InvNo\", p.InvDate AS \"InvDate\", l.LAliasName AS \"LAliasName\", "
                  "l.Address AS \"Address\", p.BillAmount AS \"BillAmount\", p.Discount AS \"Discount\", p.TAx AS \"Tax\", "
                  "p.OtherExpense AS \"OtherExpense\" FROM tblPurchase p LEFT JOIN tblLedger l ON l.LID = p.LedgerId "
                  "WHERE p.InvId = ?",
                  "CmdPurchaseRetBillDetail",
                  "SELECT pi.InvID AS \"InvID\", pi.SLNO AS \"SLNo\", i.ItemName AS \"ItemName\", pi.BatchCode AS \"BatchCode\", "
                  "pi.Qty AS \"Qty\", pi.Prate AS \"Prate\", pi.Srate AS \"Srate\", pi.MRP AS \"MRP\", "
                  "pi.Qty * pi.Prate AS \"GrossValue\", pi.TaxPer AS \"TaxPer\", pi.Amount AS \"Amount\" "
                  "FROM tblPurchaseItem pi LEFT JOIN tblItemMaster i ON i.ItemID = pi.ItemId WHERE pi.InvID = ? ORDER BY pi.SLNO",
                  {QStringLiteral("InvId")}, {QStringLiteral("InvID")});
}

// Items with stock, and their batches with the quantity on hand and its values.
DataCommand stockValue()
{
    return shaped("cmdStockValue",
                  "SELECT DISTINCT i.ItemID AS \"ItemID\", i.ItemName AS \"ItemName\", i.ItemCode AS \"ItemCode\" "
                  "FROM tblItemMaster i JOIN tblStock s ON s.ItemID = i.ItemID WHERE s.Qty <> 0 ORDER BY i.ItemName",
                  "cmdstockValueChild",
                  "SELECT s.ItemID AS \"ItemID\", s.BatchCode AS \"Batch\", s.Qty AS \"QTY\", s.pRate AS \"PRate\", "
                  "s.Qty * s.pRate AS \"Value\", s.SRate AS \"SRate\", s.Qty * s.SRate AS \"SaleValue\" "
                  "FROM tblStock s WHERE s.Qty <> 0 ORDER BY s.ItemID, s.BatchCode",
                  {QStringLiteral("ItemID")}, {QStringLiteral("ItemID")});
}

std::vector<DataEnvironment> build()
{
    return {
        {QStringLiteral("DeEnterDocuments"),
         QStringLiteral("Connection1"),
         {named("cmdRoot"), named("cmdRoot1"), named("cmdMain"),
          shaped("cmdTaxStatement", "", "cmdTaxStatement1", "", {QStringLiteral("GSTPER")}, {QStringLiteral("GSTPER")}),
          named("cmdDummy_Grouping"), named("Command1")}},
        {QStringLiteral("dePurchase"),
         QStringLiteral("conPurchase"),
         {named("cmdPurchaseConsoMaster"), named("cmdPurchaseSummary"), named("cmdSalesSummary"), named("cmdSalesDetail"),
          named("cmdEstimateSummary"), named("cmdSalesCustWise"), named("cmdPriceList"), named("cmdPurchasePrice"),
          salesRegister(),
          shaped("cmdPurchaseDetail", "", "cmdPurchaseDetailChild", "", {QStringLiteral("InvID")}, {QStringLiteral("InvID")}),
          shaped("cmdSalesCategory", "", "cmdSalesCategoryChild", "", {QStringLiteral("Category")}, {QStringLiteral("Category")}),
          shaped("cmdOrders", "", "cmdOrderItem", "", {QStringLiteral("InvID")}, {QStringLiteral("InvID")}),
          shaped("cmdPurchaseDetailCatwise", "", "cmdPurchaseDetailCatwiseChild", "", {QStringLiteral("InvID")},
                 {QStringLiteral("InvID")}),
          purchaseBill(),
          shaped("cmdSalesManSales", "", "cmdSalesManSalesChild", "", {QStringLiteral("SalesManID")},
                 {QStringLiteral("SalesManID")})}},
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
    static const std::vector<DataEnvironment> all = build();
    return all;
}

const DataCommand* FindCommand(const QString& environment, const QString& command)
{
    for (const DataEnvironment& e : DataEnvironments())
        if (e.name.compare(environment, Qt::CaseInsensitive) == 0)
            for (const DataCommand& c : e.commands)
                if (c.name.compare(command, Qt::CaseInsensitive) == 0)
                    return &c;
    return nullptr;
}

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
