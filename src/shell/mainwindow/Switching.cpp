// The switch between the two companies of the transformation pairing.
#include "shell/mainwindow/frmMDIMain.h"

#include "core/AppState.h"
#include "core/db/Connections.h"
#include "core/users/Login.h"
#include "platform/Messages.h"
#include "shell/explorer/frmExplorer.h"
#include "shell/pickers/frmLedgerSubWindow.h"
#include "shell/pickers/frmSubWindow.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QStyle>
#include <QToolBar>

namespace {
// The destination that is this company itself: nothing to switch to.
const QString kOwnCompany = QStringLiteral("<OWN COMPANY>");
// The toolbar images of the two sides.
constexpr int kSourceImage = 28, kDestinationImage = 29;

// Looks the action up by object name; the result is null when the toolbar has none, so callers
// test it.
QAction* switchAction(QToolBar* bar) { return bar->findChild<QAction*>(QStringLiteral("tblSwitch")); }

// Keeps the image number as a property and sets the matching arrow: 28 gives the right arrow, 29
// the left.
void showSide(QToolBar* bar, int image)
{
    QAction* a = switchAction(bar);
    if (!a)
        return;
    a->setProperty("Image", image);
    a->setIcon(bar->style()->standardIcon(image == kSourceImage ? QStyle::SP_ArrowRight : QStyle::SP_ArrowLeft));
}
}  // namespace

void frmMDIMain::ShowSwitchButton()
{
    if (QAction* a = switchAction(tblMain))
        a->setVisible(AppState.gblnTransTransform && !AppState.gstrSourceCompany.isEmpty() &&
                      !AppState.gstrDestCompany.isEmpty());
}

// Moves the session to the other company of the pair. The open windows must all agree to close
// first; then the connection is moved, and only after a successful move are the views rebuilt,
// because they show the open company's data.
void frmMDIMain::SwitchDatabase()
{
    const QString source = AppState.gstrSourceCompany, dest = AppState.gstrDestCompany;
    // switching_ blocks a second run while this one waits in a message box or a closing window,
    // where events are still handled.
    if (source.isEmpty() || dest.isEmpty() || switching_)
        return;
    QAction* button = switchAction(tblMain);
    switching_ = true;
    if (button)
        button->setEnabled(false);
    // Undoes the guard and the disabled button; each way out from here on has to call it, or
    // switching would stay blocked.
    const auto done = [this, button] {
        switching_ = false;
        if (button)
            button->setEnabled(true);
    };
    // A window that keeps its unsaved work keeps the program where it is.
    if (!CloseAllWindows()) {
        done();
        return;
    }
    // Case is ignored: with SHOP1 open and shop1 as source, the target is the destination. From
    // any company other than the source, the target is the source.
    const bool toSource = gstrDatabaseName.compare(source, Qt::CaseInsensitive) != 0;
    if (!toSource && dest == kOwnCompany) {
        sd::MsgBox(QStringLiteral("Please relogin. unable to authenticate"), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
        done();
        // exitProgram() sets ending_, so the close() that follows skips the exit question in
        // closeEvent().
        exitProgram();
        close();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString message;
    const bool moved = mdlLogin::SwitchCompany(sd::currentServer(), toSource ? source : dest, &message);
    if (moved) {
        showSide(tblMain, toSource ? kSourceImage : kDestinationImage);
        explorer_->InitExplorer();
        ApplyExplorerVisibility();
        explorer_->ScreenSet();
        // The pickers list the new company's items and parties.
        if (frmSubWindow::exists())
            frmSubWindow::instance().cmdREfresh_Click();
        frmLedgerSubWindow::destroy();
        RefreshStatusBar();
        ShowTansactionView();
    }
    // The cursor is restored and the button enabled before a failure is reported, so the message
    // box does not appear under the wait cursor.
    QApplication::restoreOverrideCursor();
    done();
    if (!moved)
        sd::MsgBox(message, sd::MsgButtons::Ok, sd::MsgIcon::Critical);
}
