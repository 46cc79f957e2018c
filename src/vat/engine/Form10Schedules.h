#pragma once
// Form 10's turnover schedules from the books of a period: sales and disposals, debit and credit
// notes, purchases and stock transfers. Each step reads one grouped query per kind of
// transaction into a grid of nine columns (a row per commodity, or per category, and tax rate)
// and closes each kind with a "Sub total" row; the sales and purchases steps leave the output-
// and input-tax totals the net tax is worked out from. Nothing is written to the database.

#include "core/db/Db.h"
#include "core/reports/ReportTable.h"
#include "reports/engine/VoucherTypeFilter.h"
#include "vat/engine/ReturnBooks.h"
#include "vat/engine/VatReturn.h"

#include <QVector>
#include <optional>
#include <utility>

namespace vat {

struct Form10Options {
    bool category = false;           // the first two kinds by item category instead of commodity
    bool purchaseStockDate = false;  // purchases by the day taken into stock, not the bill's date
};

// The voucher types that count as sales: the fixed sales kinds and the user's types made under them.
reports::VoucherTypeFilter SalesKinds(sd::Db& db);

// A step that fails tells the error in a box titled with the program's name and stops: its grid
// keeps what it had written, and the totals it had not reached stay empty.
struct SalesSchedule {
    reports::ReportTable grid;
    std::optional<QString> outputTax;  // amount format
    std::optional<QString> billNos1, billNos2;
};
struct PurchaseSchedule {
    reports::ReportTable grid;
    std::optional<QString> inputTax;
};

SalesSchedule FillSalesDisposals(sd::Db& db, const Period& period, const Form10Options& options);
reports::ReportTable FillDebitCreditNotes(sd::Db& db, const Period& period);
PurchaseSchedule FillPurchases(sd::Db& db, const Period& period, const Form10Options& options);
reports::ReportTable FillStockTransfers(sd::Db& db, const Period& period);

// The four grids as a Refresh leaves them before it reads anything (and as the window shows
// them on load): the heading row and the empty rows.
reports::ReportTable EmptySalesGrid();
reports::ReportTable EmptyDebitNoteGrid();
reports::ReportTable EmptyPurchaseGrid();
reports::ReportTable EmptyTransferGrid();
// The kinds each grid names, one line each (" Nature of Transaction" first).
QStringList SalesKindLines();
QStringList DebitNoteKindLines();
QStringList PurchaseKindLines();
QStringList TransferKindLines();

// Everything a Refresh fills, in its order.
struct Form10Fill {
    SalesSchedule sales;
    reports::ReportTable notes;
    PurchaseSchedule purchases;
    reports::ReportTable transfers;
};
// Throws std::invalid_argument, in the reports' own words, for a period no report can read.
Form10Fill FillForm10(sd::Db& db, const Period& period, const Form10Options& options);

// The statements a Refresh reads, in its order, with their values: what the fill costs the books.
QVector<Statement> Form10Statements(sd::Db& db, const Period& period, const Form10Options& options);
// The stock-transfer step's statements (delivery notes, then receipt notes).
QVector<Statement> TransferStatements(const Period& period);

}  // namespace vat
