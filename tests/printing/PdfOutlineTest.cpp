// Bookmarks added to finished PDF files: one a page as a viewer lists them, the file read back
// whole, and a file that cannot take them left as it was.
#include "PrintFixture.h"

#include "printing/graphical/GridPrintRun.h"
#include "printing/graphical/PdfOutline.h"
#include "support/GridPrintFake.h"
#include "support/TestEnv.h"

#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using printtest::HavePoppler;
using printtest::RunTool;

namespace {

// Writes a small PDF with a known text on each page. A new page is begun only from the second one
// on, as the writer starts with one; the painter is declared last and so ends before the writer,
// which completes the file.
void writePdf(const QString& path, int pages)
{
    QPdfWriter pdf(path);
    QPainter p(&pdf);
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            pdf.newPage();
        p.drawText(100, 100, QStringLiteral("PAGE %1").arg(i + 1));
    }
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The bookmark pane as a viewer shows it: (page, title) in order.
QStringList viewerOutline(const QString& path)
{
    QStringList items;
    // Asks pdftohtml, an outside reader, for the outline, so the result does not depend on the
    // code under test. An item for page 2 titled A becomes "2 A".
    auto it = QRegularExpression(QStringLiteral("<item page=\"(\\d+)\">([^<]*)</item>"))
                  .globalMatch(RunTool(QStringLiteral("pdftohtml"), {"-xml", "-i", "-stdout", "-q", path}));
    while (it.hasNext()) {
        const auto m = it.next();
        items << m.captured(1) + QStringLiteral(" ") + m.captured(2);
    }
    return items;
}

}  // namespace

TEST(PdfOutlineTest, EachPageGetsItsBookmarkAndTheFileStillReadsWhole)
{
    if (!HavePoppler())
        GTEST_SKIP() << "poppler-utils not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath("three.pdf");
    writePdf(path, 3);
    // The third title has a letter outside ASCII and parentheses, which delimit strings in a PDF,
    // so a title written out unencoded would not come back the same.
    ASSERT_TRUE(printing::AddPageBookmarks(path, {"FileName", "FileName", "Ärztemuster (2)"}));
    EXPECT_EQ(viewerOutline(path), (QStringList{"1 FileName", "2 FileName", "3 Ärztemuster (2)"}));
    EXPECT_TRUE(RunTool("pdfinfo", {path}).contains(QRegularExpression("Pages:\\s+3\\b")));
    EXPECT_TRUE(RunTool("pdftotext", {path, "-"}).contains("PAGE 3"));
    EXPECT_FALSE(QFile::exists(path + ".part"));
    // Added twice, the newer outline is the one read.
    ASSERT_TRUE(printing::AddPageBookmarks(path, {"A", "B"}));
    // Two titles for three pages leave page 3 without a bookmark, and nothing of the first outline
    // may show through.
    EXPECT_EQ(viewerOutline(path), (QStringList{"1 A", "2 B"}));
}

TEST(PdfOutlineTest, AFileThatIsNoPdfOrIsCutShortIsLeftAsItWas)
{
    QTemporaryDir dir;
    const QString whole = dir.filePath("whole.pdf");
    writePdf(whole, 2);
    // Half the bytes of a real PDF keep its header but lose the end, where the cross-reference
    // position stands, so looking at the opening bytes alone would not catch this case.
    const QByteArray pdf = bytesOf(whole);
    struct Case {
        const char* name;
        QByteArray bytes;
    } cases[] = {{"not a PDF", "hello"}, {"cut short", pdf.left(pdf.size() / 2)}, {"empty", {}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const QString path = dir.filePath(QStringLiteral("%1.pdf").arg(k.name));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(k.bytes);
        f.close();
        QString why;
        // A refusal has several parts: false is returned, the reason names the file, its bytes
        // stay the same and no .part file is left beside it.
        EXPECT_FALSE(printing::AddPageBookmarks(path, {"FileName"}, &why));
        EXPECT_TRUE(why.contains(path)) << why.toStdString();
        EXPECT_EQ(bytesOf(path), k.bytes);
        EXPECT_FALSE(QFile::exists(path + ".part"));
    }
}

TEST(PdfOutlineTest, AGridPrintedToPdfHasABookmarkAPage)
{
    if (!HavePoppler())
        GTEST_SKIP() << "poppler-utils not installed";
    QTemporaryDir dir;
    const reports::ReportTable t = gridprinttest::grid(3, 1500, 200);
    sd::gridprint::GridPrintJob job = sd::gridprint::DisplayJob(t, "SUNNY TRADERS", "Stock");
    job.pdfPath = dir.filePath("grid.pdf");
    sdtest::MessageRecorder msgs;
    ASSERT_TRUE(printing::PrintGridJob(job));
    int pages = 0;
    printing::ReadPageBookmarks(job.pdfPath, &pages);
    // With a single page the test could not tell a bookmark per page from one per file.
    ASSERT_GT(pages, 1);
    QStringList expected;
    for (int p = 1; p <= pages; ++p)
        expected << QStringLiteral("%1 FileName").arg(p);
    EXPECT_EQ(viewerOutline(job.pdfPath), expected);
}
