#pragma once
// The settlement dialog: the open bills of a settling voucher's party, the amount allocated to
// each typed in the grid, and the settlements a bill already carries. Opened only through
// mdlAccounts::ShowBillWiseSettlement.

#include "core/db/Connections.h"
#include "books/engine/BillWise.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

class frmReceiptBillWise : public QDialog {
    Q_OBJECT
public:
    explicit frmReceiptBillWise(QWidget* parent = nullptr);
    ~frmReceiptBillWise() override;

    void setVoucher(const books::SettlingVoucher& v, const QString& BillWiseDetails, const QString& IDPassString);
    void fillPendingBills(qint64 LedgerID, const QString& IDPassString);
    void fillbilldetails(qint64 AgeingID);
    void CalcTotal();
    // Save: true when the allocation was recorded (the dialog then closes).
    bool SaveupdateTrans(bool blnPrint = false);

    const QVector<books::PendingBill>& bills() const { return bills_; }
    QString savedAgeingIDs() const { return saved_; }

    // How the dialog is run modally; tests put a script in its place.
    using Runner = std::function<void(frmReceiptBillWise&)>;
    static Runner setRunner(Runner runner);
    void run();

    QLabel *txtVchNo = nullptr, *txtVchType = nullptr, *dtpinvDate = nullptr, *txtBillAmount = nullptr,
           *txtBalance = nullptr;
    QPlainTextEdit* txtOldSettlement = nullptr;
    QTableWidget* msg = nullptr;
    QTableWidget* msgSetDet = nullptr;
    QLineEdit* txtfloat = nullptr;
    QPushButton *cmdSave = nullptr, *cmdClose = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    sd::CompanyDb db_;
    void showBills();
    books::SettlingVoucher voucher_;
    QVector<books::PendingBill> bills_;
    QString saved_;
    qint64 ledger_ = 0;  // the party whose bills are listed
    bool loading_ = false;
};

namespace mdlAccounts {

// Lets the user settle the party's open bills against a saved voucher; does nothing while
// bill-wise ageing is off, for ledger 0, or when the party has no open bill. TableName and
// KeyColumn name the voucher's own row ("tblNotes", "VchID"; "tblStockJournal", "VchID"),
// whose AgeingIDs receives the bills settled.
void ShowBillWiseSettlement(const QString& VchNo, qint64 InvID, int VchTypeID, double BillAmount, qint64 LedgerID,
                            const QDate& InvDate, const QString& TableName, const QString& KeyColumn,
                            const QString& BillWiseDetails, const QString& IDPassString);
// blnSave: records the voucher as a customer bill; otherwise opens the settlement without
// earlier allocations.
void UpdateBillWise(bool blnSave, const QString& VchNo, qint64 InvID, int VchTypeID, double BillAmount, qint64 LedgerID,
                    const QDate& InvDate, const QString& TableName, const QString& KeyColumn, int CCID);

}  // namespace mdlAccounts
