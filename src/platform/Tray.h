#pragma once
// Short messages through the tray icon. Where the desktop has no tray, the text goes to the
// main window's status bar through a hook the main window sets. Never blocks.

#include <QString>
#include <functional>

namespace Module2 {

void ShowBalloon(const QString& Text);
void ShowTrayInfo(const QString& Title, const QString& Text);  // with the information icon
void RemoveTrayIcon();

// The main window's status bar; a message shown without a tray goes here.
using StatusMessageHook = std::function<void(const QString& text)>;
StatusMessageHook SetStatusMessageHook(StatusMessageHook hook);  // returns the previous hook

// Tests and desktops without notifications: never use the tray even when one exists.
void SetTrayDisabled(bool disabled);

// The desktop's tray icon, which the program's windows put in (platform/window/TrayIcon.h): show
// answers whether the message went there; without it every message goes to the status bar.
struct TrayIcon {
    std::function<bool(const QString& title, const QString& text, bool information)> show;
    std::function<void()> remove;
};
void SetTrayIcon(TrayIcon icon);

}  // namespace Module2
