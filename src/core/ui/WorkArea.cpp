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

}  // namespace sd::ui
