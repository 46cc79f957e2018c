// The analysis window's month-end reports over the golden books' last quarter (agents' bills,
// points on a customer's card, goods returned, enquiries): each compared whole with its golden
// file on both engines, and the figures an owner settling the month would check by hand.
#include "Golden.h"
#include "KindsRegistered.h"

#include "books/Accounts.h"
#include "core/AppState.h"
#include "core/reports/BandedReport.h"
#include "purchase/engine/PurchaseCalc.h"
#include "reports/accounts/DrillDown.h"
#include "reports/analysis/AnalysisDispatch.h"
#include "reports/analysis/ListsAndSummaries.h"
#include "reports/engine/banded/BandedReports.h"
#include "reports/sales/SalesReports.h"
#include "support/GoldenBooks.h"
#include "support/TestEnv.h"

#include <QRegularExpression>

namespace ra = reports::analysis;
namespace gb = sdtest::golden;

namespace {

using reportstest::rowOf;

// Runs the analysis reports straight against the database, without a window. SetUp registers the
// kinds and builds the books anew for each test, so a test may change the books freely. Tests make
// a request with request() or inl(), compute it with run(), and read the table through column()
// and rowOf().
class AnalysisListsTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        // A skipped or failed base SetUp returns here like a good one, and building the books
        // would then go on without a usable database.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The migration lists print this name in their rows, so it is set before a report runs.
        // The apostrophe has to come through unchanged.
        AppState.gstrCompanyName = QStringLiteral("D'SOUZA & SONS");
        // Comes before the registering below, and its counterpart end() opens TearDown, so the two
        // enclose what the test registers.
        kinds_.start();
        ra::RegisterListsAndSummaries();
        gb::BuildAnalysisDesk(db());
        // Drops what building the books may have said, since several tests expect no message at
        // all.
        msgs().clear();
    }
    void TearDown() override
    {
        kinds_.end();
        // The printed forms of the two agent reports are taken out by name, apart from the kinds.
        for (const char* key : {ra::kAgentCollection, ra::kAgentCommission})
            ra::UnregisterAnalysisPaper(ra::InlineKind(QLatin1String(key)));
        sdtest::DbTest::TearDown();
    }
    reportstest::KindsRegistered kinds_;
    // Leaves detail at its default. A test that wants the daily form sets it on the returned
    // request.
    static reports::ReportRequest request(const QString& kind, const QDate& from, const QDate& to, QVariantMap options = {},
                                          QVector<qint64> ids = {})
    {
        reports::ReportRequest r;
        r.kind = kind;
        r.from = from;
        r.to = to;
        r.options = std::move(options);
        r.ids = std::move(ids);
        return r;
    }
    // For the reports registered under an inline kind: the key is turned into that kind first. The
    // others pass their key to request() as it is.
    static reports::ReportRequest inl(const char* key, const QDate& from, const QDate& to, QVariantMap options = {},
                                      QVector<qint64> ids = {})
    {
        return request(ra::InlineKind(QLatin1String(key)), from, to, std::move(options), std::move(ids));
    }
    reports::ReportTable run(const reports::ReportRequest& r) { return reports::ComputeReport(db(), r); }
    // A column's texts over the rows above the first rule.
    static QStringList column(const reports::ReportTable& t, int c, int first = 1)
    {
        QStringList out;
        // Row 0 holds the headings, so reading starts at 1. It stops at the first row where this
        // column or column 1 begins with an underscore. A table without such a row is read to its
        // end, and an empty closing row then comes back as a last "", as in the enquiry register.
        for (int r = first; r < t.rowCount() && !t.text(r, c).startsWith(u'_') && !t.text(r, 1).startsWith(u'_'); ++r)
            out << t.text(r, c);
        return out;
    }
    // The code is matched by its beginning: "AG1" is looked up as AG1%, which would also take a
    // code such as AG10. The books must therefore hold just one agent whose code starts with the
    // text given.
    qint64 agentId(const char* code)
    {
        return db().scalar("SELECT AgentID FROM tblAgent WHERE AgentCode LIKE ?", {QLatin1String(code) + u'%'}).toLongLong();
    }
    static const QDate& mar1() { static const QDate d(2027, 3, 1); return d; }
    static const QDate& mar31() { static const QDate d(2027, 3, 31); return d; }
};

}  // namespace

TEST_P(AnalysisListsTest, EveryReportMatchesItsGoldenFile)
{
    const QDate feb1(2027, 2, 1), feb28(2027, 2, 28);
    // request() has no argument for detail, so the daily form is prepared outside the table of
    // cases.
    reports::ReportRequest daily = request(ra::kMonthlySummary, mar1(), mar31());
    daily.detail = true;
    const struct {
        const char* golden;
        reports::ReportRequest r;
    } cases[] = {
        {"analysis_agent_collection_all", inl(ra::kAgentCollection, mar1(), mar31(), {{ra::kOptListText, "<ALL>"}})},
        {"analysis_agent_commission_ag1", inl(ra::kAgentCommission, mar1(), mar31(), {{ra::kOptListText, "AG1"}}, {agentId("AG1")})},
        {"analysis_all_customers", inl(ra::kAllCustomers, feb1, mar31(), {{ra::kOptPartyText, ""}})},
        {"analysis_point_ledger", inl(ra::kPointLedger, feb1, mar31(), {{ra::kOptPartyText, "RAVI"}}, {gb::kRavi})},
        {"analysis_stock_migration", inl(ra::kStockMigration, mar1(), mar31())},
        {"analysis_accounts_migration", inl(ra::kAccountsMigration, mar1(), mar31())},
        {"analysis_list_of_ledgers", request(ra::kListOfLedgers, mar1(), mar31())},
        {"analysis_enquiry_register", request(ra::kSalesEnquiry, feb1, feb28, {{ra::kOptStatus, ""}})},
        {"analysis_item_sales_summary",
         request(ra::kMonthlyAnalysisItem, QDate(2027, 1, 15), QDate(2027, 3, 10), {{ra::kOptSales, true}}, {0})},
        {"analysis_item_purchase_summary",
         request(ra::kMonthlyAnalysisItem, QDate(2026, 4, 1), QDate(2026, 6, 30), {{ra::kOptSales, false}}, {0})},
        {"analysis_monthly_summary", request(ra::kMonthlySummary, QDate(2026, 4, 1), mar31())},
        {"analysis_daily_summary", daily},
    };
    // A mismatch does not end the loop, so one run reports each golden file that differs, named by
    // the trace.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        EXPECT_TRUE(reportstest::MatchesGolden(QLatin1String(c.golden), run(c.r).toText()));
    }
    // The longest period here, April 2026 to March 2027, stays within the twelve months of the
    // monthly summary, so no notice about the limit is due.
    EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
}

// All agents list every bill of the period; one agent only his. The collection columns stay
// empty, and the printed form's "Commission" prints the commission.
TEST_P(AnalysisListsTest, AgentStatementsListTheAgentsBillsWithTheirCommission)
{
    const reports::ReportTable all = run(inl(ra::kAgentCollection, mar1(), mar31(), {{ra::kOptListText, "<ALL>"}}));
    EXPECT_EQ(column(all, 3), QStringList({"05-Mar-2027", "12-Mar-2027", "20-Mar-2027", "25-Mar-2027"}));
    // Four empty texts, one for each bill of the period. The length counts too, so a missing row
    // fails here as well.
    for (const int c : {16, 17, 18, 19})
        EXPECT_EQ(column(all, c), QStringList(4, QString())) << all.text(0, c).toStdString();
    EXPECT_EQ(all.text(0, 15), "Commission");

    const reports::ReportRequest ag1 =
        inl(ra::kAgentCommission, mar1(), mar31(), {{ra::kOptListText, "AG1"}}, {agentId("AG1")});
    // Of the four bills listed for all agents, the first and the last are this agent's.
    const reports::ReportTable mine = run(ag1);
    EXPECT_EQ(mine.title, "AGENT WISE COMMISSION STATEMENT AG1 FROM 01-MAR-2027 TO 31-MAR-2027");
    EXPECT_EQ(column(mine, 3), QStringList({"05-Mar-2027", "25-Mar-2027"}));
    const QStringList commissions = column(mine, 15);
    // The expected figure is summed from the bills themselves, not from the report's own rows.
    const double expected = db().scalar("SELECT SUM(AgentCommAmt) FROM tblSales WHERE AgentID = ? AND Cancelled = 0 "
                                        "AND InvDate BETWEEN ? AND ?",
                                        {agentId("AG1"), mar1(), mar31()})
                                .toDouble();
    // With a commission of nothing, a total of 0.00 would agree and prove nothing.
    ASSERT_GT(expected, 0);
    const int total = rowOf(mine, 0, "Total:");
    ASSERT_GT(total, 0);
    EXPECT_EQ(mine.text(total, 15), QString::number(expected, 'f', 2));

    // On paper: the commission under "Commission", not the tax.
    const auto paper = ra::AnalysisPaperOf(ag1);
    ASSERT_TRUE(paper);
    std::optional<reports::BandedReport> report = reports::OpenBandedReport(paper->report);
    ASSERT_TRUE(report);
    // The steps build on one another: the paper's settings go onto the opened layout, adjust then
    // changes that layout, and only after this are the rows fetched and laid out.
    reports::sales::ApplyPaper(*report, *paper);
    ASSERT_TRUE(paper->adjust);
    paper->adjust(*report);
    const reports::ReportTable rows = reports::FillBandedReport(db(), *report, paper->query);
    const QString printed = reports::BandedReportText(*report, reports::LayoutBandedReport(*report, rows)).join(u'\n');
    EXPECT_TRUE(printed.contains("Taxable\tCommission\tAmount")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("AGENT WISE COMMISSION STATEMENT AG1")) << printed.toStdString();
    // Finds a figure only as a whole number in the print. A digit or point before it, or a digit
    // after it, rules the match out, so 45.00 is not found in 145.00 or 45.001. The escape keeps
    // the decimal point from matching just anything.
    const auto figure = [&printed](double v) {
        return printed.contains(QRegularExpression(QStringLiteral("(?<![\\d.])") + QRegularExpression::escape(QString::number(v, 'f', 2)) +
                                                   QStringLiteral("(?!\\d)")));
    };
    EXPECT_TRUE(figure(expected)) << printed.toStdString();
    const double tax = db().scalar("SELECT SUM(TaxAmt) FROM tblSales WHERE AgentID = ? AND InvDate BETWEEN ? AND ?",
                                   {agentId("AG1"), mar1(), mar31()})
                           .toDouble();
    // If tax and commission were equal, the print could not show which of the two it holds.
    ASSERT_NE(tax, expected);
    EXPECT_FALSE(figure(tax)) << printed.toStdString();

    // A bill whose party has no ledger row is left out.
    db().exec("UPDATE tblSales SET LedgerId = 9999 WHERE InvDate = ?", {QDate(2027, 3, 25)});
    // The same request run again now misses the bill of 25 March, whose LedgerId was set to 9999.
    // This comes last because it alters the books used above.
    EXPECT_EQ(column(run(ag1), 3), QStringList({"05-Mar-2027"}));
}

TEST_P(AnalysisListsTest, PointReportsKeepTheCustomersBalance)
{
    const reports::ReportTable ledger = run(inl(ra::kPointLedger, QDate(2027, 2, 1), mar31(), {{ra::kOptPartyText, "RAVI"}}, {gb::kRavi}));
    EXPECT_EQ(column(ledger, 3), QStringList({"120.00", "0.00"}));
    EXPECT_EQ(column(ledger, 4), QStringList({"0.00", "45.00"}));
    const int closing = rowOf(ledger, 1, ra::kBalancePoints);
    ASSERT_GT(closing, 0);
    // The balance is 120 points given less 45 taken, and this row shows it without decimals.
    EXPECT_EQ(ledger.text(closing, 3), "75");

    // An entry stamped late on the to date counts; one of the next day does not. A box emptied
    // after a party was picked lists every customer.
    db().exec("INSERT INTO tblCCardLedger (CustomerCardID, InvID, DrPoint, CrPoint, CustomerID, InvDate, VchType) VALUES "
              "(1, 900, 7, 0, ?, ?, 'Sales'), (1, 901, 9, 0, ?, ?, 'Sales')",
              {gb::kAnitha, QDateTime(QDate(2027, 2, 20), QTime(18, 30)), gb::kAnitha, QDate(2027, 2, 21)});
    // RAVI's id is still in the request, but the blank text decides and every customer is listed.
    // The period ends on 20 February: the 7 points stamped 18:30 that day belong to it, which a
    // comparison with midnight of the 20th would lose, while the 9 points of the 21st stay out.
    const reports::ReportTable emptied =
        run(inl(ra::kPointLedger, QDate(2027, 2, 1), QDate(2027, 2, 20), {{ra::kOptPartyText, " "}}, {gb::kRavi}));
    EXPECT_EQ(column(emptied, 3), QStringList({"120.00", "0.00", "7.00"}));
    EXPECT_EQ(column(emptied, 6).last(), "ANITHA STORES");

    // Only customers with entries.
    const reports::ReportTable all = run(inl(ra::kAllCustomers, QDate(2027, 2, 1), mar31(), {{ra::kOptPartyText, ""}}));
    EXPECT_EQ(column(all, 1), QStringList({"ANITHA", "RAVI"}));
    // ANITHA's 16 is 7 + 9, as this period reaches past both of the entries added above. RAVI
    // keeps his 75.
    EXPECT_EQ(column(all, 4), QStringList({"16.00", "75.00"}));

    // The point ledger opens nothing, and says so.
    const auto shown = inl(ra::kPointLedger, QDate(2027, 2, 1), mar31(), {{ra::kOptPartyText, ""}});
    const auto targets = reports::accounts::RouteDrillDown(db(), ledger, 1, shown);
    // Must hold before front() is read, which an empty list would not allow.
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets.front().message, "No drilldown feature available");
}

TEST_P(AnalysisListsTest, MigrationListsStampTheCompanyAndListEachLedgerOnce)
{
    const reports::ReportTable accounts = run(inl(ra::kAccountsMigration, mar1(), mar31()));
    const QStringList codes = column(accounts, 0);
    // The inner join counts only ledgers whose account group exists, and the list must have
    // exactly as many rows.
    const int ledgers = db().scalar("SELECT COUNT(*) FROM tblLedger l INNER JOIN tblAccountGroup g ON l.AccountGroupID = g.AccountGroupID").toInt();
    EXPECT_EQ(codes.size(), ledgers);
    // A set drops repeats, so equal sizes mean that no code stands in the list twice.
    EXPECT_EQ(codes.size(), QSet<QString>(codes.begin(), codes.end()).size());
    for (const qint64 lid : {gb::kRavi, gb::kMega, gb::kAnitha}) {
        const int row = rowOf(accounts, 0, db().scalar("SELECT LAliasName FROM tblLedger WHERE LID = ?", {lid}).toString());
        ASSERT_GT(row, 0);
        const double balance = mdlAccounts::LedgerBalance(db(), lid);
        // The amount keeps its sign: a negative balance shows its minus here and "Cr" in the next
        // column. A balance of zero would count as "Cr" as well.
        EXPECT_EQ(accounts.text(row, 6), QString::number(balance, 'f', 2));
        EXPECT_EQ(accounts.text(row, 7), balance > 0 ? "Dr" : "Cr");
        EXPECT_EQ(accounts.text(row, 10), "D'SOUZA & SONS");
    }
    const reports::ReportTable stock = run(inl(ra::kStockMigration, mar1(), mar31()));
    EXPECT_EQ(stock.title, "STOCK FOR EXCEL MIGRATION   FROM 01-MAR-2027 TO 31-MAR-2027");
    const QStringList stamps = column(stock, 16);
    // The set must hold the name and nothing else. A single row with an empty or different stamp
    // would add a second member.
    EXPECT_EQ(QSet<QString>(stamps.begin(), stamps.end()), QSet<QString>({"D'SOUZA & SONS"}));
}

TEST_P(AnalysisListsTest, TheListOfLedgersGroupsTheLedgers)
{
    // Group 999 stands for no account group, so this ledger has no heading to go under and must be
    // missing from the list below.
    db().exec("UPDATE tblLedger SET AccountGroupID = 999 WHERE LID = ?", {gb::kElectricity});
    const reports::ReportTable t = run(request(ra::kListOfLedgers, mar1(), mar31()));
    EXPECT_EQ(t.title, "LIST OF LEDGER ");
    // A ledger's row is indented by six spaces and "> ", and the search needs the text with them.
    const int ravi = rowOf(t, 1, "      > RAVI");
    ASSERT_GT(ravi, 0);
    EXPECT_EQ(t.text(ravi, 0), "Ledger");
    // The row carries the ledger's id besides its texts.
    EXPECT_EQ(t.row(ravi).rowData.toLongLong(), gb::kRavi);
    EXPECT_EQ(rowOf(t, 1, "      > EB"), -1);
    // A group without ledgers is one row, the next group right under it; the last row is empty.
    const qint64 empty = db().scalar("SELECT MIN(AccountGroupID) FROM tblAccountGroup g WHERE NOT EXISTS "
                                     "(SELECT 1 FROM tblLedger l WHERE l.AccountGroupID = g.AccountGroupID)")
                             .toLongLong();
    // The lowest id among the groups without ledgers, asked for after the change above so that it
    // reflects the books as the report saw them.
    const QString name = db().scalar("SELECT AccountGroup FROM tblAccountGroup WHERE AccountGroupID = ?", {empty}).toString();
    const int row = rowOf(t, 1, name);
    ASSERT_GT(row, 0);
    // Nothing stands between the two groups, neither a ledger nor a blank row. This needs another
    // group to follow the empty one.
    EXPECT_EQ(t.text(row + 1, 0), "GROUP");
    EXPECT_EQ(t.text(t.rowCount() - 1, 0), "");
    EXPECT_EQ(t.text(t.rowCount() - 1, 1), "");
}

TEST_P(AnalysisListsTest, TheEnquiryRegisterListsEachItemAndFollowUp)
{
    const QDate feb1(2027, 2, 1), feb28(2027, 2, 28);
    const reports::ReportTable all = run(request(ra::kSalesEnquiry, feb1, feb28, {{ra::kOptStatus, ""}}));
    EXPECT_EQ(all.title, "Sales Enquiry Datewise01/Feb/2027 To 28/Feb/2027");
    // LATHA MENON has four rows because each of her two items is repeated for each of two
    // follow-ups, 2 x 2. JOSE PAUL has no follow-up and still gets his row, with an empty date.
    // The final "" is the table's closing row.
    EXPECT_EQ(column(all, 4), QStringList({"LATHA MENON", "LATHA MENON", "LATHA MENON", "LATHA MENON", "JOSE PAUL", "FATHIMA", ""}));
    EXPECT_EQ(column(all, 12), QStringList({"08-Feb-2027", "15-Feb-2027", "08-Feb-2027", "15-Feb-2027", "", "28-Feb-2027", ""}));
    const reports::ReportTable active = run(request(ra::kSalesEnquiry, feb1, feb28, {{ra::kOptStatus, "Active"}}));
    EXPECT_EQ(column(active, 4), QStringList({"LATHA MENON", "LATHA MENON", "LATHA MENON", "LATHA MENON", ""}));
    const reports::ReportTable none = run(request(ra::kSalesEnquiry, QDate(2027, 1, 1), QDate(2027, 1, 31), {{ra::kOptStatus, ""}}));
    // A period without enquiries still leaves one row, its first cell empty.
    EXPECT_EQ(none.rowCount(), 1);
    EXPECT_EQ(none.text(0, 0), "");

    // An enquiry made without an agent (<NONE>, as on a company that keeps none) or a salesman
    // still on the books is listed all the same, those cells empty.
    db().exec("UPDATE tblEnquiry SET AgentID = 0, SalesManID = 0 WHERE CustomerName = 'JOSE PAUL'");
    const reports::ReportTable unattended = run(request(ra::kSalesEnquiry, feb1, feb28, {{ra::kOptStatus, "To Be Processed"}}));
    // The status leaves only this one enquiry, so row 1 in the checks below is his.
    EXPECT_EQ(column(unattended, 4), QStringList({"JOSE PAUL", ""}));
    EXPECT_EQ(unattended.text(1, 9), "");
    EXPECT_EQ(unattended.text(1, 10), "");
    EXPECT_EQ(unattended.text(1, 2), "SOAP");
}

TEST_P(AnalysisListsTest, TheItemSummaryHasAColumnAMonth)
{
    const auto summary = [this](const QDate& from, const QDate& to, bool sales = true) {
        return run(request(ra::kMonthlyAnalysisItem, from, to, {{ra::kOptSales, sales}}, {0}));
    };
    const reports::ReportTable march = summary(mar1(), mar31());
    // One month gives nine columns, with the month itself in column 7. Each further month takes
    // the next column, as the three-month case below shows.
    ASSERT_EQ(march.columnCount(), 9);
    EXPECT_EQ(march.text(0, 7), "Mar-2027");
    // The heading's year is also kept as the column's data, apart from the text.
    EXPECT_EQ(march.column(7).colData.toInt(), 2027);
    const int tea = rowOf(march, 3, "TEA");
    ASSERT_GT(tea, 0);
    EXPECT_EQ(march.text(tea, 5), "31");
    // The average per day: 31 sold over the 31 days of March is 1.00.
    EXPECT_EQ(march.text(tea, 6), "1.00");
    EXPECT_EQ(march.text(tea, 7), "31.00");
    // One day: the day's quantity a day.
    const reports::ReportTable day = summary(QDate(2027, 3, 20), QDate(2027, 3, 20));
    // The same average over a period of a single day, so the 21 sold on it are divided by 1.
    EXPECT_EQ(day.text(rowOf(day, 3, "TEA"), 6), "21.00");
    const reports::ReportTable three = summary(QDate(2027, 1, 15), QDate(2027, 3, 10));
    // A month touched only in part still has its column: January counts from the 15th and March up
    // to the 10th.
    EXPECT_EQ(QStringList({three.text(0, 7), three.text(0, 8), three.text(0, 9)}), QStringList({"Jan-2027", "Feb-2027", "Mar-2027"}));
    // An item never sold is absent from both summaries, though bought.
    gb::SaveItem(db(), gb::kOil, "OIL", "SUNFLOWER OIL 1L", 100, 130, 5);
    gb::SavePurchase(db(), QDate(2027, 3, 3), QDate(2027, 3, 3), "MT-300", gb::kMega, purchase::TaxVAT, {{gb::kOil, "OIL", "5", "100"}});
    // The purchase summary leaves the item out too, although five were bought. TEA, looked up
    // after the loop, shows that the purchase summary is not simply empty.
    for (const bool sales : {true, false})
        EXPECT_EQ(rowOf(summary(mar1(), mar31(), sales), 3, "OIL"), -1);
    EXPECT_GT(rowOf(summary(mar1(), mar31(), false), 3, "TEA"), 0);
}

TEST_P(AnalysisListsTest, TheMonthlySummaryAddsEachKindUnderItsOwnHeading)
{
    const auto summary = [this](const QDate& from, const QDate& to, bool daily = false) {
        reports::ReportRequest r = request(ra::kMonthlySummary, from, to);
        r.detail = daily;
        return run(r);
    };
    // A bill of a year before the books (kept from an older company) is not March 2027's.
    db().exec("INSERT INTO tblSales (InvId, InvNo, InvDate, VchType, BillAmt, Cancelled) VALUES (9000, 'OLD-1', ?, 'Sales', 999, 0)",
              {QDate(2026, 3, 15)});
    // The old bill gets its voucher as well, so both the bills and the postings hold a 999 from
    // March 2026. Adding up by the name of the month alone would put it into March 2027.
    db().exec("INSERT INTO tblVoucher (TrID, TrType, TrDate, DrLID, CrLID, AmountD, AmountC, Optional) VALUES "
              "(9000, 'Sales', ?, 3, 6, 999, 0, 0)",
              {QDate(2026, 3, 15)});
    const reports::ReportTable year = summary(QDate(2026, 2, 1), mar31());
    // February 2026 to March 2027 crosses 13 month boundaries, one too many, and the notice says
    // so. The table is still built and read below.
    EXPECT_EQ(msgs().last(), QString::fromLatin1(ra::kLimitTwelveMonths));
    const int march = rowOf(year, 0, "March 2027");
    ASSERT_GT(march, 0);
    // Binds the first and the last day of March, so each statement in the table needs exactly two
    // placeholders, from and to in that order.
    const auto sum = [this](const char* sql) { return QString::number(db().scalar(sql, {mar1(), mar31()}).toDouble(), 'f', 2); };
    const struct {
        int column;
        const char* heading;
        const char* sql;
    } kinds[] = {
        {1, "Sales", "SELECT SUM(BillAmt) FROM tblSales WHERE Cancelled = 0 AND VchType = 'Sales' AND InvDate BETWEEN ? AND ?"},
        {3, "SalesReturn", "SELECT SUM(Amount) FROM tblStockJournal WHERE VchType = 'Sales Return' AND VchDate BETWEEN ? AND ?"},
        {6, "Purchase Return", "SELECT SUM(Amount) FROM tblStockJournal WHERE VchType = 'Purchase Return' AND VchDate BETWEEN ? AND ?"},
        {7, "Receipt", "SELECT SUM(AmountD) FROM tblVoucher WHERE Optional = 0 AND TrType = 'Receipt' AND TrDate BETWEEN ? AND ?"},
        {8, "Payment", "SELECT SUM(AmountC) FROM tblVoucher WHERE Optional = 0 AND TrType = 'Payment' AND TrDate BETWEEN ? AND ?"},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.heading);
        // Trimmed because the heading may carry blanks around its text; only the words have to
        // agree.
        EXPECT_EQ(year.text(0, k.column).trimmed(), k.heading);
        EXPECT_EQ(year.text(march, k.column), sum(k.sql));
    }
    EXPECT_EQ(year.text(march, 2), "0.00");
    // Twelve month boundaries say nothing; a month with postings and no sales shows 0.00.
    msgs().clear();
    // April 2026 to April 2027 names 13 months but crosses only 12 boundaries, which is still
    // allowed.
    const reports::ReportTable twelve = summary(QDate(2026, 4, 1), QDate(2027, 4, 30));
    EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    const int may = rowOf(twelve, 0, "May 2026");
    ASSERT_GT(may, 0);
    EXPECT_EQ(twelve.text(may, 1), "0.00");

    // The daily form: only the days with a listed posting; Refresh builds the same form again.
    reports::ReportRequest daily = request(ra::kMonthlySummary, mar1(), mar31());
    daily.detail = true;
    // Only the dates are handed over, so the daily form has to come from the first request. The
    // title below shows that it did.
    const auto again = reports::RerunRequest(daily, mar1(), QDate(2027, 3, 22));
    ASSERT_TRUE(again);
    const reports::ReportTable days = run(*again);
    EXPECT_TRUE(days.title.startsWith("Daily VoucherType ")) << days.title.toStdString();
    // The new end date of 22 March cuts off the bill of the 25th. Days without a listed posting
    // have no row, unlike the empty month of May above.
    EXPECT_EQ(column(days, 0), QStringList({"05-Mar-2027", "12-Mar-2027", "20-Mar-2027", "22-Mar-2027"}));
}

SD_DB_TEST_SUITE(AnalysisListsTest);
