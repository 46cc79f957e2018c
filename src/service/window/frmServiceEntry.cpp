// Entering a service receipt: the grid's line editors (a service from the list or a new one from
// the item master, its narration and amount), the party picker and the date's check.
#include "service/window/frmService.h"

#include "books/window/WindowKit.h"
#include "core/AppState.h"
#include "core/Helpers.h"
#include "core/PickerChoices.h"
#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/LauncherHooks.h"
#include "platform/Messages.h"
#include "service/engine/ServiceSave.h"
#include "shell/pickers/frmLedgerSubWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>

// Writes what is typed or picked in the grid's line editors into the row being edited and
// recalculates the totals. A row keeps its service twice: the text in the cell, and the item id as
// row data, where 0 marks text not tied to a list entry. Enter in the service combo runs through
// eventFilter to serviceEnter, which settles a known name by serviceChosen or sends an unknown one
// to the item master, with the row kept in awaitingItem_. A picked party waits in
// gcolSelectedParty until the party box gets the focus.
void frmService::serviceTyped(const QString& text)
{
    const int row = GridCellEditor::EditingRow(msg);
    if (row < 0)
        return;
    books::ui::setCell(msg, row, colService, text);
    // Typed text is no service of the list.
    books::ui::setRowData(msg, row, 0);
    if (text.trimmed().isEmpty())
        books::ui::setCell(msg, row, colAmount, QStringLiteral("0"));
    CalcTotal();
}

void frmService::serviceChosen(int row, int index)
{
    if (row < 0 || index < 0 || index >= cbo->count())
        return;
    const qint64 item = cbo->itemData(index).toLongLong();
    books::ui::setCell(msg, row, colService, cbo->itemText(index));
    books::ui::setRowData(msg, row, item);
    // The service's MRP is its amount; a look-up that fails leaves the amount as it was.
    try {
        const QVariant mrp = db().scalar(QStringLiteral("SELECT MRP FROM tblItemMaster WHERE ItemID = ?"), {item});
        // A null MRP converts to 0 here, so it replaces the amount; only a database error keeps
        // the old one.
        const QString amount = mdlMain::NumberText(mrp.toDouble());
        books::ui::setCell(msg, row, colAmount, amount);
    } catch (const sd::DbError&) {
    }
    CalcTotal();
}

// True means the key is used up, since eventFilter returns this result; false lets the combo
// handle Enter as usual.
bool frmService::serviceEnter()
{
    const int row = GridCellEditor::EditingRow(msg);
    const QString text = cbo->currentText().trimmed();
    if (row < 0)
        return false;
    // Enter on an empty line ends the lines.
    if (text.isEmpty() && books::ui::cell(msg, row, colAmount).trimmed().isEmpty()) {
        GridCellEditor::MoveEditor(msg, GridCellEditor::LeaveCell, editors_.forRow(row));
        txtNarration->setFocus();
        return true;
    }
    if (text.isEmpty())
        return false;
    // MatchFixedString compares the whole text without regard to case, so "car wash" finds "Car
    // Wash" but "car" does not.
    const int found = cbo->findText(text, Qt::MatchFixedString);
    if (found >= 0) {
        // A row that already carries this item is left alone, so an amount changed by hand, say
        // from 500 to 450, is not reset to the MRP by pressing Enter again.
        if (books::ui::rowData(msg, row) != cbo->itemData(found).toLongLong()) {
            cbo->setCurrentIndex(found);
            serviceChosen(row, found);
        }
        return false;
    }
    // A service nobody has made yet: the item master makes it, and it comes back into the line.
    awaitingItem_ = row;
    openItemMaster(text, true);
    return true;
}

void frmService::openItemMaster(const QString& name, bool comesBack)
{
    QVariantMap opts;
    opts.insert(QStringLiteral("ItemClass"), QStringLiteral("SERVICE"));
    if (comesBack) {
        opts.insert(QStringLiteral("ItemName"), name);
        opts.insert(QStringLiteral("ObjCtl"), QVariant::fromValue<QObject*>(cbo));
    }
    sd::launcher::OpenOrSay({QStringLiteral("frmItem"), QStringLiteral("Item"), QString(), false, 0, opts});
}

void frmService::amountTyped(const QString& text)
{
    const int row = GridCellEditor::EditingRow(msg);
    if (row < 0)
        return;
    books::ui::setCell(msg, row, colAmount, text);
    CalcTotal();
}

// With amounts 100, 0 and 250 in the first three of ten rows the result is 3: gaps do not stop the
// search, and text that is no number counts as 0. When the last row is filled, that row is
// returned.
int frmService::rowAfterLines() const
{
    int row = 0;
    for (int r = 0; r < msg->rowCount(); ++r)
        if (mdlMain::ParseNumber(books::ui::cell(msg, r, colAmount).trimmed()).value_or(0) > 0)
            row = r + 1;
    return qMin(row, msg->rowCount() - 1);
}

void frmService::enterGrid(int row)
{
    msg->setFocus();
    // Qt reports a current cell change only when the cell differs, so it is cleared first to make
    // entering the same cell again count as a change.
    msg->setCurrentCell(-1, -1);
    msg->setCurrentCell(row, colService);
}

void frmService::takePickedParty()
{
    if (!gcolSelectedParty)
        return;
    const PartyChoice c = *gcolSelectedParty;
    // Emptied after copying, so a pick is applied once and a later focus on the party box does not
    // bring it back.
    gcolSelectedParty.reset();
    txtParty->setText(c.Name);
    txtParty->setProperty("Tag", c.LedgerID);
    txtParty->setProperty("Details", c.Address + u' ' + c.TaxNo);
    // The general customer and the system ledgers below it take a walk-in customer's name.
    txtParty->setReadOnly(c.LedgerID > service::kGeneralCustomer);
    readWindow();
}

void frmService::openPartyPicker()
{
    // A name typed but not yet a chosen ledger's is what the picker looks for.
    const QString typed = txtParty->text().trimmed();
    const bool search = !typed.isEmpty() && txtParty->property("Tag").toLongLong() <= service::kGeneralCustomer;
    txtParty->setFocus();
    frmLedgerSubWindow::instance().OpenFor(txtParty, QStringLiteral("Sales"), false, search ? typed : QString(),
                                           frmLedgerSubWindow::SearchBox::Name);
}

void frmService::dateLeft()
{
    const QDate d = dtpVchDate->date();
    // A date put in while the window is being filled raises no question, nor does one already
    // confirmed with Yes.
    if (filling_ || d <= AppState.gdtAppDate || d == askedDate_)
        return;
    if (sd::MsgBox(QStringLiteral("Voucher date is Greater than the Current date. Are you sure to Proceed with this date."),
                   sd::MsgButtons::YesNo, sd::MsgIcon::Question, QString(), sd::MsgResult::No) == sd::MsgResult::Yes) {
        askedDate_ = d;
        return;
    }
    dtpVchDate->setDate(AppState.gdtAppDate);
    // The focus is still on its way out of the date box here, so taking it back waits for the next
    // turn of the event loop.
    QTimer::singleShot(0, dtpVchDate, [this] { dtpVchDate->setFocus(); });
}

bool frmService::comboActive() const
{
    QWidget* f = QApplication::focusWidget();
    // The parent is checked too, because the focus may sit in the line edit inside an editable
    // combo.
    return f && (qobject_cast<QComboBox*>(f) || qobject_cast<QComboBox*>(f->parentWidget()));
}

bool frmService::eventFilter(QObject* o, QEvent* e)
{
    if (o == txtParty && e->type() == QEvent::FocusIn) {
        takePickedParty();
    } else if (o == txtParty && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !(k->modifiers() & Qt::ShiftModifier)) {
            enterGrid(rowAfterLines());
            return true;
        }
    } else if (o == dtpVchDate && e->type() == QEvent::FocusOut &&
               static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) {
        dateLeft();
    } else if (o == cbo && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // Enter on the number pad carries KeypadModifier, so that one is masked out; with Shift,
        // Ctrl or Alt held the key passes on.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !(k->modifiers() & ~Qt::KeypadModifier))
            return serviceEnter();
        if (k->key() == Qt::Key_F3 && k->modifiers() == Qt::NoModifier) {
            openItemMaster(QString(), false);
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}
