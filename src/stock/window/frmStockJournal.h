#pragma once
// The stock journal window: stock adjustments, receipt notes, delivery notes, sales and purchase
// returns and opening stock, entered line by line from the keyboard and saved with F5. A thin
// window over the stock journal engine; its mode (the kind) is set once by SetFormLayout.

#include "core/print/PrintService.h"
#include "core/ui/FocusMemory.h"
#include "core/ui/WindowSnapshot.h"
#include "stock/engine/StockJournalVoucher.h"
#include "voucher/BillNavigation.h"
#include "voucher/window/KeyTable.h"

#include <QWidget>

class QCheckBox;
class QBoxLayout;
class QComboBox;
class QFrame;
class QToolButton;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableWidget;
namespace books::ui {
class ExtraAccountsGrid;
}

class frmStockJournal : public QWidget {
    Q_OBJECT
public:
    explicit frmStockJournal(QWidget* parent = nullptr);
    ~frmStockJournal() override;

    // The kind: 2 Stock Adjustment, 3 Receipt Note, 4 Delivery Note, 5 Sales Return, 6 Purchase
    // Return, 7 Opening Stock. Another mode says "Unknown" and changes nothing.
    void SetFormLayout(int currentWinMode);
    // The voucher type's settings and the window dressed for it and the mode.
    void SetWindow();
    // A new voucher, or saved voucher RefID reopened; false when the user may not open the window.
    bool LoadWindow(const QString& VchType, bool blnEditMode = false, qint64 RefID = 0, const QString& AdnlRefNO = {},
                    bool blnSupressUserPermission = false, qint64 SelItemID = 0, int EnumWinModes = 0,
                    bool supressTransaction = false);
    void newEntry();
    void CalcAmounts();
    bool cmdSave();
    // F7: asks, deletes the voucher shown and closes the window.
    void cmdcancelClick();
    // Deletes voucher RefID, which the window shows; false when nothing was deleted.
    bool DeleteEntry(qint64 RefID);
    void UpdownInvoices(bool BlnUP);
    // The number typed in the number box, when another saved voucher of the type has it, reopened
    // (asked first when work would be lost); false leaves Enter to move on.
    bool openTypedNumber();
    // A return of taxed items under no tax mode: asked whether to save it without tax.
    bool untaxedReturnTaken();

    int mEnumWinMode = stock::ModeNone;
    stock::StockJournalVoucher& voucher() { return v_; }
    const VchTypeClass& vchType() const { return vch_; }
    QTableWidget* grid() const { return msg; }

    // Header
    QLabel *lblInvNo = nullptr, *Label7 = nullptr, *lblParty = nullptr, *lblAddress = nullptr, *lblmop = nullptr,
           *lblTaxMode = nullptr;
    QLineEdit *txtVchNo = nullptr, *txtParty = nullptr;
    QDateEdit* dtpVchDate = nullptr;
    QComboBox *cboMOP = nullptr, *cboTaxMode = nullptr;
    QTableWidget* msg = nullptr;
    // Cell editors: the item code (and batch) text, and figures.
    QLineEdit *cbo = nullptr, *txtFloat = nullptr;
    QComboBox* CboBatch = nullptr;
    QLineEdit* txtSerialNo = nullptr;  // the serial cell: typed, or chosen in the serial-number window  // the batch cell: the item's batches, or a new code typed
    QTabWidget* TabAccounts = nullptr;
    // General
    QComboBox* cboSalesMan = nullptr;
    QLineEdit *txtUserNarration = nullptr, *txtRefNo = nullptr;
    QCheckBox *chkDamagedStock = nullptr, *chkProcessed = nullptr;
    QPushButton* CmdSettings = nullptr;
    QLabel *lblGross = nullptr, *lblItemDisc = nullptr, *lblDiscount = nullptr, *lblNonTaxableAmt = nullptr,
           *lblTaxableAmt = nullptr, *lblTaxAmount = nullptr, *lblCessOnTax = nullptr, *lblOtherExpense = nullptr,
           *lblCashDisc = nullptr, *lblRoundOff = nullptr, *Label4 = nullptr, *lblNetAmt = nullptr, *Label10 = nullptr,
           *lblQOH = nullptr, *lblTaxSplit = nullptr;
    QLabel *txtAmount = nullptr, *txtItemDisc = nullptr, *txtNTaxableAmt = nullptr, *txtTaxableAmt = nullptr,
           *txtTaxAmount = nullptr, *txtGrossAmount = nullptr, *txtSales = nullptr, *txtNetAmt = nullptr,
           *txtBalance = nullptr;
    QLineEdit *txtDiscPer = nullptr, *txtDiscountAmt = nullptr, *txtCessOnTax = nullptr, *txtOtherExp = nullptr,
              *txtCashDisc = nullptr, *txtRoundOff = nullptr;
    // Print Options, Accounts, Shortcut
    QComboBox* cboInvScheme = nullptr;
    QLabel *txtBillWiseDetails = nullptr, *lblHelp = nullptr;
    QTableWidget* msgAccounts = nullptr;  // the extra accounts (Accounts tab)
    QLabel *txtAccountsAdd = nullptr, *txtAccountsMinus = nullptr, *txtAccountsBalance = nullptr,
           *txtAccBalDisplay = nullptr;
    // Search panel
    QFrame* fraSearchSales = nullptr;
    QLineEdit *txtSearchVchNo = nullptr, *txtSalesVchNo = nullptr;
    QLabel *Label5 = nullptr, *lblSalesVchNo = nullptr;  // "X" hides the panel
    QListWidget *lstBillNos = nullptr, *lstSalesInvno = nullptr;
    QPushButton *cmdQS = nullptr, *cmdSearch = nullptr, *cmdEditWindow = nullptr, *cmdExport = nullptr,
                *cmdImport = nullptr;
    QToolButton *UpDInvoiceUp = nullptr, *UpDInvoiceDown = nullptr;
    // F3: the vouchers of the type from the date shown, "<New>" first; F3 again hides the panel.
    void showVoucherList();
    void cmdExportClick();
    // F6: after the print rights of the kind and the type; the scheme "BAR CODE" prints the raw
    // labels, the bill schemes go to their print engine. cmdPrint's Tag says "PRINTOK" once the
    // print went ahead. True when printed (logged).
    bool cmdPrintClick();
    // A test print of the chosen scheme (the labels of "BAR CODE" printed and their file shown).
    void cmdPreviewClick();
    QPushButton* cmdPreview = nullptr;
    // Save stays off until a voucher is loaded again.
    void cmdImportClick();
    QPushButton *cmdSave_ = nullptr, *cmdPrint = nullptr, *cmdcancel = nullptr, *cmdREfresh = nullptr,
                *cmdClose = nullptr;
    // The rates of the stock rows a scanned batch text matched, when it matched several: Enter in
    // the item box shows them, Up and Down choose, Enter takes one.
    QTableWidget* msgItemSub = nullptr;
    // Special and additional discount, shown by the voucher type.
    QLabel *lblSpecialDisc = nullptr, *lblAddnlDisc = nullptr;
    QLineEdit *txtSpecialDisc = nullptr, *txtAddnlDisc = nullptr;
    // The item master of row's item (double click on its name, or Ctrl+Enter on the line).
    void openItemMaster(int row);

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
    void trimForMode();
    QList<QWidget*> editorsFor(int row) const;
    void cellChanged(int r, int c);
    void questionMRP(int r);  // an MRP below the line's rates is asked about
    void readHeader();
    void showVoucher();
    void showLines();
    void partyKey(QKeyEvent* k);
    // The item box: a letter opens the item picker (unless the type looks typed codes up), Down
    // opens it always; its choice is taken when the box has the focus again.
    bool itemKey(QKeyEvent* k);
    void takeItem();
    bool serialKey(QKeyEvent* k);
    void takeSerialNos();
    void takeParty();
    void cmdREfreshClick();
    void buildSearch(QBoxLayout* top, QBoxLayout* head);
    void wireSearch();
    bool searchEvent(QObject* o, QEvent* e);
    void showSearch(bool withList);
    void hideSearch();
    void showList(QListWidget* list);
    void takeSalesBill();
    void fillBillNos(const QVector<voucher::navigation::BillEntry>& entries);
    static const voucher::navigation::NavigationConfig& navigation()
    {
        return voucher::navigation::navigationFor(voucher::navigation::NavWindow::StockJournal);
    }
    // The chosen entry of the voucher list: "<New>" or a saved voucher.
    void openListed(bool andHide);
    void nextTab();
    void buildAccounts(QWidget* page);
    void readAccounts();
    void showAccounts();
    bool hasLines() const { return v_.lastLine() >= 1; }
    bool unsaved() const;
    // The grid's line parts (frmStockJournalLines.cpp): a batch scanned as the barcode, its rate
    // list, the item master from a line, and where line entry ends.
    void buildLineParts();
    bool batchAsBarcode() const { return v_.colBatch() == 1; }
    void batchScanned(int r, const QString& text);
    bool rateListKey(QKeyEvent* k);
    void lookUpStock();
    void showRateList();
    void pickRate();
    void leaveLines();
    // Printing: the Preview button, the scheme list's keys and remembered choice.
    void wirePrint();
    void selectRememberedScheme();
    void selectDefaultScheme();
    void fillPrintRecord(bool test);
    bool runScheme(bool test);
    // After a save: true when a print went ahead; a preview it left open then comes to the front.
    bool printAfterSave();
    void previewToFront(bool printed);
    sd::print::EngineKind lastPrintEngine_ = sd::print::EngineKind::Graphical;

    stock::StockJournalVoucher v_;
    VchTypeClass vch_;
    bool supressTransaction_ = false;
    bool filling_ = false;
    bool widthsKept_ = false;
    books::ui::ExtraAccountsGrid* accountsGrid_ = nullptr;
    voucher::KeyTable keys_;
    sdui::FocusMemory focus_;
    mdlGridPrint::LoadedEntries loaded_;  // a reopened voucher's entries as it came up
};

namespace stock {
// The stock journal window and its deleter for the Edit Window, under "frmStockJournal".
void registerWindows();
}  // namespace stock
