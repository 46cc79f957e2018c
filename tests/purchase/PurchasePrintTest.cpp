/*
 * Checks what a purchase sends to paper: the encoded purchase rate, the barcode labels built from
 * a template, and the record from which the bill is printed. The labels read their template, rate
 * letters and printer name from files in the resource folder, so each test starts without these
 * files and writes the ones it needs. A capture stands in for the printers and collects the jobs,
 * which lets a test compare the exact bytes. The label tests run from a typed line through
 * CalcAmounts to PrintBarCode or BuildLabels.
 */
#include "PurchaseFixture.h"

#include "core/Settings.h"
#include "core/print/BillPrintRecord.h"
#include "core/reports/RateCode.h"
#include "labels/engine/LabelSheet.h"
#include "platform/AppPaths.h"
#include "platform/RawPrinter.h"
#include "purchase/engine/PurchaseLabels.h"
#include "purchase/engine/PurchasePrint.h"

#include <QDir>
#include <QFile>

using namespace purchasetest;

namespace {
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // A failed assertion leaves this helper but not the test that called it, which then goes on
    // without the file.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}
QString resource(const char* name) { return sd::paths::resources() + "/" + name; }
}  // namespace

class PurchasePrintTest : public PurchaseDbTest {
protected:
    void SetUp() override
    {
        PurchaseDbTest::SetUp();
        if (IsSkipped())
            return;
        for (const char* f : {"Template.ini", "EncryptPrate.ini", "barCodePrinter.txt"})
            QFile::remove(resource(f));
        QFile::remove(LabelCopyPath());
        // Two printers are made up, so the tests can tell the one named in the printer file from
        // the default one, whatever is installed on the machine.
        sd::rawprint::Capture c;
        c.printers = {"Office", "Labels"};
        c.defaultPrinter = "Office";
        c.onJob = [this](const QString& p, const QString&, const QByteArray& b) { jobs.push_back({p, b}); };
        previous = sd::rawprint::setCapture(c);
    }
    void TearDown() override
    {
        // The capture's callback holds a pointer to this fixture, so the former capture goes back
        // before the fixture ends.
        sd::rawprint::setCapture(previous);
        for (const char* f : {"Template.ini", "EncryptPrate.ini", "barCodePrinter.txt"})
            QFile::remove(resource(f));
        AppState.gblnExpiryDateWise = false;
        PurchaseDbTest::TearDown();
    }
    // The line of the labels' acceptance: code "ab12" at 120.50.
    void labelLine(const QString& qty, const QString& free = "0")
    {
        typeLine(v, 1, "Item 1", qty, free, "120.50");
        // typeLine has already added the next empty row, so the line just typed is the last but
        // one. Its code is in small letters to show that the label prints it in capitals.
        v.msg.setText(v.msg.rows() - 2, colItemCode, "ab12");
        PurchaseCalc(v, vch).CalcAmounts();
    }
    std::vector<std::pair<QString, QByteArray>> jobs;
    std::optional<sd::rawprint::Capture> previous;
};
SD_DB_TEST_SUITE(PurchasePrintTest);

TEST_P(PurchasePrintTest, TheRateCodeReadsTheShopsTableOrWritesTheWholeRateBackwards)
{
    EXPECT_EQ(mdlReports::GetPrateCode(""), "");
    // Without a table: the whole part backwards in the default letters.
    EXPECT_EQ(mdlReports::GetPrateCode("120.50"), "XBA");
    // With 0=X, 1=A and 2=B, the 120 of 120.50 is read as 0, 2, 1 and gives XBA; the decimals are
    // dropped.
    EXPECT_TRUE(mdlReports::DefaultRateCodeTable().startsWith("0=X 1=A 2=B"));
    EXPECT_TRUE(BarCodeTagHelp().endsWith("Default Encryption method is " + mdlReports::DefaultRateCodeTable()));
    // The line number is the digit: Q stands for 0, W for 1, up to P for 9. With a table the
    // digits keep their order, so 120.50 becomes WEQ.YQ, and points and commas pass through
    // unchanged.
    writeFile(resource("EncryptPrate.ini"), "Q\r\nW\r\nE\r\nR\r\nT\r\nY\r\nU\r\nI\r\nO\r\nP");
    EXPECT_EQ(mdlReports::GetPrateCode("120.50"), "WEQ.YQ");
    EXPECT_EQ(mdlReports::GetPrateCode("9,876"), "P,OIU");
}

TEST_P(PurchasePrintTest, LabelsFillTheTemplatePerLineAndGoToTheLabelPrinter)
{
    writeFile(resource("Template.ini"), "<ItemCode>/<PRATEENC>/<N>|");
    // The lines end in a bare carriage return here and in CR LF in the test above; both must give
    // the same table.
    writeFile(resource("EncryptPrate.ini"), "Q\rW\rE\rR\rT\rY\rU\rI\rO\rP");
    writeFile(resource("barCodePrinter.txt"), "Labels\r\n");
    // Three labels stand side by side, and a started row is printed whole: 7 pieces need 3 rows
    // and 6 pieces need 2. These are the numbers <N> gives in the job below.
    mdlMain::AppSetting(db(), "BARCODELABELS", true, "3");
    labelLine("7");
    labelLine("6");
    // A line with the maker's batch code gets no label unless the company asks for all.
    labelLine("1");
    v.msg.setText(3, colMnfBatch, "1");

    EXPECT_TRUE(PrintBarCode(db(), v));
    // The lines go out together as one job. Nothing is put between them except what the template
    // itself ends with.
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].first, "Labels");
    EXPECT_EQ(jobs[0].second, "AB12/WEQ.YQ/3|AB12/WEQ.YQ/2|");
    QFile copy(LabelCopyPath());
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), "AB12/WEQ.YQ/3|AB12/WEQ.YQ/2|");
    EXPECT_TRUE(LabelCopyPath().startsWith(sd::paths::home()));

    // With this setting the third line is printed too: 1 piece at 3 a row still takes 1 row. The
    // job is compared by its end because the first two labels come before it.
    mdlMain::AppSetting(db(), "BLNPrintUserBarCodes", true, "1");
    QFile::remove(resource("barCodePrinter.txt"));
    EXPECT_TRUE(PrintBarCode(db(), v));
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[1].first, "Office");  // no printer file: the default printer
    EXPECT_TRUE(jobs[1].second.endsWith("AB12/WEQ.YQ/1|"));
}

TEST_P(PurchasePrintTest, EveryTagOfTheTemplateIsReplaced)
{
    db().exec("UPDATE tblItemMaster SET Unit = 'BOX', Manufacturer = 'MAKER', Description = 'DESC', CommCode = 'C9', "
              "ScheduleNo = 'H', Rack = 'R2', Color = 'RED', Size = 'XL' WHERE ItemID = 1");
    db().exec("UPDATE tblLedger SET LAliasName = 'SUP-A' WHERE LID = 200");
    AppState.gstrCompanyName = "TEST SHOP";
    v.VchDate = v.StockDate = QDate(2026, 6, 15);
    // The name is longer than a label takes. Double blanks are closed up before the cut to 30
    // characters; cutting first would lose letters of NAME.
    typeLine(v, 1, "Item  one  with a very long name beyond thirty", "10", "2", "40");
    voucher::ItemGrid& g = v.msg;
    g.setText(1, colBatchCode, "PB241");
    g.setText(1, colSerialNos, "S1 : ");
    g.setText(1, colExpiryFlag, "1");
    g.setText(1, colMfgDate, "Jan-26");
    g.setText(1, colExpiry, "Mar-27");
    PurchaseCalc(v, vch).CalcAmounts();
    // The dates are written once more after the calculation, so the labels are built from exactly
    // these texts.
    g.setText(1, colMfgDate, "Jan-26");
    g.setText(1, colExpiry, "Mar-27");
    const QString tmpl = "<COMPANYNAME>|<BCODE>|<ItemName>|<ItemCode>|<PRICE>|<PRICEENC>|<PRATE>|<PRATEENC>|<MRP>|"
                         "<PKDATE>|<PKDATE2>|<UNIT>|<MNF>|<DESC>|<COMMCODE>|<SCHNO>|<SERIALNO>|<RACK>|<PARTY>|"
                         "<PARTYCODE>|<STOCKDATE>|<SLNO>|<COLOR>|<SIZE>|<MFGDATE>|<EXPIRYDATE>|<N>";
    // The rates follow from 40: 50.00 is 40 times 1.25 and 60.00 is 40 times 1.5. No letter table
    // exists here, so 50 is read backwards in the default letters as XE and 40 as XD. <N> is 3
    // because 10 pieces and 2 free make 12, at 4 a row.
    EXPECT_EQ(BuildLabels(db(), v, tmpl, 4, false).toStdString(),
              "TEST SHOP|PB241|ITEM ONE WITH A VERY LONG NAME|I1|50.00|XE|40.00|XD|60.00|06/26|15/06/26|BOX|MAKER|DESC|"
              "C9|H|S1 : |R2|SUPPLIER A|SUP-A|15-Jun-2026|1|RED|XL|01/26|03/27|3");
    // Day-wise dates: the label prints the day.
    AppState.gblnExpiryDateWise = true;
    g.setText(1, colExpiry, "20-Mar-27");
    EXPECT_EQ(BuildLabels(db(), v, "<EXPIRYDATE>", 4, false).toStdString(), "20/03/27");
}

TEST_P(PurchasePrintTest, LabelsAreRefusedWithoutATemplateOrAWholeNumberOfLabelsARow)
{
    labelLine("7");
    EXPECT_FALSE(PrintBarCode(db(), v));
    EXPECT_TRUE(msgs().saw("Template File not found"));
    writeFile(resource("Template.ini"), "<ItemCode>|");
    // Zero, a word and a negative number are each refused by naming the setting. A number followed
    // by text is accepted, as the last check shows with "4 per row".
    for (const char* bad : {"0", "four", "-2"}) {
        msgs().clear();
        mdlMain::AppSetting(db(), "BARCODELABELS", true, bad);
        EXPECT_FALSE(PrintBarCode(db(), v)) << bad;
        EXPECT_TRUE(msgs().saw("BARCODELABELS")) << bad;
    }
    EXPECT_TRUE(jobs.empty());
    // The copy file must be missing as well: a refused print leaves no trace that looks like a
    // printed one.
    EXPECT_FALSE(QFile::exists(LabelCopyPath()));
    EXPECT_EQ(labels::LabelsPerRow("4 per row"), 4);
}

TEST_P(PurchasePrintTest, ATemplateThatCannotBeReadOrIsEmptyIsNamedAndNothingPrinted)
{
    labelLine("7");
    const QString shown = QDir::toNativeSeparators(resource("Template.ini"));
    struct Case {
        const char* what;
        std::function<void()> make;
        QString message;
    } cases[] = {
        {"a folder", [] { QDir().mkpath(resource("Template.ini")); },
         "The label template " + shown + " cannot be read: it is a folder."},
        {"empty", [] { writeFile(resource("Template.ini"), ""); },
         "The label template " + shown + " is empty. Please put the label's printer commands in it."},
        {"blanks", [] { writeFile(resource("Template.ini"), "  \r\n\t"); },
         "The label template " + shown + " is empty. Please put the label's printer commands in it."},
    };
    for (const Case& c : cases) {
        // The case before may have left a folder or a file under this name. QFile::remove does not
        // take a folder away, so both ways are tried before the next case is made.
        QDir(resource("Template.ini")).removeRecursively();
        QFile::remove(resource("Template.ini"));
        c.make();
        msgs().clear();
        EXPECT_FALSE(PrintBarCode(db(), v)) << c.what;
        EXPECT_EQ(msgs().last().toStdString(), c.message.toStdString()) << c.what;
        EXPECT_TRUE(jobs.empty()) << c.what;
        EXPECT_FALSE(QFile::exists(LabelCopyPath())) << c.what;
    }
    QDir(resource("Template.ini")).removeRecursively();
    // Free pieces count: 10 and 2 at 4 a row fill exactly 3 rows. A full last row adds no further
    // one, so 8 give 2.
    EXPECT_EQ(LabelRows(10, 2, 4), 3);
    EXPECT_EQ(LabelRows(8, 0, 4), 2);
}

// Other vouchers fill the same writer with their own lines and options: a count rounded half to
// even where the purchase takes the whole part, their own party text, no label for a gone item.
TEST_P(PurchasePrintTest, TheLabelWriterTakesAnyVouchersLinesWithItsOptions)
{
    struct Case {
        double count;
        bool halfEven;
        int rows;  // at 3 labels a row
    } cases[] = {{7, true, 3}, {2.5, true, 1}, {3.5, true, 2}, {3.9, false, 1}, {4.5, true, 2}, {0.4, true, 0}};
    // 2.5 goes to 2 and needs 1 row, while 3.5 goes to 4 and needs 2. Without the option 3.9
    // counts as 3 and needs 1 row; rounding would have made it 2. A count of 0.4 becomes 0 and
    // prints nothing.
    for (const Case& c : cases)
        EXPECT_EQ(LabelRows(c.count, 0, 3, c.halfEven), c.rows) << c.count << " " << c.halfEven;

    LabelOptions o;
    o.date = o.stockDate = QDate(2026, 6, 3);
    o.party = "OPENING";
    o.countHalfEven = o.knownItemsOnly = true;
    LabelLine known;
    known.itemId = 1;
    known.itemCode = "ab12";
    known.count = 2.5;
    LabelLine gone = known;
    // Item 99 is not in the item master and item 0 is no item. With knownItemsOnly both are left
    // out, and the count of 2.5 gives the known item 1 row.
    gone.itemId = 99;
    LabelLine none = known;
    none.itemId = 0;
    EXPECT_EQ(BuildLabels(db(), {known, gone, none}, o, "<ItemCode>|<N>|<PARTY>|<PARTYCODE>|<PKDATE2>;", 3),
              "AB12|1|OPENING||03/06/26;");
    o.knownItemsOnly = false;
    // Without knownItemsOnly a line whose item is gone still gets its label, from the code the
    // line itself carries.
    EXPECT_EQ(BuildLabels(db(), {gone}, o, "<ItemCode>;", 3), "AB12;");
}

TEST_P(PurchasePrintTest, ThePrintRecordCarriesTheBillWithTaxCountedOnce)
{
    db().exec("UPDATE tblLedger SET Address = 'Market road\r\nWard 4\r\nTown' WHERE LID = 200");
    v.RefNo = "R-9";
    v.OrderDetails = "by lorry";
    typeLine(v, 1, "Item 1", "10", "0", "112", "12");
    // The tax must come out of the rate and not be added on top: 112 / 1.12 is 100, so 10 pieces
    // are 1000 before tax, 120 tax and 1120 in total. The second line adds 5 times 20 without tax,
    // which makes the bill 1220.
    v.msg.setText(1, colRateInclusive, "YES");  // 112 with 12 % tax: 100 without
    typeLine(v, 2, "Item 2", "5", "0", "20", "0");
    v.msg.setText(2, colExpiryFlag, "1");
    v.msg.setText(2, colExpiry, "Mar-27");
    PurchaseCalc(v, vch).CalcAmounts();
    v.msg.setText(2, colExpiry, "Mar-27");
    FillPrintData(db(), v, {"Purchase(Goods in)", QTime(10, 5, 0)}, false);

    const BillPrintRecordType& P = BillPrintRecord;
    // The record counts its lines from 0 while the grid's first line is row 1, so ItemName[0]
    // belongs to grid row 1.
    ASSERT_EQ(P.LineCount, 2);
    EXPECT_EQ(P.CashBill, "CASH");
    EXPECT_EQ(P.InvNo, "INV-7");
    EXPECT_EQ(P.VchCaption, "PURCHASE(GOODS IN)");
    EXPECT_EQ(P.PartyAddress1, "Market road");
    EXPECT_EQ(P.RefNo, "R-9");
    EXPECT_EQ(P.Narration, "by lorry");
    // The untaxed 100 of the second line is not in this figure; the gross would be 1100.
    EXPECT_EQ(P.TaxableTotal, "1000.00");  // the taxable total, not the gross
    EXPECT_EQ(P.TaxAmount, "120.00");
    EXPECT_EQ(P.BillAmount, "1220.00");
    EXPECT_EQ(P.ItemName[0], "Item 1");
    // The rate is printed as it was typed, with its tax, although the value beside it is without.
    EXPECT_EQ(P.Rate[0], "112.00");
    EXPECT_EQ(P.GrossVal[0], "1000.00");
    EXPECT_EQ(P.Total[0], "1120.00");
    EXPECT_EQ(P.TaxPer[0], "12.0");
    EXPECT_EQ(P.GrossVal[1], "100.00");
    EXPECT_EQ(P.Expiry[1], "03/27");
    EXPECT_TRUE(P.Inwords.contains("Twenty")) << P.Inwords.toStdString();

    AppState.gblnExpiryDateWise = true;
    v.msg.setText(2, colExpiry, "20-Mar-27");
    // The last argument asks for a test print: item names and codes give way to a fixed word while
    // the other fields, such as the expiry date, are still filled from the voucher. The call fills
    // the same global record again.
    FillPrintData(db(), v, {"Purchase", QTime(10, 5, 0)}, true);
    EXPECT_EQ(BillPrintRecord.Expiry[1], "20/03/27");
    EXPECT_EQ(BillPrintRecord.ItemName[0], "TestPrint");
    EXPECT_EQ(BillPrintRecord.ItemCode[1], "TestPrint");
}
