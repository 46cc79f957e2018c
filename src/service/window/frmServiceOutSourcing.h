#pragma once
// The job-card window ("Service Outsourcing"): a product taken in for repair on the tab
// "Product Receipt", its dispatch, return and delivery on the inner tabs "Courier", "Return" and
// "Delivery", saved with F5 (its status and postings derived), printed as a job sheet (F6) or a
// delivery receipt, deleted with F7; the tab "Search" finds and lists cards. A thin window over
// the job-card engine (service/engine: JobCard, JobCardSave, JobCardSearch, JobCardPrint).

#include "core/ui/KeyTable.h"
#include "service/engine/JobCard.h"
#include "service/engine/JobCardSearch.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace sdui {
class BillListNavigator;
}

class frmServiceOutSourcing : public QWidget {
    Q_OBJECT
public:
    frmServiceOutSourcing();
    ~frmServiceOutSourcing() override;

    // The stored card vchID (blnEditMode: saved over it); false, and the window as it was, for 0
    // or a card that is not there.
    bool LoadWindow(bool blnEditMode, qint64 vchID);
    // A new card: the window cleared and the next number proposed.
    void GetNextAutoNum();
    // The balance: the final service charge less the advance.
    void CalcAmount();
    // Deletes the stored card (its right, the question, the unit) and starts a new one.
    bool DeleteEntry(qint64 vchID);
    // Find, when "Search While typing" is ticked.
    void INstasearch();

    void cmdSave_Click();
    void cmdcancel_Click();
    // The job sheet; true once it reached the print (the scheme chosen).
    bool cmdPrint_Click();
    void cmdPreview_Click();
    void CmdTestPrint2_Click();
    void cmdFind_Click();
    void cmdShowReport_Click();
    void cmdClear_Click();
    // The list shown copied to a spreadsheet; its path, or "" when none was written.
    QString cmdExcel_Click();
    // The card of the list's row (its hidden first column), on "Product Receipt".
    void openListRow(int row);
    void FillPrintData(bool blnTestPrint);

    const service::JobCard& card() const { return r_; }

    QTabWidget *tabMain = nullptr, *tabStages = nullptr;
    // Product Receipt
    QLineEdit *txtVchNo = nullptr, *txtParty = nullptr, *txtPartyAddress = nullptr, *txtContactNo = nullptr,
              *txtEmail = nullptr, *txtProduct = nullptr, *txtSerialNo = nullptr, *txtPartNumber = nullptr,
              *txtProductDescription = nullptr, *txtAccesssories = nullptr, *txtComplaintDescription = nullptr,
              *txtDamages = nullptr, *txtDealerName = nullptr, *txtBillNo = nullptr, *txtAdvance = nullptr;
    QDateEdit *dtpVchDate = nullptr, *dtpPurchaseDate = nullptr, *dtpEstimatedDelivery = nullptr;
    QComboBox *cboPriority = nullptr, *cboComplaint = nullptr, *cboWarranty = nullptr, *cboStatus = nullptr,
              *cboStaff = nullptr, *cboRepeatJob = nullptr;
    QPushButton *cmdSave = nullptr, *cmdPrint = nullptr, *cmdcancel = nullptr, *cmdClose = nullptr;
    // Courier
    QDateEdit* dtpCourierDate = nullptr;
    QComboBox *cboCourierService = nullptr, *cboMOP = nullptr, *cboInvScheme = nullptr;
    QLineEdit *txtCourierNumber = nullptr, *txtCourierCharge = nullptr, *txtSupplier = nullptr, *txtShippingAddress = nullptr;
    QCheckBox *chkAutoPrint = nullptr, *chkPrintPriview = nullptr;
    QPushButton* cmdPreview = nullptr;
    // Return
    QDateEdit* dtpReturnDate = nullptr;
    QComboBox *cborepairStatus = nullptr, *cboReturnMOP = nullptr;
    QLineEdit *txtRackNumber = nullptr, *txtreturnSerialNo = nullptr, *txtReturnProduct = nullptr,
              *txtServiceChargePaid = nullptr;
    // Delivery
    QDateEdit* DtpDeliveryDate = nullptr;
    QLineEdit *txtProductDeliveredTo = nullptr, *txtFinalServicecharge = nullptr, *txtBalance = nullptr;
    QComboBox *cboDeliveryMop = nullptr, *cboInvScheme2 = nullptr;
    QPushButton* CmdTestPrint2 = nullptr;
    // Search
    QCheckBox* chkSearchDate = nullptr;  // the search date's tick
    QDateEdit* dtpsearchVchDate = nullptr;
    QLineEdit *txtSearchParty = nullptr, *txtSearchProduct = nullptr, *txtSearchSupplier = nullptr,
              *txtSearchJobCardNo = nullptr, *txtSearchContactNo = nullptr, *txtSearchPartNo = nullptr,
              *txtSearchSerialNo = nullptr;
    QCheckBox* chkInstaSearch = nullptr;
    QPushButton *cmdFind = nullptr, *cmdClear = nullptr, *cmdShowReport = nullptr, *cmdExcel = nullptr;
    QTableWidget* msgItemSub = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    sd::Db& db();
    // Layout (frmServiceOutSourcing.cpp), the entry's wiring and keys (...Entry.cpp), the save,
    // delete and prints (...Save.cpp), the search tab (...Search.cpp).
    QWidget* buildReceipt();
    QWidget* buildCourier();
    QWidget* buildReturn();
    QWidget* buildDelivery();
    QWidget* buildSearch();
    void fillLists();
    void restorePrintChoices();
    void wire();
    void buildKeys();
    void showCard();
    void readWindow();
    void takePickedParty(QLineEdit* box);
    void takePickedItem();
    void focusHint(const QString& name);
    void showList(const service::JobCardList& list);
    service::JobCardFilter searchFilter() const;
    bool printScheme(QComboBox* schemes, const QString& vchType, bool test, bool design);
    // The stored cards from the keyboard: F3 lists them, PageUp and PageDown step through them.
    void buildNavigator();
    void showStored(qint64 id);

    service::JobCard r_;
    service::JobCardFilter shownFilter_;  // the filter of the list shown, for its copy
    bool filling_ = false;
    bool changed_ = false;  // the user changed the card shown
    bool closingAsked_ = false;
    sdui::KeyTable keys_;
    sdui::BillListNavigator* nav_ = nullptr;
};

namespace service {
// The job-card window and its delete for the Edit Window.
void registerJobCardWindow();
}  // namespace service
