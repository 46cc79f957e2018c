/*
 * Converts between twips and pixels by the primary screen's logical dpi, and measures the work
 * area left after the hook's margins. The hook is one shared slot that is asked anew at each
 * measurement.
 */
#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace sd::screen {

double TwipsPerPixel()
{
    // A screen can be asked for only under a QGuiApplication; a program without one counts as 96
    // dpi.
    const QScreen* s = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen()
                                                                                    : nullptr;
    const double dpi = s ? s->logicalDotsPerInch() : 96.0;
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

// Above 2880 dpi the rounding would give 0, which a caller could not divide by.
int TwipsPerPixelInt() { return std::max(1, int(std::lround(TwipsPerPixel()))); }

int TwipsToPixels(double twips) { return int(std::lround(twips / TwipsPerPixel())); }

double PixelsToTwips(int pixels) { return pixels * TwipsPerPixel(); }

}  // namespace sd::screen

namespace mdlPrinter {

namespace {
WorkAreaHook& hookRef()
{
    static WorkAreaHook hook;
    return hook;
}

QSize workArea()
{
    const QScreen* s = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen()
                                                                                    : nullptr;
    QSize size = s ? s->availableGeometry().size() : QSize(1024, 768);
    if (hookRef()) {
        const QMargins m = hookRef()();
        // Margins of 60 at the top and 20 at the bottom turn 1024 x 768 into 1024 x 688; oversized
        // margins stop at 0.
        size = QSize(std::max(0, size.width() - m.left() - m.right()), std::max(0, size.height() - m.top() - m.bottom()));
    }
    return size;
}
}  // namespace

WorkAreaHook SetWorkAreaHook(WorkAreaHook hook)
{
    WorkAreaHook previous = std::move(hookRef());
    hookRef() = std::move(hook);
    return previous;
}

double GetWorkAreaWidth() { return sd::screen::PixelsToTwips(workArea().width()); }
double GetWorkAreaHeight() { return sd::screen::PixelsToTwips(workArea().height()); }

}  // namespace mdlPrinter
