#pragma once
// A query a user composed in the report designer, shown as a report: a serial column, each field
// aligned by its type, sub-total rows between the groups of up to 101 levels, dates re-written,
// a grand total for chosen columns. The query only reads (anything else is refused before it
// changes a thing). Loading and formatting tell their progress, and the user may skip.

#include "core/db/Db.h"
#include "core/reports/ReportTable.h"
#include "reports/engine/ReportQuery.h"

#include <QMetaType>
#include <QStringList>
#include <functional>
#include <optional>

namespace reports {

// Row and column marks the display keeps: a sub-total row, a summed column, a grouping column.
inline constexpr int kSubTotalRow = -1;
inline constexpr int kSummedColumn = -100;
inline constexpr int kGroupColumn = -1;
inline constexpr int kMaxSubTotalLevels = 101;

struct SubTotalLevel {
    QString groupBy;  // headings joined by ","; empty: the level sums without sub-total rows
    QString sum;      // headings joined by ","; the first level without any ends the levels
};

struct DesignedQuery {
    QString sql;
    sd::Params params;    // the values of the filters, bound to the query's "?" marks
    QString displayName;  // the caption
    std::vector<SubTotalLevel> levels;
    QString dateCols;     // column numbers ("3,5") whose dates are re-written
    QString numberCols;   // column numbers that may get a grand total
    QString hiddenCols;   // the designer's key columns; the display leaves them as they are
    QString reportName;   // the report's kind: its saved column layout
};

// The progress window's text and bar; false when the user pressed Skip.
using QueryProgress = std::function<bool(const QString& text, int value, int maximum)>;

struct DesignedResult {
    ReportTable table;
    bool skipped = false;  // Skip pressed: nothing to show, the window goes
    bool failed = false;   // told to the user; the window keeps what it had
};

// 0 text, 3 date, 1 number, by the column's type as the driver reports it.
int GetDataType(QMetaType fieldType);

// Runs the query and lays out its rows. No record: an empty table without columns.
// onRows receives the rows page by page as they are loaded, each in its final form (sub-total
// rows in place, dates and summed figures written), above one empty row kept under them; the
// grand totals come once all are read. False from it ends the report as Skip does. The query
// is counted first only for a progress that shows the count.
DesignedResult FillQueryReport(sd::Db& db, const DesignedQuery& query, const QueryProgress& progress = {},
                               const RowsArrived& onRows = {}, int pageRows = 200);

// The report kind of the query (its ReportName), registered so that the display computes it.
void RegisterDesignedQuery(const DesignedQuery& query);

}  // namespace reports
