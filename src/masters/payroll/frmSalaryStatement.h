#pragma once
// The monthly salary statement: computed from the salaries and the attendance register, adjusted
// in the grid, saved and posted; exported, and printed as pay slips. A thin view over SalaryEngine.

#include "masters/payroll/SalaryStatement.h"

#include <QPointer>
#include <QWidget>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class frmSalaryStatement : public QWidget {
    Q_OBJECT
public:
    explicit frmSalaryStatement(QWidget* parent = nullptr);
    ~frmSalaryStatement() override;
    // The month of trdate: saved values where the month has a statement, unless blnRefreshNew.
    bool FillEmployeeDate(const QDate& trdate, bool blnRefreshNew);
    void CalcTotal();
    bool Save();
    void PrintPaySlips();
    masters::SalarySheet sheet() const;  // as on screen

    QDateEdit* dtpDate;
    QTableWidget* msg;
    QLineEdit* txtFloat;
    QLabel* lblTotal;
    QPushButton *cmdRefresh, *cmdSave, *cmdExcel, *cmdPrint, *cmdClose;
    QPointer<QWidget> preview;  // the pay slips last shown

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QList<QWidget*> editors() const;
    void recalculateRow(int row);
    bool exists_ = false;
    qint64 statementId_ = 0;
    bool filling_ = false;
};
