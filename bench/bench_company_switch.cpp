// The main window's company switch on SQLite and PostgreSQL: logged into TESTCO with the item
// picker open, the paired company DEST holding 100,000 items, the switch to DEST (every window
// closed, DEST opened with the same user, its settings, Explorer and item picker loaded) and back,
// each timed to the Explorer being shown again. Beside it, in the same run, a plain read of DEST's
// item rows. Peak memory and the load.
//
// Scale: SD_BENCH_SWITCH_ITEMS (default 100000); SD_BENCH_ENGINE=sqlite or postgresql for one engine.
#include "BenchInstallation.h"
#include "companydb/Companies.h"
#include "companydb/LoginServices.h"
#include "core/AppState.h"
#include "core/CompanySettings.h"
#include "core/Settings.h"
#include "core/db/Connections.h"
#include "core/users/Users.h"
#include "shell/explorer/frmExplorer.h"
#include "shell/mainwindow/frmMDIMain.h"
#include "shell/pickers/frmSubWindow.h"
#include "support/BenchJournal.h"
#include "support/BenchStock.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

namespace {

using sdtest::ms;

qint64 items()
{
    const qint64 n = qEnvironmentVariable("SD_BENCH_SWITCH_ITEMS", QStringLiteral("100000")).toLongLong();
    return n > 0 ? n : 100000;
}

void run(sd::Engine engine)
{
    const char* name = engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL";
    std::printf("== %s (load %s)\n", name, qPrintable(sdtest::LoadText()));
    benchkit::Installation inst(engine);
    const sd::ServerConfig& server = inst.server;
    {
        auto catalogue = companydb::OpenCatalogue(server, true);
        companydb::ListCompany(*catalogue, QStringLiteral("TESTCO"), QStringLiteral("Test Company"));
        companydb::CreateCompany(server, *catalogue, {QStringLiteral("DEST"), QStringLiteral("Dest Company"), QString(), QDate(2026, 4, 1)});
    }
    const qint64 n = items();
    const double filled = ms([&] {
        auto dest = sd::Db::open(server.company(QStringLiteral("DEST")));
        sdtest::AddBenchStock(*dest, QDate(2026, 4, 1), n, n);
    });
    {
        auto src = sd::Db::open(server.company(QStringLiteral("TESTCO")));
        mdlMain::WriteAppSetting(*src, QString::fromLatin1(mdlMain::keys::TransTransform), QStringLiteral("1"));
        src->exec(QStringLiteral("INSERT INTO tbltransformation (DESTCOMPANYCODE, SOURCEVCHTYPEID, DESTINATIONVCHTYPEID, "
                                 "SOURCECOMPANYCODE) VALUES ('DEST', 1, 1, 'TESTCO')"));
    }
    sd::currentServer() = server;
    sd::setStartupConnection(companydb::OpenCatalogue(server, false));
    sd::setCompanyConnection(sd::Db::open(server.company(QStringLiteral("TESTCO"))));
    gstrDatabaseName = AppState.gstrCompanyCode = AppState.gstrAppExeName = QStringLiteral("TESTCO");
    AppState.gstrUserName = QString::fromLatin1(mdlUsers::kAdminUserName);
    AppState.gblnAdminUser = true;
    mdlMain::LoadCompanySettings(sd::gcnCompany());
    mdlMain::GetSourceDestCompany(sd::gcnCompany());

    double raw = 0;
    {
        auto dest = sd::Db::open(server.company(QStringLiteral("DEST")));
        raw = ms([&] {
            qint64 rows = 0;
            for (const sd::Row& r : dest->rows(QStringLiteral("SELECT ItemID, ItemCode, ItemName, Srate, MRP FROM tblItemMaster")))
                rows += r.id(QStringLiteral("ItemID")) > 0;
            std::printf("raw read: %lld item rows\n", rows);
        });
    }
    {
        frmMDIMain main;
        main.show();
        frmSubWindow::instance().cmdREfresh_Click();  // the item picker open, as a user leaves it
        const double there = ms([&] {
            main.SwitchDatabase();
            QApplication::processEvents();
        });
        const bool inDest = gstrDatabaseName == QLatin1String("DEST");
        const double back = ms([&] {
            main.SwitchDatabase();
            QApplication::processEvents();
        });
        std::printf("filled DEST in %.0f s: %lld items\n", filled / 1000, n);
        std::printf("%-40s %8.2f s  %s\n", "switch to DEST (picker reloaded)", there / 1000, inDest ? "" : "(did not switch)");
        std::printf("%-40s %8.2f s  %s\n", "switch back to TESTCO", back / 1000,
                    gstrDatabaseName == QLatin1String("TESTCO") ? "" : "(did not switch)");
        std::printf("%-40s %8.2f s\n", "raw: read of DEST's item rows", raw / 1000);
        frmSubWindow::destroy();
    }
    sd::closeConnections();
    std::printf("peak memory %.0f MB; load after %s\n", sdtest::PeakResidentMb(), qPrintable(sdtest::LoadText()));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("STOREDESK_HOME", home.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    sdtest::resetAppState();
    shell::registerShell();
    companydb::InstallLoginServices();
    frmMDIMain::setProgramEnd([] {});
    sdtest::ForEachBenchEngine(run);
    return 0;
}
