#pragma once
// The small windows of the main window: the working date and report period dialog, the about
// box and the version history of the workstations.

#include <QDialog>
#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTableWidget;

class frmDisplayPeriod : public QDialog {
    Q_OBJECT
public:
    explicit frmDisplayPeriod(QWidget* parent = nullptr);
    QDateEdit* dtpAppDate;
    QLabel* lblAppDate;
    QComboBox* cboPeriod;
    QPushButton* cmdApply;  // "OK": stores and stays open
    QPushButton* cmdOK;     // "Cancel"
    void Apply();
};

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);
    QPushButton* cmdOK;
    QPushButton* cmdSysInfo;
    void SystemInfo();
};

class frmVersionHistory : public QWidget {
    Q_OBJECT
public:
    explicit frmVersionHistory(QWidget* parent = nullptr);
    QTableWidget* msg;
    QPushButton* cmdClose;
};
