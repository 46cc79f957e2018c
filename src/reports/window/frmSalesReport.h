#pragma once
// The sales report selector: the tree of the sales, counter, tax and cash desk reports, the
// voucher types to include, the period, the search box (an item, a customer or an invoice
// range), up to three lists whose caption and content follow the node, the user list, the
// ageing or price-field list, the output (grid or plain paper) and a switch. Show [F6] turns the
// choices into a report request for a display window or into a printed report; the reports
// themselves are computed by the engine.

#include "reports/window/ReportSelector.h"

class QRadioButton;

namespace reportwin {

class frmSalesReport : public ReportSelector {
    Q_OBJECT
public:
    explicit frmSalesReport(QWidget* parent = nullptr);

    // Shows or hides, as groups: the choice combo, the period, the search box, the list and the
    // user combo.
    void ShowFilterControls(bool vchType, bool dates, bool item, bool list, bool user);
    void cmdShowClick() override;

    // The sales voucher types ticked: every type when none is.
    QStringList tickedVoucherTypes() const;

    QListWidget* cboMain;
    QLabel *lblMain, *lblSalesStaff, *lblTaxPercent, *lbluserName;
    QComboBox *cboSalesMan, *cboTaxPercent, *cbouserName;
    QRadioButton *optPainPaper, *optExcel;
    // The id of the item or party chosen for the search box ("Tag"); 0 for none.
    qint64 itemTag = 0;

protected:
    void nodeClick(QTreeWidgetItem* node) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void applyRow(int row);
    void commonReset();
    void paymentModes();
    void tickAllButLast(const QStringList& entries);
    void searchKey(QKeyEvent* k);
    void takePickerChoice();
    // The request of the node's report with the window's choices, and its display.
    reports::ReportRequest request(const QString& key) const;
    void display(const reports::ReportRequest& r, bool shared = false, const QStringList& hiddenButtons = {});
    // The accounts display's statements (the customer's ledger, the counter registers).
    void accountsDisplay(const reports::ReportRequest& r);
    bool printed(const reports::ReportRequest& r);
    bool needCustomer();
    // The detail, customer, salesman, tax, category and price reports: their options, and the
    // tax splits and checks they need before a display (true: handled or stopped).
    void familyOptions(const QString& key, reports::ReportRequest& r) const;
    bool familyShow(const QString& key, reports::ReportRequest& r, bool paper);
};

// Registers "frmSalesReport" with the window registry.
void registerSalesReport();

}  // namespace reportwin
