#pragma once
// Restoring a company from a backup, over a listed company or as a new one. The database is made
// beside the company's own and takes its place only once it is whole, checked and brought up to
// date; a failed or stopped restore leaves the company as it was, and the catalogue lists a new
// company only once its database is complete.

#include "companydb/Backup.h"
#include "core/db/ServerConfig.h"

#include <functional>

namespace companydb {

// The backup's manifest once the file is checked without changing anything: an archive that
// reads, a manifest, the database of this installation's engine, no schema step this program
// does not know. Throws AdminError.
BackupManifest ReadBackup(const QString& zipPath, sd::Engine engine);

struct RestoreOutcome {
    QString code;
    bool replaced = false;  // over a listed company
    QString safetyBackup;   // that company as it was, backed up first
};
// Restores the backup as the company code: over the listed company of that code, after a backup
// of it into backupFolder, or as a new company. Throws AdminError or sd::DbError.
RestoreOutcome RestoreCompany(const sd::ServerConfig& server, sd::Db& catalogue, const QString& zipPath,
                              const QString& code, const QString& backupFolder);

// Told as a restore reaches a stage ("staged": the database made beside the company's, checked and
// up to date, before it takes the company's place); tests stop a restore there.
using RestoreStageHook = std::function<void(const QString& stage)>;
RestoreStageHook setRestoreStageHook(RestoreStageHook hook);  // returns the previous one

// Whether a program works in the company elsewhere: SQLite, the file is open; PostgreSQL, another
// session names the company (sd::sessionName).
bool CompanyInUse(const sd::ConnectionConfig& cfg);
// The code as the catalogue lists it (in any letter case), or nothing.
std::optional<QString> ListedCode(sd::Db& catalogue, const QString& code);

// Where a SQLite database is made before it takes a company's place (a folder beside the data).
QString StagingFolder(const sd::ServerConfig& server, const QString& code);
// The message for a staging folder another program works in.
QString busyStaging(const QString& code);
// SQLite: the staged file takes the company file's place in one step, once nothing has the company
// open (its log is written into the file first). Throws AdminError.
void ReplaceSqliteFile(const QString& staged, const QString& target);
// The staged database checked, named as code and brought up to date; its company name.
QString PrepareStaged(const sd::ConnectionConfig& staged, const QString& code);

}  // namespace companydb
