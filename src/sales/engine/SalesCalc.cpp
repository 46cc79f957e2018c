/*
 * Recalculates a sales bill in place from the item grid and the bill's discount and charge boxes.
 * CalcAmounts goes over the lines twice: the first pass builds each line's amount and their sum,
 * the second uses that sum to share out the invoice discount and then works out tax, cess, net and
 * sale rate. Bill discounts, extra accounts, round-off, profit and balance follow from those
 * totals. The grid is the working store: a step writes its rounded figure into a cell and later
 * steps read it back, so the order of the steps matters.
 */
#include "sales/engine/SalesCalc.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "voucher/BillRoutines.h"

#include <cmath>

namespace sales {

namespace {
double safeDiv(double a, double b)
{
    return b == 0 ? 0 : a / b;
}

// A line's amount written as the grid shows it, with the number it reads back as: the figures
// that follow read the cell without parsing its text again.
void setAmt(ItemGrid& g, int r, int c, double v)
{
    double n = 0;
    char buf[32];
    if (const int size = mdlMain::NumberChars(v, fig::amountDecimals(), buf, &n)) {
        g.setText(r, c, QLatin1StringView(buf, size), n);
        return;
    }
    const QString text = fig::amount(v, &n);
    g.setText(r, c, text, n);
}
}  // namespace

// Gives the rate per unit after the rate discount, with any included tax still in it. It reads the
// rounded colRateDiscount, so that cell must be written first: 3 at 9.99 less 10 percent has a
// discount of 3.00 at two decimals, and (29.97 - 3.00) / 3 is 8.99, not 8.991. Without a quantity
// the percentage is applied to the rate itself.
double SalesCalc::effectiveRate(int r) const
{
    const ItemGrid& g = b_.msg;
    const double qty = g.num(r, colQty);
    const double rate = g.num(r, colRate);
    if (qty == 0)
        return rate * (1 - g.num(r, colRateDiscPer) / 100);
    const double gross = qty * rate;
    return (gross - g.num(r, colRateDiscount)) / qty;
}

bool SalesCalc::inclusive(int r) const
{
    return b_.msg.text(r, colRateInclusive).trimmed().toUpper() == u"YES";
}

// Takes the tax out of an inclusive rate and passes other rates through unchanged. The cess
// percentage takes part only with BlnCessIncl; otherwise 0 is passed for it.
double SalesCalc::taxExclusiveRate(int r, double effRate) const
{
    const ItemGrid& g = b_.msg;
    if (inclusive(r))
        return mdlMain::GetTaxExclusiveAmount(effRate, g.num(r, colTaxPer), b_.BlnCessIncl ? g.num(r, colCessPer) : 0);
    return effRate;
}

void SalesCalc::CalcAmounts()
{
    ItemGrid& g = b_.msg;
    // Row 0 holds the captions, so lines start at 1. The last row is calculated too, including the
    // empty one the fill routines leave at the end.
    const int last = g.rows() - 1;

    // Totals start again from the lines.
    b_.GrossAmount = 0;
    b_.TotQty = 0;
    b_.SaleAmt = 0;
    b_.MRPValue = 0;
    b_.MRPValueTag = 0;
    b_.Coolie = 0;

    // First pass: each line's gross, item discount and amount.
    double sumAmount = 0, mrpNoTax = 0, mrpValue = 0;
    for (int r = 1; r <= last; ++r) {
        const double qty = g.num(r, colQty);
        const double free = g.num(r, colFree);
        double gross = qty * g.num(r, colRate);
        setAmt(g, r, colRateDiscount, gross * g.num(r, colRateDiscPer) / 100);
        const double eff = effectiveRate(r);
        const double excl = taxExclusiveRate(r, eff);
        g.setText(r, colSlNo, QString::number(r), r);
        // From here gross is the line's value without tax and after the rate discount; the item
        // discount is figured on it.
        gross = excl * qty;
        b_.GrossAmount = fig::roundAmount(b_.GrossAmount + gross);
        // An item discount entered as an amount gets its percentage here: 10 on a gross of 200
        // gives 5. This must come before the next step, which in modes 1 and 2 recomputes the
        // amount from the percentage and would otherwise turn the 10 into 0.
        if (g.num(r, colItemDiscPer) == 0 && g.num(r, colItemDiscAmt) > 0 && gross > 0)
            setAmt(g, r, colItemDiscPer, g.num(r, colItemDiscAmt) / gross * 100);
        if (vch_.DiscountMode == 1 || vch_.DiscountMode == 2)
            setAmt(g, r, colItemDiscAmt, gross * g.num(r, colItemDiscPer) / 100);
        setAmt(g, r, colAmount, gross - g.num(r, colItemDiscAmt));
        sumAmount += g.num(r, colAmount);
        // Lines with a negative quantity stay out of the total quantity.
        if (qty > 0)
            fig::qty(b_.TotQty + qty, &b_.TotQty);
        mrpNoTax += mdlMain::GetTaxExclusiveAmount(g.num(r, colMRP), g.num(r, colTaxPer), g.num(r, colCessPer)) *
                    (qty + free);
        mrpValue += g.num(r, colMRP) * qty;
        const double coolieRate = g.num(r, colCoolie);
        if (coolieRate != 0)
            g.setWidth(colCoolie, 1000);
        b_.Coolie = fig::roundAmount(b_.Coolie + (qty + free) * coolieRate);
        if (!vch_.BLNCOOLIE)
            b_.Coolie = 0;
    }

    b_.Amount = fig::roundAmount(sumAmount);
    b_.MRPValueTag = fig::roundAmount(mrpNoTax);
    b_.MRPValue = fig::roundAmount(mrpValue);

    // The invoice discount, as a percentage or an amount of the lines' amount.
    const double base = b_.Amount;
    if (b_.DiscPer > 0 && b_.DiscPerEnabled)
        b_.DiscountAmt = fig::roundAmount(base * b_.DiscPer / 100);
    // A closed percentage box follows the amount: 10 on 200 gives 5. If only the amount box is
    // closed, it is refilled even at 0 percent, which clears an amount left from before. With both
    // open and no percentage, an entered amount stands.
    if (!(b_.DiscPerEnabled && b_.DiscAmtEnabled)) {
        if (!b_.DiscPerEnabled) {
            if (base > 0)
                b_.DiscPer = fig::roundAmount(b_.DiscountAmt / base * 100);
        } else if (!b_.DiscAmtEnabled) {
            b_.DiscountAmt = fig::roundAmount(base * b_.DiscPer / 100);
        }
    }

    b_.ItemDisc = b_.TaxableAmt = b_.NTaxableAmt = b_.TaxAmount = b_.CessOnTax = b_.NetAmt = b_.LineDiscounts = 0;
    b_.SaleAmt = 0;
    b_.AgentTag = 0;
    b_.AccountsBalance = 0;

    // Second pass: each line's share of the invoice discount, its tax, cess and net.
    for (int r = 1; r <= last; ++r) {
        const double qty = g.num(r, colQty);
        const double free = g.num(r, colFree);
        const double gross = qty * g.num(r, colRate);
        setAmt(g, r, colRateDiscount, gross * g.num(r, colRateDiscPer) / 100);
        const double eff = effectiveRate(r);
        g.setText(r, colBillDiscount, QStringLiteral("0"), 0);
        // The share follows the line's part of the total: a discount of 10 on 200 puts 2.50 on a
        // line of 50.
        if (b_.Amount > 0)
            setAmt(g, r, colBillDiscount, b_.DiscountAmt / b_.Amount * g.num(r, colAmount));
        setAmt(g, r, colTaxableAmt, g.num(r, colAmount) - g.num(r, colBillDiscount));
        const double taxPer = g.num(r, colTaxPer);
        // Tax on MRP ignores the selling price and the discounts and works on the MRP with its tax
        // taken out. An inclusive line starts from its unrounded rate without tax and takes off
        // both discounts, because colTaxableAmt is already rounded. Other lines are taxed on that
        // cell: 18 percent of 50 is 9.
        if (b_.TaxModeIdx == TaxOnMRP)
            setAmt(g, r, colTaxAmt,
                   mdlMain::GetTaxExclusiveAmount(g.num(r, colMRP), taxPer, g.num(r, colCessPer)) * qty * taxPer / 100);
        else if (inclusive(r))
            setAmt(g, r, colTaxAmt,
                   voucher::TaxTakenOut(taxExclusiveRate(r, eff) * qty - g.num(r, colItemDiscAmt) - g.num(r, colBillDiscount),
                                        taxPer, 0, fig::amountDecimals()));
        else
            setAmt(g, r, colTaxAmt, g.num(r, colTaxableAmt) * taxPer / 100);
        // Free pieces are taxed like sold ones: a tax of 18 on 10 sold adds 3.60 for 2 free. A
        // line with only free pieces has no tax to scale, so it is worked out from the rate.
        if (vch_.BLNFREETAX) {
            double extra = 0;
            if (qty > 0)
                extra = g.num(r, colTaxAmt) / qty * free;
            else if (qty == 0 && free > 0)
                extra = taxExclusiveRate(r, eff) * free * taxPer / 100;
            setAmt(g, r, colTaxAmt, g.num(r, colTaxAmt) + fig::roundAmount(extra));
        }
        // Cess is a percentage of the tax, not of the taxable amount, so it must follow the
        // addition for free pieces.
        setAmt(g, r, colCessAmt, g.num(r, colTaxAmt) * g.num(r, colCessPer) / 100);
        setAmt(g, r, colNetAmt, g.num(r, colTaxAmt) + g.num(r, colTaxableAmt) + g.num(r, colCessAmt));
        if (vch_.BLNSALESSTAFF) {
            setAmt(g, r, colAgentCommAmt, g.num(r, colNetAmt) * g.num(r, colAgentCommPer) / 100);
            b_.AgentTag += g.num(r, colAgentCommAmt);
        } else {
            g.setText(r, colAgentCommAmt, QStringLiteral("0"), 0);
        }
        b_.ItemDisc += g.num(r, colItemDiscAmt);
        b_.LineDiscounts += g.num(r, colItemDiscAmt) + g.num(r, colBillDiscount);
        // The tax amount decides, not the percentage: a line whose tax rounds to 0 counts as
        // non-taxable.
        if (g.num(r, colTaxAmt) == 0)
            b_.NTaxableAmt = fig::roundAmount(b_.NTaxableAmt + g.num(r, colTaxableAmt));
        else
            b_.TaxableAmt = fig::roundAmount(b_.TaxableAmt + g.num(r, colTaxableAmt));
        g.setText(r, colSaleRate, QStringLiteral("0"), 0);
        // Modes 0 and -1 take the taxable amount per piece, 1 and 2 add the tax to it, and 3
        // spreads the effective rate over sold and free pieces: 100 with 10 sold and 2 free gives
        // 83.33. Lines without quantity and other modes keep the 0 just written.
        if (qty != 0) {
            switch (AppState.gintAdvancedCostRate) {
            case 0:
            case -1: g.setText(r, colSaleRate, fig::text(g.num(r, colTaxableAmt) / qty)); break;
            case 1:
            case 2:
                g.setText(r, colSaleRate, fig::text((g.num(r, colTaxableAmt) + g.num(r, colTaxAmt)) / qty));
                break;
            case 3: setAmt(g, r, colSaleRate, safeDiv(eff * qty, qty + free)); break;
            default: break;
            }
        }
        b_.TaxAmount = fig::roundAmount(b_.TaxAmount + g.num(r, colTaxAmt));
        b_.CessOnTax = fig::roundAmount(b_.CessOnTax + g.num(r, colCessAmt));
        b_.NetAmt = fig::roundAmount(b_.NetAmt + g.num(r, colNetAmt));
    }
    b_.ItemDisc = fig::roundAmount(b_.ItemDisc);
    b_.LineDiscounts = fig::roundAmount(b_.LineDiscounts);

    // Bill discounts and charges, each on what the ones before it left.
    const double net = b_.NetAmt, other = b_.OtherExp, coolie = b_.Coolie;
    // On a base of 1000, three discounts of 10 percent take 100, 90 and 81 and leave 729. Where a
    // percentage is 0, the amount already in the box stands and is still deducted.
    double saleBase = fig::roundAmount(net + other + coolie);
    b_.SaleAmtTag = saleBase;
    if (b_.CashDiscPer > 0)
        b_.CashDisc = fig::roundAmount(saleBase * b_.CashDiscPer / 100);
    saleBase = fig::roundAmount(net + other + coolie - b_.CashDisc);
    if (b_.SpecialDiscPer > 0)
        b_.SpecialDisc = fig::roundAmount(saleBase * b_.SpecialDiscPer / 100);
    saleBase = fig::roundAmount(net + other + coolie - b_.CashDisc - b_.SpecialDisc);
    if (b_.AddnlDiscPer > 0)
        b_.AddnlDisc = fig::roundAmount(saleBase * b_.AddnlDiscPer / 100);
    saleBase = fig::roundAmount(net + other + coolie - b_.CashDisc - b_.SpecialDisc - b_.AddnlDisc);
    // Unlike the discounts, the service charge keeps no entered amount: without a percentage it
    // goes back to 0.
    if (b_.ServChargePer > 0) {
        b_.ServiceCharge = saleBase * b_.ServChargePer / 100;
        saleBase = fig::roundAmount(net + other + b_.ServiceCharge + coolie - b_.CashDisc - b_.SpecialDisc - b_.AddnlDisc);
    } else {
        b_.ServiceCharge = 0;
    }
    // FillAccountsTags offers this figure as SalesValue, so it must be final before the extra
    // accounts are worked out.
    b_.SaleAmtTag = saleBase;

    // Extra accounts.
    if (vch_.blnExtraAccounts) {
        FillAccountsTags();
        CalcAccounts();
    }
    // Sale amount.
    b_.SaleAmt = fig::roundAmount(net + other + coolie + b_.ServiceCharge - b_.CashDisc - b_.SpecialDisc - b_.AddnlDisc +
                     b_.AccountsBalance);

    // Round-off.
    if (vch_.RoundOffMode != 0 && vch_.RoundOffMode != 4) {
        // Modes 0 and 4 skip this block and keep the RoundOff the bill already has. SaleAmt itself
        // stays unrounded: if 99.60 is rounded to 100, RoundOff becomes 0.40 and Balance adds it
        // later.
        b_.RoundOff = 0;
        const double rounded =
            fig::value(mdlMain::RoundAmount(b_.SaleAmt, static_cast<int>(vch_.RoundOffMode), vch_.RoundOffBlock, 2, 0));
        b_.Sales = rounded;
        b_.RoundOff = fig::roundAmount(rounded - b_.SaleAmt);
    }

    // The bill-level charges and discounts share in the lines' sale rates.
    if (SpreadBillChargesOverSaleRates && (AppState.gintAdvancedCostRate == 1 || AppState.gintAdvancedCostRate == 3)) {
        // Needs the final round-off and accounts balance. The sum is shared by line amount and
        // then by piece, free ones included: 20 on a bill of 200 gives 5 to a line of 50, which is
        // 1 on each of its 5 pieces.
        const double adj = other + b_.RoundOff - b_.SpecialDisc - b_.AddnlDisc - b_.CashDisc + b_.AccountsBalance +
                           b_.CessOnTax;
        for (int r = 1; r <= last; ++r) {
            if (g.num(r, colNetAmt) * b_.SaleAmt > 0) {
                const double q = g.num(r, colQty) + g.num(r, colFree);
                const double add = safeDiv(safeDiv(adj, b_.Amount) * g.num(r, colAmount), q);
                setAmt(g, r, colSaleRate, g.num(r, colSaleRate) + add);
            }
        }
    }

    // Cost and sale values.
    b_.CostValuePr = 0;
    b_.SaleValuePR = 0;
    for (int r = 1; r <= last; ++r) {
        const double qty = g.num(r, colQty);
        // Free pieces count in the cost value but not in the sale value. The sale rate read here
        // already holds any spread charges, so this loop must follow the spreading.
        setAmt(g, r, colCostValue, (qty + g.num(r, colFree)) * g.num(r, colCostRate));
        setAmt(g, r, colSaleValue, qty * g.num(r, colSaleRate));
        b_.CostValuePr += g.num(r, colCostValue);
        b_.SaleValuePR += qty * g.num(r, colSaleRate);
    }
    b_.CostValuePr = fig::roundAmount(b_.CostValuePr);
    b_.SaleValuePR = fig::roundAmount(b_.SaleValuePR);

    // Profit panel.
    const double cost = b_.CostValuePr, sale = b_.SaleValuePR;
    b_.ProfitAmt = fig::roundAmount(sale - cost);
    // Without a cost value there is no percentage; a figure left from an earlier state of the
    // bill would be saved with it.
    b_.ProfitPer = cost != 0 ? fig::roundAmount(b_.ProfitAmt / cost * 100) : 0;
    auto pct = [&](double p) { return cost == 0 ? QString() : fig::amount(p / cost * 100); };
    const double withTax = sale + b_.TaxAmount;
    const double afterDisc = b_.SaleAmt - b_.TaxAmount - cost;
    b_.ProfitRows = {QStringLiteral("C Value  of Goods \t") + fig::amount(cost),
                     QStringLiteral("Sale Value  of Goods \t") + fig::amount(sale),
                     QStringLiteral("Profit Amount \t") + fig::amount(sale - cost),
                     QStringLiteral("Profit % \t") + pct(sale - cost),
                     QStringLiteral("Tax Collected \t") + fig::amount(b_.TaxAmount),
                     QStringLiteral("profit including SalesTax \t"),
                     QStringLiteral("Sale Value  of Goods With tax \t") + fig::amount(withTax),
                     QStringLiteral("Profit Amount \t") + fig::amount(withTax - cost),
                     QStringLiteral("Profit % \t") + pct(withTax - cost),
                     QStringLiteral("Profit After Discount Excl tax\t"),
                     QStringLiteral("Profit Amount \t") + fig::amount(afterDisc),
                     QStringLiteral("Profit % \t") + pct(afterDisc)};
    b_.ProfitAfterDiscount = fig::roundAmount(afterDisc);

    // Bill amount.
    b_.Balance = fig::roundAmount(b_.SaleAmt + b_.RoundOff + b_.ServiceTax + b_.ServiceDetails + b_.Cess);

    b_.TaxSplit = GetTaxSplitString(g);
    b_.UsAmt = b_.UsRate > 0 ? fig::roundAmount(b_.Balance / b_.UsRate) : 0;

    // Invoice-discount boxes: a customer's discount is a percentage only.
    if (b_.DiscPerTag > 0) {
        b_.lblDiscount = QStringLiteral("Customer Discount:");
        b_.DiscPerEnabled = true;
        b_.DiscAmtEnabled = false;
        b_.DiscPerBold = true;
    } else {
        b_.lblDiscount = QStringLiteral("Invoice Discount:");
        b_.DiscPerBold = false;
    }
    // With no discount in either box both open again; otherwise a closed box keeps following the
    // other at the next calculation.
    if (b_.DiscPer == 0 && b_.DiscountAmt == 0) {
        b_.DiscPerEnabled = true;
        b_.DiscAmtEnabled = true;
    }

    b_.CoolieVisible = b_.Coolie > 0;
}

// Gives FillExtraAccountBases the bill total behind each base name, as amount text. A name outside
// these five returns nullopt. The totals must be current before the call, as they are when
// CalcAmounts makes it.
void SalesCalc::FillAccountsTags()
{
    mdlAccounts::FillExtraAccountBases(b_.Accounts, [this](const QString& on) -> std::optional<QString> {
        if (on == u"Taxable")
            return fig::amount(b_.TaxableAmt);
        if (on == u"Tax")
            return fig::amount(b_.TaxAmount);
        if (on == u"SalesValue")
            return fig::amount(b_.SaleAmtTag);
        if (on == u"DiscountAmount")
            return fig::amount(b_.DiscountAmt);
        if (on == u"Cess")
            return fig::amount(b_.CessOnTax);
        return std::nullopt;
    });
}

void SalesCalc::CalcAccounts()
{
    b_.AccountsBalance = mdlAccounts::CalcExtraAccounts(b_.Accounts, fig::roundAmount).Balance;
}

QString SalesCalc::GetTaxSplitString(const ItemGrid& msg)
{
    return voucher::GetTaxSplitString(msg, voucher::TaxSplitColumns{colTaxPer, colTaxableAmt, colTaxAmt});
}

}  // namespace sales
