// A user report carried to another company as a package: the entries, the log line and the
// comment; the import under that company's next id, refused whole (nothing written) for a name
// already there, a package without its list, an entry that climbs out of its folder, and a row
// naming what the type's views do not hold.
#include "core/AppState.h"
#include "platform/ZipArchive.h"
#include "reports/engine/designer/ReportPackage.h"
#include "reports/engine/designer/ReportStore.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace reports::designer;

namespace {

// Saves a report, exports it to a zip, imports that into a second database and compares the
// queries the two definitions build. The other test hands the import zips made by hand and counts
// the rows of tblReports after each. For those, rowFile writes one sound row as JSON once a caller
// has changed it, and package zips such bytes under the names asked for. The faulty zips share one
// database, so the table has to stay empty through the whole run.
class ReportPackageTest : public sdtest::DbTest {
protected:
    // The id is read back from the definition after SaveReport has run; nothing here sets it, so
    // the export test depends on SaveReport filling it in. Party and BillAmt are both viewed, as
    // the sub-total names them.
    qint64 save(sd::Db& db, const QString& name)
    {
        Definition d;
        d.type = "Sales";
        d.name = name;
        d.heading = name;
        d.rows = ReadFieldList(db, d.type);
        for (FieldRow& r : d.rows)
            if (r.field == "VchDate" || r.field == "Party" || r.field == "BillAmt")
                r.view = true;
        // The first field is a filter without being a column, so the carried definition holds a
        // field ticked for input alone.
        d.rows[0].input = true;
        d.subTotals = {{"Party", "BillAmt"}};
        SaveReport(db, d, false);
        return d.id;
    }
    // A fixed time, not the clock, so that the log line can be compared whole: 10:30 comes out as
    // 10:30:00 AM.
    PackageOrigin origin() const { return {"TESTCO", "TESTPC", "ADMIN", QDateTime(QDate(2026, 6, 15), QTime(10, 30))}; }
    int reports(sd::Db& db) { return db.scalar("SELECT COUNT(*) FROM tblReports").toInt(); }
    // A package of the given entries (name, bytes).
    QString package(const QVector<std::pair<QString, QByteArray>>& entries)
    {
        QVector<sd::zip::Entry> list;
        for (const auto& [name, bytes] : entries) {
            // The file on disk is named by its place, f0, f1 and so on, and the asked name goes
            // into the zip alone. Used on disk, a name such as ../x would land outside dir_.
            const QString file = dir_.filePath(QString("f%1").arg(list.size()));
            QFile f(file);
            f.open(QIODevice::WriteOnly);
            f.write(bytes);
            // Closed before zipping, so that the buffered bytes are on disk when Create reads the
            // file.
            f.close();
            list.push_back({file, name});
        }
        // A number of its own for the zip: the table of faulty packages is built in full before
        // the first is imported, so a shared name would leave only the last one.
        const QString zip = dir_.filePath(QString("p%1.zip").arg(++made_));
        EXPECT_TRUE(sd::zip::Create(zip, list).ok());
        return zip;
    }
    // The change runs on the finished row before it is written, so a case replaces one value and
    // the rest stays sound.
    QByteArray rowFile(const std::function<void(QJsonObject&)>& change)
    {
        QJsonObject row{{"ReportID", 9}, {"ReportName", "Carried"}, {"ReportHeading", "Carried"}, {"ReportType", "Sales"},
                        {"SelectFields", ",Party,BillAmt"}, {"SortFields", ""}, {"WhereFields", ",Party"},
                        {"QueryString", " Select  MasterTable.Party as \"PARTY\""}, {"FieldPosition", "2,3,"},
                        {"GroupField", ""}, {"AliasField", QString(",Party") + kPairSep + "Party"}, {"SortOrder", ",1,2"},
                        {"SUBTOTAL", ""}, {"ConditionField", ""}, {"SubGroupingMode", 2}, {"GroupingFields", ""},
                        {"CustomGroupingFields", ""}, {"blnDistinct", 0}, {"blnShowDeactiveItems", 1}};
        change(row);
        // The row sits in an array under its table's name; the case with {} lacks that key.
        return QJsonDocument(QJsonObject{{"tblReports", QJsonArray{row}}}).toJson();
    }
    QTemporaryDir dir_;
    int made_ = 0;
};

}  // namespace

TEST_P(ReportPackageTest, AnExportedReportImportsIntoAnotherCompanyUnderItsNextId)
{
    const qint64 id = save(db(), "Daily takings");
    QString error;
    const QString zip = ExportReport(db(), id, ImportExportFolder() + "/Daily takings", origin(), &error);
    ASSERT_FALSE(zip.isEmpty()) << error.toStdString();
    // A Report Data file, the type the import offers; a name typed with its ending keeps it.
    EXPECT_EQ(zip, ImportExportFolder() + "/Daily takings.rdf");
    // The ending is recognised whatever its case, so no second one is added.
    EXPECT_EQ(PackagePath(ImportExportFolder() + "/Daily takings.RDF"), ImportExportFolder() + "/Daily takings.RDF");
    QStringList names;
    ASSERT_TRUE(sd::zip::Names(zip, &names).ok());
    names.sort();
    EXPECT_EQ(names, QStringList({"Daily takings_Report.xml", "FileList.txt", "Log.txt"}));
    QString comment;
    ASSERT_TRUE(sd::zip::Comment(zip, &comment).ok());
    EXPECT_EQ(comment, "SD Export File - Company : TESTCO; SystemName : TESTPC");
    QByteArray bytes;
    ASSERT_TRUE(sd::zip::ReadEntry(zip, "FileList.txt", &bytes).ok());
    EXPECT_EQ(bytes, "Daily takings_Report.xml\r\n");
    ASSERT_TRUE(sd::zip::ReadEntry(zip, "Log.txt", &bytes).ok());
    EXPECT_EQ(QString::fromUtf8(bytes), "Report exported on 15-Jun-2026 10:30:00 AM From TESTPC of company TESTCO by ADMIN");
    // Only folders are listed, so the package itself may lie here.
    EXPECT_TRUE(QDir(ImportExportFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty())
        << "no working folder left behind";

    // Another company with two reports of its own takes it as its third.
    sdtest::ScratchDb other(GetParam());
    // Two saves take ids 1 and 2, which is why the carried report is looked up as 3 below.
    save(other.db(), "Stock list");
    save(other.db(), "Monthly takings");
    const ImportResult r = ImportReports(other.db(), zip);
    EXPECT_EQ(r.imported, 1) << r.message.toStdString();
    EXPECT_TRUE(r.message.isEmpty());
    Definition carried, original;
    ASSERT_TRUE(LoadReport(other.db(), 3, carried));
    ASSERT_TRUE(LoadReport(db(), id, original));
    EXPECT_EQ(carried.name, "Daily takings");
    QueryParts a, b;
    ASSERT_FALSE(BuildQuery(original, a));
    ASSERT_FALSE(BuildQuery(carried, b));
    EXPECT_EQ(a.select + a.from + a.groupBy + a.orderBy, b.select + b.from + b.groupBy + b.orderBy);
    EXPECT_EQ(carried.subTotals.size(), 1u);

    // Imported again: the name is there; nothing added.
    const ImportResult again = ImportReports(other.db(), zip);
    EXPECT_EQ(again.imported, 0);
    EXPECT_EQ(again.message, kAlreadyIncluded);
    EXPECT_TRUE(again.warning);
    EXPECT_EQ(reports(other.db()), 3);
}

TEST_P(ReportPackageTest, ABadPackageIsRefusedWholeWithNothingWritten)
{
    const QByteArray list = "Carried_Report.xml\r\n";
    const auto withRow = [&](const std::function<void(QJsonObject&)>& change) {
        return package({{"FileList.txt", list}, {"Carried_Report.xml", rowFile(change)}});
    };
    const QString incorrect = kIncorrectPackage;
    const struct {
        const char* name;
        QString zip;
        QString message;  // the start of what the user is told
    } cases[] = {
        {"no list", package({{"Carried_Report.xml", rowFile([](QJsonObject&) {})}}), incorrect},
        {"an entry climbing out", package({{"FileList.txt", list}, {"../x", "x"}, {"Carried_Report.xml", rowFile([](QJsonObject&) {})}}),
         incorrect},
        {"a list naming another folder", package({{"FileList.txt", "../Carried_Report.xml\r\n"}}), incorrect},
        {"a field no view holds", withRow([](QJsonObject& o) { o["SelectFields"] = ",Party,Salary"; }),
         incorrect + " Carried_Report.xml: SelectFields: no field 'Salary'"},
        {"a computed field carrying SQL",
         withRow([](QJsonObject& o) {
             // The SQL stands in the expression, the first of five parts joined by kComputedSep;
             // display name, kind, format and alignment follow and are sound.
             o["SelectFields"] = QString(",Party,BillAmt;DELETE FROM tblReports") + kComputedSep + "X" + kComputedSep + "Numeric" +
                                 kComputedSep + "#0.00" + kComputedSep + "right";
         }),
         incorrect + " Carried_Report.xml: SelectFields"},
        {"a display name carrying SQL",
         withRow([](QJsonObject& o) { o["AliasField"] = QString(",Party") + kPairSep + "P\" FROM tblUser --"; }),
         incorrect + " Carried_Report.xml: AliasField"},
        {"a text longer than its column", withRow([](QJsonObject& o) { o["ReportName"] = QString(201, 'x'); }),
         incorrect + " Carried_Report.xml: ReportName"},
        {"too many sub-total levels",
         withRow([](QJsonObject& o) {
             QString s;
             // One pass more than the limit: for a limit of n the text holds n + 1 levels.
             for (int i = 0; i <= reports::kMaxSubTotalLevels; ++i)
                 s += QString("Party") + kSubTotalSep + "BillAmt" + kSubTotalEnd;
             o["SUBTOTAL"] = s;
         }),
         incorrect + " Carried_Report.xml: SUBTOTAL"},
        {"an empty row file", package({{"FileList.txt", list}, {"Carried_Report.xml", "{}"}}),
         "Export file may be corrupted or incomplete."},
    };
    for (const auto& c : cases) {
        const ImportResult r = ImportReports(db(), c.zip);
        EXPECT_EQ(r.imported, 0) << c.name;
        // Matched by its start, so the cases that expect the bare sentence also accept a detail
        // after it.
        EXPECT_TRUE(r.message.startsWith(c.message)) << c.name << ": " << r.message.toStdString();
        EXPECT_EQ(reports(db()), 0) << c.name;
    }
    // The same row, sound, goes in; its deactivated items' box is not carried.
    const ImportResult ok = ImportReports(db(), withRow([](QJsonObject&) {}));
    // rowFile's own row, unchanged, is accepted, so the refusals above come from what the cases
    // altered.
    EXPECT_EQ(ok.imported, 1) << ok.message.toStdString();
    // The row was sent with 1 and is stored with 0.
    EXPECT_EQ(db().scalar("SELECT blnShowDeactiveItems FROM tblReports WHERE ReportName = 'Carried'").toInt(), 0);
    // A list whose first line names no report row imports nothing and says nothing.
    const ImportResult none = ImportReports(db(), package({{"FileList.txt", "notes.txt\r\n"}}));
    EXPECT_EQ(none.imported, 0);
    EXPECT_TRUE(none.message.isEmpty());
}

SD_DB_TEST_SUITE(ReportPackageTest);
