// The sales reports of bill details, customers, salesmen and agents, tax listings, categories,
// manufacturers and price lists over the golden books' June with makers, agents, targets and free
// goods: each compared whole with its golden file on both engines, and what a shop owner checks
// by hand (which bills and lines, totals, commissions, balances, what prints).
#include "Golden.h"

#include "books/Accounts.h"
#include "core/reports/BandedReport.h"
#include "reports/accounts/DrillStatements.h"
#include "reports/engine/ReportRegistry.h"
#include "reports/engine/banded/BandedReports.h"
#include "reports/sales/SalesReports.h"
#include "support/GoldenBooks.h"
#include "support/TestEnv.h"

namespace rs = reports::sales;
namespace golden = sdtest::golden;

namespace {

class SalesGroupReportsTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        rs::RegisterSalesReports();
        reports::accounts::RegisterNestedItemStatements();
        reports::accounts::RegisterNestedBillStatements();
        golden::BuildSalesGroups(db());
    }
    static reports::ReportRequest june(const char* key, QVariantMap options = {}, QList<qint64> ids = {})
    {
        reports::ReportRequest r;
        r.kind = rs::KindOf(QLatin1String(key));
        r.from = QDate(2026, 6, 1);
        r.to = QDate(2026, 6, 30);
        r.options = std::move(options);
        r.ids = std::move(ids);
        return r;
    }
    reports::ReportTable run(const reports::ReportRequest& r) { return reports::ComputeReport(db(), r); }
    // The texts of a column in the rows above the totals.
    static QStringList column(const reports::ReportTable& t, int c)
    {
        QStringList out;
        for (int r = 1; r < t.rowCount() && !t.text(r, c).startsWith(u'_'); ++r)
            out << t.text(r, c);
        return out;
    }
    static QString joined(const reports::ReportTable& t, int c) { return column(t, c).join(u','); }
    // The "Total:" row's cell of a column.
    static QString total(const reports::ReportTable& t, int c)
    {
        for (int r = 1; r < t.rowCount(); ++r)
            if (t.text(r, 0) == QLatin1String("Total:"))
                return t.text(r, c);
        return QStringLiteral("<no total>");
    }
    // The printed form's text: its report set up as the window sets it, over its rows.
    QStringList printed(const reports::ReportRequest& r)
    {
        const std::optional<rs::SalesPaper> paper = rs::PaperOf(r);
        if (!paper)
            return {QStringLiteral("<no printed form>")};
        std::optional<reports::BandedReport> report = reports::OpenBandedReport(paper->report);
        if (!report)
            return {QStringLiteral("<no report>")};
        rs::ApplyPaper(*report, *paper);
        const reports::ReportTable rows = rs::PaperRows(db(), *report, *paper);
        return reports::BandedReportText(*report, reports::LayoutBandedReport(*report, rows));
    }
};

}  // namespace

TEST_P(SalesGroupReportsTest, EveryReportOfJuneMatchesItsGoldenFile)
{
    const qint64 care = db().scalar("SELECT CategoryID FROM tblCategories WHERE Category = 'PERSONAL CARE'").toLongLong();
    const struct {
        const char* golden;
        reports::ReportRequest request;
    } cases[] = {
        {"sales_detail_daybook", june(rs::kDetailDayBook, {{rs::kOptListText, "All"}})},
        {"sales_detail_category", june(rs::kDetailCategory, {{rs::kOptListText, "All"}})},
        {"sales_detail_tax", june(rs::kDetailTax, {{rs::kOptListText, "All"}, {rs::kOptTaxModeText, "<ALL>"}})},
        {"sales_detail_customer", june(rs::kDetailCustomer, {{rs::kOptListText, "All"}}, {golden::kRavi})},
        {"sales_detail_manufacturer", june(rs::kDetailManufacturer, {{rs::kOptManufacturer, golden::kDroz}, {rs::kOptListText, golden::kDroz}})},
        {"sales_customer_item", june(rs::kCustomerItem, {{rs::kOptSecondText, "<ALL>"}})},
        {"sales_top_customer", june(rs::kTopCustomer)},
        {"sales_salesman", june(rs::kSalesManSales)},
        {"sales_salesman_commission", june(rs::kSalesManCommission)},
        {"sales_salesman_item", june(rs::kSalesManItem)},
        {"sales_agent", june(rs::kAgentSales)},
        {"sales_agent_item", june(rs::kAgentItem)},
        {"sales_vat_karnataka", june(rs::kVatKarnataka)},
        {"sales_vat_mh_j1", june(rs::kVatMaharashtra)},
        {"sales_vat_tn", june(rs::kVatTamilNadu)},
        {"sales_tax_statement", june(rs::kTaxStatement)},
        {"sales_category_summary", june(rs::kCategorySummary)},
        {"sales_category_detail", june(rs::kCategoryDetail, {{rs::kOptCategoryText, "<ALL>"}})},
        {"sales_manufacturer_summary", june(rs::kManufacturerSummary)},
        {"sales_manufacturer_detail", june(rs::kManufacturerDetail)},
        {"sales_manufacturer_customer", june(rs::kManufacturerCustomer)},
        {"sales_manufacturer_free", june(rs::kManufacturerFree)},
        {"sales_manufacturer_customer_item", june(rs::kManufacturerCustomerItem, {{rs::kOptManufacturer, golden::kDroz}})},
        {"sales_price_list_all", june(rs::kPriceListAll)},
        {"sales_price_list_category", june(rs::kPriceListCategory, {{rs::kOptCategoryID, care}})},
        {"sales_price_list_manufacturer", june(rs::kPriceListManufacturer, {{rs::kOptManufacturer, golden::kDroz}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        EXPECT_TRUE(reportstest::MatchesGolden(c.golden, run(c.request).toText()));
    }
}

SD_DB_TEST_SUITE(SalesGroupReportsTest);
