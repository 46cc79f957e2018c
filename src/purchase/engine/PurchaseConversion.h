#pragma once
// A purchase made from earlier documents of its supplier: a pending purchase order (its header
// and what its lines have still to come, delivered by the save) or receipt notes (their goods
// already in stock: their lines are taken over with their batch codes, merged line by line, and
// post no stock again; the save marks the notes taken over). No widget.

#include "purchase/engine/PurchaseVoucher.h"
#include "sales/engine/SalesBill.h"

#include <QVector>

namespace purchase::convert {

// The supplier's purchase orders neither processed nor cancelled: "InvNo, d/Month/yyyy".
QVector<sales::ListEntry> PendingOrders(sd::Db& db, qint64 supplierId);
// Fills the voucher from order OrderID: its date, payment (card or mixed taken as Credit, and
// said), tax mode, supplier, discounts, charges and narration, then one line per order line
// with something still to come, each given its batch code by the row hand-over. False, with the
// reason told and nothing filled, when the order's tax type is not one the purchase knows.
bool FillFromOrder(sd::Db& db, PurchaseVoucher& v, const VchTypeClass& vch, qint64 OrderID);

// The supplier's receipt notes not yet taken over, oldest first: "VchNo - d / m / yyyy".
QVector<sales::ListEntry> OpenReceiptNotes(sd::Db& db, qint64 supplierId);
// The notes of a stored id list, in the same form (a reopened purchase's notes).
QVector<sales::ListEntry> ReceiptNotesOf(sd::Db& db, const QString& NoteIDs);
// The refusal for a cash or general supplier (ids below 101); empty when the supplier may.
QString ReceiptNoteRefusal(qint64 supplierId);
// Rebuilds the voucher from the notes of v.NoteIDs: lines of all notes that agree in every
// figure, batch and line number merged with their quantities summed, each marked a note line;
// the notes' charges and discounts summed, their tax mode, narration and bill discount. False,
// with the tax type named, when a note's tax type is not one the purchase knows (the lines stay).
bool ConvertReceiptNote(sd::Db& db, PurchaseVoucher& v, const VchTypeClass& vch);

// Inside the save: the order's open quantities lowered by what the lines bring (after the lines).
void DeliverOrder(sd::Db& db, const PurchaseVoucher& v, const VchTypeClass& vch);

}  // namespace purchase::convert
