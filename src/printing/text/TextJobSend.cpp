// Raw text jobs on their way to the printer; a computer without a printer keeps each job as a
// file under the data folder instead.
#include "printing/text/PrintDesigner.h"

#include "platform/AppPaths.h"
#include "platform/RawPrinter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace printing {

namespace {
TextJobResult saveJob(const QByteArray& bytes)
{
    const QString folder = sd::paths::ensureDir(QDir(sd::paths::home()).filePath(QStringLiteral("PrintJobs")));
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    QString path = QDir(folder).filePath(QStringLiteral("SDBill-%1.prn").arg(stamp));
    // Two jobs in the same millisecond would share a stamp, so the number counts up from 2 until
    // the name is free: "...-123.prn", then "...-123-2.prn".
    for (int n = 2; QFile::exists(path); ++n)
        path = QDir(folder).filePath(QStringLiteral("SDBill-%1-%2.prn").arg(stamp).arg(n));
    QFile f(path);
    TextJobResult r;
    // The write runs only once the file is open, and fewer bytes written than given count as a
    // failure.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        r.message = QStringLiteral("The bill could not be written to ") + path + QStringLiteral(": ") + f.errorString();
        return r;
    }
    r.ok = true;
    r.savedTo = path;
    return r;
}
}  // namespace

QStringList AddPRinterNames() { return sd::rawprint::printers(); }

// A blank name falls back to the default printer, then to the first one listed, and only then to a
// file. A name that was given is not replaced: if it is unknown the job ends with a message, even
// on a computer without printers.
TextJobResult SendTextJob(const QString& printer, const QByteArray& bytes)
{
    QString name = printer.trimmed();
    if (name.isEmpty()) {
        name = sd::rawprint::defaultPrinter();
        if (name.isEmpty()) {
            const QStringList all = sd::rawprint::printers();
            if (all.isEmpty())
                return saveJob(bytes);
            name = all.first();
        }
    }
    TextJobResult r;
    if (!sd::rawprint::printerExists(name)) {
        r.message = QStringLiteral("The Printer configured is not recognized by SD Brevane.");
        return r;
    }
    const sd::rawprint::Result sent = sd::rawprint::printRaw(name, QStringLiteral("SDBill"), bytes);
    r.ok = sent.ok();
    if (!r.ok)
        r.message = sent.error;
    return r;
}

}  // namespace printing
