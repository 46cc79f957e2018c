// The sales reports of bill details, customers, salesmen and agents, tax listings, categories,
// manufacturers and price lists over the golden books' June with makers, agents, targets and free
// goods: each compared whole with its golden file on both engines, and what a shop owner checks
// by hand (which bills and lines, totals, commissions, balances, what prints).
#include "Golden.h"

#include "books/Accounts.h"
#include "core/reports/BandedReport.h"
#include "reports/accounts/DrillStatements.h"
#include "reports/engine/ReportRegistry.h"
#include "reports/engine/banded/BandedReports.h"
#include "reports/sales/SalesReports.h"
#include "support/GoldenBooks.h"
#include "support/TestEnv.h"

#include <algorithm>
#include <map>

namespace rs = reports::sales;
namespace golden = sdtest::golden;

namespace {

class SalesGroupReportsTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        rs::RegisterSalesReports();
        reports::accounts::RegisterNestedItemStatements();
        reports::accounts::RegisterNestedBillStatements();
        golden::BuildSalesGroups(db());
    }
    static reports::ReportRequest june(const char* key, QVariantMap options = {}, QList<qint64> ids = {})
    {
        reports::ReportRequest r;
        r.kind = rs::KindOf(QLatin1String(key));
        r.from = QDate(2026, 6, 1);
        r.to = QDate(2026, 6, 30);
        r.options = std::move(options);
        r.ids = std::move(ids);
        return r;
    }
    reports::ReportTable run(const reports::ReportRequest& r) { return reports::ComputeReport(db(), r); }
    // The texts of a column in the rows above the totals.
    static QStringList column(const reports::ReportTable& t, int c)
    {
        QStringList out;
        for (int r = 1; r < t.rowCount() && !t.text(r, c).startsWith(u'_'); ++r)
            out << t.text(r, c);
        return out;
    }
    static QString joined(const reports::ReportTable& t, int c) { return column(t, c).join(u','); }
    // The "Total:" row's cell of a column.
    static QString total(const reports::ReportTable& t, int c)
    {
        for (int r = 1; r < t.rowCount(); ++r)
            if (t.text(r, 0) == QLatin1String("Total:"))
                return t.text(r, c);
        return QStringLiteral("<no total>");
    }
    // The printed form's text: its report set up as the window sets it, over its rows.
    QStringList printed(const reports::ReportRequest& r)
    {
        const std::optional<rs::SalesPaper> paper = rs::PaperOf(r);
        if (!paper)
            return {QStringLiteral("<no printed form>")};
        std::optional<reports::BandedReport> report = reports::OpenBandedReport(paper->report);
        if (!report)
            return {QStringLiteral("<no report>")};
        rs::ApplyPaper(*report, *paper);
        const reports::ReportTable rows = rs::PaperRows(db(), *report, *paper);
        return reports::BandedReportText(*report, reports::LayoutBandedReport(*report, rows));
    }
};

}  // namespace

TEST_P(SalesGroupReportsTest, EveryReportOfJuneMatchesItsGoldenFile)
{
    const qint64 care = db().scalar("SELECT CategoryID FROM tblCategories WHERE Category = 'PERSONAL CARE'").toLongLong();
    const struct {
        const char* golden;
        reports::ReportRequest request;
    } cases[] = {
        {"sales_detail_daybook", june(rs::kDetailDayBook, {{rs::kOptListText, "All"}})},
        {"sales_detail_category", june(rs::kDetailCategory, {{rs::kOptListText, "All"}})},
        {"sales_detail_tax", june(rs::kDetailTax, {{rs::kOptListText, "All"}, {rs::kOptTaxModeText, "<ALL>"}})},
        {"sales_detail_customer", june(rs::kDetailCustomer, {{rs::kOptListText, "All"}}, {golden::kRavi})},
        {"sales_detail_manufacturer", june(rs::kDetailManufacturer, {{rs::kOptManufacturer, golden::kDroz}, {rs::kOptListText, golden::kDroz}})},
        {"sales_customer_item", june(rs::kCustomerItem, {{rs::kOptSecondText, "<ALL>"}})},
        {"sales_top_customer", june(rs::kTopCustomer)},
        {"sales_salesman", june(rs::kSalesManSales)},
        {"sales_salesman_commission", june(rs::kSalesManCommission)},
        {"sales_salesman_item", june(rs::kSalesManItem)},
        {"sales_agent", june(rs::kAgentSales)},
        {"sales_agent_item", june(rs::kAgentItem)},
        {"sales_vat_karnataka", june(rs::kVatKarnataka)},
        {"sales_vat_mh_j1", june(rs::kVatMaharashtra)},
        {"sales_vat_tn", june(rs::kVatTamilNadu)},
        {"sales_tax_statement", june(rs::kTaxStatement)},
        {"sales_category_summary", june(rs::kCategorySummary)},
        {"sales_category_detail", june(rs::kCategoryDetail, {{rs::kOptCategoryText, "<ALL>"}})},
        {"sales_manufacturer_summary", june(rs::kManufacturerSummary)},
        {"sales_manufacturer_detail", june(rs::kManufacturerDetail)},
        {"sales_manufacturer_customer", june(rs::kManufacturerCustomer)},
        {"sales_manufacturer_free", june(rs::kManufacturerFree)},
        {"sales_manufacturer_customer_item", june(rs::kManufacturerCustomerItem, {{rs::kOptManufacturer, golden::kDroz}})},
        {"sales_price_list_all", june(rs::kPriceListAll)},
        {"sales_price_list_category", june(rs::kPriceListCategory, {{rs::kOptCategoryID, care}})},
        {"sales_price_list_manufacturer", june(rs::kPriceListManufacturer, {{rs::kOptManufacturer, golden::kDroz}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        EXPECT_TRUE(reportstest::MatchesGolden(c.golden, run(c.request).toText()));
    }
}

// Each bill's own row (no tag) comes before its lines ('OpenTrans'); the payment mode narrows the
// bills and not their lines, the tax rate both; the printed form lists the same bills.
TEST_P(SalesGroupReportsTest, DetailDayBooksListEachBillThenItsChosenLines)
{
    const struct {
        const char* what;
        reports::ReportRequest request;
        int rateColumn;
        QString bills, rates;
    } cases[] = {
        {"every bill, lines grouped by item", june(rs::kDetailDayBook), 18, "1,8,9,4,5,2,6,10,11,12", {}},
        {"cash bills with all their lines", june(rs::kDetailDayBook, {{rs::kOptMop, "Cash"}}), 18, "1,9,6,11,12", "0.00,18.00,12.00,18.00,0.00,18.00,5.00"},
        {"bills with a line at 5 %, those lines only", june(rs::kDetailTax, {{rs::kOptTaxRate, "5"}}), 16, "8,4,10,12", "5.00,5.00,5.00,5.00"},
        {"5 %, cash, VAT, of one type", [] {
             auto r = june(rs::kDetailTax, {{rs::kOptTaxRate, "5"}, {rs::kOptMop, "Cash"}, {rs::kOptTaxMode, "VAT"}});
             r.vchTypes.names = {"Sales"};
             return r;
         }(), 16, "12", "5.00"},
        {"by category: items of none leave no line", june(rs::kDetailCategory), 17, "1,8,9,4,5,2,6,10,11,12", "5.00,18.00,12.00,18.00,5.00,12.00,18.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const reports::ReportTable t = run(c.request);
        QStringList bills, rates;
        bool lineBeforeBill = false;
        for (int r = 1; r < t.rowCount() && t.text(r, 0) != QLatin1String("Total:") && !t.text(r, 0).startsWith(u'_'); ++r) {
            if (t.text(r, 0).isEmpty() && !t.text(r, 5).isEmpty())
                bills << t.text(r, 5);
            else if (t.text(r, 0) == QLatin1String("OpenTrans"))
                rates << t.text(r, c.rateColumn), lineBeforeBill = lineBeforeBill || bills.isEmpty();
        }
        EXPECT_EQ(bills.join(u',').toStdString(), c.bills.toStdString());
        if (!c.rates.isEmpty())
            EXPECT_EQ(rates.join(u',').toStdString(), c.rates.toStdString());
        EXPECT_FALSE(lineBeforeBill);
    }
    const QString paper = printed(june(rs::kDetailDayBook, {{rs::kOptMop, "Cash"}, {rs::kOptListText, "Cash"}})).join(u'\n');
    EXPECT_TRUE(paper.contains("ANITHA")) << paper.toStdString();
    EXPECT_FALSE(paper.contains("RAVI")) << "a credit bill printed";
    EXPECT_TRUE(paper.contains("MOP: Cash"));
}

// One maker's day book lists a bill of two makers once, with that maker's lines only and the
// bill's own amounts; without a maker every line; a customer narrows bills and lines.
TEST_P(SalesGroupReportsTest, ManufacturerDayBookKeepsTheMakersLinesAndTheBillsTotals)
{
    const auto lines = [&](const reports::ReportTable& t, const QString& bill) {
        QStringList items;
        QString amount;
        for (int r = 1, inBill = 0; r < t.rowCount(); ++r) {
            if (t.text(r, 0).isEmpty())
                inBill = t.text(r, 5) == bill;
            if (inBill && t.text(r, 0).isEmpty())
                amount = t.text(r, 14);
            else if (inBill && t.text(r, 0) == QLatin1String("OpenTrans"))
                items << t.text(r, 21);
        }
        return items.join(u',') + u'=' + amount;
    };
    const reports::ReportTable droz = run(june(rs::kDetailManufacturer, {{rs::kOptManufacturer, golden::kDroz}}));
    EXPECT_EQ(lines(droz, "8").toStdString(), "SHAM,DAL,SHAM=812.24");
    EXPECT_EQ(lines(droz, "6").toStdString(), "=") << "a bill of no D'ROZ item listed";
    const reports::ReportTable all = run(june(rs::kDetailManufacturer));
    EXPECT_EQ(lines(all, "8").toStdString(), "SHAM,DAL,SOAP,SHAM=812.24");
    const reports::ReportTable ravi = run(june(rs::kDetailCustomer, {}, {golden::kRavi}));
    QStringList bills;
    for (int r = 1; r < ravi.rowCount(); ++r)
        if (ravi.text(r, 0).isEmpty() && !ravi.text(r, 6).isEmpty())
            bills << ravi.text(r, 6);
    EXPECT_EQ(bills.join(u',').toStdString(), "RAVI,RAVI,RAVI");
}

// An item sold on two days is two rows; at two rates on one day one row at their average.
TEST_P(SalesGroupReportsTest, CustomerItemSalesAreOneRowPerDayAndItem)
{
    const reports::ReportTable t = run(june(rs::kCustomerItem, {}, {golden::kRavi}));
    QStringList rows;
    for (int r = 1; r < t.rowCount() && !t.text(r, 0).startsWith(u'_'); ++r)
        rows << t.text(r, 3) + u' ' + t.text(r, 5) + u' ' + t.text(r, 6) + u'@' + t.text(r, 7);
    EXPECT_EQ(rows.join(u',').toStdString(),
              "05-Jun-2026 SOAP 1.00@28,05-Jun-2026 SHAM 3.00@110,05-Jun-2026 DAL 3.00@120,10-Jun-2026 TEA 4.00@100,"
              "18-Jun-2026 SOAP 1.00@28,18-Jun-2026 RICE 1.00@240");
}

// Customers by their sales, largest first; one whose only bill is cancelled is absent; the
// balance is of all days and leaves the bounced cheque out; a row opens the customer's bills.
TEST_P(SalesGroupReportsTest, TopCustomersRankBySalesWithTheBooksBalance)
{
    const reports::ReportRequest r = june(rs::kTopCustomer);
    const reports::ReportTable t = run(r);
    EXPECT_EQ(joined(t, 1).toStdString(), "601,100,602");
    const double counted = db().scalar("SELECT SUM(AmountD - AmountC) FROM tblVoucher WHERE DrLID = ? AND Optional = 0", {golden::kAnitha}).toDouble();
    const double every = db().scalar("SELECT SUM(AmountD - AmountC) FROM tblVoucher WHERE DrLID = ?", {golden::kAnitha}).toDouble();
    ASSERT_GT(std::abs(counted - every), 1) << "the books hold no optional posting of ANITHA";
    EXPECT_EQ(t.text(3, 10).toStdString(), QString::number(counted, 'f', 2).toStdString());
    const std::optional<reports::ReportRequest> bills =
        reports::accounts::NestedRequest(db(), t, 3, r, QStringLiteral("OpenSalesDaybookDetailCustomer"));
    ASSERT_TRUE(bills);
    const QString text = run(*bills).toText();
    EXPECT_TRUE(text.contains("18-Jun-2026") && text.contains("20-Jun-2026")) << text.toStdString();
    EXPECT_FALSE(text.contains("05-Jun-2026")) << "another customer's bill";
    const QString paper = printed(r).join(u'\n');
    EXPECT_TRUE(paper.contains("Last Sale") && paper.contains("Balance")) << paper.toStdString();
    EXPECT_TRUE(paper.contains("2,962.20") || paper.contains("2962.20")) << "the sales' sum under Amount";
}

// Commission on the whole sales once they pass the target strictly; bills of no salesman are an
// empty name in the sales and earn nobody commission; free goods alone are rated at their amount;
// agents count their bills; the printed summary is one line per salesman.
TEST_P(SalesGroupReportsTest, SalesmenAndAgentsEarnWhatTheirBillsSay)
{
    const reports::ReportTable men = run(june(rs::kSalesManSales));
    EXPECT_EQ(joined(men, 1).toStdString(), ",D'SOUZA,MEERA,RAJU");
    const reports::ReportTable commission = run(june(rs::kSalesManCommission));
    QStringList earned;
    for (int r = 1; r < commission.rowCount() && !commission.text(r, 0).startsWith(u'_'); ++r)
        earned << commission.text(r, 1) + u'=' + commission.text(r, 6);
    EXPECT_TRUE(earned.contains("RAJU=27.59")) << earned.join(u' ').toStdString();
    EXPECT_TRUE(earned.contains("MEERA=0.00")) << "sales equal to the target earn nothing";
    EXPECT_NEAR(total(men, 3).remove(u',').toDouble() - total(commission, 3).remove(u',').toDouble(), 105.0, 0.001)
        << "the bill of no salesman counted";
    const reports::ReportTable items = run(june(rs::kSalesManItem));
    bool freeOnly = false;
    for (int r = 1; r < items.rowCount(); ++r)
        if (items.text(r, 8) == QLatin1String("SHAMPOO 200ML") && items.text(r, 10) == QLatin1String("0.00")) {
            freeOnly = true;
            EXPECT_EQ(items.text(r, 12), items.text(r, 13));
        }
    EXPECT_TRUE(freeOnly);
    const reports::ReportTable agents = run(june(rs::kAgentSales));
    QStringList bills;
    for (int r = 1; r < agents.rowCount() && !agents.text(r, 0).startsWith(u'_'); ++r)
        bills << agents.text(r, 3) + u'=' + agents.text(r, 5);
    EXPECT_EQ(bills.join(u',').toStdString(), "ARUN [Agent]=2,BALA [Agent]=1");
    EXPECT_EQ(run(june(rs::kSalesManItem, {{rs::kOptSalesMan, "D'SOUZA"}})).toText().count("RAJU"), 0);

    const QStringList summary = printed(june(rs::kSalesManItem, {{rs::kOptSummary, true}}));
    const QString text = summary.join(u'\n');
    EXPECT_FALSE(text.contains("SHAMPOO")) << text.toStdString();
    for (const char* who : {"D'SOUZA", "MEERA", "RAJU"})
        EXPECT_EQ(text.count(QLatin1String(who)), 1) << who;
    EXPECT_TRUE(printed(june(rs::kSalesManItem)).join(u'\n').contains("SHAMPOO"));
}

// The VAT listings: J1 a row per buyer's TIN from the highest, those without one last; the
// Karnataka list a row per VAT bill; the TNVAT totals under the amounts, not the rate.
TEST_P(SalesGroupReportsTest, VatListingsGroupAndTotalAsTheReturnsAsk)
{
    EXPECT_EQ(joined(run(june(rs::kVatMaharashtra)), 0).toStdString(), "32BBB2222,29AAA1111,");
    const int vatBills = db().scalar("SELECT COUNT(*) FROM tblSales WHERE Cancelled = 0 AND TaxType IN ('VAT', 'VAT ExDuty') "
                                     "AND InvDate BETWEEN ? AND ?", {QDate(2026, 6, 1), QDate(2026, 6, 30)}).toInt();
    ASSERT_GT(vatBills, 3);
    const reports::ReportTable k = run(june(rs::kVatKarnataka));
    EXPECT_EQ(column(k, 2).size(), vatBills);
    EXPECT_FALSE(column(k, 2).contains("6")) << "the CST bill listed";
    const reports::ReportTable tn = run(june(rs::kVatTamilNadu));
    EXPECT_EQ(total(tn, 7), "");
    EXPECT_NE(total(tn, 5), "");
    EXPECT_NE(total(tn, 8), "");
}

// The month is the from-date's; a rate of no sales in the period is an empty group; the printed
// summary is the rates' and the grand totals.
TEST_P(SalesGroupReportsTest, TaxStatementGroupsTheItemsByRate)
{
    reports::ReportRequest nov = june(rs::kTaxStatement);
    nov.from = QDate(2026, 11, 12);
    nov.to = QDate(2026, 11, 30);
    const reports::ReportTable empty = run(nov);
    EXPECT_EQ(empty.title.toStdString(), "SALES TAX STATEMENT FOR THE MONTH OF  November.  2026");
    EXPECT_EQ(joined(empty, 3).toStdString(), "0,5,12,18") << empty.toText().toStdString();
    EXPECT_EQ(joined(empty, 4).toStdString(), ",,,");
    const reports::ReportTable five = run(june(rs::kTaxStatement, {{rs::kOptTaxRate, "5"}}));
    EXPECT_EQ(joined(five, 5).toStdString(), ",TEA,DAL");
    const QString summary = printed(june(rs::kTaxStatement, {{rs::kOptSummary, true}})).join(u'\n');
    EXPECT_FALSE(summary.contains("SHAMPOO")) << summary.toStdString();
    EXPECT_TRUE(summary.contains("2,750.00") || summary.contains("2750.00")) << summary.toStdString();
    EXPECT_TRUE(printed(june(rs::kTaxStatement)).join(u'\n').contains("SHAMPOO"));
}

// Category rows open the category's items and items of no category never show; a maker's item
// shows once per MRP; the free list has free goods only; the customer list numbers its rows.
TEST_P(SalesGroupReportsTest, CategoryAndMakerSalesShowTheirGroups)
{
    const reports::ReportRequest r = june(rs::kCategorySummary);
    const reports::ReportTable summary = run(r);
    EXPECT_EQ(joined(summary, 3).toStdString(), "GROCERY,PERSONAL CARE");
    EXPECT_EQ(joined(summary, 0).toStdString(), "OpenSalesCategorywiseDetail,OpenSalesCategorywiseDetail");
    const std::optional<reports::ReportRequest> grocery =
        reports::accounts::NestedRequest(db(), summary, 1, r, QStringLiteral("OpenSalesCategorywiseDetail"));
    ASSERT_TRUE(grocery);
    const QString items = run(*grocery).toText();
    EXPECT_TRUE(items.contains("TOOR DAL")) << items.toStdString();
    EXPECT_FALSE(items.contains("SHAMPOO"));
    EXPECT_EQ(printed(r).join(u'\n').count("SHAMPOO"), 0) << "the printed summary's items";

    const reports::ReportTable maker = run(june(rs::kManufacturerDetail, {{rs::kOptManufacturer, golden::kDroz}}));
    EXPECT_EQ(joined(maker, 5).toStdString(), ",DAL,SHAM,SHAM");
    EXPECT_EQ(joined(maker, 7).toStdString(), "0.00,125.00,125.00,130.00");
    for (const QString& free : column(run(june(rs::kManufacturerFree)), 9))
        EXPECT_GT(free.toDouble(), 0);
    // Numbered 1, 2, 3 ... in the order of the bills' sort numbers.
    const reports::ReportTable numbered = run(june(rs::kManufacturerCustomer));
    std::map<int, double> sortBySrNo;
    for (int row = 1; row < numbered.rowCount() && !numbered.text(row, 0).startsWith(u'_'); ++row)
        sortBySrNo[numbered.text(row, 3).toInt()] =
            db().scalar("SELECT SortNumber FROM tblSales WHERE InvId = ?", {numbered.text(row, 1).toLongLong()}).toDouble();
    ASSERT_GE(sortBySrNo.size(), 6u);
    EXPECT_EQ(sortBySrNo.begin()->first, 1);
    EXPECT_EQ(sortBySrNo.rbegin()->first, static_cast<int>(sortBySrNo.size()));
    EXPECT_TRUE(std::is_sorted(sortBySrNo.begin(), sortBySrNo.end(), [](const auto& a, const auto& b) { return a.second < b.second; }));
}

// The price list of one maker lists its items (never the item of id 0); printed with MRP alone
// ticked, names, codes and MRP print and no other rate.
TEST_P(SalesGroupReportsTest, PriceListsShowTheTickedRates)
{
    golden::SaveItem(db(), 0, "ZERO", "ZERO ITEM", 1, 2, 0);
    db().exec("UPDATE tblItemMaster SET Manufacturer = ? WHERE ItemID = 0", {golden::kDroz});
    const reports::ReportRequest r = june(rs::kPriceListManufacturer, {{rs::kOptManufacturer, golden::kDroz}, {rs::kOptPriceFields, QStringList{"MRP"}}});
    EXPECT_EQ(joined(run(r), 4).toStdString(), "SHAM,DAL");
    const QString paper = printed(r).join(u'\n');
    EXPECT_TRUE(paper.contains("Ret. Rate") && paper.contains("SHAMPOO 200ML") && paper.contains("130")) << paper.toStdString();
    EXPECT_FALSE(paper.contains("WS.Rate") || paper.contains("PRate")) << paper.toStdString();
    EXPECT_FALSE(paper.contains("ZERO"));
    EXPECT_TRUE(paper.contains("PRICE LISTMANUFACTURER AS ON : 30-Jun-2026"));
}

SD_DB_TEST_SUITE(SalesGroupReportsTest);

// Within a rate the items come by name without regard to case, whatever their ids; the names are
// given to the rate-5 items here so that neither the ids' order nor a case-sensitive one agrees.
TEST_P(SalesGroupReportsTest, TaxStatementListsARatesItemsByName)
{
    const auto ids = db().rows("SELECT DISTINCT si.ItemId FROM tblSalesItem si JOIN tblSales s ON s.InvId = si.InvID WHERE si.TaxPer = 5 "
                               "AND s.InvDate BETWEEN ? AND ? ORDER BY si.ItemId",
                               {QDate(2026, 6, 1), QDate(2026, 6, 30)});
    ASSERT_EQ(ids.size(), 2);
    const qint64 first = ids[0].value(0).toLongLong(), second = ids[1].value(0).toLongLong();
    const auto code = [&](qint64 id) { return db().scalar("SELECT ItemCode FROM tblItemMaster WHERE ItemID = ?", {id}).toString(); };
    struct Case {
        const char* firstName;
        const char* secondName;
        bool firstComesFirst;
    };
    for (const Case& c : {Case{"zinc tea", "Apple dal", false}, Case{"apple tea", "Banana dal", true}}) {
        db().exec("UPDATE tblItemMaster SET ItemName = ? WHERE ItemID = ?", {QString::fromLatin1(c.firstName), first});
        db().exec("UPDATE tblItemMaster SET ItemName = ? WHERE ItemID = ?", {QString::fromLatin1(c.secondName), second});
        const QString expected = c.firstComesFirst ? code(first) + u',' + code(second) : code(second) + u',' + code(first);
        const reports::ReportTable five = run(june(rs::kTaxStatement, {{rs::kOptTaxRate, "5"}}));
        EXPECT_EQ(joined(five, 5).toStdString(), (u',' + expected).toStdString()) << c.firstName << " / " << c.secondName;
    }
}
