/*
 * Checks packing and unpacking of export archives and the words shown when an archive is bad.
 * ZipArchive works both ways, chosen by its third argument, and reports failures in a message box,
 * while Create, Extract, Names, Comment and Verify return a result. The tests build their files in
 * temporary folders with small helpers, and use libzip directly for entry names that ordinary
 * packing would not produce. Refused or damaged archives must leave no extracted file behind.
 */
#include "platform/ZipArchive.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <zip.h>

namespace {

// Creates the parent folders first. A failed ASSERT in here leaves only this helper, not the test
// that called it.
void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Gives empty bytes for a file that cannot be opened, so compare the result with known content.
QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An archive with entries named as a hostile or careless maker names them.
void rawZip(const QString& path, const QList<QByteArray>& names)
{
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(z, nullptr);
    for (const QByteArray& n : names) {
        // Static because libzip keeps the pointer and reads the data only in zip_close; the final
        // 0 tells it not to free the buffer. One is taken off sizeof to leave out the closing NUL.
        static const char body[] = "owned";
        zip_source_t* s = zip_source_buffer(z, body, sizeof body - 1, 0);
        ASSERT_GE(zip_file_add(z, n.constData(), s, 0), 0);
    }
    // The archive is written to disk here and not before.
    ASSERT_EQ(zip_close(z), 0);
}

}  // namespace

TEST(ZipArchiveTest, FolderRoundTripsWithTheExportComment)
{
    QTemporaryDir dir;
    // 17 bytes repeated 20000 times give 340,000 bytes, so the round trip covers more than a tiny
    // file.
    const QByteArray big = QByteArray("line of a report\n").repeated(20000);
    write(dir.filePath("out/report.txt"), big);
    write(dir.filePath("out/scheme.ini"), "[Scheme]\nName=Retail\n");
    write(dir.filePath("out/notes.tmp"), "left out by the pattern");
    const QString zipPath = dir.filePath("export.zip");
    const QString comment = sd::zip::ExportComment("GREEN26", "TILL1");
    EXPECT_EQ(comment, "SD Export File - Company : GREEN26; SystemName : TILL1");

    sdtest::MessageRecorder msgs;
    // With true the first path is a pattern to pack and the second the archive; with false,
    // further down, the first is the archive and the second the target folder.
    ASSERT_TRUE(sd::zip::ZipArchive(dir.filePath("out") + "/*.txt", zipPath, true, comment));
    QStringList names;
    ASSERT_TRUE(sd::zip::Names(zipPath, &names).ok());
    EXPECT_EQ(names, QStringList{"report.txt"});
    ASSERT_TRUE(sd::zip::ZipArchive(dir.filePath("out") + "/*.*", zipPath, true, comment));
    ASSERT_TRUE(sd::zip::Names(zipPath, &names).ok());
    // Sorted because the order of the entries in the archive is of no concern here.
    names.sort();
    EXPECT_EQ(names, (QStringList{"notes.tmp", "report.txt", "scheme.ini"}));
    QString readComment;
    ASSERT_TRUE(sd::zip::Comment(zipPath, &readComment).ok());
    EXPECT_EQ(readComment, comment);
    EXPECT_TRUE(sd::zip::Verify(zipPath).ok());

    ASSERT_TRUE(sd::zip::ZipArchive(zipPath, dir.filePath("in"), false));
    EXPECT_EQ(read(dir.filePath("in/report.txt")), big);
    EXPECT_EQ(read(dir.filePath("in/scheme.ini")), "[Scheme]\nName=Retail\n");
    EXPECT_TRUE(msgs.messages.empty());
}

TEST(ZipArchiveTest, EntriesThatWouldLandOutsideTheFolderRefuseTheArchive)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("in");
    struct Case {
        QList<QByteArray> names;
    };
    // The third name enters one folder and climbs two, so it ends one level above the target. The
    // last one uses a backslash, which must count as a separator on every platform.
    for (const Case& c : std::vector<Case>{{{"ok.txt", "../evil.txt"}},
                                           {{"ok.txt", "/tmp/evil.txt"}},
                                           {{"a/../../evil.txt"}},
                                           {{"ok.txt", "..\\evil.txt"}}}) {
        SCOPED_TRACE(c.names.join(' ').toStdString());
        const QString zipPath = dir.filePath("bad.zip");
        rawZip(zipPath, c.names);
        QStringList written;
        const sd::zip::Result r = sd::zip::Extract(zipPath, target, &written);
        EXPECT_FALSE(r.ok());
        EXPECT_TRUE(r.detail.contains("outside the folder")) << r.detail.toStdString();
        // In three of the cases ok.txt stands before the bad name, yet it must be neither listed
        // nor left on disk: one bad entry refuses the whole archive.
        EXPECT_TRUE(written.isEmpty());
        EXPECT_FALSE(QFile::exists(dir.filePath("evil.txt")));
        EXPECT_FALSE(QFile::exists(target + "/ok.txt"));
    }
}

TEST(ZipArchiveTest, ABadArchiveIsToldInTheExportFilesWords)
{
    QTemporaryDir dir;
    write(dir.filePath("text.zip"), "this is a text file that someone named .zip\n");
    write(dir.filePath("src/data.bin"), QByteArray("0123456789abcdef").repeated(8000));
    ASSERT_TRUE(sd::zip::Create(dir.filePath("whole.zip"), {{dir.filePath("src/data.bin"), QString(), false}}).ok());
    const QByteArray whole = read(dir.filePath("whole.zip"));
    // A zip keeps its directory at the end, so the first half has entry data but no directory. It
    // must still be told as damaged, unlike the text file.
    write(dir.filePath("half.zip"), whole.left(whole.size() / 2));
    QByteArray flipped = whole;
    // XOR with a value other than zero changes the byte whatever it was, so the stored data no
    // longer matches its checksum.
    flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x55);  // the stored data, not the directory
    write(dir.filePath("flipped.zip"), flipped);

    struct Case {
        const char* file;
        sd::zip::Failure failure;
        const char* shown;
        sd::MsgIcon icon;
    };
    for (const Case& c : std::vector<Case>{
             {"text.zip", sd::zip::Failure::NotAZip, "Please Zip the backup file using winzip. Invalid zip", sd::MsgIcon::Critical},
             {"half.zip", sd::zip::Failure::Damaged, "Backupfile is corrupted.\nOperation", sd::MsgIcon::Critical},
             {"flipped.zip", sd::zip::Failure::Damaged, "Backupfile is corrupted.\nOperation", sd::MsgIcon::Critical},
             {"missing.zip", sd::zip::Failure::Other, "missing.zip", sd::MsgIcon::Exclamation}}) {
        SCOPED_TRACE(c.file);
        // Extract gives the kind of failure; ZipArchive then runs on the same file to show the
        // message and icon a user gets.
        EXPECT_EQ(sd::zip::Extract(dir.filePath(c.file), dir.filePath("out")).failure, c.failure);
        sdtest::MessageRecorder msgs;
        EXPECT_FALSE(sd::zip::ZipArchive(dir.filePath(c.file), dir.filePath("out"), false));
        ASSERT_EQ(msgs.messages.size(), 1u);
        EXPECT_TRUE(msgs.messages[0].text.startsWith(c.shown) || msgs.messages[0].text.contains(c.shown))
            << msgs.messages[0].text.toStdString();
        EXPECT_EQ(msgs.messages[0].icon, c.icon);
    }
    // Checked after all the cases: the flipped archive still lists data.bin, but its bad content
    // must not stay in the folder.
    EXPECT_FALSE(QFile::exists(dir.filePath("out/data.bin")));
}
