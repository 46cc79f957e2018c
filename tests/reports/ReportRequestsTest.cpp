// The display windows reached as the program asks for them: the launcher's statements (one shared
// window for cash flow and fund flow, a window of its own for each trial balance, Advanced), the
// receipt window's F9 and the party picker's F6, and the statements no version has yet.
#include "ReportWindowFixture.h"

#include "books/window/frmReceipt.h"
#include "core/grid/GridCellEditor.h"
#include "core/users/Permission.h"
#include "reports/window/ReportStatements.h"
#include "shell/explorer/frmExplorer.h"
#include "shell/mainwindow/frmMDIMain.h"
#include "shell/pickers/frmLedgerSubWindow.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolButton>
#include <QTreeWidget>

using reportwin::frmReportsDisplay;
using reportwintest::ReportWindowTest;

// Each case is an option map as a caller would send it, and RequestOf must turn it into a
// ReportRequest. The last three cases give no dates and expect 15 June 2026 for both ends, so a
// missing period means the current day alone, and the test relies on that day being the one the
// conversion sees.
TEST(ReportStatementsTest, ARequestAsTheProgramSendsItBecomesTheReportOfItsKind)
{
    sdtest::resetAppState();
    struct Case {
        QVariantMap options;
        // The id beside the options. With no LedgerID among the options it becomes the ledger
        // asked for: id 77 with FillLedger alone gives ids {77}.
        qint64 id;
        const char* kind;
        QDate from, to;
        QVector<qint64> ids;
        QStringList vchTypes;
        bool detail;
        QStringList rest;  // the options that go with the report as they came
    };
    const QDate fy(2026, 4, 1), today(2026, 6, 15);
    // Options the conversion understands, such as Statement, NewInstance, FromDate, LedgerID and
    // blnDetail, must not turn up again in the rest, while blnShowOnly, HelpContext and AliasName
    // pass through. The name can change on the way: FillNegativeBalance comes out as
    // NegativeLedger. Report works as the key in place of Statement.
    const Case cases[] = {
        {{{"Statement", "FillCashFlow"}, {"SingleInstance", true}, {"FromDate", fy}, {"ToDate", today}},
         0, "CashFlow", fy, today, {}, {}, false, {}},
        {{{"Statement", "PandLAccount"}, {"NewInstance", true}, {"blnDetail", false}, {"blnShowOnly", true}, {"FromDate", fy}, {"ToDate", today}},
         0, "PandLAccount", fy, today, {}, {}, false, {"blnShowOnly"}},
        {{{"Statement", "FillDayBook"}, {"VchTypeSql", QString()}, {"FromDate", today}, {"ToDate", today}},
         0, "FillDayBook", today, today, {}, {}, false, {}},
        {{{"Statement", "FillNegativeBalance"}, {"HelpContext", 145}, {"FromDate", fy.addDays(-1)}, {"ToDate", today}},
         0, "NegativeLedger", fy.addDays(-1), today, {}, {}, false, {"HelpContext"}},
        {{{"Statement", "FillLedger"}, {"LedgerID", 203}, {"AliasName", "RAVI"}, {"FromDate", today.addMonths(-1)}, {"ToDate", today}},
         0, "FillLedger", today.addMonths(-1), today, {203}, {}, false, {"AliasName"}},
        {{{"Statement", "FillDayBook"}, {"VchTypeSql", QStringList{"Sales", "Receipt"}}, {"blnDetail", true}},
         0, "FillDayBook", today, today, {}, {"Sales", "Receipt"}, true, {}},
        {{{"Report", "VarianceAnalysis"}}, 0, "VarianceAnalysis", today, today, {}, {}, false, {}},
        {{{"Statement", "FillLedger"}}, 77, "FillLedger", today, today, {77}, {}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        sd::OpenRequest open;
        open.windowClass = "frmAccDisplay";
        open.id = c.id;
        open.options = c.options;
        const reports::ReportRequest r = reportwin::RequestOf(open);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.from, c.from);
        EXPECT_EQ(r.to, c.to);
        EXPECT_EQ(r.ids, c.ids);
        EXPECT_EQ(r.vchTypes.names, c.vchTypes);
        EXPECT_EQ(r.detail, c.detail);
        // Only the names of the remaining options are compared, not their values.
        EXPECT_EQ(r.options.keys(), c.rest);
    }
    // A statement can be asked for under another name than its kind, and a name that is not known
    // is no error: it comes back as its own title.
    EXPECT_EQ(reportwin::StatementOf("ReceiptPayment").kind, "ReceiptandPayment");
    EXPECT_EQ(reportwin::StatementOf("TrialBalanceOpening").name, "Trial Balance");
    EXPECT_EQ(reportwin::StatementOf("SomethingNew").name, "SomethingNew");
}

// Runs the launcher against a real main window. SetUp gives the statements under test a report
// definition, launch() opens one by its explorer entry and waits for its rows, and displays()
// shows which windows resulted.
class ReportLaunchTest : public ReportWindowTest {
protected:
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be looked for here before anything is built on it.
        if (IsSkipped() || HasFatalFailure())
            return;
        shell::registerShell();
        for (const char* kind : {"CashFlow", "FundFlow", "TrialBalance", "TrialBalanceOpening", "FillLedger"}) {
            // Each kind is a copy of the ROWS definition, which must be registered by now because
            // the result is dereferenced at once. BalanceSheet gets no copy, and the tests below
            // count on it being unavailable.
            reports::ReportDefinition d = *reports::FindReport("ROWS");
            d.kind = kind;
            d.toolbar = {"Refresh", "Detail", "Advanced"};
            register_(d);
        }
        main_ = std::make_unique<frmMDIMain>();
        // The main window must be shown, as displays() counts only visible subwindows and a child
        // of a hidden window is never visible.
        main_->show();
    }
    // Also runs after a SetUp that returned early; main_ is then still null and the reset does
    // nothing.
    void TearDown() override
    {
        main_.reset();
        ReportWindowTest::TearDown();
    }
    // The display windows in the main window, in the order they were opened.
    QList<frmReportsDisplay*> displays() const
    {
        QList<frmReportsDisplay*> out;
        // Other kinds of window are passed over, and so are display windows that are hidden.
        for (QMdiSubWindow* s : main_->mdiArea->subWindowList(QMdiArea::CreationOrder))
            if (auto* w = qobject_cast<frmReportsDisplay*>(s->widget()); w && s->isVisible())
                out << w;
        return out;
    }
    // The assertion leaves only this function when the fills take over a minute; the calling test
    // goes on. It must also hold when the entry starts no fill, as with Balance Sheet.
    void launch(const QString& entry)
    {
        main_->explorer()->FillListBox(true, true, entry);
        ASSERT_TRUE(reportwin::WaitForFills(60000));
    }
    std::unique_ptr<frmMDIMain> main_;
};
SD_DB_TEST_SUITE(ReportLaunchTest);

TEST_P(ReportLaunchTest, CashAndFundFlowShareOneWindowEachTrialBalanceHasItsOwn)
{
    launch("Cash Flow");
    launch("Fund Flow");
    // Fund Flow has taken over the window Cash Flow opened, so two launches leave one window.
    ASSERT_EQ(displays().size(), 1);
    frmReportsDisplay* flows = displays().front();
    EXPECT_EQ(flows->objectName(), "frmAccDisplay");
    EXPECT_EQ(flows->ReportKind(), "FundFlow");
    EXPECT_EQ(flows->model()->tableRows(), 20);
    EXPECT_EQ(computed().back().from, QDate(2026, 4, 1));
    EXPECT_EQ(computed().back().to, QDate(2026, 6, 15));

    launch("Trial Balance");
    launch("Trial Balance");
    // One shared window plus two trial balances. Creation order puts the shared one at 0 and the
    // trial balances at 1 and 2.
    ASSERT_EQ(displays().size(), 3);
    frmReportsDisplay* second = displays().at(2);
    EXPECT_EQ(displays().at(1)->ReportKind(), "TrialBalance");
    EXPECT_EQ(second->ReportKind(), "TrialBalance");

    // Advanced goes between the trial balance and the one with openings, with the pickers' period.
    ASSERT_TRUE(second->cmdAdvanced->isVisibleTo(second));
    // Only the start is moved, away from the period the window was opened with, so a request from
    // 1 May can only have come from the picker.
    second->dtpFrom->setDate(QDate(2026, 5, 1));
    second->cmdAdvanced->click();
    reportwintest::ReportWindowTest::filled(second);
    EXPECT_EQ(second->ReportKind(), "TrialBalanceOpening");
    EXPECT_EQ(computed().back().kind, "TrialBalanceOpening");
    EXPECT_EQ(computed().back().from, QDate(2026, 5, 1));
    second->cmdAdvanced->click();
    reportwintest::ReportWindowTest::filled(second);
    EXPECT_EQ(second->ReportKind(), "TrialBalance");
    // On any other report it does nothing.
    const size_t before = computed().size();
    // No fill running and an unchanged count of computed requests together show that nothing was
    // started.
    flows->tlbMainButtonClick("Advanced");
    EXPECT_FALSE(flows->isFilling());
    EXPECT_EQ(computed().size(), before);
    EXPECT_EQ(flows->ReportKind(), "FundFlow");

    // Escape closes the window in front.
    QMdiSubWindow* sub = main_->mdiArea->subWindowList(QMdiArea::CreationOrder).back();
    main_->mdiArea->setActiveSubWindow(sub);
    second->msgDetails->setFocus();
    QTest::keyClick(second->msgDetails, Qt::Key_Escape);
    // Carries out any deletion the close has posted, which waits for the event loop otherwise. The
    // pointer second must not be used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(displays().size(), 2);

    // A statement no version has yet is said so, and nothing opens.
    msgs().clear();
    launch("Balance Sheet");
    EXPECT_EQ(seenTexts(), QStringList({"The Balance Sheet window is not available in this version."}));
    EXPECT_EQ(displays().size(), 2);
}

TEST_P(ReportLaunchTest, TheReceiptsF9AndThePartyPickersF6AskForTheSameLedgerStatement)
{
    // Added before the receipt window and the picker open, so both can find it. Its id, 210, is
    // what both requests must carry.
    db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID, GroupName) VALUES (210, 'ZEN MART', 'ZEN MART', 10, "
              "'Customers')");
    books::registerWindows();
    sd::OpenRequest r;
    r.windowClass = "frmReceipt";
    r.vchType = "Receipt";
    QPointer<QWidget> receiptWindow = sd::openRegisteredWindow(r);
    auto* receipt = qobject_cast<frmReceipt*>(receiptWindow.data());
    ASSERT_TRUE(receipt);
    keep(receipt);
    receipt->show();
    QApplication::setActiveWindow(receipt);
    QTest::keyClick(receipt->txtNarration, Qt::Key_End);
    // End in the narration has to lead into the grid with cbo as its editor, since the name and F9
    // are sent to that box.
    ASSERT_EQ(GridCellEditor::ShownEditor(receipt->msg), receipt->cbo);
    QTest::keyClicks(receipt->cbo->lineEdit(), "ZEN MART");
    QTest::keyClick(receipt->cbo->lineEdit(), Qt::Key_F9);
    // The first statement is finished before the picker asks for the second.
    ASSERT_TRUE(reportwin::WaitForFills(60000));

    QWidget caller;
    auto* box = new QLineEdit(&caller);
    caller.show();
    frmLedgerSubWindow& picker = frmLedgerSubWindow::instance();
    picker.OpenFor(box, "Sales", false);
    QTest::keyClicks(picker.txtItem, "ZEN");
    // F6 is meant for the current row, so the typed ZEN must have landed on the new ledger first.
    ASSERT_EQ(picker.shownList()->currentItem()->text(0), "ZEN MART");
    QTest::keyClick(picker.txtItem, Qt::Key_F6);
    ASSERT_TRUE(reportwin::WaitForFills(60000));
    // The picker was opened for box, which dies with caller at the end of the test, so the picker
    // goes first.
    frmLedgerSubWindow::destroy();

    // One request from each key. If the count is off, the messages shown are printed with the
    // failure.
    ASSERT_EQ(computed().size(), 2u) << seenTexts().join('\n').toStdString();
    // Both ask for the month up to the current day: 15 June less one month is 15 May.
    for (const reports::ReportRequest& asked : computed()) {
        EXPECT_EQ(asked.kind, "FillLedger");
        EXPECT_EQ(asked.ids, QVector<qint64>({210}));
        EXPECT_EQ(asked.from, QDate(2026, 5, 15));
        EXPECT_EQ(asked.to, QDate(2026, 6, 15));
        EXPECT_EQ(asked.options.value("AliasName").toString(), "ZEN MART");
    }
    ASSERT_FALSE(displays().isEmpty());
    EXPECT_EQ(displays().front()->mlngLedgerID(), 210);
    EXPECT_EQ(displays().front()->mstrLedgerAliasName(), "ZEN MART");
}

// The message carries the statement's title, not the name it was asked by: VarianceAnalysis is
// reported as Budget Variance. Both window classes must answer alike, with no window returned.
TEST_P(ReportLaunchTest, StatementsNotBuiltYetAreSaidToBeUnavailable)
{
    const struct {
        const char* windowClass;
        const char* key;
        const char* value;
        const char* said;
    } cases[] = {
        {"frmAccDisplay", "Statement", "CustomerPointLedger", "The Customer Wise Point Ledger window is not available in this version."},
        {"frmReportsDisplay", "Report", "VarianceAnalysis", "The Budget Variance window is not available in this version."},
        {"frmAccDisplay", "Statement", "BalanceSheet", "The Balance Sheet window is not available in this version."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The whole list of messages is compared, so those of the case before must be gone.
        msgs().clear();
        sd::OpenRequest r;
        r.windowClass = c.windowClass;
        r.options.insert(c.key, c.value);
        EXPECT_EQ(sd::openRegisteredWindow(r), nullptr);
        EXPECT_EQ(seenTexts(), QStringList({c.said}));
    }
    EXPECT_TRUE(displays().isEmpty());
}
