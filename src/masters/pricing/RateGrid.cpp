/*
 * Lays one shared line edit over the grid's current cell and keeps the two in step. A change of
 * the current cell, by key or mouse, raises currentCellChanged, and place() then loads the box
 * from the cell; typing goes the other way, through textEdited into the cell. What was typed is
 * therefore already in the grid, and a reader needs no last commit of the box. Key presses of the
 * box and of the grid both pass through eventFilter to NavigateCtrl.
 */
#include "masters/pricing/RateGrid.h"

#include "core/ui/Controls.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

namespace masters::ui {

// The grid becomes the QObject parent, so this object is deleted together with it.
RateGrid::RateGrid(QTableWidget* grid, QLineEdit* editor, int firstEditable, bool downCopies, QWidget* after)
    : QObject(grid), grid_(grid), editor_(editor), first_(firstEditable), downCopies_(downCopies), after_(after)
{
    editor_->hide();
    // "-" passes for a negative rate; anything else is a digit, one point or Backspace.
    mdlControlManager::InstallKeyFilter(editor_, [](int& key, QWidget* w) {
        if (key != '-')
            mdlControlManager::AllowNumericKey(key, w);
    });
    // textEdited comes only from the user's typing, not from setText, so loading the box in
    // place() or correcting it here does not call this again.
    connect(editor_, &QLineEdit::textEdited, this, [this](const QString& typed) {
        const int r = grid_->currentRow(), c = grid_->currentColumn();
        if (r < 0 || c < first_)
            return;
        QString text = typed;
        if (checkText)
            checkText(c, text);
        if (text != typed)
            editor_->setText(text);
        setCell(grid_, r, c, text);
    });
    connect(grid_, &QTableWidget::currentCellChanged, this, [this] { place(); });
    editor_->installEventFilter(this);
    grid_->installEventFilter(this);
}

// Gives 0 for a row without a header item, the same as for a row whose id was set to 0.
qint64 RateGrid::rowData(const QTableWidget* g, int row)
{
    const QTableWidgetItem* h = g->verticalHeaderItem(row);
    return h ? h->data(Qt::UserRole).toLongLong() : 0;
}

void RateGrid::setRowData(QTableWidget* g, int row, qint64 id)
{
    QTableWidgetItem* h = g->verticalHeaderItem(row);
    if (!h) {
        // A header item replaces the automatic row number, so the number is written as its text:
        // row 0 shows "1".
        h = new QTableWidgetItem(QString::number(row + 1));
        g->setVerticalHeaderItem(row, h);
    }
    h->setData(Qt::UserRole, id);
}

qint64 RateGrid::columnData(const QTableWidget* g, int col)
{
    const QTableWidgetItem* h = g->horizontalHeaderItem(col);
    return h ? h->data(Qt::UserRole).toLongLong() : 0;
}

void RateGrid::setColumnData(QTableWidget* g, int col, qint64 id)
{
    QTableWidgetItem* h = g->horizontalHeaderItem(col);
    if (!h) {
        h = new QTableWidgetItem;
        g->setHorizontalHeaderItem(col, h);
    }
    h->setData(Qt::UserRole, id);
}

QString RateGrid::cell(const QTableWidget* g, int row, int col)
{
    const QTableWidgetItem* it = g->item(row, col);
    return it ? it->text() : QString();
}

void RateGrid::setCell(QTableWidget* g, int row, int col, const QString& text)
{
    QTableWidgetItem* it = g->item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        g->setItem(row, col, it);
    }
    it->setText(text);
}

void RateGrid::hideEditor()
{
    editor_->hide();
}

void RateGrid::place()
{
    const int r = grid_->currentRow(), c = grid_->currentColumn();
    if (r < 0 || c < first_ || grid_->isColumnHidden(c)) {
        editor_->hide();
        return;
    }
    // An empty cell has no item, yet visualItemRect and the text below need one.
    QTableWidgetItem* it = grid_->item(r, c);
    if (!it) {
        it = new QTableWidgetItem;
        grid_->setItem(r, c, it);
    }
    grid_->scrollToItem(it);
    const QRect rect = grid_->visualItemRect(it);
    // visualItemRect answers in viewport coordinates, so the box must be a child of the viewport.
    // setParent also hides a widget, which the show() further down makes good.
    if (editor_->parentWidget() != grid_->viewport())
        editor_->setParent(grid_->viewport());
    editor_->setGeometry(rect.adjusted(2, 2, -1, -1));
    QPalette p = editor_->palette();
    const QVariant back = it->data(Qt::BackgroundRole);
    // The box takes the cell's own background if it has one, otherwise the grid's base colour.
    p.setColor(QPalette::Base, back.isValid() ? back.value<QBrush>().color() : grid_->palette().color(QPalette::Base));
    editor_->setPalette(p);
    editor_->setText(it->text());
    editor_->selectAll();
    // Installed again so that the grid's keys come before the window's Enter movement.
    editor_->installEventFilter(this);
    editor_->show();
    editor_->raise();
    editor_->setFocus();
}

// Works out the target cell first and moves once at the end. Keys it does not know return false
// and go on to the widget.
bool RateGrid::NavigateCtrl(int KeyCode, Qt::KeyboardModifiers Shift)
{
    const int rows = grid_->rowCount(), cols = grid_->columnCount();
    int r = grid_->currentRow(), c = grid_->currentColumn();
    if (r < 0 || cols <= first_)
        return false;
    const int last = cols - 1;
    const bool shift = Shift & Qt::ShiftModifier;
    const bool enter = KeyCode == Qt::Key_Return || KeyCode == Qt::Key_Enter;
    if (enter && !shift) {
        // With first_ at 6 and 10 columns, Enter in row 2, column 9 goes to row 3, column 6.
        if (c == last && r < rows - 1) {
            ++r;
            c = first_;
        } else if (c < last) {
            ++c;
        }
    } else if (enter && shift) {
        if (c == first_ && r > 0) {
            --r;
            c = last;
        } else if (c > first_) {
            --c;
        }
    } else if (KeyCode == Qt::Key_Down && Shift == Qt::NoModifier) {
        // On the last row Down is used up without moving, so the grid does not handle it either.
        if (r >= rows - 1)
            return true;
        if (downCopies_)
            setCell(grid_, r + 1, c, cell(grid_, r, c));
        ++r;
    } else {
        return false;
    }
    // Hidden columns (cost rates of a group that hides profit) are stepped over.
    while (c < last && grid_->isColumnHidden(c))
        ++c;
    // The box follows through currentCellChanged, which calls place().
    grid_->setCurrentCell(r, c);
    if (r == rows - 1 && c == last && after_) {
        editor_->hide();
        after_->setFocus();
    }
    return true;
}

// The modifiers are cut down to Shift, Ctrl and Alt because keypad keys also carry KeypadModifier,
// and Down is compared with NoModifier. Returning true keeps a used key from being handled a
// second time by the box or the grid.
bool RateGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == editor_ || watched == grid_)) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (NavigateCtrl(k->key(), k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace masters::ui
