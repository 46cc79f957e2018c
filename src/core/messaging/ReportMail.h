#pragma once
// A report mailed as a workbook: where the workbook is written and the log row of the mail.

#include <QDateTime>
#include <QString>

namespace messaging {

// Resources/<kind><ddmmyy><minutes><hours>.xlsx: the report kind with its blanks as "_" (and
// anything but letters, digits, "-" and "_" as "_", so no kind names another folder), then the
// day, month, two-digit year, minutes and hours of at. Two mails within a minute share the file.
QString ReportMailPath(const QString& reportKind, const QDateTime& at);

// The user-log row of a mailed report (a print-like action, type 5) on the company connection.
void LogReportMail(const QString& reportKind, const QString& addresses, const QString& subject);

}  // namespace messaging
