/*
 * Keeps settings in two tables: tblAppSettings holds one value per key for the whole company,
 * tblSettings one per key and computer. Reads and writes share one function in each case, with
 * ValueName as the value to write or the default of a read. Company settings on the secret list
 * are sealed when written and opened by SecretSetting, whereas AppSetting returns them as stored.
 */
#include "core/Settings.h"

#include "core/AppState.h"
#include "core/Secrets.h"
#include "platform/Messages.h"
#include "core/db/Connections.h"

namespace mdlMain {

// The primary key on KeyName is what the ON CONFLICT clause in WriteAppSetting relies on.
void CreateAppSettings(sd::Db& db)
{
    if (!db.tableExists(QStringLiteral("tblAppSettings")))
        db.execDdl(QStringLiteral("CREATE TABLE tblAppSettings (KeyName {TEXT} NOT NULL PRIMARY KEY, ValueName {TEXT})"));
}

namespace {
// A new secret has to be listed here, or WriteAppSetting stores it in clear and SealSecretSettings
// passes it over.
const QStringList& secretKeys()
{
    // The names as the mail, the SMS gateway (core/messaging/SmsGateway.h) and the login
    // (core/users/Users.h) read them.
    static const QStringList keys{QStringLiteral("SenderPWD"), QStringLiteral("SMSCREDITSPWD"),
                                  QStringLiteral("SMSBULKAPIKEY"), QStringLiteral("DEFAULTADMINPASSWORD")};
    return keys;
}
}  // namespace

bool IsSecretSetting(const QString& KeyName)
{
    return secretKeys().contains(KeyName.trimmed(), Qt::CaseInsensitive);
}

void WriteAppSetting(sd::Db& db, const QString& KeyName, const QString& ValueName)
{
    // A value that already unseals is stored as it is; sealing it twice would make a read return
    // the inner sealed text.
    const QString stored =
        IsSecretSetting(KeyName) && !sd::secrets::Unseal(ValueName) ? sd::secrets::Seal(ValueName) : ValueName;
    db.exec(QStringLiteral("INSERT INTO tblAppSettings (KeyName, ValueName) VALUES (?, ?) "
                           "ON CONFLICT (KeyName) DO UPDATE SET ValueName = excluded.ValueName"),
            {KeyName, stored});
}

QString SecretSetting(sd::Db& db, const QString& KeyName, const QString& def)
{
    // Read with an empty default, not def: a default handed back as if stored would be sealed into
    // the table below.
    const QString stored = AppSetting(db, KeyName, false, QString());
    if (stored.isEmpty())
        return def;
    if (const auto plain = sd::secrets::Unseal(stored))
        return plain->isEmpty() ? def : *plain;
    // Stored in clear (typed into the table by hand): sealed in its place.
    if (!db.inTransaction()) {
        // Left out inside a transaction, so that a mere read adds no write to the caller's unit of
        // work.
        try {
            WriteAppSetting(db, KeyName, stored);
        } catch (const sd::DbError&) {
            // Sealing it waits for the next read or the next upgrade; this read is served all the same.
        }
    }
    return stored;
}

// Rows are filtered here rather than in SQL so that names match as in IsSecretSetting. Empty and
// already sealed values are skipped, which makes a repeated run harmless, and the result counts
// the rows changed. Database errors go to the caller.
int SealSecretSettings(sd::Db& db)
{
    int sealed = 0;
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT KeyName, ValueName FROM tblAppSettings")))
        if (IsSecretSetting(r.text(QStringLiteral("KeyName"))) && !r.text(QStringLiteral("ValueName")).isEmpty() &&
            !sd::secrets::Unseal(r.text(QStringLiteral("ValueName")))) {
            db.exec(QStringLiteral("UPDATE tblAppSettings SET ValueName = ? WHERE KeyName = ?"),
                    {sd::secrets::Seal(r.text(QStringLiteral("ValueName"))), r.text(QStringLiteral("KeyName"))});
            ++sealed;
        }
    return sealed;
}

QString AppSetting(sd::Db& db, const QString& KeyName, bool blnWrite, const QString& ValueName)
{
    // The second round exists for one case: the table was missing and has just been created. Any
    // other error shows a warning and returns an empty text, not the default.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            if (blnWrite) {
                WriteAppSetting(db, KeyName, ValueName);
                return QString();
            }
            const QVariant v = db.scalar(QStringLiteral("SELECT ValueName FROM tblAppSettings WHERE KeyName = ?"), {KeyName});
            const QString s = v.isNull() ? QString() : v.toString();
            // An empty stored value counts as missing and gives the default.
            return s.isEmpty() ? ValueName : s;
        } catch (const sd::DbError& e) {
            // Inside a transaction the table is not created; the error is shown instead.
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
    // The conflict target needs a unique key over KeyName and SystemName together.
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
        // Unlike in AppSetting, a stored empty text is returned as such; only a missing row or
        // Null goes on to store the default for this computer.
        if (!v.isNull())
            return v.toString();
        db.exec(upsert, {KeyName, ValueName.left(kSystemSettingMaxLength), system});
    } catch (const sd::DbError&) {
        // A computer's own settings are never worth stopping for: the default serves.
    }
    // Reached after the default was stored and after a database error, so a failed write also
    // returns ValueName.
    return ValueName;
}

// The next SystemSetting read of this key stores its own default again. Errors are not caught
// here.
void DeleteSystemSetting(sd::Db& db, const QString& KeyName)
{
    db.exec(QStringLiteral("DELETE FROM tblSettings WHERE KeyName = ? AND SystemName = ?"), {KeyName, AppState.gstrSystemName});
}

QString SystemSetting(const QString& KeyName, bool blnWrite, const QString& ValueName)
{
    return SystemSetting(sd::gcnCompany(), KeyName, blnWrite, ValueName);
}

}  // namespace mdlMain
