/*
 * Checks bill printing from the cutting of a text up to the complete print record, and the merging
 * of like lines done by the save. The plain tests build their grids with gridOf() and need no
 * database. The database tests type a bill, and fill() then copies its grid with FillGridForPrint
 * and passes the copy to FillPrintData. That call writes to the global BillPrintRecord, so each
 * fill replaces the texts of the one before, and a reference taken earlier shows the new ones.
 */
#include "SalesFixture.h"
#include "core/Figures.h"
#include "sales/engine/SalesPrint.h"
#include "voucher/SerialText.h"

namespace {

using namespace salestest;
using sales::SalesPrint::SplitFixedWidth;

// The mark that stands before each run of a cut text. It is made from its code point, so the
// encoding of the source file does not matter.
const QString L = QString(QChar(0x00A3));

// The number of runs is length divided by width, halves rounded to the even number, plus one for a
// remainder. 25 characters at width 10 give 2.5, so 2 and one more: three runs, the last one
// short. A width of 0, or one the text fits into, returns the text unchanged with no mark. Runs
// lose their trailing spaces.
TEST(SalesPrintTextTest, SplitFixedWidthCutsRunsAndCountsHalvesToEven)
{
    const QString t20 = "ABCDEFGHIJKLMNOPQRST";
    const QString t25 = "abcdefghij" "klmnopqrst" "uvwxy";
    const QString t35 = t25 + "0123456789";
    struct Case {
        QString text;
        int width;
        QString expected;
    } cases[] = {
        {t20, 8, L + "ABCDEFGH" + L + "IJKLMNOP" + L + "QRST"},
        {t25, 10, L + "abcdefghij" + L + "klmnopqrst" + L + "uvwxy"},
        {t25, 30, t25},
        {t25, 25, t25},
        {t25, 0, t25},
        // 3.5 runs round to 4, one more for the remainder: a trailing empty run.
        {t35, 10, L + "abcdefghij" + L + "klmnopqrst" + L + "uvwxy01234" + L + "56789" + L},
        {"ab   cd   ", 5, L + "ab" + L + "cd"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitFixedWidth(c.text, c.width), c.expected) << c.text.toStdString() << " / " << c.width;
}

// Lines of one item, as typed: item code, batch, quantity, free, rate and net amount.
voucher::ItemGrid gridOf(std::initializer_list<std::tuple<qint64, QString, QString, double, double, double, double>> lines)
{
    voucher::ItemGrid g(sales::kGridCols);
    g.clearLines();
    for (const auto& [id, code, batch, qty, free, rate, net] : lines) {
        // The last row is the empty entry row. Each line fills it and addRow() puts a new one
        // below, so the lines take rows 1 to n in the order given.
        const int r = g.rows() - 1;
        // The item's id is kept as row data, not as a cell text; it is what tells two items of the
        // same name apart.
        g.setRowData(r, id);
        g.setText(r, g.colItemCode, code);
        g.setText(r, sales::colItemName, code + " name");
        g.setText(r, g.colBatchCode, batch);
        g.setText(r, sales::colQty, QString::number(qty));
        g.setText(r, sales::colFree, QString::number(free));
        g.setText(r, sales::colRate, QString::number(rate));
        g.setText(r, sales::colNetAmt, QString::number(net));
        g.addRow();
    }
    return g;
}

// Lines of the same item and batch are added into the first of them: quantity 2 + 3 = 5, free 1 +
// 0 = 1, net amount 20 + 30 = 50. The line of batch B2 stays apart, and so does the one with
// quantity 0, which makes four lines out of five.
TEST(SalesPrintCopyTest, LinesOfOneItemAndBatchMergeIntoThePrintCopy)
{
    // AppState is shared by the whole program, so the settings are reset before the test and again
    // at its end.
    sdtest::resetAppState();
    AppState.gblnBatchCode = true;
    const auto g = gridOf({{1, "A1", "B1", 2, 1, 10, 20},
                           {2, "C3", "", 1, 0, 5, 5},
                           {1, "A1", "B1", 3, 0, 10, 30},
                           {1, "A1", "B2", 4, 0, 10, 40},
                           {1, "A1", "B1", 0, 0, 10, 0}});  // nothing to merge: stays a line
    voucher::ItemGrid clone(sales::kGridCols);
    sales::SalesPrint::summariseToClonegrid(g, clone);
    ASSERT_EQ(clone.lineCount(), 4);
    EXPECT_EQ(clone.text(1, sales::colQty), "5");
    EXPECT_EQ(clone.text(1, sales::colFree), "1");
    EXPECT_EQ(clone.text(1, sales::colNetAmt), "50");
    EXPECT_EQ(clone.text(3, clone.colBatchCode), "B2");
    EXPECT_EQ(clone.text(4, sales::colQty), "0");
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(clone.text(r, sales::colSlNo), QString::number(r)) << "renumbered";
    EXPECT_EQ(g.lineCount(), 5) << "the bill's own grid is left alone";

    // Without batch codes the rate must match as well.
    AppState.gblnBatchCode = false;
    // The same clone is used again, so the two lines expected below also show that the four of the
    // first call are gone. The lines at rate 10 merge to quantity 3, and the one at 12 stays.
    sales::SalesPrint::summariseToClonegrid(gridOf({{1, "A1", "", 2, 0, 10, 20}, {1, "A1", "", 1, 0, 12, 12},
                                                    {1, "A1", "", 1, 0, 10.0, 10}}),
                                            clone);
    ASSERT_EQ(clone.lineCount(), 2);
    EXPECT_EQ(clone.text(1, sales::colQty), "3");
    EXPECT_EQ(clone.text(2, sales::colRate), "12");
    sdtest::resetAppState();
}

// Six lines become five: the third joins the first, and the later ones move up a row. The last
// line has the same item and batch as the first but a rate of 12 instead of 10, which is enough to
// keep it apart.
TEST(SalesSummariseTest, TheSaveMergesOnlyTheSameItemBatchAndPriceAndKeepsEverySerial)
{
    sdtest::resetAppState();
    auto g = gridOf({{1, "A1", "B1", 2, 0, 10, 20},
                     {2, "X1", "", 1, 0, 5, 5},
                     {1, "A1", "B1", 3, 1, 10, 30},
                     {3, "Y1", "", 1, 0, 5, 5},
                     {1, "A1", "B2", 4, 0, 10, 40},
                     {1, "A1", "B1", 1, 0, 12, 12}});
    const QString mark = QString(voucher::kSerialEnd);
    // Each serial number ends with the mark, so merging can simply join the texts and the numbers
    // can still be told apart. The bill carries them in two columns, and both must be joined
    // alike.
    g.setText(1, g.colSerialNo, "S1" + mark);
    g.setText(3, g.colSerialNo, "S2" + mark);
    g.setText(1, sales::colHSerialNos, "S1" + mark);
    g.setText(3, sales::colHSerialNos, "S2" + mark);
    // Rows 2 and 4 now agree in name, batch and rate. Only the item itself differs, so a merge
    // that went by name would join them.
    for (int r : {2, 4})
        g.setText(r, sales::colItemName, "Same name");  // two items that share a name
    // This works on the grid it is given, unlike the print copy, which leaves the bill's grid as
    // it was.
    sales::SalesSave::summariseItems(g);
    ASSERT_EQ(g.lineCount(), 5);
    EXPECT_EQ(g.text(1, sales::colQty), "5");
    EXPECT_EQ(g.text(1, sales::colFree), "1");
    EXPECT_EQ(g.text(1, sales::colNetAmt), "50");
    EXPECT_EQ(g.text(1, g.colSerialNo), "S1" + mark + "S2" + mark) << "both serial numbers stay on the bill";
    EXPECT_EQ(g.text(1, sales::colHSerialNos), "S1" + mark + "S2" + mark);
    EXPECT_EQ(g.rowData(2), 2);
    EXPECT_EQ(g.rowData(3), 3) << "a like name is no like item";
    EXPECT_EQ(g.text(4, g.colBatchCode), "B2");
    EXPECT_EQ(g.text(5, sales::colRate), "12");
    EXPECT_EQ(g.text(5, sales::colSlNo), "5");
}

// A service line has no item code of its own, so its name fills both the code and the name column,
// and its reference goes where serial numbers stand. Its one amount is repeated as rate, amount
// and net amount, written with two decimals.
TEST(SalesPrintCopyTest, ServiceLinesFollowTheItemsWithTheirAmount)
{
    sdtest::resetAppState();
    VchTypeClass vch;
    const auto g = gridOf({{1, "A1", "", 1, 0, 10, 10}});
    const auto clone = sales::SalesPrint::FillGridForPrint(g, vch, {{"Fitting", "JOB-7", 150, 31}, {"Polish", "", 25, 32}});
    ASSERT_EQ(clone.lineCount(), 3);
    EXPECT_EQ(clone.text(2, sales::colItemName), "Fitting");
    EXPECT_EQ(clone.text(2, clone.colItemCode), "Fitting");
    EXPECT_EQ(clone.text(2, clone.colSerialNo), "JOB-7");
    for (int c : {int(sales::colRate), int(sales::colAmount), int(sales::colNetAmt)})
        EXPECT_EQ(clone.text(3, c), "25.00");
    EXPECT_EQ(clone.rowData(3), 32);
    EXPECT_EQ(clone.text(3, sales::colSlNo), "3");
    EXPECT_TRUE(clone.rowEmpty(clone.rows() - 1)) << "the entry row stays last";
}

class SalesPrintDataTest : public SalesDbTest {
protected:
    void fill(bool test = false, const QString& scheme = "RETAIL -FAST")
    {
        // The copy has to be made first, since FillPrintData takes it as input. It is kept in a
        // member so that tests can look at it as well as at the record.
        clone = sales::SalesPrint::FillGridForPrint(bill.msg, vch);
        sales::PrintScreen s;
        s.caption = "Sales";
        s.userName = "ADMIN";
        s.schemeName = scheme;
        sales::SalesPrint::FillPrintData(db(), bill, vch, s, clone, test);
    }
    // The record's lists are longer than the lines in use, so they are cut to LineCount before
    // they are compared.
    QStringList lines(const QStringList& field) const { return field.mid(0, BillPrintRecord.LineCount); }
    voucher::ItemGrid clone{sales::kGridCols};
};

// The bill is filled twice. First it is a cash bill under a typed name with a cash desk entry,
// then a credit bill to a ledger party, which must take the other branch for the name, the tender
// text and the outstanding amounts.
TEST_P(SalesPrintDataTest, HeaderTextsFromTheBillThePartyAndTheCashDesk)
{
    type("A1", "2");
    type("B2", "1");
    db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID, Address, Phone, MobileNo, Fax, Email, CreditDays) "
              "VALUES (102, 'LEDGER NAME', 'LN', 10, 'x', '0484 22', NULL, 'TAX-9', 'ln@example.com', 30)");
    vch.BLNCASHDESK = true;
    bill.Party = "Typed name";
    bill.PartyAddress = "Line one\r\nLine two\r\nTown\r\nState";
    // Ties the bill to the cash desk row inserted below, which carries the same InvID.
    bill.InvID = 77;
    bill.BillTime = "2:05 PM";
    db().exec("INSERT INTO tblCashDesk (ID, SlNo, VchType, VchTypeID, InvID, CashValueTotal, cardNUmber, CardAmount, "
              "BillAmount, PaidTotal, BalanceCash, ChequeAmount, ParkingAmount, GiftAmount, MiscAmount) "
              "VALUES (1, 0, ?, 0, 77, 200, ' ', 50, 250, 250, 0, 0, 0, 0, 0)",
              {vch.VchType});
    fill();
    const auto& p = BillPrintRecord;
    EXPECT_EQ(p.CashBill, "CASH");
    EXPECT_EQ(p.InvTime, "2:5: PM");
    EXPECT_EQ(p.VchCaption, "SALES");
    EXPECT_EQ(p.PartyName, "Typed name") << "the general customer keeps the typed name";
    EXPECT_EQ(p.PartyAddress1, "Line one");
    EXPECT_EQ(p.PartyAddress2, "Line two");
    // The record has three address fields, so everything from the third line on is joined into the
    // last one with spaces.
    EXPECT_EQ(p.PartyAddress3, "Town State ");
    EXPECT_EQ(p.CashDesk, "CashReceived :200.00, Card Amount : 50.00  Balance : 0.00");
    EXPECT_EQ(p.BillAmount, fig::amount(bill.Balance));
    EXPECT_FALSE(p.Inwords.contains("  "));
    // The six lines are the previous balance, a rule, the total, a second rule, the receipt and
    // the current balance, as spelled out for the credit bill further down.
    EXPECT_EQ(p.OutstandingAmt.split("\r\n").size(), 6);

    bill.PartyID = 102;
    bill.MOP = sales::MopCredit;
    bill.OutStanding = "500.00";
    bill.ReceiptAmt = "200.00";
    bill.Balance = 1000;
    // Three decimals here and a state that asks for two make it visible which texts follow the
    // format and which do not.
    AppState.gstrAmountFormat = "#0.000";
    AppState.gstrCompanyState = "KERALA";
    fill();
    EXPECT_EQ(p.PartyName, "LEDGER NAME") << "a ledger party prints its ledger name";
    // The ledger row has no mobile number, and the text then ends in a space.
    EXPECT_EQ(p.PartyPhone, "0484 22 ");
    EXPECT_EQ(p.PartyTaxNo, "TAX-9");
    EXPECT_EQ(p.PartyCreditDays, "30");
    EXPECT_EQ(p.CashDesk, "") << "no tender text for a credit bill";
    EXPECT_EQ(p.BillAmount, "1000.00") << "two decimals in that state, whatever the format";
    // 500 + 1000 gives 1500, and less the receipt of 200 it is 1300. The two calculated figures
    // follow the three-decimal format, while the previous balance and the receipt appear just as
    // the bill holds them.
    EXPECT_EQ(p.OutstandingAmt, "Previous Balance : 500.00\r\n----------\r\nTotal Outstanding : 1500.000\r\n==========\r\n"
                                "Current Receipt : 200.00\r\nCurrent Balance : 1300.000");
    EXPECT_EQ(p.BalanceInfo, " Total Outstanding : 1500.000 Current Receipt : 200.00 Current Balance : 1300.000");
}

TEST_P(SalesPrintDataTest, ExtraAccountsAndPointsTexts)
{
    type("A1", "1");
    vch.blnExtraAccounts = true;
    mdlAccounts::ExtraAccountLine freight;
    freight.LedgerName = "FREIGHT";
    freight.Amount = 40;
    // No amount is set on this line. The joined text leaves it out, but the numbered fields go by
    // position and still show it with 0.00.
    mdlAccounts::ExtraAccountLine none;
    none.LedgerName = "PACKING";
    bill.Accounts = {freight, none};
    bill.PointsBalance = 40;
    bill.PointsEarned = "10";
    bill.PointSettlement = 15;
    fill();
    const auto& p = BillPrintRecord;
    // The name is padded to 30 characters and the amount is set right in 12: 7 + 23 for FREIGHT,
    // and 7 spaces before the five characters of 40.00.
    const QString freightLine = "FREIGHT" + QString(23, ' ') + "  =  " + QString(7, ' ') + "40.00";
    EXPECT_EQ(p.AccountsDet, freightLine + "\r\n") << "lines without an amount are left out";
    EXPECT_EQ(p.AccountsDet1, freightLine);
    EXPECT_EQ(p.AccountsDet2, "PACKING" + QString(23, ' ') + "  =  " + QString(8, ' ') + "0.00");
    EXPECT_EQ(p.AccountsDet3, "");
    // 40 + 10 - 15 = 35. With no settlement, as in the second fill, the adjusted line is left out
    // and the balance is 50.
    EXPECT_EQ(p.CustomerPoint,
              "Prev Points : 40.00\r\nCur  Points : 10.00\r\nAdjusted  Points : 15.00\r\nBalance Points : 35.00");
    bill.PointSettlement = 0;
    fill();
    EXPECT_EQ(p.CustomerPoint, "Prev Points : 40.00\r\nCur  Points : 10.00\r\nBalance Points : 50.00");
}

// One bill line can take several print lines, and every list of the record must stay in step with
// that. Here A1 takes four and B2 three, seven in all.
TEST_P(SalesPrintDataTest, LinesWrapLongNamesAndAddDescriptionAndSerialLines)
{
    db().exec("UPDATE tblItemMaster SET Description = 'Blue cotton', Unit = 'PCS', Malayalam = 'regional' WHERE ItemID = 1");
    db().exec("INSERT INTO tblPrintScheme (SchemeName, VchType, BlnDoS, BlnShowSerialNo, BlnShowDescription, CharWidthSerialNo) "
              "VALUES ('NARROW', ?, 1, 1, 1, 20)",
              {vch.VchType});
    type("A1", "2");
    type("B2", "1");
    // At 20 characters a piece the name gives 20, 20 and 10. The second piece would begin with a
    // space, which is trimmed.
    const QString longName = QString("Fifty character item name for the wrap ").leftJustified(50, 'x');
    bill.msg.setText(1, sales::colItemName, longName);
    bill.msg.setText(2, bill.msg.colSerialNo, "S1 : S2 : ");
    fill(false, "NARROW");
    const auto& p = BillPrintRecord;
    // A1: three name pieces and its description; B2: its two serial numbers.
    EXPECT_EQ(lines(p.ItemName), QStringList({longName.left(20), longName.mid(20, 20).trimmed(), longName.mid(40).trimmed(),
                                              "Blue cotton", "B2 name", "S1", "S2"}));
    // Only the first print line of an item has its number. Further pieces of the name get a dot,
    // and description and serial lines get blanks.
    EXPECT_EQ(lines(p.SlNo), QStringList({"1", ".  ", ".  ", "  ", "2", "  ", "  "}));
    EXPECT_EQ(p.Qty[0], "2.00");
    // Indexes 0 and 4 are left out because they are the first print lines of A1 and B2, where the
    // figures stand.
    for (int k : {1, 2, 3, 5, 6}) {
        EXPECT_EQ(p.Qty[k], " ") << "continuation line " << k + 1 << " repeats no figure";
        EXPECT_EQ(p.Total[k], " ");
    }
    EXPECT_EQ(p.Unit[0], "PCS");
    EXPECT_EQ(p.RegionalName[0], "regional");
    EXPECT_EQ(p.ItemImage[0], "1_IMAGEID");
    EXPECT_EQ(clone.text(1, sales::colDescription), "Blue cotton") << "the copy takes the master's description";
    // 2 + 1: an item's quantity counts once, however many print lines it takes.
    EXPECT_EQ(p.QtyTotal, "3.00");

    // The default scheme shows neither: one line per item, and a test print hides the names.
    fill(true);
    EXPECT_EQ(lines(p.ItemName), QStringList({"TestPrint", "TestPrint"}));
    EXPECT_EQ(lines(p.ItemCode), QStringList({"TestPrint", "TestPrint"}));
    EXPECT_EQ(p.Total[1], fig::amount(bill.msg.num(2, sales::colNetAmt))) << "the real amounts";
}

TEST_P(SalesPrintDataTest, LineFiguresInclusiveRatesAndServiceOnlyLines)
{
    type("A1", "2");  // 18 % tax, exclusive rate 100
    type("B2", "1");
    auto& g = bill.msg;
    // The second line is rewritten by hand as an inclusive rate of 118 at 18 % tax, so that 118 /
    // 1.18 = 100 is the rate before tax. Its quantity and net amount are zero and only a taxable
    // value remains, which is the case printed with (S).
    g.setText(2, sales::colRateInclusive, "yes");
    g.setText(2, sales::colRate, "118");
    g.setText(2, sales::colTaxPer, "18");
    g.setText(2, sales::colQty, "0");
    g.setText(2, sales::colNetAmt, "0");
    g.setText(2, sales::colTaxableAmt, "12.5");
    fill();
    const auto& p = BillPrintRecord;
    ASSERT_EQ(p.LineCount, 2);
    EXPECT_EQ(p.Rate[0], "100.00");
    // For the first line the tax is added instead: 100 plus 18 % is 118.
    EXPECT_EQ(p.RateInc[0], "118.00");
    EXPECT_EQ(p.GrossVal[0], "200.00");
    EXPECT_EQ(p.TaxPer[0], "18.0");
    EXPECT_EQ(p.Saving[0], "20") << "MRP 110 against rate 100, twice";
    EXPECT_EQ(p.Rate[1], "100.00") << "the tax taken out of an inclusive rate";
    EXPECT_EQ(p.RateInc[1], "118.00");
    EXPECT_EQ(p.Total[1], "(S)-12.50") << "no quantity and no total: the taxable value";
    EXPECT_EQ(p.RateA[1], "") << "no rate per unit without a quantity";
    // The second line adds nothing to the gross amount, having no quantity, but its rate still
    // counts in the rate total: 100 + 100.
    EXPECT_EQ(p.GrossAmount, "200.00");
    EXPECT_EQ(p.RateTotal, "200.00");
}

// A serial width of 1 turns 300 characters into 300 print lines, more than the lists have room
// for. They hold 200 entries more than the grid has rows, and what goes beyond that is dropped.
TEST_P(SalesPrintDataTest, MoreLinesThanTheRecordHoldsAreDroppedNotFatal)
{
    db().exec("INSERT INTO tblPrintScheme (SchemeName, VchType, BlnDoS, BlnShowSerialNo, BlnShowDescription, CharWidthSerialNo) "
              "VALUES ('ONE', ?, 1, 1, 0, 1)",
              {vch.VchType});
    type("A1", "1");
    bill.msg.setText(1, bill.msg.colSerialNo, QString(300, 'S'));  // 300 serial lines at width 1
    fill(false, "ONE");
    EXPECT_EQ(BillPrintRecord.ItemName.size(), bill.msg.rows() + 200);
    // A serial character in the very last entry shows that the lists were filled right to their
    // end.
    EXPECT_EQ(BillPrintRecord.ItemName.last(), "S");
    EXPECT_GT(BillPrintRecord.LineCount, 200);
}

SD_DB_TEST_SUITE(SalesPrintDataTest);

}  // namespace
