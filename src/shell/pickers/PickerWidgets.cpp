/*
 * Keeps a list's current and selected row the same and outlines it with two thin frames, and adds
 * window dragging, opening and load progress. ChooseRow sets both states, KeepCurrentSelected
 * calls it when a current row is not selected, and PlacePointer draws only where both agree.
 * Nothing here redraws the outline by itself, so PlacePointer has to be called again after the row
 * or the scroll position changes.
 */
#include "shell/pickers/PickerWidgets.h"

#include "core/ui/Controls.h"
#include "core/ui/WorkArea.h"
#include "core/ui/frmInitialize.h"
#include "platform/Screen.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

namespace pickers {

QFrame* MakePointerFrame(QWidget* host)
{
    auto* f = new QFrame(host);
    f->setFixedHeight(2);
    f->setStyleSheet(QStringLiteral("background: red"));
    f->hide();
    return f;
}

void PlacePointer(QWidget* host, QTreeWidget* list, QFrame* top, QFrame* bottom)
{
    QTreeWidgetItem* row = list ? list->currentItem() : nullptr;
    if (!row || !row->isSelected() || !list->isVisible()) {
        top->hide();
        bottom->hide();
        return;
    }
    const QRect r = list->visualItemRect(row);
    // visualItemRect counts from the viewport, so its origin is mapped to host, which must be an
    // ancestor of the list.
    const QPoint origin = list->viewport()->mapTo(host, QPoint(0, 0));
    // At 15 twips to the pixel the integer division takes off 16 pixels.
    const int width = list->width() - (list->topLevelItemCount() >= 14 ? 250 / sd::screen::TwipsPerPixelInt() : 0);
    top->setGeometry(list->x(), origin.y() + r.top(), width, 2);
    bottom->setGeometry(list->x(), origin.y() + r.bottom(), width, 2);
    for (QFrame* f : {top, bottom}) {
        f->show();
        f->raise();
    }
}

void ChooseRow(QTreeWidget* list, QTreeWidgetItem* row, QAbstractItemView::ScrollHint hint)
{
    if (!list)
        return;
    if (!row) {
        list->clearSelection();
        list->setCurrentItem(nullptr);
        return;
    }
    list->setCurrentItem(row, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    list->scrollToItem(row, hint);
}

void KeepCurrentSelected(QTreeWidget* list)
{
    QObject::connect(list, &QTreeWidget::currentItemChanged, list, [list](QTreeWidgetItem* row) {
        // ChooseRow makes the same row current again, which is no change and so does not fire this
        // signal a second time.
        if (row && !row->isSelected())
            ChooseRow(list, row);
    });
}

QPushButton* AddButton(QWidget* host, QBoxLayout* row, const char* name, const char* caption)
{
    auto* b = new QPushButton(QString::fromLatin1(caption), host);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    row->addWidget(b);
    return b;
}

void CentreInWorkArea(QWidget* w, int dxTwips, int dyTwips) { sd::ui::CentreInWorkArea(w, dxTwips, dyTwips); }

void DragPress(QWidget* w, QMouseEvent* e, QPoint& from)
{
    // from holds the pointer's offset inside the window frame: pressed at x 500 with the frame at
    // 400 it is 100, and a move to 520 puts the frame at 420.
    if (e->button() == Qt::LeftButton)
        from = e->globalPosition().toPoint() - w->frameGeometry().topLeft();
}

void DragMove(QWidget* w, QMouseEvent* e, const QPoint& from)
{
    if (e->buttons() & Qt::LeftButton)
        w->move(e->globalPosition().toPoint() - from);
}

sd::OpenRequest Request(const QString& windowClass)
{
    sd::OpenRequest req;
    req.windowClass = windowClass;
    return req;
}

void ShowOpened(QWidget* w)
{
    if (!w)
        return;
    w->show();
    w->activateWindow();
}

LoadProgress::LoadProgress(int count, const QString& what)
    : window_(std::make_unique<frmInitialize>()), previous_(QApplication::activeWindow())
{
    window_->lblCAption->setText(QStringLiteral("Loading %1 %2. Please wait....").arg(count).arg(what));
    // A range of 0 to 0 would turn the bar into a busy indicator, so a count of 0 leaves the range
    // alone.
    if (count > 0)
        window_->prg->setRange(0, count);
    window_->show();
}

LoadProgress::~LoadProgress()
{
    // The progress window took the keyboard when it showed; the window the user was working in
    // gets it back, whether or not the window system hands it on.
    window_.reset();
    if (previous_ && previous_->isVisible())
        previous_->activateWindow();
}

void LoadProgress::advance(int done)
{
    // With 1200 rows the bar moves at 500, 1000 and 1200; the maximum is tested so that the last
    // step shows.
    if (done % 500 == 0 || done == window_->prg->maximum())
        window_->step(done);
}

}  // namespace pickers
