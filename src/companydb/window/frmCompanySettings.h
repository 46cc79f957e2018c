#pragma once
// The company window: "Create Company" (tab 0: code, name, address, start of the financial year;
// Create, and Attach for a company made elsewhere)
// and "Delete Company" (tab 1: the companies with Delete, Backup, Restore and Attach; tab 2: the
// open company's backup settings and size limit).

#include <QWidget>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTreeWidget;

class frmCompanySettings : public QWidget {
    Q_OBJECT
public:
    explicit frmCompanySettings(QWidget* parent = nullptr);
    ~frmCompanySettings() override;

    enum class Mode { Create, Delete };
    void SetMode(Mode mode);

    bool MblnEditMode = false;
    QTabWidget* tabCompany;
    // Create Company
    QLineEdit* txtCompCode;
    QLineEdit* txtCompName;
    QLineEdit* txtAddress;
    QDateEdit* dtpYearStart;
    QPushButton* cmdCreate;
    QPushButton* cmdAttachNew;  // Attach, beside Create
    // Companies
    QTreeWidget* lvwCompanyList;  // code, name, last entry
    QPushButton* cmdDelete;
    QPushButton* cmdBackup;
    QPushButton* cmdRestore;
    QPushButton* cmdAttach;
    // Backup settings of the open company
    QCheckBox* chkAutoBackup;
    QLineEdit* txtBackupFolder;
    QSpinBox* spnBackupsKept;
    QSpinBox* spnSizeLimit;  // MB
    QPushButton* cmdSaveSettings;
    QPushButton* cmdClose;

    // Makes the company of tab 0, then every window closes and the login window opens with it chosen.
    bool CreateCompany();
    void FillCompanyList();
    bool SaveSettings();
    // The code of the company chosen in the list, or empty.
    QString selectedCode() const;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void loadSettings();
    bool changed() const;
    QString savedSettings_;
    QString settingsText() const;
};
