// "Transfer" into an empty paired company on SQLite and PostgreSQL: a year of sales bills
// (sdtest::AddBenchBills, three lines each) whose lines name every one of the items, all chosen,
// their masters migrated, then the bills copied one by one, each through the destination's voucher
// save; a Cancel midway, then the rest. Beside it, in the same run, an INSERT ... SELECT of the
// same item and line rows inside the source. Items and lines per second, the resident memory at
// every tenth of the bills (flat: the run holds one bill at a time) and the peak, with the load.
//
// Scale: SD_BENCH_TRANSFER_SCALE (default 1: 100,000 items and 1,000,000 lines; 0.1 a tenth);
// SD_BENCH_ENGINE=sqlite or postgresql for one engine.
#include "core/AppState.h"
#include "maintenance/engine/Migration.h"
#include "support/BenchBills.h"
#include "support/BenchJournal.h"
#include "support/BenchStock.h"
#include "support/TestEnv.h"

#include <cstdio>

namespace {

using sdtest::ms;

double scale()
{
    const double s = qEnvironmentVariable("SD_BENCH_TRANSFER_SCALE", QStringLiteral("1")).toDouble();
    return s > 0 ? s : 1;
}

qint64 count(sd::Db& db, const char* sql) { return db.scalar(QString::fromLatin1(sql)).toLongLong(); }

void run(sd::Engine engine)
{
    const char* name = engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL";
    std::printf("== %s (load %s)\n", name, qPrintable(sdtest::LoadText()));
    sdtest::ScratchDb source(engine), target(engine);
    sd::Db& src = source.db();
    sd::Db& dest = target.db();
    const QDate fyStart(2026, 4, 1);
    const qint64 items = qint64(100000 * scale()), bills = qint64(1000000 * scale()) / 3;
    const double filled = ms([&] {
        sdtest::AddBenchStock(src, fyStart, items, items);
        sdtest::AddBenchLedgers(src);
        sdtest::AddBenchBills(src, fyStart, bills, 0);
        // The lines name every item in turn.
        src.exec(QStringLiteral("UPDATE tblSalesItem SET ItemId = 1 + (InvID * 3 + slno) % ?"), {items});
        sdtest::AnalyzeTables(src, {"tblSales", "tblSalesItem", "tblItemMaster", "tblLedger"});
    });
    std::printf("filled in %.0f s: %lld items, %lld bills, %lld lines\n", filled / 1000, count(src, "SELECT COUNT(*) FROM tblItemMaster"),
                count(src, "SELECT COUNT(*) FROM tblSales"), count(src, "SELECT COUNT(*) FROM tblSalesItem"));

    transform::Pairing p;
    p.destCode = QStringLiteral("DEST");
    p.types = {{1, 1}};
    transform::SavePairing(src, p, QStringLiteral("TESTCO"), QString());
    QVector<qint64> ids;
    for (const sd::Row& r : src.rows(QStringLiteral("SELECT InvId FROM tblSales WHERE Cancelled = 0 ORDER BY InvId")))
        ids << r.id(QStringLiteral("InvId"));

    // The raw copies beside it: the same rows, one statement each, inside the source.
    src.exec(QStringLiteral("CREATE TABLE benchItemCopy AS SELECT * FROM tblItemMaster WHERE 1 = 0"));
    src.exec(QStringLiteral("CREATE TABLE benchLineCopy AS SELECT * FROM tblSalesItem WHERE 1 = 0"));
    const double rawItems = ms([&] { src.exec(QStringLiteral("INSERT INTO benchItemCopy SELECT * FROM tblItemMaster")); });
    const double rawLines = ms([&] { src.exec(QStringLiteral("INSERT INTO benchLineCopy SELECT * FROM tblSalesItem")); });

    transform::RunLog quiet;
    const double masters = ms([&] { transform::MigrateMasters(src, dest, transform::BillKind::Sales, ids, quiet); });
    const qint64 movedItems = count(dest, "SELECT COUNT(*) FROM tblItemMaster WHERE ItemID <= 1000000");

    // A Cancel asked halfway: the run stops between two bills.
    transform::CopyRun copy;
    copy.sourceType = 1;
    qsizetype done = 0;
    const qsizetype half = ids.size() / 2;
    transform::RunLog stopAtHalf;
    stopAtHalf.cancelled = [&] {
        if (done > 0 && done % qMax<qsizetype>(1, ids.size() / 10) == 0)
            std::printf("  after %lld bills: resident %.0f MB\n", qint64(done), sdtest::StatusMb("VmRSS:"));
        return done++ >= half;
    };
    // The window lists no cancelled bill (one in 97 of the bench's): those are not offered, not refused.
    std::printf("listed %lld bills; %lld cancelled ones are not listed\n", qint64(ids.size()),
                count(src, "SELECT COUNT(*) FROM tblSales WHERE Cancelled <> 0"));
    int copied = 0;
    const double first = ms([&] { copied += transform::MigrateBills(src, dest, copy, ids, stopAtHalf); });
    const qint64 whole = count(dest, "SELECT COUNT(*) FROM tblSales");
    const qint64 headless =
        count(dest, "SELECT COUNT(*) FROM tblSales s WHERE NOT EXISTS (SELECT 1 FROM tblSalesItem l WHERE l.InvID = s.InvId)");
    std::printf("cancel at half: %lld bills in the destination, %lld of them without lines, %lld lines\n", whole, headless,
                count(dest, "SELECT COUNT(*) FROM tblSalesItem"));
    const double rest = ms([&] { copied += transform::MigrateBills(src, dest, copy, ids.mid(half), quiet); });
    const qint64 lines = count(dest, "SELECT COUNT(*) FROM tblSalesItem");

    std::printf("%-44s %9.1f s  %9.0f items/s\n", "masters (items of every bill and the rest)", masters / 1000,
                movedItems / (masters / 1000));
    std::printf("%-44s %9.1f s  %9.0f items/s\n", "raw: INSERT ... SELECT of the items", rawItems / 1000,
                items / (rawItems / 1000));
    std::printf("%-44s %9.1f s  %9.0f lines/s  (%lld bills)\n", "bills copied", (first + rest) / 1000,
                lines / ((first + rest) / 1000), count(dest, "SELECT COUNT(*) FROM tblSales"));
    std::printf("refused: %lld of the %lld listed bills\n", qint64(ids.size()) - copied, qint64(ids.size()));
    std::printf("%-44s %9.1f s  %9.0f lines/s\n", "raw: INSERT ... SELECT of the lines", rawLines / 1000,
                count(src, "SELECT COUNT(*) FROM benchLineCopy") / (rawLines / 1000));
    std::printf("peak memory %.0f MB; load after %s\n", sdtest::PeakResidentMb(), qPrintable(sdtest::LoadText()));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) { return sdtest::BenchMainForEachEngine(argc, argv, run); }
