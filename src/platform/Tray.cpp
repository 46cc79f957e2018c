/*
 * Passes a short message to the first outlet that takes it: the tray, then the status bar hook,
 * then the log. The tray functions, the hook and the disabled flag live in function-local statics
 * that the setters replace.
 */
#include "platform/Tray.h"

#include <QtDebug>

namespace Module2 {

namespace {

TrayIcon& trayIcon()
{
    static TrayIcon icon;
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

void show(const QString& title, const QString& text, bool information)
{
    // An empty std::function throws when called, so it is tested first; a false answer from the
    // tray falls through to the status bar.
    if (!trayDisabled() && trayIcon().show && trayIcon().show(title, text, information))
        return;
    const QString line = title.isEmpty() ? text : title + QStringLiteral(": ") + text;
    if (statusHook())
        statusHook()(line);
    else
        qInfo().noquote() << line;
}

}  // namespace

void ShowBalloon(const QString& Text) { show(QString(), Text, false); }

void ShowTrayInfo(const QString& Title, const QString& Text) { show(Title, Text, true); }

void RemoveTrayIcon()
{
    if (trayIcon().remove)
        trayIcon().remove();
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
    // Enabling again only clears the flag; the icon is not put back here.
    if (disabled)
        RemoveTrayIcon();
}

void SetTrayIcon(TrayIcon icon) { trayIcon() = std::move(icon); }

}  // namespace Module2
