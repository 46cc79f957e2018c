#include "shell/editwindow/EditList.h"

#include "books/ValuationRates.h"
#include "core/Helpers.h"
#include "reports/accounts/StockValues.h"
#include "reports/engine/PendingCopies.h"
#include "shell/pickers/PickerSql.h"

#include <QSet>

namespace shell::editwin {

namespace {

using T = ColType;

ListColumn col(const QString& header, const QString& expr, ColType type = T::Text, bool cost = false)
{
    return ListColumn{header, expr, type, cost};
}

QString noBlanks(QString s)
{
    return s.remove(u' ');
}

const QStringList& salesKinds()
{
    static const QStringList k = {"POS", "POS Billing", "Sales", "Petty Sales", "PettySales", "Sales Cash", "SalesCash",
                                  "Sales Credit", "SalesCredit", "Estimate", "Quotation", "Sales Advanced", "SalesAdvanced"};
    return k;
}

const QStringList& purchaseKinds()
{
    static const QStringList k = {"Purchase", "Local Purchase", "Purchase Cash", "PurchaseCash", "Purchase Credit",
                                  "PurchaseCredit", "Repacking"};
    return k;
}

// Kinds whose number is the bill number (InvNo) and those whose number is the voucher number.
const QStringList& invNoKinds()
{
    static const QStringList k = {"Sales", "Petty Sales", "PettySales", "Sales Cash", "SalesCash", "Sales Credit",
                                  "SalesCredit", "Estimate", "Quotation", "Sales Advanced", "SalesAdvanced", "Purchase",
                                  "Local Purchase", "Repacking", "Sales Order", "Purchase Order"};
    return k;
}

const QStringList& vchNoKinds()
{
    static const QStringList k = {"Stock Adjustment", "OpeningStock", "Opening", "Sales Return", "Purchase Return",
                                  "Delivery Note", "Receipt Note", "Receipt Cheque", "Receipt", "Debit Note", "Credit Note",
                                  "Service Receipt", "Payment", "Contra", "Journal", "Payment Salary", "Petty Cash Payments",
                                  "Assets Purchase", "CashDeposit", "Payment Cheque"};
    return k;
}

// A voucher kind's period and number: appended to the plan's condition.
void period(ListPlan& p, const QString& dateCol, const QDate& from, const QDate& to)
{
    p.where += (p.where.isEmpty() ? QString() : QStringLiteral(" AND ")) + dateCol + QStringLiteral(" >= ? AND ") + dateCol +
               QStringLiteral(" < ?");
    p.params << from << to.addDays(1);
}

void number(ListPlan& p, const QString& column, const QString& kind, const QString& text)
{
    sd::Params extra;
    QString c = VoucherNumberCondition(kind, text, extra);
    if (c.isEmpty())
        return;
    c.replace(QStringLiteral("InvNo"), column).replace(QStringLiteral("VchNo"), column);
    p.where += (p.where.isEmpty() ? QString() : QStringLiteral(" AND ")) + c;
    p.params += extra;
}

void ledgerColumns(ListPlan& p, bool codeFirst)
{
    const ListColumn name = col(QStringLiteral("Name"), QStringLiteral("LName"));
    const ListColumn code = col(QStringLiteral("Code"), QStringLiteral("LAliasName"));
    p.columns << (codeFirst ? code : name) << (codeFirst ? name : code);
    p.columns << col(QStringLiteral("GroupName"), QStringLiteral("GroupName"))
              << col(QStringLiteral("OpBalance"), QStringLiteral("OpBalance"), T::Number)
              << col(QStringLiteral("Address"), QStringLiteral("Address")) << col(QStringLiteral("Phone"), QStringLiteral("Phone"));
    if (codeFirst)
        p.columns << col(QStringLiteral("MobileNo"), QStringLiteral("MobileNo"));
    p.columns << col(QStringLiteral("SalesTaxNo"), QStringLiteral("Fax")) << col(QStringLiteral("Area"), QStringLiteral("Area"))
              << col(QStringLiteral("Email"), QStringLiteral("Email")) << col(QStringLiteral("MobileNo"), QStringLiteral("MobileNo"))
              << col(QStringLiteral("DiscPer"), QStringLiteral("DiscPer"), T::Number);
    p.tables << QStringLiteral("tblLedger");
    p.from = QStringLiteral("tblLedger");
    p.keyExpr = QStringLiteral("LID");
    p.showMailSms = true;
}

// The accounts vouchers: one row per line, the voucher's id as the record id.
void notes(ListPlan& p, const QStringList& types, bool amount, const QString& kind, const QDate& from, const QDate& to,
           const QString& vchNo)
{
    p.tables << QStringLiteral("tblNotes") << QStringLiteral("tblLedger");
    p.from = QStringLiteral("tblNotes s LEFT JOIN tblLedger dl ON dl.LID = s.DrLid LEFT JOIN tblLedger cl ON cl.LID = s.CrLid");
    p.keyExpr = QStringLiteral("s.ID");
    p.idExpr = QStringLiteral("s.VchId");
    QStringList marks;
    for (const QString& t : types) {
        marks << QStringLiteral("?");
        p.params << noBlanks(t);
    }
    // Types are compared without their blanks: "CashDeposit" lists the vouchers of "Cash Deposit".
    p.where = QStringLiteral("REPLACE(s.VchType, ' ', '') IN (%1)").arg(marks.join(u','));
    number(p, QStringLiteral("s.VchNo"), kind, vchNo);
    period(p, QStringLiteral("s.Vchdate"), from, to);
    p.columns << col(QStringLiteral("Voucher No"), QStringLiteral("s.VchNo"))
              << col(QStringLiteral("Voucher Date"), QStringLiteral("s.Vchdate"), T::Date)
              << col(QStringLiteral("DRLedger"), QStringLiteral("dl.LAliasName"))
              << col(QStringLiteral("CRLedger"), QStringLiteral("cl.LAliasName"));
    if (amount)
        p.columns << col(QStringLiteral("Amount"), QStringLiteral("s.amount"), T::Number);
    p.columns << col(QStringLiteral("Narration"), QStringLiteral("s.narration"))
              << col(QStringLiteral("VchNoSort"), QStringLiteral("s.AutoNum"), T::Number);
    p.orderBy = QStringLiteral("s.Vchdate, s.AutoNum, s.VchNo, s.ID");
}

void stockJournal(ListPlan& p, const QStringList& types, int shape, const QString& kind, const QDate& from,
                  const QDate& to, const QString& vchNo)
{
    p.tables << QStringLiteral("tblStockJournal");
    QStringList marks;
    for (const QString& t : types) {
        marks << QStringLiteral("?");
        p.params << t;
    }
    p.keyExpr = QStringLiteral("s.VchID");
    if (shape == 0) {
        p.from = QStringLiteral("tblStockJournal s");
    } else {
        p.tables << QStringLiteral("tblLedger");
        p.from = QStringLiteral("tblStockJournal s INNER JOIN tblLedger l ON s.LedgerID = l.LID");
    }
    p.where = QStringLiteral("s.VchType IN (%1)").arg(marks.join(u','));
    number(p, QStringLiteral("s.VchNo"), kind, vchNo);
    period(p, QStringLiteral("s.VchDate"), from, to);
    p.columns << col(QStringLiteral("Voucher No"), QStringLiteral("s.VchNo"))
              << col(QStringLiteral("Voucher Date"), QStringLiteral("s.VchDate"), T::Date);
    if (shape >= 1)
        p.columns << col(QStringLiteral("Party"), QStringLiteral("l.LAliasName"))
                  << col(QStringLiteral("Amount"), QStringLiteral("s.Amount"), T::Number);
    if (shape == 1)
        p.columns << col(QStringLiteral("Narration"), QStringLiteral("s.Narration"));
    if (shape == 2)
        p.columns << col(QStringLiteral("RefNo"), QStringLiteral("s.Narration"))
                  << col(QStringLiteral("Narration"), QStringLiteral("s.UserNarration"));
    p.orderBy = QStringLiteral("s.VchNo");
}

QString keyOf(const ListPlan& p)
{
    return p.keyExpr;
}

QString idOf(const ListPlan& p)
{
    return p.idExpr.isEmpty() ? p.keyExpr : p.idExpr;
}

bool tablesExist(sd::Db& db, const ListPlan& p)
{
    for (const QString& t : p.tables)
        if (!db.tableExists(t))
            return false;
    return true;
}

QString tail(const ListPlan& p, const QString& extraWhere = QString())
{
    QString sql = QStringLiteral(" FROM ") + p.from;
    QStringList conds;
    if (!p.where.isEmpty())
        conds << QStringLiteral("(") + p.where + QStringLiteral(")");
    if (!extraWhere.isEmpty())
        conds << extraWhere;
    if (!conds.isEmpty())
        sql += QStringLiteral(" WHERE ") + conds.join(QStringLiteral(" AND "));
    if (!p.groupBy.isEmpty())
        sql += QStringLiteral(" GROUP BY ") + p.groupBy;
    return sql;
}

}  // namespace

QString KindOf(const QString& text)
{
    const int bracket = text.indexOf(u'(');
    if (bracket > 0)
        return text.left(bracket).trimmed();
    return text.trimmed();
}

bool ShowsVoucherNumberBox(const QString& kind)
{
    static const QSet<QString> kinds = {
        "Sales", "Petty Sales", "PettySales", "Sales Cash", "SalesCash", "Sales Credit", "SalesCredit", "Estimate",
        "Quotation", "Sales Advanced", "SalesAdvanced", "Sales Order", "Sales Return", "Local Purchase", "Repacking",
        "Purchase", "Purchase Order", "Purchase Return", "Stock Adjustment", "Receipt Cheque", "Receipt", "Service Receipt",
        "Payment Salary", "Petty Cash Payments", "Assets Purchase", "CashDeposit", "Payment Cheque", "Payment", "Debit Note",
        "Credit Note", "Journal", "Contra", "Receipt Note", "Delivery Note", "OpeningStock", "Opening"};
    return kinds.contains(kind.trimmed());
}

QString VoucherNumberCondition(const QString& kind, const QString& number, sd::Params& params)
{
    if (number.isEmpty())
        return QString();
    const QString k = kind.trimmed();
    QString column;
    if (invNoKinds().contains(k))
        column = QStringLiteral("InvNo");
    else if (vchNoKinds().contains(k))
        column = QStringLiteral("VchNo");
    else
        return QString();
    params << pickers::LikeAnywhere(number);
    return column + QStringLiteral(" LIKE ?") + pickers::kEscape;
}

ListPlan PlanFor(const QString& kindText, const QDate& from, const QDate& to, const QString& vchNo)
{
    const QString kind = kindText.trimmed();
    ListPlan p;
    p.kind = kind;
    p.listed = true;
    auto simple = [&](const QString& table, const QString& key, QVector<ListColumn> cols, const QString& order) {
        p.tables << table;
        p.from = table;
        p.keyExpr = key;
        p.columns = std::move(cols);
        p.orderBy = order;
    };

    if (kind == u"User Group") {
        simple(QStringLiteral("tblUserGroup"), QStringLiteral("ID"), {col(QStringLiteral("GroupName"), QStringLiteral("GroupName"))},
               QStringLiteral("GroupName"));
    } else if (kind == u"Transactions") {
        p.listed = false;
        p.hideList = true;
    } else if (kind == u"SmsScheme") {
        simple(QStringLiteral("tbltransSMSScheme"), QStringLiteral("SMSSchID"), {col(QStringLiteral("SMSName"), QStringLiteral("SMSName"))},
               QStringLiteral("SMSName"));
        p.groupBy = QStringLiteral("SMSSchID, SMSName");
    } else if (kind == u"PriceList") {
        simple(QStringLiteral("tblPricelist"), QStringLiteral("PLID"),
               {col(QStringLiteral("PriceList"), QStringLiteral("PriceList")),
                col(QStringLiteral("Method"), QStringLiteral("CASE WHEN blnPercentage = 1 THEN 'Percentage' ELSE 'Fixed' END"))},
               QStringLiteral("PriceList"));
        p.where = QStringLiteral("PLID > 0");
        p.groupBy = QStringLiteral("PLID, PriceList, blnPercentage");
    } else if (kind == u"Category") {
        simple(QStringLiteral("tblCategories"), QStringLiteral("CategoryID"),
               {col(QStringLiteral("Category"), QStringLiteral("Category")), col(QStringLiteral("Remarks"), QStringLiteral("Remarks"))},
               QStringLiteral("Category"));
    } else if (kind == u"Customer") {
        ledgerColumns(p, true);
        p.where = QStringLiteral("AccountGroupID = 10 AND LID NOT IN (45, 46, 47, 48)");
        p.orderBy = QStringLiteral("LName");
    } else if (kind == u"GroupItems" || kind == u"Group Items") {
        simple(QStringLiteral("tblItemMaster"), QStringLiteral("ItemID"),
               {col(QStringLiteral("ItemCode"), QStringLiteral("ItemCode")), col(QStringLiteral("ItemName"), QStringLiteral("ItemName"))},
               QStringLiteral("ItemCode"));
        p.where = QStringLiteral("COALESCE(ProductGroupIDs, '') NOT IN ('', '0')");
    } else if (kind == u"VoucherType") {
        p.tables << QStringLiteral("tblVchType");
        p.from = QStringLiteral("tblVchType v LEFT JOIN tblVchType pv ON pv.VchType = v.ParentID");
        p.keyExpr = QStringLiteral("v.VchTypeID");
        p.columns = {col(QStringLiteral("VoucherType"), QStringLiteral("v.VchType")),
                     col(QStringLiteral("ParentVoucherType"), QStringLiteral("pv.VchType")),
                     col(QStringLiteral("Status"), QStringLiteral("CASE WHEN v.ActiveStatus = 1 THEN 'Active' ELSE 'De Active' END")),
                     col(QStringLiteral("SortOrder"), QStringLiteral("v.SortOrder"), T::Number)};
        p.orderBy = QStringLiteral("v.SortOrder, v.ParentID, v.VchTypeID");
    } else if (kind == u"Items") {
        p.tables << QStringLiteral("tblItemMaster") << QStringLiteral("tblCategories");
        // Every item is listed, also one whose category is gone.
        p.from = QStringLiteral("tblItemMaster i LEFT JOIN tblCategories c ON c.CategoryID = i.CategoryID") +
                 mdlStock::ValuationRateJoin();
        // The valuation rate beside the others: this connection's, of the company's costing.
        p.prepare = [](sd::Db& db) { reports::accounts::CompanyValuationRates(db); };
        p.keyExpr = QStringLiteral("i.ItemID");
        p.columns = {col(QStringLiteral("ItemCode"), QStringLiteral("i.ItemCode")),
                     col(QStringLiteral("ItemName"), QStringLiteral("i.ItemName")),
                     col(QStringLiteral("Category"), QStringLiteral("c.Category")),
                     col(QStringLiteral("UNIT"), QStringLiteral("i.Unit")),
                     col(QStringLiteral("MRP"), QStringLiteral("i.MRP"), T::Number),
                     col(QStringLiteral("Srate"), QStringLiteral("i.Srate"), T::Number),
                     col(QStringLiteral("Prate"), QStringLiteral("i.Prate"), T::Number, true),
                     col(QStringLiteral("ROL"), QStringLiteral("i.ROL"), T::Number),
                     col(QStringLiteral("Rack"), QStringLiteral("i.Rack")),
                     col(QStringLiteral("GSTPER"), QStringLiteral("i.GstPer"), T::Number),
                     col(QStringLiteral("CSTPER"), QStringLiteral("i.CstPer"), T::Number),
                     col(QStringLiteral("RateInclusive"), QStringLiteral("i.RateInclusive"), T::Number),
                     col(QStringLiteral("Manufacturer"), QStringLiteral("i.Manufacturer")),
                     col(QStringLiteral("ScheduleNo"), QStringLiteral("i.ScheduleNo")),
                     col(QStringLiteral("ProductType"), QStringLiteral("i.ProductType")),
                     col(QStringLiteral("BlnTaxONMRP"), QStringLiteral("i.BlnTaxONMRP"), T::Number),
                     col(QStringLiteral("CommCode"), QStringLiteral("i.CommCode")),
                     col(QStringLiteral("TempRate"), mdlStock::ValuationRate(), T::Number, true),
                     col(QStringLiteral("ActiveStatus"),
                         QStringLiteral("CASE WHEN i.ActiveStatus = 1 THEN 'ACTIVE STATUS' ELSE 'DE-ACTIVE' END"))};
        p.orderBy = QStringLiteral("i.ItemCode");
    } else if (kind == u"Ledger") {
        ledgerColumns(p, false);
        p.where = QStringLiteral("COALESCE(Type, '') <> 'NONE' AND COALESCE(GroupName, '') <> 'NONE'");
        p.orderBy = QStringLiteral("LAliasName");
    } else if (kind == u"Manufacturer") {
        simple(QStringLiteral("tblManufacturers"), QStringLiteral("MNfID"),
               {col(QStringLiteral("Manufacturer Code"), QStringLiteral("MnfCode")),
                col(QStringLiteral("Manufacturer Name"), QStringLiteral("MNfName"))},
               QStringLiteral("MnfCode"));
    } else if (kind == u"Supplier" || kind == u"SUPPLIER") {
        ledgerColumns(p, false);
        p.where = QStringLiteral("AccountGroupID = 11 AND LID NOT IN (45, 46, 47, 48)");
        p.orderBy = QStringLiteral("LAliasName");
    } else if (kind == u"SalesMan" || kind == u"Employee") {
        simple(QStringLiteral("tblEmployeeMaster"), QStringLiteral("EmpID"),
               {col(QStringLiteral("SalesMan"), QStringLiteral("EmpCode")),
                col(QStringLiteral("Name"), QStringLiteral("TRIM(COALESCE(EmpFname, '') || ' ' || COALESCE(EmpMname, '') || ' ' || "
                                                           "COALESCE(EmpLNAme, ''))")),
                col(QStringLiteral("Address"), QStringLiteral("Address")), col(QStringLiteral("Phone"), QStringLiteral("Phone"))},
               QStringLiteral("EmpCode"));
    } else if (kind == u"SMSSender") {
        p.listed = false;
        p.keepRows = true;
    } else if (kind == u"Customer Card Scheme") {
        p.tables << QStringLiteral("tblCustomerCard");
        p.from = QStringLiteral("tblCustomerCard");
        p.allColumns = true;
        p.orderBy = QStringLiteral("CustomerCard");
    } else if (kind == u"Agent") {
        simple(QStringLiteral("tblAgent"), QStringLiteral("AgentID"),
               {col(QStringLiteral("AgentCode"), QStringLiteral("AgentCode")), col(QStringLiteral("AgentName"), QStringLiteral("AgentName")),
                col(QStringLiteral("Area"), QStringLiteral("Area")),
                col(QStringLiteral("Commission"), QStringLiteral("Commission"), T::Number),
                col(QStringLiteral("blnPOstAccounts"), QStringLiteral("blnPOstAccounts"), T::Number)},
               QStringLiteral("AgentCode"));
    } else if (kind == u"Offers") {
        simple(QStringLiteral("tblOffers"), QStringLiteral("OfferID"),
               {col(QStringLiteral("OfferName"), QStringLiteral("OfferName")),
                col(QStringLiteral("StartDate"), QStringLiteral("StartDate"), T::Date),
                col(QStringLiteral("EndDate"), QStringLiteral("EndDate"), T::Date)},
               QStringLiteral("StartDate"));
        p.groupBy = QStringLiteral("OfferID, OfferName, StartDate, EndDate");
    } else if (kind == u"Asset Register") {
        p.tables << QStringLiteral("tblLedger") << QStringLiteral("tblAssetRegister");
        p.from = QStringLiteral("tblLedger l INNER JOIN tblAssetRegister a ON l.LID = a.LedgerID");
        p.keyExpr = QStringLiteral("a.AssetID");
        p.columns = {col(QStringLiteral("AssetCode"), QStringLiteral("l.LAliasName")),
                     col(QStringLiteral("AssetName"), QStringLiteral("l.LName")),
                     col(QStringLiteral("AssetDescription"), QStringLiteral("a.AssetDescription")),
                     col(QStringLiteral("Qty"), QStringLiteral("a.Qty"), T::Number),
                     col(QStringLiteral("Value"), QStringLiteral("a.Value"), T::Number),
                     col(QStringLiteral("SerialNo"), QStringLiteral("a.SerialNo")),
                     col(QStringLiteral("Location"), QStringLiteral("a.Location")),
                     col(QStringLiteral("DepreciationPercent"), QStringLiteral("a.DepreciationPercent")),
                     col(QStringLiteral("Remarks"), QStringLiteral("a.Remarks")),
                     col(QStringLiteral("AcquiredOn"), QStringLiteral("a.AcquiredOn")),
                     col(QStringLiteral("LifeTime"), QStringLiteral("a.LifeTime"), T::Number),
                     col(QStringLiteral("MarketValue"), QStringLiteral("a.MarketValue"), T::Number)};
        p.orderBy = QStringLiteral("l.LAliasName, a.AssetDescription");
    } else if (kind == u"Account Group") {
        simple(QStringLiteral("tblAccountGroup"), QStringLiteral("AccountGroupID"),
               {col(QStringLiteral("AccountGroup"), QStringLiteral("AccountGroup")), col(QStringLiteral("Nature"), QStringLiteral("Nature"))},
               QStringLiteral("AccountGroup"));
    } else if (kind == u"User") {
        simple(QStringLiteral("tblUserMaster"), QStringLiteral("UserID"),
               {col(QStringLiteral("UserName"), QStringLiteral("UserName")),
                col(QStringLiteral("Status"), QStringLiteral("CASE WHEN status = 0 THEN 'BLOCKED' ELSE 'ACTIVE' END"))},
               QStringLiteral("UserID"));
    } else if (kind == u"Salary Statement") {
        simple(QStringLiteral("tblSalaryStatement"), QStringLiteral("ID"),
               {col(QStringLiteral("Date"), QStringLiteral("TRDate"), T::Date),
                col(QStringLiteral("SalaryPaid"), QStringLiteral("SUM(SalaryPaid)"), T::Number)},
               QStringLiteral("TRDate, ID"));
        period(p, QStringLiteral("TRDate"), from, to);
        p.groupBy = QStringLiteral("TRDate, ID");
    } else if (kind == u"Attendance Register") {
        simple(QStringLiteral("tblAttendance"), QStringLiteral("ID"),
               {col(QStringLiteral("TrDate"), QStringLiteral("TrDate"), T::Date),
                col(QStringLiteral("Advance"), QStringLiteral("SUM(SalaryAdvance)"), T::Number),
                col(QStringLiteral("FNPresent"), QStringLiteral("SUM(FNBlnPresent)"), T::Number),
                col(QStringLiteral("ANPresent"), QStringLiteral("SUM(AnBLNPresent)"), T::Number)},
               QStringLiteral("TrDate, ID"));
        period(p, QStringLiteral("TrDate"), from, to);
        p.groupBy = QStringLiteral("ID, TrDate");
    } else if (purchaseKinds().contains(kind)) {
        p.tables << QStringLiteral("tblPurchase") << QStringLiteral("tblLedger");
        p.from = QStringLiteral("tblPurchase p INNER JOIN tblLedger l ON p.LedgerID = l.LID");
        p.keyExpr = QStringLiteral("p.InvId");
        p.where = QStringLiteral("REPLACE(p.VchType, ' ', '') = ?");
        p.params << noBlanks(kind);
        period(p, QStringLiteral("p.InvDate"), from, to);
        number(p, QStringLiteral("p.InvNo"), kind, vchNo);
        p.columns = {col(QStringLiteral("InvNo"), reports::kPendingPurchases.number(QStringLiteral("p"))),
                     col(QStringLiteral("InvDate"), QStringLiteral("p.InvDate"), T::Date),
                     col(QStringLiteral("StockDate"), QStringLiteral("p.StockDate"), T::Date),
                     col(QStringLiteral("BillAmount"), QStringLiteral("p.BillAmount"), T::Number),
                     col(QStringLiteral("TaxAmount"), QStringLiteral("p.Tax"), T::Number),
                     col(QStringLiteral("Party"), QStringLiteral("l.LAliasName")),
                     col(QStringLiteral("MOP"), QStringLiteral("p.MOP")),
                     col(QStringLiteral("TaxType"), QStringLiteral("p.TaxType")),
                     col(QStringLiteral("VchType"), QStringLiteral("p.VchType")),
                     col(QStringLiteral("OtherExpense"), QStringLiteral("p.OtherExpense"), T::Number),
                     col(QStringLiteral("Discount"), QStringLiteral("p.Discount"), T::Number),
                     col(QStringLiteral("SortNumber"), QStringLiteral("p.SortNumber"), T::Number)};
        p.orderBy = QStringLiteral("p.SortNumber, p.InvDate, p.InvId");
    } else if (salesKinds().contains(kind)) {
        p.tables << QStringLiteral("tblSales");
        p.from = QStringLiteral("tblSales");
        p.keyExpr = QStringLiteral("InvId");
        period(p, QStringLiteral("InvDate"), from, to);
        p.where += QStringLiteral(" AND REPLACE(VchType, ' ', '') = ?");
        p.params << noBlanks(kind);
        number(p, QStringLiteral("InvNo"), kind, vchNo);
        p.columns = {col(QStringLiteral("InvNo"), reports::kPendingSales.number()),
                     col(QStringLiteral("InvDate"), QStringLiteral("InvDate"), T::Date),
                     col(QStringLiteral("BillAmt"), QStringLiteral("BillAmt"), T::Number),
                     col(QStringLiteral("taxable"), QStringLiteral("Taxable"), T::Number),
                     col(QStringLiteral("Party"), QStringLiteral("Party")),
                     col(QStringLiteral("MOP"), QStringLiteral("MOP")),
                     col(QStringLiteral("TaxType"), QStringLiteral("TaxType")),
                     col(QStringLiteral("UserNarration"), QStringLiteral("UserNarration")),
                     col(QStringLiteral("Cancelled"), QStringLiteral("CASE WHEN Cancelled = 1 THEN 'YES' ELSE 'NO' END")),
                     col(QStringLiteral("SortNumber"), QStringLiteral("SortNUmber"), T::Number)};
        p.orderBy = QStringLiteral("SortNUmber, InvDate, InvId");
    } else if (kind == u"Sales Order" || kind == u"Purchase Order") {
        simple(QStringLiteral("tblOrder"), QStringLiteral("InvId"),
               {col(QStringLiteral("InvNo"), QStringLiteral("InvNo")), col(QStringLiteral("InvDate"), QStringLiteral("InvDate"), T::Date),
                col(QStringLiteral("Party"), QStringLiteral("Party")),
                col(QStringLiteral("GrossAmt"), QStringLiteral("GrossAmt"), T::Number),
                col(QStringLiteral("BillAmt"), QStringLiteral("BillAmt"), T::Number),
                col(QStringLiteral("UserNarration"), QStringLiteral("UserNarration"))},
               QStringLiteral("InvDate DESC, InvId DESC"));
        p.where = QStringLiteral("VchType = ?");
        p.params << noBlanks(kind);
        number(p, QStringLiteral("InvNo"), kind, vchNo);
        period(p, QStringLiteral("InvDate"), from, to);
    } else if (kind == u"BarCodeChanger") {
        simple(QStringLiteral("tblBatchManagement"), QStringLiteral("vchID"),
               {col(QStringLiteral("vchno"), QStringLiteral("VchNo")), col(QStringLiteral("vchdate"), QStringLiteral("VchDate"), T::Date)},
               QStringLiteral("VchDate, vchID"));
        period(p, QStringLiteral("VchDate"), from, to);
        p.groupBy = QStringLiteral("vchID, VchNo, VchDate");
    } else if (kind == u"StockAdjustment" || kind == u"Stock Adjustment") {
        stockJournal(p, {QStringLiteral("Stock Adjustment")}, 0, QStringLiteral("Stock Adjustment"), from, to, vchNo);
    } else if (kind == u"Physical Stock") {
        stockJournal(p, {QStringLiteral("PhysicalStock"), QStringLiteral("Physical Stock")}, 0, kind, from, to, vchNo);
    } else if (kind == u"OpeningStock" || kind == u"Opening") {
        stockJournal(p, {QStringLiteral("OpeningStock"), QStringLiteral("Opening Stock"), QStringLiteral("Opening")}, 0, kind,
                     from, to, vchNo);
    } else if (kind == u"Sales Return") {
        stockJournal(p, {kind}, 1, kind, from, to, vchNo);
    } else if (kind == u"Purchase Return" || kind == u"Delivery Note" || kind == u"Receipt Note") {
        stockJournal(p, {kind}, 2, kind, from, to, vchNo);
    } else if (kind == u"Receipt Cheque" || kind == u"Receipt") {
        notes(p, {QStringLiteral("Receipt Cheque"), QStringLiteral("Receipt")}, true, kind, from, to, vchNo);
    } else if (kind == u"Debit Note") {
        notes(p, {QStringLiteral("Debit Note")}, true, kind, from, to, vchNo);
    } else if (kind == u"Credit Note") {
        notes(p, {QStringLiteral("Credit Note")}, true, kind, from, to, vchNo);
    } else if (kind == u"Service Receipt") {
        simple(QStringLiteral("tblService"), QStringLiteral("VchId"),
               {col(QStringLiteral("VchNo"), QStringLiteral("VchNo")), col(QStringLiteral("VchDate"), QStringLiteral("Vchdate"), T::Date),
                col(QStringLiteral("MOP"), QStringLiteral("MOP")), col(QStringLiteral("Party"), QStringLiteral("Party")),
                col(QStringLiteral("NetAmount"), QStringLiteral("NETAMOUNT"), T::Number),
                col(QStringLiteral("Narration"), QStringLiteral("Narration"))},
               QStringLiteral("Vchdate, VchNo"));
        period(p, QStringLiteral("Vchdate"), from, to);
        number(p, QStringLiteral("VchNo"), kind, vchNo);
        p.groupBy = QStringLiteral("VchId, VchNo, Vchdate, MOP, Party, NETAMOUNT, Narration");
    } else if (kind == u"Payment" || kind == u"Payment Salary" || kind == u"Petty Cash Payments" || kind == u"Assets Purchase" ||
               kind == u"CashDeposit" || kind == u"Payment Cheque" || kind == u"Contra") {
        notes(p, {kind}, true, kind, from, to, vchNo);
    } else if (kind == u"Journal") {
        notes(p, {kind}, false, kind, from, to, vchNo);
    } else if (kind == u"Sales Enquiry") {
        simple(QStringLiteral("tblEnquiry"), QStringLiteral("EnqID"),
               {col(QStringLiteral("EnqNo"), QStringLiteral("EnqNo"), T::Number),
                col(QStringLiteral("CustomerName"), QStringLiteral("CustomerName")),
                col(QStringLiteral("EnqDate"), QStringLiteral("EnqDate"), T::Date),
                col(QStringLiteral("LandPhone"), QStringLiteral("LandPhone")),
                col(QStringLiteral("MobilePhone"), QStringLiteral("MObilePhone")),
                col(QStringLiteral("Profession"), QStringLiteral("Profession")),
                col(QStringLiteral("Business"), QStringLiteral("Business")),
                col(QStringLiteral("ValueofOldAsset"), QStringLiteral("valueofOldAsset"), T::Number),
                col(QStringLiteral("LoanAmount"), QStringLiteral("LoanAmount"), T::Number),
                col(QStringLiteral("PurchasePeriod"), QStringLiteral("PurchasePeriod"), T::Number)},
               QStringLiteral("EnqDate, EnqNo, CustomerName"));
    } else if (kind == u"Service Outsourcing") {
        simple(QStringLiteral("tblServiceOutSourcing"), QStringLiteral("VchID"),
               {col(QStringLiteral("VchNo"), QStringLiteral("VchNo")), col(QStringLiteral("VchDate"), QStringLiteral("VchDate"), T::Date),
                col(QStringLiteral("Party"), QStringLiteral("Party")), col(QStringLiteral("Product"), QStringLiteral("Product")),
                col(QStringLiteral("ServiceStatus"), QStringLiteral("ServiceStatus"))},
               QStringLiteral("VchDate, VchID"));
    } else {
        p.listed = false;
    }
    return p;
}

bool LearnColumns(sd::Db& db, ListPlan& p)
{
    if (!p.allColumns)
        return true;
    const auto r = db.first(QStringLiteral("SELECT * FROM ") + p.from);
    if (!r || r->count() == 0)
        return false;
    p.keyExpr = r->name(0);
    p.columns.clear();
    for (int i = 1; i < r->count(); ++i) {
        const QVariant v = r->value(i);
        const bool number = v.typeId() == QMetaType::Double || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int;
        p.columns << col(r->name(i), r->name(i), number ? T::Number : T::Text);
    }
    return true;
}

QVector<RowRef> ListKeys(sd::Db& db, const ListPlan& plan, int sortColumn, bool descending)
{
    QVector<RowRef> out;
    if (!plan.listed || !tablesExist(db, plan))
        return out;
    ListPlan p = plan;
    if (!LearnColumns(db, p))
        return out;
    if (p.prepare)
        p.prepare(db);
    QString order = p.orderBy.isEmpty() ? keyOf(p) : p.orderBy;
    if (sortColumn >= 0 && sortColumn < p.columns.size())
        order = p.columns[sortColumn].expr + (descending ? QStringLiteral(" DESC, ") : QStringLiteral(", ")) + keyOf(p);
    // The record id is read only where it differs from the key (the lines of cash vouchers).
    const bool ownId = !p.idExpr.isEmpty();
    const QString sql = QStringLiteral("SELECT ") + keyOf(p) + QStringLiteral(" AS RowKey") +
                        (ownId ? QStringLiteral(", ") + idOf(p) + QStringLiteral(" AS RecordID") : QString()) + tail(p) +
                        QStringLiteral(" ORDER BY ") + order;
    QSet<qint64> seen;
    db.each(sql, p.params, [&](const sd::Row& r) {
        const qint64 key = static_cast<qint64>(r.value(0).toDouble());
        // A grouped list may name one key twice (one sheet saved under two dates): it is shown once.
        if (!p.groupBy.isEmpty()) {
            if (seen.contains(key))
                return true;
            seen.insert(key);
        }
        out.push_back({key, ownId ? static_cast<qint64>(r.value(1).toDouble()) : key});
        return true;
    });
    return out;
}

QHash<qint64, QVector<QVariant>> ListCells(sd::Db& db, const ListPlan& plan, const QVector<qint64>& keys)
{
    QHash<qint64, QVector<QVariant>> out;
    if (keys.isEmpty() || !plan.listed)
        return out;
    ListPlan p = plan;
    if (!LearnColumns(db, p))
        return out;
    if (p.prepare)
        p.prepare(db);
    QStringList cols;
    for (const ListColumn& c : std::as_const(p.columns))
        cols << c.expr;
    sd::Params params = p.params;
    QStringList marks;
    for (qint64 k : keys) {
        marks << QStringLiteral("?");
        params << k;
    }
    const QString sql = QStringLiteral("SELECT ") + keyOf(p) + QStringLiteral(" AS RowKey, ") + cols.join(QStringLiteral(", ")) +
                        tail(p, keyOf(p) + QStringLiteral(" IN (") + marks.join(u',') + QStringLiteral(")"));
    db.each(sql, params, [&](const sd::Row& r) {
        const qint64 key = static_cast<qint64>(r.value(0).toDouble());
        if (out.contains(key))
            return true;
        QVector<QVariant> cells;
        cells.reserve(r.count() - 1);
        for (int i = 1; i < r.count(); ++i)
            cells << r.value(i);
        out.insert(key, cells);
        return true;
    });
    return out;
}

QString DisplayText(const QVariant& value, ColType type)
{
    if (value.isNull())
        return QString();
    switch (type) {
    case ColType::Date: {
        QDate d;
        if (value.typeId() == QMetaType::QDate)
            d = value.toDate();
        else if (value.typeId() == QMetaType::QDateTime)
            d = value.toDateTime().date();
        else
            d = QDate::fromString(value.toString().left(10), Qt::ISODate);
        return d.isValid() ? d.toString(mdlMain::ShortDateFormat()) : value.toString();
    }
    case ColType::Number: {
        bool ok = false;
        const double v = value.toDouble(&ok);
        return ok ? mdlMain::NumberText(v) : value.toString();
    }
    case ColType::Text:
        break;
    }
    return value.toString();
}

}  // namespace shell::editwin
