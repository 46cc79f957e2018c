// User reports of the report designer over the report views, on SQLite and PostgreSQL, each beside
// the raw read of the same SELECT in the same run:
//  - "Daily takings" (date, party and the summed bill amount, a sub-total per date) over a year of
//    sales bills from sdtest::AddBenchBills (100,000 bills of 3 lines; SD_BENCH_DESIGNER_SALES);
//  - a month (May) of the Accounts view over the benchmark journal of about 1,000,000 rows
//    (SD_BENCH_DESIGNER_VOUCHERS vouchers, 166,333 by default).
// Figures: the first page (200 rows) from the stream, the whole report laid out, the raw read;
// the machine's load and the peak resident memory. SD_BENCH_ENGINE picks one engine;
// SD_BENCH_DESIGNER_EXPLAIN=1 prints each query and, on PostgreSQL, its plan as run.
#include "core/AppState.h"
#include "core/db/Db.h"
#include "reports/engine/DesignedQuery.h"
#include "reports/engine/designer/ReportDesign.h"
#include "support/BenchBills.h"
#include "support/BenchJournal.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <chrono>
#include <cstdio>

namespace {

using namespace reports::designer;
using sdtest::ms;

qint64 setting(const char* name, qint64 fallback)
{
    return qEnvironmentVariableIsSet(name) ? qgetenv(name).toLongLong() : fallback;
}

FieldRow& row(Definition& d, const QString& field)
{
    for (FieldRow& r : d.rows)
        if (r.field.compare(field, Qt::CaseInsensitive) == 0)
            return r;
    throw std::runtime_error(("no field " + field).toStdString());
}

// The query Show runs for the report with these filters.
reports::DesignedQuery shown(const Definition& d, const std::vector<FilterRow>& filters)
{
    RunOptions run;
    run.filters = filters;
    run.reportName = d.name;
    reports::DesignedQuery q;
    if (const auto f = ShowQuery(d, run, q))
        throw std::runtime_error(f->message.toStdString());
    return q;
}

// The query with its values written in, for EXPLAIN (which the server does not prepare); the
// benchmark's own filters hold no "?" and no quote.
QString withValues(QString sql, const sd::Params& params)
{
    for (const QVariant& v : params) {
        const qsizetype at = sql.indexOf(u'?');
        if (at < 0)
            break;
        const QString text = v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate) : v.toString();
        sql.replace(at, 1, v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QDate ? "'" + text + "'" : text);
    }
    return sql;
}

// The report beside the raw read of its SELECT: first page, whole, raw (medians of three).
void timeReport(const char* name, const char* what, sd::Db& db, const reports::DesignedQuery& q)
{
    if (setting("SD_BENCH_DESIGNER_EXPLAIN", 0)) {
        std::printf("%s: %s: %s\n", name, what, qPrintable(q.sql));
        if (db.isPostgres())
            for (const sd::Row& r : db.rows("EXPLAIN (ANALYZE, BUFFERS) " + withValues(q.sql, q.params)))
                std::printf("  %s\n", qPrintable(r.text(0)));
    }
    double first = -1;
    int rows = 0;
    const auto [whole, wholeWorst] = sdtest::timed(3, [&] {
        first = -1;
        const auto from = std::chrono::steady_clock::now();
        const reports::DesignedResult r = reports::FillQueryReport(db, q, {}, [&](const reports::ReportTable&, int) {
            if (first < 0)
                first = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
            return true;
        });
        rows = r.table.rowCount() - 1;
    });
    qint64 raw = 0;
    const auto [rawMs, rawWorst] = sdtest::timed(3, [&] {
        raw = 0;
        db.eachValues(q.sql, q.params, [&](const QSqlQuery&) {
            ++raw;
            return true;
        });
    });
    std::printf("%s: %s: %lld records, %d grid rows: first page %.0f ms, whole report median %.0f ms (worst %.0f); the raw "
                "SELECT median %.0f ms (worst %.0f); ratio %.1f; peak resident memory so far %.0f MB; load %s\n",
                name, what, raw, rows, first, whole, wholeWorst, rawMs, rawWorst, rawMs > 0 ? whole / rawMs : 0.0,
                sdtest::PeakResidentMb(), qPrintable(sdtest::LoadText()));
    std::fflush(stdout);
}

void run(sd::Engine engine)
{
    const char* name = engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL";
    const QDate fyStart(2026, 4, 1), yearEnd(2027, 3, 31);
    AppState.gstrAmountFormat = QStringLiteral("#0.00");
    try {
        sdtest::ScratchDb scratch(engine);
        sd::Db& db = scratch.db();
        const qint64 sales = setting("SD_BENCH_DESIGNER_SALES", 100000);
        const double fill = ms([&] {
            sdtest::AddBenchBills(db, fyStart, sales, sales / 10);
            // The report views join each line to its item: without the items every line drops out.
            sdtest::AddBenchDesk(db, sales);
            sdtest::AnalyzeTables(db, {"tblSales", "tblSalesItem", "tblPurchase", "tblPurchaseItem", "tblItemMaster"});
        });
        std::printf("%s: %lld sales bills written in %.0f ms\n", name, sales, fill);
        Definition d;
        d.type = QStringLiteral("Sales");
        d.name = d.heading = QStringLiteral("Daily takings");
        d.rows = ReadFieldList(db, d.type);
        row(d, "VchDate").view = row(d, "VchDate").input = row(d, "VchDate").sort = true;
        row(d, "Party").view = row(d, "Party").sort = true;
        row(d, "BillAmt").view = true;
        row(d, "BillAmt").function = QStringLiteral("Sum");
        d.subTotals = {{QStringLiteral("VchDate"), QStringLiteral("BillAmt")}};
        std::vector<FilterRow> filters = BuildFilterRows(d, yearEnd);
        filters[0].value1 = fyStart.toString(QStringLiteral("dd-MMM-yyyy"));
        timeReport(name, "Daily takings over the year", db, shown(d, filters));
    } catch (const std::exception& e) {
        std::printf("%s: the daily takings benchmark failed: %s\n", name, e.what());
    }
    try {
        sdtest::ScratchDb scratch(engine);
        sd::Db& db = scratch.db();
        const qint64 vouchers = setting("SD_BENCH_DESIGNER_VOUCHERS", 166333);
        const double fill = ms([&] {
            sdtest::AddBenchLedgers(db);
            sdtest::FillJournal(db, sdtest::BenchJournal(fyStart, vouchers), [&] { return scratch.openAnother(); });
            sdtest::AnalyzeTables(db, {"tblVoucher", "tblLedger"});
        });
        std::printf("%s: %lld journal rows written in %.0f ms\n", name,
                    db.scalar(QStringLiteral("SELECT COUNT(*) FROM tblVoucher")).toLongLong(), fill);
        Definition d;
        d.type = QStringLiteral("Accounts");
        d.name = d.heading = QStringLiteral("May journal");
        d.rows = ReadFieldList(db, d.type);
        for (FieldRow& r : d.rows)
            r.view = !r.empty();
        row(d, "VchDate").input = row(d, "VchDate").sort = true;
        timeReport(name, "a month of the Accounts view", db, shown(d, BuildFilterRows(d, QDate(2026, 5, 31))));
    } catch (const std::exception& e) {
        std::printf("%s: the accounts view benchmark failed: %s\n", name, e.what());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    sdtest::resetAppState();
    sdtest::ForEachBenchEngine(run);
    return 0;
}
