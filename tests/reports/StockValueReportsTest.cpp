// The stock value reports over the golden books with values, batches and reorder levels: each
// report compared whole with its golden file on both engines, and the figures a storekeeper checks
// by hand: the rate with the purchase tax, the opening stock's cost, the groups' drill tags, the
// expired batches' whole history, the batches sold below cost, the tax groups, the reorder lists,
// the moving items and the listings carried to a spreadsheet.
#include "Golden.h"

#include "books/Stock.h"
#include "core/AppState.h"
#include "reports/accounts/DrillStatements.h"
#include "reports/engine/ReportRegistry.h"
#include "reports/stock/StockReports.h"
#include "reports/stock/StockValueReports.h"
#include "stock/engine/StockJournalVoucher.h"
#include "core/reports/GridWorkbook.h"
#include "support/GoldenBooks.h"
#include "support/XlsxReader.h"
#include "support/TestEnv.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace rst = reports::stock;
namespace gb = sdtest::golden;

namespace {

using reportstest::rowOf;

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
    EXPECT_TRUE(msgs().messages.empty());
}


TEST_P(StockValueReportsTest, ItemValuesTakeTheRateWithItsTaxTheOpeningAtItsCostAndTheItemsBelowNought)
{
    // SUGAR bought at 40.00 with a purchase tax of 5 %, valued at "Item Master PRate".
    const auto inclusiveRate = [&] {
        const reports::ReportTable t = run(july(rst::kValueTaxInclusive));
        const int sugar = rowOf(t, 4, "SUGAR");
        return sugar > 0 ? t.text(sugar, 10) : QString();
    };
    EXPECT_EQ(inclusiveRate(), "42.00");
    db().exec("UPDATE tblItemMaster SET RateInclusivePurchase = 1 WHERE ItemID = ?", {gb::kSugar});
    mdlStock::CalcStockValuationRates(db(), 0, QDate(2026, 7, 31), true);
    EXPECT_EQ(inclusiveRate(), "40.00");

    // Opening stock of 10 at 12.00 and 5 at 15.00, read with dates a year before them.
    gb::SaveStockVoucher(db(), stock::ModeOpeningStock, QDate(2026, 3, 31), 0, {{gb::kSalt, "10", "", "12"}});
    gb::SaveStockVoucher(db(), stock::ModeOpeningStock, QDate(2026, 3, 31), 0, {{gb::kSalt, "5", "", "15"}});
    const reports::ReportTable opening = run(request(rst::kValueOpening, QDate(2025, 1, 1), QDate(2025, 1, 31)));
    const int salt = rowOf(opening, 4, "SALT");
    ASSERT_GT(salt, 0);
    EXPECT_EQ(QStringList({opening.text(salt, 6), opening.text(salt, 7), opening.text(salt, 8)}), QStringList({"15.00", "13.00", "195.00"}));

    // Sold below nought: SALT alone is listed, at its rate.
    gb::SaveStockVoucher(db(), stock::ModeDeliveryNote, QDate(2026, 7, 20), 0, {{gb::kSalt, "", "18", "20"}});
    const reports::ReportTable negative = run(july(rst::kStockNegative));
    EXPECT_EQ(column(negative, 4), QStringList({"SALT"}));
    EXPECT_EQ(QStringList({negative.text(1, 6), negative.text(1, 8)}), QStringList({"-3.00", "-60.00"}));
}

TEST_P(StockValueReportsTest, GroupLinesOpenTheirItemsAndBatchRatesSplitAnItem)
{
    const reports::ReportTable all = run(july(rst::kValueCategory, choice("<ALL>", true)));
    const int grocery = rowOf(all, 3, "GROCERY");
    ASSERT_GT(grocery, 0);
    EXPECT_EQ(all.text(grocery, 0), "OpenStockValueReportCategoryWiseDtail");
    // The line opens the statement of the category's items.
    const std::optional<reports::ReportRequest> open =
        reports::accounts::NestedRequest(db(), all, grocery, july(rst::kValueCategory, choice("<ALL>", true)), all.text(grocery, 0));
    ASSERT_TRUE(open);
    reports::accounts::RegisterNestedItemStatements();
    EXPECT_EQ(column(run(*open), 4), QStringList({"OIL", "RICE", "SUGAR", "TEA"}));
    // The group line's value is its items' values added up.
    const reports::ReportTable items = run(july(rst::kValueCategory, choice("GROCERY", false, gb::kGrocery)));
    const int total = rowOf(items, 0, "Total:");
    ASSERT_GT(total, 0);
    EXPECT_EQ(all.text(grocery, 9), items.text(total, 9));

    // With batch codes SUGAR's two purchase rates make two lines, each with its batches' stock.
    const reports::ReportTable batches =
        run(july(rst::kValueCategory, {{rst::kOptChoice, "GROCERY"}, {rst::kOptAll, false}, {rst::kOptChoiceId, gb::kGrocery},
                                       {rst::kOptBatchCode, true}}));
    QStringList sugar;
    for (int r = 1; r < batches.rowCount(); ++r)
        if (batches.text(r, 4) == "SUGAR")
            sugar << batches.text(r, 7) + "@" + batches.text(r, 8);
    EXPECT_EQ(sugar, QStringList({"10.00@40.00", "6.00@44.00"}));

    // A maker's categories and a category's makers filter by the group named, quote and all.
    EXPECT_EQ(column(run(july(rst::kValueMakerCategory, choice("D'ROZ", false))), 4), QStringList({"GROCERY", "TOILETRIES"}));
    EXPECT_EQ(column(run(july(rst::kValueCategoryMaker, choice("TOILETRIES", false, gb::kToiletries))), 4), QStringList({"D'ROZ"}));
}

TEST_P(StockValueReportsTest, BatchStatementsCountAnExpiredBatchWholeAndListBatchesSoldAtCost)
{
    // SUGAR's batches expiring on 15-Jul: the June purchase and the August one, after the period.
    const reports::ReportTable expired = run(july(rst::kValueExpired, choice("<ALL>", true)));
    EXPECT_EQ(column(expired, 11), QStringList({"10.00", "2.00"}));
    EXPECT_EQ(column(expired, 10), QStringList({"15/Jul/2026", "15/Jul/2026"}));

    // Batches whose sales rate is their cost rate, in stock on the to date (not August's).
    db().exec("UPDATE tblStock SET SRate = Crate WHERE ItemID = ?", {gb::kSugar});
    const reports::ReportTable below = run(july(rst::kBelowCrate));
    EXPECT_EQ(column(below, 5), QStringList({"5", "6"}));
    EXPECT_EQ(column(below, 6), QStringList({"10.00", "6.00"}));
    EXPECT_EQ(below.caption(12), "crate");
    // Its purchase rate is its cost rate: at the purchase rate too.
    EXPECT_EQ(column(run(july(rst::kBelowPrate)), 5), QStringList({"5", "6"}));
    // Two batch rows of one code at two MRPs: with several rates per batch each keeps its own
    // movements; otherwise the code matches both rows' movements.
    db().exec("UPDATE tblStock SET BatchCode = '5' WHERE BatchUnique = '6'");
    db().exec("UPDATE tblStockHistory SET BatchCode = '5' WHERE BatchUnique = '6'");
    EXPECT_EQ(column(run(july(rst::kBelowCrate, {{rst::kOptMultiRates, true}})), 6), QStringList({"10.00", "6.00"}));
    EXPECT_EQ(column(run(july(rst::kBelowCrate, {{rst::kOptMultiRates, false}})), 6), QStringList({"16.00", "16.00"}));
}

TEST_P(StockValueReportsTest, ThePrintedBatchStatementCountsTheBatchesOfItsOwnDate)
{
    // The printed rows of a day, read alone and read after the grid of another day: the same.
    const auto printed = [&](const QDate& to) {
        const auto paper = rst::ValuePaperOf(db(), request(rst::kValueBatch, QDate(2026, 4, 1), to, choice("<ALL>", true)));
        return paper ? reports::ReadQuery(db(), paper->query).toText() : QString();
    };
    const QString april = printed(QDate(2026, 4, 30)), july = printed(QDate(2026, 7, 31));
    ASSERT_NE(april, july);
    run(request(rst::kValueBatch, QDate(2026, 4, 1), QDate(2026, 7, 31), choice("<ALL>", true)));
    EXPECT_EQ(printed(QDate(2026, 4, 30)), april);
    run(request(rst::kValueExpired, QDate(2026, 7, 1), QDate(2026, 7, 31), choice("<ALL>", true)));
    EXPECT_EQ(printed(QDate(2026, 7, 31)), july);
}

TEST_P(StockValueReportsTest, TheTaxStatementGroupsItemsByTheirPercentage)
{
    const reports::ReportTable summary = run(july(rst::kValueTax, choice("<ALL SUMMARY>", true, 0, 0)));
    const reports::ReportTable detailed = run(july(rst::kValueTax, choice("<ALL DETAILED>", true, 0, 1)));
    EXPECT_EQ(summary.toText().section(u'\n', 2), detailed.toText().section(u'\n', 2));
    // SUGAR has no percentage: in no group.
    EXPECT_EQ(rowOf(summary, 5, "SUGAR"), -1);
    EXPECT_EQ(column(summary, 3), QStringList({"0", "5", "5", "18"}));
    EXPECT_EQ(column(run(july(rst::kValueTax, choice("18", false, 0, 2))), 5), QStringList({"SOAP"}));
}

TEST_P(StockValueReportsTest, ReorderListsTheShortItemsActiveOnesUnlessAMakerIsNamed)
{
    const struct {
        reports::ReportRequest request;
        int codeColumn;
        QStringList codes;
    } cases[] = {
        {july(rst::kReorderItem), 4, {"TEA"}},
        {july(rst::kReorderMaker, choice("<ALL>", true)), 4, {"TEA"}},
        {july(rst::kReorderMaker, choice("FARM FRESH", false)), 4, {"SALT"}},
        {july(rst::kReorderCategory, choice("GROCERY", false, gb::kGrocery)), 4, {"SALT", "TEA"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request.kind.toStdString());
        EXPECT_EQ(column(run(c.request), c.codeColumn), c.codes);
    }
    // Movements after the to date count; a stock equal to the level is not short.
    db().exec("UPDATE tblItemMaster SET ROL = 49 WHERE ItemID = ?", {gb::kTea});
    EXPECT_TRUE(column(run(july(rst::kReorderItem)), 4).isEmpty());
    gb::SaveStockVoucher(db(), stock::ModeDeliveryNote, QDate(2026, 9, 2), 0, {{gb::kTea, "", "1", "80"}});
    EXPECT_EQ(column(run(july(rst::kReorderItem)), 7), QStringList({"48.00"}));
}

TEST_P(StockValueReportsTest, EverySaleAndReturnMovesAnItemButPettySalesOnlyMakeItFast)
{
    gb::SaveSale(db(), 49, QDate(2026, 9, 5), 1, {{"RICE", "1"}});   // "Sales Cash"
    gb::SaveSale(db(), 12, QDate(2026, 9, 6), 1, {{"TEA", "1"}});    // "Petty Sales"
    gb::SaveStockVoucher(db(), stock::ModeSalesReturn, QDate(2026, 9, 7), gb::kRavi, {{gb::kSoap, "1", "", "28"}});
    const reports::ReportTable fast = run(request(rst::kFastMoving, QDate(2026, 9, 1), QDate(2026, 9, 30)));
    EXPECT_EQ(fast.title, "Fast Moving Items Report from 01-Sep-2026 To 30-Sep-2026");
    // A unit each, the return counted at its size: by name.
    EXPECT_EQ(column(fast, 3), QStringList({"SOAP", "RICE", "TEA"}));
    const reports::ReportTable still = run(request(rst::kNonMoving, QDate(2026, 9, 1), QDate(2026, 9, 30)));
    EXPECT_EQ(column(still, 3), QStringList({"OIL", "SALT", "SUGAR", "TEA"}));
    // Never moved: no stock, no day; SUGAR's stock over its three batches.
    const int salt = rowOf(still, 3, "SALT"), sugar = rowOf(still, 3, "SUGAR");
    ASSERT_GT(salt, 0);
    EXPECT_EQ(still.text(salt, 6) + still.text(salt, 7), "");
    EXPECT_EQ(still.text(sugar, 6), "18.00");
    EXPECT_EQ(still.text(sugar, 7), "03-Aug-2026");
}

TEST_P(StockValueReportsTest, TheListingsCarryEveryItemAndLedgerTwiceWithTheCompanyName)
{
    const reports::ReportTable items = run(july(rst::kStockMigration));
    QStringList sugar;
    for (int r = 1; r < items.rowCount(); ++r) {
        EXPECT_EQ(items.text(r, 16), "GOLDEN STORES") << r;
        if (items.text(r, 0) == "SUGAR")
            sugar << items.text(r, 4) + "/" + items.text(r, 15);
    }
    EXPECT_EQ(sugar, QStringList({"0/", "10/5", "6/6", "2/7"}));

    // Carried to a workbook: under the heading every row names the company.
    QTemporaryDir dir;
    const QString path = dir.filePath("stock.xlsx");
    mdlReports::WriteGridWorkbook(items, "GOLDEN STORES", items.title, path);
    const sdtest::Sheet sheet = sdtest::ReadXlsx(path);
    ASSERT_TRUE(sheet.ok);
    QString heading;
    for (auto it = sheet.cells.begin(); it != sheet.cells.end(); ++it)
        if (it.value() == "CostCentre")
            heading = it.key();
    ASSERT_FALSE(heading.isEmpty());
    const QString letters = heading.left(heading.indexOf(QRegularExpression("[0-9]")));
    const int first = heading.mid(letters.size()).toInt() + 1;
    int named = 0;
    for (int row = first; sheet.cells.contains(letters + QString::number(row)); ++row)
        named += sheet.cells.value(letters + QString::number(row)) == "GOLDEN STORES";
    EXPECT_EQ(named, items.rowCount() - 1);

    const reports::ReportTable ledgers = run(july(rst::kAccountsMigration));
    QStringList general;
    for (int r = 1; r < ledgers.rowCount(); ++r)
        if (ledgers.text(r, 0) == "<GEN CUST>")
            general << ledgers.text(r, 6) + "/" + ledgers.text(r, 7);
    EXPECT_EQ(general, QStringList({"/Cr", "0/Dr"}));
}

SD_DB_TEST_SUITE(StockValueReportsTest);
