// The repacking window's keys, its pickers, the batch frame, and its registration for the
// launcher and the Edit Window.
#include "stock/window/frmRepacking.h"
#include "stock/window/frmRepackingParts.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/PickerChoices.h"
#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/DropQuestions.h"
#include "core/ui/WindowRegistry.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"
#include "platform/Messages.h"
#include "purchase/engine/PurchaseBatchCodes.h"
#include "shell/pickers/frmSerialNo.h"
#include "shell/pickers/frmSubWindow.h"
#include "stock/engine/RepackingLines.h"
#include "stock/engine/RepackingLoad.h"
#include "stock/engine/RepackingSave.h"
#include "voucher/SerialText.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>

using namespace repack;

namespace {
// buildKeys hands addStepping the opposite of this answer as a condition, so that a combo box with
// the focus counts against stepping to another voucher.
bool inCombo()
{
    return qobject_cast<QComboBox*>(QApplication::focusWidget()) != nullptr;
}
}  // namespace

// The function keys call the same handlers as the buttons, or the button itself for F8. Each
// addWhileEnabled entry is tied to a widget, so F5, for example, depends on the state of cmdSave.
// keyPressEvent and keyReleaseEvent feed the table built here.
void frmRepacking::buildKeys()
{
    using Held = voucher::WindowKey::Held;
    keys_.addWhileEnabled(Qt::Key_F5, cmdSave, [this] { cmdsave_Click(); });
    keys_.addWhileEnabled(Qt::Key_F7, cmdcancel, [this] { cmdcancelClick(); });
    // Refresh has nothing to do here; the key is taken all the same.
    keys_.addWhileEnabled(Qt::Key_F8, cmdREfresh, [this] { cmdREfresh->click(); });
    keys_.addWhileEnabled(Qt::Key_F10, dtpVchDate, [this] { dtpVchDate->setFocus(); });
    sdui::addStepping(keys_, {[this](bool up) { UpdownInvoices(up); }, std::nullopt, [](Held) { return !inCombo(); }, {}});
    // F9 goes back and forth: out of the packed grid to the voucher number, and from anywhere else
    // to the item code of the first line.
    keys_.add(Qt::Key_F9, [this](Held) {
        if (msgPacked->hasFocus() || msgPacked->isAncestorOf(QApplication::focusWidget())) {
            GridCellEditor::MoveEditor(msgPacked, GridCellEditor::LeaveCell, packedEditors(msgPacked->currentRow()));
            txtVchNo->setFocus();
        } else {
            SSTab1->setCurrentIndex(0);
            msgPacked->setFocus();
            // Clearing the current cell first makes the next line a real change of cell. Qt
            // reports nothing when the cell asked for is already the current one.
            msgPacked->setCurrentCell(-1, -1);
            msgPacked->setCurrentCell(1, colItemCode);
        }
    });
    keys_.add(Qt::Key_F3, [this](Held held) {
        if (held & Qt::ShiftModifier) {
            lstBillNos->hide();
            loadSaved(0);
            txtVchNo->setFocus();
        } else {
            showVoucherList();
        }
    });
    // Escape closes one thing at a time: the batch frame if it is open, and the window only at a
    // further press.
    keys_.add(Qt::Key_Escape, [this](Held) {
        if (fraBatchCode->isVisible()) {
            closeBatchFrame(false);
            return;
        }
        close();
    });
    // The keys the buttons show work from every control, grid editors too.
    keys_.takeButtonKeys(this);
}

// The key table is asked first, and only a key it does not take goes on to Qt.
void frmRepacking::keyPressEvent(QKeyEvent* e)
{
    if (!keys_.keyPress(e))
        QWidget::keyPressEvent(e);
}

void frmRepacking::keyReleaseEvent(QKeyEvent* e)
{
    keys_.keyRelease(e);
    QWidget::keyReleaseEvent(e);
}

// Opens the item picker for the grid the box belongs to. Down opens it with no search text, a
// letter or digit with that character in capitals, so "a" searches for "A". Other keys and other
// columns return false and stay with the editor.
bool frmRepacking::pickerKey(QLineEdit* box, QKeyEvent* k)
{
    QTableWidget* grid = box == cbo ? msgPacked : msgRaw;
    if (GridCellEditor::EditingColumn(grid) != colItemCode)
        return false;
    const bool down = k->key() == Qt::Key_Down && k->modifiers() == Qt::NoModifier;
    if (!down && !letterOrDigit(k))
        return false;
    // A user's own type of the kind lists its local items.
    const bool local = v_.VchType.compare(QLatin1String("Repacking"), Qt::CaseInsensitive) != 0;
    frmSubWindow::instance().OpenFor(box, v_.VchType, down ? QString() : k->text().toUpper(), local, vch_.ItemClassIDS);
    return true;
}

// Runs when the item box gets the focus back, and does nothing unless the picker left a choice.
// The choice is copied and reset at once, so a later focus cannot take it twice, even when the row
// turns out to be unusable.
void frmRepacking::takePackedItem()
{
    if (!gcolSelectedItem)
        return;
    const ItemChoice choice = *gcolSelectedItem;
    gcolSelectedItem.reset();
    const int r = GridCellEditor::EditingRow(msgPacked);
    if (r < 1)
        return;
    readHeader();
    // The voucher's rows must reach index r before the item is written there: with 3 rows and r =
    // 4 two rows are added.
    while (v_.packed.rows() <= r)
        v_.packed.addRow();
    try {
        ApplyPackedItem(db(), v_, r, choice);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
        return;
    }
    // The box is given the code the line now holds before the editor leaves the cell, so that it
    // does not leave with the search text. filling_ is up just for that move.
    cbo->setText(v_.packed.text(r, colItemCode));
    filling_ = true;
    GridCellEditor::MoveEditor(msgPacked, GridCellEditor::LeaveCell, packedEditors(r));
    filling_ = false;
    calc();
    msgPacked->setCurrentCell(r, colQty);
}

// The raw material side of takePackedItem, with the same order of steps: take the choice once,
// grow the rows, apply it, leave the cell, calculate. The cursor then goes to the batch when batch
// codes are in use, otherwise to the quantity.
void frmRepacking::takeRawItem()
{
    if (!gcolSelectedItem)
        return;
    const ItemChoice choice = *gcolSelectedItem;
    gcolSelectedItem.reset();
    const int r = GridCellEditor::EditingRow(msgRaw);
    if (r < 1)
        return;
    readHeader();
    while (v_.raw.rows() <= r)
        v_.raw.addRow();
    try {
        ApplyRawItem(db(), v_, r, choice);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
        return;
    }
    cbo2->setText(v_.raw.text(r, colItemCode));
    filling_ = true;
    GridCellEditor::MoveEditor(msgRaw, GridCellEditor::LeaveCell, rawEditors(r));
    filling_ = false;
    calc();
    msgRaw->setCurrentCell(r, AppState.gblnBatchCode ? colBatch : colQty);
}

// A true answer means the key is used up. That includes a key typed on a line without an item,
// which is swallowed so that no serial number is typed there.
bool frmRepacking::serialKey(QLineEdit* box, QKeyEvent* k)
{
    if (AppState.gintSerialNoMode != 1 || !letterOrDigit(k))
        return false;
    const bool packed = box == txtSerialNo;
    QTableWidget* grid = packed ? msgPacked : msgRaw;
    const voucher::ItemGrid& g = packed ? v_.packed : v_.raw;
    const int r = GridCellEditor::EditingRow(grid);
    if (r < 1 || g.rowData(r) == 0)
        return true;
    frmSerialNo& w = frmSerialNo::Open(box, QStringLiteral("Repacking"));
    // A stored list of "0" counts as no numbers at all.
    const QString stored = g.text(r, colSerialList) == u"0" ? QString() : g.text(r, colSerialList);
    // Packed goods bring new numbers; raw material gives up numbers the item holds.
    if (packed)
        w.ShowEntry(stored);
    else
        w.ShowSerialNo(g.rowData(r), stored, v_.EditMode, false, 0);
    w.startTyping(k->text().toUpper());
    return true;
}

// Runs when a serial number box gets the focus back. The count of the chosen numbers becomes the
// quantity, so three numbers give a quantity of 3. For packed goods the raw materials are filled
// again from the new quantity before calc runs.
void frmRepacking::takeSerialNos(bool packed)
{
    const QStringList chosen = frmSerialNo::TakeChosen();
    if (chosen.isEmpty())
        return;
    QTableWidget* grid = packed ? msgPacked : msgRaw;
    voucher::ItemGrid& g = packed ? v_.packed : v_.raw;
    const int r = GridCellEditor::EditingRow(grid);
    if (r < 1)
        return;
    const QString stored = voucher::JoinSerialNos(chosen);
    g.setText(r, colQty, fig::qty(chosen.size()));
    g.setText(r, colSerialList, stored);
    g.setText(r, colSerials, voucher::ShownSerialNos(stored));
    (packed ? txtSerialNo : txtSerialNo2)->setText(g.text(r, colSerials));
    if (packed)
        repack::FillRawMaterials(db(), v_);
    calc();
}

void frmRepacking::fillRawBatchList()
{
    const QString text = cboBatchFloat->currentText();
    const int r = GridCellEditor::EditingRow(msgRaw);
    // Emptying and refilling the box would otherwise send out changes nobody typed.
    QSignalBlocker quiet(cboBatchFloat);
    cboBatchFloat->clear();
    try {
        if (r > 0 && v_.raw.rowData(r) > 0)
            cboBatchFloat->addItems(RawBatches(db(), v_.raw.rowData(r)));
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    // The match ignores case, so a typed "ab1" selects a listed "AB1" and takes its spelling. Text
    // that is not in the list is put back as it was, also when the list could not be read.
    const int at = cboBatchFloat->findText(text, Qt::MatchFixedString);
    if (at >= 0)
        cboBatchFloat->setCurrentIndex(at);
    else
        cboBatchFloat->setEditText(text);
}

// Opens the frame for the current packed line, and only if that line holds an item. With
// makersCode it offers the text box for the maker's code, otherwise the list of the item's
// batches.
void frmRepacking::openBatchFrame(bool makersCode)
{
    const int r = msgPacked->currentRow();
    if (r < 1 || v_.packed.rowData(r) == 0)
        return;
    // The row is kept because the focus now leaves the grid; batchFrameOk and closeBatchFrame work
    // on this row and not on the current one.
    frameRow_ = r;
    GridCellEditor::MoveEditor(msgPacked, GridCellEditor::LeaveCell, packedEditors(r));
    msgPacked->setCurrentCell(r, colBatch);
    int left = msgPacked->x();
    for (int c = 0; c <= (makersCode ? colBatch : colItemName); ++c)
        left += msgPacked->isColumnHidden(c) ? 0 : msgPacked->columnWidth(c);
    cboBatchCode->clear();
    try {
        for (const auto& [id, key] : purchase::ItemBatches(db(), v_.packed.rowData(r)))
            cboBatchCode->addItem(key, id);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    // Nothing is chosen to begin with. An OK without a choice therefore passes an empty text to
    // ChooseExistingBatch and not the first batch.
    cboBatchCode->setCurrentIndex(-1);
    txtMfgBatchCode->clear();
    lblBatchCodeStatus->clear();
    (makersCode ? optMnf : optExisting)->setChecked(true);
    cboBatchCode->setVisible(!makersCode);
    txtMfgBatchCode->setVisible(makersCode);
    lblBatchCodeStatus->setVisible(makersCode);
    fraBatchCode->adjustSize();
    // The frame starts after the last column summed above, but is pulled left if it would pass the
    // window's edge: with left at 900, a window of 1000 and a frame of 300 it goes to 700.
    fraBatchCode->move(qMin(left, width() - fraBatchCode->width()), SSTab1->y() + msgPacked->y() + 40);
    fraBatchCode->show();
    fraBatchCode->raise();
    if (makersCode)
        txtMfgBatchCode->setFocus();
    else
        cboBatchCode->setFocus();
}

// The two choices end differently. An existing batch that is not accepted leaves the frame open
// for another try, while a maker's code closes it either way and the cursor shows the result: on
// to the quantity if it was taken, back in the batch cell if not.
void frmRepacking::batchFrameOk()
{
    readHeader();
    const int r = frameRow_;
    bool done = false;
    try {
        if (optExisting->isChecked()) {
            done = ChooseExistingBatch(db(), v_, r, cboBatchCode->currentIndex() >= 0 ? cboBatchCode->currentText() : QString());
            if (!done)
                return;
        } else {
            done = ChooseMakersCode(db(), v_, r, txtMfgBatchCode->text());
            txtMfgBatchCode->clear();
        }
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
        return;
    }
    fraBatchCode->hide();
    showVoucher();
    msgPacked->setFocus();
    msgPacked->setCurrentCell(r, done ? colQty : colBatch);
}

void frmRepacking::closeBatchFrame(bool moveOn)
{
    fraBatchCode->hide();
    msgPacked->setFocus();
    msgPacked->setCurrentCell(frameRow_, moveOn ? colBatch + 1 : colBatch);
}

// Focus coming back to a cell editor is the signal to collect what a picker left. Focus events
// still go on to Qt, while a key that was acted on returns true, so the editor does not type it as
// well.
bool frmRepacking::eventFilter(QObject* o, QEvent* e)
{
    const bool key = e->type() == QEvent::KeyPress;
    auto* k = key ? static_cast<QKeyEvent*>(e) : nullptr;
    if (o == cbo || o == cbo2) {
        if (e->type() == QEvent::FocusIn)
            o == cbo ? takePackedItem() : takeRawItem();
        else if (key && o == cbo && k->key() == Qt::Key_Insert && AppState.gblnBatchCode) {
            openBatchFrame(false);
            return true;
        } else if (key && pickerKey(static_cast<QLineEdit*>(o), k))
            return true;
    } else if (o == txtBatch && key && letterOrDigit(k)) {
        // The code is chosen or typed in the batch frame, never in the cell.
        openBatchFrame(true);
        return true;
    } else if (o == msgPacked && e->type() == QEvent::MouseButtonDblClick && AppState.gblnBatchCode &&
               msgPacked->currentColumn() == colBatch) {
        openBatchFrame(false);
        return true;
    } else if (o == txtSerialNo || o == txtSerialNo2) {
        if (e->type() == QEvent::FocusIn)
            takeSerialNos(o == txtSerialNo);
        else if (key && serialKey(static_cast<QLineEdit*>(o), k))
            return true;
    } else if (o == cboBatchFloat && e->type() == QEvent::FocusIn) {
        fillRawBatchList();
    } else if (o == cboBatchCode && key && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
        batchFrameOk();
        return true;
    } else if (o == lstBillNos && key && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
        lstBillNos->hide();
        txtVchNo->setFocus();
        return true;
    } else if (o == txtOrderDetails && key && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
               k->modifiers() == Qt::NoModifier) {
        SSTab1->setCurrentIndex(0);
        msgPacked->setFocus();
        msgPacked->setCurrentCell(1, colItemCode);
        return true;
    }
    return QWidget::eventFilter(o, e);
}

namespace repack {

void registerWindows()
{
    sd::registerWindow(QStringLiteral("frmRepacking"), [](const sd::OpenRequest& req) -> QWidget* {
        // The window loads before it is laid out. If LoadWindow refuses, the window is deleted
        // here, since a null answer leaves the caller nothing to delete.
        auto* w = new frmRepacking;
        const QString type = req.vchType.isEmpty() ? QStringLiteral("Repacking") : req.vchType;
        if (!w->LoadWindow(type, req.editMode, req.id, QString(),
                           req.options.value(QStringLiteral("blnSupressUserPermission")).toBool())) {
            delete w;
            return nullptr;
        }
        w->SetWindow();
        return w;
    });
    // Deleted for the Edit Window: the voucher opened, then the delete right, the question and
    // the voucher whole in one unit, as F7 deletes it.
    sd::registerVoucherDeleter(QStringLiteral("frmRepacking"), [](const sd::OpenRequest& r) {
        sd::Db& d = sd::gcnCompany();
        RepackingVoucher v;
        v.VchType = r.vchType.isEmpty() ? QStringLiteral("Repacking") : r.vchType;
        VchTypeClass vch;
        LoadType(d, vch);
        // No window is needed: the voucher is read into a local object, and one that cannot be
        // reopened counts as not deleted, before any question is asked.
        if (!Reopen(d, v, r.id))
            return sd::DeleteOutcome::NotDeleted;
        return AskAndDelete(d, v, vch, r.options.value(QStringLiteral("Question")).toString()) ? sd::DeleteOutcome::Deleted : sd::DeleteOutcome::NotDeleted;
    });
}

}  // namespace repack
