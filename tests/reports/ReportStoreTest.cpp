// User reports in tblReports: ids drawn one after another, an edit that keeps its id and keeps
// its old row when its insert fails, the stored lists loaded back into the field grid (order,
// computed fields, functions, display names, sub-totals), the list by type and the delete.
#include "core/AppState.h"
#include "reports/engine/designer/ReportStore.h"
#include "support/TestEnv.h"

using namespace reports::designer;

namespace {

// Rows of the grid are reached by field name here, not by number: their order comes from
// ReadFieldList and some tests change it, so a fixed index would soon point at another field.
class ReportStoreTest : public sdtest::DbTest {
protected:
    // Starts from the whole Sales field list and ticks three fields, so a saved report must pick
    // those out of a longer grid. The id is not set; SaveReport fills it in.
    Definition dailyTakings(const QString& name = "Daily takings")
    {
        Definition d;
        d.type = "Sales";
        d.name = name;
        d.heading = "Takings by day";
        // The list has to be read before the ticks below, since row() throws on a grid that lacks
        // the field.
        d.rows = ReadFieldList(db(), d.type);
        row(d, "VchDate").view = row(d, "VchDate").input = true;
        row(d, "Party").view = row(d, "Party").sort = true;
        row(d, "BillAmt").view = true;
        row(d, "BillAmt").function = "Sum";
        row(d, "BillAmt").display = "Takings";
        return d;
    }
    // Gives the position of the first row whose field matches, ignoring case, or -1 when there is
    // none.
    static int indexOf(const Definition& d, const QString& field)
    {
        for (int i = 0; i < static_cast<int>(d.rows.size()); ++i)
            if (d.rows[i].field.compare(field, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
    // A missing field gives -1, which at() takes as a huge index and throws, so a renamed field
    // fails the test instead of writing outside the grid. The reference lasts until the rows grow
    // or are replaced.
    static FieldRow& row(Definition& d, const QString& field) { return d.rows.at(indexOf(d, field)); }
    QString storedName(qint64 id)
    {
        return db().scalar("SELECT ReportName FROM tblReports WHERE ReportID = ?", {id}).toString();
    }
};

}  // namespace

TEST_P(ReportStoreTest, NewReportsTakeTheNextIdAndAnEditKeepsItsOwn)
{
    Definition first = dailyTakings();
    SaveReport(db(), first, false);
    Definition second = dailyTakings("Weekly takings");
    SaveReport(db(), second, false);
    // SaveReport writes the id it drew back into the definition, and the edit below relies on that
    // id to find its row.
    EXPECT_EQ(first.id, 1);
    EXPECT_EQ(second.id, 2);

    second.heading = "Takings by week";
    SaveReport(db(), second, true);
    EXPECT_EQ(second.id, 2);
    EXPECT_EQ(db().scalar("SELECT ReportHeading FROM tblReports WHERE ReportID = 2").toString(), "Takings by week");
    // Still two rows, so the edit replaced its own row and did not add a third.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblReports").toInt(), 2);

    // The edit's insert fails on the name of the other report: its delete is undone with it.
    second.name = "Daily takings";
    EXPECT_THROW(SaveReport(db(), second, true), sd::DbError);
    EXPECT_EQ(storedName(2), "Weekly takings");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblReports").toInt(), 2);
    // Case does not matter to the check, and the id given is left out of it: for report 2 the name
    // belongs to report 1, while for report 1 it is its own.
    EXPECT_TRUE(NameTaken(db(), "daily TAKINGS", 2));
    EXPECT_FALSE(NameTaken(db(), "Daily takings", 1)) << "a report keeps its own name when edited";
}

TEST_P(ReportStoreTest, ASavedReportLoadsBackAsItWasDesigned)
{
    // The computed field below is saved with this format in place of kComputedFormat, so it is
    // fixed here for the text expected in SelectFields.
    AppState.gstrAmountFormat = "#0.00";
    Definition d = dailyTakings();
    // Party moved to the top, a computed field, sub-totals in Advanced mode, distinct.
    const int party = indexOf(d, "Party");
    // Turns the stretch from the top down to Party by one place: Party lands at index 0 and the
    // rows that stood above it move down one, keeping their order.
    std::rotate(d.rows.begin(), d.rows.begin() + party, d.rows.begin() + party + 1);
    // The last grid row is taken over for the computed field, and a new blank row is pushed after
    // it. That push may move the rows in memory, so c must not be used after it.
    FieldRow& c = d.rows.back();
    c.field = "BillAmt*2";
    c.display = "Twice";
    c.view = true;
    c.dataType = kNumeric;
    c.format = kComputedFormat;
    c.alignment = "right";
    // A negative row number sets a computed field apart from the table's own fields; a grid of 20
    // rows would give -20. After loading, just the sign is checked.
    c.rowNumber = -static_cast<int>(d.rows.size());
    d.rows.push_back(FieldRow{});
    d.subMode = 2;
    // The second sub-total has two grouping fields and two sums. Commas separate names inside each
    // part, which is why the stored text needs other marks between the parts and after each
    // sub-total.
    d.subTotals = {{"Party", "Takings"}, {"Party,VchDate", "Takings,Twice"}};
    d.distinct = true;
    SaveReport(db(), d, false);
    const sd::Row stored = *db().first("SELECT * FROM tblReports WHERE ReportID = ?", {d.id});
    // The list opens with a comma and follows the grid order, so Party comes first. The computed
    // field carries its display name, type, format and alignment along, since no field list could
    // supply them on loading.
    EXPECT_EQ(stored.text("SelectFields"), QString(",Party,VchDate,BillAmt,BillAmt*2") + kComputedSep + "Twice" + kComputedSep +
                                               "Numeric" + kComputedSep + "#0.00" + kComputedSep + "right");
    // Each viewed field is paired with its display name. Party and VchDate were given none and
    // stand for themselves, while BillAmt is paired with Takings.
    EXPECT_EQ(stored.text("AliasField"), QString(",Party") + kPairSep + "Party,VchDate" + kPairSep + "VchDate,BillAmt" + kPairSep +
                                             "Takings,BillAmt*2" + kPairSep + "Twice");
    EXPECT_EQ(stored.text("GroupField"), QString(",BillAmt") + kPairSep + "Sum");
    EXPECT_EQ(stored.text("SUBTOTAL"), QString("Party") + kSubTotalSep + "Takings" + kSubTotalEnd + "Party,VchDate" + kSubTotalSep +
                                           "Takings,Twice" + kSubTotalEnd);
    EXPECT_TRUE(stored.text("QueryString").startsWith(" Select Distinct "));

    Definition back;
    ASSERT_TRUE(LoadReport(db(), d.id, back));
    EXPECT_EQ(back.name, "Daily takings");
    EXPECT_EQ(back.heading, "Takings by day");
    EXPECT_TRUE(back.distinct);
    EXPECT_EQ(back.subMode, 2);
    ASSERT_EQ(back.subTotals.size(), 2u);
    EXPECT_EQ(back.subTotals[1].sum, "Takings,Twice");
    EXPECT_EQ(back.rows[0].field, "Party");
    EXPECT_TRUE(back.rows[0].view && back.rows[0].sort);
    EXPECT_TRUE(row(back, "VchDate").input);
    EXPECT_EQ(row(back, "BillAmt").function, "Sum");
    EXPECT_EQ(row(back, "BillAmt").display, "Takings");
    EXPECT_TRUE(row(back, "BillAmt").aggregated);
    // The computed field before the blank last row, with a negative number and no function.
    const FieldRow& twice = back.rows[back.rows.size() - 2];
    EXPECT_EQ(twice.field, "BillAmt*2");
    EXPECT_EQ(twice.display, "Twice");
    EXPECT_LT(twice.rowNumber, 0);
    EXPECT_EQ(twice.function, "None");
    EXPECT_TRUE(twice.view);
    EXPECT_TRUE(back.rows.back().empty());
    // Viewed in grid order: Party, VchDate, Takings, Twice.
    EXPECT_EQ(DateColumns(back), "2");
    EXPECT_EQ(NumberColumns(back), "3,4");
    QueryParts a, b;
    ASSERT_FALSE(ValidateFields(d));  // as the window checks the grid before it saves
    EXPECT_EQ(back.customGrouping, d.customGrouping);
    ASSERT_FALSE(BuildQuery(d, a));
    ASSERT_FALSE(BuildQuery(back, b));
    // The strongest check of the round trip: the loaded definition must build the same SQL, part
    // by part, as the one that was designed.
    EXPECT_EQ(a.select + a.from + a.groupBy + a.orderBy, b.select + b.from + b.groupBy + b.orderBy);
}

TEST_P(ReportStoreTest, StoredPositionsMoveTheRowsOneAfterTheOther)
{
    // The order list runs parallel to the select list. In the first case PARTY has position 4, so
    // it must end at index 3, found in spite of its capitals.
    const struct {
        const char* select;
        const char* order;
        std::vector<std::pair<int, const char*>> at;  // grid row (1 based) and its field, ticked View
    } cases[] = {
        {",PARTY", ",4", {{4, "Party"}}},
        {",InvNo", ",3", {{3, "InvNo"}}},
        {",Party,InvNo", ",1,2", {{1, "Party"}, {2, "InvNo"}}},
        {",Party", ",9999", {}},  // beyond the grid: stays where it was found
    };
    for (const auto& c : cases) {
        db().exec("DELETE FROM tblReports");
        // Written by plain SQL and not by SaveReport, so that the test can choose the positions,
        // even one past the end of the grid. The table is emptied first because each round uses
        // the same id and name.
        db().exec("INSERT INTO tblReports (ReportID, ReportName, ReportHeading, ReportType, SelectFields, SortOrder, "
                  "SubGroupingMode) VALUES (7, 'Moved', 'Moved', 'Sales', ?, ?, 2)",
                  {c.select, c.order});
        Definition d;
        ASSERT_TRUE(LoadReport(db(), 7, d)) << c.select;
        for (const auto& [gridRow, field] : c.at) {
            EXPECT_EQ(d.rows.at(gridRow - 1).field, field) << c.select;
            EXPECT_TRUE(d.rows.at(gridRow - 1).view) << c.select;
        }
        // No target row is expected for 9999, so the row is compared with a freshly read list: the
        // same field at the same index means it did not move, yet its View tick was set.
        if (c.at.empty()) {
            const std::vector<FieldRow> fresh = ReadFieldList(db(), "Sales");
            const int i = indexOf(d, "Party");
            EXPECT_EQ(d.rows.at(i).field, fresh.at(i).field);
            EXPECT_TRUE(d.rows.at(i).view);
        }
    }
    Definition none;
    EXPECT_FALSE(LoadReport(db(), 99, none));
}

TEST_P(ReportStoreTest, ReportsAreListedByTypeAndDeleted)
{
    for (const auto& [name, type] : std::vector<std::pair<QString, QString>>{
             {"Zeta", "Sales"}, {"Alpha", "Sales"}, {"Stock list", "Stock"}, {"Deliveries", "DeliveryNote"}}) {
        Definition d;
        d.type = type;
        d.name = d.heading = name;
        d.rows = ReadFieldList(db(), type);
        d.rows.front().view = true;
        SaveReport(db(), d, false);
    }
    ReportList all = ListReports(db());
    // Four reports give three types, as Sales is listed once for its two. Types and names both
    // come sorted, not in the order of saving.
    EXPECT_EQ(all.types, QStringList({"DeliveryNote", "Sales", "Stock"}));
    QStringList names;
    for (const ReportEntry& e : all.reports)
        names << e.name;
    EXPECT_EQ(names, QStringList({"Alpha", "Deliveries", "Stock list", "Zeta"}));
    // The delivery notes' menu entry hidden: their reports go from the list.
    const ReportList shown = ListReports(db(), QString(), [](const QString& kind) { return kind != "DeliveryNote"; });
    EXPECT_EQ(shown.types, QStringList({"Sales", "Stock"}));
    EXPECT_EQ(shown.reports.size(), 3u);
    EXPECT_EQ(ListReports(db(), "Sales").reports.size(), 2u);

    EXPECT_FALSE(DeleteReport(db(), 0)) << "a type node deletes nothing";
    // Entry 0 is Alpha by the sorted names above. Deleting it a second time finds no row and
    // returns false, which leaves three of the four.
    EXPECT_TRUE(DeleteReport(db(), all.reports[0].id));
    EXPECT_FALSE(DeleteReport(db(), all.reports[0].id));
    EXPECT_EQ(ListReports(db()).reports.size(), 3u);
}

SD_DB_TEST_SUITE(ReportStoreTest);
