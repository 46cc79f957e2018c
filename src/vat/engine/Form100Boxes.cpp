/*
 * Turns a period's sales and purchase lines into the filled boxes of the VAT 100 return. One SQL
 * pattern groups the lines by tax rate, the rows are sorted into per-rate sums, and the grid
 * builders set those sums out as text beside fixed captions. FillForm100 runs the steps in order,
 * and the transfers' tax must be added to the output tax before the net-tax table is built. The
 * sales and purchase steps report their own errors and leave the results they had not reached
 * unset, which then count as 0 in the totals.
 */
#include "vat/engine/Form100Boxes.h"

#include "books/VchTypeClass.h"
#include "core/Helpers.h"
#include "reports/engine/GridOps.h"
#include "reports/statements/StatementKit.h"
#include "vat/engine/Form10Schedules.h"

namespace vat {

using reports::ReportTable;
using reports::statements::Amount;

namespace {

// The form's rates are compared exactly: any other rate counts only in the totals.
bool is(double rate, double box) { return rate == box; }

// Lines grouped by their rate: the bill value (the line's amount with its tax, what box 2 takes
// the collected tax out of again), the tax, and the turnover the tax was charged on.
QString byRate(const QString& lines, const QString& bills, const QString& where)
{
    // The taxable turnover is worked back from the tax: 27 of tax at 13.5 gives 27 / 13.5 * 100 =
    // 200. The CASE keeps rate 0 out of the division. Each half of the bill value is coalesced by
    // itself, so a line with no tax amount still counts its amount. The placeholders inside the
    // condition come before the two date marks, and the callers' values must follow that order.
    return QStringLiteral("SELECT i.TaxPer AS RateOfTax, SUM(COALESCE(i.Amount, 0) + COALESCE(i.TaxAmount, 0)) AS "
                          "TotalTurnOver, SUM(i.TaxAmount) AS TotalTax, SUM(CASE WHEN i.TaxPer > 0 THEN i.TaxAmount / "
                          "i.TaxPer * 100 ELSE 0 END) AS TaxableTurnover FROM %1 i JOIN %2 b ON b.InvId = i.InvID WHERE %3 "
                          "AND b.InvDate >= ? AND b.InvDate < ? GROUP BY i.TaxPer ORDER BY i.TaxPer")
        .arg(lines, bills, where);
}

// Uncancelled "Sales" bills of the tax types given.
Statement salesStatement(sd::Db& db, const QStringList& taxTypes, const Period& period)
{
    sd::Params p{KindName(db, VchKind::Sales, "Sales")};
    QStringList marks;
    // One mark is written for each tax type, so two types give IN (?,?). An empty list would give
    // IN (), which is not valid SQL in common databases; both lists passed in this file have
    // entries.
    for (const QString& t : taxTypes) {
        marks << QStringLiteral("?");
        p << t;
    }
    // The dates are bound last, as byRate puts its date marks after the condition. The upper bound
    // is exclusive, so a bill stamped with a time on the last day is still inside the period.
    p << period.from << period.dayAfter();
    return {byRate(QStringLiteral("tblSalesItem"), QStringLiteral("tblSales"),
                   QStringLiteral("b.VchType = ? AND b.Cancelled = 0 AND b.TaxType IN (%1)").arg(marks.join(u','))),
            p};
}

const QStringList kVatTypes = {QStringLiteral("VAT"), QStringLiteral("TaxOnMRP")};
const QStringList kCstTypes = {QStringLiteral("CST")};

// The "Purchase" bills of the VAT tax types (a purchase carries no cancelled mark).
Statement purchaseStatement(sd::Db& db, const Period& period)
{
    // The two marks in IN stand for the two entries of kVatTypes, bound by index below; a further
    // VAT type would need both another mark and another value here.
    return {byRate(QStringLiteral("tblPurchaseItem"), QStringLiteral("tblPurchase"),
                   QStringLiteral("b.VchType = ? AND b.TaxType IN (?, ?)")),
            {KindName(db, VchKind::Purchase, "Purchase"), kVatTypes[0], kVatTypes[1], period.from, period.dayAfter()}};
}

SalesByRate readSales(sd::Db& db, const Statement& st)
{
    SalesByRate s;
    db.each(st.first, st.second, [&](const sd::Row& r) {
        const double rate = r.num(QStringLiteral("RateOfTax")), total = r.num(QStringLiteral("TotalTurnOver"));
        const double taxable = r.num(QStringLiteral("TaxableTurnover")), tax = r.num(QStringLiteral("TotalTax"));
        // Added before the rate is looked at, so a row at 12, for example, raises the total and no
        // other figure.
        s.total += total;
        // Rates 0, 1, 4 and 13.5 have exact binary values, which is what makes a plain == on
        // doubles workable here. Exempt sales take the bill value, because the query gives 0 as
        // taxable turnover for rate 0.
        if (is(rate, 0)) {
            s.exempt += total;
        } else if (is(rate, 1)) {
            s.taxable1 += taxable;
            s.tax1 += tax;
        } else if (is(rate, 4)) {
            s.taxable4 += taxable;
            s.tax4 += tax;
        } else if (is(rate, 13.5)) {
            s.taxable135 += taxable;
            s.tax135 += tax;
        }
        return true;
    });
    return s;
}

// A grid of rows x columns, every cell empty.
ReportTable boxGrid(int rows, int cols)
{
    ReportTable t;
    t.setColumnCount(cols);
    t.setRowCount(rows);
    return t;
}

struct Box {
    const char* number;
    const char* caption;
    QString value;
};
// One row of two boxes side by side (a box without a number stays empty).
void put(ReportTable& t, int row, const Box& left, const Box& right = {nullptr, nullptr, {}})
{
    // The pairs hold pointers, so the boxes are not copied. Column 0 starts the left box and
    // column 3 the right one, each filling three columns.
    for (const auto& [box, col] : {std::pair{&left, 0}, std::pair{&right, 3}}) {
        // The test is on the number, not the caption: a box with a number and an empty caption,
        // such as 2.7, is still written.
        if (!box->number)
            continue;
        t.setText(row, col, QString::fromLatin1(box->number));
        t.setText(row, col + 1, QString::fromLatin1(box->caption));
        t.setText(row, col + 2, box->value);
    }
}

// The local and interstate grids share their captions; their boxes are numbered from `major`.
ReportTable salesBoxes(const SalesByRate& s, int major)
{
    // Row 0 and the rows after the sixth box row stay empty. The figures come in already summed,
    // so the same code serves both kinds of sale: with major 9 the boxes run from 9.1 to 9.12,
    // with major 7 from 7.1 to 7.12.
    ReportTable t = boxGrid(11, 6);
    auto box = [major](int minor) { return QStringLiteral("%1.%2").arg(major).arg(minor); };
    const struct {
        const char *caption, *taxLead, *taxTail;
        QString value, tax;
    } rows[] = {
        {"Taxable turnover of sales at  rate of 1% tax", "   Output tax Payable  (relating to Box No.", ")",
         Amount(s.taxable1), Amount(s.tax1)},
        {"Taxable turnover of sales  at rate of 5% tax", "Output tax Payable (relating to Box No.", ")", Amount(s.taxable4),
         Amount(s.tax4)},
        {"Taxable turnover of sales at standard rate of tax of 13.5%", "Output tax Payable  (relating to Box No.", ")",
         Amount(s.taxable135), Amount(s.tax135)},
        {"Taxable turnover of URD purchases (specify rate of tax)", "Purchase tax Payable (relating to Box No.", ")", {}, {}},
        {"Others, if any (please specify)", "Output tax Payable (relating to Box No.", ") ", {}, {}},
        {nullptr, nullptr, nullptr, Amount(s.taxable135 + s.taxable1 + s.taxable4), Amount(s.tax135 + s.tax1 + s.tax4)},
    };
    // Row r holds box r on the left and box r + 6 on the right, so with major 9 the second row
    // pairs 9.2 with 9.8. The tax caption names the left box of its own row.
    for (int k = 0; k < 6; ++k) {
        const int row = k + 1;
        t.setText(row, 0, box(row));
        t.setText(row, 3, box(row + 6));
        t.setText(row, 2, rows[k].value);
        t.setText(row, 5, rows[k].tax);
        // A null caption marks the totals row, whose two texts are put together from box numbers
        // instead of being taken from the table.
        if (rows[k].caption) {
            t.setText(row, 1, QString::fromLatin1(rows[k].caption));
            t.setText(row, 4, QString::fromLatin1(rows[k].taxLead) + box(row) + QString::fromLatin1(rows[k].taxTail));
        } else {
            t.setText(row, 1, QStringLiteral("Total (Box No.%1 to %2)").arg(box(1), box(6)));
            t.setText(row, 4, QStringLiteral("Total Output Tax Payable       (Box No %1 to %2)").arg(box(7), box(11)));
        }
    }
    return t;
}

}  // namespace

ReportTable TurnoverGrid(const SalesByRate& local, double interstateTotal)
{
    ReportTable t = boxGrid(11, 6);
    t.setText(0, 1, QStringLiteral("Local"));
    t.setText(0, 4, QStringLiteral("InterState   : "));
    // Formatted once and used as box text; box 2.6 below reads the same texts back, so it agrees
    // with the figures on the form, rounding included.
    const QString localTax = Amount(local.tax135 + local.tax4 + local.tax1);
    const QString exempt = Amount(local.exempt);
    put(t, 1, {"2", "Total Turnover      (local) ", Amount(local.total)},
        {"3", "Total Turnover   (Interstate/Exports Import / Consignment)", mdlMain::NumberText(interstateTotal)});
    put(t, 2, {"2.1", "Sales return, discounts, labour charges etc. as per Rule 3(2)", {}},
        {"3.1", "Sales return, discounts, labour charges etc. as per Rule 3(2)", QStringLiteral("0")});
    put(t, 3, {"2.2", "Consignment  Sales /c.a.Sales ", QStringLiteral("0")},
        {"3.2", "Stock Transfers  /  Consignment Sales", QStringLiteral("0")});
    // The interstate side's exempt box shows the local exempt sales, as the printed return is filled.
    put(t, 4, {"2.3", "Tax Collected (VAT)", localTax}, {"3.3", "Exempted Sales ", exempt});
    put(t, 5, {"2.4", "Exempted Sales", exempt}, {"3.4", "Direct Exports", {}});
    put(t, 6, {"2.5", "Others", {}}, {"3.5", "Deemed Exports(Against H Form) ", {}});
    put(t, 7, {"2.6", "Taxable Turnover(local) (Box 2 less(Box 2.1 to Box 2.5)", {}}, {"3.6", "InterState   : ", {}});
    put(t, 8, {"2.7", "", {}}, {"3.7", "Sales in Transit(E-1 and E-II)", {}});
    put(t, 9, {"2.8", "", {}}, {"3.8", "Sales in the course of import (High Sea Sales)", {}});
    put(t, 10, {nullptr, nullptr, {}}, {"3.9", "CST Collected", {}});
    // Box 2.6: the total less boxes 2.1 to 2.5 as shown.
    double less = 0;
    // Has to run after rows 1 to 6 are filled, since it reads column 2 of the grid and not the
    // sums. A sale of 200 at 13.5% with 27 of tax plus 100 of exempt sales makes a total of 327;
    // less 27 and 100, box 2.6 shows 200.
    for (int r = 2; r <= 6; ++r)
        less += reports::LeadingNumber(t.text(r, 2));
    t.setText(7, 2, Amount(reports::LeadingNumber(t.text(1, 2)) - less));
    return t;
}

ReportTable LocalSalesGrid(const SalesByRate& local) { return salesBoxes(local, 9); }
ReportTable InterstateGrid(const SalesByRate& cst) { return salesBoxes(cst, 7); }

ReportTable PurchaseBoxGrid(const PurchasesByRate& p)
{
    ReportTable t = boxGrid(12, 6);
    // Unlike the sales grids, the box numbers are written out by hand here, so moving a row means
    // editing its numbers and the captions that refer to them.
    put(t, 1, {"9.1", "Net value of  purchases at 1% tax ", Amount(p.taxable1)},
        {"9.7", "Input tax  (relating to Box No.9.1) ", Amount(p.tax1)});
    put(t, 2, {"9.2", "Net value of purchases at 5 % tax", Amount(p.taxable5)},
        {"9.8", "Input tax (relating to Box No.9.2)", Amount(p.tax5)});
    put(t, 3, {"9.3", "Net value of purchasesat standard rate of tax at 13.5 % tax", Amount(p.taxable135)},
        {"9.9", "Input tax  (relating to Box No.9.3)", Amount(p.tax135)});
    put(t, 4, {"9.4", "Value of URD purchases to the extent used or sold (specify rate of tax)", {}},
        {"9.10", "Input tax  (relating to Box No.9.4)", {}});
    put(t, 5, {"9.5", "Others, if any (please specify)", {}}, {"9.11", "InPut tax (relating to Box No.9.5) ", {}});
    put(t, 6, {"9.6", "Value of VAT exempted goods.", {}});
    put(t, 7, {"9.7", "Purchases from Composition dealer", {}});
    put(t, 8, {"9.8",
               "Value of goods imported and / or  purchased in the course of inter-State trade including E1 and EII  "
               "purchase.",
               {}});
    put(t, 9, {"9.9", "Value of goods received by stock transfer / consignment Transfer", {}});
    // The totals are added from the unrounded sums and formatted once, so they can differ in the
    // last digit from the sum of the boxes shown above them.
    put(t, 10, {"9.10", "Total value of purchases(Total of Box Nos. 9.1 to 9.9)", Amount(p.taxable135 + p.taxable1 + p.taxable5)},
        {"9.16", "Input tax  (relating to  Box No.9.11 to 9.5)", Amount(p.tax5 + p.tax135 + p.tax1)});
    return t;
}

ReportTable NetTaxTable(double outputTax, double inputCredit)
{
    // One box a row in three columns, unlike the other grids; row 0 and the last two rows stay
    // empty.
    ReportTable t = boxGrid(12, 3);
    const struct {
        const char* number;
        const char* caption;
        QString value;
    } rows[] = {
        {"4.1", "Output Tax Payable (Refer Box no.8.3)", Amount(outputTax)},
        {"4.2", "B/f of Previous month", {}},
        {"4.3", "Input tax credit (Refer Box No.11)", Amount(inputCredit)},
        {"4.4", "Tax Payable [Box No.4.1 - (Box No.4.2 + Box No 4.3)]", {}},
        {"4.5", "Tax deducted at source (Certificate Enclosed)", {}},
        {"4.6", "Balance Tax Payable (Box No. 4.4 - Box No. 4.5)", {}},
        {"4.7", "Refund Yes  / No", {}},
        {"4.8", "Credit carried forward Yes / No", {}},
        {"4.9", "Net Tax refund as per Incentive Notification", {}},
    };
    // The bound has to match the number of entries in rows. Each entry goes one row lower than its
    // index, so 4.1 is in row 1.
    for (int k = 0; k < 9; ++k) {
        t.setText(k + 1, 0, QString::fromLatin1(rows[k].number));
        t.setText(k + 1, 1, QString::fromLatin1(rows[k].caption));
        t.setText(k + 1, 2, rows[k].value);
    }
    return t;
}

ReportTable TaxPayLoadTable()
{
    const QStringList captions = TaxPayCaptions();
    // The height follows the caption list, starting at row 0 with no heading row; column 1 is left
    // free for the amounts.
    ReportTable t = boxGrid(static_cast<int>(captions.size()), 2);
    for (int r = 0; r < captions.size(); ++r)
        t.setText(r, 0, captions[r]);
    return t;
}

Form100Sales FillSalesTurnovers(sd::Db& db, const Period& period)
{
    Form100Sales out;
    try {
        // Both reads come before any result is stored, so if either fails the whole step stays
        // unset. A failure in the bill series at the end loses only billNos, as the grids and the
        // tax are stored by then.
        const SalesByRate local = readSales(db, salesStatement(db, kVatTypes, period));
        const SalesByRate cst = readSales(db, salesStatement(db, kCstTypes, period));
        // The interstate sales give only their total to this grid; their tax appears in the
        // interstate grid and is not part of outputTax.
        out.turnover = TurnoverGrid(local, cst.total);
        out.local = LocalSalesGrid(local);
        out.interstate = InterstateGrid(cst);
        // Rounded to the amount format, as the net-tax table shows it.
        out.outputTax = reports::LeadingNumber(Amount(local.tax135 + local.tax1 + local.tax4));
        out.billNos = PettySalesSeries(db, period);
    } catch (const std::exception& e) {
        TellStep(e);
    }
    return out;
}

Form100Purchases FillPurchaseDetails(sd::Db& db, const Period& period)
{
    Form100Purchases out;
    try {
        PurchasesByRate p;
        const Statement st = purchaseStatement(db, period);
        db.each(st.first, st.second, [&](const sd::Row& r) {
            const double rate = r.num(QStringLiteral("RateOfTax"));
            const double taxable = r.num(QStringLiteral("TaxableTurnover")), tax = r.num(QStringLiteral("TotalTax"));
            // Purchases are sorted by 1, 5 and 13.5, where sales use 1, 4 and 13.5. There is no
            // overall sum beside the rates, so the total row of the grid is the sum of these
            // three.
            if (is(rate, 1)) {
                p.taxable1 += taxable;
                p.tax1 += tax;
            } else if (is(rate, 5)) {
                p.taxable5 += taxable;
                p.tax5 += tax;
            } else if (is(rate, 13.5)) {
                p.taxable135 += taxable;
                p.tax135 += tax;
            }
            return true;
        });
        out.grid = PurchaseBoxGrid(p);
        // Rounded through the amount format in the same way as the output tax, so the net-tax
        // table is built from figures as they are printed.
        out.inputTax = reports::LeadingNumber(Amount(p.tax5 + p.tax135 + p.tax1));
    } catch (const std::exception& e) {
        TellStep(e);
    }
    return out;
}

Form100Fill FillForm100(sd::Db& db, const Period& period)
{
    // Called for its exception alone. It stands outside the steps' own catch blocks, so the caller
    // receives the error instead of the user being told of it step by step.
    period.dayAfter();  // a period no report can read is refused before any box is read
    Form100Fill f;
    f.sales = FillSalesTurnovers(db, period);
    // A sales step that stopped early has no tax to give; it counts as 0 and the remaining steps
    // still run.
    f.outputTax = f.sales.outputTax.value_or(0);
    f.purchases = FillPurchaseDetails(db, period);
    f.inputCredit = f.purchases.inputTax.value_or(0);
    // Goods sent out and taken in by transfer carry their tax into the output tax.
    f.transfers = FillStockTransfers(db, period);
    // Must come before NetTaxTable, which turns the figure into text. With 500 of local tax, 40 on
    // transfers and 300 of input tax, box 4.1 shows 540 and box 4.3 shows 300.
    f.outputTax += SubTotalTax(f.transfers);
    f.netTax = NetTaxTable(f.outputTax, f.inputCredit);
    return f;
}

QVector<Statement> Form100Statements(sd::Db& db, const Period& period)
{
    // Uses the same statement builders as the fill steps, so a change to a query or its values
    // shows up here as well. The database is passed to the builders for the voucher type names;
    // the statements themselves are not run here.
    QVector<Statement> out{salesStatement(db, kVatTypes, period), salesStatement(db, kCstTypes, period),
                           BillSeriesStatement(KindName(db, VchKind::PettySales, "Petty Sales"), period),
                           purchaseStatement(db, period)};
    out << TransferStatements(period);
    return out;
}

}  // namespace vat
