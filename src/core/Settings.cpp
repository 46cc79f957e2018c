#include "core/Settings.h"

#include "core/AppState.h"
#include "platform/Messages.h"
#include "core/db/Connections.h"

namespace mdlMain {

void CreateAppSettings(sd::Db& db)
{
    if (!db.tableExists(QStringLiteral("tblAppSettings")))
        db.execDdl(QStringLiteral("CREATE TABLE tblAppSettings (KeyName {TEXT} NOT NULL PRIMARY KEY, ValueName {TEXT})"));
}

void WriteAppSetting(sd::Db& db, const QString& KeyName, const QString& ValueName)
{
    db.exec(QStringLiteral("INSERT INTO tblAppSettings (KeyName, ValueName) VALUES (?, ?) "
                           "ON CONFLICT (KeyName) DO UPDATE SET ValueName = excluded.ValueName"),
            {KeyName, ValueName});
}

QString AppSetting(sd::Db& db, const QString& KeyName, bool blnWrite, const QString& ValueName)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            if (blnWrite) {
                WriteAppSetting(db, KeyName, ValueName);
                return QString();
            }
            const QVariant v = db.scalar(QStringLiteral("SELECT ValueName FROM tblAppSettings WHERE KeyName = ?"), {KeyName});
            const QString s = v.isNull() ? QString() : v.toString();
            return s.isEmpty() ? ValueName : s;
        } catch (const sd::DbError& e) {
            if (attempt == 0 && !db.inTransaction() && !db.tableExists(QStringLiteral("tblAppSettings"))) {
                CreateAppSettings(db);
                continue;
            }
            // A lost connection is opened again by the database layer at the next statement.
            sd::ShowWarning(e.message());
            return QString();
        }
    }
    return QString();
}

QString AppSetting(const QString& KeyName, bool blnWrite, const QString& ValueName)
{
    return AppSetting(sd::gcnCompany(), KeyName, blnWrite, ValueName);
}

QString SystemSetting(sd::Db& db, const QString& KeyName, bool blnWrite, const QString& ValueName)
{
    const QString system = AppState.gstrSystemName;
    const QString upsert = QStringLiteral(
        "INSERT INTO tblSettings (KeyName, ValueName, SystemName) VALUES (?, ?, ?) "
        "ON CONFLICT (KeyName, SystemName) DO UPDATE SET ValueName = excluded.ValueName");
    try {
        if (blnWrite) {
            db.exec(upsert, {KeyName, ValueName.left(kSystemSettingMaxLength), system});
            return QString();
        }
        const QVariant v = db.scalar(QStringLiteral("SELECT ValueName FROM tblSettings WHERE KeyName = ? AND SystemName = ?"),
                                     {KeyName, system});
        if (!v.isNull())
            return v.toString();
        db.exec(upsert, {KeyName, ValueName.left(kSystemSettingMaxLength), system});
    } catch (const sd::DbError&) {
        // A computer's own settings are never worth stopping for: the default serves.
    }
    return ValueName;
}

void DeleteSystemSetting(sd::Db& db, const QString& KeyName)
{
    db.exec(QStringLiteral("DELETE FROM tblSettings WHERE KeyName = ? AND SystemName = ?"), {KeyName, AppState.gstrSystemName});
}

QString SystemSetting(const QString& KeyName, bool blnWrite, const QString& ValueName)
{
    return SystemSetting(sd::gcnCompany(), KeyName, blnWrite, ValueName);
}

}  // namespace mdlMain
