#pragma once
// The attendance register of a date: one line per active employee with forenoon and afternoon
// presence, working time and the day's advances. A thin view over AttendanceEngine.

#include "masters/payroll/Attendance.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableWidget;

class frmattendance : public QWidget {
    Q_OBJECT
public:
    explicit frmattendance(QWidget* parent = nullptr);
    ~frmattendance() override;
    // Fills the grid for the date (the right to open the register first).
    bool FillEmployeeDate(const QDate& trdate);
    bool Save();
    masters::AttendanceSheet sheet() const;  // as on screen

    QDateEdit* dtpdate;
    QTableWidget* msg;
    QComboBox* cbo;
    QLineEdit* txtFloat;
    QPushButton *cmdLoadBiometric, *cmdSave, *cmdClose;
    bool MblnEditMode = false;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QList<QWidget*> editors() const;
    void loadBiometric();
    QString absentText_ = QStringLiteral("Present");
    qint64 sheetId_ = 0;
    bool filling_ = false;
};
