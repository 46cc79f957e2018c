/*
 * Brings the program up in a fixed order and holds the idle timer. Main makes the application
 * object and sets the hooks, settles on a server, opens the catalogue, runs the log-in and only
 * then builds the main window; later stages read what earlier ones left in AppState and the
 * current server. Input events restart the timer through an application-wide filter, and expiry
 * opens the log-in dialog unless a callback replaces it. The main window comes from a replaceable
 * factory, with a plain window as the fallback.
 */
#include "core/ui/Startup.h"

#include "core/AppState.h"
#include "core/db/Connections.h"
#include "core/ui/DateTyping.h"
#include "core/ui/LoginWindows.h"
#include "core/ui/UserWindows.h"
#include "core/users/Permission.h"
#include "core/users/Users.h"
#include "platform/AppPaths.h"
#include "platform/Messages.h"
#include "platform/TimeZone.h"
#include "platform/window/DialogWindows.h"
#include "platform/window/MessageBoxSink.h"
#include "platform/window/TrayIcon.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QStatusBar>
#include <QSysInfo>

namespace mdlMain {

namespace {
MainWindowFactory& factorySlot()
{
    static MainWindowFactory f;
    return f;
}

QWidget* plainMainWindow()
{
    auto* w = new QMainWindow;
    w->setObjectName(QStringLiteral("frmMDIMain"));
    w->setWindowTitle(QStringLiteral("StoreDesk 6.3 - ") + mdlLogin::OpenCompanyText());
    // Both names go in by one arg call, so a %2 inside a user name stays as typed. The text is
    // taken from AppState once and does not follow later changes.
    auto* label = new QLabel(QStringLiteral("Welcome, %1.\n%2").arg(AppState.gstrUserName, AppState.gstrCompanyName), w);
    label->setAlignment(Qt::AlignCenter);
    w->setCentralWidget(label);
    // Panels: user name, company, server, installation kind.
    for (const QString& text : {AppState.gstrUserName, AppState.gstrCompanyName, AppState.gstrServerName, AppState.gstrInstallType}) {
        auto* panel = new QLabel(text, w);
        w->statusBar()->addWidget(panel, 1);
    }
    w->resize(1000, 700);
    return w;
}
}  // namespace

MainWindowFactory setMainWindowFactory(MainWindowFactory factory)
{
    // The moved-from slot has no dependable content until the next line assigns it. The old
    // factory goes back to the caller, who can restore it later.
    MainWindowFactory old = std::move(factorySlot());
    factorySlot() = std::move(factory);
    return old;
}

QWidget* CreateMainWindow() { return factorySlot() ? factorySlot()() : plainMainWindow(); }

// ---- InactivityTimer -------------------------------------------------------------------

InactivityTimer::InactivityTimer(QObject* parent) : QObject(parent)
{
    // One shot only: expire starts the next countdown itself once its dialog is gone.
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &InactivityTimer::expire);
}

void InactivityTimer::arm(int minutes)
{
    if (minutes <= 0) {
        timer_.stop();
        return;
    }
    arm(std::chrono::milliseconds(static_cast<qint64>(minutes) * 60000));
}

void InactivityTimer::arm(std::chrono::milliseconds interval)
{
    // The filter on the application object sees the events bound for its widgets. Installing it
    // again on a later arm does not double it.
    if (qApp)
        qApp->installEventFilter(this);
    timer_.setInterval(interval);
    timer_.start();
}

bool InactivityTimer::eventFilter(QObject*, QEvent* ev)
{
    switch (ev->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        // While the expiry dialog is up, its own keys and clicks must not start a new countdown.
        if (timer_.interval() > 0 && !showing_)
            timer_.start();
        break;
    default:
        break;
    }
    // False lets the event travel on to its receiver; this filter only watches.
    return false;
}

void InactivityTimer::expire()
{
    if (showing_)
        return;
    // Set before the dialog's nested event loop starts, because eventFilter goes on running inside
    // that loop and reads it.
    showing_ = true;
    if (onExpired) {
        onExpired();
    } else {
        frmInterimPwd dlg(QApplication::activeWindow());
        dlg.ShowType = QStringLiteral("SESSIONEXPIRED");
        dlg.setCaption(QStringLiteral("Your session has expired. Please log-in again"));
        dlg.exec();
    }
    showing_ = false;
    // The single shot is spent, so the next idle period has to be started here.
    timer_.start();
}

InactivityTimer& inactivityTimer()
{
    // Owned by the application object and deleted with it, so the first call has to come after
    // QApplication is made.
    static InactivityTimer* t = new InactivityTimer(qApp);
    return *t;
}

void InstallInteractiveAuthorisePrompt()
{
    mdlControlManager::setAuthorisePrompt([](const QString& caption) -> std::optional<mdlControlManager::Credentials> {
        frmInterimPwd dlg(QApplication::activeWindow());
        dlg.ShowType = QStringLiteral("AUTHORISE");
        dlg.setCaption(caption);
        if (dlg.exec() != QDialog::Accepted)
            return std::nullopt;
        // The user name is trimmed, the password passed exactly as typed.
        return mdlControlManager::Credentials{dlg.txtUserName->text().trimmed(), dlg.txtPassword->text()};
    });
}

// ---- Main ------------------------------------------------------------------------------

int Main(int argc, char** argv, const mdlLogin::CompanyServices& services)
{
    sd::readTimeZoneOnce();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("StoreDesk"));
    QApplication::setApplicationVersion(QStringLiteral("6.3"));
    sd::installMessageBoxSink();
    sd::installScreenDialogs();
    Module2::InstallTrayIcon();
    sdui::InstallDateTyping();
    mdlLogin::setCompanyServices(services);
    InstallInteractiveAuthorisePrompt();
    AppState.gstrSystemName = QSysInfo::machineHostName();

    {
        frmSplash splash(5000);
        splash.exec();
    }

    // A data folder without a server setting is a new installation: it starts on SQLite.
    const bool newInstall = !QDir(sd::paths::home() + QStringLiteral("/Resources")).exists();
    sd::ServerConfig server;
    QString why;
    auto status = sd::ServerConfig::load(server, &why);
    // Both conditions count: a missing setting beside an existing Resources folder leads to the
    // server dialog below instead.
    if (status == sd::ServerConfig::Status::Missing && newInstall) {
        server = sd::ServerConfig{};
        if (!server.save(&why)) {
            sd::ShowError(why);
            return 1;
        }
        status = sd::ServerConfig::Status::Ok;
    }
    if (status != sd::ServerConfig::Status::Ok) {
        sd::ShowWarning(why);
        frmServerName dlg;
        if (dlg.exec() != QDialog::Accepted)
            return 1;
        server = dlg.config();
    }
    sd::currentServer() = server;
    AppState.gstrServerName = server.serverDisplayName();
    AppState.gstrInstallType = server.installType;
    AppState.gblnIsServer = server.installType.compare(QLatin1String("SERVER"), Qt::CaseInsensitive) == 0;

    QVector<mdlLogin::CompanyEntry> companies;
    try {
        if (AppState.gblnIsServer && services.firstRun)
            services.firstRun(server);
        sd::setStartupConnection(services.openCatalogue(server));
        companies = services.listCompanies(sd::gcnStartup());
    } catch (const sd::DbError& e) {
        // The program ends with 1 whatever the dialog returns; no second attempt is made in this
        // run.
        sd::ShowError(e.message() + QStringLiteral("\nPlease check the database server."));
        frmServerName dlg;
        dlg.blnShowREstartMessageonok = true;
        dlg.exec();
        return 1;
    }

    frmLogin login(server, companies);
    if (login.exec() != QDialog::Accepted) {
        // An empty list of companies: another server may hold them.
        if (companies.isEmpty()) {
            frmServerName dlg;
            dlg.blnShowREstartMessageonok = true;
            dlg.exec();
        }
        return 0;
    }

    QWidget* main = CreateMainWindow();
    // Closing deletes the window, and its destruction logs the user out. The window must therefore
    // live on the heap, one from a custom factory too.
    main->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(main, &QObject::destroyed, &app, [] { mdlLogin::Logout(); });
    main->show();
    inactivityTimer().arm(AppState.gintIdleMinutes);

    // A user flagged for it changes the password first.
    try {
        const auto u = mdlUsers::FindUser(sd::gcnCompany(), AppState.gstrUserName);
        if (u && u->changePwdOnLogon) {
            frmUserPasswordChange dlg(main);
            dlg.exec();
        }
    } catch (const sd::DbError&) {
    }
    const int rc = app.exec();
    // Closed only once the event loop has ended, since the windows use the connections until then.
    sd::closeConnections();
    return rc;
}

}  // namespace mdlMain
