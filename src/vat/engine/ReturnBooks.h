#pragma once
// Reads of the books that both VAT returns make: the name a fixed voucher kind goes by in this
// company, a voucher type's bill series over the period, the tax of a schedule's kinds as its
// "Sub total" rows show it, and how a fill step tells its failure.

#include "core/db/Db.h"
#include "core/reports/ReportTable.h"
#include "vat/engine/VatReturn.h"

#include <QString>
#include <exception>
#include <utility>

namespace vat {

// A statement with its bound values.
using Statement = std::pair<QString, sd::Params>;

// The name a fixed voucher kind (by id) goes by in this company's books; the fallback without one.
QString KindName(sd::Db& db, int id, const char* fallback);

// The smallest and largest bill number of a voucher type's uncancelled bills in the period
// (numbers compare as the column's texts); columns FirstNo and LastNo.
Statement BillSeriesStatement(const QString& type, const Period& period);
// words + smallest + " To " + largest, empty texts where the period has no bill.
QString BillSeries(sd::Db& db, const QString& type, const Period& period, const QString& words);
// "Sales BIll 2 Series From  " and the petty-sales bill series of the period.
QString PettySalesSeries(sd::Db& db, const Period& period);

// The tax a schedule's kinds added up: column 8 of its "Sub total" rows.
double SubTotalTax(const reports::ReportTable& schedule);

// A fill step's failure: told in a box titled with the program's name; the step stops there.
void TellStep(const std::exception& e);

}  // namespace vat
