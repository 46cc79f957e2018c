#pragma once
// Saving, reopening, cancelling and deleting an order. An order posts nothing: the save writes
// the tblOrder row and its tblOrderItem rows and the user-log row in one unit of work (the voucher
// save, voucher/VoucherSave.h). The id comes from the engine; the running number of the kind is
// drawn under the kind's lock as the order row is written. The keys on tblOrder make a collision
// fail and roll back instead of writing a duplicate. What conversions delivered of a reopened
// order (BalQty, Processed) survives its saving again.

#include "books/VchTypeClass.h"
#include "core/db/Db.h"
#include "purchase/order/OrderVoucher.h"
#include "voucher/VoucherSave.h"

#include <QHash>
#include <functional>

namespace orders {

class OrderSave : public voucher::VoucherSave {
public:
    OrderSave(sd::Db& db, OrderVoucher& v, const OrderSettings& s, const VchTypeClass& vch);

    // Opens the party picker (the credit-order refusal); set by the window.
    std::function<void()> openPartyPicker;
    // The window's snapshot kept with the user-log row.
    QString windowSnapshot;

    // Focus on a refusal: "txtVchNo", "txtParty", "msg".
    Result cmdSave() { return run(); }

    // The saved order id into the window; false (after the message) when it is not there.
    static bool Load(sd::Db& db, OrderVoucher& v, const OrderSettings& s, const VchTypeClass& vch, qint64 id);
    // The statements of cancel (Cancelled 1, rows kept) and delete (rows removed). Throws.
    static void RemoveOrder(sd::Db& db, qint64 InvID, bool blnCancelOnly);
    // Cancel or delete of the shown order, with its right, its question (the window's own, or the
    // one given) and its log row, in one transaction; true when done (the window then closes).
    static bool CancelOrDelete(sd::Db& db, const OrderVoucher& v, const VchTypeClass& vch, bool blnDelete,
                               const QString& snapshot = QString(), const QString& question = QString());
    // The order's next running number as the window offers it and its next id.
    static qint64 NextRunningNumber(sd::Db& db, const QString& MVchType);

private:
    void keep() override;
    void restore() override;
    QVector<VoucherDate> dates() const override;
    bool checks() override;
    bool editing() const override { return v_.EditMode; }
    void removeOld() override;
    void drawIds() override;
    void writeRows() override;
    void logRow() override;
    Proof proof() const override;
    bool numberOnServer() const override { return true; }
    void afterCommit() override;

    bool lineChecks();
    voucher::RunningNumber::Columns orderColumns() const;
    void insertLines();

    OrderVoucher& v_;
    const OrderSettings& s_;
    const VchTypeClass& vch_;
    qint64 oldInvID_ = 0, oldAutoNum_ = 0;
    QString oldVchNo_;
    QHash<qint64, double> delivered_;  // what conversions delivered of a reopened order's items
    QVariant processed_;               // a reopened order's Processed, kept
};

}  // namespace orders
