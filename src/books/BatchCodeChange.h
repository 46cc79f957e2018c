#pragma once
// The one writer that renames a batch code of an item everywhere it is kept: the purchase, sales
// and stock journal lines, the movements and the batch rows. Every batch of the item holding the
// code takes the new code whatever its MRP or expiry; a batch whose new key the item holds already
// is merged into it. The quantities follow the movements through the stock triggers. Opens no
// transaction: the caller's unit holds the whole change.

#include "core/db/Db.h"

#include <QString>

namespace mdlStock {

// Rows rewritten, by kind.
struct BatchCodeChange {
    int lines = 0;      // purchase, sales and stock journal lines
    int movements = 0;  // tblStockHistory
    int batches = 0;    // tblStock rows renamed or merged away
    int total() const { return lines + movements + batches; }
};

// Whether a batch of another item than ItemID carries the code.
bool BatchCodeOfOtherItem(sd::Db& db, qint64 ItemID, const QString& BatchCode);

// Renames the code OldCode of ItemID to NewCode (each cut at "@"). Throws books::BooksError when
// another item has a batch of the new code, and sd::DbError as the database fails.
BatchCodeChange ChangeBatchCode(sd::Db& db, qint64 ItemID, const QString& OldCode, const QString& NewCode);
// The same for one batch row (by StockID) alone: the row, the movements of its key, and the lines
// of its item at its MRP whose voucher moved it take NewCode; the item's other batches of the old
// code keep it.
BatchCodeChange ChangeBatchCodeOfRow(sd::Db& db, qint64 StockID, const QString& NewCode);

}  // namespace mdlStock
