// "Reindex Vch Nos" on a busy year, on SQLite and PostgreSQL: the sales bills (one in 97 cancelled,
// two postings each) numbered afresh with a prefix, beside the raw UPDATE of the same bills and
// postings in the same run. The backup a reindex takes first is left out (the company backups have
// their own benchmark). Peak memory and the machine's load are printed with the figures.
//
// Scale: SD_BENCH_REINDEX_BILLS (default 100000); SD_BENCH_ENGINE=sqlite or postgresql for one engine.
#include "BenchInstallation.h"
#include "companydb/Companies.h"
#include "core/AppState.h"
#include "maintenance/engine/NumberTaxFixes.h"
#include "support/BenchBills.h"
#include "support/BenchJournal.h"
#include "support/TestEnv.h"

#include <cstdio>

namespace {

using sdtest::ms;

qint64 bills()
{
    const qint64 n = qEnvironmentVariable("SD_BENCH_REINDEX_BILLS", QStringLiteral("100000")).toLongLong();
    return n > 0 ? n : 100000;
}

void run(sd::Engine engine)
{
    const char* name = engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL";
    std::printf("== %s (load %s)\n", name, qPrintable(sdtest::LoadText()));
    benchkit::Installation installation(engine);
    const QString code = QStringLiteral("TESTCO");
    const QDate fyStart(2026, 4, 1);
    auto catalogue = companydb::OpenCatalogue(installation.server, true);
    companydb::ListCompany(*catalogue, code, QStringLiteral("Bench Traders"));
    auto db = sd::Db::open(installation.server.company(code));
    const double filled = ms([&] {
        sdtest::AddBenchBills(*db, fyStart, bills(), 0);
        // Each bill's two postings, found by its id and narrated with its number, as the save writes them.
        for (const char* sides : {"LedgerId, 1, BillAmt, 0", "1, LedgerId, 0, BillAmt"})
            db->exec(QStringLiteral("INSERT INTO tblVoucher (TrID, TrType, TrDate, DrLID, CrLID, AmountD, AmountC, Particulars, "
                                    "Narration) SELECT InvId, VchType, InvDate, %1, CAST(InvId AS TEXT), InvNo FROM tblSales")
                         .arg(QLatin1String(sides)));
        sdtest::AnalyzeTables(*db, {"tblSales", "tblVoucher"});
    });
    const int renumbered =
        db->scalar(QStringLiteral("SELECT COUNT(*) FROM tblSales WHERE VchType = 'Sales' AND Cancelled = 0")).toInt();
    std::printf("filled in %.0f s: %d bills (%d to renumber), %d postings\n", filled / 1000,
                db->scalar(QStringLiteral("SELECT COUNT(*) FROM tblSales")).toInt(), renumbered,
                db->scalar(QStringLiteral("SELECT COUNT(*) FROM tblVoucher")).toInt());

    // The raw UPDATE: every uncancelled bill a new number and its postings' narration, in one unit.
    const double rawMs = ms([&] {
        sd::Transaction tx(*db);
        db->exec(QStringLiteral("UPDATE tblSales SET InvNo = 'R' || CAST(InvId AS TEXT), AutoNum = InvId WHERE VchType = 'Sales' "
                                "AND Cancelled = 0"));
        db->exec(QStringLiteral("UPDATE tblVoucher SET Narration = 'R' || Particulars WHERE TrType = 'Sales'"));
        tx.commit();
    });
    std::printf("%-48s %9.2f s\n", "raw: UPDATE of the bills and postings", rawMs / 1000);

    const maintenance::RepairBackup before = maintenance::setRepairBackup([](sd::Db&) { return QStringLiteral("(none)"); });
    maintenance::RepairResult r;
    const maintenance::ReindexOptions options{QStringLiteral("Sales"), QStringLiteral("1"), QStringLiteral("B")};
    const double reindexMs = ms([&] { r = maintenance::ReindexVoucherNumbers(*db, options); });
    maintenance::setRepairBackup(before);
    std::printf("%-48s %9.2f s  (%.2fx raw)%s\n", "Reindex Vch Nos, Sales from B1", reindexMs / 1000,
                rawMs > 0 ? reindexMs / rawMs : 0, r.ok() ? "" : qPrintable(" FAILED: " + r.error.left(200)));
    const QString last =
        db->scalar(QStringLiteral("SELECT MAX(AutoNum) FROM tblSales WHERE VchType = 'Sales' AND Cancelled = 0")).toString();
    const int narrated = db->scalar(QStringLiteral("SELECT COUNT(*) FROM tblVoucher v INNER JOIN tblSales s ON CAST(s.InvId AS "
                                                   "TEXT) = v.Particulars WHERE v.TrType = 'Sales' AND v.Narration = s.InvNo"))
                             .toInt();
    std::printf("last running number %s; %d postings narrated with their bill's number\n", qPrintable(last), narrated);
    std::printf("peak memory %.0f MB; load after %s\n", sdtest::PeakResidentMb(), qPrintable(sdtest::LoadText()));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) { return sdtest::BenchMainForEachEngine(argc, argv, run); }
