// The return reports over the stock desk's August of sales and purchase returns (on credit and in
// cash, at two tax rates, entered through the stock journal's save): every report compared whole
// with its golden file on both engines, and the filters, titles and printed forms a shop owner
// checks by hand.
#include "Golden.h"

#include "core/reports/BandedReport.h"
#include "reports/accounts/DrillDown.h"
#include "reports/accounts/DrillStatements.h"
#include "reports/analysis/ReturnReports.h"
#include "reports/engine/banded/BandedReports.h"
#include "reports/sales/SalesReportFamilies.h"
#include "support/GoldenBooks.h"
#include "support/TestEnv.h"

#include <QLocale>
#include <QScopeGuard>

namespace ra = reports::analysis;
namespace gb = sdtest::golden;

namespace {

// Grid tests go through run() and paper tests through printed(). Both hand the same ReturnChoices
// to DispatchReturn, so a test can hold the two outputs of one choice against each other. The
// choices start from august() and each helper changes one thing in them.
class ReturnReportsTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        // A fatal failure or a skip in the base SetUp only returns from that function, so it has
        // to be asked for here before db() is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        ra::RegisterReturnReports();
        // The books come before the tax mode is read, since that query looks for a sales return
        // among the postings made here.
        gb::BuildStockMovements(db());
        // The tax mode the August returns were saved in.
        taxMode = db().scalar("SELECT MAX(TaxType) FROM tblStockJournal WHERE VchType = 'Sales Return' AND VchDate > ?", {QDate(2026, 8, 1)})
                      .toString();
    }
    static ra::ReturnChoices august(const char* key)
    {
        // The neutral choice: both ends of August, "All" or "ALL" in each list, and the index
        // fields left at their defaults. A test that narrows a list sets the index and the text
        // together.
        ra::ReturnChoices c;
        c.key = c.caption = QLatin1String(key);
        c.from = QDate(2026, 8, 1);
        c.to = QDate(2026, 8, 31);
        c.kindText = QStringLiteral("All");
        c.mop = QStringLiteral("All");
        c.taxMode = c.taxPercent = QStringLiteral("ALL");
        return c;
    }
    static ra::ReturnChoices withMop(const char* key, int index, const char* text)
    {
        ra::ReturnChoices c = august(key);
        c.mopIndex = index;
        c.mop = QLatin1String(text);
        return c;
    }
    ra::ReturnChoices withTaxMode(const char* key) const
    {
        // Sets the text alone and leaves taxModeIndex as august() has it. It is not static because
        // it reads the mode that SetUp found in the database.
        ra::ReturnChoices c = august(key);
        c.taxMode = taxMode;
        return c;
    }
    static ra::ReturnChoices withParty(const char* key, qint64 id, const char* text)
    {
        ra::ReturnChoices c = august(key);
        c.searchId = id;
        c.searchText = QLatin1String(text);
        return c;
    }
    reports::ReportTable run(const ra::ReturnChoices& c)
    {
        const std::optional<ra::SelectorShow> show = ra::DispatchReturn(c);
        // ASSERT_* needs a function returning void, so a choice without a report is thrown and
        // fails the running test.
        if (!show)
            throw std::runtime_error("no report for the choices");
        return reports::ComputeReport(db(), show->request);
    }
    // The printed form's text.
    QString printed(const ra::ReturnChoices& choices)
    {
        // Failures come back as text instead of being thrown.
        // EveryPrintedFormFindsTheFieldsItPrints recognises them by how they begin, "no " or
        // "missing field", so keep those beginnings if the messages change.
        ra::ReturnChoices c = choices;
        c.plainPaper = true;
        const auto show = ra::DispatchReturn(c);
        if (!show || !show->paper)
            return QStringLiteral("no printed form");
        std::optional<reports::BandedReport> report = reports::OpenBandedReport(show->paper->report);
        if (!report)
            return QStringLiteral("no banded report");
        reports::sales::ApplyPaper(*report, *show->paper);
        // The adjustment is optional and works on the report ApplyPaper has already set up.
        // PaperRows gets the report after both, so the order of these steps matters.
        if (show->paper->adjust)
            show->paper->adjust(*report);
        const reports::ReportTable rows = reports::sales::PaperRows(db(), *report, *show->paper);
        // Checked before the layout, so that a field the rows lack is reported by its name and not
        // as a puzzling difference in the text.
        const QString missing = reports::MissingBandField(*report, rows);
        if (!missing.isEmpty())
            return QStringLiteral("missing field ") + missing;
        return reports::BandedReportText(*report, reports::LayoutBandedReport(*report, rows)).join(u'\n');
    }
    // The rows above the totals (the texts of column c).
    static QStringList column(const reports::ReportTable& t, int c)
    {
        QStringList out;
        // Row 0 is left out, and the end is judged by column 0 whichever column is asked for.
        // Lists of different columns of one table therefore have the same length, and an index
        // found in one is good in the others. A table without a total or underscore row is read to
        // its end.
        for (int r = 1; r < t.rowCount() && t.text(r, 0) != u"Total:" && !t.text(r, 0).startsWith(u'_'); ++r)
            out << t.text(r, c);
        return out;
    }
    // Taken from the saved returns rather than written out here; MAX brings the matching rows down
    // to one value.
    QString taxMode;
};

}  // namespace

SD_DB_TEST_SUITE(ReturnReportsTest);

TEST_P(ReturnReportsTest, EveryReportOfAugustMatchesItsGoldenFile)
{
    const struct {
        const char* golden;
        ra::ReturnChoices choices;
    } cases[] = {
        {"return_sales_daybook", august("Sales Return DayBook")},
        {"return_purchase_daybook", august("Purchase Return DayBook")},
        {"return_sales_detail", withTaxMode("Sales Return DayBook Detail")},
        {"return_purchase_detail", withTaxMode("Purchase Return DayBook Detail")},
        {"return_sales_detail_customer", withParty("Sales Return DayBook Detail Customer wise", gb::kRavi, "RAVI")},
        {"return_purchase_detail_supplier", withParty("Purchase Return DayBook Detail Supplier wise", gb::kMega, "MEGA")},
        {"return_sales_items", august("Sales Return Item wise Summary")},
        {"return_purchase_items", august("Purchase Return Item wise Summary")},
        {"return_sales_tax_statement", august("Sales Return Tax Statement")},
        {"return_purchase_tax_statement", august("Purchase Return Tax Statement")},
        {"return_sales_categories", august("Sales Return Category wise Summary")},
        {"return_purchase_categories", august("Purchase Return Category wise Summary")},
        {"return_sales_makers", august("Sales Return Manufacturer wise Summary")},
        {"return_purchase_makers", august("Purchase Return Manufacturer wise Summary")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        // EXPECT and not ASSERT, so one differing report does not hide the results of those after
        // it.
        EXPECT_TRUE(reportstest::MatchesGolden(c.golden, run(c.choices).toText()));
    }
}

TEST_P(ReturnReportsTest, ThePaymentModeNarrowsBothOutputsAndMatchesWhateverItsCase)
{
    for (const char* mop : {"Cash", "CASH", "cash"}) {
        SCOPED_TRACE(mop);
        // The index stays 1 while the text changes its case, so only the spelling differs between
        // the three rounds.
        const ra::ReturnChoices c = withMop("Sales Return DayBook", 1, mop);
        EXPECT_EQ(column(run(c), 6), QStringList{"ANITHA"});
        const QString paper = printed(c);
        EXPECT_TRUE(paper.contains(QStringLiteral("ANITHA"))) << paper.toStdString();
        EXPECT_FALSE(paper.contains(QStringLiteral("RAVI"))) << paper.toStdString();
    }
    // "All" adds no filter; "Credit" keeps only the credit return.
    EXPECT_EQ(column(run(august("Sales Return DayBook")), 6), (QStringList{"RAVI", "ANITHA"}));
    EXPECT_EQ(column(run(withMop("Sales Return DayBook", 2, "Credit")), 6), QStringList{"RAVI"});
    // The party-wise detail of the sales side takes the mode with the party.
    ra::ReturnChoices ravi = withParty("Sales Return DayBook Detail Customer wise", gb::kRavi, "RAVI");
    // RAVI's return is the credit one, so RAVI with Cash must leave nothing. A row here would mean
    // that one of the two filters was dropped.
    ravi.mopIndex = 1;
    ravi.mop = QStringLiteral("Cash");
    EXPECT_TRUE(column(run(ravi), 6).isEmpty());
}

TEST_P(ReturnReportsTest, DayBooksPlaceBillAndNetAmountsAsEachSideHasThem)
{
    const reports::ReportTable sales = run(august("Sales Return DayBook"));
    const reports::ReportTable purchase = run(august("Purchase Return DayBook"));
    // Columns 18 and 19 change places between the two sides, and the captions are spelled
    // differently too. An index taken from one day book reads the other amount in its counterpart.
    EXPECT_EQ(sales.caption(18), "NetAmount");
    EXPECT_EQ(sales.caption(19), "Bill Amount");
    EXPECT_EQ(purchase.caption(18), "BillAmount");
    EXPECT_EQ(purchase.caption(19), "NetAmount");
    EXPECT_EQ(column(purchase, 18), (QStringList{"483.00", "63.00"}));
    // The kind choice of the window changes no row of any return report.
    for (const char* key : {"Sales Return DayBook", "Sales Return DayBook Detail Customer wise", "Sales Return Item wise Summary"}) {
        SCOPED_TRACE(key);
        const QString all = run(august(key)).toText();
        for (int kind = 1; kind <= 3; ++kind) {
            ra::ReturnChoices c = august(key);
            c.kindIndex = kind;
            // The whole text is compared, so a changed title or total would fail as well as a
            // changed row.
            EXPECT_EQ(run(c).toText(), all);
        }
    }
}

TEST_P(ReturnReportsTest, TaxStatementsAreTitledByTheFirstMonthAndTakeOneRateOrMode)
{
    // The month's name stays English on a computer in another language.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The guard puts the default locale back even when an ASSERT leaves the test early; otherwise
    // later tests in the process would run in German.
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    ra::ReturnChoices period = august("Purchase Return Tax Statement");
    // The period crosses into December, so the title shows that the month comes from the first
    // date and not the last.
    period.from = QDate(2026, 11, 20);
    period.to = QDate(2026, 12, 5);
    EXPECT_EQ(run(period).title, "PURCHASE RETURN TAX STATEMENT FOR THE MONTH OF  November.  2026");

    ra::ReturnChoices five = august("Sales Return Tax Statement");
    five.taxPercentIndex = 1;
    five.taxPercent = QStringLiteral("5");
    const reports::ReportTable t = run(five);
    EXPECT_EQ(column(t, 3), (QStringList{"5", "5"}));
    EXPECT_EQ(column(t, 11), (QStringList{"4.00", "6.00"}));

    // Two equal lines to the supplier merge with their quantities summed at the line's rate.
    const reports::ReportTable purchase = run(august("Purchase Return Tax Statement"));
    const QStringList codes = column(purchase, 4);
    const qsizetype tea = codes.indexOf(QStringLiteral("TEA"));
    // Without this check a missing TEA would give -1, and at() below would be called out of range.
    ASSERT_GE(tea, 0);
    EXPECT_EQ(codes.count(QStringLiteral("TEA")), 1);
    // The quantities add up to 4.00 while the rate stays 75.00; a merge that also added the rates
    // would show in the second check.
    EXPECT_EQ(column(purchase, 7).at(tea), "4.00");
    EXPECT_EQ(column(purchase, 9).at(tea), "75.00");

    // A tax mode with a quote in it is a value to look for, not part of the statement.
    ra::ReturnChoices quoted = august("Sales Return Tax Statement");
    // Were the text pasted into the SQL, its OR could hold for every line and bring SOAP and TEA
    // back. Three blank codes are the three rates with no line under them.
    quoted.taxModeIndex = 1;
    quoted.taxMode = QStringLiteral("VAT' OR '1'='1");
    EXPECT_EQ(column(run(quoted), 4), (QStringList{"", "", ""}));  // the rates alone, no line
    ra::ReturnChoices mode = august("Sales Return Tax Statement");
    mode.taxModeIndex = 1;
    mode.taxMode = taxMode;
    // With the real mode the lines return, so the blanks above come from the value and not from
    // filtering as such. The one blank left is the rate without returns.
    EXPECT_EQ(column(run(mode), 4), (QStringList{"", "SOAP", "SOAP", "TEA"}));
}

TEST_P(ReturnReportsTest, TheSummaryTaxStatementPrintsOneLinePerRate)
{
    ra::ReturnChoices c = august("Sales Return Tax Statement");
    const QString detail = printed(c);
    EXPECT_TRUE(detail.contains(QStringLiteral("BATH SOAP 100G"))) << detail.toStdString();
    // Only this flag differs between the two printings, so the missing item names and the shorter
    // text are its doing.
    c.summary = true;
    const QString summary = printed(c);
    EXPECT_TRUE(summary.contains(QStringLiteral("SALES RETURN TAX STATEMENT FOR THE MONTH OF  August.  2026"))) << summary.toStdString();
    EXPECT_FALSE(summary.contains(QStringLiteral("BATH SOAP 100G"))) << summary.toStdString();
    // The rates' totals: 0 %, 5 % (10.00 of tax) and 12 % (9.60).
    EXPECT_TRUE(summary.contains(QStringLiteral("10.00"))) << summary.toStdString();
    // The 10.00 is the two SOAP lines, 4.00 + 6.00; the 9.60 is the single TEA line.
    EXPECT_TRUE(summary.contains(QStringLiteral("9.60"))) << summary.toStdString();
    EXPECT_LT(summary.count(u'\n'), detail.count(u'\n'));
}

TEST_P(ReturnReportsTest, ItemSummariesKeepTaxAmountsApartAndGroupsOpenTheirItems)
{
    const reports::ReportTable items = run(august("Sales Return Item wise Summary"));
    // SOAP stays on two rows because its tax amounts differ, 4.00 and 6.00; TEA has one row with
    // 9.60.
    EXPECT_EQ(column(items, 4), (QStringList{"SOAP", "SOAP", "TEA"}));
    EXPECT_EQ(column(items, 9), (QStringList{"4.00", "6.00", "9.60"}));
    // One party's returns, named at the end of the title.
    const reports::ReportTable ravi = run(withParty("Sales Return Item wise Summary", gb::kRavi, "RAVI"));
    EXPECT_EQ(column(ravi, 5), (QStringList{"4.00", "1.00"}));
    EXPECT_TRUE(ravi.title.endsWith(QStringLiteral(" RAVI")));

    // A category row opens that category's returned items.
    reports::accounts::RegisterNestedItemStatements();
    const reports::ReportTable categories = run(august("Sales Return Category wise Summary"));
    // Fatal, because the drill-down below names its row by number: with row 0 left out, GROCERY is
    // row 1 and TOILETRIES row 2.
    ASSERT_EQ(column(categories, 3), (QStringList{"GROCERY", "TOILETRIES"}));
    // run() gives back only the table, while the drill-down also needs the request behind it. The
    // same choices have already passed through run(), which throws when there is no report, so the
    // result is used unchecked.
    const auto show = ra::DispatchReturn(august("Sales Return Category wise Summary"));
    const std::vector<reports::accounts::DrillTarget> opened = reports::accounts::RouteDrillDown(db(), categories, 2, show->request);
    // A row may route to targets of other kinds, so the first statement among them is looked up,
    // and its presence is asserted before it is used.
    const auto statement = std::find_if(opened.begin(), opened.end(), [](const reports::accounts::DrillTarget& d) {
        return d.kind == reports::accounts::DrillTarget::Kind::Statement;
    });
    ASSERT_NE(statement, opened.end());
    const QString nested = reports::ComputeReport(db(), statement->statement).toText();
    EXPECT_TRUE(nested.contains(QStringLiteral("BATH SOAP 100G"))) << nested.toStdString();
    // TEA DUST is returned in August too, so its absence shows that the opened statement is
    // limited to the clicked category.
    EXPECT_FALSE(nested.contains(QStringLiteral("TEA DUST 250G"))) << nested.toStdString();

    // On paper each group prints its name and totals, no item line.
    const QString paper = printed(august("Purchase Return Manufacturer wise Summary"));
    EXPECT_TRUE(paper.contains(QStringLiteral("HILL TEA"))) << paper.toStdString();
    EXPECT_FALSE(paper.contains(QStringLiteral("TEA DUST 250G"))) << paper.toStdString();
}

TEST_P(ReturnReportsTest, EveryPrintedFormFindsTheFieldsItPrints)
{
    for (const QString& key : ra::ReturnKeys()) {
        SCOPED_TRACE(key.toStdString());
        // MEGA goes with every key, the sales ones included. Whether the party has rows does not
        // matter here; the test asks only that each form exists and finds its fields.
        ra::ReturnChoices c = withParty(key.toLatin1().constData(), gb::kMega, "MEGA");
        c.taxMode = taxMode;
        const QString paper = printed(c);
        EXPECT_FALSE(paper.startsWith(QStringLiteral("missing field")) || paper.startsWith(QStringLiteral("no "))) << paper.toStdString();
    }
}
