/*
 * Forwards requests from windows to a single process-wide set of callbacks, each tested before it
 * is called so that an unset one falls back to a default. OpenOrSay checks the registry first,
 * then opens the window and passes it through Show, so the installed show callback decides how it
 * appears.
 */
#include "core/ui/LauncherHooks.h"

#include "core/ui/WindowRegistry.h"
#include "platform/Messages.h"

#include <QWidget>

namespace sd::launcher {

namespace {
Hooks& slot()
{
    static Hooks h;
    return h;
}
}  // namespace

Hooks setHooks(Hooks hooks)
{
    // The whole set is replaced, not merged: a callback left empty in the new set is unset
    // afterwards. Passing the returned set back restores the former state.
    Hooks old = std::move(slot());
    slot() = std::move(hooks);
    return old;
}

void OpenKey(const QString& key)
{
    if (slot().openKey)
        slot().openKey(key);
}

void RebuildExplorer()
{
    if (slot().rebuild)
        slot().rebuild();
}

void Show(QWidget* window)
{
    if (!window)
        return;
    if (slot().show) {
        slot().show(window);
        return;
    }
    window->show();
    window->raise();
    window->activateWindow();
}

bool CloseAllWindows() { return slot().closeAll ? slot().closeAll() : true; }

void LogInAgain(const QString& code)
{
    if (slot().logIn)
        slot().logIn(code);
}

bool MenuEntryShown(const QString& name)
{
    return !slot().menuShown || slot().menuShown(name);
}

QString NotAvailableText(const QString& title)
{
    return QStringLiteral("The %1 window is not available in this version.").arg(title);
}

QWidget* OpenOrSay(const OpenArgs& args)
{
    if (!isWindowRegistered(args.windowClass)) {
        ShowInfo(NotAvailableText(args.title));
        return nullptr;
    }
    OpenRequest req;
    req.windowClass = args.windowClass;
    req.vchType = args.vchType;
    req.editMode = args.editMode;
    req.id = args.id;
    req.options = args.options;
    QWidget* w = openRegisteredWindow(req);
    if (w) {
        Show(w);
        w->setFocus();
    }
    return w;
}

}  // namespace sd::launcher
