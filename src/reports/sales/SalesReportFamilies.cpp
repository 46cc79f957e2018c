#include "reports/sales/SalesReportFamilies.h"

#include "reports/engine/PendingCopies.h"
#include "reports/engine/banded/BandedReports.h"
#include "reports/sales/SalesReports.h"

#include <algorithm>

namespace reports::sales {

void RegisterSalesDetailDayBooks();
void RegisterSalesPeopleReports();
void RegisterSalesTaxStatements();
void RegisterSalesGroupReports();
std::optional<SalesPaper> DetailDayBookPaper(const ReportRequest& r);
std::optional<SalesPaper> PeoplePaper(const ReportRequest& r);
std::optional<SalesPaper> TaxStatementPaper(const ReportRequest& r);
std::optional<SalesPaper> GroupPaper(const ReportRequest& r);

bool IsKind(const ReportRequest& r, const char* key) { return r.kind == KindOf(QLatin1String(key)); }

std::optional<double> TaxRateOption(const ReportRequest& r)
{
    const QVariant v = r.options.value(QLatin1String(kOptTaxRate));
    if (!v.isValid() || v.toString().trimmed().isEmpty())
        return std::nullopt;
    return v.toDouble();
}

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
    for (auto paper : {DetailDayBookPaper, PeoplePaper, TaxStatementPaper, GroupPaper})
        if (std::optional<SalesPaper> p = paper(r))
            return p;
    return std::nullopt;
}

void ApplyPaper(BandedReport& report, const SalesPaper& paper)
{
    // A report that heads itself (the purchase bill) is given no heading.
    if (!paper.heading.isEmpty())
        if (BandControl* heading = report.control(QStringLiteral("lblHeading")))
            heading->caption = paper.heading;
    if (!paper.otherControl.isEmpty())
        if (BandControl* c = report.control(paper.otherControl))
            c->caption = paper.otherCaption;
    const PaperTouches& t = paper.touches;
    // A control the layout lacks is passed over, as the designed reports pass over theirs.
    for (const auto& [name, caption] : t.captions)
        if (BandControl* c = report.control(name))
            c->caption = caption;
    for (const QString& name : t.hidden)
        if (BandControl* c = report.control(name))
            c->visible = false;
    std::erase_if(report.bands, [&](const Band& b) {
        return (paper.hideDetail && b.kind == Band::Detail) ||
               std::find(t.hiddenBands.begin(), t.hiddenBands.end(), b.kind) != t.hiddenBands.end();
    });
    // Amounts and added sums take the look of the report's own last sum.
    const BandControl* sumLook = nullptr;
    for (const Band& b : report.bands)
        if (b.kind == Band::ReportFooter)
            for (const BandControl& c : b.controls)
                if (c.kind == BandControl::Sum)
                    sumLook = &c;
    const BandControl look = sumLook ? *sumLook : BandControl{};
    for (const QString& name : t.amounts)
        if (BandControl* c = report.control(name)) {
            c->format = look.format;
            c->align = u'>';
        }
    for (const auto& [name, field] : t.sums) {
        Band* footer = report.band(Band::ReportFooter);
        if (!footer || report.control(name))
            continue;
        BandControl s = look;
        s.kind = BandControl::Sum;
        s.name = name;
        s.field = field;
        s.visible = true;
        if (const BandControl* under = report.control(QStringLiteral("txt") + field)) {
            s.left = under->left;
            s.width = under->width;
        }
        footer->controls.push_back(s);
    }
}

namespace {

void blankPendingSums(const BandedReport& report, ReportTable& rows)
{
    std::vector<int> summed;
    for (const Band& b : report.bands)
        for (const BandControl& c : b.controls)
            for (int col = 0; c.kind == BandControl::Sum && col < rows.columnCount(); ++col)
                if (rows.caption(col).compare(c.field, Qt::CaseInsensitive) == 0)
                    summed.push_back(col);
    for (int r = 1; r < rows.rowCount() && !summed.empty(); ++r)
        for (int c = 0; c < rows.columnCount(); ++c)
            if (IsPendingNumber(rows.textView(r, c))) {
                for (const int s : summed)
                    rows.setText(r, s, QString());
                break;
            }
}

}  // namespace

ReportTable PaperRows(sd::Db& db, const BandedReport& report, const SalesPaper& paper)
{
    ReportTable rows = FillBandedReport(db, report, paper.query);
    if (paper.touches.complete)
        rows = paper.touches.complete(db, std::move(rows));
    blankPendingSums(report, rows);
    return rows;
}

}  // namespace reports::sales
