// A cash service receipt entered from a sale: the receipt takes the sale's date, party and mode,
// its save hands its totals to the sale, the sale keeps it, the day's cash counts it once, and
// deleting the sale deletes it with its postings.
#include "sales/SalesWindowFixture.h"

#include "books/window/WindowKit.h"
#include "platform/Dialogs.h"
#include "service/window/frmService.h"
#include "shell/explorer/DaySummary.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

using namespace salestest;

class ServiceFromSaleTest : public SalesWindowDbTest {
protected:
    void SetUp() override
    {
        SalesWindowDbTest::SetUp();
        if (IsSkipped())
            return;
        service::registerWindows();
        sd::DialogSink sink;
        sink.inputBox = [](const QString&, const QString& def) { return std::optional<QString>(def); };
        previous_ = sd::setDialogSink(sink);
    }
    void TearDown() override
    {
        sd::setDialogSink(previous_);
        SalesWindowDbTest::TearDown();
    }
    static frmService* serviceWindow()
    {
        for (QWidget* t : QApplication::allWidgets())
            if (auto* s = qobject_cast<frmService*>(t); s && s->isVisible())
                return s;
        return nullptr;
    }
    static void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), k, m);
    }
    void line(const QString& code, const QString& qty)
    {
        typeCell(code);
        if (at().y() == sales::colMRP)
            QTest::keyClick(editor(), Qt::Key_Return);
        typeCell(qty);
    }

private:
    sd::DialogSink previous_;
};
SD_DB_TEST_SUITE(ServiceFromSaleTest);

TEST_P(ServiceFromSaleTest, TheReceiptGoesIntoTheSaleStaysWithItAndGoesWithIt)
{
    open();
    w->grid()->setCurrentCell(0, 1);
    line("B2", "2");
    ASSERT_EQ(w->findChild<QLabel*>("txtBalance")->text(), "100.00");
    w->findChild<QPushButton*>("cmdService")->click();
    QPointer<frmService> s = serviceWindow();
    ASSERT_TRUE(s);
    QApplication::setActiveWindow(s);
    // A new receipt of the sale: its date (not to be changed), party and mode; nothing to delete.
    EXPECT_EQ(s->dtpVchDate->date(), w->bill().VchDate);
    EXPECT_FALSE(s->dtpVchDate->isEnabled());
    EXPECT_FALSE(s->cmdcancel->isEnabled());
    EXPECT_EQ(s->txtParty->text(), w->findChild<QLineEdit*>("txtParty")->text());
    EXPECT_EQ(s->txtParty->property("Tag").toLongLong(), w->bill().PartyID);
    EXPECT_EQ(s->cboMOP->currentText(), "Cash");
    QTest::qWait(0);
    EXPECT_EQ(QApplication::focusWidget(), s->txtParty);  // entry starts at the party

    s->msg->setFocus();
    s->msg->setCurrentCell(0, frmService::colService);
    for (const char* amount : {"100", "50"}) {
        QTest::keyClicks(s->cbo->lineEdit(), "Repair");
        key(Qt::Key_Right, Qt::AltModifier);
        key(Qt::Key_Right, Qt::AltModifier);
        QTest::keyClicks(s->txtfloat, amount);
        key(Qt::Key_Return);
    }
    EXPECT_EQ(s->txtNetBalance->text(), "165.30");
    key(Qt::Key_F5);
    EXPECT_TRUE(!s || !s->isVisible());

    // The sale holds it: the button shows it, the bill adds gross, tax and cess.
    EXPECT_EQ(w->bill().ServiceRefID, 1);
    EXPECT_EQ(w->findChild<QPushButton*>("cmdService")->palette().color(QPalette::Button), books::ui::kReportedBack);
    EXPECT_EQ(w->findChild<QLabel*>("txtBalance")->text(), "265.30");
    QTest::keyClick(w, Qt::Key_F5);
    const qint64 sale = db().scalar("SELECT InvId FROM tblSales").toLongLong();
    ASSERT_GT(sale, 0);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblService WHERE SalesRefID = ?", {sale}), 2);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT BillAmt FROM tblSales").toDouble(), 265.30);
    // The day's cash counts the receipt once, whatever its lines.
    const shell::DaySummary day = shell::ComputeDaySummary(db(), w->bill().VchDate, "#0.00");
    ASSERT_TRUE(day.figures[shell::ServiceReceipt]);
    EXPECT_DOUBLE_EQ(*day.figures[shell::ServiceReceipt], 165.30);

    // Deleted with the sale on Yes: the receipt and its postings go in the sale's unit.
    delete w;
    w = qobject_cast<frmEasySales*>(sd::openRegisteredWindow({"frmEasySales", "Sales", true, sale}));
    ASSERT_TRUE(w);
    w->show();
    QApplication::setActiveWindow(w);
    QPointer<frmEasySales> bill = w;
    msgs().answers = {sd::MsgResult::Yes, sd::MsgResult::Yes};
    QTest::keyClick(w, Qt::Key_F7, Qt::ShiftModifier);
    EXPECT_TRUE(msgs().saw("A Service voucher is connected to this voucher"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return bill.isNull() || !bill->isVisible(); }, 30000));
    if (bill.isNull())
        w = nullptr;
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 0);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblService"), 0);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher WHERE TrType = 'ServiceReceipt'"), 0);
}
