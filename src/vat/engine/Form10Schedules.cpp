#include "vat/engine/Form10Schedules.h"

#include "books/VchTypeClass.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "reports/engine/GridOps.h"
#include "reports/statements/StatementKit.h"

#include <QSet>
#include <functional>

namespace vat {

using reports::ReportTable;
using reports::statements::Amount;
using reports::statements::ColumnTotals;
using reports::statements::TaxSide;

namespace {

// The fixed kinds whose bills are sales, and the parent kinds a user's sales type is made under.
constexpr int kSalesKindIds[] = {VchKind::Sales,       VchKind::PettySales,  VchKind::SalesOrder,    VchKind::SalesEnquiry,
                                 VchKind::SalesCash,   VchKind::SalesCredit, VchKind::SalesAdvanced, VchKind::POSBilling};
constexpr int kLastFixedKind = VchKind::SalesAdvanced;

const QStringList kVatTaxTypes = {QStringLiteral("VAT ExDuty"), QStringLiteral("VAT"), QStringLiteral("TaxOnMRP")};
const QString kCst = QStringLiteral("CST");

// "column IN (?, ?, ?)" over the VAT tax types.
QString vatKinds(const QString& column, sd::Params& p)
{
    p << kVatTaxTypes[0] << kVatTaxTypes[1] << kVatTaxTypes[2];
    return column + QStringLiteral(" IN (?, ?, ?)");
}

// The lines of one voucher side: tables, the date a voucher counts on, the line's rate, amount and tax.
struct Lines {
    QString from, date, rate, amount = QStringLiteral("i.Amount"), tax = QStringLiteral("i.TaxAmount");

    static Lines of(const TaxSide& side)
    {
        return {side.lines + QStringLiteral(" JOIN ") + side.bills + QStringLiteral(" ON b.InvId = i.InvID"), side.date,
                QStringLiteral("i.TaxPer")};
    }
    static Lines journal()
    {
        return {QStringLiteral("tblStockJournalDetail i JOIN tblStockJournal b ON b.VchID = i.VchID"),
                QStringLiteral("b.VchDate"), QStringLiteral("i.TaxPer")};
    }
};

// One kind of a schedule: which lines it counts (a condition with its values) and how it groups.
struct Kind {
    QString where;
    sd::Params params;
    bool byCategory = false;
    bool amountCodes = false;  // commodity and schedule written through the amount format
};

// The grouped read of one kind: commodity (or category), schedule, rate, turnover, tax and taxable
// turnover (the tax over the rate: what the tax was charged on).
QString kindSql(const Lines& l, const Kind& k)
{
    const QString taxable =
        QStringLiteral("SUM(CASE WHEN %1 > 0 THEN %2 / %1 * 100 ELSE 0 END) AS TaxableTurnover").arg(l.rate, l.tax);
    const QString sums = QStringLiteral("%1 AS RateOfTax, SUM(%2) AS TotalTurnOver, SUM(%3) AS TotalTax, %4")
                             .arg(l.rate, l.amount, l.tax, taxable);
    const QString from = l.from + QStringLiteral(" JOIN tblItemMaster m ON m.ItemID = i.ItemId");
    const QString when = QStringLiteral(" AND %1 >= ? AND %1 < ?").arg(l.date);
    if (k.byCategory)
        return QStringLiteral("SELECT c.Category AS Commodity, '' AS ScheduleNo, %1 FROM %2 JOIN tblCategories c ON "
                              "c.CategoryID = m.CategoryID WHERE %3%4 GROUP BY c.Category, %5 ORDER BY c.Category, %5")
            .arg(sums, from, k.where, when, l.rate);
    return QStringLiteral("SELECT m.CommCode AS Commodity, m.ScheduleNo AS ScheduleNo, %1 FROM %2 WHERE %3%4 GROUP BY "
                          "m.CommCode, m.ScheduleNo, %5 ORDER BY COALESCE(m.CommCode, ''), COALESCE(m.ScheduleNo, ''), %5")
        .arg(sums, from, k.where, when, l.rate);
}

// A kind's read over the period: its last day counted whatever time a voucher carries.
Statement kindStatement(const Lines& lines, const Kind& kind, const Period& period)
{
    sd::Params p = kind.params;
    p << period.from << period.dayAfter();
    return {kindSql(lines, kind), p};
}

// A code written through the amount format: a number shows with the company's decimals, a text as it is.
QString amountCode(const QString& text)
{
    double v = 0;
    return !text.trimmed().isEmpty() && fig::parse(text, v, false) ? Amount(v) : text;
}

// Fills a schedule grid kind by kind (its heading row and empty rows already there): a row per
// group, a "Sub total" row per kind, an empty row between kinds. Returns the kinds' tax
// collected (column 8) as shown; throws what a read throws, the grid keeping what it has.
double fillKinds(sd::Db& db, ReportTable& t, const Lines& lines, const QVector<Kind>& kinds, const Period& period)
{
    double tax = 0;
    int row = 1;
    for (int k = 0; k < kinds.size(); ++k) {
        const Kind& kind = kinds[k];
        if (k > 0)
            ++row;
        ColumnTotals sums;
        const Statement st = kindStatement(lines, kind, period);
        db.each(st.first, st.second, [&](const sd::Row& r) {
            t.insertRow(++row);
            const QString commodity = r.text(QStringLiteral("Commodity")), schedule = r.text(QStringLiteral("ScheduleNo"));
            t.setText(row, 1, kind.amountCodes ? amountCode(commodity) : commodity);
            t.setText(row, 2, kind.amountCodes ? amountCode(schedule) : schedule);
            t.setText(row, 3, mdlMain::FormatNumber(r.num(QStringLiteral("RateOfTax")), QStringLiteral("#0.0")));
            // A rate below one percent is taken as exempt: its whole turnover is claimed.
            const bool exempt = reports::LeadingNumber(t.text(row, 3)) < 1;
            const double total = r.num(QStringLiteral("TotalTurnOver")), taxable = r.num(QStringLiteral("TaxableTurnover"));
            sums.put(t, row, 4, Amount(exempt ? total : taxable));
            sums.put(t, row, 5, exempt ? Amount(total) : QString());
            sums.put(t, row, 6, Amount(taxable));
            sums.put(t, row, 7, Amount(r.num(QStringLiteral("TotalTax"))));
            sums.put(t, row, 8, Amount(r.num(QStringLiteral("TotalTax"))));
            return true;
        });
        t.insertRow(++row);
        t.setText(row, 0, QStringLiteral("Sub total"));
        t.style(row, 0).bold = true;
        for (int c = 4; c <= 8; ++c)
            t.setText(row, c, Amount(sums.total(c).value_or(0)));
        tax += reports::LeadingNumber(t.text(row, 8));
    }
    return tax;
}

ReportTable emptyGrid(const QString& columns, int emptyRows)
{
    ReportTable t;
    t.setColumnCount(9);
    t.setFormatString(columns);
    t.setRowCount(1 + emptyRows);
    return t;
}

QStringList numbered(const QString& head, const QStringList& kinds)
{
    QStringList out{head};
    for (const QString& k : kinds)
        out << QChar(0x00A0) + k;
    return out;
}

Kind journalKind(const char* type)
{
    return {QStringLiteral("b.VchType = ?"), {QString::fromLatin1(type)}};
}

QVector<Kind> salesKinds(sd::Db& db, const Form10Options& options);
QVector<Kind> purchaseKinds(sd::Db& db, const Form10Options& options);
const QVector<Kind> kNoteKinds = {journalKind("Purchase Return"), journalKind("Sales Return")};
const QVector<Kind> kTransferKinds = {journalKind("Delivery Note"), journalKind("Receipt Note")};

}  // namespace

reports::VoucherTypeFilter SalesKinds(sd::Db& db)
{
    reports::VoucherTypeFilter f;
    QSet<QString> parents;
    QVector<int> ids(std::begin(kSalesKindIds), std::end(kSalesKindIds));
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT VchTypeID, VchType, ParentID FROM tblVchType ORDER BY VchTypeID"))) {
        const int id = r.integer(QStringLiteral("VchTypeID"));
        if (ids.contains(id)) {
            f.names << r.text(QStringLiteral("VchType"));
            parents << r.text(QStringLiteral("ParentID")).remove(u' ').toUpper();
        }
    }
    // A user's type counts with the kind it was made under.
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT VchType, ParentID FROM tblVchType WHERE VchTypeID > ? ORDER BY VchTypeID"),
                                    {kLastFixedKind}))
        if (parents.contains(r.text(QStringLiteral("ParentID")).remove(u' ').toUpper()))
            f.names << r.text(QStringLiteral("VchType"));
    return f;
}

namespace {

QVector<Kind> salesKinds(sd::Db& db, const Form10Options& options)
{
    const reports::VoucherTypeFilter sales = SalesKinds(db);
    auto uncancelledSales = [&](sd::Params& p) {
        return sales.condition(QStringLiteral("b.VchType"), p) + QStringLiteral("b.Cancelled = 0");
    };
    QVector<Kind> kinds;
    // Own goods: the VAT bills of the sales kinds, not cancelled.
    Kind own;
    own.where = vatKinds(QStringLiteral("b.TaxType"), own.params) + QStringLiteral(" AND ");
    if (options.category)
        own.where = QStringLiteral("m.IntLocal = 0 AND ") + own.where;
    own.where += uncancelledSales(own.params);
    own.byCategory = options.category;
    own.amountCodes = true;
    kinds << own;
    Kind second;
    second.where = vatKinds(QStringLiteral("b.TaxType"), second.params);
    if (options.category) {
        // Goods kept apart in the item master, of uncancelled sales only.
        second.where = QStringLiteral("m.IntLocal = 1 AND ") + second.where + QStringLiteral(" AND ") +
                       uncancelledSales(second.params);
        second.byCategory = true;
    } else {
        second.where += QStringLiteral(" AND b.VchType = ?");
        second.params << KindName(db, VchKind::PettySales, "Petty Sales");
    }
    kinds << second;
    // Interstate: the CST bills of the sales kinds, not cancelled (a quotation is no turnover).
    Kind interstate;
    interstate.where = QStringLiteral("b.TaxType = ? AND ");
    interstate.params << kCst;
    interstate.where += uncancelledSales(interstate.params);
    kinds << interstate;
    return kinds;
}

QVector<Kind> purchaseKinds(sd::Db& db, const Form10Options& options)
{
    QVector<Kind> kinds;
    for (int k = 0; k < 2; ++k) {
        Kind kind;
        kind.where = vatKinds(QStringLiteral("b.TaxType"), kind.params);
        if (options.category) {
            kind.where = QStringLiteral("m.IntLocal = %1 AND ").arg(k) + kind.where;
            kind.byCategory = true;
        } else {
            kind.where += QStringLiteral(" AND b.VchType = ?");
            kind.params << (k == 0 ? KindName(db, VchKind::Purchase, "Purchase")
                                   : KindName(db, VchKind::LocalPurchase, "Local Purchase"));
        }
        kinds << kind;
    }
    kinds << Kind{QStringLiteral("b.TaxType = ?"), {kCst}};
    return kinds;
}

// A schedule of stock journal vouchers: their kinds by voucher type, commodity form only.
ReportTable journalSchedule(sd::Db& db, ReportTable t, const QVector<Kind>& kinds, const Period& period)
{
    try {
        fillKinds(db, t, Lines::journal(), kinds, period);
    } catch (const std::exception& e) {
        TellStep(e);
    }
    return t;
}

}  // namespace

QVector<Statement> Form10Statements(sd::Db& db, const Period& period, const Form10Options& options)
{
    QVector<Statement> out;
    auto add = [&](const Lines& lines, const QVector<Kind>& kinds) {
        for (const Kind& k : kinds)
            out.push_back(kindStatement(lines, k, period));
    };
    add(Lines::of(TaxSide::of(false)), salesKinds(db, options));
    out << BillSeriesStatement(KindName(db, VchKind::Sales, "Sales"), period)
        << BillSeriesStatement(KindName(db, VchKind::PettySales, "Petty Sales"), period);
    add(Lines::journal(), kNoteKinds);
    add(Lines::of(TaxSide::of(true, options.purchaseStockDate)), purchaseKinds(db, options));
    out << TransferStatements(period);
    return out;
}

QVector<Statement> TransferStatements(const Period& period)
{
    QVector<Statement> out;
    for (const Kind& k : kTransferKinds)
        out.push_back(kindStatement(Lines::journal(), k, period));
    return out;
}

QStringList SalesKindLines()
{
    return numbered(QStringLiteral(" Nature of Transaction"),
                    {"1. Local Sales (Own Goods)", "2. Local Sales (Petty Sales)", "3.Interstate Sales", "4.Export Sales",
                     "5. Local disposal otherwise as sale"});
}
QStringList DebitNoteKindLines()
{
    return numbered(QStringLiteral(" Nature of Transaction"), {"1. Debit Note (Purchase Return)", "2. Credit Note (Sales Return)"});
}
QStringList PurchaseKindLines()
{
    return numbered(QStringLiteral(" Nature of Transaction "),
                    {"1. Purchase (Own Goods)", "2. Local Purchase (Own Goods)", "3. CST Purchase ", "4  Imports"});
}
QStringList TransferKindLines()
{
    return numbered(QStringLiteral(" Nature of Transaction"),
                    {"1. Delivery Note (Stock transfer Out)", "2. Receipt Note (Stock transfer In)"});
}

ReportTable EmptySalesGrid()
{
    return emptyGrid(QStringLiteral(".       |<Commodity |< Schedule with entry or RNR Goods |> Rate of Tax |> Total Turnover "
                                    "|> Exemption claimed |>Taxable Turnover |> Output Tax Due |> Output Tax Collected"),
                     7);
}
ReportTable EmptyDebitNoteGrid()
{
    return emptyGrid(QStringLiteral(".       |<Commodity |< Schedule with entry or RNR Goods |> Rate of Tax |> Total Amount|> "
                                    "Exempted |> Taxable Turnover |> Tax Amount |>  Tax Eligible "),
                     7);
}
ReportTable EmptyPurchaseGrid()
{
    return emptyGrid(QStringLiteral(" |<Commodity |< Schedule with entry or RNR Goods |> Rate of Tax |> Purchase Value |> "
                                    "Exemption claimed |>Taxable Turnover |> TaxPaid On Purchase |> InputTax Eligible for set of"),
                     5);
}
ReportTable EmptyTransferGrid()
{
    // Its rows fill the nine columns of every schedule; the four beyond the turnover are named as the sales grid's.
    return emptyGrid(QStringLiteral(".       |<Commodity |< Schedule with entry or RNR Goods |> Rate of Tax |> Total Turnover "
                                    "|> Exempted |> Taxable Turnover |> Tax Amount |> Tax Amount "),
                     7);
}

SalesSchedule FillSalesDisposals(sd::Db& db, const Period& period, const Form10Options& options)
{
    SalesSchedule out;
    out.grid = EmptySalesGrid();
    try {
        const double tax = fillKinds(db, out.grid, Lines::of(TaxSide::of(false)), salesKinds(db, options), period);
        out.outputTax = Amount(tax);
        out.billNos1 = BillSeries(db, KindName(db, VchKind::Sales, "Sales"), period, QStringLiteral("Sales BIll Series From  "));
        out.billNos2 = PettySalesSeries(db, period);
    } catch (const std::exception& e) {
        TellStep(e);
    }
    return out;
}

ReportTable FillDebitCreditNotes(sd::Db& db, const Period& period)
{
    return journalSchedule(db, EmptyDebitNoteGrid(), kNoteKinds, period);
}

PurchaseSchedule FillPurchases(sd::Db& db, const Period& period, const Form10Options& options)
{
    PurchaseSchedule out;
    out.grid = EmptyPurchaseGrid();
    try {
        const double tax = fillKinds(db, out.grid, Lines::of(TaxSide::of(true, options.purchaseStockDate)),
                                     purchaseKinds(db, options), period);
        out.inputTax = Amount(tax);
    } catch (const std::exception& e) {
        TellStep(e);
    }
    return out;
}

ReportTable FillStockTransfers(sd::Db& db, const Period& period)
{
    return journalSchedule(db, EmptyTransferGrid(), kTransferKinds, period);
}

Form10Fill FillForm10(sd::Db& db, const Period& period, const Form10Options& options)
{
    period.dayAfter();  // a period no report can read is refused before any schedule is read
    Form10Fill f;
    f.sales = FillSalesDisposals(db, period, options);
    f.notes = FillDebitCreditNotes(db, period);
    f.purchases = FillPurchases(db, period, options);
    f.transfers = FillStockTransfers(db, period);
    return f;
}

}  // namespace vat
