/*
 * Works out an order's money inside its item grid. A typed figure goes into its cell, cellTyped
 * derives the line's discount, rate without tax, tax and net from it, and then hands over to
 * CalcAmounts. That makes two passes: the first sums the gross and fixes the bill discount, the
 * second spreads this discount over the lines and gathers the tax figures into the net and the
 * balance. CalcAmounts reads a line's net cell but does not compute it, so that cell must be
 * filled before.
 */
#include "purchase/order/OrderCalc.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "voucher/BillRoutines.h"

namespace orders {

namespace {
// Case and outer blanks do not matter; an empty cell counts as a rate without tax.
bool inclusive(const voucher::ItemGrid& g, int r) { return g.text(r, colRateInclusive).trimmed().toUpper() == u"YES"; }

// The tax of a line whose rate includes it, taken out of its price as the sales bill takes it
// (in the order's rate decimals, the figures of its lines), and the tax of the free goods.
double includedTax(double exactTaxable, double freeValue, double taxPer)
{
    // freeValue comes in without tax, so its tax is simply added on top: 50 at 18 % gives 9.
    return voucher::TaxTakenOut(exactTaxable, taxPer, 0, fig::rateDecimals()) + freeValue * taxPer / 100;
}
}  // namespace

double OrderCalc::excl(double amount, double taxPer, double cessPer) const
{
    return mdlMain::GetTaxExclusiveAmount(amount, taxPer, cessPer);
}

bool OrderCalc::belowPurchaseRate(int row) const
{
    return v_.msg.num(row, colRate) < v_.msg.num(row, colPRate);
}

void OrderCalc::cellTyped(int r, int k, QString& text)
{
    voucher::ItemGrid& g = v_.msg;
    // Lines start at row 1; row 0 and rows beyond the grid are left alone.
    if (r < 1 || r >= g.rows())
        return;
    const bool onMRP = v_.TaxModeIdx == TaxOnMRP;
    const double c = g.num(r, colTaxOnMRP) == 1 && s_.CessIncl == 1 ? s_.CessPerCompany : 0;
    const bool figure = k >= colQty && k <= colDiscAmt;
    // The typed text goes into the grid first because the figures below are read back from the
    // cells.
    if (figure)
        g.setText(r, k, text);
    const double q = g.num(r, colQty), t = g.num(r, colTaxPer), h = g.num(r, colDiscAmt);
    // e is the taxed quantity: with 10 bought and 2 free it is 12 when the voucher type taxes free
    // goods, else 10.
    const double e = q + (freeTax_ ? g.num(r, colFree) : 0);
    double rate = 0, tax = 0;
    if (inclusive(g, r)) {
        const double m = excl(g.num(r, colMRP), t, c);
        rate = excl(g.num(r, colRate), t, c);
        // Percent and amount of the discount follow each other, depending on which was typed: at a
        // rate of 100 and quantity 2, typing 5 % gives 10.0000, and typing 10 gives 5 %. A line
        // worth 0 keeps its percent, since the division would have no base.
        if (k == colQty || k == colRate || k == colDiscPer)
            g.setText(r, colDiscAmt, mdlMain::FormatNumber(rate * q * g.num(r, colDiscPer) / 100, QStringLiteral("0.0000")));
        else if (k == colDiscAmt && rate * q != 0)
            g.setText(r, colDiscPer, mdlMain::FormatNumber(g.num(r, colDiscAmt) / (rate * q) * 100, QStringLiteral("0.00000")));
        tax = onMRP ? (m * e - h) * t / 100 : includedTax(rate * q - h, rate * (e - q), t);
    } else {
        rate = g.num(r, colRate);
        const double m = onMRP ? excl(g.num(r, colMRP), t, c) : g.num(r, colMRP);
        // The cap goes into both the cell and the editor's text before the discount amount is
        // worked out from it.
        if (k == colDiscPer && g.num(r, colDiscPer) > 100) {
            text = QStringLiteral("100");
            g.setText(r, colDiscPer, text);
        }
        if (k == colQty || k == colRate || k == colDiscPer)
            g.setText(r, colDiscAmt, mdlMain::FormatNumber(rate * q * g.num(r, colDiscPer) / 100, QStringLiteral("0.0000")));
        else if (k == colDiscAmt && rate * q != 0)
            g.setText(r, colDiscPer, mdlMain::FormatNumber(g.num(r, colDiscAmt) / (rate * q) * 100, QStringLiteral("0.00")));
        tax = t * ((onMRP ? m : rate) * e - h) / 100;
    }
    // Read again, because the branches above may have rewritten the discount amount and the net
    // needs the new one.
    const double h2 = g.num(r, colDiscAmt);
    g.setText(r, colExclRate, fig::text(rate));
    g.setText(r, colTaxShown, fig::rate(tax));
    g.setText(r, colTaxAmt, fig::rate(tax));
    g.setText(r, colNetAmt, fig::rate(rate * q - h2));
    // Has to come after the net cell is set: the line amounts in CalcAmounts are built on it.
    CalcAmounts();
}

void OrderCalc::CalcAmounts()
{
    voucher::ItemGrid& g = v_.msg;
    const int last = g.rows() - 1;  // the entry row takes part; it holds nothing
    const bool onMRP = v_.TaxModeIdx == TaxOnMRP;

    // Gross first: the bill discount follows the percent from the gross of this same pass, so
    // one recalculation is enough to bring the amount in line.
    double gross = 0, itemDisc = 0, qtyTot = 0;
    // Rows 1 to rows() - 2 are summed. The gross is without tax and already has the item discounts
    // taken off.
    for (int r = 1; r < last; ++r) {
        g.setText(r, colSlNo, QString::number(r));
        const double c = AppState.gintCessMode == 2 ? s_.CessPerCompany : 0;
        const double rate = inclusive(g, r) ? excl(g.num(r, colRate), g.num(r, colTaxPer), c) : g.num(r, colRate);
        gross += g.num(r, colQty) * rate - g.num(r, colDiscAmt);
        itemDisc += g.num(r, colDiscAmt);
        qtyTot += g.num(r, colQty) + g.num(r, colFree);
    }
    v_.Gross = fig::value(fig::amount(gross));
    const double discPer = fig::value(v_.DiscPer);
    v_.DiscountAmt = fig::amount(v_.Gross * discPer / 100);
    const double discAmt = fig::value(v_.DiscountAmt);
    // The discount amount, once formatted, is turned back into a percent of the gross so that the
    // lines share the amount shown on the bill. Without a discount or a gross, p is 0 and nothing
    // is spread.
    const double p = discAmt != 0 && gross != 0 ? discAmt / gross * 100 : 0;
    v_.DiscountPerTag = p;
    double cessOnTax = 0, grossTag = 0, taxable = 0, nonTaxable = 0, tax = 0, mrpValue = 0;

    for (int r = 1; r < last; ++r) {
        const double c = g.num(r, colTaxOnMRP) == 1 && s_.CessIncl == 1 ? s_.CessPerCompany : 0;
        g.setText(r, colSlNo, QString::number(r));
        const double t = g.num(r, colTaxPer);
        double m = 0, rate = 0;
        if (inclusive(g, r)) {
            m = excl(g.num(r, colMRP), t, c);
            rate = excl(g.num(r, colRate), t, c);
        } else {
            m = onMRP ? excl(g.num(r, colMRP), t, c) : g.num(r, colMRP);
            rate = g.num(r, colRate);
        }
        g.setText(r, colExclRate, fig::text(rate));
        g.setText(r, colBillDisc, fig::text(rate * g.num(r, colQty) * p / 100));
        // From here on the rate carries the bill discount; the cells for the rate and the bill
        // discount above needed the full one. At rate 100, quantity 2 and 5 % the gross is 200,
        // the discount 10 and p 5; the rate becomes 95, the taxable value 190, and 18 % tax on it
        // 34.20.
        if (p != 0)
            rate -= rate * p / 100;
        if (t > 0) {
            const double f = freeTax_ ? g.num(r, colFree) : 0;
            const double d = g.num(r, colDiscAmt);
            taxable += rate * g.num(r, colQty) - d;
            const double lineTax = inclusive(g, r) && !onMRP
                ? includedTax(rate * g.num(r, colQty) - d, rate * f, t)
                : ((onMRP ? m : rate) * (g.num(r, colQty) + f) - d) * t / 100;
            g.setText(r, colTaxAmt, fig::text(lineTax));
            g.setText(r, colAstAmt, QStringLiteral("0"));
            g.setText(r, colTaxShown, fig::rate(g.num(r, colTaxAmt) + g.num(r, colAstAmt)));
        } else {
            nonTaxable += rate * g.num(r, colQty) - g.num(r, colDiscAmt);
        }
        // Cess is a percent of the tax, taken before the tax cell is rewritten in rate decimals
        // below.
        if (g.num(r, colTaxOnMRP) > 0)
            g.setText(r, colCessOnTax, fig::text(g.num(r, colTaxAmt) * s_.CessPerCompany / 100));
        cessOnTax += g.num(r, colCessOnTax);
        g.setText(r, colTaxAmt, fig::rate(g.num(r, colTaxAmt)));
        // Sums the cell as just rewritten, so the total agrees with the tax shown on the lines.
        tax += g.num(r, colTaxAmt);
        g.setText(r, colAmount, fig::rate(g.num(r, colNetAmt) + g.num(r, colTaxAmt)));
        grossTag += g.num(r, colAmount);
        mrpValue += g.num(r, colMRP) * (g.num(r, colQty) + g.num(r, colFree));
    }

    v_.GrossTag = grossTag;
    v_.MRPValue = fig::value(fig::amount(mrpValue));
    v_.TaxAmt = fig::value(fig::amount(tax));
    v_.AstAmt = 0;
    v_.TaxableAmt = fig::value(fig::amount(taxable));
    v_.NTaxableAmt = fig::value(fig::amount(nonTaxable));
    v_.ItemDiscount = fig::value(fig::amount(itemDisc));
    v_.CessOnTax = v_.TaxModeIdx == TaxVAT || v_.TaxModeIdx == TaxOnMRP ? fig::value(fig::rate(cessOnTax)) : 0;
    // The item discounts already left through Gross, so only the bill discount is subtracted: 200
    // + 34.20 - 10 = 224.20.
    v_.NetAmt = fig::value(fig::amount(v_.Gross + v_.CessOnTax + v_.TaxAmt + v_.OtherExp - discAmt));
    const double s = v_.NetAmt + v_.ServiceAmt + v_.ServiceTax + v_.Cess;
    v_.TotQty = fig::value(fig::qty(qtyTot));
    // Mode 0 clears the round-off and mode 4 leaves the value it holds, which then counts in the
    // balance. The other modes store the difference: if 224.20 rounds to 224, RoundOff is -0.20.
    if (s_.RoundOffMode == 0)
        v_.RoundOff = 0;
    else if (s_.RoundOffMode != 4)
        v_.RoundOff = fig::value(fig::amount(fig::value(mdlMain::RoundAmount(s, s_.RoundOffMode, s_.RoundOffBlock, 2, 0)) - s));
    v_.Balance = fig::value(fig::amount(s + v_.RoundOff));
}

}  // namespace orders
