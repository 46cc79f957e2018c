#pragma once
// What the accounts display's drill-down opens, carried out: a voucher in its own window (edit
// mode, its LoadWindow with rights first), the stock history of an item, a statement in a new
// accounts display, or a message. Every window goes through the window registry; one this
// version lacks is said plainly.

#include "core/ui/LauncherHooks.h"
#include "reports/accounts/DrillDown.h"

#include <optional>

namespace reportwin {

// The window a row's voucher kind opens, on the voucher search's table with the accounts
// display's own rows: "Opening" the ledger master, the attendance register and the salary
// statement on today; nothing for a kind outside the display's list (a user type, "Stock
// Adjustment", "Opening Stock", "Repacking", a number, an empty text).
std::optional<sd::launcher::OpenArgs> DrillVoucherWindow(const QString& kind, qint64 id);

void OpenDrillTarget(const reports::accounts::DrillTarget& target);

}  // namespace reportwin
