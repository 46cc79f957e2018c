/*
 * Decides the captions and column widths of the purchase grid from the voucher type, the
 * application switches and the tax mode. DefaultWidths builds a full set from nothing and can
 * report which columns a rule governs, while ResetWidths works over the widths in use. Both take
 * the discount columns from DiscountModeLook and the sales rate percentage from srateWidth, so a
 * change there reaches both. A width of 0 hides a column. LedgerCaption stands apart and reads a
 * ledger's short name for a caption.
 */
#include "purchase/engine/PurchaseLayout.h"

#include "core/AppState.h"

namespace purchase {

// The position in the array is the column number, so a caption put in or taken out shifts all that
// follow. Empty entries hold the place of columns without a heading.
QStringList GridCaptions()
{
    static const char* const captions[kCols] = {
        "", "ItemCode", "ItemName", "BatchCode", "SerialNos", "MfgDate", "Expiry", "Qty", "Free", "PackInBox",
        "RateInclusive", "PRate", "CRate", "SRate%", "SRate", "MRP", "Item Discount%", "Item Discount", "Amount",
        "BillDisc", "Assessable Value", "ExiseDuty%", "ED Amt", "ED Cess", "TaxableAmount", " TaxPer", "TaxAmount",
        " CessPer", "CessAmt", "FreeTax", "NetAmount", "MRPPer", "HSerialNos", "UsedBatch", "BlnMNFBatchCode",
        "BlnTaxONMRP", "cBatchCodeHidden", "", "", "", "", ""};
    QStringList out;
    for (const char* c : captions)
        out << QString::fromLatin1(c);
    return out;
}

// Only what differs from DiscountLook's own defaults is set. Mode 1 shows the two item discount
// columns, mode 2 adds the bill discount to them, and mode 3 shows the bill discount and the item
// amount without its percentage.
DiscountLook DiscountModeLook(int mode)
{
    DiscountLook l;
    switch (mode) {
    case 0: l.BillDisc = 1000; break;
    case 1:
        l.InvoiceDiscount = false;
        l.CashDiscount = DiscountLook::Enabled;
        l.ItemDisc = l.ItemDiscPer = 1000;
        break;
    case 2:
        l.CashDiscount = DiscountLook::Enabled;
        l.BillDisc = l.ItemDisc = l.ItemDiscPer = 1000;
        break;
    case 3:
        l.CashDiscount = DiscountLook::Enabled;
        l.BillDisc = l.ItemDisc = 1000;
        break;
    case 4:
        l.InvoiceDiscount = false;
        l.CashDiscount = DiscountLook::Disabled;
        break;
    default: break;  // an unknown mode shows no discount column
    }
    return l;
}

namespace {
// Both switches are needed: without batch codes the column stays hidden even when the sales rate
// is calculated automatically.
int srateWidth(const LayoutInputs& in)
{
    return in.AutoCalcSRate && AppState.gblnBatchCode ? 500 : 0;
}
}  // namespace

// The four widths stand in grid order from colAssValue on, and DefaultWidths relies on that order.
// The zeros must be returned too, so that leaving an excise mode hides the columns.
QVector<int> ExciseWidths(int taxMode)
{
    if (taxMode == TaxVATExDuty || taxMode == TaxCSTExDuty)
        return {1000, 500, 1500, 1000};
    return {0, 0, 0, 0};
}

// Columns named nowhere below stay at 0 and are not marked as fixed.
QVector<int> DefaultWidths(const VchTypeClass& vch, const LayoutInputs& in, QVector<bool>* fixed)
{
    QVector<int> w(kCols, 0);
    QVector<bool> byRule(kCols, false);
    // The rule mark sticks: a later plain width for the same column would change its width but not
    // clear the mark.
    const auto set = [&](int c, int twips, bool rule) {
        w[c] = twips;
        byRule[c] = byRule[c] || rule;
    };
    // The plain widths of the table.
    for (const auto& [c, t] : {std::pair{0, 500}, {1, 1000}, {2, 1000}, {7, 800}, {8, 500}, {11, 1000}, {12, 800},
                               {14, 500}, {15, 800}, {18, 1000}, {24, 1000}, {30, 1200}})
        set(c, t, false);
    // Columns a switch decides; these win over the widths the user left.
    set(colPackInBox, vch.blnUnitConversion ? 1800 : 0, true);
    set(colSerialNos, AppState.gintSerialNoMode > 0 ? 1500 : 0, true);
    set(colBatchCode, AppState.gblnBatchCode ? 1500 : 0, true);
    set(colMfgDate, AppState.gblnExpiry ? 1000 : 0, true);
    set(colExpiry, AppState.gblnExpiry ? 1000 : 0, true);
    set(colTaxPer, AppState.gblnTaxEnabled ? 600 : 0, true);
    set(colTaxAmt, AppState.gblnTaxEnabled ? 900 : 0, true);
    // Hidden by rule here even with tax enabled, whereas ResetWidths can show the cess amount.
    for (int c : {int(colCessPer), int(colCessAmt), 37, 38, 39, 40})
        set(c, 0, true);
    const QVector<int> excise = ExciseWidths(in.TaxModeIdx);
    for (int i = 0; i < excise.size(); ++i)
        set(colAssValue + i, excise[i], true);
    const DiscountLook d = DiscountModeLook(vch.DiscountMode);
    set(colItemDiscPer, d.ItemDiscPer, true);
    set(colItemDisc, d.ItemDisc, true);
    set(colBillDisc, d.BillDisc, true);
    set(colSRatePer, srateWidth(in), true);
    // The rate-inclusive cell takes its editor under this switch: it is shown as the reset shows it.
    set(colRateInclusive, vch.BlnChangeTaxInclExcl ? 1500 : 0, true);
    if (fixed)
        *fixed = byRule;
    return w;
}

// Columns not named here keep their current width, among them the two dates, PackInBox and the
// four excise columns.
QVector<int> ResetWidths(const VchTypeClass& vch, const LayoutInputs& in, const QVector<int>& current)
{
    QVector<int> w = current;
    // A shorter saved list is lengthened first, since the writes below go by fixed column numbers.
    w.resize(kCols);
    const bool batch = AppState.gblnBatchCode, tax = AppState.gblnTaxEnabled;
    for (const auto& [c, t] : {std::pair{0, 500}, {1, 1000}, {2, 1000}, {7, 800}, {8, 500}, {11, 1000}, {12, 800},
                               {14, 800}, {15, 800}, {18, 1000}, {24, 1000}, {30, 1200}})
        w[c] = t;
    w[colBatchCode] = batch ? 1500 : 0;
    w[colSerialNos] = AppState.gintSerialNoMode > 0 ? 1500 : 0;
    w[colRateInclusive] = vch.BlnChangeTaxInclExcl ? 1500 : 0;
    w[colSRatePer] = srateWidth(in);
    w[colTaxPer] = tax ? 600 : 0;
    w[colTaxAmt] = tax ? 900 : 0;
    w[colCessAmt] = tax ? 800 : 0;
    w[colCessPer] = 0;
    for (int c : {29, 31, 32, 33, 35, 36, 37, 38})
        w[c] = 0;
    w[colMnfBatch] = batch ? 500 : 0;
    // Must follow the tax widths above, as it overrides them: with tax on, the cess amount is 800
    // wide, but falls back to 0 when gintCessMode is 0.
    if (AppState.gintCessMode == 0)
        w[colCessAmt] = w[colCessPer] = 0;
    const DiscountLook d = DiscountModeLook(vch.DiscountMode);
    w[colItemDiscPer] = d.ItemDiscPer;
    w[colItemDisc] = d.ItemDisc;
    w[colBillDisc] = d.BillDisc;
    return w;
}

// The alias is cut to 15 characters to fit a caption. A missing ledger or an empty alias gives the
// fallback, which is not cut.
QString LedgerCaption(sd::Db& db, qint64 ledgerId, const QString& fallback)
{
    const QVariant alias = db.scalar(QStringLiteral("SELECT LAliasName FROM tblLedger WHERE LID = ?"), {ledgerId});
    const QString t = alias.toString().left(15);
    return t.isEmpty() ? fallback : t;
}

}  // namespace purchase
