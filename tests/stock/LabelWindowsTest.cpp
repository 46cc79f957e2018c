// The two label printing windows from the keyboard: the barcode window as the launcher and the
// voucher windows open it, the code entry with its rate list, and "Label Printing"'s outputs.
#include "purchase/PurchaseFixture.h"

#include "../printing/PrintFixture.h"

#include "core/Figures.h"
#include "core/Settings.h"
#include "core/ui/WindowRegistry.h"
#include "labels/engine/LabelTemplates.h"
#include "labels/window/LabelGridPanel.h"
#include "labels/window/frmLabelPreview.h"
#include "labels/window/frmLabelPrinting.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"
#include "printing/graphical/Surface.h"
#include "platform/RawPrinter.h"
#include "purchase/engine/PurchaseBatchCodes.h"
#include "stock/window/frmBarCodePrint.h"
#include "stock/window/frmBatchChanger.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <zint.h>

using namespace purchasetest;

namespace {

class LabelWindowsTest : public PurchaseDbTest {
protected:
    void SetUp() override
    {
        PurchaseDbTest::SetUp();
        if (IsSkipped())
            return;
        checkBooksAtEnd = false;
        AppState.gblnBatchCode = true;
        AppState.gstrCompanyName = "Rosewood Stores";
        stock::registerBatchWindows();
        QDir().mkpath(sd::paths::resources());
        sd::rawprint::Capture c;
        c.printers = {"Office"};
        c.defaultPrinter = "Office";
        c.onJob = [this](const QString&, const QString&, const QByteArray& b) { jobs.push_back(b); };
        previous = sd::rawprint::setCapture(c);
    }
    void TearDown() override
    {
        for (const QPointer<QWidget>& w : std::as_const(windows))
            delete w.data();
        sd::rawprint::setCapture(previous);
        PurchaseDbTest::TearDown();
    }
    template <typename W>
    W* open(const QString& cls, const QVariantMap& options = {})
    {
        auto* w = qobject_cast<W*>(sd::openRegisteredWindow({cls, QString(), false, 0, options}));
        if (!w)
            return nullptr;
        windows << w;
        w->show();
        QApplication::setActiveWindow(w);
        QTest::qWait(0);
        return w;
    }
    // A saved purchase of lines (item, batch code, quantity).
    qint64 bill(const QList<std::tuple<int, QString, QString>>& lines)
    {
        for (const auto& [item, code, qty] : lines) {
            typeLine(v, item, "Item " + QString::number(item), qty, "0", "10");
            const int r = v.msg.rows() - 2;
            v.msg.setText(r, colBatchHidden, code);
            v.msg.setText(r, colBatchCode, code);
            RowColChange(db(), v, r);
        }
        EXPECT_EQ(save(), PurchaseSave::Result::Saved);
        return v.InvID;
    }
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QString setting(const char* key)
    {
        return db().scalar("SELECT ValueName FROM tblSettings WHERE KeyName = ?", {QString::fromLatin1(key)}).toString();
    }
    QList<QPointer<QWidget>> windows;
    std::vector<QByteArray> jobs;
    std::optional<sd::rawprint::Capture> previous;
};
SD_DB_TEST_SUITE(LabelWindowsTest);

// Opened from the launcher: the bill tab with "Barcode Printer", "None", an empty grid and only
// the print button among the outputs; the seven print settings stored with their defaults.
TEST_P(LabelWindowsTest, TheBarcodeWindowOpensOnTheBillTabAndStoresItsSettings)
{
    auto* w = open<frmBarCodePrint>("frmBarCodePrint");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->tabMain->count(), 5);
    EXPECT_EQ(w->tabMain->tabText(w->tabMain->currentIndex()), "Invoice Wise Printing");
    EXPECT_TRUE(w->optDosWindows[2]->isChecked());
    EXPECT_EQ(w->panel->cboPurchase->currentText(), "None");
    EXPECT_EQ(w->panel->msgDetails->rowCount(), 2);
    EXPECT_TRUE(w->cmdPrint2->isVisible());
    EXPECT_FALSE(w->cmdWindowsPrint->isVisible() || w->cmdPreview->isVisible() || w->cmdToolBox->isVisible());
    const QStringList stored{setting("StrBarcodeLabel"),    setting("INTWIDTH_Barcode"),         setting("INTSpacing_Barcode"),
                             setting("INTReverse_Barcode"), setting("LNGLEFTMARGIN_SHORTPRINT"), setting("INTFONTSIZE_Barcode"),
                             setting("StrValue")};
    EXPECT_EQ(stored, QStringList({"Rosewood Stores", "22", "2", "0", "0", "2", "0"}));

    // "DOS BarCode" shows its preview and "T"; letters typed in the width box are refused.
    w->optDosWindows[1]->click();
    EXPECT_TRUE(w->cmdPreview->isVisible() && w->cmdToolBox->isVisible());
    EXPECT_FALSE(w->cmdPrint2->isVisible());
    QTest::mouseClick(w->cmdToolBox, Qt::LeftButton);
    ASSERT_TRUE(w->panel->txtWidth->isVisible());
    w->panel->txtWidth->setFocus();
    w->panel->txtWidth->selectAll();
    QTest::keyClicks(w->panel->txtWidth, "3a0");
    EXPECT_EQ(w->panel->txtWidth->text(), "30");
    EXPECT_EQ(setting("INTWIDTH_Barcode"), "30");
}

// A voucher window's request: the bill chosen by its id fills the grid and the print asks only
// "Do you want to print", sends a job per row of labels and closes the window.
TEST_P(LabelWindowsTest, AVoucherWindowPrintsTheBillsLabelsAndTheWindowCloses)
{
    const qint64 id = bill({{1, "A1", "3"}, {2, "B2", "1"}});
    mdlMain::AppSetting(db(), "BARCODELABELS", true, "2");
    write(labels::TemplateAdvPath(), "H<SPLIT>[<BCODE>]<SPLIT>[<BCODE>]<SPLIT>F<N>");
    msgs().answers = {sd::MsgResult::Yes};
    QPointer<frmBarCodePrint> w = open<frmBarCodePrint>(
        "frmBarCodePrint", {{"Tab", 2}, {"Output", 2}, {"PurchaseID", id}, {"Print", true}});
    ASSERT_TRUE(w);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.isNull() || !w->isVisible(); }, 5000));
    ASSERT_EQ(msgs().messages.size(), 1u);
    EXPECT_TRUE(msgs().saw("Do you want to print"));
    EXPECT_EQ(jobs, (std::vector<QByteArray>{"H[A1][A1]F1", "H[A1][B2]F1"}));

    // The same bill without the print: the grid shows its two lines and counts.
    jobs.clear();
    auto* again = open<frmBarCodePrint>("frmBarCodePrint", {{"Tab", 2}, {"Output", 2}, {"PurchaseID", id}});
    ASSERT_TRUE(again);
    ASSERT_EQ(again->panel->msgDetails->rowCount(), 4);
    EXPECT_EQ(again->panel->msgDetails->item(0, labels::colPrintQty)->text(), "3");
    EXPECT_EQ(again->panel->msgDetails->item(1, labels::colBatchCode)->text(), "B2");
    // F6 from the grid runs the bill print; No leaves everything as it was.
    msgs().answers = {sd::MsgResult::No};
    again->panel->msgDetails->setFocus();
    QTest::keyClick(again->panel->msgDetails, Qt::Key_F6);
    EXPECT_TRUE(jobs.empty());
    EXPECT_TRUE(again->isVisible());
}

// A code typed in the grid: upper case, the row filled from the last stock row holding it; Enter
// shows the rate list, Down wraps from the empty last row, Enter writes the rates; low in the
// grid the list opens above the code box.
TEST_P(LabelWindowsTest, TheCodeBoxFillsTheRowAndOffersTheRates)
{
    const char* insert = "INSERT INTO tblStock (ItemID, BatchCode, batchID, BatchUnique, pRate, SRate, Mrp, Crate, Active, Qty) "
                         "VALUES (?, 'TWO', ?, ?, 10, ?, ?, ?, 1, 4)";
    db().exec(insert, {1, 1, "TWO@1", 20, 30, 11});
    db().exec(insert, {2, 2, "TWO@2", 22, 33, 13});
    auto* w = open<frmBarCodePrint>("frmBarCodePrint");
    ASSERT_TRUE(w);
    labels::LabelGridPanel* p = w->panel;
    p->grid = labels::EmptyGrid();
    for (int i = 0; i < 12; ++i)
        p->grid.addRow();
    p->showGrid();
    p->msgDetails->setFocus();
    p->msgDetails->setCurrentCell(11, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return p->cbo->isVisible(); }, 2000));
    QTest::keyClicks(p->cbo, "two");
    EXPECT_EQ(p->grid.cell(12, labels::colBatchCode), "TWO");
    EXPECT_EQ(p->grid.cell(12, labels::colItemName), "Item 2");
    EXPECT_EQ(p->rateListTag, "SHOW");
    EXPECT_FALSE(p->msgItemSub->isVisible());
    QTest::keyClick(p->cbo, Qt::Key_Return);
    ASSERT_TRUE(p->msgItemSub->isVisible());
    EXPECT_EQ(p->msgItemSub->rowCount(), 3);
    EXPECT_LT(p->msgItemSub->geometry().bottom(), p->cbo->mapTo(p, QPoint(0, 0)).y() + 1) << "opens above the code box";
    for (int k = 0; k < 4; ++k)  // the heading, rows 1 and 2, the empty row, then round to row 1
        QTest::keyClick(p->cbo, Qt::Key_Down);
    EXPECT_EQ(p->msgItemSub->currentRow(), 0);
    QTest::keyClick(p->cbo, Qt::Key_Return);
    EXPECT_FALSE(p->msgItemSub->isVisible());
    EXPECT_EQ(p->grid.cell(12, labels::colSRate), "20");
    EXPECT_EQ(p->grid.cell(12, labels::colMRP), fig::amount(30));
    EXPECT_EQ(p->grid.cell(12, labels::colPRate), "11");

    // With batch codes off typing changes nothing in the grid.
    AppState.gblnBatchCode = false;
    p->msgDetails->setCurrentCell(0, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return p->cbo->isVisible(); }, 2000));
    QTest::keyClicks(p->cbo, "TWO");
    EXPECT_TRUE(p->grid.cell(1, labels::colItemName).isEmpty());
}

// "Label Printing": the bill's Windows labels after the blank positions of the starting point,
// handed to the label print window; the dot-matrix sheet on F6 as one raw job.
TEST_P(LabelWindowsTest, LabelPrintingHandsOverWindowsLabelsAndPrintsTextSheets)
{
    const qint64 id = bill({{1, "a1", "2"}});
    auto* w = open<labels::frmLabelPrinting>("frmLabelPrinting");
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->cmdWindowsPrint->isVisible());
    EXPECT_FALSE(w->cmdPrint->isVisible());
    ASSERT_TRUE(w->panel->selectBill(id));
    w->txtLabelsPerRow->setText("4");
    w->txtStartingPoint->setText("2,3");
    w->cmdWindowsPrint->click();
    ASSERT_EQ(labels::LabelPrintRecord.count(), 6 + 2);
    EXPECT_EQ(labels::LabelPrintRecord.ItemName[6], "Item 1");
    EXPECT_EQ(labels::LabelPrintRecord.BarCode[7], "A1");
    labels::frmLabelPreview* preview = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<labels::frmLabelPreview*>(t); p && p->isVisible())
            preview = p;
    EXPECT_TRUE(preview) << "the label print window shows the labels";

    w->optDosWindows[1]->click();
    EXPECT_TRUE(w->cmdPrint->isVisible());
    w->panel->txtLeftMargin->setText("1");
    w->panel->msgDetails->setFocus();
    QTest::keyClick(w->panel->msgDetails, Qt::Key_F6);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_TRUE(jobs[0].startsWith("\x12 \x1b\x0f\x0eRosewood Stores"));
    EXPECT_TRUE(jobs[0].contains("Item 1"));
    EXPECT_TRUE(jobs[0].contains("A1"));
}

// Labels from a purchase without batch codes: the window's own "BarCode Per row" box lays them
// out, each label carries its item's code as its barcode, what it holds stays inside it, and the
// PDF is named after the bill, never over the last run's file.
TEST_P(LabelWindowsTest, LabelsFromAPurchaseFollowTheWindowAndCarryTheirBarcodes)
{
    AppState.gblnBatchCode = false;
    const qint64 id = bill({{1, "", "10"}});
    // Saved without batch codes, the line holds none (this fixture's item brings a batch of its own).
    db().exec("UPDATE tblPurchaseItem SET BatchCode = '', BAtch = '' WHERE InvID = ?", {id});
    const QString code = db().scalar("SELECT ItemCode FROM tblItemMaster WHERE ItemID = 1").toString();
    mdlMain::AppSetting(db(), "BARCODELABELS", true, "4");
    printtest::NoPrinters none;
    auto* w = open<labels::frmLabelPrinting>("frmLabelPrinting");
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->optPurchase->isChecked() && w->optDosWindows[0]->isChecked()) << "a kind and an output, each";
    ASSERT_TRUE(w->panel->selectBill(id));
    EXPECT_EQ(w->txtLabelsPerRow->text(), "4") << "the company's setting fills the box";
    w->txtLabelsPerRow->setText("2");
    w->panel->txtCaption->setText("StoreDesk Demo Company Private Limited");
    msgs().answers = {sd::MsgResult::Yes};  // the company's first label scheme: the built-in one
    w->cmdWindowsPrint->click();
    labels::frmLabelPreview* preview = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<labels::frmLabelPreview*>(t); p && p->isVisible())
            preview = p;
    ASSERT_TRUE(preview);
    windows << preview;
    labels::LabelPreview& e = preview->engine;
    std::vector<printing::DrawOp> log;
    e.drawLog = &log;
    ASSERT_TRUE(e.cmdApply_Click());

    // Two labels a row: ten labels in two columns, each column half the paper wide.
    const double column = printing::numberIn(e.settings.txtPaperWidth) / 2 * printing::kTwipsPerInch;
    const double margin = printing::numberIn(e.settings.txtLeftMargin) * printing::kTwipsPerInch;
    QMap<int, int> itemsByColumn;
    QMap<int, QList<printing::DrawOp>> barsByLabel;
    for (const printing::DrawOp& op : log) {
        const int col = int((op.rect.left() - margin) / column);
        const int row = int(op.rect.top() / (printing::numberIn(e.settings.txtItemTop) * printing::kTwipsPerInch));
        if (op.kind == printing::DrawOp::Text) {
            if (op.text == "Item 1")
                ++itemsByColumn[col];
            // Nothing a label holds is drawn before its label's left or past its right.
            ASSERT_TRUE(op.clip.isValid()) << op.text.toStdString();
            EXPECT_GE(op.rect.left(), op.clip.left() - 1e-6) << op.text.toStdString();
            EXPECT_GE(op.clip.left(), margin + col * column - 1e-6);
            EXPECT_LE(op.clip.right(), margin + (col + 1) * column + 1e-6);
        } else if (op.kind == printing::DrawOp::Bar) {
            barsByLabel[row * 2 + col] << op;
            EXPECT_LE(op.rect.right(), margin + (col + 1) * column + 1e-6) << "a bar past its label";
        }
    }
    EXPECT_EQ(itemsByColumn, (QMap<int, int>{{0, 5}, {1, 5}}));
    EXPECT_EQ(labels::LabelPrintRecord.ItemCode.value(0), code);
    EXPECT_EQ(labels::LabelPrintRecord.BarCode.value(0), "") << "batch codes off: the line has none";
    ASSERT_EQ(barsByLabel.size(), 10) << "a barcode on every label";
    // The bars are Code 128 of the item's code.
    zint_symbol* sym = ZBarcode_Create();
    sym->symbology = BARCODE_CODE128;
    const QByteArray data = code.toUpper().toLatin1();
    ASSERT_LT(ZBarcode_Encode_and_Buffer_Vector(sym, reinterpret_cast<const unsigned char*>(data.constData()),
                                                int(data.size()), 0),
              ZINT_ERROR);
    int modules = 0;
    for (zint_vector_rect* r = sym->vector->rectangles; r; r = r->next)
        ++modules;
    ZBarcode_Delete(sym);
    for (const auto& bars : std::as_const(barsByLabel))
        EXPECT_EQ(bars.size(), modules);

    // To PDF on this printerless computer: named after the bill, the next run beside it.
    e.drawLog = nullptr;
    msgs().clear();
    ASSERT_TRUE(e.cmdPrint_Click()) << msgs().last().toStdString();
    const QString first = e.lastPdf;
    EXPECT_TRUE(QFileInfo(first).fileName().startsWith("Labels-Purchase ")) << first.toStdString();
    ASSERT_TRUE(e.cmdPrint_Click());
    EXPECT_NE(e.lastPdf, first);
    EXPECT_TRUE(QFile::exists(first));
    if (!printtest::HavePoppler())
        return;
    const QString text = printtest::RunTool("pdftotext", {"-layout", first, "-"});
    EXPECT_EQ(text.count("Item 1"), 10) << text.toStdString();
}

// The barcode window on a new installation: F6 without a bill says so and the window stays; the
// General tab's print names the missing template and where it is made; the Template tab makes it,
// and the item's labels then print.
TEST_P(LabelWindowsTest, LabelsByItemCodePrintFromAFreshInstallation)
{
    bill({{1, "A1", "3"}});
    QFile::remove(labels::TemplatePath());
    QFile::remove(labels::TemplateAdvPath());
    QStringList opened;
    sd::DialogSink sink;
    sink.openDocument = [&opened](const QString& path) {
        opened << path;
        return true;
    };
    const sd::DialogSink old = sd::setDialogSink(sink);
    QPointer<frmBarCodePrint> w = open<frmBarCodePrint>("frmBarCodePrint");
    ASSERT_TRUE(w);
    w->tabMain->setCurrentIndex(0);
    msgs().clear();
    QTest::keyClick(w, Qt::Key_F6);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(msgs().saw("No purchase bill with labels is chosen")) << msgs().last().toStdString();
    EXPECT_FALSE(msgs().saw("Do you want to print"));

    w->CboBatch->setFocus();
    w->CboBatch->setEditText("A1");
    QTest::keyClick(w->CboBatch, Qt::Key_Return);
    ASSERT_EQ(w->txtItemName->text(), "Item 1");
    w->txtQty->setText("3");
    msgs().clear();
    w->cmdPrint->click();
    EXPECT_TRUE(jobs.empty());
    EXPECT_TRUE(msgs().saw(QDir::toNativeSeparators(labels::TemplatePath()))) << msgs().last().toStdString();
    EXPECT_TRUE(msgs().saw("\"Edit Template\""));

    w->tabMain->setCurrentIndex(3);
    msgs().clear();
    w->cmdEditSingleTemplate->click();
    EXPECT_EQ(opened, QStringList{labels::TemplatePath()});
    EXPECT_TRUE(QFile::exists(labels::TemplateAdvPath()));
    EXPECT_FALSE(w->txtBatchCode[5]->toPlainText().isEmpty()) << "the boxes show the new template";

    w->tabMain->setCurrentIndex(0);
    w->cmdPrint->click();
    ASSERT_EQ(jobs.size(), 1u) << msgs().last().toStdString();
    EXPECT_TRUE(jobs[0].contains("ITEM 1"));
    EXPECT_TRUE(jobs[0].contains("A1"));
    sd::setDialogSink(old);
}

}  // namespace
