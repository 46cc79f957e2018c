// Raw text jobs on their way to the printer; a computer without a printer keeps each job as a
// file under the data folder instead.
#include "printing/text/PrintDesigner.h"

#include "platform/AppPaths.h"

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
    for (int n = 2; QFile::exists(path); ++n)
        path = QDir(folder).filePath(QStringLiteral("SDBill-%1-%2.prn").arg(stamp).arg(n));
    QFile f(path);
    TextJobResult r;
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        r.message = QStringLiteral("The bill could not be written to ") + path + QStringLiteral(": ") + f.errorString();
        return r;
    }
    r.ok = true;
    r.savedTo = path;
    return r;
}
}  // namespace

QStringList AddPRinterNames() { return {}; }

TextJobResult SendTextJob(const QString&, const QByteArray& bytes)
{
    return saveJob(bytes);
}

}  // namespace printing
