// The statements the drill-down opens: which a row names, and the ones that are no item or bill
// list (a ledger's uncleared entries, the stock value statements of the final accounts).
#include "reports/accounts/DrillStatements.h"

#include "reports/accounts/DayBooks.h"
#include "reports/accounts/DrillDown.h"
#include "reports/accounts/FinalAccounts.h"
#include "reports/accounts/LedgerStatements.h"
#include "reports/accounts/Statement.h"
#include "reports/engine/CellText.h"
#include "reports/engine/GridOps.h"
#include "reports/engine/PendingCopies.h"

#include <QSet>
#include <cmath>

namespace reports::accounts {

namespace {

// Turns the tag of a clicked row into a report request and computes some of the statements such
// requests name. NestedRequest and the two request builders only fill in a request; its kind later
// picks the computation that DefineNested registered under the same text. FillNested is the common
// path for query-based statements: fill, move columns, mark pending bills, total, then set widths
// and dates. RegisterDrillDowns ties this together and must define the nested kinds before it
// attaches the drill-down to them.
const QString kStockOpening = QStringLiteral("Opening");

// Tags whose key is column 1 as an id, or whose name is a column's text.
const QSet<QString>& idTags()
{
    // A tag added here is at once routed by NestedRequest and listed by DrillStatementKinds, but
    // it still needs a definition under the same name: RegisterDrillDowns passes over a kind that
    // FindReport does not know.
    static const QSet<QString> k = {"OpenSalesCategorywiseDetail",     "OpenPurchaseCategorywiseDetail",
                                    "OpenSalesReturnCategorywiseDetail", "OpenPurchaseReturnCategorywiseDetail",
                                    "OpenSalesDaybookDetailCustomer",  "OpenSupplierDaybook",
                                    "OpenStockCategoryWiseDetail",     "OpenStockValueReportCategoryWiseDtail"};
    return k;
}
const QSet<QString>& nameTags()
{
    static const QSet<QString> k = {"OpenSalesManufacturerwiseDetail",     "OpenPurchaseManufacturerwiseDetail",
                                    "OpenSalesReturnManufacturerwiseDetail", "OpenPurchaseReturnManufacturerwiseDetail",
                                    "OpenSalesManItem",                    "OpenStockValueManufacturerWiseDetail"};
    return k;
}

// Rounds instead of cutting off, so a cell read as 41.9999 gives the id 42, where a plain cast
// would give 41.
qint64 whole(const QString& text) { return static_cast<qint64>(std::llround(LeadingNumber(text))); }

ReportTable uncleared(sd::Db& db, const ReportRequest& r)
{
    ReportQuery q;
    // The inner join drops a voucher whose CrLID matches no ledger. The ledger asked for stands on
    // the debit side, and the name shown is that of the ledger on the credit side.
    q.sql = QStringLiteral("SELECT v.TrType AS TrType, v.TrDate AS TrDate, l.LName AS Cerditledger, v.AmountD AS Debit, "
                           "v.AmountC AS Credit FROM tblVoucher v JOIN tblLedger l ON v.CrLID = l.LID "
                           "WHERE v.Optional <> 0 AND v.DrLID = ? ORDER BY v.TrDate, v.TrID");
    // A request without ids binds 0 here instead of failing.
    q.params << r.ids.value(0);
    FillRequest f;
    f.title = r.title;
    f.kind = r.kind;
    f.from = r.from;
    f.to = r.to;
    ReportTable t = FillExcelReport(db, q, f).table;
    // The columns fitted to the grid, as Fit to Screen fits them.
    int shown = 0;
    // Counted in a pass of its own, because each share depends on how many columns are visible.
    for (int c = 0; c < t.columnCount(); ++c)
        shown += t.column(c).width > 0 && !t.column(c).hidden;
    // The test on shown prevents a division by zero when no column is visible. With a view width
    // of 10400 and 5 visible columns, each gets (10400 - 400) / 5 = 2000; hidden and zero-width
    // columns keep their width.
    for (int c = 0; shown > 0 && c < t.columnCount(); ++c)
        if (t.column(c).width > 0 && !t.column(c).hidden)
            t.column(c).width = (t.viewWidth - 400) / shown;
    return t;
}

ReportTable stockStatement(sd::Db& db, const ReportRequest& r)
{
    StockStatementCaller c;
    c.caption = r.options.value(QLatin1String(kOptCaption)).toString();
    c.from = r.from;
    c.to = r.to;
    // An opening statement's request carries no such option, so this becomes an empty text.
    c.categoryCell = r.options.value(QStringLiteral("CategoryCell")).toString();
    // The option, not the request's kind, chooses between opening and closing; a request without
    // it computes the closing statement.
    return ShowStockStatement(db, r.options.value(kStockOpening).toBool(), c).table;
}

}  // namespace

void DefineNested(const QString& kind, std::function<ReportTable(sd::Db&, const ReportRequest&)> compute)
{
    // Held in a named local so that the pointer from constData stays valid throughout the call
    // below.
    const QByteArray name = kind.toLatin1();
    RegisterReport(TableDefinition(name.constData(), [compute = std::move(compute)](sd::Db& db, const ReportRequest& r, const RowsArrived&) {
        return compute(db, r);
    }, {}));
}

// Appends its bound values to params while building the text, so call it in the order in which the
// placeholders stand in the SQL. Its text goes in front of another condition, whereas that of
// LocalCondition goes behind one.
QString VchCondition(const ReportRequest& r, const QString& column, sd::Params& params) { return r.vchTypes.condition(column, params); }

QString Dated(const QDate& d) { return DateText(d); }

ReportTable FillNested(sd::Db& db, const ReportQuery& q, const ReportRequest& r, const QString& title, const QString& kind,
                       const NestedLayout& layout)
{
    FillRequest f;
    f.title = title;
    f.kind = kind;
    f.from = r.from;
    f.to = r.to;
    f.vchTypes = r.vchTypes;
    FillResult filled = FillExcelReport(db, q, f);
    ReportTable& t = filled.table;
    // What the grid holds is laid out whether or not rows came.
    for (const auto& [from, to] : layout.moves)
        MoveColumn(t, from, to);
    // Only ever widens the grid, so that every width has a column; surplus columns of the query
    // stay.
    if (t.columnCount() < static_cast<int>(layout.widths.size()))
        t.setColumnCount(static_cast<int>(layout.widths.size()));
    t.setFormatString(layout.format);
    // Column positions from here on count after the moves above. Row 0 is the heading and is not
    // tested.
    if (layout.pendingNumber >= 0)
        for (int row = 1; row < t.rowCount(); ++row)
            if (IsPendingNumber(t.textView(row, layout.pendingNumber)))
                ShowAsPending(t, row);
    // With a number column given, that column decides which rows count in the totals; without one,
    // every row is summed.
    if (!layout.totals.empty() && layout.pendingNumber >= 0)
        SumupColsPosted(t, 1, layout.totals, layout.pendingNumber);
    else if (!layout.totals.empty())
        SumupCols(t, 1, layout.totals);
    MangeColumnWidth(t, true, layout.widths);
    if (!layout.dates.isEmpty())
        FormatDateinGrid(t, 1, layout.dates);
    return t;
}

ReportRequest UnclearedRequest(qint64 ledgerId, const QString& caption, const QDate& from, const QDate& to)
{
    ReportRequest r;
    r.kind = QLatin1String(kUnclearedBalance);
    r.title = QStringLiteral("Uncleared balance ") + caption;
    r.ids = {ledgerId};
    r.from = from;
    r.to = to;
    return r;
}

ReportRequest StockStatementRequest(bool opening, const QString& caption, const QDate& from, const QDate& to,
                                    const QString& categoryCell)
{
    ReportRequest r;
    r.kind = QLatin1String(opening ? kOpeningStockDrill : kClosingStockDrill);
    r.from = from;
    r.to = to;
    r.options.insert(QLatin1String(kOptCaption), caption);
    // stockStatement reads this flag back, so it must agree with the kind chosen above.
    r.options.insert(kStockOpening, opening);
    if (!opening)
        r.options.insert(QStringLiteral("CategoryCell"), categoryCell);
    return r;
}

std::optional<ReportRequest> NestedRequest(sd::Db&, const ReportTable& t, int row, const ReportRequest& shown, const QString& tag)
{
    ReportRequest r;
    r.kind = tag;
    r.from = shown.from;
    r.to = shown.to;
    r.vchTypes = shown.vchTypes;
    // Stored as plain booleans: a choice absent from the shown request becomes false, and
    // LocalCondition then adds no limit.
    for (const char* local : {"gblnLocal", "gblnLocalVisible"})
        r.options.insert(QLatin1String(local), shown.options.value(QLatin1String(local)).toBool());
    // Copied only when present, since 0 is itself a costing and a default would hide that none was
    // given.
    if (shown.options.contains(QLatin1String(kOptCosting)))
        r.options.insert(QLatin1String(kOptCosting), shown.options.value(QLatin1String(kOptCosting)));
    const QString c1 = t.text(row, 1), c3 = t.text(row, 3);
    if (idTags().contains(tag)) {
        r.ids = {whole(c1)};
    } else if (nameTags().contains(tag)) {
        r.options.insert(QLatin1String(kOptName), c1);
    } else if (tag == u"OpenAgentItem") {
        r.ids = {whole(c1)};
    } else if (tag == u"OpenStockManufacturerWiseDetail") {
        r.options.insert(QLatin1String(kOptName), c3);
    } else if (tag == u"OpenStockValueCategoryManufacturerWiseDetail") {
        // This tag has the id in column 3 and the name in column 1; the next one has them the
        // other way round.
        r.ids = {whole(c3)};
        r.options.insert(QLatin1String(kOptName), c1);
    } else if (tag == u"OpenStockValueManufacturerCategoryWiseDetail") {
        r.ids = {whole(c1)};
        r.options.insert(QLatin1String(kOptName), c3);
    } else {
        const QString kind = shown.kind;
        // Here the shown report's kind decides and the tag is not looked at; the kind set from the
        // tag above is replaced.
        const bool sales = kind == u"TaxSplitSales" || kind == u"TaxSplitCategorySales";
        const bool purchase = kind == u"TaxSplitPurchase" || kind == u"TaxSplitCategoryPurchase";
        if (!sales && !purchase)
            return std::nullopt;
        // A row without a date (a heading, a total) names no day: nothing opens.
        const QDate day = ParseDateText(t.text(row, 0));
        if (!day.isValid())
            return std::nullopt;
        r.kind = sales ? QStringLiteral("TaxSplitSalesBills") : QStringLiteral("TaxSplitPurchaseBills");
        r.options.insert(QLatin1String(kOptRowDate), day);
        // The table's own title goes before the request's, and the kind is joined on without a
        // space.
        r.options.insert(QLatin1String(kOptCaption), (t.title.isEmpty() ? shown.title : t.title) + kind);
        r.vchTypes = shown.vchTypes;
    }
    return r;
}

QString LocalCondition(const ReportRequest& r, const QString& column, sd::Params& params)
{
    // Returns before params is touched, so placeholders and bound values stay equal in number.
    if (!r.options.value(QStringLiteral("gblnLocalVisible")).toBool())
        return {};
    // An unset choice still filters, on 0; it does not lift the limit.
    params << (r.options.value(QStringLiteral("gblnLocal")).toBool() ? 1 : 0);
    return QStringLiteral(" AND ") + column + QStringLiteral(" = ?");
}

// Moving 3 to 1 turns columns A B C D into A D B C, so the next move in a list must count
// positions in the new order.
void MoveColumn(ReportTable& t, int from, int to) { t.moveColumn(from, to); }

QStringList DrillStatementKinds()
{
    QStringList k = {QLatin1String(kUnclearedBalance), QLatin1String(kClosingStockDrill), QLatin1String(kOpeningStockDrill),
                     QStringLiteral("TaxSplitSalesBills"), QStringLiteral("TaxSplitPurchaseBills")};
    for (const QString& t : idTags())
        k << t;
    for (const QString& t : nameTags())
        k << t;
    k << QStringLiteral("OpenAgentItem") << QStringLiteral("OpenStockManufacturerWiseDetail")
      << QStringLiteral("OpenStockValueCategoryManufacturerWiseDetail") << QStringLiteral("OpenStockValueManufacturerCategoryWiseDetail");
    // The sets have no fixed iteration order; sorting gives the same list on each run.
    k.sort();
    return k;
}

void RegisterDrillDowns()
{
    DefineNested(QLatin1String(kUnclearedBalance), uncleared);
    DefineNested(QLatin1String(kClosingStockDrill), stockStatement);
    DefineNested(QLatin1String(kOpeningStockDrill), stockStatement);
    RegisterNestedBillStatements();
    RegisterNestedItemStatements();
    // Every kind of the accounts display drills down through the one route.
    QStringList kinds = FinalAccountsKinds() + LedgerStatementKinds() + DayBookKinds() + DrillStatementKinds();
    // The final accounts, ledger and day book kinds must already be registered at this point, or
    // they are skipped without a message.
    for (const QString& kind : kinds) {
        const ReportDefinition* def = FindReport(kind);
        if (!def || def->drillDown)
            continue;
        // FindReport gives a pointer to const, so a copy gets the drill-down and is registered
        // again under its kind. A definition with its own drill-down was passed over above.
        ReportDefinition d = *def;
        d.drillDown = AccountsDrillDown;
        RegisterReport(std::move(d));
    }
}

}  // namespace reports::accounts
