#pragma once
// Looking after the companies: deleting one, the size guard and the automatic backup.

#include "core/db/ServerConfig.h"

namespace companydb {

// Deletes a company other than the open one (openCode): nobody else in it, a backup of it into
// backupFolder first, then its catalogue row and its database. The backup's path.
QString DeleteCompany(const sd::ServerConfig& server, sd::Db& catalogue, const QString& code, const QString& openCode,
                      const QString& backupFolder);

// The database's size on disk in bytes: SQLite, the file and its log; PostgreSQL, the schema's
// tables with their indexes.
qint64 DatabaseSize(sd::Db& db);
// The size guard's warning when size is above 90 % of the limit, else empty.
QString SizeWarning(const QString& code, qint64 size, qint64 limitBytes);

// The company's automatic backup into its backup folder, the oldest automatic ones beyond the
// number kept removed; its path. Throws AdminError or sd::DbError.
QString AutomaticBackup(sd::Db& company, const QString& code);
// The same with its failure told; false then.
bool AutomaticBackupOrSay(sd::Db& company, const QString& code);

// What a login runs once the user is in, on the SERVER computer only: the size guard's warning,
// then the automatic backup when the company asks for it and has no backup yet today. A failure
// is told and never stops the login.
void AfterLogin(const sd::ServerConfig& server, sd::Db& company, const QString& code);

}  // namespace companydb
