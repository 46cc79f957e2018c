/*
 * Marks work folders as in use and removes those left by work that ended early. WorkMark holds an
 * flock on a file in the folder, and workOver tries the same lock to learn whether the folder is
 * still worked in. The clearing functions remove what passes that test, or on PostgreSQL the
 * staging schemas that no session names, and return what they removed. The name prefixes below
 * also serve the checks that tell staging names and paths from a company's own.
 */
#include "companydb/Unfinished.h"

#include "core/db/Db.h"
#include "platform/AppPaths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace companydb {

namespace {

const QStringList kStagingFolders = {QStringLiteral(".restore-"), QStringLiteral(".split-")};
const QStringList kStagingSchemas = {QStringLiteral("sdrestore_"), QStringLiteral("sdsplit_"), QStringLiteral("sdold_")};

// A folder without a mark was being made a moment ago, or by a program older than the marks.
bool workOver(const QString& folder)
{
    // Without a mark the folder's age decides: changed 9 minutes ago it stays, 11 minutes ago it
    // may go.
    const QString mark = folder + u'/' + WorkMark::fileName();
    if (!QFileInfo::exists(mark))
        return QFileInfo(folder).lastModified().secsTo(QDateTime::currentDateTime()) > 600;
    const int fd = ::open(QFile::encodeName(mark).constData(), O_RDWR | O_CLOEXEC);
    // A mark that cannot be opened counts as held, so the folder is kept.
    if (fd < 0)
        return false;
    // Getting the lock without waiting shows that nobody holds it. The close that follows gives it
    // back.
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

// Lists a folder only when it was removed entirely; one removed in part is left for a later run.
// The patterns begin with a dot in places, hence the Hidden filter.
QStringList clearFolders(const QString& parent, const QStringList& patterns)
{
    QStringList out;
    for (const QFileInfo& f : QDir(parent).entryInfoList(patterns, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        if (workOver(f.absoluteFilePath()) && QDir(f.absoluteFilePath()).removeRecursively())
            out << f.absoluteFilePath();
    return out;
}

}  // namespace

WorkMark::WorkMark(const QString& folder)
{
    QDir().mkpath(folder);
    // O_CLOEXEC keeps a started child program from inheriting the descriptor, which would hold the
    // lock after this program ends. If the open fails, fd_ stays negative and held() is false.
    fd_ = ::open(QFile::encodeName(folder + u'/' + fileName()).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

WorkMark::~WorkMark()
{
    if (fd_ >= 0)
        ::close(fd_);
}

// The mark must stay: with its file deleted, another program could create a new one and lock that
// while this lock is still held.
void EmptyWorkFolder(const QString& folder)
{
    for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        if (f.fileName() != WorkMark::fileName())
            f.isDir() ? QDir(f.absoluteFilePath()).removeRecursively() : QFile::remove(f.absoluteFilePath());
}

QString WorkMark::fileName() { return QStringLiteral(".working"); }

bool IsStagingName(const QString& name)
{
    for (const QString& p : kStagingFolders + kStagingSchemas + QStringList{QStringLiteral("sdmodel_")})
        if (name.startsWith(p, Qt::CaseInsensitive))
            return true;
    return false;
}

bool InStagingFolder(const QString& file)
{
    const QFileInfo f(file);
    // Links are resolved for a file that exists; canonicalFilePath is empty for one that does not,
    // so its absolute path is used.
    const QString path = f.exists() ? f.canonicalFilePath() : f.absoluteFilePath();
    for (const QString& part : path.split(u'/', Qt::SkipEmptyParts))
        for (const QString& p : kStagingFolders)
            if (part.startsWith(p))
                return true;
    return false;
}

QStringList ClearUnfinishedBackups(const QString& backupFolder)
{
    QStringList out = clearFolders(backupFolder, {QStringLiteral(".backup-*")});
    // A part file of a backup that wrote it beside its backups.
    for (const QFileInfo& f : QDir(backupFolder).entryInfoList({QStringLiteral("*.zip.part")}, QDir::Files | QDir::Hidden))
        if (f.lastModified().secsTo(QDateTime::currentDateTime()) > 600 && QFile::remove(f.absoluteFilePath()))
            out << f.absoluteFilePath();
    return out;
}

QStringList ClearUnfinishedRestores(const sd::ServerConfig& server, sd::Db& catalogue)
{
    QStringList out = clearFolders(sd::paths::temp(), {QStringLiteral("restore-*")});
    if (server.engine == sd::Engine::SQLite)
        return out + clearFolders(server.sqliteFolder(), {QStringLiteral(".restore-*")});
    // The schema name goes into the DROP unquoted, so a name with other characters is passed over.
    static const QRegularExpression plain(QStringLiteral("^[a-z0-9_]+$"));
    // The backslash makes the underscore literal in LIKE. PostgreSQL cuts application_name to 63
    // bytes, so the comparison is cut too: after the 10 characters of "storedesk:" 53 of the
    // schema's name count, and a session on one schema also protects another that shares those 53.
    for (const sd::Row& r : catalogue.rows(
             QStringLiteral("SELECT n.nspname AS name FROM pg_namespace n WHERE (n.nspname LIKE 'sdrestore\\_%' "
                            "OR n.nspname LIKE 'sdold\\_%') AND NOT EXISTS (SELECT 1 FROM pg_stat_activity a "
                            "WHERE a.datname = current_database() AND a.application_name = left('storedesk:' || n.nspname, 63))"))) {
        const QString schema = r.text(QStringLiteral("name"));
        if (!plain.match(schema).hasMatch())
            continue;
        catalogue.execDdl(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(schema));
        out << schema;
    }
    return out;
}

QStringList ClearUnfinished(const sd::ServerConfig& server, sd::Db& catalogue)
{
    return ClearUnfinishedBackups(sd::paths::backup()) + ClearUnfinishedRestores(server, catalogue);
}

}  // namespace companydb
