#pragma once
// Saving a purchase voucher, on the voucher save (voucher/VoucherSave.h): the checks in their
// order, then the voucher row, its lines with their stock receipts, the postings, ageing, extra
// accounts and the user-log row in one unit of work (the caller's when it holds one). An edited
// voucher is removed first and written again under its own id and running number. The id comes
// from the engine; only the running number is drawn under the type's lock, as the voucher row
// is written. The keys on tblPurchase make any collision fail and roll back instead of writing
// a duplicate.

#include "books/Accounts.h"
#include "books/KeptMovements.h"
#include "books/OrderFulfilment.h"
#include "books/Stock.h"
#include "purchase/engine/PurchaseVoucher.h"
#include "voucher/VoucherSave.h"

#include <functional>
#include <memory>
#include <optional>

namespace purchase {

// One line row of a voucher kept in the purchase tables, as every kind stored there writes it.
struct PurchaseLineRow {
    int SLNO = 0;
    qint64 InvID = 0, ItemId = 0;
    double FreeQty = 0, Qty = 0;
    QString BAtch;
    double Prate = 0, Srate = 0, MRP = 0, TaxPer = 0, TaxAmount = 0, Amount = 0;
    QString HSerialNos, SerialNos, BatchCode;
    double Discount = 0;
    int RateInclusive = 0;
    double CostRate = 0;
    int BlnTaxONMRP = 0, BlnMNFCode = 0;
    double ItaxableAmount = 0, ItemDiscount = 0, ItemDiscountPer = 0, iCessPer = 0, NetAmount = 0, EDPer = 0, EDAmt = 0,
           EDCessAmt = 0;
    QDate expirydate, mfgdate;
    double Conversion = 1;
    // Which side of a repacking the line is on (0 packed goods in, 1 raw material out); none for
    // a purchase.
    QVariant stockID;
};

// The header row of such a voucher: the columns every kind fills. The number, running number
// and sort number are drawn by the save's RunningNumber.
struct PurchaseHeaderRow {
    qint64 InvId = 0;
    QString InvNo;
    qint64 AutoNumber = 0;
    QDate InvDate, StockDate;
    QString VchType, MOP, TaxTYpe, Party, refNo, OrderDet, NoteIDS;
    qint64 LedgerId = 0, VchTypeID = 0, OrderID = 0;
    double Discount = 0, OtherExpense = 0, TAx = 0, BillAmount = 0, EntryTax = 0, RoundOff = 0, CostFactor = 0,
           TaxableAmount = 0, NonTaxableAmount = 0, CessOnTax = 0, Accounts = 0, CashDiscount = 0, DiscPer = 0,
           GrossAmount = 0, ItemDiscountTotal = 0, AssValue = 0, EDAmtTot = 0, EDCessAmtTot = 0;
};

class PurchaseSave : public voucher::VoucherSave {
public:
    // The row writers of the purchase tables: the header's columns for RunningNumber::writeNumbered
    // and the lines in one statement. No other code writes rows into these tables.
    static voucher::RunningNumber::Columns HeaderColumns(const PurchaseHeaderRow& h);
    static void WriteLineRows(sd::Db& db, const QVector<PurchaseLineRow>& lines);

    PurchaseSave(sd::Db& db, PurchaseVoucher& v, VchTypeClass& vch);

    // The caller holds the transaction (maintenance tools): the save joins it and a failure rolls
    // the caller's transaction back with the voucher.
    bool bLNsUPRESSbEGINTRANS = false;
    // Gives a new voucher's lines their final batch codes before anything is written.
    std::function<void()> ReAssignBatchCodes;
    // Runs after the lines are written, before the postings (tests force a failure through it).
    std::function<void()> afterLinesHook;
    // The window's snapshot kept with the user-log row.
    QString windowSnapshot;

    // Focus on a refusal: "txtVchNo", "cboMOP", "cboParty", "dtpVchDate", "dtpStockdate", "msg"
    // (with the grid cell).
    Result cmdSave() { return run(); }

    // Removes a saved voucher's rows and stock movements and reopens the receipt notes it came
    // from. Throws on failure; the caller's transaction rolls back.
    static void RemoveVoucherRows(sd::Db& db, const QString& VchType, qint64 InvID, const QString& NoteIDs);
    // Deletes a saved voucher whole (rows, stock, postings, ageing, extra accounts) with its
    // user-log row in one transaction. False (and "Entry deletion terminated abnormally" shown)
    // when it failed; nothing is removed then.
    static bool DeleteEntry(sd::Db& db, const VchTypeClass& vch, const PurchaseVoucher& v,
                            const QString& snapshot = QString());
    // The header of saved voucher InvID as a delete needs it (number, party, dates, amount,
    // receipt notes); false when it is not there.
    static bool LoadHeader(sd::Db& db, qint64 InvID, PurchaseVoucher& v);

    // An expiry or manufacturing date as typed ("dd/MMM/yyyy", "Jun/2025", "06/2025"): with
    // dates by month it is the last day of the month typed; invalid when it is no date.
    static QDate lineDate(const QString& text, bool byDay);

private:
    void keep() override;
    void restore() override;
    QVector<VoucherDate> dates() const override;
    bool checks() override;
    bool editing() const override { return vch_.blnEditMode; }
    void removeOld() override;
    void drawIds() override;
    void writeRows() override;
    void logRow() override;
    Proof proof() const override;
    bool numberOnServer() const override { return true; }
    void tellFailure(const sd::DbError& e) override;
    void afterCommit() override;

    bool lineChecks();
    // The stock receipts in two steps: the lines' batch rows read (with the ids drawn ahead going
    // in the same message), then the movements written under the voucher's id.
    void readStock();
    void writeStock();
    voucher::RunningNumber::Columns voucherColumns() const;
    void insertLines();
    QVector<mdlAccounts::Posting> postings() const;
    // RemoveVoucherRows less what it gives back of orders.
    // Without removeStock the voucher's movements stay, for a save that keeps what it repeats.
    static void removeRows(sd::Db& db, const QString& VchType, qint64 InvID, const QString& NoteIDs, bool removeStock = true);

    PurchaseVoucher& v_;
    VchTypeClass& vch_;
    qint64 oldInvID_ = 0;
    QString oldVchNo_;
    qint64 autoNumber_ = 0;
    QVector<mdlAccounts::Posting> posts_;
    // The stock lines of the lines whose batch codes stand (0) and of those the posting gives (1),
    // their grid rows and their batch rows as read; the lines' positions while they post.
    QVector<int> stockRows_[2];
    QVector<StockItemClass> stockLines_[2];
    mdlStock::StockRowsRead stockRead_[2];
    QString positions_;
    // An edited voucher's deliveries given back, and the order it stored, once the batch rows'
    // read has carried their reads (see removeOld).
    std::optional<mdlOrders::LaterRelease> release_;
    std::unique_ptr<mdlStock::KeptMovements> kept_;  // an edited voucher's old movements, to the write
    std::optional<voucher::LaterValue> storedOrder_;
};

}  // namespace purchase
