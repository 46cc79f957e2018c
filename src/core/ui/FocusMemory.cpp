/*
 * Acts on ActivationChange events alone: a deactivated window stores its focused descendant, and
 * the next activation focuses that control once and forgets it.
 */
#include "core/ui/FocusMemory.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace sdui {

void FocusMemory::changed(QWidget* window, const QEvent* e)
{
    if (e->type() != QEvent::ActivationChange)
        return;
    if (!window->isActiveWindow()) {
        QWidget* f = QApplication::focusWidget();
        if (f && window->isAncestorOf(f))
            control_ = f;
    } else if (control_) {
        control_->setFocus();
        control_ = nullptr;
    }
}

}  // namespace sdui
