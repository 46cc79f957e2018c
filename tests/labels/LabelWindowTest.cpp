// The label print window driven as a user drives it: opened in the label printing windows'
// calling order, clicks and keys in the object tree, the property boxes, the object's box dragged
// on the page, and the keys of the window. Checked: the records the scheme keeps, the boxes, the
// pages and what is printed.
#include "LabelPagesFixture.h"

#include "labels/window/frmLabelPreview.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"
#include "printing/graphical/DesignerDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QStyleOptionViewItem>
#include <QPrintDialog>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using namespace labels;
using namespace labeltest;
using namespace printtest;
using printing::PrintObjectRecord;

// Drives a real frmLabelPreview with mouse and key events and compares its widgets with the engine
// behind them. open() fills the labels, loads the print file, accepts the built-in scheme and
// renders, and only then is the window ready for a test. An edit goes from a property box into the
// record of the selected tree entry, and from there into the scheme text, so the checks look at
// both ends. Questions are answered from the queue in msgs(), which must be filled before the
// click or key that asks.
class LabelWindowTest : public LabelPagesTestBase {
protected:
    void TearDown() override
    {
        // The window may already have been deleted by its own closing. The QPointer is then null
        // and the delete does nothing. A window still open has to go before the base class clears
        // up.
        delete window_.data();
        LabelPagesTestBase::TearDown();
    }
    // As the label printing windows open it: the built-in scheme accepted for a new company.
    frmLabelPreview* open(int labels = 6)
    {
        // The labels have to be there before cmdApply_Click renders them, further down.
        FillLabels(labels);
        auto* w = new frmLabelPreview;
        window_ = w;
        w->show();
        EXPECT_TRUE(w->loadPrintTemplate("Label-Printing", false));
        w->engine.MblnTestPrint = true;
        msgs().answers.push_back(sd::MsgResult::Yes);
        w->CheckScheme();
        w->show();
        w->cmdApply_Click();
        // Focus and key events only behave as they do for a user in an active window, and the
        // short wait lets the pending show and focus events run.
        QApplication::setActiveWindow(w);
        w->activateWindow();
        QTest::qWait(0);
        msgs().clear();
        return w;
    }
    QTreeWidgetItem* item(frmLabelPreview* w, const QString& key)
    {
        // Each tree entry carries its engine node's number as user data. This ties the widget to
        // the record, whatever text the entry shows.
        const int node = w->engine.trvPrint.indexOf(key);
        for (QTreeWidgetItemIterator it(w->trvPrint); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toInt() == node)
                return *it;
        return nullptr;
    }
    void click(frmLabelPreview* w, const QString& key, bool onTick = false)
    {
        QTreeWidgetItem* i = item(w, key);
        ASSERT_TRUE(i) << key.toStdString();
        // The rectangle asked for below is where the entry lies in the view at this moment.
        // Without scrolling first, the click could fall outside the visible part.
        w->trvPrint->scrollToItem(i);
        QStyleOptionViewItem opt;
        opt.initFrom(w->trvPrint);
        opt.rect = w->trvPrint->visualItemRect(i);
        // The style is asked where it draws the tick, and it has to be told that there is one;
        // otherwise the rectangle of the indicator means nothing. A click on the tick changes it,
        // while a click in the middle of the row only chooses the entry.
        opt.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        const QRect tick = w->trvPrint->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, w->trvPrint);
        const QPoint at = onTick ? tick.center() : opt.rect.center();
        // Item views take mouse events on their viewport, and the rectangles above are in its
        // coordinates.
        QTest::mouseClick(w->trvPrint->viewport(), Qt::LeftButton, {}, at);
        QTest::qWait(0);
    }
    QString tag(frmLabelPreview* w, const QString& key)
    {
        return w->engine.trvPrint.node(w->engine.trvPrint.indexOf(key)).tag;
    }
    QString field(frmLabelPreview* w, const QString& key, int f) { return PrintObjectRecord(tag(w, key)).text(f); }
    void type(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        // All is selected so that the first key replaces the old text. The text is sent as keys
        // because the limits and the refused letters belong to typing, and setText would not pass
        // through it.
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    QPointer<frmLabelPreview> window_;
};
SD_DB_TEST_SUITE(LabelWindowTest);

TEST_P(LabelWindowTest, OpenedInTheCallingOrderTheWindowShowsTheLabelsOfTheBuiltInScheme)
{
    frmLabelPreview* w = open(6);
    EXPECT_TRUE(QFile::exists(CompanyFile()));
    EXPECT_EQ(w->windowTitle(), "Label-Printing");
    EXPECT_EQ(w->engine.pageCount(), 1);
    EXPECT_FALSE(w->picPage->pixmap().isNull());
    EXPECT_EQ(w->trvPrint->topLevelItemCount(), 1);
    // The heading and its 17 children are the 18 objects that the scheme file closes one by one.
    EXPECT_EQ(w->trvPrint->topLevelItem(0)->childCount(), 17);
    EXPECT_EQ(item(w, "LOGO")->text(0), "Logo");
    EXPECT_EQ(item(w, "BarCode")->checkState(0), Qt::Checked);
    EXPECT_EQ(w->txtSave->text(), "Label");
    EXPECT_FALSE(w->cmdSaveScheme->isEnabled());
    EXPECT_EQ(w->cboSymbology->currentText(), "5 - Code 128 Auto") << "none chosen: Code 128 Auto is drawn";
    // The fitting check of every window: the whole window on a 1366 by 768 screen.
    EXPECT_LE(w->minimumSizeHint().width(), 1366);
    EXPECT_LE(w->minimumSizeHint().height(), 740);
}

TEST_P(LabelWindowTest, AClickAtAnotherZoomAsksForFullSizeAndAnEntryWithoutARecordShowsDefaults)
{
    frmLabelPreview* w = open();
    w->cboZoom->setCurrentIndex(6);  // 65%
    w->cmdApply_Click();
    const QString captionBefore = w->txtCaption->text();
    // After a No the click must have no effect at all: the boxes go on showing the entry they had,
    // and the zoom stays.
    msgs().answers.push_back(sd::MsgResult::No);
    click(w, "Rate");
    EXPECT_EQ(msgs().last(), "The Modifications can be done only at 100%. Do you want to change Zoom Mode to 100%");
    EXPECT_EQ(w->txtCaption->text(), captionBefore);
    EXPECT_EQ(w->cboZoom->currentText(), "65%");

    msgs().answers.push_back(sd::MsgResult::Yes);
    click(w, "Rate");
    EXPECT_EQ(w->cboZoom->currentText(), "100%");
    EXPECT_DOUBLE_EQ(w->engine.MdblZoom, 1);
    EXPECT_EQ(w->txtCaption->text(), "Rs : ");
    EXPECT_EQ(w->txtSize->text(), "10");
    EXPECT_TRUE(w->objResize->isVisible());
    // The record is in inches and the page is drawn at 96 dots an inch: left 0.23 gives 22, top
    // 0.56 gives 54, width 1.2 gives 115, and the height of 24 is a quarter of an inch.
    EXPECT_EQ(w->objResize->geometry(), QRect(qRound(0.23 * 96), qRound(0.56 * 96), qRound(1.2 * 96), 24));

    // MRP has no record: the defaults show, and nothing is written until its tick changes.
    click(w, "MRP");
    EXPECT_EQ(w->txtCaption->text(), "MRP");
    EXPECT_EQ(w->txtFont->text(), "Tahoma");
    EXPECT_EQ(w->txtSize->text(), "8");
    EXPECT_EQ(w->cboAlignment->currentText(), "Left");
    EXPECT_EQ(w->txtTop->text(), "0");
    EXPECT_EQ(w->txtHeight->text(), "0.25");
    EXPECT_EQ(w->txtLeft->text(), "1");
    EXPECT_EQ(w->txtWidth->text(), "2");
    // isHidden asks about the frame itself. isVisible would also be false when merely a parent is
    // hidden, and would prove nothing here.
    EXPECT_TRUE(w->fraSettings->isHidden()) << "an object not ticked shows no properties";
    EXPECT_TRUE(tag(w, "MRP").isEmpty());
    click(w, "MRP", true);
    // Changing the tick writes a whole record from the boxes: top 0, left 1, width 2 and height
    // 0.25 are the defaults just shown, and the 1 before the caption is the tick.
    EXPECT_EQ(tag(w, "MRP"), Record({"MRP", "Tahoma", "8", "0", "4", "0", "1", "2", "0.25", "1", "MRP", "14", "0.2",
                                     ".75", "0"}));
    EXPECT_FALSE(w->fraSettings->isHidden());
}

TEST_P(LabelWindowTest, TheBoxDraggedHalfAnInchRightMovesTheObjectAndCaptionsRefuseThePoundSign)
{
    frmLabelPreview* w = open();
    click(w, "ItemName");
    QLineEdit* box = w->objResize;
    ASSERT_TRUE(box->isVisible());
    const QPoint grab(20, 10);
    QTest::mousePress(box, Qt::LeftButton, {}, grab);
    // At full size 48 dots are 48 / 96 = 0.5 inch, so left goes from 0.23 to 0.73. At another zoom
    // the same drag would not be half an inch, one reason why changes are made at 100% only.
    QTest::mouseMove(box, grab + QPoint(48, 0));
    QTest::mouseRelease(box, Qt::LeftButton, {}, grab);
    EXPECT_EQ(field(w, "ItemName", printing::fLeft), "0.73") << "0.23 and half an inch";
    EXPECT_EQ(w->txtLeft->text(), "0.73");

    type(w->txtCaption, QString::fromUtf8("Price\u00a3 now"));
    EXPECT_EQ(w->txtCaption->text(), "Price now");
    w->txtCaption->setFocus();
    // insert() puts text in without any key event, so the pound sign must be kept out when the
    // text changes and not only when a key is pressed.
    w->txtCaption->insert(QString::fromUtf8("\u00a3"));
    EXPECT_EQ(field(w, "ItemName", printing::fCaption), "Price now");
    // Each of the 15 fields is closed by one separator. The pound sign is that separator, and one
    // let into the caption would make it 16.
    EXPECT_EQ(w->engine.trvPrint.node(w->engine.trvPrint.indexOf("ItemName")).tag.count(printing::kFieldSep), 15);
}

TEST_P(LabelWindowTest, TypedValuesAreHeldToTheSheetsLimits)
{
    frmLabelPreview* w = open();
    // The cases share one window and run in this order. A value out of range gives way to the
    // box's own replacement, not to the nearest limit: a height of 14 becomes 11.25, although 12
    // is accepted below. The last case leaves the width at 8.4 for the check of the scheme text.
    struct Case {
        QLineEdit* box;
        const char* typed;
        const char* becomes;
    } cases[] = {
        {w->txtPaperHeight, "14", "11.25"}, {w->txtPaperWidth, "13", "8.26"}, {w->txtLineThickNess, "6", "1"},
        {w->txtLeftMargin, "11", "0.2"},   {w->txtPage, "0", "1"},           {w->txtLineThickNess, "0.5", "0.5"},
        {w->txtPaperWidth, "8.4", "8.4"},
    };
    for (const Case& c : cases) {
        type(c.box, QString::fromLatin1(c.typed));
        EXPECT_EQ(c.box->text(), c.becomes) << c.box->objectName().toStdString() << " " << c.typed;
    }
    type(w->txtPaperHeight, "1x2");
    EXPECT_EQ(w->txtPaperHeight->text(), "12") << "letters are refused";
    EXPECT_TRUE(w->engine.ComposeSchemeText().contains(QStringLiteral("WIDTH=8.4\u00aa")));

    // A width of 13 read from a scheme stays as it is.
    WriteBytes(CompanyFile(), Latin(BuiltInSchemeText()).replace("WIDTH=8.25", "WIDTH=13"));
    // The limits belong to typing. A load shows what the file says, so that opening a scheme does
    // not alter it.
    ASSERT_TRUE(w->loadPrintTemplate("Label-Printing", false));
    EXPECT_EQ(w->txtPaperWidth->text(), "13");
    w->cmdPRintTemplate->setFocus();
    // setText stands for a value that did not come from typing, so the box really holds 13 until
    // Create is clicked. Create brings it down to the limit of 12, not to the 11.25 that typing
    // gives.
    w->txtPaperHeight->setText("13");
    w->cmdPRintTemplate->click();
    EXPECT_EQ(w->txtPaperHeight->text(), "12") << "Create";
}

TEST_P(LabelWindowTest, EscAsksOnlyAfterARenderAndF6Prints)
{
    NoPrinters printers;
    frmLabelPreview* w = open();
    // The flag is set by hand, as no key could be sent in the middle of a real render.
    w->engine.MblnRendering = true;
    QTest::keyClick(w->trvPrint, Qt::Key_Escape);
    EXPECT_TRUE(msgs().messages.empty()) << "a render under way: Esc does nothing";
    w->engine.MblnRendering = false;

    // The key goes to the name box, not to a button: F6 has to work wherever the focus is.
    QTest::keyClick(w->txtSave, Qt::Key_F6);
    EXPECT_EQ(printers.requests.size(), 1u);
    EXPECT_TRUE(msgs().last().contains("No printer is installed"));

    msgs().answers.push_back(sd::MsgResult::No);
    QTest::keyClick(w->trvPrint, Qt::Key_Escape);
    EXPECT_EQ(msgs().last(), "Are you sure to close Print Preview");
    EXPECT_TRUE(w->isVisible());
    msgs().answers.push_back(sd::MsgResult::Yes);
    QTest::keyClick(w->trvPrint, Qt::Key_Escape);
    // Closing may delete the window, so the pointer is looked at before the window is asked
    // whether it is visible.
    EXPECT_FALSE(window_ && window_->isVisible());
}

TEST_P(LabelWindowTest, LabelsARowOfNoneWarnAndTheWindowStaysUsable)
{
    frmLabelPreview* w = open();
    // The setting is changed after open(), whose own render needs a usable number of labels a row.
    perRow("0");
    EXPECT_FALSE(w->cmdApply_Click());
    EXPECT_TRUE(msgs().last().contains("BARCODELABELS")) << msgs().last().toStdString();
    // A render that is refused must leave nothing switched off. If the rendering flag stayed up,
    // Esc would do nothing any more, as the test of that key shows.
    EXPECT_TRUE(w->cmdApply->isEnabled());
    EXPECT_TRUE(w->isEnabled());
    EXPECT_FALSE(w->engine.MblnRendering);
}

TEST_P(LabelWindowTest, TheKeyboardReachesEveryObject)
{
    frmLabelPreview* w = open();
    // Enter on an entry loads it as a click does.
    w->trvPrint->setFocus();
    w->trvPrint->setCurrentItem(item(w, "BatchCode"));
    QTest::keyClick(w->trvPrint, Qt::Key_Return);
    EXPECT_EQ(w->txtLeft->text(), "0.55");
    EXPECT_EQ(w->cboAlignment->currentText(), "Right");

    // Ticked with Space, an entry takes the boxes as they stand.
    w->trvPrint->setCurrentItem(item(w, "PRate"));
    // PRate has no record. The boxes still hold what Enter loaded for BatchCode, so the new record
    // gets BatchCode's left of 0.55 under its own key. This differs from the MRP case above, where
    // a click showed the defaults first.
    QTest::keyClick(w->trvPrint, Qt::Key_Space);
    EXPECT_EQ(item(w, "PRate")->checkState(0), Qt::Checked);
    EXPECT_EQ(field(w, "PRate", printing::fKey), "PRate");
    EXPECT_EQ(field(w, "PRate", printing::fLeft), "0.55");
    EXPECT_EQ(field(w, "PRate", printing::fVisible), "1");

    // Enter in the property boxes moves on.
    w->txtTop->setFocus();
    QTest::keyClick(w->txtTop, Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), w->txtTop);
}

TEST_P(LabelWindowTest, FontAndLogoDialogsPagesTheDesignPanelAndTheHelpLine)
{
    // The 200 labels are for the page buttons further down, which need more than two pages.
    frmLabelPreview* w = open(200);
    // A new company's first load has toggled the design panel closed: the splitter opens it.
    ASSERT_FALSE(w->trvPrint->isVisible());
    w->picSplit->click();
    ASSERT_TRUE(w->trvPrint->isVisible());
    click(w, "Rate");
    // The font dialog: its choice, sizes held to 8..30 and its colour, go to the boxes and the record.
    std::optional<printing::FontChoice> font = printing::FontChoice{"Courier", 40, true, QColor(0, 0, 255)};
    // The sink returns the variable as it stands at the time of the call. Resetting it below turns
    // the second dialog into a cancelled one.
    const auto oldFonts = printing::setFontDialogSink([&](const printing::FontChoice&) { return font; });
    QTest::mouseClick(w->cmdFont, Qt::LeftButton);
    EXPECT_EQ(field(w, "Rate", printing::fFont), "Courier");
    // The dialog gave 40, and the size is held to the upper limit of 30.
    EXPECT_EQ(field(w, "Rate", printing::fSize), "30");
    // The colour is kept as one number with red in the lowest byte and blue in the third, so pure
    // blue is 255 * 65536 = 16711680.
    EXPECT_EQ(field(w, "Rate", printing::fForeColor), "16711680");
    EXPECT_TRUE(w->chkBold->isChecked());
    const QString stored = tag(w, "Rate");
    font.reset();
    QTest::mouseClick(w->cmdFont, Qt::LeftButton);
    EXPECT_EQ(tag(w, "Rate"), stored) << "a cancelled font dialog changes nothing";
    // The old sink is put back before the variable that this one refers to goes out of scope.
    printing::setFontDialogSink(oldFonts);

    // The logo dialog opens on the Graphics folder; its file is the logo path the scheme keeps.
    QString asked;
    sd::DialogSink dialogs;
    dialogs.chooseOpenFile = [&](const QString& start) {
        asked = start;
        return std::optional<QString>(sd::paths::graphics() + "/shop.bmp");
    };
    const sd::DialogSink oldDialogs = sd::setDialogSink(dialogs);
    // A click on the tick reverses it, so it is made only when the logo is not ticked yet. Without
    // the tick the properties, and the browse button with them, would stay hidden.
    if (item(w, "LOGO")->checkState(0) != Qt::Checked)
        click(w, "LOGO", true);
    click(w, "LOGO");
    ASSERT_TRUE(w->cmdPicBrowse->isVisible());
    EXPECT_FALSE(w->txtCaption->isVisible());
    QTest::mouseClick(w->cmdPicBrowse, Qt::LeftButton);
    sd::setDialogSink(oldDialogs);
    EXPECT_EQ(asked, sd::paths::graphics());
    EXPECT_EQ(w->txtLogoPath->text(), sd::paths::graphics() + "/shop.bmp");
    EXPECT_TRUE(w->engine.ComposeSchemeText().contains(QStringLiteral("WINPRINTLOGOPATH=") +
                                                       sd::paths::graphics() + "/shop.bmp" + QChar(0x00AA)));

    // Pages: last, previous, first and next, the page box following.
    const int pages = w->engine.pageCount();
    // With two pages or fewer the steps below could not tell the previous page from the first.
    ASSERT_GT(pages, 2);
    QTest::mouseClick(w->cmdERight, Qt::LeftButton);
    EXPECT_EQ(w->txtPage->text(), QString::number(pages));
    QTest::mouseClick(w->cmdRight, Qt::LeftButton);
    EXPECT_EQ(w->txtPage->text(), QString::number(pages)) << "no page after the last";
    QTest::mouseClick(w->cmdLeft, Qt::LeftButton);
    EXPECT_EQ(w->txtPage->text(), QString::number(pages - 1));
    QTest::mouseClick(w->cmdELeft, Qt::LeftButton);
    QTest::mouseClick(w->cmdLeft, Qt::LeftButton);
    EXPECT_EQ(w->txtPage->text(), "1") << "no page before the first";
    QTest::mouseClick(w->cmdRight, Qt::LeftButton);
    EXPECT_EQ(w->txtPage->text(), "2");

    // The splitter closes the design panel again.
    w->picSplit->click();
    EXPECT_FALSE(w->trvPrint->isVisible());
    EXPECT_FALSE(w->SSTab1->isVisible());

    // The help line names the button pointed at and the zoom list when it takes the focus.
    const std::pair<QPushButton*, const char*> helps[] = {
        {w->cmdApply, "Refresh"}, {w->cmdClose, "Close"}, {w->cmdPrint, "Print"},
        {w->cmdRestore, "Restore"}, {w->cmdSave, "Save"}};
    for (const auto& [b, help] : helps) {
        // The event is sent straight to the button, so the check does not depend on where the real
        // pointer is.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(b, &enter);
        EXPECT_EQ(w->lblHelp->text(), help);
    }
    w->cboZoom->setFocus();
    QTest::qWait(0);
    EXPECT_EQ(w->lblHelp->text(), "Zooming Preview and Print");
}

// The label window's printer dialog offers no printing to a file, which would have printed on
// paper all the same.
TEST_P(LabelWindowTest, ThePrinterDialogOffersNoPrintingToAFile)
{
    const printing::PrinterPlatform previous = printing::setPrinterPlatform({});
    // The option starts as true, so a dialog that was never looked at cannot pass as one without
    // the option.
    bool seen = false, toFile = true;
    // ChoosePrinter does not return while its dialog is open. The timer therefore has to be set
    // before the call, and it fires inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        if (auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            seen = true;
            toFile = d->testOption(QAbstractPrintDialog::PrintToFile);
            // Rejecting the dialog ends that loop and is also why ChoosePrinter gives false.
            d->reject();
        }
    });
    labels::LabelPreview p;
    EXPECT_FALSE(p.ChoosePrinter());
    // The platform is put back before the ASSERT, which would leave the test at once and hand the
    // changed platform on to the next ones.
    printing::setPrinterPlatform(previous);
    ASSERT_TRUE(seen) << "the dialog was shown";
    EXPECT_FALSE(toFile);
}
