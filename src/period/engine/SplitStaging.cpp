#include "period/engine/SplitStaging.h"

#include "companydb/AdminError.h"
#include "companydb/Companies.h"
#include "companydb/Restore.h"
#include "companydb/Unfinished.h"
#include "core/users/Login.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace period {

namespace {

const QString kFolderPrefix = QStringLiteral(".split-");
const QString kSchemaPrefix = QStringLiteral("sdsplit_");
// The file a split leaves once its company passed its checks, before the company takes its name.
const QString kChecked = QStringLiteral("checked");

QString folderOf(const sd::ServerConfig& server, const QString& code) { return server.sqliteFolder() + u'/' + kFolderPrefix + code; }

sd::ConnectionConfig stagedConfig(const sd::ServerConfig& server, const QString& code)
{
    sd::ConnectionConfig c = server.company(code);
    if (server.engine == sd::Engine::SQLite)
        c.sqliteFile = folderOf(server, code) + u'/' + code + QStringLiteral(".db");
    else
        c.pgSchema = kSchemaPrefix + sd::schemaForCompany(code);
    return c;
}

QString runningElsewhere(const QString& code)
{
    return QStringLiteral("The company %1 is being made by an end of period running on another computer or in another "
                          "StoreDesk window. Wait for it to finish, or choose another code.")
        .arg(code);
}

// A SQLite company renamed into place by a split stopped before its row: listed now, as the
// split would have. True when it was.
bool listPlaced(const sd::ServerConfig& server, sd::Db& catalogue, const QString& folder, const QString& code)
{
    if (!sd::isValidCompanyCode(code) || !QFileInfo::exists(folder + u'/' + kChecked) ||
        QFileInfo::exists(stagedConfig(server, code).sqliteFile) || !QFileInfo::exists(server.company(code).sqliteFile) ||
        companydb::ListedCode(catalogue, code))
        return false;
    const QString name = companydb::OpenCompany(server, code)->scalar(QStringLiteral("SELECT CompanyName FROM tblCompanyMaster")).toString();
    companydb::ListCompany(catalogue, code, name);
    return true;
}

}  // namespace

SplitStaging::SplitStaging(const sd::ServerConfig& server, const QString& code)
    : server_(server), code_(code), staged_(stagedConfig(server, code))
{
    if (server.engine == sd::Engine::SQLite) {
        mark_ = std::make_unique<companydb::WorkMark>(folderOf(server, code));
        if (!mark_->held())
            throw companydb::AdminError(runningElsewhere(code));
        companydb::EmptyWorkFolder(folderOf(server, code));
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
        QFile checked(folderOf(server_, code_) + u'/' + kChecked);
        if (!checked.open(QIODevice::WriteOnly))
            throw companydb::AdminError(QStringLiteral("The folder %1 cannot be written.").arg(folderOf(server_, code_)));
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
        QDir(folderOf(server_, code_)).removeRecursively();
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
        QDir(folderOf(server_, code_)).removeRecursively();
        return;
    }
    sd::Db::drop(staged_);
}

QStringList ClearUnfinishedSplits(const sd::ServerConfig& server, sd::Db& catalogue)
{
    if (server.engine != sd::Engine::SQLite)
        return companydb::DropIdleSchemas(catalogue, {kSchemaPrefix});
    QStringList out;
    const QFileInfoList folders =
        QDir(server.sqliteFolder()).entryInfoList({kFolderPrefix + u'*'}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& f : folders) {
        const QString folder = f.absoluteFilePath();
        {
            const companydb::WorkMark mark(folder);
            if (!mark.held())
                continue;  // a split runs there
            const QString code = f.fileName().mid(kFolderPrefix.size());
            if (listPlaced(server, catalogue, folder, code))
                out << QStringLiteral("%1 listed").arg(code);
        }
        if (QDir(folder).removeRecursively())
            out << folder;
    }
    return out;
}

void InstallStartupTidy()
{
    mdlLogin::CompanyServices services = mdlLogin::companyServices();
    if (!services.openCatalogue)
        return;
    services.openCatalogue = [open = services.openCatalogue](const sd::ServerConfig& server) {
        std::unique_ptr<sd::Db> catalogue = open(server);
        try {
            ClearUnfinishedSplits(server, *catalogue);
        } catch (const std::exception&) {
            // Tried again at the next start and before the next split.
        }
        return catalogue;
    };
    mdlLogin::setCompanyServices(std::move(services));
}

}  // namespace period
