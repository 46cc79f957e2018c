#pragma once
// Screen measures: twips (1440 to the inch) as the windows give sizes, and the main window's
// work area.

#include <QMargins>
#include <functional>

namespace sd::screen {

// Twips per pixel on the primary screen (15 at 96 dpi).
double TwipsPerPixel();
// The same rounded to whole pixels, for layouts given in twips.
int TwipsPerPixelInt();
int TwipsToPixels(double twips);
double PixelsToTwips(int pixels);

}  // namespace sd::screen

namespace mdlPrinter {

// The room the main window's own bars take from the screen's free area (caption and menu,
// status bar, a docked toolbar on whichever side), so that what is left is the main window's
// work area; set by the main window while it is open.
using WorkAreaHook = std::function<QMargins()>;
WorkAreaHook SetWorkAreaHook(WorkAreaHook hook);  // returns the previous hook

// Width and height in twips of the area where the windows are centred or sized: the primary
// screen's available geometry less what the hook gives.
double GetWorkAreaWidth();
double GetWorkAreaHeight();

}  // namespace mdlPrinter
