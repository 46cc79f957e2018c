#pragma once
// One voucher line as every window hands it to mdlStock::PostStockEntry. Posting may change
// BatchCode and BatchUnique (the caller stores them with its line) and clears the quantity,
// rates (not CRate) and item at the end, so one record serves all lines of a voucher.

#include <QString>
#include <QStringList>

class StockItemClass {
public:
    qint64 ItemID = 0;        // 0 for a removal call
    QString BatchCode;        // as entered; posting keeps the part before the first "@"
    QString ExpiryDate;       // text from the grid, may be empty or not a date
    QString MfgDate;
    double Qty = 0;           // free quantity included, in the item's base unit
    double PRate = 0;
    double SRate = 0;
    double MRP = 0;
    double CRate = 0;
    int blnDamaged = 0;
    double FreeQty = 0;       // the free part of Qty
    QStringList SerialNos;    // as split from the grid text: the last element is empty and ignored
    QString Tag;
    QStringList RateList;     // rate lines filled by mdlStock::GetItemCostRate
    bool BlnExpiry = false;   // the item keeps expiry dates
    QString BatchUnique;      // batch key, computed by posting
    bool KeyGiven = false;    // BatchUnique names a stored batch: posting keeps it as given
    QString VchNo;            // voucher number as shown
};
