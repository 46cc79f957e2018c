// The sales window's keys, seen at window level before its controls, and the bill navigation
// and search panel they drive.
#include "sales/window/frmEasySales.h"

#include "core/AppState.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/BillListNavigator.h"
#include "core/ui/Controls.h"
#include "core/ui/DropQuestions.h"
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

// Walks up the parents from the focused widget, because an editable combo gives the focus to the
// line edit inside it and a test of the focused widget alone would miss that. The walk ends at
// this window, or at null when nothing has the focus.
bool frmEasySales::focusInCombo() const
{
    for (QWidget* w = QApplication::focusWidget(); w && w != this; w = w->parentWidget())
        if (qobject_cast<QComboBox*>(w))
            return true;
    return false;
}

// Fills the key table that keyPressEvent and keyReleaseEvent consult. The second handler given to
// names builds a button's caption from the modifiers held at that moment.
void frmEasySales::buildKeys()
{
    using Held = sdui::WindowKey::Held;
    const auto shift = [](Held held) { return bool(held & Qt::ShiftModifier); };
    const auto notInCombo = [this](Held) { return !focusInCombo(); };
    // The buttons say what F5 and F7 will do while the keys are held.
    keys_.add(Qt::Key_F5, [this](Held held) { saveKey(held & Qt::ShiftModifier); }).names(cmdSave, [this](Held held) {
        if (!vch_.blnEditMode)
            return QStringLiteral("Save [F5]");
        // The comparison is exact, so Ctrl alone reads SaveAs, while Ctrl with Shift still reads
        // Update.
        return held == Qt::ControlModifier ? QStringLiteral("SaveAs [F5]") : QStringLiteral("Update [F5]");
    });
    keys_
        .add(Qt::Key_F7,
             [this](Held) {
                 if (cmdcancel->isEnabled())
                     cmdcancelClick();
             })
        .names(cmdcancel, [this, shift](Held held) {
            // A bill that is already cancelled can only go on to deletion, so its caption says
            // Delete even without Shift.
            return shift(held) || bill_.Cancelled ? QStringLiteral("Delete [F7]") : QStringLiteral("Cancel [F7]");
        });
    keys_.add(Qt::Key_F3, [this, shift](Held held) { FillBillList(shift(held)); });
    keys_.add(Qt::Key_F11, [this, shift](Held held) {
        if (shift(held))
            GetExactProfit(true);
        if (AppState.gblnHideProfit) {
            sd::MsgBox(QStringLiteral("User permission denied"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
            return;
        }
        toggleProfitColumns();
    });
    // A combo walks its own entries.
    sdui::addStepping(keys_, {.step = [this](bool up) { UpdownInvoices(up); }, .applies = notInCombo});
    keys_.add(Qt::Key_F6, [this](Held) { cmdPrintClick(); });
    keys_.add(Qt::Key_F8, [this](Held) { cmdREfresh(); });
    keys_.add(Qt::Key_F10, [this](Held) {
        if (dtpVchDate->isEnabled())
            dtpVchDate->setFocus();
    });
    keys_
        .add(Qt::Key_F9,
             [this](Held) {
                 // The line after the last one that carries an amount.
                 int line = 1;
                 for (int r = 1; r < bill_.msg.rows(); ++r)
                     if (bill_.msg.num(r, colTaxableAmt) > 0)
                         line = r + 1;
                 msg_->setFocus();
                 msg_->setCurrentCell(std::min(line, bill_.msg.rows() - 1) - 1, 1);
             })
        .onlyWhen([this](Held) { return !msg_->hasFocus() && !msg_->isAncestorOf(QApplication::focusWidget()); });
    keys_.add(Qt::Key_F2, [this](Held) { cboSalesMan->setFocus(); });
    keys_
        .add(Qt::Key_F12,
             [this](Held) {
                 // Bills made from a delivery note use the picker even when the smart list is
                 // switched on.
                 if (vch_.BlnSmartSearchAssistantParty && !vch_.blnFromDeliveryNote) {
                     // The smart list drops down under the party box.
                     txtParty->setFocus();
                     if (msgPartyList->rowCount() > 0)
                         showPartyList();
                 } else {
                     openPartyPicker();
                 }
             })
        .onlyWhen([this](Held) { return txtParty->isVisible(); });
    keys_.add(Qt::Key_F4, [this](Held) { nextTab(); }).onlyWhen([this](Held held) {
        // F4 with a modifier is left alone, so Alt+F4 still reaches the window system, and a
        // focused combo keeps F4 for opening its own list.
        return held == Qt::NoModifier && !focusInCombo();
    });
    // The keys the buttons show work from every control, grid editors too.
    keys_.takeButtonKeys(this);
}

void frmEasySales::toggleProfitColumns()
{
    // There is no separate flag for shown or hidden: a cost rate width of 0 means the columns are
    // hidden. Code that sets this width therefore also decides what the next F11 does.
    const bool show = bill_.msg.width(colCostRate) == 0;
    for (const int c : {int(colCostRate), int(colPRate), int(colSaleRate)})
        bill_.msg.setWidth(c, show ? 1100 : 0);
    for (const int c : {int(colCostValue), int(colSaleValue)})
        bill_.msg.setWidth(c, show ? 1000 : 0);
    // The widths above were changed in bill_.msg, so they have to be carried to the grid on screen
    // before its columns are fitted.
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
    // Hidden tabs are stepped over: with four tabs and tab 2 hidden, F4 goes from 1 to 3, and from
    // there back to 0.
    for (int i = tabSales->currentIndex() + 1; i < n; ++i)
        if (tabSales->isTabVisible(i)) {
            tabSales->setCurrentIndex(i);
            return;
        }
}

void frmEasySales::wireNavigator()
{
    nav_ = new sdui::BillListNavigator(this, lstBillNos, fraSearch);
    // The entry with id 0 stands for a new bill, and load below relies on it: id 0 opens the
    // window with its edit argument false. An empty computer name asks for the bills of all
    // computers.
    nav_->entries = [this](bool allComputers) {
        return QVector<sdui::ListedVoucher>{{0, QStringLiteral("<New>")}} +
               sdui::listed(search::FillBillList(*db_, vch_.VchType, dtpVchDate->date(),
                                                 allComputers ? QString() : AppState.gstrSystemName));
    };
    nav_->step = [this](bool up) -> std::optional<qint64> {
        // A bill not yet saved steps from id 0. A result of 0 or less means there is no bill that
        // way and is passed on as nullopt.
        const qint64 next = search::NextInvoice(*db_, vch_.VchType, vch_.blnEditMode ? bill_.InvID : 0, up);
        return next > 0 ? std::optional(next) : std::nullopt;
    };
    nav_->load = [this](qint64 id) { LoadWindow(mstrVchType.isEmpty() ? vch_.VchType : mstrVchType, id != 0, id); };
    nav_->mayReplace = [this] { return confirmClose(); };
    nav_->beforeShow = [this] {
        // MatchFixedString compares without regard to case. A type the combo does not hold gives
        // -1, which leaves the combo with no selection.
        cboSalesVchType->setCurrentIndex(cboSalesVchType->findText(vch_.VchType, Qt::MatchFixedString));
    };
    // The arrows show each bill they reach; Enter leaves it on screen and moves on.
    nav_->browse = true;
    nav_->escapeHides = false;
    nav_->backTo = txtVchNo;
    nav_->afterEnter = [this] { focusNextChild(); };
}

void frmEasySales::UpdownInvoices(bool BlnUP) { nav_->UpdownInvoices(BlnUP); }

void frmEasySales::FillBillList(bool blnAllComputers) { nav_->FillBillList(blnAllComputers); }

// Copies this bill's lines into a new window of the given type and returns that window, or null
// when its bill cannot be loaded. This window's own lines are only read.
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
        // The item id is kept as row data beside the texts, so copying the cells alone would give
        // a line with no item behind it.
        to.setRowData(row, bill_.msg.rowData(r));
        to.addRow();
    }
    w->CalcAmounts();
    sd::launcher::Show(w);
    // The integer division gives 6, so the frame sits 6 pixels in from the left and top.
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
    // The mark is good for one event. It is dropped after the comparison because a later event may
    // be created at the same address.
    mKeySeen.event = nullptr;
    // The payment panel is asked first, so Escape closes an open panel before the key table sees
    // the key.
    if (!seen && (paymentKey(e) || keys_.keyPress(e)))
        return;
    QWidget::keyPressEvent(e);
}

void frmEasySales::keyReleaseEvent(QKeyEvent* e)
{
    mKeySeen.event = nullptr;
    // The table needs releases as well as presses, as the button captions depend on which
    // modifiers are still held.
    keys_.keyRelease(e);
    QWidget::keyReleaseEvent(e);
}
