/*
 * Runs a company repair as one unit: backup, then transaction, then the caller's work, then the
 * log row, then the commit. RepairResult travels through all of it: the steps append to its
 * changes, the work may set cancelled, and told() turns the final state into the console's text.
 * Helpers report trouble by throwing sd::DbError, which RunRepair turns into the result's error.
 * The backup routine sits behind a replaceable hook shared by the whole process.
 */
#include "maintenance/engine/RepairSupport.h"

#include "companydb/Backup.h"
#include "companydb/Companies.h"
#include "core/AppState.h"
#include "core/db/Connections.h"
#include "core/users/Permission.h"
#include "platform/AppPaths.h"

namespace maintenance {

namespace {

QString companyBackup(sd::Db& db)
{
    const std::optional<QString> folder = companydb::BackupFolderOf(companydb::ReadBackupSettings(db).folder);
    const QString path = companydb::BackupCompany(db.config(), AppState.gstrCompanyCode, companydb::BackupKind::Manual,
                                                  folder ? *folder : sd::paths::backup());
    // An empty path becomes an exception, so that RunRepair stops before its transaction opens.
    if (path.isEmpty())
        throw sd::DbError(sd::DbError::Kind::Other, QStringLiteral("The backup before the repair was not made."));
    return path;
}

// Returned by reference to a function-local static, so an assignment in setRepairBackup is what
// the next BackupBeforeRepair calls.
RepairBackup& backupHook()
{
    static RepairBackup hook = companyBackup;
    return hook;
}

}  // namespace

QString BackupBeforeRepair(sd::Db& db)
{
    try {
        return backupHook()(db);
    } catch (const sd::DbError& e) {
        throw sd::DbError(e.kind(), QStringLiteral("No backup could be made, so nothing was changed: ") + e.message());
    } catch (const std::exception& e) {
        // RunRepair catches sd::DbError alone, so other standard exceptions are converted here.
        throw sd::DbError(sd::DbError::Kind::Other,
                          QStringLiteral("No backup could be made, so nothing was changed: ") + QString::fromUtf8(e.what()));
    }
}

RepairBackup setRepairBackup(RepairBackup backup)
{
    RepairBackup before = backupHook();
    // An empty function puts the company backup back, so the hook is never left empty.
    backupHook() = backup ? std::move(backup) : RepairBackup(companyBackup);
    return before;
}

QString RepairResult::told(const QString& doneWord) const
{
    // Cancelled and error come before the lists: a cancelled result may still hold changes that
    // were rolled back, and these must not be told as done.
    if (cancelled)
        return QStringLiteral("Cancelled: nothing was changed.");
    if (!error.isEmpty())
        return error + QStringLiteral("\nNothing was changed.");
    QStringList lines;
    lines << (failed.isEmpty() ? doneWord : QStringLiteral("Not everything could be repaired."));
    lines << changes;
    if (!failed.isEmpty())
        lines << QStringLiteral("These vouchers could not be posted again and are as they were:") << failed;
    if (!file.isEmpty())
        lines << QStringLiteral("Written to ") + file;
    if (!backup.isEmpty())
        lines << QStringLiteral("Backup taken first: ") + backup;
    return lines.join(u'\n');
}

RepairResult RunRepair(sd::Db& db, const QString& caption, bool backupFirst, const std::function<void(RepairResult&)>& work)
{
    RepairResult r;
    try {
        if (backupFirst)
            r.backup = BackupBeforeRepair(db);
        sd::Transaction tx(db);
        work(r);
        // Leaving without a commit lets the transaction roll back as it goes out of scope.
        if (r.cancelled)
            return r;
        // Logged before the commit, so the repair and its row stand or fall together.
        LogRepair(db, 6, caption, r.changes.isEmpty() ? QStringLiteral("nothing to change") : r.changes.join(QStringLiteral("; ")));
        tx.commit();
    } catch (const sd::DbError& e) {
        // The backup still exists after a rollback, so its path outlives the reset that drops the
        // undone changes.
        const QString backup = r.backup;
        r = RepairResult{};
        r.backup = backup;
        r.error = e.message();
    }
    return r;
}

int RepairStep(sd::Db& db, RepairResult& r, const QString& what, const QString& sql, const sd::Params& params)
{
    int n = 0;
    try {
        n = db.exec(sql, params);
    } catch (const sd::DbError& e) {
        throw sd::DbError(e.kind(), what + QStringLiteral(" failed: ") + e.message());
    }
    // A statement that touches no rows adds no line; if none does, the log says "nothing to
    // change".
    if (n > 0)
        r.changes << QStringLiteral("%1: %2 rows").arg(what).arg(n);
    return n;
}

void LogRepair(sd::Db& db, int actionType, const QString& oldData, const QString& newData)
{
    // The repair's caption goes in as the old data, and the list of changes as the new, cut to 500
    // characters.
    mdlMain::InsertUserLog(db, actionType, QStringLiteral("Command Window"), QStringLiteral("frmCommandWindow"), oldData,
                           newData.left(500), QString(), QString(), QStringLiteral("0"));
}

std::unique_ptr<sd::Db> OpenOtherCompany(const QString& code, QString* why)
{
    const QString c = code.trimmed();
    auto refuse = [&](const QString& text) {
        if (why)
            *why = text;
        return std::unique_ptr<sd::Db>();
    };
    if (c.isEmpty())
        return refuse(QStringLiteral("No company was chosen."));
    if (c.compare(AppState.gstrCompanyCode, Qt::CaseInsensitive) == 0)
        return refuse(QStringLiteral("The company chosen is the open company."));
    try {
        // The code must be in the catalogue before OpenCompany is tried with it.
        if (!sd::gcnStartup().first(QStringLiteral("SELECT CompanyID FROM tblCompany WHERE CompanyCode = ?"), {c}))
            return refuse(QStringLiteral("The company %1 is not in the list of companies.").arg(c));
        return companydb::OpenCompany(sd::currentServer(), c);
    } catch (const sd::DbError& e) {
        return refuse(e.message());
    }
}

// Adds a column an older schema lacks (a table it lacks is passed over), naming it in the result.
void RepairAddColumn(sd::Db& db, RepairResult& r, const QString& table, const QString& column, const QString& type)
{
    // An existing column is left as it is, so a repair can be run again without the ALTER failing.
    if (!db.tableExists(table) || db.columnExists(table, column))
        return;
    try {
        db.execDdl(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(table, column, type));
    } catch (const sd::DbError& e) {
        throw sd::DbError(e.kind(), QStringLiteral("%1: column %2 not added: %3").arg(table, column, e.message()));
    }
    r.changes << QStringLiteral("%1: column %2 added").arg(table, column);
}

}  // namespace maintenance
