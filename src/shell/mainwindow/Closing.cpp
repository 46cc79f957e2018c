/*
 * Supplies what closing needs: the wording of the exit question, and thin calls into companydb for
 * the last entry date and the automatic backup setting.
 */
#include "shell/mainwindow/Closing.h"

#include "companydb/Backup.h"
#include "companydb/LastEntry.h"

namespace shell {

QString ExitQuestionText()
{
    // The entries holding one space become the blank-looking lines between the choices once joined
    // with CR LF.
    return QStringList{QStringLiteral("Do you Want to Exit StoreDesk"), QStringLiteral(" "), QStringLiteral("Click [Yes] to exit "),
                       QStringLiteral(" "), QStringLiteral("[Cancel] to change login "), QStringLiteral(" "),
                       QStringLiteral("[No] to stay with the application")}
        .join(QStringLiteral("\r\n"));
}

void UpdateLastEntryDate(sd::Db& company, sd::Db& catalogue, const QString& companyCode)
{
    companydb::RecordLastEntryDate(company, catalogue, companyCode);
}

bool AutoBackupOnExit(sd::Db& company)
{
    return companydb::ReadBackupSettings(company).automatic;
}

}  // namespace shell
