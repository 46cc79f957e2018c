// Service job cards on SQLite and PostgreSQL: the save of a card with every stage filled beside the
// raw replay of the rows it wrote, and Find with a party text over 100,000 cards beside the raw
// read of the same rows.
//
//   SD_BENCH_ROUNDS / SD_BENCH_ROUND_BILLS: rounds of the save beside raw (15 of 20 each).
//   SD_BENCH_CARDS: cards under the search (100000).
#include "BenchKit.h"
#include "books/engine/BooksCheck.h"
#include "core/AppState.h"
#include "platform/TimeZone.h"
#include "service/engine/JobCardSave.h"
#include "service/engine/JobCardSearch.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

// Adds the ledgers and the employee that everyStage refers to by number: 205 as the party, 310 as
// the supplier, 320 as the courier and 7 as the staff member. It has to run before the first card
// is saved, and the numbers in both functions must be changed together.
void company(sd::Db& db)
{
    db.exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID) VALUES (205, 'RAVI KUMAR', 'RAVI', 10), "
            "(310, 'FIXIT CENTRE', 'FIXIT', 11), (320, 'SWIFT COURIER', 'SWIFT', 18)");
    db.exec("INSERT INTO tblEmployeeMaster (EmpID, EmpCode, EmpName, active) VALUES (7, 'ANU', 'ANU', 1)");
}

// A card taken in, sent, returned and handed over: six postings.
void everyStage(sd::Db& db, service::JobCard& c)
{
    // The same card object is used for every round, so it is emptied first to keep the previous
    // round's id and values out of the new one. NewJobCard comes next and the fields are set after
    // it, so the values below are the ones that stand.
    c = {};
    service::NewJobCard(db, c);
    c.Party = QStringLiteral("RAVI KUMAR");
    c.LedgerID = 205;
    c.Product = QStringLiteral("PHONE X");
    c.Complaint = QStringLiteral("No charging");
    c.StaffID = 7;
    c.ServiceStatus = QStringLiteral("Received From Customer");
    c.Advance = QStringLiteral("200");
    c.CourierLedgerID = 320;
    c.CourierService = QStringLiteral("SWIFT");
    c.CourierCharge = QStringLiteral("60");
    c.MOP = QStringLiteral("CREDIT");
    c.Supplier = QStringLiteral("FIXIT");
    c.SupplierLedgerID = 310;
    c.RepairStatus = QStringLiteral("Replaced");
    c.ServiceChargePaid = QStringLiteral("300");
    c.ReturnMOP = QStringLiteral("CREDIT");
    c.ProductDeliveredTo = QStringLiteral("Ravi");
    c.FinalServiceCharge = QStringLiteral("900");
    c.Snapshot = QStringLiteral("TXTVCHNO<<<<1<<==##");
}

// Uses a scratch company of its own and checks the books once all rounds are over, so the check
// sees what the saves and the replays together left behind.
void saveBesideReplay(sd::Engine engine)
{
    sdtest::ScratchDb co(engine);
    sd::Db& db = co.db();
    company(db);
    service::JobCard c;
    // The callbacks share c by reference: the first rebuilds it, the second saves it and returns
    // its VchID, or 0 for any result other than Saved, and the third uses that id to name the rows
    // the save wrote. A table added to the save needs an entry there too, or the replay would
    // write less than the save does.
    benchkit::saveBesideItsReplay(
        db, co.config(), QStringLiteral("job card of every stage"), [&] { everyStage(db, c); },
        [&]() -> qint64 { return service::JobCardSave(db, c).cmdSave() == service::JobCardSave::Result::Saved ? c.VchID : 0; },
        [](qint64 id) {
            // The voucher rows carry the card's id as text in Particulars, so that condition binds
            // a string while the other two bind the number. The TrType test keeps out vouchers of
            // other kinds that happen to hold the same text.
            const QString text = QString::number(id);
            return QVector<benchkit::RowsOf>{
                {"tblServiceOutSourcing", "VchID = ?", {id}},
                {"tblVoucher", "TrType = 'ServiceOutSourcing' AND Particulars = ?", {text}},
                {"tblUserLog", "FormName = 'frmServiceOutSourcing' AND RefID = ?", {id}}};
        },
        QStringLiteral("RawJobCard"));
    // The result is printed only; books that are not clean do not change the exit code.
    const books::BooksCheck check = books::CheckBooks(db);
    std::printf("    books %s\n", check.clean() ? "clean" : qPrintable("NOT clean:\n" + check.report()));
}

void findOverMany(sd::Engine engine)
{
    // The conversion returns 0 for an unset or non-numeric variable, so those cases, zero and
    // negative numbers all lead to 100000.
    const int cards = qEnvironmentVariableIntValue("SD_BENCH_CARDS") > 0 ? qEnvironmentVariableIntValue("SD_BENCH_CARDS") : 100000;
    // A separate scratch company from the one in saveBesideReplay, so the cards saved there are
    // not among those searched.
    sdtest::ScratchDb co(engine);
    sd::Db& db = co.db();
    {
        // One transaction for the whole load avoids a commit per card. The block also ends it
        // before the statistics are gathered.
        sd::Transaction tx(db);
        // One card in a thousand is a Kumar's; the rest are every other customer's.
        const QDate first(2026, 4, 1);
        // The callback must append its values in the order of this list, twelve for twelve.
        // Parties with Kumar fall where i % 1000 is 7, so 100000 cards hold 100 of them (i = 7,
        // 1007, up to 99007), and a run of fewer than eight cards has none.
        db.insertRowsOf(QStringLiteral("tblServiceOutSourcing"),
                        {"VchID", "AutoNum", "VchNo", "VchDate", "Party", "ContactNo", "Product", "ProductDescription",
                         "Complaint", "ServiceStatus", "SerialNo", "Supplier"},
                        cards, [&](int i, sd::Params& v) {
                            const qint64 id = i + 1;
                            // Dates repeat after 365 days, so 100000 cards put about 274 on one
                            // date. That is why the raw query needs VchID as its second sort key
                            // to have a fixed order.
                            v << id << id << QString::number(id) << first.addDays(i % 365)
                              << (i % 1000 == 7 ? QStringLiteral("Ram Kumar %1").arg(i) : QStringLiteral("Customer %1").arg(i))
                              << QStringLiteral("98%1").arg(i) << QStringLiteral("PHONE %1").arg(i % 50)
                              << QStringLiteral("Black") << QStringLiteral("No charging") << QStringLiteral("Service Closed")
                              << QStringLiteral("SN-%1").arg(i) << QStringLiteral("FIXIT");
                        });
        tx.commit();
    }
    // With no table named, both engines gather statistics for the whole database. It follows the
    // commit so that the planner works from the loaded cards and not from an empty table.
    db.exec(QStringLiteral("ANALYZE"));
    service::JobCardFilter f;
    f.party = QStringLiteral("kum");
    int found = 0;
    const auto find = [&] {
        return benchkit::timed([&] {
            // Overwritten on each call, so the printed number is that of the last search and not a
            // sum over the rounds.
            found = int(service::FindJobCards(db, f).rows.size());
            return true;
        });
    };
    // Reads the result columns directly, with no filter object or result type in between, and
    // counts the rows so that each one is visited. The difference from find is the cost of the
    // search code around its query.
    const auto raw = [&] {
        return benchkit::timed([&] {
            int n = 0;
            for (const sd::Row& r : db.rows("SELECT VchID, VchNo, Party, ContactNo, VchDate, Product, ProductDescription, "
                                            "Complaint, ServiceStatus, SerialNo, Supplier FROM tblServiceOutSourcing "
                                            "WHERE Party LIKE ? ORDER BY VchDate, VchID",
                                            {QStringLiteral("%kum%")}))
                n += r.count() > 0;
            return n > 0;
        });
    };
    // Two unrecorded turns of each side, so that cold caches and first-time statement work do not
    // fall on the measured rounds.
    for (int i = 0; i < 2; ++i) {
        find();
        raw();
    }
    // find is passed in the place of a save, so the saveWall and saveCpu fields printed below hold
    // the search's times.
    const benchkit::Beside b = benchkit::besideRaw(5, 3, find, raw);
    std::printf("job card Find of a party text over %d cards (%d found) beside the raw read, %s (%s): find %.3f ms "
                "(CPU %.3f) | raw %.3f ms (CPU %.3f): %.2fx\n",
                cards, found, qPrintable(sd::dbTypeName(engine)), qPrintable(benchkit::engineSettings(db, co.config())),
                b.saveWall, b.saveCpu, b.rawWall, b.rawCpu, b.ratio);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    sd::readTimeZoneOnce();
    QCoreApplication app(argc, argv);
    sdtest::resetAppState();
    sdtest::MessageRecorder quiet;
    for (const sd::Engine engine : {sd::Engine::SQLite, sd::Engine::PostgreSQL}) {
        // A missing PostgreSQL server is reported and skipped, and the program still returns 0, so
        // the SQLite figures can be had without one.
        if (engine == sd::Engine::PostgreSQL && !sdtest::pgAvailable()) {
            std::printf("job cards: PostgreSQL is not running\n");
            continue;
        }
        saveBesideReplay(engine);
        findOverMany(engine);
    }
    return 0;
}
