#pragma once
// The physical assets behind a fixed-asset ledger: description, quantity, value, serial number,
// location, depreciation, remarks, acquisition date, life time and market value. Informational:
// nothing is posted. A save replaces every asset of the ledger in one transaction.

#include "books/engine/AccountsVoucher.h"

#include <QStringList>
#include <QVector>

namespace books::assets {

enum Column {
    colSlNo = 0, colDescription = 1, colQty = 2, colValue = 3, colSerialNo = 4, colLocation = 5, colDepreciation = 6,
    colRemarks = 7, colAcquiredOn = 8, colLifeTime = 9, colMarketValue = 10, colLedgerID = 11, colAssetID = 12,
    kColumns = 13
};
// Columns whose cells take numbers only.
bool NumericColumn(int col);

// Ledgers of the groups whose nature is "Fixed Asset"; "<NO ASSETS>" (id 0) when there is none.
QVector<ListEntry> AssetLedgers(sd::Db& db);

// The ledger's assets in AssetID order, each as its grid cells (column 0 left empty).
QVector<QStringList> Load(sd::Db& db, qint64 LedgerID);

// Replaces the ledger's assets with the rows that have a description. Rights: New on
// "Asset Register", and Edit as well when saved assets are replaced. A cell of a number column
// that is no number stops the save with a message naming it. False when nothing was changed.
bool Save(sd::Db& db, qint64 LedgerID, const QString& LedgerName, const QVector<QStringList>& rows);

}  // namespace books::assets
