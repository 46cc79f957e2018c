#pragma once
// The sales window's lists: salesmen, agents and price lists, their defaults and locks from the
// voucher type, and choosing a saved bill's entries again.

#include "sales/engine/SalesBill.h"

namespace sd {
class Db;
}

namespace sales::SalesLists {

// Fills the salesman, agent and price-list lists (F8) and applies the type's defaults and locks.
void Refresh(sd::Db& db, SalesBill& bill, const VchTypeClass& vch);
// The print-scheme lists of the type (and of its second scheme), with the fixed choices added
// when a list has at most one scheme. savedIndex / savedIndex2: the positions last used on this
// computer (-1 none); the first is used when the type's default print is negative.
void RefreshPrintSchemes(sd::Db& db, SalesBill& bill, const VchTypeClass& vch, int savedIndex, int savedIndex2);
// A new bill: "<NONE>" for an empty agent list, the first agent, the salesman remembered on this
// computer (rememberedSalesMan, 0 none), then the type's default price list, agent and salesman.
void ApplyDefaults(SalesBill& bill, const VchTypeClass& vch, qint64 rememberedSalesMan);
// A loaded bill: its price list (appended when no longer offered), agent and salesman chosen.
void SelectSaved(sd::Db& db, SalesBill& bill);
// The voucher type's staff ids (text of ids joined by ",") as numbers; anything else is left out.
QList<qint64> StaffIds(const QString& StaffIDS);

}  // namespace sales::SalesLists
