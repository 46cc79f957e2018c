// The generic report filler on both engines: a parent and a child query flattened side by side,
// the empty result, the stock report's work table, rows handed on page by page, the voucher-type
// filter as bound names, and report kinds computed through the registry.
#include "Golden.h"

#include "core/AppState.h"
#include "core/db/RowCells.h"
#include "reports/engine/CellText.h"
#include "reports/engine/ReportQuery.h"
#include "reports/engine/ReportRegistry.h"
#include "support/TestEnv.h"

#include <QSqlField>

using reports::ReportQuery;

namespace {

class ReportQueryTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        if (IsSkipped())
            return;
        // Group 18 has two ledgers, 19 none, 20 one.
        ledger(501, "SPEED COURIER", 18, "0484 2201");
        ledger(502, "FAST LANE: PARCELS", 18, QString());
        ledger(503, "ANIL (STAFF)", 20, "98470");
    }
    void ledger(qint64 id, const QString& name, int group, const QString& phone)
    {
        db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID, Phone) VALUES (?, ?, ?, ?, ?)",
                  {id, name, name, group, phone.isNull() ? QVariant() : QVariant(phone)});
    }
    static ReportQuery groupsWithLedgers()
    {
        ReportQuery q;
        q.sql = "SELECT AccountGroupID AS \"GroupID\", AccountGroup AS \"Account Group\" FROM tblAccountGroup "
                "WHERE AccountGroupID IN (?, ?, ?) ORDER BY AccountGroupID";
        q.params = {18, 19, 20};
        reports::ChildQuery c;
        c.sql = "SELECT LID AS \"LID\", LName AS \"Ledger\", AccountGroupID AS \"Group\", Phone AS \"Phone\" FROM tblLedger "
                "WHERE LID >= ? ORDER BY LID";
        c.params = {500};
        c.parentColumns = {"GroupID"};
        c.childColumns = {"Group"};
        q.child = c;
        return q;
    }
    reports::FillRequest request(const QString& kind)
    {
        reports::FillRequest r;
        r.title = "Ledgers by group\nAs on 30-Jun-2026";
        r.kind = kind;
        r.from = QDate(2026, 4, 1);
        r.to = QDate(2026, 6, 30);
        return r;
    }
};

}  // namespace

TEST_P(ReportQueryTest, AParentAndAChildAreFlattenedSideBySideWithAnEmptyLastColumn)
{
    const reports::FillResult r = reports::FillExcelReport(db(), groupsWithLedgers(), request("LEDGERS BY GROUP"));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.table.columnCount(), 7);
    EXPECT_TRUE(msgs().messages.empty());
    EXPECT_TRUE(reportstest::MatchesGolden("query_parent_and_child", r.table.toText()));

    // As the grid shows the bands itself: the parent's values once, no empty column, no stripes.
    reports::FillRequest plain = request("LEDGERS BY GROUP");
    plain.noHierarchy = true;
    const reports::FillResult p = reports::FillExcelReport(db(), groupsWithLedgers(), plain);
    ASSERT_TRUE(p.ok);
    EXPECT_TRUE(reportstest::MatchesGolden("query_parent_and_child_no_hierarchy", p.table.toText()));
}

TEST_P(ReportQueryTest, NoRowsTellsOnceAndLeavesTheHeadingOnly)
{
    ReportQuery q = groupsWithLedgers();
    q.params = {-1, -2, -3};
    reports::FillRequest req = request("EMPTY");
    req.from = QVariant();
    req.to = QStringLiteral("not a date");
    const reports::FillResult r = reports::FillExcelReport(db(), q, req);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.from, QDate::currentDate()) << "no date: today";
    EXPECT_EQ(r.to, AppState.gdtAppDate) << "no date at all: the working date";
    ASSERT_EQ(msgs().messages.size(), 1u);
    EXPECT_EQ(msgs().last(), reports::kNoReportData);
    EXPECT_TRUE(reportstest::MatchesGolden("query_no_rows", r.table.toText()));
}

TEST_P(ReportQueryTest, TheStockReportsWorkTableMissingIsBuiltForThePeriodThenShown)
{
    int rebuilt = 0;
    QDate builtFrom, builtTo;
    const auto previous = reports::setReportTempHook([&](sd::Db& on, const QDate& from, const QDate& to) {
        ++rebuilt;
        builtFrom = from;
        builtTo = to;
        on.execDdl("CREATE TEMP TABLE tblReportTemp (ItemName {TEXT})");
        on.exec("INSERT INTO tblReportTemp (ItemName) VALUES ('SOAP')");
    });
    ReportQuery q;
    q.sql = "SELECT ItemName FROM TBLREPORTTEMP ORDER BY ItemName";
    reports::FillRequest asked = request("Stock ReportStock Summary");
    asked.from = QDate(2026, 4, 1);
    asked.to = QDate(2026, 4, 30);
    const reports::FillResult r = reports::FillExcelReport(db(), q, asked);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(rebuilt, 1);
    EXPECT_EQ(builtFrom, QDate(2026, 4, 1));
    EXPECT_EQ(builtTo, QDate(2026, 4, 30));
    EXPECT_TRUE(msgs().messages.empty());
    ASSERT_EQ(r.table.rowCount(), 2);
    EXPECT_EQ(r.table.text(1, 0), "SOAP");

    // Built once: a build that leaves no table is told, not tried again and again.
    db().execDdl("DROP TABLE tblReportTemp");
    reports::setReportTempHook([&](sd::Db&, const QDate&, const QDate&) { ++rebuilt; });
    const reports::FillResult again = reports::FillExcelReport(db(), q, asked);
    reports::setReportTempHook(previous);
    EXPECT_FALSE(again.ok);
    EXPECT_EQ(rebuilt, 2);
    ASSERT_EQ(msgs().messages.size(), 1u);
    msgs().messages.clear();

    // Any other failure is told and shows nothing.
    q.sql = "SELECT NoSuchColumn FROM tblLedger";
    const reports::FillResult other = reports::FillExcelReport(db(), q, request("BAD"));
    EXPECT_FALSE(other.ok);
    EXPECT_EQ(rebuilt, 2);
    EXPECT_EQ(msgs().messages.size(), 1u);
}

TEST_P(ReportQueryTest, RowsArrivePageByPageAndTheReaderCanStop)
{
    ReportQuery q;
    q.sql = "SELECT LID AS \"LID\" FROM tblLedger WHERE LID >= ? ORDER BY LID";
    q.params = {0};
    std::vector<int> pages;
    const reports::ReportTable all = reports::ReadQuery(db(), q, false, [&](const reports::ReportTable& t, int first) {
        pages.push_back(first);
        EXPECT_GE(t.rowCount(), first);
        return true;
    }, 10);
    const int rows = all.rowCount() - 1;
    ASSERT_GT(rows, 20);
    EXPECT_EQ(pages.front(), 1);
    EXPECT_EQ(static_cast<int>(pages.size()), (rows + 9) / 10);

    int seen = 0;
    const reports::ReportTable part = reports::ReadQuery(db(), q, false, [&](const reports::ReportTable&, int) {
        return ++seen < 2;
    }, 10);
    EXPECT_EQ(part.rowCount() - 1, 20) << "the rows read until the reader stopped";
}

TEST_P(ReportQueryTest, VoucherTypesTravelAsBoundNames)
{
    for (const auto& [name, id] : std::vector<std::pair<QString, int>>{{"O'Brien & Co", 510}, {"Sales') OR 1=1 --", 511}})
        db().exec("INSERT INTO tblVchType (VchTypeID, VchType, ParentID) VALUES (?, ?, 'Sales')", {id, name});
    reports::VoucherTypeFilter f;
    f.names = {"O'Brien & Co", "Receipt"};
    auto count = [&](const reports::VoucherTypeFilter& filter) {
        sd::Params p;
        const QString sql = "SELECT COUNT(*) FROM tblVchType WHERE" + filter.condition("VchType", p) + " VchTypeID > ?";
        p << 0;
        return db().scalar(sql, p).toInt();
    };
    EXPECT_EQ(count(f), 2);
    f.names = {"Sales') OR 1=1 --"};
    EXPECT_EQ(count(f), 1);
    EXPECT_GT(count(reports::VoucherTypeFilter()), 10) << "no names: every type";
}

TEST_P(ReportQueryTest, KindsAreComputedReRunAndRefusedThroughTheRegistry)
{
    reports::RegisterReport(reports::QueryReport("TEST GROUPS", [](const reports::ReportRequest& r) {
        ReportQuery q;
        q.sql = "SELECT LName AS \"Ledger\" FROM tblLedger WHERE LID IN (" + QString("?,").repeated(r.ids.size()).chopped(1) +
                ") ORDER BY LName";
        for (const qint64 id : r.ids)
            q.params << id;
        return q;
    }));
    reports::ReportRequest req;
    req.kind = "TEST GROUPS";
    req.title = "Two ledgers";
    req.ids = {501, 503};
    const reports::ReportTable t = reports::ComputeReport(db(), req);
    EXPECT_EQ(t.rowCount(), 3);
    EXPECT_EQ(t.text(1, 0), "ANIL (STAFF)");
    EXPECT_EQ(t.kind, "TEST GROUPS");
    const auto again = reports::RerunRequest(req, QDate(2026, 5, 1), QDate(2026, 5, 31));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->from, QDate(2026, 5, 1));
    EXPECT_EQ(again->ids, req.ids);
    req.kind = "test groups";
    EXPECT_THROW(reports::ComputeReport(db(), req), std::invalid_argument) << "kinds are compared exactly";
}

// A child ordered like its parent is joined as it is read: the same rows as when it is read whole
// first, whatever the parents and children: a parent without children, children of no parent
// (before the first and after the last), a parent key twice, both flattened and banded, and a
// reader that stops after its first page.
TEST_P(ReportQueryTest, AnOrderedChildJoinsItsParentsAsItIsRead)
{
    ledger(504, "EARLY BIRD", 17, "1");
    ledger(505, "LATE COMER", 21, "2");
    ledger(506, "THIRD OF 18", 18, QString());
    const char* parents[] = {
        "SELECT AccountGroupID AS \"GroupID\", AccountGroup AS \"Account Group\" FROM tblAccountGroup "
        "WHERE AccountGroupID IN (?, ?, ?) ORDER BY AccountGroupID",
        "SELECT AccountGroupID AS \"GroupID\", AccountGroup AS \"Account Group\" FROM tblAccountGroup WHERE AccountGroupID IN "
        "(?, ?, ?) UNION ALL SELECT AccountGroupID, AccountGroup FROM tblAccountGroup WHERE AccountGroupID = 18 ORDER BY 1",
        "SELECT AccountGroupID AS \"GroupID\", AccountGroup AS \"Account Group\" FROM tblAccountGroup "
        "WHERE AccountGroupID IN (?, ?, ?) AND AccountGroupID > 100 ORDER BY AccountGroupID",
    };
    for (const char* parent : parents) {
        ReportQuery whole = groupsWithLedgers();
        whole.sql = parent;
        whole.child->sql = "SELECT LID AS \"LID\", LName AS \"Ledger\", AccountGroupID AS \"Group\", Phone AS \"Phone\" FROM "
                           "tblLedger WHERE LID >= ? ORDER BY AccountGroupID, LID";
        ReportQuery ordered = whole;
        ordered.child->ordered = true;
        for (const bool banded : {false, true}) {
            SCOPED_TRACE(std::string(parent) + (banded ? " banded" : " flattened"));
            const QString expected = reports::ReadQuery(db(), whole, banded).toText();
            EXPECT_EQ(reports::ReadQuery(db(), ordered, banded).toText(), expected);
            const auto firstPage = [](const reports::ReportTable&, int) { return false; };
            EXPECT_EQ(reports::ReadQuery(db(), ordered, banded, firstPage, 2).toText(),
                      reports::ReadQuery(db(), whole, banded, firstPage, 2).toText());
        }
    }
}

// A child that comes parent by parent in the parent's own order (not its key's) is joined as it
// is read: the same rows as the whole read, parents without children standing alone, children of
// no listed parent passed over, a key heading two parents side by side or apart; a child in
// another order fails plainly instead of losing rows.
TEST_P(ReportQueryTest, AChildInItsParentsOrderJoinsAsItIsRead)
{
    ledger(504, "EARLY BIRD", 17, "1");
    ledger(505, "LATE COMER", 21, "2");
    ledger(506, "THIRD OF 18", 18, QString());
    const QString groups = "SELECT AccountGroupID AS \"GroupID\", AccountGroup AS \"Account Group\" FROM tblAccountGroup "
                           "WHERE AccountGroupID IN (?, ?, ?)";
    const struct {
        const char* what;
        QString parent;
    } cases[] = {
        {"by name, last first", groups + " ORDER BY AccountGroup DESC, AccountGroupID"},
        {"a key side by side", groups + " UNION ALL " + QString(groups).replace("(?, ?, ?)", "(18)") + " ORDER BY 2 DESC, 1"},
        {"a key apart", groups + " UNION ALL SELECT 18, 'ZZ FIRST' FROM tblAccountGroup WHERE AccountGroupID = 18 ORDER BY 2 DESC, 1"},
        {"no parents", groups + " AND AccountGroupID > 100 ORDER BY AccountGroup DESC, AccountGroupID"},
    };
    for (const auto& c : cases) {
        ReportQuery whole = groupsWithLedgers();
        whole.sql = c.parent;
        whole.child->sql = "SELECT l.LID AS \"LID\", l.LName AS \"Ledger\", l.AccountGroupID AS \"Group\", l.Phone AS \"Phone\" "
                           "FROM tblLedger l JOIN tblAccountGroup g ON g.AccountGroupID = l.AccountGroupID WHERE l.LID >= ? "
                           "ORDER BY g.AccountGroup DESC, g.AccountGroupID, l.LID";
        ReportQuery byParent = whole;
        byParent.child->byParent = true;
        for (const bool banded : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (banded ? " banded" : " flattened"));
            const QString expected = reports::ReadQuery(db(), whole, banded).toText();
            EXPECT_EQ(reports::ReadQuery(db(), byParent, banded).toText(), expected);
            const auto firstPage = [](const reports::ReportTable&, int) { return false; };
            EXPECT_EQ(reports::ReadQuery(db(), byParent, banded, firstPage, 2).toText(),
                      reports::ReadQuery(db(), whole, banded, firstPage, 2).toText());
        }
    }
    ReportQuery wrong = groupsWithLedgers();
    wrong.sql = cases[0].parent;
    wrong.child->byParent = true;  // its rows come by ledger id, group 18's in two runs
    EXPECT_THROW(reports::ReadQuery(db(), wrong), sd::DbError);
}

// A child whose neighbours alike are summed by the reader gives the rows of the server's GROUP BY
// of them: the figures added, a column of Nulls alone left empty, rows alike under two parents
// kept apart, texts alike but for their case made one; read whole, by parent or in its parents'
// key order.
TEST_P(ReportQueryTest, NeighboursAlikeSummedByTheReaderAreTheServersGroups)
{
    const struct {
        qint64 id;
        int group;
        const char* area;
        QVariant balance, discount;
    } ledgers[] = {
        {601, 18, "NORTH", 10.25, QVariant()}, {602, 18, "NORTH", 5, 2.5},         {603, 18, "SOUTH", 1, QVariant()},
        {604, 20, "NORTH", 7, QVariant()},     {605, 20, "NORTH", QVariant(), QVariant()}, {606, 18, nullptr, 3, 1},
        {607, 18, nullptr, 4, QVariant()},     {608, 18, "WEST", -0.1, QVariant()}, {609, 18, "WEST", 0.3, QVariant()},
    };
    for (const auto& l : ledgers)
        db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID, Area, OpBalance, DiscPer) VALUES (?, ?, ?, ?, ?, ?, ?)",
                  {l.id, QString::number(l.id), QString::number(l.id), l.group, l.area ? QVariant(QString(l.area)) : QVariant(),
                   l.balance, l.discount});
    ReportQuery grouped = groupsWithLedgers();
    grouped.child->sql = "SELECT Area AS \"Area\", SUM(OpBalance) AS \"Balance\", SUM(DiscPer) AS \"Discount\", AccountGroupID AS "
                         "\"Group\" FROM tblLedger WHERE LID > ? GROUP BY AccountGroupID, Area ORDER BY AccountGroupID, Area";
    grouped.child->params = {600};
    ReportQuery summed = grouped;
    summed.child->sql = "SELECT Area AS \"Area\", OpBalance AS \"Balance\", DiscPer AS \"Discount\", AccountGroupID AS \"Group\" "
                        "FROM tblLedger WHERE LID > ? ORDER BY AccountGroupID, Area, LID";
    summed.child->summed = {"balance", "Discount"};
    const QString expected = reports::ReadQuery(db(), grouped).toText();
    ASSERT_TRUE(expected.contains("15.25 | 2.5")) << expected.toStdString();
    ASSERT_TRUE(expected.contains("0.2 | ")) << expected.toStdString();
    for (const char* how : {"whole", "by parent", "in key order"}) {
        SCOPED_TRACE(how);
        ReportQuery q = summed;
        q.child->byParent = QLatin1String(how) == QLatin1String("by parent");
        q.child->ordered = QLatin1String(how) == QLatin1String("in key order");
        EXPECT_EQ(reports::ReadQuery(db(), q).toText().toStdString(), expected.toStdString());
    }
    // Texts alike but for their case are one line, as the databases compare them.
    db().exec("UPDATE tblLedger SET Area = 'north' WHERE LID = 602");
    const reports::ReportTable t = reports::ReadQuery(db(), summed);
    QStringList group18;
    for (int r = 1; r < t.rowCount(); ++r)
        if (t.text(r, 0) == QLatin1String("18"))
            group18 << t.text(r, 2).toUpper() + u'=' + t.text(r, 3);
    group18.sort();  // Nulls come first on one engine, last on the other
    EXPECT_EQ(group18.join(u',').toStdString(), "=7,NORTH=15.25,SOUTH=1,WEST=0.2");
}

// A query read in parts (its parents' range cut in pieces) gives the rows of the whole read: a
// part without rows passed over, a parent without children in a later part, the columns told
// once; parts that all come back empty leave the heading of the whole read; a reader that stops
// after its first page keeps the same rows as from the whole read.
TEST_P(ReportQueryTest, AQueryReadInPartsGivesTheWholeReadsRows)
{
    ledger(504, "EARLY BIRD", 17, "1");
    ledger(505, "LATE COMER", 21, "2");
    ledger(506, "THIRD OF 18", 18, QString());
    const auto groups = [](int from, int to) {
        ReportQuery q;
        q.sql = "SELECT AccountGroupID AS \"GroupID\", AccountGroup AS \"Account Group\" FROM tblAccountGroup "
                "WHERE AccountGroupID BETWEEN ? AND ? ORDER BY AccountGroupID";
        q.params = {from, to};
        reports::ChildQuery c;
        c.sql = "SELECT LID AS \"LID\", LName AS \"Ledger\", AccountGroupID AS \"Group\", Phone AS \"Phone\" FROM tblLedger "
                "WHERE LID >= ? AND AccountGroupID BETWEEN ? AND ? ORDER BY AccountGroupID, LID";
        c.params = {500, from, to};
        c.parentColumns = {"GroupID"};
        c.childColumns = {"Group"};
        c.byParent = true;
        q.child = c;
        return q;
    };
    const struct {
        const char* what;
        int from, to;
        std::vector<std::pair<int, int>> parts;
    } cases[] = {
        // Groups 21 to 23 do not exist; 19 and 24 have no ledgers, ledger 505 is of group 21.
        {"one a part, then wider", 17, 20, {{17, 17}, {18, 19}, {20, 20}}},
        {"an empty part between", 17, 24, {{17, 17}, {18, 18}, {19, 20}, {21, 23}, {24, 24}}},
        {"an empty part first", 21, 24, {{21, 23}, {24, 24}}},
        {"a group without ledgers in the last part", 18, 19, {{18, 18}, {19, 19}}},
        {"every part empty", 21, 23, {{21, 21}, {22, 23}}},
    };
    for (const auto& c : cases) {
        const ReportQuery whole = groups(c.from, c.to);
        ReportQuery inParts = whole;
        for (const auto& [from, to] : c.parts)
            inParts.parts.push_back(groups(from, to));
        for (const bool banded : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (banded ? " banded" : " flattened"));
            const reports::ReportTable expected = reports::ReadQuery(db(), whole, banded);
            const reports::ReportTable read = reports::ReadQuery(db(), inParts, banded);
            EXPECT_EQ(read.toText(), expected.toText());
            EXPECT_EQ(read.columnCount(), expected.columnCount());
            const auto firstPage = [](const reports::ReportTable&, int) { return false; };
            EXPECT_EQ(reports::ReadQuery(db(), inParts, banded, firstPage, 2).toText(),
                      reports::ReadQuery(db(), whole, banded, firstPage, 2).toText());
        }
    }
}

// A long report reads its values where the engine holds them: each shows in its cell as the same
// value read into a row does, columns named and typed alike, whatever its kind on either engine.
TEST_P(ReportQueryTest, ValuesReadInPlaceShowAsValuesReadIntoARow)
{
    db().execDdl("CREATE TABLE tmpCells (Id {INT}, Qty {FLOAT}, Name {TEXT}, Day {DATE}, Stamp {DATETIME})");
    const struct {
        QVariant qty, name, day, stamp;
    } rows[] = {
        {12.5, QStringLiteral("PLAIN"), QDate(2026, 5, 1), QDateTime(QDate(2026, 5, 1), QTime(10, 30, 5))},
        {0.1, QStringLiteral("Straße – ÄÖ"), QDate(2026, 12, 31), QDateTime(QDate(2026, 5, 1), QTime(0, 0))},
        {-3.0, QString(""), QVariant(), QVariant()},
        {1e20, QStringLiteral("2026-05-01"), QDate(2026, 2, 28), QVariant()},
        {QVariant(), QVariant(), QVariant(), QVariant()},
        {2.675, QStringLiteral("12.50"), QDate(1999, 1, 9), QVariant()},
    };
    int id = 0;
    for (const auto& r : rows)
        db().exec("INSERT INTO tmpCells (Id, Qty, Name, Day, Stamp) VALUES (?, ?, ?, ?, ?)", {++id, r.qty, r.name, r.day, r.stamp});
    // Columns and sums of every kind the reports read: whole numbers, reals, exact decimals, texts,
    // dates, a flag, a count.
    const QString sql = "SELECT Id AS \"Id\", Qty AS \"Qty\", Name AS \"Name\", Day AS \"Day\", Stamp AS \"Stamp\", "
                        "Id * 4000000000 AS \"Big\", CAST(Qty AS NUMERIC) AS \"Exact\", 'OpenTrans' AS \"opentype\", "
                        "Id > 2 AS \"Flag\", NULL AS \"Nothing\", (SELECT SUM(Qty) FROM tmpCells) AS \"Sum\", "
                        "(SELECT COUNT(*) FROM tmpCells) AS \"Count\" FROM tmpCells ORDER BY Id";
    QVector<QStringList> asRows, inPlace;
    QStringList rowColumns, placeColumns;
    db().eachAsSent(sql, {}, [&](const sd::Row& row) {
        QStringList cells;
        rowColumns.clear();
        for (int i = 0; i < row.count(); ++i) {
            const QMetaType type = row.record().field(i).metaType();
            cells << reports::CellText(row.value(i), type);
            rowColumns << row.name(i) + u':' + QLatin1String(type.name() ? type.name() : "none");
        }
        asRows << cells;
        return true;
    });
    sd::eachCells(db(), sql, {}, [&](const sd::RowCells& row) {
        QStringList cells;
        placeColumns.clear();
        for (int i = 0; i < row.count(); ++i) {
            const QMetaType type = row.columns().field(i).metaType();
            QString text = QStringLiteral("before|");
            reports::AppendCellText(text, row, i, type);
            cells << text.mid(7);
            placeColumns << row.columns().fieldName(i) + u':' + QLatin1String(type.name() ? type.name() : "none");
        }
        inPlace << cells;
        return true;
    });
    ASSERT_EQ(asRows.size(), 6);
    EXPECT_EQ(placeColumns, rowColumns);
    for (int r = 0; r < asRows.size(); ++r)
        EXPECT_EQ(inPlace.value(r), asRows[r]) << "row " << r + 1;
    // What both show, so that a fault common to both roads is seen too.
    EXPECT_EQ(inPlace[0].mid(0, 5), QStringList({"1", "12.5", "PLAIN", "01-May-2026", "01-May-2026 10:30:05"}));
    EXPECT_EQ(inPlace[1][2], QStringLiteral("Straße – ÄÖ"));
    EXPECT_EQ(inPlace[4].mid(1, 4), QStringList({"", "", "", ""}));
    // Each value's text, figure and date taken in place are those the row gives.
    const auto takes = [](const auto& row) {
        QStringList out;
        for (int i = 0; i < row.count(); ++i)
            out << row.text(i) + u'|' + QString::number(row.num(i), 'g', 17) + u'|' + row.date(i).toString(Qt::ISODate);
        return out;
    };
    QVector<QStringList> rowTakes, placeTakes;
    db().eachAsSent(sql, {}, [&](const sd::Row& row) {
        rowTakes << takes(row);
        return true;
    });
    sd::eachCells(db(), sql, {}, [&](const sd::RowCells& row) {
        placeTakes << takes(row);
        return true;
    });
    ASSERT_EQ(placeTakes.size(), 6);
    for (int r = 0; r < rowTakes.size(); ++r)
        EXPECT_EQ(placeTakes.value(r), rowTakes[r]) << "row " << r + 1;
    EXPECT_EQ(placeTakes[0].mid(1, 3), QStringList({"12.5|12.5|", "PLAIN|0|", "2026-05-01|0|2026-05-01"}));
    EXPECT_EQ(placeTakes[3][2], QStringLiteral("2026-05-01|0|2026-05-01")) << "a text that reads as a date";
    EXPECT_EQ(placeTakes[4].mid(1, 3), QStringList({"|0|", "|0|", "|0|"}));
    // Stopped after the first row: nothing more is handed on.
    int handed = 0;
    sd::eachCells(db(), sql, {}, [&](const sd::RowCells&) { return ++handed < 1; });
    EXPECT_EQ(handed, 1);
    // Inside a unit of work the read sees what the unit wrote and has not sent yet.
    {
        sd::Transaction unit(db());
        db().write("INSERT INTO tmpCells (Id, Name) VALUES (?, ?)", {7, QStringLiteral("HELD")});
        QStringList names;
        sd::eachCells(db(), "SELECT Name FROM tmpCells WHERE Id > ? ORDER BY Id", {5}, [&](const sd::RowCells& row) {
            QString text;
            reports::AppendCellText(text, row, 0, row.columns().field(0).metaType());
            names << text;
            return true;
        });
        EXPECT_EQ(names, QStringList({"12.50", "HELD"}));
    }
    // A statement the engine refuses fails as any read does, and the connection reads on.
    EXPECT_THROW(sd::eachCells(db(), "SELECT Nothing FROM tmpNoSuchTable", {}, [](const sd::RowCells&) { return true; }), sd::DbError);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tmpCells").toInt(), 6);
}

// A period cut in parts: every day in exactly one part, in order, the first day alone so that the
// first rows come soon, the spans growing so that a long period takes few statements.
TEST(ReportQueryParts, APeriodIsCutIntoGrowingPartsCoveringEachDayOnce)
{
    const struct {
        QDate from, to;
        int parts;
    } cases[] = {
        {QDate(2026, 5, 1), QDate(2026, 5, 1), 1},
        {QDate(2026, 5, 1), QDate(2026, 5, 2), 2},
        {QDate(2026, 5, 1), QDate(2026, 5, 31), 5},
        {QDate(2026, 4, 1), QDate(2027, 3, 31), 9},
        {QDate(9999, 12, 1), QDate(9999, 12, 31), 5},
        {QDate(2026, 5, 2), QDate(2026, 5, 1), 0},
        {QDate(), QDate(2026, 5, 1), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from.toString(Qt::ISODate).toStdString() + " to " + c.to.toString(Qt::ISODate).toStdString());
        std::vector<std::pair<QDate, QDate>> spans;
        const std::vector<ReportQuery> parts = reports::PeriodParts(c.from, c.to, [&](const QDate& from, const QDate& to) {
            spans.emplace_back(from, to);
            return ReportQuery{};
        });
        EXPECT_EQ(parts.size(), spans.size());
        ASSERT_EQ(static_cast<int>(spans.size()), c.parts);
        if (spans.empty())
            continue;
        EXPECT_EQ(spans.front().first, c.from);
        EXPECT_EQ(spans.front().second, c.from) << "the first day alone";
        EXPECT_EQ(spans.back().second, c.to);
        for (size_t i = 1; i < spans.size(); ++i) {
            EXPECT_EQ(spans[i].first, spans[i - 1].second.addDays(1)) << "no day lost or read twice";
            EXPECT_LE(spans[i].first, spans[i].second);
        }
    }
}

SD_DB_TEST_SUITE(ReportQueryTest);
