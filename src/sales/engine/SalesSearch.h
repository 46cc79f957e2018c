#pragma once
// Finding a bill of the sales window's type: the search panel's list (a type's bills from a date,
// of this computer or of all), the typed search by number, and the next or previous bill.

#include "core/db/Db.h"
#include "sales/engine/SalesBill.h"

#include <QDate>
#include <QVector>

namespace sales::search {

// One entry of the bill list: "number - party - amount", the bill's id behind it.
QVector<ListEntry> FillBillList(sd::Db& db, const QString& VchType, const QDate& From, const QString& Computer);
// Bills of the type whose number holds the typed text (any characters: it is only ever a value).
QVector<ListEntry> SearchBills(sd::Db& db, const QString& VchType, const QString& Typed);
// The next (up) or previous bill of the type from the bill CurrentID (0: a new bill, past the
// newest); 0 when there is none that way (a new bill is then opened).
qint64 NextInvoice(sd::Db& db, const QString& VchType, qint64 CurrentID, bool up);

}  // namespace sales::search
