#pragma once
// Lines and lists of the order window: a picked item into its row (rate by the kind, tax by the
// tax mode, cost layers, price list), a group item's components, the order history of an item
// for the party, the party's discount and balance, and the lists refreshed with F8.

#include "books/VchTypeClass.h"
#include "core/PickerChoices.h"
#include "core/db/Db.h"
#include "purchase/order/OrderVoucher.h"

namespace orders {

class OrderLines {
public:
    OrderLines(sd::Db& db, OrderVoucher& v, const OrderSettings& s, const VchTypeClass& vch)
        : db_(db), v_(v), s_(s), vch_(vch) {}

    // The picked item into row (a group item's components from row on, inserted before the rows
    // below it). FifoLayers gets the item's cost layers when the company shows them. Returns the
    // last row filled.
    int TakePickedItem(int row, const ItemChoice& item, QStringList* FifoLayers = nullptr);
    // A row from the item master (a group item's component): the sales rate for both kinds.
    void FillOrderRow(qint64 itemId, int row);
    // The last eight lines of the item ordered by the party, newest first.
    QVector<sd::Row> ItemHistory(qint64 itemId) const;

    // The chosen party: name, ledger, address line, its standing discount (made the bill
    // discount percent in invoice-discount mode), SMS scheme and balance.
    void TakeParty(const PartyChoice& party);
    // The row after the last priced line (1 when none), where Enter in the party box goes on.
    int RowAfterPricedLines() const;

    // F8: salesmen (only StaffIDS's, read as numbers), agents, price lists.
    void RefreshLists();
    // The print schemes of the kind (text, 1 for a text-mode scheme).
    static QVector<ListEntry> PrintSchemes(sd::Db& db, const QString& MVchType);

private:
    void applyTax(int row, double gstPer, qint64 itemId);
    void applyPriceList(int row, qint64 itemId);
    sd::Db& db_;
    OrderVoucher& v_;
    const OrderSettings& s_;
    const VchTypeClass& vch_;
};

}  // namespace orders
