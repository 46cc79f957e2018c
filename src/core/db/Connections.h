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

// How a window reaches the company database: it finds the login's company connection afresh at
// each use, so a reconnect or a new login never leaves a window holding a closed one. A window
// keeps this, never a Db& or Db*; an engine object made for one operation takes the Db& it gives
// for that operation only.
class CompanyDb {
public:
    Db& operator*() const { return gcnCompany(); }
    Db* operator->() const { return &gcnCompany(); }
    explicit operator bool() const { return hasCompanyConnection(); }
};

}  // namespace sd

namespace mdlConnection {
// Opens gcnCompany again: the open connection in place (whoever uses it keeps a good one), or,
// when none is open, on the current server and gstrDatabaseName. Throws DbError.
void OpenCompanyConnection();
}  // namespace mdlConnection
