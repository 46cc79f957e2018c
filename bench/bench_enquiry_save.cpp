// Sales enquiries: a new enquiry of 30 items, and a stored one of 30 items and 30 follow-ups saved
// again, on SQLite and PostgreSQL, each beside the raw replay of the rows its save wrote (one
// multi-row INSERT per table in one unit).
//
//   SD_BENCH_ROUNDS / SD_BENCH_ROUND_BILLS: rounds of the save beside raw (15 of 20 each).
#include "BenchKit.h"
#include "books/engine/BooksCheck.h"
#include "core/AppState.h"
#include "platform/TimeZone.h"
#include "service/engine/EnquirySave.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

constexpr int kLines = 30;

void fill(sd::Db& db, service::Enquiry& e)
{
    service::NewEnquiry(db, e);
    e.CustomerName = QStringLiteral("MEERA");
    e.MObilePhone = QStringLiteral("98470 12345");
    e.CustAddress = QStringLiteral("12, Rose Villa");
    e.Status = QStringLiteral("To Be Processed");
    e.SalesManID = 1;
    e.AgentID = 0;
    e.StaffChoice = 1;
    for (int i = 0; i < kLines; ++i)
        e.Items.push_back({1000 + i, QStringLiteral("C%1").arg(i), QStringLiteral("Item %1").arg(i), QStringLiteral("2"),
                           QStringLiteral("150.00"), i + 1});
}

QVector<benchkit::RowsOf> rowsOf(qint64 id)
{
    return {{"tblEnquiry", "EnqID = ?", {id}},
            {"tblEnquiryItem", "EnqID = ?", {id}},
            {"tblEnquiryDetails", "EnqID = ?", {id}},
            {"tblUserLog", "FormName = 'frmEnquiry' AND RefID = ?", {QString::number(id)}}};
}

void saveBesideReplay(sd::Engine engine)
{
    sdtest::MessageRecorder quiet;
    sdtest::ScratchDb co(engine);
    sd::Db& db = co.db();
    for (int i = 0; i < kLines; ++i)
        db.exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, SRate) VALUES (?, ?, ?, 150)",
                {1000 + i, QStringLiteral("C%1").arg(i), QStringLiteral("Item %1").arg(i)});
    service::Enquiry e;
    auto save = [&]() -> qint64 {
        return service::EnquirySave(db, e).cmdSave() == service::EnquirySave::Result::Saved ? e.EnqID : 0;
    };
    benchkit::saveBesideItsReplay(db, co.config(), QStringLiteral("new enquiry of %1 items").arg(kLines),
                                  [&] { fill(db, e); }, save, rowsOf, QStringLiteral("Enquiry"));

    // One stored enquiry, opened and saved again with its follow-ups; the rows replayed so far go,
    // as the replay numbers its rows afresh.
    for (const char* table : {"tblEnquiry", "tblEnquiryItem", "tblEnquiryDetails"})
        db.exec(QStringLiteral("DELETE FROM %1 WHERE EnqID < 0").arg(QLatin1String(table)));
    fill(db, e);
    const qint64 stored = save();
    auto reopen = [&] {
        service::LoadEnquiry(db, stored, e);
        e.StaffChoice = 1;
        e.FollowUps.clear();
        for (int i = 0; i < kLines; ++i)
            e.FollowUps.push_back({QDate(2027, 3, 1).addDays(i).toString(QStringLiteral("dd-MMM-yyyy")), 1, QStringLiteral("GENERAL"),
                                   QStringLiteral("called, %1").arg(i)});
    };
    benchkit::saveBesideItsReplay(db, co.config(),
                                  QStringLiteral("stored enquiry of %1 items and %1 follow-ups").arg(kLines), reopen, save,
                                  rowsOf, QStringLiteral("Enquiry"));
    const books::BooksCheck check = books::CheckBooks(db);
    std::printf("    books %s\n", check.clean() ? "clean" : qPrintable("NOT clean:\n" + check.report()));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    sd::readTimeZoneOnce();
    QCoreApplication app(argc, argv);
    sdtest::resetAppState();
    AppState.gdtAppDate = QDate(2027, 2, 5);
    for (const sd::Engine engine : {sd::Engine::SQLite, sd::Engine::PostgreSQL}) {
        if (engine == sd::Engine::PostgreSQL && !sdtest::pgAvailable()) {
            std::printf("enquiry beside raw: PostgreSQL is not running\n");
            continue;
        }
        saveBesideReplay(engine);
    }
    return 0;
}
