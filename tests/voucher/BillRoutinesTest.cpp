/*
 * Checks the helpers that prepare a bill for print: cutting serial numbers, totalling savings and
 * tax, and copying lines into a print grid. The same functions serve the counter and order
 * layouts; the column set passed in tells them which cells to read and which rules apply. Most
 * cases therefore run under both sets, on grids filled cell by cell with text.
 */
#include "voucher/BillRoutines.h"

#include "core/AppState.h"

#include <gtest/gtest.h>

using namespace voucher;

namespace {
// A grid of the counter's 38 columns with lines set cell by cell.
voucher::ItemGrid counterGrid(const std::vector<std::map<int, QString>>& lines)
{
    voucher::ItemGrid g(38);
    for (const auto& cells : lines) {
        // The last row is the blank one waiting for input, so each line fills it and then adds the
        // next blank. A finished grid thus ends in an empty row.
        const int r = g.rows() - 1;
        g.setRowData(r, 1);
        for (const auto& [c, t] : cells)
            g.setText(r, c, t);
        g.addRow();
    }
    return g;
}
}  // namespace

TEST(BillRoutinesTest, SerialNumbersAreCutIntoPrintLines)
{
    const QString seventy(70, u'x');
    const QString L(QChar(0x00A3));
    struct Case {
        QString text;
        int width;
        const BillColumns* cols;
        QString expected;
    } cases[] = {
        {seventy, 30, &orderColumns(), L + QString(30, u'x') + L + QString(30, u'x') + L + QString(10, u'x')},
        {QString(25, u'y'), 30, &orderColumns(), QString(25, u'y')},
        {QString(25, u'y'), 30, &counterColumns(), L + QString(25, u'y')},
        {QString(100, u'z'), 45, &counterColumns(),
         L + QString(45, u'z') + L + QString(45, u'z') + L + QString(10, u'z')},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.text.size());
        EXPECT_EQ(GetSerialNumbers(c.text, c.width, *c.cols), c.expected);
    }
    // A named string, because the call also rewrites its argument: each " : " becomes a comma and
    // two spaces.
    QString shown = "A1 : B2 : C3";
    EXPECT_EQ(GetSerialNumbers(shown, 30, orderColumns()), "A1,  B2,  C3");
    EXPECT_EQ(shown, "A1,  B2,  C3");
}

TEST(BillRoutinesTest, SavingsTaxSplitAndMergedPrintCopy)
{
    AppState.gstrAmountFormat = "#0.00";
    // Counter: 2 at MRP 60, rate 50, and 1 without MRP.
    const auto savings = counterGrid({{{5, "60.00"}, {6, "2"}, {8, "50.00"}}, {{5, "0"}, {6, "1"}, {8, "30"}}});
    // (60 - 50) * 2 = 20. The line without MRP is skipped; counted, it would take off 30.
    EXPECT_DOUBLE_EQ(GetSavings(savings, counterColumns()), 20);
    // Order: every line counts, MRP from its number column; a rate above it saves less.
    voucher::ItemGrid order(32);
    order.setRowData(1, 1);
    order.setText(1, 4, "2");
    order.setText(1, 16, "60");
    order.setText(1, 6, "50");
    order.addRow();
    order.setRowData(2, 2);
    order.setText(2, 4, "1");
    order.setText(2, 16, "0");
    order.setText(2, 6, "30");
    order.addRow();
    // (60 - 50) * 2 + (0 - 30) * 1 = -10.
    EXPECT_DOUBLE_EQ(GetSavings(order, orderColumns()), -10);

    const auto taxes = counterGrid({{{13, "18"}, {14, "100"}, {15, "18"}},
                                    {{13, "0"}, {14, "40"}, {15, "0"}},
                                    {{13, "18"}, {14, "50"}, {15, "9"}, {16, "0.45"}}});
    // The 18 % lines add up, 100 + 50 taxable and 18 + 9 tax, while the 0 % line is left out.
    EXPECT_EQ(GetTaxSplitString(taxes, counterColumns()), "18 % Taxable : 150.00 Tax : 27.00 Cess : 0.45\r\n");
    EXPECT_EQ(GetTaxSplitString(taxes, orderColumns()), "");

    // Two lines of one name, MRP, rate and discount merge into one line of 5; another rate stays.
    const auto lines = counterGrid({{{4, "Soap"}, {5, "10"}, {6, "1"}, {8, "9"}, {19, "9"}},
                                    {{4, "Soap"}, {5, "10"}, {6, "4"}, {8, "9"}, {19, "36"}},
                                    {{4, "Soap"}, {5, "10"}, {6, "1"}, {8, "8"}, {19, "8"}}});
    voucher::ItemGrid print(38);
    FillGridForPrint(lines, print, counterColumns(), true);
    ASSERT_EQ(print.lineCount(), 2);
    EXPECT_EQ(print.text(1, 6), "5");
    EXPECT_EQ(print.text(1, 19), "45");
    EXPECT_EQ(print.text(2, 0), "2");
    // The print grid still holds the merged copy; 3 lines, not 5, show that a fill replaces what
    // was there.
    FillGridForPrint(lines, print, counterColumns(), false);
    EXPECT_EQ(print.lineCount(), 3);
    FillGridForPrint(lines, print, orderColumns(), true);  // the order print is never merged
    EXPECT_EQ(print.lineCount(), 3);
}
