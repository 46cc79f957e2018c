#pragma once
// The item picker's database side: the rows of its lists, the search filter, the quantity on
// hand, the price-list rates and the purchase details. No widget here.

#include "core/db/Db.h"

#include <QHash>
#include <QStringList>
#include <QVector>
#include <optional>

namespace pickers {

// One item as the picker's lists hold it (the row format every list writer keeps).
struct ItemRow {
    qint64 itemId = 0;
    QString code, name, taxOnMrp, unit;
    double prate = 0, srate = 0, mrp = 0;
    QString productTypeId, gstPer, rack, description;
    bool rateInclusive = false;
    QString scheduleNo, pstPer, mrpPer, productGroupIds;
    bool local = false;  // IntLocal not 0
};

// The sixteen named sub-items, in order.
const QStringList& ItemSubItemKeys();
// The sub-item texts of a row in that order (PRATE masked when hideProfit).
QStringList ItemSubItems(const ItemRow& row, bool hideProfit, const QString& amountFormat);

// "123Key" for item 123, and back (the leading number).
inline QString RowKey(qint64 id) { return QString::number(id) + QStringLiteral("Key"); }
qint64 IdFromKey(const QString& key);

// Every active item by code (only the first ten when top10).
QVector<ItemRow> LoadItems(sd::Db& db, bool top10);
std::optional<ItemRow> ReadItem(sd::Db& db, qint64 itemId);

// The filter of the search boxes: the code matches anywhere with blanks ignored, the others
// anywhere; classIds limits the item classes; at most `top` rows unless loadAll.
struct ItemFilter {
    QString code, name, manufacturer, mrp;
    QString classIds;
    bool loadAll = false;
    int top = 100;
    bool isBlank() const;
};
// Searches the in-memory index (ItemSearchIndex), then reads the found rows.
QVector<ItemRow> FilterItems(sd::Db& db, const ItemFilter& f);
// The rows of these items in the order given (inactive or missing ones left out).
QVector<ItemRow> ReadItems(sd::Db& db, const QList<qint64>& ids);
// Runs FilterItems' read once on db (the index in use through it), finding nothing but the items
// changed since the index last looked (taken into it): the first keystroke then finds the
// statement prepared and the server's description of the item table and its plan already at hand.
void PrepareItemReads(sd::Db& db);

// The lookup of the preloaded mode: the first active item (by code) whose code and name begin
// with the texts (anywhere when searchAnywhere), manufacturer and MRP containing theirs; 0 when none.
qint64 FindFirstItem(sd::Db& db, const QString& code, const QString& name, const QString& manufacturer,
                     const QString& mrp, bool searchAnywhere);

// Quantity on hand from the stock movements.
double QtyOnHand(sd::Db& db, qint64 itemId);

struct PriceListColumn {
    qint64 plid = 0;
    QString name;
};
// The active price lists by name.
QVector<PriceListColumn> PriceLists(sd::Db& db);
// The item's rate under each price list (by PLID); service-charge lists only when asked.
QHash<qint64, double> ItemPriceRates(sd::Db& db, qint64 itemId, bool includeServiceCharge);

// Where a chosen item already stands in the caller's ":12:40:7:" list: the grid row (entry
// index - 1) of the last match, or -1 when the id is not there.
int ExistingItemRow(const QString& strItems, qint64 itemId);
bool ContainsItem(const QString& strItems, qint64 itemId);

// F5 over the price-list columns: from `position` and the current list, the new position, the
// new current list (0 none) and the column to make current (-1 none).
struct RateStep {
    int position = 0;
    qint64 plid = 0;
    int column = -1;
};
RateStep SwitchRates(const QVector<qint64>& columnPlids, int position, qint64 currentPlid);

// Purchase details of an item.
struct PurchaseDetails {
    QString salesText;      // "SALES DETAILS\n..." or empty
    QString averagesText;   // "Average Sales Rate = ..." or empty
    QVector<QStringList> purchaseRows;  // eleven cells each
};
PurchaseDetails ReadPurchaseDetails(sd::Db& db, qint64 itemId);

}  // namespace pickers
