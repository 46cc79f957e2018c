#pragma once
// The batch changer: one record of tblBatchManagement per change, with the stock of the old batch
// moved out and the stock of the new batch moved in under the changer's voucher type (row 88),
// saved on the voucher save (voucher/VoucherSave.h) as one unit of work and deleted as one.

#include "books/VchTypeClass.h"
#include "voucher/VoucherSave.h"

#include <QDate>
#include <QString>
#include <optional>

namespace stock {

inline constexpr voucher::NumberTable kBatchChangeNumbers{"tblBatchManagement", "vchID", "VchNo", "AutoNum"};
// The record's kind (its Vchtype and its numbers) and the key of the changer's rights.
QString batchChangeKind();

// One batch as the stock view shows it.
struct BatchDetails {
    qint64 ItemID = 0;
    QString ItemCode, ItemName, BatchUnique;
    double QOH = 0, SRate = 0, MRP = 0, PRate = 0;
    QString ExpiryDate, MfgDate;  // as the batch keeps them
    bool BlnExpiry = false;
};
// The batch a typed text names: a batch key first, else a batch code (the text cut at "@").
std::optional<BatchDetails> FindBatch(sd::Db& db, const QString& text);

// What the window holds.
struct BatchChange {
    qint64 VchID = 0;
    QString VchNo;
    bool EditMode = false;
    QDate VchDate, LoadedDate;
    qint64 StaffID = 0;
    QString Narration;
    // The old batch: the text chosen or typed and, when it names one, the batch as stored.
    qint64 ItemID = 0;
    QString ItemCode, ItemName, BatchText, StoredKey;
    double Qty = 0, PRate = 0, SRate = 0, MRP = 0;
    QString ExpiryDate, MfgDate;
    bool BlnExpiry = false;
    // What the old batch held when it was chosen (or the change reopened): the save moves nothing
    // once it holds anything else.
    double ShownQty = 0;
    // The new batch.
    QString NewBatchCode;
    double NewQty = 0, NewPRate = 0, NewSRate = 0, NewMRP = 0;
    QDate NewExpiry;
    QString NewMfgDate;

    // Both batches start as the one found.
    void takeBatch(const BatchDetails& b);
};

// A date of the change as recorded: invalid (Null) for none; with expiry by month, its month's last day.
QDate BatchChangeDate(const QString& text);

// A new entry: everything cleared, the offered number and the working date.
void NewBatchChange(sd::Db& db, BatchChange& c);
// A saved change; false (a new entry showing) when there is none of that id.
bool LoadBatchChange(sd::Db& db, qint64 VchID, BatchChange& c);
// Another item carries the new code: told with the changer's words; true when it does.
bool NewCodeRefused(sd::Db& db, const BatchChange& c);

class BatchChangeSave : public voucher::VoucherSave {
public:
    BatchChangeSave(sd::Db& db, BatchChange& c, const VchTypeClass& vch);
    // Runs after the record is written, before the movements (tests force a failure through it).
    std::function<void()> afterRecordHook;
    QString windowSnapshot;
    Result cmdSave() { return run(); }

private:
    void keep() override;
    void restore() override;
    QVector<VoucherDate> dates() const override;
    bool checks() override;
    bool editing() const override { return c_.EditMode; }
    void removeOld() override;
    void drawIds() override;
    void writeRows() override;
    void logRow() override;
    Proof proof() const override;
    void tellFailure(const sd::DbError& e) override;
    // Locks the item's batch rows and stops the save when the old batch no longer holds what the
    // window showed; after the change's own movements are taken back, when it cannot give the
    // quantity moved out.
    void lockOldBatch();
    void checkOldBatchGives();

    BatchChange& c_;
    const VchTypeClass& vch_;
    qint64 oldId_ = 0;
    QString oldNo_;
    QStringList movedBefore_;  // the batches a reopened change had moved
};

// Deletes a reopened change (its right, its question, its movements and record and a log row, in
// one unit); true when deleted.
bool DeleteBatchChange(sd::Db& db, const BatchChange& c, const VchTypeClass& vch);

}  // namespace stock
