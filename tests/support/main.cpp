// The main of the test programs of windows: offscreen widgets besides what every test program
// does (support/TestMain.h).
#include "core/ui/DateTyping.h"
#include "core/ui/WindowRegistry.h"
#include "platform/window/DialogWindows.h"
#include "platform/window/TrayIcon.h"
#include "shell/explorer/ExplorerLists.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace {

// A test also finds no window left open by the test before, and the Explorer's lists and the
// window registry as at start.
class FreshWindows : public sdtest::FreshStart {
public:
    void OnTestStart(const ::testing::TestInfo& test) override
    {
        FreshStart::OnTestStart(test);
        shell::gstrMasterItems.clear();
        shell::gstrTransactionItems.clear();
        shell::gstrUserAdminItems.clear();
        sd::forgetRegisteredWindows();
    }

    void OnTestEnd(const ::testing::TestInfo& test) override
    {
        // The windows a test leaves open go as they would with its program; singletons held
        // by a QPointer are then made afresh for the next test.
        QList<QPointer<QWidget>> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!w->parentWidget())
                windows << w;
        for (const QPointer<QWidget>& w : windows)
            delete w.data();  // deleting one may have taken others with it
        FreshStart::OnTestEnd(test);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    sdtest::ProgramStart start;
    QApplication app(argc, argv);
    // The screen's dialogs and tray icon as the program has them; tests answer dialogs through a sink.
    sd::installScreenDialogs();
    Module2::InstallTrayIcon();
    sdui::InstallDateTyping();
    return sdtest::runTests(argc, argv, new FreshWindows);
}
