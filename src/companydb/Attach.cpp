/*
 * Brings a company database that already exists into the catalogue, either from a chosen SQLite
 * file or from a PostgreSQL schema. Both ways make their refusals first, then run PrepareStaged,
 * which yields the company's name, and call ListCompany last, so nothing is listed before its
 * preparation has succeeded. A file from elsewhere is copied into a staging folder and moved into
 * place when ready; a file already at the company's own path, and a schema, are prepared where
 * they lie. Refusals are thrown as AdminError.
 */
#include "companydb/Attach.h"

#include "companydb/AdminError.h"
#include "companydb/Backup.h"
#include "companydb/Companies.h"
#include "companydb/Restore.h"
#include "companydb/SqliteFile.h"
#include "companydb/Unfinished.h"

#include <QDir>
#include <QFileInfo>

namespace companydb {

namespace {

// Throws unless the code is well formed and not yet listed. The form is checked first, so the
// catalogue is asked only about a code that could exist.
void refuseTaken(sd::Db& catalogue, const QString& code)
{
    if (!sd::isValidCompanyCode(code))
        throw AdminError(QStringLiteral("\"%1\" is not a company code: a code holds only letters, digits and _ and "
                                        "begins with a letter (at most 50 characters).")
                             .arg(code));
    if (ListedCode(catalogue, code))
        throw AdminError(QStringLiteral("A company with the code %1 is listed already.").arg(code));
}

QString unfinishedMessage(const QString& what)
{
    return QStringLiteral("%1 is a company that a restore or a year end did not finish; it cannot be attached. Run the "
                          "restore or the year end again.")
        .arg(what);
}

// SQLite: the file read back whole before anything of it is used.
void readBack(const QString& file)
{
    const QString fault = sqlitefile::ReadBack(file, nullptr);
    if (!fault.isEmpty())
        throw AdminError(QStringLiteral("The database failed its check (%1); nothing was changed.").arg(fault));
}

}  // namespace

QString AttachSqliteFile(const sd::ServerConfig& server, sd::Db& catalogue, const QString& file, const QString& code)
{
    refuseTaken(catalogue, code);
    const sd::ConnectionConfig target = server.company(code);
    const QFileInfo source(file);
    if (!source.isFile())
        throw AdminError(QStringLiteral("The file %1 does not exist.").arg(file));
    if (InStagingFolder(file))
        throw AdminError(unfinishedMessage(file));
    // Canonical paths resolve links and relative parts, so the company's own file is recognised
    // however it was chosen. A target that does not exist gives an empty string, which cannot
    // equal the path of a source already known to be a file.
    if (source.canonicalFilePath() == QFileInfo(target.sqliteFile).canonicalFilePath()) {
        if (CompanyInUse(target))
            throw AdminError(QStringLiteral("The data file %1 is in use elsewhere.").arg(file));
        readBack(target.sqliteFile);
        const QString name = PrepareStaged(target, code);
        ListCompany(catalogue, code, name);
        return name;
    }
    if (QFileInfo::exists(target.sqliteFile))
        throw AdminError(QStringLiteral("A data file %1 exists already; attach it under its own code, or choose another "
                                        "code.")
                             .arg(target.sqliteFile));
    const QString stage = StagingFolder(server, code);
    // The mark must be held before the folder is emptied; otherwise the files of other work still
    // busy there would be deleted.
    const WorkMark mark(stage);
    if (!mark.held())
        throw AdminError(busyStaging(code));
    EmptyWorkFolder(stage);
    sd::ConnectionConfig staged;
    staged.sqliteFile = stage + u'/' + QString::fromLatin1(kSqliteEntry);
    QString name;
    try {
        {
            // A copy as the file stands, its own log included; the chosen file is only read.
            sd::ConnectionConfig look;
            look.sqliteFile = file;
            look.readOnly = true;
            std::unique_ptr<sd::Db> db = sd::Db::open(look);
            db->exec(QStringLiteral("VACUUM INTO ?"), {staged.sqliteFile});
        }
        readBack(staged.sqliteFile);
        name = PrepareStaged(staged, code);
        // QFile::rename does not overwrite, so a data file that appeared at the target since the
        // check above makes this fail instead of being replaced.
        if (!QFile::rename(staged.sqliteFile, target.sqliteFile))
            throw AdminError(QStringLiteral("The data file %1 could not be made.").arg(target.sqliteFile));
    } catch (...) {
        QDir(stage).removeRecursively();
        throw;
    }
    QDir(stage).removeRecursively();
    // If listing throws, the data file stays in place, and choosing it again under the same code
    // takes the branch for a file already lying there.
    ListCompany(catalogue, code, name);
    return name;
}

// Codes are turned into schema names before comparing, since the catalogue stores the one and
// pg_namespace the other. A schema counts as a company only when it holds both tables named in the
// query.
QStringList UnlistedCompanies(sd::Db& catalogue)
{
    QStringList listed;
    for (const sd::Row& r : catalogue.rows(QStringLiteral("SELECT CompanyCode FROM tblCompany")))
        listed << sd::schemaForCompany(r.text(QStringLiteral("CompanyCode")));
    QStringList out;
    for (const sd::Row& r : catalogue.rows(
             QStringLiteral("SELECT n.nspname AS name FROM pg_namespace n WHERE "
                            "EXISTS (SELECT 1 FROM pg_class c WHERE c.relnamespace = n.oid AND c.relname = 'tblcompanymaster') "
                            "AND EXISTS (SELECT 1 FROM pg_class c WHERE c.relnamespace = n.oid AND c.relname = 'tblschemastep') "
                            "ORDER BY n.nspname"))) {
        const QString schema = r.text(QStringLiteral("name"));
        // What a restore or a year end works under is no company of its own.
        if (!listed.contains(schema) && !IsStagingName(schema) && sd::isValidCompanyCode(schema))
            out << schema;
    }
    return out;
}

QString AttachSchema(const sd::ServerConfig& server, sd::Db& catalogue, const QString& schema)
{
    if (IsStagingName(schema))
        throw AdminError(unfinishedMessage(schema));
    if (!UnlistedCompanies(catalogue).contains(schema))
        throw AdminError(QStringLiteral("The server holds no unlisted company %1.").arg(schema));
    sd::ConnectionConfig cfg = server.company(schema);
    QString code = schema;
    {
        std::unique_ptr<sd::Db> db = sd::Db::open(cfg);
        const QString own = db->scalar(QStringLiteral("SELECT CompanyCode FROM tblCompanyMaster")).toString();
        // The company's own spelling of its code is taken only if it leads back to this very
        // schema; otherwise the schema name serves as the code.
        if (sd::isValidCompanyCode(own) && sd::schemaForCompany(own) == schema)
            code = own;
    }
    refuseTaken(catalogue, code);
    // Asked after the block above has closed this function's own connection.
    if (CompanyInUse(cfg))
        throw AdminError(QStringLiteral("The company %1 is in use elsewhere.").arg(code));
    const QString name = PrepareStaged(cfg, code);
    ListCompany(catalogue, code, name);
    return code;
}

}  // namespace companydb
