// The names the saves give their stock movements are those the stock statements and the item
// month totals count by (companydb/MovementKinds.h): a list that said "SalesReturn" where the
// save writes "Sales Return" would count nothing.
#include "PhysicalStockFixture.h"
#include "RepackingFixture.h"

#include "companydb/MovementKinds.h"
#include "support/GoldenBooks.h"

namespace kindstest {

namespace k = companydb::kinds;

// The kinds' lists that name a movement kind, by the class of the totals they belong to.
QStringList classesOf(const QString& written)
{
    QStringList found;
    for (const k::MovementClass& c : k::movementClasses())
        if (c.kinds->contains(written, Qt::CaseInsensitive))
            found << QString::fromLatin1(c.column);
    if (k::kOpeningStock.contains(written, Qt::CaseInsensitive))
        found << QStringLiteral("OpeningStock");
    return found;
}

QString lastWritten(sd::Db& db)
{
    return db.scalar("SELECT VchType FROM tblStockHistory WHERE StockHisId = (SELECT MAX(StockHisId) FROM tblStockHistory)")
        .toString();
}

class StockVoucherKindsTest : public stocktest::CountDbTest {};
SD_DB_TEST_SUITE(StockVoucherKindsTest);

TEST_P(StockVoucherKindsTest, EachStockVoucherNamesItsMovementsAsTheListsCountThem)
{
    using namespace stock;
    const struct {
        int mode;
        const char *in, *out, *kind;
    } cases[] = {
        {ModeStockAdjustment, "5", "", "Adjustment"}, {ModeReceiptNote, "5", "", "ReceiptNote"},
        {ModeDeliveryNote, "", "1", "DeliveryNote"},  {ModeSalesReturn, "2", "", "SalesReturn"},
        {ModePurchaseReturn, "", "1", "PurchaseReturn"}, {ModeOpeningStock, "3", "", "OpeningStock"},
    };
    for (const auto& c : cases) {
        useMode(c.mode);
        if (hasParty(c.mode)) {
            v.PartyID = 200;
            v.Party = "PARTY A";
        }
        typeLine(v, {1, c.in, c.out, "40"});
        ASSERT_EQ(save(), StockJournalSave::Result::Saved) << msgs().last().toStdString();
        EXPECT_EQ(classesOf(lastWritten(db())), QStringList{c.kind}) << lastWritten(db()).toStdString();
    }
    newCount();
    lines().ItemChosen(1, 1);
    lines().SetActual(1, "1");
    ASSERT_EQ(saveCount(), voucher::SaveResult::Saved) << msgs().last().toStdString();
    EXPECT_EQ(classesOf(lastWritten(db())), QStringList{"Adjustment"}) << lastWritten(db()).toStdString();
}

class RepackingKindsTest : public repacktest::RepackingDbTest {};
SD_DB_TEST_SUITE(RepackingKindsTest);

TEST_P(RepackingKindsTest, ARepackingNamesItsMovementsAsAnAdjustment)
{
    stockRawMaterials();
    EXPECT_EQ(classesOf(lastWritten(db())), QStringList{"Adjustment"}) << lastWritten(db()).toStdString();
}

class BillKindsTest : public sdtest::DbTest {};
SD_DB_TEST_SUITE(BillKindsTest);

// The golden books' purchases and sales of several kinds (a petty sale among them).
TEST_P(BillKindsTest, SalesAndPurchasesNameTheirMovementsAsTheListsCountThem)
{
    sdtest::golden::Build(db());
    QStringList classes;
    for (const auto& r : db().rows("SELECT DISTINCT VchType FROM tblStockHistory")) {
        const QStringList found = classesOf(r.text("VchType"));
        EXPECT_EQ(found.size(), 1) << r.text("VchType").toStdString();
        classes += found;
    }
    classes.removeDuplicates();
    classes.sort();
    EXPECT_EQ(classes, (QStringList{"PettySales", "Purchase", "Sales"}));
}

}  // namespace kindstest
