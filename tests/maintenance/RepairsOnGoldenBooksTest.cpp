// Every console repair run on the golden books as a technician would run them: on the books as
// the saves left them, again after every voucher was posted again, and on books damaged the way
// a repair is for. A repair changes only what it says it mends, says what it changed, and a
// repair that finds nothing changes nothing; the books check stays clean throughout.
#include "books/engine/BooksCheck.h"
#include "maintenance/engine/AccountsRepairs.h"
#include "maintenance/engine/BatchRepairs.h"
#include "maintenance/engine/DuplicateBatches.h"
#include "maintenance/engine/OpeningStockRepairs.h"
#include "support/GoldenBooks.h"
#include "RepairFixture.h"

#include <functional>

namespace {

using maintenance::RepairResult;
using maintenance::StockRepair;

// The books a repair may touch, as a user would compare them: the batches, movements and postings
// row by row, every column but the ids and marks a rewrite draws afresh, rows in one order; the
// vouchers by their count.
const char* const kRows[] = {"tblStock", "tblStockHistory", "tblVoucher"};
// For these tables a difference shows only when rows are added or lost, not when a figure within a
// row changes.
const char* const kCounted[] = {"tblSales", "tblSalesItem", "tblPurchase", "tblPurchaseItem", "tblNotes", "tblStockJournal",
                                "tblStockJournalDetail"};
// Names are lowered first, so the test does not depend on how a database spells its columns.
// StockID and RefId are not in the list and stay part of the comparison.
bool drawnId(const QString& column)
{
    const QString c = column.toLower();
    return c == u"stockhisid" || c == u"mainid" || c == u"trid" || c.startsWith(u"guid");
}

struct Repair {
    const char* caption;
    std::function<RepairResult(sd::Db&)> run;
};

class RepairsOnGoldenBooksTest : public sdtest::RepairTest {
protected:
    // Writes each row as name=value cells joined by bars, such as "itemid=5|qty=2", so that two
    // pictures compare as plain text lists. A NULL is spelled out to keep it apart from an empty
    // text.
    QStringList rowsOf(const QString& table)
    {
        QStringList out;
        for (const sd::Row& r : db().rows("SELECT * FROM " + table)) {
            QStringList cells;
            for (int i = 0; i < r.count(); ++i)
                if (!drawnId(r.name(i)))
                    cells << r.name(i).toLower() + '=' + (r.isNull(i) ? QStringLiteral("NULL") : r.text(i));
            out << cells.join('|');
        }
        // The SELECT gives no order, and a row written again may come back at another place;
        // without the sort equal books could compare as different.
        out.sort();
        return out;
    }
    // Keyed by table name. A counted table gets a list of one entry, its count, so one map
    // comparison covers both kinds.
    QMap<QString, QStringList> books()
    {
        QMap<QString, QStringList> out;
        for (const char* t : kRows)
            out.insert(t, rowsOf(t));
        for (const char* t : kCounted)
            out.insert(t, {db().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + t).toString()});
        return out;
    }
    // What changed between two looks at the books, a line a row ("- tblStock: ..." / "+ ...").
    static std::string diff(const QMap<QString, QStringList>& a, const QMap<QString, QStringList>& b)
    {
        QStringList out;
        // Walking the first map's keys is enough, as both maps come from books() and hold the same
        // tables.
        for (auto it = a.cbegin(); it != a.cend(); ++it) {
            const QStringList& after = b.value(it.key());
            // This looks for presence, not number: if one of two identical rows went, no line
            // would appear. The callers therefore decide by comparing the maps and use this text
            // only as the message.
            for (const QString& r : it.value())
                if (!after.contains(r))
                    out << "- " + it.key() + ": " + r;
            for (const QString& r : after)
                if (!it.value().contains(r))
                    out << "+ " + it.key() + ": " + r;
        }
        // Twelve lines at most, so that a repair gone wide does not flood the test's output.
        return out.mid(0, 12).join('\n').toStdString();
    }
    void expectClean(const char* when)
    {
        const books::BooksCheck c = books::CheckBooks(db());
        EXPECT_TRUE(c.clean()) << when << '\n' << c.report().toStdString();
    }
    static QString told(const RepairResult& r) { return r.told(QStringLiteral("Done")); }

    // The repairs that find nothing to mend on books the saves wrote: each must leave them as they are.
    QVector<Repair> findingNothing()
    {
        // The kind of repair is captured by value because the returned function is called after
        // this one has ended.
        auto stock = [](StockRepair w) { return [w](sd::Db& d) { return maintenance::RunStockRepair(d, w); }; };
        return {
            {"Remove Stock history values not in sales", stock(StockRepair::MovementsOfMissingSales)},
            {"Clear error in physical stock", stock(StockRepair::PhysicalStockErrors)},
            {"Delete unused Stock Batches", stock(StockRepair::UnusedBatches)},
            {"Find and Patch Duplicate Batches (items)", maintenance::PatchSharedBatchCodes},
            {"Find and Patch Duplicate Batches", maintenance::PatchDuplicateBatches},
            {"Missing stock", [](sd::Db& d) { return maintenance::RecreateMissingStock(d); }},
            {"Fix Lost Sales from StockHistory", [](sd::Db& d) { return maintenance::FixLostSales(d); }},
            {"fix Voucher (recept credit note)", maintenance::FixNoteVouchers},
            {"Update Migrated", [](sd::Db& d) { return maintenance::RepostMigrated(d); }},
            {"Cust Card Patch", [](sd::Db& d) { return maintenance::CustCardPatch(d); }},
            {"Recreate Opening Stock", maintenance::RecreateOpeningStock},
            {"RecreateOPStockVoucher", maintenance::RecreateOpeningVoucher},
        };
    }
    // Each repair must succeed, report no change and leave the books equal. The report and the
    // books are checked apart, so a silent change fails as surely as a claimed one.
    void runFindingNothing(const char* when)
    {
        for (const Repair& rep : findingNothing()) {
            SCOPED_TRACE(std::string(when) + ": " + rep.caption);
            // Taken anew for each repair, so a difference is laid to the repair that made it and
            // not to one before it.
            const auto before = books();
            const RepairResult r = rep.run(db());
            EXPECT_TRUE(r.ok()) << told(r).toStdString();
            EXPECT_TRUE(r.changes.isEmpty()) << told(r).toStdString();
            EXPECT_TRUE(books() == before) << diff(before, books());
        }
        expectClean(when);
    }
};

TEST_P(RepairsOnGoldenBooksTest, RepairsChangeOnlyWhatTheyMendBeforeAndAfterAFullRepost)
{
    sdtest::golden::Build(db());
    expectClean("as saved");
    const auto saved = books();
    // The total must be above zero, or the comparison at the end could hold on books without any
    // stock.
    const qint64 stockHeld = db().scalar("SELECT SUM(Qty) FROM tblStock").toLongLong();
    ASSERT_GT(stockHeld, 0);

    runFindingNothing("as saved");

    // Every voucher posted again through its save: the rows it rewrites are as the save wrote them.
    const RepairResult all = maintenance::RepostEveryVoucher(db());
    // Stops the test here, as the comparisons below mean nothing after a re-post that failed.
    ASSERT_TRUE(all.ok()) << told(all).toStdString();
    EXPECT_TRUE(all.changes.join('\n').contains("vouchers posted again: ")) << told(all).toStdString();
    // The re-post draws new row ids; equality holds because drawnId() leaves those columns out.
    EXPECT_TRUE(books() == saved) << diff(saved, books());
    expectClean("after the re-post");

    // The same repairs again, now over rows written by the re-post: a difference the comparison
    // leaves out could still make a repair find something to mend.
    runFindingNothing("after the re-post");
    EXPECT_EQ(db().scalar("SELECT SUM(Qty) FROM tblStock").toLongLong(), stockHeld);
    EXPECT_TRUE(books() == saved) << diff(saved, books());
}

TEST_P(RepairsOnGoldenBooksTest, EachRepairMendsTheDamageItIsForAndSaysSo)
{
    sdtest::golden::Build(db());
    const auto saved = books();
    const qint64 soap = sdtest::golden::kSoap;
    const QDate day(2026, 5, 1);
    // The damage is done only when the loop reaches the case, not while the table is built.
    struct Case {
        const char* caption;
        std::function<void()> damage;
        std::function<RepairResult(sd::Db&)> run;
        const char* says;  // a line of what it tells
    };
    // The cases share one set of books. Each must end on the saved picture, which is where the
    // next one's damage starts from.
    const Case cases[] = {
        {"Remove Stock history values not in sales",
         [&] {
             // A sales movement for bill 9999, which the books do not hold. Both quantities are 0,
             // so it moves no stock. The SELECT adds one row for each batch of the item, and the
             // expected "1 rows" relies on there being one batch.
             db().exec("INSERT INTO tblStockHistory (VchDate, VchType, RefId, ItemID, QtyIN, QtyOut, BatchCode, BatchUnique, "
                       "MRP) SELECT ?, 'Sales', 9999, ItemID, 0, 0, BatchCode, BatchUnique, Mrp FROM tblStock WHERE ItemID = ?",
                       {day, soap});
         },
         [](sd::Db& d) { return maintenance::RunStockRepair(d, StockRepair::MovementsOfMissingSales); },
         "sales movements without their bill removed: 1 rows"},
        {"Clear error in physical stock",
         [&] {
             // The same movement under the physical stock type, so that it falls to the other
             // repair.
             db().exec("INSERT INTO tblStockHistory (VchDate, VchType, RefId, ItemID, QtyIN, QtyOut, BatchCode, BatchUnique, "
                       "MRP) SELECT ?, 'PhysicalStock', 9999, ItemID, 0, 0, BatchCode, BatchUnique, Mrp FROM tblStock WHERE "
                       "ItemID = ?",
                       {day, soap});
         },
         [](sd::Db& d) { return maintenance::RunStockRepair(d, StockRepair::PhysicalStockErrors); },
         "physical stock movements without their voucher removed: 1 rows"},
        {"Delete unused Stock Batches",
         [&] {
             // A batch with no quantity, under a code that no movement uses.
             db().exec("INSERT INTO tblStock (StockID, ItemID, BatchCode, BAtch, BatchUnique, Mrp, Qty) VALUES (9999, ?, "
                       "'NOWHERE', 'NOWHERE', 'NOWHERE', 1, 0)",
                       {soap});
         },
         [](sd::Db& d) { return maintenance::RunStockRepair(d, StockRepair::UnusedBatches); }, "unused batches removed: 1 rows"},
        {"Fix Lost Sales from StockHistory",
         [&] {
             // Only the movements of the first sales bill not cancelled are taken. The bill itself
             // stays, so the repair can post it again and bring the same rows back.
             db().exec("DELETE FROM tblStockHistory WHERE VchType = 'Sales' AND RefId = (SELECT MIN(InvId) FROM tblSales WHERE "
                       "VchType = 'Sales' AND Cancelled = 0)");
         },
         [](sd::Db& d) { return maintenance::FixLostSales(d); }, "vouchers posted again: 1"},
        {"fix Voucher (recept credit note)",
         [&] {
             // Both halves of a receipt of 10 between ledgers 3 and 601. Particulars carries the
             // voucher's id, and no voucher 9999 stands behind them.
             db().exec("INSERT INTO tblVoucher (TrID, TrType, TrDate, DrLID, CrLID, Particulars, Narration, AmountD, AmountC) "
                       "VALUES (1, 'Receipt', ?, 3, 601, '9999', '9999', 10, 0), (1, 'Receipt', ?, 601, 3, '9999', '9999', 0, 10)",
                       {day, day});
         },
         maintenance::FixNoteVouchers, "postings without their voucher removed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        c.damage();
        // An insert that selects no row, or a delete that matches none, raises no error; without
        // this check the case could end on the saved books with nothing mended.
        ASSERT_FALSE(books() == saved) << "the damage shows";
        const RepairResult r = c.run(db());
        EXPECT_TRUE(r.ok()) << told(r).toStdString();
        EXPECT_TRUE(told(r).contains(c.says)) << told(r).toStdString();
        // Back to the saved picture exactly: the damage is gone and nothing else went with it.
        EXPECT_TRUE(books() == saved) << diff(saved, books());
    }
    expectClean("after the repairs");
}

SD_DB_TEST_SUITE(RepairsOnGoldenBooksTest);

}  // namespace
