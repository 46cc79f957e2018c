// The main of the engine test programs: no window system at all, as the engines run in a
// service or a report job. A test that reached a widget would stop here.
#include "support/TestMain.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    sdtest::ProgramStart start;
    QCoreApplication app(argc, argv);
    return sdtest::runTests(argc, argv, new sdtest::FreshStart);
}
