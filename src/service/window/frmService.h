#pragma once
// The service receipt window ("Service Receipt"): services and their amounts in a grid, service
// tax and cess on them, saved with F5, reopened, deleted and printed. Entered from a sale, its
// save hands the receipt's totals back to the sale. A thin window over the service engine
// (service/engine: ServiceReceipt, ServiceSave, ServicePrint).

#include "books/VchTypeClass.h"
#include "core/grid/ColumnEditors.h"
#include "core/ui/KeyTable.h"
#include "core/ui/WindowSnapshot.h"
#include "service/engine/ServiceReceipt.h"

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;
class frmEasySales;

namespace voucher {
class VoucherNavigator;
}

class frmService : public QWidget {
    Q_OBJECT
public:
    enum Col { colNo = 0, colService = 1, colNarration = 2, colAmount = 3 };

    frmService();
    ~frmService() override;

    // A new receipt (blnEditMode false) or the stored receipt RefID; false when the user may not
    // use the window, or the receipt is not there (a new one is shown after saying so).
    // BlnfromSales: opened from the sale the receipt is attached to.
    bool LoadWindow(const QString& VchType, bool blnEditMode, qint64 RefID, const QString& AdnlRefNO = {},
                    bool blnSupressUserPermission = false, bool blnFocus = false, bool BlnfromSales = false);
    // The voucher type's colours and caption (read once per window).
    void SetWindow();
    void clearItem();
    // The totals of the lines and percentages shown.
    void CalcTotal();
    void UpdownInvoices(bool BlnUP);
    void cmdSave_Click();
    void cmdcancel_Click();
    void cmdPrint_Click();
    void cmdPreview_Click();
    void cmdREfresh_Click();
    void FillPrintData(bool test);
    // The receipt entered from a sale: the sale's date (fixed), and for a new receipt its party
    // and mode; the save hands the totals back to it.
    void attachToSale(frmEasySales* sale, const QVariantMap& from);

    service::ServiceReceipt& receipt() { return r_; }
    QPointer<frmEasySales> ObjWindow;

    QDateEdit* dtpVchDate = nullptr;
    QLineEdit *txtVchNo = nullptr, *txtParty = nullptr, *txtRefNo = nullptr, *txtNarration = nullptr, *txtStPer = nullptr,
              *txtcessPer = nullptr;
    QComboBox *cboMOP = nullptr, *cboSalesMan = nullptr, *cboInvScheme = nullptr;
    QTableWidget* msg = nullptr;
    QComboBox* cbo = nullptr;  // the service editor
    QLineEdit *txtFloatNarration = nullptr, *txtfloat = nullptr;
    QLabel *txtBalance = nullptr, *txtst = nullptr, *txtCess = nullptr, *txtNetBalance = nullptr;
    QGroupBox* fraPrintSettings = nullptr;
    QCheckBox* chkInclusive = nullptr;
    QPushButton *cmdSave = nullptr, *cmdPrint = nullptr, *cmdcancel = nullptr, *cmdREfresh = nullptr, *cmdClose = nullptr,
                *cmdPRintSettings = nullptr, *cmdPreview = nullptr, *cmdSearch = nullptr, *cmdEditWindow = nullptr,
                *CmdSettings = nullptr, *cmdExport = nullptr, *cmdImport = nullptr;
    QToolButton *UpDInvoiceUp = nullptr, *UpDInvoiceDown = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    sd::Db& db();
    // Layout (frmService.cpp) and wiring of the entry (frmServiceEntry.cpp), keys and the
    // ways to other receipts (frmServiceKeys.cpp).
    QLayout* buildHeader();
    QLayout* buildFoot();
    QLayout* buildButtons();
    void buildGrid();
    void buildKeys();
    void buildNavigator();
    void wireButtons();
    void fillLists();
    void chooseScheme();
    void showReceipt();
    void readWindow();
    QVector<service::ServiceLine> gridLines() const;
    void keepEntryRow();
    bool unsaved() const;
    bool comboActive() const;
    // The line editors.
    void serviceTyped(const QString& text);
    void serviceChosen(int row, int index);
    bool serviceEnter();
    void openItemMaster(const QString& name, bool comesBack);
    void amountTyped(const QString& text);
    void takePickedParty();
    // The party picker from any control, searching for the name typed in the party box.
    void openPartyPicker();
    // An empty service list tells what to set up in the service editor itself.
    void showServiceHint();
    void enterGrid(int row);
    int rowAfterLines() const;
    void dateLeft();
    void afterSave(const service::ReceiptTotals& saved, bool wasEdit);
    void importSnapshot();

    service::ServiceReceipt r_;
    VchTypeClass vch_;
    bool vchLoaded_ = false;
    bool filling_ = false;
    bool closingAsked_ = false;
    bool imported_ = false;
    QDate askedDate_;         // the future date already asked about
    int awaitingItem_ = -1;   // the line a new service from the item master goes into
    voucher::VoucherNavigator* nav_ = nullptr;
    mdlGridPrint::LoadedEntries loaded_;  // the receipt as it came up: closing asks once it changed
    sdui::KeyTable keys_;
    GridCellEditor::ColumnEditors editors_;
};

namespace service {
// The service receipt window and its delete for the Edit Window.
void registerWindows();
}  // namespace service
