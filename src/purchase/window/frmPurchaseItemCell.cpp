// The purchase window's item code box: keyboard and scanner modes, the item picker and the batch
// search window opened from it and their choices taken back, group items, the batch-code frame
// and the item window opened from the grid.
#include "purchase/window/frmPurchase.h"

#include "core/AppState.h"
#include "core/PickerChoices.h"
#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/Controls.h"
#include "core/ui/LauncherHooks.h"
#include "core/ui/WindowRegistry.h"
#include "platform/Messages.h"
#include "purchase/engine/PurchaseCalc.h"
#include "purchase/engine/PurchaseLookup.h"
#include "shell/pickers/frmSearchItem.h"
#include "shell/pickers/frmSubWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

using namespace purchase;

namespace {
sd::Db& db() { return sd::gcnCompany(); }

// Enter pressed on w now, through its filters as a typed one goes.
void sendEnter(QWidget* w)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QCoreApplication::sendEvent(w, &release);
}

bool letterOrDigit(const QString& t)
{
    if (t.size() != 1)
        return false;
    const QChar c = t.at(0).toUpper();
    return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

const QString kKeyboardCaption = QStringLiteral(
    "KEYBOARD MODE ACTIVE [Press SHIFT key to Set SCANNER MODE] , [Press ALT to focus to Previous Item QTY]");
const QString kScannerCaption =
    QStringLiteral("SCANNER MODE ACTIVE [Press SHIFT to SET KEYBOARD MODE] , [Press ALT to focus to Previous Item QTY]");
}  // namespace

void frmPurchase::SetBatchSearchMode()
{
    // The box opens in keyboard mode; the type may offer the scanner (only with batch codes in use).
    if (vch_.BlnUseBatchCodeasBarCode) {
        mblnScannerMode = vch_.BLNSCANNER && AppState.gblnBatchCode;
        lblSearchMode->setText(
            mblnScannerMode
                ? QStringLiteral("SCANNER MODE ACTIVE [Press Shift to SET KEYBOARD MODE] , [Press ALT to focus to Previous Item QTY]")
                : QStringLiteral("KEYBOARD MODE ACTIVE [Press Shift key to Set SCANNER MODE] , [Press ALT to focus to Previous Item QTY]"));
        lblSearchMode->setAutoFillBackground(true);
        QPalette p = lblSearchMode->palette();
        p.setColor(QPalette::WindowText, Qt::yellow);
        p.setColor(QPalette::Window, Qt::black);
        lblSearchMode->setPalette(p);
        lblSearchMode->show();
        return;
    }
    mblnScannerMode = false;
    lblSearchMode->setText(AppState.gblnBatchCode ? kKeyboardCaption : QString());
    lblSearchMode->setVisible(AppState.gblnBatchCode);
}

void frmPurchase::setScannerCaption()
{
    lblSearchMode->setText(mblnScannerMode ? kScannerCaption : kKeyboardCaption);
    lblSearchMode->show();
    // Without batch codes there is nothing to scan: the box stays in keyboard mode.
    if (!AppState.gblnBatchCode)
        mblnScannerMode = false;
}

bool frmPurchase::FillItemInteli(const QString& text)
{
    const int r = msg->currentRow();
    if (r < 1)
        return false;
    readHeader();
    if (msg->currentColumn() != colItemCode && v_.msg.rowData(r) == 0)
        return true;
    const bool found = PurchaseLookup(db(), v_, vch_).FillItemInteli(r, text);
    if (found && r == v_.msg.rows() - 1)
        v_.msg.addRow();
    showVoucher();
    return found;
}

bool frmPurchase::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == msg->viewport() && event->type() == QEvent::Resize)
        fitColumns();  // the columns keep their proportions across the grid's new width
    if (watched == cbo && event->type() == QEvent::FocusIn && !filling_) {
        takeChoice();
        if (!cbo->hasFocus())
            return true;  // the choice moved on: the box no longer has the focus it was told of
    }
    if (watched == cbo && event->type() == QEvent::KeyPress && itemCellKey(static_cast<QKeyEvent*>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

bool frmPurchase::itemCellKey(QKeyEvent* k)
{
    const int r = msg->currentRow();
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    // The scanner reads batch codes: without them Shift sets no mode and shows none.
    if (k->key() == Qt::Key_Shift && k->modifiers() == Qt::ShiftModifier && AppState.gblnBatchCode) {
        mblnScannerMode = !mblnScannerMode;
        setScannerCaption();
        return true;
    }
    if (enter && mblnScannerMode && AppState.gblnBatchCode) {
        scannedEnter();
        return true;
    }
    if (vch_.ItemSearchMode == 1) {
        // Typed search: Enter looks the text up (the cell's change does), Down opens the picker.
        if (k->key() == Qt::Key_Down && k->modifiers() == Qt::NoModifier) {
            openItemPicker(QString(), true);
            return true;
        }
        return false;
    }
    if (k->key() == Qt::Key_Insert) {
        GridCellEditor::MoveEditor(msg, GridCellEditor::LeaveCell, editorsFor(r));
        msg->setCurrentCell(r, colBatchCode);
        openBatchFrame(r);
        return true;
    }
    const QString t = k->text();
    if (t.isEmpty() || enter || k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Escape)
        return false;
    if (k->key() == Qt::Key_Space && AppState.gblnBatchCode) {
        openBatchSearch();
        return true;
    }
    if (v_.msg.text(r, colUsedBatch).trimmed() == u"-1") {
        sd::MsgBox(QStringLiteral("This Batch is associated with transactions. You can't modify now."), sd::MsgButtons::Ok,
                   sd::MsgIcon::Exclamation);
        return true;
    }
    if (mblnScannerMode)
        return false;  // the scanner types into the box
    if (letterOrDigit(t))
        openItemPicker(t, false);
    return true;  // in keyboard mode typing goes to the picker only
}

void frmPurchase::openItemPicker(const QString& typed, bool withDuplicates)
{
    QString items;
    if (withDuplicates) {
        // The ids of the rows from the header on, so that a line the picker names is its grid row.
        items = QStringLiteral(":");
        for (int r = 0; r < msg->rowCount(); ++r) {
            const QTableWidgetItem* it = msg->item(r, colItemCode);
            items += QString::number(it ? it->data(Qt::UserRole).toLongLong() : 0) + u':';
        }
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    frmSubWindow& picker = frmSubWindow::instance();
    picker.OpenFor(cbo, vch_.VchType, typed.toUpper(), vch_.blnShowLocalItems && !withDuplicates, vch_.ItemClassIDS, items);
    picker.blnLocal = !withDuplicates && mstrVchType != u"Purchase";
    QApplication::restoreOverrideCursor();
}

void frmPurchase::openBatchSearch()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    frmSearchItem2::Open(cbo, QStringLiteral("Purchase"));
    QApplication::restoreOverrideCursor();
}

void frmPurchase::takeChoice()
{
    const int r = msg->currentRow();
    if (r < 1)
        return;
    readHeader();
    PurchaseLookup look(db(), v_, vch_);
    if (!gcolSelectedItem) {
        // The batch search window's choice: the code in the box, the batch key (a text) in its tag.
        const QVariant tag = cbo->property("Tag");
        const QString key = tag.typeId() == QMetaType::QString ? tag.toString() : QString();
        if (cbo->text().trimmed().isEmpty() || key.isEmpty())
            return;
        cbo->setProperty("Tag", QVariant());
        try {
            if (!look.FillFromBatch(r, key))
                return;
            if (r == v_.msg.rows() - 1)
                v_.msg.addRow();
        } catch (const sd::DbError& e) {
            sd::ShowWarning(e.message());
            return;
        }
        showVoucher();
        GridCellEditor::MoveEditor(msg, GridCellEditor::LeaveCell, editorsFor(r));
        msg->setCurrentCell(r, colQty);
        return;
    }
    const ItemChoice choice = *gcolSelectedItem;
    gcolSelectedItem.reset();
    // The picker marks the line that holds the item already when the user would rather go there.
    const int existing = cbo->property("Tag").typeId() == QMetaType::Int ? cbo->property("Tag").toInt() : 0;
    cbo->setProperty("Tag", QVariant());
    if (existing > 0 && existing < msg->rowCount() - 1) {
        filling_ = true;
        GridCellEditor::MoveEditor(msg, GridCellEditor::LeaveCell, editorsFor(r));
        filling_ = false;
        msg->setCurrentCell(existing, colQty);
        return;
    }
    cbo->setText(choice.ItemCode);
    cbo->setCursorPosition(int(choice.ItemCode.size()));
    try {
        const QString group =
            db().scalar(QStringLiteral("SELECT ProductGroupIDs FROM tblItemMaster WHERE ItemID = ?"), {choice.ItemID})
                .toString();
        if (vch_.blnFillRawMaterials && group.split(QStringLiteral("£")).size() >= 2) {
            // A group item is entered as its components, one line each.
            if (look.FillGroup(r, group) > 0) {
                PurchaseCalc(v_, vch_).CalcAmounts();
                filling_ = true;
                GridCellEditor::MoveEditor(msg, GridCellEditor::LeaveCell, editorsFor(r));
                filling_ = false;
                showVoucher();
                msg->setCurrentCell(r, colItemName);
                msg->setCurrentCell(r, colItemCode);
                return;
            }
        }
        if (look.FillFromPicker(r, choice.ItemID, choice.PSTPER) && r == v_.msg.rows() - 1)
            v_.msg.addRow();
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    showVoucher();
    cbo->setText(v_.msg.text(r, colItemCode).isEmpty() ? choice.ItemCode : v_.msg.text(r, colItemCode));
    if (frmSubWindow::exists())
        frmSubWindow::instance().txtItem->clear();
    // Moves on as a typed Enter does, at once: keys typed straight after the choice (Enter on the
    // batch cell, the quantity) must find the line where the user sees it, not the item cell.
    sendEnter(cbo);
}

void frmPurchase::scannedEnter()
{
    const int r = msg->currentRow();
    const QString code = cbo->text().trimmed();
    readHeader();
    bool found = false;
    try {
        found = v_.msg.rowData(r) == 0 && !code.isEmpty() && PurchaseLookup(db(), v_, vch_).FillScanned(r, code);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    filling_ = true;
    if (!found)
        cbo->clear();
    GridCellEditor::MoveEditor(msg, GridCellEditor::LeaveCell, editorsFor(r));
    filling_ = false;
    if (found) {
        PurchaseCalc(v_, vch_).CalcAmounts();
        if (r == v_.msg.rows() - 1)
            v_.msg.addRow();
    }
    showVoucher();
    msg->setCurrentCell(r, colBatchCode);
}

void frmPurchase::gridDoubleClicked(int row, int col)
{
    if (col == colBatchCode) {
        openBatchFrame(row);
        return;
    }
    if (col != colItemName)
        return;
    // The item window from its line: a line without an item makes a new item.
    const QTableWidgetItem* item = msg->item(row, colItemCode);
    const qint64 id = item ? item->data(Qt::UserRole).toLongLong() : 0;
    if (QWidget* w = sd::openRegisteredWindow({QStringLiteral("frmItem"), QString(), id != 0, id})) {
        sd::launcher::Show(w);
        w->setFocus();
    }
}
