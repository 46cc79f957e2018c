// Finding job cards: every card by day and id, each text found as typed (quotes, "%" and other
// scripts too), the day, the wide list's columns, and the spreadsheet's subtitle.
#include "JobCardFixture.h"

#include "service/engine/JobCardSearch.h"

#include <gtest/gtest.h>

using namespace jobcardtest;

// Drives FindJobCards and SearchSubtitle with hand-built filters and compares whole lists of
// results. SetUp saves five cards through the fixture's save before each database test, and
// found() reduces a search to the parties it lists, so one comparison checks both which cards
// match and their order. The expected ids and card numbers rest on the order in which SetUp saves
// the cards. The subtitle test stands outside this class because it needs only a filter.
class JobCardSearchTest : public JobCardDbTest {
protected:
    void SetUp() override
    {
        JobCardDbTest::SetUp();
        // A skip in the base SetUp only returns from that function, so without this check the
        // cards would be saved with no database ready.
        if (IsSkipped())
            return;
        // The days are out of order, so that sorting by day differs from sorting by id. "50% Off
        // Store" and "500 Shop" stand together to tell a typed "%" from a wildcard.
        struct Card {
            QDate day;
            const char *party, *product, *supplier, *serial;
        } cards[] = {{{2026, 6, 20}, "D'Souza", "PHONE X", "FIXIT", "SN-1"},
                     {{2026, 6, 16}, "Ram Kumar", "TABLET", "", "SN-2"},
                     {{2026, 6, 20}, "Kumaran", "PHONE Y", "", "ഫോൺ-3"},
                     {{2026, 6, 16}, "50% Off Store", "RADIO", "", "SN-4"},
                     {{2026, 6, 16}, "500 Shop", "WATCH", "", "SN-5"}};
        for (const Card& k : cards) {
            service::JobCard c = card();
            c.VchDate = c.CourierDate = c.ReturnDate = c.DeliveryDate = k.day;
            c.Party = QString::fromUtf8(k.party);
            c.Product = k.product;
            c.Supplier = k.supplier;
            c.SerialNo = QString::fromUtf8(k.serial);
            c.FinalServiceCharge = "450";
            c.DeliveryMOP = "NONE";
            // A card that fails to save ends SetUp, and the test body is then not run on a partial
            // set.
            ASSERT_EQ(save(c), service::JobCardSave::Result::Saved);
        }
    }
    // The parties listed, in order.
    QStringList found(const service::JobCardFilter& f)
    {
        // Cell 2 of a row is the party, after the id and the card number.
        QStringList parties;
        const service::JobCardList l = service::FindJobCards(db(), f);
        for (const QStringList& row : l.rows)
            parties << row.at(2);
        return parties;
    }
};
SD_DB_TEST_SUITE(JobCardSearchTest);

TEST_P(JobCardSearchTest, EachFieldFindsWhatWasTypedAnywhereInItsColumn)
{
    const service::JobCardList all = service::FindJobCards(db(), {});
    EXPECT_EQ(all.headers, (QStringList{"VchID", "Job CardNo", "Party", "Contact Nos", "Date", "Product", "Product Description",
                                        "Complaint (Short)", "Status", "Serial No", "Supplier/Dealer"}));
    // Oldest day first, ties by id; the id leads each row.
    ASSERT_EQ(all.rows.size(), 5);
    EXPECT_EQ(all.rows[0].mid(0, 5), (QStringList{"2", "2", "Ram Kumar", "", "16/Jun/2026"}));
    // Ids 2, 4 and 5 fall on 16 June, then 1 and 3 on 20 June.
    EXPECT_EQ(found({}), (QStringList{"Ram Kumar", "50% Off Store", "500 Shop", "D'Souza", "Kumaran"}));

    // As a LIKE wildcard, "50%" would also find "500 Shop", and "_0" would find both shops; taken
    // literally, they find one card and none. A party of blanks sets no condition, and a date
    // counts only when byDate is true. Conditions narrow together: "phone" alone finds two cards,
    // but with serial "SN" only D'Souza, since Kumaran's serial is in another script.
    struct Case {
        service::JobCardFilter filter;
        QStringList parties;
    } cases[] = {
        {{.party = "D'Souza"}, {"D'Souza"}},
        {{.party = "kum"}, {"Ram Kumar", "Kumaran"}},
        {{.party = "50%"}, {"50% Off Store"}},
        {{.party = "_0"}, {}},
        {{.party = "  "}, {"Ram Kumar", "50% Off Store", "500 Shop", "D'Souza", "Kumaran"}},
        {{.byDate = true, .date = {2026, 6, 20}}, {"D'Souza", "Kumaran"}},
        {{.byDate = false, .date = {2026, 6, 20}, .party = "kum"}, {"Ram Kumar", "Kumaran"}},
        {{.byDate = true, .date = {2026, 6, 20}, .party = "kum"}, {"Kumaran"}},
        {{.product = "phone"}, {"D'Souza", "Kumaran"}},
        {{.supplier = "fix"}, {"D'Souza"}},
        {{.jobCardNo = "4"}, {"50% Off Store"}},
        {{.serialNo = "ഫോൺ"}, {"Kumaran"}},
        {{.product = "phone", .serialNo = "SN"}, {"D'Souza"}},
        {{.contactNo = "9"}, {}},
        {{.partNo = "x"}, {}},
    };
    for (const Case& c : cases) {
        // Names the texts searched for, as a failure inside the loop would otherwise not show
        // which case it came from.
        SCOPED_TRACE((c.filter.party + c.filter.product + c.filter.serialNo).toStdString());
        EXPECT_EQ(found(c.filter), c.parties);
    }
}

TEST_P(JobCardSearchTest, TheWideListHoldsEveryColumnAUserKeeps)
{
    const service::JobCardList wide = service::FindJobCards(db(), {.party = "Souza"}, true);
    // Headed by the window's captions, never the table's own column names.
    EXPECT_EQ(wide.headers,
              (QStringList{"VchID",           "Job CardNo",           "Party",
                           "Address",         "Contact Nos",          "Priority",
                           "Date",            "Email",                "Product",
                           "Product Description", "Accessories Taken", "Complaint Description",
                           "Serial No",       "Purchase Date",        "Damages if any",
                           "Complaint (Short)", "Supplier/Dealer",    "Shipping Address",
                           "Courier Charge",  "Courier Number",       "Courier Service Name",
                           "Courier Date",    "BillNo",               "Courier MOP",
                           "Product Collected By", "Final Service Charge", "Return MOP",
                           "Service Charge Paid", "Return Product",   "Serial No (If replacement)",
                           "Rack Number",     "Repair Status",        "Return Date",
                           "Delivery Date",   "Dealer/Seller Name",   "Delivery MOP",
                           "Status",          "Part No/Model No"}));
    // Stops here unless exactly one row came back, because the next line reads row 0.
    ASSERT_EQ(wide.rows.size(), 1);
    const QStringList& r = wide.rows[0];
    EXPECT_EQ(r[0], "1");
    // Cells are found by caption, not position, so these checks hold if columns move; the 450, the
    // day and "NONE" are what SetUp stored.
    EXPECT_EQ(r[wide.headers.indexOf("Final Service Charge")], "450");
    EXPECT_EQ(r[wide.headers.indexOf("Courier Charge")], "0");
    EXPECT_EQ(r[wide.headers.indexOf("Delivery Date")], "20/Jun/2026");
    EXPECT_EQ(r[wide.headers.indexOf("Delivery MOP")], "NONE");
}

TEST(JobCardSubtitleTest, EachConditionLedByAComma)
{
    // Conditions appear in the order day, party, product, serial number, whatever is left out. An
    // unticked day and a blank part number add nothing, and the day is written 02-Jan-2027, with
    // hyphens where the list has slashes.
    struct Case {
        service::JobCardFilter filter;
        const char* subtitle;
    } cases[] = {
        {{}, ""},
        {{.byDate = true, .date = {2027, 1, 2}, .party = "ram"}, ",VchDate ='02-Jan-2027',Party - 'ram'"},
        {{.byDate = false, .date = {2027, 1, 2}, .party = "ram"}, ",Party - 'ram'"},
        {{.product = "50%", .partNo = " ", .serialNo = "SN 1"}, ",product - '50%',SerialNo - 'SN 1'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(service::SearchSubtitle(c.filter), c.subtitle);
}
