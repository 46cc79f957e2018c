/*
 * Builds SQL views over the vouchers, items, stock and ledgers, and the tblReports table beside
 * them. definitions() describes the views as data, createSql() turns one description into a CREATE
 * VIEW statement, and CreateReportViews() drops and makes them one after another and then calls
 * AddReportDDL(). ReportViewNames() and ReportViewColumns() answer from the same descriptions
 * without asking the database, so a change there reaches both. The column lists and the FROM texts
 * are tied by short table aliases, such as b for a voucher and i for an item, and must be changed
 * together.
 */
#include "companydb/ReportViews.h"

#include "core/AppState.h"

#include <QHash>
#include <utility>
#include <vector>

namespace companydb {

namespace {

using Columns = std::vector<std::pair<const char*, QString>>;  // the view's name for it, its source

// One view as data. The definitions fill the members by position, so their order matters; a view
// that stops after from has no condition and keeps duplicate rows. The column names are plain
// pointers, so they must be string literals or live as long.
struct ViewDef {
    QString name;
    Columns columns;
    QString from;
    QString where;
    bool distinct = false;
};

// Each list brings its own brackets and is pasted straight after IN. PostgreSQL compares text
// exactly, so the spellings are listed one by one; a sales voucher with a type not named here
// stays out of Sales and SalesItem.
const char kSalesTypes[] = "('Sales','sales','PettySales','pettysales','Petty Sales','petty sales','POS Billing')";
const char kQuotationTypes[] = "('Estimate','Quotation')";
const char kPurchaseTypes[] = "('Purchase','Local Purchase','Purchase Cash','Purchase Credit','LocalPurchase')";

// Masters a voucher only names (ledger, agent, category, employee) are joined so that a voucher
// without one still shows: an inner join would drop a bill without an agent from every report.
const QString kLedger = QStringLiteral(" LEFT JOIN tblLedger l ON l.LID = b.LedgerId");
// Needs tblItemMaster joined as i before it. kLedger likewise needs the voucher as b, which is why
// the stock journal, with alias j, spells out its own ledger join.
const QString kCategory = QStringLiteral(" LEFT JOIN tblCategories c ON c.CategoryID = i.CategoryID");

// Needs the aliases b, l and a, so the FROM text must include the agent join. InvId has to stay in
// the list: the views that use it are DISTINCT, and without it two bills alike in the other
// columns would merge into one. TinNo is read from the ledger's Fax column, as in the other heads.
Columns salesHead()
{
    return {{"InvId", "b.InvId"}, {"InvNo", "b.InvNo"}, {"VchDate", "b.InvDate"}, {"Vchtype", "b.VchType"},
            {"SortNumber", "b.SortNUmber"}, {"MOP", "b.MOP"}, {"AgentCode", "a.AgentCode"}, {"AgentName", "a.AgentName"},
            {"TaxType", "b.TaxType"}, {"Party", "b.Party"}, {"LAliasName", "l.LAliasName"}, {"Address", "l.Address"},
            {"Phone", "l.Phone"}, {"TinNo", "l.Fax"}, {"Area", "l.Area"}, {"MobileNo", "l.MobileNo"}, {"Email", "l.Email"},
            {"NodeName", "b.ComputerName"}, {"SalesMan", "b.SalesMan"}, {"Taxable", "b.Taxable"},
            {"NonTaxable", "b.NonTaxable"}, {"GrossAmt", "b.GrossAmt"}, {"Discount", "b.Discount"}, {"TaxAmt", "b.TaxAmt"},
            {"CessOnTax", "b.Astamt"}, {"OtherExpense", "b.OtherExpense"}, {"Accounts", "b.Accounts"},
            {"CashDiscount", "b.CashDiscount"}, {"SaleAmount", "b.SaleAmount"}, {"NetAmount", "b.NetAmount"},
            {"RoundOff", "b.RoundOFF"}, {"ItemDiscountTotal", "b.ItemDiscountTotal"}, {"BillAmt", "b.BillAmt"},
            {"UserNarration", "b.UserNarration"}, {"Cancelled", "b.Cancelled"}};
}

// One row for each item line, joined to its head by InvId. The views that use it are not DISTINCT,
// because two equal lines on one bill must both count in a total.
Columns salesLines()
{
    return {{"InvId", "si.InvID"}, {"ScheduleNo", "si.ScheduleNo"}, {"CommCode", "i.CommCode"}, {"ItemCode", "i.ItemCode"},
            {"ItemName", "i.ItemName"}, {"ProductType", "i.ProductType"}, {"SerialNos", "si.SerialNos"},
            {"Category", "c.Category"}, {"Unit", "i.Unit"}, {"Manufacturer", "i.Manufacturer"}, {"Qty", "si.Qty"},
            {"Free", "si.Free"}, {"BatchCode", "si.BatchCode"}, {"TaxPer", "si.TaxPer"}, {"MRP", "si.mrp"},
            {"Rate", "si.rate"}, {"Prate", "si.Prate"}, {"iAmount", "si.Amount"}, {"IDiscount", "si.Discount"},
            {"ItemDiscount", "si.ItemDiscount"}, {"iCessPer", "si.iCessPer"}, {"iCessOnTax", "si.ICessOnTax"},
            {"ItemDiscountPer", "si.ItemDiscountPer"}, {"RateInclusive", "si.RateInclusive"},
            {"ITaxableAmount", "si.iTaxableAmount"}, {"iTaxAmount", "si.TaxAmount"}, {"INetAmount", "si.iNetAmt"}};
}

// Purchase and Repacking share this list apart from one place in the middle: repacking has the
// voucher type again as Expr1 where a purchase has its taxable and non-taxable amounts. That makes
// 16 + 2 + 9 = 27 columns for Purchase and 16 + 1 + 9 = 26 for Repacking.
Columns purchaseHead(bool repacking)
{
    Columns c{{"InvId", "b.InvId"}, {"InvNo", "b.InvNo"}, {"VchDate", "b.InvDate"}, {"VchType", "b.VchType"},
              {"SortNumber", "b.SortNumber"}, {"MOP", "b.MOP"}, {"TaxType", "b.TaxTYpe"}, {"Party", "b.Party"},
              {"LAliasName", "l.LAliasName"}, {"Address", "l.Address"}, {"Phone", "l.Phone"}, {"Email", "l.Email"},
              {"TinNo", "l.Fax"}, {"Area", "l.Area"}, {"MobileNo", "l.MobileNo"}, {"Discount", "b.Discount"}};
    if (repacking)
        c.push_back({"Expr1", "b.VchType"});
    else
        c.insert(c.end(), {{"TaxableAmount", "b.TaxableAmount"}, {"NontaxableAmount", "b.NonTaxableAmount"}});
    // Cancelled is a constant 0 here, so a condition such as Cancelled = 0 can be used on this
    // view as on Sales. The word in braces is no SQL type; it goes to execDdl as it stands.
    c.insert(c.end(), {{"CessOnTax", "b.CessOnTax"}, {"OtherExpense", "b.OtherExpense"}, {"Accounts", "b.Accounts"},
                       {"CashDiscount", "b.CashDiscount"}, {"GrossAmount", "b.GrossAmount"}, {"RoundOff", "b.RoundOff"},
                       {"ItemDiscountTotal", "b.ItemDiscountTotal"}, {"BillAmount", "b.BillAmount"},
                       {"Cancelled", "CAST(0 AS {INT})"}});
    return c;
}

// A repacking line has no ScheduleNo, CommCode or CostRate but ends with the voucher type, which
// gives 26 columns against 28 for a purchase line. VchType needs the voucher as b in the FROM
// text.
Columns purchaseLines(bool repacking)
{
    Columns c{{"InvId", "pi.InvID"}};
    if (!repacking)
        c.insert(c.end(), {{"ScheduleNo", "i.ScheduleNo"}, {"CommCode", "i.CommCode"}});
    c.insert(c.end(), {{"ItemCode", "i.ItemCode"}, {"ItemName", "i.ItemName"}, {"ProductType", "i.ProductType"},
                       {"SerialNos", "pi.SerialNos"}, {"Category", "c.Category"}, {"Unit", "i.Unit"},
                       {"Manufacturer", "i.Manufacturer"}, {"Qty", "pi.Qty"}, {"Free", "pi.Free"},
                       {"BatchCode", "pi.BatchCode"}, {"TaxPer", "pi.TaxPer"}});
    if (!repacking)
        c.push_back({"CostRate", "pi.CostRate"});
    c.insert(c.end(), {{"MRP", "pi.MRP"}, {"PRate", "pi.Prate"}, {"Srate", "pi.Srate"}, {"iAmount", "pi.Amount"},
                       {"IDiscount", "pi.Discount"}, {"ItemDiscount", "pi.ItemDiscount"}, {"iCessPer", "pi.iCessPer"},
                       {"iCessOnTax", "pi.iCessOnTax"}, {"ItemDiscountPer", "pi.ItemDiscountPer"},
                       {"RateInclusive", "pi.RateInclusive"}, {"iTaxableAmount", "pi.ItaxableAmount"},
                       {"iTaxAmount", "pi.TaxAmount"}, {"NetAmount", "pi.NetAmount"}});
    if (repacking)
        c.push_back({"VchType", "b.VchType"});
    return c;
}

// The stock journal's key VchID is given out as InvID, the name journalLines() uses too, so head
// and lines join as they do in the sales views. EmpCode needs the employee join as e.
Columns journalHead()
{
    return {{"InvID", "j.VchID"}, {"VchNo", "j.VchNo"}, {"VchType", "j.VchType"}, {"VchDate", "j.VchDate"},
            {"Autonum", "j.AutoNum"}, {"MOP", "j.MOP"}, {"TaxType", "j.TaxType"}, {"Party", "j.Party"},
            {"LAliasName", "l.LAliasName"}, {"Address", "l.Address"}, {"Phone", "l.Phone"}, {"Email", "l.Email"},
            {"TinNo", "l.Fax"}, {"Area", "l.Area"}, {"MobileNo", "l.MobileNo"}, {"TaxAmt", "j.TaxAmt"},
            {"OtherExp", "j.OtherExp"}, {"TaxableAmount", "j.TaxableAmount"}, {"NonTaxableAmount", "j.NonTaxableAmount"},
            {"Accounts", "j.Accounts"}, {"CashDiscount", "j.CashDiscount"}, {"TransactionAmt", "j.Amount"},
            {"NetAmount", "j.NetAmount"}, {"GrossAmount", "j.GrossAmount"}, {"RoundOff", "j.RoundOff"},
            {"ItemDiscountTotal", "j.ItemDiscountTotal"}, {"CessOnTax", "j.AstAmount"}, {"EmpCode", "e.EmpCode"},
            {"Cancelled", "CAST(0 AS {INT})"}};
}

// Qty adds both directions, since a movement may fill only one of them: QtyIN 5 with a null QtyOut
// gives 5, where a plain sum with null would give null. It does not show the direction; QtyIN and
// QtyOut are also given apart for that.
Columns journalLines()
{
    return {{"InvID", "d.VchID"}, {"ItemCode", "i.ItemCode"}, {"ItemName", "i.ItemName"},
            {"Qty", "COALESCE(d.QtyIN, 0) + COALESCE(d.QtyOut, 0)"}, {"Unit", "i.Unit"}, {"Category", "c.Category"},
            {"Manufacturer", "i.Manufacturer"}, {"TaxAmount", "d.TaxAmount"}, {"Amount", "d.Amount"}, {"MRP", "d.mrp"},
            {"Prate", "d.Prate"}, {"Free", "d.Free"}, {"SerialNos", "d.SerialNos"}, {"BatchCode", "d.BatchCode"},
            {"iCessOnTax", "d.iCessOnTax"}, {"TaxInclusive", "d.TaxInclusive"}, {"iCessPer", "d.iCessPer"},
            {"SRate", "d.Srate"}, {"QtyOut", "d.QtyOut"}, {"QtyIN", "d.QtyIN"}, {"FreeIn", "d.FreeIn"},
            {"FreeOut", "d.FreeOut"}, {"TaxPer", "d.TaxPer"}, {"DisPer", "d.Disper"}, {"DisAmount", "d.DisAmount"},
            {"iTaxableAmount", "d.iTaxableAmount"}, {"BillDisAmount", "d.BillDisAmount"}, {"iNetAmount", "d.iNetAmount"},
            {"iGrossAmount", "d.iGrossAmount"}};
}

// The stock on hand of the item (and of the batch when batch is given) from its movements.
QString stockOnHand(const QString& batch)
{
    // A subquery for use inside a view that has the item as i. Movements of 10 in, 3 out and 2 out
    // give 10 - 3 - 2 = 5. The inner COALESCE handles a movement with one side empty, and the
    // outer one makes an item without movements 0, as SUM over no rows is null.
    QString sql = QStringLiteral("(SELECT COALESCE(SUM(COALESCE(h.QtyIN, 0) - COALESCE(h.QtyOut, 0)), 0) "
                                 "FROM tblStockHistory h WHERE h.ItemID = i.ItemID");
    // The text goes into the SQL as it is, so batch must be a column, such as s.BatchCode, and not
    // a batch's value.
    if (!batch.isEmpty())
        sql += QStringLiteral(" AND h.BatchCode = ") + batch;
    return sql + u')';
}

// With batches on, the rates come from the stock row and QOH counts that row's batch only;
// otherwise the rates are the item master's and QOH counts the whole item. The choice is fixed in
// the view's SQL, so a change of the setting takes effect only when the views are made again.
Columns stockColumns(bool batches)
{
    const QString itemStock = stockOnHand(QString());
    return {{"Category", "c.Category"}, {"BatchCode", "s.BatchCode"}, {"ItemCode", "i.ItemCode"}, {"ItemName", "i.ItemName"},
            {"Description", "i.Description"}, {"ProductType", "i.ProductType"}, {"ActiveStatus", "i.ActiveStatus"},
            {"Unit", "i.Unit"}, {"Prate", batches ? "s.pRate" : "i.Prate"}, {"SRate", batches ? "s.SRate" : "i.Srate"},
            {"Mrp", batches ? "s.Mrp" : "i.MRP"}, {"ROL", "i.ROL"}, {"Rack", "i.Rack"}, {"Manufacturer", "i.Manufacturer"},
            {"CommCode", "i.CommCode"}, {"QOH", batches ? stockOnHand(QStringLiteral("s.BatchCode")) : itemStock},
            {"SalesTaxPer", "i.GstPer"}, {"CSTPer", "i.CstPer"}, {"PurchaseTaxPer", "i.PSTPER"},
            {"Value", itemStock + (batches ? " * COALESCE(s.pRate, 0)" : " * COALESCE(i.Prate, 0)")}};
}

// Makes the descriptions anew on each call. The flag changes only the sources inside Stock, not a
// name or a column, so callers that want just names may pass either value. No view here reads from
// another, so their order does not matter to the database; it is the order ReportViewNames()
// gives.
std::vector<ViewDef> definitions(bool batches)
{
    // The item lines are joined even for the sales heads, so a bill with three lines comes out
    // three times, and a bill with no line does not come out at all. The heads are DISTINCT for
    // that reason.
    const QString salesFrom = QStringLiteral("tblSales b JOIN tblSalesItem si ON si.InvID = b.InvId "
                                             "JOIN tblItemMaster i ON i.ItemID = si.ItemId") +
                              kLedger + kCategory;
    const QString agent = QStringLiteral(" LEFT JOIN tblAgent a ON a.AgentID = b.AgentID");
    // For the line views only; the purchase heads read tblPurchase without its lines.
    const QString purchaseLinesFrom = QStringLiteral("tblPurchase b JOIN tblPurchaseItem pi ON pi.InvID = b.InvId "
                                                     "JOIN tblItemMaster i ON i.ItemID = pi.ItemId") +
                                      kCategory;
    const QString journalFrom = QStringLiteral("tblStockJournal j LEFT JOIN tblLedger l ON l.LID = j.LedgerID "
                                               "LEFT JOIN tblEmployeeMaster e ON e.EmpID = j.SalesManID");
    const QString journalLinesFrom = QStringLiteral("tblStockJournal j JOIN tblStockJournalDetail d ON d.VchID = j.VchID "
                                                    "JOIN tblItemMaster i ON i.ItemID = d.ItemID") +
                                     kCategory;
    // Column and list come in the order of the call: in(kQuotationTypes, "b.VchType") gives
    // "b.VchType IN ('Estimate','Quotation')".
    const auto in = [](const char* list, const char* column) { return QStringLiteral("%1 IN %2").arg(column, list); };
    const auto kind = [](const char* type) { return QStringLiteral("j.VchType IN ('%1')").arg(type); };

    std::vector<ViewDef> v;
    // The item is a left join, so a service voucher without an item still shows, with an empty
    // ItemName.
    v.push_back({"Service",
                 {{"VchId", "s.VchId"}, {"VchNo", "s.VchNo"}, {"Vchdate", "s.Vchdate"}, {"Party", "s.Party"},
                  {"MOP", "s.MOP"}, {"Amount", "s.Amount"}, {"STPer", "s.STPer"}, {"STAmount", "s.StAmount"},
                  {"ASTPer", "s.AstPer"}, {"ASTAMT", "s.ASTAMT"}, {"NetAmount", "s.NETAMOUNT"}, {"Narration", "s.Narration"},
                  {"ItemName", "i.ItemName"}, {"ItemNarration", "s.ServiceNarration"}},
                 "tblService s LEFT JOIN tblItemMaster i ON i.ItemID = s.ItemID"});
    // Reads the order and its ledger alone, without the lines, so no DISTINCT is needed. The
    // computer's name is given under two names, NodeName and COMPUTERNAME.
    v.push_back({"Orders",
                 {{"InvID", "b.InvId"}, {"InvNo", "b.InvNo"}, {"VchType", "b.VchType"}, {"VchDate", "b.InvDate"},
                  {"MOP", "b.MOP"}, {"TaxType", "b.TaxType"}, {"NodeName", "b.ComputerName"}, {"Party", "b.Party"},
                  {"LAliasName", "l.LAliasName"}, {"Phone", "l.Phone"}, {"TinNo", "l.Fax"}, {"Area", "l.Area"},
                  {"MobileNo", "l.MobileNo"}, {"Discount", "b.Discount"}, {"TaxAmt", "b.TaxAmt"},
                  {"OtherExpense", "b.OtherExpense"}, {"COMPUTERNAME", "b.ComputerName"}, {"SalesMan", "b.SalesMan"},
                  {"Taxable", "b.Taxable"}, {"NonTaxable", "b.NonTaxable"}, {"Accounts", "b.Accounts"},
                  {"RoundOff", "b.RoundOFF"}, {"ItemDiscountTotal", "b.ItemDiscountTotal"}, {"BillAmt", "b.BillAmt"},
                  {"GrossAmt", "b.GrossAmt"}, {"CessOnTax", "b.Astamt"}, {"Cancelled", "b.Cancelled"}},
                 "tblOrder b" + kLedger});
    // No column comes from tblOrder; the join is there to leave out lines whose order does not
    // exist.
    v.push_back({"OrdersItem",
                 {{"InvID", "oi.InvID"}, {"ItemCode", "i.ItemCode"}, {"ItemName", "i.ItemName"}, {"Qty", "oi.Qty"},
                  {"Unit", "i.Unit"}, {"Manufacturer", "i.Manufacturer"}, {"Category", "c.Category"},
                  {"TaxAmount", "oi.TaxAmount"}, {"Amount", "oi.Amount"}, {"MRP", "oi.MRP"}, {"Prate", "oi.Prate"},
                  {"Free", "oi.Free"}, {"SerialNos", "oi.SerialNos"}, {"BatchCode", "oi.BatchCode"},
                  {"ItemDiscount", "oi.ItemDiscount"}, {"iCessOnTax", "oi.ICessOnTax"},
                  {"ItemDiscountPer", "oi.ItemDiscountPer"}, {"RateInclusive", "oi.RateInclusive"}},
                 "tblOrder b JOIN tblOrderItem oi ON oi.InvID = b.InvId JOIN tblItemMaster i ON i.ItemID = oi.ItemId" +
                     kCategory});
    // Head and lines use the same type list, so a line in SalesItem has its bill in Sales. The
    // same holds for the pairs below.
    v.push_back({"Sales", salesHead(), salesFrom + agent, in(kSalesTypes, "b.VchType"), true});
    v.push_back({"SalesItem", salesLines(), salesFrom, in(kSalesTypes, "b.VchType")});
    // Quotations are kept in tblSales too and differ from sales only by their type, so they share
    // the sales columns and joins.
    v.push_back({"Quotation", salesHead(), salesFrom + agent, in(kQuotationTypes, "b.VchType"), true});
    v.push_back({"QuotationItem", salesLines(), salesFrom, in(kQuotationTypes, "b.VchType")});
    v.push_back({"Purchase", purchaseHead(false), "tblPurchase b" + kLedger, in(kPurchaseTypes, "b.VchType"), true});
    v.push_back({"PurchaseItem", purchaseLines(false), purchaseLinesFrom, in(kPurchaseTypes, "b.VchType")});
    v.push_back({"Repacking", purchaseHead(true), "tblPurchase b" + kLedger, "b.VchType IN ('Repacking')", true});
    v.push_back({"RepackingItem", purchaseLines(true), purchaseLinesFrom, "b.VchType IN ('Repacking')"});
    // The WHERE clause is what joins the ledger twice, as debit and as credit side; without it
    // each voucher would be paired with each combination of two ledgers. An entry shows only when
    // both of its ledgers exist.
    v.push_back({"Accounts",
                 {{"VchDate", "v.TrDate"}, {"TrType", "v.TrType"}, {"VchNo", "v.Particulars"},
                  {"UserNarration", "v.UserNarration"}, {"Debitledger", "L1.LAliasName"},
                  {"CreditLedger", "L2.LAliasName"}, {"AmountD", "v.AmountD"}, {"AmountC", "v.AmountC"}},
                 "tblVoucher v, tblLedger L1, tblLedger L2", "L1.LID = v.DrLID AND L2.LID = v.CrLID"});
    // With no condition, these two hold the journal's vouchers of whatever type; the four pairs
    // made in the loop below are parts of them.
    v.push_back({"StockMovement", journalHead(), journalFrom});
    v.push_back({"StockMovementItem", journalLines(), journalLinesFrom});
    // The same word serves as the view's name and as the voucher type it selects:
    // "StockAdjustment" makes the views StockAdjustment and StockAdjustmentItem, both with
    // j.VchType IN ('StockAdjustment'). Renaming a view here would therefore change its rows.
    for (const char* k : {"DeliveryNote", "ReceiptNote", "StockAdjustment", "PhysicalStock"}) {
        v.push_back({k, journalHead(), journalFrom, kind(k)});
        v.push_back({QString::fromLatin1(k) + "Item", journalLines(), journalLinesFrom, kind(k)});
    }
    // An inner join to the stock rows, so an item that has none is missing here; the ITEM view
    // reads the item master alone and still lists it.
    v.push_back({"Stock", stockColumns(batches),
                 "tblItemMaster i JOIN tblStock s ON s.ItemID = i.ItemID" + kCategory});
    v.push_back({"ITEM",
                 {{"ItemCode", "i.ItemCode"}, {"ItemName", "i.ItemName"}, {"Category", "c.Category"},
                  {"Description", "i.Description"}, {"Unit", "i.Unit"}, {"PRate", "i.Prate"}, {"SRate", "i.Srate"},
                  {"MRP", "i.MRP"}, {"gstPer", "i.GstPer"}, {"CSTPER", "i.CstPer"}, {"RateInclusive", "i.RateInclusive"},
                  {"PSTPer", "i.PSTPER"}, {"RateInclusivePurchase", "i.RateInclusivePurchase"}, {"ROL", "i.ROL"},
                  {"Rack", "i.Rack"}, {"Manufacturer", "i.Manufacturer"}, {"ActiveStatus", "i.ActiveStatus"},
                  {"ScheduleNo", "i.ScheduleNo"}, {"ProductType", "i.ProductType"}},
                 "tblItemMaster i" + kCategory});
    // The group is a left join, so a ledger without an account group stays in the list with empty
    // AccountGroup and Nature.
    v.push_back({"LEDGER",
                 {{"LID", "l.LID"}, {"LedgerName", "l.LName"}, {"LedgerAliasName", "l.LAliasName"},
                  {"AccountGroup", "g.AccountGroup"}, {"Nature", "g.Nature"}, {"groupName", "l.GroupName"},
                  {"Address", "l.Address"}, {"CreditDays", "l.CreditDays"}, {"Phone", "l.Phone"}, {"TaxNo", "l.Fax"},
                  {"Notes", "l.Notes"}, {"MobileNo", "l.MobileNo"}},
                 "tblLedger l LEFT JOIN tblAccountGroup g ON g.AccountGroupID = l.AccountGroupID"});
    return v;
}

// Writes each column as its source and name, for example "l.Fax AS TaxNo", in the order of the
// description, which thus becomes the view's column order.
QString createSql(const ViewDef& d)
{
    QStringList cols;
    for (const auto& [name, source] : d.columns)
        cols << source + QStringLiteral(" AS ") + QLatin1String(name);
    // The four texts go in with one arg() call, which fills the places in a single pass; with
    // chained calls, a percent sign and digit inside a column's source could be taken for a place.
    QString sql = QStringLiteral("CREATE VIEW %1 AS SELECT %2%3 FROM %4")
                      .arg(d.name, d.distinct ? QStringLiteral("DISTINCT ") : QString(), cols.join(QStringLiteral(", ")),
                           d.from);
    if (!d.where.isEmpty())
        sql += QStringLiteral(" WHERE ") + d.where;
    return sql;
}

// Serves ReportColumnLength() only; AddReportDDL() makes these columns without a width. A text
// column added there needs a row here as well, or its length reads as 0.
struct TextColumn {
    const char* name;
    int length;
};
// The text columns in their final widths; the later ones with the defaults older rows read.
const TextColumn kTextColumns[] = {
    {"FieldPosition", 3500}, {"ReportName", 200},  {"ReportHeading", 200},    {"ReportType", 50},
    {"SelectFields", 3000},  {"SortFields", 1000}, {"WhereFields", 1000},     {"QueryString", 3500},
    {"GroupField", 3500},    {"AliasField", 3500}, {"SortOrder", 3500},       {"SUBTOTAL", 3500},
    {"ConditionField", 3500}, {"GroupingFields", 3500}, {"CustomGroupingFields", 3500},
};

}  // namespace

// The name is compared without regard to case, so "reportname" gives 200. A result of 0 means that
// the column is not in the table of widths, as for SubGroupingMode, and must not be used as a
// limit.
int ReportColumnLength(const QString& column)
{
    for (const TextColumn& c : kTextColumns)
        if (column.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0)
            return c.length;
    return 0;
}

// Can be run again on a table that already exists: only what is missing is added. A new table is
// made with its 9 first columns and then gets the 10 later ones in the loop, so new and old tables
// go through the same steps.
void AddReportDDL(sd::Db& db)
{
    if (!db.tableExists(QStringLiteral("tblReports")))
        db.execDdl(QStringLiteral("CREATE TABLE tblReports (ReportID {INT} NOT NULL, FieldPosition {TEXT}, "
                                  "ReportName {TEXT}, ReportHeading {TEXT}, ReportType {TEXT}, SelectFields {TEXT}, "
                                  "SortFields {TEXT}, WhereFields {TEXT}, QueryString {TEXT}, "
                                  "CONSTRAINT PK_tblReports PRIMARY KEY (ReportID), "
                                  "CONSTRAINT IX_tblReports UNIQUE (ReportName))"));
    // A column with nullptr keeps its nulls. The other values are pasted into an UPDATE as SQL, so
    // a text needs its own quotes, as in "''".
    const struct {
        const char* column;
        const char* type;
        const char* olderRows;  // what a row made before the column existed reads
    } later[] = {
        {"GroupField", "{TEXT}", nullptr},           {"AliasField", "{TEXT}", nullptr},
        {"SortOrder", "{TEXT}", nullptr},            {"SUBTOTAL", "{TEXT}", "''"},
        {"ConditionField", "{TEXT}", "''"},          {"SubGroupingMode", "{INT}", "2"},
        {"GroupingFields", "{TEXT}", "''"},          {"CustomGroupingFields", "{TEXT}", "''"},
        {"blnDistinct", "{INT}", "0"},               {"blnShowDeactiveItems", "{INT}", "0"},
    };
    for (const auto& c : later) {
        if (!db.columnExists(QStringLiteral("tblReports"), QLatin1String(c.column)))
            db.execDdl(QStringLiteral("ALTER TABLE tblReports ADD %1 %2").arg(QLatin1String(c.column), QLatin1String(c.type)));
        // Runs on each call, not only when the column was just added, and touches only rows where
        // the value is null, so a value already set stays. It has to follow the ALTER TABLE, since
        // the column may not exist before.
        if (c.olderRows)
            db.exec(QStringLiteral("UPDATE tblReports SET %1 = %2 WHERE %1 IS NULL")
                        .arg(QLatin1String(c.column), QLatin1String(c.olderRows)));
    }
}

QStringList ReportViewNames()
{
    QStringList out;
    for (const ViewDef& d : definitions(false))
        out << d.name;
    return out;
}

// Finds the view without regard to case and gives its column names in the view's order; a name
// that is not defined here gives an empty list, not an error.
QStringList ReportViewColumns(const QString& view)
{
    for (const ViewDef& d : definitions(false))
        if (d.name.compare(view, Qt::CaseInsensitive) == 0) {
            QStringList out;
            for (const auto& c : d.columns)
                out << QLatin1String(c.first);
            return out;
        }
    return {};
}

// The batch setting in AppState must be loaded before this call, as it decides how Stock is
// written. With ignoreFailures a database error costs only the view at hand and the loop goes on;
// without it the first error leaves the function, and AddReportDDL() is not reached.
void CreateReportViews(sd::Db& db, bool ignoreFailures)
{
    for (const ViewDef& d : definitions(AppState.gblnBatchCode)) {
        try {
            // Dropped first because CREATE VIEW fails on a name that exists, and because an older
            // view may have other columns.
            db.execDdl(QStringLiteral("DROP VIEW IF EXISTS ") + d.name);
            db.execDdl(createSql(d));
        } catch (const sd::DbError&) {
            if (!ignoreFailures)
                throw;
        }
    }
    // Outside the try block, so an error in making tblReports reaches the caller even with
    // ignoreFailures.
    AddReportDDL(db);
}

}  // namespace companydb
