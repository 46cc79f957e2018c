/*
 * Works a purchase out in three passes over the grid, each reading cells the one before wrote. The
 * first gives the lines' amounts and their sum, which the bill discount needs; the second spreads
 * that discount and finds tax, net and a basic cost rate; the third adds the bill's extra costs to
 * that rate. The extra accounts are calculated between the last two, as their balance is one of
 * those costs. The typing handlers settle a percent or an amount beforehand, so that a run of
 * CalcAmounts keeps what was typed.
 */
#include "purchase/engine/PurchaseCalc.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "core/Settings.h"
#include "purchase/engine/PurchaseAccounts.h"

#include <cmath>

namespace purchase {

namespace {
// A share whose base is zero counts as nothing: a line without quantity takes no part of the
// extra cost, and the run goes on to the totals.
double safeDiv(double a, double b)
{
    return b == 0 ? 0 : a / b;
}
}  // namespace

double PurchaseCalc::rateOf(int r) const
{
    const voucher::ItemGrid& g = v_.msg;
    if (g.text(r, colRateInclusive).trimmed().toUpper() == u"YES")
        return mdlMain::GetTaxExclusiveAmount(g.num(r, colPRate), g.num(r, colTaxPer), 0);
    return g.num(r, colPRate);
}

bool PurchaseCalc::cellTyped(int r, int c, QString& text)
{
    voucher::ItemGrid& g = v_.msg;
    if (r < 1 || r >= g.rows())
        return false;
    switch (c) {
    case colMRP: {
        g.setText(r, c, text);
        const double per = g.num(r, colSRatePer);
        // A negative percent is a margin off the MRP: MRP 200 with -10 gives a sales rate of 180.
        // A positive one rests on the purchase rate and is handled under colSRatePer.
        if (per < 0) {
            const double mrp = g.num(r, colMRP);
            g.setText(r, colSRate, fig::amount(mrp - mrp * std::abs(per) / 100));
        }
        return true;
    }
    case colSRatePer: {
        g.setText(r, c, text);
        const double per = g.num(r, colSRatePer);
        if (per > 0) {
            const double prate = g.num(r, colPRate);
            g.setText(r, colSRate, fig::amount(prate + prate * per / 100));
        }
        return true;
    }
    case colQty:
    case colFree:
    case colPRate:
    case colItemDiscPer:
    case colItemDisc:
    case colEDPer:
    case colEDCess:
        g.setText(r, c, text);
        if (c == colItemDisc) {
            // The discount percent follows a typed discount amount.
            const double gross = rateOf(r) * g.num(r, colQty);
            // CalcAmounts works the amount out again from the percent, so a typed amount survives
            // through this percent. Rate 50, quantity 4 and discount 20 give 10 percent. A zero
            // gross leaves the percent alone.
            if (gross != 0)
                g.setText(r, colItemDiscPer, mdlMain::NumberText(g.num(r, colItemDisc) / gross * 100, 5));
        } else if (c == colItemDiscPer && g.num(r, colItemDiscPer) > 100) {
            text = QStringLiteral("100");
            g.setText(r, c, text);
        }
        return true;
    default:
        return false;
    }
}

void PurchaseCalc::CalcAmounts()
{
    voucher::ItemGrid& g = v_.msg;
    const int last = g.rows() - 1;  // the entry row takes zero amounts too
    auto put = [&g](int r, int c, double v) { g.setText(r, c, fig::amount(v)); };
    // At most one of the two is on: the sales rate rests on the purchase rate in the first pass,
    // or on the cost rate in the third, when that rate is complete.
    const bool autoOnPRate = v_.AutoCalcSRate && !vch_.BLNAutocalculateOnCRate;
    const bool autoOnCRate = v_.AutoCalcSRate && vch_.BLNAutocalculateOnCRate;

    // First pass: gross, item discount, amount; provisional tax and net; sales rate on PRate.
    double gross = 0, amountSum = 0;
    for (int r = 1; r <= last; ++r) {
        // Each line's own expiry flag decides whether its dates stay.
        if (g.num(r, colExpiryFlag) <= 0) {
            g.setText(r, colMfgDate, QString());
            g.setText(r, colExpiry, QString());
        }
        const double rate = rateOf(r);
        g.setText(r, colSlNo, QString::number(r));
        g.setText(r, colCRate, mdlMain::NumberText(rate));
        const double lineGross = rate * g.num(r, colQty);
        gross = fig::roundAmount(gross + lineGross);
        // A loaded bill may hold a discount amount without a percent. The percent is found first,
        // because the next step rebuilds the amount from it and would make it zero.
        if (g.num(r, colItemDiscPer) == 0 && g.num(r, colItemDisc) > 0 && lineGross > 0 && v_.DiscountLoaded)
            g.setText(r, colItemDiscPer, mdlMain::NumberText(g.num(r, colItemDisc) / lineGross * 100, 5));
        put(r, colItemDisc, lineGross * g.num(r, colItemDiscPer) / 100);
        put(r, colAmount, lineGross - g.num(r, colItemDisc));
        amountSum += g.num(r, colAmount);
        // colBillDisc still holds the last run's share, so taxable value, tax and net are
        // provisional until the second pass sets them again.
        put(r, colTaxable, g.num(r, colAmount) - g.num(r, colBillDisc));
        put(r, colTaxAmt, g.num(r, colTaxable) * g.num(r, colTaxPer) / 100);
        put(r, colCessAmt, g.num(r, colTaxAmt) * g.num(r, colCessPer) / 100);
        put(r, colNetAmt, g.num(r, colTaxAmt) + g.num(r, colTaxable) + g.num(r, colCessAmt));
        if (autoOnPRate) {
            const double prate = g.num(r, colPRate), per = g.num(r, colSRatePer);
            // per carries its own sign, so the second branch lowers the MRP: 200 + 200 * -10 / 100
            // = 180.
            if (per > 0)
                put(r, colSRate, prate + prate * per / 100);
            else if (per < 0)
                put(r, colSRate, g.num(r, colMRP) + g.num(r, colMRP) * per / 100);
            if (g.num(r, colMRPPer) > 0)
                put(r, colMRP, prate + prate * g.num(r, colMRPPer) / 100);
        }
    }
    v_.GrossAmount = gross;
    v_.Amount = fig::roundAmount(amountSum);

    // Bill discount: the box typed last decides the other.
    const double discPer = fig::value(v_.DiscPer);
    // With both boxes open a positive percent wins, and without one the amount stands. With one
    // closed the open box decides: on 1000, 5 percent gives 50, and an amount of 50 gives 5
    // percent.
    if (discPer > 0 && v_.DiscPerEnabled)
        v_.DiscountAmt = fig::amount(v_.Amount * discPer / 100);
    if (!(v_.DiscPerEnabled && v_.DiscAmtEnabled)) {
        if (!v_.DiscPerEnabled && v_.Amount > 0)
            v_.DiscPer = mdlMain::NumberText(fig::value(v_.DiscountAmt) / v_.Amount * 100, 6);
        else if (v_.DiscPerEnabled)
            v_.DiscountAmt = fig::amount(v_.Amount * fig::value(v_.DiscPer) / 100);
    }
    const double discAmt = fig::value(v_.DiscountAmt);

    // Second pass: bill discount share, excise, taxable value, tax, net, cost rate.
    double itemDisc = 0, taxable = 0, nonTaxable = 0, tax = 0, qty = 0, net = 0, ed = 0, edCess = 0, ass = 0;
    // Excise rests on the order of the tax modes: those after TaxUnregistered carry it, and for
    // the others the duty and its cess are zeroed below before they can enter the taxable value.
    const bool excise = v_.TaxModeIdx > TaxUnregistered;
    for (int r = 1; r <= last; ++r) {
        if (v_.Amount > 0)
            put(r, colBillDisc, discAmt / v_.Amount * g.num(r, colAmount));
        put(r, colAssValue, g.num(r, colAmount) - g.num(r, colBillDisc));
        put(r, colEDAmt, g.num(r, colAssValue) * g.num(r, colEDPer) / 100);
        if (!excise) {
            g.setText(r, colEDAmt, QStringLiteral("0"));
            g.setText(r, colEDCess, QStringLiteral("0"));
        }
        put(r, colTaxable, g.num(r, colAssValue) + g.num(r, colEDAmt) + g.num(r, colEDCess));
        ed = fig::roundAmount(ed + g.num(r, colEDAmt));
        edCess = fig::roundAmount(edCess + g.num(r, colEDCess));
        ass = fig::roundAmount(ass + g.num(r, colAssValue));
        const double q = g.num(r, colQty), free = g.num(r, colFree), taxPer = g.num(r, colTaxPer);
        if (v_.TaxModeIdx == TaxOnMRP)
            put(r, colTaxAmt, mdlMain::GetTaxExclusiveAmount(g.num(r, colMRP), taxPer, 0) * q * taxPer / 100);
        else
            put(r, colTaxAmt, g.num(r, colTaxable) * taxPer / 100);
        // Free pieces are taxed at the rate of the paid ones: tax 60 on 10 pieces with 2 free adds
        // 12. The q test keeps a line of free pieces alone from dividing by zero.
        if (vch_.BLNFREETAX && q > 0) {
            const double freeTax = fig::roundAmount(g.num(r, colTaxAmt) / q * free);
            put(r, colTaxAmt, g.num(r, colTaxAmt) + freeTax);
        }
        // This takes the place of the first pass's net. The line's cess is not in it; the bill's
        // cess comes in with CessOnTax in the totals.
        put(r, colNetAmt, g.num(r, colTaxAmt) + g.num(r, colTaxable));
        itemDisc = fig::roundAmount(itemDisc + g.num(r, colItemDisc));
        if (g.num(r, colTaxAmt) > 0)
            taxable = fig::roundAmount(taxable + g.num(r, colTaxable));
        else
            nonTaxable = fig::roundAmount(nonTaxable + g.num(r, colTaxable));
        tax = fig::roundAmount(tax + g.num(r, colTaxAmt));
        net = fig::roundAmount(net + g.num(r, colNetAmt));
        qty = fig::roundAmount(qty + q);
        g.setText(r, colCRate, QStringLiteral("0"));
        // Cost is spread over paid and free pieces alike. With 10 paid, 2 free, taxable value 600
        // and tax 72, setting 0 gives 50 and the default 56. Without pieces the rate stays 0.
        if (q + free != 0) {
            double c = 0;
            switch (AppState.gintAdvancedCostRate) {
            case 0: c = g.num(r, colTaxable) / (q + free); break;
            case 3: c = g.num(r, colPRate) * q / (q + free); break;
            default: c = (g.num(r, colTaxAmt) + g.num(r, colTaxable)) / (q + free); break;
            }
            put(r, colCRate, c);
        }
    }
    v_.ItemDisc = itemDisc;
    v_.TaxableAmt = taxable;
    v_.NTaxableAmt = nonTaxable;
    v_.TaxAmount = tax;
    v_.QtyTot = qty;
    v_.NetAmt = net;
    v_.ExciseDutyTot = ed;
    v_.EDCessTot = edCess;
    v_.AssValue = ass;
    v_.CessDisp = fig::roundAmount(v_.TaxAmount * AppState.gdblCessPer / 100);
    // Set before the extra accounts, since the PurchaseValue base reads it. It leaves their
    // balance out, which SaleAmt below takes in.
    v_.SaleAmtTag = fig::roundAmount(v_.NetAmt + v_.EntryTax + v_.OtherExp - v_.CashDisc + v_.CessOnTax);
    if (vch_.blnExtraAccounts) {
        FillAccountsTags(v_);
        CalcAccounts(v_);
    } else {
        v_.AccountsBalance = 0;
    }
    v_.SaleAmt = fig::roundAmount(v_.NetAmt + v_.EntryTax + v_.OtherExp - v_.CashDisc + v_.AccountsBalance + v_.CessOnTax);

    // Third pass: each line's part of the extra costs in its cost rate; sales rate on CRate.
    const double extra =
        v_.OtherExp + v_.EntryTax + v_.RoundOff - v_.CashDisc + v_.AccountsBalance + v_.CessOnTax + v_.CostFactor;
    for (int r = 1; r <= last; ++r) {
        const double units = g.num(r, colQty) + g.num(r, colFree);
        if (g.num(r, colNetAmt) * v_.SaleAmt > 0) {
            // Extra costs of 100 on a bill of 1000 give a line of 200 a share of 20, or 2 for each
            // of its 10 pieces.
            const double share = safeDiv(safeDiv(extra, v_.Amount) * g.num(r, colAmount), units);
            put(r, colCRate, g.num(r, colCRate) + share);
        }
        if (autoOnCRate) {
            const double crate = g.num(r, colCRate), per = g.num(r, colSRatePer);
            if (per > 0)
                put(r, colSRate, crate + crate * per / 100);
            else if (per < 0)
                put(r, colSRate, g.num(r, colMRP) + g.num(r, colMRP) * per / 100);
            if (g.num(r, colMRPPer) > 0)
                put(r, colMRP, crate + crate * g.num(r, colMRPPer) / 100);
        }
    }
    v_.Balance = fig::roundAmount(v_.SaleAmt + v_.RoundOff);
}

// Uses Amount from the last run and does not recompute the lines, so CalcAmounts has to follow
// before the totals show the discount. Zero opens the amount box again.
void PurchaseCalc::discountPercentTyped(const QString& text)
{
    double per = fig::value(text);
    v_.DiscPer = text;
    if (per > 100) {
        per = 100;
        v_.DiscPer = QStringLiteral("100");
    }
    v_.DiscountAmt = per > 0 ? fig::amount(v_.Amount * per / 100) : QStringLiteral("0");
    v_.DiscAmtEnabled = !(per > 0);
}

void PurchaseCalc::discountAmountTyped(const QString& text)
{
    v_.DiscountAmt = text;
    // The first run brings Amount up to date for the percent. The second works with the percent
    // box closed for an amount above zero, so the typed amount is the one that is spread.
    CalcAmounts();
    const double a = fig::value(v_.DiscountAmt);
    if (a > 0)
        v_.DiscPer = v_.Amount > 0 ? mdlMain::NumberText(a / v_.Amount * 100, 6) : QStringLiteral("0");
    else
        v_.DiscPer = QStringLiteral("0");
    v_.DiscPerEnabled = !(a > 0);
    CalcAmounts();
}

void PurchaseCalc::ChangeTaxPercentages(sd::Db& db)
{
    voucher::ItemGrid& g = v_.msg;
    for (int r = 1; r <= g.rows() - 1; ++r) {
        if (v_.TaxModeIdx == TaxNone) {
            g.setText(r, colTaxPer, QStringLiteral("0"));
            continue;
        }
        const auto it = db.first(QStringLiteral("SELECT PSTPER, CSTPER, ItemCessPer FROM tblItemMaster WHERE ItemID = ?"),
                                 {g.rowData(r)});
        if (!it)
            continue;
        switch (v_.TaxModeIdx) {
        case TaxVAT:
        case TaxVATExDuty:
        case TaxOnMRP:
            g.setText(r, colTaxPer, mdlMain::NumberText(it->num(QStringLiteral("PSTPER"))));
            g.setText(r, colCessPer, QStringLiteral("0"));
            break;
        case TaxCST:
        case TaxCSTExDuty: g.setText(r, colTaxPer, mdlMain::NumberText(it->num(QStringLiteral("CSTPER")))); break;
        case TaxCSTCForm:
            // The C form rate is one setting shared by the items that have a CST rate; an item
            // without one keeps the percent it had.
            if (it->num(QStringLiteral("CSTPER")) > 0)
                g.setText(r, colTaxPer,
                          mdlMain::NumberText(fig::value(mdlMain::AppSetting(db, QStringLiteral("DBLCFORMCST"), false, QStringLiteral("0")))));
            break;
        default: break;
        }
    }
    CalcAmounts();
}

}  // namespace purchase
