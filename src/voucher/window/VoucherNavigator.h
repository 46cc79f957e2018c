#pragma once
// Moving between the saved vouchers of a window's type without leaving the window: the bill
// list of recent vouchers, stepping to the previous or next voucher by id and choosing one from
// the list, over the navigation queries (voucher/BillNavigation.h) of the window's kind. The
// list and the stepping themselves are the window kit's (core/ui/BillListNavigator.h).

#include "core/ui/BillListNavigator.h"
#include "voucher/BillNavigation.h"

#include <QDate>
#include <functional>

namespace voucher {

using navigation::NavWindow;

class VoucherNavigator : public sdui::BillListNavigator {
    Q_OBJECT
public:
    // list/panel: the window's own search panel; none: a list floating over the window.
    VoucherNavigator(QWidget* window, NavWindow kind, QListWidget* list = nullptr, QWidget* panel = nullptr);

    std::function<QString()> typeName;  // the window's voucher type name
    std::function<QDate()> shownDate;   // the date the list starts from
    std::function<qint64()> currentId;  // the shown voucher's id (the next free id for a new one)

    void choose(int row) override;

    // The vouchers of the type whose number holds the typed text.
    void search(const QString& typed);

private:
    NavWindow kind_;
};

}  // namespace voucher
