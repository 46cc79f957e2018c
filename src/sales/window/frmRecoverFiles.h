#pragma once
// "Recover Files": the bill snapshots kept in the company's folder, ticked and opened again, each
// in a sales window of its own.

#include <QStringList>
#include <QWidget>

class QListWidget;
class QPushButton;

class frmRecoverFiles : public QWidget {
    Q_OBJECT
public:
    explicit frmRecoverFiles(QWidget* parent = nullptr);
    ~frmRecoverFiles() override;

    // Fills the list with the company's snapshot files.
    void ShowOpenedWindows();
    // The names of the snapshot files (".tra" anywhere in the name, any case) in Folder.
    static QStringList ListRecoveryFiles(const QString& Folder);
    // Opens a "Sales_..." snapshot in a new sales window (the window, or nullptr: another kind
    // or a name that is not a plain file of the folder opens nothing).
    static QWidget* OpenRecoveryFile(const QString& FileName);
    // The ticked files, in list order; then the window closes.
    void cmdOpenClick();

    QListWidget* lsvmain = nullptr;

private:
    QPushButton* cmdOpen = nullptr;
    QPushButton* cmdcancel = nullptr;
};
