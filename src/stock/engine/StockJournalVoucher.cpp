/*
 * Holds the fixed facts of the six stock voucher kinds and the layout, reset and log text of the
 * voucher state. The lookups by mode and by type id both scan one table, and the texts for payment
 * and tax mode are derived by small mappings. A voucher is constructed in the plain column layout;
 * setLayout can switch it, and clear empties it for the next entry without touching that choice.
 */
#include "stock/engine/StockJournalVoucher.h"

#include "core/Figures.h"

#include <QLocale>

namespace stock {

namespace {
// A kind absent from this table gets nullptr from kindOf and ModeNone from modeOfType.
const Kind kKinds[] = {
    {ModeStockAdjustment, VchKind::StockAdjustment, "Stock Adjustment", 177},
    {ModeReceiptNote, VchKind::ReceiptNote, "Receipt Note", 164},
    {ModeDeliveryNote, VchKind::DeliveryNote, "Delivery Note", 129},
    {ModeSalesReturn, VchKind::SalesReturn, "Sales Return", 171},
    {ModePurchaseReturn, VchKind::PurchaseReturn, "Purchase Return", 156},
    {ModeOpeningStock, VchKind::OpeningStock, "Opening Stock", 191},
};
}  // namespace

const Kind* kindOf(int mode)
{
    for (const Kind& k : kKinds)
        if (k.mode == mode)
            return &k;
    return nullptr;
}

int modeOfType(int vchTypeID)
{
    for (const Kind& k : kKinds)
        if (k.vchTypeID == vchTypeID)
            return k.mode;
    return ModeNone;
}

bool hasParty(int mode)
{
    return mode == ModeReceiptNote || mode == ModeDeliveryNote || mode == ModeSalesReturn || mode == ModePurchaseReturn;
}

bool partyIsSupplier(int mode)
{
    return mode == ModeReceiptNote || mode == ModePurchaseReturn;
}

bool hasMopAndTaxMode(int mode)
{
    return mode == ModeSalesReturn || mode == ModePurchaseReturn;
}

QString mopText(int mop)
{
    // Any value other than MopCredit reads as Cash.
    return mop == MopCredit ? QStringLiteral("Credit") : QStringLiteral("Cash");
}

QString taxModeText(int mode)
{
    switch (mode) {
    case TaxVAT:
        return QStringLiteral("VAT");
    case TaxCST:
        return QStringLiteral("CST");
    default:
        return QStringLiteral("<None>");
    }
}

int taxModeOfText(const QString& text)
{
    // Case and outer spaces don't matter: " kgst " gives TaxVAT, which taxModeText then writes
    // back as VAT.
    const QString t = text.trimmed().toUpper();
    if (t.isEmpty() || t == u"<NONE>")
        return TaxNone;
    if (t == u"VAT" || t == u"KGST")
        return TaxVAT;
    if (t == u"CST")
        return TaxCST;
    // Kept apart from TaxNone so that a caller can tell an unknown text from no tax.
    return -1;
}

StockJournalVoucher::StockJournalVoucher(int winMode) : mode(winMode)
{
    setLayout(false);
}

void StockJournalVoucher::setLayout(bool batchCodeAsBarcode)
{
    // Only the column numbers change here; cells already filled are not moved.
    msg.colItemCode = batchCodeAsBarcode ? 3 : 1;
    msg.colBatchCode = batchCodeAsBarcode ? 1 : 3;
    msg.colSerialNo = colSerialNo;
}

// Besides mode and party, the voucher date, tax mode, freight ledger, round-off settings and
// customer-rates flag also survive.
void StockJournalVoucher::clear()
{
    msg.clearLines();
    VchNo.clear();
    VchID = AutoNum = 0;
    ProposedVchNo.clear();
    EditMode = false;
    LoadedDate = QDate();
    MOP = MopCash;
    SalesManID = 0;
    RefNo.clear();
    UserNarration.clear();
    Address.clear();
    Damaged = Processed = false;
    DiscPer.clear();
    DiscountAmt.clear();
    // Both boxes open again, since typing in one disables the other.
    DiscPerEnabled = DiscAmtEnabled = true;
    OtherExp = CashDisc = RoundOff = CessBox = 0;
    GrossAmount = Amount = ItemDisc = TaxableAmt = NTaxableAmt = TaxAmount = NetAmt = SalesTag = Sales = Balance = 0;
    QtyIn = QtyOut = 0;
    TaxSplit.clear();
    QtyTotals.clear();
    RateChoices.clear();
    Accounts.clear();
    AccountsAdd = AccountsMinus = AccountsBalance = 0;
    // A new voucher settles nothing yet: what a voucher opened before settled is not its own.
    AgeingIDs.clear();
    BillWiseDetails.clear();
    BillWiseTag.clear();
    LogOldData.clear();
    OpenedSnapshot.clear();
}

QString StockJournalVoucher::LogSummary() const
{
    // The bill amount is Balance as last calculated, so the totals must be current before this is
    // called.
    return QStringLiteral("VchNo : ") + VchNo + QStringLiteral(",Party : ") + Party + QStringLiteral(" , Date : ") +
           QLocale::c().toString(VchDate, QStringLiteral("dd/MMM/yyyy")) + QStringLiteral(" , BillAmt : ") +
           fig::amount(Balance);
}

}  // namespace stock
