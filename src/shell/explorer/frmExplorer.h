#pragma once
// The Explorer: the home window inside the main window. One list at a time (the groups or the
// entries of one group); choosing an entry hands its text to the launcher (FillListBox), which
// checks the right and opens the window. Also the day summary panel, the skin with its command
// buttons, the tiles, the wallpaper and the two sizes.

#include "shell/explorer/DaySummary.h"
#include "core/ui/WindowRegistry.h"
#include "shell/explorer/ExplorerLists.h"

#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>

class QFrame;
class QLabel;
class QTableWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

class frmExplorer : public QWidget {
    Q_OBJECT
public:
    explicit frmExplorer(QWidget* parent = nullptr);

    // What the launcher hands to the main window: a window to show in the work area, and a
    // main-window command by name ("Exit", "Logout", "BackupDatabase", ...).
    std::function<void(QWidget*)> showWindow;
    std::function<void(const QString&)> runCommand;

    void InitExplorer();
    void FillExplorerList(const shell::ExplorerList& list, int intSelect);
    void FillListBox(bool bForward, bool bNew, const QString& strSelText);
    void EditExplorerItem();
    void RunExplorerAction(int action);
    void ScreenSet();
    void ResizeWindow(const QString& mode);
    void RunSkinCommand(const QString& command);
    void ShowTansactionView();
    void RefreshDaySummary();
    void SaveSize();  // "ERPExplorerSize", written when the Explorer or the main window closes

    const shell::ExplorerLists& lists() const { return lists_; }
    QStringList shownEntries() const;
    QString selectedEntry() const;
    QString listTitle() const { return title_; }
    QString dayEndText() const { return mstrDayEndSMS; }
    QString sizeMode() const;

    int SkinID = 2;
    bool gblnTransactionGadget = false;
    QTreeWidget* lsvExplorer;
    QFrame* Frame1;
    QLabel* lblListTitle;
    QTableWidget* msgMetro;
    QToolButton* cmdResize;
    QFrame* fraSkin;       // the still artwork with its command buttons
    QFrame* fraSummary;    // the day summary panel
    std::array<std::array<QLabel*, 2>, shell::kDayFigureCount + 2> lblSummary{};  // caption, value
    QTimer Timer1;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;
    void paintEvent(QPaintEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void closeEvent(QCloseEvent*) override;

private:
    void buildSkinPanel();
    void buildSummaryPanel();
    void fillTiles(const shell::ExplorerList& list);
    void openWindow(const QString& title, const sd::OpenRequest& request);
    void chooseWallpaper();
    QString wallpaperKey() const;
    void applySkinLook();
    void placeResizeButton();
    void fitListHeight();

    shell::ExplorerLists lists_;
    QString title_;
    QString mstrDayEndSMS;
    QPixmap wallpaper_;
    int entered_ = 0;
};
