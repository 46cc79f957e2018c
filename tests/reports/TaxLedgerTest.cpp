// The tax ledgers on both engines: purchases under "Debit" with a balance in Dr, sales under
// "Credit" in Cr, the party texts, the opening from the bills before the period, the zero-rate
// and cess ledgers, and a period without bills closing on its opening.
#include "Golden.h"
#include "StatementTest.h"

using namespace reports::statements;

namespace {

class TaxLedgerTest : public reportstest::StatementTest {
protected:
    // The voucher type follows from the side, so "Petty Sales" and "Shop's Sales" bills never
    // enter a ledger made here. Tests that need another type build their request themselves.
    reports::ReportTable ledger(bool sales, double rate, bool taxable, const QDate& from, const QDate& to, bool cess = false)
    {
        return compute(request(kTaxLedger, from, to, {sales ? "Sales" : "Purchase"},
                               {{kOptSales, sales}, {kOptPercentage, rate}, {kOptTaxable, taxable}, {kOptCess, cess}}));
    }
    // The closing balance cell and the totals row above it.
    static QString closing(const reports::ReportTable& t) { return t.text(t.rowCount() - 2, 8); }
};

}  // namespace

TEST_P(TaxLedgerTest, APurchaseTaxLedgerStandsUnderDebitWithItsBalanceInDr)
{
    // The April purchase is at 5 %, which leaves the purchase of 590 with its tax of 90 as the one
    // row.
    const reports::ReportTable t = ledger(false, 18, false, kApril, kJune);
    ASSERT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    EXPECT_TRUE(t.title.startsWith("LEDGER BALANCE :Purchase18 % Tax Amount ")) << t.title.toStdString();
    EXPECT_EQ(t.caption(6), "Debit");
    EXPECT_EQ(t.text(1, 1), "Opening");
    // The purchase of 20-May, taken into stock on 21-May.
    EXPECT_EQ(t.text(2, 0), "21-May-2026");
    EXPECT_EQ(t.text(2, 1), "To Cash Customer NEW AGE");
    EXPECT_EQ(t.text(2, 6), "90.00");
    EXPECT_EQ(t.text(2, 7), "0.00");
    EXPECT_EQ(t.text(2, 8), "90.00 Dr");
    EXPECT_EQ(closing(t), "90.00Dr");
    EXPECT_TRUE(reportstest::MatchesGolden("tax_ledger_purchase_18_tax", t.toText()));
}

TEST_P(TaxLedgerTest, ASalesLedgerStandsUnderCreditWithTheCashCustomerAndTheCreditParty)
{
    // Bill 13 (500, credit) and the bag line of bill 14 (100, cash) make the running balance 500
    // and then 600. The June bill at 18 % has another voucher type and stays out.
    const reports::ReportTable t = ledger(true, 18, true, kMay, kJune);
    EXPECT_EQ(t.title, "LEDGER BALANCE :Sales18 % Taxable Amount  01/May/2026  To   30/Jun/2026");
    const int credit = rowOf(t, "By LATHA (Credit Sales)", 1), cash = rowOf(t, "By Cash Customer <GENERAL CUSTOMER>", 1);
    ASSERT_GT(credit, 0);
    // Rows must follow the bill order, since the balances checked below build on one another.
    ASSERT_GT(cash, credit);
    EXPECT_EQ(t.text(credit, 7), "500.00");
    EXPECT_EQ(t.text(credit, 8), "500.00 Cr");
    EXPECT_EQ(t.text(cash, 7), "100.00");
    EXPECT_EQ(t.text(cash, 8), "600.00 Cr");
    EXPECT_TRUE(reportstest::MatchesGolden("tax_ledger_sales_18_taxable", t.toText()));
}

TEST_P(TaxLedgerTest, APeriodWithoutBillsClosesOnItsOpening)
{
    // Every sale at 5 % before July, the year before's and the cancelled bill's left out.
    const reports::ReportTable t = ledger(true, 5, true, QDate(2026, 7, 1), QDate(2026, 7, 31));
    // The opening reaches back past the start of the year: 2,000 + 700 of April 2025 + 1,000 + 200
    // = 3,900. The cancelled 1,000, the quotation's 400 and the petty sale's 100 are not in it.
    EXPECT_EQ(t.text(1, 7), "3900.00");
    EXPECT_EQ(t.text(1, 8), "3900.00 Cr");
    EXPECT_EQ(t.text(2, 0).left(3), "___") << "no row between the opening and the closing";
    EXPECT_EQ(closing(t), "3900.00Cr");
    // The totals row carries the opening as well; with no bills it would otherwise read zero.
    EXPECT_EQ(t.text(t.rowCount() - 4, 7), "3900.00");
}

TEST_P(TaxLedgerTest, TheZeroRateAndCessLedgersListTheirOwnAmounts)
{
    struct Case {
        const char* what;
        bool sales;
        double rate;
        bool taxable, cess;
        QStringList amounts;  // the rows' amounts in period order
    };
    // Zero-rated sales give the same rows whether taxable or tax is chosen, where a list of their
    // tax would hold zeros. The last case asks for rate 0 and still finds the cess of a purchase
    // at 18 %, so the rate does not limit a cess ledger.
    const Case cases[] = {
        {"zero-rated sales by net value, taxable chosen", true, 0, true, false, {"300.00", "150.00"}},
        {"zero-rated sales by net value, tax chosen", true, 0, false, false, {"300.00", "150.00"}},
        {"sales cess at any rate", true, 18, false, true, {"4.50"}},
        {"purchase cess by the stock date", false, 0, false, true, {"9.00"}},
    };
    for (const Case& c : cases) {
        const reports::ReportTable t = ledger(c.sales, c.rate, c.taxable, kApril, kJune, c.cess);
        QStringList amounts;
        // Row 0 is the heading and row 1 the opening, so the bills start at row 2 and end at the
        // ruled line. Sales amounts stand in column 7, purchase amounts in column 6.
        for (int r = 2; r < t.rowCount() && !t.text(r, 0).startsWith(u'_'); ++r)
            amounts << t.text(r, c.sales ? 7 : 6);
        EXPECT_EQ(amounts, c.amounts) << c.what;
    }
}

TEST_P(TaxLedgerTest, AVoucherTypeHoldingAQuoteSelectsItsBillsAndChangesNothing)
{
    // Taken before the first report, so the comparison at the end covers all three requests.
    const QString before = billsAsText();
    const reports::ReportTable shops = compute(request(kTaxLedger, kApril, kJune, {"Shop's Sales"},
                                                       {{kOptSales, true}, {kOptPercentage, 18}, {kOptTaxable, false}}));
    ASSERT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    EXPECT_EQ(shops.text(2, 0), "15-Jun-2026");
    // The bill of 50 at 18 % has tax 9. Its tax type is "VAT's", and it is listed because this
    // request names no tax type.
    EXPECT_EQ(shops.text(2, 7), "9.00");
    EXPECT_EQ(closing(shops), "9.00Cr");

    // A name that would end the list and add a condition of its own names no bill.
    const reports::ReportTable none = compute(request(kTaxLedger, kApril, kJune, {"Sales') OR ('1'='1"},
                                                      {{kOptSales, true}, {kOptPercentage, 18}, {kOptTaxable, false}}));
    EXPECT_TRUE(msgs().messages.empty());
    // A zero closing shows that the opening took in no bills either.
    EXPECT_EQ(closing(none), "0.00Cr");
    const reports::ReportTable vat = compute(request(kVatStatement, kApril, kJune, {"Sales') OR ('1'='1"}));
    EXPECT_TRUE(msgs().messages.empty());
    EXPECT_EQ(vat.rowCount(), 4) << "the headings, a rule, the totals and a rule";
    EXPECT_EQ(billsAsText(), before);
}

// A plain TEST, because parsing an entry needs no database; it has a suite name of its own since
// googletest does not let TEST and TEST_P share one.
TEST(TaxLedgerEntryTest, ARateEntryNamesTheRateAndWhatItLists)
{
    struct Case {
        const char* entry;
        double rate;
        bool taxable, cess;
    };
    // The fractional rate must survive the parse. "CESS" has no rate and gives 0 with taxable off,
    // so callers must look at the cess flag before the rate.
    const Case cases[] = {
        {"18% Taxable", 18, true, false},
        {"5% Tax Amount", 5, false, false},
        {"12.5% Taxable", 12.5, true, false},
        {"CESS", 0, false, true},
    };
    for (const Case& c : cases) {
        const TaxLedgerChoice got = ParseTaxLedgerEntry(QString::fromLatin1(c.entry));
        EXPECT_EQ(got.percentage, c.rate) << c.entry;
        EXPECT_EQ(got.taxable, c.taxable) << c.entry;
        EXPECT_EQ(got.cess, c.cess) << c.entry;
    }
}

// Runs the TEST_P bodies above for the engines; a TEST_P suite that is not instantiated runs
// nothing.
SD_DB_TEST_SUITE(TaxLedgerTest);
