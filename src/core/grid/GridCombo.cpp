// Combo type-ahead and the check that keeps the focus in a combo until its text is an entry.
#include "core/grid/GridCellEditor.h"

#include "platform/Messages.h"

#include <QComboBox>
#include <QLineEdit>

namespace GridCellEditor {

void ComboKeyUp(QComboBox* combo, int KeyCode, int Shift)
{
    if (!combo || !combo->isEditable() || !combo->lineEdit())
        return;
    if (Shift & (kCtrl | kAlt))
        return;
    // Only a typed character completes; editing and moving keys leave the text alone.
    if (KeyCode < Qt::Key_Space || KeyCode > Qt::Key_ydiaeresis)
        return;
    QLineEdit* le = combo->lineEdit();
    const QString typed = le->hasSelectedText() ? le->text().left(le->selectionStart())
                                                : le->text().left(le->cursorPosition());
    if (typed.isEmpty())
        return;
    const int i = combo->findText(typed, Qt::MatchStartsWith);  // case-insensitive
    if (i < 0)
        return;
    const QString entry = combo->itemText(i);
    if (combo->currentIndex() != i)
        combo->setCurrentIndex(i);
    // Keep what was typed and offer the rest of the entry, selected for overtyping.
    le->setText(typed + entry.mid(typed.size()));
    le->setSelection(typed.size(), entry.size() - typed.size());
}

bool CheckComboLeave(QComboBox* combo, const QString& Message, const QString& Text, const QString& Title)
{
    if (!combo)
        return false;
    const QString wanted = (Text.isEmpty() ? combo->currentText() : Text).trimmed();
    if (wanted.isEmpty()) {
        // Nothing chosen is not a wrong choice; whether the box is required is the window's check.
        combo->setCurrentIndex(-1);
        if (combo->isEditable())
            combo->setEditText(QString());
        return false;
    }
    int i = combo->findText(wanted, Qt::MatchExactly);
    if (i < 0)
        i = combo->findText(wanted, Qt::MatchFixedString);  // same text in another case
    if (i >= 0) {
        if (combo->currentIndex() != i)
            combo->setCurrentIndex(i);
        if (combo->isEditable() && combo->currentText() != combo->itemText(i))
            combo->setEditText(combo->itemText(i));
        return false;
    }
    if (!Message.isEmpty())
        sd::MsgBox(Message, sd::MsgButtons::Ok, sd::MsgIcon::Information, Title);
    return true;
}

}  // namespace GridCellEditor
