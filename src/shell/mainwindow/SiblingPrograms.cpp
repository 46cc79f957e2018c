/*
 * Finds an external program's path in the settings and launches it detached, through a replaceable
 * launcher if one is installed. Start() gets the path from ProgramOf(), where a missing company
 * connection and a database error both come back as an empty path, the same as a program that was
 * not set up.
 */
#include "shell/mainwindow/SiblingPrograms.h"

#include "core/Settings.h"
#include "core/db/Connections.h"
#include "platform/Messages.h"

#include <QProcess>

namespace shell::siblings {

namespace {
Starter& starterSlot()
{
    static Starter s;
    return s;
}
}  // namespace

QString ProgramOf(const QString& settingKey)
{
    if (!sd::hasCompanyConnection())
        return {};
    try {
        return mdlMain::SystemSetting(settingKey, false, QString()).trimmed();
    } catch (const sd::DbError&) {
        return {};
    }
}

bool Start(const QString& settingKey, const QString& what, const QStringList& args, bool quiet)
{
    const QString program = ProgramOf(settingKey);
    if (program.isEmpty()) {
        if (!quiet)
            sd::ShowInfo(QStringLiteral("%1 is not available on this computer: no program for it is set up.").arg(what));
        return false;
    }
    // An empty std::function tests false, so QProcess does the launch unless a starter was
    // installed.
    const bool started = starterSlot() ? starterSlot()(program, args) : QProcess::startDetached(program, args);
    if (!started)
        sd::ShowWarning(QStringLiteral("%1 could not be started:\n%2").arg(what, program));
    return started;
}

// Returns the previous starter so that the caller can put it back afterwards.
Starter setStarter(Starter starter)
{
    Starter old = std::move(starterSlot());
    starterSlot() = std::move(starter);
    return old;
}

}  // namespace shell::siblings
