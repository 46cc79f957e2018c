// Bills copied in from the paired company and not yet posted, as the report windows show them:
// each register and day book lists such a copy as pending (its number marked, its row in its own
// look) and keeps it out of the totals the books agree with, on the grid and on paper; once
// "Update Migrated" has posted it, it is an ordinary bill in every total.
#include "core/reports/BandedReport.h"
#include "KindsRegistered.h"
#include "maintenance/PendingCopies.h"
#include "reports/engine/PendingCopies.h"
#include "reports/accounts/DayBooks.h"
#include "reports/accounts/DrillStatements.h"
#include "reports/accounts/Registers.h"
#include "reports/accounts/Statement.h"
#include "reports/analysis/AnalysisDispatch.h"
#include "reports/analysis/ListsAndSummaries.h"
#include "reports/analysis/ProfitReports.h"
#include "reports/engine/ReportRegistry.h"
#include "reports/engine/banded/BandedReports.h"
#include "reports/purchase/PurchaseReports.h"
#include "reports/sales/SalesReportFamilies.h"
#include "reports/sales/SalesReports.h"
#include "reports/statements/PartyStatements.h"
#include "reports/statements/Statements.h"
#include "support/TestEnv.h"
#include "vat/engine/ReturnBooks.h"
#include "vat/engine/VatReturn.h"

#include <QRegularExpression>

namespace rs = reports::sales;
namespace rp = reports::purchase;
namespace an = reports::analysis;
namespace pending = sdtest::pending;

namespace {

using pending::Lines;

class PendingCopiesReportsTest : public pending::GoldenBooksTest {
protected:
    void SetUp() override
    {
        kinds_.start();
        pending::GoldenBooksTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        rs::RegisterSalesReports();
        rp::RegisterPurchaseReports();
        reports::accounts::RegisterDayBooks();
        reports::accounts::RegisterRegisters();
        reports::accounts::RegisterNestedBillStatements();
        reports::statements::RegisterStatements();
        reports::statements::RegisterPartyStatements();
        reports::analysis::RegisterListsAndSummaries();
        reports::analysis::RegisterProfitReports();
    }
    void TearDown() override
    {
        kinds_.end();
        for (const char* key : {an::kAgentCollection, an::kAgentCommission})
            an::UnregisterAnalysisPaper(an::InlineKind(QLatin1String(key)));
        for (const QString& kind : an::ProfitReportKinds())
            an::UnregisterAnalysisPaper(kind);
        pending::GoldenBooksTest::TearDown();
    }
    reportstest::KindsRegistered kinds_;
    static reports::ReportRequest april(const QString& kind, QVariantMap options = {}, QList<qint64> ids = {})
    {
        reports::ReportRequest r;
        r.kind = kind;
        r.from = QDate(2026, 4, 1);
        r.to = QDate(2026, 4, 30);
        r.options = std::move(options);
        r.ids = std::move(ids);
        return r;
    }
    reports::ReportTable run(const reports::ReportRequest& r) { return reports::ComputeReport(db(), r); }
    // A report's paper form as printed, line by line.
    QStringList print(const std::optional<rs::SalesPaper>& paper)
    {
        EXPECT_TRUE(paper);
        if (!paper)
            return {};
        std::optional<reports::BandedReport> report = reports::OpenBandedReport(paper->report);
        EXPECT_TRUE(report);
        if (!report)
            return {};
        rs::ApplyPaper(*report, *paper);
        if (paper->adjust)
            paper->adjust(*report);
        const reports::ReportTable rows = rs::PaperRows(db(), *report, *paper);
        return reports::BandedReportText(*report, reports::LayoutBandedReport(*report, rows));
    }
    static QString rowText(const reports::ReportTable& t, int r)
    {
        QStringList cells;
        for (int c = 0; c < t.columnCount(); ++c)
            cells << t.text(r, c);
        return cells.join(u'|');
    }
    // The rows whose label (in the column given) starts with the word: the totals.
    static QStringList rowsLabelled(const reports::ReportTable& t, int column, const QString& word)
    {
        QStringList out;
        for (int r = 1; r < t.rowCount(); ++r)
            if (t.text(r, column).trimmed().startsWith(word))
                out << rowText(t, r);
        return out;
    }
    // The rows showing a pending copy, each with whether it stands in its own look.
    static QStringList pendingRows(const reports::ReportTable& t)
    {
        QStringList out;
        for (int r = 1; r < t.rowCount(); ++r)
            for (int c = 0; c < t.columnCount(); ++c)
                if (t.text(r, c).endsWith(QStringLiteral(" (pending)"))) {
                    const bool own = t.style(r, 0).italic.value_or(false) && t.style(r, 0).foreColor == reports::kPendingColor;
                    out << t.text(r, c) + (own ? QString() : QStringLiteral(" in an ordinary row"));
                    break;
                }
        return out;
    }
};

}  // namespace

TEST_P(PendingCopiesReportsTest, RegistersAndDayBooksShowTheCopiesPendingOutOfTheirTotals)
{
    const auto sales = [](const char* key, QVariantMap o = {}, QList<qint64> ids = {}) {
        return april(rs::KindOf(QLatin1String(key)), std::move(o), std::move(ids));
    };
    const auto purchases = [](const char* key, QVariantMap o = {}, QList<qint64> ids = {}) {
        return april(rp::KindOf(QLatin1String(key)), std::move(o), std::move(ids));
    };
    // The bill lists a register's row opens: a party's bills, the bills of the year up to a day.
    const auto opened = [](const char* kind, QList<qint64> ids = {}) {
        return april(QLatin1String(kind),
                     {{QLatin1String(reports::accounts::kOptRowDate), QDate(2026, 4, 30)}, {QLatin1String(reports::accounts::kOptCaption), kind}},
                     std::move(ids));
    };
    // An item of the purchase that is copied.
    const qint64 bought = db().scalar("SELECT MIN(pi.ItemId) FROM tblPurchaseItem pi JOIN tblPurchase p ON p.InvId = pi.InvID "
                                      "WHERE p.MOP = 'CASH' AND p.InvDate = ?",
                                      {pending::kPurchaseDay})
                              .toLongLong();
    const struct {
        const char* name;
        reports::ReportRequest request;
        const char* copy;  // which copy the report lists
    } cases[] = {
        {"sales day book", sales(rs::kDayBook), "sale"},
        {"sales day book split", sales(rs::kDayBookSplit), "sale"},
        {"sales day book by tax mode", sales(rs::kTaxTypeDayBook), "sale"},
        {"sales tax split rows", sales(rs::kTaxSplitRows), "sale"},
        {"VAT sales", sales(rs::kVatSales), "sale"},
        {"customer day book", sales(rs::kCustomerDayBook, {}, {100}), "sale"},
        {"sales detail day book", sales(rs::kDetailDayBook), "sale"},
        {"sales detail by category", sales(rs::kDetailCategory), "sale"},
        {"sales detail by tax rate", sales(rs::kDetailTax), "sale"},
        {"sales detail by customer", sales(rs::kDetailCustomer), "sale"},
        {"purchase day book", purchases(rp::kDayBook), "purchase"},
        {"purchase day book by tax mode", purchases(rp::kTaxModeDayBook), "purchase"},
        {"VAT purchases", purchases(rp::kVatPurchase), "purchase"},
        {"purchase bills", purchases(rp::kBills), "purchase"},
        {"purchase detail day book", purchases(rp::kDetail), "purchase"},
        {"purchase detail of a supplier", purchases(rp::kDetailSupplier, {}, {sdtest::golden::kMega}), "purchase"},
        {"purchase detail by category", purchases(rp::kDetailCategory), "purchase"},
        {"purchase detail by tax rate", purchases(rp::kDetailTax), "purchase"},
        {"a customer's bills opened", opened("OpenSalesDaybookDetailCustomer", {100}), "sale"},
        {"a supplier's bills opened", opened("OpenSupplierDaybook", {sdtest::golden::kMega}), "purchase"},
        {"sales bills up to a tax-split day", opened("TaxSplitSalesBills"), "sale"},
        {"purchase bills up to a tax-split day", opened("TaxSplitPurchaseBills"), "purchase"},
        {"agents' commission statement", april(an::InlineKind(QLatin1String(an::kAgentCommission))), "sale"},
        {"agents' collection statement", april(an::InlineKind(QLatin1String(an::kAgentCollection))), "sale"},
        {"sales VAT annexure per bill", sales(rs::kVatKarnataka), "sale"},
        {"sales VAT annexure per bill and rate", sales(rs::kVatTamilNadu), "sale"},
        {"purchase VAT annexure per bill", purchases(rp::kKarnataka), "purchase"},
        {"purchase VAT annexure per bill and rate", purchases(rp::kTamilNadu), "purchase"},
        {"bill-wise profit statement", april(an::InlineKind(QLatin1String(an::kProfitBill))), "sale"},
        {"bill-wise profit statement with and without tax", april(an::InlineKind(QLatin1String(an::kProfitBillV2))), "sale"},
        {"sales by item, bill by bill", sales(rs::kItemWise), "sale"},
        {"makers' sales by customer, bill by bill", sales(rs::kManufacturerCustomer), "sale"},
        {"makers' sales by customer, line by line", sales(rs::kManufacturerCustomerItem), "sale"},
        {"purchases of an item, bill by bill", purchases(rp::kItemWise, {}, {bought}), "purchase"},
    };
    // The annexures by rate list only the lines of items in a category.
    db().exec("INSERT INTO tblCategories (CategoryID, Category) VALUES (?, 'GROCERY')", {sdtest::golden::kGrocery});
    db().exec("UPDATE tblItemMaster SET CategoryID = ?", {sdtest::golden::kGrocery});
    QHash<QString, QStringList> before;
    for (const auto& c : cases)
        before.insert(c.name, rowsLabelled(run(c.request), 0, QStringLiteral("Total:")));

    const pending::Copies copies = pending::CopyBills(db());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const reports::ReportTable t = run(c.request);
        const QString number = QLatin1String(c.copy) == u"sale" ? copies.sale.number : copies.purchase.number;
        const QStringList shown = pendingRows(t);
        EXPECT_FALSE(shown.isEmpty());
        for (const QString& s : shown)
            EXPECT_EQ(s.toStdString(), (number + " (pending)").toStdString());
        ASSERT_EQ(before.value(c.name).size(), 1);
        EXPECT_EQ(Lines(rowsLabelled(t, 0, QStringLiteral("Total:"))), Lines(before.value(c.name)));
    }

    pending::UpdateMigrated(db());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const reports::ReportTable t = run(c.request);
        EXPECT_EQ(Lines(pendingRows(t)), "");
        EXPECT_NE(Lines(rowsLabelled(t, 0, QStringLiteral("Total:"))), Lines(before.value(c.name)));
    }
}

// The statements of cash, of a party and of tax: the daily sales sheet in both forms lists the copy
// as pending and keeps it out of all its sums (the bills' total, the cash, credit and card sales,
// the cash balance), the cash balance and a supplier's history leave it out of theirs, the counter
// takings leave it out, as no counter here took its money, and so do the tax lists summed by
// buyer or rate, the profit statements summed by group, the sales summed by salesman, agent or
// customer, and the sales and purchases summed by item or maker.
TEST_P(PendingCopiesReportsTest, CashPartyAndTaxStatementsCountNoPendingCopy)
{
    namespace ra = reports::accounts;
    namespace st = reports::statements;
    const struct {
        const char* name;
        reports::ReportRequest request;
        int sums;           // the rows of sums read, each by its label's column and word
        bool listsTheCopy;  // the copy is listed, as pending
    } cases[] = {
        {"daily sales sheet", april(QLatin1String(ra::kSalesCashFlow)), 4, true},
        {"daily sales sheet, analysis form", april(QLatin1String(ra::kSalesCashFlow), {{QLatin1String(ra::kOptAnalysisForm), true}}), 5,
         true},
        {"cash balance", april(QLatin1String(st::kCashBalance)), 1, false},
        {"supplier's history", april(QLatin1String(st::kCustomerHistory), {}, {sdtest::golden::kMega}), 1, true},
        {"counter takings", april(QLatin1String(ra::kSalesCounterReportDetail), {{QLatin1String(ra::kOptReportType), QStringLiteral("USERWISE")}}),
         1, false},
        // The tax lists that sum without listing bills: a copy's tax is read again as it is posted.
        {"sales VAT annexure per buyer", april(rs::KindOf(QLatin1String(rs::kVatMaharashtra))), 1, false},
        {"sales tax statement", april(rs::KindOf(QLatin1String(rs::kTaxStatement))), 1, false},
        {"purchase tax statement", april(rp::KindOf(QLatin1String(rp::kTaxStatement))), 1, false},
        // The profit statements that sum sales lines or bills by a group, and the period's sales
        // against its purchases.
        {"profit by maker", april(an::InlineKind(QLatin1String(an::kProfitManufacturerV2))), 1, false},
        {"salesmen's profit", april(an::InlineKind(QLatin1String(an::kProfitSalesMan))), 1, false},
        {"profit by item", april(an::InlineKind(QLatin1String(an::kProfitItems))), 1, false},
        {"sales against purchases", april(QLatin1String(an::kSalesVsPurchaseProfit)), 4, false},
        // The sales summed by salesman, agent or customer, and by the items each sold.
        {"salesmen's sales", april(rs::KindOf(QLatin1String(rs::kSalesManSales))), 1, false},
        {"salesmen's commission", april(rs::KindOf(QLatin1String(rs::kSalesManCommission))), 1, false},
        {"salesmen's items", april(rs::KindOf(QLatin1String(rs::kSalesManItem))), 1, false},
        {"agents' sales", april(rs::KindOf(QLatin1String(rs::kAgentSales))), 1, false},
        {"agents' items", april(rs::KindOf(QLatin1String(rs::kAgentItem))), 1, false},
        {"top customers", april(rs::KindOf(QLatin1String(rs::kTopCustomer))), 1, false},
        {"items sold to customers", april(rs::KindOf(QLatin1String(rs::kCustomerItem))), 1, false},
        // The sales summed by item or maker.
        {"sales by item", april(rs::KindOf(QLatin1String(rs::kItemSummary))), 1, false},
        {"sales by item and batch", april(rs::KindOf(QLatin1String(rs::kItemBatch))), 1, false},
        {"sales by maker", april(rs::KindOf(QLatin1String(rs::kManufacturerSummary))), 1, false},
        {"sales by maker and item", april(rs::KindOf(QLatin1String(rs::kManufacturerDetail))), 1, false},
        {"purchase lines", april(rp::KindOf(QLatin1String(rp::kCategoryWise))), 1, false},
        {"purchases by maker", april(rp::KindOf(QLatin1String(rp::kMakerSummary))), 1, false},
        {"purchases by maker and item", april(rp::KindOf(QLatin1String(rp::kMakerDetail))), 1, false},
        {"purchases by item and batch", april(rp::KindOf(QLatin1String(rp::kItemBatch))), 1, false},
    };
    const auto sums = [&](const reports::ReportTable& t) {
        QStringList out;
        for (const auto& [column, word] : std::initializer_list<std::pair<int, QString>>{
                 {0, "Total"}, {6, "Total"}, {8, "Cash"}, {8, "Credit"}, {8, "Card"}})
            out += rowsLabelled(t, column, word);
        return out;
    };
    // The copied sale's day is an agent's.
    db().exec("INSERT INTO tblAgent (AgentID, AgentCode, AgentName, Area, Commission, blnPOstAccounts) VALUES (900, 'AG', 'AGENCY', '', 0, 0)");
    db().exec("UPDATE tblSales SET AgentID = 900 WHERE InvDate = ?", {pending::kDay});
    QHash<QString, QStringList> before;
    for (const auto& c : cases)
        before.insert(c.name, sums(run(c.request)));

    const pending::Copies copies = pending::CopyBills(db());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const reports::ReportTable t = run(c.request);
        const QString copy = QString(c.name).contains(QStringLiteral("supplier")) ? copies.purchase.number : copies.sale.number;
        EXPECT_EQ(Lines(pendingRows(t)), c.listsTheCopy ? (copy + " (pending)").toStdString() : std::string());
        EXPECT_EQ(sums(t).size(), c.sums);
        EXPECT_EQ(Lines(sums(t)), Lines(before.value(c.name)));
    }

    pending::UpdateMigrated(db());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const reports::ReportTable t = run(c.request);
        EXPECT_EQ(Lines(pendingRows(t)), "");
        EXPECT_NE(Lines(sums(t)), Lines(before.value(c.name)));
    }
}

// The tax computations: the monthly tax summary, the VAT computation, the tax splits by day and
// the parties' tax totals change in no figure (nor the splits in the day's first and last bill
// numbers); the VAT statement and the purchase bills by GST rate list the copy as pending and
// change in no other row (their totals among them).
TEST_P(PendingCopiesReportsTest, TaxComputationsCountNoPendingCopy)
{
    namespace st = reports::statements;
    const struct {
        reports::ReportRequest request;
        const char* lists;  // the copy it lists, as pending, if any
    } cases[] = {
        {april(QLatin1String(st::kTaxSummary)), nullptr},
        {april(QLatin1String(st::kVatComputation)), nullptr},
        {april(QLatin1String(st::kVatStatement)), "sale"},
        {april(QLatin1String(st::kTaxSplitSales)), nullptr},
        {april(QLatin1String(st::kTaxSplitPurchase)), nullptr},
        {april(QLatin1String(st::kTaxSplitCategorySales)), nullptr},
        {april(QLatin1String(st::kTaxSplitCategoryPurchase)), nullptr},
        {april(QLatin1String(st::kTaxSplitPerBill)), "purchase"},
        {april(QLatin1String(st::kCustomerTaxSales), {{QLatin1String(st::kOptSummary), true}}), nullptr},
        {april(QLatin1String(st::kCustomerTaxPurchase), {{QLatin1String(st::kOptSummary), true}}), nullptr},
    };
    // Every row but those of a pending copy.
    const auto others = [](const reports::ReportTable& t) {
        QStringList out;
        for (int r = 0; r < t.rowCount(); ++r)
            if (!rowText(t, r).contains(QStringLiteral(" (pending)")))
                out << rowText(t, r);
        return out;
    };
    QList<QStringList> before;
    for (const auto& c : cases)
        before << others(run(c.request));

    const pending::Copies copies = pending::CopyBills(db());
    for (int i = 0; i < int(std::size(cases)); ++i) {
        SCOPED_TRACE(cases[i].request.kind.toStdString());
        const reports::ReportTable t = run(cases[i].request);
        const QString number = !cases[i].lists ? QString()
                               : QLatin1String(cases[i].lists) == u"sale" ? copies.sale.number + " (pending)"
                                                                          : copies.purchase.number + " (pending)";
        EXPECT_EQ(Lines(pendingRows(t)), number.toStdString());
        EXPECT_EQ(Lines(others(t)), Lines(before[i]));
    }

    pending::UpdateMigrated(db());
    for (int i = 0; i < int(std::size(cases)); ++i) {
        SCOPED_TRACE(cases[i].request.kind.toStdString());
        const reports::ReportTable t = run(cases[i].request);
        EXPECT_EQ(Lines(pendingRows(t)), "");
        EXPECT_NE(Lines(others(t)), Lines(before[i]));
    }
}

// The VAT return names the month's first and last sales bill: a copy not yet posted is neither.
TEST_P(PendingCopiesReportsTest, VatReturnsBillSeriesLeavesOutAPendingCopy)
{
    const vat::Period april{QDate(2026, 4, 1), QDate(2026, 4, 30)};
    const auto series = [&] { return vat::BillSeries(db(), QStringLiteral("Sales"), april, QStringLiteral("Sales Bills From ")).toStdString(); };
    const std::string before = series();

    const pending::Copies copies = pending::CopyBills(db());
    EXPECT_EQ(series(), before);

    pending::UpdateMigrated(db());
    EXPECT_TRUE(QString::fromStdString(series()).endsWith(QStringLiteral(" To ") + copies.sale.number)) << series();
}

// On paper the sales day book prints the copy marked with its figures blank: the day's and the
// report's sums are the books' (the day's count of bills listed counts it).
TEST_P(PendingCopiesReportsTest, PrintedDayBookSumsNoPendingCopy)
{
    const auto printed = [&] { return print(rs::PaperOf(april(rs::KindOf(QLatin1String(rs::kDayBook))))); };
    // The sums of the copy's day (its count of bills left aside) and of the report, above the page number.
    const auto sums = [](const QStringList& page) {
        const QStringList day = page.filter(QStringLiteral("Transactions\t"));
        return QStringList{day.value(0).section(u'\t', 0, -2), page.value(page.size() - 2)};
    };
    const QStringList before = printed();

    const pending::Copies copies = pending::CopyBills(db());
    const QStringList after = printed();
    EXPECT_EQ(Lines(after.filter(copies.sale.number + " (pending)")),
              (copies.sale.number + " (pending)\t<GENERAL CUSTOMER>\tCash\t\t\t\t").toStdString());
    EXPECT_EQ(Lines(sums(after)), Lines(sums(before)));

    pending::UpdateMigrated(db());
    const QStringList posted = printed();
    EXPECT_EQ(Lines(posted.filter(QStringLiteral("(pending)"))), "");
    const QStringList line = posted.filter(QRegularExpression(QStringLiteral("^%1\\t").arg(copies.sale.number)));
    ASSERT_EQ(line.size(), 1);
    EXPECT_TRUE(line[0].endsWith(QString::number(copies.sale.amount, 'f', 2))) << line[0].toStdString();
    EXPECT_NE(Lines(sums(posted)), Lines(sums(before)));
}

// The agents' statement on paper: the copy marked with its figures blank, the sums the books'.
TEST_P(PendingCopiesReportsTest, PrintedAgentStatementSumsNoPendingCopy)
{
    const auto printed = [&] { return print(an::AnalysisPaperOf(april(an::InlineKind(QLatin1String(an::kAgentCommission))))); };
    const QStringList before = printed();
    const pending::Copies copies = pending::CopyBills(db());
    const QStringList after = printed();
    EXPECT_EQ(Lines(after.filter(QStringLiteral("(pending)"))),
              ("05/Apr/2026\t<GENERAL CUSTOMER> \t\t" + copies.sale.number + " (pending)\t\t\t").toStdString());
    EXPECT_EQ(Lines(after.filter(QStringLiteral("Total:"))), Lines(before.filter(QStringLiteral("Total:"))));

    pending::UpdateMigrated(db());
    const QStringList posted = printed();
    EXPECT_EQ(Lines(posted.filter(QStringLiteral("(pending)"))), "");
    EXPECT_NE(Lines(posted.filter(QStringLiteral("Total:"))), Lines(before.filter(QStringLiteral("Total:"))));
}

SD_DB_TEST_SUITE(PendingCopiesReportsTest);
