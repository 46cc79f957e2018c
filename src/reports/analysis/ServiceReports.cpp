// The service report window's reports over the service receipts' lines: three lists of lines
// (by service, salesman or party), the services of each receipt with their tax and cess, and the
// receipts one row each. Every row names its receipt, which a double click opens. The lists and
// the services print on plain paper; the receipts only on the grid.
#include "reports/analysis/OrderServiceReports.h"

#include "core/Figures.h"
#include "core/Helpers.h"
#include "reports/engine/GridOps.h"
#include "reports/sales/SalesReportKit.h"
#include "reports/sales/SalesReports.h"

namespace reports::analysis {

// File-local: the folder's files are compiled together.
namespace servicelists {
namespace {

const QString kPartyWise = QStringLiteral("Party Wise"), kServiceWise = QStringLiteral("Service Wise"),
              kSalesManWise = QStringLiteral("SalesMan Wise"), kConsolidatedItem = QStringLiteral("Service Consolidated Item"),
              kConsolidated = QStringLiteral("Service Consolidated");

inline constexpr char kOptListIndex[] = "ListIndex";

// A line's amount with its tax: a line entered without tax gets the service tax and the cess on
// it added; an inclusive line holds them already.
const QString kLineWithTax = QStringLiteral(
    "Amount + CASE INCLUSIVE WHEN 0 THEN (Amount * STPer / 100) + ((Amount * STPer / 100) * AstPer / 100) ELSE 0 END");

// The three lists of lines.
struct ListReport {
    const QString& key;
    const char* third;      // the column shown under the third caption
    const char* column;     // the column the list's choice narrows (an id, or the party's name)
    const char* refusal;    // an empty list's message
    const char* title;      // the title's first part, before the period
    const char* second;     // the title's second part, before the list's text
    const char* thirdCaption;  // the printed form's caption of the third column
};

const ListReport kLists[] = {
    {kPartyWise, "Particulars", "Party", "Please select the Party", "Service Report Party wise from ", "", "Service"},
    {kServiceWise, "Party", "ItemID", "Please select the Service type", "Service Report Service Wise from ", " Service :", "Party"},
    {kSalesManWise, "Party", "SalesManID", "Please select the SalesMan type", "Service Report SalesMan Wise from ", " SalesMan :",
     "Party"},
};

const ListReport* listOf(const QString& key)
{
    for (const ListReport& l : kLists)
        if (l.key == key)
            return &l;
    return nullptr;
}

QString keyOf(const ReportRequest& r) { return r.kind.mid(QLatin1String(kServiceCaption).size()); }
QString listText(const ReportRequest& r) { return r.options.value(QLatin1String(kOptListText)).toString(); }
QString period(const ReportRequest& r) { return sales::Period(r); }

QString ListTitle(const ListReport& l, const ReportRequest& r)
{
    return (QLatin1String(l.title) + period(r)).toUpper() + QStringLiteral("\r\n") + QLatin1String(l.second) + listText(r);
}

// The lines of a list: the receipt's number, date, the third column, narration and the amount
// with tax, named as the printed form binds them.
ReportQuery ListQuery(const ListReport& l, const ReportRequest& r)
{
    ReportQuery q;
    q.sql = QStringLiteral("SELECT 'OpenTrans' AS opentype, VchId AS vchid, 'ServiceReceipt' AS vchtype, VchNo AS InvoiceNo, "
                           "Vchdate AS InvDate, %1 AS Supplier, Narration AS Fax, %2 AS Amount FROM tblService "
                           "WHERE Vchdate BETWEEN ? AND ?")
                .arg(QLatin1String(l.third), kLineWithTax);
    q.params << r.from << r.to;
    const int index = r.options.value(QLatin1String(kOptListIndex)).toInt();
    if (l.key == kPartyWise) {
        // The party's name as chosen, bound: a quote or a comma in it finds exactly that party.
        q.sql += QStringLiteral(" AND Party = ?");
        q.params << listText(r).trimmed();
    } else if (index != 0) {
        q.sql += QStringLiteral(" AND %1 = ?").arg(QLatin1String(l.column));
        q.params << (r.ids.isEmpty() ? qint64(0) : r.ids.first());
    }
    q.sql += QStringLiteral(" ORDER BY Vchdate, VchId, SLNo");
    return q;
}

// The grid as the accounts display lays a report out: its captions, widths, dates and totals.
ReportTable LaidOut(ReportTable t, const ReportRequest& r, const QString& title, const QString& format,
                    const std::vector<double>& widths, const std::vector<int>& totals)
{
    t.title = title;
    t.kind = r.kind;
    FillStyletoFlexGrid(t, GridStyle::Accounts);
    if (!format.isEmpty())
        t.setFormatString(format);
    MangeColumnWidth(t, true, widths);
    FormatDateinGrid(t, 1, QStringLiteral("4"));
    SumupCols(t, 1, totals, GridStyle::Accounts);
    return t;
}

ReportTable ListReportTable(sd::Db& db, const ReportRequest& r)
{
    const ListReport* l = listOf(keyOf(r));
    if (!l)
        throw std::invalid_argument("No service report of the kind " + r.kind.toStdString());
    return LaidOut(ReadQuery(db, ListQuery(*l, r)), r, ListTitle(*l, r), QStringLiteral("|||<VchNo|<VchDate|<Party|<Narration|>Amount"),
                   {0, 0, 0, 0.13, 0.13, 0.4, 0.15, 0.15, 0}, {7});
}

// The period's receipt lines in the order of the services report, with what works out their
// tax: the stored amount, the receipt's percentages and whether it includes them.
ReportQuery ItemLinesQuery(const ReportRequest& r)
{
    ReportQuery q;
    q.sql = QStringLiteral("SELECT VchId, TRIM(VchNo) AS VchNo, Vchdate, Party, Particulars, ServiceNarration, Amount, STPer, "
                           "AstPer, INCLUSIVE, %1 AS Amt FROM tblService WHERE Vchdate BETWEEN ? AND ? "
                           "ORDER BY Vchdate, TRIM(VchNo), Particulars, VchId, ServiceNarration, SLNo")
                .arg(kLineWithTax);
    q.params << r.from << r.to;
    return q;
}

// One row per receipt, service and narration: the tax and cess of an inclusive line worked out
// from its amount without tax, as the receipt itself works them out, and the amounts with tax.
ReportTable ConsolidatedItems(const ReportTable& lines)
{
    enum { cId, cNo, cDate, cParty, cService, cNarration, cAmount, cTaxPer, cCessPer, cInclusive, cAmt };
    ReportTable t;
    const QStringList names = {"opentype", "vchid",     "vchtype", "VchNo", "VchDate", "Party", "ItemName",
                               "ServiceNarration", "Cess", "ServiceTax", "AMOUNT", ""};
    t.setColumnCount(static_cast<int>(names.size()));
    for (int c = 0; c < names.size(); ++c)
        t.setCaption(c, names[c]);
    const auto same = [&lines](int a, int b, int c) { return lines.textView(a, c).compare(lines.textView(b, c), Qt::CaseInsensitive) == 0; };
    for (int first = 1; first < lines.rowCount();) {
        int end = first + 1;
        while (end < lines.rowCount() && same(first, end, cId) && same(first, end, cService) && same(first, end, cNarration))
            ++end;
        QVector<double> amounts;
        double withTax = 0;
        for (int i = first; i < end; ++i) {
            amounts << fig::value(lines.text(i, cAmount));
            withTax += fig::value(lines.text(i, cAmt));
        }
        const mdlMain::ServiceTaxes taxes = mdlMain::ServiceTaxesOf(amounts, fig::value(lines.text(first, cTaxPer)),
                                                                     fig::value(lines.text(first, cCessPer)),
                                                                     fig::value(lines.text(first, cInclusive)) != 0);
        const int row = t.addRow();
        t.setText(row, 0, QStringLiteral("OpenTrans"));
        t.setText(row, 1, lines.textView(first, cId));
        t.setText(row, 2, QStringLiteral("ServiceReceipt"));
        t.setText(row, 3, lines.textView(first, cNo));
        t.setText(row, 4, lines.textView(first, cDate));
        t.setText(row, 5, lines.textView(first, cParty));
        t.setText(row, 6, lines.textView(first, cService));
        t.setText(row, 7, lines.textView(first, cNarration));
        t.setText(row, 8, mdlMain::NumberText(taxes.cess));
        t.setText(row, 9, mdlMain::NumberText(taxes.tax));
        t.setText(row, 10, mdlMain::NumberText(withTax));
        first = end;
    }
    return t;
}

QString ConsolidatedItemTitle(const ReportRequest& r)
{
    return (QStringLiteral("Service Report of Consolidated Item from") + period(r)).toUpper();
}

ReportTable ConsolidatedItemTable(sd::Db& db, const ReportRequest& r)
{
    return LaidOut(ConsolidatedItems(ReadQuery(db, ItemLinesQuery(r))), r, ConsolidatedItemTitle(r),
                   QStringLiteral("|||<VchNo|<VchDate|<Party|<ItemName|<ServiceNarration|>Cess|>ServiceTax|>Amount"),
                   {0, 0, 0, 0.1, 0.1, 0.2, 0.1, 0.1, 0.1, 0.1, 0.1, 0}, {8, 9, 10});
}

QString ConsolidatedTitle(const ReportRequest& r)
{
    return (QStringLiteral("Consolidated Service Report from ") + period(r)).toUpper();
}

// The receipts one row each: the header values their lines repeat.
ReportTable ConsolidatedTable(sd::Db& db, const ReportRequest& r)
{
    ReportQuery q;
    q.sql = QStringLiteral(
        "SELECT DISTINCT 'OpenTrans' AS opentype, VchId AS vchid, 'ServiceReceipt' AS vchtype, TRIM(VchNo) AS \"VchNo\", "
        "Vchdate AS \"VchDate\", Party AS \"Party\", NETAMOUNT AS \"NETAMOUNT\", StAmount AS \"StAmount\", ASTAMT AS \"CessOnSt\", "
        "NETAMOUNT AS \"Amount\", Narration AS \"Narration\" FROM tblService WHERE Vchdate BETWEEN ? AND ? "
        "ORDER BY \"VchDate\", \"VchNo\", vchid");
    q.params << r.from << r.to;
    return LaidOut(ReadQuery(db, q), r, ConsolidatedTitle(r), QString(),
                   {0, 0, 0, 0.1, 0.1, 0.2, 0.1, 0.1, 0.1, 0.1, 2, 0}, {6, 7, 8, 9});
}

std::optional<sales::SalesPaper> ListPaper(const ReportRequest& r)
{
    const ListReport* l = listOf(keyOf(r));
    if (!l)
        return std::nullopt;
    sales::SalesPaper p;
    p.report = QStringLiteral("rptPurchaseDayBook");
    p.heading = ListTitle(*l, r);
    p.query = ListQuery(*l, r);
    // The designed form names its column captions after their fields.
    p.touches.captions = {{QStringLiteral("lblParty"), QLatin1String(l->thirdCaption)}, {QStringLiteral("lblTax"), QStringLiteral("Narration")}};
    return p;
}

std::optional<sales::SalesPaper> ConsolidatedItemPaper(const ReportRequest& r)
{
    sales::SalesPaper p;
    p.report = QStringLiteral("rptServiceConsolodated");
    p.heading = ConsolidatedItemTitle(r);
    p.query = ItemLinesQuery(r);
    p.touches.complete = [](sd::Db&, ReportTable lines) { return ConsolidatedItems(lines); };
    return p;
}

void RegisterServiceReports()
{
    for (const ListReport& l : kLists) {
        sales::DefinePeriodReport(ServiceKind(l.key), ListReportTable);
        RegisterAnalysisPaper(ServiceKind(l.key), ListPaper);
    }
    sales::DefinePeriodReport(ServiceKind(kConsolidatedItem), ConsolidatedItemTable);
    RegisterAnalysisPaper(ServiceKind(kConsolidatedItem), ConsolidatedItemPaper);
    sales::DefinePeriodReport(ServiceKind(kConsolidated), ConsolidatedTable);
}

}  // namespace
}  // namespace servicelists

QString ServiceKind(const QString& key) { return QLatin1String(kServiceCaption) + key; }

ServiceDispatch DispatchService(const ServiceChoices& c)
{
    ServiceDispatch out;
    const servicelists::ListReport* list = servicelists::listOf(c.key);
    if (!list && c.key != servicelists::kConsolidatedItem && c.key != servicelists::kConsolidated)
        return out;
    if (list && c.listText.isEmpty()) {
        out.refusal = QLatin1String(list->refusal);
        return out;
    }
    Dispatch d;
    d.windowClass = QStringLiteral("frmAccDisplay");
    d.newWindow = false;
    // The receipts one row each are shown on the grid whatever the output choice.
    d.paper = c.plainPaper && c.key != servicelists::kConsolidated;
    ReportRequest& r = d.request;
    r.kind = ServiceKind(c.key);
    r.from = c.from;
    r.to = c.to;
    r.options.insert(QLatin1String(kOptReportName), c.key);
    if (list) {
        r.options.insert(QLatin1String(kOptListText), c.listText);
        r.options.insert(QLatin1String(servicelists::kOptListIndex), c.listIndex);
        r.ids = {c.listId};
        r.title = servicelists::ListTitle(*list, r);
    } else {
        r.title = c.key == servicelists::kConsolidated ? servicelists::ConsolidatedTitle(r) : servicelists::ConsolidatedItemTitle(r);
    }
    out.shown = d;
    return out;
}

void RegisterOrderServiceReports()
{
    RegisterOrderReports();
    servicelists::RegisterServiceReports();
}

}  // namespace reports::analysis
