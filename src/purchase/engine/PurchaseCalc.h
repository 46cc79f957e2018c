#pragma once
// The money of a purchase voucher: every line's gross, discounts, excise, taxable value, tax,
// net amount and cost rate (with the bill's extra costs spread over the lines), the automatic
// sales rate and MRP, and the totals. Recomputed whole from the grid and the amount boxes each
// time; every written figure is rounded text that the later passes read back.

#include "purchase/engine/PurchaseVoucher.h"

namespace purchase {

class PurchaseCalc {
public:
    PurchaseCalc(PurchaseVoucher& v, const VchTypeClass& vch) : v_(v), vch_(vch) {}
    void CalcAmounts();
    // Reloads every line's tax percent for the tax mode from the item master, then recomputes.
    void ChangeTaxPercentages(sd::Db& db);
    // The bill discount boxes as their Change handlers leave them (the typed box disables the other).
    void discountPercentTyped(const QString& text);
    void discountAmountTyped(const QString& text);
    // A figure typed in a grid cell, copied in as it is typed, with what follows it at once: the
    // sales rate from a margin or MRP, the discount percent from a discount amount, a discount
    // percent kept to 100. text comes back as the box must show it. The totals are not
    // recomputed here (CalcAmounts does that). False for a column not copied while typing.
    bool cellTyped(int row, int col, QString& text);

private:
    double rateOf(int r) const;  // the purchase rate without tax
    PurchaseVoucher& v_;
    const VchTypeClass& vch_;
};

}  // namespace purchase
