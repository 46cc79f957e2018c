#include "core/ui/WorkArea.h"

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

}  // namespace sd::ui
