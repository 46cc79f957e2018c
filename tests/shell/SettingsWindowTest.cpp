// The settings window from the launcher: the Explorer's favourites and style, the company's
// switches from the keyboard, and Apply.
#include "core/AppState.h"
#include "core/Settings.h"
#include "core/db/Connections.h"
#include "shell/explorer/ExplorerLists.h"
#include "shell/explorer/frmExplorer.h"
#include "shell/mainwindow/frmMDIMain.h"
#include "shell/pickers/frmLedgerSubWindow.h"
#include "shell/pickers/frmSubWindow.h"
#include "shell/settings/frmOptions.h"
#include "books/window/frmReceipt.h"
#include "books/window/frmVoucherType.h"
#include "support/TestEnv.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

// Drives the settings window inside a real main window, mostly by key presses, and checks each
// Apply in several places: the stored settings, the running program's state, the Explorer's lists
// and the pickers. Each test gets its own main window over the test database, and open() reaches
// the settings through the Explorer as a user would. Key presses go to whatever control has the
// focus, so the longer tests first make the main window active and wait for the focus to arrive.
class SettingsWindowTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        // A failed assertion or a skip in the base SetUp merely returns from it, so it has to be
        // looked for here. Otherwise the main window would be built without a usable database.
        if (HasFatalFailure() || IsSkipped())
            return;
        shell::registerShell();
        main_ = std::make_unique<frmMDIMain>();
        main_->show();
    }
    void TearDown() override
    {
        // The windows are destroyed while the database of the base fixture is still there.
        main_.reset();
        sdtest::DbTest::TearDown();
    }
    frmOptions* open()
    {
        // Goes through the Explorer's own command. Called while the settings are already open it
        // gives back the same window, which the keyboard test relies on. The result is null if no
        // settings window came up.
        main_->explorer()->FillListBox(true, true, "ApplicationSettings");
        for (QMdiSubWindow* sub : main_->mdiArea->subWindowList())
            if (auto* w = qobject_cast<frmOptions*>(sub->widget()))
                return w;
        return nullptr;
    }
    QListWidgetItem* entry(frmOptions* w, const QString& text)
    {
        // The match is on the whole text, so an entry whose name merely contains it is not taken.
        // An absent entry gives null.
        const auto found = w->lstFavourites->findItems(text, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }
    QString setting(const char* key) { return mdlMain::AppSetting(db(), key, false, QString()); }
    // A key as the user presses it: to the control with the focus.
    void press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // The focus is read anew for each key because the key before may have moved it. The
        // assertion leaves just this helper: the test is marked failed but goes on.
        QWidget* f = QApplication::focusWidget();
        ASSERT_TRUE(f);
        QTest::keyClick(f, Qt::Key(key), mods);
    }
    QWidget* focus() { return QApplication::focusWidget(); }
    QCheckBox* box(frmOptions* w, const char* key)
    {
        // A switch's box is named "chk" followed by its setting key, so one string such as
        // BLNAGENT serves both here and in setting(). A wrong key gives null.
        return w->findChild<QCheckBox*>(QStringLiteral("chk") + QString::fromLatin1(key));
    }
    std::unique_ptr<frmMDIMain> main_;
};
SD_DB_TEST_SUITE(SettingsWindowTest);

TEST_P(SettingsWindowTest, ApplyKeepsTheTickedFavouritesInOrderAndTheStyleAndShowsTheExplorerAnew)
{
    frmOptions* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Application Settings");
    QStringList favourites = QString::fromLatin1(shell::kDefaultFavourites).split(',');
    ASSERT_GT(w->lstFavourites->count(), favourites.size());
    // The favourites stand at the top of the list, ticked and in their stored order, with the
    // other entries below them.
    for (int i = 0; i < favourites.size(); ++i) {
        EXPECT_EQ(w->lstFavourites->item(i)->text(), favourites[i]);
        EXPECT_EQ(w->lstFavourites->item(i)->checkState(), Qt::Checked);
    }
    ASSERT_TRUE(entry(w, "Trial Balance"));
    EXPECT_EQ(entry(w, "Trial Balance")->checkState(), Qt::Unchecked);

    entry(w, "Items")->setCheckState(Qt::Unchecked);
    entry(w, "Trial Balance")->setCheckState(Qt::Checked);
    w->cboSkin->setCurrentIndex(0);  // classic with tiles
    w->cmdApply->click();
    // The expected text follows the order of the list: Items drops out of its place, and Trial
    // Balance, which stood below the defaults, comes last.
    favourites.removeAll("Items");
    favourites << "Trial Balance";
    EXPECT_EQ(setting("FAVOURITES"), favourites.join(','));
    // The stored style is one more than the row of the combo box: row 0 is kept as 1, and row 2
    // further down as 3.
    EXPECT_EQ(setting("EXPLORERSKININDEX"), "1");
    frmExplorer* ex = main_->explorer();
    EXPECT_EQ(ex->SkinID, 1);
    EXPECT_TRUE(ex->msgMetro->isVisibleTo(ex));  // the tiles of the classic style
    EXPECT_EQ(ex->lists().favourites.shown(), favourites);
    EXPECT_EQ(ex->listTitle(), "StoreDesk");  // back on the top-level list
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblUserLog WHERE FormName = 'frmOptions'").toInt(), 1);

    // Opened again it shows what was applied.
    w->close();
    w = open();
    ASSERT_TRUE(w);
    // One favourite went and one came, so the count is unchanged and the last favourite's row is
    // size - 1. Trial Balance has moved up there from below the defaults.
    EXPECT_EQ(w->lstFavourites->item(favourites.size() - 1)->text(), "Trial Balance");
    EXPECT_EQ(w->cboSkin->currentIndex(), 0);

    // More favourites than the setting keeps: told, and the stored ones stay.
    for (int i = 0; i < w->lstFavourites->count(); ++i)
        w->lstFavourites->item(i)->setCheckState(Qt::Checked);
    w->cboSkin->setCurrentIndex(2);
    // Guards the premise of this step: with a shorter list the refusal might not come, and the
    // checks below would test nothing.
    ASSERT_GE(w->favouritesText().size(), 800);
    w->cmdApply->click();
    EXPECT_TRUE(msgs().saw("The favourites are too many to keep"));
    EXPECT_EQ(setting("FAVOURITES"), favourites.join(','));
    // The refusal concerns the favourites alone. The style chosen for the same Apply is stored,
    // row 2 as 3.
    EXPECT_EQ(setting("EXPLORERSKININDEX"), "3");
}

TEST_P(SettingsWindowTest, TheCompanySwitchesAreSetByKeyboardAndTheirListsFollow)
{
    // The item picker is loaded first and the row then written straight to the database, so the
    // picker cannot know it. Finding item 9001 after Apply therefore proves that the picker read
    // its rows again. The party picker is tested in the same way.
    frmSubWindow::instance().cmdREfresh_Click();
    db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName) VALUES (9001, '0NEW', 'Typed in elsewhere')");
    ASSERT_FALSE(frmSubWindow::instance().FindRow(9001)) << "not there before the reload";
    frmLedgerSubWindow& parties = frmLedgerSubWindow::instance();
    db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID, GroupName) "
              "VALUES (9001, '0 NEW CUSTOMER', '0 NEW CUSTOMER', 10, '0')");
    // A party's row carries its ledger ID followed by "Key", so the new ledger is looked for as
    // 9001Key.
    auto partyShown = [&] {
        for (int i = 0; i < parties.lsvSupList->topLevelItemCount(); ++i)
            if (parties.lsvSupList->topLevelItem(i)->data(0, Qt::UserRole).toString() == "9001Key")
                return true;
        return false;
    };
    ASSERT_FALSE(partyShown());
    frmOptions* w = open();
    ASSERT_TRUE(w);
    // Qt gives the keyboard focus to a control of the active window, and it may arrive late.
    // Without the activation and the wait the first keys could go nowhere.
    QApplication::setActiveWindow(main_.get());
    w->cboSkin->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return focus() == w->cboSkin; }, 5000));
    EXPECT_FALSE(w->changed());
    ASSERT_TRUE(main_->findChild<QAction*>("mnuLabelPrinting"));
    EXPECT_FALSE(main_->findChild<QAction*>("mnuLabelPrinting")->isVisible()) << "until it is switched on";

    // Enter moves on (through the favourites too), Space ticks.
    press(Qt::Key_Return);
    EXPECT_EQ(focus(), w->lstFavourites);
    press(Qt::Key_Return);
    EXPECT_EQ(focus(), box(w, "BLNBATCHCODE"));
    press(Qt::Key_Space);
    press(Qt::Key_Return);
    EXPECT_EQ(focus(), box(w, "BLNEXPIRY"));
    press(Qt::Key_Space);
    press(Qt::Key_Return);  // expiry by day stays off
    press(Qt::Key_Tab);     // bill-wise ageing stays off
    press(Qt::Key_Return);
    EXPECT_EQ(focus(), box(w, "BLNPRICELIST"));
    press(Qt::Key_Space);
    press(Qt::Key_Return);
    // The focus is not checked at this box. That the Space landed on it shows in the stored
    // BLNAGENT below.
    press(Qt::Key_Space);  // agents
    press(Qt::Key_Return);
    EXPECT_EQ(focus(), box(w, "BLNLABELPRINTING"));
    press(Qt::Key_Space);
    press(Qt::Key_Return);
    EXPECT_EQ(focus(), w->cboCostRate);
    // Two steps down end on the entry stored as 2, and the single step up in the next combo box
    // ends on the one stored as 0.
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(focus(), w->cboDayBookFormat);
    press(Qt::Key_Up);
    press(Qt::Key_Return);
    // The focus may be reported for the spin box or for the editor inside it, and either will do.
    ASSERT_TRUE(w->txtBarcodeLabels->isAncestorOf(focus()) || focus() == w->txtBarcodeLabels);
    press(Qt::Key_3);
    press(Qt::Key_Return);
    EXPECT_EQ(focus(), w->cmdApply);
    EXPECT_TRUE(w->changed());
    press(Qt::Key_Return);

    EXPECT_EQ(setting("BLNBATCHCODE"), "1");
    EXPECT_EQ(setting("BLNEXPIRY"), "1");
    // A box passed over without Space reads back empty, not as 0.
    EXPECT_EQ(setting("BLNEXPIRYDATEWISE"), "");
    EXPECT_EQ(setting("BLNBILLWISEAGEING"), "");
    EXPECT_EQ(setting("BLNPRICELIST"), "1");
    EXPECT_EQ(setting("BLNAGENT"), "1");
    EXPECT_EQ(setting("IntAdvancedCostRateSettings"), "2");
    EXPECT_EQ(w->cboCostRate->currentText(), "Include Tax for CRate , Exclude BillExp for SRate");
    EXPECT_EQ(setting("BLNDAYBOOKFORMAT"), "0");
    EXPECT_EQ(w->cboDayBookFormat->currentText(), "CashBook format");
    EXPECT_EQ(setting("BARCODELABELS"), "3");
    // The running program has its own copy of the switches, so Apply has to bring these up to date
    // as well as the stored settings.
    EXPECT_TRUE(AppState.gblnBatchCode && AppState.gblnExpiry && AppState.gblnPriceList && AppState.gblnAgent);
    EXPECT_EQ(AppState.gintAdvancedCostRate, 2);
    // Apply leaves the window open and takes the present values as the new starting point, so
    // Escape would have nothing to ask about now.
    EXPECT_FALSE(w->changed());
    const shell::ExplorerLists& lists = main_->explorer()->lists();
    EXPECT_EQ(setting("BLNLABELPRINTING"), "1");
    EXPECT_TRUE(lists.tools.shown().contains("BarCode Manager"));
    EXPECT_TRUE(lists.tools.shown().contains("LabelPrinting"));
    const QAction* labelMenu = main_->findChild<QAction*>("mnuLabelPrinting");
    ASSERT_TRUE(labelMenu);
    EXPECT_TRUE(labelMenu->isVisible()) << "Label Printing is in the Tools menu";
    EXPECT_TRUE(lists.masters.shown().contains("Agent"));
    EXPECT_TRUE(lists.masters.shown().contains("PriceList"));
    EXPECT_TRUE(frmSubWindow::instance().FindRow(9001)) << "the item picker read its rows again";
    EXPECT_TRUE(partyShown()) << "and the party picker";

    // Alt with a caption's letter ticks its box. Escape asks before dropping a change; No keeps
    // the window, Yes lets it go.
    press(Qt::Key_N, Qt::AltModifier);
    // The box was ticked and applied, so the shortcut clears it. Qt answers a button's shortcut
    // with an animated click that takes effect a moment later, hence the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !box(w, "BLNAGENT")->isChecked(); }, 5000));
    EXPECT_EQ(open(), w);
    EXPECT_FALSE(box(w, "BLNAGENT")->isChecked()) << "opened again, it keeps the change";
    box(w, "BLNAGENT")->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return focus() == box(w, "BLNAGENT"); }, 5000));
    // Closing may delete the subwindow. The guarded pointer then turns null, where a plain one
    // would dangle in the checks below.
    QPointer<QMdiSubWindow> sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_TRUE(sub);
    // The answer is queued before the key, because the question is asked and answered while the
    // key press is being handled.
    msgs().answers.push_back(sd::MsgResult::No);
    press(Qt::Key_Escape);
    ASSERT_TRUE(msgs().saw("The settings were changed and not applied."));
    // With No as the default, a hasty Enter keeps the window and the change.
    EXPECT_EQ(msgs().messages.back().defaultButton, sd::MsgResult::No);
    ASSERT_TRUE(sub && sub->isVisible());
    msgs().answers.push_back(sd::MsgResult::Yes);
    press(Qt::Key_Escape);
    // Lets any closing left to the event loop finish. Afterwards the subwindow may be either
    // deleted or just hidden.
    QTest::qWait(0);
    EXPECT_TRUE(!sub || !sub->isVisible());
    // The dropped change never reached the database: the value is still the one from the earlier
    // Apply.
    EXPECT_EQ(setting("BLNAGENT"), "1");
}

// The list of voucher types: Alt+T reaches it, and Enter (as a double click) opens the chosen
// type in the voucher-type editor; what the editor saves shows when the list is come back to.
TEST_P(SettingsWindowTest, AVoucherTypeOfTheListOpensInItsEditor)
{
    // SetUp registers the shell's windows. The voucher-type editor belongs to the books and needs
    // its own registration before Enter can open it.
    books::registerWindows();
    frmOptions* w = open();
    ASSERT_TRUE(w);
    QApplication::setActiveWindow(main_.get());
    w->cboSkin->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return focus() == w->cboSkin; }, 5000));
    press(Qt::Key_T, Qt::AltModifier);
    ASSERT_EQ(focus(), w->lvwVoucherTypes);
    // The row is found by name, so the test does not depend on the order of the types.
    QTreeWidgetItem* sales = nullptr;
    for (int i = 0; i < w->lvwVoucherTypes->topLevelItemCount(); ++i)
        if (w->lvwVoucherTypes->topLevelItem(i)->text(0) == "Petty Sales")
            sales = w->lvwVoucherTypes->topLevelItem(i);
    ASSERT_TRUE(sales) << "the company's voucher types are listed";
    EXPECT_EQ(sales->text(2), "Active");
    w->lvwVoucherTypes->setCurrentItem(sales);
    press(Qt::Key_Return);
    frmVoucherType* editor = nullptr;
    // A hidden subwindow can still be in the list, so just a visible editor counts as opened.
    for (QMdiSubWindow* sub : main_->mdiArea->subWindowList())
        if (auto* e = qobject_cast<frmVoucherType*>(sub->widget()); e && sub->isVisible())
            editor = e;
    ASSERT_TRUE(editor) << "Enter opens the editor";
    EXPECT_EQ(editor->txtVchType->text(), "Petty Sales");

    // Made inactive elsewhere, the list shows it once it has the focus again.
    db().exec("UPDATE tblVchType SET ActiveStatus = 0 WHERE VchType = 'Petty Sales'");
    // The list reads its rows again when it gains the focus, so the focus is first put elsewhere.
    // Setting it on a control that already has it would trigger nothing.
    w->cboSkin->setFocus();
    w->lvwVoucherTypes->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return focus() == w->lvwVoucherTypes; }, 5000));
    // The reread may have replaced the rows, so the item found earlier is not used again. The
    // current item is asked for instead.
    ASSERT_TRUE(w->lvwVoucherTypes->currentItem());
    EXPECT_EQ(w->lvwVoucherTypes->currentItem()->text(0), "Petty Sales") << "the chosen type stays chosen";
    EXPECT_EQ(w->lvwVoucherTypes->currentItem()->text(2), "De Active");
}
