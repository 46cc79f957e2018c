#include "SalesFixture.h"

#include "sales/engine/SalesLists.h"

using namespace salestest;
using namespace sales;

class SalesListsTest : public SalesDbTest {
protected:
    // Builds a new SalesLines on each call, so whatever one call leaves for the next, such as the
    // batches offered before a pick, has to live in bill or other shared state and not in this
    // object.
    SalesLines lines() { return SalesLines(db(), bill, vch); }
    // Receives stock for item 2 only. The order here is MRP, sale rate, quantity, while
    // receiveBatch takes quantity, sale rate, MRP; swapping them compiles silently because all
    // three are doubles.
    void batch(const QString& code, double mrp, double srate, double qty, qint64 ref)
    {
        receiveBatch(db(), 2, code, qty, srate, mrp, ref);
    }
    // Inserts one active price list row. The parameters are not in the order of the columns: the
    // name comes before the item, and percentage after it. Item 0 is used for lists whose rule is
    // not tied to one item.
    void priceList(qint64 plid, const QString& name, qint64 item, int percentage, double plsrate, double per,
                   const QString& calc, int asDiscount = 0, double servCharge = 0)
    {
        db().exec("INSERT INTO tblPricelist (PLID, PriceList, blnPercentage, ItemID, PLSrate, SrPercent, "
                  "CalculationType, BlnShowAsDiscount, ServChargePer, ActiveStatus) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 1)",
                  {plid, name, percentage, item, plsrate, per, calc, asDiscount, servCharge});
    }
    void staff()
    {
        // Existing employees go first, so the table holds exactly these three rows and the list
        // sizes in the tests can be counted from them.
        db().exec("DELETE FROM tblEmployeeMaster");
        db().exec("INSERT INTO tblEmployeeMaster (EmpID, EmpCode, active) VALUES (5, 'RAVI', 1), (6, 'ANU', 1), "
                  "(7, 'OLD', 0)");
        // The two agents differ in blnPOstAccounts on purpose: 151 has 0 and shows up in the list
        // with the negative id -151, so tests that compare agent ids must allow for the sign.
        db().exec("INSERT INTO tblAgent (AgentID, AgentCode, blnPOstAccounts) VALUES (150, 'ZED', 1), (151, 'AMAL', 0)");
    }
};
SD_DB_TEST_SUITE(SalesListsTest);

TEST_P(SalesListsTest, ListsTakeTheTypesStaffDefaultsAndLocks)
{
    // A fresh company bills under its general salesman.
    SalesLists::Refresh(db(), bill, vch);
    ASSERT_EQ(bill.SalesMen.items.size(), 1);
    EXPECT_EQ(bill.SalesMen.items[0].text, "GENERAL");
    ASSERT_EQ(bill.Agents.items.size(), 1);
    EXPECT_EQ(bill.Agents.items[0].text, "<NONE>");
    EXPECT_EQ(bill.PriceLists.items[0].text, "<None>");

    staff();
    vch.StaffIDS = "6,7);DROP TABLE tblSales;--";  // only the numbers count
    vch.DEFAGENTID = 151;
    vch.DEFSALESMANID = 6;
    vch.BLNLOCKSALESMAN = true;
    SalesLists::Refresh(db(), bill, vch);
    ASSERT_EQ(bill.SalesMen.items.size(), 1);  // 6 is active, 7 is not
    EXPECT_EQ(bill.SalesMen.text(), "ANU");
    EXPECT_FALSE(bill.SalesMen.enabled);
    EXPECT_TRUE(bill.Agents.enabled);
    ASSERT_EQ(bill.Agents.items.size(), 2);
    EXPECT_EQ(bill.Agents.text(), "AMAL");
    EXPECT_EQ(bill.Agents.id(), -151);  // posts no accounts
    // Staff of the type that are all inactive: everyone is listed.
    vch.StaffIDS = "7";
    SalesLists::Refresh(db(), bill, vch);
    // Three is the number of rows staff() put in the table, so the inactive OLD counts here
    // although it was left out above.
    EXPECT_EQ(bill.SalesMen.items.size(), 3);
}

TEST_P(SalesListsTest, SaveStoresTheChosenSalesmanAndRefusesWithoutAny)
{
    staff();
    vch.DEFSALESMANID = 5;
    SalesLists::Refresh(db(), bill, vch);
    type("A1", "1");
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    // The list entry of agent AMAL carries -151, yet the sales row must hold the plain 151. This
    // test sets no default agent itself.
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales WHERE SalesManID = 5 AND SalesMan = 'RAVI' AND AgentID = 151"), 1);
    // Comparing with the total makes the check independent of how many voucher rows a save posts:
    // none of them may carry another salesman.
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher WHERE SalesManID = 5"),
              count(db(), "SELECT COUNT(*) FROM tblVoucher"));

    // No salesman at all: the save stops before writing anything.
    db().exec("DELETE FROM tblEmployeeMaster");
    SalesLists::Refresh(db(), bill, vch);
    newBill();
    bill.VchNo = "2";
    type("B2", "1");
    EXPECT_EQ(save(), SalesSave::Result::Stopped);
    EXPECT_TRUE(msgs().saw("Please select a salesman"));
    // The one row is the bill saved above; the stopped save added none.
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 1);
}

// FillBatchDetails fills the line with a default batch and leaves the alternatives in
// bill.BatchChoices; PickBatchChoice then takes a position in that list and rewrites the line.
// Three batches share the code BX, and their MRP tells them apart.
TEST_P(SalesListsTest, SeveralBatchesAreOfferedAndTheChosenOneIsSold)
{
    AppState.gblnBatchCode = true;
    AppState.gblnMultiBatchRates = true;
    batch("BX", 120, 110, 4, 910);
    batch("BX", 100, 90, 6, 911);
    batch("BX", 80, 70, 0, 912);  // no stock: not offered
    bill.msg.setText(1, bill.msg.colBatchCode, "BX");
    ASSERT_TRUE(lines().FillBatchDetails(1));
    EXPECT_EQ(bill.msg.text(1, colMRP), "100.00");  // the lowest MRP with stock by default
    ASSERT_EQ(bill.BatchChoices.size(), 2);
    EXPECT_TRUE(bill.BatchChoicesShow);
    // The offer does not start with the default: position 0 is the batch of MRP 120, while the
    // line was filled from the one of MRP 100. Picking 0 below is therefore a real change.
    EXPECT_DOUBLE_EQ(bill.BatchChoices[0].MRP, 120);
    // The quantity shown belongs to the batch on the line, here the 6 pieces received at MRP 100.
    EXPECT_EQ(bill.QOHText, "QtyOnHand=6");
    ASSERT_TRUE(lines().PickBatchChoice(1, 0));
    EXPECT_EQ(bill.msg.text(1, colMRP), "120.00");
    EXPECT_EQ(bill.msg.text(1, colRate), "110.00");
    EXPECT_FALSE(bill.BatchChoicesShow);
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    // One piece leaves the chosen batch, 4 - 1 = 3, and the default batch keeps its 6. BatchUnique
    // is the code, an @ and the MRP with two decimals.
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Qty FROM tblStock WHERE BatchUnique = 'BX@120.00'").toDouble(), 3);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Qty FROM tblStock WHERE BatchUnique = 'BX@100.00'").toDouble(), 6);

    // An item typed by its code with several batches: the chosen batch fills the line.
    newBill();
    bill.VchNo = "2";
    ASSERT_TRUE(lines().FillRowFromItemCode(1, "B2"));
    // Only a lower bound, since this offer is made for the whole item B2 and not for the code BX
    // alone.
    EXPECT_GE(lines().OfferBatches(1), 2);
    ASSERT_TRUE(lines().PickBatchChoice(1, 0));
    EXPECT_EQ(bill.msg.text(1, colMRP), "120.00");
    EXPECT_EQ(bill.msg.text(1, bill.msg.colBatchCode), "BX@120.00");
    // A position with no offered batch behind it is refused with false.
    EXPECT_FALSE(lines().PickBatchChoice(1, 9));
}

// Runs one batch of MRP 60 and sale rate 50 through three kinds of list, then changes the list on
// a line that is already filled.
TEST_P(SalesListsTest, PriceListsPriceTheFilledLine)
{
    AppState.gblnBatchCode = true;
    vch.BLNPRICELLIST = true;
    vch.BLNPRICELISTAUTOCHANGE = true;
    batch("PB", 60, 50, 5, 920);
    priceList(1, "TEN UP", 2, 1, 0, 10, "BasedonSRate");
    priceList(2, "FIXED", 2, 0, 44, 0, "");
    priceList(3, "MRP=AUTO", 0, 0, 0, 0, "");
    SalesLists::Refresh(db(), bill, vch);
    struct Case {
        const char* list;
        const char* rate;
        // TEN UP adds 10 percent to both prices: 50 becomes 55.00 and 60 becomes 66. FIXED
        // replaces the rate with its own 44 and leaves the MRP at 60. MRP=AUTO sells at the MRP,
        // so the rate is 60.00. The values are compared as text, so "66" and "66.00" would differ.
        const char* mrp;
    } cases[] = {{"TEN UP", "55.00", "66"}, {"FIXED", "44.00", "60.00"}, {"MRP=AUTO", "60.00", "60.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        for (int i = 0; i < bill.PriceLists.items.size(); ++i)
            if (bill.PriceLists.items[i].text == c.list)
                bill.PriceLists.index = i;
        // Every pass refills the same line, so the code is entered again and the key of the
        // previous pass is emptied before the lookup.
        bill.msg.setText(1, bill.msg.colBatchCode, "PB");
        bill.msg.setText(1, colBatchKey, "");
        ASSERT_TRUE(lines().FillBatchDetails(1));
        EXPECT_EQ(bill.msg.text(1, colRate), c.rate);
        EXPECT_EQ(bill.msg.text(1, colMRP), c.mrp);
        EXPECT_EQ(bill.msg.text(1, colOriginalMRP), c.mrp);
    }
    // Changing the list re-prices the lines: no row for the item gives the batch's own rate.
    priceList(4, "OTHER", 1, 0, 99, 0, "");
    SalesLists::Refresh(db(), bill, vch);
    bill.PriceLists.select(4);
    lines().GetPriceListRate(0);
    // List 4 has a row for item 1 only, while the line holds item 2. The line stood at 60.00 from
    // MRP=AUTO, so getting 50 shows that the rate comes from the batch and not from what the line
    // last held.
    EXPECT_EQ(bill.msg.text(1, colRate), "50");
    bill.PriceLists.select(2);
    lines().GetPriceListRate(0);
    EXPECT_EQ(bill.msg.text(1, colRate), "44.00");
}

TEST_P(SalesListsTest, ServiceChargeListTakesTheBillsCharge)
{
    vch.BLNPRICELLIST = true;
    priceList(5, "HALL-ServCharge", 0, 1, 0, 0, "As Service charge", 0, 7.5);
    SalesLists::Refresh(db(), bill, vch);
    // The list is chosen before the item is typed, so the 7.5 percent is already in force when the
    // totals are worked out.
    bill.PriceLists.select(5);
    type("A1", "1");
    EXPECT_DOUBLE_EQ(bill.ServChargePer, 7.5);
    EXPECT_GT(bill.ServiceCharge, 0);
}

// A group item stores its members in one string of id and quantity pairs. With blnFillRawMaterials
// on, filling a row from its code puts the members on the bill in its place.
TEST_P(SalesListsTest, GroupItemExpandsIntoItsMembers)
{
    db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Srate, ProductGroupIDs) VALUES "
              "(9, 'KIT', 'Kit', 0, ?)",
              {QString("1") + QChar(0x00E5) + "2" + QChar(0x00A3) + "2" + QChar(0x00E5) + "3" + QChar(0x00A3)});
    vch.blnFillRawMaterials = true;
    ASSERT_TRUE(lines().FillRowFromItemCode(1, "KIT"));
    ASSERT_EQ(bill.msg.lineCount(), 2);
    EXPECT_EQ(bill.msg.rowData(1), 1);
    EXPECT_EQ(bill.msg.text(1, colQty), "2");
    EXPECT_EQ(bill.msg.rowData(2), 2);
    EXPECT_EQ(bill.msg.text(2, colQty), "3");
    EXPECT_FALSE(gcolSelectedItem);
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    // Stock moves for the members: 18 and 17 are what remains of 20 each after selling 2 and 3.
    // The group item itself gets no sales line.
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 18);
    EXPECT_DOUBLE_EQ(onHand(db(), 2), 17);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSalesItem WHERE ItemId = 9"), 0);

    // Without the switch the group item is one line.
    newBill();
    vch.blnFillRawMaterials = false;
    ASSERT_TRUE(lines().FillRowFromItemCode(1, "KIT"));
    EXPECT_EQ(bill.msg.lineCount(), 1);
    EXPECT_EQ(bill.msg.rowData(1), 9);
}

TEST_P(SalesListsTest, TaxModeChangeRereadsTheLinesTax)
{
    // The item needs its CST rate before the mode changes, because ChangeTaxPercentages takes the
    // percentage for the new mode from the item.
    db().exec("UPDATE tblItemMaster SET CstPer = 4 WHERE ItemID = 1");
    type("A1", "1");
    EXPECT_EQ(bill.msg.text(1, colTaxPer), "18");
    bill.TaxModeIdx = TaxCST;
    lines().ChangeTaxPercentages();
    EXPECT_EQ(bill.msg.text(1, colTaxPer), "4");
    // The totals follow in the same call: 100 plus 4 percent is 104, and without tax the net falls
    // back to 100.
    EXPECT_DOUBLE_EQ(bill.NetAmt, 104);
    bill.TaxModeIdx = TaxNone;
    lines().ChangeTaxPercentages();
    EXPECT_EQ(bill.msg.text(1, colTaxPer), "0");
    EXPECT_DOUBLE_EQ(bill.NetAmt, 100);
}

// NumberTyped takes the typed text of one cell, limits it, and derives the matching percentage. It
// returns false when the text is refused.
TEST_P(SalesListsTest, TypedNumbersDeriveAndCapTheirPercentages)
{
    type("B2", "2");  // rate 50, no tax
    EXPECT_TRUE(lines().NumberTyped(1, colItemDiscPer, "150"));
    EXPECT_EQ(bill.msg.text(1, colItemDiscPer), "100");
    bill.msg.setText(1, colMaxDiscPer, "20");
    // One value above the line's maximum of 20 and one exactly on it: both must end at 20, so the
    // limit itself is allowed.
    for (const char* typed : {"25", "20"}) {
        EXPECT_TRUE(lines().NumberTyped(1, colItemDiscPer, typed));
        EXPECT_EQ(bill.msg.num(1, colItemDiscPer), 20) << typed;
    }
    EXPECT_TRUE(lines().NumberTyped(1, colRateDiscount, "10"));
    // The line is worth 2 x 50 = 100, so a discount of 10 is 10.00 percent. With quantity 0 there
    // is no value to divide by, hence the check further down that the old 7 stays.
    EXPECT_EQ(bill.msg.text(1, colRateDiscPer), "10.00");
    bill.msg.setText(1, colRateDiscPer, "7");
    bill.msg.setText(1, colQty, "0");
    EXPECT_TRUE(lines().NumberTyped(1, colRateDiscount, "10"));
    EXPECT_EQ(bill.msg.text(1, colRateDiscPer), "7");  // no quantity: left as it was
    // A discount typed as an amount takes the same caps as its percentage.
    bill.msg.setText(1, colQty, "2");
    struct AmountCase {
        int col;
        const char* max;
        const char* typed;
        const char* amount;
        // On a line worth 100, amounts and percentages are the same numbers. With a maximum of 20,
        // 30 is cut to 20.00 while 15 stays as typed. A maximum of 0 means no limit of the line's
        // own, and only the 100 percent ceiling applies, so 150 becomes 100.00.
        const char* per;
    } amounts[] = {
        {colItemDiscAmt, "20", "30", "20.00", "20.00"},   {colItemDiscAmt, "20", "15", "15", "15.00"},
        {colItemDiscAmt, "0", "150", "100.00", "100.00"}, {colRateDiscount, "20", "50", "20.00", "20.00"},
        {colRateDiscount, "0", "120", "100.00", "100.00"},
    };
    for (const AmountCase& a : amounts) {
        bill.msg.setText(1, colMaxDiscPer, a.max);
        // Both percentages go back to 0, so a discount left by the previous case cannot reduce the
        // value this case is measured against.
        bill.msg.setText(1, colItemDiscPer, "0");
        bill.msg.setText(1, colRateDiscPer, "0");
        EXPECT_TRUE(lines().NumberTyped(1, a.col, a.typed));
        EXPECT_EQ(bill.msg.text(1, a.col), a.amount) << a.typed;
        EXPECT_EQ(bill.msg.text(1, a.col == colItemDiscAmt ? colItemDiscPer : colRateDiscPer), a.per) << a.typed;
    }
    bill.msg.setText(1, colRateDiscPer, "0");
    bill.msg.setText(1, colMaxDiscPer, "20");
    EXPECT_FALSE(lines().NumberTyped(1, colQty, "abc"));
    EXPECT_FALSE(lines().NumberTyped(1, colRate, "-5"));
    EXPECT_TRUE(msgs().saw("Negative values are not allowed here."));

    // Item discount amount on a tax-inclusive and a tax-exclusive line of rate 118, 18 %.
    struct Case {
        const char* incl;
        // The percentage is taken on the value before tax. Inclusive, 118 holds 18 of tax, so 11.8
        // / 100 gives 11.80; exclusive, the whole 118 is the base and 11.8 / 118 gives 10.00.
        const char* per;
    } cases[] = {{"YES", "11.80"}, {"NO", "10.00"}};
    for (const Case& c : cases) {
        bill.msg.setText(1, colQty, "1");
        bill.msg.setText(1, colRate, "118");
        bill.msg.setText(1, colTaxPer, "18");
        bill.msg.setText(1, colMaxDiscPer, "0");
        bill.msg.setText(1, colItemDiscPer, "0");
        bill.msg.setText(1, colRateInclusive, c.incl);
        EXPECT_TRUE(lines().NumberTyped(1, colItemDiscAmt, "11.8"));
        EXPECT_EQ(bill.msg.text(1, colItemDiscPer), c.per) << c.incl;
    }
}

TEST_P(SalesListsTest, SavedBillKeepsItsPriceListAndStaffWhenLoadedAgain)
{
    staff();
    vch.BLNPRICELLIST = true;
    priceList(2, "FIXED", 2, 0, 44, 0, "");
    SalesLists::Refresh(db(), bill, vch);
    bill.PriceLists.select(2);
    bill.SalesMen.select(6);
    bill.Agents.select(150);
    type("B2", "1");
    EXPECT_EQ(bill.msg.text(1, colRate), "44.00");
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    // The list is no longer offered; the bill still shows it.
    db().exec("UPDATE tblPricelist SET ActiveStatus = 0 WHERE PLID = 2");
    SalesLists::Refresh(db(), bill, vch);
    // Moves the selection away from ANU, so finding ANU again after loading can only come from the
    // saved bill.
    bill.SalesMen.select(5);
    ASSERT_TRUE(lines().LoadBill(1));
    // LoadBill brings back the stored bill and SelectSaved then points the lists at its values, so
    // the order matters. FIXED must reappear even though Refresh has just dropped it as inactive.
    SalesLists::SelectSaved(db(), bill);
    EXPECT_EQ(bill.PriceLists.text(), "FIXED");
    EXPECT_EQ(bill.SalesMen.text(), "ANU");
    EXPECT_EQ(bill.Agents.text(), "ZED");
}

// Saves two bills, changes the staff tables, then loads and saves both again. The re-save must
// leave salesman and agent in tblSales exactly as they were.
TEST_P(SalesListsTest, LoadedBillKeepsStaffNoLongerOffered)
{
    staff();
    vch.DEFSALESMANID = 5;
    vch.DEFAGENTID = 150;
    SalesLists::Refresh(db(), bill, vch);
    bill.SalesMen.select(6);
    bill.Agents.select(151);
    type("B2", "1");
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    newBill();
    bill.VchNo = "2";
    bill.Agents.items.clear();  // a bill of the days before agents
    bill.ListsLoaded = false;
    bill.AgentID = 0;
    bill.SalesManID = 5;
    bill.SalesMan = "RAVI";
    type("A1", "1");
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    // The salesman has left and the agent is gone; the lists offer others.
    db().exec("UPDATE tblEmployeeMaster SET active = 0 WHERE EmpID = 6");
    db().exec("DELETE FROM tblAgent WHERE AgentID = 151");
    db().exec("INSERT INTO tblAgent (AgentID, AgentCode, blnPOstAccounts) VALUES (151, 'AMAL', 0)");
    const QString rows = "SELECT InvId, SalesManID, SalesMan, AgentID FROM tblSales ORDER BY InvId";
    QStringList before;
    for (const sd::Row& r : db().rows(rows))
        before << r.text("InvId") + "/" + r.text("SalesManID") + "/" + r.text("SalesMan") + "/" + r.text("AgentID");
    ASSERT_EQ(before.size(), 2);
    for (qint64 id : {1, 2}) {
        SCOPED_TRACE(id);
        SalesBill fresh;
        // Starting from an empty bill keeps the selections of the previous pass from hiding a
        // value that loading failed to restore.
        bill = fresh;
        SalesLists::Refresh(db(), bill, vch);
        ASSERT_TRUE(lines().LoadBill(id));
        SalesLists::SelectSaved(db(), bill);
        // Edit mode makes the save rewrite the loaded bill; a new row would show up in the
        // comparison after the loop.
        vch.blnEditMode = true;
        EXPECT_EQ(bill.SalesMen.id(), id == 1 ? 6 : 5);
        EXPECT_EQ(std::abs(bill.Agents.id()), id == 1 ? 151 : 0);
        ASSERT_EQ(save(), SalesSave::Result::Saved) << msgs().last().toStdString();
    }
    QStringList after;
    for (const sd::Row& r : db().rows(rows))
        after << r.text("InvId") + "/" + r.text("SalesManID") + "/" + r.text("SalesMan") + "/" + r.text("AgentID");
    EXPECT_EQ(after.join(" ").toStdString(), before.join(" ").toStdString());
    // Equal snapshots alone would also match if both were wrong, so the first row is pinned to
    // salesman 6 and agent 151.
    EXPECT_TRUE(before[0].startsWith("1/6/ANU/151")) << before[0].toStdString();
}

// The last two arguments of RefreshPrintSchemes are the remembered positions for the first and
// second list, with -1 for none. The second list starts with NONE, because a second copy is
// optional.
TEST_P(SalesListsTest, PrintSchemeListsGetTheFixedChoicesAndTheRememberedOne)
{
    vch.VchType = "Counter X";  // a type without schemes
    SalesLists::RefreshPrintSchemes(db(), bill, vch, -1, -1);
    ASSERT_EQ(bill.InvSchemes.items.size(), 2);
    EXPECT_EQ(bill.InvSchemes.items[0].text, "WINDOWS PRINT");
    EXPECT_EQ(bill.InvSchemes.items[1].id, 1);  // "DOS PRINT" is text mode
    ASSERT_EQ(bill.InvSchemes2.items.size(), 3);
    EXPECT_EQ(bill.InvSchemes2.items[0].text, "NONE");
    EXPECT_EQ(bill.InvSchemes.index, 0);
    EXPECT_EQ(bill.InvSchemes2.index, 0);

    // One scheme of the type: the fixed choices follow it.
    db().exec("INSERT INTO tblPrintScheme (SchemeName, VchType, BlnDoS) VALUES ('A5 BILL', 'Counter X', 1)");
    vch.DEFPRINTID = -1;
    vch.BLNLOCKPRINT = true;
    SalesLists::RefreshPrintSchemes(db(), bill, vch, 2, 1);
    ASSERT_EQ(bill.InvSchemes.items.size(), 3);
    EXPECT_EQ(bill.InvSchemes.items[0].text, "A5 BILL");
    // Position 2 is DOS PRINT because A5 BILL now takes position 0 and pushes the fixed choices
    // down by one. DEFPRINTID is -1, so the remembered position decides.
    EXPECT_EQ(bill.InvSchemes.text(), "DOS PRINT");  // the position used last here
    EXPECT_EQ(bill.InvSchemes2.text(), "WINDOWS PRINT");
    EXPECT_FALSE(bill.InvSchemes.enabled);
    vch.DEFPRINTID = 0;
    SalesLists::RefreshPrintSchemes(db(), bill, vch, 2, 0);
    // With DEFPRINTID at 0 the remembered position 2 no longer wins, and the first entry is
    // selected.
    EXPECT_EQ(bill.InvSchemes.text(), "A5 BILL");
}
