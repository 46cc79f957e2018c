#pragma once
// The login of a user into a company: the company database opened and brought up to date,
// the password checked, the login row written and AppState loaded. Nothing of the previous
// login changes unless the new one succeeds.

#include "core/db/ServerConfig.h"

#include "core/db/Db.h"

#include <QDate>
#include <QVector>
#include <functional>
#include <memory>

namespace mdlLogin {

// What the login needs of the company databases, which live in a higher library: the
// program (and the tests) fill it before the first login.
struct CompanyEntry {
    QString code;
    QString name;
};
struct CompanyServices {
    std::function<void(const sd::ServerConfig&)> firstRun;                             // catalogue and demo company
    std::function<std::unique_ptr<sd::Db>(const sd::ServerConfig&)> openCatalogue;
    std::function<QVector<CompanyEntry>(sd::Db& catalogue)> listCompanies;
    std::function<std::unique_ptr<sd::Db>(const sd::ServerConfig&, const QString& code)> openCompany;  // and bring it up to date
    // Once the user is in (the login row written): the size guard and the automatic backup.
    std::function<void(const sd::ServerConfig&, sd::Db& company, const QString& code)> afterLogin;
};
void setCompanyServices(CompanyServices services);
const CompanyServices& companyServices();

struct LoginRequest {
    QString companyCode;   // the company's database name
    QString companyName;
    QString userName;
    QString password;
    QDate workingDate;     // invalid: today
};

// True when logged in; otherwise message says why (and nothing was changed or written).
bool Login(const sd::ServerConfig& server, const LoginRequest& request, QString* message);
// Runs after every login with the company's connection: what the program prepares for the
// session without keeping the user waiting (the item picker's search index, read on a worker).
void setLoggedInHook(std::function<void(sd::Db&)> hook);

// A log-in again on the open company (expired session or a change of user): the password
// checked, AppState's user fields set and a login row written. Refused, the user logged in stays
// as they were and message says why.
bool Relogin(const QString& userName, const QString& password, QString* message);
// Runs after another user took over the session (the main window shows who is in).
void setUserChangedHook(std::function<void()> hook);

// The open company as the screen names it: "name (code)", the code the login opened.
QString OpenCompanyText();

// The company last logged into on this computer (its code; empty before any).
QString LastCompany();

// The running program moved to another company of the installation with the user logged in
// (no password asked): the company opened and brought up to date as a login opens it, the user
// found there by name and active, with the rights it has there, and the company's settings
// loaded. The pairing read at login stays. When the company cannot be opened, or the user is
// missing or blocked there, nothing changes and message says why.
bool SwitchCompany(const sd::ServerConfig& server, const QString& code, QString* message);

// The logout row of the current user.
void Logout();

}  // namespace mdlLogin
