#include "purchase/window/ItemGridTable.h"
#include "voucher/ItemGrid.h"

#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

// The purchase and order windows show the engine's rows through one routine: every cell with its
// row's id behind it, the window's own text and colour where it has them, and the items already
// there kept; the rows come back with their texts and, where asked, their ids.
TEST(ItemGridTableTest, RowsShownAndReadBack)
{
    voucher::ItemGrid g(4);
    g.addRow();  // caption, two lines, the entry row
    g.addRow();
    g.setText(1, 1, "I1");
    g.setText(1, 3, "A1\u00e6B2\u00e6");
    g.setRowData(1, 11);
    g.setText(2, 1, "I2");
    g.setRowData(2, 12);

    QTableWidget table(2, 4);
    const auto shown = [](int, int c, const QString& text) { return c == 3 ? text.split(u'\u00e6').join("|") : text; };
    int styled = 0;
    const auto style = [&](int, int c, QTableWidgetItem* it) {
        if (c == 2) {
            it->setBackground(Qt::red);
            ++styled;
        }
    };
    purchase::ShowItemGrid(&table, g, 3, shown, style);
    EXPECT_EQ(table.rowCount(), 4);
    EXPECT_TRUE(table.isRowHidden(0));
    EXPECT_EQ(table.item(1, 1)->text(), "I1");
    EXPECT_EQ(table.item(1, 3), nullptr);  // only the columns asked for
    EXPECT_EQ(table.item(2, 0)->data(Qt::UserRole).toLongLong(), 12);
    EXPECT_EQ(table.item(3, 2)->data(Qt::UserRole).toLongLong(), 0);
    EXPECT_EQ(table.item(2, 2)->background().color(), QColor(Qt::red));
    EXPECT_EQ(styled, 3);

    purchase::ShowItemGrid(&table, g, 4, shown);
    EXPECT_EQ(table.item(1, 3)->text(), "A1|B2|");
    const QTableWidgetItem* typedIn = table.item(1, 1);
    purchase::ShowItemGrid(&table, g, 4, shown);
    EXPECT_EQ(table.item(1, 1), typedIn);  // the cell being typed in keeps its item

    // Read back: a typed text, a row the window added, an id only from the column named.
    table.item(2, 1)->setText("I9");
    table.item(2, 1)->setData(Qt::UserRole, 19);
    table.setRowCount(5);
    voucher::ItemGrid back(4);
    purchase::ReadItemGrid(&table, back, 4);
    EXPECT_EQ(back.rows(), 5);
    EXPECT_EQ(back.text(2, 1), "I9");
    EXPECT_EQ(back.text(1, 3), "A1|B2|");
    EXPECT_EQ(back.text(4, 1), "");
    EXPECT_EQ(back.rowData(1), 0);
    purchase::ReadItemGrid(&table, back, 4, 1);
    EXPECT_EQ(back.rowData(1), 11);
    EXPECT_EQ(back.rowData(2), 19);
    table.setRowCount(3);
    purchase::ReadItemGrid(&table, back, 4, 1);
    EXPECT_EQ(back.rows(), 3);
}

}  // namespace
