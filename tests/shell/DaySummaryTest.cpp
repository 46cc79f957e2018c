// The day's cash figures: an empty day, and a day whose sales include a cancelled one.
#include "shell/explorer/DaySummary.h"
#include "support/TestEnv.h"

using namespace shell;

// Checks ComputeDaySummary against rows written straight into tblSales and tblVoucher for one
// fixed day. sale() and cash() insert the bare rows under ids the test picks, and the expected
// figures are worked out from them by hand. Each test compares single figures and the balances,
// and two of them also the whole day-end text.
class DaySummaryTest : public sdtest::DbTest {
protected:
    // The sales table is the company's own; an empty day before and after its rows exist.
    void makeSales() { ASSERT_TRUE(db().tableExists(QStringLiteral("tblSales"))); }
    // The mode is a QVariant so that a row can be written with a null mode; a sale counts as not
    // cancelled unless told otherwise.
    void sale(int id, const QDate& d, const QString& type, const QVariant& mop, double amount, int cancelled = 0)
    {
        db().exec(QStringLiteral("INSERT INTO tblSales (InvID, InvNo, InvDate, VchType, MOP, SaleAmount, cancelled) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                  {id, QString::number(id), d, type, mop, amount, cancelled});
    }
    // The amount goes into AmountD and AmountC stays 0, so the direction comes from the side
    // ledger 3 stands on: debit is cash in, credit cash out.
    void cash(int trId, const QDate& d, const QString& type, int dr, int cr, double amount)
    {
        db().exec(QStringLiteral("INSERT INTO tblVoucher (TrID, TrType, TrDate, DrLID, CrLID, AmountD, AmountC) VALUES (?, ?, ?, ?, ?, ?, 0)"),
                  {trId, type, d, dr, cr, amount});
    }
    const QDate day{2026, 6, 15};
};
SD_DB_TEST_SUITE(DaySummaryTest);

TEST_P(DaySummaryTest, EmptyDayShowsEmptyValuesAndZeroBalances)
{
    // A day without sales shows empty figures.
    for (bool withSales : {false, true}) {
        // Still no rows on the second pass, so both passes expect the same result.
        if (withSales)
            makeSales();
        std::vector<QString> errors;
        // The errors are collected because a failed query could also leave a figure empty and pass
        // for an empty day.
        const DaySummary s = ComputeDaySummary(db(), day, QStringLiteral("#0.00"), [&](const QString& e) { errors.push_back(e); });
        EXPECT_TRUE(errors.empty());
        for (int f = 0; f < kDayFigureCount; ++f)
            EXPECT_TRUE(s.texts[f].isEmpty()) << f;
        // The balances are plain numbers, while the same zero in the day-end text follows the
        // format and reads 0.00.
        EXPECT_EQ(s.dailyCashBalance, QStringLiteral("0"));
        EXPECT_EQ(s.totalCashBalance, QStringLiteral("0"));
        EXPECT_EQ(s.dayEndText, QStringLiteral("\r\nOPCash \r\n\r\nCRS \r\nCHP \r\nCRP \r\nRCPT \r\nPMT \r\nNCB 0.00"));
    }
}

TEST_P(DaySummaryTest, CancelledSaleIsLeftOutAndModeDecidesCashOrCredit)
{
    makeSales();
    sale(1, day, QStringLiteral("Sales"), QStringLiteral("CASH"), 100);
    sale(2, day, QStringLiteral("Petty Sales"), QStringLiteral("CASH"), 20.5);
    sale(3, day, QStringLiteral("Sales"), QStringLiteral("CASH"), 500, 1);  // cancelled
    sale(4, day, QStringLiteral("Sales"), QStringLiteral("CREDIT"), 30);
    // A typed null, so the column gets NULL and not an empty text; the 7 must show up in neither
    // total.
    sale(5, day, QStringLiteral("Sales"), QVariant(QMetaType(QMetaType::QString)), 7);  // no mode: neither
    sale(6, day.addDays(-1), QStringLiteral("Sales"), QStringLiteral("CASH"), 1000);
    sale(7, day, QStringLiteral("Counter Sale"), QStringLiteral("CASH"), 40);  // user types are not counted
    cash(1, day.addDays(-3), QStringLiteral("Receipt"), 3, 10, 250);  // opening cash
    cash(2, day, QStringLiteral("Receipt"), 3, 10, 60);               // cash in
    cash(3, day, QStringLiteral("Payment"), 11, 3, 15);               // cash out

    const DaySummary s = ComputeDaySummary(db(), day, QStringLiteral("#0.00"));
    // 100 + 20.5. The cancelled 500, the 1000 of the day before and the 40 of the user's own type
    // stay out.
    EXPECT_EQ(s.texts[CashSales], QStringLiteral("120.50"));
    EXPECT_EQ(s.texts[CreditSales], QStringLiteral("30.00"));
    EXPECT_EQ(s.texts[OpeningCash], QStringLiteral("250.00"));
    EXPECT_EQ(s.texts[CashIn], QStringLiteral("60.00"));
    EXPECT_EQ(s.texts[CashOut], QStringLiteral("15.00"));
    // 120.5 cash sales + 60 in - 15 out = 165.5; the credit sale of 30 brings no cash.
    EXPECT_EQ(s.dailyCashBalance, QStringLiteral("165.5"));
    // The opening 250 added to the day's 165.5.
    EXPECT_EQ(s.totalCashBalance, QStringLiteral("415.5"));
    // Cash sales stand on a line without a label, and a figure with no rows leaves its label bare.
    EXPECT_EQ(s.dayEndText,
              QStringLiteral("\r\nOPCash 250.00\r\n120.50\r\nCRS 30.00\r\nCHP \r\nCRP \r\nRCPT 60.00\r\nPMT 15.00\r\nNCB 415.50"));
}

// A counter bill counts in the day's cash or credit sales as a sales bill does.
TEST_P(DaySummaryTest, CounterBillsCountWithTheSalesBills)
{
    makeSales();
    sale(1, day, QStringLiteral("Sales"), QStringLiteral("CASH"), 156);
    sale(2, day, QStringLiteral("POS Billing"), QStringLiteral("Cash"), 255);
    sale(3, day, QStringLiteral("POS Billing"), QStringLiteral("Credit"), 10);
    const DaySummary s = ComputeDaySummary(db(), day, QStringLiteral("#0.00"));
    // 156 + 255, although one mode is written CASH and the other Cash.
    EXPECT_EQ(s.texts[CashSales], QStringLiteral("411.00"));
    EXPECT_EQ(s.texts[CreditSales], QStringLiteral("10.00"));
    // With no receipts or payments the day's balance is the cash sales alone.
    EXPECT_EQ(s.dailyCashBalance, QStringLiteral("411"));
}
