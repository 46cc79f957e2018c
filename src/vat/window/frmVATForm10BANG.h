#pragma once
// "VAT Form 100": the monthly VAT return of the one state that files it, on the frame both
// returns share. Refresh fills its box grids from the books (vat/engine/Form100Boxes.h) and the
// net-tax table; the workbook is the printed form as one sheet (vat/engine/Form100Sheet.h).

#include "vat/engine/Form100Boxes.h"
#include "vat/engine/Form100Sheet.h"
#include "vat/window/VatReturnFrame.h"

namespace vat {

class frmVATForm10BANG : public VatReturnFrame {
    Q_OBJECT
public:
    frmVATForm10BANG();
    bool LoadWindow();

    // "1. Address"
    QPlainTextEdit *txtVatofficeAdd, *txtDealerAdd, *txtPhone;
    QLineEdit *txtDealerName, *txtDate, *txtTIN, *txtReturnPeriod, *txtBillNos;
    QLabel* lblHeading1;
    // The box grids: turnovers, local sales, interstate sales, purchases; the transfers.
    QTableWidget *msgSalesDisposal, *msgSalesLocal, *msgSalesCST, *msgPurchases, *msgTransfer;

    // Boxes 4.1 to 4.9 from the window's two totals.
    void CalculateTax() override;
    // What the window shows, as the workbook takes it.
    Form100Return current() const;
    // The window's totals as the last Refresh left them: box 4.1 and box 4.3.
    double outputTax() const { return outputTax_; }
    double inputCredit() const { return inputCredit_; }

protected:
    QStringList savedKeys() const override;
    void fillSteps() override;
    void writeWorkbook() override;
    void tabOpened(int index) override;

private:
    QWidget* addressPage();
    QWidget* gridPage(QTableWidget* grid);
    void showGrids();
    void loadDealer();

    // The box grids as the last Refresh filled them (shown, and written to the workbook).
    reports::ReportTable turnover_, local_, interstate_, purchases_, netTax_, transfers_;
    double outputTax_ = 0, inputCredit_ = 0;
};

}  // namespace vat
