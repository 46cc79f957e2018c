// A job card in the bill print record: its fields in the slots the job sheet prints, the product
// as line 1, a test fill, the purchase date with its bill only, and a charge of nothing in words.
#include "core/AmountInWords.h"
#include "core/print/BillPrintRecord.h"
#include "service/engine/JobCardPrint.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

// Every field set here has a value found in no other field, so a value that lands in the wrong
// slot fails the comparison instead of passing by chance. Both tests start from this card; the
// second changes its own copy.
service::JobCard filled()
{
    service::JobCard c;
    c.VchNo = "17";
    c.VchDate = QDate(2026, 6, 15);
    c.Party = "D'Souza";
    c.PartyAddress = "MG Road";
    c.ContactNo = "98470";
    c.Email = "ds@example.com";
    c.Warranty = "On Warranty";
    c.Staff = "ANU";
    // The amounts are texts, as typed. The fill formats them, so 200 is expected as "200.00", and
    // the balance is 750 - 200 = "550.00".
    c.Advance = "200";
    c.FinalServiceCharge = "750";
    c.EstimatedDeliveryDate = QDate(2026, 6, 22);
    c.RepeatJob = "Second visit";
    c.Product = "PHONE X";
    c.SerialNo = "SN-1";
    c.PartNumber = "PX-2";
    c.ProductDescription = "Black";
    c.Complaint = "No charging";
    c.DealerName = "City Mobiles";
    c.PurchaseDate = QDate(2025, 12, 1);
    c.BillNo = "B-77";
    c.Accessories = "Charger";
    c.Damages = "Scratch";
    c.ComplaintDescription = "Stops at 5%";
    c.Supplier = "FIXIT";
    c.ShippingAddress = "Park Street  22334";
    c.ReturnProduct = "PHONE X2";
    c.ReturnSerialNumber = "SN-9";
    c.RepairStatus = "Replaced";
    return c;
}

}  // namespace

TEST(JobCardPrintTest, TheCardFillsTheSlotsOfTheJobSheet)
{
    sdtest::resetAppState();
    // The record is global and outlives a print. This text stands for what an earlier bill left
    // there, and the table expects Narration to be empty after the fill.
    BillPrintRecord.Narration = "left from a bill";
    service::FillJobCardPrint(filled(), "Service Outsourcing", QTime(10, 30), false);
    const BillPrintRecordType& p = BillPrintRecord;
    // The references read the global record itself, so the table holds no copies. The expected
    // text doubles as the failure message, which tells the slots apart.
    struct Slot {
        const QString& value;
        const char* expected;
    } cases[] = {{p.InvDate, "15/Jun/26"},       {p.InvNo, "17"},
                 {p.InvTime, "10:30:00 AM"},     {p.VchCaption, "SERVICE OUTSOURCING"},
                 {p.PartyName, "D'Souza"},       {p.PartyCode, "D'Souza"},
                 {p.PartyAddress, "MG Road"},    {p.PartyPhone, "98470"},
                 {p.PartyEmail, "ds@example.com"}, {p.Coolie, "On Warranty"},
                 {p.SalesMan, "ANU"},            {p.CashDesk, "200.00"},
                 {p.BalanceInfo, "550.00"},      {p.CessAmount, "22-Jun-2026"},
                 {p.NonTaxableTotal, "Second visit"}, {p.OrderDetails, "PHONE X"},
                 {p.DespatchDetails, "SN-1"},    {p.DeliveryNote, "PX-2"},
                 {p.TermsOfDelivery, "Black"},   {p.RefNo, "No charging"},
                 {p.Discount, "City Mobiles"},   {p.ItemDiscount, "01-Dec-2025"},
                 {p.OtherExpense, "B-77"},       {p.GrossAmount, "Charger"},
                 {p.GrAmtInc, "Scratch"},        {p.QtyTotal, "Stops at 5%"},
                 {p.AccountsDet1, "FIXIT"},      {p.AccountsDet2, "Park Street  22334"},
                 {p.FreeTotal, "PHONE X2"},      {p.RateTotal, "SN-9"},
                 {p.TaxableTotal, "Replaced"},   {p.ServCharge, "750"},
                 {p.BillAmount, "750.00"},       {p.NetAmount, "750.00"},
                 {p.CashBill, ""},               {p.Narration, ""}};
    for (const Slot& s : cases)
        EXPECT_EQ(s.value, s.expected) << s.expected;
    // The words are compared with the converter's own result, so a change of wording there doesn't
    // break this test. Two empty texts would also match, hence the check that follows.
    EXPECT_EQ(p.Inwords, AmountInWords::PrintedWords(750));
    EXPECT_FALSE(p.Inwords.isEmpty());
    EXPECT_EQ(p.LineCount, 1);
    EXPECT_EQ(p.ItemName.size(), 10);
    // The product fills name, code and batch alike, and the part number goes in the unit slot.
    // ItemName has 10 entries though LineCount is 1, so reading entry 1 below is within range.
    EXPECT_EQ((QStringList{p.SlNo[0], p.ItemName[0], p.ItemCode[0], p.BatchCode[0], p.SerialNumber[0], p.Unit[0], p.Total[0]}),
              (QStringList{"1", "PHONE X", "PHONE X", "PHONE X", "SN-1", "PX-2", "0"}));
    EXPECT_EQ(p.ItemName[1], "");
}

TEST(JobCardPrintTest, ATestFillNamesTheLineAndKeepsTheCardsHeader)
{
    sdtest::resetAppState();
    service::JobCard c = filled();
    // No bill: no purchase date. No final charge: 0 and its words.
    c.BillNo = " ";
    // With no charge, the advance alone makes the balance: 0 - 200 gives "-200.00".
    c.FinalServiceCharge.clear();
    service::FillJobCardPrint(c, "Service Outsourcing", QTime(10, 30), true);
    const BillPrintRecordType& p = BillPrintRecord;
    EXPECT_EQ(p.ItemName[0], "TestPrint");
    EXPECT_EQ(p.ItemCode[0], "TestPrint");
    // Only name and code give way to the test text; the batch slot still carries the product.
    EXPECT_EQ(p.BatchCode[0], "PHONE X");
    EXPECT_EQ(p.PartyName, "D'Souza");
    EXPECT_EQ(p.Coolie, "On Warranty");
    EXPECT_EQ(p.CessAmount, "22-Jun-2026");
    // The card still has its purchase date of 1 December 2025. The bill number is a single space,
    // which has to count as no bill.
    EXPECT_EQ(p.ItemDiscount, "");
    EXPECT_EQ(p.BillAmount, "0.00");
    EXPECT_EQ(p.BalanceInfo, "-200.00");
    EXPECT_EQ(p.Inwords, AmountInWords::PrintedWords(0));
    EXPECT_FALSE(p.Inwords.isEmpty());
}
