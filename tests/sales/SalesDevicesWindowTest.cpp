/*
 * Works the sales window by keyboard with a pseudo-terminal as its pole display or scale. Port
 * name and voucher type switches are stored before open(), since the window connects its devices
 * from them.
 */
#include "PtyDevice.h"
#include "SalesWindowFixture.h"

#include "core/Helpers.h"
#include "core/Settings.h"
#include "sales/engine/PoleDisplay.h"
#include "sales/engine/WeighingScale.h"

#include <QLabel>

namespace {

using namespace salestest;

class SalesDevicesWindowTest : public SalesWindowDbTest {
protected:
    // The pole port does not belong to the window, so it is closed separately.
    void TearDown() override
    {
        sales::pole::close();
        SalesWindowDbTest::TearDown();
    }
    // The token is added to the semicolon-separated list, so several calls add up. It must run
    // before open().
    void enable(const QString& token) { db().exec("UPDATE tblVchType SET GeneralSettings = GeneralSettings || ?", {token + ";"}); }
    // Enter through the item's cells up to the quantity.
    void toQuantity()
    {
        typeCell("A1");
        // The limit of four keys lets a changed cell order fail at the assertion below instead of
        // looping on.
        for (int i = 0; i < 4 && at().y() != sales::colQty; ++i)
            QTest::keyClick(editor(), Qt::Key_Return);
        ASSERT_EQ(at().y(), sales::colQty);
    }
    Pty pty;
};

TEST_P(SalesDevicesWindowTest, ThePoleShowsWelcomeRunningAmountAndTheSavedBill)
{
    mdlMain::SystemSetting("PORTNAME", true, pty.slaveName);
    mdlMain::SystemSetting("WelcomeNote", true, "  Hello  ");
    enable("blnEnablePoleDisplay");
    open();
    EXPECT_EQ(pty.read(7), "\r\nHello") << "the trimmed welcome note";
    toQuantity();
    typeCell("2");
    const QByteArray running = pty.read(200, 500);
    EXPECT_TRUE(running.contains("BillAmt ")) << running.constData();
    const QString amount = w->findChild<QLabel*>("txtBalance")->text();
    // The pole may have been written to more than once, so only the end is compared.
    EXPECT_TRUE(running.endsWith(amount.toLatin1())) << running.constData();

    const QString number = w->bill().VchNo;
    ASSERT_TRUE(w->SaveupdateTrans());
    const QByteArray after = pty.read(400, 500);
    const QByteArray expected = "\r\n" + (mdlMain::AlignTextLines("InvNo : " + number, 20, 2) +
                                          mdlMain::AlignTextLines("BillAmt : " + amount, 20, 2))
                                             .toLatin1();
    EXPECT_TRUE(after.endsWith(expected)) << after.constData();
}

TEST_P(SalesDevicesWindowTest, TheQuantityCellTakesTheScalesWeight)
{
    mdlMain::SystemSetting("PORTNAME_W", true, pty.slaveName);
    enable("blnEnableWeighitReading");
    enable("blnEnableWeighingmachine");
    open();
    ASSERT_TRUE(w->scale() && w->scale()->isOpen());
    // The weight is sent before the cursor gets to the quantity, so it waits in the port until
    // that cell asks for it.
    pty.write("+0.750K\r\n");
    toQuantity();
    ASSERT_TRUE(editor());
    EXPECT_EQ(editor()->text(), "0.750");
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_EQ(w->bill().msg.num(1, sales::colQty), 0.75);
    EXPECT_FALSE(w->scale()->scanWaiting());
}

SD_DB_TEST_SUITE(SalesDevicesWindowTest);

}  // namespace
