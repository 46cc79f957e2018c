#pragma once
// The report data environments as named engine queries on the company connection: each command
// (and its child command, related by columns) under its name, read as an engine report query.
// They keep no connection of their own: every command runs on the connection it is handed.
// The opening windows may run a query of their own under a command's name; a command without a
// query of its own must be given one.

#include "core/db/Db.h"
#include "core/reports/ReportTable.h"
#include "reports/engine/ReportQuery.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace reports {

struct DataCommand {
    QString name;
    QString sql;       // empty: the opening window gives the query
    QString childName; // the child command (the report's detail band), if any
    QString childSql;
    QStringList parentColumns, childColumns;  // related pairwise
};

struct DataEnvironment {
    QString name;        // dePurchase
    QString connection;  // conPurchase: a name only, the company connection serves
    std::vector<DataCommand> commands;
};

const std::vector<DataEnvironment>& DataEnvironments();
const DataCommand* FindCommand(const QString& environment, const QString& command);

// The command's query with its parameters (the same for parent and child, in their order).
// Throws sd::DbError when the environment has no such command or the command no query.
ReportQuery CommandQuery(const QString& environment, const QString& command, const sd::Params& params);

}  // namespace reports
