#pragma once
// Saving a purchase voucher: the checks in their order, then the voucher row, its lines with
// their stock receipts, the postings, ageing, extra accounts and the user-log row in one
// transaction (the caller's when it holds one). An edited voucher is removed first and written
// again under its own id and running number. The id comes from the engine; only the running
// number is drawn under the tblPurchase lock, taken at the end and held to the commit. The keys
// on tblPurchase make any collision fail and roll back instead of writing a duplicate.

#include "books/Accounts.h"
#include "purchase/engine/PurchaseVoucher.h"

#include <functional>

namespace purchase {

class PurchaseSave {
public:
    enum class Result { Saved, Stopped, Failed };

    PurchaseSave(sd::Db& db, PurchaseVoucher& v, VchTypeClass& vch) : db_(db), v_(v), vch_(vch) {}

    // The caller holds the transaction (maintenance tools): the save joins it and a failure rolls
    // the caller's transaction back with the voucher.
    bool bLNsUPRESSbEGINTRANS = false;
    // Gives a new voucher's lines their final batch codes before anything is written.
    std::function<void()> ReAssignBatchCodes;
    // Runs after the lines are written, before the postings (tests force a failure through it).
    std::function<void()> afterLinesHook;
    // The window's snapshot kept with the user-log row.
    QString windowSnapshot;
    // What stopped the save: the control the window should focus ("txtVchNo", "cboMOP",
    // "cboParty", "dtpVchDate", "dtpStockdate", "msg") and the grid cell.
    QString focusHint;
    int focusRow = 0, focusCol = 0;

    Result cmdSave();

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
    bool checks();
    bool lineChecks();
    void postStock(QString& positions);
    void insertVoucher(qint64 autoNumber);
    void insertLines();
    QVector<mdlAccounts::Posting> postings() const;
    void postAgeingAndExtras();

    sd::Db& db_;
    PurchaseVoucher& v_;
    VchTypeClass& vch_;
};

}  // namespace purchase
