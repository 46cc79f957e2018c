#pragma once
// Saving a stock voucher of any of the six kinds, on the voucher save (voucher/VoucherSave.h): the
// checks in their order before anything is written, then in one unit of work (the caller's when
// it holds one) the old voucher removed or a new id drawn, the lines' stock movements (the stock
// on hand checked on the batch rows as read), the lines, the running number, the postings, the
// extra accounts, the header and the user-log row.

#include "books/Stock.h"
#include "stock/engine/StockJournalStore.h"
#include "stock/engine/StockJournalVoucher.h"
#include "voucher/VoucherSave.h"

#include <QSet>
#include <functional>

namespace stock {

class StockJournalSave : public voucher::VoucherSave {
public:
    StockJournalSave(sd::Db& db, StockJournalVoucher& v, VchTypeClass& vch);

    // Runs after the lines are written, before the postings (tests force a failure through it).
    std::function<void()> afterLinesHook;
    // The window's snapshot kept with the user-log row.
    QString windowSnapshot;
    // Set when a credit voucher needs a party: the window opens the party picker.
    bool partyPickerWanted = false;

    // Focus on a refusal: "txtVchNo", "txtParty", "msg" (with the grid cell).
    Result cmdSave() { return run(); }

    // The postings of a voucher as its kind posts them (voucher amounts as calculated).
    static QVector<mdlAccounts::Posting> Postings(const StockJournalVoucher& v, const VchTypeClass& vch);
    // What the save writes of a voucher it has calculated, for a writer of many vouchers at once:
    // grid line r as its stock posting takes it; the grid as the posting leaves it (the batch code
    // the posting gave a line, postedCode, in place of the one typed; then every line's hidden
    // batch code and serial numbers); the lines' and the header's rows.
    static StockItemClass StockLine(const StockJournalVoucher& v, int r);
    static void TakePostedCode(StockJournalVoucher& v, int r, const QString& postedCode);
    static void FinishLines(StockJournalVoucher& v);
    static QVector<LineRow> LineRows(const StockJournalVoucher& v);
    static HeaderRow Header(const StockJournalVoucher& v, const VchTypeClass& vch);

private:
    void keep() override;
    void restore() override;
    QVector<VoucherDate> dates() const override;
    bool checks() override;
    bool editing() const override { return v_.EditMode; }
    void removeOld() override;
    void drawIds() override;
    void writeRows() override;
    void logRow() override;
    Proof proof() const override;
    void tellFailure(const sd::DbError& e) override;
    void afterCommit() override;

    static QString negativeText(const Kind& kind);
    bool lineChecks();
    void prepareStock();
    void checkStock(const mdlStock::StockOnHand& onHand, int group);
    void readStock();
    void writeStock();

    StockJournalVoucher& v_;
    VchTypeClass& vch_;
    qint64 oldId_ = 0;
    QString oldNo_;
    qint64 oldAuto_ = 0;
    // Lines going in (0) and out (1): their grid rows, stock lines and batch rows as read.
    QVector<int> stockRows_[2];
    QVector<StockItemClass> stockLines_[2];
    mdlStock::StockRowsRead stockRead_[2];
    // Lines whose short stock the user chose to take all the same.
    QSet<int> shortAccepted_;
};

}  // namespace stock
