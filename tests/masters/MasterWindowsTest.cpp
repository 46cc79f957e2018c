// The master windows driven from the keyboard as a user would.
#include "core/AppState.h"
#include "core/Settings.h"
#include "core/ui/WindowRegistry.h"
#include "core/users/Permission.h"
#include "masters/Windows.h"
#include "masters/items/GroupItems.h"
#include "masters/items/frmGroupItems.h"
#include "masters/items/frmItem.h"
#include "masters/ledgers/frmAccountGroup.h"
#include "masters/ledgers/frmLedger.h"
#include "masters/pricing/PriceListRecord.h"
#include "masters/pricing/frmPriceList.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace masters;

namespace {

// Drives the windows through whichever widget has the focus, so a test fails when the cursor isn't
// where a user would find it, even if the data would be right.
class MasterWindowsTest : public sdtest::DbTest {
protected:
    void show(QWidget& w)
    {
        w.show();
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        // Pending events are run so that the window has settled its first focus before a test
        // looks at it.
        QApplication::processEvents();
    }
    // A key to whatever has the focus, as the keyboard would send it.
    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QWidget* f = QApplication::focusWidget();
        // A failed ASSERT leaves just this helper, not the test. It keeps keyClick from being
        // called on a null widget and reports the lost focus.
        ASSERT_NE(f, nullptr);
        QTest::keyClick(f, Qt::Key(k), m);
    }
    void type(const QString& text)
    {
        QWidget* f = QApplication::focusWidget();
        ASSERT_NE(f, nullptr);
        // The text goes in at the cursor and replaces only what is selected, so callers select the
        // old value first when it must go.
        QTest::keyClicks(f, text);
    }
    QWidget* focus() { return QApplication::focusWidget(); }
    int count(const QString& sql, const sd::Params& p = {}) { return db().scalar(sql, p).toInt(); }
};

TEST_P(MasterWindowsTest, ItemRatesProfitAndMrpMinusPercent)
{
    // The setting is written before the window is built, so that the box for the percentage off
    // the MRP is in use when it loads.
    mdlMain::AppSetting("ItemMasterSettings", true, "Category||MRP Minus per||");
    frmItem w;
    ASSERT_TRUE(w.LoadWindow(true, 0));
    show(w);
    QTest::keyClicks(w.txtPrate, "1a0");  // the letter is refused
    EXPECT_EQ(w.txtPrate->text(), "10");
    QTest::keyClicks(w.txtSRate, "12");
    EXPECT_EQ(w.lblProfit->text(), "20.00%");
    QTest::keyClicks(w.txtMRP, "200");
    QTest::keyClicks(w.txtsRatePerOnMRP, "10");
    // 200 less 10% gives 180 and overrides the 12 typed before.
    EXPECT_EQ(w.txtSRate->text(), "180");
    // While a percentage off the MRP is in force, the percentages on the purchase rate are locked,
    // so two rules can't both set the sales rate. Setting it back to 0 unlocks them.
    EXPECT_EQ(w.txtsRatePer->text(), "0");
    EXPECT_FALSE(w.txtsRatePer->isEnabled());
    EXPECT_FALSE(w.txtMrpPer->isEnabled());
    // The MRP alone does not move the sales rate.
    w.txtMRP->selectAll();
    // 300 less 10% would be 270. The sales rate must stay at 180 until the percentage itself is
    // edited.
    QTest::keyClicks(w.txtMRP, "300");
    EXPECT_EQ(w.txtSRate->text(), "180");
    w.txtsRatePerOnMRP->selectAll();
    QTest::keyClicks(w.txtsRatePerOnMRP, "0");
    EXPECT_TRUE(w.txtsRatePer->isEnabled());
}

TEST_P(MasterWindowsTest, NewItemFromTheKeyboardSavesWithF5AndLogs)
{
    frmItem w;
    ASSERT_TRUE(w.LoadWindow(true, 0));
    show(w);
    ASSERT_EQ(focus(), w.txtItemName);
    type("Soap 'Lux' ");
    // insert() puts the text in without key events, much as an input method does, so code that
    // listens only to keys would miss it.
    w.txtItemName->insert(QString::fromUtf8("\u0D38\u0D4B\u0D2A\u0D4D"));  // typed through an input method
    key(Qt::Key_Return);
    EXPECT_EQ(focus(), w.txtItemCode);
    EXPECT_EQ(w.txtItemCode->text(), w.txtItemName->text());  // the code takes the name
    // The focus is in the code box here, so F5 has to work from a box inside the window and not
    // just from the button.
    key(Qt::Key_F5);
    const auto row = db().first("SELECT * FROM tblItemMaster");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text("ItemName"), QString::fromUtf8("Soap 'Lux' \u0D38\u0D4B\u0D2A\u0D4D"));
    // No category was chosen; a new item falls into category 1.
    EXPECT_EQ(row->id("CategoryID"), 1);
    const auto log = db().first("SELECT * FROM tblUserLog WHERE FormName = 'frmItem'");
    ASSERT_TRUE(log);
    EXPECT_EQ(log->text("TypeofAction"), "New");
    EXPECT_FALSE(log->text("RECREATEDATANEW").isEmpty());
    // A new item from the launcher path starts the next one.
    EXPECT_TRUE(w.txtItemName->text().isEmpty());
    // The first item took id 1, and the cleared window already shows the next one.
    EXPECT_EQ(w.txtItemID->text(), "2");
}

TEST_P(MasterWindowsTest, DuplicateItemCodeMessageFocusAndFirstItemIntact)
{
    frmItem w;
    ASSERT_TRUE(w.LoadWindow(true, 0));
    show(w);
    w.txtItemName->setText("First");
    w.txtItemCode->setText("C1");
    // After this save the window is ready for a new item, so the texts below describe a second
    // item and not an edit of the first.
    ASSERT_TRUE(w.Save());
    w.txtItemName->setText("Second");
    w.txtItemCode->setText("C1");
    // The cursor is put in the name box on purpose: finding it in the code box afterwards proves
    // that the refusal moved it.
    w.txtItemName->setFocus();
    key(Qt::Key_F5);
    EXPECT_TRUE(msgs().saw(" An item with the same ItemCode already exists. Please choose a different one to continue"));
    EXPECT_EQ(focus(), w.txtItemCode);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblItemMaster"), 1);
    EXPECT_EQ(db().scalar("SELECT ItemName FROM tblItemMaster WHERE ItemCode = 'C1'").toString(), "First");
}

TEST_P(MasterWindowsTest, PastedRatesThatAreNoNumberAreRefused)
{
    frmItem w;
    ASSERT_TRUE(w.LoadWindow(true, 0));
    show(w);
    w.txtItemName->setText("Oil");
    w.txtItemCode->setText("OIL");
    for (const char* pasted : {"NaN", "inf", "12,50", "1e5", "-"}) {
        // Clearing the messages makes each round prove its own refusal.
        msgs().clear();
        w.txtSRate->clear();
        w.txtSRate->insert(pasted);  // pasted: the key filter never sees it
        EXPECT_FALSE(w.Save()) << pasted;
        EXPECT_TRUE(msgs().saw("is not a number")) << pasted;
        EXPECT_EQ(focus(), w.txtSRate) << pasted;
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblItemMaster"), 0) << pasted;
    }
    w.txtSRate->clear();
    // The same window must save once the value is right, so a refusal may not leave it blocked.
    w.txtSRate->insert("12.50");
    ASSERT_TRUE(w.Save());
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Srate FROM tblItemMaster WHERE ItemCode = 'OIL'").toDouble(), 12.5);
}

TEST_P(MasterWindowsTest, PriceListCellsThroughTheGridAndNoRowForAnEmptyOne)
{
    // Both settings have to be in place before the window loads, since the price-list grid and the
    // order of the boxes depend on them.
    AppState.gintPriceListOptions = 1;
    mdlMain::AppSetting("ItemMasterSettings", true, "Category||MRP Minus per||");
    for (const char* n : {"Alpha", "Beta", "Gamma"}) {
        PriceListRecord p;
        p.PriceList = n;
        p.Percentage = false;
        PriceListEngine::Save(db(), p, false);
    }
    frmItem w;
    ASSERT_TRUE(w.LoadWindow(true, 0));
    show(w);
    // Three lists and one leading column make four, so the lists stand in columns 1 to 3.
    ASSERT_EQ(w.msgPricelist->columnCount(), 4);
    // The heading says amount, based on the sales rate, and not shown as a discount.
    EXPECT_EQ(w.msgPricelist->horizontalHeaderItem(1)->text(), "Alpha-[Amt]-S-P");
    w.txtItemName->setText("Tea");
    w.txtItemCode->setText("T1");
    w.txtMRP->setFocus();
    type("50");
    key(Qt::Key_Return);
    ASSERT_EQ(focus(), w.txtsRatePerOnMRP);
    key(Qt::Key_Return);
    // Enter in the MRP percentage box opens the cell editor on the first list, Alpha.
    ASSERT_EQ(focus(), w.txtfloat);
    type("45");
    key(Qt::Key_Return);  // Beta left empty
    // The first Enter stores 45 and moves on to Beta, the second passes Beta without a value, so
    // the -4 lands under Gamma.
    key(Qt::Key_Return);
    type("-4");
    key(Qt::Key_Return);
    // Enter on the last list leaves the grid for the next box of the window.
    EXPECT_EQ(focus(), w.chkRateInclusive);
    key(Qt::Key_F5);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblPricelist WHERE ItemID = 1"), 2);
    // These are amount lists, so the value is kept in PLSrate, and a negative amount is accepted.
    EXPECT_DOUBLE_EQ(db().scalar("SELECT PLSrate FROM tblPricelist WHERE ItemID = 1 AND PriceList = 'Gamma'").toDouble(), -4);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblPricelist WHERE ItemID = 1 AND PriceList = 'Beta'"), 0);
    // Reopened, the rates stand in their columns.
    ASSERT_TRUE(w.LoadWindow(false, 1));
    EXPECT_EQ(w.msgPricelist->item(0, 1)->text(), "45");
    EXPECT_EQ(w.msgPricelist->item(0, 2)->text(), "");
    // A rate under a list that is no number is refused; the saved rates stay.
    w.msgPricelist->item(0, 1)->setText("NaN");
    // The list name in the message tells the user which cell to correct. The refusal comes before
    // anything is written, so the 45 is still stored.
    EXPECT_FALSE(w.Save());
    EXPECT_TRUE(msgs().saw("\"NaN\" under the price list Alpha is not a number."));
    EXPECT_DOUBLE_EQ(db().scalar("SELECT PLSrate FROM tblPricelist WHERE ItemID = 1 AND PriceList = 'Alpha'").toDouble(), 45);
}

TEST_P(MasterWindowsTest, PictureTooLargeAndCameraNotSet)
{
    QTemporaryDir dir;
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::red);
    const QString small = dir.filePath("ok.png");
    img.save(small);
    frmItem w;
    ASSERT_TRUE(w.LoadWindow(true, 0));
    show(w);
    // A file that can't be read leaves the item without a picture instead of stopping the window.
    w.choosePictureFile(dir.filePath("missing.jpg"));
    EXPECT_TRUE(w.picture().isEmpty());
    ItemPicture big;
    big.Bytes = QByteArray(int(1.6 * 1024 * 1024), 'x');
    QFile f(small);
    f.open(QIODevice::ReadOnly);
    // The image bytes overwrite the same number of filler bytes at the start, so the size stays at
    // 1677721, above the limit of 1572864, while the beginning is a genuine PNG.
    big.Bytes.replace(0, int(f.size()), f.readAll());  // a real picture padded past the limit
    w.setPicture(big);
    // The window accepts the large picture for display; the size is refused only on saving.
    ASSERT_FALSE(w.picture().isEmpty());
    w.txtItemName->setText("Pic");
    w.txtItemCode->setText("PIC");
    EXPECT_FALSE(w.Save());
    EXPECT_TRUE(msgs().saw("Picture File is large sized. Please select an image upto 1.5 MB  "));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblItemMaster"), 0);
    // The smaller picture replaces the refused one, and the same window then saves.
    w.choosePictureFile(small);
    ASSERT_TRUE(w.Save());
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblImageData WHERE SourceWindow = 'ITEM'"), 1);
    msgs().clear();
    EXPECT_FALSE(w.startCamera());
    EXPECT_TRUE(msgs().saw("No camera program is set"));
}

TEST_P(MasterWindowsTest, CustomerWithOpeningFromTheKeyboard)
{
    AppState.gblnBillwiseAgeing = true;
    frmLedger w;
    ASSERT_TRUE(w.LoadWindow(0, false, frmLedger::CustomerView));
    show(w);
    ASSERT_EQ(focus(), w.txtLedgerName);
    type("ravi kumar");
    EXPECT_EQ(w.txtLedgerName->text(), "RAVI KUMAR");
    key(Qt::Key_Return);
    EXPECT_EQ(focus(), w.txtAliasName);
    EXPECT_EQ(w.txtAliasName->text(), "RAVI KUMAR");
    w.txtOpeningBalance->setFocus();
    // The box may already hold a value, which the typed 500 has to replace.
    w.txtOpeningBalance->selectAll();
    type("500");
    key(Qt::Key_F5);
    AppState.gblnBillwiseAgeing = false;
    const auto l = db().first("SELECT * FROM tblLedger WHERE LAliasName = 'RAVI KUMAR'");
    ASSERT_TRUE(l);
    // The user chose neither a group nor a side: the customer view supplies group 10 and Dr.
    EXPECT_EQ(l->id("AccountGroupID"), 10);
    EXPECT_EQ(l->text("Type"), "Dr");
    // An opening writes two postings, dated the day before the year starts on 1 April 2026.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblVoucher WHERE TrType = 'Opening' AND TrDate = ?", {QDate(2026, 3, 31)}), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAgeingSettlement WHERE InvID = ?", {l->id("LID")}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblUserLog WHERE FormName = 'frmLedger'"), 1);
    // The same alias again: the message, nothing written.
    w.txtLedgerName->setText("OTHER");
    w.txtAliasName->setText("RAVI KUMAR");
    w.txtOpeningBalance->setText("100");
    EXPECT_FALSE(w.Save());
    EXPECT_TRUE(msgs().saw("The party  you are trying to create already exists. Please choose another Code to continue"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblLedger WHERE LName = 'OTHER'"), 0);
    // Still the two postings of the first customer: the 100 of the refused one left none.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblVoucher WHERE TrType = 'Opening'"), 2);
}

// A customer saved with a required box empty is told which one, and the cursor waits in it.
TEST_P(MasterWindowsTest, AnEmptyRequiredBoxOfTheCustomerIsNamed)
{
    frmLedger w;
    ASSERT_TRUE(w.LoadWindow(0, false, frmLedger::CustomerView));
    show(w);
    // The cases hold pointers to boxes of the window, so the table must come after w.
    const struct {
        const char* name;
        const char* alias;
        QLineEdit* focus;
        const char* told;
    } cases[] = {
        {"RAVI", "", w.txtAliasName, "Required fields are not filled properly, Can't Save now: Alias Name"},
        {"", "RAVI", w.txtLedgerName, "Required fields are not filled properly, Can't Save now: Name"},
    };
    for (const auto& c : cases) {
        w.txtLedgerName->setText(c.name);
        w.txtAliasName->setText(c.alias);
        msgs().clear();
        key(Qt::Key_F5);
        // The whole text is compared because the name of the empty box at its end is what differs
        // between the cases.
        EXPECT_EQ(msgs().last(), c.told);
        EXPECT_EQ(focus(), c.focus);
    }
    // Either half of the two incomplete customers would be found here, by name or by alias.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblLedger WHERE LName = 'RAVI' OR LAliasName = 'RAVI'"), 0);
}

TEST_P(MasterWindowsTest, LedgerViewGroupMustComeFromTheList)
{
    frmLedger w;
    ASSERT_TRUE(w.LoadWindow(0, false, frmLedger::LedgerView));
    show(w);
    w.txtLedgerName->setText("RENT");
    w.txtAliasName->setText("RENT");
    w.cboAccountGroup->setFocus();
    type("NO SUCH GROUP");
    // Leaving the box is what checks the typed text against the list, so the message comes before
    // any save.
    key(Qt::Key_Tab);
    // Queued events have to run before the focus is read, so that a return to the box has taken
    // place.
    QApplication::processEvents();
    EXPECT_TRUE(msgs().saw("Select Account Group from the list"));
    EXPECT_EQ(focus(), w.cboAccountGroup);
    // setEditText changes the visible text and not the selected entry. Leaving the box must match
    // the text to its entry, whose data is the group id 9.
    w.cboAccountGroup->setEditText("InDirect Expense");
    key(Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(w.cboAccountGroup->currentData().toLongLong(), 9);
    key(Qt::Key_F5);
    // Both the id and the group's name are stored with the ledger, and they have to agree.
    EXPECT_EQ(db().scalar("SELECT AccountGroupID FROM tblLedger WHERE LAliasName = 'RENT'").toInt(), 9);
    EXPECT_EQ(db().scalar("SELECT GroupName FROM tblLedger WHERE LAliasName = 'RENT'").toString(), "InDirect Expense");
}

TEST_P(MasterWindowsTest, AgentLedgerCannotBeSaved)
{
    db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID, TargetAmt) VALUES (300, 'AG', 'AG', 3, -333)");
    frmLedger w;
    // The window still opens, so the ledger can be viewed; the message and the disabled button are
    // what keep it from being changed.
    ASSERT_TRUE(w.LoadWindow(300, true, frmLedger::LedgerView));
    EXPECT_TRUE(msgs().saw("modify agent ledger from Agent window"));
    EXPECT_FALSE(w.cmdSave->isEnabled());
}

TEST_P(MasterWindowsTest, GroupItemMembersFromTheKeyboard)
{
    for (int id : {5, 12, 57})
        db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, CategoryID) VALUES (?, ?, ?, 1)",
                  {id, QString("I%1").arg(id), QString("Item %1").arg(id)});
    frmGroupItems w;
    ASSERT_TRUE(w.LoadWindow(true, 5));
    show(w);
    EXPECT_EQ(w.txtItemCode->text(), "I5");
    w.txtItemCode->setFocus();
    key(Qt::Key_Return);
    ASSERT_EQ(focus(), w.cbo);
    type("I12");
    // Enter on a code moves to the quantity, and Enter on the quantity goes to the code of the
    // next row.
    key(Qt::Key_Return);
    ASSERT_EQ(focus(), w.txtfloat);
    type("2");
    key(Qt::Key_Return);
    ASSERT_EQ(focus(), w.cbo);
    type("I57");
    key(Qt::Key_Return);
    type("0.5");
    // This Enter puts the last quantity into the grid before F5 saves.
    key(Qt::Key_Return);
    key(Qt::Key_F5);
    // The members are stored in the order they were entered, as id, å, quantity, £, not by their
    // codes.
    EXPECT_EQ(db().scalar("SELECT ProductGroupIDs FROM tblItemMaster WHERE ItemID = 5").toString(),
              QString::fromUtf8("12å2£57å0.5£"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblUserLog WHERE FormName = 'frmGroupItems'"), 1);

    frmGroupItems again;
    // A second window reads the members back from the database, so this doesn't depend on what the
    // first one still holds.
    ASSERT_TRUE(again.LoadWindow(true, 5));
    EXPECT_EQ(again.members().size(), 2);
    // The parent among its components, then a component twice.
    again.msgGroupItems->verticalHeaderItem(1)->setData(Qt::UserRole, 5);
    EXPECT_FALSE(again.Save());
    EXPECT_TRUE(msgs().saw("Parent item appears as subitem also"));
    again.msgGroupItems->verticalHeaderItem(1)->setData(Qt::UserRole, 12);
    EXPECT_FALSE(again.Save());
    EXPECT_TRUE(msgs().saw("Remove duplicate item."));
    EXPECT_EQ(db().scalar("SELECT ProductGroupIDs FROM tblItemMaster WHERE ItemID = 5").toString(),
              QString::fromUtf8("12å2£57å0.5£"));
}

TEST_P(MasterWindowsTest, AccountGroupForTheLedgerCombo)
{
    // The combo is declared before the window that points to it, so it is destroyed after that
    // window.
    QComboBox combo;
    frmAccountGroup w;
    ASSERT_TRUE(w.LoadWindow(false, 0));
    // A saved group is added to this combo and selected there, with its id as the entry's data, so
    // the ledger can go on with it at once.
    w.ObjCtl = &combo;
    show(w);
    w.txtAccgroup->setFocus();
    type("RETAILERS");
    key(Qt::Key_F5);
    EXPECT_EQ(combo.currentText(), "RETAILERS");
    EXPECT_EQ(combo.currentData().toLongLong(), 25);
    frmAccountGroup second;
    ASSERT_TRUE(second.LoadWindow(false, 0));
    second.txtAccgroup->setText("RETAILERS");
    EXPECT_FALSE(second.Save());
    EXPECT_TRUE(msgs().saw("An Account Group with the same Name already exists. Please choose a different one to continue"));
    // Spaces alone count as an empty name.
    second.txtAccgroup->setText("  ");
    EXPECT_FALSE(second.Save());
    EXPECT_TRUE(msgs().saw("Enter the New Account group Name"));
}

TEST_P(MasterWindowsTest, PriceListWindowRules)
{
    frmPriceList w;
    ASSERT_TRUE(w.LoadWindow(false, 0));
    show(w);
    ASSERT_EQ(focus(), w.txtPriceList);
    type("Whole-sale");
    // The box refuses the dash while the name is typed; the engine itself adds one when it appends
    // the suffix -ServCharge.
    EXPECT_EQ(w.txtPriceList->text(), "Wholesale");  // "-" is not taken
    key(Qt::Key_F5);
    // The row with ItemID 0 is the list itself; rates of items carry their item's id.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblPricelist WHERE PriceList = 'Wholesale' AND ItemID = 0"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblUserLog WHERE FormName = 'frmPriceList'"), 1);
    // The window has turned to a new list after the save, so the same name again is a duplicate
    // and not an edit.
    w.txtPriceList->setText("Wholesale");
    EXPECT_FALSE(w.Save());
    EXPECT_TRUE(msgs().saw("The pricelist is already exists. Please choose a different pricelist name to  proceed"));
    w.txtPriceList->setText("   ");
    EXPECT_FALSE(w.Save());
    EXPECT_TRUE(msgs().saw("Please enter a Pricelist name"));
    // Opening a missing list returns false, and the window then stands ready for a new one, as the
    // message says.
    EXPECT_FALSE(w.LoadWindow(true, 99));
    EXPECT_TRUE(msgs().saw("The Pricelist you tried to edit was not found. Changing to new mode"));
    db().exec("INSERT INTO tblPricelist (PLID, PriceList, blnPercentage, ItemID) VALUES (40, 'MRP=AUTO', 0, 0)");
    ASSERT_TRUE(w.LoadWindow(true, 40));
    // This list keeps its fixed name and kind: the window opens, but neither can be edited.
    EXPECT_FALSE(w.txtPriceList->isEnabled());
    EXPECT_FALSE(w.optPercentage->isEnabled());
}

TEST_P(MasterWindowsTest, RegistryOpensTheWindows)
{
    // The windows are opened by class name, so they have to be registered before the first call.
    masters::registerWindows();
    for (const char* cls : {"frmItem", "frmGroupItems", "frmLedger", "frmAccountGroup", "frmPriceList"}) {
        QWidget* w = sd::openRegisteredWindow({cls, QString(), false, 0, {}});
        ASSERT_NE(w, nullptr) << cls;
        w->close();
    }
    AppState.gblnAdminUser = false;
    AppState.gstrUserName = "CLERK";
    AppState.gstrUserRights = "ITEM=000000000;";
    // The replacement prompt returns nullopt, which means that nobody authorises the clerk, and it
    // keeps the test from waiting for an answer.
    const auto previous = mdlControlManager::setAuthorisePrompt([](const QString&) { return std::nullopt; });
    EXPECT_EQ(sd::openRegisteredWindow({"frmItem", QString(), false, 0, {}}), nullptr);
    // The previous prompt goes back before the last check, so the replacement lasts for a single
    // call.
    mdlControlManager::setAuthorisePrompt(previous);
    // A refused window must tell the user why, not just fail to open.
    EXPECT_FALSE(msgs().messages.empty());
}

TEST_P(MasterWindowsTest, ServiceItemTypedInAnotherWindowLandsInItsCombo)
{
    masters::registerWindows();
    QComboBox serviceItems;
    // The last braces hold named values for the window: the combo that waits for the new item, as
    // a QObject pointer, and the name and class to start with.
    QWidget* opened = sd::openRegisteredWindow(
        {"frmItem", QString(), false, 0,
         {{"ObjCtl", QVariant::fromValue<QObject*>(&serviceItems)}, {"ItemName", "Repair"}, {"ItemClass", "SERVICE"}}});
    // qobject_cast gives null for any other class, so the check below also proves that the right
    // window was opened.
    auto* w = qobject_cast<frmItem*>(opened);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->txtPrate->isEnabled());  // a service carries no purchase rate
    w->txtItemCode->setText("REP");
    ASSERT_TRUE(w->Save());
    // Save hands the item back to the waiting combo: the name as text and the new id as data.
    EXPECT_EQ(serviceItems.currentText(), "Repair");
    EXPECT_EQ(serviceItems.currentData().toLongLong(), 1);
    EXPECT_EQ(db().scalar("SELECT ProductType FROM tblItemMaster WHERE ItemID = 1").toString(), "SERVICE");
    // Choosing the SERVICE class sets the number as well as the text, and 3 belongs to SERVICE.
    EXPECT_EQ(db().scalar("SELECT ProductTypeID FROM tblItemMaster WHERE ItemID = 1").toInt(), 3);
}

SD_DB_TEST_SUITE(MasterWindowsTest);

}  // namespace
