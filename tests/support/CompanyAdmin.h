#pragma once
// An installation of its own for the backup, restore, attach and delete tests: on SQLite a data
// folder, on PostgreSQL a database of the test's own; a catalogue listing the company TESTCO
// ("Test Company"), made from the test company template.

#include "companydb/Backup.h"
#include "companydb/Companies.h"
#include "core/db/ServerConfig.h"
#include "support/CompanyTemplate.h"
#include "support/TestEnv.h"

#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace sdtest {

class CompanyAdminTest : public ::testing::TestWithParam<sd::Engine> {
protected:
    void SetUp() override;
    void TearDown() override;
    bool isPostgres() const { return GetParam() == sd::Engine::PostgreSQL; }

    std::unique_ptr<sd::Db> open(const QString& code) const { return sd::Db::open(server.company(code)); }
    // Vouchers as a user counts them: the rows of the company's journal.
    int vouchers(const QString& code) const;
    void addVoucher(const QString& code, int id, const QDate& day = QDate(2026, 5, 2)) const;
    QStringList listed() const;  // the catalogue's codes, sorted
    QString backup(const QString& code, companydb::BackupKind kind = companydb::BackupKind::Manual) const;
    // The message of the AdminError work throws, or empty when it goes through.
    static QString told(const std::function<void()>& work);
    // What is in the data folder or the database besides the companies: what a restore works under.
    QStringList leftovers() const;

    sd::ServerConfig server;
    std::unique_ptr<sd::Db> catalogue;
    QString folder;  // the backups
    std::unique_ptr<MessageRecorder> msgs;

private:
    QTemporaryDir data_;
    std::unique_ptr<company::PgCopy> pg_;
};

}  // namespace sdtest
