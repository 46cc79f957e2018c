// The main of every test program: offscreen widgets and a private data folder.
//
// ctest runs a program's tests in groups, several in one process (cmake/TestGroups.cmake), and
// each test must start as it would in a program of its own; FreshStart sees to it.
#include "core/AppState.h"
#include "core/PickerChoices.h"
#include "core/db/Connections.h"
#include "core/ui/WindowRegistry.h"
#include "platform/TimeZone.h"
#include "shell/explorer/ExplorerLists.h"
#include "support/CompanyTemplate.h"

#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

namespace {

// The test under way, for the crash report: a signal handler may only copy bytes.
char gCurrentTest[512];

extern "C" void onFatalSignal(int sig)
{
    const char* head = "\n*** The test ";
    const char* tail = " crashed: ";
    const char* what = strsignal(sig);
    ssize_t ignored = ::write(STDERR_FILENO, head, std::strlen(head));
    ignored = ::write(STDERR_FILENO, gCurrentTest, std::strlen(gCurrentTest));
    ignored = ::write(STDERR_FILENO, tail, std::strlen(tail));
    ignored = ::write(STDERR_FILENO, what, std::strlen(what));
    ignored = ::write(STDERR_FILENO, "\n", 1);
    (void)ignored;
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// What a test finds at its start in a program of its own: an empty data folder, no window,
// no open connection, and the login's globals as the program starts with them.
class FreshStart : public ::testing::EmptyTestEventListener {
public:
    void OnTestProgramStart(const ::testing::UnitTest& unit) override
    {
        for (int i = 0; i < unit.total_test_suite_count(); ++i)
            for (int j = 0; j < unit.GetTestSuite(i)->total_test_count(); ++j)
                if (unit.GetTestSuite(i)->GetTestInfo(j)->should_run() && onServer(*unit.GetTestSuite(i)->GetTestInfo(j)))
                    ++serverTestsLeft_;
    }

    void OnTestStart(const ::testing::TestInfo& test) override
    {
        std::snprintf(gCurrentTest, sizeof gCurrentTest, "%s.%s", test.test_suite_name(), test.name());
        if (onServer(test))
            sdtest::company::setPostgresCopiesToCome(--serverTestsLeft_);
        home_ = std::make_unique<QTemporaryDir>();
        qputenv("STOREDESK_HOME", home_->path().toUtf8());
        AppState = AppStateRecord{};
        gstrDatabaseName.clear();
        gblnLakhsCrores = true;
        gstrFormBackColor.clear();
        gcolSelectedItem.reset();
        gcolSelectedParty.reset();
        gcolSelectedSerialNos.clear();
        shell::gstrMasterItems.clear();
        shell::gstrTransactionItems.clear();
        shell::gstrUserAdminItems.clear();
        sd::currentServer() = sd::ServerConfig{};
        sd::forgetRegisteredWindows();
    }

    void OnTestEnd(const ::testing::TestInfo&) override
    {
        // The windows a test leaves open go as they would with its program; singletons held
        // by a QPointer are then made afresh for the next test.
        QList<QPointer<QWidget>> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!w->parentWidget())
                windows << w;
        for (const QPointer<QWidget>& w : windows)
            delete w.data();  // deleting one may have taken others with it
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        sd::closeConnections();
        home_.reset();
        gCurrentTest[0] = '\0';
    }

private:
    // The tests of a suite on both engines are named by the engine.
    static bool onServer(const ::testing::TestInfo& test) { return QByteArray(test.name()).endsWith("/PostgreSQL"); }

    std::unique_ptr<QTemporaryDir> home_;
    int serverTestsLeft_ = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    sd::readTimeZoneOnce();  // as the program does
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        std::signal(sig, onFatalSignal);
    QTemporaryDir home;
    qputenv("STOREDESK_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    unit.listeners().Append(new FreshStart);
    const int rc = RUN_ALL_TESTS();
    sdtest::company::dropCopyAhead();
    // Every test skipped (the server unreachable, say): ctest shows the group as skipped.
    if (rc == 0 && unit.test_to_run_count() > 0 && unit.skipped_test_count() == unit.test_to_run_count())
        return 77;
    return rc;
}
