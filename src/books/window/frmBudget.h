#pragma once
// The budget window: an amount per budgeted account group (rows) and month (columns) over the
// budget period. Opens on the saved budget's period; "Budget Period" and "Show" change it.

#include "core/db/Connections.h"
#include "books/engine/Budget.h"

#include <QWidget>

class QDateEdit;
class QFrame;
class QLineEdit;
class QPushButton;
class QTableWidget;

class frmBudget : public QWidget {
    Q_OBJECT
public:
    explicit frmBudget(QWidget* parent = nullptr);
    ~frmBudget() override;

    // Reads the saved budget into the grid; blnAppend false also takes its period into the pickers.
    void LoadWindow(bool blnAppend);
    // Rebuilds the grid for the pickers' period; blnLoad then lays the saved amounts over it.
    void BuildBudgetGrid(bool blnLoad);
    // Enter movement in the grid's editor: true when the key was used.
    bool NavigateCtrl(int KeyCode, Qt::KeyboardModifiers Shift, QTableWidget* grid, bool blnRowAdd);
    // Save: true when the budget was written.
    bool cmdSaveClick();
    void cmdSettingsClick();  // "Show"
    void cmdVarianceClick();

    QTableWidget* msgBudget = nullptr;
    QLineEdit* txtFloat = nullptr;
    QFrame* fraBudgetPeriod = nullptr;
    QDateEdit *dtpFrom = nullptr, *dtpTo = nullptr;
    QPushButton *cmdSettings = nullptr, *cmdSetBUdgetPeriod = nullptr, *cmdVariance = nullptr, *cmdSave = nullptr,
                *cmdClose = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    sd::CompanyDb db_;
    QVector<books::budget::Month> months_;
};
