#pragma once
// Saving a repacking voucher, on the voucher save (voucher/VoucherSave.h): the checks in their
// order, then in one unit of work an edited voucher removed (or a new id drawn), the packed goods
// taken into stock and the raw materials out of it on the packing date, the lines and the header
// through the purchase tables' row writers, the running number under the type's lock and the
// user-log row. No postings. A raw line whose batch is not in stock stops the save: raw material
// only ever leaves a batch that holds it.

#include "books/Stock.h"
#include "stock/engine/RepackingVoucher.h"
#include "voucher/VoucherSave.h"

#include <functional>

namespace repack {

class RepackingSave : public voucher::VoucherSave {
public:
    RepackingSave(sd::Db& db, RepackingVoucher& v, VchTypeClass& vch);

    // Runs after the lines are written, before the header (tests force a failure through it).
    std::function<void()> afterLinesHook;
    // The window's snapshot kept with the user-log row.
    QString windowSnapshot;

    // Focus on a refusal: "txtVchNo", "msgPacked", "msgRaw" (with the grid cell).
    Result cmdsave_Click() { return run(); }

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

    bool packedChecks();
    bool rawStockChecks();
    void prepareStock();
    void checkRawBatches(const mdlStock::StockOnHand& onHand);

    RepackingVoucher& v_;
    VchTypeClass& vch_;
    qint64 oldId_ = 0, oldAuto_ = 0;
    QString oldNo_;
    qint64 autoNumber_ = 0;
    // Packed lines with a batch of their own (0), packed lines the posting gives a code (1), raw
    // lines (2): their grid rows, stock lines and batch rows as read.
    QVector<int> rows_[3];
    QVector<StockItemClass> lines_[3];
    mdlStock::StockRowsRead read_[3];
};

// F7: told when the voucher is not a saved one; the delete right, the question, then DeleteEntry.
// True when the voucher was deleted.
bool AskAndDelete(sd::Db& db, const RepackingVoucher& v, const VchTypeClass& vch, const QString& question = QString());
// Deletes the saved voucher shown (its rows, stock movements, cost layers and serial numbers; its
// batch rows stay) with its user-log row in one transaction. False (and "Entry deletion
// terminated abnormally" told) when it failed; nothing is removed then. The hook runs inside the
// unit (tests force a failure through it).
bool DeleteEntry(sd::Db& db, const RepackingVoucher& v, const std::function<void()>& hook = {});

}  // namespace repack
