#pragma once
// The database side of the batch chooser and the stock lookup.

#include "core/db/Db.h"

#include <QVector>
#include <optional>

namespace pickers {

// The stock lookup's search text split into its pattern and MRP term: "PARA 150" and
// "PARA 150.00" are PARA with the MRP term 150; "*150Gm*" is the pattern %150Gm%. The pattern is ready for LIKE ... ESCAPE
// '\' (the user's own % and _ match themselves; * is the wild card).
struct StockSearchText {
    QString pattern;   // without the trailing %
    QString mrpTerm;   // empty: none
};
StockSearchText ParseStockSearch(const QString& text);

struct StockRow {
    qint64 itemId = 0;
    QString code, name, batchUnique;
    double mrp = 0, srate = 0, prate = 0;
    std::optional<double> qoh;
};

// Mode 0 searches item codes and names anywhere, 1 and 2 from their start; batches always
// from their start. At most 20 rows; with showStock from vwStockQty with the quantity. Only
// active batches of active items are offered.
QVector<StockRow> SearchStock(sd::Db& db, const QString& text, int mode, bool showStock);

// Quantity of one batch from its movements; nullopt when it has none.
std::optional<double> BatchQty(sd::Db& db, const QString& batchUnique);

// Batch chooser.
struct ItemEntry {
    qint64 itemId = 0;
    QString name, code;
};
int ActiveItemCount(sd::Db& db);
// Active items by name (of one category when categoryId >= 0).
QVector<ItemEntry> ActiveItems(sd::Db& db, qint64 categoryId = -1);
struct BatchEntry {
    qint64 stockId = 0;
    QString batchCode;
};
QVector<BatchEntry> ItemBatches(sd::Db& db, qint64 itemId);
// "Qty : 5   , SRate : 12.00             MRP : 15.00", or empty when the batch is unknown.
QString BatchRateText(sd::Db& db, const QString& batchCode);

inline constexpr int kBatchChooserItemLimit = 15000;
inline constexpr int kStockLookupRows = 20;

}  // namespace pickers
