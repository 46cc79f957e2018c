#pragma once
// The keys of a window in one table (voucher windows, the receipt window): what each key does,
// the right it needs and the caption of the button it stands for, which may change while Shift or
// Ctrl is held.
//
//   keys_.add(Qt::Key_F7, [this](Held) { cmdcancel(); }).needs(mdlRights::Cancel)
//       .names(cmdcancel_, [](Held held) { return held & Qt::ShiftModifier ? "Delete [F7]" : "Cancel [F7]"; });
//   keyPressEvent: if (keys_.keyPress(e)) return;   keyReleaseEvent: keys_.keyRelease(e);

#include <QDate>
#include <QPointer>
#include <QString>
#include <QVector>
#include <functional>

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace sdui {

struct WindowKey {
    using Held = Qt::KeyboardModifiers;  // Shift, Ctrl and Alt as they are held

    int key = 0;                            // Qt::Key
    std::function<void(Held held)> run;     // what the key does
    int right = 0;                          // the mdlRights action it needs, 0 for none
    QPointer<QAbstractButton> button;       // the button whose caption names the key
    std::function<QString(Held held)> caption;
    // False leaves the key to the control that has the focus (a combo keeps its PageUp).
    std::function<bool(Held held)> applies;

    WindowKey& needs(int action) { right = action; return *this; }
    WindowKey& names(QAbstractButton* b, std::function<QString(Held held)> text);
    WindowKey& onlyWhen(std::function<bool(Held held)> test) { applies = std::move(test); return *this; }
};

class KeyTable {
public:
    // The window's voucher type and date, for the rights of the keys.
    std::function<QString()> formKey;
    std::function<QDate()> voucherDate;

    // The row of key, to be completed with needs / names / onlyWhen.
    WindowKey& add(int key, std::function<void(WindowKey::Held held)> run);
    // A key that stands for a control: it does run only while the control is enabled.
    WindowKey& addWhileEnabled(int key, const QWidget* control, std::function<void()> run);
    // A button whose caption follows the keys held without a key of the table naming it.
    void names(QAbstractButton* button, std::function<QString(WindowKey::Held held)> caption);
    const WindowKey* find(int key) const;

    // Refreshes the captions for the keys held, then runs the key's row. True when the table
    // took the key (a key refused for want of the right is taken too, after the refusal is told).
    bool keyPress(const QKeyEvent* e);
    void keyRelease(const QKeyEvent* e);

    // Each button's caption for the modifiers held (none: the captions at rest).
    void refreshCaptions(WindowKey::Held held = {}) const;

    // Every button of the window whose caption names a key ("Print [F6]", "Refresh (F8)") that no
    // row takes yet gets a row clicking it while it is enabled: a key the window shows works from
    // any of its controls, grid editors included. The window's table is then found by of().
    void takeButtonKeys(QWidget* window);
    static const KeyTable* of(const QWidget* window);
    // How many keys the table has run (a test sees a key reach the window).
    int runs() const { return runs_; }
    // The plain key a caption names ("Print [F6]" gives F6), 0 when none.
    static int keyNamedIn(const QString& caption);

    // The modifiers held once the key is done: a modifier's own press counts it held, its own
    // release no longer (the event still reports it).
    static WindowKey::Held heldOf(const QKeyEvent* e);

private:
    QVector<WindowKey> keys_;
    int runs_ = 0;
};

}  // namespace sdui
