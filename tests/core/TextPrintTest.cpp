// A report table printed as text on a dot-matrix printer: each page one raw job, captured here,
// with its rows, page lines and codes; and the small text operations it is made of.
#include "core/AppState.h"
#include "core/reports/FastPrint.h"
#include "core/reports/TextPrint.h"
#include "platform/RawPrinter.h"
#include "support/TestEnv.h"

#include <QStringList>

namespace {

QString esc(const char* rest) { return QChar(27) + QString::fromLatin1(rest); }
// For codes that end in a number. The number is added as a character because a 0 inside a C string
// would end it: esc('x', 0) is three characters long.
QString esc(char c, int n) { return QChar(27) + QString(QChar(c)) + QChar(n); }

// Stands in for the printers as long as it lives and keeps each job with the printer it went to.
// The callback holds this object's address, so the object must stay where it was made; the
// destructor puts the earlier capture back.
struct Captured {
    Captured()
    {
        sd::rawprint::Capture c;
        // The one printer is also the default, so a job sent with an empty printer name still
        // arrives at "Counter".
        c.printers = {"Counter"};
        c.defaultPrinter = "Counter";
        c.onJob = [this](const QString& printer, const QString&, const QByteArray& bytes) {
            printers << printer;
            jobs << bytes;
        };
        previous = sd::rawprint::setCapture(c);
    }
    ~Captured() { sd::rawprint::setCapture(previous); }
    std::optional<sd::rawprint::Capture> previous;
    QStringList printers;
    QList<QByteArray> jobs;
};

// A heading and `rows` rows: "No" (5 characters kept in ColData), "Item" (1200 twips), a hidden
// key column and "Amount" (right-aligned, 1000 twips).
reports::ReportTable table(int rows)
{
    reports::ReportTable t;
    t.setFormatString("<No|<Item|<Key|>Amount");
    t.column(0).colData = 5;
    // A hundred twips make one character in print, so 1200 gives 12 and 1000 gives 10. With the 5
    // of the first column the line is 27 wide, the number the tests below count with.
    t.column(1).width = 1200;
    t.column(2).width = 0;
    t.column(3).width = 1000;
    for (int i = 1; i <= rows; ++i) {
        const int r = t.addRow();
        t.setText(r, 0, QString::number(i));
        t.setText(r, 1, QStringLiteral("Item %1").arg(i));
        // Text that no other column holds, so that a hidden column getting into a job is noticed.
        t.setText(r, 2, QStringLiteral("KEY%1").arg(i));
        t.setText(r, 3, QStringLiteral("%1.00").arg(i * 10));
    }
    return t;
}

// The data rows of a job: the lines between the two rules (or after the one), feeds and the closing codes left out.
QStringList rowsOf(const QByteArray& job)
{
    // Latin-1 gives one character for each byte, so the printer codes come through the conversion
    // unchanged.
    const QStringList lines = QString::fromLatin1(job).split("\r\n");
    QStringList rows;
    int rules = 0;
    for (const QString& l : lines) {
        // An empty line has as many dashes as characters, none, and would pass for a rule without
        // the first check.
        if (!l.isEmpty() && l.count(u'-') == l.size()) {
            ++rules;
            continue;
        }
        // The heading stands before the first rule and the page line after the second, so neither
        // counts as a row. Without a second rule the rows run to the end of the job, where the
        // closing codes are known by their ESC.
        if (rules == 1 && !l.isEmpty() && !l.startsWith(QChar(27)))
            rows << l;
    }
    return rows;
}

}  // namespace

class TextPrintTest : public ::testing::Test {
protected:
    // Set before each test because AppState is shared and one of the tests puts a longer name
    // there.
    void SetUp() override { AppState.gstrCompanyName = "Corner Store"; }
};

TEST_F(TextPrintTest, PagesAreJobsOfTheirRowsWithPageLinesAndTheCodesAround)
{
    Captured cap;
    const reports::ReportTable t = table(100);
    // The 40 counts data rows alone, not the heading or page lines: 100 rows make pages of 40, 40
    // and 20. Page numbers of 0 and 0 ask for every page, and the empty printer name for the
    // default.
    mdlReports::PrintGridText(t, "Sales Register", 40, 2, 0, 0, "", "");
    ASSERT_EQ(cap.jobs.size(), 3);
    // The length is given because the codes hold NULs, where a plain C string would end: 1 + 3 + 3
    // + 2 = 9 bytes. The closing codes below are 4 + 3 + 3 + 2 = 12.
    const QByteArray start = QByteArray("\x12\x1bx\0\x1bx\0\x1bg", 9);
    const int expectedRows[] = {40, 40, 20};
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p + 1);
        const QByteArray& job = cap.jobs[p];
        EXPECT_TRUE(job.startsWith(start));
        EXPECT_TRUE(job.endsWith(QByteArray("\r\n\r\n\x1bx\0\x1bx\0\x1bM", 12)));
        const QStringList rows = rowsOf(job);
        // On the second page the first row is 1 * 40 + 1 = 41, with "Item 41" and 410.00, so the
        // rows run on from page to page.
        ASSERT_EQ(rows.size(), expectedRows[p]);
        // "No" 5 wide, "Item" 12, the key left out, "Amount" 10 to the right.
        EXPECT_EQ(rows[0], QString::number(p * 40 + 1).leftJustified(5) + QStringLiteral("Item %1").arg(p * 40 + 1).leftJustified(12) +
                               QStringLiteral("%1.00").arg((p * 40 + 1) * 10).rightJustified(10));
        EXPECT_FALSE(job.contains("KEY"));
        // The line break is part of the text being justified, hence 2 more than the line's 27.
        EXPECT_TRUE(job.contains(QStringLiteral("Page No: %1 of 3\r\n").arg(p + 1).rightJustified(27 + 2).toLatin1()));
    }
    EXPECT_EQ(cap.printers, QStringList({"Counter", "Counter", "Counter"}));
    const QStringList lines = QString::fromLatin1(cap.jobs[0]).split("\r\n");
    EXPECT_EQ(lines[3], "No   Item            Amount");
    EXPECT_EQ(lines[1], esc("E") + mdlReports::AlignText("Sales Register", 27, 3) + esc("F"));
    // The name doubled stands in the middle: (27 - 2 * 12) / 2 = 1.5, rounded to 2 blanks.
    EXPECT_TRUE(lines[0].endsWith(esc("E") + "  " + QChar(14) + "Corner Store" + QChar(20) + esc("F")));

    cap.jobs.clear();
    // Page 3 alone starts at row 2 * 40 + 1 = 81. Its page line still counts all three pages of
    // the table, not the one printed.
    mdlReports::PrintGridText(t, "Sales Register", 40, 2, 3, 3, "", "");
    ASSERT_EQ(cap.jobs.size(), 1);
    const QStringList rows = rowsOf(cap.jobs[0]);
    ASSERT_EQ(rows.size(), 20);
    EXPECT_TRUE(rows.first().startsWith("81 "));
    EXPECT_TRUE(rows.last().startsWith("100"));
    EXPECT_TRUE(cap.jobs[0].contains("Page No: 3 of 3"));

    cap.jobs.clear();
    mdlReports::PrintGridText(t, "", 40, 0, 5, 0, "", "");  // beyond the last page: one page, no rows
    ASSERT_EQ(cap.jobs.size(), 1);
    EXPECT_TRUE(rowsOf(cap.jobs[0]).isEmpty());
    EXPECT_TRUE(cap.jobs[0].contains("Page No: 5 of 3"));
}

TEST_F(TextPrintTest, ShortPrintIsOneJobWithoutPageLineAndALongNameIsCutToHalfTheLine)
{
    Captured cap;
    AppState.gstrCompanyName = "The Very Long Name Of A Corner Store";
    mdlReports::PrintGridText(table(30), "Stock", 65, 1, 0, 0, "", "Counter");
    ASSERT_EQ(cap.jobs.size(), 1);
    const QString job = QString::fromLatin1(cap.jobs[0]);
    EXPECT_FALSE(job.contains("Page No"));
    // Overlapping finds count too, so a rule of 28 dashes would be found twice; the check holds
    // the width to 27 as well.
    EXPECT_EQ(job.count(QString(27, u'-')), 1);  // no closing rule
    EXPECT_EQ(rowsOf(cap.jobs[0]).size(), 30);
    EXPECT_TRUE(job.contains(QChar(14) + QStringLiteral("The Very Long") + QChar(20)));  // 27 / 2 characters
    // Doubled letters take two places, so 27 / 2 = 13 characters fit, just "The Very Long"; the
    // blank after it would be the 14th.
    EXPECT_FALSE(job.contains("The Very Long "));
}

TEST_F(TextPrintTest, FastPrintTakesItsBoxesAsTypedAndRemembersThem)
{
    // Reading stops at the first character that does not belong to a number, and no number at all
    // gives 0. Halves go to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4.
    const struct {
        const char* box;
        int number;
    } boxes[] = {{"3", 3}, {"3-5", 3}, {" 12 pages", 12}, {"", 0}, {"abc", 0}, {"2.5", 2}, {"3.5", 4}, {"2.6", 3}, {"-1", -1}};
    for (const auto& b : boxes)
        EXPECT_EQ(mdlReports::LeadingWholeNumber(b.box), b.number) << b.box;

    Captured cap;
    const reports::ReportTable t = table(100);
    mdlReports::PrintGridFast(t, "Sales Register", {"Counter", "2-3", "40", "1"});
    ASSERT_EQ(cap.jobs.size(), 1) << "only the page the box starts with";
    EXPECT_EQ(cap.printers, QStringList({"Counter"}));
    EXPECT_TRUE(rowsOf(cap.jobs[0]).first().startsWith("41 "));
    EXPECT_TRUE(cap.jobs[0].contains("Page No: 2 of 3"));
    cap.jobs.clear();
    // The empty box reads as 0, which the page range takes as every page.
    mdlReports::PrintGridFast(t, "Sales Register", {"Counter", "", "40", "1"});
    EXPECT_EQ(cap.jobs.size(), 3) << "an empty box prints every page";

    // Loaded before anything is saved here, so these are the defaults; after the save below they
    // would no longer show.
    mdlReports::FastPrintBoxes saved = mdlReports::LoadFastPrintBoxes();
    EXPECT_EQ(saved.linesPerPage, "59");
    EXPECT_EQ(saved.bottomMargin, "5");
    mdlReports::SaveFastPrintBoxes({"Counter", "7", "66", "3"});
    saved = mdlReports::LoadFastPrintBoxes();
    EXPECT_EQ(saved.printerName, "Counter");
    EXPECT_EQ(saved.linesPerPage, "66");
    EXPECT_EQ(saved.bottomMargin, "3");
    EXPECT_EQ(saved.pagesToPrint, "") << "the pages are asked afresh";
}

TEST_F(TextPrintTest, TextOperationsGiveTheirCodesAndWidths)
{
    struct Align {
        QString text;
        int width, align;
        QString out;
    };
    // Alignment 1 is left, 2 right and 3 centred; 0 works as left and 7 gives nothing, as does a
    // width of 0 or less. A text too long keeps its beginning even when aligned right (ABCDEF in 4
    // is ABCD), and a carriage return becomes a blank so that the width holds.
    const Align aligns[] = {
        {"AB", 6, 3, "  AB  "},    {"ABC", 5, 3, " ABC "},   {"ABCDEFG", 3, 3, "ABC"}, {"ABCDEF", 4, 2, "ABCD"},
        {"AB", -2, 1, ""},         {"AB", 4, 1, "AB  "},     {"AB", 4, 2, "  AB"},     {"AB", 4, 0, "AB  "},
        {"AB", 4, 7, ""},          {"AB", 0, 3, ""},         {"A\rB", 4, 1, "A B "},
    };
    for (const Align& a : aligns)
        EXPECT_EQ(mdlReports::AlignText(a.text, a.width, a.align), a.out) << a.text.toStdString() << " " << a.width << " " << a.align;

    // A style closes after the text what it opened before it, so the text that follows prints as
    // before. Number 10 adds no codes.
    EXPECT_EQ(mdlReports::ApplyPrintStyle("x", 4), esc("E") + "x" + esc("F"));
    EXPECT_EQ(mdlReports::ApplyPrintStyle("x", 1), QChar(14) + QString("x") + QChar(20));
    EXPECT_EQ(mdlReports::ApplyPrintStyle("x", 3), esc('-', 1) + "x" + esc('-', 0));
    EXPECT_EQ(mdlReports::ApplyPrintStyle("x", 7), esc('S', 1) + "x" + esc("T"));
    EXPECT_EQ(mdlReports::ApplyPrintStyle("x", 10), "x");

    // The closing codes follow even where nothing was opened, as in the last two calls. With
    // "BIG", 8 opens ESC g, 16 opens ESC P and 11 opens nothing.
    const QString after = esc('x', 0) + esc('x', 0) + esc("M");
    EXPECT_EQ(mdlReports::GetPrinterCodes("x", 2, 12, "SMALL"), esc('x', 1) + esc('k', 0) + esc("g") + "x" + after);
    EXPECT_EQ(mdlReports::GetPrinterCodes("x", 1, 8, "BIG"), esc('x', 0) + esc('x', 0) + esc("g") + "x" + after);
    EXPECT_EQ(mdlReports::GetPrinterCodes("x", 3, 16, "BIG"), esc('x', 1) + esc('k', 1) + esc("P") + "x" + after);
    EXPECT_EQ(mdlReports::GetPrinterCodes("x", 5, 11, "BIG"), "x" + after);
    EXPECT_EQ(mdlReports::GetPrinterCodes("x", 0, 10, "TINY"), "x" + after);

    const QStringList box = mdlReports::FramePrintText("Hi", 4, 2, 2, 3).split("\r\n");
    // Top, two inner lines and bottom make four; the break after the bottom line leaves an empty
    // fifth part when split.
    ASSERT_EQ(box.size(), 5);  // the last break ends the bottom line
    // The code choosing the character table must come before the first corner, since the border
    // characters are taken from that table. It stands once, on the top line.
    EXPECT_EQ(box[0], esc('t', 1) + QChar(201) + QString(4, QChar(205)) + QChar(187));
    EXPECT_EQ(box[1], QChar(186) + QString(" Hi ") + QChar(186));
    EXPECT_EQ(box[2], QChar(186) + QString(4, u' ') + QChar(186));
    EXPECT_EQ(box[3], QChar(200) + QString(4, QChar(205)) + QChar(188));
    const QStringList plain = mdlReports::FramePrintText("Hi", 0, 0, 9, 1).split("\r\n");
    // With no border the text begins in the first column, and the places of both sides follow it
    // as blanks: 2 letters and 5 blanks fill the 7.
    EXPECT_EQ(plain[1], "Hi     ");  // inner width 5 and two sides, no border
}
