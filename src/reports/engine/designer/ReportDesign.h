#pragma once
// A user report as the report designer holds it: the field grid of one report type's views, the
// sub-total pairs and the options; the query composed from it. Every name that reaches the SQL is
// one of the views' own columns or a display name of letters and digits, a computed field is
// rebuilt from its parsed parts, and the filters' values are bound.

#include "core/db/Db.h"
#include "reports/engine/DesignedQuery.h"

#include <QDate>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace reports::designer {

// A check cell: ticked and not ticked (in the grid's check font a ticked and an empty box).
inline const QString kTicked = QStringLiteral("R");
inline const QString kUnticked = QStringLiteral("\u00A3");

inline const QString kText = QStringLiteral("Text");
inline const QString kNumeric = QStringLiteral("Numeric");
inline const QString kDate = QStringLiteral("Date");
inline const QString kComputedFormat = QStringLiteral("#0.00");

struct FieldRow {
    bool view = false;
    bool input = false;
    bool sort = false;
    QString field;      // the view's column, or the typed expression of a computed field
    QString display;    // the column's heading
    QString dataType;   // kText, kNumeric or kDate
    QString format;
    QString alignment;  // "Left" or "right"
    QString function = QStringLiteral("None");
    bool aggregated = false;  // the aggregate mark
    QString table;      // the view; empty on a computed row
    int rowNumber = 0;  // the field's place in the type's field list; 0 or less: computed or blank
    bool computed() const { return rowNumber <= 0; }
    bool empty() const { return field.trimmed().isEmpty() && display.trimmed().isEmpty(); }
};

struct SubTotalPair {
    QString groupBy;  // display names joined by ","
    QString sum;
};

struct Definition {
    qint64 id = 0;  // 0: not saved
    QString name;
    QString heading;
    QString type;
    std::vector<FieldRow> rows;  // in grid order; the last one is the blank row for a computed field
    bool distinct = false;
    bool showDeactivated = false;
    int subMode = 1;  // 1 Simple, 2 Advanced
    std::vector<SubTotalPair> subTotals;
    QString customGrouping;  // ",FIELD" entries, filled by the validation
};

struct QueryParts {
    QString select;  // " Select  ..." or " Select Distinct ..."; empty when no field is viewed
    QString from;
    QString groupBy;
    QString orderBy;
    QStringList usedViews;
    bool usesDetail = false;
};

// A refused step: the message, and the grid cell it points at (-1 when none).
struct Failure {
    QString message;
    int row = -1;
    int column = -1;
};

// The report types offered, in order; the four stock voucher kinds only when kindShown says so.
QStringList ReportTypes(const std::function<bool(const QString& kind)>& kindShown = {});
// A type read from two views (head and lines); countEstimate as the field list and join count it.
bool IsTwoView(const QString& type, bool countEstimate = false);
QString MasterView(const QString& type);
QString DetailView(const QString& type);  // empty for a one-view type

// The field grid of a type: every column of its views but the key columns, numbered by its place
// in the views' columns, then the blank row. Throws sd::DbError when a view is missing.
std::vector<FieldRow> ReadFieldList(sd::Db& db, const QString& type);

bool IsFunction(const QString& function);  // one of None, Sum, Avg, Min, Max (any case)
// A display name the query may carry: a letter, then letters and digits.
bool IsDisplayName(const QString& display);

// Marks the aggregated rows; true when there is one.
bool MarkAggregateFields(std::vector<FieldRow>& rows);
// The field grid's checks; on success def.customGrouping holds the extra grouping fields.
std::optional<Failure> ValidateFields(Definition& def);
// Composes the select, from, group by and order by parts.
std::optional<Failure> BuildQuery(const Definition& def, QueryParts& out);

// A filter of the report page.
struct FilterRow {
    QString field;
    QString value1;  // a date filter's From (as text), else the value
    QString value2;  // a date filter's To
    QString dataType;
    int fieldRow = -1;  // index in the definition's rows
};
// The filter rows of the fields ticked Input (none for CCName, ProductType and VchType), dates
// from the first of the working date's month to the working date.
std::vector<FilterRow> BuildFilterRows(const Definition& def, const QDate& workingDate);
// Whether the Input ticks ask for the voucher type and item class check lists.
bool WantsList(const Definition& def, const QString& field);
// The entries of the voucher type list (the type's own voucher types) and of the item class list.
QStringList VoucherTypeList(sd::Db& db, const QString& type);
QStringList ItemClassList();

struct RunOptions {
    std::vector<FilterRow> filters;
    QStringList voucherTypes;  // ticked entries of the check lists
    QStringList itemClasses;
    bool showDeactivatedShown = false;  // the box is on view (Stock reports)
    QString reportName;                 // the tree node's text
};
// The query "Show" runs, or why it does not.
std::optional<Failure> ShowQuery(const Definition& def, const RunOptions& run, DesignedQuery& out);
// "Preview": without filters or sub-totals.
std::optional<Failure> PreviewQuery(const Definition& def, const QString& reportName, DesignedQuery& out);

// The 1-based positions of the viewed Date and Numeric columns, comma-joined.
QString DateColumns(const Definition& def);
QString NumberColumns(const Definition& def);

// The id of the item named by the first ItemName or ItemCode filter; 0 when none.
qint64 GetItemID(sd::Db& db, const Definition& def, const std::vector<FilterRow>& filters);
// The value list of a filter row: the batches of the item filtered on for "Batch", else the
// distinct values of the field in its view; a blank entry first.
QStringList ValueList(sd::Db& db, const Definition& def, const std::vector<FilterRow>& filters, const FilterRow& row);

}  // namespace reports::designer
