#pragma once
// The stock summary work table tblReportTemp: a row per item with its closing and opening stock
// (quantities and values at this connection's valuation rates) and the period's quantities and
// values by kind of voucher. It is a temporary table of the connection, so that a build on one
// computer never changes the figures another is reading; it keeps the period of its last build
// until the next. Each of the nine steps is one statement that adds the item's row or fills in
// the row an earlier step made.

#include "core/db/Db.h"

#include <QDate>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

namespace reports::stock {

// The steps' progress texts, in order ("Loading balanceStock " .. "Loading Adjustments ").
const QStringList& WorkTableSteps();

// Told before each step: its number from 1 and its text.
using BuildProgress = std::function<void(int step, const QString& text)>;
// The progress the window shows (called on whichever thread builds); returns the previous.
BuildProgress setWorkTableProgress(BuildProgress progress);

// Drops this connection's work table when it has one, makes it again and fills it for the
// period. Values at this connection's valuation rates (the company's costing as on the to date
// when it holds none). An item without a manufacturer gets no row.
void BuildStockWorkTable(sd::Db& db, const QDate& from, const QDate& to, const BuildProgress& progress = {});
// The period of this connection's last build; none when it has no work table.
std::optional<std::pair<QDate, QDate>> StockWorkTablePeriod(sd::Db& db);
// Builds for the period when refresh is asked or the connection has no work table yet.
void PrepareStockWorkTable(sd::Db& db, const QDate& from, const QDate& to, bool refresh);

}  // namespace reports::stock
