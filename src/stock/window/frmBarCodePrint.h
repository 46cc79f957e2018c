#pragma once
// The barcode window ("BarCode Printing /Batch Deletion"): its batch tab (change barcode, the
// deactivation list) and the single-label panel whose batch the batch save and delete work on,
// over the batch maintenance engine (stock/engine/BatchMaintenance.h). The label printing of its
// other tabs is the labels' own.

#include "core/db/Db.h"
#include "core/ui/KeyTable.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeView;
namespace stockui {
class BatchListModel;
}

class frmBarCodePrint : public QWidget {
    Q_OBJECT
public:
    frmBarCodePrint();
    ~frmBarCodePrint() override;
    bool LoadWindow();

    QTabWidget* tabMain;
    // Single-label panel.
    QLineEdit *txtItemName, *txtQty, *txtRate, *txtMRP, *txtPrate, *txtUnit, *txtmfgdate, *txtExpiryDate;
    QComboBox* CboBatch;
    QLabel *txtExpiryOld, *LBLBLNeXPIRY;
    QPushButton *cmdSave, *cmdDelete;
    // Batch tab: change barcode.
    QLineEdit *txtItemNameA, *txtMRPa, *txtNewBatchCode;
    QLabel *txtItemCodeA, *txtBatchMRP, *txtBatchExpiry;
    QComboBox* cboBatchA;
    QDateEdit* txtExpiryA;
    QPushButton* cmdChangeBarcode;
    // Batch tab: deactivation list.
    QLineEdit* txtBatchCodeSearch;
    QCheckBox *chkZeroBatches, *chkChecked;
    QPushButton *cmdShowtoDeactivate, *cmdDeactivateBatches;
    QTreeView* lsvMain;  // over batchList_

    void cmdChangeBarcode_Click();
    void cmdSave_Click();
    void cmdDelete_Click();
    void cmdShowtoDeactivate_Click();
    void cmdDeactivateBatches_Click();
    void chkChecked_Click();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    sd::Db& db();
    QWidget* labelPanel();
    QWidget* batchTab();
    void takeItem(QLineEdit* box);
    void fillBatches(QComboBox* list, qint64 itemId, bool withNone);
    void showPanelBatch();
    void showChangeBatch();

    sdui::KeyTable keys_;
    stockui::BatchListModel* batchList_;
};
