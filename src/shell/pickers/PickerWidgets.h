#pragma once
// Small helpers the picker windows share: the selection pointer, dragging a window by its
// background, centring in the work area, buttons and showing a window opened by key.

#include "core/ui/WindowRegistry.h"

#include <QAbstractItemView>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <memory>

class QBoxLayout;
class QFrame;
class QMouseEvent;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class frmInitialize;

namespace pickers {

// One thin frame of the selection pointer (hidden until placed).
QFrame* MakePointerFrame(QWidget* host);
// Lays the two frames over the top and bottom edge of the list's current row when it is the
// selected one; hides them otherwise. Narrower by the scroll bar when the list holds 14 rows or
// more.
void PlacePointer(QWidget* host, QTreeWidget* list, QFrame* top, QFrame* bottom);
// Makes row the list's current row and its only selected one, in view; nullptr leaves neither.
// The row the pointer outlines and the focus marks is then always the one Enter takes and the
// arrows move on from.
void ChooseRow(QTreeWidget* list, QTreeWidgetItem* row, QAbstractItemView::ScrollHint hint = QAbstractItemView::EnsureVisible);
// Whatever makes a row current from now on (the keyboard coming into the list included) selects
// it as well.
void KeepCurrentSelected(QTreeWidget* list);

QPushButton* AddButton(QWidget* host, QBoxLayout* row, const char* name, const char* caption);

// Centres the window in the main window's work area, moved by dx and dy twips.
void CentreInWorkArea(QWidget* w, int dxTwips = 0, int dyTwips = 0);

// Dragging a window by its background: call from mousePressEvent and mouseMoveEvent.
void DragPress(QWidget* w, QMouseEvent* e, QPoint& from);
void DragMove(QWidget* w, QMouseEvent* e, const QPoint& from);

// A request to open a window of another area by its class name.
sd::OpenRequest Request(const QString& windowClass);

// Shows and activates a window that a registered opener returned (nothing for nullptr).
void ShowOpened(QWidget* w);

// The progress window of a full load: "Loading <count> <what>. Please wait....".
class LoadProgress {
public:
    LoadProgress(int count, const QString& what);
    ~LoadProgress();
    void advance(int done);  // repaints now and then, not per row

private:
    std::unique_ptr<frmInitialize> window_;
    QPointer<QWidget> previous_;  // the active window before the progress showed
};

}  // namespace pickers
