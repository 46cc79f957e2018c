#include "core/ui/BillListNavigator.h"

#include "core/db/Db.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>

namespace sdui {

namespace {
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};
}  // namespace

BillListNavigator::BillListNavigator(QWidget* window, QListWidget* list, QWidget* panel)
    : QObject(window), lstBillNos(list), window_(window)
{
    if (!lstBillNos) {
        lstBillNos = new QListWidget(window);
        lstBillNos->setObjectName(QStringLiteral("lstBillNos"));
        lstBillNos->hide();
        place = [this] {
            if (!window_)
                return;
            const int w = 220;
            lstBillNos->setGeometry(window_->width() - w - 8, 40, w, qMax(120, window_->height() / 2));
        };
    }
    panel_ = panel ? panel : lstBillNos;
    lstBillNos->installEventFilter(this);
    // A click loads its entry; while browsing, one the arrows or the same click reached already
    // is not loaded twice, but the entry the list came up on is loaded by a click on it.
    connect(lstBillNos, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) {
        const int row = lstBillNos->row(it);
        if (!browse || row != browsed_)
            choose(row);
    });
    // Browsing: the arrows walk the list and each entry reached is shown; filling it loads nothing.
    // The list is asked whether it is its window's focus, not the application's: after a message box
    // the window may not be made active again, yet its keys still reach the list.
    connect(lstBillNos, &QListWidget::currentRowChanged, this, [this](int row) {
        if (browse && !filling_ && lstBillNos->window()->focusWidget() == lstBillNos)
            choose(row);
    });
}

void BillListNavigator::list(const QVector<ListedVoucher>& shown)
{
    filling_ = true;
    browsed_ = -1;
    lstBillNos->clear();
    for (const ListedVoucher& e : shown) {
        auto* it = new QListWidgetItem(e.text, lstBillNos);
        it->setData(Qt::UserRole, e.id);
    }
    filling_ = false;
}

void BillListNavigator::FillBillList(bool blnAllComputers)
{
    if (panel_->isVisible()) {
        lstBillNos->clear();
        hidePanel();
        if (backTo && backTo->isEnabled() && backTo->isVisible())
            backTo->setFocus();
        return;
    }
    WaitCursor wait;
    QVector<ListedVoucher> shown;
    try {
        if (beforeShow)
            beforeShow();
        shown = entries(blnAllComputers);
    } catch (const sd::DbError& e) {
        lstBillNos->clear();
        sd::ShowWarning(e.message());
        return;
    }
    list(shown);
    if (place)
        place();
    panel_->raise();
    panel_->show();
    // The list comes up on its first entry without opening it: only the user's choice loads.
    filling_ = true;
    lstBillNos->setCurrentRow(0);
    lstBillNos->setFocus();
    filling_ = false;
}

void BillListNavigator::choose(int row)
{
    if (!panel_->isVisible() || row < 0 || row >= lstBillNos->count())
        return;
    // An unsaved voucher is not replaced without asking.
    if (mayReplace && !mayReplace())
        return;
    browsed_ = row;
    {
        WaitCursor wait;
        load(lstBillNos->item(row)->data(Qt::UserRole).toLongLong());
    }
    if (panel_->isVisible())
        lstBillNos->setFocus();
}

void BillListNavigator::UpdownInvoices(bool BlnUP)
{
    std::optional<qint64> found;
    try {
        found = step(BlnUP);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
        return;
    }
    if (!found && BlnUP && !noneHigher.isEmpty())
        sd::MsgBox(noneHigher, sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    load(found.value_or(0));
}

void BillListNavigator::hidePanel() { panel_->hide(); }

bool BillListNavigator::eventFilter(QObject* o, QEvent* e)
{
    if (o != lstBillNos || e->type() != QEvent::KeyPress)
        return QObject::eventFilter(o, e);
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (!browse)
            choose(lstBillNos->currentRow());
        hidePanel();
        if (afterEnter)
            afterEnter();
        return true;
    }
    if (key == Qt::Key_Escape && escapeHides) {
        hidePanel();
        return true;
    }
    return QObject::eventFilter(o, e);
}

}  // namespace sdui
