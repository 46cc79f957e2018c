/*
 * Sizes, places and activates windows relative to the main window's work area. A window inside a
 * QMdiSubWindow is moved through that frame and measured against the area's viewport; a window of
 * its own is measured against the work area reported in twips, converted to pixels. Sizing on show
 * works through an event filter that calls the same kind of function again at each show.
 */
#include "core/ui/WorkArea.h"

#include "platform/Screen.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QWindow>

namespace sd::ui {

namespace {
// The frame of a window in the main window's work area, unless maximised or minimised.
QMdiSubWindow* placedFrame(QWidget* window)
{
    auto* sub = window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
    return sub && sub->mdiArea() && !sub->isMaximized() && !sub->isMinimized() ? sub : nullptr;
}
}  // namespace

void FillWorkArea(QWidget* window)
{
    if (QMdiSubWindow* sub = placedFrame(window)) {
        sub->move(0, 0);
        sub->resize(sub->mdiArea()->viewport()->size());
    }
}

void PlaceAtWorkAreaTop(QWidget* window)
{
    if (QMdiSubWindow* sub = placedFrame(window))
        sub->move(0, 0);
}

namespace {

// Runs a sizing each time the program shows the window.
class OnShow : public QObject {
public:
    // The window is the parent, so the filter is deleted with it. Each call adds another filter,
    // so one call per window is enough.
    OnShow(QWidget* window, void (*size)(QWidget*)) : QObject(window), window_(window), size_(size)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Spontaneous show events come from the window system, as when a minimised window is
        // restored; they leave the user's size alone.
        if (watched == window_ && event->type() == QEvent::Show && !event->spontaneous())
            size_(window_);
        return false;
    }

private:
    QWidget* window_;
    void (*size_)(QWidget*);
};

void coverWorkArea(QWidget* window)
{
    const QSize work(sd::screen::TwipsToPixels(mdlPrinter::GetWorkAreaWidth()),
                     sd::screen::TwipsToPixels(mdlPrinter::GetWorkAreaHeight()));
    if (work.isEmpty())
        return;
    // The window system's caption and borders, or a caption's height while it has not said.
    QMargins frame = window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    if (frame.isNull())
        frame.setTop(window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window));
    window->move(0, 0);
    // The frame is taken off because resize sets the inner size: 1040 pixels of height with a
    // caption of 30 leave 1010.
    window->resize(work.shrunkBy(frame));
}

}  // namespace

void FillWorkAreaWhenShown(QWidget* window)
{
    if (window)
        new OnShow(window, FillWorkArea);
}

void CoverWorkAreaWhenShown(QWidget* window)
{
    if (window)
        new OnShow(window, coverWorkArea);
}

void KeepInWorkArea(QWidget* window)
{
    auto* sub = window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    if (!area || sub->isMaximized() || sub->isMinimized())
        return;
    const QSize room = area->viewport()->size();
    // Shrinking comes first because the position limits use the new size. Example: with room for
    // 800, a frame 300 wide at x 700 moves to 500.
    sub->resize(sub->size().boundedTo(room));
    sub->move(qBound(0, sub->x(), room.width() - sub->width()), qBound(0, sub->y(), room.height() - sub->height()));
}

// Uses the window's present size, so size it before the call. Example: a work area of 1000 pixels,
// a window of 400 and an offset of 150 twips at 15 per pixel give x 310; a result below zero
// becomes 0.
void CentreInWorkArea(QWidget* window, int dxTwips, int dyTwips)
{
    const int width = sd::screen::TwipsToPixels(mdlPrinter::GetWorkAreaWidth());
    const int height = sd::screen::TwipsToPixels(mdlPrinter::GetWorkAreaHeight());
    const int tw = sd::screen::TwipsPerPixelInt();
    window->move(qMax(0, (width - window->width()) / 2 + dxTwips / tw), qMax(0, (height - window->height()) / 2 + dyTwips / tw));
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
    // The wanted control comes first, then the one that last had the focus in this window, then
    // the first usable Tab stop, and at last the window itself.
    QWidget* target = usable(focus) ? focus : window->focusWidget();
    if (!usable(target)) {
        target = nullptr;
        // The focus chain is a ring through the whole top-level window, so the loop stops on
        // coming back to its start, and usable passes over controls outside this window.
        for (QWidget* c = window->nextInFocusChain(); c && c != window && !target; c = c->nextInFocusChain())
            if (usable(c) && (c->focusPolicy() & Qt::TabFocus))
                target = c;
    }
    (target ? target : window)->setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace sd::ui
