/*
 * Checks which columns of the purchase grid are shown and how wide they are, without a window or a
 * database. The widths come from two functions: DefaultWidths builds them from the voucher type,
 * the tax mode and the switches in AppState, while ResetWidths starts from the current widths and
 * overwrites part of them. A width of 0 means the column is hidden. The switches are global, so
 * the fixture resets them before and after each test.
 */
#include "PurchaseFixture.h"

#include "purchase/engine/PurchaseLayout.h"

using namespace purchasetest;

namespace {

class PurchaseLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { sdtest::resetAppState(); }
    void TearDown() override { sdtest::resetAppState(); }
    VchTypeClass vch;
};

TEST_F(PurchaseLayoutTest, DiscountModesDecideTheDiscountColumnsAndBoxes)
{
    struct Case {
        int mode;
        bool invoice;
        DiscountLook::Cash cash;
        int per, amount, bill;  // widths of columns 16, 17 and 19
    } cases[] = {
        {0, true, DiscountLook::Unchanged, 0, 0, 1000},   {1, false, DiscountLook::Enabled, 1000, 1000, 0},
        {2, true, DiscountLook::Enabled, 1000, 1000, 1000}, {3, true, DiscountLook::Enabled, 0, 1000, 1000},
        {4, false, DiscountLook::Disabled, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        vch.DiscountMode = c.mode;
        const DiscountLook l = DiscountModeLook(c.mode);
        EXPECT_EQ(l.InvoiceDiscount, c.invoice);
        EXPECT_EQ(l.CashDiscount, c.cash);
        // Both functions must agree on the discount columns. The current widths are all 700, a
        // value no case expects, so a column the reset forgot to set would show up here.
        for (const QVector<int>& w : {DefaultWidths(vch, {}), ResetWidths(vch, {}, QVector<int>(kCols, 700))}) {
            EXPECT_EQ(w[colItemDiscPer], c.per);
            EXPECT_EQ(w[colItemDisc], c.amount);
            EXPECT_EQ(w[colBillDisc], c.bill);
        }
    }
}

TEST_F(PurchaseLayoutTest, SwitchesAndTheTaxModeShowTheirColumns)
{
    // Nothing switched on: batch, serial, dates, pack, tax and excise columns hidden; the fixed ones shown.
    AppState.gblnBatchCode = AppState.gblnExpiry = AppState.gblnTaxEnabled = false;
    AppState.gintSerialNoMode = 0;
    QVector<bool> fixed;
    // The third argument is filled with one flag per column: true where a switch decides the
    // width, false where a width chosen by the user may be kept.
    QVector<int> w = DefaultWidths(vch, {}, &fixed);
    for (int c : std::initializer_list<int>{colBatchCode, colSerialNos, colMfgDate, colExpiry, colPackInBox, colRateInclusive, colSRatePer,
                  colAssValue, colEDPer, colEDAmt, colEDCess, colTaxPer, colTaxAmt, colCessPer, colCessAmt, 37, 38, 39,
                  40, 41})
        EXPECT_EQ(w[c], 0) << "column " << c;
    EXPECT_EQ(w[colItemCode], 1000);
    EXPECT_EQ(w[colNetAmt], 1200);
    EXPECT_FALSE(fixed[colItemName]);  // the user's width may stay
    EXPECT_TRUE(fixed[colBatchCode]);  // a switch decides this one

    AppState.gblnBatchCode = AppState.gblnExpiry = AppState.gblnTaxEnabled = true;
    AppState.gintSerialNoMode = 1;
    vch.blnUnitConversion = vch.BlnChangeTaxInclExcl = true;
    struct Mode {
        int taxMode;
        // The excise columns need an excise tax mode; the last two modes show that the other
        // switches alone do not bring them up.
        bool excise;
    } modes[] = {{TaxVATExDuty, true}, {TaxCSTExDuty, true}, {TaxCSTCForm, false}, {TaxVAT, false}};
    for (const Mode& m : modes) {
        SCOPED_TRACE(taxModeText(m.taxMode).toStdString());
        // The second option is the automatic calculation of sales rates, which brings up the
        // colSRatePer column at 500 here.
        w = DefaultWidths(vch, {m.taxMode, true});
        EXPECT_EQ(w[colAssValue], m.excise ? 1000 : 0);
        EXPECT_EQ(w[colEDPer], m.excise ? 500 : 0);
        EXPECT_EQ(w[colEDAmt], m.excise ? 1500 : 0);
        EXPECT_EQ(w[colEDCess], m.excise ? 1000 : 0);
        EXPECT_EQ(w[colBatchCode], 1500);
        EXPECT_EQ(w[colSerialNos], 1500);
        EXPECT_EQ(w[colExpiry], 1000);
        EXPECT_EQ(w[colPackInBox], 1800);
        EXPECT_EQ(w[colRateInclusive], 1500);
        EXPECT_EQ(w[colSRatePer], 500);  // automatic sales rates with batch codes
        EXPECT_EQ(w[colTaxPer], 600);
        EXPECT_EQ(w[colTaxAmt], 900);
        // Tax being on is not enough for the cess amount. It depends on gintCessMode, which this
        // test leaves as the reset set it; the next test gets 800 with mode 1.
        EXPECT_EQ(w[colCessAmt], 0);
    }
}

TEST_F(PurchaseLayoutTest, TheResetSetsItsColumnsAndLeavesDatesPackAndExciseAsTheyWere)
{
    AppState.gblnBatchCode = AppState.gblnTaxEnabled = true;
    AppState.gintCessMode = 1;
    // 777 is a marker no rule produces, so a column still at 777 afterwards was left alone by the
    // reset.
    QVector<int> current(kCols, 777);
    const QVector<int> w = ResetWidths(vch, {TaxVAT, false}, current);
    for (int c : std::initializer_list<int>{colMfgDate, colExpiry, colPackInBox, colAssValue, colEDPer, colEDAmt, colEDCess, 39, 40, 41})
        EXPECT_EQ(w[c], 777) << "column " << c;
    EXPECT_EQ(w[colSRate], 800);
    EXPECT_EQ(w[colCessAmt], 800);
    EXPECT_EQ(w[colCessPer], 0);
    EXPECT_EQ(w[colMnfBatch], 500);
    EXPECT_EQ(w[colSRatePer], 0);  // "Auto Calc SRate" not ticked
    AppState.gintCessMode = 0;
    // Switching cess off writes 0 over the marker; the column is hidden and not merely skipped.
    EXPECT_EQ(ResetWidths(vch, {}, current)[colCessAmt], 0);
}

}  // namespace
