#pragma once
// A report query and the generic filler of the report display: one SELECT, or a parent and a
// child SELECT related by named columns, every value bound, read into a report table (the
// parent's columns, then the child's, one row per child row with its parent's values, a parent
// without children one row, and one empty column at the end). Rows can be handed on page by
// page while the rest is still read.

#include "core/db/Db.h"
#include "core/reports/ReportTable.h"
#include "reports/engine/VoucherTypeFilter.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace reports {

struct ChildQuery {
    QString sql;
    sd::Params params;
    // Parent column i relates to child column i (RELATE 'MOP' TO 'MOP').
    QStringList parentColumns, childColumns;
    // The child's rows come in the parent's order of the related columns (dates or numbers): the
    // parent is read whole, then each child row joins its parent as it comes, so the first rows
    // are there long before the last child is read. Otherwise the child is read whole first.
    bool ordered = false;
    // The child's rows come parent by parent in the parent's own order (the child's ORDER BY
    // repeats the parent's, then the related columns, then its own order within a parent), and
    // each parent's related values are its own: the parent is read whole, then each parent goes
    // out with its rows as they arrive, no more of the child held than one parent's rows. Rows
    // of no listed parent are passed over.
    bool byParent = false;
    // Neighbouring rows of one related key alike in every other column (texts without regard to
    // case) go out as one row with these columns added up, as a GROUP BY of the other columns
    // gives them when the child is ordered by them: the server then groups nothing, and SQLite
    // needs no sort of the period's lines whole.
    QStringList summed;
};

struct ReportQuery {
    QString sql;  // the parent, or the only SELECT; its rows in the order it gives them
    sd::Params params;
    std::optional<ChildQuery> child;
    // The same rows as consecutive queries (the period cut in parts, when the rows come in date
    // order first), read in turn as one when the child is related by parent: the first page waits
    // for the first part's rows and sort, not the whole period's. Their rows together must be the
    // query's own, in its order; the query itself is read when none has rows.
    std::vector<ReportQuery> parts;
};

// The parts of a period, in order: the first day alone, then spans twice as long as the one
// before (a few statements for a long period, and a short first one); none for no period.
std::vector<std::pair<QDate, QDate>> PeriodSpans(const QDate& from, const QDate& to);
// A query of each of those parts.
std::vector<ReportQuery> PeriodParts(const QDate& from, const QDate& to,
                                     const std::function<ReportQuery(const QDate& from, const QDate& to)>& partQuery);

// Called after each page of rows has been added (firstNewRow the first of them) and once at the
// end; false stops the reading, and the table keeps the rows read so far.
using RowsArrived = std::function<bool(const ReportTable& table, int firstNewRow)>;

struct FillRequest {
    QString title;  // the window caption
    QString kind;   // ReportKind
    // The period shown: Null is today, anything that is no date the working date.
    QVariant from, to;
    VoucherTypeFilter vchTypes;
    // true: the rows as the grid shows bands itself: a parent's values on its first row only,
    // no empty last column, and the grid's own colours; false: flattened and styled.
    bool noHierarchy = false;
    RowsArrived onRows;
    int pageRows = 200;
};

struct FillResult {
    bool ok = false;  // rows under the heading, and no error
    ReportTable table;
    QDate from, to;
    VoucherTypeFilter vchTypes;
};

inline constexpr const char* kNoReportData = "No data available to show reports . Please redefine the criteria";

// Reads the query into a table. No rows: the message above once, false, the heading only. An
// error naming the stock report's work table (the connection has none yet) runs the hook that
// builds it on the connection for the request's period, then reads the query again; any other
// error is shown; both give false and no rows.
FillResult FillExcelReport(sd::Db& db, const ReportQuery& query, const FillRequest& request);

// The stock report registers what builds its work table "tblReportTemp" on a connection for a
// period; returns the previous.
using ReportTempHook = std::function<void(sd::Db& db, const QDate& from, const QDate& to)>;
ReportTempHook setReportTempHook(ReportTempHook hook);

// The query's rows one at a time as the flattened table has them. columns gets the names of the
// parent's columns and of the child's before the first row (also when there is none); row gets a
// row's texts, the parent's then the child's (good only during the call), and whether it is its
// parent's first row. false from row stops the reading. Errors are thrown.
struct QueryRows {
    std::function<void(const QStringList& parent, const QStringList& child)> columns;
    std::function<bool(const std::vector<QStringView>& cells, bool parentFirst)> row;
};
void EachQueryRow(sd::Db& db, const ReportQuery& query, const QueryRows& sink);

// The query's rows without messages or styling (errors thrown): the flattened table, its
// captions from the columns' names.
ReportTable ReadQuery(sd::Db& db, const ReportQuery& query, bool noHierarchy = false, const RowsArrived& onRows = {},
                      int pageRows = 200);

}  // namespace reports
