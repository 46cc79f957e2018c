#include "shell/mainwindow/frmMDIMain.h"

#include "companydb/LastEntry.h"
#include "companydb/window/CompanyTasks.h"
#include "core/AppState.h"
#include "core/CompanySettings.h"
#include "core/db/Connections.h"
#include "core/ui/Controls.h"
#include "core/ui/WorkArea.h"
#include "core/ui/LoginWindows.h"
#include "core/users/Login.h"
#include "core/users/Permission.h"
#include "platform/AppPaths.h"
#include "platform/Messages.h"
#include "platform/Registry.h"
#include "platform/Screen.h"
#include "platform/TextFile.h"
#include "platform/Tray.h"
#include "shell/explorer/frmExplorer.h"
#include "shell/mainwindow/Closing.h"
#include "shell/mainwindow/SiblingPrograms.h"
#include "shell/mainwindow/Wallpaper.h"
#include "shell/settings/frmOptions.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

namespace {

const QString kToolbarApp = QStringLiteral("StoreDesk63");
const QString kSettings = QStringLiteral("Settings");

frmMDIMain::LoginPrompt& loginSlot()
{
    static frmMDIMain::LoginPrompt p;
    return p;
}
frmMDIMain::ProgramEnd& endSlot()
{
    static frmMDIMain::ProgramEnd e;
    return e;
}

QPointer<frmMDIMain>& current()
{
    static QPointer<frmMDIMain> w;
    return w;
}

// The company the next login window shows chosen (after a company was created or restored).
QString& companyToChoose()
{
    static QString code;
    return code;
}

bool defaultLogin(QWidget* parent)
{
    QVector<mdlLogin::CompanyEntry> companies;
    try {
        if (mdlLogin::companyServices().listCompanies && sd::hasStartupConnection())
            companies = mdlLogin::companyServices().listCompanies(sd::gcnStartup());
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    frmLogin login(sd::currentServer(), companies, parent);
    // The company just made or restored, else the one in use: the login starts where the user left.
    login.chooseCompany(!companyToChoose().isEmpty() ? companyToChoose() : gstrDatabaseName);
    return login.exec() == QDialog::Accepted;
}

Qt::ToolBarArea areaOf(int pos)
{
    switch (pos) {
    case 2: return Qt::BottomToolBarArea;
    case 3: return Qt::LeftToolBarArea;
    case 4: return Qt::RightToolBarArea;
    default: return Qt::TopToolBarArea;
    }
}

int posOf(Qt::ToolBarArea area)
{
    switch (area) {
    case Qt::BottomToolBarArea: return 2;
    case Qt::LeftToolBarArea: return 3;
    case Qt::RightToolBarArea: return 4;
    default: return 1;
    }
}

// The frame of a child window follows the window: a window that closes (or hides) itself takes
// its frame along instead of leaving it empty, and Escape that the window leaves unused closes it.
// The window that was in front before it comes back when it goes.
class ChildFrame : public QObject {
public:
    ChildFrame(QMdiSubWindow* sub, QWidget* w) : QObject(sub), sub_(sub), w_(w)
    {
        sub->installEventFilter(this);
        w->installEventFilter(this);
    }
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if (obj == sub_ && ev->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(ev)->key() == Qt::Key_Escape &&
            static_cast<QKeyEvent*>(ev)->modifiers() == Qt::NoModifier) {
            sub_->close();
            return true;
        }
        // The frame gives up being in front as it starts to close, before it hides.
        if (obj == sub_ && ev->type() == QEvent::Close)
            previous_ = previousInFront();
        if (obj == sub_ && ev->type() == QEvent::Hide && !ev->spontaneous() && sub_->isHidden()) {
            QPointer<QMdiSubWindow> back = previous_ ? previous_.data() : previousInFront();
            previous_ = nullptr;
            if (back && back->isVisible() && back->widget())
                sd::ui::BringToFront(back->widget());
        }
        if (obj == w_ && ev->type() == QEvent::Hide && w_->isHidden() && sub_->isVisible() && !sub_->isMinimized())
            sub_->close();
        return false;
    }

private:
    // The window in front before this one, while this one is in front. Left to itself, the
    // keyboard would go to the next control in the main window's chain, bringing whichever
    // window holds it (the Explorer, as a rule) to the front.
    QMdiSubWindow* previousInFront() const
    {
        QMdiArea* area = sub_->mdiArea();
        const QWidget* focus = QApplication::focusWidget();
        if (!area || (area->activeSubWindow() != sub_ && !(focus && sub_->isAncestorOf(focus))))
            return nullptr;
        const QList<QMdiSubWindow*> history = area->subWindowList(QMdiArea::ActivationHistoryOrder);
        for (auto it = history.crbegin(); it != history.crend(); ++it)
            if (*it != sub_ && (*it)->isVisible() && !(*it)->isMinimized() && (*it)->widget())
                return *it;
        return nullptr;
    }

    QMdiSubWindow* sub_;
    QWidget* w_;
    QPointer<QMdiSubWindow> previous_;
};

}  // namespace

frmMDIMain* frmMDIMain::instance() { return current(); }

void shell::RebuildExplorer()
{
    if (frmMDIMain* m = frmMDIMain::instance()) {
        m->explorer()->InitExplorer();
        m->ApplyExplorerVisibility();
    }
}

frmMDIMain::LoginPrompt frmMDIMain::setLoginPrompt(LoginPrompt prompt)
{
    LoginPrompt old = std::move(loginSlot());
    loginSlot() = std::move(prompt);
    return old;
}

frmMDIMain::ProgramEnd frmMDIMain::setProgramEnd(ProgramEnd end)
{
    ProgramEnd old = std::move(endSlot());
    endSlot() = std::move(end);
    return old;
}

frmMDIMain::frmMDIMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMDIMain"));
    current() = this;
    mdiArea = new QMdiArea(this);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    mdiArea->setFrameShape(QFrame::NoFrame);
    mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setBackground(QColor(70, 90, 110));
    mdiArea->viewport()->installEventFilter(this);
    setCentralWidget(mdiArea);

    buildMenus();
    buildToolbar();
    buildStatusBar();
    loadWallpaper();
    ShowSwitchButton();

    // Toolbar: hidden, then shown as the user left it.
    tblMain->hide();
    const int pos = sd::registry::GetSetting(kToolbarApp, kSettings, QStringLiteral("ToolBarPos"), QStringLiteral("1")).toInt();
    addToolBar(areaOf(pos), tblMain);
    tblMain->setVisible(sd::registry::GetSetting(kToolbarApp, kSettings, QStringLiteral("ToolBar"), QStringLiteral("1")).toInt() == 1);

    explorer_ = new frmExplorer;
    explorer_->showWindow = [this](QWidget* w) { showChild(w); };
    explorer_->runCommand = [this](const QString& c) { RunCommand(c); };
    explorerSub_ = mdiArea->addSubWindow(explorer_);
    explorerSub_->setAttribute(Qt::WA_DeleteOnClose, false);
    explorerSub_->setWindowIcon(QIcon());
    ApplyExplorerVisibility();
    explorer_->ScreenSet();

    // The settings window offers the Explorer's entries and has it rebuilt after Apply.
    frmOptions::setHooks({[this] { return explorer_->lists().favourites.shown(); },
                          [this] {
                              const auto& l = explorer_->lists();
                              QStringList all;
                              for (const shell::ExplorerList* list : {&l.settings, &l.masters, &l.transactions, &l.analysis,
                                                                      &l.accounts, &l.reports, &l.userAdmin, &l.tools})
                                  all << list->shown();
                              return all;
                          },
                          [this](int skin) {
                              explorer_->SkinID = skin;
                              explorer_->InitExplorer();
                              ApplyExplorerVisibility();
                              explorer_->ScreenSet();
                              explorer_->FillListBox(false, true, QString());
                          }});
    mdlMain::setCompanySettingsLoadedHook([this] {
        explorer_->InitExplorer();
        ApplyExplorerVisibility();
        ShowTansactionView();
    });
    Module2::SetStatusMessageHook([this](const QString& text) { statusBar()->showMessage(text, 10000); });
    mdlLogin::setUserChangedHook([this] { RefreshStatusBar(); });
    // Windows that size or centre themselves by the work area take the room between the bars.
    previousWorkArea_ = mdlPrinter::SetWorkAreaHook([this] {
        const QScreen* s = QGuiApplication::primaryScreen();
        const QSize free = s ? s->availableGeometry().size() : size();
        const QSize room = mdiArea->viewport()->size();
        return QMargins(0, 0, free.width() - room.width(), free.height() - room.height());
    });
    qApp->installEventFilter(this);
    auto* closeChild = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4), this);
    connect(closeChild, &QShortcut::activated, this, [this] {
        if (QMdiSubWindow* sub = mdiArea->activeSubWindow(); sub && sub != explorerSub_)
            sub->close();
    });
    resize(1280, 800);
    if (QScreen* s = screen())
        setGeometry(s->availableGeometry());
    setWindowState(Qt::WindowMaximized);
    ShowTansactionView();
}

frmMDIMain::~frmMDIMain()
{
    frmOptions::setHooks({});
    qApp->removeEventFilter(this);
    mdlMain::setCompanySettingsLoadedHook({});
    Module2::SetStatusMessageHook({});
    mdlLogin::setUserChangedHook({});
    mdlPrinter::SetWorkAreaHook(std::move(previousWorkArea_));
}

void frmMDIMain::buildStatusBar()
{
    auto* bar = statusBar();
    bar->setObjectName(QStringLiteral("stbMain"));
    static const int widths[] = {0, 8, 14, 50, 20, 8};
    for (int i = 0; i < 6; ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("stbPanel%1").arg(i + 1));
        l->setFrameShape(QFrame::StyledPanel);
        l->setFrameShadow(QFrame::Sunken);
        l->setMinimumWidth(40);
        stbPanels[i] = l;
        if (i == 0) {
            l->setText(QStringLiteral("User:"));
            l->hide();
            continue;
        }
        bar->addWidget(l, widths[i]);
    }
    stbPanels[3]->setProperty("Key", QStringLiteral("SD"));
    stbPanels[3]->setText(QStringLiteral("StoreDesk 6.3 - retail, pharmacy and distribution accounts"));
    stbPanels[5]->setProperty("Key", QStringLiteral("InstType"));
    stbPanels[4]->setText(mdlSalesPrint::ReadWriteTextFile(sd::paths::resources() + QStringLiteral("/ServerName.ini"), true).trimmed());
    for (QLabel* l : stbPanels)
        l->installEventFilter(this);
    RefreshStatusBar();
}

void frmMDIMain::RefreshStatusBar()
{
    // The title and the status bar name the company open now, with its code.
    const QString company = mdlLogin::OpenCompanyText();
    setWindowTitle(QStringLiteral("StoreDesk 6.3") + (company.isEmpty() ? QString() : QStringLiteral(" - ") + company));
    stbPanels[1]->setText(AppState.gstrUserName);
    stbPanels[2]->setText(company);
    if (!AppState.gstrServerName.isEmpty())
        stbPanels[4]->setText(AppState.gstrServerName);
    stbPanels[5]->setText(AppState.gstrInstallType);
    for (QLabel* l : stbPanels)
        l->setToolTip(l->text());
}

void frmMDIMain::loadWallpaper()
{
    QString path = sd::registry::GetSetting(QStringLiteral("SD2011"), kSettings, QStringLiteral("MDiWallpaper"),
                                            sd::paths::graphics() + QStringLiteral("/StoreDesk.jpg"));
    const QString explorerPath =
        sd::registry::GetSetting(QStringLiteral("SD632014"), kSettings, QStringLiteral("EXPLORERWALLPAPER"),
                                 sd::paths::graphics() + QStringLiteral("/SD63Explorer.jpg"));
    if (QFileInfo::exists(explorerPath))
        path = explorerPath;
    QPixmap pic;
    if (!path.isEmpty() && QFileInfo::exists(path) && pic.load(path))
        mdiArea->setBackground(QBrush(pic.scaled(mdiArea->viewport()->size().expandedTo(QSize(800, 600)),
                                                 Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)));
}

void frmMDIMain::chooseWallpaper()
{
    const QPixmap pic = shell::ChooseWallpaper(this, QStringLiteral("SD2011"), QStringLiteral("MDiWallpaper"));
    if (pic.isNull())
        mdiArea->setBackground(QColor(70, 90, 110));
    else
        mdiArea->setBackground(QBrush(pic.scaled(mdiArea->viewport()->size(), Qt::KeepAspectRatioByExpanding)));
}

void frmMDIMain::ShowTansactionView()
{
    mdiArea->setBackground(QColor(70, 90, 110));
    if (explorer_)
        explorer_->ShowTansactionView();
}

QMdiSubWindow* frmMDIMain::showChild(QWidget* w)
{
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    if (!sub || sub->mdiArea() != mdiArea) {
        // A window that sized itself keeps its size; others take the size they ask for.
        const bool sized = w->testAttribute(Qt::WA_Resized);
        const QSize wanted = w->size();
        sub = mdiArea->addSubWindow(w);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        new ChildFrame(sub, w);
        // Ctrl+F4 is the main window's one close key (the frame's own menu would add Ctrl+W,
        // which is Customer View).
        if (QMenu* menu = sub->systemMenu())
            for (QAction* a : menu->actions())
                a->setShortcuts({});
        sub->adjustSize();
        if (sized)
            sub->resize(sub->size() - w->size() + wanted);
    }
    sub->showNormal();
    // Wherever the work area's placing put it (beside or below the windows already open), the
    // whole window is on screen.
    sd::ui::KeepInWorkArea(w);
    // The keyboard goes to the control the window chose, else its first control that takes focus.
    sd::ui::BringToFront(w);
    return sub;
}

void frmMDIMain::fitToolbar()
{
    // Captions under the pictures while they fit across the window; pictures alone otherwise.
    const bool horizontal = toolBarArea(tblMain) == Qt::TopToolBarArea || toolBarArea(tblMain) == Qt::BottomToolBarArea;
    tblMain->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    if (horizontal && tblMain->sizeHint().width() > width())
        tblMain->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void frmMDIMain::showExplorer()
{
    if (!explorerSub_)
        return;
    explorerSub_->show();
    explorer_->ResizeWindow(explorer_->sizeMode());
    mdiArea->setActiveSubWindow(explorerSub_);
    explorer_->lsvExplorer->setFocus();
}

bool frmMDIMain::closeChildWindows()
{
    for (QMdiSubWindow* sub : mdiArea->subWindowList()) {
        if (sub == explorerSub_ || !sub->isVisible())
            continue;
        if (!sub->close()) {
            // The window keeps work the user chose not to lose.
            mdiArea->setActiveSubWindow(sub);
            return false;
        }
    }
    return true;
}

bool frmMDIMain::CloseAllWindows()
{
    if (!closeChildWindows())
        return false;
    showExplorer();
    return true;
}

void frmMDIMain::Logout()
{
    if (sd::MsgBox(QStringLiteral(" This will end your session."), sd::MsgButtons::YesNo, sd::MsgIcon::Question) !=
        sd::MsgResult::Yes)
        return;
    if (!CloseAllWindows())
        return;
    // The session ends: the catalogue learns the company's latest voucher date, as at the exit.
    companydb::RecordOpenCompanysLastEntry();
    const LoginPrompt& prompt = loginSlot();
    if (prompt ? prompt(this) : defaultLogin(this)) {
        RefreshStatusBar();
        ShowSwitchButton();
        explorer_->InitExplorer();
        ApplyExplorerVisibility();
        explorer_->ScreenSet();
        ShowTansactionView();
    }
}

void frmMDIMain::LogInAgain(const QString& code)
{
    if (!CloseAllWindows())
        return;
    companyToChoose() = code;
    const LoginPrompt& prompt = loginSlot();
    const bool in = prompt ? prompt(this) : defaultLogin(this);
    companyToChoose().clear();
    if (in) {
        RefreshStatusBar();
        ShowSwitchButton();
        explorer_->InitExplorer();
        ApplyExplorerVisibility();
        explorer_->ScreenSet();
        ShowTansactionView();
    } else if (!sd::hasCompanyConnection()) {
        // The company of this session was replaced and nobody logged in again.
        ending_ = true;
        close();
        endProgram();
    }
}

void frmMDIMain::saveToolbarState()
{
    sd::registry::SaveSetting(kToolbarApp, kSettings, QStringLiteral("ToolBar"), tblMain->isVisibleTo(this) ? QStringLiteral("1") : QStringLiteral("0"));
    sd::registry::SaveSetting(kToolbarApp, kSettings, QStringLiteral("ToolBarPos"), QString::number(posOf(toolBarArea(tblMain))));
}

void frmMDIMain::closeEvent(QCloseEvent* e)
{
    saveToolbarState();
    explorer_->SaveSize();
    Module2::RemoveTrayIcon();
    if (ending_) {
        // Even an ending asked for by a command lets a window with unsaved work say so first.
        if (!closeChildWindows()) {
            ending_ = false;
            e->ignore();
            return;
        }
        e->accept();
        return;
    }
    // Enter answers No: the program stays.
    const sd::MsgResult answer = sd::MsgBox(shell::ExitQuestionText(), sd::MsgButtons::YesNoCancel, sd::MsgIcon::Question,
                                            QString::fromLatin1(shell::kExitQuestionTitle), sd::MsgResult::No);
    // Whatever the answer, the catalogue learns the company's latest voucher date.
    companydb::RecordOpenCompanysLastEntry();
    switch (answer) {
    case sd::MsgResult::Yes:
        if (!closeChildWindows()) {
            e->ignore();
            return;
        }
        exitProgram();
        e->accept();
        return;
    case sd::MsgResult::Cancel: {
        e->ignore();
        const LoginPrompt& prompt = loginSlot();
        if (prompt ? prompt(this) : defaultLogin(this)) {
            RefreshStatusBar();
            explorer_->InitExplorer();
            ApplyExplorerVisibility();
            ShowTansactionView();
        }
        return;
    }
    default:
        e->ignore();
        showExplorer();
        return;
    }
}

bool frmMDIMain::exitProgram()
{
    ending_ = true;
    // A failed backup is told; the program goes on ending.
    if (sd::hasCompanyConnection() && shell::AutoBackupOnExit(sd::gcnCompany()))
        companydb::ui::BackupAtExit();
    try {
        if (sd::hasCompanyConnection())
            mdlMain::LogUserAction(7, QStringLiteral("frmMDIMain"), QStringLiteral("frmMDIMain"), QStringLiteral("USER"),
                                   QStringLiteral("User Logged out"), QStringLiteral("User Logged out"), QString(),
                                   QStringLiteral("0"));
    } catch (const sd::DbError&) {
    }
    try {
        if (sd::hasCompanyConnection()) {
            if (sd::gcnCompany().inTransaction())
                sd::gcnCompany().rollback();
            sd::takeCompanyConnection().reset();
        }
    } catch (const sd::DbError&) {
    }
    endProgram();
    return true;
}

void frmMDIMain::endProgram()
{
    if (endSlot())
        endSlot()();
    else
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

bool frmMDIMain::eventFilter(QObject* obj, QEvent* ev)
{
    // Alt with a letter goes to the window in front before the menus: its captions' letters are
    // its own (as Alt+M reaches "Item Name" in the item window, not the Masters menu). So too
    // while the focus rests on its frame or on no control at all (after a click on its title or
    // a toolbar): otherwise the menus, or a button's own shortcut met twice, would take the key.
    if ((ev->type() == QEvent::ShortcutOverride || ev->type() == QEvent::KeyPress) && obj->isWidgetType()) {
        auto* k = static_cast<QKeyEvent*>(ev);
        QMdiSubWindow* sub = mdiArea->activeSubWindow();
        if ((k->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier && sub && sub->widget() &&
            static_cast<QWidget*>(obj)->window() == this &&
            ((k->key() >= Qt::Key_A && k->key() <= Qt::Key_Z) || (k->key() >= Qt::Key_0 && k->key() <= Qt::Key_9))) {
            if (ev->type() == QEvent::ShortcutOverride) {
                if (mdlControlManager::RunMnemonic(sub->widget(), k->key(), false)) {
                    ev->accept();
                    return true;
                }
            } else if (mdlControlManager::RunMnemonic(sub->widget(), k->key())) {
                return true;
            }
        }
    }
    // Escape closes the active report preview, once per press and never while a dialog is open.
    if (ev->type() == QEvent::KeyPress && obj->isWidgetType() && static_cast<QWidget*>(obj)->window() == this) {
        auto* k = static_cast<QKeyEvent*>(ev);
        QMdiSubWindow* sub = mdiArea->activeSubWindow();
        if (k->key() == Qt::Key_Escape && !k->isAutoRepeat() && !QApplication::activeModalWidget() && sub && sub->widget() &&
            sub->widget()->objectName().left(3).toUpper() == QLatin1String("RPT")) {
            sub->close();
            return true;
        }
    }
    if (obj == mdiArea->viewport() && ev->type() == QEvent::Resize && explorer_ && explorer_->sizeMode() != QLatin1String("SMALL")) {
        // The full-size Explorer follows the work area.
        QTimer::singleShot(0, this, [this] {
            if (explorerSub_ && explorerSub_->isVisible())
                explorer_->ResizeWindow(explorer_->sizeMode());
        });
    }
    if (obj == mdiArea->viewport() && ev->type() == QEvent::Resize)
        fitToolbar();
    if (obj == mdiArea->viewport() && ev->type() == QEvent::MouseButtonDblClick) {
        chooseWallpaper();
        return true;
    }
    if (obj == tblMain && ev->type() == QEvent::MouseButtonDblClick) {
        // Round the window: top, bottom, right, left.
        static const QHash<int, Qt::ToolBarArea> next = {{Qt::TopToolBarArea, Qt::BottomToolBarArea},
                                                         {Qt::BottomToolBarArea, Qt::RightToolBarArea},
                                                         {Qt::RightToolBarArea, Qt::LeftToolBarArea},
                                                         {Qt::LeftToolBarArea, Qt::TopToolBarArea}};
        const auto it = next.constFind(toolBarArea(tblMain));
        if (it != next.constEnd()) {
            removeToolBar(tblMain);
            addToolBar(*it, tblMain);
            tblMain->show();
        }
        return true;
    }
    if (ev->type() == QEvent::MouseButtonPress) {
        if (obj == stbPanels[4]) {
            if (sd::MsgBox(QStringLiteral("Do you want to change database server"), sd::MsgButtons::YesNo, sd::MsgIcon::Question) ==
                sd::MsgResult::Yes) {
                auto* dlg = new frmServerName(this);
                dlg->setAttribute(Qt::WA_DeleteOnClose);
                dlg->blnShowREstartMessageonok = true;
                dlg->show();
                dlg->activateWindow();
            }
            return true;
        }
    }
    return QMainWindow::eventFilter(obj, ev);
}
