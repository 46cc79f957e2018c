/*
 * Carries user reports between databases as zip packages. Export reads one row by column name,
 * turns it into JSON, writes it with a list and a log into a temporary folder, and zips the files
 * from there. Import goes the other way: it unpacks, takes the first name in the list, parses that
 * file, passes each row through CheckReportRow and NameTaken, and only then inserts. Both
 * directions take their columns from ReportColumns and the split between numbers and texts from
 * IsNumberColumn, so a change to either also changes the package format.
 */
#include "reports/engine/designer/ReportPackage.h"

#include "core/Helpers.h"
#include "core/Ids.h"
#include "platform/AppPaths.h"
#include "platform/ZipArchive.h"
#include "reports/engine/designer/ReportStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace reports::designer {

namespace {

const QString kFileList = QStringLiteral("FileList.txt");
const QString kLog = QStringLiteral("Log.txt");
const QString kRowSuffix = QStringLiteral("_Report.xml");
const QString kPackageSuffix = QStringLiteral(".rdf");
// 1 << 20 is 1,048,576 bytes; ImportReports turns away a larger row file before reading it into
// memory.
constexpr qint64 kMostRowFile = 1 << 20;

// Comparing the count catches a short write, and the flush brings out an error that buffering
// would otherwise hide until the file closes.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() && f.flush();
}

// A plain entry name: no folder, no way up.
bool plainName(const QString& name)
{
    // The name comes from inside the package and is joined to the unpack folder, so separators,
    // ".." and the colon of a drive name are refused. "Sales_Report.xml" passes,
    // "../Sales_Report.xml" does not.
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && name != QLatin1String("..") &&
           !name.contains(u':');
}

}  // namespace

QString ImportExportFolder() { return sd::paths::ensureDir(sd::paths::home() + QStringLiteral("/ImportExport")); }

QString PackageFilter() { return QStringLiteral("Report Data file (*.rdf *.zip);;All Files (*)"); }

QString PackagePath(const QString& chosen)
{
    // The test ignores case, so "Sales.RDF" stays as it is, while "Sales.zip" becomes
    // "Sales.zip.rdf".
    return chosen.endsWith(kPackageSuffix, Qt::CaseInsensitive) ? chosen : chosen + kPackageSuffix;
}

QString ExportReport(sd::Db& db, qint64 id, const QString& path, const PackageOrigin& origin, QString* error)
{
    const QString package = PackagePath(path);
    // Drops only the last suffix: "Stock.v2.rdf" gives "Stock.v2". An empty path becomes ".rdf",
    // whose title is empty, and is refused below.
    const QString title = QFileInfo(package).completeBaseName();
    // The folder and its files are removed when work goes out of scope, on the early returns too,
    // so the zip has to be created before this function ends.
    QTemporaryDir work(sd::paths::ensureDir(sd::paths::temp()) + QStringLiteral("/ReportExport-XXXXXX"));
    if (!work.isValid() || title.isEmpty()) {
        if (error)
            *error = QStringLiteral("The package cannot be written to %1.").arg(path);
        return {};
    }
    QString list;
    QVector<sd::zip::Entry> entries;
    const std::optional<sd::Row> r =
        db.first(QStringLiteral("SELECT %1 FROM tblReports WHERE ReportID = ?").arg(ReportColumns().join(u',')), {id});
    // An id without a row is no error here: the package then holds an empty list and the log, and
    // ImportReports returns from such a list with nothing imported and no message.
    if (r) {
        QJsonObject row;
        for (const QString& c : ReportColumns())
            row[c] = IsNumberColumn(c) ? QJsonValue(r->num(c)) : QJsonValue(r->text(c));
        QJsonObject doc;
        // The row is wrapped in an array because the import loops over an array, which may hold
        // several reports.
        doc[QStringLiteral("tblReports")] = QJsonArray{row};
        const QString rowName = title + kRowSuffix;
        if (!writeFile(work.filePath(rowName), QJsonDocument(doc).toJson())) {
            if (error)
                *error = QStringLiteral("The package cannot be written to %1.").arg(path);
            return {};
        }
        entries.push_back({work.filePath(rowName), rowName});
        // The line end must stay "\r\n", since ImportReports splits the list on exactly that.
        list = rowName + QStringLiteral("\r\n");
    }
    // All five values go into one arg call, so a "%1" inside a computer or user name is not taken
    // for a place marker.
    const QString log = QStringLiteral("Report exported on %1 %2 From %3 of company %4 by %5")
                            .arg(origin.when.date().toString(mdlMain::ShortDateFormat()),
                                 origin.when.time().toString(QStringLiteral("hh:mm:ss AP")), origin.computer,
                                 origin.companyCode, origin.user);
    if (!writeFile(work.filePath(kFileList), list.toUtf8()) || !writeFile(work.filePath(kLog), log.toUtf8())) {
        if (error)
            *error = QStringLiteral("The package cannot be written to %1.").arg(path);
        return {};
    }
    entries.push_back({work.filePath(kFileList), kFileList});
    entries.push_back({work.filePath(kLog), kLog});
    const sd::zip::Result z =
        sd::zip::Create(package, entries, sd::zip::ExportComment(origin.companyCode, origin.computer));
    if (!z.ok()) {
        if (error)
            *error = z.detail;
        return {};
    }
    return package;
}

ImportResult ImportReports(sd::Db& db, const QString& zipFile)
{
    ImportResult out;
    QTemporaryDir folder(ImportExportFolder() + QStringLiteral("/TempImport-XXXXXX"));
    if (!folder.isValid()) {
        out.message = QStringLiteral("The package cannot be unpacked under %1.").arg(ImportExportFolder());
        return out;
    }
    const sd::zip::Result z = sd::zip::Extract(zipFile, folder.path());
    if (!z.ok()) {
        out.message = QLatin1String(kIncorrectPackage) + u' ' + z.detail;
        return out;
    }
    QFile listFile(folder.filePath(kFileList));
    if (!listFile.open(QIODevice::ReadOnly)) {
        out.message = QLatin1String(kIncorrectPackage);
        return out;
    }
    // Only the first line of the list is used, looked for in its first 4096 bytes; an empty list
    // gives an empty name.
    const QString first = QString::fromUtf8(listFile.read(4096)).split(QStringLiteral("\r\n")).value(0).trimmed();
    if (!first.contains(QLatin1String("_Report")))
        return out;
    // The name is tested before the path is built from it, and isFile also turns away a folder of
    // that name.
    if (!plainName(first) || !QFileInfo(folder.filePath(first)).isFile()) {
        out.message = QLatin1String(kIncorrectPackage) + QStringLiteral(" %1: the entry is missing.").arg(first);
        return out;
    }
    QFile rowFile(folder.filePath(first));
    if (!rowFile.open(QIODevice::ReadOnly) || rowFile.size() > kMostRowFile) {
        out.message = QStringLiteral("Export file may be corrupted or incomplete.");
        return out;
    }
    // Text that is not valid JSON, a missing "tblReports" and a value that is no array all end as
    // an empty array, so the one test below covers them.
    const QJsonArray rows = QJsonDocument::fromJson(rowFile.readAll()).object().value(QStringLiteral("tblReports")).toArray();
    if (rows.isEmpty()) {
        out.message = QStringLiteral("Export file may be corrupted or incomplete.");
        return out;
    }
    // The whole package is read and checked before anything is written.
    std::vector<QVariantMap> checked;
    QStringList names;
    for (const QJsonValue& v : rows) {
        const QJsonObject o = v.toObject();
        QVariantMap row;
        // Going by the column list rather than by the keys found means that extra keys in the
        // package are ignored and missing ones get a default.
        for (const QString& c : ReportColumns()) {
            if (c == QLatin1String("ReportID") || c == QLatin1String("blnShowDeactiveItems"))
                continue;  // a new id here; the deactivated items' box is not carried
            const QJsonValue x = o.value(c);
            if (IsNumberColumn(c))
                row[c] = static_cast<int>(x.toDouble(c == QLatin1String("SubGroupingMode") ? 2 : 0));
            else
                row[c] = x.toString();
        }
        const QString bad = CheckReportRow(row);
        if (!bad.isEmpty()) {
            out.message = QLatin1String(kIncorrectPackage) + QStringLiteral(" %1: %2").arg(first, bad);
            return out;
        }
        const QString name = row.value(QStringLiteral("ReportName")).toString();
        // The names list finds two rows of the same package that share a name, which NameTaken
        // cannot see because nothing has been inserted yet. One clash refuses the whole package.
        if (names.contains(name, Qt::CaseInsensitive) || NameTaken(db, name)) {
            out.message = QLatin1String(kAlreadyIncluded);
            out.warning = true;
            return out;
        }
        names << name;
        checked.push_back(row);
    }
    try {
        sd::Transaction tx(db);
        qint64 lastId = 0;
        // Each row is taken by value, so adding the id and the box does not alter the checked
        // rows.
        for (QVariantMap row : checked) {
            lastId = mdlControlManager::GetNextID(db, QStringLiteral("tblReports"), QStringLiteral("ReportID"));
            row[QStringLiteral("ReportID")] = lastId;
            row[QStringLiteral("blnShowDeactiveItems")] = 0;
            QStringList cols, marks;
            sd::Params params;
            // One pass fills the columns, the marks and the values, which keeps the three in step.
            for (const QString& c : ReportColumns()) {
                cols << c;
                marks << QStringLiteral("?");
                params << row.value(c);
            }
            db.exec(QStringLiteral("INSERT INTO tblReports (%1) VALUES (%2)").arg(cols.join(u','), marks.join(u',')),
                    params);
        }
        // At least one row was checked, so lastId has been set by the loop and is no longer the
        // initial 0.
        db.setCommitProof(QStringLiteral("tblReports"), QStringLiteral("ReportID"), lastId);
        tx.commit();
    } catch (const sd::DbError& e) {
        // A name can still be taken between the check and the insert; the unique violation then
        // gives the same message and warning as the check.
        out.message = e.isUniqueViolation() ? QLatin1String(kAlreadyIncluded) : e.message();
        out.warning = e.isUniqueViolation();
        return out;
    }
    // Set only after the commit, so every earlier return reports 0 imported.
    out.imported = static_cast<int>(checked.size());
    return out;
}

}  // namespace reports::designer
