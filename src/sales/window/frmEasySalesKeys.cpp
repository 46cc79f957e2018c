// The sales window's keys, seen at window level before its controls, and the bill navigation
// and search panel they drive.
#include "sales/window/frmEasySales.h"

#include "core/AppState.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/Controls.h"
#include "core/ui/LauncherHooks.h"
#include "core/users/Permission.h"
#include "platform/Messages.h"
#include "sales/engine/SalesSearch.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

using namespace sales;

namespace {
Qt::KeyboardModifiers held(const QKeyEvent* k)
{
    Qt::KeyboardModifiers m = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // A modifier's own press is that modifier held; its own release still reports it held.
    if (k->type() == QEvent::KeyPress) {
        if (k->key() == Qt::Key_Shift)
            m |= Qt::ShiftModifier;
        if (k->key() == Qt::Key_Control)
            m |= Qt::ControlModifier;
        if (k->key() == Qt::Key_Alt)
            m |= Qt::AltModifier;
    } else if (k->type() == QEvent::KeyRelease) {
        if (k->key() == Qt::Key_Shift)
            m &= ~Qt::ShiftModifier;
        if (k->key() == Qt::Key_Control)
            m &= ~Qt::ControlModifier;
        if (k->key() == Qt::Key_Alt)
            m &= ~Qt::AltModifier;
    }
    return m;
}
}  // namespace

bool frmEasySales::focusInCombo() const
{
    for (QWidget* w = QApplication::focusWidget(); w && w != this; w = w->parentWidget())
        if (qobject_cast<QComboBox*>(w))
            return true;
    return false;
}

bool frmEasySales::windowKey(QKeyEvent* k)
{
    const int key = k->key();
    const Qt::KeyboardModifiers mods = held(k);
    const bool shift = mods & Qt::ShiftModifier;
    // The buttons say what F5 and F7 will do while the keys are held.
    if (mods == Qt::ShiftModifier)
        cmdcancel->setText(QStringLiteral("Delete [F7]"));
    if (mods == Qt::NoModifier) {
        if (!bill_.Cancelled)
            cmdcancel->setText(QStringLiteral("Cancel [F7]"));
        if (vch_.blnEditMode)
            cmdSave->setText(QStringLiteral("Update [F5]"));
    }
    if (mods == Qt::ControlModifier && vch_.blnEditMode)
        cmdSave->setText(QStringLiteral("SaveAs [F5]"));

    switch (key) {
    case Qt::Key_F3:
        FillBillList(shift);
        return true;
    case Qt::Key_F11:
        if (shift)
            GetExactProfit(true);
        if (AppState.gblnHideProfit) {
            sd::MsgBox(QStringLiteral("User permission denied"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
            return true;
        }
        toggleProfitColumns();
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        if (focusInCombo())
            return false;  // the combo walks its own entries
        const bool up = key == Qt::Key_PageUp;
        if (sd::AskYesNo(up ? QStringLiteral("Do you want to clear this entry and load new Transaction")
                            : QStringLiteral("Do you want to clear this entry and load previous Transaction")))
            UpdownInvoices(up);
        return true;
    }
    case Qt::Key_F7:
        if (cmdcancel->isEnabled())
            cmdcancelClick();
        return true;
    case Qt::Key_F6:
        cmdPrintClick();
        return true;
    case Qt::Key_F8:
        cmdREfresh();
        return true;
    case Qt::Key_F10:
        if (dtpVchDate->isEnabled())
            dtpVchDate->setFocus();
        return true;
    case Qt::Key_F9: {
        if (msg_->hasFocus() || msg_->isAncestorOf(QApplication::focusWidget()))
            return false;
        // The line after the last one that carries an amount.
        int line = 1;
        for (int r = 1; r < bill_.msg.rows(); ++r)
            if (bill_.msg.num(r, colTaxableAmt) > 0)
                line = r + 1;
        msg_->setFocus();
        msg_->setCurrentCell(std::min(line, bill_.msg.rows() - 1) - 1, 1);
        return true;
    }
    case Qt::Key_F2:
        cboSalesMan->setFocus();
        return true;
    case Qt::Key_F12:
        if (!txtParty->isVisible())
            return false;
        if (vch_.BlnSmartSearchAssistantParty && !vch_.blnFromDeliveryNote) {
            // The smart list drops down under the party box.
            txtParty->setFocus();
            if (msgPartyList->rowCount() > 0)
                showPartyList();
        } else {
            openPartyPicker();
        }
        return true;
    case Qt::Key_F4:
        if (mods != Qt::NoModifier || focusInCombo())
            return false;
        nextTab();
        return true;
    default:
        return false;
    }
}

void frmEasySales::windowKeyUp(QKeyEvent* k)
{
    const Qt::KeyboardModifiers mods = held(k);
    cmdcancel->setText((mods & Qt::ShiftModifier) || bill_.Cancelled ? QStringLiteral("Delete [F7]")
                                                                      : QStringLiteral("Cancel [F7]"));
    cmdSave->setText(vch_.blnEditMode ? QStringLiteral("Update [F5]") : QStringLiteral("Save [F5]"));
}

void frmEasySales::toggleProfitColumns()
{
    const bool show = bill_.msg.width(colCostRate) == 0;
    for (const int c : {int(colCostRate), int(colPRate), int(colSaleRate)})
        bill_.msg.setWidth(c, show ? 1100 : 0);
    for (const int c : {int(colCostValue), int(colSaleValue)})
        bill_.msg.setWidth(c, show ? 1000 : 0);
    showGridWidths();
    msgprofit->setVisible(!msgprofit->isVisible());
    if (msgprofit->isVisible())
        msgprofit->raise();
    mdlControlManager::FitGridColumns(msg_);
}

void frmEasySales::nextTab()
{
    const int n = tabSales->count();
    if (tabSales->currentIndex() >= n - 1) {
        tabSales->setCurrentIndex(0);
        return;
    }
    for (int i = tabSales->currentIndex() + 1; i < n; ++i)
        if (tabSales->isTabVisible(i)) {
            tabSales->setCurrentIndex(i);
            return;
        }
}

void frmEasySales::UpdownInvoices(bool BlnUP)
{
    try {
        const qint64 next = search::NextInvoice(*db_, vch_.VchType, vch_.blnEditMode ? bill_.InvID : 0, BlnUP);
        const QString type = mstrVchType.isEmpty() ? vch_.VchType : mstrVchType;
        if (next > 0)
            LoadWindow(type, true, next);
        else
            LoadWindow(type, false, 0);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
}

void frmEasySales::FillBillList(bool blnAllComputers)
{
    lstBillNos->clear();
    if (fraSearch->isVisible()) {
        fraSearch->hide();
        if (txtVchNo->isEnabled() && txtVchNo->isVisible())
            txtVchNo->setFocus();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    cboSalesVchType->setCurrentIndex(cboSalesVchType->findText(vch_.VchType, Qt::MatchFixedString));
    mblnFillingLists = true;
    try {
        lstBillNos->addItem(QStringLiteral("<New>"));
        lstBillNos->item(0)->setData(Qt::UserRole, 0);
        for (const ListEntry& e : search::FillBillList(*db_, vch_.VchType, dtpVchDate->date(),
                                                       blnAllComputers ? QString() : AppState.gstrSystemName)) {
            auto* it = new QListWidgetItem(e.text, lstBillNos);
            it->setData(Qt::UserRole, e.id);
        }
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
    fraSearch->show();
    fraSearch->raise();
    // The list comes up on "<New>" without opening it: only the user's choice loads a bill.
    lstBillNos->setCurrentRow(0);
    lstBillNos->setFocus();
    mblnFillingLists = false;
    QApplication::restoreOverrideCursor();
}

frmEasySales* frmEasySales::OpenAsNewVoucher(const QString& VchType)
{
    GridCellEditor::MoveEditor(msg_, GridCellEditor::LeaveCell, editorsFor(msg_->currentRow()));
    auto* w = new frmEasySales;
    if (!w->LoadWindow(VchType, false, 0)) {
        delete w;
        return nullptr;
    }
    w->SetWindow(VchType);
    // The lines only: the party, header and payments belong to the bill they were typed for.
    ItemGrid& to = w->bill_.msg;
    to.clearLines();
    for (int r = 1; r < bill_.msg.rows(); ++r) {
        if (bill_.msg.rowEmpty(r))
            continue;
        const int row = to.rows() - 1;
        for (int c = 0; c < kGridCols && c < to.columns(); ++c)
            to.setText(row, c, bill_.msg.text(r, c));
        to.setRowData(row, bill_.msg.rowData(r));
        to.addRow();
    }
    w->CalcAmounts();
    sd::launcher::Show(w);
    if (auto* frame = w->parentWidget(); frame && frame != this)
        frame->move(100 / 15, 100 / 15);
    w->msg_->setCurrentCell(0, colItemName);
    w->setFocus();
    return w;
}

void frmEasySales::keyPressEvent(QKeyEvent* e)
{
    // A key typed in a control has been through the table already, on its way in; a key sent
    // to the window itself has not.
    const bool seen = mKeySeen.event == e && mKeySeen.key == e->key() && mKeySeen.mods == e->modifiers();
    mKeySeen.event = nullptr;
    if (!seen && (paymentKey(e) || windowKey(e)))
        return;
    QWidget::keyPressEvent(e);
}

void frmEasySales::keyReleaseEvent(QKeyEvent* e)
{
    mKeySeen.event = nullptr;
    windowKeyUp(e);
    QWidget::keyReleaseEvent(e);
}
