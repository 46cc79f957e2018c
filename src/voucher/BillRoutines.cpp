/*
 * Prepares figures and texts from the item lines of a voucher: tax totals by rate, merged lines,
 * savings against MRP and serial numbers. Row 0 is passed over throughout, and merging and savings
 * also leave out the last row. The BillColumns overloads supply the column positions of a window,
 * so the same routines serve counter and order grids. Merging rewrites the grid it is given, so
 * FillGridForPrint copies the lines first.
 */
#include "voucher/BillRoutines.h"

#include "core/Figures.h"
#include "core/Helpers.h"
#include "voucher/SerialText.h"

#include <cmath>

namespace voucher {

QString GetTaxSplitString(const ItemGrid& msg, const TaxSplitColumns& cols)
{
    // Rates in the order the lines first bring them; a line without tax is no rate.
    QVector<double> rates;
    for (int r = 1; r < msg.rows(); ++r) {
        // Lines at 5, 18 and 5 percent give two rates, 5 first. The second pass reads the same
        // cells again, so comparing the doubles exactly is enough.
        const double per = msg.num(r, cols.taxPer);
        if (per > 0 && !rates.contains(per))
            rates << per;
    }
    QString text;
    for (const double per : rates) {
        double taxable = 0, tax = 0, cess = 0;
        for (int r = 1; r < msg.rows(); ++r)
            if (msg.num(r, cols.taxPer) == per) {
                taxable += msg.num(r, cols.taxable);
                tax += msg.num(r, cols.tax);
                if (cols.cess >= 0)
                    cess += msg.num(r, cols.cess);
            }
        text += fig::text(per) + QStringLiteral(" % Taxable : ") + fig::amount(taxable) + QStringLiteral(" Tax : ") +
                fig::amount(tax) + (cess > 0 ? QStringLiteral(" Cess : ") + fig::text(cess) : QString()) +
                QStringLiteral("\r\n");
    }
    return text;
}

double TaxTakenOut(double exactTaxable, double taxPer, double cessPer, int decimals)
{
    // Cess is a percentage of the tax, not of the taxable value: 100 at 18 with cess 10 gives 100
    // * (1 + 0.18 + 0.018) = 119.8.
    const double price = exactTaxable * (1 + taxPer / 100 + taxPer * cessPer / 10000);
    if (!std::isfinite(price))
        return 0;
    // Both sides are rounded before subtracting so that taxable and tax add up to the rounded
    // price: 84.7458 at 18 percent and two decimals gives 100.00 - 84.75 = 15.25.
    return mdlMain::RoundTo(mdlMain::RoundTo(price, decimals) - mdlMain::RoundTo(exactTaxable, decimals), decimals);
}

namespace {
// Two lines' serial numbers as one, in the form the cells hold them (stored with their marks, or
// shown with " : " between them).
QString joinSerials(const QString& a, const QString& b)
{
    if (a.trimmed().isEmpty())
        return b;
    if (b.trimmed().isEmpty())
        return a;
    // A text that already ends in a separator gets no second one.
    if (a.endsWith(kSerialEnd) || a.endsWith(QStringLiteral(" : ")))
        return a + b;
    return a + (a.contains(kSerialEnd) || b.contains(kSerialEnd) ? QString(kSerialEnd) : QStringLiteral(" : ")) + b;
}
}  // namespace

void summariseItems(ItemGrid& g, const MergeColumns& cols)
{
    // The last row of the grid is neither merged, removed nor numbered.
    const int last = g.rows() - 2;
    for (int i = 1; i <= last; ++i) {
        if (g.rowData(i) <= 0 || g.text(i, cols.itemName) == u"DELETE")
            continue;
        for (int j = i + 1; j <= last; ++j) {
            if (g.text(j, cols.itemName) == u"DELETE")
                continue;
            bool same = cols.sameItem ? g.rowData(j) == g.rowData(i)
                                      : g.text(j, cols.itemName).trimmed() == g.text(i, cols.itemName).trimmed();
            for (int c : cols.batchColumns)
                same = same && g.text(j, c).trimmed() == g.text(i, c).trimmed();
            // Price, MRP and discount must agree, since the kept line shows one of each for the
            // whole sum. A later line without a positive quantity stays on its own.
            if (!same || g.num(j, cols.mrp) != g.num(i, cols.mrp) || g.num(j, cols.rate) != g.num(i, cols.rate) ||
                g.num(j, cols.discPer) != g.num(i, cols.discPer) || g.num(j, cols.qty) <= 0)
                continue;
            for (int c : cols.summed)
                g.setText(i, c, fig::text(g.num(i, c) + g.num(j, c)));
            for (int c : cols.serialColumns)
                g.setText(i, c, joinSerials(g.text(i, c), g.text(j, c)));
            g.setText(i, cols.taxPer, fig::text(g.num(i, cols.taxPer)));
            // Merged lines are only marked here, because removing them now would shift the rows
            // both loops are counting through.
            g.setText(j, cols.itemName, QStringLiteral("DELETE"));
            g.setText(j, cols.qty, QStringLiteral("0"));
        }
    }
    // Going from the bottom up keeps the rows still to be looked at in their places.
    for (int r = last; r >= 1; --r)
        if (g.text(r, cols.itemName) == u"DELETE")
            g.removeRow(r);
    for (int r = 1; r < g.rows() - 1; ++r)
        g.setText(r, cols.slNo, QString::number(r));
}

double GetSavings(const ItemGrid& msg, int colQtyAt, int colMRPAt, int colRateAt, bool onlyWithMRP)
{
    double saved = 0;
    for (int r = 1; r < msg.rows() - 1; ++r) {
        const double mrp = msg.num(r, colMRPAt);
        // Three pieces with MRP 50 at rate 45 save 15. Without onlyWithMRP a line of two at rate
        // 40 and no MRP takes 80 off the total.
        if (mrp > 0 || !onlyWithMRP)
            saved += msg.num(r, colQtyAt) * mrp - msg.num(r, colQtyAt) * msg.num(r, colRateAt);
    }
    return saved;
}

const BillColumns& counterColumns()
{
    static const BillColumns c{6, 5, 8, true, true, TaxSplitColumns{13, 14, 15, 16},
                               MergeColumns{0, 4, 5, 8, 9, 6, 13, {6, 7, 10, 12, 15, 14, 19, 16}}};
    return c;
}

const BillColumns& orderColumns()
{
    // Without the two optional column sets the tax split text is empty and the print copy keeps
    // its lines unmerged.
    static const BillColumns c{4, 16, 6, false, false, std::nullopt, std::nullopt};
    return c;
}

QString GetTaxSplitString(const ItemGrid& msg, const BillColumns& cols)
{
    return cols.taxSplit ? GetTaxSplitString(msg, *cols.taxSplit) : QString();
}

void FillGridForPrint(const ItemGrid& msg, ItemGrid& msgClone, const BillColumns& cols, bool summarise)
{
    msgClone = msg;
    if (summarise && cols.merge)
        summariseItems(msgClone, *cols.merge);
}

double GetSavings(const ItemGrid& msg, const BillColumns& cols)
{
    return GetSavings(msg, cols.qty, cols.mrp, cols.rate, cols.savingsOnlyWithMRP);
}

QString GetSerialNumbers(QString& text, int IntChars, const BillColumns& cols)
{
    const QChar mark(0x00A3);
    // This changes the caller's text too. Both strings are two characters long, so the length
    // tested below stays the same.
    text.replace(QStringLiteral(" :"), QStringLiteral(", "));
    if (IntChars > 0 && text.size() > IntChars)
        return CutIntoPieces(text, IntChars, mark);
    return cols.markShortSerials ? mark + text : text;
}

}  // namespace voucher
