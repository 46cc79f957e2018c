/*
 * Brings a company database up to the current schema. modelCompany joins the step lists into one
 * ordered list, and databaseupdation runs those whose id tblSchemaStep lacks, each in a
 * transaction that also records the id. The id is what marks a step as done, so a step given a new
 * id runs again on databases that already have it.
 */
#include "companydb/ModelCompany.h"

#include "companydb/steps/Steps.h"

#include <QSet>

namespace companydb {

// Inserts one row per parameter set; each set must give its values in the order of columns. Table
// and column names go into the SQL unquoted, so they must be plain names. Two columns give VALUES
// (?,?).
void seedRows(sd::Db& db, const QString& table, const QStringList& columns, const std::vector<sd::Params>& rows)
{
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    const QString sql =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(u','), marks.join(u','));
    for (const sd::Params& r : rows)
        db.exec(sql, r);
}

const SchemaSteps& modelCompany()
{
    // Built on the first call. The order of the lists is the order the steps run in, so a list
    // must come after those whose tables it uses.
    static const SchemaSteps all = [] {
        SchemaSteps out;
        for (auto list : {steps::core, steps::books, steps::masters, steps::shell, steps::sales, steps::purchase, steps::orders,
                          steps::statements, steps::voucher, steps::counter, steps::stock, steps::service,
                          steps::enquiry, steps::messaging, steps::vat,
                          steps::reportDesigner, steps::transformation})
            for (SchemaStep& s : list())
                out.push_back(std::move(s));
        return out;
    }();
    return all;
}

namespace {
void ensureStepTable(sd::Db& db)
{
    if (!db.tableExists(QStringLiteral("tblSchemaStep")))
        db.execDdl(QStringLiteral("CREATE TABLE IF NOT EXISTS tblSchemaStep (StepID {TEXT} NOT NULL PRIMARY KEY, "
                                  "AppliedOn {DATETIME})"));
}
}  // namespace

QStringList appliedSteps(sd::Db& db)
{
    ensureStepTable(db);
    QStringList out;
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT StepID FROM tblSchemaStep")))
        out << r.text(QStringLiteral("StepID"));
    return out;
}

int databaseupdation(sd::Db& db, const SchemaSteps& steps)
{
    const QStringList applied = appliedSteps(db);
    QSet<QString> have(applied.begin(), applied.end());
    int ran = 0;
    for (const SchemaStep& step : steps) {
        if (have.contains(step.id))
            continue;
        // One transaction per step: the continue below and an error both leave it uncommitted, and
        // earlier steps keep their own commits.
        sd::Transaction tx(db);
        db.lockTable(QStringLiteral("tblSchemaStep"));
        // Another computer may have applied it while we waited for the lock.
        if (db.scalar(QStringLiteral("SELECT 1 FROM tblSchemaStep WHERE StepID = ?"), {step.id}).isValid())
            continue;
        try {
            for (const QString& sql : step.sql)
                db.execDdl(sql);
            if (step.code)
                step.code(db);
            // Recorded in the same transaction as the step's work, so the id is there exactly when
            // the work is.
            db.exec(QStringLiteral("INSERT INTO tblSchemaStep (StepID, AppliedOn) VALUES (?, ?)"),
                    {step.id, QDateTime::currentDateTime()});
        } catch (const sd::DbError& e) {
            throw sd::DbError(e.kind(),
                              QStringLiteral("The company database could not be brought up to date (step \"%1\"): %2")
                                  .arg(step.id, e.message()),
                              e.nativeCode(), e.sql());
        }
        tx.commit();
        ++ran;
    }
    return ran;
}

int databaseupdation(sd::Db& db)
{
    // The count covers the steps, not a version history made again below.
    const int ran = databaseupdation(db, modelCompany());
    // Steps run once; a version history dropped since is made again as its step made it.
    if (!db.tableExists(QStringLiteral("tblVersionHistory")))
        for (const SchemaStep& step : modelCompany())
            if (step.id == QLatin1String(kVersionHistoryStep))
                for (const QString& sql : step.sql)
                    db.execDdl(sql);
    return ran;
}

}  // namespace companydb
