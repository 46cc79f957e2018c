/*
 * Collects what is typed into a date box as plain text and turns it into a date only when the
 * typing ends. One event filter on the application does this for the date boxes, and the pending
 * text lives in dynamic properties of the box itself, so the filter holds no state. A first digit
 * starts the text, further characters extend it, and another key or loss of focus has it read,
 * checked against the box's limits and then set or refused.
 */
#include "core/ui/DateTyping.h"

#include "core/TypedDate.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>

namespace sdui {

namespace {

// The pending text; a missing or empty value means that no typing is under way.
const char* const kTyped = "sdTypedDate";
const char* const kTypedIn = "sdTypedDatePart";

QLineEdit* editOf(QDateEdit* box) { return box->findChild<QLineEdit*>(); }

QString typed(const QDateEdit* box) { return box->property(kTyped).toString(); }

void setTyped(QDateEdit* box, const QString& text)
{
    // An invalid QVariant removes the property, which ends the typing state.
    box->setProperty(kTyped, text.isEmpty() ? QVariant() : QVariant(text));
    if (QLineEdit* e = editOf(box); e && !text.isEmpty()) {
        // The box is not to read the text as it grows: it is read whole when it is left.
        const QSignalBlocker quiet(e);
        e->setText(text);
        e->setCursorPosition(int(text.size()));
    }
}

// The box shows its own date again.
void restore(QDateEdit* box)
{
    box->setProperty(kTyped, QVariant());
    if (QLineEdit* e = editOf(box))
        e->setText(box->locale().toString(box->date(), box->displayFormat()));
    box->interpretText();
}

sd::DatePart partOf(QDateTimeEdit::Section s)
{
    switch (s) {
    case QDateTimeEdit::MonthSection: return sd::DatePart::Month;
    case QDateTimeEdit::YearSection: return sd::DatePart::Year;
    default: return sd::DatePart::Day;
    }
}

// Reads what was typed into the box: true when it was a date the box takes (now its date).
bool take(QDateEdit* box)
{
    const QString text = typed(box);
    if (text.isEmpty())
        return true;
    const auto part = sd::DatePart(box->property(kTypedIn).toInt());
    const std::optional<QDate> date = sd::TypedDate(text, box->date(), part);
    QPointer<QDateEdit> guard(box);
    if (!date) {
        // The pending text is cleared before the message opens: the focus lost to the message
        // comes back into this function, which would otherwise refuse the same text twice.
        restore(box);
        sd::MsgBox(QStringLiteral("\"%1\" is no date. Type a date as 15122026, 15/12/2026 or 15-12-26.").arg(text),
                   sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return false;
    }
    // Both limits are themselves accepted. QDateEdit would silently ignore or clamp a date beyond
    // them, so the test comes before setDate.
    if (*date < box->minimumDate() || *date > box->maximumDate()) {
        restore(box);
        const QString format = box->displayFormat();
        sd::MsgBox(QStringLiteral("%1 is outside the dates this box takes (%2 to %3).")
                       .arg(date->toString(format), box->minimumDate().toString(format), box->maximumDate().toString(format)),
                   sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return false;
    }
    restore(box);
    // Restoring can emit the box's signals, and a slot may delete the box.
    if (guard)
        box->setDate(*date);
    return true;
}

bool startsTyping(const QKeyEvent* k)
{
    const QString t = k->text();
    return t.size() == 1 && t[0].isDigit() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

bool continuesTyping(const QKeyEvent* k)
{
    const QString t = k->text();
    return t.size() == 1 && (t[0].isLetterOrNumber() || QStringLiteral("/-. ").contains(t[0])) &&
           !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

class DateTyping : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::FocusOut)
            return false;
        auto* box = qobject_cast<QDateEdit*>(o);
        if (!box || box->isReadOnly() || !box->isEnabled())
            return false;
        if (e->type() == QEvent::FocusOut) {
            take(box);
            return false;
        }
        auto* k = static_cast<QKeyEvent*>(e);
        const QString text = typed(box);
        if (text.isEmpty()) {
            if (!startsTyping(k))
                return false;
            // Read before setTyped replaces the formatted date, because the current section
            // follows the cursor's place in it.
            box->setProperty(kTypedIn, int(partOf(box->currentSection())));
            setTyped(box, k->text());
            return true;
        }
        if (continuesTyping(k)) {
            setTyped(box, text + k->text());
            return true;
        }
        switch (k->key()) {
        case Qt::Key_Backspace:
            // With "15" pending, Backspace leaves "1"; a second one ends the typing and brings the
            // box's own date back.
            if (text.size() > 1)
                setTyped(box, text.chopped(1));
            else
                restore(box);
            return true;
        case Qt::Key_Escape:
            restore(box);
            return true;
        default:
            // Enter, Tab, an arrow: the text is read first; refused, the key stays here.
            return !take(box);
        }
    }
};

}  // namespace

void InstallDateTyping()
{
    // The application owns the filter, and the QPointer turns null when it is destroyed. Repeated
    // calls therefore add no second filter.
    static QPointer<DateTyping> filter;
    if (filter || !qApp)
        return;
    filter = new DateTyping(qApp);
    qApp->installEventFilter(filter);
}

}  // namespace sdui
