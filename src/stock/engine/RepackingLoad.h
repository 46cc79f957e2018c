#pragma once
// Opening repacking vouchers without a widget: whether the window may open for a voucher type,
// a new voucher, a saved one read back into both grids, stepping between saved vouchers, the
// voucher list and the typed number that another voucher of the type holds.

#include "books/VchTypeClass.h"
#include "core/db/Db.h"
#include "stock/engine/RepackingVoucher.h"
#include "voucher/BillNavigation.h"

#include <optional>

namespace repack {

// The list and stepping of the repacking window: the purchase table, "<New>" first, the number
// text descending.
const voucher::navigation::NavigationConfig& Navigation();

// LoadWindow's refusals: a type name other than Repacking (told), then the open right. With
// rights suppressed any name is taken and the window works as the repacking type.
bool OpenAllowed(const QString& VchType, bool blnSupressUserPermission);
// The voucher date may be changed (the right under "Repacking").
bool DateEditable();

// The voucher-type record of the window (voucher type 20), loaded once.
void LoadType(sd::Db& db, VchTypeClass& vch);

// A new voucher: both grids empty, the packing date the working date, the next running number,
// the next voucher id and the highest batch id. The voucher date stays.
void NewEntry(sd::Db& db, RepackingVoucher& v);
// Saved voucher id of the type into v (edit mode); false (and told) when it is not there, and v
// then holds a new voucher.
bool Reopen(sd::Db& db, RepackingVoucher& v, qint64 id);

// The saved voucher above (up) or below the shown one; none gives a new voucher.
std::optional<qint64> Step(sd::Db& db, const RepackingVoucher& v, bool up);
QVector<voucher::navigation::BillEntry> BillList(sd::Db& db, const RepackingVoucher& v);
// The voucher of the type that holds the typed number of a new voucher, if any.
std::optional<qint64> DuplicateNumber(sd::Db& db, const RepackingVoucher& v);

}  // namespace repack
