/*
 * Finds items for the picker and reads what it shows about them: rows, stock, price-list rates and
 * past sales and purchases. A search goes through the shared in-memory ItemSearchIndex, which
 * yields ids in order; the rows then come from the database by id and are put back into that
 * order. The same read brings in items changed elsewhere, which patch the index and may cause a
 * second search. The remaining functions work on the picked item, or on the colon-separated list
 * of items already entered.
 */
#include "shell/pickers/ItemPickerEngine.h"

#include "core/Figures.h"
#include "core/Helpers.h"
#include "shell/pickers/ItemSearchIndex.h"
#include "shell/pickers/PickerSql.h"

namespace pickers {

namespace {

// The columns itemFrom reads, shared by the item statements here. They carry the prefix i, so a
// statement using them has to give tblItemMaster that alias.
const QString kItemColumns = QStringLiteral(
    "i.ItemID, i.ItemCode, i.ItemName, i.Unit, i.Prate, i.Srate, i.IntLocal, i.MRP, i.ProductTypeID, i.GstPer, "
    "i.Rack, i.Description, i.RateInclusive, i.ScheduleNo, i.PSTPER, i.MRPPer, i.ProductGroupIDs, i.BlnTaxONMRP");

QString textOr(const sd::Row& r, const QString& col, const QString& nullValue)
{
    return r.isNull(col) ? nullValue : r.text(col);
}

// Formats a number as text but keeps NULL apart from zero: the caller chooses what a missing value
// shows, such as an empty text for GstPer and 0 for PSTPER.
QString numOr(const sd::Row& r, const QString& col, const QString& nullValue)
{
    return r.isNull(col) ? nullValue : fig::text(r.num(col));
}

ItemRow itemFrom(const sd::Row& r)
{
    ItemRow it;
    it.itemId = r.id("ItemID");
    it.code = r.text("ItemCode");
    it.name = textOr(r, "ItemName", "0");
    it.taxOnMrp = numOr(r, "BlnTaxONMRP", "0");
    it.unit = textOr(r, "Unit", "1");
    it.prate = r.num("Prate");
    it.srate = r.num("Srate");
    it.mrp = r.num("MRP");
    it.productTypeId = numOr(r, "ProductTypeID", "");
    it.gstPer = numOr(r, "GstPer", "");
    it.rack = r.text("Rack");
    it.description = r.text("Description");
    it.rateInclusive = r.num("RateInclusive") != 0;
    it.scheduleNo = r.text("ScheduleNo");
    it.pstPer = numOr(r, "PSTPER", "0");
    it.mrpPer = numOr(r, "MRPPer", "0");
    it.productGroupIds = textOr(r, "ProductGroupIDs", "0");
    it.local = r.num("IntLocal") != 0;
    return it;
}

QVector<ItemRow> readItems(sd::Db& db, const QString& sql, const sd::Params& params)
{
    QVector<ItemRow> out;
    db.each(sql, params, [&](const sd::Row& r) {
        out.append(itemFrom(r));
        return true;
    });
    return out;
}

// The rows of these items by id (inactive or missing ones left out). With changes, the first
// statement also reads the items changed since the search index last looked (on any computer)
// into *changes, with what the index keeps (ItemSearchIndex::changesSql): a keystroke costs one
// round trip. The active ones among them count as rows read too.
QHash<qint64, ItemRow> readRows(sd::Db& db, const QList<qint64>& ids, QVector<sd::Row>* changes)
{
    QHash<qint64, ItemRow> byId;
    byId.reserve(ids.size());
    // Ids are asked for in groups of 500 to keep a statement's list bounded: 1,200 ids take three
    // statements of 500, 500 and 200.
    constexpr int kChunk = 500;
    const QString columns = changes ? kItemColumns + QStringLiteral(", i.Manufacturer, i.ActiveStatus") : kItemColumns;
    // The changes' four columns ahead of the item's, empty on the rows asked for.
    const QString select =
        QStringLiteral("SELECT %1%2 FROM tblItemMaster i WHERE i.ActiveStatus = 1 AND ")
            .arg(changes ? QStringLiteral("NULL AS ChangeMark, NULL AS ChangeRunning, NULL AS ChangedID, NULL AS ChangedStamp, ")
                         : QString(),
                 columns);
    // The second condition lets the loop run once with an empty id list, so that a caller wanting
    // just the changes still gets its statement.
    for (int at = 0; at < ids.size() || (at == 0 && changes); at += kChunk) {
        const QList<qint64> part = ids.mid(at, kChunk);
        sd::Params params;
        // The id condition comes before the changes in the text, so its parameters have to be
        // added first too; swapping the two calls would bind values to the wrong placeholders.
        QString sql = select + IdListCondition(db, QStringLiteral("i.ItemID"), part, params);
        const bool withChanges = changes && at == 0;
        // Both halves of a UNION ALL need the same number of columns in the same order, which is
        // why the changes are given the same column list, and why the first half has four NULL
        // columns in front.
        if (withChanges)
            sql += QStringLiteral(" UNION ALL ") + ItemSearchIndex::instance().changesSql(db, columns, params);
        db.each(sql, params, [&](const sd::Row& r) {
            // A filled ChangedID marks a row from the changes half. It is always kept for the
            // index, but goes on to the result only if the item still exists and is active. An
            // item present in both halves ends up once, since the hash is keyed by id.
            if (withChanges && !r.isNull(QStringLiteral("ChangedID"))) {
                changes->append(r);
                if (r.isNull(QStringLiteral("ItemID")) || r.num(QStringLiteral("ActiveStatus")) != 1)
                    return true;
            }
            const ItemRow it = itemFrom(r);
            byId.insert(it.itemId, it);
            return true;
        });
    }
    return byId;
}

// A hash has no order of its own, so the list of ids supplies it. Ids without a row are skipped,
// so the result can be shorter than the list.
QVector<ItemRow> inOrder(const QList<qint64>& ids, const QHash<qint64, ItemRow>& byId)
{
    QVector<ItemRow> out;
    out.reserve(ids.size());
    for (qint64 id : ids) {
        const auto it = byId.constFind(id);
        if (it != byId.constEnd())
            out.append(*it);
    }
    return out;
}

}  // namespace

// These keys and the texts of ItemSubItems run in parallel, sixteen each: a field added, removed
// or moved in one has to change in the other at the same place.
const QStringList& ItemSubItemKeys()
{
    static const QStringList keys = {"ItemName", "TaxOnMRP", "UNIT", "PRATE", "SRATE", "MRP", "ProductTypeID", "GSTPEr",
                                     "Rack", "Description", "RateInclusive", "ScheduleNo", "PSTPER", "MRPPer",
                                     "ProductGroupIDs", "PRATEHIDDEN"};
    return keys;
}

// hideProfit masks the fourth text, PRATE; the last one, under PRATEHIDDEN, carries the purchase
// rate either way.
QStringList ItemSubItems(const ItemRow& r, bool hideProfit, const QString& amountFormat)
{
    return {r.name,
            r.taxOnMrp,
            r.unit,
            hideProfit ? QStringLiteral("$$$$$") : fig::text(r.prate),
            mdlMain::FormatNumber(r.srate, amountFormat),
            mdlMain::FormatNumber(r.mrp, amountFormat),
            r.productTypeId,
            r.gstPer,
            r.rack,
            r.description,
            r.rateInclusive ? QStringLiteral("Yes") : QStringLiteral("No"),
            r.scheduleNo,
            r.pstPer,
            r.mrpPer,
            r.productGroupIds,
            fig::text(r.prate)};
}

// Takes the leading digits and ignores the rest: 123abc gives 123. A key that starts with anything
// else gives 0, because an empty text converts to 0.
qint64 IdFromKey(const QString& key)
{
    int n = 0;
    while (n < key.size() && key.at(n).isDigit())
        ++n;
    return key.left(n).toLongLong();
}

QVector<ItemRow> LoadItems(sd::Db& db, bool top10)
{
    return readItems(db,
                     QStringLiteral("SELECT %1 FROM tblItemMaster i WHERE i.ActiveStatus = 1 ORDER BY i.ItemCode%2")
                         .arg(kItemColumns, top10 ? QStringLiteral(" LIMIT 10") : QString()),
                     {});
}

std::optional<ItemRow> ReadItem(sd::Db& db, qint64 itemId)
{
    // The status is read along with the row and checked afterwards, so a missing item and an
    // inactive one both come back as nullopt.
    const auto r = db.first(QStringLiteral("SELECT %1, i.ActiveStatus FROM tblItemMaster i WHERE i.ItemID = ?").arg(kItemColumns),
                            {itemId});
    if (!r || r->num("ActiveStatus") != 1)
        return std::nullopt;
    return itemFrom(*r);
}

bool ItemFilter::isBlank() const
{
    // Joining the four texts tests them at once: spaces alone count as blank. The loadAll flag
    // plays no part, so FilterItems returns nothing for a blank filter even when it is set.
    return (code + name + manufacturer + mrp).trimmed().isEmpty();
}

QVector<ItemRow> FilterItems(sd::Db& db, const ItemFilter& f)
{
    if (f.isBlank())
        return {};
    auto& index = ItemSearchIndex::instance();
    const int limit = f.loadAll ? -1 : f.top;
    // The rows found and the items changed on other computers are read in one statement: a
    // keystroke costs the server one round trip. Changes (rare) patch the index, and the search
    // runs again in memory; an item it finds only now (one that came before it was changed, or
    // came after the first `limit`) is read then.
    QList<qint64> ids = index.searchKnown(db, f, limit);
    QVector<sd::Row> changes;
    QHash<qint64, ItemRow> byId = readRows(db, ids, &changes);
    // After a patch the new id list decides the result: rows read earlier that no longer match
    // stay in byId but are not picked up by inOrder, and ids not yet read are fetched without
    // asking for changes again.
    if (index.applyChanges(db, changes)) {
        ids = index.searchKnown(db, f, limit);
        QList<qint64> missing;
        for (qint64 id : std::as_const(ids))
            if (!byId.contains(id))
                missing << id;
        if (!missing.isEmpty())
            byId.insert(readRows(db, missing, nullptr));
    }
    return inOrder(ids, byId);
}

// Keeps the order of the ids given; an id listed twice gives its row twice, and an inactive or
// missing item is left out.
QVector<ItemRow> ReadItems(sd::Db& db, const QList<qint64>& ids) { return inOrder(ids, readRows(db, ids, nullptr)); }

// Passes no ids, so the rows returned don't matter and are dropped; the call is made for the
// changes, which bring the index up to date ahead of a search.
void PrepareItemReads(sd::Db& db)
{
    QVector<sd::Row> changes;
    readRows(db, {}, &changes);
    ItemSearchIndex::instance().applyChanges(db, changes);
}

// Builds the condition from the fields that are filled and returns the match with the lowest item
// code, or 0 when nothing matches. searchAnywhere affects code and name; manufacturer and MRP are
// matched anywhere in the text regardless.
qint64 FindFirstItem(sd::Db& db, const QString& code, const QString& name, const QString& manufacturer,
                     const QString& mrp, bool searchAnywhere)
{
    QString where = QStringLiteral("ActiveStatus = 1");
    sd::Params params;
    // Adds a condition and its pattern together, so placeholders and parameters stay in step. The
    // escape clause must directly follow the LIKE it belongs to.
    auto add = [&](const QString& cond, const QString& pattern) {
        where += cond + kEscape;
        params << pattern;
    };
    const QString c = code.trimmed();
    if (!c.isEmpty())
        add(QStringLiteral(" AND ItemCode LIKE ?"), searchAnywhere ? LikeAnywhere(c) : LikeStarting(c));
    if (!name.isEmpty())
        add(QStringLiteral(" AND UPPER(ItemName) LIKE UPPER(?)"), searchAnywhere ? LikeAnywhere(name) : LikeStarting(name));
    if (!manufacturer.isEmpty())
        add(QStringLiteral(" AND UPPER(Manufacturer) LIKE UPPER(?)"), LikeAnywhere(manufacturer));
    if (!mrp.isEmpty())
        add(QStringLiteral(" AND CAST(MRP AS TEXT) LIKE ?"), LikeAnywhere(mrp));
    // No parameter means no field was filled; without this check the statement would return the
    // first active item.
    if (params.isEmpty())
        return 0;
    const QVariant v = db.scalar(QStringLiteral("SELECT ItemID FROM tblItemMaster WHERE %1 ORDER BY ItemCode LIMIT 1").arg(where),
                                 params);
    return v.isNull() ? 0 : v.toLongLong();
}

// An item without stock history sums to NULL, which converts to 0.
double QtyOnHand(sd::Db& db, qint64 itemId)
{
    return db.scalar(QStringLiteral("SELECT SUM(QtyIN) - SUM(QtyOut) FROM tblStockHistory WHERE ItemID = ?"), {itemId})
        .toDouble();
}

QVector<PriceListColumn> PriceLists(sd::Db& db)
{
    QVector<PriceListColumn> out;
    // Grouping gives one column per PLID although the table holds many rows for a list; MIN
    // settles on one name should they differ, and PLID breaks ties between equal names.
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT PLID, MIN(PriceList) AS PriceList FROM tblPriceList "
                                                   "WHERE ActiveStatus = 1 AND PLID > 0 GROUP BY PLID ORDER BY MIN(PriceList), PLID")))
        out.append({r.id("PLID"), r.text("PriceList")});
    return out;
}

QHash<qint64, double> ItemPriceRates(sd::Db& db, qint64 itemId, bool includeServiceCharge)
{
    QHash<qint64, double> out;
    QString sql = QStringLiteral(
        "SELECT p.PLID, p.blnPercentage, p.SrPercent, p.PLSrate, i.Srate AS ItemSrate FROM tblPriceList p "
        "INNER JOIN tblItemMaster i ON p.ItemID = i.ItemID WHERE i.ItemID = ?");
    // COALESCE is needed because comparing NULL with <> is not true in SQL: without it, rows with
    // no CalculationType would be dropped as well.
    if (!includeServiceCharge)
        sql += QStringLiteral(" AND COALESCE(p.CalculationType, '') <> 'As Service charge' AND p.PLID > 0");
    for (const sd::Row& r : db.rows(sql + QStringLiteral(" ORDER BY p.PriceList"), {itemId})) {
        const double base = r.num("ItemSrate");
        // A percentage is applied to the item's own sales rate: 200 with 10 gives 220, with -5
        // gives 190. Otherwise the list's fixed rate counts. A PLID that comes twice keeps the
        // later row's rate.
        out.insert(r.id("PLID"), r.num("blnPercentage") != 0 ? base + base * r.num("SrPercent") / 100 : r.num("PLSrate"));
    }
    return out;
}

bool ContainsItem(const QString& strItems, qint64 itemId)
{
    // The colons on both sides make it match whole ids: 12 is found in :12:40: but not in
    // :123:40:.
    return !strItems.trimmed().isEmpty() &&
           strItems.contains(u':' + QString::number(itemId) + u':', Qt::CaseInsensitive);
}

int ExistingItemRow(const QString& strItems, qint64 itemId)
{
    if (!ContainsItem(strItems, itemId))
        return -1;
    // The leading colon makes entry 0 empty, so entry i is row i - 1: in :10:20: the item 20 is
    // entry 2 and row 1. The loop stops before the last entry, the text after the closing colon.
    // With duplicates the last row wins.
    const QStringList entries = strItems.split(u':');
    int found = -1;
    for (int i = 0; i < entries.size() - 1; ++i) {
        bool ok = false;
        // A failed conversion yields 0, so ok keeps empty entries from matching an item id of 0.
        if (entries.at(i).trimmed().toLongLong(&ok) == itemId && ok)
            found = i - 1;
    }
    return found;
}

// Steps to the next price list. With lists 3, 5 and 9, position -1 goes to 0 (list 3) and 0 goes
// to 1 (list 5). Stepping past the end gives position -1 and list 0, so the next call starts again
// at the first; an empty list gives that result at once.
RateStep SwitchRates(const QVector<qint64>& columnPlids, int position, qint64 currentPlid)
{
    RateStep s;
    // Beyond the first column the list in use outranks the position passed in: position 1 with
    // list 9 current is taken as 2. An unknown list leaves the position as it was.
    if (position > 0) {
        const int at = columnPlids.indexOf(currentPlid);
        if (at >= 0)
            position = at;
    }
    if (position < 0) {
        position = 0;
    } else {
        position += 1;  // the grid goes to the old position first, then one on
    }
    if (position >= columnPlids.size()) {
        s.position = -1;
        s.plid = 0;
        s.column = -1;
    } else {
        s.position = position;
        s.plid = columnPlids.at(position);
        s.column = position;
    }
    return s;
}

PurchaseDetails ReadPurchaseDetails(sd::Db& db, qint64 itemId)
{
    PurchaseDetails d;
    // Naming a missing table would make a statement fail, so the sales and purchase parts each
    // depend on their own tables, and either can stay empty without the other.
    const bool haveSales = db.tableExists(QStringLiteral("tblSales")) && db.tableExists(QStringLiteral("tblSalesItem"));
    if (haveSales) {
        QStringList lines;
        for (const sd::Row& r : db.rows(QStringLiteral(
                 "SELECT s.InvDate, s.Party, si.Rate, si.Qty FROM tblSales s INNER JOIN tblSalesItem si "
                 "ON s.InvID = si.InvID WHERE si.ItemID = ? ORDER BY s.InvDate DESC LIMIT 10"),
                 {itemId})) {
            const QString date = r.isNull("InvDate") ? QStringLiteral("0") : r.date("InvDate").toString(QStringLiteral("dd-MMM-yyyy"));
            const QString party = r.isNull("Party") ? QStringLiteral("0") : r.text("Party");
            lines << QStringList{date, party, QStringLiteral("Rate : ") + fig::text(r.num("Rate")),
                                 QStringLiteral("Qty : ") + fig::text(r.num("Qty"))}
                         .join(u'\t');
        }
        if (!lines.isEmpty())
            d.salesText = QStringLiteral("SALES DETAILS\n") + lines.join(u'\r');
    }
    if (!db.tableExists(QStringLiteral("tblPurchase")) || !db.tableExists(QStringLiteral("tblPurchaseItem")))
        return d;
    // As a subquery the sales average doesn't affect which rows are found, so an item bought but
    // never sold still gets its averages row.
    const QString salesAvg = haveSales ? QStringLiteral("(SELECT AVG(si.Rate) FROM tblSalesItem si WHERE si.ItemID = pi.ItemID)")
                                       : QStringLiteral("NULL");
    // GROUP BY makes an item without purchases return no row, which leaves averagesText empty; a
    // bare AVG would return one row of NULL.
    const auto avg = db.first(QStringLiteral("SELECT AVG(pi.Prate) AS Prate, %1 AS Srate FROM tblPurchaseItem pi "
                                             "WHERE pi.ItemID = ? GROUP BY pi.ItemID")
                                  .arg(salesAvg),
                              {itemId});
    if (avg)
        d.averagesText = QStringLiteral("Average Sales Rate = %1\n Average Purchase Rate= %2")
                             .arg(mdlMain::FormatNumber(avg->num("Srate"), "#0.00"), mdlMain::FormatNumber(avg->num("Prate"), "#0.00"));
    for (const sd::Row& r : db.rows(QStringLiteral(
             "SELECT l.LAliasName AS Supplier, p.InvDate, p.InvNo, p.VchType, i.RateInclusivePurchase, i.ItemName, "
             "pi.Prate, pi.CostRate, pi.Qty, pi.BatchCode, pi.TaxPer FROM tblPurchase p "
             "INNER JOIN tblPurchaseItem pi ON p.InvID = pi.InvID INNER JOIN tblItemMaster i ON pi.ItemID = i.ItemID "
             "INNER JOIN tblLedger l ON p.LedgerID = l.LID WHERE i.ItemID = ? ORDER BY p.InvDate DESC"),
             {itemId})) {
        const double prate = r.num("Prate");
        // The last column is the rate with tax: a rate of 100 at 18 per cent shows 118.00, while a
        // rate already marked inclusive is shown unchanged.
        const QString inc = r.num("RateInclusivePurchase") == 0
                                ? mdlMain::FormatNumber(prate + prate * r.num("TaxPer") / 100, "#0.00")
                                : fig::text(prate);
        d.purchaseRows.append({r.text("Supplier"), r.date("InvDate").toString(QStringLiteral("dd-MMM-yyyy")), r.text("InvNo"),
                               r.text("VchType"), r.text("ItemName"), r.text("BatchCode"), fig::text(prate),
                               fig::text(r.num("CostRate")), fig::text(r.num("Qty")), fig::text(r.num("TaxPer")), inc});
    }
    return d;
}

}  // namespace pickers
