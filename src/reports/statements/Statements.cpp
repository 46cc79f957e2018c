#include "reports/statements/Statements.h"

#include "reports/accounts/DrillDown.h"
#include "reports/statements/PartyStatements.h"

namespace reports::statements {

namespace {

using Compute = ReportTable (*)(sd::Db&, const ReportRequest&, const RowsArrived&);

void add(const char* kind, Compute compute)
{
    ReportDefinition d;
    d.kind = QLatin1String(kind);
    d.compute = compute;
    RegisterReport(std::move(d));
}

}  // namespace

void RegisterStatements()
{
    // Shown once as their callers asked: the display's Refresh leaves them as they are.
    add(kTaxSplitSales, FillTaxSplitDateWise);
    add(kTaxSplitPurchase, FillTaxSplitDateWise);
    add(kTaxSplitCategorySales, FillTaxSplitCategoryWise);
    add(kTaxSplitCategoryPurchase, FillTaxSplitCategoryWise);
    add(kTaxSplitPerBill, FillTaxSplitDayBookPurchaseSalesTaxWise);
    add(kTaxLedger, TaxLedgers);
    add(kVatStatement, VatStatement);
    add(kVarianceAnalysis, VarianceAnalysis);
    add(kCashBalance, ShowCashBalance);
    // The VAT computation is always of the financial year; DayBook and Detail compute it again.
    ReportDefinition vat;
    vat.kind = QLatin1String(kVatComputation);
    vat.compute = FillTaxComputation;
    vat.rerun = [](const ReportRequest& shown, const QDate&, const QDate&) { return std::optional<ReportRequest>(shown); };
    vat.toolbar = {QStringLiteral("DayBook"), QStringLiteral("Detail")};
    RegisterReport(std::move(vat));
    add(kTaxSummary, TaxSummary);
    add(kTaxSplitDayBookSales, FillTaxSplitDayBook);
    add(kTaxSplitDayBookPurchase, FillTaxSplitDayBook);
    // The party-wise tax by the names its windows ask for and by its table's: a row opens what
    // the drill-down reads under the table's kind.
    for (const char* kind : {kCustomerWiseTax, kSupplierWiseTax, kCustomerTaxSales, kCustomerTaxPurchase}) {
        ReportDefinition d;
        d.kind = QLatin1String(kind);
        d.compute = CustomerTax;
        d.drillDown = [](const ReportTable& t, int row, const ReportRequest& shown) {
            ReportRequest asTable = shown;
            asTable.kind = t.kind;
            return accounts::AccountsDrillDown(t, row, asTable);
        };
        RegisterReport(std::move(d));
    }
    RegisterPartyStatements();
}

}  // namespace reports::statements
