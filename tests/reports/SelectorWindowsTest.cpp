// The analysis, stock movement, return, order and service report windows as a user meets them:
// their trees, the period they open on, what a click on a report shows and fills, the search box's
// picker, and what Show in the analysis window asks the display windows for.
#include "ReportWindowFixture.h"

#include "core/PickerChoices.h"
#include "core/ui/Controls.h"
#include "core/ui/LauncherHooks.h"
#include "core/ui/WindowRegistry.h"
#include "platform/Registry.h"
#include "reports/analysis/AnalysisDispatch.h"
#include "reports/analysis/SelectorCatalogues.h"
#include "reports/window/CatalogueSelector.h"
#include "shell/pickers/frmLedgerSubWindow.h"
#include "core/print/BandedViewService.h"
#include "reports/engine/banded/BandedReports.h"
#include "support/GoldenBooks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTreeWidget>

using reportwintest::ReportWindowTest;
using namespace reportwin;
namespace ra = reports::analysis;

namespace {

// The keys under a node of the catalogue, in order (groups by their key too).
QStringList keysUnder(const ra::CatalogueNode& n)
{
    // Direct children only: a nested group adds its own key and none of its reports, so the
    // customer point group has to be asked for separately.
    QStringList out;
    for (const ra::CatalogueNode& c : n.children)
        out << c.key;
    return out;
}

// Groups count as 0 and are not entered, so the two reports inside the CustomerPoint group are in
// neither the 18 nor the 21 expected below.
int reportsUnder(const ra::CatalogueNode& n)
{
    int count = 0;
    for (const ra::CatalogueNode& c : n.children)
        count += c.group ? 0 : 1;
    return count;
}

}  // namespace

// The batch flag is an argument of CatalogueOf, so both trees can be built without a window, a
// database or AppState.
TEST(SelectorCatalogues, TheAnalysisTreeFollowsBatchCodes)
{
    for (const bool batch : {false, true}) {
        SCOPED_TRACE(batch);
        const ra::Catalogue c = ra::CatalogueOf(ra::kAnalysisWindow, batch);
        EXPECT_EQ(c.caption, "Analysis  Report");
        // An ASSERT, because the nodes are taken by index below and a short tree would be read
        // past its end.
        ASSERT_EQ(c.tree.size(), batch ? 2 : 1);
        const ra::CatalogueNode& analysis = c.tree.at(0);
        EXPECT_EQ(analysis.text, "Analysis Reports");
        // Batch codes add three reports to this root, 18 + 3 = 21, Stock Details BatchWise among
        // them, besides the second root of five checked further down.
        EXPECT_EQ(reportsUnder(analysis), batch ? 21 : 18);
        EXPECT_EQ(keysUnder(analysis).contains("Stock Details BatchWise"), batch);
        // The customer points group must stay the last child with and without batch codes, as it
        // is found by position.
        const ra::CatalogueNode& points = analysis.children.last();
        EXPECT_TRUE(points.group);
        EXPECT_EQ(points.key, "CustomerPoint");
        EXPECT_EQ(keysUnder(points), QStringList({"CustomerWisePointLedger", "All Customer List"}));
        if (batch) {
            EXPECT_EQ(c.tree.at(1).key, "Profit Reports");
            EXPECT_EQ(c.tree.at(1).text, "Profit Reports Version 2");
            EXPECT_EQ(reportsUnder(c.tree.at(1)), 5);
            EXPECT_EQ(c.tree.at(1).children.first().text, "Profit Statement");
        }
        // The daily sales sheet keeps its key under its caption.
        EXPECT_EQ(analysis.children.at(4).key, "Sales and Cash Movement");
        EXPECT_EQ(analysis.children.at(4).text, "Daily Sales Sheet");
    }
}

// Roots are compared by key and not by text, since the two can differ: the service window's root
// has the key "Ledger Reports" but reads "Service Reports", which is checked at the end.
TEST(SelectorCatalogues, EachWindowHasItsTreeCaptionAndFirstReport)
{
    const struct {
        const char* window;
        const char* caption;
        QStringList roots;
        // The key the window starts on. It may name a group: for the return window it is the first
        // root itself, while the other three start on a report.
        const char* clicked;
    } cases[] = {
        {ra::kStockMovementWindow, "Stock Movement Report",
         {"Stock Adjustment Reports", "Repacking Reports", "Receipt Note Reports", "Delivery Note Reports", "Physical Stock Reports"},
         "Stock Adjustment DayBook"},
        {ra::kReturnWindow, "Sales Return Report",
         {"Sales Return Reports", "Sales Return Tax Reports", "Purchase Return Reports", "Purchase Return Tax Reports"},
         "Sales Return Reports"},
        {ra::kOrderWindow, "Order Report", {"Sales Order Reports", "Purchase Order Reports"}, "Sales Order DayBook Detail Customer"},
        {ra::kServiceWindow, "Service  Report", {"Ledger Reports"}, "Service Wise"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        const ra::Catalogue cat = ra::CatalogueOf(c.window, false);
        EXPECT_EQ(cat.caption, c.caption);
        QStringList roots;
        for (const ra::CatalogueNode& n : cat.tree)
            roots << n.key;
        EXPECT_EQ(roots, c.roots);
        EXPECT_EQ(cat.clickKey, c.clicked);
    }
    // The tag tells the sales side from the purchase side. A report reaches it through its root:
    // with "Purchase Order Item wise" selected, selectedGroupTag() gives "PurchaseOrder".
    const ra::Catalogue orders = ra::CatalogueOf(ra::kOrderWindow, false);
    EXPECT_EQ(orders.tree.at(0).tag, "SalesOrder");
    EXPECT_EQ(orders.tree.at(1).tag, "PurchaseOrder");
    EXPECT_EQ(ra::CatalogueOf(ra::kServiceWindow, false).tree.at(0).text, "Service Reports");
    // An unknown window class throws; it does not come back as an empty catalogue that would open
    // a window with a bare tree.
    EXPECT_THROW(ra::CatalogueOf("frmNoSuchReport", false), std::invalid_argument);
}

namespace {

// Sets the working date and batch codes before a test opens its windows, because both shape a
// window as it is built: the date feeds the opening period and the flag decides how many roots the
// analysis tree has.
class SelectorWindowsTest : public ReportWindowTest {
protected:
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be tested here before going on.
        if (IsSkipped() || HasFatalFailure())
            return;
        AppState.gdtAppDate = QDate(2026, 6, 18);
        // Without this flag the analysis tree has no "Profit Reports" root and no "Stock Details
        // BatchWise", and the tests that select those keys would fail.
        AppState.gblnBatchCode = true;
    }
    void TearDown() override
    {
        // The flag and the chosen party are globals that outlive the windows; left set, they would
        // carry over into the next test.
        AppState.gblnBatchCode = false;
        gcolSelectedParty.reset();
        ReportWindowTest::TearDown();
    }
    // Keeps the list's own order, leading "<ALL>" or "<All Vouchers>" included, so comparing with
    // it checks the sorting as well as the contents.
    static QStringList entries(const QComboBox* c)
    {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    }
    template <class Window>
    Window* open() { return selector<Window>(); }
};

}  // namespace

// The stored ReportPeriod picks the opening dates. With a working date of 29 Feb 2024, "1" gives 1
// to 29 Feb, "2" runs from the year's start on 1 Apr 2023 to 29 Feb, and "0" gives 29 Feb alone. A
// value such as "5" leaves the date boxes as they were built.
TEST_P(SelectorWindowsTest, EachWindowOpensOnTheReportPeriod)
{
    AppState.gdtAppDate = QDate(2024, 2, 29);
    AppState.gdtFYStart = QDate(2023, 4, 1);
    // The date a new QDateEdit holds by itself, taken from Qt so that the "5" case does not depend
    // on a literal date.
    const QDate designed = QDateEdit().date();
    const struct {
        QString setting;  // empty: none stored
        QDate from, to;
    } periods[] = {
        {"1", QDate(2024, 2, 1), QDate(2024, 2, 29)},
        {"2", QDate(2023, 4, 1), QDate(2024, 2, 29)},
        {"0", QDate(2024, 2, 29), QDate(2024, 2, 29)},
        {"5", designed, designed},
        {"", QDate(2024, 2, 29), QDate(2024, 2, 29)},  // a missing value is the working date here
    };
    for (const auto& p : periods) {
        // The setting is removed, not saved as empty text, so this case covers a value that is
        // absent. Either way it must be in place before the window opens, which is when the period
        // is read.
        if (p.setting.isEmpty())
            sd::registry::DeleteSetting(AppState.gstrAppExeName, "Settings", "ReportPeriod");
        else
            sd::registry::SaveSetting(AppState.gstrAppExeName, "Settings", "ReportPeriod", p.setting);
        for (const QString& cls : ra::CatalogueWindows()) {
            SCOPED_TRACE((p.setting + " " + cls).toStdString());
            // The window is destroyed at the end of each round, so the next class and setting
            // start with a newly built one.
            std::unique_ptr<QWidget> w(sd::openRegisteredWindow({cls, {}, false, 0, {}}));
            auto* s = qobject_cast<CatalogueSelector*>(w.get());
            ASSERT_TRUE(s);
            // This round checks the point ledger instead of the opening dates: selecting it moves
            // the start from 1 Feb 2024 back to 1 Apr 2023. The other settings still check the
            // analysis window's opening period.
            if (cls == ra::kAnalysisWindow && p.setting == "1") {
                // The customer point reports open from the year's start, whatever the setting.
                EXPECT_TRUE(s->selectKey("CustomerWisePointLedger"));
                EXPECT_EQ(s->dtpFrom->date(), QDate(2023, 4, 1));
                continue;
            }
            EXPECT_EQ(s->dtpFrom->date(), p.from);
            EXPECT_EQ(s->dtpTo->date(), p.to);
            if (cls != ra::kServiceWindow)  // its first report fills the list
                EXPECT_EQ(s->cboVchType->currentText(), "<All Vouchers>");
        }
    }
}

// Launching an open selector again must return the same object with its state, so the test changes
// the report and the start date first and then compares both the pointer and the values.
TEST_P(SelectorWindowsTest, ASecondLaunchBringsTheSameWindowWithItsFilters)
{
    auto* first = sd::launcher::OpenOrSay({ra::kServiceWindow, "Service Reports"});
    ASSERT_TRUE(first);
    keep(first);
    auto* w = qobject_cast<frmServiceReport*>(first);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Service  Report");
    EXPECT_EQ(w->selectedKey(), "Ledger Reports");  // the group chosen, the first report's filters shown
    EXPECT_EQ(w->LBLvCHtYPE->text(), "Service:");
    // A date other than the working date of 18 June 2026, so that a window set up afresh would
    // show.
    w->dtpFrom->setDate(QDate(2026, 5, 2));
    ASSERT_TRUE(w->selectKey("Party Wise"));
    EXPECT_EQ(sd::launcher::OpenOrSay({ra::kServiceWindow, "Service Reports"}), first);
    EXPECT_EQ(w->selectedKey(), "Party Wise");
    EXPECT_EQ(w->dtpFrom->date(), QDate(2026, 5, 2));
    // Joined with || inside EXPECT_FALSE, so the check fails if even one of the two is visible.
    EXPECT_FALSE(w->txtItem->isVisible() || w->chkDosPrint->isVisible());
}

TEST_P(SelectorWindowsTest, TheOpeningListsHoldTheMovementsVoucherTypes)
{
    // Stock movements of three types (one twice) and one without a type.
    int id = 0;
    // Ids run 1 to 4 here and the row without a type gets 5. The five rows must give three names:
    // the second "Sales" is merged, the typeless row is dropped and the rest come out in
    // alphabetical order, not in the order stored.
    for (const char* type : {"Sales", "Purchase", "Sales", "Delivery Note"})
        db().exec("INSERT INTO tblStockHistory (StockHisId, VchType, ItemID) VALUES (?, ?, 1)", {++id, QString::fromLatin1(type)});
    db().exec("INSERT INTO tblStockHistory (StockHisId, ItemID) VALUES (?, 1)", {++id});
    EXPECT_EQ(ra::StockVoucherTypes(db()), QStringList({"Delivery Note", "Purchase", "Sales"}));
    auto* analysis = open<frmAnalysisReport>();
    EXPECT_EQ(entries(analysis->cboVchType), QStringList({"<All Vouchers>", "Delivery Note", "Purchase", "Sales"}));
    // The order and stock movement windows list no types.
    auto* orders = open<frmOrderReport>();
    EXPECT_EQ(entries(orders->cboVchType), QStringList({"<All Vouchers>"}));
}

// Opening this window writes to tblOrder: an amount that is NULL is filled from its partner.
// 150/NULL becomes 150/150 and NULL/80 becomes 80/80, while 40/45 stays although the two differ,
// and NULL/NULL stays NULL and does not turn into 0.
TEST_P(SelectorWindowsTest, OpeningTheOrderWindowFillsBothAmountsOfEveryOrder)
{
    // An empty QVariant is bound as NULL, which is how a case leaves one of the amounts out.
    const auto order = [this](int id, const QVariant& billAmt, const QVariant& billAmount) {
        db().exec("INSERT INTO tblOrder (InvId, InvNo, AutoNum, VchType, BillAmt, BillAmount) VALUES (?, ?, ?, 'SalesOrder', ?, ?)",
                  {id, QString::number(id), id, billAmt, billAmount});
    };
    order(1, 150.0, QVariant());                 // as the order save writes it
    order(2, QVariant(), 80.0);
    order(3, 40.0, 45.0);                        // both kept as they are
    order(4, QVariant(), QVariant());
    auto* w = open<frmOrderReport>();
    EXPECT_EQ(w->selectedKey(), "Sales Order DayBook Detail Customer");
    // NULL is written as "-" so that an amount never filled cannot be mistaken for a stored 0.
    const auto amounts = [this] {
        QStringList out;
        for (const sd::Row& r : db().rows("SELECT BillAmt, BillAmount FROM tblOrder ORDER BY InvId"))
            out << (r.isNull(0) ? QString("-") : QString::number(r.num(0))) + "/" +
                       (r.isNull(1) ? QString("-") : QString::number(r.num(1)));
        return out;
    };
    EXPECT_EQ(amounts(), QStringList({"150/150", "80/80", "40/45", "-/-"}));
}

// The window opens on a report, so the output choice starts hidden; selecting a group shows it and
// hides the search box, and going back to a report hides it again.
TEST_P(SelectorWindowsTest, TheOrderWindowShowsTheOutputChoiceOnlyOnGroups)
{
    auto* w = open<frmOrderReport>();
    EXPECT_FALSE(w->PictureOpt->isVisible());
    EXPECT_EQ(w->lblitem->text(), "Customer");
    // In this window a search box with nothing picked carries "-1", where the analysis window's
    // box goes to "0" when it is cleared.
    EXPECT_EQ(w->itemTag, "-1");
    ASSERT_TRUE(w->selectKey("Purchase Order Reports"));
    EXPECT_TRUE(w->PictureOpt->isVisible());
    EXPECT_FALSE(w->txtItem->isVisible());
    ASSERT_TRUE(w->selectKey("Purchase Order Item wise"));
    EXPECT_FALSE(w->PictureOpt->isVisible());
    EXPECT_EQ(w->lblitem->text(), "Item Name");
    EXPECT_EQ(w->selectedGroupTag(), "PurchaseOrder");
    // Esc closes this window.
    QTest::keyClick(w->trvMain, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
}

// The selectors reuse the same controls for different filters, so what a list holds and what its
// label says depend on the report selected last. The checks follow that order: a click must both
// show its own filters and put away those of the report before it.
TEST_P(SelectorWindowsTest, EachReportShowsItsFiltersAndLists)
{
    // Emptied first so that the list holds these two employees alone. E2 is stored before E1, so
    // the expected order must come from filling the list, not from the order of insertion.
    db().exec("DELETE FROM tblEmployeeMaster");
    for (const auto& [id, code] : {std::pair{2, "E2"}, std::pair{1, "E1"}})
        db().exec("INSERT INTO tblEmployeeMaster (EmpID, EmpCode) VALUES (?, ?)", {id, QString::fromLatin1(code)});
    auto* service = open<frmServiceReport>();
    ASSERT_TRUE(service->selectKey("SalesMan Wise"));
    EXPECT_EQ(entries(service->cboVchType), QStringList({"<ALL>", "E1", "E2"}));
    // The first salesman is chosen here although "<ALL>" stands above him, unlike the agent list
    // further down. The entry's data is the employee's id, not his code.
    EXPECT_EQ(service->cboVchType->currentText(), "E1");
    EXPECT_EQ(service->cboVchType->currentData().toLongLong(), 1);

    auto* analysis = open<frmAnalysisReport>();
    EXPECT_EQ(analysis->selectedKey(), "Analysis Reports");
    EXPECT_TRUE(analysis->cboMain->isVisible() && analysis->dtpFrom->isVisible());
    EXPECT_FALSE(analysis->txtItem->isVisible() || analysis->cboVchType->isVisible());
    // No agents: the list holds "<ALL>" alone, chosen; with agents it stays on top and chosen.
    for (const bool agents : {false, true}) {
        // The agent is added while the window is open, and selecting the same report again must
        // pick it up, so the list is read from the table at each click and not once at opening.
        if (agents)
            db().exec("INSERT INTO tblAgent (AgentID, AgentCode) VALUES (5, 'AG1')");
        ASSERT_TRUE(analysis->selectKey("AgentWiseCommissionStatement"));
        EXPECT_EQ(entries(analysis->cboVchType), agents ? QStringList({"<ALL>", "AG1"}) : QStringList({"<ALL>"}));
        EXPECT_EQ(analysis->cboVchType->currentIndex(), 0);
        EXPECT_EQ(analysis->LBLvCHtYPE->text(), "Agent:");
    }
    // The monthly summary's switch goes with the next report; a report the window does not name
    // keeps the filters shown.
    ASSERT_TRUE(analysis->selectKey("MonthlySummary"));
    EXPECT_TRUE(analysis->chkDosPrint->isVisible());
    EXPECT_EQ(analysis->chkDosPrint->text(), "SUMMARY/DETAIL");
    ASSERT_TRUE(analysis->selectKey("Stock Migration"));
    EXPECT_TRUE(analysis->dtpFrom->isVisible());
    EXPECT_FALSE(analysis->chkDosPrint->isVisible() || analysis->cboVchType->isVisible());
    // A report that works without a period: both the dates and the voucher type list go away.
    ASSERT_TRUE(analysis->selectKey("Profitable Item"));
    EXPECT_FALSE(analysis->dtpFrom->isVisible() || analysis->cboMain->isVisible());

    auto* returns = open<frmSalesReturnReport>();
    // Three lists change their meaning for this report: the voucher type list offers cash or
    // credit, the salesman list is labelled as the tax mode, and the tax rate list starts on
    // "ALL".
    ASSERT_TRUE(returns->selectKey("Sales Return DayBook Detail"));
    EXPECT_EQ(entries(returns->cboVchType), QStringList({"All", "Cash", "Credit"}));
    EXPECT_EQ(returns->cboTaxPercent->currentText(), "ALL");
    EXPECT_TRUE(returns->cboSalesMan->isVisible() && returns->cboTaxPercent->isVisible());
    EXPECT_EQ(returns->lblSalesStaff->text(), "Tax Mode");
    // A group shows the sales kind and hides the other lists.
    ASSERT_TRUE(returns->selectKey("Purchase Return Reports"));
    EXPECT_TRUE(returns->cboMain->isVisible());
    EXPECT_FALSE(returns->cboSalesMan->isVisible() || returns->cboTaxPercent->isVisible() || returns->cboVchType->isVisible());
    EXPECT_EQ(returns->cboMainCombo->currentText(), "All");
}

// Return in the empty box opens the picker and Space does not. Return in the picker hides it, and
// the box takes the name and the ledger id when it next gets the focus.
TEST_P(SelectorWindowsTest, TheSearchBoxOpensThePartyPickerAndTakesItsChoice)
{
    sdtest::golden::SaveLedger(db(), 601, "RAVI STORES", "RAVI", 10, 0, "Dr");
    auto* w = open<frmAnalysisReport>();
    ASSERT_TRUE(w->selectKey("Profit Statement BillWise"));
    EXPECT_EQ(w->lblitem->text(), "&Party:");
    frmLedgerSubWindow& picker = frmLedgerSubWindow::instance();
    w->txtItem->setFocus();
    QTest::keyClick(w->txtItem, Qt::Key_Space);
    EXPECT_FALSE(picker.isVisible());
    // Clears whatever the Space may have typed, since the next step is about Return in an empty
    // box.
    w->txtItem->clear();
    QTest::keyClick(w->txtItem, Qt::Key_Return);
    ASSERT_TRUE(picker.isVisible());
    EXPECT_EQ(picker.shownList(), picker.lsvSupList);  // the customers
    QTest::keyClicks(picker.txtPartyName, "ravi");
    QTest::keyClick(picker.txtPartyName, Qt::Key_Return);
    EXPECT_FALSE(picker.isVisible());
    QApplication::setActiveWindow(w);
    // Sent by hand because the box collects the picker's choice on this event; the step then does
    // not hang on the platform moving the focus back.
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(w->txtItem, &in);
    EXPECT_TRUE(w->txtItem->text().startsWith("RAVI - ")) << w->txtItem->text().toStdString();
    EXPECT_EQ(w->itemTag, "601");
    // Delete has to clear the text and the id together; a 601 left behind would go on filtering by
    // a party that is no longer shown.
    QTest::keyClick(w->txtItem, Qt::Key_Delete);
    EXPECT_EQ(w->txtItem->text(), "");
    EXPECT_EQ(w->itemTag, "0");
}

// A party chosen for one report stays for the next, except where a report starts the box afresh.
TEST_P(SelectorWindowsTest, TheSearchBoxKeepsOrResetsTheChoiceAsTheReportSays)
{
    // Text and tag are reset separately. From "RAVI - TOWN"/601, the stock movement and analysis
    // cases keep both, the customer-wise return report empties the text but keeps 601, the
    // item-wise summary sets the tag to 0, and the order report sets it to -1.
    const struct {
        const char* window;
        const char *first, *next;
        QString text, tag;  // the box after the next report's click
    } cases[] = {
        {ra::kStockMovementWindow, "Receipt Note PartyWise", "Delivery Note PartyWise", "RAVI - TOWN", "601"},
        {ra::kReturnWindow, "Sales Return DayBook", "Sales Return DayBook Detail Customer wise", "", "601"},
        {ra::kReturnWindow, "Sales Return DayBook", "Sales Return Item wise Summary", "", "0"},
        {ra::kOrderWindow, "Sales Order Item wise", "Purchase Order DayBook Detail Supplier", "", "-1"},
        {ra::kAnalysisWindow, "Profit Statement BillWise", "Stock Details BatchWise", "RAVI - TOWN", "601"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.next);
        std::unique_ptr<QWidget> w(sd::openRegisteredWindow({c.window, {}, false, 0, {}}));
        auto* s = qobject_cast<CatalogueSelector*>(w.get());
        ASSERT_TRUE(s);
        ASSERT_TRUE(s->selectKey(c.first));
        // Set directly instead of through the picker, and only after the first report is selected,
        // as that click might itself reset the box.
        s->txtItem->setText("RAVI - TOWN");
        s->itemTag = "601";
        ASSERT_TRUE(s->selectKey(c.next));
        EXPECT_EQ(s->txtItem->text(), c.text);
        EXPECT_EQ(s->itemTag, c.tag);
    }
}

// Leaving the list with text that is not one of its entries brings the message and returns the
// focus to the list. F9 still leads out to the tree, so the user is not held there.
TEST_P(SelectorWindowsTest, AVoucherTypeNotInTheListIsRefusedAndKeepsTheFocus)
{
    auto* w = open<frmAnalysisReport>();
    ASSERT_TRUE(w->selectKey("Item Sales Summary"));
    w->cboVchType->setFocus();
    w->cboVchType->setEditText("XYZ");
    QTest::keyClick(w->cboVchType, Qt::Key_Tab);
    EXPECT_EQ(msgs().last().toStdString(), "Select from the list");
    // Waits up to ten seconds, because the focus may come back only once the event loop has run.
    EXPECT_TRUE(QTest::qWaitFor([w] { return w->focusWidget() == w->cboVchType; }, 10000));
    QTest::keyClick(w->cboVchType, Qt::Key_F9);
    EXPECT_EQ(w->focusWidget(), w->trvMain);
}


namespace {

// The analysis window with "Petty Sales" alone ticked and the period of June, asked for by Show.
class AnalysisShowTest : public SelectorWindowsTest {
protected:
    void SetUp() override
    {
        SelectorWindowsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Gives the agent list a second entry: index 0 is "<ALL>" and index 1 is AG1 with id 5,
        // the id the agent collection report is expected to ask for.
        db().exec("INSERT INTO tblAgent (AgentID, AgentCode) VALUES (5, 'AG1')");
        w = open<frmAnalysisReport>();
        const QList<QListWidgetItem*> petty = w->cboMainList->findItems("Petty Sales", Qt::MatchExactly);
        // An ASSERT, because first() on an empty list is undefined.
        ASSERT_EQ(petty.size(), 1);
        petty.first()->setCheckState(Qt::Checked);
        w->dtpFrom->setDate(QDate(2026, 6, 1));
        w->dtpTo->setDate(QDate(2026, 6, 18));
    }
    // The display windows record what they are asked for and open nothing.
    void record()
    {
        // Replaces what opens under the two display classes. cls is captured by value and points
        // to a string literal, so it stays valid after the loop; the null result means no window
        // is made.
        for (const char* cls : {"frmReportsDisplay", "frmAccDisplay"})
            sd::registerWindow(QLatin1String(cls), [this, cls](const sd::OpenRequest& r) -> QWidget* {
                asked_.append({QLatin1String(cls), r});
                return nullptr;
            });
    }
    // The order matters: selecting a report refills its lists and may reset the search box, so a
    // value set earlier could be lost. The set callback therefore runs between the click and F6,
    // the key for Show. A failed ASSERT here leaves only this helper, not the calling test.
    void press(const QString& key, const std::function<void()>& set = {})
    {
        ASSERT_TRUE(w->selectKey(key)) << key.toStdString();
        if (set)
            set();
        QTest::keyClick(w->trvMain, Qt::Key_F6);
    }
    frmAnalysisReport* w = nullptr;
    QList<std::pair<QString, sd::OpenRequest>> asked_;
};

}  // namespace

TEST_P(AnalysisShowTest, EachKeyAsksItsDisplayForItsReport)
{
    record();
    const QDate from(2026, 6, 1), to(2026, 6, 18);
    // Reports fall into two families. Those whose kind is the window's caption followed by the
    // key, such as "Analysis  ReportStock Migration", carry the ticked voucher types. Those with a
    // kind of their own, such as "SalesEnquiry", are expected to carry none, even though "Petty
    // Sales" is still ticked.
    const struct {
        const char* key;
        std::function<void(frmAnalysisReport*)> set;
        QString kind, window;
        // Compared with the NewInstance option. It is false for the two reports sent to
        // frmAccDisplay and for the monthly summary, which reuse a display that is already open.
        bool fresh;  // a display of its own
        QString title;
        // Usually the window's own dates. The point ledger begins at the financial year's start,
        // and the sales against purchase analysis covers the whole year whatever the window shows.
        QDate from, to;
        // The picked party, agent or supplier. Nothing picked is not the same everywhere: the
        // point ledger with tag 0 asks for no ids, while the item purchase summary with "<ALL>"
        // asks for the single id 0.
        QVector<qint64> ids;
        QStringList types;
        QVariantMap options;  // those the report reads, beside its name
    } cases[] = {
        {"Profit Statement", {}, "Analysis  ReportProfit Statement", "frmReportsDisplay", true, "Profit Statement", from, to, {},
         {"Petty Sales"}, {}},
        {"Profit Statement BillWise",
         [](frmAnalysisReport* a) {
             // The text goes into the request as PartyText and the tag as its id, so both are set,
             // as a pick would leave them.
             a->txtItem->setText("RAVI - TOWN");
             a->itemTag = "601";
         },
         "Analysis  ReportProfit Statement BillWise", "frmReportsDisplay", true, "Profit Statement BillWise", from, to, {601},
         {"Petty Sales"}, {{"PartyText", "RAVI - TOWN"}}},
        {"CustomerWisePointLedger",
         [](frmAnalysisReport* a) {
             a->txtItem->clear();
             a->itemTag = "0";
         }, "Analysis  ReportCustomerWisePointLedger",
         "frmAccDisplay", false, "CustomerWisePointLedger", AppState.gdtFYStart, to, {}, {"Petty Sales"}, {{"PartyText", ""}}},
        {"Stock Migration", {}, "Analysis  ReportStock Migration", "frmAccDisplay", false, "Stock Migration", from, to,
         {}, {"Petty Sales"}, {}},
        {"AgentWiseCollectionStatement", [](frmAnalysisReport* a) { a->cboVchType->setCurrentIndex(1); },
         "Analysis  ReportAgentWiseCollectionStatement", "frmReportsDisplay", true, "AgentWiseCollectionStatement", from, to, {5},
         {"Petty Sales"}, {{"ListText", "AG1"}}},
        {"Sales Enquiry Datewise", [](frmAnalysisReport* a) { a->cboVchType->setCurrentIndex(2); }, "SalesEnquiry",
         "frmReportsDisplay", true, "Sales Enquiry Datewise", from, to, {}, {}, {{"Status", "Processed"}}},
        {"MonthlySummary", {}, "MonthlySummary", "frmReportsDisplay", false, "MonthlySummary", from, to, {}, {}, {}},
        {"Sales vs Purchase Profit Analysis", {}, "SalesvsPurchaseProfitAnalysis", "frmReportsDisplay", true,
         "Sales vs Purchase Profit Analysis", AppState.gdtFYStart, AppState.gdtFYEnd, {}, {}, {}},
        {"Sales and Cash Movement", {}, "FillSalesCashFlow", "frmReportsDisplay", true, "Daily Sales Sheet", from, to, {}, {}, {}},
        {"Stock Balance Supplier Wise",
         [](frmAnalysisReport* a) { a->cboVchType->setCurrentIndex(-1); },  // none chosen: the first supplier
         "PurchaseDayBookDetailSupplier", "frmReportsDisplay", true,
         "PURCHASE DAYBOOK FROM 01-JUN-2026 TO 18-JUN-2026\r\n SUPPLIER : <GEN SUPP>", from, to, {101}, {}, {{"ListText", "<GEN SUPP>"}}},
        {"Item Purchase Summary", {}, "MonthlyAnalysisItem", "frmReportsDisplay", true, "Item Purchase Summary", from, to, {0}, {},
         {{"Sales", false}, {"ListText", "<ALL>"}}},
        {"Stock Details BatchWise", [](frmAnalysisReport* a) { a->txtItem->setText("b'1"); }, "StockDetailsBatchWise",
         "frmReportsDisplay", true, "STOCK DETAILS BATCHWISE FROM 01-JUN-2026 TO 18-JUN-2026 BATCH CODE: B'1", from, to, {}, {},
         {{"BatchCode", "b'1"}}},
        {"ListofAccounts", {}, "ListOfLedgers", "frmReportsDisplay", true, "ListofAccounts", from, to, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // The point ledger moves the start to the year's beginning, and the date would stay there
        // for the cases after it.
        w->dtpFrom->setDate(from);
        asked_.clear();
        // An empty callback is passed on as empty so that press() skips it; wrapped in the lambda
        // it would throw when called.
        press(c.key, c.set ? [&c, this] { c.set(w); } : std::function<void()>());
        // Exactly one request per Show; with none, the first() below would have nothing to return.
        ASSERT_EQ(asked_.size(), 1);
        const auto& [window, open] = asked_.first();
        EXPECT_EQ(window, c.window);
        EXPECT_EQ(open.options.value("NewInstance").toBool(), c.fresh);
        // The whole request travels as one QVariant among the window's options.
        const auto r = open.options.value("ReportRequest").value<reports::ReportRequest>();
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.title, c.title);
        EXPECT_EQ(r.from, c.from);
        EXPECT_EQ(r.to, c.to);
        EXPECT_EQ(r.ids, c.ids);
        EXPECT_EQ(r.vchTypes.names, c.types);
        // Checks just the options named in the case; a request may carry others without failing
        // here.
        for (auto it = c.options.begin(); it != c.options.end(); ++it)
            EXPECT_EQ(r.options.value(it.key()), it.value()) << it.key().toStdString();
    }
    // The monthly summary's switch is its detail.
    asked_.clear();
    // The table above does not compare the detail flag, so it gets a press of its own with the
    // switch on.
    press("MonthlySummary", [this] { w->chkDosPrint->setChecked(true); });
    ASSERT_EQ(asked_.size(), 1);
    EXPECT_TRUE(asked_.first().second.options.value("ReportRequest").value<reports::ReportRequest>().detail);
    // No type ticked: every type.
    w->cboMainList->findItems("Petty Sales", Qt::MatchExactly).first()->setCheckState(Qt::Unchecked);
    asked_.clear();
    press("Profit Statement");
    ASSERT_EQ(asked_.size(), 1);
    EXPECT_TRUE(asked_.first().second.options.value("ReportRequest").value<reports::ReportRequest>().vchTypes.all());
    // Groups and the version-2 profit statement run nothing.
    asked_.clear();
    // The "Profit Reports" keys are in the tree because the fixture turns batch codes on;
    // otherwise press() would fail at selecting them.
    for (const char* key : {"Analysis Reports", "CustomerPoint", "Profit Reports", "Profit Statement Version 2"})
        press(key);
    EXPECT_TRUE(asked_.isEmpty());
    EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
}

// Counts displays through the presses: two of the profit statement make 2, two of the monthly
// summary add one between them for 3, plain paper adds the fourth, and the unavailable report
// leaves it at 4.
TEST_P(AnalysisShowTest, ShowOpensANewDisplayEachTimeAndTheMonthlySummaryOne)
{
    for (const QString& kind : {ra::InlineKind("Profit Statement"), QString(ra::kMonthlySummary)}) {
        reports::ReportDefinition d;
        d.kind = kind;
        // Three numbered rows take the place of the real computation, so the test depends on how
        // windows are opened and not on the books.
        d.compute = [](sd::Db&, const reports::ReportRequest& r, const reports::RowsArrived& onRows) {
            return reportwintest::NumberedRows(r, 3, onRows);
        };
        register_(d);
    }
    press("Profit Statement");
    press("Profit Statement");
    EXPECT_EQ(displays().size(), 2);
    press("MonthlySummary");
    press("MonthlySummary");
    EXPECT_EQ(displays().size(), 3);
    // Plain paper where the report has no printed form: the grid.
    w->optPainPaper->setChecked(true);
    press("Profit Statement");
    EXPECT_EQ(displays().size(), 4);
    // A report not in this version says so and opens nothing.
    press("Profit Statement SalesManWise");
    EXPECT_EQ(msgs().last().toStdString(), "The Profit Statement SalesManWise window is not available in this version.");
    EXPECT_EQ(displays().size(), 4);
}

// With plain paper chosen and a printed form registered, Show builds the form from the request and
// hands a job to the banded view handler instead of opening a display.
TEST_P(AnalysisShowTest, PlainPaperPrintsTheReportsPrintedForm)
{
    const QString kind = ra::InlineKind("Profitable Item");
    ra::RegisterAnalysisPaper(kind, [](const reports::ReportRequest& r) {
        reports::sales::SalesPaper p;
        p.report = "rptSalesSupplier";
        // The start date comes from the window even though this report hides its date boxes: 1
        // June 2026 from the fixture is printed as 01-Jun-2026.
        p.heading = "PROFITABLE ITEMS " + r.from.toString("dd-MMM-yyyy");
        p.query.sql = "SELECT ItemCode, ItemName FROM tblItemMaster";
        return std::optional<reports::sales::SalesPaper>(p);
    });
    std::optional<sd::bandedview::BandedViewJob> job;
    // Keeps the job for inspection instead of showing it. The handler writes to a local variable,
    // so it must not stay installed after the test.
    const auto previous = sd::bandedview::setHandler([&job](const sd::bandedview::BandedViewJob& j) {
        job = j;
        return true;
    });
    press("Profitable Item", [this] { w->optPainPaper->setChecked(true); });
    // The old handler and the paper registry are put back before the first ASSERT, which would
    // leave the test at once and skip any clean-up below it.
    sd::bandedview::setHandler(previous);
    ra::UnregisterAnalysisPaper(kind);
    ASSERT_TRUE(job);
    EXPECT_TRUE(displays().isEmpty());
    // Runs the job as a viewer would, fetching its rows, laying them out and turning the result
    // into text, so a wrong query or heading would show here.
    const QString text = reports::BandedReportText(job->report, reports::LayoutBandedReport(job->report, job->rows())).join('\n');
    EXPECT_TRUE(text.contains("PROFITABLE ITEMS 01-Jun-2026")) << text.toStdString();
}

// Googletest gathers parameterised tests by suite name, so the SelectorWindowsTest cases defined
// below this line belong to it as well.
SD_DB_TEST_SUITE(SelectorWindowsTest);
SD_DB_TEST_SUITE(AnalysisShowTest);

// Every selector's tree is wide enough for each report's caption: none is cut.
TEST_P(SelectorWindowsTest, EveryTreeShowsEachReportsCaptionWhole)
{
    // The four selectors that are not in the catalogue list are named by hand; a new one of that
    // sort has to be added here and in the next test.
    QStringList classes = {"frmStockReport", "frmSalesReport", "frmPurchaseReport", "frmAccountsReport"};
    classes << ra::CatalogueWindows();
    for (const QString& cls : classes) {
        SCOPED_TRACE(cls.toStdString());
        QWidget* w = sd::openRegisteredWindow({cls, {}, false, 0, {}});
        ASSERT_TRUE(w);
        keep(w);
        // Shown before measuring, because the viewport's width and the items' rectangles are
        // settled by the layout.
        w->show();
        auto* tree = w->findChild<QTreeWidget*>("trvMain");
        ASSERT_TRUE(tree);
        // An empty tree would pass the checks below without testing anything.
        ASSERT_GT(tree->topLevelItemCount(), 0);
        // The cast is needed because QTreeView makes this function protected, while its base class
        // leaves it public.
        EXPECT_LE(static_cast<QAbstractItemView*>(tree)->sizeHintForColumn(0), tree->viewport()->width());
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            // The left edge includes the indentation, so a nested caption has less room: one
            // starting at 40 and 150 wide needs a viewport of at least 190.
            const QRect shown = tree->visualItemRect(*it);
            EXPECT_LE(shown.left() + tree->fontMetrics().horizontalAdvance((*it)->text(0)), tree->viewport()->width())
                << (*it)->text(0).toStdString();
        }
        w->close();
    }
}

// No report of any selector claims Alt+T, so the main window's Transactions menu takes it; the
// period's end is still the next stop after its start.
TEST_P(SelectorWindowsTest, AltTIsLeftToTheTransactionsMenuOnEveryReport)
{
    QStringList classes = {"frmStockReport", "frmSalesReport", "frmPurchaseReport", "frmAccountsReport"};
    classes << ra::CatalogueWindows();
    for (const QString& cls : classes) {
        SCOPED_TRACE(cls.toStdString());
        auto* w = qobject_cast<ReportSelector*>(sd::openRegisteredWindow({cls, {}, false, 0, {}}));
        ASSERT_TRUE(w);
        keep(w);
        w->show();
        // The keys, groups included, are collected before anything is selected, so a click cannot
        // disturb the walk through the tree.
        QStringList keys;
        for (QTreeWidgetItemIterator it(w->trvMain); *it; ++it)
            keys << (*it)->data(0, Qt::UserRole).toString();
        for (const QString& key : keys) {
            ASSERT_TRUE(w->selectKey(key));
            // Asked again after every click, because labels change with the report ("Agent:",
            // "Service:", "&Party:") and each new caption could bring in a T mnemonic.
            EXPECT_FALSE(mdlControlManager::RunMnemonic(w, Qt::Key_T, false)) << key.toStdString();
        }
        ASSERT_TRUE(w->selectKey(keys.value(0)));
        // Skips windows whose first report has a fixed start or no visible end, where there is no
        // step from one date to the other.
        if (w->dtpFrom->isEnabled() && w->dtpTo->isVisible()) {
            // focusWidget() reports a widget only in the active window, so the window is made
            // active before the Return is sent.
            QApplication::setActiveWindow(w);
            w->dtpFrom->setFocus();
            QTest::keyClick(w->dtpFrom, Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget(), w->dtpTo);
        }
        w->close();
    }
}
