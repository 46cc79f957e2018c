// The built-in text templates: every voucher type can print on a dot-matrix or thermal printer
// before anybody designs a template. Each is a TextSchemeText with an empty tag section.
#include "printing/text/PrintDesigner.h"

#include "core/AppState.h"
#include "printing/DesignerKit.h"

#include <initializer_list>

namespace printing {

namespace {

// One built-in template in parts, which compose joins into its stored form. The array behind an
// initializer_list lives only as long as the object it was first written for, so a BuiltIn copied
// out of a function's local one would leave lines dangling. Keep new templates as constants with
// their own initializer.
struct BuiltIn {
    // Length of the tag section: compose writes this many filler characters, not tag names, so 44
    // gives 44 times "Ü".
    int tagEntries;
    // The template's lines without their line breaks, which compose adds between them. Where an
    // item row follows, "<TABLE>" has to end its line: FillPreview reads the row from 9 characters
    // after the start of the tag, 7 for the tag and 2 for "\r\n". A blank behind the tag would
    // make the row start at the "\n". A last empty string makes the text end in a line break.
    std::initializer_list<const char16_t*> lines;
    // The settings as name=value entries parted by U+0192. The whole string is parted from the
    // lines by "¢", so an entry may hold neither sign. PrinterType is 1 in the thermal receipt and
    // 0 in the other layouts.
    const char16_t* settings;
};

// Job card: 44 tag entries.
const BuiltIn kJobCard = {44,
    {
        u"       <BIG>DEMO COMPANY</BIG>",
        u"JOB CARD",
        u"JobCard No : <InvNo>    ] Date : <InvDate>",
        u"Customer :<Party>          ]<Email>",
        u"Mobile   : <MobileNo",
        u"------------------------------------------",
        u"Product :<BIG><Product></BIG>",
        u"        <SerialNo>",
        u"------------------------------------------",
        u"Complaint : <Complaint>",
        u"__________________________________________",
        u"Purchase Details:",
        u"<DealerName>",
        u"Date : <PurchaseDate> Bill No : <BillNo>",
        u"__________________________________________",
        u"Accessories : <AccessoriesTaken>",
        u"<Damages>",
        u"  ADVANCE AMOUNT : <BIG><Advance></BIG> ",
        u"<TABLE>",
        u"",
    },
    u"CharWidth=40\u0192Condensed=0\u0192Left=0\u0192ItemLines=0\u0192ForwardFeed=10\u0192ReverseFeed=10\u0192Printer=\u0192FontName=DRAFT\u0192FontSize=8\u0192FooterLines=10\u0192PrinterType=0\u0192Copy=1"};

// Wide invoice: 91 tag entries.
const BuiltIn kWideInvoice = {91,
    {
        u"                                   <BIG>RETAIL INVOICE</BIG> ",
        u"Customer :<PartyName>           ]",
        u"<PartyAddress>                               ]",
        u"",
        u"                                          <CashBill>",
        u"Invoice No :<InvNo>                                                     Date :<InvDate> - <InvTime>",
        u"____________________________________________________________________________________________________",
        u"SlNo  ItemName                    TaxPer  Rate     Qty    Gross  DiscAmt  Taxable  TaxAmt    Total",
        u"____________________________________________________________________________________________________<TABLE>",
        u"SlNo>|ItemName                  >|TPer>|Rate>|Qty  >|  Gross>|IDisAmt>|  Txble>| TaxAmt>| TotalC>|",
        u"____________________________________________________________________________________________________",
        u"Total                                         <QtyTot>  <GrAmt><ItmDisc>  <TxblT>   <TTa>  <TotAmtC>",
        u"====================================================================================================",
        u"                                                                             Discount    : <Discount>",
        u"                                                                             CashDiscount: <CashDiscount>",
        u"                                                                             OtherExpense: <OtherExpense>",
        u"                                                                             Cess On Tax : <CessOnTax>",
        u"                                                                             RoundOff    : <RoundOff>",
        u"                                                                             :<BIG><BillAmount></BIG>",
        u"<Narration>                                                   ]",
        u"====================================================================================================",
        u"<Inwords>                                                                                           ]",
        u"SM : <SalesMan>",
        u"                                                Authorised Signatory",
    },
    u"CharWidth=81\u0192Condensed=1\u0192Left=11\u0192ItemLines=20\u0192ForwardFeed=10\u0192ReverseFeed=10\u0192Printer=  \u0192FontName=DRAFT\u0192FontSize=10\u0192FooterLines=3\u0192PrinterType=0\u0192Copy=1"};

// Narrow invoice: 87 tag entries.
const BuiltIn kNarrowInvoice = {87,
    {
        u"               <BIG>RETAIL INVOICE</BIG>",
        u"Customer :<PartyName>           ]",
        u"<PartyAddress>                               ]",
        u"                   <CashBill>",
        u"Invoice No :<InvNo>       Date :<InvDate> - <InvTime>",
        u"______________________________________________________",
        u"SlNo  ItemName    TaxPer  Rate  Qty   TaxAmt    Total",
        u"______________________________________________________<TABLE>",
        u"SlNo>|ItemName  >|TPer>|Rate>|Qty >|TaxAmt>|TotalC>|",
        u"______________________________________________________",
        u"Total                        <QtyTot> <TTa>  <TotAmtC>",
        u"======================================================",
        u"                                Discount   : <Discount>",
        u"                               CashDiscount: <CashDiscount>",
        u"                               OtherExpense: <OtherExpense>",
        u"                               Cess On Tax : <CessOnTax>",
        u"                               RoundOff    : <RoundOff>",
        u"                                   :<BIG><BillAmount></BIG>",
        u"<Narration>                                          ]",
        u"======================================================",
        u"<Inwords>                                            ]",
        u"SM : <SalesMan>",
        u"                                  Authorised Signatory",
    },
    u"CharWidth=81\u0192Condensed=1\u0192Left=11\u0192ItemLines=20\u0192ForwardFeed=10\u0192ReverseFeed=10\u0192Printer=0\u0192FontName=DRAFT\u0192FontSize=10\u0192FooterLines=3\u0192PrinterType=0\u0192Copy=1"};

// Thermal receipt: 118 tag entries.
const BuiltIn kThermalReceipt = {118,
    {
        u"<BIG>SAMPLE BILL</BIG>",
        u"   THE KERALA VALUE ADDED TAX RULES",
        u"   2005FORM NO.8B [See rule 58(10)]             RETAIL INVOICE",
        u"Customer :<PartyName>          ]",
        u"<PartyEmail> ",
        u"<PartyPhone>",
        u"                <CashBill>  Time:<InvTime>",
        u"Inv No:<InvNo>              Date:<InvDate>",
        u"________________________________________",
        u"No ItemName                         Qty",
        u"  Rate      MRP  TaxPer  TaxAmt   Total",
        u"----------------------------------------<TABLE>",
        u"SlNo>ItemName                      >Qty><ROW1>",
        u"  RateINC>  MRP  > TPer> TaxAmt>  Total><ROW2>",
        u"----------------------------------------",
        u"Total                       <TotalAmount>",
        u"----------------------------------------",
        u"                      Discount: <Savings>",
        u"                    Tax Amount: <TTa>",
        u"                      RoundOff: <RoundOff>",
        u"         Bill Amount : <BIG><BillAmount></BIG>",
        u"<Inwords>                             ]",
        u"SM : <SalesMan>",
        u"                Authorised Signatory",
        u"<CASHDRAWER>",
    },
    u"CharWidth=81\u0192Condensed=1\u0192Left=11\u0192ItemLines=0\u0192ForwardFeed=10\u0192ReverseFeed=10\u0192Printer=0\u0192FontName=DRAFT\u0192FontSize=10\u0192FooterLines=3\u0192PrinterType=1\u0192Copy=1"};

// Stock voucher: its own heading (the type's name, put in as it is built) and the company's name
// over the party, the voucher's number and date, and its item lines; no sales heading, no cash
// drawer. 87 tag entries, as the narrow invoice of the same width.
const BuiltIn kStockVoucher = {87,
    {
        u"<BIG>%TITLE%</BIG>",
        u"%COMPANY%",
        u"Party  : <PartyName>                         ]",
        u"Vch No : <InvNo>           Date : <InvDate>",
        u"Ref No : <RefNo>                             ]",
        u"______________________________________________________",
        u"SlNo ItemName                  Qty  Rate    Total",
        u"______________________________________________________<TABLE>",
        u"SlNo>ItemName                  >Qty  >Rate  >TotalC   >",
        u"______________________________________________________",
        u"Total                          <QtyTot>     <TotAmtC>",
        u"======================================================",
        u"                           Amount : <BillAmount>",
        u"<Narration>                                          ]",
        u"<Inwords>                                            ]",
        u"                                  Authorised Signatory",
    },
    u"CharWidth=54\u0192Condensed=0\u0192Left=0\u0192ItemLines=20\u0192ForwardFeed=10\u0192ReverseFeed=10\u0192Printer=0\u0192FontName=DRAFT\u0192FontSize=10\u0192FooterLines=3\u0192PrinterType=0\u0192Copy=1"};

// Account voucher: 35 tag entries.
const BuiltIn kAccountVoucher = {35,
    {
        u"                           <BIG>BILL</BIG> ",
        u"Ledger : <DrLedger> ",
        u"Date   : <VchDate> ",
        u"VchNo  : <VchTime> <VchNo> ",
        u"_____________________________________________________________ ",
        u"SlNo Ledger                                            Amount ",
        u"_____________________________________________________________<TABLE>",
        u"SlNo>CrLedger>                                         Amount> ",
        u"_____________________________________________________________ ",
        u"                                            :<BIG><BillAmount></BIG> ",
        u"============================================================== ",
        u"<Inwords>                                                       ]",
        u"SM : <SalesMan> ",
        u"                                          Authorised Signatory ",
        u"",
    },
    u"CharWidth=81\u0192Condensed=0\u0192Left=11\u0192ItemLines=20\u0192ForwardFeed=10\u0192ReverseFeed=10\u0192Printer=\u0192FontName=DRAFT\u0192FontSize=10\u0192FooterLines=3\u0192PrinterType=0"};
// Builds the stored text of a template: the tag fillers, the lines and the settings, with "¢"
// between the three. kAccountVoucher becomes 35 fillers, "¢", 15 lines with 14 line breaks between
// them, "¢" and its settings. The changed list swaps whole lines by number, so one layout can
// serve a second voucher type.
QString compose(const BuiltIn& b, const QList<QPair<int, const char16_t*>>& changed = {})
{
    QStringList lines;
    for (const char16_t* l : b.lines)
        lines << QString::fromUtf16(l);
    // Numbers count from 1 in the unchanged layout: 8 replaces lines[7]. A number must lie between
    // 1 and the count of lines, since it is used as an index just as it comes. Lines are swapped
    // but not added or removed, which keeps the other numbers valid.
    for (const auto& [number, text] : changed)
        lines[number - 1] = QString::fromUtf16(text);
    // The breaks are "\r\n" because FillPreview looks for "\r" to find the end of a single item
    // row, and FindReplaceString stops there when it measures a field.
    return QString(b.tagEntries, QChar(0x00DC)) + QChar(0x00A2) + lines.join(QStringLiteral("\r\n")) + QChar(0x00A2) +
           QString::fromUtf16(b.settings);
}

// The stock vouchers by the words of their type's name, as the graphical layouts choose theirs.
bool stockVoucher(const QString& name)
{
    const QString upper = name.toUpper();
    // A phrase may stand anywhere in the name, so "Sales Return" and "Opening Stock" both match.
    // The blank counts: "SalesReturn" holds none of the phrases. "Receipt" alone does not match
    // either, as the phrase is "RECEIPT NOTE".
    for (const char* word : {"PURCHASE RETURN", "SALES RETURN", "RECEIPT NOTE", "DELIVERY NOTE", "OPENING", "ADJUSTMENT"})
        if (upper.contains(QLatin1String(word)))
            return true;
    return false;
}

// Exact comparison, case and blanks included: with "Sales" in the list, "sales" does not match.
// Unlike in stockVoucher, a new voucher type has to be listed by its full name.
bool oneOf(const QString& name, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (name == QLatin1String(n))
            return true;
    return false;
}

}  // namespace

// Picks the built-in template for MVchType; the first parameter is not used. The groups are tested
// from top to bottom and the first match returns, and TemplateName only matters for the sales and
// order types. The text is built anew on each call, with the company's name and the printer type
// as they stand at that moment.
QString PrintDesigner::FillTemplateStrValue(const QString&, const QString& TemplateName) const
{
    const QString& type = MVchType;
    if (oneOf(type, {"Service Outsourcing", "ServiceOutsourcing-DELIVERY", "ServiceOutsourcing"}))
        return compose(kJobCard);
    // A stock voucher is no sale: it prints under its own name, never a sales invoice's heading.
    if (stockVoucher(type)) {
        // The two marks stand in the lines of kStockVoucher and are filled after compose, when the
        // "¢" separators are already in the text.
        QString text = compose(kStockVoucher);
        // Names kept as a typed template keeps them: a "¢" in one would part the template.
        text.replace(QLatin1String("%TITLE%"), KeepSafe(type.toUpper(), kTextDesignSeparators));
        text.replace(QLatin1String("%COMPANY%"), KeepSafe(AppState.gstrCompanyName, kTextDesignSeparators));
        return text;
    }
    if (oneOf(type, {"POS Billing", "SalesDUP", "Sales", "Estimate", "Quotation", "Petty Sales", "PurchaseOrder",
                     "SalesOrder"})) {
        // For these two names printer type 0 gives the narrow invoice and any other value the
        // thermal receipt. The names are compared exactly, including the blank before the dash in
        // "RETAIL -FAST".
        if (TemplateName == QLatin1String("RETAIL -FAST") || TemplateName == QLatin1String("DOS PRINT"))
            return compose(settings.cboPrinterType == 0 ? kNarrowInvoice : kThermalReceipt);
        // Other template names get the wide invoice without a look at the printer type, so a
        // thermal setting alone does not bring up the receipt.
        return compose(kWideInvoice);
    }
    // These types share one layout. "Receipt" is matched as a whole name; "Receipt Note" has
    // already been answered by the stock test above.
    if (oneOf(type, {"Receipt Cheque", "Receipt", "Contra", "Payment", "Journal", "DebitNote", "CreditNote",
                     "Payment Salary", "Petty Cash Payments", "Assets Purchase", "CashDeposit", "Payment Cheque"}))
        return compose(kAccountVoucher);
    // Reuses the account voucher with four lines swapped: the party in place of the ledger, the
    // service column in the item row, another total tag and a wider "<Inwords>" field. The numbers
    // 2, 8, 10 and 12 point into kAccountVoucher, so a line added or removed there has to be
    // followed here. The settings and the 35 tag entries stay as they are.
    if (type == QLatin1String("ServiceReceipt"))
        return compose(kAccountVoucher,
                       {{2, u"Ledger : <PartyName> "},
                        {8, u"SlNo>Service>                                         Amount> "},
                        {10, u"                                            :<BIG><TotalAmount></BIG> "},
                        {12, u"<Inwords>                                                           ]"}});
    // A type outside the groups above gets a null string, so a caller can tell by isEmpty() that
    // there is no built-in template for it.
    return QString();
}

}  // namespace printing
