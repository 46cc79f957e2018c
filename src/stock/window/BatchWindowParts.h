#pragma once
// What the batch windows' boxes share: a caption beside its box, and an item box whose typed
// letter or digit opens the item picker.

#include "shell/pickers/frmSubWindow.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace stockui {

// A caption and its box side by side in a grid, the caption's Alt letter leading to the box.
inline void captioned(QGridLayout* g, int r, int c, const QString& caption, QWidget* w)
{
    auto* l = new QLabel(caption);
    l->setBuddy(w);
    g->addWidget(l, r, c);
    g->addWidget(w, r, c + 1);
}

// For an item box's event: a letter or digit typed opens the picker with it (true: the key is
// taken); the focus coming back takes the picker's choice through take.
template <typename Take>
bool itemBoxEvent(QLineEdit* box, QEvent* e, const QString& layoutKey, Take take)
{
    if (e->type() == QEvent::FocusIn) {
        take();
        return false;
    }
    if (e->type() != QEvent::KeyPress)
        return false;
    const auto* k = static_cast<QKeyEvent*>(e);
    const QString t = k->text();
    if (t.size() != 1 || t.at(0).unicode() >= 128 || !t.at(0).isLetterOrNumber() ||
        (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    frmSubWindow::instance().OpenFor(box, layoutKey, t.toUpper());
    return true;
}

}  // namespace stockui
