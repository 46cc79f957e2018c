#pragma once
// Where StoreDesk keeps its files. Everything lives under the data folder $STOREDESK_HOME
// (default ~/.local/share/StoreDesk), which stands in for the program folder of the original
// installation: Resources, Temp, Graphics and Data are folders under it.

#include <QString>

namespace sd::paths {

QString home();       // the data folder, created on first use
QString resources();  // home/Resources
QString temp();       // home/Temp
QString graphics();   // home/Graphics
QString data();       // home/Data: the SQLite databases
QString backup();     // home/Backup: company backups unless the company names another folder

// A fixed Windows path as written in stored settings ("C:\SDData\x.txt") becomes a path
// under the data folder (home/SDData/x.txt); a relative path is taken from the data folder.
QString mapWindowsPath(const QString& windowsPath);

// The folder path made if missing; returns the path.
QString ensureDir(const QString& path);

}  // namespace sd::paths
