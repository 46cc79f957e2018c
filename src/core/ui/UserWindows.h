#pragma once
// The user administration windows: users, user groups with their rights, the password change
// and the activity monitor over the user log.

#include <QDialog>
#include <QWidget>

class QLineEdit;
class QComboBox;
class QCheckBox;
class QPushButton;
class QListWidget;
class QTableWidget;
class QTreeWidget;
class QDateEdit;

class frmUsers : public QWidget {
    Q_OBJECT
public:
    explicit frmUsers(QWidget* parent = nullptr);
    // Opens the user RefID (blnEditMode) or a new user; false when refused or not found.
    bool LoadWindow(qint64 RefID, bool blnEditMode);
    bool Save();  // F5 and the Save button
    QLineEdit* txtUserName;
    QLineEdit* txtFullName;
    QComboBox* cboGroup;
    QLineEdit* txtPassword;
    QLineEdit* txtConfirm;
    QCheckBox* chkBlocked;
    QCheckBox* chkChangePwd;
    QPushButton* cmdSave;
    QPushButton* cmdClose;

private:
    qint64 id_ = 0;
    bool editMode_ = false;
    QString oldData_, oldSnapshot_;
};

class frmUserGroups : public QWidget {
    Q_OBJECT
public:
    explicit frmUserGroups(QWidget* parent = nullptr);
    bool LoadWindow(qint64 RefID, bool blnEditMode);
    bool Save();
    QString rightsFromGrid() const;
    void showRights(const QString& rights);
    QListWidget* lstGroups;
    QLineEdit* txtGroupName;
    QCheckBox* chkAdmin;
    QTableWidget* msgRights;  // key, then one tick column per flag of a rights entry
    QLineEdit* txtNewKey;     // Enter adds a window key
    QPushButton* cmdNew;
    QPushButton* cmdSave;
    QPushButton* cmdClose;

private:
    void fillGroups();
    void addKeyRow(const QString& key, const QString& flags);
    qint64 id_ = 0;
    bool editMode_ = false;
    QString oldData_;
};

class frmUserPasswordChange : public QDialog {
    Q_OBJECT
public:
    explicit frmUserPasswordChange(QWidget* parent = nullptr);
    QLineEdit* txtUserName;  // the logged-in user, locked
    QLineEdit* txtOldPassword;
    QLineEdit* txtNewPassword;
    QLineEdit* txtConfirm;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    void accept() override;
};

class frmUserActivityMonitor : public QWidget {
    Q_OBJECT
public:
    explicit frmUserActivityMonitor(QWidget* parent = nullptr);
    void Refresh();
    // The log rows of one voucher: its type as the action, its number in the logged texts or its id.
    void TestFunction(const QString& VchType, const QString& VchNo, qint64 RefID);
    QDateEdit* dtpFrom;
    QDateEdit* dtpTo;
    QComboBox* cboUser;
    QTreeWidget* lsvLog;
    QPushButton* cmdRefresh;
};
using frmHistory = frmUserActivityMonitor;
