#pragma once
// What windows of the lower areas ask of the launcher and the main window, which the shell
// supplies at start-up: open a launcher key as the Explorer does (rights first), rebuild the
// Explorer's lists, show a window in the main window's work area.

#include <QString>
#include <QVariantMap>
#include <functional>

class QWidget;

namespace sd::launcher {

struct Hooks {
    std::function<void(const QString& key)> openKey;  // frmExplorer::FillListBox(true, true, key)
    std::function<void()> rebuild;                    // frmExplorer::InitExplorer
    std::function<void(QWidget*)> show;               // a child of the main window
    std::function<bool()> closeAll;                   // every child window; false when one kept its work
    std::function<void(const QString& code)> logIn;   // the login window with the company chosen
    std::function<bool(const QString& name)> menuShown;  // the main window's menu entry of that name
};
Hooks setHooks(Hooks hooks);  // returns the previous ones

// Without the shell: openKey and rebuild do nothing, show shows the window on its own.
void OpenKey(const QString& key);
void RebuildExplorer();
void Show(QWidget* window);
// Closes every window the user works in; false when one kept unsaved work open (it asked).
// Without the shell: true.
bool CloseAllWindows();
// Every window closed and the login window shown with the company code chosen; when nobody logs
// in and no company is open any more, the program ends. Without the shell: nothing.
void LogInAgain(const QString& code);
// Whether the main window shows its menu entry of that object name (the Explorer set-up hides
// some). Without the shell, or for a name the menus lack: true.
bool MenuEntryShown(const QString& name);

// "The Purchase window is not available in this version."
QString NotAvailableText(const QString& title);
// Opens a registered window class through its opener and shows it; a class this version
// lacks is said plainly. Returns the window, or nullptr.
struct OpenArgs {
    QString windowClass;
    QString title;       // as the message names the window
    QString vchType;
    bool editMode = false;
    qint64 id = 0;
    QVariantMap options;
};
QWidget* OpenOrSay(const OpenArgs& args);

}  // namespace sd::launcher
