#pragma once
// What the stock value reports share: a statement (rows, title, grid) registered by its tree
// key with its printed form, the valuation rates made ready for a request, the batch switches,
// and each item's stock on the to date read from the item month totals.

#include "core/db/Db.h"
#include "reports/engine/ReportRegistry.h"
#include "reports/sales/SalesReportKit.h"
#include "reports/sales/SalesReports.h"

#include <functional>
#include <optional>

namespace reports::stock::values {

struct Statement {
    ReportQuery query;
    QString title;
    sales::GridLayout layout;
};
using Build = std::function<Statement(sd::Db&, const ReportRequest&)>;
using Paper = std::function<std::optional<sales::SalesPaper>(sd::Db&, const ReportRequest&)>;

// Registers the tree key's kind computed from build; paper (may be empty) is its printed form.
void Define(const char* key, Build build, Paper paper = {});
std::optional<sales::SalesPaper> PaperFor(sd::Db& db, const ReportRequest& r);
// The printed form that binds the statement's rows to a banded report under a heading.
sales::SalesPaper SimplePaper(const QString& report, const QString& heading, const ReportQuery& query);
// The statement's rows under its title on rptStockValueSimple.
Paper OnStockValueSimple(Build build);

// This connection's valuation rates of the request's costing as on its to date (computed unless
// held already); LastRates keeps whatever rates the connection holds, computing them only when
// it holds none.
void ComputeRates(sd::Db& db, const ReportRequest& r);
void LastRates(sd::Db& db, const ReportRequest& r);
// The item i's valuation rate and the join that brings it.
QString Rate();
QString RateJoin();

bool BatchCodes(const ReportRequest& r);
bool MultiRates(const ReportRequest& r);
QString Opt(const ReportRequest& r, const char* name);
qint64 OptId(const ReportRequest& r, const char* name);
// The choice combo stands on its first entry ("<ALL>").
bool AllChosen(const ReportRequest& r);
// " from <from> To <to>".
QString Period(const ReportRequest& r);

// "SELECT ItemID, Qty FROM ...": each item's stock on the to date (NULL for an item whose first
// movement comes later) from the month totals and the days of the last month.
QString StockOnTo(const ReportRequest& r, sd::Params& params);
// The same over every movement of any date.
QString StockEver(sd::Params& params);
// The same figure for the one item <item>.ItemID, as a value (NULL for an item never moved): read
// by its key from the item's month totals, so that a statement of a few items never waits for
// every item's sums, whatever plan the server makes of a join to them.
QString StockEverOf(const QString& item);

// The item filters of the request on the item i: its classes and its local choice.
QString ItemFilters(const ReportRequest& r, sd::Params& params);

}  // namespace reports::stock::values
