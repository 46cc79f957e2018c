// The analysis window's reports of what became of the goods bought, of the size of the books and
// of the day's sales against the cash, over books entered through the program's own saves: the
// rows a chemist or an owner reads, and each report whole against its golden file on both engines.
#include "Golden.h"

#include "books/Accounts.h"
#include "core/AppState.h"
#include "books/engine/AccountsVoucher.h"
#include "reports/accounts/DayBooks.h"
#include "reports/accounts/DrillDown.h"
#include "reports/accounts/Registers.h"
#include "reports/analysis/AnalysisDispatch.h"
#include "reports/analysis/SupplierStock.h"
#include "reports/engine/ReportRegistry.h"
#include "sales/engine/SalesBill.h"
#include "support/GoldenBooks.h"
#include "support/TestEnv.h"

#include <QRegularExpression>

namespace gb = sdtest::golden;
namespace ra = reports::analysis;
namespace la = reports::accounts;

namespace {

const QDate kSep1(2026, 9, 1), kSep30(2026, 9, 30);

// The texts of a column in the rows above the first rule.
QStringList column(const reports::ReportTable& t, int c)
{
    QStringList out;
    for (int r = 1; r < t.rowCount() && !t.text(r, 0).startsWith(u'_'); ++r)
        out << t.text(r, c);
    return out;
}

using reportstest::rowOf;

class SupplierStockReportsTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        gb::BuildSupplierStock(db());
    }
    reports::ReportTable fifo(qint64 supplier, const QDate& from = kSep1, const QDate& to = kSep30)
    {
        return ra::ShowStockBalanceSupplierWiseFIFO(db(), supplier, from, to, QStringLiteral("FIFO"));
    }
    // The statistics' counts by row text.
    QHash<QString, QString> counts(const QDate& from, const QDate& to, bool analysisForm)
    {
        const reports::ReportTable t = la::FillTransactionStatistics(db(), from, to, analysisForm);
        QHash<QString, QString> out;
        for (int r = 1; r < t.rowCount(); ++r)
            out.insert(t.text(r, 2), t.text(r, 3));
        return out;
    }
};

}  // namespace

TEST_P(SupplierStockReportsTest, EachReportOfSeptemberMatchesItsGoldenFile)
{
    ra::RegisterSupplierStockReports();
    la::RegisterRegisters();
    const auto request = [](const QString& key, const QString& listText, qint64 listId, const QString& search) {
        ra::AnalysisChoices c;
        c.key = key;
        c.caption = key;
        c.from = kSep1;
        c.to = kSep30;
        c.listText = listText;
        c.listId = listId;
        c.searchText = search;
        return ra::DispatchAnalysis(c)->request;
    };
    const struct {
        const char* golden;
        reports::ReportRequest request;
    } cases[] = {
        {"analysis_supplier_stock_fifo", request(QStringLiteral("Stock Balance Supplier Wise FIFO"), QStringLiteral("MEGA"), gb::kMega, {})},
        {"analysis_stock_details_batchwise", request(QStringLiteral("Stock Details BatchWise"), {}, 0, QStringLiteral("A'1"))},
        {"analysis_supplier_purchase_daybook", request(QStringLiteral("Stock Balance Supplier Wise"), QStringLiteral("MEGA"), gb::kMega, {})},
        {"analysis_transaction_statistics", request(QStringLiteral("Transaction Statistics"), {}, 0, {})},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(reportstest::MatchesGolden(QLatin1String(c.golden), reports::ComputeReport(db(), c.request).toText())) << c.golden;
}

TEST_P(SupplierStockReportsTest, FifoSetsTheMonthsSalesAgainstTheSuppliersLinesBeyondTheBatchsEarlierStock)
{
    const reports::ReportTable t = fifo(gb::kMega);
    // A'1: 13 sold (the cancelled bill of 2 never counts) over its lines of 10 and 6, which stand
    // apart with other batches between them and share one remainder. D7: 4 sold against the 6
    // bought in August, so nothing of September's line is sold.
    const QStringList batches{"A'1", "D7", "T9", "A'1"};
    EXPECT_EQ(column(t, 8), batches);
    EXPECT_EQ(column(t, 9), (QStringList{"10.00", "8.00", "5.00", "6.00"}));
    EXPECT_EQ(column(t, 11), (QStringList{"10.00", "0.00", "0.00", "3.00"}));
    EXPECT_EQ(column(t, 12), (QStringList{"0.00", "8.00", "5.00", "3.00"}));
    const int total = rowOf(t, 0, QStringLiteral("Total:"));
    ASSERT_GT(total, 0);
    EXPECT_EQ(t.text(total, 9), "29.00");
    EXPECT_EQ(t.text(total, 11), "13.00");
    EXPECT_EQ(t.text(total, 12), "16.00");
    // Each line opens its purchase bill.
    EXPECT_EQ(t.text(1, 0), "OpenTrans");
    EXPECT_EQ(t.text(1, 2), "Purchase");

    // From the 10th the 10 bought on the 2nd is stock before the period: 3 of the 13 fall on the
    // line of the 10th.
    const reports::ReportTable later = fifo(gb::kMega, QDate(2026, 9, 10), kSep30);
    EXPECT_EQ(column(later, 8), (QStringList{"T9", "A'1"}));
    EXPECT_EQ(column(later, 11), (QStringList{"0.00", "3.00"}));
}

TEST_P(SupplierStockReportsTest, FromTheYearsStartABatchsCountsAndAdjustmentsOfAnyDateAreStockBeforeThePeriod)
{
    // From 01-Apr the August and September lines of D7 and T9 are all in the period; D7's
    // adjustment of 1 out and T9's count of 1 short, though dated in it, come before its sales.
    ASSERT_EQ(AppState.gdtFYStart, QDate(2026, 4, 1));
    const reports::ReportTable t = fifo(gb::kMega, AppState.gdtFYStart, kSep30);
    QHash<QString, QString> soldOf;
    for (int r = 1; r < t.rowCount() && !t.text(r, 0).startsWith(u'_'); ++r)
        if (t.text(r, 8) == u"D7" || t.text(r, 8) == u"T9")
            soldOf[t.text(r, 8) + u' ' + t.text(r, 9)] = t.text(r, 11);
    EXPECT_EQ(soldOf.value("D7 6.00"), "5.00");  // 4 sold beyond a stock of -1
    EXPECT_EQ(soldOf.value("D7 8.00"), "0.00");
    EXPECT_EQ(soldOf.value("T9 5.00"), "1.00");  // none sold, the unit counted short gone from the line
}

TEST_P(SupplierStockReportsTest, ASupplierWithoutPurchasesInThePeriodShowsARuleAndZeroTotals)
{
    for (const reports::ReportTable& t :
         {fifo(gb::kFresh), ra::StockDetailsBatchWise(db(), QStringLiteral("NONE"), kSep1, kSep30, QString()),
          ra::PurchaseDayBookDetailSupplier(db(), gb::kFresh, kSep1, kSep30, QString())}) {
        SCOPED_TRACE(t.kind.toStdString());
        EXPECT_TRUE(t.text(1, 0).startsWith(u'_'));
        ASSERT_EQ(t.text(2, 0), "Total:");
        QStringList figures;
        for (int c = 1; c < t.columnCount(); ++c)
            if (!t.text(2, c).isEmpty())
                figures << t.text(2, c);
        EXPECT_FALSE(figures.isEmpty());
        EXPECT_EQ(figures.filter(QStringLiteral("0.00")).size(), figures.size()) << figures.join(u',').toStdString();
    }
}

TEST_P(SupplierStockReportsTest, BatchWiseListsTheBatchAsTypedWithItsSupplierAfterTheDate)
{
    const reports::ReportTable t = ra::StockDetailsBatchWise(db(), QStringLiteral("A'1"), kSep1, kSep30, QString());
    // The supplier's column stands after InvDate.
    EXPECT_EQ(t.caption(6), "Ledger");
    EXPECT_EQ(column(t, 6), (QStringList{"MEGA", "MEGA"}));
    EXPECT_EQ(column(t, 11), (QStringList{"1000.00", "600.00"}));  // the line's amount as its rate
    EXPECT_EQ(column(t, 12), (QStringList{"10.00", "3.00"}));
    EXPECT_EQ(column(t, 13), (QStringList{"0.00", "3.00"}));
}

TEST_P(SupplierStockReportsTest, SupplierDayBookShowsBillsWhoseBlocksADoubleClickOpensAndCloses)
{
    reports::ReportTable t = ra::PurchaseDayBookDetailSupplier(db(), gb::kMega, kSep1, kSep30, QString());
    QStringList shown;
    for (int r = 1; r < t.rowCount(); ++r)
        if (t.row(r).height != 0 && !t.text(r, 1).isEmpty() && !t.text(r, 1).startsWith(u'_'))
            shown << t.text(r, 2);
    EXPECT_EQ(shown, (QStringList{"02-Sep-2026", "10-Sep-2026"}));

    const la::RowToggle first = la::ToggledRows(t, 1, QLatin1String(ra::kSupplierPurchaseDayBook));
    ASSERT_EQ(first.rows.size(), 5u);  // heading, two lines, sub-total, separator
    EXPECT_FALSE(first.goOn);
    const int heading = first.rows.front();
    EXPECT_EQ(t.text(heading, 9), "P Value");
    // A'1: every sale of the batch whatever its date or state (13, the cancelled 2 and October's
    // 1); its stock today; D7 adjusted by 1 out of the stock journal.
    const int oil = heading + 1, dal = heading + 2, sub = heading + 3;
    EXPECT_EQ(t.text(oil, 6), "16.00");
    EXPECT_EQ(t.text(oil, 8), "2.00");
    EXPECT_EQ(t.text(dal, 7), "-1.00");
    EXPECT_EQ(t.text(sub, 0), "Total:");
    EXPECT_EQ(t.text(sub, 9), "1400.00");  // the lines' worth, 1000 and 400

    // The display flips the rows' heights on each double click.
    for (int pass = 0; pass < 2; ++pass)
        for (int r : la::ToggledRows(t, 1, QLatin1String(ra::kSupplierPurchaseDayBook)).rows)
            t.row(r).height = t.row(r).height == 0 ? -1 : 0;
    for (int r : first.rows)
        EXPECT_EQ(t.row(r).height, 0) << r;
}

TEST_P(SupplierStockReportsTest, StatisticsOfTheAnalysisWindowCountRowsAndEveryItemAsAGroupItem)
{
    const QHash<QString, QString> analysis = counts(kSep1, kSep30, true), accounts = counts(kSep1, kSep30, false);
    EXPECT_EQ(analysis.value("ServiceReceipt"), "3");
    EXPECT_EQ(accounts.value("ServiceReceipt"), "1");
    EXPECT_EQ(analysis.value("Group Item"), analysis.value("Item"));
    EXPECT_EQ(analysis.value("Sales"), "3");  // the cancelled bill of the 13th counts
    EXPECT_EQ(analysis.value(""), "");

    // A month without vouchers: every voucher row 0, the masters as they are.
    const QHash<QString, QString> empty = counts(QDate(2027, 2, 1), QDate(2027, 2, 28), true);
    for (const char* voucher : {"Sales", "Purchase", "ServiceReceipt", "Stock Adjustment", "Payment", "Receipt"})
        EXPECT_EQ(empty.value(QLatin1String(voucher)), "0") << voucher;
    for (const char* master : {"Item", "Group Item", "Supplier", "Customer", "Ledger", "Account Group"})
        EXPECT_EQ(empty.value(QLatin1String(master)), analysis.value(QLatin1String(master))) << master;
}

namespace {

class AnalysisSalesSheetTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        gb::Build(db());
        gb::SaveItem(db(), 720, QStringLiteral("PEN"), QStringLiteral("BALL PEN"), 8, 10, 0);
        const QDate day(2027, 1, 2);
        const auto bill = [&](int mop, qint64 party, const QString& name, const QString& qty, bool cancelled = false) {
            gb::DeskBill b;
            b.day = day;
            b.mop = mop;
            b.party = party;
            b.partyName = name;
            b.taxMode = sales::TaxNone;
            b.lines = {{QStringLiteral("PEN"), qty}};
            b.cancelled = cancelled;
            return gb::SaveDeskBill(db(), b);
        };
        const QString general = QStringLiteral("<GENERAL CUSTOMER>");
        bill(sales::MopCash, 100, general, QStringLiteral("64"));
        bill(sales::MopCredit, gb::kRavi, QStringLiteral("RAVI"), QStringLiteral("21"));
        gb::DeskBill mixed;
        mixed.day = day;
        mixed.mop = sales::MopMixed;
        mixed.taxMode = sales::TaxNone;
        mixed.lines = {{QStringLiteral("PEN"), QStringLiteral("9")}};
        mixed.cash = QStringLiteral("90");
        gb::SaveDeskBill(db(), mixed);
        cancelledId = bill(sales::MopCash, 100, general, QStringLiteral("5.5"), true);
        gb::SaveAccountsVoucher(db(), QStringLiteral("Receipt"), day, 3, books::kDr, {{gb::kAnitha, QStringLiteral("100")}});
        gb::SaveAccountsVoucher(db(), QStringLiteral("Payment"), day, 3, books::kCr, {{gb::kRent, QStringLiteral("90")}});
        // A float kept among the current assets pays a bill and is topped up from the cash.
        gb::SaveLedger(db(), 690, QStringLiteral("SHOP FLOAT"), QStringLiteral("FLOAT"), 2, 0, QStringLiteral("Dr"));
        gb::SaveAccountsVoucher(db(), QStringLiteral("Payment"), day, 690, books::kCr, {{gb::kElectricity, QStringLiteral("40")}});
        gb::SaveAccountsVoucher(db(), QStringLiteral("Contra"), day, 3, books::kCr, {{690, QStringLiteral("25")}});
        // A cheque received but not yet cleared: posted, yet it counts in no balance.
        mdlAccounts::PostAccounts(db(), QStringLiteral("Receipt"), day, 3, gb::kAnitha, QStringLiteral("9999"), QStringLiteral("9"), 30,
                                  {}, 0, 1);
    }
    qint64 cancelledId = 0;
};

}  // namespace

TEST_P(AnalysisSalesSheetTest, TheDaysBillsStandBesideTheCashTheyBrought)
{
    const QDate day(2027, 1, 2);
    const reports::ReportTable t = la::FillSalesCashFlow(db(), day, day, true);
    EXPECT_EQ(t.title, "Daily Sales Sheet 02-Jan-2027 - 02-Jan-2027");
    EXPECT_EQ(t.columnCount(), 20);
    EXPECT_EQ(column(t, 17).mid(0, 3), (QStringList{"640.00", "210.00", "90.00"}));
    EXPECT_EQ(column(t, 1).filter(QRegularExpression(QStringLiteral("^\\d+$"))).size(), 3);
    for (int r = 1; r < t.rowCount(); ++r)
        EXPECT_NE(t.text(r, 1), QString::number(cancelledId)) << "the cancelled bill on row " << r;

    const QStringList labels{"Card Sales :", "Credit Sales :", "Cash Sales :", "Receipt:", "Payment:", "Cash Balance:"};
    const QStringList amounts{"0.00", "210.00", "640.00", "100.00", "90.00", "650.00"};
    for (int i = 0; i < labels.size(); ++i) {
        const int r = rowOf(t, 8, labels[i]);
        ASSERT_GT(r, 0) << labels[i].toStdString();
        EXPECT_EQ(t.text(r, 9), amounts[i]) << labels[i].toStdString();
    }

    // The cash vouchers by kind in alphabetical order; the payment takes from the cash.
    QStringList kinds;
    for (int r = 1; r < t.rowCount(); ++r)
        if (t.text(r, 3) == u"=========" && !t.text(r, 5).isEmpty())
            kinds << t.text(r, 5);
    EXPECT_EQ(kinds, (QStringList{"Contra", "Payment"}));
    const int paid = rowOf(t, 6, QStringLiteral("Payment")), topped = rowOf(t, 6, QStringLiteral("Contra"));
    ASSERT_GT(paid, 0);
    ASSERT_GT(topped, 0);
    EXPECT_EQ(t.text(paid, 9), "-40.00");
    EXPECT_EQ(t.text(topped, 9), "25.00");
    // A row opens its voucher: the id the payment's postings keep.
    EXPECT_EQ(t.text(paid, 0), "OpenTrans");
    EXPECT_EQ(t.text(paid, 1), db().scalar("SELECT Particulars FROM tblVoucher WHERE TrType = 'Payment' AND DrLID = ? AND TrDate = ?",
                                               {gb::kElectricity, day})
                                   .toString());
    // The engines number vouchers apart (PostgreSQL leaves gaps), so the golden file holds the
    // voucher rows without their ids.
    reports::ReportTable golden = t;
    for (const int r : {paid, topped})
        for (const int c : {1, 4})
            golden.setText(r, c, QStringLiteral("#"));
    EXPECT_TRUE(reportstest::MatchesGolden(QStringLiteral("analysis_daily_sales_sheet"), golden.toText()));

    // The accounts side's sheet is as it was: eleven columns, the cancelled bill listed.
    const reports::ReportTable accounts = la::FillSalesCashFlow(db(), day, day);
    EXPECT_EQ(accounts.columnCount(), 11);
    EXPECT_GT(rowOf(accounts, 1, QString::number(cancelledId)), 0);
}

SD_DB_TEST_SUITE(SupplierStockReportsTest);
SD_DB_TEST_SUITE(AnalysisSalesSheetTest);
