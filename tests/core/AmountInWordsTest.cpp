/*
 * Checks how an amount of money is written in words, in lakhs and crores or in millions and
 * billions, with the currency names before or after the number. A table of cases drives one
 * parameterised test, which hands ToWords the whole style with each amount. The plain tests after
 * it cover the short call, which takes its style from global settings, and the ends of the range.
 * Texts are compared whole, so one changed word or space in the result fails a case.
 */
#include "core/AmountInWords.h"
#include "core/AppState.h"

#include <gtest/gtest.h>

namespace {

struct WordsCase {
    double amount;
    bool lakhs;
    const char* major;
    const char* minor;
    bool arab;
    const char* expected;
};

// GoogleTest finds this by the argument's type, so it has to stand in the namespace of WordsCase.
// Without it a failing case is shown as raw bytes.
void PrintTo(const WordsCase& c, std::ostream* os) { *os << c.expected; }

class AmountInWordsTest : public ::testing::TestWithParam<WordsCase> {};

TEST_P(AmountInWordsTest, Words)
{
    const WordsCase& c = GetParam();
    EXPECT_EQ(AmountInWords::ToWords(c.amount, c.lakhs, c.major, c.minor, c.arab).toStdString(), c.expected);
}

const WordsCase kCases[] = {
    {12345678.50, true, "Rupees", "Paise", false,
     "Rupees One Crore Twenty Three Lakh Forty Five Thousand Six Hundred Seventy Eight and Fifty Paise Only"},
    {12345678.50, false, "Dollars", "Cents", false,
     "Dollars Twelve Million Three Hundred Forty Five Thousand Six Hundred Seventy Eight and Fifty Cents Only"},
    {12345678.50, false, "Dirhams", "Fils", true,
     "Twelve Million Three Hundred Forty Five Thousand Six Hundred Seventy Eight Dirhams and Fifty Fils Only"},
    {0, true, "Rupees", "Paise", false, "Rupees Zero Only"},
    {0.75, true, "Rupees", "Paise", false, "Seventy Five Paise Only"},
    // The stock journal's largest amount, passed with no currency names.
    {999999999, true, "", "", false, "Ninety Nine Crore Ninety Nine Lakh Ninety Nine Thousand Nine Hundred Ninety Nine Only"},
    {999999999, false, "", "", false,
     "Nine Hundred Ninety Nine Million Nine Hundred Ninety Nine Thousand Nine Hundred Ninety Nine Only"},
    // Crores beyond ninety-nine are counted in the same words.
    {12345678901.0, true, "Rupees", "", false,
     "Rupees One Thousand Two Hundred Thirty Four Crore Fifty Six Lakh Seventy Eight Thousand Nine Hundred One Only"},
    {100000, true, "Rupees", "Paise", false, "Rupees One Lakh Only"},
    {1000000000, false, "", "", false, "One Billion Only"},
    {-250.5, true, "Rupees", "Paise", false, "Minus Rupees Two Hundred Fifty and Fifty Paise Only"},
    // Rounded to the paisa as the amount is shown.
    {1.005, true, "Rupees", "Paise", false, "Rupees One and One Paise Only"},
    {19.999, true, "Rupees", "Paise", false, "Rupees Twenty Only"},
    {-0.001, true, "Rupees", "Paise", false, "Rupees Zero Only"},
    {100000000000.0, true, "Rupees", "Paise", false, ""},
};

INSTANTIATE_TEST_SUITE_P(Amounts, AmountInWordsTest, ::testing::ValuesIn(kCases));

TEST(AmountInWordsCompany, UsesTheCompanysStyleAndNames)
{
    // The flag is a global that outlives this test, so its old value is put back at the end.
    const bool saved = gblnLakhsCrores;
    AppState.gstrMajorCurrency = "Rupees";
    AppState.gstrMinorCurrency = "Paise";
    AppState.gblnArabCurrency = false;
    gblnLakhsCrores = false;
    EXPECT_EQ(AmountInWords::ToWords(1500000), "Rupees One Million Five Hundred Thousand Only");
    // Only the flag changes between the two calls, so it must be read at each one: 1,500,000 is
    // one million and 500 thousand, or 15 times 100,000.
    gblnLakhsCrores = true;
    EXPECT_EQ(AmountInWords::ToWords(1500000), "Rupees Fifteen Lakh Only");
    gblnLakhsCrores = saved;
}

TEST(AmountInWordsLimit, TheLargestAmountIsWrittenAndNoNumberGivesNothing)
{
    EXPECT_EQ(AmountInWords::ToWords(AmountInWords::kMaxAmount, false, "", "", false),
              "Ninety Nine Billion Nine Hundred Ninety Nine Million Nine Hundred Ninety Nine Thousand "
              "Nine Hundred Ninety Nine and Ninety Nine Only");
    EXPECT_EQ(AmountInWords::ToWords(AmountInWords::kMaxAmount, true, "", "", false),
              "Nine Thousand Nine Hundred Ninety Nine Crore Ninety Nine Lakh Ninety Nine Thousand "
              "Nine Hundred Ninety Nine and Ninety Nine Only");
    // NaN is neither above nor below any limit, so a plain comparison with kMaxAmount would let it
    // through.
    EXPECT_EQ(AmountInWords::ToWords(std::nan(""), true), "");
    EXPECT_EQ(AmountInWords::ToWords(INFINITY, true), "");
}

}  // namespace
