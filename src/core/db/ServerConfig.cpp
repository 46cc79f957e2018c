/*
 * Reads and writes the [Database] group of ServerName.ini and derives from it the connection
 * settings of a single database. load fills a local object and copies it to the caller's only
 * after the last check, so any status but Ok leaves that object as it was. load and save share
 * passwordInConnInfo and stop when it finds a password in the connection text. company builds the
 * SQLite file and the PostgreSQL schema from one name, and catalogue is the same step for
 * catalogueName.
 */
#include "core/db/ServerConfig.h"

#include "platform/AppPaths.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

namespace sd {

QString ServerConfig::iniPath() { return paths::resources() + QStringLiteral("/ServerName.ini"); }

ServerConfig::Status ServerConfig::load(ServerConfig& out, QString* message)
{
    const QString path = iniPath();
    auto say = [&](const QString& m) {
        if (message)
            *message = m;
    };
    const QFileInfo fi(path);
    // QSettings takes a missing file for an empty one without an error, so without this check it
    // would be told as an unknown engine.
    if (!fi.exists()) {
        say(QStringLiteral("The database server setting %1 is missing.").arg(path));
        return Status::Missing;
    }
    // Opened only for its error text: QSettings gives a bare status and no reason.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        say(QStringLiteral("The database server setting %1 cannot be read: %2").arg(path, f.errorString()));
        return Status::Unreadable;
    }
    f.close();
    QSettings ini(path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError) {
        say(QStringLiteral("The database server setting %1 is damaged.").arg(path));
        return Status::Invalid;
    }
    ini.beginGroup(QStringLiteral("Database"));
    const QString engine = ini.value(QStringLiteral("Engine")).toString().trimmed();
    ServerConfig c;
    if (engine.compare(QLatin1String("SQLite"), Qt::CaseInsensitive) == 0) {
        c.engine = Engine::SQLite;
    } else if (engine.compare(QLatin1String("PostgreSQL"), Qt::CaseInsensitive) == 0) {
        c.engine = Engine::PostgreSQL;
    } else {
        say(QStringLiteral("The database server setting %1 names no known database (Engine=%2); "
                           "expected SQLite or PostgreSQL.")
                .arg(path, engine.isEmpty() ? QStringLiteral("<empty>") : engine));
        return Status::Invalid;
    }
    c.dataFolder = ini.value(QStringLiteral("DataFolder")).toString().trimmed();
    c.pgConnInfo = ini.value(QStringLiteral("Server")).toString().trimmed();
    // The default stands in for a missing key only; InstallType= with nothing after it gives an
    // empty text.
    c.installType = ini.value(QStringLiteral("InstallType"), QStringLiteral("SERVER")).toString().trimmed().toUpper();
    if (c.engine == Engine::PostgreSQL && c.pgConnInfo.isEmpty()) {
        say(QStringLiteral("The database server setting %1 names PostgreSQL but no server (Server=).").arg(path));
        return Status::Invalid;
    }
    if (c.passwordInConnInfo()) {
        say(QStringLiteral("The database server setting %1 holds a password. Remove it and keep the password "
                           "in ~/.pgpass or PGPASSWORD.")
                .arg(path));
        return Status::Invalid;
    }
    // Replaces the whole object: catalogueName is not in the file and comes back as its default.
    out = c;
    return Status::Ok;
}

bool ServerConfig::save(QString* message) const
{
    if (passwordInConnInfo()) {
        if (message)
            *message = QStringLiteral("A password cannot be stored in the server setting; use ~/.pgpass or PGPASSWORD.");
        return false;
    }
    QSettings ini(iniPath(), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Database"));
    ini.setValue(QStringLiteral("Engine"), dbTypeName(engine));
    ini.setValue(QStringLiteral("DataFolder"), dataFolder);
    ini.setValue(QStringLiteral("Server"), pgConnInfo);
    ini.setValue(QStringLiteral("InstallType"), installType);
    ini.endGroup();
    // Writes now rather than in the destructor, so that the status below tells whether the write
    // worked.
    ini.sync();
    if (ini.status() != QSettings::NoError) {
        if (message)
            *message = QStringLiteral("The database server setting %1 cannot be written.").arg(iniPath());
        return false;
    }
    return true;
}

bool ServerConfig::passwordInConnInfo() const
{
    // The word must open the text or follow white space, and blanks may stand before the sign:
    // "host=a Password = x" matches, "passfile=x" does not.
    static const QRegularExpression re(QStringLiteral("(^|\\s)password\\s*="), QRegularExpression::CaseInsensitiveOption);
    return re.match(pgConnInfo).hasMatch();
}

QString ServerConfig::sqliteFolder() const { return dataFolder.isEmpty() ? paths::data() : dataFolder; }

ConnectionConfig ServerConfig::catalogue() const { return company(catalogueName); }

ConnectionConfig ServerConfig::company(const QString& databaseName) const
{
    ConnectionConfig c;
    c.engine = engine;
    c.sqliteFile = sqliteFolder() + u'/' + databaseName + QStringLiteral(".db");
    c.pgConnInfo = pgConnInfo;
    // Both engines' fields are filled whichever is in use: Shop1 gives Shop1.db and the schema
    // shop1.
    c.pgSchema = schemaForCompany(databaseName);
    return c;
}

QString ServerConfig::serverDisplayName() const
{
    if (engine == Engine::SQLite)
        return QStringLiteral("SQLite: ") + sqliteFolder();
    static const QRegularExpression host(QStringLiteral("host\\s*=\\s*(\\S+)"));
    const auto m = host.match(pgConnInfo);
    return QStringLiteral("PostgreSQL: ") + (m.hasMatch() ? m.captured(1) : QStringLiteral("localhost"));
}

bool isValidCompanyCode(const QString& code)
{
    // One letter and at most 49 more characters: "Shop_2" passes, "2Shop" and an empty code fail.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9_]{0,49}$"));
    return re.match(code).hasMatch();
}

// Codes that differ only in case share one schema.
QString schemaForCompany(const QString& code) { return code.toLower(); }

}  // namespace sd
