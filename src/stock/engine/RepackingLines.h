#pragma once
// The lines of a repacking voucher, without a widget: a packed item and a raw item as the picker
// hands them over (a group item in the raw grid becomes its components), the raw grid filled from
// the packed group items, the totals and the cost rates with the other expenses spread over the
// packed goods, the automatic batch codes of packed lines and the batch choices of both grids.

#include "core/PickerChoices.h"
#include "core/db/Db.h"
#include "stock/engine/RepackingVoucher.h"

#include <QStringList>
#include <optional>

namespace repack {

// A manufacturing or expiry date as the grids show it ("dd-MMM-yy", or "MMM-yy" by month).
QString ExpiryText(const QDate& d);
// A raw line (row) from the item master: code, name, rates; the purchase rate is the average of
// the item's purchase-table lines, the master's when it has none.
void FillRawItem(sd::Db& db, RepackingVoucher& v, qint64 ItemID, int row);
// With "Fill Materials" ticked, the raw grid rebuilt from the leading packed group items (the
// first packed line without a raw-material list ends it): each component's quantity is its
// quantity per unit times the packed quantity, its amount at the purchase rate.
void FillRawMaterials(sd::Db& db, RepackingVoucher& v);
// Line numbers, packed amounts, cost rates (the other expenses spread by amount), the packed goods
// value, the raw-material value and the quantity totals.
void CalcTotals(RepackingVoucher& v);

// The picker's item on packed line row; true when the item is a group item (its cell shown yellow).
bool ApplyPackedItem(sd::Db& db, RepackingVoucher& v, int row, const ItemChoice& item);
// The picker's item on raw line row; a group item's components take this line and the next ones.
void ApplyRawItem(sd::Db& db, RepackingVoucher& v, int row, const ItemChoice& item);

// With batch codes in use: packed line row without a chosen code shows the automatic code of its
// place among the lines without one.
void AutoBatchCode(RepackingVoucher& v, int row);
// The "Batch Code Advanced" OK on packed line row: an existing batch of the item (its key as the
// list shows it; empty when none was chosen), or a maker's code typed. False (and told) when refused;
// the line is then unchanged.
bool ChooseExistingBatch(sd::Db& db, RepackingVoucher& v, int row, const QString& batchUnique);
bool ChooseMakersCode(sd::Db& db, RepackingVoucher& v, int row, const QString& code);

// The batch keys of an item in stock, for the raw batch list.
QStringList RawBatches(sd::Db& db, qint64 ItemID);
// Raw line row takes batch key: its code, rates and dates; the quantity header shows its stock.
// False when the key is not a batch in stock.
bool ChooseRawBatch(sd::Db& db, RepackingVoucher& v, int row, const QString& batchUnique);

// Whether the batch code of the item has movements of vouchers other than repacking.
bool IsBatchUsedElsewhere(sd::Db& db, qint64 ItemID, const QString& BatchCode);
// The save's duplicate check: the same item may stand on several lines.
bool CheckDupIngrid(const voucher::ItemGrid& g);

// "ShowSales": the packed grid filled from the day's sales of group items.
void ShowSales(sd::Db& db, RepackingVoucher& v);

}  // namespace repack
