#pragma once
// Saving, reopening, cancelling and deleting an order. An order posts nothing: the save writes
// the tblOrder row and its tblOrderItem rows and the user-log row in one transaction. The id
// comes from the engine; the running number of the kind is drawn under the tblOrder lock, taken
// after the lines are written and held to the commit. The keys on tblOrder make a collision fail
// and roll back instead of writing a duplicate. What conversions delivered of a reopened order
// (BalQty, Processed) survives its saving again.

#include "books/VchTypeClass.h"
#include "core/db/Db.h"
#include "purchase/order/OrderVoucher.h"

#include <functional>

namespace orders {

class OrderSave {
public:
    enum class Result { Saved, Stopped, Failed };

    OrderSave(sd::Db& db, OrderVoucher& v, const OrderSettings& s, const VchTypeClass& vch)
        : db_(db), v_(v), s_(s), vch_(vch) {}

    // Opens the party picker (the credit-order refusal); set by the window.
    std::function<void()> openPartyPicker;
    // The window's snapshot kept with the user-log row.
    QString windowSnapshot;
    // What stopped the save: the control the window should focus ("txtVchNo", "txtParty", "msg").
    QString focusHint;
    int focusRow = 0, focusCol = 0;

    Result cmdSave();

    // The saved order id into the window; false (after the message) when it is not there.
    static bool Load(sd::Db& db, OrderVoucher& v, const OrderSettings& s, const VchTypeClass& vch, qint64 id);
    // The statements of cancel (Cancelled 1, rows kept) and delete (rows removed). Throws.
    static void RemoveOrder(sd::Db& db, qint64 InvID, bool blnCancelOnly);
    // Cancel or delete of the shown order, with its right, its question and its log row, in one
    // transaction; true when done (the window then closes).
    static bool CancelOrDelete(sd::Db& db, const OrderVoucher& v, const VchTypeClass& vch, bool blnDelete,
                               const QString& snapshot = QString());
    // The order's next running number as the window offers it and its next id.
    static qint64 NextRunningNumber(sd::Db& db, const QString& MVchType);

private:
    bool checks();
    bool lineChecks();
    void insertOrder();
    void insertLines(const QHash<qint64, double>& delivered);

    sd::Db& db_;
    OrderVoucher& v_;
    const OrderSettings& s_;
    const VchTypeClass& vch_;
    QVariant processed_;  // a reopened order's Processed, kept
};

}  // namespace orders
