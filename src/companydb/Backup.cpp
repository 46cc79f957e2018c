/*
 * Makes, names, lists and prunes the backups of a company, and keeps the settings that govern
 * them. BackupCompany copies or dumps the database into a work folder, adds a JSON manifest, zips
 * and verifies both, and renames the result into the backup folder as its last step. The file
 * names carry the state: backupsIn parses code, time, counter and kind back out of them, and
 * freeName, BackupsOf, pruning and the check for a given day all rest on that one parser. Failures
 * to make a backup or store settings are thrown as AdminError.
 */
#include "companydb/Backup.h"

#include "companydb/AdminError.h"
#include "companydb/ModelCompany.h"
#include "companydb/PgTools.h"
#include "companydb/SqliteFile.h"
#include "companydb/Unfinished.h"
#include "core/AppState.h"
#include "core/Settings.h"
#include "core/db/ServerConfig.h"
#include "platform/AppPaths.h"
#include "platform/TextFile.h"
#include "platform/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QSysInfo>
#include <QTemporaryDir>
#include <algorithm>

namespace companydb {

namespace {

// Fixed width with the largest unit first, so names sort by time. The pattern in backupsIn expects
// exactly these eight and six digits.
const QString kDateFormat = QStringLiteral("yyyyMMdd-HHmmss");

// A manual backup has no suffix. Each suffix returned here must also stand in the pattern of
// backupsIn, or backups of that kind would not be found again.
QString suffixOf(BackupKind kind)
{
    switch (kind) {
    case BackupKind::Automatic: return QStringLiteral("_auto");
    case BackupKind::BeforeRestore: return QStringLiteral("_before-restore");
    case BackupKind::BeforeDelete: return QStringLiteral("_before-delete");
    case BackupKind::Manual: break;
    }
    return QString();
}

// A backup's name: code, date and time, a counter for a second one in the same second, its kind.
struct BackupName {
    QString path;
    QDateTime made;
    int counter = 1;
    bool automatic = false;
};

// Returns the company's backups of every kind, oldest first. The wildcard alone is too wide: for
// the code AB it also catches the files of a company AB_X, which the anchored pattern rejects
// because digits must follow "AB_". With the code AB, a name ending in "-2_auto.zip" after the
// stamp gives counter 2 and automatic true. Names whose digits form no real date are left out.
QVector<BackupName> backupsIn(const QString& folder, const QString& code)
{
    const QRegularExpression re(QStringLiteral("^%1_(\\d{8}-\\d{6})(?:-(\\d+))?(_auto|_before-restore|_before-delete)?\\.zip$")
                                    .arg(QRegularExpression::escape(code)));
    QVector<BackupName> out;
    for (const QFileInfo& f : QDir(folder).entryInfoList({code + QStringLiteral("_*.zip")}, QDir::Files)) {
        const auto m = re.match(f.fileName());
        if (!m.hasMatch())
            continue;
        BackupName b;
        b.path = f.absoluteFilePath();
        b.made = QDateTime::fromString(m.captured(1), kDateFormat);
        b.counter = m.captured(2).isEmpty() ? 1 : m.captured(2).toInt();
        b.automatic = m.captured(3) == QLatin1String("_auto");
        if (b.made.isValid())
            out.push_back(b);
    }
    std::sort(out.begin(), out.end(), [](const BackupName& a, const BackupName& b) {
        // The counter is compared as a number, so within one second -10 comes after -9, which
        // sorting by text would reverse.
        return a.made != b.made ? a.made < b.made : a.counter < b.counter;
    });
    return out;
}

QString computerName()
{
    return AppState.gstrSystemName.isEmpty() ? QSysInfo::machineHostName() : AppState.gstrSystemName;
}

// A name after every backup of the same second, so that the order of the names is the order made.
QString freeName(const QString& folder, const QString& code, const QDateTime& when, BackupKind kind)
{
    const QString stamp = when.toString(kDateFormat);
    // Parsing the stamp back drops the milliseconds, so the value can equal the times that
    // backupsIn reads from file names.
    const QDateTime second = QDateTime::fromString(stamp, kDateFormat);
    int n = 0;
    for (const BackupName& b : backupsIn(folder, code))
        if (b.made == second)
            n = qMax(n, b.counter);
    // Counting starts above the highest counter in use, whatever the kind, and gaps are not
    // filled. With no backup in that second n is 1 and the name gets no counter; with an
    // unnumbered one and a -3 present, the next is -4, even though -2 is free.
    for (++n;; ++n) {
        const QString name = code + u'_' + stamp + (n == 1 ? QString() : QStringLiteral("-%1").arg(n)) + suffixOf(kind) +
                             QStringLiteral(".zip");
        const QString path = QDir(folder).absoluteFilePath(name);
        if (!QFileInfo::exists(path) && !QFileInfo::exists(path + QStringLiteral(".part")))
            return path;
    }
}

// One hook for the whole process, empty until setBackupStageHook fills it; being a function-local
// static, it is constructed on first use.
BackupStageHook& backupStageHook()
{
    static BackupStageHook h;
    return h;
}

// The SQLite database copied page by page as it stands at one moment, while counters go on
// billing, then read back whole once: a copy that does not is never kept.
QMap<QString, qint64> copySqlite(const sd::ConnectionConfig& cfg, const QString& target)
{
    const sqlitefile::RowCounts rows = sqlitefile::Copy(cfg.sqliteFile, target);
    // Called between the copying and the check, so the hook finds the copy complete but not yet
    // read back.
    if (backupStageHook())
        backupStageHook()(QStringLiteral("copied"), target);
    // The row counts noted while copying are handed in, so the copy is checked against them as
    // well as for being readable.
    const QString fault = sqlitefile::ReadBack(target, &rows);
    if (!fault.isEmpty())
        throw AdminError(QStringLiteral("The copy of the database failed its check (%1); no backup was kept.").arg(fault));
    return rows;
}

// The finished dump is listed again and must contain the company table. The name is in lower case
// because PostgreSQL folds unquoted identifiers that way.
void dumpPostgres(const sd::ConnectionConfig& cfg, const QString& target)
{
    pgtools::DumpSchema(cfg.pgConnInfo, cfg.pgSchema, target);
    if (!pgtools::ObjectsOf(pgtools::ListDump(target), cfg.pgSchema).contains(QStringLiteral("tblcompanymaster")))
        throw AdminError(QStringLiteral("The backup of the database holds no company; no backup was kept."));
}

}  // namespace

QByteArray BackupManifest::toJson() const
{
    QJsonObject o;
    o.insert(QStringLiteral("code"), code);
    o.insert(QStringLiteral("name"), name);
    o.insert(QStringLiteral("engine"), engine);
    o.insert(QStringLiteral("lastStep"), lastStep);
    o.insert(QStringLiteral("made"), made.toString(Qt::ISODate));
    o.insert(QStringLiteral("computer"), computer);
    // Row counts are gathered only for SQLite, so a PostgreSQL manifest has no "rows" at all.
    if (!rows.isEmpty()) {
        QJsonObject counts;
        for (auto it = rows.begin(); it != rows.end(); ++it)
            counts.insert(it.key(), it.value());
        o.insert(QStringLiteral("rows"), counts);
    }
    return QJsonDocument(o).toJson();
}

std::optional<BackupManifest> BackupManifest::fromJson(const QByteArray& json)
{
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    BackupManifest m;
    m.code = o.value(QStringLiteral("code")).toString();
    m.name = o.value(QStringLiteral("name")).toString();
    m.engine = o.value(QStringLiteral("engine")).toString();
    m.lastStep = o.value(QStringLiteral("lastStep")).toString();
    m.made = QDateTime::fromString(o.value(QStringLiteral("made")).toString(), Qt::ISODate);
    m.computer = o.value(QStringLiteral("computer")).toString();
    const QJsonObject counts = o.value(QStringLiteral("rows")).toObject();
    // A count that is not a whole number becomes -1, a value no real table can have.
    for (auto it = counts.begin(); it != counts.end(); ++it)
        m.rows.insert(it.key(), it.value().toInteger(-1));
    // Code and engine are required; other fields may be absent and then stay empty, or an invalid
    // time in the case of "made".
    if (m.code.isEmpty() || m.engine.isEmpty())
        return std::nullopt;
    return m;
}

// A blank setting means the default folder. No value means that the setting cannot be used as a
// folder inside the data folder, which WriteBackupSettings reports to the user.
std::optional<QString> BackupFolderOf(const QString& setting)
{
    const QString s = setting.trimmed();
    if (s.isEmpty())
        return sd::paths::backup();
    return sd::textfile::localPathInHome(s);
}

BackupSettings ReadBackupSettings(sd::Db& company)
{
    BackupSettings s;
    // Read as a number, so "1" and "-1" switch it on, while "0", blank and text such as "yes"
    // leave it off.
    s.automatic = mdlMain::AppSetting(company, QString::fromLatin1(kAutoBackupKey), false, QStringLiteral("0")).trimmed().toDouble() != 0;
    s.folder = mdlMain::AppSetting(company, QString::fromLatin1(kBackupFolderKey), false, QString()).trimmed();
    bool ok = false;
    const int kept = mdlMain::AppSetting(company, QString::fromLatin1(kBackupsKeptKey), false, QString()).toInt(&ok);
    // Missing, unreadable, zero or negative values fall back to the default: "5" gives 5, but "0"
    // and "abc" give kBackupsKeptDefault. The size limit below follows the same rule.
    s.kept = ok && kept > 0 ? kept : kBackupsKeptDefault;
    const qint64 limit = mdlMain::AppSetting(company, QString::fromLatin1(kSizeLimitKey), false, QString()).toLongLong(&ok);
    s.sizeLimitMb = ok && limit > 0 ? limit : kSizeLimitDefaultMb;
    return s;
}

void WriteBackupSettings(sd::Db& company, const BackupSettings& s)
{
    if (!BackupFolderOf(s.folder))
        throw AdminError(QStringLiteral("The backup folder %1 lies outside the data folder %2. Choose a folder inside it "
                                        "(a folder of another disk can be linked there).")
                             .arg(s.folder, sd::paths::home()));
    if (s.kept < 1)
        throw AdminError(QStringLiteral("At least one automatic backup has to be kept."));
    if (s.sizeLimitMb < 1)
        throw AdminError(QStringLiteral("The size limit has to be at least 1 MB."));
    // All checks come before the transaction, and the commit follows the last write, so the four
    // settings change together.
    sd::Transaction tx(company);
    mdlMain::WriteAppSetting(company, QString::fromLatin1(kAutoBackupKey), s.automatic ? QStringLiteral("1") : QStringLiteral("0"));
    mdlMain::WriteAppSetting(company, QString::fromLatin1(kBackupFolderKey), s.folder.trimmed());
    mdlMain::WriteAppSetting(company, QString::fromLatin1(kBackupsKeptKey), QString::number(s.kept));
    mdlMain::WriteAppSetting(company, QString::fromLatin1(kSizeLimitKey), QString::number(s.sizeLimitMb));
    tx.commit();
}

// The last step in the order of modelCompany, not in the order applied: with A, B, C in the model
// and C, A applied, the result is C. Steps the model does not know are ignored, and an empty
// string means none matched.
QString LastSchemaStep(sd::Db& db)
{
    const QStringList applied = appliedSteps(db);
    const QSet<QString> have(applied.begin(), applied.end());
    QString last;
    for (const SchemaStep& s : modelCompany())
        if (have.contains(s.id))
            last = s.id;
    return last;
}

// Stops at the first applied step that modelCompany lacks and reports its id through unknown,
// which may be null and is left untouched when all steps are known.
bool StepsKnown(sd::Db& db, QString* unknown)
{
    QSet<QString> known;
    for (const SchemaStep& s : modelCompany())
        known.insert(s.id);
    for (const QString& id : appliedSteps(db))
        if (!known.contains(id)) {
            if (unknown)
                *unknown = id;
            return false;
        }
    return true;
}

QString BackupCompany(const sd::ConnectionConfig& cfg, const QString& code, BackupKind kind, const QString& folder)
{
    // The code becomes part of the file name, so it is checked before any path is built from it.
    if (!sd::isValidCompanyCode(code))
        throw AdminError(QStringLiteral("\"%1\" is not a company code.").arg(code));
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isWritable())
        throw AdminError(QStringLiteral("The backup folder %1 cannot be written.").arg(folder));
    // Done before this run creates its own work folder, so that folder cannot be among those
    // cleared.
    ClearUnfinishedBackups(folder);
    // Everything is written in a work folder of its own; only the finished zip leaves it.
    QTemporaryDir work(QDir(folder).absoluteFilePath(QStringLiteral(".backup-XXXXXX")));
    if (!work.isValid())
        throw AdminError(QStringLiteral("The backup folder %1 cannot be written: %2").arg(folder, work.errorString()));
    // Declared after work and therefore destroyed before it: the mark is gone by the time
    // QTemporaryDir removes the folder.
    const WorkMark mark(work.path());

    BackupManifest m;
    m.code = code;
    m.engine = sd::dbTypeName(cfg.engine);
    m.computer = computerName();
    {
        sd::ConnectionConfig look = cfg;
        // SQLite is opened read-only, since only the name and the last step are read here. The
        // block closes this connection before the copy or dump begins.
        look.readOnly = cfg.engine == sd::Engine::SQLite;
        std::unique_ptr<sd::Db> db = sd::Db::open(look);
        m.name = db->scalar(QStringLiteral("SELECT CompanyName FROM tblCompanyMaster")).toString();
        m.lastStep = LastSchemaStep(*db);
    }
    // Taken once and used for both the manifest and the file name, so the two agree to the second.
    m.made = QDateTime::currentDateTime();

    QVector<sd::zip::Entry> entries;
    if (cfg.engine == sd::Engine::SQLite) {
        const QString copy = work.filePath(QString::fromLatin1(kSqliteEntry));
        m.rows = copySqlite(cfg, copy);
        entries.push_back({copy, QString(), true});
    } else {
        const QString dump = work.filePath(QString::fromLatin1(kDumpEntry));
        dumpPostgres(cfg, dump);
        entries.push_back({dump, QString(), false});  // the dump is compressed already
    }
    const QString manifest = work.filePath(QString::fromLatin1(kManifestEntry));
    {
        QSaveFile f(manifest);
        if (!f.open(QIODevice::WriteOnly) || f.write(m.toJson()) < 0 || !f.commit())
            throw AdminError(QStringLiteral("The backup folder %1 cannot be written.").arg(folder));
    }
    // Put in front, so the manifest precedes the database in the list given to the archive.
    entries.prepend({manifest, QString(), true});

    const QString path = freeName(folder, code, m.made, kind);
    // The zip is built inside the work folder under a .part name, so an incomplete archive cannot
    // match the names backupsIn looks for.
    const QString part = work.filePath(QFileInfo(path).fileName() + QStringLiteral(".part"));
    sd::zip::Result r = sd::zip::Create(part, entries, sd::zip::ExportComment(code, m.computer));
    if (r.ok())
        r = sd::zip::Verify(part);
    if (!r.ok()) {
        QFile::remove(part);
        throw AdminError(QStringLiteral("The backup could not be written: %1").arg(r.detail));
    }
    // The work folder lies within the backup folder, so this is normally a plain move on one disk.
    // QFile::rename does not overwrite: if the name was taken meanwhile, the backup fails and the
    // existing file stays.
    if (!QFile::rename(part, path)) {
        QFile::remove(part);
        throw AdminError(QStringLiteral("The backup could not be written as %1.").arg(path));
    }
    return path;
}

// Returns the previous hook so that a caller can put it back afterwards.
BackupStageHook setBackupStageHook(BackupStageHook hook)
{
    BackupStageHook old = std::move(backupStageHook());
    backupStageHook() = std::move(hook);
    return old;
}

QStringList BackupsOf(const QString& folder, const QString& code, bool automaticOnly)
{
    QStringList out;
    for (const BackupName& b : backupsIn(folder, code))
        if (!automaticOnly || b.automatic)
            out << b.path;
    return out;
}

// Deletes the oldest automatic backups until keep remain, and returns those really deleted. At
// least one is kept even if keep is 0 or less; with five present and keep 3, the two oldest go. A
// file that cannot be deleted still leaves the list, so the loop ends and no newer backup is
// removed in its stead. Other kinds are not touched.
QStringList PruneAutomaticBackups(const QString& folder, const QString& code, int keep)
{
    QStringList automatic = BackupsOf(folder, code, true);
    QStringList removed;
    while (automatic.size() > qMax(keep, 1)) {
        const QString oldest = automatic.takeFirst();
        if (QFile::remove(oldest))
            removed << oldest;
    }
    return removed;
}

// A backup of any kind counts, by the time in its name rather than the file's own time stamp.
bool HasBackupOn(const QString& folder, const QString& code, const QDate& day)
{
    for (const BackupName& b : backupsIn(folder, code))
        if (b.made.date() == day)
            return true;
    return false;
}

}  // namespace companydb
