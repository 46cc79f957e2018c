#include "platform/Tray.h"

#include "platform/Messages.h"

#include <QApplication>
#include <QPointer>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QtDebug>

namespace Module2 {

namespace {

QPointer<QSystemTrayIcon>& trayIcon()
{
    static QPointer<QSystemTrayIcon> icon;
    return icon;
}

StatusMessageHook& statusHook()
{
    static StatusMessageHook hook;
    return hook;
}

bool& trayDisabled()
{
    static bool disabled = false;
    return disabled;
}

QSystemTrayIcon* ensureTray()
{
    if (trayDisabled() || !qobject_cast<QApplication*>(QCoreApplication::instance())
        || !QSystemTrayIcon::isSystemTrayAvailable() || !QSystemTrayIcon::supportsMessages())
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

void show(const QString& title, const QString& text, QSystemTrayIcon::MessageIcon kind)
{
    if (QSystemTrayIcon* icon = ensureTray()) {
        icon->showMessage(title.isEmpty() ? sd::applicationTitle() : title, text, kind, 5000);
        return;
    }
    const QString line = title.isEmpty() ? text : title + QStringLiteral(": ") + text;
    if (statusHook())
        statusHook()(line);
    else
        qInfo().noquote() << line;
}

}  // namespace

void ShowBalloon(const QString& Text) { show(QString(), Text, QSystemTrayIcon::NoIcon); }

void ShowTrayInfo(const QString& Title, const QString& Text) { show(Title, Text, QSystemTrayIcon::Information); }

void RemoveTrayIcon()
{
    if (auto& icon = trayIcon()) {
        icon->hide();
        delete icon.data();
    }
}

StatusMessageHook SetStatusMessageHook(StatusMessageHook hook)
{
    StatusMessageHook previous = std::move(statusHook());
    statusHook() = std::move(hook);
    return previous;
}

void SetTrayDisabled(bool disabled)
{
    trayDisabled() = disabled;
    if (disabled)
        RemoveTrayIcon();
}

}  // namespace Module2
