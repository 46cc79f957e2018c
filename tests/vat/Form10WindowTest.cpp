// The Form 10 window as a user meets it, on both engines: it opens on the working month with the
// company's particulars, Refresh (F8) fills the return and works the net tax out, the workbook
// (F6) is written and opened, wrong dates stop Refresh, the particulars are kept per computer,
// and the grids' editors move with Enter.
#include "VatBooks.h"

#include "core/AppState.h"
#include "core/grid/GridCellEditor.h"
#include "platform/Dialogs.h"
#include "platform/AppPaths.h"
#include "core/ui/WindowRegistry.h"
#include "support/Notices.h"
#include "support/TestEnv.h"
#include "vat/window/Registration.h"
#include "support/XlsxReader.h"
#include "vat/window/frmVATForm10.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>

namespace {

// An unset cell or a row past the end has no item, so both read as an empty text. That lets a test
// ask for row 2 of a grid that was never filled and simply compare with "".
QString cell(QTableWidget* g, int row, int col)
{
    const QTableWidgetItem* it = g->item(row, col);
    return it ? it->text() : QString();
}

// Each test starts from the same company and computer name, and opens its windows through open().
// A test that needs vouchers calls vatbooks::Build itself, since SetUp only puts the company's
// particulars in place.
class Form10WindowTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        // A fatal failure or a skip inside the base SetUp only returns from that function, so it
        // has to be asked for here before db() is used.
        if (HasFatalFailure() || IsSkipped())
            return;
        AppState.gstrAmountFormat = QStringLiteral("#0.00");
        // The state makes the heading's "TAMIL NADU", and the system name is the computer under
        // which the particulars are saved. Both must stand before a window is opened.
        AppState.gstrCompanyState = QStringLiteral("TAMIL NADU");
        AppState.gstrSystemName = QStringLiteral("COUNTER-1");
        db().exec("UPDATE tblCompanyMaster SET CompanyName = ?, KGST = ?, CST = ?",
                  {QStringLiteral("ANAND MEDICALS"), QStringLiteral("33071234567"), QStringLiteral("CST-881")});
    }
    // The caller owns the window. LoadWindow runs before show, and the window is made active
    // because the tests look at the application's focus widget. EXPECT is used since ASSERT cannot
    // stand in a function that returns a value.
    std::unique_ptr<vat::frmVATForm10> open()
    {
        auto w = std::make_unique<vat::frmVATForm10>();
        EXPECT_TRUE(w->LoadWindow());
        w->show();
        QApplication::setActiveWindow(w.get());
        return w;
    }
    // Counts the default scheme's rows for every computer together, so one computer's save gives
    // 16 and a second computer's brings it to 32.
    int settingRows()
    {
        return db().scalar("SELECT COUNT(*) FROM tblVatSettings WHERE SchemeName = '<DEFAULT>'").toInt();
    }
};
SD_DB_TEST_SUITE(Form10WindowTest);

}  // namespace

TEST_P(Form10WindowTest, RefreshFillsTheMonthAndTheWorkbookIsWrittenAndOpened)
{
    vatbooks::Build(db());
    // Anything told while the books were built is dropped, so that the empty list checked after F8
    // speaks for Refresh alone.
    msgs().clear();
    auto w = open();
    EXPECT_EQ(w->windowTitle(), "VAT Form 10");
    EXPECT_EQ(w->dtpFrom->date(), QDate(2026, 6, 1));
    EXPECT_EQ(w->dtpTo->date(), QDate(2026, 6, 30));
    EXPECT_EQ(w->lblHeading1->text(), "THE TAMIL NADU VALUE ADDED TAX RULES, 2005");
    EXPECT_EQ(w->txtDealerName->text(), "ANAND MEDICALS");
    EXPECT_EQ(w->txtTIN->text(), "33071234567");
    EXPECT_EQ(w->txtCSTNo->text(), "CST-881");
    EXPECT_EQ(w->msgTaxPayDetails->rowCount(), 16);
    EXPECT_EQ(w->lstEnclosers->count(), 17);

    // The one purchase carries two dates, 28 May and 2 June. Ticked, it counts in June and gives a
    // credit of 12% on 800 = 96; unticked, it falls outside the month.
    w->chkPurchaseStockdate->setChecked(true);
    // The key is sent to a text box, not to the window, as when the user presses it while typing
    // in a field.
    QTest::keyClick(w->txtDealerName, Qt::Key_F8);
    EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    EXPECT_EQ(cell(w->msgSalesDisposal, 2, 1), "3004.00");
    EXPECT_EQ(cell(w->msgSalesDisposal, 4, 0), "Sub total");
    // Medicine 1000 at 12% is 120, biscuits 500 at 5% are 25, the CPU 600 at 0.5% is 3 and the
    // lamp 200 at 2% is 4: together 152.
    EXPECT_EQ(w->txtTotalSalesTax->text(), "152.00");
    EXPECT_EQ(cell(w->msgTaxPayDetails, 10, 1), "152.00");
    // 152 of sales tax less the purchase's 96 leaves 56 to pay, so nothing is left over to carry
    // as credit.
    EXPECT_EQ(w->txtNetTaxPayable->text(), "56.00");
    EXPECT_EQ(w->txtNetTaxCreditable->text(), "0.00");
    EXPECT_EQ(cell(w->msgTaxPayDetails, 7, 1), "96");
    EXPECT_EQ(cell(w->msgTaxPayDetails, 15, 1), "56.00");
    EXPECT_FALSE(w->txtInWords->text().contains("  "));
    EXPECT_TRUE(w->cmdSave->isEnabled() && w->cmdClose->isEnabled() && w->cmdREfresh->isEnabled());

    // A second Refresh on the same window must start afresh: without the purchase the credit is 0
    // and the whole 152 is payable, with nothing left from the first run.
    w->chkPurchaseStockdate->setChecked(false);
    w->cmdREfresh->click();
    EXPECT_EQ(w->txtNetTaxPayable->text(), "152.00");
    EXPECT_EQ(cell(w->msgTaxPayDetails, 7, 1), "0");

    // The sales grid goes to a workbook of its own and keeps its columns.
    std::vector<QString> opened;
    sd::DialogSink sink;
    sink.openDocument = [&](const QString& path) {
        opened.push_back(path);
        return true;
    };
    // setDialogSink hands back the sink it replaces. The new one holds a reference to the local
    // list, so the old one is put back before the ASSERT below, which could leave the test early.
    const sd::DialogSink dialogs = sd::setDialogSink(sink);
    w->cmdExcel->click();
    EXPECT_EQ(w->msgSalesDisposal->columnCount(), 9);

    for (int i : {1, 4, 16})
        w->lstEnclosers->item(i)->setSelected(true);
    msgs().clear();
    QTest::keyClick(w->txtDealerName, Qt::Key_F6);
    sd::setDialogSink(dialogs);
    // One document came from the sales grid's button and one from F6, in that order, so the last
    // path is the return's workbook.
    ASSERT_EQ(opened.size(), 2u);
    const QString path = opened.back();
    EXPECT_TRUE(msgs().saw("The spreadsheet is saved as ")) << msgs().last().toStdString();
    // The name carries the working date, 15 June, and not the return's last day. The time after it
    // changes with each run and is left unchecked.
    EXPECT_TRUE(path.startsWith(sd::paths::home() + "/Exports/VATFORMNo.10_15-06-26_")) << path.toStdString();
    const sdtest::Sheet s = sdtest::ReadXlsx(path);
    ASSERT_TRUE(s.ok);
    // completeBaseName cuts at the last dot only. The name has a dot of its own in "No.10", where
    // baseName would stop at "VATFORMNo".
    EXPECT_EQ(s.name, QFileInfo(path).completeBaseName());
    EXPECT_EQ(s.cells.value("D13"), "ANAND MEDICALS");
    EXPECT_EQ(s.cells.value("B29"), "1905");
    // The sheet's row 27 holds the grid's heading, which in the window is the header and not a
    // row. Window row 2 therefore lands on sheet row 27 + 1 + 2 = 30.
    EXPECT_EQ(s.cells.value("B30"), "3004");
    EXPECT_EQ(s.cells.value("I30"), "120");
    EXPECT_EQ(s.cells.value("A44"), "Transfer ");
}

// For each bad range the user is told why, the cursor goes to the From date, and the grid and the
// total stay blank. The buttons must remain usable so that the dates can be corrected and Refresh
// tried again.
TEST_P(Form10WindowTest, WrongDatesStopRefreshBeforeAnythingIsRead)
{
    vatbooks::Build(db());
    auto w = open();
    const struct {
        QDate from, to;
        const char* told;
    } cases[] = {
        {QDate(2026, 6, 10), QDate(2026, 6, 1), "Select dates correctly. 'From' Date is greater than 'To' date."},
        // The last day is bounded by the day after it, which no engine holds for 31-Dec-9999.
        {QDate(1900, 1, 1), QDate(9999, 12, 31), "Please enter dates from 02-Jan-0001 to 30-Dec-9999."},
    };
    for (const auto& c : cases) {
        msgs().clear();
        w->dtpFrom->setDate(c.from);
        w->dtpTo->setDate(c.to);
        QTest::keyClick(w->txtDealerName, Qt::Key_F8);
        // Checked with ASSERT because the next line reads the last message, which needs one to be
        // there.
        ASSERT_FALSE(msgs().messages.empty()) << c.told;
        EXPECT_EQ(msgs().last(), c.told);
        EXPECT_EQ(QApplication::focusWidget(), w->dtpFrom);
        EXPECT_EQ(cell(w->msgSalesDisposal, 2, 1), "") << c.told;
        EXPECT_EQ(w->txtTotalSalesTax->text(), "") << c.told;
        EXPECT_TRUE(w->cmdREfresh->isEnabled() && w->cmdClose->isEnabled());
    }
}

TEST_P(Form10WindowTest, TheParticularsAreKeptPerSchemeAndComputer)
{
    auto w = open();
    // The apostrophe and the line break are there on purpose: both must come through the database
    // unchanged.
    const QString address = QStringLiteral("12, St. Mary's Rd\nMylapore");
    w->txtDealerAdd->setPlainText(address);
    w->txtYear->setText("2026-27");
    // Only the number is kept of an amount typed with other text: "40 Rs" is stored as 40. The tax
    // credit, left unfilled, is stored as 0.
    w->msgTaxPayDetails->item(3, 1)->setText("40 Rs");
    w->cmdSave->click();
    EXPECT_FALSE(w->cmdSave->isEnabled());
    EXPECT_EQ(settingRows(), 16);
    EXPECT_EQ(db().scalar("SELECT ValueName FROM tblVatSettings WHERE KeyName = 'VAT_TAX_CREDIT'").toString(), "0");
    EXPECT_EQ(db().scalar("SELECT ValueName FROM tblVatSettings WHERE KeyName = 'VAT_CAPITAL_GOODS'").toString(), "40");
    w->CalculateTax();
    // click() does nothing on a disabled button, and the first save left this one disabled. Saving
    // again must replace the computer's 16 rows, not add to them.
    w->cmdSave->click();
    EXPECT_EQ(settingRows(), 16);

    // The name is changed before the second window opens, so its save makes 16 rows of its own
    // beside those of COUNTER-1.
    AppState.gstrSystemName = QStringLiteral("COUNTER-2");
    auto second = open();
    second->cmdSave->click();
    EXPECT_EQ(settingRows(), 32);

    // A fresh window takes the scheme back at Refresh (over the company's own particulars).
    db().exec("DELETE FROM tblVatSettings WHERE SystemName = 'COUNTER-2'");
    // Only COUNTER-1's rows are left, while this window still runs as COUNTER-2. The address it
    // shows after Refresh can therefore only come from what the other computer saved.
    auto third = open();
    third->cmdREfresh->click();
    EXPECT_EQ(third->txtDealerAdd->toPlainText(), address);
    EXPECT_EQ(third->txtYear->text(), "2026-27");
    EXPECT_EQ(cell(third->msgTaxPayDetails, 1, 1), "0");
    EXPECT_EQ(cell(third->msgTaxPayDetails, 3, 1), "40");
    EXPECT_EQ(third->txtDealerName->text(), "ANAND MEDICALS");
}

TEST_P(Form10WindowTest, TheGridEditorsMoveWithEnter)
{
    auto w = open();
    // The payment grid: Enter in its last cell adds a row; Shift+Enter at the start of a row
    // goes to the end of the row above.
    w->tabMain->setCurrentIndex(8);
    QTableWidget* pay = w->msgPaymentDetails;
    ASSERT_EQ(pay->rowCount(), 1);
    pay->setCurrentCell(0, 3);
    // The keys below go straight to this box, so it must first be the editor shown over the cell.
    ASSERT_EQ(GridCellEditor::ShownEditor(pay), w->txtPaymentFloat);
    QTest::keyClicks(w->txtPaymentFloat, "SBI");
    QTest::keyClick(w->txtPaymentFloat, Qt::Key_Return);
    EXPECT_EQ(cell(pay, 0, 3), "SBI");
    EXPECT_EQ(pay->rowCount(), 2);
    EXPECT_EQ(pay->currentRow(), 1);
    EXPECT_EQ(pay->currentColumn(), 0);
    QTest::keyClick(w->txtPaymentFloat, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(pay->currentRow(), 0);
    EXPECT_EQ(pay->currentColumn(), 3);

    // The tax-payment editor: amounts only, its own rows, the net tax following each change.
    w->tabMain->setCurrentIndex(7);
    QTableWidget* tax = w->msgTaxPayDetails;
    // Enter goes to the next row that takes an amount: from 7 to 10, past 8 and 9, and Shift+Enter
    // goes back the same way. Rows 1 and 15 are the ends, where the cursor stays put.
    const struct {
        int from;
        bool shift;
        int to;
    } moves[] = {{15, false, 15}, {1, true, 1}, {7, false, 10}, {10, true, 7}, {3, false, 4}};
    for (const auto& m : moves) {
        tax->setCurrentCell(m.from, 1);
        ASSERT_EQ(GridCellEditor::ShownEditor(tax), w->txtNavTabE);
        QTest::keyClick(w->txtNavTabE, Qt::Key_Return, m.shift ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(tax->currentRow(), m.to) << "from row " << m.from;
    }
    tax->setCurrentCell(1, 1);
    // The letters are refused and the digits kept, so "a5x0" gives 50. The cell has it at once,
    // with no Enter.
    QTest::keyClicks(w->txtNavTabE, "a5x0");
    EXPECT_EQ(cell(tax, 1, 1), "50");
    EXPECT_EQ(w->txtNetTaxCreditable->text(), "0.00");
}

// In the main window's work area, beside another window: F8 says it read the books (most of the
// return lies on pages not in sight), and Ctrl+Tab and Ctrl+Shift+Tab turn the return's pages
// instead of leaving for the other window. Both returns, through the frame they share.
TEST_P(Form10WindowTest, RefreshSaysItReadTheBooksAndCtrlTabTurnsThePagesInTheWorkArea)
{
    // openRegisteredWindow finds a window by its class name, so the names must be registered
    // first.
    vat::registerWindows();
    vatbooks::Build(db());
    for (const char* cls : {"frmVATForm10", "frmVATForm10BANG"}) {
        SCOPED_TRACE(cls);
        // A new area for each return, which takes its windows with it when the round ends. The
        // extra window gives Ctrl+Tab somewhere else to go, without which the check below would
        // prove nothing.
        QMdiArea area;
        area.resize(1300, 740);
        area.addSubWindow(new QLineEdit)->show();  // the Explorer, say
        auto* w = qobject_cast<vat::VatReturnFrame*>(sd::openRegisteredWindow({QString::fromLatin1(cls)}));
        ASSERT_TRUE(w);
        QMdiSubWindow* sub = area.addSubWindow(w);
        sub->show();
        area.show();
        QApplication::setActiveWindow(&area);
        area.setActiveSubWindow(sub);
        w->dtpFrom->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->dtpFrom->hasFocus(); }, 5000));

        sdtest::Notices notices;
        QTest::keyClick(w->dtpFrom, Qt::Key_F8);
        // The whole list is compared, so a second notice would fail the test as surely as a
        // missing one.
        EXPECT_EQ(notices.seen, QStringList({"Refresh: " + w->windowTitle() +
                                             " is filled from the books for 01-Jun-2026 to 30-Jun-2026."}));

        const int first = w->tabMain->currentIndex();
        // The focus widget is asked for again before each key, since turning the page can move the
        // focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(area.activeSubWindow(), sub);
        EXPECT_EQ(w->tabMain->currentIndex(), first + 1);
        // Qt reports Shift+Tab as Key_Backtab with Shift held, so the test sends it in that form.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(area.activeSubWindow(), sub);
        EXPECT_EQ(w->tabMain->currentIndex(), first);
    }
}

TEST_P(Form10WindowTest, TheSalesAndPurchaseGridsOpenLaidOutAsTheFormIs)
{
    // Twips as the screen shows them: 15 a pixel.
    const auto px = [](int twips) { return twips / 15; };
    auto w = open();
    const QTableWidget* sales = w->findChild<QTableWidget*>("msgSalesDisposal");
    const QTableWidget* purchases = w->findChild<QTableWidget*>("msgPurchases");
    ASSERT_TRUE(sales && purchases);
    const int salesWidths[] = {1750, 1275, 1140, 600, 975, 870, 750, 975, 990};
    for (int c = 0; c < 9 && c < sales->columnCount(); ++c)
        EXPECT_EQ(sales->columnWidth(c), px(salesWidths[c])) << "sales column " << c;
    // At least this height, 46 pixels, as the header may be taller; the column widths must match
    // exactly.
    EXPECT_GE(sales->horizontalHeader()->height(), px(690));
    // The form's rows 1, 2, 6, 7 (500) and 5 (800) under the heading.
    for (const auto& [row, height] : {std::pair{0, 500}, {1, 500}, {5, 500}, {6, 500}, {4, 800}})
        if (row < sales->rowCount())
            EXPECT_EQ(sales->rowHeight(row), px(height)) << "sales row " << row + 1;
    // These widths begin at column 1, hence the c - 1 below.
    const int purchaseWidths[] = {870, 1275, 1320, 1005, 855, 960, 1215, 1060};
    for (int c = 1; c <= 8 && c < purchases->columnCount(); ++c)
        EXPECT_EQ(purchases->columnWidth(c), px(purchaseWidths[c - 1])) << "purchase column " << c;
    if (purchases->columnCount() > 9)
        EXPECT_TRUE(purchases->isColumnHidden(9));
    EXPECT_GE(purchases->horizontalHeader()->height(), px(1275));
}
