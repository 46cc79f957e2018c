// The tax splits on both engines: the rate pairs made from the data, the bill ranges with their
// prefixes, the totals row, purchase lines without a taxable value, purchases by stock date, the
// category-wise and per-bill splits, and voucher and tax types holding a quote.
#include "Golden.h"
#include "StatementTest.h"

#include "core/Settings.h"

using namespace reports::statements;

namespace {

// Adds nothing to the base, but gives these tests a suite name of their own to instantiate.
class TaxSplitTest : public reportstest::StatementTest {};

}  // namespace

TEST_P(TaxSplitTest, DateWiseSalesHaveAPairPerRateTheTaxTotalFourthAndTheTotalsAtTheBottom)
{
    // The prefix must be stored before the report is computed, as the bill range is expected to
    // show it.
    mdlMain::AppSetting(db(), "SALESPREFIX", true, "S");
    reports::ReportRequest r = request(kTaxSplitSales, kApril, kJune, {"Sales"});
    r.title = "TAX SPLIT-UP OF SALES FOR THE DATE \nFROM 01-Apr-2026 TO 30-Jun-2026";
    const reports::ReportTable t = compute(r);
    ASSERT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    // The split keeps the title of the request, line break included, whereas the tax ledger
    // composes its own.
    EXPECT_EQ(t.title, r.title);
    EXPECT_EQ(t.caption(4), "TaxTotal");
    // The later columns are checked relative to this one. The three pairs take offsets 0 to 5, a
    // column of no width and no caption takes 6, then come round-off and bill amount, which makes
    // five + 9 columns.
    const int five = columnOf(t, "5  Taxable");
    ASSERT_GT(five, 4);
    EXPECT_EQ(t.caption(five + 1), "5  Tax");
    EXPECT_EQ(t.caption(five + 2), "12  Taxable");
    EXPECT_EQ(t.caption(five + 4), "18  Taxable");
    EXPECT_EQ(t.caption(five + 5), "18  Tax");
    EXPECT_EQ(t.caption(five + 6), "");
    EXPECT_EQ(t.column(five + 6).width, 0);
    EXPECT_EQ(t.caption(five + 7), "RoundOff");
    EXPECT_EQ(t.caption(five + 8), "BillAmount");
    EXPECT_EQ(t.columnCount(), five + 9);

    // The first row is the first day's, no running totals above it.
    EXPECT_EQ(t.text(1, 0), "08-Apr-2026");
    const int may = rowOf(t, "12-May-2026");
    ASSERT_GT(may, 0);
    // Bill 15 has a line at 0 % alone and still ends the range, so the range covers the day's
    // bills and not just those with tax.
    EXPECT_EQ(t.text(may, 1), "S12 - S15");
    // 5 % is 1,000 of bill 12 and 200 of bill 14; 18 % is 500 of bill 13 and 100 of bill 14. The
    // tax total is 60 + 108 = 168, without the cess of 4.50.
    EXPECT_EQ(t.text(may, five), "1200.00");
    EXPECT_EQ(t.text(may, five + 1), "60.00");
    EXPECT_EQ(t.text(may, five + 4), "600.00");
    EXPECT_EQ(t.text(may, five + 5), "108.00");
    EXPECT_EQ(t.text(may, 4), "168.00");
    EXPECT_TRUE(reportstest::MatchesGolden("tax_split_sales_date_wise", t.toText()));
}

TEST_P(TaxSplitTest, TheBillRangeTakesThePrefixOfTheVoucherTypesChosen)
{
    mdlMain::AppSetting(db(), "SALESPREFIX", true, "S");
    // Both prefixes are set, so a range without one comes from the choice of types and not from an
    // empty setting.
    mdlMain::AppSetting(db(), "PETTYSALESPREFIX", true, "P");
    struct Case {
        QStringList types;
        QString day, range;
    };
    // One type chosen gives its prefix, two give none, even on 13-May when the petty bill stands
    // alone. "Shop's Sales" takes the prefix of ordinary sales, and a single bill is still written
    // as a range.
    const Case cases[] = {
        {{"Sales"}, "12-May-2026", "S12 - S15"},
        {{"Sales", "Petty Sales"}, "12-May-2026", "12 - 15"},
        {{"Sales", "Petty Sales"}, "13-May-2026", "4 - 4"},
        {{"Petty Sales"}, "13-May-2026", "P4 - P4"},
        {{"Shop's Sales"}, "15-Jun-2026", "S1 - S1"},
    };
    for (const Case& c : cases) {
        const reports::ReportTable t = compute(request(kTaxSplitSales, kApril, kJune, c.types));
        const int row = rowOf(t, c.day);
        ASSERT_GT(row, 0) << c.types.join(',').toStdString();
        EXPECT_EQ(t.text(row, 1), c.range) << c.types.join(',').toStdString();
    }
}

TEST_P(TaxSplitTest, APurchaseLineWithoutATaxableValueCountsWithItsAmountAndStaysAsItWas)
{
    const QString before = billsAsText();
    const reports::ReportTable t = compute(request(kTaxSplitPurchase, kApril, kJune, {"Purchase"}));
    const int may = rowOf(t, "20-May-2026");
    ASSERT_GT(may, 0);
    const int eighteen = columnOf(t, "18  Taxable");
    // The fallback is the line's amount with its tax in it, 590, and not the 500 of the bill row.
    EXPECT_EQ(t.text(may, eighteen), "590.00");
    EXPECT_EQ(t.text(may, eighteen + 1), "90.00");
    // The April bill has no line at 18 %.
    EXPECT_EQ(t.text(rowOf(t, "05-Apr-2026"), eighteen), "0.00");
    // Purchases show no usable range here, although the bill has the number 2 in AutoNumber.
    EXPECT_EQ(t.text(may, 1), "0 - 0");
    EXPECT_EQ(billsAsText(), before);
    // The fallback happens in the reading: the missing value must still be NULL after the report.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblPurchaseItem WHERE ItaxableAmount IS NULL").toInt(), 1);
    EXPECT_TRUE(reportstest::MatchesGolden("tax_split_purchase_date_wise", t.toText()));
}

TEST_P(TaxSplitTest, PurchasesByStockDateFollowTheStockDateInRowsAndAmounts)
{
    const reports::ReportTable t =
        compute(request(kTaxSplitPurchase, kApril, kJune, {"Purchase"}, {{kOptStockDate, true}}));
    // rowOf gives -1 when no row matches, so the bill date must have no row left once its stock
    // date is used.
    EXPECT_EQ(rowOf(t, "05-Apr-2026"), -1);
    const int april = rowOf(t, "06-Apr-2026"), may = rowOf(t, "21-May-2026");
    ASSERT_GT(april, 0);
    ASSERT_GT(may, 0);
    // The taxable value of 1,000 is used where the line has one, not its amount of 1,050.
    EXPECT_EQ(t.text(april, columnOf(t, "5  Taxable")), "1000.00");
    EXPECT_EQ(t.text(may, columnOf(t, "18  Taxable")), "590.00");
}

TEST_P(TaxSplitTest, CategoryZeroCoversEveryItemAndACategoryItsOwnItems)
{
    const reports::ReportTable all = compute(request(kTaxSplitCategorySales, kApril, kJune, {"Sales"}));
    EXPECT_TRUE(reportstest::MatchesGolden("tax_split_sales_category_all", all.toText()));
    const int may = rowOf(all, "12-May-2026");
    ASSERT_GT(may, 0);
    EXPECT_EQ(all.text(may, columnOf(all, "5  Taxable")), "1200.00");
    EXPECT_EQ(all.text(may, columnOf(all, "18  Taxable")), "600.00");
    // Each bill of the day counted once, however many of its lines are of the category.
    EXPECT_EQ(all.text(may, columnOf(all, "BillAmount")), "2122.00");

    const reports::ReportTable pens = compute(
        request(kTaxSplitCategorySales, kApril, kJune, {"Sales"}, {{kOptCategoryID, taxbooks::kCategoryStationery}}));
    // The rate pairs come from the chosen category's lines, so a rate found on bags alone has no
    // column. The lamp bills of 16-Jun have no stationery and lose their row.
    EXPECT_EQ(columnOf(pens, "18  Taxable"), -1);
    EXPECT_EQ(pens.text(rowOf(pens, "12-May-2026"), columnOf(pens, "5  Taxable")), "1200.00");
    EXPECT_EQ(rowOf(pens, "16-Jun-2026"), -1);
}

TEST_P(TaxSplitTest, PerBillPurchasesSplitByTheItemsRateAndShowZeroWhereABillHasNoLine)
{
    const reports::ReportTable t = compute(request(kTaxSplitPerBill, kApril, kJune, {"Purchase"}));
    EXPECT_TRUE(reportstest::MatchesGolden("tax_split_purchase_per_bill", t.toText()));
    const int first = rowOf(t, "NA-1", 1), second = rowOf(t, "NA-2", 1);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    // The row carries the InvId of its bill, which is 1 because the id counters restart with each
    // build.
    EXPECT_EQ(t.row(first).rowData.toLongLong(), 1);
    const int five = columnOf(t, "5  Taxable"), eighteen = columnOf(t, "18  Taxable");
    EXPECT_EQ(t.text(first, five), "1000.00");
    EXPECT_EQ(t.text(first, eighteen), "0.00");
    EXPECT_EQ(t.text(second, five), "0.00");
    EXPECT_EQ(t.text(second, eighteen), "590.00");
    EXPECT_EQ(t.text(second, 3), "32AAB1234");

    // The customer has sales and no purchases, so choosing that ledger must empty the list of
    // purchase bills.
    const reports::ReportTable other =
        compute(request(kTaxSplitPerBill, kApril, kJune, {"Purchase"}, {{kOptLedgerID, taxbooks::kCustomer}}));
    EXPECT_EQ(rowOf(other, "NA-1", 1), -1);
}

TEST_P(TaxSplitTest, AVoucherTypeOrTaxTypeHoldingAQuoteSelectsItsBillsAndChangesNothing)
{
    const QString before = billsAsText();
    const reports::ReportTable t =
        compute(request(kTaxSplitSales, kApril, kJune, {"Shop's Sales"}, {{kOptTaxType, "VAT's"}}));
    ASSERT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    EXPECT_EQ(t.text(1, 0), "15-Jun-2026");
    EXPECT_EQ(t.text(1, columnOf(t, "18  Tax")), "9.00");
    // No second day follows, so the 18 % sales of ordinary type and tax type are not mixed in.
    EXPECT_TRUE(t.text(2, 0).isEmpty());

    // Both texts are compared as plain names. If either quote ended its string early, the added
    // condition would match bills and bring in rows for their days.
    const reports::ReportTable none =
        compute(request(kTaxSplitSales, kApril, kJune, {"Sales') OR ('1'='1"}, {{kOptTaxType, "x' OR '1'='1"}}));
    EXPECT_TRUE(msgs().messages.empty());
    EXPECT_EQ(none.rowCount(), 4) << "the headings, a rule, the totals and a rule";
    EXPECT_EQ(billsAsText(), before);
}

SD_DB_TEST_SUITE(TaxSplitTest);
