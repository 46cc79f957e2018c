#pragma once
// A user report carried between companies: a zip holding the report's row (every column of
// tblReports by name, in a JSON text), the list of row files and a log line, with the export
// comment. An import reads the whole package and checks it before anything is written, then
// adds its reports under this company's next ids in one unit of work.

#include "core/db/Db.h"

#include <QDateTime>
#include <QString>

namespace reports::designer {

struct PackageOrigin {
    QString companyCode;
    QString computer;
    QString user;
    QDateTime when;
};

// The folder exports start in: ImportExport under the data folder (made when missing).
QString ImportExportFolder();

// A package is a "Report Data file": Export writes <name>.rdf and Import offers those, and the
// <name>.zip packages written before as well.
QString PackageFilter();
// The package a path chosen at export names: the path itself when it ends in ".rdf", else with
// ".rdf" added.
QString PackagePath(const QString& chosen);

// Writes report id into the package of path (the row entry named after its file name without
// ".rdf"); the package's path, or an empty text with *error set.
QString ExportReport(sd::Db& db, qint64 id, const QString& path, const PackageOrigin& origin, QString* error);

struct ImportResult {
    int imported = 0;
    QString message;       // what the user is told; empty when nothing needs saying
    bool warning = false;  // told with the warning icon (a report of that name is there)
};
// Imports the package at zipFile, unpacked into a fresh folder under the data folder.
ImportResult ImportReports(sd::Db& db, const QString& zipFile);

inline const char* kIncorrectPackage = "Incorrect report file. Please select the correct report file to import.";
inline const char* kAlreadyIncluded = "This report is already included. please delete the report and try again";

}  // namespace reports::designer
