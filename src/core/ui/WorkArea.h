#pragma once
// Windows that take the whole work area of the main window: placed at its top left and sized to
// it when they are shown there (a window shown on its own keeps its size).

class QWidget;

namespace sd::ui {

void FillWorkArea(QWidget* window);

// Fills the work area each time the program (not the window system) shows the window.
void FillWorkAreaWhenShown(QWidget* window);

}  // namespace sd::ui
