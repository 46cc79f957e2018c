// Service receipts: saving a receipt of 3 and of 30 lines on SQLite and PostgreSQL beside the raw
// replay of the rows its save wrote (one multi-row INSERT per table in one unit).
//
//   SD_BENCH_ROUNDS / SD_BENCH_ROUND_BILLS: rounds of the save beside raw (15 of 20 each).
#include "BenchKit.h"
#include "books/engine/BooksCheck.h"
#include "core/AppState.h"
#include "platform/TimeZone.h"
#include "service/engine/ServiceSave.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

// Refills the same receipt for each save. NewReceipt runs first because the party, rates and lines
// set here build on what it leaves. Line i is priced 100 + i, so a 3-line receipt carries 100, 101
// and 102.
void fill(sd::Db& db, service::ServiceReceipt& r, int lines)
{
    service::NewReceipt(db, r);
    r.MOP = QStringLiteral("Credit");
    r.LedgerID = 100;
    r.Party = QStringLiteral("Walk-in");
    r.STPer = 12;
    r.CessPer = 3;
    for (int i = 0; i < lines; ++i)
        r.Lines.push_back({0, QStringLiteral("Service %1").arg(i + 1), QStringLiteral("note"), QString::number(100 + i)});
}

// Each engine gets a scratch database of its own. A few saves run first, the rows of the last one
// are read back, and those rows are what the replay writes in the measured rounds.
void saveBesideReplay(int lines)
{
    const int rounds = benchkit::roundsWanted(), perRound = benchkit::perRoundWanted();
    sdtest::MessageRecorder quiet;
    for (const sd::Engine engine : {sd::Engine::SQLite, sd::Engine::PostgreSQL}) {
        if (engine == sd::Engine::PostgreSQL && !sdtest::pgAvailable()) {
            std::printf("service receipt beside raw: PostgreSQL is not running\n");
            continue;
        }
        sdtest::ScratchDb co(engine);
        sd::Db& db = co.db();
        service::ServiceReceipt r;
        qint64 lastId = 0, raw = 0;
        // Filling the receipt stays outside the timed part, so only the save itself is measured.
        auto save = [&] {
            fill(db, r, lines);
            return benchkit::timed([&] {
                if (service::ServiceSave(db, r).cmdSave() != service::ServiceSave::Result::Saved)
                    return false;
                lastId = r.VchID;
                return true;
            });
        };
        // Captured by reference and empty until readSaved fills it below, so replay must not run
        // before then.
        benchkit::SavedRows rows;
        auto replay = [&] {
            return benchkit::timed([&] {
                // The counter runs on through the warm-up: the first replay passes -1, the next
                // -2, and the measured rounds start at -4, so no two replays share a number.
                benchkit::replaySaved(db, rows, -(++raw), "RawServiceReceipt");
                return true;
            });
        };
        for (int i = 0; i < 3; ++i)
            save();
        const QString id = QString::number(lastId);
        // The log row is found by its text. The comma after the id keeps receipt 3 from also
        // matching "VchNo : 30,".
        rows = benchkit::readSaved(db, {{"tblService", "VchId = ?", {lastId}},
                                        {"tblVoucher", "TrType = 'ServiceReceipt' AND Particulars = ?", {id}},
                                        {"tblUserLog", "FormName = 'frmService' AND NewData LIKE ?", {"VchNo : " + id + ",%"}}});
        for (int i = 0; i < 3; ++i)
            replay();
        const benchkit::Beside b = benchkit::besideRaw(rounds, perRound, save, replay);
        if (b.failed) {
            std::printf("service receipt beside raw, %s: a save failed\n", qPrintable(sd::dbTypeName(engine)));
            continue;
        }
        std::printf("service receipt of %d lines beside its rows replayed raw, %s (%s), %d rounds of %d: save %.3f ms "
                    "(CPU %.3f) | raw %.3f ms (CPU %.3f): %.2fx (rounds %.2f-%.2fx), CPU %.2fx\n",
                    lines, qPrintable(sd::dbTypeName(engine)), qPrintable(benchkit::engineSettings(db, co.config())), rounds,
                    perRound, b.saveWall, b.saveCpu, b.rawWall, b.rawCpu, b.ratio, b.lowRatio, b.highRatio, b.cpuRatio);
        // Checked after the rounds, so the replayed rows are in the books along with the saved
        // ones.
        const books::BooksCheck check = books::CheckBooks(db);
        std::printf("    books %s\n", check.clean() ? "clean" : qPrintable("NOT clean:\n" + check.report()));
        std::fflush(stdout);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    sd::readTimeZoneOnce();
    QCoreApplication app(argc, argv);
    sdtest::resetAppState();
    // Each call makes new scratch databases, so the 30-line run does not start on the rows of the
    // 3-line run.
    for (const int lines : {3, 30})
        saveBesideReplay(lines);
    return 0;
}
