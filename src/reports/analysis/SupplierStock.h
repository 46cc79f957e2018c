#pragma once
// What became of the goods bought: a supplier's (or a batch's) purchase lines with the period's
// sales set against them first in, first out, and a supplier's purchase day book whose bills
// open onto their lines and what each line's batch has come to.

#include "core/db/Db.h"
#include "core/reports/ReportTable.h"

#include <QDate>

namespace reports::analysis {

// The supplier's purchase lines dated in the period, each with the quantity of its batch sold in
// the period beyond the batch's stock before it.
ReportTable ShowStockBalanceSupplierWiseFIFO(sd::Db& db, qint64 supplier, const QDate& from, const QDate& to,
                                             const QString& caption);
// The same for the purchase lines of one batch code (as typed), from any supplier.
ReportTable StockDetailsBatchWise(sd::Db& db, const QString& batch, const QDate& from, const QDate& to, const QString& caption);
// The supplier's bills of the period, each followed by its hidden block of lines.
ReportTable PurchaseDayBookDetailSupplier(sd::Db& db, qint64 supplier, const QDate& from, const QDate& to, const QString& caption);

// The three as report kinds of the analysis window.
void RegisterSupplierStockReports();

}  // namespace reports::analysis
