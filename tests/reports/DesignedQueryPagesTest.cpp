// A designed query's rows are laid out as they are read: the pages the display shows while the
// rest is read are the report's own rows (sub-total rows in place, a group's values on its first
// row only, dates and summed figures written as in the finished report), and a grand total of a
// grouping column, which only the whole report can decide, comes out as when laid out at the end.
#include "core/AppState.h"
#include "core/db/Db.h"
#include "reports/engine/DesignedQuery.h"
#include "support/TestEnv.h"

namespace {

class DesignedQueryPagesTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        if (IsSkipped())
            return;
        AppState.gstrAmountFormat = "#0.00";
        db().execDdl("CREATE TABLE tPaged (ID {INT}, Area {TEXT}, Shop {TEXT}, Amount {FLOAT}, Qty {INT}, Sold {DATE})");
        const struct {
            int id;
            const char* area;
            const char* shop;
            double amount;
            int qty;
            QDate sold;
        } rows[] = {
            {1, "North", "N1", 10, 2, {2026, 5, 1}},  {2, "North", "N1", 20, 1, {2026, 5, 1}},
            {3, "North", "N2", 5.5, 3, {2026, 5, 2}}, {4, "South", "S1", 7, 1, {2026, 5, 2}},
            {5, "South", "S1", 0, 4, {2026, 5, 3}},   {6, "West", "W1", 12.25, 4, {2026, 5, 4}},
            {7, "West", "W2", 3, 5, {2026, 5, 4}},
        };
        for (const auto& r : rows)
            db().exec("INSERT INTO tPaged VALUES (?, ?, ?, ?, ?, ?)", {r.id, r.area, r.shop, r.amount, r.qty, r.sold});
    }
    static reports::DesignedQuery query(const QString& order)
    {
        reports::DesignedQuery q;
        q.sql = "SELECT Area AS \"Area\", Shop AS \"Shop\", Amount AS \"Amount\", Qty AS \"Qty\", Sold AS \"Sold\" FROM tPaged "
                "ORDER BY " + order;
        q.displayName = "Paged";
        q.reportName = "Designed:Paged";
        return q;
    }
    static QString rowText(const reports::ReportTable& t, int r)
    {
        QStringList cells;
        for (int c = 0; c < t.columnCount(); ++c) {
            const reports::CellStyle& s = t.style(r, c);
            cells << QString(s.bold.value_or(false) ? "{b}" : "") + t.text(r, c);
        }
        if (t.row(r).rowData.isValid())
            cells << "[" + t.row(r).rowData.toString() + "]";
        return cells.join(" | ");
    }
};

}  // namespace

SD_DB_TEST_SUITE(DesignedQueryPagesTest);

TEST_P(DesignedQueryPagesTest, EveryPageHandedOnIsTheFinishedReportsRows)
{
    const struct {
        const char* what;
        std::vector<reports::SubTotalLevel> levels;
        const char* numberCols;
        const char* dateCols;
    } cases[] = {
        {"one level", {{"Area", "Amount"}}, "3", "5"},
        {"area then shop", {{"Shop", "Amount"}, {"Area", "Amount,Qty"}}, "3,4", "5"},
        {"a level that only sums", {{"", "Qty"}, {"Area", "Amount"}}, "3,4", ""},
        {"no level", {}, "3", "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reports::DesignedQuery q = query("ID");
        q.levels = c.levels;
        q.numberCols = c.numberCols;
        q.dateCols = c.dateCols;
        QStringList handed;
        int pages = 0;
        const reports::DesignedResult r = reports::FillQueryReport(db(), q, {}, [&](const reports::ReportTable& t, int from) {
            ++pages;
            for (int row = from; row < t.rowCount() - 1; ++row)
                handed << rowText(t, row);
            return true;
        }, 2);
        ASSERT_FALSE(r.failed);
        ASSERT_FALSE(r.skipped);
        EXPECT_GT(pages, 2);
        const reports::ReportTable& t = r.table;
        QStringList shown;
        for (int row = 1; row < t.rowCount() && t.text(row, 0) != "Total:"; ++row)
            shown << rowText(t, row);
        ASSERT_GE(shown.size(), 2);
        shown.removeLast();  // the rule above the totals comes with them
        EXPECT_EQ(handed.join("\n").toStdString(), shown.join("\n").toStdString());
    }

    // The rows themselves, for the two levels: the shop's sub-totals, then the area's sums of them.
    reports::DesignedQuery q = query("ID");
    q.levels = {{"Shop", "Amount"}, {"Area", "Amount,Qty"}};
    q.numberCols = "3,4";
    q.dateCols = "5";
    const reports::ReportTable t = reports::FillQueryReport(db(), q).table;
    QStringList rows;
    for (int row = 1; row < t.rowCount(); ++row)
        rows << rowText(t, row);
    EXPECT_EQ(rows.mid(0, 7).join("\n").toStdString(),
              QStringList({"1 | North | N1 | 10.00 | 2.00 | 01-May-2026", " |  |  | 20.00 | 1.00 | 01-May-2026",
                           " |  |  | {b}30.00 |  |  | [-1]", " |  | N2 | 5.50 | 3.00 | 02-May-2026",
                           " |  |  | {b}5.50 |  |  | [-1]", " |  |  | {b}35.50 | {b}6.00 |  | [-1]",
                           "4 | South | S1 | 7.00 | 1.00 | 02-May-2026"})
                  .join("\n")
                  .toStdString());
    const int total = t.rowCount() - 3;
    EXPECT_EQ(t.text(total, 0), "Total:");
    EXPECT_EQ(t.text(total, 3), "57.75");
    EXPECT_EQ(t.text(total, 4), "20.00");
}

// A column summed by one level and grouping a later one gets a grand total only when no row went on
// with one of its groups there (the column is then marked as grouping): the rows decide, so it is
// settled once all are read.
TEST_P(DesignedQueryPagesTest, AGroupingColumnsGrandTotalDependsOnTheRows)
{
    const struct {
        const char* order;
        const char* total;
        const char* firstQty;
    } cases[] = {
        {"Area DESC, ID", "20.00", "4.00"},  // 4, 5, 1, 4, 2, 1, 3: no group goes on, the column is summed
        {"Qty, ID", "", "1"},                // 1, 1: the second row goes on with the group, the column groups
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        reports::DesignedQuery q = query(c.order);
        q.levels = {{"", "Qty"}, {"Qty", "Amount"}};
        q.numberCols = "4";
        const reports::DesignedResult r = reports::FillQueryReport(db(), q);
        ASSERT_FALSE(r.failed);
        const reports::ReportTable& t = r.table;
        const int total = t.rowCount() - 3;
        ASSERT_EQ(t.text(total, 0), "Total:");
        EXPECT_EQ(t.text(total, 4), c.total);
        EXPECT_EQ(t.text(1, 4), c.firstQty);
    }
}
