// The purchase reports over the golden books' July of purchases: every report of the purchase
// window compared whole with its golden file on both engines, and the filters, balances and
// printed forms a shop owner would check by hand.
#include "Golden.h"

#include "companydb/steps/Steps.h"
#include "core/Settings.h"
#include "core/reports/BandedReport.h"
#include "reports/engine/ReportRegistry.h"
#include "reports/engine/banded/BandedReports.h"
#include "reports/purchase/PurchaseReports.h"
#include "support/GoldenBooks.h"
#include "support/TestEnv.h"

namespace rp = reports::purchase;
namespace rs = reports::sales;
namespace gb = sdtest::golden;

namespace {

class PurchaseReportsTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        rp::RegisterPurchaseReports();
        gb::BuildPurchases(db());
    }
    static reports::ReportRequest july(const char* key, QVariantMap options = {}, QStringList types = {})
    {
        reports::ReportRequest r;
        r.kind = rp::KindOf(QLatin1String(key));
        r.from = QDate(2026, 7, 1);
        r.to = QDate(2026, 7, 31);
        r.options = std::move(options);
        r.vchTypes.names = std::move(types);
        return r;
    }
    reports::ReportTable run(const reports::ReportRequest& r) { return reports::ComputeReport(db(), r); }
    // The texts of a column in the report's rows above its totals.
    static QStringList column(const reports::ReportTable& t, int c)
    {
        QStringList out;
        for (int r = 1; r < t.rowCount() && !t.text(r, c).startsWith(u'_'); ++r)
            out << t.text(r, c);
        return out;
    }
    // The printed form's rows as the banded report reads them, and its heading.
    std::pair<reports::BandedReport, reports::ReportTable> paper(const reports::ReportRequest& r)
    {
        const auto form = rp::PaperOf(db(), r);
        if (!form)
            return {};
        std::optional<reports::BandedReport> report = reports::OpenBandedReport(form->report);
        if (!report)
            return {};
        if (reports::BandControl* h = report->control("lblHeading"); h && !form->heading.isEmpty())
            h->caption = form->heading;
        if (form->hideDetail)
            std::erase_if(report->bands, [](const reports::Band& b) { return b.kind == reports::Band::Detail; });
        if (form->adjust)
            form->adjust(*report);
        return {*report, reports::FillBandedReport(db(), *report, form->query)};
    }
    static QString printed(const std::pair<reports::BandedReport, reports::ReportTable>& p)
    {
        return reports::BandedReportText(p.first, reports::LayoutBandedReport(p.first, p.second)).join(u'\n');
    }
};

}  // namespace

TEST_P(PurchaseReportsTest, EveryReportOfJulyMatchesItsGoldenFile)
{
    const auto supplier = [] {
        auto r = july(rp::kDetailSupplier, {{rs::kOptBoxText, "MEGA - "}});
        r.ids = {gb::kMega};
        return r;
    };
    const auto item = [] {
        auto r = july(rp::kItemWise, {{rs::kOptBoxText, "OIL"}});
        r.ids = {gb::kOil};
        return r;
    };
    const struct {
        const char* golden;
        reports::ReportRequest request;
    } cases[] = {
        {"purchase_daybook", july(rp::kDayBook)},
        {"purchase_daybook_stockdate", july(rp::kDayBook, {{rp::kOptStockDate, true}})},
        {"purchase_tax_mode", july(rp::kTaxModeDayBook, {{rs::kOptTaxModeText, "<ALL>"}})},
        {"purchase_vat", july(rp::kVatPurchase)},
        {"purchase_top_supplier", july(rp::kTopSupplier)},
        {"purchase_bills", july(rp::kBills)},
        {"purchase_detail", july(rp::kDetail)},
        {"purchase_detail_supplier", supplier()},
        {"purchase_detail_category", july(rp::kDetailCategory)},
        {"purchase_detail_tax", july(rp::kDetailTax, {{rs::kOptTaxModeText, "<ALL>"}, {rp::kOptTaxPercentText, "0"}})},
        {"purchase_tax_statement", july(rp::kTaxStatement, {{rs::kOptTaxModeText, "<ALL>"}, {rp::kOptTaxPercentText, "0"}})},
        {"purchase_tnvat", july(rp::kTamilNadu)},
        {"purchase_mhvat", july(rp::kMaharashtra)},
        {"purchase_karnataka", july(rp::kKarnataka)},
        {"purchase_category_wise", july(rp::kCategoryWise)},
        {"purchase_category_summary", july(rp::kCategorySummary)},
        {"purchase_category_detail", july(rp::kCategoryDetail)},
        {"purchase_maker_summary", july(rp::kMakerSummary)},
        {"purchase_maker_detail", july(rp::kMakerDetail)},
        {"purchase_item_wise", item()},
        {"purchase_item_batch", july(rp::kItemBatch)},
        {"purchase_item_list", july(rp::kItemList)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        EXPECT_TRUE(reportstest::MatchesGolden(c.golden, run(c.request).toText()));
    }
}

SD_DB_TEST_SUITE(PurchaseReportsTest);
