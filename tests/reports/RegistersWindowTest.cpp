// The registers in the accounts display: the negative balances opened from the Explorer and
// worked from its toolbar, the counter sales, the serial register and the statistics opened as
// their report windows ask for them.
#include "ReportWindowFixture.h"

#include "books/engine/AccountsVoucher.h"
#include "reports/accounts/Registers.h"
#include "shell/explorer/frmExplorer.h"
#include "shell/mainwindow/frmMDIMain.h"
#include "support/GoldenBooks.h"

#include <QDateEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>
#include <QToolButton>

namespace la = reports::accounts;
using reportwin::frmReportsDisplay;

namespace {

// Gives the tests a shown main window to open reports from. The reports and the shell are
// registered before the window is built, front() fetches the display opened last once the reads
// are over, and listsLedgers() tells the two views of the negative balances apart by the indent of
// their rows.
class RegistersWindowTest : public reportwintest::ReportWindowTest {
protected:
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        // A skip or fatal failure in the base set-up does not end this function by itself.
        // Returning here leaves main_ null, which reset() in TearDown accepts.
        if (IsSkipped() || HasFatalFailure())
            return;
        la::RegisterRegisters();
        kinds_ << la::RegistersKinds();
        shell::registerShell();
        main_ = std::make_unique<frmMDIMain>();
        main_->show();
        QApplication::setActiveWindow(main_.get());
    }
    void TearDown() override
    {
        // The main window takes its MDI children with it, so the displays inside it are gone
        // before the base fixture tears down.
        main_.reset();
        ReportWindowTest::TearDown();
    }
    // The display in front of the main window once its report is read.
    frmReportsDisplay* front()
    {
        // An EXPECT, because gtest's ASSERT macros need a function returning void.
        EXPECT_TRUE(reportwin::WaitForFills(60000));
        QMdiSubWindow* sub = main_->mdiArea->activeSubWindow();
        // In creation order the last entry is the newest window, so the loop ends on it whichever
        // one is active. With no windows open, sub stays null and the caller's ASSERT_TRUE stops
        // the test.
        for (QMdiSubWindow* s : main_->mdiArea->subWindowList(QMdiArea::CreationOrder))
            sub = s;
        return sub ? qobject_cast<frmReportsDisplay*>(sub->widget()) : nullptr;
    }
    static bool listsLedgers(const reports::ReportTable& t)
    {
        // Row 0 holds the headings. A ledger's name is indented by five spaces and a group's name
        // is not, so one indented row is enough.
        for (int r = 1; r < t.rowCount(); ++r)
            if (t.text(r, 0).startsWith(QLatin1String("     ")))
                return true;
        return false;
    }
    std::unique_ptr<frmMDIMain> main_;
};

}  // namespace

TEST_P(RegistersWindowTest, NegativeLedgerFromTheExplorerSwitchesToGroupNamesWithDetail)
{
    // The receipt credits a customer who owes nothing, leaving 500.00 on the wrong side for a
    // debit group, so the report has a ledger to list.
    sdtest::golden::SaveLedger(db(), 901, "X STORES", "X", 10, 0, "Dr");
    sdtest::golden::SaveAccountsVoucher(db(), "Receipt", QDate(2026, 5, 2), 3, books::kDr, {{901, "500"}});
    main_->explorer()->FillListBox(true, true, QStringLiteral("Negative Ledger"));
    frmReportsDisplay* w = front();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->ReportKind(), la::kNegativeLedger);
    EXPECT_EQ(w->windowTitle(), "Negative balance from :31-Mar-2026  To   15-Jun-2026");
    EXPECT_EQ(w->property("HelpContext").toInt(), 145);
    EXPECT_TRUE(w->cmdDetail->isVisibleTo(w));
    EXPECT_FALSE(w->cmdRefresh->isVisibleTo(w));
    EXPECT_FALSE(w->cmdDayBook->isVisibleTo(w));
    EXPECT_TRUE(w->dtpFrom->isVisibleTo(w));
    ASSERT_TRUE(w->table());
    EXPECT_TRUE(listsLedgers(*w->table()));

    // Detail: the group names alone, read again with the pickers' period; pressed again, the ledgers.
    w->dtpFrom->setDate(QDate(2026, 5, 3));
    // The new date alone reads nothing, and Refresh is hidden here; the click both switches the
    // view and takes up the picker's date, as the caption then shows.
    w->cmdDetail->click();
    filled(w);
    EXPECT_EQ(w->windowTitle(), "Negative balance from :03-May-2026  To   15-Jun-2026");
    EXPECT_FALSE(listsLedgers(*w->table()));
    // Puts the receipt of 02-May back inside the period before the ledgers are asked for again.
    w->dtpFrom->setDate(QDate(2026, 5, 1));
    w->cmdDetail->click();
    filled(w);
    EXPECT_TRUE(listsLedgers(*w->table()));
    // Its rows open nothing.
    const qsizetype windows = main_->mdiArea->subWindowList().size();
    w->msgDetails->setFocus();
    QTest::keyClick(w->msgDetails, Qt::Key_Return);
    EXPECT_EQ(main_->mdiArea->subWindowList().size(), windows);
    EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
}

TEST_P(RegistersWindowTest, TheOtherRegistersOpenInTheSharedDisplayAsTheirReportWindowsAskForThem)
{
    // The user-wise case expects this name in its first row, found through UserID 11 of the bill
    // below. Bill 7 lies within the range 5-9, and its date is the first day of the period.
    db().exec("INSERT INTO tblUserMaster (UserID, UserName) VALUES (11, 'ANU')");
    db().exec("INSERT INTO tblSales (InvId, InvNo, AutoNum, InvDate, VchType, MOP, BillAmt, CashPaid, ComputerName, UserID) "
              "VALUES (1, '7', 7, ?, 'POS Billing', 'Credit', 100, 0, 'TILL-1', 11)",
              {QDate(2026, 6, 1)});
    const QDate from(2026, 6, 1), to(2026, 6, 15);
    // Each case names the statement asked for, its options, the kind and caption expected, and one
    // cell of row 1. With no serial movements that row is already the totals, hence 0.00 in column
    // 7.
    const struct {
        const char* statement;
        QVariantMap options;
        const char* kind;
        const char* caption;
        int column;
        const char* text;
    } cases[] = {
        {"SalesCounterREport", {{"ReportType", "USERWISE"}, {"InvRange", "5-9"}}, la::kSalesCounterReport,
         "SalesCounterReport5-9 between 01-Jun-2026 - 15-Jun-2026", 1, "ANU"},
        {"SalesCounterDetailReport", {{"ReportType", "COMPUTERWISE"}, {"ComputerName", "<ALL>"}}, la::kSalesCounterReportDetail,
         "SalesCounterdETAILReport between 01-Jun-2026 - 15-Jun-2026", 1, "7"},
        {"SerialNoStock", {{"ItemID", "0"}}, la::kSerialNoStock, "Stock Report Serial number Wise  between 01-Jun-2026 - 15-Jun-2026",
         7, "0.00"},
        {"FillTransactionStatistics", {}, la::kTransactionStatistics, "", 2, "Category"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        // The case is const, so the statement and period shared by all the cases go into a copy.
        QVariantMap options = c.options;
        options.insert("Statement", c.statement);
        options.insert("FromDate", from);
        options.insert("ToDate", to);
        QWidget* opened = sd::openRegisteredWindow({QStringLiteral("frmAccDisplay"), {}, false, 0, options});
        auto* w = qobject_cast<frmReportsDisplay*>(opened);
        ASSERT_TRUE(w);
        keep(w);
        w->show();
        // The read must be over before the table and its first row are looked at.
        filled(w);
        EXPECT_EQ(w->ReportKind(), c.kind);
        // An empty caption in a case means that its window title is not checked.
        if (*c.caption)
            EXPECT_EQ(w->windowTitle(), c.caption);
        ASSERT_TRUE(w->table());
        EXPECT_EQ(w->table()->text(1, c.column), c.text);
    }
    EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
}

SD_DB_TEST_SUITE(RegistersWindowTest);
