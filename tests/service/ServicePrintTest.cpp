// A service receipt in the bill print record: its header and totals, its lines (those of 0
// too), a test print, and the tender of a cash receipt paid at the cash desk.
#include "ServiceFixture.h"

#include "core/Settings.h"
#include "core/print/BillPrintRecord.h"
#include "sales/engine/CashDesk.h"
#include "service/engine/ServicePrint.h"

#include <gtest/gtest.h>

using namespace servicetest;

// The receipt built by printed() goes through fill() into the global BillPrintRecord, and the
// tests read the slots from there. The receipt itself is not saved first: the fill works from the
// struct it is handed.
class ServicePrintTest : public ServiceDbTest {
protected:
    service::ServiceReceipt printed()
    {
        // The line of 0 sits in the middle so that dropping it would shift the slots after it. The
        // money comes from the other two: 150.00, tax 12 % = 18.00, cess 3 % of that tax = 0.54,
        // together 168.54.
        service::ServiceReceipt r = receipt({"100", "0", "50"});
        r.VchNo = "75";
        r.VchID = 75;
        r.Party = "RAVI KUMAR";
        r.PartyDetails = QStringLiteral("MG Road\r\nKochi");
        r.RefNo = "R-9";
        r.Narration = "home visit";
        r.Lines[0].Narration = "back cover";
        return r;
    }
    void fill(const service::ServiceReceipt& r, bool test = false)
    {
        service::FillPrintData(db(), r, {"Service Receipt(Service Receipt)", "ADMIN", QTime(10, 30)}, test);
    }
};
SD_DB_TEST_SUITE(ServicePrintTest);

TEST_P(ServicePrintTest, TheReceiptFillsTheSlotsAnySchemeShows)
{
    fill(printed());
    // A reference to the global record, so the second fill further down is seen through p without
    // binding it again.
    const BillPrintRecordType& p = BillPrintRecord;
    EXPECT_EQ(p.LineCount, 3);
    EXPECT_EQ(p.SlNo.mid(0, 3), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(p.ItemName.mid(0, 3), (QStringList{"Service 1", "Service 2", "Service 3"}));
    EXPECT_EQ(p.Total.mid(0, 3), (QStringList{"100.00", "0.00", "50.00"}));
    EXPECT_EQ(p.SerialNumber.at(0), "back cover");
    EXPECT_EQ(p.PartyName, "RAVI KUMAR");
    // The line break of the party's details becomes a comma and a blank, as the slot holds one
    // line.
    EXPECT_EQ(p.PartyAddress, "MG Road, Kochi");
    EXPECT_EQ(p.OutstandingAmt, "Ref No : R-9\r\nNarration : home visit");
    EXPECT_EQ(p.TermsOfDelivery, "R-9");
    EXPECT_EQ(p.SalesMan, "ADMIN");
    EXPECT_EQ(p.VchCaption, "SERVICE RECEIPT(SERVICE RECEIPT)");
    EXPECT_EQ(p.InvNo, "75");
    EXPECT_EQ(p.CashBill, "");
    EXPECT_EQ(p.GrossAmount, "150.00");
    EXPECT_EQ(p.ServiceTax, "18.00");
    EXPECT_EQ(p.CessAmount, "0.54");
    EXPECT_EQ(p.BillAmount, "168.54");
    EXPECT_DOUBLE_EQ(p.ServiceTaxPer, 12);
    EXPECT_DOUBLE_EQ(p.CessPerBill, 3);

    // A test print names every line so; a lone "0" is no address.
    service::ServiceReceipt r = printed();
    // The blanks around the 0 must be trimmed before it is compared, or they would print as an
    // address.
    r.PartyDetails = " 0 ";
    fill(r, true);
    EXPECT_EQ(p.ItemName.mid(0, 3), (QStringList{"TestPrint", "TestPrint", "TestPrint"}));
    EXPECT_EQ(p.ItemCode.at(1), "TestPrint");
    // In a test print the real service name moves to this slot, because ItemName and ItemCode both
    // carry TestPrint.
    EXPECT_EQ(p.ScheduleNo.at(0), "Service 1");
    EXPECT_EQ(p.PartyAddress, "");
}

TEST_P(ServicePrintTest, ACashReceiptPaidAtTheDeskPrintsItsTenderAndNoOtherPrintsAnother)
{
    const service::ServiceReceipt r = printed();
    sales::CashDesk d;
    d.vchType = "ServiceReceipt";
    // The same 75 as the VchID of printed(), which ties this tender to the receipt. Cash 100 and
    // card 68.54 make up the bill of 168.54, so the balance is 0.
    d.InvID = 75;
    d.cash = "100";
    d.cardNo = "4111111111111234";
    d.cardAmount = "68.54";
    d.billAmount = d.total = "168.54";
    d.balance = "0";
    {
        sd::Transaction tx(db());
        d.Write(db(), 0);
        tx.commit();
    }
    mdlMain::AppSetting(db(), "BLNCASHDESKSERVICE", true, "1");
    fill(r);
    EXPECT_EQ(BillPrintRecord.CashDesk, "CashReceived :100.00, Card Number : XXXX1234, Card Amount : 68.54  Balance : 0.00");

    // The tender of 75 is still stored, so just the mode differs here. The empty slot also shows
    // that the text of the previous fill does not linger in the global record.
    service::ServiceReceipt credit = r;
    credit.MOP = "Credit";
    fill(credit);
    EXPECT_EQ(BillPrintRecord.CashDesk, "");
}
