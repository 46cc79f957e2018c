/*
 * Checks the shared helpers for rounding, number text, dates, labels and files, mostly with tables
 * of input and expected text. The number tests go further and compare thousands of generated
 * values with a second way of getting the same text. Some helpers read or change program-wide
 * settings, such as the short date format and the financial year in AppState, so those tests
 * depend on the order of their calls. The field lookup alone needs a database and runs through its
 * own fixture.
 */
#include "CoreFixture.h"

#include "core/Helpers.h"
#include "core/ui/Controls.h"

#include <QFile>
#include <QDateEdit>
#include <QTemporaryDir>
#include <QWidget>
#include <charconv>
#include <cmath>

using namespace mdlMain;

TEST(HelpersTest, RoundAmountByMode)
{
    // Mode 1 goes to the nearest step, 2 up and 3 down. 123.25 is 246.5 steps of 0.5, which
    // becomes 247 and so 123.50. A step of 0 gives the same result here as 0.5. 1.1 is already 22
    // steps of 0.05 and must not climb to 1.15.
    struct Case {
        double amount;
        int mode;
        double to;
        int decimals;
        int fallback;
        const char* want;
    } cases[] = {
        {123.24, 1, 0.5, 2, 0, "123.00"}, {123.25, 1, 0.5, 2, 0, "123.50"}, {123.26, 1, 0, 2, 0, "123.50"},
        {123.01, 2, 1, 2, 0, "124.00"},   {123.00, 2, 1, 2, 0, "123.00"},   {123.99, 3, 1, 0, 0, "123"},
        {-10.26, 1, 0.5, 2, 0, "-10.50"}, {123.30, 5, 5, 0, 2, "123.50"},  {0, 1, 0.5, 2, 0, "0"},
        {10.255, 0, 0.5, 2, 0, "10.26"},  {1.1, 2, 0.05, 2, 0, "1.10"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundAmount(c.amount, c.mode, c.to, c.decimals, c.fallback), c.want) << c.amount << " mode " << c.mode;
}

TEST(HelpersTest, NumbersBecomeTextWithoutExponentAndReadBack)
{
    struct Case {
        double value;
        const char* want;
    } cases[] = {
        {100000, "100000"},           {1e6, "1000000"},         {0.0001, "0.0001"},   {0.00001, "0.00001"},
        {99999999.99, "99999999.99"}, {1e15, "1000000000000000"}, {-12.5, "-12.5"},   {0.1 + 0.2, "0.3"},
        {5.5e-17, "0"},               {-1e-16, "0"},            {std::nan(""), "0"},  {HUGE_VAL, "0"},
        // Fifteen significant digits at most: a value whose shortest form is longer is rounded to them.
        {0.1 + 0.7, "0.8"},           {1e-14, "0.00000000000001"}, {-0.0, "0"},        {1234567.891, "1234567.891"},
        {-2.5e-15, "0"},              {1.0 / 3, "0.33333333333333"},
    };
    for (const Case& c : cases) {
        const QString text = NumberText(c.value);
        EXPECT_EQ(text, c.want) << c.value;
        // NaN and infinity are written as "0", so there is no value to compare them with. For the
        // others an unreadable text counts as -1, which is near none of the figures listed.
        if (std::isfinite(c.value)) {
            EXPECT_NEAR(ParseNumber(text).value_or(-1), c.value, 1e-9) << c.value;
        }
    }
    EXPECT_EQ(NumberText(1e7, 2), "10000000.00");
    EXPECT_EQ(NumberText(-0.001, 2), "0.00");
    // The double nearest to 2.675 lies slightly below it, so rounding its exact binary value would
    // give 2.67. Users expect the half to go up.
    EXPECT_EQ(NumberText(2.675, 2), "2.68");
    EXPECT_EQ(FormatNumber(123456789.5, "#0.00"), "123456789.50");

    for (const char* good : {"12", " 12.50 ", "-3", "+.5", "7."})
        EXPECT_TRUE(ParseNumber(good).has_value()) << good;
    // Signs, outer blanks and a missing digit on one side of the point are accepted; group commas,
    // exponents, hex and the names of non-numbers are not, though C's own number reading takes
    // several of these.
    for (const char* bad : {"", " ", "NaN", "nan", "inf", "-Infinity", "12,50", "1,234.00", "1e5", "1e+05", "12kg",
                            "0x10", ".", "-", "1.2.3", "1 2"})
        EXPECT_FALSE(ParseNumber(bad).has_value()) << bad;
    // Ten to the power 400 is beyond the range of a double. The answer is no value, not infinity.
    EXPECT_FALSE(ParseNumber("1" + QString(400, u'0')).has_value()) << "too large to hold";
}

// The figure written for a cell and the number it reads back as, against the general way:
// round half away from zero (what is no number as 0), then print with the decimals; then read
// the text as a cell does (what is no number as 0).
TEST(HelpersTest, FixedDecimalsTextAndTheNumberItReadsBackAs)
{
    auto expectAsGeneral = [](double v, int decimals) {
        const double r = std::isfinite(v) ? RoundTo(v, decimals) : 0;
        const QString want = QString::number(r == 0 ? 0.0 : r, 'f', decimals);
        // An unlikely start value, so a call that forgets to set the number it reads back as is
        // noticed.
        double back = -12345;
        const QString got = NumberText(v, decimals, &back);
        EXPECT_EQ(got, want) << v << " to " << decimals;
        EXPECT_EQ(NumberText(v, decimals), want) << v << " to " << decimals;
        const double parsed = ParseNumber(got).value_or(0);
        EXPECT_EQ(back, parsed) << v << " to " << decimals << ": " << got.toStdString();
        // Minus zero equals zero in a comparison, so only the sign bit can show it.
        EXPECT_FALSE(std::signbit(back) && back == 0) << "no negative zero";
    };
    for (const double v : {0.0, -0.0, 0.005, -0.005, 0.004999, 2.675, 1.005, -1.005, 0.125, 99999999.995, 123456789.5,
                           1e7, -1e7, 4503599627370495.0, 4503599627370497.0, 1e15, 1e16, 9e18, 1e300, -0.0049, 5e-7,
                           std::nan(""), HUGE_VAL, -HUGE_VAL})
        for (int decimals : {0, 1, 2, 3, 4, 6, 15, 16})
            expectAsGeneral(v, decimals);
    // Amounts of every size and sign, as a bill's figures come.
    quint64 x = 88172645463325252ull;
    // The generator starts from a fixed seed, so each run tests the same figures and a failure can
    // be repeated.
    for (int i = 0; i < 20000; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        const double mantissa = static_cast<double>(x % 100000000) / 1000;
        // The low bit gives the sign, and the power of ten runs from -4 to 7. With a mantissa of
        // up to 99999.999 the sizes reach nearly 1e12.
        const double v = (x & 1 ? -1 : 1) * mantissa * std::pow(10.0, static_cast<int>((x >> 8) % 12) - 4);
        expectAsGeneral(v, static_cast<int>((x >> 20) % 5));
    }
}

// An amount in hundredths (and any figure near one) is written as its shortest text that reads
// back as it, as the C library finds that text: no trailing zero, no digit lost, no minus zero.
TEST(HelpersTest, AmountsAreTheirShortestTextThatReadsBack)
{
    const struct {
        double value;
        const char* want;
    } cases[] = {
        {123.45, "123.45"}, {123.4, "123.4"}, {-0.05, "-0.05"},         {0.07, "0.07"},   {-120.5, "-120.5"},
        {-0.0, "0"},        {0.5 - 0.5, "0"}, {9999999999999.99, "9999999999999.99"}, {10000000000000.5, "10000000000000.5"},
        {0.1 + 0.2, "0.3"}, {19.99 * 3, "59.97"}, {1.005, "1.005"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberText(c.value), c.want) << c.value;
    // Against the shortest fixed text of the C++ library, for hundredths of every size and sign and
    // for sums of them that miss a hundredth by a last bit.
    quint64 x = 0x2545F4914F6CDD1Dull;
    for (int i = 0; i < 50000; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        // The modulus is a power of two from 2 to 2^50, which spreads the figures over short and
        // long amounts instead of making nearly all of them huge.
        const double hundredths = static_cast<double>(x % (quint64(1) << (1 + (x >> 58) % 50))) * ((x >> 57) % 2 ? -1 : 1);
        double v = hundredths / 100;
        if ((x >> 40) % 3 == 0)
            v += 0.01 * static_cast<double>((x >> 20) % 7);
        char buf[64];
        // Without a precision, to_chars gives the shortest digits that read back as exactly the
        // same double.
        const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
        ASSERT_TRUE(ec == std::errc());
        std::string want(buf, end);
        const size_t point = want.find('.');
        // Counts the digits before the point without the minus: "-123.45" has its point at 4, so
        // whole is 3 and up to 12 decimals are compared. The cap of 15 below keeps the unsigned
        // subtraction from wrapping.
        const size_t whole = (point == std::string::npos ? want.size() : point) - (v < 0 ? 1 : 0);
        if (point != std::string::npos && want.size() - point - 1 > 15 - std::min<size_t>(whole, 15))
            continue;  // longer than fifteen digits: rounded to them, as the cases above show
        if (want == "-0")
            want = "0";
        EXPECT_EQ(NumberText(v).toStdString(), want) << v;
    }
}

TEST(HelpersTest, TaxExclusiveAmountAndGroupedFormat)
{
    EXPECT_NEAR(GetTaxExclusiveAmount(112, 12, 0), 100, 1e-9);
    // The second rate is charged on the tax, not on the amount: 100 plus 12 tax plus 10 percent of
    // that 12 makes 113.2.
    EXPECT_NEAR(GetTaxExclusiveAmount(113.2, 12, 10), 100, 1e-9);
    // Indian grouping: the last three whole digits together, then pairs, giving 12,34,567.
    EXPECT_EQ(FormatAmountGrouped(1234567.891, "#0.00"), "12,34,567.89");
    EXPECT_EQ(FormatAmountGrouped(-999.5, "#0.00"), "(-)999.50");
    EXPECT_EQ(FormatAmountGrouped(12345678, "#0"), "1,23,45,678");
}

TEST(HelpersTest, AlignTextLinesForThePoleDisplay)
{
    EXPECT_EQ(AlignTextLines("TOTAL", 10, 3), "TOTAL     ");
    EXPECT_EQ(AlignTextLines("TOTAL", 10, 4), "     TOTAL");
    // Of the five spare places two go before the text and three after it, so an odd one falls on
    // the right.
    EXPECT_EQ(AlignTextLines("TOTAL", 10, 2), "  TOTAL   ");
    EXPECT_EQ(AlignTextLines("A LONG LINE OF TEXT", 6, 3), "A LONG");
    EXPECT_EQ(AlignTextLines("AB\r\nCD", 4, 4), "  AB\r\n  CD");
    EXPECT_EQ(AlignTextLines("AB\rCD", 4, 3), "AB\r\nCD") << "left-aligned lines of several are cut, not padded";
    // With the flag set, two control characters come first and the width is halved: 8 places leave
    // room for 4 characters, hence two blanks after "AB".
    EXPECT_EQ(AlignTextLines("AB", 8, 3, true), QString("\x1b\x0e") + "AB  ");
}

TEST(HelpersTest, ConnectionItem)
{
    EXPECT_EQ(GetConnectionItem("Provider=x;Initial Catalog=SDDemo63;Data Source=srv"), "SDDemo63");
    // Without an Initial Catalog the data source is returned. Case and the blanks around name and
    // value do not matter.
    EXPECT_EQ(GetConnectionItem("data source = srv ;x=1"), "srv");
    // A second argument replaces the data source and returns the whole string with the other items
    // kept.
    EXPECT_EQ(GetConnectionItem("Data Source=srv;Initial Catalog=A", "B"), "Data Source=B;Initial Catalog=A");
}

TEST(HelpersTest, WeighingBarcodes)
{
    sdtest::MessageRecorder msgs;
    // After the two-digit prefix come 4 digits of code, 5 of quantity and 6 of rate. So 22 1234
    // 01250 000450 gives code 1234, 1250 / 1000 = 1.25 and a rate of 450.
    const QString pattern = "22/23,Bcode=4,Weight=5,Rate=6";
    struct Case {
        const char* label;
        double factor;
        const char* code;
        double qty;
        double rate;
    } cases[] = {
        {"22123401250000450", 0, "1234", 1.25, 450},
        {"23123400003000450", 0, "1234", 3, 450},   // quantity prefix: no division
        {"22123401250000450", 100, "1234", 12.5, 450},
        {"8901234567890", 0, "8901234567890", -1, -1},  // not a scale label
    };
    for (const Case& c : cases) {
        // The values start at -1 for each label, so an ordinary barcode can be seen to leave them
        // alone.
        double qty = -1, rate = -1, factor = c.factor;
        EXPECT_EQ(ParseWeighingBarcode(c.label, qty, rate, pattern, factor), c.code);
        EXPECT_DOUBLE_EQ(qty, c.qty) << c.label;
        EXPECT_DOUBLE_EQ(rate, c.rate) << c.label;
    }
    double qty = -1, rate = -1, factor = 0;
    ParseWeighingBarcode("22123401250000450", qty, rate, pattern, factor);
    EXPECT_EQ(factor, 1000) << "a factor of 0 becomes 1000";
    // No quantity or rate field: an empty code and no message. The two patterns further down, one
    // without the slash and one lacking an equals sign, each add a message.
    EXPECT_EQ(ParseWeighingBarcode("221234", qty, rate, "22,Bcode=4", factor), "");
    EXPECT_TRUE(msgs.messages.empty());
    EXPECT_EQ(ParseWeighingBarcode("221234", qty, rate, "22,Bcode=4,Weight=5,Rate=6", factor), "");
    EXPECT_EQ(msgs.last(), "Old Weighing machine format detected. please change to new with qty Field also");
    EXPECT_EQ(ParseWeighingBarcode("221234", qty, rate, "22/23,Bcode4,Weight=5,Rate=6", factor), "");
    EXPECT_EQ(msgs.messages.size(), 2u);
}

class FieldValueTest : public CoreDbTest {};
SD_DB_TEST_SUITE(FieldValueTest);

TEST_P(FieldValueTest, OneValueWithBoundParameters)
{
    EXPECT_EQ(GetFieldValue("tblLedger", "LName", "WHERE LID = ?", {3}).toString(), "CASH");
    // A bound value is compared as a whole, quotes included, and no ledger has that alias.
    EXPECT_EQ(GetFieldValue("tblLedger", "LName", "WHERE LAliasName = ?", {"x' OR '1'='1"}).toString(), "");
    EXPECT_EQ(GetFieldValue("tblLedger", "Phone", "WHERE LID = ?", {3}).toString(), "") << "Null reads as empty";
    EXPECT_TRUE(msgs().messages.empty());
    // A failed query also gives an empty result, so only the message tells it from a Null.
    EXPECT_EQ(GetFieldValue("tblNoSuchTable", "x", "").toString(), "");
    EXPECT_EQ(msgs().messages.size(), 1u);
    EXPECT_EQ(msgs().messages.back().icon, sd::MsgIcon::Exclamation);
}

TEST(HelpersTest, ShortDateFormatRefusesFormatsThatCannotBeRead)
{
    EXPECT_EQ(ShortDateFormat(), "dd-MMM-yyyy");
    // A refused format returns false and leaves the one in force untouched.
    EXPECT_FALSE(SetShortDateFormat(""));
    EXPECT_FALSE(SetShortDateFormat("xx"));
    EXPECT_EQ(ShortDateFormat(), "dd-MMM-yyyy");
    EXPECT_TRUE(SetShortDateFormat("dd/MM/yyyy"));
    EXPECT_EQ(ShortDateFormat(), "dd/MM/yyyy");
    QWidget w;
    mdlControlManager::ApplyWindowStyle(&w);
    EXPECT_EQ(ShortDateFormat(), "dd-MMM-yyyy") << "every window's styling puts it back";
}

TEST(HelpersTest, VoucherDateBoxKeepsTheYearButNeverRedatesAVoucher)
{
    // These settings are shared by the whole test program. The checks below use EXPECT, which
    // carries on after a failure, so the lines putting them back are still reached.
    const QDate fyStart = AppState.gdtFYStart, fyEnd = AppState.gdtFYEnd, today = AppState.gdtAppDate;
    AppState.gdtFYStart = QDate(2026, 4, 1);
    AppState.gdtFYEnd = QDate(2027, 3, 31);
    AppState.gdtAppDate = QDate(2026, 6, 15);
    QWidget w;
    auto* box = new QDateEdit(&w);
    box->setObjectName("dtpVchDate");
    box->setDate(QDate(2026, 3, 20));  // a voucher of the year before, shown before the styling
    mdlControlManager::ApplyWindowStyle(&w);
    // Raising a date box's minimum pulls an earlier date up to it. Had the styling set 1 April as
    // the minimum, this voucher would have moved there from 20 March.
    EXPECT_EQ(box->date(), QDate(2026, 3, 20));
    EXPECT_EQ(box->maximumDate(), QDate(2027, 3, 31));
    // A new voucher: the year's limits hold for what is typed.
    mdlControlManager::SetVoucherDate(box, QDate(2026, 6, 15));
    EXPECT_EQ(box->minimumDate(), QDate(2026, 4, 1));
    box->setDate(QDate(2025, 1, 1));
    EXPECT_EQ(box->date(), QDate(2026, 4, 1));
    AppState.gdtFYStart = fyStart;
    AppState.gdtFYEnd = fyEnd;
    AppState.gdtAppDate = today;
}

TEST(HelpersTest, DeleteFileIfExistsAlsoTakesReadOnlyFiles)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("old.tra");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // Windows refuses to delete a file marked read-only, so the helper has to deal with that mark.
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    mCommon::DeleteFileIfExists(path);
    EXPECT_FALSE(QFile::exists(path));
    mCommon::DeleteFileIfExists(path);  // nothing there: nothing happens
}
