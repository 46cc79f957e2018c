#pragma once
// "Cash Desk": how a cash bill was paid at the counter (notes and coins by denomination, card,
// cheque, coupons and other tenders), shown modally after the bill's save. A thin view over
// sales::CashDesk.

#include "core/db/Connections.h"
#include "sales/engine/CashDesk.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QFrame;

class frmCashDesk : public QDialog {
public:
    explicit frmCashDesk(QWidget* parent = nullptr);
    ~frmCashDesk() override;

    // Prepares the window for one bill (a saved row is read when editing).
    bool LoadWindow(const QString& VchType, bool blnEditMode, qint64 InvID);
    // What the opener sets before showing it: the bill amount and id; cash and total start empty.
    void setBill(const QString& amount, qint64 InvID);
    void CalcTotals();
    void cmdSaveClick();
    void cmdSplitClick();  // shows or hides the denominations (F9)

    // The sales window that opened the desk shows the running figures on its pole display.
    std::function<void(const QString& text)> frmEasySalesNew;

    sales::CashDesk& desk() { return desk_; }

    // The desk for a saved cash bill, shown modally: what a sales save does when its type keeps a
    // cash desk. True when the desk was saved.
    static bool ShowForBill(QWidget* parent, const QString& VchType, bool blnEditMode, qint64 InvID,
                            const QString& billAmount, std::function<void(const QString&)> pole = {});

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showDesk();       // engine -> controls
    void readBoxes();      // tender boxes -> engine
    void fillGrid();
    void place();
    QList<QWidget*> editors(int row) const;

    sales::CashDesk desk_;
    sd::CompanyDb db_;  // found afresh at each use
    bool syncing_ = false;
    QLabel* txtBillAmount = nullptr;
    QLineEdit *txtCashTotal = nullptr, *txtCardAmount = nullptr, *txtCardNo = nullptr, *txtChequeAmt = nullptr,
              *txtParking = nullptr, *txtGiftCoupon = nullptr, *txtMiscAmount = nullptr;
    QLabel* txtTotal = nullptr;
    QLabel* txtBalance = nullptr;
    QTableWidget* msgCash = nullptr;
    QLineEdit* txtfloat = nullptr;
    QFrame* fraDenomination = nullptr;
    QPushButton *cmdSave = nullptr, *cmdClose = nullptr, *cmdSplit = nullptr;
};
