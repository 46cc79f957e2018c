#include "period/engine/SplitStaging.h"

#include "companydb/AdminError.h"
#include "companydb/Companies.h"
#include "companydb/Unfinished.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace period {

namespace {

sd::ConnectionConfig stagedConfig(const sd::ServerConfig& server, const QString& code)
{
    sd::ConnectionConfig c = server.company(code);
    if (server.engine == sd::Engine::SQLite)
        c.sqliteFile = companydb::SplitFolder(server, code) + u'/' + code + QStringLiteral(".db");
    else
        c.pgSchema = companydb::SplitSchema(code);
    return c;
}

QString runningElsewhere(const QString& code)
{
    return QStringLiteral("The company %1 is being made by an end of period running on another computer or in another "
                          "StoreDesk window. Wait for it to finish, or choose another code.")
        .arg(code);
}

}  // namespace

SplitStaging::SplitStaging(const sd::ServerConfig& server, const QString& code)
    : server_(server), code_(code), staged_(stagedConfig(server, code))
{
    if (server.engine == sd::Engine::SQLite) {
        mark_ = std::make_unique<companydb::WorkMark>(companydb::SplitFolder(server, code));
        if (!mark_->held())
            throw companydb::AdminError(runningElsewhere(code));
        companydb::EmptyWorkFolder(companydb::SplitFolder(server, code));
        return;
    }
    // The session that builds the schema names it from before the schema is there: one that
    // exists now is another computer's.
    if (sd::Db::exists(staged_))
        throw companydb::AdminError(runningElsewhere(code));
}

SplitStaging::~SplitStaging() = default;

void SplitStaging::place(std::unique_ptr<sd::Db> created, sd::Db& catalogue, const QString& name,
                         const std::function<void()>& named)
{
    const sd::ConnectionConfig target = server_.company(code_);
    if (server_.engine == sd::Engine::SQLite) {
        // Closed with its log written into the file: the log's name would not follow the rename.
        created->scalar(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        created.reset();
        const QFileInfo wal(staged_.sqliteFile + QStringLiteral("-wal"));
        if (wal.exists() && wal.size() > 0)
            throw companydb::AdminError(QStringLiteral("The new company's data file could not be closed whole."));
        QFile::remove(staged_.sqliteFile + QStringLiteral("-wal"));
        QFile::remove(staged_.sqliteFile + QStringLiteral("-shm"));
        QFile checked(companydb::SplitCheckedFile(companydb::SplitFolder(server_, code_)));
        if (!checked.open(QIODevice::WriteOnly))
            throw companydb::AdminError(QStringLiteral("The folder %1 cannot be written.").arg(companydb::SplitFolder(server_, code_)));
        checked.close();
        // Never over a file of that name: the rename refuses one.
        if (!QFile::rename(staged_.sqliteFile, target.sqliteFile))
            throw companydb::AdminError(QStringLiteral("The data file %1 could not be made.").arg(target.sqliteFile));
        try {
            if (named)
                named();
            companydb::ListCompany(catalogue, code_, name);
        } catch (...) {
            QFile::remove(target.sqliteFile);
            throw;
        }
        placed_ = true;
        mark_.reset();
        QDir(companydb::SplitFolder(server_, code_)).removeRecursively();
        return;
    }
    // The building session stays until the schema has its name, so no start elsewhere takes the
    // schema for a leftover meanwhile.
    sd::Transaction tx(catalogue);
    catalogue.execDdl(QStringLiteral("ALTER SCHEMA %1 RENAME TO %2").arg(staged_.pgSchema, target.pgSchema));
    if (named)
        named();
    companydb::ListCompany(catalogue, code_, name);  // joins the unit
    tx.commit();
    placed_ = true;
}

void SplitStaging::discard()
{
    if (placed_)
        return;
    if (server_.engine == sd::Engine::SQLite) {
        mark_.reset();
        QDir(companydb::SplitFolder(server_, code_)).removeRecursively();
        return;
    }
    sd::Db::drop(staged_);
}

}  // namespace period
