#pragma once
// The wallpaper chooser of the main window and the Explorer.

#include <QPixmap>
#include <QString>

class QWidget;

namespace shell {

// Opens the picture dialog in the Graphics folder on the file stored under (app, "Settings",
// key). The chosen picture is stored and returned; cancelling or an unreadable picture stores an
// empty path and returns a null picture, which is how a user removes the wallpaper.
QPixmap ChooseWallpaper(QWidget* parent, const QString& app, const QString& key);

}  // namespace shell
