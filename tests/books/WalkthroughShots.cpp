// Pictures of the books windows after a real first run and login to the demo company, driven
// from the keyboard as a new user would, for a look by eye:
//   STOREDESK_HOME=$(mktemp -d) xvfb-run -a env QT_QPA_PLATFORM=xcb STOREDESK_SHOTS=/tmp/books
//     build/tests/books/tests_books --gtest_also_run_disabled_tests --gtest_filter='*DISABLED_BooksWalkthrough*'
#include "books/window/frmReceipt.h"
#include "companydb/Companies.h"
#include "companydb/LoginServices.h"
#include "core/AppState.h"
#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "core/users/Login.h"
#include "core/users/Users.h"
#include "masters/Windows.h"
#include "sales/demo/DemoData.h"
#include "sales/window/frmEasySales.h"
#include "shell/explorer/frmExplorer.h"
#include "shell/mainwindow/frmMDIMain.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Keeps handling events for the given time instead of sleeping, so that timers, layouts and
// painting finish before a picture is taken.
void settle(int ms = 400)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents();
}
}  // namespace

TEST(BooksWalkthrough, DISABLED_BooksWalkthrough)
{
    const QString dir = qEnvironmentVariable("STOREDESK_SHOTS", QStringLiteral("/tmp/books"));
    QDir().mkpath(dir);
    companydb::InstallLoginServices();
    // Set before EnsureFirstRun so that the demo company can be filled when it is made.
    companydb::setDemoDataHook(sales::demo::SeedDemoCompany);
    shell::registerShell();
    books::registerWindows();
    masters::registerWindows();
    sales::registerWindows();
    sd::ServerConfig server;
    QString why;
    // Writes the server settings to disk, which is why the command above points STOREDESK_HOME at
    // a fresh folder.
    ASSERT_TRUE(server.save(&why)) << why.toStdString();
    sd::currentServer() = server;
    companydb::EnsureFirstRun(server);
    sd::setStartupConnection(companydb::OpenCatalogue(server, false));
    // Logs in with the default administrator password, so it needs an installation where nobody
    // has changed it.
    mdlLogin::LoginRequest req{QString::fromLatin1(companydb::kDemoCompanyCode), QStringLiteral("StoreDesk Demo Company"),
                               QStringLiteral("ADMIN"), QString::fromLatin1(mdlUsers::kAdminPasswordDefault), QDate()};
    QString message;
    ASSERT_TRUE(mdlLogin::Login(server, req, &message)) << message.toStdString();

    auto* main = new frmMDIMain;
    main->resize(1366, 768);
    main->show();
    settle();
    main->explorer()->FillListBox(true, true, QStringLiteral("Payment"));
    settle();
    // Payments are entered in frmReceipt too, so that is the class to look for after opening
    // "Payment".
    auto* w = main->findChild<frmReceipt*>();
    ASSERT_TRUE(w);
    main->grab().save(dir + "/1-payment-new.png");
    // End to the grid, then ledger and amount per line.
    QTest::keyClick(w->txtNarration, Qt::Key_End);
    // Return in the ledger box leads to the amount, and Return there to the next line. The same
    // two editors serve each line; the payment comes to 1200 + 300.50 = 1500.50.
    for (auto [ledger, amount] : {std::pair{"RENT", "1200"}, std::pair{"ELECTRICITY", "300.50"}}) {
        QTest::keyClicks(w->cbo->lineEdit(), ledger);
        QTest::keyClick(w->cbo->lineEdit(), Qt::Key_Return);
        QTest::keyClicks(w->txtfloat, amount);
        QTest::keyClick(w->txtfloat, Qt::Key_Return);
    }
    settle();
    main->grab().save(dir + "/2-payment-lines.png");
    // The first payment asks where its numbers start: the question is pictured and answered with Enter.
    QTimer::singleShot(800, [main, dir] {
        // The timer is started before F5 because a modal question holds up the key click until it
        // is answered. If no question is open by then, nothing is pictured or pressed.
        if (QWidget* m = QApplication::activeModalWidget()) {
            // Grabs the whole screen, since main->grab() would draw the main window without the
            // dialog over it.
            main->screen()->grabWindow(0).save(dir + "/3a-starting-number.png");
            QTest::keyClick(m, Qt::Key_Return);
        }
    });
    QTest::keyClick(w->cbo->lineEdit(), Qt::Key_F5);
    settle();
    main->grab().save(dir + "/3-payment-saved.png");
    for (const char* key : {"VoucherType", "BudgetControl", "Bank Reconciliation", "Asset Register", "Receipt Cheque"}) {
        main->explorer()->FillListBox(true, true, QString::fromLatin1(key));
        settle();
        // Blanks are taken out for the file name: "Asset Register" becomes 4-AssetRegister.png.
        main->grab().save(dir + "/4-" + QString::fromLatin1(key).remove(' ') + ".png");
    }
    // The windows go first, while the connections they may still use are open.
    delete main;
    sd::closeConnections();
}
