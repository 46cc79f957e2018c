#pragma once
// "VAT Form 10": the monthly VAT return of every state but one, its schedules filled from the
// books by Refresh (vat/engine/Form10Schedules.h), its net tax worked out, and the whole return
// written as one workbook sheet (vat/engine/Form10Sheet.h).

#include "vat/engine/Form10Sheet.h"
#include "vat/window/VatReturnFrame.h"

namespace vat {

class frmVATForm10 : public VatReturnFrame {
    Q_OBJECT
public:
    frmVATForm10();
    bool LoadWindow();

    // "1. Address"
    QPlainTextEdit *txtVatofficeAdd, *txtHelpline, *txtDealerAdd, *txtBranchDetail, *txtPrincipalPlace, *txtPhone;
    QLineEdit *txtDealerName, *txtDate, *txtTIN, *txtYear, *txtReturnPeriod, *txtCSTNo;
    QLabel* lblHeading1;
    // "2.Sales"
    QTableWidget* msgSalesDisposal;
    QLabel* txtTotalSalesTax;  // caption: output tax; property "tag": input tax
    QCheckBox *chkCategory, *chkPurchaseStockdate;
    QPushButton* cmdExcel;
    // The other schedules and the hand-filled grids.
    QTableWidget *msgKGSTTurnOver, *msgReverseTax, *msgPurchases, *msgSpecialRebate, *msgCapitalGoods, *msgDebitNote,
        *msgTransfer;
    QLineEdit *txtKGSTFloat, *txtNavTabB, *txtNavTabD, *txtCapitalFloat;
    QLineEdit *txtBillNos1, *txtBillNos2;
    // "Tax Payment"
    QLineEdit *txtNetTaxPayable, *txtTaxDeferred, *txtNetTaxPayable2, *txtNetTaxCreditable, *txtArrears, *txtCST,
        *txtTaxCredit, *txtInWords;

    void CalculateTax() override;
    void cmdExcel_Click();
    // What the window shows, as the workbook takes it.
    Form10Return current() const;
    // The output tax the sales step left (the label's caption) and the input tax (its tag).
    QString outputTax() const;
    QString inputTax() const;

protected:
    QStringList savedKeys() const override;
    QVector<std::pair<QString, int>> savedCells() const override;
    void fillSteps() override;
    void writeWorkbook() override;
    void tabOpened(int index) override;

private:
    QWidget* addressPage();
    QWidget* salesPage();
    QWidget* revTaxPage();
    QWidget* purchasePage();
    QWidget* rebatePage();
    QWidget* gridPage(QTableWidget* grid, const QStringList& kinds, QLayout* below = nullptr);
    void showSchedules();
    QWidget* taxPaymentPage();
    void loadDealer();

    // The schedules as the last Refresh filled them (shown in their grids, written to the workbook).
    reports::ReportTable sales_, notes_, purchases_, transfers_;
};

}  // namespace vat
