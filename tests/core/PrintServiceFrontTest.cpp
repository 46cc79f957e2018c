// The print service and the window that prints: while an engine works the window takes no input;
// afterwards it is in front of the main window's frames again with its control, and a preview the
// engine left open comes up above it, whatever the engine did to the stacking meanwhile.
#include "core/print/PrintService.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

namespace {

struct Frame {
    QWidget* window = new QWidget;
    QLineEdit* box = new QLineEdit(window);
    QMdiSubWindow* sub = nullptr;
    Frame(QMdiArea& area)
    {
        (new QVBoxLayout(window))->addWidget(box);
        sub = area.addSubWindow(window);
        sub->show();
    }
};

TEST(PrintServiceFront, ThePrintingWindowComesBackInFrontWithItsControlAndThePreviewAboveIt)
{
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    QApplication::setActiveWindow(&area);
    Frame explorer(area), voucher(area);
    std::unique_ptr<QWidget> preview;
    bool enabledWhilePrinting = true;
    // As an engine on a shop's desktop does: the keyboard goes to another frame, a preview opens,
    // and the main window comes over it.
    const auto previous = sd::print::setHandler([&](const sd::print::PrintJob& job) {
        enabledWhilePrinting = voucher.window->isEnabled();
        area.setActiveSubWindow(explorer.sub);
        explorer.box->setFocus();
        if (job.preview) {
            preview = std::make_unique<QWidget>();
            preview->setObjectName(QStringLiteral("frmWindowsPrint"));
            preview->show();
        }
        QApplication::setActiveWindow(&area);
        return true;
    });
    for (const bool withPreview : {false, true}) {
        SCOPED_TRACE(withPreview ? "a preview" : "printed at once");
        preview.reset();
        area.setActiveSubWindow(voucher.sub);
        voucher.box->setFocus();
        sd::print::PrintJob job;
        job.preview = withPreview;
        job.window = voucher.window;
        EXPECT_TRUE(sd::print::Run(job));
        EXPECT_FALSE(enabledWhilePrinting);
        EXPECT_TRUE(voucher.window->isEnabled());
        EXPECT_EQ(area.activeSubWindow(), voucher.sub);
        EXPECT_EQ(voucher.window->focusWidget(), voucher.box);
        QWidget* expected = withPreview ? preview.get() : static_cast<QWidget*>(&area);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == expected; }, 5000));
    }
    sd::print::setHandler(previous);
}

}  // namespace
