#pragma once
// The main window's work area as windows meet it: windows that take the whole of it (placed at
// its top left and sized to it when they are shown there; a window shown on its own keeps its
// size), windows kept inside it, and a window brought back to the front.

class QWidget;

namespace sd::ui {

void FillWorkArea(QWidget* window);
// Moves a window in its frame to the work area's top left, its size kept.
void PlaceAtWorkAreaTop(QWidget* window);

// Fills the work area each time the program (not the window system) shows the window.
void FillWorkAreaWhenShown(QWidget* window);

// A window of its own (not in a frame of the main window) placed at the top left of the screen,
// as large as the main window's work area with its own caption and borders, each time the program
// shows it.
void CoverWorkAreaWhenShown(QWidget* window);

// Moves a window in the main window's work area so that it lies inside it, at most as large as
// the work area (a window shown on its own is left where it is).
void KeepInWorkArea(QWidget* window);

// Centres a window of its own in the main window's work area, moved by dx and dy twips.
void CentreInWorkArea(QWidget* window, int dxTwips = 0, int dyTwips = 0);

// Shows a window, in its frame in the main window or on its own, in front of the others, and
// gives the keyboard to focus when that can take it, else to the control the window last had,
// else to its first control.
void BringToFront(QWidget* window, QWidget* focus = nullptr);

}  // namespace sd::ui
