#pragma once
// The key, focus and list routines that every window wires on its controls. Windows are Qt
// widgets: text boxes are QLineEdit (or QPlainTextEdit for several lines), combo boxes
// QComboBox, list boxes QListWidget, list views QTreeWidget and grids QTableWidget. The item
// data of an entry is its Qt::UserRole value; the key of a list-view row is the UserRole of
// its column 0; a grid's column and row data are the UserRole of its header items. A window's
// Tag is the dynamic property "Tag".

#include "core/VoucherChecks.h"
#include "core/db/Db.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <functional>

class QWidget;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QDate;
class QListWidget;
class QTreeWidget;
class QHeaderView;
class QTableView;
class QTableWidget;
class QPlainTextEdit;

namespace mdlControlManager {

// The focus look: true gives the focus colours of AppState, selects the text and drops an
// enabled combo down (when dropDown); false restores the normal look (with blnApplyCase the
// text is cased by the company's rule: 1 lower, 2 upper, 3 proper).
void FocusTo(QWidget* Control, bool blnGotFocus, bool blnApplyCase = false, bool dropDown = true);

// Enter alone moves the focus to the next control, Shift+Enter to the previous one (as Tab and
// Shift+Tab); true when the key was Enter. from: the control that has the key (default: the focus).
bool ChangeFocus(int KeyCode, Qt::KeyboardModifiers Shift, QWidget* from = nullptr);
// The same for combo boxes: Enter on typed text with nothing chosen first chooses the first
// entry that begins with it.
bool ComboChangeFocus(QComboBox* Combo, int KeyCode, Qt::KeyboardModifiers Shift);
// Enter adds a line until MaxLines; Enter on an empty last line or past the limit moves on;
// Shift+Enter moves back. True when the key was handled.
bool MultilineEnter(int KeyCode, Qt::KeyboardModifiers Shift, QPlainTextEdit* TextBox, int MaxLines);
// Wires both on a multi-line box: Enter as MultilineEnter, and leaving it trims its text
// (TrimControlText).
void WireMultilineBox(QPlainTextEdit* TextBox, int MaxLines);

// Wires Enter/Shift+Enter (ChangeFocus, ComboChangeFocus) and the focus look on every entry
// control of a window (multi-line boxes keep their Enter).
void WireEntryControls(QWidget* window);
// Tab, Enter and their Shift forms go through the stops in this order.
void SetTabOrder(const QList<QWidget*>& stops);

// The first thing a window's destructor does: the signals and events of its controls (and its
// grids' editors) stop reaching the window, whose members are gone by the time Qt deletes the
// controls; a box that still holds the focus reports editingFinished as it goes.
void DetachWindowHandlers(QWidget* window);

// Alt with a caption's letter inside one window: the box of the label, the button or the tab
// whose caption marks that letter takes it; true when one does (with run false nothing happens,
// the answer only says whether one would). The main window gives its child windows' captions
// this key before its own menus.
bool RunMnemonic(QWidget* window, int key, bool run = true);

// Key filters on a key's character code (8 is Backspace, 13 Enter): the key, or 0 when refused.
void AllowNumericKey(int& KeyAscii, QWidget* Control, bool blnNoDecimal = false);
void AllowLetterKey(int& KeyAscii, QWidget* Control);
using KeyFilter = std::function<void(int& KeyAscii, QWidget* Control)>;
// Runs filter on every typed character of the control and drops the refused ones.
void InstallKeyFilter(QWidget* Control, KeyFilter filter);

// Type-ahead over an editable combo's list; returns the key still to pass (0 when handled).
int AutoCompleteCombo(QComboBox* Combo, int KeyAscii);

// Chooses the entry whose item data equals ID (absolute values); false and no change when none does.
bool SelectComboItem(QComboBox* List, qint64 ID);
bool SelectComboItem(QListWidget* List, qint64 ID);

// "Please enter " + the control's name without its three-letter prefix for an empty text box or
// a combo with nothing chosen (focus put there); false for other kinds of control.
bool CheckMandatory(QWidget* Control);
// True when the box is empty or holds a number (mdlMain::ParseNumber); otherwise says the text is
// no number, puts the focus there and gives false ("NaN" or "12,50" would be stored as nothing).
bool CheckNumber(QLineEdit* Box);
// Lets the box take only what the number parser reads (no "1e5", no "1,000", no "12,50"),
// whatever the desktop's locale.
void AcceptPlainNumbers(QLineEdit* Box, double Bottom = -1e300, double Top = 1e300, int Decimals = 1000);

// Dresses a window from AppState: font, colours, grids, date pickers "dd/MMM/yyyy" (the one named
// DTPVCHDATE limited to the financial year). An invalid BackColor takes gstrFormBackColor.
void ApplyWindowStyle(QWidget* Form, const QColor& BackColor = QColor());
// Limits a voucher date box to the days its save takes (mdlMain::VoucherDayRange: the financial
// year, or an opening stock's days) and shows Date (its own date when invalid). A date outside
// them widens the limits to take it: a loaded voucher is never re-dated by being shown.
void SetVoucherDate(QDateEdit* Box, const QDate& Date = QDate(), mdlMain::VoucherDays Days = mdlMain::VoucherDays::Year);

// No shown column of the header stays narrower than its caption once the window has set its
// widths (each time the captions change or the header is shown); a column at width 0 stays
// hidden, and widths the user drags later are the user's. The dressing of a window puts every
// grid of it under this rule.
void KeepCaptionsWhole(QHeaderView* Header);

// The grid shows the numbers of these columns in the company's amount format, whatever finer
// figure its cells hold for the calculations (a cell that is no number is shown as it is).
void ShowAsAmounts(QTableWidget* Grid, const QList<int>& Columns);

// Visible columns rescaled in proportion to fill the grid's width less 400 twips.
void FitGridColumns(QTableView* Grid);
void FitGridColumns(QTreeWidget* Grid);

// Fills a combo, list box, list view or grid from SQL on gcnCompany (params bound to '?').
void FillControl(QWidget* Control, const QString& SQL, bool blnProgress = false, bool blnAppend = false,
                 bool blnCheck = false, const QString& KeyField = QString(), const QString& RefID = QStringLiteral("0"),
                 const sd::Params& params = {});

// The same from rows already read (a statement run under guards of its own).
void FillControlRows(QWidget* Control, const QVector<sd::Row>& rows, bool blnProgress = false, bool blnAppend = false,
                     bool blnCheck = false, const QString& KeyField = QString(), const QString& RefID = QStringLiteral("0"));

// Read: the item data of the ticked entries joined by ","; Set: ticks all (IDs blank) or the
// ids in list order; returns "".
QString GetCheckedList(QListWidget* ListBox, bool blnSet = false, const QString& IDs = QString());

void CopyGrid(QTableWidget* Source, QTableWidget* Target, bool blnWithFormat);

// Sorts a list view by a column as dates, numbers or text; a second click reverses.
void SortListView(QTreeWidget* ListView, int ColumnIndex);

// Trailing blanks, CR and LF removed (and one leading CR or LF with blnLeadingBreak).
void TrimControlText(QWidget* Control, bool blnLeadingBreak = false);

}  // namespace mdlControlManager

namespace mdlGridPrint {
// On the right button every entry takes the tick of the current entry.
void ToggleListCheck(Qt::MouseButton Button, QListWidget* List);
}  // namespace mdlGridPrint
