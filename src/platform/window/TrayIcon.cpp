/*
 * Registers two functions with SetTrayIcon, one that shows a message at the tray icon and one that
 * takes the icon away. Both share a single icon, made at the first message and made again if
 * another follows its removal.
 */
#include "platform/window/TrayIcon.h"

#include "platform/Messages.h"
#include "platform/Tray.h"

#include <QApplication>
#include <QPointer>
#include <QStyle>
#include <QSystemTrayIcon>

namespace Module2 {

namespace {

// The QPointer turns null when the icon is deleted, by the removal function or by its parent qApp,
// so ensureTray sees that a new one is needed.
QPointer<QSystemTrayIcon>& trayIcon()
{
    static QPointer<QSystemTrayIcon> icon;
    return icon;
}

QSystemTrayIcon* ensureTray()
{
    // The application type is tested first because the tray queries need a QApplication.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || !QSystemTrayIcon::isSystemTrayAvailable()
        || !QSystemTrayIcon::supportsMessages())
        return nullptr;
    auto& icon = trayIcon();
    if (!icon) {
        QIcon pic = QApplication::windowIcon();
        if (pic.isNull())
            pic = QApplication::style()->standardIcon(QStyle::SP_ComputerIcon);
        icon = new QSystemTrayIcon(pic, qApp);
        icon->setToolTip(sd::applicationTitle());
        icon->show();
    }
    return icon;
}

}  // namespace

void InstallTrayIcon()
{
    SetTrayIcon({[](const QString& title, const QString& text, bool information) {
                     QSystemTrayIcon* icon = ensureTray();
                     // False tells the caller that no message was shown.
                     if (!icon)
                         return false;
                     icon->showMessage(title.isEmpty() ? sd::applicationTitle() : title, text,
                                       information ? QSystemTrayIcon::Information : QSystemTrayIcon::NoIcon, 5000);
                     return true;
                 },
                 [] {
                     if (auto& icon = trayIcon()) {
                         icon->hide();
                         delete icon.data();
                     }
                 }});
}

}  // namespace Module2
