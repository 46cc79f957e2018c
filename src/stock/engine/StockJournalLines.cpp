/*
 * Fills grid rows of a stock voucher from item and stock records and recalculates the voucher
 * after a fill. The lookups by code, picker, group and scan pass their record to fillRow, which
 * writes item, rates, tax and cess; whatever a caller writes after it therefore wins. A row's data
 * holds the ItemID, and 0 means the row has no item. A scan leaves its alternatives in the
 * voucher's RateChoices, which PickRateChoice later uses up.
 */
#include "stock/engine/StockJournalLines.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "books/Stock.h"
#include "core/db/Db.h"
#include "purchase/engine/PurchaseLookup.h"
#include "stock/engine/StockJournalCalc.h"

#include <QLocale>

namespace stock {

// Column 0 keeps its text and the row stays in the grid. Setting the row data to 0 is what lets
// FillItemInteli look up an item on this row again.
void StockJournalLines::emptyRow(int r)
{
    voucher::ItemGrid& g = v_.msg;
    for (int c = 1; c < kCols; ++c)
        if (c != v_.colItemCode())
            g.setText(r, c, QString());
    g.setText(r, v_.colItemCode(), QString());
    g.setRowData(r, 0);
}

bool StockJournalLines::FillItemInteli(int r, const QString& text)
{
    // A row that already has an item is not looked up or changed, so false does not always mean
    // that the row was emptied.
    if (v_.msg.rowData(r) != 0)
        return false;
    const auto row = purchase::PurchaseLookup::FindItem(db_, text);
    if (row)
        fillRow(r, *row);
    else
        emptyRow(r);
    StockJournalCalc(v_, vch_).CalcAmounts();
    return row.has_value();
}

QStringList StockJournalLines::batchesOf(int r) const
{
    QStringList out;
    if (v_.msg.rowData(r) == 0)
        return out;
    for (const sd::Row& b : db_.rows(QStringLiteral("SELECT BatchUnique FROM vwStockQty WHERE ItemID = ? ORDER BY "
                                                     "BatchUnique DESC"),
                                     {v_.msg.rowData(r)}))
        out << b.text(QStringLiteral("BatchUnique"));
    return out;
}

std::optional<double> StockJournalLines::FillBatchDetails(int r, const QString& key)
{
    voucher::ItemGrid& g = v_.msg;
    const QString k = key.trimmed();
    // Written before any lookup, so a new batch keeps its trimmed text in the cell although the
    // method then returns without touching rates or totals.
    g.setText(r, v_.colBatch(), k);
    if (k.isEmpty() || g.rowData(r) == 0)
        return std::nullopt;
    auto batch = db_.first(QStringLiteral("SELECT * FROM vwStockQty WHERE ItemID = ? AND BatchUnique = ?"), {g.rowData(r), k});
    // The text was no exact key, so it is tried as a batch code. Several stock rows can share a
    // code; the one with the highest StockID is taken.
    if (!batch)
        batch = db_.first(QStringLiteral("SELECT * FROM vwStockQty WHERE ItemID = ? AND BatchCode = ? ORDER BY StockID DESC "
                                         "LIMIT 1"),
                          {g.rowData(r), k});
    if (!batch)
        return std::nullopt;
    g.setText(r, colBatchHidden, batch->text(QStringLiteral("BatchUnique")));
    g.setText(r, colPRate, fig::amount(batch->num(QStringLiteral("Prate"))));
    g.setText(r, colSRate, fig::amount(batch->num(QStringLiteral("Srate"))));
    g.setText(r, colMRP, fig::amount(batch->num(QStringLiteral("MRP"))));
    batchDates(r, *batch);
    // Must follow the batch's own rates, because on a sales return with customer rates it replaces
    // all three of them.
    customerRates(r);
    StockJournalCalc(v_, vch_).CalcAmounts();
    return batch->num(QStringLiteral("QOH"));
}

void StockJournalLines::batchDates(int r, const sd::Row& batch)
{
    // 5 March 2025 shows as "05-Mar-25" day-wise and as "Mar-25" otherwise. The C locale keeps the
    // month names English whatever the machine's language.
    const QString format = AppState.gblnExpiryDateWise ? QStringLiteral("dd-MMM-yy") : QStringLiteral("MMM-yy");
    for (const auto& [col, name] : {std::pair{int(colExpiry), "ExpiryDate"}, std::pair{int(colMfgDate), "MfgDate"}}) {
        const QDate d = batch.date(QString::fromLatin1(name));
        // A missing date clears the cell, so no date of an earlier batch stays on the line.
        v_.msg.setText(r, col, d.isValid() ? QLocale::c().toString(d, format) : QString());
    }
}

bool StockJournalLines::FillScannedBatch(int r, const QString& text)
{
    voucher::ItemGrid& g = v_.msg;
    const QString scanned = text.trimmed();
    g.setText(r, v_.colBatch(), text);
    // The hidden cell holds the text of the last successful scan. Returning here, before
    // RateChoices is cleared, also keeps the choices of that scan on offer and leaves an edited
    // quantity alone.
    if (!scanned.isEmpty() && g.text(r, colBatchHidden) == scanned && g.rowData(r) != 0)
        return true;
    v_.RateChoices.clear();
    // Empty text runs no query and takes the same path as a batch that is not found.
    const QVector<sd::Row> found =
        scanned.isEmpty() ? QVector<sd::Row>() : purchase::PurchaseLookup::FindBatches(db_, scanned);
    if (found.isEmpty()) {
        emptyRow(r);
        // emptyRow has just cleared the batch cell too, so the typed text is put back.
        g.setText(r, v_.colBatch(), text);
        StockJournalCalc(v_, vch_).CalcAmounts();
        return false;
    }
    // Each batch in turn, as the stock lists them: the line ends with the last one's.
    for (const sd::Row& b : found) {
        fillFromStock(r, b, scanned);
        v_.RateChoices.append({b.id(QStringLiteral("StockID")), b.num(QStringLiteral("Srate")),
                               b.num(QStringLiteral("MRP")), b.num(QStringLiteral("CRate"))});
    }
    // A single batch leaves nothing to choose, so the list is kept only from two entries up.
    if (v_.RateChoices.size() < 2)
        v_.RateChoices.clear();
    // A fresh line moves one piece the kind's way; a reopened line keeps a quantity it has.
    const int qty = v_.mode == ModeDeliveryNote || v_.mode == ModePurchaseReturn ? colQtyOut : colQtyIn;
    if (!v_.EditMode || g.num(r, qty) == 0) {
        g.setText(r, qty, fig::qty(1));
        // The opposite quantity is cleared so that the line moves stock one way only.
        g.setText(r, qty == colQtyIn ? colQtyOut : colQtyIn, QString());
    }
    g.ensureEntryRow();
    StockJournalCalc(v_, vch_).CalcAmounts();
    return true;
}

bool StockJournalLines::PickRateChoice(int r, int idx)
{
    if (idx < 0 || idx >= v_.RateChoices.size())
        return false;
    const StockJournalVoucher::RateChoice c = v_.RateChoices.at(idx);
    // The stock row is read afresh by its StockID. If it has gone, the line and the offered
    // choices stay as they were.
    const auto b = db_.first(QStringLiteral("SELECT * FROM vwStockQty WHERE StockID = ?"), {c.StockID});
    if (!b)
        return false;
    // The scanned text is passed on instead of the chosen batch's own key, so FillScannedBatch
    // still recognises the same text and does not overwrite the choice.
    fillFromStock(r, *b, v_.msg.text(r, colBatchHidden));
    // These go on after the fill, which wrote the stock row's Prate and perhaps customer rates;
    // the offered figures, with the cost as purchase rate, have the last word.
    v_.msg.setText(r, colSRate, fig::amount(c.SRate));
    v_.msg.setText(r, colMRP, fig::amount(c.MRP));
    v_.msg.setText(r, colPRate, fig::amount(c.CRate));
    v_.RateChoices.clear();
    StockJournalCalc(v_, vch_).CalcAmounts();
    return true;
}

void StockJournalLines::fillFromStock(int r, const sd::Row& batch, const QString& scanned)
{
    voucher::ItemGrid& g = v_.msg;
    // fillRow puts the BatchCode of a stock record into this cell, so its text is saved first.
    const QString cell = g.text(r, v_.colBatch());
    fillRow(r, batch);
    g.setText(r, v_.colBatch(), cell);  // the text as scanned stays in its cell
    g.setText(r, colBatchHidden, scanned);
    g.setText(r, colBatchLoaded, mdlStock::GetBatchCode(scanned));
    g.setText(r, colScheduleNo, batch.text(QStringLiteral("ScheduleNo")));
    batchDates(r, batch);
}

// Unlike FillItemInteli, this replaces an item already on the row.
bool StockJournalLines::FillFromPicker(int r, qint64 itemId)
{
    const auto row = db_.first(QStringLiteral("SELECT * FROM tblItemMaster WHERE ItemID = ?"), {itemId});
    if (!row)
        return false;
    fillRow(r, *row);
    StockJournalCalc(v_, vch_).CalcAmounts();
    return true;
}

int StockJournalLines::FillGroup(int r, const QString& productGroupIDs)
{
    voucher::ItemGrid& g = v_.msg;
    const int qtyCol = v_.mode == ModeReceiptNote || v_.mode == ModeSalesReturn ? colQtyIn : colQtyOut;
    int written = 0;
    for (const auto& [id, qty] : purchase::PurchaseLookup::GroupComponents(productGroupIDs)) {
        const auto item = db_.first(QStringLiteral("SELECT * FROM tblItemMaster WHERE ItemID = ?"), {id});
        // A component that is no longer in the item master is skipped. As written counts only
        // filled lines, no gap is left: from row 3, with the second of three components missing,
        // the lines are 3 and 4.
        if (!item)
            continue;
        const int row = r + written;
        if (written > 0)
            g.insertRow(row);
        // Makes sure that the row to fill exists and that at least one more follows it.
        while (g.rows() <= row + 1)
            g.addRow();
        fillRow(row, *item);
        g.setText(row, v_.colBatch(), QString());
        // Replaces the rates fillRow has just written; without an average those stay.
        if (const auto avg = purchase::PurchaseLookup::AveragePurchaseRates(db_, id)) {
            g.setText(row, colPRate, fig::amount(avg->PRate));
            g.setText(row, colSRate, fig::amount(avg->SRate));
            g.setText(row, colMRP, fig::amount(avg->MRP));
        }
        g.setText(row, qtyCol, qty);
        ++written;
    }
    g.ensureEntryRow();
    StockJournalCalc(v_, vch_).CalcAmounts();
    return written;
}

// Works for both record kinds: the batch code and the unit are written only when the record has
// the matching column. It does not recalculate, which is left to the caller.
void StockJournalLines::fillRow(int r, const sd::Row& it)
{
    voucher::ItemGrid& g = v_.msg;
    auto f = [&it](const char* col) { return it.num(QString::fromLatin1(col)); };
    const bool salesSide = v_.mode == ModeSalesReturn || v_.mode == ModeDeliveryNote;
    g.setRowData(r, it.id(QStringLiteral("ItemID")));
    g.setText(r, v_.colItemCode(), it.text(QStringLiteral("ItemCode")));
    g.setText(r, colItemName, it.text(QStringLiteral("ItemName")));
    g.setText(r, colPRate, fig::amount(f("Prate")));
    g.setText(r, colSRate, fig::amount(f("Srate")));
    g.setText(r, colMRP, fig::amount(f("MRP")));
    // A batch found by its code goes on the line with it.
    if (it.has(QStringLiteral("BatchUnique")))
        g.setText(r, v_.colBatch(), it.text(QStringLiteral("BatchCode")));
    const bool inclusive = salesSide ? f("RateInclusive") == 1 : f("RateInclusivePurchase") == 1;
    g.setText(r, colRateInclusive, inclusive ? QStringLiteral("YES") : QStringLiteral("NO"));
    // Stays 0 in any mode but VAT and CST. VAT has separate sales and purchase percentages, while
    // CST uses one for both sides.
    double tax = 0;
    if (v_.TaxModeIdx == TaxVAT)
        tax = salesSide ? f("GstPer") : f("PSTPER");
    else if (v_.TaxModeIdx == TaxCST)
        tax = f("CstPer");
    g.setText(r, colTaxPer, fig::text(tax));
    const bool onMRP = f("BlnTaxONMRP") == 1;
    g.setText(r, colTaxOnMRP, onMRP ? QStringLiteral("1") : QStringLiteral("0"));
    // Cess needs an item taxed on MRP and a voucher with a tax mode. Cess mode 1 then takes the
    // item's own percentage, mode 2 the one from the application settings, and any other mode
    // gives 0.
    double cess = 0;
    if (onMRP && v_.TaxModeIdx != TaxNone)
        cess = AppState.gintCessMode == 1 ? f("ItemCessPer") : AppState.gintCessMode == 2 ? AppState.gdblCessPer : 0;
    g.setText(r, colCessPer, fig::text(cess));
    g.setText(r, colExpiryFlag, f("BlnExpiry") == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    if (it.has(QStringLiteral("Unit")))
        g.setText(r, colUnit, it.text(QStringLiteral("Unit")));
    // Comes last so that the party's latest sale rates replace the record's.
    customerRates(r);
}

QStringList StockJournalLines::taxedItems() const
{
    const voucher::ItemGrid& g = v_.msg;
    QVector<qint64> ids;
    // An item on several lines is collected once; rows without an item are passed over.
    for (int r = 1; r <= v_.lastLine(); ++r)
        if (g.rowData(r) > 0 && !ids.contains(g.rowData(r)))
            ids << g.rowData(r);
    if (ids.isEmpty())
        return {};
    const bool salesSide = v_.mode == ModeSalesReturn || v_.mode == ModeDeliveryNote;
    // The same columns fillRow uses for VAT. The name goes into the statement as text, which works
    // because it is one of two fixed literals.
    const QString rate = salesSide ? QStringLiteral("GstPer") : QStringLiteral("PSTPER");
    sd::Params p;
    const QString marks = sd::idMarks(ids, p);
    QStringList out;
    for (const sd::Row& r : db_.rows(QStringLiteral("SELECT ItemCode, %1 AS Rate FROM tblItemMaster WHERE ItemID IN (%2) "
                                                    "AND %1 > 0 ORDER BY ItemCode")
                                         .arg(rate, marks),
                                     p))
        out << QStringLiteral("%1 at %2 %").arg(r.text(QStringLiteral("ItemCode")), fig::text(r.num(QStringLiteral("Rate"))));
    return out;
}

void StockJournalLines::customerRates(int r)
{
    // A sales return priced as the party was last sold the item, up to the voucher's date.
    if (v_.mode != ModeSalesReturn || !v_.CustomerRates || v_.PartyID <= 0)
        return;
    voucher::ItemGrid& g = v_.msg;
    // Reads the item from the row data, so the row must have its item set before. Among sales of
    // the same date the highest InvId counts; with no sale the rates already on the line stay.
    const auto sale = db_.first(QStringLiteral("SELECT i.Prate, i.Rate AS Srate, i.MRP FROM tblSales s JOIN tblSalesItem i "
                                               "ON i.InvID = s.InvId WHERE s.InvDate <= ? AND s.LedgerId = ? AND "
                                               "i.ItemID = ? ORDER BY s.InvDate DESC, s.InvId DESC LIMIT 1"),
                                {v_.VchDate, v_.PartyID, g.rowData(r)});
    if (!sale)
        return;
    g.setText(r, colPRate, fig::amount(sale->num(QStringLiteral("Prate"))));
    g.setText(r, colSRate, fig::amount(sale->num(QStringLiteral("Srate"))));
    g.setText(r, colMRP, fig::amount(sale->num(QStringLiteral("MRP"))));
}

}  // namespace stock
