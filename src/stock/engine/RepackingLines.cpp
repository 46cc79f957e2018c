/*
 * Fills and values the two grids of a repacking voucher, the packed goods and the raw materials
 * used for them. Choosing a packed item stores its component list in the line, FillRawMaterials
 * multiplies those lists out into raw lines, and CalcTotals derives cost rates and totals from
 * both grids. The last row is the empty entry line, so loops start at 1 and new lines are written
 * at rows() - 1. Some routines end with CalcTotals; after the others the caller must run it before
 * the totals are read.
 */
#include "stock/engine/RepackingLines.h"

#include "books/Stock.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "masters/items/GroupItems.h"
#include "platform/Messages.h"
#include "purchase/engine/PurchaseBatchCodes.h"

#include <QHash>
#include <QLocale>
#include <QSet>

namespace repack {

namespace {

QString fourPlaces(double x)
{
    return fig::text(x, 4);
}

// What a raw line takes from the item master, with the average purchase rate of its lines.
struct RawItem {
    QString code, name;
    double prate = 0, srate = 0, mrp = 0;
};

// Reads the wanted items in one query, keyed by id. An id without a master row is missing from the
// result, so callers look it up before they write. An empty list returns early, so no IN list
// without ids is sent.
QHash<qint64, RawItem> readRawItems(sd::Db& db, const QVector<qint64>& ids)
{
    QHash<qint64, RawItem> out;
    if (ids.isEmpty())
        return out;
    sd::Params p;
    const QString marks = sd::idMarks(ids, p);
    // An item without a category row is still a component of its group item.
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT i.ItemID, i.ItemCode, i.ItemName, i.PRate, i.SRate, i.MRP, "
                                                   "(SELECT AVG(p.Prate) FROM tblPurchaseItem p WHERE p.ItemId = i.ItemID) "
                                                   "AS AvgRate FROM tblItemMaster i LEFT JOIN tblCategories c ON "
                                                   "c.CategoryID = i.CategoryID WHERE i.ItemID IN (%1)")
                                        .arg(marks),
                                    p)) {
        RawItem it;
        it.code = r.text(QStringLiteral("ItemCode"));
        it.name = r.text(QStringLiteral("ItemName"));
        const double avg = r.num(QStringLiteral("AvgRate"));
        // An average of 0 counts as none, and the master's rate is taken instead. Purchase lines
        // at 10 and 14 give 12, whatever the master says.
        it.prate = avg != 0 ? avg : r.num(QStringLiteral("PRate"));
        it.srate = r.num(QStringLiteral("SRate"));
        it.mrp = r.num(QStringLiteral("MRP"));
        out.insert(r.id(QStringLiteral("ItemID")), it);
    }
    return out;
}

void putRawItem(voucher::ItemGrid& g, int row, qint64 id, const RawItem& it)
{
    g.setRowData(row, id);
    g.setText(row, colSlNo, QString::number(row));
    g.setText(row, colItemCode, it.code);
    g.setText(row, colItemName, it.name);
    g.setText(row, colPRate, fig::amount(it.prate));
    g.setText(row, colSRate, fig::amount(it.srate));
    g.setText(row, colMRP, fig::amount(it.mrp));
}

QString groupList(sd::Db& db, qint64 ItemID)
{
    return db.scalar(QStringLiteral("SELECT ProductGroupIDs FROM tblItemMaster WHERE ItemID = ?"), {ItemID}).toString();
}
}  // namespace

// The C locale keeps English month names on any system: 5 March 2025 reads 05-Mar-25, or Mar-25 by
// month. An invalid date gives an empty cell.
QString ExpiryText(const QDate& d)
{
    if (!d.isValid())
        return QString();
    return QLocale::c().toString(d, AppState.gblnExpiryDateWise ? QStringLiteral("dd-MMM-yy") : QStringLiteral("MMM-yy"));
}

void FillRawItem(sd::Db& db, RepackingVoucher& v, qint64 ItemID, int row)
{
    const auto items = readRawItems(db, {ItemID});
    const auto it = items.constFind(ItemID);
    if (it != items.constEnd())
        putRawItem(v.raw, row, ItemID, *it);
}

// Collects the component lists, reads their items in one query, then writes the raw lines. All
// earlier raw lines are dropped, typed ones too. A component shared by two packed lines gets a raw
// line for each, since the set only keeps repeats out of the query.
void FillRawMaterials(sd::Db& db, RepackingVoucher& v)
{
    if (!v.FillMaterials)
        return;
    voucher::ItemGrid& raw = v.raw;
    raw.clearLines();
    const voucher::ItemGrid& packed = v.packed;
    // The leading group-item lines, their components read at once.
    QVector<QPair<int, QVector<masters::GroupMember>>> lines;
    QVector<qint64> ids;
    QSet<qint64> seen;
    for (int r = 1; r < packed.rows(); ++r) {
        const QString list = packed.text(r, colGroupList);
        // The empty entry line and the "0" that stands for no list are both shorter than 3
        // characters and stop the scan, so group items below such a line add nothing.
        if (list.size() < 3)
            break;
        const auto members = masters::GroupItemsEngine::Parse(list);
        for (const auto& m : members)
            if (!seen.contains(m.ItemID)) {
                seen.insert(m.ItemID);
                ids << m.ItemID;
            }
        lines.push_back({r, members});
    }
    const auto items = readRawItems(db, ids);
    for (const auto& [r, members] : lines) {
        const double packedQty = packed.num(r, colQty);
        for (const auto& m : members) {
            // The entry line takes the component and the added row becomes the new entry line, so
            // the index is read before addRow.
            const int row = raw.rows() - 1;
            raw.addRow();
            const auto it = items.constFind(m.ItemID);
            if (it != items.constEnd())
                putRawItem(raw, row, m.ItemID, *it);
            // 0.25 per pack and 12 packs need 3.0000 of the component; at a rate of 40.00 the
            // amount is 120.0000.
            const double qty = fig::value(m.Qty) * packedQty;
            raw.setText(row, colQty, fourPlaces(qty));
            raw.setText(row, colAmount, fourPlaces(raw.num(row, colPRate) * qty));
        }
    }
}

// Works from the cells alone and can be repeated after any change: each run rebuilds the cost rate
// from the purchase rate, so expense shares do not pile up. T must be complete before a share is
// worked out, hence the second loop over the packed lines.
void CalcTotals(RepackingVoucher& v)
{
    voucher::ItemGrid& p = v.packed;
    double T = 0, Q = 0;
    for (int r = 1; r < p.rows(); ++r) {
        p.setText(r, colSlNo, QString::number(r));
        const double qty = p.num(r, colQty);
        p.setText(r, colAmount, fig::amount(qty * p.num(r, colPRate)));
        T += p.num(r, colAmount);
        // Rounded at each step so that binary remainders of fractional quantities do not build up.
        Q = fig::roundAmount(Q + qty);
    }
    const double cf = v.costFactor();
    // The other expenses go into the cost of each packed line by its share of the packed value,
    // spread over the line's units: the packs are valued at what they cost, no more.
    if (T != 0)
        for (int r = 1; r < p.rows(); ++r) {
            const double qty = p.num(r, colQty);
            // A line without quantity gets no share, which also avoids dividing by zero. With 10
            // packs at 20, 5 packs at 60 and expenses of 50, T is 500 and the shares are 50 * 200
            // / 500 / 10 = 2 and 50 * 300 / 500 / 5 = 6. The cost rates 22 and 66 then give 220 +
            // 330 = 550, the bill amount.
            const double share = qty != 0 ? cf * p.num(r, colAmount) / T / qty : 0;
            p.setText(r, colCRate, fig::amount(p.num(r, colPRate) + share));
        }
    v.BillAmt = fig::roundAmount(T + cf);
    voucher::ItemGrid& raw = v.raw;
    double R = 0, RQ = 0;
    for (int r = 1; r < raw.rows(); ++r) {
        raw.setText(r, colSlNo, QString::number(r));
        // Raw amounts are added as they stand, so whoever changes a raw quantity or rate must set
        // colAmount before this runs.
        R += raw.num(r, colAmount);
        RQ = fig::roundAmount(RQ + raw.num(r, colQty));
    }
    v.RawValue = fig::roundAmount(R);
    v.PackedQty = Q;
    v.RawQty = RQ;
    v.QtyTotals = QStringLiteral("Tot RawMaterial Qty = ") + fig::text(RQ) + QStringLiteral("\r\n") +
                  QStringLiteral("Tot Finished Qty = ") + fig::text(Q);
}

bool ApplyPackedItem(sd::Db& db, RepackingVoucher& v, int row, const ItemChoice& item)
{
    voucher::ItemGrid& g = v.packed;
    g.setRowData(row, item.ItemID);
    g.setText(row, colItemCode, item.ItemCode);
    g.setText(row, colItemName, item.ItemName);
    g.setText(row, colPRate, fig::amount(item.PRate));
    g.setText(row, colCRate, fig::amount(item.PRate));
    g.setText(row, colSRate, fig::amount(item.SRate));
    g.setText(row, colMRP, fig::amount(item.MRP));
    const QString list = groupList(db, item.ItemID);
    // Must be in the cell before FillRawMaterials runs, which reads the lists from the grid and
    // not from the master.
    g.setText(row, colGroupList, list);
    const auto flags = db.first(QStringLiteral("SELECT blnExpiry FROM tblItemMaster WHERE ItemID = ?"), {item.ItemID});
    g.setText(row, colExpiryFlag, QString::number(flags ? int(flags->num(QStringLiteral("blnExpiry"))) : 0));
    g.ensureEntryRow();
    FillRawMaterials(db, v);
    AutoBatchCode(v, row);
    return masters::GroupItemsEngine::IsGroupItem(list);
}

// An ordinary item fills one line from the picker's choice, a group item is expanded from the item
// master. Neither path sets the amount cell or the totals.
void ApplyRawItem(sd::Db& db, RepackingVoucher& v, int row, const ItemChoice& item)
{
    voucher::ItemGrid& g = v.raw;
    const QString list = groupList(db, item.ItemID);
    if (masters::GroupItemsEngine::IsGroupItem(list)) {
        // The group item never stands in the raw grid: its components take this line and the next.
        const auto members = masters::GroupItemsEngine::Parse(list);
        QVector<qint64> ids;
        for (const auto& m : members)
            ids << m.ItemID;
        const auto items = readRawItems(db, ids);
        int r = row;
        for (const auto& m : members) {
            // A row is added only once r reaches the last one, so an entry line remains below the
            // components.
            if (r >= g.rows() - 1)
                g.addRow();
            const auto it = items.constFind(m.ItemID);
            if (it != items.constEnd())
                putRawItem(g, r, m.ItemID, *it);
            // The quantity as the group item's list gives it; unlike in FillRawMaterials, no
            // packed quantity multiplies it.
            g.setText(r, colQty, m.Qty);
            ++r;
        }
        g.ensureEntryRow();
        return;
    }
    const auto flags = db.first(QStringLiteral("SELECT blnExpiry, RateInclusivePurchase FROM tblItemMaster WHERE ItemID = ?"),
                                {item.ItemID});
    g.setRowData(row, item.ItemID);
    g.setText(row, colItemCode, item.ItemCode);
    g.setText(row, colItemName, item.ItemName);
    g.setText(row, colExpiryFlag, QString::number(flags ? int(flags->num(QStringLiteral("blnExpiry"))) : 0));
    g.setText(row, colInclusive,
              flags && flags->num(QStringLiteral("RateInclusivePurchase")) == 1 ? QStringLiteral("YES") : QStringLiteral("NO"));
    g.setText(row, colPRate, fig::amount(item.PRate));
    g.setText(row, colCRate, fig::amount(item.PRate));
    g.setText(row, colSRate, fig::amount(item.SRate));
    g.setText(row, colMRP, fig::amount(item.MRP));
    g.ensureEntryRow();
}

void AutoBatchCode(RepackingVoucher& v, int row)
{
    voucher::ItemGrid& g = v.packed;
    if (!AppState.gblnBatchCode || row <= 0 || row >= g.rows() || !g.text(row, colMnfCode).trimmed().isEmpty())
        return;
    int k = 0;
    for (int r = 1; r <= row; ++r)
        if (g.text(r, colMnfCode).trimmed().isEmpty())
            ++k;
    g.setText(row, colBatch, purchase::AutoBatchCode(v.lngbatchCode, k, v.StockDate));
}

// The checks come before the first write, so a refusal changes nothing. The lookup takes the
// line's item as well as the key, and a blank key is refused without asking the database.
bool ChooseExistingBatch(sd::Db& db, RepackingVoucher& v, int row, const QString& batchUnique)
{
    voucher::ItemGrid& g = v.packed;
    const qint64 item = g.rowData(row);
    const auto b = batchUnique.trimmed().isEmpty() ? std::nullopt : purchase::ExistingBatch(db, item, batchUnique);
    if (!b) {
        sd::MsgBox(QStringLiteral("This is not an existing BatchCode"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return false;
    }
    const QString code = mdlStock::GetBatchCode(batchUnique);
    g.setText(row, colBatch, code);
    // A filled maker's code is what stops AutoBatchCode from overwriting the chosen batch later.
    g.setText(row, colMnfCode, code);
    g.setText(row, colPRate, fig::amount(b->PRate));
    g.setText(row, colCRate, fig::amount(b->PRate));
    g.setText(row, colSRate, fig::amount(b->SRate));
    g.setText(row, colMRP, fig::amount(b->MRP));
    g.setText(row, colExpiry, ExpiryText(b->ExpiryDate));
    g.setText(row, colMfgDate, ExpiryText(b->MfgDate));
    g.setText(row, colExpiryFlag, b->Expiry ? QStringLiteral("1") : QStringLiteral("0"));
    g.setText(row, colChosen, QStringLiteral("1"));
    CalcTotals(v);
    return true;
}

// A blank code is refused with the same message as a clash, which any non-empty status signals.
// The line's rates and dates stay as they are.
bool ChooseMakersCode(sd::Db& db, RepackingVoucher& v, int row, const QString& code)
{
    voucher::ItemGrid& g = v.packed;
    const QString c = code.trimmed();
    if (c.isEmpty() || !purchase::CodeClashStatus(db, g.rowData(row), c).isEmpty()) {
        sd::MsgBox(QStringLiteral("The batch Code Already Exists. Please use software unique instead of Manufacturer Batch Code"),
                   sd::MsgButtons::Ok, sd::MsgIcon::Critical);
        return false;
    }
    g.setText(row, colBatch, c);
    g.setText(row, colMnfCode, c);
    g.setText(row, colChosen, QStringLiteral("1"));
    CalcTotals(v);
    return true;
}

QStringList RawBatches(sd::Db& db, qint64 ItemID)
{
    QStringList out;
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT BatchUnique FROM vwStockQty WHERE ItemID = ? ORDER BY BatchCode"),
                                    {ItemID}))
        out << r.text(QStringLiteral("BatchUnique"));
    return out;
}

bool ChooseRawBatch(sd::Db& db, RepackingVoucher& v, int row, const QString& batchUnique)
{
    voucher::ItemGrid& g = v.raw;
    // Reset first, so a failed lookup does not leave the stock of an earlier batch in the header.
    v.RawQtyHeader = QStringLiteral("Qty");
    QString sql = QStringLiteral("SELECT ItemID, BatchCode, QOH, Prate, Srate, MRP, RateInclusive, ExpiryDate, MfgDate, "
                                 "BlnExpiry FROM vwStockQty WHERE BatchUnique = ?");
    sd::Params p{batchUnique};
    // On a line that has an item the batch must belong to it; on an empty line the key alone
    // decides, and the batch brings its item id.
    if (g.rowData(row) > 0) {
        sql += QStringLiteral(" AND ItemID = ?");
        p << g.rowData(row);
    }
    const auto b = db.first(sql, p);
    if (!b)
        return false;
    v.RawQtyHeader = QStringLiteral("Qty-") + fig::qty(b->num(QStringLiteral("QOH")));
    g.setText(row, colPRate, fig::amount(b->num(QStringLiteral("Prate"))));
    g.setText(row, colCRate, fig::amount(b->num(QStringLiteral("Prate"))));
    g.setText(row, colSRate, fig::amount(b->num(QStringLiteral("Srate"))));
    g.setText(row, colMRP, fig::amount(b->num(QStringLiteral("MRP"))));
    g.setText(row, colChosen, QStringLiteral("1"));
    g.setText(row, colInclusive, b->num(QStringLiteral("RateInclusive")) == 1 ? QStringLiteral("YES") : QStringLiteral("NO"));
    g.setText(row, colBatch, b->text(QStringLiteral("BatchCode")));
    g.setText(row, colExpiry, ExpiryText(b->date(QStringLiteral("ExpiryDate"))));
    g.setText(row, colMfgDate, ExpiryText(b->date(QStringLiteral("MfgDate"))));
    g.setText(row, colExpiryFlag, QString::number(int(b->num(QStringLiteral("BlnExpiry")))));
    g.setRowData(row, b->id(QStringLiteral("ItemID")));
    return true;
}

bool IsBatchUsedElsewhere(sd::Db& db, qint64 ItemID, const QString& BatchCode)
{
    return db.scalar(QStringLiteral("SELECT 1 FROM tblStockHistory WHERE VchType <> 'Repacking' AND ItemID = ? AND "
                                    "BatchCode = ? LIMIT 1"),
                     {ItemID, BatchCode})
        .isValid();
}

bool CheckDupIngrid(const voucher::ItemGrid&)
{
    return true;
}

// Replaces the packed grid with one line for each mix of item, batch, sold rate and sold MRP on
// the voucher date. Three sold at 50 and two at 45 give two lines, both valued at the master's
// purchase rate.
void ShowSales(sd::Db& db, RepackingVoucher& v)
{
    voucher::ItemGrid& g = v.packed;
    g.clearLines();
    const auto rows = db.rows(
        QStringLiteral("SELECT i.ItemID, i.ItemCode, i.ItemName, i.MRP, i.SRate, i.PRate, i.ProductGroupIDs, "
                       "SUM(si.Qty) AS Qty, si.BatchCode, si.Rate, si.MRP AS SoldMRP FROM tblSales s "
                       "JOIN tblSalesItem si ON s.InvId = si.InvID JOIN tblItemMaster i ON si.ItemId = i.ItemID "
                       "WHERE s.InvDate = ? AND i.ProductGroupIDs <> '' "
                       "GROUP BY i.ItemID, i.ItemCode, i.ItemName, i.MRP, i.SRate, i.PRate, si.BatchCode, "
                       "i.ProductGroupIDs, si.Rate, si.MRP ORDER BY i.ItemID, si.BatchCode"),
        {v.VchDate});
    for (const sd::Row& r : rows) {
        const int row = g.rows() - 1;
        const double qty = r.num(QStringLiteral("Qty"));
        const double prate = r.num(QStringLiteral("PRate"));
        g.setRowData(row, r.id(QStringLiteral("ItemID")));
        g.setText(row, colSlNo, QString::number(row));
        g.setText(row, colItemCode, r.text(QStringLiteral("ItemCode")));
        g.setText(row, colItemName, r.text(QStringLiteral("ItemName")));
        g.setText(row, colQty, fig::qty(qty));
        g.setText(row, colBatch, r.text(QStringLiteral("BatchCode")));
        g.setText(row, colPRate, fig::amount(prate));
        g.setText(row, colCRate, fig::amount(prate));
        g.setText(row, colSRate, fig::amount(r.num(QStringLiteral("SRate"))));
        g.setText(row, colMRP, fig::amount(r.num(QStringLiteral("MRP"))));
        g.setText(row, colAmount, fig::amount(prate * qty));
        const QString list = r.text(QStringLiteral("ProductGroupIDs"));
        g.setText(row, colGroupList, list.isEmpty() ? QStringLiteral("0") : list);
        g.addRow();
    }
    // Raw lines come first, because CalcTotals adds up their amounts. Without FillMaterials the
    // raw grid keeps its lines.
    FillRawMaterials(db, v);
    CalcTotals(v);
}

}  // namespace repack
