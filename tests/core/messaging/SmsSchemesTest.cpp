// Schemes and sample texts as the scheme master keeps them: one unit of delete and insert, one
// text per scenario and voucher type, the scheme made every customer's, the samples of a new
// company and those the user adds.
#include "MessagingFixture.h"

#include "core/Ids.h"

using namespace messagingtest;
using messaging::SchemeRow;
using messaging::SmsScheme;

class SmsSchemesTest : public MessagingDbTest {
protected:
    // The argument is a LIKE pattern. Without a % it has to match the whole logged text, and with
    // one at the end anything may follow.
    int logRows(const QString& like) { return count("SELECT COUNT(*) FROM tblUserLog WHERE NewData LIKE ?", {like}); }
};
SD_DB_TEST_SUITE(SmsSchemesTest);

TEST_P(SmsSchemesTest, ASchemeIsRewrittenWholeInOneUnitAndLogged)
{
    const qint64 sales = typeID("Sales");
    const QString sale = SMSSendingScenario::OnSale;
    // The second scenario of the list. It shares the voucher type with the sale, so the two rows
    // differ in their scenario alone.
    const QString balance = SMSSendingScenario::All()[1];
    SmsScheme s;
    s.name = "SHOP TEXTS";
    s.api = "http://gw/send?workingkey=K1&to=MOBILENO&msg=MESSAGE";
    // The third row has scenario number 0, which means none was chosen. The save skips it, so
    // three rows go in, two are stored and the log speaks of 2 active SMS. The apostrophe in the
    // first text must come back unchanged.
    s.rows = {{SMSSendingScenario::Number(sale), sale, "Bill <BILLNO> of O'Brien's", "12", sales, "Sales"},
              {SMSSendingScenario::Number(balance), balance, "Balance <CURBALAMT>", "", sales, "Sales"},
              {0, QString(), "never chosen", "", 0, QString()}};
    const qint64 id = messaging::SaveScheme(db(), s, false);
    EXPECT_EQ(id, 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tbltransSMSScheme WHERE SMSSchID = 1"), 2);
    EXPECT_EQ(logRows("SMS Scheme : SHOP TEXTS, 2 active SMS"), 1);
    // The gateway address holds the key K1, and neither the old nor the new data of the log may
    // carry it.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblUserLog WHERE NewData LIKE '%K1%' OR OldData LIKE '%K1%'"), 0);

    auto loaded = messaging::LoadScheme(db(), id);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->rows.size(), 2);
    EXPECT_EQ(loaded->rows[0].text, "Bill <BILLNO> of O'Brien's");
    EXPECT_EQ(loaded->rows[0].approvalID, "12");
    EXPECT_EQ(loaded->rows[0].vchTypeName, "Sales");
    EXPECT_EQ(loaded->rows[1].scenario, balance);
    EXPECT_EQ(loaded->api, s.api);

    // Edited with a row removed: the row is gone for good.
    loaded->rows.removeFirst();
    messaging::SaveScheme(db(), *loaded, true);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tbltransSMSScheme WHERE SMSSchID = 1"), 1);
    EXPECT_EQ(messaging::LoadScheme(db(), id)->rows[0].scenario, balance);

    // A second text for one scenario and type fails the unit on the key: the scheme keeps its rows.
    loaded = messaging::LoadScheme(db(), id);
    loaded->rows << loaded->rows[0];
    // The doubled scheme has two rows like the first save, so a log row left by the failed one
    // would raise the count below to 2. It stays at 1: the delete, the inserts and the log are
    // undone together.
    EXPECT_THROW(messaging::SaveScheme(db(), *loaded, true), sd::DbError);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tbltransSMSScheme WHERE SMSSchID = 1"), 1);
    EXPECT_EQ(logRows("SMS Scheme : SHOP TEXTS, 2 active SMS"), 1);

    // Saved with no row chosen, an edited scheme keeps none.
    loaded->rows.clear();
    messaging::SaveScheme(db(), *loaded, true);
    // A scheme exists only through its rows, so with none left there is nothing to load.
    EXPECT_FALSE(messaging::LoadScheme(db(), id));
}

TEST_P(SmsSchemesTest, EveryCustomerTakesTheDefaultSchemeAndNoOtherLedger)
{
    const qint64 id = addScheme("SHOP TEXTS", "http://gw", {{SMSSendingScenario::Welcome, 0, "Hi"}});
    // Group 10 holds the customers. ANU has no mobile number and still takes the scheme, while
    // MEGA has a number but is in group 11 and must be left alone.
    addLedger(300, "RAVI", 10, "9847012345");
    addLedger(301, "ANU", 10, "");
    addLedger(302, "MEGA", 11, "9847000000");
    // The number of ledgers changed is returned. It is compared with a count of the group because
    // the company may have customers of its own besides the two added here.
    EXPECT_EQ(messaging::SetSchemeForAllCustomers(db(), id, "SHOP TEXTS"),
              count("SELECT COUNT(*) FROM tblLedger WHERE AccountGroupID = 10"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblLedger WHERE LID IN (300, 301) AND SMSSchID = ?", {id}), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblLedger WHERE SMSSchID = ? AND AccountGroupID <> 10", {id}), 0);
    EXPECT_EQ(logRows("SMS Scheme of all customers : SHOP TEXTS%"), 1);
}

TEST_P(SmsSchemesTest, ANewCompanyHasItsSampleTextsAndUsersAddAndRewriteThem)
{
    QList<qint64> ids;
    for (const messaging::SampleText& t : messaging::SampleTexts(db())) {
        ids << t.id;
        EXPECT_TRUE(t.text.contains(u'<')) << t.text.toStdString();
    }
    // The ids jump from 10 to 100, and a text added by the user gets the next one after the
    // highest, here 101.
    EXPECT_EQ(ids, (QList<qint64>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 100}));

    // An id of 0 asks for a new text. The quotes, the percent sign and the Malayalam letters must
    // all come back as typed.
    EXPECT_EQ(messaging::SaveSampleText(db(), 0, "It's <PARTY>'s \u0d28\u0d28\u0d4d\u0d26\u0d3f 50%", "1207161"), 101);
    EXPECT_EQ(messaging::SaveSampleText(db(), 0, "It's <PARTY>'s \u0d28\u0d28\u0d4d\u0d26\u0d3f 50%", "no number"), 102);
    EXPECT_EQ(messaging::LoadSampleText(db(), 101)->text, "It's <PARTY>'s \u0d28\u0d28\u0d4d\u0d26\u0d3f 50%");
    EXPECT_EQ(messaging::LoadSampleText(db(), 101)->approvalID, "1207161");
    // An approval id that is not a number is stored as "0" and does not stop the save.
    EXPECT_EQ(messaging::LoadSampleText(db(), 102)->approvalID, "0");
    EXPECT_EQ(messaging::SaveSampleText(db(), 5, "Rewritten", "7"), 5);
    EXPECT_EQ(messaging::LoadSampleText(db(), 5)->text, "Rewritten");
    // 11 samples and 2 additions; rewriting number 5 adds no row.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblSMSTemplates"), 13);
}
