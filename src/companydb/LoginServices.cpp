/*
 * Fills a table of callbacks with the company database routines and hands it to mdlLogin, which
 * reaches first run, catalogue, company list, opening and after-login work through it.
 */
#include "companydb/LoginServices.h"

#include "companydb/Companies.h"
#include "companydb/Upkeep.h"
#include "core/users/Login.h"

namespace companydb {

void InstallLoginServices()
{
    mdlLogin::CompanyServices s;
    s.firstRun = [](const sd::ServerConfig& server) { EnsureFirstRun(server); };
    s.openCatalogue = [](const sd::ServerConfig& server) { return OpenCatalogue(server, false); };
    s.listCompanies = [](sd::Db& catalogue) {
        // The login gets just the code and name of each company, in the order ListCompanies gave
        // them.
        QVector<mdlLogin::CompanyEntry> out;
        for (const CompanyInfo& c : ListCompanies(catalogue))
            out.push_back({c.code, c.name});
        return out;
    };
    s.openCompany = [](const sd::ServerConfig& server, const QString& code) { return OpenCompany(server, code); };
    s.afterLogin = [](const sd::ServerConfig& server, sd::Db& company, const QString& code) {
        AfterLogin(server, company, code);
    };
    mdlLogin::setCompanyServices(std::move(s));
}

}  // namespace companydb
