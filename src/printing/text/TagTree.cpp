/*
 * Holds the table of tag keys for each voucher kind and turns it into the tree from which a bill
 * template's placeholders are picked. BuildTagTree looks the kind up in the table from kinds(),
 * adds one heading per section with its tags beneath, takes each tag's wording from specialText,
 * and notes in the ranges which nodes belong to header, items and footer. Because the ranges are
 * plain node positions, the order in which sections are added matters. GetTagText goes the other
 * way, cutting a node's wording back to the bare placeholder.
 */
#include "printing/text/TagTree.h"

#include <QHash>
#include <QStringList>

namespace printing {

namespace {

// Keys come out in the order written, which is also their order in the tree. Adjacent literals are
// joined before the split, so each piece but the last must end in a blank, or the last key of one
// line and the first of the next become a single key. Doubled or trailing blanks do no harm, as
// empty parts are dropped.
QStringList words(const char* list) { return QString::fromLatin1(list).split(u' ', Qt::SkipEmptyParts); }

// All four members have the same type and the table fills them by position, so two lists given in
// the wrong order still compile.
struct Kind {
    QStringList header;  // after TINNo, CSTNo, InvoiceHeader
    // An empty list here means the section gets no heading at all, unlike the header, which is
    // always added for its three common tags.
    QStringList pageHeader, items, footer;
};

// Tree texts that differ from the section's rule; "*" holds for every kind that has the tag.
QString specialText(const QString& kind, const QString& section, const QString& key)
{
    // Consulted last, so an entry for one kind wins over these. Here the wording carries another
    // name than the node's key: QtyTotal shows as <QtyTot>.
    static const QHash<QString, QString> anyKind = {
        {QStringLiteral("ReportFooter/QtyTotal"), QStringLiteral("<QtyTot>")},
        {QStringLiteral("ReportFooter/ItemDiscount"), QStringLiteral("<ItmDisc>")},
    };
    // Keys are "section/tag" and must match the section name and tag spelling used in the table of
    // kinds; an entry that matches nothing is silently ignored and the tag gets the plain wording.
    // The part in square brackets is a remark for the reader, which GetTagText removes again.
    static const QHash<QString, QString> sales = {
        {QStringLiteral("PageHeader/PCD"), QStringLiteral("<PCD>[Party Credit Days]")},
        {QStringLiteral("ItemDetails/TPer"), QStringLiteral("TPer>[Tax Percentage]")},
        {QStringLiteral("ItemDetails/RateINC"), QStringLiteral("RateINC>[RateInclusiveOfTax]")},
        {QStringLiteral("ItemDetails/RDPer"), QStringLiteral("RDPer>[RateDiscountPer]")},
        {QStringLiteral("ItemDetails/RDAmt"), QStringLiteral("RDAmt>[RateDiscountAmount]")},
        {QStringLiteral("ItemDetails/ARate"), QStringLiteral("ARate>[ActualRate]")},
        {QStringLiteral("ItemDetails/Gross"), QStringLiteral("Gross>[Rate*Qty]")},
        {QStringLiteral("ItemDetails/GrossINC"), QStringLiteral("GrossINC>[RateINC*Qty]")},
        {QStringLiteral("ItemDetails/IDisP"), QStringLiteral("IDisP>[ItemDiscPercentage]")},
        {QStringLiteral("ItemDetails/IDisc"), QStringLiteral("IDisc>[ItemDiscAmount]")},
        {QStringLiteral("ItemDetails/Disc"), QStringLiteral("Disc>[BillDiscount]")},
        {QStringLiteral("ItemDetails/Txble"), QStringLiteral("Txble>[Taxable]")},
        {QStringLiteral("ItemDetails/TaxAmt"), QStringLiteral("TaxAmt>[TaxAmount]")},
        {QStringLiteral("ItemDetails/CessP"), QStringLiteral("CessP>[CessPercentage]")},
        {QStringLiteral("ItemDetails/Total"), QStringLiteral("Total>[TotalWithCess]")},
        {QStringLiteral("ItemDetails/TotalC"), QStringLiteral("TotalC>[TotalWithoutCess]")},
        {QStringLiteral("ItemDetails/TotalB"), QStringLiteral("TotalB>[TotalWithoutBillDiscount]")},
        {QStringLiteral("ItemDetails/TotalR"), QStringLiteral("TotalR>[Total Rounded]")},
        {QStringLiteral("ItemDetails/iSaving"), QStringLiteral("iSaving>[Savings Item Wise]")},
        {QStringLiteral("ItemDetails/iRack"), QStringLiteral("iRack>[Rack of Item]")},
        {QStringLiteral("ReportFooter/GrAmt"), QStringLiteral("<GrAmt>[GrossAmount] ")},
        {QStringLiteral("ReportFooter/GrAmtINC"), QStringLiteral("<GrAmtINC>[GrossAmountInclusive] ")},
        {QStringLiteral("ReportFooter/TxbNT"), QStringLiteral("<TxbNT>[Taxable+NonTaxableTotal]")},
        {QStringLiteral("ReportFooter/BillAmountF"), QStringLiteral("<BillAmountF>[BillAmountFormatted]")},
    };
    // Footer texts shared by the sales and order trees.
    static const QHash<QString, QString> salesAndOrders = {
        {QStringLiteral("ReportFooter/TxblT"), QStringLiteral("<TxblT>[TaxableTotal]")},
        {QStringLiteral("ReportFooter/TTa"), QStringLiteral("<TTa>[TaxTotal]")},
        {QStringLiteral("ReportFooter/TotAmt"), QStringLiteral("<TotAmt>[TotalAmount]")},
        {QStringLiteral("ReportFooter/TotAmtC"), QStringLiteral("<TotAmtC>[TotalAmountWithCess]")},
    };
    // Orders carry both TTa and TAmt, and both are explained as the tax total; a Return, which has
    // only TAmt, shows it as a plain <TAmt>.
    static const QHash<QString, QString> orders = {
        {QStringLiteral("ReportFooter/TAmt"), QStringLiteral("<TAmt>[TaxTotal]")},
    };
    static const QHash<QString, QString> service = {{QStringLiteral("PageHeader/MOP"), QStringLiteral("MOP")}};
    static const QHash<QString, QString> outsourcing = {
        {QStringLiteral("Header/PrintCopy"), QStringLiteral("PrintCopy")},
        {QStringLiteral("Header/MobileNo"), QStringLiteral("<MobileNo")},
    };
    // The section is part of the lookup because one key can occur in several sections: a sales
    // bill's TaxAmt, for instance, has a remark only as an item tag.
    const QString at = section + u'/' + key;
    const bool isSales = kind == QLatin1String("Sales");
    const bool isOrder = kind == QLatin1String("SalesOrder") || kind == QLatin1String("PurchaseOrder");
    if (isSales && sales.contains(at))
        return sales.value(at);
    if ((isSales || isOrder) && salesAndOrders.contains(at))
        return salesAndOrders.value(at);
    if (isOrder && orders.contains(at))
        return orders.value(at);
    if (kind == QLatin1String("Service") && service.contains(at))
        return service.value(at);
    if (kind == QLatin1String("ServiceOutsourcing") && outsourcing.contains(at))
        return outsourcing.value(at);
    if (anyKind.contains(at))
        return anyKind.value(at);
    // Item tags have no opening "<": for Accounts, Amount under ItemDetails becomes "Amount>",
    // while Narration in the footer becomes "<Narration>".
    if (section == QLatin1String("ItemDetails"))
        return key + u'>';
    return u'<' + key + u'>';
}

// Kind names are matched exactly, including case. The table is built on the first call and lives
// until the program ends, so references and iterators into it stay valid, and separate calls can
// be compared because they return the same object.
const QHash<QString, Kind>& kinds()
{
    static const QHash<QString, Kind> k = [] {
        QHash<QString, Kind> m;
        m.insert(QStringLiteral("Sales"),
                 {words("CashBill"),
                  words("PageNo PartyName PartyCode PartyAddress PartyAddress1 PartyAddress2 PartyAddress3 PartyPhone "
                        "PartyTaxNo PartyEmail PCD DeliveryNoteNo OrderDetails DespatchDetails InvDate InvNo InvTime "
                        "BillTime Termsofdelivery Agent RefNo"),
                  words("SlNo ScheduleNo ItemName ItemCode BatchCode Expiry SerialNumber Description MRP UNIT TPer Tax "
                        "Rate RateINC RDPer RDAmt ARate PRate SRate Qty Free Gross GrossINC IDisP IDisc Disc Txble "
                        "TaxAmt CessP CessAmt Total TotalC TotalB TotalR iSaving iRack S1 S2"),
                  words("QtyTotal FQtyTot F+QtyTot GrAmt GrAmtINC ItemDiscount TxblT TxbNT TTa TotAmt TotAmtC CessOnTax "
                        "DisPer Discount CashDisPer CashDiscount SPDisPer SPDiscount AdnlDisPer AdnlDiscount "
                        "RateDiscount ServiceTax ServiceAmt TotalAmount RoundOff OtherExpense Accounts Coolie "
                        "ServCharge BillAmount BillAmountF Inwords Savings SalesMan User OutstandingAmt BalanceInfo "
                        "CustomerPoint Narration CashDesk MRPValue MRPTotal TaxSplit AccountsDet AccountsDet1 "
                        "AccountsDet2 AccountsDet3 AccountsDet4 AccountsDet5 CFCashBill CFPartyName CFPartyCode "
                        "CFPartyAddress CFPartyAddress1 CFPartyAddress2 CFPartyAddress3 CFPartyPhone CFPartyTaxNo "
                        "CFPartyNotes CFInvDate CFInvNo CFInvTime SwInfo")});
        // One entry serves both order kinds, so a tag added here appears for sales orders and
        // purchase orders alike.
        const Kind order{
            words("CashBill"),
            words("PageNo PartyName PartyAddress PartyAddress1 PartyAddress2 PartyAddress3 PartyPhone PartyTaxNo "
                  "DeliveryNoteNo OrderDetails DespatchDetails InvDate InvNo InvTime Termsofdelivery"),
            words("SlNo ScheduleNo ItemName ItemCode BatchCode SerialNumber Description MRP UNIT TPer Rate RateEOT "
                  "RateINC Qty Free GrossVal DiscAmt IDisAmt IDisP NetVal TaxAmt Total Tax Disc Gross IDisc TotINC "
                  "TaxINC"),
            words("OtherExpense QtyTotal GrAmt ItemDiscount TxblT TTa TAmt TotAmt TotAmtC CessOnTax Discount "
                  "CashDiscount DisPer ServiceTax RoundOff TotalAmount BillAmount Inwords User SalesMan OutstandingAmt "
                  "Narration CashDesk MRPValue TaxSplit Accounts AccountsDet CFCashBill CFPartyName CFPartyCode "
                  "CFPartyAddress CFPartyAddress1 CFPartyAddress2 CFPartyAddress3 CFPartyPhone CFPartyTaxNo CFInvDate "
                  "CFInvNo CFInvTime SwInfo")};
        m.insert(QStringLiteral("SalesOrder"), order);
        m.insert(QStringLiteral("PurchaseOrder"), order);
        m.insert(QStringLiteral("Return"),
                 {words("CashBill"),
                  words("PageNo PartyName PartyAddress PartyAddress1 PartyAddress2 PartyAddress3 PartyPhone PartyTaxNo "
                        "InvDate InvNo InvTime"),
                  words("SlNo ScheduleNo ItemName ItemCode BatchCode SerialNumber Description MRP UNIT TPer Rate PRate "
                        "SRate RateEOT RateINC RateTX Qty Free GrossVal DiscAmt IDisAmt IDisP NetVal TaxAmt Total Tax "
                        "Disc Gross IDisc TotINC TaxINC"),
                  words("OtherExpense QtyTotal GrAmt ItemDiscount TxblT TAmt TotAmt Savings CessOnTax Discount DisPer "
                        "RoundOff TotalAmount BillAmount Inwords SalesMan Narration TaxSplit Accounts SwInfo")});
        // No header tags of its own, yet the Header section still appears with the three common
        // ones.
        m.insert(QStringLiteral("Accounts"),
                 {QStringList(), words("PageNo DrLedger DrLedgerCode VchDate VchNo VchTime RefNo TaxNo PartyAddress"),
                  words("SlNo CrLedger CrLedgerCode Amount"),
                  words("SalesMan Narration Notes ChequeNo ChequeDate IssuingBank RealisedBank RealisedDate "
                        "OutstandingAmt TotAmt Inwords SwInfo")});
        m.insert(QStringLiteral("Service"),
                 {QStringList(), words("PageNo PartyName VchDate VchNo VchTime MOP"),
                  words("SlNo Service SerialNumber Amount"),
                  words("SalesMan RefNo Narration GrossAmount ServiceTaxPer ServiceTax CessPer CessAmt TotalAmount "
                        "Inwords CashDesk SwInfo")});
        // All tags sit in the header; the three empty lists keep PageHeader, ItemDetails and
        // ReportFooter out of the tree.
        m.insert(QStringLiteral("ServiceOutsourcing"),
                 {words("PrintCopy InvDate InvNo EstimatedDeliveryDate RepeatJob Advance Warranty Staff Party Address "
                        "MobileNo Email Product SerialNo PartNumber ProductDescription Complaint DealerName "
                        "PurchaseDate BillNo AccessoriesTaken Damages ComplaintDescription ReturnProduct "
                        "ReturnProductSerialNo ReturnStatus FinalServiceCharge Balance"),
                  QStringList(), QStringList(), QStringList()});
        return m;
    }();
    return k;
}

}  // namespace

// Cuts after the first ">", so "<GrAmt>[GrossAmount] " gives "<GrAmt>", losing its trailing blank
// too, and "TPer>[Tax Percentage]" gives "TPer>".
QString GetTagText(const QString& nodeText)
{
    // Wording without a remark must pass whole: a pair such as "<BIG>..</BIG>" would otherwise be
    // cut to "<BIG>" and lose its closing tag.
    if (!nodeText.contains(u'['))
        return nodeText;
    const qsizetype close = nodeText.indexOf(u'>');
    return close < 0 ? nodeText : nodeText.left(close + 1);
}

// Replaces whatever the tree and ranges held. With nodes numbered from 1 as they are added,
// Accounts gives header 1 to 14 (Header with 3 tags, PageHeader with 9), items 15 to 19 and footer
// 20 to 32, headings included.
void BuildTagTree(const QString& StrFormtype, ObjectTree& tree, TagRanges& ranges)
{
    tree.clear();
    // Sections the new kind lacks are not written below, so without this reset they would keep
    // positions from the previously built tree.
    ranges = TagRanges();
    // Adds the heading before its children and nothing in between, which keeps each section one
    // unbroken run of nodes that a start and an end can describe.
    auto section = [&](const QString& key, const QString& text, const QStringList& children) {
        const int root = tree.add(key, text, 0);
        for (const QString& child : children)
            tree.add(child, specialText(StrFormtype, key, child), root);
        return root;
    };
    const QStringList always = words("TINNo CSTNo InvoiceHeader");
    const auto found = kinds().constFind(StrFormtype);
    // An unlisted kind, or an empty name, still gets a usable tree: the common header tags and the
    // formatting tags. Its item and footer ranges keep their initial values.
    if (found == kinds().cend()) {
        section(QStringLiteral("Header"), QStringLiteral("Header Tag"), always);
        ranges.MintHeaderStart = 1;
        ranges.MintHeaderEnd = tree.count();
    } else {
        const Kind& k = *found;
        section(QStringLiteral("Header"), QStringLiteral("Header Tag"), always + k.header);
        if (!k.pageHeader.isEmpty())
            section(QStringLiteral("PageHeader"), QStringLiteral("PageHeader Tag"), k.pageHeader);
        ranges.MintHeaderStart = 1;
        // Taken after both header sections and before the item heading, so one range spans Header
        // and PageHeader together.
        ranges.MintHeaderEnd = tree.count();
        if (!k.items.isEmpty()) {
            // The start is the heading's own node, not the first tag.
            ranges.MintItemStart = section(QStringLiteral("ItemDetails"), QStringLiteral("ItemDetails"), k.items);
            ranges.MintItemEnd = tree.count();
        }
        if (!k.footer.isEmpty()) {
            ranges.MintFooterStart = section(QStringLiteral("ReportFooter"), QStringLiteral("ReportFooter"), k.footer);
            ranges.MintFooterEnd = tree.count();
        } else {
            // The service-outsourcing card has only a header; its tags serve below the table too.
            ranges.MintFooterStart = ranges.MintHeaderStart;
            // Relies on the header range being set already; for ServiceOutsourcing both ranges run
            // from 1 to 32.
            ranges.MintFooterEnd = ranges.MintHeaderEnd;
        }
    }
    // Added after the last end position is taken, so the formatting nodes lie outside the header,
    // item and footer ranges of every kind.
    const int fmt = tree.add(QStringLiteral("FormatingTags"), QStringLiteral("FormatingTags"), 0);
    // A list rather than a hash, so the tags keep this order in the tree. Their wording is given
    // in full and bypasses specialText, which would turn the key BIG into just "<BIG>".
    const QList<QPair<const char*, const char*>> formatting = {
        {"BIG", "<BIG>..</BIG>"},
        {"Bold", "<B>..</B>"},
        {"Smal", "<SML>..</SML>"},
        {"<DH>..</DH>", "<DH>..</DH>"},
        {"<STRONG>..</STRONG>", "<STRONG>..</STRONG>"},
        {"<ITALIC>..</ITALIC>", "<ITALIC>..</ITALIC>"},
        {"<LINED>..</LINED>", "<LINED>..</LINED>"},
        {"<ROMAN>..</ROMAN>", "<ROMAN>..</ROMAN>"},
        {"<DRAFT>..</DRAFT>", "<DRAFT>..</DRAFT>"},
        {"<CASHDRAWER>", "<CASHDRAWER>"},
        {"]", "]"}};
    for (const auto& [key, text] : formatting)
        tree.add(QString::fromLatin1(key), QString::fromLatin1(text), fmt);
}

}  // namespace printing
