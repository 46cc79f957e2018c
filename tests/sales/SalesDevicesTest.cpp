/*
 * Runs the selling code that deals with serial devices: port settings, the pole display, the
 * weighing scale and the bill labels a scale prints. The plain tests feed text to functions that
 * need no database. The others run on a database fixture with a pseudo-terminal in the device's
 * place: the test stores the port name as a system setting, lets the engine open that port, then
 * reads or writes the other end. Settings must be stored before the open, which takes them from
 * there. Messages meant for the tray are caught in a list the tests can check.
 */
#include "PtyDevice.h"
#include "SalesFixture.h"
#include "core/Figures.h"

#include "core/Helpers.h"
#include "core/Settings.h"
#include "platform/SerialPorts.h"
#include "platform/Tray.h"
#include "sales/engine/PoleDisplay.h"
#include "sales/engine/WeighingScale.h"

#include <QElapsedTimer>
#include <QTimer>

namespace {

using namespace salestest;

TEST(SerialSettingsTest, IndexesGiveTheSettingsTextAndPortNames)
{
    // Each index is looked up on its own: parity 0, 1, 2 and 4 give e, o, n and s, and data bits
    // are the index plus 5. So {1, 5, 2} is odd parity, 38400 baud and 7 bits. Stop bits have no
    // index and come out as 1.
    struct Case {
        int parity, baud, bits;
        QString text;
    } cases[] = {{2, 3, 3, "9600,n,8,1"}, {1, 5, 2, "38400,o,7,1"}, {0, 7, 0, "115200,e,5,1"},
                 {4, 0, 1, "1200,s,6,1"}, {9, 8, -1, "9600,n,8,1"}};  // outside the tables: defaults
    for (const Case& c : cases)
        EXPECT_EQ(sd::serial::fromIndexes(c.parity, c.baud, c.bits).text(), c.text);
    // COM ports count from 1 and ttyS devices from 0, so com12 becomes ttyS11, in either letter
    // case. A name that is already a device path is only trimmed.
    EXPECT_EQ(sd::serial::deviceName("COM1"), "/dev/ttyS0");
    EXPECT_EQ(sd::serial::deviceName("com12"), "/dev/ttyS11");
    EXPECT_EQ(sd::serial::deviceName(" /dev/ttyUSB0 "), "/dev/ttyUSB0");
}

TEST(ScaleReadingTest, TheQuantityCellTakesTheNextToLastPieceWithoutSignAndUnit)
{
    // The reading is cut at carriage returns and the piece before the last one counts:
    // "+0.750\r\n" gives "+0.750" and "\n", so 0.750 is left once the sign is dropped. With one
    // piece there is nothing to take, and the current quantity 3 stays. A weight of zero counts as
    // no weight and gives 1.
    struct Case {
        QString reading, current;
        bool machine, edit;
        QString expected;
    } cases[] = {
        {"+0.750\r\n", "", true, false, "0.750"},
        {"+1.250k\r", "", true, false, "1.250"},
        {"2.000g\r", "", true, false, "2.000g"},        // another unit letter stays
        {"1.500", "3", true, false, "3"},               // no carriage return: no piece taken
        {"1.500\r", "", false, false, "1"},             // a scale that reads no barcodes: nothing taken
        {"", "", true, false, "1"},                     // nothing came: one piece on a new bill
        {"", "", true, true, ""},                       // ... but not while a bill is edited
        {"0.000\r\n", "", true, false, "1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sales::ScaleQuantityText(c.reading, c.current, c.machine, c.edit), c.expected)
            << c.reading.toStdString();
}

TEST(ScaleBillCodeTest, PatternPartsGiveMachineBillAndDay)
{
    // The pattern cuts the label by lengths, in order: 22, 004, 123, 010125. The machine stays
    // text and keeps its leading zeros, the bill becomes a number, and the last six digits are
    // day, month and two-digit year.
    auto c = sales::ParseScaleBillCode("22004123010125", "22=2,MN=3,BN=3,DT=6");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->machine, "004");
    EXPECT_EQ(c->bill, 123);
    EXPECT_EQ(c->date, QDate(2025, 1, 1));
    // One-letter part names work like the two-letter ones, and the lengths may differ: 21, 03,
    // 0057, 150324.
    c = sales::ParseScaleBillCode("21030057150324", "21=2,M=2,B=4,D=6");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->machine, "03");
    EXPECT_EQ(c->bill, 57);
    EXPECT_EQ(c->date, QDate(2024, 3, 15));
    EXPECT_FALSE(sales::ParseScaleBillCode("2200412301012", "22=2,MN=3,BN=3,DT=6")) << "shorter than the pattern";
    EXPECT_FALSE(sales::ParseScaleBillCode("22004123010125", "22=2,MN=3,BN=3")) << "fewer than four parts";
    // The date part is 320125, day 32 of January, so a label of the right length is still refused.
    EXPECT_FALSE(sales::ParseScaleBillCode("22004123320125", "22=2,MN=3,BN=3,DT=6")) << "no such day";
    // This check trims the text and compares the leading digits with the pattern's first part, so
    // 21 fails against a pattern that starts with 22=2.
    EXPECT_TRUE(sales::IsScaleBillCode(" 22004123010125", "22=2,MN=3,BN=3,DT=6"));
    EXPECT_FALSE(sales::IsScaleBillCode("21004123010125", "22=2,MN=3,BN=3,DT=6"));
    EXPECT_FALSE(sales::IsScaleBillCode("22004123010125", ""));
}

class SalesDevicesTest : public SalesDbTest {
protected:
    // The base fixture is set up first. The hook captures this object, so it must not stay
    // installed after the test; the one it replaces is kept for TearDown.
    void SetUp() override
    {
        SalesDbTest::SetUp();
        Module2::SetTrayDisabled(true);
        previousHook = Module2::SetStatusMessageHook([this](const QString& t) { tray << t; });
    }
    // The pole port is reached through namespace functions and is not owned by the fixture, so it
    // is closed here, or it would stay open into the next test. The rest is undone in the reverse
    // order of SetUp.
    void TearDown() override
    {
        sales::pole::close();
        Module2::SetStatusMessageHook(std::move(previousHook));
        Module2::SetTrayDisabled(false);
        SalesDbTest::TearDown();
    }
    void setting(const QString& key, const QString& value) { mdlMain::SystemSetting(key, true, value); }
    // Status messages in the order they came; tests address them by position.
    QStringList tray;
    Module2::StatusMessageHook previousHook;
};

TEST_P(SalesDevicesTest, PoleDisplayOpensWithTheComputersSettingsAndShowsItsTexts)
{
    Pty pty;
    ASSERT_FALSE(pty.slaveName.isEmpty());
    // The stored values are table indexes, not the settings themselves: 1, 5 and 2 mean odd
    // parity, 38400 baud and 7 data bits.
    setting("PORTNAME", pty.slaveName);
    setting("Parity", "1");
    setting("BITSPERSECOND", "5");
    setting("DataBits", "2");
    ASSERT_TRUE(sales::pole::OpenpoleDisplay("StoreDesk 6.3"));
    // A pseudo-terminal keeps 8 data bits and no parity whatever it is told, so the port's own
    // settings are read for those; the line speed shows on the line itself.
    QSerialPort& port = sales::pole::port();
    EXPECT_EQ(port.baudRate(), 38400);
    EXPECT_EQ(port.parity(), QSerialPort::OddParity);
    EXPECT_EQ(port.dataBits(), QSerialPort::Data7);
    EXPECT_EQ(port.stopBits(), QSerialPort::OneStop);
    EXPECT_EQ(port.flowControl(), QSerialPort::NoFlowControl);
    termios t = pty.settings();
    EXPECT_EQ(cfgetospeed(&t), speed_t(B38400));
    // A text goes out after a carriage return and line feed, so the 13 characters of the welcome
    // make 15 bytes.
    EXPECT_EQ(pty.read(15), "\r\nStoreDesk 6.3");

    sales::pole::WriteToPoleDisplay("", false, "StoreDesk 6.3");
    EXPECT_EQ(pty.read(15), "\r\nStoreDesk 6.3") << "an empty text shows the welcome";
    // The display is treated as two rows of 20 characters. Each part is padded to 20, so the
    // second starts on the second row; with the line break in front that makes 42 bytes.
    const QString both = QString("InvNo : 7").leftJustified(20) + QString("BillAmt : 250.00").leftJustified(20);
    sales::pole::WriteToPoleDisplay(both, false, "StoreDesk 6.3");
    EXPECT_EQ(pty.read(42), "\r\n" + both.toLatin1());
    // With the flag set, 40 blanks go out in place of the line break, enough to overwrite both
    // rows before the new text.
    sales::pole::WriteToPoleDisplay("Hi", true, "StoreDesk 6.3");
    EXPECT_EQ(pty.read(42), QByteArray(40, ' ') + "Hi");
    EXPECT_TRUE(msgs().messages.empty());

    // A later set-up opens the port afresh with the settings as they are then.
    setting("BITSPERSECOND", "1");
    // Baud index 1 is 2400. The port is still open from the first call, so this also shows that
    // opening again does not keep the old speed.
    ASSERT_TRUE(sales::pole::OpenpoleDisplay("Welcome"));
    t = pty.settings();
    EXPECT_EQ(cfgetospeed(&t), speed_t(B2400));
    EXPECT_EQ(pty.read(9), "\r\nWelcome");
}

TEST_P(SalesDevicesTest, AMissingPoleDisplayIsToldAndBillingGoesOn)
{
    setting("PORTNAME", "/dev/storedesk-no-such-pole");
    EXPECT_FALSE(sales::pole::OpenpoleDisplay("StoreDesk 6.3"));
    EXPECT_EQ(msgs().last(), sales::pole::kNotConnected);
    // The message from the failed open is removed, so the single one counted below can only come
    // from the write.
    msgs().clear();
    sales::pole::WriteToPoleDisplay("BillAmt 10", false, "StoreDesk 6.3");
    ASSERT_EQ(msgs().messages.size(), 1u) << "a write to the closed port is told";
    EXPECT_EQ(msgs().messages[0].icon, sd::MsgIcon::Exclamation);
    // The bill is saved all the same.
    type("A1", "1");
    EXPECT_EQ(save(), sales::SalesSave::Result::Saved);
}

TEST_P(SalesDevicesTest, PoleRunningTextShowsTheLineOverTheBillAmount)
{
    // Item and amount are padded to 18 and two blanks follow, so BillAmt begins at the second row
    // of 20. Here 15 characters get 3 and then 2 blanks.
    EXPECT_EQ(sales::pole::RunningText("Sugar 1kg", "45.00", "145.00"), "Sugar 1kg 45.00   " "  BillAmt 145.00");
    // Item and amount together would be longer than a row. The item is cut and the amount kept
    // whole: 13 characters of name and 7 of amount make exactly 20.
    const QString longLine = sales::pole::RunningText("Basmati rice premium", "1234.50", "1234.50");
    EXPECT_EQ(longLine, "Basmati rice 1234.50" + mdlMain::AlignTextLines("BillAmt : 1234.50", 20, 2));
    EXPECT_EQ(longLine.size(), 40);
    EXPECT_EQ(sales::pole::RunningText("Sugar", "45.00", "0.00"), "") << "no bill amount: the welcome shows";
    // With no item and a zero amount the first row is 20 blanks, and the 0 is not shown.
    EXPECT_EQ(sales::pole::RunningText("", "0", "10.00"), "  " + QString(18, ' ') + "BillAmt 10.00");
}

TEST_P(SalesDevicesTest, ScaleReadingComesThroughTheQuantityRules)
{
    Pty pty;
    ASSERT_FALSE(pty.slaveName.isEmpty());
    setting("PORTNAME_W", pty.slaveName);
    sales::WeighingScale scale;
    ASSERT_TRUE(scale.OpenWeighingMachine());
    pty.write("+0.750K\r\n");
    const QString reading = scale.ScanValue(3000);
    // ScanValue already takes the K away but leaves the sign and the line end, which
    // ScaleQuantityText needs to find the weight.
    EXPECT_EQ(reading, "+0.750\r\n");
    EXPECT_EQ(fig::value(sales::ScaleQuantityText(reading, "", true, false)), 0.75);
    EXPECT_FALSE(scale.scanWaiting());

    // The cursor leaves the quantity while the scale is silent: the wait ends with nothing.
    QTimer::singleShot(20, &scale, [&] { scale.cancelScan(); });
    QElapsedTimer t;
    t.start();
    // The 20 ms timer can fire only if ScanValue handles events while it waits, so this also shows
    // that the wait does not block the program.
    EXPECT_EQ(scale.ScanValue(10000), "");
    EXPECT_LT(t.elapsed(), 9000) << "ended by the cancel, not by the limit";

    scale.close();
    // Scanning a closed port gives an empty reading and a tray message instead of waiting.
    EXPECT_EQ(scale.ScanValue(1000), "");
    EXPECT_EQ(tray.value(0), "Some problem with the port has been occured. Please check port status.");

    setting("PORTNAME_W", "/dev/storedesk-no-such-scale");
    EXPECT_FALSE(scale.OpenWeighingMachine());
    ASSERT_EQ(tray.size(), 2);
    EXPECT_TRUE(tray[1].startsWith("Weighing Machine "));
}

TEST_P(SalesDevicesTest, AScaleBillBarcodePullsThatBillsLoggedLines)
{
    mdlMain::AppSetting(db(), "barCodePattern2", true, "22=2,MN=3,BN=3,DT=6");
    vch.blnEnableWeighingmachine = vch.BlnUseBatchCodeasBarCode = true;
    bill.msg.setLayout(true);
    const QDateTime day(QDate(2025, 1, 1), QTime(10, 30));
    // The rows share one barcode text, so only machine, bill number and day can tell the wanted
    // ones from the others.
    const auto log = [&](const QString& machine, int billNo, const QDateTime& at, const QString& item, double qty) {
        db().exec("INSERT INTO KPRT_Logs (MachineNo, BillNo, BillDate, ItemCode, barCode, Qty) VALUES (?, ?, ?, ?, ?, ?)",
                  {machine, billNo, at, item, "22004123010125", qty});
    };
    log("004", 123, day, "A1", 0.5);
    log("004", 123, day, "NOSTOCK", 1);
    log("004", 123, day.addSecs(60), "B2", 2);
    log("004", 123, day.addDays(1), "A1", 9);   // another day
    log("005", 123, day, "A1", 9);              // another machine
    log("004", 124, day, "A1", 9);              // another bill
    log("004", 123, day, "O'Brien", 1);         // a quote in a logged code is only text
    db().exec("UPDATE tblStock SET ExpiryDateDt = ?, MfgDateDt = ? WHERE ItemID = 2", {QDate(2027, 1, 31), QDate(2026, 5, 2)});

    auto& g = bill.msg;
    g.setText(1, g.colBatchCode, "22004123010125");
    ASSERT_TRUE(sales::SalesLines(db(), bill, vch).FillBatchDetails(1));
    ASSERT_EQ(g.lineCount(), 3);
    EXPECT_EQ(g.text(1, g.colItemCode), "A1");
    EXPECT_EQ(g.text(1, sales::colQty), "0.5");
    EXPECT_EQ(g.rowData(1), 1);
    EXPECT_TRUE(g.rowEmpty(2)) << "a logged item without stock leaves its line empty";
    EXPECT_EQ(g.text(3, g.colItemCode), "B2");
    EXPECT_EQ(g.text(3, sales::colQty), "2");
    EXPECT_EQ(g.text(3, g.colBatchCode), "22004123010125");
    EXPECT_EQ(g.text(3, sales::colRate), "10") << "the stock batch's sale rate";
    EXPECT_EQ(g.text(3, sales::colMRP), fig::amount(12)) << "the stock batch's MRP";
    EXPECT_EQ(g.text(3, sales::colExpiry), QDate(2027, 1, 31).toString("dd/MMM/yyyy"));
    EXPECT_EQ(g.text(3, sales::colMfgDate), QDate(2026, 5, 2).toString("dd/MMM/yyyy"));
    EXPECT_TRUE(g.rowEmpty(g.rows() - 1)) << "the last logged line, not in stock either, is the empty entry row";
    EXPECT_GT(bill.NetAmt, 0) << "the bill is recomputed";

    // A bill the scale never logged leaves the scanned text alone.
    sales::SalesBill other;
    other.msg.setLayout(true);
    other.TaxModeIdx = sales::TaxVAT;
    // The label fits the pattern, with machine 004 and a valid date, but no row was logged for
    // bill 999.
    other.msg.setText(1, other.msg.colBatchCode, "22004999010125");
    sales::SalesLines(db(), other, vch).FillBatchDetails(1);
    EXPECT_EQ(other.msg.text(1, other.msg.colBatchCode), "22004999010125");
    EXPECT_EQ(other.msg.rowData(1), 0);

    // A label shorter than its pattern is told and fills nothing.
    msgs().clear();
    // The label has the right first digits but 8 characters, where the parts add up to 2 + 3 + 3 +
    // 6 = 14.
    other.msg.setText(1, other.msg.colBatchCode, "22004123");
    EXPECT_FALSE(sales::SalesLines(db(), other, vch).FillBatchDetails(1));
    EXPECT_TRUE(msgs().saw("Scale bill label 22004123 not read: it has 8 characters where its pattern \"22=2,MN=3,BN=3,DT=6\" "
                           "needs 14."));
    EXPECT_EQ(other.msg.rowData(1), 0);
}

SD_DB_TEST_SUITE(SalesDevicesTest);

}  // namespace
