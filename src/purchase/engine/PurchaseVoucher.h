#pragma once
// Everything the purchase window shows of one supplier invoice, without a widget: the item grid
// (42 text columns, the sales grid model), the header, the amount boxes the user types and the
// totals the calculation writes. The window binds its controls to one of these; the calculation,
// the lookups and the save work on it.

#include "books/Accounts.h"
#include "books/VchTypeClass.h"
#include "voucher/ItemGrid.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace purchase {

inline constexpr int kCols = 42;

// The columns of the item grid; other parts of the window address them by these numbers.
enum Col {
    colSlNo = 0, colItemCode = 1, colItemName = 2, colBatchCode = 3, colSerialNos = 4, colMfgDate = 5, colExpiry = 6,
    colQty = 7, colFree = 8, colPackInBox = 9, colRateInclusive = 10, colPRate = 11, colCRate = 12, colSRatePer = 13,
    colSRate = 14, colMRP = 15, colItemDiscPer = 16, colItemDisc = 17, colAmount = 18, colBillDisc = 19,
    colAssValue = 20, colEDPer = 21, colEDAmt = 22, colEDCess = 23, colTaxable = 24, colTaxPer = 25, colTaxAmt = 26,
    colCessPer = 27, colCessAmt = 28, colFreeTax = 29, colNetAmt = 30, colMRPPer = 31, colHSerialNos = 32,
    colUsedBatch = 33, colMnfBatch = 34, colTaxOnMRP = 35, colBatchHidden = 36, colBoardRate = 37,
    colMfgBarcode = 38, colExpiryFlag = 39, colExpiryDays = 40, colLocked = 41
};

// The tax modes of cboTaxMode, by index.
enum TaxMode {
    TaxNone = 0, TaxVAT = 1, TaxCST = 2, TaxUnregistered = 3, TaxVATExDuty = 4, TaxCSTExDuty = 5, TaxCSTCForm = 6,
    TaxOnMRP = 7
};
inline constexpr int kTaxModes = 8;
QString taxModeText(int mode);        // "<None>", "VAT", ... "TaxOnMRP"
int taxModeOfText(const QString& t);  // -1 when unknown
// Purchase tax of a mode: 37 under the CST modes, 38 under the others.
qint64 taxLedgerOf(int mode);

// Modes of payment of cboMOP; -1 is none chosen.
enum Mop { MopNone = -1, MopCash = 0, MopCredit = 1 };
QString mopText(int mop);  // "Cash", "Credit", "" for none

struct PurchaseVoucher {
    voucher::ItemGrid msg{kCols};

    // Identity
    QString VchNo;             // txtVchNo: the invoice number
    qint64 InvID = 0;          // txtVchNo's tag: the voucher id (offered for a new voucher, own id when loaded)
    qint64 AutoNumber = 0;     // the running number of a loaded voucher
    bool VchNoEnabled = true;
    QString RefNo;             // txtRefNo
    QDate VchDate;             // dtpVchDate
    QDate LoadedDate;          // dtpVchDate's tooltip: the date a loaded voucher had
    QDate StockDate;           // dtpStockdate
    QDate LoadedStockDate;     // the stock date a loaded voucher had

    // Header lists
    int TaxModeIdx = TaxNone;
    int MOP = MopCash;
    qint64 PartyID = 101;      // cboParty's tag: the supplier's ledger
    QString Party;

    // The bill discount boxes: texts as shown; the one typed last disables the other.
    QString DiscPer, DiscountAmt;
    bool DiscPerEnabled = true, DiscAmtEnabled = true;
    // The amount boxes the user types.
    double CashDisc = 0, OtherExp = 0, EntryTax = 0, CessOnTax = 0, RoundOff = 0, CostFactor = 0;
    QString OrderDetails;      // txtOrderDetails: narration and order details

    // Totals the calculation writes (labels), rounded to the amount decimals.
    double GrossAmount = 0, Amount = 0, ItemDisc = 0, AssValue = 0, ExciseDutyTot = 0, EDCessTot = 0,
           TaxableAmt = 0, NTaxableAmt = 0, TaxAmount = 0, CessDisp = 0, NetAmt = 0, QtyTot = 0, SaleAmt = 0,
           SaleAmtTag = 0, Balance = 0;
    // Extra accounts: the lines and their net (added), with the sums of the added and subtracted ones.
    QVector<mdlAccounts::ExtraAccountLine> Accounts;
    double AccountsAdd = 0, AccountsMinus = 0, AccountsBalance = 0;

    // Receipt notes the lines came from.
    QString NoteIDs;               // as kept with lstReceiptNote (its tag)
    QString LoadedNoteIDs;         // the ids the voucher had when it was loaded
    QVector<qint64> ReceiptNotes;  // the chosen entries of lstReceiptNote
    bool FromReceiptNote = false;
    // The purchase order the lines came from (0 none): the save delivers it.
    qint64 OrderID = 0;
    // Manufacturer barcodes the batch panel gives items; written by the save, in its unit of work.
    struct ItemBarcode {
        qint64 ItemID = 0;
        QString Barcode;
        bool Replace = false;  // the item had another barcode and the user chose to replace it
    };
    QVector<ItemBarcode> ItemBarcodes;

    // Window values the calculation and the save read.
    bool DiscountLoaded = false;   // a reopened voucher's item discounts are amounts, made percents once
    bool AutoCalcSRate = false;    // chkAutoCalcSRate
    bool EditSRatePer = false;     // chkeditSratePer
    bool Changed = false;          // mblnChanged
    QString OldLogText;            // the before description of a loaded voucher
    qint64 FreightLedger = 41, EntryTaxLedger = 41;
    qint64 LastBatchID = 99;       // lngbatchCode
    QString ExpiryFormat = QStringLiteral("MMM-yy");  // dates by month, or "dd-MMM-yy" by day

    // A new empty voucher: lines, boxes and totals cleared (the grid's captions and widths kept).
    void clear();
    // The numbers a new voucher of the type is offered: the next voucher id, and by the type's
    // numbering (0 automatic locked, 1 automatic editable, 2 custom) the invoice number, whether
    // it may be typed and the reference number; the highest batch id of stock (99 without any).
    void newNumbers(sd::Db& db, const VchTypeClass& vch);
    // "VchNo : n,Party : p , Date : d , BillAmt : a" as the user log keeps it.
    QString LogSummary() const;
    // Lines: rows 1 .. rows()-2.
    int lastLine() const { return msg.rows() - 2; }
};

}  // namespace purchase
