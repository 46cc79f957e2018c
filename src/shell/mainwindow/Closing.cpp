#include "shell/mainwindow/Closing.h"

#include "companydb/Backup.h"
#include "companydb/Companies.h"

namespace shell {

QString ExitQuestionText()
{
    return QStringList{QStringLiteral("Do you Want to Exit StoreDesk"), QStringLiteral(" "), QStringLiteral("Click [Yes] to exit "),
                       QStringLiteral(" "), QStringLiteral("[Cancel] to change login "), QStringLiteral(" "),
                       QStringLiteral("[No] to stay with the application")}
        .join(QStringLiteral("\r\n"));
}

void UpdateLastEntryDate(sd::Db& company, sd::Db& catalogue, const QString& companyCode)
{
    QDateTime last;
    if (company.tableExists(QStringLiteral("tblVoucher"))) {
        const QVariant v = company.scalar(QStringLiteral("SELECT MAX(TrDate) FROM tblVoucher"));
        if (v.isValid() && !v.isNull()) {
            const QDate d = v.toDate();
            last = d.isValid() ? QDateTime(d, QTime(0, 0)) : v.toDateTime();
        }
    }
    companydb::SetLastEntryDate(catalogue, companyCode, last);
}

bool AutoBackupOnExit(sd::Db& company)
{
    return companydb::ReadBackupSettings(company).automatic;
}

}  // namespace shell
