#pragma once
// The script pg_restore writes for a company's dump, read the way psql reads it before any of it
// goes to the server: statement by statement, each of the forms the program's own dumps hold,
// and nothing else. A backup from outside is a file anyone could have made; what does not read
// as a company's tables, data, indexes, constraints, sequences, views, triggers and functions is
// refused with the statement named, before it reaches psql.

#include <QByteArray>
#include <QPair>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QVector>

namespace companydb::pgtools {

// The names a statement calls as functions (a word followed by "("), outside quotes and
// comments, each with what qualifies it (empty when nothing does); lower case.
QVector<QPair<QString, QString>> CallsIn(const QByteArray& sql);

// Whether an expression of schema may make the call: a table or function of the schema itself
// (its functions are compared with the program's own), or a function of the server's or
// citext's that the program's own columns, defaults, constraints and indexes call (calls), or
// a word of the statement's own syntax that stands before a bracket.
bool CallAllowed(const QString& qualifier, const QString& name, const QString& schema, const QSet<QString>& calls);

class ScriptGuard {
public:
    // What the loader is handed: a statement to run, a row of table data, or a line for psql alone.
    struct Piece {
        enum Kind { Statement, Data, Meta } kind = Statement;
        QByteArray text;
        // A statement that reads rows or can run code over them (table data, constraints, indexes,
        // triggers): the functions and views must have been compared before the first of these.
        bool later = false;
    };
    // schema: the company schema the dump holds; calls: the functions that the program's own
    // columns, defaults, constraints and indexes call.
    ScriptGuard(const QString& schema, QSet<QString> calls);
    // One line of the script (with its "\n"); what became whole. Throws AdminError for a statement
    // of any other form.
    QVector<Piece> line(const QByteArray& in);
    // The script has ended: throws AdminError when it ends inside a statement or table data.
    void finish() const;

private:
    Piece classify(const QByteArray& statement);
    void refuse(const QByteArray& statement, const QString& why) const;

    QString schema_;
    QSet<QString> calls_;
    QVector<QRegularExpression> forms_;  // the statement forms, for this schema
    QByteArray pending_;  // the statement read so far
    enum class In { Code, Single, Escaped, Double, Dollar, LineComment, BlockComment } in_ = In::Code;
    QByteArray tag_;
    int depth_ = 0;       // block comments nested
    int parens_ = 0;
    bool data_ = false;   // between COPY ... FROM stdin and its "\."
    bool later_ = false;  // a later statement has passed
};

}  // namespace companydb::pgtools
