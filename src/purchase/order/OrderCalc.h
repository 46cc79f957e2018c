#pragma once
// The money of an order: a line's cells while one of them is typed, and every line's tax cells
// and the order's totals. Orders post nothing, so the figures live in the grid and the totals
// only, from which the save and the print take them.

#include "purchase/order/OrderVoucher.h"

namespace orders {

class OrderCalc {
public:
    // FreeTax: the voucher type taxes the free quantity too.
    OrderCalc(OrderVoucher& v, const OrderSettings& s, bool FreeTax) : v_(v), s_(s), freeTax_(FreeTax) {}

    // The editor of cell (row, col) now holds text: quantity to item discount take it; the line's
    // discount, tax and amount follow, then the totals. text comes back changed when the cell
    // refuses it (a discount above 100 % on a rate without tax becomes 100).
    void cellTyped(int row, int col, QString& text);
    // Recomputes every line's tax cells and every total.
    void CalcAmounts();
    // The line's rate is below the item's purchase rate (the window marks the cell).
    bool belowPurchaseRate(int row) const;

private:
    double excl(double amount, double taxPer, double cessPer) const;
    OrderVoucher& v_;
    const OrderSettings& s_;
    bool freeTax_;
};

}  // namespace orders
