#pragma once
// Turning what was typed or scanned into the item code cell into an item on the row: the in-place
// lookup run on Enter and the fill rules every path shares.

#include "purchase/engine/PurchaseVoucher.h"

namespace purchase {

class PurchaseLookup {
public:
    PurchaseLookup(sd::Db& db, PurchaseVoucher& v, const VchTypeClass& vch) : db_(db), v_(v), vch_(vch) {}
    // Looks text up on row r: one word by exact code, name, batch and manufacturer barcode, then
    // by the code, name and batch beginning with it, then holding it; several words by code, name
    // or batch holding every word, then (when the last word is a number) the other words with an
    // MRP of that number. Found: the row is filled and True. Nothing: the row is emptied, False.
    bool FillItemInteli(int r, const QString& text);
    // Fills row r from an item (or a stock batch) record as the lookup found it.
    void fillRow(int r, const sd::Row& item);

private:
    void emptyRow(int r);
    sd::Db& db_;
    PurchaseVoucher& v_;
    const VchTypeClass& vch_;
};

}  // namespace purchase
