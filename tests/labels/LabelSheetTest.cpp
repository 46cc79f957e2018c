// Where labels fall on a sheet, what each shows, how many labels a row the company prints, and
// the label window's own Code 39.
#include "LabelFixture.h"

#include "core/Settings.h"
#include "labels/engine/Code39.h"
#include "labels/engine/LabelSheet.h"
#include "platform/AppPaths.h"
#include "support/TestEnv.h"

using namespace labels;
using namespace labeltest;

// Checks the calculations behind a printed label sheet on plain values, without a window or a
// printer. A label's position counts from 0, along the row and then down the page. LabelSheet
// turns it into a page and a place in inches, and LabelValue uses the same number as the index
// into the record's lists. The Code 39 checks go from the pattern table through the character
// lookup to a whole bar text. Only the labels-a-row setting needs a database.
TEST(LabelSheet, PagesAndPlacesFollowLabelsARowRowsAPageAndTheLabelHeight)
{
    // At 3 a row and 12 rows a page holds 36, so 113 labels fill three pages with 108, and the
    // fourth starts at 108. With 56 a page, 56 labels stay on one page and the 57th opens a
    // second. No labels still make one page.
    struct Case {
        int positions, perRow, rowsPerPage, pages, firstOnLastPage;
    } cases[] = {{113, 3, 12, 4, 108}, {5, 4, 14, 1, 0}, {57, 4, 14, 2, 56}, {0, 4, 14, 1, 0}, {56, 4, 14, 1, 0}};
    for (const Case& c : cases) {
        LabelSheet s;
        s.positions = c.positions;
        s.perRow = c.perRow;
        s.rowsPerPage = c.rowsPerPage;
        EXPECT_EQ(s.pages(), c.pages) << c.positions;
        EXPECT_EQ(s.firstOnPage(s.pages() - 1), c.firstOnLastPage) << c.positions;
    }
    LabelSheet s;
    s.perRow = 3;
    s.rowsPerPage = 12;
    // Three columns share the whole paper width, 8.4 / 3 = 2.8 each, and the margin is added once:
    // 0.25 + 0.3 gives 0.55, then 3.35 and 6.15.
    s.paperWidth = 8.4;
    s.leftMargin = 0.25;
    s.labelHeight = 0.75;
    s.positions = 113;
    // An object at left 0.3 and top 0.1: the same x in every row, a label height further down a row.
    const double xs[] = {0.55, 3.35, 6.15};
    for (int row : {0, 1, 11}) {
        for (int column = 0; column < 3; ++column) {
            const QPointF at = s.at(row * 3 + column, 0.3, 0.1);
            EXPECT_NEAR(at.x(), xs[column], 1e-9);
            EXPECT_NEAR(at.y(), 0.1 + row * 0.75, 1e-9);
        }
    }
    EXPECT_NEAR(s.at(36, 0.3, 0.1).y(), 0.1, 1e-9) << "the next page starts at the top again";
}

TEST(LabelSheet, EachObjectShowsItsCaptionAndItsListsEntry)
{
    // The line number stands for the digit, A for 0 up to J for 9. So 12.50 is shown as BC.F, the
    // closing zero dropped, and 7.00 as H.
    WriteBytes(QDir(sd::paths::resources()).filePath("EncryptPrate.ini"), "A\r\nB\r\nC\r\nD\r\nE\r\nF\r\nG\r\nH\r\nI\r\nJ\r\n");
    LabelPrintRecordType r;
    r.CompanyName = {"Sree Traders", "Sree Traders"};
    r.ItemName = {"Soap", "Oil"};
    r.BarCode = {"B001", "B002"};
    r.Rate = {"12.50", "7.00"};
    r.MRP = {"15.00"};
    // An entry missing from its list leaves the caption alone, as MRP does at position 1. Position
    // 2 has no label at all, so there even the caption is left out. BatchCode takes its text from
    // the BarCode list.
    struct Case {
        const char* key;
        const char* caption;
        int position;
        const char* shows;
    } cases[] = {
        {"ItemName", "", 1, "Oil"},           {"Rate", "Rs : ", 0, "Rs : 12.50"}, {"BatchCode", "B:", 1, "B:B002"},
        {"BarCode", "", 0, "B001"},           {"MRP", "MRP ", 1, "MRP "},         {"Description1", "Fresh", 0, "Fresh"},
        {"LOGO", "x", 1, "x"},                {"ItemName", "Item: ", 2, ""},      {"SRateENC", "", 0, "BC.F"},
        {"SRateENC", "S ", 1, "S H"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LabelValue(r, c.key, c.caption, c.position), c.shows) << c.key << " at " << c.position;
    EXPECT_FALSE(r.isBlank(1));
    // Two empty company names are added, which makes positions 2 and 3. A position with an empty
    // company name counts as blank.
    r.CompanyName << "" << "";
    EXPECT_TRUE(r.isBlank(2));
}

TEST(LabelSheet, Code39IsTwelveModulesACharacterWithANarrowGapBetween)
{
    EXPECT_EQ(Code39Patterns().size(), 44);
    for (const QString& p : Code39Patterns()) {
        EXPECT_EQ(p.size(), 12) << p.toStdString();
        // With a bar at both ends of every pattern, the single 0 put between two characters is the
        // whole gap.
        EXPECT_TRUE(p.startsWith(u'1') && p.endsWith(u'1')) << p.toStdString();
    }
    EXPECT_EQ(Code39Patterns()[0], "101001101101");
    EXPECT_EQ(Code39Patterns()[43], "100101101101");
    EXPECT_EQ(QStringList(Code39Patterns()).removeDuplicates(), 0);
    // A character that is not in the table gets index 0, the same as the digit 0, and lower case
    // is not in it. Code39Modules therefore has to turn "a1" into capitals first, as its result
    // below shows.
    struct Case {
        QChar c;
        int index;
    } cases[] = {{u'0', 0}, {u'9', 9}, {u'A', 10}, {u'Z', 35}, {u'-', 36}, {u' ', 38}, {u'%', 42}, {u'*', 43}, {u'a', 0},
                 {u'#', 0}};
    for (const Case& c : cases)
        EXPECT_EQ(Code39Index(c.c), c.index) << QString(c.c).toStdString();
    const QString a1 = Code39Modules("a1");
    // Four characters of 12 modules and three gaps of one make 48 + 3 = 51.
    EXPECT_EQ(a1.size(), 51) << "*A1*: four characters and three gaps";
    EXPECT_EQ(a1, QStringList({Code39Patterns()[43], Code39Patterns()[10], Code39Patterns()[1], Code39Patterns()[43]})
                      .join(u'0'));
    EXPECT_TRUE(Code39Modules("  ").isEmpty());
}

class LabelsPerRowTest : public sdtest::DbTest {};
SD_DB_TEST_SUITE(LabelsPerRowTest);

TEST_P(LabelsPerRowTest, TheCompanySettingGivesTheLabelsARowOrSaysWhyNot)
{
    // This must come before the loop, which writes the setting; afterwards it is no longer
    // missing.
    EXPECT_EQ(LabelsPerRow(db()), 4) << "missing: four";
    // The number at the start counts, so "5 across" is 5. Zero, a negative number or a text
    // without a number gives no value, never the default of four.
    struct Case {
        const char* setting;
        std::optional<int> perRow;
    } cases[] = {{"3", 3}, {"5 across", 5}, {"0", std::nullopt}, {"four", std::nullopt}, {"-2", std::nullopt}};
    for (const Case& c : cases) {
        mdlMain::AppSetting(db(), "BARCODELABELS", true, c.setting);
        msgs().clear();
        EXPECT_EQ(LabelsPerRow(db()), c.perRow) << c.setting;
        EXPECT_EQ(msgs().saw("BARCODELABELS"), !c.perRow) << c.setting;
    }
}
