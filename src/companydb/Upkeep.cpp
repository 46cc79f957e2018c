/*
 * Deletes companies, measures their databases against a size limit and makes their automatic
 * backups. AfterLogin ties the last two together: it reads the settings, warns about the size and
 * then starts a backup if one is due. AutomaticBackup reports failure by throwing, while
 * AutomaticBackupOrSay turns that into a warning so that a login can go on. DeleteCompany stands
 * apart and depends on its order: checks, backup, catalogue row, database.
 */
#include "companydb/Upkeep.h"

#include "companydb/AdminError.h"
#include "companydb/Backup.h"
#include "companydb/Restore.h"
#include "platform/Messages.h"

#include <QFileInfo>
#include <QLocale>

namespace companydb {

namespace {

QString sizeText(qint64 bytes)
{
    // Units are steps of 1024 with one decimal, whatever the computer's locale: 1610612736 bytes
    // read "1.5 GB".
    return QLocale::c().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

}  // namespace

QString DeleteCompany(const sd::ServerConfig& server, sd::Db& catalogue, const QString& asked, const QString& openCode,
                      const QString& backupFolder)
{
    const std::optional<QString> listed = ListedCode(catalogue, asked);
    if (!listed)
        throw AdminError(QStringLiteral("No company with the code %1 is listed.").arg(asked));
    // From here on the catalogue's spelling is used, not the one asked for, so the DELETE below
    // matches the row exactly.
    const QString code = *listed;
    if (code.compare(openCode, Qt::CaseInsensitive) == 0)
        throw AdminError(QStringLiteral("The company %1 is open. Log in to another company to delete this one.").arg(code));
    const sd::ConnectionConfig cfg = server.company(code);
    QString backup;
    // A listed company whose database is gone can still be deleted; there is nothing to back up
    // then, and the returned path is empty.
    if (sd::Db::exists(cfg)) {
        if (CompanyInUse(cfg))
            throw AdminError(QStringLiteral("The company %1 is in use on another computer or in another StoreDesk window; "
                                            "it was not deleted.")
                                 .arg(code));
        // A backup that throws ends the deletion here, with the row and the database untouched.
        backup = BackupCompany(cfg, code, BackupKind::BeforeDelete, backupFolder);
    }
    // The row first: a database left without its row can be attached again; a row without its
    // database would be a company that cannot open.
    catalogue.exec(QStringLiteral("DELETE FROM tblCompany WHERE CompanyCode = ?"), {code});
    sd::Db::drop(cfg);
    return backup;
}

qint64 DatabaseSize(sd::Db& db)
{
    if (db.isSQLite()) {
        const QString file = db.config().sqliteFile;
        // Recent writes may still be in the log. A missing log has size 0.
        return QFileInfo(file).size() + QFileInfo(file + QStringLiteral("-wal")).size();
    }
    // pg_total_relation_size already includes a table's indexes, so only tables and materialized
    // views are summed; index rows would count twice.
    return db.scalar(QStringLiteral("SELECT COALESCE(SUM(pg_total_relation_size(c.oid)), 0) FROM pg_class c "
                                    "JOIN pg_namespace n ON n.oid = c.relnamespace "
                                    "WHERE n.nspname = ? AND c.relkind IN ('r', 'm')"),
                     {db.config().pgSchema})
        .toLongLong();
}

QString SizeWarning(const QString& code, qint64 size, qint64 limitBytes)
{
    // A limit of zero or less turns the guard off. Whole-number arithmetic keeps the border exact:
    // with a limit of 1000 bytes, 900 gives no warning (9000 <= 9000) and 901 does.
    if (limitBytes <= 0 || size * 10 <= limitBytes * 9)
        return QString();
    return QStringLiteral("The database of the company %1 takes %2 of its limit of %3. Split the books at the end of the "
                          "period (Settings, End of Year) to start a new company database with the balances carried over, "
                          "before it reaches the limit.")
        .arg(code, sizeText(size), sizeText(limitBytes));
}

QString AutomaticBackup(sd::Db& company, const QString& code)
{
    const BackupSettings s = ReadBackupSettings(company);
    const std::optional<QString> folder = BackupFolderOf(s.folder);
    if (!folder)
        throw AdminError(QStringLiteral("The backup folder %1 lies outside the data folder.").arg(s.folder));
    const QString path = BackupCompany(company.config(), code, BackupKind::Automatic, *folder);
    // Pruning comes after the new backup is made, so a failed backup costs no older one.
    PruneAutomaticBackups(*folder, code, s.kept);
    return path;
}

bool AutomaticBackupOrSay(sd::Db& company, const QString& code)
{
    QString why;
    try {
        AutomaticBackup(company, code);
        return true;
    } catch (const AdminError& e) {
        // Only these two kinds of error become a warning; another exception passes through to the
        // caller.
        why = e.message();
    } catch (const sd::DbError& e) {
        why = e.message();
    }
    sd::ShowWarning(QStringLiteral("The automatic backup of %1 failed: %2").arg(code, why));
    return false;
}

void AfterLogin(const sd::ServerConfig& server, sd::Db& company, const QString& code)
{
    if (server.installType.compare(QLatin1String("SERVER"), Qt::CaseInsensitive) != 0)
        return;
    BackupSettings s;
    try {
        s = ReadBackupSettings(company);
        // The limit is set in megabytes and compared in bytes: 500 becomes 524288000.
        const QString warning = SizeWarning(code, DatabaseSize(company), s.sizeLimitMb * 1024 * 1024);
        if (!warning.isEmpty())
            sd::ShowWarning(warning);
    } catch (const sd::DbError&) {
        return;  // the guard never stands in the way of a login
    }
    const std::optional<QString> folder = BackupFolderOf(s.folder);
    // A folder that cannot be used also leads into the backup, which fails on it and so shows the
    // user the reason.
    if (s.automatic && !(folder && HasBackupOn(*folder, code, QDate::currentDate())))
        AutomaticBackupOrSay(company, code);
}

}  // namespace companydb
