/*
 * Runs whole print jobs through the print service with the graphical engine, on a test database
 * and with no printer installed. Each test fills the shared bill record, queues the answers to the
 * message boxes, runs a job, and then checks the messages and the file or window it left. The
 * print handler and the top-level windows belong to the whole process, so the fixture swaps and
 * clears them around each test.
 */
#include "PrintFixture.h"

#include "core/print/PrintService.h"
#include "printing/graphical/frmWindowsPrint.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QPointer>
#include <QTest>

using namespace printing;
using namespace printtest;

class PrintWindowTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        previous_ = sd::print::setHandler({});
        InstallPrintEngines();
    }
    void TearDown() override
    {
        sd::print::setHandler(previous_);
        // Guarded pointers are collected before the first delete: if deleting one window takes
        // another with it, that entry turns null and its delete does nothing.
        QList<QPointer<frmWindowsPrint>> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<frmWindowsPrint*>(w))
                windows << f;
        for (const auto& w : windows)
            delete w.data();
        sdtest::DbTest::TearDown();
    }
    sd::print::PrintHandler previous_;
};
SD_DB_TEST_SUITE(PrintWindowTest);

TEST_P(PrintWindowTest, AVoucherPrintWithoutPrintersGivesThePdfAndItsPath)
{
    NoPrinters printers;
    FillBill(10);
    sd::print::PrintJob job;
    job.formType = "Sales";
    job.schemeName = "WHOLESALE -WINDOWS";
    job.vchType = "Sales";
    job.printNow = true;
    msgs().answers.push_back(sd::MsgResult::Yes);  // the built-in layout for the new scheme
    ASSERT_TRUE(sd::print::Run(job));
    EXPECT_EQ(msgs().messages.front().text, "This will clear all current schemes and default scheme will be loaded");
    ASSERT_TRUE(msgs().last().startsWith("No printer is installed. The bill was saved as ")) << msgs().last().toStdString();
    const QString path = msgs().last().mid(QString("No printer is installed. The bill was saved as ").size());
    EXPECT_TRUE(QFile::exists(path));
}

TEST_P(PrintWindowTest, PreviewPagesTurnAndEscapeAsksBeforeClosing)
{
    NoPrinters printers;
    FillBill(20);
    sd::print::PrintJob job;
    job.formType = "Sales";
    job.schemeName = "WHOLESALE -WINDOWS";
    job.vchType = "Sales";
    job.preview = true;
    msgs().answers.push_back(sd::MsgResult::Yes);
    ASSERT_TRUE(sd::print::Run(job));
    frmWindowsPrint* win = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<frmWindowsPrint*>(w); f && f->isVisible())
            win = f;
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->windowTitle(), "WindowsPrint-WHOLESALE -WINDOWS(Sales)");
    // The built-in layout prints 8 lines a page, so 20 lines make 8 + 8 + 4, three pages.
    EXPECT_EQ(win->engine.pageCount(), 3);
    QTest::mouseClick(win->cmdELeft, Qt::LeftButton);
    EXPECT_EQ(win->txtPage->text(), "1");
    QTest::mouseClick(win->cmdLeft, Qt::LeftButton);
    EXPECT_EQ(win->txtPage->text(), "1");
    QTest::mouseClick(win->cmdERight, Qt::LeftButton);
    QTest::mouseClick(win->cmdRight, Qt::LeftButton);
    EXPECT_EQ(win->txtPage->text(), "3");
    // The No must be queued before the key press, because the question is raised inside it. The
    // window then stays open and TearDown deletes it.
    msgs().answers.push_back(sd::MsgResult::No);
    QTest::keyClick(win, Qt::Key_Escape);
    EXPECT_EQ(msgs().last(), "Are you sure to close Print Preview");
    EXPECT_TRUE(win->isVisible());
}
