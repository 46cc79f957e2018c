#pragma once
// The purchase report selector: the tree of the purchase, purchase tax and bill reports, the
// purchase voucher types to include, the period and which date of a bill it applies to, the
// search box (an item, a supplier or a bill number), the choice and rate lists whose caption and
// content follow the node, the output (grid or plain paper) and a switch. Show [F6] turns the
// choices into a report request for a display window, a printed report, or a statement of
// another window; the reports themselves are computed by the engine.

#include "reports/window/ReportSelector.h"

class QRadioButton;

namespace reportwin {

class frmPurchaseReport : public ReportSelector {
    Q_OBJECT
public:
    explicit frmPurchaseReport(QWidget* parent = nullptr);

    // Shows or hides, as groups: the choice combo, the period with its date type, the search
    // box. Every call empties the search box and sets its tag to "0".
    void ShowFilterControls(bool vchType, bool dates, bool item);
    void cmdShowClick() override;

    // The voucher types a report covers: those ticked, or every entry of the list when none is.
    QStringList chosenVoucherTypes() const;

    QListWidget* cboMain;
    QLabel *lblMain, *lblTaxPercent, *lblDateType;
    QComboBox *cboTaxPercent, *cboDateType;
    QRadioButton *optPainPaper, *optExcel;
    // The search box's tag: the chosen item's or supplier's id, "0" for none, "" once the box is
    // blanked.
    QString itemTag = QStringLiteral("0");

protected:
    void nodeClick(QTreeWidgetItem* node) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void commonReset();
    void applyRow(int row);
    void searchKey(QKeyEvent* k);
    void takePickerChoice();
    qint64 tagId() const;
    reports::ReportRequest request(const QString& key) const;
    void display(const reports::ReportRequest& r, bool shared = false);
    // Asks for a missing choice: the message, the focus on the box; true when it asked.
    bool missing(bool absent, const char* message, QWidget* focus);
    void delegated(const QString& key, reports::ReportRequest r);
    void printBill(const QString& report);
};

// Registers "frmPurchaseReport" with the window registry.
void registerPurchaseReport();

}  // namespace reportwin
