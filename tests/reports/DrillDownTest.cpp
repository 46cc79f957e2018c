// The accounts display's drill-down: a row of a statement opens the voucher, the ledger, the group
// or the statement behind it. The windows it asks for are recorded by openers of the test's own
// (nothing is shown), except where a test wants the real window's refusal; last, the walk from
// the Explorer's trial balance down to the bill in the sales window and back, and Esc from a
// selector's report.
#include "Golden.h"
#include "ReportWindowFixture.h"

#include "core/ui/LauncherHooks.h"
#include "core/ui/WindowRegistry.h"
#include "core/users/Permission.h"
#include "reports/accounts/DayBooks.h"
#include "reports/accounts/DrillDown.h"
#include "reports/accounts/DrillStatements.h"
#include "reports/accounts/FinalAccounts.h"
#include "reports/accounts/LedgerStatements.h"
#include "reports/statements/Statements.h"
#include "reports/window/Registration.h"
#include "reports/window/frmSalesReport.h"
#include "sales/window/frmEasySales.h"
#include "shell/explorer/frmExplorer.h"
#include "shell/mainwindow/frmMDIMain.h"
#include "support/GoldenBooks.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include <QTableView>
#include <QTreeWidget>

namespace fa = reports::accounts;
using reportwin::frmReportsDisplay;

namespace {

// Window classes whose openers DrillDownTest replaces with its recorder. A drill-down to a class
// in this list leaves a request in asked_, so when a test expects an empty list for a row, it
// shows that none of these windows was asked for.
const QStringList kRecorded = {"frmEasySales", "frmPOS",     "frmPurchase",        "frmOrder",         "frmReceipt",
                               "frmStockJournal", "frmPhysicalStock", "frmLedger", "frmattendance",    "frmSalaryStatement",
                               "frmAccDisplay", "frmStockHistory", "frmRepacking",   "frmService"};

// The accounts kinds registered with their drill-downs, the year from 01-Apr-2026.
class DrillFixture : public reportwintest::ReportWindowTest {
protected:
    // The base set-up can skip or fail, and a return there ends only the base function. The state
    // is therefore tested again here and in each derived SetUp before anything is built on it.
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        fa::RegisterFinalAccounts();
        fa::RegisterLedgerStatements();
        fa::RegisterDayBooks();
        fa::RegisterDrillDowns();
        kinds_ << fa::FinalAccountsKinds() << fa::LedgerStatementKinds() << fa::DayBookKinds() << fa::DrillStatementKinds();
        // Several expected dates hang on this day: a trial balance from 01-Apr-2026 opens its
        // groups from 31-Mar-2026, and the balance sheet's profit row goes back to 01-Apr-2026
        // whatever period was shown.
        AppState.gdtFYStart = QDate(2026, 4, 1);
    }
};

// Checks what a click asks for without opening a window. A test builds a one-row table with rowOf
// and a request with shown, passes both to drill, and reads the recorded requests, using
// statementOf where another report is to open.
class DrillDownTest : public DrillFixture {
protected:
    void SetUp() override
    {
        DrillFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        record(kRecorded);
    }
    // The opener keeps a pointer to this fixture, so it may be called only while the test object
    // lives. It returns no window, which the drill-down accepts silently: the voucher tests below
    // also expect no message.
    void record(const QStringList& classes)
    {
        for (const QString& cls : classes)
            sd::registerWindow(cls, [this](const sd::OpenRequest& r) -> QWidget* {
                asked_ << r;
                return nullptr;
            });
    }
    // A table of the kind with one data row of the cells given (column: text).
    static reports::ReportTable rowOf(const QString& kind, const QMap<int, QString>& cells, const QString& title = {})
    {
        // Row 0 is the heading, so the added row is row 1, the one drill clicks. Cell keys must
        // stay within 0 to 9, the ten columns set here; the test that needs column 16 builds its
        // own table.
        reports::ReportTable t;
        t.kind = kind;
        t.title = title;
        t.setColumnCount(10);
        const int r = t.addRow();
        for (auto it = cells.begin(); it != cells.end(); ++it)
            t.setText(r, it.key(), it.value());
        return t;
    }
    // The request of the statement being clicked, up to 30-Jun-2026. The clicked column matters
    // for two-sided statements, where it decides which half of the row is opened; other tests
    // leave it at 0.
    static reports::ReportRequest shown(const QString& kind, const QDate& from = QDate(2026, 4, 1), int column = 0)
    {
        reports::ReportRequest r;
        r.kind = kind;
        r.from = from;
        r.to = QDate(2026, 6, 30);
        r.options.insert(QLatin1String(fa::kOptClickedColumn), column);
        return r;
    }
    // What a click on row 1 asked for.
    QVector<sd::OpenRequest> drill(const reports::ReportTable& t, const reports::ReportRequest& s)
    {
        // Cleared first, so the result holds the requests of this click alone and a test can call
        // drill repeatedly. The list is returned by value, so a later click does not change a
        // result already taken.
        asked_.clear();
        fa::AccountsDrillDown(t, 1, s);
        return asked_;
    }
    // The statement to open travels inside the window request as an option. If the option is
    // missing or of another type, value() gives a default request, so the checks on its kind fail
    // instead of the test crashing.
    static reports::ReportRequest statementOf(const sd::OpenRequest& r)
    {
        return r.options.value(QStringLiteral("ReportRequest")).value<reports::ReportRequest>();
    }
    // Requests in the order the recording openers received them. Tests that do not go through
    // drill, such as those clicking in a real report window, read this list directly.
    QVector<sd::OpenRequest> asked_;
};

// A trial balance starting close to the year's start opens its groups and ledgers one day earlier.
// With the year from 01-Apr, a start on 03-Apr becomes 02-Apr and 01-Apr becomes 31-Mar, while
// 04-Apr stays as it is.
TEST_P(DrillDownTest, GroupsAndLedgersOfATrialBalanceOpenFromTheDayBeforeANearStart)
{
    struct Case {
        QString kind;
        QDate from, opened;
    };
    // The year starts on 01-Apr-2026; the opening form never moves its start.
    const Case cases[] = {{"TrialBalance", {2026, 4, 3}, {2026, 4, 2}},
                          {"TrialBalance", {2026, 4, 4}, {2026, 4, 4}},
                          {"TrialBalance", {2026, 4, 1}, {2026, 3, 31}},
                          {"TrialBalanceOpening", {2026, 4, 1}, {2026, 4, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE((c.kind + " from " + c.from.toString(Qt::ISODate)).toStdString());
        const bool opening = c.kind == u"TrialBalanceOpening";
        // The opening form keeps the id and the GROUP or LEDGER tag two columns further right, in
        // 5 and 6 instead of 3 and 4. Reading the wrong pair would find empty cells and open
        // nothing.
        const auto group = rowOf(c.kind, opening ? QMap<int, QString>{{0, "CUSTOMERS"}, {5, "10"}, {6, "GROUP"}}
                                                 : QMap<int, QString>{{0, "CUSTOMERS"}, {3, "10"}, {4, "GROUP"}});
        auto asked = drill(group, shown(c.kind, c.from));
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked[0].windowClass, "frmAccDisplay");
        // A new instance is asked for, so the statement opens beside the one clicked instead of
        // replacing it.
        EXPECT_TRUE(asked[0].options.value("NewInstance").toBool());
        reports::ReportRequest r = statementOf(asked[0]);
        EXPECT_EQ(r.kind, "AccountGroup");
        EXPECT_EQ(r.options.value("GroupID").toLongLong(), 10);
        EXPECT_EQ(r.options.value("GroupName").toString(), "CUSTOMERS");
        EXPECT_EQ(r.from, c.opened);
        // Only the start of the period is moved; the end is handed on as shown.
        EXPECT_EQ(r.to, QDate(2026, 6, 30));

        // Ledger names are indented under their group in the statement. The indent must be gone
        // from AliasName, so five spaces and RAVI come out as RAVI, and the ledger is found by the
        // id cell, not by its name.
        const auto ledger = rowOf(c.kind, opening ? QMap<int, QString>{{0, "     RAVI"}, {5, "601"}, {6, "LEDGER"}}
                                                  : QMap<int, QString>{{0, "     RAVI"}, {3, "601"}, {4, "LEDGER"}});
        asked = drill(ledger, shown(c.kind, c.from));
        ASSERT_EQ(asked.size(), 1);
        r = statementOf(asked[0]);
        EXPECT_EQ(r.kind, "FillLedger");
        EXPECT_EQ(r.ids, QVector<qint64>{601});
        EXPECT_EQ(r.options.value("AliasName").toString(), "RAVI");
        EXPECT_EQ(r.from, c.opened);
    }
}

// A ledger row carries its voucher type in column 2 and the voucher id in column 5. The type picks
// the window and the id goes with the request in edit mode, so the existing voucher is loaded.
TEST_P(DrillDownTest, AVoucherRowOpensItsWindowInEditModeAndOtherKindsNothing)
{
    struct Case {
        QString kind;
        QString cls;
        int mode = 0;  // the stock journal's
    };
    // Several types share one window: Sales and PettySales both go to frmEasySales, Receipt Cheque
    // and Debit Note to frmReceipt. Sales Return and Receipt Note share frmStockJournal and are
    // told apart only by WinMode, 5 and 3.
    const Case opening[] = {{"Sales", "frmEasySales"},        {"PettySales", "frmEasySales"},  {"POS Billing", "frmPOS"},
                            {"Purchase Credit", "frmPurchase"}, {"Purchase Order", "frmOrder"}, {"Receipt Cheque", "frmReceipt"},
                            {"Debit Note", "frmReceipt"},      {"Sales Return", "frmStockJournal", 5},
                            {"Receipt Note", "frmStockJournal", 3}, {"PhysicalStock", "frmPhysicalStock"},
                            {"Opening", "frmLedger"}};
    for (const Case& c : opening) {
        SCOPED_TRACE(c.kind.toStdString());
        const auto asked = drill(rowOf("FillLedger", {{2, c.kind}, {5, "42"}}), shown("FillLedger"));
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked[0].windowClass, c.cls);
        EXPECT_EQ(asked[0].id, 42);
        EXPECT_TRUE(asked[0].editMode);
        if (c.cls == u"frmOrder")
            EXPECT_EQ(asked[0].vchType, "PurchaseOrder");
        // Zero marks a case without a mode, so WinMode is compared only for the two stock journal
        // types.
        if (c.mode)
            EXPECT_EQ(asked[0].options.value("WinMode").toInt(), c.mode);
    }
    // A day book row names its voucher in the same columns.
    auto asked = drill(rowOf("FillDayBook", {{2, "Journal"}, {5, "7"}}), shown("FillDayBook"));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].vchType, "Journal");
    // Types that lead nowhere, among them an amount and an empty cell standing in the type column.
    // frmStockJournal and frmRepacking are recorded classes, so an empty result means that no
    // request was made for them either.
    for (const QString kind : {"Stock Adjustment", "Opening Stock", "Repacking", "MY COUNTER TYPE", "1,250.00", ""}) {
        SCOPED_TRACE(QString(kind).toStdString());
        EXPECT_TRUE(drill(rowOf("FillLedger", {{2, kind}, {5, "42"}}), shown("FillLedger")).isEmpty());
    }
    // A row that opens nothing from a ledger statement does so silently; no message is expected
    // for any of the types above.
    EXPECT_TRUE(msgs().messages.empty());
}

// The statements of the report display read their rows through the same route: each kind names
// its voucher in its own cells.
TEST_P(DrillDownTest, StatementRowsOpenTheirBillsAndAPartyLineItsLedger)
{
    // rowData is the value attached to the row itself, apart from its cells. Depending on the
    // statement it is a voucher id, a ledger id or a marker, which is why the expected id is given
    // separately.
    struct Case {
        QString kind;
        QMap<int, QString> cells;
        qint64 rowData = 0;
        QString cls;  // empty: nothing opens
        qint64 id = 0;
        QString vchType = {};
    };
    // In CustomerTaxSales the row with a bill date in column 1 reads 31 as a voucher, while the
    // party line without a date reads 901 as a ledger. A cash desk row takes its id from column 0,
    // and an outstanding bill from column 4: 33 there, not the 706 attached to the row.
    const Case cases[] = {
        {"CustomerTaxSales", {{0, "7"}, {1, "10/Jan/27"}}, 31, "frmEasySales", 31},
        {"CustomerTaxPurchase", {{0, "P-7"}, {1, "10/Jan/27"}}, 32, "frmPurchase", 32},
        {"CustomerTaxSales", {{0, "TOTAL"}}, 0, ""},
        {"CustomerTaxSales", {{0, "ARUN STORES, Main Rd, "}}, 901, "frmAccDisplay", 0},
        {"TaxSplitDayBookPurchase", {{0, "P-9"}, {16, "Purchase"}}, 44, "frmPurchase", 44},
        {"TaxSplitDayBookSales", {{0, "12"}, {16, "Sales"}}, 45, "frmEasySales", 45},
        {"TaxSplitDayBookSales", {{0, "Total"}}, 0, ""},
        {"Sales ReportCashDesk Detail", {{0, "12"}, {3, "Sales"}}, 0, "frmEasySales", 12},
        {"Sales ReportSalesManwise CashDesk Detail", {{0, "13"}, {3, "POS Billing"}}, 0, "frmPOS", 13},
        {"OUTSTANDINGBILL", {{2, "Sales"}, {4, "33"}}, 706, "frmEasySales", 33},
        {"OUTSTANDINGBILL", {{2, "Purchase"}, {4, "34"}}, 950, "frmPurchase", 34},
        {"OUTSTANDINGBILL", {{0, "VchDate"}, {2, "VchType"}, {3, "VchNo"}}, -100, ""},
        {"FillLedger", {{2, "Sales Order"}, {5, "9"}}, 0, "frmOrder", 9, "SalesOrder"},
        {"FillLedger", {{2, "MY COUNTER TYPE"}, {5, "9"}}, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.kind + " " + c.cells.value(0)).toStdString());
        reports::ReportTable t;
        t.kind = c.kind;
        // The tax split day books name the voucher type in column 16, so seventeen columns are
        // needed, more than rowOf provides.
        t.setColumnCount(17);
        const int r = t.addRow();
        for (auto it = c.cells.begin(); it != c.cells.end(); ++it)
            t.setText(r, it.key(), it.value());
        t.row(r).rowData = c.rowData;
        const auto asked = drill(t, shown(c.kind));
        if (c.cls.isEmpty()) {
            EXPECT_TRUE(asked.isEmpty());
            // Nothing was recorded for this case, so the checks below must not index into the
            // empty list.
            continue;
        }
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked[0].windowClass, c.cls);
        // A party line opens a statement, not a voucher: its id is in the ledger request's ids,
        // and the window request's own id is not the one to check.
        if (c.cls == u"frmAccDisplay") {
            const reports::ReportRequest ledger = statementOf(asked[0]);
            EXPECT_EQ(ledger.kind, QLatin1String(fa::kFillLedger));
            EXPECT_EQ(ledger.ids, QVector<qint64>{c.rowData});
            continue;
        }
        EXPECT_EQ(asked[0].id, c.id);
        EXPECT_TRUE(asked[0].editMode);
        if (!c.vchType.isEmpty())
            EXPECT_EQ(asked[0].vchType, c.vchType);
    }
    EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
}

// Two ways a sales row ends without a window: the user lacks the right, or the bill cannot be
// loaded. Both need the real sales window, since the recorder would only note the request.
TEST_P(DrillDownTest, ASalesRowOpensNothingWithoutTheRightOrWhenItsBillDoesNotLoad)
{
    // Registered after the fixture's SetUp, so that the real opener takes the place of the
    // recorder for frmEasySales.
    sales::registerWindows();
    // The replacement prompt answers with no value, as when nobody authorises the action, so the
    // test does not stop at a dialog. The former prompt is kept and put back at the end.
    const auto before = mdlControlManager::setAuthorisePrompt([](const QString&) { return std::nullopt; });
    AppState.gstrUserName = "ANNA";
    AppState.gstrUserRights = "SALES=000000000;";
    AppState.gblnAdminUser = false;
    fa::AccountsDrillDown(rowOf("FillLedger", {{2, "Sales"}, {5, "1"}}), 1, shown("FillLedger"));
    EXPECT_EQ(msgs().last(), "User Permission denied for all Activities.");
    // Counts the sales windows that exist, hidden ones included. No main window is created in this
    // fixture, so a bill left open would stand among the top-level widgets.
    auto salesWindows = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += qobject_cast<frmEasySales*>(w) != nullptr;
        return n;
    };
    EXPECT_EQ(salesWindows(), 0);
    // An administrator, a bill that is not there: no empty bill is left open.
    AppState.gblnAdminUser = true;
    msgs().clear();
    fa::AccountsDrillDown(rowOf("FillLedger", {{2, "Sales"}, {5, "987654"}}), 1, shown("FillLedger"));
    // Runs the events still queued by the attempt to open before the windows are counted again.
    QApplication::processEvents();
    EXPECT_EQ(salesWindows(), 0);
    // The prompt is shared by the whole process, so it must be put back for later tests. The
    // checks above are EXPECTs, which carry on after a failure; an ASSERT would return before
    // reaching this line.
    mdlControlManager::setAuthorisePrompt(before);
}

// The ledger master, the attendance register and the salary statement ask for the launcher's right.
TEST_P(DrillDownTest, AnOpeningLedgerOrAPayrollRowAsksForItsRightFirst)
{
    const auto before = mdlControlManager::setAuthorisePrompt([](const QString&) { return std::nullopt; });
    AppState.gstrUserName = "ANNA";
    AppState.gblnAdminUser = false;
    // All three are read from the type column of an ordinary ledger row. Each is tried first as a
    // user without the right, expecting a refusal and no request, and then as an administrator,
    // expecting exactly one request.
    for (const QString kind : {"Opening", "AttendanceRegister", "SalaryStatement"}) {
        SCOPED_TRACE(kind.toStdString());
        AppState.gstrUserRights = "LEDGER=000000000;ATTENDANCEREGISTER=000000000;SALARYSTATEMENT=000000000;";
        msgs().clear();
        EXPECT_TRUE(drill(rowOf("FillLedger", {{2, kind}, {5, "42"}}), shown("FillLedger")).isEmpty());
        EXPECT_EQ(msgs().last(), "User Permission denied for all Activities.");
        AppState.gblnAdminUser = true;
        EXPECT_EQ(drill(rowOf("FillLedger", {{2, kind}, {5, "42"}}), shown("FillLedger")).size(), 1);
        // Back to an ordinary user, or the next type would be tried as an administrator and its
        // refusal would not come.
        AppState.gblnAdminUser = false;
    }
    mdlControlManager::setAuthorisePrompt(before);
}

// Each half of a two-sided row has its own name, tag and id: columns 0, 3 and 4 on the left, 5, 8
// and 9 on the right. The clicked column chooses the half, so column 6 opens group 14 and column 1
// ledger 605.
TEST_P(DrillDownTest, TwoSidedStatementsOpenWhatStandsOnTheClickedSide)
{
    // Left: a ledger; right: a group (tag column 8, id column 9).
    const auto both = rowOf("PandLAccount", {{0, "RENT"}, {3, "LEDGER"}, {4, "605"}, {5, "DIRECT INCOME"}, {8, "GROUP"}, {9, "14"}});
    auto asked = drill(both, shown("PandLAccount", QDate(2026, 4, 1), 6));
    ASSERT_EQ(asked.size(), 1);
    auto r = statementOf(asked[0]);
    EXPECT_EQ(r.kind, "AccountGroup");
    EXPECT_EQ(r.options.value("GroupID").toLongLong(), 14);
    EXPECT_EQ(r.options.value("GroupName").toString(), "DIRECT INCOME");
    asked = drill(both, shown("PandLAccount", QDate(2026, 4, 1), 1));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(statementOf(asked[0]).kind, "FillLedger");
    EXPECT_EQ(statementOf(asked[0]).ids, QVector<qint64>{605});
    // An empty tag on the clicked side opens nothing.
    EXPECT_TRUE(drill(rowOf("PandLAccount", {{0, "RENT"}, {3, "LEDGER"}, {4, "605"}}), shown("PandLAccount", {}, 6)).isEmpty());

    // These tags need no id. The left one leads to the profit and loss account and the right one
    // to the closing stock, whose statement takes the balance sheet's title as its caption.
    const auto stock = rowOf("BalanceSheet", {{0, "     Profit [Current Year]"}, {3, "P&L"}, {5, "CLOSING STOCK"}, {8, "CLOSINGSTOCK"}},
                             "Balance Sheet as on 30-Jun-2026");
    asked = drill(stock, shown("BalanceSheet", QDate(2026, 4, 1), 7));
    ASSERT_EQ(asked.size(), 1);
    r = statementOf(asked[0]);
    EXPECT_TRUE(r.kind.endsWith("STOCK DRILL DOWN")) << r.kind.toStdString();
    EXPECT_EQ(r.options.value(fa::kOptCaption).toString(), "Balance Sheet as on 30-Jun-2026");
    // The sheet is shown from 01-May so that the start of the period differs from that of the
    // year; otherwise the check on the date below could not tell which of the two was used.
    asked = drill(stock, shown("BalanceSheet", QDate(2026, 5, 1), 0));
    ASSERT_EQ(asked.size(), 1);
    r = statementOf(asked[0]);
    EXPECT_EQ(r.kind, "PandLAccount");
    EXPECT_EQ(r.from, QDate(2026, 4, 1)) << "the profit is the year's";
}

// The ledger opened from a flow statement is limited by a combination of ledger ids. The row gives
// the ledger in column 3, and trailing spaces are taken off its name.
TEST_P(DrillDownTest, CashAndFundFlowRowsOpenTheLedgerAgainstTheirOwnLedgers)
{
    auto asked = drill(rowOf("CashFlow", {{0, "SALES  "}, {2, "1,250.00"}, {3, "1"}}), shown("CashFlow"));
    ASSERT_EQ(asked.size(), 1);
    auto r = statementOf(asked[0]);
    EXPECT_EQ(r.kind, "FillLedger");
    EXPECT_EQ(r.ids, QVector<qint64>{1});
    EXPECT_EQ(r.options.value("AliasName").toString(), "SALES");
    EXPECT_EQ(r.options.value(fa::kOptCombination).toString(), "3");

    // A further ledger in group 16, so that the fund flow's combination has to include one added
    // by the test and not only those the database starts with.
    sdtest::golden::SaveLedger(db(), 604, "STATE BANK", "STATE BANK", 16, 0, "Dr");
    QStringList funds;
    // The expected list is read from the database, in order of id, because the combination is
    // compared as text. Ledgers 16 and 17 here are groups; the ids joined by commas are followed
    // by -1, so 604 alone would give 604,-1.
    for (const sd::Row& row : db().rows("SELECT LID FROM tblLedger WHERE AccountGroupID IN (16, 17) ORDER BY LID"))
        funds << QString::number(row.id("LID"));
    ASSERT_TRUE(funds.contains("604"));
    asked = drill(rowOf("FundFlow", {{0, "SALES"}, {3, "1"}}), shown("FundFlow"));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(statementOf(asked[0]).options.value(fa::kOptCombination).toString(), funds.join(",") + ",-1");
}

// The row has a caption but no ledger id of its own, so the ledger must come from the ids of the
// statement clicked. The report asked for is then computed, to check its rows as well as the
// request.
TEST_P(DrillDownTest, TotalUnclearedBalanceListsOnlyTheUnclearedPostings)
{
    sdtest::golden::Build(db());
    const auto t = rowOf("FillLedger", {{1, "Total Uncleared Balance"}}, "LEDGER BALANCE :STATE BANK");
    reports::ReportRequest s = shown("FillLedger");
    s.ids = {sdtest::golden::kStateBank};
    const auto asked = drill(t, s);
    ASSERT_EQ(asked.size(), 1);
    const reports::ReportRequest r = statementOf(asked[0]);
    EXPECT_EQ(r.kind, "UNCLEARED BALANCE");
    EXPECT_EQ(r.title, "Uncleared balance LEDGER BALANCE :STATE BANK");
    const reports::ReportTable u = reports::ComputeReport(db(), r);
    QStringList amounts;
    // An amount may stand in either column 3 or column 4, so both are collected and searched
    // together.
    for (int row = 1; row < u.rowCount(); ++row)
        amounts << u.text(row, 3) + "/" + u.text(row, 4);
    // The cheque held (100.00) is uncleared; the one collected (300.00) is not.
    EXPECT_TRUE(amounts.join(" ").contains("100")) << amounts.join(" ").toStdString();
    EXPECT_FALSE(amounts.join(" ").contains("300")) << amounts.join(" ").toStdString();
    const int uncleared = db().scalar("SELECT COUNT(*) FROM tblVoucher WHERE DrLID = ? AND Optional <> 0", {sdtest::golden::kStateBank}).toInt();
    // Without an uncleared posting in the books the comparison below would hold for an empty list
    // and prove nothing.
    EXPECT_GT(uncleared, 0);
    // Row 0 is the heading, so one row less than the table has must equal the number of postings
    // counted.
    EXPECT_EQ(u.rowCount() - 1, uncleared);
}

// Here the text in column 0 tells what to open, followed by the item id and the voucher type in
// columns 1 and 2. The period comes from the statement clicked.
TEST_P(DrillDownTest, AnItemRowOpensItsStockHistoryForThePeriod)
{
    sdtest::golden::Build(db());
    auto asked = drill(rowOf("StockValue", {{0, "OpenHistory"}, {1, QString::number(sdtest::golden::kTea)}, {2, "Sales"}}),
                       shown("StockValue"));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].windowClass, "frmStockHistory");
    EXPECT_EQ(asked[0].id, sdtest::golden::kTea);
    EXPECT_EQ(asked[0].vchType, "Sales");
    EXPECT_EQ(asked[0].options.value("FromDate").toDate(), QDate(2026, 4, 1));
    EXPECT_EQ(asked[0].options.value("ToDate").toDate(), QDate(2026, 6, 30));
    // The clicked row holds only the item's id, so the name must have been looked up; it is
    // compared with the item master.
    EXPECT_EQ(asked[0].options.value("ItemName").toString(),
              db().scalar("SELECT ItemName FROM tblItemMaster WHERE ItemID = ?", {sdtest::golden::kTea}).toString());
    asked = drill(rowOf("StockValue", {{0, "OpenHistory"}, {1, "703"}, {2, "0"}}), shown("StockValue"));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].vchType.isEmpty()) << "a type \"0\" leaves the list on its first entry";
    // A version without the window says so.
    sd::forgetRegisteredWindows();
    // The registry is empty by now, the recording openers included, so the same kind of row can
    // only lead to the message.
    EXPECT_TRUE(drill(rowOf("StockValue", {{0, "OpenHistory"}, {1, "703"}}), shown("StockValue")).isEmpty());
    EXPECT_EQ(msgs().last(), sd::launcher::NotAvailableText("Stock History"));
}

TEST_P(DrillDownTest, ACustomersBillsListTheirTotalsUnderTheCustomersName)
{
    sdtest::golden::Build(db());
    const auto asked = drill(rowOf("SalesReport", {{0, "OpenSalesDaybookDetailCustomer"}, {1, QString::number(sdtest::golden::kRavi)}}),
                             shown("SalesReport"));
    ASSERT_EQ(asked.size(), 1);
    const reports::ReportRequest r = statementOf(asked[0]);
    EXPECT_EQ(r.kind, "OpenSalesDaybookDetailCustomer");
    const reports::ReportTable t = reports::ComputeReport(db(), r);
    EXPECT_EQ(t.title, "SALES DAYBOOK  CUSTOMER WISE FROM 01-Apr-2026 To 30-Jun-2026\n Customer : RAVI");
    // Keeps the last row headed Total:, and stays at -1 when there is none, which the ASSERT below
    // catches before the row is used as an index.
    int totals = -1;
    for (int row = 1; row < t.rowCount(); ++row)
        if (t.text(row, 0) == u"Total:")
            totals = row;
    ASSERT_GT(totals, 0);
    for (int c = 6; c <= 9; ++c)
        EXPECT_FALSE(t.text(totals, c).isEmpty()) << c;
    // Compares the whole statement with the stored text. The result rests on the sample books
    // built above, so a change to those books can alter it without any change to the drill-down.
    EXPECT_TRUE(reportstest::MatchesGolden("drill_customer_bills", t.toText()));
}

// The manufacturer's name is the key of this drill-down, so it reaches the query as text. A quote
// inside it must neither break the statement nor keep the item from being found.
TEST_P(DrillDownTest, AManufacturerHoldingAQuoteGivesItsStatement)
{
    sdtest::golden::Build(db());
    db().exec("UPDATE tblItemMaster SET Manufacturer = ? WHERE ItemID = ?", {QStringLiteral("KAY'S"), sdtest::golden::kSoap});
    const auto asked = drill(rowOf("SalesReport", {{0, "OpenSalesManufacturerwiseDetail"}, {1, "KAY'S"}}), shown("SalesReport"));
    ASSERT_EQ(asked.size(), 1);
    const reports::ReportTable t = reports::ComputeReport(db(), statementOf(asked[0]));
    ASSERT_GE(t.rowCount(), 2);
    // The rows of the resulting statement carry the OpenHistory tag and the item id in the same
    // columns as the stock history test, so they can be clicked in their turn.
    EXPECT_EQ(t.text(1, 0), "OpenHistory");
    EXPECT_EQ(t.text(1, 1).toLongLong(), sdtest::golden::kSoap);
    EXPECT_EQ(t.text(1, 3), "KAY'S");
}

TEST_P(DrillDownTest, ACategoryRowOpensItsItemsSalesMovementsAndValues)
{
    sdtest::golden::Build(db());
    db().exec("INSERT INTO tblCategories (CategoryID, Category) VALUES (5, 'GROCERY')");
    db().exec("UPDATE tblItemMaster SET CategoryID = 5 WHERE ItemID IN (?, ?)", {sdtest::golden::kRice, sdtest::golden::kTea});
    // The tags are matched as text, the spelling of the last one included, and each also forms the
    // name of its stored result. Changing one here means changing it in the drill-down and in the
    // golden file.
    for (const QString tag : {"OpenSalesCategorywiseDetail", "OpenStockCategoryWiseDetail", "OpenStockValueReportCategoryWiseDtail"}) {
        SCOPED_TRACE(tag.toStdString());
        const auto asked = drill(rowOf("SalesReport", {{0, tag}, {1, "5"}}), shown("SalesReport"));
        ASSERT_EQ(asked.size(), 1);
        const reports::ReportTable t = reports::ComputeReport(db(), statementOf(asked[0]));
        EXPECT_TRUE(reportstest::MatchesGolden("drill_" + tag, t.toText()));
    }
}

// A category's stock values are valued as the statement the row was clicked in valued them.
TEST_P(DrillDownTest, ACategorysStockValuesTakeTheCostingOfTheStatementClicked)
{
    sdtest::golden::Build(db());
    db().exec("INSERT INTO tblCategories (CategoryID, Category) VALUES (5, 'GROCERY')");
    db().exec("UPDATE tblItemMaster SET CategoryID = 5 WHERE ItemID = ?", {sdtest::golden::kTea});
    reports::ReportRequest atSalesRates = shown("SalesReport");
    // The costing is an option of the clicked statement and must be handed on to the one opened.
    // With 3 the tea's rate in column 7 is expected to equal its Srate in the item master.
    atSalesRates.options.insert(QLatin1String(fa::kOptCosting), 3);
    const auto asked = drill(rowOf("SalesReport", {{0, "OpenStockValueReportCategoryWiseDtail"}, {1, "5"}}), atSalesRates);
    ASSERT_EQ(asked.size(), 1);
    const reports::ReportTable t = reports::ComputeReport(db(), statementOf(asked[0]));
    ASSERT_GE(t.rowCount(), 2);
    EXPECT_EQ(t.text(1, 3), "TEA DUST 250G");
    // The cell is formatted text, so its number is parsed before it is compared with the value
    // from the database.
    EXPECT_DOUBLE_EQ(reports::LeadingNumber(t.text(1, 7)),
                     db().scalar("SELECT Srate FROM tblItemMaster WHERE ItemID = ?", {sdtest::golden::kTea}).toDouble());
}

TEST_P(DrillDownTest, ARowWithoutDrillDownSaysSoAndTheGridTakesTheNextClick)
{
    // A kind made up of numbered rows, registered only to have a real window show a report whose
    // rows lead nowhere.
    reports::ReportDefinition points;
    points.kind = QStringLiteral("Analysis  ReportCustomerWisePointLedger");
    points.compute = [](sd::Db&, const reports::ReportRequest& r, const reports::RowsArrived& onRows) {
        return reportwintest::NumberedRows(r, 3, onRows);
    };
    register_(points);
    reports::ReportRequest r = rows(3, points.kind);
    auto* w = show(r, true);
    w->OpenRow(1, 4);
    EXPECT_EQ(msgs().last(), fa::kNoDrillDown);
    EXPECT_EQ(msgs().messages.back().icon, sd::MsgIcon::Information);
    // The refused click must leave the grid enabled, or the user could not choose another row.
    EXPECT_TRUE(w->msgDetails->isEnabled());
    EXPECT_TRUE(asked_.isEmpty());
}

// The report display (not only the accounts display) toggles a supplier's bill lines and opens a
// statement's bill through the shared route.
TEST_P(DrillDownTest, TheReportDisplayTogglesABillsLinesAndOpensABillRow)
{
    reports::ReportDefinition bills;
    bills.kind = QStringLiteral("PurchaseDayBookDetailSupplier");
    bills.compute = [](sd::Db&, const reports::ReportRequest&, const reports::RowsArrived&) {
        reports::ReportTable t;
        t.kind = QStringLiteral("PurchaseDayBookDetailSupplier");
        t.setColumnCount(5);
        // The attached bill number ties lines to their bill. Rows 1 to 3 belong to bill 7 and row
        // 4 to bill 8, so a click on row 1 folds rows 2 and 3 and must stop before row 4.
        for (const qint64 bill : {7, 7, 7, 8}) {
            const int r = t.addRow();
            t.setText(r, 0, QString::number(bill));
            t.row(r).rowData = bill;
        }
        return t;
    };
    register_(bills);
    auto* w = show(rows(4, bills.kind));
    w->OpenRow(1, 0);
    // A folded line stays in the table with height 0, so row numbers do not shift and the second
    // click can show it again. The grid has to hide the row as well, which is checked separately.
    EXPECT_EQ(w->table()->row(2).height, 0);
    EXPECT_EQ(w->table()->row(3).height, 0);
    EXPECT_NE(w->table()->row(4).height, 0) << "another bill's row";
    EXPECT_TRUE(w->msgDetails->isRowHidden(2));
    w->OpenRow(1, 0);
    EXPECT_NE(w->table()->row(2).height, 0);
    EXPECT_TRUE(asked_.isEmpty()) << "a bill whose lines follow opens nothing";

    reports::ReportDefinition outstanding;
    outstanding.kind = QStringLiteral("OUTSTANDINGBILL");
    outstanding.compute = [](sd::Db&, const reports::ReportRequest&, const reports::RowsArrived&) {
        reports::ReportTable t;
        t.kind = QStringLiteral("OUTSTANDINGBILL");
        t.setColumnCount(11);
        const int r = t.addRow();
        t.setText(r, 2, QStringLiteral("Purchase"));
        t.setText(r, 4, QStringLiteral("34"));
        return t;
    };
    register_(outstanding);
    asked_.clear();
    show(rows(1, outstanding.kind))->OpenRow(1, 0);
    ASSERT_EQ(asked_.size(), 1);
    EXPECT_EQ(asked_[0].windowClass, "frmPurchase");
    EXPECT_EQ(asked_[0].id, 34);
}

// The drill-down as a user walks it from the Explorer in the main window.
class DrillDownWindowTest : public DrillFixture {
protected:
    // Built on DrillFixture, not DrillDownTest, so no recording openers are set and the real
    // windows open. They are registered before the main window is created and shown; it is made
    // active because the tests send keys and check the focus.
    void SetUp() override
    {
        DrillFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        shell::registerShell();
        sales::registerWindows();
        main_ = std::make_unique<frmMDIMain>();
        main_->show();
        QApplication::setActiveWindow(main_.get());
    }
    void TearDown() override
    {
        // The main window and the reports in it go first, while what the base fixture set up still
        // stands. After a skipped set-up the pointer is empty and the reset does nothing.
        main_.reset();
        DrillFixture::TearDown();
    }
    // Creation order makes the last entry the newest window. Stacking or activation order would
    // change as windows come to the front, and newest() would then return the wrong one.
    QList<QMdiSubWindow*> subs() const { return main_->mdiArea->subWindowList(QMdiArea::CreationOrder); }
    QWidget* newest() const { return subs().isEmpty() ? nullptr : subs().last()->widget(); }
    // Enter on the first row whose cells read as given; the window it opens once its report is read.
    QWidget* enterOn(frmReportsDisplay* w, int col, const QString& text, int col2 = -1, const QString& text2 = {})
    {
        // The search begins below the heading and stops at the first match. The first text is
        // compared without surrounding spaces, the second exactly, and a col2 of -1 leaves the
        // second out.
        const reports::ReportTable* t = w->table();
        int row = -1;
        for (int r = 1; t && r < t->rowCount() && row < 0; ++r)
            if (t->text(r, col).trimmed() == text && (col2 < 0 || t->text(r, col2) == text2))
                row = r;
        EXPECT_GT(row, 0) << text.toStdString();
        if (row < 0)
            return nullptr;
        // Counted before the key is sent: a new window is recognised by the number growing, so a
        // drill-down that opens nothing gives null after the wait, not the window that was already
        // last.
        const int had = subs().size();
        // Table rows count the heading while the grid works with the model's rows, so the row
        // found must be converted before it is made current.
        w->msgDetails->setCurrentIndex(w->model()->index(reportwin::ReportModel::modelRow(row), 0));
        w->msgDetails->setFocus();
        QTest::keyClick(w->msgDetails, Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([&] { return subs().size() > had; }, 60000));
        // The window appears before its report has been read. Waiting for the fills lets the
        // caller search the new table at once.
        EXPECT_TRUE(reportwin::WaitForFills(60000));
        return subs().size() > had ? newest() : nullptr;
    }
    std::unique_ptr<frmMDIMain> main_;
};

// Walks four levels: trial balance, group 10, the ledger of RAVI and one of its sales bills. Each
// step finds its row by the cells the drill-down itself reads, and casts the window opened to the
// class expected.
TEST_P(DrillDownWindowTest, TrialBalanceLeadsToTheBillAndEscGoesBackToTheStatements)
{
    sdtest::golden::Build(db());
    AppState.gdtAppDate = QDate(2026, 6, 30);
    main_->explorer()->FillListBox(true, true, "Trial Balance");
    ASSERT_TRUE(reportwin::WaitForFills(60000));
    auto* tb = qobject_cast<frmReportsDisplay*>(newest());
    ASSERT_TRUE(tb);

    auto* group = qobject_cast<frmReportsDisplay*>(enterOn(tb, 3, "10", 4, "GROUP"));
    ASSERT_TRUE(group);
    EXPECT_TRUE(group->windowTitle().startsWith("Accountgroup from :")) << group->windowTitle().toStdString();
    EXPECT_EQ(group->dtpFrom->date(), QDate(2026, 3, 31)) << "a year-start trial balance opens its group on the day before";

    auto* ledger = qobject_cast<frmReportsDisplay*>(enterOn(group, 3, QString::number(sdtest::golden::kRavi)));
    ASSERT_TRUE(ledger);
    EXPECT_EQ(ledger->ReportKind(), "FillLedger");
    EXPECT_EQ(ledger->mlngLedgerID(), sdtest::golden::kRavi);

    auto* bill = qobject_cast<frmEasySales*>(enterOn(ledger, 2, "Sales"));
    ASSERT_TRUE(bill);
    auto* save = bill->findChild<QPushButton*>("cmdSave");
    ASSERT_TRUE(save);
    EXPECT_TRUE(save->text().startsWith("Update")) << "the bill opens in edit mode";
    // Closing may delete the window or only hide it. The guarded pointer turns null on deletion,
    // so the wait below can test for both without touching a deleted object.
    QPointer<frmEasySales> gone = bill;
    QTest::keyClick(bill, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !gone || !gone->isVisible(); }, 60000));
    // The statements stay open side by side.
    QList<QWidget*> open;
    // The statements still in the main window are gathered after the bill has closed, and each
    // earlier one is looked up by its address.
    for (QMdiSubWindow* s : subs())
        open << s->widget();
    EXPECT_TRUE(open.contains(tb) && open.contains(group) && open.contains(ledger));
    EXPECT_TRUE(tb->msgDetails->isEnabled() && group->msgDetails->isEnabled() && ledger->msgDetails->isEnabled());
}

// Esc on a report goes back to the selector that showed it, in front with its tree in hand, so
// the next report is a key away; a second Esc leaves the selector too.
TEST_P(DrillDownWindowTest, EscOnAReportGoesBackToItsSelectorAndAgainClosesIt)
{
    sdtest::golden::Build(db());
    AppState.gdtAppDate = QDate(2026, 6, 30);
    reportwin::registerWindows();
    reports::statements::RegisterStatements();
    // The registry returns a plain widget, and the cast relies on the class name in the request
    // matching the type named here.
    auto* selector = static_cast<reportwin::frmSalesReport*>(sd::openRegisteredWindow({"frmSalesReport", {}, false, 0, {}}));
    ASSERT_TRUE(selector);
    main_->showChild(selector);
    ASSERT_TRUE(selector->selectKey("Outstanding"));
    selector->trvMain->setFocus();
    QTest::keyClick(selector->trvMain, Qt::Key_F6);
    // Three windows are expected: the explorer, the selector and the report that F6 opened.
    ASSERT_TRUE(QTest::qWaitFor([&] { return subs().size() == 3; }, 60000));
    ASSERT_TRUE(reportwin::WaitForFills(60000));
    QPointer<frmReportsDisplay> shown = qobject_cast<frmReportsDisplay*>(newest());
    ASSERT_TRUE(shown);
    ASSERT_EQ(main_->mdiArea->activeSubWindow()->widget(), shown.data());
    QTest::keyClick(shown->msgDetails, Qt::Key_Escape);
    // Deletions put off until the event loop are carried out here at once; without this the
    // guarded pointer could still be set when it is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(shown);
    ASSERT_TRUE(main_->mdiArea->activeSubWindow());
    EXPECT_EQ(main_->mdiArea->activeSubWindow()->widget(), selector);
    // Being in front is not enough: the tree must have the keyboard focus, since the next Esc is
    // meant for the selector and a next report would be chosen there.
    EXPECT_EQ(QApplication::focusWidget(), selector->trvMain);
    QPointer<QWidget> gone = selector;
    QTest::keyClick(selector->trvMain, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!gone || !gone->isVisible());
    // With the report and the selector both gone, the explorer is the window that comes to the
    // front.
    EXPECT_EQ(main_->mdiArea->activeSubWindow()->widget(), main_->explorer());
}

}  // namespace

// A TEST_P suite runs only once it is instantiated, so a new fixture in this style needs a line of
// its own here.
SD_DB_TEST_SUITE(DrillDownTest);
SD_DB_TEST_SUITE(DrillDownWindowTest);
