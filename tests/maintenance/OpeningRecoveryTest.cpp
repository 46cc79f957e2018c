// The opening-stock recovery: this company's opening movements replaced by an older company's,
// item by item, after a backup and in one unit.
#include "books/engine/BooksCheck.h"
#include "core/AppState.h"
#include "core/Settings.h"
#include "core/users/Permission.h"
#include "maintenance/engine/OpeningRecovery.h"
#include "maintenance/engine/RepairSupport.h"
#include "stock/engine/StockJournalVoucher.h"
#include "support/GoldenBooks.h"
#include "RepairFixture.h"

namespace {

namespace golden = sdtest::golden;

// Each test works on two databases: db() is the company under repair, and older_ is a scratch
// company whose openings are read.
class OpeningRecoveryTest : public sdtest::RepairTest {
protected:
    void SetUp() override
    {
        sdtest::RepairTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so this
        // override has to check before it touches db().
        if (IsSkipped() || HasFatalFailure())
            return;
        older_ = std::make_unique<sdtest::ScratchDb>(GetParam());
        const QDate opening = AppState.gdtFYStart.addDays(-1);
        // Both companies get the same items under the same ids, since movements are compared by
        // ItemID later.
        for (sd::Db* d : {&db(), &older_->db()}) {
            golden::SaveItem(*d, golden::kSoap, "SOAP", "Soap", 20, 25, 0);
            golden::SaveItem(*d, golden::kRice, "RICE", "Rice", 40, 50, 0);
        }
        // This company's opening stock is wrong; the older one's is right.
        golden::SaveStockVoucher(db(), stock::ModeOpeningStock, opening, 0, {{golden::kSoap, "3", "", "20"}});
        // Soap differs (3 here, 10 there) and rice has an opening only in the older company, so
        // one run covers both a replaced and an added opening.
        golden::SaveStockVoucher(older_->db(), stock::ModeOpeningStock, opening, 0,
                                 {{golden::kSoap, "10", "", "20"}, {golden::kRice, "4", "", "40"}});
    }
    void TearDown() override
    {
        older_.reset();
        sdtest::RepairTest::TearDown();
    }
    double onHand(qint64 item)
    {
        // COALESCE turns the NULL sum of an item without stock rows into 0.
        return db().scalar("SELECT COALESCE(SUM(Qty), 0) FROM tblStock WHERE ItemID = ?", {item}).toDouble();
    }
    std::unique_ptr<sdtest::ScratchDb> older_;
};

TEST_P(OpeningRecoveryTest, TheOlderCompanysOpeningReplacesThisOnesItemByItem)
{
    // Counted after SetUp, so entries made while saving items and vouchers don't enter the
    // difference.
    const int logBefore = db().scalar("SELECT COUNT(*) FROM tblUserLog").toInt();
    const maintenance::OpeningRecovery r = maintenance::RecoverOpeningStock(db(), older_->db());
    ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    // Removed is this company's single soap opening; posted are the older company's soap and rice.
    EXPECT_EQ(r.removed, 1);
    EXPECT_EQ(r.posted, 2);
    EXPECT_EQ(r.backup, "Backup/TESTCO-before.zip");
    EXPECT_EQ(backupMovements_, QVector<int>({1})) << "the backup comes before any change";
    // 10 and not 13: the old 3 is taken out before the older quantity counts.
    EXPECT_DOUBLE_EQ(onHand(golden::kSoap), 10);
    EXPECT_DOUBLE_EQ(onHand(golden::kRice), 4);
    // Item-wise entries dated the day before the year, each under its item's id.
    const auto rows = db().rows("SELECT RefId, ItemID, VchDate, QtyIN FROM tblStockHistory WHERE VchType = 'OpeningStock' "
                                "ORDER BY ItemID");
    ASSERT_EQ(rows.size(), 2);
    for (const sd::Row& m : rows) {
        EXPECT_EQ(m.id("RefId"), m.id("ItemID"));
        EXPECT_EQ(m.date("VchDate"), AppState.gdtFYStart.addDays(-1));
    }
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblUserLog").toInt(), logBefore + 1);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblUserLog WHERE TypeofAction = ? AND OldData = 'Command Window-Recover OP'",
                          {mdlMain::ActionTypeWord(4)})
                  .toInt(),
              1);
}

TEST_P(OpeningRecoveryTest, NoBackupNoChangeAndTheWordIsTheSettingExactly)
{
    backupFails_ = "disk full";
    const maintenance::OpeningRecovery r = maintenance::RecoverOpeningStock(db(), older_->db());
    EXPECT_TRUE(r.error.contains("disk full")) << r.error.toStdString();
    EXPECT_EQ(r.posted, 0);
    // The quantities SetUp left: soap keeps its wrong 3 and rice gets none.
    EXPECT_DOUBLE_EQ(onHand(golden::kSoap), 3);
    EXPECT_DOUBLE_EQ(onHand(golden::kRice), 0);

    EXPECT_EQ(maintenance::RecoveryWord(), "LANTERNXB");
    // The next call must return the stored text with its mixed case and space unchanged.
    mdlMain::AppSetting(QStringLiteral("CONSOLERECOVERYWORD"), true, QStringLiteral("Quiet Harbour"));
    EXPECT_EQ(maintenance::RecoveryWord(), "Quiet Harbour");
}

SD_DB_TEST_SUITE(OpeningRecoveryTest);

}  // namespace
