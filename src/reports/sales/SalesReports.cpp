/*
 * Gathers the sales reports of several sources under one set of kinds: their names, their
 * registration and their printed forms, where the first source to answer a request ends the
 * search.
 */
#include "reports/sales/SalesReports.h"

#include "reports/sales/SalesReportKit.h"

namespace reports::sales {


// Nothing is put between the two parts: "Sales DayBook" gives "Sales ReportSales DayBook", and the
// printed forms are found by comparing this exact text.
QString KindOf(const QString& key) { return QLatin1String(kCaption) + key; }

QStringList SalesReportKinds()
{
    QStringList out;
    for (const char* k : {kDayBook, kCancelled, kDayBookSplit, kDiscounted, kUserWiseItem, kTaxTypeDayBook, kTaxSplitRows, kVatSales,
                          kItemWise, kItemBatch, kItemSummary, kCustomerDayBook, kCashDesk, kCashDeskSalesMan})
        out << KindOf(QLatin1String(k));
    out << SalesFamilyKinds();
    return out;
}

void RegisterSalesReports()
{
    RegisterSalesDayBooks();
    RegisterSalesTaxDayBooks();
    RegisterSalesItemReports();
    RegisterSalesCustomerReports();
    RegisterSalesFamilies();
}

std::optional<SalesPaper> PaperOf(const ReportRequest& request)
{
    for (auto paper : {DayBookPaper, TaxDayBookPaper, ItemPaper, CustomerPaper, FamilyPaper})
        if (std::optional<SalesPaper> p = paper(request))
            return p;
    return std::nullopt;
}

}  // namespace reports::sales
