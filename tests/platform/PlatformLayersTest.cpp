/*
 * Checks the thin layers between the program and the desktop: text files, tray messages, message
 * boxes and screen measures. The file tests write through ReadWriteTextFile and compare raw bytes,
 * so encoding and line ends show. The tray, message and work-area tests swap in a process-wide
 * hook or sink, look at what arrives, and put the previous one back, because later tests share
 * that state.
 */
#include "platform/AppPaths.h"
#include "platform/Messages.h"
#include "platform/Screen.h"
#include "platform/TextFile.h"
#include "platform/Tray.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Gives a marker text for a file that cannot be opened, so a missing file is not mistaken for an
// empty one.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

TEST(TextFileTest, WriteReplacesAppendAddsTheSeparatorAndReadGivesItAllBack)
{
    QTemporaryDir dir;
    const QString p = dir.filePath("Log.txt");
    using mdlSalesPrint::ReadWriteTextFile;
    EXPECT_EQ(ReadWriteTextFile(p, false, "first", true), "") << "append to a missing file creates it";
    EXPECT_EQ(bytesOf(p), "first");
    ReadWriteTextFile(p, false, "second", true);
    // The separator sits between two texts only: the first append, to a missing file, wrote none.
    EXPECT_EQ(bytesOf(p), "first\r\n*======================================*\r\nsecond");
    // The literals are split after \x1b and \x0c because a hex escape takes in all hex digits that
    // follow, and both E and C are such digits.
    ReadWriteTextFile(p, false, "\x1b" "E\x0c" "Caf\u00e9 \u20ac5", false);
    // In Windows-1252 é is E9 and the euro sign is 80.
    EXPECT_EQ(bytesOf(p), QByteArray("\x1b" "E\x0c" "Caf\xe9 \x80" "5")) << "single bytes, control codes unchanged";
    EXPECT_EQ(ReadWriteTextFile(p, true), QString("\x1b" "E\x0c" "Caf\u00e9 \u20ac5"));
}

TEST(TextFileTest, FailuresGiveAnEmptyTextAndWriteNothing)
{
    QTemporaryDir dir;
    using mdlSalesPrint::ReadWriteTextFile;
    EXPECT_EQ(ReadWriteTextFile(dir.filePath("missing.txt"), true), "");
    EXPECT_EQ(ReadWriteTextFile(dir.filePath("NoFolder/x.txt"), false, "text", false), "");
    EXPECT_FALSE(QDir(dir.filePath("NoFolder")).exists()) << "a missing folder is not created";
    const QString p = dir.filePath("keep.txt");
    ReadWriteTextFile(p, false, "old", false);
    ReadWriteTextFile(p, false, QString::fromUtf8("\u0d05\u0d24"), false);  // no single-byte form
    EXPECT_EQ(bytesOf(p), "old") << "a text the code page cannot hold leaves the file as it was";
}

TEST(TextFileTest, WindowsPathsLandUnderTheDataFolder)
{
    const QString folder = sd::paths::ensureDir(sd::paths::home() + "/SDData");
    mdlSalesPrint::ReadWriteTextFile("C:\\SDData\\BarCode.txt", false, "^XA^XZ", false);
    EXPECT_EQ(bytesOf(folder + "/BarCode.txt"), "^XA^XZ");
    // The file was written as BarCode.txt under SDData, so both the folder and the name must be
    // matched without regard to case.
    EXPECT_EQ(mdlSalesPrint::ReadWriteTextFile("c:\\sddata\\barcode.TXT", true), "^XA^XZ") << "Windows names ignore case";
}

TEST(TrayTest, WithoutATrayTheMessageGoesToTheStatusBar)
{
    Module2::SetTrayDisabled(true);
    QStringList seen;
    // The hook holds a reference to seen and must be replaced before seen goes out of scope.
    auto previous = Module2::SetStatusMessageHook([&](const QString& t) { seen << t; });
    Module2::ShowBalloon("Bill saved");
    Module2::ShowTrayInfo("Backup", "Backup completed");
    Module2::RemoveTrayIcon();
    // A title is put before its text with a colon, and removing the icon reports nothing.
    EXPECT_EQ(seen, QStringList({"Bill saved", "Backup: Backup completed"}));
    Module2::SetStatusMessageHook(std::move(previous));
    Module2::ShowBalloon("nobody listening");  // no hook: logged, nothing blocks
    Module2::SetTrayDisabled(false);
}

TEST(MessagesTest, ABoxIsNeverShownEmpty)
{
    QStringList shown;
    const sd::MessageSink previous = sd::setMessageSink([&](const sd::Message& m) {
        shown << m.text;
        return sd::MsgResult::Ok;
    });
    sd::ShowError(QString());
    // White space alone counts as empty, so this box too must get a replacement text.
    sd::ShowWarning(QStringLiteral(" \r\n"));
    sd::ShowInfo(QStringLiteral("Saved."));
    sd::setMessageSink(previous);
    ASSERT_EQ(shown.size(), 3);
    for (const QString& t : shown)
        EXPECT_FALSE(t.trimmed().isEmpty());
    EXPECT_EQ(shown[2], QStringLiteral("Saved."));
}

TEST(ScreenTest, TwipsFollowTheScreensDpiAndTheWorkAreaLeavesOutTheMainWindowsBars)
{
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
    // An inch has 1440 twips, so at 96 dpi a pixel is 15 twips.
    EXPECT_DOUBLE_EQ(sd::screen::TwipsPerPixel(), 1440.0 / dpi);
    EXPECT_EQ(sd::screen::TwipsToPixels(sd::screen::PixelsToTwips(123)), 123);
    if (qFuzzyCompare(dpi, 96.0)) {
        // 400 / 15 is 26.67, which gives 27: the conversion rounds and does not cut off.
        EXPECT_EQ(sd::screen::TwipsToPixels(400), 27);
        EXPECT_DOUBLE_EQ(sd::screen::PixelsToTwips(10), 150);
    }
    const QSize avail = QGuiApplication::primaryScreen()->availableGeometry().size();
    EXPECT_DOUBLE_EQ(mdlPrinter::GetWorkAreaWidth(), sd::screen::PixelsToTwips(avail.width()));
    // QMargins takes left, top, right, bottom: the width loses 40 + 0 pixels and the height 60 +
    // 22 = 82.
    auto previous = mdlPrinter::SetWorkAreaHook([] { return QMargins(40, 60, 0, 22); });  // toolbar left, caption, status bar
    EXPECT_DOUBLE_EQ(mdlPrinter::GetWorkAreaWidth(), sd::screen::PixelsToTwips(avail.width() - 40));
    EXPECT_DOUBLE_EQ(mdlPrinter::GetWorkAreaHeight(), sd::screen::PixelsToTwips(avail.height() - 82));
    mdlPrinter::SetWorkAreaHook(std::move(previous));
}

}  // namespace
