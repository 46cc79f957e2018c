#pragma once
// The PostgreSQL programs that back up and restore a company (pg_dump, pg_restore, psql). Each is
// started with an argument list and no shell; the connection is a libpq text that holds no
// password (libpq takes it from PGPASSWORD or ~/.pgpass); exit codes and messages are checked.

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

namespace companydb::pgtools {

// Told of every program started, once it runs (tests record the arguments and may stop one).
using Observer = std::function<void(const QString& program, const QStringList& args, qint64 pid)>;
Observer setObserver(Observer observer);  // returns the previous one

// The company's schema dumped in pg_dump's custom format into file.
void DumpSchema(const QString& connInfo, const QString& schema, const QString& file);
// The dump's table of contents (pg_restore --list), which reads the file's whole directory.
QString ListDump(const QString& file);
// Loads the dump of schema `from` into the database as the schema `to`, which must not exist,
// in one transaction: it is there whole afterwards, or not at all.
void RestoreSchemaAs(const QString& connInfo, const QString& file, const QString& from, const QString& to);

// The names of the objects of schema in a table of contents.
QSet<QString> ObjectsOf(const QString& list, const QString& schema);

// Rewrites pg_restore's script line by line so that the objects of schema `from` (named in
// objects) are made in `to`. Table data and function bodies pass unchanged.
class SchemaRename {
public:
    SchemaRename(const QString& from, const QString& to, QSet<QString> objects);
    QByteArray line(const QByteArray& in);

private:
    QByteArray rename(const QByteArray& text) const;
    QByteArray from_, to_;
    QSet<QByteArray> objects_;
    bool inCopy_ = false;
    QByteArray dollarTag_;  // the tag of the dollar-quoted body the script is in, or empty
};

}  // namespace companydb::pgtools
