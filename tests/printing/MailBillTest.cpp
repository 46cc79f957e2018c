/*
 * Checks the picture class on its own, then the mailing of a bill laid out in preview. Both mail
 * tests get their window from rendered(), which fills the bill first and then applies the template
 * to it. SendBillByEmail is then judged by what it leaves behind: page pictures, a PDF and a log,
 * read back from disk. A bad address must stop the work before the PDF is written, while a failed
 * delivery must leave the finished files in place.
 */
#include "PrintFixture.h"

#include "core/Settings.h"
#include "platform/AppPaths.h"
#include "platform/TextFile.h"
#include "printing/graphical/cImage.h"

#include <QFile>
#include <QRegularExpression>
#include <QTcpServer>

using namespace printing;
using namespace printtest;

TEST(PrintPictures, QuarterTurnsAndScanLines)
{
    cImage img;
    ASSERT_TRUE(img.Create(10, 4, 24));
    QImage source(10, 4, QImage::Format_RGB888);
    source.fill(Qt::white);
    // One red corner makes the picture uneven, so a turn the wrong way would show in the
    // comparison.
    source.setPixelColor(0, 0, Qt::red);
    int bits = 24;
    ASSERT_TRUE(img.CopyStdPicture(source, bits));
    const auto minus = img.Rotate(-90), plus = img.Rotate(270);
    ASSERT_TRUE(minus && plus);
    EXPECT_EQ(minus->image(), plus->image());
    EXPECT_EQ(minus->Width(), 4);
    EXPECT_FALSE(img.Rotate(45).has_value());
    struct Case {
        int bits, bytes;
    } cases[] = {{1, 4}, {4, 8}, {8, 12}, {24, 32}};
    // Rows are padded to whole groups of four bytes: 10 pixels of 4 bits are 5 bytes, so 8; of 24
    // bits 30 bytes, so 32.
    for (const Case& c : cases) {
        cImage i;
        ASSERT_TRUE(i.Create(10, 2, c.bits));
        EXPECT_EQ(i.BytesPerScanLine(), c.bytes) << c.bits;
    }
    EXPECT_FALSE(img.Create(10, 2, 16));
    EXPECT_FALSE(img.Create(10, 2, 32));
}

class MailBillTest : public sdtest::DbTest {
protected:
    std::unique_ptr<WindowsPrint> rendered(int lines)
    {
        FillBill(lines);
        auto w = std::make_unique<WindowsPrint>();
        w->setFormType("Sales", "WHOLESALE -WINDOWS", "Sales");
        w->loadPrintTemplate("WHOLESALE -WINDOWS", "Sales", false);
        // Queued ahead so that a question from CheckScheme finds its answer.
        msgs().answers.push_back(sd::MsgResult::Yes);
        w->CheckScheme();
        w->MblnPreview = true;
        w->cmdApply_Click();
        return w;
    }
    QString home(const QString& name) { return QDir(sd::paths::home()).filePath(name); }
};
SD_DB_TEST_SUITE(MailBillTest);

TEST_P(MailBillTest, AnAddressWithoutAtWritesOnlyTheLog)
{
    auto w = rendered(3);
    // Leftovers from an earlier send would make the checks for missing files fail.
    QFile::remove(home("Sales125.pdf"));
    QFile::remove(home("Bill0.bmp"));
    w->SendBillByEmail("shop");
    EXPECT_EQ(msgs().last(), "Invalid email address.");
    EXPECT_FALSE(QFile::exists(home("Sales125.pdf")));
    EXPECT_FALSE(QFile::exists(home("Bill0.bmp")));
    const QString log = mdlSalesPrint::ReadWriteTextFile("C:\\ErrFile.txt", true);
    EXPECT_TRUE(log.contains("Validating email"));
}

TEST_P(MailBillTest, AFailedSendKeepsThePdfOfEveryPage)
{
    auto w = rendered(20);  // 8 lines a page: three pages
    ASSERT_EQ(w->pageCount(), 3);
    // Takes a free port and gives it up again, so that nothing listens there and the connection is
    // refused.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    mdlMain::AppSetting("SenderEmailID", true, "shop@example.com");
    mdlMain::AppSetting("SenderPWD", true, "secret-pw");
    mdlMain::AppSetting("SMTPServer", true, "127.0.0.1");
    mdlMain::AppSetting("SMTPPort", true, QString::number(port));
    w->SendBillByEmail("anu@example.com");
    EXPECT_EQ(msgs().last(), "Mail sending failed to anu@example.com");
    const QString pdf = home("Sales125.pdf");
    ASSERT_TRUE(QFile::exists(pdf));
    for (int n = 0; n < 3; ++n) {
        EXPECT_TRUE(QFile::exists(home(QString("Bill%1.jpg").arg(n)))) << n;
        EXPECT_FALSE(QImage(home(QString("Bill%1.jpg").arg(n))).isNull());
    }
    const QString log = mdlSalesPrint::ReadWriteTextFile("C:\\ErrFile.txt", true);
    EXPECT_FALSE(log.contains("secret-pw"));
    EXPECT_EQ(log.count("Image wrote to PDF document"), 3);
    // Placed after the file and log checks, which need no outside tool.
    if (!HavePoppler())
        GTEST_SKIP() << "poppler-utils not installed";
    const QString info = RunTool("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+3\\b"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:.*\\(A4\\)"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+Sales 125"))) << info.toStdString();
    // A bookmark a page, each "FileName", as the viewer's bookmark pane lists them.
    const QString outline = RunTool("pdftohtml", {"-xml", "-i", "-stdout", "-q", pdf});
    // The count rules out extra bookmarks; the loop below shows that each page has its own.
    EXPECT_EQ(outline.count(QRegularExpression("<item page=\"\\d+\">FileName</item>")), 3) << outline.left(2000).toStdString();
    for (int page = 1; page <= 3; ++page)
        EXPECT_TRUE(outline.contains(QStringLiteral("<item page=\"%1\">FileName</item>").arg(page))) << page;
}
