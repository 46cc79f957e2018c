#pragma once
// The windows of start-up and log-in: the splash, the database server window, the login, the
// password prompt and the interim log-in of an expired session or another user's authorisation.

#include "core/db/ServerConfig.h"
#include "core/users/Login.h"

#include <QDialog>
#include <QTimer>
#include <QVector>

class QLineEdit;
class QComboBox;
class QDateEdit;
class QPushButton;
class QRadioButton;
class QLabel;

// Shown modally until its time is up; the time counts from the moment it is on the screen.
class frmSplash : public QDialog {
    Q_OBJECT
public:
    explicit frmSplash(int milliseconds = 5000, QWidget* parent = nullptr);
    // Returns when the splash has gone, also when its time ran out while it was being shown.
    int exec() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QTimer* timer_;
};

class frmServerName : public QDialog {
    Q_OBJECT
public:
    explicit frmServerName(QWidget* parent = nullptr);
    bool blnShowREstartMessageonok = false;
    QRadioButton* optSQLite;
    QRadioButton* optPostgreSQL;
    QLineEdit* txtDataFolder;
    QLineEdit* txtServer;       // libpq connection text, never a password
    QComboBox* cboInstallType;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    sd::ServerConfig config() const;
    void accept() override;
};

class frmLogin : public QDialog {
    Q_OBJECT
public:
    frmLogin(const sd::ServerConfig& server, const QVector<mdlLogin::CompanyEntry>& companies, QWidget* parent = nullptr);
    QComboBox* cboCompany;
    QLineEdit* txtUserName;
    QLineEdit* txtPassword;
    QDateEdit* dtpDate;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    void accept() override;
    // Without any company to choose it says so instead of showing an empty list (Rejected).
    int exec() override;
    // The company of that code chosen, the focus on the user name (nothing when it is not listed).
    void chooseCompany(const QString& code);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    sd::ServerConfig server_;
    QVector<mdlLogin::CompanyEntry> companies_;
};

// OK sets the property "Tag" of CmdOk to "1" when the password is the user's, else "0", and
// hides the window; Cancel leaves it empty.
class frmPassword : public QDialog {
    Q_OBJECT
public:
    explicit frmPassword(QWidget* parent = nullptr);
    QComboBox* txtUserName;
    QLineEdit* TXTPASSWORD;
    QPushButton* CmdOk;
    QPushButton* cmdCancel;
    bool matched() const;
};

// ShowType "SESSIONEXPIRED": logs a user in again and cannot be left otherwise; "CHANGEUSER":
// logs another user in, or is cancelled and the user logged in stays. Any other ShowType only
// collects a user name and password (the change of user a refused right offers).
class frmInterimPwd : public QDialog {
    Q_OBJECT
public:
    explicit frmInterimPwd(QWidget* parent = nullptr);
    QString ShowType;
    QLabel* lblCaption;
    QLineEdit* txtUserName;
    QLineEdit* txtPassword;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    void setCaption(const QString& caption);
    void accept() override;
    void reject() override;
};
