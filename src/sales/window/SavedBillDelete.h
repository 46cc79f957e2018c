#pragma once
// A saved bill cancelled or deleted with what hangs on it, the same from the sales window's own
// Cancel/Delete and for the Edit Window: a service receipt attached to the bill goes with it or
// stays, no longer attached (asked first, done in the bill's unit), and once the bill is gone a
// receipt voucher connected to it is deleted or let go (asked).

#include "sales/engine/SalesBill.h"
#include "sales/engine/SalesDelete.h"

namespace sales {

// True when the bill was cancelled or deleted; the request names the bill (SalesDelete::RequestFor
// and what the caller adds), its right asked or not as it says.
bool DeleteSavedBill(sd::Db& db, const VchTypeClass& vch, const SalesBill& bill, DeleteRequest req);

// The Edit Window's delete of a saved bill: the bill loaded as its window loads it, its delete
// right under its voucher type, the question, then DeleteSavedBill.
void registerBillDeleter();

}  // namespace sales
