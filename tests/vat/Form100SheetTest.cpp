// Form 100's sheet read back from its workbook: the name and file name with the working date and
// time, the head and the general information, the five box blocks one under the other with the
// grids' columns spread over merged sheet columns, numeric-looking texts as numbers, and the
// declaration two rows below the last box.
#include "core/AppState.h"
#include "core/Helpers.h"
#include "support/XlsxReader.h"
#include "vat/engine/Form100Boxes.h"
#include "vat/engine/Form100Sheet.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

vat::Form100Return form100Sample()
{
    vat::Form100Return f;
    f.officeAddress = QStringLiteral("LVO-040");
    f.returnPeriod = QStringLiteral("JUNE 2026");
    f.date = QStringLiteral("30-JUN-2026");
    f.tin = QStringLiteral("29071234567");
    f.dealerName = QStringLiteral("KAVERI STORES");
    f.dealerAddress = QStringLiteral("14, Gandhi Bazaar\nBasavanagudi\nBengaluru");
    f.billNos = QStringLiteral("Sales BIll 2 Series From  1 To 2");
    vat::SalesByRate local;
    local.total = 1832;
    local.exempt = 250;
    local.taxable4 = 1000;
    local.tax4 = 40;
    vat::SalesByRate cst;
    cst.total = 208;
    cst.taxable4 = 200;
    cst.tax4 = -8;  // a return of goods that outweighs the month's sales shows red
    f.turnover = vat::TurnoverGrid(local, cst.total);
    f.netTax = vat::NetTaxTable(85, 10);
    f.local = vat::LocalSalesGrid(local);
    f.interstate = vat::InterstateGrid(cst);
    f.purchases = vat::PurchaseBoxGrid({});
    return f;
}

}  // namespace

TEST(Form100Sheet, TheReturnLaidOutAsThePrintedForm)
{
    AppState.gstrAmountFormat = QStringLiteral("#0.00");
    QTemporaryDir dir;
    const QString name = vat::Form100SheetName(QDate(2026, 6, 30), QTime(14, 30, 7));
    EXPECT_EQ(name, "VATFORMNo.100_30-06-26_14-30-07");
    EXPECT_EQ(name.size(), 31);
    const QString path = dir.filePath(vat::Form100FileName(QDate(2026, 6, 30), QTime(14, 30, 7)));
    EXPECT_TRUE(path.endsWith("/VAT_FORM_No.100_30-Jun-2026_14-30-07.xlsx")) << path.toStdString();
    vat::Form100Sheet(form100Sample(), name).write(path);
    const sdtest::Sheet s = sdtest::ReadXlsx(path);
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(s.name, name);

    // The head and the general information, labels across A:E and values across F:J.
    EXPECT_EQ(s.cells.value("A2"), "Government of Karnataka");
    EXPECT_TRUE(s.merges.contains("A2:I2"));
    EXPECT_EQ(s.look("A2").fontName, "Times New Roman");
    EXPECT_EQ(s.cells.value("D3"), "(Department of Commercial Taxes)");
    EXPECT_EQ(s.cells.value("D5"), "FORM VAT 100 (See Rule 38)");
    EXPECT_EQ(s.look("D5").size, 14.5);
    EXPECT_EQ(s.cells.value("A7"), "1   General Information");
    EXPECT_TRUE(s.merges.contains("A7:J7"));
    EXPECT_EQ(s.look("A8").size, 10.5);
    EXPECT_EQ(s.cells.value("F8"), "LVO-040");
    EXPECT_TRUE(s.merges.contains("F8:J8"));
    EXPECT_EQ(s.cells.value("F9"), "JUNE 2026");
    EXPECT_EQ(s.cells.value("F10"), "Original / Corrected / Revised / Final");
    // A TIN is a number to the spreadsheet, as if typed into the cell.
    EXPECT_EQ(s.numbers.value("F12"), 29071234567.0);
    EXPECT_EQ(s.cells.value("F13"), "KAVERI STORES");
    EXPECT_EQ(s.cells.value("F14"), "14, Gandhi Bazaar");
    EXPECT_EQ(s.cells.value("F15"), "Basavanagudi, Bengaluru");
    EXPECT_EQ(s.cells.value("F16"), "Sales BIll 2 Series From  1 To 2");

    // The turnovers: 11 grid rows from row 19 return row 30, boxed A19:J30; the grid's columns
    // as A, B:D, E, F, G and H:I; box numbers and figures as numbers.
    EXPECT_EQ(s.cells.value("A18"), "PARTICULARS OF TURNOVERS");
    EXPECT_EQ(s.cells.value("B19"), "Local");
    EXPECT_EQ(s.numbers.value("A20"), 2);
    EXPECT_EQ(s.look("A20").numberFormat, "#,##0.00_);[Red](#,##0.00)");
    EXPECT_EQ(s.cells.value("B20"), "Total Turnover      (local)");
    EXPECT_TRUE(s.merges.contains("B20:D20"));
    EXPECT_EQ(s.numbers.value("E20"), 1832);
    EXPECT_EQ(s.numbers.value("F20"), 3);
    EXPECT_EQ(s.numbers.value("H20"), 208);
    EXPECT_TRUE(s.merges.contains("H20:I20"));
    EXPECT_EQ(s.numbers.value("E26"), 1542);  // box 2.6: 1832 less the tax and the exempt sales
    EXPECT_EQ(s.look("J30").borders, "LTRB");
    EXPECT_EQ(s.look("A31").borders, "");

    // The net tax from row 33, its caption across B:H and its figure in I, the box ending at I.
    EXPECT_EQ(s.cells.value("A32"), "4.  Net Tax Payable");
    EXPECT_EQ(s.numbers.value("A34"), 4.1);
    EXPECT_EQ(s.cells.value("B34"), "Output Tax Payable (Refer Box no.8.3)");
    EXPECT_TRUE(s.merges.contains("B34:H34"));
    EXPECT_EQ(s.numbers.value("I34"), 85);
    EXPECT_EQ(s.numbers.value("I36"), 10);
    EXPECT_EQ(s.look("I45").borders, "LTRB");
    EXPECT_EQ(s.look("J40").borders, "");

    // The local sales, the interstate sales (box "7.10" as the number 7.1) and the purchases.
    EXPECT_EQ(s.cells.value("A47"), "Details of Local Sales /  URD Purchases and Output Tax / Purchase Tax Payable");
    EXPECT_EQ(s.numbers.value("E50"), 1000);
    EXPECT_EQ(s.cells.value("A61"), "Details of Interstate Sales and CST Payable");
    EXPECT_EQ(s.numbers.value("F66"), 7.1);
    EXPECT_EQ(s.numbers.value("H64"), -8);
    EXPECT_EQ(s.look("H64").numberFormat, "#,##0.00_);[Red](#,##0.00)");
    EXPECT_EQ(s.cells.value("A75"), "Details of Purchases and Input Tax");
    EXPECT_EQ(s.cells.value("B77"), "Net value of  purchases at 1% tax");
    EXPECT_EQ(s.look("J88").borders, "LTRB");

    // The declaration two rows below the last box, one line a row.
    EXPECT_EQ(s.cells.value("A90"), "DECLARATION");
    EXPECT_TRUE(s.look("A90").italic);
    EXPECT_TRUE(s.merges.contains("A90:J90"));
    EXPECT_EQ(s.cells.value("A91"), "I / We Declare that the particulars furnished above are true and complete in all respects.");
    EXPECT_TRUE(s.cells.value("A94").startsWith("Date  :"));
}

TEST(Form100Sheet, TheFileNameTakesAShortDateFormatWithoutSlashes)
{
    const QString keep = mdlMain::ShortDateFormat();
    ASSERT_TRUE(mdlMain::SetShortDateFormat(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(vat::Form100FileName(QDate(2026, 6, 30), QTime(9, 5, 0)), "VAT_FORM_No.100_30-06-2026_09-05-00.xlsx");
    mdlMain::SetShortDateFormat(keep);
}
