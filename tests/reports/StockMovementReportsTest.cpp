// The stock movement reports over the stock desk's August (notes, an adjustment, a repacking and a
// count entered through their saves): every report compared whole with its golden file on both
// engines, and what a storekeeper checks by hand: the signs of an adjustment, the notes of a
// branch's own type, the party guard and the count's day book on paper.
#include "Golden.h"

#include "core/reports/BandedReport.h"
#include "reports/analysis/StockMovementReports.h"
#include "reports/engine/banded/BandedReports.h"
#include "reports/sales/SalesReportFamilies.h"
#include "support/GoldenBooks.h"
#include "support/TestEnv.h"

namespace ra = reports::analysis;
namespace gb = sdtest::golden;

namespace {

class StockMovementReportsTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ra::RegisterStockMovementReports();
        gb::BuildStockMovements(db());
    }
    // The window's choices for August (or another period).
    static ra::AnalysisChoices august(const char* key, QDate from = QDate(2026, 8, 1), QDate to = QDate(2026, 8, 31))
    {
        ra::AnalysisChoices c;
        c.key = c.caption = QLatin1String(key);
        c.from = from;
        c.to = to;
        c.listText = QStringLiteral("<All Item>");
        return c;
    }
    static ra::AnalysisChoices party(const char* key, qint64 id, const char* text)
    {
        ra::AnalysisChoices c = august(key);
        c.searchId = id;
        c.searchText = QLatin1String(text);
        return c;
    }
    reports::ReportTable run(const ra::AnalysisChoices& c)
    {
        const std::optional<ra::SelectorShow> show = ra::DispatchStockMovement(c);
        if (!show || !show->refusal.isEmpty())
            throw std::runtime_error("no report for the choices");
        return reports::ComputeReport(db(), show->request);
    }
    // The rows above the totals whose column c reads text.
    static std::vector<int> rowsWith(const reports::ReportTable& t, int c, const QString& text)
    {
        std::vector<int> out;
        for (int r = 1; r < t.rowCount() && t.text(r, 0) != u"Total:"; ++r)
            if (t.text(r, c) == text)
                out.push_back(r);
        return out;
    }
    static int totalRow(const reports::ReportTable& t)
    {
        for (int r = 1; r < t.rowCount(); ++r)
            if (t.text(r, 0) == u"Total:")
                return r;
        return -1;
    }
};

}  // namespace

SD_DB_TEST_SUITE(StockMovementReportsTest);

TEST_P(StockMovementReportsTest, EveryReportOfAugustMatchesItsGoldenFile)
{
    auto grocery = [](const char* key) {
        ra::AnalysisChoices c = august(key);
        c.listId = gb::kGrocery;
        c.listText = QStringLiteral("GROCERY");
        return c;
    };
    const struct {
        const char* golden;
        ra::AnalysisChoices choices;
    } cases[] = {
        {"movement_finished_products", august("Finished Products")},
        {"movement_raw_materials", august("Raw Materials")},
        {"movement_adjustment_daybook", august("Stock Adjustment DayBook")},
        {"movement_count_daybook", august("Physical Stock DayBook")},
        {"movement_count_detail", august("Physical Stock Detail")},
        {"movement_count_item_grocery", grocery("Physical Stock Item")},
        {"movement_delivery_daybook", august("Delivery Note DayBook")},
        {"movement_delivery_item", august("Delivery Note Item")},
        {"movement_receipt_daybook", august("Receipt Note DayBook")},
        {"movement_receipt_partywise", party("Receipt Note PartyWise", gb::kMega, "MEGA")},
        {"movement_receipt_item", grocery("Receipt Note Item")},
        {"movement_delivery_partywise", party("Delivery Note PartyWise", gb::kRavi, "RAVI")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        EXPECT_TRUE(reportstest::MatchesGolden(c.golden, run(c.choices).toText()));
    }
}

TEST_P(StockMovementReportsTest, AdjustmentsNetBothWaysAndNoteListsTakeEveryTypeOfTheirKind)
{
    const reports::ReportTable adjust = run(august("Stock Adjustment DayBook"));
    const std::vector<int> tea = rowsWith(adjust, 4, QStringLiteral("TEA"));
    ASSERT_EQ(tea.size(), 1u);
    EXPECT_EQ(adjust.text(tea[0], 6), "-3.00");
    EXPECT_EQ(adjust.text(tea[0], 10), "-36.00");
    const int total = totalRow(adjust);
    ASSERT_GT(total, 0);
    EXPECT_EQ(adjust.text(total, 6), "-2.00");    // 3 out, 1 in
    EXPECT_EQ(adjust.text(total, 10), "164.00");  // 200.00 in, 36.00 out

    // Three notes of soap, one of the branch's own delivery-note type: one row of their sums.
    const reports::ReportTable delivered = run(august("Delivery Note Item"));
    const std::vector<int> soap = rowsWith(delivered, 4, QStringLiteral("SOAP"));
    ASSERT_EQ(soap.size(), 1u);
    EXPECT_EQ(delivered.text(soap[0], 5), "6.00");
    EXPECT_EQ(delivered.text(soap[0], 7), "125.00");

    // Received soap: a row per line, the branch's note included.
    const reports::ReportTable received = run(august("Receipt Note Item"));
    EXPECT_EQ(rowsWith(received, 5, QStringLiteral("SOAP")).size(), 2u);
    EXPECT_EQ(received.text(1, 4), "BATH SOAP 100G");  // by item name

    // The branch's note is the party's on the day book, not on the party-wise list.
    const reports::ReportTable dayBook = run(august("Delivery Note DayBook"));
    EXPECT_EQ(rowsWith(dayBook, 2, QStringLiteral("Branch Delivery")).size(), 1u);
    const reports::ReportTable ravi = run(party("Delivery Note PartyWise", gb::kRavi, "RAVI"));
    EXPECT_TRUE(rowsWith(ravi, 2, QStringLiteral("Branch Delivery")).empty());
    EXPECT_EQ(rowsWith(ravi, 5, QStringLiteral("3")).size(), 2u);  // note 3's two lines
}

TEST_P(StockMovementReportsTest, RepackingSummariesCoverEveryRepackingWhateverThePeriod)
{
    for (const char* key : {"Finished Products", "Raw Materials"}) {
        SCOPED_TRACE(key);
        reports::ReportTable august = run(StockMovementReportsTest::august(key));
        reports::ReportTable april = run(StockMovementReportsTest::august(key, QDate(2026, 4, 1), QDate(2026, 4, 30)));
        ASSERT_GT(august.rowCount(), 2);
        august.title = april.title;
        EXPECT_EQ(august.toText(), april.toText());
    }
}

TEST_P(StockMovementReportsTest, ShowRoutesTheKeysAndGuardsThePartyWiseReports)
{
    // A group runs nothing.
    EXPECT_FALSE(ra::DispatchStockMovement(august("Receipt Note Reports")).has_value());
    // No party chosen: the message and no report.
    for (const qint64 none : {qint64(0), qint64(-1)}) {
        const auto show = ra::DispatchStockMovement(party("Receipt Note PartyWise", none, "MEGA"));
        ASSERT_TRUE(show.has_value());
        EXPECT_EQ(show->refusal, "Select a Party");
    }
    // Plain paper leaves every report on the grid but the count's day book.
    for (const QString& key : ra::StockMovementKeys()) {
        ra::AnalysisChoices c = party(key.toLatin1().constData(), gb::kMega, "MEGA");
        c.plainPaper = true;
        const auto show = ra::DispatchStockMovement(c);
        ASSERT_TRUE(show.has_value()) << key.toStdString();
        EXPECT_EQ(show->paper.has_value(), key == u"Physical Stock DayBook") << key.toStdString();
        EXPECT_EQ(show->request.kind, ra::StockMovementKind(key));
    }
}

TEST_P(StockMovementReportsTest, TheCountDayBookOnPaperPrintsItsDatesAndVouchers)
{
    ra::AnalysisChoices c = august("Physical Stock DayBook");
    c.plainPaper = true;
    const auto show = ra::DispatchStockMovement(c);
    ASSERT_TRUE(show && show->paper);
    std::optional<reports::BandedReport> report = reports::OpenBandedReport(show->paper->report);
    ASSERT_TRUE(report.has_value());
    reports::sales::ApplyPaper(*report, *show->paper);
    const reports::ReportTable rows = reports::sales::PaperRows(db(), *report, *show->paper);
    EXPECT_EQ(reports::MissingBandField(*report, rows), "");
    const QString printed = reports::BandedReportText(*report, reports::LayoutBandedReport(*report, rows)).join(u'\n');
    EXPECT_TRUE(printed.contains(QStringLiteral("PHYSICAL STOCK DAYBOOK FROM 01-AUG-2026 TO 31-AUG-2026"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("10 August 2026"))) << printed.toStdString();
}
