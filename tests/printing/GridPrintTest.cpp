// The grid print's layout, pages and job on a printer of our own with plain text measures.

#include "printing/graphical/GridPrintRun.h"
#include "support/GridPrintFake.h"
#include "support/TestEnv.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using printing::DrawOp;
using printing::GridFont;
using printing::GridPageLayout;
using printing::GridPageRenderer;
using gridprinttest::FakeMetrics;
using gridprinttest::grid;
using reports::ReportTable;

namespace {

// A layout with nothing above the rows: no title, no page numbers.
void bare(GridPageLayout& l)
{
    // Failure boxes go quiet here along with the title and numbering, so a test that wants to
    // count message boxes has to set interactive back to true after calling this.
    l.options.numbering = 0;
    l.options.titlePlacement = 0;
    l.interactive = false;
}

// The arguments run clockwise from the top: top, right, bottom, left. They are taken as typed for
// portrait (orientation 1), and userSet marks them as the user's own.
void setMargins(GridPageLayout& l, double top, double right, double bottom, double left)
{
    l.userMargins.top = top;
    l.userMargins.right = right;
    l.userMargins.bottom = bottom;
    l.userMargins.left = left;
    l.userMargins.orientation = 1;
    l.userMargins.userSet = true;
    // Measuring has to come last, because it is measurePage that raises margins to the printer's
    // minimum and turns them with the paper. Margins assigned without it stay as they were
    // written.
    l.measurePage();
}

// The texts drawn, page by page.
std::map<int, QStringList> textsByPage(const std::vector<DrawOp>& log)
{
    // A page gets an entry here when its first text is met, so a page with no text has no key, and
    // the size of the map counts the pages that printed something.
    std::map<int, QStringList> pages;
    for (const DrawOp& op : log)
        if (op.kind == DrawOp::Text)
            pages[op.page] << op.text;
    return pages;
}

// Draws with no output device: the renderer gets a null output and leaves its operations in the
// log. The layout must already have been counted by countPages. The loop offers all page numbers
// from 1 to totalPages; with a page list set, leaving out the others is the renderer's work.
std::vector<DrawOp> drawAll(GridPageLayout& l, const std::vector<int>& selected = {})
{
    std::vector<DrawOp> log;
    GridPageRenderer r(l, nullptr, &log);
    r.selectedPages = selected;
    for (int p = 1; p <= r.totalPages(); ++p)
        r.printPage(p);
    return log;
}

}  // namespace

// Tries the exact edge of the fit. With a left margin of 400 and a right one of 429.9, a 10000
// page leaves 9170.1, just what three columns take. At 430.9 it leaves 9169.1 and the last column
// moves to a second page. At 429.0 there is a little to spare.
TEST(GridLayoutTest, AColumnThatFillsTheRoomLeftStaysAndOneTwipMoreMovesOn)
{
    // Three columns print 3056.7 wide each (their width and a millimetre of padding): 9170.1.
    const ReportTable t = grid(3, 3000, 2);
    struct Case {
        double right;
        int pagesWide;
    };
    for (const Case& c : {Case{429.9, 1}, Case{430.9, 2}, Case{429.0, 1}}) {
        FakeMetrics m(10000, 14000);
        GridPageLayout l(t, m);
        bare(l);
        setMargins(l, 0, c.right, 0, 400);
        ASSERT_TRUE(l.countPages()) << c.right;
        EXPECT_EQ(l.pagesWideNeeded(), c.pagesWide) << c.right;
        // Column 2 has to end the last page in either outcome, so a column pushed off the first
        // page is seen to be carried over and not lost.
        EXPECT_EQ(l.columnPages().back().lastCol, 2) << c.right;
    }

    // Hidden columns at the right end take no room and make no page of their own.
    ReportTable hidden = grid(5, 3000, 2);
    hidden.column(3).hidden = true;
    hidden.column(4).width = 30;  // two pixels: hidden
    FakeMetrics m(10000, 14000);
    GridPageLayout l(hidden, m);
    bare(l);
    setMargins(l, 0, 429.9, 0, 400);
    ASSERT_TRUE(l.countPages());
    EXPECT_EQ(l.pagesWideNeeded(), 1);
    // The page ends at column 2, not 4: the hidden columns do not even lengthen the range of the
    // page they would follow.
    EXPECT_EQ(l.columnPages().front().lastCol, 2);
}

// A column of 12000 is wider than the 10000 page and a row of 15000 is higher than the 14000 page,
// so no page break could make room for them. Counting fails, one critical box names the cause, and
// the page counts come to nothing.
TEST(GridLayoutTest, AColumnOrRowThatCannotFitIsToldAndGivesNoPages)
{
    FakeMetrics m(10000, 14000);
    ReportTable wide = grid(2, 3000, 2);
    wide.column(1).width = 12000;
    ReportTable high = grid(2, 3000, 2);
    high.row(2).height = 15000;
    struct Case {
        const ReportTable* table;
        QString title;
        QString text;
    };
    for (const Case& c : {Case{&wide, "Invalid Grid Column Width",
                               "This report includes one, or more, column wider\nthan the available page width on the current\n"
                               "selected printer. Please change the Paper Size,\nadjust the page margins, or resize the grid column."},
                          Case{&high, "Invalid Grid Row Height",
                               "This report includes one, or more, row higher\nthan the available page height on the current\n"
                               "default printer. Please adjust and try again."}}) {
        sdtest::MessageRecorder msgs;
        GridPageLayout l(*c.table, m);
        bare(l);
        // Has to follow bare, which turns it off; the box under test would otherwise not be asked
        // for.
        l.interactive = true;
        EXPECT_FALSE(l.countPages());
        // The product is 0 when either count is 0, so the check does not depend on which of the
        // two was cleared.
        EXPECT_EQ(l.pagesWideNeeded() * l.pagesHighNeeded(), 0);
        ASSERT_EQ(msgs.messages.size(), 1u) << c.title.toStdString();
        EXPECT_EQ(msgs.messages[0].title, c.title);
        EXPECT_EQ(msgs.messages[0].text, c.text);
        EXPECT_EQ(msgs.messages[0].icon, sd::MsgIcon::Critical);
    }

    // Nothing visible in the range: no pages and a plain word, never a zoom divided by nothing.
    ReportTable none = grid(2, 3000, 2);
    none.column(0).hidden = none.column(1).hidden = true;
    sdtest::MessageRecorder msgs;
    GridPageLayout l(none, m);
    bare(l);
    l.interactive = true;
    EXPECT_FALSE(l.countPages());
    EXPECT_EQ(l.calcPageScale(false), 0);
    // The recorder has been listening over both calls, so one message in total means calcPageScale
    // returned its 0 without putting up a second box.
    EXPECT_EQ(msgs.messages.size(), 1u);
}

TEST(GridLayoutTest, MarginsComeInTheirUnitsAreRaisedToThePrintersAndTurnWithThePaper)
{
    // The second argument picks the unit: 0.75 x 1440 twips to the inch is 1080, and 10 x 56.7
    // twips to the millimetre is 567. With unit 0 the last argument decides: 0.5 gives 720 as
    // inches or 28.35 as millimetres.
    EXPECT_DOUBLE_EQ(printing::MarginToTwips(0.75, 5, false), 1080);
    EXPECT_DOUBLE_EQ(printing::MarginToTwips(10, 6, false), 567);
    EXPECT_DOUBLE_EQ(printing::MarginToTwips(0.5, 0, true), 720);   // inches where the computer measures so
    EXPECT_DOUBLE_EQ(printing::MarginToTwips(0.5, 0, false), 28.35);  // else millimetres

    // The printer cannot print within 300 twips of any edge.
    FakeMetrics m(12000, 16000, QRectF(300, 300, 11400, 15400));
    const ReportTable t = grid(2, 1000, 2);
    GridPageLayout l(t, m);
    bare(l);
    setMargins(l, 1000, 600, 800, 100);
    // The left margin of 100 lies inside the 300-twip strip the printer cannot reach, so it comes
    // back as 300. The top, at 1000, is beyond the strip and is kept.
    EXPECT_DOUBLE_EQ(l.userMargins.left, 300) << "raised to the printer's minimum";
    EXPECT_DOUBLE_EQ(l.userMargins.top, 1000);

    // Four different margins, each above the minimum of 300, so that what follows shows the turn
    // alone with no raising mixed in.
    setMargins(l, 1000, 600, 800, 400);
    m.setOrientation(2);
    l.measurePage();
    // A quarter turn moves each margin one side on: the old left (400) becomes the top, the top
    // (1000) the right, the right (600) the bottom and the bottom (800) the left. The orientation
    // kept with the margins changes too, which lets the next measurePage tell whether they still
    // need turning.
    EXPECT_DOUBLE_EQ(l.userMargins.top, 400);
    EXPECT_DOUBLE_EQ(l.userMargins.right, 1000);
    EXPECT_DOUBLE_EQ(l.userMargins.bottom, 600);
    EXPECT_DOUBLE_EQ(l.userMargins.left, 800);
    EXPECT_EQ(l.userMargins.orientation, 2);
    // Back in portrait they are as they were typed.
    m.setOrientation(1);
    l.measurePage();
    // Turning back must undo the first turn exactly. Margins turned the same way twice would have
    // the top at 800 here.
    EXPECT_DOUBLE_EQ(l.userMargins.top, 1000);
    EXPECT_DOUBLE_EQ(l.userMargins.left, 400);
}

TEST(GridLayoutTest, ANarrowGridFlowsIntoSectionsSideBySide)
{
    // Two columns of 1056.7: three sections with their 373-twip gaps fit across 8000 twips.
    FakeMetrics m(8000, 3300);
    const ReportTable t = grid(2, 1000, 40);
    GridPageLayout l(t, m);
    bare(l);
    ASSERT_TRUE(l.countPages());
    // Each section is 2 x 1056.7 = 2113.4 wide. Three with two gaps of 373 take 7086.2 of the 8000
    // twips; a fourth would need 9572.6.
    EXPECT_EQ(l.sectionsWide(), 3);
    ASSERT_GE(l.sectionPages(), 2);
    // Eleven rows of 300 fill the 3300 twips of a page; later sections repeat the heading row.
    EXPECT_EQ(l.sections()[0][0].firstRow, 0);
    // The first section holds the heading and ten data rows, 0 to 10. The next gives one of its
    // eleven places to the repeated heading, so it takes the ten rows 11 to 20.
    EXPECT_EQ(l.sections()[0][0].lastRow, 10);
    EXPECT_EQ(l.sections()[0][1].firstRow, 11);
    EXPECT_EQ(l.sections()[0][1].lastRow, 20);
    int rows = 0;
    for (const auto& page : l.sections())
        for (const printing::Section& s : page)
            rows += s.lastRow - s.firstRow + 1;
    // The 40 data rows and the heading make 41. Repeated headings are not part of a section's
    // firstRow to lastRow range, so a higher sum would mean a row printed twice and a lower one a
    // row dropped.
    EXPECT_EQ(rows, 41) << "every row in one section";
}

TEST(GridLayoutTest, ScaleToFitZoomsThePageUntilTheGridFitsAndShrinksTheFontWithIt)
{
    // Two columns of 1999.7 on a 2100-twip page: two pages wide, asked to print one wide.
    FakeMetrics m(2100, 6000);
    const ReportTable t = grid(2, 1943, 5);
    GridPageLayout l(t, m);
    bare(l);
    ASSERT_TRUE(l.countPages());
    ASSERT_EQ(l.pagesWideNeeded(), 2);
    // The wanted page counts and the scaled flag go in before calcPageScale, since they are what
    // the zoom works towards. The first countPages above runs unscaled and shows that two pages
    // would be needed otherwise.
    l.pagesWide = 1;
    l.pagesHigh = 1;
    l.scaled = true;
    const double size = l.calcPageScale(true);
    EXPECT_EQ(l.pagesWideNeeded(), 1) << "counted again in the zoomed space";
    // Two columns take 3999.4 twips on a page of 2100, so the space must grow by at least 3999.4 /
    // 2100, about 1.904. The 8-point font shrinks by the same measure, to less than about 4.2
    // points.
    EXPECT_GT(l.zoomX(), 1.9);
    EXPECT_LT(size, 8 / 1.9);
    EXPECT_GE(size, 2);
    EXPECT_TRUE(l.scaleReadable());

    // Far too many rows for one page: the size search ends at 0.9 points, too small to read.
    const ReportTable tall = grid(2, 1943, 3000);
    GridPageLayout lt(tall, m);
    bare(lt);
    ASSERT_TRUE(lt.countPages());
    lt.pagesWide = lt.pagesHigh = 1;
    // The bound is the float 0.9f, which is a hair below the double 0.9; a double 0.9 here would
    // turn away a result that is exactly 0.9 as a float or accept one slightly above it.
    EXPECT_LE(lt.calcPageScale(false), 0.9f);
    EXPECT_FALSE(lt.scaleReadable());
}

// The choices are made in two steps, and both are checked: ApplySettingsWord turns the word into
// the members, then OptionsFromMembers turns those into the options the layout uses. The first
// group of expectations failing points at the reading of the word, the second alone at the
// translation.
TEST(GridPrintSettingsTest, TheSettingsWordGivesTheStartingChoices)
{
    struct Case {
        int word;
        bool dialogue;
        int titlePages, effects;
        int placement, justify;
        bool headings, gridLines, shade, fontStyles;
    };
    const GridFont gridFont{QStringLiteral("Arial"), 9};
    for (const Case& c : {Case{1951, true, 3593, 99, 2, 0, true, true, true, true},
                          Case{0, false, 3072, 32, 0, 0, false, false, true, false},
                          Case{65, true, 3076, 32, 1, 0, false, false, true, false}}) {
        printing::GridPrintMembers m;
        m.titlePages = 5120;  // what the report windows set before; the word replaces it
        printing::ApplySettingsWord(m, c.word, 0, gridFont);
        EXPECT_EQ(m.allowDialogue, c.dialogue) << c.word;
        EXPECT_EQ(m.titlePages, c.titlePages) << c.word;
        EXPECT_EQ(m.setEffects, c.effects) << c.word;
        EXPECT_EQ(m.pageNumbering, 19) << c.word;
        EXPECT_EQ(m.printCopies, 1) << "copies 0 print one";
        EXPECT_EQ(m.titleFont.name, "Arial");
        EXPECT_TRUE(m.titleFont.bold);
        const printing::GridPrintOptions o = printing::OptionsFromMembers(m, 1, 0);
        EXPECT_EQ(o.titlePlacement, c.placement) << c.word;
        EXPECT_EQ(o.titleJustify, c.justify) << c.word;
        EXPECT_EQ(o.repeatHeadings, c.headings) << c.word;
        EXPECT_EQ(o.gridLines, c.gridLines) << c.word;
        EXPECT_EQ(o.shadeHeadings, c.shade) << c.word;
        EXPECT_EQ(o.cellFontStyles, c.fontStyles) << c.word;
        // One check for three choices: the sum is false only if text, back and line colours are
        // all off, whichever word was given.
        EXPECT_FALSE(o.textColours || o.backColours || o.lineColours);
        EXPECT_EQ(o.numbering, 1) << "Number pages after first";
        EXPECT_EQ(o.numberPlace, 0) << "Top Right";
    }
    printing::GridPrintMembers m;
    // A negative request is held as 0, and with no width to aim at setSetPages(true) does not
    // take, even though the height is already 3. Once the width is 2 the same call is made again
    // and holds, so the counts should be set before the switch.
    m.setRequestPagesWide(-2);
    m.setRequestPagesHigh(3);
    EXPECT_EQ(m.requestPagesWide(), 0);
    m.setSetPages(true);
    EXPECT_FALSE(m.setPages());
    m.setRequestPagesWide(2);
    m.setSetPages(true);
    EXPECT_TRUE(m.setPages());
}

// Two columns take 3999.4 of the 4000 twips, so 12 columns need 6 pages across and 10 need 5. An
// odd count has a middle page, 3, which takes the whole title; an even one has none, so pages 3
// and 4 take four letters each.
TEST(GridPageTest, ACentredTitleOnTheFirstRowIsSplitOverTheMiddlePagesOfAnEvenCount)
{
    // Two columns of 1999.7 a page of 4000: 6 pages across for 12 columns, 5 for 10.
    for (const int cols : {12, 10}) {
        FakeMetrics m(4000, 4000);
        const ReportTable t = grid(cols, 1943, 20);
        GridPageLayout l(t, m);
        bare(l);
        l.title = QStringLiteral("ABCDEFGH");
        l.options.titlePlacement = 3;
        l.options.titleJustify = 1;
        ASSERT_TRUE(l.countPages());
        l.pagesWide = l.pagesWideNeeded();
        l.pagesHigh = l.pagesHighNeeded();
        ASSERT_EQ(l.pagesWide, cols / 2);
        // At least two pages down are needed, or the test could not show that the title is left
        // off the second row of pages.
        ASSERT_GE(l.pagesHigh, 2);
        const auto pages = textsByPage(drawAll(l));
        std::map<int, QString> titles;
        // Cell texts begin with R and captions with C, so whatever is left is the title. A title,
        // or a half of one, beginning with either letter would be dropped by this filter.
        for (const auto& [page, texts] : pages)
            for (const QString& s : texts)
                if (!s.startsWith(u'R') && !s.startsWith(u'C'))
                    titles[page] += s;
        if (cols == 12)
            EXPECT_EQ(titles, (std::map<int, QString>{{3, "ABCD"}, {4, "EFGH"}})) << "first row of pages only";
        else
            EXPECT_EQ(titles, (std::map<int, QString>{{3, "ABCDEFGH"}}));
    }
}

TEST(GridPageTest, PagesAreNumberedAfterTheFirstAndAPageListPrintsOnlyItsPages)
{
    FakeMetrics m(4000, 4000);
    const ReportTable t = grid(6, 1943, 5);  // three pages across, one down
    GridPageLayout l(t, m);
    bare(l);
    l.options.numbering = 1;
    ASSERT_TRUE(l.countPages());
    l.pagesWide = l.pagesWideNeeded();
    l.pagesHigh = l.pagesHighNeeded();
    ASSERT_EQ(l.pagesWide * l.pagesHigh, 3);
    auto pages = textsByPage(drawAll(l));
    // The texts are joined because contains on a string list looks for a whole entry: it would
    // miss "Page: 1" when asked for "Page". The two checks below want the exact entry, so they ask
    // the list itself.
    EXPECT_FALSE(pages[1].join(',').contains("Page")) << "the top-left page";
    EXPECT_TRUE(pages[2].contains("Page: 2"));
    EXPECT_TRUE(pages[3].contains("Page: 3"));

    // Four pages (two across, two down), page list "3": one page, numbered 3, no blank page before it.
    const ReportTable four = grid(4, 1943, 14);
    GridPageLayout l4(four, m);
    bare(l4);
    l4.options.numbering = 1;
    l4.options.pageOfN = true;
    ASSERT_TRUE(l4.countPages());
    l4.pagesWide = l4.pagesWideNeeded();
    l4.pagesHigh = l4.pagesHighNeeded();
    ASSERT_EQ(l4.pagesWide * l4.pagesHigh, 4);
    pages = textsByPage(drawAll(l4, printing::ParsePageList("3")));
    // Pages without text have no entry, so a size of 1 means no other page was drawn on. The entry
    // is then read through begin(), whatever number the log filed it under.
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(pages.begin()->second.contains("Page: 3 of 4"));
    EXPECT_TRUE(pages.begin()->second.contains("C0")) << "the headings repeat on the second row of pages";
    EXPECT_FALSE(pages.begin()->second.contains("R1C0"));
}

TEST(GridPageTest, CellTextsAreCutToTheirRoomOrWrapped)
{
    FakeMetrics m(10000, 14000);
    ReportTable t = grid(1, 1000, 1);
    GridPageLayout l(t, m);
    bare(l);
    ASSERT_TRUE(l.countPages());
    GridPageRenderer r(l, nullptr, nullptr);
    struct Case {
        QString source;
        double width;
        QString printed;
    };
    // 8 points: 80 twips a character; the room is the width less a millimetre.
    for (const Case& c : {Case{"ABC\rDEF", 1000, "ABC"}, Case{"ABC\nDEF", 1000, "ABC"}, Case{"ABCDE", 456.7, "ABCDE"},
                          Case{"ABCDEF", 456.7, "ABCDE"}, Case{"  AB  ", 456.7, "AB"}, Case{"", 456.7, ""}}) {
        printing::CellLayout cell;
        cell.sourceText = c.source;
        cell.width = c.width;
        cell.height = 300;
        EXPECT_EQ(r.truncateAndWrap(cell).text, c.printed) << c.source.toStdString();
    }
    // Set on the table after the layout and renderer were made, and still obeyed: they read the
    // caller's table and hold no copy, so the table must outlive them.
    t.wordWrap = true;
    printing::CellLayout cell;
    cell.sourceText = "ONE TWO THREE FOUR";
    cell.width = 56.7 + 80 * 9;  // nine characters a line
    cell.height = 3 * 160 + 30;   // three lines
    const printing::CellLayout wrapped = r.truncateAndWrap(cell);
    // "ONE TWO" is 7 characters and adding " THREE" would make 13. "THREE FOUR" is 10, one more
    // than the nine that fit, so FOUR gets a line of its own.
    EXPECT_EQ(wrapped.lines, (QStringList{"ONE TWO", "THREE", "FOUR"}));
    // A line is 8 x 20 = 160 twips high, so 350 twips hold two whole lines and the third is
    // dropped, not squeezed in or half shown.
    cell.height = 2 * 160 + 30;
    EXPECT_EQ(r.truncateAndWrap(cell).lines, (QStringList{"ONE TWO", "THREE"})) << "lines past the height dropped";
}

// Each case's first text has two characters, so one set of positions serves them all. From the
// sizes below, right is 1056.7 - 56.7 - 160 = 840, centre is (1056.7 - 160) / 2 = 448.35 and
// bottom is 300 + 600 - 160 = 740.
TEST(GridPageTest, TextsSitWhereTheirColumnPutsThemAndAGeneralColumnIsDecidedByItsFirstAndLastRows)
{
    // One column 1000 wide (1056.7 printed), rows 600 high under a heading of 300; the first row's
    // two characters are 160 x 160 at 8 points: left at 56.7, centred at 448.35, right at 840; top
    // at 300, middle at 520, bottom at 740.
    struct Case {
        const char* name;
        int printAlign;
        QChar align;
        std::vector<QString> texts;  // the column's rows; the first is the one looked at
        double x, y;
    };
    // Of 120 rows, the first 51 are entries 0 to 50 and the last 51 are entries 69 to 119. Entry
    // 59 falls in the gap, while entry 119 below is the very last row and is read.
    std::vector<QString> longFigures(120, QStringLiteral("10"));
    longFigures[59] = "Cash";  // between the first 51 rows and the last 51: not read
    std::vector<QString> lastIsText = longFigures;
    lastIsText[119] = "Cash";
    const Case cases[] = {
        {"left top", 0, u'<', {"AB"}, 56.7, 300},
        {"left bottom", 2, u'<', {"AB"}, 56.7, 740},
        {"centre middle", 4, u'<', {"AB"}, 448.35, 520},
        {"right bottom", 8, u'<', {"AB"}, 840, 740},
        {"a right column of the format, in the middle", -1, u'>', {"AB"}, 840, 520},
        {"a centred column of the format, in the middle", -1, u'^', {"AB"}, 448.35, 520},
        {"general: figures and dates right at the top", -1, u'<', {"12", "1,250.50", "01-Apr-2026", ""}, 840, 300},
        {"general: one text among them left at the top", 9, u'<', {"12", "Cash", "01-Apr-2026"}, 56.7, 300},
        {"general: a text in the middle of a long column is not read", 9, u'<', longFigures, 840, 300},
        {"general: a text in the last rows is read", 9, u'<', lastIsText, 56.7, 300},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ReportTable t;
        t.setColumnCount(1);
        t.column(0).width = 1000;
        t.column(0).align = k.align;
        t.column(0).printAlign = k.printAlign;
        for (const QString& text : k.texts) {
            const int r = t.addRow();
            t.setText(r, 0, text);
            t.row(r).height = 600;
        }
        // High enough for the heading and 120 rows of 600, 72300 twips, so the long columns stay
        // on one page.
        FakeMetrics m(20000, 200000);
        GridPageLayout l(t, m);
        bare(l);
        ASSERT_TRUE(l.countPages());
        bool found = false;
        // The long columns repeat the same text in nearly all rows, so the text alone does not
        // pick out the first one. The first data row spans 300 to 900, and the limit on y leaves
        // the later rows out.
        for (const DrawOp& op : drawAll(l))
            if (op.kind == DrawOp::Text && op.text == k.texts.front() && op.rect.y() < 900) {
                EXPECT_NEAR(op.rect.x(), k.x, 0.5);
                EXPECT_NEAR(op.rect.y(), k.y, 0.5);
                found = true;
            }
        // The positions are checked inside the loop, which would pass in silence if no such text
        // had been drawn.
        EXPECT_TRUE(found);
    }
}

namespace {
// A page as a picture a tenth of a twip a pixel, white.
class PictureOutput : public printing::PagedOutput {
public:
    PictureOutput(int widthTwips, int heightTwips) : image(widthTwips / 10, heightTwips / 10, QImage::Format_RGB32)
    {
        image.fill(Qt::white);
        painter_.begin(&image);
        // Lets the renderer go on drawing in twips: 6000 twips land on 600 pixels. The at method
        // divides by the same ten, so both must change together.
        painter_.scale(0.1, 0.1);
    }
    QPainter* painter() override { return &painter_; }
    // There is one picture and so one page; a second is refused.
    bool newPage() override { return false; }
    bool finish() override { return painter_.end(); }
    QColor at(double xTwips, double yTwips) const { return image.pixelColor(int(xTwips / 10), int(yTwips / 10)); }
    QImage image;

private:
    // Declared after the image so that it is destroyed before it: a painter must not outlive the
    // device it paints on.
    QPainter painter_;
};
}  // namespace

TEST(GridPageTest, GridLinesTakeTheirColoursWhenAskedAndACellPictureIsDrawnInItsPlace)
{
    // Two columns 2000 wide (2056.7 printed), a heading row and one row 900 high; the second
    // cell holds a blue picture 20 x 20 pixels (300 twips) centred, and no text.
    ReportTable t = grid(2, 2000, 1);
    t.row(1).height = 900;
    // The text is cleared so that nothing but the picture, or white paper, can be at the middle of
    // the cell where the colour is read.
    t.setText(1, 1, QString());
    t.gridColor = 0x0000FF;       // red, as the grids keep colours
    t.gridColorFixed = 0x00FF00;  // green
    auto blue = std::make_shared<QImage>(20, 20, QImage::Format_RGB32);
    blue->fill(Qt::blue);
    t.setPicture(1, 1, {blue, 4});
    const double cellX = 2056.7, cellY = 300;

    for (const bool asked : {false, true}) {
        SCOPED_TRACE(asked ? "line colours and cell graphics asked for" : "neither asked for");
        FakeMetrics m(6000, 4000);
        GridPageLayout l(t, m);
        bare(l);
        l.options.gridLines = true;
        l.options.lineColours = asked;
        l.options.cellImages = asked;
        ASSERT_TRUE(l.countPages());
        PictureOutput out(6000, 4000);
        std::vector<DrawOp> log;
        GridPageRenderer r(l, &out, &log);
        ASSERT_TRUE(r.printPage(1));
        // Ends the painting before any pixel is read back.
        out.finish();

        // The line down the left of the data cells, and of the heading's, in their colour or black.
        const QColor dataLine = out.at(cellX, cellY + 450), headLine = out.at(cellX, 150);
        EXPECT_EQ(dataLine, asked ? QColor(Qt::red) : QColor(Qt::black)) << dataLine.name().toStdString();
        EXPECT_EQ(headLine, asked ? QColor(Qt::green) : QColor(Qt::black)) << headLine.name().toStdString();
        // The picture in the middle of its cell: (2056.7 - 300) / 2 and (900 - 300) / 2 inside it.
        const QColor middle = out.at(cellX + 2056.7 / 2, cellY + 450);
        EXPECT_EQ(middle, asked ? QColor(Qt::blue) : QColor(Qt::white)) << middle.name().toStdString();
        int pictures = 0;
        for (const DrawOp& op : log)
            if (op.kind == DrawOp::Picture) {
                ++pictures;
                // A picture of 300 twips in a cell 2056.7 x 900 leaves 878.35 at each side and 300
                // above and below, so it starts at 2935.05 across and 600 down.
                EXPECT_NEAR(op.rect.x(), cellX + (2056.7 - 300) / 2, 0.5);
                EXPECT_NEAR(op.rect.y(), cellY + (900 - 300) / 2.0, 0.5);
                EXPECT_NEAR(op.rect.width(), 300, 0.5);
            }
        EXPECT_EQ(pictures, asked ? 1 : 0);
    }
}

// The long text has 62 characters, more than one page can show: 3999.4 less 56.7, over 80, gives
// 49. Merged across pages, the second page carries on with the 13 left over; merged within each
// page, it starts again from the first character.
TEST(GridPageTest, EqualTextsMergeAlongRowsOverPageBreaksOrWithinEachPageAndNeverAcrossTheHeadings)
{
    // Four columns, two to a page; row 1 holds one long text in every cell, row 2 differs.
    const QString text = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    ReportTable t = grid(4, 1943, 3);
    t.mergeCells = 1;
    t.row(1).merge = true;
    for (int c = 0; c < 4; ++c)
        t.setText(1, c, text);
    // Column 0 holds "SAME" in the heading and the first two rows: the rows merge, the heading not.
    t.column(0).merge = true;
    t.setCaption(0, "SAME");
    t.setText(2, 0, "SAME");
    t.setText(3, 0, "SAME");
    struct Case {
        bool acrossPages;
        QString page2;
    };
    // The first page's room is two columns less a millimetre: 49 characters of 80 twips.
    for (const Case& c : {Case{true, text.mid(49)}, Case{false, text.left(49)}}) {
        FakeMetrics m(4000, 4000);
        GridPageLayout l(t, m);
        bare(l);
        l.options.repeatHeadings = false;
        l.options.mergesAlongRows = l.options.mergesDownColumns = true;
        l.options.mergeAcrossPages = c.acrossPages;
        ASSERT_TRUE(l.countPages());
        l.pagesWide = l.pagesWideNeeded();
        l.pagesHigh = l.pagesHighNeeded();
        ASSERT_EQ(l.pagesWide * l.pagesHigh, 2);
        const std::vector<DrawOp> log = drawAll(l);
        auto pages = textsByPage(log);
        EXPECT_TRUE(pages[1].contains(text.left(49))) << c.acrossPages;
        EXPECT_TRUE(pages[2].contains(c.page2)) << c.acrossPages;
        EXPECT_EQ(pages[1].count(text.left(49)), 1) << "one cell for the run on the page";
        // Rows 2 and 3 and the caption hold "SAME". Two entries mean the rows were drawn as one
        // cell and the caption by itself; without merging there would be three.
        EXPECT_EQ(pages[1].count("SAME"), 2) << "the heading apart from the merged rows under it";
        // The merged rows are one box as high as both.
        bool tall = false;
        // An ordinary row is 300 high, so a box of 600 on page 1 is the two merged rows. The
        // height is rounded because it is a floating-point sum.
        for (const DrawOp& op : log)
            tall = tall || (op.kind == DrawOp::Box && op.page == 1 && std::lround(op.rect.height()) == 600);
        EXPECT_TRUE(tall);
    }
}

namespace {
// Lets the first page be drawn but will not start another, and records whether the job was
// finished or discarded. The image comes before the painter among the members because the painter
// opens on it in the constructor and has to go first at the end.
class RefusingOutput : public printing::PagedOutput {
public:
    RefusingOutput() : image_(100, 100, QImage::Format_RGB32), painter_(&image_) {}
    QPainter* painter() override { return &painter_; }
    bool newPage() override { return false; }
    bool finish() override
    {
        finished = true;
        return painter_.end();
    }
    void discard() override { discarded = true; }
    bool finished = false, discarded = false;

private:
    QImage image_;
    QPainter painter_;
};
}  // namespace

TEST(GridPrintJobTest, AbortInAPageEndsTheJobWithNothingPrintedAndNoFurtherBox)
{
    // The rows take 60000 twips and a page is 4000 high, so even with sections side by side a
    // second page has to be started, which is where the output refuses.
    const ReportTable t = grid(2, 1000, 200);
    RefusingOutput* out = nullptr;
    for (const sd::MsgResult answer : {sd::MsgResult::Abort, sd::MsgResult::Ignore}) {
        printing::GridPrintRun run(t, std::make_unique<FakeMetrics>(10000, 4000));
        run.pdfPath = "/nonexistent/never.pdf";
        run.openOutput = [&](const printing::OutputRequest&) {
            auto o = std::make_unique<RefusingOutput>();
            // The run owns the output; this plain pointer is for looking at its flags afterwards
            // and is good while run is alive, to the end of this pass of the loop.
            out = o.get();
            return o;
        };
        printing::ApplySettingsWord(run.members, 0, 1, run.layout().gridFont);
        // The progress window is closed however the pages end.
        run.members.showProgress = true;
        std::vector<int> told;
        run.progress = [&](int page, int) { told.push_back(page); };
        sdtest::MessageRecorder msgs;
        // Ignore may be asked for again at a later page, so plenty of answers are queued. Abort
        // should use just one, which the message count below checks.
        for (int i = 0; i < 50; ++i)
            msgs.answers.push_back(answer);
        const bool printed = run.run();
        ASSERT_TRUE(out);
        if (answer == sd::MsgResult::Abort) {
            EXPECT_FALSE(printed);
            EXPECT_TRUE(out->discarded);
            EXPECT_FALSE(out->finished);
            ASSERT_EQ(msgs.messages.size(), 1u);
            EXPECT_EQ(msgs.messages[0].title, "Unexpected Error");
            EXPECT_EQ(msgs.messages[0].buttons, sd::MsgButtons::AbortRetryIgnore);
            EXPECT_TRUE(msgs.messages[0].text.endsWith("in Function:StartNewPage"));
            // Progress is told 0 first, then each page before it is started, which is why 2
            // appears although that page was refused, and -1 at the close.
            EXPECT_EQ(told, std::vector<int>({0, 1, 2, -1}));  // page 2 would not start
        } else {
            // Ignore goes on with the next step: the print ends, every page drawn.
            EXPECT_TRUE(printed);
            EXPECT_TRUE(out->finished);
            EXPECT_GE(msgs.messages.size(), 1u);
            ASSERT_GE(told.size(), 3u);
            EXPECT_EQ(told.front(), 0);
            EXPECT_EQ(told.back(), -1);
        }
    }
}

TEST(GridPrintJobTest, ThePageListParserTakesRangesAndListsAndRefusesTextWithoutANumber)
{
    struct Case {
        QString text;
        std::vector<int> pages;
    };
    // A range counts upwards only: "8-6" gives its two ends and not the 7 between them. A hyphen
    // with nothing before it is passed over, so "-3" is page 3, and text without a number gives an
    // empty list.
    for (const Case& c : {Case{"2,4-6, 9", {2, 4, 5, 6, 9}}, Case{"8-6", {8, 6}}, Case{"abc", {}}, Case{"", {}},
                          Case{"-3", {3}}, Case{"1,3,5-7", {1, 3, 5, 6, 7}}, Case{"3", {3}}})
        EXPECT_EQ(printing::ParsePageList(c.text), c.pages) << c.text.toStdString();
    EXPECT_LE(printing::ParsePageList("1-999999999").size(), 100000u) << "a typed range cannot fill the memory";
}

TEST(GridPrintJobTest, APrinterThatCannotTellItsPaperStopsThePrintWithThePrinterProblemsBox)
{
    printing::PrinterPlatform laser;
    laser.printers = [] { return QStringList({"Office Laser"}); };
    laser.defaultPrinter = [] { return QString("Office Laser"); };
    // A null result is how this printer says it cannot tell its paper. The job has to stop there,
    // before open is called, which the opened flag shows.
    laser.paper = [](const QString&) { return std::unique_ptr<printing::PaperMetrics>(); };
    bool opened = false;
    laser.open = [&](const printing::OutputRequest&) {
        opened = true;
        return std::unique_ptr<printing::PagedOutput>();
    };
    // The platform is shared by the whole program, so the one in use is kept here to be put back.
    const printing::PrinterPlatform previous = printing::setPrinterPlatform(laser);
    const ReportTable t = grid(2, 1000, 20);
    sdtest::MessageRecorder msgs;
    const bool printed = printing::PrintGridJob(sd::gridprint::DisplayJob(t, "SUNNY TRADERS", "Trial Balance"));
    // Put back before the checks, since a failing ASSERT leaves the function at once. The platform
    // set above would then stay in force for later tests, with an open function that refers to a
    // local variable that is gone.
    printing::setPrinterPlatform(previous);
    EXPECT_FALSE(printed);
    EXPECT_FALSE(opened);
    ASSERT_EQ(msgs.messages.size(), 1u);
    EXPECT_EQ(msgs.messages[0].title, "Printer Problems");
    EXPECT_EQ(msgs.messages[0].icon, sd::MsgIcon::Critical);
    const QStringList lines = msgs.messages[0].text.split('\n');
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], "This program encountered a problem when checking");
    EXPECT_EQ(lines[2], "The Error Code was: 484");
    EXPECT_TRUE(lines[3].contains("Office Laser"));
    EXPECT_EQ(lines[5], "This problem must be corrected before printing can continue.");
}
