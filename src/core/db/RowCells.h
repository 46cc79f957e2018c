#pragma once
// The values of one row of a long read as the engine hands them, without a QVariant made for each
// (eachCells): SQLite's own column values, PostgreSQL's texts with the column's type. For a reader
// of many thousands of rows that turns every value into text or a figure at once (a long report);
// any other reader takes Row, which holds its values.

#include "core/db/Db.h"

#include <QByteArrayView>
#include <QDate>
#include <QSqlRecord>
#include <QStringView>
#include <QVariant>
#include <vector>

struct pg_result;

namespace sd {

// One value, good only while the row is handed out. The kind says which member holds it:
// SQLite gives whole numbers, reals and texts (UTF-16) as it stores them; PostgreSQL whole
// numbers and flags (1, 0), decimals of every numeric type as a double, dates, and other texts as
// the server's UTF-8. A decimal the server wrote as mdlMain::NumberText writes its value (digits,
// a minus, a point, fifteen digits at most, no zero to drop) comes as that text, in utf8, of kind
// Figure: a long report shows it as it stands instead of reading it and writing it again. Other
// is anything else (times, bytes, a figure that is no number): the row's value(i) holds it as
// Row::value would.
struct CellView {
    enum class Kind : quint8 { Null, Integer, Real, Text, Utf8, Figure, Date, Other };
    Kind kind = Kind::Null;
    qint64 integer = 0;
    double real = 0;
    QStringView text;      // Text
    QByteArrayView utf8;   // Utf8, Figure
    QDate date;            // Date
};

class RowCells {
public:
    int count() const { return columns_ ? columns_->count() : 0; }
    // The result's columns, named and typed as Row::record() names and types them (values empty).
    const QSqlRecord& columns() const { return *columns_; }
    CellView cell(int i) const;
    // The same, but a SQLite text as its UTF-8 bytes (Kind::Utf8), as PostgreSQL hands every text:
    // SQLite keeps texts as UTF-8 and makes a UTF-16 copy on each call for cell(); a reader that
    // copies the text anyway converts it itself, the plain ASCII of a report by a mere widening.
    CellView cellUtf8(int i) const;
    // The value as Row::value(i) gives it.
    QVariant value(int i) const;
    // The value as Row::text(i), Row::num(i) and Row::date(i) give it, without a QVariant for the
    // usual kinds (a text column's text, a figure, a date).
    QString text(int i) const;
    double num(int i) const;
    QDate date(int i) const;
    // An id as Row::id gives it; Null as Row::isNull tells it.
    qint64 id(int i) const
    {
        const CellView c = cell(i);
        return c.kind == CellView::Kind::Integer ? c.integer : static_cast<qint64>(num(i));
    }
    bool isNull(int i) const { return cell(i).kind == CellView::Kind::Null; }

private:
    friend void eachCells(Db& db, const QString& sql, const Params& params, const std::function<bool(const RowCells&)>& fn);
    const QSqlRecord* columns_ = nullptr;
    sqlite3_stmt* sqlite_ = nullptr;
    const pg_result* pg_ = nullptr;
    int pgRow_ = 0;
    const std::vector<int>* pgTypes_ = nullptr;  // PostgreSQL: each column's QMetaType id
    const Row* row_ = nullptr;                   // a read that went the Row's way
};

// A text of a long read that repeats from row to row (a kind, a party's alias, a bill's type):
// made once and handed out again while the value read is the same, compared where the engine
// holds it, so a long read makes no copy of it a row.
class RepeatedText {
public:
    // Column i's text as RowCells::text gives it.
    const QString& text(const RowCells& r, int i);
    // The value last taken was Null.
    bool null() const { return kind_ == CellView::Kind::Null; }
    // Columns a and b of the row hold the same text, as the engine holds them.
    static bool same(const RowCells& r, int a, int b);

private:
    bool made_ = false;
    CellView::Kind kind_ = CellView::Kind::Null;
    QString text_;
    QByteArray utf8_;
};

// Db::eachAsSent for a reader of very many rows that takes each value once, as it comes: fn reads
// the current row's values where the engine holds them, no Row or QVariant made for them; false
// from fn stops the read. Errors are thrown as the layer throws them. Inside a unit of work, and
// on a connection found lost, the rows go the Row's way (the values the same).
void eachCells(Db& db, const QString& sql, const Params& params, const std::function<bool(const RowCells&)>& fn);

}  // namespace sd
