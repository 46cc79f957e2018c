#pragma once
// The repacking window: packed goods in, raw materials out, under one voucher kept in the
// purchase tables. Two grids on tabs, both edited from the keyboard; F5 saves, F7 deletes. A thin
// window over the repacking engine (stock/engine/Repacking*).

#include "books/VchTypeClass.h"
#include "core/ui/FocusMemory.h"
#include "core/ui/WindowSnapshot.h"
#include "stock/engine/RepackingVoucher.h"
#include "voucher/window/KeyTable.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QToolButton;

class frmRepacking : public QWidget {
    Q_OBJECT
public:
    explicit frmRepacking(QWidget* parent = nullptr);
    ~frmRepacking() override;

    // A new voucher, or saved voucher RefID reopened; false when the window may not open.
    bool LoadWindow(const QString& VchType, bool blnEditMode = false, qint64 RefID = 0, const QString& AdnlRefNO = {},
                    bool blnSupressUserPermission = false);
    void SetWindow();
    void newEntry();
    void UpdownInvoices(bool BlnUP);
    bool cmdsave_Click();
    // F7: asks, deletes the voucher shown and closes the window.
    void cmdcancelClick();
    // Deletes the voucher shown (RefID is not used: the shown voucher goes).
    bool DeleteEntry(qint64 RefID);
    void FillRawMaterials();
    void cmdPrintClick();

    repack::RepackingVoucher& voucher() { return v_; }
    const VchTypeClass& vchType() const { return vch_; }

    QLabel *lblInvNo = nullptr, *lblBalanceAmt = nullptr, *lblQtyTotal = nullptr, *txtEsAmount = nullptr,
           *txtBillAmt = nullptr, *lblBatchCodeStatus = nullptr;
    QLineEdit *txtVchNo = nullptr, *txtOrderDetails = nullptr, *txtCostFactor = nullptr;
    QToolButton *UpDInvoiceUp = nullptr, *UpDInvoiceDown = nullptr;
    QDateEdit *dtpVchDate = nullptr, *dtpStockdate = nullptr;
    QCheckBox* chkFillMaterials = nullptr;
    QPushButton *cmdShowSales = nullptr, *cmdSearch = nullptr, *cmdEditWindow = nullptr, *cmdImport = nullptr,
                *cmdExport = nullptr, *CmdSettings = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QTableWidget *msgPacked = nullptr, *msgRaw = nullptr;
    // Cell editors of the packed grid, then of the raw grid.
    QLineEdit *cbo = nullptr, *txtBatch = nullptr, *txtSerialNo = nullptr, *txtFloat = nullptr, *mskdate = nullptr;
    QLineEdit *cbo2 = nullptr, *txtSerialNo2 = nullptr, *txtfloat2 = nullptr, *mskDate2 = nullptr;
    QComboBox* cboBatchFloat = nullptr;
    QListWidget* lstBillNos = nullptr;
    // "Batch Code Advanced"
    QGroupBox* fraBatchCode = nullptr;
    QRadioButton *optExisting = nullptr, *optMnf = nullptr;
    QLineEdit* txtMfgBatchCode = nullptr;
    QComboBox* cboBatchCode = nullptr;
    QPushButton *cmdOKBatchCode = nullptr, *cmdCancelBatchCode = nullptr;
    QPushButton *cmdSave = nullptr, *cmdPrint = nullptr, *cmdcancel = nullptr, *cmdREfresh = nullptr,
                *cmdClose = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void build();
    void buildKeys();
    void wire();
    QList<QWidget*> packedEditors(int row) const;
    QList<QWidget*> rawEditors(int row) const;
    void packedCellChanged(int r, int c);
    void rawCellChanged(int r, int c);
    void readHeader();
    void showVoucher();
    void showLines();
    void calc();
    bool pickerKey(QLineEdit* box, QKeyEvent* k);
    void takePackedItem();
    void takeRawItem();
    bool serialKey(QLineEdit* box, QKeyEvent* k);
    void takeSerialNos(bool packed);
    void fillRawBatchList();
    void openBatchFrame(bool makersCode);
    void batchFrameOk();
    void closeBatchFrame(bool moveOn);
    void showVoucherList();
    void openListed();
    void askDuplicate();
    void loadSaved(qint64 id);
    bool hasLines() const { return v_.packed.rows() > 2; }
    bool unsaved() const;

    repack::RepackingVoucher v_;
    VchTypeClass vch_;
    bool filling_ = false;
    int frameRow_ = 0;
    voucher::KeyTable keys_;
    sdui::FocusMemory focus_;
    mdlGridPrint::LoadedEntries loaded_;  // a reopened voucher's entries as it came up
};

namespace repack {
// The repacking window and its deleter for the Edit Window, under "frmRepacking".
void registerWindows();
}  // namespace repack
