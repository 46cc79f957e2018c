#include "core/ui/WorkArea.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace sd::ui {

void FillWorkArea(QWidget* window)
{
    auto* sub = window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
    if (!sub || sub->isMaximized() || sub->isMinimized())
        return;
    QMdiArea* area = sub->mdiArea();
    if (!area)
        return;
    sub->move(0, 0);
    sub->resize(area->viewport()->size());
}

namespace {

class FillOnShow : public QObject {
public:
    explicit FillOnShow(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Show && !event->spontaneous())
            FillWorkArea(window_);
        return false;
    }

private:
    QWidget* window_;
};

}  // namespace

void FillWorkAreaWhenShown(QWidget* window)
{
    if (window)
        new FillOnShow(window);
}

void KeepInWorkArea(QWidget* window)
{
    auto* sub = window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    if (!area || sub->isMaximized() || sub->isMinimized())
        return;
    const QSize room = area->viewport()->size();
    sub->resize(sub->size().boundedTo(room));
    sub->move(qBound(0, sub->x(), room.width() - sub->width()), qBound(0, sub->y(), room.height() - sub->height()));
}

void BringToFront(QWidget* window, QWidget* focus)
{
    if (!window)
        return;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()); sub && sub->mdiArea()) {
        if (sub->isMinimized())
            sub->showNormal();
        sub->show();
        sub->mdiArea()->setActiveSubWindow(sub);
    } else {
        window->show();
        window->raise();
    }
    window->window()->activateWindow();
    auto usable = [window](QWidget* c) {
        return c && c != window && window->isAncestorOf(c) && c->isVisibleTo(window) && c->isEnabled();
    };
    QWidget* target = usable(focus) ? focus : window->focusWidget();
    if (!usable(target)) {
        target = nullptr;
        for (QWidget* c = window->nextInFocusChain(); c && c != window && !target; c = c->nextInFocusChain())
            if (usable(c) && (c->focusPolicy() & Qt::TabFocus))
                target = c;
    }
    (target ? target : window)->setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace sd::ui
