// Which voucher SMS goes, to whom and with what text: the party's ledger and scheme, the row of
// the scheme for the event and the voucher type, the number's check and the provider whose
// sample URL has no working key.
#include "MessagingFixture.h"

#include "core/messaging/SmsGateway.h"
#include "core/messaging/VoucherSms.h"
#include "support/FakeServers.h"

using messaging::VoucherSms;
using namespace messagingtest;

class VoucherSmsTest : public MessagingDbTest {};
SD_DB_TEST_SUITE(VoucherSmsTest);

// The table checks which outcome and text each party gets. One message with special characters is
// then followed into the request URL.
TEST_P(VoucherSmsTest, TheSchemeRowOfTheEventAndTypeGivesTextAndRequest)
{
    const qint64 receipt = typeID("Receipt");
    // The number stands under two placeholders, <ToMobNo> and MOBILENO, and both have to be
    // filled; the checks on "to" and "also" at the end read them separately.
    const QString api = "http://gw/send?to=<ToMobNo>&also=MOBILENO&tpl=<TemplateID>&msg=<MESSAGE>";
    const qint64 shop = addScheme("SHOP TEXTS", api,
                                  {{SMSSendingScenario::OnReceipt, receipt, "Got <Amount> from <PARTY>. Call <MobNo>"},
                                   {SMSSendingScenario::Welcome, 0, "Welcome <PARTYNAME>"}});
    // The row has the same event and type as the first scheme's, and its ledger has a ten-digit
    // number, so only the URL can account for the NoWorkingKey outcome.
    const qint64 keyless = addScheme("VENDOR SAMPLE", "http://sms.acmegw.in/api?key=XXXX&to=MOBILENO",
                                     {{SMSSendingScenario::OnReceipt, receipt, "x"}});
    addLedger(300, "RAVI", 10, "98765 4321", shop);
    // The blank counts towards the length: "98765 432" is nine characters and gives BadNumber,
    // while "98765 4321" above is ten characters and gives Ready.
    addLedger(301, "ANU", 10, "98765 432", shop);
    addLedger(302, "NOSCHEME", 10, "9847012345", 0);
    addLedger(303, "JOBCARD", 10, "", shop);
    addLedger(304, "VENDOR", 10, "9847012345", keyless);

    struct Case {
        const char* what;
        qint64 ledger;
        QString scenario;
        // Type 0 finds only a row stored with type 0. The Welcome row therefore answers a call
        // with 0 and stays Silent for the Receipt type.
        qint64 type;
        QString jobcardMobile;
        VoucherSms::Outcome outcome;
        QString text;
    } cases[] = {
        {"a receipt of its type", 300, SMSSendingScenario::OnReceipt, receipt, "", VoucherSms::Outcome::Ready,
         "Got 1250.00 from RAVI. Call 0484 2000100"},
        {"nine characters", 301, SMSSendingScenario::OnReceipt, receipt, "", VoucherSms::Outcome::BadNumber, ""},
        {"no ledger", 999, SMSSendingScenario::OnReceipt, receipt, "", VoucherSms::Outcome::Silent, ""},
        {"no scheme", 302, SMSSendingScenario::OnReceipt, receipt, "", VoucherSms::Outcome::Silent, ""},
        {"another type", 300, SMSSendingScenario::OnReceipt, typeID("Payment"), "", VoucherSms::Outcome::Silent, ""},
        {"the scenario in small letters", 300, "send sms on receipt", receipt, "", VoucherSms::Outcome::Silent, ""},
        {"a welcome row serves a call without a type", 300, SMSSendingScenario::Welcome, 0, "",
         VoucherSms::Outcome::Ready, "Welcome RAVI NAME"},
        {"a welcome row is not found for a type", 300, SMSSendingScenario::Welcome, receipt, "", VoucherSms::Outcome::Silent, ""},
        {"the job card's number when the ledger has none", 303, SMSSendingScenario::OnReceipt, receipt, "9847000000",
         VoucherSms::Outcome::Ready, "Got 1250.00 from JOBCARD. Call 0484 2000100"},
        {"the provider's sample URL", 304, SMSSendingScenario::OnReceipt, receipt, "", VoucherSms::Outcome::NoWorkingKey, ""},
    };
    for (const Case& c : cases) {
        // The call writes the number it chose into the tags, so each case starts with fresh ones
        // and no earlier number can carry over.
        SMSTagData tags;
        tags.Amount = "1250.00";
        tags.Party = c.ledger == 303 ? "JOBCARD" : "RAVI";
        tags.PartyName = "RAVI NAME";
        tags.JobcardMobNo = c.jobcardMobile;
        const VoucherSms sms = messaging::PrepareVoucherSms(db(), tags, c.ledger, c.scenario, int(c.type), "AcmeGW");
        EXPECT_EQ(sms.outcome, c.outcome) << c.what;
        EXPECT_EQ(sms.text, c.text) << c.what;
    }

    SMSTagData tags;
    tags.Amount = "1250.00";
    // A raw & would end the msg value at "from R", and a raw # would cut off the rest of the
    // query, so this name shows whether the text is escaped.
    tags.Party = "R&K #2";
    const VoucherSms sms = messaging::PrepareVoucherSms(db(), tags, 300, SMSSendingScenario::OnReceipt, int(receipt), "");
    ASSERT_EQ(sms.outcome, VoucherSms::Outcome::Ready);
    EXPECT_EQ(tags.MobileNo, "98765 4321");
    const QByteArray target = sms.url.mid(sms.url.indexOf(u'/', 7)).toUtf8();
    EXPECT_EQ(sdtest::FakeHttp::value(target, "to"), "98765 4321");
    EXPECT_EQ(sdtest::FakeHttp::value(target, "also"), "98765 4321");
    EXPECT_EQ(sdtest::FakeHttp::value(target, "tpl"), "1207");
    EXPECT_EQ(sdtest::FakeHttp::value(target, "msg"), "Got 1250.00 from R&K #2. Call 0484 2000100");
}

TEST_P(VoucherSmsTest, StoredEscapesSendAsBeforeWhileTheQuestionReadsThemAsBlanks)
{
    const qint64 sales = typeID("Sales");
    // This URL has no place for the message, so the text is appended straight after the number.
    const qint64 s = addScheme("ESCAPES", "http://gw/send?to=MOBILENO",
                               {{SMSSendingScenario::OnSale, sales, "Sale%20done%0AThanks"}});
    addLedger(300, "RAVI", 10, "9847012345", s);
    SMSTagData tags;
    const VoucherSms sms = messaging::PrepareVoucherSms(db(), tags, 300, SMSSendingScenario::OnSale, int(sales), "");
    ASSERT_EQ(sms.outcome, VoucherSms::Outcome::Ready);
    // In the prompt %20 becomes one blank, while %0A becomes a blank followed by the letter A.
    EXPECT_EQ(sms.prompt, "Sale done AThanks");
    // The text has the escapes decoded, so %0A is a line break here.
    EXPECT_EQ(sms.text, "Sale done\nThanks");
    // The stored escapes go out unchanged; escaping them again would turn %20 into %2520.
    EXPECT_TRUE(sms.url.endsWith("to=9847012345Sale%20done%0AThanks")) << sms.url.toStdString();
}
