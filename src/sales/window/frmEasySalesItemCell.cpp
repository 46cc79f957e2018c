// The sales window's item cell: which key opens the item picker, the stock lookup or the batch chooser.
#include "sales/window/frmEasySales.h"

#include "core/AppState.h"
#include "core/db/Db.h"
#include "core/grid/GridCellEditor.h"
#include "platform/Messages.h"
#include "sales/engine/SalesLines.h"
#include "shell/pickers/frmSearchItem.h"
#include "shell/pickers/frmSubWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QTreeWidget>

using namespace sales;

namespace {
bool letterOrDigit(const QString& t)
{
    if (t.size() != 1)
        return false;
    const QChar c = t.at(0);
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}
// The hourglass while a window is prepared, reset however the preparation ends.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};
}  // namespace

void frmEasySales::openItemPicker(const QString& typed)
{
    // The ids of the lines from the header row on, so that a line the picker names is its grid row.
    QString items = QStringLiteral(":");
    for (int r = 0; r < bill_.msg.rows(); ++r)
        items += QString::number(bill_.msg.rowData(r)) + u':';
    readLists();
    const WaitCursor wait;
    frmSubWindow& picker = frmSubWindow::instance();
    picker.OpenFor(txtFloat, vch_.VchType, typed.toUpper(), vch_.blnShowLocalItems, vch_.ItemClassIDS, items,
                   bill_.PriceLists.id());
}

void frmEasySales::openBatchWindow(bool stockLookup)
{
    // One window at a time for the cell: Ctrl and Ctrl+Q arrive as two keys.
    if (mBatchWindow)
        return;
    const WaitCursor wait;
    // Each shows itself (not modal) with the focus in its first box.
    mBatchWindow = stockLookup ? static_cast<QWidget*>(frmSearchItem2::Open(txtFloat, QStringLiteral("Sales")))
                               : static_cast<QWidget*>(frmSearchItem::Open(txtFloat, QStringLiteral("Sales")));
}

bool frmEasySales::itemCellKey(QKeyEvent* k)
{
    // A key whose road fails leaves the picker on its first item, in sight, and the key goes on.
    try {
        return itemCellRoad(k);
    } catch (const std::exception& e) {
        if (frmSubWindow::exists() && frmSubWindow::instance().lsvGlobalList->topLevelItemCount() > 0) {
            frmSubWindow& picker = frmSubWindow::instance();
            picker.lsvGlobalList->setCurrentItem(picker.lsvGlobalList->topLevelItem(0));
            picker.SetVisibleList(false);
            picker.show();
        } else {
            sd::ShowWarning(QString::fromUtf8(e.what()));
        }
        return false;
    }
}

bool frmEasySales::itemCellRoad(QKeyEvent* k)
{
    const bool barcode = vch_.BlnUseBatchCodeasBarCode && AppState.gblnBatchCode;
    const Qt::KeyboardModifiers mods = k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    if (vch_.ItemSearchMode == 1) {
        // Typed search: Enter looks the text up (the cell's change does), Down opens the picker.
        if (k->key() == Qt::Key_Down && mods == Qt::NoModifier) {
            openItemPicker(QString());
            return true;
        }
        return false;
    }
    if (bill_.BatchChoicesShow && !msgItemSub->isVisible() && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
        // The batch choices found while the code was typed wait for Enter.
        showBatchChoices(msg_->currentRow() + 1);
        return true;
    }
    if (k->key() == Qt::Key_Down && mods == Qt::NoModifier && msg_->currentColumn() == 1) {
        // The cell is left and entered again without its text being looked up again; the key goes on.
        const int row = msg_->currentRow();
        mblnSkipItemSearch = true;
        GridCellEditor::MoveEditor(msg_, GridCellEditor::LeaveCell, editorsFor(row));
        msg_->setCurrentCell(row, colQty);
        msg_->setCurrentCell(row, 1);
        mblnSkipItemSearch = false;
        return false;
    }
    if (barcode && mods == Qt::ControlModifier && k->key() != Qt::Key_Control && k->key() != Qt::Key_Q) {
        // Ctrl held: the code typed so far is looked up as it stands.
        liveBatchLookup(txtFloat->text());
        return false;
    }
    if (barcode) {
        const int r = msg_->currentRow() + 1;
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && r < bill_.msg.rows() &&
            !txtFloat->text().trimmed().isEmpty() && bill_.msg.rowData(r) <= 0) {
            // The code was looked up as it was typed and found nothing: say so and stay in the cell.
            sd::MsgBox(QStringLiteral("The batch ") + txtFloat->text().trimmed() + QStringLiteral(" is not found."),
                       sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
            return true;
        }
        if (k->key() == Qt::Key_Space && mods == Qt::NoModifier) {
            openBatchWindow(true);
            return true;
        }
        if (k->key() == Qt::Key_Control || (k->key() == Qt::Key_Q && mods == Qt::ControlModifier)) {
            openBatchWindow(false);
            return true;
        }
        return false;
    }
    if ((mods & ~Qt::ShiftModifier) == Qt::NoModifier && letterOrDigit(k->text())) {
        openItemPicker(k->text());
        return true;
    }
    return false;
}

void frmEasySales::liveBatchLookup(const QString& text)
{
    const bool barcode = vch_.BlnUseBatchCodeasBarCode && AppState.gblnBatchCode;
    const int r = msg_->currentRow() + 1;
    if (!barcode || mblnSkipItemSearch || mblnSyncing || msg_->currentColumn() != 1 || r < 1 ||
        QApplication::focusWidget() != txtFloat)
        return;
    while (bill_.msg.rows() <= r)
        bill_.msg.addRow();
    readControls();
    bill_.msg.setText(r, bill_.msg.colBatchCode, text.trimmed());
    try {
        SalesLines(*db_, bill_, vch_).FillBatchDetails(r);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
        return;
    }
    // The line and totals follow the code; several batches wait for Enter (the cell keeps the editor).
    showBill();
}
