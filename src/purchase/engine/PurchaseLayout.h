#pragma once
// The purchase item grid's captions and column widths (in twips) as the voucher type and the
// company's switches set them, and the look of the discount boxes by the type's discount mode.
// No widget: the window applies what these return.

#include "purchase/engine/PurchaseVoucher.h"

#include <QStringList>
#include <QVector>

namespace purchase {

// The captions of the 42 columns, by column (the last five have none).
QStringList GridCaptions();

// What the widths depend on besides the voucher type.
struct LayoutInputs {
    int TaxModeIdx = TaxNone;   // cboTaxMode when the window is set up
    bool AutoCalcSRate = false; // chkAutoCalcSRate
};

// The width of every column when the window is set up for the type: the fixed widths with the
// rules of the company's switches applied. Fixed says, per column, whether a switch rule decides
// it (those win over the widths the user left; the others may take the user's).
QVector<int> DefaultWidths(const VchTypeClass& vch, const LayoutInputs& in, QVector<bool>* fixed = nullptr);

// The widths of the excise columns 20 to 23 under a tax mode: shown under "VAT ExDuty" and
// "CST ExDuty", hidden (0) under every other mode.
QVector<int> ExciseWidths(int taxMode);

// The right-click reset: the widths set again from current ones; columns 5, 6, 9, 20 to 23 and
// 39 to 41 keep theirs.
QVector<int> ResetWidths(const VchTypeClass& vch, const LayoutInputs& in, const QVector<int>& current);

// The discount boxes by the type's DiscountMode.
struct DiscountLook {
    bool InvoiceDiscount = true;  // lblDiscount, txtDiscPer and txtDiscountAmt shown
    enum Cash { Unchanged, Enabled, Disabled } CashDiscount = Unchanged;
    int ItemDiscPer = 0, ItemDisc = 0, BillDisc = 0;  // widths of columns 16, 17 and 19
};
DiscountLook DiscountModeLook(int DiscountMode);

// The freight or entry-tax caption: the first 15 characters of the ledger's alias, or the
// fallback when the ledger is not there or has none.
QString LedgerCaption(sd::Db& db, qint64 ledgerId, const QString& fallback);

}  // namespace purchase
