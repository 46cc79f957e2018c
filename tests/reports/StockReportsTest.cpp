// The stock reports over the golden books with their stock vouchers: each report of the stock
// report window compared whole with its golden file on both engines, and the figures a
// storekeeper checks by hand: what moved when, the work table each computer builds for itself,
// the ledger's order and balance texts, and the ageing's columns.
#include "Golden.h"

#include "core/Figures.h"
#include "reports/engine/ReportRegistry.h"
#include "reports/stock/StockReports.h"
#include "reports/stock/StockWorkTable.h"
#include "stock/engine/StockJournalVoucher.h"
#include "support/GoldenBooks.h"
#include "support/TestEnv.h"

#include <thread>

namespace rst = reports::stock;
namespace gb = sdtest::golden;

namespace {

using reportstest::rowOf;

// Runs the stock reports against one company built afresh from the golden books for each test. The
// helpers make a request, compute it on the test's own connection and pick cells out of the table.
// As a connection keeps its last work table, reports run one after another in a test are not
// independent: what one built, a later one may read.
class StockReportsTest : public sdtest::DbTest {
protected:
    // The base fixture may skip or fail, and returning from it does not end this method, so the
    // state is tested again before the database is touched. The kinds are registered before any
    // request names one.
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        rst::RegisterStockReports();
        gb::BuildStockDesk(db());
    }
    // The item classes are inserted last and replace any that the caller passed, so every request
    // made here asks for class "0". A test of other classes must change the options of the
    // finished request.
    static reports::ReportRequest movement(const char* key, const QDate& from, const QDate& to, QVariantMap options = {})
    {
        reports::ReportRequest r;
        r.kind = rst::KindOf(QLatin1String(key));
        r.from = from;
        r.to = to;
        options.insert(rst::kOptItemClasses, "0");
        r.options = std::move(options);
        return r;
    }
    static reports::ReportRequest aprilMay(const char* key, QVariantMap options = {})
    {
        return movement(key, QDate(2026, 4, 1), QDate(2026, 5, 31), std::move(options));
    }
    reports::ReportTable run(const reports::ReportRequest& r) { return reports::ComputeReport(db(), r); }
    // Column c's texts from row 1 down to the first rule or empty row.
    static QStringList column(const reports::ReportTable& t, int c)
    {
        QStringList out;
        // Row 0 is left out, so index i of the list is table row i + 1. A cell that begins with an
        // underscore ends the list, which keeps the rows under the rule out of it.
        for (int r = 1; r < t.rowCount() && !t.text(r, c).startsWith(u'_'); ++r)
            out << t.text(r, c);
        return out;
    }
};
}  // namespace

TEST_P(StockReportsTest, EveryStockReportMatchesItsGoldenFile)
{
    const auto withId = [](reports::ReportRequest r, qint64 id) {
        r.ids = {id};
        return r;
    };
    // The cases run in this order on one connection. The movement requests all ask for April and
    // May, so a work table left by an earlier case covers the same dates for a later one that does
    // not ask for a refresh.
    const struct {
        const char* golden;
        reports::ReportRequest request;
    } cases[] = {
        {"stock_item_wise_all", aprilMay(rst::kItemWise)},
        {"stock_item_wise_one", withId(aprilMay(rst::kItemWise, {{rst::kOptBoxText, "SOAP"}}), gb::kSoap)},
        {"stock_category_one", withId(aprilMay(rst::kCategoryWise, {{rst::kOptChoice, "GROCERY"}, {rst::kOptAll, false}}), gb::kGrocery)},
        {"stock_category_all", aprilMay(rst::kCategoryWise, {{rst::kOptChoice, "<ALL>"}, {rst::kOptAll, true}, {rst::kOptRefresh, true}})},
        {"stock_manufacturer_one", aprilMay(rst::kManufacturerWise, {{rst::kOptChoice, "D'ROZ"}, {rst::kOptAll, false}})},
        {"stock_manufacturer_all",
         aprilMay(rst::kManufacturerWise, {{rst::kOptChoice, "<ALL>"}, {rst::kOptAll, true}, {rst::kOptRefresh, true}})},
        {"stock_and_sales",
         aprilMay(rst::kStockAndSales, {{rst::kOptChoice, "<All Items>"}, {rst::kOptAll, true}, {rst::kOptRefresh, true}, {rst::kOptCosting, 0}})},
        {"stock_ledger_item", rst::ProductLedgerRequest(gb::kSoap, QDate(2026, 5, 1), QDate(2026, 5, 31), "BATH SOAP 100G")},
        {"stock_ledger_category", rst::ProductLedgerCategoryRequest(gb::kGrocery, QDate(2026, 4, 1), QDate(2026, 6, 30), "GROCERY")},
        {"stock_ageing", rst::StockAgeingRequest(false, QDate(2026, 6, 30), 0, "<ALL>", "<ALL>")},
        {"stock_ageing_sales", rst::StockAgeingRequest(false, QDate(2026, 6, 30), gb::kToiletries, "Sales", "TOILETRIES")},
        {"stock_ageing_batch", rst::StockAgeingRequest(true, QDate(2026, 6, 30), 0, "<ALL>", "<ALL>")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        // A mismatch does not end the loop, so one run names every golden file that differs.
        EXPECT_TRUE(reportstest::MatchesGolden(c.golden, run(c.request).toText()));
    }
    EXPECT_TRUE(msgs().messages.empty());
}

TEST_P(StockReportsTest, TheMovementStatementsCountEachVoucherWhereAStorekeeperLooksForIt)
{
    // From the day before the year: the opening stock voucher lies inside the period.
    const reports::ReportTable t = run(movement(rst::kItemWise, QDate(2026, 3, 31), QDate(2026, 5, 31)));
    // Items are found by the name in column 3. A name that is not there gives -1, so the row is
    // asserted to be above 0 before its cells are read.
    const int tea = rowOf(t, 3, "TEA DUST 250G"), soap = rowOf(t, 3, "BATH SOAP 100G"), oil = rowOf(t, 3, "GROUNDNUT OIL 1L");
    ASSERT_GT(tea, 0);
    ASSERT_GT(soap, 0);
    // 10 opening + 50 bought - 3 sold - 5 returned + 1 adjusted in: the opening counts in the balance alone.
    EXPECT_EQ(t.text(tea, 5), "53.00");
    // This finds the opening only where it stands alone in a column. Added to the one adjusted in,
    // it would read 11.00 and pass here; the exact check of column 14 catches that.
    for (int c = 6; c <= 14; ++c)
        EXPECT_NE(t.text(tea, c), "10.00") << c;
    EXPECT_EQ(t.text(tea, 8), "5.00") << "purchase return";
    EXPECT_EQ(t.text(tea, 14), "1.00") << "other in";
    EXPECT_EQ(t.text(soap, 12), "2.00") << "the sales return";
    EXPECT_EQ(t.text(soap, 13), "21.00") << "receipt notes";
    EXPECT_EQ(t.text(soap, 9), "4.00") << "delivery note";
    // Bought only in July: listed, with nothing in May or before.
    ASSERT_GT(oil, 0);
    // A zero is shown as an empty text, not as "0.00", so the comparison is with "".
    for (int c = 5; c <= 14; ++c)
        EXPECT_EQ(t.text(oil, c), "") << c;

    // A maker's name with a quote finds its items.
    const reports::ReportTable droz =
        run(movement(rst::kManufacturerWise, QDate(2026, 4, 1), QDate(2026, 5, 31), {{rst::kOptChoice, "D'ROZ"}, {rst::kOptAll, false}}));
    // The quote must reach the query as part of the name and not end a string there. The oil is
    // listed too, though it did not move in these months.
    EXPECT_EQ(column(droz, 3), QStringList({"BATH SOAP 100G", "GROUNDNUT OIL 1L"}));
}

TEST_P(StockReportsTest, ItemClassesAndLocalItemsChooseTheItemsListed)
{
    // Class 0 with local 0 gives 4 items, and adding classes 2 and 3 still gives 4. Local 1 turns
    // the same class 0 into none.
    const struct {
        QVariantMap options;
        int items;
    } cases[] = {
        {{{rst::kOptItemClasses, "-1"}}, 0},
        {{{rst::kOptItemClasses, "1,4"}}, 0},
        {{{rst::kOptItemClasses, "0,2,3"}}, 4},
        {{{rst::kOptItemClasses, "0"}, {rst::kOptLocal, 1}}, 0},
        {{{rst::kOptItemClasses, "0"}, {rst::kOptLocal, 0}}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.value(rst::kOptItemClasses).toString().toStdString());
        reports::ReportRequest r = aprilMay(rst::kItemWise);
        // The options are laid over the finished request because movement() would put the classes
        // back to "0".
        for (auto it = c.options.begin(); it != c.options.end(); ++it)
            r.options.insert(it.key(), it.value());
        const reports::ReportTable t = run(r);
        int items = 0;
        // Only rows with this text in column 0 are counted, so other rows of the table do not
        // raise the figure. Each match adds 1.
        for (int row = 1; row < t.rowCount(); ++row)
            items += t.text(row, 0) == "OpenHistory";
        EXPECT_EQ(items, c.items);
    }
}

TEST_P(StockReportsTest, TheWorkTableIsEachConnectionsOwnAndKeepsItsLastBuild)
{
    QStringList told;
    // Step and text are joined so that one comparison checks both, including the space at the end
    // of the text.
    rst::BuildStockWorkTable(db(), QDate(2026, 4, 1), QDate(2026, 4, 30), [&](int step, const QString& text) {
        told << QString::number(step) + text;
    });
    EXPECT_EQ(told.first(), "1Loading balanceStock ");
    EXPECT_EQ(told.last(), "9Loading Adjustments ");
    EXPECT_EQ(told.size(), 9);

    const auto all = [&](const QDate& from, const QDate& to, bool refresh) {
        return movement(rst::kCategoryWise, from, to, {{rst::kOptChoice, "<ALL>"}, {rst::kOptAll, true}, {rst::kOptRefresh, refresh}});
    };
    // Compares by the cells from column 3 on. The title is not read, so two reports asked for
    // different dates are equal when their figures are.
    const auto figures = [](const reports::ReportTable& t) {
        QStringList rows;
        for (int r = 1; r < t.rowCount(); ++r) {
            QStringList cells;
            for (int c = 3; c < t.columnCount(); ++c)
                cells << t.text(r, c);
            rows << cells.join(u'|');
        }
        return rows;
    };
    const QStringList april = figures(run(all(QDate(2026, 4, 1), QDate(2026, 4, 30), true)));
    const QStringList may = figures(run(all(QDate(2026, 5, 1), QDate(2026, 5, 31), true)));
    // If both months had the same figures, the checks below could not tell whose build was read,
    // so the test stops here.
    ASSERT_NE(april, may);
    // "Refresh & Show" clear: the last build's figures, whatever the dates asked.
    EXPECT_EQ(figures(run(all(QDate(2026, 4, 1), QDate(2026, 4, 30), false))), may);

    // Two computers build April and May at once; each reads its own.
    const std::unique_ptr<sd::Db> otherDb = sd::Db::open(db().config());
    sd::Db& other = *otherDb;
    rst::RegisterStockReports();
    QStringList otherMay;
    // The connection is opened, used and closed inside the thread. It builds May and then asks for
    // April without a refresh, so it can only show May's figures if it reads the table it built
    // itself.
    std::thread t([&] {
        const std::unique_ptr<sd::Db> mineDb = sd::Db::open(db().config());
        sd::Db& mine = *mineDb;
        rst::BuildStockWorkTable(mine, QDate(2026, 5, 1), QDate(2026, 5, 31));
        otherMay = figures(reports::ComputeReport(mine, all(QDate(2026, 4, 1), QDate(2026, 4, 30), false)));
    });
    // Runs while the thread builds May. A table shared by the connections would mix the two months
    // or leave only the later one.
    rst::BuildStockWorkTable(other, QDate(2026, 4, 1), QDate(2026, 4, 30));
    // otherMay is written by the thread without a lock, so it may be read only after the join. A
    // thread still joinable when destroyed would also end the program.
    t.join();
    EXPECT_EQ(figures(reports::ComputeReport(other, all(QDate(2026, 5, 1), QDate(2026, 5, 31), false))), april);
    EXPECT_EQ(otherMay, may);

    // A connection without a work table builds one for the dates asked.
    const std::unique_ptr<sd::Db> freshDb = sd::Db::open(db().config());
    sd::Db& fresh = *freshDb;
    // A new connection reports no period. The request below does not ask for a refresh, yet May is
    // built, and the period then starts on 1 May.
    EXPECT_FALSE(rst::StockWorkTablePeriod(fresh));
    EXPECT_EQ(figures(reports::ComputeReport(fresh, all(QDate(2026, 5, 1), QDate(2026, 5, 31), false))), may);
    EXPECT_EQ(rst::StockWorkTablePeriod(fresh)->first, QDate(2026, 5, 1));
}

TEST_P(StockReportsTest, AnItemWithoutAMakerGetsNoWorkTableRow)
{
    db().exec("UPDATE tblItemMaster SET Manufacturer = NULL WHERE ItemID = ?", {gb::kTea});
    // The table holds what the last build found, so it is built after the maker is cleared.
    rst::BuildStockWorkTable(db(), QDate(2026, 5, 1), QDate(2026, 5, 31));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblReportTemp WHERE ItemID = ?", {gb::kTea}).toInt(), 0);
    // The whole count shows that leaving the tea out does not cost the other items their rows.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblReportTemp").toInt(), 2);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT SRetQty FROM tblReportTemp WHERE ItemID = ?", {gb::kSoap}).toDouble(), 2);
}

TEST_P(StockReportsTest, TheLedgerListsReceiptsBeforeIssuesAndSaysWhichSideTheBalanceIsOn)
{
    // With a single day asked for, the date cannot decide the order, so receipts standing before
    // the issue must come from the ledger's own sorting.
    const reports::ReportTable t = run(rst::ProductLedgerRequest(gb::kSoap, QDate(2026, 5, 15), QDate(2026, 5, 15), "BATH SOAP 100G"));
    EXPECT_EQ(t.title, "Product Ledger BATH SOAP 100G  From :15-May-2026  To   15-May-2026");
    EXPECT_EQ(column(t, 1).mid(0, 4), QStringList({"Opening", "-", "-", "-"}));
    EXPECT_EQ(column(t, 2).mid(1, 3), QStringList({"Receipt Note", "Receipt Note", "Delivery Note"}));
    // The opening is row 1, the receipts are rows 2 and 3, and so the delivery note is row 4.
    const int issue = 4;
    EXPECT_EQ(t.text(issue, 7).toDouble(), 4);
    // The stock journal's own numbers: the second and third receipt notes, the second delivery note.
    EXPECT_EQ(t.text(2, 3), "2");
    EXPECT_EQ(t.text(3, 3), "3");
    EXPECT_EQ(t.text(issue, 3), "2");
    EXPECT_TRUE(t.text(issue, 8).endsWith(" (+)"));

    // An item that never moved: nothing before, nothing in, a balance of "0 (-)".
    const reports::ReportTable none = run(rst::ProductLedgerRequest(gb::kOil, QDate(2026, 5, 1), QDate(2026, 5, 31), "GROUNDNUT OIL 1L"));
    const int closing = rowOf(none, 1, "Closing Balance");
    ASSERT_GT(closing, 0);
    // A balance of zero is written on the (-) side and without decimals.
    EXPECT_EQ(none.text(closing, 8), "0 (-)");
    EXPECT_EQ(rowOf(none, 1, "Opening"), -1);
}

TEST_P(StockReportsTest, TheAgeingSplitsByAgeAndShowsAKindsQuantitiesPositive)
{
    const reports::ReportTable sold = run(rst::StockAgeingRequest(false, QDate(2026, 6, 30), gb::kToiletries, "Sales", "TOILETRIES"));
    EXPECT_EQ(sold.title, "Ageing Analysis Period Wise as on date: 30-Jun-2026   Category: TOILETRIES   Vchtype: Sales");
    EXPECT_EQ(sold.caption(2), "Total Sales");
    const int soap = rowOf(sold, 1, "SOAP");
    ASSERT_GT(soap, 0);
    // The bill of kind "Sales" on 5-Apr, 86 days back, as a positive figure; the other kinds'
    // bills and the cancelled one are not counted.
    EXPECT_EQ(fig::value(sold.text(soap, 2)), 3);
    // 25 days of April, 31 of May and 30 of June make 86, which falls in column 4 and not in
    // column 3. The total in column 2 is therefore 0 + 3 = 3.
    EXPECT_EQ(fig::value(sold.text(soap, 3)), 0);
    EXPECT_EQ(fig::value(sold.text(soap, 4)), 3);
    // The row carries the item's ID as its data, apart from the texts shown.
    EXPECT_EQ(sold.row(soap).rowData.toLongLong(), gb::kSoap);
    const int total = rowOf(sold, 0, "Total");
    ASSERT_GT(total, 0);
    EXPECT_EQ(fig::value(sold.text(total, 4)), 3);

    // An item row opens the stock history; a batch row nothing.
    const reports::ReportDefinition* batch = reports::FindReport(rst::kStockAgeingBatch);
    // The handler itself must exist, since the check below is about its answer for a batch row.
    ASSERT_TRUE(batch && batch->drillDown);
    const reports::ReportTable batches = run(rst::StockAgeingRequest(true, QDate(2026, 6, 30), 0, "<ALL>", "<ALL>"));
    EXPECT_EQ(batches.text(1, 0), "") << "the batch statement's first row is empty";
    // Row 1 is empty, so row 2 is the first that can hold a batch.
    EXPECT_FALSE(batch->drillDown(batches, 2, reports::ReportRequest{}));
}

SD_DB_TEST_SUITE(StockReportsTest);
