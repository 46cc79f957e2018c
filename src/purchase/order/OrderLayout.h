#pragma once
// The order grid's column widths (in twips) as the company's switches set them: the widths the
// window opens with, the ones it forces over what the user left, and the right-button reset.
// No widget: the window applies what these return.

#include "purchase/order/OrderVoucher.h"

#include <QVector>

namespace orders {

// What the widths depend on besides the company's order settings.
struct LayoutSwitches {
    bool TaxEnabled = false;   // gblnTaxEnabled
    bool SerialColumn = false; // serial numbers are typed into their own column
};

// The widths the grid starts from, before the user's own come back.
QVector<int> BaseWidths(const OrderSettings& s, const LayoutSwitches& in);

// The widths after the user's (current) ones were restored: the work columns stay hidden and
// the columns the switches decide take their widths again, whatever the user left.
QVector<int> OpeningWidths(const OrderSettings& s, const LayoutSwitches& in, const QVector<int>& current);

// The right button: the default widths of the entry columns; the others keep theirs.
QVector<int> ResetWidths(const OrderSettings& s, const LayoutSwitches& in, const QVector<int>& current);

}  // namespace orders
