/*
 * Builds the workbook path for a mailed report from its kind and a time stamp, and writes the
 * mail's row to the user log.
 */
#include "core/messaging/ReportMail.h"

#include "core/users/Permission.h"
#include "platform/AppPaths.h"

#include <QDir>

namespace messaging {

QString ReportMailPath(const QString& reportKind, const QDateTime& at)
{
    QString name = reportKind;
    for (QChar& c : name)
        if (!c.isLetterOrNumber() && c != u'-' && c != u'_')
            c = u'_';
    // In Qt's pattern MM is the month and mm the minutes: 5 March 2024, 14:07 gives "0503240714".
    return QDir(sd::paths::resources()).filePath(name + at.toString(QStringLiteral("ddMMyymmhh")) + QStringLiteral(".xlsx"));
}

void LogReportMail(const QString& reportKind, const QString& addresses, const QString& subject)
{
    mdlMain::LogUserAction(5, QStringLiteral("Report Email"), QStringLiteral("frmEmail"), QString(),
                           QStringLiteral("Mailed %1 to %2 : %3").arg(reportKind, addresses, subject));
}

}  // namespace messaging
