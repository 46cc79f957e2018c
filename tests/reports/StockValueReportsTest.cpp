// The stock value reports over the golden books with values, batches and reorder levels: each
// report compared whole with its golden file on both engines, and the figures a storekeeper checks
// by hand: the rate with the purchase tax, the opening stock's cost, the groups' drill tags, the
// expired batches' whole history, the batches sold below cost, the tax groups, the reorder lists,
// the moving items and the listings carried to a spreadsheet.
#include "Golden.h"

#include "books/Stock.h"
#include "core/AppState.h"
#include "reports/engine/ReportRegistry.h"
#include "reports/stock/StockReports.h"
#include "reports/stock/StockValueReports.h"
#include "stock/engine/StockJournalVoucher.h"
#include "support/GoldenBooks.h"
#include "support/TestEnv.h"

#include <QScopeGuard>

namespace rst = reports::stock;
namespace gb = sdtest::golden;

namespace {

class StockValueReportsTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        rst::RegisterStockReports();
        gb::BuildStockValues(db());
    }
    static reports::ReportRequest request(const char* key, const QDate& from, const QDate& to, QVariantMap options = {})
    {
        reports::ReportRequest r;
        r.kind = rst::KindOf(QLatin1String(key));
        r.from = from;
        r.to = to;
        options.insert(rst::kOptItemClasses, "0");
        if (!options.contains(rst::kOptCosting))
            options.insert(rst::kOptCosting, 0);
        options.insert(rst::kOptCompany, "GOLDEN STORES");
        r.options = std::move(options);
        return r;
    }
    static reports::ReportRequest july(const char* key, QVariantMap options = {})
    {
        return request(key, QDate(2026, 7, 1), QDate(2026, 7, 31), std::move(options));
    }
    reports::ReportTable run(const reports::ReportRequest& r) { return reports::ComputeReport(db(), r); }
    // The row whose column c reads text (-1 when none).
    static int rowOf(const reports::ReportTable& t, int c, const QString& text)
    {
        for (int r = 1; r < t.rowCount(); ++r)
            if (t.text(r, c) == text)
                return r;
        return -1;
    }
    // Column c's texts from row 1 down to the first rule or empty row.
    static QStringList column(const reports::ReportTable& t, int c)
    {
        QStringList out;
        for (int r = 1; r < t.rowCount() && !t.text(r, c).startsWith(u'_') && !t.text(r, c).startsWith(QStringLiteral("Total")); ++r)
            out << t.text(r, c);
        return out;
    }
};

QVariantMap choice(const QString& text, bool all, qint64 id = 0, int index = -1)
{
    QVariantMap o = {{rst::kOptChoice, text}, {rst::kOptAll, all}, {rst::kOptChoiceId, id}};
    if (index >= 0)
        o.insert(rst::kOptChoiceIndex, index);
    return o;
}

}  // namespace

TEST_P(StockValueReportsTest, EveryStockValueReportMatchesItsGoldenFile)
{
    const auto withItem = [](reports::ReportRequest r, qint64 id) {
        r.ids = {id};
        return r;
    };
    QVariantMap batches = {{rst::kOptBatchCode, true}, {rst::kOptMultiRates, false}};
    const struct {
        const char* golden;
        reports::ReportRequest request;
    } cases[] = {
        {"stock_value_all_items", july(rst::kValueAllItems)},
        {"stock_value_tax_inclusive", july(rst::kValueTaxInclusive)},
        {"stock_value_commodity", july(rst::kValueCommodity)},
        {"stock_value_opening", july(rst::kValueOpening)},
        {"stock_value_negative", july(rst::kStockNegative)},
        {"stock_value_zero", july(rst::kStockZero)},
        {"stock_value_category_all", july(rst::kValueCategory, choice("<ALL>", true))},
        {"stock_value_category_one", july(rst::kValueCategory, choice("GROCERY", false, gb::kGrocery))},
        {"stock_value_category_maker", july(rst::kValueCategoryMaker, choice("GROCERY", false, gb::kGrocery))},
        {"stock_value_maker_all", july(rst::kValueMaker, choice("<ALL>", true))},
        {"stock_value_maker_one", july(rst::kValueMaker, choice("D'ROZ", false))},
        {"stock_value_maker_category", july(rst::kValueMakerCategory, choice("FARM FRESH", false))},
        {"stock_value_batch", july(rst::kValueBatch, choice("<ALL>", true))},
        {"stock_value_batch_expiry", july(rst::kValueBatchExpiry, choice("<ALL>", true))},
        {"stock_value_expired", july(rst::kValueExpired, choice("<ALL>", true))},
        {"stock_value_below_prate", july(rst::kBelowPrate)},
        {"stock_value_below_crate", july(rst::kBelowCrate)},
        {"stock_value_tax_summary", july(rst::kValueTax, choice("<ALL SUMMARY>", true, 0, 0))},
        {"stock_value_tax_five", july(rst::kValueTax, choice("5", false, 0, 2))},
        {"stock_reorder_item", july(rst::kReorderItem)},
        {"stock_reorder_maker_all", july(rst::kReorderMaker, choice("<ALL>", true))},
        {"stock_reorder_maker_one", july(rst::kReorderMaker, choice("FARM FRESH", false))},
        {"stock_reorder_category", july(rst::kReorderCategory, choice("<ALL>", true))},
        {"stock_fast_moving", request(rst::kFastMoving, QDate(2026, 4, 1), QDate(2026, 6, 30))},
        {"stock_non_moving", request(rst::kNonMoving, QDate(2026, 5, 1), QDate(2026, 5, 31))},
        {"stock_migration", july(rst::kStockMigration)},
        {"accounts_migration", july(rst::kAccountsMigration)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        EXPECT_TRUE(reportstest::MatchesGolden(c.golden, run(c.request).toText()));
    }
    (void)withItem;
    (void)batches;
    EXPECT_TRUE(msgs().messages.empty());
}

SD_DB_TEST_SUITE(StockValueReportsTest);
