// The registers of the accounts display on small books of the test company's year from
// 01-Apr-2026: the counter takings (bill ranges, payments, filters, runs at once), the ledgers
// against their group's nature, the serial-number register and the transaction statistics,
// with golden files on both engines.
#include "Golden.h"
#include "LedgerStatementFixture.h"

#include "books/Stock.h"
#include "core/AppState.h"
#include "reports/accounts/Registers.h"
#include "support/GoldenBooks.h"
#include "support/TestEnv.h"

namespace la = reports::accounts;
using reportstest::MatchesGolden;

namespace {

const QDate kApr1{2026, 4, 1}, kApr30{2026, 4, 30};

class RegistersTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        la::RegisterRegisters();
    }
    void TearDown() override
    {
        for (const QString& kind : la::RegistersKinds())
            reports::UnregisterReport(kind);
        sdtest::DbTest::TearDown();
    }

    // A bill as the counter keeps it.
    struct Bill {
        int number;
        QString mop;
        double amount, cash = 0, card = 0, coupon = 0, points = 0;
        qint64 user = 11;
        QString computer = QStringLiteral("TILL-1");
        int cancelled = 0;
        QString type = QStringLiteral("POS Billing");
        QDate day = QDate(2026, 4, 10);
    };
    void bill(const Bill& b)
    {
        db().exec("INSERT INTO tblSales (InvId, InvNo, AutoNum, InvDate, VchType, MOP, Party, LedgerId, BillAmt, CashPaid, "
                  "CardPaid, CouponAmt, SettledPoints, ComputerName, UserID, Cancelled, RoundOFF) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?, 3, ?, ?, ?, ?, ?, ?, ?, ?, 0)",
                  {1000 + b.number + (b.type == QLatin1String("Sales") ? 500 : 0), QString::number(b.number), b.number, b.day, b.type,
                   b.mop, QStringLiteral("CASH"), b.amount, b.cash, b.card, b.coupon, b.points, b.computer, b.user, b.cancelled});
    }
    // Bills 40 to 60 of the counter in April: 100.00 on credit each but for 45 (mixed: 120.00 in
    // cash, 80.00 by card), 46 (30.00 of it in coupons), 47 (cancelled) and 48 (50.00 for cash,
    // 5 points settled); from 55 on made by Binu on TILL-2.
    void counterBills()
    {
        db().exec("INSERT INTO tblUserMaster (UserID, UserName) VALUES (11, 'ANU'), (12, 'BINU')");
        for (int n = 40; n <= 60; ++n) {
            Bill b{n, QStringLiteral("Credit"), 100};
            if (n == 45)
                b = {n, QStringLiteral("Mixed"), 200, 120, 80};
            if (n == 46)
                b.coupon = 30;
            if (n == 47)
                b.cancelled = 1;
            if (n == 48)
                b = {n, QStringLiteral("CASH"), 50, 0, 0, 0, 5};
            if (n >= 55) {
                b.user = 12;
                b.computer = QStringLiteral("TILL-2");
            }
            bill(b);
        }
    }
    reports::ReportTable counter(const QString& type, const QString& range, bool detail, qint64 user = 0,
                                 const QString& computer = {}, const QStringList& vchTypes = {})
    {
        reports::ReportRequest r;
        r.kind = QLatin1String(detail ? la::kSalesCounterReportDetail : la::kSalesCounterReport);
        r.from = kApr1;
        r.to = kApr30;
        r.vchTypes.names = vchTypes;
        r.options = {{la::kOptReportType, type}, {la::kOptInvRange, range}, {la::kOptUserID, user}, {la::kOptComputerName, computer}};
        return reports::ComputeReport(db(), r);
    }
    // Column col of the bill rows (above the rule) of a counter report.
    static QStringList column(const reports::ReportTable& t, int col)
    {
        QStringList out;
        for (int r = 1; r < t.rowCount() && !t.text(r, 4).startsWith(u'_'); ++r)
            out << t.text(r, col);
        return out;
    }
    static int rowOf(const reports::ReportTable& t, int col, const QString& text) { return ledgertest::RowWith(t, col, text); }
    static QStringList cells(const reports::ReportTable& t, int row, int first, int last)
    {
        QStringList out;
        for (int c = first; c <= last; ++c)
            out << t.text(row, c);
        return out;
    }
};

// The ledgers of the negative balances: customer X paid 500.00 in advance, supplier S was paid
// 300.00 before his bill, customer Z's sale of 100.00 is settled, customer N (alias "NONE") paid
// 50.00 in advance, and SALES RETURN (ledger 6) was paid 40.00.
class NegativeBalanceTest : public RegistersTest {
protected:
    void books()
    {
        using namespace sdtest::golden;
        SaveLedger(db(), 901, "X STORES", "X", 10, 0, "Dr");
        SaveLedger(db(), 903, "S TRADERS", "S", 11, 0, "Cr");
        SaveLedger(db(), 904, "Z STORES", "Z", 10, 0, "Dr");
        SaveLedger(db(), 905, "N STORES", "NONE", 10, 0, "Dr");
        SaveAccountsVoucher(db(), "Receipt", QDate(2026, 4, 2), 3, books::kDr, {{901, "500"}, {905, "50"}});
        SaveAccountsVoucher(db(), "Payment", QDate(2026, 4, 3), 3, books::kCr, {{903, "300"}, {6, "40"}});
        SaveAccountsVoucher(db(), "Journal", QDate(2026, 4, 4), 904, books::kDr, {{1, "100"}});
        SaveAccountsVoucher(db(), "Receipt", QDate(2026, 4, 5), 3, books::kDr, {{904, "100"}});
    }
    reports::ReportTable negative(bool groupsOnly)
    {
        reports::ReportRequest r;
        r.kind = QLatin1String(la::kNegativeLedger);
        r.from = AppState.gdtFYStart.addDays(-1);
        r.to = kApr30;
        r.detail = groupsOnly;
        return reports::ComputeReport(db(), r);
    }
};

// A serial-numbered PHONE: SN-01 and SN-02 bought on 05-Apr, SN-01 and SN-03 sold on 10-Apr; and a
// CHARGER: SN-04 bought on 20-Mar and sold on 12-Apr, SN-09 come in by a stock adjustment.
class SerialRegisterTest : public RegistersTest {
protected:
    static constexpr qint64 kPhone = 801, kCharger = 802;
    void post(const QString& type, int mode, qint64 ref, qint64 item, const QStringList& serials, const QDate& day)
    {
        StockItemClass l;
        l.ItemID = item;
        l.Qty = serials.size();
        l.PRate = 100;
        l.SerialNos = serials + QStringList{QString()};
        mdlStock::PostStockEntry(db(), type, mode, ref, QString(), l, day, true, false, true, false);
    }
    void books()
    {
        sdtest::golden::SaveLedger(db(), 901, "X STORES", "X", 11, 0, "Cr");
        sd::Transaction tx(db());
        db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName) VALUES (?, 'P100', 'PHONE'), (?, 'C200', 'CHARGER')",
                  {kPhone, kCharger});
        db().exec("INSERT INTO tblPurchase (InvId, InvNo, InvDate, VchType, LedgerId) VALUES (31, 'P-31', ?, 'Purchase', 901), "
                  "(30, 'P-30', ?, 'Purchase', 901)",
                  {QDate(2026, 4, 5), QDate(2026, 3, 20)});
        db().exec("INSERT INTO tblSales (InvId, InvNo, InvDate, VchType, LedgerId) VALUES (41, 'S-41', ?, 'Sales', 3)",
                  {QDate(2026, 4, 10)});
        db().exec("INSERT INTO tblStockJournal (VchID, VchNo, VchDate, VchType, LedgerID) VALUES (51, 'A-51', ?, "
                  "'Stock Adjustment', 0)",
                  {QDate(2026, 4, 15)});
        post("Purchase", mdlStock::StockIn, 30, kCharger, {"SN-04"}, QDate(2026, 3, 20));
        post("Purchase", mdlStock::StockIn, 31, kPhone, {"SN-01", "SN-02"}, QDate(2026, 4, 5));
        post("Sales", mdlStock::StockOut, 41, kPhone, {"SN-01", "SN-03"}, QDate(2026, 4, 10));
        post("Sales", mdlStock::StockOut, 41, kCharger, {"SN-04"}, QDate(2026, 4, 12));
        post("Stock Adjustment", mdlStock::StockIn, 51, kCharger, {"SN-09"}, QDate(2026, 4, 15));
        tx.commit();
    }
    reports::ReportTable serials(qint64 item, const QDate& from = kApr1)
    {
        reports::ReportRequest r;
        r.kind = QLatin1String(la::kSerialNoStock);
        r.from = from;
        r.to = kApr30;
        r.options = {{la::kOptItemID, QString::number(item)}, {la::kOptItemName, item ? QStringLiteral("PHONE") : QString()}};
        return reports::ComputeReport(db(), r);
    }
};

class StatisticsTest : public RegistersTest {
protected:
    void note(qint64 id, const QString& type, const QDate& day, int lines = 1)
    {
        for (int i = 0; i < lines; ++i)
            db().exec(QStringLiteral("INSERT INTO tblNotes (VchId, VchNo, Vchdate, VchType, DrLid, CrLid, amount, GuidNotes) "
                                     "VALUES (?, ?, ?, ?, 3, 1, 10, '%1-%2')")
                          .arg(id)
                          .arg(i),
                      {id, QString::number(id), day, type});
    }
    QString count(const reports::ReportTable& t, const QString& row) { return t.text(rowOf(t, 2, row), 3); }
};

}  // namespace

TEST(BillRange, ReadsTheRangeTextAsTheCounterReportsDo)
{
    struct Case {
        const char* text;
        double first, last;
        bool limits;
    };
    for (const Case& c : {Case{"45-50", 45, 50, true}, Case{"45 50", 45, 50, true}, Case{"48", 48, 48, true},
                          Case{"45 - 50", 45, 0, false}, Case{"", 0, 0, false}, Case{"-50", 0, 50, false}}) {
        const la::BillRange r = la::ReadBillRange(QString::fromLatin1(c.text));
        EXPECT_EQ(r.first, c.first) << c.text;
        EXPECT_EQ(r.last, c.last) << c.text;
        EXPECT_EQ(r.limits(), c.limits) << c.text;
    }
}

TEST_P(RegistersTest, CounterSalesListTheBillsOfTheRangeNeverACancelledOne)
{
    counterBills();
    const QStringList fortyFiveToFifty{"45", "46", "48", "49", "50"};
    EXPECT_EQ(column(counter("USERWISE", "45-50", true), 1), fortyFiveToFifty);
    EXPECT_EQ(column(counter("USERWISE", "45 50", true), 1), fortyFiveToFifty);
    EXPECT_EQ(column(counter("USERWISE", "48", true), 1), QStringList{"48"});
    EXPECT_EQ(column(counter("USERWISE", "45 - 50", true), 1).size(), 20);  // every bill but the cancelled one
    // Another voucher type's bill of the same number is listed only when its type is.
    bill({45, QStringLiteral("Credit"), 10, 0, 0, 0, 0, 11, QStringLiteral("TILL-1"), 0, QStringLiteral("Sales")});
    EXPECT_EQ(column(counter("USERWISE", "45", true), 1), (QStringList{"45", "45"}));
    EXPECT_EQ(column(counter("USERWISE", "45", true, 0, {}, {"POS Billing"}), 0), QStringList{"1045"});
}

TEST_P(RegistersTest, CounterSalesSplitEachBillIntoCashCreditAndCard)
{
    counterBills();
    const reports::ReportTable t = counter("USERWISE", "", true);
    // Cash, credit, card, total and points of: the mixed bill, the bill with coupons, the cash bill.
    EXPECT_EQ(cells(t, rowOf(t, 1, "45"), 4, 9), (QStringList{"200.00", "120.00", "0.00", "80.00", "200.00", "0.00"}));
    EXPECT_EQ(cells(t, rowOf(t, 1, "46"), 4, 9), (QStringList{"100.00", "0.00", "70.00", "0.00", "70.00", "0.00"}));
    EXPECT_EQ(cells(t, rowOf(t, 1, "48"), 4, 9), (QStringList{"50.00", "50.00", "0.00", "0.00", "50.00", "5.00"}));
    EXPECT_EQ(t.column(9).width, 2000);  // a line has settled points
    EXPECT_EQ(rowOf(t, 1, "47"), -1);
    EXPECT_TRUE(MatchesGolden("counter_sales_user_detail", t.toText()));
}

TEST_P(RegistersTest, CounterSalesSumPerUserOrComputerUnderTheirFilters)
{
    counterBills();
    const reports::ReportTable users = counter("USERWISE", "", false);
    EXPECT_TRUE(MatchesGolden("counter_sales_user_wise", users.toText()));
    EXPECT_EQ(column(users, 1), (QStringList{"ANU", "BINU"}));
    EXPECT_EQ(column(counter("USERWISE", "", false, 12), 1), QStringList{"BINU"});
    const reports::ReportTable computers = counter("COMPUTERWISE", "", false, 0, "<ALL>");
    EXPECT_EQ(column(computers, 2), (QStringList{"TILL-1", "TILL-2"}));
    EXPECT_EQ(column(computers, 1), (QStringList{"ALLUSERNAME", "ALLUSERNAME"}));
    // Bills 40 to 54 but 47 on TILL-1: 14 bills.
    EXPECT_EQ(cells(computers, 1, 3, 4), (QStringList{"14.00", "1450.00"}));
    EXPECT_EQ(column(counter("COMPUTERWISE", "", false, 0, "TILL-2"), 2), QStringList{"TILL-2"});
    EXPECT_EQ(column(counter("COMPUTERWISE", "", false, 0, "TILL'2"), 2), QStringList{""});  // no such computer
    // A type that is neither runs nothing and says so.
    EXPECT_THROW(counter("DAYWISE", "", false), std::exception);
}

TEST_P(RegistersTest, CounterSalesWithoutBillsKeepTheEmptyLineAndZeroTotals)
{
    const reports::ReportTable t = counter("USERWISE", "", false);
    // No user on the line; the totals close it as they close a list of bills.
    EXPECT_EQ(cells(t, 1, 0, 2).join(QString()), QString());
    EXPECT_TRUE(t.text(2, 4).startsWith(u'_'));
    const int total = 3;
    EXPECT_EQ(t.text(total, 0), "Total:") << t.toText().toStdString();
    EXPECT_EQ(cells(t, total, 4, 8), (QStringList{"0.00", "0.00", "0.00", "0.00", "0.00"}));
}

TEST_P(RegistersTest, CounterSalesRunAtOnceOnTwoConnectionsEachGetTheirOwnRange)
{
    counterBills();
    QStringList seen[2];
    const QStringList errors = sdtest::runTogether(2, [&](int i) {
        const std::unique_ptr<sd::Db> own = scratch().openAnother();
        reports::ReportRequest r;
        r.kind = QLatin1String(la::kSalesCounterReportDetail);
        r.from = kApr1;
        r.to = kApr30;
        r.options = {{la::kOptReportType, "USERWISE"}, {la::kOptInvRange, i == 0 ? "40-42" : "58-60"}};
        for (int run = 0; run < 5; ++run)
            seen[i] << column(reports::ComputeReport(*own, r), 1).join(u',');
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(seen[0], QStringList(5, "40,41,42"));
    EXPECT_EQ(seen[1], QStringList(5, "58,59,60"));
}

TEST_P(NegativeBalanceTest, LedgersAgainstTheirGroupsNatureStandOnTheWrongSide)
{
    books();
    const reports::ReportTable t = negative(false);
    EXPECT_TRUE(MatchesGolden("negative_ledger", t.toText()));
    EXPECT_EQ(t.title.toStdString(), "Negative balance from :31-Mar-2026  To   30-Apr-2026");
    // The customer in credit under Credit, the supplier in debit under Debit.
    EXPECT_EQ(cells(t, rowOf(t, 0, "     X"), 1, 4), (QStringList{"", "500.00", "901", "Current Asset"}));
    EXPECT_EQ(cells(t, rowOf(t, 0, "     S"), 1, 4), (QStringList{"300.00", "", "903", "Current Liability"}));
    EXPECT_GT(rowOf(t, 0, "     OPENING BALANCE"), 0);
    // Settled, and the reserved sales return ledger: never.
    EXPECT_EQ(rowOf(t, 0, "     Z"), -1);
    EXPECT_EQ(rowOf(t, 3, "6"), -1);
    // The customers' group row, and the totals of both sides.
    EXPECT_EQ(cells(t, rowOf(t, 0, "CUSTOMER"), 3, 5), (QStringList{"10", "GROUP", "Current Asset"}));
    EXPECT_TRUE(t.style(rowOf(t, 0, "CUSTOMER"), 0).bold.value_or(false));
    EXPECT_EQ(cells(t, t.rowCount() - 2, 1, 2), (QStringList{"300", "550"}));
}

TEST_P(NegativeBalanceTest, DetailListsTheGroupNamesOnlyWithZeroTotals)
{
    books();
    const reports::ReportTable t = negative(true);
    for (int r = 1; r < t.rowCount(); ++r)
        EXPECT_FALSE(t.text(r, 0).startsWith("     ")) << t.text(r, 0).toStdString();
    EXPECT_GT(rowOf(t, 0, "SUPPLIER"), 0);
    EXPECT_FALSE(t.style(rowOf(t, 0, "SUPPLIER"), 0).bold.value_or(false));
    EXPECT_EQ(cells(t, t.rowCount() - 2, 1, 2), (QStringList{"0", "0"}));
    // Refresh and Detail show it again with the pickers' period, in the view Detail stands at.
    reports::ReportRequest shown;
    shown.kind = QLatin1String(la::kNegativeLedger);
    shown.detail = true;
    const auto again = reports::RerunRequest(shown, kApr1, kApr30);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->from, kApr1);
    EXPECT_TRUE(again->detail);
}

TEST_P(NegativeBalanceTest, TheBalanceAsOnADayShowsEachLedgersNature)
{
    books();
    reports::ReportRequest r;
    r.kind = QLatin1String(la::kNegativeBalance);
    r.to = kApr30;
    const reports::ReportTable t = reports::ComputeReport(db(), r);
    EXPECT_EQ(t.title.toStdString(), "Negative balance as On :30-Apr-2026");
    EXPECT_EQ(t.caption(4), "Nature");
    EXPECT_GT(t.column(4).width, 0);
    EXPECT_EQ(t.helpContext, 145);
    QStringList names;
    for (int row = 1; row < t.rowCount(); ++row)
        if (t.text(row, 0).startsWith("     "))
            names << t.text(row, 0).trimmed() + u'|' + t.text(row, 4);
    EXPECT_EQ(names, (QStringList{"OPENING BALANCE|Current Asset", "S|Current Liability", "X|Current Asset"}));
    // As on the day before the advance, X was not yet in credit.
    r.to = kApr1;
    EXPECT_EQ(rowOf(reports::ComputeReport(db(), r), 0, "     X"), -1);
}

TEST_P(SerialRegisterTest, SerialNumbersStandingAloneInThePeriodAreUnsold)
{
    books();
    const reports::ReportTable t = serials(kPhone);
    EXPECT_TRUE(MatchesGolden("serial_register_one_item", t.toText()));
    EXPECT_EQ(t.title.toStdString(), "Stock Report Serial number Wise PHONE between 01-Apr-2026 - 30-Apr-2026");
    const auto mark = [&](const QString& serial, const QString& type) {
        for (int r = 1; r < t.rowCount(); ++r)
            if (t.text(r, 5) == serial && t.text(r, 6) == type)
                return t.text(r, 9) + (t.style(r, 5).bold.value_or(false) ? "{b}" : "");
        return QStringLiteral("(none)");
    };
    EXPECT_EQ(mark("SN-01", "Purchase"), "");
    EXPECT_EQ(mark("SN-01", "Sales"), "");
    EXPECT_EQ(mark("SN-02", "Purchase"), "UnSold{b}");
    EXPECT_EQ(mark("SN-03", "Sales"), "UnSold{b}");
    // The item's totals; a movement's voucher.
    EXPECT_EQ(cells(t, t.rowCount() - 1, 7, 9), (QStringList{"2.00", "2.00", "0.00"}));
    const int bought = rowOf(t, 5, "SN-02");
    EXPECT_EQ(cells(t, bought, 0, 1), (QStringList{"OpenTrans", "31"}));
    EXPECT_EQ(cells(t, bought, 10, 12), (QStringList{"P-31", "X", "05-Apr-2026"}));
    // The other item is not listed.
    EXPECT_EQ(rowOf(t, 5, "SN-04"), -1);
}

TEST_P(SerialRegisterTest, EveryItemOpensWithItsLineAndAnAdjustmentHasNoParty)
{
    books();
    const reports::ReportTable t = serials(0);
    EXPECT_TRUE(MatchesGolden("serial_register_all_items", t.toText()));
    // By item code: the charger's line on its first movement, its totals, an empty row, the phone.
    const int charger = rowOf(t, 2, "CHARGER"), phone = rowOf(t, 2, "PHONE");
    ASSERT_GT(charger, 0);
    EXPECT_EQ(phone, charger + 4);
    EXPECT_EQ(cells(t, charger + 2, 7, 9), (QStringList{"1.00", "1.00", "0.00"}));
    // Received before the period, issued in it: it stands alone.
    EXPECT_EQ(cells(t, charger, 3, 9), (QStringList{"C200", "-1.00", "SN-04", "Sales", "0.00", "1.00", "UnSold"}));
    EXPECT_EQ(cells(t, charger + 1, 5, 6), (QStringList{"SN-09", "Stock Adjustment"}));
    EXPECT_EQ(cells(t, charger + 1, 10, 12), (QStringList{"A-51", "-", "15-Apr-2026"}));
}

TEST_P(SerialRegisterTest, NoSerialMovementLeavesARowOfZeroTotals)
{
    books();
    const reports::ReportTable t = serials(0, QDate(2026, 4, 29));
    ASSERT_EQ(t.rowCount(), 2);
    EXPECT_EQ(cells(t, 1, 7, 9), (QStringList{"0.00", "0.00", "0.00"}));
}

TEST_P(StatisticsTest, VouchersCountOncePerKindAndDayInThePeriod)
{
    note(1, "Receipt", QDate(2026, 4, 10), 2);  // two lines, one voucher
    note(2, "Receipt Cheque", QDate(2026, 4, 10));
    note(3, "Receipt", QDate(2026, 4, 11));
    const char* payments[] = {"Payment Salary", "Petty Cash Payments", "Assets Purchase", "Cash Deposit", "Payment Cheque", "Payment"};
    qint64 id = 10;
    for (const char* type : payments)
        note(++id, type, QDate(2026, 4, 10));
    note(20, "Debit Note", QDate(2026, 4, 10));
    note(21, "DebitNote", QDate(2026, 4, 10));
    note(22, "Wholesale Receipt", QDate(2026, 4, 10));  // a type of the user's own
    db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, ProductGroupIDs) VALUES (1, 'A', 'A', NULL), "
              "(2, 'B', 'B', '1\xc3\xa5" "2\xc2\xa3')");
    db().exec("INSERT INTO tblPricelist (PLID, PriceList, ItemID) VALUES (1, 'RETAIL', 1), (1, 'RETAIL', 2), (2, 'WHOLESALE', 1)");

    reports::ReportRequest r;
    r.kind = QLatin1String(la::kTransactionStatistics);
    r.from = r.to = QDate(2026, 4, 10);
    const reports::ReportTable day = reports::ComputeReport(db(), r);
    EXPECT_TRUE(MatchesGolden("transaction_statistics", day.toText()));
    EXPECT_EQ(count(day, "Receipt"), "2");
    EXPECT_EQ(count(day, "Payment"), "6");
    EXPECT_EQ(count(day, "DebitNote"), "2");
    EXPECT_EQ(count(day, "Item"), "2");
    EXPECT_EQ(count(day, "Group Item"), "1");
    EXPECT_EQ(count(day, "PriceList"), "2");
    EXPECT_EQ(count(day, "Sales"), "0");
    EXPECT_EQ(day.text(10, 2), "");
    EXPECT_EQ(day.text(11, 2), "Sales");
    EXPECT_EQ(day.rowCount(), 34);
    // Every voucher of the user's type is left out: the period's counts add up to the others.
    int counted = 0;
    for (int row = 11; row < day.rowCount(); ++row)
        counted += day.text(row, 3).toInt();
    EXPECT_EQ(counted, 2 + 6 + 2);
    r.from = r.to = QDate(2026, 4, 11);
    EXPECT_EQ(count(reports::ComputeReport(db(), r), "Receipt"), "1");
}

SD_DB_TEST_SUITE(RegistersTest);
SD_DB_TEST_SUITE(NegativeBalanceTest);
SD_DB_TEST_SUITE(SerialRegisterTest);
SD_DB_TEST_SUITE(StatisticsTest);
