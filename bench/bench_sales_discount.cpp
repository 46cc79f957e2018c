// The console's "Sales Discount" (every uncancelled sale and every purchase posted again through
// its kind's load and save) on SQLite and PostgreSQL: 5,000 purchases of 5 lines and 10,000 cash
// bills of 5 lines saved through the save path first, its rate measured as they go, then all of
// them re-posted; the re-posting's vouchers a second beside the save path's in the same run. The
// repair's backup is left out (the company backups have their own benchmark). Peak memory and the
// machine's load are printed with the figures, and where a voucher's time goes: this program's CPU,
// the server's (PostgreSQL) and the rest, waiting.
//
// Scale: SD_BENCH_REPOST_SCALE (default 1; 0.01 for 100 sales and 50 purchases);
// SD_BENCH_ENGINE=sqlite or postgresql for one engine. SD_BENCH_STATEMENTS=1 prints the server's time
// by statement for each phase, on a PostgreSQL server that loads pg_stat_statements (the tests'
// own server does not).
#include "BenchInstallation.h"
#include "BenchKit.h"
#include "books/Stock.h"
#include "companydb/Companies.h"
#include "core/AppState.h"
#include "maintenance/engine/AccountsRepairs.h"
#include "purchase/engine/PurchaseSave.h"
#include "sales/engine/SalesSave.h"
#include "support/BenchJournal.h"
#include "support/TestEnv.h"

#include <cstdio>

namespace {

using sdtest::ms;

constexpr int kItems = 100, kLines = 5;

double scale()
{
    const double s = qEnvironmentVariable("SD_BENCH_REPOST_SCALE", QStringLiteral("1")).toDouble();
    return s > 0 ? s : 1;
}

// A cash bill of kLines lines of the items bought, from the first item given on.
void cashBill(sales::SalesBill& b, int firstItem)
{
    b.clear();
    b.VchDate = AppState.gdtAppDate;
    b.VchNo = "1";
    b.PartyID = 100;
    b.TaxModeIdx = sales::TaxVAT;
    for (int i = 0; i < kLines; ++i) {
        const int r = b.msg.rows() - 1;
        const int item = (firstItem + i) % kItems + 1;
        b.msg.setRowData(r, item);
        b.msg.setText(r, b.msg.colItemCode, QString("I%1").arg(item));
        b.msg.setText(r, sales::colItemName, QString("Item %1").arg(item));
        b.msg.setText(r, sales::colQty, "1");
        b.msg.setText(r, sales::colRate, "10.00");
        b.msg.setText(r, sales::colTaxPer, "12");
        b.msg.setText(r, sales::colRateInclusive, "NO");
        b.msg.setText(r, sales::colCostRate, "5.00");
        b.msg.setText(r, sales::colOriginalMRP, "12.00");
        b.msg.addRow();
    }
}

void run(sd::Engine engine)
{
    const char* name = engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL";
    std::printf("== %s (load %s)\n", name, qPrintable(sdtest::LoadText()));
    benchkit::Installation installation(engine);
    const sd::ServerConfig& server = installation.server;
    const QString code = QStringLiteral("TESTCO");
    auto catalogue = companydb::OpenCatalogue(server, true);
    companydb::ListCompany(*catalogue, code, QStringLiteral("Bench Traders"));
    auto db = sd::Db::open(server.company(code));
    AppState.gdtFYStart = QDate(2026, 4, 1);
    AppState.gdtFYEnd = QDate(2027, 3, 31);
    AppState.gdtAppDate = QDate(2026, 9, 1);
    AppState.gblnBatchCode = false;
    {
        sd::Transaction tx(*db);
        for (int i = 1; i <= kItems; ++i)
            db->exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Prate, Srate, MRP, PSTPER) VALUES (?, ?, ?, 5, 10, 12, 12)",
                     {i, QString("I%1").arg(i), QString("Item %1").arg(i)});
        tx.commit();
    }
    const int purchases = qMax(1, int(5000 * scale())), sales = qMax(1, int(10000 * scale()));

    sdtest::MessageRecorder quiet;
    VchTypeClass pvch;
    pvch.VchTypeID = 2;
    mdlStock::FillVchTypeClass(*db, 2, pvch);
    int refused = 0;
    const qint64 serverPid = db->isPostgres() ? db->scalar("SELECT pg_backend_pid()").toLongLong() : 0;
    // A phase's CPU a voucher, here and on the server, beside its wall time.
    struct Spent {
        double cpu = 0, server = 0;
    };
    auto spentFrom = [&](double cpu0, double server0) {
        return Spent{benchkit::threadCpuMs() - cpu0, benchkit::serverCpuMs(serverPid) - server0};
    };
    // The server's time by statement for a phase: where a re-posted voucher's extra time goes.
    const bool byStatement = db->isPostgres() && qEnvironmentVariableIsSet("SD_BENCH_STATEMENTS");
    auto statements = [&](const char* phase) {
        if (!byStatement)
            return;
        const char* sql = "SELECT total_exec_time, calls, rows, substr(regexp_replace(query, '\\s+', ' ', 'g'), 1, 140) "
                          "FROM pg_stat_statements WHERE dbid = (SELECT oid FROM pg_database WHERE datname = current_database()) "
                          "ORDER BY 1 DESC LIMIT 30";
        for (const sd::Row& r : db->rows(sql))
            std::printf("  %s %9.1f ms %7.0f calls %7.0f rows  %s\n", phase, r.num(0), r.num(1), r.num(2), qPrintable(r.text(3)));
        db->exec("SELECT pg_stat_statements_reset()");
        // Rows updated in place (HOT) or as new versions: a total's row rewritten with its indexes
        // at every posting leaves dead versions that each later one walks past.
        db->exec("SELECT pg_stat_force_next_flush()");
        for (const sd::Row& r : db->rows("SELECT relname, n_tup_upd, n_tup_hot_upd, n_dead_tup, n_live_tup FROM pg_stat_user_tables "
                                         "WHERE n_tup_upd > 0 ORDER BY n_tup_upd DESC LIMIT 6"))
            std::printf("  %s %-20s updated %7.0f, in place %7.0f; dead %7.0f, live %7.0f (since the run began)\n", phase,
                        qPrintable(r.text(0)), r.num(1), r.num(2), r.num(3), r.num(4));
    };
    if (byStatement) {
        db->exec("CREATE EXTENSION IF NOT EXISTS pg_stat_statements");
        db->exec("SELECT pg_stat_statements_reset()");
    }
    double cpu0 = benchkit::threadCpuMs(), server0 = benchkit::serverCpuMs(serverPid);
    // Round trips a voucher: what the time a voucher is made of on PostgreSQL, steady under load.
    const qint64 tripsBeforeSaves = sd::Db::totalRoundTrips();
    const double purchaseMs = ms([&] {
        for (int i = 0; i < purchases; ++i) {
            purchase::PurchaseVoucher v;
            benchkit::fillPurchase(v, kLines, kItems);
            if (purchase::PurchaseSave(*db, v, pvch).cmdSave() != purchase::PurchaseSave::Result::Saved)
                ++refused;
        }
    });
    VchTypeClass svch;
    svch.VchTypeID = 1;
    mdlStock::FillVchTypeClass(*db, 1, svch);
    const double salesMs = ms([&] {
        for (int i = 0; i < sales; ++i) {
            sales::SalesBill bill;
            cashBill(bill, i);
            sales::SalesSave(*db, bill, svch).SaveupdateTrans();
        }
    });
    const Spent saveSpent = spentFrom(cpu0, server0);
    statements("save path");
    const double saved = (purchases + sales) / ((purchaseMs + salesMs) / 1000);
    const double savedTrips = double(sd::Db::totalRoundTrips() - tripsBeforeSaves) / (purchases + sales);
    std::printf("%-44s %9.2f s  %8.1f vouchers/s%s\n", "save path: purchases", purchaseMs / 1000, purchases / (purchaseMs / 1000),
                refused ? qPrintable(QString("  (%1 refused)").arg(refused)) : "");
    std::printf("%-44s %9.2f s  %8.1f vouchers/s\n", "save path: sales", salesMs / 1000, sales / (salesMs / 1000));
    std::printf("saved: %d sales, %d purchases\n", db->scalar("SELECT COUNT(*) FROM tblSales").toInt(),
                db->scalar("SELECT COUNT(*) FROM tblPurchase").toInt());

    // The books as totals, to tell that posting again left them as the saves wrote them.
    auto booksTotals = [&] {
        QStringList out;
        for (const char* sql : {"SELECT COUNT(*), SUM(AmountD), SUM(AmountC), SUM(DrLID * AmountD), SUM(CrLID * AmountC) FROM tblVoucher",
                                "SELECT COUNT(*), SUM(QtyIN), SUM(QtyOut), SUM(ItemID * (QtyOut - QtyIN)) FROM tblStockHistory",
                                "SELECT COUNT(*), SUM(Qty), SUM(ItemID * Qty) FROM tblStock"})
            if (const auto r = db->first(sql))
                for (int i = 0; i < r->count(); ++i)
                    out << QString::number(r->num(i), 'f', 2);
        return out.join(u' ');
    };
    const QString booksBefore = booksTotals();
    const maintenance::RepairBackup before = maintenance::setRepairBackup([](sd::Db&) { return QStringLiteral("(none)"); });
    maintenance::RepairResult r;
    const qint64 tripsBeforeRepost = sd::Db::totalRoundTrips();
    cpu0 = benchkit::threadCpuMs();
    server0 = benchkit::serverCpuMs(serverPid);
    const double repostMs = ms([&] { r = maintenance::RepostEveryVoucher(*db); });
    const Spent repostSpent = spentFrom(cpu0, server0);
    statements("posted again");
    maintenance::setRepairBackup(before);
    const double repostTrips = double(sd::Db::totalRoundTrips() - tripsBeforeRepost) / (purchases + sales);
    const double reposted = (purchases + sales) / (repostMs / 1000);
    std::printf("%-44s %9.2f s  %8.1f vouchers/s  (%.2fx the save path's time a voucher)%s\n", "Sales Discount: every voucher posted again",
                repostMs / 1000, reposted, reposted > 0 ? saved / reposted : 0,
                r.ok() ? "" : qPrintable(" FAILED: " + (r.error + r.failed.join("; ")).left(300)));
    const QString booksAfter = booksTotals();
    std::printf("books after posting again: %s\n", booksAfter == booksBefore ? "as before"
                                                      : qPrintable("CHANGED " + booksBefore + " -> " + booksAfter));
    std::printf("round trips a voucher: save path %.1f, posted again %.1f\n", savedTrips, repostTrips);
    const int n = purchases + sales;
    std::printf("ms a voucher (wall / this program's CPU / server's CPU): save path %.2f / %.2f / %.2f, posted again %.2f / %.2f / %.2f\n",
                (purchaseMs + salesMs) / n, saveSpent.cpu / n, saveSpent.server / n, repostMs / n, repostSpent.cpu / n,
                repostSpent.server / n);
    std::printf("peak memory %.0f MB; load after %s\n", sdtest::PeakResidentMb(), qPrintable(sdtest::LoadText()));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) { return sdtest::BenchMainForEachEngine(argc, argv, run); }
