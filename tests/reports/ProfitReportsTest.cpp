// The analysis window's profit reports over the golden books' July of profits and losses: each
// compared whole with its golden file on both engines, and what the owner checks by hand (a bill's
// profit and percent, which salesmen and items, the trading figures of an item, the items sold on
// loss, the year's sales against its purchases, what prints, what a row opens).
#include "Golden.h"
#include "KindsRegistered.h"

#include "core/AppState.h"
#include "core/reports/BandedReport.h"
#include "reports/accounts/DrillDown.h"
#include "reports/analysis/AnalysisDispatch.h"
#include "reports/analysis/ProfitReports.h"
#include "reports/engine/banded/BandedReports.h"
#include "reports/sales/SalesReportFamilies.h"
#include "reports/sales/SalesReports.h"
#include "support/GoldenBooks.h"
#include "support/TestEnv.h"

#include <QLocale>
#include <thread>

namespace ra = reports::analysis;
namespace golden = sdtest::golden;

namespace {

using reportstest::rowOf;

class ProfitReportsTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        kinds_.start();
        ra::RegisterProfitReports();
        golden::BuildProfit(db());
        msgs().clear();
    }
    void TearDown() override
    {
        kinds_.end();
        for (const QString& kind : ra::ProfitReportKinds())
            ra::UnregisterAnalysisPaper(kind);
        sdtest::DbTest::TearDown();
    }
    static reports::ReportRequest request(const QString& kind, const QDate& from = QDate(2026, 7, 1), const QDate& to = QDate(2026, 7, 31))
    {
        reports::ReportRequest r;
        r.kind = kind;
        r.from = from;
        r.to = to;
        return r;
    }
    static reports::ReportRequest inlineKey(const char* key) { return request(ra::InlineKind(QLatin1String(key))); }
    // The report, which tells nothing on the way.
    reports::ReportTable run(const reports::ReportRequest& r)
    {
        reports::ReportTable t = reports::ComputeReport(db(), r);
        EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
        return t;
    }
    // The row whose column holds the text (-1 when none).
    static QStringList column(const reports::ReportTable& t, int c)
    {
        QStringList out;
        for (int r = 1; r < t.rowCount() && !t.text(r, c).startsWith(u'_') && t.text(r, 0) != QLatin1String("Total:"); ++r)
            out << t.text(r, c);
        return out;
    }
    static QString total(const reports::ReportTable& t, int c)
    {
        const int r = rowOf(t, 0, QStringLiteral("Total:"));
        return r < 0 ? QStringLiteral("<no total>") : t.text(r, c);
    }
    static QStringList cells(const reports::ReportTable& t, int r, int first, int last)
    {
        QStringList out;
        for (int c = first; c <= last; ++c)
            out << t.text(r, c);
        return out;
    }
    // The printed form as the analysis window opens it, over its rows.
    QStringList printed(const reports::ReportRequest& r)
    {
        const std::optional<reports::sales::SalesPaper> paper = ra::AnalysisPaperOf(r);
        if (!paper)
            return {QStringLiteral("<no printed form>")};
        std::optional<reports::BandedReport> report = reports::OpenBandedReport(paper->report);
        if (!report)
            return {QStringLiteral("<no report>")};
        reports::sales::ApplyPaper(*report, *paper);
        if (paper->adjust)
            paper->adjust(*report);
        const reports::ReportTable rows = reports::sales::PaperRows(db(), *report, *paper);
        return reports::BandedReportText(*report, reports::LayoutBandedReport(*report, rows));
    }
    // What a double click on the row opens.
    std::vector<reports::accounts::DrillTarget> opened(const reports::ReportTable& t, int row, const reports::ReportRequest& r)
    {
        std::vector<reports::accounts::DrillTarget> out;
        const auto previous = reports::accounts::setDrillOpener([&out](const reports::accounts::DrillTarget& d) { out.push_back(d); });
        reports::FindReport(r.kind)->drillDown(t, row, r);
        reports::accounts::setDrillOpener(previous);
        return out;
    }
    qint64 billId(const QString& type, const QDate& day)
    {
        return db().scalar("SELECT MIN(InvId) FROM tblSales WHERE VchType = ? AND InvDate = ?", {type, day}).toLongLong();
    }
    reportstest::KindsRegistered kinds_;
};

}  // namespace

TEST_P(ProfitReportsTest, EveryProfitReportMatchesItsGoldenFile)
{
    const struct {
        const char* golden;
        reports::ReportRequest request;
    } cases[] = {
        {"profit_v2_manufacturer", request(ra::InlineKind(ra::kProfitManufacturerV2), QDate(2026, 6, 1))},
        {"profit_v2_category", request(ra::InlineKind(ra::kProfitCategoryV2), QDate(2026, 6, 1))},
        {"profit_v2_salesman", request(ra::InlineKind(ra::kProfitSalesManV2), QDate(2026, 6, 1))},
        {"profit_v2_bill", inlineKey(ra::kProfitBillV2)},
        {"profit_salesman", request(ra::InlineKind(ra::kProfitSalesMan), QDate(2026, 4, 1))},
        {"profit_bill", inlineKey(ra::kProfitBill)},
        {"profit_items", request(ra::InlineKind(ra::kProfitItems), QDate(2026, 6, 1))},
        {"profitable_item", inlineKey(ra::kProfitableItem)},
        {"profit_item_wise", request(ra::kItemWiseProfit)},
        {"profit_items_sold_on_loss", request(ra::kItemsSoldOnLoss)},
        {"profit_sales_vs_purchase", request(ra::kSalesVsPurchaseProfit, QDate(2026, 4, 1), QDate(2027, 3, 31))},
        {"profit_sales_vs_purchase_no_bills", request(ra::kSalesVsPurchaseProfit, QDate(2027, 4, 1), QDate(2028, 3, 31))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        EXPECT_TRUE(reportstest::MatchesGolden(c.golden, run(c.request).toText()));
    }
}

TEST_P(ProfitReportsTest, ABillShowsItsProfitOverItsCostAndOpensItself)
{
    // PEN 2 x 50.00 at cost 40.00 and GIFT 1 x 30.00 without cost.
    const qint64 bill = billId("Sales", QDate(2026, 7, 3));
    const reports::ReportRequest r = inlineKey(ra::kProfitBill);
    const reports::ReportTable t = run(r);
    EXPECT_EQ(t.caption(3), "InvDate");
    EXPECT_EQ(cells(t, 0, 3, 10).join(u'|'), "InvDate|InvNo|Party|Amount|Profit %|Profit|SValue|CValue");
    const int row = rowOf(t, 1, QString::number(bill));
    ASSERT_GT(row, 0);
    EXPECT_EQ(cells(t, row, 6, 10).join(u'|'), "130.00|62.50|50.00|130.00|80.00");
    EXPECT_EQ(t.text(row, 3), "03-Jul-2026");
    // The cancelled bill of July is not there; the totals are of columns 6 to 10.
    const QString cancelled = db().scalar("SELECT InvId FROM tblSales WHERE Cancelled = 1 AND InvDate = ?", {QDate(2026, 7, 15)}).toString();
    EXPECT_EQ(column(t, 1).size(), 7) << column(t, 1).join(u',').toStdString();
    EXPECT_FALSE(column(t, 1).contains(cancelled));
    EXPECT_NE(total(t, 8), "");
    EXPECT_EQ(total(t, 5), "");
    const auto targets = opened(t, row, r);
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0].kind, reports::accounts::DrillTarget::Kind::Voucher);
    EXPECT_EQ(targets[0].vchKind, "Sales");
    EXPECT_EQ(targets[0].id, bill);

    // A picked party keeps to its bills.
    reports::ReportRequest ravi = r;
    ravi.ids = {golden::kRavi};
    EXPECT_EQ(column(run(ravi), 5), QStringList{"RAVI"});

    // The version-2 statement: the line without cost counts 1 as its cost value and its whole net as
    // its profit; the bill opens too.
    const reports::ReportRequest v2 = inlineKey(ra::kProfitBillV2);
    const reports::ReportTable lines = run(v2);
    const int at = rowOf(lines, 1, QString::number(bill));
    ASSERT_GT(at, 0);
    EXPECT_EQ(cells(lines, 0, 6, 13).join(u'|'),
              "SalesWTax|CostValue|ProfitWTax|ProfitPerWT|SalesWOTax|CostValueasperSetting|ProfitWOTax|ProfitPerWOT");
    EXPECT_EQ(cells(lines, at, 6, 8).join(u'|'), "130.00|81.00|50.00");
    const auto v2Targets = opened(lines, at, v2);
    ASSERT_EQ(v2Targets.size(), 1u);
    EXPECT_EQ(v2Targets[0].vchKind, "Sales");
    EXPECT_EQ(v2Targets[0].id, bill);
}

TEST_P(ProfitReportsTest, SalesmenAreTheTickedTypesBillsUnderTheirNames)
{
    reports::ReportRequest r = inlineKey(ra::kProfitSalesMan);
    r.from = QDate(2026, 6, 1);
    const reports::ReportTable all = run(r);
    // D'SOUZA's June bills (one cancelled) are one row under his name.
    EXPECT_EQ(column(all, 3).filter("D'SOUZA").size(), 1) << column(all, 3).join(u',').toStdString();
    r.vchTypes.names = {QStringLiteral("Petty Sales")};
    const reports::ReportTable petty = run(r);
    EXPECT_EQ(column(petty, 3), QStringList{"MEERA"});
    EXPECT_EQ(column(petty, 4), QStringList{"50.00"});
    // A bill with a sale value but no cost earns 100 %.
    golden::SaveSale(db(), 1, QDate(2026, 8, 5), 1, {{"GIFT", "2"}});
    const reports::ReportTable august = run(request(ra::InlineKind(ra::kProfitSalesMan), QDate(2026, 8, 1), QDate(2026, 8, 31)));
    EXPECT_EQ(column(august, 5), QStringList{"100.00"});
}

TEST_P(ProfitReportsTest, ProfitableItemsNetTheirReturnsAndPrintWithTheirFooter)
{
    const reports::ReportTable profitable = run(inlineKey(ra::kProfitableItem));
    const int mug = rowOf(profitable, 1, QString::number(golden::kMug));
    ASSERT_GT(mug, 0);
    EXPECT_EQ(profitable.text(mug, 5), "0.00");

    reports::ReportRequest r = inlineKey(ra::kProfitItems);
    const reports::ReportTable grid = run(r);
    const QString text = printed(r).join(u'\n');
    EXPECT_TRUE(text.contains(ra::kProfitFooter1)) << text.toStdString();
    EXPECT_TRUE(text.contains("Profitable item Statement from 01-Jul-2026 To 31-Jul-2026")) << text.toStdString();
    // Each item of the grid prints with its profit.
    for (int row = 1; row < grid.rowCount() && grid.text(row, 0) == QLatin1String("OpenHistory"); ++row) {
        EXPECT_TRUE(text.contains(grid.text(row, 3))) << grid.text(row, 3).toStdString();
        EXPECT_TRUE(text.contains(grid.text(row, 11))) << grid.text(row, 11).toStdString();
    }
    // The bill-wise form prints each bill's profit and percent.
    const QString bills = printed(inlineKey(ra::kProfitBill)).join(u'\n');
    EXPECT_TRUE(bills.contains("62.50")) << bills.toStdString();
    EXPECT_TRUE(bills.contains("Customer")) << bills.toStdString();
}

TEST_P(ProfitReportsTest, AnItemsTradingShowsItsOpeningMovesBalanceAndProfit)
{
    const reports::ReportRequest r = request(ra::kItemWiseProfit);
    const reports::ReportTable t = run(r);
    // INK: 20 (100.00) before July, 10 bought (60.00), 15 sold (cost 80.00, sale value 150.00).
    const int ink = rowOf(t, 1, QString::number(golden::kInk));
    ASSERT_GT(ink, 0);
    EXPECT_EQ(cells(t, ink, 6, 11).join(u'|'), "20.00|10.00|15.00|0.00|0.00|15.00");
    EXPECT_EQ(cells(t, ink, 17, 19).join(u'|'), "80.00|70.00|46.67");
    // An inactive item never shows; one moved only after July shows zeros and no percent.
    EXPECT_EQ(rowOf(t, 1, QString::number(golden::kChalk)), -1);
    const int late = rowOf(t, 1, QString::number(golden::kLate));
    ASSERT_GT(late, 0);
    EXPECT_EQ(cells(t, late, 6, 18).join(u'|'), QStringList(13, "0.00").join(u'|'));
    EXPECT_EQ(t.text(late, 19), "");
    const auto targets = opened(t, ink, r);
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0].kind, reports::accounts::DrillTarget::Kind::StockHistory);
    EXPECT_EQ(targets[0].id, golden::kInk);

    // Sold on loss: BAG (90.00 out against 100.00 in), not BOX (equal values).
    const reports::ReportTable loss = run(request(ra::kItemsSoldOnLoss));
    EXPECT_EQ(column(loss, 4), QStringList{"BAG"});
    EXPECT_EQ(cells(loss, 1, 3, 9).join(u'|'), "1|BAG|CLOTH BAG|100.00|90.00|1.00|1.00");
}

TEST_P(ProfitReportsTest, AQuantityNettingToNothingLeavesItsRateEmpty)
{
    // A sale taken back on its own bill kind: no quantity sold, yet a sale value.
    db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Prate, Srate) VALUES (790, 'ZERO', 'ZERO NET', 100, 60)");
    int id = db().scalar("SELECT MAX(StockHisId) FROM tblStockHistory").toInt();
    const struct {
        const char* type;
        double in, out, pIn, pOut, sOut;
    } moves[] = {{"Purchase", 1, 0, 100, 0, 0}, {"Sales", 0, 1, 0, 100, 60}, {"Sales", 1, 0, 0, 0, 0}};
    for (const auto& m : moves)
        db().exec("INSERT INTO tblStockHistory (StockHisId, VchDate, VchType, RefId, ItemID, QtyIN, QtyOut, PvalueIN, PvalueOut, SValueOut) "
                  "VALUES (?, ?, ?, 0, 790, ?, ?, ?, ?, ?)",
                  {++id, QDate(2026, 7, 22), QString::fromLatin1(m.type), m.in, m.out, m.pIn, m.pOut, m.sOut});
    const reports::ReportTable loss = run(request(ra::kItemsSoldOnLoss));
    const int row = rowOf(loss, 4, "ZERO");
    ASSERT_GT(row, 0);
    EXPECT_EQ(cells(loss, row, 6, 9).join(u'|'), "100.00||1.00|0.00");
}

TEST_P(ProfitReportsTest, SalesAgainstPurchasesMonthByMonthInEnglishWhateverTheLocale)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const reports::ReportTable year = run(request(ra::kSalesVsPurchaseProfit, QDate(2026, 4, 1), QDate(2027, 3, 31)));
    QLocale::setDefault(before);
    EXPECT_EQ(year.text(9, 0), "April - 2026");
    EXPECT_EQ(year.text(20, 0), "March - 2027");
    // A year without bills: nothing sold or bought, the stock carried from before.
    const reports::ReportTable empty = run(request(ra::kSalesVsPurchaseProfit, QDate(2027, 4, 1), QDate(2028, 3, 31)));
    EXPECT_EQ(cells(empty, 1, 0, 1).join(u'|'), "Total Sales Value|0.00");
    EXPECT_EQ(cells(empty, 3, 0, 1).join(u'|'), "Total Loss|0.00");
    EXPECT_EQ(cells(empty, 4, 0, 1).join(u'|'), "Average Loss|0.00");
    EXPECT_EQ(cells(empty, 5, 0, 1).join(u'|'), "Avg Targetted Loss in 12 months|0.00");
    EXPECT_EQ(empty.text(6, 1), year.text(6, 1));
    EXPECT_NE(empty.text(6, 1), "0.00");
    EXPECT_EQ(cells(empty, 8, 0, 2).join(u'|'), "Month|Loss %|Loss Value");
    EXPECT_EQ(cells(empty, 9, 1, 2).join(u'|'), "|0.00");
}

TEST_P(ProfitReportsTest, TwoConnectionsEachGetTheirOwnPeriod)
{
    const reports::ReportRequest june = request(ra::InlineKind(ra::kProfitItems), QDate(2026, 6, 1), QDate(2026, 6, 30));
    const reports::ReportRequest july = inlineKey(ra::kProfitItems);
    const QString juneAlone = run(june).toText(), julyAlone = run(july).toText();
    ASSERT_NE(juneAlone, julyAlone);
    // The other computer's connection lives on its own thread, as the display's worker does.
    QStringList theirs;
    std::thread other([&] {
        std::unique_ptr<sd::Db> db = scratch().openAnother();
        for (int round = 0; round < 3; ++round)
            theirs << reports::ComputeReport(*db, june).toText();
    });
    QStringList ours;
    for (int round = 0; round < 3; ++round)
        ours << run(july).toText();
    other.join();
    EXPECT_EQ(theirs, QStringList(3, juneAlone));
    EXPECT_EQ(ours, QStringList(3, julyAlone));
}

SD_DB_TEST_SUITE(ProfitReportsTest);

// What the owner checks by hand: an item sold at a rate with its tax in it (two soaps at 30.00 with
// 18 %) is 50.85 of sale value on the bill, as in the day book, though the rate kept without tax,
// 25.43, would make it 50.86; and a total of percentages is the percentage of the totals.
TEST_P(ProfitReportsTest, TheFiguresAreTheBillsOwnAndATotalPercentageIsThatOfTheTotals)
{
    db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Prate, Srate, MRP, GstPer, PSTPER, RateInclusive) "
              "VALUES (740, 'LUX', 'LUX SOAP 75G', 24, 30, 32, 18, 18, 1)");
    golden::SavePurchase(db(), QDate(2026, 7, 19), QDate(2026, 7, 19), "MT-740", golden::kMega, 1, {{740, "LUX", "10", "24", "18"}});
    golden::SaveSale(db(), 1, QDate(2026, 7, 20), 1, {{"LUX", "2"}});
    const qint64 soapBill = db().scalar("SELECT InvID FROM tblSalesItem WHERE ItemId = 740").toLongLong();
    ASSERT_EQ(db().scalar("SELECT Taxable FROM tblSales WHERE InvId = ?", {soapBill}).toDouble(), 50.85);

    const reports::ReportTable items = run(inlineKey(ra::kProfitItems));
    const int soap = rowOf(items, 1, "740");
    ASSERT_GT(soap, 0);
    EXPECT_EQ(cells(items, soap, 7, 10).join(u'|'), "48.00|50.85|5.94|2.85");
    const reports::ReportTable bills = run(inlineKey(ra::kProfitBill));
    const int bill = rowOf(bills, 1, QString::number(soapBill));
    ASSERT_GT(bill, 0);
    EXPECT_EQ(cells(bills, bill, 8, 10).join(u'|'), "2.85|50.85|48.00");

    // The percent column's total against its profit and cost columns' totals.
    const struct {
        const char* what;
        reports::ReportRequest request;
        int percent, profit, cost;
    } cases[] = {
        {"items", inlineKey(ra::kProfitItems), 9, 10, 7},
        {"bills", inlineKey(ra::kProfitBill), 7, 8, 10},
        {"version 2 by category, with tax", request(ra::InlineKind(ra::kProfitCategoryV2), QDate(2026, 6, 1)), 7, 6, 5},
        {"version 2 by category, without tax", request(ra::InlineKind(ra::kProfitCategoryV2), QDate(2026, 6, 1)), 11, 10, 5},
        {"version 2 by bill", inlineKey(ra::kProfitBillV2), 9, 8, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const reports::ReportTable t = run(c.request);
        const double profit = total(t, c.profit).toDouble(), cost = total(t, c.cost).toDouble();
        ASSERT_NE(cost, 0);
        EXPECT_EQ(total(t, c.percent), QString::number(profit / cost * 100, 'f', 2));
        // Every column the grid shows has its heading.
        for (int col = 0; col < t.columnCount(); ++col)
            if (!t.column(col).hidden && t.column(col).width > 0)
                EXPECT_FALSE(t.caption(col).trimmed().isEmpty()) << "column " << col;
    }
    // A salesman's percent is the plain average of his bills': the total's is that of every bill.
    const reports::ReportTable men = run(inlineKey(ra::kProfitSalesMan));
    double sum = 0;
    int counted = 0;
    for (const QString& percent : column(bills, 7))
        if (!percent.isEmpty()) {
            sum += percent.toDouble();
            ++counted;
        }
    ASSERT_GT(counted, 1);
    EXPECT_NEAR(total(men, 5).toDouble(), sum / counted, 0.01) << total(men, 5).toStdString();
}
