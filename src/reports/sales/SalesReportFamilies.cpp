/*
 * Binds the sales report families together: it registers them, lists their kinds and finds and
 * prepares their printed forms. For printing, FamilyPaper asks the families in turn for a
 * SalesPaper, ApplyPaper changes the banded report as that paper says, and PaperRows reads the
 * rows with the paper's query and completes them. Apart from that path, WithParentRows turns a
 * flattened parent and child table into group rows followed by their lines.
 */
#include "reports/sales/SalesReportFamilies.h"

#include "reports/engine/banded/BandedReports.h"
#include "reports/sales/SalesReports.h"

#include <algorithm>
#include <stdexcept>

namespace reports::sales {

// These are declared here by hand, so a changed parameter list in a family's source shows up at
// linking, not at compiling.
void RegisterSalesDetailDayBooks();
void RegisterSalesPeopleReports();
void RegisterSalesTaxStatements();
void RegisterSalesGroupReports();
std::optional<SalesPaper> DetailDayBookPaper(const ReportRequest& r);
std::optional<SalesPaper> PeoplePaper(const ReportRequest& r);
std::optional<SalesPaper> TaxStatementPaper(const ReportRequest& r);
std::optional<SalesPaper> GroupPaper(const ReportRequest& r);

bool IsKind(const ReportRequest& r, const char* key) { return r.kind == KindOf(QLatin1String(key)); }

// A rate of 0 is a real choice and comes back as 0; a missing or blank option gives no value.
std::optional<double> TaxRateOption(const ReportRequest& r)
{
    const QVariant v = r.options.value(QLatin1String(kOptTaxRate));
    if (!v.isValid() || v.toString().trimmed().isEmpty())
        return std::nullopt;
    return v.toDouble();
}

// With two parent columns, the rows (A, 100, x), (A, 100, y) and (B, 50, empty) become A 100, then
// x, then y, then B 50. Only neighbouring rows are compared, so the rows of a parent must arrive
// together.
ReportTable WithParentRows(const ReportTable& t, int parentColumns)
{
    ReportTable out = t.slice(1, 0);
    const auto childless = [&](int r) {
        for (int c = parentColumns; c < t.columnCount(); ++c)
            if (!t.textView(r, c).isEmpty())
                return false;
        return true;
    };
    const auto sameParent = [&](int a, int b) {
        for (int c = 0; c < parentColumns; ++c)
            if (t.textView(a, c) != t.textView(b, c))
                return false;
        return true;
    };
    for (int r = 1; r < t.rowCount();) {
        int last = r;
        if (!childless(r)) {
            while (last + 1 < t.rowCount() && sameParent(r, last + 1))
                ++last;
            const int own = out.addRow();
            for (int c = 0; c < parentColumns; ++c)
                out.setText(own, c, t.textView(r, c));
        }
        const int first = out.rowCount();
        out.appendRows(t, r, last);
        // The group's values stand once, on its own row, so that they add up once.
        if (!childless(r))
            for (int k = first; k < out.rowCount(); ++k)
                for (int c = 0; c < parentColumns; ++c)
                    out.setText(k, c, QString());
        r = last + 1;
    }
    return out;
}

// This list is kept by hand: a new tree key has to be added here too.
QStringList SalesFamilyKinds()
{
    QStringList out;
    for (const char* k : {kDetailDayBook, kDetailCategory, kDetailTax, kDetailCustomer, kDetailManufacturer, kCustomerItem, kTopCustomer,
                          kSalesManSales, kSalesManCommission, kSalesManItem, kAgentSales, kAgentItem, kVatKarnataka, kVatMaharashtra,
                          kVatTamilNadu, kTaxStatement, kCategorySummary, kCategoryDetail, kManufacturerSummary, kManufacturerDetail,
                          kManufacturerCustomer, kManufacturerFree, kManufacturerCustomerItem, kPriceListAll, kPriceListCategory,
                          kPriceListManufacturer})
        out << KindOf(QLatin1String(k));
    return out;
}

void RegisterSalesFamilies()
{
    RegisterSalesDetailDayBooks();
    RegisterSalesPeopleReports();
    RegisterSalesTaxStatements();
    RegisterSalesGroupReports();
}

std::optional<SalesPaper> FamilyPaper(const ReportRequest& r)
{
    // The first family that answers wins; a family returns none for a kind that is not its own.
    for (auto paper : {DetailDayBookPaper, PeoplePaper, TaxStatementPaper, GroupPaper})
        if (std::optional<SalesPaper> p = paper(r))
            return p;
    return std::nullopt;
}

void ApplyPaper(BandedReport& report, const SalesPaper& paper)
{
    // A report that heads itself (the purchase bill) is given no heading.
    if (!paper.heading.isEmpty())
        NamedControl(report, QStringLiteral("lblHeading")).caption = paper.heading;
    if (!paper.otherControl.isEmpty())
        NamedControl(report, paper.otherControl).caption = paper.otherCaption;
    // Captions and hidden controls come before any band is removed, so a name in a band about to
    // go is still found.
    const PaperTouches& t = paper.touches;
    // Every name is the design's: one the layout lacks is told, never passed over.
    for (const auto& [name, caption] : t.captions)
        NamedControl(report, name).caption = caption;
    for (const QString& name : t.hidden)
        NamedControl(report, name).visible = false;
    const auto off = [&](Band::Kind kind) {
        return (paper.hideDetail && kind == Band::Detail) || std::find(t.hiddenBands.begin(), t.hiddenBands.end(), kind) != t.hiddenBands.end();
    };
    // A group header switched off still starts its groups, whose footers print: it only takes no room.
    for (Band& b : report.bands)
        if (b.kind == Band::GroupHeader && off(b.kind)) {
            b.height = 0;
            for (BandControl& c : b.controls)
                c.visible = false;
        }
    std::erase_if(report.bands, [&](const Band& b) { return b.kind != Band::GroupHeader && off(b.kind); });
    // Amounts and added sums take the look of the report's own last sum.
    const BandControl* sumLook = nullptr;
    for (const Band& b : report.bands)
        if (b.kind == Band::ReportFooter)
            for (const BandControl& c : b.controls)
                if (c.kind == BandControl::Sum)
                    sumLook = &c;
    // The look is copied because the sums below overwrite or append footer controls, which could
    // change or move the control that sumLook points to.
    const BandControl look = sumLook ? *sumLook : BandControl{};
    for (const QString& name : t.amounts) {
        BandControl& c = NamedControl(report, name);
        c.format = look.format;
        c.align = u'>';
    }
    for (const auto& [name, field] : t.sums) {
        // The design's hidden sum of that name is bound and shown; else one is added.
        Band* footer = report.band(Band::ReportFooter);
        if (!footer)
            throw std::logic_error(QStringLiteral("The printed report %1 has no report footer.").arg(report.name).toStdString());
        BandControl s = look;
        s.kind = BandControl::Sum;
        s.name = name;
        s.field = field;
        s.visible = true;
        // The sum takes the place of the detail field it adds up. With no such field, or the
        // detail band removed above, it stays where the copied look stood.
        for (const Band& b : report.bands)
            if (b.kind == Band::Detail)
                for (const BandControl& under : b.controls)
                    if (under.kind == BandControl::Field && under.field.compare(field, Qt::CaseInsensitive) == 0) {
                        s.left = under.left;
                        s.width = under.width;
                    }
        // A control of that name is replaced whole, its own position and format included.
        if (BandControl* own = footer->control(name))
            *own = s;
        else
            footer->controls.push_back(s);
    }
}

// Completion gets the whole table after reading; without a complete function the rows pass through
// as read.
ReportTable PaperRows(sd::Db& db, const BandedReport& report, const SalesPaper& paper)
{
    ReportTable rows = FillBandedReport(db, report, paper.query);
    return paper.touches.complete ? paper.touches.complete(db, std::move(rows)) : rows;
}

}  // namespace reports::sales
