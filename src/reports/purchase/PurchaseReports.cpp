/*
 * Turns tree keys into report kinds, builds the SQL conditions the purchase reports share, and
 * finds a request's printed form. Registration files each compute function under the string KindOf
 * makes, and IsKind compares a request with that same string. The condition helpers append values
 * to params as they return their text, so pieces must be joined in the order in which the helpers
 * were called.
 */
#include "reports/purchase/PurchaseReports.h"

#include "core/Settings.h"
#include "reports/purchase/PurchaseReportKit.h"

namespace reports::purchase {

QString KindOf(const QString& key) { return QLatin1String(kCaption) + key; }

QStringList PurchaseReportKinds()
{
    QStringList out;
    for (const char* k : {kDayBook, kTaxModeDayBook, kVatPurchase, kTopSupplier, kBills, kDetail, kDetailSupplier, kDetailCategory,
                          kDetailTax, kTaxStatement, kTamilNadu, kMaharashtra, kKarnataka, kCategoryWise, kCategorySummary,
                          kCategoryDetail, kMakerSummary, kMakerDetail, kItemWise, kItemBatch, kItemList})
        out << KindOf(QLatin1String(k));
    return out;
}

void RegisterPurchaseReports()
{
    RegisterPurchaseDayBooks();
    RegisterPurchaseBillLines();
    RegisterPurchaseTaxReports();
    RegisterPurchaseItemReports();
}

std::optional<SalesPaper> PaperOf(sd::Db& db, const ReportRequest& request)
{
    // The four are asked in turn and the first form found wins.
    for (auto paper : {DayBookPaper, BillLinesPaper, TaxPaper, ItemPaper})
        if (std::optional<SalesPaper> p = paper(db, request))
            return p;
    return std::nullopt;
}

qint64 BillIdOfNumber(sd::Db& db, const QString& invNo)
{
    // MIN over no rows is NULL, which toLongLong turns into 0. Bills 7 and 12 of one number give
    // 7.
    return db.scalar(QStringLiteral("SELECT MIN(InvId) FROM tblPurchase WHERE InvNo = ?"), {invNo}).toLongLong();
}

QString FreightCaption(sd::Db& db)
{
    bool number = false;
    // A setting that isn't a whole number leaves number false and gives an empty caption without a
    // query.
    const qint64 lid = mdlMain::AppSetting(db, QStringLiteral("FreightLedger"), false, QStringLiteral("41")).trimmed().toLongLong(&number);
    if (!number)
        return {};
    return db.scalar(QStringLiteral("SELECT LAliasName FROM tblLedger WHERE LID = ?"), {lid}).toString().left(15);
}

QString DateColumn(const ReportRequest& r)
{
    return r.options.value(QLatin1String(kOptStockDate)).toBool() ? QStringLiteral("p.StockDate") : QStringLiteral("p.InvDate");
}

QString DateBetween(const ReportRequest& r, sd::Params& params)
{
    // Bound as from, then to, the order BETWEEN reads them in; both end dates belong to the
    // period.
    params << r.from << r.to;
    return DateColumn(r) + QStringLiteral(" BETWEEN ? AND ?");
}

QString VoucherTypes(const ReportRequest& r, sd::Params& params) { return r.vchTypes.condition(QStringLiteral("p.VchType"), params); }

QString TypesAndPeriod(const ReportRequest& r, sd::Params& params)
{
    QString s = VoucherTypes(r, params);
    s += DateBetween(r, params);
    return s;
}

QString TaxModeCondition(const ReportRequest& r, sd::Params& params)
{
    const QString mode = Text(r, sales::kOptTaxMode);
    if (mode.isEmpty())
        return {};
    params << mode;
    return QStringLiteral("p.TaxType = ? AND ");
}

void DefinePurchaseReport(const char* key, std::function<ReportTable(sd::Db&, const ReportRequest&)> compute)
{
    sales::DefinePeriodReport(KindOf(QLatin1String(key)), std::move(compute));
}

void DefinePurchaseReport(const char* key, std::function<ReportTable(sd::Db&, const ReportRequest&, const RowsArrived&)> compute)
{
    sales::DefinePeriodReport(KindOf(QLatin1String(key)), std::move(compute));
}

bool IsKind(const ReportRequest& r, const char* key) { return r.kind == KindOf(QLatin1String(key)); }

}  // namespace reports::purchase
