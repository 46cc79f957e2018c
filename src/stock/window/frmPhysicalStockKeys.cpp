// The physical stock window's keys, its item, serial-number and panel boxes, and its
// registration for the launcher and the Edit Window.
#include "stock/window/frmPhysicalStock.h"

#include "core/AppState.h"
#include "core/PickerChoices.h"
#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/DropQuestions.h"
#include "core/ui/WindowRegistry.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"
#include "platform/Messages.h"
#include "shell/pickers/frmSerialNo.h"
#include "shell/pickers/frmSubWindow.h"
#include "stock/engine/PhysicalStockLines.h"
#include "stock/engine/PhysicalStockLoad.h"
#include "stock/engine/PhysicalStockSave.h"
#include "voucher/SerialText.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

using namespace physical;

namespace {
sd::Db& countDb() { return sd::gcnCompany(); }

// With nothing focused the cast of a null widget gives null, so this answers false.
bool inCombo()
{
    return qobject_cast<QComboBox*>(QApplication::focusWidget()) != nullptr;
}

// Qt reports the main Enter key as Key_Return and the keypad one as Key_Enter; both have to count,
// since counts are often typed on the keypad.
bool isEnter(const QKeyEvent* k)
{
    return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
}
}  // namespace

// The save and cancel buttons and the date box are handed over as pointers, which start out null,
// so the controls must be built before this runs.
void frmPhysicalStock::buildKeys()
{
    using Held = voucher::WindowKey::Held;
    keys_.addWhileEnabled(Qt::Key_F5, cmdSave_, [this] { cmdSave(); });
    keys_.addWhileEnabled(Qt::Key_F7, cmdcancel, [this] { cmdcancelClick(); });
    keys_.addWhileEnabled(Qt::Key_F10, dtpVchDate, [this] { dtpVchDate->setFocus(); });
    keys_.add(Qt::Key_F12, [this](Held) { toggleEasyStockEntry(); });
    keys_.add(Qt::Key_F9, [this](Held) {
        // A cell being edited has the focus in a child of the grid, not in the grid itself, so
        // both are tested before F9 leaves for the voucher number.
        if (msg->hasFocus() || msg->isAncestorOf(QApplication::focusWidget())) {
            GridCellEditor::MoveEditor(msg, GridCellEditor::LeaveCell, editorsFor(msg->currentRow()));
            txtVchNo->setFocus();
        } else {
            msg->setFocus();
            msg->setCurrentCell(-1, -1);
            msg->setCurrentCell(1, pcItemCode);
        }
    });
    keys_.add(Qt::Key_F3, [this](Held held) {
        if (held & Qt::ShiftModifier) {
            lstBillNos->hide();
            LoadWindow(v_.VchType, false, 0);
            txtVchNo->setFocus();
        } else {
            nav_->FillBillList(false);
        }
    });
    sdui::Stepping stepping;
    stepping.step = [this](bool up) { UpdownInvoices(up); };
    // Stepping to another count is held off while a combo box has the focus, so its own keys still
    // move through its choices.
    stepping.applies = [](Held) { return !inCombo(); };
    sdui::addStepping(keys_, stepping);
    keys_.add(Qt::Key_Escape, [this](Held) { close(); });
    // The keys the buttons show work from every control, grid editors too.
    keys_.takeButtonKeys(this);
}

void frmPhysicalStock::keyPressEvent(QKeyEvent* e)
{
    if (!keys_.keyPress(e))
        QWidget::keyPressEvent(e);
}

void frmPhysicalStock::keyReleaseEvent(QKeyEvent* e)
{
    // Unlike a press, a release goes to the base class whether or not the key table had a use for
    // it.
    keys_.keyRelease(e);
    QWidget::keyReleaseEvent(e);
}

// True means the key is used up: the letter or digit becomes the first of the picker's search, so
// "a" opens it at "A". Backspace, Enter, non-ASCII characters and Ctrl or Alt combinations give
// false and stay with the editor.
bool frmPhysicalStock::itemKey(QKeyEvent* k)
{
    if (GridCellEditor::EditingColumn(msg) != pcItemCode)
        return false;
    const QString typed = k->text();
    const bool character = typed.size() == 1 && typed.at(0).unicode() < 128 && typed.at(0).isLetterOrNumber();
    if (!character || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    frmSubWindow::instance().OpenFor(cbo, QStringLiteral("Sales"), typed.toUpper(), false, QString());
    return true;
}

// Runs each time the item box gains the focus, which is how a choice made in the picker comes
// back; without a waiting choice it does nothing.
void frmPhysicalStock::takeItem()
{
    if (!gcolSelectedItem)
        return;
    const ItemChoice choice = *gcolSelectedItem;
    // The choice is copied and cleared before any work, so a later focus-in cannot enter the same
    // item twice.
    gcolSelectedItem.reset();
    const int r = GridCellEditor::EditingRow(msg);
    if (r < 1)
        return;
    readHeader();
    try {
        // Row r must exist in the voucher before the engine fills it: for r = 5, rows() has to
        // reach 6, as row 0 is not a count line.
        while (v_.msg.rows() <= r)
            v_.msg.addRow();
        CountLines lines(countDb(), v_);
        // A group item comes as its components, a line each after the last.
        if (lines.GroupChosen(choice.ProductGroupIDs) == 0)
            lines.ItemChosen(r, choice.ItemID);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
        return;
    }
    // The editor gets the code the engine put on the line before it is left, so it no longer holds
    // the earlier text when MoveEditor runs.
    cbo->setText(v_.msg.text(r, pcItemCode));
    filling_ = true;
    GridCellEditor::MoveEditor(msg, GridCellEditor::LeaveCell, editorsFor(r));
    filling_ = false;
    showLines();
    // On to the batch, or with no batches to the count.
    msg->setCurrentCell(r, AppState.gblnBatchCode ? int(pcBatch) : int(pcActual));
}

bool frmPhysicalStock::serialKey(QKeyEvent* k)
{
    const QString typed = k->text();
    const bool character = typed.size() == 1 && typed.at(0).unicode() < 128 && typed.at(0).isLetterOrNumber();
    if (AppState.gintSerialNoMode <= 0 || !character || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const int r = GridCellEditor::EditingRow(msg);
    // The key is swallowed on a line with no item (rowData holds the item's ID, 0 for none), as
    // there is nothing to list serial numbers for.
    if (r < 1 || v_.msg.rowData(r) == 0)
        return true;
    frmSerialNo& w = frmSerialNo::Open(txtSerialNo, QStringLiteral("PhysicalStock"));
    w.ShowSerialNo(v_.msg.rowData(r), v_.msg.text(r, pcHSerialNos), v_.EditMode, false, 0);
    w.startTyping(typed.toUpper());
    return true;
}

// The counterpart of serialKey, run when the box regains the focus. An empty selection leaves the
// line's serial numbers as they were.
void frmPhysicalStock::takeSerialNos()
{
    const QStringList chosen = frmSerialNo::TakeChosen();
    if (chosen.isEmpty())
        return;
    const int r = GridCellEditor::EditingRow(msg);
    if (r < 1)
        return;
    CountLines(countDb(), v_).SerialsChosen(r, chosen);
    txtSerialNo->setText(v_.msg.text(r, pcSerialNo));
    showLines();
}

// Returning true stops the event there; focus-in events always go on to the base class. k is null
// for anything but a key press, so each use of it is tested behind key.
bool frmPhysicalStock::eventFilter(QObject* o, QEvent* e)
{
    const bool key = e->type() == QEvent::KeyPress;
    auto* k = key ? static_cast<QKeyEvent*>(e) : nullptr;
    if (o == cbo) {
        if (e->type() == QEvent::FocusIn)
            takeItem();
        else if (key && itemKey(k))
            return true;
    } else if (o == txtSerialNo) {
        if (e->type() == QEvent::FocusIn)
            takeSerialNos();
        else if (key && serialKey(k))
            return true;
    } else if (o == CboBatch) {
        if (e->type() == QEvent::FocusIn) {
            // The line's item's batches to choose from; the cell's text stays as it is.
            const QString text = CboBatch->currentText();
            const int r = GridCellEditor::EditingRow(msg);
            // Clearing an editable combo also empties its text. Signals stay blocked until the
            // saved text is back, so the refill does not pass for a batch typed by the user.
            QSignalBlocker quiet(CboBatch);
            CboBatch->clear();
            try {
                if (r > 0)
                    CboBatch->addItems(CountLines(countDb(), v_).BatchKeys(r));
            } catch (const sd::DbError&) {
                // A new code may still be typed.
            }
            CboBatch->setEditText(text);
        } else if (key && isEnter(k) && !CboBatch->currentText().trimmed().isEmpty()) {
            const int r = GridCellEditor::EditingRow(msg);
            const auto b = countDb().first(QStringLiteral("SELECT ItemID FROM vwStockQty WHERE BatchUnique = ?"),
                                           {CboBatch->currentText().trimmed()});
            // A code found in no stock row passes as a new batch. One found under another item,
            // say 15 when the line holds 12, is emptied after the message, and Enter is used up so
            // the cursor stays.
            if (r > 0 && b && b->id(QStringLiteral("ItemID")) != v_.msg.rowData(r)) {
                sd::MsgBox(QStringLiteral("This batch Code is associated with another item. Proceeding with this batch "
                                          "code may affect stock balances"));
                CboBatch->setEditText(QString());
                return true;
            }
        }
    } else if (o == txtbatchCode && key && isEnter(k)) {
        batchCodeEntered();
        return true;
    } else if (o == txtQty && key && isEnter(k)) {
        cmdAddItemClick();
        return true;
    } else if (o == cboMRP && key && isEnter(k)) {
        // With the box ticked, Enter goes on to the quantity, and Enter there adds the item;
        // otherwise the item is added straight from the price.
        if (chkEnterActualQty->isChecked())
            txtQty->setFocus();
        else
            cmdAddItemClick();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

namespace physical {

void registerWindows()
{
    sd::registerWindow(QStringLiteral("frmPhysicalStock"), [](const sd::OpenRequest& req) -> QWidget* {
        auto* w = new frmPhysicalStock;
        // A missing SelItemID converts to 0, the same as LoadWindow's default.
        if (!w->LoadWindow(req.vchType, req.editMode, req.id, QString(),
                           req.options.value(QStringLiteral("SelItemID")).toLongLong())) {
            // A window that refused to load is still owned here and must be freed; one that loaded
            // passes to the caller.
            delete w;
            return nullptr;
        }
        return w;
    });
    // Deleted for the Edit Window: the question, then the same unit as the window's Delete.
    sd::registerVoucherDeleter(QStringLiteral("frmPhysicalStock"), [](const sd::OpenRequest& r) {
        sd::Db& d = countDb();
        // No window is open on this path, so the count is loaded into a local voucher for the
        // delete to work from, and the question is asked only once it has opened.
        CountVoucher v;
        if (!CountLoad(d, v).open(r.id)) {
            sd::MsgBox(QStringLiteral("Entry deletion terminated abnormally"), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
            return sd::DeleteOutcome::NotDeleted;
        }
        if (sd::MsgBox(QStringLiteral("Are you sure to delete this entry"), sd::MsgButtons::YesNo, sd::MsgIcon::Question,
                       QString(), sd::MsgResult::No) != sd::MsgResult::Yes)
            return sd::DeleteOutcome::NotDeleted;
        // This is the engine's DeleteEntry in namespace physical, not the window's method of that
        // name.
        return DeleteEntry(d, v) ? sd::DeleteOutcome::Deleted : sd::DeleteOutcome::NotDeleted;
    });
}

}  // namespace physical
