#include "StockJournalFixture.h"

#include "core/print/BillPrintRecord.h"
#include "stock/engine/StockJournalPrint.h"
#include "voucher/BillRoutines.h"

using namespace stocktest;

class StockJournalPrintTest : public StockJournalDbTest {
protected:
    void SetUp() override
    {
        StockJournalDbTest::SetUp();
        if (IsSkipped())
            return;
        checkBooksAtEnd = false;  // nothing is saved here
        db().exec("UPDATE tblItemMaster SET Unit = 'PCS', Malayalam = 'M1', Color = 'RED', Size = 'XL' WHERE ItemID = 1");
        db().exec("INSERT INTO tblPrintScheme (SchemeName, VchType, BlnDoS, BlnShowSerialNo, BlnShowDescription, "
                  "CharWidthSerialNo) VALUES ('NARROW', 'Sales Return', 1, 0, 1, 10)");
        useMode(ModeSalesReturn);
    }
    void fill(const QString& scheme = "WINDOWS PRINT", bool test = false)
    {
        FillPrintData(db(), v, vch, {"Sales Return(Sales Return)", scheme, "<ADMIN>", QTime(14, 5, 9)}, test);
    }
    int line(const Typed& t, const QString& slNo)
    {
        const int r = typeLine(v, t);
        v.msg.setText(r, colSlNo, slNo);
        return r;
    }
    const BillPrintRecordType& p = BillPrintRecord;
};
SD_DB_TEST_SUITE(StockJournalPrintTest);

// A long description goes on over continuation lines of the scheme's width, numbered with two
// blanks and empty in every figure; a line without an item code or whose item is gone takes no
// print line, so the next keeps its place.
TEST_P(StockJournalPrintTest, DescriptionsContinueUnderTheLineAndGoneItemsLeaveNoGap)
{
    const int first = line({1, "3", "0", "10"}, "1");
    v.msg.setText(first, colDescription, "ABCDEFGHIJKLMNOPQRSTUVWXY");  // 25 characters
    const int blank = line({2, "1", "0", "10"}, "2");
    v.msg.setText(blank, v.colItemCode(), " ");
    line({99, "1", "0", "10"}, "3");
    line({2, "2", "0", "5"}, "4");

    fill("NARROW");
    ASSERT_EQ(p.LineCount, 5);
    EXPECT_EQ(p.ItemName.mid(0, 5), QStringList({"Item 1", "ABCDEFGHIJ", "KLMNOPQRST", "UVWXY,", "Item 2"}));
    EXPECT_EQ(p.SlNo.mid(0, 5), QStringList({"1", "  ", "  ", "  ", "4"}));
    EXPECT_EQ(p.Qty.mid(0, 5), QStringList({"3.00", " ", " ", " ", "2.00"}));
    EXPECT_EQ(p.Unit[0], "PCS");
    EXPECT_EQ(p.RegionalName[0], "M1");
    EXPECT_EQ(p.Color[0], "RED");
    EXPECT_EQ(p.Size[0], "XL");
    EXPECT_EQ(p.ItemCode[4], "I2");
    EXPECT_EQ(p.QtyTotal, "5.00");

    // The cut itself: 27 letters at 10 give three pieces, each after its mark.
    QString letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZA";
    EXPECT_EQ(voucher::GetSerialNumbers(letters, 10, voucher::counterColumns()),
              QString::fromUtf8("£ABCDEFGHIJ£KLMNOPQRST£UVWXYZA"));

    // Without a scheme row no continuation, and a test print names the items only.
    fill("WINDOWS PRINT", true);
    EXPECT_EQ(p.LineCount, 2);
    EXPECT_EQ(p.ItemName.mid(0, 2), QStringList({"TestPrint", "TestPrint"}));
    EXPECT_EQ(p.ItemCode[0], "I1");
}

// The rate a line prints at by kind, without its tax when the rate includes it; the gross value
// takes the unrounded rate.
TEST_P(StockJournalPrintTest, RatesByKindAndWithoutTheIncludedTax)
{
    struct Case {
        int mode;
        QString rate, rateInc, gross;
    } cases[] = {
        {ModeSalesReturn, "100.00", "112.00", "300.00"},   // the sales rate
        {ModeReceiptNote, "71.43", "80.00", "214.29"},     // the purchase rate: 80 / 1.12 = 71.4286
        {ModeDeliveryNote, "100.00", "112.00", "300.00"},
    };
    for (const Case& c : cases) {
        useMode(c.mode);
        const int r = line({1, "3", "", "80", "12", "YES"}, "1");
        v.msg.setText(r, colSRate, "112");
        fill();
        SCOPED_TRACE(c.mode);
        ASSERT_EQ(p.LineCount, 1);
        EXPECT_EQ(p.Rate[0], c.rate);
        EXPECT_EQ(p.RateInc[0], c.rateInc);
        EXPECT_EQ(p.GrossVal[0], c.gross);
        EXPECT_EQ(p.PRate[0], "80.00");
        EXPECT_EQ(p.SRate[0], "112.00");
        EXPECT_EQ(p.TaxPer[0], "12.0");
    }
}

// A line of neither quantity nor value prints its taxable amount as a service; three amount
// decimals in "KERALA" still print the bill amount with two; the extra accounts make the foot.
TEST_P(StockJournalPrintTest, ServiceLinesKeralaAmountsAndExtraAccounts)
{
    const int r = line({1, "0", "0", "0"}, "1");
    v.msg.setText(r, colTaxable, "25");
    v.msg.setText(r, colNetAmt, "0");
    v.Balance = 1234.5;
    vch.blnExtraAccounts = true;
    v.Accounts = {{400, "LEVY", "Tax", "24", "-", 50, 12}, {401, "NOTHING", "<Custom>", "0", "+", 0, 0}};
    v.AccountsBalance = -12;
    AppState.gstrAmountFormat = "#0.000";
    AppState.gstrCompanyState = "KERALA";
    fill();
    ASSERT_EQ(p.LineCount, 1);
    EXPECT_EQ(p.Total[0], "(S)-25.000");
    EXPECT_EQ(p.BillAmount, "1234.50");
    EXPECT_EQ(p.NetAmount, "0.000");
    EXPECT_EQ(p.AccountsDet, "LEVY" + QString(26, ' ') + "  =  " + QString(6, ' ') + "12.000\r\n");
    EXPECT_EQ(p.Accounts, "-12.000");
    EXPECT_TRUE(p.Inwords.toUpper().contains("THOUSAND")) << p.Inwords.toStdString();
    EXPECT_EQ(p.ServiceTax, "NOT APPLICABLE");
    EXPECT_EQ(p.InvTime, "02:05:09 PM");
}

// A voucher printed after one with a party, for a party without a ledger row, prints no address
// and no line of the voucher before; an empty voucher prints its header and no line.
TEST_P(StockJournalPrintTest, NothingOfTheVoucherBeforeStays)
{
    db().exec("UPDATE tblLedger SET Phone = '0484', Fax = 'TAX-9', CreditDays = 30 WHERE LID = 200");
    v.PartyID = 200;
    v.Party = "PARTY A";
    v.RefNo = "B-17";
    line({1, "2", "0", "10"}, "1");
    line({2, "2", "0", "10"}, "2");
    fill();
    EXPECT_EQ(p.PartyAddress, "Market road");
    EXPECT_EQ(p.PartyAddress1, "Market road");
    EXPECT_EQ(p.PartyPhone, "0484");
    EXPECT_EQ(p.PartyTaxNo, "TAX-9");
    EXPECT_EQ(p.PartyCode, "PARTY A");
    EXPECT_EQ(p.PartyCreditDays, "30");
    EXPECT_EQ(p.RefNo, "B-17");
    EXPECT_EQ(p.TermsOfDelivery, "B-17");
    ASSERT_EQ(p.LineCount, 2);

    useMode(ModeSalesReturn);
    v.PartyID = 777;
    v.Party = "WALK IN";
    line({2, "1", "0", "10"}, "1");
    fill();
    EXPECT_EQ(p.PartyName, "WALK IN");
    for (const QString& f : {p.PartyAddress, p.PartyAddress1, p.PartyPhone, p.PartyTaxNo, p.PartyCode, p.PartyCreditDays})
        EXPECT_EQ(f.toStdString(), "");
    ASSERT_EQ(p.LineCount, 1);
    EXPECT_EQ(p.ItemName[1], "") << "the last voucher's second line is gone";

    useMode(ModeSalesReturn);
    fill();
    EXPECT_EQ(p.LineCount, 0);
    EXPECT_EQ(p.InvNo, v.VchNo);
    EXPECT_EQ(p.CashBill, "CASH");

    // An adjustment has no party: the window's hidden default party does not print.
    useMode(ModeStockAdjustment);
    v.PartyID = 200;
    v.Party = "<GENERAL CUSTOMER>";
    fill();
    EXPECT_EQ(p.PartyName, "");
    EXPECT_EQ(p.PartyAddress, "");
}
