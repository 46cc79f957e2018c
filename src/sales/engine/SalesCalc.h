#pragma once
// The bill calculation: every line of the item grid and the bill totals, from the grid and the
// discount and charge boxes. Each written amount is rounded to the company's amount decimals
// before a later step reads it, as the window keeps its figures as formatted text.

#include "sales/engine/SalesBill.h"

namespace sales {

class SalesCalc {
public:
    SalesCalc(SalesBill& bill, const VchTypeClass& vch) : b_(bill), vch_(vch) {}
    // With cost-rate modes 1 and 3 the bill's charges, discounts and round-off are spread over the
    // lines' sale rates; the counter keeps each line's own sale rate.
    bool SpreadBillChargesOverSaleRates = true;
    // Recomputes every line and every total of the bill.
    void CalcAmounts();
    // Taxable, tax and cess per distinct positive tax percentage, one line each.
    static QString GetTaxSplitString(const ItemGrid& msg);
    // Bases of the extra-accounts lines from the totals, then their amounts and net.
    void FillAccountsTags();
    void CalcAccounts();

private:
    double effectiveRate(int r) const;
    bool inclusive(int r) const;  // the line's rate includes its tax
    double taxExclusiveRate(int r, double effRate) const;
    SalesBill& b_;
    const VchTypeClass& vch_;
};

}  // namespace sales
