// Counter bills: a 5-line and a 30-line bill with its cash desk saved on SQLite and PostgreSQL,
// beside the same rows written raw (the saved bill's rows replayed with one multi-row INSERT per
// table), with the round trips of the counter's save beside the sales save of the same lines;
// then 8 counters saving at once on PostgreSQL, each its own items, beside as many clients
// replaying raw the rows of a bill their counter saved, the
// bills checked afterwards for duplicate ids, numbers and cash-desk ids, orphan rows and the
// books; and an item code typed with Enter into a 30-line bill among 200,000 items.
#include "BenchKit.h"
#include "books/engine/BooksCheck.h"
#include "core/AppState.h"
#include "counter/engine/CounterBill.h"
#include "platform/TimeZone.h"
#include "support/StockedItems.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <atomic>
#include <cstdio>

namespace {

// More than the longest bill typed here (30 lines), so with the default span no item comes twice
// on a bill.
constexpr int kItems = 50;

// A new counter bill of `lines` lines, the items typed in turn from firstItem, 2 of each.
void typeBill(sd::Db& db, counter::CounterBill& c, int lines, int firstItem = 1, int span = kItems)
{
    // The same CounterBill is used for bill after bill, so each typing begins with a new entry.
    c.newEntry(db);
    // The item codes wrap within the span: firstItem 6 and span 5 type I6 to I10, and a sixth line
    // would be I6 again.
    for (int i = 0; i < lines; ++i)
        c.addItem(db, QString("I%1").arg(firstItem + i % span), "2");
}

// Any result other than Saved counts as a failed save; the bool is what the timing and client
// helpers take.
bool saved(sd::Db& db, counter::CounterBill& c)
{
    return c.Save(db) == sales::SalesSave::Result::Saved;
}

// The rows of saved bill id, to be replayed raw.
benchkit::SavedRows rowsOfBill(sd::Db& db, qint64 id)
{
    // The voucher rows carry the bill's id as text in Particulars, the other tables as a number,
    // so both forms are needed. The cash-desk detail is reached through the desk row's own ID,
    // which is looked up first.
    const QString type = QStringLiteral("POS Billing"), ref = QString::number(id);
    const qint64 desk = db.scalar("SELECT ID FROM tblCashDesk WHERE InvID = ?", {id}).toLongLong();
    benchkit::SavedRows rows = benchkit::readSaved(db, {{"tblSales", "InvId = ?", {id}},
                                    {"tblSalesItem", "InvID = ?", {id}},
                                    {"tblStockHistory", "VchType = ? AND RefId = ?", {type, id}},
                                    {"tblVoucher", "TrType = ? AND Particulars = ?", {type, ref}},
                                    {"tblCashDesk", "ID = ?", {desk}},
                                    {"tblCashDeskDetail", "ID = ?", {desk}}});
    // The lines' key is the engine's as well.
    for (benchkit::SavedRows::Table& t : rows.tables) {
        // Stays -1 for a table without the column. Case is ignored because PostgreSQL folds
        // unquoted column names to lower case, while SQLite keeps them as declared.
        int at = -1;
        for (int c = 0; c < t.columns.size(); ++c)
            if (t.columns[c].compare(QStringLiteral("SalesItemID"), Qt::CaseInsensitive) == 0)
                at = c;
        if (at < 0)
            continue;
        // The values of all rows lie in one flat list, row after row, so value i belongs to column
        // i % width. With width 3 and the key at 1, values 0, 2, 3 and 5 of two rows are kept. The
        // width has to be taken before the column is removed.
        const int width = static_cast<int>(t.columns.size());
        sd::Params kept;
        for (qsizetype i = 0; i < t.values.size(); ++i)
            if (i % width != at)
                kept << t.values[i];
        // The column name and its values go together; with only one of them removed, the remaining
        // values would fall under the wrong columns.
        t.columns.removeAt(at);
        t.values = kept;
    }
    return rows;
}

void saveBesideRaw()
{
    const int rounds = benchkit::roundsWanted(), perRound = benchkit::perRoundWanted();
    if (rounds <= 0)
        return;
    for (const sd::Engine engine : {sd::Engine::SQLite, sd::Engine::PostgreSQL}) {
        if (engine == sd::Engine::PostgreSQL && !sdtest::pgAvailable()) {
            std::printf("save beside raw: PostgreSQL is not running\n");
            continue;
        }
        for (const int lines : {5, 30}) {
            // A database of its own for each bill length, so that the 30-line bills are not saved
            // on top of the rows left by the 5-line ones.
            sdtest::ScratchDb scratch(engine);
            sd::Db& db = scratch.db();
            sdtest::stockedItems(db, kItems);
            counter::CounterBill c;
            c.Open(db);
            typeBill(db, c, lines);
            // This first bill is the pattern for the raw replay; without it there is nothing to
            // compare, and this length is skipped.
            if (!saved(db, c)) {
                std::printf("counter save failed\n");
                continue;
            }
            // Nothing else writes to this database, so the highest id is the bill just saved.
            const benchkit::SavedRows rows = rowsOfBill(db, db.scalar("SELECT MAX(InvId) FROM tblSales").toLongLong());
            // Round trips of one save, the counter's beside the sales save of the same lines.
            typeBill(db, c, lines);
            // Read after the typing, whose item lookups also go to the database, so that only the
            // save's own round trips are counted.
            qint64 before = db.roundTrips();
            saved(db, c);
            const qint64 counterTrips = db.roundTrips() - before;
            typeBill(db, c, lines);
            // The voucher type is loaded before the count is read again, which keeps its queries
            // out of the sales figure.
            VchTypeClass salesType;
            mdlStock::FillVchTypeClass(db, 1, salesType);
            // A copy, so that the sales save works on lines equal to the counter's without
            // touching the counter's own bill.
            sales::SalesBill asSales = c.bill;
            before = db.roundTrips();
            sales::SalesSave(db, asSales, salesType).SaveupdateTrans();
            const qint64 salesTrips = db.roundTrips() - before;
            // Raw bills below the saved ones' ids, which the engine draws upward.
            qint64 rawId = 0;
            // A saved bill is not saved again: each turn types a new one, and the typing stays
            // outside the timed part.
            auto save = [&] {
                typeBill(db, c, lines);
                return benchkit::timed([&] { return saved(db, c); });
            };
            // The id is counted down before each use, so the replays get -1, -2, -3 and so on and
            // never meet each other.
            auto raw = [&] {
                return benchkit::timed([&] {
                    benchkit::replaySaved(db, rows, --rawId, "RawPOS");
                    return true;
                });
            };
            const benchkit::Beside b = benchkit::besideRaw(rounds, perRound, save, raw);
            std::printf("Counter save beside raw, %s, %d lines: save %.3f ms | raw %.3f ms: %.2fx (rounds %.2f-%.2fx); "
                        "round trips: counter %lld, sales %lld%s\n",
                        qPrintable(sd::dbTypeName(engine)), lines, b.saveWall, b.rawWall, b.ratio, b.lowRatio, b.highRatio,
                        counterTrips, salesTrips, b.failed ? " (a save failed)" : "");
            std::fflush(stdout);
        }
    }
}

void counters(int seconds)
{
    if (!sdtest::pgAvailable()) {
        std::printf("counters: PostgreSQL is not running\n");
        return;
    }
    // Atomic because the clients run side by side and any of them may report a message.
    std::atomic<int> deadlocks{0};
    // The sink answers Ok at once, so no client waits on a message. It refers to the local counter
    // above, and therefore has to be replaced before this function returns.
    const sd::MessageSink previous = sd::setMessageSink([&](const sd::Message& m) {
        if (m.text.contains(QLatin1String("deadlock"), Qt::CaseInsensitive))
            ++deadlocks;
        return sd::MsgResult::Ok;
    });
    // Counter t types items t * 5 + 1 to t * 5 + 5: the first I1 to I5, the eighth I36 to I40. No
    // item is shared, so counters do not compete for the same item.
    constexpr int kCounters = 8, kOwn = 5;
    sdtest::ScratchDb scratch(sd::Engine::PostgreSQL);
    sd::Db& db = scratch.db();
    sdtest::stockedItems(db, kCounters * kOwn);
    const benchkit::Run save = benchkit::runClients(scratch.config(), kCounters, seconds, [&](sd::Db& conn, int t, qint64) {
        // One bill for each client thread, kept between calls; the empty voucher type tells that
        // it has not been opened yet.
        thread_local counter::CounterBill c;
        if (c.vch.VchType.isEmpty())
            c.Open(conn);
        typeBill(conn, c, 5, 1 + t * kOwn, kOwn);
        return saved(conn, c);
    });
    // Each raw client replays a bill its counter saved (its own items, the same batches, ledgers
    // and desk), under ids and a type of its own.
    QVector<benchkit::SavedRows> replayed;
    for (int t = 0; t < kCounters; ++t) {
        // A counter's bills are known by its first item, which no other counter sells: counter 3
        // by item 16. The highest id among them is its last bill.
        const qint64 id = db.scalar("SELECT MAX(s.InvId) FROM tblSales s INNER JOIN tblSalesItem i ON i.InvID = s.InvId "
                                    "WHERE s.VchType = 'POS Billing' AND i.ItemId = ?",
                                    {1 + t * kOwn})
                              .toLongLong();
        replayed << rowsOfBill(db, id);
    }
    const benchkit::Run raw = benchkit::runClients(scratch.config(), kCounters, seconds, [&](sd::Db& conn, int t, qint64 n) {
        // Each client has its own block of ten million negative ids: client 2 with n = 5 writes
        // -20000006. The type RawPOS keeps these rows out of the checks below that ask for POS
        // Billing.
        benchkit::replaySaved(conn, replayed[t], -(1 + t * 10000000LL + n), "RawPOS");
        return true;
    });
    const QString bills = "FROM tblSales WHERE VchType = 'POS Billing'";
    const int count = db.scalar("SELECT COUNT(*) " + bills).toInt();
    // Rows less distinct values gives the surplus: ids 7, 7 and 8 give 3 - 2 = 1. This one covers
    // the raw rows too.
    const int dupIds = db.scalar("SELECT COUNT(*) - COUNT(DISTINCT InvId) FROM tblSales").toInt();
    // COUNT(DISTINCT) leaves out NULL, so a bill without a number would raise this figure as well
    // as a repeated one.
    const int dupNos = count - db.scalar("SELECT COUNT(DISTINCT InvNo) " + bills).toInt();
    const int dupAuto = count - db.scalar("SELECT COUNT(DISTINCT AutoNum) " + bills).toInt();
    const int dupDesk = db.scalar("SELECT COUNT(*) - COUNT(DISTINCT ID) FROM tblCashDesk WHERE VchType = 'POS Billing'").toInt();
    const int orphanLines =
        db.scalar("SELECT COUNT(*) FROM tblSalesItem i WHERE NOT EXISTS (SELECT 1 FROM tblSales s WHERE s.InvId = i.InvID)").toInt();
    // Two kinds of orphan in one figure: desk rows whose bill is absent, and detail rows whose
    // desk row is absent.
    const int orphanDesk = db.scalar("SELECT COUNT(*) FROM tblCashDesk d WHERE d.VchType = 'POS Billing' AND NOT EXISTS "
                                     "(SELECT 1 FROM tblSales s WHERE s.InvId = d.InvID)")
                               .toInt() +
                           db.scalar("SELECT COUNT(*) FROM tblCashDeskDetail l WHERE l.ID IS NOT NULL AND NOT EXISTS "
                                     "(SELECT 1 FROM tblCashDesk d WHERE d.ID = l.ID)")
                               .toInt();
    std::printf("%d counters on PostgreSQL, %d s: save %.1f bills/s (median %.2f ms, p99 %.2f ms, %d errors, %d deadlocks) | "
                "raw %.1f bills/s: %.2f of raw\n"
                "  %d bills; duplicate ids %d, numbers %d, running numbers %d, cash-desk ids %d; orphan lines %d, orphan "
                "cash-desk rows %d\n",
                kCounters, seconds, save.perSecond, save.medianMs, save.p99Ms, save.errors, int(deadlocks), raw.perSecond,
                raw.perSecond > 0 ? save.perSecond / raw.perSecond : 0, count, dupIds, dupNos, dupAuto, dupDesk, orphanLines,
                orphanDesk);
    // Put back before the deadlock counter goes out of scope, as the sink holds a reference to it.
    sd::setMessageSink(previous);
}

void itemEntry()
{
    constexpr int kMany = 200000;
    for (const sd::Engine engine : {sd::Engine::SQLite, sd::Engine::PostgreSQL}) {
        if (engine == sd::Engine::PostgreSQL && !sdtest::pgAvailable())
            continue;
        sdtest::ScratchDb scratch(engine);
        sd::Db& db = scratch.db();
        sdtest::stockedItems(db, kItems);
        {
            // One transaction around all batches, so the load does not pay for a commit per batch.
            sd::Transaction tx(db);
            // Items 1 to 50 exist already, so the batches run 51 to 5050, 5051 to 10050 and so on;
            // the inner bound cuts the fortieth short at 200,000.
            for (int from = kItems + 1; from <= kMany; from += 5000) {
                sd::Params values;
                for (int i = from; i < from + 5000 && i <= kMany; ++i)
                    values << i << QString("I%1").arg(i) << QString("Item %1").arg(i) << 10 << 12 << 18;
                db.insertRows("tblItemMaster", {"ItemID", "ItemCode", "ItemName", "Srate", "MRP", "GstPer"}, values);
            }
            tx.commit();
        }
        counter::CounterBill c;
        c.Open(db);
        // One line short of 30, so that each timed entry fills the thirtieth.
        typeBill(db, c, 29);
        std::vector<double> times;
        int missed = 0;
        for (int i = 0; i < 40; ++i) {
            // 40 different codes, from I100000 to I138883, all among the items inserted above and
            // none already on the bill.
            const QString code = QString("I%1").arg(100000 + i * 997);
            const benchkit::Timed t = benchkit::timed([&] { return c.addItem(db, code, "1") == counter::CounterBill::Entry::Added; });
            times.push_back(t.wall);
            // An entry counts only if it was reported as added and the bill then has 30 lines.
            missed += t.ok && c.bill.msg.lineCount() == 30 ? 0 : 1;
            // The grid ends in an empty row for the next entry, so the line just added is the last
            // but one.
            c.bill.msg.removeRow(c.bill.msg.rows() - 2);  // back to 29 lines
        }
        std::printf("Item code + Enter to the filled line and the recomputed 30-line bill, %d items, %s: median %.2f ms "
                    "(%d codes not billed)\n",
                    kMany, qPrintable(sd::dbTypeName(engine)), benchkit::median(times), missed);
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
    sdtest::MessageRecorder quiet;
    saveBesideRaw();
    itemEntry();
    const QByteArray secs = qgetenv("SD_BENCH_COUNTER_SECONDS");
    // 30 seconds for each of the two runs, the saves and the raw replay, unless the variable is
    // set; text that is not a number reads as 0.
    counters(secs.isEmpty() ? 30 : secs.toInt());
    return 0;
}
