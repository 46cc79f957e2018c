// The report designer's query: the field list of a type's views, the select, from, group by and
// order by parts, the checks of the field grid, and the filters as the report display shows them.
#include "Golden.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "reports/engine/DesignedQuery.h"
#include "reports/engine/designer/ReportDesign.h"
#include "support/GoldenBooks.h"
#include "support/TestEnv.h"

using namespace reports::designer;

namespace {

// Ticks fields of a type's field list and checks both the SQL text made from them and the rows it
// brings back. A definition starts from ReadFieldList, row and computed change its fields,
// BuildQuery turns it into select, from, group by and order by, and ShowQuery adds the join, the
// filters and the heading before FillQueryReport runs it. ValidateFields stands beside that path
// as the grid's own check. Tests that compare formats or amounts first set
// AppState.gstrAmountFormat, which is global; those that need bills write them with februaryBills
// or the golden books.
class ReportQueryBuilderTest : public sdtest::DbTest {
protected:
    // Reads the fields anew on each call, so ticks set by one case do not reach the next.
    Definition definition(const QString& type)
    {
        Definition d;
        d.type = type;
        d.name = d.heading = "Daily takings";
        d.rows = ReadFieldList(db(), type);
        return d;
    }
    // The reference points into d.rows, so it must not be kept across a push_back or insert there.
    // The name is matched whatever its case.
    static FieldRow& row(Definition& d, const QString& field)
    {
        for (FieldRow& r : d.rows)
            if (r.field.compare(field, Qt::CaseInsensitive) == 0)
                return r;
        throw std::runtime_error(("no field " + field).toStdString());
    }
    // The blank last row made a computed field, and a new blank row after it.
    static FieldRow& computed(Definition& d, const QString& expression, const QString& display)
    {
        // Counts on the last row being the blank one that ReadFieldList ends with; a field set
        // there instead would be overwritten.
        FieldRow& r = d.rows.back();
        r.field = expression;
        r.display = display;
        r.view = true;
        // Taken before the new blank row goes in: with 50 rows the number is -50, and a second
        // computed field would get -51, so the numbers stay apart and below those of the views'
        // columns.
        r.rowNumber = -static_cast<int>(d.rows.size());
        r.dataType = kNumeric;
        r.format = kComputedFormat;
        r.alignment = "right";
        d.rows.push_back(FieldRow{});
        // The push_back may have moved the rows, leaving r dangling, so the row is found again as
        // the last but one.
        return d.rows[d.rows.size() - 2];
    }
    // Bills of February and one of March, two parties, written as the bills' tables hold them.
    void februaryBills()
    {
        // The one item, with id 1, which the lines below carry and the item lookup must return.
        db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName) VALUES (1, 'SOAP', 'Soap')");
        // Bills 1 and 5 share day and party, so grouped they make one record of 100 + 25 = 125.
        // Bill 4 is the one outside February, bill 3 the one of another party, and the quote in
        // D'SOUZA would break a statement that pasted it in unescaped.
        const struct {
            int id;
            QDate day;
            const char* party;
            double amount;
        } bills[] = {{1, {2027, 2, 5}, "D'SOUZA", 100}, {2, {2027, 2, 10}, "D'SOUZA", 50}, {3, {2027, 2, 12}, "RAVI", 70},
                     {4, {2027, 3, 2}, "D'SOUZA", 30}, {5, {2027, 2, 5}, "D'SOUZA", 25}};
        for (const auto& b : bills) {
            db().exec("INSERT INTO tblSales (InvId, InvNo, InvDate, VchType, Party, BillAmt, Cancelled) "
                      "VALUES (?, ?, ?, 'Sales', ?, ?, 0)",
                      {b.id, QString::number(b.id), b.day, b.party, b.amount});
            db().exec("INSERT INTO tblSalesItem (GuidSaleItem, InvID, ItemId, Qty, Amount) VALUES (?, ?, 1, 1, ?)",
                      {QString("g%1").arg(b.id), b.id, b.amount});
        }
    }
    // Date, party and the summed bill amount, the date and party as filters.
    Definition dailyTakings()
    {
        Definition d = definition("Sales");
        row(d, "VchDate").view = row(d, "VchDate").input = row(d, "VchDate").sort = true;
        row(d, "Party").view = row(d, "Party").input = row(d, "Party").sort = true;
        row(d, "BillAmt").view = true;
        row(d, "BillAmt").function = "Sum";
        return d;
    }
    // Column 0 is the serial number, so for dailyTakings 1 is the date, 2 the party and 3 the
    // amount. Row 0 is the heading.
    static QStringList column(const reports::ReportTable& t, int c)
    {
        QStringList out;
        // The records: those numbered in the serial column (not the rules and totals under them).
        for (int r = 1; r < t.rowCount(); ++r)
            if (t.text(r, 0).toInt() > 0)
                out << t.text(r, c);
        return out;
    }
};

}  // namespace

TEST_P(ReportQueryBuilderTest, TheFieldListHoldsTheHeadViewThenTheLineViewWithoutKeys)
{
    // Set before the fields are read, since the format they carry is taken from it.
    AppState.gstrAmountFormat = "#0.00";
    const std::vector<FieldRow> rows = ReadFieldList(db(), "Sales");
    ASSERT_GT(rows.size(), 40u);
    EXPECT_EQ(rows.front().field, "InvNo");
    EXPECT_EQ(rows.front().rowNumber, 2) << "numbered by its place among the views' columns, the key counted";
    EXPECT_TRUE(rows.back().empty());
    EXPECT_EQ(rows.back().rowNumber, 0);
    bool sawLine = false;
    for (const FieldRow& r : rows) {
        EXPECT_NE(r.field.toUpper(), "INVID");
        // sawLine turns true at the first line field and stays so; a head field met later then
        // fails. The blank last row belongs to neither view and is passed over.
        if (r.table == "SalesItem")
            sawLine = true;
        else if (!r.empty())
            EXPECT_FALSE(sawLine) << "a head field after the line fields: " << r.field.toStdString();
    }
    EXPECT_TRUE(sawLine);
    // Compared exactly, the case of Left and right included. A date carries the amount format too.
    const struct {
        const char* field;
        const char* type;
        const char* alignment;
        const char* format;
    } kinds[] = {{"InvNo", "Text", "Left", ""}, {"VchDate", "Date", "Left", "#0.00"}, {"Party", "Text", "Left", ""},
                 {"BillAmt", "Numeric", "right", "#0.00"}, {"ItemName", "Text", "Left", ""}, {"Qty", "Numeric", "right", "#0.00"}};
    for (const auto& k : kinds) {
        const auto it = std::find_if(rows.begin(), rows.end(), [&](const FieldRow& r) { return r.field == k.field; });
        ASSERT_NE(it, rows.end()) << k.field;
        EXPECT_EQ(it->dataType, k.type) << k.field;
        EXPECT_EQ(it->alignment, k.alignment) << k.field;
        EXPECT_EQ(it->format, k.format) << k.field;
        EXPECT_EQ(it->function, "None");
    }
    // A one-view type reads its one view; a missing view is the engine's error.
    EXPECT_EQ(ReadFieldList(db(), "Accounts").front().field, "VchDate");
    EXPECT_THROW(ReadFieldList(db(), "Estimate"), sd::DbError);
}

TEST_P(ReportQueryBuilderTest, QueryPartsFollowTheTicks)
{
    struct Tick {
        const char* field;
        bool view, input, sort;
        const char* function;
    };
    // The texts are compared blank for blank: without Distinct two blanks follow Select, and three
    // end the from part. PurchaseItem joins the from part when a line field is viewed, filtered or
    // sorted, even if it is not selected. One Sum brings the remaining viewed columns into the
    // group by.
    const struct {
        const char* name;
        std::vector<Tick> ticks;
        bool distinct;
        const char* select;
        const char* from;
        const char* groupBy;
        const char* orderBy;
    } cases[] = {
        {"master fields only", {{"Party", true, false, false, "None"}, {"BillAmount", true, false, true, "None"}}, false,
         " Select  MasterTable.Party as \"PARTY\",MasterTable.BillAmount as \"BILLAMOUNT\"", " from Purchase as MasterTable   ", "",
         " Order by BillAmount"},
        {"a line field viewed", {{"Party", true, false, false, "None"}, {"ItemName", true, false, false, "None"}}, false,
         " Select  MasterTable.Party as \"PARTY\",DetailTable.ItemName as \"ITEMNAME\"",
         " from Purchase as MasterTable,PurchaseItem as DetailTable   ", "", ""},
        {"a line field as a filter", {{"Party", true, false, false, "None"}, {"ItemName", false, true, false, "None"}}, false,
         " Select  MasterTable.Party as \"PARTY\"", " from Purchase as MasterTable,PurchaseItem as DetailTable   ", "", ""},
        {"a line field as a sort", {{"Party", true, false, false, "None"}, {"Qty", false, false, true, "None"}}, false,
         " Select  MasterTable.Party as \"PARTY\"", " from Purchase as MasterTable,PurchaseItem as DetailTable   ", "",
         " Order by Qty"},
        {"distinct", {{"Party", true, false, false, "None"}}, true, " Select Distinct MasterTable.Party as \"PARTY\"",
         " from Purchase as MasterTable   ", "", ""},
        {"one sum and two plain columns",
         {{"VchDate", true, false, true, "None"}, {"Party", true, false, false, "None"}, {"BillAmount", true, false, false, "Sum"}},
         false,
         " Select  MasterTable.VchDate as \"VCHDATE\",MasterTable.Party as \"PARTY\",Sum(MasterTable.BillAmount) as \"BILLAMOUNT\"",
         " from Purchase as MasterTable   ", " Group By MasterTable.VchDate,MasterTable.Party ", " Order by VchDate"},
        {"a function set back to None",
         {{"VchDate", true, false, false, "None"}, {"Party", true, false, false, "None"}, {"BillAmount", true, false, false, "None"}},
         false,
         " Select  MasterTable.VchDate as \"VCHDATE\",MasterTable.Party as \"PARTY\",MasterTable.BillAmount as \"BILLAMOUNT\"",
         " from Purchase as MasterTable   ", "", ""},
    };
    for (const auto& c : cases) {
        Definition d = definition("Purchase");
        d.distinct = c.distinct;
        // A function set back is first set, then the ticks are applied.
        for (const Tick& t : c.ticks) {
            FieldRow& r = row(d, t.field);
            r.view = t.view;
            r.input = t.input;
            r.sort = t.sort;
            r.function = t.function;
        }
        QueryParts q;
        ASSERT_FALSE(BuildQuery(d, q)) << c.name;
        EXPECT_EQ(q.select, c.select) << c.name;
        EXPECT_EQ(q.from, c.from) << c.name;
        EXPECT_EQ(q.groupBy, c.groupBy) << c.name;
        EXPECT_EQ(q.orderBy, c.orderBy) << c.name;
        // The query runs on both engines.
        reports::DesignedQuery run;
        ASSERT_FALSE(ShowQuery(d, {}, run)) << c.name;
        // Two truths are compared: the join condition must be there exactly when the line view is.
        // Without it every head would be paired with every line.
        EXPECT_EQ(run.sql.contains(" Where  MasterTable.InvID=DetailTable.InvID "), q.from.contains("DetailTable")) << c.name;
        // Returning false stops after the first row; what matters is that the engine accepts the
        // statement.
        EXPECT_NO_THROW(db().eachReadOnly(run.sql, run.params, [](const sd::Row&) { return false; })) << c.name;
    }
}

TEST_P(ReportQueryBuilderTest, ASortOnTheKeyOfBothViewsOrdersByTheReportsColumn)
{
    Definition d = definition("StockMovement");
    // InvID is left out of the field list; a stored definition may still name a column of both.
    row(d, "VchNo").view = true;
    row(d, "Qty").view = true;
    QueryParts q;
    ASSERT_FALSE(BuildQuery(d, q));
    Definition both = definition("Sales");
    row(both, "Party").view = true;
    row(both, "ItemName").view = true;
    // Made by hand, as ReadFieldList leaves the key out. It takes row number 1, the place before
    // InvNo's 2.
    FieldRow key;
    key.field = key.display = "InvId";
    key.table = "Sales";
    key.rowNumber = 1;
    key.view = key.sort = true;
    key.dataType = kNumeric;
    both.rows.insert(both.rows.begin(), key);
    ASSERT_FALSE(BuildQuery(both, q));
    // Both views have the column, so a bare InvId would be ambiguous; the quoted name is the alias
    // from the select, INVID in capitals.
    EXPECT_EQ(q.orderBy, " Order by \"INVID\"");
    reports::DesignedQuery run;
    ASSERT_FALSE(ShowQuery(both, {}, run));
    EXPECT_NO_THROW(db().eachReadOnly(run.sql, run.params, [](const sd::Row&) { return false; }));
}

TEST_P(ReportQueryBuilderTest, TheFieldGridIsCheckedBeforeAnyQuery)
{
    const QString display = "Invalid field diaplay name. Starting character of the display name should be an alphabet. "
                            "Please correct the entry and try again.";
    // The messages name the part of an expression that is no field: FOO+1 gives FOO, while 1
    // passes as a number. BillAmt;DROP has no operator, so the whole of it is taken for one field
    // and shown in capitals. With a parenthesis left open the whole expression is named as typed.
    // The word display stands for the long sentence above.
    const struct {
        const char* name;
        std::function<void(Definition&)> set;
        const char* message;  // empty: passes
    } cases[] = {
        {"display name starting with a digit", [](Definition& d) { row(d, "BillAmt").view = true; row(d, "BillAmt").display = "9Total"; },
         "display"},
        {"display name with a sign", [](Definition& d) { row(d, "BillAmt").view = true; row(d, "BillAmt").display = "Bill\"Amt"; },
         "display"},
        {"sort without view", [](Definition& d) { row(d, "Party").sort = true; },
         "Please select the view property for the field 'Party'."},
        {"computed field of an unknown field",
         [](Definition& d) {
             row(d, "BillAmt").view = true;
             row(d, "BillAmt").function = "Sum";
             computed(d, "FOO+1", "Foo");
         },
         "Please verify the field 'FOO' for the report."},
        {"computed field of a field and a number", [](Definition& d) { computed(d, "BillAmt*2", "Twice"); }, ""},
        {"computed field with an aggregate", [](Definition& d) { computed(d, "SUM(BillAmt)/(SUM(Qty)+1)", "Share"); }, ""},
        {"computed field carrying more SQL", [](Definition& d) { computed(d, "BillAmt;DROP", "Bad"); },
         "Please verify the field 'BILLAMT;DROP' for the report."},
        {"computed field of a quoted text", [](Definition& d) { computed(d, "BillAmt+'1'", "Bad"); },
         "Please verify the field ''1'' for the report."},
        {"computed field with an open parenthesis", [](Definition& d) { computed(d, "(BillAmt+1", "Bad"); },
         "Please verify the field '(BillAmt+1' for the report."},
        {"field without display name", [](Definition& d) { row(d, "Party").view = true; row(d, "Party").display = ""; },
         "Please input field name and display name for the field Party - "},
    };
    for (const auto& c : cases) {
        Definition d = definition("Sales");
        c.set(d);
        const std::optional<Failure> f = ValidateFields(d);
        const QString want = QString(c.message) == "display" ? display : QString(c.message);
        // A definition that passes must also build and run, or the grid would let through what the
        // engine refuses.
        if (want.isEmpty()) {
            EXPECT_FALSE(f) << c.name << ": " << (f ? f->message.toStdString() : "");
            QueryParts q;
            EXPECT_FALSE(BuildQuery(d, q)) << c.name;
            reports::DesignedQuery run;
            ASSERT_FALSE(ShowQuery(d, {}, run)) << c.name;
            EXPECT_NO_THROW(db().eachReadOnly(run.sql, run.params, [](const sd::Row&) { return false; })) << c.name;
        } else {
            ASSERT_TRUE(f) << c.name;
            EXPECT_EQ(f->message, want) << c.name;
            // The query refuses what the checks refuse (a stored definition is not checked by the grid).
            QueryParts q;
            // For these two only the grid's check is asked, and nothing of BuildQuery. The others
            // would put unchecked text into the statement, so it must refuse them itself.
            if (QString(c.name) != "sort without view" && QString(c.name) != "field without display name")
                EXPECT_TRUE(BuildQuery(d, q)) << c.name;
        }
    }
}

TEST_P(ReportQueryBuilderTest, FiltersNarrowTheRowsAndNameThemInTheHeading)
{
    AppState.gstrAmountFormat = "#0.00";
    februaryBills();
    Definition d = dailyTakings();
    std::vector<FilterRow> filters = BuildFilterRows(d, QDate(2027, 2, 20));
    ASSERT_EQ(filters.size(), 2u);
    EXPECT_EQ(filters[0].value1, "01-Feb-2027") << "from the first of the working date's month";
    EXPECT_EQ(filters[0].value2, "20-Feb-2027");
    filters[0].value1 = "01-Feb-2027";
    filters[0].value2 = "28-Feb-2027";
    // Equal ends ask for one value, and the heading then names it once instead of as a range.
    filters[1].value1 = filters[1].value2 = "D'SOUZA";
    RunOptions run;
    run.filters = filters;
    run.reportName = "Daily takings";
    reports::DesignedQuery q;
    ASSERT_FALSE(ShowQuery(d, run, q));
    EXPECT_EQ(q.displayName, "Daily takings :- From : 01-Feb-2027 - 28-Feb-2027; Party : D'SOUZA");
    const reports::DesignedResult r = reports::FillQueryReport(db(), q);
    ASSERT_FALSE(r.failed);
    EXPECT_EQ(column(r.table, 2), QStringList({"D'SOUZA", "D'SOUZA"}));
    EXPECT_EQ(column(r.table, 3), QStringList({"125", "50"})) << "the two bills of the 5th summed";

    // Both dates and the party blank: no condition, no caption; every bill.
    for (FilterRow& f : run.filters)
        f.value1 = f.value2 = "";
    ASSERT_FALSE(ShowQuery(d, run, q));
    EXPECT_EQ(q.displayName, "Daily takings :- ");
    EXPECT_FALSE(q.sql.contains("Where", Qt::CaseInsensitive));
    // Five bills but four records, as bills 1 and 5 are one group.
    EXPECT_EQ(column(reports::FillQueryReport(db(), q).table, 2).size(), 4);

    // A numeric filter that is no number runs nothing.
    row(d, "BillAmt").input = true;
    // Built again because the filters follow the input ticks; BillAmt now makes a third, at place
    // 2.
    run.filters = BuildFilterRows(d, QDate(2027, 2, 20));
    ASSERT_EQ(run.filters.size(), 3u);
    run.filters[0].value1 = run.filters[0].value2 = "";
    run.filters[2].value1 = run.filters[2].value2 = "12x";
    const std::optional<Failure> f = ShowQuery(d, run, q);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->message, fig::notANumber("12x", "BillAmt"));
    // 70 is the amount of bill 3 alone, so one record remains.
    run.filters[2].value1 = run.filters[2].value2 = "70";
    ASSERT_FALSE(ShowQuery(d, run, q));
    EXPECT_EQ(column(reports::FillQueryReport(db(), q).table, 2), QStringList({"RAVI"}));
}

TEST_P(ReportQueryBuilderTest, ItemLookupAndValueListsBindTheirValues)
{
    februaryBills();
    Definition d = definition("Sales");
    row(d, "Party").input = true;
    row(d, "ItemName").input = true;
    std::vector<FilterRow> filters = BuildFilterRows(d, QDate(2027, 2, 20));
    ASSERT_EQ(filters.size(), 2u);
    // A blank comes first, then the parties once each, though D'SOUZA has four bills.
    EXPECT_EQ(ValueList(db(), d, filters, filters[0]), QStringList({"", "D'SOUZA", "RAVI"}));
    // Pasted into the statement, this text would make the condition true and find an item; bound
    // as a value it matches no name and gives 0.
    filters[1].value1 = filters[1].value2 = "soap' OR '1'='1";
    EXPECT_EQ(GetItemID(db(), d, filters), 0);
    filters[1].value1 = filters[1].value2 = "soap";
    EXPECT_EQ(GetItemID(db(), d, filters), 1);
}

TEST_P(ReportQueryBuilderTest, SubTotalLevelsBeyondTheLastAreRefused)
{
    februaryBills();
    Definition d = dailyTakings();
    d.subTotals.assign(reports::kMaxSubTotalLevels, {"Party", "BillAmt"});
    // The insert needs a limit of at least 3, or the place lies past the end.
    d.subTotals.insert(d.subTotals.begin() + 3, {"", ""});  // an empty row of the grid counts for nothing
    reports::DesignedQuery q;
    EXPECT_FALSE(ShowQuery(d, {}, q));
    // The list holds one row more than this, so the blank one was skipped.
    EXPECT_EQ(q.levels.size(), static_cast<size_t>(reports::kMaxSubTotalLevels));
    d.subTotals.push_back({"VchDate", "BillAmt"});
    EXPECT_TRUE(ShowQuery(d, {}, q));
}

TEST_P(ReportQueryBuilderTest, DailyTakingsOverTheGoldenBooksReadTheSameOnBothEngines)
{
    AppState.gstrAmountFormat = "#0.00";
    sdtest::golden::Build(db());
    Definition d = dailyTakings();
    d.subTotals = {{"VchDate", "BillAmt"}};
    RunOptions run;
    // The range offered runs from 1 to 30 June 2026; moving its start below to 1 April takes in
    // the quarter, the end staying as it is.
    run.filters = BuildFilterRows(d, QDate(2026, 6, 30));
    ASSERT_EQ(run.filters.size(), 2u);
    run.filters[0].value1 = "01-Apr-2026";
    run.reportName = "Daily takings";
    reports::DesignedQuery q;
    ASSERT_FALSE(ShowQuery(d, run, q));
    const reports::DesignedResult r = reports::FillQueryReport(db(), q);
    ASSERT_FALSE(r.failed);
    // Both engines are held against the one golden text, so a difference between them shows as a
    // mismatch.
    EXPECT_TRUE(reportstest::MatchesGolden("designer_daily_takings", r.table.toText()));
}

SD_DB_TEST_SUITE(ReportQueryBuilderTest);
