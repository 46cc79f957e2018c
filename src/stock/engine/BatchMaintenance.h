#pragma once
// The batch tab of the barcode window: a batch code changed for an item everywhere, a batch's
// details saved as a move into a batch with the new details, an unused batch deleted, batches
// listed and deactivated. Each writes in one unit of work under the rights of "BarCodeManager",
// tells the user through platform/Messages.h and ends with a user-log row.

#include "core/db/Db.h"

#include <QString>
#include <QVector>

namespace stock {

QString batchManagerKey();  // "BarCodeManager"

// The change panel: an item, one of its batch keys (its MRP and expiry as shown), the new code.
struct BarcodeChange {
    qint64 ItemID = 0;
    QString ItemName, ItemCode;
    QString OldKey, NewCode;
    double MRP = 0;
    QString Expiry;  // "NA" for an item without expiry
};
// The rows rewritten, or -1 when refused, declined or failed (told).
int ChangeBarcode(sd::Db& db, const BarcodeChange& c);

// The single-label panel's fields the batch save and delete read.
struct BatchPanel {
    qint64 ItemID = 0;
    QString ItemName, BatchText;
    double SRate = 0, MRP = 0, PRate = 0;
    QString MfgDate, ExpiryDate, ExpiryOld;
    bool BlnExpiry = false;
};
// A month-wise expiry text that does not begin with a number takes "01/" in front (the panel
// shows it so); returns the text to show.
QString MonthWiseText(const QString& text);
// Saves the panel's details: the batch's quantity out as it is stored and into the batch the
// details name, under a reference of its own; true when "Done".
bool SaveBatch(sd::Db& db, BatchPanel& p);
// Deletes the panel's batch of the panel's item when no movement uses it; true when deleted.
bool DeleteBatch(sd::Db& db, const BatchPanel& p);

struct BatchListRow {
    qint64 StockID = 0;
    QString ItemName, ItemCode, BatchCode;
    double MRP = 0, QOH = 0;
    QVariant Active;
};
}  // namespace stock
// A hundred thousand batches grow their list by moving its memory, not row by row.
Q_DECLARE_TYPEINFO(stock::BatchListRow, Q_RELOCATABLE_TYPE);
namespace stock {
// Batches whose code or item name (blanks left out) holds the text; with zeroOnly those holding
// nothing. Items by name, batches of an item by quantity, largest first.
QVector<BatchListRow> ListBatches(sd::Db& db, const QString& search, bool zeroOnly);
// Writes the ticks (a ticked batch is inactive) of the listed batches; false when refused or failed.
bool DeactivateBatches(sd::Db& db, const QVector<QPair<qint64, bool>>& ticks);

}  // namespace stock
