#pragma once
// The report designer: the tree of saved user reports with their filters and Show [F6]; New and
// Edit walk the Report Area, Field Selection and Sub Total pages in that order with Next and Back,
// and the last page's button saves; Export and Import carry a report as a package. The query, the
// store and the packages are the designer engine's (reports/engine/designer); this window only
// edits and shows.

#include "reports/engine/designer/ReportDesign.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabBar;
class QTabWidget;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace reportwin {

class frmReportDesigner : public QWidget {
    Q_OBJECT
public:
    explicit frmReportDesigner(QWidget* parent = nullptr);
    ~frmReportDesigner() override;

    // Fills the tree with the saved reports (of one type when type is not blank); an empty tree
    // opens the Report Area page ready for a first report.
    void LoadReports(const QString& type = QString());
    void clearData();
    bool ProcessStep(int step);
    void FillSubTotals(const QString& text, int mode);

    // The buttons' work, reachable by the tests as by a click.
    void cmdNewClick();
    void cmdEditClick();
    void cmdNextClick();
    void cmdBackClick();
    void cmdCloseClick();
    void cmdShowClick();
    void cmdPreviewClick();
    void cmdExportClick();
    void cmdImportClick();
    void cmdWebReportsClick();
    void cmdUpDown(int by);
    void nodeClick(QTreeWidgetItem* node);
    void deleteSelected();
    void applySubTotals();

    // The definition as the grids hold it now.
    reports::designer::Definition definition() const;
    // Sets the field grid's cell as typing into its editor does (the checks of the window apply).
    void setFieldCell(int row, int col, const QString& text);
    void toggleCheck(int row, int col);
    int fieldRowOf(const QString& field) const;

    QTabWidget* sstMain;
    QTreeWidget* trvMain;
    QTableWidget *msgwhere, *msgFields, *msgSubTotal;
    QLabel *lblFilters, *lblInputcaption, *lblVchtype, *lblItemClass;
    QListWidget *lstVchtype, *lstItemClass, *lstConditionValues, *lstSubTotalValue;
    QComboBox *cboreportType, *cboFunction, *cbo;
    QDateEdit *dtpFrom, *dtpTo;
    QLineEdit *txtReportName, *txtHeading, *txtFloat, *txtFloatSubTotal;
    QCheckBox *chkShowSelected, *chkDistinct, *chkDeactivated;
    QTabBar* TabMain;
    QFrame* fraSimple;
    QPushButton *cmdShow, *cmdClose, *cmdNew, *cmdEdit, *cmdImport, *cmdExport, *cmdWebReports;
    QPushButton *cmdPreview, *cmdUp, *cmdDown, *cmdApply, *cmdFrameClose, *cmdBack, *cmdNext;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buildPages();
    QList<QWidget*> focusLook_;  // controls that wear the focus colours
    void goToPage(int page);
    // Back and Next shown on the creation pages; Next saves on the last one and says so.
    void showStepButtons();
    void showFieldRows(const std::vector<reports::designer::FieldRow>& rows);
    void styleCheckCells(int row);
    void applyRowFilter();
    void buildFilterGrid();
    bool validate();
    void typeChosen();
    qint64 selectedId() const;
    QString filterText(int row, int col) const;

    qint64 loadedId_ = 0;
    bool edit_ = false;
    QString typeTag_ = QStringLiteral("Sales");
    QString subTotalTag_;
    QString customGrouping_;
    std::vector<reports::designer::FilterRow> filters_;
    bool closing_ = false;
};

// Registers frmReportDesigner with the window registry.
void registerReportDesigner();

}  // namespace reportwin
