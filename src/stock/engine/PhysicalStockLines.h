#pragma once
// The count lines of a physical stock count: choosing an item or a batch and its book quantity at
// the count date, the book quantity of a line's batch key, the counted quantity and the
// difference (counted - book) with its value at the purchase rate, the merge of like lines, a
// saved count's lines read back and the Easy Stock Entry panel's lookups. Knows no widget.

#include "core/db/Db.h"
#include "stock/engine/PhysicalStockVoucher.h"

#include <QVector>
#include <optional>

namespace physical {

class CountLines {
public:
    CountLines(sd::Db& db, CountVoucher& v) : db_(db), v_(v) {}

    // A single item chosen into row r: code, name, the item's rates and expiry flag; without batch
    // codes its balance at the count date goes into the book and the counted column.
    void ItemChosen(int r, qint64 ItemID);
    // A group item's components ("£"-separated id "å" quantity pieces), each a line of its own
    // after the last: the component's average purchase rates, its quantity counted above a book
    // of none. The number of lines; 0 when the text names no group.
    int GroupChosen(const QString& productGroupIDs);
    // Fills row r from the item master with the item's average purchase rates; false when the
    // item is not there.
    bool FillItemRow(qint64 ItemID, int r);

    // The batch keys of the line's item, for the batch list.
    QStringList BatchKeys(int r) const;
    // A batch key chosen from the list: its balance at the count date (every movement on or
    // before it, other counts included) as book and counted quantity, its rates and dates.
    void BatchChosen(int r, const QString& BatchUnique);
    // A batch key typed: Unknown (it stands as a new code), Own (the line takes the batch's current
    // balance, rates and dates) or OtherItem (the line is left; MoveToBatchItem moves it).
    enum class Typed { Unknown, Own, OtherItem };
    Typed BatchTyped(int r, const QString& text);
    void MoveToBatchItem(int r, const QString& text);
    // An empty batch clears the line's batch, quantities, rates and dates.
    void BatchCleared(int r);

    // The current balance of the line's batch key (code, MRP under several rates per batch, expiry
    // for an item with expiry), no date limit; 0 when no batch has the key.
    double getQOH(int r) const;
    // The line's batch key as the posting builds it.
    QString LineKey(int r) const;

    // The counted quantity typed; the difference and amount follow.
    void SetActual(int r, const QString& text);
    // The MRP or (expiryTyped) the expiry changed: the book quantity of the new key, the difference again.
    void KeyChanged(int r, bool expiryTyped);
    // Difference = counted - book and amount = difference x purchase rate, of row r.
    void Recount(int r);
    // Serial numbers chosen: the difference is their count.
    void SerialsChosen(int r, const QStringList& serials);
    // Line numbers and amounts of every row.
    void CalculateAmount();
    // Lines of the same item name, batch, MRP and sales rate merge into the first (counted
    // quantities added, when the later one is above 0); every line's difference is counted again.
    void summariseItems();

    // A saved count's lines as stored (book and counted quantities kept); the row of SelItemID's
    // first line, or 0.
    int Reopen(qint64 VchID, qint64 SelItemID);

    // The Easy Stock Entry panel: the MRPs a batch code is kept under, with the item it names.
    struct CodeMrps {
        QVector<double> mrps;
        QString itemText;  // "code name" of the last batch found
    };
    CodeMrps MrpsOfCode(const QString& code) const;
    // The current quantity of a code at an MRP; nothing when no batch holds it.
    std::optional<double> QohOf(const QString& code, double mrp) const;
    // Add: the checks in order ("Enter batch Code", "Enter MRP", "Enter Qty", "Enter a diff actual
    // Qty"), told; then the batch's line added after the last line, merged with a like line.
    // False when a check refused.
    bool AddItem(const QString& code, const QString& mrp, const QString& qty, const QString& qoh);

private:
    void fillBatch(int r, const sd::Row& b, bool withItem);
    sd::Db& db_;
    CountVoucher& v_;
};

}  // namespace physical
