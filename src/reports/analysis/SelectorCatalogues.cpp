/*
 * Builds the catalogues that the report selector windows are laid out from, and holds two helpers
 * that work on the stock and order tables. CatalogueOf picks a window's branch, builds its tree
 * and stores a pointer to that window's settings function; passing a node's key to that pointer
 * gives the filters for a click. The key strings are the only link between a tree and its settings
 * function, so a key changed in one must change in the other. Building a catalogue runs no SQL:
 * the statements in it are text, and only StockVoucherTypes and FillOrderAmounts use the database.
 */
#include "reports/analysis/SelectorCatalogues.h"

#include <stdexcept>

namespace reports::analysis {

namespace {

// A leaf of the tree. Without a text the key doubles as the caption, so renaming such a key also
// changes what the user sees.
CatalogueNode report(const char* key, const char* text = nullptr)
{
    // The values go in by position (key, text, tag, group, children), so the field order of
    // CatalogueNode must not change without changing this line and the one in group().
    return {QLatin1String(key), QLatin1String(text ? text : key), {}, false, {}};
}

CatalogueNode group(const char* key, const char* text, QList<CatalogueNode> children, const char* tag = "")
{
    return {QLatin1String(key), QLatin1String(text), QLatin1String(tag), true, std::move(children)};
}

// Exact, case-sensitive comparison: a key that differs by one space or capital falls through to
// the settings function's last return.
bool in(const QString& key, std::initializer_list<const char*> keys)
{
    for (const char* k : keys)
        if (key == QLatin1String(k))
            return true;
    return false;
}

// Leaves the fixed entries empty. The params are bound to the question marks, so they must stand
// in the order in which the marks appear in the statement.
ListFill fromSql(const char* sql, const QString& top = {}, bool topChosen = false, sd::Params params = {})
{
    return {QLatin1String(sql), std::move(params), {}, top, topChosen};
}

ListFill fixedEntries(QStringList entries) { return {{}, {}, std::move(entries), {}, false}; }

// Built during static initialisation, so a catalogue must not be asked for from another file's
// static initialiser.
const QString kAll = QStringLiteral("<ALL>");

// Differs from shows(0) only by the keep flag: both have no filter bits, but shows(0) means that
// the report has no filters, while this means that those on screen stay.
Settings keepFilters()
{
    Settings s;
    s.keep = true;
    return s;
}

Settings shows(unsigned filters)
{
    Settings s;
    s.shown = filters;
    return s;
}

// The customer picker in the box.
Settings party(unsigned filters, const char* caption, Picker picker, const QString& layoutKey)
{
    // The search bit is added here, so callers pass just the other filters: kPeriod | kMain is 9
    // and becomes 13. The picker may also be None, which leaves a plain text box.
    Settings s = shows(filters | kSearch);
    s.searchCaption = QLatin1String(caption);
    s.picker = picker;
    s.layoutKey = layoutKey;
    return s;
}

Settings withList(unsigned filters, const char* caption, ListFill fill)
{
    // Adds the list bit itself, so that a list is not filled without being shown: kPeriod alone,
    // 1, becomes 3.
    Settings s = shows(filters | kList);
    s.listCaption = QLatin1String(caption);
    s.list = std::move(fill);
    return s;
}

// ---- The analysis window ----

QList<CatalogueNode> analysisTree(bool batchCodes)
{
    QList<CatalogueNode> reports = {report("Profit Statement"), report("Profit Statement BillWise"),
                                    report("Profit Statement SalesManWise"), report("Profitable Item"),
                                    report("Sales and Cash Movement", "Daily Sales Sheet")};
    // Appended at this point because the order of the list is the order of the tree: the batch
    // reports come sixth to eighth, ahead of the long run below.
    if (batchCodes)
        reports << report("Stock Balance Supplier Wise") << report("Stock Balance Supplier Wise FIFO")
                << report("Stock Details BatchWise");
    for (const char* key : {"Item Sales Summary", "Item Purchase Summary", "Transaction Statistics", "ListofAccounts",
                            "MonthlySummary", "Item Wise Profit Statement", "Sales vs Purchase Profit Analysis",
                            "Items sold on loss", "Sales Enquiry Datewise", "AgentWiseCommissionStatement",
                            "AgentWiseCollectionStatement", "Stock Migration", "Accounts Migration"})
        reports << report(key);
    reports << group("CustomerPoint", "CustomerPoint", {report("CustomerWisePointLedger"), report("All Customer List")});
    // The group takes its own copy of the list, so a report appended to it after this line would
    // not reach the tree.
    QList<CatalogueNode> roots = {group("Analysis Reports", "Analysis Reports", reports)};
    // These captions repeat those of the first group, so the keys carry the "Version 2" that tells
    // them apart. analysisSettings has no case for these keys and answers keep for them.
    if (batchCodes)
        roots << group("Profit Reports", "Profit Reports Version 2",
                       {report("Profit Statement Version 2", "Profit Statement"),
                        report("Profit Statement BillWise Version 2", "Profit Statement BillWise"),
                        report("Profit Statement SalesMan Wise Version 2", "Profit Statement SalesMan Wise"),
                        report("Profit Statement Category Wise Version 2", "Profit Statement Category Wise"),
                        report("Profit Statement Manufacturer Wise Version 2", "Profit Statement Manufacturer Wise")});
    return roots;
}

// The first matching case wins. Group keys, the two migration reports and the version 2 profit
// reports match none and end at keepFilters.
Settings analysisSettings(const QString& key)
{
    if (in(key, {"Profit Statement", "Sales and Cash Movement"}))
        return shows(kPeriod | kMain);
    if (in(key, {"Profit Statement BillWise", "CustomerWisePointLedger"})) {
        Settings s = party(kPeriod | kMain, "&Party:", Picker::Customers, QStringLiteral("Sales"));
        // The two reports share their filters, but the point ledger alone moves From to the start
        // of the financial year; the bill-wise profit leaves the date as it is.
        s.fromYearStart = key == QLatin1String("CustomerWisePointLedger");
        return s;
    }
    if (key == QLatin1String("All Customer List")) {
        Settings s = party(kPeriod | kMain, "&Party:", Picker::None, {});
        s.fromYearStart = true;
        return s;
    }
    if (key == QLatin1String("Stock Details BatchWise"))
        return party(kPeriod, "BatchCode:", Picker::None, {});
    if (in(key, {"Profit Statement SalesManWise", "Transaction Statistics", "Item Wise Profit Statement", "Items sold on loss"}))
        return shows(kPeriod);
    if (key == QLatin1String("MonthlySummary")) {
        Settings s = shows(kPeriod | kCheck);
        // This window's resets carry no check box caption, so it has to be set with the report.
        s.checkCaption = QStringLiteral("SUMMARY/DETAIL");
        return s;
    }
    // No entry is put on top, so the first supplier is the one chosen. The empty top and the false
    // are spelled out only to reach the params argument, which binds the group name.
    if (in(key, {"Stock Balance Supplier Wise", "Stock Balance Supplier Wise FIFO"}))
        return withList(kPeriod, "Supplier:",
                        fromSql("SELECT LID, LaliasName FROM tblLedger WHERE GroupName = ? AND LID NOT IN (45, 46, 47, 48) "
                                "ORDER BY LaliasName",
                                {}, false, {QStringLiteral("SUPPLIER")}));
    if (in(key, {"Item Sales Summary", "Item Purchase Summary"}))
        return withList(kPeriod, "Category:", fromSql("SELECT CategoryID, Category FROM tblCategories ORDER BY Category", kAll, true));
    if (in(key, {"AgentWiseCommissionStatement", "AgentWiseCollectionStatement"}))
        return withList(kPeriod, "Agent:", fromSql("SELECT AgentID, AgentCode FROM tblAgent ORDER BY AgentCode", kAll, true));
    // Here <ALL> is an ordinary first entry, not a top one. Fixed entries all have item data 0, so
    // only the text tells one status from another.
    if (key == QLatin1String("Sales Enquiry Datewise"))
        return withList(kPeriod, "Status:",
                        fixedEntries({kAll, QStringLiteral("Active"), QStringLiteral("Processed"), QStringLiteral("To Be Processed"),
                                      QStringLiteral("Discontinued"), QStringLiteral("Alternate Source")}));
    // No filter bits but keep is false: the previous report's filters are cleared rather than left
    // standing.
    if (in(key, {"Profitable Item", "ListofAccounts", "Sales vs Purchase Profit Analysis"}))
        return shows(0);
    return keepFilters();
}

// ---- The stock movement window ----

QList<CatalogueNode> stockMovementTree()
{
    // The caption "Party Wise" appears under two groups, so only the key tells the receipt report
    // from the delivery report.
    return {group("Stock Adjustment Reports", "Stock Adjustment Reports", {report("Stock Adjustment DayBook")}),
            group("Repacking Reports", "Repacking Reports", {report("Finished Products"), report("Raw Materials")}),
            group("Receipt Note Reports", "Receipt Note Reports",
                  {report("Receipt Note DayBook"), report("Receipt Note Item"), report("Receipt Note PartyWise", "Party Wise")}),
            group("Delivery Note Reports", "Delivery Note Reports",
                  {report("Delivery Note DayBook"), report("Delivery Note Item"), report("Delivery Note PartyWise", "Party Wise")}),
            group("Physical Stock Reports", "Physical Stock Reports",
                  {report("Physical Stock DayBook"), report("Physical Stock Item"), report("Physical Stock Detail")})};
}

// Unlike the analysis, return and service functions, this one ends in the period filter and not in
// keep, so a click on a group also shows the period.
Settings stockMovementSettings(const QString& key)
{
    if (key == QLatin1String("Receipt Note DayBook")) {
        Settings s = shows(kPeriod | kTaxPercent);
        s.taxCaption = QStringLiteral("TaxPercent:");
        // A list statement must give item data and then text. A percentage has no id, so a
        // constant 0 fills the first column and DISTINCT works on the rate alone: items at 5, 5
        // and 18 give <ALL>, 5, 18.
        s.taxPercent = fromSql("SELECT DISTINCT 0 AS ID, GstPer FROM tblItemMaster ORDER BY GstPer", kAll, true);
        return s;
    }
    if (in(key, {"Receipt Note Item", "Delivery Note Item", "Physical Stock Item", "Physical Stock Detail"}))
        return withList(kPeriod, "Category",
                        fromSql("SELECT CategoryID, Category FROM tblCategories ORDER BY Category", QStringLiteral("<All Item>"), true));
    // Here, and for the delivery note below, the report key is itself the layout key, so renaming
    // the key also changes which picker layout is asked for.
    if (key == QLatin1String("Receipt Note PartyWise"))
        return party(kPeriod, "Party:", Picker::Suppliers, key);
    if (key == QLatin1String("Delivery Note PartyWise"))
        return party(kPeriod, "Party:", Picker::Customers, key);
    return shows(kPeriod);
}

// ---- The return window ----

QList<CatalogueNode> returnTree()
{
    return {group("Sales Return Reports", "Sales Return Reports",
                  {report("Sales Return DayBook", "Sales Returns DayBook"), report("Sales Return DayBook Detail"),
                   report("Sales Return Item wise Summary"), report("Sales Return DayBook Detail Customer wise"),
                   report("Sales Return Category wise Summary"), report("Sales Return Manufacturer wise Summary")}),
            group("Sales Return Tax Reports", "Sales Return Tax Reports", {report("Sales Return Tax Statement")}),
            group("Purchase Return Reports", "Purchase Return Reports",
                  {report("Purchase Return DayBook", "Purchase Returns DayBook"), report("Purchase Return DayBook Detail"),
                   report("Purchase Return Item wise Summary"), report("Purchase Return DayBook Detail Supplier wise"),
                   report("Purchase Return Category wise Summary"), report("Purchase Return Manufacturer wise Summary")}),
            group("Purchase Return Tax Reports", "Purchase Return Tax Reports", {report("Purchase Return Tax Statement")})};
}

// The three group-level tax and return headings match no case and end at keepFilters, as does any
// key that is not in the tree.
Settings returnSettings(const QString& key)
{
    // Shared by the two day book cases. It has no top entry, so "All" is chosen simply because it
    // is the first row.
    const ListFill payment = fixedEntries({QStringLiteral("All"), QStringLiteral("Cash"), QStringLiteral("Credit")});
    if (in(key, {"Sales Return Category wise Summary", "Sales Return Manufacturer wise Summary", "Purchase Return Category wise Summary",
                 "Purchase Return Manufacturer wise Summary"}))
        return shows(kMain | kPeriod);
    if (in(key, {"Sales Return DayBook", "Purchase Return DayBook"}))
        return withList(kMain | kPeriod, "&MOP", payment);
    if (in(key, {"Sales Return DayBook Detail", "Purchase Return DayBook Detail"})) {
        // The salesman list is borrowed for the tax mode, which is why its caption is replaced
        // below; this window's resets do not set that caption. The bits add up to 57, and withList
        // makes them 59.
        Settings s = withList(kMain | kPeriod | kSalesMan | kTaxPercent, "&MOP", payment);
        s.salesManCaption = QStringLiteral("Tax Mode");
        // With no top entry the list opens on the first tax type, whereas the tax percentage below
        // opens on "ALL".
        s.salesMan = fromSql("SELECT DISTINCT 0 AS ID, TaxType FROM tblStockJournal ORDER BY TaxType");
        s.taxCaption = QStringLiteral("TaxPercent:");
        s.taxPercent = fromSql("SELECT DISTINCT 0 AS ID, TaxPer FROM tblStockJournalDetail ORDER BY TaxPer", QStringLiteral("ALL"), true);
        return s;
    }
    if (in(key, {"Sales Return DayBook Detail Customer wise", "Purchase Return DayBook Detail Supplier wise",
                 "Sales Return Item wise Summary", "Purchase Return Item wise Summary"})) {
        Settings s = party(kMain | kPeriod, "Cust&omer", Picker::Customers, QStringLiteral("Sales"));
        s.emptyText = true;
        // Only the two item-wise summaries set the box's id. The customer and supplier reports
        // leave the tag unset, so the id from an earlier click stays.
        if (key.contains(QLatin1String("Item wise")))
            s.tag = QStringLiteral("0");
        return s;
    }
    if (in(key, {"Sales Return Tax Statement", "Purchase Return Tax Statement"})) {
        // The check box is shown without a caption of its own, since the window's resets have
        // already set "Summary/Detail".
        Settings s = shows(kMain | kPeriod | kTaxPercent | kSalesMan | kCheck);
        s.taxCaption = QStringLiteral("TaxPercent:");
        s.taxPercent = fromSql("SELECT DISTINCT 0 AS ID, TaxPer FROM tblSalesItem ORDER BY TaxPer", QStringLiteral("ALL"), true);
        s.salesManCaption = QStringLiteral("Tax Mode");
        // "ALL" is offered on top but not chosen, so the list opens on the first tax type found
        // and the user has to pick "ALL".
        s.salesMan = fromSql("SELECT DISTINCT 0 AS ID, TaxType FROM tblSales ORDER BY TaxType", QStringLiteral("ALL"), false);
        return s;
    }
    return keepFilters();
}

// ---- The order window ----

QList<CatalogueNode> orderTree()
{
    // The order window's groups are the only ones given a tag. Both hold a report captioned "Item
    // wise", which the keys and the group's tag keep apart.
    return {group("Sales Order Reports", "Sales Order Reports",
                  {report("Sales Order DayBook Detail Customer", "Order DayBook Customer wise"),
                   report("Sales Order Item wise", "Item wise")},
                  "SalesOrder"),
            group("Purchase Order Reports", "Purchase Order Reports",
                  {report("Purchase Order DayBook Detail Supplier", "Order DayBook Supplier wise"),
                   report("Purchase Order Item wise", "Item wise")},
                  "PurchaseOrder")};
}

// The first three cases fall through to the shared settings at the end; any other key, a group
// included, returns early with the period alone and leaves the output choice visible.
Settings orderSettings(const QString& key)
{
    Settings s;
    if (key == QLatin1String("Sales Order DayBook Detail Customer"))
        s = party(kPeriod, "Customer", Picker::Customers, QStringLiteral("Sales"));
    else if (key == QLatin1String("Purchase Order DayBook Detail Supplier"))
        s = party(kPeriod, "Supplier", Picker::Suppliers, QStringLiteral("Purchase"));
    else if (in(key, {"Sales Order Item wise", "Purchase Order Item wise"}))
        s = party(kPeriod, "Item Name", Picker::Item, QStringLiteral("ORDER"));
    else
        return shows(kPeriod);
    s.emptyText = true;
    // Overwrites the id left by an earlier pick, so a customer's id is not taken for a supplier or
    // an item after changing report.
    s.tag = QStringLiteral("-1");
    // Works as a pair with resets.showOutput in CatalogueOf: each click first shows the output
    // choice again, and these reports then hide it.
    s.hideOutput = true;
    return s;
}

// ---- The service window ----

QList<CatalogueNode> serviceTree()
{
    // The group's key is "Ledger Reports" although its caption reads "Service Reports".
    // CatalogueOf selects the node by that key, so the two places must change together.
    return {group("Ledger Reports", "Service Reports",
                  {report("Service Wise"), report("SalesMan Wise"), report("Party Wise"), report("Service Consolidated Item"),
                   report("Service Consolidated")})};
}

Settings serviceSettings(const QString& key)
{
    // Code and name are joined into one text column, so code S1 and name Wash show as "S1 - Wash".
    // ORDER BY 2 sorts by that joined text, hence by code first. <ALL> is on top but the first
    // service is the one chosen.
    if (key == QLatin1String("Service Wise"))
        return withList(kPeriod, "Service:",
                        fromSql("SELECT DISTINCT ItemID, ItemCode || ' - ' || ItemName AS Item FROM tblItemMaster "
                                "WHERE ProductTypeID = ? ORDER BY 2",
                                kAll, false, {3}));
    if (key == QLatin1String("SalesMan Wise"))
        return withList(kPeriod, "Service:", fromSql("SELECT DISTINCT EmpID, EmpCode FROM tblEmployeeMaster ORDER BY EmpCode", kAll));
    // Parties are stored here as names without an id, so each row has item data 0 and the text
    // identifies the party.
    if (key == QLatin1String("Party Wise"))
        return withList(kPeriod, "Party:",
                        fromSql("SELECT DISTINCT 0 AS ID, Party FROM tblService ORDER BY Party", QStringLiteral("<None>")));
    if (in(key, {"Service Consolidated Item", "Service Consolidated"}))
        return shows(kPeriod);
    return keepFilters();
}

}  // namespace

// Each name listed here needs a branch in CatalogueOf, or asking for its catalogue throws.
QStringList CatalogueWindows()
{
    return {QLatin1String(kAnalysisWindow), QLatin1String(kStockMovementWindow), QLatin1String(kReturnWindow),
            QLatin1String(kOrderWindow), QLatin1String(kServiceWindow)};
}

// The branches set only what differs from the defaults in Catalogue. A select or click key must
// exist in the same branch's tree, and batchCodes matters to the analysis window alone.
Catalogue CatalogueOf(const QString& windowClass, bool batchCodes)
{
    Catalogue c;
    c.windowClass = windowClass;
    if (windowClass == QLatin1String(kAnalysisWindow)) {
        c.caption = QStringLiteral("Analysis  Report");
        c.tree = analysisTree(batchCodes);
        // The window selects the root group but opens with the settings of a report, because
        // analysisSettings answers keep for the group and would give no filters.
        c.selectKey = QStringLiteral("Analysis Reports");
        c.clickKey = QStringLiteral("Profit Statement");
        c.deleteEmptiesSearch = true;
        c.stockVoucherTypes = true;
        c.mainList = fromSql("SELECT VchTypeID, VchType FROM tblVchType WHERE ParentID IN (?, ?) ORDER BY VchTypeID", {}, false,
                             {QStringLiteral("Sales"), QStringLiteral("POS Billing")});
        // Makes the kMain bit count: in this window a report whose settings lack it hides the main
        // list.
        c.mainByFilter = true;
        c.hasMain = c.hasCheck = true;
        c.settings = analysisSettings;
    } else if (windowClass == QLatin1String(kStockMovementWindow)) {
        c.caption = QStringLiteral("Stock Movement Report");
        c.tree = stockMovementTree();
        c.selectKey = c.clickKey = QStringLiteral("Stock Adjustment DayBook");
        c.escapeCloses = true;
        c.hasSalesMan = c.hasTaxPercent = true;
        // The resets run before the report's settings, so everything but the period is hidden
        // first and a report needs to name only the filters it adds.
        c.resets.periodOnly = c.resets.hideLists = true;
        c.resets.salesManCaption = QStringLiteral("SalesMan:");
        c.searchTip = QStringLiteral("Keep the text blank to view all ...");
        c.settings = stockMovementSettings;
    } else if (windowClass == QLatin1String(kReturnWindow)) {
        c.caption = QStringLiteral("Sales Return Report");
        c.tree = returnTree();
        // A group is used as the click key, and returnSettings answers keep for it, so the opening
        // state is the one the resets leave.
        c.selectKey = c.clickKey = QStringLiteral("Sales Return Reports");
        c.stockVoucherTypes = true;
        c.mainList = fixedEntries({QStringLiteral("All"), QStringLiteral("Sales"), QStringLiteral("Petty Sales"), QStringLiteral("Quotation")});
        c.hasMain = c.hasSalesMan = c.hasTaxPercent = c.hasCheck = true;
        c.resets.showMain = c.resets.hideLists = true;
        c.resets.checkCaption = QStringLiteral("Summary/Detail");
        c.searchTip = QStringLiteral("Keep the text blank to view all ...");
        c.settings = returnSettings;
    } else if (windowClass == QLatin1String(kOrderWindow)) {
        c.caption = QStringLiteral("Order Report");
        c.tree = orderTree();
        c.selectKey = c.clickKey = QStringLiteral("Sales Order DayBook Detail Customer");
        c.escapeCloses = true;
        // Only a request: the catalogue does not call FillOrderAmounts, which needs a database.
        c.fillOrderAmounts = true;
        c.resets.periodOnly = c.resets.showOutput = true;
        c.resets.checkCaption = QStringLiteral("Summary/Detail");
        c.resets.salesManCaption = QStringLiteral("SalesMan:");
        c.searchTip = QStringLiteral("Keep the text blank to view all ...");
        c.settings = orderSettings;
    } else if (windowClass == QLatin1String(kServiceWindow)) {
        c.caption = QStringLiteral("Service  Report");
        c.tree = serviceTree();
        c.selectKey = QStringLiteral("Ledger Reports");
        c.clickKey = QStringLiteral("Service Wise");
        c.stockVoucherTypes = true;
        c.settings = serviceSettings;
    } else {
        throw std::invalid_argument("no report selector " + windowClass.toStdString());
    }
    return c;
}

QStringList StockVoucherTypes(sd::Db& db)
{
    // Each step seeks the next type on the voucher index, so a year of movements costs one seek a type.
    QStringList types;
    // With the types Purchase, Sales, Sales the first MIN gives Purchase, the next step gives
    // Sales, and the one after finds nothing greater and gives NULL. The inner NULL test stops the
    // recursion there and the outer one drops that last row. An empty table gives NULL at once and
    // so an empty list.
    db.eachValues(QStringLiteral("WITH RECURSIVE t(v) AS (SELECT MIN(VchType) FROM tblStockHistory "
                                 "UNION ALL SELECT (SELECT MIN(VchType) FROM tblStockHistory WHERE VchType > t.v) FROM t "
                                 "WHERE t.v IS NOT NULL) SELECT v FROM t WHERE v IS NOT NULL"),
                  {}, [&types](const QSqlQuery& q) {
                      types << q.value(0).toString();
                      return true;
                  });
    return types;
}

void FillOrderAmounts(sd::Db& db)
{
    sd::Transaction unit(db);
    // An order with BillAmt NULL and BillAmount 250 ends with 250 in both and is then passed over
    // by the second update. Orders with both amounts set, even if unequal, or with neither are
    // left alone, so running this again changes nothing.
    db.exec(QStringLiteral("UPDATE tblOrder SET BillAmt = BillAmount WHERE BillAmt IS NULL AND BillAmount IS NOT NULL"));
    db.exec(QStringLiteral("UPDATE tblOrder SET BillAmount = BillAmt WHERE BillAmount IS NULL AND BillAmt IS NOT NULL"));
    // Reached only when neither update has thrown, so one column is not committed as filled
    // without the other.
    unit.commit();
}

}  // namespace reports::analysis
