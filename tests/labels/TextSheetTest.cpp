// The dot-matrix label sheets as the bytes the printer receives.
#include "labels/engine/TextSheet.h"

#include <gtest/gtest.h>

using labels::LabelGrid;

namespace {

const QByteArray kC("\x1b\x0f", 2);  // condensed
const QByteArray kD("\x0e", 1);      // double width

// Labels of one row: code, name, MRP, count; Qty 1.
LabelGrid rowOf(const QString& code, const QString& name, const QString& mrp, const QString& count, const QString& qty = "1")
{
    LabelGrid g = labels::EmptyGrid();
    g.setCell(1, labels::colBatchCode, code);
    g.setCell(1, labels::colItemName, name);
    g.setCell(1, labels::colMRP, mrp);
    g.setCell(1, labels::colPrintQty, count);
    g.setCell(1, labels::colQty, qty);
    return g;
}

QByteArray pad(const QByteArray& t, int w) { return t + QByteArray(w - t.size(), ' '); }

}  // namespace

TEST(TextSheetTest, CellWidthsHalveToEven)
{
    struct Case {
        const char* width;
        int big, small, batch, price;
    };
    for (const Case& c : {Case{"30", 26, 51, 8, 18}, Case{"10", 8, 17, 2, 6}, Case{"0", 19, 38, 6, 13},
                          Case{"", 19, 38, 6, 13}, Case{"-4", 19, 38, 6, 13}, Case{"22", 19, 38, 6, 13}}) {
        const auto w = labels::SheetCellWidths(c.width);
        EXPECT_EQ((std::vector<int>{w.big, w.small, w.batch, w.price}), (std::vector<int>{c.big, c.small, c.batch, c.price}))
            << c.width;
    }
}

// One "Default" label: four lines, each its codes and its cell with the trailing blanks gone,
// then the bottom spacing; the other formats' lines as the printer shows them.
TEST(TextSheetTest, FormatsLayTheirLines)
{
    const LabelGrid g = rowOf("ab1", "Soap", "12", "1");
    labels::SheetSettings s{"SHOP", "10", "1", labels::SheetFormat::Default};
    const QByteArray crlf("\r\n");
    QByteArray band = kC + kD + "SHOP" + crlf + kC + "Soap" + crlf + kC + kD + "AB1" + crlf + kC + kD + "Rs.12.00" + crlf;
    EXPECT_EQ(labels::BuildTextSheet(g, s), band + crlf);

    s.format = labels::SheetFormat::Short;
    band = kC + kD + "AB1" + crlf + kC + kD + "Rs.12.00" + crlf + kC + "SHOP" + crlf + kC + crlf;
    EXPECT_EQ(labels::BuildTextSheet(g, s), band + crlf);
    EXPECT_FALSE(labels::BuildTextSheet(g, s).contains("Soap"));

    s.format = labels::SheetFormat::BarCode;
    const QByteArray bars = QByteArray(8, ' ') + QByteArray::fromHex("b3dddbb3dddbb3");
    band = kC + kD + "SHOP" + crlf + kC + "Soap" + crlf + kC + bars + crlf + kC + kD + pad("AB", 2) + "Rs.12." + crlf;
    EXPECT_EQ(labels::BuildTextSheet(g, s), band + crlf);

    s.format = labels::SheetFormat::None;
    EXPECT_TRUE(labels::BuildTextSheet(g, s).isEmpty());
}

// Four labels a band: five labels two bands, four labels a second empty band, an empty grid one
// empty band; rows of Qty 0 or count 0 print nothing.
TEST(TextSheetTest, BandsOfFourLabels)
{
    const labels::SheetSettings s{"S", "10", "0", labels::SheetFormat::Default};
    const QByteArray empty("\r\n\r\n\r\n\r\n");
    struct Case {
        const char* count;
        const char* qty;
        int labelsOnFirstLine;  // caption cells on the first band's first line
        int bands;
    };
    for (const Case& c : {Case{"5", "1", 4, 2}, Case{"4", "1", 4, 2}, Case{"0", "5", 0, 1}, Case{"3", "0", 0, 1},
                          Case{"", "", 0, 1}}) {
        const QByteArray sheet = labels::BuildTextSheet(rowOf("X", "N", "1", c.count, c.qty), s);
        const QList<QByteArray> lines = sheet.split('\n');
        EXPECT_EQ(lines.size() - 1, c.bands * 4) << c.count;
        EXPECT_EQ(lines[0].count("S"), c.labelsOnFirstLine) << c.count;
        if (QByteArray(c.count) == "4")
            EXPECT_TRUE(sheet.endsWith(empty));
    }
}

// The job: reverse feed in steps of at most seven lines, cancel condensed, then the sheet with its
// left margin before every line; printing twice does not double the margin.
TEST(TextSheetTest, JobFeedsBackThenPrintsWithTheMargin)
{
    const QByteArray sheet("A\r\nB\r\n");
    struct Case {
        const char* reverse;
        QByteArray feed;
    };
    for (const Case& c : {Case{"15", QByteArray("\x1bj\xfc\x1bj\xfc\x1bj\x24")}, Case{"7", QByteArray("\x1bj\xfc")},
                          Case{"0", QByteArray()}, Case{"", QByteArray()},
                          Case{"22", QByteArray("\x1bj\xfc\x1bj\xfc\x1bj\xfc\x1bj\x24")}}) {
        const auto job = labels::TextSheetJob(sheet, c.reverse, "0");
        ASSERT_TRUE(job) << c.reverse;
        EXPECT_EQ(*job, c.feed + '\x12' + sheet) << c.reverse;
    }
    const auto margined = labels::TextSheetJob(sheet, "0", "2");
    ASSERT_TRUE(margined);
    EXPECT_EQ(*margined, QByteArray("\x12  A\r\n  B\r\n  "));
    EXPECT_EQ(labels::TextSheetJob(sheet, "0", "2"), margined);

    QString why;
    EXPECT_FALSE(labels::TextSheetJob(sheet, "abc", "0", &why));
    EXPECT_TRUE(why.contains("abc"));
}
