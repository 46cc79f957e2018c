#pragma once
// The barcode window ("BarCode Printing /Batch Deletion"): the single-batch panel ("General",
// whose batch the batch save and delete work on and whose label goes to the barcode printer), the
// change of a barcode ("Advanced"), a bill's labels ("Invoice Wise Printing": the label grid as
// Windows labels, dot-matrix sheets or barcode-printer jobs), the advanced template's parts
// ("Template") and the deactivation list, over the batch maintenance engine
// (stock/engine/BatchMaintenance.h) and the labels engine.

#include "core/db/Db.h"
#include "core/ui/KeyTable.h"
#include "core/ui/WindowRegistry.h"
#include "labels/engine/LabelTemplates.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeView;
namespace stockui {
class BatchListModel;
}
namespace labels {
class LabelGridPanel;
}

class frmBarCodePrint : public QWidget {
    Q_OBJECT
public:
    frmBarCodePrint();
    ~frmBarCodePrint() override;
    bool LoadWindow();
    // What a voucher window asks: the tab, the output, the bill (PurchaseID) or stock journal
    // voucher (StockJournalID) whose labels fill the grid, and the bill print ("Print").
    void applyRequest(const sd::OpenRequest& req);
    // The bill of RefID chosen, and its labels printed on the dot-matrix printer when the user agrees.
    void LoadWindow(qint64 RefID);

    QTabWidget* tabMain;
    // Single-label panel.
    QLineEdit *txtItemName, *txtQty, *txtRate, *txtMRP, *txtPrate, *txtUnit, *txtmfgdate, *txtExpiryDate, *txtPKD, *txtmnf;
    QComboBox* CboBatch;
    QLabel *txtItemCode, *txtExpiryOld, *LBLBLNeXPIRY, *txtCommCode, *txtscheduleNo, *txtDescription;
    QPushButton *cmdSave, *cmdDelete, *cmdPrint;
    // Invoice wise printing.
    labels::LabelGridPanel* panel;
    QRadioButton* optDosWindows[3];  // "Windows Barcode", "DOS BarCode", "Barcode Printer"
    QPushButton *cmdWindowsPrint, *cmdPreview, *cmdToolBox, *cmdPrint2, *cmdClose;
    // The advanced template's parts.
    QPlainTextEdit* txtBatchCode[6];
    QPushButton* cmdEditTemplate;
    QPushButton* cmdEditSingleTemplate;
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

    void cmdPrint_Click();
    void cmdPrint2_Click();
    void cmdWindowsPrint_Click();
    // Opens a template file, made first with its sibling when missing.
    void editTemplate(const QString& path);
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
    QWidget* changeTab();
    QWidget* deactivateTab();
    QWidget* invoiceTab();
    QWidget* templateTab();
    void outputOption();
    void batchTyped();
    labels::TemplateAdv templateBoxes() const;
    void takeItem(QLineEdit* box);
    void fillBatches(QComboBox* list, qint64 itemId, bool withNone);
    void showPanelBatch();
    void showChangeBatch();

    sdui::KeyTable keys_;
    stockui::BatchListModel* batchList_;
    int templatePositions_ = 0;
};
