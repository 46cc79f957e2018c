#pragma once
// An installation of its own for a benchmark of company tasks, as the company administration
// tests make theirs: on SQLite a data folder, on PostgreSQL a database of the benchmark's own
// (dropped at the end); either holds the company TESTCO made from the test company template.

#include "core/db/ServerConfig.h"
#include "support/CompanyTemplate.h"

#include <QTemporaryDir>
#include <memory>

namespace benchkit {

struct Installation {
    explicit Installation(sd::Engine engine)
    {
        server.engine = engine;
        if (engine == sd::Engine::PostgreSQL) {
            pg = std::make_unique<sdtest::company::PgCopy>(sdtest::company::copyPostgres());
            server.pgConnInfo = pg->company.pgConnInfo;
        } else {
            server.dataFolder = data.path();
            sdtest::company::copySqlite(server.company(QStringLiteral("TESTCO")).sqliteFile);
        }
    }
    ~Installation()
    {
        if (pg)
            sdtest::company::dropPostgres(*pg);
    }
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;

    QTemporaryDir data;
    sd::ServerConfig server;
    std::unique_ptr<sdtest::company::PgCopy> pg;
};

}  // namespace benchkit
