#pragma once
// What every test program's main shares: the crash report, the private data folder and each test
// started as in a program of its own. The window programs' main (main.cpp) adds the windows; the
// engine programs' main (engine/main.cpp) runs under QCoreApplication alone.
//
// ctest runs a program's tests in groups, several in one process (cmake/TestGroups.cmake), and
// each test must start as it would in a program of its own; FreshStart sees to it.

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace sdtest {

// Before the application object: the time zone as the program reads it, the crash report, and a
// data folder of the program's own for as long as this lives.
class ProgramStart {
public:
    ProgramStart();

private:
    QTemporaryDir home_;
};

// What a test finds at its start in a program of its own: an empty data folder, no open
// connection, and the login's globals as the program starts with them.
class FreshStart : public ::testing::EmptyTestEventListener {
public:
    void OnTestProgramStart(const ::testing::UnitTest& unit) override;
    void OnTestStart(const ::testing::TestInfo& test) override;
    void OnTestEnd(const ::testing::TestInfo&) override;

private:
    // The tests of a suite on both engines are named by the engine.
    static bool onServer(const ::testing::TestInfo& test);

    std::unique_ptr<QTemporaryDir> home_;
    int serverTestsLeft_ = 0;
};

// Runs the tests with fresh (gtest owns it); the program's exit code.
int runTests(int& argc, char** argv, FreshStart* fresh);

}  // namespace sdtest
