// Form 100's boxes from vouchers saved through the program's own saves, on both engines: the
// turnovers, the local and interstate sales by rate, the purchases, the transfers' tax in the
// output tax and the net-tax table; what counts nowhere (other voucher types, cancelled bills,
// the next month, rates outside the form's boxes), a month without bills, and the same boxes from
// a second fill.
#include "Golden.h"
#include "VatBooks.h"

#include "core/AppState.h"
#include "support/TestEnv.h"
#include "vat/engine/Form100Boxes.h"

namespace {

const vat::Period kForm100June{QDate(2026, 6, 1), QDate(2026, 6, 30)};

class Form100FillTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        AppState.gstrAmountFormat = QStringLiteral("#0.00");
        vatbooks::BuildForm100(db());
        msgs().clear();
    }
};
SD_DB_TEST_SUITE(Form100FillTest);

enum Grid { Turnover, Local, Cst, Purchases, NetTax };

const reports::ReportTable& gridOf(const vat::Form100Fill& f, Grid g)
{
    static const reports::ReportTable none;
    switch (g) {
    case Turnover: return f.sales.turnover ? *f.sales.turnover : none;
    case Local: return f.sales.local ? *f.sales.local : none;
    case Cst: return f.sales.interstate ? *f.sales.interstate : none;
    case Purchases: return f.purchases.grid ? *f.purchases.grid : none;
    case NetTax: return f.netTax;
    }
    return none;
}

// Every grid whole, with the two totals, for the golden file and for comparing two fills.
QString wholeText(const vat::Form100Fill& f)
{
    QString out;
    for (Grid g : {Turnover, Local, Cst, Purchases, NetTax})
        out += gridOf(f, g).toText();
    return out + QStringLiteral("bills: %1\noutput tax: %2\ninput credit: %3\n")
                     .arg(f.sales.billNos.value_or("-"))
                     .arg(f.outputTax)
                     .arg(f.inputCredit);
}

}  // namespace

TEST_P(Form100FillTest, TheMonthsBoxesFromTheBooks)
{
    const vat::Form100Fill f = vat::FillForm100(db(), kForm100June);
    EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    // Box, grid, row and column of its value, and what it shows. The "Sales Cash" bill, the
    // cancelled bill and July's bill (each at 4 %) would show in 9.2; the sale at 5 % counts in
    // boxes 2 and 2.6 only, the purchase at 4 % in no box.
    const struct {
        const char* box;
        Grid grid;
        int row, col;
        const char* shown;
    } boxes[] = {
        {"2", Turnover, 1, 2, "1832.00"},     {"2.2", Turnover, 3, 2, "0"},        {"2.3", Turnover, 4, 2, "67.00"},
        {"2.4", Turnover, 5, 2, "250.00"},    {"2.6", Turnover, 7, 2, "1515.00"},  {"3", Turnover, 1, 5, "208"},
        {"3.3", Turnover, 4, 5, "250.00"},    {"3.4", Turnover, 5, 5, ""},         {"9.1", Local, 1, 2, "0.00"},
        {"9.2", Local, 2, 2, "1000.00"},      {"9.8", Local, 2, 5, "40.00"},       {"9.3", Local, 3, 2, "200.00"},
        {"9.9", Local, 3, 5, "27.00"},        {"9.6", Local, 6, 2, "1200.00"},     {"9.12", Local, 6, 5, "67.00"},
        {"7.2", Cst, 2, 2, "200.00"},         {"7.8", Cst, 2, 5, "8.00"},          {"7.6", Cst, 6, 2, "200.00"},
        {"7.12", Cst, 6, 5, "8.00"},          {"9.1", Purchases, 1, 2, "0.00"},    {"9.2", Purchases, 2, 2, "200.00"},
        {"9.8", Purchases, 2, 5, "10.00"},    {"9.10", Purchases, 10, 2, "200.00"}, {"9.16", Purchases, 10, 5, "10.00"},
        {"4.1", NetTax, 1, 2, "85.00"},       {"4.2", NetTax, 2, 2, ""},           {"4.3", NetTax, 3, 2, "10.00"},
        {"4.4", NetTax, 4, 2, ""},
    };
    for (const auto& b : boxes) {
        const reports::ReportTable& t = gridOf(f, b.grid);
        ASSERT_GT(t.rowCount(), b.row) << "grid of box " << b.box;
        EXPECT_EQ(t.text(b.row, b.col == 2 ? 0 : 3), b.box);
        EXPECT_EQ(t.text(b.row, b.col), b.shown) << "box " << b.box;
    }
    EXPECT_EQ(f.outputTax, 85);
    EXPECT_EQ(f.inputCredit, 10);
    EXPECT_EQ(f.sales.billNos.value_or("none"), "Sales BIll 2 Series From  1 To 2");
    // The transfers are Form 10's schedule: a delivery note, then a receipt note.
    EXPECT_DOUBLE_EQ(vat::SubTotalTax(f.transfers), 18);

    // Nothing accumulates from one Refresh to the next.
    EXPECT_EQ(wholeText(vat::FillForm100(db(), kForm100June)), wholeText(f));
    EXPECT_TRUE(reportstest::MatchesGolden("vat_form100_june", wholeText(f) + f.transfers.toText()));
}

TEST_P(Form100FillTest, AMonthWithoutVouchersShowsEveryBoxAtNought)
{
    const vat::Form100Fill f = vat::FillForm100(db(), {QDate(2026, 4, 1), QDate(2026, 4, 30)});
    EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    const reports::ReportTable& turnover = gridOf(f, Turnover);
    EXPECT_EQ(turnover.text(1, 1), "Total Turnover      (local) ");
    EXPECT_EQ(turnover.text(1, 2), "0.00");
    EXPECT_EQ(turnover.text(1, 5), "0");
    EXPECT_EQ(turnover.text(7, 2), "0.00");
    EXPECT_EQ(gridOf(f, Local).text(6, 5), "0.00");
    EXPECT_EQ(gridOf(f, Purchases).text(10, 5), "0.00");
    EXPECT_EQ(gridOf(f, NetTax).text(1, 2), "0.00");
    EXPECT_EQ(gridOf(f, NetTax).text(3, 2), "0.00");
    EXPECT_EQ(f.sales.billNos.value_or("none"), "Sales BIll 2 Series From   To ");
}

TEST_P(Form100FillTest, APeriodNoReportCanReadIsRefusedInTheProgramsWords)
{
    msgs().clear();
    try {
        vat::FillForm100(db(), {QDate(1900, 1, 1), QDate(9999, 12, 31)});
        ADD_FAILURE() << "a period ending 31-Dec-9999 was read";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Please enter dates from 02-Jan-0001 to 30-Dec-9999.");
    }
    EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    const vat::Form100Fill f = vat::FillForm100(db(), {QDate(1900, 1, 1), QDate(9999, 12, 30)});
    EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    const auto tax = [&](const vat::Period& p) { return vat::FillForm100(db(), p).outputTax; };
    EXPECT_DOUBLE_EQ(f.outputTax, tax(kForm100June) + tax({QDate(2026, 7, 1), QDate(2026, 7, 31)}));
}
