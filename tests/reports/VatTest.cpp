// The VAT computation and the VAT statement on both engines: a block per month of the financial
// year taken by its dates, what never counts (0 % lines, cancelled bills, quotations, another
// year's sales), the liability with the credit carried from month to month, the tax paid on
// rate-inclusive lines, and Refresh.
#include "Golden.h"
#include "StatementTest.h"

using namespace reports::statements;

namespace {

class VatTest : public reportstest::StatementTest {
protected:
    // The rows of a month's block, from its name to its double rule.
    static std::pair<int, int> block(const reports::ReportTable& t, const QString& month)
    {
        const int from = rowOf(t, month);
        int to = from;
        while (to > 0 && to < t.rowCount() && !t.text(to, 0).startsWith(u'='))
            ++to;
        return {from, to};
    }
};

}  // namespace

TEST_P(VatTest, TheComputationSetsEachMonthsTaxCollectedAgainstItsTaxPaid)
{
    const reports::ReportTable t = compute(request(kVatComputation, {}, {}));
    ASSERT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    EXPECT_EQ(t.title, "VAT COMPUTATION");
    QStringList months;
    for (int r = 1; r < t.rowCount(); ++r)
        if (t.style(r, 0).bold.value_or(false))
            months << t.text(r, 0);
    EXPECT_EQ(months, (QStringList{"April", "May", "June", "July", "August", "September", "October", "November",
                                   "December", "January", "February", "March"}));

    // April: the sale of 08-Apr alone; not the cancelled bill, the quotation, the 0 % bill or April 2025's.
    const auto [from, to] = block(t, "April");
    ASSERT_GT(from, 0);
    EXPECT_EQ(t.text(from + 1, 0), "VAT COLLECTED");
    EXPECT_EQ(t.text(from + 2, 0), "     VAT 5 %");
    EXPECT_EQ(t.text(from + 2, 1), "2000.00");
    EXPECT_EQ(t.text(from + 2, 2), "100.00");
    EXPECT_TRUE(t.text(from + 3, 0).isEmpty());
    EXPECT_EQ(t.text(from + 4, 0), "VAT PAID");
    EXPECT_EQ(t.text(from + 5, 0), "     VAT 5 %");
    EXPECT_EQ(t.text(from + 5, 1), "1000.00");
    EXPECT_EQ(t.text(from + 5, 3), "50.00");
    EXPECT_EQ(t.caption(5), "Balance ");
    EXPECT_EQ(t.text(to - 1, 2), "100.00");
    EXPECT_EQ(t.text(to - 1, 3), "50.00");
    EXPECT_EQ(t.text(to - 1, 5), "50.00");
    EXPECT_TRUE(reportstest::MatchesGolden("vat_computation", t.toText()));
}

TEST_P(VatTest, TheLiabilityCarriesTaxPaidBeyondTaxCollectedIntoTheNextMonths)
{
    const reports::ReportTable t = compute(request(kVatComputation, {}, {}));
    struct Case {
        const char* month;
        const char* collected;
        const char* paid;
        const char* liability;
    };
    const Case cases[] = {
        {"April", "100.00", "50.00", "50.00"},      {"May", "173.00", "90.00", "83.00"},
        {"June", "72.71", "0.00", "72.71"},         {"July", "0.00", "120.00", "-120.00"},
        {"August", "60.00", "0.00", "-60.00"},      {"September", "120.00", "0.00", "60.00"},
        {"October", "0.00", "0.00", "0.00"},
    };
    for (const Case& c : cases) {
        const int summary = block(t, c.month).second - 1;
        ASSERT_GT(summary, 0) << c.month;
        EXPECT_EQ(t.text(summary, 2), c.collected) << c.month;
        EXPECT_EQ(t.text(summary, 3), c.paid) << c.month;
        EXPECT_EQ(t.text(summary, 6), c.liability) << c.month;
    }
}

TEST_P(VatTest, RefreshComputesTheYearAgainAndLeavesTheOtherStatementsAsShown)
{
    const reports::ReportRequest shown = request(kVatComputation, {}, {});
    const auto again = reports::RerunRequest(shown, kApril, kJune);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(compute(*again).toText(), compute(shown).toText());
    for (const char* kind : {kTaxSplitSales, kTaxLedger, kVatStatement, kVarianceAnalysis, kCashBalance})
        EXPECT_FALSE(reports::RerunRequest(request(kind, kApril, kJune), kMay, kJune).has_value()) << kind;
}

TEST_P(VatTest, TheStatementValuesTheTaxPaidAtThePurchaseRateLessItsTaxOnARateInclusiveLine)
{
    const reports::ReportTable t = compute(request(kVatStatement, kApril, kJune, {"Sales"}));
    ASSERT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    EXPECT_EQ(t.title, "VAT Statement from :01-Apr-2026  To   30-Jun-2026");
    const int inclusive = rowOf(t, "20", 1), exclusive = rowOf(t, "21", 1);
    ASSERT_GT(inclusive, 0);
    ASSERT_GT(exclusive, 0);
    EXPECT_EQ(t.text(inclusive, 9), "24.00");
    EXPECT_EQ(t.text(exclusive, 9), "26.88");
    EXPECT_EQ(t.text(exclusive, 10), "6.72");
    EXPECT_EQ(t.text(inclusive, 3), "32LAT5678");
    // A bill of another tax type is no VAT bill.
    EXPECT_EQ(rowOf(t, "15-Jun-2026"), -1);
    EXPECT_TRUE(reportstest::MatchesGolden("vat_statement", t.toText()));

    const reports::ReportTable none = compute(request(kVatStatement, QDate(2026, 7, 1), QDate(2026, 7, 31), {"Sales"}));
    ASSERT_EQ(none.rowCount(), 4);
    EXPECT_TRUE(none.text(1, 5).startsWith(u'_'));
    for (int c = 5; c <= 10; ++c)
        EXPECT_EQ(none.text(2, c), "0") << c;
}

SD_DB_TEST_SUITE(VatTest);
