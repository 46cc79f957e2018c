#pragma once
// The launcher's table: every key the menus, toolbar, Explorer and other windows pass to
// frmExplorer::FillListBox, with the right it needs and the window (or main-window command)
// it opens. Knows no widget, so tests read it directly.

#include "core/db/Db.h"
#include "core/ui/WindowRegistry.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace shell {

// A key after normalisation and the voucher-type lookup.
struct ResolvedKey {
    QString key;          // blanks removed, cut at "("; a voucher type's parent kind without blanks
    QString T;            // the voucher type's name without blanks; empty when no type matched
    QString vchTypeName;  // the voucher type's name as stored; empty when no type matched
};

// Cut at "(", trimmed, blanks removed.
QString NormaliseLauncherKey(const QString& raw);
// The normalised key looked up in tblVchType (blanks ignored on both sides).
ResolvedKey ResolveLauncherKey(sd::Db& db, const QString& raw);

// The top-level group entries.
QStringList GroupKeys();  // "Favourites", "Settings", ... as keys (no blanks)

enum class LaunchKind {
    Window,   // open windowClass through the window registry
    Command,  // a main-window command named by command
    Nothing,  // a key that opens nothing ("CounterBilling")
};

struct LaunchTarget {
    LaunchKind kind = LaunchKind::Nothing;
    QString key;
    QString group;          // the top-level entry that holds the key ("Transactions", "User Admin")
    int right = 0;          // mdlRights action to check first; 0 none
    QString rightKey;       // the window key of the check
    QString title;          // the window's name in messages
    QString command;        // LaunchKind::Command
    bool opensWithoutNew = false;
    sd::OpenRequest request;  // LaunchKind::Window
};

// The row of a resolved key, or nothing when no row has it. fyStart and appDate feed the statements.
std::optional<LaunchTarget> FindLaunchTarget(const ResolvedKey& key, const QDate& fyStart, const QDate& appDate);

// Every window class the table opens (for the report and a start-up check).
QStringList LauncherWindowClasses();
// The first key of every row, in the table's order (every request the launcher can make).
QStringList LauncherKeys();

// "The Barcode Manager window is not available in this version."
QString NotAvailableMessage(const QString& title);

// The short-key text of a key press as the company switch stores it: "Ctrl+" or "Ctrl+Shift+"
// and a letter, a digit or "F1" to "F12" ("Ctrl+G", "Ctrl+Shift+F5"); empty for any other press
// (Alt, Shift alone, no modifier, other keys).
QString SwitchKeyText(int key, Qt::KeyboardModifiers modifiers);

}  // namespace shell
