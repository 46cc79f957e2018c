#pragma once
// The batch changer window ("BarCode"): the old batch of an item and the new batch its stock goes
// into, over the batch changer's engine (stock/engine/BatchChanger.h).

#include "books/VchTypeClass.h"
#include "core/db/Db.h"
#include "core/ui/KeyTable.h"
#include "stock/engine/BatchChanger.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

class frmBatchChanger : public QWidget {
    Q_OBJECT
public:
    frmBatchChanger();
    ~frmBatchChanger() override;

    // A new record (RefID 0) or the saved one in edit mode; false when the user may not open it.
    bool LoadWindow(qint64 RefID, bool blnEditMode);
    void newEntry();
    void ShowBatchDetails();

    QLineEdit *txtVchNo, *txtNarration, *txtItemName, *txtQty, *txtPrate, *txtRate, *txtMRP, *txtExpiryDate, *txtmfgdate;
    QLineEdit *txtNewBatchCode, *txtNewQty, *txtNewPrate, *txtNewSrate, *txtNewMRP, *txtnewMfgDate;
    QDateEdit *dtpVchDate, *dtpNewExpiry;
    QComboBox *cboSalesMan, *CboBatch;
    QLabel *txtItemCode, *lblExpiry;
    QPushButton *cmdSave, *cmdcancel, *cmdREfresh, *cmdClose;

    void cmdSave_Click();
    void cmdcancel_Click();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    sd::Db& db();
    void showChange(const stock::BatchChange& c);
    void read();
    void takeItem();
    void fillBatches();

    stock::BatchChange c_;
    VchTypeClass vch_;
    bool dirty_ = false;
    bool showing_ = false;
    sdui::KeyTable keys_;
};

namespace stock {
// The batch changer and the barcode window, for the launcher and the Edit Window.
void registerBatchWindows();
}  // namespace stock
