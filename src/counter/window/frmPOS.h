#pragma once
// The counter window ("POS Billing"): a thin keyboard window over counter::CounterBill. The
// quantity, then the item code and Enter make a line; F5 saves, F7 cancels (Shift: deletes), F3
// lists the bills, PageUp and PageDown step through them, the cash desk counts the money.

#include "counter/engine/CounterBill.h"
#include "voucher/window/KeyTable.h"

#include <QPointer>
#include <QWidget>
#include <utility>

class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace voucher {
class VoucherNavigator;
}

class frmPOS : public QWidget {
    Q_OBJECT
public:
    explicit frmPOS(QWidget* parent = nullptr);
    ~frmPOS() override;

    // A new bill (blnEditMode false) or saved bill RefID; false when refused or not found.
    bool LoadWindow(const QString& VchType, bool blnEditMode, qint64 RefID, qint64* SelItemID = nullptr);
    void newEntry();
    counter::CounterBill& bill() { return c_; }
    void cmdSaveClick();
    void cmdcancelClick(bool deleting);
    // Prints the saved bill on the chosen scheme (F6); the test print opens the scheme's layout.
    bool cmdPrintClick();
    void cmdPreviewClick();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The counter grid's quantity column, the one a cashier edits.
    static constexpr int kQtyColumn = 6;
    static constexpr int kItemNameColumn = 4;
    void build();
    QWidget* buildTotals();
    void showTotals();
    void buildDesk();
    void openItemPicker();
    void takePickedItem();
    void showBill();
    void fitColumns();
    void showDesk();
    bool addItem();
    void scanCode();
    void lineAdded();
    void openDesk();
    void buildButtons();
    void fillButtons(QTableWidget* grid, const QStringList& texts, const QSize& twips);
    void FillCategories();
    void fillLetters(bool keyboard);
    // mode: 0 a category name, 1 a first character, 2 the start of a search text.
    void fillItemsonCategory(const QString& Category, int mode = 0);
    void refitButtons();
    std::pair<QString, int> shownItems_;  // the selection the item buttons show
    void buildPad();
    void openPad(QWidget* target, const QString& mode);
    void closePad();
    void keyboardKey(const QString& key);
    void fillSearchList();
    void batchEntered();
    void batchBoxTyped(const QString& text);
    void openPriceLists();
    void padKey(int key);
    void ExecuteAction();
    void lineQty(double step, bool set = false);
    void showBatches();
    void pickBatch(int row);
    void openPartyPicker();
    void partyEntered();
    void partyEdited(const QString& text);
    bool modifierKey(const QKeyEvent* k);
    void buildPrint(QLayout* into);
    QLayout* buildFields();
    void showFields();
    void fieldEdited(QLineEdit* box);
    void openLedgers(bool cardBank);
    void takeLedger();
    void editRoundOffCaption();
    void fillSchemes();
    bool runPrint(bool test);
    bool hasLines() const { return c_.bill.msg.lineCount() > 0; }
    // A reopened bill that was changed, or a new one with lines: work that would be lost.
    bool unsaved() const { return changed_ || (hasLines() && !c_.vch.blnEditMode); }

    counter::CounterBill c_;
    bool changed_ = false;
    bool closing_ = false;
    voucher::KeyTable keys_;
    voucher::VoucherNavigator* nav_ = nullptr;
    QLineEdit *txtVchNo = nullptr, *txtParty = nullptr, *txtQty = nullptr, *txtItem = nullptr, *txtBarCode = nullptr;
    QDateEdit* dtpVchDate = nullptr;
    QComboBox *cboMOP = nullptr, *cboSalesMan = nullptr, *cboTaxMode = nullptr, *cboPriceList = nullptr, *cboAgent = nullptr;
    QTableWidget* msg = nullptr;
    QTableWidget* msgshowbatch = nullptr;
    QComboBox* cboBatch = nullptr;
    QTableWidget *msgcategory = nullptr, *msgItems = nullptr;
    QWidget* touchPanel = nullptr;
    QLabel* lblCategory = nullptr;
    QLineEdit* txtItemSearch = nullptr;
    QFrame* fraIcodeIname = nullptr;
    QRadioButton* opticodeName = nullptr;
    QFrame* fraNUmberPAD = nullptr;
    QLineEdit* txtNumericPad = nullptr;
    QLabel* lblNumPadCaption = nullptr;
    QTableWidget* msgABCD = nullptr;
    QListWidget* lstSearchDisplay = nullptr;
    QPushButton* cmdQty = nullptr;
    QLineEdit* cbo = nullptr;
    QPointer<QWidget> mobjPadTarget;
    QLabel *lblPartyName = nullptr, *lblDiscount = nullptr;
    QLabel *lblMessage = nullptr, *txtBalance = nullptr, *lblTaxSplit = nullptr, *lblBalanceInfo = nullptr;
    QComboBox* cboInvScheme = nullptr;
    QLineEdit *txtDiscPer = nullptr, *txtDiscountAmt = nullptr, *txtCashDisc = nullptr, *txtOtherExp = nullptr,
              *txtRoundOff = nullptr, *txtRoundOffLabel = nullptr, *txtFloat = nullptr;
    QLabel* lblRoundOff = nullptr;
    QPushButton *lblOtherExpense = nullptr, *lblCardBank = nullptr, *cmdMOP = nullptr, *cmdRate = nullptr;
    QFrame* fraLedgers = nullptr;
    QComboBox* cboExpense = nullptr;
    QPushButton* lblLedgerReturn = nullptr;
    QPushButton *cmdPrint = nullptr, *cmdPreview = nullptr;
    QPushButton *cmdSave = nullptr, *cmdcancel = nullptr, *cmdCashDesk = nullptr;
    QFrame* FraCashDesk = nullptr;
    QTableWidget* msgCash = nullptr;
    QLineEdit *txtCreditcardNo1 = nullptr, *txtCreditcardNo2 = nullptr, *txtCard1 = nullptr, *txtCard2 = nullptr,
              *txtCashTotal = nullptr;
    QLabel *txtCreditCardTotal = nullptr, *txtTotalReceived = nullptr, *txtBalancePayable = nullptr;
    QPushButton* cmdDeskSave = nullptr;
    QVector<QLabel*> totals_;  // the bill's totals beside the grid
};

namespace counter {
// Registers frmPOS and the deleter the Edit Window uses.
void registerWindows();
}  // namespace counter
