#pragma once
// The purchase window: a supplier's invoice typed line by line into the item grid, its amounts
// recomputed as the user types, saved with F5. A thin window over the purchase engine: the
// voucher, its calculation, lookup and save know no widget.

#include "purchase/engine/PurchaseVoucher.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class frmPurchase : public QWidget {
    Q_OBJECT
public:
    explicit frmPurchase(QWidget* parent = nullptr);
    ~frmPurchase() override;

    // Sets the window up for the type (a user type by its own name); false when the type is
    // unknown or the user may not make one (the user was told why).
    bool LoadWindow(const QString& vchType, bool editMode = false, qint64 id = 0);
    // Clears the window for the next voucher and proposes its number.
    void newEntry();
    void CalcAmounts();
    bool cmdSave();

    QTableWidget* grid() const { return msg; }
    purchase::PurchaseVoucher& voucher() { return v_; }
    const VchTypeClass& vchType() const { return vch_; }

    QLineEdit *txtVchNo = nullptr, *txtRefNo = nullptr;
    QDateEdit *dtpVchDate = nullptr, *dtpStockdate = nullptr;
    QComboBox *cboParty = nullptr, *cboTaxMode = nullptr, *cboMOP = nullptr;
    QLineEdit *txtDiscPer = nullptr, *txtDiscountAmt = nullptr, *txtCashDisc = nullptr, *txtOtherExp = nullptr,
              *txtEntryTax = nullptr, *txtRoundOff = nullptr, *txtCostFactor = nullptr, *txtOrderDetails = nullptr;
    QLabel *txtAmount = nullptr, *txtItemDisc = nullptr, *txtTaxAmount = nullptr, *txtNetAmt = nullptr,
           *txtBalance = nullptr, *txtQtyTot = nullptr;
    QCheckBox *chkAutoCalcSRate = nullptr, *chkeditSratePer = nullptr;
    // The grid cells' editors: item code, figures, batch code, serial numbers, dates, rate inclusive.
    QLineEdit *cbo = nullptr, *txtfloat = nullptr, *txtBatch = nullptr, *txtSerialNo = nullptr, *mskdate = nullptr;
    QComboBox* cboRateInclusive = nullptr;
    QPushButton *cmdSave_ = nullptr, *cmdREfresh = nullptr, *cmdClose = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void buildLayout();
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

    purchase::PurchaseVoucher v_;
    VchTypeClass vch_;
    QTableWidget* msg = nullptr;
    bool filling_ = false;
};

namespace purchase {
void registerWindows();
}
