// The last output paths on SQLite and PostgreSQL: a banded report of 5,000 detail rows in 500
// groups read from the database, laid out, drawn as preview pictures and written as a PDF file;
// a designed query of 100,000 records with two sub-total levels: its first page from the stream
// and the whole report with its sub-totals; and the process's peak resident memory.
#include "core/AppState.h"
#include "core/db/Db.h"
#include "printing/graphical/BandedPrint.h"
#include "reports/engine/banded/BandedReports.h"
#include "reports/engine/DesignedQuery.h"
#include "support/BenchJournal.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

namespace {

using sdtest::ms;

// n sold lines: 10 areas, n / 200 categories, amounts and quantities that vary.
void fill(sd::Db& db, int n)
{
    db.execDdl(QStringLiteral("CREATE TABLE tBench (ID {INT}, Area {TEXT}, Category {TEXT}, ItemName {TEXT}, ItemCode {TEXT}, "
                              "Qty {FLOAT}, Rate {FLOAT}, Amount {FLOAT})"));
    sd::Transaction tx(db);
    sd::Params values;
    for (int i = 1; i <= n; ++i) {
        const int category = (i - 1) / 200;
        values << i << QStringLiteral("AREA %1").arg(category % 10) << QStringLiteral("CAT %1").arg(category, 4, 10, QChar(u'0'))
               << QStringLiteral("Item %1").arg(i) << QStringLiteral("C%1").arg(i) << double(i % 7 + 1) << 10.5 + i % 13
               << (i % 7 + 1) * (10.5 + i % 13);
        if (values.size() >= 8 * 2000) {
            db.insertRows(QStringLiteral("tBench"), {"ID", "Area", "Category", "ItemName", "ItemCode", "Qty", "Rate", "Amount"}, values);
            values.clear();
        }
    }
    if (!values.isEmpty())
        db.insertRows(QStringLiteral("tBench"), {"ID", "Area", "Category", "ItemName", "ItemCode", "Qty", "Rate", "Amount"}, values);
    tx.commit();
}

void run(sd::Engine engine)
{
    const char* name = engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL";
    sdtest::ScratchDb scratch(engine);
    sd::Db& db = scratch.db();
    try {
        fill(db, 100000);
        AppState.gstrCompanyName = QStringLiteral("Bench Traders");

        // Banded: 5,000 lines of 500 categories (10 lines each).
        reports::BandedReport report = *reports::BandedReportDefinition(QStringLiteral("rptCategoryWiseSales"));
        reports::ReportQuery q;
        q.sql = QStringLiteral("SELECT 'CAT ' || CAST(ID / 10 AS TEXT) AS \"Category\", ItemName AS \"ItemName\", ItemCode AS "
                               "\"ItemCode\", Qty AS \"Qty\", Rate AS \"Rate\", Amount AS \"Amount\" FROM tBench WHERE ID < ? ORDER BY ID");
        q.params = {5000 + 10};
        reports::ReportTable rows;
        std::vector<reports::BandedPage> pages;
        QVector<QImage> previews;
        const double read = ms([&] { rows = reports::FillBandedReport(db, report, q); });
        const double layout = ms([&] { pages = reports::LayoutBandedReport(report, rows); });
        // The window draws the page it shows: the first one is what the user waits for.
        const double firstPage = ms([&] { printing::PreviewBandedPage(report, pages.front(), 1, 96); });
        const double preview = ms([&] { previews = printing::PreviewBandedReport(report, pages, 96); });
        QTemporaryDir dir;
        printing::OutputRequest req;
        req.pdfPath = dir.filePath(QStringLiteral("banded.pdf"));
        const double pdf = ms([&] { printing::PrintBandedReport(report, pages, req); });
        std::printf("%s: banded report of %d detail rows: read %.0f ms, laid out in %zu pages %.0f ms, first page in the "
                    "window %.0f ms, preview pictures %.0f ms, PDF %.0f ms (%.1f MB); layout with preview %.0f ms, with PDF %.0f ms\n",
                    name, rows.rowCount() - 1, read, pages.size(), layout, firstPage, preview, pdf,
                    QFile(req.pdfPath).size() / 1048576.0, layout + preview, layout + pdf);
        previews.clear();

        // Designed query: 100,000 records, sub-totals by category and by area.
        reports::DesignedQuery dq;
        dq.sql = QStringLiteral("SELECT Area AS \"Area\", Category AS \"Category\", ItemName AS \"ItemName\", Qty AS \"Qty\", "
                                "Amount AS \"Amount\" FROM tBench ORDER BY Area, Category, ID");
        dq.levels = {{QStringLiteral("Category"), QStringLiteral("Amount,Qty")}, {QStringLiteral("Area"), QStringLiteral("Amount")}};
        dq.numberCols = QStringLiteral("4,5");
        dq.reportName = QStringLiteral("Bench");
        double first = -1;
        const auto from = std::chrono::steady_clock::now();
        reports::DesignedResult result;
        const double whole = ms([&] {
            result = reports::FillQueryReport(db, dq, {}, [&](const reports::ReportTable&, int) {
                if (first < 0)
                    first = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
                return true;
            });
        });
        std::printf("%s: designed query of 100000 records, two sub-total levels: first page (200 rows) %.0f ms, whole "
                    "report of %d rows %.0f ms; peak resident memory so far %.0f MB\n",
                    name, first, result.table.rowCount() - 1, whole, sdtest::PeakResidentMb());
    } catch (const std::exception& e) {
        std::printf("%s: the banded and designed reports benchmark failed: %s\n", name, e.what());
    }
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    sdtest::resetAppState();
    sdtest::ForEachBenchEngine(run);
    return 0;
}
