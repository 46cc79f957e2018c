#pragma once
// The analysis, stock movement, return, order and service report windows: one frame laid out
// from each window's catalogue (src/reports/analysis/SelectorCatalogues.h), which says what the
// tree holds and what a click on each report shows, fills and chooses. The search box opens the
// party or item picker the report names and takes its choice back; Show [F6] is the window's own.

#include "reports/analysis/SelectorCatalogues.h"
#include "reports/analysis/SelectorReportKit.h"
#include "reports/window/ReportSelector.h"

class QRadioButton;

namespace reportwin {

class CatalogueSelector : public ReportSelector {
    Q_OBJECT
public:
    // Shows or hides, as pairs with their labels: the list, the period, the search box and (in
    // the analysis window) the voucher types.
    void ShowFilterControls(bool vchType, bool dates, bool item, bool selectList);

    // The selected node's parent's tag (the order window: the voucher type of its reports).
    QString selectedGroupTag() const;

    QWidget* cboMain = nullptr;  // a check list of voucher types or a combo of sales kinds
    QListWidget* cboMainList = nullptr;
    QComboBox* cboMainCombo = nullptr;
    QLabel *lblMain, *lblSalesStaff, *lblTaxPercent;
    QComboBox *cboSalesMan, *cboTaxPercent;
    QWidget* PictureOpt;
    QRadioButton *optExcel, *optPainPaper;
    // The search box's id ("Tag"): empty when the window opens, "0" or "-1" for none chosen.
    QString itemTag;

protected:
    CatalogueSelector(const QString& windowClass, QWidget* parent);
    void nodeClick(QTreeWidgetItem* node) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    // A report whose Show is not in this version says so and shows nothing.
    void sayNotAvailable();
    // Carries out what Show of the stock movement or return window asks: its message, its printed
    // form, or its report in a display of its own.
    void carryOut(const std::optional<reports::analysis::SelectorShow>& show);

    reports::analysis::Catalogue catalogue_;

private:
    void open();
    void applySettings(const QString& key);
    void fill(QComboBox* combo, const reports::analysis::ListFill& fill);
    void searchKey(QKeyEvent* k);
    void takePickerChoice();
};

// The four windows whose reports come with their own Show.
class frmStockJournalReport : public CatalogueSelector {
    Q_OBJECT
public:
    explicit frmStockJournalReport(QWidget* parent = nullptr);
    void cmdShowClick() override;
};

class frmSalesReturnReport : public CatalogueSelector {
    Q_OBJECT
public:
    explicit frmSalesReturnReport(QWidget* parent = nullptr);
    void cmdShowClick() override;
};

class frmOrderReport : public CatalogueSelector {
    Q_OBJECT
public:
    explicit frmOrderReport(QWidget* parent = nullptr);
    void cmdShowClick() override;
};

class frmServiceReport : public CatalogueSelector {
    Q_OBJECT
public:
    explicit frmServiceReport(QWidget* parent = nullptr);
    void cmdShowClick() override;
};

// The analysis window: Show sends the report key's request to its display (AnalysisDispatch.h).
class frmAnalysisReport : public CatalogueSelector {
    Q_OBJECT
public:
    explicit frmAnalysisReport(QWidget* parent = nullptr);
    void cmdShowClick() override;
    // The sales voucher types ticked, in list order.
    QStringList tickedVoucherTypes() const;
};

// Registers the five windows, each a single window that a second launch brings forward.
void registerCatalogueSelectors();

}  // namespace reportwin
