#pragma once
// Batch codes of purchase lines: the automatic series the window shows (the highest batch id of
// stock plus the line's place among the automatic lines), the renumbering before a save, and
// the "Batch Code Advanced" panel's choices (an existing batch of the item, or the maker's own
// code with its two clash checks) with the item barcode it may give the item. No widget.

#include "purchase/engine/PurchaseVoucher.h"

#include <optional>

namespace purchase {

// Column 34 of a line: 0 (or empty) the code is the automatic series', 1 a fixed code (existing
// batch, maker's code, board-rate barcode), 2 a receipt note's line: its goods are in stock
// already, so the save posts no stock for it.
enum MnfFlag { MnfAuto = 0, MnfFixed = 1, MnfNoteLine = 2 };
inline bool IsNoteLine(const PurchaseVoucher& v, int r) { return int(v.msg.num(r, colMnfBatch)) == MnfNoteLine; }

// The highest batch id of stock (0 when there is none).
qint64 HighestBatchID(sd::Db& db);
// The code of number last + n of the series: the company's prefix, the number and its suffix.
QString AutoBatchCode(qint64 last, int n, const QDate& stockDate);
// The first count codes of the series above last that no batch of stock has, of any item: the
// codes the automatic lines take in order. Numbers whose code is taken (a code typed by hand, a
// batch of another kind of voucher) are passed over.
QStringList FreeAutoCodes(sd::Db& db, qint64 last, int count, const QDate& stockDate);

// The row hand-over: with batch codes in use, a line whose code is not fixed (column 36 empty)
// shows the free automatic code of its place; a board-rate item with a maker's barcode takes the
// barcode as its fixed code instead. Lines with a fixed code are left alone.
void RowColChange(sd::Db& db, PurchaseVoucher& v, int row);
// Before a new voucher is saved: the highest batch id read again and every automatic line
// (column 34 empty or 0, column 36 empty) given its free code in order. Fixed lines keep theirs.
void ReAssignBatchCodes(sd::Db& db, PurchaseVoucher& v);

// An existing batch of the item, as the panel shows it.
struct BatchDetails {
    double PRate = 0, SRate = 0, MRP = 0;
    std::optional<double> QOH;
    bool Expiry = false;   // the item keeps expiry dates
    QDate ExpiryDate, MfgDate;
};
// The item's batches for the panel's list: batch id and batch key, oldest first.
QVector<QPair<qint64, QString>> ItemBatches(sd::Db& db, qint64 itemId);
std::optional<BatchDetails> ExistingBatch(sd::Db& db, qint64 itemId, const QString& batchUnique);
// " Batch Code Already Exists for - " + the code of another item that has a batch of this code;
// empty when none has (the item's own batch of that code is where the purchase goes).
QString CodeClashStatus(sd::Db& db, qint64 itemId, const QString& code);
// Whether a typed maker's code begins (three characters) as the automatic code of row r would.
bool ConflictsWithAutoSeries(const PurchaseVoucher& v, int r, const QString& code);

// The panel's OK: row r takes the batch (its key in column 3, its code fixed, its rates and,
// for an expiry item, its dates), or the typed maker's code (fixed; the line's dates stay).
void ApplyExistingBatch(PurchaseVoucher& v, int r, const QString& batchUnique, const BatchDetails& b);
void ApplyManufacturerCode(PurchaseVoucher& v, int r, const QString& code);

// The maker's code of a board-rate line offered as its item's barcode (the type asks for it,
// the code is not of the automatic series): the barcode, and the item's present one (empty when
// it has none, then it is filled without a question). Nothing when no barcode is to be given.
struct BarcodeOffer {
    qint64 ItemID = 0;
    QString Barcode, Current;
};
std::optional<BarcodeOffer> ItemBarcodeOffer(sd::Db& db, const PurchaseVoucher& v, const VchTypeClass& vch, int r);
// Inside the save's unit of work: each barcode given to an item whose line still carries it.
void WriteItemBarcodes(sd::Db& db, const PurchaseVoucher& v);

}  // namespace purchase
