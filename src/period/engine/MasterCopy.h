#pragma once
// Rows of one company copied into another by set statements on the engine itself, never row by
// row through the program: the new company's connection reaches the old company's tables (SQLite
// attaches the old file under a name of its own; on PostgreSQL both are schemas of one database)
// and each table goes over in one INSERT ... SELECT.

#include "core/db/Db.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace period {

// The old company as the new company's connection sees it, for as long as this lives.
class SourceCompany {
public:
    SourceCompany(sd::Db& target, const sd::ConnectionConfig& source);
    ~SourceCompany();
    SourceCompany(const SourceCompany&) = delete;
    SourceCompany& operator=(const SourceCompany&) = delete;

    // The old company's table as a name in a statement on the new company's connection.
    QString table(const QString& name) const;

private:
    sd::Db& target_;
    QString prefix_;
    bool attached_ = false;
};

// The table's columns as the new company has them (both companies stand on the same steps).
QStringList TableColumns(sd::Db& db, const QString& table);

// Empties `table` in the new company and fills it with the old company's rows (those `where`
// keeps, a condition on the old rows, alias s, with its values in params); a column named in
// `values` takes that SQL expression over s instead of the old value. An identity column's
// numbering then goes on after the highest value copied. Returns the rows copied.
int CopyTable(sd::Db& target, const SourceCompany& source, const QString& table, const QString& where = {},
              const sd::Params& params = {}, const QHash<QString, QString>& values = {});

// The masters a new period starts from, in the order they are copied.
QStringList MasterTables();

}  // namespace period
