#include "CounterFixture.h"
#include "counter/engine/ItemButtons.h"

#include "core/Figures.h"
#include "core/Settings.h"
#include "core/VoucherChecks.h"
#include "core/AppState.h"
#include "sales/engine/BillFields.h"

#include <algorithm>

using namespace countertest;

class CounterBillTest : public CounterDbTest {};
SD_DB_TEST_SUITE(CounterBillTest);

TEST_P(CounterBillTest, CashDeskCountsTapsAndStoresTheCardNumberMasked)
{
    mdlMain::AppSetting(db(), "DENOMINATIONS", true, "2000,500,200,100,50,10");
    c.newEntry(db());
    ASSERT_EQ(c.desk.rows.size(), 6);
    c.desk.billAmount = "4390.00";
    c.desk.Tap(0, true);
    c.desk.Tap(0, true);
    for (int i = 0; i < 3; ++i)
        c.desk.Tap(2, true);
    c.desk.Tap(2, false);
    c.desk.Tap(5, false);
    c.desk.Tap(-1, true);  // the header row: nothing
    EXPECT_EQ(c.desk.rows[0].pieces, "2");
    EXPECT_EQ(c.desk.rows[2].pieces, "2");
    EXPECT_EQ(c.desk.rows[5].pieces, "0") << "never below none";
    EXPECT_EQ(c.desk.cash, "4400.00");
    EXPECT_EQ(c.desk.balance, "-10.00");
    c.desk.cardNo = "4111111111111111";
    c.desk.cardNo2 = "5500 0000 0000 0004";
    c.desk.cardAmount2 = "300";
    c.desk.CalcTotals();
    EXPECT_EQ(c.desk.total, "4700.00");

    // The bill: 4390.00 of B2 (no tax).
    receive(db(), 2, 100, 905);
    line("B2", "87.8");
    ASSERT_DOUBLE_EQ(c.bill.Balance, 4390);
    ASSERT_EQ(save(), Result::Saved);
    const auto desk = db().first("SELECT * FROM tblCashDesk");
    ASSERT_TRUE(desk);
    EXPECT_EQ(desk->text("cardNUmber"), "XXXX1111");
    EXPECT_EQ(desk->text("cardNUmber2"), "XXXX0004");
    EXPECT_DOUBLE_EQ(desk->num("CardAmount2"), 300);
    EXPECT_DOUBLE_EQ(desk->num("CashValueTotal"), 4400);
    EXPECT_DOUBLE_EQ(desk->num("BillAmount"), 4390);
    EXPECT_DOUBLE_EQ(desk->num("BalanceCash"), -310);
    EXPECT_EQ(desk->text("VchType"), "POS Billing");
    const auto lines = db().rows("SELECT Pieces FROM tblCashDeskDetail WHERE ID = ? ORDER BY SLNo", {desk->id("ID")});
    ASSERT_EQ(lines.size(), 6);
    EXPECT_DOUBLE_EQ(lines[0].num("Pieces"), 2);
    EXPECT_DOUBLE_EQ(lines[1].num("Pieces"), 0);
}

TEST_P(CounterBillTest, TheBalanceToPayBackIsTheBillsAsSaved)
{
    line("B2", "2");
    c.desk.billAmount = fig::amount(c.bill.Balance);
    c.desk.Tap(0, true);  // 1000 counted on a bill of 100.00
    EXPECT_EQ(c.desk.balance, "-900.00");
    line("B2", "4");  // the bill grows to 300.00 after the count
    ASSERT_EQ(save(), Result::Saved);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT BalanceCash FROM tblCashDesk").toDouble(), -700);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT BillAmount FROM tblCashDesk").toDouble(), 300);
}

TEST_P(CounterBillTest, ChangingTheTaxModeReadsTheItemsRatesAgainWithoutTheCompanysCess)
{
    AppState.gintCessMode = 2;
    AppState.gdblCessPer = 5;
    db().exec("UPDATE tblItemMaster SET BlnTaxONMRP = 1, CStper = 2 WHERE ItemID = 1");
    line("A1", "1");
    c.bill.TaxModeIdx = sales::TaxCST;
    c.ChangeTaxPercentages(db());
    EXPECT_EQ(cell(c, 1, 13), "2");
    c.bill.TaxModeIdx = sales::TaxVAT;
    c.ChangeTaxPercentages(db());
    EXPECT_EQ(cell(c, 1, 13), "18");
    EXPECT_EQ(cell(c, 1, 17), "0") << "the counter charges no company-wide cess";
    EXPECT_DOUBLE_EQ(AppState.gdblCessPer, 5) << "and leaves the company's as it is";
}

TEST_P(CounterBillTest, TwoDeskRecordsNeverShareAnId)
{
    line("B2", "1");
    ASSERT_EQ(save(), Result::Saved);
    const qint64 id = db().scalar("SELECT ID FROM tblCashDesk").toLongLong();
    try {
        db().exec("INSERT INTO tblCashDesk (ID, SlNo, VchType, VchTypeID, InvID) VALUES (?, 0, 'POS Billing', 0, 999)", {id});
        FAIL() << "a second record under one id";
    } catch (const sd::DbError& e) {
        EXPECT_TRUE(e.isUniqueViolation()) << e.message().toStdString();
    }
}

TEST_P(CounterBillTest, ItemEntryByCodeByScanAndByBatch)
{
    // A typed code that is no item adds nothing.
    EXPECT_EQ(c.addItem(db(), "NOSUCH", "3"), CounterBill::Entry::NotFound);
    EXPECT_EQ(c.Message, "Invalid Item Code. please check");
    EXPECT_EQ(c.bill.msg.lineCount(), 0);
    // A code with a quantity, then one without: a line of 3 and a line of 1, at the item's rate.
    EXPECT_EQ(c.addItem(db(), "B2", "3"), CounterBill::Entry::Added);
    EXPECT_EQ(c.addItem(db(), "A1 name", ""), CounterBill::Entry::Added) << "by its name too";
    ASSERT_EQ(c.bill.msg.lineCount(), 2);
    EXPECT_DOUBLE_EQ(c.bill.msg.num(1, sales::colQty), 3);
    EXPECT_DOUBLE_EQ(c.bill.msg.num(2, sales::colQty), 1);
    EXPECT_EQ(cell(c, 2, 8), "59");
    EXPECT_DOUBLE_EQ(c.bill.Balance, 150 + 59);
    // A scanned code that is no batch stays unbilled and is told.
    EXPECT_FALSE(c.FillItemByCode(db(), 0, "ZZ9", "1"));
    EXPECT_EQ(c.Message, "Wrong Item paramaters ");
    EXPECT_EQ(c.bill.msg.lineCount(), 2);

    // With price list "MRP=AUTO" the line bills at the MRP.
    db().exec("INSERT INTO tblPriceList (PLID, PriceList, ActiveStatus, ItemID) VALUES (5, 'MRP=AUTO', 1, 0)");
    c.Refresh(db());
    ASSERT_TRUE(c.bill.PriceLists.select(5));
    EXPECT_EQ(c.addItem(db(), "B2", "1"), CounterBill::Entry::Added);
    EXPECT_DOUBLE_EQ(c.bill.msg.num(3, sales::colRate), 60) << "B2's MRP";
}

// Empty or 0 is one; what no line may carry adds nothing and says why, as the quantity cell
// of a line tells it; the bill then saves no quantity it was not given.
TEST_P(CounterBillTest, AQuantityIsOneWhenEmptyOrZeroAndRefusedWhenNoLineMayCarryIt)
{
    const QString notNumber = "\"%1\" is not a number. Please enter the quantity in digits, with a point for decimals (12.50).";
    struct Case {
        const char* qty;
        QString told;  // empty: a line of 1 added
    };
    const Case cases[] = {
        {"", ""},
        {"0", ""},
        {"-5", "The quantity cannot be negative."},
        {"abc", notNumber.arg("abc")},
        {"1e15", notNumber.arg("1e15")},
        {"NaN", notNumber.arg("NaN")},
        {"1000000000000000", mdlMain::AmountLimitText()},
    };
    c.newEntry(db());
    for (const Case& k : cases) {
        SCOPED_TRACE(k.qty);
        const int before = c.bill.msg.lineCount();
        const bool added = k.told.isEmpty();
        EXPECT_EQ(c.addItem(db(), "B2", k.qty), added ? CounterBill::Entry::Added : CounterBill::Entry::QtyRefused);
        EXPECT_EQ(c.bill.msg.lineCount(), before + (added ? 1 : 0));
        if (added)
            EXPECT_DOUBLE_EQ(c.bill.msg.num(before + 1, sales::colQty), 1);
        else
            EXPECT_EQ(c.Message, k.told);
        // A scanned code takes the quantity box as the item box does.
        if (!added) {
            EXPECT_FALSE(c.FillItemByCode(db(), 2, QString(), k.qty));
            EXPECT_EQ(c.Message, k.told);
            EXPECT_EQ(c.bill.msg.lineCount(), before);
        }
    }
    ASSERT_EQ(save(), Result::Saved) << msgs().last().toStdString();
    EXPECT_DOUBLE_EQ(db().scalar("SELECT SUM(Qty) FROM tblSalesItem").toDouble(), 2);
}

// A price list chosen before the item prices its line alike however the item came: typed by code,
// scanned by batch code, or its batch handed over from the pad.
TEST_P(CounterBillTest, AChosenPriceListPricesTypedScannedAndPickedItemsAlike)
{
    db().exec("UPDATE tblItemMaster SET Srate = 100, MRP = 120, Prate = 80 WHERE ItemID = 2");
    AppState.gblnBatchCode = true;
    receiveBatch(db(), 2, "B2X", 5, 100, 120, 910);
    // Without batch codes a typed code bills from the item master; a scanned code is a batch code.
    AppState.gblnBatchCode = false;
    db().exec("INSERT INTO tblPricelist (PLID, PriceList, ActiveStatus, ItemID) VALUES (6, 'TEN UP', 1, 0), "
              "(5, 'MRP=AUTO', 1, 0)");
    db().exec("INSERT INTO tblPricelist (PLID, PriceList, ActiveStatus, ItemID, blnPercentage, SrPercent, CalculationType) "
              "VALUES (6, 'TEN UP', 1, 2, 1, 10, 'BasedOnSRate')");
    c.Refresh(db());
    c.vch.BLNPRICELLIST = true;
    c.vch.BLNPRICELISTAUTOCHANGE = false;
    enum class Way { Typed, Scanned, Pad };
    const struct {
        qint64 list;
        Way way;
        double rate, mrp;
    } cases[] = {
        {6, Way::Typed, 110, 132},   {6, Way::Scanned, 110, 132}, {6, Way::Pad, 110, 132},
        {5, Way::Typed, 120, 120},   {5, Way::Scanned, 120, 120}, {5, Way::Pad, 120, 120},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(QString("list %1, way %2").arg(k.list).arg(int(k.way)).toStdString());
        c.bill.msg.clearLines();
        ASSERT_TRUE(c.bill.PriceLists.select(k.list));
        switch (k.way) {
        case Way::Typed:
            ASSERT_EQ(c.addItem(db(), "B2", "1"), CounterBill::Entry::Added);
            break;
        case Way::Scanned:
            ASSERT_TRUE(c.FillItemByCode(db(), 0, "B2X", "1"));
            break;
        case Way::Pad:
            ASSERT_TRUE(c.FillBatchDetails(db(), 0, "B2X"));
            break;
        }
        ASSERT_EQ(c.bill.msg.lineCount(), 1);
        EXPECT_DOUBLE_EQ(c.bill.msg.num(1, sales::colRate), k.rate);
        EXPECT_DOUBLE_EQ(c.bill.msg.num(1, sales::colMRP), k.mrp);
        EXPECT_DOUBLE_EQ(c.bill.Balance, k.rate);
    }
    c.bill.msg.clearLines();
}

TEST_P(CounterBillTest, WithBatchCodesAnItemOffersItsBatches)
{
    AppState.gblnBatchCode = true;
    receiveBatch(db(), 2, "B2X", 5, 50, 60, 910);
    c.Open(db());
    EXPECT_EQ(c.addItem(db(), "B2", "1"), CounterBill::Entry::ChooseBatch);
    EXPECT_EQ(c.Message, "Please choose the batch..");
    EXPECT_TRUE(c.bill.BatchChoicesShow);
    EXPECT_EQ(c.bill.msg.lineCount(), 0) << "the line waits for the batch";
    // The batch's code scanned fills the line from the batch.
    EXPECT_TRUE(c.FillItemByCode(db(), 0, "B2X", "2"));
    ASSERT_EQ(c.bill.msg.lineCount(), 1);
    EXPECT_EQ(c.bill.msg.rowData(1), 2);
    EXPECT_DOUBLE_EQ(c.bill.msg.num(1, sales::colQty), 2);
}

TEST_P(CounterBillTest, TheTouchButtonsListCategoriesWithItemsAndTheirActiveItems)
{
    db().exec("INSERT INTO tblCategories (CategoryID, Category) VALUES (5, 'DRINKS'), (6, 'EMPTY')");
    addItem(db(), 3, "A'3", 10);
    db().exec("UPDATE tblItemMaster SET CategoryID = 5 WHERE ItemID IN (1, 2, 3)");
    db().exec("UPDATE tblItemMaster SET ActiveStatus = 0 WHERE ItemID = 2");
    const QStringList cats = counter::ButtonCategories(db());
    EXPECT_TRUE(cats.contains("DRINKS"));
    EXPECT_FALSE(cats.contains("EMPTY")) << "a category without items has no button";
    using counter::ItemsBy;
    const struct {
        QString text;
        ItemsBy by;
        bool byCode;
        QStringList items;
    } cases[] = {
        {"DRINKS", ItemsBy::Category, true, {"A'3", "A1"}},
        {"A", ItemsBy::FirstLetter, true, {"A'3", "A1"}},
        {"B", ItemsBy::FirstLetter, true, {}},  // B2 is inactive
        {"A'", ItemsBy::Starting, true, {"A'3"}},
        {"A%", ItemsBy::Starting, true, {}},     // a wild card is a plain character
        {"A1 n", ItemsBy::Starting, false, {"A1"}},
        {"", ItemsBy::Category, true, {}},
    };
    for (const auto& t : cases)
        EXPECT_EQ(counter::ButtonItems(db(), t.text, t.by, t.byCode), t.items) << t.text.toStdString();
    EXPECT_EQ(counter::ButtonSize("200X2000"), QSize(1500, 2000));
    EXPECT_EQ(counter::ButtonSize(""), QSize(1500, 1500));
}

// The pad's live list: active items whose code or name starts with the typed text (an inactive
// one found by name is left out), customers and suppliers (no bank) by alias or name; a quote
// finds itself.
TEST_P(CounterBillTest, ThePadsSearchListsActiveItemsAndCustomersByTheirStart)
{
    addItem(db(), 3, "SU1", 10);
    addItem(db(), 4, "X9", 10);
    addItem(db(), 5, "X10", 10);
    addItem(db(), 6, "O'NE", 10);
    db().exec("UPDATE tblItemMaster SET ItemName = 'Sugar white' WHERE ItemID = 4");
    db().exec("UPDATE tblItemMaster SET ItemName = 'Sugar old', ActiveStatus = 0 WHERE ItemID = 5");
    db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID) VALUES "
              "(301, 'SUNIL', 'C105', 10), (302, 'SUPPLIES CO', 'S7', 11), (304, 'SUN BANK', 'B1', 4)");
    using counter::PadSearchFor;
    const auto texts = [&](const QString& t, PadSearchFor f) {
        QStringList out;
        for (const auto& e : counter::PadSearch(db(), t, f))
            out << e.code + '|' + e.text;
        return out;
    };
    EXPECT_EQ(texts("SU", PadSearchFor::Items), (QStringList{"SU1|SU1 - SU1 name", "X9|X9 - Sugar white"}));
    EXPECT_EQ(texts("su", PadSearchFor::Items).size(), 2) << "in any case";
    EXPECT_EQ(texts("O'", PadSearchFor::Items), (QStringList{"O'NE|O'NE - O'NE name"}));
    EXPECT_EQ(texts("S%", PadSearchFor::Items), QStringList{}) << "a wild card is a plain character";
    EXPECT_EQ(texts("", PadSearchFor::Items), QStringList{});
    EXPECT_EQ(texts("SU", PadSearchFor::Customers), (QStringList{"C105|C105 - SUNIL", "S7|S7 - SUPPLIES CO"}));
    EXPECT_EQ(texts("C1", PadSearchFor::Customers), (QStringList{"C105|C105 - SUNIL"}));
}

// A scale's bill label loads the lines its machine logged for that bill and day below the lines
// already on the bill; a bill with no logged lines adds nothing.
TEST_P(CounterBillTest, AScaleBillLoadsItsLoggedLinesBelowTheBill)
{
    mdlMain::SystemSetting(db(), "EnableWeighngMachine", true, "1");
    mdlMain::AppSetting(db(), "barCodePattern2", true, "88=2,Dev=3,Bill=5,Date=6");
    db().exec("INSERT INTO KPRT_Logs (MachineNo, BillNo, BillDate, ItemCode, barCode, Qty) VALUES "
              "('012', 77, ?, 'B2', 'B2', 1.25), ('012', 77, ?, 'A1', 'A1', 2), ('012', 78, ?, 'A1', 'A1', 9), "
              "('013', 77, ?, 'A1', 'A1', 9), ('012', 77, ?, 'A1', 'A1', 9)",
              {QDateTime(QDate(2024, 3, 15), QTime(10, 5)), QDateTime(QDate(2024, 3, 15), QTime(10, 6)),
               QDateTime(QDate(2024, 3, 15), QTime(10, 7)), QDateTime(QDate(2024, 3, 15), QTime(10, 8)),
               QDateTime(QDate(2024, 3, 16), QTime(10, 8))});
    c.Open(db());
    ASSERT_EQ(c.addItem(db(), "A1", "1"), CounterBill::Entry::Added);
    EXPECT_TRUE(c.FillItemByCode(db(), 0, "8801200077150324", ""));
    ASSERT_EQ(c.bill.msg.lineCount(), 3);
    EXPECT_EQ(c.bill.msg.rowData(1), 1) << "the line already there stays first";
    EXPECT_EQ(c.bill.msg.rowData(2), 2);
    EXPECT_DOUBLE_EQ(c.bill.msg.num(2, sales::colQty), 1.25);
    EXPECT_EQ(c.bill.msg.rowData(3), 1);
    EXPECT_DOUBLE_EQ(c.bill.msg.num(3, sales::colQty), 2);
    EXPECT_FALSE(c.mblnScaleBillLoading);
    EXPECT_TRUE(c.FillItemByCode(db(), 0, "8801200099150324", ""));
    EXPECT_EQ(c.bill.msg.lineCount(), 3) << "a bill without logged lines adds nothing";
}

// The lines of a scale bill keep their batch's MRP, expiry and manufacturing dates, and the last
// of them is the line the window makes current; a label too short for its pattern is told and
// adds nothing.
TEST_P(CounterBillTest, AScaleBillsLinesKeepTheirBatchDetailsAndAShortLabelIsTold)
{
    db().exec("UPDATE tblStock SET ExpiryDateDt = ?, MfgDateDt = ? WHERE ItemID = 2", {QDate(2027, 1, 31), QDate(2026, 5, 2)});
    db().exec("UPDATE tblItemMaster SET BlnExpiry = 1 WHERE ItemID = 2");
    mdlMain::SystemSetting(db(), "EnableWeighngMachine", true, "1");
    mdlMain::AppSetting(db(), "barCodePattern", true, "222/111,Bcode=4,Weight=5,Rate=6");
    mdlMain::AppSetting(db(), "barCodePattern2", true, "88=2,Dev=3,Bill=5,Date=6");
    db().exec("INSERT INTO KPRT_Logs (MachineNo, BillNo, BillDate, ItemCode, barCode, Qty) VALUES "
              "('012', 77, ?, 'B2', 'B2', 1.25), ('012', 77, ?, 'A1', 'A1', 2), ('012', 77, ?, 'B2', 'B2', 0.5)",
              {QDateTime(QDate(2024, 3, 15), QTime(10, 5)), QDateTime(QDate(2024, 3, 15), QTime(10, 6)),
               QDateTime(QDate(2024, 3, 15), QTime(10, 7))});
    c.Open(db());
    ASSERT_TRUE(c.FillItemByCode(db(), 0, "8801200077150324", ""));
    ASSERT_EQ(c.bill.msg.lineCount(), 3);
    EXPECT_EQ(c.CurrentLine, 3);
    for (int r : {1, 3}) {
        EXPECT_EQ(c.bill.msg.text(r, sales::colMRP), fig::amount(12));
        EXPECT_EQ(c.bill.msg.text(r, sales::colExpiry), QDate(2027, 1, 31).toString("dd/MMM/yyyy"));
        EXPECT_EQ(c.bill.msg.text(r, sales::colMfgDate), QDate(2026, 5, 2).toString("dd/MMM/yyyy"));
        EXPECT_EQ(c.bill.msg.text(r, sales::colIsExpiryApplicable), "1");
    }
    EXPECT_EQ(c.bill.msg.text(2, sales::colMRP), fig::amount(12));

    const struct {
        const char* label;
        const char* message;
    } refused[] = {
        {"8801200077", "Scale bill label 8801200077 not read: it has 10 characters where its pattern "
                       "\"88=2,Dev=3,Bill=5,Date=6\" needs 16."},
        {"8801200077991324", "Scale bill label 8801200077991324 not read: its date \"991324\" is no day (ddmmyy)."},
        {"2220002", "Scale label 2220002 not read: it has 7 characters where its pattern "
                    "\"222/111,Bcode=4,Weight=5,Rate=6\" needs 18."},
    };
    for (const auto& k : refused) {
        EXPECT_FALSE(c.FillItemByCode(db(), 0, k.label, "")) << k.label;
        EXPECT_EQ(c.Message, k.message);
        EXPECT_EQ(c.bill.msg.lineCount(), 3);
    }
    c.bill.msg.clearLines();
}

// A batch handed over from the pad fills the line; the batch the line carries, handed again,
// changes nothing; a new bill takes quantity 1 on every fill, an edited one keeps its quantity.
TEST_P(CounterBillTest, ABatchFromThePadFillsTheLineOnce)
{
    AppState.gblnBatchCode = true;
    receiveBatch(db(), 2, "B2X", 5, 45, 50, 910);
    receiveBatch(db(), 2, "B2Y", 5, 46, 52, 911);
    c.Open(db());
    ASSERT_TRUE(c.FillBatchDetails(db(), 0, "B2X"));
    ASSERT_EQ(c.bill.msg.lineCount(), 1);
    EXPECT_DOUBLE_EQ(c.bill.msg.num(1, sales::colRate), 45);
    c.bill.msg.setText(1, sales::colQty, "3");
    EXPECT_FALSE(c.FillBatchDetails(db(), 1, "B2X")) << "the batch the line carries";
    EXPECT_DOUBLE_EQ(c.bill.msg.num(1, sales::colQty), 3);
    ASSERT_TRUE(c.FillBatchDetails(db(), 1, "B2Y"));
    EXPECT_DOUBLE_EQ(c.bill.msg.num(1, sales::colQty), 1) << "a new bill takes 1 on every fill";
    EXPECT_DOUBLE_EQ(c.bill.msg.num(1, sales::colMRP), 52);
    c.vch.blnEditMode = true;
    c.bill.msg.setText(1, sales::colQty, "3");
    ASSERT_TRUE(c.FillBatchDetails(db(), 1, "B2X"));
    EXPECT_DOUBLE_EQ(c.bill.msg.num(1, sales::colQty), 3) << "an edited bill keeps its quantity";
    EXPECT_FALSE(c.FillBatchDetails(db(), 0, "NOPE"));
    EXPECT_EQ(c.bill.msg.lineCount(), 1);
    c.vch.blnEditMode = false;
    c.bill.msg.clearLines();
}

// The ledger chooser: a user who may edit voucher types changes the company's other-expense
// ledger and card bank; a cashier without that right changes this bill's alone.
TEST_P(CounterBillTest, AChosenLedgerIsTheCompanysOnlyForAUserWhoMayEditVoucherTypes)
{
    db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID, GroupName, BlnBank) VALUES "
              "(310, 'CITY BANK', 'CITY BANK', 4, 'BANK', 1), (311, 'PACKING CHARGES ACCOUNT', 'PACKING CHARGES ACCOUNT', 5, 'EXP', 0)");
    using namespace sales::BillFields;
    const auto banks = ChooserLedgers(db(), LedgerChoice::CardBank);
    ASSERT_FALSE(banks.isEmpty());
    EXPECT_TRUE(std::any_of(banks.begin(), banks.end(), [](const auto& e) { return e.id == 310; }));
    EXPECT_FALSE(std::any_of(banks.begin(), banks.end(), [](const auto& e) { return e.id == 311; }));

    AppState.gblnAdminUser = false;
    AppState.gstrUserName = "CLERK";
    AppState.gstrUserRights = "VOUCHERTYPE=101110100;";
    EXPECT_EQ(TakeLedger(db(), c.bill, LedgerChoice::CardBank, 310, "CITY BANK"), "CITY BANK");
    EXPECT_EQ(c.bill.CardBankID, 310);
    EXPECT_EQ(mdlMain::AppSetting(db(), "BankLedger", false, "none"), "none");
    AppState.gstrUserRights = "VOUCHERTYPE=010000000;";
    EXPECT_EQ(TakeLedger(db(), c.bill, LedgerChoice::Expense, 311, {}), "PACKING CHARGES");
    EXPECT_EQ(c.bill.OtherExpenseLID, 311);
    EXPECT_EQ(mdlMain::AppSetting(db(), "OtherExpense", false, "none"), "311");
    AppState.gblnAdminUser = true;
    c.newEntry(db());
    EXPECT_EQ(c.bill.OtherExpenseLID, 311) << "the next bill takes the company's";
    EXPECT_EQ(c.bill.CardBankID, 0);
}

// A batch of an item whose purchase rate includes tax takes that rate without the tax as the
// line's purchase rate (112.00 at 12 % is 100.00), never the sales rate.
TEST_P(CounterBillTest, APurchaseRateWithTaxCountsWithoutIt)
{
    AppState.gblnBatchCode = true;
    receiveBatch(db(), 2, "B2T", 5, 150, 160, 912);
    db().exec("UPDATE tblItemMaster SET RateInclusivePurchase = 1, PSTPER = 12 WHERE ItemID = 2");
    db().exec("UPDATE tblStock SET PRate = 112 WHERE BatchCode = 'B2T'");
    c.Open(db());
    ASSERT_TRUE(c.FillBatchDetails(db(), 0, "B2T"));
    EXPECT_EQ(fig::amount(c.bill.msg.num(1, sales::colPRate)), "100.00");
    c.bill.msg.clearLines();
}

// The batch box over a line's batch cell: a code of the line's item gives the line that batch; a
// text that names none of its batches (another item's among them) leaves the line without price.
TEST_P(CounterBillTest, ABatchTypedIntoTheBatchBoxPricesTheLineByThatBatch)
{
    AppState.gblnBatchCode = true;
    receiveBatch(db(), 2, "B2X", 5, 45, 50, 910);
    receiveBatch(db(), 2, "B2Y", 5, 46, 52, 911);
    receiveBatch(db(), 1, "A1X", 5, 30, 35, 912);
    c.Open(db());
    ASSERT_TRUE(c.FillBatchDetails(db(), 0, "B2X"));
    c.bill.msg.setText(1, sales::colQty, "3");
    const auto line = [&] {
        const auto& g = c.bill.msg;
        return QStringList{g.text(1, g.colBatchCode), g.text(1, sales::colMRP), g.text(1, sales::colQty),
                           g.text(1, sales::colRate), g.text(1, sales::colNetAmt)};
    };
    const struct {
        QString typed;
        QStringList line;
    } cases[] = {
        {"B", {"B", "", "", "", "0.00"}},
        {"b2y", {"b2y", "52.00", fig::qty(1), "46.00", "46.00"}},
        {"A1X", {"A1X", "", "", "", "0.00"}},  // another item's batch
        {"B2X", {"B2X", "50.00", fig::qty(1), "45.00", "45.00"}},
        {"", {"", "", "", "", "0.00"}},
    };
    for (const auto& t : cases) {
        c.BatchTyped(db(), 1, t.typed);
        EXPECT_EQ(line(), t.line) << t.typed.toStdString();
        EXPECT_EQ(c.bill.msg.rowData(1), 2) << "the line keeps its item";
    }
    c.bill.msg.clearLines();
}

// A scale's label typed on the pad's batch code, as the scanner reads it: the batch of its code
// with its weight (or count) as the quantity; a scale bill's label loads that bill.
TEST_P(CounterBillTest, AScaleLabelTypedOnThePadBillsItsWeight)
{
    AppState.gblnBatchCode = true;
    receiveBatch(db(), 2, "RICE1", 50, 45, 50, 910);
    mdlMain::SystemSetting(db(), "EnableWeighngMachine", true, "1");
    mdlMain::AppSetting(db(), "barCodePattern", true, "25/26,Code=5,Wt=6,Rate=5");
    mdlMain::AppSetting(db(), "FACTOR", true, "100");
    mdlMain::AppSetting(db(), "barCodePattern2", true, "88=2,Dev=3,Bill=5,Date=6");
    db().exec("INSERT INTO KPRT_Logs (MachineNo, BillNo, BillDate, ItemCode, barCode, Qty) VALUES ('012', 77, ?, 'A1', 'A1', 2)",
              {QDateTime(QDate(2024, 3, 15), QTime(10, 5))});
    c.Open(db());
    c.vch.BlnUseBatchCodeasBarCode = true;
    ASSERT_TRUE(c.FillBatchDetails(db(), 0, "25RICE100035000060")) << c.Message.toStdString();
    ASSERT_TRUE(c.FillBatchDetails(db(), 0, "26RICE100000400060")) << c.Message.toStdString();
    ASSERT_EQ(c.bill.msg.lineCount(), 2);
    for (int r : {1, 2}) {
        EXPECT_EQ(c.bill.msg.text(r, c.bill.msg.colBatchCode), "RICE1");
        EXPECT_EQ(c.bill.msg.rowData(r), 2);
    }
    EXPECT_EQ(c.bill.msg.text(1, sales::colQty), fig::qty(3.5)) << "the weight, by the factor";
    EXPECT_EQ(c.bill.msg.text(2, sales::colQty), fig::qty(4)) << "a count as it is";
    EXPECT_DOUBLE_EQ(c.bill.Balance, 45 * 7.5);
    EXPECT_TRUE(c.FillBatchDetails(db(), 0, "8801200077150324"));
    ASSERT_EQ(c.bill.msg.lineCount(), 3);
    EXPECT_EQ(c.bill.msg.rowData(3), 1);
    EXPECT_DOUBLE_EQ(c.bill.msg.num(3, sales::colQty), 2);
    c.bill.msg.clearLines();
}
