#pragma once
// The accounts voucher window: receipts, payments, contra, journal, cheque and note vouchers and
// the user types under them. One header ledger on the side chosen in Dr/Cr, the lines (ledger
// and amount) in the grid, the cheque details on the second tab. A thin view over
// books::AccountsVoucher; loading, saving, deleting and the print data are the engine's.

#include "core/db/Connections.h"
#include "books/VchTypeClass.h"
#include "books/engine/AccountsVoucher.h"
#include "core/ui/FocusMemory.h"
#include "core/ui/KeyTable.h"
#include "core/ui/WindowSnapshot.h"

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QKeyEvent;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;

namespace books::ui {
class KeyPreview;
}
namespace sdui {
class BillListNavigator;
}

class frmReceipt : public QWidget {
    Q_OBJECT
public:
    explicit frmReceipt(QWidget* parent = nullptr);
    ~frmReceipt() override;

    // Prepares the window for a kind (or a user type's name): a new voucher, or saved voucher
    // RefID (a new one when it is gone). False only when the right to open it is refused.
    // BlnfromSales: the sales window may edit a receipt that belongs to one of its bills.
    bool LoadWindow(const QString& VchType, bool blnEditMode = false, qint64 RefID = 0, const QString& AdnlRefNO = {},
                    bool blnSupressUserPermission = false, bool BlnfromSales = false);
    void SetWindow();
    void clearItem();
    void CalcTotal();
    qint64 getLedgerIDFromName(const QString& LedgerName);
    void UpdownInvoices(bool blnUp);
    void ShowSettledBills(const QString& AgeingIDs, bool blnTell);

    // The buttons' work. Save: true when the voucher was saved.
    bool cmdSaveClick();
    void cmdcancelClick();
    void cmdPrintClick();
    void cmdPreviewClick();
    void cmdPrintChequeClick();
    void cmdREfreshClick();
    void cmdExportClick();
    void cmdImportClick();
    void showVoucherList();  // F3

    // Set by a window that takes a receipt through this one: the save reports the total, id
    // and colour into this label and the window closes.
    QPointer<QLabel> objcontrol;

    VchTypeClass& vchType() { return vch_; }
    books::AccountsVoucher voucher() const;  // as on screen
    bool editMode() const { return vch_.blnEditMode; }

    QDateEdit* dtpVchDate = nullptr;
    QLineEdit* txtVchNo = nullptr;
    QToolButton* cmdUp = nullptr;
    QToolButton* cmdDown = nullptr;
    QListWidget* lstBillNos = nullptr;
    QComboBox* cboDrCr = nullptr;
    QComboBox* cboLedger = nullptr;
    QTableWidget* msg = nullptr;
    QComboBox* cbo = nullptr;
    QLineEdit* txtfloat = nullptr;
    QLabel* lblBalance = nullptr;
    QLabel* txtBalance = nullptr;
    QComboBox* cboSalesMan = nullptr;
    QLabel* lblRefNo = nullptr;
    QLineEdit* txtRefNo = nullptr;
    QLineEdit* txtNarration = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QLineEdit* txtChequeNo = nullptr;
    QComboBox* cboBank = nullptr;
    QDateEdit* dtpChequeDate = nullptr;
    QComboBox* cboStatus = nullptr;
    QLineEdit* txtColDate = nullptr;
    QPlainTextEdit* txtNotes = nullptr;
    QCheckBox* chkAccountsPosting = nullptr;
    QDateEdit* dtpAccDate = nullptr;
    QPlainTextEdit* txtBillWiseDetails = nullptr;
    QLabel* lblhelp = nullptr;
    QPushButton *cmdSave = nullptr, *cmdPrint = nullptr, *cmdcancel = nullptr, *cmdREfresh = nullptr, *cmdClose = nullptr;
    QPushButton *cmdSearch = nullptr, *cmdEditWindow = nullptr, *cmdImport = nullptr, *cmdExport = nullptr,
                *CmdSettings = nullptr;
    QPushButton *cmdPrintCheque = nullptr, *cmdPRintSettings = nullptr, *cmdPreview = nullptr, *cmdPreviewCheque = nullptr;
    QFrame* fraPreview = nullptr;
    QComboBox* cboInvScheme = nullptr;
    QComboBox* cboInvSchemeCheque = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    // The controls in their parts: header, ledger grid, the General and Cheque tabs, buttons.
    class QGridLayout* buildHeader();
    void buildGrid();
    void buildGeneralTab(class QGridLayout* top);
    void buildChequeTab();
    void buildButtons();
    void wireControls();
    void wireGrid();
    QList<QWidget*> editors() const;
    void showVoucher(const books::AccountsVoucher& v);
    void ensureSpareRow();
    void renumber();
    void afterSave(const books::AccountsVoucher& saved, qint64 party, bool ownBill, bool wasNew);
    void sendSms(const books::AccountsVoucher& saved);
    void buildKeys();
    void wireNavigator();
    bool windowKey(QObject* watched, QKeyEvent* k);
    bool focusIn(QWidget* w) const;  // the focus is in w or one of its children
    bool ledgerComboKey(QComboBox* combo, QKeyEvent* k);
    void openLedgerWindow(QComboBox* combo, bool edit);
    void checkTypedNumber();
    void voucherDateLeft();
    void statusChanged();
    void colDateLeft();
    void postingDateClicked();
    void lineLedgerChosen();
    void escape();
    bool unsaved() const;
    bool mayLeave();  // asked before the voucher on screen is closed or replaced
    void closeQuietly();  // the voucher is saved or gone: nothing is left to ask about
    void cmdSearchClick();
    void cmdEditWindowClick();
    void CmdSettingsClick();
    void setButtons(bool saved);
    QString kindName() const { return mstrKind; }

    VchTypeClass vch_;
    sd::CompanyDb db_;
    QString mstrKind;          // the name the window was opened with
    QString mstrLoadedVchNo;
    QString mstrAskedVchNo;    // the typed number last offered for loading
    QDate mdtLoadedDate;       // the date as stored (the rights checks use it)
    qint64 mlngLoadedVersion = 0;  // the saved voucher's version as loaded (the save compares it)
    QDate mdtLoadedAccDate;    // the posting date as stored
    QString mstrAgeingIDs;
    QString mstrOldLogText;
    qint64 mlngConnectedSalesID = 0;
    bool mblnSalesLocked = false;  // a sales bill's receipt opened on its own
    bool mblnImported = false;
    bool mblnLoading = false;
    sdui::FocusMemory focusMemory_;  // focus kept while the window is not active
    mdlGridPrint::LoadedEntries loaded_;  // a reopened voucher's entries as it came up
    bool quietClose_ = false;
    books::ui::KeyPreview* preview_ = nullptr;
    sdui::KeyTable keys_;
    sdui::BillListNavigator* nav_ = nullptr;  // the voucher list (F3) and stepping
};

namespace books {
// Registers the books windows (accounts vouchers, voucher types, budget, bank reconciliation,
// asset register) with the launcher, and the rights keys they check.
void registerWindows();
}  // namespace books
