// StoreDesk start-up: the data folder, the database server, the catalogue and the first window.
#include "companydb/Companies.h"
#include "platform/AppPaths.h"
#include "core/AppState.h"
#include "platform/Messages.h"
#include "core/db/Connections.h"
#include "platform/MessageBoxSink.h"

#include <QApplication>
#include <QDir>
#include <QSysInfo>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("StoreDesk"));
    QApplication::setApplicationVersion(QStringLiteral("6.3"));
    sd::installMessageBoxSink();
    AppState.gstrSystemName = QSysInfo::machineHostName();

    // A data folder without a server setting is a new installation: it starts on SQLite.
    const bool newInstall = !QDir(sd::paths::home() + QStringLiteral("/Resources")).exists();
    sd::ServerConfig server;
    QString why;
    auto status = sd::ServerConfig::load(server, &why);
    if (status == sd::ServerConfig::Status::Missing && newInstall) {
        server = sd::ServerConfig{};
        if (!server.save(&why)) {
            sd::ShowError(why);
            return 1;
        }
        status = sd::ServerConfig::Status::Ok;
    }
    if (status != sd::ServerConfig::Status::Ok) {
        sd::ShowError(why);
        return 1;
    }
    sd::currentServer() = server;
    AppState.gstrServerName = server.serverDisplayName();
    AppState.gstrInstallType = server.installType;
    AppState.gblnIsServer = server.installType == QLatin1String("SERVER");

    QVector<companydb::CompanyInfo> companies;
    try {
        if (AppState.gblnIsServer)
            companydb::EnsureFirstRun(server);
        sd::setStartupConnection(companydb::OpenCatalogue(server, false));
        companies = companydb::ListCompanies(sd::gcnStartup());
    } catch (const sd::DbError& e) {
        sd::ShowError(e.message());
        return 1;
    }

    QMainWindow w;
    w.setWindowTitle(QStringLiteral("StoreDesk"));
    QStringList names;
    for (const auto& c : companies)
        names << c.name + QStringLiteral(" (") + c.code + u')';
    auto* label = new QLabel(QStringLiteral("Companies:\n") + names.join(u'\n'));
    label->setAlignment(Qt::AlignCenter);
    w.setCentralWidget(label);
    w.statusBar()->showMessage(AppState.gstrServerName);
    w.resize(800, 600);
    w.show();
    return app.exec();
}
