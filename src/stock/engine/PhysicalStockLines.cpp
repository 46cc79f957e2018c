/*
 * Fills the lines of a physical stock count and keeps their figures in step. A line gets its
 * values from a chosen item, a product group, a batch or a saved voucher, all written into the one
 * grid of the voucher. In that grid row 0 is the heading, the last row is the free entry row, and
 * a row's data holds its item's ID, 0 meaning none. Recount takes the difference from counted and
 * book quantity, so both must be in place before it runs. CalculateAmount then renumbers the rows
 * and derives the amounts from the differences, which is why it comes last.
 */
#include "stock/engine/PhysicalStockLines.h"

#include "books/Stock.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "platform/Messages.h"
#include "purchase/engine/PurchaseLookup.h"
#include "stock/engine/StockJournalStore.h"
#include "voucher/SerialText.h"

#include <QHash>

namespace physical {

namespace {

QString amountText(const sd::Row& r, const char* col)
{
    return fig::amount(r.num(QString::fromLatin1(col)));
}
}  // namespace

// An ID that is not in the item master leaves the row as it was. The rates come from the item
// master until a batch is chosen and brings its own.
void CountLines::ItemChosen(int r, qint64 ItemID)
{
    voucher::ItemGrid& g = v_.msg;
    const auto item = db_.first(QStringLiteral("SELECT ItemCode, ItemName, Prate, Srate, MRP, BlnExpiry FROM tblItemMaster "
                                               "WHERE ItemID = ?"),
                                {ItemID});
    if (!item)
        return;
    g.setRowData(r, ItemID);
    g.setText(r, pcItemCode, item->text(QStringLiteral("ItemCode")));
    g.setText(r, pcItemName, item->text(QStringLiteral("ItemName")));
    g.setText(r, pcPRate, amountText(*item, "Prate"));
    g.setText(r, pcSRate, amountText(*item, "Srate"));
    g.setText(r, pcMRP, amountText(*item, "MRP"));
    g.setText(r, pcExpiryFlag, item->num(QStringLiteral("BlnExpiry")) != 0 ? QStringLiteral("1") : QStringLiteral("0"));
    // Without batch codes the item's balance up to and including the count date is the book
    // figure. Receipts of 50 and issues of 8 put 42 in both book and counted quantity, so the line
    // starts with no difference. With batch codes on, the quantities wait for the batch.
    if (!AppState.gblnBatchCode) {
        const double balance = db_.scalar(QStringLiteral("SELECT COALESCE(SUM(QtyIN) - SUM(QtyOut), 0) FROM tblStockHistory "
                                                         "WHERE ItemID = ? AND VchDate <= ?"),
                                          {ItemID, v_.VchDate})
                                   .toDouble();
        g.setText(r, pcQOH, fig::qty(balance));
        g.setText(r, pcActual, fig::qty(balance));
        g.setText(r, pcDiff, QString());
        g.setText(r, pcAmount, QString());
    }
    g.ensureEntryRow();
}

// Writes the item and its rates but no quantities, which GroupChosen sets afterwards. False, with
// the row untouched, when the item does not exist.
bool CountLines::FillItemRow(qint64 ItemID, int r)
{
    voucher::ItemGrid& g = v_.msg;
    const auto item = db_.first(QStringLiteral("SELECT ItemCode, ItemName, BlnExpiry FROM tblItemMaster WHERE ItemID = ?"),
                                {ItemID});
    if (!item)
        return false;
    g.setRowData(r, ItemID);
    g.setText(r, pcSlNo, QString::number(r));
    g.setText(r, pcItemCode, item->text(QStringLiteral("ItemCode")));
    g.setText(r, pcItemName, item->text(QStringLiteral("ItemName")));
    g.setText(r, pcBatch, QString());
    g.setText(r, pcExpiryFlag, item->num(QStringLiteral("BlnExpiry")) != 0 ? QStringLiteral("1") : QStringLiteral("0"));
    // A component's rates are the averages over all the item's purchase lines.
    const auto avg = purchase::PurchaseLookup::AveragePurchaseRates(db_, ItemID);
    // An item without purchase averages gets rates of 0.
    g.setText(r, pcPRate, fig::amount(avg ? avg->PRate : 0));
    g.setText(r, pcSRate, fig::amount(avg ? avg->SRate : 0));
    g.setText(r, pcMRP, fig::amount(avg ? avg->MRP : 0));
    return true;
}

// A group of fewer than two components returns 0 and leaves the grid alone. Otherwise the result
// is the size of the group, including components that were skipped for want of a valid item.
int CountLines::GroupChosen(const QString& productGroupIDs)
{
    voucher::ItemGrid& g = v_.msg;
    const auto components = purchase::PurchaseLookup::GroupComponents(productGroupIDs);
    if (components.size() < 2)
        return 0;
    for (const auto& [id, qty] : components) {
        if (id <= 0)
            continue;
        // The last row is used if it is still free; if it holds anything, a new one is added. A
        // component whose item is not found leaves the row free for the next one.
        int r = g.rows() - 1;
        if (g.rowData(r) != 0 || !g.rowEmpty(r)) {
            g.addRow();
            r = g.rows() - 1;
        }
        if (!FillItemRow(id, r))
            continue;
        // Counted above no book: the save posts the component's quantity in.
        g.setText(r, pcQOH, QString());
        g.setText(r, pcActual, fig::qty(fig::value(qty)));
        Recount(r);
        g.addRow();
    }
    CalculateAmount();
    return int(components.size());
}

// The keys of the row's item, ordered by batch code and then by stock row; an empty list when the
// row has no item.
QStringList CountLines::BatchKeys(int r) const
{
    QStringList keys;
    const qint64 item = v_.msg.rowData(r);
    if (item == 0)
        return keys;
    for (const sd::Row& b : db_.rows(QStringLiteral("SELECT BatchUnique FROM vwStockQty WHERE ItemID = ? ORDER BY BatchCode, "
                                                    "StockID"),
                                     {item}))
        keys << b.text(QStringLiteral("BatchUnique"));
    return keys;
}

// With withItem the source row must also carry the item's columns and the batch code, and the line
// is moved to that item. Without it the item and batch cells are left to the caller, as
// BatchChosen needs, whose query reads neither.
void CountLines::fillBatch(int r, const sd::Row& b, bool withItem)
{
    voucher::ItemGrid& g = v_.msg;
    if (withItem) {
        g.setRowData(r, b.id(QStringLiteral("ItemID")));
        g.setText(r, pcItemCode, b.text(QStringLiteral("ItemCode")));
        g.setText(r, pcItemName, b.text(QStringLiteral("ItemName")));
        g.setText(r, pcBatch, b.text(QStringLiteral("BatchCode")));
        g.setText(r, pcBatchHidden, mdlStock::GetBatchCode(b.text(QStringLiteral("BatchCode"))));
        g.setText(r, pcExpiryFlag, b.num(QStringLiteral("BlnExpiry")) != 0 ? QStringLiteral("1") : QStringLiteral("0"));
    }
    g.setText(r, pcPRate, amountText(b, "Prate"));
    g.setText(r, pcSRate, amountText(b, "Srate"));
    g.setText(r, pcMRP, amountText(b, "MRP"));
    const double qoh = b.num(QStringLiteral("QOH"));
    g.setText(r, pcQOH, fig::qty(qoh));
    // The count starts out equal to the book, so difference and amount are blank until a count is
    // entered.
    g.setText(r, pcActual, fig::qty(qoh));
    g.setText(r, pcDiff, QString());
    g.setText(r, pcAmount, QString());
    const QDate expiry = b.date(QStringLiteral("ExpiryDate"));
    g.setText(r, pcExpiry, GridDate(expiry));
    g.setText(r, pcExpiryKept, stock::store::LineDateText(expiry));
    g.setText(r, pcMfgDate, GridDate(b.date(QStringLiteral("MfgDate"))));
}

void CountLines::BatchChosen(int r, const QString& BatchUnique)
{
    voucher::ItemGrid& g = v_.msg;
    // The cell now holds the whole batch key, not only the code, so LineKey passes it through
    // GetBatchCode before building a key from it.
    g.setText(r, pcBatch, BatchUnique);
    // Every movement of the batch on or before the count date, other counts included.
    const auto b = db_.first(QStringLiteral("SELECT SUM(h.QtyIN) - SUM(h.QtyOut) AS QOH, s.Srate, s.Prate, s.MRP, "
                                            "s.ExpiryDateDt AS ExpiryDate, s.MfgDateDt AS MfgDate FROM tblStockHistory h "
                                            "JOIN tblStock s ON s.BatchUnique = h.BatchUnique WHERE h.VchDate <= ? AND "
                                            "s.BatchUnique = ? AND s.ItemID = ? GROUP BY s.Srate, s.Prate, s.MRP, "
                                            "s.ExpiryDateDt, s.MfgDateDt"),
                             {v_.VchDate, BatchUnique, g.rowData(r)});
    // A batch with no movement up to the count date gives no row here, and the line keeps its
    // other figures.
    if (b)
        fillBatch(r, *b, false);
}

// The text must be a whole batch key. For Unknown and OtherItem the row is not changed; after
// OtherItem, MoveToBatchItem can bring the line over to the batch's item. The quantity comes from
// the view and is not limited to the count date, unlike in BatchChosen.
CountLines::Typed CountLines::BatchTyped(int r, const QString& text)
{
    const auto b = db_.first(QStringLiteral("SELECT * FROM vwStockQty WHERE BatchUnique = ?"), {text});
    if (!b)
        return Typed::Unknown;
    if (b->id(QStringLiteral("ItemID")) != v_.msg.rowData(r))
        return Typed::OtherItem;
    fillBatch(r, *b, false);
    return Typed::Own;
}

void CountLines::MoveToBatchItem(int r, const QString& text)
{
    if (const auto b = db_.first(QStringLiteral("SELECT * FROM vwStockQty WHERE BatchUnique = ?"), {text}))
        fillBatch(r, *b, true);
}

// The item, its row data and its expiry flag stay, so another batch of the same item can be filled
// in.
void CountLines::BatchCleared(int r)
{
    for (int c : {pcBatch, pcQOH, pcActual, pcDiff, pcPRate, pcSRate, pcMRP, pcExpiry, pcMfgDate, pcExpiryKept})
        v_.msg.setText(r, c, QString());
}

// Built from the cells for batch, MRP, expiry flag and expiry, so a change to one of them can
// point the line at another batch. KeyChanged reads the book quantity again for that reason.
QString CountLines::LineKey(int r) const
{
    const voucher::ItemGrid& g = v_.msg;
    return mdlStock::BuildBatchUnique(mdlStock::GetBatchCode(g.text(r, pcBatch).trimmed()), g.num(r, pcMRP),
                                      g.num(r, pcExpiryFlag) == 1, LineExpiry(g, r));
}

// A key that no batch carries gives 0.
double CountLines::getQOH(int r) const
{
    return db_.scalar(QStringLiteral("SELECT QOH FROM vwStockQty WHERE BatchUnique = ?"), {LineKey(r)}).toDouble();
}

// A count of 7 against a book of 10 at a purchase rate of 20 gives a difference of -3 and an
// amount of -60.
void CountLines::Recount(int r)
{
    voucher::ItemGrid& g = v_.msg;
    // With no count entered, the difference and amount stay as they are, such as those
    // SerialsChosen took from the number of serials.
    if (g.text(r, pcActual).trimmed().isEmpty())
        return;
    const double diff = g.num(r, pcActual) - g.num(r, pcQOH);
    g.setText(r, pcDiff, fig::qty(diff));
    g.setText(r, pcAmount, fig::amount(diff * g.num(r, pcPRate)));
}

void CountLines::SetActual(int r, const QString& text)
{
    v_.msg.setText(r, pcActual, text);
    Recount(r);
    CalculateAmount();
}

void CountLines::KeyChanged(int r, bool expiryTyped)
{
    // The kept text belongs to the expiry filled in before. It is dropped ahead of getQOH, which
    // builds the key from the row.
    if (expiryTyped)
        v_.msg.setText(r, pcExpiryKept, QString());
    v_.msg.setText(r, pcQOH, fig::qty(getQOH(r)));
    Recount(r);
    CalculateAmount();
}

// The number of serials is the difference itself: three serials at a rate of 50 give 3 and 150.
// Book and counted quantity are not touched. Each serial is followed by the end mark, the last one
// included.
void CountLines::SerialsChosen(int r, const QStringList& serials)
{
    voucher::ItemGrid& g = v_.msg;
    QString joined;
    for (const QString& s : serials)
        joined += s + voucher::kSerialEnd;
    g.setText(r, pcHSerialNos, joined);
    g.setText(r, pcSerialNo, voucher::ShownSerialNos(joined));
    g.setText(r, pcDiff, fig::qty(serials.size()));
    g.setText(r, pcAmount, fig::amount(serials.size() * g.num(r, pcPRate)));
}

void CountLines::CalculateAmount()
{
    voucher::ItemGrid& g = v_.msg;
    for (int r = 1; r < g.rows(); ++r) {
        g.setText(r, pcSlNo, QString::number(r), r);
        // The amount is taken from the difference as written in the cell. A row with neither item
        // nor difference, such as the entry row, is numbered but gets no amount.
        if (g.rowData(r) != 0 || !g.text(r, pcDiff).isEmpty())
            g.setText(r, pcAmount, fig::amount(g.num(r, pcDiff) * g.num(r, pcPRate)));
    }
}

// Merges repeated lines, then recounts. Run after the sort in a file load, it keeps the line that
// stands first, so the order of the rows decides which one survives.
void CountLines::summariseItems()
{
    voucher::ItemGrid& g = v_.msg;
    // The first line of each item name, batch, MRP and sales rate takes the later ones' counts.
    QHash<QString, int> first;
    // Merged rows are only marked in the loop. Removing them at once would shift the row numbers
    // held in first.
    QVector<bool> gone(g.rows(), false);
    for (int r = 1; r <= v_.lastLine(); ++r) {
        if (g.rowData(r) == 0)
            continue;
        const QString key = g.text(r, pcItemName).trimmed() + u'\x1f' + g.text(r, pcBatch).trimmed().toUpper() + u'\x1f' +
                            fig::text(g.num(r, pcMRP)) + u'\x1f' + fig::text(g.num(r, pcSRate));
        const auto it = first.constFind(key);
        if (it == first.constEnd()) {
            first.insert(key, r);
            continue;
        }
        // A later line counted at 0 or less is not merged and stays visible: counts of 5, 3 and -1
        // leave one line of 8 and one of -1.
        if (g.num(r, pcActual) <= 0)
            continue;
        const int i = it.value();
        g.setText(i, pcActual, fig::qty(g.num(i, pcActual) + g.num(r, pcActual)));
        gone[r] = true;
    }
    if (gone.contains(true)) {
        // The new grid starts without headings and widths, so both are copied over from the old
        // one along with the remaining rows.
        voucher::ItemGrid kept(kCols);
        for (int c = 0; c < kCols; ++c)
            kept.setText(0, c, g.text(0, c));
        for (int r = 1; r < g.rows(); ++r) {
            if (gone[r])
                continue;
            const int k = kept.rows() - 1;
            for (int c = 0; c < kCols; ++c)
                kept.setText(k, c, g.text(r, c));
            kept.setRowData(k, g.rowData(r));
            kept.addRow();
        }
        // The entry row came along: the last row added is one too many.
        kept.removeRow(kept.rows() - 1);
        for (int c = 0; c < kCols; ++c)
            kept.setWidth(c, g.width(c));
        g = std::move(kept);
    }
    // A line's difference is its whole count against the book, however many scans made it.
    for (int r = 1; r <= v_.lastLine(); ++r)
        if (g.rowData(r) != 0)
            Recount(r);
    CalculateAmount();
}

// Replaces the grid's lines with those of the saved voucher, in their saved order. Returns the row
// of the first line with SelItemID, or 0 when there is none or no item was asked for.
int CountLines::Reopen(qint64 VchID, qint64 SelItemID)
{
    voucher::ItemGrid& g = v_.msg;
    g.clearLines();
    int selected = 0;
    const auto rows = db_.rows(QStringLiteral("SELECT s.*, i.ItemCode, i.ItemName, i.BlnExpiry FROM tblStockJournalDetail s "
                                              "JOIN tblItemMaster i ON i.ItemID = s.ItemID WHERE s.VchID = ? ORDER BY s.SlNo"),
                               {VchID});
    for (const sd::Row& l : rows) {
        const int r = g.rows() - 1;
        g.setRowData(r, l.id(QStringLiteral("ItemID")));
        g.setText(r, pcSlNo, QString::number(r));
        g.setText(r, pcItemCode, l.text(QStringLiteral("ItemCode")));
        g.setText(r, pcItemName, l.text(QStringLiteral("ItemName")));
        const QString serials = l.text(QStringLiteral("HSerialNos"));
        g.setText(r, pcHSerialNos, serials);
        g.setText(r, pcSerialNo, voucher::ShownSerialNos(serials));
        const QString code = l.text(QStringLiteral("BatchCode")).trimmed();
        g.setText(r, pcBatch, code.isEmpty() ? QStringLiteral("-") : code);
        g.setText(r, pcBatchHidden, code);
        // The difference comes from the posted quantities and is not recounted, so the line shows
        // what was saved: 3 posted out reads as -3.
        const double diff = l.num(QStringLiteral("QtyIN")) - l.num(QStringLiteral("QtyOut"));
        g.setText(r, pcQOH, fig::qty(l.num(QStringLiteral("QOH"))));
        // A line saved without a counted quantity shows its difference there instead.
        g.setText(r, pcActual, fig::qty(l.isNull(QStringLiteral("Actual")) ? diff : l.num(QStringLiteral("Actual"))));
        g.setText(r, pcDiff, fig::qty(diff));
        const bool expiry = l.num(QStringLiteral("BlnExpiry")) != 0;
        g.setText(r, pcExpiryFlag, expiry ? QStringLiteral("1") : QStringLiteral("0"));
        g.setText(r, pcExpiry, expiry ? GridDate(mdlStock::ParseLineDate(l.text(QStringLiteral("ExpiryDate")))) : QString());
        g.setText(r, pcExpiryKept, expiry ? l.text(QStringLiteral("ExpiryDate")) : QString());
        g.setText(r, pcMfgDate, expiry ? GridDate(mdlStock::ParseLineDate(l.text(QStringLiteral("MfgDate")))) : QString());
        g.setText(r, pcPRate, fig::text(l.num(QStringLiteral("Prate")), 2));
        g.setText(r, pcSRate, fig::text(l.num(QStringLiteral("SRate")), 2));
        g.setText(r, pcMRP, fig::text(l.num(QStringLiteral("MRP")), 2));
        if (SelItemID > 0 && selected == 0 && g.rowData(r) == SelItemID)
            selected = r;
        g.addRow();
    }
    // The amounts are worked out again from difference and rate, not read from the saved line.
    CalculateAmount();
    return selected;
}

// One MRP for each stock row of the code, repeats included. If several items share the code,
// itemText names the item of the last row.
CountLines::CodeMrps CountLines::MrpsOfCode(const QString& code) const
{
    CodeMrps out;
    for (const sd::Row& b : db_.rows(QStringLiteral("SELECT s.MRP, i.ItemName, i.ItemCode FROM tblStock s JOIN tblItemMaster i "
                                                    "ON i.ItemID = s.ItemID WHERE s.BatchCode = ? ORDER BY s.StockID"),
                                     {code.trimmed()})) {
        out.mrps << b.num(QStringLiteral("MRP"));
        out.itemText = b.text(QStringLiteral("ItemCode")) + u' ' + b.text(QStringLiteral("ItemName"));
    }
    return out;
}

// No value means that no batch has this code and MRP, which differs from a batch that holds 0. If
// several match, the earliest stock row answers.
std::optional<double> CountLines::QohOf(const QString& code, double mrp) const
{
    const QVariant q = db_.scalar(QStringLiteral("SELECT QOH FROM vwStockQty WHERE BatchCode = ? AND MRP = ? ORDER BY StockID"),
                                  {code.trimmed(), mrp});
    if (!q.isValid())
        return std::nullopt;
    return q.toDouble();
}

// False only when an entry is refused, after telling the user. A code and MRP that match no batch
// add no line and still return true.
bool CountLines::AddItem(const QString& code, const QString& mrp, const QString& qty, const QString& qoh)
{
    auto stop = [](const char* text) {
        sd::MsgBox(QString::fromLatin1(text), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
        return false;
    };
    if (code.trimmed().isEmpty())
        return stop("Enter batch Code");
    if (mrp.trimmed().isEmpty())
        return stop("Enter MRP");
    if (fig::value(qty) == 0)
        return stop("Enter Qty");
    // A count equal to the book would post no difference. The qoh passed in serves this check
    // only; the line's book quantity is read afresh below.
    if (fig::value(qoh) == fig::value(qty))
        return stop("Enter a diff actual Qty");
    const auto b = db_.first(QStringLiteral("SELECT * FROM vwStockQty WHERE BatchCode = ? AND MRP = ? ORDER BY StockID"),
                             {code.trimmed(), fig::value(mrp)});
    if (!b)
        return true;
    voucher::ItemGrid& g = v_.msg;
    int r = g.rows() - 1;
    if (g.rowData(r) != 0 || !g.rowEmpty(r)) {
        g.addRow();
        r = g.rows() - 1;
    }
    // Has to come before the book is read, because LineKey works from the batch, MRP and expiry
    // this call writes.
    fillBatch(r, *b, true);
    // The batch's book at the count date, keyed as the posting keys it.
    g.setText(r, pcQOH, fig::qty(db_.scalar(QStringLiteral("SELECT COALESCE(SUM(QtyIN) - SUM(QtyOut), 0) FROM "
                                                           "tblStockHistory WHERE ItemID = ? AND BatchUnique = ? AND "
                                                           "VchDate <= ?"),
                                            {g.rowData(r), LineKey(r), v_.VchDate})
                                     .toDouble()));
    g.setText(r, pcActual, fig::qty(fig::value(qty)));
    g.addRow();
    // Supplies the difference and amount, which fillBatch left blank, and joins the new line to an
    // earlier one of the same item, batch and rates: 5 there and 3 added become one count of 8.
    summariseItems();
    return true;
}

}  // namespace physical
