// What the display does with a shown report: its saved column widths, print, PDF, workbook,
// mail and the search.
#include "core/AppState.h"
#include "core/Settings.h"
#include "core/db/Connections.h"
#include "core/print/GridPrintService.h"
#include "core/reports/ExportGrid.h"
#include "core/ui/WindowRegistry.h"
#include "platform/Messages.h"
#include "platform/Screen.h"
#include "reports/window/ReportModel.h"
#include "reports/window/frmReportsDisplay.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableView>

namespace reportwin {

// The kind is that of the report on the screen, not of one still being read, so widths saved
// during a fill go to the columns they belong to. The window class is not part of the key, so a
// kind shown in both displays of one program shares its widths.
QString frmReportsDisplay::layoutKey() const
{
    return AppState.gstrAppExeName + shownRequest_.kind + QStringLiteral("msgDetails");
}

GridCellEditor::LayoutStore frmReportsDisplay::layoutStore() const
{
    GridCellEditor::LayoutStore s;
    // Both lambdas hold the key by value, so a store stays tied to the kind that was on the screen
    // when it was made.
    const QString key = layoutKey();
    s.read = [key] { return mdlMain::SystemSetting(key, false, QString()); };
    s.write = [key](const QString& widths) { mdlMain::SystemSetting(key, true, widths); };
    s.separator = u':';
    s.leadingSeparator = true;
    s.twips = true;
    s.zeroHides = true;
    return s;
}

void frmReportsDisplay::SaveColumnLayout()
{
    // Once AskDefaultWidths has set mblnDefaultWidths nothing is saved, or printing would put back
    // the widths just deleted.
    if (!shown_ || mblnDefaultWidths || !sd::hasCompanyConnection())
        return;
    GridCellEditor::ColumnLayout(msgDetails, layoutStore(), true);
}

// A fill calls this after applyColumns, so the saved widths win over the report's own.
void frmReportsDisplay::RestoreColumnLayout()
{
    if (shown_ && sd::hasCompanyConnection())
        GridCellEditor::ColumnLayout(msgDetails, layoutStore(), false);
}

void frmReportsDisplay::AskDefaultWidths()
{
    if (sd::MsgBox(QStringLiteral("Are you sure to restore Column width to Default"), sd::MsgButtons::YesNo, sd::MsgIcon::Question,
                   QString(), sd::MsgResult::No) != sd::MsgResult::Yes)
        return;
    mblnDefaultWidths = true;
    ResetColumnLayout();
    sd::MsgBox(QStringLiteral("Please reopen the report to set column width to default."), sd::MsgButtons::Ok,
               sd::MsgIcon::Information);
}

void frmReportsDisplay::ResetColumnLayout()
{
    if (shownRequest_.kind.isEmpty())
        return;
    try {
        mdlMain::DeleteSystemSetting(sd::gcnCompany(), layoutKey());
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Information);
    }
}

// Print, export and mail work from the table, not from the grid, so the columns the user hid or
// resized are copied back into it first. A hidden column gets width 0, which applyColumns also
// takes as hidden.
void frmReportsDisplay::syncWidths()
{
    reports::ReportTable* t = table();
    const QHeaderView* h = msgDetails->horizontalHeader();
    if (!t)
        return;
    for (int c = 0; c < t->columnCount() && c < h->count(); ++c) {
        reports::Column& col = t->column(c);
        col.hidden = h->isSectionHidden(c);
        col.width = col.hidden ? 0 : qRound(sd::screen::PixelsToTwips(h->sectionSize(c)));
    }
}

bool frmReportsDisplay::printReport(const QString& pdfPath)
{
    const reports::ReportTable* t = table();
    if (!t || isFilling())
        return false;
    SaveColumnLayout();
    syncWidths();
    sd::gridprint::GridPrintJob job = sd::gridprint::DisplayJob(*t, AppState.gstrCompanyName, windowTitle());
    job.pdfPath = pdfPath;
    // The selection as one block in the table's rows (the heading is row 0).
    if (const QItemSelectionModel* sm = msgDetails->selectionModel(); sm && !sm->selection().isEmpty()) {
        // The ranges are widened to the one block that encloses them: rows 2 to 3 in column 1 with
        // row 7 in column 4 give rows 2 to 7 and columns 1 to 4, unselected cells between them
        // included. The rows are then turned into table rows; the columns count alike in both.
        const QItemSelection sel = sm->selection();
        int top = sel.first().top(), bottom = sel.first().bottom(), left = sel.first().left(), right = sel.first().right();
        for (const QItemSelectionRange& r : sel) {
            top = std::min(top, r.top());
            bottom = std::max(bottom, r.bottom());
            left = std::min(left, r.left());
            right = std::max(right, r.right());
        }
        job.selectionFirstRow = ReportModel::tableRow(top);
        job.selectionLastRow = ReportModel::tableRow(bottom);
        job.selectionFirstCol = left;
        job.selectionLastCol = right;
    }
    return sd::gridprint::Run(job);
}

void frmReportsDisplay::exportPdf()
{
    // Written straight to a file under the data folder: no PDF printer is needed.
    const QString path = mdlReports::DefaultExportPath(windowTitle(), QStringLiteral("pdf"));
    // printReport returns false without a table or during a fill, and then no file is announced.
    if (printReport(path))
        sd::ShowInfo(QStringLiteral("The report was saved as ") + path);
}

void frmReportsDisplay::exportWorkbook()
{
    const reports::ReportTable* t = table();
    if (!t || isFilling())
        return;
    syncWidths();
    // Named after the report, as its PDF is; the company heads the sheet.
    mdlReports::ExportGridToExcel(*t, AppState.gstrCompanyName, windowTitle(), mdlReports::DefaultExportPath(windowTitle()));
}

void frmReportsDisplay::emailReport()
{
    const reports::ReportTable* t = table();
    if (!t || isFilling() || !sd::isWindowRegistered(QStringLiteral("SendReportEmail")))
        return;
    syncWidths();
    sd::OpenRequest req;
    req.windowClass = QStringLiteral("SendReportEmail");
    // Grid points to the live view, while Table carries a copy of the table object, taken after
    // syncWidths.
    req.options.insert(QStringLiteral("Grid"), QVariant::fromValue<QObject*>(msgDetails));
    req.options.insert(QStringLiteral("Table"), QVariant::fromValue(*t));
    req.options.insert(QStringLiteral("Title"), windowTitle());
    req.options.insert(QStringLiteral("ReportKind"), shownRequest_.kind);
    req.options.insert(QStringLiteral("Email"), QString());
    sd::openRegisteredWindow(req);
}

void frmReportsDisplay::cmdSearchClick()
{
    const reports::ReportTable* t = table();
    if (!t || isFilling())
        return;
    const QString wanted = txtSearch->text().toUpper();
    const QHeaderView* h = msgDetails->horizontalHeader();
    // Table row 0 is the heading, so a fresh search starts at row 1. A match in row 3, column 2
    // leaves the pair at 3 and 3, and the next press goes on from that cell.
    if (mlngSearchRow == 0)
        mlngSearchRow = 1;
    for (int r = mlngSearchRow; r < t->rowCount(); ++r) {
        // Behind the last match in its row; every later row from its second column.
        for (int c = r == mlngSearchRow ? mlngSearchCol : 1; c < t->columnCount(); ++c) {
            // A column the user cannot see holds no match to show.
            if (h->isSectionHidden(c) || !t->text(r, c).toUpper().contains(wanted))
                continue;
            markMatch(r, c);
            mlngSearchRow = r;
            mlngSearchCol = c + 1;
            return;
        }
    }
    mlngSearchCol = 1;
}

void frmReportsDisplay::markMatch(int tableRow, int column)
{
    reports::ReportTable* t = table();
    t->style(tableRow, column).backColor = reports::kSearchMarkColor;
    // The view gets its rows a page at a time, so the row has to be fetched before index() can
    // give a cell in it.
    model_->fetchTo(tableRow);
    model_->cellChanged(tableRow, column);
    const QModelIndex at = model_->index(ReportModel::modelRow(tableRow), column);
    msgDetails->setCurrentIndex(at);
    // A cell cut off by the edge of the view counts as out of sight and is scrolled to as well.
    if (!msgDetails->viewport()->rect().contains(msgDetails->visualRect(at)))
        msgDetails->scrollTo(at, QAbstractItemView::PositionAtTop);
}

void frmReportsDisplay::cmdCloseClick()
{
    // With both back at 0 the next search begins at the first row again.
    mlngSearchRow = 0;
    mlngSearchCol = 0;
    Search->setVisible(false);
    msgDetails->setFocus();
}

}  // namespace reportwin
