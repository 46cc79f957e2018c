// The final accounts as a new user meets them: opened from the Explorer into the accounts
// display, worked from its toolbar (Detail, Advanced, Refresh after a payment), printed and
// exported; the other statements open the same way.
#include "FinalAccountsFixture.h"
#include "core/Settings.h"
#include "ReportWindowFixture.h"

#include "core/print/GridPrintService.h"
#include "platform/Dialogs.h"
#include "printing/graphical/GridPrintRun.h"
#include "shell/explorer/frmExplorer.h"
#include "shell/mainwindow/frmMDIMain.h"
#include "support/XlsxReader.h"

#include <QAction>
#include <QDateEdit>
#include <QFileInfo>
#include <QMdiArea>
#include <QTableView>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>
#include <QTreeWidget>

using namespace finalaccts;
using reportwin::frmReportsDisplay;

namespace {

// Drives the real main window: an entry is opened from the Explorer, the display that comes up is
// worked by clicks or keys, and its table, caption and open windows are checked. Reports fill
// after the call that starts them, so each step has to wait for the fill before it reads the
// table. Keys go to the focus widget, which depends on the main window being the active one.
// Printer, print handler and document opener are replaced for a while and put back, because they
// are settings shared by the process.
class FinalAccountsWindowTest : public reportwintest::ReportWindowTest {
protected:
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        // A skip or a fatal failure in the base ends just the base's function, so it has to be
        // asked for here before any window is built.
        if (IsSkipped() || HasFatalFailure())
            return;
        reports::accounts::RegisterFinalAccounts();
        kinds_ << reports::accounts::FinalAccountsKinds();
        shell::registerShell();
        main_ = std::make_unique<frmMDIMain>();
        main_->show();
        QApplication::setActiveWindow(main_.get());
    }
    void TearDown() override
    {
        // The window goes first, while what the base class set up still exists. After a skipped
        // SetUp the pointer is null and the reset does nothing.
        main_.reset();
        ReportWindowTest::TearDown();
    }
    // The Explorer's entry opened; the display in front once its report is read.
    frmReportsDisplay* launch(const QString& entry)
    {
        main_->explorer()->FillListBox(true, true, entry);
        EXPECT_TRUE(reportwin::WaitForFills(60000));
        // Ends up with the window created last, which is the new one when several displays are
        // open. With no window at all, value(0) gives null and so does launch, which is why
        // callers assert the result.
        QMdiSubWindow* sub = main_->mdiArea->subWindowList(QMdiArea::CreationOrder).value(0);
        for (QMdiSubWindow* s : main_->mdiArea->subWindowList(QMdiArea::CreationOrder))
            sub = s;
        auto* w = sub ? qobject_cast<frmReportsDisplay*>(sub->widget()) : nullptr;
        if (w) {
            main_->mdiArea->setActiveSubWindow(sub);
            // Puts the keyboard in the grid, so that keys typed next start from a known place.
            w->msgDetails->setFocus();
        }
        return w;
    }
    // A toolbar button pressed; the report read again.
    static void press(QToolButton* button, frmReportsDisplay* w)
    {
        button->click();
        filled(w);
    }
    // Alt with a letter, typed where the focus rests (the main window when nowhere).
    void altKey(Qt::Key key)
    {
        QWidget* f = QApplication::focusWidget();
        QTest::keyClick(f ? f : main_.get(), key, Qt::AltModifier);
    }
    std::unique_ptr<frmMDIMain> main_;
};

}  // namespace

// Follows one display through the mouse: the state left by a button carries over to the next step,
// so the order of the presses matters.
TEST_P(FinalAccountsWindowTest, TrialBalanceFromTheExplorerWorkedFromTheToolbar)
{
    QuarterBooks(db());
    frmReportsDisplay* w = launch("Trial Balance");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->objectName(), "frmAccDisplay");
    EXPECT_EQ(w->windowTitle(), "Trial balance from :01-Apr-2026  To   15-Jun-2026");
    EXPECT_EQ(w->dtpFrom->date(), QDate(2026, 4, 1));
    EXPECT_EQ(w->DtpTo->date(), QDate(2026, 6, 15));
    ASSERT_TRUE(w->table());
    auto totals = [](const reports::ReportTable& t) {
        // As in the statements' own tests, the totals stand one row above the last filled one.
        const int row = LastFilledRow(t) - 1;
        return std::make_pair(t.text(row, 1), t.text(row, 2));
    };
    EXPECT_EQ(totals(*w->table()), std::make_pair(QString("6250.5"), QString("6250.5")));
    EXPECT_EQ(RowOf(*w->table(), 0, "RENT"), -1);

    // Detail lists each group's ledgers; Advanced goes to the opening form and back.
    press(w->cmdDetail, w);
    // The ledger row was missing before the press and is indented under its group now.
    EXPECT_EQ(w->table()->text(RowOf(*w->table(), 0, "RENT"), 0), "     RENT");
    EXPECT_EQ(w->cmdDetail->text().remove('&'), "Condensed");
    press(w->cmdAdvanced, w);
    EXPECT_EQ(w->ReportKind(), "TrialBalanceOpening");
    EXPECT_EQ(w->table()->text(RowOf(*w->table(), 0, "CASH"), 4), "5150.50 Dr");
    press(w->cmdAdvanced, w);
    EXPECT_EQ(w->ReportKind(), "TrialBalance");
    EXPECT_EQ(w->table()->kind, "TrialBalance");

    // A payment of 300.00 to OTHER EXPENSES, then Refresh.
    const reports::ReportTable before = *w->table();
    // Credits cash (ledger 3) and debits ledger 23 with 300, so the expense group rises and cash
    // falls by the same amount.
    sdtest::golden::SaveAccountsVoucher(db(), "Payment", QDate(2026, 6, 10), 3, books::kCr, {{23, "300"}});
    press(w->cmdRefresh, w);
    const reports::ReportTable& after = *w->table();
    auto amount = [](const reports::ReportTable& t, const QString& group, int col) {
        return reports::LeadingNumber(t.text(RowOf(t, 0, group), col));
    };
    EXPECT_DOUBLE_EQ(amount(after, "InDirect Expense", 1), amount(before, "InDirect Expense", 1) + 300);
    EXPECT_DOUBLE_EQ(amount(after, "CASH", 1), amount(before, "CASH", 1) - 300);
    // This row exists only with detail on, so it also shows that going to the opening form and
    // back kept the detail setting. The amount is trimmed because ledger amounts are padded.
    EXPECT_EQ(after.text(RowOf(after, 0, "OTHER EXPENSES"), 1).trimmed(), "300.00");
    const auto agreed = totals(after);
    EXPECT_EQ(agreed.first, agreed.second);

    // Print without a printer saves a PDF; Export writes the workbook under the caption.
    printing::PrinterPlatform none;
    // Reports an empty printer list and no default printer, whatever the machine running the test
    // has installed.
    none.printers = [] { return QStringList(); };
    none.defaultPrinter = [] { return QString(); };
    const printing::PrinterPlatform previous = printing::setPrinterPlatform(none);
    // Sends the grid's print job to the real printing code, so that the file named in the message
    // is actually produced.
    const auto handler = sd::gridprint::setHandler([](const sd::gridprint::GridPrintJob& j) { return printing::PrintGridJob(j); });
    msgs().clear();
    w->cmdPrint->click();
    const QString printed = "No printer is installed. The report was saved as ";
    ASSERT_TRUE(msgs().last().startsWith(printed)) << msgs().last().toStdString();
    // The message ends with the path of the saved file. Cutting off the fixed text leaves the
    // path, and a size above zero shows that something was written.
    EXPECT_GT(QFileInfo(msgs().last().mid(printed.size())).size(), 0);
    sd::gridprint::setHandler(handler);
    printing::setPrinterPlatform(previous);
    std::vector<QString> opened;
    sd::DialogSink sink;
    // Catches the workbook's path instead of letting a desktop program open it; returning true
    // reports the document as opened.
    sink.openDocument = [&](const QString& path) {
        opened.push_back(path);
        return true;
    };
    const sd::DialogSink dialogs = sd::setDialogSink(sink);
    w->mnuExcel->trigger();
    // The earlier sink comes back before the next assertion, which may leave the test early, and
    // before the vector the lambda refers to is gone.
    sd::setDialogSink(dialogs);
    ASSERT_EQ(opened.size(), 1u);
    const sdtest::Sheet sheet = sdtest::ReadXlsx(opened.front());
    ASSERT_TRUE(sheet.ok);
    EXPECT_EQ(sheet.cells.value("A2"), "Trial balance from :01-Apr-2026  To   15-Jun-2026");
}

TEST_P(FinalAccountsWindowTest, TheOtherStatementsOpenFromTheExplorer)
{
    QuarterBooks(db());
    // The column tells where each statement keeps the row's label. The ratios have their number in
    // column 0 and their name in column 1.
    const struct {
        const char* entry;
        const char* kind;
        const char* caption;
        int column;
        const char* row;
    } cases[] = {
        {"Balance Sheet", "BalanceSheet", "BalanceSheet as on:15-Jun-2026", 0, "Profit [Current Year]"},
        {"Profit & Loss A/C", "PandLAccount", "Profit and Loss Account from :01-Apr-2026  To   15-Jun-2026", 0, "Net Profit"},
        {"Cash Flow", "CashFlow", "Cash Flow Statement : 01-Apr-2026 to 15-Jun-2026", 0, "Net Flow   [ Inflow - Outflow ]"},
        {"Ratio Analysis", "RatioAnalysis", "Ratio Analysis", 1, "NET PROFIT RATIO"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        // Earlier displays stay open, so from the second case on this relies on launch taking the
        // window created last.
        frmReportsDisplay* w = launch(c.entry);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->ReportKind(), c.kind);
        EXPECT_EQ(w->windowTitle(), c.caption);
        ASSERT_TRUE(w->table());
        EXPECT_GT(RowOf(*w->table(), c.column, c.row), 0);
        // Asks whether the button would show inside its display, regardless of whether the windows
        // around it are visible.
        EXPECT_TRUE(w->cmdRefresh->isVisibleTo(w));
    }
    EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
}


TEST_P(FinalAccountsWindowTest, ToolbarAltKeysComeBeforeTheMenusWhereverTheFocusRests)
{
    QuarterBooks(db());
    frmReportsDisplay* w = launch("Trial Balance");
    ASSERT_TRUE(w);
    QMdiSubWindow* sub = main_->mdiArea->activeSubWindow();
    // The frame case below sets the focus on this sub-window, so it must be the one holding the
    // trial balance.
    ASSERT_TRUE(sub && sub->widget() == w);
    // The focus in the grid, on the window's frame (a click on its title) and on no control:
    // Alt+D, Alt+A and Alt+R press Detail, Advanced and Refresh, not the Accounts or Reports menu.
    // (The main window is made the active one again each time: offscreen, nothing gives it back
    // when the report's progress box closes.)
    const struct {
        const char* where;
        std::function<void()> place;
    } rests[] = {
        {"grid", [w] { w->msgDetails->setFocus(); }},
        {"frame", [sub] { sub->setFocus(); }},
        {"nothing", [] { if (QWidget* f = QApplication::focusWidget()) f->clearFocus(); }},
    };
    auto rest = [&](const auto& r) {
        QApplication::setActiveWindow(main_.get());
        r.place();
    };
    // Refresh reads the same books and ends with an identical table, so the table cannot tell that
    // it ran. The model's reset signal can.
    QSignalSpy shown(w->msgDetails->model(), &QAbstractItemModel::modelReset);
    bool detail = false;
    QString kind = "TrialBalance";
    // State carries over between passes, since each one switches detail and form once. The grid
    // pass ends with detail on in the opening form, the frame pass with detail off in the plain
    // form, and the last with detail on in the opening form again.
    for (const auto& r : rests) {
        SCOPED_TRACE(r.where);
        rest(r);
        altKey(Qt::Key_D);
        detail = !detail;
        // A RENT row is there exactly when detail is on, in both forms, so its presence is
        // compared with the expected state instead of being merely required.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w->isFilling() && (RowOf(*w->table(), 0, "RENT") > 0) == detail; }, 60000));
        rest(r);
        altKey(Qt::Key_A);
        kind = kind == "TrialBalance" ? "TrialBalanceOpening" : "TrialBalance";
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w->isFilling() && w->table()->kind == kind; }, 60000));
        rest(r);
        // Drops the resets caused by Alt+D and Alt+A; otherwise the wait below could end before
        // the refresh has begun.
        shown.clear();
        altKey(Qt::Key_R);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty() && !w->isFilling(); }, 60000));
        // An open menu here would mean that the menu bar had taken one of the letters.
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
    // A letter the window does not mark still opens its menu.
    QApplication::setActiveWindow(main_.get());
    altKey(Qt::Key_U);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget(); }, 60000));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->title(), "&User Admin");
    // An open popup keeps the keyboard to itself, so it is closed before the test ends.
    menu->close();
}

// Does the toolbar test's work without a click, then closes the display with Escape and opens the
// remaining statements in turn.
TEST_P(FinalAccountsWindowTest, AQuarterEndFromTheKeyboardAlone)
{
    QuarterBooks(db());
    frmExplorer& ex = *main_->explorer();
    // The entry typed in the Explorer's Accounts list and Enter: the display comes up in front,
    // the keyboard in its grid.
    auto open = [&](const QString& typed) -> QPointer<frmReportsDisplay> {
        QApplication::setActiveWindow(main_.get());
        ex.FillListBox(true, true, "Accounts");
        ex.lsvExplorer->setFocus();
        ex.lsvExplorer->keyboardSearch(QString());  // the typing starts afresh
        QTest::keyClicks(ex.lsvExplorer, typed);
        QTest::keyClick(ex.lsvExplorer, Qt::Key_Return);
        EXPECT_TRUE(reportwin::WaitForFills(60000));
        QMdiSubWindow* sub = main_->mdiArea->activeSubWindow();
        auto* w = sub ? qobject_cast<frmReportsDisplay*>(sub->widget()) : nullptr;
        QApplication::setActiveWindow(main_.get());
        // A widget has the focus only within the active window, hence the activation just before
        // this check.
        EXPECT_TRUE(w && w->msgDetails->hasFocus()) << typed.toStdString();
        return w;
    };
    // Waits until the display is idle and its table satisfies the given test. The old table may
    // still be there right after a key, so the test must look for something the old one lacks,
    // such as the other kind or the new 300.00.
    auto settled = [](frmReportsDisplay* w, const std::function<bool(const reports::ReportTable&)>& shows) {
        return QTest::qWaitFor([&] { return !w->isFilling() && w->table() && shows(*w->table()); }, 60000);
    };
    // Offscreen nothing gives the main window back its activation when the progress box closes.
    auto key = [&](Qt::Key k) {
        QApplication::setActiveWindow(main_.get());
        altKey(k);
    };
    auto totals = [](const reports::ReportTable& t) {
        const int row = LastFilledRow(t) - 1;
        return std::make_pair(t.text(row, 1), t.text(row, 2));
    };

    QPointer<frmReportsDisplay> w = open("Trial B");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Trial balance from :01-Apr-2026  To   15-Jun-2026");
    EXPECT_EQ(totals(*w->table()), std::make_pair(QString("6250.5"), QString("6250.5")));
    key(Qt::Key_D);
    EXPECT_TRUE(settled(w, [](const reports::ReportTable& t) { return RowOf(t, 0, "RENT") > 0; }));
    EXPECT_EQ(w->cmdDetail->text().remove('&'), "Condensed");
    key(Qt::Key_A);
    EXPECT_TRUE(settled(w, [](const reports::ReportTable& t) {
        return t.kind == "TrialBalanceOpening" && t.text(RowOf(t, 0, "CASH"), 4) == "5150.50 Dr";
    }));
    key(Qt::Key_A);
    EXPECT_TRUE(settled(w, [](const reports::ReportTable& t) { return t.kind == "TrialBalance"; }));

    // A payment of 300.00 to OTHER EXPENSES, then Alt+R.
    sdtest::golden::SaveAccountsVoucher(db(), "Payment", QDate(2026, 6, 10), 3, books::kCr, {{23, "300"}});
    key(Qt::Key_R);
    EXPECT_TRUE(settled(w, [](const reports::ReportTable& t) { return t.text(RowOf(t, 0, "OTHER EXPENSES"), 1).trimmed() == "300.00"; }));
    const auto agreed = totals(*w->table());
    EXPECT_EQ(agreed.first, agreed.second);
    // The payment moved 300 from cash to an expense, both on the debit side, so the total has not
    // changed.
    EXPECT_EQ(agreed.first, "6250.5");

    // Alt+P without a printer saves a PDF; Alt+X writes the workbook.
    printing::PrinterPlatform none;
    none.printers = [] { return QStringList(); };
    none.defaultPrinter = [] { return QString(); };
    const printing::PrinterPlatform previous = printing::setPrinterPlatform(none);
    const auto handler = sd::gridprint::setHandler([](const sd::gridprint::GridPrintJob& j) { return printing::PrintGridJob(j); });
    msgs().clear();
    key(Qt::Key_P);
    // The key may return before printing is done, so the arrival of the message is what marks the
    // end.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !msgs().messages.empty(); }, 60000));
    EXPECT_TRUE(msgs().last().startsWith("No printer is installed. The report was saved as ")) << msgs().last().toStdString();
    sd::gridprint::setHandler(handler);
    printing::setPrinterPlatform(previous);
    std::vector<QString> opened;
    sd::DialogSink sink;
    sink.openDocument = [&](const QString& path) {
        opened.push_back(path);
        return true;
    };
    const sd::DialogSink dialogs = sd::setDialogSink(sink);
    key(Qt::Key_X);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !opened.empty(); }, 60000));
    sd::setDialogSink(dialogs);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(sdtest::ReadXlsx(opened.front()).cells.value("A2"), "Trial balance from :01-Apr-2026  To   15-Jun-2026");

    // Escape closes it; the other statements open the same way.
    QApplication::setActiveWindow(main_.get());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Null here means that the display was destroyed, not just hidden.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w; }, 60000));
    const struct {
        const char* typed;
        const char* kind;
    } others[] = {{"Balance S", "BalanceSheet"}, {"Profit", "PandLAccount"}, {"Cash F", "CashFlow"}, {"Ratio", "RatioAnalysis"}};
    for (const auto& o : others) {
        SCOPED_TRACE(o.typed);
        w = open(o.typed);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->table()->kind, o.kind);
        QApplication::setActiveWindow(main_.get());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w; }, 60000));
    }
}

// The vertical form cannot be run again from its request, so the toolbar changes the caption of
// Detail and leaves the figures alone.
TEST_P(FinalAccountsWindowTest, TheVerticalFormsRefreshOnlyTurnsTheDetailCaptionAndEachStatementHasItsHelp)
{
    QuarterBooks(db());
    // The trial balance's help topics, each form its own.
    frmReportsDisplay* tb = launch("Trial Balance");
    ASSERT_TRUE(tb);
    EXPECT_EQ(tb->property("HelpContext").toInt(), 184);
    press(tb->cmdAdvanced, tb);
    EXPECT_EQ(tb->property("HelpContext").toInt(), 186);

    // Written before the account is opened, because the setting decides which form the Explorer's
    // entry brings up.
    mdlMain::WriteAppSetting(db(), "BLNVERTICAL", "1");
    frmReportsDisplay* w = launch("Profit & Loss A/C");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->ReportKind(), "VertivalPandLAccount");
    EXPECT_EQ(w->property("HelpContext").toInt(), 152);
    EXPECT_TRUE(w->cmdRefresh->isVisibleTo(w));
    EXPECT_TRUE(w->cmdDetail->isVisibleTo(w));
    EXPECT_FALSE(w->cmdDayBook->isVisibleTo(w));
    // Taken before the payment. If either button read the books again, the 300 would change this
    // text.
    const QString shown = w->table()->toText();
    // A payment saved meanwhile is not read: Refresh and Detail leave the figures as they were.
    sdtest::golden::SaveAccountsVoucher(db(), "Payment", QDate(2026, 6, 10), 3, books::kCr, {{23, "300"}});
    QSignalSpy read(w->msgDetails->model(), &QAbstractItemModel::modelReset);
    press(w->cmdRefresh, w);
    EXPECT_EQ(w->cmdDetail->text().remove('&'), "Detail");
    press(w->cmdDetail, w);
    EXPECT_EQ(w->cmdDetail->text().remove('&'), "Condensed");
    // No model reset shows that nothing was read at all, which is stronger than finding equal
    // figures afterwards.
    EXPECT_TRUE(read.isEmpty());
    EXPECT_EQ(w->table()->toText(), shown);
}

SD_DB_TEST_SUITE(FinalAccountsWindowTest);
