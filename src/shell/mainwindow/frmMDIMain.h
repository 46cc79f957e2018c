#pragma once
// The main window: the work area for every child window, the menus and toolbar (which hand
// launcher keys to the Explorer), the status bar, the wallpaper and the closing sequence.

#include <QHash>
#include <QMargins>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;
class frmExplorer;

class frmMDIMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMDIMain(QWidget* parent = nullptr);
    ~frmMDIMain() override;
    // The open main window, or nullptr (other windows read its menu visibility and status bar).
    static frmMDIMain* instance();

    QMdiArea* mdiArea;
    QToolBar* tblMain;
    std::array<QLabel*, 6> stbPanels{};  // panels 1 to 6 of the status bar
    frmExplorer* explorer() const { return explorer_; }

    // Menu commands by object name (the ones the Explorer set-up shows and hides).
    QAction* command(const QString& objectName) const { return commands_.value(objectName); }
    // Menu entries by caption.
    QAction* menuEntry(const QString& caption) const { return entries_.value(caption); }

    void ShowTansactionView();
    void RefreshStatusBar();
    // Shows a window of any area in the work area (already shown ones come to the front).
    QMdiSubWindow* showChild(QWidget* w);
    // A main-window command by name (the launcher's "Exit", "Logout", "BackupDatabase", ...).
    void RunCommand(const QString& name);
    // False when a window kept its unsaved work open (the user answered No); it is then in front.
    bool CloseAllWindows();
    void Logout();
    // Moves the program between the two companies of the transformation pairing (from the source
    // to the destination, from any other company to the source): every window closed, the other
    // company opened with the same user, its settings, Explorer and pickers loaded. The toolbar's
    // "Switch" shows which side is active and is disabled while it runs.
    void SwitchDatabase();
    // The toolbar's "Switch", shown only when the login found a pairing and the company uses it.
    void ShowSwitchButton();
    // Every window closed and the login window shown with the company code chosen. When nobody
    // logs in and no company is open any more, the program ends.
    void LogInAgain(const QString& code);
    void Backup();
    void Restore();
    void ApplyExplorerVisibility();
    void ToggleTransparency();
    int opacityByte() const { return opacity_; }

    // The login shown by Cancel on closing and by a logout; true when someone logged in.
    using LoginPrompt = std::function<bool(QWidget* parent)>;
    static LoginPrompt setLoginPrompt(LoginPrompt prompt);
    // Ends the program after Yes or a restore; tests replace it.
    using ProgramEnd = std::function<void()>;
    static ProgramEnd setProgramEnd(ProgramEnd end);

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void buildMenus();
    void listChildWindows(QMenu* menu);
    void buildToolbar();
    void buildStatusBar();
    void toolbarClicked(const QString& key);
    void launch(const QString& key);
    void loadWallpaper();
    void chooseWallpaper();
    void saveToolbarState();
    bool exitProgram();  // the Yes answer
    void endProgram();
    bool closeChildWindows();
    void showExplorer();
    void fitToolbar();

    frmExplorer* explorer_ = nullptr;
    QPointer<QMdiSubWindow> explorerSub_;
    QHash<QString, QAction*> commands_;
    QHash<QString, QAction*> entries_;
    std::function<QMargins()> previousWorkArea_;
    int opacity_ = 0;
    bool ending_ = false;
    bool switching_ = false;
};

namespace shell {
// Makes frmMDIMain the program's main window and registers the shell's own windows.
void registerShell();
// After a voucher type is saved or settings applied: the Explorer's lists and the menus again.
void RebuildExplorer();
}  // namespace shell
