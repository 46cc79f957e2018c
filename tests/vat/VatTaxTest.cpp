// Form 10's net tax: the side that applies shows the difference, the other nothing owed, the
// credit carried is worked out from the credit just shown, and the words name the amount.
#include "core/AppState.h"
#include "vat/engine/VatReturn.h"

#include <gtest/gtest.h>

namespace {

struct TaxCase {
    double input, output, arrears, cst;
    const char *H, *K, *N, *row7, *row15, *words;
};

}  // namespace

TEST(VatTax, NetTaxOfEitherSide)
{
    AppState.gstrAmountFormat = QStringLiteral("#0.00");
    AppState.gstrMajorCurrency = QStringLiteral("Rupees");
    AppState.gstrMinorCurrency = QStringLiteral("Paise");
    const TaxCase cases[] = {
        // Credit left: (H) owes nothing, (K) is the credit, (N) the credit less what was set off.
        {75, 60, 0, 0, "0.00", "15.00", "15.00", "75", "15.00", "Rupees Fifteen Only"},
        {75, 60, 5, 4, "0.00", "15.00", "6.00", "75", "15.00", "Rupees Fifteen Only"},
        // Tax payable: (K) is nothing, so nothing is carried forward either.
        {40, 65, 0, 0, "25.00", "0.00", "0.00", "40", "25.00", "Rupees Twenty Five Only"},
        {96, 152, 0, 0, "56.00", "0.00", "0.00", "96", "56.00", "Rupees Fifty Six Only"},
        // Equal: no tax, no credit.
        {30, 30, 0, 0, "0.00", "0.00", "0.00", "30", "0.00", ""},
        {12.5, 0, 0, 0, "0.00", "12.50", "12.50", "12.5", "12.50", "Rupees Twelve and Fifty Paise Only"},
    };
    for (const TaxCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "input " << c.input << " output " << c.output);
        const vat::NetTax t = vat::CalculateTax(c.input, c.output, c.arrears, c.cst);
        EXPECT_EQ(t.H, c.H);
        EXPECT_EQ(t.K, c.K);
        EXPECT_EQ(t.N, c.N);
        EXPECT_EQ(t.row7, c.row7);
        EXPECT_EQ(t.row15, c.row15);
        if (*c.words)
            EXPECT_EQ(t.inWords, c.words);
        EXPECT_FALSE(t.inWords.contains(QStringLiteral("  ")));
    }
}

TEST(VatTax, TheTaxPaymentEditorSkipsTheBlankAndHeadingRowsAndStopsAtTheEnds)
{
    const struct {
        bool shift;
        int from, to;
    } moves[] = {
        {false, 1, 2}, {false, 7, 10}, {false, 14, 15}, {false, 15, 15},
        {true, 10, 7}, {true, 2, 1},   {true, 1, 1},    {true, 15, 14},
    };
    for (const auto& m : moves)
        EXPECT_EQ(vat::TaxPayMove(m.shift, m.from), m.to) << (m.shift ? "Shift+Enter" : "Enter") << " from row " << m.from;
}

TEST(VatTax, TheReturnOpensOnTheCalendarMonthOfTheWorkingDate)
{
    const vat::Period feb = vat::MonthOf(QDate(2028, 2, 17));
    EXPECT_EQ(feb.from, QDate(2028, 2, 1));
    EXPECT_EQ(feb.to, QDate(2028, 2, 29));
    EXPECT_TRUE(feb.valid());
    EXPECT_FALSE((vat::Period{QDate(2026, 6, 2), QDate(2026, 6, 1)}.valid()));
    EXPECT_EQ(vat::RulesHeading(QStringLiteral("KERALA")), QStringLiteral("THE KERALA VALUE ADDED TAX RULES, 2005"));
    const QString declaration = vat::Declaration2(QStringLiteral("TAMIL NADU"));
    EXPECT_TRUE(declaration.contains(QStringLiteral("under the TAMIL NADU value Added Tax Act")));
    EXPECT_FALSE(declaration.contains(QStringLiteral("Kerala")));
}
