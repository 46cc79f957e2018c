/*
 * Lets the user pick a background picture and keeps its path in the registry for later starts.
 */
#include "shell/mainwindow/Wallpaper.h"

#include "platform/AppPaths.h"
#include "platform/Registry.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace shell {

QPixmap ChooseWallpaper(QWidget* parent, const QString& app, const QString& key)
{
    const QString settings = QStringLiteral("Settings");
    const QString current = sd::registry::GetSetting(app, settings, key, QStringLiteral("StoreDesk.jpg"));
    // Only the file name of the stored path is used, joined to the graphics folder: a stored
    // D:/Pics/shop.jpg preselects shop.jpg in that folder, not in D:/Pics.
    const QString file = QFileDialog::getOpenFileName(
        parent, QStringLiteral("Choose StoreDesk Background"), QDir(sd::paths::graphics()).filePath(QFileInfo(current).fileName()),
        QStringLiteral("JPEG Files Format (*.jpg *.jpeg);;Bitmap Files (*.bmp);;Graphics Interchange Format (*.gif)"));
    QPixmap pic;
    if (file.isEmpty() || !pic.load(file)) {
        sd::registry::SaveSetting(app, settings, key, QString());
        return QPixmap();
    }
    sd::registry::SaveSetting(app, settings, key, file);
    return pic;
}

}  // namespace shell
