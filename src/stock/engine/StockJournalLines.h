#pragma once
// Putting an item on a line of a stock voucher: what was typed into the item code cell looked up
// as the purchase looks it up (the same statements), and the line filled with the item's rates,
// its tax and cess for the voucher's tax mode and its expiry switch.

#include "stock/engine/StockJournalVoucher.h"

#include <optional>

namespace sd {
class Db;
class Row;
}  // namespace sd

namespace stock {

class StockJournalLines {
public:
    StockJournalLines(sd::Db& db, StockJournalVoucher& v, const VchTypeClass& vch) : db_(db), v_(v), vch_(vch) {}
    // Found: the row filled, the voucher calculated, true. Nothing: the row emptied, false (no
    // message: the cell is simply left for another try).
    bool FillItemInteli(int r, const QString& text);
    // The batches of row r's item as the batch cell offers them (keys, newest first).
    QStringList batchesOf(int r) const;
    // A batch chosen or typed in row r's batch cell (a key, or a code): when it is a batch of the
    // line's item its rates and dates go on the line; a batch of another item changes nothing.
    // Its stock on hand, none when no batch of the item has it (a new batch).
    std::optional<double> FillBatchDetails(int r, const QString& key);
    // The batch-as-barcode layout: the text scanned or typed into row r's batch cell names stock
    // batches (a key with "@", else a code). The line takes the item, rates, tax and dates of the
    // last one found and a quantity of 1 in the kind's quantity column; several found are offered
    // in RateChoices. Nothing found (or no text): the line is emptied, the text kept, false. The
    // text the line was last filled from is not looked up again.
    bool FillScannedBatch(int r, const QString& text);
    // Offered stock row idx on row r: the line takes its item, dates, sales rate and MRP, and its
    // cost as the purchase rate; the quantity stays. False when there is no such choice.
    bool PickRateChoice(int r, int idx);
    // The item picker's choice on row r: the item's row read and the line filled as above; false
    // when the item is not there (the line is left as it was).
    bool FillFromPicker(int r, qint64 itemId);
    // A group item's components ("£"-separated id "å" quantity pieces) from row r on, each on a
    // line of its own (further ones inserted after r) at the average rates it was bought at, its
    // quantity in or out by the kind. The number of lines written (0: not a group).
    int FillGroup(int r, const QString& productGroupIDs);
    // The lines' items that the item master taxes on the voucher's side (sales or purchase), as
    // "code at n %", each once: what a return with no tax mode leaves untaxed.
    QStringList taxedItems() const;
    // Fills row r from an item record (tblItemMaster or a vwStockQty batch); a sales return with
    // customer rates takes the rates of the party's latest sale of the item.
    void fillRow(int r, const sd::Row& item);

private:
    void emptyRow(int r);
    void fillFromStock(int r, const sd::Row& batch, const QString& scanned);
    void batchDates(int r, const sd::Row& batch);
    void customerRates(int r);
    sd::Db& db_;
    StockJournalVoucher& v_;
    const VchTypeClass& vch_;
};

}  // namespace stock
