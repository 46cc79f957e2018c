#pragma once
// The banded report's window: its pages as the printer will have them, a page at a time and
// zoomed; printed on the printer chosen in the printer dialog, or exported in one of the report's
// formats to the file the user chooses. Each report has one window: opening it again replaces
// the old one. A report whose rows cannot be read says why; one that unloads on an error is
// closed then, the others stay open without rows. Closing gives the keyboard back to the
// opening window's report tree.

#include "core/print/BandedViewService.h"
#include "core/reports/BandedReport.h"

#include <QWidget>
#include <vector>

class QComboBox;
class QLabel;
class QMenu;
class QToolButton;
class QScrollArea;

namespace printing {

class frmBandedReport : public QWidget {
    Q_OBJECT
public:
    // Reads the rows and shows the report in a window of its own; nullptr when an error unloaded it.
    static frmBandedReport* ShowReport(const sd::bandedview::BandedViewJob& job);
    // The report's open window, if any.
    static frmBandedReport* Find(const QString& reportName);
    ~frmBandedReport() override;

    const reports::BandedReport& report() const { return report_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    int currentPage() const { return page_; }
    void SetPage(int page);    // 1-based, kept within the pages
    void SetZoom(int index);   // an entry of the zoom list
    bool cmdPrint_Click();
    // Asks for the file and writes the report in the format of that key; the path written, "" when not.
    QString Export(const QString& formatKey);

    QToolButton *cmdPrint, *cmdExport, *cmdFirst, *cmdPrevious, *cmdNext, *cmdLast, *cmdClose;
    QComboBox* cboZoom;
    QLabel *lblPages, *picPage;
    QScrollArea* fraPreview;
    QMenu* mnuExport;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    explicit frmBandedReport(reports::BandedReport report);
    void showPage();
    void key(const QKeySequence& keys, const std::function<void()>& action);

    reports::BandedReport report_;
    std::vector<reports::BandedPage> pages_;
    int page_ = 1;
};

// Puts the window behind sd::bandedview::Show.
void InstallBandedReportWindow();

}  // namespace printing
