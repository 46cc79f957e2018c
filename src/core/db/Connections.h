#pragma once
// The two connections of a login: gcnStartup to the catalogue of companies and gcnCompany
// to the current company. Both live from login to logout.

#include "core/db/Db.h"
#include "core/db/ServerConfig.h"

namespace sd {

Db& gcnStartup();  // throws DbError when not open
Db& gcnCompany();
bool hasStartupConnection();
bool hasCompanyConnection();
void setStartupConnection(std::unique_ptr<Db> db);
void setCompanyConnection(std::unique_ptr<Db> db);
std::unique_ptr<Db> takeCompanyConnection();
void closeConnections();

// The server this computer uses, as read at start-up.
ServerConfig& currentServer();

}  // namespace sd

namespace mdlConnection {
// Closes and reopens gcnCompany on the current server and gstrDatabaseName; throws DbError.
void OpenCompanyConnection();
}  // namespace mdlConnection
