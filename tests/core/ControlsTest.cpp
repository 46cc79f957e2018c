/*
 * Checks the helpers that windows share for their controls: filling them from SQL, filtering keys,
 * moving on with Enter, completing typed entries, asking for mandatory ones, and fitting, copying
 * and sorting grids and lists. The filling tests read ledgers through the database fixture; the
 * others build bare widgets and send them keys or call the helper directly. What a user would be
 * told is recorded instead of shown, so the tests count and read messages. Some helpers take their
 * settings from the global AppState, which the test that changes it puts back.
 */
#include "CoreFixture.h"

#include "core/ui/Controls.h"
#include "platform/Screen.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

using namespace mdlControlManager;

class FillControlTest : public CoreDbTest {};
SD_DB_TEST_SUITE(FillControlTest);

TEST_P(FillControlTest, ComboListViewAndGridFromSql)
{
    QComboBox combo;
    combo.addItem("stale", 99);
    FillControl(&combo, "SELECT LID, LName FROM tblLedger WHERE LID IN (3, 4, 20) ORDER BY LID");
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(0), "CASH");
    EXPECT_EQ(combo.itemData(2).toLongLong(), 20);
    EXPECT_EQ(combo.currentIndex(), 0) << "the first entry is chosen";
    // The value 1 at the end is bound to the question mark. The row is added to the three already
    // there, which makes four.
    FillControl(&combo, "SELECT LID, LName FROM tblLedger WHERE LID = ?", false, true, false, QString(), "0", {1});
    EXPECT_EQ(combo.count(), 4) << "appended";
    // The entry for ledger 20 is found by -20. A search that finds nothing, as for 555 below,
    // leaves the choice where it was.
    EXPECT_TRUE(SelectComboItem(&combo, -20)) << "absolute values compare";
    EXPECT_EQ(combo.currentText(), "ROUND OFF");
    EXPECT_FALSE(SelectComboItem(&combo, 555));
    EXPECT_EQ(combo.currentText(), "ROUND OFF");

    QTreeWidget view;
    // The last two arguments choose the ticks: a row is ticked where its Group column holds 17,
    // which is so for ledger 3 and not for ledger 4.
    FillControl(&view, "SELECT LID, LName AS \"Ledger Name\", Phone, AccountGroupID AS \"Group\" FROM tblLedger "
                       "WHERE LID IN (3, 4) ORDER BY LID",
                false, false, true, "Group", "17");
    ASSERT_EQ(view.topLevelItemCount(), 2);
    // LID, the first column of the query, is not shown. It goes into the item's data as "3Key", so
    // the shown columns start with the name and Group is number 2.
    EXPECT_EQ(view.headerItem()->text(0).toLower(), "ledger name");
    EXPECT_EQ(view.headerItem()->text(2).toLower(), "group");
    EXPECT_EQ(view.topLevelItem(0)->text(0), "CASH");
    EXPECT_EQ(view.topLevelItem(0)->text(1), "") << "Null as empty text";
    EXPECT_EQ(view.topLevelItem(0)->data(0, Qt::UserRole).toString(), "3Key");
    EXPECT_EQ(view.topLevelItem(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(view.topLevelItem(1)->checkState(0), Qt::Unchecked);
    FillControl(&view, "SELECT LID, LName FROM tblLedger WHERE LID = -1");
    EXPECT_EQ(view.topLevelItemCount(), 0);
    EXPECT_EQ(view.columnCount(), 3) << "an empty result keeps the old headers";

    QTableWidget grid;
    FillControl(&grid, "SELECT LID, Phone FROM tblLedger WHERE LID = 3");
    EXPECT_EQ(grid.rowCount(), 2) << "one row and an empty last row";
    EXPECT_EQ(grid.item(0, 0)->text(), "3");
    // A grid writes Null out as a text, unlike the tree above, which leaves it empty.
    EXPECT_EQ(grid.item(0, 1)->text(), "<NULL>");
    EXPECT_TRUE(msgs().messages.empty());

    // A query that fails is told in one message and does not throw, so callers get no exception to
    // catch.
    FillControl(&combo, "SELECT nonsense FROM nowhere");
    EXPECT_EQ(msgs().messages.size(), 1u);
    EXPECT_EQ(msgs().messages.back().icon, sd::MsgIcon::Critical);
}

TEST_P(FillControlTest, CheckedListsReadAndSetInListOrder)
{
    QListWidget list;
    list.setProperty("CheckList", true);
    FillControl(&list, "SELECT LID, LName FROM tblLedger WHERE LID IN (1, 2, 3, 4) ORDER BY LID");
    EXPECT_EQ(GetCheckedList(&list), "");
    GetCheckedList(&list, true, "2,4");
    EXPECT_EQ(GetCheckedList(&list), "2,4");
    // The ids are matched in one pass down the list: 4 is looked for first and found in the last
    // row, and by then 2 has been passed. Callers must give ids in the list's order.
    GetCheckedList(&list, true, "4,2");
    EXPECT_EQ(GetCheckedList(&list), "4") << "ids tick only as far as they come in list order";
    // No ids at all ticks every entry, not none.
    GetCheckedList(&list, true, "");
    EXPECT_EQ(GetCheckedList(&list), "1,2,3,4");
    list.setCurrentRow(1);
    list.item(1)->setCheckState(Qt::Unchecked);
    // The left button leaves the ticks as they are, with 2 still out; the right button, with the
    // unticked row 2 current, clears them all.
    mdlGridPrint::ToggleListCheck(Qt::LeftButton, &list);
    EXPECT_EQ(GetCheckedList(&list), "1,3,4");
    mdlGridPrint::ToggleListCheck(Qt::RightButton, &list);
    EXPECT_EQ(GetCheckedList(&list), "");
}

TEST(ControlsTest, KeyFilters)
{
    QLineEdit box;
    box.setText("12.5");
    // One key against the text already in the box. The filter takes the key by reference and sets
    // it to 0 to drop it; 8 is Backspace, which passes. A point passes only where decimals are
    // allowed and the text has none yet.
    struct Case {
        int key;
        bool noDecimal;
        const char* text;
        int want;
    } cases[] = {{'7', false, "12", '7'}, {8, false, "12", 8}, {'.', false, "12", '.'}, {'.', false, "12.5", 0},
                 {'.', true, "12", 0},    {'a', false, "", 0}, {'-', false, "", 0}};
    for (const Case& c : cases) {
        box.setText(c.text);
        int k = c.key;
        AllowNumericKey(k, &box, c.noDecimal);
        EXPECT_EQ(k, c.want) << char(c.key);
    }
    int k = 'q';
    AllowLetterKey(k, &box);
    EXPECT_EQ(k, 'q');
    k = '1';
    AllowLetterKey(k, &box);
    EXPECT_EQ(k, 0);

    InstallKeyFilter(&box, [](int& key, QWidget* c) { AllowNumericKey(key, c, false); });
    box.clear();
    // The letters are dropped and so is the second point, which leaves 1, 2, the first point, 3
    // and 4.
    QTest::keyClicks(&box, "1a2.3.4x");
    EXPECT_EQ(box.text(), "12.34");

    // Decimal places given to the box: no digit past them, digits before the point still go in.
    box.setProperty("decimals", 2);
    box.clear();
    QTest::keyClicks(&box, "7.1259");
    EXPECT_EQ(box.text(), "7.12");
    // Both places are full, but the cursor now stands before the point, so the 3 goes in.
    box.setCursorPosition(0);
    QTest::keyClicks(&box, "3");
    EXPECT_EQ(box.text(), "37.12");
    box.setProperty("decimals", 0);
    box.clear();
    // With no places allowed the point itself still goes in, but no digit after it.
    QTest::keyClicks(&box, "5.5");
    EXPECT_EQ(box.text(), "5.");

    // Keys that type no character belong to the window: Escape closes it, Ctrl with a letter is
    // its shortcut, whatever the box lets through.
    QWidget window;
    auto* amount = new QLineEdit(&window);
    InstallKeyFilter(amount, [](int& key, QWidget* c) { AllowNumericKey(key, c, false); });
    // Notes each key press that reaches the window, which is one the box did not take. Returning
    // false lets the event go on as usual.
    struct Seen : QObject {
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::KeyPress)
                keys << static_cast<QKeyEvent*>(e)->keyCombination();
            return false;
        }
        QList<QKeyCombination> keys;
    } seen;
    window.installEventFilter(&seen);
    for (const QKeyCombination combo : {QKeyCombination(Qt::Key_Escape), Qt::CTRL | Qt::Key_S, Qt::CTRL | Qt::Key_P}) {
        seen.keys.clear();
        QTest::keyClick(amount, combo.key(), combo.keyboardModifiers());
        // QTest also sends the press of Ctrl itself, so the list may hold more than the one
        // combination.
        EXPECT_TRUE(seen.keys.contains(combo)) << QKeySequence(combo).toString().toStdString();
    }
    EXPECT_EQ(amount->text(), "");
}

TEST(ControlsTest, EnterMovesOnAndCombosChooseTypedEntries)
{
    QWidget w;
    auto* a = new QLineEdit(&w);
    auto* combo = new QComboBox(&w);
    combo->setEditable(true);
    combo->addItems({"CASH", "CARD", "CREDIT"});
    combo->setCurrentIndex(-1);
    auto* b = new QLineEdit(&w);
    auto* notes = new QPlainTextEdit(&w);
    auto* c = new QLineEdit(&w);
    // Called once all the controls exist. Enter then goes through them in the order they were
    // made: a, combo, b, notes, c.
    WireEntryControls(&w);
    w.show();
    QApplication::setActiveWindow(&w);
    a->setFocus();
    QTest::keyClick(a, Qt::Key_Return);
    // The focus of an editable combo may be reported on the combo or on the line edit inside it.
    EXPECT_TRUE(combo->hasFocus() || combo->lineEdit()->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), "cr");
    // Of the three entries only CREDIT starts with "cr", whatever the case, so Enter chooses it
    // and goes on to b.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(combo->currentText(), "CREDIT");
    EXPECT_TRUE(b->hasFocus());
    QTest::keyClick(b, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_FALSE(b->hasFocus()) << "Shift+Enter goes back";

    notes->setFocus();
    EXPECT_TRUE(MultilineEnter(Qt::Key_Return, Qt::NoModifier, notes, 2) && notes->hasFocus() == false)
        << "Enter on an empty last line moves on";
    notes->setPlainText("line 1");
    notes->setFocus();
    // setPlainText leaves the cursor at the start, and the line break has to come after the text.
    notes->moveCursor(QTextCursor::End);
    MultilineEnter(Qt::Key_Return, Qt::NoModifier, notes, 2);
    EXPECT_EQ(notes->toPlainText(), "line 1\n");
    notes->insertPlainText("line 2");
    MultilineEnter(Qt::Key_Return, Qt::NoModifier, notes, 2);
    EXPECT_TRUE(c->hasFocus()) << "past MaxLines Enter moves on";
}

TEST(ControlsTest, AutoCompleteAndMandatory)
{
    sdtest::MessageRecorder msgs;
    QComboBox combo;
    combo.setEditable(true);
    combo.addItems({"APPLE", "APRICOT", "BANANA"});
    // Adding entries to an empty combo chooses the first one, so its text is cleared before typing
    // starts.
    combo.setEditText("");
    EXPECT_EQ(AutoCompleteCombo(&combo, 'a'), 0);
    EXPECT_EQ(combo.currentText(), "APPLE");
    // What was typed stays unselected and the completion is selected, so the next key replaces it:
    // "ap" still gives APPLE, "apr" gives APRICOT, and Backspace goes back to "ap".
    EXPECT_EQ(combo.lineEdit()->selectedText(), "PPLE");
    AutoCompleteCombo(&combo, 'p');
    AutoCompleteCombo(&combo, 'r');
    EXPECT_EQ(combo.currentText(), "APRICOT");
    AutoCompleteCombo(&combo, 8);
    EXPECT_EQ(combo.currentText(), "APPLE");
    // Enter is handed back unchanged for the caller to act on, while the keys used for completing
    // come back as 0.
    EXPECT_EQ(AutoCompleteCombo(&combo, 13), 13);
    EXPECT_FALSE(combo.lineEdit()->hasSelectedText());

    QLineEdit txtPartyName;
    txtPartyName.setObjectName("txtPartyName");
    txtPartyName.setText("   ");
    EXPECT_FALSE(CheckMandatory(&txtPartyName));
    // The name in the message is the object name without its first three letters, so a control's
    // name is part of what the user reads. Blanks alone count as empty.
    EXPECT_EQ(msgs.last(), "Please enter PartyName");
    EXPECT_EQ(msgs.messages.back().icon, sd::MsgIcon::Information);
    txtPartyName.setText("X");
    EXPECT_TRUE(CheckMandatory(&txtPartyName));
    QComboBox cboGroup;
    cboGroup.setObjectName("cboGroup");
    EXPECT_FALSE(CheckMandatory(&cboGroup));
    EXPECT_EQ(msgs.last(), "Please enter Group");
    QTableWidget other;
    // A control of a kind it does not know also gives false, but without a message, so the count
    // stays at 2.
    EXPECT_FALSE(CheckMandatory(&other));
    EXPECT_EQ(msgs.messages.size(), 2u);
}

TEST(ControlsTest, GridsFitCopyAndListsSort)
{
    QTableWidget grid(3, 3);
    grid.resize(627, 200);
    grid.show();
    grid.setColumnWidth(0, 100);
    grid.setColumnWidth(1, 0);
    grid.setColumnWidth(2, 300);
    FitGridColumns(&grid);
    const int avail = grid.viewport()->width() - sd::screen::TwipsToPixels(400);
    EXPECT_NEAR(grid.columnWidth(0) + grid.columnWidth(2), avail, 2);
    // The widths were 100 and 300, and the fitted ones keep that share: 500 pixels to fill would
    // give 125 and 375. The tolerances allow for rounding to whole pixels.
    EXPECT_NEAR(grid.columnWidth(2), 3 * grid.columnWidth(0), 3);
    EXPECT_EQ(grid.columnWidth(1), 0) << "hidden columns stay hidden";

    grid.setItem(1, 2, new QTableWidgetItem("x"));
    grid.item(1, 2)->setData(Qt::UserRole, 7);
    QFont bold;
    bold.setBold(true);
    grid.item(1, 2)->setFont(bold);
    QTableWidget copy;
    CopyGrid(&grid, &copy, true);
    EXPECT_EQ(copy.rowCount(), 3);
    EXPECT_EQ(copy.item(1, 2)->text(), "x");
    EXPECT_EQ(copy.item(1, 2)->data(Qt::UserRole).toInt(), 7);
    EXPECT_TRUE(copy.item(1, 2)->font().bold());
    CopyGrid(&grid, &copy, false);
    // The second copy goes into the same grid, so the bold font left by the first has to be
    // replaced too.
    EXPECT_FALSE(copy.item(1, 2)->font().bold());

    QTreeWidget view;
    view.setColumnCount(3);
    for (auto row : {QStringList{"b", "10", "02/Jan/2026"}, QStringList{"a", "9", "15/Dec/2025"}, QStringList{"C", "100", "01/Mar/2026"}})
        new QTreeWidgetItem(&view, row);
    auto column = [&](int c) {
        QStringList out;
        for (int i = 0; i < view.topLevelItemCount(); ++i)
            out << view.topLevelItem(i)->text(c);
        return out;
    };
    // As text the order would be 10, 100, 9. The dates below would also go wrong as text, with
    // 01/Mar/2026 ahead of 15/Dec/2025.
    SortListView(&view, 1);
    EXPECT_EQ(column(1), (QStringList{"9", "10", "100"})) << "numbers by value";
    SortListView(&view, 2);
    EXPECT_EQ(column(0), (QStringList{"a", "b", "C"})) << "dates by date";
    SortListView(&view, 0);
    // Capitals do not count, or C would come before a. The first sort on a newly chosen column
    // goes upward; only the same column again reverses it.
    EXPECT_EQ(column(0), (QStringList{"a", "b", "C"}));
    SortListView(&view, 0);
    EXPECT_EQ(column(0), (QStringList{"C", "b", "a"})) << "a second click reverses";
}

TEST(ControlsTest, TrimAndFocusLook)
{
    QLineEdit e;
    e.setText("\r\nName  \r\n ");
    TrimControlText(&e, true);
    EXPECT_EQ(e.text(), "\nName");
    AppState.gstrFocusBackColor = "#ffff00";
    AppState.gintCaseRule = 3;
    e.setText("john o'brien");
    FocusTo(&e, true);
    EXPECT_EQ(e.palette().color(QPalette::Base), QColor("#ffff00"));
    EXPECT_EQ(e.selectedText(), "john o'brien");
    // Leaving the box gives back its colour and applies the case rule set above, which also raises
    // the letter after the apostrophe.
    FocusTo(&e, false, true);
    EXPECT_NE(e.palette().color(QPalette::Base), QColor("#ffff00"));
    EXPECT_EQ(e.text(), "John O'Brien");
    // AppState is shared by the whole program, so the colour and case rule must not reach the
    // tests that run later.
    AppState = AppStateRecord{};
}
