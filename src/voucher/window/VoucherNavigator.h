#pragma once
// Moving between the saved vouchers of a window's type without leaving the window: the bill
// list of recent vouchers, stepping to the previous or next voucher by id and choosing one from
// the list. One component for the counter and order windows over the navigation queries
// (voucher/BillNavigation.h), which the purchase window's panel and the sales search share.

#include "voucher/BillNavigation.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QVector>
#include <functional>

class QListWidget;
class QWidget;

namespace voucher {

using navigation::NavWindow;

// The list and the stepping of one window. The window supplies what it shows and how it loads.
class VoucherNavigator : public QObject {
    Q_OBJECT
public:
    VoucherNavigator(QWidget* window, NavWindow kind);

    std::function<QString()> typeName;     // the window's voucher type name
    std::function<QDate()> shownDate;      // the date the list starts from
    std::function<qint64()> currentId;     // the shown voucher's id (the next free id for a new one)
    std::function<void(qint64 id)> load;   // a saved voucher (id) or a new one (0)
    // Asked before a chosen voucher replaces one with unsaved changes; false keeps it.
    std::function<bool()> mayReplace;

    QListWidget* lstBillNos = nullptr;

    // Shows the list, or hides it when it is shown.
    void FillBillList(bool blnAllComputers);
    // Shows the next (up) or the previous voucher of the type.
    void UpdownInvoices(bool BlnUP);
    // Loads the entry of the list at row.
    void choose(int row);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QPointer<QWidget> window_;
    NavWindow kind_;
};

}  // namespace voucher
