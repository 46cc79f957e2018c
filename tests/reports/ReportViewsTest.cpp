// The report table and the views the report designer reads, over bills written by the saves:
// one head row and a row per line, quotations apart, the cancelled flag, a stock row per batch
// with its own stock, and the table's final shape with the defaults older rows read.
#include "books/Stock.h"
#include "companydb/ReportViews.h"
#include "core/AppState.h"
#include "support/GoldenBooks.h"
#include "support/TestEnv.h"

namespace {

class ReportViewsTest : public sdtest::DbTest {
protected:
    QVariant count(const QString& sql, const sd::Params& p = {}) { return db().scalar(sql, p); }
};

}  // namespace

TEST_P(ReportViewsTest, HeadAndLineViewsFollowTheBills)
{
    sdtest::golden::Build(db());
    sdtest::golden::SaveCashSale(db(), QDate(2026, 6, 26), {{"SOAP", "1"}, {"RICE", "2"}, {"TEA", "3"}, {"SOAP", "4"}});
    const qint64 bill = db().scalar("SELECT MAX(InvId) FROM tblSales").toLongLong();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Sales WHERE InvId = ?", {bill}).toInt(), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SalesItem WHERE InvId = ?", {bill}).toInt(), 4);
    EXPECT_DOUBLE_EQ(count("SELECT SUM(Qty) FROM SalesItem WHERE InvId = ?", {bill}).toDouble(), 10);

    // Every bill of the sales kinds is in Sales once (the golden books hold other kinds too);
    // quotations only in Quotation.
    const int sales = count("SELECT COUNT(*) FROM tblSales WHERE VchType IN ('Sales', 'PettySales', 'Petty Sales', "
                            "'POS Billing')")
                          .toInt();
    ASSERT_GT(sales, 1);
    const int quotations = count("SELECT COUNT(*) FROM tblSales WHERE VchType IN ('Quotation', 'Estimate')").toInt();
    ASSERT_GT(quotations, 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Sales").toInt(), sales);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Quotation").toInt(), quotations);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Sales s JOIN tblSales b ON b.InvId = s.InvId "
                    "WHERE b.VchType IN ('Quotation', 'Estimate')")
                  .toInt(),
              0);
    // The cancelled bill shows its flag; purchases never do.
    const int cancelled = count("SELECT COUNT(*) FROM tblSales WHERE Cancelled = 1").toInt();
    ASSERT_GT(cancelled, 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Sales WHERE Cancelled = 1").toInt(), cancelled);
    EXPECT_GT(count("SELECT COUNT(*) FROM Purchase").toInt(), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Purchase WHERE Cancelled <> 0").toInt(), 0);
    // Each posting row of the journal is one row of Accounts, named by its two ledgers.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Accounts").toInt(), count("SELECT COUNT(*) FROM tblVoucher").toInt());
}

TEST_P(ReportViewsTest, StockShowsABatchRowEachWithItsOwnStock)
{
    db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Prate, Srate, MRP, ActiveStatus) "
              "VALUES (1, 'OIL', 'Oil', 50, 60, 70, 1)");
    const struct {
        const char* code;
        double qty, prate;
    } batches[] = {{"B1", 3, 40}, {"B2", 5, 45}, {"B3", 7, 48}};
    AppState.gblnBatchCode = true;
    {
        sd::Transaction tx(db());
        int ref = 1;
        for (const auto& b : batches) {
            StockItemClass l;
            l.ItemID = 1;
            l.BatchCode = b.code;
            l.Qty = b.qty;
            l.PRate = l.CRate = b.prate;
            l.SRate = 60;
            l.MRP = 70;
            l.VchNo = "P1";
            mdlStock::PostStockEntry(db(), "Purchase", mdlStock::StockIn, ref++, QString(), l, QDate(2026, 4, 1), true,
                                     false, true, false);
        }
        tx.commit();
    }
    companydb::CreateReportViews(db());
    const QVector<sd::Row> rows = db().rows("SELECT BatchCode, QOH, Prate, Value FROM Stock ORDER BY BatchCode");
    ASSERT_EQ(rows.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i].text(0), batches[i].code);
        EXPECT_DOUBLE_EQ(rows[i].num(1), batches[i].qty);
        EXPECT_DOUBLE_EQ(rows[i].num(2), batches[i].prate);
        EXPECT_DOUBLE_EQ(rows[i].num(3), 15 * batches[i].prate) << "the whole item's stock at the batch's rate";
    }
    // Without batch codes every row carries the item's own rates and its whole stock.
    AppState.gblnBatchCode = false;
    companydb::CreateReportViews(db());
    for (const sd::Row& r : db().rows("SELECT QOH, Prate, Value FROM Stock")) {
        EXPECT_DOUBLE_EQ(r.num(0), 15);
        EXPECT_DOUBLE_EQ(r.num(1), 50);
        EXPECT_DOUBLE_EQ(r.num(2), 750);
    }
}

TEST_P(ReportViewsTest, TheTableEndsInItsFinalShapeAndOlderRowsReadTheirDefaults)
{
    // A row as an older program wrote it: the later columns Null.
    db().exec("INSERT INTO tblReports (ReportID, ReportName, ReportType) VALUES (1, 'Old one', 'Sales')");
    db().exec("UPDATE tblReports SET SUBTOTAL = NULL, ConditionField = NULL, SubGroupingMode = NULL, GroupingFields = NULL, "
              "CustomGroupingFields = NULL, blnDistinct = NULL, blnShowDeactiveItems = NULL");
    const QVector<sd::Row> before = db().rows("SELECT * FROM Sales ORDER BY InvId");
    companydb::AddReportDDL(db());
    companydb::CreateReportViews(db());  // run again: nothing changes, nothing fails
    const sd::Row r = *db().first("SELECT * FROM tblReports");
    EXPECT_EQ(r.count(), 19);
    EXPECT_EQ(r.integer("SubGroupingMode"), 2);
    EXPECT_EQ(r.integer("blnDistinct"), 0);
    EXPECT_EQ(r.integer("blnShowDeactiveItems"), 0);
    for (const char* c : {"SUBTOTAL", "ConditionField", "GroupingFields", "CustomGroupingFields"}) {
        EXPECT_FALSE(r.isNull(c)) << c;
        EXPECT_EQ(r.text(c), "") << c;
    }
    EXPECT_EQ(db().rows("SELECT * FROM Sales ORDER BY InvId").size(), before.size());
    for (const QString& v : companydb::ReportViewNames())
        EXPECT_TRUE(db().tableExists(v)) << v.toStdString();
    // Two reports cannot share a name.
    try {
        db().exec("INSERT INTO tblReports (ReportID, ReportName, ReportType) VALUES (2, 'Old one', 'Sales')");
        ADD_FAILURE() << "a second report of the same name was taken";
    } catch (const sd::DbError& e) {
        EXPECT_TRUE(e.isUniqueViolation());
    }
}

SD_DB_TEST_SUITE(ReportViewsTest);
