// The label pages as drawn: where each object of the scheme falls for every label of a page,
// what it shows, its barcode, and the pages printed and written as PDF. Checked through the
// drawing log and the printed file, not the pixels.
#include "LabelPagesFixture.h"

#include "labels/engine/Code39.h"
#include "platform/AppPaths.h"
#include "printing/graphical/SurfaceDrawing.h"

#include <QRegularExpression>
#include <zint.h>

using namespace labels;
using namespace labeltest;
using namespace printtest;
using printing::DrawOp;
using printing::kTwipsPerInch;

// Apart from the Code 39 test, which calls the drawing method directly, the tests fill the global
// LabelPrintRecord, load a scheme through preview() and press one of the window's buttons. Results
// are read back from log, from the messages, or from the requests that reach the printer double.
// The log, the messages, the record and the current printer outlive a single click, so a test
// clears what it is about to count, and a new scheme needs a new preview because the file is read
// on loading.
class LabelPagesTest : public LabelPagesTestBase {};
SD_DB_TEST_SUITE(LabelPagesTest);

namespace {
// Keeps the order of drawing, so comparing the result with a list checks the sequence of the
// labels as well as their texts.
QStringList texts(const std::vector<DrawOp>& ops)
{
    QStringList out;
    for (const DrawOp& op : ops)
        out << op.text;
    return out;
}
}  // namespace

TEST_P(LabelPagesTest, ObjectsFallOnEveryLabelOfAPageAtTheirColumnsAndRows)
{
    const QString scheme = SchemeOf({TextObject("ItemName", 0.3, 0.1),
                                     Record({"BarCode", "Tahoma", "8", "0", "1", "0.4", "0.3", "1.5", "0.2", "1", ""})},
                                    SheetSettings());
    // Three a row by the sheet's 12 rows is 36 labels a page: 113 labels fill three pages (108)
    // and leave 109 to 113 for the fourth. At four a row a page takes 48, so nine labels stay on
    // one.
    struct Case {
        int labels;
        const char* perRow;  // nullptr: the setting missing
        int pages;
        QStringList lastPage;
    } cases[] = {
        {113, "3", 4, {"Item 109", "Item 110", "Item 111", "Item 112", "Item 113"}},
        {9, nullptr, 1, {"Item 1", "Item 2", "Item 3", "Item 4", "Item 5", "Item 6", "Item 7", "Item 8", "Item 9"}},
    };
    for (const Case& c : cases) {
        if (c.perRow)
            perRow(c.perRow);
        else
            db().exec("DELETE FROM tblAppSettings WHERE KeyName = 'BARCODELABELS'");
        FillLabels(c.labels);
        // Emptied for each case, so after the loop the log holds the nine labels of the last case
        // alone, which the row check below relies on.
        log.clear();
        auto p = preview(scheme);
        ASSERT_TRUE(p->cmdApply_Click()) << c.labels;
        EXPECT_EQ(p->pageCount(), c.pages) << c.labels;
        EXPECT_EQ(texts(OpsOf(log, DrawOp::Text, c.pages)), c.lastPage) << c.labels;
    }
    // Four a row when the setting is missing: the fifth label starts the second row.
    const auto nine = OpsOf(log, DrawOp::Text);
    EXPECT_DOUBLE_EQ(nine[4].rect.left(), nine[0].rect.left());
    // The distance between rows is the scheme's ITEMHEIGHT of .75 inches.
    EXPECT_DOUBLE_EQ(nine[4].rect.top() - nine[0].rect.top(), 0.75 * kTwipsPerInch);

    // Three a row on paper 8.4 with a margin of 0.25: every row's texts and barcodes at 0.55,
    // 3.35 and 6.15 inches (a text ten units in from its left).
    perRow("3");
    FillLabels(113);
    log.clear();
    auto p = preview(scheme);
    ASSERT_TRUE(p->cmdApply_Click());
    const auto pageOne = OpsOf(log, DrawOp::Text, 1);
    ASSERT_EQ(pageOne.size(), 36u);
    // A symbol is many bars, so this keeps the left of its first bar. A new symbol is taken to
    // start where a bar lies over 200 units left of that one (the next row) or over 2000 right of
    // it (the next column, 2.8 inches on). With one label a row the lefts would not move and the
    // symbols would merge.
    QList<double> barcodeLefts;
    for (const DrawOp& bar : OpsOf(log, DrawOp::Bar, 1))
        if (barcodeLefts.isEmpty() || bar.rect.left() < barcodeLefts.last() - 200 || bar.rect.left() > barcodeLefts.last() + 2000)
            barcodeLefts << bar.rect.left();
    ASSERT_EQ(barcodeLefts.size(), 36);
    // Margin 0.25 plus the object's own left of 0.3 gives 0.55; a label is 8.4 / 3 = 2.8 inches
    // wide, which gives 3.35 and 6.15.
    const double columns[] = {0.55, 3.35, 6.15};
    for (int q = 0; q < 36; ++q) {
        const double x = columns[q % 3] * kTwipsPerInch;
        EXPECT_NEAR(pageOne[q].rect.left(), x + 10, 1e-6) << q;
        // q / 3 is a whole-number division and gives the row: label 35 is in row 11, so its top is
        // 0.1 + 11 * 0.75 = 8.35 inches. The left margin has no counterpart in the top.
        EXPECT_NEAR(pageOne[q].rect.top(), (0.1 + q / 3 * 0.75) * kTwipsPerInch, 1e-6) << q;
        EXPECT_NEAR(barcodeLefts[q], x, 1e-6) << q;
    }
}

TEST_P(LabelPagesTest, TextsShowTheirValuesLinesSizesAndColours)
{
    // A case is one text object, the labels it is drawn for and the texts expected in drawing
    // order. Size and colour default to the 8 points and black that TextObject gives, so a case
    // names them just where they differ.
    struct Case {
        const char* what;
        QString record;
        std::function<void()> fill;
        int zoom;  // entry of the zoom list
        QStringList shows;
        double size = 8;
        // The record's colour is a number with red in its lowest byte: 255 is expected as pure
        // red, 0 and a missing field as black.
        QColor colour = Qt::black;
    } cases[] = {
        {"five labels: positions past them draw nothing", TextObject("ItemName", 0.3, 0.1), [] { FillLabels(5); }, 2,
         {"Item 1", "Item 2", "Item 3", "Item 4", "Item 5"}},
        {"a description is its caption alone", TextObject("Description1", 0.3, 0.1, "Fresh"), [] { FillLabels(2); }, 2,
         {"Fresh", "Fresh"}},
        {"a carriage return makes two lines", TextObject("ItemName", 0.3, 0.1),
         [] {
             FillLabels(1);
             LabelPrintRecord.ItemName[0] = "AB\rCD";
         },
         2, {"AB", "CD"}},
        {"a blank second line keeps one", TextObject("ItemName", 0.3, 0.1),
         [] {
             // The part after the carriage return is a lone space, so no second line is drawn; the
             // break goes but the space stays, hence "AB " with its trailing blank.
             FillLabels(1);
             LabelPrintRecord.ItemName[0] = "AB\r ";
         },
         2, {"AB "}},
        {"size 6 is not zoomed", TextObject("ItemName", 0.3, 0.1, "", 6), [] { FillLabels(1); }, 0, {"Item 1"}, 6},
        {"size 9 at 150 %", TextObject("ItemName", 0.3, 0.1, "", 9), [] { FillLabels(1); }, 1, {"Item 1"}, 13.5},
        {"a record without a colour draws black", TextObject("ItemName", 0.3, 0.1, "", 8, 14), [] { FillLabels(1); }, 2,
         {"Item 1"}},
        {"the colour of the record", Record({"ItemName", "Tahoma", "8", "0", "4", "0.1", "0.3", "1.5", "0.2", "1", "", "14", "0.2", ".75", "255"}),
         [] { FillLabels(1); }, 2, {"Item 1"}, 8, Qt::red},
        {"a caption ending in a letter is parted from its value", TextObject("CompanyName", 0.3, 0.1, "MY SHOP"),
         [] { FillLabels(1); }, 2, {"MY SHOP Sree Traders"}},
        {"a skipped label prints not even its caption", TextObject("ItemName", 0.3, 0.1, "Item: "),
         [] {
             // Empties the second entry of the six lists FillLabels fills. The entries stay in
             // place, so the lists keep equal lengths and the third label keeps its position.
             FillLabels(3);
             for (QStringList* l : {&LabelPrintRecord.CompanyName, &LabelPrintRecord.ItemName, &LabelPrintRecord.ItemCode,
                                    &LabelPrintRecord.Rate, &LabelPrintRecord.MRP, &LabelPrintRecord.BarCode})
                 (*l)[1].clear();
         },
         2, {"Item: Item 1", "Item: Item 3"}},
    };
    for (const Case& c : cases) {
        c.fill();
        log.clear();
        auto p = preview(SchemeOf({c.record}, SheetSettings()));
        // Has to come before cmdApply_Click, which draws at the chosen zoom. Entry 1 is 150 %, so
        // size 9 becomes 13.5, while entry 2 leaves size 8 as it is.
        p->cboZoom = c.zoom;
        ASSERT_TRUE(p->cmdApply_Click()) << c.what;
        const auto ops = OpsOf(log, DrawOp::Text);
        EXPECT_EQ(texts(ops), c.shows) << c.what;
        for (const DrawOp& op : ops) {
            EXPECT_DOUBLE_EQ(op.fontSize, c.size) << c.what;
            EXPECT_EQ(op.color, c.colour) << c.what;
        }
        if (c.shows == QStringList({"AB", "CD"}))
            EXPECT_GT(ops[1].rect.top(), ops[0].rect.top()) << "the second line under the first";
    }
}

TEST_P(LabelPagesTest, BarcodesAreZintsAndABadOneIsToldOnceWithTheRestDrawn)
{
    const QString barcode = Record({"BarCode", "Tahoma", "8", "0", "1", "0.4", "0.3", "1.5", "0.2", "1", ""});
    perRow("2");  // labels wide enough for the symbol at its natural size
    FillLabels(1);
    LabelPrintRecord.BarCode[0] = "SHOP-0042";
    auto p = preview(SchemeOf({barcode}, SheetSettings()));
    ASSERT_TRUE(p->cmdApply_Click());
    EXPECT_EQ(p->settings.cboSymbology, 5) << "none chosen: Code 128 Auto";
    // The same value is encoded here by zint directly, and its rectangles serve as the expected
    // bars.
    zint_symbol* sym = ZBarcode_Create();
    sym->symbology = BARCODE_CODE128;
    const QByteArray data("SHOP-0042");
    // Zint's warnings lie below ZINT_ERROR and still give a symbol, so just real errors stop the
    // test.
    ASSERT_LT(ZBarcode_Encode_and_Buffer_Vector(sym, reinterpret_cast<const unsigned char*>(data.constData()),
                                                int(data.size()), 0),
              ZINT_ERROR);
    std::vector<std::pair<double, double>> expected;
    // The rectangles belong to the symbol and go with ZBarcode_Delete, so their positions are
    // copied out first.
    for (zint_vector_rect* r = sym->vector->rectangles; r; r = r->next)
        expected.push_back({r->x, r->width});
    ZBarcode_Delete(sym);
    const auto natural = OpsOf(log, DrawOp::Bar);
    ASSERT_EQ(natural.size(), expected.size());
    for (size_t i = 0; i < natural.size(); ++i) {
        // One zint unit is drawn as 15 twips: a rectangle at x 20 begins 300 twips right of the
        // object's left at 0.55 inches.
        EXPECT_NEAR(natural[i].rect.left(), 0.55 * kTwipsPerInch + expected[i].first * 15, 1e-6) << i;
        EXPECT_NEAR(natural[i].rect.width(), expected[i].second * 15, 1e-6) << i;
    }

    // A sample of its kind for every entry of the list draws bars and no complaint.
    const char* samples[] = {"CODE39",        "Code39 ext",    "ABC123",  "abc123", "123456",
                             "SHOP-0042",     "[01]12345678901231", "123456", "123456", "CODE93",
                             "123-45",        "A12345B",       "12345678901", "0123456", "1234567890123",
                             "1234567",       "12345",         "SW1A1AA"};
    // Samples pair with the symbology list by index, so an entry added or moved there needs its
    // sample at the same place here. The assertion stops the test before the loop could index past
    // the list.
    ASSERT_EQ(std::size(samples), size_t(printing::SymbologyList().size()));
    for (int i = 0; i < int(std::size(samples)); ++i) {
        LabelPrintRecord.BarCode[0] = QString::fromLatin1(samples[i]);
        p->settings.cboSymbology = i;
        log.clear();
        msgs().clear();
        ASSERT_TRUE(p->cmdApply_Click()) << i;
        EXPECT_FALSE(OpsOf(log, DrawOp::Bar).empty()) << printing::SymbologyList()[i].toStdString();
        EXPECT_TRUE(msgs().messages.empty()) << i << " " << msgs().last().toStdString();
    }

    // Letters in an EAN 8 value: told once, and the other labels get their bars and texts.
    perRow("4");
    FillLabels(3);
    LabelPrintRecord.BarCode = QStringList{"1234567", "ABC", "7654321"};
    p = preview(SchemeOf({barcode, TextObject("ItemName", 0.3, 0.1)}, SheetSettings()));
    // Set again because the new preview starts from its default symbology; 15 is the EAN 8 entry.
    p->settings.cboSymbology = 15;
    log.clear();
    msgs().clear();
    ASSERT_TRUE(p->cmdApply_Click());
    ASSERT_EQ(msgs().messages.size(), 1u);
    EXPECT_TRUE(msgs().last().contains("\"ABC\"")) << msgs().last().toStdString();
    EXPECT_TRUE(msgs().last().contains("EAN 8"));
    // Labels are 8.4 / 4 = 2.1 inches wide, so dividing a bar's left by that gives its column:
    // 0.55 falls in 0, 2.65 in 1 and 4.75 in 2. Column 1, the label with "ABC", must be absent.
    QSet<int> columnsWithBars;
    for (const DrawOp& bar : OpsOf(log, DrawOp::Bar))
        columnsWithBars << int(bar.rect.left() / (2.1 * kTwipsPerInch));
    EXPECT_EQ(columnsWithBars, QSet<int>({0, 2}));
    EXPECT_EQ(texts(OpsOf(log, DrawOp::Text)), QStringList({"Item 1", "Item 2", "Item 3"}));

    // A long code on the fourth label of a row keeps inside its label, so inside the page.
    FillLabels(4);
    LabelPrintRecord.BarCode[3] = "SUNFLOWER-OIL-1L-BATCH-0042";
    p = preview(SchemeOf({barcode}, SheetSettings()));
    log.clear();
    ASSERT_TRUE(p->cmdApply_Click());
    // Margin plus four labels of 2.1 inches. The fourth barcode starts at 0.25 + 6.3 + 0.3 = 6.85
    // inches, which leaves it 1.8 inches, and its last bar is the last one in the log.
    const double labelRight = (0.25 + 8.4) * kTwipsPerInch;
    const auto bars = OpsOf(log, DrawOp::Bar);
    ASSERT_FALSE(bars.empty());
    EXPECT_LE(bars.back().rect.right(), labelRight + 1e-6);
}

TEST_P(LabelPagesTest, Code39IsDrawnModuleByModuleSeventeenUnitsApart)
{
    LabelPreview p;
    std::vector<DrawOp> ops;
    printing::Surface s(nullptr, 1, &ops);
    double left = 100;
    p.ConvertPrintBarcode(s, "A1", left, 200);
    // Code 39 puts a start and a stop character around "A1": four characters of 12 modules and
    // three gaps between them make 51, and 51 * 17 = 867 units.
    ASSERT_EQ(ops.size(), 51u);
    EXPECT_DOUBLE_EQ(left, 100 + 867) << "the caller's left ends just after the symbol";
    const QString modules = Code39Modules("A1");
    for (size_t i = 0; i < ops.size(); ++i) {
        EXPECT_EQ(ops[i].kind, DrawOp::Line);
        EXPECT_DOUBLE_EQ(ops[i].rect.left(), 100 + 17.0 * i);
        EXPECT_DOUBLE_EQ(ops[i].rect.height(), 450);
        // Light modules are drawn too, as white lines, so the index in the log equals the index in
        // the module string.
        EXPECT_EQ(ops[i].color, modules[int(i)] == u'1' ? QColor(Qt::black) : QColor(Qt::white)) << i;
    }
    ops.clear();
    // A blank value has no symbol, not even the start and stop characters.
    p.ConvertPrintBarcode(s, " ", left, 200);
    EXPECT_TRUE(ops.empty());
}

TEST_P(LabelPagesTest, ThePdfHoldsThePreviewsPagesAndEveryLabel)
{
    NoPrinters printers;
    FillLabels(60);
    auto p = preview(SchemeOf({TextObject("ItemName", 0.3, 0.1), TextObject("ItemCode", 0.3, 0.3)}, SheetSettings()));
    ASSERT_TRUE(p->cmdApply_Click());
    EXPECT_EQ(p->pageCount(), 2);
    msgs().clear();
    // The source becomes part of the PDF's file name. It is set after FillLabels, which replaces
    // the whole record.
    LabelPrintRecord.source = QStringLiteral("Purchase 12");
    ASSERT_TRUE(p->cmdAdobe_Click());
    EXPECT_EQ(p->lastPdf, QDir(sd::paths::home()).filePath("PDF/Labels-Purchase 12.pdf"));
    EXPECT_TRUE(msgs().last().contains(p->lastPdf));
    EXPECT_EQ(printers.requests.back().title, "Label-Printing");
    // The log is not cleared between cmdApply_Click and cmdAdobe_Click; a second box on page 1
    // would mean that the PDF had drawn the border as well.
    EXPECT_TRUE(OpsOf(log, DrawOp::Box, 1).size() == 1) << "the border is the preview's alone";
    // The tools are needed just for looking inside the PDF, so the checks above run on machines
    // without them.
    if (!HavePoppler())
        GTEST_SKIP() << "poppler-utils not installed";
    const QString info = RunTool("pdfinfo", {p->lastPdf});
    EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+Label-Printing\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2\\n"))) << info.toStdString();
    const QString text = RunTool("pdftotext", {p->lastPdf, "-"});
    for (int i = 1; i <= 60; ++i) {
        // The character after the number keeps "Item 1" from being found in "Item 10"; a space is
        // accepted because labels side by side can come out on one line of text.
        EXPECT_TRUE(text.contains(QStringLiteral("Item %1\n").arg(i)) || text.contains(QStringLiteral("Item %1 ").arg(i)))
            << i;
        EXPECT_TRUE(text.contains(QStringLiteral("C%1").arg(i))) << i;
    }
}

TEST_P(LabelPagesTest, PrintingGoesToThePrinterPickedOrToAPdfWithoutOne)
{
    NoPrinters printers;
    FillLabels(3);
    auto p = preview(SchemeOf({TextObject("ItemName", 0.3, 0.1)}, SheetSettings()));
    msgs().clear();
    ASSERT_TRUE(p->cmdPrint_Click());
    EXPECT_TRUE(QFile::exists(p->lastPdf));
    EXPECT_TRUE(msgs().last().contains("No printer is installed")) << msgs().last().toStdString();
    EXPECT_TRUE(msgs().last().contains(p->lastPdf));

    printers.installed = {"Laser", "Thermal"};
    printers.defaultName = "Thermal";
    printers.requests.clear();
    p->settings.chkSelectPrinter = true;
    p->settings.chkLandScape = true;
    // No choice has been given to the printer double yet, which stands for a cancelled dialog: the
    // click reports failure and no output is requested.
    EXPECT_FALSE(p->cmdPrint_Click()) << "the printer dialog cancelled";
    EXPECT_TRUE(printers.requests.empty());

    printing::PrinterSetup chosen;
    // Spelt in lower case to show that the name is matched regardless of case and that the
    // installed spelling, "Laser", is what goes on to the request.
    chosen.printerName = "laser";
    // Set against chkLandScape above, so the request shows which of the two wins.
    chosen.landscape = false;
    printers.chosen = chosen;
    msgs().clear();
    ASSERT_TRUE(p->cmdPrint_Click());
    EXPECT_EQ(msgs().last(), "Laser") << "the printer picked is named";
    ASSERT_EQ(printers.requests.size(), 1u);
    EXPECT_EQ(printers.requests[0].printerName, "Laser");
    EXPECT_TRUE(printers.requests[0].landscape) << "the orientation is the scheme's";
    EXPECT_EQ(printing::currentPrinterName(), "Laser");
    // The printer name and setup are held for the process, so they are put back to empty for the
    // tests that follow.
    printing::currentPrinterName().clear();
    printing::currentPrinterSetup().reset();
}

// What the print dialog chose (copies, paper, bin) holds for the process, the next print without
// the dialog too; the preview follows the pages as they print.
TEST_P(LabelPagesTest, TheDialogsChoicesHoldForTheNextPrintAndThePreviewFollows)
{
    NoPrinters printers;
    printers.installed = {"Laser"};
    printers.defaultName = "Laser";
    printing::PrinterSetup chosen;
    chosen.printerName = "Laser";
    chosen.copies = 3;
    chosen.paperSource = 2;
    chosen.pageSize = QPageSize(QPageSize::A5);
    printers.chosen = chosen;
    FillLabels(60);
    auto p = preview(SchemeOf({TextObject("ItemName", 0.3, 0.1)}, SheetSettings()));
    p->settings.chkSelectPrinter = true;
    ASSERT_TRUE(p->cmdPrint_Click());
    EXPECT_EQ(p->pageCount(), 2);
    EXPECT_EQ(p->txtPage, 2) << "the preview shows the last page printed";
    // The second print skips the dialog, so the copies, bin and paper expected in its request can
    // come just from what the first print stored.
    p->settings.chkSelectPrinter = false;
    ASSERT_TRUE(p->cmdPrint_Click());
    ASSERT_EQ(printers.requests.size(), 2u);
    for (const printing::OutputRequest& r : printers.requests) {
        // The setup is optional, so its presence is asserted before it is read.
        ASSERT_TRUE(r.setup.has_value());
        EXPECT_EQ(r.setup->copies, 3);
        EXPECT_EQ(r.setup->paperSource, 2);
        EXPECT_EQ(r.setup->pageSize.id(), QPageSize::A5);
    }
    printing::currentPrinterName().clear();
    printing::currentPrinterSetup().reset();
}
