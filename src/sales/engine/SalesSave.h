#pragma once
// Saving a sales bill, on the voucher save (voucher/VoucherSave.h): the checks in their order,
// then the bill, its lines, stock movements, postings, ageing, extra accounts, agent commission
// and points in one transaction. An edited bill is first removed (rows, movements, postings) and
// written again under its own id and number. The bill id comes from the engine; only the running
// number is drawn under the lock of the bill's type, as late as the save can: the lock covers
// drawing it, writing the rows that carry it and the commit. The keys on tblSales make any
// collision fail and roll back instead of writing a duplicate. The save's statements do not grow
// with its lines.

#include "books/Accounts.h"
#include "books/KeptMovements.h"
#include "books/OrderFulfilment.h"
#include "books/Stock.h"
#include "sales/engine/CashDesk.h"
#include "sales/engine/SalesBill.h"
#include "sales/engine/SalesCalc.h"
#include "voucher/VoucherSave.h"

#include <QSet>
#include <functional>
#include <memory>
#include <optional>

namespace sales {

class SalesSave : public voucher::VoucherSave {
public:
    SalesSave(sd::Db& db, SalesBill& bill, VchTypeClass& vch);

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
    // A counter bill: its desk is written in the unit (its record id kept in the desk), the checks
    // speak in the counter's words and order, and the type's first bill keeps the number typed.
    CashDesk* counterDesk = nullptr;

    // Focus on a refusal: "txtVchNo", "txtParty", "dtpVchDate", "msg" (with the grid cell).
    Result SaveupdateTrans(bool blnWithConvert = false);

    // Removes a saved bill's rows, cash-desk (unless kept, for an edited bill saved again) and
    // card-point rows and, unless it came from delivery notes, its stock movements; cancel-only
    // keeps the row and sets Cancelled. Throws on failure.
    static void DeleteTrans(sd::Db& db, const VchTypeClass& vch, qint64 InvID, bool blnCancelOnly,
                            bool blnKeepCashDesk = false);

    // DeleteTrans in two steps, for a save whose unit reads again before it needs what the
    // removal reads: the rows go and that read is held to go with the unit's next one; finish()
    // then gives back what the bill delivered of its order and opens its delivery notes again.
    // Inside a unit of work only.
    class Removal {
    public:
        // Without removeStock the bill's movements stay, for a save that keeps what it repeats
        // (mdlStock::KeptMovements).
        Removal(sd::Db& db, const VchTypeClass& vch, qint64 InvID, bool blnCancelOnly, bool blnKeepCashDesk,
                bool removeStock = true);
        void finish();

    private:
        sd::Db& db_;
        bool cancelOnly_;
        voucher::LaterValue notes_;
        mdlOrders::LaterRelease release_;
    };

    // Merges lines of one item name, MRP, rate and item discount into the first of them.
    static void summariseItems(ItemGrid& g);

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
    bool numberOnServer() const override;
    bool again(const sd::DbError& e) override;
    void afterCommit() override;

    // One line of the bill as the save writes it: its cells read, and its numbers parsed, once.
    struct Line {
        int row = 0;
        qint64 itemId = 0;
        double slno = 0, qty = 0, free = 0, rate = 0, mrp = 0, originalMRP = 0, taxPer = 0, taxAmt = 0, cessAmt = 0,
               cessPer = 0, taxableAmt = 0, billDiscount = 0, costRate = 0, itemDiscAmt = 0, itemDiscPer = 0,
               blnCessOnTax = 0, saleRate = 0, netAmt = 0, agentCommPer = 0, agentCommAmt = 0, pRate = 0, costValue = 0,
               saleValue = 0, coolie = 0, rateDiscount = 0, rateDiscPer = 0, isExpiry = 0, productTypeId = 0;
        QString itemCode, batch, batchCodePart, serial, hSerialNos, scheduleNo, expiry, mfgDate;
        bool rateInclusive = false;
    };
    // The bill's calculation as the window that saves it shows it.
    SalesCalc calc() const;
    bool billChecks();
    bool lineChecks();
    bool discountsWithinBill();  // no line and no bill below zero by its discounts
    bool itemsExist();           // every line's item is still in the item master
    // Whether itemsExist may leave its read to the save's transaction (see there), and whether
    // that read found a line's item gone.
    bool itemsMayWait() const;
    int itemGoneLine() const;  // the first line whose item that read did not find; 0 for none
    void holdItemsRead();      // that read, held to go with the stock rows' read
    QString itemGoneText(int row) const;
    struct ItemsGone {
        int row;
    };
    // Whether the type checks the stock on hand before a bill takes it.
    bool stockChecked() const;
    // The summed lines (last first) that need more than the stock on hand, with the text that
    // tells each; an edited bill's own saved lines count as back in stock.
    struct StockShortfall {
        int row;
        QString code, text;
    };
    QVector<StockShortfall> shortfalls(const mdlStock::StockOnHand& onHand) const;
    // What the stock check compares: the lines' quantities summed by item and batch key.
    struct StockSum {
        qint64 item;
        QString key, code;
        double qty;
        int row;
    };
    QVector<StockSum> stockSums() const;
    QVector<StockShortfall> stockShortfalls();  // before the save's transaction, from the database
    bool stockQuestions();
    void readLines();
    // The stock posting in two steps: the batch rows read (with what else the save draws going in
    // the same message) and checked, then the movements written under the bill's id. On the
    // server a new bill's rows are locked only with its commit, where a refused shortfall is
    // checked again; stockLockedAtRead_ locks them at the read instead.
    void readStock();
    void writeStock();
    void insertLines();
    void writeDesk();  // the counter's cash desk, in the unit
    // The bill's amounts between ledgers, in the order they are posted; the agent's commission
    // comes back for the bill row.
    QVector<mdlAccounts::Posting> postings(double& commission);
    // The bill row, with its running number (see RunningNumber::writeNumbered).
    voucher::RunningNumber::Columns billColumns(double commission) const;
    void linkReceipt();

    SalesBill& b_;
    VchTypeClass& vch_;
    qint64 oldInvID_ = 0;
    QString oldVchNo_;
    bool oldEditMode_ = false;
    bool copy_ = false;  // an edited bill saved as a new one (Save As)
    QVector<Line> lines_;
    QSet<QString> batchCodes_;  // the lines' items' batch codes, as read by itemsExist
    bool itemsDeferred_ = false;  // itemsExist left its read to the transaction
    bool itemsReadNow_ = false;   // that read found an item gone: itemsExist reads at once, to tell it
    std::shared_ptr<const QVector<sd::Row>> itemsRead_;  // that read, with the stock rows' message
    QVector<StockItemClass> stock_;      // the lines' movements, between readStock and writeStock
    mdlStock::StockRowsRead stockRows_;  // their batch rows as readStock read them
    bool stockLockedAtRead_ = true;      // see readStock
    bool callersUnit_ = false;           // the save joins a unit its caller began
    bool numberKept_ = false;            // the unit keeps the loaded number unread (NumberRule::kept)
    bool numberChecked_ = false;         // a kept number was refused: the save checks it again
    QVector<mdlAccounts::Posting> posts_;  // the bill's postings, and the agent's commission they hold
    double commission_ = 0;
    qint64 deskId_ = 0;  // the cash-desk record written in the unit
    std::optional<Removal> removal_;  // an edited bill's old rows, finished after the stock rows' read
    std::unique_ptr<mdlStock::KeptMovements> kept_;  // an edited bill's old movements, to the write
};

}  // namespace sales
