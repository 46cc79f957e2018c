// The report engine on a year of a busy shop: 1,000,000 journal rows (about three pairs a
// voucher, 1,000 ledgers in 20 groups, half the rows on 10 busy ledgers, a month of 30,000
// vouchers), on SQLite and PostgreSQL: the fill; the final accounts' yardstick (every ledger's
// balance on a day) from the journal rows and from the ledgers' day totals; the busiest ledger's
// statement of 100,000 rows: its first page from the stream, its whole table, its workbook; the
// tax statements over a year's bills (a date-wise tax split at 4 rates, the VAT computation, the
// cash balance); and the process's peak resident memory.
#include "core/AppState.h"
#include "core/reports/ExportGrid.h"
#include "reports/engine/ReportQuery.h"
#include "reports/statements/Statements.h"
#include "support/BenchBills.h"
#include "support/BenchJournal.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr qint64 kVouchers = 166333;  // with the openings, 999,998 rows

using sdtest::ms;
using sdtest::timed;

// The process's peak resident memory (VmHWM), in MB.
double peakMb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// A statement's first page (from the stream) and whole table, median and worst of three runs.
struct StatementTimes {
    double firstMedian = 0, firstWorst = 0, wholeMedian = 0, wholeWorst = 0;
    int rows = 0;
};

StatementTimes timeStatement(sd::Db& db, const reports::ReportRequest& request)
{
    std::vector<double> firsts, wholes;
    StatementTimes out;
    for (int i = 0; i < 3; ++i) {
        const auto from = std::chrono::steady_clock::now();
        double first = -1;
        reports::ReportTable t;
        wholes.push_back(ms([&] {
            t = reports::ComputeReport(db, request, [&](const reports::ReportTable&, int) {
                if (first < 0)
                    first = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
                return true;
            });
        }));
        firsts.push_back(first);
        out.rows = t.rowCount() - 1;
    }
    std::sort(firsts.begin(), firsts.end());
    std::sort(wholes.begin(), wholes.end());
    out.firstMedian = firsts[1];
    out.firstWorst = firsts[2];
    out.wholeMedian = wholes[1];
    out.wholeWorst = wholes[2];
    return out;
}

// The tax statements over a year of 100,000 sales bills of 3 lines and 10,000 purchases of 5.
void taxStatements(const char* name, sd::Db& db, const QDate& fyStart, const QDate& yearEnd)
{
    namespace st = reports::statements;
    const double fill = ms([&] {
        sdtest::AddBenchBills(db, fyStart, 100000, 10000);
        if (db.isPostgres()) {
            for (const char* table : {"tblSales", "tblSalesItem", "tblPurchase", "tblPurchaseItem"})
                db.exec(QStringLiteral("VACUUM ANALYZE ") + QLatin1String(table));
        } else {
            db.exec(QStringLiteral("ANALYZE"));
        }
    });
    st::RegisterStatements();
    auto request = [&](const char* kind, const QStringList& types = {}) {
        reports::ReportRequest r;
        r.kind = QLatin1String(kind);
        r.from = fyStart;
        r.to = yearEnd;
        r.vchTypes.names = types;
        return r;
    };
    const StatementTimes split = timeStatement(db, request(st::kTaxSplitSales, {QStringLiteral("Sales")}));
    const StatementTimes vat = timeStatement(db, request(st::kVatComputation));
    const StatementTimes cash = timeStatement(db, request(st::kCashBalance));
    std::printf("%s: tax statements over 100,000 sales bills (300,000 lines) and 10,000 purchases (50,000 lines), fill "
                "%.0f ms; the year's date-wise sales tax split at 4 rates (%d rows): first page median %.0f ms (worst "
                "%.0f), whole median %.0f ms (worst %.0f); the VAT computation of the year (%d rows): first page median "
                "%.0f ms (worst %.0f), whole median %.0f ms (worst %.0f); the cash balance of the year (%d rows): first "
                "page median %.0f ms (worst %.0f), whole median %.0f ms (worst %.0f); peak resident memory so far %.0f MB\n",
                name, fill, split.rows, split.firstMedian, split.firstWorst, split.wholeMedian, split.wholeWorst, vat.rows,
                vat.firstMedian, vat.firstWorst, vat.wholeMedian, vat.wholeWorst, cash.rows, cash.firstMedian,
                cash.firstWorst, cash.wholeMedian, cash.wholeWorst, peakMb());
}

void run(sd::Engine engine)
{
    const char* name = engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL";
    sdtest::ScratchDb scratch(engine);
    sd::Db& db = scratch.db();
    try {
        const QDate fyStart(2026, 4, 1), yearEnd(2027, 3, 31);
        const double fill = ms([&] {
            sdtest::AddBenchLedgers(db);
            sdtest::FillJournal(db, sdtest::BenchJournal(fyStart, kVouchers), [&] { return scratch.openAnother(); });
            if (db.isPostgres()) {
                db.exec(QStringLiteral("VACUUM ANALYZE tblVoucher"));
                db.exec(QStringLiteral("VACUUM ANALYZE tblLedgerDayTotal"));
            } else {
                db.exec(QStringLiteral("ANALYZE"));
            }
        });
        const int rows = db.scalar(QStringLiteral("SELECT COUNT(*) FROM tblVoucher")).toInt();
        const int busiest = db.scalar(QStringLiteral("SELECT COUNT(*) FROM tblVoucher WHERE DrLID = ?"), {sdtest::kBenchBusiest}).toInt();
        const int may = db.scalar(QStringLiteral("SELECT COUNT(DISTINCT Particulars) FROM tblVoucher WHERE TrDate BETWEEN ? AND ? "
                                                 "AND TrType <> 'Opening'"),
                                  {QDate(2026, 5, 1), QDate(2026, 5, 31)})
                              .toInt();

        // The final accounts' yardstick: every ledger's balance on a day.
        int ledgers = 0;
        const auto journal = timed(5, [&] {
            ledgers = db.rows(QStringLiteral("SELECT DrLID, SUM(AmountD - AmountC) FROM tblVoucher WHERE Optional = 0 AND "
                                             "TrDate <= ? GROUP BY DrLID"),
                              {yearEnd})
                          .size();
        });
        const auto totals = timed(5, [&] {
            db.rows(QStringLiteral("SELECT LedgerID, SUM(Balance) FROM tblLedgerDayTotal WHERE TrDate <= ? GROUP BY LedgerID"),
                    {yearEnd});
        });

        // The busiest ledger's statement as a report: its first page from the stream, then the whole.
        reports::ReportQuery q;
        q.sql = QStringLiteral("SELECT 'OpenTrans' AS \"opentype\", Particulars AS \"ID\", TrType AS \"vchtype\", TrDate AS "
                               "\"Date\", Narration AS \"VchNo\", CrLID AS \"Against\", AmountD AS \"Debit\", AmountC AS "
                               "\"Credit\" FROM tblVoucher WHERE DrLID = ? AND Optional = 0 ORDER BY TrDate, MainID");
        q.params = {sdtest::kBenchBusiest};
        std::vector<double> firstPages, wholes;
        reports::ReportTable table;
        for (int i = 0; i < 3; ++i) {
            const auto from = std::chrono::steady_clock::now();
            double first = -1;
            const double whole = ms([&] {
                table = reports::ReadQuery(db, q, false, [&](const reports::ReportTable&, int) {
                    if (first < 0)
                        first = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
                    return true;
                }, 100);
            });
            firstPages.push_back(first);
            wholes.push_back(whole);
        }
        std::sort(firstPages.begin(), firstPages.end());
        std::sort(wholes.begin(), wholes.end());
        QTemporaryDir dir;
        const double workbook = ms([&] { mdlReports::WriteGridWorkbook(table, "BENCH", "Busiest ledger", dir.filePath("b.xlsx")); });
        const double workbookMb = QFile(dir.filePath("b.xlsx")).size() / 1048576.0;

        std::printf("%s: %d journal rows (%d on the busiest ledger, %d vouchers in May), fill %.0f ms; every ledger's "
                    "balance (%d ledgers) from the journal rows median %.1f ms (worst %.1f), from the day totals median "
                    "%.1f ms (worst %.1f); the busiest ledger's statement of %d rows: first page (100 rows) from the "
                    "stream median %.1f ms (worst %.1f), whole table median %.0f ms (worst %.0f), workbook %.0f ms "
                    "(%.1f MB); peak resident memory so far %.0f MB\n",
                    name, rows, busiest, may, fill, ledgers, journal.first, journal.second, totals.first, totals.second,
                    table.rowCount() - 1, firstPages[1], firstPages[2], wholes[1], wholes[2], workbook, workbookMb, peakMb());
        std::fflush(stdout);
        taxStatements(name, db, fyStart, yearEnd);
    } catch (const std::exception& e) {
        std::printf("%s: the reports benchmark failed: %s\n", name, e.what());
    }
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    sdtest::resetAppState();
    // SD_BENCH_ENGINE=sqlite or postgresql runs one engine.
    sdtest::ForEachBenchEngine(run);
    return 0;
}
