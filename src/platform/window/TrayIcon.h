#pragma once
// Messages of platform/Tray.h through the desktop's tray icon, where it has one.

namespace Module2 {
void InstallTrayIcon();
}
