/*
 * Gives entry windows their keyboard handling, focus look, contents and styling. The wiring
 * functions hang event filters on controls, and the filters pass key presses to the functions
 * here, which move the focus, judge a character or leave the key to the control. FillControl reads
 * query rows and hands them to FillControlRows, which puts them into a combo, list, tree or grid.
 * Colours, fonts and the case rule come from the shared AppState. Filters, validators and
 * delegates made here are children of the control or window they serve and die with it.
 * WireEntryControls reaches only controls that already exist, so it is called after the window is
 * built.
 */
#include "core/ui/Controls.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/frmInitialize.h"
#include "platform/Messages.h"
#include "platform/Screen.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleValidator>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <memory>

namespace mdlControlManager {

namespace {
// Qt names the main key Key_Return and the keypad's Key_Enter; both count.
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// A control reached by the keyboard inside a scrolled part of a window is brought into sight.
void showInScrollArea(QWidget* w)
{
    // Climbs from the control outwards and stops at the first scroll area whose content holds it,
    // so with nested areas only the innermost is scrolled.
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p); area && area->widget() && area->widget()->isAncestorOf(w)) {
            area->ensureWidgetVisible(w);
            return;
        }
}

// The next (previous) control in tab order, as Tab (Shift+Tab) would reach it. A date edit takes
// Tab for its own sections, so the chain is walked rather than a key sent.
void sendTab(QWidget* w, bool forward)
{
    if (!w)
        return;
    // The focus may sit in the line edit inside a combo or spin box. The walk has to start from
    // the outer control, as the loop below ends when it comes back to its starting point.
    while (w->parentWidget() && (qobject_cast<QComboBox*>(w->parentWidget()) || qobject_cast<QAbstractSpinBox*>(w->parentWidget())))
        w = w->parentWidget();
    // Within the window the control is in: a child window of the main window's work area
    // wraps round to its own first control, as Tab does, and never hands the keys to another.
    QWidget* win = w;
    // Stops at a real window or at the content of an MDI child window, whichever comes first going
    // up.
    while (!win->isWindow() && !qobject_cast<QMdiSubWindow*>(win->parentWidget()) && win->parentWidget())
        win = win->parentWidget();
    QWidget* cur = w;
    // The focus chain is a ring, so coming back to w normally ends the walk; the guard bounds it
    // should w not be met again.
    for (int guard = 0; guard < 10000; ++guard) {
        cur = forward ? cur->nextInFocusChain() : cur->previousInFocusChain();
        if (!cur || cur == w)
            return;
        // Passed over: controls outside this window, those that do not take Tab, disabled or
        // hidden ones, and those that hand their focus to another control by a proxy.
        if (!win->isAncestorOf(cur) || !(cur->focusPolicy() & Qt::TabFocus) || !cur->isEnabled() || !cur->isVisibleTo(win) ||
            cur->focusProxy())
            continue;
        QWidget* p = cur->parentWidget();
        if (p && (qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p)))
            continue;  // the part of a composite control
        // The Tab reasons matter: a line edit selects its whole text when focus comes with one of
        // them, just as after a real Tab key.
        cur->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        showInScrollArea(cur);
        return;
    }
}

// Rule 1 gives small letters, 2 capitals, 3 a capital at the start of each word; any other rule
// leaves the text. For rule 3 a word starts after anything that is neither letter nor digit:
// "o'neil ROAD 2nd" becomes "O'Neil Road 2nd", the n after the 2 staying small.
QString caseText(const QString& s, int rule)
{
    switch (rule) {
    case 1: return s.toLower();
    case 2: return s.toUpper();
    case 3: {
        QString out = s.toLower();
        bool start = true;
        for (QChar& c : out) {
            if (start && c.isLetter())
                c = c.toUpper();
            start = !c.isLetterOrNumber();
        }
        return out;
    }
    default: return s;
    }
}

// An empty colour name means the application's own colour for this kind of widget, which is how a
// control loses its focus look. Only the Base and Text roles are touched; the rest of the
// control's palette stays.
void setColours(QWidget* w, const QString& back, const QString& fore)
{
    QPalette p = w->palette();
    const QPalette def = QApplication::palette(w);
    p.setColor(QPalette::Base, back.isEmpty() ? def.color(QPalette::Base) : QColor(back));
    p.setColor(QPalette::Text, fore.isEmpty() ? def.color(QPalette::Text) : QColor(fore));
    w->setPalette(p);
}

// The combo itself, or the combo whose line edit w is; null for anything else. An editable combo's
// keys arrive at its line edit, so both have to lead to the same combo.
QComboBox* comboOf(QWidget* w)
{
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c;
    if (w && qobject_cast<QLineEdit*>(w))
        return qobject_cast<QComboBox*>(w->parentWidget());
    return nullptr;
}

// Enter moves on, and the focus look, for one window's entry controls.
class EntryWiring : public QObject {
public:
    using QObject::QObject;
    // Returning true swallows the event. That happens only for an Enter that moved the focus;
    // Enter with Ctrl or Alt, other keys and focus events go on to the control.
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        auto* w = qobject_cast<QWidget*>(obj);
        if (!w)
            return false;
        if (ev->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(ev);
            if (!isEnter(k->key()))
                return false;
            // Combos are asked first because their Enter also settles the typed text on an item
            // before the focus moves.
            if (QComboBox* c = comboOf(w))
                return ComboChangeFocus(c, k->key(), k->modifiers());
            if (auto* spin = qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
                w = spin;  // the spin box's own line edit
            return ChangeFocus(k->key(), k->modifiers(), w);
        }
        // Combos and their line edits are left out of the focus colours here. The event itself is
        // passed on, as the control needs it for its own cursor and selection.
        if (ev->type() == QEvent::FocusIn && !comboOf(w)) {
            FocusTo(w, true, false, false);
        } else if (ev->type() == QEvent::FocusOut && !comboOf(w)) {
            FocusTo(w, false, false, false);
        }
        return false;
    }
};

}  // namespace

// Gaining focus sets the focus colours, selects the text and, when asked, opens an enabled and
// visible combo's list. Losing it puts the ordinary colours back and may apply the case rule.
// blnApplyCase counts only on losing the focus and dropDown only on gaining it.
void FocusTo(QWidget* Control, bool blnGotFocus, bool blnApplyCase, bool dropDown)
{
    if (!Control)
        return;
    const bool tickBox = qobject_cast<QCheckBox*>(Control) || qobject_cast<QRadioButton*>(Control);
    if (blnGotFocus) {
        if (!tickBox)
            setColours(Control, AppState.gstrFocusBackColor, AppState.gstrFocusForeColor);
        if (auto* e = qobject_cast<QLineEdit*>(Control))
            e->selectAll();
        if (auto* c = qobject_cast<QComboBox*>(Control)) {
            if (c->isEditable() && c->lineEdit())
                c->lineEdit()->selectAll();
            if (dropDown && c->isEnabled() && c->isVisible())
                c->showPopup();
        }
        return;
    }
    setColours(Control, QString(), AppState.gstrForeColor);
    // A case rule of 0 means text is kept as typed. A combo is changed only when editable, since
    // otherwise its text is that of an item.
    if (blnApplyCase && AppState.gintCaseRule > 0) {
        if (auto* e = qobject_cast<QLineEdit*>(Control))
            e->setText(caseText(e->text(), AppState.gintCaseRule));
        else if (auto* c = qobject_cast<QComboBox*>(Control); c && c->isEditable())
            c->setEditText(caseText(c->currentText(), AppState.gintCaseRule));
    }
}

// True means the key was an Enter that has been dealt with, so the caller should swallow it. Plain
// Enter goes forward and Shift+Enter back; with other modifiers nothing moves. Without a from
// control the application's focus widget is the start.
bool ChangeFocus(int KeyCode, Qt::KeyboardModifiers Shift, QWidget* from)
{
    if (!isEnter(KeyCode))
        return false;
    QWidget* w = from ? from : QApplication::focusWidget();
    if (!w)
        return false;
    // Enter on the keypad carries the keypad modifier; left in, it would match neither case below
    // and the key would do nothing.
    const Qt::KeyboardModifiers mods = Shift & ~Qt::KeypadModifier;
    if (mods == Qt::NoModifier)
        sendTab(w, true);
    else if (mods == Qt::ShiftModifier)
        sendTab(w, false);
    else
        return false;
    return true;
}

bool ComboChangeFocus(QComboBox* Combo, int KeyCode, Qt::KeyboardModifiers Shift)
{
    if (!Combo || !isEnter(KeyCode))
        return false;
    // Typed text that differs from the current item is settled on the first item starting with it,
    // whatever its case: with "Cash" and "Cheque" in the list, "che" picks "Cheque". Text that no
    // item starts with stays as typed, and the focus moves on either way.
    if (Combo->isEditable() && !Combo->currentText().isEmpty() &&
        (Combo->currentIndex() < 0 || Combo->itemText(Combo->currentIndex()) != Combo->currentText())) {
        const int i = Combo->findText(Combo->currentText(), Qt::MatchStartsWith);
        if (i >= 0)
            Combo->setCurrentIndex(i);
    }
    return ChangeFocus(KeyCode, Shift, Combo);
}

// Enter adds a line until the box has MaxLines lines or its last line is blank; then it moves to
// the next control. Shift+Enter always goes back. With MaxLines 3, Enter after "a" and "b" opens a
// third line, and Enter in that third line leaves the box.
bool MultilineEnter(int KeyCode, Qt::KeyboardModifiers Shift, QPlainTextEdit* TextBox, int MaxLines)
{
    if (!TextBox || !isEnter(KeyCode))
        return false;
    if (Shift & Qt::ShiftModifier) {
        sendTab(TextBox, false);
        return true;
    }
    // Splitting an empty text still gives one empty line, so last() has something to read and
    // Enter in an empty box moves straight on.
    const QStringList lines = TextBox->toPlainText().split(u'\n');
    if (lines.size() >= MaxLines || lines.last().trimmed().isEmpty()) {
        sendTab(TextBox, true);
        return true;
    }
    // The break goes in at the cursor. The caller must swallow the key on true, or the box would
    // add a second break of its own.
    TextBox->insertPlainText(QStringLiteral("\n"));
    return true;
}

namespace {
class MultilineWiring : public QObject {
public:
    MultilineWiring(QPlainTextEdit* box, int maxLines) : QObject(box), box_(box), maxLines_(maxLines) {}
    bool eventFilter(QObject*, QEvent* ev) override
    {
        if (ev->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(ev);
            return MultilineEnter(k->key(), k->modifiers(), box_, maxLines_);
        }
        // On leaving, the spaces and line breaks at the end are dropped, such as the blank line
        // that let Enter move on.
        if (ev->type() == QEvent::FocusOut)
            TrimControlText(box_);
        return false;
    }

private:
    QPlainTextEdit* box_;
    int maxLines_;
};
}  // namespace

// Wiring a box again adds a second filter. Qt asks the newest filter first and it swallows every
// Enter, so the MaxLines given last is the one that holds.
void WireMultilineBox(QPlainTextEdit* TextBox, int MaxLines)
{
    if (TextBox)
        TextBox->installEventFilter(new MultilineWiring(TextBox, MaxLines));
}

void WireEntryControls(QWidget* window)
{
    auto* wiring = new EntryWiring(window);
    // The search goes through all levels, so the line edits inside combos and spin boxes get the
    // filter too; EntryWiring leads them back to their outer control. One filter object serves the
    // whole window, which must not be null.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (qobject_cast<QPlainTextEdit*>(w))
            continue;
        const bool entry = qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w) ||
                           qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QLineEdit*>(w);
        if (entry)
            w->installEventFilter(wiring);
    }
}

// Each call places one stop right after the one before it, so the pairs have to be linked from
// first to last. A list of fewer than two stops changes nothing.
void SetTabOrder(const QList<QWidget*>& stops)
{
    for (qsizetype i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
}

// Cuts the ties from the window's children to the window: signals it receives, itself as their
// event filter, and the cell editors of its grids. Connections from the children to other objects
// stay, and so do the filters wired in this unit, which are separate objects.
void DetachWindowHandlers(QWidget* window)
{
    if (!window)
        return;
    for (QObject* o : window->findChildren<QObject*>()) {
        QObject::disconnect(o, nullptr, window, nullptr);
        o->removeEventFilter(window);
        if (auto* grid = qobject_cast<QTableWidget*>(o))
            GridCellEditor::Detach(grid);
    }
}

// Finds what Alt and the key stand for in this window: a label's buddy, a button or a tab. The
// first match among the window's children wins. With run false it only tells whether there is one
// and changes nothing.
bool RunMnemonic(QWidget* window, int key, bool run)
{
    if (!window)
        return false;
    const QKeySequence wanted(QKeyCombination(Qt::AltModifier, Qt::Key(key)));
    // "&Save" yields Alt+S. A caption without a marked letter yields an empty sequence, which
    // never equals the wanted one.
    auto marks = [&](const QString& caption) { return QKeySequence::mnemonic(caption) == wanted; };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || !w->isEnabled())
            continue;
        if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy() && marks(l->text())) {
            QWidget* box = l->buddy();
            // A label whose buddy is hidden or disabled does not end the search; another control
            // may carry the same letter.
            if (!box->isVisibleTo(window) || !box->isEnabled())
                continue;
            if (run) {
                box->setFocus(Qt::ShortcutFocusReason);
                showInScrollArea(box);
            }
            return true;
        }
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && marks(b->text())) {
            if (run) {
                b->setFocus(Qt::ShortcutFocusReason);
                showInScrollArea(b);
                // animateClick shows the button pressed and clicks it a moment later from the
                // event loop, so the button's action runs after this function has returned true.
                b->animateClick();
            }
            return true;
        }
        if (auto* t = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < t->count(); ++i)
                if (t->isTabVisible(i) && t->isTabEnabled(i) && marks(t->tabText(i))) {
                    if (run)
                        t->setCurrentIndex(i);
                    return true;
                }
        }
    }
    return false;
}

// A refused key is set to 0, an accepted one is left as it is. Digits, Backspace and, unless
// blnNoDecimal, one point are accepted; a minus sign is refused.
void AllowNumericKey(int& KeyAscii, QWidget* Control, bool blnNoDecimal)
{
    if (KeyAscii == 8)
        return;
    if (KeyAscii >= '0' && KeyAscii <= '9') {
        // A box given decimal places (the "decimals" property) takes no digit past them.
        auto* e = qobject_cast<QLineEdit*>(Control);
        // ok stays false when the box has no "decimals" property or Control is no line edit, and
        // the digit then passes. It also passes over selected text, because typing replaces the
        // selection.
        bool ok = false;
        const int places = e ? e->property("decimals").toInt(&ok) : 0;
        if (!ok || places < 0 || e->hasSelectedText())
            return;
        const int point = int(e->text().indexOf(u'.'));
        // Only digits typed behind the point are counted. With 2 places, "12.3" has 4 - 2 - 1 = 1
        // digit there and takes another; "12.34" has 2 and refuses it, yet still takes one at or
        // before the point.
        if (point < 0 || e->cursorPosition() <= point || e->text().size() - point - 1 < places)
            return;
        KeyAscii = 0;
        return;
    }
    if (KeyAscii == '.' && !blnNoDecimal) {
        QString text;
        // A point inside the selection is about to be replaced, so it does not stand in the way of
        // a new one.
        if (auto* e = qobject_cast<QLineEdit*>(Control))
            text = e->selectedText().contains(u'.') ? QString() : e->text();
        if (!text.contains(u'.'))
            return;
    }
    KeyAscii = 0;
}

// Lets through A to Z, a to z and Backspace. Spaces, digits and accented letters are set to 0,
// which means refused.
void AllowLetterKey(int& KeyAscii, QWidget*)
{
    if ((KeyAscii >= 'A' && KeyAscii <= 'Z') || (KeyAscii >= 'a' && KeyAscii <= 'z') || KeyAscii == 8)
        return;
    KeyAscii = 0;
}

namespace {
// Runs a KeyFilter over the characters typed into one control. The filter can refuse a key but not
// turn it into another: the value it leaves is only compared with 0.
class KeyFilterObject : public QObject {
public:
    KeyFilterObject(QObject* parent, KeyFilter f) : QObject(parent), f_(std::move(f)) {}
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if (ev->type() != QEvent::KeyPress)
            return false;
        auto* k = static_cast<QKeyEvent*>(ev);
        // Arrows and function keys carry no text and pass unjudged. Enter and Tab also pass, or a
        // numeric filter would block moving on.
        if (k->text().size() != 1 || isEnter(k->key()) || k->key() == Qt::Key_Tab)
            return false;
        // Only typed characters are judged: Escape, and Ctrl or Alt with a key, go on to the window.
        const char16_t ch = k->text().at(0).unicode();
        // Backspace is itself a control character (8) and has to be let through to the filter;
        // Escape (27) and Delete (127) stop here.
        if (k->key() != Qt::Key_Backspace && (ch < 32 || ch == 127))
            return false;
        if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        // Despite the name this is the UTF-16 value of the character, so it can be above 127.
        int ascii = k->key() == Qt::Key_Backspace ? 8 : k->text().at(0).unicode();
        f_(ascii, qobject_cast<QWidget*>(obj));
        return ascii == 0;
    }

private:
    KeyFilter f_;
};
}  // namespace

// Control must not be null; it owns the filter object.
void InstallKeyFilter(QWidget* Control, KeyFilter filter)
{
    Control->installEventFilter(new KeyFilterObject(Control, std::move(filter)));
}

// Completes what is typed from the combo's items and returns the key left to handle: 0 when it has
// been used up here, otherwise the key unchanged. The caller must not let a used key reach the
// line edit too, or the character would appear twice.
int AutoCompleteCombo(QComboBox* Combo, int KeyAscii)
{
    if (!Combo || !Combo->isEditable() || !Combo->lineEdit())
        return KeyAscii;
    QLineEdit* e = Combo->lineEdit();
    // Enter accepts the completion: the selection goes and the cursor moves to the end, so a
    // further key adds to the text instead of replacing the tail.
    if (KeyAscii == 13) {
        e->deselect();
        e->setCursorPosition(static_cast<int>(e->text().size()));
        return KeyAscii;
    }
    // The selected tail is the last completion, not typing. With "Cash" and "Cheque", C shows
    // "Cash" with "ash" selected; h then makes the typed part "Ch", which shows "Cheque" with its
    // last 4 letters selected.
    QString typed = e->hasSelectedText() ? e->text().left(e->selectionStart()) : e->text();
    // Backspace takes a character off the typed part, not just the selected tail; otherwise the
    // same completion would come straight back.
    if (KeyAscii == 8)
        typed.chop(1);
    else if (KeyAscii >= 32)
        typed += QChar(KeyAscii);
    else
        return KeyAscii;
    const int i = typed.isEmpty() ? -1 : Combo->findText(typed, Qt::MatchStartsWith);
    if (i >= 0) {
        Combo->setCurrentIndex(i);
        const QString full = Combo->itemText(i);
        e->setText(full);
        // The selection is set last because setting the text clears it. It starts behind the typed
        // part, so the next key replaces only the completion.
        e->setSelection(static_cast<int>(typed.size()), static_cast<int>(full.size() - typed.size()));
    } else {
        // With no match, or nothing left of the text, the typed part stands alone and the combo's
        // current index is not moved.
        e->setText(typed);
        e->setCursorPosition(static_cast<int>(typed.size()));
    }
    return 0;
}

// The sign is ignored on both sides, so -5 finds the item with 5. An item without data would read
// as 0 and answer to ID 0, hence the isValid test. When nothing matches, or List is null, the
// result is false and the current item stays.
bool SelectComboItem(QComboBox* List, qint64 ID)
{
    for (int i = 0; List && i < List->count(); ++i)
        if (qAbs(List->itemData(i).toLongLong()) == qAbs(ID) && List->itemData(i).isValid()) {
            List->setCurrentIndex(i);
            return true;
        }
    return false;
}

// The same search for a list, whose ids sit in Qt::UserRole, where FillControlRows stores them.
bool SelectComboItem(QListWidget* List, qint64 ID)
{
    for (int i = 0; List && i < List->count(); ++i)
        if (qAbs(List->item(i)->data(Qt::UserRole).toLongLong()) == qAbs(ID) && List->item(i)->data(Qt::UserRole).isValid()) {
            List->setCurrentRow(i);
            return true;
        }
    return false;
}

// True when the control is filled in. Text of blanks only counts as empty, and a combo needs a
// chosen item: typed text with no current index does not do. Controls of other kinds, and null,
// give false without a message.
bool CheckMandatory(QWidget* Control)
{
    bool empty = false;
    if (auto* e = qobject_cast<QLineEdit*>(Control))
        empty = e->text().trimmed().isEmpty();
    else if (auto* t = qobject_cast<QPlainTextEdit*>(Control))
        empty = t->toPlainText().trimmed().isEmpty();
    else if (auto* c = qobject_cast<QComboBox*>(Control))
        empty = c->currentIndex() < 0;
    else
        return false;
    if (!empty)
        return true;
    // The message names the box by its object name less the first three characters: txtName asks
    // for "Name".
    sd::MsgBox(QStringLiteral("Please enter ") + Control->objectName().mid(3), sd::MsgButtons::Ok, sd::MsgIcon::Information);
    Control->setFocus();
    showInScrollArea(Control);
    return false;
}

// Makes the box take plain digits with a point: standard notation rules out exponents, and the C
// locale fixes "." as the decimal mark whatever the system's language. Grouping commas are
// refused.
void AcceptPlainNumbers(QLineEdit* Box, double Bottom, double Top, int Decimals)
{
    auto* digits = new QDoubleValidator(Bottom, Top, Decimals, Box);
    digits->setNotation(QDoubleValidator::StandardNotation);
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    digits->setLocale(c);
    Box->setValidator(digits);
}

bool CheckNumber(QLineEdit* Box)
{
    const QString t = Box->text().trimmed();
    // An empty box passes, so a required number needs CheckMandatory as well. What counts as a
    // number is decided by ParseNumber, and a 0 is one.
    if (t.isEmpty() || mdlMain::ParseNumber(t))
        return true;
    sd::MsgBox(fig::notANumber(t, Box->objectName().mid(3)), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    Box->setFocus();
    Box->selectAll();
    return false;
}

// Sets the box's limits to the day range for Days and then its date. An invalid Date keeps the
// date the box already has; without a full range the present limits stay.
void SetVoucherDate(QDateEdit* Box, const QDate& Date, mdlMain::VoucherDays Days)
{
    const QDate shown = Date.isValid() ? Date : Box->date();
    const mdlMain::DayRange r = mdlMain::VoucherDayRange(Days);
    if (r.first.isValid() && r.last.isValid()) {
        // The box tells the date it ends with, not one it passes on the way.
        const QSignalBlocker quiet(Box);
        // The range is stretched to take in the date shown, as the box would otherwise move it to
        // the nearest limit. For a range ending 31 March and a date of 15 May, the upper limit
        // becomes 15 May.
        Box->setDateRange(shown.isValid() ? qMin(r.first, shown) : r.first, shown.isValid() ? qMax(r.last, shown) : r.last);
    }
    Box->setDate(shown);
}

namespace {
// Changes only how a cell is painted: the item keeps its own text, so code reading the grid gets
// the unformatted value. Text that is no number is shown as it is.
class AmountDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& value, const QLocale& locale) const override
    {
        const QString text = value.toString();
        const std::optional<double> n = mdlMain::ParseNumber(text);
        return n ? mdlMain::FormatNumber(*n, AppState.gstrAmountFormat) : QStyledItemDelegate::displayText(value, locale);
    }
};
}  // namespace

// One delegate serves all the given columns. The grid does not take ownership by being given a
// delegate, so it is made the delegate's parent.
void ShowAsAmounts(QTableWidget* Grid, const QList<int>& Columns)
{
    if (!Grid)
        return;
    auto* shown = new AmountDelegate(Grid);
    for (int c : Columns)
        Grid->setItemDelegateForColumn(c, shown);
}

namespace {
// Widens the header's columns to their captions once the window has set its widths: after the
// captions change or the header is shown, when the window's own code has run. Widths set later
// (a user's drag, a window's own fitting) are left as they are.
class CaptionKeeper : public QObject {
public:
    explicit CaptionKeeper(QHeaderView* header) : QObject(header), header_(header)
    {
        header->installEventFilter(this);
        connect(header, &QHeaderView::sectionCountChanged, this, &CaptionKeeper::later);
        if (header->model())
            connect(header->model(), &QAbstractItemModel::headerDataChanged, this, &CaptionKeeper::later);
        later();
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == header_ && event->type() == QEvent::Show)
            later();
        return false;
    }

private:
    void later()
    {
        // Several changes in a row lead to one widening. The zero timer lets the code now running
        // finish first, so widths it sets are already in place when they are measured.
        if (!pending_) {
            pending_ = true;
            QTimer::singleShot(0, this, [this] {
                pending_ = false;
                widen();
            });
        }
    }
    void widen()
    {
        const QAbstractItemModel* model = header_->model();
        if (!model)
            return;
        const QFontMetrics fm = header_->fontMetrics();
        for (int i = 0; i < header_->count(); ++i) {
            const int size = header_->sectionSize(i);
            // Hidden columns and those set to no width stay so, and a column whose width the
            // header manages itself, such as a stretched one, is not touched.
            if (size == 0 || header_->isSectionHidden(i) || header_->sectionResizeMode(i) != QHeaderView::Interactive)
                continue;
            // The blanks that pad a caption to a width are not part of it.
            const QString text = model->headerData(i, header_->orientation()).toString();
            // The size hint counts the padding blanks, so their width is taken off: a hint of 60
            // with 9 pixels of blanks needs 51. The result is capped at the header's maximum, and
            // a column is only ever widened to it.
            const int least = qMin(header_->sectionSizeHint(i) - (fm.horizontalAdvance(text) - fm.horizontalAdvance(text.trimmed())),
                                   header_->maximumSectionSize());
            if (size < least)
                header_->resizeSection(i, least);
        }
    }

    QHeaderView* header_;
    bool pending_ = false;
};
}  // namespace

// The property marks a header that already has its keeper, so styling the same window again does
// not add another. The header owns the keeper.
void KeepCaptionsWhole(QHeaderView* Header)
{
    if (!Header || Header->property("sdCaptionsWhole").toBool())
        return;
    Header->setProperty("sdCaptionsWhole", true);
    new CaptionKeeper(Header);
}

// Gives a window the settings' font and colours, then prepares its date boxes and grids. Only date
// boxes and grids already in the window are reached. A font name or size that is not set keeps the
// window's own.
void ApplyWindowStyle(QWidget* Form, const QColor& BackColor)
{
    if (!Form)
        return;
    if (mdlMain::ShortDateFormat() != QLatin1String(mdlMain::kShortDateFormat))
        mdlMain::SetShortDateFormat(QString::fromLatin1(mdlMain::kShortDateFormat));
    QFont f = Form->font();
    if (!AppState.gstrFontName.isEmpty())
        f.setFamily(AppState.gstrFontName);
    if (AppState.gintFontSize > 0)
        f.setPointSize(AppState.gintFontSize);
    f.setBold(AppState.gblnFontBold);
    Form->setFont(f);
    const QColor back = BackColor.isValid() ? BackColor : QColor(gstrFormBackColor);
    if (back.isValid()) {
        QPalette p = Form->palette();
        p.setColor(QPalette::Window, back);
        Form->setPalette(p);
        // Without this a widget that is not a top-level window does not paint its Window colour.
        Form->setAutoFillBackground(true);
    }
    for (QDateEdit* d : Form->findChildren<QDateEdit*>()) {
        d->setDisplayFormat(QStringLiteral("dd/MMM/yyyy"));
        // The voucher's date box is known by its object name, in any case, and is limited only
        // when both ends of the financial year are set.
        if (d->objectName().compare(QLatin1String("DTPVCHDATE"), Qt::CaseInsensitive) == 0 && AppState.gdtFYStart.isValid() &&
            AppState.gdtFYEnd.isValid()) {
            SetVoucherDate(d);
            if (AppState.gdtAppDate > AppState.gdtFYEnd)
                sd::ShowWarning(QStringLiteral("Current Date is higher than Financial Year Ending Date. Please Change financial "
                                               "years or proceed with End of Year from Accounts menu."));
        }
    }
    for (QTableWidget* g : Form->findChildren<QTableWidget*>()) {
        KeepCaptionsWhole(g->horizontalHeader());
        if (!AppState.gstrGridBackColor.isEmpty()) {
            QPalette p = g->palette();
            p.setColor(QPalette::Base, QColor(AppState.gstrGridBackColor));
            g->setPalette(p);
        }
        if (!AppState.gstrGridHeaderColor.isEmpty())
            g->horizontalHeader()->setStyleSheet(
                QStringLiteral("QHeaderView::section { background-color: %1; }").arg(AppState.gstrGridHeaderColor));
    }
}

namespace {
// Shares the available width among the visible columns in proportion to their present widths: 100,
// 200 and 100 in 800 pixels become 200, 400 and 200. Division rounds down, so the columns never
// exceed the space. The product is taken in 64 bits so that it cannot overflow an int. It is a
// template because tables and trees have no common base with these column functions.
template <typename Width, typename SetWidth, typename Hidden>
void fit(int count, int available, Width width, SetWidth setWidth, Hidden hidden)
{
    long long total = 0;
    for (int c = 0; c < count; ++c)
        if (!hidden(c))
            total += width(c);
    // Nothing visible would mean dividing by zero, and a grid without room keeps its widths.
    if (total <= 0 || available <= 0)
        return;
    for (int c = 0; c < count; ++c)
        if (!hidden(c) && width(c) > 0)
            setWidth(c, static_cast<int>(static_cast<long long>(width(c)) * available / total));
}
}  // namespace

// 400 twips of the viewport are left unfilled. A column of zero width is treated as hidden, so it
// stays at zero.
void FitGridColumns(QTableView* Grid)
{
    if (!Grid || !Grid->model())
        return;
    fit(Grid->model()->columnCount(), Grid->viewport()->width() - sd::screen::TwipsToPixels(400), [&](int c) { return Grid->columnWidth(c); },
        [&](int c, int w) { Grid->setColumnWidth(c, w); }, [&](int c) { return Grid->isColumnHidden(c) || Grid->columnWidth(c) == 0; });
}

void FitGridColumns(QTreeWidget* Grid)
{
    if (!Grid)
        return;
    fit(Grid->columnCount(), Grid->viewport()->width() - sd::screen::TwipsToPixels(400), [&](int c) { return Grid->columnWidth(c); },
        [&](int c, int w) { Grid->setColumnWidth(c, w); }, [&](int c) { return Grid->isColumnHidden(c) || Grid->columnWidth(c) == 0; });
}

namespace {
// Reads an id by way of its text, so numbers and numeric text both do: "12" and 12.0 give 12. A
// fraction is dropped; a null or any other text gives 0.
qint64 itemDataOf(const QVariant& v)
{
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? static_cast<qint64>(d) : 0;
}

// A value as text; a number never in exponent form.
QString valueText(const QVariant& v)
{
    return v.typeId() == QMetaType::Double ? mdlMain::NumberText(v.toDouble()) : v.toString();
}

// Grids show a null as "<NULL>" so that it can be told from empty text; trees leave it blank.
// Dates get the same form as the date boxes.
QString cellText(const QVariant& v, bool nullMark)
{
    if (v.isNull())
        return nullMark ? QStringLiteral("<NULL>") : QString();
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd/MMM/yyyy"));
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("dd/MMM/yyyy hh:mm:ss"));
    return valueText(v);
}
}  // namespace

void FillControl(QWidget* Control, const QString& SQL, bool blnProgress, bool blnAppend, bool blnCheck,
                 const QString& KeyField, const QString& RefID, const sd::Params& params)
{
    if (!Control)
        return;
    try {
        // The rows are read in full before the control is touched, so a failing query leaves its
        // old contents in place.
        FillControlRows(Control, sd::gcnCompany().rows(SQL, params), blnProgress, blnAppend, blnCheck, KeyField, RefID);
    } catch (const sd::DbError& e) {
        Control->setVisible(true);
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
        // After a lost connection the query is not run again by itself; the control keeps what it
        // had until the caller fills it anew.
        if (e.isConnection()) {
            try {
                mdlConnection::OpenCompanyConnection();
            } catch (const sd::DbError&) {
            }
            sd::ShowWarning(QStringLiteral("Connection Resumed. Please try again."));
        }
    }
}

// The kind of control decides how columns are used. Combos and lists take column 0 as the id and
// column 1 as the text; trees keep column 0 as a hidden key and show the rest; grids show every
// column. Other kinds of control are left alone.
void FillControlRows(QWidget* Control, const QVector<sd::Row>& rows, bool blnProgress, bool blnAppend, bool blnCheck,
                     const QString& KeyField, const QString& RefID)
{
    if (!Control)
        return;
    auto* combo = qobject_cast<QComboBox*>(Control);
    auto* list = qobject_cast<QListWidget*>(Control);
    auto* view = qobject_cast<QTreeWidget*>(Control);
    auto* grid = qobject_cast<QTableWidget*>(Control);
    std::unique_ptr<frmInitialize> progress;
    {
        if (blnProgress && !rows.isEmpty()) {
            progress = std::make_unique<frmInitialize>();
            progress->lblCAption->setText(QStringLiteral("Loading %1 Items. Please wait....").arg(rows.size()));
            progress->prg->setMaximum(static_cast<int>(rows.size()));
            progress->show();
        }
        int n = 0;
        if (combo || list) {
            // Handlers of the combo or list do not run for each entry removed or added. The
            // blocker ends with this branch, before the first entry is made current below.
            const QSignalBlocker block(Control);
            if (!blnAppend) {
                if (combo)
                    combo->clear();
                else
                    list->clear();
            }
            const bool checkList = list && list->property("CheckList").toBool();
            for (const sd::Row& r : rows) {
                if (progress)
                    progress->step(++n);
                // A row without a text is left out, though the progress still counts it.
                if (r.count() < 2 || r.value(1).isNull())
                    continue;
                const qint64 data = itemDataOf(r.value(0));
                if (combo) {
                    combo->addItem(valueText(r.value(1)), data);
                } else {
                    auto* it = new QListWidgetItem(valueText(r.value(1)), list);
                    it->setData(Qt::UserRole, data);
                    if (checkList) {
                        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
                        it->setCheckState(Qt::Unchecked);
                    }
                }
            }
        } else if (view) {
            if (!rows.isEmpty()) {
                QStringList headers;
                // Captions come from the column names of the first row, without the key column.
                // With no rows, the old captions and widths stay.
                for (int c = 1; c < rows.first().count(); ++c)
                    headers << rows.first().name(c);
                view->setColumnCount(static_cast<int>(headers.size()));
                view->setHeaderLabels(headers);
                for (int c = 0; c < headers.size(); ++c)
                    view->setColumnWidth(c, sd::screen::TwipsToPixels(2000));
            }
            if (!blnAppend)
                view->clear();
            for (const sd::Row& r : rows) {
                if (progress)
                    progress->step(++n);
                auto* it = new QTreeWidgetItem(view);
                // The key is the id with "Key" behind it, so id 12 is stored as "12Key"; code
                // looking a row up has to add the same ending.
                it->setData(0, Qt::UserRole, cellText(r.value(0), false) + QStringLiteral("Key"));
                for (int c = 1; c < r.count(); ++c)
                    it->setText(c - 1, cellText(r.value(c), false));
                // Ticks the rows whose KeyField, compared as text, equals RefID. A row without
                // that field gets an empty box.
                if (blnCheck)
                    it->setCheckState(0, r.has(KeyField) && r.value(KeyField).toString() == RefID ? Qt::Checked : Qt::Unchecked);
            }
        } else if (grid) {
            if (!blnAppend) {
                // clear() takes the captions too, but leaves the row count, which is why that is
                // set to 0 separately.
                grid->clear();
                grid->setRowCount(0);
            }
            int base = grid->rowCount();
            // A filled grid ends in one empty row, and appending starts on it. With 5 rows the new
            // ones begin at index 4; 3 of them make 4 + 3 + 1 = 8 rows, the last one empty again.
            if (base > 0 && blnAppend)
                base -= 1;  // over the empty last row
            if (!rows.isEmpty()) {
                QStringList headers;
                for (int c = 0; c < rows.first().count(); ++c)
                    headers << rows.first().name(c);
                grid->setColumnCount(static_cast<int>(headers.size()));
                grid->setHorizontalHeaderLabels(headers);
            }
            grid->setRowCount(base + static_cast<int>(rows.size()) + 1);
            for (const sd::Row& r : rows) {
                if (progress)
                    progress->step(n + 1);
                for (int c = 0; c < r.count(); ++c)
                    grid->setItem(base + n, c, new QTableWidgetItem(cellText(r.value(c), true)));
                ++n;
            }
        }
        // Appending also brings the combo or list back to its first entry.
        if (combo && combo->count() > 0)
            combo->setCurrentIndex(0);
        if (list && list->count() > 0)
            list->setCurrentRow(0);
    }
}

// With blnSet false, returns the ticked items' ids in list order, joined by commas, such as "3,7".
// With blnSet true, sets the ticks from IDs and returns an empty string.
QString GetCheckedList(QListWidget* ListBox, bool blnSet, const QString& IDs)
{
    if (!ListBox)
        return QString();
    if (!blnSet) {
        QStringList out;
        for (int i = 0; i < ListBox->count(); ++i)
            if (ListBox->item(i)->checkState() == Qt::Checked)
                out << QString::number(ListBox->item(i)->data(Qt::UserRole).toLongLong());
        return out.join(u',');
    }
    // Both lists are walked once side by side, so IDs must come in the order of the items. For
    // items 3, 5 and 7, "3,7" ticks both, while "7,3" ticks only 7, as the 3 is awaited after its
    // item has gone by.
    const QStringList ids = IDs.split(u',', Qt::SkipEmptyParts);
    int next = 0;
    for (int i = 0; i < ListBox->count(); ++i) {
        QListWidgetItem* it = ListBox->item(i);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        // Blank IDs mean no restriction: every item is ticked.
        bool tick = IDs.trimmed().isEmpty();
        if (!tick && next < ids.size() && ids[next].trimmed().toDouble() == it->data(Qt::UserRole).toDouble()) {
            tick = true;
            ++next;
        }
        it->setCheckState(tick ? Qt::Checked : Qt::Unchecked);
    }
    return QString();
}

// Replaces Target's contents with copies of Source's texts, captions and Qt::UserRole data, and
// the cells' alignment, font and colours when blnWithFormat is set. Column widths are not copied.
// The two must be different grids, since Target is emptied first.
void CopyGrid(QTableWidget* Source, QTableWidget* Target, bool blnWithFormat)
{
    if (!Source || !Target)
        return;
    Target->clear();
    // The size has to be set before the cells, as a table takes no item outside its rows and
    // columns.
    Target->setRowCount(Source->rowCount());
    Target->setColumnCount(Source->columnCount());
    for (int c = 0; c < Source->columnCount(); ++c)
        if (QTableWidgetItem* h = Source->horizontalHeaderItem(c))
            Target->setHorizontalHeaderItem(c, h->clone());
    for (int r = 0; r < Source->rowCount(); ++r) {
        if (QTableWidgetItem* h = Source->verticalHeaderItem(r))
            Target->setVerticalHeaderItem(r, h->clone());
        for (int c = 0; c < Source->columnCount(); ++c) {
            const QTableWidgetItem* s = Source->item(r, c);
            if (!s)
                continue;
            auto* t = new QTableWidgetItem(s->text());
            t->setData(Qt::UserRole, s->data(Qt::UserRole));
            if (blnWithFormat) {
                t->setTextAlignment(Qt::Alignment(s->textAlignment()));
                t->setFont(s->font());
                t->setBackground(s->background());
                t->setForeground(s->foreground());
            }
            Target->setItem(r, c, t);
        }
    }
}

// Sorts the top-level rows by what the column holds: dates if every filled cell is one, otherwise
// numbers, otherwise text without regard to case. Child rows move with their parents.
void SortListView(QTreeWidget* ListView, int ColumnIndex)
{
    if (!ListView || ColumnIndex < 0 || ColumnIndex >= ListView->columnCount())
        return;
    QList<QTreeWidgetItem*> items;
    // Taken items belong to nobody until they are added again at the end, so nothing in between
    // may return early.
    while (ListView->topLevelItemCount() > 0)
        items << ListView->takeTopLevelItem(0);
    auto asDate = [](const QString& s) {
        for (const char* f : {"dd/MMM/yyyy", "dd-MMM-yyyy", "yyyy-MM-dd", "dd/MM/yyyy"}) {
            // Only the first 11 characters are read, enough for the longest of these forms, so a
            // time behind the date is ignored: "05/Apr/2024 10:30:00" sorts as 05/Apr/2024.
            const QDate d = QDate::fromString(s.left(11).trimmed(), QLatin1String(f));
            if (d.isValid())
                return d;
        }
        return QDate();
    };
    bool allDates = true, allNumbers = true;
    for (QTreeWidgetItem* it : items) {
        const QString t = it->text(ColumnIndex).trimmed();
        // Blank cells do not decide the kind. A column of nothing but blanks passes as dates,
        // where they all compare equal and the rows keep their order.
        if (t.isEmpty())
            continue;
        allDates = allDates && asDate(t).isValid();
        bool ok = false;
        // Grouping commas are dropped for the test and again when comparing: "1,250.50" counts as
        // 1250.5.
        QString(t).remove(u',').toDouble(&ok);
        allNumbers = allNumbers && ok;
    }
    const QString prop = QStringLiteral("SortColumn");
    // The column and direction of the last sort are kept as properties of the tree, so sorting the
    // same column again turns the order round.
    const bool descending = ListView->property("SortColumn").toInt() == ColumnIndex &&
                            ListView->property("SortOrder").toInt() == Qt::AscendingOrder;
    ListView->setProperty(prop.toLatin1(), ColumnIndex);
    ListView->setProperty("SortOrder", descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    std::stable_sort(items.begin(), items.end(), [&](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        const QString x = a->text(ColumnIndex).trimmed(), y = b->text(ColumnIndex).trimmed();
        bool less;
        if (allDates)
            less = asDate(x) < asDate(y);
        else if (allNumbers)
            less = QString(x).remove(u',').toDouble() < QString(y).remove(u',').toDouble();
        else
            less = QString::compare(x, y, Qt::CaseInsensitive) < 0;
        // Descending swaps the two sides instead of negating less. Negation would call equal rows
        // smaller both ways, which std::stable_sort does not allow; swapped, equal rows keep their
        // order.
        if (descending) {
            if (allDates)
                return asDate(y) < asDate(x);
            if (allNumbers)
                return QString(y).remove(u',').toDouble() < QString(x).remove(u',').toDouble();
            return QString::compare(y, x, Qt::CaseInsensitive) < 0;
        }
        return less;
    });
    ListView->addTopLevelItems(items);
}

// Takes spaces and line breaks off the end of the text; spaces in front stay. With blnLeadingBreak
// one break character at the start goes too. Controls other than line edits, plain text boxes and
// editable combos are left as they are.
void TrimControlText(QWidget* Control, bool blnLeadingBreak)
{
    auto trim = [&](QString s) {
        if (blnLeadingBreak && (s.startsWith(u'\r') || s.startsWith(u'\n')))
            s.remove(0, 1);
        while (!s.isEmpty() && (s.back() == u' ' || s.back() == u'\r' || s.back() == u'\n'))
            s.chop(1);
        return s;
    };
    if (auto* e = qobject_cast<QLineEdit*>(Control))
        e->setText(trim(e->text()));
    else if (auto* t = qobject_cast<QPlainTextEdit*>(Control))
        t->setPlainText(trim(t->toPlainText()));
    else if (auto* c = qobject_cast<QComboBox*>(Control); c && c->isEditable())
        c->setEditText(trim(c->currentText()));
}

}  // namespace mdlControlManager

namespace mdlGridPrint {
// On a right click, gives every item the current item's tick state. The current item itself keeps
// its state, so the user ticks or clears one item first and then spreads it.
void ToggleListCheck(Qt::MouseButton Button, QListWidget* List)
{
    if (Button != Qt::RightButton || !List || !List->currentItem())
        return;
    const Qt::CheckState state = List->currentItem()->checkState();
    for (int i = 0; i < List->count(); ++i)
        List->item(i)->setCheckState(state);
}
}  // namespace mdlGridPrint
