#include "period/engine/SplitStaging.h"

#include "companydb/AdminError.h"
#include "companydb/Companies.h"
#include "companydb/Restore.h"
#include "core/users/Login.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace period {

namespace {

const QString kFolderPrefix = QStringLiteral(".split-");
const QString kSchemaPrefix = QStringLiteral("sdsplit_");
// The mark a running split holds in its folder; the file a split leaves once its company passed
// its checks, before the company takes its final name.
const QString kMark = QStringLiteral(".working");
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

// The folder's mark held (made when missing); -1 when another program holds it. The system lets
// go of it when the holder ends, however it ends.
int holdMark(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder + u'/' + kMark).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void letGo(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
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
        const QString folder = folderOf(server, code);
        QDir().mkpath(folder);
        mark_ = holdMark(folder);
        if (mark_ < 0)
            throw companydb::AdminError(runningElsewhere(code));
        QFile::remove(folder + u'/' + kChecked);
        sd::Db::drop(staged_);
        return;
    }
    // The session that builds the schema names it from before the schema is there: one that
    // exists now is another computer's.
    if (sd::Db::exists(staged_))
        throw companydb::AdminError(runningElsewhere(code));
}

SplitStaging::~SplitStaging() { letGo(mark_); }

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
        letGo(mark_);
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
        letGo(mark_);
        QDir(folderOf(server_, code_)).removeRecursively();
        return;
    }
    sd::Db::drop(staged_);
}

QStringList ClearUnfinishedSplits(const sd::ServerConfig& server, sd::Db& catalogue)
{
    QStringList out;
    if (server.engine == sd::Engine::SQLite) {
        const QFileInfoList folders =
            QDir(server.sqliteFolder()).entryInfoList({kFolderPrefix + u'*'}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QFileInfo& f : folders) {
            const QString folder = f.absoluteFilePath();
            int mark = holdMark(folder);
            if (mark < 0)
                continue;  // a split runs there
            const QString code = f.fileName().mid(kFolderPrefix.size());
            try {
                if (listPlaced(server, catalogue, folder, code))
                    out << QStringLiteral("%1 listed").arg(code);
            } catch (...) {
                letGo(mark);
                throw;
            }
            letGo(mark);
            if (QDir(folder).removeRecursively())
                out << folder;
        }
        return out;
    }
    static const QRegularExpression plain(QStringLiteral("^sdsplit_[a-z0-9_]+$"));
    // A session's name is cut to the server's 63 bytes.
    for (const sd::Row& r : catalogue.rows(
             QStringLiteral("SELECT n.nspname AS name FROM pg_namespace n WHERE n.nspname LIKE 'sdsplit\\_%' AND NOT EXISTS "
                            "(SELECT 1 FROM pg_stat_activity a WHERE a.datname = current_database() AND "
                            "a.application_name = LEFT(? || n.nspname, 63)) ORDER BY 1"),
             {sd::sessionName(QString())})) {
        const QString schema = r.text(QStringLiteral("name"));
        if (!plain.match(schema).hasMatch())
            continue;
        catalogue.execDdl(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(schema));
        out << schema;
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
