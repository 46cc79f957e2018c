// The company settings of the settings window without the window: each one read, stored, logged
// and followed by what it brings (AppState, the stock quantities, the notice to the lists).
#include "core/AppState.h"
#include "core/CompanySettings.h"
#include "core/Settings.h"
#include "core/ui/DataNotifier.h"
#include "core/users/Permission.h"
#include "shell/settings/ApplicationSettings.h"
#include "support/TestEnv.h"

#include <QSignalSpy>

namespace opts = shell::settings;

// Fixture for settings tests that run opts::Read and opts::Apply against a test database. Its
// helpers go around the code under test: stored() fetches the raw setting text, logRows() and
// lastLog() look only at log rows of frmOptions, and batchQty() and addMovement() work on the
// stock tables directly. A mistake shared by Read and Apply therefore still shows up.
class ApplicationSettingsTest : public sdtest::DbTest {
protected:
    // With false as third argument AppSetting reads; the tests below pass true to write. A key
    // that was never stored comes back as empty text, which the refused and failed cases rely on.
    QString stored(const char* key) { return mdlMain::AppSetting(db(), key, false, QString()); }
    int logRows() { return db().scalar("SELECT COUNT(*) FROM tblUserLog WHERE FormName = 'frmOptions'").toInt(); }
    // The row with the highest ID is the newest. The result is empty when nothing has been logged,
    // so check it before use unless an earlier Apply is known to have logged.
    std::optional<sd::Row> lastLog()
    {
        return db().first("SELECT Action, TypeofAction, OldData, NewData FROM tblUserLog WHERE FormName = 'frmOptions' "
                          "ORDER BY ID DESC LIMIT 1");
    }
    double batchQty(const QString& batch)
    {
        return db().scalar("SELECT Qty FROM tblStock WHERE BatchUnique = ?", {batch}).toDouble();
    }
    // Writes the movement only and leaves tblStock.Qty to the database triggers. The item is fixed
    // at 9001, so the calling test has to create that item and its batch first.
    void addMovement(int id, const QString& batch, double in, double out)
    {
        db().exec("INSERT INTO tblStockHistory (StockHisId, VchType, RefId, ItemID, QtyIN, QtyOut, BatchUnique) "
                  "VALUES (?, 'Purchase', 1, 9001, ?, ?, ?)",
                  {id, in, out, batch});
    }
};
SD_DB_TEST_SUITE(ApplicationSettingsTest);

// One step of the table below: a change to make, then the traces it must leave in the store, in
// AppState and in the log.
struct SettingCase {
    const char* name;
    std::function<void(opts::ApplicationSettings&)> change;
    const char* key;
    const char* value;                       // as stored
    // Steps whose setting is not checked in AppState simply return true here.
    std::function<bool()> inAppState;        // the loaded state shows it
    const char* logged;                      // what the log row's new data names
};

// The steps build on each other: wanted keeps every earlier change, so each Apply differs from the
// stored state by exactly one setting. That is why the log text of a step names a single setting
// even late in the run.
TEST_P(ApplicationSettingsTest, EachSettingIsStoredLoggedAndLoadedIntoTheProgramsState)
{
    const opts::ApplicationSettings defaults = opts::Read(db());
    EXPECT_EQ(defaults, opts::ApplicationSettings{}) << "a new company stores none of them";
    // Each value has to differ from the default, or Apply would find nothing to log and the counts
    // would fall behind. So the flags are turned on, while the day book format is set to 0.
    const SettingCase cases[] = {
        {"batch codes", [](auto& s) { s.batchCode = true; }, "BLNBATCHCODE", "1", [] { return AppState.gblnBatchCode; },
         "Use Batch Codes : Yes"},
        {"expiry", [](auto& s) { s.expiry = true; }, "BLNEXPIRY", "1", [] { return AppState.gblnExpiry; },
         "Use Expiry Dates : Yes"},
        {"expiry by day", [](auto& s) { s.expiryDateWise = true; }, "BLNEXPIRYDATEWISE", "1",
         [] { return AppState.gblnExpiryDateWise; }, "Expiry Date-wise (day, month and year) : Yes"},
        {"bill-wise ageing", [](auto& s) { s.billwiseAgeing = true; }, "BLNBILLWISEAGEING", "1",
         [] { return AppState.gblnBillwiseAgeing; }, "Bill-wise Ageing : Yes"},
        {"price lists", [](auto& s) { s.priceList = true; }, "BLNPRICELIST", "1", [] { return AppState.gblnPriceList; },
         "Use Price Lists : Yes"},
        {"agents", [](auto& s) { s.agent = true; }, "BLNAGENT", "1", [] { return AppState.gblnAgent; },
         "Use Agents : Yes"},
        {"label printing", [](auto& s) { s.labelPrinting = true; }, "BLNLABELPRINTING", "1", [] { return true; },
         "Use Label Printing : Yes"},
        {"cost rate", [](auto& s) { s.costRate = 2; }, "IntAdvancedCostRateSettings", "2",
         [] { return AppState.gintAdvancedCostRate == 2; }, "Cost Rate : Include Tax for CRate , Exclude BillExp for SRate"},
        {"day book format", [](auto& s) { s.dayBookFormat = 0; }, "BLNDAYBOOKFORMAT", "0", [] { return true; },
         "Day Book Format : CashBook format"},
        {"labels per row", [](auto& s) { s.barcodeLabels = 3; }, "BARCODELABELS", "3", [] { return true; },
         "Bar Code Labels Per Row : 3"},
        {"explorer style", [](auto& s) { s.skin = 1; }, "EXPLORERSKININDEX", "1", [] { return true; },
         "Style : Classic with tiles"},
        {"favourites", [](auto& s) { s.favourites = "Sales,Items"; }, "FAVOURITES", "Sales,Items", [] { return true; },
         "Favourites : Sales,Items"},
    };
    int loads = 0;
    // The hook counts reloads of the company settings. The setter hands back the hook that was
    // there, kept so that it can be restored at the end.
    const auto previousHook = mdlMain::setCompanySettingsLoadedHook([&] { ++loads; });
    // The spy records only what is emitted after it is made, so it must exist before the first
    // Apply.
    QSignalSpy notices(&sd::DataNotifier::instance(), &sd::DataNotifier::tableChanged);
    opts::ApplicationSettings wanted = defaults;
    int applied = 0;
    for (const SettingCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(wanted);
        ASSERT_TRUE(opts::Apply(db(), wanted));
        // One counter serves as the expected number of log rows, state loads and notices, since
        // each effective Apply must cause exactly one of each.
        ++applied;
        EXPECT_EQ(stored(c.key), c.value);
        EXPECT_TRUE(c.inAppState());
        EXPECT_EQ(opts::Read(db()), wanted) << "read back as applied";
        EXPECT_EQ(logRows(), applied) << "one row per Apply";
        const auto log = lastLog();
        ASSERT_TRUE(log);
        EXPECT_EQ(log->text("Action"), "Application Settings");
        EXPECT_EQ(log->text("TypeofAction"), "Update");
        EXPECT_EQ(log->text("NewData"), c.logged) << "only what changed";
        EXPECT_EQ(loads, applied) << "the program's state loaded again (the Explorer rebuilds on it)";
        // Asserted rather than expected, because back() on an empty list would be invalid.
        ASSERT_EQ(notices.size(), applied);
        EXPECT_EQ(notices.back().at(0).toString(), "tblAppSettings");
    }
    // Favourites was the last step and was empty before it, so the old text ends right after the
    // colon and space.
    EXPECT_EQ(lastLog()->text("OldData"), "Favourites : ");

    // Apply with nothing changed stores and logs nothing.
    ASSERT_TRUE(opts::Apply(db(), wanted));
    EXPECT_EQ(logRows(), applied);

    // Two at once: one row naming both, old and new.
    wanted.batchCode = false;
    wanted.barcodeLabels = 5;
    ASSERT_TRUE(opts::Apply(db(), wanted));
    // Both texts list the settings in the same order. Batch codes went from on to off and labels
    // from 3 to 5, while the other settings, still at their changed values, stay out of the row.
    EXPECT_EQ(lastLog()->text("OldData"), "Use Batch Codes : Yes, Bar Code Labels Per Row : 3");
    EXPECT_EQ(lastLog()->text("NewData"), "Use Batch Codes : No, Bar Code Labels Per Row : 5");
    EXPECT_FALSE(AppState.gblnBatchCode);
    // The counting hook refers to the local variable loads, so it must not stay installed after
    // the test returns.
    mdlMain::setCompanySettingsLoadedHook(previousHook);
}

// Stored text can be malformed or out of range, and Read must still give a usable value for it.
// The cases write the raw text directly, without going through Apply.
TEST_P(ApplicationSettingsTest, StoredValuesReadAsTheirUsersReadThem)
{
    struct Stored {
        const char* key;
        const char* value;
        // Returns int for flags too, so that numbers and switches fit in one table.
        std::function<int(const opts::ApplicationSettings&)> read;
        int expected;
    };
    // Leading digits count for the labels, so "3 across" gives 3 and "many" gives 0. Out-of-range
    // choices are pulled to a permitted one: cost rate 7 reads as 3, style 0 as 1. A flag is on
    // when its text amounts to the number 1, so " 1 " and "1.0" are on, while "2" and "yes" are
    // off.
    const Stored cases[] = {
        {"BARCODELABELS", "3 across", [](auto& s) { return s.barcodeLabels; }, 3},
        {"BARCODELABELS", "0", [](auto& s) { return s.barcodeLabels; }, 0},
        {"BARCODELABELS", "many", [](auto& s) { return s.barcodeLabels; }, 0},
        {"BLNDAYBOOKFORMAT", "0", [](auto& s) { return s.dayBookFormat; }, 0},
        {"BLNDAYBOOKFORMAT", "2", [](auto& s) { return s.dayBookFormat; }, 1},
        {"IntAdvancedCostRateSettings", "7", [](auto& s) { return s.costRate; }, 3},
        {"EXPLORERSKININDEX", "0", [](auto& s) { return s.skin; }, 1},
        {"EXPLORERSKININDEX", "x", [](auto& s) { return s.skin; }, 2},
        {"BLNAGENT", " 1 ", [](auto& s) { return int(s.agent); }, 1},
        {"BLNAGENT", "yes", [](auto& s) { return int(s.agent); }, 0},
        {"BLNLABELPRINTING", "1.0", [](auto& s) { return int(s.labelPrinting); }, 1},
        {"BLNLABELPRINTING", "2", [](auto& s) { return int(s.labelPrinting); }, 0},
    };
    for (const Stored& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        mdlMain::AppSetting(db(), c.key, true, c.value);
        EXPECT_EQ(c.read(opts::Read(db())), c.expected);
    }
    // Entries are trimmed and blank ones dropped, including the one after the trailing comma.
    mdlMain::AppSetting(db(), "FAVOURITES", true, " Sales, ,Items ,");
    EXPECT_EQ(opts::Read(db()).favourites, "Sales,Items");

    // An unusable labels-per-row, which label printing refuses, is replaced by the least one.
    opts::ApplicationSettings s = opts::Read(db());
    // The last label text written by the loop was "many", hence the 0. Nothing in s is edited
    // before Apply, yet the store must end up with 1.
    ASSERT_EQ(s.barcodeLabels, 0);
    ASSERT_TRUE(opts::Apply(db(), s));
    EXPECT_EQ(stored("BARCODELABELS"), "1");
}

// The quantity is set wrong on purpose, so a rebuild from tblStockHistory can be told apart from a
// quantity left alone.
TEST_P(ApplicationSettingsTest, TheBatchOptionRebuildsTheBatchesQuantitiesFromTheirMovements)
{
    db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName) VALUES (9001, 'T1', 'Test item')");
    db().exec("INSERT INTO tblStock (ItemID, BatchCode, BatchUnique, Qty) VALUES (9001, 'B1', 'B1@10.00', 0)");
    addMovement(1, "B1@10.00", 10, 0);
    addMovement(2, "B1@10.00", 0, 3);
    // The batch starts at 0 and the triggers bring it to 0 + 10 - 3 = 7.
    ASSERT_DOUBLE_EQ(batchQty("B1@10.00"), 7);
    // No movement adds up to 999, so it survives only if nothing recalculates the stock.
    db().exec("UPDATE tblStock SET Qty = 999");
    // Starts from "0" so that a later "1" can only come from Apply.
    mdlMain::AppSetting(db(), "DATACHANGED", true, "0");

    opts::ApplicationSettings s = opts::Read(db());
    s.agent = true;
    ASSERT_TRUE(opts::Apply(db(), s));
    EXPECT_DOUBLE_EQ(batchQty("B1@10.00"), 999) << "another switch leaves the stock alone";
    EXPECT_EQ(stored("DATACHANGED"), "0");

    // The agent switch is already stored, so the batch option is the only change in this Apply.
    // The rebuild sums the movements again, 10 - 3 = 7, and replaces the 999.
    s.batchCode = true;
    ASSERT_TRUE(opts::Apply(db(), s));
    EXPECT_DOUBLE_EQ(batchQty("B1@10.00"), 7);
    EXPECT_EQ(stored("DATACHANGED"), "1") << "the valuation rates are reckoned again";
    addMovement(3, "B1@10.00", 0, 2);
    // 7 - 2 = 5. The quantity would stay at 7 if the rebuild left the triggers out of action.
    EXPECT_DOUBLE_EQ(batchQty("B1@10.00"), 5) << "the triggers move the quantity again";
}

TEST_P(ApplicationSettingsTest, OnlyAUserWithTheEditRightChangesThem)
{
    AppState.gblnAdminUser = false;
    AppState.gstrUserName = "CLERK";
    // The prompt for another user's authorisation is replaced by one that returns nothing, so the
    // outcome rests on the clerk's own rights.
    const auto previous = mdlControlManager::setAuthorisePrompt([](const QString&) { return std::nullopt; });
    // Rights are a key followed by nine flags. Here the first and fifth are set, which is not
    // enough to change settings; the second flag alone, used further down, is.
    AppState.gstrUserRights = "APPLICATIONSETTINGS=100010000;";
    opts::ApplicationSettings s = opts::Read(db());
    s.batchCode = true;
    EXPECT_FALSE(opts::Apply(db(), s));
    EXPECT_TRUE(msgs().saw("User Permission denied"));
    EXPECT_EQ(stored("BLNBATCHCODE"), "");
    EXPECT_EQ(logRows(), 0);
    AppState.gstrUserRights = "APPLICATIONSETTINGS=010000000;";
    // The same settings object is applied again, so only the changed rights can explain the
    // different result.
    EXPECT_TRUE(opts::Apply(db(), s));
    EXPECT_EQ(stored("BLNBATCHCODE"), "1");
    EXPECT_EQ(logRows(), 1);
    mdlControlManager::setAuthorisePrompt(previous);
}

// The settings are written before the log row, so when the log fails they have to be undone with
// it, and AppState must keep its old values.
TEST_P(ApplicationSettingsTest, AFailedApplyChangesNothing)
{
    opts::ApplicationSettings s = opts::Read(db());
    s.agent = true;
    s.batchCode = true;
    db().execDdl("DROP TABLE tblUserLog");  // the log row, the unit's last write, fails
    EXPECT_FALSE(opts::Apply(db(), s));
    EXPECT_TRUE(msgs().saw("The settings were not applied."));
    // Two settings were changed, and neither may remain stored.
    EXPECT_EQ(stored("BLNAGENT"), "");
    EXPECT_EQ(stored("BLNBATCHCODE"), "");
    EXPECT_FALSE(AppState.gblnAgent);
}
