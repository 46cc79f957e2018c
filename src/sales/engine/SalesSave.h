#pragma once
// Saving a sales bill: the checks in their order, then the bill, its lines, stock movements,
// postings, ageing, extra accounts, agent commission and points in one transaction. An edited
// bill is first removed (rows, movements, postings) and written again under its own id and
// number. The bill id and the running number are drawn under the tblSales lock; the keys on
// tblSales make any collision fail and roll back instead of writing a duplicate.

#include "books/Accounts.h"
#include "sales/engine/SalesBill.h"

#include <functional>

namespace sales {

class SalesSave {
public:
    enum class Result { Saved, Stopped, Failed };

    SalesSave(sd::Db& db, SalesBill& bill, VchTypeClass& vch) : db_(db), b_(bill), vch_(vch) {}

    // The caller holds the transaction (maintenance tools): the save joins it, skips the item and
    // batch sanity pass, and a failure rolls the caller's transaction back with the bill.
    bool mblnSupressBeginTrans = false;
    // Opens the party picker for customers (the credit-bill refusal); set by the window.
    std::function<void()> openPartyPicker;
    // Runs after the lines are written, before the postings (tests force a failure through it).
    std::function<void()> afterLinesHook;
    // Writes the bill's user-log row inside the save's transaction (the bill's id and number are
    // drawn by then); a failure there rolls the bill back with it. Set by the window.
    std::function<void()> writeLogRow;
    // What stopped the save: the control the window should focus ("txtVchNo", "txtParty",
    // "dtpVchDate", "msg").
    QString focusHint;
    int focusRow = 0, focusCol = 0;

    Result SaveupdateTrans(bool blnWithConvert = false);

    // Removes a saved bill's rows, cash-desk and card-point rows and, unless it came from delivery
    // notes, its stock movements; cancel-only keeps the row and sets Cancelled. Throws on failure.
    static void DeleteTrans(sd::Db& db, const VchTypeClass& vch, qint64 InvID, bool blnCancelOnly);

    // Merges lines of one item name, MRP, rate and item discount into the first of them.
    static void summariseItems(ItemGrid& g);

    // The debit balance of a ledger up to AsOnDate, leaving out one voucher's rows.
    static double GetLedgerBalance(sd::Db& db, qint64 LedgerID, const QDate& AsOnDate, const QString& ExcludeVchNo,
                                   const QString& ExcludeVchType);

private:
    bool checks();
    bool lineChecks();
    bool discountsWithinBill();  // no line and no bill below zero by its discounts
    bool itemsExist();           // every line's item is still in the item master
    // Whether the type checks the stock on hand before a bill takes it.
    bool stockChecked() const;
    // The summed lines (last first) that need more than the stock on hand, with the text that
    // tells each; an edited bill's own saved lines count as back in stock.
    struct StockShortfall {
        int row;
        QString code, text;
    };
    QVector<StockShortfall> stockShortfalls();
    bool stockQuestions();
    void write();
    void insertBill(qint64 autoNum);
    void insertLine(int r);
    void post();
    void failure(const QString& description, bool uniqueViolation);
    void failure(const sd::DbError& e);

    sd::Db& db_;
    SalesBill& b_;
    VchTypeClass& vch_;
};

}  // namespace sales
