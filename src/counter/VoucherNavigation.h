#pragma once
// Moving between the saved vouchers of a window's type without leaving the window: the bill
// list of recent vouchers, stepping to the previous or next voucher by id, choosing one from
// the list, and the number search of the purchase panel. One component for the counter,
// purchase and order windows, set up by the table of what differs between them.

#include "shell/search/BillNavigation.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QVector>
#include <functional>

class QListWidget;
class QWidget;

namespace counter {

// The queries are shared with the sales window's search panel.
using shell::navigation::BillEntry;
using shell::navigation::BillList;
using shell::navigation::NavigationConfig;
using shell::navigation::SearchByNumber;
using shell::navigation::Step;

enum class NavWindow { Counter, Purchase, Order };
const NavigationConfig& navigationFor(NavWindow w);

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

}  // namespace counter
