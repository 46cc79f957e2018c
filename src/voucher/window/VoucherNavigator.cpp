#include "voucher/window/VoucherNavigator.h"

#include "core/AppState.h"
#include "core/db/Connections.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>

namespace voucher {

using namespace navigation;

VoucherNavigator::VoucherNavigator(QWidget* window, NavWindow kind) : QObject(window), window_(window), kind_(kind)
{
    lstBillNos = new QListWidget(window);
    lstBillNos->setObjectName(QStringLiteral("lstBillNos"));
    lstBillNos->hide();
    lstBillNos->installEventFilter(this);
    connect(lstBillNos, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) { choose(lstBillNos->row(it)); });
}

void VoucherNavigator::FillBillList(bool blnAllComputers)
{
    lstBillNos->clear();
    if (lstBillNos->isVisible()) {
        lstBillNos->hide();
        return;
    }
    try {
        const auto entries = BillList(sd::gcnCompany(), navigationFor(kind_), typeName(), shownDate(),
                                      blnAllComputers ? QString() : AppState.gstrSystemName);
        for (const BillEntry& e : entries) {
            auto* it = new QListWidgetItem(e.text, lstBillNos);
            it->setData(Qt::UserRole, e.id);
        }
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
        return;
    }
    if (window_) {
        const int w = 220;
        lstBillNos->setGeometry(window_->width() - w - 8, 40, w, qMax(120, window_->height() / 2));
    }
    lstBillNos->show();
    lstBillNos->raise();
    lstBillNos->setCurrentRow(0);
    lstBillNos->setFocus();
}

void VoucherNavigator::choose(int row)
{
    if (!lstBillNos->isVisible() || row < 0 || row >= lstBillNos->count())
        return;
    const NavigationConfig& cfg = navigationFor(kind_);
    const QString text = lstBillNos->item(row)->text();
    if (kind_ == NavWindow::Counter && text == cfg.fixedEntries.value(1)) {
        UpdownInvoices(false);
        return;
    }
    if (kind_ == NavWindow::Counter && text == cfg.fixedEntries.value(2)) {
        UpdownInvoices(true);
        return;
    }
    // An unsaved voucher is not replaced without asking.
    if (mayReplace && !mayReplace())
        return;
    load(lstBillNos->item(row)->data(Qt::UserRole).toLongLong());
    if (lstBillNos->isVisible())
        lstBillNos->setFocus();
}

void VoucherNavigator::UpdownInvoices(bool BlnUP)
{
    std::optional<qint64> found;
    try {
        found = Step(sd::gcnCompany(), navigationFor(kind_), typeName(), currentId(), BlnUP);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
        return;
    }
    if (!found && BlnUP && navigationFor(kind_).sayNoneHigher)
        sd::MsgBox(QStringLiteral("No bills higher than current bill found"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    load(found.value_or(0));
}

bool VoucherNavigator::eventFilter(QObject* o, QEvent* e)
{
    if (o == lstBillNos && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            const int row = lstBillNos->currentRow();
            choose(row);
            lstBillNos->hide();
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            lstBillNos->hide();
            return true;
        }
    }
    return QObject::eventFilter(o, e);
}

}  // namespace voucher
