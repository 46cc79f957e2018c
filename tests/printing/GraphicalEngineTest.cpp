#include "PrintFixture.h"

#include "platform/AppPaths.h"

#include <QFile>
#include <QFontDatabase>
#include <QFileInfo>
#include <QRegularExpression>
#include <zint.h>

using namespace printing;
using namespace printtest;

namespace printing {
// Turns an entry of the symbology list into zint's own number. It is declared here by hand, so the
// namespace and parameter must match the definition or the tests do not link.
int ZintSymbology(int entry);
}

TEST(PrintDrawing, CountOccurrencesCountsOverlappingHits)
{
    // In "aaaa" the text "aa" starts at positions 0, 1 and 2, hence 3. An empty search text counts
    // as no hit, and case matters: "Aa" holds one "a".
    struct Case {
        const char* text;
        const char* find;
        int count;
    } cases[] = {{"aaaa", "aa", 3}, {"a\r\nb\r\nc", "\r\n", 2}, {"abc", "", 0}, {"", "a", 0}, {"Aa", "a", 1}};
    for (const Case& c : cases)
        EXPECT_EQ(mdlWindowsPrint::CountOccurrences(c.text, c.find), c.count) << c.text;
}

TEST(PrintDrawing, TextBlockShrinksToFitAndRefusesWhatCannotFit)
{
    std::vector<DrawOp> log;
    // Built without a paint target but with a log, which is all this test reads.
    Surface s(nullptr, 1, &log);
    // Five lines in a box that holds about three at 10 points: drawn smaller, every word kept.
    const QString text = QStringLiteral("one\r\ntwo\r\nthree\r\nfour\r\nfive");
    // The box is 3 inches wide and half an inch high, so the last line must end by 0.5 x 1440 =
    // 720 twips, plus one for rounding. The font size is what gives way, not the text.
    ASSERT_TRUE(mdlWindowsPrint::DrawTextBlock(&s, text, 0, 0, 3, 0.5, 0, 0, AlignLeft, "Tahoma", 10, false, 1));
    EXPECT_EQ(TextsOn(log), QStringList({"one", "two", "three", "four", "five"}));
    EXPECT_LT(log.back().fontSize, 10);
    EXPECT_LE(log.back().rect.bottom(), 0.5 * 1440 + 1);
    log.clear();
    EXPECT_FALSE(mdlWindowsPrint::DrawTextBlock(&s, QString(), 0, 0, 3, 0.5, 0, 0, AlignLeft, "Tahoma", 10, false, 1));
    // 400 letters in a box of 1 by 0.1 inch. The refusal has to come before anything is drawn,
    // since the log must still be empty afterwards.
    EXPECT_FALSE(mdlWindowsPrint::DrawTextBlock(&s, QString(400, u'x'), 0, 0, 1, 0.1, 0, 0, AlignLeft, "Tahoma", 10,
                                                false, 1));
    EXPECT_TRUE(log.empty());
    // A word longer than the box is cut at the edge and goes on in the next line.
    ASSERT_TRUE(mdlWindowsPrint::DrawTextBlock(&s, QString(60, u'W'), 0, 0, 1, 3, 0, 0, AlignLeft, "Tahoma", 8, false,
                                               1));
    EXPECT_GT(log.size(), 1u);
    // Joining the pieces must give back exactly the 60 letters: none lost at a cut, none drawn
    // twice and no hyphen put in.
    EXPECT_EQ(TextsOn(log).join(QString()), QString(60, u'W'));
}

class GraphicalEngineTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        AppState.gstrCompanyName = QStringLiteral("Sree Traders");
        AppState.gstrCompanyAddress = QStringLiteral("Main Road, Kochi");
    }
    // The engine for a sales scheme, its layout restored (as the first opening does).
    std::unique_ptr<WindowsPrint> engine(const QString& scheme = QStringLiteral("WHOLESALE -WINDOWS"),
                                         const QString& vchType = QStringLiteral("Sales"))
    {
        // The order matters: the form type and template are set before CheckScheme, which asks
        // whether to restore the built-in layout and takes the Yes queued just before. The log is
        // attached last and belongs to the fixture, so the engine must not outlive the test.
        auto w = std::make_unique<WindowsPrint>();
        w->setFormType(QStringLiteral("Sales"), scheme, vchType);
        w->loadPrintTemplate(scheme, vchType, false);
        msgs().answers.push_back(sd::MsgResult::Yes);
        w->CheckScheme();
        w->MblnPreview = true;
        w->drawLog = &log;
        return w;
    }
    std::vector<DrawOp> log;
};
SD_DB_TEST_SUITE(GraphicalEngineTest);

TEST_P(GraphicalEngineTest, PagesFollowTheLinesPerPageAndPageNumbersShowOnEachPage)
{
    FillBill(73);
    auto w = engine();
    w->settings.txtNoOfLines = QStringLiteral("36");
    // An object prints when its record says visible and its node is ticked, so both are set. The
    // record is taken apart, changed in one field and composed again, which leaves its place and
    // font as the layout has them.
    int pageNo = w->trvPrint.indexOf(QStringLiteral("PageNo"));
    ASSERT_GT(pageNo, 0);
    QStringList f = PrintObjectRecord(w->trvPrint.node(pageNo).tag).fields();
    f[fVisible] = QStringLiteral("1");
    w->trvPrint.node(pageNo).tag = PrintObjectRecord::compose(f);
    w->trvPrint.node(pageNo).checked = true;
    w->cmdApply_Click();
    // 73 lines at 36 to a page make 36 + 36 + 1, so three pages.
    EXPECT_EQ(w->pageCount(), 3);
    EXPECT_TRUE(TextsOn(log, 3).contains(QStringLiteral("Page 3 of 3")));
    EXPECT_EQ(TextsOn(log, 2).count(QStringLiteral("Page 2 of 3")), 1);
    // Lines 37 to 72 on page 2, the footer only on the last page.
    EXPECT_TRUE(TextsOn(log, 2).contains(QStringLiteral("Item037 Soap")));
    EXPECT_TRUE(TextsOn(log, 3).contains(QStringLiteral("Item073 Soap")));
    // A filled line comes to 20.00, so 73 lines total 1460.00. The total must not appear before
    // the last page.
    EXPECT_FALSE(TextsOn(log, 2).contains(QStringLiteral("TOTAL : 1460.00")));
    EXPECT_TRUE(TextsOn(log, 3).contains(QStringLiteral("TOTAL : 1460.00")));

    // Exactly 36 lines fill one page, and no empty second page may follow.
    FillBill(36);
    log.clear();
    w->cmdApply_Click();
    EXPECT_EQ(w->pageCount(), 1);
}

TEST_P(GraphicalEngineTest, VariableLinesGiveOnePageWithoutBorderAndBadKindsStop)
{
    FillBill(50);
    auto w = engine();
    w->settings.chkVariable = true;
    w->cmdApply_Click();
    EXPECT_EQ(w->pageCount(), 1);
    EXPECT_TRUE(TextsOn(log).contains(QStringLiteral("Item050 Soap")));
    // The page border would start 0.2 inch from the left and from the top, which is 288 twips both
    // ways. A box at that corner is therefore taken for the border.
    const double borderLeft = 0.2 * 1440;
    for (const DrawOp& op : log)
        EXPECT_FALSE(op.kind == DrawOp::Box && qAbs(op.rect.left() - borderLeft) < 1 && qAbs(op.rect.top() - 288) < 1)
            << "border drawn";

    // Made without engine(), so no template is loaded. With an unknown form type, applying must
    // stop with a critical message.
    WindowsPrint bad;
    bad.setFormType(QStringLiteral("NoSuchKind"), QStringLiteral("X"), QStringLiteral("Sales"));
    bad.cmdApply_Click();
    EXPECT_EQ(msgs().last(), "Error identying vchtype. unable to proceed");
    EXPECT_EQ(msgs().messages.back().icon, sd::MsgIcon::Critical);
}

TEST_P(GraphicalEngineTest, BillValuesStayTextInTheirOwnPlace)
{
    FillBill(3, QStringLiteral("Anu\r\nStores <b>&"));
    BillPrintRecord.ItemName[0] = QStringLiteral("Very long item name that runs far beyond its column\r\nsecond");
    auto w = engine();
    w->cmdApply_Click();
    // The line break in the customer's name becomes a space, and "<b>&" is printed as typed, not
    // taken as markup.
    EXPECT_TRUE(TextsOn(log).contains(QStringLiteral("Customer : Anu Stores <b>&")));
    for (const DrawOp& op : log) {
        if (op.text.startsWith(QStringLiteral("Very long"))) {
            // The whole name is compared: a piece cut at the column's edge or at the line break
            // would begin the same way and end too early.
            EXPECT_EQ(op.text, "Very long item name that runs far beyond its column second");
        }
    }
}

TEST_P(GraphicalEngineTest, CopiesAskFromTheSecondAndUnknownPrintersAreRefused)
{
    NoPrinters printers;
    printers.installed = {QStringLiteral("Laser")};
    printers.defaultName = QStringLiteral("Laser");
    FillBill(3);
    auto w = engine();
    w->cmdApply_Click();
    w->settings.txtPrintCopies = QStringLiteral("12");
    msgs().clear();
    // The first copy is printed without asking, so 12 copies raise 11 questions. Answer 0 belongs
    // to copy 2, which makes the No at index 1 the answer for copy 3.
    for (int i = 0; i < 11; ++i)
        msgs().answers.push_back(i == 1 ? sd::MsgResult::No : sd::MsgResult::Yes);
    ASSERT_TRUE(w->cmdPrint_Click());
    ASSERT_EQ(msgs().messages.size(), 11u);
    EXPECT_EQ(msgs().messages[0].text, "Do you want to print Duplicate copy of this print");
    // The question for a copy is at index copy - 2. From the tenth copy on the wording no longer
    // changes.
    for (int copy : {10, 11, 12})
        EXPECT_EQ(msgs().messages[copy - 2].text, "Do you want to print Decuplicate copy of this print");
    // One request per copy printed: 12 less the declined one.
    EXPECT_EQ(printers.requests.size(), 11u);  // the third copy was declined
    EXPECT_EQ(printers.requests[0].printerName, "Laser");

    // A count of 0 is put right to 1 in the settings, and one copy is printed.
    w->settings.txtPrintCopies = QStringLiteral("0");
    printers.requests.clear();
    ASSERT_TRUE(w->cmdPrint_Click());
    EXPECT_EQ(w->settings.txtPrintCopies, "1");
    EXPECT_EQ(printers.requests.size(), 1u);

    // A printer that is not in the installed list ends the call with false before any request is
    // made.
    w->settings.cboPrinters = QStringLiteral("Dot Matrix");
    printers.requests.clear();
    EXPECT_FALSE(w->cmdPrint_Click());
    EXPECT_EQ(msgs().last(), "Printer assigned to print is not recognised by the print designer.");
    EXPECT_TRUE(printers.requests.empty());
}

TEST_P(GraphicalEngineTest, InvoiceNumberBarcodeHasZintsModules)
{
    FillBill(2);
    BillPrintRecord.InvNo = QStringLiteral("SA-4711");
    auto w = engine(QStringLiteral("RETAIL -WINDOWS"));
    w->cmdApply_Click();
    std::vector<QRectF> bars;
    for (const DrawOp& op : log)
        if (op.kind == DrawOp::Bar)
            bars.push_back(op.rect);
    ASSERT_FALSE(bars.empty());
    // The same number is encoded directly with zint, as the measure for the bars in the log. Entry
    // 5 has to be the symbology the layout prints, or the two sets of bars differ.
    zint_symbol* sym = ZBarcode_Create();
    sym->symbology = ZintSymbology(5);
    const QByteArray data("SA-4711");
    // zint's warnings are numbered below ZINT_ERROR, so a warning passes here and only a real
    // error stops the test.
    ASSERT_LT(ZBarcode_Encode_and_Buffer_Vector(sym, reinterpret_cast<const unsigned char*>(data.constData()),
                                                int(data.size()), 0),
              ZINT_ERROR);
    std::vector<std::pair<double, double>> expected;  // left and width of each bar, in modules
    for (zint_vector_rect* r = sym->vector->rectangles; r; r = r->next)
        expected.push_back({r->x, r->width});
    // The rectangles belong to the symbol and are freed with it, so their values are copied out
    // beforehand.
    ZBarcode_Delete(sym);
    ASSERT_EQ(bars.size(), expected.size());
    // A module is 15 twips wide. Taking the first bar's own offset away gives the place of module
    // 0, and all bars are measured from there, so the barcode's position on the page does not
    // matter.
    const double x0 = bars[0].left() - expected[0].first * 15;
    for (size_t i = 0; i < bars.size(); ++i) {
        EXPECT_NEAR((bars[i].left() - x0) / 15, expected[i].first, 1e-6);
        EXPECT_NEAR(bars[i].width() / 15, expected[i].second, 1e-6);
    }
    // Every entry of the symbology list is a zint symbology.
    for (int i = 0; i < SymbologyList().size(); ++i)
        EXPECT_EQ(ZBarcode_ValidID(ZintSymbology(i)), 1) << i;
}

TEST_P(GraphicalEngineTest, NoPrinterWritesThePdfAndSaysWhere)
{
    NoPrinters printers;
    FillBill(10);
    auto w = engine();
    w->cmdApply_Click();
    // The layout's own number of lines per page is left alone here, and ten items already need a
    // second page.
    EXPECT_EQ(w->pageCount(), 2);
    msgs().clear();
    ASSERT_TRUE(w->cmdPrint_Click());
    const QString pdf = w->lastPdf;
    ASSERT_TRUE(QFile::exists(pdf)) << pdf.toStdString();
    EXPECT_TRUE(pdf.startsWith(sd::paths::home()));
    EXPECT_TRUE(pdf.endsWith(QStringLiteral("Sales125.pdf")));
    EXPECT_TRUE(msgs().last().contains(pdf));
    // Everything above has been checked by now; only reading the PDF back is skipped without the
    // tools.
    if (!HavePoppler())
        GTEST_SKIP() << "poppler-utils not installed";
    const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
    // The word boundary keeps a count such as 20 from passing as 2.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\b")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("WHOLESALE -WINDOWS"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("(Sales)")));
    const QString text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    for (const char* expected : {"Sree Traders", "Invoice No:125", "Customer : Anu Stores", "TOTAL : 200.00"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
    for (int i = 1; i <= 10; ++i)
        EXPECT_TRUE(text.contains(QStringLiteral("Item%1 Soap").arg(i, 3, 10, QLatin1Char('0')))) << i;
}

TEST_P(GraphicalEngineTest, PdfButtonWritesAFileNamedSafelyFromTheBill)
{
    NoPrinters printers;
    printers.installed = {QStringLiteral("Laser")};
    FillBill(2);
    // The slashes in the number become underscores while the dots stay, so the name remains a
    // single file in the PDF folder instead of a path leading out of it.
    BillPrintRecord.InvNo = QStringLiteral("../../x/9");
    auto w = engine();
    w->cmdApply_Click();
    ASSERT_TRUE(w->cmdAdobe_Click());
    EXPECT_TRUE(QFile::exists(w->lastPdf));
    EXPECT_EQ(QFileInfo(w->lastPdf).fileName(), "Sales.._.._x_9.pdf");
    EXPECT_EQ(QFileInfo(w->lastPdf).absolutePath(), QDir(sd::paths::home()).filePath("PDF"));
}

TEST_P(GraphicalEngineTest, VariablesTakeTheirCaptionAndTheCompanysTaxNumbers)
{
    // The table is emptied first, so the tax numbers can only come from the row inserted next.
    db().exec("DELETE FROM tblCompanyMaster");
    db().exec("INSERT INTO tblCompanyMaster (CompanyID, CompanyName, Address, KGST, CST) VALUES (1, 'Sree', 'Kochi', "
              "'32AB', 'C77')");
    FillBill(2);
    BillPrintRecord.QtyTotal = "4";
    BillPrintRecord.FreeTotal = "1";
    BillPrintRecord.InvNo = "42";
    WindowsPrint w;
    // A caption can be a prefix, as for InvNo; be dropped, as for QtyTotal; or hold a placeholder
    // that is replaced, as <DEFAULT> and <TINNo> are. Free and quantity are added as numbers, 1 +
    // 4 = 5. An unknown key or an unknown placeholder leaves the caption as it is.
    struct Case {
        const char* key;
        const char* caption;
        const char* text;
    } cases[] = {{"InvNo", "Bill No : ", "Bill No : 42"},
                 {"QtyTotal", "Qty : ", "4"},
                 {"Free+QtyTotal", "x", "5"},
                 {"TIN No", "TIN : <DEFAULT>", "TIN : 32AB"},
                 {"CompanyAddress", "<SampleAddress>", "<SampleAddress>"},
                 {"Footer1", "TIN <TINNo> CST <CSTNo>", "TIN 32AB CST C77"},
                 {"NoSuchKey", "caption", "caption"},
                 {"TotalBSum", "x", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(w.GetVariableString(c.key, c.caption), c.text) << c.key;
}

TEST_P(GraphicalEngineTest, VariableBillsMoveFooterTextsUpToTheLastItemButNotTheBoxes)
{
    FillBill(3);
    auto w = engine();
    w->settings.chkVariable = true;
    w->cmdApply_Click();
    // -1 stands for not found, as a real position on the page is not negative.
    double amountTop = -1, lastItemTop = -1;
    bool box1Stays = false;
    for (const DrawOp& op : log) {
        if (op.text == QStringLiteral("TOTAL : 60.00"))
            amountTop = op.rect.top();
        if (op.text == QStringLiteral("Item003 Soap"))
            lastItemTop = op.rect.top();
        // A box of the layout starts 4.3 inches down. It must still be drawn there although the
        // texts around it move up.
        if (op.kind == DrawOp::Box && qAbs(op.rect.top() - 4.3 * 1440) < 1)
            box1Stays = true;
    }
    ASSERT_GT(amountTop, 0);
    EXPECT_GT(amountTop, lastItemTop);
    // The layout puts the total at 4.54 inches. With three items on a variable page it must stand
    // higher than that, yet below the last item.
    EXPECT_LT(amountTop, 4.54 * 1440);  // moved up from where the layout places it
    EXPECT_TRUE(box1Stays);
}

// The counter's roll: rate, tax %, quantity and total of a line stand apart, the item name before
// them, all on the 3-inch paper; a face the computer lacks is drawn in one of its text faces.
TEST_P(GraphicalEngineTest, TheCounterRollsColumnsStandApartInATextFace)
{
    FillBill(1);
    BillPrintRecord.ItemName[0] = QStringLiteral("SOAP BAR");
    BillPrintRecord.Rate[0] = QStringLiteral("135.24");
    BillPrintRecord.TaxPer[0] = QStringLiteral("5.0");
    BillPrintRecord.Qty[0] = QStringLiteral("1.00");
    BillPrintRecord.Total[0] = QStringLiteral("142.00");
    auto w = engine(QStringLiteral("WINDOWS PRINT"), QStringLiteral("POS Billing"));
    w->cmdApply_Click();
    std::vector<QRectF> line;
    // The texts are listed in their order from left to right, since each is compared below with
    // the one before it.
    for (const char* text : {"SOAP BAR", "135.24", "5.0", "1.00", "142.00"}) {
        const auto op = std::find_if(log.begin(), log.end(), [&](const DrawOp& o) { return o.text == QLatin1String(text); });
        ASSERT_NE(op, log.end()) << text;
        line.push_back(op->rect);
    }
    for (size_t i = 1; i < line.size(); ++i)
        EXPECT_LE(line[i - 1].right(), line[i].left()) << "column " << i << " runs into the one before";
    EXPECT_LE(line.back().right(), 3 * 1440) << "within the roll";

    // The company's name in the roll's face when the computer has it, else in one of its own.
    const auto name = std::find_if(log.begin(), log.end(), [](const DrawOp& o) { return o.fontSize == 20; });
    ASSERT_NE(name, log.end());
    EXPECT_TRUE(QFontDatabase::families().contains(name->fontName)) << name->fontName.toStdString();
    EXPECT_TRUE(QFontDatabase::writingSystems(name->fontName).contains(QFontDatabase::Latin));
}

// A bill with an invoice discount: the retail and wholesale layouts print it, so that gross less
// discounts comes to what the customer pays.
TEST_P(GraphicalEngineTest, TheSalesLayoutsPrintTheInvoiceDiscount)
{
    for (const char* scheme : {"RETAIL -WINDOWS", "WHOLESALE -WINDOWS"}) {
        SCOPED_TRACE(scheme);
        FillBill(1);
        // With a single line the line values equal the bill's: 42.86 gross less 2.14 discount
        // gives 40.72 net.
        BillPrintRecord.GrossVal[0] = BillPrintRecord.GrossAmount = QStringLiteral("42.86");
        BillPrintRecord.NetVal[0] = BillPrintRecord.NetValAmt = QStringLiteral("40.72");
        BillPrintRecord.Discount = QStringLiteral("2.14");
        // Both layouts draw into the same log; without clearing it the first one's discount line
        // would satisfy the check for the second.
        log.clear();
        auto w = engine(QString::fromLatin1(scheme));
        w->cmdApply_Click();
        EXPECT_TRUE(TextsOn(log).contains(QStringLiteral("Discount : 2.14"))) << TextsOn(log).join(u'|').toStdString();
    }
}

// Each built-in layout of a bill, a counter bill and a stock voucher, printed for the demo
// company's name and an item of sixteen letters, reads back legibly: every text in a face that
// writes letters, no two texts of a line over each other, every item name whole in its column.
TEST_P(GraphicalEngineTest, BuiltInLayoutsPrintLegibly)
{
    NoPrinters printers;
    FillBill(2);
    AppState.gstrCompanyName = QStringLiteral("StoreDesk Demo Company");
    BillPrintRecord.ItemName[0] = QStringLiteral("SUNFLOWER OIL 1L");
    BillPrintRecord.TaxPer[0] = QStringLiteral("12.0");
    BillPrintRecord.Qty[0] = QStringLiteral("10.00");
    BillPrintRecord.Rate[0] = QStringLiteral("16.07");
    BillPrintRecord.Total[0] = BillPrintRecord.TotalC[0] = QStringLiteral("160.70");
    // A layout and the heading it must print. The roll shows only part of the company's name, and
    // the stock voucher shows its own title.
    const struct Case {
        const char* type;
        const char* scheme;
        const char* heading;
    } cases[] = {{"POS Billing", "WINDOWS PRINT", "DEMO COMPANY"},
                 {"Sales", "RETAIL -WINDOWS", "StoreDesk Demo Company"},
                 {"Sales", "WHOLESALE -WINDOWS", "StoreDesk Demo Company"},
                 {"Sales", "DEFAULT", "StoreDesk Demo Company"},
                 {"Stock Adjustment", "WINDOWS PRINT", "STOCK ADJUSTMENT"},
                 {"Purchase", "WINDOWS PRINT", "StoreDesk Demo Company"}};
    static const QRegularExpression symbolic(QStringLiteral("dingbat|symbol|d050000l"),
                                             QRegularExpression::CaseInsensitiveOption);
    for (const Case& c : cases) {
        const std::string where = std::string(c.type) + " / " + c.scheme;
        log.clear();
        auto w = engine(QString::fromLatin1(c.scheme), QString::fromLatin1(c.type));
        w->cmdApply_Click();
        std::vector<DrawOp> texts;
        // Blank texts are left out, as they cover nothing a reader would miss, and so are pages
        // after the first.
        for (const DrawOp& op : log)
            if (op.kind == DrawOp::Text && op.page == 1 && !op.text.trimmed().isEmpty())
                texts.push_back(op);
        ASSERT_FALSE(texts.empty()) << where;
        for (size_t i = 0; i < texts.size(); ++i) {
            const DrawOp& a = texts[i];
            EXPECT_FALSE(symbolic.match(a.fontName).hasMatch()) << where << ": " << a.text.toStdString();
            // Only a text with a clip can be cut off. One twip of tolerance allows for rounding at
            // either edge.
            if (a.clip.isValid()) {
                EXPECT_LE(a.rect.right(), a.clip.right() + 1) << where << ": cut " << a.text.toStdString();
                EXPECT_GE(a.rect.left(), a.clip.left() - 1) << where << ": cut " << a.text.toStdString();
            }
            // Starting at i + 1 compares each pair once and no text with itself.
            for (size_t j = i + 1; j < texts.size(); ++j) {
                const DrawOp& b = texts[j];
                // Tops less than 30 twips apart, about a fiftieth of an inch, count as one line.
                // Two texts overlap there when each begins before the other ends; the single twip
                // taken off lets neighbours touch.
                const bool sameLine = qAbs(a.rect.top() - b.rect.top()) < 30;
                EXPECT_FALSE(sameLine && a.rect.left() < b.rect.right() - 1 && b.rect.left() < a.rect.right() - 1)
                    << where << ": [" << a.text.toStdString() << "] over [" << b.text.toStdString() << "]";
            }
        }
        // Moves on to the next layout instead of skipping the test, so the checks on the log still
        // run for all of them.
        if (!HavePoppler())
            continue;
        ASSERT_TRUE(w->cmdPrint_Click()) << where;
        const QString text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), w->lastPdf, QStringLiteral("-")});
        for (const char* expected : {c.heading, "SUNFLOWER OIL 1L", "Item002 Soap", "160.70", "16.07"})
            EXPECT_TRUE(text.contains(QLatin1String(expected))) << where << ": " << expected << "\n" << text.toStdString();
    }
}
