// "Serial No..." driven from the keyboard as the sales line and the purchase line open it: the
// numbers chosen or typed come back in gcolSelectedSerialNos.
#include "SalesFixture.h"

#include "shell/pickers/frmSerialNo.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

using namespace salestest;

class SerialNoWindowTest : public SalesDbTest {
protected:
    void TearDown() override
    {
        frmSerialNo::CloseIfOpen();
        QTest::qWait(0);  // the window deletes itself when closed
        SalesDbTest::TearDown();
    }
    void serial(const QString& no, double in, double out)
    {
        db().exec("INSERT INTO tblStockHistorySerialNo (VchType, RefId, SerialNo, QtyIN, QtyOut, ItemID) "
                  "VALUES ('Purchase', 900, ?, ?, ?, 1)",
                  {no, in, out});
    }
    static void typeAndEnter(QWidget* box, const QString& text)
    {
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    QLineEdit lineBox;  // the caller's box, which gets the focus back
};
SD_DB_TEST_SUITE(SerialNoWindowTest);

TEST_P(SerialNoWindowTest, SelectionListsNumbersInStockAndAddsAnUnstockedOneInBrackets)
{
    serial("S10", 1, 0);
    serial("S11", 1, 0);
    serial("S12", 1, 1);  // sold
    frmSerialNo& w = frmSerialNo::Open(&lineBox, "Sales");
    w.ShowSerialNo(1, QString(), false, false, 0);
    ASSERT_EQ(w.lstSerialNo->count(), 2);
    EXPECT_EQ(w.lstSerialNo->item(0)->text(), "S10");

    typeAndEnter(w.txtSerialNo, "S11");
    EXPECT_EQ(gcolSelectedSerialNos, QStringList{"S11"});
    EXPECT_TRUE(w.txtSerialNo->text().isEmpty());
    EXPECT_TRUE(frmSerialNo::IsOpen());

    // Refused: nothing added, the window stays for another number.
    msgs().answers.push_back(sd::MsgResult::No);
    typeAndEnter(w.txtSerialNo, "Z8");
    EXPECT_TRUE(msgs().saw("Stock for this serial number is not yet entered."));
    EXPECT_EQ(gcolSelectedSerialNos, QStringList{"S11"});
    EXPECT_TRUE(frmSerialNo::IsOpen());

    msgs().answers.push_back(sd::MsgResult::Yes);
    typeAndEnter(w.txtSerialNo, "Z9");
    EXPECT_EQ(gcolSelectedSerialNos, (QStringList{"[Z9]", "S11"}));
    EXPECT_FALSE(frmSerialNo::IsOpen());
}

TEST_P(SerialNoWindowTest, EntryKeepsEachNumberOnceAndRefusesAFiftySecondCharacter)
{
    frmSerialNo& w = frmSerialNo::Open(&lineBox, "Purchase");
    w.ShowEntry(QString("A1") + QChar(0x00E6));
    QWidget* box = w.cboSerialNO->lineEdit();
    typeAndEnter(box, "B2");
    typeAndEnter(box, "b2");
    EXPECT_EQ(w.cboSerialNO->count(), 2);
    const QString longest(51, u'X');
    w.cboSerialNO->lineEdit()->selectAll();  // the number typed again is left in the box
    typeAndEnter(box, longest + "Y");
    ASSERT_EQ(w.cboSerialNO->count(), 3);
    QTest::keyClick(box, Qt::Key_Return);  // Enter on an empty box: done
    EXPECT_EQ(gcolSelectedSerialNos, (QStringList{"A1", "B2", longest}));
    EXPECT_FALSE(frmSerialNo::IsOpen());
}
