#pragma once
// A saved sales bill or purchase of this company copied into the paired company, on the voucher
// save (voucher/VoucherSave.h) of the destination: the id drawn there, a sales copy's number the
// next of its destination type (RunningNumber under the type's lock), the header, its lines and
// the user-log row in one destination unit of work, or nothing at all. A copy writes no stock and
// no postings: it is marked (a bill's WRate, a purchase's VatClass "TRANSFER") and the destination
// finalises it by saving it again. Every value goes bound, Nulls as Nulls. A copy whose party or
// items the destination lacks is refused, naming them.

#include "core/db/Db.h"
#include "maintenance/engine/Pairing.h"

#include <QString>
#include <functional>
#include <memory>

namespace transform {

inline const QString kTransferMark = QStringLiteral("TRANSFER");

// Test hook: runs in the destination unit after the header is written, before the lines.
void setAfterHeaderHook(std::function<void()> hook);

// Copies sales bill invId of src (of voucher type sourceType) into dest by the type's mapping
// row: its destination type, its rate and MRP discounts and its tax mode; only lines of the item
// class. True when copied, or when the bill holds no line of the class (nothing written); false
// (told) when the type has no mapping, the bill is missing, the destination lacks its masters or
// the save failed. *written, when given, tells whether a copy was written.
bool SalesInsert(sd::Db& src, sd::Db& dest, qint64 invId, qint64 sourceType, ItemClass items, bool* written = nullptr);

// A purchase's copy keeps its number; its rates less the three discounts (percent).
struct PurchaseDiscounts {
    double pRate = 0, sRate = 0, mrp = 0;
};
// Copies purchase invId of src into dest under the mapping of sourceType; the same results.
bool CopyPurchase(sd::Db& src, sd::Db& dest, qint64 invId, qint64 sourceType, ItemClass items,
                  const PurchaseDiscounts& d, bool* written = nullptr);

// The paired company's database by its code, for one operation; nothing (told) when the code is
// this company's own, not in the catalogue, or it cannot be opened.
std::unique_ptr<sd::Db> OpenDestination(const QString& code);

// One company setting of the paired company (tblAppSettings there): read (save false: the stored
// value, or value when missing or empty) or written (save true: empty result). A destination that
// cannot be opened gives an empty result, told.
QString DestinationSetting(const QString& code, const QString& key, bool save, const QString& value);

// The sales window's export: the bill on screen into the company its type is paired with, with
// the item class of the saved pairing. True when copied (or nothing of the class to copy).
bool ExportBill(sd::Db& src, qint64 invId, qint64 sourceType);

}  // namespace transform
