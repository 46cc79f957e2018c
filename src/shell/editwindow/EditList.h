#pragma once
// The Edit Window's lists: for each kind of record the rows it lists (a master's whole table, a
// voucher kind's vouchers of a period), their columns and order. Knows no widget.
//
// A list is read in two steps so that a kind with hundreds of thousands of rows opens at once:
// the row keys in list order (one small column), then the visible columns of the rows on
// screen, a page at a time, by key. Sorting on a column asks for the keys again in that order.

#include "core/db/Db.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

namespace shell::editwin {

enum class ColType { Text, Number, Date };

struct ListColumn {
    QString header;
    QString expr;  // the SQL expression of the column (sorting uses it too)
    ColType type = ColType::Text;
    bool cost = false;  // a purchase or cost rate: hidden from groups that hide profit
};

// How one kind is listed.
struct ListPlan {
    QString kind;
    bool hideList = false;     // "Transactions": the list is hidden
    bool keepRows = false;     // "SMSSender": nothing is loaded and the list keeps its rows
    bool listed = false;       // false: the list is emptied
    bool showMailSms = false;  // the customer, supplier and ledger lists
    bool allColumns = false;   // every column of the table, the first one the key
    QString keyExpr;           // one value per row, unique in the list
    QString idExpr;            // the record id the actions take (cash vouchers: the voucher)
    QString from;              // tables and joins
    QString where;             // condition, '?' bound from params; empty for none
    sd::Params params;
    QString groupBy;
    QString orderBy;
    QVector<ListColumn> columns;  // the first is the row's text
    QStringList tables;           // all must exist, else the kind lists nothing
    // Run on the connection before each read of the list (the items make sure of their valuation rates).
    std::function<void(sd::Db&)> prepare;
};

// The kind a text names: the part before "(" when there is one after the first character,
// blanks at both ends removed.
QString KindOf(const QString& text);

// Kinds whose lists take a voucher number.
bool ShowsVoucherNumberBox(const QString& kind);
// The voucher-number condition of a kind ("InvNo LIKE ?"), params appended; empty when the
// number is empty or the kind takes none. The user's % and _ match only themselves.
QString VoucherNumberCondition(const QString& kind, const QString& number, sd::Params& params);

// The plan of a kind for the period [from, to] and a voucher number.
ListPlan PlanFor(const QString& kind, const QDate& from, const QDate& to, const QString& voucherNumber = QString());

// One row's key and record id.
struct RowRef {
    qint64 key = 0;
    qint64 id = 0;
};

// The rows of a plan in list order; sortColumn >= 0 orders by that column (descending when asked).
// A plan whose tables are missing gives no row.
QVector<RowRef> ListKeys(sd::Db& db, const ListPlan& plan, int sortColumn = -1, bool descending = false);

// The visible cells of the rows with the given keys (missing keys give no entry).
QHash<qint64, QVector<QVariant>> ListCells(sd::Db& db, const ListPlan& plan, const QVector<qint64>& keys);

// "allColumns" plans learn their columns from the table; the plan is completed in place
// (false when the table has no row to learn them from).
bool LearnColumns(sd::Db& db, ListPlan& plan);

// A cell as the list shows it (dates in the short date format, numbers without exponent form).
QString DisplayText(const QVariant& value, ColType type);

}  // namespace shell::editwin
