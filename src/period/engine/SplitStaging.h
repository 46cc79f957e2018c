#pragma once
// Where the split builds the new company before it has its name: on SQLite a hidden folder of the
// data folder (Data/.split-CODE/CODE.db), on PostgreSQL the schema sdsplit_code. Only a company
// whose split passed its checks takes its final name and its catalogue row, so a split stopped
// at any moment (a kill, a power cut) leaves no company that is listed, nor one that Attach
// offers. What such a split left is cleared by the next split and at start
// (companydb::ClearUnfinishedSplits), never what a split still running uses: on SQLite the running
// program holds a mark in its folder, on PostgreSQL its session names the staging schema.

#include "core/db/Db.h"
#include "core/db/ServerConfig.h"

#include <QStringList>
#include <functional>
#include <memory>

namespace companydb {
class WorkMark;
}

namespace period {

class SplitStaging {
public:
    // Takes the code's staging place (anything an unfinished split left there goes). Throws
    // companydb::AdminError when a split making that code is running elsewhere.
    SplitStaging(const sd::ServerConfig& server, const QString& code);
    ~SplitStaging();
    SplitStaging(const SplitStaging&) = delete;
    SplitStaging& operator=(const SplitStaging&) = delete;

    // The new company's database while it is built.
    const sd::ConnectionConfig& config() const { return staged_; }

    // Gives the finished company its final name and its catalogue row: SQLite renames the file
    // into the data folder, then lists it (a kill between leaves a file the next start lists);
    // PostgreSQL renames the schema and lists it in one unit of work. `named` runs once the name
    // is given, before the row. The connection is closed here. Throws; nothing is listed then.
    void place(std::unique_ptr<sd::Db> created, sd::Db& catalogue, const QString& name,
               const std::function<void()>& named = {});
    // Removes the database built (not once placed). Throws sd::DbError on PostgreSQL.
    void discard();

private:
    sd::ServerConfig server_;
    QString code_;
    sd::ConnectionConfig staged_;
    std::unique_ptr<companydb::WorkMark> mark_;  // SQLite: held while the split runs
    bool placed_ = false;
};

}  // namespace period
