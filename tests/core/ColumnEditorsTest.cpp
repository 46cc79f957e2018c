// A grid wired from a column table: each column's editor shows where its row and the window's
// setting allow it, Enter walks only those cells, and a locked line takes no editor.
#include "core/grid/ColumnEditors.h"
#include "support/TestEnv.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

enum { colCode = 1, colQty = 2, colRate = 3, colExpiry = 4 };

struct ColumnWindow {
    ColumnWindow()
    {
        grid = new QTableWidget(3, 6, &window);
        (new QVBoxLayout(&window))->addWidget(grid);
        for (QLineEdit** e : {&code, &figure, &date}) {
            *e = new QLineEdit(grid->viewport());
            (*e)->hide();
        }
        grid->setItem(1, colExpiry, new QTableWidgetItem(QStringLiteral("12/2027")));
        editors.add({colCode}, code)
            .add({colQty}, figure)
            .add({colRate}, figure, [this](int) { return rateEditable; })
            .add({colExpiry}, date, [this](int row) { return grid->item(row, colExpiry) != nullptr; })
            .lockRowsWhen([](int row) { return row == 2; });
        editors.attach(grid, {});
        window.resize(700, 240);
        window.show();
        grid->setFocus();
    }
    QWidget window;
    QTableWidget* grid = nullptr;
    QLineEdit *code = nullptr, *figure = nullptr, *date = nullptr;
    bool rateEditable = false;
    GridCellEditor::ColumnEditors editors;

    // The cells Enter visits from the line's code, each with the editor shown over it.
    QStringList walk(int row, int enters)
    {
        grid->setCurrentCell(row, colCode);
        QStringList cells;
        for (int i = 0; i <= enters; ++i) {
            QWidget* shown = GridCellEditor::ShownEditor(grid);
            cells << QStringLiteral("%1,%2:%3")
                         .arg(grid->currentRow())
                         .arg(grid->currentColumn())
                         .arg(shown == code ? "code" : shown == figure ? "figure" : shown == date ? "date" : "none");
            QTest::keyClick(shown ? shown : grid->viewport(), Qt::Key_Return);
        }
        return cells;
    }
};

TEST(ColumnEditorsTest, EnterWalksTheCellsTheTableEditsForTheRowAndSetting)
{
    ColumnWindow w;
    EXPECT_EQ(w.walk(0, 2), (QStringList{"0,1:code", "0,2:figure", "1,1:code"}));
    EXPECT_EQ(w.walk(1, 3), (QStringList{"1,1:code", "1,2:figure", "1,4:date", "2,1:none"}));
    w.rateEditable = true;
    EXPECT_EQ(w.walk(0, 3), (QStringList{"0,1:code", "0,2:figure", "0,3:figure", "1,1:code"}));
    EXPECT_TRUE(w.editors.forRow(2).isEmpty()) << "a locked line takes no editor";
}

}  // namespace

// A column that moves with the grid's layout takes its editor where it is now, before an editor of
// the column it left; a column the window hides takes none.
TEST(ColumnEditorsTest, AMovingColumnTakesItsEditorWhereItIsAndAHiddenColumnNone)
{
    QTableWidget grid(2, 6);
    QLineEdit code(grid.viewport()), figure(grid.viewport());
    int codeAt = 1;
    GridCellEditor::ColumnEditors editors;
    editors.onlyColumnsWhere([&](int c) { return !grid.isColumnHidden(c); })
        .add([&] { return codeAt; }, &code)
        .add({1, 3}, &figure);
    const auto editorAt = [&](int c) {
        const GridCellEditor::Editors eds = editors.forRow(0);
        QWidget* e = c < eds.size() ? eds[c] : nullptr;
        return e == &code ? "code" : e == &figure ? "figure" : "none";
    };
    EXPECT_STREQ(editorAt(1), "code");
    EXPECT_STREQ(editorAt(3), "figure");
    codeAt = 3;
    EXPECT_STREQ(editorAt(1), "figure");
    EXPECT_STREQ(editorAt(3), "code");
    grid.setColumnHidden(3, true);
    EXPECT_STREQ(editorAt(3), "none");
    EXPECT_STREQ(editorAt(1), "figure");
}
