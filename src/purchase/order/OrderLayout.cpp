/*
 * Computes the order grid's column widths from the company's switches, where a width of 0 hides a
 * column. One function builds the widths from nothing, while the other two copy the current widths
 * and overwrite some of them. They keep no state and return a new vector, so a caller has to apply
 * the result itself.
 */
#include "purchase/order/OrderLayout.h"

namespace orders {

namespace {
constexpr int kSlNoWidth = 480;  // the line number's design width
constexpr int kMRPWidth = 900;
constexpr int kSerialWidth = 1900;
}  // namespace

QVector<int> BaseWidths(const OrderSettings& s, const LayoutSwitches& in)
{
    // Starts at 0 throughout, so a column not named below is hidden.
    QVector<int> w(kCols, 0);
    w[colSlNo] = kSlNoWidth;
    w[colItemCode] = 2000;
    w[colItemName] = s.InvoiceDiscount ? 2600 : 2500;
    w[colMRP] = kMRPWidth;
    w[colQty] = 800;
    w[colFree] = s.FreeSales ? 500 : 0;
    w[colRate] = 800;
    w[colDiscPer] = s.InvoiceDiscount ? 0 : 600;
    w[colDiscAmt] = s.InvoiceDiscount ? 0 : 900;
    w[colTaxPer] = in.TaxEnabled ? 600 : 0;
    w[colTaxShown] = in.TaxEnabled ? 1000 : 0;
    w[colNetAmt] = 1000;
    w[colAmount] = 1000;
    w[colSerialNos] = in.SerialColumn ? kSerialWidth : 0;
    return w;
}

QVector<int> OpeningWidths(const OrderSettings& s, const LayoutSwitches& in, const QVector<int>& current)
{
    QVector<int> w = current;
    // A shorter saved vector is filled up with zeros, which keeps the column indexes below in
    // range.
    w.resize(kCols);
    for (int c : {int(colPRate), int(colDescription), int(colItemName2), int(colAstAmt)})
        w[c] = 0;
    // A width the user left is kept if positive; a column hidden until now gets the default.
    w[colSerialNos] = in.SerialColumn ? (w[colSerialNos] > 0 ? w[colSerialNos] : kSerialWidth) : 0;
    w[colDiscPer] = s.InvoiceDiscount ? 0 : 600;
    w[colDiscAmt] = s.InvoiceDiscount ? 0 : 900;
    w[colTaxPer] = in.TaxEnabled ? 600 : 0;
    w[colTaxShown] = in.TaxEnabled ? 1000 : 0;
    w[colFree] = s.FreeSales ? 500 : 0;
    return w;
}

QVector<int> ResetWidths(const OrderSettings& s, const LayoutSwitches& in, const QVector<int>& current)
{
    QVector<int> w = current;
    w.resize(kCols);
    // The clearing must come first, as the widths set below would otherwise be lost.
    for (int c = colRateInclusive; c <= colUnit; ++c)
        w[c] = 0;
    // The serial numbers are entered in their column when they are tracked: it stays.
    if (in.SerialColumn)
        w[colSerialNos] = current.value(colSerialNos) > 0 ? current.value(colSerialNos) : kSerialWidth;
    w[colItemCode] = 2000;
    w[colItemName] = s.InvoiceDiscount ? 2600 : 2500;
    w[colQty] = 800;
    w[colFree] = s.FreeSales ? 500 : 0;
    w[colRate] = 800;
    w[colDiscPer] = s.InvoiceDiscount ? 0 : 1000;
    w[colDiscAmt] = s.InvoiceDiscount ? 0 : 1000;
    w[colNetAmt] = 1000;
    if (in.TaxEnabled) {
        w[colTaxPer] = 600;
        w[colTaxShown] = 900;
    }
    return w;
}

}  // namespace orders
