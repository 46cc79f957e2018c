/*
 * Writes settings through AppSetting and SystemSetting and checks what comes back, often against
 * the rows beneath, read with direct SQL. Both calls take the key, a flag that is true for a
 * write, and then the value to store or the default for a read. A company setting belongs to its
 * key alone, while a computer setting also belongs to the computer named in AppState. The two
 * differ on a missing key: the company read leaves the table as it was, the computer read stores
 * the default.
 */
#include "core/AppState.h"
#include "core/Settings.h"
#include "core/users/Users.h"
#include "support/TestEnv.h"

using mdlMain::AppSetting;
using mdlMain::SystemSetting;

class SettingsTest : public sdtest::DbTest {
protected:
    // The table's name is put into the text because SQL takes no parameter for it; the key is
    // bound. In tblSettings this counts the rows of every computer.
    int rows(const char* table, const QString& key)
    {
        return db().scalar(QString("SELECT COUNT(*) FROM %1 WHERE KeyName = ?").arg(table), {key}).toInt();
    }
};
SD_DB_TEST_SUITE(SettingsTest);

TEST_P(SettingsTest, CompanySettingReadOfMissingKeyGivesDefaultAndStoresNothing)
{
    EXPECT_EQ(AppSetting("BARCODELABELS", false, "4"), "4");
    EXPECT_EQ(rows("tblAppSettings", "BARCODELABELS"), 0);
    AppSetting("BARCODELABELS", true, "");
    EXPECT_EQ(AppSetting("BARCODELABELS", false, "4"), "4") << "an empty value reads as missing";
}

TEST_P(SettingsTest, CompanySettingWriteUpdatesOneRowWhateverTheKeysCase)
{
    AppSetting("FreightLedger", true, "41");
    // This write must find the row of the first one although the case differs; a second row would
    // make the count 2 and could bring back "41".
    AppSetting("FREIGHTLEDGER", true, "23");
    EXPECT_EQ(rows("tblAppSettings", "freightledger"), 1);
    EXPECT_EQ(AppSetting("freightLedger", false, "0"), "23");
}

TEST_P(SettingsTest, ValuesWithQuotesAndSemicolonsRoundTrip)
{
    // The single quotes would end a literal if the value were pasted into the SQL. The check on
    // tblLedger shows that the words after the semicolon were stored and not run.
    const QString tricky = "O'Brien's \"Shop\"; DROP TABLE tblLedger; --";
    AppSetting("FAVOURITES", true, tricky);
    EXPECT_EQ(AppSetting("FAVOURITES", false, ""), tricky);
    SystemSetting("WelcomeNote", true, tricky);
    EXPECT_EQ(SystemSetting("WelcomeNote", false, "x"), tricky);
    EXPECT_TRUE(db().tableExists("tblLedger"));
}

TEST_P(SettingsTest, ComputerSettingReadOfMissingKeyStoresTheDefaultForThisComputerOnly)
{
    EXPECT_EQ(SystemSetting("EnablePoleDisplay", false, "0"), "0");
    EXPECT_EQ(db().scalar("SELECT ValueName FROM tblSettings WHERE KeyName = ? AND SystemName = ?",
                          {"EnablePoleDisplay", "TESTPC"}).toString(), "0");
    SystemSetting("EnablePoleDisplay", true, "1");
    EXPECT_EQ(SystemSetting("enablepoledisplay", false, "0"), "1");
    // From here the same process reads as another computer: the "1" of TESTPC must not show, and
    // the read itself stores the second of the two rows.
    AppState.gstrSystemName = "COUNTER2";
    EXPECT_EQ(SystemSetting("EnablePoleDisplay", false, "0"), "0");
    EXPECT_EQ(rows("tblSettings", "EnablePoleDisplay"), 2);
}

TEST_P(SettingsTest, ComputerSettingKeeps800Characters)
{
    SystemSetting("LongValue", true, QString(900, 'x'));
    EXPECT_EQ(SystemSetting("LongValue", false, "").size(), 800);
}

TEST_P(SettingsTest, SecretSettingsAreStoredSealedAndTheirReadersStillGetThem)
{
    // The built-in administrator's password, the one secret the login reads.
    AppSetting("DEFAULTADMINPASSWORD", true, "Orchid'7");
    const QString stored = db().scalar("SELECT ValueName FROM tblAppSettings WHERE KeyName = 'DEFAULTADMINPASSWORD'").toString();
    EXPECT_FALSE(stored.contains("Orchid")) << stored.toStdString();
    EXPECT_EQ(AppSetting("DEFAULTADMINPASSWORD", false, ""), stored) << "the plain read gives the sealed text only";
    EXPECT_EQ(mdlMain::SecretSetting(db(), "DEFAULTADMINPASSWORD"), "Orchid'7");
    EXPECT_TRUE(mdlUsers::CheckUserPassword(db(), "ADMIN", "Orchid'7").ok);
    EXPECT_FALSE(mdlUsers::CheckUserPassword(db(), "ADMIN", "tulip").ok);
    // Written again, sealed afresh; a setting that is no secret stays as typed.
    AppSetting("DEFAULTADMINPASSWORD", true, "Orchid'7");
    // The same password sealed twice gives two different texts, so comparing stored values cannot
    // tell whether a password has changed.
    EXPECT_NE(db().scalar("SELECT ValueName FROM tblAppSettings WHERE KeyName = 'DEFAULTADMINPASSWORD'").toString(), stored);
    AppSetting("SMTPServer", true, "smtp.example.in:587");
    EXPECT_EQ(db().scalar("SELECT ValueName FROM tblAppSettings WHERE KeyName = 'SMTPServer'").toString(), "smtp.example.in:587");
}
