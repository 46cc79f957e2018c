#pragma once
// What the console's repairs share: the verified backup taken before a repair that deletes,
// renumbers or rewrites postings, the user-log row that records a repair inside its unit, and an
// older company of the catalogue opened through its own connection.

#include "core/db/Db.h"

#include <functional>
#include <memory>

namespace maintenance {

// Backs the open company up into its backup folder and returns the backup's path; throws
// sd::DbError (nothing changed yet) when no verified backup could be made.
QString BackupBeforeRepair(sd::Db& db);
// Tests put in a backup of their own (the company backups are tried in their own tests); returns
// the one before.
using RepairBackup = std::function<QString(sd::Db&)>;
RepairBackup setRepairBackup(RepairBackup backup);

// What a repair did: each change named, or the failure that left the company as it was.
struct RepairResult {
    QString backup;       // the verified backup taken first, when the repair takes one
    QStringList changes;  // what changed, a line each ("tblStock: 3 rows ...")
    QStringList failed;   // vouchers whose re-post failed (each rolled back on its own)
    QString file;         // a report written
    QString error;        // what failed: nothing of the repair's unit was kept
    bool cancelled = false;
    bool ok() const { return error.isEmpty() && !cancelled && failed.isEmpty(); }
    // The repair's outcome as the console tells it: the word it has always said on success.
    QString told(const QString& doneWord) const;
};

// Runs a repair as one unit of work: the backup first when asked (none made: nothing runs), the
// work, the log row naming what changed, the commit. A failure rolls everything back into error.
RepairResult RunRepair(sd::Db& db, const QString& caption, bool backupFirst, const std::function<void(RepairResult&)>& work);
// One statement of a repair, its rows counted into the changes; a failure names the statement.
int RepairStep(sd::Db& db, RepairResult& r, const QString& what, const QString& sql, const sd::Params& params = {});
// Adds a column an older schema lacks (a table it lacks is passed over), naming it in the result.
void RepairAddColumn(sd::Db& db, RepairResult& r, const QString& table, const QString& column, const QString& type);

// The console's user-log row for a repair, written in the caller's unit.
void LogRepair(sd::Db& db, int actionType, const QString& oldData, const QString& newData);

// A company of the catalogue other than the open one, opened (and brought up to date) through a
// connection of its own; nothing, with why in *why, when the code names no such company.
std::unique_ptr<sd::Db> OpenOtherCompany(const QString& code, QString* why);

}  // namespace maintenance
