#pragma once
// The table of user reports and the flat views the report designer reads: one head view and one
// line view per voucher family, and the stock, item, ledger and journal views. Made by a schema
// step on every new company and made again by the maintenance console.

#include "core/db/Db.h"

#include <QStringList>

namespace companydb {

// The report table in its final shape; older rows get their defaults (2, 0, 0 and "").
void AddReportDDL(sd::Db& db);

// Drops and makes every report view in order. With ignoreFailures a view that cannot be made (a
// source column missing in an old database) is left out and the rest are made; run it then
// outside a unit of work. The Stock view takes its shape from AppState.gblnBatchCode now: a later
// change of the option reshapes it when the views are made again.
void CreateReportViews(sd::Db& db, bool ignoreFailures = false);

// The views in the order they are made.
QStringList ReportViewNames();
// A view's columns as its definition spells them (the engine may report them in lower case);
// empty for a name that is not a report view.
QStringList ReportViewColumns(const QString& view);

// The longest text each text column of tblReports holds.
int ReportColumnLength(const QString& column);

}  // namespace companydb
