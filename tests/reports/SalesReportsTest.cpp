// The sales reports over the golden books' June with the counter's bills: every report of the
// sales window compared whole with its golden file on both engines, and the filters, tender
// records and printed forms a shop owner would check by hand.
#include "Golden.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include "core/reports/BandedReport.h"
#include "reports/engine/ReportRegistry.h"
#include "reports/engine/banded/BandedReports.h"
#include "reports/sales/SalesReports.h"
#include "core/reports/GridWorkbook.h"
#include "support/BenchBills.h"
#include "support/BenchJournal.h"
#include "support/GoldenBooks.h"
#include "support/XlsxReader.h"
#include "sales/engine/SalesBill.h"
#include "support/TestEnv.h"

namespace rs = reports::sales;

namespace {

class SalesReportsTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        rs::RegisterSalesReports();
        sdtest::golden::BuildSalesDesk(db());
    }
    static reports::ReportRequest june(const char* key, QVariantMap options = {}, QStringList types = {})
    {
        reports::ReportRequest r;
        r.kind = rs::KindOf(QLatin1String(key));
        r.from = QDate(2026, 6, 1);
        r.to = QDate(2026, 6, 30);
        r.options = std::move(options);
        r.vchTypes.names = std::move(types);
        return r;
    }
    reports::ReportTable run(const reports::ReportRequest& r) { return reports::ComputeReport(db(), r); }
    // June's day book as its workbook reads back.
    sdtest::Sheet dayBookSheet()
    {
        const reports::ReportTable t = run(june(rs::kDayBook, {{rs::kOptAreaText, "<None>"}}));
        QTemporaryDir dir;
        const QString path = dir.filePath("daybook.xlsx");
        mdlReports::WriteGridWorkbook(t, "Test Company", t.title, path);
        return sdtest::ReadXlsx(path);
    }
    // The texts of a column in the report's rows above its totals.
    static QStringList column(const reports::ReportTable& t, int c)
    {
        QStringList out;
        for (int r = 1; r < t.rowCount() && !t.text(r, c).startsWith(u'_'); ++r)
            out << t.text(r, c);
        return out;
    }
    qint64 user2() { return 2; }
};

}  // namespace

TEST_P(SalesReportsTest, EveryReportOfJuneMatchesItsGoldenFile)
{
    const struct {
        const char* golden;
        reports::ReportRequest request;
    } cases[] = {
        {"sales_daybook", june(rs::kDayBook, {{rs::kOptAreaText, "<None>"}})},
        {"sales_daybook_area", june(rs::kDayBook, {{rs::kOptArea, "NORTH"}, {rs::kOptAreaText, "NORTH"}})},
        {"sales_cancelled", june(rs::kCancelled)},
        {"sales_daybook_split", june(rs::kDayBookSplit, {{rs::kOptUserText, "<All Users>"}})},
        {"sales_discounted", june(rs::kDiscounted)},
        {"sales_user_wise_item", june(rs::kUserWiseItem, {{rs::kOptUserID, 2}, {rs::kOptUserText, "COUNTER2"}})},
        {"sales_tax_type", june(rs::kTaxTypeDayBook, {{rs::kOptTaxModeText, "<ALL>"}})},
        {"sales_tax_split_rows", june(rs::kTaxSplitRows, {{rs::kOptTaxModeText, "<ALL>"}})},
        {"sales_vat", june(rs::kVatSales)},
        {"sales_item_wise", june(rs::kItemWise)},
        {"sales_item_batch", june(rs::kItemBatch)},
        {"sales_item_summary", june(rs::kItemSummary)},
        {"sales_customer_daybook", [] {
             auto r = june(rs::kCustomerDayBook, {{rs::kOptBoxText, "RAVI - "}});
             r.ids = {sdtest::golden::kRavi};
             return r;
         }()},
        {"sales_cashdesk", june(rs::kCashDesk)},
        {"sales_cashdesk_salesman", june(rs::kCashDeskSalesMan)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        EXPECT_TRUE(reportstest::MatchesGolden(c.golden, run(c.request).toText()));
    }
}

// Payment mode, salesman, voucher types and tax mode narrow the day books; a quote in a salesman's
// code or a tax mode is a value, not SQL.
TEST_P(SalesReportsTest, FiltersNarrowTheBillsByTheirBoundValues)
{
    const qint64 dsouza = db().scalar("SELECT EmpID FROM tblEmployeeMaster WHERE EmpCode = ?", {"D'SOUZA"}).toLongLong();
    ASSERT_NE(dsouza, 0);
    // The payment mode of D'SOUZA's bill and of his cancelled one: with his name they find them,
    // whatever order the two values are bound in.
    const QString mop6 = db().scalar("SELECT MOP FROM tblSales WHERE InvNo = '6' AND SalesManID = ?", {dsouza}).toString();
    const QString mop7 = db().scalar("SELECT MOP FROM tblSales WHERE InvNo = '7' AND SalesMan = ?", {"D'SOUZA"}).toString();
    ASSERT_FALSE(mop6.isEmpty());
    ASSERT_FALSE(mop7.isEmpty());
    const struct {
        const char* what;
        reports::ReportRequest request;
        int numberColumn;
        QStringList bills;
    } cases[] = {
        {"every June bill not cancelled, by date and number", june(rs::kDayBook), 5, {"1", "4", "5", "2", "6"}},
        {"card bills", june(rs::kDayBook, {{rs::kOptMop, "Card"}}), 5, {"5"}},
        {"a salesman by id", june(rs::kDayBook, {{rs::kOptSalesManID, dsouza}, {rs::kOptSalesMan, "D'SOUZA"}}), 5, {"6"}},
        {"the user's bills", june(rs::kDayBook, {{rs::kOptUserID, 2}}), 5, {"5", "2"}},
        {"two types", june(rs::kDayBook, {}, {"Sales", "Sales Credit"}), 5, {"4", "5", "2", "6"}},
        {"cancelled of a salesman by code", june(rs::kCancelled, {{rs::kOptSalesMan, "D'SOUZA"}}), 4, {"7"}},
        {"a salesman's bills of a payment mode",
         june(rs::kDayBook, {{rs::kOptMop, mop6}, {rs::kOptSalesManID, dsouza}, {rs::kOptSalesMan, "D'SOUZA"}}), 5, {"6"}},
        {"cancelled of a salesman and a payment mode", june(rs::kCancelled, {{rs::kOptMop, mop7}, {rs::kOptSalesMan, "D'SOUZA"}}), 4, {"7"}},
        {"tax mode CST", june(rs::kTaxTypeDayBook, {{rs::kOptTaxMode, "CST"}}), 4, {"6"}},
        {"no such tax mode", june(rs::kTaxTypeDayBook, {{rs::kOptTaxMode, "O'SEAS"}}), 4, {}},
        {"tax mode VAT of one type", june(rs::kTaxTypeDayBook, {{rs::kOptTaxMode, "VAT"}}, {"Sales Credit"}), 4, {"2"}},
        {"VAT bills only", june(rs::kVatSales), 4, {"1", "4", "5", "2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const reports::ReportTable t = run(c.request);
        QStringList got = column(t, c.numberColumn);
        got.removeAll(QString());
        EXPECT_EQ(got.join(u',').toStdString(), c.bills.join(u',').toStdString());
    }
}

// A tender record is the bill's of its own type: a counter bill's record under the same id is not
// this bill's, and a bill without a record is absent. Amounts total, the card number does not.
TEST_P(SalesReportsTest, CashDeskListsEachBillsOwnTenderAndTotalsTheAmounts)
{
    const auto plain = db().first("SELECT s.InvId AS id FROM tblSales s WHERE s.InvDate = ? AND s.VchType = ?",
                                  {QDate(2026, 6, 18), "Sales Credit"});
    ASSERT_TRUE(plain);
    db().exec("INSERT INTO tblCashDesk (GuidcashDesk, ID, VchType, InvID, CardAmount, BillAmount, CashValueTotal) "
              "VALUES ('00000000-0000-0000-0000-00000000c001', 9001, 'Counter Sales', ?, 999, 999, 999)",
              {plain->id("id")});
    const reports::ReportTable t = run(june(rs::kCashDesk));
    EXPECT_EQ(t.title.toStdString(), "CASHDESK DETAIL : 01-JUN-2026 TO 30-JUN-2026 ");
    EXPECT_EQ(column(t, 3).join(u',').toStdString(), "Sales,Sales,Sales");
    EXPECT_FALSE(t.toText().contains("999")) << "another table's bill's tender";
    EXPECT_TRUE(column(t, 5).contains("XXXX4444")) << column(t, 5).join(u',').toStdString();
    const int total = t.rowCount() - 3;
    ASSERT_EQ(t.text(total, 0), "Total:");
    EXPECT_EQ(t.text(total, 5), "");
    EXPECT_EQ(t.text(total, 6), "66.08");
}

// The printed batch statement values a batch by its movements: 3 soaps sold at 28.00 are worth
// 84.00 and rated 28.00, not three times a movement's whole value.
TEST_P(SalesReportsTest, PrintedBatchStatementValuesTheMovementsOnce)
{
    const auto paper = rs::PaperOf(june(rs::kItemBatch, {}, {"Sales"}));
    ASSERT_TRUE(paper);
    std::optional<reports::BandedReport> report = reports::OpenBandedReport(paper->report);
    ASSERT_TRUE(report);
    const reports::ReportTable rows = reports::FillBandedReport(db(), *report, paper->query);
    int qty = -1, value = -1, saleValue = -1, srate = -1, item = -1;
    for (int c = 0; c < rows.columnCount(); ++c) {
        const QString h = rows.caption(c).toLower();
        if (h == "qty") qty = c;
        if (h == "value") value = c;
        if (h == "salevalue") saleValue = c;
        if (h == "srate") srate = c;
        if (h == "itemname" && item < 0) item = c;
    }
    ASSERT_GE(srate, 0);
    bool soap = false;
    for (int r = 1; r < rows.rowCount(); ++r) {
        if (!rows.text(r, item).startsWith("BATH SOAP"))
            continue;
        soap = true;
        const double q = rows.text(r, qty).toDouble();
        EXPECT_NEAR(rows.text(r, saleValue).toDouble(), q * 28, 0.01);
        EXPECT_NEAR(rows.text(r, srate).toDouble(), 28, 0.01);
        EXPECT_GT(rows.text(r, value).toDouble(), 0);
    }
    EXPECT_TRUE(soap);
}

// A customer in the item summary is a filter even when never picked (ledger 0: nobody's bills);
// the customer-wise day book leaves cancelled bills and other types out.
TEST_P(SalesReportsTest, CustomerFiltersCoverOnlyThatCustomersBills)
{
    auto nobody = june(rs::kItemSummary, {{rs::kOptBoxText, "zzz"}});
    nobody.ids = {0};
    EXPECT_EQ(run(nobody).rowCount(), 1);
    auto ravi = june(rs::kCustomerDayBook);
    ravi.ids = {sdtest::golden::kRavi};
    EXPECT_EQ(column(run(ravi), 4).join(u',').toStdString(), "4,2");
    ravi.vchTypes.names = {"Sales"};
    EXPECT_EQ(column(run(ravi), 4).join(u',').toStdString(), "4");
}

// The day book written to a workbook holds the grid's bills, parties and totals as numbers, not
// the hidden columns a row opens its bill by.
TEST_P(SalesReportsTest, TheDayBookGoesToAWorkbookAsTheGridShowsIt)
{
    const sdtest::Sheet s = dayBookSheet();
    ASSERT_TRUE(s.ok);
    QStringList texts;
    for (auto it = s.cells.cbegin(); it != s.cells.cend(); ++it)
        texts << it.value();
    for (const char* seen : {"ANITHA", "RAVI", "03-Jun-2026"})
        EXPECT_TRUE(texts.contains(seen)) << seen;
    EXPECT_FALSE(texts.contains("OpenTrans")) << "a hidden column written";
    bool total = false;
    for (auto it = s.numbers.cbegin(); it != s.numbers.cend(); ++it)
        total = total || std::abs(it.value() - 1497.36) < 0.005;
    EXPECT_TRUE(total) << "the bills' total as a number";
}

// What the owner meets in the day book's workbook: each bill's voucher type beside its number
// (each type numbers its own bills), the card and coupon tender as they read, never the texts
// they are stored as, and the rules as lines.
TEST_P(SalesReportsTest, TheDayBooksWorkbookTellsTheTypesApartAndHoldsNoStoredText)
{
    sales::SalesBill paid;
    paid.CardDet[0] = "ANITHA";
    paid.CardDet[1] = "4111 1111 1111 1234";
    paid.CardDet[2] = "12";
    paid.CardDet[3] = "2027";
    paid.Denomination[0] = "50";
    paid.CouponNos[0] = "2";
    paid.Denomination[2] = "100";
    paid.CouponNos[2] = "1";
    db().exec("UPDATE tblSales SET CreditCardDetails = ?, CouponDenominations = ? WHERE InvNo = '5' AND VchType = 'Sales'",
              {paid.CardDetailsForStorage(), paid.CouponDenominationsText()});
    const sdtest::Sheet s = dayBookSheet();
    ASSERT_TRUE(s.ok);
    // The sheet's columns by their headings.
    QHash<QString, QString> columnOf;
    for (auto it = s.cells.cbegin(); it != s.cells.cend(); ++it)
        if (it.key().mid(it.key().indexOf(QRegularExpression("[0-9]"))) == "4")
            columnOf.insert(it.value(), it.key().left(it.key().indexOf(QRegularExpression("[0-9]"))));
    ASSERT_TRUE(columnOf.contains("Vch Type"));
    QStringList bills;
    for (int row = 5; s.cells.contains(columnOf.value("Inv No") + QString::number(row)); ++row)
        bills << s.cells.value(columnOf.value("Inv No") + QString::number(row)) + ' ' +
                     s.cells.value(columnOf.value("Vch Type") + QString::number(row));
    EXPECT_EQ(bills, QStringList({"1 Sales Cash", "4 Sales", "5 Sales", "2 Sales Credit", "6 Sales"}));
    const QString card = columnOf.value("CreditCardDetails"), coupons = columnOf.value("CouponDenominations");
    EXPECT_EQ(s.cells.value(card + "7"), "ANITHA XXXX1234 12/2027");
    EXPECT_EQ(s.cells.value(coupons + "7"), "50 x 2, 100 x 1");
    for (auto it = s.cells.cbegin(); it != s.cells.cend(); ++it)
        EXPECT_FALSE(it.value().contains('|') || it.value().contains("__")) << it.key().toStdString() << ": " << it.value().toStdString();
    // Under the last bill a line, not a text.
    EXPECT_TRUE(s.look(columnOf.value("Party") + "10").borders.contains('B'));
}

SD_DB_TEST_SUITE(SalesReportsTest);

namespace {

// A busy shop's year of bills with the counter's tenders.
class SalesReportPagesTest : public sdtest::DbTest {};

}  // namespace

// A month of a busy shop comes to the display page by page as it is read: the first page long
// before the last bill, every page already in its final form (its columns, dates, figures and
// stripes those of the whole report), the totals under the last page.
TEST_P(SalesReportPagesTest, LongReportsHandOnTheirRowsAsTheyAreRead)
{
    rs::RegisterSalesReports();
    sdtest::AddBenchLedgers(db());
    sdtest::AddBenchBills(db(), QDate(2026, 4, 1), 6000, 0);
    sdtest::AddBenchDesk(db(), 6000);
    for (const char* key : {rs::kDayBook, rs::kCashDesk}) {
        SCOPED_TRACE(key);
        reports::ReportRequest r;
        r.kind = rs::KindOf(QLatin1String(key));
        r.from = QDate(2026, 5, 1);
        r.to = QDate(2026, 5, 31);
        std::vector<int> pages;
        reports::ReportTable handed;
        const reports::ReportTable whole = reports::ComputeReport(db(), r, [&](const reports::ReportTable& t, int first) {
            if (pages.empty())
                handed = t.slice(first, t.rowCount() - 1);
            else
                handed.appendRows(t, first, t.rowCount() - 1);
            pages.push_back(t.rowCount() - 1);
            return true;
        });
        ASSERT_GE(pages.size(), 2u);
        EXPECT_LT(pages.front(), handed.rowCount() - 1) << "the first page before the last row";
        const int rows = handed.rowCount() - 1;
        ASSERT_GT(rows, 400);
        EXPECT_EQ(whole.slice(1, rows).toText(), handed.toText());
        EXPECT_EQ(whole.text(rows + 2, 0), "Total:") << "the totals under the rows handed on";
    }
}

SD_DB_TEST_SUITE(SalesReportPagesTest);
