/*
 * Drives the grid's cell editors through real widgets and key events. GridWindow builds a grid
 * with a few shared editors and attaches them. A test then makes a cell current, types into
 * whichever editor is shown, and checks the cell texts, the current cell and the editor now
 * visible. Since one widget can serve several cells, much depends on order: the old cell must be
 * written before the widget is loaded for the next. Later tests cover focus and Tab, keys left to
 * the window, combo completion and checking, and stored column widths.
 */
#include "core/AppState.h"
#include "core/grid/GridCellEditor.h"
#include "platform/Registry.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleValidator>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

namespace {

using GridCellEditor::Editors;

// A window with one grid and one editor per column kind:
// '-' none, 't' text box, 'n' numeric box, 'c' combo, 'd' date box, 'k' check box.
struct GridWindow {
    // The length of kinds sets the number of columns. Options and editors are attached before the
    // window is shown and the grid focused, so a test starts with the editing already in place.
    explicit GridWindow(const QString& kinds, int rows = 3, GridCellEditor::Options opt = {})
    {
        auto* lay = new QVBoxLayout(&window);
        grid = new QTableWidget(rows, int(kinds.size()), &window);
        grid->setObjectName("msg");
        lay->addWidget(grid);
        txt = new QLineEdit(&window);
        num = new QLineEdit(&window);
        // The validator applies to typed keys, so tests may type only figures into this box. The
        // box is its parent and deletes it.
        num->setValidator(new QDoubleValidator(num));
        cbo = new QComboBox(&window);
        cbo->setEditable(true);
        // The order matters: "Sales Account" stands before "Salary", so typing "sal" must complete
        // to the former, and "Salary" must come back as index 2.
        cbo->addItems({"Cash", "Sales Account", "Salary", "Bank"});
        dtp = new QDateEdit(&window);
        // Hidden explicitly, since showing the window would otherwise show its children too. They
        // are not put in the layout, which would fight with the placing of an editor over a cell.
        for (QWidget* w : {static_cast<QWidget*>(txt), static_cast<QWidget*>(num), static_cast<QWidget*>(cbo),
                           static_cast<QWidget*>(dtp)})
            w->hide();
        for (QChar k : kinds) {
            QWidget* e = nullptr;
            switch (k.unicode()) {
            case 't': e = txt; break;
            case 'n': e = num; break;
            case 'c': e = cbo; break;
            case 'd': e = dtp; break;
            default: break;
            }
            // The list is indexed by column, with null for a column that has no editor: "-t-n"
            // gives null, txt, null, num. A repeated letter puts the same widget in several
            // columns.
            editors << e;
        }
        GridCellEditor::SetOptions(grid, opt);
        // The callback holds this pointer, so a GridWindow must stay where it was built and not be
        // copied. It ignores its argument and gives the same list for every row.
        GridCellEditor::Attach(grid, [this](int) { return editors; });
        window.resize(800, 300);
        window.show();
        grid->setFocus();
    }

    // A cell that was never given an item reads as empty, so tests needn't fill the grid first.
    QString cell(int r, int c) const { return grid->item(r, c) ? grid->item(r, c)->text() : QString(); }
    void setCell(int r, int c, const QString& t) { grid->setItem(r, c, new QTableWidgetItem(t)); }
    QWidget* shown() const { return GridCellEditor::ShownEditor(grid); }
    // Keys go to the widget that holds the editor's typing.
    QWidget* keyTarget() const
    {
        QWidget* e = shown();
        if (auto* c = qobject_cast<QComboBox*>(e))
            return c->lineEdit();
        return e;
    }
    // The target is looked up anew for each call, so after a key has moved the grid the next one
    // goes to the new cell's editor. An editor must be showing.
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(keyTarget(), k, m); }
    void type(const QString& s) { QTest::keyClicks(keyTarget(), s); }
    // Holds the row in x and the column in y, the reverse of screen coordinates. MoveCase uses the
    // same order, which is why expected.x() is compared with a row and expected.y() picks an
    // editor.
    QPoint at() const { return {grid->currentRow(), grid->currentColumn()}; }

    QWidget window;
    QTableWidget* grid;
    QLineEdit* txt;
    QLineEdit* num;
    QComboBox* cbo;
    QDateEdit* dtp;
    Editors editors;
};

// One journey through the grid. Each starts with three rows, so a rowsAfter of 4 means that the
// last key added a line.
struct MoveCase {
    const char* caller;
    const char* kinds;
    QPoint start;  // row, column
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    QPoint expected;
    int rowsAfter;
};

// GoogleTest finds this function by its name and argument type, and prints the caller's
// description for a failing case instead of the raw bytes of the struct.
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.caller; }

class GridMoves : public ::testing::TestWithParam<MoveCase> {};

// The editor lists and key movements of each kind of caller.
const MoveCase kMoves[] = {
    // master windows' grids: none, code box, none, quantity box
    {"master grid Enter skips a column without editor", "-t-n", {0, 1}, {{Qt::Key_Return, {}}}, {0, 3}, 3},
    {"master grid Enter past the row goes on to the next line", "-t-n", {0, 3}, {{Qt::Key_Return, {}}}, {1, 1}, 3},
    {"master grid Shift+Enter goes back over the blank column", "-t-n", {1, 1}, {{Qt::Key_Return, Qt::ShiftModifier}}, {0, 3}, 3},
    // accounts voucher: none, ledger combo, amount, none
    {"voucher grid Enter from the ledger to the amount", "-cn-", {0, 1}, {{Qt::Key_Return, {}}}, {0, 2}, 3},
    {"voucher grid Enter after the last line adds one", "-cn-", {2, 2}, {{Qt::Key_Return, {}}}, {3, 1}, 4},
    {"voucher grid Alt+Up moves one line up", "-cn-", {2, 2}, {{Qt::Key_Up, Qt::AltModifier}}, {1, 2}, 3},
    {"voucher grid Alt+Left moves one cell left", "-cn-", {1, 2}, {{Qt::Key_Left, Qt::AltModifier}}, {1, 1}, 3},
    // purchase grid with date columns
    {"purchase grid Enter through date columns", "-tndd", {0, 2}, {{Qt::Key_Return, {}}, {Qt::Key_Return, {}}}, {0, 4}, 3},
    {"purchase grid Alt+Down below the last line adds one", "-tndd", {2, 3}, {{Qt::Key_Down, Qt::AltModifier}}, {3, 3}, 4},
    // stock journal: an arrow without Alt stays in the editor
    {"stock journal plain arrow stays", "-tn-n", {1, 2}, {{Qt::Key_Up, {}}, {Qt::Key_Left, {}}}, {1, 2}, 3},
    {"stock journal Shift+Enter at the first cell stays", "-tn-n", {0, 1}, {{Qt::Key_Return, Qt::ShiftModifier}}, {0, 1}, 3},
};

INSTANTIATE_TEST_SUITE_P(Callers, GridMoves, ::testing::ValuesIn(kMoves));

// Plays the keys of one case and checks where they lead. For "-cn-" from row 2, column 2, Enter
// finds no editor in column 3 and no line below, so row 3 is added and its first editable cell,
// column 1, becomes current.
TEST_P(GridMoves, KeysMoveTheCurrentCellAndItsEditor)
{
    const MoveCase& mc = GetParam();
    GridWindow w(QString::fromLatin1(mc.kinds));
    w.grid->setCurrentCell(mc.start.x(), mc.start.y());
    // The keys are sent to the shown editor, so a case must start on a column that has one.
    ASSERT_TRUE(w.shown()) << "an editor over the starting cell";
    for (const auto& [k, m] : mc.keys)
        w.key(k, m);
    EXPECT_EQ(w.at(), mc.expected);
    EXPECT_EQ(w.grid->rowCount(), mc.rowsAfter);
    // Comparing with the list entry of the expected column also catches a grid that moved while
    // the old editor stayed up.
    EXPECT_EQ(w.shown(), w.editors.at(mc.expected.y())) << "the new cell's editor is shown";
    EXPECT_EQ(GridCellEditor::EditingRow(w.grid), mc.expected.x());
}

TEST(GridCellEditorTest, EnteringACellShowsItsEditorOverTheCellWithTheCellsText)
{
    GridWindow w("-tcd");
    w.setCell(1, 1, "ITM001");
    w.setCell(1, 2, "Salary");
    w.setCell(1, 3, "05/Jan/2026");
    w.grid->setCurrentCell(1, 1);
    ASSERT_EQ(w.shown(), w.txt);
    EXPECT_TRUE(w.txt->isVisible());
    EXPECT_EQ(w.txt->text(), "ITM001");
    // An editor's geometry is relative to its parent and visualRect to the grid's viewport. The
    // two agree only if the editor is placed in the viewport's coordinates; measured from the
    // window they would differ by the header and the margins.
    EXPECT_EQ(w.txt->geometry(), w.grid->visualRect(w.grid->model()->index(1, 1)));
    w.grid->setCurrentCell(1, 2);
    EXPECT_FALSE(w.txt->isVisible()) << "the text box went away with its cell";
    EXPECT_EQ(w.cbo->currentText(), "Salary");
    // The index must follow the text, not just the edit line: "Salary" is the third entry.
    EXPECT_EQ(w.cbo->currentIndex(), 2);
    w.grid->setCurrentCell(1, 3);
    EXPECT_EQ(w.dtp->date(), QDate(2026, 1, 5));
}

TEST(GridCellEditorTest, LeavingWritesTheTextBackBeforeTheNextEditorAppears)
{
    GridWindow w("-t-n");
    w.grid->setCurrentCell(0, 1);
    w.type("SOAP100");
    QString seenWhenNumberBoxCame;
    // Reads the old cell at the moment the current cell changes. Were the text written back any
    // later, the string would still be empty here.
    QObject::connect(w.grid, &QTableWidget::currentCellChanged, &w.window,
                     [&] { seenWhenNumberBoxCame = w.cell(0, 1); });
    w.key(Qt::Key_Return);
    EXPECT_EQ(seenWhenNumberBoxCame, "SOAP100");
    EXPECT_EQ(w.cell(0, 1), "SOAP100");
    w.type("12.5");
    // Moving by code passes no key through the editor, so the write-back has to come from the
    // change of cell as well as from Enter.
    w.grid->setCurrentCell(0, 0);  // a click on a column without editor
    EXPECT_EQ(w.cell(0, 3), "12.5");
    EXPECT_EQ(w.shown(), nullptr);
    EXPECT_FALSE(w.num->isVisible()) << "no editor over a column with an empty entry";
    EXPECT_FALSE(w.txt->isVisible());
}

// A date box cannot be empty; it shows some date even over a blank or unreadable cell. Text
// survives a visit only because an unchanged date is not written back; otherwise the blank cell
// would end as 15/Jun/2026.
TEST(GridCellEditorTest, PassingThroughADateCellLeavesItsTextAsItWas)
{
    AppState.gdtAppDate = QDate(2026, 6, 15);
    GridWindow w("-dd");
    w.setCell(0, 1, "");
    w.setCell(0, 2, "5-jan-26 odd");
    w.grid->setCurrentCell(0, 1);
    EXPECT_EQ(w.dtp->date(), QDate(2026, 6, 15)) << "an empty date cell offers the working date";
    // The first Enter goes from column 1 to column 2, the second from there to column 1 of the
    // next row, so both date cells have been entered and left.
    w.key(Qt::Key_Return);
    w.key(Qt::Key_Return);
    EXPECT_EQ(w.cell(0, 1), "");
    EXPECT_EQ(w.cell(0, 2), "5-jan-26 odd");
    // A changed date is written in the display form.
    w.grid->setCurrentCell(1, 1);
    // This cell was blank, so the box came up with the working date, 15 June. The new date differs
    // from it, and that difference is what gets it written.
    w.dtp->setDate(QDate(2026, 12, 31));
    w.key(Qt::Key_Return);
    EXPECT_EQ(w.cell(1, 1), "31/Dec/2026");
}

TEST(GridCellEditorTest, AltDeleteRemovesTheCurrentLineAndTheLastLineIsOnlyEmptied)
{
    GridWindow w("-t", 2);
    w.setCell(0, 1, "first");
    w.setCell(1, 1, "second");
    w.grid->setCurrentCell(0, 1);
    // The typed text is still only in the editor when its line is deleted. It has to go with the
    // line: the row below moves up to index 0, and a late write-back would put "changed" over
    // "second".
    w.type("changed");
    int key = Qt::Key_Delete;
    int shift = GridCellEditor::kAlt;
    // Called directly, as a window's own key handler would, so that the two variables can be
    // inspected afterwards. True says the key has been dealt with.
    EXPECT_TRUE(GridCellEditor::EditorKeyDown(w.grid, key, shift, 1, w.editors));
    EXPECT_EQ(key, Qt::Key_Delete) << "the caller still sees Alt+Delete and recomputes";
    EXPECT_EQ(shift, GridCellEditor::kAlt);
    ASSERT_EQ(w.grid->rowCount(), 1);
    EXPECT_EQ(w.cell(0, 1), "second");
    EXPECT_EQ(w.txt->text(), "second") << "the editor moved onto the line that took its place";
    // This time the key travels as a real event through the attached editor. With one line left,
    // the row stays and only its text is cleared.
    w.key(Qt::Key_Delete, Qt::AltModifier);
    EXPECT_EQ(w.grid->rowCount(), 1);
    EXPECT_EQ(w.cell(0, 1), "");
    EXPECT_EQ(w.shown(), w.txt);
}

TEST(GridCellEditorTest, EditorListMayChangeFromRowToRowAndOneEditorServesSeveralColumns)
{
    // A purchase line with dates gets date boxes; others none. The accounts grid uses one
    // combo for columns 1, 2 and 4.
    GridWindow w("-cc-c");
    w.grid->setCurrentCell(0, 1);
    // One combo holds the text of both cells in turn. "Bank" must be stored in column 1 before the
    // combo is reloaded for column 2, or it would be lost or carried over.
    w.type("Bank");
    w.key(Qt::Key_Return);
    EXPECT_EQ(w.cell(0, 1), "Bank");
    EXPECT_EQ(w.at(), QPoint(0, 2));
    EXPECT_EQ(w.shown(), w.cbo);
    EXPECT_EQ(w.cbo->currentText(), "") << "the same combo now holds the new cell's text";
    // Column 3 has no editor, so Enter passes over it. The empty combo of column 2 is no obstacle.
    w.key(Qt::Key_Return);
    EXPECT_EQ(w.at(), QPoint(0, 4));
}

TEST(GridCellEditorTest, LabelGridMovesOnPlainArrowsAtTheTextsEdge)
{
    GridCellEditor::Options opt;
    // With default options plain arrows stay in the editor, as the stock journal case above shows.
    opt.plainArrowsMove = true;
    GridWindow w("-t--n-", 3, opt);
    w.setCell(0, 1, "AB");
    w.grid->setCurrentCell(0, 1);
    w.key(Qt::Key_Down);
    EXPECT_EQ(w.at(), QPoint(1, 1));
    // After typing, the caret stands at 2, the end of "XY". Left takes it to 1 and the first Right
    // back to 2, both inside the text; only the second Right has nowhere to go and leaves the
    // cell.
    w.type("XY");
    w.key(Qt::Key_Left);
    EXPECT_EQ(w.at(), QPoint(1, 1)) << "inside the text the arrow moves the caret";
    w.key(Qt::Key_Right);
    EXPECT_EQ(w.at(), QPoint(1, 1));
    w.key(Qt::Key_Right);
    // Unlike Enter, an arrow goes to the neighbouring column whether or not that has an editor.
    EXPECT_EQ(w.at(), QPoint(1, 2)) << "at the end of the text it moves to the next cell";
    EXPECT_EQ(w.cell(1, 1), "XY");
    EXPECT_EQ(w.shown(), nullptr) << "column 2 has no editor, the previous one stays hidden";
    EXPECT_FALSE(w.txt->isVisible());
}

TEST(GridCellEditorTest, EnterWithoutAddingLinesStopsAtTheLastCell)
{
    GridCellEditor::Options opt;
    // With this off, Enter in the last cell has no place to go, yet it still has to store the
    // text, or "end" would sit in the editor alone.
    opt.addRowAtEnd = false;
    GridWindow w("-t", 2, opt);
    w.grid->setCurrentCell(1, 1);
    w.type("end");
    w.key(Qt::Key_Return);
    EXPECT_EQ(w.grid->rowCount(), 2);
    EXPECT_EQ(w.at(), QPoint(1, 1));
    EXPECT_EQ(w.cell(1, 1), "end") << "written back even though nothing moved";
}

TEST(GridCellEditorTest, WindowsWiringTheirOwnCellEventsGetTheSameEditing)
{
    // A window that calls CellEditor/EditorKeyDown itself, as the voucher windows do.
    QWidget win;
    auto* grid = new QTableWidget(2, 3, &win);
    auto* txt = new QLineEdit(&win);
    txt->hide();
    // One text box serves columns 1 and 2, so the move below also checks that it is stored,
    // reloaded and shown again.
    Editors eds{nullptr, txt, txt};
    QObject::connect(grid, &QTableWidget::currentCellChanged, &win, [&] {
        GridEditHelper::CellEditor(grid, 2, eds);
        GridEditHelper::CellEditor(grid, 1, eds);
    });
    win.show();
    // This fires currentCellChanged, and the handler above brings up the editor. Nothing else is
    // attached to this grid.
    grid->setCurrentCell(0, 1);
    txt->setText("5");
    // Named variables are needed since the call takes key and shift by reference. The Delete test
    // relies on the same thing to see that they come back unchanged.
    int key = Qt::Key_Return, shift = 0;
    EXPECT_TRUE(GridEditHelper::EditorKeyDown(grid, key, shift, 1, eds));
    EXPECT_EQ(grid->item(0, 1)->text(), "5");
    EXPECT_EQ(grid->currentColumn(), 2);
    EXPECT_TRUE(txt->isVisible());
    int other = Qt::Key_A;
    // False tells the caller to let the key go on to the text box; true would swallow the letter.
    EXPECT_FALSE(GridEditHelper::EditorKeyDown(grid, other, shift, 1, eds)) << "typing is left to the editor";
}

TEST(GridCellEditorTest, TheGridItselfTakesNoTypingAndGettingTheFocusShowsTheEditor)
{
    GridWindow w("-t");
    w.setCell(0, 0, "ITEM");
    w.grid->setCurrentCell(0, 0);
    QTest::keyClicks(w.grid, "zz");
    EXPECT_EQ(w.cell(0, 0), "ITEM") << "a column without editor cannot be typed into";
    QTest::keyClick(w.grid, Qt::Key_Return);
    EXPECT_EQ(w.at(), QPoint(0, 1)) << "Enter on the grid goes to the next editable cell";
    EXPECT_EQ(w.shown(), w.txt);

    // Each cell entry gives the editor the focus afresh, so the window's got-focus handler runs.
    GridWindow v("-tt");
    // A widget reports hasFocus only in the active window. Platforms that cannot activate one skip
    // the rest instead of failing.
    QApplication::setActiveWindow(&v.window);
    if (!QTest::qWaitForWindowActive(&v.window))
        GTEST_SKIP() << "no active window on this platform";
    int focusIns = 0;
    struct Counter : QObject {
        int* n;
        explicit Counter(int* c) : n(c) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::FocusIn)
                ++*n;
            // The filter only counts. Returning false lets the event go on to the text box, which
            // still gets its focus.
            return false;
        }
    } counter(&focusIns);
    v.txt->installEventFilter(&counter);
    v.grid->setCurrentCell(1, 1);
    EXPECT_TRUE(v.txt->hasFocus());
    v.key(Qt::Key_Return);
    EXPECT_EQ(v.at(), QPoint(1, 2));
    // Columns 1 and 2 share one text box, so a box that simply kept the focus would count 1. Two
    // means that it lost the focus and got it back on the move.
    EXPECT_EQ(focusIns, 2);
    // Leaving to a control outside the grid and coming back by Tab shows the editor again.
    QLineEdit outside(&v.window);
    outside.show();
    outside.setFocus();
    EXPECT_FALSE(v.txt->hasFocus());
    v.grid->setCurrentCell(1, 0);
    v.grid->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(v.shown(), nullptr) << "column 0 has no editor";
    v.grid->setCurrentCell(1, 1);
    EXPECT_TRUE(v.txt->hasFocus());
}

// The keys that reach the window itself, as its key handler sees them.
struct KeysSeen : QObject {
    // The filter sits on the window, so it sees a key only after the editor and the widgets
    // between have ignored it and Qt has passed it up to the parent.
    explicit KeysSeen(QWidget* window) { window->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        const auto* k = static_cast<QKeyEvent*>(e);
        const bool modifierAlone = k->key() == Qt::Key_Shift || k->key() == Qt::Key_Control || k->key() == Qt::Key_Alt;
        // A simulated click with a modifier first presses the modifier key itself, so Shift+F3
        // arrives as two presses. Dropping the bare modifier leaves one entry for each click.
        if (e->type() == QEvent::KeyPress && !modifierAlone)
            keys << k->keyCombination();
        return false;
    }
    QList<QKeyCombination> keys;
};

TEST(GridCellEditorTest, KeysTheEditorLeavesUnusedReachTheWindowFromEveryEditor)
{
    GridWindow w("-tncd");
    KeysSeen seen(&w.window);
    const QKeyCombination windowKeys[] = {Qt::Key_F5, Qt::Key_F2, Qt::SHIFT | Qt::Key_F3, Qt::CTRL | Qt::Key_F5,
                                          Qt::Key_F12, Qt::ALT | Qt::Key_F7};
    // Columns 1 to 4 take in the text, numeric, combo and date editors, since each widget class
    // handles keys in its own way.
    for (int col = 1; col <= 4; ++col) {
        w.grid->setCurrentCell(1, col);
        ASSERT_TRUE(w.shown());
        for (const QKeyCombination k : windowKeys) {
            seen.keys.clear();
            w.key(k.key(), k.keyboardModifiers());
            // The whole list is compared: an empty one means something on the way used up the key,
            // and two entries that it was delivered twice.
            EXPECT_EQ(seen.keys, QList<QKeyCombination>{k}) << "column " << col << ", key " << QKeySequence(k).toString().toStdString();
        }
        EXPECT_EQ(w.at(), QPoint(1, col)) << "none of them moved the grid";
        EXPECT_EQ(w.shown(), w.editors.at(col));
    }
}

TEST(GridCellEditorTest, TabLeavesTheGridBothWaysAndTheGridsFocusAlwaysGoesToItsCell)
{
    GridWindow w("-tnd");
    QApplication::setActiveWindow(&w.window);
    if (!QTest::qWaitForWindowActive(&w.window))
        GTEST_SKIP() << "no active window on this platform";
    auto* before = new QLineEdit(&w.window);
    auto* after = new QLineEdit(&w.window);
    w.window.layout()->addWidget(before);
    w.window.layout()->addWidget(after);
    before->show();
    after->show();
    // Puts the grid between the two boxes in the tab order, so Tab from a cell should reach
    // "after" and Shift+Tab "before".
    QWidget::setTabOrder(before, w.grid);
    QWidget::setTabOrder(w.grid, after);
    for (int col = 1; col <= 3; ++col) {
        SCOPED_TRACE(col);
        w.grid->setCurrentCell(0, col);
        ASSERT_TRUE(w.shown() && w.shown()->hasFocus());
        // Figures suit both the text and the numeric box. The date box is left alone, as digits
        // would alter its date.
        if (col != 3)
            w.type("12");
        w.key(Qt::Key_Tab);
        EXPECT_TRUE(after->hasFocus()) << "Tab goes on past the grid";
        EXPECT_EQ(w.shown(), nullptr);
        if (col != 3) {
            EXPECT_EQ(w.cell(0, col), "12") << "the cell took what was typed";
        }
        // Qt reports Shift+Tab as the separate key Backtab, so a handler looking only for Tab with
        // Shift would miss it.
        QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(w.shown(), w.editors.at(col)) << "Shift+Tab comes back into the cell it left";
        EXPECT_TRUE(w.shown()->hasFocus());
        w.key(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_TRUE(before->hasFocus()) << "Shift+Tab goes on before the grid";
        QTest::keyClick(before, Qt::Key_Tab);
        ASSERT_EQ(w.shown(), w.editors.at(col));
        EXPECT_TRUE(w.shown()->hasFocus());
        EXPECT_EQ(w.at(), QPoint(0, col));
    }
    // The focus put on the grid by a window's key (F9, Enter from a box above) lands in the cell,
    // also when the cell was current already: what is typed there is not lost.
    w.grid->setCurrentCell(1, 1);
    // Cell (1, 1) stays current while the focus is away, so coming back raises no change of cell.
    // The grid's gaining the focus must itself bring the editor up again.
    after->setFocus();
    w.grid->setFocus();
    ASSERT_EQ(w.shown(), w.txt);
    w.type("ABC");
    w.key(Qt::Key_Return);
    EXPECT_EQ(w.cell(1, 1), "ABC");
    EXPECT_EQ(w.at(), QPoint(1, 2));
}

TEST(GridCellEditorTest, AComboEditorCompletesWhatIsTyped)
{
    GridWindow w("-c");
    w.grid->setCurrentCell(0, 1);
    // Three typed letters fit two entries, and the first in the list wins. The rest, "es Account",
    // is selected so that the next letter typed replaces it.
    w.type("sal");
    EXPECT_EQ(w.cbo->lineEdit()->text(), "Sales Account");
    EXPECT_EQ(w.cbo->lineEdit()->selectedText(), "es Account");
    w.key(Qt::Key_Return);
    EXPECT_EQ(w.cell(0, 1), "Sales Account");
}

class GridComboTest : public ::testing::Test {
protected:
    // The combo stands alone, outside a grid, so these tests call the helpers directly as a
    // window's handlers would. Text and list position can then be set freely.
    GridComboTest()
    {
        combo.setEditable(true);
        combo.addItems({"Sundry Debtors", "Sundry Creditors", "Sales Account"});
    }
    sdtest::MessageRecorder msgs;
    QComboBox combo;
};

TEST_F(GridComboTest, TypingCompletesFromTheListAndSelectsTheRest)
{
    // Adding items to an empty combo selects the first one, so the selection and text are cleared
    // to start from nothing.
    combo.setCurrentIndex(-1);
    combo.setEditText("");
    QTest::keyClicks(combo.lineEdit(), "sundry c");
    GridCellEditor::ComboKeyUp(&combo, Qt::Key_C);
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(combo.lineEdit()->text(), "Sundry Creditors");
    // The eight typed characters stay unselected, in the list's spelling; the remaining "reditors"
    // is selected. The "c" is what rules out "Sundry Debtors".
    EXPECT_EQ(combo.lineEdit()->selectedText(), "reditors");
    // If this key completed too, the characters just deleted would come straight back and the user
    // could never shorten the text.
    GridCellEditor::ComboKeyUp(&combo, Qt::Key_Backspace);
    EXPECT_EQ(combo.lineEdit()->text(), "Sundry Creditors") << "Backspace completes nothing";
}

TEST_F(GridComboTest, CheckKeepsTheFocusOnATextThatIsNoEntry)
{
    // Differs from the entry in case and by a trailing blank. It still counts as that entry, and
    // the box takes on the list's spelling. False means the box may be left.
    combo.setEditText("sales account ");
    EXPECT_FALSE(GridCellEditor::CheckComboLeave(&combo, "Select Account Group from the list"));
    EXPECT_EQ(combo.currentIndex(), 2);
    EXPECT_EQ(combo.currentText(), "Sales Account");
    EXPECT_TRUE(msgs.messages.empty());

    combo.setEditText("Sales A/c");
    EXPECT_TRUE(GridCellEditor::CheckComboLeave(&combo, "Select Account Group from the list"));
    EXPECT_EQ(msgs.last(), "Select Account Group from the list");

    bool cancel = false;
    GridEditHelper::ComboValidate(&combo, "", "", cancel);
    EXPECT_TRUE(cancel) << "no message, but the text is still refused";
    EXPECT_EQ(msgs.messages.size(), 1u);

    // Blanks alone count as empty. Cancel is still true from the call before, so this also shows
    // that the helper clears the flag as well as setting it.
    combo.setEditText("  ");
    GridEditHelper::ComboValidate(&combo, "Select an existing Batch Code from the list", "", cancel);
    EXPECT_FALSE(cancel) << "an empty box may be left";
    EXPECT_EQ(combo.currentIndex(), -1);
}

TEST_F(GridComboTest, LookupByTextChoosesTheEntryAndSaysWhetherThereIsOne)
{
    // With a third argument that text is looked up instead of what the box shows. The result keeps
    // its sense: true means no such entry.
    EXPECT_FALSE(GridCellEditor::CheckComboLeave(&combo, "", "Sundry Creditors"));
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_TRUE(GridCellEditor::CheckComboLeave(&combo, "", "Capital Account"));
    EXPECT_EQ(combo.currentIndex(), 1) << "a failed lookup changes nothing";
}

TEST(GridLayoutTest, WidthsComeBackPerApplicationNameAndKey)
{
    auto make = [] {
        auto g = std::make_unique<QTableWidget>(1, 4);
        g->setObjectName("msg");
        g->setColumnHidden(3, true);
        return g;
    };
    auto first = make();
    first->setColumnWidth(0, 40);
    first->setColumnWidth(1, 210);
    first->setColumnWidth(2, 75);
    // True stores the widths and false, used below, applies stored ones. A fresh grid is made each
    // time, so widths can come only from the store.
    GridEditHelper::GridLayout("SDCompany1", first.get(), "frmPurchase", true);

    auto second = make();
    GridEditHelper::GridLayout("SDCompany1", second.get(), "frmPurchase", false);
    EXPECT_EQ(second->columnWidth(1), 210);
    EXPECT_EQ(second->columnWidth(2), 75);
    EXPECT_TRUE(second->isColumnHidden(3)) << "hidden columns stay hidden";

    auto other = make();
    const int before = other->columnWidth(1);
    GridEditHelper::GridLayout("SDCompany1", other.get(), "frmSalesOrder", false);
    EXPECT_EQ(other->columnWidth(1), before) << "nothing stored under another key";

    // Widths the user drags are remembered.
    GridCellEditor::RememberColumnLayout("SDCompany1", other.get(), "Sales Return");
    // Nothing is saved explicitly after this. The resize itself, after RememberColumnLayout, has
    // to store the new width.
    other->horizontalHeader()->resizeSection(2, 133);
    auto third = make();
    GridCellEditor::ColumnLayout("SDCompany1", third.get(), "Sales Return", false);
    EXPECT_EQ(third->columnWidth(2), 133);
}

}  // namespace
