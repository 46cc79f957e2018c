#pragma once
// A company's SQLite file handled below the program's connections: opened with nothing but the
// program's text comparison, copied page by page as it stands at one moment, and read back whole
// once (its structure, then every table's rows counted).

#include <QMap>
#include <QString>

struct sqlite3;

namespace companydb::sqlitefile {

// Rows per table, as the manifest of a backup records them.
using RowCounts = QMap<QString, qint64>;

class Handle {
public:
    // Throws AdminError when the file cannot be opened.
    Handle(const QString& path, bool readOnly, bool create = false);
    ~Handle();
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    sqlite3* raw() const { return h_; }
    int exec(const char* sql);
    QString text(const char* sql);  // the first column of the first row, or the error
    RowCounts rows();               // every table's rows

private:
    sqlite3* h_ = nullptr;
    QString path_;
};

// Copies the database at source into target (a new file) as it stands at one moment, while
// counters go on saving; the rows of each table at that moment. Throws AdminError.
RowCounts Copy(const QString& source, const QString& target);

// Reads the file back whole: its pages and their structure with a large map, then every table's
// rows, which must be what expected says (when given). The fault, or empty when it reads whole.
QString ReadBack(const QString& path, const RowCounts* expected);

}  // namespace companydb::sqlitefile
