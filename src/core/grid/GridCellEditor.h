#pragma once
// In-place editing of item-view grids, shared by every window with an editable grid.
//
// A window keeps an editor list, one entry per grid column (nullptr: the column is not edited),
// and calls MoveEditor on entering (mode 1) and leaving (mode 2) a cell, and EditorKeyDown from
// the key-down of its editor controls. The editor control is floated over the current cell with
// the cell's text; leaving writes its text back. Editors may be a QLineEdit (text or numeric),
// QComboBox, QDateEdit/QDateTimeEdit, QSpinBox/QDoubleSpinBox or a checkable button.
// One editor may serve several columns; the list may differ from row to row.
//
// The same operations go by the names the windows use (CellEditor, CellEvent, ComboValidate,
// GridLayout); `GridEditHelper::` reaches them too.

#include <QList>
#include <QSet>
#include <QString>
#include <Qt>
#include <functional>

class QAbstractItemView;
class QComboBox;
class QKeyEvent;
class QTableWidget;
class QWidget;

namespace GridCellEditor {

using Editors = QList<QWidget*>;

enum Mode { EnterCell = 1, LeaveCell = 2 };

// Shift state as the windows pass it: 1 Shift, 2 Ctrl, 4 Alt.
enum ShiftMask { kShift = 1, kCtrl = 2, kAlt = 4 };
int ShiftState(Qt::KeyboardModifiers mods);

// The grids' tooltip.
inline const QString kKeyHelp = QStringLiteral(
    "Enter -  Move Forward | Shift+Enter - Move Backward |  Alt+Del - Remove | Alt + ArrowKeys - Navigate");

// Per-grid choices; the defaults suit the voucher grids.
struct Options {
    bool addRowAtEnd = true;        // Enter (or Alt+Down) past the last row adds an empty line
    bool enterPastEndMovesOn = false;  // without addRowAtEnd: Enter past the last row leaves as Tab does
    bool plainArrowsMove = false;   // Up/Down, and Left/Right at the text's edge, move without Alt
    bool allowRemoveRow = true;     // Alt+Delete removes the current line
    // A line still missing what it needs (a quantity for its item): the column Enter goes back to
    // instead of going on to the next line; -1 lets the line be left.
    std::function<int(int row)> unfinishedColumn = {};
    // Columns that take no negative figure. Their line editor refuses a "-" pasted or dropped
    // into it, and a negative text set into it by code is not written to the cell, which keeps
    // what it had (a key filter sees only typed keys).
    QSet<int> noNegativeColumns;
    // Where Tab (forward) or Shift+Tab out of the grid goes when it is not the next control of
    // the window's chain (a grid on another tab); nullptr: the chain's.
    std::function<QWidget*(bool forward)> tabTarget = {};
    // An arrow the cell's editor keeps for itself (Down opening the item picker).
    std::function<bool(int col, int key)> keepsArrow = {};
};
void SetOptions(QTableWidget* grid, const Options& options);
Options GetOptions(QTableWidget* grid);

// Mode 1: the current column's editor is placed over the current cell with the cell's text,
// shown and focused (no editor for an empty entry; a previous editor stays hidden).
// Mode 2: the shown editor's text goes back into the cell it covered and the editor is hidden.
void MoveEditor(QTableWidget* grid, int mode, const Editors& editors);
inline void CellEditor(QTableWidget* grid, int mode, const Editors& editors) { MoveEditor(grid, mode, editors); }
inline void CellEvent(QTableWidget* grid, int mode, const Editors& editors) { MoveEditor(grid, mode, editors); }

// A key pressed in an editor (key code Qt::Key_*, shift state as ShiftMask). Enter: next
// editable cell (on to the next line); Shift+Enter: previous one; Alt+arrow: one cell that
// way; Alt+Delete: removes the current line. The cell is written back before any move.
// KeyCode and Shift are left as they came, so callers can react to Alt+Delete afterwards.
// Returns true when the key was used.
bool EditorKeyDown(QTableWidget* grid, int& KeyCode, int& Shift, int mode, const Editors& editors);
bool EditorKeyDown(QTableWidget* grid, QKeyEvent* event, int mode, const Editors& editors);

// The voucher under the grid was saved, cleared or loaded: the shown editor goes without writing
// its text anywhere (its cell may hold another voucher's line now). Every grid of the window.
void DiscardEditor(QTableWidget* grid);
void DiscardEditors(QWidget* window);
// The cursor waits in the cell: the grid takes the focus there and the cell's editor (from
// editors, or the attached grid's own list) is shown at once, so the next key typed lands in it.
void WaitInCell(QTableWidget* grid, int row, int col, const Editors& editors = {});

// The cell being edited by the shown editor (row -1 when none).
int EditingRow(QTableWidget* grid);
int EditingColumn(QTableWidget* grid);
QWidget* ShownEditor(QTableWidget* grid);

// Wires a grid for the windows that need nothing special: cell changes and focus call
// MoveEditor, Enter on the grid moves to the next editable cell, and the editors' keys go to
// EditorKeyDown. editorsFor is asked for the list of the current row on every call.
void Attach(QTableWidget* grid, std::function<Editors(int row)> editorsFor);
// The window that attached the grid is going: the grid no longer asks it for editors.
void Detach(QTableWidget* grid);

// Type-ahead in an editable combo: completes the typed text from the first entry that begins
// with it and selects the completed part for overtyping.
void ComboKeyUp(QComboBox* combo, int KeyCode, int Shift = 0);

// Selects the entry whose text equals Text (the combo's own text when Text is empty),
// ignoring case and outer blanks. Returns true when no entry matches, i.e. the focus must stay;
// then Message, when given, is shown. An empty box passes and clears the choice.
bool CheckComboLeave(QComboBox* combo, const QString& Message = QString(), const QString& Text = QString(),
                     const QString& Title = QString());
inline void ComboValidate(QComboBox* combo, const QString& Message, const QString& Title, bool& Cancel)
{
    Cancel = CheckComboLeave(combo, Message, QString(), Title);
}

// Column widths of a grid or list view kept per user under the application name and key:
// blnSave true stores the current widths, false restores stored ones (nothing when none).
// Hidden columns stay hidden.
void ColumnLayout(const QString& AppName, QAbstractItemView* view, const QString& LayoutKey, bool blnSave);

// Where a layout is kept and how its text reads. The registry keeps "w0,w1,..." in pixels and
// leaves hidden or zero-width columns alone; a report's saved layout keeps ":w0:w1..." in twips,
// where 0 hides a column and a width shows it.
struct LayoutStore {
    std::function<QString()> read;
    std::function<void(const QString&)> write;
    QChar separator = u',';
    bool leadingSeparator = false;
    bool twips = false;
    bool zeroHides = false;
    QString cacheKey;  // not empty: a save that would write what was last written writes nothing
};
// The same for any store: widths read from (blnSave false) or written to it.
void ColumnLayout(QAbstractItemView* view, const LayoutStore& store, bool blnSave);
inline void GridLayout(const QString& AppName, QAbstractItemView* view, const QString& LayoutKey, bool blnSave)
{
    ColumnLayout(AppName, view, LayoutKey, blnSave);
}
// Restores the widths now and stores them whenever the user resizes a column.
void RememberColumnLayout(const QString& AppName, QAbstractItemView* view, const QString& LayoutKey);

}  // namespace GridCellEditor

namespace GridEditHelper = GridCellEditor;
