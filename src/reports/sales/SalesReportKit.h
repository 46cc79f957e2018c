#pragma once
// What the sales report definitions share: a report read from its query and laid out as the
// sales report window lays its grids out (columns moved, captions, totals, widths, dates), the
// period's words in titles and the filters of the request's options, each a bound value.

#include "core/db/Db.h"
#include "core/reports/ReportTable.h"
#include "reports/engine/ReportQuery.h"
#include "reports/engine/ReportRegistry.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace reports::sales {

// A percentage column's figure on the total row: the part column's total over the whole
// column's, times scale (100 for a share; 1 when the part sums percentages and the whole counts
// them, for an average), never a sum of the rows' percentages. Empty when the whole is nothing.
struct PercentOfTotals {
    int column = 0;
    int part = -1;
    int whole = -1;
    double scale = 100;
};

struct GridLayout {
    std::vector<std::pair<int, int>> moves;  // (from, to), in order
    QString format;                          // empty: the query's column names stay the captions
    std::vector<double> widths;              // shares of the grid's width; 0 hides
    std::vector<int> totals;                 // a percentage column here is rewritten by percents
    QString dates;  // "3,4"
    // More than 0: the query's leading columns are its parent's, and each parent with children
    // stands on a row of its own before them, its values once (as WithParentRows lays a table).
    int parentColumns = 0;
    std::vector<PercentOfTotals> percents;
    // Columns holding a stored text a user does not read as it is, each shown through its function.
    std::vector<std::pair<int, std::function<QString(QStringView stored)>>> shownAs;
    // The query's column (by name) holding a bill's number as reports::PendingCopies::number
    // shows it: a copy not yet posted stands in its own look and out of the totals.
    QString pendingNumber;
};

// A bill's card and coupon tender as the sales save stores them, as a user reads them: the card
// holder, the masked number and the expiry ("ANITHA XXXX1234 12/2027"); each coupon denomination
// given with its count ("50 x 2, 100 x 1"); nothing for a bill paid by neither.
QString CardDetailsShown(QStringView stored);
QString CouponsShown(QStringView stored);

// The condition on a bill (alias s) that a sum over the sales counts: not cancelled, and no copy
// from the paired company not yet posted, as the books hold nothing for it.
QString CountedSales();

// The query's rows under the title and the request's kind, laid out; with onRows the rows are
// laid out as they are read and handed on page by page, the totals coming with the whole table.
ReportTable LaidOut(sd::Db& db, const ReportQuery& q, const ReportRequest& r, const QString& title, const GridLayout& layout,
                    const RowsArrived& onRows);
ReportTable LaidOut(sd::Db& db, const ReportQuery& q, const ReportRequest& r, const QString& title, const GridLayout& layout);
// The same of rows a report reads its own way: read hands them to the sink as EachQueryRow would
// (banded: a parent's columns, then a child's).
ReportTable LaidOut(const std::function<void(const QueryRows&)>& read, bool banded, const ReportRequest& r, const QString& title,
                    const GridLayout& layout, const RowsArrived& onRows);
// A table read already (and completed by its report) laid out the same way.
ReportTable LaidOut(ReportTable t, const ReportRequest& r, const QString& title, const GridLayout& layout);

// Registers the kind of the tree key as a report computed by compute (which may hand its rows
// on as it reads them), re-run with a new period.
void DefineSalesReport(const char* key, std::function<ReportTable(sd::Db&, const ReportRequest&, const RowsArrived&)> compute);
void DefineSalesReport(const char* key, std::function<ReportTable(sd::Db&, const ReportRequest&)> compute);
// The same for a kind named whole (another selector window's reports): Refresh re-runs it with
// the pickers' period, a row opens what its leading columns name.
void DefinePeriodReport(const QString& kind, std::function<ReportTable(sd::Db&, const ReportRequest&)> compute);
// The same for a report that hands on its rows as they are made.
void DefinePeriodReport(const QString& kind, std::function<ReportTable(sd::Db&, const ReportRequest&, const RowsArrived&)> compute);

// The printed batch statement from the stock movements of the request's voucher types and period
// (its option kOptManufacturer narrows the items): each item whose movements do not net to
// nothing, and under it a row per batch with the quantity moved, the summed values and their rates.
ReportQuery BatchStatementQuery(const ReportRequest& r);

// Widths: the leading ones, a tenth for each column from first to last, then the trailing ones.
std::vector<double> Widths(std::initializer_list<double> lead, int first, int last, std::initializer_list<double> tail = {});
// The columns first to last.
std::vector<int> Columns(int first, int last);

// The dates as the titles show them (dd-MMM-yyyy).
QString Dated(const QDate& d);
// "<from> To <to>".
QString Period(const ReportRequest& r);
QString Text(const ReportRequest& r, const char* option);
qint64 Id(const ReportRequest& r, const char* option);

// " AND column = ?" with the value bound when the option holds a text (or an id other than 0),
// else empty.
QString TextFilter(const ReportRequest& r, const char* option, const QString& column, sd::Params& params);

// The distinct rates of lines that pass a condition, in order, as "GSTPER": "lines" names the
// line table with its alias ("tblSalesItem si"), "rate" its rate column; "passes" writes the
// condition on one line (binding its values, once per call, in the text's order). Each rate is
// the next above the last (a seek on the rate's index), not a pass over every line ever written;
// withNull: a rate of NULL too, where the engine sorts it.
QString RatesInUse(const QString& lines, const QString& rate, const std::function<QString(sd::Params&)>& passes,
                   sd::Params& params, bool withNull = false);
QString IdFilter(const ReportRequest& r, const char* option, const QString& column, sd::Params& params);

// ", items AS (...)": the items of a statement's rows (its column ItemId) with their place in
// the order of their names (then ids), to follow a WITH of those rows. Sorting many rows by a
// number is quick where sorting them by a name compared without regard to case is not.
QString ItemsInNameOrder(const QString& rows);

// Each file's reports, and their printed forms (none for another kind).
struct SalesPaper;
void RegisterSalesDayBooks();
void RegisterSalesTaxDayBooks();
void RegisterSalesItemReports();
void RegisterSalesCustomerReports();
std::optional<SalesPaper> DayBookPaper(const ReportRequest& r);
std::optional<SalesPaper> TaxDayBookPaper(const ReportRequest& r);
std::optional<SalesPaper> ItemPaper(const ReportRequest& r);
std::optional<SalesPaper> CustomerPaper(const ReportRequest& r);

// The request's query, and the same query over parts of its period to be read in turn (see
// ReportQuery::parts): for a query whose bills and lines both come in the order of the date its
// period applies to, so that the first bills show once the first day is read.
ReportQuery ReadInParts(const ReportRequest& r, const std::function<ReportQuery(const ReportRequest&)>& query);

}  // namespace reports::sales
