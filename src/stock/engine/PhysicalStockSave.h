#pragma once
// Saving a physical stock count on the voucher save (voucher/VoucherSave.h): the checks in order
// (right, number, salesman, lines without a difference dropped, a batch for every difference when
// batch codes are on, at least one line), then in one unit of work the old count removed or a new
// id drawn, the differences posted (a surplus in, a shortage out) in a fixed number of statements,
// the lines and the header through the stock journal's store, the number and the user-log row.
// Nothing is posted to the ledgers.

#include "books/Stock.h"
#include "stock/engine/PhysicalStockVoucher.h"
#include "stock/engine/StockJournalStore.h"
#include "voucher/VoucherSave.h"

#include <functional>

namespace physical {

class CountSave : public voucher::VoucherSave {
public:
    CountSave(sd::Db& db, CountVoucher& v);

    // Runs after the lines are written (tests force a failure through it).
    std::function<void()> afterLinesHook;
    // The window's snapshot kept with the user-log row.
    QString windowSnapshot;

    // Focus on a refusal: "txtVchNo", "cboSalesMan", "msg" (with the grid cell).
    Result cmdSave() { return run(); }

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

    QVector<stock::LineRow> lineRows() const;

    CountVoucher& v_;
    qint64 oldId_ = 0, oldAuto_ = 0;
    QString oldNo_;
    // Surplus lines (0) and shortages (1): their grid rows, stock lines and batch rows as read.
    QVector<int> rows_[2];
    QVector<StockItemClass> lines_[2];
};

// Deletes the count shown with its movements and its user-log row (the count as it was), in one
// unit of work, after the Delete right on "Physical Stock". False when refused or failed ("Entry
// deletion terminated abnormally" told); nothing is removed then.
bool DeleteEntry(sd::Db& db, const CountVoucher& v);

}  // namespace physical
