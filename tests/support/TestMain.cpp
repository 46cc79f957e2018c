/*
 * Drives a gtest program so that tests sharing one process do not see each other's leftovers.
 * ProgramStart hooks the fatal signals and sets a first data folder; FreshStart, attached as a
 * listener by runTests, then resets the globals and gives a new folder before each test and clears
 * up after it. The name of the running test lives in a fixed buffer that the signal handler can
 * read without allocating.
 */
#include "support/TestMain.h"

#include "core/AppState.h"
#include "core/PickerChoices.h"
#include "core/db/Connections.h"
#include "platform/TimeZone.h"
#include "support/CompanyTemplate.h"

#include <QCoreApplication>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace sdtest {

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
    // With the default action back in place, raising the signal again ends the process by that
    // signal, so its parent still sees a crash and not a normal exit.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

}  // namespace

ProgramStart::ProgramStart()
{
    sd::readTimeZoneOnce();  // as the program does
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        std::signal(sig, onFatalSignal);
    qputenv("STOREDESK_HOME", home_.path().toUtf8());
}

void FreshStart::OnTestProgramStart(const ::testing::UnitTest& unit)
{
    // Counts the PostgreSQL tests the filter lets run. OnTestStart lowers the count before passing
    // it on, so three such tests announce 2, 1 and 0 copies still to come.
    for (int i = 0; i < unit.total_test_suite_count(); ++i)
        for (int j = 0; j < unit.GetTestSuite(i)->total_test_count(); ++j)
            if (unit.GetTestSuite(i)->GetTestInfo(j)->should_run() && onServer(*unit.GetTestSuite(i)->GetTestInfo(j)))
                ++serverTestsLeft_;
}

void FreshStart::OnTestStart(const ::testing::TestInfo& test)
{
    // snprintf cuts a long name to the buffer and still ends it with a zero, which strlen in the
    // handler relies on.
    std::snprintf(gCurrentTest, sizeof gCurrentTest, "%s.%s", test.test_suite_name(), test.name());
    if (onServer(test))
        company::setPostgresCopiesToCome(--serverTestsLeft_);
    home_ = std::make_unique<QTemporaryDir>();
    qputenv("STOREDESK_HOME", home_->path().toUtf8());
    AppState = AppStateRecord{};
    gstrDatabaseName.clear();
    gblnLakhsCrores = true;
    gstrFormBackColor.clear();
    gcolSelectedItem.reset();
    gcolSelectedParty.reset();
    gcolSelectedSerialNos.clear();
    sd::currentServer() = sd::ServerConfig{};
}

void FreshStart::OnTestEnd(const ::testing::TestInfo&)
{
    // Objects given to deleteLater are destroyed now, while the connections and the data folder
    // they may use still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    sd::closeConnections();
    home_.reset();
    gCurrentTest[0] = '\0';
}

bool FreshStart::onServer(const ::testing::TestInfo& test)
{
    // The suffix comes from engineName, so a change of the name there must be made here too.
    return QByteArray(test.name()).endsWith("/PostgreSQL");
}

int runTests(int& argc, char** argv, FreshStart* fresh)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    unit.listeners().Append(fresh);
    const int rc = RUN_ALL_TESTS();
    company::dropCopyAhead();
    // Every test skipped (the server unreachable, say): ctest shows the group as skipped.
    if (rc == 0 && unit.test_to_run_count() > 0 && unit.skipped_test_count() == unit.test_to_run_count())
        return 77;
    return rc;
}

}  // namespace sdtest
