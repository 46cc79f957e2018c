#pragma once
// Which database server this computer uses, kept in Resources/ServerName.ini:
//
//   [Database]
//   Engine=SQLite                 ; or PostgreSQL
//   DataFolder=                   ; SQLite: folder of the .db files (default: the data folder's Data)
//   Server=host=shopserver dbname=storedesk user=counter1   ; PostgreSQL: libpq connection text
//   InstallType=SERVER            ; SERVER or CLIENT
//
// No password is ever kept here: libpq reads it from PGPASSWORD or ~/.pgpass.
// On PostgreSQL every company is a schema of the one database; the catalogue is the schema
// "sdstartup". On SQLite every company is a file <code>.db and the catalogue SDStartup.db.

#include "core/db/Db.h"

namespace sd {

struct ServerConfig {
    Engine engine = Engine::SQLite;
    QString dataFolder;
    QString pgConnInfo;
    QString installType = QStringLiteral("SERVER");
    QString catalogueName = QStringLiteral("SDStartup");  // tests keep their own

    enum class Status { Ok, Missing, Unreadable, Invalid };
    static QString iniPath();
    // Reads ServerName.ini; on anything but Ok, message names the problem.
    static Status load(ServerConfig& out, QString* message);
    bool save(QString* message) const;

    QString sqliteFolder() const;  // dataFolder, or the data folder's Data
    ConnectionConfig catalogue() const;
    ConnectionConfig company(const QString& databaseName) const;
    QString serverDisplayName() const;  // for the status bar
    bool passwordInConnInfo() const;    // a password written into Server= is refused
};

// A company code as a database name: letters, digits and underscore, starting with a letter.
bool isValidCompanyCode(const QString& code);
// The schema name of a company on PostgreSQL.
QString schemaForCompany(const QString& code);

inline constexpr const char* kCatalogueName = "SDStartup";

}  // namespace sd
