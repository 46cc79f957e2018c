/*
 * Gives each test a company TESTCO copied from the template, in a temporary folder on SQLite or a
 * database of its own on PostgreSQL, and lists it in a catalogue. SetUp fills `server`, from which
 * the helpers derive their connections; they open a company afresh for each call, while the
 * catalogue stays open through the test.
 */
#include "support/CompanyAdmin.h"

#include "companydb/AdminError.h"
#include "platform/AppPaths.h"

#include <QDir>

namespace sdtest {

void CompanyAdminTest::SetUp()
{
    SD_REQUIRE_ENGINE(GetParam());
    resetAppState();
    msgs = std::make_unique<MessageRecorder>();
    server.engine = GetParam();
    if (isPostgres()) {
        pg_ = std::make_unique<company::PgCopy>(company::copyPostgres());
        server.pgConnInfo = pg_->company.pgConnInfo;
    } else {
        server.dataFolder = data_.path();
        ASSERT_TRUE(company::copySqlite(server.company(QStringLiteral("TESTCO")).sqliteFile));
    }
    catalogue = companydb::OpenCatalogue(server, true);
    companydb::ListCompany(*catalogue, QStringLiteral("TESTCO"), QStringLiteral("Test Company"));
    folder = sd::paths::backup();
}

void CompanyAdminTest::TearDown()
{
    // The catalogue's connection closes first, since the drop forces out any session still on the
    // database.
    catalogue.reset();
    if (pg_)
        company::dropPostgres(*pg_);
}

int CompanyAdminTest::vouchers(const QString& code) const
{
    return open(code)->scalar(QStringLiteral("SELECT COUNT(*) FROM tblVoucher")).toInt();
}

void CompanyAdminTest::addVoucher(const QString& code, int id, const QDate& day) const
{
    // A single debit row without its mirror, so one call raises vouchers() by exactly one.
    open(code)->exec(QStringLiteral("INSERT INTO tblVoucher (TrID, TrType, TrDate, DrLID, CrLID, AmountD, AmountC) "
                                    "VALUES (?, 'Sales', ?, 3, 1, 10, 0)"),
                     {id, day});
}

QStringList CompanyAdminTest::listed() const
{
    QStringList out;
    for (const sd::Row& r : catalogue->rows(QStringLiteral("SELECT CompanyCode FROM tblCompany ORDER BY CompanyCode")))
        out << r.text(QStringLiteral("CompanyCode"));
    return out;
}

QString CompanyAdminTest::backup(const QString& code, companydb::BackupKind kind) const
{
    return companydb::BackupCompany(server.company(code), code, kind, folder);
}

QString CompanyAdminTest::told(const std::function<void()>& work)
{
    // Only an AdminError becomes text; any other exception passes through to the test.
    try {
        work();
    } catch (const companydb::AdminError& e) {
        return e.message();
    }
    return QString();
}

QStringList CompanyAdminTest::leftovers() const
{
    QStringList out;
    if (isPostgres()) {
        for (const sd::Row& r : catalogue->rows(QStringLiteral("SELECT nspname FROM pg_namespace WHERE nspname LIKE 'sdrestore%' "
                                                               "OR nspname LIKE 'sdold%'")))
            out << r.text(QStringLiteral("nspname"));
    } else {
        out = QDir(server.sqliteFolder()).entryList({QStringLiteral(".restore-*")}, QDir::Dirs | QDir::Hidden);
    }
    // Names starting with a dot are listed only with QDir::Hidden. The backup folder is searched
    // on both engines.
    out += QDir(folder).entryList({QStringLiteral(".backup-*"), QStringLiteral("*.part")},
                                  QDir::Dirs | QDir::Files | QDir::Hidden);
    return out;
}

}  // namespace sdtest
