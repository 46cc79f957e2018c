#pragma once
// The sales window: one bill of a sales voucher type, typed from the keyboard. Item code, Enter,
// quantity, Enter ... F5 saves and a new bill starts. The window is a thin view over
// sales::SalesBill; the calculation, the line fills, the load and the save are the engine's.

#include "core/db/Connections.h"
#include "sales/engine/SalesBill.h"
#include "core/ui/FocusMemory.h"
#include "core/ui/KeyTable.h"
#include "core/ui/WindowRegistry.h"
#include "core/ui/WindowSnapshot.h"
#include "core/grid/ColumnEditors.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QComboBox;
class QFrame;
class QLayout;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
namespace sales {
class WeighingScale;
}
namespace sdui {
class BillListNavigator;
}
namespace books::ui {
class ExtraAccountsGrid;
}
class QTableWidget;

class frmEasySales : public QWidget {
    Q_OBJECT
public:
    explicit frmEasySales(QWidget* parent = nullptr);
    ~frmEasySales() override;

    // Opens the window on a new bill (blnEditMode false) or on saved bill RefID. False when the
    // user may not open the type or the bill is not there (the user has been told).
    bool LoadWindow(const QString& VchType, bool blnEditMode = false, qint64 RefID = 0, const QString& AdnlRefNO = {},
                    bool blnSupressUserPermission = false, qint64 SelItemID = 0, bool bLNsUPRESSbEGINTRANS = false);
    // Sets the window up for the type: caption, grid captions, widths and column positions.
    void SetWindow(const QString& VchType);
    // Applies the type's saved column widths (the width file) to the item grid.
    void SetMsgColwdithsfromFile(const QString& VchType);
    void newEntry(bool blnFromDeliveryNote = false);
    // For re-saving a loaded bill as another type: the type's name and id in the settings record.
    void setVchType(const QString& VchType, int VchTypeID);
    // Despite its name it sets edit mode on: the save then keeps the bill id and number put in.
    void seteditmodeasfalse() { vch_.blnEditMode = true; }
    void CalcAmounts();
    // F8: the salesman, agent and price lists filled again with the type's defaults and locks.
    void cmdREfresh();
    // Re-reads the lines' tax and cess % for the chosen tax mode (asked when the mode is changed).
    void ChangeTaxPercentages();
    // F5: true when the bill was saved (a new bill is then on the window).
    bool SaveupdateTrans(bool blnWithConvert = false);

    // Item cell, search mode 1: the typed text looked up into the current line.
    bool FillItemInteli(const QString& SearchText);
    // Shift+F11: the bill's cost and sale values and profit in a message.
    void GetExactProfit(bool blnWithMessage);
    // The party's last rates of the current line's item in the customer-rates tab.
    void FillLastRates();
    // The card and mixed payment panel, or the save of a cash or credit bill (F5, Shift+F5).
    void SelectPaymentMode(bool blnWithConvert);
    void SaveMixedMode(bool blnWithConvert);
    // The party chosen: its standing discount, SMS scheme and loyalty card.
    void FillCustomerDiscount();
    // The Offers button.
    void cmdOffersClick();
    // The receipt button: a receipt of the party taken through the accounts voucher window.
    void cmdReceiptClick();

    // Bill output: print (F6), the two test prints, the bill mailed as PDF, and the print data.
    void cmdPrintClick();
    void cmdPreviewClick();
    void CmdTestPrint2Click();
    // The loaded bill as a PDF to the party's e-mail address. tell: each outcome in a message box
    // as the window's own; else nothing is shown and the outcome handed back (the voucher search
    // tells many bills together).
    sd::BillMailed SendBillEmail(bool tell = true);
    void FillGridForPrint();
    void FillPrintData(bool blnTestPrint);
    const voucher::ItemGrid& printCopy() const { return msgClone_; }

    // Customer pole display and weighing scale of this computer.
    void OpenpoleDisplay();
    void WriteToPoleDisplay(const QString& StringTowrite, bool BlnSlidingText);
    void OpenWeighingMachine();
    QString ScanValue();
    sales::WeighingScale* scale() const { return scale_; }

    // Bill navigation and search: the next or previous bill of the type (a new bill past the
    // ends); the search panel's bill list (F3 this computer's, Shift+F3 all) or its hiding; the
    // loaded lines as a new bill of another sales type in a second window.
    void UpdownInvoices(bool BlnUP);
    void FillBillList(bool blnAllComputers);
    frmEasySales* OpenAsNewVoucher(const QString& VchType);
    // F7: cancel (or, reading "Delete", delete) the loaded bill after asking; the window closes.
    void cmdcancelClick();
    // Cancels or deletes the loaded bill RefID in one unit with its user log, the service voucher
    // and the receipt linked to it deleted or disconnected as asked (the caller asked the right).
    bool DeleteEntry(qint64 RefID, bool blnCancelOnly);
    // The bill's snapshot file, and a snapshot read back (not savable from here).
    void cmdExportClick();
    // Copies the saved bill into the company its voucher type is paired with.
    void cmdExporttoAnotherClick();
    bool ImportSnapshot(const QString& FileName);
    // The Advanced tab: the party's delivery notes and the open enquiries.
    void cmdFillClick();
    void ConvertDeliveryNote();
    void cmdRefreshEnquiryClick();
    // The party's open sales orders, and the bill filled from the one chosen.
    void cmdRefreshOrderClick();
    void lstOrderProcessingClick(int index);
    void cmdServiceClick();
    // A service receipt saved from the Service button (id 0: none attached any more): the bill
    // takes its id, percentages, amounts and lines, the button shows it is attached and the bill
    // amount follows.
    struct ServiceReceiptTotals {
        qint64 id = 0;
        double taxPer = 0, cessPer = 0, tax = 0, cess = 0, gross = 0;
        QVector<sales::ServiceLine> lines;
    };
    void TakeServiceReceipt(const ServiceReceiptTotals& r);
    // Extra accounts: the grid's lines into the bill and their totals shown; the ledger chooser.
    void CalcAccounts();
    void FillAccountsTags();
    void showcreditbanks();

    sales::SalesBill& bill() { return bill_; }
    VchTypeClass& vchType() { return vch_; }
    QTableWidget* grid() const { return msg_; }
    QString lastBillText() const;
    // The voucher-type id a kind name maps to (0 for a user type's own name).
    static int kindId(const QString& VchType);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    enum Tab { TabGeneral, TabCustomerRates, TabFifo, TabAdvanced, TabOrder, TabPrint, TabAccounts, TabShortcuts };
    void buildControls();
    // The layout in its parts: header, item grid, totals, buttons.
    class QGridLayout* buildHeader();
    void buildGrid();
    class QGridLayout* buildTotals();
    class QHBoxLayout* buildButtons();
    // A new bill with lines, or a saved one changed since it was loaded, asks before it goes;
    // true when the window may close or show another bill.
    bool confirmClose();
    bool changedSinceLoad() const;
    // The tabbed panel under the grid; its first tab takes the totals layout.
    QWidget* buildTabs(QLayout* general);
    void applyTabs();       // tabs shown by the type's switches; the first tab current
    void showSideGrids();   // FIFO layers and bill profit from the bill
    void placeFloaters();   // column-width button and profit grid over the item grid
    void placeAtWorkAreaTop(bool fill);
    // A failing step of the picker's row fill: the box, and whether the fill goes on.
    bool rowFillFailed(const QString& message);
    void buildSearchPanel(QLayout* into);
    // The type's window, text and grid colours; the search panel and balance looks.
    void applyTypeStyle();
    void CmdOptionsClick();
    void applyGridLayout();
    void showBill();             // bill -> controls
    void readControls();         // controls -> bill
    void showRow(int modelRow);
    void showTotals();
    void showFigures(const sales::SalesBill& b);  // Gross, Discount, Tax and Net
    void previewTyped(const QString& text);
    void onCellChanged(int viewRow, int col);
    void takePickedParty();
    // F12 and a credit bill without a party: the party picker on the customers, searching the
    // names for a name typed into the party box.
    void openPartyPicker();
    // Enter on a typed name that is no ledger's: the customers whose names hold it are offered in
    // the picker (true); with none it stays a one-time customer's name.
    bool offerParties();
    QList<QWidget*> editorsFor(int viewRow) const { return editors_.forRow(viewRow); }
    void buildEditorTable();
    bool numericColumn(int col) const;
    void showLists();
    void readLists();
    void showBatchChoices(int modelRow);
    bool offerLineBatches(int modelRow);
    void pickBatchChoice();
    bool batchChoiceKey(QKeyEvent* k);  // moves and Delete in the batch choice list
    void dropEditor();
    // Enter on the grid itself and the loss warning on Enter in the rate (true: the key is used).
    bool gridEditorKey(QObject* watched, QKeyEvent* k);
    bool itemCellArrow(QKeyEvent* k);  // the item cell's arrows move between cells
    bool headerEnter(QObject* watched, QKeyEvent* k);  // Enter and Shift+Enter move through the header
    qint64 rememberedSalesMan() const;
    int keyColumn() const;  // the item cell: item code, or batch code used as barcode
    void restoreDefaultWidths();
    void showGridWidths();
    void cmdSaveColWidthClick();
    void takePickedItem();
    void setNumberDecimals(int col);
    // A key in the item cell that opens the item picker, the stock lookup or the batch chooser
    // (true: the key is used).
    bool itemCellKey(QKeyEvent* k);
    bool itemCellRoad(QKeyEvent* k);
    void openItemPicker(const QString& typed);
    // The barcode cell looks its batch up on every change while it is typed.
    void liveBatchLookup(const QString& text);
    void scrollChoiceToTop(int row);
    void openBatchWindow(bool stockLookup);
    // The editors of the batch and serial-number cells.
    void buildLineEditors();
    void batchComboEntered();
    bool batchComboKey(QKeyEvent* k);
    void batchComboTyped(const QString& text);
    void batchComboChosen(int index);
    bool serialBoxKey(QKeyEvent* k);
    void serialBoxEntered();
    // The bill fields: discount pair, round-off caption, currency rate.
    void buildBillFieldHandlers();
    void discPerEdited(const QString& text);
    void discAmtEdited(const QString& text);
    void editRoundOffCaption();
    // The party box.
    bool partyKey(QKeyEvent* k);
    void partyEntered();
    void partyEdited(const QString& text);
    void showPartyList();
    void takePartyFromList(int row);
    void openNewCustomer();
    void showParty();
    // Points and offers.
    void buildCustomerControls(class QGridLayout* into);
    void lblPointsClick();
    bool offersRevertAsked();
    // The payment panel.
    void buildPaymentPanel();
    void showPaymentPanel();
    void readPaymentPanel();
    void panelAmountsChanged();
    void couponsChanged();
    void cardNumberLeft();
    void maskCardNumber();
    bool paymentKey(QKeyEvent* k);  // Esc over the payment panel
    void saveKey(bool shift);        // F5, Shift+F5: the payment panel or the save
    void paintOfferLines();

    sd::CompanyDb db_;  // found afresh at each use: a reconnect never leaves the window a closed connection
    sales::SalesBill bill_;
    VchTypeClass vch_;
    bool mblnSupressBeginTrans = false;
    bool mblnSyncing = false;
    bool mblnSkipItemSearch = false;  // the item cell is left by Down: its text is not looked up
    QString mstrVchType;

    QLineEdit* txtVchNo = nullptr;
    QDateEdit* dtpVchDate = nullptr;
    QComboBox* cboMOP = nullptr;
    QComboBox* cboTaxMode = nullptr;
    QComboBox* cboSalesMan = nullptr;
    QComboBox* cboAgent = nullptr;
    QComboBox* cboPriceList = nullptr;
    QComboBox* cboInvScheme = nullptr;
    QComboBox* cboInvScheme2 = nullptr;
    QLabel* lblAgent = nullptr;
    QLabel* lblTaxMode = nullptr;
    QLabel* lblPriceList = nullptr;
    QLabel* lblQOH = nullptr;
    QLabel* lblOtherExpense = nullptr;  // Tag: the other-expense ledger
    qint64 mlngOtherExpenseLID = 23;
    QLabel* lblSchemeDetails = nullptr;
    QTableWidget* msgItemSub = nullptr;  // the batch choice list beside the item cell
    QComboBox* cboBatch = nullptr;       // the batch cell's editor (batch codes not used as barcodes)
    QLineEdit* txtSerialNo = nullptr;    // the serial-number cell's editor
    QTableWidget* msgPartyList = nullptr;  // the smart customer search under the party box
    QLabel* lblPArty = nullptr;
    QLabel* txtServChargeper = nullptr;  // the bill's service-charge percent
    QLabel* txtUsAmt = nullptr;          // the bill in the foreign currency
    QLineEdit* txtRoundOffLabel = nullptr;  // edits the round-off caption
    QPushButton* cmdOffers = nullptr;
    QLabel* lblPoints = nullptr;           // the customer's points
    QLabel* lblCustomerPoints = nullptr;   // the customer's card scheme
    QLineEdit* txtQuickCashReceipt = nullptr;
    QLabel* lblQuickcash = nullptr;
    QPushButton* cmdReceipt = nullptr;
    QLabel* lblReceipt = nullptr;          // the linked receipt: amount, its id as "Tag"
    QLabel* lblCardBank = nullptr;
    // The card and mixed payment panel.
    QFrame* FraMixedPaymentMode = nullptr;
    QLabel *lblMixedStatusBar = nullptr, *txtBIllAmtForMixed = nullptr, *lblCredit = nullptr, *lblCardType = nullptr;
    QLineEdit *txtCashPaid = nullptr, *txtCardPaid = nullptr, *txtCouponAmt = nullptr;
    QLineEdit* txtCardDet[5] = {};
    QLineEdit* txtDenomination[4] = {};
    QLineEdit* txtCouponNos[4] = {};
    QComboBox *cboCardBanks = nullptr, *cboCoupons = nullptr;
    QPushButton* cmdOKMixedMode = nullptr;
    bool mblnBillChanged = false;
    int mintChoiceRow = 0;               // the bill line the choice list serves
    QPointer<QWidget> mBatchWindow;      // the stock lookup or batch chooser open for the item cell
    QLineEdit* txtParty = nullptr;
    QLabel* txtPartyAddress = nullptr;
    QLabel* lblOutStanding = nullptr;  // the party's balance
    QTableWidget* msg_ = nullptr;
    QLineEdit* txtFloat = nullptr;    // the grid's text editor
    QLineEdit* txtFloatNum = nullptr; // the grid's numeric editor
    QLineEdit* txtDiscPer = nullptr;
    QLineEdit* txtDiscountAmt = nullptr;
    QLineEdit* txtOtherExp = nullptr;
    // Cash, special and additional discounts: percentage and amount boxes with their captions.
    QLineEdit *txtCashDiscPer = nullptr, *txtCashDisc = nullptr, *txtSpecialDiscPer = nullptr,
              *txtSpecialDisc = nullptr, *txtAddnlDiscPer = nullptr, *txtAddnlDisc = nullptr;
    QLabel *lblCashDisc = nullptr, *lblSpecialDisc = nullptr, *lblAddnlDisc = nullptr;
    QLineEdit* txtNarration = nullptr;
    QLabel* lblDiscount = nullptr;
    QLabel* txtGrossAmount = nullptr;
    QLabel* txtTotalDiscount = nullptr;  // the lines' item and invoice discounts
    QLabel* txtTaxAmount = nullptr;
    QLabel* lblTaxAmount = nullptr;
    QLabel* txtNetAmt = nullptr;
    QLineEdit* txtRoundOff = nullptr;  // typed only under round-off mode 4
    QLabel* lblRoundOff = nullptr;
    QLabel* txtBalance = nullptr;
    QLabel* lblTaxSplit = nullptr;
    QLabel* lblLastbill = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdSaveColWidth = nullptr;
    QPushButton* CmdOptions = nullptr;       // the voucher type's settings
    QLineEdit* txtUsRate = nullptr;          // dollar conversion rate kept on this computer
    QWidget* fraSearch = nullptr;            // the search panel with its voucher-type list
    QLabel* Label28 = nullptr;               // the search panel's title
    QLabel* Label30 = nullptr;               // "X": closes the search panel
    QComboBox* cboSalesVchType = nullptr;
    sdui::FocusMemory focusMemory_;  // focus kept while the window is not active
    class QTabWidget* tabSales = nullptr;
    QTableWidget* msgMargin = nullptr;       // customer rates
    QTableWidget* msgFIFORates = nullptr;    // cost layers of the item last picked
    QTableWidget* msgprofit = nullptr;       // the bill's profit, over the item grid
    QLineEdit* txtTermsOfDelivery = nullptr;
    QLineEdit* txtDespatch = nullptr;
    bool mblnPlaced = false;                 // sized to the work area once, at the first show
    bool mblnSavedAndClosing = false;        // Shift+F5 saved the bill and closes the window
    mdlGridPrint::LoadedEntries loadedEntries_;  // what a loaded bill's controls held when it came up
    // Bill output
    void buildPrintControls(class QGridLayout* into);
    bool runScheme(QComboBox* schemes, const QString& vchType, bool test);
    QPushButton* cmdPreview = nullptr;       // "Test Print" of the main scheme
    QPushButton* CmdTestPrint2 = nullptr;    // "Test Print" of the second copy
    voucher::ItemGrid msgClone_{sales::kGridCols};  // the print copy of the item grid
    // Devices
    void setUpDevices();                     // after the type is applied
    void showPoleRunningText();              // the net amount changed
    void scaleQuantityEntered();             // the quantity editor took the focus
    void poleAfterSave(const QString& number, const QString& amount);
    // What follows a committed save (frmEasySalesAfterSave.cpp)
    void afterSave(bool blnWithConvert, bool wasEdit);
    bool printBill();                        // the print command past its button checks
    QLabel* lblBalanceInfo = nullptr;
    sales::WeighingScale* scale_ = nullptr;  // pComm
    QString mstrWelcomeNote;
    QString mstrPoleShown;                   // the net amount the display last showed


    // Keys of the window, seen before its controls (frmEasySalesKeys.cpp).
    void buildKeys();
    sdui::KeyTable keys_;
    GridCellEditor::ColumnEditors editors_;  // which control edits which column of msg_
    sdui::BillListNavigator* nav_ = nullptr;  // the search panel's list (F3) and stepping
    bool focusInCombo() const;
    void toggleProfitColumns();
    void nextTab();
    // The search panel, the Advanced and Accounts tabs (frmEasySalesDocs.cpp).
    void buildSearchList(class QBoxLayout* into);
    void wireNavigator();
    void buildAdvancedTab(QWidget* page);
    void buildAccountsTab(QWidget* page);
    void showAccounts();
    void readAccounts();
    bool accountsKey(QObject* watched, QKeyEvent* k);
    void lblOtherExpenseClick();
    void lblLedgerReturnClick();
    void showDocumentLists();
    void enquiryTicked(class QListWidgetItem* item);
    void loadDocumentLists();   // a loaded bill's notes and enquiry, ticked
    void clearDocumentLists();
    void noteTicked();
    class QListWidget* lstBillNos = nullptr;
    QLineEdit* txtSearchVchNo = nullptr;
    QPushButton *cmdOPenasNew = nullptr, *CmdOopenHere = nullptr, *cmdExport = nullptr, *cmdExporttoAnother = nullptr,
                *cmdImport = nullptr,
                *cmdEditWindow = nullptr, *cmdSearch = nullptr, *cmdUserLogs = nullptr, *cmdClose = nullptr,
                *cmdcancel = nullptr, *cmdQS = nullptr;
    class QListWidget* lstDeliveryNote = nullptr;
    class QListWidget* lstSalesEnquiry = nullptr;
    QPushButton *cmdFill = nullptr, *cmdRefreshEnquiry = nullptr, *cmdService = nullptr;
    class QPlainTextEdit* txtDeliveryNote = nullptr;
    class QPlainTextEdit* txtOrder = nullptr;
    QComboBox* lstOrderProcessing = nullptr;
    QPushButton* cmdRefreshOrder = nullptr;
    QLabel* lblServiceDetails = nullptr;
    books::ui::ExtraAccountsGrid* accountsGrid_ = nullptr;
    QTableWidget* msgAccounts = nullptr;
    QComboBox* cboLEDFloat = nullptr;
    QLineEdit* txtAccFloat = nullptr;
    QLabel *txtAccountsAdd = nullptr, *txtAccountsMinus = nullptr, *txtAccountsBalance = nullptr, *txtAccBalDisplay = nullptr;
    QFrame* fraLedgers = nullptr;
    QComboBox* cboExpense = nullptr;
    QPushButton* lblLedgerReturn = nullptr;
    bool mblnFillingLists = false;           // lists filled by code: their ticks are not the user's
    struct {
        const QKeyEvent* event = nullptr;
        int key = 0;
        Qt::KeyboardModifiers mods;
    } mKeySeen;                              // the key the table saw at the control with the focus
};

namespace sales {
// Registers frmEasySales with the launcher.
void registerWindows();
}  // namespace sales
