#pragma once
// The money of a stock voucher: every line's gross, item discount, amount, bill-discount share,
// taxable value, tax (with tax on the free quantity), cess and net amount, and the voucher's
// totals, round-off and balance. Recomputed whole from the grid and the boxes each time; every
// written figure is rounded text that the later steps read back. No dialogs and no database.

#include "stock/engine/StockJournalVoucher.h"

namespace sd {
class Db;
}

namespace stock {

class StockJournalCalc {
public:
    StockJournalCalc(StockJournalVoucher& v, const VchTypeClass& vch) : v_(v), vch_(vch) {}
    void CalcAmounts();
    // "5 % Taxable : 100.00 Tax : 5.00\r\n" per distinct positive tax percentage.
    static QString GetTaxSplitString(const voucher::ItemGrid& msg);
    // The bases an extra-accounts line may apply on, "<Custom>" first.
    static QStringList ApplyOnBases();
    // Every extra-accounts line's value from the voucher total its ApplyOn names ("Taxable",
    // "Tax", "VoucherValue" the net amount, "DiscountAmount" the bill discount, "Cess" the cess
    // box); "<Custom>" lines keep the value typed. CalcAmounts runs it first.
    void FillAccountsTags();

    // The bill discount boxes as their change handlers leave them: the box typed disables the
    // other while it holds more than 0; a percentage above 100 becomes 100.
    void discountPercentTyped(const QString& text);
    void discountAmountTyped(const QString& text);

    // The tax mode changed by the user: with a voucher amount above 0 the user is asked whether
    // the lines' tax and cess percentages follow; on Yes ApplyTaxModeToLines. False when nothing
    // changed on the lines.
    bool taxModeChosen(sd::Db& db, int taxMode);
    // Every line's tax percentage, tax-on-MRP flag and cess percentage from the item master for the
    // voucher's tax mode, then CalcAmounts.
    void ApplyTaxModeToLines(sd::Db& db);

private:
    double rateOf(int r) const;
    StockJournalVoucher& v_;
    const VchTypeClass& vch_;
};

}  // namespace stock
