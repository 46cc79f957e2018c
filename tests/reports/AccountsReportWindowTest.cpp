// The accounts report selector: its period, its tree, the checks of Show [F6] and the display
// windows it opens (a new one per ledger statement, one shared day book).
#include "ReportWindowFixture.h"

#include "books/Accounts.h"
#include "books/engine/AccountsVoucher.h"
#include "platform/Registry.h"
#include "platform/Screen.h"
#include "reports/accounts/DayBooks.h"
#include "reports/accounts/LedgerStatements.h"
#include "reports/statements/PartyStatements.h"
#include "reports/window/frmAccountsReport.h"
#include "support/GoldenBooks.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QTreeWidget>

using reportwintest::ReportWindowTest;
using reportwin::frmAccountsReport;
using reportwin::frmReportsDisplay;
namespace la = reports::accounts;

namespace {

// Adds the ledger statements, day books and party statements to what the base fixture sets up.
// Each kind registered in SetUp is also named in kinds_, so a new registration here needs its name
// added there too.
class AccountsReportWindowTest : public ReportWindowTest {
protected:
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        // A skip or a fatal failure in the base SetUp only returns to this point. Without the
        // check the registering would go on over a fixture that was never finished.
        if (IsSkipped() || HasFatalFailure())
            return;
        la::RegisterLedgerStatements();
        la::RegisterDayBooks();
        kinds_ << la::LedgerStatementKinds() << la::DayBookKinds();
        reports::statements::RegisterPartyStatements();
        kinds_ << reports::statements::kOutstanding << reports::statements::kOutstandingBills
               << reports::statements::kColumnAgeing << reports::statements::kCustomerHistory;
    }
    frmAccountsReport* selector() { return ReportWindowTest::selector<frmAccountsReport>(); }
    // Picks a report in the tree and sends Show. The ASSERT returns from this helper alone, so
    // after an unknown key the calling test carries on and fails at its next check.
    static void press(frmAccountsReport* w, const QString& key)
    {
        ASSERT_TRUE(w->selectKey(key));
        QTest::keyClick(w->trvMain, Qt::Key_F6);
    }
};

}  // namespace

TEST_P(AccountsReportWindowTest, OpensWithThePeriodChosenForReports)
{
    // With 17 June 2026 as the application date, "0" gives that one day, "1" starts on 1 June, and
    // "2" or no setting at all starts with the financial year. To is the application date in each
    // case.
    AppState.gdtAppDate = QDate(2026, 6, 17);
    const struct {
        QString setting;  // empty: none
        QDate from, to;
    } cases[] = {
        {"0", QDate(2026, 6, 17), QDate(2026, 6, 17)},
        {"1", QDate(2026, 6, 1), QDate(2026, 6, 17)},
        {"", AppState.gdtFYStart, QDate(2026, 6, 17)},
        {"2", AppState.gdtFYStart, QDate(2026, 6, 17)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting.toStdString());
        if (c.setting.isEmpty())
            sd::registry::DeleteSetting(AppState.gstrAppExeName, "Settings", "ReportPeriod");
        else
            sd::registry::SaveSetting(AppState.gstrAppExeName, "Settings", "ReportPeriod", c.setting);
        // Built anew in each pass after the setting is written, because the dates are read
        // straight after construction with no further call.
        frmAccountsReport w;
        EXPECT_EQ(w.dtpFrom->date(), c.from);
        EXPECT_EQ(w.dtpTo->date(), c.to);
    }
}

// The selector's From takes a date typed as digits, as every date box does: "15122026" was 15/Apr.
TEST_P(AccountsReportWindowTest, TheFromDateTakesADateTypedAsDigits)
{
    frmAccountsReport* w = selector();
    w->dtpFrom->setFocus();
    // Typing has to begin in the day section for the digits to fall as 15, 12 and 2026.
    w->dtpFrom->setCurrentSection(QDateTimeEdit::DaySection);
    QTest::keyClicks(w->dtpFrom, "15122026");
    // Leaving the box ends the entry, so the date is read only after Tab.
    QTest::keyClick(w->dtpFrom, Qt::Key_Tab);
    EXPECT_EQ(w->dtpFrom->date(), QDate(2026, 12, 15));
    EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
}

TEST_P(AccountsReportWindowTest, TheAgeingGroupsAreThereOnlyWithBillWiseAgeing)
{
    // The flag is set before each window is built. The last pass leaves it on, and the supplier
    // check after the loop relies on that.
    for (const bool ageing : {false, true}) {
        AppState.gblnBillwiseAgeing = ageing;
        frmAccountsReport w;
        EXPECT_EQ(w.trvMain->topLevelItemCount(), ageing ? 5 : 3);
        EXPECT_EQ(w.selectKey("Supplier BillWise Ageing"), ageing);
    }
    // A supplier's ageing offers the suppliers, every one of them as -2.
    sdtest::golden::SaveLedger(db(), 905, "S TRADERS", "S", 11, 0, "Cr");
    // Created after the ledger is saved, so that the list can hold it.
    frmAccountsReport w;
    ASSERT_TRUE(w.selectKey("Supplier BillWise Ageing"));
    EXPECT_EQ(w.LBLvCHtYPE->text(), "Supplier:");
    EXPECT_EQ(w.cboVchType->itemText(0), "<ALL>");
    EXPECT_EQ(w.cboVchType->itemData(0).toLongLong(), -2);
    // findText compares the whole text, so this finds an entry reading exactly "S", and it has to
    // stand below <ALL> in row 0.
    EXPECT_GE(w.cboVchType->findText("S"), 1);
    EXPECT_FALSE(w.dtpFrom->isEnabled());
}

TEST_P(AccountsReportWindowTest, ShowChecksTheChoiceAndKeepsTheFocusWhereItIsMissing)
{
    frmAccountsReport* w = selector();
    press(w, "VoucherType Wise");
    EXPECT_EQ(msgs().last().toStdString(), "Please select the voucher type");
    // The wait allows the focus to arrive after the message. QWidget::focusWidget gives the child
    // that last took the focus inside this window, so the check does not depend on the window
    // being the active one.
    EXPECT_TRUE(QTest::qWaitFor([w] { return w->focusWidget() == w->cboVchType; }, 10000));
    press(w, "Group - Ledger");
    EXPECT_EQ(msgs().last().toStdString(), "Select atleast one group to display");
    EXPECT_TRUE(QTest::qWaitFor([w] { return w->focusWidget() == w->lstSelect; }, 10000));
    // The ageing's periods are asked for in the same words.
    press(w, "Customer Wise Ageing");
    EXPECT_EQ(msgs().last().toStdString(), "Select atleast one group to display");
    EXPECT_TRUE(QTest::qWaitFor([w] { return w->focusWidget() == w->lstSelect; }, 10000));
    // None of the three refused choices may have left a display window behind.
    EXPECT_TRUE(displays().isEmpty());
    // The outstanding statement opens from the selector.
    msgs().clear();
    press(w, "Customer Wise");
    ASSERT_EQ(displays().size(), 1) << msgs().last().toStdString();
    EXPECT_EQ(displays().front()->ReportKind(), "OUTSTANDINGBILL");
    EXPECT_FALSE(msgs().saw("not available"));
    // The display came to the front, so it is closed and the selector made active again before the
    // keyboard checks below. Activation comes from the window system some time later, hence the
    // wait.
    displays().front()->close();
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, 60000));

    // A text that is no entry of the list keeps the focus in the box (the window is the one in
    // front again once the list the box dropped down has gone).
    msgs().clear();
    ASSERT_TRUE(w->selectKey("Ledger"));
    w->cboVchType->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->focusWidget() == w->cboVchType; }, 10000));
    // Entered, the box drops its list 2,520 twips deep.
    ASSERT_GT(w->cboVchType->count(), 20);
    w->cboVchType->showPopup();
    QAbstractItemView* list = w->cboVchType->view();
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }, 10000));
    // A twip is 1/1440 inch, so 2520 of them are 1.75 inches, or 168 pixels at 96 to the inch. The
    // list may fall short of that by less than one row: with rows of 20 pixels, a height of 160
    // passes, being over 148 and not over 168.
    const int entry = list->sizeHintForRow(0), deep = sd::screen::TwipsToPixels(2520);
    EXPECT_LE(list->viewport()->height(), deep) << entry;
    EXPECT_GT(list->viewport()->height(), deep - entry) << entry;
    w->cboVchType->hidePopup();
    // This changes only the text in the box. The check against the list comes when Tab leaves it.
    w->cboVchType->setEditText("NO SUCH' LEDGER");
    QTest::keyClick(w->cboVchType, Qt::Key_Tab);
    EXPECT_EQ(msgs().last().toStdString(), "Select from the list");
    EXPECT_TRUE(QTest::qWaitFor([w] { return w->focusWidget() == w->cboVchType; }, 10000));
    // F9 reaches the tree even though the refused text is still in the box.
    QTest::keyClick(w->cboVchType, Qt::Key_F9);
    EXPECT_EQ(w->focusWidget(), w->trvMain);
}

TEST_P(AccountsReportWindowTest, ALedgerOpensANewWindowAndTheDayBookRefillsOneShared)
{
    sdtest::golden::SaveAccountsVoucher(db(), "Receipt", AppState.gdtAppDate, 3, books::kDr, {{1, "500"}});
    frmAccountsReport* w = selector();
    ASSERT_TRUE(w->selectKey("Ledger"));
    const int cash = w->cboVchType->findText("CASH - CASH");
    ASSERT_GE(cash, 0);
    // The ledger is chosen again before each F6, so both passes ask for the same statement and
    // still have to give two windows.
    for (int i = 0; i < 2; ++i) {
        w->cboVchType->setCurrentIndex(cash);
        QTest::keyClick(w->trvMain, Qt::Key_F6);
    }
    QList<frmReportsDisplay*> shown = displays();
    ASSERT_EQ(shown.size(), 2);
    for (frmReportsDisplay* d : shown)
        EXPECT_EQ(d->model()->table()->kind, la::kFillLedger);

    press(w, "Day Book");
    press(w, "Day Book");
    // The list taken earlier is a snapshot and must be fetched again. Two ledger statements and
    // one day book make three; a second day book window would make four.
    shown = displays();
    ASSERT_EQ(shown.size(), 3);
    int dayBooks = 0;
    for (frmReportsDisplay* d : shown)
        if (d->model()->table()->kind == la::kDayBook) {
            ++dayBooks;
            EXPECT_TRUE(d->windowTitle().startsWith("DayBook from :"));
        }
    EXPECT_EQ(dayBooks, 1);
}

TEST_P(AccountsReportWindowTest, ADayBookFailingPartWayShowsTheErrorAndNoHalfStatement)
{
    // 150 cash sales on the first day and 100 a month later: the first page is on the screen
    // before the later month is read, and that read fails.
    const QDate first = AppState.gdtFYStart;
    // Amounts run from 10 to 259, one posting each, and the date changes at the 151st.
    QVector<mdlAccounts::Posting> sales;
    for (int i = 0; i < 250; ++i)
        sales.push_back({i < 150 ? first : first.addMonths(1), 3, 1, 10.0 + i});
    {
        sd::Transaction tx(db());
        mdlAccounts::PostAccountsMany(db(), "Sales", "S1", "S1", sales);
        tx.commit();
    }
    // Holds back the failing read until the test has seen the first page. The compute function
    // keeps only a plain pointer to it, so the gate has to outlive the fill.
    gate_ = std::make_unique<reportwintest::Gate>();
    // A copy of the registered detail day book under a kind of its own, so the real definition
    // stays as it was.
    reports::ReportDefinition failing = *reports::FindReport(la::kDayBookDetail);
    failing.kind = "FAILING DAY BOOK";
    failing.compute = [gate = gate_.get()](sd::Db& db, const reports::ReportRequest& r, const reports::RowsArrived& onRows) {
        int pages = 0;
        return la::FillDayBook(
            db, r.from, r.to, {}, true,
            [&](const reports::ReportTable& t, int firstNew) {
                // The first page goes on to the window as usual. The next call waits at the gate
                // and then throws through FillDayBook, as a connection lost during reading would.
                if (++pages == 1)
                    return onRows(t, firstNew);
                gate->wait();
                throw sd::DbError(sd::DbError::Kind::Connection, "The server closed the connection.");
            },
            la::DayBookForm::Standard, false);
    };
    register_(failing);
    reports::ReportRequest r;
    r.kind = "FAILING DAY BOOK";
    r.from = first;
    r.to = first.addMonths(2);
    frmReportsDisplay* w = show(r, true, false);
    // The rows must be seen before the gate opens. Otherwise the error could come first and the
    // test would not show that a page already on the screen is taken away.
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->model()->rowCount() > 0; }, 60000)) << "the first page is shown";
    gate_->open();
    filled(w);
    ASSERT_EQ(seenTexts(), QStringList({"The server closed the connection."}));
    EXPECT_EQ(msgs().messages[0].icon, sd::MsgIcon::Exclamation);
    EXPECT_FALSE(w->table()) << "no half day book stays";
    // The rows counted above are gone again, not merely left without a table behind them.
    EXPECT_EQ(w->model()->rowCount(), 0);
    EXPECT_FALSE(w->cmdPrint->isEnabled());
}

SD_DB_TEST_SUITE(AccountsReportWindowTest);
