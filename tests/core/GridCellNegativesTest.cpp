// Columns that take no negative figure: whatever the editor is handed, by paste or by code, a
// minus never reaches their cells; other columns and the editors' own validators are untouched.
#include "core/grid/GridCellEditor.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QClipboard>
#include <QDoubleValidator>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

enum { kQty, kAmount, kRate };  // no negatives; negatives allowed; no negatives, digits only

struct SignedGrid {
    SignedGrid()
    {
        grid = new QTableWidget(2, 3, &window);
        grid->resize(600, 200);
        plain = new QLineEdit(&window);
        digits = new QLineEdit(&window);
        digits->setValidator(new QDoubleValidator(digits));
        GridCellEditor::Options o;
        o.addRowAtEnd = false;
        o.noNegativeColumns = {kQty, kRate};
        GridCellEditor::SetOptions(grid, o);
        GridCellEditor::Attach(grid, [this](int) { return GridCellEditor::Editors{plain, plain, digits}; });
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c)
                grid->setItem(r, c, new QTableWidgetItem("1"));
        window.resize(640, 240);
        window.show();
    }
    QLineEdit* editorAt(int r, int c)
    {
        grid->setCurrentCell(r, c);
        return qobject_cast<QLineEdit*>(GridCellEditor::ShownEditor(grid));
    }
    QString cell(int r, int c) const { return grid->item(r, c)->text(); }

    QWidget window;
    QTableWidget* grid;
    QLineEdit *plain, *digits;
};

TEST(GridCellNegativesTest, APastedOrSetMinusStaysOutOfColumnsThatTakeNone)
{
    SignedGrid g;
    struct Case {
        int col;
        const char* text;
        const char* cell;  // what the cell holds once the editor is left
    };
    const Case pasted[] = {
        {kQty, "-5", "1"},     {kQty, "  -5", "1"},  {kQty, "-", "1"},        {kQty, "5", "5"},
        {kQty, "abc", "abc"},  // no figure check of the grid's own: the window's key filter and save do that
        {kAmount, "-5", "-5"}, {kRate, "-5", "1"},   {kRate, "-2.5", "1"},    {kRate, "7.5", "7.5"},
        {kRate, "abc", "1"},  // the editor's own validator still refuses it
    };
    for (const Case& c : pasted) {
        SCOPED_TRACE(QString("%1 into column %2").arg(c.text).arg(c.col).toStdString());
        g.grid->item(0, c.col)->setText("1");
        QLineEdit* e = g.editorAt(0, c.col);
        ASSERT_TRUE(e);
        QGuiApplication::clipboard()->setText(c.text);
        e->selectAll();
        e->paste();
        QTest::keyClick(e, Qt::Key_Return);
        EXPECT_EQ(g.cell(0, c.col), c.cell);
    }

    // Set by code, then left by Enter: on to the next cell, or, at the grid's last cell, kept
    // in the editor, which then shows the cell's text again.
    g.grid->item(0, kQty)->setText("1");
    QLineEdit* e = g.editorAt(0, kQty);
    e->setText("-3");
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_EQ(g.cell(0, kQty), "1");
    e = g.editorAt(1, kRate);
    e->setText("-3");
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_EQ(g.cell(1, kRate), "1");
    EXPECT_EQ(e->text(), "1");
    e->setText("3");
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_EQ(g.cell(1, kRate), "3");
}

}  // namespace
