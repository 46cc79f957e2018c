#pragma once
// The functions, views and triggers the program's own schema steps (and the console's remaking
// of the report views and integrity triggers) make, in every shape a step has left them, so that
// a database from outside (a backup to restore, a database to attach) is taken only when each of
// its functions, views and triggers is one of them: a body is compared, not merely its name.

#include "core/db/Db.h"

#include <QSet>
#include <QString>

namespace companydb {

struct OwnObjects {
    // PostgreSQL: an md5 of each definition as the server prints it; SQLite: the stored SQL.
    QSet<QString> functions, views, triggers;
    QSet<QString> functionNames, viewNames, triggerNames;  // lower case
    // PostgreSQL: the functions that the columns' types, defaults, constraints and indexes call.
    QSet<QString> calls;
};

// Made once per engine and program run, by running every step on a database that is thrown away
// (PostgreSQL: a schema made in a unit of work that is rolled back; SQLite: a file in the
// temporary folder). cfg: any database of the installation.
const OwnObjects& ownObjects(const sd::ConnectionConfig& cfg);

// The first object of db's company that is not the program's own ("function fnx", "view vwx",
// a virtual table, ...); empty when every one is.
QString ForeignObject(sd::Db& db);

// PostgreSQL: a statement that fails with "sdrefused: <object>" when schema holds a function,
// view or (with triggers) trigger that is not the program's own, or an object of another kind;
// for the unit of work that loads a dump, before what it loads can run.
QByteArray ForeignObjectCheck(const OwnObjects& own, const QString& schema, bool triggers);
inline constexpr const char* kRefusedMark = "sdrefused: ";

}  // namespace companydb
