#pragma once
// The purchase window: a supplier's invoice typed line by line into the item grid, its amounts
// recomputed as the user types, saved with F5. A thin window over the purchase engine: the
// voucher, its calculation, lookup, layout and save know no widget.

#include "purchase/engine/PurchaseVoucher.h"
#include "core/grid/ColumnEditors.h"
#include "voucher/window/KeyTable.h"

#include <QPointer>
#include <QVector>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
namespace books::ui {
class ExtraAccountsGrid;
}
namespace voucher {
class VoucherNavigator;
}
class QToolButton;

class frmPurchase : public QWidget {
    Q_OBJECT
public:
    explicit frmPurchase(QWidget* parent = nullptr);
    ~frmPurchase() override;

    // Opens the window for the type (a user type by its own name) on a new voucher; false when
    // the type is unknown or the user may not open it (the user was told why).
    bool LoadWindow(const QString& vchType, bool editMode = false, qint64 id = 0, const QString& AdnlRefNO = {},
                    bool blnSupressUserPermission = false, qint64 SelItemID = 0, bool bLNsUPRESSbEGINTRANS = false);
    // Sets the window up for the type: switches, captions, column widths, tabs and captions of
    // the ledgers. Runs again on every LoadWindow.
    void SetWindow(const QString& vchType);
    // Clears the window for the next voucher and proposes its numbers.
    void newEntry(bool blnFromDeliveryNote = false);
    void CalcAmounts();
    bool cmdSave();
    // Enter in the item code box: the typed text looked up into the current row.
    bool FillItemInteli(const QString& text);
    // Scanner mode of the item code box as the voucher type sets it.
    void SetBatchSearchMode();
    // The widths of the item grid set again from the defaults (the right button asks first).
    void restoreDefaultWidths();
    // Deletes the loaded voucher (F7 asks first); false when nothing was deleted.
    bool DeleteEntry();
    // Extra accounts (frmPurchaseAccounts.cpp): the lines' bases from the bill, their amounts.
    void FillAccountsTags();
    void CalcAccounts();
    // Printing (frmPurchasePrint.cpp): the bill or labels by the chosen scheme, after the
    // checks; true when something was printed. The test print shows the scheme without them.
    bool cmdPrintClick();
    void cmdPreviewClick();
    void PrintBarCode();
    void cmdBarCodeKeysClick();
    // A second window of another purchase type with this window's lines, as a new voucher.
    frmPurchase* OpenAsNewVoucher(const QString& VchType);
    // The search panel with this computer's (or every computer's) recent purchases; hides it when shown.
    void FillBillList(bool blnAllComputers);
    // The next (up) or previous purchase of the type, or a new one when there is none.
    void UpdownInvoices(bool BlnUP);

    QTableWidget* grid() const { return msg; }
    purchase::PurchaseVoucher& voucher() { return v_; }
    const VchTypeClass& vchType() const { return vch_; }
    bool scannerMode() const { return mblnScannerMode; }
    qint64 lastBatchCode() const { return lngbatchCode; }

    // Header
    QLabel *lblInvNo = nullptr, *Label5 = nullptr, *Label7 = nullptr, *Label4 = nullptr, *lblTaxMode = nullptr,
           *Label13 = nullptr, *lblPArty = nullptr, *lblBalanceAmt = nullptr, *lblSearchMode = nullptr;
    QLineEdit *txtVchNo = nullptr, *txtRefNo = nullptr;
    QDateEdit *dtpVchDate = nullptr, *dtpStockdate = nullptr;
    QLineEdit* cboParty = nullptr;  // the supplier's name; its "Tag" the ledger id, set by the picker
    QComboBox *cboTaxMode = nullptr, *cboMOP = nullptr;
    QToolButton *UpDInvoiceUp = nullptr, *UpDInvoiceDown = nullptr;
    QLabel* txtBalance = nullptr;
    // Buttons
    QPushButton *cmdSave_ = nullptr, *cmdPrint = nullptr, *cmdcancel = nullptr, *cmdREfresh = nullptr,
                *cmdClose = nullptr, *cmdQS = nullptr;
    // Search panel (its navigation is the shared panel's)
    QFrame* fraSearchSales = nullptr;
    QLabel *Label28 = nullptr, *Label30 = nullptr, *lblSalesVchtypes = nullptr, *Label29 = nullptr;
    QComboBox* cboSalesVchType = nullptr;
    QLineEdit* txtSearchVchNo = nullptr;
    QListWidget* lstBillNos = nullptr;
    QPushButton *CmdOopenHere = nullptr, *cmdOPenasNew = nullptr, *cmdExport = nullptr, *cmdImport = nullptr,
                *cmdEditWindow = nullptr, *cmdSearch = nullptr;
    // Tabs
    QTabWidget* tabPurchase = nullptr;
    enum Tab { TabGeneral, TabPrevRates, TabPrintOptions, TabAdvanced, TabAccounts, TabShortcut };
    // General
    QLabel *Label15 = nullptr, *txtRoundOffLabel = nullptr, *lblFreightLedger = nullptr, *lblEntryTax = nullptr,
           *Label1 = nullptr, *lblDiscount = nullptr, *lblSalesTaxCaption = nullptr, *lblTaxableCaption = nullptr,
           *lblNonTaxAmtCaption = nullptr, *lblItemDiscount = nullptr, *lblCessOnTax = nullptr, *Label2 = nullptr,
           *LblNetamt = nullptr, *Label10 = nullptr, *Label11 = nullptr, *Label3 = nullptr, *Label8 = nullptr,
           *Label12 = nullptr;
    QLabel *txtQtyTot = nullptr, *txtTaxAmount = nullptr, *txtTaxableAmt = nullptr, *txtNTaxableAmt = nullptr,
           *txtItemDisc = nullptr, *txtCessDisp = nullptr, *txtGrossAmount = nullptr, *txtNetAmt = nullptr,
           *txtAmount = nullptr, *txtSaleAmt = nullptr;
    QLineEdit *txtDiscPer = nullptr, *txtDiscountAmt = nullptr, *txtCashDisc = nullptr, *txtOtherExp = nullptr,
              *txtEntryTax = nullptr, *txtRoundOff = nullptr, *txtCostFactor = nullptr, *txtOrderDetails = nullptr,
              *txtCessOnTax = nullptr;
    QCheckBox *chkAutoCalcSRate = nullptr, *chkeditSratePer = nullptr;
    QPushButton *CmdSettings = nullptr, *cmdUserLogs = nullptr;
    QGroupBox* fraLedgers = nullptr;
    QComboBox* cboExpense = nullptr;
    // Prev Rates
    QTableWidget* msgMargin = nullptr;
    // Print Options
    QPushButton *cmdLabelPrinting = nullptr, *cmdSingleBarCode = nullptr, *cmdPreview = nullptr,
                *cmdBarCodeKeys = nullptr;
    QLabel* Label18 = nullptr;
    QComboBox* cboInvScheme = nullptr;
    // Advanced
    QLabel *Label6 = nullptr, *lblReceiptNoteList = nullptr, *lblAccessValue = nullptr, *lblExciseDutyTot = nullptr,
           *lblCessonED = nullptr;
    QListWidget *lstOrderProcessing = nullptr, *lstReceiptNote = nullptr;
    QPushButton *cmdRefreshOrder = nullptr, *cmdFill = nullptr;
    QLabel *txtAsseableValue = nullptr, *txtExciseDutyTot = nullptr, *txtEDCessTot = nullptr;
    // Accounts
    QTableWidget* msgAccounts = nullptr;
    QLabel *txtAccountsAdd = nullptr, *txtAccountsMinus = nullptr, *txtAccountsBalance = nullptr;
    // Shortcut
    QLabel* lblHelp = nullptr;
    // The grid cells' editors: item code, figures, batch code, serial numbers, dates, rate inclusive.
    QLineEdit *cbo = nullptr, *txtfloat = nullptr, *txtBatch = nullptr, *txtSerialNo = nullptr, *mskdate = nullptr;
    QComboBox* cboRateInclusive = nullptr;
    // The batch-code frame opened by a letter on a line's batch cell.
    QGroupBox* fraBatchCode = nullptr;
    QRadioButton *optOwnBatchCode[2] = {nullptr, nullptr};
    QComboBox* cboBatchCode = nullptr;
    QLineEdit* txtMfgBatchCode = nullptr;
    QLabel *lblBatchCodeStatus = nullptr, *lblBatchPRate = nullptr, *lblBatchSRate = nullptr, *lblBatchMRP = nullptr,
           *txtBatchQOH = nullptr, *lblExpiry = nullptr, *lblMfgDate = nullptr;
    QPushButton *cmdOKBatchCode = nullptr, *cmdCancelBatchCode = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void readForPrint();
    void buildAccountsGrid(QWidget* page);
    void wireAccountsAndPrint();
    void wirePrint();
    void printAfterSave();  // the saved voucher, while still shown, when its type prints on save
    void showAccounts();
    void readAccounts();
    void chooseExpenseLedger(QLabel* label);
    void Label12Click();
    void openLabelWindow(bool pressPrint);
    void buildLayout();
    void buildKeys();
    QWidget* buildGeneralTab();
    void buildOtherTabs();
    void buildSearchPanel();
    void wireEditors();
    void applyWidths(const QVector<int>& twips);
    QVector<int> shownWidths() const;
    void saveGridLayout();
    void fitColumns();  // the shown columns in proportion across the grid's width
    void cmdREfreshClick();
    void readHeader();   // the boxes into the voucher
    void showVoucher();  // the voucher into the grid and labels
    void cellChanged(int row, int col);
    void removeLine();
    bool hasLines() const;
    QList<QWidget*> editorsFor(int row);
    void recalc();                              // the voucher as it stands, recomputed and shown
    void floatTyped(const QString& text);       // the live copy of a figure being typed
    void checkRateInclusive(int row);           // the rate-inclusive cell just left
    void showSRatePerColumn();
    void showExciseColumns();                   // the excise columns by the tax mode shown
    bool askBeforeClosing();                    // false: the user keeps the window
    void nextTab();
    void cmdExportClick();
    void cmdImportClick();
    void cmdcancelClick();
    void CmdSettingsClick();
    void cmdUserLogsClick();
    void cmdEditWindowClick();
    // The item code box
    bool itemCellKey(QKeyEvent* k);
    void openItemPicker(const QString& typed, bool withDuplicates);
    void openBatchSearch();
    void takeChoice();          // the picker's or the batch window's choice, when the box gets the focus back
    void scannedEnter();
    void setScannerCaption();
    // The window's caption: the type and its description, and the supplier once one is chosen.
    void showCaption(const QString& supplier = QString());
    void openBatchFrame(int row, const QString& typed = QString());
    bool batchPanelKey(QWidget* from, QKeyEvent* k);  // Tab, Enter and Escape inside the batch panel
    void gridDoubleClicked(int row, int col);
    // Reopening, the search panel and the supplier box, each in its own file.
    void wireReopen();
    void wireNavigation();
    void wireSupplier();
    bool loadSaved(qint64 id, qint64 SelItemID);  // false: no such purchase of the type
    void showLoaded(const QVector<int>& flaggedRows);
    void CmdOopenHereClick();
    bool txtVchNoValidate();
    void cmdSearchClick();
    bool supplierKey(QKeyEvent* k);
    void takeSupplier();
    bool serialKey(QKeyEvent* k);
    void takeSerialNos();
    void showPrevRates(int row, int col);
    // Batch codes: the automatic code of a line and the batch panel (frmPurchaseBatch.cpp)
    void buildBatchPanel();
    void rowHandOver(int row);
    void optOwnBatchCodeClick(int index);
    void cboBatchCodeClick();
    void checkTypedBatchCode();
    void cmdOKBatchCodeClick();
    void cmdCancelBatchCodeClick();
    void closeBatchPanel();
    // Purchase orders and receipt notes into the window (frmPurchaseConvert.cpp)
    void wireConversions();
    void cmdRefreshOrderClick();
    void lstOrderProcessingClick(class QListWidgetItem* it);
    void showConvertedHeader();
    void cmdFillClick();
    void lstReceiptNoteItemCheck();
    void openReceiptNote();
    bool converting_ = false;

    purchase::PurchaseVoucher v_;
    VchTypeClass vch_;
    books::ui::ExtraAccountsGrid* accountsGrid_ = nullptr;
    QTableWidget* msg = nullptr;
    bool filling_ = false;
    bool applyingWidths_ = false;
    bool mblnScannerMode = false;
    bool bLNsUPRESSbEGINTRANS = false;
    bool blnSupressUserPermission = false;
    qint64 lngbatchCode = 0;
    QString mstrExpiryFormat = QStringLiteral("MMM-yy");
    QString mstrVchType;
    voucher::KeyTable keys_;
    voucher::VoucherNavigator* nav_ = nullptr;
    GridCellEditor::ColumnEditors editors_;  // which control edits which column of msg
};

namespace purchase {
void registerWindows();
}
