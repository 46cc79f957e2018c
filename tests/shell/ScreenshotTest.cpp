// A picture of the main window after a real login to the demo company, for a look by eye:
//   xvfb-run -a env QT_QPA_PLATFORM=xcb STOREDESK_SHOT=/tmp/main.png
//     build/tests/shell/tests_shell --gtest_also_run_disabled_tests --gtest_filter='*DISABLED_Screenshot*'
#include "companydb/Companies.h"
#include "companydb/LoginServices.h"
#include "core/AppState.h"
#include "core/db/Connections.h"
#include "core/users/Login.h"
#include "core/users/Users.h"
#include "shell/explorer/frmExplorer.h"
#include "shell/mainwindow/frmMDIMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

// Logs into the demo company, shows the main window and saves a picture of it at a path taken from
// the environment. The DISABLED_ prefix keeps it out of ordinary runs. The order matters: the
// login services and the saved server configuration come first, then the catalogue connection,
// then the login, and the window is built on the session that results.
TEST(Screenshot, DISABLED_Screenshot)
{
    companydb::InstallLoginServices();
    shell::registerShell();
    sd::ServerConfig server;
    QString why;
    ASSERT_TRUE(server.save(&why)) << why.toStdString();
    sd::currentServer() = server;
    AppState.gstrServerName = server.serverDisplayName();
    companydb::EnsureFirstRun(server);
    sd::setStartupConnection(companydb::OpenCatalogue(server, false));
    mdlLogin::LoginRequest req{QString::fromLatin1(companydb::kDemoCompanyCode), QStringLiteral("StoreDesk Demo Company"),
                               QStringLiteral("ADMIN"), QString::fromLatin1(mdlUsers::kAdminPasswordDefault), QDate()};
    QString message;
    ASSERT_TRUE(mdlLogin::Login(server, req, &message)) << message.toStdString();

    auto* main = new frmMDIMain;
    // An unset, zero or non-numeric width reads as 0 and falls back to 1366. The height stays 768.
    main->resize(qEnvironmentVariableIntValue("STOREDESK_SHOT_WIDTH") > 0 ? qEnvironmentVariableIntValue("STOREDESK_SHOT_WIDTH") : 1366, 768);
    main->show();
    if (qEnvironmentVariableIsSet("STOREDESK_SHOT_GROUPS"))
        main->explorer()->FillListBox(true, true, QStringLiteral("Transactions"));
    QElapsedTimer t;
    t.start();
    // Runs the event loop for a second and a half so that queued layout and painting finish before
    // the grab. A plain sleep would leave them undone.
    while (t.elapsed() < 1500)
        QApplication::processEvents();
    // Saving does not create folders: if the target's folder is absent, save returns false and the
    // test fails.
    const QString path = qEnvironmentVariable("STOREDESK_SHOT", QStringLiteral("/tmp/sdshell/main.png"));
    EXPECT_TRUE(main->grab().save(path));
    // The window goes before the connections close, so nothing it does while closing meets a
    // closed database.
    delete main;
    sd::closeConnections();
}
