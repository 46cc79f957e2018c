#pragma once
// The report display (frmReportsDisplay) and the accounts display (frmAccDisplay): one window over
// the report the engine computes for a kind. It shows the report's table a page at a time, runs
// the toolbar (re-run by the kind's registry entry, Detail, Advanced, Print, Export, Fit to
// Screen, and for the report display Search and Email), keeps each kind's column widths for this
// computer, and hands a double click or Enter on a row to the kind's drill-down. It computes
// nothing itself.

#include "core/grid/GridCellEditor.h"
#include "reports/engine/GridOps.h"
#include "reports/engine/ReportRegistry.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QAction;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class QToolButton;
class frmInitialize;

namespace reportwin {

class ReportFill;
class ReportModel;

// What tells the two windows apart.
struct DisplayOptions {
    QString windowClass;         // "frmReportsDisplay" or "frmAccDisplay"
    QString exportCaption;       // "Excel   " or "Export"
    QString fitCaption;          // "Fit To Screen" or "Fit to Screen"
    bool exportMenu = false;     // the Export button's menu: Excel, Mail, PDF
    bool advanced = false;       // the Advanced button
    bool search = false;         // the Search button, its box and Ctrl+F
    bool email = false;          // the Email button
    bool sayWhenEmpty = false;   // a report without rows says so
    reports::GridStyle style = reports::GridStyle::Reports;  // handed to the kind as "GridStyle"

    static DisplayOptions Reports();
    static DisplayOptions Accounts();
};

class frmReportsDisplay : public QWidget {
    Q_OBJECT
public:
    explicit frmReportsDisplay(const DisplayOptions& options, QWidget* parent = nullptr);
    ~frmReportsDisplay() override;

    // Shows the report the request names, read on a worker: its first page as soon as it is
    // there, the whole afterwards. A fill under way is abandoned; the report shown so far stays
    // until the new one's first rows come. A kind nobody registered is said not to be available.
    void ShowReport(reports::ReportRequest request);
    bool isFilling() const;
    const DisplayOptions& options() const { return options_; }

    // The report the window shows or is reading (its kind, voucher types, ledger and alias).
    const reports::ReportRequest& request() const { return requested_; }
    QString ReportKind() const { return requested_.kind; }
    const reports::VoucherTypeFilter& strVchtypeIDsql() const { return requested_.vchTypes; }
    qint64 mlngLedgerID() const { return requested_.ids.value(0); }
    QString mstrLedgerAliasName() const { return requested_.options.value(QStringLiteral("AliasName")).toString(); }
    // The table on the screen (nullptr when none).
    reports::ReportTable* table() const;
    ReportModel* model() const { return model_; }

    bool gblnLocal = false, gblnLocalVisible = false;
    // A report that fails is told with the information icon (the sales reports' way), else with
    // the exclamation mark.
    bool failureAsInformation = false;
    // Hides the toolbar buttons of the keys ("Refresh", "DayBook") until a report's own toolbar
    // shows them again.
    void HideButtons(const QStringList& keys);
    bool mblnDefaultWidths = false;
    int mlngSearchRow = 0, mlngSearchCol = 0;

    QWidget* tlbMain;
    QToolButton *cmdDayBook, *cmdRefresh, *cmdDetail, *cmdPrint, *cmdExcel, *cmdAdvanced, *cmdFittoscreen, *cmdSearchShow,
        *cmdEmail;
    QMenu* mnuExport = nullptr;
    QAction *mnuExcel = nullptr, *mnuMail = nullptr, *mnuPDF = nullptr;
    QLabel *Text1, *Text2;
    QDateEdit *dtpFrom, *DtpTo;
    QTableView* msgDetails;
    QGroupBox* Search;
    QLabel* Label1;
    QLineEdit* txtSearch;
    QPushButton *cmdSearch, *cmdClose;

    // The toolbar by button key ("Refresh", "Print", "Excel", "PDF", "Search", ...).
    void tlbMainButtonClick(const QString& key);
    void cmdSearchClick();
    void cmdCloseClick();
    // The kind's saved widths (Print and closing save them; a fill restores them).
    void SaveColumnLayout();
    void RestoreColumnLayout();
    // The right button on the grid: back to the report's own widths from the next showing on.
    void AskDefaultWidths();
    void ResetColumnLayout();
    // The drill-down of a row of the table (as a double click or Enter does) clicked in column.
    void OpenRow(int tableRow, int column = 0);
    frmInitialize* progress() const { return progress_.get(); }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolbar();
    void buildSearch();
    void wireKeys();
    void refreshOutputButtons();
    // Fill
    void installTable(std::shared_ptr<reports::ReportTable> table, bool complete);
    void onFirstPage(std::shared_ptr<reports::ReportTable> table);
    void onMorePages(std::shared_ptr<reports::ReportTable> rows);
    void onFinished(std::shared_ptr<reports::ReportTable> table);
    void onFailed(const QString& message);
    void fillEnded();
    void showToolbarOf(const QString& kind);
    void applyColumns();
    void applyRowHeights(int firstModelRow, int lastModelRow);
    void rerun();
    void advanced();
    // Output
    GridCellEditor::LayoutStore layoutStore() const;
    QString layoutKey() const;
    void syncWidths();
    bool printReport(const QString& pdfPath = QString());
    void exportPdf();
    void exportWorkbook();
    void emailReport();
    void markMatch(int tableRow, int column);

    DisplayOptions options_;
    ReportModel* model_;
    ReportFill* fill_;
    reports::ReportRequest requested_;  // the report asked for last (shown, or being read)
    reports::ReportRequest shownRequest_;  // the report of the table on the screen
    bool shown_ = false;                   // a table is on the screen
    bool pageShown_ = false;            // the fill under way has put its first rows up
    std::unique_ptr<frmInitialize> progress_;
    QPointer<QWidget> beforeProgress_;  // the active window when the progress window showed
};

}  // namespace reportwin
