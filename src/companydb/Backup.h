#pragma once
// Company backups: a zip of the database (a copy of the SQLite file, or pg_dump of the company's
// schema) and a manifest, in the backup folder, named by the code and the date and time. A backup
// is there only once it has been checked and read back whole; a failed one leaves no file.

#include "core/db/Db.h"

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace companydb {

// Company settings (tblAppSettings) of the backups and the size guard.
inline constexpr const char* kAutoBackupKey = "BLNAUTOBACKUP";        // a number other than 0: on
inline constexpr const char* kBackupFolderKey = "BACKUPFOLDER";       // under the data folder; empty: Backup
inline constexpr const char* kBackupsKeptKey = "BACKUPSKEPT";         // automatic backups kept
inline constexpr const char* kSizeLimitKey = "DATABASESIZELIMITMB";   // the size guard's limit
inline constexpr int kBackupsKeptDefault = 10;
inline constexpr qint64 kSizeLimitDefaultMb = 10240;

// The archive's entries.
inline constexpr const char* kManifestEntry = "manifest.json";
inline constexpr const char* kSqliteEntry = "company.db";
inline constexpr const char* kDumpEntry = "company.dump";

struct BackupManifest {
    QString code;
    QString name;
    QString engine;    // "SQLite" or "PostgreSQL"
    QString lastStep;  // the database's latest schema step
    QDateTime made;
    QString computer;
    QMap<QString, qint64> rows;  // SQLite: every table's rows as copied, for the restore to read back
    QByteArray toJson() const;
    static std::optional<BackupManifest> fromJson(const QByteArray& json);
};

enum class BackupKind { Manual, Automatic, BeforeRestore, BeforeDelete };

struct BackupSettings {
    bool automatic = false;
    QString folder;  // as stored: empty for the data folder's Backup
    int kept = kBackupsKeptDefault;
    qint64 sizeLimitMb = kSizeLimitDefaultMb;
};
BackupSettings ReadBackupSettings(sd::Db& company);
// Refuses (AdminError) a folder outside the data folder, a number kept below 1 and a limit below 1 MB.
void WriteBackupSettings(sd::Db& company, const BackupSettings& settings);
// The folder a setting names: relative from the data folder, never outside it; nothing then.
std::optional<QString> BackupFolderOf(const QString& setting);

// Backs up the company whose database cfg opens, as code, into folder; the backup's path.
// Throws AdminError (or sd::DbError) and leaves no file when it fails.
QString BackupCompany(const sd::ConnectionConfig& cfg, const QString& code, BackupKind kind, const QString& folder);

// Told as a backup reaches a stage ("copied": the database copied into path, before it is read
// back); tests damage the copy there.
using BackupStageHook = std::function<void(const QString& stage, const QString& path)>;
BackupStageHook setBackupStageHook(BackupStageHook hook);  // returns the previous one

// The company's backups in folder, oldest first; automatic ones only when asked.
QStringList BackupsOf(const QString& folder, const QString& code, bool automaticOnly);
// Removes the oldest automatic backups of code beyond keep (manual ones are never removed); the removed paths.
QStringList PruneAutomaticBackups(const QString& folder, const QString& code, int keep);
// Whether the company has a backup made on day.
bool HasBackupOn(const QString& folder, const QString& code, const QDate& day);

// The latest schema step the database has (in the model company's order), or empty.
QString LastSchemaStep(sd::Db& db);
// Whether every step the database records is one this program knows; unknown names the first that is not.
bool StepsKnown(sd::Db& db, QString* unknown);

}  // namespace companydb
