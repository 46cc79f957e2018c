#pragma once
// The sales enquiry window ("Enquiry Form"): who asked, for which items, who attended, what the
// customer is interested in, the status and the follow-ups; saved with F5, deleted with F7,
// stepped through with the arrows beside the number. A thin window over the enquiry engine
// (service/engine: Enquiry, EnquirySave).

#include "core/grid/ColumnEditors.h"
#include "core/ui/FocusMemory.h"
#include "core/ui/KeyTable.h"
#include "service/engine/Enquiry.h"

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

class frmEnquiry : public QWidget {
    Q_OBJECT
public:
    enum ItemCol { icNo = 0, icCode = 1, icName = 2, icQty = 3, icRate = 4 };
    enum FollowUpCol { fcNo = 0, fcDate = 1, fcStaff = 2, fcRemarks = 3 };

    frmEnquiry();
    ~frmEnquiry() override;

    // A new enquiry (blnEditMode false) or the stored enquiry RefID; false when the user may not
    // open the window or the enquiry is not there (told).
    bool LoadWindow(bool blnEditMode, qint64 RefID);
    // The enquiry next to this one: up the one before, down the one after; none gives a new one.
    void UpdownInvoices(bool blnUp);
    // The item grid takes the same item on several lines.
    bool CheckDupIngrid(QTableWidget*) const { return true; }
    // Deletes the stored enquiry RefID (loaded first) without asking; enquiries are never only
    // cancelled.
    bool DeleteEntry(qint64 RefID, bool blnCancelOnly = false);
    void cmdSave_Click();
    void cmdcancel_Click();
    void cmdREfresh_Click();
    void cmdSplit_Click();

    const service::Enquiry& enquiry() const { return e_; }

    QDateEdit *dtpEnqDate = nullptr, *dtpNextFollowUpDate = nullptr;
    QLineEdit *txtEnquiryNo = nullptr, *txtCustomerName = nullptr, *txtAddress = nullptr, *txtLandPhoneNumbers = nullptr,
              *txtMobilePhoneNUmbers = nullptr, *txtEmail = nullptr, *txtLoanAmount = nullptr, *txtOldAsset = nullptr,
              *txtPurchasePeriod = nullptr, *txtRemarks = nullptr;
    QComboBox *cboProfession = nullptr, *cboBusiness = nullptr, *cboSalesMan = nullptr, *cboAgent = nullptr,
              *cboStatus = nullptr;
    QCheckBox *chkSMS = nullptr, *chkMail = nullptr, *chkPhoneCall = nullptr, *chkInterestedINloan = nullptr,
              *chkExchange = nullptr;
    QToolButton *UpDInvoiceUp = nullptr, *UpDInvoiceDown = nullptr;
    QTableWidget *msgItems = nullptr, *msgFollowUp = nullptr;
    QLineEdit *cbo = nullptr, *txtfloat = nullptr;  // the item grid's code and figure editors
    QLineEdit *txtFollowUpDate = nullptr, *txtDescription = nullptr;
    QComboBox* cboStaff = nullptr;
    QLabel *lblDescription = nullptr, *lblFollowUp = nullptr, *picFollowUp = nullptr;
    QGroupBox* fraInterest = nullptr;
    QPushButton *cmdSave = nullptr, *cmdPrint = nullptr, *cmdcancel = nullptr, *cmdREfresh = nullptr, *cmdClose = nullptr,
                *cmdSplit = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    sd::Db& db();
    // Layout (frmEnquiry.cpp), the grids (frmEnquiryGrids.cpp), keys, buttons and the save
    // (frmEnquiryKeys.cpp).
    QWidget* buildCustomer();
    QWidget* buildInterest();
    QLayout* buildButtons();
    void buildItemGrid();
    void buildFollowUpGrid();
    void buildKeys();
    void wireButtons();
    void showEnquiry();
    void showFollowUps(bool shown);
    void readWindow();
    void fillList(QComboBox* list, const QVector<books::ListEntry>& entries);
    void focusHint(const QString& name, int row, int col);
    bool unsaved() const;
    void watchChanges();
    // The grids' rules.
    bool itemKey(QKeyEvent* k);
    void takePickedItem();
    void codeEdited(const QString& text);
    void itemCellEntered(int row, int col);
    void followUpCellEntered(int row, int col, int previousRow);
    void staffChosen(int index);
    void remarkTyped(const QString& text);
    void keepFollowUpRow(int row);
    bool blankRow(const QTableWidget* grid, int row, int lastCol) const;
    void leaveGrid(QTableWidget* grid, QWidget* next);
    void openItem(int row);

    service::Enquiry e_;
    bool filling_ = false;
    bool dirty_ = false;
    bool closingAsked_ = false;
    sdui::KeyTable keys_;
    sdui::FocusMemory focusMemory_;
    GridCellEditor::ColumnEditors itemEditors_, followUpEditors_;
};

namespace service {
// The enquiry window and its delete for the Edit Window.
void registerEnquiryWindow();
}  // namespace service
