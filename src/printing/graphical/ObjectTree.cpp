/*
 * Builds the ordered tree of objects that a print scheme for one voucher kind can hold.
 * BuildObjectTree empties the tree, looks the kind up in a fixed table, lets that row's build
 * function add sections and objects through a Builder, and hands out the row's ranges. A node's
 * position is simply the order in which it was added, so the order of the lists here is data: the
 * ranges are written as plain numbers and must be counted again when an entry is put in, taken out
 * or moved before their end.
 */
#include "printing/graphical/ObjectTree.h"

#include <QStringList>
#include <initializer_list>

namespace printing {

// Resets the selection too, since add sets it only when the second node arrives.
void ObjectTree::clear()
{
    nodes_.clear();
    byKey_.clear();
    selected = 0;
}

// The size after the append is the new node's position. A key added twice keeps two nodes, but the
// lookup stays with the first of them.
int ObjectTree::add(const QString& key, const QString& text, int parent)
{
    nodes_.push_back({key, text, parent, QString(), false});
    const int index = nodes_.size();
    if (!byKey_.contains(key))
        byKey_.insert(key, index);
    // Position 2 is the first object under the first section, since position 1 is the section
    // itself.
    if (index == 2)
        selected = 2;
    return index;
}

// Both steps are checked because node does not check its index. A section has parent 0, which is
// not a valid position, so it gives an empty string just as a bad index does.
QString ObjectTree::parentKey(int index) const
{
    if (!valid(index) || !valid(node(index).parent))
        return QString();
    return node(node(index).parent).key;
}

namespace {

// One child: its key, and its caption when that differs from the key.
struct Child {
    const char* key;
    const char* text = nullptr;
};

// Adds nodes to a tree it does not own and remembers the last section, so boxes and child need no
// parent argument. Both expect a section call first; before one, last_ is 0 and their nodes would
// count as sections.
class Builder {
public:
    explicit Builder(ObjectTree& t) : t_(t) {}
    void section(const char* key, std::initializer_list<Child> children, const char* text = nullptr)
    {
        // The section goes in before its children, because its position is their parent. In Sales,
        // "Header" takes 1 and its eleven objects take 2 to 12.
        const int parent = t_.add(QString::fromLatin1(key), QString::fromLatin1(text ? text : key), 0);
        for (const Child& c : children)
            t_.add(QString::fromLatin1(c.key), QString::fromLatin1(c.text ? c.text : c.key), parent);
        last_ = parent;
    }
    // "Box1" to "Box10" (or "PHBox1" ...) under the last section.
    void boxes(const char* prefix)
    {
        // Ten positions are used up by each call, and these count in the ranges: in Sales,
        // "PHBox1" to "PHBox10" take 31 to 40.
        for (int i = 1; i <= 10; ++i) {
            const QString k = QString::fromLatin1(prefix) + QString::number(i);
            t_.add(k, k, last_);
        }
    }
    void child(const char* key, const char* text = nullptr)
    {
        t_.add(QString::fromLatin1(key), QString::fromLatin1(text ? text : key), last_);
    }

private:
    ObjectTree& t_;
    int last_ = 0;
};

// Takes positions 1 to 10, so "PageHeader" is node 11 in each kind that starts with it. One more
// object here would shift the ranges of Purchase, Return, Service and Accounts together.
void sectionHeaderShort(Builder& b)
{
    b.section("Header", {{"CompanyName"}, {"TIN No"}, {"CST No"}, {"LOGO", "Company Logo"}, {"CompanyAddress"},
                         {"TaxDeclaration"}, {"InvoiceHeader"}, {"CashBill"}, {"HSeperator", "<>"}});
}

// Serves Sales, SalesOrder and PurchaseOrder, so a change here touches three rows of the table.
// "PageHeader" is node 13, its objects and boxes run from 14 to 40, and "ItemDetails" is 41.
void buildSales(Builder& b)
{
    b.section("Header", {{"CompanyName"}, {"TIN No"}, {"CST No"}, {"PrintCopy"}, {"LOGO", "Company Logo"},
                         {"LOGO1", "Company Logo1"}, {"CompanyAddress"}, {"TaxDeclaration"}, {"InvoiceHeader"},
                         {"CashBill"}, {"HSeperator", "<>"}});
    b.section("PageHeader", {{"PageNo"}, {"PartyName"}, {"PartyCode"}, {"PartyAddress"}, {"PhoneNo"}, {"TaxNo"},
                             {"PartyCreditDays"}, {"PartyEmail"}, {"OrderDetails"}, {"DespatchDetails"},
                             {"DeliveryNote"}, {"Termsofdelivery"}, {"InvDate"}, {"InvNo"}, {"InvNoBarCode"},
                             {"InvTime"}, {"RefNo"}});
    b.boxes("PHBox");
    // The columns start at 42 with "SlNo" and end at 76 with "iSaving", which is the item range in
    // the table.
    b.section("ItemDetails",
              {{"SlNo"}, {"ScheduleNo"}, {"ItemName"}, {"ItemCode"}, {"ItemImage"}, {"Rack"}, {"Regional Language"},
               {"BatchCode"}, {"Expiry"}, {"SerialNumber"}, {"Description"}, {"MRP"}, {"UNIT"}, {"TaxPer"},
               {"Rate"}, {"SRate"}, {"PRate"}, {"RateINC"}, {"RateA"}, {"RateDisPer"}, {"RateDisAmt"}, {"Qty"},
               {"FreeQty"}, {"GrossVal"}, {"DiscAmt"}, {"ItemDiscAmt"}, {"ItemDisPer"}, {"NetVal"}, {"TaxAmt"},
               {"CessPer"}, {"CessAmt"}, {"Total"}, {"TotalC"}, {"TotalB"}, {"iSaving"}});
    // The footer starts at 77, behind both ranges, so objects can be added to it without counting
    // them again.
    b.section("ReportFooter",
              {{"Discount"}, {"DisPer"}, {"ItemDiscount"}, {"GrossAmount"}, {"TaxableTotal"}, {"NetValAmt"},
               {"TaxAmount"}, {"CessOnTax"}, {"ServiceTax"}, {"ServiceAmt"}, {"TotalAmount"}, {"NetAmount"},
               {"OtherExpense"}, {"Coolie"}, {"ServCharge"}, {"RateDiscount"}, {"CashDisPer"}, {"CashDiscount"},
               {"SPDisPer"}, {"SPDiscount"}, {"AdnlDisPer"}, {"AdnlDiscount"}, {"SaleAmount"}, {"RoundOff"},
               {"BillAmount"}, {"BillAmountFormatted"}, {"TaxSplit"}, {"Accounts"}, {"CashDesk"}, {"AccountsDet"},
               {"MRPValue"}, {"MRPTotal"}, {"TotalCSum"}, {"TotalBSum"}, {"RateTotal"}, {"QtyTotal"},
               {"FreeTotal"}, {"Free+QtyTotal"}, {"Savings"}, {"Inwords"}, {"SalesMan"}, {"Agent"},
               {"OutstandingAmt", "OutstandingAmt\\RefNo"}, {"CustomerPoint"}, {"AuthorisedSignature"},
               {"TaxDeclarationFooter"}, {"Footer1"}, {"Footer2"}, {"Footer3"}, {"InvConditions"}, {"Narration"},
               {"FooterLine"}, {"SwInfo"}});
    b.boxes("Box");
    b.child("<>");
    b.child("UserName");
}

// "PageHeader" has eight objects at 12 to 19. "ItemDetails" is node 20 and lies between the two
// ranges, and its columns run from 21 to 45.
void buildPurchase(Builder& b)
{
    sectionHeaderShort(b);
    b.section("PageHeader",
              {{"PageNo"}, {"PartyName"}, {"PartyAddress"}, {"PhoneNo"}, {"TaxNo"}, {"InvDate"}, {"InvNo"}, {"InvTime"}});
    b.section("ItemDetails", {{"SlNo"}, {"ScheduleNo"}, {"ItemName"}, {"ItemCode"}, {"Regional Language"},
                              {"BatchCode"}, {"SerialNumber"}, {"Description"}, {"MRP"}, {"UNIT"}, {"TaxPer"},
                              {"Rate"}, {"SRate"}, {"RateEOT"}, {"Qty"}, {"FreeQty"}, {"GrossVal"}, {"DiscAmt"},
                              {"ItemDiscAmt"}, {"ItemDisPer"}, {"NetVal"}, {"TaxAmt"}, {"Total"}, {"TotINC"},
                              {"TaxINC"}});
    b.section("ReportFooter",
              {{"BillAmount"}, {"Discount"}, {"DisPer"}, {"ItemDiscount"}, {"OtherExpense"}, {"GrossAmount"},
               {"ITotAmount"}, {"TaxableTotal"}, {"NetValAmt"}, {"TaxAmount"}, {"CessOnTax"}, {"ServiceTax"},
               {"TotalAmount"}, {"RoundOff"}, {"RateTotal"}, {"QtyTotal"}, {"Inwords"}, {"SalesMan"},
               {"OutstandingAmt", "OutstandingAmt\\RefNo"}, {"AuthorisedSignature"}, {"TaxDeclarationFooter"},
               {"Footer1"}, {"Footer2"}, {"Footer3"}, {"TaxSplit"}, {"Accounts"}, {"AccountsDet"}, {"MRPValue"},
               {"InvConditions"}, {"Narration"}, {"FooterLine"}, {"SwInfo"}});
    b.boxes("Box");
    b.child("<>");
}

// The first 20 positions are divided as in Purchase, but the columns run on to 49. The key stays
// "PageHeader" and only the caption differs, so lookups by key work as for the other kinds.
void buildReturn(Builder& b)
{
    sectionHeaderShort(b);
    b.section("PageHeader", {{"PageNo"}, {"PartyName"}, {"PartyAddress"}, {"PartyPhone"}, {"PartyTaxNo"},
                             {"InvDate"}, {"InvNo"}, {"InvTime"}},
              "PageHeader Tag");
    b.section("ItemDetails", {{"SlNo"}, {"ScheduleNo"}, {"ItemName"}, {"ItemCode"}, {"BatchCode"}, {"SerialNumber"},
                              {"Description"}, {"MRP"}, {"UNIT"}, {"TaxPer"}, {"Rate"}, {"RateEOT"}, {"RateINC"},
                              {"RateTX"}, {"Qty"}, {"Free"}, {"GrossVal"}, {"DiscAmt"}, {"IDisAmt"}, {"IDisP"},
                              {"NetVal"}, {"TaxAmt"}, {"Total"}, {"Tax"}, {"Disc"}, {"Gross"}, {"IDisc"}, {"TotINC"},
                              {"TaxINC"}});
    b.section("ReportFooter", {{"OtherExpense"}, {"QtyTotal", "QtyTot"}, {"GrossAmt"}, {"ItemDiscount", "ItmDisc"},
                               {"NAmt"}, {"TAmt"}, {"TotAmt"}, {"Savings"}, {"CessOnTax"}, {"Discount"}, {"RoundOff"},
                               {"TotalAmount"}, {"Inwords"}, {"SalesMan"}, {"Narration"}, {"SwInfo"}});
}

// Six page-header objects take 12 to 17, which puts "ItemDetails" at 18 and "SlNo" at 19.
void buildService(Builder& b)
{
    sectionHeaderShort(b);
    b.section("PageHeader", {{"PageNo"}, {"PartyName"}, {"VchDate"}, {"VchNo"}, {"VchTime"}, {"MOP"}},
              "PageHeader Tag");
    b.section("ItemDetails", {{"SlNo"}, {"Service"}, {"SerialNumber", "SerialNumber>"}, {"Amount"}});
    b.section("ReportFooter", {{"SalesMan"}, {"RefNo"}, {"Narration"}, {"GrossAmount"}, {"ServiceTaxPer"},
                               {"ServiceTax"}, {"CessPer"}, {"CessAmt"}, {"TotalAmount"}, {"Inwords"}, {"CashDesk"},
                               {"SwInfo"}});
}

// Nine page-header objects take 12 to 20, which puts "ItemDetails" at 21 and "SlNo" at 22.
void buildAccounts(Builder& b)
{
    sectionHeaderShort(b);
    b.section("PageHeader", {{"PageNo"}, {"DrLedger"}, {"DrLedgerCode"}, {"VchDate"}, {"VchNo"}, {"VchTime"},
                             {"ChequeDate"}, {"TaxNo"}, {"PartyAddress"}},
              "PageHeader Tag");
    b.section("ItemDetails", {{"SlNo"}, {"CrLedger"}, {"CrLedgerCode"}, {"Amount"}});
    b.section("ReportFooter", {{"SalesMan"}, {"RefNo"}, {"Narration"}, {"Notes"}, {"ChequeNo"}, {"Inwords"},
                               {"TotalAmount"}, {"IssuingBank"}, {"RealisedBank"}, {"RealisedDate"}, {"SwInfo"}});
}

// A single section: its seven objects take 2 to 8, and there are no item columns.
void buildCheque(Builder& b)
{
    b.section("Header", {{"CheQ_Date"}, {"CheQ_Party"}, {"CheQ_Amount"}, {"CheQ_Inwords"}, {"ExtraFields1"},
                         {"ExtraFields2"}, {"ExtraFields3"}});
}

void buildServiceOutsourcing(Builder& b)
{
    b.section("Header",
              {{"CompanyName"}, {"TIN No"}, {"CST No"}, {"PrintCopy"}, {"LOGO", "Company Logo"}, {"CompanyAddress"},
               {"TaxDeclaration"}, {"InvoiceHeader"}, {"CashBill"}, {"HSeperator", "<>"}, {"VchDate"}, {"VchNo"},
               {"EstimatedDeliveryDate"}, {"RepeatJob"}, {"Advance"}, {"Warranty"}, {"Staff"}, {"Party"},
               {"Address"}, {"MobileNo"}, {"Email"}, {"Product"}, {"SerialNo"}, {"PartNumber"},
               {"ProductDescription"}, {"Complaint"}, {"DealerName"}, {"PurchaseDate"}, {"BillNo"},
               {"AccessoriesTaken"}, {"Damages"}, {"ComplaintDescription"}, {"SupplierName"}, {"SupplierAddress"},
               {"ReturnProduct"}, {"ReturnProductSerialNo"}, {"ReturnStatus"}, {"FinalServiceCharge"}, {"Balance"}});
    // The section has no objects of its own at first, but it must exist as node 41: the boxes at
    // 42 to 51 and the footer objects after them are hung under it.
    b.section("PageHeader", {});
    b.boxes("PHBox");
    for (const char* k : {"AuthorisedSignature", "TaxDeclarationFooter", "Footer1", "Footer2", "Footer3",
                          "InvConditions", "FooterLine", "SwInfo"})
        b.child(k);
}

}  // namespace

bool BuildObjectTree(const QString& kind, ObjectTree& tree, TreeRanges& ranges)
{
    struct Kind {
        const char* name;
        void (*build)(Builder&);
        TreeRanges ranges;
    };
    // One row a kind: its name, its builder and its ranges, header first and item columns second.
    // An item range of 0, 0 stands for a kind without an "ItemDetails" section. One more object in
    // the Sales header, for example, would move its columns from 42-76 to 43-77.
    static const Kind kinds[] = {
        {"ServiceOutsourcing", buildServiceOutsourcing, {1, 57, 0, 0}},
        {"ChequePrinting", buildCheque, {1, 8, 0, 0}},
        {"Sales", buildSales, {1, 41, 42, 76}},
        {"SalesOrder", buildSales, {1, 41, 42, 76}},
        {"PurchaseOrder", buildSales, {1, 41, 42, 76}},
        {"Purchase", buildPurchase, {1, 19, 21, 45}},
        {"Accounts", buildAccounts, {1, 20, 22, 26}},
        {"Service", buildService, {1, 17, 19, 23}},
        {"Return", buildReturn, {1, 19, 21, 49}},
    };
    // Cleared before the search, so an unknown kind does not leave the nodes of the former one
    // behind.
    tree.clear();
    for (const Kind& k : kinds) {
        if (kind != QLatin1String(k.name))
            continue;
        Builder b(tree);
        k.build(b);
        ranges = k.ranges;
        return true;
    }
    return false;
}

}  // namespace printing
