#pragma once
// What closing the main window does to the databases.

#include "core/db/Db.h"

#include <QString>

namespace shell {

// The exit question, its title and buttons are fixed.
QString ExitQuestionText();
inline constexpr const char* kExitQuestionTitle = "SD2011";

// The company's latest voucher date (none when tblVoucher is missing or empty) written to the
// catalogue's company row. Errors pass to the caller.
void UpdateLastEntryDate(sd::Db& company, sd::Db& catalogue, const QString& companyCode);

// Whether the company asks for a backup on exit ("BLNAUTOBACKUP" a number other than 0).
bool AutoBackupOnExit(sd::Db& company);

}  // namespace shell
