#include "core/grid/GridCellEditor.h"

#include "core/AppState.h"
#include "core/grid/EditorText.h"
#include "core/grid/SignGuard.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QSet>
#include <QTableWidget>

namespace GridCellEditor {

namespace {

// What the component remembers of one grid; a child of the grid, so it goes with it.
class GridState : public QObject {
public:
    explicit GridState(QTableWidget* grid) : QObject(grid), grid_(grid)
    {
        setObjectName(QStringLiteral("sdGridCellEditorState"));
        // The grid is never typed into itself; only the floated editors take text.
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        auto follow = [this] { place(); };
        connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, follow);
        connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, this, follow);
        connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this, follow);
        connect(grid->verticalHeader(), &QHeaderView::sectionResized, this, follow);
    }

    void place()
    {
        if (!editor || row < 0 || col < 0)
            return;
        const QRect r = grid_->visualRect(grid_->model()->index(row, col));
        editor->setGeometry(r);
    }

    QTableWidget* grid_;
    QPointer<QWidget> editor;
    int row = -1;
    int col = -1;
    QString original;  // the cell's text when the editor came
    QString loaded;    // the editor's text right after loading it
    Options options;
    std::function<Editors(int)> editorsFor;  // set by Attach
    QSet<QObject*> watched;                  // editors whose keys Attach routes here
    QObject* router = nullptr;
    bool handingFocus = false;               // the grid takes the focus from its own editor
};

GridState* state(QTableWidget* grid)
{
    auto* s = grid->findChild<GridState*>(QStringLiteral("sdGridCellEditorState"), Qt::FindDirectChildrenOnly);
    return s ? s : new GridState(grid);
}

QString cellText(QTableWidget* grid, int row, int col)
{
    const QTableWidgetItem* it = grid->item(row, col);
    return it ? it->text() : QString();
}

void setCellText(QTableWidget* grid, int row, int col, const QString& text)
{
    QTableWidgetItem* it = grid->item(row, col);
    if (!it) {
        if (text.isEmpty())
            return;
        it = new QTableWidgetItem;
        grid->setItem(row, col, it);
    }
    if (it->text() != text)
        it->setText(text);
}

// A negative figure in a column that takes none is not written to the cell.
bool refused(const GridState* s, int col, const QString& text)
{
    return s->options.noNegativeColumns.contains(col) && detail::negativeText(text);
}

// Whether the grid whose cell the editor covers refuses a negative figure there now.
bool refusesNegatives(QWidget* editor)
{
    QWidget* viewport = editor->parentWidget();
    auto* grid = qobject_cast<QTableWidget*>(viewport ? viewport->parentWidget() : nullptr);
    const GridState* s =
        grid ? grid->findChild<GridState*>(QStringLiteral("sdGridCellEditorState"), Qt::FindDirectChildrenOnly) : nullptr;
    return s && s->editor == editor && s->options.noNegativeColumns.contains(s->col);
}

bool editable(QTableWidget* grid, const Editors& editors, int col)
{
    return col >= 0 && col < editors.size() && editors.at(col) && !grid->isColumnHidden(col);
}

int firstEditable(QTableWidget* grid, const Editors& editors)
{
    for (int c = 0; c < grid->columnCount(); ++c)
        if (editable(grid, editors, c))
            return c;
    return -1;
}

int lastEditable(QTableWidget* grid, const Editors& editors)
{
    for (int c = grid->columnCount() - 1; c >= 0; --c)
        if (editable(grid, editors, c))
            return c;
    return -1;
}

// Writes the shown editor back into its cell and hides it; an editor left untouched keeps
// the cell's text exactly as it was (no reformatting of dates or numbers by merely passing).
void leave(QTableWidget* grid, GridState* s, bool writeBack)
{
    QPointer<QWidget> ed = s->editor;
    if (!ed)
        return;
    const int row = s->row;
    const int col = s->col;
    s->editor = nullptr;
    s->row = s->col = -1;
    if (writeBack && row >= 0 && row < grid->rowCount() && col >= 0 && col < grid->columnCount()) {
        const QString now = detail::editorText(ed);
        setCellText(grid, row, col, now == s->loaded || refused(s, col, now) ? s->original : now);
    }
    // Hand the focus to the grid first, so hiding the editor does not push it to another control.
    QWidget* f = grid->window()->focusWidget();
    if (f && (f == ed || ed->isAncestorOf(f))) {
        const bool was = s->handingFocus;
        s->handingFocus = true;
        grid->setFocus(Qt::OtherFocusReason);
        s->handingFocus = was;
    }
    ed->hide();
}

void enter(QTableWidget* grid, GridState* s, const Editors& editors)
{
    const int row = grid->currentRow();
    const int col = grid->currentColumn();
    QWidget* ed = (row >= 0 && editable(grid, editors, col)) ? editors.at(col) : nullptr;
    if (s->editor && s->editor == ed && s->row == row && s->col == col && ed->isVisible()) {
        ed->setFocus(Qt::OtherFocusReason);
        return;
    }
    leave(grid, s, true);
    if (!ed)
        return;
    if (ed->parentWidget() != grid->viewport())
        ed->setParent(grid->viewport());
    grid->scrollTo(grid->model()->index(row, col));
    s->editor = ed;
    s->row = row;
    s->col = col;
    s->original = cellText(grid, row, col);
    if (auto* le = qobject_cast<QLineEdit*>(ed); le && !s->options.noNegativeColumns.isEmpty())
        detail::guardSign(le, [le] { return refusesNegatives(le); });
    detail::setEditorText(ed, s->original);
    s->loaded = detail::editorText(ed);
    s->place();
    ed->show();
    ed->raise();
    ed->setFocus(Qt::OtherFocusReason);  // the window's got-focus handler runs
    if (auto* le = qobject_cast<QLineEdit*>(ed))
        le->selectAll();
}

// Writes the editor's text into its cell and goes on editing there.
void commit(QTableWidget* grid, GridState* s)
{
    if (!s->editor || s->row < 0 || s->row >= grid->rowCount() || s->col < 0 || s->col >= grid->columnCount())
        return;
    const QString now = detail::editorText(s->editor);
    if (now == s->loaded)
        return;
    if (refused(s, s->col, now)) {
        detail::setEditorText(s->editor, s->original);
        s->loaded = detail::editorText(s->editor);
        return;
    }
    setCellText(grid, s->row, s->col, now);
    s->original = s->loaded = now;
}

// Moves the current cell; the grid's cell-change handling then places the next editor.
void moveTo(QTableWidget* grid, GridState* s, int row, int col, const Editors& editors)
{
    leave(grid, s, true);
    if (row != grid->currentRow() || col != grid->currentColumn())
        grid->setCurrentCell(row, col);
    if (!s->editor && s->editorsFor)
        enter(grid, s, s->editorsFor(row));
    Q_UNUSED(editors);
}

bool next(QTableWidget* grid, GridState* s, int row, int col, const Editors& editors)
{
    for (int c = col + 1; c < grid->columnCount(); ++c)
        if (editable(grid, editors, c)) {
            moveTo(grid, s, row, c, editors);
            return true;
        }
    const int first = firstEditable(grid, editors);
    if (first < 0)
        return false;
    if (s->options.unfinishedColumn) {
        commit(grid, s);  // what was typed counts
        const int missing = s->options.unfinishedColumn(row);
        if (missing >= 0) {
            if (missing != col)
                moveTo(grid, s, row, missing, editors);
            return true;
        }
    }
    if (row + 1 >= grid->rowCount()) {
        if (!s->options.addRowAtEnd)
            return false;
        leave(grid, s, true);
        grid->insertRow(grid->rowCount());
    }
    moveTo(grid, s, row + 1, first, editors);
    return true;
}

bool previous(QTableWidget* grid, GridState* s, int row, int col, const Editors& editors)
{
    for (int c = col - 1; c >= 0; --c)
        if (editable(grid, editors, c)) {
            moveTo(grid, s, row, c, editors);
            return true;
        }
    const int last = lastEditable(grid, editors);
    if (row <= 0 || last < 0)
        return false;
    moveTo(grid, s, row - 1, last, editors);
    return true;
}

bool step(QTableWidget* grid, GridState* s, int row, int col, int key, const Editors& editors)
{
    switch (key) {
    case Qt::Key_Up:
        if (row <= 0)
            return false;
        moveTo(grid, s, row - 1, col, editors);
        return true;
    case Qt::Key_Down:
        if (row + 1 >= grid->rowCount()) {
            if (!s->options.addRowAtEnd)
                return false;
            leave(grid, s, true);
            grid->insertRow(grid->rowCount());
        }
        moveTo(grid, s, row + 1, col, editors);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const int d = key == Qt::Key_Left ? -1 : 1;
        for (int c = col + d; c >= 0 && c < grid->columnCount(); c += d)
            if (!grid->isColumnHidden(c)) {
                moveTo(grid, s, row, c, editors);
                return true;
            }
        return false;
    }
    default:
        return false;
    }
}

void removeRow(QTableWidget* grid, GridState* s, int row, int col, const Editors& editors)
{
    leave(grid, s, false);
    if (row < 0 || row >= grid->rowCount())
        return;
    if (grid->rowCount() > 1) {
        grid->removeRow(row);
    } else {
        // The only line is emptied rather than removed, so the grid stays editable.
        for (int c = 0; c < grid->columnCount(); ++c)
            delete grid->takeItem(row, c);
        grid->setCurrentCell(row, col);
    }
    // An editor placed while the row was going points at the old row numbers: place it afresh.
    leave(grid, s, false);
    if (grid->currentRow() >= 0)
        enter(grid, s, s->editorsFor ? s->editorsFor(grid->currentRow()) : editors);
}

// Without Alt, an arrow moves only where the window asked for it, and then not inside a
// text box's text or a list/date editor that uses the arrows itself.
bool plainArrowMoves(GridState* s, int key)
{
    if (!s->options.plainArrowsMove || !s->editor)
        return false;
    if (s->options.keepsArrow && s->options.keepsArrow(s->col, key))
        return false;
    auto* le = qobject_cast<QLineEdit*>(s->editor.data());
    if (!le)
        return false;
    if (key == Qt::Key_Up || key == Qt::Key_Down)
        return true;
    if (le->hasSelectedText() && le->selectedText() != le->text())
        return false;
    if (key == Qt::Key_Left)
        return le->cursorPosition() == 0 || le->selectedText() == le->text();
    return le->cursorPosition() == le->text().size() || le->selectedText() == le->text();
}

// Tab and Shift+Tab: a plain one (Ctrl+Tab belongs to whatever else the window does with it).
bool isTabKey(const QKeyEvent* ke)
{
    return (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab) &&
           !(ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// QWidget::focusNextPrevChild is protected; the grid's own (without tab navigation) walks the
// window's focus chain from the grid, as Tab from any other control does.
struct FocusChain : QWidget {
    using QWidget::focusNextPrevChild;
};

// Tab in the grid takes the cell and goes on to the control after the grid, Shift+Tab to the
// one before it: the cells themselves are walked with Enter and the arrows.
void tabOutOf(QTableWidget* grid, GridState* s, const QKeyEvent* tab)
{
    const bool forward = tab->key() == Qt::Key_Tab && !(tab->modifiers() & Qt::ShiftModifier);
    leave(grid, s, true);
    const bool was = s->handingFocus;
    s->handingFocus = true;
    if (!grid->hasFocus())
        grid->setFocus(Qt::OtherFocusReason);
    s->handingFocus = was;
    if (s->options.tabTarget)
        if (QWidget* target = s->options.tabTarget(forward)) {
            target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    const auto step = &FocusChain::focusNextPrevChild;
    (grid->*step)(forward);
}

// The grid got the focus (by Tab, a click, F9, Enter from a box before it, ...): its current
// cell takes the typing at once, or its first editable cell when it has none.
void enterOnFocus(QTableWidget* grid, GridState* s)
{
    if (s->handingFocus)
        return;
    if (grid->currentRow() < 0 || grid->currentColumn() < 0) {
        int row = 0;
        while (row < grid->rowCount() && grid->isRowHidden(row))
            ++row;
        if (row >= grid->rowCount())
            return;
        const int col = firstEditable(grid, s->editorsFor(row));
        if (col < 0)
            return;
        grid->setCurrentCell(row, col);  // the cell change places the editor
        if (s->editor)
            return;
    }
    enter(grid, s, s->editorsFor(grid->currentRow()));
}

class KeyRouter : public QObject {
public:
    KeyRouter(QTableWidget* grid) : QObject(grid), grid_(grid) {}

    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        GridState* s = state(grid_);
        if (!s->editorsFor)
            return false;
        if (obj == grid_) {
            if (ev->type() == QEvent::FocusIn) {
                enterOnFocus(grid_, s);
            } else if (ev->type() == QEvent::KeyPress) {
                auto* ke = static_cast<QKeyEvent*>(ev);
                QWidget* f = grid_->window()->focusWidget();
                if (s->editor && s->editor->isVisible() && f && (f == s->editor || s->editor->isAncestorOf(f))) {
                    // A key the editor left unused must not move the grid behind the editor's
                    // back; it goes on to the window (its function keys and shortcuts), accepted
                    // as a key from the keyboard arrives: a key the window takes stops there and
                    // never reaches the main window's frame, which closes on an Esc left unused.
                    ke->accept();
                    if (QWidget* up = grid_->parentWidget())
                        QCoreApplication::sendEvent(up, ke);
                    ke->accept();
                    return true;
                }
                if (isTabKey(ke)) {
                    tabOutOf(grid_, s, ke);
                    return true;
                }
                if ((ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) && grid_->currentRow() >= 0)
                    return EditorKeyDown(grid_, ke, 1, s->editorsFor(grid_->currentRow()));
            }
            return false;
        }
        const bool fromEditor = s->editor && s->row >= 0
            && (obj == s->editor || s->editor->isAncestorOf(qobject_cast<QWidget*>(obj)));
        if (fromEditor && ev->type() == QEvent::KeyPress) {
            auto* ke = static_cast<QKeyEvent*>(ev);
            if (isTabKey(ke)) {
                tabOutOf(grid_, s, ke);
                return true;
            }
            return EditorKeyDown(grid_, ke, 1, s->editorsFor(s->row));
        }
        if (fromEditor && ev->type() == QEvent::KeyRelease) {
            if (auto* cb = qobject_cast<QComboBox*>(s->editor.data())) {
                auto* ke = static_cast<QKeyEvent*>(ev);
                ComboKeyUp(cb, ke->key(), ShiftState(ke->modifiers()));
            }
        }
        return false;
    }

private:
    QTableWidget* grid_;
};

void watchEditor(QTableWidget*, GridState* s, QWidget* ed)
{
    if (!ed || s->watched.contains(ed))
        return;
    QObject* router = s->router;
    if (!router)
        return;
    s->watched.insert(ed);
    ed->installEventFilter(router);
    for (QWidget* child : ed->findChildren<QWidget*>())
        child->installEventFilter(router);
}

}  // namespace

int ShiftState(Qt::KeyboardModifiers mods)
{
    int s = 0;
    if (mods & Qt::ShiftModifier)
        s |= kShift;
    if (mods & Qt::ControlModifier)
        s |= kCtrl;
    if (mods & Qt::AltModifier)
        s |= kAlt;
    return s;
}

void SetOptions(QTableWidget* grid, const Options& options) { state(grid)->options = options; }
Options GetOptions(QTableWidget* grid) { return state(grid)->options; }

void MoveEditor(QTableWidget* grid, int mode, const Editors& editors)
{
    if (!grid)
        return;
    GridState* s = state(grid);
    if (mode == EnterCell) {
        enter(grid, s, editors);
        if (s->editorsFor)
            watchEditor(grid, s, s->editor);
    } else {
        leave(grid, s, true);
    }
}

bool EditorKeyDown(QTableWidget* grid, int& KeyCode, int& Shift, int mode, const Editors& editors)
{
    Q_UNUSED(mode);  // the windows pass 1 (or the edited column); the cell is known here
    if (!grid)
        return false;
    GridState* s = state(grid);
    const int row = s->editor ? s->row : grid->currentRow();
    const int col = s->editor ? s->col : grid->currentColumn();
    if (row < 0 || col < 0)
        return false;
    const bool shift = Shift & kShift;
    const bool alt = Shift & kAlt;
    const bool ctrl = Shift & kCtrl;
    switch (KeyCode) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (alt || ctrl)
            return false;
        if (!(shift ? previous(grid, s, row, col, editors) : next(grid, s, row, col, editors))) {
            commit(grid, s);
            if (!shift && !s->options.addRowAtEnd && s->options.enterPastEndMovesOn) {
                const QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
                tabOutOf(grid, s, &tab);
            }
        }
        return true;
    case Qt::Key_Delete:
        if (!alt || !s->options.allowRemoveRow)
            return false;
        removeRow(grid, s, row, col, editors);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (!(alt && !ctrl) && !(Shift == 0 && plainArrowMoves(s, KeyCode)))
            return false;
        if (!step(grid, s, row, col, KeyCode, editors))
            commit(grid, s);
        return true;
    default:
        return false;
    }
}

bool EditorKeyDown(QTableWidget* grid, QKeyEvent* event, int mode, const Editors& editors)
{
    int key = event->key();
    int shift = ShiftState(event->modifiers());
    return EditorKeyDown(grid, key, shift, mode, editors);
}

void DiscardEditor(QTableWidget* grid)
{
    if (auto* s = grid->findChild<GridState*>(QStringLiteral("sdGridCellEditorState"), Qt::FindDirectChildrenOnly))
        leave(grid, s, false);
}

void DiscardEditors(QWidget* window)
{
    if (!window)
        return;
    for (QTableWidget* grid : window->findChildren<QTableWidget*>())
        DiscardEditor(grid);
}

void WaitInCell(QTableWidget* grid, int row, int col, const Editors& editors)
{
    if (!grid || row < 0 || row >= grid->rowCount() || col < 0 || col >= grid->columnCount())
        return;
    GridState* s = state(grid);
    leave(grid, s, false);
    const bool was = s->handingFocus;
    s->handingFocus = true;  // no editor for the cell the grid stood on before
    grid->setFocus(Qt::OtherFocusReason);
    if (grid->currentRow() != row || grid->currentColumn() != col)
        grid->setCurrentCell(row, col);
    s->handingFocus = was;
    const Editors list = !editors.isEmpty() || !s->editorsFor ? editors : s->editorsFor(row);
    enter(grid, s, list);
    if (s->editorsFor)
        watchEditor(grid, s, s->editor);
}

int EditingRow(QTableWidget* grid) { return state(grid)->editor ? state(grid)->row : -1; }
int EditingColumn(QTableWidget* grid) { return state(grid)->editor ? state(grid)->col : -1; }
QWidget* ShownEditor(QTableWidget* grid) { return state(grid)->editor; }

void Attach(QTableWidget* grid, std::function<Editors(int row)> editorsFor)
{
    GridState* s = state(grid);
    const bool first = !s->router;
    s->editorsFor = std::move(editorsFor);
    if (!first)
        return;
    auto* router = new KeyRouter(grid);
    s->router = router;
    grid->installEventFilter(router);
    grid->setTabKeyNavigation(false);
    QObject::connect(grid, &QTableWidget::currentCellChanged, s, [grid, s](int row, int, int, int) {
        leave(grid, s, true);
        if (row >= 0 && s->editorsFor)
            MoveEditor(grid, EnterCell, s->editorsFor(row));
    });
    grid->setToolTip(kKeyHelp);
}

void Detach(QTableWidget* grid)
{
    if (auto* s = grid->findChild<GridState*>(QStringLiteral("sdGridCellEditorState"), Qt::FindDirectChildrenOnly))
        s->editorsFor = nullptr;
}

}  // namespace GridCellEditor
