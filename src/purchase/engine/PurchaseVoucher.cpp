/*
 * Turns tax and payment modes into the texts and ledger ids that go with them, and keeps a
 * voucher's state between entries. Clearing wipes the number, id and reference, so the offered
 * numbers must be drawn after it, not before. Those numbers are read from tblPurchase and
 * tblStock, while the log text is built purely from fields already in memory.
 */
#include "purchase/engine/PurchaseVoucher.h"

#include "core/Figures.h"
#include "core/Ids.h"

namespace purchase {

QString taxModeText(int mode)
{
    // Indexed by mode, so the order must follow enum TaxMode: 6 gives "CST C Form".
    static const char* const names[kTaxModes] = {"<None>",     "VAT",        "CST",        "UNREGISTERED",
                                                 "VAT ExDuty", "CST ExDuty", "CST C Form", "TaxOnMRP"};
    return mode >= 0 && mode < kTaxModes ? QString::fromLatin1(names[mode]) : QString();
}

int taxModeOfText(const QString& t)
{
    // Goes through taxModeText so both directions share one name table; " vat " gives 1, and a
    // blank text matches nothing and gives -1.
    for (int i = 0; i < kTaxModes; ++i)
        if (taxModeText(i).compare(t.trimmed(), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

qint64 taxLedgerOf(int mode)
{
    // Any mode outside the three CST ones, even -1 for an unknown text, falls to 38.
    return mode == TaxCST || mode == TaxCSTExDuty || mode == TaxCSTCForm ? 37 : 38;
}

QString mopText(int mop)
{
    switch (mop) {
    case MopCash: return QStringLiteral("Cash");
    case MopCredit: return QStringLiteral("Credit");
    default: return QString();
    }
}

// The voucher and stock dates, tax mode, payment mode and window settings are left as they were.
void PurchaseVoucher::clear()
{
    msg.clearLines();
    VchNo.clear();
    InvID = 0;
    AutoNumber = 0;
    RefNo.clear();
    LoadedDate = LoadedStockDate = QDate();
    // Back to the field's initial ledger, although the party text is emptied.
    PartyID = 101;
    Party.clear();
    DiscPer.clear();
    DiscountAmt.clear();
    DiscPerEnabled = DiscAmtEnabled = true;  // the last voucher's choice of box does not carry over
    CashDisc = OtherExp = EntryTax = CessOnTax = RoundOff = CostFactor = 0;
    OrderDetails.clear();
    GrossAmount = Amount = ItemDisc = AssValue = ExciseDutyTot = EDCessTot = TaxableAmt = NTaxableAmt = TaxAmount =
        CessDisp = NetAmt = QtyTot = SaleAmt = SaleAmtTag = Balance = 0;
    Accounts.clear();
    AccountsAdd = AccountsMinus = AccountsBalance = 0;
    NoteIDs.clear();
    LoadedNoteIDs.clear();
    ReceiptNotes.clear();
    FromReceiptNote = false;
    OrderID = 0;
    ItemBarcodes.clear();
    DiscountLoaded = false;
    Changed = false;
    OldLogText.clear();
}

void PurchaseVoucher::newNumbers(sd::Db& db, const VchTypeClass& vch)
{
    InvID = mdlControlManager::GetNextID(db, QStringLiteral("tblPurchase"), QStringLiteral("InvId"));
    // The number the voucher will most likely take; the save draws it again under its lock.
    const QString next = QString::number(mdlControlManager::GetNextID(
        db, QStringLiteral("tblPurchase"), QStringLiteral("AutoNumber"), QStringLiteral("VchType = ?"), {vch.VchType}));
    switch (vch.numberingCode) {
    case 0:
        VchNo = RefNo = next;
        VchNoEnabled = false;
        break;
    case 1:
        VchNo = RefNo = next;
        VchNoEnabled = true;
        break;
    default:  // custom: the typed number stays
        RefNo = next;
        VchNoEnabled = true;
        break;
    }
    // The next id less one is the highest in use; a next id of 1 gives 0, which becomes 99 below.
    LastBatchID = mdlControlManager::GetNextID(db, QStringLiteral("tblStock"), QStringLiteral("BatchID"),
                                               QStringLiteral("BatchID > 0")) - 1;
    if (LastBatchID <= 0)
        LastBatchID = 99;
}

QString PurchaseVoucher::LogSummary() const
{
    return QStringLiteral("VchNo : ") + VchNo + QStringLiteral(",Party : ") + Party + QStringLiteral(" , Date : ") +
           VchDate.toString(QStringLiteral("dd/MMM/yyyy")) + QStringLiteral(" , BillAmt : ") + fig::amount(Balance);
}

}  // namespace purchase
