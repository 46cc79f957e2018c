#pragma once
// The company every database test starts from is made once from the schema steps and then
// copied for each test: on SQLite a file, on PostgreSQL a database made from a template
// database. Test programs run in parallel, and several checkouts may share one server, so a
// template's name carries a hash of what it is made from, and it is made under a lock.

#include "core/db/Db.h"


namespace sdtest::company {

// The hash of the schema steps and of the sources that run them.
QString templateKey();

// SQLite: copies the template company to file (which must not exist). False when there is
// no template to be had (a folder that cannot be written): the caller then builds the company.
bool copySqlite(const QString& file);

// PostgreSQL: a new database holding a copy of the template company.
struct PgCopy {
    sd::ConnectionConfig company;  // the company in the new database
    QString database;
};
PgCopy copyPostgres();
// How many more tests of this process will want a copy after the one running. While there are
// some, each copy handed out has the server make the next at once, so a test's wait for its
// company overlaps the test before it.
void setPostgresCopiesToCome(int count);
// Drops a copy made ahead and not used (at the program's end).
void dropCopyAhead();
// Drops the copy, ending any connection still open to it. The server finishes the drop on
// its own: dropping a database waits for a checkpoint of the whole server, which no test
// needs to wait for.
void dropPostgres(PgCopy& copy);

}  // namespace sdtest::company
