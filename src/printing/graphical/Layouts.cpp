// The built-in graphical layouts: a scheme text for every kind of voucher, so a bill prints
// before anybody has designed its scheme.
#include "printing/graphical/WindowsPrint.h"

#include "core/AppState.h"

namespace printing {

namespace {

// One object record: key, caption, box in inches, font, size, bold, alignment, printed.
struct Obj {
    // Used within add(), where fromLatin1 copies it, so a literal or another pointer that outlives
    // the call will do. It goes into the scheme text as the record's first field.
    const char* key;
    // Held as a QString because some captions are made at run time: the company name, the voucher
    // type in capitals, several lines joined by lines(). The other text members are plain
    // literals.
    QString caption;
    // The vertical place comes before the horizontal one. In {"LOGO", "LOGO", 0.2, 4.5, 0.8, 0.8}
    // the box starts 0.2 inches down and 4.5 inches across. Swapping the two still compiles and
    // moves the object.
    double top, left, width, height;
    // From here on the members have defaults, so a record may stop after its height. The braces
    // are filled by position, so to set a later member the ones before it must be written out,
    // which is why some records spell out "Tahoma", 8 and false just to reach the alignment.
    const char* font = "Tahoma";
    double size = 8;
    bool bold = false;
    int align = AlignLeft;
    // False keeps the record in the scheme text with its flag written as "0". Records that need
    // their own caption or box while not printed set this themselves instead of going through
    // hidden().
    bool visible = true;
};

// Builds the object part of a scheme text one record after another. The methods that add records
// return the same object, so a layout is one long chain on a local variable, closed by with() or
// bare(). Records stand in the text in the order they were added, and nothing checks for a key
// added twice.
class Layout {
public:
    // Turns one Obj into a composed record and appends it. hidden() and columns() go through here
    // as well, so the field order is settled in this one place.
    Layout& add(const Obj& o)
    {
        // The order handed to compose is not the order of Obj: font, size, bold and alignment come
        // before the box, and the caption comes after the printed flag. The values go in by
        // position, so a new member of Obj must be put in the right slot here. The three empty
        // strings and the last "0" fill slots for which Obj has no member.
        text_ += PrintObjectRecord::compose({QString::fromLatin1(o.key), QString::fromLatin1(o.font), plainNumber(o.size),
                                             o.bold ? "1" : "0", QString::number(o.align), plainNumber(o.top),
                                             plainNumber(o.left), plainNumber(o.width), plainNumber(o.height),
                                             o.visible ? "1" : "0", o.caption, QString(), QString(), QString(), "0"}) +
                 kObjectSep;
        return *this;
    }
    // Objects kept in the layout but not printed, each with a place to be ticked on at.
    Layout& hidden(std::initializer_list<const char*> keys, double top = 1)
    {
        // The key serves as caption too, and one call gives its whole list the same box, 0.3
        // inches from the left at the given top. Two of them ticked on would lie on each other
        // until one is moved. A layout passes its own top to put them lower, as purchaseLayout
        // does with 9.2.
        for (const char* k : keys)
            add({k, QString::fromLatin1(k), top, 0.3, 1.5, 0.25, "Tahoma", 8, false, AlignLeft, false});
        return *this;
    }
    // Item columns: key, caption, left, width; the row at the item top.
    Layout& columns(double top, std::initializer_list<std::tuple<const char*, const char*, double, double, int>> cols,
                    double size = 8)
    {
        // Each tuple gives left, width and alignment, while the top, the 0.2 inch height and the
        // font size are shared by the whole row. The headings therefore stay on one line, and a
        // change of the item top is made once for the row. The size goes to every column, as
        // counterLayout does with 7.
        for (const auto& [k, c, left, width, align] : cols)
            add({k, QString::fromLatin1(c), top, left, width, 0.2, "Tahoma", size, false, align, true});
        return *this;
    }
    // The objects already end in kObjectSep, so the section separator follows a complete record.
    // The settings are expected as settingsText() makes them.
    QString with(const QString& settings) const { return text_ + kSectionSep + settings; }
    // Gives the objects with no section separator and no settings. purchaseLayout is the one
    // builder that ends this way, and FillTemplateStrValue sets the page through portrait() before
    // it calls that builder.
    QString bare() const { return text_; }

private:
    QString text_;
};

// Writes the settings half of a scheme: {"COPY", "1"} becomes COPY=1 followed by kSettingSep. The
// last pair gets its separator too, and an empty value still leaves its key and the equals sign.
// Values are written as they are, so none may hold the separator itself.
QString settingsText(std::initializer_list<std::pair<const char*, const char*>> items)
{
    QString s;
    for (const auto& [k, v] : items)
        s += QString::fromLatin1(k) + u'=' + QString::fromLatin1(v) + kSettingSep;
    return s;
}

// Joins the pieces of a caption that runs over several lines. The break stands between pieces and
// not after the last, so an empty piece is what makes a blank line: the footer of stockLayout has
// one before "Add Misc." to push that label further down its box.
QString lines(std::initializer_list<const char*> l)
{
    QStringList out;
    for (const char* s : l)
        out << QString::fromLatin1(s);
    return out.join(QStringLiteral("\r\n"));
}

// Short forms of the alignments for the column tables below. L is the default of Obj::align, yet
// it has to be written in column rows, whose tuples have no defaults, and in records that go on to
// set the printed flag.
const auto R = AlignRight;
const auto C = AlignCentre;
const auto L = AlignLeft;

// Lays out the job sheet or, when delivery is true, the delivery receipt. The heading and the foot
// are shared; the field list differs, and the loop below flows it into two columns, so a field is
// added by adding a pair and not by working out a box.
QString serviceSheet(bool delivery)
{
    Layout l;
    l.add({"CompanyName", "DEMO COMPANY", 0.17, 0.31, 4, 0.5, "Tahoma", 22, true})
        .add({"CompanyAddress", lines({"Sample Address <1>, Sample Address <2>", "Ph: 0000000000, sample@example.com", ""}),
              0.7, 0.31, 4, 0.6})
        .add({"InvoiceHeader", delivery ? "SERVICE DELIVERY RECEIPT" : "SERVICE JOB SHEET", 0.3, 5.53, 2, 1.5,
              "Times New Roman", 14, true})
        .add({"LOGO", "LOGO", 0.2, 4.5, 0.8, 0.8});
    // Both arms name the full list type because a bare braced list cannot be an operand of the
    // conditional operator. The order of the pairs is the order on paper, left then right, so a
    // pair put in the middle moves the fields after it to the other side. The receipt has 20
    // fields and the job sheet 22; keep both counts even, as the row step below depends on it.
    const QList<QPair<const char*, const char*>> fields =
        delivery ? QList<QPair<const char*, const char*>>{
                       {"VchDate", "Voucher Date : "}, {"VchNo", "Voucher No  : "}, {"RepeatJob", "RepeatJob : "},
                       {"Advance", "Advance             : "}, {"Staff", "Staff   : "}, {"Party", "Party       : "},
                       {"MobileNo", "Mobile No : "}, {"Email", "Email       : "}, {"Product", "Product                    : "},
                       {"SerialNo", "Serial No                           : "}, {"PartNumber", "Part Number                     : "},
                       {"ProductDescription", "Product Description    : "}, {"Complaint", "Complaint            : "},
                       {"DealerName", "Purchased From :"}, {"PurchaseDate", "Purchase  Date  :  "},
                       {"ReturnProduct", "Return Product : "}, {"ReturnProductSerialNo", "Return Serial No : "},
                       {"ReturnStatus", "Status : "}, {"FinalServiceCharge", "Service Charge : "}, {"Balance", "Balance  : "}}
                 : QList<QPair<const char*, const char*>>{
                       {"VchDate", "Job Card Date : "}, {"VchNo", "Job card No     : "},
                       {"EstimatedDeliveryDate", "Delivery Date : "}, {"RepeatJob", "RepeatJob          : "},
                       {"Advance", "Advance         : "}, {"Warranty", "Warranty            : "}, {"Party", "Party   : "},
                       {"MobileNo", "Mobile No : "}, {"Email", "Email           : "},
                       {"Product", "Product                     : "}, {"SerialNo", "Serial No        : "},
                       {"PartNumber", "Part Number  : "}, {"ProductDescription", "Product Description  : "},
                       {"Complaint", "Complaint                    : "}, {"DealerName", "Purchased From  :"},
                       {"PurchaseDate", "Purchase  Date   :  "}, {"BillNo", "BillNo                   : "},
                       {"AccessoriesTaken", "AccessoriesTaken  : "}, {"Damages", "Damages               : "},
                       {"ComplaintDescription", "Complaint Description : "},
                       {"FinalServiceCharge", "Service Charge : "}, {"Balance", "Balance  : "}};
    // Top of the current row. After the loop it is the top of the first free row, and the address
    // and the frame are placed from it.
    double top = 1.4;
    int i = 0;
    for (const auto& [k, c] : fields) {
        // Even positions go left and odd ones right. The left box ends at 0.3 + 3.8 = 4.1, just
        // short of the right one at 4.2, which ends at 8.0 on a page 8.25 wide.
        const double left = i % 2 == 0 ? 0.3 : 4.2;
        l.add({k, QString::fromLatin1(c), top, left, 3.8, 0.22});
        // The row steps down after its right-hand field. Fields 0 and 1 print at 1.4, fields 2 and
        // 3 at 1.64. With an odd count the last row would not step, and the address below would
        // land on it.
        if (i % 2 == 1)
            top += 0.24;
        ++i;
    }
    // The receipt's 10 rows leave top at 1.4 + 2.4 = 3.8, the job sheet's 11 at 4.04. The frame
    // starts at 1.35 and is top - 1.1 high, so it ends 0.25 below top: at 4.05 or 4.29. The
    // signature at 4.9 and the footer at 5.1 do not move with the list, which limits how many rows
    // may be added.
    l.add({"Address", "", top + 0.05, 0.3, 3.8, 0.4})
        .add({"PHBox1", "", 1.35, 0.2, 7.65, top - 1.1})
        .add({"AuthorisedSignature", "Authorised  Signature : ", 4.9, 5.2, 2.8, 0.25})
        .add({"Footer1", "Technician Signture with seal :                                            Customer Signature  on Receipt                                   Customer Signature on Delivery ",
              5.1, 0.3, 7.7, 0.25, "Tahoma", 7})
        .hidden({"Header", "TIN No", "PrintCopy", "CashBill"});
    // The height of 5.5 leaves a little room under the footer, which ends at 5.35. This sheet has
    // no item columns, so the item settings here are not tied to a heading row as they are in the
    // layouts that call columns().
    return l.with(settingsText({{"LINETHICKNESS", "1"}, {"BLNDescription", "0"}, {"BLNSLNOUNDER", "0"},
                                {"WINPRINTPAPERLEFTMARGIN", "0"}, {"WINPRINTLOGOPATH", ""}, {"height", "5.5"},
                                {"WIDTH", "8.25"}, {"NoOfItems", "30"}, {"WINPRINTBLNLANDSCAPE", "0"},
                                {"ITEMHEIGHT", ".15"}, {"ITEMTOP", "1"}, {"BLNPRINTSELECTION", "0"},
                                {"BLNHIDEBORDER", "0"}, {"BLNVARIABLE", "0"}, {"BLNPAPERTEAR", "0"}, {"COPY", "1"}}));
}

// The full-page layout for returns, receipt and delivery notes, opening stock and adjustments. One
// layout serves them all because the voucher type itself, in capitals, is printed as the heading.
QString stockLayout(const QString& vchType)
{
    // The company name is read while the text is being built, so the finished scheme holds the
    // name of that moment and does not follow a later change.
    const auto& app = AppState;
    Layout l;
    // The amounts at the foot line up with the last column: GrossAmount, ItemDiscount and
    // OtherExpense have the left edge and width of Total, 6.81 and 1. Moving that column means
    // moving them. Their labels are the lines of the single caption Footer1, which starts at the
    // same 8.2. The last two records are not printed but keep their own wording and place, which
    // hidden() would replace with the key and the common box.
    l.add({"CompanyName", app.gstrCompanyName, 0.47, 1.39, 4, 0.5, "Times New Roman", 26, true, C})
        .add({"TIN No", "VAT TIN No 00000000000000000000", 1.1, 0.3, 3, 0.2})
        .add({"CST No", "CST TIN No. 000000000000000000000000", 1.1, 5, 3, 0.2})
        .add({"LOGO", "SlNo", 0.3, 0.3, 0.9, 0.8})
        .add({"CompanyAddress", "Company Address", 0.95, 1.39, 4, 0.2, "Tahoma", 8, false, C})
        .add({"TaxDeclaration", "PHONE    : 00000000TELEFAX : 00000000", 1.25, 1.39, 4, 0.2, "Tahoma", 8, false, C})
        .add({"InvoiceHeader", vchType.toUpper(), 1.44, 2.85, 2, 0.33, "Arial", 16, true, C})
        .add({"HSeperator", "", 1.8, 0.2, 7.65, 0})
        .add({"PartyName", "TO, M/S  ", 1.9, 0.3, 4, 0.2})
        .add({"PartyAddress", "", 2.1, 0.3, 4, 0.7})
        .add({"InvDate", "Date  :                 ", 1.9, 5.2, 2.8, 0.2})
        .add({"InvNo", "Invoice No.        ", 2.1, 5.2, 2.8, 0.2})
        .columns(2.9, {{"SlNo", "No", 0.2, 0.25, L}, {"ItemName", "Item Name", 0.455, 2.0, L},
                       {"BatchCode", "BatchCode", 2.47, 0.9, L}, {"Qty", "Qty", 3.51, 0.7, R},
                       {"Rate", "Rate", 4.25, 0.75, R}, {"ItemDisPer", "Disc %", 5.04, 0.7, R},
                       {"GrossVal", "Amount", 5.77, 1, R}, {"Total", "Net Amount", 6.81, 1, R}})
        .add({"GrossAmount", "", 8.2, 6.81, 1, 0.2, "Tahoma", 8, false, R})
        .add({"ItemDiscount", "", 8.4, 6.81, 1, 0.2, "Tahoma", 8, false, R})
        .add({"OtherExpense", "", 8.6, 6.81, 1, 0.2, "Tahoma", 8, false, R})
        .add({"Footer1", lines({"Gross Amount ", "Less Discount Total  ", "", "Add Misc."}), 8.2, 5.2, 1.5, 0.6})
        .add({"Footer2", "Net Payable", 8.85, 4.2, 1.5, 0.3})
        .add({"BillAmount", "", 8.81, 5.8, 2, 0.32, "Tahoma", 14, false, R})
        .add({"Inwords", "", 9.25, 0.3, 5, 0.4})
        .add({"AuthorisedSignature", lines({"E. & O. E.", "For ------------------------------------", "Auth. Signatory"}),
              9.7, 5.2, 2.8, 0.6})
        .add({"SwInfo", "SwInfo", 10.8, 0.3, 4, 0.2, "Tahoma", 6})
        .add({"Box1", "", 8.15, 0.2, 7.65, 1.0})
        .add({"Box2", "", 9.2, 0.2, 7.65, 1.4})
        .add({"Box3", "", 0.2, 0.2, 7.65, 1.6})
        .add({"Box4", "", 1.85, 0.2, 7.65, 1.0})
        .add({"Box5", "", 2.9, 0.2, 7.65, 5.2})
        .add({"Box6", "", 10.65, 0.2, 7.65, 0.4})
        .hidden({"Header", "CashBill", "PageHeader", "PageNo", "PhoneNo", "OrderDetails", "DespatchDetails",
                 "DeliveryNote", "Termsofdelivery", "InvTime", "ItemDetails", "ScheduleNo", "ItemCode", "SerialNumber",
                 "Description", "MRP", "UNIT", "TaxPer", "DiscAmt", "ItemDiscAmt", "NetVal", "TaxAmt", "NetValAmt",
                 "TaxAmount", "TotalAmount", "QtyTotal"})
        .add({"TaxDeclarationFooter",
              "I/We hereby certify that my/our Registration Certificate under the Maharashtra Value Added Tax Act, 2002 "
              "is in force on the date on which the sale of the goods specified in this tax invoice is made by me/us and "
              "that the transaction of sale covered by this tax invoice has been effected by me/us and it shall be "
              "accounted for in the turnover of sales while filing of return and the due tax, if any, payable on the "
              "sale has been paid or shall be paid.",
              9.2, 0.3, 4.8, 0.5, "Tahoma", 6, false, AlignJustified, false})
        .add({"InvConditions", "Goods once sold will not be taken back.Subject to Mumbai Jurisdiction", 10.4, 0.3, 5,
              0.2, "Tahoma", 7, false, L, false});
    // ITEMTOP repeats the 2.9 given to columns() and has to change with it. By these numbers the
    // heading takes .2 and 22 items take 4.4, which ends at 7.5, inside Box5 (2.9 to 8.1) and
    // above the amounts at 8.2. Raising NoOfItems or ITEMHEIGHT uses up that room.
    return l.with(settingsText({{"LINETHICKNESS", "1"}, {"BLNDescription", "0"}, {"BLNSLNOUNDER", "0"},
                                {"WINPRINTPAPERLEFTMARGIN", "0"}, {"WINPRINTLOGOPATH", ""}, {"WINPRINTLOGOPATH2", ""},
                                {"height", "11.25"}, {"WIDTH", "8.25"}, {"NoOfItems", "22"},
                                {"WINPRINTBLNLANDSCAPE", "0"}, {"ITEMHEIGHT", ".2"}, {"ITEMTOP", "2.9"},
                                {"BLNPRINTSELECTION", "0"}, {"BLNHIDEBORDER", "0"}, {"BLNVARIABLE", "0"},
                                {"BLNPAPERTEAR", "0"}, {"COPY", "1"}, {"SYMBOLOGY", "-1"}, {"ITEMHEADHEIGHT", ".2"},
                                {"LINESBETWEENITEMS", "0"}}));
}

// The narrow layout, chosen when chkPaperTear or chkVariable is set, for stock vouchers and for
// sales alike. The voucher type is not passed in, so the heading reads RETAIL INVOICE whichever
// voucher it serves.
QString rollLayout()
{
    Layout l;
    // The boxes stay within the 3-inch width given in the settings. ItemDetails has the caption,
    // left edge, width and top of the GrossVal column, so a change to one belongs in the other.
    // The amounts start at 2.45, just below the item top of 2 plus a heading and one row of .2
    // each.
    l.add({"CompanyName", "<SAMPLE FORMAT>", 0.21, 0.19, 2.48, 0.5, "Impact", 20, false, C})
        .add({"CompanyAddress", "", 0.75, 0.1, 2.7, 0.4, "Tahoma", 7, false, C})
        .add({"TaxDeclaration", "RETAIL INVOICE", 1.15, 0.1, 2.7, 0.2, "Tahoma", 8, true, C})
        .add({"PartyName", "Party :", 1.4, 0.05, 2.8, 0.2})
        .add({"InvDate", "Date  :", 1.6, 0.05, 1.4, 0.2})
        .add({"InvNo", "Invoice No:", 1.6, 1.45, 1.5, 0.2})
        .add({"ItemDetails", "Gross", 2, 2.06, 0.6, 0.2})
        .columns(2, {{"ItemName", "ItemName", 0.02, 1, L}, {"Rate", "Rate", 1.31, 0.28, R}, {"Qty", "Qty", 1.74, 0.28, R},
                     {"GrossVal", "Gross", 2.06, 0.6, R}})
        .add({"GrossAmount", "Gross Amount :", 2.45, 0.61, 2, 0.2, "Tahoma", 8, false, R})
        .add({"Discount", "Discount : ", 2.65, 0.61, 2, 0.2, "Tahoma", 8, false, R})
        .add({"ItemDiscount", "ItemDiscount : ", 2.85, 0.61, 2, 0.2, "Tahoma", 8, false, R})
        .add({"NetValAmt", "Net Value : ", 3.05, 0.61, 2, 0.2, "Tahoma", 8, false, R})
        .add({"TaxAmount", "Tax : ", 3.2, 0.61, 2, 0.2, "Tahoma", 8, false, R})
        .add({"BillAmount", "Total : ", 3.39, 0.61, 2, 0.5, "Tahoma", 14, false, R})
        .add({"Inwords", "", 3.9, 0.05, 2.8, 0.4, "Tahoma", 7})
        .hidden({"Header", "TIN No", "CST No", "LOGO", "InvoiceHeader", "CashBill", "HSeperator", "PageHeader",
                 "PageNo", "PartyAddress", "PhoneNo", "OrderDetails", "DespatchDetails", "DeliveryNote",
                 "Termsofdelivery", "InvTime", "SlNo", "ScheduleNo", "ItemCode", "BatchCode", "SerialNumber",
                 "Description", "MRP", "UNIT", "TaxPer", "DiscAmt", "ItemDiscAmt", "NetVal", "TaxAmt", "Total",
                 "CessOnTax", "TotalAmount", "QtyTotal", "AuthorisedSignature", "TaxDeclarationFooter", "Footer1",
                 "Box1", "Box2"});
    // WIDTH is what makes this a roll; the height is the same 11.25 as a full page. BLNVARIABLE
    // and BLNHIDEBORDER are "1" here and in counterLayout, and "0" in the full-width layouts that
    // state them.
    return l.with(settingsText({{"LINETHICKNESS", "1"}, {"BLNDescription", "0"}, {"BLNSLNOUNDER", "0"},
                                {"WINPRINTPAPERLEFTMARGIN", "0"}, {"WINPRINTLOGOPATH", ""}, {"height", "11.25"},
                                {"WIDTH", "3"}, {"NoOfItems", "25"}, {"WINPRINTBLNLANDSCAPE", "0"},
                                {"ITEMHEIGHT", ".2"}, {"ITEMTOP", "2"}, {"BLNPRINTSELECTION", "0"},
                                {"BLNHIDEBORDER", "1"}, {"BLNVARIABLE", "1"}, {"BLNPAPERTEAR", "0"}}));
}

// Four boxes placed to fall on the blanks of a cheque, with no headings, frames or item columns.
// The places are absolute, so a cheque printed to another pattern needs other numbers here.
QString chequeLayout()
{
    Layout l;
    // Takes what differs between the boxes and fixes the rest: 2 inches wide, Tahoma, and the key
    // as caption. It holds l by reference, so the calls below add straight to the layout that is
    // returned.
    auto cheque = [&](const char* k, double top, double left, double height, double size) {
        l.add({k, QString::fromLatin1(k), top, left, 2, height, "Tahoma", size});
    };
    cheque("CheQ_Date", 0.35, 6.32, 0.25, 10);
    cheque("CheQ_Party", 0.74, 0.72, 0.25, 8);
    cheque("CheQ_Amount", 1.17, 5.27, 0.28, 12);
    cheque("CheQ_Inwords", 1.2, 1.56, 0.28, 10);
    l.hidden({"Header"});
    // LINETHICKNESS is "0" in this scheme alone. FillTemplateStrValue has by then put "1" into the
    // settings field, so the two differ for a cheque. The page size stands only in this text, as
    // the cheque branch does not set the paper fields.
    return l.with(settingsText({{"LINETHICKNESS", "0"}, {"BLNDescription", "0"}, {"BLNSLNOUNDER", "0"},
                                {"WINPRINTPAPERLEFTMARGIN", "0"}, {"WINPRINTLOGOPATH", ""}, {"height", "6"},
                                {"WIDTH", "8.25"}, {"NoOfItems", "10"}, {"WINPRINTBLNLANDSCAPE", "0"},
                                {"ITEMHEIGHT", ".2"}, {"ITEMTOP", "2"}, {"BLNPRINTSELECTION", "0"},
                                {"BLNHIDEBORDER", "0"}, {"BLNVARIABLE", "0"}, {"BLNPAPERTEAR", "0"}}));
}

// Serves purchases, repacking vouchers and the default sales template; the title is the one thing
// that changes. The caller picks the wording and sets the page.
QString purchaseLayout(const QString& title)
{
    Layout l;
    // The columns touch: each left edge is the one before plus its width, 0.2 + 0.255 = 0.455,
    // then 0.455 + 4.575 = 5.03, and so on up to 7.715. Widening one means shifting those to its
    // right or narrowing a neighbour. ItemDetails stands at the place of the SlNo column. The
    // hidden objects wait at 9.2, inside the box at the foot, clear of the item area.
    l.add({"CompanyName", "<SAMPLE FORMAT>", 0.23, 1.08, 6, 0.47, "BankGothic Md BT", 20, true, C})
        .add({"CompanyAddress", "<Sample Address 1>, <Sample Address 2>, State , Phone", 0.72, 1.08, 6, 0.2, "Tahoma",
              8, false, C})
        .add({"TaxDeclaration", "<SAMPLE FORMAT>", 0.92, 0.3, 2, 0.2, "Tahoma", 7})
        .add({"InvoiceHeader", title, 1.03, 2.3, 4, 0.5, "Times New Roman", 16, false, C})
        .add({"CashBill", "", 1.1, 6.3, 1.6, 0.2})
        .add({"HSeperator", "", 1.5, 0.2, 7.65, 0})
        .add({"PageNo", "Page -/-", 1.55, 6.3, 1.6, 0.2})
        .add({"PartyName", "Party : ", 1.55, 0.3, 4, 0.2})
        .add({"PartyAddress", "", 1.75, 0.3, 4, 0.25})
        .add({"PhoneNo", "PhoneNo :", 1.55, 4.4, 1.8, 0.2})
        .add({"TaxNo", "TaxNo : ", 1.75, 4.4, 1.8, 0.2})
        .add({"InvDate", "InvDate  : ", 1.75, 6.3, 1.7, 0.2})
        .add({"InvNo", "InvNo      :   ", 1.35, 6.3, 1.7, 0.2})
        .add({"ItemDetails", "No", 2, 0.2, 0.26, 0.2})
        .columns(2, {{"SlNo", "No", 0.2, 0.255, L}, {"ItemName", "ItemName", 0.455, 4.575, L},
                     {"Rate", "Rate", 5.03, 1.005, R}, {"Qty", "Qty", 6.035, 1.005, R},
                     {"Total", "Total", 7.04, 0.675, R}})
        .add({"Inwords", "", 9.15, 0.3, 5.2, 0.4})
        .add({"BillAmount", "Amount  : ", 9.61, 5.8, 2, 0.5, "Times New Roman", 18, false, R})
        .add({"AuthorisedSignature", "Authorised Signature", 10.5, 5.8, 2, 0.25, "Tahoma", 8, false, R})
        .add({"Box1", "", 9.1, 0.2, 7.65, 1.7})
        .hidden({"Header", "TIN No", "CST No", "LOGO", "PageHeader", "OrderDetails", "DespatchDetails", "InvTime",
                 "ScheduleNo", "ItemCode", "BatchCode", "SerialNumber", "Description", "MRP", "UNIT", "TaxPer",
                 "GrossVal", "DiscAmt", "ItemDiscAmt", "NetVal", "TaxAmt", "Discount", "ItemDiscount", "GrossAmount",
                 "NetValAmt", "TaxAmount", "TotalAmount", "TaxDeclarationFooter", "Footer3", "InvConditions"},
                9.2);
    // No settings section follows, so the item top of 2 used above is not stated in this text as
    // the other schemes state theirs in ITEMTOP.
    return l.bare();
}

// The 3-inch bill for the POS voucher types. It differs from rollLayout in having serial number
// and tax columns, and tax and rounding lines above the total.
QString counterLayout()
{
    Layout l;
    // The column widths add up to 0.25 + 1.29 + 0.38 + 0.28 + 0.34 + 0.42 = 2.96 of the 3 inches,
    // so there is next to nothing to spare: a wider figure column has to take its room from the
    // item name. ItemDetails repeats the box, caption and 7-point size of the ItemName column and
    // must be changed along with it.
    l.add({"CompanyName", "DEMO COMPANY", 0.2, 0.1, 2.48, 0.5, "Impact", 20, false, C})
        .add({"TIN No", lines({"The Kerala Value Added TAX Rules, 2005, ", "Form no. 8B, [See rule 58(10)]  "}), 0.7,
              0.1, 2.7, 0.3, "Tahoma", 6, false, C})
        .add({"LOGO", "LOGO", 0.2, 2.3, 0.5, 0.5})
        .add({"CompanyAddress", "Address 1,Address 2, Phone Number", 1.05, 0.1, 2.7, 0.2, "Tahoma", 7, false, C})
        .add({"TaxDeclaration", "TIN : XXXXXXXXXXX", 1.25, 0.1, 2.7, 0.2, "Tahoma", 7, false, C})
        .add({"CashBill", "", 1.45, 0.1, 1, 0.2})
        .add({"PartyName", "Customer :", 1.45, 1.1, 1.8, 0.2})
        .add({"InvDate", "Date  :", 1.7, 0.05, 1.4, 0.2})
        .add({"InvNo", "Invoice No:", 1.7, 1.45, 1.5, 0.2})
        .add({"ItemDetails", "ItemName", 2, 0.25, 1.29, 0.2, "Tahoma", 7})
        // Side by side within the 3-inch roll at 7 points: "SNo" clear of the name, each figure
        // column as wide as its figures print, and what is left of the line for the item's name.
        .columns(2,
                 {{"SlNo", "SNo", 0, 0.25, L}, {"ItemName", "ItemName", 0.25, 1.29, L}, {"Rate", "Rate", 1.54, 0.38, R},
                  {"TaxPer", "Tax%", 1.92, 0.28, R}, {"Qty", "Qty", 2.2, 0.34, R}, {"Total", "Total", 2.54, 0.42, R}},
                 7)
        .add({"TaxAmount", "Tax Amount : ", 2.85, 0.64, 2, 0.2, "Tahoma", 8, false, R})
        .add({"RoundOff", "Rounded : ", 3.05, 0.64, 2, 0.2, "Tahoma", 8, false, R})
        .add({"BillAmount", "Total : ", 3.25, 0.64, 2, 0.5, "Tahoma", 14, false, R})
        .add({"Inwords", "", 3.75, 0.05, 2.8, 0.4, "Tahoma", 7})
        .add({"InvConditions", "***Thank U Visit Again***", 4.2, 0.1, 2.7, 0.2, "Tahoma", 8, false, C})
        .add({"FooterLine", "__________________________________________", 4.4, 0.05, 2.8, 0.2})
        .hidden({"Header", "CST No", "InvoiceHeader", "HSeperator", "PageHeader", "PageNo", "PartyAddress", "PhoneNo",
                 "OrderDetails", "DespatchDetails", "DeliveryNote", "Termsofdelivery", "InvTime", "ScheduleNo",
                 "ItemCode", "BatchCode", "SerialNumber", "Description", "MRP", "UNIT", "GrossVal", "DiscAmt",
                 "ItemDiscAmt", "NetVal", "TaxAmt", "Discount", "ItemDiscount", "GrossAmount", "NetValAmt",
                 "CessOnTax", "TotalAmount", "QtyTotal", "AuthorisedSignature", "TaxDeclarationFooter", "Footer1",
                 "Box1", "Box2"});
    // ITEMTOP matches the 2 passed to columns(). The first amount stands at 2.85, below the
    // heading and the first item rows, and the amounts follow in steps of 0.2.
    return l.with(settingsText({{"LINETHICKNESS", "1"}, {"BLNDescription", "0"}, {"BLNSLNOUNDER", "0"},
                                {"WINPRINTPAPERLEFTMARGIN", "0"}, {"WINPRINTLOGOPATH", ""}, {"height", "11.25"},
                                {"WIDTH", "3"}, {"NoOfItems", "25"}, {"WINPRINTBLNLANDSCAPE", "0"},
                                {"ITEMHEIGHT", ".2"}, {"ITEMTOP", "2"}, {"BLNPRINTSELECTION", "0"},
                                {"BLNHIDEBORDER", "1"}, {"BLNVARIABLE", "1"}, {"BLNPAPERTEAR", "0"}, {"COPY", "1"}}));
}

// The half-height wholesale bill, with item codes and a row of column totals. It is used when the
// template name contains WHOLESALE and no roll is asked for.
QString wholesaleLayout()
{
    // The company's name and address are copied into the captions at the time of the call.
    const auto& app = AppState;
    Layout l;
    // The totals at 4.34 sit under their columns by having the same left edge and width: Rate and
    // RateTotal both 3.71 and 0.585, Qty and QtyTotal both 4.3 and 0.45, and so on to TotalC and
    // TotalAmount at 6.9 and 0.68. Change such a pair together or the figures no longer line up.
    // The line total prints under the key TotalC, while Total is kept among the hidden ones.
    l.add({"CompanyName", app.gstrCompanyName, 0.55, 2, 4, 0.5, "Impact", 15, false, C})
        .add({"TIN No", "TIN No : ", 0.3, 5.8, 2.2, 0.2})
        .add({"LOGO", "SlNo", 0.3, 0.3, 0.9, 0.8})
        .add({"CompanyAddress", app.gstrCompanyAddress, 0.95, 2, 4, 0.2, "Tahoma", 8, false, C})
        .add({"TaxDeclaration",
              lines({"THE KERALA   VALUE ADDED TAX RULES, 2005",
                     "FORM NO. 8B[ For Customers when  input tax is not required ) See rule 58(10)] ", "RETAIL INVOICE"}),
              1.15, 1.5, 5, 0.45, "Tahoma", 6, false, C})
        .add({"CashBill", "", 1.65, 6.5, 1.5, 0.2})
        .add({"HSeperator", "", 1.62, 0.2, 7.65, 0})
        .add({"PartyName", "Customer : ", 1.7, 0.3, 4, 0.2})
        .add({"PartyAddress", "", 1.9, 0.3, 4, 0.35})
        .add({"TaxNo", "TaxNo : ", 1.7, 4.4, 2, 0.2})
        .add({"InvNo", "Invoice No:", 1.7, 6.1, 1.9, 0.2})
        .add({"InvDate", "Date  :", 1.9, 6.1, 1.9, 0.2})
        .add({"InvTime", "InvTime  :", 2.08, 6.1, 1.9, 0.2})
        .add({"ItemDetails", "Total", 2.3, 6.9, 0.68, 0.2})
        .columns(2.3, {{"SlNo", "No", 0.2, 0.25, L}, {"ItemCode", "Code", 0.46, 0.96, L},
                       {"ItemName", "ItemName", 1.69, 2.85, L}, {"TaxPer", "Tax%", 3.305, 0.405, R},
                       {"Rate", "Rate", 3.71, 0.585, R}, {"Qty", "Qty", 4.3, 0.45, R},
                       {"GrossVal", "Gross", 4.78, 0.53, R}, {"ItemDiscAmt", "Disc", 5.38, 0.42, R},
                       {"NetVal", "Net", 5.86, 0.54, R}, {"TaxAmt", "Tax", 6.46, 0.4, R},
                       // The line's total as wide as the bill's total under it.
                       {"TotalC", "Total", 6.9, 0.68, R}})
        .add({"Footer3", "TOTAL", 4.34, 0.3, 1, 0.25, "Times New Roman", 8, true})
        .add({"RateTotal", "", 4.34, 3.71, 0.585, 0.25, "Times New Roman", 8, false, R})
        .add({"QtyTotal", "", 4.34, 4.3, 0.45, 0.25, "Times New Roman", 8, false, R})
        .add({"GrossAmount", "", 4.34, 4.78, 0.53, 0.25, "Times New Roman", 8, false, R})
        .add({"ItemDiscount", "", 4.34, 5.38, 0.42, 0.25, "Times New Roman", 8, false, R})
        .add({"NetValAmt", "", 4.34, 5.86, 0.54, 0.25, "Times New Roman", 8, false, R})
        .add({"TaxAmount", "", 4.34, 6.46, 0.4, 0.25, "Times New Roman", 8, false, R})
        .add({"TotalAmount", "", 4.34, 6.9, 0.68, 0.25, "Times New Roman", 8, false, R})
        .add({"BillAmount", "TOTAL : ", 4.54, 5.08, 2, 0.32, "Tahoma", 14, false, R})
        .add({"Discount", "Discount : ", 4.86, 5.08, 2, 0.2, "Tahoma", 8, false, R})
        .add({"Inwords", "", 4.6, 0.3, 4.6, 0.3})
        .add({"Footer1", "(This is computer generated bill not required signature)", 4.95, 0.3, 4.5, 0.2, "Tahoma", 7})
        .add({"Footer2", "PH :  PH NO  MOB No    ", 5.12, 0.3, 4.5, 0.2, "Tahoma", 7})
        .add({"AuthorisedSignature", "Authorised Signatory", 5.1, 5.8, 2, 0.2, "Tahoma", 8, false, R})
        .add({"SwInfo", "", 5.3, 0.3, 4, 0.15, "Tahoma", 6})
        .add({"Box1", "", 4.3, 0.2, 7.65, 0.3})
        .add({"Box2", "", 4.6, 0.2, 7.65, 0.85})
        .hidden({"Header", "CST No", "InvoiceHeader", "PageHeader", "PageNo", "PhoneNo", "OrderDetails",
                 "DespatchDetails", "DeliveryNote", "Termsofdelivery", "ScheduleNo", "Rack", "BatchCode",
                 "SerialNumber", "Description", "MRP", "UNIT", "DiscAmt", "Total", "TaxableTotal", "TaxSplit",
                 "SalesMan", "TaxDeclarationFooter"},
                4.6);
    // The low item count follows from the short page. Starting at 2.3, a heading of .2 and 8 items
    // of .2 end at 4.1, just above the totals frame at 4.3; a ninth would reach it. The height of
    // 5.65 leaves 0.2 below Box2, which ends at 5.45.
    return l.with(settingsText({{"LINETHICKNESS", "1"}, {"BLNDescription", "0"}, {"BLNSLNOUNDER", "0"},
                                {"WINPRINTPAPERLEFTMARGIN", "0"}, {"WINPRINTLOGOPATH", ""}, {"WINPRINTLOGOPATH2", ""},
                                {"height", "5.65"}, {"WIDTH", "8.25"}, {"NoOfItems", "8"},
                                {"WINPRINTBLNLANDSCAPE", "0"}, {"ITEMHEIGHT", ".2"}, {"ITEMTOP", "2.3"},
                                {"BLNPRINTSELECTION", "0"}, {"BLNHIDEBORDER", "0"}, {"BLNVARIABLE", "0"},
                                {"BLNPAPERTEAR", "0"}, {"COPY", "1"}, {"SYMBOLOGY", "-1"}, {"ITEMHEADHEIGHT", ".2"},
                                {"LINESBETWEENITEMS", "0"}}));
}

// The full-page sales bill, and the fallback for sales: it is used when the template name contains
// neither DEFAULT nor WHOLESALE and no roll is asked for, so an empty name ends here too.
QString retailLayout()
{
    // Name and address come from the running company, as in wholesaleLayout; the TIN and phone
    // captions are fixed sample text.
    const auto& app = AppState;
    Layout l;
    // The company's name at a size that keeps a name of some twenty letters clear of the TIN.
    l.add({"CompanyName", app.gstrCompanyName, 0.32, 1.94, 4, 0.5, "Square721 BT", 18, true, C})
        .add({"TIN No", "TIN : 32XXXXXXXXX", 0.3, 6, 2, 0.2})
        .add({"CST No", "MOB : 9XXXXXXXXX", 0.5, 6, 2, 0.2})
        .add({"LOGO", "SlNo", 0.3, 0.3, 0.9, 0.8})
        .add({"LOGO1", "LOGO1", 0.3, 6.9, 0.9, 0.8, "Tahoma", 8, false, L, false})
        .add({"CompanyAddress", app.gstrCompanyAddress + QStringLiteral(" \r\n  "), 0.85, 1.94, 4, 0.3, "Tahoma", 8,
              false, C})
        .add({"TaxDeclaration",
              lines({"THE  VALUE ADDED TAX RULES, 2005 ", " FORM NO. 8B ",
                     " (For Customers when input tax credit is not required)[See rule 58(10)] ", "RETAIL INVOICE"}),
              1.2, 1.5, 5, 0.6, "Tahoma", 6, false, C})
        .add({"CashBill", "", 1.85, 6.5, 1.5, 0.2})
        .add({"PartyName", "Name & Address  : ", 1.95, 0.3, 4, 0.2})
        .add({"PartyAddress", "", 2.15, 0.3, 4, 0.45})
        .add({"PhoneNo", "PH : ", 1.95, 4.4, 1.6, 0.2})
        .add({"InvNo", "Invoice No:", 1.95, 6.1, 1.9, 0.2})
        .add({"InvDate", "Date  :", 2.15, 6.1, 1.9, 0.2})
        .add({"InvNoBarCode", "InvNoBarCode", 2.35, 4.4, 1.5, 0.3})
        .add({"ItemDetails", "No", 2.7, 0.2, 0.255, 0.2})
        .columns(2.7, {{"SlNo", "No", 0.2, 0.255, L}, {"ItemName", "ItemName", 0.455, 2.85, L},
                       {"TaxPer", "Tax%", 3.305, 0.405, R}, {"Rate", "Rate", 3.71, 0.585, R},
                       {"Qty", "Qty", 4.295, 0.48, R}, {"GrossVal", "Gross", 4.775, 0.6, R},
                       {"ItemDiscAmt", "Disc", 5.375, 0.57, R}, {"NetVal", "Net", 5.945, 0.6, R},
                       {"TaxAmt", "Tax", 6.545, 0.555, R}, {"Total", "Total.", 7.1, 0.675, R}})
        .add({"ReportFooter", "ReportFooter", 8.73, 0.3, 1, 0.25, "Times New Roman", 8, true})
        .add({"QtyTotal", "", 8.73, 4.295, 0.48, 0.25, "Times New Roman", 8, false, R})
        .add({"GrossAmount", "", 8.73, 4.775, 0.6, 0.25, "Times New Roman", 8, false, R})
        .add({"ItemDiscount", "", 8.73, 5.375, 0.57, 0.25, "Times New Roman", 8, false, R})
        .add({"NetValAmt", "", 8.73, 5.945, 0.6, 0.25, "Times New Roman", 8, false, R})
        .add({"TaxAmount", "", 8.73, 6.545, 0.555, 0.25, "Times New Roman", 8, false, R})
        .add({"TotalAmount", "", 8.73, 7.16, 0.68, 0.25, "Times New Roman", 8, false, R})
        .add({"CashDiscount", "Cash Discount : ", 8.95, 0.3, 3, 0.2})
        .add({"Discount", "Discount : ", 8.95, 3.3, 2, 0.2})
        .add({"BillAmount", "TOTAL : ", 9.05, 5.32, 2, 0.5, "Impact", 18, true, R})
        .add({"Inwords", "", 9.2, 0.3, 4.8, 0.3})
        .add({"AuthorisedSignature", "Authorised Signatory", 9.7, 5.8, 2, 0.2, "Tahoma", 8, false, R})
        .add({"Footer1", "Signature", 9.7, 0.3, 2, 0.2})
        .add({"SwInfo", "SwInfo", 9.95, 0.3, 4, 0.15, "Tahoma", 6})
        .add({"Box1", "", 8.7, 0.2, 7.65, 0.3})
        .add({"Box2", "", 9.0, 0.2, 7.65, 0.95})
        .add({"TaxDeclarationFooter",
              lines({"DECLARATION - ", "Certified that all the particulares shown in the above tax invoice",
                     "are true and correct and that my/our  registration under KVAT",
                     "ACT 2003 is valid as on the date of this bill."}),
              9.25, 0.3, 4.8, 0.5, "Tahoma", 6, false, L, false})
        .hidden({"Header", "InvoiceHeader", "HSeperator", "PageHeader", "PageNo", "TaxNo", "OrderDetails",
                 "DespatchDetails", "DeliveryNote", "Termsofdelivery", "InvTime", "ScheduleNo", "ItemCode", "BatchCode",
                 "SerialNumber", "Description", "MRP", "UNIT", "DiscAmt"});
    // Starting at 2.7, the heading and 28 items of .2 end at 8.5, above the totals frame at 8.7.
    // The height is 10.2 here while portrait() has put 11.25 and 30 lines into the settings
    // fields, so look at both places when changing the page. SYMBOLOGY is "5" in this scheme, the
    // one that prints InvNoBarCode; the other schemes that state it have "-1".
    return l.with(settingsText({{"LINETHICKNESS", "1"}, {"BLNDescription", "0"}, {"BLNSLNOUNDER", "1"},
                                {"WINPRINTPAPERLEFTMARGIN", "0"}, {"WINPRINTLOGOPATH", ""}, {"WINPRINTLOGOPATH2", ""},
                                {"height", "10.2"}, {"WIDTH", "8.25"}, {"NoOfItems", "28"},
                                {"WINPRINTBLNLANDSCAPE", "0"}, {"ITEMHEIGHT", ".2"}, {"ITEMTOP", "2.7"},
                                {"BLNPRINTSELECTION", "1"}, {"BLNHIDEBORDER", "0"}, {"BLNVARIABLE", "0"},
                                {"BLNPAPERTEAR", "0"}, {"COPY", "1"}, {"SYMBOLOGY", "5"}, {"ITEMHEADHEIGHT", ".2"},
                                {"LINESBETWEENITEMS", "0"}}));
}

// The half-page service bill: one line per service with its amount, and a single total. It is
// reached by types that contain SERVICE but none of the words tested earlier, such as SALES or
// BILLING.
QString serviceBillLayout()
{
    Layout l;
    // Three columns share the width, with the amount right-aligned to 5.82 + 2 = 7.82 and the
    // total below it ending near there, at 7.75. ItemDetails has the same box and caption as the
    // SlNo column.
    l.add({"CompanyName", "DEMO COMPANY", 0.2, 1, 7, 1.5, "Tahoma", 14, true, C})
        .add({"CompanyAddress", "", 0.6, 1, 7, 0.3, "Tahoma", 8, false, C})
        .add({"CashBill", "", 1.1, 6.3, 1.6, 0.2})
        .add({"HSeperator", "", 1.3, 0.2, 7.65, 0})
        .add({"PageNo", "Page -/-", 1.4, 6.3, 1.6, 0.2})
        .add({"PartyName", "Party ", 1.4, 0.3, 4, 0.2})
        .add({"VchDate", "VchDate", 1.6, 6.3, 1.7, 0.2})
        .add({"VchNo", "VchNo", 1.6, 4.4, 1.8, 0.2})
        .add({"ItemDetails", "No", 2, 0.2, 0.26, 0.2})
        .columns(2, {{"SlNo", "No", 0.2, 0.26, L}, {"Service", "Service", 1, 2, L}, {"Amount", "Amount", 5.82, 2, R}})
        .add({"TotalAmount", "", 4.86, 7.09, 0.66, 0.5, "Times New Roman", 20, true, R})
        .hidden({"Header", "TIN No", "CST No", "LOGO", "TaxDeclaration", "PageHeader", "GrossAmount"}, 4.5);
    // Heading and 10 items from 2 end at 4.2, which leaves the total at 4.86 free. BLNDescription
    // is "1" in this scheme alone. The page of 6 by 8.25 is also written into the settings fields
    // by FillTemplateStrValue, so change both together.
    return l.with(settingsText({{"LINETHICKNESS", "1"}, {"BLNDescription", "1"}, {"BLNSLNOUNDER", "1"},
                                {"WINPRINTPAPERLEFTMARGIN", "0"}, {"WINPRINTLOGOPATH", ""}, {"height", "6"},
                                {"WIDTH", "8.25"}, {"NoOfItems", "10"}, {"WINPRINTBLNLANDSCAPE", "0"},
                                {"ITEMHEIGHT", ".2"}, {"ITEMTOP", "2"}, {"BLNPRINTSELECTION", "0"}}));
}

// The half-page layout for journals, receipts, payments and the notes not caught earlier. One
// DrLedger stands in the heading and CrLedger is an item column, so the first is printed once and
// the second on the item lines.
QString accountLayout()
{
    Layout l;
    // ItemDetails repeats the Amount column here, at 5.77 and 2 wide, and has to move with it. The
    // InvoiceHeader and DrLedger captions are empty, so no fixed wording in this layout ties it to
    // one kind of voucher.
    l.add({"CompanyName", "<SAMPLE COMPANY>", 0.3, 2.09, 4, 0.36, "Times New Roman", 18, true, C})
        .add({"InvoiceHeader", "", 0.66, 0.6, 7, 1.5, "Tahoma", 15, false, C})
        .add({"CompanyAddress", "", 1.05, 0.6, 7, 0.2, "Tahoma", 8, false, C})
        .add({"CashBill", "", 1.3, 6.3, 1.6, 0.2})
        .add({"HSeperator", "", 1.5, 0.2, 7.65, 0})
        .add({"PageNo", "Page -/-", 1.55, 6.3, 1.6, 0.2})
        .add({"DrLedger", "", 1.55, 0.3, 4, 0.2})
        .add({"VchDate", "VchDate : ", 1.75, 6.3, 1.7, 0.2})
        .add({"VchNo", "VchNo : ", 1.75, 4.4, 1.8, 0.2})
        .add({"ItemDetails", "Amount", 2, 5.77, 2, 0.2})
        .columns(2, {{"SlNo", "No", 0.2, 0.255, L}, {"CrLedger", "CrLedger", 1, 2, L},
                     {"Amount", "Amount", 5.77, 2, R}})
        .add({"TotalAmount", "", 4.44, 7.15, 0.68, 0.5, "Times New Roman", 10, true, R})
        .hidden({"Header", "TIN No", "CST No", "LOGO", "TaxDeclaration", "PageHeader", "ChequeNo", "RealisedDate"},
                4.9);
    // The 10 items end at 4.2, above the total at 4.44. As with the service bill, 6 by 8.25 is
    // repeated in the settings fields by the caller.
    return l.with(settingsText({{"LINETHICKNESS", "1"}, {"BLNDescription", "0"}, {"BLNSLNOUNDER", "0"},
                                {"WINPRINTPAPERLEFTMARGIN", "0"}, {"WINPRINTLOGOPATH", ""}, {"height", "6"},
                                {"WIDTH", "8.25"}, {"NoOfItems", "10"}, {"WINPRINTBLNLANDSCAPE", "0"},
                                {"ITEMHEIGHT", ".2"}, {"ITEMTOP", "2"}, {"BLNPRINTSELECTION", "0"},
                                {"BLNHIDEBORDER", "0"}, {"BLNVARIABLE", "0"}, {"BLNPAPERTEAR", "0"}, {"COPY", "1"}}));
}

// True at the first word found anywhere in the text, false for an empty list. The comparison
// respects case, so the text is passed in capitals and the words must be written in capitals too.
bool containsAny(const QString& text, std::initializer_list<const char*> words)
{
    for (const char* w : words)
        if (text.contains(QLatin1String(w)))
            return true;
    return false;
}

}  // namespace

// Picks a built-in scheme by looking for words inside the voucher type, and sets some page fields
// of settings on the way, so a call changes state as well as returning text. The first match wins
// and the words overlap, so the order of the tests is part of the rule: PURCHASE RETURN has to be
// caught before PURCHASE, RECEIPT NOTE before RECEIPT, and POS SALES before SALES. A new type
// belongs above the shorter words it contains.
QString WindowsPrint::FillTemplateStrValue(const QString& VchType, const QString& TemplateName)
{
    // Capitals make the tests independent of how the type and the template name were typed.
    // VchType itself is kept as it came, for the titles.
    const QString type = VchType.toUpper(), name = TemplateName.toUpper();
    // A reference, so the assignments below go into the member and stay after the return.
    PrintSettings& s = settings;
    // The longer name is tested first because it contains the shorter one; the other way round a
    // delivery would get the job sheet. Both service sheets return before any settings field is
    // touched.
    if (type.contains(QLatin1String("SERVICEOUTSOURCING-DELIVERY")))
        return serviceSheet(true);
    if (type.contains(QLatin1String("SERVICEOUTSOURCING")))
        return serviceSheet(false);
    // Starting values for every type from here on, written even when no layout is found in the
    // end.
    s.txtLineThickNess = QStringLiteral("1");
    s.txtLeftMargin = QStringLiteral("0");
    s.txtNoOfLines = QStringLiteral("30");
    // Read from the settings as they stood at the call; the code below does not change either
    // flag. It counts for stock vouchers and sales, while purchases, cheques and the POS types get
    // their one layout whatever it says.
    const bool roll = s.chkPaperTear || s.chkVariable;
    // These come first because their names contain words tested further down. A "Delivery Note"
    // stops here, while a "Credit Note" matches none of them and goes on to the NOTE test at the
    // end.
    if (containsAny(type, {"PURCHASE RETURN", "SALES RETURN", "RECEIPT NOTE", "DELIVERY NOTE", "OPENING",
                           "ADJUSTMENT"})) {
        // The full-page size goes into the fields for the roll as well, although the roll scheme
        // states its own WIDTH of 3. The landscape flag is left as it is, unlike in portrait().
        s.txtPaperHeight = QStringLiteral("11.25");
        s.txtPaperWidth = QStringLiteral("8.25");
        return roll ? rollLayout() : stockLayout(VchType);
    }
    // Stands before the payment and receipt words, so that a type such as "Cheque Payment" gets
    // the cheque and not the account layout.
    if (type.contains(QLatin1String("CHEQUE")))
        return chequeLayout();
    // Shared by the purchase and sales branches. Beyond the paper size it clears the landscape
    // flag, which matters most for purchaseLayout, whose text has no settings section to state the
    // orientation.
    auto portrait = [&] {
        s.chkLandScape = false;
        s.txtNoOfLines = QStringLiteral("30");
        s.txtPaperHeight = QStringLiteral("11.25");
        s.txtPaperWidth = QStringLiteral("8.25");
    };
    // Purchase returns have already left above, so PURCHASE here means the other purchase types.
    if (containsAny(type, {"REPACKING", "PURCHASE"})) {
        portrait();
        // A repacking voucher prints under its own name on the purchase layout.
        return purchaseLayout(type.contains(QLatin1String("REPACKING")) ? VchType.trimmed() : QStringLiteral("Purchase"));
    }
    // Must come before the BILLING and SALES test, which these names would also pass. The page
    // fields are not set here; the counter scheme has its own 3-inch width.
    if (containsAny(type, {"POS BILLING", "POS SALES"}))
        return counterLayout();
    if (containsAny(type, {"BILLING", "SALES"})) {
        portrait();
        // The template name has the first word, then the roll flags, then WHOLESALE. A template
        // with DEFAULT in its name gets the purchase layout even on a roll, and a wholesale
        // template with chkVariable set prints on the roll layout.
        if (name.contains(QLatin1String("DEFAULT")))
            return purchaseLayout("Sales");
        if (roll)
            return rollLayout();
        return name.contains(QLatin1String("WHOLESALE")) ? wholesaleLayout() : retailLayout();
    }
    // A type such as "Service Billing" does not come this far, as BILLING has already sent it to
    // the sales layouts.
    if (type.contains(QLatin1String("SERVICE"))) {
        s.txtPaperHeight = QStringLiteral("6");
        s.txtPaperWidth = QStringLiteral("8.25");
        return serviceBillLayout();
    }
    // The broadest words come last, when the longer names that contain RECEIPT or NOTE have been
    // dealt with.
    if (containsAny(type, {"JOURNAL", "RECEIPT", "PAYMENT", "NOTE"})) {
        s.txtPaperHeight = QStringLiteral("6");
        s.txtPaperWidth = QStringLiteral("8.25");
        return accountLayout();
    }
    // A type with none of the words gives a null string, which the caller can tell by isEmpty().
    // The line thickness, margin and line count set above remain changed.
    return QString();
}

}  // namespace printing
