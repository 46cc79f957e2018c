#pragma once
// "Price Updator": the items of a chosen set as rows, every active price list as a column, each
// cell the item's rate in that list; Save writes every cell in one transaction. A thin view over
// masters::PriceUpdater.

#include "masters/pricing/PriceUpdater.h"

#include <QHash>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace masters::ui {
class RateGrid;
}

class frmPriceListColumnar : public QWidget {
    Q_OBJECT
public:
    explicit frmPriceListColumnar(QWidget* parent = nullptr);
    ~frmPriceListColumnar() override;
    // False when the right to open the price lists is refused; the grid is emptied.
    bool LoadWindow(bool blnEditMode, qint64 RefID);
    void ShowItems();
    bool Save();
    void NavigateCtrl(int KeyCode, Qt::KeyboardModifiers Shift);

    QComboBox *cboCriteria, *cboSelection;
    QPushButton *cmdShowItems, *cmdPriceList, *cmdSave, *cmdClose, *cmdExcel;
    QTableWidget* msg;
    QLineEdit* txtFloat;

    static constexpr int kFixedColumns = 7;
    const QVector<masters::PriceUpdater::ListColumn>& lists() const { return lists_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void resetGrid();
    void criteriaChosen();
    int itemRows() const;

    QVector<masters::PriceUpdater::ListColumn> lists_;
    QHash<QPair<qint64, qint64>, double> loaded_;  // (item, list) -> rate as shown
    masters::ui::RateGrid* rates_ = nullptr;
};
