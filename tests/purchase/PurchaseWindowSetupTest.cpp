// The purchase window as it is set up for a voucher type, its widths, keys, window files and the
// item code box's modes and choices.
#include "PurchaseFixture.h"

#include "core/PickerChoices.h"
#include "core/Settings.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/WindowRegistry.h"
#include "masters/Windows.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"
#include "platform/Registry.h"
#include "purchase/window/frmPurchase.h"
#include "shell/pickers/frmSubWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace purchasetest;

namespace {

class PurchaseWindowSetupTest : public PurchaseDbTest {
protected:
    void SetUp() override
    {
        PurchaseDbTest::SetUp();
        if (IsSkipped())
            return;
        frmSubWindow::destroy();
        purchase::registerWindows();
        db().exec("UPDATE tblVchType SET Description = 'Goods in', ItemSearchMode = 1 WHERE VchTypeID = 2");
    }
    void TearDown() override
    {
        closeWindow();
        frmSubWindow::destroy();
        sd::setDialogSink(oldSink);
        // What the window kept for the user stays out of the next test.
        for (const char* key : {"EditSratePer", "AutocalcSrate"})
            sd::registry::DeleteSetting(AppState.gstrAppExeName, "Settings", key);
        sd::registry::DeleteSetting(AppState.gstrAppExeName, "GridLayout\\frmPurchase");
        PurchaseDbTest::TearDown();
    }
    frmPurchase* open()
    {
        auto* f = qobject_cast<frmPurchase*>(sd::openRegisteredWindow({"frmPurchase", "Purchase"}));
        if (f) {
            f->resize(1200, 700);
            f->show();
            QApplication::setActiveWindow(f);
            QTest::qWait(0);
        }
        return f;
    }
    void closeWindow()
    {
        if (!w)
            return;
        w->voucher().msg.clearLines();
        w->grid()->setRowCount(2);
        w->close();
        delete w;
        w = nullptr;
    }
    bool shown(QWidget* c) const { return c->isVisibleTo(w); }
    double ratio(int a, int b) const { return double(w->grid()->columnWidth(a)) / w->grid()->columnWidth(b); }
    frmPurchase* w = nullptr;
    sd::DialogSink oldSink;
};
SD_DB_TEST_SUITE(PurchaseWindowSetupTest);

TEST_P(PurchaseWindowSetupTest, TheTypeAndTheUsersSettingsSetTheWindowUp)
{
    AppState.gblnTaxEnabled = true;
    sd::registry::SaveSetting(AppState.gstrAppExeName, "Settings", "AutocalcSrate", "1");
    sd::registry::DeleteSetting(AppState.gstrAppExeName, "Settings", "EditSratePer");
    db().exec("UPDATE tblVchType SET DiscountMode = 4, DEFTAXMODEID = 4 WHERE VchTypeID = 2");
    mdlMain::AppSetting("FreightLedger", true, "777");  // no such ledger
    mdlMain::AppSetting("EntryTaxLedger", true, "200");
    db().exec("UPDATE tblLedger SET LAliasName = 'ENTRY TAX LEDGER OF STATE' WHERE LID = 200");
    w = open();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->chkAutoCalcSRate->isChecked());
    EXPECT_FALSE(w->chkeditSratePer->isChecked());  // no value kept: unticked
    // "No Discount": the cash discount box is disabled, the invoice discount and its column gone.
    EXPECT_FALSE(w->txtCashDisc->isEnabled());
    EXPECT_FALSE(shown(w->lblDiscount));
    EXPECT_FALSE(shown(w->txtDiscPer));
    for (int c : std::initializer_list<int>{colItemDiscPer, colItemDisc, colBillDisc})
        EXPECT_TRUE(w->grid()->isColumnHidden(c)) << "column " << c;
    // "VAT ExDuty" as the type's tax mode: the excise columns are there.
    EXPECT_EQ(w->cboTaxMode->currentText(), "VAT ExDuty");
    for (int c : std::initializer_list<int>{colAssValue, colEDPer, colEDAmt, colEDCess})
        EXPECT_FALSE(w->grid()->isColumnHidden(c)) << "column " << c;
    EXPECT_EQ(w->lblFreightLedger->text(), "Freight:");
    EXPECT_EQ(w->lblEntryTax->text(), "ENTRY TAX LEDGE");
    EXPECT_FALSE(shown(w->txtOtherExp));  // no other expense on this type
    EXPECT_EQ(w->grid()->horizontalHeaderItem(colTaxPer)->text(), " TaxPer");
    EXPECT_EQ(w->lastBatchCode(), 99);

    // F4 walks the shown tabs only, back to the first after the last.
    QStringList seen;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(w, Qt::Key_F4);
        seen << w->tabPurchase->tabText(w->tabPurchase->currentIndex());
    }
    EXPECT_EQ(seen, QStringList({"Print Options", "Advanced", "Shortcut", "General"}));

    // The check boxes are the user's own: kept when the window closes.
    w->chkeditSratePer->setChecked(true);
    w->chkAutoCalcSRate->setChecked(false);
    closeWindow();
    EXPECT_EQ(sd::registry::GetSetting(AppState.gstrAppExeName, "Settings", "EditSratePer"), "1");
    EXPECT_EQ(sd::registry::GetSetting(AppState.gstrAppExeName, "Settings", "AutocalcSrate"), "0");
}

TEST_P(PurchaseWindowSetupTest, WidthsTheUserLeftComeBackAndTheRightButtonResetsThem)
{
    w = open();
    ASSERT_TRUE(w);
    EXPECT_NEAR(ratio(colItemName, colItemCode), 1.0, 0.05);
    w->grid()->horizontalHeader()->resizeSection(colItemName, 3 * w->grid()->columnWidth(colItemCode));
    closeWindow();
    w = open();
    ASSERT_TRUE(w);
    EXPECT_NEAR(ratio(colItemName, colItemCode), 3.0, 0.1) << w->grid()->columnWidth(colItemName) << " " << w->grid()->columnWidth(colItemCode);
    // No keeps them; Yes puts the defaults back.
    msgs().answers = {sd::MsgResult::No};
    emit w->grid()->customContextMenuRequested(QPoint(5, 5));
    EXPECT_TRUE(msgs().saw("Do you want to restore columwidth to default"));
    EXPECT_NEAR(ratio(colItemName, colItemCode), 3.0, 0.1);
    msgs().answers = {sd::MsgResult::Yes};
    emit w->grid()->customContextMenuRequested(QPoint(5, 5));
    EXPECT_NEAR(ratio(colItemName, colItemCode), 1.0, 0.05);
    EXPECT_EQ(w->grid()->horizontalHeaderItem(colMnfBatch)->text(), "MnfBCode");
}

TEST_P(PurchaseWindowSetupTest, AWindowFileIsWrittenAndReadBackAndAnythingElseIsRefused)
{
    gstrDatabaseName = "shop one";
    w = open();
    ASSERT_TRUE(w);
    QTest::keyClick(w, Qt::Key_F9);
    auto* code = qobject_cast<QLineEdit*>(GridCellEditor::ShownEditor(w->grid()));
    ASSERT_TRUE(code);
    QTest::keyClicks(code, "I2");
    QTest::keyClick(code, Qt::Key_Return);
    ASSERT_EQ(w->grid()->item(1, colItemName)->text(), "Item 2");
    w->txtVchNo->setText("../A/B");
    w->cmdExport->click();
    const QString path = sd::paths::temp() + "/shop one/Purchase___A_B_" + w->txtVchNo->property("Tag").toString() + ".tra";
    EXPECT_TRUE(msgs().saw("File uploded to " + path)) << path.toStdString() << " " << msgs().last().toStdString();
    ASSERT_TRUE(QFile::exists(path));
    closeWindow();

    QString chosen;
    sd::DialogSink sink;
    sink.chooseOpenFile = [&chosen](const QString&) { return std::optional<QString>(chosen); };
    oldSink = sd::setDialogSink(sink);
    // A file that is no window file changes nothing.
    w = open();
    ASSERT_TRUE(w);
    chosen = QDir::tempPath() + "/not-a-window-" + QString::number(QCoreApplication::applicationPid()) + ".tra";
    for (const QByteArray& junk : {QByteArray("TXTVCHNO<<1<<2"), QByteArray("MSG<<0<<x<<==##"), QByteArray("\xff\xfe\x00")}) {
        QFile f(chosen);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(junk);
        f.close();
        w->cmdImport->click();
        EXPECT_TRUE(msgs().saw("The file " + chosen + " is not a purchase window file."));
        EXPECT_EQ(w->grid()->item(1, colItemName)->text(), "");
        EXPECT_TRUE(w->cmdSave_->isEnabled());
    }
    QFile::remove(chosen);
    // The written file shows the voucher again, to be seen and printed but not saved.
    chosen = path;
    w->cmdImport->click();
    EXPECT_EQ(w->grid()->item(1, colItemName)->text(), "Item 2");
    EXPECT_EQ(w->txtVchNo->text(), "../A/B");
    EXPECT_FALSE(w->cmdSave_->isEnabled());
    QFile::remove(path);
}

TEST_P(PurchaseWindowSetupTest, TheItemCodeBoxOpensThePickerTakesChoicesAndScans)
{
    db().exec("UPDATE tblVchType SET ItemSearchMode = 0 WHERE VchTypeID = 2");
    db().exec("INSERT INTO tblStock (BatchID, ItemID, BAtch, BatchCode, BatchUnique, pRate, SRate, Mrp, Crate) VALUES "
              "(300, 2, 'SCAN9', 'SCAN9', 'SCAN9', 40, 50, 60, 40)");
    w = open();
    ASSERT_TRUE(w);
    QTest::keyClick(w, Qt::Key_F9);
    ASSERT_EQ(GridCellEditor::ShownEditor(w->grid()), w->cbo);
    // A letter opens the picker on it (the box itself takes nothing); a sign opens nothing.
    QTest::keyClick(w->cbo, Qt::Key_Minus);
    EXPECT_FALSE(frmSubWindow::exists() && frmSubWindow::instance().isVisible());
    QTest::keyClicks(w->cbo, "i");
    ASSERT_TRUE(frmSubWindow::exists());
    EXPECT_TRUE(frmSubWindow::instance().isVisible());
    EXPECT_EQ(frmSubWindow::instance().txtItem->text(), "I");
    EXPECT_EQ(w->cbo->text(), "");
    // Enter in the picker hands its item back to the line.
    frmSubWindow& picker = frmSubWindow::instance();
    QTest::keyClicks(picker.txtItem, "1");
    EXPECT_TRUE(QTest::qWaitFor([&picker] { return !picker.Timer1->isActive(); }, 30000));
    QTest::keyClick(picker.txtItem, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([this] { return w->grid()->item(1, colItemName)->text() == "Item 1"; }, 30000));
    EXPECT_TRUE(QTest::qWaitFor([this] { return w->grid()->currentColumn() != colItemCode; }, 30000));
    w->voucher().msg.clearLines();
    w->newEntry();
    w->grid()->setCurrentCell(1, colItemCode);

    // The choice comes back when the box has the focus again, and Enter moves on.
    ItemChoice choice;
    choice.ItemID = 2;
    choice.ItemCode = "I2";
    gcolSelectedItem = choice;
    QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
    QApplication::sendEvent(w->cbo, &in);
    EXPECT_FALSE(gcolSelectedItem.has_value());
    EXPECT_EQ(w->grid()->item(1, colItemName)->text(), "Item 2");
    EXPECT_EQ(w->grid()->item(1, colPRate)->text(), "40.00");
    EXPECT_TRUE(QTest::qWaitFor([this] { return w->grid()->currentColumn() != colItemCode; }, 30000));

    // Shift switches to the scanner only where batch codes are used, and says so only there.
    ASSERT_EQ(w->grid()->rowCount(), 3);  // the entry row after the line
    w->grid()->setCurrentCell(2, colItemCode);
    QTest::keyClick(w->cbo, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_FALSE(w->lblSearchMode->text().contains("SCANNER MODE ACTIVE"));
    EXPECT_FALSE(w->scannerMode());
    AppState.gblnBatchCode = true;
    QTest::keyClick(w->cbo, Qt::Key_Shift, Qt::ShiftModifier);
    ASSERT_TRUE(w->scannerMode());
    QTest::keyClicks(w->cbo, "SCAN9");
    QTest::keyClick(w->cbo, Qt::Key_Return);
    EXPECT_EQ(w->grid()->item(2, colItemName)->text(), "Item 2");
    EXPECT_EQ(w->grid()->item(2, colBatchCode)->text(), "SCAN9");
    EXPECT_EQ(w->grid()->currentColumn(), int(colBatchCode));
    // A code nobody has empties the box and leaves the row without an item.
    ASSERT_EQ(w->grid()->rowCount(), 4);
    w->grid()->setCurrentCell(3, colItemCode);
    QTest::keyClicks(w->cbo, "NOPE");
    QTest::keyClick(w->cbo, Qt::Key_Return);
    EXPECT_EQ(w->cbo->text(), "");
    EXPECT_EQ(w->grid()->item(3, colItemName)->text(), "");
}

TEST_P(PurchaseWindowSetupTest, EscapeClosesTheBatchFrameFirstAndTheItemNameOpensTheItemWindow)
{
    AppState.gblnBatchCode = true;
    masters::registerWindows();
    w = open();
    ASSERT_TRUE(w);
    // A double click on the empty row's item name opens the item window for a new item.
    emit w->grid()->cellDoubleClicked(1, colItemName);
    QWidget* item = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->objectName() == "frmItem" && t->isVisible())
            item = t;
    ASSERT_TRUE(item);
    item->close();
    delete item;

    QTest::keyClick(w, Qt::Key_F9);
    QTest::keyClicks(qobject_cast<QLineEdit*>(GridCellEditor::ShownEditor(w->grid())), "I1");
    QTest::keyClick(GridCellEditor::ShownEditor(w->grid()), Qt::Key_Return);
    emit w->grid()->cellDoubleClicked(1, colBatchCode);
    EXPECT_TRUE(w->fraBatchCode->isVisible());
    // With a line on the voucher Escape asks; No keeps the window and the frame.
    msgs().answers = {sd::MsgResult::No};
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_TRUE(msgs().saw("You are in the middle of a transaction. are you sure to close it now"));
    EXPECT_TRUE(w->isVisible());
    // Without lines the frame goes first, then the window.
    w->newEntry();
    emit w->grid()->cellDoubleClicked(1, colBatchCode);  // no item on the row: nothing opens
    EXPECT_TRUE(w->fraBatchCode->isVisible());
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(w->fraBatchCode->isVisible());
    EXPECT_TRUE(w->isVisible());
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
}

}  // namespace

namespace {

TEST_P(PurchaseWindowSetupTest, TheEditWindowDeletesAPurchaseAfterItsQuestion)
{
    typeLine(v, 1, "Item 1", "5", "0", "40");
    ASSERT_EQ(save(), PurchaseSave::Result::Saved);
    const qint64 id = db().scalar("SELECT InvId FROM tblPurchase").toLongLong();
    const sd::OpenRequest request{"frmPurchase", "Purchase", false, id};
    msgs().answers = {sd::MsgResult::No};
    EXPECT_EQ(sd::deleteVoucher(request), sd::DeleteOutcome::NotDeleted);
    EXPECT_TRUE(msgs().saw("Are  you sure to Delete this purchase"));
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchase"), 1);
    msgs().answers = {sd::MsgResult::Yes};
    EXPECT_EQ(sd::deleteVoucher(request), sd::DeleteOutcome::Deleted);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchase"), 0);
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 0);
    EXPECT_NEAR(journalImbalance(), 0, 1e-9);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher"), 0);
}

}  // namespace
