// Re-posting saved vouchers through their kinds' loaders and saves: the books written again as
// the saves wrote them, each voucher a unit of its own or all in the caller's.
#include "books/engine/BooksCheck.h"
#include "core/AppState.h"
#include "core/users/Permission.h"
#include "maintenance/engine/Repost.h"
#include "support/GoldenBooks.h"
#include "support/TestEnv.h"

namespace {

using maintenance::VoucherFamily;
using maintenance::VoucherRef;

class RepostTest : public sdtest::DbTest {
protected:
    // What a user would see of the books: every movement (by its batch key) and posting (by its
    // voucher), without row ids, in one order.
    std::string books()
    {
        QStringList out;
        for (const sd::Row& r : db().rows("SELECT VchType, RefId, ItemID, BatchUnique, QtyIN, QtyOut, MRP FROM tblStockHistory"))
            out << QStringLiteral("M %1 %2 %3 %4 %5 %6 %7")
                       .arg(r.text(0), r.text(1), r.text(2), r.text(3))
                       .arg(r.num(4), 0, 'f', 3)
                       .arg(r.num(5), 0, 'f', 3)
                       .arg(r.num(6), 0, 'f', 2);
        for (const sd::Row& r : db().rows("SELECT TrType, Particulars, DrLID, CrLID, AmountD, AmountC, TrDate FROM tblVoucher"))
            out << QStringLiteral("P %1 %2 %3 %4 %5 %6 %7")
                       .arg(r.text(0), r.text(1), r.text(2), r.text(3))
                       .arg(r.num(4), 0, 'f', 2)
                       .arg(r.num(5), 0, 'f', 2)
                       .arg(r.date(6).toString(Qt::ISODate));
        out.sort();
        return out.join('\n').toStdString();
    }
    // One voucher of each family, as the stock desk's books hold them, with the type its rows carry.
    struct Picked {
        VoucherRef ref;
        QString type;
    };
    QVector<Picked> oneOfEach()
    {
        QVector<Picked> out;
        auto pick = [&](VoucherFamily f, const char* sql) {
            const auto r = db().first(sql);
            EXPECT_TRUE(r) << sql;
            if (r)
                out.push_back({{f, static_cast<qint64>(r->num(0)), QString()}, r->text(1)});
        };
        pick(VoucherFamily::Sales, "SELECT InvId, VchType FROM tblSales WHERE Cancelled = 0 ORDER BY InvId LIMIT 1");
        pick(VoucherFamily::Purchase, "SELECT InvId, VchType FROM tblPurchase ORDER BY InvId LIMIT 1");
        pick(VoucherFamily::Notes, "SELECT VchId, VchType FROM tblNotes WHERE VchType = 'Receipt' ORDER BY VchId LIMIT 1");
        pick(VoucherFamily::StockJournal,
             "SELECT VchID, VchType FROM tblStockJournal WHERE VchType = 'OpeningStock' ORDER BY VchID LIMIT 1");
        return out;
    }
    // Takes a voucher's movements and postings away, as a power cut between statements once did.
    void damage(const Picked& p)
    {
        const int gone = db().exec("DELETE FROM tblStockHistory WHERE VchType = ? AND RefId = ?", {p.type, p.ref.id}) +
                         db().exec("DELETE FROM tblVoucher WHERE TrType = ? AND Particulars = ?", {p.type, QString::number(p.ref.id)});
        EXPECT_GT(gone, 0) << p.type.toStdString();
    }
};

TEST_P(RepostTest, EveryFamilyIsWrittenAgainAsItsSaveWroteIt)
{
    sdtest::golden::BuildStockDesk(db());
    const std::string before = books();
    const QVector<Picked> picked = oneOfEach();
    ASSERT_EQ(picked.size(), 4);
    QVector<VoucherRef> refs;
    for (const Picked& p : picked) {
        damage(p);
        refs << p.ref;
    }
    ASSERT_NE(books(), before);
    // A clerk without the kinds' rights: the console chose the vouchers, the re-post waives them.
    AppState.gblnAdminUser = false;
    AppState.gstrUserName = "CLERK";
    AppState.gstrUserRights = "";
    const auto previous = mdlControlManager::setAuthorisePrompt([](const QString&) { return std::nullopt; });
    msgs().clear();
    const maintenance::RepostRun run = maintenance::RepostVouchers(db(), refs);
    mdlControlManager::setAuthorisePrompt(previous);
    EXPECT_EQ(run.reposted, 4) << run.failed.join('\n').toStdString();
    EXPECT_TRUE(run.failed.isEmpty()) << run.failed.join('\n').toStdString();
    EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    EXPECT_EQ(books(), before);
    const books::BooksCheck check = books::CheckBooks(db());
    EXPECT_TRUE(check.clean()) << check.report().toStdString();
}

TEST_P(RepostTest, AFailedVoucherIsNamedAndTheOthersStillGoThrough)
{
    sdtest::golden::BuildStockDesk(db());
    const std::string before = books();
    const QVector<Picked> picked = oneOfEach();
    ASSERT_EQ(picked.size(), 4);
    damage(picked[0]);
    const maintenance::RepostRun run =
        maintenance::RepostVouchers(db(), {VoucherRef{VoucherFamily::Purchase, 9999, QString()}, picked[0].ref});
    EXPECT_EQ(run.reposted, 1);
    ASSERT_EQ(run.failed.size(), 1);
    EXPECT_TRUE(run.failed[0].startsWith("voucher id 9999: ")) << run.failed[0].toStdString();
    EXPECT_EQ(books(), before);

    int seen = 0;
    const maintenance::RepostRun cancelled = maintenance::RepostVouchers(
        db(), {picked[0].ref, picked[1].ref}, {}, [&](int done, int) { return ++seen, done < 1; });
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_EQ(cancelled.reposted, 1);
}

TEST_P(RepostTest, InTheCallersUnitAFailureRollsBackEverythingBeforeIt)
{
    sdtest::golden::BuildStockDesk(db());
    const std::string before = books();
    const QVector<Picked> picked = oneOfEach();
    ASSERT_EQ(picked.size(), 4);
    const Picked& opening = picked[3];
    {
        sd::Transaction tx(db());
        damage(opening);
        maintenance::RepostOrThrow(db(), opening.ref);
        EXPECT_THROW(maintenance::RepostOrThrow(db(), VoucherRef{VoucherFamily::StockJournal, 9999, "Opening 9999"}),
                     sd::DbError);
        EXPECT_FALSE(db().inTransaction());
    }
    EXPECT_EQ(books(), before);
    {
        sd::Transaction tx(db());
        damage(opening);
        maintenance::RepostOrThrow(db(), opening.ref);
        tx.commit();
    }
    EXPECT_EQ(books(), before);
    EXPECT_TRUE(books::CheckBooks(db()).clean());
}

TEST_P(RepostTest, OneRunOverManyBillsKeepsEachBillsOwnTypeSalesmanAndBooks)
{
    // Bills of several sales types and salesmen, one bill of none, one salesman no longer active
    // (so no longer offered), and purchases: a run reads each type's settings and lists once,
    // every bill still saved with its own salesman, none staying none.
    sdtest::golden::BuildProfit(db());
    db().exec("UPDATE tblEmployeeMaster SET active = 0 WHERE EmpCode = 'MEERA'");
    const auto bills = [&] {
        QStringList out;
        for (const sd::Row& r : db().rows("SELECT s.InvNo, s.VchType, s.SalesManID, e.EmpCode, s.PriceListID, s.BillAmt FROM tblSales s "
                                          "LEFT JOIN tblEmployeeMaster e ON e.EmpID = s.SalesManID ORDER BY s.InvId"))
            out << QStringLiteral("%1 %2 %3 %4 %5 %6").arg(r.text(0), r.text(1), r.text(2), r.text(3), r.text(4)).arg(r.num(5), 0, 'f', 2);
        return out.join('\n').toStdString();
    };
    const std::string beforeBills = bills(), beforeBooks = books();
    for (const char* expected : {"Petty Sales", "Sales Credit", "Sales Cash", "MEERA"})
        ASSERT_NE(beforeBills.find(expected), std::string::npos) << expected;
    QVector<VoucherRef> refs;
    const auto take = [&](VoucherFamily f, const char* sql) {
        for (const sd::Row& r : db().rows(sql)) {
            // A quotation has neither movements nor postings to lose.
            if (r.text(1) != "Quotation")
                damage({{f, static_cast<qint64>(r.num(0)), QString()}, r.text(1)});
            refs << VoucherRef{f, static_cast<qint64>(r.num(0)), QString()};
        }
    };
    // Every re-posted voucher's movements and postings gone, so only the run can bring them back.
    take(VoucherFamily::Sales, "SELECT InvId, VchType FROM tblSales WHERE Cancelled = 0 ORDER BY InvId");
    take(VoucherFamily::Purchase, "SELECT InvId, VchType FROM tblPurchase ORDER BY InvId");
    ASSERT_GE(refs.size(), 10);
    const maintenance::RepostRun run = maintenance::RepostVouchers(db(), refs);
    EXPECT_EQ(run.reposted, refs.size()) << run.failed.join('\n').toStdString();
    EXPECT_EQ(bills(), beforeBills);
    EXPECT_EQ(books(), beforeBooks);
    const books::BooksCheck check = books::CheckBooks(db());
    EXPECT_TRUE(check.clean()) << check.report().toStdString();
}

TEST_P(RepostTest, AVoucherWhoseOldRowsCannotGoIsNamedAndKeptWhole)
{
    // The old rows of a voucher saved again go without the save waiting on each delete, and in a
    // run its new rows go in with the next voucher's first read: a delete or an insert the server
    // refuses must still fail that voucher's unit, name that voucher whether it came first or last,
    // leave it exactly as it was, and let the other go through.
    sdtest::golden::BuildStockDesk(db());
    const QVector<Picked> picked = oneOfEach();
    ASSERT_EQ(picked.size(), 4);
    const Picked &sale = picked[0], &purchase = picked[1];
    const auto rows = [&] {
        QStringList out;
        for (const char* sql : {"SELECT InvId, InvNo, VchType, BillAmt, LedgerId FROM tblSales ORDER BY InvId",
                                "SELECT InvID, slno, ItemId, Qty, rate FROM tblSalesItem ORDER BY InvID, slno",
                                "SELECT InvId, InvNo, VchType, BillAmount, LedgerId FROM tblPurchase ORDER BY InvId",
                                "SELECT InvID, ItemID, Qty, PRate FROM tblPurchaseItem ORDER BY InvID, ItemID, Qty",
                                "SELECT StockID, ItemID, Qty FROM tblStock ORDER BY StockID"})
            for (const sd::Row& r : db().rows(sql)) {
                QStringList cells;
                for (int i = 0; i < r.count(); ++i)
                    cells << r.text(i);
                out << cells.join(u' ');
            }
        return out.join('\n').toStdString() + '\n' + books();
    };
    const std::string before = rows();
    struct Case {
        const Picked* refused;
        const Picked* other;
        const char* table;
        QString when;  // which of the table's rows may not be deleted (inserted)
        const char* event = "DELETE";
        // A movement the save writes alike stays where it is: the voucher's movements are made to
        // differ from what it writes (flagged damaged elsewhere), so that they have to go.
        bool changedElsewhere = false;
    };
    const QString saleId = QString::number(sale.ref.id), purchaseId = QString::number(purchase.ref.id);
    const Case cases[] = {
        {&sale, &purchase, "tblSalesItem", "OLD.InvID = " + saleId},
        {&sale, &purchase, "tblSales", "OLD.InvId = " + saleId},
        {&sale, &purchase, "tblStockHistory", "OLD.VchType = '" + sale.type + "' AND OLD.RefId = " + saleId, "DELETE", true},
        {&sale, &purchase, "tblVoucher", "OLD.TrType = '" + sale.type + "' AND OLD.Particulars = '" + saleId + "'"},
        {&purchase, &sale, "tblPurchaseItem", "OLD.InvID = " + purchaseId},
        {&purchase, &sale, "tblStockHistory", "OLD.VchType = '" + purchase.type + "' AND OLD.RefId = " + purchaseId,
         "DELETE", true},
        {&purchase, &sale, "tblVoucher", "OLD.TrType = '" + purchase.type + "' AND OLD.Particulars = '" + purchaseId + "'"},
        {&sale, &purchase, "tblVoucher", "NEW.TrType = '" + sale.type + "' AND NEW.Particulars = '" + saleId + "'", "INSERT"},
        {&sale, &purchase, "tblSalesItem", "NEW.InvID = " + saleId, "INSERT"},
        {&purchase, &sale, "tblVoucher", "NEW.TrType = '" + purchase.type + "' AND NEW.Particulars = '" + purchaseId + "'", "INSERT"},
    };
    if (db().isPostgres())
        db().execDdl("CREATE FUNCTION fnKeepRows() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION "
                     "'these rows are kept'; END $$");
    for (const Case& c : cases) {
        for (const bool refusedFirst : {true, false}) {
            SCOPED_TRACE(std::string(c.event) + " " + c.table + " of " + c.refused->type.toStdString() +
                         (refusedFirst ? " first" : " last"));
            if (db().isPostgres())
                db().execDdl(QString("CREATE TRIGGER Trig_KeepRows BEFORE %3 ON %1 FOR EACH ROW WHEN (%2) "
                                     "EXECUTE FUNCTION fnKeepRows()")
                                 .arg(c.table, c.when, c.event));
            else
                db().execDdl(QString("CREATE TRIGGER Trig_KeepRows BEFORE %3 ON %1 FOR EACH ROW WHEN %2 "
                                     "BEGIN SELECT RAISE(ABORT, 'these rows are kept'); END")
                                 .arg(c.table, c.when, c.event));
            const auto toggleDamaged = [&] {
                if (c.changedElsewhere)
                    db().exec("UPDATE tblStockHistory SET blnDamaged = 1 - blnDamaged WHERE VchType = ? AND RefId = ?",
                              {c.refused->type, c.refused->ref.id});
            };
            toggleDamaged();
            const maintenance::RepostRun run =
                maintenance::RepostVouchers(db(), refusedFirst ? QVector<VoucherRef>{c.refused->ref, c.other->ref}
                                                               : QVector<VoucherRef>{c.other->ref, c.refused->ref});
            db().execDdl(db().isPostgres() ? QString("DROP TRIGGER Trig_KeepRows ON %1").arg(c.table)
                                           : QString("DROP TRIGGER Trig_KeepRows"));
            toggleDamaged();
            EXPECT_EQ(run.reposted, 1) << run.failed.join('\n').toStdString();
            ASSERT_EQ(run.failed.size(), 1);
            EXPECT_TRUE(run.failed[0].contains("these rows are kept")) << run.failed[0].toStdString();
            const QString number = db().scalar(c.refused == &sale ? "SELECT InvNo FROM tblSales WHERE InvId = ?"
                                                                  : "SELECT InvNo FROM tblPurchase WHERE InvId = ?",
                                               {c.refused->ref.id})
                                       .toString();
            EXPECT_TRUE(run.failed[0].startsWith(c.refused->type + ' ' + number + ": ")) << run.failed[0].toStdString();
            EXPECT_EQ(rows(), before);
        }
    }
    const books::BooksCheck check = books::CheckBooks(db());
    EXPECT_TRUE(check.clean()) << check.report().toStdString();
}

TEST_P(RepostTest, ABillWhoseItemWentIsNamedWithItsLineAndKeptWhole)
{
    // The items of a bill posted again are looked for in the same message as its batch rows, after
    // its old rows went: an item deleted since still names the bill and its line, and leaves it
    // exactly as it was, while the next voucher goes through.
    sdtest::golden::BuildStockDesk(db());
    const QVector<Picked> picked = oneOfEach();
    ASSERT_EQ(picked.size(), 4);
    const Picked &sale = picked[0], &purchase = picked[1];
    const auto line = db().first("SELECT ItemId FROM tblSalesItem WHERE InvID = ? ORDER BY slno LIMIT 1", {sale.ref.id});
    ASSERT_TRUE(line);
    const int lines = db().scalar("SELECT COUNT(*) FROM tblSalesItem WHERE InvID = ?", {sale.ref.id}).toInt();
    db().exec("DELETE FROM tblItemMaster WHERE ItemID = ?", {line->id("ItemId")});
    const std::string before = books();
    const QString number = db().scalar("SELECT InvNo FROM tblSales WHERE InvId = ?", {sale.ref.id}).toString();
    const maintenance::RepostRun run = maintenance::RepostVouchers(db(), {sale.ref, purchase.ref});
    EXPECT_EQ(run.reposted, 1) << run.failed.join('\n').toStdString();
    ASSERT_EQ(run.failed.size(), 1);
    EXPECT_TRUE(run.failed[0].startsWith(sale.type + ' ' + number + ": ")) << run.failed[0].toStdString();
    EXPECT_TRUE(run.failed[0].contains(" on line 1 is no longer in the item master")) << run.failed[0].toStdString();
    EXPECT_EQ(books(), before);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblSalesItem WHERE InvID = ?", {sale.ref.id}).toInt(), lines);
    EXPECT_EQ(db().scalar("SELECT InvNo FROM tblSales WHERE InvId = ?", {sale.ref.id}).toString(), number);
}

SD_DB_TEST_SUITE(RepostTest);

}  // namespace
