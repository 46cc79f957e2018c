#include "OrderFixture.h"

#include "core/grid/GridCellEditor.h"
#include "core/print/BillPrintRecord.h"
#include "core/Settings.h"
#include "core/print/PrintService.h"
#include "core/ui/WindowRegistry.h"
#include "voucher/window/VoucherNavigator.h"
#include "platform/Dialogs.h"
#include "platform/Registry.h"
#include "platform/Tray.h"
#include "purchase/order/frmOrder.h"
#include "shell/pickers/frmLedgerSubWindow.h"
#include "shell/pickers/frmSubWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace ordertest;

class OrderWindowTest : public OrderDbTest {
protected:
    void SetUp() override
    {
        OrderDbTest::SetUp();
        if (IsSkipped())
            return;
        orders::registerWindows();
        frmSubWindow::destroy();
        Module2::SetTrayDisabled(true);
        prevHook_ = Module2::SetStatusMessageHook([this](const QString& t) { balloons << t; });
        db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID, Address) "
                  "VALUES (202, 'CUSTOMER B', 'CUSTOMER B', 10, 'Hill road')");
        AppState.gstrSystemName = "DESK1";
    }
    void TearDown() override
    {
        if (w) {
            w->voucher().msg.clearLines();
            w->voucher().Changed = false;
            delete w.data();
        }
        frmSubWindow::destroy();
        frmLedgerSubWindow::destroy();
        Module2::SetStatusMessageHook(prevHook_);
        // What the window kept for the user stays out of the next test.
        sd::registry::DeleteSetting(AppState.gstrAppExeName, "GridLayout\\frmOrder");
        for (const char* kind : {"SalesOrder", "PurchaseOrder"})
            sd::registry::DeleteSetting(AppState.gstrAppExeName, QString("Settings") + kind);
        OrderDbTest::TearDown();
    }
    void open(const QString& kind = "SalesOrder", bool edit = false, qint64 id = 0)
    {
        w = qobject_cast<frmOrder*>(sd::openRegisteredWindow({"frmOrder", kind, edit, id}));
        ASSERT_TRUE(w);
        w->show();
        QApplication::setActiveWindow(w);
        QTest::qWait(0);
    }
    void closeWindow()
    {
        w->close();
        QTest::qWait(0);
        ASSERT_FALSE(w);
    }
    double ratio(int a, int b) const { return double(w->grid()->columnWidth(a)) / w->grid()->columnWidth(b); }
    QLineEdit* editor() const { return qobject_cast<QLineEdit*>(GridCellEditor::ShownEditor(w->grid())); }
    // An item picked as the picker hands it back: the choice, then the focus on the item cell.
    void pickItem(qint64 id)
    {
        ItemChoice c;
        c.ItemID = id;
        c.ItemCode = "I" + QString::number(id);
        c.ItemName = "Item " + QString::number(id);
        c.PRate = 40;
        c.SRate = 118;
        c.MRP = 150;
        c.GstPer = 18;
        c.RateInclusive = true;
        if (frmSubWindow::exists())
            frmSubWindow::instance().hide();
        gcolSelectedItem = c;
        QApplication::setActiveWindow(w);
        // The picker gives the item cell the focus back; the cell may never have lost it here.
        if (QApplication::focusWidget() == w->cbo) {
            QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
            QApplication::sendEvent(w->cbo, &in);
        } else {
            w->cbo->setFocus();
        }
        QTest::qWait(0);
        QTest::qWait(0);
    }
    void pickParty(qint64 id, const QString& name)
    {
        gcolSelectedParty = PartyChoice{id, name, name, "Somewhere", "", ""};
        QApplication::setActiveWindow(w);
        if (QApplication::focusWidget() == w->txtParty) {
            QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
            QApplication::sendEvent(w->txtParty, &in);
        } else {
            w->txtParty->setFocus();
        }
        QTest::qWait(0);
    }
    void typeQty(const QString& q)
    {
        ASSERT_TRUE(editor()) << "no editor at " << w->grid()->currentRow() << "," << w->grid()->currentColumn();
        ASSERT_EQ(w->grid()->currentColumn(), colQty);
        QTest::keyClicks(editor(), q);
        QTest::keyClick(editor(), Qt::Key_Return);
    }
    QPointer<frmOrder> w;
    QStringList balloons;
    Module2::StatusMessageHook prevHook_;
};
SD_DB_TEST_SUITE(OrderWindowTest);

// The first sales order from the keyboard: its number is asked for, a letter in the item cell
// opens the picker, F5 stores the order without postings and offers the next number.
TEST_P(OrderWindowTest, FirstSalesOrderFromTheKeyboard)
{
    open();
    EXPECT_EQ(w->txtVchNo->text(), "1");
    EXPECT_TRUE(w->txtVchNo->isEnabled());
    EXPECT_TRUE(balloons.contains("Please enter the starting invoice no"));
    w->txtVchNo->setFocus();
    w->txtVchNo->selectAll();
    QTest::keyClicks(w->txtVchNo, "a");
    EXPECT_EQ(w->txtVchNo->text(), "1");
    w->txtVchNo->selectAll();
    QTest::keyClicks(w->txtVchNo, "40");
    pickParty(202, "CUSTOMER B");
    EXPECT_EQ(w->txtParty->text(), "CUSTOMER B");

    w->grid()->setFocus();
    w->grid()->setCurrentCell(1, colItemCode);
    ASSERT_TRUE(editor());
    QTest::keyClick(editor(), Qt::Key_I);
    ASSERT_TRUE(frmSubWindow::exists());
    EXPECT_TRUE(frmSubWindow::instance().isVisible());
    EXPECT_EQ(frmSubWindow::instance().txtItem->text(), "I");
    pickItem(1);
    EXPECT_EQ(w->grid()->item(1, colItemName)->text(), "Item 1");
    EXPECT_EQ(w->grid()->item(1, colRate)->text(), "118.00");  // a sales order takes the sales rate
    typeQty("3");
    EXPECT_EQ(w->txtNetEsAmt->text(), "354.00");

    QTest::keyClick(w, Qt::Key_F5);
    auto o = db().first("SELECT * FROM tblOrder");
    ASSERT_TRUE(o) << msgs().last().toStdString();
    EXPECT_EQ(o->id("AutoNum"), 40);
    EXPECT_EQ(o->integer("vchtypeID"), 14);
    EXPECT_TRUE(o->isNull("Processed"));
    EXPECT_EQ(o->id("LedgerId"), 202);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT BalQty FROM tblOrderItem").toDouble(), 3);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher"), 0);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockHistory"), 0);
    EXPECT_TRUE(balloons.contains("Saved: Sales Order 40 saved.")) << balloons.join(" | ").toStdString();
    EXPECT_EQ(w->txtVchNo->text(), "41");
    EXPECT_FALSE(w->txtVchNo->isEnabled());
    EXPECT_EQ(w->grid()->rowCount(), 2);
}

// A purchase order line takes the purchase rate; "CST" the CST percent, "<None>" no tax. A party
// with a standing discount in invoice-discount mode makes it the order's discount. Enter in the
// party box goes on after the priced lines. F11 shows, then hides the purchase rate.
TEST_P(OrderWindowTest, LinesPartyAndKeys)
{
    open("PurchaseOrder");
    EXPECT_EQ(w->lblParty->text(), "Supplier [F12]:");
    w->grid()->setFocus();
    w->grid()->setCurrentCell(1, colItemCode);
    pickItem(1);
    EXPECT_EQ(w->grid()->item(1, colRate)->text(), "40.00");
    EXPECT_EQ(w->grid()->item(1, colTaxPer)->text(), "18");
    typeQty("1");
    w->cboTaxMode->setCurrentIndex(TaxCST);
    w->grid()->setCurrentCell(2, colItemCode);
    pickItem(2);
    EXPECT_EQ(w->grid()->item(2, colTaxPer)->text(), "4");
    typeQty("1");
    w->cboTaxMode->setCurrentIndex(TaxNone);
    w->grid()->setCurrentCell(3, colItemCode);
    pickItem(1);
    EXPECT_EQ(w->grid()->item(3, colTaxPer)->text(), "0");

    pickParty(201, "CUSTOMER A");
    EXPECT_EQ(w->txtDiscPer->text(), "6");
    EXPECT_NE(w->txtDiscountAmt->text(), "0.00");
    w->txtParty->setFocus();
    QTest::keyClick(w->txtParty, Qt::Key_Return);
    EXPECT_EQ(w->grid()->currentRow(), 3);  // after the two priced lines

    EXPECT_TRUE(w->grid()->isColumnHidden(colPRate));
    QTest::keyClick(w, Qt::Key_F11);
    EXPECT_FALSE(w->grid()->isColumnHidden(colPRate));
    EXPECT_EQ(w->grid()->horizontalHeaderItem(colPRate)->text(), "PRate");
    QTest::keyClick(w, Qt::Key_F11);
    EXPECT_TRUE(w->grid()->isColumnHidden(colPRate));
}

// A reopened card order shows Card; a changed order is not printed; the test print names every
// item "TestPrint"; a type without schemes offers the two built-in ones.
TEST_P(OrderWindowTest, ReopenAndPrint)
{
    v.MOP = MopCard;
    v.VchNo = "5";
    typeLine(1, "2");
    ASSERT_EQ(save(), OrderSave::Result::Saved);
    std::vector<sd::print::PrintJob> jobs;
    const auto prev = sd::print::setHandler([&](const sd::print::PrintJob& j) {
        jobs.push_back(j);
        return true;
    });
    open("SalesOrder", true, v.InvID);
    EXPECT_EQ(w->cboMOP->currentText(), "Card");
    EXPECT_EQ(w->cboInvScheme->count(), 2);
    EXPECT_EQ(w->cboInvScheme->itemText(0), "WINDOWS PRINT");
    EXPECT_EQ(w->cboInvScheme->itemText(1), "DOS PRINT");

    w->voucher().Changed = true;
    const int logs = count(db(), "SELECT COUNT(*) FROM tblUserLog");
    QTest::keyClick(w, Qt::Key_F6);
    EXPECT_TRUE(msgs().saw("This window has been changed. Please save the window and proceed. "));
    EXPECT_TRUE(jobs.empty());
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblUserLog"), logs);

    w->voucher().Changed = false;
    QTest::keyClick(w, Qt::Key_F6);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].formType, "SalesOrder");
    EXPECT_EQ(BillPrintRecord.ItemName.value(0), "Item 1");
    EXPECT_EQ(BillPrintRecord.LineCount, 1);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblUserLog"), logs + 1);
    w->cmdPreview();
    EXPECT_EQ(BillPrintRecord.ItemName.value(0), "TestPrint");
    EXPECT_EQ(BillPrintRecord.ItemCode.value(0), "TestPrint");
    sd::print::setHandler(prev);

    // Exported, then imported into a new order: shown, but it cannot be saved.
    w->cmdExport->click();
    ASSERT_TRUE(msgs().last().startsWith("File uploded to ")) << msgs().last().toStdString();
    const QString file = msgs().last().mid(QString("File uploded to ").size());
    w->LoadWindow("SalesOrder");
    EXPECT_EQ(w->grid()->rowCount(), 2);
    sd::DialogSink sink;
    sink.chooseOpenFile = [&](const QString&) { return std::optional<QString>(file); };
    const sd::DialogSink prevSink = sd::setDialogSink(sink);
    w->cmdImport->click();
    sd::setDialogSink(prevSink);
    ASSERT_GE(w->grid()->rowCount(), 3);
    EXPECT_EQ(w->grid()->item(1, colItemName)->text(), "Item 1");
    EXPECT_FALSE(w->cmdSave_->isEnabled());
}

// F3 lists "<New>" and this computer's orders from the shown date, Shift+F3 every computer's;
// PageUp in the list does nothing, elsewhere it asks and goes to the next higher order.
TEST_P(OrderWindowTest, BillListAndStepping)
{
    for (const char* computer : {"DESK1", "DESK2", "DESK1"}) {
        AppState.gstrSystemName = computer;
        newOrder();
        typeLine(1, "1");
        ASSERT_EQ(save(), OrderSave::Result::Saved);
    }
    AppState.gstrSystemName = "DESK1";
    open("SalesOrder", true, 1);
    w->dtpVchDate->setDate(QDate(2026, 6, 15));
    w->voucher().Changed = false;
    QListWidget* list = w->navigator()->lstBillNos;
    QTest::keyClick(w, Qt::Key_F3);
    ASSERT_TRUE(list->isVisible());
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->item(i)->text();
    EXPECT_EQ(shown, QStringList({"<New>", "3", "1"}));
    QTest::keyClick(w, Qt::Key_F3);  // hides it
    EXPECT_FALSE(list->isVisible());
    QTest::keyClick(w, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(list->count(), 4);

    list->setFocus();
    const size_t asked = msgs().messages.size();
    QTest::keyClick(list, Qt::Key_PageUp);
    EXPECT_EQ(msgs().messages.size(), asked);
    list->hide();
    w->txtParty->setFocus();
    msgs().answers.push_back(sd::MsgResult::Yes);
    QTest::keyClick(w->txtParty, Qt::Key_PageUp);
    EXPECT_TRUE(msgs().saw("Do you want to clear this entry and load new Transaction"));
    EXPECT_EQ(w->voucher().InvID, 2);
    EXPECT_EQ(w->txtVchNo->text(), "2");
}

// The widths the user leaves come back at the next opening, scaled to fill the grid; the columns
// the company's switches decide follow the switches whatever was left; the right button brings
// back the defaults.
TEST_P(OrderWindowTest, ColumnWidthsAreKeptFittedAndReset)
{
    AppState.gblnTaxEnabled = true;
    open();
    auto filled = [this] {
        int sum = 0;
        for (int c = 0; c < kCols; ++c)
            sum += w->grid()->isColumnHidden(c) ? 0 : w->grid()->columnWidth(c);
        return double(sum) / w->grid()->viewport()->width();
    };
    EXPECT_NEAR(filled(), 1.0, 0.1);
    EXPECT_NEAR(ratio(colItemName, colItemCode), 1.3, 0.05);
    EXPECT_FALSE(w->grid()->isColumnHidden(colTaxPer));
    EXPECT_TRUE(w->grid()->isColumnHidden(colFree));
    w->grid()->horizontalHeader()->resizeSection(colItemName, 3 * w->grid()->columnWidth(colItemCode));
    closeWindow();

    // Free quantities switched on, tax switched off since.
    mdlMain::AppSetting("BLNFREESALES", true, "1");
    AppState.gblnTaxEnabled = false;
    open("PurchaseOrder");
    EXPECT_NEAR(ratio(colItemName, colItemCode), 3.0, 0.1);
    EXPECT_NEAR(filled(), 1.0, 0.1);
    EXPECT_FALSE(w->grid()->isColumnHidden(colFree));
    for (int c : {int(colTaxPer), int(colTaxShown), int(colPRate), int(colDescription), int(colItemName2)})
        EXPECT_TRUE(w->grid()->isColumnHidden(c)) << c;

    emit w->grid()->customContextMenuRequested(QPoint(5, 5));
    EXPECT_NEAR(ratio(colItemName, colItemCode), 1.3, 0.05);
    EXPECT_NEAR(filled(), 1.0, 0.1);
    closeWindow();
    open();
    EXPECT_NEAR(ratio(colItemName, colItemCode), 1.3, 0.05);  // the reset is what is kept
}

// The price list saved for the kind is chosen when the window opens and prices the lines; F3 in
// the box opens a new price list for it, and the one it adds is what the order is saved with
// and what is kept for the next opening.
TEST_P(OrderWindowTest, PriceListComesBackAndF3AddsOne)
{
    mdlMain::AppSetting("BLNPRICELIST", true, "1");
    for (const auto& [plid, name, rate] : {std::tuple{1, "RETAIL", 100}, std::tuple{2, "WHOLESALE", 90}})
        db().exec("INSERT INTO tblPricelist (PLID, PriceList, blnPercentage, ItemID, PLSrate, ActiveStatus) "
                  "VALUES (?, ?, 0, 1, ?, 1)",
                  {plid, name, rate});
    sd::registry::SaveSetting(AppState.gstrAppExeName, "SettingsSalesOrder", "PriceList", "2");
    open();
    ASSERT_TRUE(w->cboPriceList->isVisible());
    EXPECT_EQ(w->cboPriceList->currentText(), "WHOLESALE");
    w->grid()->setFocus();
    w->grid()->setCurrentCell(1, colItemCode);
    pickItem(1);
    EXPECT_EQ(w->grid()->item(1, colRate)->text(), "90.000");
    typeQty("2");

    sd::OpenRequest asked;
    sd::registerWindow("frmPriceList", [this, &asked](const sd::OpenRequest& r) -> QWidget* {
        asked = r;
        // As the price list window does once the new list is saved.
        db().exec("INSERT INTO tblPricelist (PLID, PriceList, blnPercentage, ItemID, PLSrate, ActiveStatus) "
                  "VALUES (7, 'FESTIVAL', 0, 2, 80, 1)");
        if (auto* box = qobject_cast<QComboBox*>(r.options.value("CtlPassed").value<QObject*>())) {
            box->addItem("FESTIVAL", qint64(7));
            box->setCurrentIndex(box->count() - 1);
        }
        return nullptr;
    });
    w->cboPriceList->setFocus();
    QTest::keyClick(w->cboPriceList, Qt::Key_F3);
    EXPECT_EQ(asked.windowClass, "frmPriceList");
    EXPECT_FALSE(asked.editMode);
    EXPECT_EQ(w->cboPriceList->currentText(), "FESTIVAL");

    QTest::keyClick(w, Qt::Key_F5);
    ASSERT_EQ(count(db(), "SELECT COUNT(*) FROM tblOrder"), 1) << msgs().last().toStdString();
    EXPECT_EQ(db().scalar("SELECT PLID FROM tblOrder").toLongLong(), 7);
    EXPECT_EQ(w->cboPriceList->currentText(), "FESTIVAL");  // the next order keeps it
    closeWindow();
    EXPECT_EQ(sd::registry::GetSetting(AppState.gstrAppExeName, "SettingsSalesOrder", "PriceList"), "7");
}

// The salesman is typed and completed from the list, at most 50 characters, and a name not in
// the list does not leave the box. The terms of delivery take five lines and lose trailing
// blanks and line breaks on leaving.
TEST_P(OrderWindowTest, SalesmanAndTermsOfDelivery)
{
    db().exec("DELETE FROM tblEmployeeMaster");
    db().exec("INSERT INTO tblEmployeeMaster (EmpID, EmpCode, active) VALUES (5, 'RAVI', 1), (6, 'ANU', 1), (7, 'ANAND', 0)");
    open();
    QComboBox* sm = w->cboSalesMan;
    sm->setFocus();
    sm->lineEdit()->clear();
    QTest::keyClicks(sm, "a");
    EXPECT_EQ(sm->currentText(), "ANU");  // the inactive ANAND is not offered
    EXPECT_EQ(sm->lineEdit()->selectedText(), "NU");
    EXPECT_EQ(sm->currentData().toLongLong(), 6);
    sm->lineEdit()->clear();
    sm->lineEdit()->insert(QString(60, u'X'));
    EXPECT_EQ(sm->currentText(), QString(50, u'X'));
    w->txtNarration->setFocus();
    QTest::qWait(0);
    EXPECT_EQ(QApplication::focusWidget(), sm);
    sm->lineEdit()->clear();
    QTest::keyClicks(sm, "r");
    w->txtNarration->setFocus();
    QTest::qWait(0);
    EXPECT_EQ(QApplication::focusWidget(), w->txtNarration);
    EXPECT_EQ(sm->currentData().toLongLong(), 5);

    QPlainTextEdit* terms = w->txtTermsOfDelivery;
    w->tabSales->setCurrentWidget(terms->parentWidget());
    terms->setFocus();
    for (const char* line : {"a", "b", "c", "d", "e"}) {
        QTest::keyClicks(terms, line);
        QTest::keyClick(terms, Qt::Key_Return);
    }
    EXPECT_EQ(terms->toPlainText(), "a\nb\nc\nd\ne");
    EXPECT_NE(QApplication::focusWidget(), terms);  // the fifth Enter moves on
    terms->setPlainText("Net 30 days  \n\n ");
    terms->setFocus();
    w->txtNarration->setFocus();
    EXPECT_EQ(terms->toPlainText(), "Net 30 days");
}

// The service tax and cess labels are there with the company's percents (10 and 2 when unset)
// and show a reopened order's stored figures; a percent of 0 hides its labels.
TEST_P(OrderWindowTest, ServiceTaxLabels)
{
    typeLine(1, "2");
    ASSERT_EQ(save(), OrderSave::Result::Saved);
    db().exec("UPDATE tblOrder SET ServiceAmt = 125, ServiceTax = 12.5, Cess = 0.25");
    open("SalesOrder", true, v.InvID);
    EXPECT_TRUE(w->txtServiceTax->isVisible());
    EXPECT_TRUE(w->txtCess->isVisible());
    EXPECT_EQ(w->lblServiceTax->text(), "Service Tax @10%:");
    EXPECT_EQ(w->lblCess->text(), "Cess @2%:");
    EXPECT_EQ(w->lblServiceDetails->text(), "125.00");
    EXPECT_EQ(w->txtServiceTax->text(), "12.50");
    EXPECT_EQ(w->txtCess->text(), "0.25");
    closeWindow();

    mdlMain::AppSetting("DBLSERVICETAX", true, "0");
    mdlMain::AppSetting("DBLCESS", true, "0");
    open();
    EXPECT_EQ(w->lblServiceDetails->text(), "0");
    for (QWidget* c : std::initializer_list<QWidget*>{w->lblServiceTax, w->txtServiceTax, w->lblServiceDetails, w->lblCess, w->txtCess})
        EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
}

// Enter on the quantity of a line that has its item goes nowhere until a quantity is typed: no
// line of quantity 0 is left behind. After F5 from the cell the new order shows no editor of the
// saved one.
// The header leads into the lines from the keyboard: Enter from the party box, and Enter or Tab
// from the last box of the header, land in the first item cell, where a code is typed at once.
TEST_P(OrderWindowTest, TheHeaderLeadsIntoTheFirstItemCell)
{
    open();
    const struct {
        const char* from;
        Qt::Key key;
    } cases[] = {{"txtParty", Qt::Key_Return}, {"cboAgent", Qt::Key_Return}, {"cboAgent", Qt::Key_Tab}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        GridCellEditor::DiscardEditor(w->grid());
        auto* box = w->findChild<QWidget*>(c.from);
        ASSERT_TRUE(box);
        box->setFocus();
        QTest::keyClick(QApplication::focusWidget(), c.key);
        ASSERT_EQ(editor(), w->cbo);
        EXPECT_EQ(QApplication::focusWidget(), w->cbo);
        EXPECT_EQ(w->grid()->currentRow(), 1);
        EXPECT_EQ(w->grid()->currentColumn(), colItemCode);
    }
    // Tab walks the header's boxes (the date its sections first), never the arrows or Search beside them.
    w->txtVchNo->setEnabled(true);
    w->txtVchNo->setFocus();
    QStringList walked;
    for (int i = 0; i < 12 && !w->grid()->isAncestorOf(QApplication::focusWidget()); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(walked.first(), "dtpVchDate");
    EXPECT_TRUE(w->grid()->isAncestorOf(QApplication::focusWidget())) << walked.join(", ").toStdString();
    for (const char* button : {"UpDInvoiceUp", "UpDInvoiceDown", "cmdSearch"})
        EXPECT_FALSE(walked.contains(button)) << walked.join(", ").toStdString();
}

TEST_P(OrderWindowTest, EnterWaitsForTheQuantityAndASaveLeavesNoEditorBehind)
{
    open();
    pickParty(202, "CUSTOMER B");
    w->grid()->setFocus();
    w->grid()->setCurrentCell(1, colItemCode);
    pickItem(1);
    ASSERT_TRUE(editor());
    ASSERT_EQ(w->grid()->currentColumn(), colQty);
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_EQ(w->grid()->currentRow(), 1);
    EXPECT_EQ(w->grid()->currentColumn(), colQty) << "the quantity is still to come";
    ASSERT_TRUE(editor());
    EXPECT_TRUE(editor()->hasFocus());
    QTest::keyClicks(editor(), "0");
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_EQ(w->grid()->currentColumn(), colQty) << "0 is no quantity either";
    QTest::keyClicks(editor(), "2");
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_EQ(w->grid()->currentRow(), 2) << "on to the next line";
    EXPECT_EQ(w->grid()->rowCount(), 3);

    // Saved by F5 where the cursor is, in the next line's item cell.
    ASSERT_TRUE(editor());
    QTest::keyClick(editor(), Qt::Key_F5);
    ASSERT_EQ(count(db(), "SELECT COUNT(*) FROM tblOrder"), 1) << msgs().last().toStdString();
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblOrderItem"), 1);
    QTest::qWait(0);
    EXPECT_EQ(w->grid()->rowCount(), 2);
    // No editor of the saved order is left: the cursor waits, empty, in the new order's first
    // item cell, where the next code typed goes.
    EXPECT_FALSE(w->txtfloat->isVisible()) << "over the new order";
    ASSERT_EQ(editor(), w->cbo);
    EXPECT_EQ(w->cbo->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), w->cbo);
    EXPECT_EQ(w->grid()->currentRow(), 1);
    EXPECT_EQ(w->grid()->currentColumn(), colItemCode);
    EXPECT_FALSE(w->voucher().Changed);
}
