/*
 * Carries a cell's text into an editor and back, by the control's class. Both functions test the
 * classes in the same order, so a control is read the way it was filled. Dates and truth values
 * are accepted in several spellings but come back in one, "yes" as "1", so a change by the user
 * shows only against the text read back after loading.
 */
#include "core/grid/EditorText.h"

#include "core/AppState.h"
#include "core/Figures.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace GridCellEditor::detail {

namespace {

QString dateFormat()
{
    return AppState.gstrDateFormat.isEmpty() ? QStringLiteral("dd/MMM/yyyy") : AppState.gstrDateFormat;
}

QDate parseDate(const QString& text)
{
    const QString t = text.trimmed();
    // The first format that fits wins, so the configured one settles doubtful dates: under
    // MM/dd/yyyy, 03/04 is 4 March, though d/M/yyyy would make it 3 April.
    for (const QString& f : {dateFormat(), QStringLiteral("dd/MMM/yyyy"), QStringLiteral("dd-MMM-yyyy"),
                             QStringLiteral("d/M/yyyy"), QStringLiteral("d-M-yyyy"), QStringLiteral("yyyy-MM-dd")}) {
        const QDate d = QDate::fromString(t, f);
        if (d.isValid())
            return d;
    }
    return {};
}

bool isTrue(const QString& text)
{
    const QString t = text.trimmed().toUpper();
    // Any other text, "2" or an empty one included, counts as false.
    return t == u"1" || t == u"-1" || t == u"TRUE" || t == u"YES" || t == u"Y";
}

}  // namespace

void setEditorText(QWidget* editor, const QString& text)
{
    if (auto* le = qobject_cast<QLineEdit*>(editor)) {
        le->setText(text);
    } else if (auto* cb = qobject_cast<QComboBox*>(editor)) {
        // An entry with exactly this text is chosen; an editable box shows the text as it is.
        int i = cb->findText(text, Qt::MatchExactly);
        // A fixed list gets a second search without regard to case or outer blanks; if that fails
        // too, index -1 leaves nothing chosen.
        if (i < 0 && !cb->isEditable())
            i = cb->findText(text.trimmed(), Qt::MatchFixedString);
        // Must come before setEditText, as choosing an entry also changes the text of an editable
        // box.
        cb->setCurrentIndex(i);
        if (cb->isEditable())
            cb->setEditText(text);
    } else if (auto* de = qobject_cast<QDateTimeEdit*>(editor)) {
        QDate d = parseDate(text);
        // Empty or unreadable text shows the program's date, or today's if that is not valid.
        if (!d.isValid())
            d = AppState.gdtAppDate.isValid() ? AppState.gdtAppDate : QDate::currentDate();
        de->setDate(d);
    } else if (auto* ds = qobject_cast<QDoubleSpinBox*>(editor)) {
        ds->setValue(fig::value(text));
    } else if (auto* sp = qobject_cast<QSpinBox*>(editor)) {
        // Rounded to the nearest whole number: 2.5 sets 3.
        sp->setValue(qRound(fig::value(text)));
    } else if (auto* pt = qobject_cast<QPlainTextEdit*>(editor)) {
        pt->setPlainText(text);
    } else if (auto* bt = qobject_cast<QAbstractButton*>(editor); bt && bt->isCheckable()) {
        bt->setChecked(isTrue(text));
    } else if (editor) {
        const QMetaProperty p = editor->metaObject()->userProperty();
        if (p.isValid())
            p.write(editor, text);
    }
}

QString editorText(QWidget* editor)
{
    if (auto* le = qobject_cast<QLineEdit*>(editor))
        return le->text();
    if (auto* cb = qobject_cast<QComboBox*>(editor))
        return cb->currentText();
    if (auto* de = qobject_cast<QDateTimeEdit*>(editor))
        return de->date().toString(dateFormat());
    // cleanText leaves out the prefix and suffix the box displays.
    if (auto* ds = qobject_cast<QDoubleSpinBox*>(editor))
        return ds->cleanText();
    if (auto* sp = qobject_cast<QSpinBox*>(editor))
        return sp->cleanText();
    if (auto* pt = qobject_cast<QPlainTextEdit*>(editor))
        return pt->toPlainText();
    if (auto* bt = qobject_cast<QAbstractButton*>(editor); bt && bt->isCheckable())
        return bt->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (editor) {
        const QMetaProperty p = editor->metaObject()->userProperty();
        if (p.isValid())
            return p.read(editor).toString();
    }
    return {};
}

}  // namespace GridCellEditor::detail
