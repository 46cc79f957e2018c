#pragma once
// Turning what was typed or scanned into the item code cell into an item on the row: the in-place
// lookup run on Enter and the fill rules every path shares.

#include "purchase/engine/PurchaseVoucher.h"

#include <optional>

namespace purchase {

class PurchaseLookup {
public:
    PurchaseLookup(sd::Db& db, PurchaseVoucher& v, const VchTypeClass& vch) : db_(db), v_(v), vch_(vch) {}
    // Looks text up on row r: one word by exact code, name, batch and manufacturer barcode, then
    // by the code, name and batch beginning with it, then holding it; several words by code, name
    // or batch holding every word, then (when the last word is a number) the other words with an
    // MRP of that number. Found: the row is filled and True. Nothing: the row is emptied, False.
    bool FillItemInteli(int r, const QString& text);
    // The item (or stock batch, from vwStockQty) the lookup above finds for text, by the same
    // statements in the same order; none when nothing matches. Other voucher kinds fill their own
    // lines from it.
    static std::optional<sd::Row> FindItem(sd::Db& db, const QString& text);
    // The stock batches a batch text names: a key with "@" is a batch's unique key, otherwise its
    // code (several batches may share a code); oldest first. Other voucher kinds read them too.
    static QVector<sd::Row> FindBatches(sd::Db& db, const QString& key);
    // Fills row r from an item (or a stock batch) record as the lookup found it.
    void fillRow(int r, const sd::Row& item);
    // Enter in scanner mode: a batch of stock by its code, else an item whose manufacturer
    // barcode it is (as a batch of that code). False (the row left as it was) when neither.
    bool FillScanned(int r, const QString& code);
    // The batch search window's choice: a batch key with "@" is a batch's unique key, otherwise
    // its code. False when no batch has it.
    bool FillFromBatch(int r, const QString& key);
    // The item picker's choice; PSTPER is the tax percent the picker showed. False when the item
    // is not there.
    bool FillFromPicker(int r, qint64 itemId, double PSTPER);
    // One component of a group item on row r, at the average rates of its past purchases.
    void FillGroupComponentRow(int r, qint64 itemId);
    // A group item's components ("£"-separated id "å" quantity pieces) from row r on: the first
    // takes row r, each further one a row inserted after it, so lines below move down. Returns
    // the number of lines written (0 when the text names fewer than two pieces).
    int FillGroup(int r, const QString& productGroupIDs);
    // The average rates of an item's purchase lines; none when it was never bought.
    struct Rates {
        double PRate = 0, SRate = 0, MRP = 0;
    };
    static std::optional<Rates> AveragePurchaseRates(sd::Db& db, qint64 itemId);
    // A group item's components: item id and quantity text, in order (ids of 0 and below left out).
    static QVector<QPair<qint64, QString>> GroupComponents(const QString& productGroupIDs);

private:
    void emptyRow(int r);
    void taxRule(int r, const sd::Row& it, bool cess = true);
    void marginRule(int r, const sd::Row& it);
    void boardRule(int r, const sd::Row& it);
    void dateRule(int r);
    void fillBatchRecord(int r, const sd::Row& it);
    sd::Db& db_;
    PurchaseVoucher& v_;
    const VchTypeClass& vch_;
};

}  // namespace purchase
