// Pictures of the Edit Window, the search and the masters of the shop's back office after a real
// first run and login to the demo company, driven as a new user would, for a look by eye:
//   STOREDESK_HOME=$(mktemp -d) xvfb-run -a env QT_QPA_PLATFORM=xcb STOREDESK_SHOTS=/tmp/masters
//     build/tests/shell/tests_shell --gtest_also_run_disabled_tests --gtest_filter='*DISABLED_MastersWalkthrough*'
#include "books/window/frmReceipt.h"
#include "companydb/Companies.h"
#include "companydb/LoginServices.h"
#include "core/db/Connections.h"
#include "core/users/Login.h"
#include "core/users/Users.h"
#include "masters/Windows.h"
#include "masters/ledgers/frmLedger.h"
#include "sales/demo/DemoData.h"
#include "sales/window/frmEasySales.h"
#include "shell/editwindow/frmEditWindow.h"
#include "shell/explorer/frmExplorer.h"
#include "shell/mainwindow/frmMDIMain.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Takes the real shell from first run and login through the Edit Window, the customer and supplier
// masters and a number of lists, and saves a picture after each step for a person to judge.
// Services, the demo data hook and the window registrations come first, then the server settings,
// the first run, the catalogue and the login, and only then the main window. settle() keeps events
// running for a fixed time after an action, so that the window has been filled and painted before
// it is grabbed.
void settle(int ms = 400)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents();
}
}  // namespace

// The DISABLED_ prefix keeps GoogleTest from running this unless disabled tests are asked for.
TEST(MastersWalkthrough, DISABLED_MastersWalkthrough)
{
    const QString dir = qEnvironmentVariable("STOREDESK_SHOTS", QStringLiteral("/tmp/masters"));
    QDir().mkpath(dir);
    companydb::InstallLoginServices();
    // The hook must be in place before EnsureFirstRun(), where the demo company is set up.
    companydb::setDemoDataHook(sales::demo::SeedDemoCompany);
    shell::registerShell();
    books::registerWindows();
    masters::registerWindows();
    sales::registerWindows();
    sd::ServerConfig server;
    QString why;
    ASSERT_TRUE(server.save(&why)) << why.toStdString();
    // The settings are both saved and made current, so code that asks for the current server gets
    // the same one.
    sd::currentServer() = server;
    companydb::EnsureFirstRun(server);
    sd::setStartupConnection(companydb::OpenCatalogue(server, false));
    mdlLogin::LoginRequest req{QString::fromLatin1(companydb::kDemoCompanyCode), QStringLiteral("StoreDesk Demo Company"),
                               QStringLiteral("ADMIN"), QString::fromLatin1(mdlUsers::kAdminPasswordDefault), QDate()};
    QString message;
    ASSERT_TRUE(mdlLogin::Login(server, req, &message)) << message.toStdString();

    auto* main = new frmMDIMain;
    main->resize(1366, 768);
    main->show();
    main->activateWindow();
    QApplication::setActiveWindow(main);
    settle();
    // Ctrl+E: the Edit Window, then the customers chosen in its kind list.
    QTest::keyClick(main, Qt::Key_E, Qt::ControlModifier);
    settle();
    auto* w = main->findChild<frmEditWindow*>();
    ASSERT_TRUE(w);
    main->grab().save(dir + "/1-edit-window.png");
    // Only the start of the text has to match. findText() gives -1 when there is no such entry,
    // hence the check that follows.
    const int customer = w->cboVchType->findText(QStringLiteral("Customer"), Qt::MatchStartsWith);
    ASSERT_GE(customer, 0);
    w->cboVchType->setFocus();
    w->cboVchType->setCurrentIndex(customer);
    // Setting the index in code does not send activated(), which Qt keeps for a choice by the
    // user, so it is sent by hand.
    emit w->cboVchType->activated(customer);
    settle();
    main->grab().save(dir + "/2-customers.png");
    w->lsvMain->setFocus();
    QTest::keyClick(w->lsvMain, Qt::Key_F2);
    settle();
    main->grab().save(dir + "/3-customer-view.png");
    // The ledger window is closed before the next step, so that it neither covers the later
    // pictures nor takes their keys.
    if (auto* l = main->findChild<frmLedger*>())
        l->close();
    settle();
    w->DisplayEditData(QStringLiteral("Supplier"));
    w->lsvMain->setFocus();
    QTest::keyClick(w->lsvMain, Qt::Key_N, Qt::ControlModifier);
    settle();
    main->grab().save(dir + "/4-new-supplier.png");
    if (auto* l = main->findChild<frmLedger*>())
        l->close();
    w->DisplayEditData(QStringLiteral("Items"));
    settle();
    main->grab().save(dir + "/5-items.png");
    // Five pictures are already numbered, so the eight lists below become 6 to 13.
    int n = 6;
    for (const char* key : {"QalSearch", "SalesMan", "Category", "Agent", "PriceUpdator", "BoardRateUpdator", "AttendanceRegister",
                            "SalaryStatement"}) {
        main->explorer()->FillListBox(true, true, QString::fromLatin1(key));
        settle();
        main->grab().save(dir + QStringLiteral("/%1-%2.png").arg(n++).arg(QString::fromLatin1(key)));
    }
    // The window goes before the connections are closed, as its child windows may still use them.
    delete main;
    sd::closeConnections();
}
