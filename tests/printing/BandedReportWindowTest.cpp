// The banded reports' window: pages turned and zoomed from the keyboard, printed on the chosen
// printer (or into a PDF file without one), exported where the user chose; a report whose rows
// fail says why and, when it unloads on an error, is not shown; the purchase form stands in
// the middle of the work area; closing gives the keyboard back to the opening window's tree.
#include "PrintFixture.h"

#include "core/print/BandedViewService.h"
#include "core/reports/ReportLayout.h"
#include "platform/Dialogs.h"
#include "platform/Screen.h"
#include "printing/graphical/frmBandedReport.h"
#include "reports/engine/banded/BandedReports.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QScrollArea>
#include <QTest>

using printing::frmBandedReport;

namespace {

class BandedReportWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppState.gstrCompanyName = "Lakshmi Traders";
        AppState.gstrAmountFormat = "#0.00";
        AppState.gstrQtyFormat = "#0.000";
        previous_ = sd::bandedview::setHandler({});
        printing::InstallBandedReportWindow();
    }
    void TearDown() override { sd::bandedview::setHandler(previous_); }

    static reports::ReportTable rows(const QString& format, int count)
    {
        reports::ReportTable t;
        t.setFormatString(format);
        for (int i = 1; i <= count; ++i) {
            const int r = t.addRow();
            for (int c = 0; c < t.columnCount(); ++c)
                t.setText(r, c, c == 1 ? QStringLiteral("Item %1").arg(i) : QString::number(i));
        }
        return t;
    }
    static bool show(const QString& name, std::function<reports::ReportTable()> read)
    {
        // As designed, with the program's export formats (the rest of the page set-up needs a company).
        reports::BandedReport report = *reports::BandedReportDefinition(name);
        mdlReports::GetExportFormats(report);
        return sd::bandedview::Show({report, std::move(read)});
    }
    sdtest::MessageRecorder msgs;

private:
    sd::bandedview::BandedViewHandler previous_;
};

const QString kStockColumns = "<ItemCode|<ItemName|<Rack|>Qty|>PRate|>Value";

}  // namespace

TEST_F(BandedReportWindowTest, KeysTurnPagesZoomPrintExportAndCloseBackToTheReportTree)
{
    QWidget stock;
    stock.setObjectName("frmStockReport");
    auto* tree = new QWidget(&stock);
    tree->setObjectName("trvMain");
    tree->setFocusPolicy(Qt::StrongFocus);
    stock.show();

    ASSERT_TRUE(show("rptStockValueSimple", [] { return rows(kStockColumns, 150); }));
    frmBandedReport* w = frmBandedReport::Find("rptStockValueSimple");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Stock Value report");
    const int pages = w->pageCount();
    ASSERT_GE(pages, 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->fraPreview->hasFocus(); }, 10000));
    const auto pageLine = [&](int page) { return QStringLiteral("Page %1 of %2").arg(page).arg(pages); };
    EXPECT_EQ(w->lblPages->text(), pageLine(1));

    // The page keys work from the preview and from the zoom list alike.
    QTest::keyClick(w->fraPreview, Qt::Key_PageDown);
    EXPECT_EQ(w->lblPages->text(), pageLine(2));
    QTest::keyClick(w->fraPreview, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(w->lblPages->text(), pageLine(pages));
    EXPECT_FALSE(w->cmdNext->isEnabled());
    QTest::keyClick(w->fraPreview, Qt::Key_PageDown);
    EXPECT_EQ(w->lblPages->text(), pageLine(pages)) << "no page after the last";
    w->cboZoom->setFocus();
    QTest::keyClick(w->cboZoom, Qt::Key_PageUp);
    EXPECT_EQ(w->lblPages->text(), pageLine(pages - 1));
    QTest::keyClick(w->cboZoom, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(w->lblPages->text(), pageLine(1));
    // The buttons' letters (a button pressed by its letter is clicked a moment later).
    QTest::keyClick(w->fraPreview, Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->lblPages->text() == pageLine(2); }, 10000));
    QTest::keyClick(w->fraPreview, Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->lblPages->text() == pageLine(1); }, 10000));
    const int wide = w->picPage->pixmap().width();
    QTest::keyClick(w->fraPreview, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(w->cboZoom->currentText(), "95%");
    EXPECT_LT(w->picPage->pixmap().width(), wide);

    {
        // No printer on the computer: a PDF file under the data folder, and where it is.
        printtest::NoPrinters none;
        QTest::keyClick(w->fraPreview, Qt::Key_P, Qt::ControlModifier);
        ASSERT_EQ(none.requests.size(), 1u);
        EXPECT_TRUE(QFile::exists(none.requests[0].pdfPath));
        EXPECT_TRUE(msgs.saw("No printer is installed. The report was saved as " + none.requests[0].pdfPath)) << msgs.last().toStdString();
        // A printer chosen in the dialog takes the pages; a dialog cancelled prints nothing.
        none.installed = {"Counter", "Office"};
        none.chosen = printing::PrinterSetup{"Office"};
        QTest::keyClick(w->fraPreview, Qt::Key_P, Qt::ControlModifier);
        ASSERT_EQ(none.requests.size(), 2u);
        EXPECT_EQ(none.requests[1].printerName, "Office");
        none.chosen.reset();
        QTest::keyClick(w->fraPreview, Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(none.requests.size(), 2u);
    }

    // The export goes to the file the user chose, in the format of the menu's entry.
    QTemporaryDir dir;
    sd::DialogSink sink;
    QString offered;
    sink.chooseSaveFile = [&](const QString& start) {
        offered = start;
        return std::optional<QString>(dir.filePath("stock.Doc"));
    };
    const sd::DialogSink oldSink = sd::setDialogSink(sink);
    const QList<QAction*> formats = w->mnuExport->actions();
    ASSERT_EQ(formats.size(), 3);
    EXPECT_EQ(formats[1]->text(), "Word [*.Doc]");
    formats[1]->trigger();
    sd::setDialogSink(oldSink);
    EXPECT_TRUE(offered.endsWith(".Doc")) << offered.toStdString();
    QFile doc(dir.filePath("stock.Doc"));
    ASSERT_TRUE(doc.open(QIODevice::ReadOnly));
    const QByteArray bytes = doc.readAll();
    EXPECT_TRUE(bytes.startsWith("\xff\xfe"));
    EXPECT_TRUE(QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2)
                    .contains("Item 150"));
    EXPECT_TRUE(msgs.saw("The report was written to " + dir.filePath("stock.Doc")));

    // Escape closes it; the stock report window's tree has the keyboard again.
    QPointer<frmBandedReport> closing = w;
    QTest::keyClick(w->cboZoom, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return closing.isNull(); }, 10000));
    EXPECT_FALSE(frmBandedReport::Find("rptStockValueSimple"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return tree->hasFocus(); }, 10000));
}

TEST_F(BandedReportWindowTest, AReportWhoseRowsFailSaysWhyAndUnloadsWhenItSaysSo)
{
    const QString dayBook = "<InvDate|<InvNo|<LAliasName|<MOP|>TaxAmount|>Discount|>OtherExpense|>BillAmt";
    struct Case {
        const char* report;
        std::function<reports::ReportTable()> read;
        const char* told;  // "" nothing
        bool shown;
    };
    const Case cases[] = {
        {"rptSalesDayBook", [&] { return rows(dayBook, 3); }, "", true},
        {"rptSalesDayBook", []() -> reports::ReportTable { throw sd::DbError(sd::DbError::Kind::Other, "no such table: tblSales"); },
         "no such table: tblSales", false},
        {"rptSalesDayBook", [&] { return rows(QString(dayBook).remove("<MOP|"), 3); },
         "The data field 'MOP' was not found in the report's rows.", false},
        // Without the unloading handler the report stays, empty.
        {"rptStockValue", []() -> reports::ReportTable { throw sd::DbError(sd::DbError::Kind::Other, "no such table: tblStock"); },
         "no such table: tblStock", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.report) + " " + c.told);
        msgs.clear();
        EXPECT_EQ(show(c.report, c.read), c.shown);
        frmBandedReport* w = frmBandedReport::Find(c.report);
        EXPECT_EQ(w != nullptr, c.shown);
        if (*c.told) {
            ASSERT_EQ(msgs.messages.size(), 1u);
            EXPECT_EQ(msgs.last(), c.told);
        } else {
            EXPECT_TRUE(msgs.messages.empty()) << msgs.last().toStdString();
        }
        if (w) {
            EXPECT_EQ(w->lblPages->text(), "Page 1 of 1");
            w->close();
        }
    }
}

TEST_F(BandedReportWindowTest, ThePurchaseFormStandsInTheMiddleOfTheWorkAreaAndAReportOpenedAgainReplacesItsWindow)
{
    const QString bill = "<InvId|<InvNo|<InvDate|<LAliasName|<Address|>BillAmount|>Discount|>Tax|>OtherExpense|<InvID|<SLNo|<ItemName|"
                         ">Qty|>GrossValue|>TaxPer|>Amount";
    ASSERT_TRUE(show("rptPurchaseBill_Form8", [&] { return rows(bill, 2); }));
    QPointer<frmBandedReport> first = frmBandedReport::Find("rptPurchaseBill_Form8");
    ASSERT_TRUE(first);
    const int width = sd::screen::TwipsToPixels(mdlPrinter::GetWorkAreaWidth());
    const int height = sd::screen::TwipsToPixels(mdlPrinter::GetWorkAreaHeight());
    EXPECT_LE(first->width(), width);
    EXPECT_LE(first->height(), height);
    EXPECT_EQ(first->pos(), QPoint((width - first->width()) / 2, (height - first->height()) / 2));

    ASSERT_TRUE(show("rptPurchaseBill_Form8", [&] { return rows(bill, 1); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }, 10000));
    frmBandedReport* again = frmBandedReport::Find("rptPurchaseBill_Form8");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->windowTitle(), "Purchase");
    again->close();
}
