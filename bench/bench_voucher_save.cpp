// Saving purchases and payments of 5 and 50 lines on SQLite and PostgreSQL, each beside the raw
// replay of the rows its save wrote (one multi-row INSERT per table in one unit), with the round
// trips a save and a replay send on PostgreSQL (counted by the database layer); then 8 computers
// saving payments at once on PostgreSQL beside as many replaying the rows raw. The books are
// checked (books::CheckBooks) after each run, and the numbers of the saved vouchers for
// duplicates and gaps.
//
//   SD_BENCH_ROUNDS / SD_BENCH_ROUND_BILLS: rounds of the save beside raw (15 of 20 each);
//   SD_BENCH_COUNTER_SECONDS: seconds of each concurrent run (20); SD_BENCH_COMPUTERS: their count (8).
#include "BenchKit.h"
#include "books/Stock.h"
#include "books/engine/BooksCheck.h"
#include "core/AppState.h"
#include "platform/TimeZone.h"
#include "purchase/engine/PurchaseSave.h"
#include "voucher/AccountsSave.h"
#include "support/StockedItems.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

constexpr int kItems = 50;
constexpr qint64 kCash = 3, kFirstExpense = 300;
constexpr int kExpenses = 50;

// A company with stocked items and expense ledgers.
struct Company {
    explicit Company(sd::Engine e) : scratch(e)
    {
        sd::Db& db = scratch.db();
        sdtest::stockedItems(db, kItems);
        sd::Transaction tx(db);
        for (int i = 0; i < kExpenses; ++i)
            db.exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID) VALUES (?, ?, ?, 9)",
                    {kFirstExpense + i, QString("EXPENSE %1").arg(i), QString("EXP%1").arg(i)});
        tx.commit();
    }
    sdtest::ScratchDb scratch;
};

books::AccountsVoucher payment(int lines)
{
    books::AccountsVoucher v;
    v.VchNo = v.LoadedVchNo = "2";  // left as offered once the kind has vouchers: the save takes the next number
    v.VchDate = AppState.gdtAppDate;
    v.ChequeDate = AppState.gdtAppDate;
    v.DrCr = books::kCr;
    v.LedgerID = kCash;
    v.SalesManID = 1;
    for (int i = 0; i < lines; ++i)
        v.Lines.push_back({kFirstExpense + i % kExpenses, QString("EXP%1").arg(i % kExpenses), "12.50"});
    return v;
}

// One kind of voucher as the benchmark saves it: a save on a connection (the voucher's id, or 0
// when it did not save) and where its rows are, to be read back for the raw replay.
struct Kind {
    const char* name;
    const char* rawType;  // the replayed rows' voucher type
    std::function<qint64(sd::Db&, int lines)> save;
    std::function<QVector<benchkit::RowsOf>(qint64 id)> rows;
};

Kind purchaseKind()
{
    return {"purchase", "RawPurchase",
            [](sd::Db& db, int lines) -> qint64 {
                thread_local VchTypeClass vch;
                thread_local purchase::PurchaseVoucher v;
                if (vch.VchType.isEmpty())
                    mdlStock::FillVchTypeClass(db, 2, vch);
                benchkit::fillPurchase(v, lines, kItems);
                vch.blnEditMode = false;
                return purchase::PurchaseSave(db, v, vch).cmdSave() == purchase::PurchaseSave::Result::Saved ? v.InvID : 0;
            },
            [](qint64 id) {
                const QString t = "Purchase";
                return QVector<benchkit::RowsOf>{{"tblPurchase", "InvId = ?", {id}},
                                                 {"tblPurchaseItem", "InvID = ?", {id}},
                                                 {"tblStockHistory", "VchType = ? AND RefId = ?", {t, id}},
                                                 {"tblItemRates", "VchType = ? AND RefID = ?", {t, id}},
                                                 {"tblVoucher", "TrType = ? AND Particulars = ?", {t, QString::number(id)}},
                                                 {"tblUserLog", "FormName = 'frmPurchase' AND RefID = ?", {QString::number(id)}}};
            }};
}

Kind paymentKind()
{
    return {"payment", "RawPayment",
            [](sd::Db& db, int lines) -> qint64 {
                thread_local VchTypeClass vch;
                if (vch.VchType.isEmpty()) {
                    vch.VchTypeID = 8;
                    mdlStock::FillVchTypeClass(db, 8, vch);
                }
                vch.blnEditMode = false;
                books::AccountsVoucher v = payment(lines);
                return books::AccountsSave(db, v, vch).Save() == books::AccountsSave::Result::Saved ? v.VchID : 0;
            },
            [](qint64 id) {
                return QVector<benchkit::RowsOf>{{"tblNotes", "VchId = ?", {id}},
                                                 {"tblVoucher", "TrType = 'Payment' AND Particulars = ?", {QString::number(id)}},
                                                 {"tblUserLog", "FormName = 'frmReceipt' AND RefID = ?", {QString::number(id)}}};
            }};
}

// What the books and the saved numbers look like after a run.
void checkAfter(sd::Db& db, const char* table, const char* number, const char* type, int* saved = nullptr)
{
    const books::BooksCheck check = books::CheckBooks(db);
    const QString where = QString("FROM (SELECT DISTINCT %1 AS No, %2 AS Id FROM %3 WHERE VchType = '%4') t")
                              .arg(number, table == QString("tblNotes") ? "VchId" : "InvId", table, type);
    const int vouchers = db.scalar("SELECT COUNT(*) " + where).toInt();
    const int numbers = db.scalar("SELECT COUNT(DISTINCT No) " + where).toInt();
    const int gaps = db.scalar("SELECT COALESCE(MAX(No), 0) - COUNT(DISTINCT No) " + where).toInt();
    if (saved)
        *saved = vouchers;
    std::printf("    %s saved: %d; numbers used twice %d, gaps %d; books %s\n", type, vouchers, vouchers - numbers, gaps,
                check.clean() ? "clean" : qPrintable("NOT clean:\n" + check.report()));
    std::fflush(stdout);
}

void saveBesideReplay()
{
    const int rounds = benchkit::roundsWanted(), perRound = benchkit::perRoundWanted();
    if (rounds <= 0)
        return;
    sdtest::resetAppState();
    sdtest::MessageRecorder quiet;
    for (const Kind& kind : {purchaseKind(), paymentKind()})
        for (const sd::Engine engine : {sd::Engine::SQLite, sd::Engine::PostgreSQL}) {
            if (engine == sd::Engine::PostgreSQL && !sdtest::pgAvailable()) {
                std::printf("%s beside raw: PostgreSQL is not running\n", kind.name);
                continue;
            }
            for (const int lines : {5, 50}) {
                Company co(engine);
                sd::Db& db = co.scratch.db();
                qint64 lastId = 0, raw = 0;
                std::vector<double> saveTrips, rawTrips;
                auto save = [&] {
                    const qint64 before = db.roundTrips();
                    const benchkit::Timed t = benchkit::timed([&] { return (lastId = kind.save(db, lines)) > 0; });
                    saveTrips.push_back(double(db.roundTrips() - before));
                    return t;
                };
                // The rows of the last save, replayed under ids and a type of their own.
                benchkit::SavedRows rows;
                auto replay = [&] {
                    const qint64 before = db.roundTrips();
                    const benchkit::Timed t = benchkit::timed([&] {
                        benchkit::replaySaved(db, rows, -(++raw), kind.rawType);
                        return true;
                    });
                    rawTrips.push_back(double(db.roundTrips() - before));
                    return t;
                };
                // Every item's batch and every statement made once before the timing.
                for (int i = 0; i < 5; ++i)
                    save();
                rows = benchkit::readSaved(db, kind.rows(lastId));
                for (int i = 0; i < 5; ++i)
                    replay();
                saveTrips.clear();
                rawTrips.clear();
                const benchkit::Beside b = benchkit::besideRaw(rounds, perRound, save, replay);
                if (b.failed) {
                    std::printf("%s beside raw, %s: a save failed\n", kind.name, qPrintable(sd::dbTypeName(engine)));
                    continue;
                }
                std::printf("%s %d lines beside its rows replayed raw, %s (%s), %d rounds of %d: save %.3f ms (CPU %.3f, "
                            "%.0f round trips) | raw %.3f ms (CPU %.3f, %.0f round trips): %.2fx (rounds %.2f-%.2fx), CPU %.2fx\n",
                            kind.name, lines, qPrintable(sd::dbTypeName(engine)),
                            qPrintable(benchkit::engineSettings(db, co.scratch.config())), rounds, perRound, b.saveWall,
                            b.saveCpu, benchkit::median(saveTrips), b.rawWall, b.rawCpu, benchkit::median(rawTrips), b.ratio,
                            b.lowRatio, b.highRatio, b.cpuRatio);
                std::fflush(stdout);
                checkAfter(db, kind.name == QString("purchase") ? "tblPurchase" : "tblNotes",
                           kind.name == QString("purchase") ? "AutoNumber" : "AutoNum",
                           kind.name == QString("purchase") ? "Purchase" : "Payment");
            }
        }
}

// Computers saving 5-line payments at once on the server, beside as many replaying a saved
// payment's rows raw.
void paymentsAtOnce(int seconds)
{
    if (!sdtest::pgAvailable()) {
        std::printf("payments at once: PostgreSQL is not running\n");
        return;
    }
    sdtest::resetAppState();
    sdtest::MessageRecorder quiet;
    const QByteArray wanted = qgetenv("SD_BENCH_COMPUTERS");
    const int computers = wanted.isEmpty() ? 8 : wanted.toInt();
    Company co(sd::Engine::PostgreSQL);
    sd::Db& db = co.scratch.db();
    const Kind kind = paymentKind();
    const qint64 first = kind.save(db, 5);  // the kind's first voucher, and the rows to replay
    const benchkit::SavedRows rows = benchkit::readSaved(db, kind.rows(first));
    const benchkit::Run save = benchkit::runClients(co.scratch.config(), computers, seconds,
                                                    [&](sd::Db& conn, int, qint64) { return kind.save(conn, 5) > 0; });
    const benchkit::Run raw = benchkit::runClients(co.scratch.config(), computers, seconds, [&](sd::Db& conn, int t, qint64 n) {
        benchkit::replaySaved(conn, rows, -(t * 100000000LL + n), kind.rawType);
        return true;
    });
    std::printf("%d computers saving 5-line payments at once on PostgreSQL, %d s each: save %.1f vouchers/s (median %.2f "
                "ms, p99 %.2f ms, %d refused, %d errors) | raw %.1f vouchers/s (median %.2f ms, p99 %.2f ms): %.2f of raw\n",
                computers, seconds, save.perSecond, save.medianMs, save.p99Ms, save.refused, save.errors, raw.perSecond,
                raw.medianMs, raw.p99Ms, raw.perSecond > 0 ? save.perSecond / raw.perSecond : 0.0);
    checkAfter(db, "tblNotes", "AutoNum", "Payment");
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    sd::readTimeZoneOnce();
    QCoreApplication app(argc, argv);
    saveBesideReplay();
    const QByteArray secs = qgetenv("SD_BENCH_COUNTER_SECONDS");
    paymentsAtOnce(secs.isEmpty() ? 20 : secs.toInt());
    return 0;
}
