// The monthly tax summary: for every month with sales or purchases, the taxable amount, tax,
// both together, the non-taxable amount and the bill total of VAT sales, CST sales, sales returns,
// purchases and purchase returns; months across, figures down. Each section is one read grouped
// by day, folded into months here (no month function is common to both engines). The period only
// names the statement: every month of the books is counted.
#include "reports/engine/CellText.h"
#include "reports/engine/GridOps.h"
#include "reports/engine/PendingCopies.h"
#include "reports/statements/StatementKit.h"
#include "reports/statements/Statements.h"

#include <QLocale>
#include <map>

namespace reports::statements {

namespace {

constexpr int kRows = 75;

// A section's five figures in a month.
struct Figures {
    double taxable = 0, tax = 0, nonTaxable = 0, bill = 0;
};
using Month = std::pair<int, int>;  // year, month
using Section = std::map<Month, Figures>;

Month monthOf(const QDate& d) { return {d.year(), d.month()}; }

QString vatKinds(sd::Params& p)
{
    p << QStringLiteral("VAT ExDuty") << QStringLiteral("VAT") << QStringLiteral("TaxOnMRP");
    return QStringLiteral("(?, ?, ?)");
}

// VAT or CST sales of the chosen voucher types, cancelled bills left out, and copies not yet
// posted: their tax is read again as they are posted.
Section sales(sd::Db& db, const ReportRequest& r, bool cst)
{
    sd::Params p;
    QString where = r.vchTypes.condition(QStringLiteral("VchType"), p);
    if (cst) {
        where += QStringLiteral(" TaxType = ?");
        p << QStringLiteral("CST");
    } else {
        where += QStringLiteral(" TaxType IN ") + vatKinds(p);
    }
    Section s;
    db.each(QStringLiteral("SELECT InvDate AS Day, SUM(Taxable) AS Taxable, SUM(TaxAmt) AS Tax, SUM(NonTaxable) AS NonTaxable, "
                           "SUM(BillAmt) AS Bill FROM tblSales WHERE Cancelled = 0 AND %2 AND %1 GROUP BY InvDate")
                .arg(where, kPendingSales.posted()),
            p, [&](const sd::Row& row) {
                Figures& f = s[monthOf(row.date(QStringLiteral("Day")))];
                f.taxable += row.num(QStringLiteral("Taxable"));
                f.tax += row.num(QStringLiteral("Tax"));
                f.nonTaxable += row.num(QStringLiteral("NonTaxable"));
                f.bill += row.num(QStringLiteral("Bill"));
                return true;
            });
    return s;
}

// The figures of a bill table and its lines: the bill's amount and tax once per bill, the lines'
// amounts split into taxed and untaxed by the line's rate. The purchase and stock journal saves
// keep a line's taxable value in its amount and its tax apart, so the tax is not taken off again.
Section bills(sd::Db& db, const QString& bills, const QString& lines, const QString& id, const QString& date,
              const QString& billAmount, const QString& billTax, const QString& typeCondition, const sd::Params& typeParams)
{
    Section s;
    sd::Params p = typeParams;
    const QString kinds = vatKinds(p);
    db.each(QStringLiteral("SELECT %1 AS Day, SUM(%2) AS Bill, SUM(%3) AS Tax FROM %4 WHERE %5 TaxType IN %6 GROUP BY %1")
                .arg(date, billAmount, billTax, bills, typeCondition, kinds),
            p, [&](const sd::Row& row) {
                Figures& f = s[monthOf(row.date(QStringLiteral("Day")))];
                f.bill += row.num(QStringLiteral("Bill"));
                f.tax += row.num(QStringLiteral("Tax"));
                return true;
            });
    sd::Params q = typeParams;
    const QString lineKinds = vatKinds(q);
    db.each(QStringLiteral("SELECT b.%1 AS Day, SUM(CASE WHEN d.TaxPer = 0 THEN d.Amount ELSE 0 END) AS NonTaxable, "
                           "SUM(CASE WHEN d.TaxPer <> 0 THEN d.Amount ELSE 0 END) AS Taxable "
                           "FROM %2 b JOIN %3 d ON d.%4 = b.%4 WHERE %5 b.TaxType IN %6 GROUP BY b.%1")
                .arg(date, bills, lines, id, QString(typeCondition).replace(QStringLiteral("VchType"), QStringLiteral("b.VchType")),
                     lineKinds),
            q, [&](const sd::Row& row) {
                Figures& f = s[monthOf(row.date(QStringLiteral("Day")))];
                f.nonTaxable += row.num(QStringLiteral("NonTaxable"));
                f.taxable += row.num(QStringLiteral("Taxable"));
                return true;
            });
    return s;
}

Section returns(sd::Db& db, const QString& type)
{
    return bills(db, QStringLiteral("tblStockJournal"), QStringLiteral("tblStockJournalDetail"), QStringLiteral("VchID"),
                 QStringLiteral("VchDate"), QStringLiteral("Amount"), QStringLiteral("TaxAmt"), QStringLiteral(" VchType = ? AND "),
                 {type});
}

struct SectionRows {
    int first;
    const char* captions[5];
};

const SectionRows kSections[] = {
    {1, {"Sales Taxable", "Sales Taxamount", "Sales Total (Tax Inclusive)", "Sales NonTaxable", "Sales Total "}},
    {7,
     {"Sales CST Taxable", "Sales CST Taxamount", "Sales CST Total (Tax Inclusive)", "Sales CST NonTaxable", "Sales CST Total "}},
    {13,
     {"Sales Return Taxable", "Sales Return Taxamount", "Sales Ret Total (Tax Inclusive)", "Sales Return NonTaxable",
      "Sales Return BillAmt"}},
    {19, {"Purchase Taxable", "Purchase Taxamount", "Purchase Total (Tax Inclusive)", "Purchase NonTaxable", "Purchase BillAmt"}},
    {25,
     {"Purchase Return Taxable", "Purchase Return Taxamount", "Purchase  RetTotal (Tax Inclusive)", "Purchase Return NonTaxable",
      "Purchase Return BillAmt"}},
};

}  // namespace

ReportTable TaxSummary(sd::Db& db, const ReportRequest& request, const RowsArrived& onRows)
{
    ReportTable t;
    t.kind = QLatin1String(kTaxSummaryTable);
    t.title = QStringLiteral("Tax Summary ") + CellText(request.from) + QStringLiteral(" ->   ") + CellText(request.to);
    t.setColumnCount(1);
    t.setCaption(0, QStringLiteral("Month"));
    MangeColumnWidth(t, true, {0.2});
    t.setRowCount(kRows);
    try {
        // Every month with a bill, cancelled or not, of any type.
        std::map<Month, int> months;
        for (const char* table : {"tblSales", "tblPurchase"})
            db.each(QStringLiteral("SELECT DISTINCT InvDate FROM %1").arg(QLatin1String(table)), {}, [&](const sd::Row& r) {
                if (const QDate d = r.date(QStringLiteral("InvDate")); d.isValid())
                    months.emplace(monthOf(d), 0);
                return true;
            });
        const Section sections[] = {
            sales(db, request, false),
            sales(db, request, true),
            returns(db, QStringLiteral("Sales Return")),
            // A copy not yet posted is left out, as on the sales side.
            bills(db, QStringLiteral("tblPurchase"), QStringLiteral("tblPurchaseItem"), QStringLiteral("InvID"),
                  QStringLiteral("InvDate"), QStringLiteral("BillAmount"), QStringLiteral("Tax"),
                  kPendingPurchases.posted() + QStringLiteral(" AND "), {}),
            returns(db, QStringLiteral("Purchase Return")),
        };
        for (const SectionRows& s : kSections)
            for (int k = 0; k < 5; ++k)
                t.setText(s.first + k, 0, QString::fromLatin1(s.captions[k]));
        const QLocale english(QLocale::English);
        for (const auto& [month, unused] : months) {
            const int c = t.columnCount();
            t.setColumnCount(c + 1);
            t.setCaption(c, english.standaloneMonthName(month.second));
            t.column(c).colData = month.first;
            t.column(c).align = u'>';
            t.column(c).width = 1500;
            for (int k = 0; k < 5; ++k) {
                const Figures f = sections[k].count(month) ? sections[k].at(month) : Figures{};
                const int row = kSections[k].first;
                t.setText(row, c, Amount(f.taxable));
                t.setText(row + 1, c, Amount(f.tax));
                t.setText(row + 2, c, Amount(f.taxable + f.tax));
                t.setText(row + 3, c, Amount(f.nonTaxable));
                t.setText(row + 4, c, Amount(f.bill));
            }
        }
        if (t.columnCount() > 1)
            MangeColumnWidth(t, true, {0.2, 0.1});
    } catch (const std::exception& e) {
        Tell(e);
    }
    FillStyletoFlexGrid(t);
    Pager(onRows, 1).end(t);
    return t;
}

}  // namespace reports::statements
