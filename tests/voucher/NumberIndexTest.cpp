#include "books/engine/AccountsVoucher.h"
#include "support/TestEnv.h"
#include "voucher/RunningNumber.h"

#include <gtest/gtest.h>

using namespace voucher;

class NumberIndexTest : public sdtest::DbTest {
protected:
    // The plan of a read, as one text: how the engine finds its rows.
    QString plan(const QString& sql, const sd::Params& params)
    {
        sd::Transaction tx(db());
        QString read = sql;
        sd::Params bound = params;
        if (isPostgres()) {
            db().exec("SET LOCAL enable_seqscan = off");  // tables this small would be read whole anyway
            // The server explains no prepared statement: the values go in as they would be bound.
            for (const QVariant& v : std::as_const(params))
                read.replace(read.indexOf(u'?'), 1, u'\'' + v.toString() + u'\'');
            bound.clear();
        }
        QStringList lines;
        for (const sd::Row& r : db().rows((isPostgres() ? "EXPLAIN " : "EXPLAIN QUERY PLAN ") + read, bound))
            lines << r.value(r.count() - 1).toString();
        return lines.join(u'\n');
    }
};
SD_DB_TEST_SUITE(NumberIndexTest);

// A save reads the type's highest number under the number's lock, and an accounts voucher's lines
// find their ledgers by the text the list shows: both from an index, never from every voucher of
// the type or every ledger, which would make each save slower as the books grow.
TEST_P(NumberIndexTest, TheTypesHighestNumberAndALinesLedgerAreReadFromTheirIndexes)
{
    struct Case {
        QString sql;
        sd::Params params;
        QString index;  // the index that must be read (any, when empty)
    } cases[] = {
        {"SELECT COALESCE(" + RunningNumber::highestSql(kSalesNumbers) + ", 0)", {"Sales"}, ""},
        {"SELECT COALESCE(" + RunningNumber::highestSql(kPurchaseNumbers) + ", 0)", {"Purchase"}, ""},
        {"SELECT COALESCE(" + RunningNumber::highestSql(kOrderNumbers) + ", 0)", {"Sales Order"}, ""},
        {"SELECT COALESCE(" + RunningNumber::highestSql(kAccountsNumbers) + ", 0)", {"Payment"}, ""},
        // A table that is one series (service receipts): its highest id from the end of its key.
        {"SELECT COALESCE(" + RunningNumber::highestSql({"tblService", "VchId", "VchNo", "VchId", nullptr, false}) + ", 0)",
         {},
         ""},
        {QString("SELECT LID FROM tblLedger WHERE %1 IN (?, ?)").arg(books::kListedLedgerText), {"CASH", "BANK"},
         "IX_tblLedger_ListedText"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql.toStdString());
        const QString p = plan(c.sql, c.params);
        EXPECT_TRUE(p.contains(c.index.isEmpty() ? QStringLiteral("INDEX") : c.index, Qt::CaseInsensitive)) << p.toStdString();
        // Read in the index's order: nothing sorted, nothing scanned whole.
        for (const char* whole : {"TEMP B-TREE", "Sort", "Seq Scan", "SCAN tbl"})
            EXPECT_FALSE(p.contains(QLatin1String(whole))) << p.toStdString();
    }
}
