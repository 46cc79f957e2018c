// The final accounts of the golden books (stock, bills, cancelled and quotation among them,
// cheques, notes): ratios, the stock value statements, a balance sheet that balances with stock,
// batch codes on or off, and the trial balance's ledgers against the `ledger` tool.
#include "FinalAccountsFixture.h"
#include "Golden.h"

#include "core/Helpers.h"
#include "core/Settings.h"
#include "core/reports/GridWorkbook.h"
#include "support/BenchJournal.h"
#include "support/LedgerOracle.h"
#include "support/XlsxReader.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>

using namespace finalaccts;
namespace fa = reports::accounts;

namespace {

class FinalAccountsGoldenBooksTest : public FinalAccountsTest {
protected:
    // The closing stock, the profit and both totals of the balance sheet as on the quarter's end.
    struct Sheet {
        double profit = 0, stock = 0, liabilities = 0, assets = 0;
    };
    Sheet sheet()
    {
        const reports::ReportTable t = fa::BalanceSheet(db(), AppState.gdtFYStart, kQuarterEnd, false).table;
        Sheet s;
        s.profit = reports::LeadingNumber(t.text(rowOf(t, 0, "Profit [Current Year]"), 2));
        s.stock = reports::LeadingNumber(t.text(rowOf(t, 5, "CLOSING STOCK"), 7));
        const int totals = lastFilledRow(t) - 1;
        s.liabilities = reports::LeadingNumber(t.text(totals, 2).remove(','));
        s.assets = reports::LeadingNumber(t.text(totals, 7).remove(','));
        return s;
    }
    double profitAndLossStock()
    {
        const reports::ReportTable t = fa::PandLAccount(db(), AppState.gdtFYStart, kQuarterEnd, false, false).table;
        return reports::LeadingNumber(t.text(rowOf(t, 5, "CLOSING STOCK"), 7));
    }
};

}  // namespace

TEST_P(FinalAccountsGoldenBooksTest, RatiosAreNumberedAndCountOnlyRealSales)
{
    sdtest::golden::Build(db());
    const reports::ReportTable t = fa::FillRatioz(db(), AppState.gdtFYStart, kQuarterEnd).table;
    for (int r = 1; r <= 12; ++r)
        EXPECT_EQ(t.text(r, 0), QString::number(r));
    EXPECT_EQ(lastFilledRow(t), 12);
    EXPECT_EQ(t.rowCount(), 14);  // one empty row after the last ratio

    // The quotation and the cancelled bill are in tblSales but no sales.
    const double every = db().scalar("SELECT SUM(BillAmt) FROM tblSales WHERE InvDate BETWEEN ? AND ?",
                                     {AppState.gdtFYStart, kQuarterEnd}).toDouble();
    const double left = db().scalar("SELECT SUM(BillAmt) FROM tblSales WHERE VchType = 'Quotation' OR cancelled <> 0").toDouble();
    ASSERT_GT(left, 0);
    EXPECT_TRUE(t.text(1, 3).endsWith("/ " + mdlMain::NumberText(every - left) + " * 100")) << t.text(1, 3).toStdString();
    // No fixed assets: their turnover has no value, while the ratios over the sales have.
    EXPECT_EQ(t.text(7, 4), "");
    EXPECT_EQ(t.text(10, 4), "0.00  ");
    EXPECT_TRUE(reportstest::MatchesGolden("final_golden_ratios", t.toText()));
}

TEST_P(FinalAccountsGoldenBooksTest, StockStatementsListOnlyItemsInStock)
{
    sdtest::golden::Build(db());
    // The last 43 packets of tea go on 25-Jun.
    sdtest::golden::SaveCashSale(db(), QDate(2026, 6, 25), {{"TEA", "43"}});
    fa::StockStatementCaller c;
    c.from = AppState.gdtFYStart;
    c.to = kQuarterEnd;
    for (const fa::StockStatementCopy copy : {fa::StockStatementCopy::AccountsDisplay, fa::StockStatementCopy::ReportDisplay}) {
        c.copy = copy;
        const reports::FillResult closing = fa::ShowStockStatement(db(), false, c);
        ASSERT_TRUE(closing.ok);
        EXPECT_EQ(closing.table.title, "STOCK VALUE STATEMENT  AS ON 30-JUN-2026");
        EXPECT_GT(rowOf(closing.table, 3, "BATH SOAP 100G"), 0);
        EXPECT_GT(rowOf(closing.table, 3, "RICE 5KG"), 0);
        EXPECT_EQ(rowOf(closing.table, 3, "TEA DUST 250G"), -1);
        c.to = QDate(2026, 6, 20);
        const reports::FillResult before = fa::ShowStockStatement(db(), false, c);
        EXPECT_EQ(before.table.text(rowOf(before.table, 3, "TEA DUST 250G"), 6), "43.00");
        c.to = kQuarterEnd;
    }
    c.copy = fa::StockStatementCopy::AccountsDisplay;
    c.from = QDate(2026, 5, 1);
    const reports::FillResult opening = fa::ShowStockStatement(db(), true, c);
    EXPECT_EQ(opening.table.title, "OPENING STOCK STATEMENT");
    EXPECT_TRUE(reportstest::MatchesGolden("final_golden_opening_stock", opening.table.toText()));
}

TEST_P(FinalAccountsGoldenBooksTest, BalanceSheetWithStockBalancesAndCarriesTheProfit)
{
    sdtest::golden::Build(db());
    const double profit = fa::PandLAccount(db(), AppState.gdtFYStart, kQuarterEnd, false, false).result;
    const Sheet plain = sheet();
    EXPECT_DOUBLE_EQ(plain.profit, profit);
    EXPECT_DOUBLE_EQ(plain.stock, profitAndLossStock());
    EXPECT_GT(plain.stock, 0);
    EXPECT_DOUBLE_EQ(plain.liabilities, plain.assets);
    EXPECT_TRUE(reportstest::MatchesGolden("final_golden_balance_sheet",
                                           fa::BalanceSheet(db(), AppState.gdtFYStart, kQuarterEnd, true).table.toText()));

    // With batch codes, soap's code also names a second batch row (another MRP, nothing moved):
    // each soap movement is still valued once, at its own batch's rate.
    AppState.gblnBatchCode = true;
    const Sheet batches = sheet();
    db().exec("INSERT INTO tblStock (ItemID, BatchCode, BatchUnique, Prate, Crate, SRate, MRP) "
              "SELECT ItemID, BatchCode, 'SOAP-MRP-40', Prate + 1, Crate + 1, SRate, 40 FROM tblStock WHERE ItemID = ?",
              {sdtest::golden::kSoap});
    const Sheet twice = sheet();
    EXPECT_DOUBLE_EQ(twice.stock, batches.stock);
    EXPECT_DOUBLE_EQ(twice.stock, profitAndLossStock());
    EXPECT_DOUBLE_EQ(twice.profit, fa::PandLAccount(db(), AppState.gdtFYStart, kQuarterEnd, false, false).result);
    EXPECT_DOUBLE_EQ(twice.liabilities, twice.assets);
}

TEST_P(FinalAccountsGoldenBooksTest, TrialBalanceWithOpeningsAgreesOverAPeriodAndTheYear)
{
    sdtest::golden::Build(db());
    const QDate yearStart = AppState.gdtFYStart;
    const QDate spans[][2] = {{yearStart, yearStart.addYears(1).addDays(-1)},
                              {QDate(2026, 4, 2), kQuarterEnd},
                              {yearStart.addDays(-1), kQuarterEnd}};
    // As the books stand (their openings agree), then with a ledger's opening left unmatched.
    for (const bool unmatched : {false, true}) {
        if (unmatched)
            sdtest::golden::SaveLedger(db(), 609, "SUSPENSE", "SUSPENSE", 10, 4500, "Dr");
        for (const auto& span : spans) {
            SCOPED_TRACE(span[0].toString(Qt::ISODate).toStdString() + (unmatched ? " unmatched" : ""));
            for (const bool detail : {false, true})
                ExpectOpeningTrialBalanceAgrees(fa::TrialBalanceOpening(db(), span[0], span[1], detail).table);
        }
    }
}

TEST_P(FinalAccountsGoldenBooksTest, StatementsLeaveTheStockRecomputeToTheValuation)
{
    sdtest::golden::Build(db());
    const double fresh = profitAndLossStock();
    ASSERT_GT(fresh, 0);
    // Rates left stale by a change the valuation has not seen yet.
    db().exec("UPDATE tblItemMaster SET TempRate = 999");
    mdlMain::WriteAppSetting(db(), "DATACHANGED", "1");
    EXPECT_DOUBLE_EQ(sheet().stock, fresh);
    EXPECT_DOUBLE_EQ(profitAndLossStock(), fresh);
    EXPECT_EQ(mdlMain::AppSetting(db(), "DATACHANGED", false, "1"), "0");
}

namespace {

class FinalAccountsOracleTest : public FinalAccountsTest {
protected:
    // Every ledger row of the trial balance with detail as on `to` against the tool's balance;
    // the ledger rows and the difference row add up to zero.
    void crossCheck(const QDate& to)
    {
        QTemporaryDir dir;
        const QString journal = dir.filePath("books.ledger");
        sdtest::WriteLedgerJournal(db(), journal);
        QString error;
        const auto tool = sdtest::LedgerToolBalances(journal, to, &error);
        ASSERT_TRUE(tool) << error.toStdString();
        const reports::ReportTable t = fa::TrialBalance(db(), AppState.gdtFYStart, to, true).table;
        fa::Total sum;
        if (t.text(1, 0) == "DIFFERENCE IN OPENING BALANCE")
            sum.add(reports::LeadingNumber(t.text(1, 1)) - reports::LeadingNumber(t.text(1, 2)));
        int rows = 0, differ = 0;
        for (int r = 1; r < t.rowCount(); ++r) {
            if (t.text(r, 4) != "LEDGER")
                continue;
            ++rows;
            const double ours = reports::LeadingNumber(t.text(r, 1).trimmed()) - reports::LeadingNumber(t.text(r, 2).trimmed());
            sum.add(ours);
            const qint64 lid = t.text(r, 3).toLongLong();
            if (std::fabs(ours - tool->value(lid)) > 0.005 && ++differ <= 5)
                ADD_FAILURE() << "ledger " << lid << ": " << ours << " against the tool's " << tool->value(lid);
        }
        EXPECT_GT(rows, 5);
        EXPECT_EQ(differ, 0);
        EXPECT_NEAR(sum.value(), 0, 0.005);
    }
};

}  // namespace

TEST_P(FinalAccountsOracleTest, TrialBalanceLedgersOfTheGoldenBooksAreTheToolsBalances)
{
    if (!sdtest::LedgerToolInstalled())
        GTEST_SKIP() << sdtest::kLedgerMissing;
    sdtest::golden::Build(db());
    crossCheck(QDate(2026, 5, 12));
    crossCheck(kQuarterEnd);
}

TEST_P(FinalAccountsOracleTest, TrialBalanceLedgersOfTenThousandVouchersAreTheToolsBalances)
{
    if (!sdtest::LedgerToolInstalled())
        GTEST_SKIP() << sdtest::kLedgerMissing;
    sdtest::AddBenchLedgers(db());
    sdtest::FillJournal(db(), sdtest::BenchJournal(AppState.gdtFYStart, 10000, 7), [this] { return scratch().openAnother(); });
    crossCheck(QDate(2027, 3, 31));
}

SD_DB_TEST_SUITE(FinalAccountsGoldenBooksTest);
SD_DB_TEST_SUITE(FinalAccountsOracleTest);

// The trial balance as a spreadsheet adds up: the columns the window shows (no ledger or group
// ids, no second pair of Debit and Credit), every amount a number, each column summing to the
// total under it.
TEST_P(FinalAccountsGoldenBooksTest, TheTrialBalancesWorkbookAddsUpToItsTotals)
{
    sdtest::golden::Build(db());
    const reports::ReportTable t = fa::TrialBalance(db(), AppState.gdtFYStart, kQuarterEnd, false).table;
    QTemporaryDir dir;
    const QString path = dir.filePath("tb.xlsx");
    mdlReports::WriteGridWorkbook(t, "Test Company", t.title, path);
    const sdtest::Sheet s = sdtest::ReadXlsx(path);
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(s.cells.value("A4"), "Particulars");
    EXPECT_EQ(s.cells.value("B4"), "Debit");
    EXPECT_EQ(s.cells.value("C4"), "Credit");
    EXPECT_FALSE(s.cells.contains("D4")) << s.cells.value("D4").toStdString();
    // The totals are the last numbers of each column; the amounts above them add up to them.
    const int last = t.rowCount() + 3;
    for (const char* column : {"B", "C"}) {
        SCOPED_TRACE(column);
        int totalRow = last;
        while (totalRow > 4 && !s.numbers.contains(QStringLiteral("%1%2").arg(column).arg(totalRow)))
            --totalRow;
        ASSERT_GT(totalRow, 5);
        double sum = 0;
        int figures = 0;
        for (int r = 5; r < totalRow; ++r) {
            const QString cell = QStringLiteral("%1%2").arg(column).arg(r);
            if (s.numbers.contains(cell)) {
                sum += s.numbers.value(cell);
                ++figures;
            } else {
                EXPECT_FALSE(s.cells.value(cell).contains(QRegularExpression("\\d"))) << "a figure as text in " << cell.toStdString();
            }
        }
        EXPECT_GT(figures, 3);
        EXPECT_NEAR(sum, s.numbers.value(QStringLiteral("%1%2").arg(column).arg(totalRow)), 0.005);
    }
}
