/*
 * Turns a choice made in the stock movement window into a request, and computes the grid for that
 * request from the stock journal or, for repacking, from the purchase tables. One table of keys
 * and functions drives both registration and dispatch, so a report is known to both or to neither.
 * Dispatch fills the request's period and options; the report functions later read them back,
 * build SQL with bound values and hand it to LaidOut with a title and a layout. Throughout, the
 * values in params must be appended in the order their question marks stand in the SQL.
 */
#include "reports/analysis/StockMovementReports.h"

namespace reports::analysis {

namespace {

using sales::Dated;
using sales::GridLayout;
using sales::Id;
using sales::LaidOut;
using sales::Period;
using sales::Text;

// These are the stored kind texts, written without a space. The voucher type text "Delivery Note"
// or "Receipt Note", with a space, is a different value, and some conditions below accept both
// spellings, so the two must not be merged.
const QString kRepacking = QStringLiteral("Repacking");
const QString kDeliveryNote = QStringLiteral("DeliveryNote");
const QString kReceiptNote = QStringLiteral("ReceiptNote");

// The stock journal and its lines with their items (sj, d, i).
const char kJournalLines[] =
    " FROM tblStockJournal sj JOIN tblStockJournalDetail d ON sj.VchID = d.VchID JOIN tblItemMaster i ON d.ItemID = i.ItemID ";

// The two literals carry their own spaces, as in "Raw Materials FROM " and " TO ", because nothing
// is put between the text and the dates.
QString fromTo(const ReportRequest& r, const char* upper, const char* lower)
{
    return QLatin1String(upper) + Dated(r.from) + QLatin1String(lower) + Dated(r.to);
}

// " AND i.CategoryID = ?" for a chosen category.
QString category(const ReportRequest& r, sd::Params& p)
{
    // An id of 0 or less means no category was chosen: no condition is added and no value bound,
    // so the SQL and its parameters stay in step.
    const qint64 id = Id(r, kOptCategoryId);
    if (id <= 0)
        return {};
    // The value is bound at the moment the condition is made, so callers must append the returned
    // text before they bind anything that comes later in the statement.
    p << id;
    return QStringLiteral(" AND i.CategoryID = ?");
}

// The two texts a physical stock count is saved under.
QString countKinds(sd::Params& p)
{
    // Two values for the two question marks below. A caller with a separate parent and child
    // statement has to call this once for each, as each has its own parameter list.
    p << QStringLiteral("PhysicalStock") << QStringLiteral("Physical Stock");
    return QStringLiteral("sj.VchType IN (?, ?)");
}

// Repacking's packed products (stock id 0) or the raw materials they consumed (1), over every
// repacking whatever the period.
ReportTable repacking(sd::Db& db, const ReportRequest& r, bool finished)
{
    ReportQuery q;
    q.sql = QStringLiteral("SELECT 'OpenHistory' AS \"opentype\", i.ItemID AS \"ItemID\", '' AS \"vchtype\", i.ItemCode AS \"ItemCode\", "
                           "i.ItemName AS \"ItemName\", SUM(pi.Qty) AS \"Qty\", AVG(pi.PRate * pi.Qty) AS \"Rate\", "
                           "SUM(pi.Amount) AS \"Amount\"");
    // The two extra sums go at the end, as columns 8 and 9, so that quantity, rate and amount stay
    // at 5, 6 and 7 in both forms of the report.
    if (finished)
        q.sql += QStringLiteral(", SUM(p.CostFactor) AS \"CostFactor\", SUM(p.BillAmount) AS \"BillAmount\"");
    q.sql += QStringLiteral(" FROM tblPurchase p JOIN tblPurchaseItem pi ON p.InvID = pi.InvID JOIN tblItemMaster i ON pi.ItemID = i.ItemID "
                            "WHERE pi.StockID = ? AND p.VchType = ? GROUP BY i.ItemID, i.ItemName, i.ItemCode ORDER BY i.ItemName, i.ItemID");
    // The stock id is bound first because its question mark comes before the voucher type's. The
    // period is not bound at all; it appears only in the title.
    q.params << (finished ? 0 : 1) << kRepacking;
    // Shares gives five leading widths and then 0.08 for each of columns 5 to 9, which makes ten
    // widths for the ten columns selected.
    if (finished)
        return LaidOut(db, q, r, fromTo(r, "Finished Products FROM ", " TO "),
                       FlatLayout(QStringLiteral("|||<ItemCode|<ItemName|>Qty|>Rate|>Amount|>CostFactor|>BillAmount"),
                                  Shares({0, 0, 0, 0.2, 0.2}, 0.08, 5, 9), sales::Columns(5, 9)));
    return LaidOut(db, q, r, fromTo(r, "Raw Materials FROM ", " TO "),
                   FlatLayout(QStringLiteral("|||<ItemCode|<ItemName|>Qty|>Rate|>Amount"), {0, 0, 0, 0.2, 0.2, 0.08, 0.08, 0}, {5, 6}));
}

// One row per adjustment line; a line taking stock out shows its quantity and amount below nought.
ReportTable adjustments(sd::Db& db, const ReportRequest& r)
{
    ReportQuery q;
    // Bound before the period, since the voucher type is the first question mark in the WHERE
    // clause.
    q.params << QStringLiteral("Stock Adjustment");
    // The stored amount takes its sign from the quantity. With 2 in, 5 out and an amount of 150,
    // the row shows a quantity of -3 and an amount of -150; with 5 in and 2 out it shows 3 and
    // 150.
    q.sql = QStringLiteral("SELECT 'OpenHistory' AS \"opentype\", i.ItemID AS \"ItemID\", '' AS \"vchtype\", sj.VchNo AS \"VchNo\", "
                           "i.ItemCode AS \"ItemCode\", i.ItemName AS \"ItemName\", (d.QtyIN - d.QtyOut) AS \"Qty\", d.PRate AS \"PRate\", "
                           "d.SRate AS \"SRate\", d.MRP AS \"MRP\", "
                           "d.Amount * CASE WHEN (d.QtyIN - d.QtyOut) > 0 THEN 1 ELSE -1 END AS \"Amount\", "
                           "sj.TaxableAmount AS \"TaxableAmount\"") +
            QLatin1String(kJournalLines) + QStringLiteral("WHERE sj.VchType = ? AND ");
    q.sql += PeriodBetween(r, QStringLiteral("sj.VchDate"), q.params) + QStringLiteral(" ORDER BY sj.VchDate, sj.VchNo, sj.VchID, d.ID");
    // TaxableAmount, column 11, belongs to the voucher and repeats on each of its lines, so a sum
    // would count it more than once; it gets width 0 and stays out of the totals, which cover
    // columns 6 to 10.
    return LaidOut(db, q, r, fromTo(r, "Stock Adjustment DayBook FROM ", " TO "),
                   FlatLayout(QStringLiteral("|||<VchNo|<ItemCode|<ItemName|>Qty|>PRate|>SRate|>MRP|>Amount|>TaxableAmount"),
                              Shares({0, 0, 0, 0.08, 0.2, 0.2}, 0.08, 6, 10, {0}), sales::Columns(6, 10)));
}

// The count lines of the period, with their voucher (detail) or their batch (item).
ReportTable countLines(sd::Db& db, const ReportRequest& r, bool detail)
{
    ReportQuery q;
    q.sql = QStringLiteral("SELECT 'OpenHistory' AS \"opentype\", i.ItemID AS \"ItemID\", '' AS \"vchtype\", ");
    // The two forms order their columns differently, so the captions, widths and totals below must
    // be changed together with the list here. The figures start at column 7 in the detail form,
    // after date, number, code and name, and at column 6 in the item form, after code, name and
    // batch.
    q.sql += detail ? QStringLiteral("sj.VchDate AS \"VchDate\", sj.VchNo AS \"VchNo\", i.ItemCode AS \"ItemCode\", i.ItemName AS \"ItemName\", "
                                     "d.QtyIN AS \"QtyIn\", d.QtyOut AS \"QtyOut\", d.QOH AS \"QOH\", d.Actual AS \"Actual\", ")
                    : QStringLiteral("i.ItemCode AS \"ItemCode\", i.ItemName AS \"ItemName\", d.BatchCode AS \"batchCode\", "
                                     "d.QOH AS \"QOH\", d.Actual AS \"Actual\", d.QtyIN AS \"QtyIn\", d.QtyOut AS \"QtyOut\", ");
    q.sql += QStringLiteral("d.PRate AS \"PRate\", d.Amount AS \"Amount\"") + QLatin1String(kJournalLines) + QStringLiteral("WHERE ");
    // Kinds, then category, then period: each call adds its text and its values together, and this
    // order keeps the question marks and the parameters aligned. The category may add nothing.
    q.sql += countKinds(q.params);
    q.sql += category(r, q.params);
    q.sql += QStringLiteral(" AND ") + PeriodBetween(r, QStringLiteral("sj.VchDate"), q.params) +
             QStringLiteral(" ORDER BY sj.VchDate, sj.VchNo, sj.VchID, d.ID");
    const QString title = fromTo(r, "PHYSICAL STOCK DAYBOOK FROM ", " TO ");
    // Only the detail form has a date column, number 3, so only it passes a date list.
    if (detail)
        return LaidOut(db, q, r, title,
                       FlatLayout(QStringLiteral("|||<VchDate|<VchNo|<ItemCode|<ItemName|>QtyIn|>QtyOut|>QOH|>Actual|>Rate|>Amount"),
                                  Shares({0, 0, 0, 0.2, 0.2}, 0.08, 5, 12), sales::Columns(7, 12), QStringLiteral("3")));
    return LaidOut(db, q, r, title,
                   FlatLayout(QStringLiteral("|||<ItemCode|<ItemName|<BatchCode|<QOH|<Actual|>QtyIn|>QtyOut|>Rate|>Amount"),
                              Shares({0, 0, 0, 0.2, 0.2}, 0.08, 5, 11), sales::Columns(6, 11)));
}

QString categoryTitle(const ReportRequest& r, const char* name)
{
    // The category's name is the list entry's text carried in the request, while the rows are
    // narrowed by the id; the two agree only because dispatch sets both from the same choice. The
    // upper-casing covers the name too.
    return (QLatin1String(name) + Period(r) + QStringLiteral("\r\n Category : ") + Text(r, kOptListCaption)).toUpper();
}

// The lines of the notes of every type of a kind in the period, of the chosen category; the
// category, the kind and the period bound in that order.
ReportQuery noteLines(const ReportRequest& r, const QString& columns, const QString& parentKind, const QString& tail)
{
    ReportQuery q;
    // The condition that always holds lets the category's text, which begins with AND, follow
    // whether or not it is empty. The columns must hold no question mark, since nothing is bound
    // for them.
    q.sql = QStringLiteral("SELECT ") + columns + QLatin1String(kJournalLines) + QStringLiteral("WHERE 1 = 1");
    q.sql += category(r, q.params);
    q.sql += QStringLiteral(" AND ") + OfParentKind(QStringLiteral("sj.VchTypeID"), parentKind, q.params);
    // The tail comes after the last condition, so it can carry a GROUP BY as well as an ORDER BY.
    // It has no way to bind values of its own.
    q.sql += QStringLiteral(" AND ") + PeriodBetween(r, QStringLiteral("sj.VchDate"), q.params) + tail;
    return q;
}

// Every note of a delivery-note type summed per item.
ReportTable deliveryItems(sd::Db& db, const ReportRequest& r)
{
    // In and out are added together, so a note counts with its quantity whichever of the two
    // columns holds it: 0 in and 4 out gives 4, as does 4 in and 0 out.
    const ReportQuery q = noteLines(r,
                                    QStringLiteral("'OpenHistory' AS \"opentype\", i.ItemID AS \"ItemID\", 'Delivery Note' AS \"vchtype\", "
                                                   "i.ItemName AS \"Item\", i.ItemCode AS \"Variety\", SUM(d.QtyIN + d.QtyOut) AS \"Qty\", "
                                                   "AVG(d.PRate * (d.QtyIN + d.QtyOut)) AS \"Rate\", SUM(d.Amount) AS \"Amount\""),
                                    kDeliveryNote, QStringLiteral(" GROUP BY i.ItemID, i.ItemName, i.ItemCode ORDER BY i.ItemName, i.ItemID"));
    return LaidOut(db, q, r, categoryTitle(r, "Delivery Note Item from "),
                   FlatLayout(QStringLiteral("|||<ItemName|<ItemCode|>Qty|>Rate|>Amount"), {0, 0, 0, 0.2, 0.2, 0.1, 0.1, 0.1}, {5, 6, 7}));
}

// Every line of a receipt-note type, as received.
ReportTable receiptItems(sd::Db& db, const ReportRequest& r)
{
    // The NULL column named Rate takes position 3, with an empty caption and width 0. The price
    // shown under the Rate caption is temprate at position 7, and the totals are therefore 6, 7
    // and 8, one further right than in the delivery note report.
    const ReportQuery q = noteLines(r,
                                    QStringLiteral("'OpenHistory' AS \"opentype\", i.ItemID AS \"ItemID\", 'Receipt Note' AS \"vchtype\", "
                                                   "NULL AS \"Rate\", i.ItemName AS \"Item\", i.ItemCode AS \"Variety\", "
                                                   "(d.QtyIN + d.QtyOut) AS \"Qty\", d.PRate AS \"temprate\", d.Amount AS \"Amount\""),
                                    kReceiptNote, QStringLiteral(" ORDER BY i.ItemName, sj.VchDate, sj.VchID, d.ID"));
    return LaidOut(db, q, r, categoryTitle(r, "Receipt Note Item from "),
                   FlatLayout(QStringLiteral("||||<ItemName|<ItemCode|>Qty|>Rate|>Amount"), {0, 0, 0, 0, 0.2, 0.2, 0.1, 0.1, 0.1}, {6, 7, 8}));
}

// The grid and the printed form share the conditions and differ only in the child's columns. The
// paper variant must supply the field names the day book form binds, even where the value is empty
// or NULL.
ReportQuery countDayBookQuery(const ReportRequest& r, bool paper)
{
    DatedVouchers s;
    // The parent and the child are separate statements, so the same condition is built twice, each
    // time into its own parameter list.
    s.parentWhere = countKinds(s.parentParams);
    // On paper the count's narration stands where the day book prints the party; amounts it has none.
    s.childColumns = paper ? QStringLiteral("sj.UserNarration AS \"LAliasName\", '' AS \"MOP\", NULL AS \"TaxAmount\", NULL AS \"Discount\", "
                                            "NULL AS \"OtherExpense\", NULL AS \"BillAmt\"")
                           : QStringLiteral("sj.UserNarration AS \"UserNarration\"");
    s.childWhere = countKinds(s.childParams);
    return DatedVoucherQuery(r, s);
}

QString countDayBookTitle(const ReportRequest& r) { return (QStringLiteral("Physical Stock DayBook from ") + Period(r)).toUpper(); }

ReportTable countDayBook(sd::Db& db, const ReportRequest& r)
{
    // The parent has one column, the date. Once the child's three keys are at 0 to 2, the parent's
    // date is at 3 with width 0, the child's own date at 4, the number at 5 and the narration at
    // 6; hence dates "3,4".
    return LaidOut(db, countDayBookQuery(r, false), r, countDayBookTitle(r),
                   ShapedLayout(1, QStringLiteral("||||<InvDate|<InvNo|>Narration"), {0, 0, 0, 0, 0.1, 0.1, 0.1}, {}, QStringLiteral("3,4")));
}

// Shared by the delivery and receipt day books, where these six columns land at 6 to 11, with the
// amounts at 8 to 11. Adding or reordering one shifts the captions, widths and totals of both. The
// alias l is the party ledger joined by DatedVoucherQuery.
const char kNoteAmounts[] = "l.LAliasName AS \"LAliasName\", sj.MOP AS \"MOP\", sj.TaxAmt AS \"TAXAmount\", sj.otherDisc AS \"Discount\", "
                            "sj.OtherExp AS \"OtherExpense\", sj.Amount AS \"BillAmt\"";

ReportTable deliveryDayBook(sd::Db& db, const ReportRequest& r)
{
    // Parent and child use the same condition, so a date is listed for the same voucher types as
    // the notes shown under it.
    DatedVouchers s;
    s.parentWhere = OfParentKind(QStringLiteral("sj.VchTypeID"), kDeliveryNote, s.parentParams);
    s.childColumns = QLatin1String(kNoteAmounts);
    s.childWhere = OfParentKind(QStringLiteral("sj.VchTypeID"), kDeliveryNote, s.childParams);
    return LaidOut(db, DatedVoucherQuery(r, s), r, (QStringLiteral("Delivery Note DayBook from ") + Period(r)).toUpper(),
                   ShapedLayout(1, QStringLiteral("||||<InvDate|<InvNo|<Party|<MOP|>Tax Amt|>Discount|>Other Exp|>Bill Amt"),
                                {0, 0, 0, 0, 0.1, 0.1, 0.2, 0.1, 0.1, 0.1, 0.1, 0.1}, sales::Columns(8, 11), QStringLiteral("3,4")));
}

// The dates come from notes of every receipt-note type with lines; the vouchers under them are
// the "Receipt Note" type's with lines.
ReportTable receiptDayBook(sd::Db& db, const ReportRequest& r)
{
    DatedVouchers s;
    s.parentWhere = OfParentKind(QStringLiteral("sj.VchTypeID"), kReceiptNote, s.parentParams);
    s.withLines = true;
    s.childColumns = QLatin1String(kNoteAmounts);
    s.childParams << QStringLiteral("Receipt Note");
    // EXISTS tests for a line without joining the lines, so a note with three lines is still one
    // row. A line whose item is not in the item master does not count. The aliases d and i are
    // local to the subquery.
    s.childWhere = QStringLiteral("sj.VchType = ? AND EXISTS (SELECT 1 FROM tblStockJournalDetail d JOIN tblItemMaster i ON d.ItemID = i.ItemID "
                                  "WHERE d.VchID = sj.VchID)");
    return LaidOut(db, DatedVoucherQuery(r, s), r, (QStringLiteral("Receipt Note DayBook \r\n from ") + Period(r)).toUpper(),
                   ShapedLayout(1, QStringLiteral("||||<VchDate|<VchNo|<Party|<MOP|>TaxAmount|>Discount|>OtherExp|>BillAmount"),
                                {0, 0, 0, 0, 0.1, 0.1, 0.2, 0.08, 0.1, 0.1, 0.1, 0.1}, sales::Columns(8, 11), QStringLiteral("3,4")));
}

// One party's notes with their lines. The vouchers are of the kind's two texts (delivery) or of
// every type of the kind (receipt); their lines of every type of the kind (delivery) or of the two
// texts (receipt): a note is listed where both hold.
ReportTable partyNotes(sd::Db& db, const ReportRequest& r, bool delivery)
{
    const QString parentKind = delivery ? kDeliveryNote : kReceiptNote;
    const QString name = delivery ? QStringLiteral("Delivery Note") : QStringLiteral("Receipt Note");
    // Dispatch refuses a party-wise report without a party, so a request built there has an id
    // above 0 here.
    const qint64 party = Id(r, kOptPartyId);
    ReportQuery q;
    // These ten columns are the count given to ShapedLayout below. Several are NULL or 0 and get
    // width 0 in the layout; they still hold their positions, so dropping one would shift
    // everything after it.
    q.sql = QStringLiteral("SELECT NULL AS \"stockdate\", sj.VchDate AS \"InvDate\", sj.VchNo AS \"vchno\", l.LAliasName AS \"LAliasName\", "
                           "NULL AS \"EntryTax\", sj.OtherDisc AS \"Discount\", 0 AS \"OtherExpense\", 0 AS \"BillAmount\", "
                           "sj.VchNo AS \"InvNo\", sj.VchID AS \"InvId\" FROM tblStockJournal sj JOIN tblLedger l ON sj.LedgerID = l.LID WHERE ");
    if (delivery) {
        q.params << name << parentKind;
        q.sql += QStringLiteral("sj.VchType IN (?, ?)");
    } else {
        q.sql += OfParentKind(QStringLiteral("sj.VchTypeID"), parentKind, q.params);
    }
    // The party follows the kind's values and precedes the period. Both branches above have bound
    // their values by now, two texts or one parent kind.
    q.params << party;
    q.sql += QStringLiteral(" AND sj.LedgerID = ? AND ");
    q.sql += PeriodBetween(r, QStringLiteral("sj.VchDate"), q.params) + QStringLiteral(" ORDER BY sj.VchDate, sj.VchID");

    ChildQuery c;
    c.sql = QStringLiteral("SELECT 'OpenTrans' AS \"opentype\", d.VchID AS \"vchid\", ");
    c.sql += delivery ? QStringLiteral("sj.VchType AS \"vchtype\", ") : QStringLiteral("'Receipt Note' AS \"vchtype\", ");
    c.sql += QStringLiteral("i.ItemName AS \"ItemName\", i.ItemCode AS \"ItemCode\", d.QtyIN + d.QtyOut AS \"Qty\", 0 AS \"Rate\", "
                            "d.PRate AS \"PRate\", ");
    // The order of tax amount and tax percentage differs between the two kinds. The first of the
    // pair lands at column 18, which has a width, and the second at 19, which has none; so
    // delivery notes show the amount and receipt notes the percentage.
    c.sql += delivery ? QStringLiteral("d.TaxAmount AS \"TaxAmount\", d.TaxPer AS \"TaxPer\", ")
                      : QStringLiteral("d.TaxPer AS \"TaxPer\", d.TaxAmount AS \"TaxAmount\", ");
    c.sql += QStringLiteral("d.Amount AS \"Amount\", d.VchID AS \"InvID\"") + QLatin1String(kJournalLines) + QStringLiteral("WHERE ");
    if (delivery) {
        c.sql += OfParentKind(QStringLiteral("sj.VchTypeID"), parentKind, c.params);
    } else {
        c.params << name << parentKind;
        c.sql += QStringLiteral("sj.VchType IN (?, ?)");
    }
    // Only the party's vouchers are kept: the party spares reading the rest.
    c.params << party;
    c.sql += QStringLiteral(" AND sj.LedgerID = ? AND ");
    c.sql += PeriodBetween(r, QStringLiteral("sj.VchDate"), c.params) + QStringLiteral(" ORDER BY d.VchID, d.ID");
    // Lines are matched to their voucher through these aliases, both of which stand for VchID.
    // Renaming either alias in the SQL means renaming it here.
    c.parentColumns = {QStringLiteral("InvId")};
    c.childColumns = {QStringLiteral("InvID")};
    q.child = std::move(c);

    const QString title = ((delivery ? QStringLiteral("Delivery Note DayBook from ") : QStringLiteral("Receipt Note Party wise from ")) +
                           Period(r) + QStringLiteral("\r\n Supplier : ") + Text(r, kOptParty))
                              .toUpper();
    // Must follow the order in which the child query selects the two tax columns.
    const QString taxes = delivery ? QStringLiteral(">Tax|>Tax %") : QStringLiteral(">Tax %|>Tax");
    return LaidOut(db, q, r, title,
                   ShapedLayout(10,
                                QStringLiteral("||||<VchDate|<VchNo|<Party|>Discount|>Other Exp|>Bill Amt||||<ItemName|<ItemCode|>Qty||>Rate|") +
                                    taxes + QStringLiteral("|>Amount"),
                                {0, 0, 0, 0, 0.1, 0.1, 0.2, 0, 0, 0, 0, 0, 0, 0.2, 0.2, 0.1, 0, 0.1, 0.1, 0, 0.1, 0},
                                sales::Columns(15, 20), QStringLiteral("3,4")));
}

using Compute = ReportTable (*)(sd::Db&, const ReportRequest&);

// The compute member is a plain function pointer, so a lambda in the table cannot capture
// anything; variants of one function are chosen by a constant written in the lambda's body.
struct Report {
    const char* key;
    Compute compute;
};

// The routing of Show, in the order the keys are compared.
const std::vector<Report>& reportsOfWindow()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The order here is also the order StockMovementKeys returns.
    static const std::vector<Report> all = {
        {"Finished Products", [](sd::Db& db, const ReportRequest& r) { return repacking(db, r, true); }},
        {"Raw Materials", [](sd::Db& db, const ReportRequest& r) { return repacking(db, r, false); }},
        {"Stock Adjustment DayBook", adjustments},
        {"Physical Stock DayBook", countDayBook},
        {"Physical Stock Detail", [](sd::Db& db, const ReportRequest& r) { return countLines(db, r, true); }},
        {"Physical Stock Item", [](sd::Db& db, const ReportRequest& r) { return countLines(db, r, false); }},
        {"Delivery Note DayBook", deliveryDayBook},
        {"Delivery Note Item", deliveryItems},
        {"Receipt Note DayBook", receiptDayBook},
        {"Receipt Note PartyWise", [](sd::Db& db, const ReportRequest& r) { return partyNotes(db, r, false); }},
        {"Receipt Note Item", receiptItems},
        {"Delivery Note PartyWise", [](sd::Db& db, const ReportRequest& r) { return partyNotes(db, r, true); }},
    };
    return all;
}

}  // namespace

// Registration and dispatch both form the kind here, which is what makes a dispatched request find
// its report.
QString StockMovementKind(const QString& key) { return QLatin1String(kStockMovementCaption) + key; }

QStringList StockMovementKeys()
{
    QStringList keys;
    for (const Report& r : reportsOfWindow())
        keys << QLatin1String(r.key);
    return keys;
}

// There are three outcomes: nothing for a key this window does not have, a refusal to show as a
// message, or a request, with a paper added in one case. The caller should look at the refusal
// before using the request, which is then only partly filled.
std::optional<SelectorShow> DispatchStockMovement(const AnalysisChoices& c)
{
    // The comparison is exact, including case and spaces.
    if (!StockMovementKeys().contains(c.key))
        return std::nullopt;
    SelectorShow s;
    ReportRequest& r = s.request;
    r.kind = StockMovementKind(c.key);
    r.title = c.caption;
    r.from = c.from;
    r.to = c.to;
    r.options.insert(QLatin1String(kOptReportName), c.caption);
    // Matches both party-wise keys by their ending, so a new key that ends this way will also
    // demand a party.
    if (c.key.endsWith(QLatin1String("PartyWise"))) {
        if (c.searchId <= 0) {
            s.refusal = QStringLiteral("Select a Party");
            return s;
        }
        r.options.insert(QLatin1String(kOptPartyId), c.searchId);
        r.options.insert(QLatin1String(kOptParty), c.searchText);
    }
    // Set for all remaining reports, but read only by those that narrow or title by category: the
    // physical stock detail and item lists and the two note item lists.
    r.options.insert(QLatin1String(kOptCategoryId), c.listId);
    r.options.insert(QLatin1String(kOptListCaption), c.listText);
    // The only report here with a printed form. For the other keys the plain paper choice has no
    // effect and the grid is shown.
    if (c.key == QLatin1String("Physical Stock DayBook") && c.plainPaper) {
        sales::SalesPaper paper;
        paper.report = QStringLiteral("rptSalesDayBook");
        // The heading and the query read the period from the request, so they must be built after
        // from and to are set above.
        paper.heading = countDayBookTitle(r);
        paper.query = countDayBookQuery(r, true);
        s.paper = std::move(paper);
    }
    return s;
}

void RegisterStockMovementReports()
{
    // Registers the grid side only. The printed count day book needs no entry because dispatch
    // hands over its query ready made.
    for (const Report& report : reportsOfWindow())
        sales::DefinePeriodReport(StockMovementKind(QLatin1String(report.key)), report.compute);
}

}  // namespace reports::analysis
