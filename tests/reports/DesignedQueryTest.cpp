// A query from the report designer shown as a report: sub-total rows between the groups, the
// group's values on its first row only, grand totals for summed columns, progress with Skip,
// nothing shown for no record, and a statement that writes refused with nothing changed.
#include "Golden.h"

#include "core/AppState.h"
#include "core/db/Db.h"
#include "reports/engine/DesignedQuery.h"
#include "support/TestEnv.h"

namespace {

class DesignedQueryTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        if (IsSkipped())
            return;
        db().execDdl("CREATE TABLE tDesigned (ID {INT}, Area {TEXT}, Item {TEXT}, Amount {FLOAT}, Qty {INT}, Sold {DATE}, "
                     "InvNo {INT})");
        const struct {
            int id;
            const char* area;
            const char* item;
            double amount;
            int qty;
            QDate sold;
        } rows[] = {
            {1, "North", "Rice", 120.5, 2, {2026, 5, 1}}, {2, "North", "Salt", 30, 1, {2026, 5, 2}},
            {3, "South", "Soap", 45.25, 3, {2026, 5, 2}}, {4, "West", "Oil", 210, 1, {2026, 5, 3}},
            {5, "West", "Tea", 99.75, 4, {2026, 5, 4}},
        };
        for (const auto& r : rows)
            db().exec("INSERT INTO tDesigned VALUES (?, ?, ?, ?, ?, ?, ?)", {r.id, r.area, r.item, r.amount, r.qty, r.sold, 1000 + r.id});
    }
    static reports::DesignedQuery byArea()
    {
        reports::DesignedQuery q;
        q.sql = "SELECT Area AS \"Area\", Item AS \"Item\", Amount AS \"Amount\", Qty AS \"Qty\", Sold AS \"Sold\", "
                "InvNo AS \"InvNo\" FROM tDesigned ORDER BY ID";
        q.displayName = "Sales by area";
        q.reportName = "Designed:Sales by area";
        q.levels = {{"Area", "Amount"}};
        q.dateCols = "5";
        q.numberCols = "3,4";
        q.hiddenCols = "InvID,VchtypeID";
        return q;
    }
};

}  // namespace

TEST_P(DesignedQueryTest, GroupsGetSubTotalRowsAndSummedColumnsAGrandTotal)
{
    AppState.gstrAmountFormat = "#0.00";
    QStringList texts;
    const reports::DesignedResult r = reports::FillQueryReport(db(), byArea(), [&](const QString& text, int, int) {
        if (texts.isEmpty() || texts.back() != text)
            texts << text;
        return true;
    });
    ASSERT_FALSE(r.skipped);
    ASSERT_FALSE(r.failed);
    EXPECT_TRUE(msgs().messages.empty());
    const reports::ReportTable& t = r.table;
    // Number 1: the amount's sub-totals after records 2, 3 and 5; "Total:" the five together,
    // and the quantity, listed but summed by no level, no total.
    EXPECT_EQ(t.text(3, 3), "150.50");
    EXPECT_EQ(t.row(3).rowData.toInt(), reports::kSubTotalRow);
    EXPECT_TRUE(t.style(3, 3).bold.value_or(false));
    EXPECT_TRUE(t.style(3, 3).underline.value_or(false));
    EXPECT_EQ(t.text(2, 1), "") << "the group's name on its first row only";
    EXPECT_EQ(t.text(5, 3), "45.25");
    EXPECT_EQ(t.text(8, 3), "309.75");
    EXPECT_EQ(t.text(10, 0), "Total:");
    EXPECT_EQ(t.text(10, 3), "505.50");
    EXPECT_EQ(t.text(10, 4), "");
    EXPECT_EQ(t.column(3).colData.toInt(), reports::kSummedColumn);
    EXPECT_EQ(t.column(1).colData.toInt(), reports::kGroupColumn);
    EXPECT_EQ(t.column(0).width, 0);
    EXPECT_EQ(t.column(6).align, u'<') << "an invoice number is text";
    EXPECT_EQ(t.column(4).align, u'>');
    EXPECT_TRUE(reportstest::MatchesGolden("designed_query_sub_totals", t.toText()));
    EXPECT_EQ(texts.front(), "Loading Data... Please wait");
    EXPECT_TRUE(texts.contains("Loading 5 of 5 records"));
    EXPECT_EQ(texts.back(), "Formatting Data... Please wait");

    // Two levels: by area and then the whole, with its sums row closing everything.
    reports::DesignedQuery two = byArea();
    two.levels.push_back({"", "Qty"});
    two.levels.push_back({"Area", ""});  // no sum: the levels end before it
    const reports::DesignedResult both = reports::FillQueryReport(db(), two);
    EXPECT_EQ(both.table.text(10, 4), "11.00") << "a level without groups still sums for the total";
    EXPECT_EQ(both.table.rowCount(), t.rowCount());
}

TEST_P(DesignedQueryTest, SkipNoRecordAndAWritingStatement)
{
    // Skip while loading: nothing formatted, the window goes.
    int calls = 0;
    const reports::DesignedResult skipped = reports::FillQueryReport(db(), byArea(), [&](const QString& text, int, int) {
        ++calls;
        return !text.startsWith("Loading 2");
    });
    EXPECT_TRUE(skipped.skipped);
    EXPECT_EQ(skipped.table.text(1, 1), "North");
    EXPECT_EQ(skipped.table.column(0).width, 1440) << "no formatting ran";
    // A reader that wants no more rows ends it the same way.
    int pages = 0;
    const reports::DesignedResult abandoned = reports::FillQueryReport(db(), byArea(), {}, [&](const reports::ReportTable&, int) {
        return ++pages < 1;
    }, 2);
    EXPECT_TRUE(abandoned.skipped);
    EXPECT_EQ(abandoned.table.rowCount(), 4) << "two records, the row kept under them and the heading";

    reports::DesignedQuery none = byArea();
    none.sql = "SELECT Area AS \"Area\", Amount AS \"Amount\" FROM tDesigned WHERE ID < 0";
    const reports::DesignedResult empty = reports::FillQueryReport(db(), none);
    EXPECT_FALSE(empty.failed);
    EXPECT_EQ(empty.table.columnCount(), 0);
    EXPECT_EQ(empty.table.rowCount(), 1);
    EXPECT_TRUE(msgs().messages.empty());

    for (const QString& sql : {QString("DELETE FROM tDesigned"), QString("UPDATE tDesigned SET Amount = 0"),
                               QString("SELECT 1; DELETE FROM tDesigned")}) {
        SCOPED_TRACE(sql.toStdString());
        msgs().clear();
        reports::DesignedQuery writing = byArea();
        writing.sql = sql;
        const reports::DesignedResult refused = reports::FillQueryReport(db(), writing);
        EXPECT_TRUE(refused.failed);
        ASSERT_EQ(msgs().messages.size(), 1u);
        EXPECT_EQ(msgs().messages[0].icon, sd::MsgIcon::Information);
        EXPECT_EQ(db().scalar("SELECT SUM(Amount) FROM tDesigned").toDouble(), 505.5);
        if (!sql.contains(';')) {
            EXPECT_TRUE(msgs().saw(sd::Db::readOnlyRefusal()));
        }
    }
}

SD_DB_TEST_SUITE(DesignedQueryTest);

// The record count in the progress text is counted without the query's own order, yet an order
// that limits the rows, one inside brackets and one inside a quoted text count as they stand.
TEST_P(DesignedQueryTest, TheProgressCountsTheRecordsTheQueryReturns)
{
    const struct {
        const char* sql;
        const char* loading;
    } cases[] = {
        {"SELECT Area AS \"Area\", Amount AS \"Amount\" FROM tDesigned ORDER BY Area, ID", "Loading 0 of 5 records"},
        {"SELECT Area AS \"Area\", Amount AS \"Amount\" FROM tDesigned ORDER BY ID LIMIT 2", "Loading 0 of 2 records"},
        {"SELECT Area AS \"Area\" FROM (SELECT Area, ID FROM tDesigned ORDER BY ID LIMIT 3) s ORDER BY Area",
         "Loading 0 of 3 records"},
        {"SELECT Area AS \"Area\" FROM tDesigned WHERE Item <> 'x ORDER BY y' -- ORDER BY (\n ORDER BY ID",
         "Loading 0 of 5 records"},
    };
    for (const auto& c : cases) {
        reports::DesignedQuery q;
        q.sql = c.sql;
        q.reportName = "Designed:Count";
        QStringList texts;
        const reports::DesignedResult r = reports::FillQueryReport(db(), q, [&](const QString& text, int, int) {
            texts << text;
            return true;
        });
        EXPECT_FALSE(r.failed) << c.sql;
        EXPECT_TRUE(texts.contains(c.loading)) << c.sql << "\n" << texts.join("\n").toStdString();
    }
}
