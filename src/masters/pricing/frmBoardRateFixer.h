#pragma once
// "Board Rate Fixer ": the board-rate items in stock with their average purchase and cost rates;
// the day's sales rate and MRP typed in and saved for the date, into the item master and every
// batch, and the weighing scales' rate file written. A thin view over masters::BoardRates.

#include "masters/pricing/BoardRates.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace masters::ui {
class RateGrid;
}

class frmBoardRateFixer : public QWidget {
    Q_OBJECT
public:
    explicit frmBoardRateFixer(QWidget* parent = nullptr);
    ~frmBoardRateFixer() override;
    // The right to open the price lists, then the items listed; false when refused.
    bool LoadWindow(bool blnEditMode, qint64 RefID);
    void Fill();
    bool Save();
    // Writes the rate file of the chosen brand to the chosen path and says what became of it.
    void SaveRateFile();
    void NavigateCtrl(int KeyCode, Qt::KeyboardModifiers Shift);
    QVector<masters::BoardRates::Line> lines() const;

    QComboBox *cboMethod, *cboBrand;
    QLineEdit* txtPath;
    QDateEdit* dtpDate;
    QPushButton *cmdBrowse, *cmdRefresh, *cmdSave, *cmdClose, *cmdExcel;
    QTableWidget* msg;
    QLineEdit* txtFloat;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void resetGrid();
    void browse();
    masters::ui::RateGrid* rates_ = nullptr;
};
