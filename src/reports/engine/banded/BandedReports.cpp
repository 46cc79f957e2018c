/*
 * Lays out the printed reports from a compact list and fills them with rows. specs holds a Spec
 * per report; build turns one into bands of positioned controls, naming the controls after their
 * fields, and the Spec's named function then renames or adds controls under the names callers use.
 * OpenBandedReport passes the result through SetReportLayout and, for the two purchase bills,
 * fills in company details from AppState and the settings. FillBandedReport is a separate step
 * that reads the rows, from a query passed in or from the command the report names.
 */
#include "reports/engine/banded/BandedReports.h"

#include "core/AppState.h"
#include "core/reports/ReportLayout.h"
#include "platform/Registry.h"
#include "reports/engine/banded/DataEnvironments.h"

#include <functional>
#include <stdexcept>

namespace reports {

namespace {

// Comes to 11706; column widths, right-hand positions and the wrapping of group headers are
// reckoned from it.
constexpr double kPrintable = 11906 - 2 * 100;  // A4 less the default margins
// The step from one text line to the next. Ordinary controls are 20 lower than this, 260, which
// leaves a gap between lines.
constexpr double kLine = 280;

// "Field:code": A an amount, Q a quantity, D a date (the company's formats through their tags),
// any other code a date format of its own; no code: text.
struct Col {
    QString field, format;
    // Set for amounts and quantities; it decides right alignment in the page header, the group
    // headers and the detail.
    bool number = false;
};

Col col(const QString& spec)
{
    // The code is everything after the first colon, so a date format may hold colons itself.
    // "InvDate:D" gives InvDate and "D"; "InvNo" gives an empty code.
    const QString field = spec.section(u':', 0, 0), code = spec.section(u':', 1);
    // The codes are compared with case: "D" is the company's date, while "d-MMM-yy" falls through
    // to the end and is kept as a format.
    if (code == QLatin1String("A"))
        return {field, QStringLiteral("QalAmt"), true};
    if (code == QLatin1String("Q"))
        return {field, QStringLiteral("QALQTY"), true};
    if (code == QLatin1String("D"))
        return {field, QStringLiteral("QALDATE"), false};
    return {field, code, false};
}

// What reportHeader puts above the heading. Full has logo, company name and address; NoLogo has
// name and address; NoAddress has the name alone, without the logo too; Bare has only the heading.
enum class Heading { Full, NoLogo, NoAddress, Bare };

struct GroupSpec {
    // These fields are also the grouping keys: build puts each of them in groupBy of both the
    // header and the footer. Entries may carry a format code.
    QStringList by;       // the group's fields, shown in its header
    // Plain field names without a code; formatOf finds their format among the detail and group
    // fields.
    QStringList sums;     // summed in its footer
    QString count, countCaption;
    // Entries may carry a format code. They print below the sums, one captioned line per field, as
    // values and not as totals.
    QStringList footerFields;  // the group's own values in its footer
};

// The first members are filled by position in specs (name, caption, env, command, detailName,
// heading), so their order must stay as it is. A report without env and command gets its rows from
// a query passed to FillBandedReport.
struct Spec {
    QString name, caption, env, command, detailName = QStringLiteral("Detail");
    Heading heading = Heading::Full;
    // Printed as the heading; when empty, build prints the caption instead.
    QString headingText;
    std::vector<GroupSpec> groups;
    QStringList detail;
    QStringList reportSums;
    QString totalCaption, count, countCaption;
    QString focusTo;
    // Becomes unloadOnError of the built report.
    bool onError = false;
    // The controls the report's callers name as its design does: renamed, added.
    std::function<void(BandedReport&)> named;
};

BandControl label(const QString& name, const QString& caption, double left, double top, double width, QChar align = u'<',
                  bool bold = false, double size = 8)
{
    BandControl c;
    c.kind = BandControl::Label;
    c.name = name;
    c.caption = caption;
    c.left = left;
    c.top = top;
    c.width = width;
    // Sizes above 10 get a taller box: the company name at 14 and the heading at 11 are 400 high,
    // the usual 8 is 260.
    c.height = size > 10 ? 400 : kLine - 20;
    c.align = align;
    c.bold = bold;
    c.fontSize = size;
    return c;
}

BandControl bound(BandControl::Kind kind, const Col& f, double left, double top, double width)
{
    BandControl c;
    c.kind = kind;
    // The prefix and the field's spelling make the control's name, as in txtInvNo, fnSumAmount or
    // fnCountItemName. The rename calls in specs look controls up by these names, so a changed
    // prefix or field breaks them.
    c.name = (kind == BandControl::Field ? QStringLiteral("txt") : kind == BandControl::Sum ? QStringLiteral("fnSum")
                                                                                          : QStringLiteral("fnCount")) + f.field;
    c.field = f.field;
    // A count is a plain number, so it does not take the format of the field it counts.
    c.format = kind == BandControl::Count ? QString() : f.format;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = kLine - 20;
    // Sums and counts are right-aligned even when their field is text.
    c.align = f.number || kind != BandControl::Field ? u'>' : u'<';
    return c;
}

// Where each detail column stands: the printable width shared out evenly.
struct Columns {
    std::vector<Col> cols;
    double width = kPrintable;
    // Columns are numbered from 0. With five columns the width is 2341.2, so column 3 starts at
    // 7023.6.
    double left(int i) const { return i * width; }
    // Ignores case, so a sum written "QTY" finds the detail column "Qty". Gives -1 when the detail
    // has no such column.
    int find(const QString& field) const
    {
        for (int i = 0; i < static_cast<int>(cols.size()); ++i)
            if (cols[static_cast<size_t>(i)].field.compare(field, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
};

Col formatOf(const Columns& cols, const QString& field, const std::vector<Col>& known)
{
    // A detail column wins, then a group field, and a field found in neither is taken for an
    // amount. The result carries the spelling of the place it was found in, so the sum "QTY" over
    // a detail column "Qty:Q" becomes the control fnSumQty. In rptTaxStatement the sum TaxPer is
    // in neither list and prints as an amount.
    const int i = cols.find(field);
    if (i >= 0)
        return cols.cols[static_cast<size_t>(i)];
    for (const Col& k : known)
        if (k.field.compare(field, Qt::CaseInsensitive) == 0)
            return k;
    return col(field + QStringLiteral(":A"));
}

// Sums and counts under their detail columns; those without one from the right, a line lower
// when the row is full.
void totalsRow(Band& band, const Columns& cols, const QStringList& sums, const QString& count, const QString& countCaption,
               const QString& caption, const std::vector<Col>& known)
{
    double top = 0;
    if (!caption.isEmpty())
        band.controls.push_back(label(QStringLiteral("lblTotal"), caption, 0, 0, cols.width, u'<', true));
    // One flag per detail column for the line being filled, so that two totals are not given the
    // same free column.
    std::vector<bool> used(cols.cols.size(), false);
    // The caption stands in the first column, so that column is not handed out on the first line.
    if (!caption.isEmpty() && !used.empty())
        used[0] = true;
    // Picks the column for a total. The field's own column comes first; a field without one takes
    // the rightmost column still free. In the tax statement's group footer TaxAmount, Amount and
    // BillAmount take columns 4, 3 and 5, and TaxPer, which has no column, lands in 2. The order
    // of the sums matters, since an earlier one may take a column a later one would have had. It
    // indexes by column, so a report with sums or a count needs at least one detail column.
    auto slot = [&](const QString& field) {
        int i = cols.find(field);
        if (i < 0 || used[static_cast<size_t>(i)])
            for (int k = static_cast<int>(cols.cols.size()) - 1; k >= 0; --k)
                if (!used[static_cast<size_t>(k)]) {
                    i = k;
                    break;
                }
        if (i < 0) {
            top += kLine;
            std::fill(used.begin(), used.end(), false);
            i = static_cast<int>(cols.cols.size()) - 1;
        }
        used[static_cast<size_t>(i)] = true;
        return i;
    };
    for (const QString& f : sums) {
        const int i = slot(f);
        // slot runs before this line because it may move top down; the sum has to use the new
        // value.
        BandControl c = bound(BandControl::Sum, formatOf(cols, f, known), cols.left(i), top, cols.width);
        c.bold = true;
        band.controls.push_back(c);
    }
    if (!count.isEmpty()) {
        // The count comes after the sums and takes what they left. Its caption stands on the
        // current line and the number on the line below. In rptStockValueSimple the count of
        // ItemName has its own column 1, the caption at 0 and the number at 280, which makes the
        // footer 600 high.
        const int i = slot(count);
        band.controls.push_back(label(QStringLiteral("lbl") + countCaption, countCaption, cols.left(i), top, cols.width, u'>'));
        band.controls.push_back(bound(BandControl::Count, col(count), cols.left(i), top + kLine, cols.width));
        top += kLine;
    }
    // The last line plus a margin of 40. Without sums or a count the band is still 320 high.
    band.height = top + kLine + 40;
}

// Stacks the parts from the top, with top as the next free position. Full and NoLogo put the
// heading at 940 and make the band 1400 high, NoAddress puts it at 420 with 880, Bare at 0 with
// 460.
Band reportHeader(Heading h, const QString& headingText)
{
    Band b;
    b.kind = Band::ReportHeader;
    b.name = QStringLiteral("Section4");
    double top = 0;
    if (h != Heading::Bare) {
        if (h == Heading::Full) {
            // The logo does not move top: it shares its space with the company name and address,
            // which are centred across the whole width.
            BandControl logo;
            logo.kind = BandControl::Image;
            logo.name = QStringLiteral("imgLogo");
            logo.width = 1440;
            logo.height = 1000;
            b.controls.push_back(logo);
        }
        // The caption is blank here; for the two purchase bills startPurchaseBill fills it in when
        // the report is opened.
        b.controls.push_back(label(QStringLiteral("lblCompanyName"), QString(), 0, 0, kPrintable, u'^', true, 14));
        top = 420;
        if (h != Heading::NoAddress) {
            BandControl address = label(QStringLiteral("lblAddress"), QString(), 0, top, kPrintable, u'^');
            address.height = 500;
            b.controls.push_back(address);
            top += 520;
        }
    }
    b.controls.push_back(label(QStringLiteral("lblHeading"), headingText, 0, top, kPrintable, u'^', true, 11));
    b.height = top + 460;
    return b;
}

// Turns a Spec into bands in a fixed order: report header, page header, group headers from the
// outermost in, detail, group footers from the innermost out, report footer, page footer. It
// applies neither named nor the purchase heading; BandedReportDefinition does that afterwards.
BandedReport build(const Spec& s)
{
    BandedReport r;
    r.name = s.name;
    r.caption = s.caption;
    r.dataEnvironment = s.env;
    r.command = s.command;
    r.returnFocusTo = s.focusTo;
    r.unloadOnError = s.onError;
    Columns cols;
    for (const QString& d : s.detail)
        cols.cols.push_back(col(d));
    // The 1 keeps an empty detail from dividing by zero. Ten columns are 1170.6 wide each.
    cols.width = kPrintable / std::max<size_t>(1, cols.cols.size());
    // The detail columns and the group fields together, so that a report sum over a group's own
    // value gets its format. In rptPurchaseDaybookDetail the sum of Discount takes its amount
    // format from the group's footer field.
    std::vector<Col> known = cols.cols;
    for (const GroupSpec& g : s.groups)
        for (const QString& f : g.by + g.footerFields)
            known.push_back(col(f));

    r.bands.push_back(reportHeader(s.heading, s.headingText.isEmpty() ? s.caption : s.headingText));
    Band page;
    page.kind = Band::PageHeader;
    page.name = QStringLiteral("Section2");
    for (int i = 0; i < static_cast<int>(cols.cols.size()); ++i) {
        const Col& c = cols.cols[static_cast<size_t>(i)];
        // The caption starts out as the bare field name; the named functions put readable words in
        // its place where a report needs them.
        page.controls.push_back(label(QStringLiteral("lbl") + c.field, c.field, cols.left(i), 0, cols.width, c.number ? u'>' : u'<', true));
    }
    page.height = kLine + 60;
    r.bands.push_back(page);

    for (size_t g = 0; g < s.groups.size(); ++g) {
        Band h;
        h.kind = Band::GroupHeader;
        h.name = QStringLiteral("GroupHeader%1").arg(g + 1);
        double left = 0, top = 0;
        // Header fields run from left to right and wrap. With six columns of 1951 a field gets the
        // minimum of 2880, so four fields end at 11520 and a fifth starts a second line at 280,
        // which makes the header 600 high.
        for (const QString& spec : s.groups[g].by) {
            const Col c = col(spec);
            h.groupBy << c.field;
            // At least 2880, because group values such as names need more room than a narrow
            // column, and at most half the page, so two fields fit side by side.
            const double width = std::min(kPrintable / 2, std::max(cols.width, 2880.0));
            // The 1 allows for rounding in the summed widths: four fields of a quarter page each
            // must still count as fitting.
            if (left + width > kPrintable + 1) {
                left = 0;
                top += kLine;
            }
            BandControl f = bound(BandControl::Field, c, left, top, width);
            f.align = c.number ? u'>' : u'<';
            f.bold = true;
            h.controls.push_back(f);
            left += width;
        }
        h.height = top + kLine + 40;
        r.bands.push_back(h);
    }
    Band detail;
    detail.kind = Band::Detail;
    detail.name = s.detailName;
    for (int i = 0; i < static_cast<int>(cols.cols.size()); ++i)
        detail.controls.push_back(bound(BandControl::Field, cols.cols[static_cast<size_t>(i)], cols.left(i), 0, cols.width));
    detail.height = kLine;
    r.bands.push_back(detail);
    // Counts down with the test before the decrement, because g is unsigned and would never fall
    // below 0. With two groups the body sees 1, then 0, so footers close in the reverse order of
    // their headers.
    for (size_t g = s.groups.size(); g-- > 0;) {
        const GroupSpec& gs = s.groups[g];
        Band f;
        f.kind = Band::GroupFooter;
        // Carries the same number as its header: GroupHeader1 belongs to GroupFooter1.
        f.name = QStringLiteral("GroupFooter%1").arg(g + 1);
        // The same keys in the same order as the header's, with the format codes cut off.
        for (const QString& spec : gs.by)
            f.groupBy << col(spec).field;
        totalsRow(f, cols, gs.sums, gs.count, gs.countCaption, QString(), known);
        // The group's own values (a bill's total, discount, ...): a line each, captioned.
        double top = f.height;
        for (const QString& spec : gs.footerFields) {
            const Col c = col(spec);
            // The captions start at 7386 and the values at 9546, each 2160 wide, so the pair ends
            // at the right edge. The four values of a purchase bill bring its footer to 320 + 4 *
            // 280 = 1440.
            f.controls.push_back(label(QStringLiteral("lbl") + c.field, c.field, kPrintable - 2 * 2160, top, 2160, u'>'));
            BandControl v = bound(BandControl::Field, c, kPrintable - 2160, top, 2160);
            v.align = u'>';
            f.controls.push_back(v);
            top += kLine;
        }
        f.height = top;
        r.bands.push_back(f);
    }
    Band pageFooter;
    pageFooter.kind = Band::PageFooter;
    pageFooter.name = QStringLiteral("Section3");
    // Made as a label for its position and alignment, then turned into a page number control on
    // the next line; %p and %P are the places for the numbers.
    BandControl pageNo = label(QStringLiteral("lblPage"), QStringLiteral("Page %p of %P"), 0, 40, kPrintable, u'>');
    pageNo.kind = BandControl::PageNumber;
    pageFooter.controls.push_back(pageNo);
    pageFooter.height = kLine + 80;
    Band footer;
    footer.kind = Band::ReportFooter;
    footer.name = QStringLiteral("Section5");
    totalsRow(footer, cols, s.reportSums, s.count, s.countCaption, s.totalCaption, known);
    // The report footer goes in ahead of the page footer, although the page footer was built
    // first.
    r.bands.push_back(footer);
    r.bands.push_back(pageFooter);
    return r;
}

// A control of a band, by the name the layout above gave it, named as the design names it (and
// captioned so, when a caption is given).
void rename(BandedReport& r, Band::Kind kind, const QString& from, const QString& to, const QString& caption = {})
{
    Band* band = r.band(kind);
    BandControl* c = band ? band->control(from) : nullptr;
    // A name that is not there throws instead of being passed over, so renaming or dropping a
    // field in a Spec without its rename shows as soon as the definition is built.
    if (!c)
        throw std::logic_error(QStringLiteral("%1 has no control %2 to name %3").arg(r.name, from, to).toStdString());
    c->name = to;
    // Without a caption only the name changes and the text on paper stays as it was. The field a
    // control is bound to is not touched either way.
    if (!caption.isEmpty())
        c->caption = caption;
}

// A label on a line of its own above the band's controls, or a hidden one a caller may show.
BandControl& addLabel(BandedReport& r, Band::Kind kind, const QString& name, const QString& caption, double left = 0,
                      bool ownLine = true)
{
    // The band has to exist: build makes the page header, detail and report footer for any report,
    // but group bands only for a report with groups.
    Band& band = *r.band(kind);
    if (ownLine) {
        // Moves what is there down before the new label goes in at 0. A page header grows from 340
        // to 620 and its column captions move to 280.
        for (BandControl& c : band.controls)
            c.top += kLine;
        band.height += kLine;
    }
    band.controls.push_back(label(name, caption, left, 0, 2880, u'<', true));
    // The reference points into the band's controls and is good only until another control is
    // added to that band.
    return band.controls.back();
}

// A rule across the band at top.
void addLine(BandedReport& r, Band::Kind kind, const QString& name, double top)
{
    // Adds the line at the given top and leaves the band's height alone; the caller makes room for
    // it.
    BandControl c;
    c.kind = BandControl::Line;
    c.name = name;
    c.top = top;
    c.width = kPrintable;
    c.height = 20;
    r.band(kind)->controls.push_back(c);
}

// A control the design keeps hidden until a caller binds and shows it.
void addHidden(BandedReport& r, Band::Kind kind, const QString& name)
{
    // It sits at 0, 0 over other controls, which does no harm as long as it stays invisible.
    BandControl c = label(name, QString(), 0, 0, 1440);
    c.visible = false;
    r.band(kind)->controls.push_back(c);
}

// Values for focusTo, which build copies to returnFocusTo. specs reads them, so it is to be called
// only once static initialisation is done.
const QString kSales = QStringLiteral("frmSalesReport"), kPurchase = QStringLiteral("frmPurchaseReport"),
              kStock = QStringLiteral("frmStockReport");

// Builds the whole list anew on each call, so nothing a caller does to a report gets back into the
// definitions. The Specs are data until build runs; the named functions are stored here and called
// later.
std::vector<Spec> specs()
{
    const QString dePurchase = QStringLiteral("dePurchase");
    std::vector<Spec> all;
    auto add = [&](Spec s) { all.push_back(std::move(s)); };
    auto l = [](std::initializer_list<const char*> items) {
        QStringList out;
        for (const char* i : items)
            out << QString::fromLatin1(i);
        return out;
    };
    {
        // The last argument names the detail band after the child command instead of "Detail".
        Spec s{QStringLiteral("rptCategoryWiseSales"), QStringLiteral("CategoryWiseSales"), dePurchase, QStringLiteral("cmdSalesCategory"),
               QStringLiteral("cmdSalesCategoryChild")};
        // A group is written by position: key fields, sums, count field, count caption, footer
        // fields.
        s.groups = {{l({"Category"}), l({"Amount", "Qty"}), {}, {}, {}}};
        s.detail = l({"ItemName", "ItemCode", "Qty:Q", "Rate:A", "Amount:A"});
        s.reportSums = l({"Amount", "Qty"});
        s.focusTo = kSales;
        s.onError = true;
        s.named = [](BandedReport& r) { addLabel(r, Band::PageHeader, QStringLiteral("lblCategory"), QStringLiteral("Category:")); };
        add(s);
    }
    {
        // No data environment or command is named here or in the other definitions with only a
        // name and a caption, so FillBandedReport needs a query for them.
        Spec s{QStringLiteral("rptMovingItems"), QStringLiteral("Moving Items")};
        s.detail = l({"ItemCode", "ItemName", "MnfName", "Balance:Q", "Value:A"});
        s.reportSums = l({"Balance", "Value"});
        // Takes the first column of the report footer, which is free here because the sums stand
        // under columns 3 and 4.
        s.totalCaption = QStringLiteral("Total:");
        s.named = [](BandedReport& r) {
            rename(r, Band::ReportFooter, QStringLiteral("fnSumBalance"), QStringLiteral("rptFuncBalance"));
            rename(r, Band::ReportFooter, QStringLiteral("fnSumValue"), QStringLiteral("rptFuncValue"));
        };
        add(s);
    }
    {
        Spec s{QStringLiteral("rptPurchaseCategory"), QStringLiteral("Purchase Category Report")};
        s.detail = l({"Item", "Variety", "Qty:Q", "Rate:A", "Amount:A"});
        s.reportSums = l({"Amount", "Qty"});
        s.focusTo = kPurchase;
        s.onError = true;
        add(s);
    }
    {
        Spec s{QStringLiteral("rptSalesItemWise"), QStringLiteral("Sales Report")};
        s.detail = l({"InvDate:D", "InvNo", "Qty:Q", "Rate:A", "Amount:A"});
        s.reportSums = l({"Amount", "Qty"});
        s.focusTo = kSales;
        s.onError = true;
        add(s);
    }
    {
        Spec s{QStringLiteral("rptPurchaseDayBook"), QStringLiteral("Purchase Report")};
        // The odd spelling of the first field goes into the generated names, so its label is
        // lbliNVdATE in the renames below.
        s.detail = l({"iNVdATE:D", "Supplier", "FAX", "InvoiceNo", "Amount:A"});
        s.reportSums = l({"Amount"});
        s.totalCaption = QStringLiteral("Total:");
        s.focusTo = kPurchase;
        s.onError = true;
        s.named = [](BandedReport& r) {
            rename(r, Band::PageHeader, QStringLiteral("lbliNVdATE"), QStringLiteral("lblDate"), QStringLiteral("Date:"));
            rename(r, Band::PageHeader, QStringLiteral("lblSupplier"), QStringLiteral("lblParty"), QStringLiteral("Supplier"));
            // The column stays bound to the field FAX; only the label above it gets a new name and
            // text.
            rename(r, Band::PageHeader, QStringLiteral("lblFAX"), QStringLiteral("lblTax"), QStringLiteral("Tax No"));
            rename(r, Band::PageHeader, QStringLiteral("lblInvoiceNo"), QStringLiteral("lblInvNo"), QStringLiteral("VchNo"));
            rename(r, Band::PageHeader, QStringLiteral("lblAmount"), QStringLiteral("lblValue"), QStringLiteral("Value"));
            rename(r, Band::Detail, QStringLiteral("txtInvoiceNo"), QStringLiteral("txtInvNo"));
            // Names with no column behind them: NamedControl finds them, and they print nothing
            // unless a caller shows them.
            addHidden(r, Band::PageHeader, QStringLiteral("lblitem"));
            addHidden(r, Band::Detail, QStringLiteral("txtPrPercent"));
            addHidden(r, Band::ReportFooter, QStringLiteral("txtsumamt"));
        };
        add(s);
    }
    {
        Spec s{QStringLiteral("rptPurchaseDayBookEntryTax"), QStringLiteral("Purchase Report")};
        // The first column keeps its own date format, because only a lone capital D stands for the
        // company's.
        s.detail = l({"iNVdATE:d-MMM-yy", "Supplier", "OtherExpense:A", "EntryTax:A", "Amount:A"});
        s.reportSums = l({"Amount", "EntryTax", "OtherExpense"});
        s.focusTo = kPurchase;
        s.onError = true;
        add(s);
    }
    {
        Spec s{QStringLiteral("rptSalesCustomer"), QStringLiteral("Sales Report Customer Wise")};
        s.detail = l({"InvDate:D", "InvNo", "SalesMan", "GrossAmount:A", "Discount:A", "OtherExpense:A", "Amount:A"});
        s.reportSums = l({"Amount"});
        s.focusTo = kSales;
        s.onError = true;
        add(s);
    }
    {
        Spec s{QStringLiteral("rptPurchaseItemWise"), QStringLiteral("Purchase Report")};
        s.detail = l({"StockDate:dd/MM/yy", "VchNo", "Supplier", "InvNo", "Qty:Q", "Rate:A", "Amount:A"});
        s.reportSums = l({"Amount", "Qty"});
        s.focusTo = kPurchase;
        s.onError = true;
        // Only the name changes; the column still reads VchNo.
        s.named = [](BandedReport& r) { rename(r, Band::PageHeader, QStringLiteral("lblVchNo"), QStringLiteral("lblStockrecNo")); };
        add(s);
    }
    {
        Spec s{QStringLiteral("rptServiceConsolodated"), QStringLiteral("Service Consolidated")};
        s.detail = l({"VchDate:D", "VchNo", "ItemName", "ServiceTax:A", "Cess:A", "Amount:A"});
        s.reportSums = l({"Amount", "Cess", "ServiceTax"});
        s.totalCaption = QStringLiteral("Total:");
        s.focusTo = kSales;
        s.onError = true;
        s.named = [](BandedReport& r) { rename(r, Band::PageHeader, QStringLiteral("lblVchDate"), QStringLiteral("lblDate")); };
        add(s);
    }
    {
        Spec s{QStringLiteral("rptStockValueSimple"), QStringLiteral("Stock Value report")};
        s.detail = l({"ItemCode", "ItemName", "Rack", "Qty:Q", "PRate:A", "Value:A"});
        s.reportSums = l({"PRate", "Value", "QTY"});
        s.count = QStringLiteral("ItemName");
        s.countCaption = QStringLiteral("Items");
        s.focusTo = kStock;
        s.named = [](BandedReport& r) {
            rename(r, Band::PageHeader, QStringLiteral("lblItemName"), QStringLiteral("lblParticulars"));
            rename(r, Band::PageHeader, QStringLiteral("lblPRate"), QStringLiteral("lblCost"));
            rename(r, Band::Detail, QStringLiteral("txtPRate"), QStringLiteral("txtPrate"));
            rename(r, Band::ReportFooter, QStringLiteral("fnSumQTY"), QStringLiteral("txtSumQty"));
            rename(r, Band::ReportFooter, QStringLiteral("fnSumPRate"), QStringLiteral("txtSumPrate"));
            rename(r, Band::ReportFooter, QStringLiteral("fnSumValue"), QStringLiteral("txtSumValue"));
        };
        add(s);
    }
    {
        Spec s{QStringLiteral("rptVATReport"), QStringLiteral("VAT REPORT")};
        s.detail = l({"iNVdATE:D", "Supplier", "FAX", "InvoiceNo", "Taxable:A", "Tax:A", "Amount:A"});
        s.reportSums = l({"Amount", "Tax", "Taxable"});
        s.totalCaption = QStringLiteral("Total:");
        s.focusTo = kPurchase;
        s.onError = true;
        s.named = [](BandedReport& r) {
            // The tax's column first: its generated name is the tax number's in the design.
            rename(r, Band::PageHeader, QStringLiteral("lblTax"), QStringLiteral("lbltaxAmt"), QStringLiteral("Tax"));
            rename(r, Band::PageHeader, QStringLiteral("lbliNVdATE"), QStringLiteral("lblDate"));
            rename(r, Band::PageHeader, QStringLiteral("lblSupplier"), QStringLiteral("lblParty"));
            rename(r, Band::PageHeader, QStringLiteral("lblFAX"), QStringLiteral("lblTax"));
            rename(r, Band::PageHeader, QStringLiteral("lblInvoiceNo"), QStringLiteral("lblInvNo"));
            rename(r, Band::PageHeader, QStringLiteral("lblAmount"), QStringLiteral("lblValue"));
            rename(r, Band::PageHeader, QStringLiteral("lblTaxable"), QStringLiteral("Label2"), QStringLiteral("Taxable"));
        };
        add(s);
    }
    {
        // Bound to a command its data environment does not have: no window opens it.
        Spec s{QStringLiteral("rptSalesManAnalysis"), QStringLiteral("SalesMan Analysis"), dePurchase, QStringLiteral("cmdSalesMan"),
               QStringLiteral("cmdSalesmanChild")};
        // The group's money values are header fields and so belong to its keys. The report sums
        // Amount and Balance have no detail column of that name and take the free ones from the
        // right, 3 and 2.
        s.groups = {{l({"EmpCode", "Amount:A", "Returns:A", "Balance:A"}), {}, {}, {}, {}}};
        s.detail = l({"InvDate:D", "InvNo", "Party", "BillAmt:A"});
        s.reportSums = l({"Amount", "Balance"});
        s.focusTo = kSales;
        add(s);
    }
    {
        Spec s{QStringLiteral("rptSalesSupplier"), QStringLiteral("Sales Report Supplier Wise")};
        s.detail = l({"ItemCode", "ItemName", "Qty:Q", "Free:Q", "Rate:A", "TaxPer:A", "Tax:A", "Amount:A"});
        s.reportSums = l({"Qty", "Free", "Rate", "TaxPer", "Tax", "Amount"});
        s.totalCaption = QStringLiteral("Total:");
        s.focusTo = kSales;
        s.onError = true;
        s.named = [](BandedReport& r) {
            rename(r, Band::PageHeader, QStringLiteral("lblAmount"), QStringLiteral("lblValue"), QStringLiteral("Value"));
            // The same name twice on purpose of the caption alone: TaxPer reads Tax%.
            rename(r, Band::PageHeader, QStringLiteral("lblTaxPer"), QStringLiteral("lblTaxPer"), QStringLiteral("Tax%"));
            rename(r, Band::PageHeader, QStringLiteral("lblRate"), QStringLiteral("lblRate"), QStringLiteral("Rate"));
            Band& footer = *r.band(Band::ReportFooter);
            // Stands at the footer's lower edge, 320, with no height, and the band is not made
            // taller, so an empty note takes up no room. A caller who gives it text has to make
            // room for it.
            BandControl note = label(QStringLiteral("lblFooter"), QString(), 0, footer.height, 9000);
            note.height = 0;
            note.bold = false;
            footer.controls.push_back(note);
        };
        add(s);
    }
    {
        Spec s{QStringLiteral("rptTaxStatement"), QStringLiteral("Tax Statement"), QStringLiteral("DeEnterDocuments"),
               QStringLiteral("cmdTaxStatement"), QStringLiteral("cmdTaxStatement1")};
        // TaxPer is among the sums although the detail has no such column. That gives it a control
        // in the group footer, which the named function below turns into a plain value.
        s.groups = {{l({"GSTPER:A"}), l({"TaxAmount", "Amount", "BillAmount", "TaxPer"}), {}, {}, {}}};
        s.detail = l({"ItemName", "ItemCode", "Qty:Q", "Amount:A", "TaxAmount:A", "BillAmount:A"});
        s.reportSums = l({"TaxAmount", "Amount", "BillAmount"});
        s.totalCaption = QStringLiteral("Total:");
        s.focusTo = kSales;
        s.onError = true;
        s.named = [](BandedReport& r) {
            rename(r, Band::PageHeader, QStringLiteral("lblItemName"), QStringLiteral("Label3"), QStringLiteral("Item Name"));
            rename(r, Band::PageHeader, QStringLiteral("lblItemCode"), QStringLiteral("Label2"));
            // The texts shift between columns: the field Amount is headed Taxable, and BillAmount
            // is headed Amount. The fields they print stay the same.
            rename(r, Band::PageHeader, QStringLiteral("lblAmount"), QStringLiteral("Label5"), QStringLiteral("Taxable"));
            rename(r, Band::PageHeader, QStringLiteral("lblTaxAmount"), QStringLiteral("Label6"));
            rename(r, Band::PageHeader, QStringLiteral("lblBillAmount"), QStringLiteral("Label7"), QStringLiteral("Amount"));
            addLabel(r, Band::PageHeader, QStringLiteral("Label1"), QStringLiteral("Tax %"));
            // The group footer and the report footer both have a control fnSumTaxAmount; the band
            // kind tells them apart.
            rename(r, Band::GroupFooter, QStringLiteral("fnSumTaxAmount"), QStringLiteral("Function3"));
            rename(r, Band::ReportFooter, QStringLiteral("fnSumTaxAmount"), QStringLiteral("Function5"));
            // The rate's line shows the rate once, not the rates of its items added up.
            BandControl* rate = r.band(Band::GroupFooter)->control(QStringLiteral("fnSumTaxPer"));
            // Position, width and the amount format stay as the sum had them. This needs TaxPer in
            // the group's sums above, since the control is used without a test.
            rate->kind = BandControl::Field;
            rate->name = QStringLiteral("txtTaxPer");
            Band& footer = *r.band(Band::GroupFooter);
            // Moves the totals down by 40 before the rules are added, so the rules keep their own
            // positions. The footer is 320 high at this point: the upper rule stands at 0, the
            // totals at 40, the lower rule at 340, and the band ends up 400 high.
            for (BandControl& c : footer.controls)
                c.top += 40;
            addLine(r, Band::GroupFooter, QStringLiteral("Line4"), 0);
            addLine(r, Band::GroupFooter, QStringLiteral("Line5"), footer.height + 20);
            footer.height += 80;
        };
        add(s);
    }
    {
        Spec s{QStringLiteral("rptSalesManWise"), QStringLiteral("Sales Report"), dePurchase, QStringLiteral("cmdSalesManSales"),
               QStringLiteral("cmdSalesManSalesChild")};
        // QTY and Amount appear twice for a salesman: in the header as the group's own values, in
        // the footer as sums over the detail rows. The count of ItemName stands in that field's
        // column, 1.
        s.groups = {{l({"SalesMan", "QTY:Q", "Amount:A"}), l({"Qty", "Amount", "Rate"}), QStringLiteral("ItemName"),
                     QStringLiteral("Items"), {}}};
        s.detail = l({"InvDate:D", "ItemName", "Itemcode", "Qty:Q", "Rate:A", "Amount:A"});
        s.reportSums = l({"QTY", "Amount"});
        s.focusTo = kSales;
        s.onError = true;
        s.named = [](BandedReport& r) { addLabel(r, Band::PageHeader, QStringLiteral("Label2"), QStringLiteral("SalesMan")); };
        add(s);
    }
    {
        // Bound to a command its data environment does not have: no window opens it.
        Spec s{QStringLiteral("rptStockReorderLastPurchase"), QString(), QStringLiteral("DeStock"),
               QStringLiteral("cmdStockReorderLastPurchase"), QStringLiteral("cmdStockReorderLastPurchaseChild")};
        // The caption is empty, so the heading has to be given here or it would print blank.
        s.headingText = QStringLiteral("Stock Reorder Last Purchase");
        // Five header fields at 2880 each: the first four share a line and Value goes to a second
        // one.
        s.groups = {{l({"ItemName", "MnfName", "Balance:Q", "ROL:Q", "Value:A"}), {}, {}, {}, {}}};
        s.detail = l({"Qty:Q", "Batch", "PRate:A", "InvDate:D", "InvNo", "Party"});
        add(s);
    }
    {
        Spec s{QStringLiteral("rptPurchaseBill"), QString(), dePurchase, QStringLiteral("cmdPurchaseRet"),
               QStringLiteral("CmdPurchaseRetBillDetail"), Heading::NoLogo};
        // No sums: the bill's amounts are its own values and print as captioned lines under the
        // items.
        s.groups = {{l({"InvNo", "InvDate:D", "LAliasName"}), {}, {}, {},
                     l({"BillAmount:A", "Discount:A", "Tax:A", "OtherExpense:A"})}};
        s.detail = l({"ItemName", "BatchCode", "Qty:Q", "Srate:A", "MRP:A", "Amount:A"});
        add(s);
    }
    {
        Spec s{QStringLiteral("rptSalesSummaryDateWise"), QStringLiteral("Sales Report Customer Wise")};
        s.detail = l({"InvDate:D", "SalesCount:Q", "SRCount:Q", "Sales:A", "Returns:A", "Net:A", "NT:A", "Taxable:A", "ST:A", "AST:A"});
        s.reportSums = l({"SalesCount", "SRCount", "Sales", "Returns", "Net", "NT", "Taxable", "ST", "AST"});
        s.focusTo = kSales;
        s.onError = true;
        add(s);
    }
    {
        Spec s{QStringLiteral("rptStock"), QStringLiteral("Stock Report")};
        s.headingText = QStringLiteral("Consolidated Stock Report as on ");
        // Eleven columns leave 1064 for each, the narrowest layout in the list.
        s.detail = l({"ItemName", "Opening:Q", "Purchase:Q", "Sales:Q", "SalesReturn:Q", "PurchaseReturn:Q", "ReceiptNote:Q",
                      "DeliveryNote:Q", "QtyIN:Q", "QtyOut:Q", "Balance:Q"});
        s.reportSums = l({"Opening", "Purchase", "Sales", "SalesReturn", "PurchaseReturn", "ReceiptNote", "DeliveryNote", "QtyIN",
                          "QtyOut", "Balance"});
        add(s);
    }
    {
        Spec s{QStringLiteral("rptStockValue"), QStringLiteral("Stock Value report"), QStringLiteral("DeStock"),
               QStringLiteral("cmdStockValue"), QStringLiteral("cmdstockValueChild")};
        s.groups = {{l({"ItemName", "ItemCode"}), l({"QTY", "PRate", "Value", "SRate", "SaleValue"}), {}, {}, {}}};
        // Set ahead of the detail but run only after build, so the label it renames exists by
        // then.
        s.named = [](BandedReport& r) { rename(r, Band::PageHeader, QStringLiteral("lblPRate"), QStringLiteral("lblAvgCost")); };
        s.detail = l({"Batch", "QTY:Q", "PRate:A", "Value:A", "SRate:A", "SaleValue:A"});
        s.reportSums = l({"QTY", "PRate", "Value", "SRate", "SaleValue"});
        // ItemName is a group field and not a detail column. The five sums fill columns 1 to 5, so
        // the count lands in the free column 0.
        s.count = QStringLiteral("ItemName");
        s.countCaption = QStringLiteral("Items");
        s.focusTo = kStock;
        add(s);
    }
    {
        Spec s{QStringLiteral("rptPurchaseDaybookDetail"), QStringLiteral("Purchase Report Detail"), dePurchase,
               QStringLiteral("cmdPurchaseDetail"), QStringLiteral("cmdPurchaseDetailChild")};
        // Qty is summed under its column; Discount and BillAmount follow at 320 and 600 as the
        // bill's own values, and the footer is 880 high.
        s.groups = {{l({"InvDate:D", "LAliasName", "InvNo"}), l({"Qty"}), {}, {}, l({"Discount:A", "BillAmount:A"})}};
        s.detail = l({"ItemCode", "ItemName", "Qty:Q", "Rate:A", "TaxPer:A", "TaxAmount:A", "Amount:A"});
        // Discount and BillAmount have no detail column and take 6 and 5 from the right, while Qty
        // stands under its own column 2.
        s.reportSums = l({"Discount", "BillAmount", "Qty"});
        s.focusTo = kPurchase;
        // Blank, but its line is still reserved above the column captions.
        s.named = [](BandedReport& r) { addLabel(r, Band::PageHeader, QStringLiteral("lblFreight"), QString(), 0); };
        add(s);
    }
    {
        Spec s{QStringLiteral("rptSalesDayBook"), QStringLiteral("Sales Report"), dePurchase, QStringLiteral("cmdsalesRegister"),
               QStringLiteral("cmdSalesRegisterChild")};
        // Groups by day, the date written out by its own format. The four sums take columns 6 to 3
        // and the number of transactions goes under InvNo in column 0.
        s.groups = {{l({"InvDate:dd MMMM yyyy dddd"}), l({"BillAmt", "OtherExpense", "Discount", "TaxAmount"}),
                     QStringLiteral("InvNo"), QStringLiteral("Transactions"), {}}};
        s.detail = l({"InvNo", "LAliasName", "MOP", "TaxAmount:A", "Discount:A", "OtherExpense:A", "BillAmt:A"});
        s.reportSums = l({"BillAmt", "OtherExpense", "Discount", "TaxAmount"});
        s.totalCaption = QStringLiteral("Total:");
        s.named = [](BandedReport& r) { rename(r, Band::PageHeader, QStringLiteral("lblOtherExpense"), QStringLiteral("lblExpense")); };
        s.focusTo = kSales;
        s.onError = true;
        add(s);
    }
    {
        Spec s{QStringLiteral("rptPurchaseDaybookDetailCatwise"), QString(), dePurchase, QStringLiteral("cmdPurchaseDetailCatwise"),
               QStringLiteral("cmdPurchaseDetailCatwiseChild")};
        s.groups = {{l({"InvDate:D", "LAliasName", "VchNo", "TinNo"}), l({"Taxable", "Tax", "Discount", "Amount", "iCessOnTax"}), {},
                     {}, {}}};
        s.detail = l({"Category", "TaxRate:A", "Taxable:A", "Tax:A", "Discount:A", "iCessOnTax:A", "Amount:A"});
        s.reportSums = l({"Taxable", "Tax", "Discount", "Amount", "iCessOnTax"});
        s.focusTo = kPurchase;
        add(s);
    }
    {
        Spec s{QStringLiteral("rptPurchasePriceList"), QStringLiteral("Purchase Price"), dePurchase,
               QStringLiteral("cmdPurchasePrice_Grouping"), QStringLiteral("cmdPurchasePrice"), Heading::Bare};
        // Only the supplier heads the group; without sums its footer is an empty band of 320 that
        // parts one supplier from the next.
        s.groups = {{l({"Supplier"}), {}, {}, {}, {}}};
        s.detail = l({"InvDate:D", "InvNo", "VchType", "Prate:A", "CostRate:A"});
        add(s);
    }
    {
        // No groups and no sums, and only the heading on top. OpenBandedReport compares this name
        // to leave the layout as it is.
        Spec s{QStringLiteral("rptPaySlip"), QStringLiteral("Pay Slip"), {}, {}, QStringLiteral("Detail"), Heading::Bare};
        s.detail = l({"SLNO", "Header", "Particulars", "Caption"});
        add(s);
    }
    return all;
}

// The purchase form for goods bought from unregistered dealers: its fixed form heading, the
// dealer's tax numbers and licences, the bill and a signature line.
// The purchase bills' heading: their own first lines (the form's act and name; bold but the last),
// then the company's name, its address under it, its tax numbers, its licence numbers and the
// heading, each a line across the page.
void purchaseHeading(BandedReport& r, const std::vector<std::pair<QString, QString>>& firstLines)
{
    // build puts the report header first, so front is the band to rewrite. Clearing it drops the
    // logo, company name, address and heading laid out there, which makes the Spec's heading kind
    // irrelevant for these bills.
    Band& head = r.bands.front();
    head.controls.clear();
    double top = 0;
    // Adds one line and moves top past it. The pointer returned is good only until the next call,
    // which may move the controls in memory, so a height is changed at once.
    auto line = [&](const QString& name, const QString& caption, bool bold, double size = 9) {
        BandControl c = label(name, caption, 0, top, kPrintable, u'^', bold, size);
        head.controls.push_back(c);
        top += c.height + 20;
        return &head.controls.back();
    };
    for (size_t i = 0; i < firstLines.size(); ++i)
        line(firstLines[i].first, firstLines[i].second, i + 1 < firstLines.size());
    line(QStringLiteral("lblCompanyName"), QString(), true, 14);
    BandControl* topLabel = line(QStringLiteral("lblTop"), QString(), false);
    topLabel->height = 500;
    // The address box was raised from 260 to 500 after top had already moved by the lower height;
    // this adds the missing 240. The tax label below gets its 260 in the same way.
    top += 240;
    BandControl* tax = line(QStringLiteral("lblTax"), QString(), false);
    tax->height = 520;
    top += 260;
    line(QStringLiteral("lblDlNos"), QString(), false);
    line(QStringLiteral("lblHeading"), QString(), true, 11);
    // Without first lines the heading starts at 1760 and the band is 2220 high. The three first
    // lines of form8 add 280 each, which makes 3060.
    head.height = top + 40;
}

// Stands outside specs because it needs its own first lines and a signature. That is why
// BandedReportNames and BandedReportDefinition both deal with its name separately.
BandedReport form8()
{
    Spec s{QStringLiteral("rptPurchaseBill_Form8"), QStringLiteral("Purchase"), QStringLiteral("dePurchase"),
           QStringLiteral("cmdPurchaseRet"), QStringLiteral("CmdPurchaseRetBillDetail"), Heading::NoAddress};
    s.groups = {{{QStringLiteral("InvNo"), QStringLiteral("InvDate:D"), QStringLiteral("LAliasName"), QStringLiteral("Address")},
                 {}, {}, {},
                 {QStringLiteral("BillAmount:A"), QStringLiteral("Discount:A"), QStringLiteral("Tax:A"), QStringLiteral("OtherExpense:A")}}};
    s.detail = QStringList{QStringLiteral("SLNo"), QStringLiteral("ItemName"), QStringLiteral("Qty:Q"), QStringLiteral("GrossValue:A"),
                           QStringLiteral("TaxPer:A"), QStringLiteral("Amount:A")};
    BandedReport r = build(s);
    purchaseHeading(r, {{QStringLiteral("lblAct"), QStringLiteral("THE KERALA VALUE ADDED TAX RULES, 2005")},
                        {QStringLiteral("lblForm"), QStringLiteral("FORM NO. 8E")},
                        {QStringLiteral("lblFormFor"), QStringLiteral("(For purchases of taxable goods made from unregistered dealers)")}});
    Band& footer = *r.band(Band::ReportFooter);
    // 600 below the footer's end, as room to sign. The footer has no totals and is 320 high, so
    // the label stands at 920 and the band becomes 1200 high.
    BandControl sign = label(QStringLiteral("lblSignatory"), QStringLiteral("Authorised Signatory [With Status & Seal]"), 0,
                             footer.height + 600, kPrintable, u'>', true);
    footer.controls.push_back(sign);
    footer.height += 600 + kLine;
    r.centred = true;
    return r;
}

// Both purchase bills start alike: the company's name, its address under it, the tax and licence
// numbers from the settings (the tax label hidden when there are none), the heading, the bill's
// date as "dd/MMM/yy".
void startPurchaseBill(BandedReport& r)
{
    const QString company = AppState.gstrAppExeName;
    // Settings are kept under the program's name from AppState. Trimming makes a value of blanks
    // count as none in the tests below.
    auto setting = [&](const char* key) {
        return sd::registry::GetSetting(company, QStringLiteral("Settings"), QLatin1String(key)).trimmed();
    };
    // Also makes the control visible, and passes over a name the report does not have.
    auto show = [&](const char* name, const QString& caption) {
        if (BandControl* c = r.control(QLatin1String(name))) {
            c->caption = caption;
            c->visible = true;
        }
    };
    show("lblTop", AppState.gstrCompanyAddress);
    show("lblCompanyName", AppState.gstrCompanyName);
    show("lblHeading", QStringLiteral("Purchase"));
    const QString kgst = setting("KGST"), cst = setting("CST");
    // KGST goes on the first line and CST on the second; with CST alone it moves up to the first.
    show("lblTax", (kgst.isEmpty() ? QString() : kgst + u'\n') + cst);
    // Has to follow show, which has just made the label visible.
    if (BandControl* c = r.control(QStringLiteral("lblTax")))
        c->visible = !kgst.isEmpty() || !cst.isEmpty();
    show("lblDlNos", setting("LICENCENO"));
    // The bill's date prints short, whatever date format the company keeps.
    if (BandControl* c = r.control(QStringLiteral("txtInvDate")))
        c->format = QStringLiteral("dd/MMM/yy");
}

}  // namespace

QStringList BandedReportNames()
{
    QStringList names;
    for (const Spec& s : specs())
        names << s.name;
    names << QStringLiteral("rptPurchaseBill_Form8");
    return names;
}

std::optional<BandedReport> BandedReportDefinition(const QString& name)
{
    // Tested before the list, which does not hold this bill.
    if (name.compare(QLatin1String("rptPurchaseBill_Form8"), Qt::CaseInsensitive) == 0)
        return form8();
    for (const Spec& s : specs())
        if (s.name.compare(name, Qt::CaseInsensitive) == 0) {
            // The steps depend on each other: named looks for the names build has generated, and
            // purchaseHeading throws away the header build has made.
            BandedReport r = build(s);
            if (s.named)
                s.named(r);
            if (r.name == QLatin1String("rptPurchaseBill"))
                purchaseHeading(r, {});
            return r;
        }
    return std::nullopt;
}

std::optional<BandedReport> OpenBandedReport(const QString& name)
{
    // The name may be asked for in any case; the comparisons below use the definition's own
    // spelling and can be exact.
    std::optional<BandedReport> r = BandedReportDefinition(name);
    if (!r)
        return r;
    // The pay slip keeps its own design.
    if (r->name != QLatin1String("rptPaySlip"))
        mdlReports::SetReportLayout(*r);
    // Runs after SetReportLayout, so the bill's captions and visibility are the ones that stand.
    if (r->name == QLatin1String("rptPurchaseBill_Form8") || r->name == QLatin1String("rptPurchaseBill"))
        startPurchaseBill(*r);
    return r;
}

BandControl& NamedControl(BandedReport& report, const QString& name)
{
    // For a control the caller relies on: a missing one throws with the report's and the control's
    // name instead of giving a null pointer.
    if (BandControl* c = report.control(name))
        return *c;
    throw std::logic_error(QStringLiteral("The printed report %1 has no control %2.").arg(report.name, name).toStdString());
}

ReportTable FillBandedReport(sd::Db& db, const BandedReport& report, const std::optional<ReportQuery>& query, const sd::Params& params)
{
    // A query passed in wins over the report's own command, and params are then left unused
    // because the query carries its bound values itself.
    if (query)
        return ReadQuery(db, *query);
    return ReadQuery(db, CommandQuery(report.dataEnvironment, report.command, params));
}

}  // namespace reports
