// What F5 does once the bill is committed: cash desk, drawer, printing as the voucher type says,
// the sale SMS, the last-bill figures and the new bill, driven from the keyboard.

#include "SalesWindowFixture.h"

#include "core/AppState.h"
#include "core/messaging/Sms.h"
#include "core/print/BillPrintRecord.h"
#include "core/print/PrintService.h"
#include "platform/RawPrinter.h"
#include "platform/Registry.h"
#include "printing/graphical/frmWindowsPrint.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <stdexcept>

namespace {

using namespace salestest;

struct RawJob {
    QString printer, name;
    QByteArray bytes;
};

// Puts recorders in place of the print handler and the raw printer, so a test can press F5 in a
// sales window and then read events, jobs and raw to see what followed the save.
class SalesAfterSaveTest : public SalesWindowDbTest {
protected:
    void SetUp() override
    {
        SalesWindowDbTest::SetUp();
        if (IsSkipped())
            return;
        // The handler that was set is kept for TearDown. The throw comes before anything is noted,
        // so a failed print leaves jobs empty. The bill number is taken at the moment of printing,
        // because the print record may hold another bill once the new one starts.
        previous = sd::print::setHandler([this](const sd::print::PrintJob& j) {
            if (throwOnPrint)
                throw std::runtime_error("paper jam");
            events << "print";
            jobs.push_back(j);
            printedNo << BillPrintRecord.InvNo;
            return true;
        });
        sd::rawprint::Capture c;
        c.printers = {"Counter"};
        c.defaultPrinter = "Counter";
        c.onJob = [this](const QString& p, const QString& n, const QByteArray& b) { raw.push_back({p, n, b}); };
        previousCapture = sd::rawprint::setCapture(c);
    }
    void TearDown() override
    {
        // Both lambdas hold this fixture's address, so they must be taken out before it goes away.
        sd::rawprint::setCapture(previousCapture);
        sd::print::setHandler(std::move(previous));
        SalesWindowDbTest::TearDown();
    }
    // Appends the token to the settings of all voucher types, as the UPDATE has no WHERE. The
    // tests call it before twoLineBill opens the window.
    void enable(const QString& token) { db().exec("UPDATE tblVchType SET GeneralSettings = GeneralSettings || ?", {token + ";"}); }
    void typeItem(const QString& code, const QString& qty)
    {
        typeCell(code);
        // After the code the cursor may stop at the MRP first; Return takes it on to the quantity.
        if (at().y() == sales::colMRP)
            QTest::keyClick(editor(), Qt::Key_Return);
        ASSERT_EQ(at().y(), sales::colQty);
        typeCell(qty);
    }
    // A 2-line bill of 350.00 on a fresh window of the type as set.
    void twoLineBill()
    {
        open();
        w->grid()->setCurrentCell(0, 1);
        typeItem("A1", "2");
        QTest::keyClick(editor(), Qt::Key_Return);
        typeItem("B2", "3");
        ASSERT_EQ(w->findChild<QLabel*>("txtBalance")->text(), "350.00");
    }
    void f5(Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        // The key goes to the cell editor when one is open, as the cashier's would, and to the
        // window otherwise.
        QTest::keyClick(editor() ? static_cast<QWidget*>(editor()) : static_cast<QWidget*>(w), Qt::Key_F5, m);
    }
    // The next modal dialog (the cash desk) is noted and closed as the cashier would.
    void closeNextModal()
    {
        // Must be called before f5: a modal dialog holds up the key press until it is closed, and
        // this timer fires inside the dialog's own event loop. With no modal dialog open it does
        // nothing.
        QTimer::singleShot(0, [this] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                events << d->objectName();
                d->reject();
            }
        });
    }
    QString label(const char* name) const { return w->findChild<QLabel*>(name)->text(); }
    QString setting(const QString& key) const { return sd::registry::GetSetting(AppState.gstrAppExeName, "Settings", key); }
    int bills() { return count(db(), "SELECT COUNT(*) FROM tblSales"); }
    // The window shows a new empty bill with the next number.
    void expectNewBill(const QString& number)
    {
        EXPECT_EQ(w->bill().msg.lineCount(), 0);
        EXPECT_EQ(w->findChild<QLineEdit*>("txtVchNo")->text(), number);
    }

    sd::print::PrintHandler previous;
    std::optional<sd::rawprint::Capture> previousCapture;
    std::vector<sd::print::PrintJob> jobs;
    std::vector<RawJob> raw;
    // Dialogs and prints share the events list, so their order can be checked.
    QStringList events, printedNo;
    bool throwOnPrint = false;
};
SD_DB_TEST_SUITE(SalesAfterSaveTest);

TEST_P(SalesAfterSaveTest, CashBillGoesToTheCashDeskThenPrintsThenANewBillStarts)
{
    enable("BLNCASHDESK");
    enable("BLNPRINTIMMEDIATELY");
    twoLineBill();
    closeNextModal();
    f5();
    // The dialog was closed with reject, yet the print follows: closing the cash desk does not
    // hold up the rest of the steps.
    EXPECT_EQ(events, QStringList({"frmCashDesk", "print"}));
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_TRUE(jobs[0].printNow);
    EXPECT_FALSE(jobs[0].preview);
    EXPECT_EQ(printedNo, QStringList({"1"})) << "the saved bill is printed, not the new one";
    EXPECT_EQ(bills(), 1);
    expectNewBill("2");
    EXPECT_EQ(label("lblLastbill"), "Prev InvNo : 1, Prev Bill Amount : 350.00");
    EXPECT_EQ(label("lblBalanceInfo"), "InvNo : 1           Amount : 350.00");
    EXPECT_EQ(setting("BalanceInfo"), "InvNo : 1           Amount : 350.00");
    EXPECT_TRUE(raw.empty()) << "no drawer pulse unless the type asks for it";
}

TEST_P(SalesAfterSaveTest, ConfirmationDecidesThePrintAndTheNextCodeTypedLandsInTheItemCell)
{
    enable("BLNPRINTIMMEDIATELY");
    enable("BLNPRINTCONFIRMATION");
    const struct {
        sd::MsgResult answer;
        size_t printed;
    } cases[] = {{sd::MsgResult::Yes, 1}, {sd::MsgResult::No, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printed);
        // Both rounds share the fixture, so the first round's job and messages must not count in
        // the second.
        jobs.clear();
        msgs().clear();
        twoLineBill();
        // Queued before F5, because the question is asked and answered while the key press is
        // still being handled.
        msgs().answers.push_back(c.answer);
        f5();
        EXPECT_TRUE(msgs().saw("Do you like to print bill."));
        EXPECT_EQ(jobs.size(), c.printed);
        EXPECT_EQ(w->bill().msg.lineCount(), 0) << "a new bill either way";
        // The cursor waits where the next bill starts: a code typed at once is that bill's first item.
        const QDate date = w->findChild<QDateEdit*>("dtpVchDate")->date();
        // The code is sent to whatever has the focus, not to editor(). If the focus were left in
        // the date box, the digits would change the date compared below.
        ASSERT_TRUE(QApplication::focusWidget());
        QTest::keyClicks(QApplication::focusWidget(), "1005");
        ASSERT_TRUE(editor());
        EXPECT_EQ(editor(), QApplication::focusWidget());
        EXPECT_EQ(editor()->text(), "1005");
        EXPECT_EQ(at(), QPoint(0, 1));
        EXPECT_EQ(w->findChild<QDateEdit*>("dtpVchDate")->date(), date);
    }
    // The answer decides the print only: both bills are saved.
    EXPECT_EQ(bills(), 2);
}

TEST_P(SalesAfterSaveTest, DrawerPulsesGoRawToTheDefaultPrinter)
{
    enable("BLNOPENCASHDRAWER");
    twoLineBill();
    f5();
    ASSERT_EQ(raw.size(), 2u);
    EXPECT_EQ(raw[0].printer, "Counter");
    // The length is given because the third byte is zero and would end the text early.
    EXPECT_EQ(raw[0].bytes, QByteArray("\x1b\x70\x00\x19\xfa", 5));
    EXPECT_EQ(raw[1].bytes, QByteArray("\x1b\x70\x30\x37\xf8", 5));
    EXPECT_TRUE(jobs.empty());
}

TEST_P(SalesAfterSaveTest, ShiftF5OnAPreviewTypePrintsThenCloses)
{
    enable("BLNSHOWPREVIEW");
    twoLineBill();
    // Turns null if the window is deleted, so the check below does not touch a dead window.
    QPointer<frmEasySales> saved = w;
    f5(Qt::ShiftModifier);
    // Gives up the fixture's pointer, which may soon dangle; the wait lets events still queued, a
    // deferred delete among them, run.
    w = nullptr;
    QTest::qWait(0);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_TRUE(jobs[0].preview);
    EXPECT_EQ(bills(), 1);
    EXPECT_TRUE(saved.isNull() || !saved->isVisible()) << "the window closed after printing";
    // Removes a window that was only hidden; on null it does nothing.
    delete saved;
}

TEST_P(SalesAfterSaveTest, AFailingPrintLeavesOneSavedBillAndANewBill)
{
    enable("BLNPRINTIMMEDIATELY");
    // The handler will throw after the bill is committed, so the bill must stay and the failure
    // must end as a message.
    throwOnPrint = true;
    twoLineBill();
    f5();
    EXPECT_EQ(bills(), 1);
    EXPECT_TRUE(msgs().saw("paper jam"));
    expectNewBill("2");
    // F5 on the new, empty bill saves nothing twice.
    f5();
    EXPECT_EQ(bills(), 1);
}

TEST_P(SalesAfterSaveTest, CreditBillSendsTheSaleSmsWithBothBalancesAndClearsBalanceInfo)
{
    db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID, MobileNo) VALUES (300, 'RAVI', 'RAVI', 10, '9847012345')");
    AppState.gblnSMS = true;
    // Values left from earlier, so that the empty strings at the end show that a credit bill
    // clears them.
    sd::registry::SaveSetting(AppState.gstrAppExeName, "Settings", "BalanceInfo", "old");
    sd::registry::SaveSetting(AppState.gstrAppExeName, "Settings", "CashDesk", "old");
    struct Sent {
        SMSTagData data;
        qint64 ledger;
        QString scenario;
    };
    std::vector<Sent> sent;
    auto before = mdlSMS::SetSender([&](const SMSTagData& d, qint64 l, const QString& s, int) {
        sent.push_back({d, l, s});
        return QString();
    });
    // Two credit bills of 350.00: the second message must give 350.00 as the balance before and
    // 700.00 after.
    for (int n = 0; n < 2; ++n) {
        twoLineBill();
        auto* party = w->findChild<QLineEdit*>("txtParty");
        party->setText("RAVI");
        // setText moves no focus, so the event is sent by hand; on it the window looks the party
        // up, and PartyID becomes 300.
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(party, &out);
        ASSERT_EQ(w->bill().PartyID, 300);
        w->findChild<QComboBox*>("cboMOP")->setCurrentIndex(sales::MopCredit);
        w->grid()->setCurrentCell(0, 1);
        f5();
    }
    // Put back before the checks, because the lambda writes to the local sent.
    mdlSMS::SetSender(std::move(before));
    AppState.gblnSMS = false;
    ASSERT_EQ(bills(), 2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].scenario, "Send SMS On Making  Sale");
    EXPECT_EQ(sent[1].ledger, 300);
    EXPECT_EQ(sent[1].data.BillNo, "2");
    EXPECT_EQ(sent[1].data.Amount, "350.00");
    EXPECT_EQ(sent[1].data.MobileNo, "9847012345");
    EXPECT_EQ(sent[1].data.MOP, "Credit");
    EXPECT_EQ(sent[1].data.PrevBalance, "350.00") << "the first bill only";
    EXPECT_EQ(sent[1].data.CurBalance, "700.00");
    EXPECT_EQ(setting("BalanceInfo"), "");
    EXPECT_EQ(setting("CashDesk"), "");
    EXPECT_EQ(label("lblBalanceInfo"), "");
}

TEST_P(SalesAfterSaveTest, YesToThePrintQuestionSendsTheThermalReceiptRawThenANewBill)
{
    enable("BLNPRINTIMMEDIATELY");
    enable("BLNPRINTCONFIRMATION");
    // Drops the recording handler so that the print engines do the work; the raw capture stays and
    // receives their bytes.
    sd::print::setHandler({});
    printing::InstallPrintEngines();
    twoLineBill();
    auto* scheme = w->findChild<QComboBox*>("cboInvScheme");
    const int retail = scheme->findText("RETAIL -FAST");
    ASSERT_GE(retail, 0);
    scheme->setCurrentIndex(retail);
    ASSERT_EQ(scheme->currentData().toInt(), 1) << "a text-mode scheme";
    msgs().answers.push_back(sd::MsgResult::Yes);
    f5();
    EXPECT_TRUE(msgs().saw("Do you like to print bill."));
    ASSERT_EQ(raw.size(), 1u);
    EXPECT_EQ(raw[0].printer, "Counter");
    EXPECT_EQ(raw[0].name, "SDBill");
    const QByteArray& b = raw[0].bytes;
    EXPECT_TRUE(b.startsWith(QByteArray("\x1b\x40\x1b\x21\x08", 5))) << b.toHex().constData();
    EXPECT_TRUE(b.contains("Inv No:1 ")) << b.constData();
    EXPECT_TRUE(b.contains("A1 name")) << b.constData();
    EXPECT_TRUE(b.contains("350.00")) << b.constData();
    EXPECT_TRUE(b.endsWith(QByteArray("\x1b\x69\x1b\x70\x20\x30\x48\x48", 8)));
    EXPECT_EQ(bills(), 1);
    expectNewBill("2");
}

}  // namespace
