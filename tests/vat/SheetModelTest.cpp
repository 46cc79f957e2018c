// The sheet laid out in memory and written once: merges, alignment codes, fonts with half
// points, number formats, boxes and single edges, row heights, and a file that cannot be written.
#include "core/reports/SheetModel.h"
#include "support/XlsxReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using mdlReports::SheetModel;

TEST(SheetModel, WritesWhatWasLaidOut)
{
    QTemporaryDir dir;
    SheetModel s;
    s.name = QStringLiteral("VATFORMNo.10_01-06-26_10-20-30");
    s.range(2, 1, 2, 9).merge().align(3).value(QStringLiteral("Heading")).font(QStringLiteral("Times New Roman"), 10, true);
    s.range(4, 4, 4, 6).merge().centred().font(QStringLiteral("Times New Roman"), 14.5, true, true).value(QStringLiteral("FORM"));
    s.cell(5, 1).value(2106.0).numberFormat(SheetModel::kAmountFormat).align(4);
    s.cell(5, 2).value(QStringLiteral("text")).align(5).wrap();
    s.range(7, 1, 8, 2).box();
    s.range(10, 1, 10, 3).edges(mdlReports::EdgeTop);
    s.setRowHeight(5, 25);
    // A later merge over part of an earlier one takes its place.
    s.range(12, 1, 12, 4).merge();
    s.range(12, 3, 13, 5).merge();
    const QString path = dir.filePath(QStringLiteral("sheet.xlsx"));
    s.write(path);

    const sdtest::Sheet x = sdtest::ReadXlsx(path);
    ASSERT_TRUE(x.ok);
    EXPECT_EQ(x.name, s.name);
    EXPECT_EQ(x.cells.value("A2"), "Heading");
    EXPECT_TRUE(x.merges.contains("A2:I2"));
    EXPECT_TRUE(x.look("A2").centred);
    EXPECT_FALSE(x.look("A2").vCentred);
    EXPECT_TRUE(x.look("A2").bold);
    EXPECT_EQ(x.look("D4").size, 14.5);
    EXPECT_TRUE(x.look("D4").italic);
    EXPECT_TRUE(x.look("D4").vCentred);
    EXPECT_EQ(x.look("D4").fontName, "Times New Roman");
    EXPECT_EQ(x.cells.value("A5"), "2106");
    EXPECT_EQ(x.look("A5").numberFormat, "#,##0.00_);[Red](#,##0.00)");
    EXPECT_EQ(x.look("A5").align, "right");
    // Fill is drawn left-aligned rather than repeated across the cell.
    EXPECT_EQ(x.look("B5").align, "left");
    EXPECT_TRUE(x.look("B5").wrap);
    EXPECT_EQ(x.heights.value(5), 25);
    for (const char* cell : {"A7", "B7", "A8", "B8"})
        EXPECT_EQ(x.look(cell).borders, "LTRB") << cell;
    for (const char* cell : {"A10", "B10", "C10"})
        EXPECT_EQ(x.look(cell).borders, "T") << cell;
    EXPECT_FALSE(x.merges.contains("A12:D12"));
    EXPECT_TRUE(x.merges.contains("C12:E13"));
}

TEST(SheetModel, AFileThatCannotBeWrittenIsToldAndLeavesNothing)
{
    QTemporaryDir dir;
    // A folder in the way of a file of the same name: nothing can be written under it.
    const QString blocker = dir.filePath(QStringLiteral("Exports"));
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QString path = blocker + QStringLiteral("/sheet.xlsx");
    SheetModel s;
    s.cell(1, 1).value(QStringLiteral("x"));
    try {
        s.write(path);
        FAIL() << "written";
    } catch (const std::runtime_error& e) {
        const QString why = QString::fromUtf8(e.what());
        EXPECT_TRUE(why.contains(path)) << e.what();
        EXPECT_TRUE(why.contains(QStringLiteral("could not be written"))) << e.what();
    }
    EXPECT_FALSE(QFile::exists(path));
}
