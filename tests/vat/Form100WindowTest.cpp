// The Form 100 window as a user meets it, on both engines: registered, it opens on the working
// month with the company's particulars; Refresh (F8) fills the box grids and the net-tax table;
// the workbook (F6) is written under the data folder, opened and its path told; wrong dates stop
// Refresh, a folder that cannot be written is told and leaves no file; its six particulars are
// kept through the scheme store both returns share.
#include "VatBooks.h"

#include "core/AppState.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/WindowRegistry.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"
#include "support/TestEnv.h"
#include "support/XlsxReader.h"
#include "vat/window/Registration.h"
#include "vat/window/frmVATForm10.h"
#include "vat/window/frmVATForm10BANG.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QDateEdit>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace {

// A cell without an item and a cell with blank text both come back as an empty string, so
// comparing with "" cannot tell them apart.
QString shown(QTableWidget* g, int row, int col)
{
    const QTableWidgetItem* it = g->item(row, col);
    return it ? it->text() : QString();
}

class Form100WindowTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        // A fatal failure or skip in the base SetUp only returns from that function, so it has to
        // be checked here before db() is used.
        if (HasFatalFailure() || IsSkipped())
            return;
        AppState.gstrAmountFormat = QStringLiteral("#0.00");
        AppState.gstrCompanyState = QStringLiteral("KARNATAKA");
        // Save files the particulars under this name; the scheme test selects its rows by
        // SystemName = 'COUNTER-1'.
        AppState.gstrSystemName = QStringLiteral("COUNTER-1");
        // The window takes the dealer's name and TIN from the company record, so this has to be in
        // place before open().
        db().exec("UPDATE tblCompanyMaster SET CompanyName = ?, KGST = ?",
                  {QStringLiteral("KAVERI STORES"), QStringLiteral("29071234567")});
        // FreshWindows empties the window registry before each test, so the registration is
        // repeated here; open() finds the form by its registered name.
        vat::registerWindows();
    }
    // The caller owns the window, which closes when the pointer goes out of scope. A name that
    // yields no window, or one of another class, gives a null pointer and a non-fatal failure, so
    // callers assert on the result before using it.
    std::unique_ptr<vat::frmVATForm10BANG> open()
    {
        std::unique_ptr<vat::frmVATForm10BANG> w(
            qobject_cast<vat::frmVATForm10BANG*>(sd::openRegisteredWindow({QStringLiteral("frmVATForm10BANG")})));
        EXPECT_TRUE(w);
        if (w) {
            w->show();
            // Qt reports a focus widget only within the active window, and the wrong-dates test
            // asks which field has the focus.
            QApplication::setActiveWindow(w.get());
        }
        return w;
    }
    // The workbooks anywhere under the data folder.
    QStringList workbooks()
    {
        QStringList out;
        // Searches every subfolder, so a workbook written to the wrong place is found as well. A
        // file named just "Exports" does not match the pattern.
        QDirIterator it(sd::paths::home(), {QStringLiteral("*.xlsx")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            out << it.next();
        return out;
    }
};
SD_DB_TEST_SUITE(Form100WindowTest);

}  // namespace

TEST_P(Form100WindowTest, RefreshFillsTheBoxesAndTheWorkbookIsWrittenOpenedAndTold)
{
    vatbooks::BuildForm100(db());
    // Whatever building the books reported is dropped, so the empty check after F8 covers only
    // opening the window and Refresh.
    msgs().clear();
    auto w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "VAT Form 100");
    EXPECT_EQ(w->dtpFrom->date(), QDate(2026, 6, 1));
    EXPECT_EQ(w->dtpTo->date(), QDate(2026, 6, 30));
    EXPECT_EQ(w->lblHeading1->text(), "THE KARNATAKA VALUE ADDED TAX RULES, 2005");
    EXPECT_EQ(w->txtDealerName->text(), "KAVERI STORES");
    EXPECT_EQ(w->txtTIN->text(), "29071234567");
    QStringList tabs;
    for (int i = 0; i < w->tabMain->count(); ++i)
        tabs << w->tabMain->tabText(i);
    EXPECT_EQ(tabs, (QStringList{"1. Address", "2.Sales", "3.Tax Payable", "4.Details of Local Sales", "5.CST Sales",
                                 "Purchase details", "Stock Transfers", "Tax Payment", "Enclosures", "Declaration", ".Seal",
                                 "10.Office"}));

    // The key goes to a text field, not to the button, so the shortcut has to work while the user
    // is typing in the form.
    QTest::keyClick(w->txtDealerName, Qt::Key_F8);
    EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    // The turnover grid under its "Local" and "InterState" heading; the other grids from their row 0.
    EXPECT_EQ(w->msgSalesDisposal->horizontalHeaderItem(1)->text(), "Local");
    // This grid has its heading in the table's header, so its rows sit one above those of the
    // engine's turnover table: box 2 is row 1 there and row 0 here, box 2.6 row 7 there and row 6
    // here. Its 1515.00 is the turnover less tax and exempt sales: 1832.00 - 67.00 - 250.00.
    EXPECT_EQ(shown(w->msgSalesDisposal, 0, 2), "1832.00");
    EXPECT_EQ(shown(w->msgSalesDisposal, 6, 2), "1515.00");
    EXPECT_EQ(shown(w->msgSalesLocal, 2, 2), "1000.00");
    EXPECT_EQ(shown(w->msgSalesCST, 2, 5), "8.00");
    EXPECT_EQ(shown(w->msgPurchases, 10, 5), "10.00");
    EXPECT_EQ(w->txtBillNos->text(), "Sales BIll 2 Series From  1 To 2");
    // Refresh replaces the 16 rows the table opens with; the wrong-dates test relies on that
    // difference.
    EXPECT_EQ(w->msgTaxPayDetails->rowCount(), 12);
    EXPECT_EQ(w->msgTaxPayDetails->columnCount(), 3);
    EXPECT_EQ(shown(w->msgTaxPayDetails, 1, 0), "4.1");
    EXPECT_EQ(shown(w->msgTaxPayDetails, 1, 2), "85.00");
    EXPECT_EQ(shown(w->msgTaxPayDetails, 3, 2), "10.00");
    EXPECT_TRUE(w->cmdSave->isEnabled() && w->cmdClose->isEnabled() && w->cmdREfresh->isEnabled());

    // The net-tax table only shows figures: its tab puts the cursor in it, no editor opens.
    w->tabMain->setCurrentIndex(2);
    EXPECT_EQ(w->msgTaxPayDetails->currentRow(), 1);
    EXPECT_EQ(w->msgTaxPayDetails->currentColumn(), 1);
    EXPECT_EQ(GridCellEditor::ShownEditor(w->msgTaxPayDetails), nullptr);

    // A second Refresh starts both totals again.
    w->cmdREfresh->click();
    // Totals carried over from the first Refresh would show 170.00 here.
    EXPECT_EQ(shown(w->msgTaxPayDetails, 1, 2), "85.00");
    EXPECT_EQ(w->outputTax(), 85);

    std::vector<QString> opened;
    // Catches the request to open the workbook, so no spreadsheet program starts. The lambda holds
    // a reference to the local list, so the earlier sink must be put back before the test ends.
    sd::DialogSink sink;
    sink.openDocument = [&](const QString& path) {
        opened.push_back(path);
        return true;
    };
    const sd::DialogSink dialogs = sd::setDialogSink(sink);
    msgs().clear();
    QTest::keyClick(w->txtDealerName, Qt::Key_F6);
    sd::setDialogSink(dialogs);
    // Fatal, because back() on an empty vector is undefined.
    ASSERT_EQ(opened.size(), 1u);
    const QString path = opened.back();
    // The name carries the working date, 15 June, not the period's last day. The time after it
    // varies from run to run, so only the start and the ending are compared.
    EXPECT_TRUE(path.startsWith(sd::paths::home() + "/Exports/VAT_FORM_No.100_15-Jun-2026_")) << path.toStdString();
    EXPECT_TRUE(path.endsWith(".xlsx"));
    EXPECT_EQ(msgs().last(), "The spreadsheet is saved as " + QDir::toNativeSeparators(path));
    EXPECT_TRUE(w->cmdPrint->isEnabled());
    const sdtest::Sheet s = sdtest::ReadXlsx(path);
    ASSERT_TRUE(s.ok);
    EXPECT_TRUE(s.name.startsWith("VATFORMNo.100_15-06-26_")) << s.name.toStdString();
    // Excel allows a sheet name 31 characters. The prefix above takes 23 and a time such as
    // 14-30-07 the other 8, so the name fits exactly.
    EXPECT_LE(s.name.size(), 31);
    EXPECT_EQ(s.cells.value("A2"), "Government of Karnataka");
    EXPECT_EQ(s.cells.value("F13"), "KAVERI STORES");
    EXPECT_EQ(s.numbers.value("E20"), 1832);
    EXPECT_EQ(s.cells.value("A32"), "4.  Net Tax Payable");
    EXPECT_EQ(s.numbers.value("I34"), 85);
    EXPECT_EQ(s.cells.value("A90"), "DECLARATION");
}

TEST_P(Form100WindowTest, WrongDatesReadNothingAndAnUnwritableFolderLeavesNoFile)
{
    vatbooks::BuildForm100(db());
    auto w = open();
    ASSERT_TRUE(w);
    // The first period runs backwards; the second is in order but ends one day past the last date
    // accepted. The engine throws for the second, and the window has to tell that text as a
    // message.
    const struct {
        QDate from, to;
        const char* told;
    } cases[] = {
        {QDate(2026, 6, 10), QDate(2026, 6, 1), "Select dates correctly. 'From' Date is greater than 'To' date."},
        {QDate(1900, 1, 1), QDate(9999, 12, 31), "Please enter dates from 02-Jan-0001 to 30-Dec-9999."},
    };
    for (const auto& c : cases) {
        msgs().clear();
        w->dtpFrom->setDate(c.from);
        w->dtpTo->setDate(c.to);
        QTest::keyClick(w->txtDealerName, Qt::Key_F8);
        ASSERT_FALSE(msgs().messages.empty()) << c.told;
        EXPECT_EQ(msgs().last(), c.told);
        // The cursor goes to the From date in both cases, even where the To date is the one out of
        // range.
        EXPECT_EQ(QApplication::focusWidget(), w->dtpFrom);
        EXPECT_EQ(shown(w->msgSalesDisposal, 0, 2), "") << c.told;
        // Still the 16 rows of the opening layout; a fill would have left 12.
        EXPECT_EQ(w->msgTaxPayDetails->rowCount(), 16);
        EXPECT_TRUE(w->cmdREfresh->isEnabled() && w->cmdClose->isEnabled());
    }

    // A file where the workbooks' folder should be: told with the reason, nothing written.
    QFile blocker(sd::paths::home() + "/Exports");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    msgs().clear();
    // The date fields still hold the refused period, so F6 gets as far as writing the file without
    // a successful Refresh.
    QTest::keyClick(w->txtDealerName, Qt::Key_F6);
    EXPECT_TRUE(msgs().last().startsWith("The spreadsheet ")) << msgs().last().toStdString();
    EXPECT_TRUE(msgs().last().contains("could not be written")) << msgs().last().toStdString();
    EXPECT_TRUE(workbooks().isEmpty()) << workbooks().join(", ").toStdString();
    EXPECT_TRUE(w->cmdPrint->isEnabled());
}

TEST_P(Form100WindowTest, ItsSixParticularsAreKeptInTheSchemeBothReturnsShare)
{
    auto w = open();
    ASSERT_TRUE(w);
    // Only four fields are typed; name and TIN come from the company record and the date from the
    // working date. The phone number is not one of the six particulars kept.
    w->txtVatofficeAdd->setPlainText("LVO-040");
    w->txtDealerAdd->setPlainText("14, Gandhi Bazaar\nBasavanagudi");
    w->txtReturnPeriod->setText("JUNE 2026");
    w->txtPhone->setPlainText("080-2661 0000");
    w->cmdSave->click();
    EXPECT_FALSE(w->cmdSave->isEnabled());
    QStringList kept;
    // Sorted by key, so the joined text does not depend on the order in which the rows were saved
    // or the engine returns them.
    for (const sd::Row& r : db().rows("SELECT KeyName, ValueName FROM tblVatSettings WHERE SchemeName = '<DEFAULT>' AND "
                                      "SystemName = 'COUNTER-1' ORDER BY KeyName"))
        kept << r.text("KeyName") + "=" + r.text("ValueName");
    EXPECT_EQ(kept.join(" | ").toStdString(),
              "VAT_ADDRESS=14, Gandhi Bazaar\nBasavanagudi | VAT_DATE=15-Jun-2026 | VAT_NAME=KAVERI STORES | "
              "VAT_OFFICE_ADDRESS=LVO-040 | VAT_RETURN_PERIOD=JUNE 2026 | VAT_TIN=29071234567");

    // A fresh window of either return takes them back at Refresh.
    auto again = open();
    ASSERT_TRUE(again);
    again->cmdREfresh->click();
    EXPECT_EQ(again->txtVatofficeAdd->toPlainText(), "LVO-040");
    EXPECT_EQ(again->txtReturnPeriod->text(), "JUNE 2026");
    // An empty phone shows that the values came from the store and not from the first window's
    // fields.
    EXPECT_EQ(again->txtPhone->toPlainText(), "");
    vat::frmVATForm10 form10;
    // This form is made directly and not through the registry, so the test loads it itself before
    // pressing Refresh.
    form10.LoadWindow();
    form10.cmdREfresh->click();
    EXPECT_EQ(form10.txtVatofficeAdd->toPlainText(), "LVO-040");
    EXPECT_EQ(form10.txtDealerAdd->toPlainText(), "14, Gandhi Bazaar\nBasavanagudi");
}

TEST_P(Form100WindowTest, ItsSalesAndPurchaseGridsOpenLaidOutAsBothFormsAre)
{
    auto w = open();
    // Looked up by object name, so the grids must keep these names as well as their members.
    const QTableWidget* sales = w->findChild<QTableWidget*>("msgSalesDisposal");
    const QTableWidget* purchases = w->findChild<QTableWidget*>("msgPurchases");
    ASSERT_TRUE(sales && purchases);
    // Whole-number division, as pixels are whole: 1750 / 15 is 116, 690 / 15 is 46 and 870 / 15 is
    // 58. No Refresh has run, so these are the sizes the window opens with.
    EXPECT_EQ(sales->columnWidth(0), 1750 / 15);
    EXPECT_GE(sales->horizontalHeader()->height(), 690 / 15);
    if (purchases->columnCount() > 1)
        EXPECT_EQ(purchases->columnWidth(1), 870 / 15);
}
