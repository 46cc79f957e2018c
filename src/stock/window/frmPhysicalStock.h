#pragma once
// The physical stock window: a count of the shelves typed, scanned or loaded from a count file
// beside the book quantity, zeroed or listed from the negatives, and saved with F5 so that every
// difference is posted. A thin window over the count engine (stock/engine/PhysicalStock*).

#include "core/ui/FocusMemory.h"
#include "core/ui/WindowSnapshot.h"
#include "stock/engine/PhysicalStockVoucher.h"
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
class QTableWidget;
namespace sdui {
class BillListNavigator;
}

class frmPhysicalStock : public QWidget {
    Q_OBJECT
public:
    explicit frmPhysicalStock(QWidget* parent = nullptr);
    ~frmPhysicalStock() override;

    // A new count, or saved count RefID reopened (SelItemID's first line current); false when the
    // user may not open the window.
    bool LoadWindow(const QString& VchType, bool blnEditMode = false, qint64 RefID = 0, const QString& AdnlRefNO = {},
                    qint64 SelItemID = 0);
    void SetWindow();
    void newEntry();
    bool cmdSave();
    // F7: asks, deletes the count shown and closes the window.
    void cmdcancelClick();
    // Deletes count RefID, which the window shows; false when nothing was deleted.
    bool DeleteEntry(qint64 RefID);
    void UpdownInvoices(bool BlnUP);
    // The Advanced frame's commands.
    void loadCountFile(int kind);
    void zero(int kind);
    void cmdAddItemClick();

    physical::CountVoucher& voucher() { return v_; }

    QLabel* lblInvNo = nullptr;
    QLineEdit *txtVchNo = nullptr, *txtOrderDetails = nullptr;
    QDateEdit* dtpVchDate = nullptr;
    QComboBox* cboSalesMan = nullptr;
    QTableWidget* msg = nullptr;
    QLineEdit *cbo = nullptr, *txtSerialNo = nullptr, *mskdate = nullptr, *txtFloat = nullptr;
    QComboBox* CboBatch = nullptr;
    QListWidget* lstBillNos = nullptr;
    QPushButton *cmdSave_ = nullptr, *cmdcancel = nullptr, *cmdREfresh = nullptr, *cmdClose = nullptr,
                *CmdSettings = nullptr, *cmdSearch = nullptr, *cmdEditWindow = nullptr, *cmdImport = nullptr,
                *cmdExport = nullptr, *cmdAdvanced = nullptr;
    QGroupBox *fraAdvanced = nullptr, *fraEasyStockEntry = nullptr;
    QPushButton *cmdEasyStockEntry = nullptr, *cmdLoadTextFile = nullptr, *cmdLoadTextk = nullptr,
                *cmdLoadTextV2 = nullptr, *cmdSetStockZero = nullptr, *cmdSetBalStockzero = nullptr,
                *cmdShowNegatives = nullptr, *cmdAddItem = nullptr;
    QLineEdit *txtbatchCode = nullptr, *txtQty = nullptr, *txtQOH = nullptr;
    QComboBox* cboMRP = nullptr;
    QCheckBox* chkEnterActualQty = nullptr;
    QLabel* txtItemDetails = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void build();
    void buildPanels(class QVBoxLayout* top);
    void buildKeys();
    void wire();
    QList<QWidget*> editorsFor(int row) const;
    void cellChanged(int r, int c);
    void batchChanged(int r, const QString& text);
    void readHeader();
    void showVoucher();
    void showLines();
    bool itemKey(QKeyEvent* k);
    void takeItem();
    bool serialKey(QKeyEvent* k);
    void takeSerialNos();
    void cmdREfreshClick();
    void wireNavigator();
    void batchCodeEntered();
    void mrpChosen();
    void toggleEasyStockEntry();
    bool hasLines() const { return v_.lastLine() >= 1; }
    bool unsaved() const;
    bool mayLeave() const;  // asked before the count on screen is closed or replaced from the list

    physical::CountVoucher v_;
    QString staffIds_;
    bool filling_ = false;
    voucher::KeyTable keys_;
    sdui::BillListNavigator* nav_ = nullptr;  // the F3 list and stepping
    sdui::FocusMemory focus_;
    mdlGridPrint::LoadedEntries loaded_;  // a reopened count's entries as it came up
};

namespace physical {
// The physical stock window and its deleter for the Edit Window, under "frmPhysicalStock".
void registerWindows();
}  // namespace physical
