/*
 * Exercises password hashing and the rights rules as plain functions, with no database or session
 * behind them. A password is hashed and then verified against the stored text. Rights travel as
 * one text of KEY=flags entries, which is parsed to a map, formatted back, and judged by Decide
 * from the action, the key, the voucher date and today's date.
 */
#include "core/users/Passwords.h"
#include "core/users/Rights.h"

#include <gtest/gtest.h>

using namespace mdlPasswords;
using namespace mdlRights;

TEST(PasswordsTest, HashIsSaltedAndMatchesOnlyTheSamePasswordWhateverItsCase)
{
    const QString a = HashPassword("Tulip's \"Shop\"; --");
    const QString b = HashPassword("Tulip's \"Shop\"; --");
    EXPECT_NE(a, b) << "each hash has its own salt";
    EXPECT_TRUE(IsHash(a));
    EXPECT_FALSE(a.contains("Tulip"));
    EXPECT_TRUE(VerifyPassword("Tulip's \"Shop\"; --", a));
    EXPECT_TRUE(VerifyPassword("TULIP'S \"SHOP\"; --", a)) << "the password dialog compares without regard to case";
    EXPECT_FALSE(VerifyPassword("Tulip's Shop", a));
    EXPECT_FALSE(VerifyPassword("' OR '1'='1", a));
    // Equal empty texts must not match, or an account with nothing stored would open to an empty
    // password.
    EXPECT_FALSE(VerifyPassword("", ""));
    EXPECT_FALSE(VerifyPassword("tulip", "tulip")) << "a stored text that is no hash never matches";
}

TEST(RightsTest, KeysCompareUpperCasedWithoutBlanksAndRoundTrip)
{
    EXPECT_EQ(NormaliseKey("Customer Card Scheme"), "CUSTOMERCARDSCHEME");
    const QString rights = "PURCHASEORDER=110011100;SALES=111111111;STOCKHISTORY=000010000;";
    EXPECT_EQ(FormatRights(ParseRights(rights)), rights);
    // Short flags are filled with zeros on the right to nine places, so "11" becomes "110000000".
    // "junk" has no equals sign and "=1" has no key, so both are dropped and two entries remain.
    const auto map = ParseRights("Purchase Order=11;junk;=1;smsscheme=0000100");
    EXPECT_EQ(map.value("PURCHASEORDER"), "110000000");
    EXPECT_EQ(map.value("SMSSCHEME"), "000010000");
    EXPECT_EQ(map.size(), 2);
}

TEST(RightsTest, DecisionsByActionKeyAndDay)
{
    const QDate today(2026, 6, 15), older(2026, 6, 1);
    // The three keys differ only in the last two flags. The eighth, set for SALES, allows edit and
    // delete of a voucher dated today; the ninth, set for QUOTATION, turns the refusal of an edit
    // into RefusedToAuthorise.
    const QString r = "PURCHASEORDER=100011100;SALES=100011110;QUOTATION=100011101;";
    struct Case {
        int action;
        const char* key;
        QDate date;
        Decision want;
    } cases[] = {
        {Open, "Purchase Order", {}, Decision::Allowed},
        {Open, "purchaseorder", {}, Decision::Allowed},
        {New, "Purchase Order", {}, Decision::Allowed},
        {Edit, "Purchase Order", today, Decision::Refused},          // no current-day right
        {Edit, "Sales", today, Decision::Allowed},                    // current-day right
        {Delete, "Sales", today, Decision::Allowed},
        {Edit, "Sales", older, Decision::Refused},
        {Cancel, "Sales", today, Decision::Refused},                  // the day rule is for edit and delete
        {Edit, "Quotation", today, Decision::RefusedToAuthorise},     // day restriction
        {Open, "Stock History", {}, Decision::MissingKey},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Decide(r, c.action, c.key, c.date, today), c.want) << c.key << " action " << c.action;
}

TEST(RightsTest, RefusalMessages)
{
    EXPECT_EQ(RefusalMessage(New, false), "User Permission denied for Creating New.");
    EXPECT_EQ(RefusalMessage(Edit, false), "User Permission denied for Updation.");
    EXPECT_EQ(RefusalMessage(Delete, false), "User Permission denied for Deletion.");
    EXPECT_EQ(RefusalMessage(Cancel, false), "User Permission denied for Cancellation.");
    EXPECT_EQ(RefusalMessage(Print, false), "User Permission denied for printing.");
    // With the second argument true the text no longer names the action: Print gives "all
    // Activities" instead of "printing".
    EXPECT_EQ(RefusalMessage(Print, true), "User Permission denied for all Activities.");
}
