#pragma once
// Form 100's boxes from the books of a period: the turnovers, the local sales and their output
// tax, the interstate sales and their CST (by the rates 0, 1, 4 and 13.5), the purchases and their
// input tax (by the rates 1, 5 and 13.5), the stock transfers added to the output tax, and the
// net-tax table. Each box grid holds two boxes a row: number, caption and value in columns 0 to 2
// and again in 3 to 5. Nothing is written to the database.

#include "core/db/Db.h"
#include "core/reports/ReportTable.h"
#include "vat/engine/ReturnBooks.h"
#include "vat/engine/VatReturn.h"

#include <QVector>
#include <optional>

namespace vat {

// The sales figures by rate, each summed over the period's uncancelled "Sales" bills.
struct SalesByRate {
    double total = 0, exempt = 0;             // every rate; rate 0
    double taxable1 = 0, taxable4 = 0, taxable135 = 0;
    double tax1 = 0, tax4 = 0, tax135 = 0;
};
struct PurchasesByRate {
    double taxable1 = 0, taxable5 = 0, taxable135 = 0;
    double tax1 = 0, tax5 = 0, tax135 = 0;
};

// The grids from the figures (row 0 included: the turnover grid's captions over its two sides).
reports::ReportTable TurnoverGrid(const SalesByRate& local, double interstateTotal);
reports::ReportTable LocalSalesGrid(const SalesByRate& local);
reports::ReportTable InterstateGrid(const SalesByRate& cst);
reports::ReportTable PurchaseBoxGrid(const PurchasesByRate& p);
// Boxes 4.1 to 4.9: the output tax payable and the input-tax credit; the rest stay empty.
reports::ReportTable NetTaxTable(double outputTax, double inputCredit);
// The tax-payment grid as the window's load shows it: its 16 captions, no amounts.
reports::ReportTable TaxPayLoadTable();

// A step that fails tells the error in a box titled with the program's name and stops: what it
// had not reached stays unset.
struct Form100Sales {
    std::optional<reports::ReportTable> turnover, local, interstate;
    std::optional<double> outputTax;  // the local tax, rounded to the amount format
    std::optional<QString> billNos;   // the petty-sales bill series
};
struct Form100Purchases {
    std::optional<reports::ReportTable> grid;
    std::optional<double> inputTax;
};

Form100Sales FillSalesTurnovers(sd::Db& db, const Period& period);
Form100Purchases FillPurchaseDetails(sd::Db& db, const Period& period);

// Everything a Refresh fills, in its order, with the window's two totals as the steps leave them.
struct Form100Fill {
    Form100Sales sales;
    Form100Purchases purchases;
    reports::ReportTable transfers;
    double outputTax = 0;    // box 4.1: the local output tax and the tax of both kinds of transfer
    double inputCredit = 0;  // box 4.3
    reports::ReportTable netTax;
};
// Throws std::invalid_argument, in the reports' own words, for a period no report can read.
Form100Fill FillForm100(sd::Db& db, const Period& period);

// The statements a Refresh reads, in its order, with their values.
QVector<Statement> Form100Statements(sd::Db& db, const Period& period);

}  // namespace vat
