#pragma once
// Programs that run beside StoreDesk (remote help, graphical reports, calculator):
// each is a program path kept in this computer's settings, started with an argument list and
// no shell, and not waited for.

#include <QString>
#include <QStringList>
#include <functional>

namespace shell::siblings {

// Setting keys (per computer, tblSettings).
inline constexpr const char* kGraphReports = "GRAPHREPORTPROGRAM";     // graphical reports
inline constexpr const char* kRemoteHelp = "REMOTEHELPPROGRAM";        // remote support
inline constexpr const char* kCalculator = "CALCULATORPROGRAM";
inline constexpr const char* kSystemInfo = "SYSTEMINFOPROGRAM";
inline constexpr const char* kCamera = "CAMERAPROGRAM";

// The program set under settingKey, or empty.
QString ProgramOf(const QString& settingKey);

// Starts the program set under settingKey with args. When none is set, or it cannot be started,
// says so plainly (what names the tool as the user asked for it, e.g. "Backup Database") and
// returns false. quiet: no message when none is set.
bool Start(const QString& settingKey, const QString& what, const QStringList& args, bool quiet = false);

// Tests record the starts instead of running programs.
using Starter = std::function<bool(const QString& program, const QStringList& args)>;
Starter setStarter(Starter starter);

}  // namespace shell::siblings
