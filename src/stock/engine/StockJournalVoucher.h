#pragma once
// Everything the stock journal window shows of one stock voucher, without a widget: the window
// mode (the kind), the item grid (35 text columns), the header, the amount boxes the user types
// and the totals the calculation writes. The six kinds share it: stock adjustment, receipt note,
// delivery note, sales return, purchase return and opening stock.

#include "books/Accounts.h"
#include "books/VchTypeClass.h"
#include "core/VoucherChecks.h"
#include "voucher/ItemGrid.h"

#include <QDate>
#include <QString>
#include <QVector>
#include <limits>

namespace stock {

inline constexpr int kCols = 35;

// The columns of the item grid. The item code and batch code trade places when batch codes serve
// as barcodes (the grid's colItemCode and colBatchCode say where they are).
enum Col {
    colSlNo = 0, colItemName = 2, colSerialNo = 4, colMfgDate = 5, colExpiry = 6, colQtyIn = 7, colQtyOut = 8,
    colFree = 9, colPRate = 10, colSRate = 11, colMRP = 12, colDiscPer = 13, colItemDisc = 14, colAmount = 15,
    colBillDisc = 16, colTaxPer = 17, colTaxable = 18, colTaxAmt = 19, colCessAmt = 20, colCessPer = 21,
    colFreeTax = 22, colNetAmt = 23, colRateInclusive = 24, colScheduleNo = 25, colHSerialNos = 26, colUnit = 27,
    colDescription = 28, colSRateTaxExcl = 29, colProductType = 30, colTaxOnMRP = 31, colBatchHidden = 32,
    colBatchLoaded = 33, colExpiryFlag = 34
};

// The window modes and what each fixes.
enum WinMode {
    ModeNone = 0, ModeStockAdjustment = 2, ModeReceiptNote = 3, ModeDeliveryNote = 4, ModeSalesReturn = 5,
    ModePurchaseReturn = 6, ModeOpeningStock = 7
};
struct Kind {
    int mode;
    int vchTypeID;
    const char* rightsKey;  // the window key of the rights check
    int helpTopic;
};
// nullptr for a mode outside 2 to 7.
const Kind* kindOf(int mode);
// The mode of a fixed voucher type id (0 for another).
int modeOfType(int vchTypeID);
bool hasParty(int mode);          // receipt and delivery notes, returns
bool partyIsSupplier(int mode);   // receipt note, purchase return: the generic party 101
bool hasMopAndTaxMode(int mode);  // returns: MOP; notes and returns: the tax mode
// The days a kind is dated on: an opening stock the day before the year begins, the rest the year.
inline mdlMain::VoucherDays voucherDaysOf(int mode)
{
    return mode == ModeOpeningStock ? mdlMain::VoucherDays::Opening : mdlMain::VoucherDays::Year;
}

enum Mop { MopCash = 0, MopCredit = 1 };
QString mopText(int mop);         // "Cash", "Credit"
enum TaxMode { TaxNone = 0, TaxVAT = 1, TaxCST = 2 };
QString taxModeText(int mode);    // "<None>", "VAT", "CST"
// A stored tax type: "VAT" and "KGST" are VAT, "<None>" and empty none, "CST" CST; -1 for another.
int taxModeOfText(const QString& text);

struct StockJournalVoucher {
    explicit StockJournalVoucher(int winMode = ModeNone);

    int mode = ModeNone;
    voucher::ItemGrid msg{kCols};

    // Identity
    QString VchNo;            // txtVchNo
    qint64 VchID = 0;         // txtVchNo's tag: the saved voucher's id (0 for a new one until saved)
    qint64 AutoNum = 0;       // the running number of a reopened voucher
    QString ProposedVchNo;    // the number offered to a new voucher
    bool EditMode = false;    // MblnEditMode
    QDate VchDate;            // dtpVchDate
    QDate LoadedDate;         // dtpVchDate's tool tip: the date a reopened voucher had
    // Where stepping starts: the saved voucher's id; a new voucher stands after every saved one.
    qint64 stepFrom() const { return EditMode ? VchID : std::numeric_limits<qint64>::max(); }

    // Header
    qint64 PartyID = 0;       // txtParty's tag
    QString Party;            // txtParty
    QString Address;          // lblAddress
    int MOP = MopCash;
    int TaxModeIdx = TaxNone;
    qint64 SalesManID = 0;
    QString RefNo;            // txtRefNo (stored as Narration)
    QString UserNarration;    // txtUserNarration
    bool Damaged = false;     // chkDamagedStock
    bool Processed = false;   // chkProcessed
    qint64 FreightLedger = 23;  // lblOtherExpense's tag

    // The bill discount boxes as shown; the one typed last disables the other.
    QString DiscPer, DiscountAmt;
    bool DiscPerEnabled = true, DiscAmtEnabled = true;
    // Boxes the user types.
    double OtherExp = 0, CashDisc = 0, RoundOff = 0;
    double CessBox = 0;       // txtCessOnTax: typed in receipt notes, the lines' cess in the other kinds with tax
    // Round-off of sales returns (company settings); 0 none, 4 typed, else computed by that mode.
    int RoundOffMode = 0;
    double RoundOffUnit = 0.5;
    bool CustomerRates = false;  // sales returns priced at the customer's own rates

    // Totals the calculation writes, rounded to the amount decimals.
    double GrossAmount = 0, Amount = 0, ItemDisc = 0, TaxableAmt = 0, NTaxableAmt = 0, TaxAmount = 0, NetAmt = 0,
           SalesTag = 0, Sales = 0, Balance = 0;
    double QtyIn = 0, QtyOut = 0;
    QString TaxSplit;         // lblTaxSplit
    QString QtyTotals;        // lblQOH: "n(In)m(Out)"

    // The stock rows a batch text scanned into the batch-as-barcode layout matched, when it
    // matched several: offered to choose the line's sales rate, MRP and cost from.
    struct RateChoice {
        qint64 StockID = 0;
        double SRate = 0, MRP = 0, CRate = 0;
    };
    QVector<RateChoice> RateChoices;

    // Extra accounts and their totals.
    QVector<mdlAccounts::ExtraAccountLine> Accounts;
    double AccountsAdd = 0, AccountsMinus = 0, AccountsBalance = 0;

    // Bill-wise settlement of a reopened return: the bills it settled.
    QString AgeingIDs;
    QString BillWiseDetails, BillWiseTag;

    QString LogOldData;       // the summary of the voucher as opened
    QString OpenedSnapshot;   // the window's snapshot as opened

    // A new empty voucher: lines, boxes and totals cleared (mode and party kept).
    void clear();
    // Lines: rows 1 .. rows()-2.
    int lastLine() const { return msg.rows() - 2; }
    // "VchNo : n,Party : p , Date : d , BillAmt : a" as the user log keeps it.
    QString LogSummary() const;
    // The batch cell's column and the item code's, by the layout.
    int colBatch() const { return msg.colBatchCode; }
    int colItemCode() const { return msg.colItemCode; }
    // Batch code in column 1 and item code in 3 when batch codes serve as barcodes.
    void setLayout(bool batchCodeAsBarcode);
};

}  // namespace stock
