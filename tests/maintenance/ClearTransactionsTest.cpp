// Clearing a company's transactions: the golden books (openings, purchases, sales, notes,
// postings, an opening stock) entered through the saves, then each variant, and what a technician
// sees of every table afterwards; one unit that a refusal or a failing statement leaves untouched.
#include "books/engine/AccountsVoucher.h"
#include "books/engine/BooksCheck.h"
#include "core/AppState.h"
#include "core/Settings.h"
#include "maintenance/engine/ClearTransactions.h"
#include "stock/engine/StockJournalVoucher.h"
#include "support/GoldenBooks.h"
#include "RepairFixture.h"

#include <QRegularExpression>
#include <map>

namespace {

namespace golden = sdtest::golden;
using maintenance::ClearKind;

// What is looked at after a clear, a count (or sum) a query gives.
const std::vector<std::pair<const char*, const char*>> kFacts = {
    {"sales", "SELECT COUNT(*) FROM tblSales"},
    {"sales lines", "SELECT COUNT(*) FROM tblSalesItem"},
    {"purchases", "SELECT COUNT(*) FROM tblPurchase"},
    {"notes", "SELECT COUNT(*) FROM tblNotes"},
    {"stock vouchers", "SELECT COUNT(*) FROM tblStockJournal WHERE VchType <> 'OpeningStock'"},
    {"opening vouchers", "SELECT COUNT(*) FROM tblStockJournal WHERE VchType = 'OpeningStock'"},
    {"opening lines", "SELECT COUNT(*) FROM tblStockJournalDetail d INNER JOIN tblStockJournal j ON j.VchID = d.VchID "
                      "WHERE j.VchType = 'OpeningStock'"},
    {"movements", "SELECT COUNT(*) FROM tblStockHistory WHERE VchType <> 'OpeningStock'"},
    {"opening movements", "SELECT COUNT(*) FROM tblStockHistory WHERE VchType = 'OpeningStock'"},
    {"postings", "SELECT COUNT(*) FROM tblVoucher WHERE TrType <> 'Opening'"},
    {"opening postings", "SELECT COUNT(*) FROM tblVoucher WHERE TrType = 'Opening'"},
    {"ledgers with an opening", "SELECT COUNT(*) FROM tblLedger WHERE OpBalance <> 0"},
    {"ledgers", "SELECT COUNT(*) FROM tblLedger"},
    {"items", "SELECT COUNT(*) FROM tblItemMaster"},
    {"batches", "SELECT COUNT(*) FROM tblStock"},
    {"settlements", "SELECT COUNT(*) FROM tblAgeingSettlement"},
    {"settings of this computer", "SELECT COUNT(*) FROM tblSettings"},
    {"order deliveries", "SELECT COUNT(*) FROM tblOrderDelivery"},
};

// The books are built once per test and boiled down to a map of named counts. expectCleared()
// compares the whole map, so a table that changes without being named fails the test just as one
// that should have been emptied does.
class ClearTransactionsTest : public sdtest::RepairTest {
protected:
    void SetUp() override
    {
        sdtest::RepairTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be asked about here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The clear refuses anyone but an administrator, so each test starts as one and the
        // refusal test switches it off.
        AppState.gblnAdminUser = true;
        golden::BuildStockDesk(db());
        // Stores one setting, so that the later count of 0 in tblSettings shows something was
        // removed.
        mdlMain::SystemSetting(db(), QStringLiteral("GridWidths"), true, QStringLiteral("80,120"));
        // A sale that delivered part of order 1.
        db().exec("INSERT INTO tblOrderDelivery (OrderID, ItemID, VchType, VchID, Qty) VALUES (1, ?, 'Sales', 1, 2)", {golden::kSoap});
    }
    // These are row counts, so a change inside a row that stays, such as a batch's quantity or an
    // item's discount, does not show here and needs a check of its own.
    std::map<std::string, qint64> facts()
    {
        std::map<std::string, qint64> out;
        for (const auto& [name, sql] : kFacts)
            out[name] = db().scalar(QString::fromLatin1(sql)).toLongLong();
        return out;
    }
    // The batches' quantities, one text.
    QString quantities()
    {
        QStringList out;
        for (const sd::Row& r : db().rows("SELECT StockID, Qty FROM tblStock ORDER BY StockID"))
            out << r.text(0) + '=' + QString::number(r.num(1));
        // Gives a text such as "1=12 2=3", ordered by StockID so that two calls can be compared
        // directly.
        return out.join(' ');
    }
    // OldData is the column in which a clear writes its caption.
    QStringList log()
    {
        QStringList out;
        for (const sd::Row& r : db().rows("SELECT OldData FROM tblUserLog ORDER BY 1"))
            out << r.text(0);
        return out;
    }
    // Runs the variant; every fact not named in `changed` is as it was before.
    void expectCleared(ClearKind kind, const std::map<std::string, qint64>& changed)
    {
        // Starts from the state just before the clear, so a caller lists only the facts that
        // should change.
        std::map<std::string, qint64> expected = facts();
        for (const auto& [name, value] : changed) {
            // Without this a misspelt name would be added to the map by the assignment below and
            // show up only as a puzzling difference at the end. An ASSERT here leaves this helper
            // alone; the calling test goes on.
            ASSERT_TRUE(expected.count(name)) << name;
            expected[name] = value;
        }
        ASSERT_GT(expected.size(), 0u);
        const maintenance::RepairResult r = maintenance::ClearTransactions(db(), kind);
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        EXPECT_TRUE(r.told(maintenance::ClearDoneWord()).startsWith("All transaction are deleted successfully\n"));
        EXPECT_EQ(r.backup, "Backup/TESTCO-before.zip");
        // The fixture notes the number of movements at the moment of the backup. The two facts
        // split the movements by voucher type, so their sum is the full table before the clear. If
        // no backup was taken, value(0) gives 0 and the comparison fails.
        EXPECT_EQ(backupMovements_.value(0), before_.at("movements") + before_.at("opening movements"))
            << "the backup was taken before anything went";
        EXPECT_EQ(facts(), expected);
        // The log was emptied and holds the clear's own row alone.
        EXPECT_EQ(log(), QStringList({maintenance::ClearCaption(kind)}));
    }
    // Call this before expectCleared(), which reads before_ with at() and would throw on an empty
    // map.
    void remember() { before_ = facts(); }
    std::map<std::string, qint64> before_;
};

TEST_P(ClearTransactionsTest, ClearTransactionsLeavesTheMastersAlone)
{
    remember();
    // A count of 0 after the clear proves nothing if it was 0 before, so the main facts are
    // checked to be filled first.
    ASSERT_GT(before_.at("sales"), 0);
    ASSERT_GT(before_.at("purchases"), 0);
    ASSERT_GT(before_.at("notes"), 0);
    ASSERT_GT(before_.at("opening vouchers"), 0);
    ASSERT_GT(before_.at("ledgers with an opening"), 0);
    ASSERT_GT(before_.at("settlements"), 0);
    // An older company without one of the tables is cleared all the same.
    db().execDdl("DROP TABLE tblEnquiryItem");
    // Only "ledgers" and "items" are left out of the list, so those two counts must stay as they
    // were.
    expectCleared(ClearKind::All, {{"sales", 0}, {"sales lines", 0}, {"purchases", 0}, {"notes", 0}, {"stock vouchers", 0},
                                   {"opening vouchers", 0}, {"opening lines", 0}, {"movements", 0}, {"opening movements", 0},
                                   {"postings", 0}, {"opening postings", 0}, {"ledgers with an opening", 0}, {"batches", 0},
                                   {"settlements", 0}, {"settings of this computer", 0}, {"order deliveries", 0}});
    // The item rows remain but their discounts are reset, which the row counts cannot show.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblItemMaster WHERE Discount <> 0").toInt(), 0);
    // The company starts afresh: a payment saved after the clear is in the ledgers' totals.
    golden::SaveAccountsVoucher(db(), "Payment", QDate(2026, 5, 4), 3, books::kCr, {{golden::kRent, "75"}});
    // The payment touches two ledgers, so exactly two totals are not zero. More would mean old
    // totals survived the clear; fewer, that the new posting was not added up.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblLedgerDayTotal WHERE Balance <> 0").toInt(), 2);
    const books::BooksCheck check = books::CheckBooks(db());
    EXPECT_TRUE(check.clean()) << check.report().toStdString();
}

// The difference from the full clear is that "batches" is not listed, so their number must hold,
// and their quantities are compared one by one.
TEST_P(ClearTransactionsTest, WithoutBatchKeepsTheBatchesWithTheirLastQuantities)
{
    remember();
    const QString held = quantities();
    // At least one batch must hold a quantity; with nothing but zeros the comparison at the end
    // could not tell kept quantities from reset ones.
    ASSERT_TRUE(held.contains(QRegularExpression("=[1-9]"))) << held.toStdString();
    expectCleared(ClearKind::WithoutBatch,
                  {{"sales", 0}, {"sales lines", 0}, {"purchases", 0}, {"notes", 0}, {"stock vouchers", 0},
                   {"opening vouchers", 0}, {"opening lines", 0}, {"movements", 0}, {"opening movements", 0},
                   {"postings", 0}, {"opening postings", 0}, {"ledgers with an opening", 0}, {"settlements", 0},
                   {"settings of this computer", 0}, {"order deliveries", 0}});
    // The quantities stay although the movements they came from are gone.
    EXPECT_EQ(quantities(), held);
}

// The opening vouchers, lines, movements, postings and balances, and also the batches and
// settlements, are not listed and so must keep their counts.
TEST_P(ClearTransactionsTest, ExceptOpeningKeepsTheOpeningStockAndTheOpeningBalances)
{
    remember();
    expectCleared(ClearKind::ExceptOpening, {{"sales", 0}, {"sales lines", 0}, {"purchases", 0}, {"notes", 0},
                                             {"stock vouchers", 0}, {"movements", 0}, {"postings", 0},
                                             {"settings of this computer", 0}, {"order deliveries", 0}});
    // The batches hold what the opening movements hold, and the books agree with themselves.
    EXPECT_EQ(db().scalar("SELECT COALESCE(SUM(QtyIN - QtyOut), 0) FROM tblStockHistory").toDouble(),
              db().scalar("SELECT COALESCE(SUM(Qty), 0) FROM tblStock").toDouble());
    // With the sales and purchases gone, batch quantities and ledger totals must have been brought
    // down to the openings alone for this check to pass.
    const books::BooksCheck check = books::CheckBooks(db());
    EXPECT_TRUE(check.clean()) << check.report().toStdString();
}

// Four ways to stop are tried in turn on the same books: no administrator, a failing backup, a
// failing statement and a cancel. Each must leave the facts as they were, which is also what lets
// the next one start from before_.
TEST_P(ClearTransactionsTest, NothingGoesWhenRefusedOrWhenAStatementFails)
{
    remember();
    const int logRows = db().scalar("SELECT COUNT(*) FROM tblUserLog").toInt();

    AppState.gblnAdminUser = false;
    maintenance::RepairResult r = maintenance::ClearTransactions(db(), ClearKind::All);
    EXPECT_EQ(r.error, "Clearing transactions is open to administrators only.");
    // The rights are checked before the backup, so a refused user does not cause one.
    EXPECT_EQ(backups_, 0);
    EXPECT_EQ(facts(), before_);
    AppState.gblnAdminUser = true;

    backupFails_ = "the backup folder is full";
    r = maintenance::ClearTransactions(db(), ClearKind::All);
    EXPECT_TRUE(r.error.contains("the backup folder is full")) << r.error.toStdString();
    EXPECT_EQ(facts(), before_);
    // Has to be emptied again, or the runs below would stop at the backup and never reach the
    // trigger.
    backupFails_.clear();

    // The user log is emptied late in the run, after the sales, purchases and movements went.
    if (db().isPostgres()) {
        // PostgreSQL needs a function behind a trigger, and a TRUNCATE trigger has to be FOR EACH
        // STATEMENT. Covering TRUNCATE and DELETE refuses the emptying whichever of them is used.
        db().execDdl("CREATE FUNCTION fnRefuseEmptying() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION "
                     "'the log is kept'; END $$");
        db().execDdl("CREATE TRIGGER Trig_RefuseEmptying BEFORE TRUNCATE OR DELETE ON tblUserLog FOR EACH STATEMENT "
                     "EXECUTE FUNCTION fnRefuseEmptying()");
    } else {
        // SQLite has no TRUNCATE statement, and its triggers fire per row, so this one refuses
        // only while the log holds at least one row.
        db().execDdl("CREATE TRIGGER Trig_RefuseEmptying BEFORE DELETE ON tblUserLog BEGIN SELECT RAISE(ABORT, 'the log is "
                     "kept'); END");
    }
    for (ClearKind kind : {ClearKind::All, ClearKind::WithoutBatch, ClearKind::ExceptOpening}) {
        SCOPED_TRACE(maintenance::ClearCaption(kind).toStdString());
        const QString held = quantities();
        r = maintenance::ClearTransactions(db(), kind);
        EXPECT_FALSE(r.ok());
        // The message must carry both the table at which the run stopped and the database's own
        // reason.
        EXPECT_TRUE(r.error.contains("tblUserLog")) << r.error.toStdString();
        EXPECT_TRUE(r.error.contains("the log is kept")) << r.error.toStdString();
        EXPECT_TRUE(r.told(maintenance::ClearDoneWord()).endsWith("Nothing was changed."));
        EXPECT_EQ(facts(), before_);
        EXPECT_EQ(quantities(), held);
    }
    // The failed runs must not leave a log row either, so the count is the one taken at the start.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblUserLog").toInt(), logRows);

    // Cancelled between two statements: nothing either.
    int asked = 0;
    // The comma counts the question first and then returns the answer. With done at 0, 1, 2, 3 and
    // 4 the run may go on; at 5 it is told to stop, which makes six questions.
    r = maintenance::ClearTransactions(db(), ClearKind::All, [&](int done, int) { return ++asked, done < 5; });
    // The trigger is still in place, so ending as cancelled and not with its error shows the run
    // stopped before it reached the log.
    EXPECT_TRUE(r.cancelled);
    EXPECT_EQ(asked, 6);
    EXPECT_EQ(facts(), before_);
}

SD_DB_TEST_SUITE(ClearTransactionsTest);

}  // namespace
