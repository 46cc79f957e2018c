#pragma once
// Zip archives (libzip): company backups and export files. An archive is written whole or not at
// all, read back with every entry's checksum, and extracted only below the folder asked for.

#include <QString>
#include <QStringList>
#include <QVector>

namespace sd::zip {

// Why an archive could not be used: not a zip at all, a zip that is damaged (cut short, a bad
// checksum), or anything else (a missing file, a folder that cannot be written).
enum class Failure { None, NotAZip, Damaged, Other };

struct Result {
    Failure failure = Failure::None;
    QString detail;  // the error text; "Invalid zip ..." or "Operation ..." for the first two kinds
    bool ok() const { return failure == Failure::None; }
};

struct Entry {
    QString file;           // the file on disk
    QString name;           // its name in the archive; empty: the file's own name
    bool compress = true;   // false stores it as it is (a file compressed already)
};

// Writes zipPath with the entries and the archive's comment; on failure nothing is left at zipPath.
Result Create(const QString& zipPath, const QVector<Entry>& entries, const QString& comment = QString());
// Extracts every entry into folder (made when missing). An entry named with an absolute path or
// "..", which would land outside the folder, refuses the whole archive before anything is written.
Result Extract(const QString& zipPath, const QString& folder, QStringList* written = nullptr);
// Reads every entry to its end, so that each checksum is compared.
Result Verify(const QString& zipPath);
// One entry's bytes (at most maxBytes); an archive without it fails with Other.
Result ReadEntry(const QString& zipPath, const QString& name, QByteArray* out, qint64 maxBytes = 1 << 20);
// The names of the entries.
Result Names(const QString& zipPath, QStringList* names);
// The archive's comment.
Result Comment(const QString& zipPath, QString* comment);

// "SD Export File - Company : " + code + "; SystemName : " + computer
QString ExportComment(const QString& companyCode, const QString& systemName);

// Tells a failure the way the export files always have: not a zip after "Please Zip the backup
// file using winzip. ", a damaged one after "Backupfile is corrupted." (both as errors), anything
// else alone as a warning.
void Tell(const Result& r);

// The files matching Path (a folder, or a folder and a pattern as "C:\Export\*.*") added to the
// archive ZipPath with the export comment (blnCreate); or the archive named by Path extracted into
// the folder ZipPath. A failure is told; false then.
bool ZipArchive(const QString& Path, const QString& ZipPath, bool blnCreate, const QString& comment = QString());

}  // namespace sd::zip
