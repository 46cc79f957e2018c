#pragma once
// Form 100 as one spreadsheet sheet laid out as the printed return: the department's heading and
// the form's title, the general information, the box grids each in a box of thin lines (the
// turnovers, the net tax, the local sales, the interstate sales, the purchases) and the
// declaration. Made from what the window shows; nothing is read from the books.

#include "core/reports/ReportTable.h"
#include "core/reports/SheetModel.h"
#include "vat/engine/VatSheet.h"

#include <QDate>
#include <QTime>

namespace vat {

struct Form100Return {
    // The particulars as typed.
    QString officeAddress, returnPeriod, date, tin, dealerName, dealerAddress, billNos;
    // The box grids, row 0 included.
    reports::ReportTable turnover, netTax, local, interstate, purchases;
    GridFont gridFont;
};

// "VATFORMNo.100_" + the working date as DD-MM-YY + "_" + the time as HH-MM-SS: 31 characters,
// the most a sheet name may have.
QString Form100SheetName(const QDate& workingDate, const QTime& now);
// "VAT_FORM_No.100_" + the working date as short-date text + "_" + the time as HH-MM-SS, with
// any character a file name cannot hold as "-".
QString Form100FileName(const QDate& workingDate, const QTime& now);

mdlReports::SheetModel Form100Sheet(const Form100Return& form, const QString& sheetName);

}  // namespace vat
