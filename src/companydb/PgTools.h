#pragma once
// The PostgreSQL programs that back up and restore a company (pg_dump, pg_restore, psql). Each is
// started with an argument list and no shell; the connection is a libpq text that holds no
// password (libpq takes it from PGPASSWORD or ~/.pgpass); exit codes and messages are checked.

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

namespace companydb {
struct OwnObjects;
}

namespace companydb::pgtools {

// Told of every program started, once it runs (tests record the arguments and may stop one).
using Observer = std::function<void(const QString& program, const QStringList& args, qint64 pid)>;
Observer setObserver(Observer observer);  // returns the previous one

// The company's schema dumped in pg_dump's custom format into file.
void DumpSchema(const QString& connInfo, const QString& schema, const QString& file);
// The dump's table of contents (pg_restore --list), which reads the file's whole directory.
QString ListDump(const QString& file);
// The dump's list of entries to load, once every entry is an object of schema `from` of the kinds
// a company's own dump holds, each function, view and trigger one the program makes (by name
// here; their bodies are compared as they load). Throws AdminError naming the first that is not.
QString CheckedList(const QString& list, const QString& from, const OwnObjects& own);
// Loads the dump of schema `from` into the database as the schema `to`, which must not exist, in
// one transaction: only the checked entries, each statement of the script checked before psql
// has it, the functions and views compared with the program's own before any row goes in, and
// the whole again before the commit. It is there whole afterwards, or not at all.
void RestoreSchemaAs(const QString& connInfo, const QString& file, const QString& from, const QString& to,
                     const OwnObjects& own);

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
