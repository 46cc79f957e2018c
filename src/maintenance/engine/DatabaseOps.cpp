/*
 * Runs the jobs that work on a company database as a whole: bringing its schema and report views
 * up to date, listing text columns that compare by case, and storing the results of the engine's
 * check. The upgrade's report steps and the check's result table are each written in a transaction
 * of their own, and database errors pass on to the caller. Findings go two ways: into a table on
 * each run, and into a text file when there are some.
 */
#include "maintenance/engine/DatabaseOps.h"

#include "companydb/ModelCompany.h"
#include "companydb/ReportViews.h"
#include "core/AppState.h"
#include "platform/AppPaths.h"
#include "platform/Registry.h"
#include "platform/TextFile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>

namespace maintenance {

namespace {
std::function<QStringList()>& findingsHook()
{
    // Held inside the function, so it is built at first use whatever order other statics start in;
    // the reference lets the setter and the check share one object.
    static std::function<QStringList()> hook;
    return hook;
}
}  // namespace

void UpdateDatabase(sd::Db& db)
{
    // The upgrade runs whatever marker the computer held.
    sd::registry::SaveSetting(AppState.gstrAppExeName, QStringLiteral("Settings"), QStringLiteral("UPDATEINFO"), QString());
    // Stays outside the transaction below, which covers the report table and views alone.
    companydb::databaseupdation(db);
    sd::Transaction tx(db);
    companydb::AddReportDDL(db);
    // On PostgreSQL the views hold the tables they read: made again whole, in one unit.
    companydb::CreateReportViews(db);
    tx.commit();
}

const QStringList& CollationTables()
{
    static const QStringList tables = {"tblPurchase", "tblPurchaseItem", "tblSales", "tblSalesItem", "tblLedger", "tblStock",
                                       "tblStockHistory", "tblNotes", "tblService", "tblLedger", "tblAccountGroup"};
    return tables;
}

QStringList CaseSensitiveColumns(sd::Db& db)
{
    QStringList out;
    QStringList seen;
    for (const QString& table : CollationTables()) {
        // The table list names tblLedger twice; without the seen list its columns would be
        // reported twice.
        if (seen.contains(table) || !db.tableExists(table))
            continue;
        seen << table;
        for (const QString& column : db.caseSensitiveTextColumns(table))
            out << table + QStringLiteral(".") + column;
    }
    return out;
}

void setCheckFindingsHook(std::function<QStringList()> hook) { findingsHook() = std::move(hook); }

QString DbStatusLogPath(const QString& companyCode)
{
    return QDir(sd::paths::resources()).filePath(QStringLiteral("DbStatuslog_") + companyCode + QStringLiteral(".txt"));
}

DbCheckResult CheckDatabase(sd::Db& db, const QString& companyCode)
{
    DbCheckResult out;
    out.findings = db.checkAndTidy();
    // An unset std::function tests false, so the engine's findings then stand alone.
    if (findingsHook())
        out.findings << findingsHook()();
    {
        // Dropping, creating and filling share one transaction, and an error midway leaves before
        // the commit.
        sd::Transaction tx(db);
        if (db.tableExists(QStringLiteral("CheckDBResult")))
            db.execDdl(QStringLiteral("DROP TABLE CheckDBResult"));
        db.execDdl(QStringLiteral("CREATE TABLE CheckDBResult (ServerName {TEXT}, MessageText {TEXT}, "
                                  "insert_date {DATETIME} NOT NULL)"));
        const QString server = QSysInfo::machineHostName();
        // Read once, so the rows of one check carry the same time and can be picked out together.
        const QDateTime now = QDateTime::currentDateTime();
        for (const QString& f : out.findings)
            db.exec(QStringLiteral("INSERT INTO CheckDBResult (ServerName, MessageText, insert_date) VALUES (?, ?, ?)"),
                    {server, f, now});
        tx.commit();
    }
    if (!out.findings.isEmpty()) {
        out.logFile = DbStatusLogPath(companyCode);
        sd::paths::ensureDir(QFileInfo(out.logFile).absolutePath());
        mdlSalesPrint::ReadWriteTextFile(out.logFile, false, out.findings.join(QStringLiteral("\r\n")));
    }
    return out;
}

}  // namespace maintenance
