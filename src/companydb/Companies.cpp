/*
 * Makes, lists and opens company databases, each reached by its code and recorded as a row of the
 * catalogue database. Making one follows a fixed order: the code is checked, the database is made
 * and filled, and the catalogue row comes last, so that a half-made company is not listed. Opening
 * refuses a database without a company row before a schema step can write to it. At program start
 * the catalogue is opened or made, and an empty one may gain a demo company, filled by a hook that
 * must be set beforehand.
 */
#include "companydb/Companies.h"

#include "companydb/ModelCompany.h"
#include "companydb/Unfinished.h"
#include "companydb/steps/Steps.h"
#include "core/Ids.h"

namespace companydb {

// January to March belong to the year that began the April before: 15 February 2025 gives 1 April
// 2024, while 1 April 2025 gives itself.
QDate defaultFinancialYearStart(const QDate& today)
{
    const int year = today.month() >= 4 ? today.year() : today.year() - 1;
    return QDate(year, 4, 1);
}

std::unique_ptr<sd::Db> OpenCatalogue(const sd::ServerConfig& server, bool createIfMissing)
{
    const sd::ConnectionConfig cfg = server.catalogue();
    std::unique_ptr<sd::Db> db;
    if (createIfMissing && !sd::Db::exists(cfg))
        db = sd::Db::create(cfg);
    else
        db = sd::Db::open(cfg);
    // Needed after create as much as after open, since the steps bring a new catalogue its tables.
    // The list is passed because the call without one is used for company databases.
    databaseupdation(*db, steps::catalogue());
    return db;
}

QVector<CompanyInfo> ListCompanies(sd::Db& catalogue)
{
    QVector<CompanyInfo> out;
    for (const sd::Row& r : catalogue.rows(QStringLiteral("SELECT CompanyID, CompanyCode, CompanyName, active, LASTENTRYDATE "
                                                          "FROM tblCompany WHERE ApplicationID = ? AND active = 1 "
                                                          "ORDER BY CompanyName"),
                                           {kApplicationID})) {
        CompanyInfo c;
        c.id = r.id(QStringLiteral("CompanyID"));
        c.code = r.text(QStringLiteral("CompanyCode"));
        c.name = r.text(QStringLiteral("CompanyName"));
        c.active = r.integer(QStringLiteral("active")) == 1;
        c.lastEntryDate = r.dateTime(QStringLiteral("LASTENTRYDATE"));
        out.push_back(c);
    }
    return out;
}

void InitialiseCompany(sd::Db& db, const NewCompany& company)
{
    databaseupdation(db);
    const QDate start = company.fyStart.isValid() ? company.fyStart : defaultFinancialYearStart(QDate::currentDate());
    sd::Transaction tx(db);
    // Whatever row is there already goes first, so that the table ends with exactly one company.
    db.exec(QStringLiteral("DELETE FROM tblCompanyMaster"));
    // The year ends on the day before the next one starts: a start of 1 April 2024 gives 31 March
    // 2025.
    db.exec(QStringLiteral("INSERT INTO tblCompanyMaster (CompanyID, CompanyCode, CompanyName, Address, FYStartDate, FYEndDate) "
                           "VALUES (1, ?, ?, ?, ?, ?)"),
            {company.code, company.name, company.address, start, start.addYears(1).addDays(-1)});
    tx.commit();
}

std::optional<sd::DbError> NewCodeRefusal(const sd::ServerConfig& server, sd::Db& catalogue, const QString& code)
{
    // Tested first, because the checks below use the code to name a database.
    if (!sd::isValidCompanyCode(code))
        return sd::DbError(sd::DbError::Kind::Other,
                           QStringLiteral("The company code \"%1\" may hold only letters, digits and _ and must begin "
                                          "with a letter (at most 50 characters).")
                               .arg(code));
    // Unlike ListCompanies this looks at every row, so an inactive company or one of another
    // application still holds its code.
    if (catalogue.scalar(QStringLiteral("SELECT 1 FROM tblCompany WHERE CompanyCode = ?"), {code}).isValid())
        return sd::DbError(sd::DbError::Kind::UniqueViolation,
                           QStringLiteral("A company with the code %1 exists already.").arg(code));
    // Finds a database that no catalogue row mentions. CreateCompany relies on this, because its
    // catch block drops the database of that code.
    if (sd::Db::exists(server.company(code)))
        return sd::DbError(sd::DbError::Kind::UniqueViolation,
                           QStringLiteral("A company database named %1 exists already.").arg(code));
    return std::nullopt;
}

void CreateCompany(const sd::ServerConfig& server, sd::Db& catalogue, const NewCompany& company)
{
    if (const std::optional<sd::DbError> refusal = NewCodeRefusal(server, catalogue, company.code))
        throw *refusal;
    const sd::ConnectionConfig cfg = server.company(company.code);
    try {
        std::unique_ptr<sd::Db> db = sd::Db::create(cfg);
        InitialiseCompany(*db, company);
        // Closes the connection before the company is listed. If InitialiseCompany throws,
        // unwinding closes it before the catch block runs, so the drop does not compete with it.
        db.reset();
        ListCompany(catalogue, company.code, company.name);
    } catch (...) {
        // Also reached when only the listing failed: a database left behind would make
        // NewCodeRefusal refuse the same code at the next try.
        sd::Db::drop(cfg);
        throw;
    }
}

void ListCompany(sd::Db& catalogue, const QString& code, const QString& name)
{
    sd::Transaction tx(catalogue);
    const qint64 id = mdlControlManager::GetNextID(catalogue, QStringLiteral("tblCompany"), QStringLiteral("CompanyID"));
    // ListCompanies filters on both kApplicationID and active = 1; a row without either would not
    // be shown.
    catalogue.exec(QStringLiteral("INSERT INTO tblCompany (CompanyID, CompanyCode, CompanyName, ApplicationID, active, "
                                  "CreatedOn) VALUES (?, ?, ?, ?, 1, ?)"),
                   {id, code, name, kApplicationID, QDateTime::currentDateTime()});
    tx.commit();
}

std::unique_ptr<sd::Db> OpenCompany(const sd::ServerConfig& server, const QString& code)
{
    // A listed company whose database is gone or empty is refused, never made anew: an empty
    // company that takes the default login would stand in for the shop's books.
    const sd::ConnectionConfig cfg = server.company(code);
    const QString where = cfg.engine == sd::Engine::SQLite ? cfg.sqliteFile : cfg.displayName();
    if (!sd::Db::exists(cfg))
        throw sd::DbError(sd::DbError::Kind::NotADatabase,
                          QStringLiteral("The company database %1 is missing. Restore it from a backup, or ask the "
                                         "administrator to remove the company from the list.")
                              .arg(where));
    {
        // Looked at without writing, so that the file stays exactly as it was found.
        sd::ConnectionConfig look = cfg;
        look.readOnly = true;
        std::unique_ptr<sd::Db> probe = sd::Db::open(look);
        // The table is tested first, as a query on a missing one would fail with a different
        // error. The row counts too: InitialiseCompany writes it after the steps, so a making cut
        // short can leave the table without it.
        if (!probe->tableExists(QStringLiteral("tblCompanyMaster")) ||
            !probe->scalar(QStringLiteral("SELECT 1 FROM tblCompanyMaster")).isValid())
            throw sd::DbError(sd::DbError::Kind::NotADatabase,
                              QStringLiteral("The company database %1 is empty or holds no company. It was left as it "
                                             "is; restore the company from a backup.")
                                  .arg(where));
    }
    // The probe was closed at the end of its block. Only a database that passed both checks is
    // opened for writing and given the steps.
    std::unique_ptr<sd::Db> db = sd::Db::open(cfg);
    databaseupdation(*db);
    return db;
}

void SetLastEntryDate(sd::Db& catalogue, const QString& code, const QDateTime& lastEntry)
{
    // An invalid date is stored as NULL, which clears an earlier one; a code that is not listed
    // matches no row.
    catalogue.exec(QStringLiteral("UPDATE tblCompany SET LASTENTRYDATE = ? WHERE CompanyCode = ?"),
                   {lastEntry.isValid() ? QVariant(lastEntry) : QVariant(), code});
}

namespace {
// A static inside the function exists from its first use, so the hook can be set at any point of
// start-up. The reference lets setDemoDataHook assign to it.
std::function<void(sd::Db&)>& demoDataHook()
{
    static std::function<void(sd::Db&)> hook;
    return hook;
}
}  // namespace

void setDemoDataHook(std::function<void(sd::Db&)> hook) { demoDataHook() = std::move(hook); }

void EnsureFirstRun(const sd::ServerConfig& server)
{
    std::unique_ptr<sd::Db> catalogue = OpenCatalogue(server, true);
    try {
        ClearUnfinished(server, *catalogue);
    } catch (const sd::DbError&) {
        // Another computer's start cleared it first; the next start or restore tries again.
    }
    const bool empty = !catalogue->scalar(QStringLiteral("SELECT 1 FROM tblCompany")).isValid();
    // Both conditions are needed: with a demo database present but unlisted, CreateCompany would
    // throw and EnsureFirstRun with it.
    if (empty && !sd::Db::exists(server.company(QString::fromLatin1(kDemoCompanyCode)))) {
        NewCompany demo;
        demo.code = QString::fromLatin1(kDemoCompanyCode);
        demo.name = QStringLiteral("StoreDesk Demo Company");
        demo.address = QStringLiteral("12 Market Road");
        CreateCompany(server, *catalogue, demo);
        if (demoDataHook()) {
            // CreateCompany has closed its own connection, so the hook gets a new one, to a
            // database that is complete and listed.
            std::unique_ptr<sd::Db> db = sd::Db::open(server.company(demo.code));
            demoDataHook()(*db);
        }
    }
}

}  // namespace companydb
