// The enquiry window as a user meets it: an enquiry typed from the keyboard with its items from the
// picker, saved and the next one waiting; a stored one stepped to, refreshed and looked at once a
// sale took it over; letters kept out of its number boxes; the Edit Window's delete.
#include "EnquiryFixture.h"

#include "core/grid/GridCellEditor.h"
#include "core/ui/WindowRegistry.h"
#include "sales/SalesFixture.h"
#include "sales/window/frmEasySales.h"
#include "service/window/frmEnquiry.h"
#include "service/window/frmService.h"
#include "shell/pickers/frmSubWindow.h"
#include "support/Notices.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace enquirytest;

namespace {

class EnquiryWindowTest : public EnquiryDbTest {
protected:
    void SetUp() override
    {
        EnquiryDbTest::SetUp();
        if (IsSkipped())
            return;
        service::registerWindows();
    }
    void TearDown() override
    {
        for (const QPointer<QWidget>& w : std::as_const(windows))
            delete w.data();
        frmSubWindow::destroy();
        EnquiryDbTest::TearDown();
    }
    frmEnquiry* open(qint64 id = 0)
    {
        auto* w = qobject_cast<frmEnquiry*>(sd::openRegisteredWindow({"frmEnquiry", QString(), id > 0, id}));
        if (!w)
            return nullptr;
        windows << w;
        w->show();
        QApplication::setActiveWindow(w);
        QTest::qWait(0);
        return w;
    }
    static QString cell(const QTableWidget* g, int row, int col)
    {
        const QTableWidgetItem* it = g->item(row, col);
        return it ? it->text() : QString();
    }
    qint64 saved(service::Enquiry e)
    {
        EXPECT_EQ(save(e), service::EnquirySave::Result::Saved);
        return e.EnqID;
    }
    QList<QPointer<QWidget>> windows;
};
SD_DB_TEST_SUITE(EnquiryWindowTest);

TEST_P(EnquiryWindowTest, AnEnquiryTypedWithItemsFromThePickerIsSavedAndTheNextWaits)
{
    sdtest::Notices notices;
    frmEnquiry* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Enquiry Form");
    EXPECT_EQ(w->txtEnquiryNo->text(), "1");
    EXPECT_FALSE(w->txtEnquiryNo->isEnabled());
    EXPECT_FALSE(w->msgFollowUp->isVisible());  // a new enquiry asks only for its next follow-up date
    EXPECT_EQ(w->cboProfession->currentText(), "<UNKNOWN>");
    EXPECT_EQ(w->cboStatus->currentText(), "Active");

    QTest::keyClicks(w->txtCustomerName, "MEERA");
    QTest::keyClicks(w->txtMobilePhoneNUmbers, "98470 12345");
    w->txtEmail->setFocus();
    QTest::keyClicks(w->txtEmail, "  meera@example.in");
    w->cboStatus->setCurrentText("To Be Processed");

    GridCellEditor::WaitInCell(w->msgItems, 0, frmEnquiry::icCode);
    for (int row : {0, 1}) {
        SCOPED_TRACE(row);
        ASSERT_EQ(GridCellEditor::ShownEditor(w->msgItems), w->cbo);
        QTest::keyClick(w->cbo, row == 0 ? Qt::Key_A : Qt::Key_F);
        frmSubWindow& p = frmSubWindow::instance();
        ASSERT_TRUE(p.isVisible());
        EXPECT_EQ(p.txtItem->text(), row == 0 ? "A" : "F");  // the picker already searches what was typed
        EXPECT_TRUE(QTest::qWaitFor([&p] { return !p.Timer1->isActive(); }, 30000));
        QTest::keyClick(p.txtItem, Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([w, row] { return !cell(w->msgItems, row, frmEnquiry::icName).isEmpty(); }, 5000));
        EXPECT_TRUE(cell(w->msgItems, row, frmEnquiry::icQty).isEmpty());  // the quantity is the user's
        QTest::keyClicks(QApplication::focusWidget(), "2");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // on to the rate
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // and the next line's code
    }
    EXPECT_EQ(cell(w->msgItems, 0, frmEnquiry::icCode), "A-PHONE");
    EXPECT_EQ(cell(w->msgItems, 0, frmEnquiry::icName), "Android phone");
    EXPECT_EQ(cell(w->msgItems, 0, frmEnquiry::icRate), "12000.00");
    EXPECT_EQ(cell(w->msgItems, 1, frmEnquiry::icCode), "FRIDGE");

    // Enter on the empty line leaves the items for the next follow-up date.
    ASSERT_EQ(QApplication::focusWidget(), w->cbo);
    QTest::keyClick(w->cbo, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->dtpNextFollowUpDate);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    ASSERT_EQ(counted(db(), "SELECT COUNT(*) FROM tblEnquiry"), 1) << msgs().last().toStdString();
    const auto h = db().first("SELECT * FROM tblEnquiry");
    EXPECT_EQ(h->text("CustomerName"), "MEERA");
    EXPECT_EQ(h->text("Emailid"), "meera@example.in");
    EXPECT_EQ(h->text("Status"), "To Be Processed");
    const auto items = db().rows("SELECT ItemID, Qty, Rate, SlNo FROM tblEnquiryItem ORDER BY SlNo");
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].id("ItemID"), 41);
    EXPECT_DOUBLE_EQ(items[0].num("Qty"), 2);
    EXPECT_DOUBLE_EQ(items[0].num("Rate"), 12000);
    EXPECT_EQ(items[1].id("SlNo"), 2);
    EXPECT_TRUE(notices.seen.join(' ').contains("Enquiry 1 saved")) << notices.seen.join('|').toStdString();

    // The next enquiry waits, empty, where entry starts.
    EXPECT_EQ(w->txtEnquiryNo->text(), "2");
    EXPECT_TRUE(w->txtCustomerName->text().isEmpty());
    EXPECT_TRUE(cell(w->msgItems, 0, frmEnquiry::icCode).isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), w->txtCustomerName);
}

TEST_P(EnquiryWindowTest, AStoredEnquiryIsSteppedToRefreshedAndFrozenOnceASaleTookItOver)
{
    db().exec("INSERT INTO tblEmployeeMaster (EmpID, EmpCode, EmpName, active) VALUES (4, 'BINU', 'Binu', 1)");
    service::Enquiry e = enquiry();
    const qint64 first = saved(e);
    e = enquiry();
    e.SalesManID = 4;
    e.CustomerName = QStringLiteral("RAVI");
    const qint64 second = saved(e);

    frmEnquiry* w = open(second);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->txtCustomerName->text(), "RAVI");
    EXPECT_TRUE(w->txtEnquiryNo->isEnabled());
    EXPECT_EQ(w->cboSalesMan->currentText(), "BINU");
    // The stored follow-up, one prepared for the next follow-up date, and an empty line.
    EXPECT_TRUE(w->msgFollowUp->isVisible());
    ASSERT_EQ(w->msgFollowUp->rowCount(), 3);
    EXPECT_EQ(cell(w->msgFollowUp, 0, frmEnquiry::fcDate), "12-Feb-2027");
    EXPECT_EQ(cell(w->msgFollowUp, 1, frmEnquiry::fcDate), "12-Feb-2027");
    EXPECT_TRUE(cell(w->msgFollowUp, 1, frmEnquiry::fcStaff).isEmpty());

    w->cmdREfresh->click();
    EXPECT_EQ(w->cboSalesMan->currentIndex(), 0);
    EXPECT_EQ(w->cboAgent->currentIndex(), 0);
    EXPECT_EQ(w->cboStaff->currentIndex(), 0);

    w->UpDInvoiceUp->click();  // nothing was changed by hand: no question
    EXPECT_EQ(w->enquiry().EnqID, first);
    EXPECT_EQ(w->txtCustomerName->text(), "MEERA");
    w->UpDInvoiceUp->click();
    EXPECT_FALSE(w->enquiry().EditMode);
    EXPECT_EQ(w->txtEnquiryNo->text(), "3");

    db().exec("UPDATE tblEnquiry SET ProcessedToSales = 1 WHERE EnqID = ?", {first});
    msgs().messages.clear();
    w->LoadWindow(true, first);
    EXPECT_FALSE(w->cmdSave->isEnabled());
    EXPECT_EQ(msgs().last(), service::kProcessedText);
    QTest::keyClick(w->txtRemarks, Qt::Key_F5);  // nothing saved, nothing asked
    EXPECT_EQ(msgs().messages.size(), 1u);
}

TEST_P(EnquiryWindowTest, NumberBoxesRefuseLettersAndTextsRoundTrip)
{
    frmEnquiry* w = open();
    ASSERT_TRUE(w);
    for (QLineEdit* box : {w->txtLoanAmount, w->txtOldAsset, w->txtPurchasePeriod}) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->setFocus();
        QTest::keyClicks(box, "1a2.5x");
        EXPECT_EQ(box->text(), "12.5");
    }
    GridCellEditor::WaitInCell(w->msgItems, 0, frmEnquiry::icQty);
    ASSERT_EQ(GridCellEditor::ShownEditor(w->msgItems), w->txtfloat);
    QTest::keyClicks(w->txtfloat, "3b");
    EXPECT_EQ(w->txtfloat->text(), "3");

    // Quotes, "%" and other scripts come back as typed.
    const QString texts[] = {QStringLiteral("O'Neil \"Rose\""), QStringLiteral("100% off"),
                             QStringLiteral("\u0BAE\u0BC0\u0BB0\u0BBE")};
    service::Enquiry e = enquiry();
    e.CustomerName = texts[0];
    e.CustAddress = texts[1];
    e.Remarks = texts[2];
    e.Business = texts[1];
    const qint64 id = saved(e);
    w->LoadWindow(true, id);
    EXPECT_EQ(w->txtCustomerName->text(), texts[0]);
    EXPECT_EQ(w->txtAddress->text(), texts[1]);
    EXPECT_EQ(w->txtRemarks->text(), texts[2]);
    EXPECT_EQ(w->cboBusiness->currentText(), texts[1]);
}

TEST_P(EnquiryWindowTest, AnEnquirySavedAsTheWindowLeavesItIsMadeIntoABill)
{
    sales::registerWindows();
    db().exec("UPDATE tblVchType SET GeneralSettings = REPLACE(REPLACE(GeneralSettings, 'BLNPRINTIMMEDIATELY;', ''), "
              "'BLNPRINTCONFIRMATION;', '')");
    salestest::receive(db(), 41, 5);
    // Saved with the window's first status, "Active".
    service::Enquiry e = enquiry({{41, "1"}}, QStringLiteral("Active"));
    e.CustAddress = QStringLiteral("CHURCH ST");
    e.LandPhone = QStringLiteral("0471 2229847");
    e.MObilePhone = QStringLiteral("7000003");
    const qint64 id = saved(e);

    // The sales window's Advanced tab offers none yet, and says what to set.
    auto* sale = qobject_cast<frmEasySales*>(sd::openRegisteredWindow({"frmEasySales", "Sales"}));
    ASSERT_TRUE(sale);
    windows << sale;
    sale->show();
    QApplication::setActiveWindow(sale);
    QTest::qWait(0);
    auto* refresh = sale->findChild<QPushButton*>("cmdRefreshEnquiry");
    auto* listed = sale->findChild<QListWidget*>("lstSalesEnquiry");
    ASSERT_TRUE(refresh && listed);
    refresh->click();
    EXPECT_EQ(listed->count(), 0);
    EXPECT_TRUE(msgs().saw("Status is set to \"To Be Processed\" in the Enquiry Form")) << msgs().last().toStdString();

    // Reopened from a new enquiry with PageUp: its rates as entered, its planned follow-up by nobody.
    frmEnquiry* w = open();
    ASSERT_TRUE(w);
    w->txtCustomerName->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
    ASSERT_EQ(w->enquiry().EnqID, id);
    EXPECT_EQ(cell(w->msgItems, 0, frmEnquiry::icRate), "12000.00");
    EXPECT_EQ(cell(w->msgFollowUp, 0, frmEnquiry::fcDate), "12-Feb-2027");
    EXPECT_EQ(cell(w->msgFollowUp, 0, frmEnquiry::fcStaff), "");
    w->cboStatus->setFocus();
    w->cboStatus->setCurrentIndex(w->cboStatus->findText("To Be Processed"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    ASSERT_EQ(db().scalar("SELECT Status FROM tblEnquiry WHERE EnqID = ?", {id}).toString(), "To Be Processed");

    // Now it is offered; ticked, it fills the bill.
    QApplication::setActiveWindow(sale);
    refresh->click();
    ASSERT_EQ(listed->count(), 1);
    listed->setFocus();
    listed->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(sale->bill().Party, "MEERA");
    // Address, land phone and mobile each on their own line, as the bill prints a party's address.
    EXPECT_EQ(sale->bill().PartyAddress, "CHURCH ST\r\n0471 2229847\r\n7000003");
    EXPECT_EQ(sale->findChild<QLabel*>("txtPartyAddress")->text(), sale->bill().PartyAddress);
    // The first line (the grid's first row) shows its item code at once, in its cell and in an
    // editor the cursor enters.
    const int code = sale->bill().msg.colItemCode;
    QTableWidget* grid = sale->grid();
    ASSERT_TRUE(grid->item(0, code));
    EXPECT_EQ(grid->item(0, code)->text(), "A-PHONE");
    grid->setFocus();
    grid->setCurrentCell(0, code);
    if (auto* editor = qobject_cast<QLineEdit*>(GridCellEditor::ShownEditor(grid))) {
        EXPECT_EQ(editor->text(), "A-PHONE");
    }
    EXPECT_EQ(grid->item(0, code)->text(), "A-PHONE");

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    EXPECT_EQ(counted(db(), "SELECT COUNT(*) FROM tblSales WHERE Party = 'MEERA'"), 1) << msgs().last().toStdString();
    EXPECT_EQ(counted(db(), "SELECT ProcessedToSales FROM tblEnquiry WHERE EnqID = ?", {id}), 1);
}

TEST_P(EnquiryWindowTest, TheEditWindowDeletesAnEnquiryWithItsLines)
{
    const qint64 id = saved(enquiry());
    ASSERT_EQ(counted(db(), "SELECT COUNT(*) FROM tblEnquiryItem"), 2);
    msgs().answers = {sd::MsgResult::Yes};
    EXPECT_EQ(sd::deleteVoucher({"frmEnquiry", QString(), true, id}), sd::DeleteOutcome::Deleted);
    EXPECT_EQ(msgs().messages.front().text, "Are you sure to delete this Sales enquiry");
    EXPECT_EQ(counted(db(), "SELECT (SELECT COUNT(*) FROM tblEnquiry) + (SELECT COUNT(*) FROM tblEnquiryItem) + "
                            "(SELECT COUNT(*) FROM tblEnquiryDetails)"),
              0);
}

}  // namespace
