#pragma once
// Attaching a company database that exists but is not listed: checked (its integrity, a company
// record, schema steps this program knows), brought up to date and listed.

#include "core/db/ServerConfig.h"

#include <QStringList>

namespace companydb {

// SQLite: the database file (chosen anywhere) copied into the data folder as the company code;
// a file of the data folder that is already that company's is attached where it lies. The
// company's name.
QString AttachSqliteFile(const sd::ServerConfig& server, sd::Db& catalogue, const QString& file, const QString& code);

// PostgreSQL: the company schemas of the database that the catalogue does not list.
QStringList UnlistedCompanies(sd::Db& catalogue);
// PostgreSQL: one of them listed; the code it is listed under.
QString AttachSchema(const sd::ServerConfig& server, sd::Db& catalogue, const QString& schema);

}  // namespace companydb
