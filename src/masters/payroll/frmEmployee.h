#pragma once
// The salesman window: an employee's code, name, contacts, sales target and commission, and the
// pay details the payroll reads (salary, order, leave, ledger). A thin view over EmployeeEngine.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmEmployee : public QWidget {
    Q_OBJECT
public:
    explicit frmEmployee(QWidget* parent = nullptr);
    ~frmEmployee() override;
    // A new employee (blnEditMode false) or employee EmployeeID; false when the right to open is
    // refused. Employee 1 is shown with Save off.
    bool LoadWindow(qint64 EmployeeID, bool blnEditMode);
    void Clear();
    bool Save();

    QLineEdit *txtempcode, *txtfname, *txtphone, *txtemal, *txtedn, *txtTargetAmount, *txtCommissionPer, *txtSalary,
        *txtSortOrder, *txtHolidays;
    QPlainTextEdit* txtaddress;
    QComboBox *cbosex, *cboMAritial, *cboEmployeeLedger;
    QCheckBox* chkDeactive;
    QLabel* txtempid;
    QPushButton *cmdSave, *cmdclose;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void fillLedgers();
    bool newEntry_ = true;
    QString oldData_, oldSnapshot_;
};
