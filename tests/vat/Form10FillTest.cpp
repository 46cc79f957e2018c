// Form 10's schedules from bills saved through the program's own saves, on both engines: the
// kinds with their "Sub total" rows, exempt rates, the interstate kind of uncancelled sales only,
// purchases by their bill or stock date, the category form, the bill series, and the same grids
// from a second fill.
#include "Golden.h"
#include "VatBooks.h"

#include "core/AppState.h"
#include "support/TestEnv.h"
#include "vat/engine/Form10Schedules.h"

namespace {

const vat::Period kJune{QDate(2026, 6, 1), QDate(2026, 6, 30)};

// The rows under the heading, each as its cells joined by "|".
QStringList lines(const reports::ReportTable& t)
{
    QStringList out;
    for (int r = 1; r < t.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < t.columnCount(); ++c)
            cells << t.text(r, c);
        out << cells.join(u'|');
    }
    return out;
}

const QString kEmpty = QStringLiteral("||||||||");

class Form10FillTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        AppState.gstrAmountFormat = QStringLiteral("#0.00");
        vatbooks::Build(db());
        msgs().clear();
    }
};
SD_DB_TEST_SUITE(Form10FillTest);

}  // namespace

TEST_P(Form10FillTest, TheMonthsSalesPurchasesAndTaxFromTheBooks)
{
    const vat::Form10Fill f = vat::FillForm10(db(), kJune, {false, true});
    EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    EXPECT_EQ(lines(f.sales.grid), (QStringList{
                                       kEmpty,
                                       "|1905.00|3.00|5.0|500.00||500.00|25.00|25.00",
                                       "|3004.00|2(31)|12.0|1000.00||1000.00|120.00|120.00",
                                       // Below one percent the turnover is claimed exempt.
                                       "|8471.00||0.5|600.00|600.00|600.00|3.00|3.00",
                                       "Sub total||||2100.00|600.00|2100.00|148.00|148.00",
                                       kEmpty,
                                       "Sub total||||0.00|0.00|0.00|0.00|0.00",
                                       kEmpty,
                                       // The quotation and the cancelled CST bill are no turnover.
                                       "|9405|1(7)|2.0|200.00||200.00|4.00|4.00",
                                       "Sub total||||200.00|0.00|200.00|4.00|4.00",
                                       kEmpty, kEmpty, kEmpty, kEmpty,
                                   }));
    EXPECT_TRUE(f.sales.grid.style(5, 0).bold.value_or(false));
    EXPECT_EQ(f.sales.outputTax.value_or("none"), "152.00");
    EXPECT_EQ(f.sales.billNos1.value_or("none"), "Sales BIll Series From  1 To 5");
    EXPECT_EQ(f.sales.billNos2.value_or("none"), "Sales BIll 2 Series From   To ");

    // Taken into stock in June though billed in May.
    EXPECT_EQ(lines(f.purchases.grid), (QStringList{
                                           kEmpty,
                                           "|3004|2(31)|12.0|800.00||800.00|96.00|96.00",
                                           "Sub total||||800.00|0.00|800.00|96.00|96.00",
                                           kEmpty,
                                           "Sub total||||0.00|0.00|0.00|0.00|0.00",
                                           kEmpty,
                                           "Sub total||||0.00|0.00|0.00|0.00|0.00",
                                           kEmpty, kEmpty,
                                       }));
    EXPECT_EQ(f.purchases.inputTax.value_or("none"), "96.00");
    const vat::NetTax byStockDate = vat::CalculateTax(96, 152, 0, 0);
    EXPECT_EQ(byStockDate.H, "56.00");

    // By the bill's date the purchase is May's.
    const vat::PurchaseSchedule byBill = vat::FillPurchases(db(), kJune, {false, false});
    EXPECT_EQ(byBill.inputTax.value_or("none"), "0.00");
    EXPECT_EQ(lines(byBill.grid).value(1), "Sub total||||0.00|0.00|0.00|0.00|0.00");

    // Nothing accumulates from one fill to the next.
    const vat::Form10Fill again = vat::FillForm10(db(), kJune, {false, true});
    EXPECT_EQ(again.sales.grid.toText(), f.sales.grid.toText());
    EXPECT_EQ(again.purchases.grid.toText(), f.purchases.grid.toText());
    EXPECT_TRUE(reportstest::MatchesGolden(
        "vat_form10_june", f.sales.grid.toText() + f.notes.toText() + f.purchases.grid.toText() + f.transfers.toText()));
}

TEST_P(Form10FillTest, TheCategoryFormGroupsOwnGoodsAndGoodsKeptApartByCategory)
{
    const vat::Form10Fill f = vat::FillForm10(db(), kJune, {true, true});
    const QStringList sales = lines(f.sales.grid);
    EXPECT_EQ(sales.mid(1, 3), (QStringList{
                                   "|FOOD||5.0|500.00||500.00|25.00|25.00",
                                   "|PHARMA||12.0|1000.00||1000.00|120.00|120.00",
                                   "Sub total||||1500.00|0.00|1500.00|145.00|145.00",
                               }));
    // The goods kept apart, of uncancelled sales; the interstate kind still by commodity.
    EXPECT_EQ(sales.mid(5, 5), (QStringList{
                                   "|ELECTRONICS||0.5|600.00|600.00|600.00|3.00|3.00",
                                   "Sub total||||600.00|600.00|600.00|3.00|3.00",
                                   kEmpty,
                                   "|9405|1(7)|2.0|200.00||200.00|4.00|4.00",
                                   "Sub total||||200.00|0.00|200.00|4.00|4.00",
                               }));
    EXPECT_EQ(f.sales.outputTax.value_or("none"), "152.00");
    EXPECT_EQ(lines(f.purchases.grid).value(1), "|PHARMA||12.0|800.00||800.00|96.00|96.00");
}

TEST_P(Form10FillTest, AMonthWithoutBillsStillClosesEveryKind)
{
    const vat::Form10Fill f = vat::FillForm10(db(), {QDate(2026, 4, 1), QDate(2026, 4, 30)}, {false, false});
    const QString none = QStringLiteral("Sub total||||0.00|0.00|0.00|0.00|0.00");
    EXPECT_EQ(lines(f.sales.grid), (QStringList{kEmpty, none, kEmpty, none, kEmpty, none, kEmpty, kEmpty, kEmpty, kEmpty}));
    EXPECT_EQ(lines(f.notes), (QStringList{kEmpty, none, kEmpty, none, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}));
    EXPECT_EQ(f.sales.outputTax.value_or("none"), "0.00");
    EXPECT_EQ(f.sales.billNos1.value_or("none"), "Sales BIll Series From   To ");
}

TEST_P(Form10FillTest, APeriodNoReportCanReadIsRefusedInTheProgramsWords)
{
    msgs().clear();
    try {
        vat::FillForm10(db(), {QDate(1900, 1, 1), QDate(9999, 12, 31)}, {false, true});
        ADD_FAILURE() << "a period ending 31-Dec-9999 was read";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Please enter dates from 02-Jan-0001 to 30-Dec-9999.");
    }
    EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    // A day earlier every schedule reads the whole of the books.
    const vat::Form10Fill f = vat::FillForm10(db(), {QDate(1900, 1, 1), QDate(9999, 12, 30)}, {false, true});
    EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    const auto tax = [&](const vat::Period& p) { return vat::FillForm10(db(), p, {false, true}).sales.outputTax.value_or("none").toDouble(); };
    EXPECT_DOUBLE_EQ(f.sales.outputTax.value_or("none").toDouble(), tax(kJune) + tax({QDate(2026, 7, 1), QDate(2026, 7, 31)}));
}
