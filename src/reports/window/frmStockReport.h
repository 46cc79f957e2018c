#pragma once
// The stock report selector: the tree of the movement, value, reorder and analysis reports, the
// period, a choice combo and a second one (category) whose caption and content follow the node,
// the item box with its picker, the item classes to include, the local-item and damaged-stock
// filters (ticked, clear, or greyed by a right click: no filter), the costing the values are
// taken at with its Refresh, "Refresh & Show" (the summaries' work table built for the period
// first) and the output (grid or plain paper). Show [F6] turns the choices into a report request
// for a display window or into a printed report; the reports are computed by the engine.

#include "reports/window/ReportSelector.h"

#include <QDate>
#include <QHash>
#include <functional>

class QFrame;
class QRadioButton;

namespace reportwin {

class frmStockReport : public ReportSelector {
    Q_OBJECT
public:
    explicit frmStockReport(QWidget* parent = nullptr);

    // Shows or hides, as groups: the choice combo, the period, the item box (emptied; "LOCAL"
    // shown), a switch of no effect, and the second combo.
    void ShowFilterControls(bool vchType, bool dates, bool item, bool unused, bool second);
    void cmdShowClick() override;
    // Refresh: this computer's valuation rates again for the costing and the to date.
    void cmdUpdateClick();
    // The ticked item classes' ids in list order joined by commas, "-1" when none is ticked.
    QString itemClassText() const;

    QComboBox *cboSelect, *cboCosting;
    QLabel *lblSelect, *lblPrdType;
    QListWidget* lstItemClass;
    QPushButton* cmdUpdate;
    QCheckBox *chkrefresh, *chkConversion, *chkDamagedStock;
    QFrame *PictureItem, *PictureOpt;
    QRadioButton *optItemCode, *optItemName, *optPainPaper, *optExcel;
    // The id of the item chosen in the item box ("Tag"); 0 for none.
    qint64 itemTag = 0;

    // Show's branch of a tree key; a later report family adds its keys here.
    using Branch = std::function<void(frmStockReport&)>;
    static void addBranch(const QString& key, Branch branch);

protected:
    void nodeClick(QTreeWidgetItem* node) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void commonReset();
    void applyRow(int row, const QString& key);
    void fillWithFirst(QComboBox* combo, const QString& sql, const QString& first, bool select);
    void takePickerChoice();
    friend struct StockShow;
    friend struct StockValueShow;
};

// Registers "frmStockReport" with the window registry.
void registerStockReport();

}  // namespace reportwin
