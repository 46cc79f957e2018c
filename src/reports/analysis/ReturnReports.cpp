/*
 * Builds the day book reports on sales and purchase returns and turns the window's choices into a
 * request for a return report. A day book report pairs a key with a grid builder and a paper
 * builder that share one query function, so screen and print select alike. DispatchReturn finds
 * the report by key, fills the request and, for plain paper, calls the paper builder;
 * RegisterReturnReports defines the grid builders under the same kind names. SQL text and bound
 * values grow side by side, so a condition must be added in the order of its placeholders.
 */
#include "reports/analysis/ReturnReportParts.h"

#include "reports/analysis/AnalysisDispatch.h"

namespace reports::analysis {

namespace returns {

using sales::Dated;
using sales::Id;
using sales::LaidOut;
using sales::Period;
using sales::Text;

Side SideOf(bool sales)
{
    // The braces fill Side by position: sales, kind, qty, rate. The kind serves twice, as the
    // bound VchType of the queries and as the front of the report keys, so changing its text
    // changes both.
    if (sales)
        return {true, QStringLiteral("Sales Return"), QStringLiteral("d.QtyIN"), QStringLiteral("d.SRate")};
    return {false, QStringLiteral("Purchase Return"), QStringLiteral("d.QtyOut"), QStringLiteral("d.PRate")};
}

QString MopFilter(const ReportRequest& r, sd::Params& params)
{
    const QString mop = Text(r, kOptMop);
    // An empty option adds neither text nor value, which keeps placeholders and parameters equal
    // in number. Call this at the point where its text joins the SQL, once for each statement,
    // with that statement's own list.
    if (mop.isEmpty())
        return {};
    params << mop;
    return QStringLiteral(" AND sj.MOP = ?");
}

QString PartyFilter(const ReportRequest& r, sd::Params& params, bool always)
{
    const qint64 party = Id(r, kOptPartyId);
    // With always set, an id of 0 is still bound and the condition becomes LedgerID = 0, so a
    // report that needs a party does not widen to all parties when none is chosen.
    if (party <= 0 && !always)
        return {};
    params << party;
    return QStringLiteral(" AND sj.LedgerID = ?");
}

QString ReturnLines()
{
    // The text starts and ends with a space so that a column list can stand before it and WHERE or
    // another join after it. The inner joins drop a detail line that has no voucher or no item
    // record.
    return QStringLiteral(" FROM tblStockJournalDetail d JOIN tblStockJournal sj ON sj.VchID = d.VchID "
                          "JOIN tblItemMaster i ON d.ItemID = i.ItemID ");
}

namespace {

// The returns of the side by date, one row per voucher with its header's amounts.
ReportQuery dayBookQuery(const ReportRequest& r, const Side& side, bool paper)
{
    DatedVouchers s;
    // The kind is bound before MopFilter runs because its placeholder comes first. Parent and
    // child are separate statements with separate lists, so the same filter is applied to both;
    // otherwise the dates and the vouchers under them would be chosen differently.
    s.parentParams << side.kind;
    s.parentWhere = QStringLiteral("sj.VchType = ?") + MopFilter(r, s.parentParams);
    s.childParams << side.kind;
    s.childWhere = QStringLiteral("sj.VchType = ?") + MopFilter(r, s.childParams);
    // The list ends in a comma because one of the two endings below completes it. Its order is
    // also the order of the headings in dayBook, so a column added or moved here has to be moved
    // there too.
    s.childColumns = QStringLiteral("l.LAliasName AS \"LAliasName\", sj.MOP AS \"MOP\", sj.GrossAmount AS \"GrossAmount\", "
                                    "sj.otherDisc AS \"Discount\", sj.ItemDiscountTotal AS \"ItemDiscountTotal\", "
                                    "sj.NonTaxableAmount AS \"NonTaxableAmount\", sj.TaxableAmount AS \"TaxableAmount\", "
                                    "sj.TaxAmt AS \"Taxamount\", sj.CessOnTax AS \"CessOnTax\", sj.OtherExp AS \"OtherExpense\", "
                                    "sj.CashDiscount AS \"CashDiscount\", sj.RoundOff AS \"RoundOff\", ");
    // The purchase grid has the bill amount before the net amount; every printed form names it BillAmt.
    if (side.sales || paper)
        s.childColumns += QStringLiteral("sj.NetAmount AS \"NetAmount\", sj.Amount AS \"BillAmt\"");
    else
        s.childColumns += QStringLiteral("sj.Amount AS \"BillAmount\", sj.NetAmount AS \"NetAmount\"");
    return DatedVoucherQuery(r, s);
}

QString dayBookTitle(const ReportRequest& r, const Side& side)
{
    // The sales title puts only its fixed words in capitals and leaves the period as Period gives
    // it, while the purchase title capitalises the whole.
    if (side.sales)
        return QStringLiteral("Sales Returns DayBook from ").toUpper() + Period(r);
    return (QStringLiteral("Purchase Returns DayBook from ") + Period(r)).toUpper();
}

ReportTable dayBook(sd::Db& db, const ReportRequest& r, const Side& side)
{
    // Headings count from 0: the party is 6, the payment mode 7 and the amounts 8 to 19, the range
    // that is totalled. Two date columns stand side by side; sales gives width to column 3 and
    // none to 4, purchases the reverse. The last two headings swap between the sides just as
    // dayBookQuery swaps its last two columns.
    if (side.sales)
        return LaidOut(db, dayBookQuery(r, side, false), r, dayBookTitle(r, side),
                       ShapedLayout(1,
                                    QStringLiteral("|||<InvDate|<InvDate|<Inv No|<Party|<MOP|>GrossAmount|>Discount|>ItemDiscountTotal|"
                                                   ">NonTaxableAmount|>TaxableAmount|>Tax Amount|>CessOnTax|>OtherExpense|>CashDiscount|"
                                                   ">RoundOff|>NetAmount|>Bill Amount"),
                                    Shares({0, 0, 0, 0.1, 0, 0.1, 0.25}, 0.1, 7, 19, {0}), sales::Columns(8, 19), QStringLiteral("3,4")));
    return LaidOut(db, dayBookQuery(r, side, false), r, dayBookTitle(r, side),
                   ShapedLayout(1,
                                QStringLiteral("||||<InvDate|<InvNo|<Party|<MOP|>GrossAmount|>Discount|>ItemDiscountTotal|>NonTaxableAmount|"
                                               ">TaxableAmount|>Tax Amount|>CessOnTax|>OtherExpense|>CashDiscount|>RoundOff|>BillAmount|"
                                               ">NetAmount"),
                                Shares({0, 0, 0, 0, 0.1, 0.1, 0.3}, 0.1, 7, 19, {0}), sales::Columns(8, 19), QStringLiteral("4")));
}

std::optional<sales::SalesPaper> dayBookPaper(const ReportRequest& r, const Side& side)
{
    sales::SalesPaper p;
    p.report = QStringLiteral("rptSalesDayBook");
    p.heading = dayBookTitle(r, side);
    // Passing true gives the purchase side the BillAmt column name that the printed form uses, in
    // place of the grid's BillAmount.
    p.query = dayBookQuery(r, side, true);
    p.touches.captions = {{QStringLiteral("lblExpense"), QStringLiteral("Taxable")}};
    return p;
}

// The vouchers of one tax mode with their lines; the purchase side sums a voucher's lines of one
// item, rate and taxable value.
ReportQuery taxModeQuery(const ReportRequest& r, const Side& side)
{
    ReportQuery q;
    // Values are bound in the order of the text: kind, tax mode, payment mode if chosen, party if
    // chosen (purchases only), then the period. Moving one of the appends below without its value
    // would bind a value to the wrong condition.
    q.params << side.kind << Text(r, kOptTaxMode);
    q.sql = QStringLiteral("SELECT sj.VchDate AS \"InvDate\", sj.VchDate AS \"VchDate\", sj.VchNo AS \"InvNo\", l.Fax AS \"TinNo\", "
                           "l.LAliasName AS \"LAliasName\", sj.OtherDisc + sj.ItemDiscountTotal AS \"Discount\", sj.OtherExp AS \"OtherExp\", "
                           "sj.Accounts AS \"Accounts\", sj.Amount AS \"BillAmount\", sj.VchNo AS \"VchNo\", sj.VchID AS \"VchId\" "
                           "FROM tblStockJournal sj JOIN tblLedger l ON sj.LedgerID = l.LID WHERE sj.VchType = ? AND sj.TaxType = ?");
    q.sql += MopFilter(r, q.params);
    if (!side.sales)
        q.sql += PartyFilter(r, q.params);
    q.sql += QStringLiteral(" AND ") + PeriodBetween(r, QStringLiteral("sj.VchDate"), q.params) +
             QStringLiteral(" ORDER BY sj.VchDate, sj.VchNo, sj.VchID");
    ChildQuery c;
    // The child has its own list: kind, tax mode, period. It repeats neither the payment mode nor
    // the party condition; the voucher id is what ties a line to a voucher selected above.
    c.params << side.kind << Text(r, kOptTaxMode);
    if (side.sales)
        c.sql = QStringLiteral("SELECT 'OpenTrans' AS \"opentype\", d.VchID AS \"tempid\", sj.VchType AS \"vchtype\", i.ItemName AS \"ItemName\", "
                               "i.ItemCode AS \"Category\", d.QtyIN AS \"QtyIN\", d.TaxPer AS \"TaxRate\", d.iTaxableAmount AS \"iTaxableAmount\", "
                               "d.TaxAmount AS \"tax\", d.iCessOnTax AS \"iCessOnTax\", d.DisAmount AS \"Discount\", d.Amount AS \"Amount\", "
                               "d.iTaxableAmount AS \"Taxable\", d.VchID AS \"VchID\"");
    else
        c.sql = QStringLiteral("SELECT 'OpenTrans' AS \"opentype\", d.VchID AS \"tempid\", sj.VchType AS \"vchtype\", i.ItemName AS \"ItemName\", "
                               "i.ItemCode AS \"Category\", SUM(d.QtyOut) AS \"Qty\", d.TaxPer AS \"TaxRate\", d.iTaxableAmount AS \"Taxable\", "
                               "SUM(d.TaxAmount) AS \"tax\", SUM(d.iCessOnTax) AS \"iCessOnTax\", SUM(d.DisAmount) AS \"Discount\", "
                               "SUM(d.Amount) AS \"Amount\", d.VchID AS \"VchID\"");
    c.sql += ReturnLines() + QStringLiteral("WHERE sj.VchType = ? AND sj.TaxType = ? AND ");
    c.sql += PeriodBetween(r, QStringLiteral("sj.VchDate"), c.params);
    // Voucher by voucher in the vouchers' order, so each goes out as its lines arrive; grouped and
    // ordered alike, one sort serves both.
    const QString terms = QStringLiteral("sj.VchDate, sj.VchNo, d.VchID, i.ItemCode, i.ItemName, d.TaxPer, d.iTaxableAmount, sj.VchType");
    // The plus signs bind tighter than the conditional, so the grouping belongs to purchases
    // alone. Two purchase lines of one voucher with the same item, 5 percent tax and taxable value
    // 100, in quantities 2 and 3, give one row of quantity 5; a line with taxable value 120 stays
    // a row of its own.
    c.sql += side.sales ? QStringLiteral(" ORDER BY sj.VchDate, sj.VchNo, d.VchID, i.ItemCode, i.ItemName, d.ID")
                        : QStringLiteral(" GROUP BY ") + terms + QStringLiteral(" ORDER BY ") + terms;
    // Reading by parent relies on both statements sorting by date, voucher number and voucher id
    // first. The id settles the order when two vouchers share a date and number, so change the two
    // sortings together.
    c.parentColumns = {QStringLiteral("VchId")};
    c.childColumns = {QStringLiteral("VchID")};
    c.byParent = true;
    q.child = std::move(c);
    return q;
}

QString taxModeTitle(const ReportRequest& r, const Side& side)
{
    // The carriage return starts a second heading line. The payment mode is added after toUpper,
    // so it keeps the case it has in the window.
    return (QStringLiteral("%1 Return DayBook Detail from ").arg(side.sales ? "Sales" : "Purchase") + Period(r)).toUpper() +
           QStringLiteral("\rMOP: ") + Text(r, kOptMopText);
}

ReportTable taxModeDetail(sd::Db& db, const ReportRequest& r, const Side& side)
{
    // The 11 equals the number of columns in the voucher statement. The headings line up with the
    // first three line columns (0 to 2), then the 11 voucher columns (3 to 13), then the remaining
    // line columns from ItemName at 14. Totals cover 8 to 11 of the voucher and 16 to 22 of the
    // lines, so a new column in either statement shifts these numbers.
    return LaidOut(db, taxModeQuery(r, side), r, taxModeTitle(r, side),
                   ShapedLayout(11,
                                QStringLiteral("|||<StockDate|<VchDate|<VchNo|<Tin No|<Party|>Discount|>Other Expense|>Accounts|>Bill Amount|||"
                                               "<ItemName|<ItemCode|>Qty|>Tax %|>Taxable|>Tax |>ICessOntax|>Discount|>Amount|"),
                                Shares({0, 0, 0, 0, 0.08, 0.08, 0.08, 0.2, 0.08, 0.08, 0.08, 0.08, 0, 0, 0.2}, 0.08, 15, 22, {0, 0, 0, 0}),
                                {8, 9, 10, 11, 16, 17, 18, 19, 20, 21, 22}, QStringLiteral("3,4")));
}

std::optional<sales::SalesPaper> taxModePaper(const ReportRequest& r, const Side& side)
{
    sales::SalesPaper p;
    p.report = QStringLiteral("rptPurchaseDaybookDetailCatwise");
    // Only the part up to the period is capitalised; the payment mode, tax mode and kind texts
    // follow as chosen.
    p.heading = (QStringLiteral("%1 Return DayBook Detail %2from ").arg(side.sales ? "Sales" : "Purchase", side.sales ? "" : " ") + Period(r))
                    .toUpper() +
                QStringLiteral("\rMOP: ") + Text(r, kOptMopText) + QStringLiteral(" Tax :") + Text(r, kOptTaxMode) +
                QStringLiteral("  VchType : ") + Text(r, kOptKindText);
    p.query = taxModeQuery(r, side);
    return p;
}

// One party's returns with their lines (sales: every party when none is chosen).
ReportQuery partyQuery(const ReportRequest& r, const Side& side)
{
    ReportQuery q;
    q.params << side.kind;
    // The null ENTRYTAX holds column 7 of the grid, which has a blank heading and no width. Taking
    // it out would shift each later heading and total by one.
    q.sql = QStringLiteral("SELECT sj.VchDate AS \"StockDate\", sj.VchDate AS \"InvDate\", sj.VchNo AS \"InvNo\", l.LAliasName AS \"LAliasName\", "
                           "NULL AS \"ENTRYTAX\", sj.otherDisc AS \"Discount\", sj.ItemDiscountTotal AS \"ItemDiscountTotal\", "
                           "sj.OtherExp AS \"OtherExp\", sj.Accounts AS \"Accounts\", sj.CashDiscount AS \"CashDiscount\", "
                           "sj.RoundOff AS \"RoundOff\", sj.Amount AS \"BillAmount\", sj.VchNo AS \"VchNo\", sj.VchID AS \"VchId\" "
                           "FROM tblStockJournal sj JOIN tblLedger l ON sj.LedgerID = l.LID WHERE sj.VchType = ?");
    // Purchases always bind the party, so with none chosen the condition asks for ledger 0; sales
    // leave the condition out and list every party.
    q.sql += PartyFilter(r, q.params, !side.sales);
    q.sql += MopFilter(r, q.params);
    q.sql += QStringLiteral(" AND ") + PeriodBetween(r, QStringLiteral("sj.VchDate"), q.params) +
             QStringLiteral(" ORDER BY sj.VchDate, sj.VchID");
    ChildQuery c;
    c.params << side.kind;
    // Quantity and rate come from the side's own columns under shared names, so one layout and one
    // printed form can serve both. MRP is selected for sales only, which moves the columns after
    // it one place to the right.
    c.sql = QStringLiteral("SELECT 'OpenTrans' AS \"opentype\", d.VchID AS \"tempid\", sj.VchType AS \"vchtype\", d.VchID AS \"VchID\", "
                           "sj.VchNo AS \"InvNo\", i.ItemCode AS \"ItemCode1\", i.ItemCode AS \"ItemCode\", i.ItemName AS \"ItemName\", ") +
            side.qty + QStringLiteral(" AS \"Qty\", ") + side.rate + QStringLiteral(" AS \"Rate\", ") +
            (side.sales ? QStringLiteral("d.MRP AS \"MRP\", ") : QString()) +
            QStringLiteral("d.TaxPer AS \"TaxPer\", d.iTaxableAmount AS \"TaxableAmount\", d.TaxAmount AS \"TaxAmount\", "
                           "d.iNetAmount AS \"NetAmount\", d.iNetAmount AS \"Amount\"") +
            ReturnLines() + QStringLiteral("WHERE sj.VchType = ?");
    c.sql += PartyFilter(r, c.params, !side.sales);
    if (side.sales)
        c.sql += MopFilter(r, c.params);
    // The lines sort by date and voucher id like the vouchers above, without the voucher number,
    // because reading by parent needs both statements in the same voucher order.
    c.sql += QStringLiteral(" AND ") + PeriodBetween(r, QStringLiteral("sj.VchDate"), c.params) +
             QStringLiteral(" ORDER BY sj.VchDate, d.VchID, i.ItemCode, d.ID");
    c.parentColumns = {QStringLiteral("VchId")};
    c.childColumns = {QStringLiteral("VchID")};
    c.byParent = true;
    q.child = std::move(c);
    return q;
}

QString partyTitle(const ReportRequest& r, const Side& side)
{
    return (QStringLiteral("%1 Return DayBook Detail Customer wise from ").arg(side.sales ? "Sales" : "Purchase") + Period(r)).toUpper() +
           QStringLiteral("MOP :") + Text(r, kOptMopText);
}

ReportTable partyDetail(sd::Db& db, const ReportRequest& r, const Side& side)
{
    // The net amount is heading 28 for sales and 27 for purchases, which have no MRP column.
    // Totals therefore run over 8 to 14 for the voucher's amounts and from Qty at 22 up to this
    // column for the lines.
    const int net = side.sales ? 28 : 27;
    std::vector<int> totals = sales::Columns(8, 14);
    for (const int c : sales::Columns(22, net))
        totals.push_back(c);
    const QString items = side.sales ? QStringLiteral("<ItemCode|<ItemName|>Qty|>Rate|>MRP|>TaxPer|>TaxableAmount|>Tax Amount|>NetAmount|")
                                     : QStringLiteral("<ItemCode|<ItemName|>Qty|>Rate|>TaxPer|>TaxableAmount|>Tax Amount|>NetAmount|");
    const QString head = side.sales ? QStringLiteral("||||<VchDate|<VchNo|<Party||") : QStringLiteral("||||<InvDate|<InvNo|<Party||");
    return LaidOut(db, partyQuery(r, side), r, partyTitle(r, side),
                   ShapedLayout(14,
                                head + QStringLiteral(">Discount|>ItemDiscountTotal|>Other Expense|>Accounts|>CashDiscount|>RoundOff|"
                                                      ">Bill Amount||||||") +
                                    items,
                                Shares(Shares({0, 0, 0, 0, 0.1, 0.08, 0.2, 0}, 0.08, 8, 14, {0, 0, 0, 0, 0, 0.2, 0.2}), 0.08, 22, net, {0, 0}),
                                totals, QStringLiteral("3,4")));
}

std::optional<sales::SalesPaper> partyPaper(const ReportRequest& r, const Side& side)
{
    sales::SalesPaper p;
    p.report = QStringLiteral("rptPurchaseDaybookDetail");
    p.heading = partyTitle(r, side);
    p.query = partyQuery(r, side);
    return p;
}

}  // namespace

std::vector<Report> DayBookReports()
{
    std::vector<Report> out;
    for (const bool sales : {true, false}) {
        // The lambdas below copy the side because they outlive this loop turn: they are kept in
        // the report list and called when a report is shown.
        const Side side = SideOf(sales);
        const QString front = side.kind;
        out.push_back({front + QStringLiteral(" DayBook Detail"), [side](sd::Db& db, const ReportRequest& r) { return taxModeDetail(db, r, side); },
                       [side](const ReportRequest& r) { return taxModePaper(r, side); }});
        out.push_back({front + (sales ? QStringLiteral(" DayBook Detail Customer wise") : QStringLiteral(" DayBook Detail Supplier wise")),
                       [side](sd::Db& db, const ReportRequest& r) { return partyDetail(db, r, side); },
                       [side](const ReportRequest& r) { return partyPaper(r, side); }});
        out.push_back({front + QStringLiteral(" DayBook"), [side](sd::Db& db, const ReportRequest& r) { return dayBook(db, r, side); },
                       [side](const ReportRequest& r) { return dayBookPaper(r, side); }});
    }
    return out;
}

}  // namespace returns

namespace {

const std::vector<returns::Report>& allReports()
{
    // The list is built on first use and not changed afterwards, so the pointers that reportOf
    // returns stay valid while the program runs.
    static const std::vector<returns::Report> all = [] {
        std::vector<returns::Report> r = returns::DayBookReports();
        // The loop keeps the returned vector alive until it ends, so its elements can be moved out
        // instead of copying their functions.
        for (returns::Report& s : returns::SummaryReports())
            r.push_back(std::move(s));
        return r;
    }();
    return all;
}

const returns::Report* reportOf(const QString& key)
{
    // Keys are compared whole and case-sensitively; a group's caption or an unknown key gives
    // null, which DispatchReturn turns into no result.
    for (const returns::Report& r : allReports())
        if (r.key == key)
            return &r;
    return nullptr;
}

}  // namespace

// Caption and key are joined without a space. The summaries cut the caption off again by its
// length to get their headings, so a separator added here would show up in them.
QString ReturnKind(const QString& key) { return QLatin1String(kReturnCaption) + key; }

QStringList ReturnVoucherKinds(int kindIndex)
{
    // Petty sales are listed under two spellings, so vouchers stored under either are found. Index
    // 0 and any index without a case of its own fall to the default, which leaves out quotations.
    switch (kindIndex) {
    case 1:
        return {QStringLiteral("Sales")};
    case 2:
        return {QStringLiteral("PettySales"), QStringLiteral("Petty Sales")};
    case 3:
        return {QStringLiteral("Quotation")};
    default:
        return {QStringLiteral("Sales"), QStringLiteral("PettySales"), QStringLiteral("Petty Sales")};
    }
}

QStringList ReturnKeys()
{
    QStringList keys;
    for (const returns::Report& r : allReports())
        keys << r.key;
    return keys;
}

std::optional<SelectorShow> DispatchReturn(const ReturnChoices& c)
{
    const returns::Report* report = reportOf(c.key);
    if (!report)
        return std::nullopt;
    SelectorShow s;
    // This refers to the request inside the result, so what is filled in below is already part of
    // what is returned.
    ReportRequest& r = s.request;
    r.kind = ReturnKind(c.key);
    r.title = c.caption;
    r.from = c.from;
    r.to = c.to;
    // The kind choice restricts no return: the display's nested statements take it.
    if (c.key != QLatin1String("Purchase Return DayBook"))
        r.vchTypes.names = ReturnVoucherKinds(c.kindIndex);
    r.options.insert(QLatin1String(kOptReportName), c.caption);
    r.options.insert(QLatin1String(kOptKindText), c.kindText);
    r.options.insert(QLatin1String(kOptMopText), c.mop);
    // The text is passed on for headings even when it is "All", but the filter option is set only
    // for a real choice. MopFilter then adds no condition for index 0.
    if (c.mopIndex > 0)
        r.options.insert(QLatin1String(kOptMop), c.mop);
    // A detail report always needs a tax mode, as its query binds one. A statement treats index 0
    // as every mode and leaves the option out, which taxQuery tests for.
    const bool statement = c.key.endsWith(QLatin1String("Tax Statement"));
    if (!statement || c.taxModeIndex > 0)
        r.options.insert(QLatin1String(kOptTaxMode), c.taxMode);
    if (statement && c.taxPercentIndex > 0)
        r.options.insert(QLatin1String(kOptTaxPercent), c.taxPercent.trimmed().toDouble());
    // The text is for headings; filtering uses the id alone. An id below 0 is stored as 0, which
    // PartyFilter skips unless it is told to apply always.
    r.options.insert(QLatin1String(kOptParty), c.searchText);
    // The item-wise summaries take the party only while the box shows one.
    if (!c.key.endsWith(QLatin1String("Item wise Summary")) || !c.searchText.isEmpty())
        r.options.insert(QLatin1String(kOptPartyId), c.searchId > 0 ? c.searchId : 0);
    r.options.insert(QLatin1String(kOptSummary), c.summary);
    // The paper is built last because its builder reads the kind and options set above. Without
    // plain paper, or for a report with no paper function, it stays unset.
    if (c.plainPaper && report->paper)
        s.paper = report->paper(r);
    return s;
}

void RegisterReturnReports()
{
    // The kind is made by the same function that DispatchReturn uses, so a dispatched request
    // names a report defined here.
    for (const returns::Report& r : allReports())
        sales::DefinePeriodReport(ReturnKind(r.key), r.grid);
}

}  // namespace reports::analysis
