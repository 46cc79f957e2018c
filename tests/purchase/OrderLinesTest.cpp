#include "OrderFixture.h"

#include "core/print/BillPrintRecord.h"
#include "purchase/order/OrderPrint.h"

#include <QTime>

using namespace ordertest;

class OrderLinesTest : public OrderDbTest {};
SD_DB_TEST_SUITE(OrderLinesTest);

// The salesmen a voucher type allows (ids read as numbers only), agents that post no accounts
// with negative ids, "<NONE>" without agents, and price lists behind "<None>".
TEST_P(OrderLinesTest, ListsFollowTheVoucherTypeAndTheMasters)
{
    db().exec("INSERT INTO tblEmployeeMaster (EmpID, EmpCode, EmpName, active) VALUES "
              "(4, 'E4', 'Four', 1), (9, 'E9', 'Nine', 1), (7, 'E7', 'Seven', 1), (5, 'E5', 'Five', 0)");
    struct Case {
        const char* staff;
        QStringList codes;
    } cases[] = {{"4,9", {"E4", "E9"}}, {"", {"E4", "E7", "E9", "GENERAL"}}, {"4, 9) OR (1=1", {"E4"}}, {"5", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.staff);
        vch.StaffIDS = QString::fromLatin1(c.staff);
        OrderLines(db(), v, s, vch).RefreshLists();
        QStringList codes;
        for (const ListEntry& e : v.SalesMen)
            codes << e.text;
        EXPECT_EQ(codes, c.codes);
    }
    EXPECT_EQ(v.Agents.size(), 1);
    EXPECT_EQ(v.Agents[0].text, "<NONE>");
    db().exec("INSERT INTO tblAgent (AgentID, AgentCode, blnPOstAccounts) VALUES (3, 'A3', 0), (8, 'A8', 1)");
    db().exec("INSERT INTO tblPricelist (PLID, PriceList, ItemID, PLSrate, ActiveStatus) VALUES (2, 'Wholesale', 1, 90, 1)");
    OrderLines(db(), v, s, vch).RefreshLists();
    ASSERT_EQ(v.Agents.size(), 2);
    EXPECT_EQ(v.Agents[0].id, -3);
    EXPECT_EQ(v.Agents[1].id, 8);
    ASSERT_EQ(v.PriceLists.size(), 2);
    EXPECT_EQ(v.PriceLists[0].text, "<None>");
    EXPECT_EQ(v.PriceLists[1].id, 2);
    EXPECT_EQ(OrderLines::PrintSchemes(db(), kSalesOrder).size(), 2);
}

// A group item's components go in from the picked row, before the lines below it, with their
// quantities and sales rates; a component without a category is still one. A price list
// replaces the rate of an item it names.
TEST_P(OrderLinesTest, GroupItemsAndPriceLists)
{
    db().exec("UPDATE tblItemMaster SET CategoryID = 999 WHERE ItemID = 2");
    typeLine(1, "1");
    typeLine(1, "1");
    ItemChoice group;
    group.ItemID = 50;
    group.ProductGroupIDs = QString("1") + QChar(0x00E5) + "2" + QChar(0x00A3) + "2" + QChar(0x00E5) + "1" + QChar(0x00A3);
    OrderLines(db(), v, s, vch).TakePickedItem(2, group);
    ASSERT_EQ(v.msg.lineCount(), 3);
    EXPECT_EQ(v.msg.rowData(1), 1);
    EXPECT_EQ(v.msg.rowData(2), 1);
    EXPECT_EQ(v.msg.text(2, colQty), "2");
    EXPECT_EQ(v.msg.rowData(3), 2);
    EXPECT_EQ(v.msg.text(3, colQty), "1");
    EXPECT_EQ(v.msg.num(3, colRate), 50);
    EXPECT_EQ(v.msg.num(3, colPRate), 40);  // never purchased: the master's rate
    EXPECT_EQ(v.msg.text(3, colNetAmt), "50.000");

    s.PriceList = true;
    db().exec("INSERT INTO tblPricelist (PLID, PriceList, ItemID, PLSrate, ActiveStatus) VALUES (2, 'Wholesale', 1, 90, 1)");
    OrderLines(db(), v, s, vch).RefreshLists();
    v.PriceListIdx = 1;
    ItemChoice item;
    item.ItemID = 1;
    item.ItemCode = "I1";
    item.SRate = 50;
    item.GstPer = 18;
    const int r = v.msg.rows() - 1;
    OrderLines(db(), v, s, vch).TakePickedItem(r, item);
    EXPECT_EQ(v.msg.text(r, colRate), "90.000");
    item.ItemID = 2;
    OrderLines(db(), v, s, vch).TakePickedItem(r, item);
    EXPECT_EQ(v.msg.text(r, colRate), "50.00");
}

// Serial numbers are saved from their own column, the item name stays out of them, and the
// print shows them; a party address of "0" prints empty; in Kerala the amount has two decimals.
TEST_P(OrderLinesTest, SerialNumbersAndPrintRecord)
{
    AppState.gintSerialNoMode = 1;
    typeLine(1, "2");
    v.msg.setText(1, colSerialNos, QString("S1") + QChar(0x00E6) + "S2" + QChar(0x00E6));
    typeLine(2, "2");
    v.msg.setText(2, colSerialNos, "X1, X2 : X3");  // as typed into the cell
    ASSERT_EQ(save(), OrderSave::Result::Saved);
    EXPECT_EQ(db().scalar("SELECT HSerialNos FROM tblOrderItem WHERE ItemId = 2").toString(),
              QString("X1") + QChar(0x00E6) + "X2" + QChar(0x00E6) + "X3" + QChar(0x00E6));
    auto line = db().first("SELECT HSerialNos, SerialNos FROM tblOrderItem WHERE ItemId = 1");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text("HSerialNos"), QString("S1") + QChar(0x00E6) + "S2" + QChar(0x00E6));
    EXPECT_EQ(line->text("SerialNos"), "S1\r\nS2\r\n");
    AppState.gintSerialNoMode = 0;

    ASSERT_TRUE(OrderSave::Load(db(), v, s, vch, v.InvID));
    v.PartyID = 200;  // its address is "0"
    AppState.gstrCompanyState = "KERALA";
    AppState.gstrAmountFormat = "#0";
    FillPrintData(db(), v, s, {"Sales Order", "WINDOWS PRINT", QTime(10, 0)}, false);
    EXPECT_EQ(BillPrintRecord.PartyAddress, "");
    EXPECT_EQ(BillPrintRecord.BillAmount, "236.00");
    EXPECT_EQ(BillPrintRecord.LineCount, 2);
    EXPECT_EQ(BillPrintRecord.SerialNumber.value(0), "S1, S2");
    EXPECT_EQ(BillPrintRecord.ItemName.value(0), "Item 1");
    AppState.gstrCompanyState.clear();
    AppState.gstrAmountFormat = "#0.00";
}
