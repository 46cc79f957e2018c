// The party-wise tax statement: each customer's sales bills (or each supplier's purchase bills) of
// a period, with a pair of columns (taxable, tax) per rate found in the period, the non-taxable
// amount, and per bill its total tax, cess and amount; a total per party and a grand total. The
// rates come first (a probe per rate, see RatesOfLines) and every line of every party from one
// read, in the parties' order, summed per bill and rate as they come: no read per party.
#include "companydb/steps/Steps.h"
#include "core/AppState.h"
#include "core/db/JitOff.h"
#include "core/db/RowCells.h"
#include "reports/engine/CellText.h"
#include "reports/engine/GridOps.h"
#include "reports/statements/StatementKit.h"
#include "reports/statements/Statements.h"

#include <QHash>
#include <cmath>
#include <map>

namespace reports::statements {

namespace {

constexpr int kFirstFigure = 2;

struct Layout {
    QHash<QString, int> taxableCol;  // rate text -> its taxable (or non-taxable) column
    int totalTax = 0, totalCess = 0, totalBill = 0;
};

// The bills' conditions: the period, the voucher types, the tax type and the party, bound.
QString billsWhere(const TaxSide& side, const ReportRequest& r, const QString& dateColumn, sd::Params& p)
{
    QString where = side.counted + QStringLiteral(" %1 BETWEEN ? AND ? AND ").arg(dateColumn);
    p << r.from << r.to;
    where += r.vchTypes.condition(QStringLiteral("b.VchType"), p);
    // "<ALL>" in any case is every tax type here.
    QString taxType = r.options.value(QLatin1String(kOptTaxType)).toString();
    if (taxType.compare(QLatin1String("<ALL>"), Qt::CaseInsensitive) == 0)
        taxType.clear();
    where += TaxTypeCondition(taxType, QStringLiteral("b.TaxType"), p);
    if (const qint64 party = r.options.value(QLatin1String(kOptLedgerID)).toLongLong(); party != 0) {
        where += QStringLiteral(" b.LedgerID = ? AND ");
        p << party;
    }
    return where + QStringLiteral(" 1 = 1");
}

Layout layColumns(sd::Db& db, ReportTable& t, const TaxSide& side, const ReportRequest& r, const QString& dateColumn,
                  const QString& linesOfPeriod, const sd::Params& span)
{
    Layout l;
    sd::Params p;
    QString where = billsWhere(side, r, dateColumn, p) + QStringLiteral(" AND") + linesOfPeriod;
    p << span;
    where += QStringLiteral(" AND") + BillsOfSpan(span, p);
    const QVector<double> rates = RatesOfLines(db, side, where, p);
    t.setColumnCount(kFirstFigure);
    t.setCaption(0, QStringLiteral("InvNo"));
    t.setCaption(1, QStringLiteral("InvDate"));
    auto add = [&](const QString& caption) {
        const int c = t.columnCount();
        t.setColumnCount(c + 1);
        t.setCaption(c, caption);
        t.column(c).align = c == kFirstFigure ? u'<' : u'>';
        return c;
    };
    for (const double rate : rates) {
        const QString text = Percent(rate);
        if (l.taxableCol.contains(text))
            continue;
        if (rate == 0) {
            l.taxableCol.insert(text, add(QStringLiteral("Non Taxable ")));
        } else {
            l.taxableCol.insert(text, add(text + QStringLiteral(" Per Taxable ")));
            add(text + QStringLiteral(" Per TaxAmt "));
        }
    }
    l.totalTax = add(QStringLiteral(" Total TaxAmt "));
    l.totalCess = add(QStringLiteral(" Total CessOnTax "));
    l.totalBill = add(QStringLiteral(" Total BillAmt "));
    std::vector<double> widths(t.columnCount(), 0.1);
    widths[0] = widths[1] = 0.1;
    MangeColumnWidth(t, true, widths);
    return l;
}

// A row's figures from column 2 on: the figures written (as shown) and the unrounded totals.
struct Sums {
    QHash<int, double> at;
    void add(int col, double v) { at[col] += v; }
    void write(ReportTable& t, int row) const
    {
        for (int c = kFirstFigure; c < t.columnCount(); ++c)
            t.setText(row, c, Amount(at.value(c)));
    }
};

}  // namespace

ReportTable CustomerTax(sd::Db& db, const ReportRequest& request, const RowsArrived& onRows)
{
    const bool purchase = request.kind == QLatin1String(kSupplierWiseTax) || request.kind == QLatin1String(kCustomerTaxPurchase);
    const bool summary = request.options.value(QLatin1String(kOptSummary)).toBool();
    const TaxSide side = TaxSide::of(purchase, request.options.value(QLatin1String(kOptStockDate)).toBool());
    const QString dateColumn = side.date;
    ReportTable t;
    t.kind = QLatin1String(purchase ? kCustomerTaxPurchase : kCustomerTaxSales);
    t.title = request.title;
    Layout l;
    // A month is hundreds of thousands of lines: compiling the reads would cost more than it saves.
    const sd::JitOff plainPlans(db);
    // Each step tells its own failure and the statement goes on with what it has.
    // The lines are read within the span of the period's bill ids (both reads).
    sd::Params span;
    QString linesOfPeriod;
    try {
        linesOfPeriod = LinesOfPeriod(db, side.bills, dateColumn, request.from, request.to, span);
        l = layColumns(db, t, side, request, dateColumn, linesOfPeriod, span);
    } catch (const std::exception& e) {
        Tell(e);
        t.setColumnCount(kFirstFigure + 3);
        t.setCaption(0, QStringLiteral("InvNo"));
        t.setCaption(1, QStringLiteral("InvDate"));
        l.totalTax = 2, l.totalCess = 3, l.totalBill = 4;
        t.setCaption(2, QStringLiteral(" Total TaxAmt "));
        t.setCaption(3, QStringLiteral(" Total CessOnTax "));
        t.setCaption(4, QStringLiteral(" Total BillAmt "));
    }
    const int cols = t.columnCount();
    Sums party, grand;
    Pager pager(onRows, 1);
    qint64 partyId = 0, billId = 0;
    int billRow = 0;
    auto closeParty = [&]() {
        if (!summary)
            DrawLineOnGrid(t, t.addRow(), 3);
        const int total = t.addRow();
        t.setText(total, 0, QStringLiteral("TOTAL"));
        party.write(t, total);
        party = {};
        DrawLineOnGrid(t, t.addRow(), 3);
    };
    try {
        if (linesOfPeriod.isEmpty())
            linesOfPeriod = LinesOfPeriod(db, side.bills, dateColumn, request.from, request.to, span);
        sd::Params p;
        const QString where = billsWhere(side, request, dateColumn, p) + QStringLiteral(" AND") + linesOfPeriod;
        p << span;
        // The parties come in the order of their label, which an index of the ledgers keeps, each
        // party's bills by date and number from an index of the sales bills in that order: SQLite
        // sorts nothing, and the first party's rows go out before the last bill is read. A bill's
        // lines are summed per rate here, as they come. SQLite is held to that index: where one
        // cash ledger holds most bills its statistics make the ledger look unselective, and it then
        // builds an index of its own at every run and sorts the month after.
        const QString bills = purchase ? side.bills : side.bills + db.indexedBy(QStringLiteral("IX_tblSales_LedgerBills"));
        const QString sql =
            QStringLiteral("SELECT l.LID AS LedgerID, %1 AS PartyLabel, b.InvID, b.InvNo, %2 AS BillDate, b.CessOnTax, %3 AS BillAmt, "
                           "i.TaxPer, %7 AS Taxable, i.Amount AS NonTaxable, i.TaxAmount AS Tax "
                           "FROM tblLedger l CROSS JOIN %4 CROSS JOIN %5 WHERE b.LedgerID = l.LID AND i.InvID = b.InvID AND %6 "
                           "ORDER BY PartyLabel, l.LID, BillDate, %8, b.InvID")
                .arg(companydb::steps::partyTaxLabel(QStringLiteral("l")), dateColumn, side.billAmount, bills, side.lines, where,
                     // a purchase line saved without a taxable value counts with its amount
                     purchase ? side.lineTaxable : QStringLiteral("i.iTaxableAmount"),
                     // a day's bills of one party are many: their numbers are compared as the server compares them fastest
                     db.sortKey(QStringLiteral("b.InvNo")));
        struct RateSums {
            double taxable = 0, nonTaxable = 0, tax = 0;
        };
        std::map<double, RateSums> rates;  // the open bill's lines per rate, in the rates' order
        RateColumns columnOf(l.taxableCol);
        // The open bill's rates into its row and the totals.
        auto closeBill = [&]() {
            double billTax = 0;
            for (const auto& [rate, sums] : rates) {
                billTax += sums.tax;
                party.add(l.totalTax, sums.tax);
                grand.add(l.totalTax, sums.tax);
                const int col = columnOf.of(rate);
                if (col < 0)
                    continue;  // a rate without its columns counts in the total tax only
                auto put = [&](int c, double v) {
                    const QString text = Amount(v);
                    t.setText(billRow, c, text);
                    const double shown = LeadingNumber(text);
                    party.add(c, shown);
                    grand.add(c, shown);
                };
                if (rate == 0) {
                    put(col, sums.nonTaxable);
                } else {
                    put(col, sums.taxable);
                    put(col + 1, sums.tax);
                }
            }
            t.setText(billRow, l.totalTax, Amount(billTax));
            rates.clear();
        };
        // The columns by their places in the read: a month is hundreds of thousands of lines.
        enum : int { kLedger, kLabel, kBill, kNo, kDate, kCess, kAmount, kRate, kTaxable, kNonTaxable, kTax };
        DayText billDay([](const QDate& d) { return d.toString(QStringLiteral("dd/MMM/yy")); });
        sd::eachCells(db, sql, p, [&](const sd::RowCells& r) {
            const qint64 ledger = r.id(kLedger);
            const qint64 bill = r.id(kBill);
            if (ledger != partyId || partyId == 0) {
                if (partyId != 0) {
                    closeBill();
                    closeParty();
                    if (!pager.added(t))
                        return false;
                }
                partyId = ledger;
                billId = 0;
                const int row = t.addRow();
                t.setText(row, 0, r.text(kLabel).replace(QStringLiteral("\r\n"), QStringLiteral(",")));
                t.row(row).rowData = ledger;
                for (int c = 0; c < cols; ++c)
                    t.style(row, c).bold = true;
            }
            if (bill != billId) {
                // A party of thousands of bills hands its finished rows on as they come.
                if (billId != 0) {
                    closeBill();
                    if (!pager.added(t))
                        return false;
                }
                billId = bill;
                billRow = t.addRow();
                t.row(billRow).rowData = bill;
                if (summary)
                    t.row(billRow).height = 0;
                t.setText(billRow, 0, r.text(kNo));
                t.setText(billRow, 1, billDay.of(r.date(kDate)));
                const double amount = r.num(kAmount), cess = r.num(kCess);
                t.setText(billRow, l.totalBill, Amount(amount));
                t.setText(billRow, l.totalCess, Amount(cess));
                for (Sums* s : {&party, &grand}) {
                    s->add(l.totalBill, amount);
                    s->add(l.totalCess, cess);
                }
            }
            RateSums& sums = rates[r.num(kRate)];
            sums.taxable += r.num(kTaxable);
            sums.nonTaxable += r.num(kNonTaxable);
            sums.tax += r.num(kTax);
            return true;
        });
        if (partyId != 0) {
            closeBill();
            closeParty();
        }
    } catch (const std::exception& e) {
        Tell(e);
    }
    if (pager.stopped())
        return t;
    const int g = t.addRow();
    t.setText(g, 1, QStringLiteral("GRAND TOTAL  :     "));
    grand.write(t, g);
    DrawLineOnGrid(t, t.addRow(), 3);
    FillStyletoFlexGrid(t);
    pager.end(t);
    return t;
}

}  // namespace reports::statements
