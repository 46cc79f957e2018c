#pragma once
// A bill made from other documents: a customer's open delivery notes (their lines merged item by
// item, their charges and discounts summed) and a sales enquiry (its items, its enquirer as a
// one-time customer).

#include "core/db/Db.h"
#include "sales/engine/SalesBill.h"

#include <QVector>

namespace sales::convert {

// The party's delivery notes not yet billed, oldest first: "VchNo - d / m / yyyy".
QVector<ListEntry> OpenDeliveryNotes(sd::Db& db, qint64 PartyID);
// The notes of the stored id list, in the same form (a loaded bill's notes).
QVector<ListEntry> DeliveryNotesOf(sd::Db& db, const QString& NoteIDs);
// Fills the bill from the notes of bill.NoteIDs: the grid emptied, one line per distinct item,
// batch (with batch codes), rates, tax, discount and dates, quantities summed; the notes' other
// expense, discounts, round-off (when typed by hand), tax mode, narration and salesman. False,
// with the reason told, when a note's tax type is not one the bill knows (the lines stay).
bool ConvertDeliveryNote(sd::Db& db, SalesBill& bill, VchTypeClass& vch);

// Enquiries "To Be Processed" not yet billed, of every customer: "EnqNo [ d / m / yyyy ] name".
QVector<ListEntry> OpenEnquiries(sd::Db& db);
// The enquiries of the stored id list, in the same form (a loaded bill's enquiries).
QVector<ListEntry> EnquiriesOf(sd::Db& db, const QString& EnqIds);
// The bill's lines and its one-time customer from enquiry EnqID (the grid emptied first).
void FillFromEnquiry(sd::Db& db, SalesBill& bill, const VchTypeClass& vch, qint64 EnqID);

}  // namespace sales::convert
