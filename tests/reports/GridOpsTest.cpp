// The grid operations report procedures run on a filled table: totals, rules, widths, dates,
// the next free row of a two-sided statement, striping and flattening.
#include "core/AppState.h"
#include "reports/engine/CellText.h"
#include "reports/engine/GridOps.h"
#include "support/TestEnv.h"

#include <cstdlib>
#include <string>

using reports::ReportTable;

namespace {

// Builds a table whose row 0 holds the captions and whose data starts at row 1. A row shorter than
// the captions, even {}, still takes its place but sets no text in its remaining cells. No row may
// be longer than the captions, as the columns are fixed first.
ReportTable grid(const QStringList& captions, const QVector<QStringList>& rows)
{
    ReportTable t;
    t.setColumnCount(static_cast<int>(captions.size()));
    for (int c = 0; c < captions.size(); ++c)
        t.setCaption(c, captions[c]);
    for (const QStringList& r : rows) {
        const int at = t.addRow();
        for (int c = 0; c < r.size(); ++c)
            t.setText(at, c, r[c]);
    }
    return t;
}

// Starts below the heading, so entry 0 of the list is row 1 of the table.
QStringList column(const ReportTable& t, int c)
{
    QStringList out;
    for (int r = 1; r < t.rowCount(); ++r)
        out << t.text(r, c);
    return out;
}

class GridOpsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The application state is shared by all tests, so it is reset first and the formats are
        // set afterwards. The expected totals rest on them: three decimals for quantities, two for
        // amounts.
        sdtest::resetAppState();
        AppState.gstrQtyFormat = "#0.000";
        AppState.gstrAmountFormat = "#0.00";
    }
    // Collects the messages the grid operations raise, so a test can count them.
    sdtest::MessageRecorder msgs;
};

}  // namespace

// Both columns are passed in the same way, so which of them gets the quantity format has to come
// from the table itself.
TEST_F(GridOpsTest, SumupColsTotalsQuantitiesAndAmountsByTheirLeadingNumberBetweenRules)
{
    ReportTable t = grid({"", "", "", "Item", "Free Qty", "Amount"},
                         {{"", "", "", "SOAP", "12 pcs", "10.5"}, {"", "", "", "RICE", "", "abc"}, {"", "", "", "TEA", "3.5kg", "-2"}});
    reports::SumupCols(t, 1, {4, 5});
    const QString rule(90, u'_');
    // The cells are rewritten as well as summed: "12 pcs" becomes 12.000, the empty cell 0.000 and
    // "3.5kg" 3.500, giving 15.500. Below the three data rows come a rule in row 4, the total in
    // row 5, a second rule in row 6 and a blank row 7.
    EXPECT_EQ(column(t, 4), QStringList({"12.000", "0.000", "3.500", rule, "15.500", rule, ""}));
    // "abc" counts as 0 and the minus sign is kept: 10.5 + 0 - 2 = 8.50.
    EXPECT_EQ(column(t, 5), QStringList({"10.50", "0.00", "-2.00", rule, "8.50", rule, ""}));
    EXPECT_EQ(column(t, 3), QStringList({"SOAP", "RICE", "TEA", rule, "", rule, ""})) << "columns not listed keep their text";
    EXPECT_EQ(t.text(5, 0), "Total:");
    EXPECT_EQ(t.row(4).height, 250);
    EXPECT_EQ(t.row(6).height, 250);
    EXPECT_TRUE(msgs.messages.empty());

    // The accounts display's copy rules with 81 underscores.
    ReportTable a = grid({"Ledger", "Amount"}, {{"CASH", "5"}});
    // With one data row the rule falls in row 2 and the total in row 3.
    reports::SumupCols(a, 1, {1}, reports::GridStyle::Accounts);
    EXPECT_EQ(a.text(2, 1), QString(81, u'_'));
    EXPECT_EQ(a.text(3, 1), "5.00");
}

// The string form takes its columns as a comma-separated list.
TEST_F(GridOpsTest, SumupColsStrWithoutColumnsAddsOnlyTheRuleAndTheTotalRowAndPassesOverColumnZero)
{
    ReportTable t = grid({"Tag", "Amount"}, {{"7", "4"}});
    reports::SumupColsStr(t, 1, "");
    // Heading, data row, rule and total make 4 rows. The closing rule and the blank row come only
    // when there are columns to sum, which is why the same table ends with 6 rows below.
    ASSERT_EQ(t.rowCount(), 4);
    EXPECT_EQ(t.text(2, 0), QString(90, u'_'));
    EXPECT_EQ(t.text(3, 0), "Total:");
    EXPECT_EQ(t.text(3, 1), "");

    ReportTable s = grid({"Tag", "Amount"}, {{"7", "4"}});
    reports::SumupColsStr(s, 1, "0,1");
    EXPECT_EQ(s.text(1, 0), "7") << "column 0 is neither formatted nor summed";
    // Column 0 carries the label of the total row, so a sum written there would overwrite it.
    EXPECT_EQ(s.text(3, 0), "Total:");
    EXPECT_EQ(s.text(3, 1), "4.00");
    EXPECT_EQ(s.rowCount(), 6);

    // A column past the grid is told once and ends the totals there.
    ReportTable bad = grid({"A"}, {{"1"}});
    // The table has column 0 only, so 3 lies outside it.
    reports::SumupCols(bad, 1, {3});
    EXPECT_EQ(msgs.messages.size(), 1u);
}

// The flag decides how entries are read: true takes them as shares of viewWidth, false as widths.
// In both, a negative entry leaves its column alone.
TEST_F(GridOpsTest, MangeColumnWidthHidesGivesSharesOfTheViewAndLeavesNegativeEntries)
{
    ReportTable t = grid({"a", "b", "c"}, {});
    t.viewWidth = 20000;
    t.column(2).width = 1234;
    // 0.25 of the view's 20000 is 5000, 0 hides column 0, and -1 keeps the 1234 set by hand.
    EXPECT_TRUE(reports::MangeColumnWidth(t, true, {0, 0.25, -1}));
    EXPECT_EQ(t.column(0).width, 0);
    EXPECT_EQ(t.column(1).width, 5000);
    EXPECT_EQ(t.column(2).width, 1234);
    // Widths are whole numbers, so 1500.4 becomes 1500. The list may be shorter than the table:
    // column 2 has no entry here.
    EXPECT_TRUE(reports::MangeColumnWidth(t, false, {-1, 1500.4}));
    EXPECT_EQ(t.column(1).width, 1500);
    // The fourth entry has no column in a table of three. The call returns false and tells it
    // once, but nothing is rolled back.
    EXPECT_FALSE(reports::MangeColumnWidth(t, false, {1, 1, 1, 800}));
    EXPECT_EQ(t.column(0).width, 1) << "entries before the bad one are applied";
    EXPECT_EQ(msgs.messages.size(), 1u);
}

// The second argument is the first row to treat, the third the list of columns.
TEST_F(GridOpsTest, FormatDateinGridCutsTheTimeOffDatesAndLeavesOtherCells)
{
    ReportTable t = grid({"When", "Other"}, {{"2026-03-05 14:30", "2026-03-05 14:30"},
                                             {"Opening Stock", ""},
                                             {"05-Mar-2026", ""},
                                             {"31-Mar-2026 10:00:00", ""},
                                             {"2026-02-30 10:00", ""}});
    reports::FormatDateinGrid(t, 1, "0");
    // Only cells that read as a real date change. 30 February does not exist, so that cell keeps
    // its text together with its time, and a date already in the grid's form comes out the same.
    EXPECT_EQ(column(t, 0), QStringList({"05-Mar-2026", "Opening Stock", "05-Mar-2026", "31-Mar-2026", "2026-02-30 10:00"}));
    EXPECT_EQ(t.text(1, 1), "2026-03-05 14:30") << "a column not listed is left";
    ReportTable later = grid({"When"}, {{"2026-03-05 14:30"}, {"2026-03-06 09:00"}});
    // Starting at row 2 leaves the date in row 1 with its time.
    reports::FormatDateinGrid(later, 2, "0");
    EXPECT_EQ(column(later, 0), QStringList({"2026-03-05 14:30", "06-Mar-2026"}));
}

// The flag picks the side: true looks at the left columns, false at the right ones, where RENT
// stands in column 5 of row 1.
TEST_F(GridOpsTest, GetNextFreeRowFindsTheRowUnderTheFilledSideAndKeepsAnEmptyLastRow)
{
    ReportTable t = grid({"a", "", "", "", "", "b"}, {{"", "", "", "", "", "RENT"}, {}, {}, {}});
    EXPECT_EQ(reports::GetNextFreeRow(t, false), 2);
    // The table had 5 rows, the heading and four others. Looking for a free row is therefore not
    // read-only: the call added one at the end.
    EXPECT_EQ(t.rowCount(), 6);
    EXPECT_EQ(reports::GetNextFreeRow(t, true), 1) << "nothing on the left side";
    ReportTable empty = grid({"a"}, {});
    // Only the heading exists at first, so row 1 has to be added for the returned index to be
    // usable.
    EXPECT_EQ(reports::GetNextFreeRow(empty, true), 1);
    EXPECT_EQ(empty.rowCount(), 2);
}

TEST_F(GridOpsTest, StripesColourEverySecondRowOfTheVisibleColumns)
{
    ReportTable t = grid({"key", "Name", "Amount"}, {{"1", "A", "1"}, {"2", "B", "2"}, {"3", "C", "3"}});
    t.column(0).width = 0;
    reports::FillStyletoFlexGrid(t);
    EXPECT_EQ(t.backColor, reports::kReportBackColor);
    for (int r = 0; r < t.rowCount(); ++r) {
        EXPECT_FALSE(t.style(r, 0).backColor) << "a hidden column keeps the back colour";
        // The heading counts as row 0 and is coloured too, so the stripes fall on rows 0 and 2
        // while rows 1 and 3 stay plain.
        EXPECT_EQ(t.style(r, 1).backColor.has_value(), r % 2 == 0) << r;
    }
    ReportTable a = grid({"Name"}, {{"A"}, {"B"}, {"C"}});
    // In the accounts style the heading stays plain, while row 2 is still striped.
    reports::FillStyletoFlexGrid(a, reports::GridStyle::Accounts);
    EXPECT_FALSE(a.style(0, 0).backColor);
    EXPECT_TRUE(a.style(2, 0).backColor);
}

TEST_F(GridOpsTest, FlatteningAddsAnEmptyColumnAndKeepsLooksOfOneBandOnly)
{
    ReportTable src = grid({"MOP", "Party", "Amount"}, {{"CASH", "RAVI", "5"}});
    src.style(1, 1).bold = true;
    ReportTable one, two;
    // Both lists add up to the three columns of the source. As one band of 3 the bold cell stays
    // bold; split into 1 and 2 the texts are copied but the look is dropped. Either way the source
    // is unchanged and can be cloned again.
    reports::CloneGridWithBand(src, {3}, one);
    reports::CloneGridWithBand(src, {1, 2}, two);
    EXPECT_EQ(one.columnCount(), 4);
    EXPECT_EQ(one.caption(3), "");
    EXPECT_EQ(one.text(1, 2), "5");
    EXPECT_TRUE(one.style(1, 1).bold.value_or(false));
    EXPECT_EQ(two.text(1, 1), "RAVI");
    EXPECT_FALSE(two.style(1, 1).bold.has_value());

    reports::Stylegrid(one, 0, 1, 2, "255", true, false);
    EXPECT_EQ(one.style(1, 2).backColor, 255);
    // Red sits in the lowest byte of these colour numbers, so 255 is red and not blue as in an RGB
    // value.
    EXPECT_EQ(reports::ColorName(255), "#ff0000");
    reports::AddHeading(one);
    EXPECT_EQ(one.rowCount(), 3);
    // The new row goes in above the data: CASH moves from row 1 to row 2.
    EXPECT_EQ(one.text(2, 0), "CASH");
}

// Dates read back from report cells: each shape the reports write, and texts that are no date.
TEST(ParseDateTextTest, EveryShapeTheReportsWriteAndNothingElse)
{
    // Numeric dates are read day first, so 01/05/2026 is 1 May. An impossible day or month, or two
    // different separators in one text, gives a null date, which the empty QDate() stands for.
    const struct {
        const char* text;
        QDate date;
    } cases[] = {
        {"2026-05-01", QDate(2026, 5, 1)},   {" 01-May-2026 ", QDate(2026, 5, 1)}, {"01/May/2026", QDate(2026, 5, 1)},
        {"1-May-2026", QDate(2026, 5, 1)},   {"01/05/2026", QDate(2026, 5, 1)},    {"01-05-2026", QDate(2026, 5, 1)},
        {"1/5/2026", QDate(2026, 5, 1)},     {"31-Dec-2026", QDate(2026, 12, 31)}, {"29-Feb-2028", QDate(2028, 2, 29)},
        {"29-Feb-2026", QDate()},            {"31/04/2026", QDate()},              {"2026-13-01", QDate()},
        {"01-Xyz-2026", QDate()},            {"Total", QDate()},                   {"", QDate()},
        {"01-May/2026", QDate()},            {"12.50", QDate()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reports::ParseDateText(QString::fromLatin1(c.text)), c.date) << c.text;
}

// How a read value shows in a cell, on either engine: SQLite's dates and times come as ISO texts,
// a server's exact numerics as texts of their number; the text appended to a row's others is the
// same as the cell's own.
TEST(CellTextTest, ValuesShowAsTheGridShowsThem)
{
    // The field type decides how a text is shown: "12.50" stays as it is in a text column but
    // becomes 12.5 in a numeric one. An entry with {} passes no type.
    const QMetaType asText = QMetaType::fromType<QString>(), asNumber = QMetaType::fromType<double>();
    // The order of the entries matters: 31 May, 3 August and 31 May again must stay next to each
    // other, so that a kept day is replaced and then asked for once more.
    const struct {
        QVariant value;
        QMetaType field;
        const char* shown;
    } cases[] = {
        {QVariant(), asText, ""},
        {QVariant(QMetaType::fromType<QString>()), asText, ""},
        {QDate(2026, 5, 1), {}, "01-May-2026"},
        {QDate(2026, 5, 31), {}, "31-May-2026"},
        {QDate(2026, 8, 3), {}, "03-Aug-2026"},  // 64 days on: the same place among the days kept
        {QDate(2026, 5, 31), {}, "31-May-2026"},
        {QDateTime(QDate(2026, 5, 1), QTime(10, 30, 5)), {}, "01-May-2026 10:30:05"},
        {QDateTime(QDate(2026, 5, 1), QTime(0, 0)), {}, "01-May-2026"},
        {QString("2026-05-01"), asText, "01-May-2026"},
        {QString("2026-05-01 10:30:05"), asText, "01-May-2026 10:30:05"},
        {QString("2026-05-01T10:30"), asText, "01-May-2026 10:30:00"},
        {QString("2026-05-01 10:30:05.123"), asText, "01-May-2026 10:30:05"},
        {QString("2026-05-01 00:00:00"), asText, "01-May-2026"},
        {QString("2026-02-30"), asText, "2026-02-30"},
        {QString("2026-05-01 25:00:00"), asText, "2026-05-01 25:00:00"},
        {QString("2026-05-01 10:30:05."), asText, "2026-05-01 10:30:05."},
        {QString("2026-05-01 10:3"), asText, "2026-05-01 10:3"},
        {QString("2026-05-01x"), asText, "2026-05-01x"},
        {QString("2026-05-1"), asText, "2026-05-1"},
        {QString("INV-2026-05-01"), asText, "INV-2026-05-01"},
        {QString("12.50"), asText, "12.50"},
        {QString("12.50"), asNumber, "12.5"},
        {QString("123.45"), asNumber, "123.45"},
        {QString("-0.00"), asNumber, "0"},
        {QString("-0"), asNumber, "0"},
        {QString("-0.5"), asNumber, "-0.5"},
        {QString("00012"), asNumber, "12"},
        {QString("100.000"), asNumber, "100"},
        {QString("0.000000000000001"), asNumber, "0"},
        {QString("123456789012345"), asNumber, "123456789012345"},
        {QString("12kg"), asNumber, "12kg"},
        {QVariant(qlonglong(-1234567890123)), {}, "-1234567890123"},
        {QVariant(100000.0), {}, "100000"},
        {QVariant(-42.0), {}, "-42"},
        {QVariant(999999999999999.0), {}, "999999999999999"},
        {QVariant(1e15), {}, "1000000000000000"},
        {QVariant(1e20), {}, "100000000000000000000"},
        {QVariant(-0.0), {}, "0"},
        {QVariant(0.1 + 0.2), {}, "0.3"},
        {QVariant(true), {}, "1"},
    };
    for (const auto& c : cases) {
        // A QMetaType built from {} has no name and returns null, hence the fallback word.
        const QString what = c.value.toString() + u'/' + QLatin1String(c.field.name() ? c.field.name() : "none");
        EXPECT_EQ(reports::CellText(c.value, c.field), QLatin1String(c.shown)) << qPrintable(what);
        // Text already in the row shows that the call appends and does not overwrite.
        QString row = QStringLiteral("before|");
        reports::AppendCellText(row, c.value, c.field);
        EXPECT_EQ(row, QStringLiteral("before|") + QLatin1String(c.shown)) << qPrintable(what);
    }
}

// The figure a cell's text starts with, as the totals read it.
TEST(LeadingNumberTest, ReadsTheFigureACellStartsWith)
{
    // The values are compared without tolerance, so 2.675 must come out as the same double as the
    // literal. The 70-digit figure is far beyond a 64-bit integer and must still round correctly.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"12 pcs", 12},  {"-4.5kg", -4.5}, {"+3", 3},      {".5", 0.5},     {"-.25", -0.25}, {"12.", 12},
        {"  7.125", 7.125}, {"007", 7},    {"Total:", 0}, {"", 0},         {"-", 0},        {".", 0},
        {"0.1", 0.1},    {"2.675", 2.675},
        {"1234567890123456789012345678901234567890123456789012345678901234567890", 1.2345678901234568e69},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reports::LeadingNumber(QString::fromLatin1(c.text)), c.value) << c.text;
}

// Figures of every length, point and sign read to the very double the C library reads them as:
// a total made of them must not drift by a last bit from one way of reading to another.
TEST(LeadingNumberTest, ReadsEveryFigureAsTheCLibraryDoes)
{
    // A fixed start gives the same 50000 figures on every run, so a failure can be repeated. It
    // must not be zero, because the shifts and XORs below would then yield zero for ever.
    quint64 x = 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < 50000; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        // After the shift at most 18 digits are left, and x % 19 decides how many of them are
        // kept, at least one.
        const std::string digits = std::to_string(x >> 5).substr(0, 1 + x % 19);
        // The point may fall anywhere, ends included: 123 becomes .123 at 0, 1.23 at 1 and 123. at
        // 3. About half of those last ones then lose the point and become whole numbers.
        const size_t point = (x >> 40) % (digits.size() + 1);
        std::string text = digits.substr(0, point) + "." + digits.substr(point);
        if (point == digits.size() && (x >> 50) % 2 == 0)
            text.pop_back();  // no point at all
        if ((x >> 60) % 2 == 1)
            text.insert(0, "-");
        const double want = std::strtod(text.c_str(), nullptr);
        // The unit is added only here, so the reader must stop where the figure ends and still
        // match strtod on the bare text.
        EXPECT_EQ(reports::LeadingNumber(QString::fromStdString(text + " kg")), want) << text;
    }
}
