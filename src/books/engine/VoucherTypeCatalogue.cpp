/*
 * Works out which settings, tabs, lists and column widths a voucher kind is offered, and turns
 * ticked settings and widths into semicolon-separated text and back. LoadCustomisationDet maps the
 * kind to a group through GroupOf, walks that group's sequence of row numbers into kRows, drops
 * the rows whose condition is not met, and then fills in the rest of the offer by group.
 * TickedRows and BuildSettings work on the offered rows and compare tokens without regard to case.
 * WidthText and ApplyWidthText share one layout, whose first part belongs to the row at index 1.
 */
#include "books/engine/VoucherTypeCatalogue.h"

#include "core/AppState.h"
#include "core/Figures.h"

#include <QSet>

namespace books::vchtype {

namespace {

struct Row {
    const char* caption;
    const char* token;
    // Set where the token is offered in upper case: MblnShowQuickReceipt becomes
    // MBLNSHOWQUICKRECEIPT, while BlnDeliveryNote keeps its spelling. It affects only the text
    // written, since tokens are compared in upper case either way.
    bool capitals;
};

// Every distinct row of the catalogue; the group sequences name them by position, from 1.
const Row kRows[] = {
    {"Print Immediately After Save", "BLNPRINTIMMEDIATELY", false},
    {"Print Confirmation", "BLNPRINTCONFIRMATION", false},
    {"Open Cash Drawer Without Print", "BLNOPENCASHDRAWER", false},
    {"Focus To First Grid Cell After Save", "BLNFOCUSTOFIRSTCOLUMNAFTERSAVE", false},
    {"Enable Quick Receipt field", "MblnShowQuickReceipt", true},
    {"Show Preview Before Print", "BLNSHOWPREVIEW", false},
    {"Show Bill Narration", "BLNNARRATION", false},
    {"Show Delivery Note", "BlnDeliveryNote", false},
    {"Show Customer Points", "BLNCustomerPoints", false},
    {"Show Customer Address", "BLNPARTYDETAILS", false},
    {"Party Smart Search Assistant", "BlnSmartSearchAssistantParty", true},
    {"ItemWise agent Commission instead of Billwise Commission", "BLNSALESSTAFF", false},
    {"Show Other Expense", "BLNOTHEREXPENSE", false},
    {"Show Cash Discount", "BLNCASHDISCOUNT", false},
    {"Show Special Discount", "BLNSPECIALDISCOUNT", false},
    {"Show Addiitional Discount", "BLNADDITIONALDISCOUNT", false},
    {"ShowCustomerRates", "MblnShowCustomerRates", true},
    {"Show Free Qty ", "BLNFREE", false},
    {"Calculate Tax for Free", "blnFreeTax", true},
    {"Edit Sales Rate", "BLNEDITSRATE", false},
    {"Edit MRP Rate", "BLNEDITMRP", false},
    {"Summarise Duplicate Items", "blnSummariseSales", true},
    {"Summarise Items in print (Ignore BatchCode)", "blnSummariseInprint", true},
    {"Negative Qty Required (Return/replacement) ", "BlnNegativeQtyRequired", true},
    {"Show Batched with Negative Qty Required", "BlnShowBatchWithNegativeQty", true},
    {"Restrict Reprint", "blnRestrictreprint", true},
    {"Fill RawMaterials Of GroupItem", "blnFillRawMaterials", true},
    {"Show Local Items by Default", "blnShowLocalItems", true},
    {"Use BatchCode as BarCode", "BlnUseBatchCodeasBarCode", true},
    {"Set Focus to Next Row Instead of Next Column after Barcode Scanning", "blnFocustoNextRow", true},
    {"Show Zero Stock MRP", "BlnShowZeroStockMRP", true},
    {"Enable Pole Display", "blnEnablePoleDisplay", true},
    {"Enable Weighing Machine For Barcode Reading", "blnEnableWeighingmachine", true},
    {"Enable Weighing Reading to QTY column", "blnEnableWeighitReading", true},
    {"Show PriceList", "blnPricellist", true},
    {"Rate Discount", "blnRateDiscount", true},
    {"Price List Auto Change ", "BLNPRICELISTAUTOCHANGE", false},
    {"Show FIFO Rates", "BLNSHOWFIFORATES", false},
    {"Show Order and Despatch Details", "BLNORDERINFO", false},
    {"Calculate Coolie", "BLNCOOLIE", false},
    {"Ignore Expiry", "BLNIGNOREEXPIRY", false},
    {"Show Cash Desk on Save", "BLNCASHDESK", false},
    {"Enable Scanning Customer Card", "EnableScanCustomerCard", true},
    {"Reject Zero Value Voucher", "BLNREJECTZEROVALUEVOUCHER", false},
    {"Reject Zero Value Item Entry", "BLNREJECTZEROVALUEITEMENTRY", false},
    {"DisableChangingVoucherDate", "BLNDisableDateEditing", false},
    {"ShowExtraAccounts", "BLNEXTRAACCOUNTS", false},
    {"SaveLastEnteredExtraAccounts", "BLNSAVEEXTRAACCOUNTS", false},
    {"ShowProfit", "BLNSHOWROFIT", false},
    {"ShowProfitOnKeyPress[F11]", "blnShowProfitOnKeyPress", false},
    {"BlockDuplicateBillNumbers", "blnBlockDuplicates", false},
    {"ShowItemPrateOnKeyPress[F11]", "BLNSHOWITEMPRATE", false},
    {"AutoCalculateSRateMRP On CRate", "BLNAutocalculateOnCRate", false},
    {"Show Unit conversion", "blnUnitConversion", true},
    {"Show Receipt Note", "BlnDeliveryNote", false},
    {"Update BatchCode to ItemMaster", "BlnUpdateBatchtoItemMaster", false},
    {"Change Tax Inclusive Exclusive", "BlnChangeTaxInclExcl", true},
    {"Update ItemMaster Prate, Srate, MRP ", "BLNUPDATEITEMMASTERRATES", false},
    {"Use P Rate For Caculations", "BLNSHOWITEMPRATE", false},
    {"Sale Mode", "BLNSALEMODE", false},
    {"Show Language", "BLNSHOWLANGUAGE", false},
    {"Reference No", "BLNREFNO", false},
    {"Cheque Details", "BLNCHEQUEDETAILS", false},
    {"ChequePrinting", "BLNCHEQUEPRINTING", false},
    {"Show Ledger Balances", "BLNSHOWLEDGERBALANCES", false},
    {"Display ledger Balance on selection", "BlnShowRatesInBaseCurrency", true},
    {"Sales Staff", "BLNSALESSTAFF", false},
    {"Show Salary Advance", "MblnShowCustomerRates", false},
    {"Show Incentive Advance", "MBLNREGISTRATIONNO", false},
    {"Show Allowance Advance", "MblnShowInvoiceDiscount", false},
    {"Show Abscent By default Inspead of Present", "MblnShowInvoiceDiscount", false},
    {"Block Updation for Non Admin Users", "MblnShowInvoiceDiscount", false},
};

// The sequences name rows by number, so a row added or removed in the middle shifts every later
// one. This catches a changed count only; the order has to be kept by hand.
static_assert(std::size(kRows) == 72);

// A row of a group's sequence and the condition it needs.
enum Cond { Always, Tax, Agents, PriceLists, BatchCodes, MultiRates, NotCombined, NotOpening, NotDeliveryNote };
// The row counts from 1, as LoadCustomisationDet reads kRows[row - 1]; a 0 would read before the
// table.
struct Step {
    int row;
    Cond cond;
};

// Gives the rows a group may show, in the order they are offered, with their conditions attached
// but not yet tested. Appending a whole vector with << adds its steps at the end, so conditional
// steps can stand between runs of unconditional ones.
QVector<Step> sequence(Group g)
{
    auto plain = [](std::initializer_list<int> rows) {
        QVector<Step> out;
        for (int r : rows)
            out.push_back({r, Always});
        return out;
    };
    switch (g) {
    case Group::Sales: {
        // Sales goes through rows 1 to 52 in table order. With every company switch false, rows
        // 12, 19, 29, 30, 31 and 35 drop out and 46 remain; row 28 stays, as it needs
        // itemsCombined to be false.
        QVector<Step> s = plain({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
        s << Step{12, Agents} << plain({13, 14, 15, 16, 17, 18}) << Step{19, Tax} << plain({20, 21, 22, 23, 24, 25, 26, 27})
          << Step{28, NotCombined} << Step{29, BatchCodes} << Step{30, BatchCodes} << Step{31, MultiRates}
          << plain({32, 33, 34}) << Step{35, PriceLists}
          << plain({36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52});
        return s;
    }
    case Group::Purchase: {
        QVector<Step> s = plain({1, 2, 6, 7, 18});
        // Row 55 carries the same token as row 8 in Sales under another caption, so the stored
        // setting is the same text for both groups.
        s << Step{19, Tax} << plain({53, 20, 27, 54, 55, 56}) << Step{28, NotCombined}
          << plain({57, 13, 44, 45, 46, 47, 58, 48});
        return s;
    }
    case Group::Returns: {
        QVector<Step> s = plain({1, 2, 4, 3, 6, 7, 13});
        s << Step{29, BatchCodes} << Step{18, Always} << Step{19, Tax} << plain({27, 44, 45, 46, 47, 48});
        return s;
    }
    case Group::Notes: {
        QVector<Step> s = plain({1, 2, 4, 6, 7, 59, 60});
        // The kind splits this group further: OpeningStock and Opening lose row 13, DeliveryNote
        // loses row 58, and ReceiptNote and StockAdjustment keep both.
        s << Step{29, BatchCodes} << Step{13, NotOpening} << Step{58, NotDeliveryNote} << Step{18, Always} << Step{19, Tax}
          << plain({27, 44, 45, 46});
        return s;
    }
    case Group::CounterBilling: {
        QVector<Step> s = plain({1, 2, 3, 42, 44, 61, 33, 22});
        s << Step{35, PriceLists} << plain({13, 14});
        return s;
    }
    case Group::Orders: return plain({1, 6, 44, 22});
    case Group::Repacking:
    case Group::PhysicalStock: return plain({1, 6, 44, 22, 58});
    case Group::ServiceReceipt: return plain({1, 6, 44});
    case Group::Accounts: return plain({1, 6, 62, 63, 64, 65, 66});
    case Group::SalesEnquiry:
    // GroupOf puts a kind it does not list under Other, so an unknown kind still gets these four
    // rows.
    case Group::Other: return plain({1, 6, 67, 44});
    case Group::Attendance: return plain({68, 69, 70, 71, 72});
    case Group::AttendanceRegister: return plain({68, 69, 70, 71});
    case Group::SalaryStatement: return plain({68, 69, 70});
    }
    return {};
}

// Only the last two conditions look at the kind, by exact spelling; the others read a company
// switch, and NotCombined reads its switch in reverse.
bool met(Cond c, const CompanySwitches& co, const QString& kind)
{
    switch (c) {
    case Always: return true;
    case Tax: return co.tax;
    case Agents: return co.agents;
    case PriceLists: return co.priceLists;
    case BatchCodes: return co.batchCodes;
    case MultiRates: return co.multiBatchRates;
    case NotCombined: return !co.itemsCombined;
    case NotOpening: return kind != QLatin1String("OpeningStock") && kind != QLatin1String("Opening");
    case NotDeliveryNote: return kind != QLatin1String("DeliveryNote");
    }
    return false;
}

// Splits stored settings into trimmed tokens, dropping empty parts but keeping case, order and
// repeats: " BLNFREE ;;BLNCOOLIE;" gives BLNFREE and BLNCOOLIE.
QStringList tokens(const QString& settings)
{
    QStringList out;
    for (const QString& p : settings.split(u';')) {
        const QString t = p.trimmed();
        if (!t.isEmpty())
            out << t;
    }
    return out;
}

}  // namespace

// Looks the kind up by its exact text, so "sales" or an empty kind falls to Other. No name stands
// in two lists, so their order does not matter; a name added to a second list would go to
// whichever comes first.
Group GroupOf(const QString& k)
{
    static const QList<QPair<Group, QStringList>> groups = {
        {Group::Attendance, {"Attendance"}},
        {Group::SalaryStatement, {"SalaryStatement"}},
        {Group::Accounts,
         {"Payment Salary", "Petty Cash Payments", "Assets Purchase", "Cash Deposit", "Receipt Cheque", "Payment Cheque",
          "Receipt", "Payment", "Contra", "Journal", "Debit Note", "Credit Note"}},
        {Group::Sales, {"Sales"}},
        {Group::Purchase, {"Purchase"}},
        {Group::Returns, {"SalesReturn", "PurchaseReturn"}},
        {Group::Notes, {"DeliveryNote", "ReceiptNote", "OpeningStock", "Opening", "StockAdjustment"}},
        {Group::Orders, {"PurchaseOrder", "SalesOrder"}},
        {Group::Repacking, {"Repacking"}},
        {Group::PhysicalStock, {"PhysicalStock"}},
        {Group::CounterBilling, {"POS Billing", "POS"}},
        {Group::ServiceReceipt, {"Service Receipt", "ServiceReceipt"}},
        {Group::AttendanceRegister, {"AttendanceRegister"}},
        {Group::SalesEnquiry, {"SalesEnquiry"}},
    };
    for (const auto& [g, names] : groups)
        if (names.contains(k, Qt::CaseSensitive))
            return g;
    return Group::Other;
}

// Each name is spelled as in GroupOf, and a different spelling here would land in Group::Other.
// GroupOf also knows kinds left out here, such as OpeningStock and Attendance.
QStringList ParentKinds()
{
    return {"Sales",        "Purchase",         "SalesReturn",     "PurchaseReturn",    "DeliveryNote",
            "ReceiptNote",  "StockAdjustment",  "SalesOrder",      "PurchaseOrder",     "Repacking",
            "PhysicalStock", "POS Billing",     "ServiceReceipt",  "SalesEnquiry",      "Receipt",
            "Payment",      "Contra",           "Journal",         "Receipt Cheque",    "Payment Cheque",
            "Cash Deposit", "Payment Salary",   "Petty Cash Payments", "Assets Purchase", "Debit Note",
            "Credit Note"};
}

// Cuts at the first underscore only, so "7_BLN_FREE" gives "BLN_FREE". Text without an underscore
// gives an empty string, as does one that ends at it.
QString TokenOf(const QString& rowText)
{
    const int at = rowText.indexOf(u'_');
    return at < 0 ? QString() : rowText.mid(at + 1);
}

// Reads the switches at the moment of the call. LoadCustomisationDet looks only at the switches it
// is handed, so a later change in AppState needs a new call.
CompanySwitches CompanySwitches::FromAppState()
{
    CompanySwitches c;
    c.tax = AppState.gblnTaxEnabled;
    c.agents = AppState.gblnAgent;
    c.priceLists = AppState.gblnPriceList;
    c.batchCodes = AppState.gblnBatchCode;
    c.multiBatchRates = AppState.gblnMultiBatchRates;
    c.itemsCombined = AppState.gblnShowItemCombined;
    return c;
}

// Builds the offer in three steps: values common to the groups, then the settings whose conditions
// hold, then the switch that replaces or adds to the common values for the group. The order
// matters, since Purchase and Accounts overwrite the lists of mop set at the top. Flags that a
// case does not set keep the defaults of Offer.
Offer LoadCustomisationDet(const QString& kind, const CompanySwitches& co)
{
    Offer o;
    o.group = GroupOf(kind);
    o.mop = {"Cash", "Credit", "Card", "Mixed"};
    o.itemClasses = {{"Stock Item", 0}, {"NON-STOCK ITEM", 1}, {"LABOUR", 2}, {"SERVICE", 3}, {"Description ONLY", 0}};
    // An empty kind still gets the settings of Group::Other, but no print schemes.
    o.printSchemes = !kind.isEmpty();
    o.taxModes = {"<None>", "VAT", "CST", "TaxOnMRP"};
    for (const Step& s : sequence(o.group)) {
        if (!met(s.cond, co, kind))
            continue;
        const Row& r = kRows[s.row - 1];
        const QString token = QString::fromLatin1(r.token);
        o.settings.push_back({QString::fromLatin1(r.caption), r.capitals ? token.toUpper() : token});
    }
    // The first of the five tabs is on for every group; the arguments set the other four in order.
    auto tabs = [&o](bool t1, bool t2, bool t3, bool t4) { o.tabs = {{true, t1, t2, t3, t4}}; };
    auto salesDefaults = [&o, &co] {
        o.showMOP = o.showSalesMan = o.showStaff = true;
        o.showTaxMode = co.tax;
        o.showAgent = co.agents;
        o.showPriceList = co.priceLists;
    };
    auto widths = [&o](QVector<WidthRow> rows) {
        o.widthsFilled = true;
        o.widths = std::move(rows);
    };
    switch (o.group) {
    case Group::Sales:
        tabs(true, true, true, true);
        salesDefaults();
        o.showResetBillNo = true;
        o.showAccountGroups = false;
        widths({{"Column", "Width"},   {"ItemCode", "2000"},    {"Itemname", "2000"},        {"BatchCode", "2000"},
                {"SerialNos", "2000"}, {"Expiry", "1300"},      {"MRP", "1000"},             {"Qty", "1000"},
                {"Free", "1000"},      {"Rate", "1200"},        {"ItemDiscountPer", "1000"}, {"ItemDiscount", "1500"},
                {"Amount", "1800"},    {"BillDisc", "1800"},    {"TaxPer", "1000"},          {"TaxableAmt", "2000"},
                {"Taxamount", "2000"}, {"CessAmt", "2000"},     {"iCessPer", "800"},         {"FreeTax", "2000"},
                {"NetAmount", "2000"}});
        break;
    case Group::Purchase:
        tabs(true, true, true, true);
        o.mop = {"Cash", "Credit"};
        o.taxModes = {"<None>", "VAT", "CST", "UNREGISTERED", "VAT ExDuty", "CST ExDuty", "CST C Form", "TaxOnMRP"};
        o.showMOP = true;
        o.showTaxMode = co.tax;
        o.showStaff = false;
        o.showAccountGroups = false;
        widths({{"Column", "Width"},     {"CItemCode", "2000"}, {"CItemname", "2000"},       {"BatchCode", "2000"},
                {"SerialNos", "2000"},   {"Expiry", "1300"},    {"MRP", "1000"},             {"Qty", "1000"},
                {"Weight", "1000"},      {"Free", "1000"},      {"Rate", "1200"},            {"ItemDiscountPer", "1000"},
                {"ItemDiscount", "1500"}, {"Amount", "1800"},   {"BillDisc", "1800"},        {"TaxPer", "1000"},
                {"TaxableAmt", "2000"},  {"Taxamount", "2000"}, {"CessAmt", "2000"},         {"iCessPer", "800"},
                {"FreeTax", "2000"},     {"NetAmount", "2000"}});
        break;
    case Group::Returns:
        tabs(true, true, true, true);
        salesDefaults();
        o.showAccountGroups = false;
        o.showNegativeBalance = kind != QLatin1String("SalesReturn");
        break;
    case Group::Notes:
        tabs(true, true, true, true);
        salesDefaults();
        o.showAccountGroups = false;
        o.showRoundOff = kind != QLatin1String("OpeningStock") && kind != QLatin1String("Opening");
        o.showNegativeBalance = kind != QLatin1String("ReceiptNote") && kind != QLatin1String("StockAdjustment");
        break;
    case Group::CounterBilling:
        tabs(true, true, true, false);
        salesDefaults();
        o.showDiscountMode = false;
        o.showAccountGroups = false;
        o.widthsShown = true;
        o.showPOSLayout = true;
        o.itemSearchEnabled = false;
        widths({{"ItemCode           ", "1500"}, {"batchCode          ", "1000"}, {"ItemName           ", "2200"},
                {"Qty", "800"}, {"Rate", "800"}, {"NetAmount", "800"}});
        break;
    case Group::Accounts:
        tabs(false, true, true, true);
        // Accounts vouchers reuse the mop list for the default side: the label changes with it,
        // and Dr and Cr take the place of Cash, Credit, Card and Mixed.
        o.tab4Caption = QStringLiteral("AccountGroup");
        o.mopLabel = QStringLiteral("Debit/Credit(Default):");
        o.mop = {"Dr", "Cr"};
        o.showMOP = true;
        o.showItemClasses = false;
        break;
    case Group::Orders:
    case Group::Repacking:
    case Group::PhysicalStock:
    case Group::ServiceReceipt:
        tabs(false, true, false, false);
        o.showNegativeBalance = o.group != Group::PhysicalStock;
        break;
    case Group::Attendance:
        tabs(false, false, false, true);
        o.showStaff = false;
        break;
    case Group::SalaryStatement:
    case Group::AttendanceRegister:
    case Group::SalesEnquiry:
    case Group::Other:
        tabs(false, false, false, false);
        o.showStaff = false;
        break;
    }
    // Groups whose case did not call widths get the heading row alone, so ApplyWidthText puts
    // stored widths after it and not over it.
    if (!o.widthsFilled)
        o.widths = {{"Column", "Width"}};
    return o;
}

// The result runs parallel to rows, one flag per index. Whole tokens are compared, so a stored
// "blnfree" ticks BLNFREE but not BLNFREETAX. Stored tokens that no row offers are ignored here;
// BuildSettings carries them over.
QVector<bool> TickedRows(const QVector<SettingRow>& rows, const QString& generalSettings)
{
    QSet<QString> stored;
    for (const QString& p : tokens(generalSettings))
        stored.insert(p.toUpper());
    QVector<bool> out(rows.size(), false);
    for (int i = 0; i < rows.size(); ++i)
        out[i] = stored.contains(rows[i].token.toUpper());
    return out;
}

// Writes the ticked rows first, in row order, then the stored tokens that no row offers. With
// BLNFREE ticked, BLNNARRATION unticked and "BLNNARRATION;BLNFREETAX;" stored, the result is
// "BLNFREE;BLNFREETAX;". A setting hidden by a company switch, as BLNFREETAX is while tax is off,
// therefore survives the save.
QString BuildSettings(const QVector<SettingRow>& rows, const QVector<bool>& ticked, const QString& storedSettings)
{
    QString out;
    QSet<QString> written, offered;
    for (int i = 0; i < rows.size(); ++i) {
        const QString up = rows[i].token.toUpper();
        offered.insert(up);
        // Rows may share a token; it is written once if at least one of them is ticked. The call
        // to value(i) gives false past the end, so a short ticked list counts as unticked.
        if (ticked.value(i) && !written.contains(up)) {
            out += rows[i].token + u';';
            written.insert(up);
        }
    }
    for (const QString& p : tokens(storedSettings)) {
        const QString up = p.toUpper();
        // An offered token was already decided by its tick above; keeping it here would bring back
        // a setting the user has just cleared.
        if (offered.contains(up) || written.contains(up))
            continue;
        out += p + u';';
        written.insert(up);
    }
    return out;
}

// Starts at index 1, matching ApplyWidthText, and ends every part with a semicolon, which that
// method relies on: widths 2000 and 1300 after the first row give "2000;1300;".
QString WidthText(const QVector<WidthRow>& rows)
{
    QString out;
    for (int i = 1; i < rows.size(); ++i)
        out += fig::textUpTo(fig::value(rows[i].width), 6) + u';';
    return out;
}

// Part i goes to the row at index i + 1. Blank text changes nothing, and rows beyond the last part
// keep the width they had.
void ApplyWidthText(QVector<WidthRow>& rows, const QString& text)
{
    if (text.trimmed().isEmpty())
        return;
    QStringList parts = text.split(u';');
    // The closing semicolon leaves an empty last piece, which is dropped here. Text without that
    // semicolon would lose its last width: "2000;1300" sets only 2000.
    parts.removeLast();
    if (rows.isEmpty())
        rows.push_back({QStringLiteral("Column"), QStringLiteral("Width")});
    for (int i = 0; i < parts.size(); ++i) {
        // More parts than rows adds rows with a blank name: a heading and two columns given
        // "900;800;700;" end with a fourth row of width 700. One new row per pass is enough,
        // because the list is never empty here and the index grows by one.
        if (i + 1 >= rows.size())
            rows.push_back({QStringLiteral(" "), QString()});
        rows[i + 1].width = fig::textUpTo(fig::value(parts[i]), 6);
    }
}

}  // namespace books::vchtype
