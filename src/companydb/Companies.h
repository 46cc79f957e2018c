#pragma once
// The catalogue of companies (SDStartup.tblCompany) and the making of company databases.

#include "core/db/Db.h"
#include "core/db/ServerConfig.h"

#include <QDate>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>

namespace companydb {

inline constexpr int kApplicationID = 31;
inline constexpr const char* kDemoCompanyCode = "SDDemo63";
inline constexpr const char* kModelCompanyCode = "SDModel63";

struct CompanyInfo {
    qint64 id = 0;
    QString code;
    QString name;
    bool active = true;
    QDateTime lastEntryDate;
};

struct NewCompany {
    QString code;
    QString name;
    QString address;
    QDate fyStart;  // first day of the financial year; default 1 April of the current year
};

// Opens the catalogue, making it first when createIfMissing, and brings it up to date.
std::unique_ptr<sd::Db> OpenCatalogue(const sd::ServerConfig& server, bool createIfMissing);

// The companies of this application that are active, by name.
QVector<CompanyInfo> ListCompanies(sd::Db& catalogue);

// Applies every step of the model company and writes the company's own row.
void InitialiseCompany(sd::Db& db, const NewCompany& company);

// Why a new company may not take this code (not a valid code, listed already, or a database of
// that name there); nothing when it may.
std::optional<sd::DbError> NewCodeRefusal(const sd::ServerConfig& server, sd::Db& catalogue, const QString& code);

// Makes the company database from the model and lists it in the catalogue. Throws
// sd::DbError with a message for the user; a half-made database is removed again.
void CreateCompany(const sd::ServerConfig& server, sd::Db& catalogue, const NewCompany& company);

// Lists a company whose database is complete (a new row of the catalogue).
void ListCompany(sd::Db& catalogue, const QString& code, const QString& name);

// Opens a listed company's database and applies the steps it lacks.
std::unique_ptr<sd::Db> OpenCompany(const sd::ServerConfig& server, const QString& code);

// Records the company's latest voucher date in the catalogue.
void SetLastEntryDate(sd::Db& catalogue, const QString& code, const QDateTime& lastEntry);

// Start-up on the server computer: what an unfinished backup or restore of this computer left is
// cleared (Unfinished.h); on the first run, the catalogue, then the demo company when no company exists,
// filled by the demo-data hook (set by the program; areas above this library know the records).
void EnsureFirstRun(const sd::ServerConfig& server);
void setDemoDataHook(std::function<void(sd::Db&)> hook);

QDate defaultFinancialYearStart(const QDate& today);

}  // namespace companydb
