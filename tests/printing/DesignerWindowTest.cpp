// The scheme designer of the print window, driven as a user drives it: clicks in the object
// tree, keys in the property boxes, the selection box dragged on the page, the dialogs answered
// through their sinks. What is checked is what the user relies on: the records the scheme
// stores, the boxes and the page as drawn.
#include "PrintFixture.h"

#include "core/print/PrintService.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"
#include "printing/graphical/DesignerDialogs.h"
#include "printing/graphical/frmWindowsPrint.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

using namespace printing;
using namespace printtest;

// Each test opens a real designer window through design() and then works on two sides at once: the
// window's controls, driven by mouse and keys, and the engine's tree nodes, whose tags hold the
// stored records. Comparing the two shows whether an action only filled the boxes or also stored
// something.
class DesignerWindowTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        // setHandler hands back the handler it replaces. It is kept so that TearDown can reinstall
        // it and tests that run later in the same process find the handler they started with.
        previous_ = sd::print::setHandler({});
        InstallPrintEngines();
        AppState.gstrCompanyName = QStringLiteral("Sree Traders");
    }
    void TearDown() override
    {
        // The sinks are lambdas that capture a test's local variables by reference. Those
        // variables are gone once the test body returns, so the sinks go first, before the windows
        // are deleted.
        sd::setDialogSink({});
        setFontDialogSink({});
        sd::print::setHandler(previous_);
        // Windows are collected first and deleted in a second loop, so that nothing is destroyed
        // while the list of top-level widgets is being walked. A QPointer turns null if its window
        // has gone in the meantime, and deleting null does nothing.
        QList<QPointer<frmWindowsPrint>> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<frmWindowsPrint*>(w))
                windows << f;
        for (const auto& w : windows)
            delete w.data();
        // The base fixture is taken down last, so the windows and their engines are destroyed
        // while what it set up still exists.
        sdtest::DbTest::TearDown();
    }

    // "Test Print" of the sales window: the wholesale scheme opened for designing.
    frmWindowsPrint* design(bool firstOpening = true)
    {
        FillBill(5);
        sd::print::PrintJob job;
        job.formType = "Sales";
        job.schemeName = "WHOLESALE -WINDOWS";
        job.vchType = "Sales";
        job.design = true;
        // The question is asked while Run is working, so the answer has to be queued before the
        // call. Reopening a scheme passes false and queues nothing.
        if (firstOpening)
            msgs().answers.push_back(sd::MsgResult::Yes);  // the built-in layout for the new scheme
        EXPECT_TRUE(sd::print::Run(job));
        frmWindowsPrint* win = nullptr;
        // A window the test has closed can still be among the top-level widgets; testing isVisible
        // picks the one just opened. If none is visible the result is null, which is why the tests
        // assert on it before going on.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<frmWindowsPrint*>(w); f && f->isVisible())
                win = f;
        if (win) {
            // Several tests depend on keyboard focus, such as Enter moving to the next box, and a
            // widget has focus only in the active window. The zero wait lets pending events run
            // before the first click.
            QApplication::setActiveWindow(win);
            QTest::qWait(0);
        }
        // Messages shown while opening are dropped, so msgs().last() in a test refers to something
        // the test itself caused.
        msgs().clear();
        return win;
    }
    // Finds the widget item of an object by way of the engine: the key gives the node number, and
    // each item carries its node number under Qt::UserRole. Null when no item carries that number.
    QTreeWidgetItem* item(frmWindowsPrint* w, const QString& key)
    {
        const int node = w->engine.trvPrint.indexOf(key);
        for (QTreeWidgetItemIterator it(w->trvPrint); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toInt() == node)
                return *it;
        return nullptr;
    }
    // Uses a real mouse click because setting the current item is not the same thing: only the
    // click makes the boxes show another object. The row is scrolled into view first, as the click
    // position must lie inside the viewport. The assertion leaves only this helper, so the calling
    // test still continues after a failure.
    void click(frmWindowsPrint* w, const QString& key)
    {
        QTreeWidgetItem* i = item(w, key);
        ASSERT_TRUE(i) << key.toStdString();
        w->trvPrint->scrollToItem(i);
        QTest::mouseClick(w->trvPrint->viewport(), Qt::LeftButton, {}, w->trvPrint->visualItemRect(i).center());
    }
    // Returns a reference into the engine, so a test can plant a record directly. The window does
    // not hear of such a change; the boxes show it once the object is clicked.
    QString& tag(frmWindowsPrint* w, const QString& key) { return w->engine.trvPrint.node(w->engine.trvPrint.indexOf(key)).tag; }
    // Parses the record anew on each call, so the result is what is stored at that moment. f is
    // one of the field positions such as fLeft or fCaption.
    QString field(frmWindowsPrint* w, const QString& key, int f) { return PrintObjectRecord(tag(w, key)).text(f); }
    // Typed over the box's whole text, as a user selecting it and typing.
    void type(QLineEdit* box, const QString& text)
    {
        // Keys go in one at a time, and a box that corrects its text does so after each of them,
        // not just at the end. Selecting everything first makes the first key replace the old
        // text.
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    sd::print::PrintHandler previous_;
};
SD_DB_TEST_SUITE(DesignerWindowTest);

TEST_P(DesignerWindowTest, SelectingFillsTheBoxesAndOnlyTypingStores)
{
    frmWindowsPrint* w = design();
    ASSERT_TRUE(w);
    // The fields run: key, font, size, bold, alignment, top, left, width, height, visible,
    // caption, three more numbers, then the text colour and the back colour. Positions are in
    // inches. Top is given as ".20" on purpose, to show that the box rewrites it while the record
    // keeps its spelling.
    tag(w, "CompanyName") = PrintObjectRecord::compose(
        {"CompanyName", "Arial", "14", "1", "1", ".20", "1.5", "5", ".40", "1", "<DEFAULT>", "36", ".2", "2", "255", "0"});
    w->engine.trvPrint.node(w->engine.trvPrint.indexOf("CompanyName")).checked = true;
    // Taken before the click, so that the later comparison catches even a change of spelling, such
    // as ".20" stored back as "0.2".
    const QString before = tag(w, "CompanyName");
    click(w, "CompanyName");
    EXPECT_EQ(w->txtCaption->toPlainText(), "<DEFAULT>");
    EXPECT_EQ(w->txtFont->text(), "Arial");
    EXPECT_EQ(w->txtSize->text(), "14");
    EXPECT_TRUE(w->chkBold->isChecked());
    EXPECT_EQ(w->cboAlignment->currentText(), "Centre");
    EXPECT_EQ(w->txtTop->text(), "0.2");  // rewritten as a plain number
    EXPECT_EQ(w->txtLeft->text(), "1.5");
    EXPECT_TRUE(w->fraSettings->isVisible());
    // Filling stored nothing; the selection box sits on the object at 96 pixels to the inch.
    EXPECT_EQ(tag(w, "CompanyName"), before);
    EXPECT_TRUE(w->objResize->isVisible());
    // Left 1.5 x 96 = 144, top .20 x 96 = 19.2, drawn at 19, width 5 x 96 = 480, height .40 x 96 =
    // 38.4, drawn at 38.
    EXPECT_EQ(w->objResize->geometry(), QRect(144, 19, 480, 38));
    EXPECT_EQ(w->objResize->text(), "<DEFAULT>");

    // Moving through the tree with the keys only moves the highlight; the boxes go on editing
    // the object they show.
    w->trvPrint->setFocus();
    QTest::keyClick(w->trvPrint, Qt::Key_Down);
    QTest::keyClick(w->trvPrint, Qt::Key_Down);
    EXPECT_EQ(w->txtFont->text(), "Arial");
    const QTreeWidgetItem* highlighted = w->trvPrint->currentItem();
    // Without this the checks on otherTag would prove nothing: the highlight must really have left
    // CompanyName for the typing to have a wrong object it could land on.
    ASSERT_NE(highlighted, item(w, "CompanyName"));
    const int other = highlighted->data(0, Qt::UserRole).toInt();
    const QString otherTag = w->engine.trvPrint.node(other).tag;

    // Typing stores the whole record; letters and a second point are refused in a number box.
    type(w->txtSize, "2x0.5.");
    // Key by key: 2 is taken, x refused, 0, the point and 5 taken, and the last point refused
    // because there is one already. That leaves 20.5.
    EXPECT_EQ(w->txtSize->text(), "20.5");
    EXPECT_EQ(field(w, "CompanyName", fSize), "20.5");
    // Typing in one box writes the whole record again, so the fields that were not touched, up to
    // the two colours at the end, must still be there.
    EXPECT_EQ(PrintObjectRecord(tag(w, "CompanyName")).fieldCount(), 16);
    EXPECT_FALSE(w->objResize->isVisible()) << "storing from the boxes hides the selection box";
    // The highlighted object's record is unchanged: the size went to the object the boxes show,
    // not to the one the keys had moved to.
    EXPECT_EQ(w->engine.trvPrint.node(other).tag, otherTag);
    // Enter moves on to the next box.
    w->txtTop->setFocus();
    QTest::keyClick(w->txtTop, Qt::Key_Return);
    EXPECT_TRUE(w->txtLeft->hasFocus());
    // "£" in the caption would split the record: typed it has no effect. The box grows while it
    // is being written in.
    EXPECT_EQ(w->txtCaption->height(), 22);
    w->txtCaption->setFocus();
    EXPECT_EQ(w->txtCaption->height(), 52);
    w->txtCaption->moveCursor(QTextCursor::End);
    // The literal is split before B because B is a hexadecimal digit and would otherwise be read
    // as part of the \xa3 escape. The two bytes are the UTF-8 form of the pound sign.
    QTest::keyClicks(w->txtCaption, QString::fromUtf8("A\xc2\xa3" "B"));
    EXPECT_EQ(w->txtCaption->toPlainText(), "<DEFAULT>AB");
    EXPECT_EQ(field(w, "CompanyName", fCaption), "<DEFAULT>AB");
    EXPECT_EQ(PrintObjectRecord(tag(w, "CompanyName")).fieldCount(), 16);
    w->txtFont->setFocus();
    EXPECT_EQ(w->txtCaption->height(), 22);
    // Alignment and bold store on the user's click.
    w->cboAlignment->setFocus();
    // The stored alignment is a code, not the row in the list: 0 is Justified, 1 Centre, 2 Right
    // and 4 Left. One row up from Centre stores 2, although the row number went down.
    QTest::keyClick(w->cboAlignment, Qt::Key_Up);
    EXPECT_EQ(field(w, "CompanyName", fAlign), "2");
    // The record began with bold "1", so one click unticks the box and stores "0".
    QTest::mouseClick(w->chkBold, Qt::LeftButton);
    EXPECT_EQ(field(w, "CompanyName", fBold), "0");
}

// Plants records of 0, 11, 14, 15 and 16 fields in the same object and selects it each time.
// Missing fields must not stop the boxes from being filled: without a record the defaults appear,
// and a colour the record lacks leaves its swatch as it was.
TEST_P(DesignerWindowTest, RecordsOfEveryLengthFillTheBoxes)
{
    frmWindowsPrint* w = design();
    ASSERT_TRUE(w);
    // Colours are stored as numbers with red in the lowest byte: 255 is red, 65280 green and
    // 16711680 blue.
    const QString red = "255", blue = "16711680";
    // One record and what the boxes must show for it. A size of "1" is below 2 and comes up as 8,
    // while "9" stays. The 15-field record carries only the text colour, so fore becomes 65280 and
    // back is still the blue set beforehand.
    struct Case {
        const char* name;
        QStringList fields;  // empty: no record
        const char* caption, *font, *size, *align, *top, *left, *width;
        QString fore, back;  // the swatches after selecting, starting from red and blue
    } cases[] = {
        {"empty record", {}, "Footer2", "Tahoma", "8", "Left", "0", "1", "2", red, blue},
        {"size below 2", {"Footer2", "Verdana", "1", "0", "2", "1", "2", "3", ".5", "1", "x"}, "x", "Verdana", "8",
         "Right", "1", "2", "3", red, blue},
        {"14 fields", {"Footer2", "Verdana", "9", "0", "4", "1", "2", "3", ".5", "1", "y", "36", ".2", "2"}, "y",
         "Verdana", "9", "Left", "1", "2", "3", red, blue},
        {"15 fields", {"Footer2", "Verdana", "9", "0", "0", "1", "2", "3", ".5", "1", "z", "36", ".2", "2", "65280"},
         "z", "Verdana", "9", "Justified", "1", "2", "3", "65280", blue},
        {"16 fields",
         {"Footer2", "Verdana", "9", "0", "4", "1", "2", "3", ".5", "1", "w", "36", ".2", "2", "65280", "0"},
         "w", "Verdana", "9", "Left", "1", "2", "3", "65280", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty list stands for no record at all, so the tag is emptied instead of being
        // composed from nothing.
        tag(w, "Footer2") = c.fields.isEmpty() ? QString() : PrintObjectRecord::compose(c.fields);
        const QString before = tag(w, "Footer2");
        // Selecting another object first makes the click on Footer2 a true change of selection.
        // The two colours are set after this click, so nothing it puts into the swatches can reach
        // the check.
        click(w, "Footer1");
        w->engine.props.shpFontColor = 255;
        w->engine.props.shpBackColor = 16711680;
        click(w, "Footer2");
        EXPECT_EQ(w->txtCaption->toPlainText(), c.caption);
        EXPECT_EQ(w->txtFont->text(), c.font);
        EXPECT_EQ(w->txtSize->text(), c.size);
        EXPECT_EQ(w->cboAlignment->currentText(), c.align);
        EXPECT_EQ(w->txtTop->text(), c.top);
        EXPECT_EQ(w->txtLeft->text(), c.left);
        EXPECT_EQ(w->txtWidth->text(), c.width);
        EXPECT_EQ(QString::number(w->engine.props.shpFontColor), c.fore);
        EXPECT_EQ(QString::number(w->engine.props.shpBackColor), c.back);
        EXPECT_EQ(tag(w, "Footer2"), before) << "selecting stores nothing";
    }
    // Ticking an object without a record gives it one from the defaults, ticked.
    tag(w, "Footer3").clear();
    w->engine.trvPrint.node(w->engine.trvPrint.indexOf("Footer3")).checked = false;
    // The node was unticked behind the window's back. The refresh brings the tree into line, so
    // that ticking the item below is a real change and not a tick set on an item already ticked.
    w->refresh();
    QTreeWidgetItem* footer3 = item(w, "Footer3");
    footer3->setCheckState(0, Qt::Checked);
    // Only the first eleven fields are compared, key to caption: Tahoma, 8, not bold, Left, top 0,
    // left 1, width 2, visible, and the key as caption. The height has no fixed value here and is
    // taken from its box.
    EXPECT_EQ(tag(w, "Footer3").section(kFieldSep, 0, 10),
              QStringList({"Footer3", "Tahoma", "8", "0", "4", "0", "1", "2", w->txtHeight->text(), "1", "Footer3"})
                  .join(kFieldSep));
    EXPECT_TRUE(w->fraSettings->isVisible());
    footer3->setCheckState(0, Qt::Unchecked);
    // Unticking keeps the record and only marks it as not visible, so its position and font are
    // still there to be ticked again.
    EXPECT_EQ(field(w, "Footer3", fVisible), "0");
    EXPECT_FALSE(w->fraSettings->isVisible());
}

// Saves a scheme in which Footer3 is unticked and has no record, opens it again and ticks the
// object with the mouse. Going through save and reopen makes the window build its tree from the
// stored scheme and not from the nodes changed here.
TEST_P(DesignerWindowTest, AnObjectNotTickedHasATickBoxTheMouseTicks)
{
    frmWindowsPrint* w = design();
    ASSERT_TRUE(w);
    const int node = w->engine.trvPrint.indexOf("Footer3");
    w->engine.trvPrint.node(node).checked = false;
    w->engine.trvPrint.node(node).tag.clear();
    ASSERT_TRUE(w->engine.cmdSave_Click());
    w->close();
    w = design(false);
    ASSERT_TRUE(w);
    QTreeWidgetItem* footer3 = item(w, "Footer3");
    ASSERT_TRUE(footer3);
    // Has to be asked separately: for an item without any check state Qt draws no tick box, yet
    // checkState still answers Unchecked, so the next check alone would pass with the box missing.
    ASSERT_TRUE(footer3->data(0, Qt::CheckStateRole).isValid()) << "no tick box shown";
    EXPECT_EQ(footer3->checkState(0), Qt::Unchecked);
    w->trvPrint->scrollToItem(footer3);
    // Rebuilds enough of the row's style option for the style to tell where it draws the
    // indicator. HasCheckIndicator matters, since without it the style reserves no place for a
    // tick box and there would be nothing to aim at.
    QStyleOptionViewItem opt;
    opt.initFrom(w->trvPrint);
    opt.rect = w->trvPrint->visualItemRect(footer3);
    opt.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    const QRect tick = w->trvPrint->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, w->trvPrint);
    QTest::mouseClick(w->trvPrint->viewport(), Qt::LeftButton, {}, tick.center());
    EXPECT_EQ(footer3->checkState(0), Qt::Checked);
    // The tag was empty before the save, so this also shows that ticking by mouse created a
    // record.
    EXPECT_EQ(field(w, "Footer3", fVisible), "1");
}

// Selects a second object at 75% twice, answering No and then Yes. No must leave both the zoom and
// the object in the boxes alone; Yes must change the zoom, render again and then carry out the
// selection.
TEST_P(DesignerWindowTest, SelectingAwayFrom100PercentAsksFirst)
{
    frmWindowsPrint* w = design();
    ASSERT_TRUE(w);
    click(w, "CompanyName");
    // Kept to recognise the first object by: after the refusal the boxes must still show this
    // caption and not that of InvNo.
    const QString caption = w->txtCaption->toPlainText();
    w->cboZoom->setCurrentIndex(5);  // 75%
    msgs().answers.push_back(sd::MsgResult::No);
    click(w, "InvNo");
    EXPECT_EQ(msgs().last(), "The Modifications can be done only at 100%. Do you want to change Zoom Mode to 100%");
    EXPECT_EQ(w->txtCaption->toPlainText(), caption);
    EXPECT_EQ(w->cboZoom->currentText(), "75%");

    msgs().answers.push_back(sd::MsgResult::Yes);
    click(w, "InvNo");
    EXPECT_EQ(w->cboZoom->currentText(), "100%");
    EXPECT_DOUBLE_EQ(w->engine.MdblZoom, 1.0) << "rendered again at 100%";
    EXPECT_EQ(w->txtCaption->toPlainText(), field(w, "InvNo", fCaption));
}

TEST_P(DesignerWindowTest, PrinterTabLimitsCorrectAsTyped)
{
    frmWindowsPrint* w = design();
    ASSERT_TRUE(w);
    // The paper, margin and line boxes are on the second tab, which has to be the open one before
    // they can take focus and keys.
    w->SSTab1->setCurrentIndex(1);
    // The value typed and the value left in the box. The limits are inclusive where shown: a
    // height of 12.5 and a margin of 10 stay, while 12.6 becomes 11.25 and 10.5 becomes 0.2. With
    // variable set, the height of 12.6 is accepted.
    struct Case {
        QLineEdit* box;
        bool variable;
        const char* typed;
        const char* shown;
    } cases[] = {
        {w->txtPaperWidth, false, "12.5", "8.26"},   {w->txtPaperWidth, false, "12.4", "12.4"},
        {w->txtPaperWidth, false, "0.5", "8.265"},   // the first key already reads 0
        {w->txtPaperHeight, false, "12.6", "11.25"}, {w->txtPaperHeight, true, "12.6", "12.6"},
        {w->txtPaperHeight, false, "12.5", "12.5"},  {w->txtLeftMargin, false, "10.5", "0.2"},
        {w->txtLeftMargin, false, "10", "10"},       {w->txtLineThickNess, false, "5.5", "1"},
        {w->txtLineThickNess, false, "3", "3"},      {w->txtPaperWidth, false, "1x2", "12"},
    };
    // The order counts. Correction happens at each key, so typing 0.5 as a width goes: 0 turns
    // into 8.26, the point is refused as a second one, and 5 is appended, giving 8.265. The last
    // case leaves the width at 12, which the check on the stored settings relies on.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box->objectName().toUtf8()) + " " + c.typed);
        w->chkVariable->setChecked(c.variable);
        type(c.box, QString::fromLatin1(c.typed));
        EXPECT_EQ(c.box->text(), c.shown);
    }
    w->txtLineThickNess->setFocus();
    w->txtLineThickNess->selectAll();
    // Backspace on the selected text empties the box, and an empty thickness turns into 0.
    QTest::keyClick(w->txtLineThickNess, Qt::Key_Backspace);
    EXPECT_EQ(w->txtLineThickNess->text(), "0");
    // The settings the scheme stores are the corrected ones.
    EXPECT_TRUE(w->engine.ComposeSchemeText().contains(QStringLiteral("LINETHICKNESS=0") + kSettingSep));
    // The separator is part of the search text, so that WIDTH=12 is not found inside a longer
    // number such as WIDTH=12.4.
    EXPECT_TRUE(w->engine.ComposeSchemeText().contains(QStringLiteral("WIDTH=12") + kSettingSep));

    // The regional alignment belongs to this computer: kept at each change, read by the next window.
    type(w->txtArabAlignment, "600,590");
    // Closed without saving the scheme, so the value the next window shows cannot have come from a
    // save made here.
    w->close();
    w = design(false);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->txtArabAlignment->text(), "600,590");
}

TEST_P(DesignerWindowTest, ItemColumnsBarcodeAndRegionalFont)
{
    frmWindowsPrint* w = design();
    ASSERT_TRUE(w);
    ASSERT_TRUE(PrintObjectRecord(tag(w, "ItemDetails")).isObject());
    // An item column has its own left and width but shares top and height with the other columns
    // through these settings. Known values make the selection box predictable: 3 x 96 = 288 and
    // .25 x 96 = 24.
    w->engine.settings.txtItemTop = "3";
    w->engine.settings.txtItemHeight = ".25";
    click(w, "Qty");
    // isHidden tells whether this widget itself was hidden. isVisible would also be false when
    // only a parent is not showing, which would prove less.
    EXPECT_TRUE(w->txtHeight->isHidden());
    EXPECT_TRUE(w->lblHeight->isHidden());
    const PrintObjectRecord qty(tag(w, "Qty"));
    EXPECT_EQ(w->objResize->geometry(),
              QRect(qRound(qty.num(fLeft) * 96), 288, qRound(qty.num(fWidth) * 96), 24));
    EXPECT_TRUE(w->cboSymbology->isHidden());

    click(w, "InvNoBarCode");
    EXPECT_FALSE(w->txtHeight->isHidden());
    EXPECT_FALSE(w->cboSymbology->isHidden());
    EXPECT_EQ(w->cboSymbology->count(), 18);

    AppState.gintLanguageID = 0;
    click(w, "Regional Language");
    EXPECT_FALSE(w->txtFont->isEnabled());
    const QString font = w->txtFont->text();
    // The outcome depends on the fonts of the computer running the test. With the font installed
    // its name must appear; without it the box may show that name or another family that writes
    // Malayalam, and the tool tip must say what is not installed.
    if (QFontDatabase::families().contains("BRH Malayalam")) {
        EXPECT_EQ(font, "BRH Malayalam");
    } else {
        EXPECT_TRUE(font == "BRH Malayalam" || QFontDatabase::families(QFontDatabase::Malayalam).contains(font));
        EXPECT_TRUE(w->txtFont->toolTip().startsWith("BRH Malayalam is not installed")) << w->txtFont->toolTip().toStdString();
    }
    // An exception to the rule that selecting stores nothing: for this object the font is written
    // to the record on selection.
    EXPECT_EQ(field(w, "Regional Language", fFont), font) << "stored at once";
    click(w, "InvNo");
    EXPECT_TRUE(w->txtFont->isEnabled());
}

TEST_P(DesignerWindowTest, DraggingAndResizingTheSelectionBoxStoresThePosition)
{
    frmWindowsPrint* w = design();
    ASSERT_TRUE(w);
    // Whole inches make the pixels easy to follow: left 1 is 96, top 2 is 192, width 2 is 192 and
    // height .5 is 48.
    tag(w, "InvNo") = PrintObjectRecord::compose(
        {"InvNo", "Tahoma", "10", "0", "4", "2", "1", "2", ".5", "1", "No: ", "36", ".2", "2", "0", "0"});
    click(w, "InvNo");
    QLineEdit* box = w->objResize;
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(box->geometry(), QRect(96, 192, 192, 48));

    // Dragged by a point inside it one inch right and half an inch down: each move is stored.
    const QPoint grab(20, 10);
    QTest::mousePress(box, Qt::LeftButton, {}, grab);
    QTest::mouseMove(box, grab + QPoint(48, 0));
    EXPECT_EQ(field(w, "InvNo", fLeft), "1.5");
    QTest::mouseMove(box, grab + QPoint(48, 48));
    QTest::mouseRelease(box, Qt::LeftButton, {}, grab);
    EXPECT_EQ(box->geometry(), QRect(192, 240, 192, 48));
    EXPECT_EQ(field(w, "InvNo", fLeft), "2");
    EXPECT_EQ(field(w, "InvNo", fTop), "2.5");
    // The box shows two decimals, while the record holds the plain number "2".
    EXPECT_EQ(w->txtLeft->text(), "2.00");

    // The right edge follows the pointer from the page; left of the box's left nothing changes.
    QLabel* page = w->picPage;
    // Three pixels outside the right edge, which lies at 192 + 192 = 384, and at a height inside
    // the box, which spans 240 to 288. The edge can be gripped from the page although the box does
    // not cover this point.
    const QPoint edge(192 + 192 + 3, 250);
    // A move with no button down, built by hand and sent straight to the page. It changes only the
    // cursor; the press that follows is what starts the resizing.
    QMouseEvent hover(QEvent::MouseMove, edge, page->mapToGlobal(edge), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(page, &hover);
    EXPECT_EQ(page->cursor().shape(), Qt::SizeHorCursor);
    QTest::mousePress(page, Qt::LeftButton, {}, edge);
    // 150 is left of the box's left edge at 192, which would give a negative width, so the stored
    // 2 must stay.
    QTest::mouseMove(page, QPoint(150, 250));
    EXPECT_EQ(field(w, "InvNo", fWidth), "2");
    // The width is the pointer's distance from the left edge, without the three pixels of the
    // grip: 144 / 96 = 1.5.
    QTest::mouseMove(page, QPoint(192 + 144, 250));
    QTest::mouseRelease(page, Qt::LeftButton, {}, QPoint(192 + 144, 250));
    EXPECT_EQ(field(w, "InvNo", fWidth), "1.5");
    EXPECT_EQ(box->width(), 144);

    // Typing in the box edits the caption in place.
    box->setFocus();
    // Moves the cursor to the end without selecting, so that the X is added to the caption instead
    // of replacing it.
    box->end(false);
    QTest::keyClicks(box, "X");
    EXPECT_EQ(field(w, "InvNo", fCaption), "No: X");
    EXPECT_EQ(w->txtCaption->toPlainText(), "No: X");

    // An edit in the boxes hides the box; a click on the page then does not undo the edit.
    type(w->txtLeft, "3");
    EXPECT_FALSE(box->isVisible());
    // The hidden box still has its old place at 2 inches. A click on bare page must not write that
    // place back over the 3 just typed.
    QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(600, 900));
    EXPECT_EQ(field(w, "InvNo", fLeft), "3");
}

TEST_P(DesignerWindowTest, FontColourAndLogoDialogs)
{
    frmWindowsPrint* w = design();
    ASSERT_TRUE(w);
    click(w, "InvNo");
    // The sinks read these variables by reference at the moment a dialog is asked for. Changing a
    // variable therefore changes the next answer, and an empty optional stands for a cancelled
    // dialog.
    std::optional<QColor> colour = QColor(Qt::red);
    int asked = 0;
    sd::DialogSink dialogs;
    dialogs.chooseColor = [&](const QColor&) {
        ++asked;
        return colour;
    };
    QString file, folder;
    // Notes the folder the dialog would start in and answers with file; an empty name is turned
    // into a cancel.
    dialogs.chooseOpenFile = [&](const QString& start) {
        folder = start;
        return file.isEmpty() ? std::nullopt : std::optional<QString>(file);
    };
    sd::setDialogSink(dialogs);
    QTest::mouseClick(w->shpFontColor, Qt::LeftButton);
    EXPECT_EQ(field(w, "InvNo", fForeColor), "255");
    colour.reset();
    QTest::mouseClick(w->shpFontColor, Qt::LeftButton);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(w->engine.props.shpFontColor, 255) << "a cancelled dialog keeps red";
    // Any edit stores the whole record, colours included. Typing a new top would therefore expose
    // a swatch the cancelled dialog had altered.
    type(w->txtTop, "1");
    EXPECT_EQ(field(w, "InvNo", fForeColor), "255") << "and the next store keeps it";

    // The font dialog: sizes kept to 8..30; cancelled, nothing changes.
    std::optional<FontChoice> font = FontChoice{"Courier", 40, true, QColor(0, 0, 255)};
    setFontDialogSink([&](const FontChoice&) { return font; });
    QTest::mouseClick(w->cmdFont, Qt::LeftButton);
    EXPECT_EQ(field(w, "InvNo", fFont), "Courier");
    EXPECT_EQ(field(w, "InvNo", fSize), "30");
    EXPECT_EQ(field(w, "InvNo", fForeColor), "16711680");
    EXPECT_TRUE(w->chkBold->isChecked());
    const QString stored = tag(w, "InvNo");
    font.reset();
    QTest::mouseClick(w->cmdFont, Qt::LeftButton);
    EXPECT_EQ(tag(w, "InvNo"), stored);
    EXPECT_EQ(w->txtFont->text(), "Courier");

    // Logo files: a picture is taken; a file that is no picture is refused and the path stays.
    QTemporaryDir dir;
    // The second file has a picture's extension but holds plain text, so it can be refused only by
    // trying to read it, not by its name.
    const QString logo = dir.filePath("shop.bmp"), bad = dir.filePath("notes.jpg");
    QImage(20, 10, QImage::Format_RGB32).save(logo);
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();
    file = logo;
    QTest::mouseClick(w->cmdPicBrowse, Qt::LeftButton);
    EXPECT_EQ(w->txtLogoPath->text(), logo);
    EXPECT_EQ(folder, sd::paths::graphics());
    file = bad;
    msgs().clear();
    QTest::mouseClick(w->cmdPicBrowse, Qt::LeftButton);
    EXPECT_EQ(w->txtLogoPath->text(), logo);
    EXPECT_TRUE(msgs().last().contains("cannot be read")) << msgs().last().toStdString();
    // An empty name makes the sink cancel, so the second logo path must stay empty.
    file.clear();
    QTest::mouseClick(w->cmdPicBrowse2, Qt::LeftButton);
    EXPECT_EQ(w->txtLogoPath2->text(), "");
    EXPECT_TRUE(w->engine.ComposeSchemeText().contains(QStringLiteral("WINPRINTLOGOPATH=") + logo + kSettingSep));
    // Selecting the logo object opens the logo dialog.
    file = bad;
    // The messages are cleared so that the refusal found next can only come from this click. It
    // serves as proof that selecting LOGO asked for a file, since the sink still offers the
    // unreadable one.
    msgs().clear();
    click(w, "LOGO");
    EXPECT_TRUE(msgs().last().contains("cannot be read"));
}

TEST_P(DesignerWindowTest, ColumnWidthGridMovesColumnsAndTotals)
{
    frmWindowsPrint* w = design();
    ASSERT_TRUE(w);
    QTest::mouseClick(w->chkResize, Qt::LeftButton);
    ASSERT_TRUE(w->fraResize->isVisible());
    // The column is found by its heading, so the test does not depend on where Qty stands in the
    // grid.
    int qtyCol = -1;
    for (int c = 0; c < w->msgResize->columnCount(); ++c)
        if (w->msgResize->horizontalHeaderItem(c)->text() == "Qty")
            qtyCol = c;
    ASSERT_GE(qtyCol, 0);
    ASSERT_FALSE(w->msgResize->isColumnHidden(qtyCol)) << "Qty is printed in the wholesale layout";
    const PrintObjectRecord qty(tag(w, "Qty"));
    // The next printed column right of Qty.
    QString next;
    // Walks the item nodes after Qty up to MintItemEnd and stops at the first that is both ticked
    // and has a record. Unticked columns are passed over, as they take no room on the page.
    for (int i = w->engine.trvPrint.indexOf("Qty") + 1; i <= w->engine.MintItemEnd && next.isEmpty(); ++i)
        if (w->engine.trvPrint.node(i).checked && PrintObjectRecord(w->engine.trvPrint.node(i).tag).isObject())
            next = w->engine.trvPrint.node(i).key;
    ASSERT_FALSE(next.isEmpty());
    const double nextLeft = PrintObjectRecord(tag(w, next)).num(fLeft);

    // A grid pixel stands for 0.015 inch, so 30 pixels make 0.45. qty was parsed before the resize
    // and still gives the old width for the sum below.
    w->msgResize->horizontalHeader()->resizeSection(qtyCol, w->msgResize->columnWidth(qtyCol) + 30);  // 0.45 inch
    const double wider = qty.num(fWidth) + 0.45;
    EXPECT_NEAR(PrintObjectRecord(tag(w, "Qty")).num(fWidth), wider, 0.01);
    EXPECT_NEAR(PrintObjectRecord(tag(w, next)).num(fLeft) - nextLeft, 0.45, 0.02);
    // The total under the column must take over the same left and width, compared as text and thus
    // without any tolerance.
    EXPECT_EQ(field(w, "QtyTotal", fLeft), field(w, "Qty", fLeft));
    EXPECT_EQ(field(w, "QtyTotal", fWidth), field(w, "Qty", fWidth));

    QTest::mouseDClick(w->msgResize->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(w->fraResize->isVisible());
    EXPECT_FALSE(w->chkResize->isChecked());
    // Another tab of the settings unticks it too.
    QTest::mouseClick(w->chkResize, Qt::LeftButton);
    EXPECT_TRUE(w->fraResize->isVisible());
    w->SSTab1->setCurrentIndex(1);
    EXPECT_FALSE(w->fraResize->isVisible());
    EXPECT_FALSE(w->chkResize->isChecked());
}

TEST_P(DesignerWindowTest, EditsSavedAndReopenedPrintWhereTheyWerePut)
{
    frmWindowsPrint* w = design();
    ASSERT_TRUE(w);
    // Where the name is drawn: the first text of the company name on the first page.
    auto drawn = [](frmWindowsPrint* win) {
        std::vector<DrawOp> log;
        win->engine.drawLog = &log;
        win->cmdApply_Click();
        win->engine.drawLog = nullptr;
        const PrintObjectRecord r(win->engine.trvPrint.node(win->engine.trvPrint.indexOf("CompanyName")).tag);
        const QString text = win->engine.GetVariableString("CompanyName", r.text(fCaption));
        for (const DrawOp& o : log)
            if (o.kind == DrawOp::Text && o.page == 1 && o.text == text)
                return o;
        // Reports the failure without leaving the test, so an empty operation is returned for the
        // caller to go on with.
        ADD_FAILURE() << "the company name is not drawn";
        return DrawOp();
    };
    click(w, "CompanyName");
    ASSERT_TRUE(w->objResize->isVisible());
    const double left = PrintObjectRecord(tag(w, "CompanyName")).num(fLeft);
    type(w->txtSize, "20");
    const DrawOp before = drawn(w);
    EXPECT_EQ(before.fontSize, 20);
    // Typing the size hid the selection box, so the object is clicked again to bring it back for
    // dragging.
    click(w, "CompanyName");
    const QPoint grab(10, 5);
    QTest::mousePress(w->objResize, Qt::LeftButton, {}, grab);
    QTest::mouseMove(w->objResize, grab + QPoint(96, 0));
    QTest::mouseRelease(w->objResize, Qt::LeftButton, {}, grab);
    // The box moves by whole pixels. Half a pixel is about 0.0052 inch, just within the tolerance
    // of 0.006.
    EXPECT_NEAR(PrintObjectRecord(tag(w, "CompanyName")).num(fLeft), left + 1, 0.006);
    // Taken before the save, to be compared in full with what the reopened window composes.
    const QString scheme = w->engine.ComposeSchemeText();
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    EXPECT_FALSE(w->cmdSave->isEnabled());
    QTest::mouseClick(w->cmdClose, Qt::LeftButton);

    // Opened again: the same records and settings, and the name printed one inch further right.
    w = design(false);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->engine.ComposeSchemeText(), scheme);
    const DrawOp after = drawn(w);
    EXPECT_EQ(after.fontSize, 20);
    // The log measures in twips, 1440 to the inch, and one screen pixel is 1440 / 96 = 15 of them,
    // which is the tolerance.
    EXPECT_NEAR(after.rect.left() - before.rect.left(), 1440, 15);
    EXPECT_EQ(after.rect.top(), before.rect.top());
}

TEST_P(DesignerWindowTest, DesignAndPreviewTabsAndTheHelpLine)
{
    frmWindowsPrint* w = design();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->tabMain->currentIndex(), 0);
    EXPECT_FALSE(w->cmdSavePicture->isEnabled());
    QTest::mouseClick(w->tabMain, Qt::LeftButton, {}, w->tabMain->tabRect(1).center());
    EXPECT_EQ(w->tabMain->currentIndex(), 1);
    EXPECT_TRUE(w->engine.MblnPreview);
    EXPECT_TRUE(w->cmdSavePicture->isEnabled());
    EXPECT_FALSE(w->SSTab1->isVisible());
    // Looks at a pixel near the corner of the first page, where the preview must show plain paper.
    EXPECT_EQ(w->engine.PicDocument.value(0).pixelColor(1, 1), QColor(Qt::white)) << "a preview page is white";
    QTest::mouseClick(w->tabMain, Qt::LeftButton, {}, w->tabMain->tabRect(0).center());
    EXPECT_FALSE(w->engine.MblnPreview);
    EXPECT_TRUE(w->SSTab1->isVisible());
    EXPECT_FALSE(w->cmdSavePicture->isEnabled());

    struct Help {
        QWidget* over;
        const char* text;
    } help[] = {{w->chkResize, "Resize Item"}, {w->cmdApply, "Refresh"}, {w->cmdRestore, "Restore"},
                {w->cmdPrint, "Print"},        {w->cmdSave, "Save"},     {w->cmdClose, "Close"}};
    for (const Help& h : help) {
        // The enter event is sent directly, so the help text does not depend on where the real
        // pointer is.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(h.over, &enter);
        EXPECT_EQ(w->lblHelp->text(), h.text);
    }
    // A spot two pixels from the toolbar's right edge, taken to be clear of buttons. Moving there
    // must empty the help line, which still shows the last button's text.
    const QPoint bare(w->PicToolBar->width() - 2, 2);
    QMouseEvent move(QEvent::MouseMove, bare, w->PicToolBar->mapToGlobal(bare), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w->PicToolBar, &move);
    EXPECT_EQ(w->lblHelp->text(), "");
}
