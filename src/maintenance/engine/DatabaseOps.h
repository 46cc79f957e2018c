#pragma once
// The console's work on the company database as a whole: the upgrade with the report views,
// the check that every text column compares without regard to case, and the engine's own check
// of the database with its findings kept for the technician.

#include "core/db/Db.h"

#include <QStringList>
#include <functional>

namespace maintenance {

// "Update Database": the model company's missing steps, then the report table and the report
// designer's views made again. Throws sd::DbError.
void UpdateDatabase(sd::Db& db);

// The tables "FixCollation" looks at, in its order (tblLedger named twice, as it always was).
const QStringList& CollationTables();
// "table.column" for each text column of those tables that compares with regard to case.
QStringList CaseSensitiveColumns(sd::Db& db);

// "DB Check": the engine's check, statistics and free space (Db::checkAndTidy); the findings go
// into CheckDBResult, made afresh, and, when there are any, into the log file, replacing it.
struct DbCheckResult {
    QStringList findings;
    QString logFile;  // the file written; empty when nothing was found
};
DbCheckResult CheckDatabase(sd::Db& db, const QString& companyCode);
// Resources/DbStatuslog_<code>.txt under the data folder.
QString DbStatusLogPath(const QString& companyCode);
// Tests: findings added to the engine's own at the next checks (nullptr takes it away).
void setCheckFindingsHook(std::function<QStringList()> hook);

}  // namespace maintenance
