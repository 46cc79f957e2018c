// The settings window from the launcher: the Explorer's favourites and style, and Apply.
#include "core/Settings.h"
#include "core/db/Connections.h"
#include "core/ui/frmOptions.h"
#include "shell/explorer/ExplorerLists.h"
#include "shell/explorer/frmExplorer.h"
#include "shell/mainwindow/frmMDIMain.h"
#include "support/TestEnv.h"

#include <QComboBox>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>

class SettingsWindowTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        shell::registerShell();
        main_ = std::make_unique<frmMDIMain>();
        main_->show();
    }
    void TearDown() override
    {
        main_.reset();
        sdtest::DbTest::TearDown();
    }
    frmOptions* open()
    {
        main_->explorer()->FillListBox(true, true, "ApplicationSettings");
        for (QMdiSubWindow* sub : main_->mdiArea->subWindowList())
            if (auto* w = qobject_cast<frmOptions*>(sub->widget()))
                return w;
        return nullptr;
    }
    QListWidgetItem* entry(frmOptions* w, const QString& text)
    {
        const auto found = w->lstFavourites->findItems(text, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }
    QString setting(const char* key) { return mdlMain::AppSetting(db(), key, false, QString()); }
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
    favourites.removeAll("Items");
    favourites << "Trial Balance";
    EXPECT_EQ(setting("FAVOURITES"), favourites.join(','));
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
    EXPECT_EQ(w->lstFavourites->item(favourites.size() - 1)->text(), "Trial Balance");
    EXPECT_EQ(w->cboSkin->currentIndex(), 0);

    // More favourites than the setting keeps: told, and the stored ones stay.
    for (int i = 0; i < w->lstFavourites->count(); ++i)
        w->lstFavourites->item(i)->setCheckState(Qt::Checked);
    w->cboSkin->setCurrentIndex(2);
    ASSERT_GE(w->favouritesText().size(), 800);
    w->cmdApply->click();
    EXPECT_TRUE(msgs().saw("The favourites are too many to keep"));
    EXPECT_EQ(setting("FAVOURITES"), favourites.join(','));
    EXPECT_EQ(setting("EXPLORERSKININDEX"), "3");
}
