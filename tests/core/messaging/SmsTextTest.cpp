// The texts and requests of an SMS as the gateway and the user see them: tags filled, values put
// into a gateway URL so that none can change it, the question's text, what may be shown of a URL,
// the bulk sender's numbers and counter, and the name of a mailed report's workbook.
#include "core/messaging/BulkSms.h"
#include "core/messaging/ReportMail.h"
#include "core/messaging/Sms.h"
#include "core/messaging/SmsGateway.h"
#include "platform/AppPaths.h"
#include "support/FakeServers.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace messaging;

namespace {

// Reads one query value back through the fake server's own parser, so a test sees what a gateway
// would receive after decoding and not just how the URL is spelled.
QString q(const QString& url, const QString& key)
{
    const qsizetype at = url.indexOf(u'?');
    return sdtest::FakeHttp::value(url.mid(at).toUtf8(), key);
}

}  // namespace

TEST(SmsTextTest, TagsGiveWayToTheRecordsValuesAsTheyStand)
{
    SMSTagData d;
    d.Party = "SHARMA";
    d.PartyName = "RAVI KUMAR";
    d.BillNo = "R-7";
    d.Amount = "1250.00";
    d.CurBalance = "3400.00  Dr";
    // Spelling counts: <Amount> and <AMOUNT> are both known, but <billno> is not and stays in the
    // text, as do <Cash/Credit> and a tag that is never closed. A known tag whose field is empty,
    // here <INVDATE>, gives way to nothing. <MOBNO> is filled from the scheme's number and not
    // from the record.
    struct Case {
        QString text, schemeMobile, expected;
    } cases[] = {
        {"Hi <PARTY>, receipt <TransNo> dated <INVDATE>: <Amount>. Bal <CURBALAMT> <billno>", "",
         "Hi SHARMA, receipt R-7 dated : 1250.00. Bal 3400.00  Dr <billno>"},
        {"<PARTYNAME> <BILLNO> <BILL> <INVNO> <AMOUNT> <Cash/Credit>", "", "RAVI KUMAR R-7 R-7 R-7 1250.00 <Cash/Credit>"},
        {"Call <MobNo> or <MOBNO>", "0484 2000100", "Call 0484 2000100 or 0484 2000100"},
        {"<PARTY", "", "<PARTY"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SMSTemplateTags::FillText(c.text, d, c.schemeMobile), c.expected) << c.text.toStdString();

    // A party called after a tag keeps its name.
    d.Party = "<AMOUNT>";
    // Values put in are not searched for tags again. Replacing one tag after the other over the
    // whole text could turn the name into "1250.00".
    EXPECT_EQ(SMSTemplateTags::FillText("<PARTY> owes <AMOUNT>", d, ""), "<AMOUNT> owes 1250.00");

    // Every tag has its field: a text of all of them keeps no tag once each field holds a value.
    SMSTagData all;
    // These 18 fields and the scheme's number serve 24 tags, so some share a field, as <BILLNO>,
    // <BILL> and <INVNO> share BillNo. A tag with nothing behind it would stay in the text and
    // show up by its "<".
    for (QString* f : {&all.Amount, &all.BillNo, &all.Narration, &all.ChequeNo, &all.ChequeDate, &all.Party, &all.PartyName,
                       &all.JobcardMobNo, &all.CurBalance, &all.RefNo, &all.DueDate, &all.InvDate, &all.MOP,
                       &all.PrevBalance, &all.Measurement1, &all.RegNo, &all.JobcardStatus, &all.ServiceName})
        *f = "v";
    const QString filled = SMSTemplateTags::FillText(SMSTemplateTags::TextTags().join(u'|'), all, "m");
    EXPECT_FALSE(filled.contains(u'<')) << filled.toStdString();
    EXPECT_EQ(SMSTemplateTags::TextTags().size(), 24);
}

TEST(SmsTextTest, ScenariosAreFourteenTextsNumberedFromOneAndComparedExactly)
{
    ASSERT_EQ(SMSSendingScenario::All().size(), 14);
    EXPECT_EQ(SMSSendingScenario::All().first(), "Send SMS On Making  Sale");
    // The two blanks before "Credit" belong to the text. Scenarios are looked up by exact text, so
    // tidying the spacing would make them unknown.
    EXPECT_EQ(SMSSendingScenario::All()[2], "Send SMS On Making  Credit Sale Only");
    EXPECT_EQ(SMSSendingScenario::All().last(), "Birthday Wish");
    // The sale and the balance change are two numbers, so one scheme can hold both for a type.
    EXPECT_EQ(SMSSendingScenario::Number(SMSSendingScenario::OnSale), 1);
    EXPECT_EQ(SMSSendingScenario::Number("Send SMS When the Account Balance is Changed"), 2);
    EXPECT_EQ(SMSSendingScenario::Number(SMSSendingScenario::Welcome), 13);
    // An unknown text gives 0, which is free to mean "none" because the numbers start at 1.
    EXPECT_EQ(SMSSendingScenario::Number("Send SMS On Making Sale"), 0);  // one blank
    EXPECT_EQ(SMSSendingScenario::Number("send sms on receipt"), 0);
}

TEST(SmsTextTest, ValuesGoIntoTheGatewayUrlAsOneQueryValueEach)
{
    const QVector<UrlValue> none;
    // The first case has the tag in brackets, the second the bare word. In the third the address
    // has no place for the message, so its text goes to the end, after "msg=". In the last, line
    // breaks stored within the address are dropped. Letters such as & and # are written as %26 and
    // %23, or they would cut the value short.
    struct Case {
        QString api, message, expectedUrlStart;
    } cases[] = {
        {"http://gw/send?to=MOBILENO&msg=<MESSAGE>", "Hi", "http://gw/send?to=9847012345&msg=Hi"},
        {"http://gw/send?to=MOBILENO&msg=MESSAGE", "R&K #2=ok", "http://gw/send?to=9847012345&msg=R%26K%20%232%3Dok"},
        {"http://gw/send?to=MOBILENO&msg=", "a b", "http://gw/send?to=9847012345&msg=a%20b"},
        // A message naming a tag is never taken for one.
        {"http://gw/send?msg=MESSAGE&to=MOBILENO", "MOBILENO <ToMobNo>", "http://gw/send?msg=MOBILENO"},
        {"http://gw/send?\nto=MOBILENO\n&msg=MESSAGE", "\u0d28\u0d28\u0d4d\u0d26\u0d3f",
         "http://gw/send?to=9847012345&msg=%E0%B4"},
    };
    for (const Case& c : cases) {
        // An entry lists the spellings it replaces and the value for them; the message's entry is
        // the one that also carries `true`.
        const QString url = FillUrl(c.api, {{{"<ToMobNo>"}, "9847012345"},
                                            {{"MOBILENO"}, "9847012345"},
                                            {{"<MESSAGE>", "MESSAGE"}, c.message, true}});
        EXPECT_TRUE(url.startsWith(c.expectedUrlStart)) << url.toStdString();
        // Only the start of the URL is compared above, so the full message and number are checked
        // here as the receiver decodes them.
        EXPECT_EQ(q(url, "msg"), c.message) << url.toStdString();
        EXPECT_EQ(q(url, "to"), "9847012345") << url.toStdString();
    }
    EXPECT_EQ(FillUrl("http://gw/bal?key=1", none), "http://gw/bal?key=1");
}

TEST(SmsTextTest, StoredEscapesAreDecodedForTheGatewayAndBlankedForTheQuestion)
{
    // Decoding touches a % only when two hex digits follow, so "50% off" and the cut-off "100%2"
    // stay as they are, and the bytes E2 82 B9 together become one rupee sign. The question is
    // cruder: %20 and %0 each become a blank, and so does a lone %, which is why %0A leaves its
    // "A" behind.
    struct Case {
        QString stored, decoded, prompt;
    } cases[] = {
        {"Sale%20done%0AThanks", "Sale done\nThanks", "Sale done AThanks"},
        {"50% off", "50% off", "50  off"},
        {"Rs%E2%82%B9 100%", "Rs\u20b9 100%", "Rs E2 82 B9 100 "},
        {"100%2", "100%2", "100 2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeStoredEscapes(c.stored), c.decoded) << c.stored.toStdString();
        EXPECT_EQ(ConfirmationPrompt(c.stored), c.prompt) << c.stored.toStdString();
    }
}

TEST(SmsTextTest, KeysAndPasswordsOfAUrlAreNeverShown)
{
    // The value is replaced and the name kept, so the URL can still be recognised. The four stars
    // are the same for K9 as for A1B2C3 and do not give away the length. A password in front of
    // the host is covered too, while user names, the sender and the numbers stay readable.
    struct Case {
        QString url, shown;
    } cases[] = {
        {"http://gw/api/web2sms.php?workingkey=A1B2C3&sender=SHOP&to=98470&message=Hi",
         "http://gw/api/web2sms.php?workingkey=****&sender=SHOP&to=98470&message=Hi"},
        {"https://gw/api/v3/index.php?method=account.credits&api_key=K9&format=XML",
         "https://gw/api/v3/index.php?method=account.credits&api_key=****&format=XML"},
        {"http://gw/api/credits.php?username=shop&password=s3cret", "http://gw/api/credits.php?username=shop&password=****"},
        {"http://shop:pw@gw/send?authToken=x&pwd=y", "http://shop:****@gw/send?authToken=****&pwd=****"},
        {"http://gw/send?to=98470&msg=Hi", "http://gw/send?to=98470&msg=Hi"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MaskSecrets(c.url), c.shown);
}

TEST(SmsTextTest, BulkNumbersFollowTheTicksAndTheCounterStartsAMessageEvery120Characters)
{
    const BulkCustomer a{"A", "A", "9000000001", "0484-1111", "", ""};
    const BulkCustomer b{"B", "B", "", "0484-2555", "", ""};
    const BulkCustomer blank{"C", "C", "   ", "0484-3000", "", ""};
    // The first flag asks for mobile numbers, the second for phones. With the first set, a
    // customer without a mobile number is reached by phone, so ticking both gives the same list as
    // the mobile tick alone and nobody is listed twice. Each number is followed by a comma, the
    // last one included.
    EXPECT_EQ(CollectNumbers({&a, &b}, true, false), "9000000001,0484-2555,");
    EXPECT_EQ(CollectNumbers({&a, &b}, false, true), "0484-1111,0484-2555,");
    EXPECT_EQ(CollectNumbers({&a, &b}, true, true), "9000000001,0484-2555,");
    EXPECT_EQ(CollectNumbers({&a, &b}, false, false), "");
    // A mobile number of nothing but blanks counts as missing.
    EXPECT_EQ(CollectNumbers({&blank}, true, false), "0484-3000,");

    // The number of messages is the length divided by 120 in whole numbers, plus one: 119 gives 1,
    // 120 already gives 2 and 360 gives 4. An empty message counts as 1, and a Malayalam letter
    // counts as one character like any other.
    struct Count {
        QString message, label;
    } counts[] = {
        {"", "Chars in message 0 No of Messages 1"},
        {QString(119, u'x'), "Chars in message 119 No of Messages 1"},
        {QString(120, u'x'), "Chars in message 120 No of Messages 2"},
        {QString(240, u'x'), "Chars in message 240 No of Messages 3"},
        {QString(360, u'x'), "Chars in message 360 No of Messages 4"},
        {QString(120, QChar(0x0d05)), "Chars in message 120 No of Messages 2"},
    };
    for (const Count& c : counts)
        EXPECT_EQ(MessageCount(c.message), c.label);
}

TEST(SmsTextTest, AMailedReportsWorkbookIsNamedByItsKindAndTheTimeUnderResources)
{
    // The kind is followed by day, month, year, minute and hour, two digits each: 2 January 2027
    // at 9:41 gives 02 01 27 41 09. Seconds are left out, so two reports of one kind within a
    // minute share a name. Blanks, dots and slashes in the kind become underscores, so "../Data/x"
    // cannot lead out of the resources folder.
    struct Case {
        QString kind;
        QDateTime at;
        QString name;
    } cases[] = {
        {"Sales Register Daily", QDateTime(QDate(2027, 1, 2), QTime(9, 41)), "Sales_Register_Daily0201274109.xlsx"},
        {"CustomerInfo", QDateTime(QDate(2026, 3, 15), QTime(14, 5, 59)), "CustomerInfo1503260514.xlsx"},
        {"../Data/x", QDateTime(QDate(2026, 3, 15), QTime(14, 5)), "___Data_x1503260514.xlsx"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReportMailPath(c.kind, c.at), QDir(sd::paths::resources()).filePath(c.name));
}
