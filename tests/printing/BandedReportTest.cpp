// The banded reports: defined as data, started with the company's page set-up, filled from
// their data environments' commands, laid out in pages and drawn into PDF files (read back as
// text) through the bill engine's outputs; exported as a workbook or as Unicode text.
#include "PrintFixture.h"

#include "core/Settings.h"
#include "core/reports/ReportLayout.h"
#include "platform/Registry.h"
#include "printing/graphical/BandedPrint.h"
#include "reports/engine/banded/BandedReports.h"
#include "reports/engine/banded/DataEnvironments.h"
#include "reports/engine/GridOps.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTemporaryDir>

using reports::BandControl;

namespace {

// Gives each test a database with one customer and five bills, plus the company name and number
// formats that the report set-up reads from AppState.
class BandedReportTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        // The base set-up may have skipped the test, and a skip there does not stop this function,
        // so it returns before using the database.
        if (IsSkipped())
            return;
        AppState.gstrCompanyName = "Lakshmi Traders";
        AppState.gstrCompanyAddress = "Market Road, Kochi";
        AppState.gstrAmountFormat = "#0.00";
        AppState.gstrQtyFormat = "#0.000";
        db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID) VALUES (901, 'Anu Stores', 'Anu Stores', 10)");
        // S1 to S3 are the sales that count: 100 + 200 + 50 = 350. S4 is cancelled and E1 is an
        // estimate; their amounts, 999 and 77, would stand out in a sum that wrongly took them in.
        const struct {
            int id;
            const char* no;
            QDate date;
            const char* type;
            double bill, other, discount, tax;
            int cancelled;
        } bills[] = {
            {1, "S1", {2026, 5, 1}, "Sales", 100, 5, 2, 10, 0},  {2, "S2", {2026, 5, 1}, "Sales", 200, 0, 3, 20, 0},
            {3, "S3", {2026, 5, 2}, "Sales", 50, 1, 0, 5, 0},    {4, "S4", {2026, 5, 2}, "Sales", 999, 9, 9, 9, 1},
            {5, "E1", {2026, 5, 2}, "Estimate", 77, 0, 0, 0, 0},
        };
        for (const auto& b : bills)
            db().exec("INSERT INTO tblSales (InvId, InvNo, AutoNum, InvDate, VchType, MOP, LedgerId, BillAmt, OtherExpense, Discount, "
                      "TaxAmt, Cancelled) VALUES (?, ?, ?, ?, ?, 'CASH', 901, ?, ?, ?, ?, ?)",
                      {b.id, b.no, b.id, b.date, b.type, b.bill, b.other, b.discount, b.tax, b.cancelled});
    }
    // Opens a report by name with the company set-up applied. An unknown name fails the test but
    // still returns an empty report, since ASSERT cannot be used in a function that returns a
    // value.
    reports::BandedReport open(const QString& name)
    {
        std::optional<reports::BandedReport> r = reports::OpenBandedReport(name);
        EXPECT_TRUE(r.has_value()) << name.toStdString();
        return r.value_or(reports::BandedReport());
    }
    // Draws the pages into a PDF in a temporary folder and returns the texts from the drawing log,
    // so the check covers what was drawn and not only what was laid out.
    static QStringList drawn(const reports::BandedReport& r, const std::vector<reports::BandedPage>& pages)
    {
        std::vector<printing::DrawOp> log;
        QTemporaryDir dir;
        printing::OutputRequest req;
        req.pdfPath = dir.filePath("r.pdf");
        auto out = printing::OpenQtOutput(req);
        // Rendering returns the number of pages drawn, which must match the pages laid out.
        EXPECT_EQ(printing::RenderBandedReport(r, pages, *out, &log), static_cast<int>(pages.size()));
        return printtest::TextsOn(log);
    }
};

}  // namespace

TEST_P(BandedReportTest, SalesDayBookPrintsEachDayWithItsSumsAndCountAndTheReportsSums)
{
    printtest::NoPrinters none;
    // The pay slip keeps its design; every other report takes the company's heading.
    EXPECT_EQ(open("rptPaySlip").leftMargin, 100);
    // The pay slip has no heading label at all, and the left margin setting below does not move it
    // either.
    EXPECT_FALSE(open("rptPaySlip").control("lblCompanyName"));
    // 720 twips are half an inch. Settings are read when a report is opened, so the value must be
    // saved before open().
    mdlMain::AppSetting("INTREPORT_LEFT", true, "720");
    EXPECT_EQ(open("rptMovingItems").leftMargin, 720);
    EXPECT_EQ(open("rptPaySlip").leftMargin, 100);
    // Emptied again so that the day book below opens with its usual margin.
    mdlMain::AppSetting("INTREPORT_LEFT", true, "");

    const reports::BandedReport r = open("rptSalesDayBook");
    // The values fill the command's parameters in order: first day, last day, voucher type.
    const reports::ReportTable rows = reports::FillBandedReport(db(), r, std::nullopt, {QDate(2026, 5, 1), QDate(2026, 5, 31), "Sales"});
    const std::vector<reports::BandedPage> pages = reports::LayoutBandedReport(r, rows);
    ASSERT_EQ(pages.size(), 1u);
    // Gives one string per printed line with the fields parted by tabs, so a whole page can be
    // compared at once.
    const QStringList text = reports::BandedReportText(r, pages);
    // The first day adds up S1 and S2: tax 10 + 20 = 30, discount 2 + 3 = 5, other expense 5 + 0 =
    // 5, bills 100 + 200 = 300, count 2. With S3 from the second day the report totals are 35, 5,
    // 6 and 350.
    const QStringList expected = {
        "Lakshmi Traders\tMarket Road, Kochi\n\tSales Report",
        "InvNo\tLAliasName\tMOP\tTaxAmount\tDiscount\tOtherExpense\tBillAmt",
        "01 May 2026 Friday",
        "S1\tAnu Stores\tCASH\t10.00\t2.00\t5.00\t100.00",
        "S2\tAnu Stores\tCASH\t20.00\t3.00\t0.00\t200.00",
        "Transactions\t30.00\t5.00\t5.00\t300.00\t2",
        "02 May 2026 Saturday",
        "S3\tAnu Stores\tCASH\t5.00\t0.00\t1.00\t50.00",
        "Transactions\t5.00\t0.00\t1.00\t50.00\t1",
        "Total:\t35.00\t5.00\t6.00\t350.00",
        "Page 1 of 1",
    };
    EXPECT_EQ(text.join("\n").toStdString(), expected.join("\n").toStdString());

    // The text checks above have already run, so a machine without the tool skips only the PDF
    // part.
    if (!printtest::HavePoppler())
        GTEST_SKIP() << "pdftotext is not installed";
    printing::OutputRequest req;
    req.pdfPath = none.dir.filePath("daybook.pdf");
    ASSERT_TRUE(printing::PrintBandedReport(r, pages, req));
    // The dash makes pdftotext write to standard output, and -layout keeps the columns of a line
    // together.
    const QString pdf = printtest::RunTool("pdftotext", {"-layout", req.pdfPath, "-"});
    for (const char* s : {"Lakshmi Traders", "01 May 2026 Friday", "02 May 2026 Saturday", "Transactions", "300.00", "350.00",
                          "Page 1 of 1"})
        EXPECT_TRUE(pdf.contains(s)) << s << "\n" << pdf.toStdString();
    EXPECT_FALSE(pdf.contains("999")) << "a cancelled bill is no sale";
}

TEST_P(BandedReportTest, PageSetUpTakesMarginsHeadingFormatsAndLogoFromTheSettings)
{
    mdlMain::AppSetting("INTREPORT_TOP", true, "1440");
    mdlMain::AppSetting("INTREPORT_LEFT", true, "");
    mdlMain::AppSetting("BLNSHOWCOMPANYADDRESS", true, "0");
    // Takes the bare definition and not open(), because the format tags below must be planted
    // before SetReportLayout runs.
    reports::BandedReport r = *reports::BandedReportDefinition("rptStockValueSimple");
    // The tag is in lower case on purpose: it must still be recognised and replaced by the
    // quantity format.
    r.control("txtQty")->format = "qalqty";
    r.control("txtItemName")->format = "QalDate";  // the first band's tags are left alone, the others' are not
    // A copy of txtValue that still carries its QalAmt tag. In the first band the tag must
    // survive, while the original in its own band becomes #0.00.
    BandControl inHeader = *r.control("txtValue");
    inHeader.name = "txtHeaderValue";
    r.bands.front().controls.push_back(inHeader);
    mdlReports::SetReportLayout(r);
    EXPECT_EQ(r.topMargin, 1440);
    // The left margin setting is empty, so the margin stays at 100 and does not become 0.
    EXPECT_EQ(r.leftMargin, 100);
    EXPECT_EQ(r.bottomMargin, 100);
    EXPECT_FALSE(r.control("lblAddress")->visible);
    EXPECT_TRUE(r.control("lblCompanyName")->visible);
    EXPECT_EQ(r.control("lblCompanyName")->caption, "Lakshmi Traders");
    EXPECT_EQ(r.control("lblCompanyName")->fontSize, 16);
    EXPECT_EQ(r.control("txtQty")->format, "#0.000");
    EXPECT_EQ(r.control("txtValue")->format, "#0.00");
    EXPECT_EQ(r.control("txtItemName")->format, AppState.gstrDateFormat);
    EXPECT_EQ(r.bands.front().controls.back().format, "QalAmt");
    EXPECT_EQ(r.control("txtSumValue")->align, u'>');
    ASSERT_EQ(r.exportFormats.size(), 3u);
    EXPECT_EQ(r.exportFormats[0].caption, "Excel [*.xls]");
    EXPECT_EQ(r.exportFormats[1].caption, "Word [*.Doc]");
    EXPECT_EQ(r.exportFormats[2].key, "Rich Text Format");
    EXPECT_EQ(r.exportFormats[2].caption, "RTF [*.RTF]");
    // SetReportLayout has already added the formats, so this is a second call on the same report.
    mdlReports::GetExportFormats(r);
    EXPECT_EQ(r.exportFormats.size(), 3u) << "a format the report has is not added twice";

    // The top margin moves the heading an inch down.
    reports::ReportTable rows;
    // In the format string | parts the columns, < aligns left and > right. Counting from 0,
    // ItemName is column 1 and Qty column 3, the two filled below.
    rows.setFormatString("<ItemCode|<ItemName|<Rack|>Qty|>PRate|>Value");
    const int row = rows.addRow();
    rows.setText(row, 1, "Soap");
    rows.setText(row, 3, "2");
    EXPECT_EQ(reports::LayoutBandedReport(r, rows).front().bands.front().top, 1440);

    // A logo the setting names but nobody can read changes nothing else; one that is there is drawn.
    mdlMain::AppSetting("REPORTLOGOPATH", true, "C:\\Pictures\\missing-logo.png");
    reports::BandedReport missing = *reports::BandedReportDefinition("rptStockValueSimple");
    // The logo path is read during this call, so the setting can be emptied right after it for the
    // report without a logo.
    mdlReports::SetReportLayout(missing);
    mdlMain::AppSetting("REPORTLOGOPATH", true, "");
    reports::BandedReport without = *reports::BandedReportDefinition("rptStockValueSimple");
    mdlReports::SetReportLayout(without);
    EXPECT_TRUE(missing.control("imgLogo")->picture.isNull());
    EXPECT_EQ(reports::BandedReportText(missing, reports::LayoutBandedReport(missing, rows)),
              reports::BandedReportText(without, reports::LayoutBandedReport(without, rows)));
    // Compared as drawn too, since a placeholder for the missing picture could show there and not
    // in the laid-out text.
    EXPECT_EQ(drawn(missing, reports::LayoutBandedReport(missing, rows)), drawn(without, reports::LayoutBandedReport(without, rows)));

    QTemporaryDir dir;
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(dir.filePath("logo.png")));
    mdlMain::AppSetting("REPORTLOGOPATH", true, dir.filePath("logo.png"));
    reports::BandedReport with = *reports::BandedReportDefinition("rptStockValueSimple");
    mdlReports::SetReportLayout(with);
    // The picture is kept at its own size of 40 by 20 pixels.
    EXPECT_EQ(with.control("imgLogo")->picture.size(), QSize(40, 20));
}

TEST_P(BandedReportTest, PurchaseFormPrintsTheTaxNumbersItIsGiven)
{
    const QString app = AppState.gstrAppExeName;
    // Both numbers share one label, parted by a line break. Blanks around a number are dropped,
    // and a number of blanks alone counts as not set; with neither number the label is hidden.
    struct Case {
        QString kgst, cst;
        QString tax;  // "" no tax line
    };
    const Case cases[] = {
        {"KGST 3210", "CST 77", "KGST 3210\nCST 77"},
        {"", " CST 77 ", "CST 77"},
        {"KGST 3210", "", "KGST 3210\n"},
        {"  ", "", ""},
    };
    mdlMain::AppSetting("BLNSHOWCOMPANYNAME", true, "0");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tax.toStdString());
        // Saved before the reports are opened, because the tax label is filled while a report is
        // being set up.
        sd::registry::SaveSetting(app, "Settings", "KGST", c.kgst);
        sd::registry::SaveSetting(app, "Settings", "CST", c.cst);
        sd::registry::SaveSetting(app, "Settings", "LICENCENO", " DL-20/21 ");
        // The form and the plain purchase bill start alike.
        for (const QString name : {"rptPurchaseBill_Form8", "rptPurchaseBill"}) {
            SCOPED_TRACE(name.toStdString());
            // Texts that belong to the statutory form must appear on the form and be absent from
            // the plain bill, so the checks below compare with this flag.
            const bool form = name.endsWith("Form8");
            reports::BandedReport r = open(name);
            if (form)
                EXPECT_EQ(r.caption, "Purchase");
            const BandControl* tax = r.control("lblTax");
            ASSERT_TRUE(tax);
            EXPECT_EQ(tax->visible, !c.tax.isEmpty());
            // The company's name in its label, the address under it.
            ASSERT_TRUE(r.control("lblCompanyName") && r.control("lblTop"));
            EXPECT_EQ(r.control("lblCompanyName")->caption, "Lakshmi Traders");
            EXPECT_EQ(r.control("lblTop")->caption, "Market Road, Kochi");
            EXPECT_LT(r.control("lblCompanyName")->top, r.control("lblTop")->top);
            // The table has no rows, yet the heading texts must still be drawn.
            const QStringList texts = drawn(r, reports::LayoutBandedReport(r, reports::ReportTable()));
            EXPECT_EQ(texts.contains("THE KERALA VALUE ADDED TAX RULES, 2005"), form);
            EXPECT_EQ(texts.contains("FORM NO. 8E"), form);
            EXPECT_TRUE(texts.contains("Lakshmi Traders")) << "the bills show the name the settings hide";
            EXPECT_TRUE(texts.contains("Market Road, Kochi"));
            EXPECT_TRUE(texts.contains("DL-20/21"));
            EXPECT_TRUE(texts.contains("Purchase"));
            EXPECT_EQ(texts.contains("Authorised Signatory [With Status & Seal]"), form);
            // Empty parts are skipped because the row with only the first number ends in a line
            // break.
            for (const QString& line : c.tax.split('\n', Qt::SkipEmptyParts))
                EXPECT_TRUE(texts.contains(line)) << line.toStdString();
            // Compared both ways, so a number left over from the previous row of cases would be
            // noticed.
            EXPECT_EQ(texts.contains("CST 77"), c.tax.contains("CST"));
            EXPECT_EQ(texts.contains("KGST 3210"), c.tax.contains("KGST"));
        }
    }
}

// A purchase bill's lines by their serial number, then the item code; the gross value is the line's
// amount before its discount; a bill whose supplier ledger is gone still prints.
TEST_P(BandedReportTest, APurchaseBillsLinesComeBySerialNumberWithTheirAmountBeforeDiscount)
{
    // The codes run against the ids: RICE has id 2 but code A1, which sorts before SALT with B2.
    // Sorting by id would therefore show.
    db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName) VALUES (1, 'B2', 'SALT'), (2, 'A1', 'RICE'), (3, 'C3', 'TEA')");
    db().exec("INSERT INTO tblPurchase (InvID, InvNo, InvDate, VchType, LedgerID, BillAmount) VALUES (7, 'P-7', ?, 'Purchase', 4242, 270)",
              {QDate(2026, 5, 3)});
    const struct {
        // The lines are inserted out of order. Serial 1 holds SALT and RICE, which the code puts
        // as RICE, SALT, and TEA follows with serial 2. Price times quantity differs from amount
        // plus discount for RICE (85 against 82 + 5 = 87) and TEA (100 against 95 + 10 = 105), so
        // the test tells which of the two is used.
        int slno;
        qint64 item;
        double qty, prate, discount, amount;
    } lines[] = {{2, 3, 1, 100, 10, 95}, {1, 1, 2, 50, 0, 100}, {1, 2, 1, 85, 5, 82}};
    for (const auto& l : lines)
        db().exec("INSERT INTO tblPurchaseItem (InvID, SLNO, ItemID, Qty, Prate, Discount, Amount) VALUES (7, ?, ?, ?, ?, ?, ?)",
                  {l.slno, l.item, l.qty, l.prate, l.discount, l.amount});
    reports::BandedReport r = open("rptPurchaseBill");
    const reports::ReportTable rows = reports::FillBandedReport(db(), r, std::nullopt, {7});
    // A failed command would show a message, so none may have come up while the table was filled.
    ASSERT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    // Columns are looked up by caption, so the test does not depend on their order; -1 means not
    // found.
    int name = -1, gross = -1, bill = -1;
    for (int c = 0; c < rows.columnCount(); ++c) {
        if (rows.caption(c) == "ItemName")
            name = c;
        if (rows.caption(c) == "GrossValue")
            gross = c;
        if (rows.caption(c) == "InvNo")
            bill = c;
    }
    ASSERT_GE(name, 0);
    ASSERT_GE(gross, 0);
    QStringList got;
    // Row 0 holds the captions, so the data starts at row 1.
    for (int row = 1; row < rows.rowCount(); ++row)
        got << rows.text(row, name) + " " + QString::number(reports::LeadingNumber(rows.text(row, gross)));
    EXPECT_EQ(got, (QStringList{"RICE 87", "SALT 100", "TEA 105"}));
    EXPECT_EQ(rows.text(1, bill), "P-7");
    // The bill's date prints short, as the purchase form's does.
    const QStringList texts = drawn(r, reports::LayoutBandedReport(r, rows));
    EXPECT_TRUE(texts.contains("03/May/26")) << texts.join(" | ").toStdString();
}

TEST_P(BandedReportTest, AParentsValueIsSummedOncePerParentAndExportsGoWhereTheUserChose)
{
    reports::BandedReport r = open("rptPurchaseDaybookDetail");
    // Two bills, the first of two lines: the bills' totals count once each, the lines' quantities each.
    reports::ReportTable rows;
    // The first 6 columns belong to the bill and the other 8 to its lines, which is what bands
    // states. The two must add up to the 14 columns.
    rows.setFormatString("<InvID|<InvDate|<LAliasName|<InvNo|>Discount|>BillAmount|<InvID|<ItemCode|<ItemName|>Qty|>Rate|>TaxPer|>TaxAmount|>Amount|");
    rows.bands = {6, 8};
    // Both lines of P1 repeat its bill amount of 110 and discount of 2. Summed by row the bills
    // would give 260 and the discounts 4; once per bill they give 150 and 2.
    const QStringList data[] = {
        {"1", "01-May-2026", "Anu Stores", "P1", "2", "110", "1", "A1", "Rice", "2", "25", "5", "2.5", "52.5"},
        {"1", "01-May-2026", "Anu Stores", "P1", "2", "110", "1", "A2", "Salt", "3", "19", "0", "0", "57"},
        {"2", "02-May-2026", "Anu Stores", "P2", "0", "40", "2", "A3", "Tea", "1", "40", "0", "0", "40"},
    };
    for (const QStringList& d : data) {
        const int row = rows.addRow();
        for (int c = 0; c < d.size(); ++c)
            rows.setText(row, c, d[c]);
    }
    const std::vector<reports::BandedPage> pages = reports::LayoutBandedReport(r, rows);
    const QStringList text = reports::BandedReportText(r, pages);
    // The footer of P1: its quantities 2 + 3 = 5, with the discount and the amount taken once.
    EXPECT_TRUE(text.contains("5.000\tDiscount\t2.00\tBillAmount\t110.00")) << text.join("\n").toStdString();
    EXPECT_EQ(text.at(text.size() - 2).toStdString(), "6.000\t150.00\t2.00") << "report sums: quantities, bill amounts, discounts";

    QTemporaryDir dir;
    const QString xls = mdlReports::ExportBandedReport(r, pages, "Excel", dir.filePath("daybook.xls"));
    // The workbook is written as xlsx whatever ending was asked for, so callers must use the
    // returned path and not the one they passed.
    EXPECT_EQ(xls, dir.filePath("daybook.xlsx"));
    EXPECT_TRUE(QFile::exists(xls));
    const QString doc = mdlReports::ExportBandedReport(r, pages, "Word", dir.filePath("daybook.Doc"));
    ASSERT_EQ(doc, dir.filePath("daybook.Doc"));
    QFile f(doc);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // FF FE is the byte order mark of little-endian UTF-16.
    ASSERT_TRUE(bytes.startsWith("\xff\xfe"));
    // Skips the two bytes of the mark; each remaining pair is one code unit.
    const QString back = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    // Lines end in CR LF, the last one too.
    EXPECT_EQ(back, text.join("\r\n") + "\r\n");
}

TEST_P(BandedReportTest, TheSalesAndPurchaseCommandsFillTheirReportsBands)
{
    // Only category 2 is added here; category 1, used by Rice, comes with the database and prints
    // as GENERAL.
    db().exec("INSERT INTO tblCategories (CategoryID, Category) VALUES (2, 'SOAPS')");
    db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, CategoryID) VALUES (1, 'A1', 'Rice', 1), (2, 'B2', 'Soap', 2)");
    db().exec("INSERT INTO tblEmployeeMaster (EmpID, EmpCode, EmpName) VALUES (7, 'E7', 'Ravi')");
    // S3 is left without a salesman, so its line has to come out under a blank name and not be
    // lost.
    db().exec("UPDATE tblSales SET SalesManID = 7 WHERE InvId IN (1, 2)");
    // Bill 4 is the cancelled one, and its line would be worth 9 x 111 = 999. The lines that count
    // give Rice 2 + 1 = 3 pieces for 75 and Soap 1 + 3 = 4 pieces for 160.
    const struct {
        int bill, slno, item;
        double qty, rate, taxPer;
    } lines[] = {{1, 1, 1, 2, 25, 5}, {1, 2, 2, 1, 40, 12}, {2, 1, 2, 3, 40, 12}, {3, 1, 1, 1, 25, 5}, {4, 1, 1, 9, 111, 5}};
    for (const auto& l : lines)
        db().exec("INSERT INTO tblSalesItem (InvID, slno, ItemId, Qty, rate, Amount, TaxPer, TaxAmount) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                  {l.bill, l.slno, l.item, l.qty, l.rate, l.qty * l.rate, l.taxPer, l.qty * l.rate * l.taxPer / 100});
    db().exec("UPDATE tblLedger SET Fax = 'TIN-42' WHERE LID = 901");
    db().exec("INSERT INTO tblPurchase (InvId, InvNo, AutoNumber, InvDate, VchType, LedgerId, Discount, BillAmount) "
              "VALUES (11, 'P1', 1, ?, 'Purchase', 901, 2, 110)",
              {QDate(2026, 5, 1)});
    db().exec("INSERT INTO tblPurchaseItem (InvID, SLNO, ItemId, Qty, Prate, Amount, TaxPer, TaxAmount, Discount) VALUES "
              "(11, 1, 1, 2, 25, 50, 5, 2.5, 0), (11, 2, 2, 1, 50, 50, 12, 6, 1)");

    struct Case {
        const char* report;
        const char* vchType;
        QStringList lines;  // lines of the report's text, each whole
    };
    // Worked from the lines above: tax on Rice is 5% of 75 = 3.75, on Soap 12% of 160 = 19.20.
    // Ravi sold 2 + 1 + 3 = 6 pieces for 50 + 40 + 120 = 210, and the blank name has the one Rice
    // of S3 for 25. In the purchase by category, the total for SOAPS is 50 + 6 = 56, with the
    // discount of 1 shown but not taken off.
    const Case cases[] = {
        {"rptCategoryWiseSales", "Sales", {"GENERAL", "Rice\tA1\t3.000\t25.00\t75.00", "SOAPS", "Soap\tB2\t4.000\t40.00\t160.00",
                                           "7.000\t235.00"}},
        {"rptTaxStatement", "Sales", {"5.00", "Rice\tA1\t3.000\t75.00\t3.75\t78.75", "12.00", "Soap\tB2\t4.000\t160.00\t19.20\t179.20"}},
        {"rptSalesManWise", "Sales", {"\t1.000\t25.00", "Ravi\t6.000\t210.00", "7.000\t235.00"}},
        {"rptPurchaseDaybookDetail", "Purchase", {"A1\tRice\t2.000\t25.00\t5.00\t2.50\t50.00", "B2\tSoap\t1.000\t50.00\t12.00\t6.00\t50.00",
                                                  "3.000\tDiscount\t2.00\tBillAmount\t110.00"}},
        {"rptPurchaseDaybookDetailCatwise", "Purchase", {"GENERAL\t5.00\t50.00\t2.50\t0.00\t0.00\t52.50",
                                                         "SOAPS\t12.00\t50.00\t6.00\t1.00\t0.00\t56.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        const reports::BandedReport r = open(c.report);
        const reports::ReportTable rows = reports::FillBandedReport(db(), r, std::nullopt, {QDate(2026, 5, 1), QDate(2026, 5, 31), c.vchType});
        // An empty result means that no field the bands ask for is absent from the filled table.
        EXPECT_EQ(reports::MissingBandField(r, rows), "");
        const QStringList text = reports::BandedReportText(r, reports::LayoutBandedReport(r, rows));
        // The list is searched for whole lines, so a line with one extra or missing field does not
        // match.
        for (const QString& line : c.lines)
            EXPECT_TRUE(text.contains(line)) << line.toStdString() << "\n" << text.join("\n").toStdString();
        EXPECT_FALSE(text.join("\n").contains("999")) << "a cancelled bill sold nothing";
    }
    // A salesman's lines, dated.
    const reports::BandedReport r = open("rptSalesManWise");
    const QStringList text = reports::BandedReportText(
        r, reports::LayoutBandedReport(r, reports::FillBandedReport(db(), r, std::nullopt, {QDate(2026, 5, 1), QDate(2026, 5, 31), "Sales"})));
    // The date is formatted with the program's own setting, so the expected text follows it and is
    // not fixed here.
    EXPECT_TRUE(text.contains(QDate(2026, 5, 1).toString(AppState.gstrDateFormat) + "\tRice\tA1\t2.000\t25.00\t50.00"))
        << text.join("\n").toStdString();
}

// These tests need no database: a definition is plain data, looked up by name.
TEST(BandedReportDefinitions, TheReportsAreDefinedWithTheirCaptionsBindingsAndHandlers)
{
    const QStringList names = reports::BandedReportNames();
    // A report added to or taken out of the definitions changes this count.
    EXPECT_EQ(names.size(), 26);
    // Besides caption and data source, a row states the name of the detail band, the window that
    // gets the focus back on closing, and whether an error unloads the report.
    struct Case {
        const char* name;
        const char* caption;
        const char* env;
        const char* command;
        const char* detail;
        const char* focus;
        bool onError;
    };
    const Case cases[] = {
        {"rptSalesDayBook", "Sales Report", "dePurchase", "cmdsalesRegister", "cmdSalesRegisterChild", "frmSalesReport", true},
        {"rptStockValue", "Stock Value report", "DeStock", "cmdStockValue", "cmdstockValueChild", "frmStockReport", false},
        {"rptVATReport", "VAT REPORT", "", "", "Detail", "frmPurchaseReport", true},
        {"rptSalesManAnalysis", "SalesMan Analysis", "dePurchase", "cmdSalesMan", "cmdSalesmanChild", "frmSalesReport", false},
        {"rptStockReorderLastPurchase", "", "DeStock", "cmdStockReorderLastPurchase", "cmdStockReorderLastPurchaseChild", "", false},
        {"rptPurchaseBill", "", "dePurchase", "cmdPurchaseRet", "CmdPurchaseRetBillDetail", "", false},
        {"rptPaySlip", "Pay Slip", "", "", "Detail", "", false},
        {"rptMovingItems", "Moving Items", "", "", "Detail", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<reports::BandedReport> r = reports::BandedReportDefinition(c.name);
        // Stops before the optional is read, since an unknown name gives an empty one.
        ASSERT_TRUE(r);
        EXPECT_TRUE(names.contains(c.name));
        EXPECT_EQ(r->caption, c.caption);
        EXPECT_EQ(r->dataEnvironment, c.env);
        EXPECT_EQ(r->command, c.command);
        EXPECT_EQ(r->band(reports::Band::Detail)->name, c.detail);
        EXPECT_EQ(r->returnFocusTo, c.focus);
        EXPECT_EQ(r->unloadOnError, c.onError);
    }
    // The two bound to commands nobody defined.
    EXPECT_FALSE(reports::FindCommand("dePurchase", "cmdSalesMan"));
    // Two rows above still name these commands: a definition may hold a command that no data
    // environment has, so code that looks one up must expect nothing back.
    EXPECT_FALSE(reports::FindCommand("DeStock", "cmdStockReorderLastPurchase"));
    EXPECT_TRUE(reports::FindCommand("dePurchase", "cmdPurchaseRet"));
    EXPECT_FALSE(reports::BandedReportDefinition("rptNoSuchReport"));
}

TEST(BandedReportDefinitions, ClosingASalesReportGivesTheKeyboardBackToTheSalesReportTree)
{
    // The window and the tree are found by their object names alone, so these must equal the names
    // used in the definitions and in the closing code.
    QWidget sales;
    sales.setObjectName("frmSalesReport");
    auto* tree = new QWidget(&sales);
    tree->setObjectName("trvMain");
    tree->setFocusPolicy(Qt::StrongFocus);
    auto* other = new QWidget(&sales);
    other->setFocusPolicy(Qt::StrongFocus);
    other->move(0, 40);
    sales.show();
    // A widget has the keyboard focus only while its window is active, so activation comes before
    // setFocus.
    QApplication::setActiveWindow(&sales);
    other->setFocus();
    // The window system may deliver activation and focus later, so the test waits for the starting
    // state and does not assume it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return other->hasFocus(); }, 10000));
    // This report returns the focus to frmStockReport. With no such window open, the call must
    // leave the focus where it is.
    printing::BandedReportClosed(*reports::BandedReportDefinition("rptStockValue"));  // the stock window's: not open
    EXPECT_TRUE(other->hasFocus());
    printing::BandedReportClosed(*reports::BandedReportDefinition("rptSalesDayBook"));
    // The day book names frmSalesReport, so the focus must move from the other widget to the tree
    // within that window.
    EXPECT_TRUE(QTest::qWaitFor([&] { return tree->hasFocus(); }, 10000));
}

// Parameterised tests run only once their suite is instantiated; the plain TEST cases above do not
// depend on this.
SD_DB_TEST_SUITE(BandedReportTest);
