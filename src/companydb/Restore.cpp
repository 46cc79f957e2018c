/*
 * Puts a company backup back in place, either over a company the catalogue lists or as a new one.
 * RestoreCompany settles the code, has ReadBackup vet the archive and refuses conflicts. It then
 * passes a Swap to restoreSqlite or restorePostgres. Both load the data into a staging place
 * first, run PrepareStaged on it, back up the company to be replaced and only then swap. A refusal
 * is thrown as an AdminError, and the staged work comes before the swap so that a bad archive
 * fails while the existing company is still untouched.
 */
#include "companydb/Restore.h"

#include "companydb/AdminError.h"
#include "companydb/Companies.h"
#include "companydb/ModelCompany.h"
#include "companydb/OwnObjects.h"
#include "companydb/PgTools.h"
#include "companydb/SqliteFile.h"
#include "companydb/Unfinished.h"
#include "platform/AppPaths.h"
#include "platform/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <sqlite3.h>

namespace companydb {

namespace {

QString engineWords(const QString& engine)
{
    return engine == QLatin1String("SQLite") ? QStringLiteral("SQLite (data files on this computer)")
                                              : QStringLiteral("PostgreSQL (a database server)");
}

// Takes the file for this connection alone (another program that has it open, even idle, holds
// it); false when that cannot be done. While held, the log is written into the file.
bool takeSqliteAlone(sqlitefile::Handle& db)
{
    // The mode is set before the first lock is taken: it makes SQLite keep its locks past the end
    // of a transaction, and without it the COMMIT below would let others in again.
    if (db.exec("PRAGMA locking_mode=EXCLUSIVE") != SQLITE_OK || db.exec("BEGIN EXCLUSIVE") != SQLITE_OK)
        return false;
    // The transaction was empty; it served only to get the lock.
    db.exec("COMMIT");
    return db.exec("PRAGMA wal_checkpoint(TRUNCATE)") == SQLITE_OK;
}

QString inUseMessage(const QString& code)
{
    return QStringLiteral("The company %1 is in use on another computer or in another StoreDesk window. Close "
                          "StoreDesk everywhere the company is open and try again.")
        .arg(code);
}

// The one hook slot, shared by reached() and setRestoreStageHook(). An empty hook means that
// stages pass unreported.
RestoreStageHook& stageHook()
{
    static RestoreStageHook h;
    return h;
}

void reached(const char* stage)
{
    if (stageHook())
        stageHook()(QString::fromLatin1(stage));
}

// The schema names a PostgreSQL restore works under beside the company's own.
QString stagingSchema(const QString& schema) { return QStringLiteral("sdrestore_") + schema; }
// Used only between the two renames of a swap. With a schema named x, staging is sdrestore_x and
// the retired one sdold_x.
QString retiredSchema(const QString& schema) { return QStringLiteral("sdold_") + schema; }

// Where the staged company's place is taken: over the listed company (backed up first, now that
// what replaces it is known to be whole) or as a new one.
struct Swap {
    // Mostly references into RestoreCompany's arguments and locals, so a Swap must not outlive
    // that call. Through outcome the engine functions fill in the result, although they get the
    // Swap as const.
    const sd::ServerConfig& server;
    const QString& code;
    bool listed;
    const QString& backupFolder;
    RestoreOutcome& outcome;
    // Call it after PrepareStaged and before anything of the listed company is touched: if the
    // backup throws, the swap is never reached. A new company has nothing to back up, but the
    // stage is reported all the same.
    void safetyBackup() const
    {
        if (listed)
            outcome.safetyBackup = BackupCompany(server.company(code), code, BackupKind::BeforeRestore, backupFolder);
        reached("staged");
    }
};

void restoreSqlite(sd::Db& catalogue, const QString& zipPath, const BackupManifest& m, const Swap& swap)
{
    const QString stage = StagingFolder(swap.server, swap.code);
    // Taken before the folder is emptied, because another window restoring the same code works in
    // the same folder and would lose its files. It lasts until the function ends, after the folder
    // has been removed.
    const WorkMark mark(stage);
    if (!mark.held())
        throw AdminError(busyStaging(swap.code));
    EmptyWorkFolder(stage);  // what a stopped restore left
    sd::ConnectionConfig staged;
    staged.sqliteFile = stage + u'/' + QString::fromLatin1(kSqliteEntry);
    try {
        const sd::zip::Result r = sd::zip::Extract(zipPath, stage);
        if (!r.ok())
            throw AdminError(r);
        // Compared with the manifest's rows before PrepareStaged, which writes to the database and
        // could make them differ. An empty answer means no fault was found.
        const QString fault = sqlitefile::ReadBack(staged.sqliteFile, &m.rows);
        if (!fault.isEmpty())
            throw AdminError(QStringLiteral("The database failed its check (%1); nothing was changed.").arg(fault));
        const QString name = PrepareStaged(staged, swap.code);
        swap.safetyBackup();
        const sd::ConnectionConfig target = swap.server.company(swap.code);
        // A listed company's file is taken over and replaced. A new company must find its place
        // free: QFile::rename does not overwrite, so a file that turns up after the exists check
        // still makes this fail.
        if (swap.listed)
            ReplaceSqliteFile(staged.sqliteFile, target.sqliteFile);
        else if (QFileInfo::exists(target.sqliteFile) || !QFile::rename(staged.sqliteFile, target.sqliteFile))
            throw AdminError(QStringLiteral("The data file %1 could not be made.").arg(target.sqliteFile));
        // Listed only once the file is in place, so a failed move leaves no catalogue row without
        // a database.
        if (!swap.listed)
            ListCompany(catalogue, swap.code, name);
    } catch (...) {
        QDir(stage).removeRecursively();
        throw;
    }
    QDir(stage).removeRecursively();
    swap.outcome.code = swap.code;
}

void restorePostgres(sd::Db& catalogue, const QString& zipPath, const BackupManifest& m, const Swap& swap)
{
    // QTemporaryDir does not make missing parent folders, hence the mkpath. It picks a unique name
    // and deletes the folder with its contents when work goes out of scope, so the catch below has
    // only the schema to clear.
    const QString temp = sd::paths::temp();
    QDir().mkpath(temp);
    QTemporaryDir work(temp + QStringLiteral("/restore-XXXXXX"));
    if (!work.isValid())
        throw AdminError(QStringLiteral("The folder %1 cannot be written.").arg(temp));
    const WorkMark mark(work.path());
    const sd::zip::Result r = sd::zip::Extract(zipPath, work.path());
    if (!r.ok())
        throw AdminError(r);
    const QString dump = work.filePath(QString::fromLatin1(kDumpEntry));
    // The dump's objects sit under the schema of the company that was backed up, which need not be
    // the one being restored: a backup of A restored as B is read from A's schema and staged under
    // B's.
    const QString from = sd::schemaForCompany(m.code);
    const sd::ConnectionConfig target = swap.server.company(swap.code);
    const OwnObjects& own = ownObjects(target);
    // The archive's list read and checked before anything is loaded or backed up.
    pgtools::CheckedList(pgtools::ListDump(dump), from, own);
    const QString staging = stagingSchema(target.pgSchema);
    sd::ConnectionConfig staged = target;
    staged.pgSchema = staging;
    // Asked before holder is opened: CompanyInUse leaves out only its own connection, so it would
    // take holder's session for another restore.
    if (CompanyInUse(staged))
        throw AdminError(QStringLiteral("A restore of %1 is under way on another computer.").arg(swap.code));
    // Held for the whole restore: its name tells every other computer the staging schema is in use.
    const std::unique_ptr<sd::Db> holder = sd::Db::open(staged);
    catalogue.execDdl(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(staging));  // what a stopped restore left
    pgtools::RestoreSchemaAs(swap.server.pgConnInfo, dump, from, staging, own);
    try {
        const QString name = PrepareStaged(staged, swap.code);
        swap.safetyBackup();
        // The swap and the catalogue's row in one unit: the company is there whole, listed, or not at all.
        sd::Transaction tx(catalogue);
        // Asked again, since someone may have opened the company while the dump was loaded and the
        // backup made.
        if (swap.listed && CompanyInUse(target))
            throw AdminError(inUseMessage(swap.code));
        if (swap.listed) {
            // The current schema must step aside before staging can take its name, and it is
            // dropped last. PostgreSQL runs these statements inside the transaction, so a failure
            // at any of them leaves the old schema under its own name.
            catalogue.execDdl(QStringLiteral("ALTER SCHEMA %1 RENAME TO %2").arg(target.pgSchema, retiredSchema(target.pgSchema)));
            catalogue.execDdl(QStringLiteral("ALTER SCHEMA %1 RENAME TO %2").arg(staging, target.pgSchema));
            catalogue.execDdl(QStringLiteral("DROP SCHEMA %1 CASCADE").arg(retiredSchema(target.pgSchema)));
        } else {
            catalogue.execDdl(QStringLiteral("ALTER SCHEMA %1 RENAME TO %2").arg(staging, target.pgSchema));
            ListCompany(catalogue, swap.code, name);  // joins the unit
        }
        tx.commit();
    } catch (...) {
        // tx is gone by now, so this drop is not part of the failed unit. A database error here is
        // swallowed so that the caller sees the first failure; a staging schema left behind is
        // dropped by the next restore of the same code.
        try {
            catalogue.execDdl(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(staging));
        } catch (const sd::DbError&) {
        }
        throw;
    }
    swap.outcome.code = swap.code;
}

}  // namespace

QString busyStaging(const QString& code)
{
    return QStringLiteral("A restore or attach of %1 is under way in another StoreDesk window; try again when it has ended.")
        .arg(code);
}

// Hands back the former hook so that the caller can put it back afterwards.
RestoreStageHook setRestoreStageHook(RestoreStageHook hook)
{
    RestoreStageHook old = std::move(stageHook());
    stageHook() = std::move(hook);
    return old;
}

// Checks the archive without unpacking it to disk. A manifest that is returned matches the given
// engine, names a valid code and a known last step, and comes from an archive with no entries
// besides the manifest and the database.
BackupManifest ReadBackup(const QString& zipPath, sd::Engine engine)
{
    QStringList names;
    const sd::zip::Result r = sd::zip::Names(zipPath, &names);
    if (!r.ok())
        throw AdminError(r);
    QByteArray json;
    if (!names.contains(QString::fromLatin1(kManifestEntry)))
        throw AdminError(QStringLiteral("%1 is no StoreDesk company backup: it holds no manifest.").arg(zipPath));
    const sd::zip::Result read = sd::zip::ReadEntry(zipPath, QString::fromLatin1(kManifestEntry), &json);
    if (!read.ok())
        throw AdminError(read);
    const std::optional<BackupManifest> m = BackupManifest::fromJson(json);
    if (!m)
        throw AdminError(QStringLiteral("The manifest of %1 cannot be read; the file is no StoreDesk company backup.").arg(zipPath));
    const QString here = sd::dbTypeName(engine);
    if (m->engine != here)
        throw AdminError(QStringLiteral("%1 is a backup of a company kept in %2; this installation keeps its companies "
                                        "in %3. It cannot be restored here.")
                             .arg(zipPath, engineWords(m->engine), engineWords(here)));
    const QString entry = QString::fromLatin1(engine == sd::Engine::SQLite ? kSqliteEntry : kDumpEntry);
    if (!names.contains(entry))
        throw AdminError(QStringLiteral("%1 holds no database (%2 is missing).").arg(zipPath, entry));
    // Extract later unpacks the whole archive into the work folder, so a stray entry would land
    // beside the database; SQLite, for one, picks up a -wal file by its name.
    for (const QString& n : names)
        if (n != entry && n != QLatin1String(kManifestEntry))
            throw AdminError(QStringLiteral("%1 holds %2, which no StoreDesk company backup holds; nothing was changed.")
                                 .arg(zipPath, n));
    // restorePostgres derives the dump's source schema from this code.
    if (!sd::isValidCompanyCode(m->code))
        throw AdminError(QStringLiteral("The manifest of %1 names no valid company code.").arg(zipPath));
    // An empty last step passes. Any other must be the id of a step in modelCompany();
    // PrepareStaged asks again of the database itself.
    bool known = m->lastStep.isEmpty();
    for (const SchemaStep& s : modelCompany())
        known = known || s.id == m->lastStep;
    if (!known)
        throw AdminError(QStringLiteral("%1 was made by a newer StoreDesk (its database has the step \"%2\", which this "
                                        "program does not know). Install the newer program to restore it.")
                             .arg(zipPath, m->lastStep));
    return *m;
}

// Matches without regard to case and returns the catalogue's own spelling: asked for shop1 where
// Shop1 is listed, it gives Shop1.
std::optional<QString> ListedCode(sd::Db& catalogue, const QString& code)
{
    const QVariant v =
        catalogue.scalar(QStringLiteral("SELECT CompanyCode FROM tblCompany WHERE LOWER(CompanyCode) = LOWER(?)"), {code});
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toString();
}

// The answer holds only for the moment of asking, as nothing stays locked after the return. That
// is why the swap itself checks again.
bool CompanyInUse(const sd::ConnectionConfig& cfg)
{
    if (cfg.engine == sd::Engine::SQLite) {
        if (!QFileInfo::exists(cfg.sqliteFile))
            return false;
        sqlitefile::Handle db(cfg.sqliteFile, false);
        // No waiting: a lock held by anyone else is the answer sought.
        sqlite3_busy_timeout(db.raw(), 0);
        return !takeSqliteAlone(db);
    }
    std::unique_ptr<sd::Db> db = sd::Db::open(cfg);
    // A session that is closing shows a moment longer: another one is waited for up to 2 s.
    for (int tries = 0;; ++tries) {
        if (!db->scalar(QStringLiteral("SELECT 1 FROM pg_stat_activity WHERE datname = current_database() "
                                       "AND application_name = ? AND pid <> pg_backend_pid()"),
                        {sd::sessionName(cfg.pgSchema)})
                 .isValid())
            return false;
        // Looks 21 times with 20 pauses of 100 ms between them, which makes the 2 s.
        if (tries == 20)
            return true;
        QThread::msleep(100);
    }
}

QString StagingFolder(const sd::ServerConfig& server, const QString& code)
{
    // The same code always gives the same folder, which lets WorkMark keep two restores of one
    // company apart. It lies within the SQLite folder and not in a temp folder, as a rename cannot
    // cross file systems.
    return server.sqliteFolder() + QStringLiteral("/.restore-") + code;
}

void ReplaceSqliteFile(const QString& staged, const QString& target)
{
    {
        // The inner block closes this connection before the file is replaced.
        sqlitefile::Handle db(target, false);
        sqlite3_busy_timeout(db.raw(), 0);
        if (!takeSqliteAlone(db))
            throw AdminError(inUseMessage(QFileInfo(target).completeBaseName()));
    }
    // Closed alone, its log is in the file; a log still there belongs to it, never to the new file.
    const QFileInfo wal(target + QStringLiteral("-wal"));
    if (wal.exists() && wal.size() > 0)
        throw AdminError(QStringLiteral("The data file %1 could not be taken over; it was left as it is.").arg(target));
    QFile::remove(target + QStringLiteral("-wal"));
    QFile::remove(target + QStringLiteral("-shm"));
    // Unlike QFile::rename, std::rename on POSIX puts the staged file in the place of an existing
    // one in a single step.
    if (std::rename(QFile::encodeName(staged).constData(), QFile::encodeName(target).constData()) != 0)
        throw AdminError(QStringLiteral("The data file %1 could not be replaced; it was left as it is.").arg(target));
}

// Vets a staged database, brings it up to this program and gives it its new code; returns the
// company name for the catalogue. All the refusals come before the first write.
QString PrepareStaged(const sd::ConnectionConfig& staged, const QString& code)
{
    std::unique_ptr<sd::Db> db = sd::Db::open(staged);
    if (!db->tableExists(QStringLiteral("tblCompanyMaster")) || !db->tableExists(QStringLiteral("tblSchemaStep")) ||
        !db->scalar(QStringLiteral("SELECT 1 FROM tblCompanyMaster")).isValid())
        throw AdminError(QStringLiteral("The database holds no StoreDesk company; nothing was changed."));
    QString unknown;
    if (!StepsKnown(*db, &unknown))
        throw AdminError(QStringLiteral("The database was made by a newer StoreDesk (it has the step \"%1\", which this "
                                        "program does not know); nothing was changed.")
                             .arg(unknown));
    // Before the program writes to it: a trigger or view of someone else's would run as ours.
    const QString foreign = ForeignObject(*db);
    if (!foreign.isEmpty())
        throw AdminError(QStringLiteral("The database holds a %1 that StoreDesk does not make; nothing was changed.").arg(foreign));
    databaseupdation(*db);
    // The backup may come from a company with another code, so the master row must take the one it
    // is restored under.
    db->exec(QStringLiteral("UPDATE tblCompanyMaster SET CompanyCode = ?"), {code});
    const QString name = db->scalar(QStringLiteral("SELECT CompanyName FROM tblCompanyMaster")).toString();
    // Only the main file is moved into place afterwards, so whatever is still in the log has to be
    // written into it first.
    if (db->isSQLite())
        db->scalar(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    return name;
}

RestoreOutcome RestoreCompany(const sd::ServerConfig& server, sd::Db& catalogue, const QString& zipPath,
                              const QString& asked, const QString& backupFolder)
{
    if (!sd::isValidCompanyCode(asked))
        throw AdminError(QStringLiteral("\"%1\" is not a company code: a code holds only letters, digits and _ and "
                                        "begins with a letter (at most 50 characters).")
                             .arg(asked));
    const BackupManifest m = ReadBackup(zipPath, server.engine);
    const std::optional<QString> listedAs = ListedCode(catalogue, asked);
    const bool listed = listedAs.has_value();
    // The listed spelling wins over the typed one, so that the file, schema and messages all
    // follow the catalogue.
    const QString code = listed ? *listedAs : asked;
    const sd::ConnectionConfig target = server.company(code);
    // The catalogue and the databases must agree: an unlisted database would be overwritten or
    // block the move, and a listed one that is missing could not be backed up or swapped out.
    if (!listed && sd::Db::exists(target))
        throw AdminError(QStringLiteral("A company database named %1 exists already but is not listed. Attach it, or "
                                        "restore under another code.")
                             .arg(code));
    if (listed && !sd::Db::exists(target))
        throw AdminError(QStringLiteral("The company %1 is listed but its database is missing; remove it from the list "
                                        "first, or restore under another code.")
                             .arg(code));
    if (listed && CompanyInUse(target))
        throw AdminError(inUseMessage(code));
    ClearUnfinishedRestores(server, catalogue);
    RestoreOutcome outcome;
    // Set ahead of the work, but a failure throws, so the caller gets an outcome only when the
    // restore has gone through.
    outcome.replaced = listed;
    const Swap swap{server, code, listed, backupFolder, outcome};
    if (server.engine == sd::Engine::SQLite)
        restoreSqlite(catalogue, zipPath, m, swap);
    else
        restorePostgres(catalogue, zipPath, m, swap);
    return outcome;
}

}  // namespace companydb
