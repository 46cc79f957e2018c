// Every printed ("Plain Paper") form the report windows can ask for, with each set of choices that
// changes what it touches: every control it captions, hides, binds or sums is in its layout. A
// name the layout lacks would otherwise print the report without the caption or with the figure
// the caller meant to hide.
#include "KindsRegistered.h"

#include "reports/analysis/AnalysisDispatch.h"
#include "reports/analysis/ListsAndSummaries.h"
#include "reports/analysis/OrderServiceReports.h"
#include "reports/analysis/ProfitReports.h"
#include "reports/analysis/ReturnReports.h"
#include "reports/analysis/StockMovementReports.h"
#include "reports/analysis/SupplierStock.h"
#include "reports/engine/banded/BandedReports.h"
#include "reports/purchase/PurchaseReports.h"
#include "reports/sales/SalesReports.h"
#include "reports/stock/StockReports.h"
#include "reports/stock/StockValueReports.h"
#include "support/TestEnv.h"

namespace {

namespace ra = reports::analysis;
namespace rs = reports::sales;

class PrintedFormNamesTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        if (IsSkipped())
            return;
        kinds_.start();
        rs::RegisterSalesReports();
        reports::purchase::RegisterPurchaseReports();
        reports::stock::RegisterStockReports();
        reports::stock::RegisterStockValueReports();
        ra::RegisterProfitReports();
        ra::RegisterListsAndSummaries();
        ra::RegisterOrderServiceReports();
        ra::RegisterOrderReports();
        ra::RegisterReturnReports();
        ra::RegisterStockMovementReports();
        ra::RegisterSupplierStockReports();
    }
    void TearDown() override
    {
        kinds_.end();
        sdtest::DbTest::TearDown();
    }
    // The form opened as its window opens it, the paper's touches applied: what it could not find.
    static QString problemOf(const rs::SalesPaper& paper)
    {
        std::optional<reports::BandedReport> report = reports::OpenBandedReport(paper.report);
        if (!report)
            return QStringLiteral("no printed report ") + paper.report;
        try {
            rs::ApplyPaper(*report, paper);
            if (paper.adjust)
                paper.adjust(*report);
        } catch (const std::logic_error& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    }
    reportstest::KindsRegistered kinds_;
};
SD_DB_TEST_SUITE(PrintedFormNamesTest);

// The choices that change a form's touches: the summary ticks, the first entries of the choice
// lists ("<ALL SUMMARY>", "<ALL DETAILED>") and one rate, the price list's rates, a chosen item.
QList<QVariantMap> optionSets()
{
    QList<QVariantMap> sets{{}};
    sets << QVariantMap{{"Summary", true}};
    for (int index : {0, 1, 2})
        sets << QVariantMap{{"ChoiceIndex", index}, {"Choice", index == 2 ? "5" : "<ALL>"}, {"All", index == 0}};
    sets << QVariantMap{{"PriceFields", QStringList{"PRate"}}};
    sets << QVariantMap{{"TaxRate", "5"}, {"TaxPercent", "5"}};
    return sets;
}

}  // namespace

TEST_P(PrintedFormNamesTest, EveryControlAPrintedFormNamesIsInItsLayout)
{
    QStringList problems;
    int forms = 0;
    const auto check = [&](const QString& where, const std::optional<rs::SalesPaper>& paper) {
        if (!paper)
            return;
        ++forms;
        const QString problem = problemOf(*paper);
        if (!problem.isEmpty())
            problems << where + QStringLiteral(": ") + problem;
    };
    for (const QString& kind : reports::RegisteredKinds())
        for (const QVariantMap& options : optionSets())
            for (const QList<qint64>& ids : {QList<qint64>{}, QList<qint64>{1}}) {
                reports::ReportRequest r;
                r.kind = kind;
                r.from = QDate(2026, 4, 1);
                r.to = QDate(2026, 7, 31);
                r.options = options;
                r.ids = ids;
                const QString where = kind + QStringLiteral(" ") + QString::number(options.size());
                try {
                    check(where, rs::PaperOf(r));
                    check(where, reports::purchase::PaperOf(db(), r));
                    check(where, ra::AnalysisPaperOf(r));
                    check(where, reports::stock::ValuePaperOf(db(), r));
                } catch (const std::logic_error& e) {
                    problems << where + QStringLiteral(": ") + QString::fromUtf8(e.what());
                } catch (const std::exception&) {
                    // A request the form's own query refuses (a choice these sets leave out).
                }
            }
    for (const QString& key : ra::ReturnKeys())
        for (const bool summary : {false, true})
            for (const int index : {0, 1}) {
                ra::ReturnChoices c;
                c.key = key;
                c.caption = key;
                c.from = QDate(2026, 4, 1);
                c.to = QDate(2026, 7, 31);
                c.plainPaper = true;
                c.summary = summary;
                c.kindIndex = c.mopIndex = c.taxModeIndex = c.taxPercentIndex = index;
                c.searchId = index;
                if (const std::optional<ra::SelectorShow> show = ra::DispatchReturn(c))
                    check(QStringLiteral("returns: ") + key, show->paper);
            }
    for (const QString& key : ra::StockMovementKeys())
        for (const bool ticked : {false, true}) {
            ra::AnalysisChoices c;
            c.key = key;
            c.caption = key;
            c.from = QDate(2026, 4, 1);
            c.to = QDate(2026, 7, 31);
            c.plainPaper = true;
            c.check = ticked;
            c.searchId = ticked ? 1 : 0;
            if (const std::optional<ra::SelectorShow> show = ra::DispatchStockMovement(c))
                check(QStringLiteral("stock movement: ") + key, show->paper);
        }
    EXPECT_GT(forms, 40) << "the printed forms were reached";
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
}
