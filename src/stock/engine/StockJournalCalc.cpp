/*
 * Works out the amounts of a stock journal voucher from its grid lines, keeping inputs and results
 * in v_. CalcAmounts is the centre: a first pass gives line amounts and their total, the bill
 * discount is settled against that total, and a second pass spreads it and adds tax and cess
 * before extra accounts and round-off lead to the balance. The handlers for a typed discount or a
 * new tax mode change the inputs and then run it again. The two enabled flags of the discount
 * boxes also tell it which box is the source.
 */
#include "stock/engine/StockJournalCalc.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "core/db/Db.h"
#include "platform/Messages.h"
#include "voucher/BillRoutines.h"

#include <cmath>

namespace stock {

namespace {
// A cell written as the window shows it, with the number it reads back as.
void put(voucher::ItemGrid& g, int r, int c, double x)
{
    // Later steps read the rounded figure back, so totals add up what is shown: at two decimals
    // 3.333 is kept as 3.33, and three such lines make 9.99.
    double back = 0;
    const QString t = fig::amount(x, &back);
    g.setText(r, c, t, back);
}

bool cessOnLines(int mode)
{
    // In these modes the cess is worked out line by line; in the others the line cess is 0 and
    // CessBox is an input added at the end.
    return mode == ModeDeliveryNote || mode == ModeSalesReturn || mode == ModePurchaseReturn;
}
}  // namespace

double StockJournalCalc::rateOf(int r) const
{
    const voucher::ItemGrid& g = v_.msg;
    const bool sales = v_.mode == ModeDeliveryNote || v_.mode == ModeSalesReturn;
    // Sales modes take the sales rate, except a delivery note whose type shows the purchase rate;
    // the other modes take the purchase rate.
    double rate = sales && !(v_.mode == ModeDeliveryNote && vch_.BLNSHOWITEMPRATE) ? g.num(r, colSRate) : g.num(r, colPRate);
    if (g.text(r, colRateInclusive).trimmed().toUpper() == u"YES")
        rate = mdlMain::GetTaxExclusiveAmount(rate, g.num(r, colTaxPer), vch_.blnCessOnTaxIncl ? g.num(r, colCessPer) : 0);
    // A rate that is infinite or not a number would spread through every total, so it counts as 0.
    return std::isfinite(rate) ? rate : 0;
}

// Traced for one line of 10 at 10 with 10% item discount, 10% bill discount and 10% tax: gross
// 100, item discount 10, amount 90, bill discount 9, taxable 81, tax 8.10, net 89.10 before any
// cess.
void StockJournalCalc::CalcAmounts()
{
    voucher::ItemGrid& g = v_.msg;
    const int last = v_.lastLine();
    const auto R = [](double x) { return fig::roundAmount(x); };
    // A share of nothing counts 0.
    const auto share = [](double part, double whole) { return whole != 0 && std::isfinite(part / whole) ? part / whole : 0; };

    double inTotal = 0, outTotal = 0, amountTotal = 0, gross = 0;
    for (int r = 1; r <= last; ++r) {
        inTotal += g.num(r, colQtyIn);
        outTotal += g.num(r, colQtyOut);
        const double qty = g.num(r, colQtyIn) + g.num(r, colQtyOut);
        g.setText(r, colSlNo, QString::number(r), r);
        const double lineGross = rateOf(r) * qty;
        gross = R(gross + lineGross);
        put(g, r, colItemDisc, lineGross * g.num(r, colDiscPer) / 100);
        // Reads the item discount back from the cell, so it has to follow the line that writes it.
        put(g, r, colAmount, lineGross - g.num(r, colItemDisc));
        amountTotal += g.num(r, colAmount);
    }
    v_.GrossAmount = gross;
    v_.Amount = R(amountTotal);
    v_.QtyIn = inTotal;
    v_.QtyOut = outTotal;
    v_.QtyTotals = fig::text(inTotal) + QStringLiteral("(In)") + fig::text(outTotal) + QStringLiteral("(Out)");

    // The bill discount: the box typed gives the other.
    if (v_.DiscPerEnabled && (fig::value(v_.DiscPer) > 0 || !v_.DiscAmtEnabled))
        v_.DiscountAmt = fig::amount(v_.Amount * fig::value(v_.DiscPer) / 100);
    else if (!v_.DiscPerEnabled && v_.Amount > 0)
        v_.DiscPer = fig::amount(share(fig::value(v_.DiscountAmt), v_.Amount) * 100);
    // Read back from the text, so the rounded amount is what gets spread. With both boxes enabled
    // and no percentage neither is derived, and the amount stands as it is.
    const double discount = fig::value(v_.DiscountAmt);

    double itemDisc = 0, taxable = 0, nonTaxable = 0, tax = 0, cessBox = 0, net = 0;
    const bool lineCess = cessOnLines(v_.mode);
    for (int r = 1; r <= last; ++r) {
        const double qty = g.num(r, colQtyOut) + g.num(r, colQtyIn);
        // Each line bears the discount in proportion to its amount: 10 over lines of 60 and 40
        // gives 6 and 4.
        put(g, r, colBillDisc, v_.Amount > 0 ? share(discount, v_.Amount) * g.num(r, colAmount) : 0);
        put(g, r, colTaxable, g.num(r, colAmount) - g.num(r, colBillDisc));
        put(g, r, colTaxAmt, g.num(r, colTaxable) * g.num(r, colTaxPer) / 100);
        // Free units are taxed at the tax of a paid unit: tax 50 on 10 units is 5 each, so 2 free
        // units add 10 and the line carries 60. The quantity test keeps the division from zero.
        if (vch_.BLNFREETAX && qty > 0) {
            const double freeTax = R(g.num(r, colTaxAmt) / qty * g.num(r, colFree));
            put(g, r, colTaxAmt, g.num(r, colTaxAmt) + freeTax);
        }
        // Cess is a percentage of the tax, not of the taxable amount, and includes the tax on free
        // units: 2% on a tax of 50 is 1.
        put(g, r, colCessAmt, lineCess ? g.num(r, colTaxAmt) * g.num(r, colCessPer) / 100 : 0);
        put(g, r, colNetAmt, g.num(r, colTaxAmt) + g.num(r, colTaxable) + g.num(r, colCessAmt));
        itemDisc = R(itemDisc + g.num(r, colItemDisc));
        // Sorted by the tax amount and not the percentage, so a line whose tax rounds to 0 counts
        // as non-taxable.
        if (g.num(r, colTaxAmt) > 0)
            taxable = R(taxable + g.num(r, colTaxable));
        else
            nonTaxable = R(nonTaxable + g.num(r, colTaxable));
        g.setText(r, colSRateTaxExcl, qty != 0 ? fig::text(g.num(r, colTaxable) / qty) : QStringLiteral("0"));
        tax = R(tax + g.num(r, colTaxAmt));
        cessBox = R(cessBox + g.num(r, colCessAmt));
        net = R(net + g.num(r, colNetAmt));
    }
    v_.ItemDisc = itemDisc;
    v_.TaxableAmt = taxable;
    v_.NTaxableAmt = nonTaxable;
    v_.TaxAmount = tax;
    v_.NetAmt = net;
    if (lineCess)
        v_.CessBox = cessBox;

    v_.SalesTag = R(net + v_.OtherExp - v_.CashDisc);
    if (vch_.blnExtraAccounts) {
        // Must follow the totals stored above, because the bases of the extra accounts are read
        // from them.
        FillAccountsTags();
        const mdlAccounts::ExtraAccountTotals t = mdlAccounts::CalcExtraAccounts(v_.Accounts, R);
        v_.AccountsAdd = t.Add;
        v_.AccountsMinus = t.Minus;
        v_.AccountsBalance = t.Balance;
    } else {
        v_.AccountsAdd = v_.AccountsMinus = v_.AccountsBalance = 0;
    }
    v_.Sales = R(net + v_.OtherExp - v_.CashDisc + v_.AccountsBalance);
    // Modes 0 and 4 leave RoundOff as it stands, and it still enters the balance. Otherwise it is
    // the difference: 100.40 rounded to 100 gives -0.40.
    if (v_.RoundOffMode != 0 && v_.RoundOffMode != 4) {
        // A rounding that fails leaves no round-off: the voucher keeps its amount.
        const auto rounded = mdlMain::ParseNumber(mdlMain::RoundAmount(v_.Sales, v_.RoundOffMode, v_.RoundOffUnit, 2));
        v_.RoundOff = rounded && std::isfinite(*rounded) ? R(*rounded - v_.Sales) : 0;
    }
    // Where the cess is on the lines it is already part of NetAmt, and adding the box would count
    // it twice.
    const bool cessAdded = !lineCess;
    v_.Balance = R(v_.Sales + v_.RoundOff + (cessAdded ? v_.CessBox : 0));
    v_.TaxSplit = GetTaxSplitString(g);
    // With no discount left, both boxes open again so that either can be typed.
    if (fig::value(v_.DiscPer) == 0 && fig::value(v_.DiscountAmt) == 0)
        v_.DiscPerEnabled = v_.DiscAmtEnabled = true;
}

QString StockJournalCalc::GetTaxSplitString(const voucher::ItemGrid& msg)
{
    return voucher::GetTaxSplitString(msg, voucher::TaxSplitColumns{colTaxPer, colTaxable, colTaxAmt, colCessAmt});
}

QStringList StockJournalCalc::ApplyOnBases()
{
    // These names have to match the ones FillAccountsTags compares, or an account would get no
    // base.
    return {QStringLiteral("<Custom>"), QStringLiteral("Taxable"),        QStringLiteral("Tax"),
            QStringLiteral("VoucherValue"), QStringLiteral("DiscountAmount"), QStringLiteral("Cess")};
}

void StockJournalCalc::FillAccountsTags()
{
    mdlAccounts::FillExtraAccountBases(v_.Accounts, [this](const QString& applyOn) -> std::optional<QString> {
        const QString on = applyOn.trimmed();
        if (on == u"Taxable")
            return fig::amount(v_.TaxableAmt);
        if (on == u"Tax")
            return fig::amount(v_.TaxAmount);
        if (on == u"VoucherValue")
            return fig::text(v_.NetAmt);
        if (on == u"DiscountAmount")
            return fig::amount(fig::value(v_.DiscountAmt));
        if (on == u"Cess")
            return fig::amount(v_.CessBox);
        // "<Custom>" and unknown names end here and get no base from the voucher.
        return std::nullopt;
    });
}

void StockJournalCalc::discountPercentTyped(const QString& text)
{
    double per = fig::value(text);
    v_.DiscPer = text;
    // More than 100% would turn the amount negative, so both the figure and the box are set back
    // to 100.
    if (per > 100) {
        per = 100;
        v_.DiscPer = QStringLiteral("100");
    }
    v_.DiscountAmt = per > 0 ? fig::amount(v_.Amount * per / 100) : QStringLiteral("0");
    v_.DiscPerEnabled = true;
    // A percentage above 0 closes the amount box; the flags must be set before CalcAmounts, which
    // uses them to choose the source.
    v_.DiscAmtEnabled = per <= 0;
    CalcAmounts();
}

void StockJournalCalc::discountAmountTyped(const QString& text)
{
    v_.DiscountAmt = text;
    // Brings v_.Amount up to date before the percentage is taken from it: 20 on an amount of 200
    // gives 10. The second run below then works with the new flags.
    CalcAmounts();
    const double amount = fig::value(text);
    if (amount > 0)
        v_.DiscPer = v_.Amount != 0 ? fig::amount(amount / v_.Amount * 100) : QStringLiteral("0");
    else
        v_.DiscPer = QStringLiteral("0");
    v_.DiscAmtEnabled = true;
    v_.DiscPerEnabled = amount <= 0;
    CalcAmounts();
}

bool StockJournalCalc::taxModeChosen(sd::Db& db, int taxMode)
{
    if (taxMode == v_.TaxModeIdx)
        return false;
    // The mode is kept even when the user declines or there is no balance yet; the result is true
    // only when the lines were changed.
    v_.TaxModeIdx = taxMode;
    if (v_.Balance <= 0)
        return false;
    if (sd::MsgBox(QStringLiteral("Do you want to change tax percentages automatically. it may affect your bill amount"),
                   sd::MsgButtons::YesNo, sd::MsgIcon::Question) != sd::MsgResult::Yes)
        return false;
    ApplyTaxModeToLines(db);
    return true;
}

void StockJournalCalc::ApplyTaxModeToLines(sd::Db& db)
{
    voucher::ItemGrid& g = v_.msg;
    for (int r = 1; r <= v_.lastLine(); ++r) {
        if (v_.TaxModeIdx == TaxNone) {
            g.setText(r, colTaxPer, QStringLiteral("0"));
            g.setText(r, colCessPer, QStringLiteral("0"));
            g.setText(r, colTaxOnMRP, QStringLiteral("0"));
            continue;
        }
        const auto item = db.first(QStringLiteral("SELECT GSTPER, CSTPER, BlntaxOnMRP, ItemCessPer, PSTPER FROM "
                                                  "tblItemMaster WHERE ItemID = ?"),
                                   {g.rowData(r)});
        // An item that is not found keeps the tax percentage and tax-on-MRP flag already on its
        // line.
        if (item) {
            const bool salesSide = v_.mode == ModeSalesReturn || v_.mode == ModeDeliveryNote;
            const double per = v_.TaxModeIdx == TaxCST ? item->num(QStringLiteral("CSTPER"))
                               : salesSide             ? item->num(QStringLiteral("GSTPER"))
                                                       : item->num(QStringLiteral("PSTPER"));
            g.setText(r, colTaxPer, fig::text(per));
            g.setText(r, colTaxOnMRP, fig::text(item->num(QStringLiteral("BlntaxOnMRP"))));
        }
        double cess = 0;
        // Only lines flagged for tax on MRP get a cess: the item's own percentage in mode 1, the
        // general one in mode 2, otherwise 0.
        if (g.num(r, colTaxOnMRP) == 1) {
            if (AppState.gintCessMode == 1 && item)
                cess = item->num(QStringLiteral("ItemCessPer"));
            else if (AppState.gintCessMode == 2)
                cess = AppState.gdblCessPer;
        }
        g.setText(r, colCessPer, fig::text(cess));
    }
    CalcAmounts();
}

}  // namespace stock
