/*
 * Checks a user against a company database and makes that database and user the program's current
 * ones. Login and SwitchCompany open the company into a local connection, check the user there,
 * and only then let takeCompany exchange the connection and fill AppState. Relogin keeps the
 * connection and changes the user fields alone. The services and hooks are held in static slots
 * that the program fills beforehand, and the hooks run last, when the new state is complete.
 */
#include "core/users/Login.h"

#include "core/AppState.h"
#include "core/CompanySettings.h"
#include "core/db/Connections.h"
#include "core/users/Permission.h"
#include "core/users/Users.h"
#include "platform/Registry.h"

namespace mdlLogin {

namespace {
// Built on first use and shared by the whole program. Its functions start empty, which is why they
// are tested before each call here.
CompanyServices& servicesSlot()
{
    static CompanyServices s;
    return s;
}

// Sets the four user fields together, so that name, rights and admin flag belong to the same user.
// The working date and the company fields are not touched.
void setUser(const mdlUsers::UserRecord& u)
{
    AppState.gstrUserID = QString::number(u.id);
    AppState.gstrUserName = u.userName;
    AppState.gstrUserRights = u.rights;
    AppState.gblnAdminUser = u.admin;
}
// The company db becomes the program's, and load fills AppState from it. The previous company and
// AppState stay whole until it has loaded: should it fail, they are put back and message says why.
bool takeCompany(std::unique_ptr<sd::Db> db, QString* message, const std::function<void()>& load)
{
    // Copies of AppState and of the three globals kept outside it. A load that sets a further
    // global needs it copied here too, or a failure would leave the new company's value behind.
    const AppStateRecord savedState = AppState;
    const QString savedDatabase = gstrDatabaseName;
    const bool savedLakhs = gblnLakhsCrores;
    const QString savedBack = gstrFormBackColor;
    // The previous connection is held here while load runs, so that it can be put back. After a
    // successful load it is destroyed when this function returns.
    std::unique_ptr<sd::Db> previous = sd::takeCompanyConnection();
    // Has to come before load(), which reads its settings through sd::gcnCompany().
    sd::setCompanyConnection(std::move(db));
    try {
        load();
    } catch (const sd::DbError& e) {
        sd::setCompanyConnection(std::move(previous));
        AppState = savedState;
        gstrDatabaseName = savedDatabase;
        gblnLakhsCrores = savedLakhs;
        gstrFormBackColor = savedBack;
        *message = e.message();
        return false;
    }
    return true;
}
}  // namespace

std::function<void(sd::Db&)>& loggedInHook()
{
    static std::function<void(sd::Db&)> hook;
    return hook;
}

std::function<void()>& userChangedHook()
{
    static std::function<void()> hook;
    return hook;
}

const QString kLastCompany = QStringLiteral("LastCompany");

void setCompanyServices(CompanyServices services) { servicesSlot() = std::move(services); }
void setUserChangedHook(std::function<void()> hook) { userChangedHook() = std::move(hook); }

// With the name "Demo" and the code "X1" this gives "Demo (X1)"; when one of the two is empty the
// other stands alone, without brackets.
QString OpenCompanyText()
{
    const QString name = AppState.gstrCompanyName.trimmed();
    if (gstrDatabaseName.isEmpty())
        return name;
    return name.isEmpty() ? gstrDatabaseName : name + QStringLiteral(" (") + gstrDatabaseName + u')';
}

QString LastCompany()
{
    return sd::registry::GetSetting(QStringLiteral("StoreDesk"), QStringLiteral("Settings"), kLastCompany);
}
void setLoggedInHook(std::function<void(sd::Db&)> hook) { loggedInHook() = std::move(hook); }
const CompanyServices& companyServices() { return servicesSlot(); }

// Up to the password check only the local connection is used, so a refusal just drops it and the
// current session goes on.
bool Login(const sd::ServerConfig& server, const LoginRequest& request, QString* message)
{
    if (request.companyCode.trimmed().isEmpty()) {
        *message = QStringLiteral("Please select a company");
        return false;
    }
    if (request.userName.trimmed().isEmpty()) {
        *message = QStringLiteral("Please enter User Name");
        return false;
    }
    std::unique_ptr<sd::Db> db;
    // A missing service is thrown as an sd::DbError so that the catch below reports it in the same
    // words as a company that fails to open.
    try {
        // Opening brings the company's tables up to date.
        if (!servicesSlot().openCompany)
            throw sd::DbError(sd::DbError::Kind::Other, QStringLiteral("The program cannot open companies."));
        db = servicesSlot().openCompany(server, request.companyCode);
    } catch (const sd::DbError& e) {
        *message = QStringLiteral("The company %1 could not be opened.\n%2").arg(request.companyCode, e.message());
        return false;
    }
    mdlUsers::LoginCheck check;
    try {
        check = mdlUsers::CheckUserPassword(*db, request.userName, request.password);
    } catch (const sd::DbError& e) {
        *message = e.message();
        return false;
    }
    if (!check.ok) {
        *message = check.message;
        return false;
    }
    const bool loaded = takeCompany(std::move(db), message, [&] {
        gstrDatabaseName = request.companyCode;
        AppState.gstrCompanyCode = request.companyCode;
        AppState.gstrCompanyName = request.companyName;
        AppState.gstrAppExeName = request.companyCode;
        AppState.gstrServerName = server.serverDisplayName();
        AppState.gstrInstallType = server.installType;
        AppState.gblnIsServer = server.installType.compare(QLatin1String("SERVER"), Qt::CaseInsensitive) == 0;
        AppState.gdtAppDate = request.workingDate.isValid() ? request.workingDate : QDate::currentDate();
        // Set inside load, so that a failure in the two calls below puts the former user back
        // together with the former company.
        setUser(check.user);
        mdlMain::LoadCompanySettings(sd::gcnCompany());
        mdlMain::GetSourceDestCompany(sd::gcnCompany());
    });
    if (!loaded)
        return false;
    // The row goes through the company connection and carries AppState's user name, so it can be
    // written only after the exchange. LogUserAction reports a database error itself, so a failed
    // row does not undo the login.
    mdlMain::LogUserAction(0, QStringLiteral("Login"), QStringLiteral("frmLogin"));
    sd::registry::SaveSetting(QStringLiteral("StoreDesk"), QStringLiteral("Settings"), kLastCompany, request.companyCode);
    // Runs before the logged-in hook, and is given the connection the program now holds, since the
    // local db was moved away above.
    if (servicesSlot().afterLogin)
        servicesSlot().afterLogin(server, sd::gcnCompany(), request.companyCode);
    if (loggedInHook())
        loggedInHook()(sd::gcnCompany());
    return true;
}

// Checks against the company already open. The user fields are set before the row is logged, so
// the row carries the new user's name, and the hook comes last, so it finds the new user in
// AppState.
bool Relogin(const QString& userName, const QString& password, QString* message)
{
    try {
        const mdlUsers::LoginCheck check = mdlUsers::CheckUserPassword(sd::gcnCompany(), userName, password);
        if (!check.ok) {
            *message = check.message;
            return false;
        }
        setUser(check.user);
        mdlMain::LogUserAction(0, QStringLiteral("Login"), QStringLiteral("frmInterimPwd"));
        if (userChangedHook())
            userChangedHook()();
        return true;
    } catch (const sd::DbError& e) {
        *message = e.message();
        return false;
    }
}

bool SwitchCompany(const sd::ServerConfig& server, const QString& code, QString* message)
{
    std::unique_ptr<sd::Db> db;
    std::optional<mdlUsers::UserRecord> user;
    try {
        if (!servicesSlot().openCompany)
            throw sd::DbError(sd::DbError::Kind::Other, QStringLiteral("The program cannot open companies."));
        db = servicesSlot().openCompany(server, code);
        // Looked up by name in the company being opened, before it replaces the current one, so
        // the id and rights are those the user has there.
        user = mdlUsers::FindUser(*db, AppState.gstrUserName);
    } catch (const sd::DbError& e) {
        *message = QStringLiteral("The company %1 could not be opened.\n%2").arg(code, e.message());
        return false;
    }
    // No password is asked: the user must be there, and free to work, in the company switched to.
    if (!user || !user->active) {
        *message = QStringLiteral("Please relogin. unable to authenticate");
        return false;
    }
    // Unlike Login, this path writes no login row and no last company to the registry, and does
    // not set the working date or the server fields again.
    const bool loaded = takeCompany(std::move(db), message, [&] {
        gstrDatabaseName = code;
        AppState.gstrCompanyCode = code;
        AppState.gstrAppExeName = code;
        setUser(*user);
        mdlMain::LoadCompanySettings(sd::gcnCompany());
    });
    if (!loaded)
        return false;
    if (loggedInHook())
        loggedInHook()(sd::gcnCompany());
    return true;
}

// Does nothing when no company is open, as the row is written through its connection. AppState and
// the connection are left as they are.
void Logout()
{
    if (sd::hasCompanyConnection())
        mdlMain::LogUserAction(7, QStringLiteral("Logout"), QStringLiteral("frmMDIMain"));
}

}  // namespace mdlLogin
