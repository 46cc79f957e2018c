#pragma once
// The control a window had the focus in when another window was activated gets it back when the
// window is active again (a picker or message closed over a grid editor returns to that editor).
// A window's changeEvent hands every activation change to it.

#include <QPointer>

class QEvent;
class QWidget;

namespace sdui {

class FocusMemory {
public:
    void changed(QWidget* window, const QEvent* e);

private:
    QPointer<QWidget> control_;
};

}  // namespace sdui
