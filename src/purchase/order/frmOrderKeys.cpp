// The order window's keys: its rows of the voucher key table and the caption of the cancel button.
#include "purchase/order/frmOrder.h"

#include "core/db/Connections.h"
#include "core/ui/DropQuestions.h"
#include "platform/Messages.h"
#include "platform/Screen.h"
#include "purchase/order/OrderLines.h"
#include "shell/pickers/frmSubWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

using namespace orders;

namespace {
// With no focus widget at all the casts receive null and the answer is false.
bool focusInList()
{
    QWidget* focus = QApplication::focusWidget();
    return qobject_cast<QListWidget*>(focus) || qobject_cast<QComboBox*>(focus);
}
}  // namespace

// Run this after buildLayout, because the cancel button's pointer is handed over here. The
// handlers read the order and the buttons at the moment a key is pressed.
void frmOrder::buildKeys()
{
    using Held = voucher::WindowKey::Held;
    const auto shift = [](Held held) { return bool(held & Qt::ShiftModifier); };
    keys_.add(Qt::Key_F2, [this, shift](Held held) {
        if (!shift(held))
            cboSalesMan->setFocus();
    });
    keys_.add(Qt::Key_F3, [this, shift](Held held) { FillBillList(shift(held)); });
    keys_.add(Qt::Key_F4, [this](Held) {
        if (focusInList())
            return;
        int i = tabSales->currentIndex();
        // Steps to the next visible tab and wraps at the end. From tab 2 it passes the hidden tab
        // 3 and stops at 4; from the last tab it returns to 0.
        do
            i = (i + 1) % tabSales->count();
        while (!tabSales->isTabVisible(i));
        tabSales->setCurrentIndex(i);
    });
    keys_.add(Qt::Key_F5, [this](Held) {
        // The key does not pass through the button, so the button's state is tested here. After an
        // import the button is disabled and F5 does nothing either.
        if (cmdSave_->isEnabled())
            cmdSave();
    });
    keys_.add(Qt::Key_F6, [this](Held) {
        if (cmdPrint_->isEnabled()) {
            // Taking the focus first makes the box being typed in lose it before printing starts.
            cmdPrint_->setFocus();
            cmdPrint();
        }
    });
    keys_
        .add(Qt::Key_F7,
             [this](Held) {
                 if (cmdcancel_->isEnabled())
                     cmdcancel();
             })
        .names(cmdcancel_, [this, shift](Held held) {
            return shift(held) || v_.Cancelled ? QStringLiteral("Delete [F7]") : QStringLiteral("Cancel [F7]");
        });
    keys_.add(Qt::Key_F8, [this](Held) { cmdREfresh(); });
    keys_.add(Qt::Key_F9, [this](Held) {
        if (QApplication::focusWidget() == msg)
            return;
        readHeader();
        msg->setFocus();
        const int row = OrderLines(sd::gcnCompany(), v_, s_, vch_).RowAfterPricedLines();
        // The row is capped at the last one in the grid: with 10 rows, a result of 10 becomes 9.
        msg->setCurrentCell(qMin(row, msg->rowCount() - 1), colItemCode);
    });
    keys_.add(Qt::Key_F10, [this](Held) {
        if (dtpVchDate->isEnabled())
            dtpVchDate->setFocus();
    });
    keys_.add(Qt::Key_F11, [this](Held) {
        // The value read is the state before the toggle, so true means the column is now being
        // shown and needs its width and caption, which kCaptions does not supply.
        const bool hidden = msg->isColumnHidden(colPRate);
        msg->setColumnHidden(colPRate, !hidden);
        if (hidden) {
            msg->setColumnWidth(colPRate, sd::screen::TwipsToPixels(1100));
            msg->setHorizontalHeaderItem(colPRate, new QTableWidgetItem(QStringLiteral("PRate")));
        }
    });
    keys_.add(Qt::Key_F12, [this](Held) { openPartyPicker(); });
    sdui::addStepping(keys_, {.step = [this](bool up) { UpdownInvoices(up); },
                              .enter = sd::MsgResult::No,
                              .quiet = focusInList});
    keys_.add(Qt::Key_Escape, [this](Held) {
        // While the picker window is visible, Escape leaves the order open. exists() is tested
        // first, so instance() is reached only when there is one.
        if (frmSubWindow::exists() && frmSubWindow::instance().isVisible())
            return;
        close();
    });
    // The keys the buttons show work from every control, grid editors too.
    keys_.takeButtonKeys(this);
}

void frmOrder::keyPressEvent(QKeyEvent* e)
{
    // A key the table does not take goes on to QWidget, which lets it travel to the parent.
    if (!keys_.keyPress(e))
        QWidget::keyPressEvent(e);
}

void frmOrder::keyReleaseEvent(QKeyEvent* e)
{
    keys_.keyRelease(e);
    QWidget::keyReleaseEvent(e);
}
