/*
 * Looks a pressed key up in a list of rows and runs the action found, after an optional
 * applicability test and a permission check. Press and release both work out the held modifiers
 * first and rewrite the captions of bound buttons. A window's own rows belong before
 * takeButtonKeys, which fills in only keys that have no row yet.
 */
#include "core/ui/KeyTable.h"

#include "core/users/Permission.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QKeySequence>
#include <QRegularExpression>
#include <QWidget>

namespace sdui {

WindowKey& WindowKey::names(QAbstractButton* b, std::function<QString(Held held)> text)
{
    button = b;
    caption = std::move(text);
    return *this;
}

WindowKey& KeyTable::addWhileEnabled(int key, const QWidget* control, std::function<void()> run)
{
    return add(key, [c = QPointer<const QWidget>(control), run = std::move(run)](WindowKey::Held) {
        if (c && c->isEnabled())
            run();
    });
}

WindowKey& KeyTable::add(int key, std::function<void(WindowKey::Held held)> run)
{
    // The returned reference points into keys_, and a later append may move the rows, so needs,
    // names and onlyWhen must be chained before another row is added.
    keys_.append(WindowKey{});
    WindowKey& k = keys_.last();
    k.key = key;
    k.run = std::move(run);
    return k;
}

void KeyTable::names(QAbstractButton* button, std::function<QString(WindowKey::Held held)> caption)
{
    // The row keeps key 0, which find() skips, so it takes part in caption refreshes but can never
    // be run.
    keys_.append(WindowKey{});
    keys_.last().names(button, std::move(caption));
}

const WindowKey* KeyTable::find(int key) const
{
    for (const WindowKey& k : keys_)
        if (k.key && k.key == key)
            return &k;
    return nullptr;
}

WindowKey::Held KeyTable::heldOf(const QKeyEvent* e)
{
    WindowKey::Held held = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // Example: releasing Shift while Ctrl is down arrives as Shift+Ctrl; own is Shift, so the
    // result is Ctrl alone.
    Qt::KeyboardModifier own = Qt::NoModifier;
    switch (e->key()) {
    case Qt::Key_Shift: own = Qt::ShiftModifier; break;
    case Qt::Key_Control: own = Qt::ControlModifier; break;
    case Qt::Key_Alt: own = Qt::AltModifier; break;
    default: return held;
    }
    if (e->type() == QEvent::KeyPress)
        held |= own;
    else if (e->type() == QEvent::KeyRelease)
        held &= ~own;
    return held;
}

bool KeyTable::keyPress(const QKeyEvent* e)
{
    const WindowKey::Held held = heldOf(e);
    refreshCaptions(held);
    const WindowKey* k = find(e->key());
    if (!k || (k->applies && !k->applies(held)))
        return false;
    // A refused key returns true without counting as a run, so the caller does not pass it on to
    // the focused control.
    if (k->right && !mdlControlManager::CheckPermission(k->right, formKey ? formKey() : QString(), false,
                                                        voucherDate ? voucherDate() : QDate()))
        return true;
    ++runs_;
    if (k->run)
        k->run(held);
    return true;
}

int KeyTable::keyNamedIn(const QString& caption)
{
    // A key held with Shift or Ctrl ("[Shift+F3]") is its plain key's row, under a caption of its own.
    static const QRegularExpression named(QStringLiteral("[\\[(](F\\d{1,2})[\\])]"));
    const auto m = named.match(caption);
    if (!m.hasMatch())
        return 0;
    const QKeySequence seq(m.captured(1));
    return seq.isEmpty() ? 0 : seq[0].key();
}

void KeyTable::takeButtonKeys(QWidget* window)
{
    // The property holds this table's address, not a copy, so the table must neither move nor be
    // destroyed while of() can still be asked.
    window->setProperty("sdKeyTable", QVariant::fromValue(reinterpret_cast<quintptr>(this)));
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        const int key = keyNamedIn(b->text());
        if (key == 0 || find(key))
            continue;
        add(key, [b = QPointer<QAbstractButton>(b)](WindowKey::Held) {
            if (b && b->isEnabled() && b->isVisible())
                b->click();
        });
    }
}

const KeyTable* KeyTable::of(const QWidget* window)
{
    const QVariant v = window ? window->property("sdKeyTable") : QVariant();
    return v.isValid() ? reinterpret_cast<const KeyTable*>(v.value<quintptr>()) : nullptr;
}

void KeyTable::keyRelease(const QKeyEvent* e)
{
    refreshCaptions(heldOf(e));
}

void KeyTable::refreshCaptions(WindowKey::Held held) const
{
    for (const WindowKey& k : keys_)
        if (k.button && k.caption)
            k.button->setText(k.caption(held));
}

}  // namespace sdui
