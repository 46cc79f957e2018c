#pragma once
// The statements a row of a report opens one level down, each a report definition of its kind:
// the items of one category, manufacturer or salesman, the bills of one customer or supplier or of
// a tax-split day, an item movement summary and a stock value statement of one group, the
// uncleared entries of a ledger and the stock value statements behind the final accounts' stock
// rows. Their rows carry the drill-down columns again ('OpenHistory' items, 'OpenTrans' bills).
// Names and ids from the clicked row, the period, the voucher types and the local-item choice
// enter the SQL as bound values.

#include "core/db/Db.h"
#include "core/reports/ReportTable.h"
#include "reports/engine/ReportQuery.h"
#include "reports/engine/ReportRegistry.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace reports::accounts {

// Request options of the nested statements.
inline constexpr char kOptName[] = "Name";          // a manufacturer's or salesman's name
inline constexpr char kOptCategory[] = "Category";  // a second key: the category beside a manufacturer
inline constexpr char kOptRowDate[] = "RowDate";    // the tax-split day clicked
inline constexpr char kOptCaption[] = "Caption";    // the caption of the window the row was clicked in
inline constexpr char kOptCosting[] = "Costing";    // the valuation's costing (0 to 4) of the statement clicked in

inline constexpr char kUnclearedBalance[] = "UNCLEARED BALANCE";
inline constexpr char kClosingStockDrill[] = "STOCK DRILL DOWN";
inline constexpr char kOpeningStockDrill[] = "DrillDown";

// The uncleared entries (Optional not 0) of a ledger, titled "Uncleared balance " and the caption.
ReportRequest UnclearedRequest(qint64 ledgerId, const QString& caption, const QDate& from, const QDate& to);
// The accounts display's opening or closing stock value statement (categoryCell: column 9 of the
// clicked closing-stock row).
ReportRequest StockStatementRequest(bool opening, const QString& caption, const QDate& from, const QDate& to,
                                    const QString& categoryCell);
// The nested statement a row's tag (or, for the tax splits, the report's kind) names; none for
// any other row.
std::optional<ReportRequest> NestedRequest(sd::Db& db, const ReportTable& t, int row, const ReportRequest& shown,
                                           const QString& tag);

// The local-item condition of the item statements (" AND i.IntLocal = ?") when the request's
// window limits them, else empty.
QString LocalCondition(const ReportRequest& r, const QString& column, sd::Params& params);
// Columns moved as the grid's column positions move them (the column at `from` taken out and put
// in at `to`).
void MoveColumn(ReportTable& t, int from, int to);

// How a nested statement lays its grid out after the fill: columns moved (from, to) in order,
// the captions, the widths as shares of the grid, the totals and the date columns ("3,4"), and
// the column (after the moves) of a bill's number as reports/engine/PendingCopies.h shows it: a
// copy not yet posted stands in its own look and out of the totals.
struct NestedLayout {
    std::vector<std::pair<int, int>> moves;
    QString format;
    std::vector<double> widths;
    std::vector<int> totals;
    QString dates;
    int pendingNumber = -1;
};
// The query filled as the generic filler fills it, under the title and kind, then laid out.
ReportTable FillNested(sd::Db& db, const ReportQuery& q, const ReportRequest& r, const QString& title, const QString& kind,
                       const NestedLayout& layout);
// A statement of the request's kind computed by compute, registered without a re-run.
void DefineNested(const QString& kind, std::function<ReportTable(sd::Db&, const ReportRequest&)> compute);
// The voucher types' condition of the statements ("column IN (?, ...) AND " or "").
QString VchCondition(const ReportRequest& r, const QString& column, sd::Params& params);
// "FROM <from> TO <to>" parts in the accounts display's date form.
QString Dated(const QDate& d);

// The item statements (categories, manufacturers, salesmen, stock) and the bill lists.
void RegisterNestedItemStatements();
void RegisterNestedBillStatements();

}  // namespace reports::accounts
