/*
 * Creates, lists, checks and unpacks zip archives through libzip, and turns its error codes into a
 * few kinds of failure with a text. The functions hand back a Result and show nothing; ZipArchive
 * is the entry that resolves the paths, runs Create or Extract and lets Tell show a failure to the
 * user. Archive handles are owned by a smart pointer that discards, so an early return never
 * writes a half-built archive; Create alone closes its archive for writing. Reading of contents
 * goes through readEntry, which takes an entry to its end so that libzip compares the checksum.
 */
#include "platform/ZipArchive.h"

#include "platform/Messages.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <zip.h>

#include <memory>

namespace sd::zip {

namespace {

// Discarding frees the handle without writing changes. A handle that zip_close has closed
// successfully must be released from the pointer first, or it would be freed twice.
struct Closer {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using Archive = std::unique_ptr<zip_t, Closer>;

struct FileCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};
using ArchiveFile = std::unique_ptr<zip_file_t, FileCloser>;

Result fail(Failure f, const QString& detail) { return Result{f, detail}; }

// A file that is a zip cut short still starts as one; anything else is no zip at all.
bool startsAsZip(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = f.read(4);
    // The first signature opens a file entry, the second is the end record with which an archive
    // without entries begins.
    return head == QByteArray("PK\x03\x04", 4) || head == QByteArray("PK\x05\x06", 4);
}

// ZIP_ER_NOZIP alone cannot tell a cut-off archive from a foreign file, so the first bytes decide:
// a zip that lost its tail still starts with an entry signature and is Damaged, while a text file
// is NotAZip. Tell picks its wording by this difference.
Result classify(int code, const QString& path, const QString& libzipText)
{
    switch (code) {
    case ZIP_ER_NOZIP:
        if (startsAsZip(path))
            return fail(Failure::Damaged, QStringLiteral("Operation failed: %1 is incomplete (%2).").arg(path, libzipText));
        return fail(Failure::NotAZip, QStringLiteral("Invalid zip file: %1 is not a zip archive.").arg(path));
    case ZIP_ER_INCONS:
    case ZIP_ER_CRC:
    case ZIP_ER_EOF:
    case ZIP_ER_COMPNOTSUPP:
    case ZIP_ER_ZLIB:
#ifdef ZIP_ER_COMPRESSED_DATA
    case ZIP_ER_COMPRESSED_DATA:
#endif
        return fail(Failure::Damaged, QStringLiteral("Operation failed: %1 (%2).").arg(libzipText, path));
    default:
        return fail(Failure::Other, QStringLiteral("%1: %2").arg(path, libzipText));
    }
}

QString errorText(zip_error_t* e) { return QString::fromLocal8Bit(zip_error_strerror(e)); }

Result openArchive(const QString& path, int flags, Archive* out)
{
    // Tested before libzip so that a missing file, or a folder given as the path, gets this
    // message. out is set only on success.
    if (!QFileInfo(path).isFile())
        return fail(Failure::Other, QStringLiteral("The file %1 does not exist.").arg(path));
    int code = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), flags, &code);
    if (!z) {
        // zip_open gives just a number on failure; the error object is needed to get its text,
        // which must be copied before zip_error_fini.
        zip_error_t e;
        zip_error_init_with_code(&e, code);
        const Result r = classify(code, path, errorText(&e));
        zip_error_fini(&e);
        return r;
    }
    out->reset(z);
    return {};
}

// The text is copied into the Result, so it outlives the archive that the caller discards on
// return.
Result archiveError(zip_t* z, const QString& path)
{
    zip_error_t* e = zip_get_error(z);
    return classify(zip_error_code_zip(e), path, errorText(e));
}

// Reads an entry to its end through fn (chunks); the checksum is compared at the end.
template <typename Fn>
Result readEntry(zip_t* z, zip_uint64_t index, const QString& path, Fn&& fn)
{
    ArchiveFile f(zip_fopen_index(z, index, 0));
    if (!f)
        return archiveError(z, path);
    // A fixed 64 KiB buffer keeps the memory needed independent of the entry's size.
    std::vector<char> buf(1 << 16);
    for (;;) {
        const zip_int64_t n = zip_fread(f.get(), buf.data(), buf.size());
        if (n < 0) {
            zip_error_t* e = zip_file_get_error(f.get());
            return classify(zip_error_code_zip(e), path, errorText(e));
        }
        // Stopping before this zero would skip the checksum comparison, on which Verify and
        // Extract rely.
        if (n == 0)
            break;
        if (!fn(buf.data(), n))
            return fail(Failure::Other, QStringLiteral("%1 could not be written out.").arg(path));
    }
    return {};
}

// The entry's name is a plain relative path that stays below the folder.
bool safeName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')) ||
        (name.size() >= 2 && name.at(1) == QLatin1Char(':')))
        return false;
    // Both kinds of slash separate parts, and a part is refused only when it is exactly "..":
    // "a\..\b" fails, "a..b" passes.
    const QStringList parts = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    for (const QString& p : parts)
        if (p == QLatin1String(".."))
            return false;
    return true;
}

}  // namespace

QString ExportComment(const QString& companyCode, const QString& systemName)
{
    return QStringLiteral("SD Export File - Company : ") + companyCode + QStringLiteral("; SystemName : ") + systemName;
}

Result Create(const QString& zipPath, const QVector<Entry>& entries, const QString& comment)
{
    // An earlier archive of this name goes before the new one is built, so a failure further down
    // does not bring it back.
    QFile::remove(zipPath);
    int code = 0;
    Archive z(zip_open(QFile::encodeName(zipPath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!z) {
        zip_error_t e;
        zip_error_init_with_code(&e, code);
        const Result r = fail(Failure::Other, QStringLiteral("%1: %2").arg(zipPath, errorText(&e)));
        zip_error_fini(&e);
        return r;
    }
    for (const Entry& en : entries) {
        const QFileInfo fi(en.file);
        if (!fi.isFile())
            return fail(Failure::Other, QStringLiteral("The file %1 does not exist.").arg(en.file));
        // The range 0, -1 means the whole file. libzip reads it only during zip_close, so the
        // source files must stay in place until then.
        zip_source_t* src = zip_source_file(z.get(), QFile::encodeName(en.file).constData(), 0, -1);
        if (!src)
            return archiveError(z.get(), zipPath);
        // Without a name of its own an entry takes the bare file name: "/a/x.txt" is stored as
        // "x.txt". Because of ZIP_FL_OVERWRITE a second "x.txt" from another folder replaces the
        // first.
        const QByteArray name = (en.name.isEmpty() ? fi.fileName() : en.name).toUtf8();
        const zip_int64_t index = zip_file_add(z.get(), name.constData(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            // The archive takes over the source only when the add succeeds; after a failure it is
            // still ours to free.
            zip_source_free(src);
            return archiveError(z.get(), zipPath);
        }
        // The fastest deflate: a backup is mostly written under time pressure and read rarely.
        if (zip_set_file_compression(z.get(), static_cast<zip_uint64_t>(index), en.compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE,
                                     en.compress ? 1 : 0) < 0)
            return archiveError(z.get(), zipPath);
    }
    if (!comment.isEmpty()) {
        const QByteArray c = comment.toUtf8();
        if (zip_set_archive_comment(z.get(), c.constData(), static_cast<zip_uint16_t>(c.size())) < 0)
            return archiveError(z.get(), zipPath);
    }
    // libzip writes a temporary file beside and renames it on close: the archive is whole or absent.
    if (zip_close(z.get()) < 0) {
        // A failed zip_close leaves the handle open, so its error can still be read here and the
        // pointer discards it on return.
        const Result r = archiveError(z.get(), zipPath);
        QFile::remove(zipPath);
        return r;
    }
    // The successful close has already freed the handle.
    z.release();
    return {};
}

Result Names(const QString& zipPath, QStringList* names)
{
    Archive z;
    Result r = openArchive(zipPath, ZIP_RDONLY | ZIP_CHECKCONS, &z);
    if (!r.ok())
        return r;
    // Cleared only once the archive is open; a failed open leaves the caller's list as it was.
    names->clear();
    const zip_int64_t n = zip_get_num_entries(z.get(), 0);
    for (zip_int64_t i = 0; i < n; ++i)
        *names << QString::fromUtf8(zip_get_name(z.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS));
    return {};
}

// Runs in two passes: all names are checked before the folder is made, so a refused name means
// nothing was written. A failure in the second pass leaves the files already extracted in place,
// and written, which is added to and not cleared, lists them.
Result Extract(const QString& zipPath, const QString& folder, QStringList* written)
{
    Archive z;
    Result r = openArchive(zipPath, ZIP_RDONLY | ZIP_CHECKCONS, &z);
    if (!r.ok())
        return r;
    const zip_int64_t n = zip_get_num_entries(z.get(), 0);
    QStringList names;
    for (zip_int64_t i = 0; i < n; ++i) {
        const QString name = QString::fromUtf8(zip_get_name(z.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS));
        if (!safeName(name))
            return fail(Failure::Damaged,
                        QStringLiteral("Operation refused: the entry \"%1\" of %2 would be written outside the folder.")
                            .arg(name, zipPath));
        names << QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'));
    }
    const QDir base(folder);
    if (!QDir().mkpath(folder))
        return fail(Failure::Other, QStringLiteral("The folder %1 cannot be made.").arg(folder));
    for (zip_int64_t i = 0; i < n; ++i) {
        const QString target = QDir::cleanPath(base.absoluteFilePath(names[int(i)]));
        // A trailing slash marks a folder entry. The stored name is tested because cleanPath has
        // taken the slash off target. Folders are not listed in written.
        if (names[int(i)].endsWith(QLatin1Char('/'))) {
            QDir().mkpath(target);
            continue;
        }
        QDir().mkpath(QFileInfo(target).absolutePath());
        // QSaveFile writes to a temporary file until commit, so an entry that fails its checksum
        // or a short write leaves an existing target untouched.
        QSaveFile out(target);
        if (!out.open(QIODevice::WriteOnly))
            return fail(Failure::Other, QStringLiteral("%1 cannot be written: %2").arg(target, out.errorString()));
        r = readEntry(z.get(), static_cast<zip_uint64_t>(i), zipPath,
                      [&](const char* data, qint64 size) { return out.write(data, size) == size; });
        if (!r.ok())
            return r;
        if (!out.commit())
            return fail(Failure::Other, QStringLiteral("%1 cannot be written: %2").arg(target, out.errorString()));
        if (written)
            *written << target;
    }
    return {};
}

Result Verify(const QString& zipPath)
{
    Archive z;
    Result r = openArchive(zipPath, ZIP_RDONLY | ZIP_CHECKCONS, &z);
    if (!r.ok())
        return r;
    const zip_int64_t n = zip_get_num_entries(z.get(), 0);
    // The callback accepts and drops the data: reading each entry to its end is the check itself.
    // The loop stops at the first bad entry, whose Result is returned.
    for (zip_int64_t i = 0; i < n && r.ok(); ++i)
        r = readEntry(z.get(), static_cast<zip_uint64_t>(i), zipPath, [](const char*, qint64) { return true; });
    return r;
}

Result ReadEntry(const QString& zipPath, const QString& name, QByteArray* out, qint64 maxBytes)
{
    Archive z;
    Result r = openArchive(zipPath, ZIP_RDONLY | ZIP_CHECKCONS, &z);
    if (!r.ok())
        return r;
    const zip_int64_t index = zip_name_locate(z.get(), name.toUtf8().constData(), 0);
    if (index < 0)
        return fail(Failure::Other, QStringLiteral("%1 holds no %2.").arg(zipPath, name));
    out->clear();
    return readEntry(z.get(), static_cast<zip_uint64_t>(index), zipPath, [&](const char* data, qint64 size) {
        // Counts the bytes really unpacked, not a size the archive states. Exactly maxBytes is
        // accepted; the chunk that would pass it ends the read with Failure::Other, and out keeps
        // the chunks before it.
        if (out->size() + size > maxBytes)
            return false;
        out->append(data, size);
        return true;
    });
}

Result Comment(const QString& zipPath, QString* comment)
{
    Archive z;
    // Opened without ZIP_CHECKCONS, unlike the other readers, as only the comment is wanted and no
    // entry is read.
    Result r = openArchive(zipPath, ZIP_RDONLY, &z);
    if (!r.ok())
        return r;
    int len = 0;
    const char* c = zip_get_archive_comment(z.get(), &len, ZIP_FL_ENC_GUESS);
    *comment = c ? QString::fromUtf8(c, len) : QString();
    return {};
}

void Tell(const Result& r)
{
    switch (r.failure) {
    case Failure::None:
        return;
    case Failure::NotAZip:
        sd::MsgBox(QStringLiteral("Please Zip the backup file using winzip. ") + r.detail, sd::MsgButtons::Ok,
                   sd::MsgIcon::Critical);
        return;
    case Failure::Damaged:
        sd::MsgBox(QStringLiteral("Backupfile is corrupted.\n") + r.detail, sd::MsgButtons::Ok, sd::MsgIcon::Critical);
        return;
    case Failure::Other:
        sd::MsgBox(r.detail, sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return;
    }
}

// The two paths change roles with blnCreate: when true, Path is the folder or pattern to pack and
// ZipPath the archive; when false, Path is the archive and ZipPath the folder to unpack into, and
// comment is not used.
bool ZipArchive(const QString& Path, const QString& ZipPath, bool blnCreate, const QString& comment)
{
    const QString path = sd::textfile::localPath(Path);
    const QString zipPath = sd::textfile::localPath(ZipPath);
    Result r;
    if (blnCreate) {
        // "folder/*.*" or "folder/*.txt": the files of the folder that match; a plain folder: all of them.
        QFileInfo fi(path);
        QString pattern = QStringLiteral("*");
        QString dir = path;
        if (fi.fileName().contains(QLatin1Char('*')) || fi.fileName().contains(QLatin1Char('?'))) {
            // Qt would take "*.*" literally and demand a dot, leaving out a file named "README";
            // as "*" it matches all names.
            pattern = fi.fileName() == QLatin1String("*.*") ? QStringLiteral("*") : fi.fileName();
            dir = fi.path();
        }
        QVector<Entry> entries;
        // Takes files of this folder only, not of its subfolders, in name order. The empty name
        // makes Create store the bare file name.
        for (const QFileInfo& f : QDir(dir).entryInfoList({pattern}, QDir::Files, QDir::Name))
            entries.push_back({f.absoluteFilePath(), QString(), true});
        // A missing folder lists no files, just like an empty one, so it is told apart here before
        // Create would remove an earlier archive.
        if (!QFileInfo(dir).isDir())
            r = fail(Failure::Other, QStringLiteral("The folder %1 does not exist.").arg(dir));
        else
            r = Create(zipPath, entries, comment);
    } else {
        r = Extract(path, zipPath);
    }
    Tell(r);
    return r.ok();
}

}  // namespace sd::zip
