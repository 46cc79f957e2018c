#pragma once
// The grid print's progress window: a small box over the program reading "Printing Page i of n",
// shown without taking the focus. A print cannot be stopped from it.

namespace printing {

// (0, total) opens it with the bar at 0 and no text, (i, total) moves it to page i and repaints at
// once, (-1, total) closes it. Without a window system it does nothing.
void ShowPrintProgress(int page, int total);

}  // namespace printing
