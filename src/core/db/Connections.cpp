/*
 * Holds the catalogue and company connections, each in a slot that owns it, and hands them out by
 * reference. A slot is empty until a set function fills it, and gcnStartup and gcnCompany throw on
 * an empty one.
 */
#include "core/db/Connections.h"

#include "core/AppState.h"

namespace sd {

namespace {
std::unique_ptr<Db>& startupSlot()
{
    static std::unique_ptr<Db> db;
    return db;
}
std::unique_ptr<Db>& companySlot()
{
    static std::unique_ptr<Db> db;
    return db;
}
}  // namespace

Db& gcnStartup()
{
    if (!startupSlot())
        throw DbError(DbError::Kind::Connection, QStringLiteral("The list of companies is not open."));
    return *startupSlot();
}

Db& gcnCompany()
{
    if (!companySlot())
        throw DbError(DbError::Kind::Connection, QStringLiteral("No company is open."));
    return *companySlot();
}

bool hasStartupConnection() { return static_cast<bool>(startupSlot()); }
bool hasCompanyConnection() { return static_cast<bool>(companySlot()); }
void setStartupConnection(std::unique_ptr<Db> db) { startupSlot() = std::move(db); }
// A Db held before is destroyed here, so references to it from gcnCompany must not be used
// afterwards.
void setCompanyConnection(std::unique_ptr<Db> db) { companySlot() = std::move(db); }
// Leaves the slot empty: the caller owns the Db, and hasCompanyConnection is false until another
// is set.
std::unique_ptr<Db> takeCompanyConnection() { return std::move(companySlot()); }

void closeConnections()
{
    companySlot().reset();
    startupSlot().reset();
}

ServerConfig& currentServer()
{
    static ServerConfig cfg;
    return cfg;
}

}  // namespace sd

namespace mdlConnection {
void OpenCompanyConnection()
{
    if (sd::hasCompanyConnection()) {
        sd::gcnCompany().reopen();
        return;
    }
    sd::setCompanyConnection(sd::Db::open(sd::currentServer().company(gstrDatabaseName)));
}
}  // namespace mdlConnection
