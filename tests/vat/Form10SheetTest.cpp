// Form 10's sheet read back from its workbook: the name with the working date and time, the head,
// the schedule blocks one under the other, numeric-looking texts as numbers, the tax block from
// the tax-payment grid, the enclosures ticked, and the declaration with the company's state.
#include "core/AppState.h"
#include "support/XlsxReader.h"
#include "vat/engine/Form10Schedules.h"
#include "vat/engine/Form10Sheet.h"
#include "vat/engine/VatReturn.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The first row from `from` on whose column-A cell reads text.
int rowOf(const sdtest::Sheet& s, const QString& text, int from = 1)
{
    for (int r = from; r < from + 500; ++r)
        if (s.cells.value(QStringLiteral("A%1").arg(r)) == text)
            return r;
    return -1;
}

vat::Form10Return sample()
{
    vat::Form10Return f;
    f.state = QStringLiteral("TAMIL NADU");
    f.dealerName = QStringLiteral("ANAND STORES");
    f.tin = QStringLiteral("7.10");
    f.officeAddress = QStringLiteral("CTO, Mylapore");
    f.sales = vat::EmptySalesGrid();
    f.sales.insertRow(2);
    f.sales.setText(2, 1, QStringLiteral("2106"));
    f.sales.setText(2, 3, QStringLiteral("4.0"));
    f.sales.setText(2, 4, QStringLiteral("-1000.00"));
    f.transfers = vat::EmptyTransferGrid();
    f.notes = vat::EmptyDebitNoteGrid();
    f.purchases = vat::EmptyPurchaseGrid();
    for (reports::ReportTable* t : {&f.kgst, &f.reverseTax, &f.capitalGoods})
        t->setColumnCount(7);
    f.specialRebate.setColumnCount(10);
    f.specialRebate.setRowCount(3);
    const QStringList numbers = {"1)", "2) Rs", "3) Rs", " 4", " 5", " 6 ", " 7", " 8", " 9", " 10"};
    for (int c = 0; c < 10; ++c)
        f.specialRebate.setText(1, c, numbers[c]);
    f.payments.setColumnCount(4);
    f.payments.setRowCount(2);
    f.payments.setText(1, 0, QStringLiteral("CH 4411 02-07-2026"));
    f.payments.setText(1, 1, QStringLiteral("56.00"));
    f.taxPayCaptions = vat::TaxPayCaptions();
    for (int r = 0; r < vat::kTaxPayRows; ++r)
        f.taxPayAmounts << QString();
    f.taxPayAmounts[7] = QStringLiteral("96");
    f.taxPayAmounts[10] = QStringLiteral("152.00");
    f.taxPayAmounts[15] = QStringLiteral("56.00");
    f.H = QStringLiteral("56.00");
    f.K = QStringLiteral("0.00");
    f.inWords = QStringLiteral("Rupees Fifty Six Only");
    f.enclosures = vat::Enclosures();
    f.enclosed = QVector<bool>(f.enclosures.size(), false);
    for (int i : {1, 4, 16})
        f.enclosed[i] = true;
    f.declaration2 = vat::Declaration2(f.state);
    return f;
}

}  // namespace

TEST(Form10Sheet, TheReturnLaidOutAsThePrintedForm)
{
    AppState.gstrAmountFormat = QStringLiteral("#0.00");
    QTemporaryDir dir;
    const vat::Form10Return f = sample();
    const QString name = vat::Form10SheetName(QDate(2026, 6, 30), QTime(14, 30, 7));
    EXPECT_EQ(name, "VATFORMNo.10_30-06-26_14-30-07");
    const QString path = dir.filePath(name + ".xlsx");
    vat::Form10Sheet(f, name).write(path);
    const sdtest::Sheet s = sdtest::ReadXlsx(path);
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(s.name, name);

    // The head.
    EXPECT_TRUE(s.merges.contains("A2:I2"));
    EXPECT_EQ(s.cells.value("A2"), "THE TAMIL NADU VALUE ADDED TAX RULES, 2005");
    EXPECT_EQ(s.look("A2").fontName, "Times New Roman");
    EXPECT_TRUE(s.look("A2").bold);
    EXPECT_EQ(s.cells.value("D4"), "FORM No. 10");
    EXPECT_EQ(s.look("D4").fontName, "Times New Roman");
    EXPECT_EQ(s.look("D4").size, 14.5);
    EXPECT_TRUE(s.look("D4").bold && s.look("D4").italic);
    EXPECT_EQ(s.look("D9").size, 11.5);
    EXPECT_EQ(s.cells.value("A4"), "VAT OFFICE ADDRESS : CTO, Mylapore");
    EXPECT_EQ(s.cells.value("D13"), "ANAND STORES");
    // A box's text that is a number goes as the number.
    EXPECT_EQ(s.cells.value("H14"), "7.1");
    EXPECT_EQ(s.heights.value(17), 50);
    EXPECT_EQ(s.look("A13").borders, "LTRB");

    // The sales schedule from row 27 (its heading in 25), boxed through the row below it; the
    // transfers' heading two rows below the box.
    const int n = f.sales.rowCount();
    EXPECT_EQ(s.cells.value("A25"), "A. SALES /DIS POSALS (With output tax liability)");
    EXPECT_EQ(s.cells.value("B27"), "Commodity");
    EXPECT_EQ(s.cells.value("B29"), "2106");
    EXPECT_EQ(s.look("B29").numberFormat, "#,##0.00_);[Red](#,##0.00)");
    EXPECT_EQ(s.cells.value("D29"), "4");
    EXPECT_EQ(s.cells.value("E29"), "-1000");
    EXPECT_EQ(s.look(QStringLiteral("I%1").arg(27 + n)).borders, "LTRB");
    EXPECT_EQ(s.look(QStringLiteral("I%1").arg(28 + n)).borders, "");
    EXPECT_EQ(rowOf(s, "Transfer "), 27 + n + 2);
    // Under the transfers' merged A:B the grid's second column does not show.
    EXPECT_TRUE(s.merges.contains(QStringLiteral("A%1:B%1").arg(27 + n + 4)));

    // The special rebate's column numbers: " 4" to " 10" as numbers, "1)" to "3) Rs" as texts.
    const int rebate = rowOf(s, "D. SPECIAL REBATE U/S. 12");
    ASSERT_GT(rebate, 0);
    EXPECT_EQ(s.cells.value(QStringLiteral("A%1").arg(rebate + 3)), "1)");
    EXPECT_EQ(s.cells.value(QStringLiteral("E%1").arg(rebate + 3)), "5");
    EXPECT_EQ(s.look(QStringLiteral("J%1").arg(rebate + 3)).numberFormat, "#,##0.00_);[Red](#,##0.00)");

    // The tax block: the grid's captions less their first three characters, its amounts after "Rs. ".
    const int T = rowOf(s, "III. VAT PAYABLE") + 2;
    ASSERT_GT(T, 2);
    EXPECT_EQ(s.cells.value(QStringLiteral("A%1").arg(T)), "F");
    EXPECT_EQ(s.cells.value(QStringLiteral("B%1").arg(T + 1)), vat::TaxPayCaptions()[1].mid(3));
    EXPECT_EQ(s.cells.value(QStringLiteral("B%1").arg(T + 1)).left(8), " Excess ");
    EXPECT_EQ(s.cells.value(QStringLiteral("D%1").arg(T + 7)), "Rs. 96");
    EXPECT_EQ(s.cells.value(QStringLiteral("H%1").arg(T + 1)), "Rs. 152.00");
    EXPECT_EQ(s.cells.value(QStringLiteral("F%1").arg(T + 8)), vat::TaxPayCaptions()[15].mid(3));
    EXPECT_EQ(s.cells.value(QStringLiteral("H%1").arg(T + 8)), "Rs. 56.00");
    EXPECT_EQ(s.cells.value(QStringLiteral("B%1").arg(T + 9)), "H) NET TAX PAYABLE (VAT) = (G-F) Rs. 56.00");
    EXPECT_EQ(s.cells.value(QStringLiteral("B%1").arg(T + 16)), "(In words) Rupees Fifty Six Only");

    // The payments under their heading, the first column across A:B.
    EXPECT_EQ(s.cells.value(QStringLiteral("A%1").arg(T + 18)), "Payment Details ");
    EXPECT_EQ(s.cells.value(QStringLiteral("A%1").arg(T + 21)), "CH 4411 02-07-2026");
    EXPECT_TRUE(s.merges.contains(QStringLiteral("A%1:B%1").arg(T + 21)));

    // Enclosures 2, 5 and 17 ticked, the other fourteen not.
    const int L = rowOf(s, "ENCLOSERS ATTACHED") + 2;
    ASSERT_GT(L, 2);
    QStringList marks;
    for (int i = 0; i < 17; ++i) {
        EXPECT_EQ(s.cells.value(QStringLiteral("A%1").arg(L + i)), f.enclosures[i]);
        marks << s.cells.value(QStringLiteral("I%1").arg(L + i));
    }
    EXPECT_EQ(marks.join(""), "NYNNYNNNNNNNNNNNY");

    const int S = L + 18;
    EXPECT_EQ(s.cells.value(QStringLiteral("A%1").arg(S)), "SELF ASSESSMENT DECLARATION");
    EXPECT_EQ(s.cells.value(QStringLiteral("A%1").arg(S + 3)), f.declaration2);
    EXPECT_TRUE(s.merges.contains(QStringLiteral("A%1:I%2").arg(S + 3).arg(S + 7)));
    EXPECT_EQ(s.cells.value(QStringLiteral("A%1").arg(S + 18)), "ACKNOWLEDGEMENT");
    EXPECT_EQ(s.cells.value(QStringLiteral("A%1").arg(S + 29)), "FOR OFFICE USE");
    EXPECT_EQ(s.cells.value(QStringLiteral("A%1").arg(S + 40)), "9. Signature of the assessing authority");
}
