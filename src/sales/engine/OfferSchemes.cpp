/*
 * Finds stock batches for an offer, reads a stored offer back into a buy list and a free list, and
 * writes both out again. Each checked buy batch becomes its own tblOffers row, and the name, dates
 * and figures are repeated in each. The free batches travel as one packed text in OfferItems, also
 * repeated, so Load has to split exactly what OfferItemsText joins. Prices and quantities are not
 * kept with the offer beyond the MRP: Load looks each batch up in vwStockQty again by item, batch
 * code and MRP.
 */
#include "sales/engine/OfferSchemes.h"

#include "core/Helpers.h"
#include "core/Ids.h"
#include "core/db/Db.h"
#include "core/users/Permission.h"
#include "platform/Messages.h"
#include "shell/pickers/PickerSql.h"

namespace sales::offers {

namespace {

// Shared by the search and both lookups in Load; batchOf reads these columns by name, so a renamed
// column must change there too. The inner join drops stock without an item master row, while the
// left join keeps items without a category.
const QString kStockColumns = QStringLiteral(
    "SELECT v.ItemID, v.ItemName, v.ItemCode, v.BatchCode, i.Manufacturer, c.Category, v.QOH, v.CRate, v.Srate, "
    "v.Prate, v.MRP FROM vwStockQty v INNER JOIN tblItemMaster i ON v.ItemID = i.ItemID "
    "LEFT JOIN tblCategories c ON i.CategoryID = c.CategoryID");

StockBatch batchOf(const sd::Row& r, bool checked)
{
    StockBatch b;
    b.ItemID = r.id(QStringLiteral("ItemID"));
    b.ItemName = r.text(QStringLiteral("ItemName"));
    b.ItemCode = r.text(QStringLiteral("ItemCode"));
    b.BatchCode = r.text(QStringLiteral("BatchCode"));
    b.Manufacturer = r.text(QStringLiteral("Manufacturer"));
    b.Category = r.text(QStringLiteral("Category"));
    b.QOH = r.num(QStringLiteral("QOH"));
    b.CRate = r.num(QStringLiteral("CRate"));
    b.SRate = r.num(QStringLiteral("Srate"));
    b.PRate = r.num(QStringLiteral("Prate"));
    b.MRP = r.num(QStringLiteral("MRP"));
    b.Checked = checked;
    return b;
}

// The MRP is part of what identifies a batch here. Both sides are rounded to two decimals because
// one may come from a floating-point column and the other from text: 12.499999 and 12.5 both
// compare as 12.50.
const QString kSameMrp = QStringLiteral("ROUND(v.MRP, 2) = ROUND(CAST(? AS DOUBLE PRECISION), 2)");

}  // namespace

QVector<StockBatch> SearchBatches(sd::Db& db, const QString& text)
{
    // One pattern is bound once per column, so the number of values in p must equal the number of
    // question marks joined below.
    const QString like = pickers::LikeAnywhere(text);
    QStringList any;
    sd::Params p;
    for (const char* col : {"v.ItemName", "v.ItemCode", "v.BatchCode", "i.Manufacturer", "c.Category"}) {
        any << QString::fromLatin1(col) + QStringLiteral(" LIKE ?") + pickers::kEscape;
        p << like;
    }
    QVector<StockBatch> out;
    // Sold-out batches are left out here, but Load has no such condition, so a saved offer still
    // shows a batch with no quantity left as long as the view lists it.
    for (const sd::Row& r : db.rows(kStockColumns + QStringLiteral(" WHERE v.QOH > 0 AND (") + any.join(QStringLiteral(" OR ")) +
                                        QStringLiteral(") ORDER BY v.ItemName, v.BatchCode, v.MRP DESC LIMIT 500"),
                                    p))
        out << batchOf(r, false);
    return out;
}

std::optional<OfferScheme> Load(sd::Db& db, qint64 OfferID, QVector<StockBatch>& buy, QVector<StockBatch>& get)
{
    // Emptied before the lookup, so the caller's lists hold nothing from an earlier offer even
    // when this one is not found.
    buy.clear();
    get.clear();
    const auto rows = db.rows(QStringLiteral("SELECT * FROM tblOffers WHERE OfferID = ? ORDER BY ID"), {OfferID});
    if (rows.isEmpty())
        return std::nullopt;
    // Save repeats the header in each row, so the first row is enough for it; the remaining rows
    // differ in their batch.
    const sd::Row& first = rows.first();
    OfferScheme s;
    s.OfferID = OfferID;
    s.OfferName = first.text(QStringLiteral("OfferName"));
    s.StartDate = first.date(QStringLiteral("StartDate"));
    s.EndDate = first.date(QStringLiteral("EndDate"));
    s.BuyQty = first.num(QStringLiteral("BUyQty"));
    s.OfferQty = first.num(QStringLiteral("OfferQty"));
    s.RateDiscountPer = first.num(QStringLiteral("RateDiscountPer"));
    s.FixedPrice = first.num(QStringLiteral("FixedPrice"));
    // A row whose batch is not in the view adds nothing, and one that matches several view rows
    // adds them all.
    for (const sd::Row& o : rows)
        for (const sd::Row& r : db.rows(kStockColumns + QStringLiteral(" WHERE v.ItemID = ? AND v.BatchCode = ? AND ") + kSameMrp,
                                        {o.id(QStringLiteral("ItemID")), o.text(QStringLiteral("BatchCode")),
                                         o.num(QStringLiteral("MRP"))}))
            buy << batchOf(r, true);
    // The text starts with its separator, so the piece before the first "||" is empty and the loop
    // begins at 1. "||12//B7//99.5" gives one entry with the parts 12, B7 and 99.5.
    const QStringList entries = first.text(QStringLiteral("OfferItems")).split(QStringLiteral("||"));
    for (int e = 1; e < entries.size(); ++e) {
        const QStringList part = entries[e].split(QStringLiteral("//"));
        // An entry without a numeric item id is skipped; an MRP that does not parse is looked up
        // as 0.
        const auto id = mdlMain::ParseNumber(part.value(0));
        if (!id)
            continue;
        for (const sd::Row& r : db.rows(kStockColumns + QStringLiteral(" WHERE v.ItemID = ? AND v.BatchCode = ? AND ") + kSameMrp,
                                        {static_cast<qint64>(*id), part.value(1).trimmed(),
                                         mdlMain::ParseNumber(part.value(2)).value_or(0)}))
            get << batchOf(r, true);
    }
    return s;
}

QString OfferItemsText(const QVector<StockBatch>& get)
{
    QString out;
    for (const StockBatch& b : get)
        if (b.Checked)
            out += QStringLiteral("||") + QString::number(b.ItemID) + QStringLiteral("//") + b.BatchCode +
                   QStringLiteral("//") + mdlMain::NumberText(b.MRP);
    return out;
}

bool Save(sd::Db& db, OfferScheme& scheme, const QVector<StockBatch>& buy, const QVector<StockBatch>& get, bool edit)
{
    if (!mdlControlManager::CheckPermission(edit ? mdlRights::Edit : mdlRights::New, QStringLiteral("Offers")))
        return false;
    // The four figures are tested by their sum, so one of them is enough: a FixedPrice of 50 with
    // the rest at 0 passes.
    if (scheme.BuyQty + scheme.OfferQty + scheme.RateDiscountPer + scheme.FixedPrice == 0) {
        sd::MsgBox(QStringLiteral("Please enter a offer"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return false;
    }
    const QString items = OfferItemsText(get);
    sd::Transaction tx(db);
    // An edit drops the offer's rows and writes them again under the same id, which also removes
    // batches unchecked since. An edit without an id is stored as a new offer, and clearing the
    // flag makes the log below record it as new.
    if (edit && scheme.OfferID > 0) {
        db.exec(QStringLiteral("DELETE FROM tblOffers WHERE OfferID = ?"), {scheme.OfferID});
    } else {
        // The new id goes into the caller's scheme, so a later save with edit set replaces these
        // rows.
        scheme.OfferID = mdlControlManager::GetNextID(db, QStringLiteral("tblOffers"), QStringLiteral("OfferID"));
        edit = false;
    }
    int written = 0;
    for (const StockBatch& b : buy) {
        if (!b.Checked)
            continue;
        db.exec(QStringLiteral("INSERT INTO tblOffers (OfferID, OfferName, StartDate, EndDate, ItemID, BatchCode, MRP, BUyQty, "
                               "OfferQty, RateDiscountPer, FixedPrice, OfferItems) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {scheme.OfferID, scheme.OfferName, scheme.StartDate, scheme.EndDate, b.ItemID, b.BatchCode, b.MRP,
                 scheme.BuyQty, scheme.OfferQty, scheme.RateDiscountPer, scheme.FixedPrice, items});
        ++written;
    }
    mdlMain::InsertUserLog(edit ? 1 : 2, QStringLiteral("Offers"), QStringLiteral("frmOffers"), QString(),
                           scheme.OfferName + QStringLiteral(" (") + QString::number(written) + QStringLiteral(" batches)"),
                           QString(), QString(), QString::number(scheme.OfferID));
    tx.commit();
    return true;
}

}  // namespace sales::offers
