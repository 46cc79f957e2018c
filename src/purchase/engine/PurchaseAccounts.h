#pragma once
// The extra accounts of a purchase (freight, levies, deductions kept beside the goods): the
// lines' bases taken from the bill's totals, their amounts and net, and the lines of a saved or
// of the type's last voucher. The books engine computes, stores and posts them for every voucher
// kind; this file only says which purchase total each base names.

#include "purchase/engine/PurchaseVoucher.h"

namespace purchase {

// The bases a line may apply on, as the Accounts tab offers them.
QStringList ApplyOnBases();  // "<Custom>", "Taxable", "Tax", "PurchaseValue", "DiscountAmount", "Cess"
// The voucher's total a base names, as text; empty for "<Custom>" and an unknown base.
std::optional<QString> BaseAmountOf(const PurchaseVoucher& v, const QString& applyOn);

// Every line's base value from the bill as it stands ("<Custom>" lines keep theirs).
void FillAccountsTags(PurchaseVoucher& v);
// Every line's amount, and the added, taken-away and net totals of the voucher.
void CalcAccounts(PurchaseVoucher& v);

// The lines of saved voucher InvID into v (for reopening it), or with InvID 0 the ledgers of
// the type's last voucher with nothing in them (for a new one). Nothing when the type keeps no
// extra accounts.
void LoadAccounts(sd::Db& db, const VchTypeClass& vch, PurchaseVoucher& v, qint64 InvID);

// The ledger the freight ("FreightLedger") or entry-tax ("EntryTaxLedger") box posts to, for
// every later purchase: only for a user with the application settings' right (refused with its
// message otherwise). True when stored.
bool SetExpenseLedger(sd::Db& db, const QString& settingKey, qint64 LID);

}  // namespace purchase
