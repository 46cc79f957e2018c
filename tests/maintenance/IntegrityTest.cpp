// The integrity counts kept by their triggers, and the self diagnosis over the same questions.
#include "books/engine/BooksCheck.h"
#include "companydb/Integrity.h"
#include "core/AppState.h"
#include "maintenance/engine/Diagnosis.h"

#include <QRegularExpression>
#include "support/GoldenBooks.h"
#include "support/TestEnv.h"

#include <QRandomGenerator>

namespace {

// Checks the error counts that triggers keep in tblDataIntegrity for movements whose voucher is
// gone, and the diagnosis that reports on the books. Tests write vouchers and stock movements
// straight into the tables, then compare count(), the kept figure, with an expected number or with
// orphans(), which counts afresh. Deleting a voucher alone does not refresh a kept count; a later
// change to tblStockHistory does, so a movement has to follow before the two are compared.
class IntegrityTest : public sdtest::DbTest {
protected:
    // Gives each movement() call a fresh StockHisId, starting at 1000.
    qint64 nextMovement = 1000;
    // Writes one unit of item 1 going out of batch X at MRP 1. No voucher is made or looked for,
    // so a ref without one gives an orphan.
    void movement(const QString& kind, qint64 ref)
    {
        db().exec("INSERT INTO tblStockHistory (StockHisId, VchDate, VchType, RefId, ItemID, QtyOut, BatchCode, BatchUnique, MRP) "
                  "VALUES (?, ?, ?, ?, 1, 1, 'X', 'X', 1)",
                  {nextMovement++, QDate(2026, 6, 1), kind, ref});
    }
    int count(const QString& area)
    {
        return db().scalar("SELECT BlnErrors FROM tblDataIntegrity WHERE Checkingarea = ?", {area}).toInt();
    }
    // The count as the areas define it, read from all the movements.
    int orphans(const companydb::integrity::Area& a)
    {
        // The same list of kinds limits both the movements and the vouchers: a movement is an
        // orphan when no voucher of the area's kinds carries its RefId.
        const QString kinds = companydb::integrity::KindList(a.kinds);
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM tblStockHistory h WHERE h.VchType IN (%1) AND h.RefId NOT IN "
                                          "(SELECT v.%3 FROM %2 v WHERE v.VchType IN (%1))")
                               .arg(kinds, a.voucherTable, a.idColumn))
            .toInt();
    }
};

TEST_P(IntegrityTest, TheCountsFollowVouchersAndMovements)
{
    companydb::integrity::CreateIntegrityTriggers(db());
    ASSERT_TRUE(companydb::integrity::IntegrityTriggersActive(db()));
    db().exec("INSERT INTO tblSales (InvId, InvNo, VchType) VALUES (50, '50', 'Sales')");
    for (int i = 0; i < 3; ++i)
        movement("Sales", 50);
    EXPECT_EQ(count("SALES"), 0);
    db().exec("DELETE FROM tblSales WHERE InvId = 50");
    EXPECT_EQ(count("SALES"), 0) << "set at the next change to the movements";
    // This movement belongs to another voucher, yet it brings SALES up to 3, the movements left
    // behind by bill 50.
    movement("Repacking", 9);
    EXPECT_EQ(count("SALES"), 3);
    db().exec("DELETE FROM tblStockHistory WHERE RefId = 50");
    EXPECT_EQ(count("SALES"), 0);
    // The other spellings, and 'Purchase' meeting the seeded 'PURCHASE'.
    movement("Receipt Note", 61);
    movement("ReceiptNote", 62);
    movement("LocalPurchase", 63);
    // The two are 61 and 62, one in each spelling. Repacking 9 is still in the table and does not
    // count here.
    EXPECT_EQ(count("STOCKJOURNAL"), 2);
    EXPECT_EQ(count("PURCHASE"), 1);
}

TEST_P(IntegrityTest, KeptCountsEqualACountOfAllMovementsAfterAnyMix)
{
    db().exec("INSERT INTO tblSales (InvId, InvNo, VchType) VALUES (1, '1', 'Sales')");
    movement("Sales", 1);
    movement("Sales", 2);  // an orphan from before the triggers
    companydb::integrity::CreateIntegrityTriggers(db());
    // A fixed seed repeats the same 60 steps on every run, so a failure can be reproduced.
    QRandomGenerator rng(96);
    const QStringList kinds = {"Sales", "Estimate", "Purchase", "Sales Return", "OpeningStock", "Repacking"};
    for (int step = 0; step < 60; ++step) {
        // The upper bound is exclusive, so ids run from 1 to 7; with so few, the steps keep
        // meeting the same vouchers.
        const qint64 id = rng.bounded(1, 8);
        const QString kind = kinds.at(rng.bounded(static_cast<int>(kinds.size())));
        switch (rng.bounded(6)) {
        case 0: movement(kind, id); break;
        case 1: db().exec("DELETE FROM tblStockHistory WHERE StockHisId = (SELECT MIN(StockHisId) FROM tblStockHistory WHERE RefId = ?)", {id}); break;
        // Movements pass from voucher id + 1 to id, so an orphan may gain a voucher and a matched
        // movement may lose its own.
        case 2: db().exec("UPDATE tblStockHistory SET RefId = ? WHERE RefId = ?", {id, id + 1}); break;
        case 3: db().exec("DELETE FROM tblSales WHERE InvId = ?", {id}); db().exec("DELETE FROM tblPurchase WHERE InvId = ?", {id}); break;
        case 4:
            // An id already in use is passed over, so no second bill takes it.
            if (!db().scalar("SELECT 1 FROM tblSales WHERE InvId = ?", {id}).isValid())
                db().exec("INSERT INTO tblSales (InvId, InvNo, VchType) VALUES (?, ?, ?)", {id, QString::number(id), kind == "Estimate" ? "Estimate" : "Sales"});
            break;
        case 5:
            if (!db().scalar("SELECT 1 FROM tblStockJournal WHERE VchID = ?", {id}).isValid())
                db().exec("INSERT INTO tblStockJournal (VchID, VchNo, VchType) VALUES (?, ?, ?)", {id, QString::number(id), kind});
            break;
        }
    }
    movement("Repacking", 99);  // every area copies its count
    for (const auto& a : companydb::integrity::Areas())
        EXPECT_EQ(count(a.name), orphans(a)) << a.name.toStdString();
}

TEST_P(IntegrityTest, ACleanCompanyGivesOnlyTheStepTexts)
{
    sdtest::golden::Build(db());
    AppState.gblnBatchCode = false;
    AppState.gintSerialNoMode = 0;
    const maintenance::Diagnosis d = maintenance::StartChecking(db(), false);
    EXPECT_FALSE(d.alarm) << d.lines.join('\n').toStdString();
    EXPECT_EQ(d.lines.first(), "Start checking voucher...");
    EXPECT_EQ(d.lines.last(), "diagnosis finished.");
    // Step 3 is left out when the second argument is false; the run with true further down has it.
    EXPECT_FALSE(d.lines.contains("Step 3 of 10 Item checking StockJournals, opening stock with stock started."));
    EXPECT_TRUE(d.lines.contains("Step 4 of 10 Item checking Min Max dates from stock."));
    EXPECT_FALSE(d.lines.join('\n').contains("is not removed from stock"));

    // No ledger 777 exists, so the debit side points nowhere, and the finding must give the
    // voucher's type and date with the id.
    db().exec("INSERT INTO tblVoucher (TrID, TrType, TrDate, DrLID, CrLID, AmountD) VALUES (9, 'Sales', ?, 777, 1, 5)",
              {QDate(2026, 6, 15)});
    const maintenance::Diagnosis bad = maintenance::StartChecking(db(), true);
    EXPECT_TRUE(bad.alarm);
    EXPECT_TRUE(bad.lines.contains("777 is missing  from ledger master ...Sales - 15/Jun/2026")) << bad.lines.join('\n').toStdString();
    EXPECT_TRUE(bad.lines.contains("Step 3 of 10 Item checking StockJournals, opening stock with stock started."));
}

TEST_P(IntegrityTest, SalesAndMovementsWithoutTheirStock)
{
    db().exec("INSERT INTO tblSales (InvId, InvNo, VchType) VALUES (5, 'A5', 'Sales'), (6, 'A6', 'Petty Sales'), (7, 'A7', 'Sales')");
    // Bill 7 gets its movement, which leaves 5 and 6. They are listed by InvNo, and the petty sale
    // counts as well.
    movement("Sales", 7);
    EXPECT_EQ(maintenance::SalesWithoutStock(db()), QStringList({"A5", "A6"}));
    // Movement 'X' at MRP 1 has no batch until one is made.
    EXPECT_EQ(maintenance::MovementsWithoutBatch(db()), QVector<QStringList>({{"Sales", "01/Jun/2026", "7"}}));
    db().exec("INSERT INTO tblStock (ItemID, BatchCode, BatchUnique, Mrp) VALUES (1, 'X', 'X', 1)");
    EXPECT_TRUE(maintenance::MovementsWithoutBatch(db()).isEmpty());

    // A batch no movement names is listed as unused; the one the movement names (in any case) is not.
    db().exec("INSERT INTO tblStock (ItemID, BatchCode, BatchUnique, Mrp) VALUES (1, 'x', 'x2', 1), (1, 'Y', 'Y', 2), (1, 'X', 'X3', 3)");
    const QString lines = maintenance::StartChecking(db(), false).lines.join('\n');
    // Y has no movement at all, and X at MRP 3 shares the movement's code but not its MRP of 1, so
    // both are unused. The batches at MRP 1 match whether spelt X or x.
    EXPECT_TRUE(lines.contains("Batch@MRP Y@")) << lines.toStdString();
    EXPECT_TRUE(lines.contains(QRegularExpression("Batch@MRP X@3"))) << lines.toStdString();
    EXPECT_FALSE(lines.contains(QRegularExpression("Batch@MRP [Xx]@1"))) << lines.toStdString();
}

SD_DB_TEST_SUITE(IntegrityTest);

}  // namespace
