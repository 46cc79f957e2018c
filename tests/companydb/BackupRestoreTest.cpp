// Backups and restores of a company on both engines, as an owner meets them: the file in the
// backup folder, a restore as a new code and over the company, the files refused, a restore
// stopped halfway, a company in use elsewhere, the automatic backups kept.
#include "support/CompanyAdmin.h"

#include "companydb/AdminError.h"
#include "companydb/ModelCompany.h"
#include "companydb/PgTools.h"
#include "companydb/Restore.h"
#include "companydb/Upkeep.h"
#include "core/AppState.h"
#include "platform/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <csignal>
#include <sys/types.h>

using sdtest::CompanyAdminTest;

namespace {

class BackupRestoreTest : public CompanyAdminTest {};
SD_DB_TEST_SUITE(BackupRestoreTest);

QByteArray manifestOf(const QString& zipPath)
{
    QByteArray json;
    EXPECT_TRUE(sd::zip::ReadEntry(zipPath, "manifest.json", &json).ok());
    return json;
}

// The message a refused restore tells the user.
QString refusal(const std::function<void()>& restore)
{
    try {
        restore();
    } catch (const companydb::AdminError& e) {
        sdtest::MessageRecorder msgs;
        companydb::Tell(e);
        return msgs.last();
    }
    return QString();
}

}  // namespace

TEST_P(BackupRestoreTest, ABackupIsCheckedNamedAndSaysWhatItHolds)
{
    addVoucher("TESTCO", 1);
    const QString path = backup("TESTCO");
    EXPECT_TRUE(QRegularExpression("/Backup/TESTCO_\\d{8}-\\d{6}\\.zip$").match(path).hasMatch()) << path.toStdString();
    QString comment;
    ASSERT_TRUE(sd::zip::Comment(path, &comment).ok());
    EXPECT_EQ(comment, "SD Export File - Company : TESTCO; SystemName : TESTPC");
    const auto m = companydb::BackupManifest::fromJson(manifestOf(path));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->code, "TESTCO");
    EXPECT_EQ(m->name, "Test Company");
    EXPECT_EQ(m->engine, isPostgres() ? "PostgreSQL" : "SQLite");
    EXPECT_EQ(m->lastStep, companydb::modelCompany().back().id);
    EXPECT_EQ(m->computer, "TESTPC");
    EXPECT_EQ(m->made.date(), QDate::currentDate());
    QStringList names;
    ASSERT_TRUE(sd::zip::Names(path, &names).ok());
    EXPECT_TRUE(names.contains(isPostgres() ? "company.dump" : "company.db"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot).size(), 1);
    EXPECT_EQ(leftovers(), QStringList());
    // A second one in the same second is a file of its own.
    const QString again = backup("TESTCO");
    EXPECT_NE(again, path);
    EXPECT_TRUE(QFile::exists(path));
}

TEST_P(BackupRestoreTest, RestoredAsANewCodeAndOverTheCompany)
{
    addVoucher("TESTCO", 1);
    const QString made = backup("TESTCO");
    addVoucher("TESTCO", 2);
    addVoucher("TESTCO", 3);

    auto asNew = companydb::RestoreCompany(server, *catalogue, made, "TESTCOR", folder);
    EXPECT_FALSE(asNew.replaced);
    EXPECT_TRUE(asNew.safetyBackup.isEmpty());
    EXPECT_EQ(listed(), (QStringList{"TESTCO", "TESTCOR"}));
    EXPECT_EQ(vouchers("TESTCOR"), 1);
    EXPECT_EQ(vouchers("TESTCO"), 3);
    {
        auto restored = companydb::OpenCompany(server, "TESTCOR");
        EXPECT_EQ(restored->scalar("SELECT CompanyCode FROM tblCompanyMaster").toString(), "TESTCOR");
        EXPECT_EQ(restored->scalar("SELECT CompanyName FROM tblCompanyMaster").toString(), "Test Company");
    }
    // The restored books keep working: a voucher posted there moves its own day totals, not the original's.
    addVoucher("TESTCOR", 9, QDate(2026, 7, 9));
    EXPECT_GT(open("TESTCOR")->scalar("SELECT COUNT(*) FROM tblLedgerDayTotal WHERE TrDate = ?", {QDate(2026, 7, 9)}).toInt(), 0);
    EXPECT_EQ(open("TESTCO")->scalar("SELECT COUNT(*) FROM tblLedgerDayTotal WHERE TrDate = ?", {QDate(2026, 7, 9)}).toInt(), 0);

    addVoucher("TESTCO", 4);
    const int backupsBefore = companydb::BackupsOf(folder, "TESTCO", false).size();
    auto over = companydb::RestoreCompany(server, *catalogue, made, "TESTCO", folder);
    EXPECT_TRUE(over.replaced);
    EXPECT_TRUE(over.safetyBackup.endsWith("_before-restore.zip")) << over.safetyBackup.toStdString();
    EXPECT_EQ(companydb::BackupsOf(folder, "TESTCO", false).size(), backupsBefore + 1);
    EXPECT_EQ(vouchers("TESTCO"), 1);
    EXPECT_EQ(listed(), (QStringList{"TESTCO", "TESTCOR"}));
    // What the restore replaced is in its backup: restored as another code it has the four vouchers.
    companydb::RestoreCompany(server, *catalogue, over.safetyBackup, "TESTCOS", folder);
    EXPECT_EQ(vouchers("TESTCOS"), 4);
    EXPECT_EQ(leftovers(), QStringList());
}

TEST_P(BackupRestoreTest, FilesThatAreNoBackupOfThisInstallationChangeNothing)
{
    addVoucher("TESTCO", 1);
    const QString good = backup("TESTCO");
    QTemporaryDir dir;
    auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return dir.filePath(name);
    };
    QFile whole(good);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    // A backup whose manifest says what it does not hold.
    auto withManifest = [&](const QString& name, const std::function<void(QJsonObject&)>& change, const QString& entry) {
        QJsonObject o = QJsonDocument::fromJson(manifestOf(good)).object();
        change(o);
        const QString m = write("manifest.json", QJsonDocument(o).toJson());
        const QString db = write(entry, "not a database");
        EXPECT_TRUE(sd::zip::Create(dir.filePath(name), {{m, {}, true}, {db, {}, true}}).ok());
        return dir.filePath(name);
    };
    const QString other = isPostgres() ? "SQLite" : "PostgreSQL";
    struct Case {
        QString file;
        QString code;
        QString told;
    };
    const std::vector<Case> cases = {
        {write("text.zip", "Dear customer, your order is ready.\n"), "TESTCO", "Please Zip the backup file using winzip. "},
        {write("half.zip", bytes.left(bytes.size() / 2)), "TESTCO", "Backupfile is corrupted."},
        {[&] {
             const QString t = write("readme.txt", "hello");
             EXPECT_TRUE(sd::zip::Create(dir.filePath("nomanifest.zip"), {{t, {}, true}}).ok());
             return dir.filePath("nomanifest.zip");
         }(),
         "TESTCO", "holds no manifest"},
        {withManifest("engine.zip", [&](QJsonObject& o) { o["engine"] = other; },
                      isPostgres() ? "company.db" : "company.dump"),
         "TESTCON", QString("is a backup of a company kept in %1 (").arg(other)},
        {dir.filePath("engine.zip"), "TESTCON",
         QString("; this installation keeps its companies in %1 (").arg(isPostgres() ? "PostgreSQL" : "SQLite")},
        {withManifest("newer.zip", [](QJsonObject& o) { o["lastStep"] = "zz.999 made tomorrow"; },
                      isPostgres() ? "company.dump" : "company.db"),
         "TESTCON", "was made by a newer StoreDesk"},
        // Over the company: a file that reads as a backup until its database is looked at costs
        // no safety backup of the company.
        {withManifest("garbage.zip", [](QJsonObject&) {}, isPostgres() ? "company.dump" : "company.db"), "TESTCO",
         isPostgres() ? "Reading the database backup failed" : "failed its check"},
        {[&] {
             EXPECT_TRUE(sd::zip::Extract(good, dir.filePath("whole")).ok());
             const QString script = write("run.sh", "rm -rf ~\n");
             const QString db = dir.filePath(isPostgres() ? "whole/company.dump" : "whole/company.db");
             EXPECT_TRUE(sd::zip::Create(dir.filePath("extra.zip"),
                                         {{dir.filePath("whole/manifest.json"), {}, true}, {db, {}, true}, {script, {}, true}})
                             .ok());
             return dir.filePath("extra.zip");
         }(),
         "TESTCO", "holds run.sh, which no StoreDesk company backup holds"},
        {good, "../x", "is not a company code"},
        {good, "a/b", "is not a company code"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.file + " as " + c.code).toStdString());
        const QString told = refusal([&] { companydb::RestoreCompany(server, *catalogue, c.file, c.code, folder); });
        EXPECT_TRUE(told.contains(c.told)) << told.toStdString();
        EXPECT_EQ(listed(), QStringList{"TESTCO"});
        EXPECT_EQ(vouchers("TESTCO"), 1);
        EXPECT_EQ(leftovers(), QStringList());
        EXPECT_EQ(companydb::BackupsOf(folder, "TESTCO", false).size(), 1);  // nothing touched, nothing backed up
    }
    EXPECT_FALSE(QFile::exists(server.sqliteFolder() + "/x.db"));
}

TEST_P(BackupRestoreTest, ARestoreStoppedHalfwayLeavesTheCompanyAsItWas)
{
    addVoucher("TESTCO", 1);
    const QString made = backup("TESTCO");
    addVoucher("TESTCO", 2);
    if (isPostgres()) {
        // The restore's own helpers killed as they start: the program that reads the backup, and
        // the one that loads it.
        for (const QString victim : {"pg_restore", "psql"}) {
            SCOPED_TRACE(victim.toStdString());
            auto previous = companydb::pgtools::setObserver([&](const QString& program, const QStringList& args, qint64 pid) {
                // Not the reads of the backups' tables of contents: the restore's stream.
                if (QFileInfo(program).fileName() == victim && (victim == "psql" || args.contains("--file=-")))
                    ::kill(pid_t(pid), SIGKILL);
            });
            for (const QString code : {"TESTCO", "TESTCOR"})
                EXPECT_THROW(companydb::RestoreCompany(server, *catalogue, made, code, folder), companydb::AdminError);
            companydb::pgtools::setObserver(previous);
            EXPECT_EQ(vouchers("TESTCO"), 2);
            EXPECT_EQ(listed(), QStringList{"TESTCO"});
            EXPECT_FALSE(sd::Db::exists(server.company("TESTCOR")));
        }
        // A dump damaged in its last table's rows (they end the file): its reader stops by itself
        // after the other tables have gone to the server.
        QTemporaryDir dir;
        ASSERT_TRUE(sd::zip::Extract(made, dir.path()).ok());
        QFile dump(dir.filePath("company.dump"));
        ASSERT_TRUE(dump.open(QIODevice::ReadWrite));
        ASSERT_TRUE(dump.seek(dump.size() - 100));
        dump.write(QByteArray(50, char(0xff)));
        dump.close();
        const QString cut = dir.filePath("cut.zip");
        ASSERT_TRUE(sd::zip::Create(cut, {{dir.filePath("manifest.json"), {}, true}, {dump.fileName(), {}, false}}).ok());
        const QString told = refusal([&] { companydb::RestoreCompany(server, *catalogue, cut, "TESTCOR", folder); });
        EXPECT_TRUE(told.contains("could not be read (pg_restore)")) << told.toStdString();
        EXPECT_EQ(listed(), QStringList{"TESTCO"});
        EXPECT_FALSE(sd::Db::exists(server.company("TESTCOR")));
        EXPECT_EQ(leftovers(), QStringList());  // what went to the server was taken back whole
    } else {
        // The program itself killed once the database is made beside the company's, before it takes its place.
        for (const QString code : {"TESTCO", "TESTCOR"}) {
            EXPECT_EXIT(
                {
                    companydb::setRestoreStageHook([](const QString& stage) {
                        if (stage == "staged")
                            std::raise(SIGKILL);
                    });
                    auto own = companydb::OpenCatalogue(server, false);
                    companydb::RestoreCompany(server, *own, made, code, folder);
                },
                ::testing::KilledBySignal(SIGKILL), "");
        }
        EXPECT_EQ(vouchers("TESTCO"), 2);
        EXPECT_EQ(listed(), QStringList{"TESTCO"});
        EXPECT_FALSE(QFile::exists(server.company("TESTCOR").sqliteFile));
    }
    // What the stopped restores left beside goes with the next ones, which restore whole.
    companydb::RestoreCompany(server, *catalogue, made, "TESTCOR", folder);
    companydb::RestoreCompany(server, *catalogue, made, "TESTCO", folder);
    EXPECT_EQ(vouchers("TESTCOR"), 1);
    EXPECT_EQ(vouchers("TESTCO"), 1);
    EXPECT_EQ(leftovers(), QStringList());
}

TEST_P(BackupRestoreTest, ACompanyInUseElsewhereIsNotRestoredOver)
{
    const QString made = backup("TESTCO");
    addVoucher("TESTCO", 1);
    {
        auto elsewhere = open("TESTCO");
        elsewhere->scalar("SELECT COUNT(*) FROM tblVoucher");
        const QString told = refusal([&] { companydb::RestoreCompany(server, *catalogue, made, "TESTCO", folder); });
        EXPECT_TRUE(told.contains("is in use on another computer")) << told.toStdString();
        EXPECT_EQ(elsewhere->scalar("SELECT COUNT(*) FROM tblVoucher").toInt(), 1);
    }
    companydb::RestoreCompany(server, *catalogue, made, "TESTCO", folder);
    EXPECT_EQ(vouchers("TESTCO"), 0);
}

TEST_P(BackupRestoreTest, NoProgramIsGivenThePassword)
{
    qputenv("PGPASSWORD", "tulip-secret-42");
    std::vector<QStringList> started;
    auto previous = companydb::pgtools::setObserver([&](const QString& program, const QStringList& args, qint64) {
        started.push_back(QStringList{QFileInfo(program).fileName()} + args);
    });
    const QString made = backup("TESTCO");
    companydb::RestoreCompany(server, *catalogue, made, "TESTCO", folder);
    companydb::pgtools::setObserver(previous);
    qunsetenv("PGPASSWORD");
    QStringList programs;
    for (const QStringList& s : started) {
        programs << s.first();
        for (const QString& a : s) {
            EXPECT_FALSE(a.contains("tulip-secret-42")) << a.toStdString();
            EXPECT_FALSE(a.contains("password", Qt::CaseInsensitive)) << a.toStdString();
        }
    }
    programs.removeDuplicates();
    programs.sort();
    // SQLite is copied by the program itself.
    EXPECT_EQ(programs, isPostgres() ? (QStringList{"pg_dump", "pg_restore", "psql"}) : QStringList());
}

TEST_P(BackupRestoreTest, AutomaticBackupsBeyondTheNumberKeptGoManualOnesStay)
{
    auto db = open("TESTCO");
    // Twelve exits keeping ten; on the server, whose dumps take longer, four keeping two.
    const int made = isPostgres() ? 4 : 12;
    companydb::BackupSettings s;
    s.automatic = true;
    s.kept = made - 2;
    companydb::WriteBackupSettings(*db, s);
    const QString manual1 = backup("TESTCO");
    const QString before = backup("TESTCO", companydb::BackupKind::BeforeRestore);
    QStringList automatic;
    for (int i = 0; i < made; ++i)
        automatic << companydb::AutomaticBackup(*db, "TESTCO");
    const QString manual2 = backup("TESTCO");
    EXPECT_EQ(companydb::BackupsOf(folder, "TESTCO", true), automatic.mid(2));
    for (const QString& kept : {manual1, before, manual2})
        EXPECT_TRUE(QFile::exists(kept)) << kept.toStdString();
    EXPECT_EQ(companydb::BackupsOf(folder, "TESTCO", false).size(), s.kept + 3);

    // A folder outside the data folder is refused as a setting.
    s.folder = "../elsewhere";
    const QString told = refusal([&] { companydb::WriteBackupSettings(*db, s); });
    EXPECT_TRUE(told.contains("outside the data folder")) << told.toStdString();
}
