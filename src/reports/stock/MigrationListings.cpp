// The listings carried to a spreadsheet: every item with its rates and taxes, once without stock
// and once per batch row with the batch's stock, and every ledger with its group, contacts and
// balance, once with the balance and side and once with 0 and "Dr". Each row carries the
// company's name; the dates name the listing only.
#include "core/AppState.h"
#include "reports/stock/StockReportKit.h"
#include "reports/stock/StockReports.h"
#include "reports/stock/StockValueKit.h"
#include "reports/stock/StockValueReports.h"

namespace reports::stock::values {

namespace {

QString company(const ReportRequest& r) { return r.options.value(QLatin1String(kOptCompany), AppState.gstrCompanyName).toString(); }

const QString kCompanyColumn = QStringLiteral("CAST(? AS VARCHAR(255)) AS \"CostCentre\"");

Statement stockListing(sd::Db&, const ReportRequest& r)
{
    ReportQuery q;
    // Items without a product type first on both engines.
    q.sql = QStringLiteral(
                "SELECT * FROM (SELECT i.ItemCode AS \"ItemCode\", i.ItemName AS \"ItemName\", c.Category AS \"Category\", i.Manufacturer AS \"Manufacturer\", "
                "0 AS \"QOH\", i.Prate AS \"PRate\", i.Srate AS \"SRate\", i.MRP AS \"MRP\", i.GstPer AS \"GSTPER\", i.CstPer AS \"CSTPER\", "
                "i.PSTPER AS \"PSTPER\", i.RateInclusive AS \"RateInclusive\", i.RateInclusivePurchase AS \"RateInclusivePurchase\", "
                "i.Unit AS \"Unit\", i.Description AS \"Description\", '' AS \"BatchCode\", %1, i.ProductType AS \"ProductType\", "
                "i.ProductTypeID AS \"ProductTypeID\" FROM tblItemMaster i JOIN tblCategories c ON i.CategoryID = c.CategoryID "
                "UNION SELECT v.ItemCode, v.ItemName, c.Category, i.Manufacturer, v.QOH, v.Prate, v.Srate, v.MRP, v.GstPer, v.CstPer, "
                "i.PSTPER, v.RateInclusive, i.RateInclusivePurchase, v.Unit, i.Description, v.BatchCode, %1, i.ProductType, "
                "i.ProductTypeID FROM vwStockQty v JOIN tblItemMaster i ON v.ItemID = i.ItemID "
                "JOIN tblCategories c ON i.CategoryID = c.CategoryID WHERE v.ItemCode <> '') u "
                "ORDER BY COALESCE(u.\"ProductType\", ''), u.\"ItemCode\", u.\"BatchCode\", u.\"QOH\"")
                .arg(kCompanyColumn);
    q.params << company(r) << company(r);
    return {q, (QStringLiteral("Stock For Excel Migration") + Period(r)).toUpper(), {}};
}

Statement ledgerListing(sd::Db&, const ReportRequest& r)
{
    const QString balance = QStringLiteral("(SELECT SUM(v.AmountD - v.AmountC) FROM tblVoucher v WHERE v.DrLID = l.LID AND v.Optional = 0)");
    ReportQuery q;
    q.sql = QStringLiteral("SELECT l.LAliasName AS \"LAliasName\", l.LName AS \"LName\", g.AccountGroup AS \"AccountGroup\", "
                           "l.Address AS \"Address\", l.Phone AS \"Phone\", l.Fax AS \"Fax\", ABS(%1) AS \"OpBalance\", "
                           "CASE WHEN %1 > 0 THEN 'Dr' ELSE 'Cr' END AS \"Type\", l.Area AS \"Area\", l.MobileNo AS \"MobileNo\", %2 "
                           "FROM tblLedger l JOIN tblAccountGroup g ON l.AccountGroupID = g.AccountGroupID "
                           "UNION SELECT l.LAliasName, l.LName, g.AccountGroup, l.Address, l.Phone, l.Fax, 0, 'Dr', l.Area, l.MobileNo, %2 "
                           "FROM tblLedger l JOIN tblAccountGroup g ON l.AccountGroupID = g.AccountGroupID ORDER BY 2, 1, 8, 7")
                .arg(balance, kCompanyColumn);
    q.params << company(r) << company(r);
    return {q, (QStringLiteral("Accounts For Excel Migration   from ") + Dated(r.from) + QStringLiteral(" To ") + Dated(r.to)).toUpper(), {}};
}

}  // namespace

void RegisterMigrationListings()
{
    Define(kStockMigration, stockListing);
    Define(kAccountsMigration, ledgerListing);
}

}  // namespace reports::stock::values
