// The Explorer inside the main window: its lists, favourites, the keys that open and go back,
// and the launcher opening windows through the registry.
#include "companydb/Backup.h"
#include "core/AppState.h"
#include "platform/AppPaths.h"
#include "core/Settings.h"
#include "core/ui/WindowRegistry.h"
#include "core/users/Permission.h"
#include "shell/explorer/frmExplorer.h"
#include "shell/mainwindow/SiblingPrograms.h"
#include "shell/mainwindow/frmMDIMain.h"
#include "shell/pickers/frmLedgerSubWindow.h"
#include "shell/pickers/frmSubWindow.h"
#include "support/TestEnv.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

// Stands in for the sales window: records what the launcher asked and answers as told.
struct SalesDouble {
    // Requests in the order they came. A refused request is kept too, because it is stored before
    // the refusal is looked at.
    std::vector<sd::OpenRequest> requests;
    bool refuse = false;
    SalesDouble()
    {
        // The registered function holds a pointer to this object, so it may be called only while
        // the object lives. The destructor therefore has to replace it.
        sd::registerWindow(QStringLiteral("frmEasySales"), [this](const sd::OpenRequest& r) -> QWidget* {
            requests.push_back(r);
            if (refuse)
                return nullptr;
            // The widget is made without a parent, so it belongs to whoever asked for it. Its
            // title carries the voucher type, which lets a test tell from the active sub-window
            // which request produced it.
            auto* w = new QWidget;
            w->setObjectName(QStringLiteral("frmEasySales"));
            w->setWindowTitle(r.vchType);
            return w;
        });
    }
    ~SalesDouble()
    {
        // Registers the same class name again with a function that captures nothing and answers
        // null, so a later request does not reach the destroyed object.
        sd::registerWindow(QStringLiteral("frmEasySales"), [](const sd::OpenRequest&) -> QWidget* { return nullptr; });
    }
};

}  // namespace

// Builds a new main window for each test on top of the database environment, and reaches the
// Explorer through that window. The tests call the launcher directly or send it keys, then look at
// the shown entries, the recorded messages and the sub-windows of the work area. They are
// parameterised, so each one runs once for each parameter the suite is given.
class ExplorerTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        // A fatal failure or a skip in the base SetUp only returns from that function. Without
        // this check the main window would be built on an environment that was never made ready.
        if (HasFatalFailure() || IsSkipped())
            return;
        shell::registerShell();
        // This prompt returns no value at once, so a missing right stays refused and no dialog
        // waits for input in the middle of a test.
        previousPrompt_ = mdlControlManager::setAuthorisePrompt([](const QString&) { return std::nullopt; });
        main_ = std::make_unique<frmMDIMain>();
        main_->show();
    }
    void TearDown() override
    {
        // The window goes first, while the environment it was built on is still up.
        main_.reset();
        mdlControlManager::setAuthorisePrompt(previousPrompt_);
        sdtest::DbTest::TearDown();
    }
    frmExplorer& ex() { return *main_->explorer(); }
    QTreeWidget* list() { return ex().lsvExplorer; }
    void select(const QString& text)
    {
        // The text must match one entry exactly. The assertion leaves only this helper: if the
        // entry is missing or doubled the test is marked as failed, but the caller carries on with
        // the old selection.
        const auto found = list()->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        list()->setCurrentItem(found.first());
    }
    // Rights are a string of a name in capitals, an equals sign, nine digits and a semicolon, as
    // in "SALESCASH=100000000;". The empty string grants nothing. The admin flag is turned off as
    // well, so that the rights string decides.
    void asClerk(const QString& rights)
    {
        AppState.gblnAdminUser = false;
        AppState.gstrUserName = QStringLiteral("CLERK");
        AppState.gstrUserRights = rights;
    }
    int children() const
    {
        // The Explorer may itself be a sub-window of the work area, so it is left out. Each other
        // window adds one, as the comparison counts as 0 or 1.
        int n = 0;
        for (QMdiSubWindow* s : main_->mdiArea->subWindowList())
            n += s->widget() != main_->explorer();
        return n;
    }

    std::unique_ptr<frmMDIMain> main_;
    // The prompt found in SetUp, put back in TearDown because the setting outlives the main
    // window.
    mdlControlManager::AuthorisePrompt previousPrompt_;
};
SD_DB_TEST_SUITE(ExplorerTest);

TEST_P(ExplorerTest, FavouritesDefaultToTheFixedListInOrder)
{
    const QStringList shown = ex().shownEntries();
    const QStringList expected = QString::fromLatin1(shell::kDefaultFavourites).split(QLatin1Char(','));
    EXPECT_EQ(shown, expected);
    // The comparison above follows whatever the constant holds. The size and both ends are written
    // out here so that a change to the constant itself is noticed.
    EXPECT_EQ(shown.size(), 31);
    EXPECT_EQ(shown.first(), QStringLiteral("Create Company"));
    EXPECT_EQ(shown.last(), QStringLiteral("Backup Database"));
    EXPECT_EQ(ex().selectedEntry(), QStringLiteral("Create Company"));

    // The value is a comma-separated list, and the Explorer shows it after InitExplorer, in the
    // order written.
    mdlMain::AppSetting(db(), QStringLiteral("FAVOURITES"), true, QStringLiteral("Sales,Receipt,Items"));
    ex().InitExplorer();
    EXPECT_EQ(ex().shownEntries(), (QStringList{"Sales", "Receipt", "Items"}));
}

TEST_P(ExplorerTest, InactiveVoucherTypeIsInNeitherTheListNorTheMenu)
{
    db().exec(QStringLiteral("UPDATE tblVchType SET Description = 'Cash Sale' WHERE VchType = 'Sales Cash'"));
    db().exec(QStringLiteral("UPDATE tblVchType SET ActiveStatus = 0 WHERE VchType = 'Sales Credit'"));
    // With no description the entry is shown under its bare name, where the described one above
    // becomes "Sales Cash (Cash Sale)". Sort order 0 is what brings it to the top of the list.
    db().exec(QStringLiteral("INSERT INTO tblVchType (VchTypeID, VchType, ParentID, Description, ActiveStatus, SortOrder) "
                             "VALUES (5001, 'Counter Sale', 'Sales', NULL, 1, 0)"));
    // The rows were changed after SetUp built the main window, so both the Explorer and the menu
    // are refreshed before the checks.
    ex().InitExplorer();
    main_->ApplyExplorerVisibility();
    // The last argument may name a group or an entry. A group such as "Transactions" fills the
    // list, while an entry name opens its window, as later tests do.
    ex().FillListBox(true, true, QStringLiteral("Transactions"));
    const QStringList shown = ex().shownEntries();
    EXPECT_TRUE(shown.contains(QStringLiteral("Sales Cash (Cash Sale)")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Counter Sale")));
    // The list is searched for whole entries, so "Sales" is not found merely because "Sales Cash
    // (Cash Sale)" starts with it.
    EXPECT_TRUE(shown.contains(QStringLiteral("Sales")));
    EXPECT_FALSE(shown.contains(QStringLiteral("Sales Credit")));
    EXPECT_EQ(shown.indexOf(QStringLiteral("Counter Sale")), 0);  // at its sort order
    EXPECT_TRUE(main_->command(QStringLiteral("SalesCash"))->isVisible());
    EXPECT_FALSE(main_->command(QStringLiteral("SalesCredit"))->isVisible());
    EXPECT_TRUE(main_->command(QStringLiteral("mnuCounterBilling"))->isVisible());
}

TEST_P(ExplorerTest, SwitchesHideMastersAndToolsWithTheirMenus)
{
    // The switches come from two places: flags in AppState and a stored setting. Each one must act
    // on the list and on the menu command alike. "Group Items" is expected to be hidden without
    // any switch being set here.
    AppState.gblnSMS = false;
    AppState.gblnAgent = true;
    mdlMain::AppSetting(db(), QStringLiteral("BLNPRICELIST"), true, QStringLiteral("1"));
    ex().InitExplorer();
    main_->ApplyExplorerVisibility();
    ex().FillListBox(true, true, QStringLiteral("Masters"));
    const QStringList masters = ex().shownEntries();
    EXPECT_TRUE(masters.contains(QStringLiteral("PriceList")));
    EXPECT_TRUE(masters.contains(QStringLiteral("Agent")));
    EXPECT_FALSE(masters.contains(QStringLiteral("SmsScheme")));
    EXPECT_FALSE(masters.contains(QStringLiteral("Group Items")));
    EXPECT_TRUE(main_->command(QStringLiteral("mnupriceList"))->isVisible());
    EXPECT_FALSE(main_->command(QStringLiteral("mnuSMSScheme"))->isVisible());
    EXPECT_FALSE(main_->command(QStringLiteral("mnuItemgroup"))->isVisible());
    ex().FillListBox(true, true, QStringLiteral("Tools"));
    EXPECT_FALSE(ex().shownEntries().contains(QStringLiteral("SMS Sender")));
    EXPECT_FALSE(main_->command(QStringLiteral("mnuSMSque"))->isVisible());
}

TEST_P(ExplorerTest, SalesCashChecksTheRightAndOpensTheSalesWindowInTheWorkArea)
{
    SalesDouble sales;
    // The description changes the shown text, so the launcher has to find the key "SalesCash" from
    // "Sales Cash (Cash Sale)".
    db().exec(QStringLiteral("UPDATE tblVchType SET Description = 'Cash Sale' WHERE VchType = 'Sales Cash'"));
    ex().InitExplorer();

    // A clerk without the right: refused, the window never asked.
    asClerk(QString());
    ex().FillListBox(true, true, QStringLiteral("Sales Cash (Cash Sale)"));
    EXPECT_TRUE(sales.requests.empty());
    EXPECT_FALSE(msgs().messages.empty());
    EXPECT_EQ(children(), 0);

    // With the right of "SalesCash" (not of "Sales") it opens, as the parent kind's window.
    asClerk(QStringLiteral("SALESCASH=100000000;"));
    ex().FillListBox(true, true, QStringLiteral("Sales Cash (Cash Sale)"));
    // The size is asserted, not just expected, because the lines below index into the vector.
    ASSERT_EQ(sales.requests.size(), 1u);
    EXPECT_EQ(sales.requests[0].windowClass, QStringLiteral("frmEasySales"));
    EXPECT_EQ(sales.requests[0].vchType, QStringLiteral("SalesCash"));
    EXPECT_FALSE(sales.requests[0].editMode);
    EXPECT_EQ(sales.requests[0].id, 0);
    EXPECT_EQ(children(), 1);
    EXPECT_EQ(main_->mdiArea->activeSubWindow()->widget()->windowTitle(), QStringLiteral("SalesCash"));

    // LoadWindow said no: nothing is added.
    sales.refuse = true;
    // The bare key is accepted as well as the shown text. The second request proves that the
    // window was asked for, so the unchanged count comes from its null answer and not from a
    // missing right.
    ex().FillListBox(true, true, QStringLiteral("SalesCash"));
    EXPECT_EQ(sales.requests.size(), 2u);
    EXPECT_EQ(children(), 1);
}

TEST_P(ExplorerTest, TypingAnEntryAndEnterOpensIt)
{
    SalesDouble sales;
    ex().FillListBox(true, true, QStringLiteral("Transactions"));
    list()->setFocus();
    // The typed text is a prefix of both "Sales Cash" and "Sales Credit", and the selection must
    // land on the first of these.
    QTest::keyClicks(list(), QStringLiteral("Sales C"));
    EXPECT_EQ(ex().selectedEntry(), QStringLiteral("Sales Cash"));
    QTest::keyClick(list(), Qt::Key_Return);
    ASSERT_EQ(sales.requests.size(), 1u);
    EXPECT_EQ(sales.requests[0].vchType, QStringLiteral("SalesCash"));
}

TEST_P(ExplorerTest, EscapeStepsBackToTheEntrysGroup)
{
    ex().FillListBox(true, true, QStringLiteral("Transactions"));
    EXPECT_EQ(ex().listTitle(), QStringLiteral("Transactions"));
    select(QStringLiteral("Receipt"));
    QTest::keyClick(list(), Qt::Key_Escape);
    // Going back shows the top list, titled "StoreDesk", with the group of the entry selected.
    EXPECT_EQ(ex().listTitle(), QStringLiteral("StoreDesk"));
    EXPECT_EQ(ex().selectedEntry(), QStringLiteral("Transactions"));
    // A second back on a group entry does nothing.
    QTest::keyClick(list(), Qt::Key_Backspace);
    EXPECT_EQ(ex().selectedEntry(), QStringLiteral("Transactions"));

    // "End Of Year" is listed under "Settings" but belongs to "Accounts". Going back follows the
    // entry's own group, not the list it was picked from.
    ex().FillListBox(true, true, QStringLiteral("Settings"));
    select(QStringLiteral("End Of Year"));
    QTest::keyClick(list(), Qt::Key_Escape);
    EXPECT_EQ(ex().selectedEntry(), QStringLiteral("Accounts"));

    // From the favourites an entry goes back to its own group.
    ex().InitExplorer();
    select(QStringLiteral("Day Book"));
    QTest::keyClick(list(), Qt::Key_Backspace);
    EXPECT_EQ(ex().selectedEntry(), QStringLiteral("Accounts"));

    // Enter on a group shows its entries with the first selected.
    select(QStringLiteral("Reports"));
    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_EQ(ex().selectedEntry(), QStringLiteral("Stock Reports"));
}

TEST_P(ExplorerTest, AWindowOfALaterVersionIsNamedPlainly)
{
    ex().FillListBox(true, true, QStringLiteral("Purchase"));
    EXPECT_EQ(msgs().last(), QStringLiteral("The Purchase window is not available in this version."));
    ex().FillListBox(true, true, QStringLiteral("Trial Balance"));
    EXPECT_EQ(msgs().last(), QStringLiteral("The Trial Balance window is not available in this version."));
    EXPECT_EQ(children(), 0);
    // A key that names nothing does nothing.
    msgs().clear();
    ex().FillListBox(true, true, QStringLiteral("Manufacturer"));
    ex().FillListBox(true, true, QStringLiteral("CounterBilling"));
    EXPECT_TRUE(msgs().messages.empty());
}

TEST_P(ExplorerTest, ShellWindowsOpenOnceInTheWorkArea)
{
    // The shown name and the key mean the same window, so the second call must not add another.
    ex().FillListBox(true, true, QStringLiteral("Version History"));
    ex().FillListBox(true, true, QStringLiteral("VersionHistory"));
    EXPECT_EQ(children(), 1);
    EXPECT_EQ(main_->mdiArea->activeSubWindow()->widget()->objectName(), QStringLiteral("frmVersionHistory"));
}

TEST_P(ExplorerTest, BackupAndCommandWindowCheckTheRight)
{
    std::vector<QStringList> started;
    // Records the program followed by its arguments and reports success, so nothing is really
    // launched.
    auto previous = shell::siblings::setStarter([&](const QString& program, const QStringList& args) {
        started.push_back(QStringList{program} + args);
        return true;
    });
    // Lists the backup folder afresh on each call, so the same check serves before and after a
    // backup.
    auto backups = [] { return companydb::BackupsOf(sd::paths::backup(), QStringLiteral("TESTCO"), false); };
    AppState.gstrServerName = QStringLiteral("SHOPSERVER");

    int consoles = 0;
    // Counts how often the window is asked for. The null answer means that none is opened.
    sd::registerWindow(QStringLiteral("frmCommandWindow"), [&](const sd::OpenRequest&) -> QWidget* {
        ++consoles;
        return nullptr;
    });
    // A right to sales alone opens neither entry: no backup appears and the command window is
    // never asked for.
    asClerk(QStringLiteral("SALES=111111111;"));
    ex().FillListBox(true, true, QStringLiteral("Backup Database"));
    EXPECT_TRUE(backups().isEmpty());
    msgs().clear();
    ex().FillListBox(true, true, QStringLiteral("Command Window"));
    EXPECT_EQ(consoles, 0);
    EXPECT_FALSE(msgs().messages.empty());
    // The grant is the second of the nine digits here, while for the backup below it is the first.
    asClerk(QStringLiteral("COMMANDWINDOW=010000000;"));
    ex().FillListBox(true, true, QStringLiteral("Command Window"));
    EXPECT_EQ(consoles, 1);
    // The earlier function refers to the local counter, so it is replaced before the counter goes
    // out of scope.
    sd::registerWindow(QStringLiteral("frmCommandWindow"), [](const sd::OpenRequest&) -> QWidget* { return nullptr; });

    asClerk(QStringLiteral("BACKUPDATABASE=100000000;"));
    msgs().clear();
    ex().FillListBox(true, true, QStringLiteral("Backup Database"));
    ASSERT_EQ(backups().size(), 1);
    // The message must give the very path that the folder listing returns. The backup is also made
    // without starting another program.
    EXPECT_TRUE(msgs().saw(QStringLiteral("The company TESTCO was backed up to\n") + backups().at(0))) << msgs().last().toStdString();
    EXPECT_TRUE(started.empty());

    // No program set: a plain message.
    started.clear();
    msgs().clear();
    ex().FillListBox(true, true, QStringLiteral("Calculator"));
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(msgs().saw(QStringLiteral("Calculator is not available on this computer")));
    // The starter refers to the local list, so the previous one is put back before the test ends.
    shell::siblings::setStarter(previous);
}

TEST_P(ExplorerTest, SkinCommandsReachTheLauncher)
{
    SalesDouble sales;
    // Commands are numbers passed as text: "12" shows a group, "1" opens a window, and "23" only
    // gives a message with its own number.
    ex().RunSkinCommand(QStringLiteral("12"));
    EXPECT_EQ(ex().listTitle(), QStringLiteral("Transactions"));
    ex().RunSkinCommand(QStringLiteral("1"));
    ASSERT_EQ(sales.requests.size(), 1u);
    EXPECT_EQ(sales.requests[0].vchType, QStringLiteral("Sales"));
    msgs().clear();
    ex().RunSkinCommand(QStringLiteral("23"));
    EXPECT_EQ(msgs().last(), QStringLiteral("23"));
}

TEST_P(ExplorerTest, TilesSixToARowWithSkinOne)
{
    mdlMain::AppSetting(db(), QStringLiteral("EXPLORERSKININDEX"), true, QStringLiteral("1"));
    // The stored skin is applied by ScreenSet, so it is called after each change and before the
    // list is filled.
    ex().ScreenSet();
    ex().FillListBox(true, true, QStringLiteral("Analysis"));  // ten entries
    // Asks whether the tiles would show within the Explorer, whatever the state of the windows
    // around it.
    EXPECT_TRUE(ex().msgMetro->isVisibleTo(&ex()));
    // Ten entries at six to a row fill one row and leave four for a second.
    EXPECT_EQ(ex().msgMetro->rowCount(), 2);
    EXPECT_EQ(ex().msgMetro->columnCount(), 6);
    mdlMain::AppSetting(db(), QStringLiteral("EXPLORERSKININDEX"), true, QStringLiteral("2"));
    ex().ScreenSet();
    ex().FillListBox(true, true, QStringLiteral("Analysis"));
    EXPECT_FALSE(ex().msgMetro->isVisibleTo(&ex()));
}

TEST_P(ExplorerTest, MenuAndToolbarHandKeysToTheLauncher)
{
    SalesDouble sales;
    // Entries are looked up by their full menu text, including the dots and the ampersand.
    // "Estimate" reaches the same window class as the sales kinds, so one double records all three
    // requests.
    main_->menuEntry(QStringLiteral("Sales Cash..."))->trigger();
    main_->menuEntry(QStringLiteral("&Estimate"))->trigger();
    ASSERT_EQ(sales.requests.size(), 2u);
    EXPECT_EQ(sales.requests[0].vchType, QStringLiteral("SalesCash"));
    EXPECT_EQ(sales.requests[1].vchType, QStringLiteral("Estimate"));
    main_->findChild<QAction*>(QStringLiteral("tblSales"))->trigger();
    ASSERT_EQ(sales.requests.size(), 3u);
    EXPECT_EQ(sales.requests[2].vchType, QStringLiteral("Sales"));

    // "Exit" closes the main window, asking first, even when passed going back.
    msgs().answers.push_back(sd::MsgResult::No);
    ex().FillListBox(false, true, QStringLiteral("Exit"));
    EXPECT_TRUE(msgs().saw(QStringLiteral("Do you Want to Exit StoreDesk")));
    EXPECT_TRUE(main_->isVisible());
}

TEST_P(ExplorerTest, ItemAndCustomerViewsShowThePickersAsBrowsers)
{
    ex().FillListBox(true, true, QStringLiteral("Item View"));
    EXPECT_TRUE(frmSubWindow::instance().isVisible());
    // Opened from the launcher, the picker has no control set to work for.
    EXPECT_EQ(frmSubWindow::instance().FocusControl, nullptr);
    ex().FillListBox(true, true, QStringLiteral("Customer View"));
    EXPECT_TRUE(frmLedgerSubWindow::instance().isVisible());
    EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    // Both pickers are shared single instances that outlive the main window, so they are destroyed
    // here to keep them out of the next test.
    frmSubWindow::destroy();
    frmLedgerSubWindow::destroy();
}
